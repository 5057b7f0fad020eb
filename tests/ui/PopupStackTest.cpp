/*
 * Opens and closes popups through the UI manager and checks the effect on order, depth, screen and
 * wait queue. MakePopup with a parameter list handles requests that can be put off, and closing a
 * popup replays the waiting ones, so some tests open and close an unrelated popup just to trigger
 * that. Ordinary popups stack on one another, while special ones such as the notice stand apart
 * and stay when all ordinary popups are closed. The back key, the portrait chat and the main HUD's
 * visibility all depend on the same stack.
 */
#include <gtest/gtest.h>

#include "UITestSupport.h"
#include "core/services/Tutorial.h"
#include "engine/Input.h"
#include "support/LogCapture.h"

namespace ui {
namespace {

using P = PopupType;

class PopupStackTest : public testing::UITest {};

TEST_F(PopupStackTest, FixedDepthPopupsStandApartFromTheStack) {
  engine::Object* a = ui_->MakePopup(P::Mail);
  engine::Object* b = ui_->MakePopup(P::Bank);
  engine::Object* c = ui_->MakePopup(P::LordInfo);
  // Each ordinary popup lies 10 further along negative z than the one below and 0.1 higher in
  // camera depth: -20, -30, -40, and 1.1 up to 1.3.
  EXPECT_FLOAT_EQ(a->LocalPosition().z, -20);
  EXPECT_FLOAT_EQ(FirstCameraDepth(a), 1.1f);  // above the (absent) main HUD's depth 1
  EXPECT_FLOAT_EQ(b->LocalPosition().z, -30);
  EXPECT_FLOAT_EQ(c->LocalPosition().z, -40);
  EXPECT_FLOAT_EQ(FirstCameraDepth(c), 1.3f);

  engine::Object* notice = ui_->MakePopup(P::Notify);
  EXPECT_FLOAT_EQ(notice->LocalPosition().z, 70);
  EXPECT_FLOAT_EQ(FirstCameraDepth(notice), 70.1f);
  EXPECT_EQ(notice->GetComponent<widgets::UIPanel>()->depth, 71);

  // The next ordinary popup stacks on the third, not on the notice.
  engine::Object* d = ui_->MakePopup(P::VIPInfo);
  EXPECT_FLOAT_EQ(d->LocalPosition().z, -50);
  EXPECT_FLOAT_EQ(FirstCameraDepth(d), 1.4f);
  EXPECT_EQ(ui_->GetLastPopupType(), P::VIPInfo);
  // The notice was opened after LordInfo and is still listed, but the calls for the last popup
  // pass over it: VIPInfo closes, and LordInfo is then the last.
  ui_->CloseLastPopup();
  EXPECT_EQ(ui_->GetLastPopupType(), P::LordInfo);
  EXPECT_TRUE(ui_->IsOpenPopup(P::Notify));
}

TEST_F(PopupStackTest, ReopeningMovesTheSameObjectAndDuplicablesMakeCopies) {
  engine::Object* mail = ui_->MakePopup(P::Mail);
  ui_->MakePopup(P::Bank);
  EXPECT_EQ(ui_->MakePopup(P::Mail), mail);
  EXPECT_EQ(Stack(), (std::vector<P>{P::Bank, P::Mail}));
  // The new place is taken from the topmost popup and not from the number open: Bank is at -30, so
  // Mail goes to -40 although only two popups exist.
  EXPECT_FLOAT_EQ(mail->LocalPosition().z, -40);  // above Bank, re-placed

  engine::Object* e1 = ui_->MakePopup(P::GatheringItemIconEff);
  engine::Object* e2 = ui_->MakePopup(P::GatheringItemIconEff);
  EXPECT_NE(e1, e2);
  // Looking up by type gives the newest copy, while closing by type destroys the oldest.
  EXPECT_EQ(ui_->GetPopupObj(P::GatheringItemIconEff), e2);
  ui_->ClosePopup(P::GatheringItemIconEff);
  EXPECT_TRUE(e1->IsDestroyed());
  EXPECT_FALSE(e2->IsDestroyed());
}

// A listed popup whose object was destroyed behind the stack's back is reported, not reused.
TEST_F(PopupStackTest, ReopeningAPopupWhoseObjectIsGoneGivesNothing) {
  engine::Object* mail = ui_->MakePopup(P::Mail);
  ASSERT_NE(mail, nullptr);
  engine_->Destroy(mail);
  // One frame lets the destruction finish, while the stack goes on listing Mail.
  Frames(1);
  test::LogCapture logs;
  EXPECT_EQ(ui_->MakePopup(P::Mail), nullptr);
  EXPECT_TRUE(logs.Contains("The object does not exist : "));
}

TEST_F(PopupStackTest, SpecialPopupsAreNotOpenPopupsAndSurviveCloseAll) {
  ui_->MakePopup(P::Notify);
  EXPECT_FALSE(ui_->CheckOpenPopupForTuto());  // a toast does not hold a tutorial back
  ui_->MakePopup(P::Cloud);
  // Without a type, IsOpenPopup counts ordinary popups only, so the cloud is missing here although
  // it holds a tutorial back.
  EXPECT_FALSE(ui_->IsOpenPopup());
  EXPECT_TRUE(ui_->CheckOpenPopupForTuto());  // the cloud does
  ui_->MakePopup(P::Mail);
  EXPECT_TRUE(ui_->IsOpenPopup());
  ui_->CloseAllPopup();
  EXPECT_EQ(Stack(), (std::vector<P>{P::Notify, P::Cloud}));
  ui_->CloseAllSpecialPopup();
  EXPECT_TRUE(Stack().empty());
}

TEST_F(PopupStackTest, CloseAllOnAnEmptyStackStillTurnsTheScreenToLandscape) {
  ASSERT_TRUE(Stack().empty());
  // Portrait is set first, so the landscape found afterwards must come from CloseAllPopup and not
  // from the starting state.
  ui_->SetScreenOrientation(engine::ScreenOrientation::Portrait);
  ui_->CloseAllPopup();
  EXPECT_EQ(ui_->curScreenOrientation, engine::ScreenOrientation::LandscapeLeft);
  const engine::Screen& screen = engine_->GetScreen();
  EXPECT_TRUE(screen.autorotateToLandscapeLeft && screen.autorotateToLandscapeRight);
  EXPECT_FALSE(screen.autorotateToPortrait);
}

TEST_F(PopupStackTest, EveryTypeOpensAViewThatNamesIt) {
  engine::Object* o = ui_->MakePopup(P::AllianceShop);
  ASSERT_NE(o, nullptr);
  EXPECT_NE(Dump().find("AllianceShopPopup(Clone)/Title UILabel"), std::string::npos);
  EXPECT_NE(Dump().find("text=\"" + ui::PlaceholderPopup::Title(P::AllianceShop) + "\""),
            std::string::npos);
  EXPECT_EQ(Dump().find("PopupType "), std::string::npos);
  EXPECT_NE(Dump().find("popups: AllianceShop"), std::string::npos);
  widgets::ScreenDriver screen(*engine_);
  EXPECT_TRUE(screen.Tap("UI Root/AllianceShopPopup(Clone)/CloseButton"));
  EXPECT_FALSE(ui_->IsOpenPopup(P::AllianceShop));
}

TEST_F(PopupStackTest, OpenAndCloseSoundsExceptSilentTypes) {
  ui_->MakePopup(P::Mail);
  ui_->MakePopup(P::Notify);
  ui_->ClosePopup(P::Notify);
  ui_->ClosePopup(P::Mail);
  ui_->ClosePopup(P::Mail);  // not open: no sound
  // Two sounds for five calls: Mail gives one on opening and one on closing, the notice is silent
  // both ways, and the second close of Mail finds nothing to close.
  std::vector<std::string> played;
  for (const auto& s : Sound::instance()->SourceSE->OneShots()) played.push_back(s.clipName);
  EXPECT_EQ(played, (std::vector<std::string>{"Sounds/SE/enter_click", "Sounds/SE/out_click"}));
}

TEST_F(PopupStackTest, FullDisplayPopupsAreReportedOnTheField) {
  ui_->ChangeGameState(GameStateChangeType::Field);
  Settle();
  // Cleared so that only the calls caused by the popups are compared.
  hub_.calls.clear();
  ui_->MakePopup(P::MarchInfo);
  EXPECT_TRUE(hub_.calls.empty());
  ui_->MakePopup(P::Mail);
  ui_->MakePopup(P::Bank);
  // The reports mark a change of state, not each popup. Bank opens while Mail already fills the
  // display, and Mail closes while Bank still does, so neither adds an entry. MarchInfo does not
  // count as full.
  EXPECT_EQ(hub_.calls, (std::vector<std::string>{"ExistFull"}));
  ui_->ClosePopup(P::Mail);
  ui_->ClosePopup(P::Bank);
  EXPECT_EQ(hub_.calls, (std::vector<std::string>{"ExistFull", "NotExistFull"}));
}

// A popup opened on the field clears the tile's action buttons, unless it may stay open while
// the player acts there (a notice, the connection indicator); in the town nothing is cleared.
TEST_F(PopupStackTest, FieldPopupsClearTheActionButtonsUnlessFieldMoveable) {
  int cleared = 0;
  // Static and bound to a local counter, so it is cleared again at the end of the test.
  UIManager::clearFieldActionBtn = [&] { ++cleared; };
  ui_->ChangeGameState(GameStateChangeType::MyTown);
  Settle();
  ui_->MakePopup(P::Bank);
  EXPECT_EQ(cleared, 0);
  EXPECT_FALSE(ui_->ExistFieldMoveablePopup());
  ui_->ChangeGameState(GameStateChangeType::Field);
  Settle();
  cleared = 0;
  ui_->MakePopup(P::Notify);
  ui_->MakePopup(P::ConnectIndicator);
  EXPECT_EQ(cleared, 0);
  EXPECT_TRUE(ui_->ExistFieldMoveablePopup());
  ui_->MakePopup(P::MarchInfo);
  EXPECT_EQ(cleared, 1);
  UIManager::clearFieldActionBtn = nullptr;
}

TEST_F(PopupStackTest, HidingThePopupBelowAndRestoringIt) {
  ui_->MakePopup(P::Mail);
  ui_->MakePopup(P::Bank);
  engine::Object* third = ui_->MakePopup(P::LordInfo);
  // The flag hides what lies directly below, and closing this popup brings it back.
  ui_->MakePopup(P::VIPInfo, true);
  EXPECT_FALSE(third->ActiveSelf());
  ui_->ClosePopup(P::VIPInfo);
  EXPECT_TRUE(third->ActiveSelf());

  // With no ordinary popup, the main HUD's panel goes and comes back.
  ui_->CloseAllPopup();
  ui_->ChangeGameState(GameStateChangeType::MyTown);
  Settle();
  engine::Object* hud = ui_->GetCurMainUIObj();
  ASSERT_NE(hud, nullptr);
  ui_->MakePopup(P::Mail, true);
  EXPECT_FALSE(hud->ActiveSelf());
  ui_->ClosePopup(P::Mail);
  EXPECT_TRUE(hud->ActiveSelf());
}

// --- the wait queue ---

TEST_F(PopupStackTest, LevelUpsWaitBehindAPopupThatMustNotBeCovered) {
  ui_->MakePopup(P::CastleLevelUp);
  // The level goes in as uint8_t because std::any returns a value only under its exact type: a
  // plain 12 would be stored as int, and the cast further down would throw.
  ui_->MakePopup(P::LordLevelUp, true, {uint8_t{12}});
  ui_->MakePopup(P::LordLevelUp, true, {uint8_t{12}});  // the same: dropped
  ui_->MakePopup(P::LordLevelUp, true, {uint8_t{13}});
  ASSERT_EQ(ui_->WaitPopupList().size(), 2u);
  EXPECT_FALSE(ui_->IsOpenPopup(P::LordLevelUp));

  // Closing the blocker lets in only the first request. Level 12 opens and itself holds back 13,
  // which follows when 12 closes.
  ui_->ClosePopup(P::CastleLevelUp);
  EXPECT_TRUE(ui_->IsOpenPopup(P::LordLevelUp));
  ASSERT_EQ(ui_->WaitPopupList().size(), 1u);
  EXPECT_EQ(std::any_cast<uint8_t>(ui_->WaitPopupList()[0].paramArray[0]), 13);

  ui_->ClosePopup(P::LordLevelUp);
  EXPECT_TRUE(ui_->IsOpenPopup(P::LordLevelUp));
  EXPECT_TRUE(ui_->WaitPopupList().empty());
}

// A second request waiting behind the same blocker is dropped when it is the same: by its
// level, its tutorial group, its hero and kind, or by its type alone for the other kinds.
TEST_F(PopupStackTest, AWaitingRequestIsDroppedOnlyWhenItIsTheSame) {
  struct Case {
    const char* name;
    P type;
    std::vector<std::any> first, second;
    std::size_t waiting;
  };
  // waiting is the number of requests left behind the blocker: 1 when the second was dropped, 2
  // when both were kept. VIPLevelUp with 1 and with 2 counts as the same, because its parameters
  // are not compared.
  const std::vector<Case> cases = {
      {"same level", P::LordLevelUp, {uint8_t{4}}, {uint8_t{4}}, 1},
      {"other level", P::LordLevelUp, {uint8_t{4}}, {uint8_t{5}}, 2},
      {"same group", P::Tutorial, {3}, {3}, 1},
      {"other group", P::Tutorial, {3}, {4}, 2},
      {"same hero and kind", P::GreatManNotify, {5, 0}, {5, 0}, 1},
      {"same hero, other kind", P::GreatManNotify, {5, 0}, {5, 2}, 2},
      {"other hero", P::GreatManNotify, {5, 0}, {6, 0}, 2},
      {"a kind compared by type", P::VIPLevelUp, {1}, {2}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ui_->MakePopup(P::CastleLevelUp);  // the blocker
    ui_->MakePopup(c.type, true, c.first);
    ui_->MakePopup(c.type, true, c.second);
    EXPECT_EQ(ui_->WaitPopupList().size(), c.waiting);
    // Each close lets the next waiting request in.
    for (int i = 0; i < 4; ++i) {
      // With two waiting, the first round closes the blocker, which opens the first request, and
      // then closes that, which opens the second. The next round closes the second. The queue must
      // be empty before the next case, or its count would be off.
      ui_->ClosePopup(P::CastleLevelUp);
      ui_->ClosePopup(c.type);
    }
    ASSERT_TRUE(ui_->WaitPopupList().empty());
  }
}

// Acts as the tutorial service for as long as it is in scope: the constructor registers it and
// keeps the former service, and the destructor puts that one back. A single flag answers for both
// questions about a playing tutorial.
class HeldTutorial : public core::services::Tutorial {
 public:
  bool contents = false;
  HeldTutorial() : previous_(core::services::Set<core::services::Tutorial>(this)) {}
  ~HeldTutorial() override { core::services::Set<core::services::Tutorial>(previous_); }
  bool IsPlayingTuto() const override { return contents; }
  bool IsPlayingContentsTuto() const override { return contents; }
  int PlayingForcedTutorialGroup() const override { return -1; }
  // Every group counts as a sudden tutorial, so group 7 in the test below is treated as one.
  bool CheckSuddenlyTutorial(int) const override { return true; }

 private:
  core::services::Tutorial* previous_;
};

// A sudden tutorial waits for the ordinary popup in its way; while a content tutorial plays,
// nothing waiting opens, whatever closes.
TEST_F(PopupStackTest, TutorialsHoldTheQueue) {
  HeldTutorial tutorial;
  ui_->MakePopup(P::Mail);
  ui_->MakePopup(P::Tutorial, true, {7});
  EXPECT_FALSE(ui_->IsOpenPopup(P::Tutorial));
  ui_->ClosePopup(P::Mail);
  EXPECT_TRUE(ui_->IsOpenPopup(P::Tutorial));
  ui_->ClosePopup(P::Tutorial);

  tutorial.contents = true;
  ui_->MakePopup(P::VIPLevelUp, true, {1});
  // OK serves only as something to close, since a close replays the queue. The flag keeps
  // VIPLevelUp waiting although nothing else is open. Clearing the flag is a plain assignment and
  // opens nothing by itself, so a second such close is needed.
  ui_->MakePopup(P::OK);
  ui_->ClosePopup(P::OK);
  EXPECT_TRUE(ui_->CheckExistWaitPopup(P::VIPLevelUp));
  EXPECT_FALSE(ui_->IsOpenPopup(P::VIPLevelUp));
  tutorial.contents = false;
  ui_->MakePopup(P::OK);
  ui_->ClosePopup(P::OK);
  EXPECT_TRUE(ui_->IsOpenPopup(P::VIPLevelUp));
}

// The popups that keep a tutorial waiting: every ordinary one and six of the special ones.
TEST_F(PopupStackTest, WhichOpenPopupsAreInATutorialsWay) {
  const std::pair<P, bool> cases[] = {
      {P::Mail, true},
      {P::LordLevelUp, true},
      {P::CastleLevelUp, true},
      {P::GreatManNotify, true},
      {P::ReplacePeriod, true},
      {P::NetworkError, true},
      {P::Cloud, true},
      {P::Notify, false},
      {P::ConnectIndicator, false},
      {P::Tutorial, false},
      {P::GatheringItemIconEff, false},
  };
  for (const auto& [type, inTheWay] : cases) {
    SCOPED_TRACE(static_cast<int>(type));
    ui_->MakePopup(type);
    EXPECT_EQ(ui_->CheckOpenPopupForTuto(), inTheWay);
    // Closed before the next type is opened, so each answer depends on one popup alone.
    ui_->ClosePopup(type);
    EXPECT_FALSE(ui_->CheckOpenPopupForTuto());
  }
}

TEST_F(PopupStackTest, PortraitChatHoldsTheQueueUntilItCloses) {
  ui_->UseVerticalUI = true;
  ui_->MakePopup(P::Chatting);
  ui_->MakePopup(P::VIPLevelUp, true, {1});
  EXPECT_TRUE(ui_->CheckExistWaitPopup(P::VIPLevelUp));
  ui_->MakePopup(P::OK);
  ui_->ClosePopup(P::OK);  // the chat stays: still waiting
  EXPECT_TRUE(ui_->CheckExistWaitPopup(P::VIPLevelUp));
  ui_->ClosePopup(P::Chatting);
  EXPECT_TRUE(ui_->IsOpenPopup(P::VIPLevelUp));
}

TEST_F(PopupStackTest, AReplayThatReentersTheQueueRemovesOnlyWhatItOpened) {
  ui_->ChangeGameState(GameStateChangeType::MyTown);
  Settle();
  ui_->MakePopup(P::Mail);
  ui_->MakePopup(P::CastleLevelUp);
  ui_->MakePopup(P::GreatManNotify, true, {5, 1});  // a hero appears
  ui_->MakePopup(P::VIPLevelUp, true, {3});
  ASSERT_EQ(ui_->WaitPopupList().size(), 2u);
  // The appear request closes every ordinary popup, and each close replays the queue.
  ui_->ClosePopup(P::CastleLevelUp);
  EXPECT_TRUE(ui_->IsOpenPopup(P::GreatManNotify));
  EXPECT_FALSE(ui_->IsOpenPopup(P::Mail));
  EXPECT_TRUE(ui_->checkViewingAppearScene);
  ASSERT_EQ(ui_->WaitPopupList().size(), 1u);
  EXPECT_EQ(ui_->WaitPopupList()[0].popupType, P::VIPLevelUp);
  // The scene ends: the next close lets the rise in.
  ui_->checkViewingAppearScene = false;
  ui_->ClosePopup(P::GreatManNotify);
  EXPECT_TRUE(ui_->IsOpenPopup(P::VIPLevelUp));
}

TEST_F(PopupStackTest, OnlyTheQueuedKindsAreOpenedByTheQueuedOpener) {
  // A parameter list, even an empty one, selects the queued opener, which does nothing for Mail.
  // With only two arguments the same type does open.
  ui_->MakePopup(P::Mail, true, {});
  EXPECT_FALSE(ui_->IsOpenPopup(P::Mail));
  ui_->MakePopup(P::ContinuousReward, true, {});
  EXPECT_TRUE(ui_->IsOpenPopup(P::ContinuousReward));
}

// --- the back key ---

class BackKeyTest : public testing::UITest {
 protected:
  // The key is only queued here and is read in the frame that follows, so one call is one press.
  void Back() {
    engine_->GetInput().QueueBack();
    Frames(1);
  }
};

TEST_F(BackKeyTest, ClosesTheTopPopupAndTheLevelUpInOneFrame) {
  ui_->ChangeGameState(GameStateChangeType::MyTown);
  Settle();
  ui_->MakePopup(P::Mail);
  ui_->MakePopup(P::Bank);
  ui_->MakePopup(P::LordLevelUp);
  // One press closes two popups: the level-up and Bank, the one under it.
  Back();
  EXPECT_EQ(Stack(), (std::vector<P>{P::Mail}));
}

TEST_F(BackKeyTest, AsksToQuitInTheTownAndDoesNothingWhileBlocked) {
  ui_->ChangeGameState(GameStateChangeType::MyTown);
  Settle();
  ui_->MakePopup(P::ConnectIndicator);
  Back();
  EXPECT_FALSE(ui_->IsOpenPopup(P::OK));
  ui_->ClosePopup(P::ConnectIndicator);
  ui_->SetBlockInput(true);
  Back();
  EXPECT_FALSE(ui_->IsOpenPopup(P::OK));
  ui_->SetBlockInput(false);

  // With nothing open and input free, a press in the town opens the quit question, and its OK asks
  // the engine to quit.
  Back();
  ASSERT_TRUE(ui_->IsOpenPopup(P::OK));
  EXPECT_NE(Dump().find("String_UI_OK:100016"), std::string::npos);
  widgets::ScreenDriver screen(*engine_);
  EXPECT_TRUE(screen.Tap("UI Root/OKPopup(Clone)/OkButton"));
  EXPECT_TRUE(engine_->QuitRequested());
}

TEST_F(BackKeyTest, OnTheFieldTheFieldViewHandlesIt) {
  int fieldBacks = 0;
  ui_->onFieldBack = [&] { ++fieldBacks; };
  ui_->ChangeGameState(GameStateChangeType::Field);
  Settle();
  // On the field the press goes to the onFieldBack hook and not to the quit question.
  Back();
  EXPECT_EQ(fieldBacks, 1);
  ui_->ChangeGameState(GameStateChangeType::Login);
  Frames(2);
  Back();  // nothing on the login screen
  EXPECT_EQ(fieldBacks, 1);
  EXPECT_TRUE(Stack().empty());
}

TEST_F(BackKeyTest, ThePopupOnTopAnswersBeforeAnSdkErrorBelowIt) {
  ui_->ChangeGameState(GameStateChangeType::MyTown);
  Settle();
  ui_->MakePopup(P::SdkError);
  engine::Object* mail = ui_->MakePopup(P::Mail);
  EXPECT_EQ(ui_->GetLastPopupObj(P::Mail), mail);
  // Mail is open and on top, so it is found; Bank is not open, which gives None.
  EXPECT_EQ(ui_->GetLastPopupType(P::Bank), P::None);
  Back();
  EXPECT_EQ(Stack(), (std::vector<P>{P::SdkError}));
  Back();  // now the SDK error answers, as its OK would; no quit question opens
  EXPECT_TRUE(Stack().empty());
}

// --- portrait chat ---

TEST_F(PopupStackTest, PortraitChatTurnsTheScreenAndTakesItsPopupsAlong) {
  ui_->UseVerticalUI = true;
  engine::Object* chat = ui_->MakePopup(P::Chatting);
  EXPECT_EQ(chat->Name(), "Chatting_VerticalPopup(Clone)");
  EXPECT_EQ(engine_->GetScreen().Orientation(), engine::ScreenOrientation::Portrait);
  // OK is opened over the portrait chat, so it gets its vertical form too and closes together with
  // the chat.
  engine::Object* ok = ui_->MakePopup(P::OK);
  EXPECT_EQ(ok->Name(), "OK_VerticalPopup(Clone)");
  EXPECT_EQ(ui_->curScreenOrientation, engine::ScreenOrientation::Portrait);
  ui_->ClosePopup(P::Chatting);
  EXPECT_FALSE(ui_->IsOpenPopup(P::OK));
  // Back in landscape, the screen follows the device between the two landscape sides only.
  const engine::Screen& screen = engine_->GetScreen();
  EXPECT_EQ(screen.Orientation(), engine::ScreenOrientation::AutoRotation);
  EXPECT_TRUE(screen.autorotateToLandscapeLeft && screen.autorotateToLandscapeRight);
  EXPECT_FALSE(screen.autorotateToPortrait || screen.autorotateToPortraitUpsideDown);

  // A popup that is not portrait-capable over the chat turns it back and closes the others.
  ui_->MakePopup(P::Chatting);
  ui_->MakePopup(P::Emoticon);
  // Mail turns the screen back and Emoticon is closed, but the chat itself stays open below it.
  ui_->MakePopup(P::Mail);
  EXPECT_EQ(Stack(), (std::vector<P>{P::Chatting, P::Mail}));
  EXPECT_EQ(ui_->curScreenOrientation, engine::ScreenOrientation::LandscapeLeft);

  ui_->UseVerticalUI = false;
  // Switching the option off does not touch an open chat, so the same vertical object comes back.
  // Only after CloseAllPopup is a new one made, this time in the landscape form.
  EXPECT_EQ(ui_->MakePopup(P::Chatting)->Name(), "Chatting_VerticalPopup(Clone)");  // reused
  ui_->CloseAllPopup();
  EXPECT_EQ(ui_->MakePopup(P::Chatting)->Name(), "ChattingPopup(Clone)");
}

TEST_F(PopupStackTest, NotchedScreensWidenEachPopupsRoot) {
  // Registered before MakePopup, because opening the popup runs this factory. It adds a UIRoot so
  // that the widening has a manualWidth to write to.
  UIManager::RegisterPopupController(P::BuildingInfo, [](engine::Object& o) -> PopupController* {
    o.AddComponent<widgets::UIRoot>();
    return o.AddComponent<PlaceholderPopup>();
  });
  ui_->isNotchPhone = true;
  ui_->safeareaWidthRatio = 0.9f;
  engine::Object* o = ui_->MakePopup(P::BuildingInfo);
  EXPECT_EQ(o->GetComponent<widgets::UIRoot>()->manualWidth, 1137);
}

}  // namespace
}  // namespace ui

namespace ui {
namespace {

class VerticalOptionTest : public testing::UITest {};

TEST_F(VerticalOptionTest, TogglingClosesThePortraitPopupsOnly) {
  ui_->UseVerticalUI = true;
  ui_->MakePopup(PopupType::Mail);
  ui_->MakePopup(PopupType::Chatting);
  ui_->MakePopup(PopupType::OK);
  ui_->MakePopup(PopupType::Emoticon);
  // The toggle switches the option off and closes OK and Emoticon, while Mail and the chat stay
  // open.
  ui_->ChangeVerticalOption();
  EXPECT_FALSE(ui_->UseVerticalUI);
  EXPECT_EQ(Stack(), (std::vector<PopupType>{PopupType::Mail, PopupType::Chatting}));
}

}  // namespace
}  // namespace ui
