/*
 * Checks the screens that show a building's numbers: the information screen, the level table, the
 * compact rows and the resource output board. A test first edits the shared data sheets or the
 * town's buildings, then opens a popup, hands it its data and runs a frame, and finally reads
 * labels by their path in the object tree. Row and column names in those paths are numbers, so a
 * missing path is how the tests see that a value was left out. Actions that reach the server are
 * checked by counting the requests sent. The order matters, because edits made after a popup is
 * filled show up only when it is filled again.
 */
#include <array>
#include <string>

#include "rules/device/TableCache.h"
#include "tables/groups/DetailDisplayPopupTable.h"
#include "tables/groups/EffectTable.h"
#include "tables/groups/TechnologyTable.h"
#include "town/buildings/BuildingInfoUI.h"
#include "town/buildings/BuildingTestSupport.h"
#include "town/buildings/DetailInfoPopup.h"
#include "town/buildings/ResourcesInfoPopup.h"
#include "ui/Popups.h"
#include "ui/UseGoldCoinUI.h"

namespace town::testing {
namespace {

using nDataTables::BuildHammerSlot;
using nDataTables::BuildHammerType;
using nDataTables::BuildingState;
using nDataTables::TownBuildHammerWorkState;
using pc::CommandID;

// town_ stays null until a test opens the town itself; OpenInfo then passes a null build point,
// which is enough for the tests that read the screen alone.
class BuildingInfoTest : public BuildingScreenTest {
 protected:
  // Opens the screen for one building with the sheet row of its kind and level, and runs a frame
  // so that the result can be read at once.
  BuildingInfoUI* OpenInfo(const BuildingObj& b) {
    auto* info = Open<BuildingInfoUI>(ui::PopupType::BuildingInfo);
    const nDataTables::cBuild_Buildings* row = Row(static_cast<BuildingType>(b.Type), b.Level);
    info->SetData(town_ ? town_->FindBuildPoint(b.Pos) : nullptr, b, row);
    Frames(1);
    return info;
  }
  // The sample ships no watch tower levels: three bare ones.
  static void AddWatchTowerLevels() {
    // Fields not set here stay zero. The reports and power that the tests expect for these levels
    // are not in these rows; they come from the ability sheet.
    for (int level = 1; level <= 3; ++level) {
      nDataTables::cBuild_Buildings row{};
      row.Level = level;
      row.BuildingType = BuildingType::BT_WatchTower;
      BuildingSheets().Build_Buildings.push_back(row);
    }
  }
  MyTownUI* town_ = nullptr;
};

// The same gate at the same level is used for each state, so a different label or handler can come
// from the state alone.
TEST_F(BuildingInfoTest, TheFunctionButtonFollowsTheBuildingsState) {
  struct Case {
    BuildingState state;
    const char* label;
    const char* handler;
  };
  const Case cases[] = {
      {BuildingState::BuildingState_Upgrading, "Cancel upgrade", "SelectUpgradeCancelBtn"},
      {BuildingState::BuildingState_GateDamagedUpgrade, "Cancel upgrade", "SelectUpgradeCancelBtn"},
      {BuildingState::BuildingState_Demolishing, "Cancel demolition", "SelectDemolishCancelBtn"},
      {BuildingState::BuildingState_Training, "Cancel training", "SelectTrainingCancelBtn"},
      {BuildingState::BuildingState_TreatmentInjured, "Cancel treatment",
       "SelectTreatmentCancelBtn"},
      {BuildingState::BuildingState_Research, "Cancel research", "SelectReserchCancelBtn"},
      {BuildingState::BuildingState_CraftingDefenseWeapon, "Cancel crafting",
       "SelectCancelCraftDefenseWeaponBtn"},
      {BuildingState::BuildingState_ProduceResource, "Demolish", "SelectDemolishBuildingBtn"},
      {BuildingState::BuildingState_TrainingDone, "Demolish", "SelectDemolishBuildingBtn"},
  };
  for (const Case& c : cases) {
    BuildingObj gate = Building(2, BuildingType::BT_Gate, 2, static_cast<uint16_t>(c.state));
    BuildingInfoUI* info = OpenInfo(gate);
    EXPECT_EQ(Text(&info->GetObject(), "FuncButton/Label"), c.label) << c.handler;
    // The handler is checked besides the label, because a right caption could still sit on a
    // button that does something else.
    EXPECT_EQ(info->funcHandler, c.handler);
    ui_->CloseAllPopup();
    Frames(1);
  }
  // A cancel asks first; only its OK sends.
  SetHammers({Hammer(BuildHammerType::BHT_Permanent, BuildHammerSlot::BHS_First,
                     TownBuildHammerWorkState::TBHWS_Upgrading, 2, 600 * kSec)});
  // The hammer above carries 2, the gate's own position, so the upgrade to cancel has a matching
  // task.
  BuildingInfoUI* info = OpenInfo(Building(
      2, BuildingType::BT_Gate, 2, static_cast<uint16_t>(BuildingState::BuildingState_Upgrading)));
  info->FuncButton->Click();
  Frames(1);
  auto* ok = ui_->GetPopupObj<ui::OKPopup>(ui::PopupType::OK);
  ASSERT_NE(ok, nullptr);
  EXPECT_EQ(ok->TitleLabel->Text(), "Cancel upgrade");
  EXPECT_EQ(Sent(CommandID::CancelHammerTask), 0u);
  ok->OnClickOKButton();
  EXPECT_EQ(Sent(CommandID::CancelHammerTask), 1u);
}

// Runs past both ends of the castle's levels, then removes one value to see its row disappear.
TEST_F(BuildingInfoTest, LevelsStopAtTheEndsAndZeroValuesAddNoRow) {
  // A castle still under construction shows level 1.
  BuildingInfoUI* info = OpenInfo(Building(1, BuildingType::BT_Castle, 0));
  EXPECT_EQ(info->buildingLevel, 1);
  EXPECT_EQ(Text(&info->GetObject(), "Level"), "Lv.1 Castle");
  EXPECT_EQ(Text(&info->GetObject(), "Table/1/Title"), "Troop limit");
  EXPECT_EQ(Text(&info->GetObject(), "Table/1/Value"), "+1000");
  EXPECT_EQ(Text(&info->GetObject(), "Table/2/Value"), "+10");
  info->SelectLeftBtn();
  EXPECT_EQ(info->buildingLevel, 1);
  // From level 1, 20 presses reach level 21; the other five must change nothing.
  for (int i = 0; i < 25; ++i) info->SelectRightBtn();
  EXPECT_EQ(info->buildingLevel, 21);  // the castle's rows go to level 21
  // A power of 0 is left out.
  BuildingSheets().BuildingAbilityDisplay_Castle[3].PowerPoint = 0;
  // The sheet is indexed from zero, so entry 3, changed above, is the row of level 4.
  info->SetCurrentLevelDetailInfo(4);
  // Old rows go away at the end of the frame; without it the previous level's second row could
  // still be found below.
  Frames(1);
  EXPECT_NE(info->GetObject().Find("Table/1"), nullptr);
  EXPECT_EQ(info->GetObject().Find("Table/2"), nullptr);
}

TEST_F(BuildingInfoTest, KindsReadTheirOwnRowsOrNone) {
  // A kind without a level sheet still names its level, with an empty table.
  BuildingInfoUI* market = OpenInfo(Building(1, BuildingType::BT_Marketplace, 1));
  // rfind with start 0 matches only at the beginning, so this tests the prefix and leaves the
  // building's name open.
  EXPECT_EQ(Text(&market->GetObject(), "Level").rfind("Lv.1 ", 0), 0u);
  EXPECT_EQ(market->GetObject().Find("Table/1"), nullptr);
  // Both archer tower kinds read one sheet: the same rows at the same level.
  BuildingInfoUI* first = OpenInfo(Building(3, BuildingType::BT_ArcherTower, 2));
  // The text is copied before the next OpenInfo, which may fill the same screen with the other
  // tower.
  const std::string firstValue = Text(&first->GetObject(), "Table/1/Value");
  BuildingInfoUI* second = OpenInfo(Building(4, BuildingType::BT_ArcherTower2, 2));
  // Without this check two blank values would pass as equal.
  EXPECT_FALSE(firstValue.empty());
  EXPECT_EQ(Text(&second->GetObject(), "Table/1/Value"), firstValue);
}

// Covers both ways a demolition can start: with no free slot a coin popup asks for payment, with a
// free one a plain confirmation comes first.
TEST_F(BuildingInfoTest, DemolishWithoutAnIdleSlotRentsWholeItemsForTheWorkTime) {
  nDataTables::cBuilding_Attribute* depot = nullptr;
  // The pointer goes into the sheet's own list, so nothing may be added to that list while depot
  // is in use.
  for (auto& a : BuildingSheets().Building_Attribute) {
    if (a.BuildingType == BuildingType::BT_Depot) depot = &a;
  }
  ASSERT_NE(depot, nullptr);
  depot->DemolishBuild = 1;
  struct Case {
    float workAmount;  // seconds at the sample's speed of 1
    int64_t price;
  };
  // 1.25 rental items of work (172,800 s each) ask for 2; less than one asks for 1.
  for (const Case& c : {Case{216000, 200}, Case{3600, 100}}) {
    Row(BuildingType::BT_Depot, 1)->WorkAmount = c.workAmount;
    // The first slot is busy. The second has the idle state but false as its last argument, and so
    // does not count as free; otherwise the confirmation would open instead of the coin popup.
    SetHammers({Hammer(BuildHammerType::BHT_Permanent, BuildHammerSlot::BHS_First,
                       TownBuildHammerWorkState::TBHWS_Upgrading, 11),
                Hammer(BuildHammerType::BHT_Period, BuildHammerSlot::BHS_Second,
                       TownBuildHammerWorkState::TBHWS_Idle, 0, 0, false)});
    BuildingInfoUI* info = OpenInfo(Building(6, BuildingType::BT_Depot, 1));
    info->SelectDemolishBuildingBtn();
    Frames(1);
    auto* gold = ui_->GetPopupObj<ui::UseGoldCoinUI>(ui::PopupType::UseGoldCoin);
    ASSERT_NE(gold, nullptr);
    // An item costs 100: 216,000 / 172,800 = 1.25 is rounded up to 2 items and 200 coins, and
    // 3,600 seconds still take one whole item.
    EXPECT_EQ(gold->needGoldCoin, c.price) << c.workAmount;
    // Closed before the next case, so that the popup found there is a new one with its own price.
    ui_->CloseAllPopup();
    Frames(1);
  }
  // With an idle slot: the confirmation, then the request.
  SetHammers({Hammer(BuildHammerType::BHT_Permanent, BuildHammerSlot::BHS_First,
                     TownBuildHammerWorkState::TBHWS_Idle)});
  BuildingInfoUI* info = OpenInfo(Building(6, BuildingType::BT_Depot, 1));
  info->SelectDemolishBuildingBtn();
  Frames(1);
  auto* ok = ui_->GetPopupObj<ui::OKPopup>(ui::PopupType::OK);
  ASSERT_NE(ok, nullptr);
  EXPECT_EQ(ok->ExplainLabel->Text(), "Demolish this building?");
  ok->OnClickOKButton();
  EXPECT_EQ(Sent(CommandID::DemolishBuilding), 1u);
}

// The expected numbers fit a table 1,000 units wide. Ratios 20, 50 and 30 make columns of 200, 500
// and 300, whose middles are 100, 200 + 250 = 450 and 700 + 150 = 850. Right to left gives the
// same distances with a minus sign.
TEST_F(BuildingInfoTest, DetailCellsSitInTheMiddleOfTheirColumnsBothWays) {
  struct Case {
    bool rtl;
    std::array<float, 3> x;
  };
  for (const Case& c : {Case{false, {100, 450, 850}}, Case{true, {-100, -450, -850}}}) {
    auto* p = Open<DetailInfoPopup>(ui::PopupType::BuildingDetailInfo);
    p->isArabUI = c.rtl;
    const float ratios[] = {20, 50, 30};
    const int widths[] = {390, 990, 590};
    // The running position is where the next column starts. It has to begin at 0, and the cells
    // must be placed in order, because each one moves it on by its own ratio.
    p->LastRatioPositionX = 0;
    for (int i = 0; i < 3; ++i) {
      auto* label =
          p->GetObject().CreateChild("Cell" + std::to_string(i))->AddComponent<widgets::UILabel>();
      p->PlaceCell(*label, "v", ratios[i]);
      EXPECT_FLOAT_EQ(label->GetObject().LocalPosition().x, c.x[i]) << c.rtl << i;
      // Label widths are in the label's own units, at half scale: a column of 200 is 400 wide
      // there, less 10, which gives 390.
      EXPECT_EQ(label->Width(), widths[i]);
      EXPECT_FLOAT_EQ(label->GetObject().LocalScale().x, 0.5f);
    }
    ui_->CloseAllPopup();
    Frames(1);
  }
}

// Unlike the information screen, which drops a zero value, this table keeps its cell so that the
// columns stay aligned from level to level.
TEST_F(BuildingInfoTest, TheDetailTableHasARowPerLevelAndShowsZeros) {
  // Entry 1 is level 2, the row read as "+0" further down.
  BuildingSheets().BuildingAbilityDisplay_Castle[1].PowerPoint = 0;
  auto* p = Open<DetailInfoPopup>(ui::PopupType::BuildingDetailInfo);
  p->SetData(Building(1, BuildingType::BT_Castle, 3));
  Frames(1);
  engine::Object* root = &p->GetObject();
  EXPECT_EQ(Text(root, "Label_Name"), "Castle");
  // Paths are Grid/level/column, and column 0 is the level itself. The building is at level 3, yet
  // the table runs through to level 21.
  for (int level = 1; level <= 21; ++level) {
    EXPECT_EQ(Text(root, "Grid/" + std::to_string(level) + "/0"), "" + std::to_string(level));
  }
  EXPECT_EQ(root->Find("Grid/22"), nullptr);
  // The level rows stand one under the other, not on top of each other.
  EXPECT_FLOAT_EQ(root->Find("Grid/2")->LocalPosition().y,
                  root->Find("Grid/1")->LocalPosition().y - 64.0f);
  // Level 21 is 20 steps of 64 below level 1, so a spacing error that adds up over the rows is
  // caught too.
  EXPECT_FLOAT_EQ(root->Find("Grid/21")->LocalPosition().y,
                  root->Find("Grid/1")->LocalPosition().y - 20 * 64.0f);
  EXPECT_EQ(Text(root, "Grid/2/2"), "+0");
  EXPECT_EQ(Text(root, "Grid/3/1"), "+3000");
  EXPECT_EQ(Text(root, "Title/0"), "Level");
  EXPECT_EQ(Text(root, "Title/1"), "Troop limit");
  EXPECT_EQ(Text(root, "Title/2"), "Power");
  // The barrack's third column is a text of its own sheet.
  auto* b = Open<DetailInfoPopup>(ui::PopupType::BuildingDetailInfo);
  // Levels 1 and 3 are read for a barrack of level 2, which shows that its own level does not
  // limit the table.
  b->SetData(Building(4, BuildingType::BT_FootmanBarrack, 2));
  Frames(1);
  EXPECT_EQ(Text(&b->GetObject(), "Grid/1/3"), "Axemen");
  EXPECT_EQ(Text(&b->GetObject(), "Grid/3/3"), "Axemen and spearmen");
  EXPECT_EQ(Text(&b->GetObject(), "Grid/1/2"), "+0.05%");
}

TEST_F(BuildingInfoTest, TheWatchTowersReportsColumnIsTheSheetsNumber) {
  AddWatchTowerLevels();
  auto* w = Open<DetailInfoPopup>(ui::PopupType::BuildingDetailInfo);
  w->SetData(Building(10, BuildingType::BT_WatchTower, 1));
  Frames(1);
  engine::Object* root = &w->GetObject();
  EXPECT_EQ(Text(root, "Title/1"), "Reports");
  // The report count is a bare number, while the power beside it carries a plus sign.
  EXPECT_EQ(Text(root, "Grid/2/1"), "2");
  EXPECT_EQ(Text(root, "Grid/3/1"), "3");
  EXPECT_EQ(Text(root, "Grid/3/2"), "+30");
}

// The watch tower's information shows its power alone: its report column (a text key) is the
// level table's, and no row of it appears here at any level.
TEST_F(BuildingInfoTest, TheWatchTowersInformationShowsItsPowerAlone) {
  AddWatchTowerLevels();
  BuildingInfoUI* info = OpenInfo(Building(10, BuildingType::BT_WatchTower, 1));
  engine::Object* root = &info->GetObject();
  // The first pass reads level 1, the second level 2. The press at the end of each pass moves to
  // the next level, so the last one leaves the screen at level 3 unread.
  for (const char* power : {"+10", "+20"}) {
    EXPECT_EQ(Text(root, "Table/1/Title"), "Power");
    EXPECT_EQ(Text(root, "Table/1/Value"), power);
    EXPECT_EQ(root->Find("Table/2"), nullptr);
    info->SelectRightBtn();
    Frames(1);
  }
}

// The national treasure's level sheet has a nation column after the level: the columns are
// numbered without it, and only the label rows and level rows of the display row's nation count,
// in sheet order. Rows of another nation ahead of them change nothing.
TEST_F(BuildingInfoTest, NationColumnsAreSkippedAndOnlyTheDisplayNationsRowsCount) {
  using nDataTables::NationType;
  // Both sheets get rows of the east nation at the front, where code that took rows by position
  // alone would pick them first.
  auto& sheets = BuildingSheets();
  nDataTables::cBuildingAbility_Display east{};
  east.BuildingType = BuildingType::BT_NationalTreasure;
  east.NationType = NationType::NT_East;
  east.BuildingAbility_Info_Key = 2;  // "Troop limit": must label nothing here
  east.PlusOrMinus = "-";
  // Five copies are enough to cover the label rows 1 to 4: if they were counted, the first title
  // would be "Troop limit" instead of "Lord effect".
  sheets.BuildingAbility_Display.insert(sheets.BuildingAbility_Display.begin(), 5, east);
  nDataTables::cBuildingAbilityDisplay_NationalTreasure eastLevel{};
  eastLevel.BuildingLevel = 1;
  eastLevel.NationType = NationType::NT_East;
  eastLevel.SingleEffect = 9;
  eastLevel.PowerPoint = 999;
  // This row is also of level 1, so a search by level alone would find it and show 9 where the
  // test expects +1%.
  sheets.BuildingAbilityDisplay_NationalTreasure.insert(
      sheets.BuildingAbilityDisplay_NationalTreasure.begin(), eastLevel);

  auto* p = Open<DetailInfoPopup>(ui::PopupType::BuildingDetailInfo);
  p->SetData(Building(27, BuildingType::BT_NationalTreasure, 1));
  Frames(1);
  engine::Object* root = &p->GetObject();
  EXPECT_EQ(Text(root, "Title/0"), "Level");
  EXPECT_EQ(Text(root, "Title/1"), "Lord effect");  // SingleEffect: label row 1
  EXPECT_EQ(Text(root, "Title/2"), "Alliance effect");
  EXPECT_EQ(Text(root, "Title/4"), "Power");  // PowerPoint: label row 4
  // The level and four value columns are the whole table; counting the nation column would push
  // the titles one place on.
  EXPECT_EQ(root->Find("Title/5"), nullptr);
  EXPECT_EQ(Text(root, "Grid/1/1"), "+1%");
  EXPECT_EQ(Text(root, "Grid/1/4"), "+10");
  EXPECT_EQ(Text(root, "Grid/2/1"), "+2%");

  // The information screen has to follow the same nation rule, so it is checked against the same
  // changed sheets.
  BuildingInfoUI* info = OpenInfo(Building(27, BuildingType::BT_NationalTreasure, 1));
  EXPECT_EQ(Text(&info->GetObject(), "Table/1/Title"), "Lord effect");
  EXPECT_EQ(Text(&info->GetObject(), "Table/1/Value"), "+1%");
}

// The zeros at the end of values stand for values not shown. In x, the entries past count are
// fillers and are not compared.
TEST_F(BuildingInfoTest, CompactRowsPlaceTheirLabelsByHowManyValuesTheyShow) {
  struct Case {
    std::array<int, 4> values;
    int count;
    std::array<float, 4> x;
  };
  const Case cases[] = {{{5, 120, 0, 0}, 2, {-118, 106, 0, 0}},
                        {{5, 120, 30, 0}, 3, {-225, -16, 182, 0}},
                        {{5, 120, 30, 7}, 4, {-229, -104, 44, 182}}};
  for (const Case& c : cases) {
    auto* row = widgets::CreateView<BuildingDetailInfoList>(*engine_, "", nullptr, "Row");
    // InitInfo both counts the values and places the labels: 5 and 120 alone count 2 and sit at
    // -118 and 106, while a third value moves the first label out to -225.
    row->InitInfo(c.values);
    EXPECT_EQ(row->attributeCount, c.count);
    widgets::UILabel* labels[] = {row->lbLv.Get(), row->lbValue1.Get(), row->lbValue2.Get(),
                                  row->lbValue3.Get()};
    for (int i = 0; i < c.count; ++i) {
      EXPECT_FLOAT_EQ(labels[i]->GetObject().LocalPosition().x, c.x[i]) << c.count << i;
    }
    // The last label belongs to the fourth value, so it must be hidden in the rows of two and
    // three.
    EXPECT_EQ(row->lbValue3->GetObject().ActiveSelf(), c.count == 4);
  }
}

TEST_F(BuildingInfoTest, ResourceOutputRoundsGroupsAndListsTheHighestLevelFirst) {
  // A half goes up: rounding halves to the even number would give 1,234 here. The comma appears
  // from a thousand on, so 150 has none.
  EXPECT_EQ(ResourceAmountText(1234.5), "1,235");
  EXPECT_EQ(ResourceAmountText(150.4), "150");
  // A second farm of level 1 and one still being built.
  Buildings().push_back(Building(7, BuildingType::BT_Farm, 1));
  // Level 0 marks the farm as still under construction; it must neither add to the sum nor get a
  // row.
  Buildings().push_back(Building(8, BuildingType::BT_Farm, 0));
  town_ = OpenTown();  // registers the town's popups
  ui_->MakePopup(ui::PopupType::ResourcesInfo);
  Frames(1);
  auto* p = ui_->GetPopupObj<ResourcesInfoPopup>(ui::PopupType::ResourcesInfo);
  ASSERT_NE(p, nullptr);
  engine::Object* root = &p->GetObject();
  // Level 3 gives 1,800 and level 1 600 an hour; the farm under construction adds nothing.
  EXPECT_EQ(Text(root, "FoodButton/Label"), "2,400/h");
  EXPECT_EQ(Text(root, "Basic"), "2,400/h");
  EXPECT_EQ(Text(root, "Grid/1/Level"), "Lv.3");
  // The row keeps the building's own output and the bonus apart; with no buff yet the bonus is 0.
  EXPECT_EQ(Text(root, "Grid/1/Value"), "1,800+0");
  EXPECT_EQ(Text(root, "Grid/2/Level"), "Lv.1");
  // There are three farms but two rows, as the one of level 0 is left out.
  EXPECT_EQ(root->Find("Grid/3"), nullptr);
  EXPECT_TRUE(root->Find("TroopConsume")->ActiveSelf());
  // The rows stand one under the other.
  EXPECT_LT(root->Find("Grid/2")->LocalPosition().y, root->Find("Grid/1")->LocalPosition().y);
  // The troops' consumption belongs to the food tab, so its hiding also serves below as a sign of
  // which tab is open.
  p->OnClickWood();
  Frames(1);
  EXPECT_FALSE(root->Find("TroopConsume")->ActiveSelf());
  EXPECT_EQ(Text(root, "Grid/1/Level"), "Lv.2");
  // A buff or effect change redraws the open board on its own tab.
  auto effects = std::make_shared<nDataTables::cEffectTable>();
  effects->Effect_Attribute.push_back(
      {.EffectTypeID = nDataTables::EffectTypeID(9001),
       .EffectType = nDataTables::EffectType(901),
       .EffectArgApplyType = nDataTables::EffectArgApplyType::EAAT_PlusRatio});
  // The links run from the buff to the resource: effect 9001 has type 901, and this group ties
  // type 901 to food production.
  effects->EffectGroupAttribute.push_back(
      {.EffectGroupType = nDataTables::EffectGroupType::EG_ProduceFood,
       .EffectType1 = nDataTables::EffectType(901)});
  datatables::Install(effects);
  // Has to follow Install, since the lookup is built from the table in place at the time of the
  // call.
  rules::GameUtils::SetDic_Effect_Attribute();
  auto buffs = std::make_shared<pc::RspMyBuffEffectInfo_data>();
  // The value is a percentage added on top: 2,400 plus 50% is the 3,600 expected below.
  buffs->BuffEffectInfo->LordEffectList = std::vector<pc::Effect>{{9001, 50.0f}};
  core::GameData::MyTownInfo->MyBuffEffectInfo_data = buffs;
  // The observer is called by hand, because setting the town's data directly tells nobody.
  root->GetComponent<ResourcesInfoObserver>()->OnChangeEffect();
  Frames(1);
  EXPECT_EQ(Text(root, "FoodButton/Label"), "3,600/h");
  EXPECT_FALSE(root->Find("TroopConsume")->ActiveSelf());  // still the wood tab
  EXPECT_EQ(Text(root, "Grid/1/Level"), "Lv.2");
  core::GameData::MyTownInfo->MyBuffEffectInfo_data = nullptr;
  root->GetComponent<ResourcesInfoObserver>()->OnChangeBuffInfo();
  // No frame runs in between, so the label must already be right when the observer returns.
  EXPECT_EQ(Text(root, "FoodButton/Label"), "2,400/h");
  rules::GameUtils::SetDic_Effect_Attribute();
  auto* value = widgets::CreateView<ResourcesInfoValue>(*engine_, "", root, "Probe");
  value->SetData("Food", 1234.5);
  EXPECT_EQ(value->LabelValue->Text(), "1,235/h");
}

}  // namespace
}  // namespace town::testing

namespace town::testing {
namespace {

TEST_F(BuildingInfoTest, ATechnologyTableRepeatsItsExplanationInEveryLevelRow) {
  auto& techs = *datatables::TechnologyTable();
  // A copy of the first technology is changed, so the table's own row keeps its display setting.
  nDataTables::cTechnology_Attribute attr = techs.Technology_Attribute.at(0);
  attr.DetailDisplayPopupDisplay = nDataTables::DetailDisplayPopup::DDP_Academy_EffectExplainInfo;
  auto& columns = datatables::DetailDisplayPopupTable()->DetailDisplayPopupAttribute;
  for (int key : {1, 2, 3}) {
    nDataTables::cDetailDisplayPopupAttribute c;
    c.DetailDisplayPopup = attr.DetailDisplayPopupDisplay;
    c.BuildingAbility_Info_Key = key;
    // The three ratios, 25, 50 and 25, add up to 100, the full width of the table.
    c.TapRatio = key == 2 ? 50 : 25;
    columns.push_back(c);
  }
  auto* p = Open<DetailInfoPopup>(ui::PopupType::EffectDetailInfo);
  p->SetData(attr);
  Frames(1);
  engine::Object* root = &p->GetObject();
  EXPECT_EQ(Text(root, "Label_Name"), "Footman Attack");
  EXPECT_EQ(Text(root, "Title/1"), "Effect");
  const std::size_t levels = techs.GetTechnologyDataList(&attr).size();
  // Fixes the count first; with an empty list the loop below would check nothing and still pass.
  ASSERT_EQ(levels, 3u);
  for (std::size_t level = 1; level <= levels; ++level) {
    EXPECT_EQ(Text(root, "Grid/" + std::to_string(level) + "/0"), std::to_string(level));
    // The text is the same in each row because the explanation belongs to the technology and not
    // to the level.
    EXPECT_EQ(Text(root, "Grid/" + std::to_string(level) + "/1"), "Raises Footman Attack");
  }
  // The back key closes whichever table is open.
  p->OnClickBackButton();
  Frames(1);
  EXPECT_FALSE(ui_->IsOpenPopup(ui::PopupType::EffectDetailInfo));
}

// A level change lays the table out again without the previous level's rows, which are only
// destroyed at the end of the frame: the new rows start at the top and stand one under another.
TEST_F(BuildingInfoTest, ALevelChangeLaysTheNewRowsOutFromTheTop) {
  BuildingInfoUI* info = OpenInfo(Building(5, BuildingType::BT_ArcheryBarrack, 1));
  Frames(1);
  engine::Object* root = &info->GetObject();
  // Level 1 must start with four rows, or the later absence of the fourth would prove nothing.
  ASSERT_NE(root->Find("Table/4"), nullptr);
  const float top = root->Find("Table/1")->LocalPosition().y;
  EXPECT_LT(root->Find("Table/2")->LocalPosition().y, top);
  // Level 2 without its power: one row fewer.
  for (auto& r : BuildingSheets().BuildingAbilityDisplay_ArcheryBarrack)
    if (r.BuildingLevel == 2) r.PowerPoint = 0;
  info->SelectRightBtn();
  // The extra frame leaves time for the old rows to be gone and the new ones to settle before
  // positions are read.
  Frames(2);
  EXPECT_EQ(Text(root, "Level"), "Lv.2 Archery Barrack");
  EXPECT_EQ(root->Find("Table/4"), nullptr);
  const engine::Object* rows[] = {root->Find("Table/1"), root->Find("Table/2"),
                                  root->Find("Table/3")};
  // Checked before use, as the positions below are read through these pointers.
  for (const engine::Object* r : rows) ASSERT_NE(r, nullptr);
  // If the old rows still took part in the layout, the first new row would stand below this
  // height.
  EXPECT_FLOAT_EQ(rows[0]->LocalPosition().y, top);
  EXPECT_LT(rows[1]->LocalPosition().y, rows[0]->LocalPosition().y);
  EXPECT_LT(rows[2]->LocalPosition().y, rows[1]->LocalPosition().y);
}
}  // namespace
}  // namespace town::testing
