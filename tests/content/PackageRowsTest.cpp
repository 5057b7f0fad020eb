// The growth rows and bodies, the group blocks and cells, over the shipped sample sheets: growth
// package 1 rewards castle levels 1, 3 (one row not for the cell), 5 and 10; the day's group of
// three purchases holds the alliance pack (a gift), the rare (a gift box first) and the unique.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/package/CashPackageResultUI.h"
#include "content/package/GroupPackageRows.h"
#include "content/package/GrowthPackageRows.h"
#include "content/package/PackageShopParts.h"
#include "content/package/RewardPreviewPopups.h"
#include "content/package/VoucherPackageRows.h"
#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "protocol/ItemShopCommands.h"
#include "protocol/TownCommands.h"
#include "routine/package/HubCashPackage.h"
#include "rules/package/PackageRows.h"
#include "support/RoutineFakes.h"
#include "support/ShippedData.h"
#include "tables/StoreServices.h"
#include "tables/groups/GreatmanTable.h"
#include "ui/UITestSupport.h"

namespace {

namespace pc = packet_client2continent;
using namespace nDataTables;

// Runs rows, blocks and previews as real views over the shipped sheets, with the server's answers
// replaced by state written into the game data. Purchases do not leave the process: the hook
// records the product id in bought_, and that list is what the tests look at.
class PackageRowsTest : public ui::testing::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    // Loaded only after the base setup has run, and dropped in TearDown before the base teardown;
    // the optional makes that order possible.
    shipped_.emplace();
    content::RegisterCashPackageScreens();
    // A fresh answer with no package states in it, so each test starts as a lord who has bought
    // nothing.
    core::GameData::LimitCashPackageList = std::make_shared<pc::RspGetLimitCashPackageList_data>();
    // Castle level 3 splits the growth rewards in two: levels 1 and 3 are reached, 5 and 10 are
    // not.
    RowsCastle(3);
    // The hook is global and the lambda holds this fixture's address, so TearDown has to clear it
    // before the fixture is destroyed; a later purchase would otherwise write into freed memory.
    routine::GetCashPackageHooks().purchase = [this](const std::string& id, auto) {
      bought_.push_back(id);
    };
  }
  void TearDown() override {
    routine::GetCashPackageHooks().purchase = nullptr;
    shipped_.reset();
    UITest::TearDown();
  }
  // Replaces the whole town information with one that holds a single castle, so anything a test
  // put into the town earlier is gone after this call.
  static void RowsCastle(int level) {
    auto info = std::make_shared<core::cMyTownInfo>();
    info->MyBuildingInfo_data = std::make_shared<pc::RspMyBuildingInfo_data>();
    pc::BuildingObj castle;
    castle.Type = static_cast<uint16_t>(BuildingType::BT_Castle);
    castle.Level = static_cast<uint16_t>(level);
    info->MyBuildingInfo_data->Buildings = std::vector<pc::BuildingObj>{castle};
    core::GameData::MyTownInfo = info;
  }
  // Makes the lord the owner of growth package 1, with the given castle levels already taken. The
  // list is replaced, not extended, so a second call describes the complete new state. Having a
  // state at all means the package is bought, even when no level was taken yet.
  static void OwnGrowth(std::vector<int32_t> taken) {
    pc::LordGrowthCashPackageState s;
    s.GrowthCashPackageType = 1;
    s.TownLevelRewardList = std::move(taken);
    core::GameData::LimitCashPackageList->GrowthCashPackageStateList =
        std::vector<pc::LordGrowthCashPackageState>{s};
  }
  // The reference points into the installed table and must not be kept across an installation of
  // another one.
  static const cGrowthCashPackageDisplay& GrowthDisplay() {
    return datatables::CashPackageTable()->GrowthCashPackageDisplay.front();
  }
  // The engine owns the row; the pointer is good until the row or the engine is destroyed.
  content::GrowthPackageProduct* GrowthRow() {
    auto* row = widgets::CreateView<content::GrowthPackageProduct>(*engine_, "", root_, "Row");
    row->SetInfo(GrowthDisplay());
    return row;
  }
  // Collects the reward cells in grid order, which the tests use as the order of the castle
  // levels. Cells already marked as destroyed can still be among the children, so they are passed
  // over.
  static std::vector<content::GrowthPackageReward*> Cells(content::GrowthPackageProduct& row) {
    std::vector<content::GrowthPackageReward*> out;
    for (engine::Object* o : row.RewardGrid->GetObject().Children())
      if (!o->IsDestroyed()) out.push_back(o->GetComponent<content::GrowthPackageReward>());
    return out;
  }
  test::ScopedRoutineServices svc_;
  std::optional<test::ShippedData> shipped_;
  datatables::StoreServices storeServices_;
  std::vector<std::string> bought_;
};

TEST_F(PackageRowsTest, GrowthCellsFollowTheLordsStateAndTheCastle) {
  struct Case {
    const char* name;
    std::optional<std::vector<int32_t>> taken;  // none: not bought
    std::vector<std::string> labels;
    std::vector<bool> enabled;
  };
  // At castle level 3, with level 1 taken, the first cell reads "Received" and is off, the second
  // can be taken, and the last two keep the label "Receive" but stay off because the castle is too
  // low. An unbought package has the same labels with each button off, so the label alone does not
  // tell that a reward is ready.
  const std::vector<Case> cases = {
      {"not bought",
       std::nullopt,
       {"Receive", "Receive", "Receive", "Receive"},
       {false, false, false, false}},
      {"level 1 taken",
       std::vector<int32_t>{1},
       {"Received", "Receive", "Receive", "Receive"},
       {false, true, false, false}},
      {"all taken",
       std::vector<int32_t>{1, 3, 5, 10},
       {"Received", "Received", "Received", "Received"},
       {false, false, false, false}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Cleared for each case, because the unbought one is expressed by there being no state; a
    // state left from another case would make the row count as bought.
    core::GameData::LimitCashPackageList->GrowthCashPackageStateList.reset();
    if (c.taken) OwnGrowth(*c.taken);
    auto* row = GrowthRow();
    const auto cells = Cells(*row);
    // The loop below indexes the case's four labels by cell number, so a different number of cells
    // has to stop the test here.
    ASSERT_EQ(cells.size(), 4u);
    for (size_t i = 0; i < cells.size(); ++i) {
      EXPECT_EQ(cells[i]->ReceiveBtnLabel->Text(), c.labels[i]) << i;
      EXPECT_EQ(cells[i]->ReceiveBtn->IsEnabled(), c.enabled[i]) << i;
      // The highlight goes with the button: a reward that cannot be taken now must not glow.
      EXPECT_EQ(cells[i]->ReceiveBtnEffObj->ActiveSelf(), c.enabled[i]) << i;
    }
    // Exactly one of the two buttons is shown: the buy button before the purchase, the dummy one
    // after it.
    EXPECT_EQ(row->buyBtnObj->GetObject().ActiveSelf(), !c.taken);
    EXPECT_EQ(row->DummyBtnObj->ActiveSelf(), c.taken.has_value());
    // The row is removed and a frame is run, so the next case does not build its row beside the
    // old one.
    engine_->Destroy(&row->GetObject());
    Frames(1);
  }
  // Level 3's row not marked for display stays out of its cell.
  OwnGrowth({1});
  auto* row = GrowthRow();
  // Index 1 is castle level 3, since the cells follow the levels 1, 3, 5 and 10.
  auto* level3 = Cells(*row)[1];
  EXPECT_EQ(level3->LevelLabel->Text(), "Lv. 3");
  EXPECT_TRUE(level3->RepresentativeSlotList[0]->GetObject().ActiveSelf());
  // Level 3 has two reward rows, as the detail body shows, but only one is marked for display, so
  // the second slot of the cell stays off.
  EXPECT_FALSE(level3->RepresentativeSlotList[1]->GetObject().ActiveSelf());
}

TEST_F(PackageRowsTest, GrowthDetailListsEveryLevelWithItsState) {
  OwnGrowth({1});
  auto* body =
      widgets::CreateView<content::GrowthPackageDetailInfoGroup>(*engine_, "", root_, "Body");
  const auto& t = *datatables::CashPackageTable();
  body->SetInfo(t.GrowthCashPackage.front(), GrowthDisplay());
  // Three states at castle level 3: 0 for a level already taken, 1 for one that can be taken now
  // and 2 for one the castle has not reached.
  EXPECT_EQ(body->GetRewardState(1), 0);
  EXPECT_EQ(body->GetRewardState(3), 1);
  EXPECT_EQ(body->GetRewardState(5), 2);
  // A group per level, a button after each one not locked: taken (disabled), ready.
  std::vector<std::string> shown;
  // Groups and buttons are siblings in one table, so walking the children in order also checks
  // that each button stands right after its own group. A group is written as its title and its
  // number of item cells, a button as its label, with a mark when it is disabled.
  for (engine::Object* o : body->table->GetObject().Children()) {
    if (auto* g = o->GetComponent<content::GrowthPackageItemGroup>()) {
      shown.push_back(g->titleLabel->Text() + " " +
                      std::to_string(g->grid->GetObject().Children().size()));
    } else if (auto* b = o->GetComponent<content::PackageReceiveButton>()) {
      shown.push_back(b->label->Text() + (b->button->IsEnabled() ? "" : " (off)"));
    }
  }
  // Level 1 is taken, so its button is there but off. Level 3 has two items and a live button.
  // Levels 5 and 10 are locked and have no button, so their titles follow one another directly.
  EXPECT_EQ(shown,
            (std::vector<std::string>{"Rewards on purchase 1", "Received (off)", "Castle level 3 2",
                                      "Receive", "Castle level 5 1", "Castle level 10 1"}));
  // With the package owned, the bottom information takes the place of the buy button.
  EXPECT_FALSE(body->buyBtnObj->GetObject().ActiveSelf());
  EXPECT_TRUE(body->bottomInfoObj->ActiveSelf());
}

TEST_F(PackageRowsTest, GroupBlockCountsTheBuysLeftAndMarksTheGifts) {
  pc::LordGroupCashPackageState s;
  s.GroupCashPackageGroupType = 1;
  // Two of the group's three purchases are used, hence "1 left". The limit belongs to the group
  // and is shared by its packs.
  s.BuyCnt = 2;
  core::GameData::LimitCashPackageList->GroupCashPackageStateList =
      std::vector<pc::LordGroupCashPackageState>{s};
  auto* block = widgets::CreateView<content::GroupCashPackageGroup>(*engine_, "", root_, "Block");
  block->SetData(datatables::CashPackageTable()->GroupCashPackageGroup.front());
  EXPECT_EQ(block->LimitLabel->Text(), "1 left");
  // The products stand in sheet order: index 0 is the alliance pack, 1 the rare pack and 2 the
  // unique pack.
  auto& rare = *block->ProductList[1];
  EXPECT_EQ(rare.TitleLabel->Text(), "Today's Rare Pack");
  // The gift box first and marked, then the two items; the fourth cell unused.
  EXPECT_TRUE(rare.RepresentativeSlotList[0]->alliancePackageReward);
  EXPECT_EQ(rare.RepresentativeSlotList[0]->Type(), ItemType::IT_ResourceBoxLv1);
  EXPECT_FALSE(rare.RepresentativeSlotList[1]->alliancePackageReward);
  EXPECT_TRUE(rare.RepresentativeSlotList[2]->GetObject().ActiveSelf());
  EXPECT_FALSE(rare.RepresentativeSlotList[3]->GetObject().ActiveSelf());
}

TEST_F(PackageRowsTest, GiftBoxesNeedAnAllianceToBuy) {
  // With no alliance information held, the lord counts as having no alliance, which is what the
  // purchase check has to catch.
  core::GameData::MyAllianceInfo.reset();
  auto* block = widgets::CreateView<content::GroupCashPackageGroup>(*engine_, "", root_, "Block");
  block->SetData(datatables::CashPackageTable()->GroupCashPackageGroup.front());
  block->ProductList[1]->OnClickPurchaseBtn();  // the rare pack carries a gift box
  // The hook writes down each purchase that is started, so an empty list proves that the click
  // stopped before the shop was asked.
  EXPECT_TRUE(bought_.empty());
  // The notice needs frames to appear before the dump of the screen can contain it.
  Frames(2);
  EXPECT_NE(Dump().find("Join an alliance to buy this package."), std::string::npos);
  block->ProductList[2]->OnClickPurchaseBtn();  // the unique pack does not
  // Comparing the whole list also shows that the refused click was not kept and carried out later.
  EXPECT_EQ(bought_, (std::vector<std::string>{"pkg.group.3"}));
}

// Looks a display row up by its voucher type and returns a reference into the installed table. A
// type without a row throws, which fails the test at once where a silent default would be compared
// against.
const cVoucherCashPackageDisplay& VoucherDisplayOf(VoucherCashPackageType type) {
  for (const auto& d : datatables::CashPackageTable()->VoucherCashPackageDisplay)
    if (d.VoucherCashPackageType == type) return d;
  throw std::runtime_error("no display row");
}

TEST_F(PackageRowsTest, VoucherRowsTakeTheClassTheirRewardsCallFor) {
  struct Case {
    VoucherCashPackageType type;
    content::VoucherRowKind kind;
  };
  // The kind comes from the voucher type alone, without a row being built; the check after the
  // loop covers the step from kind to class.
  for (const Case& c :
       {Case{VoucherCashPackageType::VCPT_Daily_Gold_1, content::VoucherRowKind::DailyGold},
        Case{VoucherCashPackageType::VCPT_BuffVoucher_1, content::VoucherRowKind::Buff},
        Case{VoucherCashPackageType::VCPT_7Day_Gift_1, content::VoucherRowKind::Change}})
    EXPECT_EQ(content::GetVoucherRowKind(c.type), c.kind) << static_cast<int>(c.type);
  auto* row = content::AddVoucherRow(
      *engine_, VoucherDisplayOf(VoucherCashPackageType::VCPT_7Day_Gift_1), root_, "Change");
  // The row comes back as a base pointer, so the cast is what shows that the class for changing
  // rewards was really created.
  EXPECT_NE(dynamic_cast<content::VoucherChangePackageList*>(row), nullptr);
}

TEST_F(PackageRowsTest, DailyGoldRowMarksTheBoughtPeriodOrNamesTheBundle) {
  // The bundle group holds 7, 14 and 30 days in table order; the lord owns the 14 days.
  pc::LordVoucherCashPackageState owned;
  owned.VoucherCashPackageType = static_cast<uint16_t>(VoucherCashPackageType::VCPT_Daily_Gold_3);
  auto* mine =
      widgets::CreateView<content::VoucherFixDailyGoldPackageList>(*engine_, "", root_, "Mine");
  // Given a state the lord holds, the row speaks of the period that was bought; given a schedule
  // entry, as further down, it offers the whole bundle.
  mine->SetInfo(owned, VoucherDisplayOf(VoucherCashPackageType::VCPT_Daily_Gold_3));
  EXPECT_FALSE(mine->EffObjList[0]->ActiveSelf());
  // The marks stand in the order 7, 14 and 30 days, so the 14-day voucher lights index 1 and
  // leaves its neighbours dark.
  EXPECT_TRUE(mine->EffObjList[1]->ActiveSelf());
  EXPECT_FALSE(mine->EffObjList[2]->ActiveSelf());
  EXPECT_EQ(mine->BuyTypeLabel->Text(), "14 days");
  EXPECT_TRUE(mine->RepresentativeSlotList[0]->GetObject().ActiveSelf());

  pc::VoucherCashPackageScheduleInfo sale;
  sale.VoucherCashPackageType = static_cast<uint16_t>(VoucherCashPackageType::VCPT_Daily_Gold_2);
  auto* bundle =
      widgets::CreateView<content::VoucherFixDailyGoldPackageList>(*engine_, "", root_, "Bundle");
  // Nothing is bought here, so no period is marked, although the schedule entry itself names one
  // voucher of the bundle.
  bundle->SetInfo(sale, VoucherDisplayOf(VoucherCashPackageType::VCPT_Daily_Gold_2));
  EXPECT_EQ(bundle->titleLabel->Text(), "Gold and food every day");  // the group's name
  EXPECT_EQ(bundle->BuyTypeLabel->Text(), "Choose your period");
  for (auto& mark : bundle->EffObjList) EXPECT_FALSE(mark->ActiveSelf());
}

TEST_F(PackageRowsTest, ChangeRowShowsTheDaysRewardsMarkedForTheCells) {
  pc::VoucherCashPackageScheduleInfo sale;
  sale.VoucherCashPackageType = static_cast<uint16_t>(VoucherCashPackageType::VCPT_7Day_Gift_1);
  auto* row = widgets::CreateView<content::VoucherChangePackageList>(*engine_, "", root_, "Row");
  row->SetInfo(sale, VoucherDisplayOf(VoucherCashPackageType::VCPT_7Day_Gift_1));
  // Seven days of rewards, three of them marked for the cells in order 1..3.
  const ItemType expected[] = {ItemType::IT_Wood1, ItemType::IT_Food1, ItemType::IT_Wood1};
  for (int i = 0; i < 3; ++i) {
    // The cell has to be in use before its type is worth comparing, so this stops the test where
    // the next line only records a failure.
    ASSERT_TRUE(row->RepresentativeSlotList[i]->GetObject().ActiveSelf()) << i;
    EXPECT_EQ(row->RepresentativeSlotList[i]->Type(), expected[i]) << i;
  }
}

TEST_F(PackageRowsTest, FragmentCellsOpenThePreviewOfTheirKindAtItsBest) {
  // The great man's skills listed out of slot order: 3, 1, 2.
  auto hero = std::make_shared<cGreatmanTable>(*datatables::GreatmanTable());
  // The rows of this great man are separated from the rest, put in another order and added after
  // all the others. The preview therefore can rely neither on the rows' position in the sheet nor
  // on their order.
  std::vector<cGreatman_SkillMapping> mine, others;
  for (const auto& r : hero->Greatman_SkillMapping)
    (r.GreatManType == GreatManType::GMT_Greatman01 ? mine : others).push_back(r);
  // Guards the rotation below, which steps two places into the list.
  ASSERT_EQ(mine.size(), 3u);
  // Rotating by two turns slots 1, 2, 3 into 3, 1, 2.
  std::rotate(mine.begin(), mine.begin() + 2, mine.end());
  others.insert(others.end(), mine.begin(), mine.end());
  hero->Greatman_SkillMapping = others;
  datatables::Install(hero);

  auto* cell = widgets::CreateView<content::CashPackageItemSlot>(*engine_, "", root_, "Cell");
  cell->SetData(ItemType::IT_Greatman01Fragment, 5);
  // Calls the cell's click handler directly. The handler chooses the popup from the item: a great
  // man's fragment leads to one preview, an artifact's fragment to the other.
  cell->OnClickRewardIconCB(*cell);
  Frames(1);
  auto* man =
      ui_->GetPopupObj<content::RewardItemInfo_GreatmanUI>(ui::PopupType::RewardItemInfo_Greatman);
  ASSERT_NE(man, nullptr);
  const GreatmanSkillSlotType slots[] = {GreatmanSkillSlotType::GSST_Slot1,
                                         GreatmanSkillSlotType::GSST_Slot2,
                                         GreatmanSkillSlotType::GSST_Slot3};
  // The sheet now says 3, 1, 2, so finding 1, 2, 3 here means that the preview sorts by slot.
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(man->SkillList[i]->GetObject().ActiveSelf()) << i;
    EXPECT_EQ(man->SkillList[i]->data.GreatmanSkillSlotType, slots[i]) << i;
  }
  // The popup has room for kSkills entries; the ones past the three skills must be switched off.
  for (int i = 3; i < content::RewardItemInfo_GreatmanUI::kSkills; ++i)
    EXPECT_FALSE(man->SkillList[i]->GetObject().ActiveSelf()) << i;
  // The first preview is closed and seen to be gone before the same cell opens the second kind.
  man->OnClickBackButton();
  Frames(1);
  EXPECT_FALSE(ui_->IsOpenPopup(ui::PopupType::RewardItemInfo_Greatman));

  // The same cell is filled again with an artifact fragment, so the click has to follow the new
  // item and not the one it held before.
  cell->SetData(ItemType::IT_ArtifactFragment_East1_G2, 3);
  cell->OnClickRewardIconCB(*cell);
  Frames(1);
  auto* relic =
      ui_->GetPopupObj<content::RewardItemInfo_ArtifactUI>(ui::PopupType::RewardItemInfo_Artifact);
  ASSERT_NE(relic, nullptr);
  EXPECT_EQ(relic->GradeLabel->Text(), "Grade 2 at its best");
  EXPECT_FALSE(relic->AbilityNameLabelList[0]->Text().empty());
}

// An item neither sheet knows as a fragment shows only the common part: its name and count,
// with no grade, ability, class or skill left over from an earlier preview.
TEST_F(PackageRowsTest, APreviewOfAnItemThatIsNoFragmentShowsOnlyTheItem) {
  pc::InvenItem food;
  food.ItemType = static_cast<uint16_t>(ItemType::IT_Food1);
  food.ItemCount = 4;
  auto* relic =
      ui_->MakePopup<content::RewardItemInfo_ArtifactUI>(ui::PopupType::RewardItemInfo_Artifact);
  ASSERT_NE(relic, nullptr);
  // Filled directly, without going through a cell, because the subject is what the popup does with
  // an item it finds in no fragment sheet.
  relic->SetInfo(food);
  EXPECT_FALSE(relic->itemNameCountLabel->Text().empty());
  EXPECT_EQ(relic->GradeLabel->Text(), "");
  // Each of the ability labels is checked, not just the first, since a single skipped one would
  // show text that belongs to another item.
  for (auto& name : relic->AbilityNameLabelList) EXPECT_EQ(name->Text(), "");
  auto* man =
      ui_->MakePopup<content::RewardItemInfo_GreatmanUI>(ui::PopupType::RewardItemInfo_Greatman);
  ASSERT_NE(man, nullptr);
  man->SetInfo(food);
  EXPECT_FALSE(man->itemNameCountLabel->Text().empty());
  EXPECT_EQ(man->GroupLabel->Text(), "");
  EXPECT_EQ(man->GroupSprite->SpriteName(), "");
}

TEST_F(PackageRowsTest, SmallGrowthRowTellsSaleOrReadyReward) {
  auto* row =
      widgets::CreateView<content::LimitedGrowthPackageSmallList>(*engine_, "", root_, "Small");
  pc::GrowthCashPackageScheduleInfo sale;
  sale.GrowthCashPackageType = 1;
  // Half of the largest value is an end that is never reached, and it still leaves room to add to
  // it without overflow.
  sale.EndTime = std::numeric_limits<int64_t>::max() / 2;
  row->SetInfo(sale, GrowthDisplay());
  // The sale text is there as soon as the row is filled; the countdown is written only once a
  // frame has run, so this check must come before Frames.
  EXPECT_EQ(row->stateLabel->Text(), "On sale");
  EXPECT_FALSE(row->newNotiObj->ActiveSelf());
  Frames(1);  // the time left replaces the sale text
  EXPECT_NE(row->stateLabel->Text().find(" left"), std::string::npos);

  pc::LordGrowthCashPackageState mine;
  mine.GrowthCashPackageType = 1;
  // The levels taken are read from the game data, not from the state handed to SetInfo: the same
  // `mine` gives "Reward ready" here and "Purchased" below.
  OwnGrowth({1});  // level 3 waits at castle level 3
  row->SetInfo(mine, GrowthDisplay());
  Frames(1);
  EXPECT_EQ(row->stateLabel->Text(), "Reward ready");
  EXPECT_TRUE(row->newNotiObj->ActiveSelf());
  // Levels 1 and 3 are taken and level 5 is above the castle, so nothing waits and both the text
  // and the mark fall back.
  OwnGrowth({1, 3});
  row->SetInfo(mine, GrowthDisplay());
  EXPECT_EQ(row->stateLabel->Text(), "Purchased");
  EXPECT_FALSE(row->newNotiObj->ActiveSelf());
}

}  // namespace
