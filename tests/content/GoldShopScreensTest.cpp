// The normal package view over small sheets of its own (the texts are the shipped ones): the
// gold block, the reward cells, the detail mode's full list, the sale band and the pages of a
// precedence group.
#include <gtest/gtest.h>

#include "content/items/ItemSlot.h"
#include "content/package/GoldShopScreens.h"
#include "content/package/PackageShopParts.h"
#include "content/package/RepresentativePackageUI.h"
#include "core/GameData.h"
#include "core/GameNotification.h"
#include "protocol/ItemShopCommands.h"
#include "routine/GameRoutine.h"
#include "routine/HubAccess.h"
#include "rules/package/RepresentativePackage.h"
#include "rules/alliance/AlliancePrivileges.h"
#include "rules/text/LocalText.h"
#include "support/RoutineFakes.h"
#include "support/ShippedData.h"
#include "ui/CommonList.h"
#include "ui/UITestSupport.h"
#include "widgets/ViewTemplate.h"

namespace {

namespace pc = packet_client2continent;
namespace G = rules::GameUtils;
using namespace nDataTables;

// The cash package sheet starts empty for each test, and tests add the rows they need through
// cash_, which points at the installed table. Rows added before SetData are therefore what the
// view reads.
class GoldShopScreensTest : public ui::testing::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    shipped_.emplace();
    cash_ = std::make_shared<cCashPackageTable>();
    // Installed after the shipped data, so the empty sheet takes the place of the shipped packages
    // while the other sheets and the texts remain.
    datatables::Install(cash_);
    // A fresh reply object for each test keeps a flag set by one, such as IsRemoveBand, from
    // reaching the next.
    core::GameData::NormalCashPackageInfoList =
        std::make_shared<pc::RspGetNormalCashPackageInfo_data>();
  }
  void TearDown() override {
    // Views are destroyed before the package info and the sheets they draw on are released.
    engine_.reset();
    core::GameData::NormalCashPackageInfoList.reset();
    shipped_.reset();
    UITest::TearDown();
  }
  // Builds one package whose type and group agree in the server record and the sheet records, with
  // a sale value of 40. It also adds a gold row to cash_, so it is not a pure factory: calling it
  // twice for the same type would leave two gold rows for that type.
  G::cDisplayNormalPackageData Package(int type, int group, int gold) {
    G::cDisplayNormalPackageData e;
    e.PackageInfo.NormalCashPackageType = static_cast<uint16_t>(type);
    e.PackageInfo.NormalCashPackageGroupType = static_cast<uint16_t>(group);
    e.PackageData.NormalCashPackageType = NormalCashPackageType(type);
    e.PackageData.NormalCashPackageGroupType = NormalCashPackageGroupType(group);
    e.DisplayData.NormalCashPackageType = e.PackageData.NormalCashPackageType;
    e.DisplayData.PackageName = 1501;
    e.DisplayData.SaleValue = 40;
    cash_->NormalCashPackageReward_Gold.push_back({e.PackageData.NormalCashPackageType, gold});
    return e;
  }
  // The component is put on a bare object, with no template given to it, so the parts the tests
  // look at do not come from a layout file. Each call adds another "Product" under the root.
  content::NormalCashPackageProduct* View() {
    auto* o = root_->CreateChild("Product");
    return o->AddComponent<content::NormalCashPackageProduct>();
  }
  // Null counts as not shown, so a negative check holds both for a hidden object and for one that
  // does not exist. Only the object's own flag is read, not its parents'.
  static bool Shown(engine::Object* o) { return o && o->ActiveSelf(); }
  std::optional<test::ShippedData> shipped_;
  std::shared_ptr<cCashPackageTable> cash_;
};

TEST_F(GoldShopScreensTest, GoldAmountZeroShowsTheGoldValueAndCountsRewardsAlone) {
  auto e = Package(7, 7, 0);
  auto* view = View();
  view->SetData(e, content::NormalCashPackageUIType::GoldShop);
  EXPECT_FALSE(Shown(view->GoldAmountObj.Get()));
  // The gold value is switched on and off through the label's parent, so that is the object to
  // check and not the label.
  EXPECT_TRUE(Shown(view->GoldValueLabel_big->GetObject().Parent()));
  EXPECT_EQ(view->PackageExplainLabel->Text(), "Rewards: 0");
  EXPECT_TRUE(Shown(&view->DiscountLabel->GetObject()));
  EXPECT_FALSE(Shown(view->NextBtnObj.Get()));  // a single page has no next button

  // The sale value is still 40, so only this flag can hide the band. The same view is then filled
  // again, which also checks that a second SetData undoes the gold block state of the first.
  core::GameData::NormalCashPackageInfoList->IsRemoveBand = true;
  auto f = Package(8, 8, 500);
  view->SetData(f, content::NormalCashPackageUIType::GoldShop);
  EXPECT_FALSE(Shown(&view->DiscountLabel->GetObject()));
  EXPECT_TRUE(Shown(view->GoldAmountObj.Get()));
  EXPECT_EQ(view->GoldAmountLabel->Text(), "500");
  EXPECT_FALSE(Shown(view->GoldValueLabel_big->GetObject().Parent()));
}

// Five rewards meet four cells. The explanation counts all five, while the cells take the two
// alliance rewards, then items 8 and 5960; item 5991 gets no cell.
TEST_F(GoldShopScreensTest, AllianceRewardsTakeTheFirstCellsAndSurplusRowsAreNotShown) {
  auto e = Package(7, 7, 100);
  const auto type = e.PackageData.NormalCashPackageType;
  // The last value of each row is EffectUse: 0 for item 3 and 1 for item 4, so cell 0 stays plain
  // and cell 1 is highlighted.
  cash_->AllianceCashPackageMapping = {{type, ItemType(3), 1, 0}, {type, ItemType(4), 2, 1}};
  cash_->NormalCashPackageReward_Item = {
      {type, ItemType(8), 3, 0}, {type, ItemType(5960), 4, 0}, {type, ItemType(5991), 5, 0}};
  auto* view = View();
  view->SetData(e, content::NormalCashPackageUIType::GoldShop);
  EXPECT_EQ(view->PackageExplainLabel->Text(), "100 gold + rewards: 5");
  // Cells are named by their index, and an index past the last one gives null.
  auto cell = [&](int i) { return view->SlotRoot->Find(std::to_string(i)); };
  for (int i = 0; i < content::NormalCashPackageProduct::kSlots; ++i) ASSERT_TRUE(Shown(cell(i)));
  // Gift boxes open their contents from the cell; the highlight follows EffectUse.
  EXPECT_TRUE(cell(0)->GetComponent<content::CashPackageItemSlot>()->alliancePackageReward);
  EXPECT_TRUE(cell(1)->GetComponent<content::CashPackageItemSlot>()->alliancePackageReward);
  EXPECT_FALSE(cell(2)->GetComponent<content::CashPackageItemSlot>()->alliancePackageReward);
  EXPECT_FALSE(Shown(cell(0)->Find("Eff")));
  EXPECT_TRUE(Shown(cell(1)->Find("Eff")));
  // Cell 3 holds the second ordinary reward, because the alliance rewards have moved the ordinary
  // ones along by two places.
  EXPECT_EQ(cell(3)->GetComponent<content::ItemSlot>()->Type(), ItemType(5960));
  EXPECT_EQ(view->SlotRoot->Find("4"), nullptr);
}

// The detail mode lists every reward, gift boxes first with their extra parts, and has no
// detail button of its own.
TEST_F(GoldShopScreensTest, TheDetailModeListsEveryRewardGiftBoxesFirst) {
  // One gift box and four ordinary rewards make five rows, one more than the cells of the shop
  // mode can hold, so a list cut to the cell count would fail here.
  auto e = Package(7, 7, 100);
  const auto type = e.PackageData.NormalCashPackageType;
  cash_->AllianceCashPackageMapping = {{type, ItemType(3), 1, 0}};
  cash_->NormalCashPackageReward_Item = {{type, ItemType(8), 3, 0},
                                         {type, ItemType(5960), 4, 0},
                                         {type, ItemType(5991), 5, 0},
                                         {type, ItemType(4), 6, 0}};
  auto* view = View();
  view->SetData(e, content::NormalCashPackageUIType::Detail);
  Frames(1);
  engine::Object* grid = view->GetObject().Find(content::NormalCashPackageProduct::kSubItemGrid);
  ASSERT_NE(grid, nullptr);
  ASSERT_EQ(grid->Children().size(), 5u);
  // The first row is the gift box and the last is the fourth ordinary reward, whose count of 6 no
  // other row has. The ordinary rewards therefore keep their sheet order.
  EXPECT_EQ(grid->Children()[0]->GetComponent<ui::CommonList>()->invenItem.ItemType, 3);
  EXPECT_EQ(grid->Children()[4]->GetComponent<ui::CommonList>()->invenItem.ItemCount, 6);
  // A gift box row carries a button on its own object; the ordinary reward next to it has none.
  EXPECT_NE(grid->Children()[0]->GetComponent<widgets::UIButton>(), nullptr);
  EXPECT_EQ(grid->Children()[1]->GetComponent<widgets::UIButton>(), nullptr);
  EXPECT_FALSE(Shown(&view->DetailBtn->GetObject()));
  // The cells are hidden in this mode, since the full list takes their place.
  EXPECT_FALSE(Shown(view->SlotRoot.Get()));
}

TEST_F(GoldShopScreensTest, PagesFollowTheirPrecedenceOrderAndWrap) {
  // Each row holds a package group, the precedence group 50 and the position within it. Groups 14,
  // 7 and 28 come first, second and third, so packages passed as 7, 18, 40 are paged as 18, 7, 40.
  cash_->NormalCashPackagePrecedenceGroup = {{NormalCashPackageGroupType(7), 50, 2},
                                             {NormalCashPackageGroupType(14), 50, 1},
                                             {NormalCashPackageGroupType(28), 50, 3}};
  auto* view = View();
  view->SetData(50, {Package(7, 7, 0), Package(18, 14, 0), Package(40, 28, 0)},
                content::NormalCashPackageUIType::GoldShop);
  EXPECT_TRUE(Shown(view->NextBtnObj.Get()));
  std::vector<int> seen;
  // The type is noted before each press, so the first entry is the page shown on opening, and the
  // fourth, 18 again, is the wrap after the last page.
  for (int i = 0; i < 4; ++i) {
    seen.push_back(static_cast<int>(view->PackageData.NormalCashPackageType));
    view->OnClickNextBtn();
  }
  EXPECT_EQ(seen, (std::vector<int>{18, 7, 40, 18}));
}

// The shop copies each row from its group's template, loading it once while it lives: a
// second build reuses the kept template instead of piling up another.
TEST_F(GoldShopScreensTest, RowsAreCopiesOfTheirGroupsTemplateLoadedOnce) {
  // The loader knows one path and refuses all others. Its layout has a child called "Frame", which
  // is how the checks below tell a row copied from the template from a bare one.
  widgets::ViewTemplates::SetLoader([](std::string_view path) -> std::optional<std::string> {
    if (path != "UI/Package/TestRow") return std::nullopt;
    return R"({"name": "TestRow", "children": [{"name": "Frame", "components": [)"
           R"({"type": "UISprite", "sprite": "row_frame"}]}]})";
  });
  // Two groups name the same template and group 5503 has no row here. One kept template at the end
  // thus shows sharing between groups as well as between builds.
  cash_->NormalCashPackagePrecedenceGroupDisplay = {{5501, "TestRow", "TestRow"},
                                                    {5502, "TestRow", "TestRow"}};
  auto* shop = root_->CreateChild("Shop")->AddComponent<content::GoldPackageShopUI>();
  const G::PrecedenceDic dic{
      {5501, {Package(7, 7, 0)}}, {5502, {Package(8, 8, 0)}}, {5503, {Package(9, 9, 0)}}};
  // The second build runs on the same shop object; the rows and the kept templates are examined
  // only after both.
  for (int build = 0; build < 2; ++build)
    shop->SetNormalCashPackage(NormalCashPackageUIGroupType(2), dic);
  engine::Object& table = shop->PackageTable->GetObject();
  EXPECT_TRUE(table.Find("Row0") && table.Find("Row0")->Find("Frame"));
  EXPECT_TRUE(table.Find("Row1") && table.Find("Row1")->Find("Frame"));
  // A group without a template row gets a bare row.
  ASSERT_TRUE(table.Find("Row2"));
  EXPECT_FALSE(table.Find("Row2")->Find("Frame"));
  engine::Object* kept = shop->GetObject().Find("Templates");
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->Children().size(), 1u);
  // The loader and the cache are static, so they outlive this test. Both are reset to keep later
  // tests from being given the test row.
  widgets::ViewTemplates::SetLoader(nullptr);
  widgets::ViewTemplates::ClearCache();
}

// The buy button of an alliance package for a lord in no alliance tells him so and sends nothing.
TEST_F(GoldShopScreensTest, AnAlliancePackageBoughtOutsideAnAllianceIsRefusedUnsent) {
  // The fakes are created before the services are installed and, being local, are destroyed after
  // the uninstall at the end of the test.
  test::ScopedRoutineServices svc;
  routine::GameRoutine::InstallServices();
  ASSERT_NE(routine::Hub<routine::HubCore>(), nullptr);  // the hub the button reaches
  // A mapping row for package type 7 is all that makes it an alliance package here; the reward
  // fields are left at their defaults.
  nDataTables::cAllianceCashPackageMapping mapping;
  mapping.NormalCashPackageType = NormalCashPackageType(7);
  cash_->AllianceCashPackageMapping.push_back(mapping);
  auto e = Package(7, 7, 100);
  auto* view = View();
  view->SetData(e, content::NormalCashPackageUIType::GoldShop);
  // The refusal depends on the lord having no alliance, so the test stops here if earlier state
  // left him in one.
  ASSERT_FALSE(G::CheckJoinAlliance());
  view->OnClickPurchaseBtn();
  // Exactly one notice and an empty send list are both required: a message shown alongside a
  // request would not count as a refusal.
  EXPECT_TRUE(svc.net.sent.empty());
  ASSERT_EQ(svc.popups.notices.size(), 1u);
  EXPECT_EQ(svc.popups.notices[0].text, rules::LocalText("String_UI_OK", 10002));
  routine::GameRoutine::UninstallServices();
}

// The featured package's buy button refuses the same way for a package with alliance rewards.
TEST_F(GoldShopScreensTest, AFeaturedAlliancePackageBoughtOutsideAnAllianceIsRefusedUnsent) {
  test::ScopedRoutineServices svc;
  routine::GameRoutine::InstallServices();
  // The screen has to be registered before MakePopup can build it by its type.
  content::RegisterRepresentativePackageScreen();
  nDataTables::cAllianceCashPackageMapping mapping;
  mapping.NormalCashPackageType = NormalCashPackageType(7);
  cash_->AllianceCashPackageMapping.push_back(mapping);
  auto* popup =
      ui_->MakePopup<content::RepresentativePackageUI>(ui::PopupType::RepresentativePackage);
  ASSERT_NE(popup, nullptr);
  // The popup takes the server, sheet and display records in its own group type, so the three are
  // copied across one by one from the package built below.
  core::RepresentativePackageDataGroup featured;
  const auto e = Package(7, 7, 100);
  featured.PackageInfo = e.PackageInfo;
  featured.PackageData = e.PackageData;
  featured.DisplayData = e.DisplayData;
  popup->SetData(featured);
  Frames(1);
  ASSERT_FALSE(G::CheckJoinAlliance());
  popup->OnClickPurchaseBtn();
  EXPECT_TRUE(svc.net.sent.empty());
  ASSERT_EQ(svc.popups.notices.size(), 1u);
  EXPECT_EQ(svc.popups.notices[0].text, rules::LocalText("String_UI_OK", 10002));
  // A package without alliance rewards goes on to the store's purchase instead.
  const auto plain = Package(8, 8, 100);
  // Type 8 has no mapping row, so the same popup now holds a package without alliance rewards
  // while the lord is still in no alliance.
  featured.PackageInfo = plain.PackageInfo;
  featured.PackageData = plain.PackageData;
  featured.DisplayData = plain.DisplayData;
  popup->SetData(featured);
  popup->OnClickPurchaseBtn();
  // Notice 0 is the refusal already checked above, so the search starts at 1. Other notices may
  // appear during the purchase; only the alliance refusal text is ruled out.
  for (std::size_t i = 1; i < svc.popups.notices.size(); ++i)
    EXPECT_NE(svc.popups.notices[i].text, rules::LocalText("String_UI_OK", 10002)) << i;
  // The popup is closed and a frame run while the services are still installed.
  ui_->ClosePopup(ui::PopupType::RepresentativePackage);
  Frames(1);
  routine::GameRoutine::UninstallServices();
}

// Joining or leaving an alliance while the shop is open rebuilds its tabs: what the shop offers
// hangs on the membership.
TEST_F(GoldShopScreensTest, JoiningOrLeavingAnAllianceRebuildsTheOpenShopsTabs) {
  content::RegisterGoldShopScreens();
  auto* shop = ui_->MakePopup<content::GoldPackageShopUI>(ui::PopupType::GoldPackageShop);
  ASSERT_NE(shop, nullptr);
  Frames(2);
  engine::Object& grid = shop->TabGrid->GetObject();
  // The two hooks have the same signature, so one loop runs both through a pointer to member.
  for (void (core::GameNotification::*hook)() :
       {&core::GameNotification::OnJoinInAlliance, &core::GameNotification::OnLeaveAlliance}) {
    // An extra active child stands in for an old tab. A rebuild switches off the tabs already in
    // the grid, so finding it inactive shows that the hook caused one. The pointer is kept because
    // the second pass adds another child of the same name.
    engine::Object* stale = grid.CreateChild("Stale");
    stale->SetActive(true);
    // The hook is called on each notification component of the shop object, so the test does not
    // depend on which of them does the rebuilding.
    for (auto* n : shop->GetObject().GetComponents<core::GameNotification>()) (n->*hook)();
    EXPECT_FALSE(stale->ActiveSelf());
  }
}

}  // namespace
