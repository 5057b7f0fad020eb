// The wall popup: durability raised by effects, the cooldown minutes, the three wall states and
// the two actions with their countdown hooks.
#include <limits>

#include "ScreenTestSupport.h"
#include "protocol/TownCommands.h"
#include "rules/text/Notices.h"
#include "tables/groups/ConstValueTable.h"
#include "tables/groups/ItemTable.h"
#include "town/defence/WallInfoUI.h"
#include "ui/UseGoldCoinUI.h"

namespace town::testing {
namespace {

using nDataTables::ConstValueType;

// The clock stands at 10000 s, and the tests write fire and repair times relative to it. They
// change the town's data first and then call the observer's hooks by hand, since the popup redraws
// from those calls.
class WallInfoUITest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    auto& gate = BuildingSheets().BuildingAbility_Gate;
    // The single gate row gives a durability of 10000, which the 15% effect below raises to 11500.
    gate.clear();
    gate.push_back({2, 10000});
    auto consts = datatables::ConstValueTable();
    // Overwrites the row if the constant is already there. Appending a second one could leave the
    // old value in front, where a search for the first match would still find it.
    auto setConst = [&](ConstValueType t, int v) {
      for (auto& row : consts->ConstValue) {
        if (row.ConstValueType == t) {
          row.Int_value = v;
          return;
        }
      }
      nDataTables::cConstValue row;
      row.ConstValueType = t;
      row.Int_value = v;
      consts->ConstValue.push_back(row);
    };
    setConst(ConstValueType::CVT_RestorationCooldownTimeSec, 1800);
    setConst(ConstValueType::CVT_WallDefenseRestorationValue, 500);
    Bonus(nDataTables::EffectGroupType::EG_MaxWallPoint, 15);
    Text("String_UI_WallInfo", 50002, "{0}/{1}");
    Text("String_UI_WallInfo", 50008, "Cooldown {0} min");
    Text("String_UI_WallInfo", 50009, "Cooling");
    Text("String_UI_WallInfo", 50012, "Not burning");
    Text("String_UI_WallInfo", 50013, "Burning");
    services_.transport.serverTick = 10000 * kSec;
  }
  engine::Object* Open() {
    ui_->MakePopup(ui::PopupType::WallInfo);
    Frames(2);
    return ui_->GetPopupObj(ui::PopupType::WallInfo);
  }
  static WallInfoObserver* Hooks(engine::Object* p) { return p->GetComponent<WallInfoObserver>(); }
  static void NoFireOutPrice() {
    std::erase_if(datatables::ItemTable()->Item_List, [](const auto& r) {
      return r.ItemTypeNum == nDataTables::ItemType::IT_ImmediatelyExtinguish;
    });
  }
  // Old price rows are removed first, so exactly one row is left and its price is the one in
  // force.
  static void PriceFireOut(int32_t gold) {
    nDataTables::cItem_List row;
    row.ItemTypeNum = nDataTables::ItemType::IT_ImmediatelyExtinguish;
    row.GoldCoinCost = gold;
    NoFireOutPrice();
    datatables::ItemTable()->Item_List.push_back(row);
  }
};

// Records only the notify popups; a message sent as an OK popup would leave the list empty and
// fail the count.
struct RecordedToasts : rules::NoticeSink {
  std::vector<std::string> toasts;
  void OpenOKPopup(const std::string&) override {}
  void OpenNotifyPopup(const std::string& t) override { toasts.push_back(t); }
};

// Full hours are dropped and seconds are cut off, not rounded: 5400 s is 90 minutes and gives 30,
// while 59 s gives 0.
TEST_F(WallInfoUITest, MinutesFieldTakesMinutesWithinTheHour) {
  for (auto [sec, min] : {std::pair{1800, 30}, {5400, 30}, {3600, 0}, {59, 0}}) {
    EXPECT_EQ(MinutesField(sec), min) << sec;
  }
}

TEST_F(WallInfoUITest, DurabilityIsRaisedByEffectsAndAnIntactWallHidesItsState) {
  TownObj().WallDamage = 2300;
  engine::Object* p = Open();
  ASSERT_NE(p, nullptr);
  // The damage is taken from the raised maximum: 11500 - 2300 = 9200, which fills 0.8 of the bar.
  // Raising what is left of the base instead would give 8855.
  EXPECT_EQ(Label(p, "HP/Label"), "9200/11500");
  EXPECT_FLOAT_EQ(Get<widgets::UIProgressBar>(p, "HP")->Value(), 0.8f);
  EXPECT_EQ(Label(p, "Repair/State"), "Cooldown 30 min");
  EXPECT_EQ(Label(p, "Repair/Amount"), "500");
  EXPECT_TRUE(Shown(p, "Damaged"));
  EXPECT_TRUE(Shown(p, "State"));
  EXPECT_FALSE(Enabled(p, "Fire/Button"));

  TownObj().WallDamage = 0;
  Hooks(p)->OnHealHomeTownWall();
  EXPECT_TRUE(Shown(p, "Perfect"));
  EXPECT_FALSE(Shown(p, "Damaged"));
  EXPECT_FALSE(Shown(p, "State"));

  // A damage out of range saturates the durability instead of wrapping it.
  TownObj().WallDamage = std::numeric_limits<int32_t>::min();
  // Subtracting the lowest int32 from 11500 gives 2147495148, above the int32 limit of 2147483647,
  // so the label stops at that limit.
  Hooks(p)->OnUpdateWallDamage();
  EXPECT_EQ(Label(p, "HP/Label"), "2147483647/11500");

  // A gate without its level row shows an empty bar instead of dividing by zero.
  BuildingSheets().BuildingAbility_Gate.clear();
  Hooks(p)->OnUpdateWallDamage();
  EXPECT_FLOAT_EQ(Get<widgets::UIProgressBar>(p, "HP")->Value(), 0.0f);
}

// Follows one wall through both actions. The fire ends at 10300 s, so it has 300 s left on the
// test's clock, and the hook is fed 299 s as the next second of the countdown.
TEST_F(WallInfoUITest, BurningWallOffersBothActionsAndRepairCoolsDownThroughTheHubHooks) {
  TownObj().WallDamage = 100;
  TownObj().FireEndTick = 10300 * kSec;
  engine::Object* p = Open();
  EXPECT_EQ(Label(p, "Fire/State"), "Burning");
  EXPECT_TRUE(Enabled(p, "Fire/Button"));
  EXPECT_TRUE(Enabled(p, "Repair/Button"));
  Hooks(p)->OnUpdateWallBurnTimer(0, 0, 299 * kSec, 0);
  EXPECT_TRUE(Shown(p, "Fire/Time"));
  EXPECT_NE(Label(p, "Fire/Time"), "");

  // Putting it out asks for the gold first; its confirmation sends the request.
  PriceFireOut(300);
  Tap(p, "Fire/Button");
  auto* gold = ui_->GetPopupObj<ui::UseGoldCoinUI>(ui::PopupType::UseGoldCoin);
  ASSERT_NE(gold, nullptr);
  EXPECT_TRUE(actions_.requests.empty());
  gold->OKCallback();
  ASSERT_EQ(actions_.requests.size(), 1u);
  EXPECT_EQ(actions_.requests[0].first, "ReqEndHomeTownWallFire");
  // An end time equal to the current time already counts as over, so the fire state clears
  // although the clock hasn't moved.
  TownObj().FireEndTick = 10000 * kSec;
  Hooks(p)->OnFinishWallBurnTimer();
  EXPECT_EQ(Label(p, "Fire/State"), "Not burning");
  EXPECT_FALSE(Enabled(p, "Fire/Button"));
  EXPECT_FALSE(Shown(p, "Fire/Time"));

  // Repair: sent at once; the cooldown keeps the button off, also across a refill.
  Tap(p, "Repair/Button");
  EXPECT_EQ(actions_.requests.back().first, "ReqHealHomeTownWall");
  // The repair is stamped with the current time, which starts the 1800 s cooldown. The refill
  // after the start hook must not turn the button on again.
  TownObj().WallHealLastTick = 10000 * kSec;
  Hooks(p)->OnStartWallHealTimer();
  Hooks(p)->OnHealHomeTownWall();
  Hooks(p)->OnUpdateWallHealTimer(0, 0, 1799 * kSec, 0);
  EXPECT_FALSE(Enabled(p, "Repair/Button"));
  EXPECT_EQ(Label(p, "Repair/State"), "Cooling");
  EXPECT_TRUE(Shown(p, "Repair/Time"));
  // The clock still stands at the moment of the repair, so it is this hook that ends the cooldown
  // on screen, not a comparison of times.
  Hooks(p)->OnFinishWallHealTimer();
  EXPECT_TRUE(Enabled(p, "Repair/Button"));
  EXPECT_FALSE(Shown(p, "Repair/Time"));
}

TEST_F(WallInfoUITest, PuttingOutAFireWithoutItsPriceRowIsRefusedWithANotice) {
  RecordedToasts notices;
  // Setting the sink hands back the former one, which is kept for the end of the test.
  auto* before = core::services::Set<rules::NoticeSink>(&notices);
  NoFireOutPrice();
  TownObj().FireEndTick = 10300 * kSec;
  engine::Object* p = Open();
  Tap(p, "Fire/Button");
  // Without a price row the tap must not open the gold question, as there is no amount to ask for.
  // One notice is the only result.
  EXPECT_EQ(ui_->GetPopupObj(ui::PopupType::UseGoldCoin), nullptr);
  EXPECT_TRUE(actions_.requests.empty());
  EXPECT_EQ(notices.toasts.size(), 1u);
  // The recorder lives on this test's stack, so the former sink must return before the test ends.
  // The checks above are EXPECTs, which carry on after a failure and still reach this line.
  core::services::Set<rules::NoticeSink>(before);
}

}  // namespace
}  // namespace town::testing
