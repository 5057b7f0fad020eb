// My alliance's field buildings (fortresses, farms, the depot, the monster lair) and their
// territories: kinds and completion, who may build, upgrade or demolish, the one display state
// the screens show, the work done at a server tick, and the territory that holds a tile.
// Reads GameData::MyAllianceInfo's field-object reply, the viewport reply and the alliance
// building sheets; refusals open their own notice.
//
//   auto state = rules::GameUtils::GetAllianceBuildingStateType(kind, record.FortressStateType);
//   label = rules::GameUtils::GetAllianceBuildingStateText(kind, record.FortressStateType);
//
// Hazard: the build check by kind sorts the stored fortress list by level, highest first.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "tables/enums/TownEnums.h"
#include "tables/enums/WorldEnums.h"

namespace packet_client2continent {
struct AllianceFarmInfo;
struct FieldAllianceFortressShortInfo;
struct FieldAllianceWonderShortInfo;
}  // namespace packet_client2continent

namespace rules {

// The one display state of an alliance building.
enum class AllianceBuildingStateType : int32_t {
  Incomplete = 0,
  Empty = 1,
  Occupied = 2,
  Repairing = 3,
  CantBuild = 4,
  CanBuild = 5,
  Building = 6,
  Destroyed = 7,
  Destroying = 8,
  Exhausted = 9,
  Gather = 10,
  FarmIdle = 11,
  Active = 12,
  AlreadyExist = 13,
  Sommon = 14,
};

// One alliance territory; `range` is x from, x to, y to, y from (inclusive).
struct FieldTerritoryShortInfo {
  nDataTables::FieldObjType fieldObjType = nDataTables::FieldObjType::FO_None;
  std::string allianceUUID;
  int64_t constructedTick = 0;
  std::vector<float> range;
};

// The fortress or wonder whose territory holds a tile, or nothing.
using TerritoryHolder =
    std::variant<std::monostate, packet_client2continent::FieldAllianceFortressShortInfo*,
                 packet_client2continent::FieldAllianceWonderShortInfo*>;

namespace GameUtils {

using nDataTables::FieldObjType;

bool CheckFieldTypeAllianceFortress(FieldObjType t);
bool CheckFieldTypePalaceBallista(FieldObjType t);
bool CheckFieldTypeAllianceDepot(FieldObjType t);
bool CheckFieldTypeAllianceMonster(FieldObjType t);
bool CheckAlreadyBuildWonder(nDataTables::WonderFieldObjStateType t);
bool CheckCompleteAllianceFortress(nDataTables::AllanceFortressStateType t);
bool CheckCompleteAllianceFarm(nDataTables::AllianceFarmStateType t);
bool CheckCompleteAllianceDepot(nDataTables::AllianceDepotStateType t);
bool CheckCompleteAllianceMonster(nDataTables::AllianceMonsterStateType t);

// An occupying alliance decides, then an occupying lord (never mine here), then the owner.
bool CheckAlBuildingIsMyAl(std::string_view _OwnerAlUUID, std::string_view _OccupierAlUUID,
                           std::string_view _OccupierLordUUID);

// Some building is incomplete or being built; with _OpenPopup the notice says so.
bool CheckExistAllianceBuildingBuildOrUpgrade(bool _OpenPopup);
// The territory list's build button: rank, nothing in work, an Embassy.
bool CheckPossibleAllianceBuildingBuild();
bool CheckPossibleAllianceBuildingUpgrade();
bool CheckPossibleAllianceBuildingDemolish(FieldObjType _Type);
// The alliance meets the start conditions of the kind (no notice).
bool CheckPossibleAllianceBuildingBuild(FieldObjType _FieldObjType);

packet_client2continent::AllianceFarmInfo* GeAllianceFarmInfo(
    const std::vector<int32_t>& _Coordinate);
int32_t GetDailyCapacityInAllianceDepot();

// `_Type` is the state number in the kind's own enumeration; `_StackableType` the resource of
// the farm row shown.
AllianceBuildingStateType GetAllianceBuildingStateType(FieldObjType _FieldObjType, uint16_t _Type);
AllianceBuildingStateType GetAllianceBuildingStateType(FieldObjType _FieldObjType, uint16_t _Type,
                                                       nDataTables::StackableType _StackableType);
// The "String_UI_Alliance" key of a display state for a kind; 0 for none.
int AllianceBuildingStateTextKey(FieldObjType _FieldObjType, AllianceBuildingStateType state);
std::string GetAllianceBuildingStateText(FieldObjType _FieldObjType, uint16_t _Type);
std::string GetAllianceBuildingStateText(FieldObjType _FieldObjType, uint16_t _Type,
                                         nDataTables::StackableType _StackableType);

// Work done at `serverTick`, from the server's remaining work or from durability. Spans of
// nothing (0 whole seconds, no durability step) give the full amount, never a division by 0.
float GetAllianceBuildingDeltaWorkAmount(float _WorkPerSec, int64_t _StateStartTick,
                                         int64_t serverTick);
float GetAllianceBuildingCurrentWorkAmount(float _RemainWorkAmount, float _MaxWorkAmount,
                                           float _WorkPerSec, int64_t _StateStartTick,
                                           int64_t serverTick);
float GetAllianceBuildingCurrentWorkAmount(float _CurrentDurability, int64_t _StartTick,
                                           int64_t _EndTick, FieldObjType _FieldObjType, int _LV,
                                           int64_t serverTick);
// The same at the network manager's server tick.
float GetAllianceBuildingDeltaWorkAmount(float _WorkPerSec, int64_t _StateStartTick);
float GetAllianceBuildingCurrentWorkAmount(float _RemainWorkAmount, float _MaxWorkAmount,
                                           float _WorkPerSec, int64_t _StateStartTick);
float GetAllianceBuildingCurrentWorkAmount(float _CurrentDurability, int64_t _StartTick,
                                           int64_t _EndTick, FieldObjType _FieldObjType, int _LV);

// Territory: x from, x to, y to, y from; a kind without rows claims its own tile.
std::vector<float> GetTerritoryRange(const std::vector<int32_t>& _Pos, FieldObjType _FieldObjType);
bool CheckInAllianceBuildingRange(const std::vector<int32_t>& _Coordinate,
                                  const std::vector<int32_t>& _TargetCoordinate,
                                  FieldObjType _FieldObjType);
// The earliest completed fortress or wonder of the viewport whose territory holds the tile.
TerritoryHolder GetContainTerritoryData(const std::vector<int32_t>& _Coordinate);
bool CheckSurroundFortressDamaged(const std::vector<int32_t>& _Pos);
bool CheckSurroundFortressDestroying(const std::vector<int32_t>& _Pos);

}  // namespace GameUtils
}  // namespace rules
