// The resource bar: change labels for rises and falls, and the row spread over usable kinds.
#include <set>

#include "UITestSupport.h"
#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "protocol/CoreRecords.h"
#include "protocol/LoginCommands.h"
#include "ui/ResourceViewUI.h"
#include "widgets/Layout.h"
#include "widgets/ViewTemplate.h"

namespace ui::testing {
namespace {

// Builds a bar by hand and feeds it through the global wallet record. The usual order is
// SetWallet, MakeBar, SetWallet with new amounts, then UpdateResView, which compares the new
// amounts with those the bar recorded before.
class ResourceViewUITest : public UITest {
 protected:
  // Puts a whole new record in place of the old one. The bar does not notice by itself;
  // UpdateResView has to be called afterwards.
  void SetWallet(int64_t food, int64_t wood) {
    auto rsp = std::make_shared<packet_client2continent::RspMyWalletInfo_data>();
    rsp->Wallet = std::make_shared<packet_client2continent::Wallet>();
    packet_client2continent::Resource f, w;
    f.Type = ResourceViewUI::RT_Food;
    f.Amount = food;
    w.Type = ResourceViewUI::RT_Wood;
    w.Amount = wood;
    rsp->Wallet->RcsWallet = std::vector{f, w};
    core::GameData::MyTownInfo->MyWalletInfo_data = rsp;
  }
  ResourceViewUI* MakeBar(bool active = true) {
    engine::Object* o = engine_->CreateObject("Bar", root_);
    grid_ = engine_->CreateObject("Grid", o)->AddComponent<widgets::UIGrid>();
    // The base width the bar scales from when some kinds are not usable.
    grid_->cellWidth = 100;
    // The bar finds its buttons by these names, so they and their Label children exist before the
    // component is added.
    for (const char* n : {"Food", "Wood", "Stone", "Iron", "SilverCoin", "GoldCoin"}) {
      engine::Object* b = engine_->CreateObject(n, o);
      b->AddComponent<widgets::UIButton>();
      engine_->CreateObject("Label", b)->AddComponent<widgets::UILabel>();
    }
    auto* bar = o->AddComponent<ResourceViewUI>();
    o->SetActive(active);
    // The first frame starts the bar and records the present amounts, so that the next update has
    // something to compare with.
    Frames(1);
    return bar;
  }
  // Counts the direct children of the row's Label that bear the given name, since change labels
  // are hung there. The row must have a Label, as the result of the search is used unchecked.
  static int ChangeLabels(engine::Object& row, const char* name) {
    int n = 0;
    for (engine::Object* c : widgets::FindByPath(row, "Label")->Children()) n += c->Name() == name;
    return n;
  }
  void TearDown() override {
    // The rule is static and may hold a reference to a test's local set, so it must not remain for
    // the next test.
    ResourceViewUI::resourceUseAble = nullptr;
    UITest::TearDown();
  }
  widgets::UIGrid* grid_ = nullptr;
};

// A bar without its grid, with some buttons missing and one without a label, fills what it has.
TEST_F(ResourceViewUITest, ABarWithoutItsGridOrSomePartsFillsWhatItHas) {
  // Only Food can show an amount here: Wood has a button but no label, and the other four kinds
  // are absent. The update must pass over those and still reach Food.
  SetWallet(1000, 500);
  engine::Object* o = engine_->CreateObject("Bare", root_);
  engine::Object* food = engine_->CreateObject("Food", o);
  food->AddComponent<widgets::UIButton>();
  auto* label = engine_->CreateObject("Label", food)->AddComponent<widgets::UILabel>();
  engine_->CreateObject("Wood", o)->AddComponent<widgets::UIButton>();  // no label
  auto* bar = o->AddComponent<ResourceViewUI>();
  Frames(1);
  SetWallet(2500, 300);
  bar->UpdateResView();
  Frames(1);
  EXPECT_FALSE(label->Text().empty());
}

TEST_F(ResourceViewUITest, ChangesFloatOnceAndHiddenBarsOnlyRecord) {
  SetWallet(1000, 500);
  ResourceViewUI* bar = MakeBar();
  engine::Object& food = *widgets::FindByPath(bar->GetObject(), "Food");
  engine::Object& wood = *widgets::FindByPath(bar->GetObject(), "Wood");
  SetWallet(2500, 300);
  bar->UpdateResView();
  // Food rises by 2500 - 1000 = 1500 and wood falls by 500 - 300 = 200. The sign is part of the
  // text, and the number has no thousands separator.
  ASSERT_EQ(ChangeLabels(food, "IncreaseResLabel"), 1);
  EXPECT_EQ(widgets::FindByPath(food, "Label/IncreaseResLabel/Label")
                ->GetComponent<widgets::UILabel>()
                ->Text(),
            "+1500");
  ASSERT_EQ(ChangeLabels(wood, "DecreaseResLabel"), 1);
  EXPECT_EQ(widgets::FindByPath(wood, "Label/DecreaseResLabel/Label")
                ->GetComponent<widgets::UILabel>()
                ->Text(),
            "-200");
  // The first update already recorded 2500 and 300, so the difference is now zero and no second
  // label appears.
  bar->UpdateResView();  // nothing changed
  EXPECT_EQ(ChangeLabels(food, "IncreaseResLabel"), 1);

  bar->GetObject().SetActive(false);
  SetWallet(9000, 300);
  // The rise of 6500 is taken into the record while the bar is hidden. Without that, the update
  // after showing it again would float an old change.
  bar->UpdateResView();
  bar->GetObject().SetActive(true);
  bar->UpdateResView();
  EXPECT_EQ(ChangeLabels(food, "IncreaseResLabel"), 1);  // recorded, not replayed
}

// A bar placed by a view template takes its settings there, its own change labels included.
TEST_F(ResourceViewUITest, ATemplatesBarTakesItsSettingsAndChangeLabels) {
  // Serves just the template's own rise label; its name, Rise, is what the new child is counted by
  // below.
  widgets::ViewTemplates::SetLoader([](std::string_view path) -> std::optional<std::string> {
    if (path == "Test/Rise") return R"({"name": "Rise", "children": [{"name": "Label"}]})";
    return std::nullopt;
  });
  SetWallet(1000, 500);
  engine::Object* o = widgets::ViewTemplates::InstantiateText(*engine_, R"({"name": "Bar",
    "components": [{"type": "ResourceViewUI", "unitStr": false, "resize": false,
                    "IncreaseResEffObj": "Test/Rise"}],
    "children": [{"name": "Food", "components": [{"type": "UIButton"}],
                  "children": [{"name": "Label", "components": [{"type": "UILabel"}]}]}]})",
                                                              root_);
  ASSERT_NE(o, nullptr);
  o->SetActive(true);
  // The bar takes 1000 food as its starting amount in this frame, so the later 2500 counts as a
  // rise.
  Frames(1);
  auto* bar = o->GetComponent<ResourceViewUI>();
  EXPECT_FALSE(bar->unitStr);
  EXPECT_FALSE(bar->resize);
  // A setting that the template leaves out keeps its default.
  EXPECT_EQ(bar->DecreaseResEffObj, "UI/Common/DecreaseResLabel");
  SetWallet(2500, 500);
  bar->UpdateResView();
  engine::Object& food = *widgets::FindByPath(*o, "Food");
  EXPECT_EQ(ChangeLabels(food, "Rise"), 1);
  EXPECT_EQ(widgets::FindByPath(food, "Label")->GetComponent<widgets::UILabel>()->Text(),
            "2,500");  // in full
  // The loader is static and would otherwise serve later tests.
  widgets::ViewTemplates::SetLoader(nullptr);
}

TEST_F(ResourceViewUITest, UsableKindsShareTheRow) {
  std::set<int> usable = {ResourceViewUI::RT_Food, ResourceViewUI::RT_Wood};
  // Set before the bar is made, because the row is laid out when the bar starts. The set is held
  // by reference, so a later insert changes the answers.
  ResourceViewUI::resourceUseAble = [&](int kind) { return usable.count(kind) > 0; };
  ResourceViewUI* bar = MakeBar();
  // The width of six cells is spread over those left: 6 x 100 / 4 = 150.
  EXPECT_FLOAT_EQ(grid_->cellWidth, 150);  // four buttons: 1.5 times
  EXPECT_FALSE(widgets::FindByPath(bar->GetObject(), "Stone")->ActiveSelf());
  usable.insert(ResourceViewUI::RT_Stone);
  bar->OnNotiCastleLevelUp();
  // The castle notice asks the rule again and scales from the original 100, not from 150: 6 x 100
  // / 5 = 120.
  EXPECT_FLOAT_EQ(grid_->cellWidth, 120);  // five: 1.2 times
}

}  // namespace
}  // namespace ui::testing
