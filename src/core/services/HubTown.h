// What the town request families of the hub need of the rules, the tables, the sound, the
// tutorial and the item family: a few answers and a few calls, so that the hub's build, research
// and production work can be driven and checked without those subsystems.
//
//   auto* town = core::services::Get<core::services::HubTown>();
//   if (town && town->CheckResourceBuilding(type)) ...;
//
// A missing service reads as: no resource buildings, no rows, no tutorial, nothing played.
// Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tables/enums/ShopEventEnums.h"
#include "tables/enums/TownEnums.h"

namespace nDataTables {
enum class StatueBuffSkillType : int32_t;
}  // namespace nDataTables

namespace packet_client2continent {
struct TownFarmInfo;
}  // namespace packet_client2continent

namespace core::services {

class HubTown {
 public:
  // ContentLimit_Data: what a castle level opens.
  struct ContentOpen {
    nDataTables::ContentTypeGroup ContentTypeGroup{};
    int32_t OpenCastleLevel = 0;
    int32_t ContentTopNotiCondition = 0;
  };
  // A production building's ability row at its level.
  struct ProductionAbility {
    int64_t HourlyOutput = 0;
    int64_t MaxSave = 0;
    int64_t CollectIconActiveRes = 0;
  };

  // GateWallBurnType: the fire's course for the town tile's burn type.
  struct WallBurn {
    int32_t BurningTimeSec = 0;
    int32_t WallDefenseValueDecreaseCycleSec = 0;
    int32_t DecreaseWallDefenseValue = 0;
  };

  virtual ~HubTown() = default;

  // ---- Rules and tables ----------------------------------------------------------------------
  virtual bool CheckResourceBuilding(nDataTables::BuildingType type) = 0;
  // The free-finish threshold of build work, in seconds (base plus the lord's effects).
  virtual int64_t GetFreeBuildSecTime() = 0;
  // TimeShorten (seconds per item) of the acceleration item, none without a row.
  virtual std::optional<int64_t> AccelerationTimeShorten(uint16_t itemType) = 0;
  // The lord's total power as the town holder sums it.
  virtual int64_t CalcPower() = 0;
  virtual std::vector<ContentOpen> ContentOpens() = 0;
  // Whether some daily quest waits for this building type at this level.
  virtual bool HasDailyQuestFor(nDataTables::BuildingType type, int level) = 0;
  // The technology row of the type at the level: its (TechnologyType, TechnologyLevel).
  virtual std::optional<std::pair<uint16_t, uint8_t>> GetTechnologyData(uint16_t type,
                                                                        int level) = 0;
  virtual std::optional<ProductionAbility> GetProductionAbility(nDataTables::BuildingType type,
                                                                int level) = 0;
  // Whether the production entry's building has made more than the amount by `now` (whole
  // seconds since BeginTick at its level's hourly output; boosts are not counted).
  virtual bool CheckResourceGatherAble(const packet_client2continent::TownFarmInfo& farm,
                                       int32_t needAmount, int64_t now) = 0;
  // The first resource boost row of the building type: (DurationSec, BoostRatio).
  virtual std::optional<std::pair<int32_t, float>> GetResourceBoost(
      nDataTables::BuildingType type) = 0;
  // StatueBuff1DurationTime (seconds) of the skill's statue row.
  virtual std::optional<int32_t> StatueBuffDurationSec(nDataTables::StatueBuffSkillType type) = 0;
  // The localized name of a defence weapon type.
  virtual std::string GetDefenseWeponName(uint16_t type) = 0;
  // Power of the unit type's row, none without a row; its localized name.
  virtual std::optional<double> UnitPower(uint16_t unitType) = 0;
  virtual std::string GetUnitName(uint16_t unitType) = 0;
  // WreckItemGroupType of the wreck kind's row, none without a row.
  virtual std::optional<int32_t> WreckItemGroupType(uint16_t wreckItemType) = 0;
  // MaxWallHP of the gate's ability row at its level.
  virtual std::optional<int32_t> GetMaxWallHP(int gateLevel) = 0;
  // The burn row of the tile at the town's field position.
  virtual std::optional<WallBurn> GetWallBurn(const std::vector<int32_t>& fieldPos) = 0;
  // The fire damage per cycle after the lord's effects.
  virtual int32_t CalcDecreaseWallDefenceValue(int32_t base) = 0;
  // The linking advice popup is due for the building type at the level; opens it.
  virtual void OpenLinkingAdviceIfDue(nDataTables::BuildingType type, int level) = 0;
  // Shares the level-up to the alliance chat when a mapping row exists.
  virtual void ChattingShareLevel(nDataTables::BuildingType type, int level) = 0;

  // ---- Tutorial ------------------------------------------------------------------------------
  virtual bool IsPlayingForcedTuto() = 0;
  virtual bool IsPauseTimer() = 0;
  // The simulated clock of the forced tutorial's timers, in nanoseconds.
  virtual int64_t TutoTimerPauseTick() = 0;
  virtual void AddTutoTimerPauseTick(int64_t nanoseconds) = 0;
  virtual void ClearTutoTimerPauseTick() = 0;
  // The forced tutorial stage's group, when the forced tutorial runs.
  virtual std::optional<nDataTables::ForcedTutorialGroupType> CurForcedTutorialGroup() = 0;
  virtual void PlayContentsTuto(nDataTables::ContentsTutorialGroupType type) = 0;

  // ---- Sound and the item family -------------------------------------------------------------
  virtual void PlaySE(const std::string& name) = 0;
  virtual void DecreaseItem(uint16_t itemType, int64_t count) = 0;
  // The inventory refresh (ILT_Inventory).
  virtual void UpdateInventory() = 0;
  virtual void IncreaseItem(uint16_t itemType, int64_t count) = 0;
  // The gathering effect for the items (no target).
  virtual void MakeGatheringItemEff(uint16_t itemType, int64_t count) = 0;
  virtual void ReqGetGreatmanDocumentaryCollectionList() = 0;
  virtual void ReqGetGreatmanBuyConditionInfo() = 0;
  virtual void StartCoroutineMarchFromWatchTower() = 0;
  // The town view's move mode on or off (HUD, build points, thieves, NPCs, building parts).
  virtual void OnBuildingMove(bool moving) = 0;
  virtual void CloseBuildingMovePopup() = 0;
};

}  // namespace core::services
