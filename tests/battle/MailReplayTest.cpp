/*
 * Plays battles from mail records and checks both the resulting player and the lines written to
 * the log. Mails without a battle and reports with bad data must give an empty result and log the
 * reason.
 */
#include "battle/MailReplay.h"

#include <gtest/gtest.h>

#include "ReplayFixture.h"
#include "support/LogCapture.h"

namespace replaytest {
namespace {

using MailReplayTest = ReplayTest;

// Takes the descriptor from the same T as the record, so the two cannot disagree about the
// record's type.
template <class T>
protocol::MailBody MailOf(std::shared_ptr<T> record) {
  return {.desc = &T::kClientRecordDesc, .record = std::move(record)};
}

TEST_F(MailReplayTest, AReportMailPlaysAndLogsItsResult) {
  tables.Install();
  auto hunting = std::make_shared<pc::HuntingResultMailBody>();
  pc::BattleMonsterInfo hunter, monster;
  hunter.Units = std::vector<pc::BattleUnitInfo>{{.Type = kCavalry, .OriginCount = 10}};
  monster.Units = std::vector<pc::BattleUnitInfo>{{.Type = kSpear, .OriginCount = 1}};
  hunting->AttackerUnits = std::vector<pc::BattleMonsterInfo>{hunter};
  hunting->MonsterUnits = std::vector<pc::BattleMonsterInfo>{monster};
  hunting->AttackerStartRandomIdx = hunting->MonsterStartRandomIdx = 1;
  test::LogCapture logs;
  auto player = battle::PlayMailBattle(MailOf(hunting));
  ASSERT_TRUE(player);
  // This is the limit, not the rounds fought: the log line below reports a win after 1 of 2.
  EXPECT_EQ(player->totalRoundCount, 2);  // the hunting round limit of the constant table
  EXPECT_FALSE(player->GetBattleLog().empty());
  EXPECT_TRUE(logs.Contains("battle replay: hunting report, the attacker wins after 1 of 2 rounds"))
      << logs.All();
}

TEST_F(MailReplayTest, NoBattleOrABrokenReportPlaysNothingAndSaysWhy) {
  tables.Install();
  test::LogCapture logs;
  EXPECT_FALSE(battle::PlayMailBattle(MailOf(std::make_shared<pc::ScoutReportMailBody>())));
  EXPECT_TRUE(logs.Contains("ScoutReportMailBody holds no battle")) << logs.All();
  auto report = std::make_shared<pc::BattleReportMailBody>();
  report->BattleType = 2;
  // Level 5 has a round-count row, so the start index of 0 is left as the reason for the refusal.
  report->DefenserTownLv = 5;
  report->AttackerStartRandomIdx = 0;
  EXPECT_FALSE(battle::PlayMailBattle(MailOf(report)));
  EXPECT_TRUE(logs.Contains("battle replay failed: attacker: start index 0")) << logs.All();
}

}  // namespace
}  // namespace replaytest
