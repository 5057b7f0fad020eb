/*
 * Follows notices from the game rules to the screen. The rules call free functions that look up a
 * sink among the core services; creating the UI manager in the base fixture installs that sink,
 * which opens popups or passes lacks to the hub. The last test runs without the fixture, so there
 * is no sink to find.
 */
#include <gtest/gtest.h>

#include "UITestSupport.h"
#include "rules/text/Notices.h"
#include "ui/NotifyUI.h"
#include "ui/RuleNotices.h"

namespace ui {
namespace {

class RuleNoticesTest : public testing::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    // The notice state is static, so it is cleared on both sides of a test and no toast carries
    // over.
    NotifyInfo::Reset();
  }
  void TearDown() override {
    NotifyInfo::Reset();
    UITest::TearDown();
  }
};

TEST_F(RuleNoticesTest, TheUIManagerInstallsTheSinkForToastsAndOKPopups) {
  ASSERT_EQ(core::services::Get<rules::NoticeSink>(), &RuleNoticeSink::Shared());
  rules::ShowToast("Not enough space");
  ASSERT_TRUE(ui_->IsOpenPopup(PopupType::Notify));
  EXPECT_EQ(ui_->GetPopupObj<NotifyUI>(PopupType::Notify)->textLabel->Text(), "Not enough space");

  rules::ShowOKPopup("The name is taken");
  ASSERT_TRUE(ui_->IsOpenPopup(PopupType::OK));
  EXPECT_NE(Dump().find("text=\"The name is taken\""), std::string::npos);
}

TEST_F(RuleNoticesTest, ALackingResourceReachesTheHubWithTheMissingAmount) {
  // Adds the one call under test to the recording hub and writes its type and amount into the same
  // list.
  struct LackHub : testing::RecordingHub {
    void OpenLackResourcePopup(nDataTables::StackableType type, int64_t lack) override {
      calls.push_back("Lack:" + std::to_string(static_cast<int>(type)) + ":" +
                      std::to_string(lack));
    }
  } hub;
  auto* previous = core::services::Set<core::services::Hub>(&hub);
  rules::ShowLackResource(nDataTables::StackableType::RT_Food, 250);
  rules::ShowLackResource(nDataTables::StackableType::RT_Food, 0);  // nothing lacks
  // The fixture's hub goes back before the local one leaves scope, or the service would point at a
  // dead object.
  core::services::Set<core::services::Hub>(previous);
  EXPECT_EQ(hub.calls,
            (std::vector<std::string>{
                "Lack:" + std::to_string(static_cast<int>(nDataTables::StackableType::RT_Food)) +
                ":250"}));
}

// The rules' march refusals open their popups by type name (every slot busy, no stamina).
TEST_F(RuleNoticesTest, PopupsOpenByTheirTypeNameWithAnOptionalTab) {
  EXPECT_FALSE(rules::IsPopupShown("MarchCountLack"));
  rules::ShowPopupByName("MarchCountLack");
  EXPECT_TRUE(ui_->IsOpenPopup(PopupType::MarchCountLack));
  EXPECT_TRUE(rules::IsPopupShown("MarchCountLack"));

  // The name before the colon picks the popup and the part after it the tab.
  rules::ShowPopupByName("FieldShop:Stamina");
  EXPECT_TRUE(ui_->IsOpenPopup(PopupType::FieldShop));
  EXPECT_TRUE(rules::IsPopupShown("FieldShop"));

  const auto open = ui_->PopupList().size();
  rules::ShowPopupByName("NoSuchPopup");
  rules::ShowPopupByName("None");
  // An unknown name and None, which names no popup, both leave the list as long as it was.
  EXPECT_EQ(ui_->PopupList().size(), open);
  EXPECT_FALSE(rules::IsPopupShown("NoSuchPopup"));
}

// A plain test, since the fixture would create the manager. It depends on earlier tests having
// removed theirs, and the last check shows that a dropped notice does not create one.
TEST(RuleNoticesWithoutUI, WithoutAUIManagerNoticesAreDropped) {
  ASSERT_EQ(core::services::Get<rules::NoticeSink>(), nullptr);
  rules::ShowToast("dropped");
  rules::ShowOKPopup("dropped");
  EXPECT_FALSE(UIManager::HasInstance());
}

}  // namespace
}  // namespace ui
