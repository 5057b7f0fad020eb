#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "tables/enums/HeroEnums.h"

#include "HubTownFixture.h"

namespace hubtest {
namespace {

using Journal = std::vector<std::string>;
using nDataTables::StatueBuffSkillType;

pc::StatueSkillInfo Skill(StatueBuffSkillType type) {
  pc::StatueSkillInfo s;
  s.StatueSkillType = static_cast<uint16_t>(type);
  return s;
}

class HubTownStatueTest : public HubTownTest {
 protected:
  void SetUp() override {
    HubTownTest::SetUp();
    auto info = std::make_shared<pc::RspGetStatueInfo_data>();
    info->RemainFreeCount = 1;
    info->StatueSkillList =
        std::vector<pc::StatueSkillInfo>{Skill(StatueBuffSkillType::SBST_SymbolOfProduce),
                                         Skill(StatueBuffSkillType::SBST_SymbolOfGather)};
    core::GameData::MyTownInfo->StatueInfo = info;
  }
  pc::RspGetStatueInfo_data& Statue() { return *core::GameData::MyTownInfo->StatueInfo; }
  void Use(StatueBuffSkillType type) {
    hub_->ReqUseStatueSkill(type);
    ReplyLast(std::make_shared<pc::RspUseStatueSkill_data>());
  }
};

TEST_F(HubTownStatueTest, UsesSpendTheFreeUseAndTheLatestEndCounts) {
  town_.fake.statueDurationSec = 5;
  Use(StatueBuffSkillType::SBST_SymbolOfProduce);
  EXPECT_EQ(svc_.net.Request<pc::ReqUseStatueSkill_data>(0)->StatueSkillType, 1);
  EXPECT_EQ(Statue().RemainFreeCount, 0);
  EXPECT_EQ((*Statue().StatueSkillList)[0].UsedCount, 1);
  EXPECT_EQ(journal_, (Journal{"sfree", "sfree", "sstart"}));
  Step(2);
  town_.fake.statueDurationSec = 10;
  journal_.clear();
  Use(StatueBuffSkillType::SBST_SymbolOfGather);  // no free use left: nothing said about it
  EXPECT_EQ(journal_, (Journal{"sfree", "sstart"}));
  EXPECT_EQ(svc_.net.sent.back().command, CommandID::MyWalletInfo);
  ASSERT_FALSE(svc_.popups.notices.empty());
  EXPECT_EQ(svc_.popups.notices.back().notifyType, core::services::NotifyKind::UseStatueSkill);
  // The first buff ends 3 s from now, the second 10 s: the state ends with the later one.
  journal_.clear();
  Step(9);
  EXPECT_TRUE(journal_.empty());
  Step();
  EXPECT_EQ(journal_, Journal{"sover"});
}

TEST_F(HubTownStatueTest, DailyResetComesAtTheFirstStepAfterItsMoment) {
  svc_.rules.nextReset[nDataTables::RepeatWorkType::RWT_LeaderStatueBuffResetTime] =
      svc_.net.time + 2 * kSec;
  Statue().RemainFreeCount = 0;
  (*Statue().StatueSkillList)[0].UsedCount = 3;
  hub_->StartStatueBuffTimer();
  EXPECT_EQ(journal_, (Journal{"sfree", "sover"}));  // never used: over from the start
  journal_.clear();
  Step(2);  // exactly at the moment: nothing yet
  EXPECT_EQ(journal_, (Journal{"sover", "sover"}));
  journal_.clear();
  svc_.rules.nextReset.clear();
  Step();
  EXPECT_EQ(journal_, (Journal{"sfree", "sreset", "sover"}));
  EXPECT_EQ(Statue().RemainFreeCount, 1);
  EXPECT_EQ((*Statue().StatueSkillList)[0].UsedCount, 0);
  // Stopped, the timer tells nothing more, a reset passing included.
  hub_->StopStatueBuffTimer();
  journal_.clear();
  svc_.rules.nextReset[nDataTables::RepeatWorkType::RWT_LeaderStatueBuffResetTime] =
      svc_.net.time + kSec;
  Step(3);
  EXPECT_TRUE(journal_.empty());
}

// The routine keeps the list it started with and runs on from reset to reset.
TEST_F(HubTownStatueTest, ResetsKeepComingOnTheListTheRoutineStartedWith) {
  auto& resets = svc_.rules.nextReset[nDataTables::RepeatWorkType::RWT_LeaderStatueBuffResetTime];
  resets = svc_.net.time + 2 * kSec;
  (*Statue().StatueSkillList)[0].UsedCount = 3;
  const auto started = core::GameData::MyTownInfo->StatueInfo;
  hub_->StartStatueBuffTimer();
  auto newer = std::make_shared<pc::RspGetStatueInfo_data>(Statue());
  (*newer->StatueSkillList)[0].UsedCount = 5;
  core::GameData::MyTownInfo->StatueInfo = newer;
  // Each reset moves the day's moment on, as the real reset rules do.
  int count = 0;
  for (int second = 0; second < 12; ++second) {
    journal_.clear();
    Step();
    if (std::find(journal_.begin(), journal_.end(), "sreset") == journal_.end()) continue;
    ++count;
    resets = svc_.net.time + 3 * kSec;
  }
  EXPECT_GE(count, 2);
  EXPECT_TRUE(hub_->IEStatueBuffTimer.IsRunning());
  EXPECT_EQ((*started->StatueSkillList)[0].UsedCount, 0);
  EXPECT_EQ((*newer->StatueSkillList)[0].UsedCount, 5);  // waits for the next start
}

}  // namespace
}  // namespace hubtest
