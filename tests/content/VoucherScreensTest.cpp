// The voucher rows, the voucher buff popup and the alliance gift box over small sheets of their
// own (the texts are the shipped ones).
#include <gtest/gtest.h>

#include <limits>

#include "content/package/AllianceGiftBoxDetailUI.h"
#include "content/package/CashPackageResultUI.h"
#include "content/package/PackageDetailInfoUI.h"
#include "content/package/PackageShopParts.h"
#include "content/package/VoucherBuffUI.h"
#include "content/package/VoucherPackageDetails.h"
#include "content/package/VoucherSelectPeriodPopup.h"
#include "core/GameData.h"
#include "core/services/Transport.h"
#include "protocol/ItemShopCommands.h"
#include "rules/package/VoucherRules.h"
#include "rules/text/LocalText.h"
#include "support/RoutineFakes.h"
#include "support/ShippedData.h"
#include "tables/StoreServices.h"
#include "tables/groups/ItemTable.h"
#include "tables/groups/RewardTable.h"
#include "ui/CommonList.h"
#include "ui/UITestSupport.h"

namespace {

namespace pc = packet_client2continent;
using namespace nDataTables;

// Half the maximum lies far in the future, yet adding another value of up to the same size still
// fits in int64_t.
constexpr int64_t kVoucherForever = std::numeric_limits<int64_t>::max() / 2;

// Each test adds its own vouchers to cash_, puts them on sale with Schedule and marks them as
// owned with Run. The table is installed once in SetUp, and rows pushed into cash_ afterwards
// reach the screens through that same shared object.
class VoucherScreensTest : public ui::testing::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    // The shipped tables must be in place first, because the cash package table is copied from
    // them two steps later.
    shipped_.emplace();
    content::RegisterCashPackageScreens();
    // A copy, so that a test can add, erase and edit rows while the shipped rows it leaves alone
    // stay available.
    cash_ = std::make_shared<cCashPackageTable>(*datatables::CashPackageTable());
    datatables::Install(cash_);
  }
  void TearDown() override {
    // Teardown runs opposite to SetUp: the engine with its screens goes first, while the tables
    // they read are still loaded.
    engine_.reset();
    shipped_.reset();
    UITest::TearDown();
  }
  // A voucher of its own group, sold at every castle level, with `rewards` fixed reward rows
  // whose display orders are given.
  void Voucher(int type, int group, std::vector<int> displayOrders) {
    cVoucherCashPackage v;
    v.VoucherCashPackageType = VoucherCashPackageType(type);
    v.VoucherCashPackageGroupType = VoucherCashPackageGroupType(group);
    // A default of 30 days; the day-by-day test lowers it on the row just pushed.
    v.RewardDayCount = 30;
    cash_->VoucherCashPackage.push_back(v);
    cVoucherCashPackageGroup g;
    g.VoucherCashPackageGroupType = v.VoucherCashPackageGroupType;
    g.VoucherCashPackageRewardType = VoucherCashPackageRewardType::VCPRT_FixedReward;
    g.TownLevelMax = 99;
    cash_->VoucherCashPackageGroup.push_back(g);
    cVoucherCashPackageDisplay d;
    d.VoucherCashPackageType = v.VoucherCashPackageType;
    d.PackageName = 9;
    cash_->VoucherCashPackageDisplay.push_back(d);
    // One number drives the whole reward row: order 2 gives item type 102, amount 2 and display
    // order 2. A 0 makes a row that the offer counts but does not show. Order 3 alone turns on the
    // cell effect.
    for (int order : displayOrders) {
      cVoucherCashPackageFixedReward_Item r;
      r.VoucherCashPackageGroupType = v.VoucherCashPackageGroupType;
      r.ItemType = ItemType(100 + order);
      r.Amount = order;
      r.MainDisplayImg = order;
      r.EffectUse = order == 3 ? 1 : 0;
      cash_->VoucherCashPackageFixedReward_Item.push_back(r);
    }
    cVoucherCashPackage_BuyPopup p;
    p.VoucherPackageBuyPopup = VoucherPackageBuyPopup::VPBP_RestingPlace;
    p.VoucherCashPackageGroupType = v.VoucherCashPackageGroupType;
    // The type doubles as the place in the queue of offers, so with 10 and 11 both on sale the
    // popup starts with 10.
    p.DisplayOrder = type;
    cash_->VoucherCashPackage_BuyPopup.push_back(p);
  }
  // Puts a voucher on sale with no practical end. The returned reference points into the vector,
  // so the next call may invalidate it: change or copy the entry at once.
  static pc::VoucherCashPackageScheduleInfo& Schedule(int type) {
    auto& list = core::GameData::LimitCashPackageList->VoucherCashPackageList;
    // The list is optional and may be empty on the first call, so it is created before the push.
    if (!list) list.emplace();
    pc::VoucherCashPackageScheduleInfo s;
    s.VoucherCashPackageType = static_cast<uint16_t>(type);
    s.EndTime = kVoucherForever;
    list->push_back(s);
    return list->back();
  }
  // Makes the voucher owned and running. It appends without looking for an earlier state of the
  // same type, and leaves the buy time and take history at their defaults.
  static void Run(int type, bool takenToday) {
    auto& list = core::GameData::LimitCashPackageList->VoucherCashPackageStateList;
    if (!list) list.emplace();
    pc::LordVoucherCashPackageState s;
    s.VoucherCashPackageType = static_cast<uint16_t>(type);
    s.IsTakeToday = takenToday;
    s.ExpireTime = kVoucherForever;
    list->push_back(s);
  }
  // False means either hidden or not found, so where a test has to prove that an object exists but
  // is hidden, it checks Find separately first.
  static bool Shown(engine::Object& o, const std::string& path) {
    engine::Object* f = o.Find(path);
    return f && f->ActiveInHierarchy();
  }
  // Opens the buff popup on whichever voucher the rules pick for this place, so a test controls
  // the offer through the tables, Schedule and Run. Returns null when nothing can be bought there
  // or the popup cannot be made, hence the ASSERT_NE in the callers.
  content::VoucherBuffUI* OpenOffer() {
    pc::VoucherCashPackageScheduleInfo s;
    if (!rules::GameUtils::GetBuyableVoucherPackageByBuyPopupType(
            VoucherPackageBuyPopup::VPBP_RestingPlace, s))
      return nullptr;
    auto* popup = ui_->MakePopup<content::VoucherBuffUI>(ui::PopupType::VoucherBuff);
    if (popup) popup->SetInfo(VoucherPackageBuyPopup::VPBP_RestingPlace, s);
    Frames(1);
    return popup;
  }
  // As a plain member this is built before SetUp and outlives TearDown, so the fake services cover
  // the whole life of the shipped data, which is optional so that SetUp and TearDown can choose
  // its moment.
  test::ScopedRoutineServices svc_;
  std::optional<test::ShippedData> shipped_;
  datatables::StoreServices storeServices_;
  std::shared_ptr<cCashPackageTable> cash_;
};

// Without the two zeros the orders sort to 2, 3, 4, 5. The three cells take items 102, 103 and
// 104, item 105 finds no room, and the label still counts all six rows.
TEST_F(VoucherScreensTest, RowShowsTheLowestShownRewardsAndCountsThemAll) {
  // Six rows, two of them not shown, in a row of three cells.
  Voucher(10, 10, {0, 5, 2, 0, 4, 3});
  Schedule(10);
  auto* popup = OpenOffer();
  ASSERT_NE(popup, nullptr);
  engine::Object& row = popup->packageList->GetObject();
  EXPECT_EQ(popup->packageList->RepresentativeSlotList[0]->Type(), ItemType(102));
  EXPECT_EQ(popup->packageList->RepresentativeSlotList[1]->Type(), ItemType(103));
  EXPECT_EQ(popup->packageList->RepresentativeSlotList[2]->Type(), ItemType(104));
  // Only the row marked for it lights its cell.
  EXPECT_FALSE(popup->packageList->RepresentativeSlotList[0]->EffObj->ActiveSelf());
  // The second cell holds order 3, the one reward that Voucher gives an effect.
  EXPECT_TRUE(popup->packageList->RepresentativeSlotList[1]->EffObj->ActiveSelf());
  EXPECT_EQ(popup->packageList->itemCountExplainLabel->Text(), "6 rewards every day");
  // The voucher is on sale and not owned, so the row offers buying and hides receiving.
  EXPECT_TRUE(Shown(row, "BuyButton"));
  EXPECT_FALSE(Shown(row, "ReceiveButton"));
  EXPECT_EQ(popup->packageList->titleLabel->Text(), "Spirit Voucher");
}

// The row is filled directly from an owned state, without any sale being scheduled. The same row
// is then filled again after the state changes, so the second SetInfo has to undo the enabled
// button and both texts of the first.
TEST_F(VoucherScreensTest, OwnedRowReceivesOncePerDay) {
  Voucher(10, 10, {1});
  Run(10, false);
  auto* popup = ui_->MakePopup<content::VoucherBuffUI>(ui::PopupType::VoucherBuff);
  ASSERT_NE(popup, nullptr);
  auto& row = *popup->packageList;
  row.SetInfo(core::GameData::LimitCashPackageList->VoucherCashPackageStateList->front(),
              *rules::GameUtils::VoucherCashPackageDisplayRow(10));
  EXPECT_TRUE(row.ReceiveBtnObj->IsEnabled());
  EXPECT_EQ(row.InfoLabel->Text(), "Today's reward is ready");
  // A prefix check: Run sets no buy time, so the day number after these words is not pinned down.
  EXPECT_EQ(row.receiveLabel->Text().rfind("Receive day ", 0), 0u) << row.receiveLabel->Text();
  EXPECT_FALSE(Shown(row.GetObject(), "BuyButton"));
  core::GameData::LimitCashPackageList->VoucherCashPackageStateList->front().IsTakeToday = true;
  row.SetInfo(core::GameData::LimitCashPackageList->VoucherCashPackageStateList->front(),
              *rules::GameUtils::VoucherCashPackageDisplayRow(10));
  EXPECT_FALSE(row.ReceiveBtnObj->IsEnabled());
  EXPECT_EQ(row.InfoLabel->Text(), "Today's reward has been received");
  EXPECT_EQ(row.receiveLabel->Text(), "Received");
}

TEST_F(VoucherScreensTest, BoughtOfferMovesToTheNextForThePlaceThenCloses) {
  Voucher(10, 10, {1});
  Voucher(11, 11, {1});
  Schedule(10);
  Schedule(11);
  auto* popup = OpenOffer();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->packageSchedule.VoucherCashPackageType, 10);
  // Voucher 10 stays on the sale list; owning it is what takes it out of the running, which leaves
  // 11 as the next offer.
  Run(10, false);
  // The test calls the handler itself, after changing the stored list, so the popup looks up its
  // offer again without a server reply.
  popup->OnGetVoucherCashPackageInfo();
  EXPECT_EQ(popup->packageSchedule.VoucherCashPackageType, 11);
  Run(11, false);
  popup->OnGetVoucherCashPackageInfo();
  // The close is checked after a frame has run, as in the other tests here that expect a popup to
  // be gone.
  Frames(1);
  EXPECT_EQ(ui_->GetPopupObj<content::VoucherBuffUI>(ui::PopupType::VoucherBuff), nullptr);
}

TEST_F(VoucherScreensTest, BundlePeriodsOpenByTheirCountAndCloseWhenNoneIsOnSale) {
  // Group 10 sold in three periods (a bundle), group 11 in two; the shipped constant is 2.
  std::erase_if(cash_->VoucherCashPackage, [](const cVoucherCashPackage& v) {
    const int t = static_cast<int>(v.VoucherCashPackageType);
    return t >= 5 && t <= 7;
  });
  // Added out of order on purpose of the later check, which expects the popup's rows sorted by
  // type.
  for (int type : {7, 5, 6}) {
    cVoucherCashPackage v;
    v.VoucherCashPackageType = VoucherCashPackageType(type);
    v.VoucherCashPackageGroupType = VoucherCashPackageGroupType(10);
    cash_->VoucherCashPackage.push_back(v);
  }
  for (int type : {9, 10}) {
    cVoucherCashPackage v;
    v.VoucherCashPackageType = VoucherCashPackageType(type);
    v.VoucherCashPackageGroupType = VoucherCashPackageGroupType(11);
    // Placed at the front, so a search that stops at the first match meets these rows before any
    // shipped row of the same type.
    cash_->VoucherCashPackage.insert(cash_->VoucherCashPackage.begin(), v);
  }
  cVoucherCashPackageGroup g;
  g.VoucherCashPackageGroupType = VoucherCashPackageGroupType(10);
  g.TownLevelMax = 99;
  g.IsPackageBundle = 1;
  // Also at the front, ahead of any shipped row for group 10, so that the bundle flag set here is
  // the one found first.
  cash_->VoucherCashPackageGroup.insert(cash_->VoucherCashPackageGroup.begin(), g);
  const auto g10 = VoucherCashPackageGroupType(10), g11 = VoucherCashPackageGroupType(11);
  // Three periods exceed the constant of 2 and get the general period popup; two periods do not
  // and get the buff one.
  EXPECT_EQ(content::VoucherSelectPeriodPopupType(g10), ui::PopupType::VoucherSelectPeriod);
  EXPECT_EQ(content::VoucherSelectPeriodPopupType(g11), ui::PopupType::VoucherBuffSelectPeriod);
  Schedule(7);
  Schedule(5);
  // The reference is used within the same statement, before another Schedule call could move the
  // entry. Type 6 is therefore absent from the rows expected below.
  Schedule(6).EndTime = -1;  // its sale has ended
  content::OpenVoucherSelectPeriod(g10);
  Frames(1);
  auto* popup =
      ui_->GetPopupObj<content::VoucherSelectPeriodPopup>(ui::PopupType::VoucherSelectPeriod);
  ASSERT_NE(popup, nullptr);
  std::vector<int> rows;
  for (engine::Object* row : popup->grid->GetObject().Children())
    rows.push_back(static_cast<int>(
        row->GetComponent<content::VoucherSelectPeriodList>()->voucherCashPackageType));
  // Neither the sale list (7, 5, 6) nor the table (7, 5, 6) has this order, so the popup itself
  // must sort.
  EXPECT_EQ(rows, (std::vector<int>{5, 7}));
  // Bought: the group runs, no period is on sale, the popup closes.
  Run(5, false);
  // Period 7 is still scheduled, but owning period 5 takes the whole group off sale, so no row is
  // left.
  popup->OnGetVoucherCashPackageInfo();
  Frames(1);
  EXPECT_EQ(ui_->GetPopupObj<content::VoucherSelectPeriodPopup>(ui::PopupType::VoucherSelectPeriod),
            nullptr);
}

TEST_F(VoucherScreensTest, GiftBoxListsItsFixedRewardTimesTheBoxCount) {
  // Both tables are copied, extended and installed again, which keeps the shipped items and
  // rewards available to the popup.
  auto items = std::make_shared<cItemTable>(*datatables::ItemTable());
  cItem_FixedRewardBox box;
  box.ItemTypeNum = ItemType(900);
  // This index joins the two tables: box item 900 points to 77, and the reward row with RewardIDX
  // 77 holds the contents.
  box.FixRewardIDX = 77;
  items->Item_FixedRewardBox.push_back(box);
  datatables::Install(items);
  auto rewards = std::make_shared<cRewardTable>(*datatables::RewardTable());
  rewards->FixReward.push_back(
      {.RewardIDX = 77, .RewardItem1 = ItemType(3), .RewardItem1Count = 5});
  datatables::Install(rewards);
  pc::InvenItem gift;
  gift.ItemType = 900;
  gift.ItemCount = 2;
  content::OpenAllianceGiftBoxDetail(gift);
  auto* popup =
      ui_->GetPopupObj<content::AllianceGiftBoxDetailUI>(ui::PopupType::AllianceGiftBoxDetail);
  ASSERT_NE(popup, nullptr);
  ASSERT_EQ(popup->rewardList.size(), 1u);
  // Each box holds 5 of the item and the gift is a stack of 2 boxes, so 5 x 2 = 10.
  EXPECT_EQ(popup->rewardList[0].ItemCount, 10);
  EXPECT_EQ(popup->titleLabel->Text().rfind("Alliance gift: ", 0), 0u);
  // A box without a fixed reward shows its title alone.
  gift.ItemType = 901;
  // The popup is reused, so SetInfo must also clear the reward left from item 900.
  popup->SetInfo(gift);
  EXPECT_TRUE(popup->rewardList.empty());
}

// A voucher paying other rewards each day: a block per day, a button up to today's (taken
// before, missed, today's to take); the detail closes once the voucher is neither on sale nor
// running.
TEST_F(VoucherScreensTest, DayByDayVoucherDetailOffersOnlyTodaysReward) {
  // One day in nanoseconds: 86,400 seconds times 1,000,000,000. The buy time below is worked out
  // from the server clock in this unit.
  constexpr int64_t kDetailDay = 86'400'000'000'000;
  const auto* transport = core::services::Get<core::services::Transport>();
  const int64_t now = transport ? transport->CurServerTime() : 0;
  Voucher(40, 40, {});
  cash_->VoucherCashPackage.back().RewardDayCount = 5;
  // Day 4 gets no reward row, which shows that its block still appears, with zero cells.
  for (int day : {1, 2, 3, 5}) {
    cVoucherCashPackageVariousReward_Item r;
    r.VoucherCashPackageGroupType = VoucherCashPackageGroupType(40);
    r.ItemType = ItemType(100 + day);
    r.Amount = day;
    r.RewardDay = day;
    cash_->VoucherCashPackageVariousReward_Item.push_back(r);
  }
  pc::LordVoucherCashPackageState state;
  state.VoucherCashPackageType = 40;
  // The day of purchase counts as day 1, so two full days later it is day 3.
  state.BuyTime = now - 2 * kDetailDay;  // day 3 today
  // Day 1 is taken and day 2 is not, so with today at day 3 the second day counts as missed.
  state.TakeHistory = std::vector<int32_t>{1};
  state.ExpireTime = kVoucherForever;
  // The popup is given the local state, but the refresh at the end goes by this stored copy, which
  // is why the test ends the voucher there.
  core::GameData::LimitCashPackageList->VoucherCashPackageStateList =
      std::vector<pc::LordVoucherCashPackageState>{state};
  auto* d = ui_->MakePopup<content::PackageDetailInfoUI>(ui::PopupType::PackageDetailInfo);
  ASSERT_NE(d, nullptr);
  cVoucherCashPackageDisplay display = cash_->VoucherCashPackageDisplay.back();
  // The prefab name in the display row selects the detail body; the row is copied so that the
  // table keeps its own value.
  display.DeteilInfoPrefabName = "VoucherChangePackageDetail";
  d->SetData(state, display);
  Frames(1);
  auto* body = d->detailGroupObj->GetComponent<content::VoucherBasePackageDetailInfoGroup>();
  // Collects day blocks and buttons in screen order. "Day 1 1" is the label "Day 1" followed by
  // its one cell. Days 4 and 5 lie ahead of today, so no button follows them.
  std::vector<std::string> shown;
  for (engine::Object* o : body->table->GetObject().Children()) {
    if (auto* g = o->GetComponent<content::VoucherPackageListGroup>())
      shown.push_back(g->numLabel->Text() + " " +
                      std::to_string(g->grid->GetObject().Children().size()));
    else if (auto* b = o->GetComponent<content::PackageReceiveButton>())
      shown.push_back(b->label->Text() + (b->button->IsEnabled() ? "" : " (off)"));
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"Day 1 1", "Received (off)", "Day 2 1", "Missed (off)",
                                             "Day 3 1", "Receive", "Day 4 0", "Day 5 1"}));
  // Finished and off sale: nothing left to show.
  core::GameData::LimitCashPackageList->VoucherCashPackageStateList->front().IsEnd = true;
  body->OnGetVoucherCashPackageInfo();
  Frames(1);
  EXPECT_EQ(ui_->GetPopupObj(ui::PopupType::PackageDetailInfo), nullptr);
}

// A fixed voucher lists every fixed item of its group in table order; a bundle of buffs not
// owned yet is titled by its group and its buff lines hide the duration, which hangs on the
// period the buyer picks.
TEST_F(VoucherScreensTest, FixedItemsInTableOrderAndAnUnboughtBuffBundleWithoutDurations) {
  Voucher(41, 41, {3, 1, 2});
  auto* d = ui_->MakePopup<content::PackageDetailInfoUI>(ui::PopupType::PackageDetailInfo);
  ASSERT_NE(d, nullptr);
  pc::VoucherCashPackageScheduleInfo sale = Schedule(41);
  d->SetData(sale, cash_->VoucherCashPackageDisplay.back());
  Frames(1);
  auto* body = d->detailGroupObj->GetComponent<content::VoucherBasePackageDetailInfoGroup>();
  // The body is fetched by its base type, so the cast is what proves that the fixed-reward variant
  // was built.
  ASSERT_NE(dynamic_cast<content::VoucherFixPackageDetailInfoGroup*>(body), nullptr);
  std::vector<int> types;
  for (engine::Object* o : body->table->GetObject().Children())
    if (auto* line = o->GetComponent<ui::CommonList>()) types.push_back(line->invenItem.ItemType);
  // Orders 3, 1, 2 became items 103, 101, 102. The offer row sorts by display order, while this
  // list must not.
  EXPECT_EQ(types, (std::vector<int>{103, 101, 102}));
  // The same popup type is opened again below, so the first one is closed and given a frame to go
  // away.
  ui_->ClosePopup(ui::PopupType::PackageDetailInfo);
  Frames(1);

  Voucher(42, 42, {1});
  cash_->VoucherCashPackageGroup.back().IsPackageBundle = 1;
  // A text id; the title check below looks up the same number in the package texts.
  cash_->VoucherCashPackageGroup.back().GroupName = 2104;
  cVoucherCashPackage_Buff buff;
  buff.VoucherCashPackageType = VoucherCashPackageType(42);
  buff.BuffEffectIDType = BuffEffectIDType(1);
  buff.BuffEffectApplySecond = 3600;
  cash_->VoucherCashPackage_Buff.push_back(buff);
  cVoucherCashPackageDisplay display = cash_->VoucherCashPackageDisplay.back();
  display.DeteilInfoPrefabName = "VoucherBuffPackageDetail";
  d = ui_->MakePopup<content::PackageDetailInfoUI>(ui::PopupType::PackageDetailInfo);
  ASSERT_NE(d, nullptr);
  // Voucher 42 is on sale but has no owned state, which is the case where the durations stay
  // hidden.
  d->SetData(Schedule(42), display);
  Frames(1);
  auto* buffs = dynamic_cast<content::VoucherBuffPackageDetailInfoGroup*>(
      d->detailGroupObj->GetComponent<content::VoucherBasePackageDetailInfoGroup>());
  ASSERT_NE(buffs, nullptr);
  EXPECT_EQ(buffs->titleLabel->Text(), rules::LocalText("String_UI_Package", 2104));
  int lines = 0;
  for (engine::Object* block : buffs->table->GetObject().Children()) {
    auto* group = block->GetComponent<content::VoucherPackageListGroup>();
    // Blocks are told apart by their heading, so those with any other label, such as a list of
    // items, are skipped.
    if (!group || group->numLabel->Text() != rules::LocalText("String_UI_Package", 83)) continue;
    for (engine::Object* o : group->grid->GetObject().Children()) {
      // Counting the lines keeps the test from passing when no buff block is found and the inner
      // checks never run.
      ++lines;
      ASSERT_NE(o->Find("BuffActiveTimeLabel"), nullptr);
      EXPECT_FALSE(Shown(*o, "BuffActiveTimeLabel"));
    }
  }
  EXPECT_EQ(lines, 1);

  // Owned, the bundle's lines tell how long each buff lasts.
  pc::LordVoucherCashPackageState mine;
  mine.VoucherCashPackageType = 42;
  mine.ExpireTime = kVoucherForever;
  // The same body is refilled from an owned state passed in directly, so the lines built for the
  // sale must give way to ones with a visible duration.
  buffs->SetInfo(mine, display);
  Frames(1);
  std::vector<std::string> times;
  for (engine::Object* block : buffs->table->GetObject().Children()) {
    auto* group = block->GetComponent<content::VoucherPackageListGroup>();
    if (!group || group->numLabel->Text() != rules::LocalText("String_UI_Package", 83)) continue;
    // Hidden labels are left out, so the count of one below proves visibility. The wording of the
    // duration is left open, as long as there is some.
    for (engine::Object* o : group->grid->GetObject().Children())
      if (Shown(*o, "BuffActiveTimeLabel"))
        times.push_back(o->Find("BuffActiveTimeLabel")->GetComponent<widgets::UILabel>()->Text());
  }
  ASSERT_EQ(times.size(), 1u);
  EXPECT_FALSE(times[0].empty());
}

}  // namespace
