/*
 * Works out what is new to the player by comparing the alliance's current data with the lists
 * stored in allianceNotiInfo. Each function returns the entries missing from its list, except the
 * help count, which leaves out my own requests instead. Nothing here marks an entry as seen, so
 * the same entries come back on each call until the stored lists change.
 */
#include "rules/alliance/AllianceNewNotices.h"

#include <algorithm>

#include "core/GameData.h"
#include "core/MyAllianceInfo.h"
#include "protocol/AllianceCommands.h"
#include "protocol/AllianceWarCommands.h"
#include "protocol/LoginCommands.h"
#include "rules/alliance/AllianceFieldBuildings.h"

namespace rules::GameUtils {

namespace pc = packet_client2continent;

namespace {

// With no stored notice data the empty static stands in, so everything counts as new. Returning a
// reference avoids a copy; do not hold it across a change of the alliance info.
const core::AllianceNotiInfo& Seen() {
  static const core::AllianceNotiInfo kNone;
  const auto& alliance = core::GameData::MyAllianceInfo;
  return alliance && alliance->allianceNotiInfo ? *alliance->allianceNotiInfo : kNone;
}

const pc::AllianceFieldObjInfo* Own() {
  const auto& alliance = core::GameData::MyAllianceInfo;
  const auto& reply = alliance ? alliance->rspGetAllianceFieldObjInfo_data : nullptr;
  return reply ? reply->AlFOInfo.get() : nullptr;
}

template <class T>
std::span<const T> Items(const std::optional<std::vector<T>>& list) {
  return list ? std::span<const T>(*list) : std::span<const T>();
}

bool SeenKind(uint16_t kind) {
  const auto& seen = Seen().buildingNotiInfoList;
  return std::any_of(seen.begin(), seen.end(), [&](const auto& e) { return e.type == kind; });
}

}  // namespace

int32_t GetNewAllianceSupportNotiInfo() {
  const auto& alliance = core::GameData::MyAllianceInfo;
  if (!alliance || !alliance->AllianceHelpList_data) return 0;
  const auto& login = core::GameData::rspLogin_data;
  // Without login data my id is empty, so requests that name a lord all count and those without an
  // id do not.
  const std::string me = login && login->LordID ? *login->LordID : std::string();
  int32_t count = 0;
  for (const auto& help : Items(alliance->AllianceHelpList_data->HelpList))
    if (help.LordID.value_or("") != me) ++count;
  return count;
}

// Only finished buildings are announced. Fortresses, the depot and the lair are known by kind
// alone, so a second fortress of a seen kind is not new; 26 and 38 are the depot and lair kinds.
std::vector<core::AllianceBuildingNotiInfo> GetNewAllianceTerritoryNotiInfo() {
  std::vector<core::AllianceBuildingNotiInfo> out;
  const auto* own = Own();
  if (!own) return out;
  for (const auto& f : Items(own->FortressInfoList))
    if (CheckCompleteAllianceFortress(nDataTables::AllanceFortressStateType(f.FortressStateType)) &&
        !SeenKind(f.Type))
      out.push_back({f.Type, 0});
  const auto& seen = Seen().buildingNotiInfoList;
  for (const auto& f : Items(own->FarmInfoList)) {
    if (!CheckCompleteAllianceFarm(nDataTables::AllianceFarmStateType(f.FarmStateType))) continue;
    // Farms are matched by kind and resource together: a seen farm of resource 2 does not hide one
    // of the same kind with resource 3.
    const bool known = std::any_of(seen.begin(), seen.end(), [&](const auto& e) {
      return e.type == f.Type && e.stackableType == f.ResourceType;
    });
    if (!known) out.push_back({f.Type, f.ResourceType});
  }
  for (const auto& d : Items(own->DepotInfo))
    if (CheckCompleteAllianceDepot(nDataTables::AllianceDepotStateType(d.DepotStateType)) &&
        !SeenKind(26))
      out.push_back({26, 0});
  for (const auto& m : Items(own->MonsterInfo))
    if (CheckCompleteAllianceMonster(nDataTables::AllianceMonsterStateType(m.StateType)) &&
        !SeenKind(38))
      out.push_back({38, 0});
  return out;
}

std::vector<core::AllianceWonderNotiInfo> GetNewAllianceWonderNotiInfo() {
  std::vector<core::AllianceWonderNotiInfo> out;
  const auto* own = Own();
  if (!own) return out;
  const auto& seen = Seen().wonderNotiInfoList;
  for (const auto& w : Items(own->WonderInfoForView)) {
    if (!w.IsCompleted) continue;
    // A wonder without owner data is treated as owned by nobody, an empty id, and is still
    // compared.
    const std::string owner =
        w.WonderInfo && w.WonderInfo->OwnerAllianceUUID ? *w.WonderInfo->OwnerAllianceUUID : "";
    const auto first =
        std::find_if(seen.begin(), seen.end(), [&](const auto& e) { return e.type == w.FOType; });
    // A change of owner makes a wonder new again: seen with alliance A and now held by B, it is
    // returned with B. The first stored entry of the kind decides.
    if (first == seen.end() || first->allianceUUID != owner) out.push_back({owner, w.FOType});
  }
  return out;
}

std::vector<pc::AllianceHonorShopGoodsInfo> GetNewAllianceShopNotiInfo() {
  std::vector<pc::AllianceHonorShopGoodsInfo> out;
  const auto& alliance = core::GameData::MyAllianceInfo;
  if (!alliance) return out;
  const auto& seen = Seen().shopNotiInfoList;
  // Goods are matched by type alone, so a change in another field of a seen item does not make it
  // new.
  for (const auto& goods : alliance->goodsList)
    if (std::find(seen.begin(), seen.end(), goods.GoodsType) == seen.end()) out.push_back(goods);
  return out;
}

std::vector<uint16_t> GetNewAllianceTechNotiInfo() {
  std::vector<uint16_t> out;
  const auto& alliance = core::GameData::MyAllianceInfo;
  if (!alliance) return out;
  const auto& seen = Seen().techNotiInfoList;
  // Keeps the order of the recommended list; a technology listed there twice and not yet seen is
  // returned twice.
  for (const auto tech : alliance->recommendTechList)
    if (std::find(seen.begin(), seen.end(), tech) == seen.end()) out.push_back(tech);
  return out;
}

}  // namespace rules::GameUtils
