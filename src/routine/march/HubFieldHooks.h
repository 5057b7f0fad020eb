// What the field request families ask of the world map view, the field HUD and the march
// popups, which sit above the hub: they fill these as they come up; unset, a call does
// nothing (and an opener opens nothing).
//
//   routine::GetFieldHooks().setMarchUI = [hud] { hud->SetMarchUI(); };
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tables/enums/TownEnums.h"
#include "tables/enums/UnitEnums.h"
#include "tables/enums/WorldEnums.h"

namespace packet_client2continent {
struct FieldFarmShortInfo;
struct FieldMultiMarch;
struct FieldAllianceDepotDetailInfo;
struct AllianceLordProfile;
}  // namespace packet_client2continent
namespace core {
struct FieldSingleMarch_Cla;
}
namespace field {
class SelectUnitPopup_Base;
}

namespace routine {

struct FieldHooks {
  // A main HUD (town or field) exists.
  std::function<bool()> mainHudAlive;
  // The field HUD's march panel redraws itself (FieldUI::SetMarchUI); only while it lives.
  std::function<void()> setMarchUI;
  // Clears the first march slot showing that single march; false when none does.
  std::function<bool(const std::string& marchUUID)> clearMarchUI;
  // Battle icons for resource fields whose occupier changed between two object snapshots.
  std::function<void(const std::vector<packet_client2continent::FieldFarmShortInfo>& before,
                     const std::vector<packet_client2continent::FieldFarmShortInfo>& after)>
      createFarmBattleIcon;
  // Battle icons at the ends of these marches (only those whose line ended, when asked).
  std::function<void(const std::vector<core::FieldSingleMarch_Cla>& singles,
                     const std::vector<packet_client2continent::FieldMultiMarch>& multis,
                     bool checkEndTick)>
      createMarchBattleIcon;
  // FieldObject::MoveViewport: the view moves there and asks for its objects and marches.
  std::function<void(const std::vector<int32_t>& coordinate)> moveViewport;
  // The drag object stops its spring movement / its drag.
  std::function<void()> stopTileActionButtonMoved;
  // FieldUI::ClearActionBtn: the HUD's tile action buttons close.
  std::function<void()> clearActionBtn;
  std::function<void()> setDragStop;
  // FieldObject::SetAllTileObject.
  std::function<void()> setAllTileObject;
  // FieldObject::ClearBeforeCenterCoordiante: the map forgets its last centre, so that the next
  // move asks for the viewport again (another continent's tiles differ at the same cell).
  std::function<void()> clearBeforeCenterCoordinate;
  // FieldObject::SetBeforeCenterCoordinate: the centre the map takes as its last one.
  std::function<void(const std::vector<int32_t>& coordinate)> setBeforeCenterCoordinate;
  // GameUtils::MoveField: closes every popup and shows the tile on the world map (the own town
  // tile without a coordinate).
  std::function<void(const std::optional<std::vector<int32_t>>& coordinate)> moveField;
  // GameUtils::MoveFieldWithMoveObj: the world map with a movable object at the tile.
  std::function<void(const std::vector<int32_t>& coordinate, nDataTables::FieldObjType type,
                     nDataTables::StackableType stackable, bool preview)>
      moveFieldWithMoveObj;
  // GameUtils::MoveInitField: a town that comes up after a continent move goes back to the map.
  std::function<void()> moveInitField;
  // The game state changes to the field; `done` runs once the change is over.
  std::function<void(std::function<void()> done)> changeStateToField;
  // The continent map popup (hiding the one beneath), filled around the centre cell.
  std::function<void(const std::vector<int32_t>& centre)> openContinentMap;
  // The forced-move popup with its reason (queued; not twice for the same reason).
  std::function<void(uint16_t forceMoveTownType)> openForceMovedTown;
};
FieldHooks& GetFieldHooks();

// The march popups the hub opens once a pre-check lets the march go on.
struct MarchPopupHooks {
  // Opens the troop selection and returns its selection component for the caller's SetInfo.
  std::function<::field::SelectUnitPopup_Base*(nDataTables::FieldObjType type)> selectUnit;
  std::function<void(const std::vector<int32_t>& pos, nDataTables::FieldObjType type,
                     int32_t curSupportUnitCount, int32_t maxSupportUnitCount,
                     int32_t subTargetType, int32_t foLv, const std::string& lordNickname,
                     const std::string& occupierAlName, const std::string& ownerAlName)>
      selectMultiMarchTime;
  std::function<void(const std::vector<int32_t>& pos, nDataTables::FieldObjType type, int32_t foLv,
                     int32_t curTroopCount, int32_t maxTroopCount, int32_t state,
                     nDataTables::SingleMarchPurpose purpose, const std::string& nickname,
                     const std::string& alName, const std::string& ownerAlName)>
      supportTroop;
  std::function<void(const packet_client2continent::FieldAllianceDepotDetailInfo& depot, bool save)>
      allianceStorage;
  std::function<void(const packet_client2continent::AllianceLordProfile& profile)> tradingPost;
  std::function<void(nDataTables::FieldObjType type, int32_t foLv, const std::vector<int32_t>& pos,
                     int32_t greatmanType, const std::string& allianceInit,
                     const std::string& nickname, const std::string& lordID, bool onTownShield,
                     int64_t constructedTick)>
      fieldScoutInfo;
};
MarchPopupHooks& GetMarchPopupHooks();

}  // namespace routine
