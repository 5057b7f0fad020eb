// The help button opens the popup its topic's display type asks for.
#include "UITestSupport.h"
#include "ui/HelpButton.h"

namespace ui::testing {
namespace {

class HelpButtonTest : public UITest {
 protected:
  void TearDown() override {
    HelpButton::displayRows.clear();
    HelpButton::popupRows.clear();
    UITest::TearDown();
  }
};

TEST_F(HelpButtonTest, EachDisplayTypeOpensItsPopupType) {
  struct Case {
    int displayType;
    std::string picture;  // of the group's one-page row
    PopupType opened;     // None: nothing opens
  };
  const Case cases[] = {
      {HelpButton::HDT_Popup, "", PopupType::HelpText},
      {HelpButton::HDT_Popup, "help_march", PopupType::Help},
      {HelpButton::HDT_Tab, "", PopupType::HelpTabVertical},
      {HelpButton::HDT_ImgTabPopup, "", PopupType::HelpTabHorizontal},
      {HelpButton::HDT_Matrix, "", PopupType::HelpTable},
      {HelpButton::HDT_ImgPopup, "", PopupType::None},  // routed to tabs, which it is not
      {9, "", PopupType::None},
  };
  for (const Case& c : cases) {
    HelpButton::displayRows = {{7, c.displayType, 100}};
    HelpButton::popupRows = {{7, 1, "", 2}, {7, 0, c.picture, 3}};
    engine::Object* o = engine_->CreateObject("Help", root_);
    o->AddComponent<widgets::UIButton>();
    o->AddComponent<HelpButton>()->SetInfo(7);
    Frames(1);
    widgets::ScreenDriver screen(*engine_);
    ASSERT_TRUE(screen.Tap("UI Root/Help"));
    if (c.opened == PopupType::None) {
      EXPECT_FALSE(ui_->IsOpenPopup()) << c.displayType;
    } else {
      EXPECT_EQ(Stack(), std::vector<PopupType>{c.opened}) << c.displayType << c.picture;
    }
    ui_->CloseAllPopup();
    engine_->Destroy(o);
    Frames(1);
  }
}

TEST_F(HelpButtonTest, NoTopicOrNoDisplayRowOpensNothing) {
  engine::Object* o = engine_->CreateObject("Help", root_);
  auto* help = o->AddComponent<HelpButton>();
  help->OpenHelpPopup();  // CHGT_None
  help->SetInfo(3);
  help->OpenHelpPopup();  // no display row
  EXPECT_FALSE(ui_->IsOpenPopup());
}

}  // namespace
}  // namespace ui::testing
