/*
 * Builds a fixed set of rule tables and one battle report in memory, then times how long a battle
 * player takes to replay that report. Both benchmarks install the tables first, and each replay
 * gets a fresh player that takes the report and then plays it. The replay benchmark checks one
 * sample battle for failure, runs the timed loop, and afterwards measures replay and log copy by
 * hand for its counters. The other benchmark times the log copy alone.
 */
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

#include "battle/BattleLogicPlayer.h"
#include "rules/device/TableCache.h"
#include "tables/groups/BattleTable.h"
#include "tables/groups/ConstValueTable.h"
#include "tables/groups/DefenseWeaponTable.h"
#include "tables/groups/EffectTable.h"
#include "tables/groups/UnitTable.h"

// One replay of a town battle of 8 unit groups of 4 tiers a side over 20 rounds, every group
// guarding every other (a tenth of the rolls answer, so most hits start an exchange), against a
// baseline timed in the same run: copying the log that replay writes ("x_logcopy"). The target
// is under 1 ms a replay ("ms").

namespace {

namespace nd = nDataTables;
namespace pc = packet_client2continent;
using UGT = nd::UnitGroupType;
using UGST = nd::UnitGroupSkillType;

constexpr int kRounds = 20;

// The static's initialiser runs once per process, however often the benchmark functions are
// entered, so the tables are neither rebuilt nor installed twice. Each benchmark calls this
// itself, so a filter can run either one alone.
void InstallTables() {
  static const bool installed = [] {
    auto units = std::make_shared<nd::cUnitTable>();
    for (int g = 1; g <= 8; ++g) {
      nd::cUnitGroup_Attribute group;
      group.UnitGroupTypeName = static_cast<UGT>(g);
      group.UnitRangeType = g % 2 ? nd::UnitRangeType::URT_Melee : nd::UnitRangeType::URT_Range;
      group.UnitGroupSkillType1 = UGST::UGST_GuardAttack_ActiveSkill;
      // Skill ids must stay distinct and match the rows pushed below. Multiples of five serve the
      // guard skill and one less the passive: group 1 gets 5 and 4, group 8 gets 40 and 39.
      group.UnitGroupSkill1 = static_cast<nd::UnitGroupSkill>(g * 5);
      group.UnitGroupSkillType2 = UGST::UGST_ATKTurn_PassiveSkill;
      group.UnitGroupSkill2 = static_cast<nd::UnitGroupSkill>(g * 5 - 1);
      units->UnitGroup_Attribute.push_back(group);
      units->GuardAttack_ActiveSkill.push_back({.UnitGroupSkill = group.UnitGroupSkill1,
                                                .ActiveRate = 10,
                                                .PercentageBaseATK_Per = 5,
                                                .AttackUnitGroup1 = UGT(1),
                                                .AttackUnitGroup2 = UGT(2),
                                                .AttackUnitGroup3 = UGT(3),
                                                .AttackUnitGroup4 = UGT(4),
                                                .AttackUnitGroup5 = UGT(5),
                                                .AttackUnitGroup6 = UGT(6),
                                                .AttackUnitGroup7 = UGT(7),
                                                .AttackUnitGroup8 = UGT(8),
                                                .DefenseUnitGroup1 = UGT(1),
                                                .DefenseUnitGroup2 = UGT(2),
                                                .DefenseUnitGroup3 = UGT(3),
                                                .DefenseUnitGroup4 = UGT(4),
                                                .DefenseUnitGroup5 = UGT(5),
                                                .DefenseUnitGroup6 = UGT(6),
                                                .DefenseUnitGroup7 = UGT(7),
                                                .DefenseUnitGroup8 = UGT(8)});
      // The passive row of each group names the next group, wrapping at the end: group 1 names 2,
      // group 8 names 1.
      units->ATKTurn_PassiveSkill.push_back({.UnitGroupSkill = group.UnitGroupSkill2,
                                             .ActiveRate = 50,
                                             .UnitGroup1 = static_cast<UGT>(g % 8 + 1),
                                             .IncreaseATK_Per = 20});
      for (int tier = 1; tier <= 4; ++tier) {
        nd::cUnit_Attribute unit;
        // Group and tier are packed into one number, 11 to 14 for group 1 up to 81 to 84 for group
        // 8. Report() uses the same formula for its unit types, so the two must change together.
        unit.UnitTypeName = static_cast<nd::UnitType>(g * 10 + tier);
        unit.UnitGroupTypeName = static_cast<UGT>(g);
        unit.UnitTier = tier;
        unit.Hp = 100.0 * tier;
        unit.Attack = 3.0 * tier;
        unit.Defense = 5.0 * tier;
        unit.Power = tier;
        units->Unit_Attribute.push_back(unit);
      }
    }
    // A generator with a fixed seed, so the battle rolls from the same rows on each run. The
    // unsigned product wraps at 32 bits by design, and the shift drops the low bits, which repeat
    // soonest. Rates lie between 0 and 0.9999: the first row gets 0.4438.
    uint32_t seed = 12345;
    for (int i = 1; i <= 1000; ++i) {
      seed = seed * 1103515245u + 12345u;
      units->UnitGroupSkillProbability.push_back(
          {.IDX = i, .Rate = static_cast<float>((seed >> 8) % 10000) / 10000.0f});
    }
    auto battle = std::make_shared<nd::cBattleTable>();
    for (auto side : {nd::BattleRollTypeGroup::BRTG_Attack, nd::BattleRollTypeGroup::BRTG_Defense})
      battle->Battle_Formation.push_back({.BattleTypeGroup = nd::BattleTypeGroup::BTG_TownBattle,
                                          .BattleRollTypeGroup = side,
                                          .BattleOder1 = UGT(1),
                                          .BattleOder2 = UGT(2),
                                          .BattleOder3 = UGT(3),
                                          .BattleOder4 = UGT(4),
                                          .BattleOder5 = UGT(5),
                                          .BattleOder6 = UGT(6),
                                          .BattleOder7 = UGT(7),
                                          .BattleOder8 = UGT(8)});
    // The level equals the report's DefenserTownLv, 30; change both together.
    battle->Battle_RoundCount = {{.DefenseLordCastleLevel = 30, .TotalBattleRound = kRounds}};
    auto consts = std::make_shared<nd::cConstValueTable>();
    consts->ConstValue = {{.ConstValueType = nd::ConstValueType::CVT_PercentageCounterAttack_Per,
                           .Float_value = 0.1f}};
    datatables::Install(units);
    datatables::Install(battle);
    datatables::Install(consts);
    // These two tables hold no rows, but are installed all the same.
    datatables::Install(std::make_shared<nd::cEffectTable>());
    datatables::Install(std::make_shared<nd::cDefenseWeaponTable>());
    return true;
  }();
  (void)installed;
}

// All inputs are constants, so each replay starts from the same battle. Both start indices lie
// within the 1 to 1000 range of the probability rows.
pc::BattleReportMailBody Report() {
  pc::BattleReportMailBody report;
  report.BattleType = static_cast<uint16_t>(nd::BattleTypeGroup::BTG_TownBattle);
  report.DefenserTownLv = 30;
  report.AttackerStartRandomIdx = 17;
  report.DefenserStartRandomIdx = 503;
  auto army = [](int count) {
    auto info = std::make_shared<pc::BattleTotalInfo>();
    // The optional list has to exist before units are pushed through it.
    info->Units.emplace();
    for (int g = 1; g <= 8; ++g)
      for (int tier = 1; tier <= 4; ++tier)
        info->Units->push_back(
            {.Type = static_cast<uint16_t>(g * 10 + tier), .OriginCount = count * tier});
    return info;
  };
  // Counts grow with the tier: the attacker has 4000, 8000, 12000 and 16000 per group, 320000 in
  // all, against the defender's 240000.
  report.AttackerTotalBattleInfo = army(4000);
  report.DefenserTotalBattleInfo = army(3000);
  return report;
}
// Built before main, thus before the tables are installed; Report() reads none of them.
const pc::BattleReportMailBody kReport = Report();

// SetData has to come before PlayBattle. Creating the player counts towards the replay's time.
std::shared_ptr<battle::BattleLogicPlayer> ReplayOnce() {
  auto player = std::make_shared<battle::BattleLogicPlayer>();
  player->SetData(kReport);
  player->PlayBattle();
  return player;
}

// The result is destroyed inside the loop, so freeing it is part of the average. The number of
// calls must be above zero, as it is the divisor.
template <class F>
double NanosPerCall(F f, int calls) {
  const auto start = std::chrono::steady_clock::now();
  for (int k = 0; k < calls; ++k) {
    auto r = f();
    benchmark::DoNotOptimize(r);
  }
  const std::chrono::duration<double, std::nano> spent = std::chrono::steady_clock::now() - start;
  return spent.count() / calls;
}

void BM_ReplayEightGroupsOfFourTiers(benchmark::State& state) {
  InstallTables();
  const auto sample = ReplayOnce();
  // Returning here keeps the counters from being worked out on a failed battle's log.
  if (sample->Failed()) {
    state.SkipWithError(sample->FailureMessage().c_str());
    return;
  }
  for (auto _ : state) {
    auto player = ReplayOnce();
    benchmark::DoNotOptimize(player);
  }
  const std::vector<battle::BattleLogEntry> log = sample->GetBattleLog();
  const double replay = NanosPerCall(ReplayOnce, 50);
  // The lambda returns by value, so each call makes a full copy of the log; returning a reference
  // would measure next to nothing.
  const double copy = NanosPerCall([&] { return log; }, 50);
  state.counters["entries"] = static_cast<double>(log.size());
  state.counters["rounds"] = sample->roundCount;
  // Nanoseconds to milliseconds: a replay of 500000 ns shows as 0.5. Were a copy 100000 ns, the
  // next counter would show 5.
  state.counters["ms"] = replay / 1e6;
  state.counters["x_logcopy"] = replay / copy;
}

void BM_CopyTheReplaysLog(benchmark::State& state) {
  InstallTables();
  // The log is held in a vector of its own, as the temporary player is gone after this statement.
  const std::vector<battle::BattleLogEntry> log = ReplayOnce()->GetBattleLog();
  for (auto _ : state) {
    auto copy = log;
    benchmark::DoNotOptimize(copy);
  }
}

}  // namespace

BENCHMARK(BM_CopyTheReplaysLog);
// The unit changes the reported time column only; the "ms" counter does its own conversion.
BENCHMARK(BM_ReplayEightGroupsOfFourTiers)->Unit(benchmark::kMicrosecond);
