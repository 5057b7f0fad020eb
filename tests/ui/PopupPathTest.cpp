/*
 * Checks that a popup's path, read from PathData.json under the current built-in resources, is
 * kept after a good read and read again once it may be out of date. The test changes the file or
 * the root, then asks the UI manager for the Mail path. The order of steps matters, since what a
 * look-up returns depends on what the one before it kept.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "UITestSupport.h"
#include "core/Resmanager.h"
#include "engine/Resources.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "tables/DataTables.h"

namespace ui {
namespace {

class PopupPathTest : public testing::UITest {
 protected:
  void WritePaths(const std::filesystem::path& root, const std::string& mailPath) {
    std::filesystem::create_directories(root / "3_AssetBundle");
    std::ofstream(root / "3_AssetBundle" / "PathData.json")
        << R"({"UIPathList": [{"type": )" << static_cast<int>(PopupType::Mail) << R"(, "path": ")"
        << mailPath << R"("}]})";
  }
  // The resources are locals of the test body and are gone by now, so the global pointer to them
  // is dropped first.
  void TearDown() override {
    core::Resmanager::SetBuiltInResources(nullptr);
    datatables::DataTables::instance().Reset();
    UITest::TearDown();
  }
  test::TempDir first_, second_;
};

// A missing file is read again once it appears; a table reset or other built-in resources make
// the next look-up read the file again.
TEST_F(PopupPathTest, PathsAreReadAgainAfterAFailureAResetOrNewResources) {
  test::LogCapture logs;
  engine::Resources empty(first_.Path());
  core::Resmanager::SetBuiltInResources(&empty);
  EXPECT_EQ(ui_->GetPopupObjectPath(PopupType::Mail), "");

  WritePaths(first_.Path(), "UI/Mail/MailPopup");
  EXPECT_EQ(ui_->GetPopupObjectPath(PopupType::Mail), "UI/Mail/MailPopup");

  WritePaths(first_.Path(), "UI/Mail/MailPopupB");
  EXPECT_EQ(ui_->GetPopupObjectPath(PopupType::Mail), "UI/Mail/MailPopup");  // kept while valid
  datatables::DataTables::instance().Reset();
  EXPECT_EQ(ui_->GetPopupObjectPath(PopupType::Mail), "UI/Mail/MailPopupB");

  WritePaths(second_.Path(), "UI/Mail/OtherMailPopup");
  engine::Resources other(second_.Path());
  core::Resmanager::SetBuiltInResources(&other);
  EXPECT_EQ(ui_->GetPopupObjectPath(PopupType::Mail), "UI/Mail/OtherMailPopup");
}

}  // namespace
}  // namespace ui
