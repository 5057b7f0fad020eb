/*
 * Drives the gold-coin confirmation popup with a fake wallet, clock and price rule, and checks its
 * price, its texts, its confirm button and how it closes. A test opens the popup, gives it a timer
 * kind or a fixed price through one of the SetData overloads, then sends timer notices through the
 * hub as the game would. A notice that matches the popup's kind reprices it or closes it. The
 * rules are one static set shared by the program, so the fixture saves them first and puts them
 * back afterwards.
 */
#include <gtest/gtest.h>

#include "UITestSupport.h"
#include "core/GameData.h"
#include "core/MyAllianceInfo.h"
#include "core/MyTownInfo.h"
#include "protocol/AdminCommands.h"
#include "protocol/AllianceRecords.h"
#include "protocol/CoreRecords.h"
#include "protocol/TownCommands.h"
#include "ui/UseGoldCoinUI.h"

namespace ui {
namespace {

using T = UseGoldCoinUI::eTimerType;
using nDataTables::BuyGoldActionType;

class UseGoldCoinUITest : public testing::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    // The copy has to be taken before the first override, because rules() hands out the shared set
    // itself. One test also uses it to put a single original rule back midway.
    saved_ = UseGoldCoinUI::rules();
    UseGoldCoinUI::rules().goldCoins = [this] { return gold_; };
    UseGoldCoinUI::rules().openBuyGoldCoinPopup = [this](BuyGoldActionType r) {
      reasons_.push_back(r);
    };
    // Reading the member at call time lets a test move the clock, or fill the wallet, by plain
    // assignment while the popup is open.
    UseGoldCoinUI::rules().serverTick = [this] { return tick_; };
    // A plain price rule, one coin per started minute, so the prices here read at a glance.
    UseGoldCoinUI::rules().exchangeNanoSecToGoldCoin = [](int64_t ns) -> int64_t {
      // Adding one minute less a nanosecond before dividing rounds up: 61 s gives 2 coins, 120 s
      // exactly 2, and zero or less gives 0.
      return ns <= 0 ? 0 : (ns + 60'000'000'000LL - 1) / 60'000'000'000LL;
    };
  }
  void TearDown() override {
    // The lambdas set above hold a pointer to this fixture, so they must be gone before it is
    // destroyed.
    UseGoldCoinUI::rules() = saved_;
    UITest::TearDown();
  }
  UseGoldCoinUI* Open() {
    auto* p = ui_->MakePopup<UseGoldCoinUI>(PopupType::UseGoldCoin);
    Frames(1);  // the observer registers with the hub when it starts
    return p;
  }
  // Takes seconds for readability and sends nanoseconds, the unit the timer notices carry.
  // BuildingPos is what the popup compares with the position given to SetData.
  void Hammer(int32_t pos, int64_t remainSec) {
    packet_client2continent::HammerObj h;
    h.BuildingPos = pos;
    hub_.list.Notify([&](core::GameNotification& v) {
      v.OnUpdateHammerTimer(h, 0, 0, remainSec * 1'000'000'000, 0);
    });
  }
  UseGoldCoinUI::Rules saved_;
  int64_t gold_ = 0;
  int64_t tick_ = 0;
  std::vector<BuyGoldActionType> reasons_;
};

TEST_F(UseGoldCoinUITest, TheBuildTimerRepricesEachStepAndClosesWhenFree) {
  services_.localization.texts[{"String_UI_UseGoldCoin", 50010}] = "{0} left, free under {1}";
  int closes = 0;
  UseGoldCoinUI* p = Open();
  p->SetData(T::BuildBuilding, 7, nullptr, [&] { ++closes; });
  // Without a hammer record to read, the price stays 0 until the first notice arrives.
  EXPECT_EQ(p->needGoldCoin, 0);
  Hammer(7, 900);  // 15 minutes, 5 of them free
  EXPECT_EQ(p->needGoldCoin, 10);
  EXPECT_EQ(p->ExplainLabel->Text(), "15:00 left, free under 05:00");
  // The fake wallet is empty here, so the price is shown with the colour tag in front.
  EXPECT_EQ(p->GoldCoinLabel->Text(), "[FF2424]10");
  Hammer(8, 2000);  // another building: ignored
  EXPECT_EQ(p->needGoldCoin, 10);
  // 420 s less the 300 free seconds leaves 120 s, which is 2 coins.
  Hammer(7, 420);
  EXPECT_EQ(p->needGoldCoin, 2);
  EXPECT_EQ(closes, 0);
  // One second under the free limit ends the purchase: the popup closes by itself and runs the
  // close callback once.
  Hammer(7, 299);
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(ui_->IsOpenPopup(PopupType::UseGoldCoin));
}

TEST_F(UseGoldCoinUITest, TheBuildTimerIsPricedAsItOpens) {
  services_.localization.texts[{"String_UI_UseGoldCoin", 50010}] = "{0} left, free under {1}";
  core::GameData::MyTownInfo = std::make_shared<core::cMyTownInfo>();
  auto info = std::make_shared<packet_client2continent::RspMyHammerInfo_data>();
  packet_client2continent::HammerObj h;
  h.BuildingPos = 7;
  h.State = static_cast<uint16_t>(nDataTables::TownBuildHammerWorkState::TBHWS_Upgrading);
  // The record holds an end time, not a duration, so the time left is EndTick minus the server
  // tick: 900 s, of which 600 s are paid, giving 10 coins.
  h.EndTick = tick_ + 900'000'000'000LL;
  info->Hammers = std::vector<packet_client2continent::HammerObj>{h};
  core::GameData::MyTownInfo->MyHammerInfo_data = info;
  // Open() is avoided because it runs a frame, and this test is about the state before one.
  auto* p = ui_->MakePopup<UseGoldCoinUI>(PopupType::UseGoldCoin);
  p->SetData(T::BuildBuilding, 7, nullptr);
  // No frame yet: the first dump already shows the time and the price.
  EXPECT_EQ(p->ExplainLabel->Text(), "15:00 left, free under 05:00");
  EXPECT_EQ(p->needGoldCoin, 10);
  EXPECT_EQ(p->GoldCoinLabel->Text(), "[FF2424]10");
  // A point with no running work waits for its timer as before.
  p->SetData(T::BuildDestroing, 8, nullptr);
  EXPECT_EQ(p->needGoldCoin, 0);
  core::GameData::MyTownInfo.reset();
}

TEST_F(UseGoldCoinUITest, ConfirmingPaysOrOpensBuyGoldWithTheKindsReason) {
  int oks = 0;
  UseGoldCoinUI* p = Open();
  // The explicit string and int64_t types pick the overload that takes a text and a fixed price;
  // bare literals could match another one.
  p->SetData(std::string("Rename"), int64_t{0}, [&] { ++oks; });
  p->OnClickOKButton();  // a price of 0 passes with any wallet
  EXPECT_EQ(oks, 1);
  EXPECT_FALSE(ui_->IsOpenPopup(PopupType::UseGoldCoin));
  p = Open();
  p->SetData(std::string("Rename"), int64_t{0}, nullptr);
  p->OnClickOKButton();  // nothing to run: it only closes
  EXPECT_FALSE(ui_->IsOpenPopup(PopupType::UseGoldCoin));

  const std::pair<T, BuyGoldActionType> cases[] = {
      {T::UnitTraining, BuyGoldActionType::BGAT_Immediately_Train},
      {T::GreatmanResearch, BuyGoldActionType::BGAT_Immediately_GreatmanResearch},
      {T::DefenseWeaponeCrafting, BuyGoldActionType::BGAT_None},
  };
  // A fresh popup is needed on each pass, since confirming closes it even when the wallet falls
  // short.
  for (const auto& [kind, reason] : cases) {
    reasons_.clear();
    p = Open();
    p->SetData(int64_t{50}, kind, 0, [&] { ++oks; });
    // One coin short of 50, the nearest failing value: the buy-gold offer opens with the kind's
    // reason and the confirm callback does not run.
    gold_ = 49;
    p->OnClickOKButton();
    EXPECT_EQ(reasons_, (std::vector<BuyGoldActionType>{reason}));
    EXPECT_FALSE(ui_->IsOpenPopup(PopupType::UseGoldCoin));
  }
  // Still the single call from the free rename, so none of the three short payments counted as
  // confirmed.
  EXPECT_EQ(oks, 1);
  // The client's own rule hands the reason to the hub's gold-coin offer.
  UseGoldCoinUI::rules().openBuyGoldCoinPopup = saved_.openBuyGoldCoinPopup;
  p = Open();
  p->SetData(int64_t{50}, T::BuildBuilding, 3, [&] { ++oks; });
  // The wallet still holds 49 from the loop, so this press takes the short path again.
  p->OnClickOKButton();
  EXPECT_EQ(hub_.buyGoldReasons,
            (std::vector<BuyGoldActionType>{BuyGoldActionType::BGAT_Immediately_Build}));
  EXPECT_FALSE(ui_->IsOpenPopup(PopupType::UseGoldCoin));
  // A wallet equal to the price is enough to pay.
  gold_ = 50;
  p = Open();
  p->SetData(int64_t{50}, T::AcademyTech, 0, [&] { ++oks; });
  widgets::ScreenDriver screen(*engine_);
  // Going through the screen instead of calling the handler also proves that the button in the
  // popup is wired to it.
  EXPECT_TRUE(screen.Tap("UI Root/UseGoldCoinPopup(Clone)/OkButton"));
  EXPECT_EQ(oks, 2);
}

TEST_F(UseGoldCoinUITest, OtherTimersCloseOnTheirEnd) {
  int closes = 0;
  UseGoldCoinUI* p = Open();
  p->SetData(T::TimeQuest, nullptr, [&] { ++closes; });
  // The end of a different timer must leave this popup open.
  hub_.list.Notify([](core::GameNotification& v) { v.OnFinishUnitTreatmentTimer(); });
  EXPECT_TRUE(ui_->IsOpenPopup(PopupType::UseGoldCoin));
  hub_.list.Notify(
      [](core::GameNotification& v) { v.OnUpdateTimeQeustRemainTimer(125'000'000'000, 0); });
  // 125 s starts a third minute, so 3 coins; unlike the build timer, no free minutes are taken
  // off.
  EXPECT_EQ(p->needGoldCoin, 3);
  hub_.list.Notify([](core::GameNotification& v) { v.OnFinishTimeQuest(); });
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(ui_->IsOpenPopup(PopupType::UseGoldCoin));
}

TEST_F(UseGoldCoinUITest, GreatmanRestoreRetitlesAndItsEndSkipsTheCloseCallback) {
  services_.localization.texts[{"String_UI_UseGoldCoin", 20001}] = "Restore";
  services_.localization.texts[{"String_UI_UseGoldCoin", 20002}] = "{0}: {1}";
  services_.localization.texts[{"String_UI_UseGoldCoin", 20003}] = "Now";
  UseGoldCoinUI::rules().greatmanName = [](nDataTables::GreatManType) {
    return std::string("Sejong");
  };
  int closes = 0;
  UseGoldCoinUI* p = Open();
  // The title, button text and price of 5 given here last only until the first restore notice,
  // which replaces them.
  p->SetData("Opener", "", "Pay", 5, T::GreatmanRestore, 0, nullptr, [&] { ++closes; });
  hub_.list.Notify([](core::GameNotification& v) {
    v.OnUpdateGreatmanRestoreTime(nDataTables::GreatManType(3), 90'000'000'000);
  });
  EXPECT_EQ(p->TitleLabel->Text(), "Restore");
  EXPECT_EQ(p->OKLabel->Text(), "Now");
  EXPECT_EQ(p->ExplainLabel->Text(), "Sejong: 01:30");
  // 90 s rounds up to 2 coins.
  EXPECT_EQ(p->needGoldCoin, 2);
  hub_.list.Notify([](core::GameNotification& v) { v.OnFinishGreatmanRestoreTime(); });
  EXPECT_FALSE(ui_->IsOpenPopup(PopupType::UseGoldCoin));
  EXPECT_EQ(closes, 0);
}

TEST_F(UseGoldCoinUITest, ArtifactExploreShowsTheRuinsFinishesLeft) {
  services_.localization.texts[{"String_UI_UseGoldCoin", 50016}] = "{0} ({1} left)";
  core::GameData::MyTownInfo = std::make_shared<core::cMyTownInfo>();
  auto ruins = std::make_shared<packet_client2continent::RspTownRuinsInfo_data>();
  ruins->Info = std::make_shared<packet_client2continent::MyTownRuinsInfo>();
  // This count feeds the "left" part of the text. It is unrelated to the price below, which is
  // also 2 because 61 s starts a second minute.
  ruins->Info->RemainFinishCount = 2;
  core::GameData::MyTownInfo->TownRuinsInfo_data = ruins;
  int closes = 0;
  UseGoldCoinUI* p = Open();
  p->SetData(T::ArtifactImmediateExplore, nullptr, [&] { ++closes; });
  hub_.list.Notify(
      [](core::GameNotification& v) { v.OnUpdateArtifactExploreTimer(61'000'000'000, 0.5f); });
  EXPECT_EQ(p->ExplainLabel->Text(), "01:01 (2 left)");
  EXPECT_EQ(p->needGoldCoin, 2);
  hub_.list.Notify([](core::GameNotification& v) { v.OnFinishArtifactExploreTimer(); });
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(ui_->IsOpenPopup(PopupType::UseGoldCoin));
}

TEST_F(UseGoldCoinUITest, AllianceCooldownClosesWhenCheapOrOutOfTheAlliance) {
  services_.localization.texts[{"String_UI_Alliance", 69}] = "Cooldown {0}";
  bool member = true;
  // Captured by reference so that the test can leave the alliance while the popup is open.
  UseGoldCoinUI::rules().checkJoinAlliance = [&] { return member; };
  core::GameData::MyAllianceInfo = std::make_shared<core::cMyAllianceInfo>();
  auto mine = std::make_shared<packet_client2continent::RspGetMyAllianceInfo_data>();
  mine->Info = std::make_shared<packet_client2continent::MyAllianceInfo>();
  // An end time on the server clock. The cooldown notice carries no time, so the popup works out
  // the rest from this value and the current tick: 600 s less 300 s is 5 coins.
  mine->Info->MyAlSummonsPointCooldown = 600'000'000'000;  // at 10 minutes
  core::GameData::MyAllianceInfo->MyAllianceInfo_data = mine;
  auto step = [&] {
    hub_.list.Notify([](core::GameNotification& v) { v.OnUpdateAllianceMonsterCoolTime(); });
  };
  int closes = 0;
  UseGoldCoinUI* p = Open();
  p->SetData(int64_t{10}, T::BuyAllianceMonsterDonationInitTime, 0, nullptr, [&] { ++closes; });
  tick_ = 300'000'000'000;
  step();
  EXPECT_EQ(p->needGoldCoin, 5);
  EXPECT_EQ(p->ExplainLabel->Text(), "Cooldown 05:00");
  tick_ = 600'000'000'000;  // over: less than a coin
  step();
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(ui_->IsOpenPopup(PopupType::UseGoldCoin));

  // Turning the clock back makes the cooldown worth 10 coins again, so the next close can come
  // only from the lost membership.
  tick_ = 0;
  p = Open();
  p->SetData(int64_t{10}, T::BuyAllianceMonsterDonationInitTime, 0, nullptr, [&] { ++closes; });
  member = false;
  step();
  EXPECT_EQ(closes, 2);
  EXPECT_FALSE(ui_->IsOpenPopup(PopupType::UseGoldCoin));
}

}  // namespace
}  // namespace ui
