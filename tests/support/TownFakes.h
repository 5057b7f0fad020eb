// A recording fake of what the hub's town families ask of the rules, tables, tutorial, sound and
// item family, and a scoped installer.
//
//   test::ScopedHubTown town;
//   town.fake.power = 120;                          // CalcPower's answer
//   EXPECT_EQ(town.fake.events.back(), "se:build_start");
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "base/Enum.h"
#include "base/SaturatingCast.h"
#include "core/services/HubTown.h"
#include "core/services/Services.h"
#include "protocol/CoreRecords.h"

namespace test {

// Plays the game side of the town for tests. Questions are answered from plain fields, and many
// actions are written as short strings into a single `events` list, so the order between different
// kinds of action can be checked. Lookups that stand for table rows return an empty optional when
// the test gave no entry, which lets a test reach the "no such row" path. Actions do not feed back
// into the answers, except that the tutorial pause calls change `pauseTick`. ScopedHubTown
// installs the fake and puts the earlier service back.
class FakeHubTown : public core::services::HubTown {
 public:
  std::vector<std::string> events;  // "se:<name>", "decrease:<type>x<count>", "inventory", ...
  // Holds the enum values as int; a building type outside the set is not a resource building.
  std::set<int> resourceTypes{7, 8, 9, 10};
  int64_t freeBuildSec = 300;
  std::map<uint16_t, int64_t> shorten;  // acceleration item -> seconds per item
  int64_t power = 0;
  std::vector<ContentOpen> contents;
  std::set<std::pair<int, int>> dailyQuests;  // (building type, level)
  bool noTechRows = false;
  // Matched on the exact pair: an ability for (7, 1) says nothing about (7, 2), so each level a
  // test reaches needs its own entry.
  std::map<std::pair<int, int>, ProductionAbility> abilities;  // (type, level)
  bool forcedTuto = false;
  bool pauseTimer = false;
  int64_t pauseTick = 0;
  std::optional<nDataTables::ForcedTutorialGroupType> tutoGroup;

  // One answer for every level, as GetMaxWallHP ignores its argument. Reset it to an empty
  // optional to act out a missing row.
  std::optional<int32_t> maxWallHP = 100;
  std::map<uint16_t, int32_t> wreckGroups;
  std::map<uint16_t, double> unitPower;
  std::optional<int32_t> statueDurationSec = 60;
  std::optional<std::pair<int32_t, float>> resourceBoost = std::make_pair(3600, 0.5f);
  std::optional<WallBurn> wallBurn;
  int32_t wallBurnBonus = 0;

  int Count(const std::string& e) const {
    int n = 0;
    // Compares the whole text, not a prefix: Count("se:") does not find "se:build_start".
    for (const auto& x : events) n += x == e;
    return n;
  }

  bool CheckResourceBuilding(nDataTables::BuildingType type) override {
    return resourceTypes.count(static_cast<int>(type)) != 0;
  }
  int64_t GetFreeBuildSecTime() override { return freeBuildSec; }
  std::optional<int64_t> AccelerationTimeShorten(uint16_t itemType) override {
    auto it = shorten.find(itemType);
    // An item without an entry gives an empty optional, which a caller can tell from an item that
    // shortens by 0 seconds.
    return it == shorten.end() ? std::nullopt : std::optional<int64_t>(it->second);
  }
  int64_t CalcPower() override { return power; }
  std::vector<ContentOpen> ContentOpens() override { return contents; }
  bool HasDailyQuestFor(nDataTables::BuildingType type, int level) override {
    return dailyQuests.count({static_cast<int>(type), level}) != 0;
  }
  std::optional<std::pair<uint16_t, uint8_t>> GetTechnologyData(uint16_t type, int level) override {
    // Takes away every technology row at once. Otherwise any type and level is accepted and echoed
    // back: type 12 at level 3 gives (12, 3). The level is narrowed to 8 bits, so keep it between
    // 0 and 255.
    if (noTechRows) return std::nullopt;
    return std::make_pair(type, static_cast<uint8_t>(level));
  }
  std::optional<ProductionAbility> GetProductionAbility(nDataTables::BuildingType type,
                                                        int level) override {
    auto it = abilities.find({static_cast<int>(type), level});
    return it == abilities.end() ? std::nullopt : std::optional<ProductionAbility>(it->second);
  }
  // Harvestable once the seconds since the start produced the amount at `gatherHourly`.
  int64_t gatherHourly = 3600;
  bool CheckResourceGatherAble(const packet_client2continent::TownFarmInfo& farm,
                               int32_t needAmount, int64_t now) override {
    // Whole seconds are counted first, then multiplied before the division by 3600 so that small
    // amounts are not lost. With `gatherHourly` at 1800, 3.9 seconds count as 3, and 3 * 1800 /
    // 3600 gives 1: a need of 1 is met, a need of 2 is not. A need of 0 is met from the start.
    return base::SaturatingSub(now, farm.BeginTick) / 1000000000 * gatherHourly / 3600 >=
           needAmount;
  }
  std::optional<std::pair<int32_t, float>> GetResourceBoost(nDataTables::BuildingType) override {
    // The building type is ignored, so clearing `resourceBoost` takes the boost from all of them.
    return resourceBoost;
  }
  std::optional<int32_t> StatueBuffDurationSec(nDataTables::StatueBuffSkillType) override {
    return statueDurationSec;
  }
  std::string GetDefenseWeponName(uint16_t type) override { return "dw" + std::to_string(type); }
  std::optional<double> UnitPower(uint16_t type) override {
    auto it = unitPower.find(type);
    return it == unitPower.end() ? std::nullopt : std::optional<double>(it->second);
  }
  // Type 0 has no name, as a unit without a row.
  std::string GetUnitName(uint16_t type) override {
    return type == 0 ? std::string() : "unit" + std::to_string(type);
  }
  std::optional<int32_t> GetMaxWallHP(int) override { return maxWallHP; }
  std::optional<WallBurn> GetWallBurn(const std::vector<int32_t>&) override { return wallBurn; }
  // With the default bonus of 0 the base comes back unchanged; a bonus of 5 turns 10 into 15.
  int32_t CalcDecreaseWallDefenceValue(int32_t base) override { return base + wallBurnBonus; }
  // Leaves no trace in `events`, so a test cannot tell from this fake whether it was called.
  void OpenLinkingAdviceIfDue(nDataTables::BuildingType, int) override {}
  void ChattingShareLevel(nDataTables::BuildingType type, int level) override {
    events.push_back("share:" + std::to_string(static_cast<int>(type)) + ":" +
                     std::to_string(level));
  }
  bool IsPlayingForcedTuto() override { return forcedTuto; }
  bool IsPauseTimer() override { return pauseTimer; }
  int64_t TutoTimerPauseTick() override { return pauseTick; }
  // Pauses add up: 2 and then 3 make TutoTimerPauseTick return 5, until ClearTutoTimerPauseTick
  // sets it back to 0.
  void AddTutoTimerPauseTick(int64_t ns) override { pauseTick += ns; }
  void ClearTutoTimerPauseTick() override { pauseTick = 0; }
  std::optional<nDataTables::ForcedTutorialGroupType> CurForcedTutorialGroup() override {
    return tutoGroup;
  }
  void PlayContentsTuto(nDataTables::ContentsTutorialGroupType type) override {
    events.push_back("tuto:" + base::EnumName(type));
  }
  void PlaySE(const std::string& name) override { events.push_back("se:" + name); }
  void DecreaseItem(uint16_t itemType, int64_t count) override {
    // Only records the use, as there is no stock behind it: item 4 with count 2 gives
    // "decrease:4x2", however often it is spent.
    events.push_back("decrease:" + std::to_string(itemType) + "x" + std::to_string(count));
  }
  void UpdateInventory() override { events.push_back("inventory"); }
  void IncreaseItem(uint16_t itemType, int64_t count) override {
    events.push_back("increase:" + std::to_string(itemType) + "x" + std::to_string(count));
  }
  void MakeGatheringItemEff(uint16_t itemType, int64_t) override {
    // The count is not part of the event, so two effects for the same item look alike whatever
    // their amounts.
    events.push_back("gathereff:" + std::to_string(itemType));
  }
  void ReqGetGreatmanDocumentaryCollectionList() override { events.push_back("documents"); }
  std::optional<int32_t> WreckItemGroupType(uint16_t type) override {
    auto it = wreckGroups.find(type);
    return it == wreckGroups.end() ? std::nullopt : std::optional<int32_t>(it->second);
  }
  void ReqGetGreatmanBuyConditionInfo() override { events.push_back("greatmanbuy"); }
  void StartCoroutineMarchFromWatchTower() override { events.push_back("watchtower"); }
  void OnBuildingMove(bool moving) override {
    events.push_back(std::string("moving:") + (moving ? "on" : "off"));
  }
  void CloseBuildingMovePopup() override { events.push_back("closemove"); }
};

class ScopedHubTown {
 public:
  // Has to stay above `old_`, whose initializer hands out the address of this member.
  FakeHubTown fake;
  ScopedHubTown() : old_(core::services::Set<core::services::HubTown>(&fake)) {}
  // Runs before `fake` is destroyed, so the registry does not keep pointing at it.
  ~ScopedHubTown() { core::services::Set<core::services::HubTown>(old_); }
  ScopedHubTown(const ScopedHubTown&) = delete;
  ScopedHubTown& operator=(const ScopedHubTown&) = delete;

 private:
  core::services::HubTown* old_;
};

}  // namespace test
