// The town's reward popups outside their usual flow: the goddess's wish question, asked until the
// device keeps today's date for it, and the elder's tip opened before a tip reward is ready.
#include "ScreenTestSupport.h"
#include "core/ApplicationData.h"
#include "engine/DeviceStore.h"
#include "protocol/EventCommands.h"
#include "routine/GameRoutine.h"
#include "rules/device/LocalSave.h"
#include "support/RoutineFakes.h"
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

// The developer's auto prayer sends a food prayer for each of today's prayers left, all at once,
// with no gold to pay for them; none once the day's prayers are used up.
TEST_F(ScreenTest, AutoPraySendsAFoodPrayerForEachPrayerLeftToday) {
  test::ScopedRoutineServices svc;
  routine::GameRoutine::InstallServices();
  ASSERT_NE(routine::GameRoutine::instance(), nullptr);
  auto* popup = widgets::CreateView<FountainOfGoddessPopup>(*engine_, "", root_, "Fountain");
  ASSERT_NE(popup, nullptr);
  auto& info = *core::GameData::MyTownInfo;
  info.FountainInfo = std::make_shared<pc::RspGetFountainInfo_data>();
  info.FountainInfo->TodayPrayCount = core::GameConst::FountainofGoddessMaxUseCount - 3;
  popup->autoPray();
  ASSERT_EQ(svc.net.sent.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    auto req = svc.net.Request<pc::ReqPrayForGoddess_data>(i);
    ASSERT_TRUE(req);
    EXPECT_EQ(req->ResourceType, static_cast<uint16_t>(nDataTables::StackableType::RT_Food));
  }
  info.FountainInfo->TodayPrayCount = core::GameConst::FountainofGoddessMaxUseCount;
  popup->autoPray();
  EXPECT_EQ(svc.net.sent.size(), 3u);
  routine::GameRoutine::UninstallServices();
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
