// The castle level-up show (queued, input blocked for its length and given back however it
// ends) and the level-reward popup (states, focus, bar, claim feedback).
#include "ScreenTestSupport.h"
#include "core/QuestEventHolders.h"
#include "protocol/EventCommands.h"
#include "protocol/QuestEventRecords.h"
#include "tables/groups/QuestTable.h"
#include "town/buildings/CastleLevelUp.h"

namespace town::testing {
namespace {

namespace pc = packet_client2continent;
using nDataTables::AchievementQuestType;

class CastleLevelUpTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    Text("String_UI_CaslteLevel", 2, "Level {0} reward");
    Text("String_UI_CaslteLevel", 3, "Lv.{0}");
    auto quests = std::make_shared<nDataTables::cQuestTable>();
    // Three milestones listed out of order; a display row of another kind and a type without
    // an achievement row are left out; only the first row of a type counts.
    auto display = [&](int ui, int type) {
      nDataTables::cAchievement_UI_Display d;
      d.AchievementUIType = nDataTables::AchievementUIType(ui);
      d.AchievementQuestType = AchievementQuestType(type);
      quests->Achievement_UI_Display.push_back(d);
    };
    auto row = [&](int type, int seq, int64_t level) {
      nDataTables::cQuest_Achievement a;
      a.AchievementQuestType = AchievementQuestType(type);
      a.AchievementSequence = seq;
      a.AchievementPurposeCount = level;
      quests->Quest_Achievement.push_back(a);
    };
    display(2, 103);
    display(1, 101);
    display(2, 101);
    display(2, 102);
    display(2, 999);
    row(101, 1, 5);
    row(101, 2, 50);
    row(102, 1, 10);
    row(103, 1, 15);
    datatables::Install(quests);
    core::GameData::QuestInfo = std::make_shared<core::cQusetInfo>();
    SetRecords({{101, 1, 10}, {102, 0, 10}, {103, 0, 10}});  // castle at 10, 5 claimed
  }
  static void SetRecords(std::vector<pc::Achievement> records) {
    auto rsp = std::make_shared<pc::RspGetAchievementList_data>();
    rsp->AchievementList = std::move(records);
    core::GameData::QuestInfo->AchievementList_data = rsp;
  }
  CastleLevelUpRewardPopup* OpenRewards(int gap = 120) {
    auto* p = ui_->MakePopup<CastleLevelUpRewardPopup>(ui::PopupType::CastleLevelUpReward, true);
    p->boxIconGap = gap;
    Frames(2);
    return p;
  }
};

TEST_F(CastleLevelUpTest, LevelUpShowBlocksInputForItsLengthAndGivesItBackWhenClosedEarly) {
  ui_->MakePopup(ui::PopupType::CastleLevelUp, true, {uint8_t{12}});
  Frames(1);
  auto* show = ui_->GetPopupObj<CastleLevelUpPopup>(ui::PopupType::CastleLevelUp);
  ASSERT_NE(show, nullptr);
  EXPECT_EQ(show->lbLevel->Text(), "12");
  EXPECT_TRUE(ui_->IsBlockedInput());
  Frames(60);  // 2 s
  EXPECT_TRUE(ui_->IsOpenPopup(ui::PopupType::CastleLevelUp));
  Frames(20);
  EXPECT_FALSE(ui_->IsOpenPopup(ui::PopupType::CastleLevelUp));
  EXPECT_FALSE(ui_->IsBlockedInput());

  // Destroyed in the middle of its show: input comes back.
  ui_->MakePopup(ui::PopupType::CastleLevelUp, true, {uint8_t{13}});
  Frames(5);
  ASSERT_TRUE(ui_->IsBlockedInput());
  ui_->ClosePopup(ui::PopupType::CastleLevelUp);
  Frames(1);
  EXPECT_FALSE(ui_->IsBlockedInput());
}

TEST_F(CastleLevelUpTest, RewardsShowEachMilestoneStateFocusTheClaimableOneAndTurnClaimed) {
  std::vector<std::pair<int, int>> claims;
  ScreenRequests().reqGetAchievementReward = [&](AchievementQuestType t, int32_t seq) {
    claims.emplace_back(static_cast<int>(t), seq);
  };
  Buildings()[0].Level = 10;
  CastleLevelUpRewardPopup* p = OpenRewards();
  engine::Object* o = &p->GetObject();
  ASSERT_EQ(p->quest_AchievementList.size(), 3u);
  EXPECT_EQ(p->quest_AchievementList[0].AchievementPurposeCount, 5);  // first row of type 101
  EXPECT_EQ(Label(o, "Scroll/Table/10/Level"), "Level 10 reward");
  EXPECT_EQ(Label(o, "BoxScroll/Boxes/15/Level"), "Lv.15");

  // 5 claimed, 10 reached, 15 not yet.
  EXPECT_FALSE(Shown(o, "Scroll/Table/5/ReceiveButton"));
  EXPECT_TRUE(Enabled(o, "Scroll/Table/10/ReceiveButton"));
  EXPECT_TRUE(Shown(o, "Scroll/Table/15/ReceiveButton"));
  EXPECT_FALSE(Enabled(o, "Scroll/Table/15/ReceiveButton"));
  EXPECT_EQ(Sprite(o, "BoxScroll/Boxes/5/Icon"), "icon_DailyMission_BoxOpen");
  EXPECT_EQ(Sprite(o, "BoxScroll/Boxes/10/Icon"), "icon_DailyMission_BoxOpen_02");
  EXPECT_EQ(Sprite(o, "BoxScroll/Boxes/15/Icon"), "icon_DailyMission_BoxClose");
  EXPECT_TRUE(Shown(o, "BoxScroll/Boxes/10/Effect"));
  EXPECT_FALSE(Shown(o, "BoxScroll/Boxes/15/Effect"));
  EXPECT_TRUE(Shown(o, "BoxScroll/Boxes/10/Point Icon"));
  EXPECT_FALSE(Shown(o, "BoxScroll/Boxes/15/Point Icon"));  // the last box has no connector
  EXPECT_FLOAT_EQ(At(o, "BoxScroll/Boxes/10")->LocalPosition().x, 240.0f);
  EXPECT_EQ(p->startFocusingIndex, 10);
  EXPECT_FLOAT_EQ(p->progressBar->Value(), 2.0f / 3.0f);

  Tap(o, "Scroll/Table/10/ReceiveButton");
  ASSERT_EQ(claims.size(), 1u);
  EXPECT_EQ(claims[0], std::make_pair(102, 1));

  // Another achievement's claim changes nothing; this one's turns row and box claimed.
  auto* observer = o->GetComponent<CastleLevelUpRewardObserver>();
  observer->OnNotiRecievedCastleLevelUpReward(AchievementQuestType(777), 1);
  EXPECT_TRUE(Shown(o, "Scroll/Table/10/ReceiveButton"));
  observer->OnNotiRecievedCastleLevelUpReward(AchievementQuestType(102), 1);
  EXPECT_FALSE(Shown(o, "Scroll/Table/10/ReceiveButton"));
  EXPECT_EQ(Sprite(o, "BoxScroll/Boxes/10/Icon"), "icon_DailyMission_BoxOpen");
  EXPECT_FALSE(Shown(o, "BoxScroll/Boxes/10/Effect"));
}

TEST_F(CastleLevelUpTest, FocusFallsBackToFirstUnreachedOrNoneAndStripMayRunLeft) {
  struct Case {
    int castle;
    std::vector<pc::Achievement> records;
    int focus;
    float bar;
  };
  const Case cases[] = {
      {3, {{101, 0, 3}, {102, 0, 3}, {103, 0, 3}}, 5, 0.0f},
      {20, {{101, 1, 20}, {102, 1, 20}, {103, 1, 20}}, 2147483647, 1.0f},
  };
  for (const Case& c : cases) {
    Buildings()[0].Level = static_cast<uint8_t>(c.castle);
    SetRecords(c.records);
    CastleLevelUpRewardPopup* p = OpenRewards(-100);
    EXPECT_EQ(p->startFocusingIndex, c.focus) << c.castle;
    EXPECT_FLOAT_EQ(p->progressBar->Value(), c.bar) << c.castle;
    EXPECT_FLOAT_EQ(At(&p->GetObject(), "BoxScroll/Boxes/5")->LocalPosition().x, -100.0f);
    ui_->ClosePopup(ui::PopupType::CastleLevelUpReward);
    Frames(1);
  }
}

}  // namespace
}  // namespace town::testing
