// The town's reward popups outside their usual flow: the goddess's wish question, asked until the
// device keeps today's date for it, and the elder's tip opened before a tip reward is ready.
#include "ScreenTestSupport.h"
#include "core/ApplicationData.h"
#include "engine/DeviceStore.h"
#include "rules/device/LocalSave.h"
#include "support/TempDir.h"
#include "town/rewards/FountainOfGoddessPopup.h"
#include "town/rewards/PlayTimeRewardPopups.h"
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

// Opened with no tip reward ready, the elder's popup holds only a tip: no reward and no request.
TEST_F(ScreenTest, TheElderOpenedBeforeTheTipIsReadyShowsOnlyATip) {
  RegisterPlayTimeRewardPopups();
  core::GameData::MyTownInfo->checkGettableTipReward = false;
  OpenTipReward();
  Frames(1);
  auto* tip = ui_->GetPopupObj<TipRewardPopup>(ui::PopupType::TipReward);
  ASSERT_NE(tip, nullptr);
  EXPECT_FALSE(tip->invenItem.has_value());
  EXPECT_FALSE(tip->rewardSprite->GetObject().ActiveSelf());
  EXPECT_FALSE(tip->tipLabel->Text().empty());
  EXPECT_TRUE(actions_.requests.empty());
}

}  // namespace
}  // namespace town::testing
