/*
 * Builds the war board's lists afresh on each call from the replies kept in my alliance's war
 * holder. A getter names one list member; Single or Multi then fetches the holder through War,
 * Part reaches into the incoming and outgoing replies, and Join copies the accepted entries into a
 * new vector. Those vectors belong to the caller, but the monster invasion getter hands out a
 * reference into the stored reply instead. The base list and the entry count are made from these
 * getters, so they inherit their filters.
 */
#include "rules/alliance/AllianceWarLists.h"

#include "core/AllianceWarInfo.h"
#include "core/GameData.h"
#include "core/MyAllianceInfo.h"
#include "rules/alliance/AlliancePrivileges.h"

namespace rules::GameUtils {

namespace {

// Null outside an alliance or while no war holder is set, so every caller tests it before reading
// a reply. Membership is checked before MyAllianceInfo is dereferenced, so the order of the two
// lines matters.
const core::AllianceWarInfo* War() {
  if (!CheckJoinAlliance()) return nullptr;
  return core::GameData::MyAllianceInfo->AllianceWarInfo.get();
}

// Steps from a reply to one of its shared members, chosen by member pointer, and gives null when
// either is missing. The raw pointer owns nothing and is good only while the stored reply keeps
// that member.
template <class Reply, class Info>
Info* Part(const std::shared_ptr<Reply>& reply, std::shared_ptr<Info> Reply::*info) {
  return reply ? ((*reply).*info).get() : nullptr;
}

// An entry without its base record is refused as a short one is: every row reads the base.
template <class T>
bool Whole(const T& e) {
  // Settled at compile time for each entry type, so one Join serves records with a base pointer
  // and records without one.
  if constexpr (requires { e.BaseWarInfo; })
    return e.BaseWarInfo != nullptr;
  else
    return true;
}

// Incoming first, then outgoing, keeping the whole entries `keep` accepts.
template <class Info, class T, class Keep>
std::vector<T> Join(const Info* in, const Info* out, std::optional<std::vector<T>> Info::*list,
                    Keep keep) {
  std::vector<T> all;
  // A side whose reply or list is missing is skipped without losing the other. Two incoming
  // entries and one outgoing, all accepted, give three with the outgoing one last.
  for (const Info* side : {in, out})
    if (side && (side->*list))
      for (const auto& e : *(side->*list))
        if (Whole(e) && keep(e)) all.push_back(e);
  return all;
}

constexpr auto kAll = [](const auto&) { return true; };
// An absent nickname and an empty one both count as unnamed.
constexpr auto kNamedTarget = [](const auto& e) {
  return e.DstLordNickname && !e.DstLordNickname->empty();
};

// The member pointer settles both the list to read and the entry type T. Without a filter
// argument, kAll leaves Whole as the sole test.
template <class T, class Keep = decltype(kAll)>
std::vector<T> Single(std::optional<std::vector<T>> pc::AllianceSingleWarInfo::*list,
                      Keep keep = kAll) {
  const auto* war = War();
  if (!war) return {};
  return Join(Part(war->rspAllianceCommingSingleMarchWarInfoList_data,
                   &pc::RspAllianceCommingSingleMarchWarInfoList_data::SingleWarInfo),
              Part(war->rspAllianceGoingSingleMarchWarInfoList_data,
                   &pc::RspAllianceGoingSingleMarchWarInfoList_data::SingleWarInfo),
              list, keep);
}

// The rally counterpart of Single; it takes no filter, so an entry only has to be whole.
template <class T>
std::vector<T> Multi(std::optional<std::vector<T>> pc::AllianceMultiWarInfo::*list) {
  const auto* war = War();
  if (!war) return {};
  return Join(Part(war->rspAllianceCommingMultiMarchWarInfoList_data,
                   &pc::RspAllianceCommingMultiMarchWarInfoList_data::MultiWarInfo),
              Part(war->rspAllianceGoingMultiMarchWarInfoList_data,
                   &pc::RspAllianceGoingMultiMarchWarInfoList_data::MultiWarInfo),
              list, kAll);
}

}  // namespace

std::vector<pc::TownSingleWarInfo> GetTownSingleWarInfoList() {
  return Single(&pc::AllianceSingleWarInfo::TownWarList);
}
std::vector<pc::CampSingleWarInfo> GetCampSingleWarInfoList() {
  return Single(&pc::AllianceSingleWarInfo::CampWarList, kNamedTarget);
}
std::vector<pc::FarmSingleWarInfo> GetFarmSingleWarInfoList() {
  return Single(&pc::AllianceSingleWarInfo::FarmWarList, kNamedTarget);
}
std::vector<pc::AllianceFortressSingleWarInfo> GetAllianceFortressSingleWarInfoList() {
  return Single(&pc::AllianceSingleWarInfo::AllianceFortressWarList);
}
std::vector<pc::PalaceSingleWarInfo> GetPalaceSingleWarInfoList() {
  return Single(&pc::AllianceSingleWarInfo::PalaceWarList);
}
std::vector<pc::AllianceWonderSingleWarInfo> GetAllianceWonderSingleWarInfoList() {
  return Single(&pc::AllianceSingleWarInfo::WonderWarList);
}
std::vector<pc::TownMultiWarInfo> GetTownMultiWarInfoList() {
  return Multi(&pc::AllianceMultiWarInfo::TownWarList);
}
std::vector<pc::RaidMonsterMultiWarInfo> GetRaidMonsterMultiWarInfoList() {
  return Multi(&pc::AllianceMultiWarInfo::RaidMonsterWarList);
}
std::vector<pc::BanditNestMultiWarInfo> GetBanditNestMultiWarInfoList() {
  return Multi(&pc::AllianceMultiWarInfo::BanditNestWarList);
}
// The rally info keeps these entries under AllianceBuildingWarList, while the single march info
// names its list AllianceFortressWarList.
std::vector<pc::AllianceFortressMultiWarInfo> GetAllianceFortressMultiWarInfoList() {
  return Multi(&pc::AllianceMultiWarInfo::AllianceBuildingWarList);
}
std::vector<pc::PalaceMultiWarInfo> GetPalaceMultiWarInfoList() {
  return Multi(&pc::AllianceMultiWarInfo::PalaceWarList);
}
std::vector<pc::AllianceWonderMultiWarInfo> GetAllianceWonderMultiWarInfoList() {
  return Multi(&pc::AllianceMultiWarInfo::WonderWarList);
}
std::vector<pc::AllianceMonsterMultiWarInfo> GetAllianceMonsterMultiWarInfoList() {
  return Multi(&pc::AllianceMultiWarInfo::AlMonsterWarList);
}

// Reads one reply instead of two halves and applies no filter. The reference holds only while the
// stored reply and its list stay in place, so fetch it again after a new reply.
std::vector<pc::MonsterInvadeWarInfo>& GetMonsterInvadeSingleWarInfoList() {
  const auto* war = War();
  auto* info = war ? Part(war->monsterInvade,
                          &pc::RspAllianceCommingMonsterMarchWarInfoList_data::MonsterWarInfo)
                   : nullptr;
  if (info) {
    // The caller needs a real vector to change, so an absent list is created in the stored reply.
    // Even a plain read, such as the one in AllianceWarEntryCount, turns none into an empty list.
    if (!info->MonsterWarList) info->MonsterWarList.emplace();
    return *info->MonsterWarList;
  }
  // A caller may change what it gets; outside an alliance that reaches nothing kept.
  static thread_local std::vector<pc::MonsterInvadeWarInfo> none;
  // The fallback lives on between calls on the same thread. Without this, entries added by one
  // caller would turn up in the next result.
  none.clear();
  return none;
}

// Hands out the shared base records themselves, so a change made through one reaches the stored
// reply. No pointer is null, because Whole has already refused entries without a base.
std::vector<std::shared_ptr<pc::BaseMultiWarInfo>> GetBaseMultiWarInfoList() {
  std::vector<std::shared_ptr<pc::BaseMultiWarInfo>> all;
  auto add = [&](const auto& list) {
    for (const auto& e : list) all.push_back(e.BaseWarInfo);
  };
  add(GetTownMultiWarInfoList());
  add(GetRaidMonsterMultiWarInfoList());
  add(GetAllianceFortressMultiWarInfoList());
  add(GetPalaceMultiWarInfoList());
  return all;
}

// Counting through the getters keeps the number in step with the filtered lists. Two town marches,
// one camp march with an unnamed target and three town rallies give 5.
int AllianceWarEntryCount() {
  const auto n = [](const auto& list) { return static_cast<int>(list.size()); };
  return n(GetTownSingleWarInfoList()) + n(GetCampSingleWarInfoList()) +
         n(GetFarmSingleWarInfoList()) + n(GetAllianceFortressSingleWarInfoList()) +
         n(GetPalaceSingleWarInfoList()) + n(GetAllianceWonderSingleWarInfoList()) +
         n(GetTownMultiWarInfoList()) + n(GetRaidMonsterMultiWarInfoList()) +
         n(GetBanditNestMultiWarInfoList()) + n(GetAllianceFortressMultiWarInfoList()) +
         n(GetPalaceMultiWarInfoList()) + n(GetAllianceWonderMultiWarInfoList()) +
         n(GetAllianceMonsterMultiWarInfoList()) + n(GetMonsterInvadeSingleWarInfoList());
}

}  // namespace rules::GameUtils
