// The lucky box popups over the shipped boxes: the cells each lays out, the counts and the
// refusals before a request, and the three reveals stepped on the clock until they land on the
// cell of the first prize and give the input back.
#include "content/items/UseGachaBoxPopup.h"
#include "ui/ListWidgets.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/items/ItemPopups.h"
#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "protocol/DataLoadCommands.h"
#include "protocol/ItemShopCommands.h"
#include "protocol/TownCommands.h"
#include "routine/HubAccess.h"
#include "routine/item/HubItemUse.h"
#include "support/RoutineFakes.h"
#include "support/ShippedData.h"
#include "tables/StoreServices.h"
#include "ui/UITestSupport.h"

namespace {

namespace pc = packet_client2continent;
using pc::CommandID;

constexpr uint16_t kBoxLucky = 25368, kBoxSlot = 25369, kBoxRoulette = 25365, kBoxKey = 5634;
constexpr uint16_t kPrizeFood = 3, kPrizeWood = 4, kPrizeAcc1m = 5960, kPrizeFood5000 = 11006;

pc::InvenItem Prize(uint16_t type, int64_t count) {
  pc::InvenItem item;
  item.ItemType = type;
  item.ItemCount = count;
  return item;
}

class GachaBoxPopupTest : public ui::testing::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    shipped_.emplace();
    routine::HubItemUse::InstallServices();
    content::RegisterItemPopups();
    before_ = core::services::Set<core::services::HubPopups>(ui_);
    auto buildings = std::make_shared<pc::RspMyBuildingInfo_data>();
    pc::BuildingObj castle;
    castle.Pos = 1;
    castle.Type = static_cast<uint16_t>(nDataTables::BuildingType::BT_Castle);
    castle.Level = 3;
    buildings->Buildings = std::vector{castle};
    core::GameData::MyTownInfo->MyBuildingInfo_data = buildings;
  }
  void TearDown() override {
    core::services::Set<core::services::HubPopups>(before_);
    engine_.reset();
    routine::HubItemUse::UninstallServices();
    shipped_.reset();
    UITest::TearDown();
  }
  static void Hold(const std::vector<std::pair<uint16_t, int64_t>>& items) {
    auto inv = std::make_shared<pc::RspInventory_data>();
    inv->Inven.emplace();
    for (auto [type, count] : items) {
      pc::InvenSlot slot;
      slot.Item = std::make_shared<pc::InvenItem>(Prize(type, count));
      inv->Inven->push_back(slot);
    }
    core::GameData::MyTownInfo->Inventory_data = inv;
  }
  content::UseGachaBoxPopup* Open(uint16_t box, ui::PopupType type) {
    EXPECT_FALSE(routine::Hub<routine::HubItemUse>()->ReqUseItem_AfterCheck(box, 1));
    Frames(1);
    return ui_->GetPopupObj<content::UseGachaBoxPopup>(type);
  }
  static std::vector<std::string> CellNames(content::UseGachaBoxPopup& p) {
    std::vector<std::string> out;
    for (auto* cell : p.rewardItemList) out.push_back(cell->lbItemName->Text());
    return out;
  }
  static std::string Label(content::UseGachaBoxPopup& p, const std::string& path) {
    engine::Object* o = p.GetObject().Find(path);
    auto* l = o && o->ActiveInHierarchy() ? o->GetComponent<widgets::UILabel>() : nullptr;
    return l ? l->Text() : std::string("-");
  }
  // Answers the last item use sent.
  void ReplyToUse(const std::vector<pc::InvenItem>& prizes) {
    std::size_t last = svc_.net.sent.size();
    for (std::size_t i = 0; i < svc_.net.sent.size(); ++i)
      if (svc_.net.sent[i].command == CommandID::UseItem) last = i;
    ASSERT_LT(last, svc_.net.sent.size());
    auto rsp = std::make_shared<pc::RspUseItem_data>();
    rsp->RewardItemList = prizes;
    svc_.net.Reply(last, rsp);
  }
  // Steps until the popup gives the input back, noting when the marker moved.
  std::vector<double> RunReveal(content::UseGachaBoxPopup& p, double dt) {
    std::vector<double> steps;
    int last = p.selectIdx;
    double t = 0;
    for (int i = 0; i < 3000 && ui_->IsBlockedInput(); ++i) {
      Frames(1, dt);
      t += dt;
      if (p.selectIdx != last) steps.push_back(t);
      last = p.selectIdx;
    }
    return steps;
  }

  test::ScopedRoutineServices svc_;
  std::optional<test::ShippedData> shipped_;
  datatables::StoreServices storeServices_;
  core::services::HubPopups* before_ = nullptr;
};

// The slot box's three prizes are laid out twice, reversed; either copy of a prize can land.
TEST_F(GachaBoxPopupTest, ASlotBoxOfThreePrizesLaysOutSixCellsAndLandsOnACopyOfThePrize) {
  Hold({{kBoxSlot, 1}});
  auto* p = Open(kBoxSlot, ui::PopupType::LuckyBoxSlotMachine);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(CellNames(*p), (std::vector<std::string>{"Speed-up 1 min", "Wood 1000", "Food 1000",
                                                     "Speed-up 1 min", "Wood 1000", "Food 1000"}));
  EXPECT_EQ(Label(*p, "BoxCount"), "Slot Box: 1 held");
  EXPECT_EQ(Label(*p, "NeedlessKey/OpenButton/Label"), "Open");
  EXPECT_EQ(Label(*p, "NeedKey/KeyCount"), "-");
  EXPECT_EQ(Label(*p, "NPCExplain"), "Lucky draw no. 2: every prize here can be yours.");
  Press("LuckyBoxSlotMachinePopup(Clone)/NeedlessKey/OpenButton");
  ASSERT_EQ(svc_.net.Count(CommandID::UseItem), 1u);
  EXPECT_TRUE(ui_->IsBlockedInput());
  ReplyToUse({Prize(kPrizeWood, 2)});
  Frames(1);
  EXPECT_TRUE(p->revealing);
  EXPECT_TRUE(p->objRollingEff->GetObject().ActiveSelf());
  RunReveal(*p, 1.0 / 60);
  EXPECT_FALSE(p->revealing);
  EXPECT_FALSE(ui_->IsBlockedInput());
  EXPECT_FALSE(p->objRollingEff->GetObject().ActiveSelf());
  // The reel stops with a whole cell aligned, the landing cell under the window.
  const int landing = (static_cast<int>(p->ReelOffset() / p->reelItemSize) +
                       content::UseGachaBoxPopup::SLOTMACHINE_UI_POS + 6 * 100) %
                      6;
  EXPECT_NEAR(std::fmod(p->ReelOffset(), p->reelItemSize), 0.f, 1e-3f);
  EXPECT_NE(p->wrapContent, nullptr);
  EXPECT_TRUE(landing == 1 || landing == 4) << landing;
  EXPECT_EQ(Label(*p, "BoxCount"), "Slot Box: 0 held");
}

// The 15 prizes under a stepping marker: it laps at 0.05 s a step, slows by 0.07 s over the last
// five and lands on the prize; the next opening starts where it stopped.
TEST_F(GachaBoxPopupTest, TheFifteenCellMarkerSlowsOverItsLastFiveStepsAndLandsOnThePrize) {
  Hold({{kBoxLucky, 2}});
  auto* p = Open(kBoxLucky, ui::PopupType::LuckyBox15);
  ASSERT_NE(p, nullptr);
  ASSERT_EQ(p->rewardItemList.size(), 15u);
  EXPECT_EQ(Label(*p, "PopupExplain"), "Open the Lucky Box for one of these prizes.");
  Press("LuckyBox15Popup(Clone)/NeedlessKey/OpenButton");
  ReplyToUse({Prize(kPrizeFood5000, 1)});
  const std::vector<double> steps = RunReveal(*p, 0.01);
  EXPECT_EQ(p->selectIdx, 14);
  EXPECT_TRUE(p->rewardItemList[14]->objResultEff->GetObject().ActiveSelf());
  ASSERT_GE(steps.size(), 20u);
  // From the press: 0.8 s still, then over a second of full pace.
  EXPECT_GT(steps[steps.size() - 6], 1.8);
  const double expected[] = {0.12, 0.19, 0.26, 0.33, 0.40};
  for (int k = 0; k < 5; ++k) {
    const double wait = steps[steps.size() - 5 + k] - steps[steps.size() - 6 + k];
    EXPECT_NEAR(wait, expected[k], 0.0151) << k;
  }
  EXPECT_NEAR(steps[1] - steps[0], 0.05, 0.0151);
  // The second box starts the marker from the last cell; the effect of the first is cleared.
  Press("LuckyBox15Popup(Clone)/NeedlessKey/OpenButton");
  ReplyToUse({Prize(kPrizeFood, 1)});
  Frames(1, 0.01);
  EXPECT_EQ(p->selectIdx, 14);
  RunReveal(*p, 0.01);
  EXPECT_EQ(p->selectIdx, 0);
  EXPECT_FALSE(p->rewardItemList[14]->objResultEff->GetObject().ActiveSelf());
  EXPECT_TRUE(p->rewardItemList[0]->objResultEff->GetObject().ActiveSelf());
  // None left: the toast, and nothing sent.
  EXPECT_EQ(Label(*p, "BoxCount"), "Lucky Box: 0 held");
  Press("LuckyBox15Popup(Clone)/NeedlessKey/OpenButton");
  Frames(1);
  EXPECT_EQ(svc_.net.Count(CommandID::UseItem), 2u);
  EXPECT_NE(Dump().find("You have no Lucky Box."), std::string::npos);
}

// The roulette needs its key: one short is refused with the key's name; with it the wheel turns
// and stops exactly on the prize's cell.
TEST_F(GachaBoxPopupTest, TheRouletteWantsItsKeyAndStopsOnThePrizesAngle) {
  Hold({{kBoxRoulette, 2}});
  auto* p = Open(kBoxRoulette, ui::PopupType::LuckyBoxRulet);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(CellNames(*p), (std::vector<std::string>{"Food 1000", "Wood 1000", "Speed-up 1 min"}));
  EXPECT_EQ(Label(*p, "NeedKey/KeyCount"), "Keys 0/1: not enough");
  EXPECT_EQ(Label(*p, "NeedlessKey/OpenButton/Label"), "-");
  Press("LuckyBoxRuletPopup(Clone)/NeedKey/OpenButton");
  Frames(1);
  EXPECT_EQ(svc_.net.Count(CommandID::OpenGachaBoxItem), 0u);
  EXPECT_NE(Dump().find("The Roulette Box needs more Gacha Key."), std::string::npos);
  Hold({{kBoxRoulette, 2}, {kBoxKey, 1}});
  p->SetLabelUI();
  EXPECT_EQ(Label(*p, "NeedKey/KeyCount"), "Keys 1/1");
  Press("LuckyBoxRuletPopup(Clone)/NeedKey/OpenButton");
  ASSERT_EQ(svc_.net.Count(CommandID::OpenGachaBoxItem), 1u);
  auto rsp = std::make_shared<pc::RspOpenGachaBoxItem_data>();
  rsp->RewardItemList = std::vector{Prize(kPrizeAcc1m, 1)};
  svc_.net.Reply(0, rsp);
  Frames(1);
  EXPECT_EQ(Label(*p, "BoxCount"), "Roulette Box: 1 held");
  EXPECT_EQ(Label(*p, "NeedKey/KeyCount"), "Keys 0/1: not enough");
  ASSERT_TRUE(p->revealing);
  RunReveal(*p, 1.0 / 60);
  EXPECT_FALSE(p->revealing);
  EXPECT_FLOAT_EQ(p->circleGrid->StartAngle, p->ruletOriginAngle - 2 * 120.f);
}

// A request that fails reaches no hook: the input comes back after the wait, and a prize no cell
// shows skips the reveal.
TEST_F(GachaBoxPopupTest, AMissingReplyOrAnUnshownPrizeGivesTheInputBack) {
  Hold({{kBoxLucky, 2}});
  auto* p = Open(kBoxLucky, ui::PopupType::LuckyBox15);
  ASSERT_NE(p, nullptr);
  Press("LuckyBox15Popup(Clone)/NeedlessKey/OpenButton");
  EXPECT_TRUE(ui_->IsBlockedInput());
  Frames(static_cast<int>(content::UseGachaBoxPopup::kReplyWaitSec * 10) + 2, 0.1);
  EXPECT_FALSE(ui_->IsBlockedInput());
  EXPECT_FALSE(p->waiting);
  Press("LuckyBox15Popup(Clone)/NeedlessKey/OpenButton");
  ReplyToUse({Prize(kBoxSlot, 1)});
  Frames(1);
  EXPECT_FALSE(p->revealing);
  EXPECT_FALSE(ui_->IsBlockedInput());
  // An item-use reply for another item is not the popup's.
  Press("LuckyBox15Popup(Clone)/NeedlessKey/OpenButton");
  pc::InvenItem other = Prize(kPrizeFood, 1);
  routine::Hub<routine::HubItemUse>()->NotifyOnUseItem(other, {Prize(kPrizeFood, 1)});
  EXPECT_TRUE(p->waiting);
}

}  // namespace
