#include <gtest/gtest.h>

#include "UITestSupport.h"
#include "ui/NotifyUI.h"

namespace ui {
namespace {

using E = eNotifyType;

class NotifyUITest : public testing::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    NotifyInfo::Reset();
    NotifyUI::flowerGiftGrades.clear();
  }
  void TearDown() override {
    NotifyInfo::Reset();
    UITest::TearDown();
  }
  static void Open(std::shared_ptr<NotifyObj> n) { NotifyUI::OpenNotifyPopup(n); }
  NotifyUI* Popup() { return ui_->GetPopupObj<NotifyUI>(PopupType::Notify); }
  bool Shown(NotifyObjType slot) { return Popup()->GetNotifyObj(slot)->ActiveSelf(); }
  NoticeLane* Lane(NoticeType lane) { return Popup()->GetNotice(lane); }
  static std::shared_ptr<NotifyObj> GM(const std::string& msg) {
    return std::make_shared<NotifyObj>(ClaGMNoticeInfo{msg});
  }
  void Seconds(double s) { Frames(static_cast<int>(s * 10 + 0.5), 0.1); }
};

TEST_F(NotifyUITest, PowerChangesReadTheirSignAndZeroIsDropped) {
  services_.localization.texts[{"String_Explain_NotiPopUp", 1}] = "Power {0} +{1}";
  services_.localization.texts[{"String_Explain_NotiPopUp", 2}] = "Power {0} -{1}";
  Open(std::make_shared<NotifyObj>(E::Power, 10000, 0));
  EXPECT_FALSE(ui_->IsOpenPopup(PopupType::Notify));
  Open(std::make_shared<NotifyObj>(E::Power, 10000, -1500));
  ASSERT_TRUE(ui_->IsOpenPopup(PopupType::Notify));
  EXPECT_EQ(Popup()->experienceAndPowerLabel->Text(), "Power 10,000 -1,500");
  Open(std::make_shared<NotifyObj>(E::Power, 10000, 1500));
  EXPECT_EQ(Popup()->experienceAndPowerLabel->Text(), "Power 10,000 +1,500");
  EXPECT_NE(Dump().find("NotifyPopup(Clone)/ExperiencePower/Label"), std::string::npos);
}

TEST_F(NotifyUITest, SlotsHideOnTheirOwnTimers) {
  Open(std::make_shared<NotifyObj>(std::string("first")));
  Seconds(1);
  Open(std::make_shared<NotifyObj>(std::string("second")));
  EXPECT_EQ(Popup()->textLabel->Text(), "second");
  Open(std::make_shared<NotifyObj>(E::QuestBoardCompleteAble));
  Open(std::make_shared<NotifyObj>(E::RaidMonster));
  Open(std::make_shared<NotifyObj>(E::BattleResult));
  Seconds(1.9);
  EXPECT_TRUE(Shown(NotifyObjType::IconText));  // two seconds after the second
  Seconds(0.2);
  EXPECT_FALSE(Shown(NotifyObjType::IconText));
  EXPECT_TRUE(Shown(NotifyObjType::QuestBoardCompleteAble));
  Seconds(1);
  EXPECT_FALSE(Shown(NotifyObjType::QuestBoardCompleteAble));  // 3 s
  EXPECT_TRUE(Shown(NotifyObjType::Raidmonster));
  Seconds(2);
  EXPECT_FALSE(Shown(NotifyObjType::Raidmonster));  // 5 s
  Seconds(60);
  EXPECT_TRUE(Shown(NotifyObjType::BattleResult));
}

TEST_F(NotifyUITest, AWaitingTickerCutsTheCurrentOneAfterItsRun) {
  Open(GM("one"));
  Open(GM("two"));
  Open(GM("three"));
  NoticeLane* lane = Lane(NoticeType::NoticeGM);
  float run = lane->runSeconds;
  EXPECT_EQ(lane->label->Text(), "one");
  EXPECT_EQ(NotifyInfo::NotifyList.size(), 2u);
  Seconds(run + 0.1);
  EXPECT_EQ(lane->label->Text(), "two");
  Seconds(run);
  EXPECT_EQ(lane->label->Text(), "three");  // "two" was cut after one run
  EXPECT_TRUE(NotifyInfo::NotifyList.empty());
  Seconds(run * 2);
  EXPECT_TRUE(lane->GetObject().ActiveSelf());
  EXPECT_EQ(lane->runsDone, 2);
  Seconds(run);
  EXPECT_EQ(lane->runsDone, 3);  // NoticeContinuousCount runs
  EXPECT_FALSE(lane->GetObject().ActiveSelf());
}

TEST_F(NotifyUITest, OperatorNoticesGoBeforeEarlierHornMessages) {
  Open(std::make_shared<NotifyObj>(HornMessageInfo{"", "Ann", "first"}));
  Open(std::make_shared<NotifyObj>(HornMessageInfo{"", "Bob", "[b]bold[/b]"}));  // waits
  Open(GM("operator"));                                                          // waits, later
  EXPECT_EQ(NotifyInfo::NotifyList.front()->notifyType, E::GMNotice);
  Seconds(Lane(NoticeType::Notice)->runSeconds + 0.1);
  EXPECT_EQ(Lane(NoticeType::NoticeGM)->label->Text(), "operator");
  EXPECT_TRUE(Lane(NoticeType::NoticeGM)->GetObject().ActiveSelf());
}

TEST_F(NotifyUITest, FlowerGiftsShowBesideTheTickerAndTakeTheirGrade) {
  NotifyUI::flowerGiftGrades = {
      {1, 100, 0, "bg_none"}, {2, 500, 1, "bg_rose"}, {3, 1000, 1, "bg_gold"}};
  Open(GM("tick"));
  Open(std::make_shared<NotifyObj>(E::FlowerGift, 50, "Ann", "lord-1", 7));
  EXPECT_TRUE(Lane(NoticeType::NoticeGM)->GetObject().ActiveSelf());
  EXPECT_TRUE(Popup()->flowerGiftNoti->ActiveSelf());
  EXPECT_EQ(Popup()->flowerTextureLabel->Text(), "bg_rose");  // below every grade: first row
  EXPECT_EQ(Popup()->shownFlowerGrade, 1);
  EXPECT_EQ(Popup()->pointLabel->Text(), "50");

  Open(std::make_shared<NotifyObj>(E::FlowerGift, 2500, "Bob", "lord-2", 7));  // waits
  Seconds(NotifyUI::flowerNotiDuration + 0.1);
  EXPECT_EQ(Popup()->nicknameLabel->Text(), "Bob");
  EXPECT_EQ(Popup()->flowerTextureLabel->Text(), "bg_gold");
  EXPECT_EQ(Popup()->pointLabel->Text(), "2,500");
}

TEST_F(NotifyUITest, TheNoticeSurvivesStateChangesAndTheQueueSurvivesThePopup) {
  Open(GM("a"));
  Open(GM("b"));
  ui_->ChangeGameState(GameStateChangeType::MyTown);
  Settle();
  EXPECT_TRUE(ui_->IsOpenPopup(PopupType::Notify));
  ui_->ChangeGameState(GameStateChangeType::Restart);
  EXPECT_FALSE(ui_->IsOpenPopup(PopupType::Notify));
  ASSERT_EQ(NotifyInfo::NotifyList.size(), 1u);
  Open(GM("c"));  // nothing on screen: shown at once, the waiting one follows
  EXPECT_EQ(Lane(NoticeType::NoticeGM)->label->Text(), "c");
}

}  // namespace
}  // namespace ui
