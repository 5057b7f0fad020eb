// The resting place: quick selection, the holy-water production, the revival costs and paths,
// and the rows following the server's state.
#include "ScreenTestSupport.h"
#include "protocol/TroopCommands.h"
#include "rules/town/TownHolder.h"
#include "tables/groups/ConstValueTable.h"
#include "tables/groups/HolyWaterTable.h"
#include "tables/groups/UnitTable.h"
#include "town/MyTownUI.h"
#include "town/TownCamera.h"
#include "town/defence/SpiritPopup.h"
#include "ui/Popups.h"

namespace town::testing {
namespace {

namespace pc = packet_client2continent;

// Each row pairs a unit's price with how many there are. The second case shows that a row which
// can't be filled doesn't end the walk: 70 buys two of 30, and the 10 left still goes to the next
// row for two of 5.
TEST(SpiritCostsTest, QuickSelectionSpendsTheBudgetInRowOrder) {
  struct Case {
    float budget;
    std::vector<std::pair<float, int64_t>> rows;
    std::vector<int64_t> picks;
  };
  const Case cases[] = {
      {100, {{30, 3}, {20, 5}}, {3, 0}},  // 90 spent; 10 left buys no 20
      {70, {{30, 3}, {5, 5}}, {2, 2}},    // 60 spent, then 10
      {0, {{0, 4}, {1, 2}}, {4, 0}},      // a free unit is always taken in full
  };
  for (const Case& c : cases) {
    // The budget labels a failure, since all cases share this one check.
    EXPECT_EQ(SpiritCosts::FastSelect(c.rows, c.budget), c.picks) << c.budget;
  }
}

// The flat bonus is added after the percentage: were it raised as well, the first check would give
// 1.2 × 75 = 90. A 20 read as a plain factor instead of per cent would give far more.
TEST(SpiritCostsTest, ProductionTakesTheRatioAsPerCent) {
  // Standard 100 at power 0.7 with +20 % and +5: 5 + 1.2 × 70.
  EXPECT_FLOAT_EQ(HolyWaterProduction(100, 0.7f, 5, 20), 89.0f);
  EXPECT_FLOAT_EQ(HolyWaterProduction(100, 1.0f, 0, 0), 100.0f);
}

// Each test starts with three spirits of type 9001 and 10 holy water, an amount that falls just
// short of reviving all three. Tests that need another state replace it through SetSpirits.
class SpiritPopupTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    auto& units = datatables::UnitTable()->Unit_Attribute;
    // Rows go in at the front, so a search that takes the first match meets them before any row
    // already in the table. This leaves them as 9003, 9002, 9001, which is not the order by power
    // that the row test expects.
    auto unit = [&](int type, float holy, double power) {
      nDataTables::cUnit_Attribute row;
      row.UnitTypeName = nDataTables::UnitType(type);
      row.HolyWater = holy;
      row.Power = power;
      units.insert(units.begin(), row);
    };
    // At 3.4 each, three cost 10.2 against the 10 held, so both the limit of the quick selection
    // and the rounding of a small lack can be seen.
    unit(9001, 3.4f, 50);
    unit(9002, 1.0f, 10);
    unit(9003, 2.0f, 30);
    auto consts = datatables::ConstValueTable();
    for (auto [t, v] : {std::pair{nDataTables::ConstValueType::CVT_GoldPerHolyWater, 12.0f},
                        {nDataTables::ConstValueType::CVT_RestingPlaceCoinPerHolyWater, 2.0f}}) {
      nDataTables::cConstValue row;
      row.ConstValueType = t;
      row.Float_value = v;
      consts->ConstValue.insert(consts->ConstValue.begin(), row);
    }
    Text("String_UI_Spirit", 34, "<{0}>");
    Text("String_UI_Spirit", 38, "No spirits");
    SetSpirits({{9001, 3}}, 10);
  }
  // Puts a whole new info object in place and tells no one. A popup that is already open has to be
  // notified by the test, through OnUpdateSpiritInfo or an observer hook.
  static void SetSpirits(std::vector<pc::UnitObj> units, int64_t holy) {
    auto info = std::make_shared<pc::RspGetRestingPlaceInfo_data>();
    info->SpiritUnits = std::move(units);
    info->CurrentHolyWater = holy;
    info->MaxHolyWater = 100;
    info->MaxSpirit = 50;
    core::GameData::MyTownInfo->SpiritInfo = info;
  }
  SpiritUnitPopup* OpenRevival() {
    ui_->MakePopup(ui::PopupType::SpiritUnit);
    Frames(2);
    return ui_->GetPopupObj<SpiritUnitPopup>(ui::PopupType::SpiritUnit);
  }
};

TEST_F(SpiritPopupTest, CostsOfAShortSelectionRoundUpAndOpenTheGoldAndCoinWays) {
  SpiritUnitPopup* p = OpenRevival();
  ASSERT_NE(p, nullptr);
  ASSERT_EQ(p->spiritList.size(), 1u);
  // 10 holy water buys two of 3.4 each; all three need 10.2.
  EXPECT_EQ(p->spiritList[0]->selectedCount, 2);
  // Two spirits cost 6.8, which the 10 held covers, so there is nothing to pay for with gold.
  EXPECT_FALSE(Enabled(&p->GetObject(), "GoldButton"));
  // Selecting all ignores what the holy water can pay for: the count goes to 3 and the cost to
  // 10.2, shown as 11.
  p->OnAllSelect();
  EXPECT_EQ(p->spiritList[0]->selectedCount, 3);
  engine::Object* o = &p->GetObject();
  // The row's unit card holds the spirits of its type.
  EXPECT_EQ(Label(o, "Grid/9001/Unit/UnitCount"), "3");
  EXPECT_EQ(Label(o, "HolyCost"), "<11>");
  EXPECT_TRUE(Enabled(o, "GoldButton"));
  EXPECT_TRUE(Enabled(o, "CoinButton"));
  // The lack is 0.2: 3 gold, 1 coin (none held).
  EXPECT_EQ(Label(o, "CoinCost"), "<1>");

  // Holy water that does not cover the selection offers to buy the rest.
  p->OnRevival_Holy();
  auto* lack = ui_->GetPopupObj<SpiritLackHolyPopup>(ui::PopupType::SpiritLackHoly);
  ASSERT_NE(lack, nullptr);
  // The price comes from the exact lack and is rounded last: 0.2 × 12 = 2.4, so 3 gold. Rounding
  // the lack to 1 first would make it 12. Only the label below shows the rounded lack.
  EXPECT_EQ(lack->needGold, 3);
  EXPECT_EQ(Label(&lack->GetObject(), "Lack"), "1");

  // All rows full: the toggle clears them.
  p->OnAllSelect();
  EXPECT_EQ(p->spiritList[0]->selectedCount, 0);
}

// With 20 holy water the 10.2 for all three is covered, so the popup opens with the full row
// selected and the gold way closed.
TEST_F(SpiritPopupTest, EnoughHolyWaterConfirmsAndSendsTheSelection) {
  std::vector<std::pair<std::vector<pc::UnitObj>, bool>> sent;
  ScreenRequests().reqRiseSpirit = [&](const std::vector<pc::UnitObj>& u, bool coin) {
    sent.emplace_back(u, coin);
  };
  SetSpirits({{9001, 3}}, 20);
  // Room for the revived units in the castle.
  for (auto& row : BuildingSheets().BuildingAbility_Castle) row.MaxTroops = 100000;
  SpiritUnitPopup* p = OpenRevival();
  EXPECT_EQ(p->spiritList[0]->selectedCount, 3);
  EXPECT_FALSE(Enabled(&p->GetObject(), "GoldButton"));
  p->OnRevival_Holy();
  auto* ok = ui_->GetPopupObj<ui::OKPopup>(ui::PopupType::OK);
  ASSERT_NE(ok, nullptr);
  // The confirmation stands between the tap and the request; nothing may go out before it is
  // accepted.
  EXPECT_TRUE(sent.empty());
  ok->OnClickOKButton();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].first.size(), 1u);
  EXPECT_EQ(sent[0].first[0].Count, 3);
  // The flag tells a revival paid with coins from one paid with holy water.
  EXPECT_FALSE(sent[0].second);
}

// The update merges the server's list into the open rows. The list arrives as 9002, 9001, 9003,
// but the rows must stand by falling power: 50, 30, 10.
TEST_F(SpiritPopupTest, ServerUpdatesAddRowsByPowerAndRemoveMissingOnes) {
  SpiritUnitPopup* p = OpenRevival();
  // Selects the full count first, so that the drop to one spirit has something to clamp.
  p->spiritList[0]->SetNum(3);
  // A smaller count clamps the selection; a new stronger type is sorted in; 9001 may leave.
  SetSpirits({{9002, 4}, {9001, 1}, {9003, 2}}, 10);
  p->OnUpdateSpiritInfo();
  ASSERT_EQ(p->spiritList.size(), 3u);
  EXPECT_EQ(p->spiritList[0]->info.Type, 9001);
  EXPECT_EQ(p->spiritList[0]->selectedCount, 1);
  EXPECT_EQ(p->spiritList[1]->info.Type, 9003);
  EXPECT_EQ(p->spiritList[2]->info.Type, 9002);
  SetSpirits({{9002, 4}}, 10);
  p->OnUpdateSpiritInfo();
  Frames(1);
  ASSERT_EQ(p->spiritList.size(), 1u);
  EXPECT_EQ(At(&p->GetObject(), "Grid/9001"), nullptr);
}

// The revival button still reacts with no spirits, but answers with a toast and leaves the revival
// popup closed.
TEST_F(SpiritPopupTest, StatusWithoutSpiritsOnlyTellsSo) {
  SetSpirits({}, 10);
  ui_->MakePopup(ui::PopupType::Spirit, true);
  Frames(2);
  engine::Object* o = ui_->GetPopupObj(ui::PopupType::Spirit);
  ASSERT_NE(o, nullptr);
  EXPECT_FALSE(Shown(o, "SpiritEffect"));
  Tap(o, "RevivalButton");
  EXPECT_EQ(actions_.toasts, std::vector<std::string>{"No spirits"});
  EXPECT_FALSE(ui_->IsOpenPopup(ui::PopupType::SpiritUnit));
}

TEST_F(SpiritPopupTest, TheStandardChargeIsTheFirstRowOfTheCastleLevelAndZeroWithout) {
  Text("String_UI_Spirit", 39, "{0} at {1}%");
  // A castle level below 1 is taken as 1, so the rows below are keyed to a level that the popup
  // can look up.
  int castle = rules::GameUtils::GetBuildingLevel(nDataTables::BuildingType::BT_Castle);
  if (castle < 1) castle = 1;
  auto holy = std::make_shared<nDataTables::cHolyWaterTable>();
  // A power of 1 in both the fill and the ward row keeps the rate at 100%, so the label shows the
  // standard charge unchanged.
  nDataTables::cHolyWaterChargeSpeed_HolyWater fill;
  fill.HolyWaterChargePower = 1;
  holy->HolyWaterChargeSpeed_HolyWater = {fill};
  nDataTables::cHolyWaterChargeSpeed_HospitalCapacity ward;
  ward.HolyWaterChargePower = 1;
  holy->HolyWaterChargeSpeed_HospitalCapacity = {ward};
  nDataTables::cHolyWater_StandardChargeAmount first, second, other;
  first.CastleLevel = second.CastleLevel = castle;
  first.HolyWater = 300;
  second.HolyWater = 999;
  other.CastleLevel = castle + 1;
  other.HolyWater = 500;
  // The other level stands first and the matching level appears twice, so 300 proves that the row
  // is found by level and that the first match wins.
  holy->HolyWater_StandardChargeAmount = {other, first, second};
  datatables::Install(holy);
  // Closes the popup and lets a frame pass, so that each call reads a newly built popup and not
  // the text of the last one.
  auto open = [&] {
    ui_->MakePopup(ui::PopupType::Spirit, true);
    Frames(2);
    engine::Object* o = ui_->GetPopupObj(ui::PopupType::Spirit);
    const std::string text = o ? Label(o, "BasicProduction") : std::string("no popup");
    ui_->ClosePopup(ui::PopupType::Spirit);
    Frames(1);
    return text;
  };
  EXPECT_EQ(open(), "300 at 100%");
  // Edits the table already installed. With only the next level's row left the charge is 0; the
  // 500 of that row is not borrowed.
  holy->HolyWater_StandardChargeAmount = {other};
  EXPECT_EQ(open(), "0 at 100%");
}

// Changing the data alone does not redraw the status; the hooks do. They are called directly, once
// for each kind of finished timer, and the effect is checked without a frame in between, so the
// rebuild must happen within the call.
TEST_F(SpiritPopupTest, AFinishedWorkRebuildsTheStatus) {
  ui_->MakePopup(ui::PopupType::Spirit, true);
  Frames(2);
  engine::Object* o = ui_->GetPopupObj(ui::PopupType::Spirit);
  ASSERT_NE(o, nullptr);
  auto* observer = o->GetComponent<SpiritObserver>();
  ASSERT_NE(observer, nullptr);
  EXPECT_TRUE(Shown(o, "SpiritEffect"));
  SetSpirits({}, 10);
  observer->OnFinishHammerTimer(pc::HammerObj{}, pc::BuildingObj{}, false);
  EXPECT_FALSE(Shown(o, "SpiritEffect"));
  SetSpirits({{9001, 2}}, 10);
  observer->OnFinishPeriodHammerTimer(pc::HammerObj{});
  EXPECT_TRUE(Shown(o, "SpiritEffect"));
}

TEST_F(SpiritPopupTest, ThePackageButtonFollowsTheOfferAndTheCameraComesBack) {
  SetSpirits({{9001, 4}}, 10);
  MyTownUI* town = OpenTown();
  ASSERT_NE(town, nullptr);
  UIDraggableTownCamera* cam = town->TownCamera();
  ASSERT_NE(cam, nullptr);
  // Position and zoom are noted before the popup opens, as they are what closing it must restore.
  const engine::Vec3 before = cam->GetObject().LocalPosition();
  const float zoom = cam->ZoomSize();
  bool offered = false;
  std::vector<nDataTables::VoucherPackageBuyPopup> opened;
  // The stub reads the flag by reference, so setting it later changes the answer the popup gets on
  // its next refresh.
  ScreenRequests().buyableVoucherPackage = [&](auto) { return offered; };
  ScreenRequests().openVoucherBuffPopup = [&](auto p) { opened.push_back(p); };
  ui_->MakePopup(ui::PopupType::Spirit, true);
  Frames(2);
  engine::Object* o = ui_->GetPopupObj(ui::PopupType::Spirit);
  ASSERT_NE(o, nullptr);
  EXPECT_FALSE(Shown(o, "PackageButton"));
  offered = true;
  o->GetComponent<SpiritObserver>()->OnGetVoucherCashPackageInfo();
  EXPECT_TRUE(Shown(o, "PackageButton"));
  Tap(o, "PackageButton");
  EXPECT_EQ(opened, std::vector{nDataTables::VoucherPackageBuyPopup::VPBP_RestingPlace});

  // the camera is moved away meanwhile; closing the popup brings it back in 0.3 s
  cam->GetObject().SetLocalPosition({before.x + 300, before.y, before.z});
  ui_->ClosePopup(ui::PopupType::Spirit);
  // The frames let the return movement run to its end. The camera was put 300 units off, so the
  // tolerance of 1 below can't pass unless it really moved back.
  for (int i = 0; i < 40; ++i) Frames(1);
  EXPECT_NEAR(cam->GetObject().LocalPosition().x, before.x, 1.0f);
  EXPECT_NEAR(cam->ZoomSize(), zoom, 0.01f);
}

}  // namespace
}  // namespace town::testing
