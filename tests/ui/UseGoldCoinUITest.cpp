#include <gtest/gtest.h>

#include "UITestSupport.h"
#include "protocol/CoreRecords.h"
#include "ui/UseGoldCoinUI.h"

namespace ui {
namespace {

using T = UseGoldCoinUI::eTimerType;
using nDataTables::BuyGoldActionType;

class UseGoldCoinUITest : public testing::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    saved_ = UseGoldCoinUI::rules();
    UseGoldCoinUI::rules().goldCoins = [this] { return gold_; };
    UseGoldCoinUI::rules().openBuyGoldCoinPopup = [this](BuyGoldActionType r) {
      reasons_.push_back(r);
    };
    UseGoldCoinUI::rules().serverTick = [this] { return tick_; };
  }
  void TearDown() override {
    UseGoldCoinUI::rules() = saved_;
    UITest::TearDown();
  }
  UseGoldCoinUI* Open() {
    auto* p = ui_->MakePopup<UseGoldCoinUI>(PopupType::UseGoldCoin);
    Frames(1);  // the observer registers with the hub when it starts
    return p;
  }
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
  EXPECT_EQ(p->needGoldCoin, 0);
  Hammer(7, 900);  // 15 minutes, 5 of them free
  EXPECT_EQ(p->needGoldCoin, 10);
  EXPECT_EQ(p->ExplainLabel->Text(), "15:00 left, free under 05:00");
  EXPECT_EQ(p->GoldCoinLabel->Text(), "[FF2424]10[-]");
  Hammer(8, 2000);  // another building: ignored
  EXPECT_EQ(p->needGoldCoin, 10);
  Hammer(7, 420);
  EXPECT_EQ(p->needGoldCoin, 2);
  EXPECT_EQ(closes, 0);
  Hammer(7, 299);
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(ui_->IsOpenPopup(PopupType::UseGoldCoin));
}

TEST_F(UseGoldCoinUITest, ConfirmingPaysOrOpensBuyGoldWithTheKindsReason) {
  int oks = 0;
  UseGoldCoinUI* p = Open();
  p->SetData(std::string("Rename"), int64_t{0}, [&] { ++oks; });
  p->OnClickOKButton();  // a price of 0 passes with any wallet
  EXPECT_EQ(oks, 1);
  EXPECT_FALSE(ui_->IsOpenPopup(PopupType::UseGoldCoin));

  const std::pair<T, BuyGoldActionType> cases[] = {
      {T::UnitTraining, BuyGoldActionType::BGAT_Immediately_Train},
      {T::GreatmanResearch, BuyGoldActionType::BGAT_Immediately_GreatmanResearch},
      {T::DefenseWeaponeCrafting, BuyGoldActionType::BGAT_None},
  };
  for (const auto& [kind, reason] : cases) {
    reasons_.clear();
    p = Open();
    p->SetData(int64_t{50}, kind, 0, [&] { ++oks; });
    gold_ = 49;
    p->OnClickOKButton();
    EXPECT_EQ(reasons_, (std::vector<BuyGoldActionType>{reason}));
    EXPECT_FALSE(ui_->IsOpenPopup(PopupType::UseGoldCoin));
  }
  EXPECT_EQ(oks, 1);
  gold_ = 50;
  p = Open();
  p->SetData(int64_t{50}, T::AcademyTech, 0, [&] { ++oks; });
  widgets::ScreenDriver screen(*engine_);
  EXPECT_TRUE(screen.Tap("UI Root/UseGoldCoinPopup(Clone)/OkButton"));
  EXPECT_EQ(oks, 2);
}

TEST_F(UseGoldCoinUITest, OtherTimersCloseOnTheirEnd) {
  int closes = 0;
  UseGoldCoinUI* p = Open();
  p->SetData(T::TimeQuest, nullptr, [&] { ++closes; });
  hub_.list.Notify([](core::GameNotification& v) { v.OnFinishUnitTreatmentTimer(); });
  EXPECT_TRUE(ui_->IsOpenPopup(PopupType::UseGoldCoin));
  hub_.list.Notify(
      [](core::GameNotification& v) { v.OnUpdateTimeQeustRemainTimer(125'000'000'000, 0); });
  EXPECT_EQ(p->needGoldCoin, 3);
  hub_.list.Notify([](core::GameNotification& v) { v.OnFinishTimeQuest(); });
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(ui_->IsOpenPopup(PopupType::UseGoldCoin));
}

}  // namespace
}  // namespace ui
