/*
 * Checks when a mail body leads to a battle playback and when it ends in a notice. The fixture
 * swaps the process-wide replay hooks for recorders that append to one event list, so a test can
 * check both the outcome and the order of the calls. Battle reports take their losses and flags
 * from the reportSide hook; monster and hunting reports are weighed from their own unit lists and
 * the power in the unit table.
 */
#include "rules/battle/CardBattleReplay.h"

#include <gtest/gtest.h>

#include "protocol/BattleRecords.h"
#include "protocol/MailBodyRecords.h"
#include "support/CoreServices.h"
#include "tables/DataTables.h"
#include "tables/groups/UnitTable.h"

namespace {

namespace G = rules::GameUtils;
namespace pc = packet_client2continent;

// Pairs a record with the descriptor of its own type, so the two cannot disagree about what the
// body holds.
template <class T>
protocol::MailBody BodyOf(std::shared_ptr<T> record) {
  return {.desc = &T::kClientRecordDesc, .record = std::move(record)};
}

class CardBattleReplayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    store().Reset();
    auto units = std::make_shared<nDataTables::cUnitTable>();
    // With a power of 2, five lost units weigh 10; the alliance monster case relies on this.
    units->Unit_Attribute = {{.UnitTypeName = nDataTables::UnitType(1), .Power = 2}};
    datatables::Install(units);
    auto& hooks = G::GetCardBattleReplayHooks();
    // The hooks outlive a single test, so they are saved before being replaced and put back in
    // TearDown.
    saved_ = hooks;
    hooks.playBattle = [this](const protocol::MailBody&) {
      events.push_back("play");
      // The tests only need a player that is not null; its content is never read here.
      return std::make_shared<int>(1);
    };
    // The two sides are read when the hook runs, so a test can change my or enemy between calls.
    hooks.reportSide = [this](const pc::BattleReportMailBody&, bool mine, const std::string& lord) {
      events.push_back(std::string(mine ? "mine " : "enemy ") + lord);
      return mine ? my : enemy;
    };
    hooks.openPlayback = [this](std::shared_ptr<void> player, const protocol::MailBody&, bool win,
                                bool myAttack) {
      events.push_back(std::string("open") + (player ? " player" : "") + (win ? " win" : " lose") +
                       (myAttack ? " attack" : " defend"));
    };
    hooks.showOk = [this](const std::string& text) { events.push_back("ok " + text); };
  }
  void TearDown() override {
    G::GetCardBattleReplayHooks() = saved_;
    store().Reset();
  }
  static datatables::DataTables& store() { return datatables::DataTables::instance(); }
  test::ScopedCoreServices services;
  G::CardBattleReplayHooks saved_;
  std::vector<std::string> events;
  G::CardBattleReplaySide my{
      .losePower = 10, .killCount = 3, .checkWin = true, .checkAttack = false};
  G::CardBattleReplaySide enemy{.losePower = 20, .killCount = 1};
};

TEST_F(CardBattleReplayTest, BattleReportsOpenWithMySidesFlagsOrShowTheNotice) {
  const auto report = BodyOf(std::make_shared<pc::BattleReportMailBody>());
  EXPECT_TRUE(G::CheckAndOpenCardBattlePopup(report, "lord-1"));
  // Both sides are asked before the replay starts, which lets a report without losses be turned
  // down early. The words "win" and "defend" come from checkWin and checkAttack of my side.
  EXPECT_EQ(events, (std::vector<std::string>{"mine lord-1", "enemy lord-1", "play",
                                              "open player win defend"}));
  // My side killed but lost nothing: no playback.
  events.clear();
  // killCount is still 3, so this shows that kills do not make up for a missing loss.
  my.losePower = 0;
  EXPECT_FALSE(G::CheckAndOpenCardBattlePopup(report, "lord-1"));
  EXPECT_EQ(events.back(), "ok String_UI_Mail:16");
  // The refusal must come before the replay, not after it.
  EXPECT_EQ(std::count(events.begin(), events.end(), "play"), 0);
  // No playback popup to open (the running client's state until it lands): nothing opened.
  my.losePower = 10;
  G::GetCardBattleReplayHooks().openPlayback = nullptr;
  EXPECT_FALSE(G::CheckAndOpenCardBattlePopup(report, "lord-1"));
}

TEST_F(CardBattleReplayTest, AReportThatDoesNotReplaySaysSoOnScreen) {
  G::GetCardBattleReplayHooks().playBattle = [this](const protocol::MailBody&) {
    events.push_back("play");
    return std::shared_ptr<void>();  // the replay failed (and logged why)
  };
  EXPECT_FALSE(G::CheckAndOpenCardBattlePopup(BodyOf(std::make_shared<pc::BattleReportMailBody>()),
                                              "lord-1"));
  // Here the replay is tried once and its null player leads to the notice, unlike a report without
  // losses, which never reaches playBattle.
  EXPECT_EQ(std::count(events.begin(), events.end(), "play"), 1);
  EXPECT_EQ(events.back(), "ok String_UI_Mail:16");
}

TEST_F(CardBattleReplayTest, MonsterBattlesOpenWhenSomebodyLostUnits) {
  auto bandit = std::make_shared<pc::EliteBanditAttackResultMailBody>();
  bandit->IsWin = true;
  EXPECT_FALSE(G::CheckAndOpenCardBattlePopup(BodyOf(bandit), ""));  // nobody lost anything
  // Monster battles without losses use a different notice from battle reports.
  EXPECT_EQ(events.back(), "ok String_UI_Field:22");
  // Only the bandits lost units: the report's own win flag.
  bandit->MonsterUnits = std::vector<pc::BattleMonsterInfo>{
      {.Units = std::vector<pc::BattleUnitInfo>{{.Type = 1, .InjuredCount = 1, .DeathCount = 2}}}};
  EXPECT_TRUE(G::CheckAndOpenCardBattlePopup(BodyOf(bandit), ""));
  EXPECT_EQ(events.back(), "open player win attack");

  // The alliance monster: a win when I lost less than the monster.
  auto alliance = std::make_shared<pc::AllianceMonsterAttackResultMailBody>();
  alliance->AttackerTotalBattleInfo->Units =
      std::vector<pc::BattleUnitInfo>{{.Type = 1, .DeathCount = 5}};
  alliance->MonsterUnits = bandit->MonsterUnits;
  // The record's own win flag is not set here; the result follows from the losses. Mine weigh 5 *
  // 2 = 10, the monster's (1 injured + 2 dead) * 2 = 6, so injured units count as lost too.
  EXPECT_TRUE(G::CheckAndOpenCardBattlePopup(BodyOf(alliance), ""));
  EXPECT_EQ(events.back(), "open player lose attack");  // 10 lost against 6
}

// A hunt weighs only the first entry of each side, as the report's sides do: losses in a later
// entry alone replay nothing.
TEST_F(CardBattleReplayTest, AHuntWeighsTheFirstEntryOfEachSide) {
  auto hunt = std::make_shared<pc::HuntingResultMailBody>();
  hunt->IsWin = true;
  const pc::BattleMonsterInfo untouched{
      .Units = std::vector<pc::BattleUnitInfo>{{.Type = 1, .OriginCount = 10}}};
  const pc::BattleMonsterInfo hurt{
      .Units = std::vector<pc::BattleUnitInfo>{{.Type = 1, .OriginCount = 10, .DeathCount = 3}}};
  hunt->AttackerUnits = std::vector{untouched, hurt};
  hunt->MonsterUnits = std::vector{untouched, hurt};
  EXPECT_FALSE(G::CheckAndOpenCardBattlePopup(BodyOf(hunt), ""));
  EXPECT_EQ(events.back(), "ok String_UI_Field:22");
  // Only the monsters are reordered. The attacker's first entry is still untouched, so a loss on
  // one side is enough.
  hunt->MonsterUnits = std::vector{hurt, untouched};
  EXPECT_TRUE(G::CheckAndOpenCardBattlePopup(BodyOf(hunt), ""));
  EXPECT_EQ(events.back(), "open player win attack");
}

TEST_F(CardBattleReplayTest, ABodyWithoutABattleIsNoSuccess) {
  EXPECT_FALSE(
      G::CheckAndOpenCardBattlePopup(BodyOf(std::make_shared<pc::GatheringReportMailBody>()), ""));
  EXPECT_FALSE(G::CheckAndOpenCardBattlePopup(protocol::MailBody{}, ""));
  // Neither a record without a battle nor a body without any record reaches the other hooks; both
  // end in the general mail notice.
  EXPECT_EQ(events, (std::vector<std::string>{"ok String_UI_Mail:16", "ok String_UI_Mail:16"}));
}

}  // namespace
