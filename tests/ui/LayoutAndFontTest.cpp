/*
 * Checks two choices the UI manager makes for the whole game: which view a popup path leads to
 * under the current language, and which font the labels share. A stub loader serves three small
 * views from memory, so the tests decide which popup has a right-to-left variant. Loader, view
 * cache and font are static state that outlives a fixture, so TearDown resets them.
 */
#include <gtest/gtest.h>

#include "UITestSupport.h"
#include "core/ApplicationData.h"
#include "ui/UIFont.h"
#include "widgets/ViewTemplate.h"

namespace ui {
namespace {

class LayoutAndFontTest : public testing::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    widgets::ViewTemplates::SetLoader([](std::string_view path) -> std::optional<std::string> {
      if (path == "OKPopup_Ar")
        return R"({"name": "OKPopup_Ar", "children": [{"name": "RightToLeft"}]})";
      if (path == "OKPopup") return R"({"name": "OKPopup"})";
      if (path == "CloudPopup") return R"({"name": "CloudPopup"})";
      // Every other path has no view, CloudPopup_Ar among them, which gives the Arabic case a
      // popup without a variant.
      return std::nullopt;
    });
  }
  void TearDown() override {
    widgets::ViewTemplates::SetLoader(nullptr);
    widgets::ViewTemplates::ClearCache();
    UIManager::SetGameUIFont(nullptr);
    UITest::TearDown();
  }
};

TEST_F(LayoutAndFontTest, TheArabicLayoutTakesTheRightToLeftViewWhereOneExists) {
  EXPECT_EQ(UIManager::LayoutPath("OKPopup"), "OKPopup");
  core::ApplicationData::SetGameLanguage("SLT_AR");
  EXPECT_EQ(UIManager::LayoutPath("OKPopup"), "OKPopup_Ar");
  EXPECT_EQ(UIManager::LayoutPath("CloudPopup"), "CloudPopup");  // no variant: its own layout
  engine::Object* ok = ui_->MakePopup(PopupType::OK);
  ASSERT_NE(ok, nullptr);
  EXPECT_NE(ok->Find("RightToLeft"), nullptr);
  // Named by the plain path, so scripts and the back key find it in every layout.
  EXPECT_EQ(ok->Name(), "OKPopup(Clone)");
}

TEST_F(LayoutAndFontTest, LabelsShareOneFontAndTakeTheOneSetBeforeTheyWake) {
  auto mine = std::make_shared<UIFont>();
  mine->name = "Fonts/Test";
  // Must come before the FontManagers are added: no frame runs before the checks, so each takes
  // its font while being added.
  UIManager::SetGameUIFont(mine);
  engine::Object* a = root_->CreateChild("A");
  engine::Object* b = root_->CreateChild("B");
  a->AddComponent<widgets::UILabel>();
  b->AddComponent<widgets::UILabel>();
  auto* fa = a->AddComponent<FontManager>();
  auto* fb = b->AddComponent<FontManager>();
  EXPECT_EQ(fa->font, mine);
  EXPECT_EQ(fb->font, fa->font);
  EXPECT_EQ(a->GetComponent<widgets::UILabel>()->font, "Fonts/Test");
  UIManager::SetGameUIFont(nullptr);
  EXPECT_EQ(UIManager::GameUIFont()->name, kGameUIFontPath);  // loaded again on first use
}

}  // namespace
}  // namespace ui
