/*
 * Presses the farm's boost and gather buttons and checks which named request, popup or ring state
 * comes of it. Each test writes a farm record, and where needed an inventory, into MyTownInfo,
 * then calls the town view's handler and reads the recorded requests. All times are set relative
 * to the fake net's tick, so a boost is running or ended, and food is produced or not, purely by
 * how far back its begin tick lies. The last test opens the real button ring over the same data.
 */
#include <memory>
#include <string>

#include "base/Format.h"
#include "protocol/CoreRecords.h"
#include "protocol/DataLoadCommands.h"
#include "protocol/TownCommands.h"
#include "rules/device/TableCache.h"
#include "rules/text/TimeUtils.h"
#include "support/RoutineFakes.h"
#include "support/Ticks.h"
#include "support/TownFakes.h"
#include "tables/groups/ActionButtonTable.h"
#include "tables/groups/ItemTable.h"
#include "text/QorLocal.h"
#include "town/ActionButtons.h"
#include "town/TownViewTestSupport.h"
#include "ui/UseGoldCoinUI.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

namespace town::testing {
namespace {

namespace pc = packet_client2continent;
using nDataTables::ItemType;

using testsupport::kSec;

// The farm on point 11 (level 3) and its shipped food boost item, which may not be used on top of
// a running boost and costs 150 gold coins.
class ResourceActionsTest : public TownViewTest {
 protected:
  // The item row is asserted first because the tests build on it: the price is the 150 they expect
  // in the gold popup, and DuplicatedUse 0 is what makes a second boost refusable.
  void SetUp() override {
    TownViewTest::SetUp();
    const auto* row = rules::GameUtils::GetItem_List(ItemType::IT_FoodBoost24h);
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->GoldCoinCost, 150);
    ASSERT_EQ(row->DuplicatedUse, 0);
    town_ = OpenTown();
    // The handlers take no argument, so the building they act on is selected here by hand. The
    // position check guards the index: if the sample list changes order, setup stops instead of
    // testing another building.
    town_->curBuildingObjData = Buildings()[6];
    ASSERT_EQ(town_->curBuildingObjData.Pos, 11);
    // The clock starts late enough that the tests can go back 7200 s and still have a positive
    // tick.
    svc_.net.tick = 10'000 * kSec;
  }
  // Replaces the whole farm list with one record for point 11. The two begin values are absolute
  // ticks, while the boost's length is in seconds.
  void SetFarm(int64_t beginTick, int64_t boostBegin, int32_t boostSec) {
    auto farms = std::make_shared<pc::RspMyTownFarmInfoList_data>();
    pc::TownFarmInfo farm;
    farm.BuildingPos = 11;
    farm.BeginTick = beginTick;
    farm.BoostBeginTick = boostBegin;
    farm.BoostDurSec = boostSec;
    farms->InfoList = std::vector{farm};
    core::GameData::MyTownInfo->MyTownFarmInfoList_data = farms;
  }
  // Replaces the inventory with a single slot holding one boost item.
  void HoldBoostItem() {
    auto inv = std::make_shared<pc::RspInventory_data>();
    pc::InvenSlot slot;
    slot.Item = std::make_shared<pc::InvenItem>();
    slot.Item->ItemType = static_cast<uint16_t>(ItemType::IT_FoodBoost24h);
    slot.Item->ItemCount = 1;
    inv->Inven = std::vector{slot};
    core::GameData::MyTownInfo->Inventory_data = inv;
  }
  test::ScopedRoutineServices svc_;
  test::ScopedHubTown hubTown_;
  MyTownUI* town_ = nullptr;
};

TEST_F(ResourceActionsTest, ABoostOnTopOfARunningOneIsRefusedWithItsReason) {
  // Started 60 s ago for 3600 s, so 3540 s are left. The item is held, so the refusal cannot come
  // from having nothing to use.
  SetFarm(0, svc_.net.tick - 60 * kSec, 3600);
  HoldBoostItem();
  town_->OnABT_ResourceBoost();
  EXPECT_TRUE(ui_->IsOpenPopup(ui::PopupType::OK));
  EXPECT_TRUE(actions_.requests.empty());
}

TEST_F(ResourceActionsTest, AnEndedBoostIsRenewedWithTheHeldItemElseForTheItemsGoldPrice) {
  // Started 7200 s ago for 3600 s, so it ended an hour ago.
  SetFarm(0, svc_.net.tick - 7200 * kSec, 3600);
  HoldBoostItem();
  town_->OnABT_ResourceBoost();
  ASSERT_EQ(actions_.requests.size(), 1u);
  EXPECT_EQ(actions_.requests[0],
            (std::pair<std::string, int32_t>{"ReqBoostResourceBuildingInPos", 11}));
  EXPECT_FALSE(ui_->IsOpenPopup(ui::PopupType::UseGoldCoin));

  // Without the inventory the same press takes the gold coin path. The recorded requests are
  // cleared too, so the later count covers that path alone.
  core::GameData::MyTownInfo->Inventory_data.reset();
  actions_.requests.clear();
  town_->OnABT_ResourceBoost();
  auto* gold = ui_->GetPopupObj<ui::UseGoldCoinUI>(ui::PopupType::UseGoldCoin);
  ASSERT_NE(gold, nullptr);
  EXPECT_EQ(gold->needGoldCoin, 150);
  EXPECT_TRUE(actions_.requests.empty());  // nothing before the confirmation
  ASSERT_TRUE(gold->OKCallback);
  gold->OKCallback();
  ASSERT_EQ(actions_.requests.size(), 1u);
  EXPECT_EQ(actions_.requests[0].first, "ReqBoostResourceBuildingInPosWithGoldCoin");
}

TEST_F(ResourceActionsTest, GatherSendsOnlyOnceEnoughHasBeenProduced) {
  // Keyed by building type and level; the 3 has to match the farm's level. The first value is the
  // hourly production, so 3600 makes one unit a second and ten after 10 s.
  hubTown_.fake.abilities[{static_cast<int>(BuildingType::BT_Farm), 3}] = {3600, 100000, 50};
  SetFarm(svc_.net.tick, 0, 0);  // just collected: nothing yet
  town_->OnABT_Gather();
  EXPECT_TRUE(actions_.requests.empty());
  SetFarm(svc_.net.tick - 10 * kSec, 0, 0);  // 10 s at 3600 an hour
  town_->OnABT_Gather();
  ASSERT_EQ(actions_.requests.size(), 1u);
  EXPECT_EQ(actions_.requests[0], (std::pair<std::string, int32_t>{"ReqCollectResource", 11}));
}

TEST_F(ResourceActionsTest, TheFarmsRingCountsItsBoostItemsTimesTheBoostAndLightsTheGather) {
  using nDataTables::ActionButtonType;
  using nDataTables::BuildingState;
  auto table = datatables::ActionButtonTable();
  // Both table rows and the farm's state have to be in place before the ring is opened. The state
  // set below is the one this row is listed under.
  table->ActionButton_BuildingState.push_back({BuildingType::BT_Farm,
                                               BuildingState::BuildingState_ResourceGatheringAble,
                                               ActionButtonType::ABT_FoodBoost, 9});
  table->ActionButton_Display.push_back(
      {ActionButtonType::ABT_FoodBoost, "Btn_FoodBoost", 9, BuildingType::BT_None, 0});
  hubTown_.fake.abilities[{static_cast<int>(BuildingType::BT_Farm), 3}] = {3600, 100000, 50};
  Buildings()[6].State = static_cast<uint16_t>(BuildingState::BuildingState_ResourceGatheringAble);
  HoldBoostItem();
  auto open = [&] {
    town_->OpenBuildingBtns(Buildings()[6]);
    Frames(1);
    return town_->curBuildingBtns.Get();
  };
  auto timer = [](engine::Object* ring) { return ring->Find("ResourceBoostTimer"); };

  // A boost that ended before the ring opened shows no time.
  SetFarm(svc_.net.tick, svc_.net.tick - 7200 * kSec, 3600);
  engine::Object* ring = open();
  EXPECT_FALSE(timer(ring)->ActiveSelf());
  // The expected label goes through the same text lookups instead of a spelled-out string. Its
  // last argument, 1, agrees with the single item held.
  EXPECT_EQ(ring->Find("47/Label")->GetComponent<widgets::UILabel>()->Text(),
            base::Format("[b]{0}[/b]",
                         text::QorLocal::Format("String_Name_ActionButton", 67,
                                                text::QorLocal::Get("String_Name_ActionButton", 9),
                                                int64_t{1})));
  auto* gather = ring->Find("18/Sprite")->GetComponent<widgets::UISprite>();
  EXPECT_EQ(gather->SpriteName(), "Btn_GatherFood");
  EXPECT_NE(gather->color, widgets::Color::White());  // just collected: nothing worth taking

  // A running boost counts down on the ring and hides when it ends.
  SetFarm(svc_.net.tick, svc_.net.tick - 60 * kSec, 3600);
  ring = open();
  ASSERT_TRUE(timer(ring)->ActiveSelf());
  EXPECT_EQ(timer(ring)->GetComponent<widgets::UILabel>()->Text(),
            rules::GameUtils::GetTimeTextUseNanoSec(3540 * kSec));
  // 60 s had passed and 3540 s more make 3600, so the clock stands exactly on the boost's end,
  // which already counts as over.
  svc_.net.tick += 3540 * kSec;
  Frames(1);
  EXPECT_FALSE(timer(ring)->ActiveSelf());

  // A production tick that makes the farm worth collecting lights the open ring's button.
  gather = ring->Find("18/Sprite")->GetComponent<widgets::UISprite>();
  auto* chain = ring->GetComponent<BuildingBtnChainUI>();
  chain->OnUpdateResourceProductionTimer(Buildings()[6], 0, 0, 0, 0.5f);
  EXPECT_EQ(gather->color, widgets::Color::White());
}

}  // namespace
}  // namespace town::testing
