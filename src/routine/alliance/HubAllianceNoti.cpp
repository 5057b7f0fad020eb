// The alliance snapshot of what the player has seen: load, save, the five rebuilds and the four
// prunes. Enumerations are held as their integers, so the stored text and the wire agree.
#include "routine/alliance/HubAllianceNoti.h"

#include <algorithm>
#include <memory>

#include "base/Enum.h"
#include "base/RecordJson.h"
#include "core/AllianceNotiInfo.h"
#include "core/ApplicationData.h"
#include "core/Debug.h"
#include "core/GameData.h"
#include "core/MyAllianceInfo.h"
#include "protocol/AdminCommands.h"
#include "protocol/AllianceCommands.h"
#include "protocol/AllianceRecords.h"
#include "protocol/AllianceWarCommands.h"
#include "protocol/LoginCommands.h"
#include "routine/HubNet.h"
#include "routine/alliance/AllianceActivityData.h"
#include "rules/alliance/AllianceDisplay.h"
#include "rules/alliance/AllianceFieldBuildings.h"
#include "rules/device/LocalSave.h"

namespace routine {

namespace {

namespace pc = packet_client2continent;
using core::AllianceNotiInfo;

// The stored snapshot and the tests below compare building types as plain numbers, so these values
// must equal the field object enumeration. The fortress pair is an inclusive range: types 19 to 23
// count as fortresses.
constexpr uint16_t kFortressFirst = 19;  // FO_AllianceFortress1
constexpr uint16_t kFortressLast = 23;   // FO_AllianceFortress5
constexpr uint16_t kFarm1 = 24;          // FO_AllianceFarm1
constexpr uint16_t kDepot = 26;          // FO_AllianceDepot
constexpr uint16_t kMonster1 = 38;       // FO_AllianceMonster1

// Completed (past None, Incomplete and Building) as the building rules judge each kind.
bool FortressDone(uint16_t s) {
  return rules::GameUtils::CheckCompleteAllianceFortress(nDataTables::AllanceFortressStateType(s));
}
bool FarmDone(uint16_t s) {
  return rules::GameUtils::CheckCompleteAllianceFarm(nDataTables::AllianceFarmStateType(s));
}
bool DepotDone(uint16_t s) {
  return rules::GameUtils::CheckCompleteAllianceDepot(nDataTables::AllianceDepotStateType(s));
}
bool MonsterDone(uint16_t s) {
  return rules::GameUtils::CheckCompleteAllianceMonster(nDataTables::AllianceMonsterStateType(s));
}

// Null when the field object reply, or the record inside it, is not held. The save functions then
// record no buildings or wonders, while the prunes treat every building they check and every
// wonder as gone.
const pc::AllianceFieldObjInfo* FieldObjects() {
  const auto& rsp = core::GameData::MyAllianceInfo->rspGetAllianceFieldObjInfo_data;
  return rsp && rsp->AlFOInfo ? rsp->AlFOInfo.get() : nullptr;
}

// Gives an absent list as an empty one, so callers can loop without a test. It returns a reference
// either to the list inside the optional or to one static empty vector, so nothing is copied and
// the result stays valid only as long as the reply that owns the list.
template <class T>
const std::vector<T>& ListOr(const std::optional<std::vector<T>>& list) {
  static const std::vector<T> kNone;
  return list ? *list : kNone;
}

// The way the save and prune functions reach the snapshot. It creates the record and its mission
// part on first use, so callers may dereference missionNotiInfo without a check. Repeated calls
// return the same object until LoadAllianceNotiInfo or ClearAllianceNotiInfo puts a new one in its
// place, so a reference must not be kept across those two.
AllianceNotiInfo& Held() {
  auto& info = core::GameData::MyAllianceInfo->allianceNotiInfo;
  if (!info) info = std::make_shared<AllianceNotiInfo>();
  if (!info->missionNotiInfo)
    info->missionNotiInfo = std::make_shared<core::AllianceMissionNotiInfo>();
  return *info;
}

// True when at least one fortress of exactly this type is completed. One of type 20 says nothing
// about a snapshot entry of type 21.
bool FortressBuilt(const pc::AllianceFieldObjInfo* fo, uint16_t type) {
  if (!fo) return false;
  const auto& list = ListOr(fo->FortressInfoList);
  return std::any_of(list.begin(), list.end(), [&](const pc::AllianceFortressInfo& f) {
    return f.Type == type && FortressDone(f.FortressStateType);
  });
}

// Farms share a type and differ by resource, so both must match: an entry with type 24 and
// resource 2 is not satisfied by a completed farm of type 24 and resource 3.
bool FarmBuilt(const pc::AllianceFieldObjInfo* fo, uint16_t type, uint16_t resource) {
  if (!fo) return false;
  const auto& list = ListOr(fo->FarmInfoList);
  return std::any_of(list.begin(), list.end(), [&](const pc::AllianceFarmInfo& f) {
    return f.Type == type && f.ResourceType == resource && FarmDone(f.FarmStateType);
  });
}

// Depots are not told apart: one completed depot is enough to keep every depot entry in the
// snapshot.
bool DepotBuilt(const pc::AllianceFieldObjInfo* fo) {
  if (!fo) return false;
  const auto& list = ListOr(fo->DepotInfo);
  return std::any_of(list.begin(), list.end(),
                     [](const pc::AllianceDepotInfo& d) { return DepotDone(d.DepotStateType); });
}

bool MonsterBuilt(const pc::AllianceFieldObjInfo* fo) {
  if (!fo) return false;
  const auto& list = ListOr(fo->MonsterInfo);
  return std::any_of(list.begin(), list.end(),
                     [](const pc::AllianceMonsterInfo& m) { return MonsterDone(m.StateType); });
}

}  // namespace

// Reads the device store only and leaves the held record alone; LoadAllianceNotiInfo decides
// whether the result is used.
std::optional<AllianceNotiInfo> HubAllianceNoti::ReadStoredAllianceNotiInfo() {
  AllianceNotiInfo info;
  // A text that does not read as the record counts as nothing stored.
  if (!rules::GameUtils::LoadLocalData(nDataTables::LocalSaveKey::LSK_AlliancePublicNotice, info))
    return std::nullopt;
  // The mission part may be missing from the stored text. Filling it here keeps the rule that a
  // snapshot carries one, which SaveAllianceMissionNotiInfo relies on when it dereferences the
  // pointer.
  if (!info.missionNotiInfo)
    info.missionNotiInfo = std::make_shared<core::AllianceMissionNotiInfo>();
  return info;
}

// Ends in one of three ways: outside an alliance the snapshot is emptied, with a stored snapshot
// of the current alliance that one is taken over, and otherwise the present state is saved as seen
// and read back. The rebuild uses the alliance data held at that moment, so that data should be
// loaded first.
void HubAllianceNoti::LoadAllianceNotiInfo() {
  const std::string current = MyAllianceUUID();
  if (current.empty()) {
    core::Debug::Log("연맹 노티 데이터 ) 연맹에서 강퇴당함");
    ClearAllianceNotiInfo();
    return;
  }
  std::optional<AllianceNotiInfo> stored = ReadStoredAllianceNotiInfo();
  // A snapshot belongs to one alliance. One stored with no alliance, as ClearAllianceNotiInfo
  // leaves it, or for another alliance would mark the wrong things as seen, so it is rebuilt
  // rather than merged.
  if (!stored || stored->allianceUUID.empty() || stored->allianceUUID != current) {
    core::Debug::Log(stored ? "연맹 노티 데이터 ) 연맹 이 바뀜" : "연맹 노티 데이터가 없었음");
    // Everything that exists now counts as seen.
    SaveAllianceAllNotiInfo();
    // Read back so that the held record is the one the store returns. If that read gives nothing,
    // the record the rebuild left in memory stays in place.
    stored = ReadStoredAllianceNotiInfo();
  }
  if (stored)
    core::GameData::MyAllianceInfo->allianceNotiInfo =
        std::make_shared<AllianceNotiInfo>(std::move(*stored));
  core::Debug::Log("연맹 노티 데이터 => " + core::EditorUtil::GetMember(Held()));
}

// Replaces the whole record instead of emptying its lists, then stores it under the lord's present
// alliance UUID, which is empty when he has none.
void HubAllianceNoti::ClearAllianceNotiInfo() {
  auto fresh = std::make_shared<AllianceNotiInfo>();
  fresh->missionNotiInfo = std::make_shared<core::AllianceMissionNotiInfo>();
  core::GameData::MyAllianceInfo->allianceNotiInfo = fresh;
  SaveAllianceNotiInfo();
}

// The last step of every rebuild. It stamps the current alliance UUID on the record before
// writing, because LoadAllianceNotiInfo compares that stamp to decide whether the text still
// applies. After a prune, this call is what makes the shorter lists reach the store.
void HubAllianceNoti::SaveAllianceNotiInfo() {
  AllianceNotiInfo& info = Held();
  info.allianceUUID = MyAllianceUUID();
  rules::GameUtils::SaveLocalData_SerializeObject(
      nDataTables::LocalSaveKey::LSK_AlliancePublicNotice, info);
  NotifyChangedAllianceNotification();
}

// Each of the five writes the whole record and tells the views, so one call here means five writes
// and five notifications. The early ones go out while the later parts still hold their old
// content.
void HubAllianceNoti::SaveAllianceAllNotiInfo() {
  SaveAllianceBuildingNotiInfo();
  SaveAllianceWonderNotiInfo();
  SaveAllianceShopNotiInfo();
  SaveAllianceTechNotiInfo();
  SaveAllianceMissionNotiInfo();
}

// Rebuilds the list from nothing, so a building that is no longer completed drops out. Only farms
// carry a second key, their resource type; the others store 0. Two completed depots give two equal
// entries, which RemoveAllianceTerritoryNotiInfo later keeps or drops together.
void HubAllianceNoti::SaveAllianceBuildingNotiInfo() {
  auto& list = Held().buildingNotiInfoList;
  list.clear();
  auto add = [&](uint16_t type, uint16_t stackable) {
    core::AllianceBuildingNotiInfo entry;
    entry.type = type;
    entry.stackableType = stackable;
    list.push_back(entry);
  };
  if (const auto* fo = FieldObjects()) {
    for (const auto& f : ListOr(fo->FortressInfoList))
      if (FortressDone(f.FortressStateType)) add(f.Type, 0);
    for (const auto& f : ListOr(fo->FarmInfoList))
      if (FarmDone(f.FarmStateType)) add(f.Type, f.ResourceType);
    for (const auto& d : ListOr(fo->DepotInfo))
      if (DepotDone(d.DepotStateType)) add(kDepot, 0);
    for (const auto& m : ListOr(fo->MonsterInfo))
      if (MonsterDone(m.StateType)) add(kMonster1, 0);
  }
  SaveAllianceNotiInfo();
}

void HubAllianceNoti::SaveAllianceWonderNotiInfo() {
  auto& list = Held().wonderNotiInfoList;
  list.clear();
  if (const auto* fo = FieldObjects()) {
    for (const auto& w : ListOr(fo->WonderInfoForView)) {
      if (!w.IsCompleted) continue;
      core::AllianceWonderNotiInfo entry;
      // The owner is stored with the type so that a later change of owner no longer matches this
      // entry.
      entry.allianceUUID = w.WonderInfo ? w.WonderInfo->OwnerAllianceUUID.value_or("") : "";
      entry.type = w.FOType;
      list.push_back(entry);
    }
  }
  SaveAllianceNotiInfo();
}

void HubAllianceNoti::SaveAllianceShopNotiInfo() {
  auto& list = Held().shopNotiInfoList;
  list.clear();
  for (const auto& g : core::GameData::MyAllianceInfo->goodsList) list.push_back(g.GoodsType);
  SaveAllianceNotiInfo();
}

void HubAllianceNoti::SaveAllianceTechNotiInfo() {
  Held().techNotiInfoList = core::GameData::MyAllianceInfo->recommendTechList;
  SaveAllianceNotiInfo();
}

// Keeps the grade reached rather than the points, together with the server time of the save.
// Without a mission reply the grade is worked out from 0 points.
void HubAllianceNoti::SaveAllianceMissionNotiInfo() {
  auto& mission = *Held().missionNotiInfo;
  const auto& info = core::GameData::MyAllianceInfo->rspGetAllianceMissionInfo;
  mission.type =
      static_cast<uint16_t>(rules::GameUtils::GetAlMissionGradeType(info ? info->Point : 0));
  mission.time = HubNet::CurrentServerTime();
  SaveAllianceNotiInfo();
}

void HubAllianceNoti::RemoveAllianceTerritoryNotiInfo() {
  auto& list = Held().buildingNotiInfoList;
  const auto* fo = FieldObjects();
  // Runs from the back because erase moves the later elements down, and those have been checked
  // already. With three entries i takes 2, 1 and 0; with an empty list the body is not entered.
  for (std::size_t i = list.size(); i-- > 0;) {
    const auto& e = list[i];
    bool gone = false;
    // Each entry is checked by the rule of its own kind. A type that none of the branches covers
    // leaves gone false and stays in the list.
    if (e.type >= kFortressFirst && e.type <= kFortressLast) {
      gone = !FortressBuilt(fo, e.type);
    } else if (e.type == kFarm1) {
      gone = !FarmBuilt(fo, e.type, e.stackableType);
    } else if (e.type == kDepot) {
      gone = !DepotBuilt(fo);
    } else if (e.type == kMonster1) {
      gone = !MonsterBuilt(fo);
    }
    if (gone) list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

// An entry survives only while a completed wonder of the same type has the same owner. If type 30
// was seen under owner A and now belongs to B, the entry goes, and the wonder no longer counts as
// seen.
void HubAllianceNoti::RemoveAllianceWonderNotiInfo() {
  const auto* fo = FieldObjects();
  std::erase_if(Held().wonderNotiInfoList, [&](const core::AllianceWonderNotiInfo& e) {
    if (!fo) return true;
    const auto& wonders = ListOr(fo->WonderInfoForView);
    return std::none_of(wonders.begin(), wonders.end(),
                        [&](const pc::WonderInfoForAllianceView& w) {
                          return w.IsCompleted && w.FOType == e.type && w.WonderInfo &&
                                 w.WonderInfo->OwnerAllianceUUID.value_or("") == e.allianceUUID;
                        });
  });
}

// Drops techs that are no longer recommended, so one that is recommended again later counts as
// new. A 0 is dropped even if the recommended list contains it.
void HubAllianceNoti::RemoveAllianceTechNotiInfo() {
  const auto& recommended = core::GameData::MyAllianceInfo->recommendTechList;
  std::erase_if(Held().techNotiInfoList, [&](uint16_t t) {
    return t == 0 || std::find(recommended.begin(), recommended.end(), t) == recommended.end();
  });
}

void HubAllianceNoti::RemoveAllianceShopNotiInfo() {
  const auto& goods = core::GameData::MyAllianceInfo->goodsList;
  std::erase_if(Held().shopNotiInfoList, [&](uint16_t t) {
    return t == 0 ||
           std::none_of(goods.begin(), goods.end(),
                        [t](const pc::AllianceHonorShopGoodsInfo& g) { return g.GoodsType == t; });
  });
}

// Prunes memory only: nothing is written and no view is told until a save follows. The mission
// part has no prune and keeps its grade and time.
void HubAllianceNoti::RemoveAll() {
  RemoveAllianceTerritoryNotiInfo();
  RemoveAllianceWonderNotiInfo();
  RemoveAllianceTechNotiInfo();
  RemoveAllianceShopNotiInfo();
}

void HubAllianceNoti::NotifyChangedAllianceNotification() {
  Notify([](core::GameNotification& v) { v.OnChangedAllianceNotification(); });
}

void HubAllianceNoti::NotifyUpdateAllianceMarchWarInfoListCount() {
  Notify([](core::GameNotification& v) { v.OnUpdateAllianceMarchWarInfoListCount(); });
}

}  // namespace routine
