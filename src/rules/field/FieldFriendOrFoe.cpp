/*
 * Decides whether a field object belongs to the player, an ally or an enemy, and answers related
 * questions about shields and alliance buildings. MyHeldIdentity gathers the player's names and
 * alliance members from the global login, town and alliance data, and the record's class decides
 * whether lord ID, nickname or alliance UUID is compared with it. The identity is built anew on
 * each call, so answers follow the current data. The functions towards the end read the global
 * holders directly.
 */
#include "rules/field/FieldFriendOrFoe.h"

#include "core/GameData.h"
#include "core/MyAllianceInfo.h"
#include "core/MyTownInfo.h"
#include "core/SmallHolders.h"
#include "protocol/AllianceRecords.h"
#include "protocol/AllianceWarCommands.h"
#include "protocol/BattleRecords.h"
#include "protocol/CoreRecords.h"
#include "protocol/FieldObjectRecords.h"
#include "protocol/LoginCommands.h"
#include "protocol/TownCommands.h"
#include "rules/alliance/AlliancePrivileges.h"

namespace rules {

namespace pc = packet_client2continent;

// Each part is filled only if its source is present, so before login or without an alliance the
// rest keeps its defaults.
MyHeldIdentity::MyHeldIdentity() {
  if (const auto& login = core::GameData::rspLogin_data; login && login->LordID)
    me_.LordID = *login->LordID;
  const auto& town = core::GameData::MyTownInfo;
  if (town && town->MyLordInfo_data && town->MyLordInfo_data->LordInfo &&
      town->MyLordInfo_data->LordInfo->Nickname)
    me_.Nickname = *town->MyLordInfo_data->LordInfo->Nickname;
  // Must come first: MyAllianceRecord is dereferenced without a check of its own.
  if (GameUtils::CheckJoinAlliance()) {
    me_.AllianceUUID = MyAllianceRecord()->UUID;
    // A member without an ID or nickname is kept, with empty text in its place.
    for (const auto& m : MyAllianceMembers())
      members_.push_back({m.LordID.value_or(""), m.Nickname.value_or("")});
  }
  // Assigned after the loop so that me_ gets the complete list.
  me_.members = members_;
}

namespace GameUtils {

using IFFT = nDataTables::IdentificationFriendOrFoeType;

// Convenient for a single question. For several, build one MyHeldIdentity and use the overloads
// that take it, as each construction walks the whole member list.
IFFT GetIdentificationFriendOrFoeTypeUseLordID(std::string_view id) {
  MyHeldIdentity held;
  return GetIdentificationFriendOrFoeTypeUseLordID(held.me(), id);
}
IFFT GetIdentificationFriendOrFoeTypeUseNickname(std::string_view name) {
  MyHeldIdentity held;
  return GetIdentificationFriendOrFoeTypeUseNickname(held.me(), name);
}
IFFT GetIdentificationFriendOrFoeTypeUseAllianceUUID(std::string_view uuid) {
  MyHeldIdentity held;
  return GetIdentificationFriendOrFoeTypeUseAllianceUUID(held.me(), uuid);
}
bool CheckMeUseLordID(std::string_view id) {
  MyHeldIdentity held;
  return CheckMeUseLordID(held.me(), id);
}
bool CheckMeUseLordNickname(std::string_view name) {
  MyHeldIdentity held;
  return CheckMeUseLordNickname(held.me(), name);
}

namespace {

// The view points into the record's string and must not outlive it. Missing and empty text become
// the same.
std::string_view Text(const std::optional<std::string>& s) {
  return s ? std::string_view(*s) : std::string_view();
}

// Fortresses and wonders: the occupier decides (my own occupation counts as allied), else the
// owner alliance.
template <class R>
IFFT OccupiedBuilding(const MyHeldIdentity& held, const R& r) {
  // An occupier outweighs the owner, so a building owned by my alliance is judged by the lord who
  // holds it.
  if (!Text(r.OccupierLordUUID).empty()) {
    const IFFT by = GetIdentificationFriendOrFoeTypeUseLordID(held.me(), Text(r.OccupierLordUUID));
    return by == IFFT::IFFT_User ? IFFT::IFFT_Ally : by;
  }
  return GetIdentificationFriendOrFoeTypeUseAllianceUUID(held.me(), Text(r.OwnerAllianceUUID));
}

}  // namespace

IFFT GetIdentificationFriendOrFoeType(const FieldData& d) {
  MyHeldIdentity held;
  const auto& me = held.me();
  // Several branches below test this kind as well as the record class; a record whose kind is
  // outside the expected range falls through to none.
  const FieldObjType kind = ConvertFieldDataToFieldObjType(d);
  const int k = static_cast<int>(kind);
  if (auto* r = FieldDataAs<pc::FieldFarmShortInfo>(d); r && CheckFieldTypeResource(kind))
    return GetIdentificationFriendOrFoeTypeUseNickname(me, Text(r->LordNickname));
  if (auto* r = FieldDataAs<pc::FieldTownShortInfo>(d))
    return GetIdentificationFriendOrFoeTypeUseNickname(me, Text(r->LordNickname));
  if (auto* r = FieldDataAs<pc::FieldCampShortInfo>(d))
    return GetIdentificationFriendOrFoeTypeUseNickname(me, Text(r->LordNickname));
  if (auto* r = FieldDataAs<pc::FieldPalaceObjShortInfo>(d); r && k >= 13 && k <= 16)
    return GetIdentificationFriendOrFoeTypeUseLordID(me, Text(r->OccupierLordUUID));
  if (auto* r = FieldDataAs<pc::FieldAllianceFortressShortInfo>(d); r && k >= 19 && k <= 23)
    return OccupiedBuilding(held, *r);
  if (auto* r = FieldDataAs<pc::FieldAllianceWonderShortInfo>(d); r && CheckFieldTypeWonder(kind))
    return OccupiedBuilding(held, *r);
  if (auto* r = FieldDataAs<pc::FieldAllianceFarmShortInfo>(d);
      r && kind == FieldObjType::FO_AllianceFarm1)
    return GetIdentificationFriendOrFoeTypeUseAllianceUUID(me, Text(r->OwnerAllianceUUID));
  if (auto* r = FieldDataAs<pc::FieldAllianceDepotShortInfo>(d))
    return GetIdentificationFriendOrFoeTypeUseAllianceUUID(me, Text(r->OwnerAllianceUUID));
  if (auto* r = FieldDataAs<pc::FieldAllianceMonsterShortInfo>(d))
    return GetIdentificationFriendOrFoeTypeUseAllianceUUID(me, Text(r->OwnerAllianceUUID));
  // A nest is hostile without any owner being compared.
  if (FieldDataAs<pc::FieldBanditNestShortInfo>(d)) return IFFT::IFFT_Enemy;
  // Monsters, raid monsters, treasure boxes, ruins and an empty FieldData end here.
  return IFFT::IFFT_None;
}

// Works from bare IDs and knows only ally and enemy. The owner alliance is consulted only when
// nobody occupies the place.
IFFT GetIdentificationFriendOrFoeType(std::string_view _OwnerAllianceUUID,
                                      std::string_view _OccupiedLordID) {
  if (_OccupiedLordID.empty())
    return CheckMyAlliance(_OwnerAllianceUUID) ? IFFT::IFFT_Ally : IFFT::IFFT_Enemy;
  return CheckMyAllianceMemberUseID(_OccupiedLordID) ? IFFT::IFFT_Ally : IFFT::IFFT_Enemy;
}

// The position must be a town's centre, because the town footprint is subtracted to get the
// origin. A place where no known town stands also comes back as enemy.
IFFT GetIdentificationFriendOrFoeTypeUseTownCoordinate(const std::vector<float>& _CenterPos) {
  const Coordinate origin = ConvertCenterPosToCoordinate(_CenterPos, FieldObjType::FO_Town);
  const auto& town = core::GameData::MyTownInfo;
  if (town && town->MyTownInfo_data && town->MyTownInfo_data->TownInfo &&
      town->MyTownInfo_data->TownInfo->FieldPos &&
      CheckSamePos(*town->MyTownInfo_data->TownInfo->FieldPos, origin))
    return IFFT::IFFT_User;
  // Comes after the check of my own town, which must be recognised without an alliance too.
  if (!CheckJoinAlliance()) return IFFT::IFFT_Enemy;
  for (const auto& m : MyAllianceMembers())
    if (m.TownPos && CheckSamePos(*m.TownPos, origin)) return IFFT::IFFT_Ally;
  return IFFT::IFFT_Enemy;
}

// 1 means shielded, 0 not. The record is read for towns only, and a town kind paired with another
// record class gives 0.
int32_t GetFieldObjShield(FieldObjType _FieldObjType, const FieldData& _FieldData) {
  const int k = static_cast<int>(_FieldObjType);
  if (_FieldObjType == FieldObjType::FO_Town) {
    const auto* town = FieldDataAs<pc::FieldTownShortInfo>(_FieldData);
    return town && town->IsShieldOn ? 1 : 0;
  }
  // These kinds are shielded until a siege has started; a missing summary counts as no siege and
  // gives 1.
  if (k >= 13 && k <= 16) {
    const auto& palace = core::GameData::PalaceInfo;
    const bool siege =
        palace && palace->shortPalaceSummaryInfo && palace->shortPalaceSummaryInfo->IsStartSiege;
    return siege ? 0 : 1;
  }
  return 0;
}

// Compares origins only, so another tile of a larger building gives false. Without the alliance
// reply the answer is false as well.
bool IsAlliancesOwnBuilding(const Coordinate& _pos) {
  const auto& alliance = core::GameData::MyAllianceInfo;
  const auto& fo = alliance ? alliance->rspGetAllianceFieldObjInfo_data : nullptr;
  if (!fo || !fo->AlFOInfo) return false;
  const auto& info = *fo->AlFOInfo;
  // Generic because the three lists hold different record types; a missing list or position counts
  // as no match.
  auto any = [&](const auto& list) {
    if (!list) return false;
    for (const auto& r : *list)
      if (r.Pos && CheckSamePos(*r.Pos, _pos)) return true;
    return false;
  };
  return any(info.FortressInfoList) || any(info.FarmInfoList) || any(info.DepotInfo);
}

}  // namespace GameUtils
}  // namespace rules
