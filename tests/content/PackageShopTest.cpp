// The package shop's tabs and kept lists, the limited-package popups and the action package's
// detail, the shop tab and the reward cell, over the shipped sample sheets.
#include <gtest/gtest.h>

#include <limits>

#include "content/items/GreatmanFragmentPopups.h"
#include "content/package/CashPackageResultUI.h"
#include "content/package/GoldShopScreens.h"
#include "content/package/LimitPackageShopUI.h"
#include "content/package/LimitedPackageUI.h"
#include "content/package/PackageDetailInfoUI.h"
#include "content/package/PackageShopParts.h"
#include "content/package/VoucherPackageRows.h"
#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "protocol/ItemShopCommands.h"
#include "protocol/TownCommands.h"
#include "rules/package/CashPackageRules.h"
#include "support/RoutineFakes.h"
#include "support/ShippedData.h"
#include "tables/StoreServices.h"
#include "tables/groups/IntegratedShopTable.h"
#include "tables/groups/ShopFreeGiftTable.h"
#include "ui/UITestSupport.h"

namespace {

namespace pc = packet_client2continent;
using namespace nDataTables;

// An end time far beyond any clock used here, halved so that sums with it do not overflow.
constexpr int64_t kShopForever = std::numeric_limits<int64_t>::max() / 2;
// One hour in nanoseconds, 3600 times 10^9, the unit of the clock and of the expiry times below.
constexpr int64_t kShopHour = 3'600'000'000'000;

// Opens the shop and its popups over an editable copy of the shipped package table. The helpers
// write offers and states into the game data and leave the screens alone; a shop that is already
// open sees a change only after a rebuild, through its observer or through Init.
class PackageShopTest : public ui::testing::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    shipped_.emplace();
    content::RegisterCashPackageScreens();
    // A copy, so edits made by a test do not reach the shipped table.
    cash_ = std::make_shared<cCashPackageTable>(*datatables::CashPackageTable());
    // The group tab of the shipped sample stays out of the tab strips below.
    for (auto& g : cash_->GroupCashPackageGroup) g.Available = 0;
    // The installed table and cash_ are one object, so a test can still change a row through cash_
    // before it opens the shop.
    datatables::Install(cash_);
    core::GameData::LimitCashPackageList = std::make_shared<pc::RspGetLimitCashPackageList_data>();
    // Empty but not null, because Action appends through this pointer.
    core::GameData::lordActionCashPackageStateList =
        std::make_shared<std::vector<pc::LordActionCashPackageState>>();
    // Level 5 lies within the castle range of the sample packages; one of the tests moves the
    // castle out of it.
    Castle(5);
    // A fixed clock well above zero, so times a few hours before or after it stay positive and the
    // countdowns do not depend on the machine's time.
    svc_.net.time = 1'000 * kShopHour;
  }
  void TearDown() override {
    // The engine goes first, and the screens with it, while the tables they were built from are
    // still loaded.
    engine_.reset();
    shipped_.reset();
    UITest::TearDown();
  }
  static void Castle(int level) {
    auto info = std::make_shared<core::cMyTownInfo>();
    info->MyBuildingInfo_data = std::make_shared<pc::RspMyBuildingInfo_data>();
    pc::BuildingObj castle;
    castle.Type = static_cast<uint16_t>(BuildingType::BT_Castle);
    castle.Level = static_cast<uint16_t>(level);
    info->MyBuildingInfo_data->Buildings = std::vector<pc::BuildingObj>{castle};
    core::GameData::MyTownInfo = info;
  }
  static pc::RspGetLimitCashPackageList_data& Limit() {
    return *core::GameData::LimitCashPackageList;
  }
  // Puts a normal package on sale, creating the list on first use. In the sample, type 1 is the
  // Starter Pack and type 2 the Builder Pack.
  static void Normal(int type) {
    auto& list = Limit().NormalCashPackageList;
    if (!list) list.emplace();
    pc::NormalCashPackageInfo n;
    n.NormalCashPackageType = static_cast<uint16_t>(type);
    n.NormalCashPackageGroupType = 1;
    n.EndTime = kShopForever;
    list->push_back(n);
  }
  // Puts a voucher on sale, which says nothing about the lord owning it; VoucherRun does that. A
  // voucher type can be entered through either one.
  static void VoucherSchedule(int type) {
    auto& list = Limit().VoucherCashPackageList;
    if (!list) list.emplace();
    pc::VoucherCashPackageScheduleInfo s;
    s.VoucherCashPackageType = static_cast<uint16_t>(type);
    s.EndTime = kShopForever;
    list->push_back(s);
  }
  // Gives the lord a running voucher. takenToday says whether today's reward was already
  // collected, and this decides the mark on the tab but not whether the tab exists.
  static void VoucherRun(int type, bool takenToday) {
    auto& list = Limit().VoucherCashPackageStateList;
    if (!list) list.emplace();
    pc::LordVoucherCashPackageState s;
    s.VoucherCashPackageType = static_cast<uint16_t>(type);
    s.IsTakeToday = takenToday;
    s.ExpireTime = kShopForever;
    list->push_back(s);
  }
  // Adds an action package offer with one purchase left. The expiry is a point in time, not a
  // duration, and callers count it from the fixed clock.
  void Action(const std::string& uuid, int type, int64_t expire) {
    pc::LordActionCashPackageState s;
    s.ScheduleUUID = uuid;
    s.ActionCashPackageType = static_cast<uint16_t>(type);
    s.RemainBuyCnt = 1;
    s.ExpireTime = expire;
    core::GameData::lordActionCashPackageStateList->push_back(s);
  }
  content::LimitPackageShopUI* OpenShop(
      PackageCategoryType target = PackageCategoryType::PCT_None) {
    auto* shop = ui_->MakePopup<content::LimitPackageShopUI>(ui::PopupType::LimitPackageShop);
    // The target is set before any frame runs, so the first tab shown is already the wanted one.
    // MakePopup may return null, and callers assert on the result before they rely on it.
    if (shop) shop->SetTargetTab(target);
    Frames(2);
    return shop;
  }
  // Tab titles in strip order, the switched-on one marked with '*'.
  static std::vector<std::string> Tabs(content::LimitPackageShopUI& shop) {
    std::vector<std::string> out;
    for (engine::Object* o : shop.TabGrid->GetObject().Children()) {
      // After a rebuild, old tabs can still be among the children although they are marked as
      // destroyed; counting them would show tabs twice.
      if (o->IsDestroyed()) continue;
      auto* tab = o->GetComponent<content::PackageShopTab>();
      out.push_back(tab->TitleLabel->Text() + (tab->TabToggle->Value() ? "*" : ""));
    }
    return out;
  }
  // Reads the rows in the order they are shown. A row without a title gives "?", so the comparison
  // fails with a readable list where a null pointer would stop the run.
  static std::vector<std::string> RowTitles(engine::Object& table) {
    std::vector<std::string> out;
    for (engine::Object* o : table.Children()) {
      if (o->IsDestroyed()) continue;
      auto* title = o->Find("Title");
      out.push_back(title ? title->GetComponent<widgets::UILabel>()->Text() : "?");
    }
    return out;
  }
  test::ScopedRoutineServices svc_;
  std::optional<test::ShippedData> shipped_;
  datatables::StoreServices storeServices_;
  std::shared_ptr<cCashPackageTable> cash_;
};

TEST_F(PackageShopTest, TabsFollowOrderAndTheTargetWinsOverTheFirst) {
  Normal(1);
  Normal(2);
  VoucherSchedule(1);
  // A running voucher whose reward for today is taken, with nothing of its kind on sale, is enough
  // to bring up the Buffs tab.
  VoucherRun(9, true);
  auto* shop = OpenShop();
  ASSERT_NE(shop, nullptr);
  // With no target given, the first tab is switched on.
  EXPECT_EQ(Tabs(*shop), (std::vector<std::string>{"Limited*", "Supplies", "Buffs"}));
  // The limited list by the shop's own order: the builder pack (order 1) before the starter.
  EXPECT_EQ(RowTitles(shop->PackageTable->GetObject()),
            (std::vector<std::string>{"Builder Pack", "Starter Pack"}));
  ui_->ClosePopup(ui::PopupType::LimitPackageShop);
  // A frame is run after closing, so the next shop is opened with the old one gone.
  Frames(1);
  shop = OpenShop(PackageCategoryType::PCT_BuffPackage);
  EXPECT_EQ(Tabs(*shop), (std::vector<std::string>{"Limited", "Supplies", "Buffs*"}));
  EXPECT_EQ(RowTitles(shop->PackageTable->GetObject()),
            (std::vector<std::string>{"Spirit Voucher Plus"}));
  // A target with nothing to show opens the first tab.
  ui_->ClosePopup(ui::PopupType::LimitPackageShop);
  Frames(1);
  // No growth package is on sale or owned here, so the wanted tab does not exist and the choice
  // falls back.
  shop = OpenShop(PackageCategoryType::PCT_GrowthPackage);
  EXPECT_EQ(Tabs(*shop).front(), "Limited*");
}

TEST_F(PackageShopTest, SwitchingShowsTheKeptListUntilARebuild) {
  Normal(2);
  VoucherSchedule(1);
  auto* shop = OpenShop();
  ASSERT_NE(shop, nullptr);
  Normal(1);  // not seen until the shop builds again
  // Looks the tab up anew on each call, because a rebuild may put other tab objects into the
  // strip.
  auto tab = [&](int i) {
    return shop->TabGrid->GetObject().Children()[i]->GetComponent<content::PackageShopTab>();
  };
  // Index 1 is Supplies and index 0 is Limited, the order in which the strip shows them.
  tab(1)->TabToggle->OnClick();
  Frames(1);
  EXPECT_EQ(RowTitles(shop->PackageTable->GetObject()), (std::vector<std::string>{"Daily Gold"}));
  tab(0)->TabToggle->OnClick();
  Frames(1);
  // The Starter Pack is already in the data, but changing tabs shows the list built with the shop,
  // so only the Builder Pack appears.
  EXPECT_EQ(RowTitles(shop->PackageTable->GetObject()), (std::vector<std::string>{"Builder Pack"}));
  // A rebuild keeps the shown category while its tab lasts, and loses a tab whose list emptied.
  tab(1)->TabToggle->OnClick();
  Frames(1);
  // Supplies is the tab on show, and its only voucher is taken away. The list is emptied, not
  // removed, so an empty list has to count as nothing to sell.
  Limit().VoucherCashPackageList->clear();
  // Stands in for the server's answer: the observer receives the notification and has the shop
  // build again. The rebuild falls back to Limited and now includes the Starter Pack.
  shop->GetObject()
      .GetComponent<content::LimitPackageShopObserver>()
      ->OnGetVoucherCashPackageInfo();
  Frames(1);
  EXPECT_EQ(Tabs(*shop), (std::vector<std::string>{"Limited*"}));
  EXPECT_EQ(RowTitles(shop->PackageTable->GetObject()),
            (std::vector<std::string>{"Builder Pack", "Starter Pack"}));
}

TEST_F(PackageShopTest, LimitedCategoryFiltersByCastleAndFirstPurchaseList) {
  Normal(1);
  Normal(2);
  // Type 2 is on the first-purchase list and drops out of the shop, which leaves only type 1, the
  // Starter Pack.
  Limit().InitialLimitUsePackageList = std::vector<uint16_t>{2};
  auto* shop = OpenShop();
  EXPECT_EQ(RowTitles(shop->PackageTable->GetObject()), (std::vector<std::string>{"Starter Pack"}));
  // Past the packages' castle range nothing is left: the notice instead of tabs.
  Castle(31);
  shop->GetObject().GetComponent<content::LimitPackageShopObserver>()->OnNotiCastleLevelUp();
  Frames(1);
  EXPECT_TRUE(Tabs(*shop).empty());
  // With no category left, the whole tab area is hidden, not merely emptied, and the notice is
  // shown.
  EXPECT_FALSE(shop->TabUIObj->ActiveSelf());
  EXPECT_TRUE(shop->NotExistNotiObj->ActiveSelf());
  EXPECT_EQ(shop->notExistLabel->Text(), "No package is on sale now.");
}

TEST_F(PackageShopTest, GroupPackageBoughtOutLeavesTheShop) {
  // SetUp switched this group off for the other tests; turning it on works after the installation
  // because the table is shared.
  cash_->GroupCashPackageGroup.front().Available = 1;
  auto* shop = OpenShop(PackageCategoryType::PCT_TodayPackage);
  EXPECT_EQ(Tabs(*shop), (std::vector<std::string>{"Today's packs*"}));
  pc::LordGroupCashPackageState bought;
  bought.GroupCashPackageGroupType = 1;
  // The count equals the group's limit, so no purchase is left. The limit is read from the sheet,
  // which keeps the test right when the sample changes it.
  bought.BuyCnt = cash_->GroupCashPackageGroup.front().MaxBuyCount;
  Limit().GroupCashPackageStateList = std::vector<pc::LordGroupCashPackageState>{bought};
  shop->GetObject()
      .GetComponent<content::LimitPackageShopObserver>()
      ->OnGetGroupCashPackageStateList();
  Frames(1);
  EXPECT_TRUE(Tabs(*shop).empty());
}

TEST_F(PackageShopTest, VoucherTabMarksAWaitingDayAndListsRunningBeforeOnSale) {
  VoucherSchedule(8);
  VoucherRun(9, false);
  auto* shop = OpenShop(PackageCategoryType::PCT_BuffPackage);
  // The last tab in the strip is the one for buffs, the category the shop was opened on.
  auto* tab = shop->TabGrid->GetObject().Children().back()->GetComponent<content::PackageShopTab>();
  EXPECT_TRUE(tab->NewMarkObj->ActiveSelf());
  // Type 9 is running and type 8 is on sale. The running one comes first although it has the
  // higher type and was entered second.
  EXPECT_EQ(RowTitles(shop->PackageTable->GetObject()),
            (std::vector<std::string>{"Spirit Voucher Plus", "Spirit Voucher"}));
  auto rows = shop->PackageTable->GetObject().Children();
  // isMinePackage tells the two rows apart: one was built from the lord's own state, the other
  // from the sale schedule.
  EXPECT_TRUE(rows[0]->GetComponent<content::VoucherBuffPackageList>()->isMinePackage);
  EXPECT_FALSE(rows[1]->GetComponent<content::VoucherBuffPackageList>()->isMinePackage);
  // Today's reward taken: the tab stays, without its mark.
  Limit().VoucherCashPackageStateList->front().IsTakeToday = true;
  shop->Init();
  // Fetched again after Init, because the rebuild may have replaced the tab that the pointer
  // meant.
  tab = shop->TabGrid->GetObject().Children().back()->GetComponent<content::PackageShopTab>();
  EXPECT_FALSE(tab->NewMarkObj->ActiveSelf());
  // Nothing left on sale either: the running voucher alone keeps the tab, still unmarked.
  Limit().VoucherCashPackageList->clear();
  shop->Init();
  Frames(1);
  ASSERT_EQ(Tabs(*shop).size(), 1u);
  tab = shop->TabGrid->GetObject().Children().back()->GetComponent<content::PackageShopTab>();
  EXPECT_FALSE(tab->NewMarkObj->ActiveSelf());
  EXPECT_EQ(RowTitles(shop->PackageTable->GetObject()),
            (std::vector<std::string>{"Spirit Voucher Plus"}));
}

// The category shown loses its last row on a rebuild: its tab goes and the first one left is
// shown.
TEST_F(PackageShopTest, AnEmptiedShownCategoryHandsOverToTheFirstTabLeft) {
  Normal(1);
  VoucherSchedule(8);
  auto* shop = OpenShop(PackageCategoryType::PCT_BuffPackage);
  // The titles are copied as text, so they can still be compared after the rebuild has removed the
  // tabs themselves. The star at the end of the last one confirms that the category about to
  // vanish is the one on show.
  const auto before = Tabs(*shop);
  ASSERT_EQ(before.size(), 2u);
  ASSERT_EQ(before.back().back(), '*');
  Limit().VoucherCashPackageList->clear();
  shop->Init();
  Frames(1);
  const auto after = Tabs(*shop);
  ASSERT_EQ(after.size(), 1u);
  // The tab that remains is the former first one, now switched on: its old title plus the star.
  EXPECT_EQ(after.front(), before.front() + "*");
  EXPECT_EQ(RowTitles(shop->PackageTable->GetObject()), (std::vector<std::string>{"Starter Pack"}));
}

TEST_F(PackageShopTest, TabRunsItsCallbackOnlyWhenSwitchedOn) {
  auto* tab = widgets::CreateView<content::PackageShopTab>(*engine_, "", root_, "Tab");
  int runs = 0;
  tab->SetData("T", [&] { ++runs; });
  tab->TabToggle->Set(true);
  // Switching off runs nothing, so the count stays at 1. In a strip, the tab that loses the
  // selection therefore does not show its own list again.
  tab->TabToggle->Set(false);
  EXPECT_EQ(runs, 1);
  tab->TabToggle->Set(true);
  EXPECT_EQ(runs, 2);
}

TEST_F(PackageShopTest, RewardCellDetailButtonFollowsAllianceMarkAndFragmentPreview) {
  // A copied table gets one more row, which gives item 15 a preview; item 16 has none, so the
  // button's two possible reasons can be tested apart.
  auto shopTable = std::make_shared<cIntegratedShopTable>(*datatables::IntegratedShopTable());
  cIntegratedShop_ResourceMapping preview;
  preview.ItemType = ItemType(15);
  preview.IsShowBuyItemList = 1;
  shopTable->IntegratedShop_ResourceMapping.push_back(preview);
  datatables::Install(shopTable);
  auto* cell = widgets::CreateView<content::CashPackageItemSlot>(*engine_, "", root_, "Cell");
  auto detailShown = [&] { return cell->DetailInfoBtn->GetObject().ActiveSelf(); };
  cell->SetData(ItemType(16), 3);
  EXPECT_FALSE(detailShown());
  // Marked as an alliance reward, item 16 shows the button without having a preview. The mark and
  // the highlight must be set after SetData, because filling the cell clears both.
  cell->IsAlliancePackageReward(true);
  cell->SetEffActive(true);
  EXPECT_TRUE(detailShown());
  // Re-used: a plain cell again, no highlight, the preview decides.
  cell->SetData(ItemType(15), 2);
  EXPECT_TRUE(detailShown());
  EXPECT_FALSE(cell->alliancePackageReward);
  EXPECT_FALSE(cell->EffObj->ActiveSelf());
  // The preview opens on the cell's own item.
  content::RegisterGreatmanFragmentPopups();
  cell->DetailInfoBtn->OnClick();
  auto* opened = ui_->GetPopupObj<content::GreatmanFragmentPreviewPopup>(
      ui::PopupType::GreatmanFragmentPreview);
  ASSERT_NE(opened, nullptr);
  EXPECT_EQ(opened->type, ItemType(15));
  // Back to an item with neither reason: the button must go off again and not keep the state of
  // the previous item.
  cell->SetData(ItemType(16), 2);
  EXPECT_FALSE(detailShown());
}

TEST_F(PackageShopTest, RewardCellFramesArtifactFragmentsAndCountsWithItsMultiplier) {
  auto* cell = widgets::CreateView<content::CashPackageItemSlot>(*engine_, "", root_, "Cell");
  cell->SetData(ItemType::IT_ArtifactFragment_East1_G2, 3);
  EXPECT_TRUE(cell->ArtifactFragmanetObj->ActiveSelf());
  EXPECT_EQ(cell->NumWithMultiLabel->Text(), "x3");
  cell->SetEffActive(true);
  // Re-used for a plain item with a count past 32 bits: no frame, no highlight, the whole count.
  cell->SetData(ItemType::IT_Food1, 5000000000LL);
  EXPECT_FALSE(cell->ArtifactFragmanetObj->ActiveSelf());
  EXPECT_FALSE(cell->EffObj->ActiveSelf());
  EXPECT_EQ(cell->NumWithMultiLabel->Text(), "x5000000000");
}

TEST_F(PackageShopTest, LargePopupFocusesSortsAndClosesWhenEmpty) {
  const int64_t now = svc_.net.time;
  // The later offer is entered first, so the order in the popup cannot come from the order of the
  // data. Its start follows from its expiry and its duration: 36 hours long with 30 left means 6
  // hours gone, while the other is 24 hours long with 2 left.
  Action("a-late", 2, now + 30 * kShopHour);  // started 6 hours ago
  Action("a-early", 1, now + 2 * kShopHour);  // started 22 hours ago
  auto* popup = ui_->MakePopup<content::LimitedPackageUI>(ui::PopupType::LimitedPackage);
  ASSERT_NE(popup, nullptr);
  // Asks for the offer of type 2, which is the second row after sorting, so the popup has to find
  // it by type and not by position.
  popup->SetInfo(static_cast<int>(CashSalesGroupType::CSGT_ActionCashPackage), 2);
  Frames(2);
  auto rows = popup->listGrid->GetObject().Children();
  ASSERT_EQ(rows.size(), 2u);
  auto* first = rows[0]->GetComponent<content::LimitedActionPackageList>();
  EXPECT_EQ(first->GetCashProductType(), 1);  // the earliest start first
  EXPECT_EQ(first->titleLabel->Text(), "Level 7 Pack");
  // Four reward rows, three lines; a gold row: the amount, not the big gold value.
  EXPECT_EQ(first->grid->GetObject().Children().size(), 3u);
  EXPECT_EQ(first->goldLabel->Text(), "1,100");
  EXPECT_FALSE(first->goldValueBigObj->ActiveSelf());
  auto* second = rows[1]->GetComponent<content::LimitedActionPackageList>();
  EXPECT_TRUE(second->goldValueBigObj->ActiveSelf());
  // The focus is cleared once it has been applied, so a later refresh does not jump back to the
  // same offer.
  EXPECT_EQ(popup->focusCashProductType, 0);  // used once
  EXPECT_NE(popup->PointerTargetObj->Find("ScrollPointer"), nullptr);
  // The detail lists every reward and closes once its offer is fetched away.
  first->OnDetailInfo();
  Frames(1);
  auto* detail = ui_->GetPopupObj<content::PackageDetailInfoUI>(ui::PopupType::PackageDetailInfo);
  ASSERT_NE(detail, nullptr);
  auto* body = detail->detailGroupObj->GetComponent<content::ActionPackageDetailInfoGroup>();
  EXPECT_EQ(body->grid->GetObject().Children().size(), 4u);
  // The offers are removed first and the notification follows, because the screens compare
  // themselves with the data at the moment they are told.
  core::GameData::lordActionCashPackageStateList->clear();
  for (auto* o : engine_->FindComponents<core::GameNotification>(true))
    o->OnGetActionCashPackageStateInfo();
  Frames(2);
  // The detail closes since its offer is gone, and the list popup closes since it has nothing left
  // to show.
  EXPECT_FALSE(ui_->IsOpenPopup(ui::PopupType::PackageDetailInfo));
  EXPECT_FALSE(ui_->IsOpenPopup(ui::PopupType::LimitedPackage));
}

TEST_F(PackageShopTest, SmallRowOpensTheLargePopupOnItsOfferAndAnyPurchaseClosesTheDetail) {
  const int64_t now = svc_.net.time;
  Action("a-1", 1, now + 2 * kShopHour);
  // Marks the offer as unseen, which is what lights the small row's mark further down.
  core::GameData::lordActionCashPackageStateList->front().IsNew = true;
  ui_->MakePopup(ui::PopupType::LimitedPackageSmall);
  Frames(2);
  auto* small =
      ui_->GetPopupObj<content::LimitedPackageSmallUI>(ui::PopupType::LimitedPackageSmall);
  ASSERT_NE(small, nullptr);
  auto rows = small->grid->GetObject().Children();
  ASSERT_EQ(rows.size(), 1u);
  auto* row = rows[0]->GetComponent<content::LimitedActionPackageSmallList>();
  ASSERT_NE(row, nullptr);
  EXPECT_TRUE(row->newNoti->ActiveSelf());
  EXPECT_NE(row->remainTimeLabel->Text().find(" left"), std::string::npos);
  // One click does two things: it closes the small popup and opens the large one.
  row->OnClickList();
  Frames(2);
  EXPECT_FALSE(ui_->IsOpenPopup(ui::PopupType::LimitedPackageSmall));
  auto* large = ui_->GetPopupObj<content::LimitedPackageUI>(ui::PopupType::LimitedPackage);
  ASSERT_NE(large, nullptr);
  large->listGrid->GetObject()
      .Children()[0]
      ->GetComponent<content::LimitedActionPackageList>()
      ->OnDetailInfo();
  Frames(1);
  ASSERT_TRUE(ui_->IsOpenPopup(ui::PopupType::PackageDetailInfo));
  // The notification names no product, so the detail closes on any successful purchase. The offer
  // list is untouched, and this is why the large popup stays open.
  for (auto* o : engine_->FindComponents<core::GameNotification>(true))
    o->OnNotifySDK_PurchaseSuccess();
  Frames(1);
  EXPECT_FALSE(ui_->IsOpenPopup(ui::PopupType::PackageDetailInfo));
  EXPECT_TRUE(ui_->IsOpenPopup(ui::PopupType::LimitedPackage));
}

// The gold shop's free gift as the town holds it: `items` of it, takeable from `next` on.
void HoldGift(int items, int64_t next) {
  // The town information is created only when there is none, so a castle set by the fixture is
  // kept.
  if (!core::GameData::MyTownInfo)
    core::GameData::MyTownInfo = std::make_shared<core::cMyTownInfo>();
  auto gift = std::make_shared<pc::RspGetGoldShopFreeGiftInfo_data>();
  gift->NextTakeTime = next;
  std::vector<pc::InvenItem> list(items);
  // The items share one type and differ in their count, 1 up to `items`, so equal types must not
  // be merged into one cell.
  for (int i = 0; i < items; ++i) list[i] = content::PackageRewardItem(ItemType::IT_Food1, i + 1);
  gift->RewardList = list;
  core::GameData::MyTownInfo->GetGoldShopFreeGiftInfo_data = gift;
}

// HoldGift changes only the data; this call tells the screens about it. Frames have to run
// afterwards before a popup can be expected to have closed.
void AnnounceGiftChange(engine::Engine& engine) {
  for (auto* o : engine.FindComponents<core::GameNotification>(true))
    o->OnNotiUpdateGoldShopFreeGiftInfo();
}

TEST_F(PackageShopTest, FreeGiftDetailListsEveryItemAndClosesOnceTheGiftIsGone) {
  const int64_t now = svc_.net.time;
  // A next time of 0 lies in the past, so the gift can be taken right away.
  HoldGift(6, 0);
  const auto& display = datatables::ShopFreeGiftTable()->GoldShopFreeGift_Display.front();
  auto* detail = ui_->MakePopup<content::PackageDetailInfoUI>(ui::PopupType::PackageDetailInfo);
  ASSERT_NE(detail, nullptr);
  detail->SetData(display);
  Frames(2);
  auto* body = detail->detailGroupObj->GetComponent<content::GoldShopFreeGiftInfo>();
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(body->grid->GetObject().Children().size(), 6u);
  EXPECT_NE(body->PackageExplainLabel->Text().find('6'), std::string::npos);
  // The detail reuses the gift's information block, where a button leading to the detail would
  // have no use.
  EXPECT_FALSE(body->detailButton->GetObject().ActiveSelf());

  // Still takeable (a new draw of two): the list follows and the detail stays.
  HoldGift(2, 0);
  AnnounceGiftChange(*engine_);
  Frames(2);
  ASSERT_TRUE(ui_->IsOpenPopup(ui::PopupType::PackageDetailInfo));
  size_t live = 0;
  // The six old cells may still be listed while they are being destroyed, so only the living ones
  // count for the new draw of two.
  for (auto* c : body->grid->GetObject().Children()) live += c->IsDestroyed() ? 0 : 1;
  EXPECT_EQ(live, 2u);

  // Taken: the next gift's time lies ahead.
  HoldGift(0, now + kShopHour);
  AnnounceGiftChange(*engine_);
  Frames(2);
  EXPECT_FALSE(ui_->IsOpenPopup(ui::PopupType::PackageDetailInfo));
}

TEST_F(PackageShopTest, ADetailOfAnotherKindIgnoresTheGiftsChange) {
  const int64_t now = svc_.net.time;
  Action("a-1", 1, now + 2 * kShopHour);
  // The gift is already unavailable, the very state that closes a gift's detail, so only the kind
  // of the popup can keep this one open.
  HoldGift(0, now + kShopHour);
  const auto& state = core::GameData::lordActionCashPackageStateList->front();
  auto* detail = ui_->MakePopup<content::PackageDetailInfoUI>(ui::PopupType::PackageDetailInfo);
  ASSERT_NE(detail, nullptr);
  // The display row comes back as a pointer and is used without a check, so the sample has to hold
  // a row for type 1.
  detail->SetData(state, *rules::GameUtils::ActionCashPackageDisplayRow(1));
  Frames(2);
  AnnounceGiftChange(*engine_);
  Frames(2);
  EXPECT_TRUE(ui_->IsOpenPopup(ui::PopupType::PackageDetailInfo));
}

// A template name comes from a sheet: only a plain file name is looked up, never a path out of
// the folder.
TEST(PackagePrefabPathTest, OnlyAPlainNameUnderTheFolderIsLookedUp) {
  EXPECT_EQ(content::GetPackagePrefabPath("PackageA"), "UI/Package/PackageA");
  // The flag changes only the folder; the same rules for the name apply to both.
  EXPECT_EQ(content::GetPackagePrefabPath("Gold_1", true), "UI/GoldShop/Gold_1");
  // Besides the names that contain a slash or a backslash, "0" and ".." are refused too, although
  // neither holds a separator. The answer is an empty path, not an exception, so the caller has to
  // check for it.
  for (const char* name : {"", "0", "../Login/LoginUI", "Sub/PackageA", "a\\b", ".."})
    EXPECT_EQ(content::GetPackagePrefabPath(name), "") << name;
}

}  // namespace
