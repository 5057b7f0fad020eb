// The goddess's wish question: asked until the device keeps today's date for it, then not again
// that day; a date from another day asks again.
#include "ScreenTestSupport.h"
#include "core/ApplicationData.h"
#include "engine/DeviceStore.h"
#include "rules/device/LocalSave.h"
#include "support/TempDir.h"
#include "town/rewards/FountainOfGoddessPopup.h"
#include "widgets/View.h"

namespace town::testing {
namespace {

TEST_F(ScreenTest, TheWishQuestionIsAskedUntilTodayIsSaved) {
  test::TempDir dir;
  engine::DeviceStore store(dir.Path() / "device.json");
  core::ApplicationData::SetDeviceStore(&store);
  auto* row = widgets::CreateView<FountainOfGoddessList>(*engine_, "", root_, "Row");
  ASSERT_NE(row, nullptr);
  EXPECT_TRUE(row->IsWishQuestion());
  row->SaveOncePopupKey();
  EXPECT_FALSE(row->IsWishQuestion());
  rules::GameUtils::SaveLocalData(nDataTables::LocalSaveKey::LSK_WishQuestionKey,
                                  std::string_view("1999.1.1"));
  EXPECT_TRUE(row->IsWishQuestion());
  core::ApplicationData::SetDeviceStore(nullptr);
}

}  // namespace
}  // namespace town::testing
