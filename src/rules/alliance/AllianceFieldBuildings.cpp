/*
 * Turns the alliance's stored field-object reply, the viewport reply and the building sheets into
 * answers for the screens: whether something may be built, what state to show, how much work is
 * done and whose territory a tile is in. The helpers at the top reach the reply and the sheet
 * rows, and the public functions build on them. A record's raw state number goes through a table
 * per kind to one display state, then to a text key. Almost everything reads shared data in place
 * without changing it; the exception is the build check by kind, which reorders the stored
 * fortress list.
 */
#include "rules/alliance/AllianceFieldBuildings.h"

#include <algorithm>
#include <cmath>

#include "base/SaturatingCast.h"
#include "core/FieldInfo.h"
#include "core/GameData.h"
#include "core/MyAllianceInfo.h"
#include "core/MyTownInfo.h"
#include "core/services/Services.h"
#include "core/services/Transport.h"
#include "protocol/AllianceCommands.h"
#include "protocol/AllianceRecords.h"
#include "protocol/AllianceWarCommands.h"
#include "protocol/FieldCommands.h"
#include "protocol/FieldObjectRecords.h"
#include "rules/alliance/AlliancePrivileges.h"
#include "rules/field/WonderRules.h"
#include "rules/text/LocalText.h"
#include "rules/text/Notices.h"
#include "rules/text/TimeUtils.h"
#include "rules/town/BuildingRules.h"
#include "rules/town/TownUtils.h"
#include "tables/groups/AllianceBuildingTable.h"
#include "tables/groups/BuildingTable.h"
#include "tables/groups/FieldTable.h"
#include "tables/readers/AllianceReaders.h"

namespace rules::GameUtils {

namespace pc = packet_client2continent;
using nDataTables::AlliancePrivilegeFunction;
using nDataTables::StackableType;
using State = AllianceBuildingStateType;

namespace {

int K(FieldObjType t) { return static_cast<int>(t); }

// Null until the alliance info, its field-object reply and that reply's payload are all present,
// so callers test this one pointer. It points into the stored reply and is not const: a write
// through it is seen by every other reader of the reply.
pc::AllianceFieldObjInfo* FieldObjects() {
  const auto& alliance = core::GameData::MyAllianceInfo;
  const auto& reply = alliance ? alliance->rspGetAllianceFieldObjInfo_data : nullptr;
  return reply ? reply->AlFOInfo.get() : nullptr;
}

// A missing list becomes an empty span, so loops need no check of their own. The span looks into
// the live vector: sorting it reorders the stored records, and it must not be kept after the list
// is replaced or resized.
template <class T>
std::span<T> Items(std::optional<std::vector<T>>& list) {
  return list ? std::span<T>(*list) : std::span<T>();
}

// An x of -1 marks a record that is not on the map. A missing or empty position does not count as
// unplaced, so callers that need a real position must test for that as well.
bool Unplaced(const std::optional<std::vector<int32_t>>& pos) {
  return pos && !pos->empty() && (*pos)[0] == -1;
}

// The first row of the kind counts. Null for a kind without one: it then cannot be built,
// demolishing asks for ALPF_None, and its territory shrinks to its own tiles.
const nDataTables::cAllianceFieldBuilding_StartCondition* StartCondition(FieldObjType t) {
  for (const auto& row : datatables::AllianceBuildingTable()->AllianceFieldBuilding_StartCondition)
    if (row.FieldObjType == t) return &row;
  return nullptr;
}

// Null when the kind has no row for that level. The build check then refuses, and the work amount
// from durability is 0.
const nDataTables::cAllianceBuilding_RequirementsPerLevel* Requirement(FieldObjType t, int level) {
  for (const auto& row : datatables::AllianceBuildingTable()->AllianceBuilding_RequirementsPerLevel)
    if (row.FieldObjType == t && row.AllianceBuildingLevel == level) return &row;
  return nullptr;
}

// Silent test: my rank group must be among those the function lists. Use the next helper where the
// player should be told about the refusal.
bool RankHolds(AlliancePrivilegeFunction function) {
  const auto ranks = GetListGradePrivilege(function);
  return std::find(ranks.begin(), ranks.end(), GetMyAlliancePrivilegeLevelGroup()) != ranks.end();
}

bool RankHoldsOrNotice(AlliancePrivilegeFunction function) {
  if (RankHolds(function)) return true;
  ShowLackAlliancePrivilege(function);
  return false;
}

// Without a transport the tick is 0. Elapsed time against a real start tick is then negative, and
// the clamp in the current work amount keeps the result from going below 0.
int64_t ServerTick() {
  const auto* net = core::services::Get<core::services::Transport>();
  return net ? net->CurServerTick() : 0;
}

State BuildCheck(FieldObjType kind) {
  return CheckPossibleAllianceBuildingBuild(kind) ? State::CanBuild : State::CantBuild;
}

}  // namespace

// These tests compare enum numbers, so they hold only while the kinds of a group stay next to each
// other in FieldObjType.
bool CheckFieldTypeAllianceFortress(FieldObjType t) { return K(t) >= 19 && K(t) <= 23; }
bool CheckFieldTypePalaceBallista(FieldObjType t) { return K(t) >= 13 && K(t) <= 16; }
bool CheckFieldTypeAllianceDepot(FieldObjType t) { return K(t) == 26; }
bool CheckFieldTypeAllianceMonster(FieldObjType t) { return K(t) == 38; }
bool CheckAlreadyBuildWonder(nDataTables::WonderFieldObjStateType t) {
  return static_cast<int>(t) >= 3 && static_cast<int>(t) <= 7;
}
// In the state tables further down, 1 is incomplete and 2 is being built for fortress, farm, depot
// and lair alike, so anything above 2 is finished. A damaged fortress (5) therefore still counts
// as complete.
bool CheckCompleteAllianceFortress(nDataTables::AllanceFortressStateType t) {
  return static_cast<int>(t) > 2;
}
bool CheckCompleteAllianceFarm(nDataTables::AllianceFarmStateType t) {
  return static_cast<int>(t) > 2;
}
bool CheckCompleteAllianceDepot(nDataTables::AllianceDepotStateType t) {
  return static_cast<int>(t) > 2;
}
bool CheckCompleteAllianceMonster(nDataTables::AllianceMonsterStateType t) {
  return static_cast<int>(t) > 2;
}

bool CheckAlBuildingIsMyAl(std::string_view _OwnerAlUUID, std::string_view _OccupierAlUUID,
                           std::string_view _OccupierLordUUID) {
  // The order matters: a fortress my alliance owns but another alliance occupies is not mine,
  // while one that is owned by others and occupied by my alliance is.
  if (!_OccupierAlUUID.empty()) return CheckMyAlliance(_OccupierAlUUID);
  if (!_OccupierLordUUID.empty()) return false;
  return CheckMyAlliance(_OwnerAlUUID);
}

bool CheckExistAllianceBuildingBuildOrUpgrade(bool _OpenPopup) {
  auto* info = FieldObjects();
  if (!info) return false;
  // States 1 (incomplete) and 2 (being built) mean the same in all four lists, so one test serves
  // them all.
  auto working = [](uint16_t state) { return state == 1 || state == 2; };
  bool any = false;
  for (const auto& r : Items(info->FortressInfoList)) any = any || working(r.FortressStateType);
  for (const auto& r : Items(info->FarmInfoList)) any = any || working(r.FarmStateType);
  for (const auto& r : Items(info->DepotInfo)) any = any || working(r.DepotStateType);
  for (const auto& r : Items(info->MonsterInfo)) any = any || working(r.StateType);
  // The notice waits until all four lists are read, so it opens once however many buildings are in
  // work.
  if (any && _OpenPopup) ShowToast(LocalText("String_UI_Alliance", 10175));
  return any;
}

// Stops at the first refusal, so the player gets one notice per press: rank first, then work in
// progress, then the Embassy. A town that is not loaded is refused like one without an Embassy.
bool CheckPossibleAllianceBuildingBuild() {
  if (!RankHoldsOrNotice(AlliancePrivilegeFunction::ALPF_ConstructAllianceBuilding)) return false;
  if (CheckExistAllianceBuildingBuildOrUpgrade(true)) return false;
  const auto& town = core::GameData::MyTownInfo;
  if (!town || !town->GetBuildingObj(nDataTables::BuildingType::BT_Embassy)) {
    ShowToast(GetLackBuildingLVText(nDataTables::BuildingType::BT_Embassy, 1));
    return false;
  }
  return true;
}

bool CheckPossibleAllianceBuildingUpgrade() {
  if (!RankHoldsOrNotice(AlliancePrivilegeFunction::ALPF_UpgradeAllianceBuilding)) return false;
  return !CheckExistAllianceBuildingBuildOrUpgrade(true);
}

// The sheet names the privilege per kind, so ranks may differ between a farm and a fortress. Work
// in progress does not block demolishing.
bool CheckPossibleAllianceBuildingDemolish(FieldObjType _Type) {
  const auto* row = StartCondition(_Type);
  const auto function =
      row ? row->DemolishAlliancePrivilegeFunction : AlliancePrivilegeFunction::ALPF_None;
  return RankHoldsOrNotice(function);
}

bool CheckPossibleAllianceBuildingBuild(FieldObjType kind) {
  auto* info = FieldObjects();
  if (!info || !CheckJoinAlliance()) return false;
  const auto* start = StartCondition(kind);
  const auto* first = Requirement(kind, 1);
  if (!start || !first) return false;
  // The held list is left highest first, as the screens after this one read it.
  auto fortresses = Items(info->FortressInfoList);
  // Sorts the stored records themselves, so pointers or indexes into the fortress list taken
  // before this call may mean another fortress after it. Levels 2, 5, 3 become 5, 3, 2, which lets
  // front() below give the highest level.
  std::sort(fortresses.begin(), fortresses.end(),
            [](const auto& a, const auto& b) { return a.Level > b.Level; });
  datatables::AllianceBuildState alliance;
  alliance.memberCount = info->AllianceMemberCount;
  alliance.totalTownLevel = info->TotalAllianceTownLevel;
  alliance.totalTechLevel = info->TotalAllianceTechnologyLevel;
  if (!fortresses.empty()) alliance.highestFortressLevel = fortresses.front().Level;
  alliance.hasFinishedFortress = std::any_of(fortresses.begin(), fortresses.end(),
                                             [](const auto& f) { return f.FortressStateType > 1; });
  // A wonder also needs the right to build and no wonder yet; asked quietly, as this check
  // only decides what a row shows.
  alliance.canConstruct =
      CheckPossiblePrivilegeGroup(AlliancePrivilegeFunction::ALPF_ConstructAllianceBuilding, false);
  alliance.hasWonder = CheckExistWonder();
  const auto table = datatables::AllianceBuildingTable();
  return datatables::CanStartAllianceBuilding(table->AllianceFieldBuilding_StartCondition,
                                              table->AllianceBuilding_RequirementsPerLevel, kind,
                                              alliance);
}

pc::AllianceFarmInfo* GeAllianceFarmInfo(const std::vector<int32_t>& c) {
  auto* info = FieldObjects();
  if (!info || !CheckJoinAlliance() || c.size() < 2) return nullptr;
  for (auto& farm : Items(info->FarmInfoList))
    if (farm.Pos && farm.Pos->size() >= 2 && (*farm.Pos)[0] == c[0] && (*farm.Pos)[1] == c[1])
      return &farm;
  return nullptr;
}

// The castle level gives the base amount and the first depot's level adds a percentage. A castle
// level without a row gives 0, whatever the depot adds.
int32_t GetDailyCapacityInAllianceDepot() {
  const auto table = datatables::AllianceBuildingTable();
  const auto& town = core::GameData::MyTownInfo;
  const int castle = town ? town->GetCastleLevel() : 0;
  int64_t daily = 0;
  for (const auto& row : table->AllianceDepot_CapacityPerCastleLevel)
    if (row.CastleLevel == castle) {
      daily = row.DailyCapacity;
      break;
    }
  float ratio = 0.0f;
  auto* info = FieldObjects();
  if (info && !Items(info->DepotInfo).empty()) {
    const int level = info->DepotInfo->front().Level;
    for (const auto& row : table->AllianceDepot_CapacityPerDepotLevel)
      if (row.AllianceDepotLevel == level) {
        ratio = row.CapacityIncreaseRatio;
        break;
      }
  }
  const float d = static_cast<float>(daily);
  // The ratio is in percent: a base of 1000 with a ratio of 15 gives 1000 + 1000 * 0.15 = 1150.
  // Rounding comes before the cast, which pins amounts beyond int32 to its limit.
  return base::TruncSaturate<int32_t>(std::nearbyint(d + d * (ratio * 0.01f)));
}

AllianceBuildingStateType GetAllianceBuildingStateType(FieldObjType kind, uint16_t state) {
  return GetAllianceBuildingStateType(kind, state, StackableType::ST_None);
}

namespace {

// Display states by a kind's own state number; the marks below are decided from the records.
constexpr auto kBuildCheck = static_cast<State>(-1);     // may the kind be built now
constexpr auto kFarmExhausted = static_cast<State>(-2);  // on the map, or taken off it
constexpr auto kDepotActive = static_cast<State>(-3);    // placed, or still to place
// The index is the state number from the record, so the order of entries is fixed: fortress state
// 3 shows Empty and 6 Repairing. The marks above are negative to stay clear of the real display
// states, which run from 0 to 14, and must be resolved before a state is returned.
constexpr State kFortressStates[] = {kBuildCheck,      State::Incomplete, State::Building,
                                     State::Empty,     State::Occupied,
                                     State::Destroyed,  // damaged shows as destroyed
                                     State::Repairing, State::Destroying};
constexpr State kFarmStates[] = {kBuildCheck,     State::Incomplete, State::Building,
                                 State::FarmIdle, State::Gather,     kFarmExhausted};
constexpr State kDepotStates[] = {kBuildCheck, State::Incomplete, State::Building, kDepotActive};
constexpr State kLairStates[] = {kBuildCheck, State::Incomplete, State::Building, State::Active,
                                 State::Sommon};

// A kind without a table gets an empty span, and each of its states then shows as Incomplete.
std::span<const State> StatesOf(FieldObjType kind) {
  if (CheckFieldTypeAllianceFortress(kind)) return kFortressStates;
  if (kind == FieldObjType::FO_AllianceFarm1 || kind == FieldObjType::FO_AllianceFarm2)
    return kFarmStates;
  if (kind == FieldObjType::FO_AllianceDepot) return kDepotStates;
  if (kind == FieldObjType::FO_AllianceMonster1) return kLairStates;
  return {};
}

}  // namespace

// Checks run from the broadest to the narrowest: another farm already standing, then the table,
// then the marks that need the records or the build check. Because a mark can lead to the build
// check, asking for a display state can reorder the stored fortress list.
AllianceBuildingStateType GetAllianceBuildingStateType(FieldObjType kind, uint16_t state,
                                                       StackableType resource) {
  const auto states = StatesOf(kind);
  auto* info = FieldObjects();
  const auto farms = info ? Items(info->FarmInfoList) : std::span<pc::AllianceFarmInfo>();
  // Comparing the data pointer tells whether the farm table was chosen, which covers both farm
  // kinds. Only the first farm record is looked at, and it blocks other resources only when it has
  // a real position. With a placed farm of resource 2, a row for resource 3 shows AlreadyExist
  // whatever its own state.
  if (states.data() == kFarmStates && !farms.empty() &&
      farms.front().ResourceType != static_cast<uint16_t>(resource) && farms.front().Pos &&
      !farms.front().Pos->empty() && !Unplaced(farms.front().Pos))
    return State::AlreadyExist;  // one placed farm at a time: the other resources wait
  // The bound check also covers numbers past the end of a table: depot state 4 has no entry and
  // shows Incomplete.
  const State shown = state < states.size() ? states[state] : State::Incomplete;
  if (shown == kBuildCheck) return BuildCheck(kind);
  if (shown == kFarmExhausted) {
    // The first record of this kind decides. With an x of -1 the farm is off the map and may be
    // built again if the conditions allow; otherwise it is still standing and shows Occupied.
    for (const auto& farm : farms)
      if (farm.Type == static_cast<uint16_t>(kind))
        return Unplaced(farm.Pos) ? BuildCheck(kind) : State::Occupied;
    return BuildCheck(kind);  // no record of the kind: nothing stands, so it may be built
  }
  if (shown == kDepotActive) {
    // A finished depot waiting to be placed shows the build check. One with a real position, or
    // with no position sent, shows Active.
    const bool unplaced =
        info && !Items(info->DepotInfo).empty() && Unplaced(info->DepotInfo->front().Pos);
    return unplaced ? BuildCheck(kind) : State::Active;
  }
  return shown;
}

// The kind matters only for CantBuild, where fortresses have their own text. A value outside the
// enumeration falls through to 0.
int AllianceBuildingStateTextKey(FieldObjType kind, AllianceBuildingStateType state) {
  switch (state) {
    case State::Incomplete:
      return 10176;
    case State::Empty:
      return 10177;
    case State::Occupied:
      return 10178;
    case State::Repairing:
      return 10179;
    case State::CantBuild:
      return CheckFieldTypeAllianceFortress(kind) ? 10181 : 10180;
    case State::CanBuild:
      return 10182;
    case State::Building:
      return 10174;
    case State::Destroyed:
      return 10183;
    case State::Destroying:
      return 10184;
    case State::Exhausted:
      return 10185;
    case State::Gather:
      return 10186;
    case State::FarmIdle:
      return 10187;
    case State::Active:
      return 10188;
    case State::AlreadyExist:
      return 10116;
    case State::Sommon:
      return 45;
  }
  return 0;
}

std::string GetAllianceBuildingStateText(FieldObjType kind, uint16_t state) {
  return GetAllianceBuildingStateText(kind, state, StackableType::ST_None);
}

std::string GetAllianceBuildingStateText(FieldObjType kind, uint16_t state,
                                         StackableType resource) {
  const int key =
      AllianceBuildingStateTextKey(kind, GetAllianceBuildingStateType(kind, state, resource));
  // Key 0 means there is no text, so the label stays empty and no lookup is made.
  return key ? LocalText("String_UI_Alliance", key) : std::string();
}

// The subtraction saturates, since extreme ticks would otherwise overflow int64. A start later
// than the server tick gives a negative amount, which is not clamped here.
float GetAllianceBuildingDeltaWorkAmount(float _WorkPerSec, int64_t _StateStartTick,
                                         int64_t serverTick) {
  return static_cast<float>(ChangeNanoToSec(base::SaturatingSub(serverTick, _StateStartTick))) *
         _WorkPerSec;
}

// Work done before the state began plus work since. With a maximum of 600, 200 remaining and 5 per
// second, 30 seconds give 600 - 200 + 150 = 550; 50 seconds would give 650 and are held at 600.
float GetAllianceBuildingCurrentWorkAmount(float _RemainWorkAmount, float _MaxWorkAmount,
                                           float _WorkPerSec, int64_t _StateStartTick,
                                           int64_t serverTick) {
  const float done = _MaxWorkAmount - _RemainWorkAmount +
                     GetAllianceBuildingDeltaWorkAmount(_WorkPerSec, _StateStartTick, serverTick);
  // std::clamp would pass NaN through, so it is caught first and shown as full.
  if (std::isnan(done)) return _MaxWorkAmount;
  // The upper bound is kept at 0 or more because std::clamp is undefined when its upper bound lies
  // below its lower one.
  return std::clamp(done, 0.0f, std::max(_MaxWorkAmount, 0.0f));
}

float GetAllianceBuildingCurrentWorkAmount(float _CurrentDurability, int64_t _StartTick,
                                           int64_t _EndTick, FieldObjType kind, int _LV,
                                           int64_t serverTick) {
  const auto* level = Requirement(kind, _LV);
  if (!level) return 0.0f;
  // The level's own durability and work: its row's totals less the level below's.
  const auto& rows = datatables::AllianceBuildingTable()->AllianceBuilding_RequirementsPerLevel;
  const float durabilitySpan = datatables::OwnDurabilityOfLevel(rows, kind, _LV);
  const float workSpan = datatables::OwnWorkOfLevel(rows, kind, _LV);
  // No durability step to read progress from: the bar is full.
  if (durabilitySpan == 0.0f) return level->WorkAmount;
  // Converts durability to work at this level's own rate. At level 1 with 600 work and 3000
  // durability the rate is 0.2, so 1500 durability leaves 600 - 300 = 300.
  const float remain = level->WorkAmount - (workSpan / durabilitySpan) * _CurrentDurability;
  float perSec = 0.0f;
  // A start tick of 0 means no work is running, so the speed stays 0 and the result rests on
  // durability alone. Otherwise the speed is what finishes the rest exactly at the end tick: 300
  // left over 100 seconds is 3 per second, and 20 seconds in, 360 of 600 are done.
  if (_StartTick != 0) {
    const int64_t seconds = ChangeNanoToSec(base::SaturatingSub(_EndTick, _StartTick));
    if (seconds == 0) return level->WorkAmount;  // done in no time: full, not a division by 0
    perSec = remain / static_cast<float>(seconds);
  }
  return GetAllianceBuildingCurrentWorkAmount(remain, level->WorkAmount, perSec, _StartTick,
                                              serverTick);
}

float GetAllianceBuildingDeltaWorkAmount(float _WorkPerSec, int64_t _StateStartTick) {
  return GetAllianceBuildingDeltaWorkAmount(_WorkPerSec, _StateStartTick, ServerTick());
}
float GetAllianceBuildingCurrentWorkAmount(float _RemainWorkAmount, float _MaxWorkAmount,
                                           float _WorkPerSec, int64_t _StateStartTick) {
  return GetAllianceBuildingCurrentWorkAmount(_RemainWorkAmount, _MaxWorkAmount, _WorkPerSec,
                                              _StateStartTick, ServerTick());
}
float GetAllianceBuildingCurrentWorkAmount(float _CurrentDurability, int64_t _StartTick,
                                           int64_t _EndTick, FieldObjType kind, int _LV) {
  return GetAllianceBuildingCurrentWorkAmount(_CurrentDurability, _StartTick, _EndTick, kind, _LV,
                                              ServerTick());
}

// The order is x from, x to, y to, y from, so the lower y comes last. Without sheet rows the size
// is 1 by 1 and the territory 0, which leaves the tile itself.
std::vector<float> GetTerritoryRange(const std::vector<int32_t>& _Pos, FieldObjType kind) {
  if (_Pos.size() < 2) return {0, 0, 0, 0};
  const auto* start = StartCondition(kind);
  const auto* size = datatables::FieldTable()->GetFieldObject_Attribute(kind);
  const int t = start ? start->TileTerritorySize : 0;
  const int sx = size ? size->Object_Size_X : 1;
  const int sy = size ? size->Object_Size_Y : 1;
  // In int64: a position at the ends of the int32 range must not wrap the range around it.
  const int64_t h = t / 2;
  const int64_t x = _Pos[0], y = _Pos[1];
  // The position is the building's lowest corner, and h is how many building sizes the territory
  // reaches out on each side. At x = 10 with size 2 and territory 3, h is 1 and x runs from 8 to
  // 13: six tiles, three building widths.
  return {static_cast<float>(x - sx * h), static_cast<float>(x + sx - 1 + sx * h),
          static_cast<float>(y + sy - 1 + sy * h), static_cast<float>(y - sy * h)};
}

bool CheckInAllianceBuildingRange(const std::vector<int32_t>& _Coordinate,
                                  const std::vector<int32_t>& _TargetCoordinate,
                                  FieldObjType kind) {
  if (_TargetCoordinate.size() < 2) return false;
  const auto r = GetTerritoryRange(_Coordinate, kind);
  const float tx = static_cast<float>(_TargetCoordinate[0]);
  const float ty = static_cast<float>(_TargetCoordinate[1]);
  // Index 3 holds the lower y and index 2 the upper. Both edges belong to the territory: with x
  // from 8 to 13, tile 13 is inside and 14 is not.
  return r[0] <= tx && tx <= r[1] && r[3] <= ty && ty <= r[2];
}

// Where territories overlap, the building completed first holds the tile. The result points into
// the viewport reply and is good only until that reply is replaced. Nothing is returned while
// either reply is absent.
TerritoryHolder GetContainTerritoryData(const std::vector<int32_t>& c) {
  const auto& alliance = core::GameData::MyAllianceInfo;
  auto* viewport = core::GameData::FieldInfo()->RspFieldViewport_data.get();
  if (!alliance || !alliance->rspGetAllianceFieldObjInfo_data || !viewport) return {};
  std::vector<FieldTerritoryShortInfo> candidates;
  // A tick of 0 marks a fortress that was never completed and so claims no land. The range is
  // measured with FO_AllianceFortress1's rows whatever the fortress's own kind; wonders below use
  // FO_Wonder1 in the same way.
  for (const auto& f : Items(viewport->FieldAlFortress))
    if (f.ConstructedTick > 0 && f.Pos &&
        CheckInAllianceBuildingRange(*f.Pos, c, FieldObjType::FO_AllianceFortress1))
      candidates.push_back(
          {FieldObjType(f.Type), f.OwnerAllianceUUID.value_or(""), f.ConstructedTick, {}});
  for (const auto& w : Items(viewport->FieldAlWonder))
    if (w.ConstructedTick > 0 && w.Pos &&
        CheckInAllianceBuildingRange(*w.Pos, c, FieldObjType::FO_Wonder1))
      candidates.push_back(
          {FieldObjType(w.Type), w.OwnerAllianceUUID.value_or(""), w.ConstructedTick, {}});
  if (candidates.empty()) return {};
  // A fortress completed at tick 500 loses to a wonder completed at 300. On equal ticks
  // min_element keeps the earlier entry, and fortresses were added first.
  const auto earliest = std::min_element(
      candidates.begin(), candidates.end(),
      [](const auto& a, const auto& b) { return a.constructedTick < b.constructedTick; });
  const int64_t tick = earliest->constructedTick;
  // The candidates are copies, so the live record is found again by its tick in the list its kind
  // belongs to. A kind in neither number range gives nothing.
  if (CheckFieldTypeAllianceFortress(earliest->fieldObjType)) {
    for (auto& f : Items(viewport->FieldAlFortress))
      if (f.ConstructedTick == tick) return &f;
  } else if (K(earliest->fieldObjType) >= 30 && K(earliest->fieldObjType) <= 36) {
    for (auto& w : Items(viewport->FieldAlWonder))
      if (w.ConstructedTick == tick) return &w;
  }
  return {};
}

namespace {
// The variant holds a pointer and get_if returns a pointer to that, hence the double dereference.
// A tile in nobody's territory is false for any state.
bool SurroundIn(const std::vector<int32_t>& pos, uint16_t state) {
  const auto holder = GetContainTerritoryData(pos);
  if (auto* const* f = std::get_if<pc::FieldAllianceFortressShortInfo*>(&holder))
    return (*f)->FortressStateType == state;
  if (auto* const* w = std::get_if<pc::FieldAllianceWonderShortInfo*>(&holder))
    return (*w)->StateType == state;
  return false;
}
}  // namespace

// The numbers are fortress states as in kFortressStates: 5 is damaged, 7 is being destroyed.
bool CheckSurroundFortressDamaged(const std::vector<int32_t>& _Pos) { return SurroundIn(_Pos, 5); }
bool CheckSurroundFortressDestroying(const std::vector<int32_t>& _Pos) {
  return SurroundIn(_Pos, 7);
}

}  // namespace rules::GameUtils
