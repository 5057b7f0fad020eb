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

TEST_F(CastleLevelUpTest, TheStripCentresTheFocusedBoxAndABoxTapSpringsTheListToItsRow) {
  Buildings()[0].Level = 10;
  // The strip's focus: t = x - w + 2c left to right, x + w right to left (the clip offset c
  // does not count then), moved by -t; a wide background keeps the bounds from pulling back.
  struct Case {
    int gap;
    float clip;
    float strip;
  };
  const Case cases[] = {{120, -50.0f, 500.0f}, {120, 0.0f, 400.0f}, {-100, -50.0f, -440.0f}};
  for (const Case& c : cases) {
    CastleLevelUpRewardPopup* p = OpenRewards(c.gap);
    engine::Object* o = &p->GetObject();
    widgets::UIPanel* panel = p->boxScrollView->Panel();
    ASSERT_NE(panel, nullptr);
    ASSERT_FLOAT_EQ(panel->GetViewSize().x, 1280.0f);
    engine::Object& strip = p->boxScrollView->GetObject();
    // Opening moved the strip toward the level-10 box.
    EXPECT_NE(strip.LocalPosition().x, 0.0f) << c.gap;
    strip.SetLocalPosition({0, 0, 0});
    panel->SetClipOffset({c.clip, 0});
    p->boxes->CreateChild("Back")->AddComponent<widgets::UIWidget>()->SetDimensions(6000, 10);
    p->boxScrollView->InvalidateBounds();
    p->SetBoxScrollPosition(10);
    EXPECT_FLOAT_EQ(strip.LocalPosition().x, c.strip) << c.gap << " " << c.clip;

    // A box tap springs the list so the row sits 0.6 of its height below the top.
    engine::Object* row = At(o, "Scroll/Table/15");
    row->SetLocalPosition({0, -300, 0});
    row->AddComponent<widgets::UIWidget>()->SetDimensions(400, 100);
    Tap(o, "BoxScroll/Boxes/15/Button");
    Frames(90);
    EXPECT_NEAR(p->listScrollView->GetObject().LocalPosition().y, 240.0f, 0.5f) << c.gap;
    // Without the spring the list lands at once.
    row->SetLocalPosition({0, -500, 0});
    p->SetListScrollPosition(15, false);
    EXPECT_FLOAT_EQ(p->listScrollView->GetObject().LocalPosition().y, 440.0f);
    ui_->ClosePopup(ui::PopupType::CastleLevelUpReward);
    Frames(1);
  }
}

}  // namespace
}  // namespace town::testing
