/*
 * Drives ChangeGameState through UIManager and looks at the result at chosen frames: the state
 * getters, the open popups, the input block, the music and the calls recorded by the hub. A change
 * from town to login swaps without a cloud on the next frame, while the changes to town and field
 * run under a cloud popup that blocks input until the new state stands. Frames(n) stops in the
 * middle of such a change and Settle() lets it finish, so checks placed before, between and after
 * them describe different moments. Checks made right after a request, with no frame between, cover
 * what the request does at once.
 */
#include <gtest/gtest.h>

#include "UITestSupport.h"
#include "core/GameData.h"
#include "engine/Camera.h"
#include "ui/Popups.h"
#include "widgets/Tween.h"
#include "widgets/View.h"

namespace ui {
namespace {

using P = PopupType;
using C = GameStateChangeType;

class GameStateTest : public testing::UITest {
 protected:
  // A clip that is set but not playing also gives the empty string, so comparing the result with a
  // name proves that the music is running.
  std::string Music() {
    auto* src = Sound::instance()->SourceBGM;
    return src->clip && src->IsPlaying() ? src->clip->name : "";
  }
};

TEST_F(GameStateTest, LoginIsBuiltWithoutACloudInTheNextFrame) {
  ui_->ChangeGameState(C::MyTown);
  Settle();
  // Both pointers are taken before the request, because the getters answer with the login objects
  // once the change is through.
  engine::Object* town = ui_->GetCurrentUIObject();
  engine::Object* hud = ui_->GetCurMainUIObj();
  ASSERT_NE(town, nullptr);
  // Drops what entering the town recorded, so that the empty list expected below speaks for the
  // login change alone.
  hub_.calls.clear();
  bool done = false;
  ui_->ChangeGameState(C::Login, [&] { done = true; });
  EXPECT_FALSE(ui_->IsOpenPopup(P::Cloud));
  // No frame has run yet: the old view and HUD go at once, while the state and the callback wait
  // for the next frame.
  EXPECT_TRUE(town->IsDestroyed());
  EXPECT_TRUE(hud->IsDestroyed());
  EXPECT_EQ(ui_->GetCurGameState(), GameState::MyTown);
  EXPECT_FALSE(done);
  Frames(1);
  EXPECT_EQ(ui_->GetCurGameState(), GameState::Login);
  EXPECT_TRUE(done);
  EXPECT_EQ(Music(), "Sounds/BGM/bgm_title");
  EXPECT_TRUE(hub_.calls.empty());  // no attribution event for the login screen
  // The login screen has no HUD of its own, so both getters return the same object.
  EXPECT_EQ(ui_->GetCurMainUIObj(), ui_->GetCurrentUIObject());
  EXPECT_NE(Dump().find("text=\"GameState Login\""), std::string::npos);
}

TEST_F(GameStateTest, TheCloudCoversTheChangeAndTheFirstTownArrivalIsReportedOnce) {
  ui_->ChangeGameState(C::Login);
  Frames(1);
  // A counter rather than a flag, so that a callback run twice would also be noticed.
  int ends = 0;
  ui_->ChangeGameState(C::MyTown, [&] { ++ends; });
  EXPECT_TRUE(ui_->IsOpenPopup(P::Cloud));
  EXPECT_TRUE(ui_->IsBlockedInput());
  Frames(30);  // one second: the old state still shows
  EXPECT_EQ(ui_->GetCurGameState(), GameState::Login);
  // The previous state already names the state being left, although the swap has not happened yet.
  EXPECT_EQ(ui_->GetBefGameState(), GameState::Login);
  Settle();
  EXPECT_EQ(ui_->GetCurGameState(), GameState::MyTown);
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(ui_->IsBlockedInput());
  EXPECT_FALSE(ui_->IsOpenPopup(P::Cloud));
  EXPECT_EQ(Music(), "Sounds/BGM/bgm_town");
  EXPECT_NE(Dump().find("text=\"GameState MyTown\""), std::string::npos);

  ui_->ChangeGameState(C::Field);
  Settle();
  ui_->ChangeGameState(C::Switch);
  Settle();
  EXPECT_EQ(ui_->GetCurGameState(), GameState::MyTown);
  // The list was not cleared in this test, so it spans both arrivals in the town, and only the
  // first one left an entry.
  EXPECT_EQ(hub_.calls, (std::vector<std::string>{"EnterTown:0"}));
}

TEST_F(GameStateTest, TheFieldViewIsKeptButItsHudIsRebuilt) {
  ui_->ChangeGameState(C::Field);
  Settle();
  // Weak handles, because the two objects fare differently: the field view survives inactive,
  // while the handle of its HUD reads null once the town is back.
  auto field = ui_->GetFieldObject()->Weak();
  auto fieldHud = ui_->GetFieldUIObject()->Weak();
  EXPECT_GT(FirstCameraDepth(ui_->GetCurMainUIObj()), FirstCameraDepth(fieldHud.Get()));
  ui_->ChangeGameState(C::Switch);
  Settle();
  ASSERT_TRUE(field.Get());
  EXPECT_FALSE(field.Get()->ActiveSelf());
  EXPECT_FALSE(fieldHud.Get());
  // Switch goes the other way from the town, back to the field. The same pointer afterwards shows
  // that the kept view was reused rather than built again.
  ui_->ChangeGameState(C::Switch);
  Settle();
  EXPECT_EQ(ui_->GetFieldObject(), field.Get());
  EXPECT_TRUE(field.Get()->ActiveSelf());
  EXPECT_NE(ui_->GetFieldUIObject(), nullptr);
  EXPECT_EQ(Music(), "Sounds/BGM/bgm_worldmap");
}

TEST_F(GameStateTest, RestartClosesEverythingAndEmptiesTheQueue) {
  ui_->ChangeGameState(C::MyTown);
  Settle();
  // Both login flags are set to true first, so that reading false below can only come from the
  // restart.
  core::GameData::isLoginStateComplete = true;
  ui_->MakePopup(P::Mail);
  ui_->MakePopup(P::Notify);
  ui_->MakePopup(P::CastleLevelUp);
  ui_->MakePopup(P::LordLevelUp, true, {uint8_t{4}});
  hub_.calls.clear();
  core::GameData::bLoginState = true;
  const auto oldAlliance = core::GameData::MyAllianceInfo;
  ui_->ChangeGameState(C::Restart);
  // Checked before any frame runs: the popups, the wait list, the flags and the hub calls are all
  // dealt with inside the request itself.
  EXPECT_EQ(Stack(), (std::vector<P>{P::Cloud}));
  EXPECT_TRUE(ui_->WaitPopupList().empty());
  EXPECT_FALSE(core::GameData::isLoginStateComplete);
  EXPECT_FALSE(core::GameData::bLoginState);
  EXPECT_NE(core::GameData::MyAllianceInfo, oldAlliance) << "a restart renews the alliance";
  EXPECT_EQ(hub_.calls, (std::vector<std::string>{"StopRoutines", "ClearForRestart"}));
  Settle();
  EXPECT_EQ(ui_->GetCurGameState(), GameState::Login);
  // Without a restart this would now read MyTown, the state just left. It still holds the value
  // from the first change, GameStart to MyTown.
  EXPECT_EQ(ui_->GetBefGameState(), GameState::GameStart);  // a restart leaves it
}

TEST_F(GameStateTest, ASecondChangeUnderTheCloudKeepsTheFirstFollowUp) {
  std::vector<std::string> order;
  ui_->ChangeGameState(C::MyTown, [&] { order.push_back("town"); });
  // Ten frames are a third of a second, so the next request arrives while the cloud still covers
  // the first one.
  Frames(10);
  ui_->ChangeGameState(C::Field, [&] { order.push_back("field"); });
  Settle();
  // Both callbacks run, in the order of the requests, and the later request decides the final
  // state.
  EXPECT_EQ(order, (std::vector<std::string>{"town", "field"}));
  EXPECT_EQ(ui_->GetCurGameState(), GameState::Field);
  EXPECT_FALSE(ui_->IsBlockedInput());

  // A restart drops what was pending.
  order.clear();
  ui_->ChangeGameState(C::MyTown, [&] { order.push_back("town"); });
  Frames(10);
  ui_->ChangeGameState(C::Restart, [&] { order.push_back("restart"); });
  Settle();
  EXPECT_EQ(order, (std::vector<std::string>{"restart"}));
  EXPECT_EQ(ui_->GetCurGameState(), GameState::Login);
}

TEST_F(GameStateTest, InputIsNeverLeftBlockedByAStoppedCloud) {
  ui_->ChangeGameState(C::MyTown);
  Frames(5);
  EXPECT_TRUE(ui_->IsBlockedInput());
  widgets::ScreenDriver screen(*engine_);
  ui_->MakePopup(P::Mail);
  EXPECT_FALSE(screen.Tap("UI Root/MailPopup(Clone)/CloseButton"));  // refused while blocked
  ui_->CloseAllSpecialPopup();                                       // the cloud goes away mid-way
  // One frame is enough to lift the block, even though the change was cut off before its end.
  Frames(1);
  EXPECT_FALSE(ui_->IsBlockedInput());
}

TEST_F(GameStateTest, IgnoredRequestsChangeNothing) {
  ui_->ChangeGameState(C::Title);
  ui_->ChangeGameState(C::ResetGame);
  Settle();
  EXPECT_EQ(ui_->GetCurGameState(), GameState::GameStart);
  // An empty stack shows that not even a cloud was opened for these two requests.
  EXPECT_TRUE(Stack().empty());
}

TEST_F(GameStateTest, LaterScreensPlugInTheirViews) {
  // The lambda keeps the fixture's this, so it may only run while this test is alive.
  UIManager::SetStateViewFactory(GameState::MyTown, [this](engine::Object* parent) {
    return engine_->CreateObject("MyTown(Clone)", parent);
  });
  ui_->ChangeGameState(C::MyTown);
  Settle();
  EXPECT_EQ(ui_->GetCurrentUIObject()->Name(), "MyTown(Clone)");
}

// The town camera leaves to its out pose under the cloud and comes back down to where the new
// town view placed it.
TEST_F(GameStateTest, TheCloudZoomsTheTownCameraOutAndBackToTheNewTownsPose) {
  UIManager::SetStateViewFactory(GameState::MyTown, [this](engine::Object* parent) {
    engine::Object* town = engine_->CreateObject("MyTown(Clone)", parent);
    engine::Object* camObj = engine_->CreateObject("TownCamera", town);
    camObj->SetLocalPosition({100, 50, 0});
    // This size and the position above are the pose the camera has to return to once the cloud
    // uncovers.
    camObj->AddComponent<engine::Camera>()->orthographicSize = 360;
    return town;
  });
  // Looked up anew on each call through the current view, because a change of state can replace
  // the town and its camera.
  auto camera = [this] {
    return widgets::FindByPath(*ui_->GetCurrentUIObject(), "TownCamera")
        ->GetComponent<engine::Camera>();
  };
  ui_->ChangeGameState(C::Login);
  Frames(1);
  // A cloud whose animation has the two clips: the change reuses the open cloud.
  auto* open = ui_->MakePopup<CloudPopup>(P::Cloud);
  ASSERT_NE(open, nullptr);
  auto* clips = open->CameraAni->GetObject().AddComponent<engine::Animation>();
  clips->AddClip(std::make_shared<engine::AnimationClip>("CloudCover", 1.2f));
  clips->AddClip(std::make_shared<engine::AnimationClip>("CloudUncover", 0.7f));
  ui_->ChangeGameState(C::MyTown);
  auto* cloud = ui_->GetPopupObj<CloudPopup>(P::Cloud);
  ASSERT_EQ(cloud, open);
  // 1.2 s of cover, the change and its frames, up to the uncovering.
  for (int i = 0; i < 90 && cloud->playingClip != 1; ++i) Frames(1);
  // The loop also ends after 90 frames, or 3 s, well beyond the 1.2 s of cover (36 frames). This
  // check tells a started uncovering from a loop that ran out.
  ASSERT_EQ(cloud->playingClip, 1);
  EXPECT_EQ(clips->CurrentClip(), "CloudUncover");
  ASSERT_EQ(ui_->GetCurGameState(), GameState::MyTown);
  // Uncovering: from the out pose (the cloud's defaults) towards the view's own pose.
  auto* size = camera()->GetObject().GetComponent<widgets::TweenOrthoSize>();
  auto* pos = camera()->GetObject().GetComponent<widgets::TweenPosition>();
  ASSERT_TRUE(size && pos);
  EXPECT_FLOAT_EQ(size->from, cloud->TownOutZoom);
  EXPECT_FLOAT_EQ(size->to, 360);
  EXPECT_FLOAT_EQ(pos->from.x, cloud->TownOutPos.x);
  EXPECT_FLOAT_EQ(pos->to.x, 100);
  // The out zoom lies below 360, so a camera still on its way back reads less than its target.
  EXPECT_LT(camera()->orthographicSize, 360);
  Settle();
  EXPECT_FLOAT_EQ(camera()->orthographicSize, 360);
  EXPECT_FLOAT_EQ(camera()->GetObject().LocalPosition().y, 50);

  // Leaving the town: the camera heads for the out pose while the cloud covers.
  ui_->ChangeGameState(C::Field);
  // Short enough for the town to be still the current view, so camera() can find its camera.
  Frames(10);
  size = camera()->GetObject().GetComponent<widgets::TweenOrthoSize>();
  // The tween now runs the opposite way: the out zoom, its start while uncovering, has become its
  // target.
  EXPECT_FLOAT_EQ(size->to, ui_->GetPopupObj<CloudPopup>(P::Cloud)->TownOutZoom);
  EXPECT_LT(camera()->orthographicSize, 360);
  Settle();
  EXPECT_EQ(ui_->GetCurGameState(), GameState::Field);
}

}  // namespace
}  // namespace ui
