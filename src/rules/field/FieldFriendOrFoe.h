// Own, allied or hostile: friend or foe of a field object from its short-info record, of an
// alliance building from its owner and occupier, of a town from its centre, the shield a tapped
// object shows, and whether a tile holds one of my alliance's own buildings. The player's
// identity comes from the holders (MyHeldIdentity).
//
//   auto iff =
//   rules::GameUtils::GetIdentificationFriendOrFoeType(rules::GameUtils::GetFieldData(c));
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "rules/device/LordRules.h"
#include "rules/field/FieldCoordinates.h"

namespace rules {

// The logged-in lord, his alliance and its members, read from GameData when made. Keep it on
// the stack for one decision: its `me` points into it.
class MyHeldIdentity {
 public:
  MyHeldIdentity();
  MyHeldIdentity(const MyHeldIdentity&) = delete;
  MyHeldIdentity& operator=(const MyHeldIdentity&) = delete;
  const PlayerIdentity& me() const { return me_; }

 private:
  std::vector<AllianceMember> members_;
  PlayerIdentity me_;
};

namespace GameUtils {

// The basic tests for the logged-in lord.
IdentificationFriendOrFoeType GetIdentificationFriendOrFoeTypeUseLordID(std::string_view _LordID);
IdentificationFriendOrFoeType GetIdentificationFriendOrFoeTypeUseNickname(
    std::string_view _Nickname);
IdentificationFriendOrFoeType GetIdentificationFriendOrFoeTypeUseAllianceUUID(
    std::string_view _AllianceUUID);
bool CheckMeUseLordID(std::string_view _LordID);
bool CheckMeUseLordNickname(std::string_view _Nickname);

IdentificationFriendOrFoeType GetIdentificationFriendOrFoeType(const FieldData& _FieldData);
// An alliance building by its owning alliance and occupying lord: Ally or Enemy only.
IdentificationFriendOrFoeType GetIdentificationFriendOrFoeType(std::string_view _OwnerAllianceUUID,
                                                               std::string_view _OccupiedLordID);
IdentificationFriendOrFoeType GetIdentificationFriendOrFoeTypeUseTownCoordinate(
    const std::vector<float>& _CenterPos);
// 1 when the object shows a shield: a town by its record, a ballista before the siege starts.
int32_t GetFieldObjShield(FieldObjType _FieldObjType, const FieldData& _FieldData);
bool IsAlliancesOwnBuilding(const Coordinate& _pos);

}  // namespace GameUtils
}  // namespace rules
