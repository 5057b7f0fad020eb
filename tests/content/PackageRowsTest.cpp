// The growth rows and bodies, the group blocks and cells, over the shipped sample sheets: growth
// package 1 rewards castle levels 1, 3 (one row not for the cell), 5 and 10; the day's group of
// three purchases holds the alliance pack (a gift), the rare (a gift box first) and the unique.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "content/package/CashPackageResultUI.h"
#include "content/package/GroupPackageRows.h"
#include "content/package/GrowthPackageRows.h"
#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "protocol/ItemShopCommands.h"
#include "protocol/TownCommands.h"
#include "routine/package/HubCashPackage.h"
#include "rules/package/PackageRows.h"
#include "support/RoutineFakes.h"
#include "support/ShippedData.h"
#include "tables/StoreServices.h"
#include "ui/UITestSupport.h"

namespace {

namespace pc = packet_client2continent;
using namespace nDataTables;

class PackageRowsTest : public ui::testing::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    shipped_.emplace();
    content::RegisterCashPackageScreens();
    core::GameData::LimitCashPackageList = std::make_shared<pc::RspGetLimitCashPackageList_data>();
    RowsCastle(3);
    routine::GetCashPackageHooks().purchase = [this](const std::string& id, auto) {
      bought_.push_back(id);
    };
  }
  void TearDown() override {
    routine::GetCashPackageHooks().purchase = nullptr;
    shipped_.reset();
    UITest::TearDown();
  }
  static void RowsCastle(int level) {
    auto info = std::make_shared<core::cMyTownInfo>();
    info->MyBuildingInfo_data = std::make_shared<pc::RspMyBuildingInfo_data>();
    pc::BuildingObj castle;
    castle.Type = static_cast<uint16_t>(BuildingType::BT_Castle);
    castle.Level = static_cast<uint16_t>(level);
    info->MyBuildingInfo_data->Buildings = std::vector<pc::BuildingObj>{castle};
    core::GameData::MyTownInfo = info;
  }
  static void OwnGrowth(std::vector<int32_t> taken) {
    pc::LordGrowthCashPackageState s;
    s.GrowthCashPackageType = 1;
    s.TownLevelRewardList = std::move(taken);
    core::GameData::LimitCashPackageList->GrowthCashPackageStateList =
        std::vector<pc::LordGrowthCashPackageState>{s};
  }
  static const cGrowthCashPackageDisplay& GrowthDisplay() {
    return datatables::CashPackageTable()->GrowthCashPackageDisplay.front();
  }
  content::GrowthPackageProduct* GrowthRow() {
    auto* row = widgets::CreateView<content::GrowthPackageProduct>(*engine_, "", root_, "Row");
    row->SetInfo(GrowthDisplay());
    return row;
  }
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
  const std::vector<Case> cases = {
      {"not bought", std::nullopt, {"Receive", "Receive", "Receive", "Receive"},
       {false, false, false, false}},
      {"level 1 taken", std::vector<int32_t>{1}, {"Received", "Receive", "Receive", "Receive"},
       {false, true, false, false}},
      {"all taken", std::vector<int32_t>{1, 3, 5, 10},
       {"Received", "Received", "Received", "Received"}, {false, false, false, false}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    core::GameData::LimitCashPackageList->GrowthCashPackageStateList.reset();
    if (c.taken) OwnGrowth(*c.taken);
    auto* row = GrowthRow();
    const auto cells = Cells(*row);
    ASSERT_EQ(cells.size(), 4u);
    for (size_t i = 0; i < cells.size(); ++i) {
      EXPECT_EQ(cells[i]->ReceiveBtnLabel->Text(), c.labels[i]) << i;
      EXPECT_EQ(cells[i]->ReceiveBtn->IsEnabled(), c.enabled[i]) << i;
      EXPECT_EQ(cells[i]->ReceiveBtnEffObj->ActiveSelf(), c.enabled[i]) << i;
    }
    EXPECT_EQ(row->buyBtnObj->GetObject().ActiveSelf(), !c.taken);
    EXPECT_EQ(row->DummyBtnObj->ActiveSelf(), c.taken.has_value());
    engine_->Destroy(&row->GetObject());
    Frames(1);
  }
  // Level 3's row not marked for display stays out of its cell.
  OwnGrowth({1});
  auto* row = GrowthRow();
  auto* level3 = Cells(*row)[1];
  EXPECT_EQ(level3->LevelLabel->Text(), "Lv. 3");
  EXPECT_TRUE(level3->RepresentativeSlotList[0]->GetObject().ActiveSelf());
  EXPECT_FALSE(level3->RepresentativeSlotList[1]->GetObject().ActiveSelf());
}

TEST_F(PackageRowsTest, GrowthDetailListsEveryLevelWithItsState) {
  OwnGrowth({1});
  auto* body =
      widgets::CreateView<content::GrowthPackageDetailInfoGroup>(*engine_, "", root_, "Body");
  const auto& t = *datatables::CashPackageTable();
  body->SetInfo(t.GrowthCashPackage.front(), GrowthDisplay());
  EXPECT_EQ(body->GetRewardState(1), 0);
  EXPECT_EQ(body->GetRewardState(3), 1);
  EXPECT_EQ(body->GetRewardState(5), 2);
  // A group per level, a button after each one not locked: taken (disabled), ready.
  std::vector<std::string> shown;
  for (engine::Object* o : body->table->GetObject().Children()) {
    if (auto* g = o->GetComponent<content::GrowthPackageItemGroup>()) {
      shown.push_back(g->titleLabel->Text() + " " +
                      std::to_string(g->grid->GetObject().Children().size()));
    } else if (auto* b = o->GetComponent<content::PackageReceiveButton>()) {
      shown.push_back(b->label->Text() + (b->button->IsEnabled() ? "" : " (off)"));
    }
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"Rewards on purchase 1", "Received (off)",
                                             "Castle level 3 2", "Receive", "Castle level 5 1",
                                             "Castle level 10 1"}));
  EXPECT_FALSE(body->buyBtnObj->GetObject().ActiveSelf());
  EXPECT_TRUE(body->bottomInfoObj->ActiveSelf());
}

TEST_F(PackageRowsTest, GroupBlockCountsTheBuysLeftAndMarksTheGifts) {
  pc::LordGroupCashPackageState s;
  s.GroupCashPackageGroupType = 1;
  s.BuyCnt = 2;
  core::GameData::LimitCashPackageList->GroupCashPackageStateList =
      std::vector<pc::LordGroupCashPackageState>{s};
  auto* block = widgets::CreateView<content::GroupCashPackageGroup>(*engine_, "", root_, "Block");
  block->SetData(datatables::CashPackageTable()->GroupCashPackageGroup.front());
  EXPECT_EQ(block->LimitLabel->Text(), "1 left");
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
  core::GameData::MyAllianceInfo.reset();
  auto* block = widgets::CreateView<content::GroupCashPackageGroup>(*engine_, "", root_, "Block");
  block->SetData(datatables::CashPackageTable()->GroupCashPackageGroup.front());
  block->ProductList[1]->OnClickPurchaseBtn();  // the rare pack carries a gift box
  EXPECT_TRUE(bought_.empty());
  Frames(2);
  EXPECT_NE(Dump().find("Join an alliance to buy this package."), std::string::npos);
  block->ProductList[2]->OnClickPurchaseBtn();  // the unique pack does not
  EXPECT_EQ(bought_, (std::vector<std::string>{"pkg.group.3"}));
}

}  // namespace
