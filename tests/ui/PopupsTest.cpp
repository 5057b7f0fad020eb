/*
 * Drives the real UI through a headless engine and checks what a player would notice: popup texts
 * and buttons, pooled list rows, music and effects. The fixtures build on UITest, which supplies
 * engine_, ui_, root_ and services_. A test acts through ui_, a service interface or a tapped
 * path, then advances time with Frames() or Settle(), and reads the state back from the objects or
 * a text dump. Closing, destroying and activating are followed by a frame where the test depends
 * on their delayed effects. Fakes and stores that live on a test's stack are registered globally
 * and taken out again at its end.
 */
#include <gtest/gtest.h>

#include "UITestSupport.h"
#include "core/services/HubPopups.h"
#include "engine/Application.h"
#include "engine/DeviceStore.h"
#include "engine/Input.h"
#include "support/NetworkFakes.h"
#include "support/TempDir.h"
#include "ui/LoginErrorState.h"
#include "ui/ObjectPool.h"
#include "ui/Sound.h"
#include "widgets/ViewTemplate.h"

namespace ui {
namespace {

using P = PopupType;

class OKPopupTest : public testing::UITest {
 protected:
  // Builds a driver from engine_ on each call and returns it by value, so nothing carries over
  // from one use to the next.
  widgets::ScreenDriver Screen() { return widgets::ScreenDriver(*engine_); }
};

TEST_F(OKPopupTest, AMessageIsReadInTheDumpAndClosedByItsButton) {
  // Texts are keyed by table name and id. They are registered before the popup is made, so its
  // title and button label can find them.
  services_.localization.texts[{"String_UI_OK", 50003}] = "Notice";
  services_.localization.texts[{"String_UI_OK", 50004}] = "OK";
  int oks = 0;
  ui_->MakePopup<OKPopup>(P::OK)->SetPopup("Your troops have returned.", [&] { ++oks; });
  std::string dump = Screen().Dump();
  // Streaming the dump into the check prints the whole screen on failure, which shows what was
  // open instead.
  EXPECT_NE(dump.find("OKPopup(Clone)/Title UILabel"), std::string::npos) << dump;
  EXPECT_NE(dump.find("text=\"Notice\""), std::string::npos);
  EXPECT_NE(dump.find("text=\"Your troops have returned.\""), std::string::npos);
  EXPECT_NE(dump.find("popups: OK"), std::string::npos);
  std::string out;
  // Goes through the driver's text command rather than calling the handler, so the path and the
  // button's wiring are tested too. The path is quoted because "UI Root" contains a space.
  EXPECT_EQ(Screen().RunLine("tap \"UI Root/OKPopup(Clone)/OkButton\"", &out),
            widgets::ScreenDriver::LineResult::Handled);
  EXPECT_EQ(oks, 1);
  EXPECT_FALSE(ui_->IsOpenPopup(P::OK));
  // IsOpenPopup turns false at once, but the object's absence from the dump is checked only after
  // a frame has passed.
  Frames(1);
  EXPECT_EQ(Screen().Dump().find("OKPopup"), std::string::npos);
}

TEST_F(OKPopupTest, CallbacksRunAfterTheCloseAndOnlyTheirOwn) {
  int oks = 0, closes = 0;
  // Without callbacks the buttons only close.
  ui_->MakePopup<OKPopup>(P::OK)->SetPopup("bare", nullptr, nullptr);
  // Both callbacks are null here, so the click must close the popup without trying to run either.
  ui_->GetPopupObj<OKPopup>(P::OK)->OnClickOKButton();
  EXPECT_FALSE(ui_->IsOpenPopup(P::OK));
  Frames(1);
  auto* ok = ui_->MakePopup<OKPopup>(P::OK);
  ok->SetPopup(
      "first", [&] { ++oks; }, [&] { ++closes; });
  // Reopened while open: the same popup, the close callback kept by this overload.
  auto* again = ui_->MakePopup<OKPopup>(P::OK);
  EXPECT_EQ(again, ok);
  again->SetPopup("second", [&] { ++oks; });
  EXPECT_EQ(again->ExplainLabel->Text(), "second");
  // Back runs the close callback given with "first", although the popup now shows "second". The OK
  // callback stays untouched, so closes is 1 and oks is 0.
  again->OnClickBackButton();
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(oks, 0);

  // A callback that opens another message gets a fresh one.
  auto* first = ui_->MakePopup<OKPopup>(P::OK);
  OKPopup* second = nullptr;
  first->SetPopup("a", [&] { second = ui_->MakePopup<OKPopup>(P::OK); });
  // The order inside the click matters. If the callback ran before the close, MakePopup would
  // return the popup still open, as in the reopening case above, and the close would then take the
  // new message away with it.
  first->OnClickOKButton();
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, first);
  EXPECT_TRUE(ui_->IsOpenPopup(P::OK));
}

TEST_F(OKPopupTest, TheTwoButtonViewClosesItsOwnType) {
  int cancels = 0;
  auto* p = ui_->MakePopup<OKPopup>(P::OKCancel);
  p->SetPopupTitle("Quit", "Leave the game?", "Yes", "No", nullptr);
  // Set directly on the popup, because SetPopupTitle is given only the OK callback, which is null
  // here.
  p->CloseCallback = [&] { ++cancels; };
  // A plain OK popup is open at the same time, so a view that closed a fixed type instead of its
  // own would close the wrong one.
  ui_->MakePopup(P::OK);
  p->OnClickOKButton();
  EXPECT_FALSE(ui_->IsOpenPopup(P::OKCancel));
  EXPECT_TRUE(ui_->IsOpenPopup(P::OK));
  EXPECT_EQ(cancels, 0);
}

TEST_F(OKPopupTest, ATimerPopupCountsDownAndClosesItself) {
  // The text callback returns the value and then lowers it, so the label also counts the calls:
  // "3" from the call made while setting up, "2" after one second, "1" after two. An extra call
  // per second would skip a number.
  int left = 3;
  auto* p = ui_->MakePopup<OKPopup>(P::OK);
  p->SetTimerPopup(
      "Wait", [&] { return std::to_string(left--); }, "OK", 3'000'000'000, nullptr);
  EXPECT_EQ(p->ExplainLabel->Text(), "3");
  Frames(30);  // one second
  EXPECT_EQ(p->ExplainLabel->Text(), "2");
  Frames(30);
  EXPECT_EQ(p->ExplainLabel->Text(), "1");
  EXPECT_TRUE(ui_->IsOpenPopup(P::OK));
  // One frame more than a second: 30 + 30 + 31 = 91 frames, just past the three seconds given as
  // the duration, so the popup must be gone without a click.
  Frames(31);
  EXPECT_FALSE(ui_->IsOpenPopup(P::OK));
}

TEST_F(OKPopupTest, NotYetAndTheReportPopupFollowTheDebugSwitches) {
  // With the switch still off, the request must open nothing. The same call after the switch is
  // set does open the message.
  ui_->OpenPlzReportPopup();
  EXPECT_FALSE(ui_->IsOpenPopup(P::OK));
  core::ApplicationData::bShowDebugNetwork = true;
  ui_->OpenPlzReportPopup();
  EXPECT_TRUE(ui_->IsOpenPopup(P::OK));
  ui_->OpenNotYetRealization();
  // No text is registered for this id in the test, so the label shows the table name and the id
  // joined by a colon.
  EXPECT_EQ(ui_->GetPopupObj<OKPopup>(P::OK)->ExplainLabel->Text(), "String_UI_OK:100014");
}

// --- the network popups, through the service the transport calls ---

TEST_F(OKPopupTest, TheNetworkLayerOpensItsPopupsThroughTheService) {
  auto* net = core::services::Get<core::services::NetworkPopups>();
  // The service is the UI manager itself, so what is opened through net can be checked through ui_
  // and the other way round.
  ASSERT_EQ(net, ui_);
  ui_->ChangeGameState(GameStateChangeType::MyTown);
  // Five frames leave the state change still under way, which the blocked input confirms. The
  // error popup below has to open in just this condition.
  Frames(5);
  EXPECT_TRUE(net->IsInputBlocked());
  net->OpenPopup(core::services::NetPopup::ConnectIndicator);
  EXPECT_TRUE(net->IsPopupOpen(core::services::NetPopup::ConnectIndicator));
  int oks = 0;
  // An error during the transition can still be answered.
  ASSERT_TRUE(net->OpenNetworkErrorPopup("Connection lost", [&] { ++oks; }));
  // Opening the error lifts the input block; otherwise the player could not press its button.
  EXPECT_FALSE(net->IsInputBlocked());
  EXPECT_NE(Screen().Dump().find("text=\"Connection lost\""), std::string::npos);
  // With the indicator closed and the transition over, the error popup is the one left to answer
  // the back key.
  net->ClosePopup(core::services::NetPopup::ConnectIndicator);
  Settle();
  // The key is only queued here and takes effect when the next frame handles input, hence the
  // Frames(1) before the checks.
  engine_->GetInput().QueueBack();  // the back key presses OK
  Frames(1);
  EXPECT_EQ(oks, 1);
  EXPECT_FALSE(net->IsPopupOpen(core::services::NetPopup::NetworkError));

  auto* sdk = ui_->MakePopup<SDKErrorPopup>(P::SdkError);
  sdk->SetPopup("SDK failed", [&] { ++oks; });
  EXPECT_TRUE(Screen().Tap("UI Root/SdkErrorPopup(Clone)/OkButton"));
  // The counter is shared with the network error above: 1 from the back key, 2 from this tap.
  EXPECT_EQ(oks, 2);
  EXPECT_FALSE(ui_->IsOpenPopup(P::SdkError));
}

// The login screen's side of the network error popup, as the screen implements it.
// Counts into the test's own figure: the screen and its component go with the login state.
class LoginScreenErrorState : public engine::Component, public LoginErrorState {
 public:
  // Must be set before the popup's OK is pressed, since the override dereferences it without a
  // check. The int it points to belongs to the test and has to outlive the component.
  int* cancels = nullptr;
  void CancelLoginNetworkLoading() override { ++*cancels; }
};

// Opening the popup tells every observer (the login screen stops loading on it); its OK frees
// the login screen again, and only while the login screen is the current state.
TEST_F(OKPopupTest, TheErrorPopupTellsTheObserversAndItsOkFreesTheLoginScreen) {
  test::FakeNetworkHub hub;
  // Set returns the hub registered before, which is kept so that it can be put back at the end.
  auto* before = core::services::Set<core::services::NetworkHub>(&hub);
  auto* net = core::services::Get<core::services::NetworkPopups>();
  ui_->ChangeGameState(GameStateChangeType::Login);
  Settle();
  engine::Object* screen = ui_->GetCurrentUIObject();
  ASSERT_NE(screen, nullptr);
  int cancels = 0;
  screen->AddComponent<LoginScreenErrorState>()->cancels = &cancels;
  ASSERT_TRUE(net->OpenNetworkErrorPopup("Connection lost", nullptr));
  // Observers are told on opening, before any button is pressed; the login screen is freed only by
  // the tap that follows.
  EXPECT_EQ(hub.Count("NotifyNetworkErrorPopup"), 1);
  EXPECT_TRUE(Screen().Tap("UI Root/NetworkErrorPopup(Clone)/OkButton"));
  EXPECT_EQ(cancels, 1);

  auto* sdk = ui_->MakePopup<SDKErrorPopup>(P::SdkError);
  ASSERT_NE(sdk, nullptr);
  // The count runs on over both popups: the network error made it 1, and merely opening the SDK
  // error makes it 2.
  EXPECT_EQ(hub.Count("NotifyNetworkErrorPopup"), 2);
  EXPECT_TRUE(Screen().Tap("UI Root/SdkErrorPopup(Clone)/OkButton"));
  EXPECT_EQ(cancels, 2);

  ui_->ChangeGameState(GameStateChangeType::MyTown);
  Settle();
  ASSERT_TRUE(net->OpenNetworkErrorPopup("Connection lost", nullptr));
  EXPECT_TRUE(Screen().Tap("UI Root/NetworkErrorPopup(Clone)/OkButton"));
  // The popup opens and takes its tap as before, but the town is now the current state, so the
  // count stays at 2.
  EXPECT_EQ(cancels, 2);
  // The fake hub lives on this test's stack, so the earlier one must be registered again before
  // the function returns.
  core::services::Set<core::services::NetworkHub>(before);
}

TEST_F(OKPopupTest, TheIndicatorShowsItsFieldVariantOnlyOnAnUncoveredField) {
  ui_->ChangeGameState(GameStateChangeType::Field);
  Settle();
  auto* a = ui_->MakePopup<ConnectIndicatorPopup>(P::ConnectIndicator);
  Frames(1);
  EXPECT_TRUE(a->forField->ActiveSelf());
  EXPECT_FALSE(a->forETC->ActiveSelf());
  ui_->ClosePopup(P::ConnectIndicator);
  // The state is still Field; only the mail popup on top differs from the first half, and that
  // alone switches the indicator to its other variant.
  ui_->MakePopup(P::Mail);
  auto* b = ui_->MakePopup<ConnectIndicatorPopup>(P::ConnectIndicator);
  Frames(1);
  EXPECT_FALSE(b->forField->ActiveSelf());
  EXPECT_TRUE(b->forETC->ActiveSelf());
}

// --- the object pool ---

class ObjectPoolTest : public testing::UITest {
 protected:
  // The base set-up has to run first, because it provides the engine_ and root_ used below.
  void SetUp() override {
    UITest::SetUp();
    row_ = engine_->CreateObject("Row");
    row_->SetActive(false);
    pool_ = root_->CreateChild("List")->AddComponent<ObjectPool>();
    // Both entries use the same row, but each index is a list of its own with separate counts and
    // instances. The pool gets weak handles, so it does not keep the row alive.
    pool_->Objects = {row_->Weak(), row_->Weak()};
  }
  engine::Object* row_ = nullptr;
  ObjectPool* pool_ = nullptr;
};

TEST_F(ObjectPoolTest, ReturnedInstancesAreReusedInOrder) {
  std::vector<engine::Object*> made;
  for (int i = 0; i < 5; ++i) made.push_back(pool_->GetObject(0, true));
  // With false the instances are kept and merely switched off; with true, as used further down,
  // they are destroyed.
  pool_->ReturnAll(false);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(pool_->GetObject(0, true), made[i]);
  EXPECT_FALSE(made[3]->ActiveSelf());
  EXPECT_FALSE(made[4]->ActiveSelf());
  // The count covers idle instances as well: five exist, of which three are out and two wait.
  EXPECT_EQ(pool_->GetObjectCount(0), 5);
  EXPECT_EQ(pool_->GetActiveObjectListAll().size(), 3u);
  EXPECT_TRUE(pool_->CheckActiveObj(0));
  EXPECT_FALSE(pool_->CheckActiveObj(1));
  // One list returns on its own; the others stay out.
  engine::Object* one = pool_->GetObject(1, true);
  pool_->ReturnList(1, false);
  EXPECT_FALSE(one->ActiveSelf());
  EXPECT_TRUE(pool_->CheckActiveObj(0));
}

TEST_F(ObjectPoolTest, CapsAndTheParentOfLaterObjects) {
  // Caps are matched to lists by index: two instances for list 0, and no limit for list 1.
  pool_->PoolCount = {2, 0};
  engine::Object* first = pool_->GetObject(0, true);
  pool_->GetObject(0, true);
  EXPECT_EQ(pool_->GetObject(0, true), first);  // at the cap: the first, still active
  EXPECT_TRUE(first->ActiveSelf());
  EXPECT_EQ(pool_->GetObjectCount(0), 2);
  for (int i = 0; i < 3; ++i) pool_->GetObject(1, true);
  EXPECT_EQ(pool_->GetObjectCount(1), 3);  // 0: no cap

  engine::Object* other = root_->CreateChild("Other");
  // Passing a parent also changes where later objects go, in the other lists too: list 0 is asked
  // without a parent at the end and still lands under "Other".
  pool_->GetObject(other, 1, false);
  EXPECT_EQ(pool_->GetObject(0, true)->Parent(), &pool_->GetObject());  // at the cap, unmoved
  // Frees the instances of list 0, so the next request takes an idle one and moves it, instead of
  // handing out an active one where it stands.
  pool_->ReturnAll(false);
  EXPECT_EQ(pool_->GetObject(0, false)->Parent(), other);
}

TEST_F(ObjectPoolTest, DestroyedInstancesLeaveThePool) {
  pool_->PoolCount = {2};
  engine::Object* a = pool_->GetObject(0, true);
  engine::Object* b = pool_->GetObject(0, true);
  // The last argument asks for destruction instead of reuse. After the frame only b is counted, so
  // the count falls from 2 to 1.
  pool_->ReturnObject(a, 0, true);
  Frames(1);
  EXPECT_EQ(pool_->GetObjectCount(0), 1);
  // Destroyed from outside too: a capped pool never hands back a dead instance.
  engine_->Destroy(b);
  Frames(1);
  engine::Object* c = pool_->GetObject(0, true);
  ASSERT_NE(c, nullptr);
  EXPECT_FALSE(c->IsDestroyed());
  // Fills the list to its cap again: both old instances are gone, c is the first new one and this
  // is the second. The next request is therefore over the cap and gets c back.
  pool_->GetObject(0, true);
  EXPECT_EQ(pool_->GetObjectCount(0), 2);
  EXPECT_EQ(pool_->GetObject(0, true), c);
  pool_->ReturnAll(true);
  Frames(1);
  EXPECT_EQ(pool_->GetObjectCount(0), 0);
}

// A pool without templates has no list 0 at all, and must answer null rather than index past the
// end.
TEST_F(ObjectPoolTest, NoTemplateGivesNull) {
  auto* empty = root_->CreateChild("Empty")->AddComponent<ObjectPool>();
  EXPECT_EQ(empty->GetObject(0, true), nullptr);
  EXPECT_EQ(empty->GetObjectList(0), nullptr);
}

// --- sound ---

class SoundTest : public testing::UITest {};

TEST_F(SoundTest, TheSameMusicGoesOnWithoutRestarting) {
  Sound* s = Sound::instance();
  s->PlayBGM("bgm_town");
  Frames(30);
  s->PlayBGM("bgm_town");
  // Thirty frames are one second, so a restart would put the position near 0. The 0.1 of slack
  // allows for rounding in the summed frame times.
  EXPECT_GE(s->SourceBGM->PlaybackTime(), 0.9f);
  s->PlayBGM("bgm_worldmap");
  EXPECT_LT(s->SourceBGM->PlaybackTime(), 0.1f);
  EXPECT_EQ(s->SourceBGM->clip->name, "Sounds/BGM/bgm_worldmap");
  s->StopBGM();
  EXPECT_FALSE(s->SourceBGM->IsPlaying());
}

TEST_F(SoundTest, MutingEffectsStopsTheAmbienceForGood) {
  Sound* s = Sound::instance();
  s->PlayEnvironment("wind");
  EXPECT_TRUE(s->SourceEnvironment->IsPlaying());
  s->SetMuteSE(true);
  // Muting stops the source as well as silencing it, which is why unmuting below has nothing to
  // resume.
  EXPECT_FALSE(s->SourceEnvironment->IsPlaying());
  EXPECT_EQ(s->SourceEnvironment->EffectiveVolume(), 0);
  s->SetMuteSE(false);
  EXPECT_FALSE(s->SourceEnvironment->IsPlaying());
}

TEST_F(SoundTest, ViewsPlayTheirOwnSoundsAsTheirTemplatesSay) {
  Sound* s = Sound::instance();
  // Set before the view is created, because the bell's own source is expected to take over this
  // volume.
  s->SetVolumeSE(0.4f);
  engine::Object* view = widgets::ViewTemplates::InstantiateText(*engine_, R"({
    "name": "View",
    "components": [{"type": "PlaySoundEnvironment", "sound": "wind"}],
    "children": [
      {"name": "Button", "components": [{"type": "UISprite"}, {"type": "UIButton"},
                                        {"type": "PlayButtonSound"}]},
      {"name": "Pressed", "components": [{"type": "UISprite"}, {"type": "UIButton"},
                                         {"type": "PlayButtonSound", "trigger": "OnPress"}]},
      {"name": "Bell", "components": [{"type": "PlaySoundSE", "SoundDelay": 0.5,
                                        "isSoundTestMode": true}]}
    ]})",
                                                                 root_);
  ASSERT_NE(view, nullptr);
  view->SetActive(true);
  Frames(1);
  EXPECT_TRUE(s->SourceEnvironment->IsPlaying());
  EXPECT_EQ(s->SourceEnvironment->clip->name, "Sounds/SE/wind");

  auto shots = [s] { return s->SourceSE->OneShots().size(); };
  auto* button = view->Find("Button")->GetComponent<widgets::UIButton>();
  // Sounds are compared with this starting count, so one-shots played earlier do not matter.
  const size_t before = shots();
  button->Click();
  ASSERT_EQ(shots(), before + 1);
  // The button's template names no sound, so the default touch sound is played.
  EXPECT_EQ(s->SourceSE->OneShots().back().clipName, "Sounds/SE/default_touch");
  button->SetEnabled(false);  // a disabled button is silent, as is a trigger other than the click
  button->Click();
  view->Find("Pressed")->GetComponent<widgets::UIButton>()->Click();
  EXPECT_EQ(shots(), before + 1);

  // The effect source took the effect volume; with no clip of its own nothing plays.
  auto* bell = view->Find("Bell")->GetComponent<PlaySoundSE>();
  ASSERT_NE(bell->SoundSoruce, nullptr);
  EXPECT_FLOAT_EQ(bell->SoundSoruce->volume, 0.4f);

  view->SetActive(false);
  EXPECT_FALSE(s->SourceEnvironment->IsPlaying());
}

TEST_F(SoundTest, TheListenersTakeTurnsAndAGoneThreeDListenerIsSkipped) {
  Sound* s = Sound::instance();
  ASSERT_NE(s->Listener2d, nullptr);
  // The 2D listener sits on the sound manager's own object and so does not depend on a view.
  EXPECT_EQ(&s->Listener2d->GetObject(), &s->GetObject());
  s->ToggleListener(false);  // no 3D listener yet: only the manager's goes off
  EXPECT_FALSE(s->Listener2d->Enabled());

  engine::Object* view3d = root_->CreateChild("Town3D");
  s->InitListener3d(view3d->AddComponent<engine::AudioListener>());
  // True selects the 2D listener and false the 3D one; once both exist, exactly one of them is on
  // after each call.
  s->ToggleListener(true);
  EXPECT_TRUE(s->Listener2d->Enabled());
  EXPECT_FALSE(s->Listener3d.Get()->Enabled());
  s->ToggleListener(false);
  EXPECT_FALSE(s->Listener2d->Enabled());
  EXPECT_TRUE(s->Listener3d.Get()->Enabled());

  // The sound manager is not told about this. Its handle reads null after the frame, and the next
  // toggle has to cope with that.
  engine_->Destroy(view3d);
  Frames(1);
  s->ToggleListener(true);
  EXPECT_TRUE(s->Listener2d->Enabled());
  EXPECT_EQ(s->Listener3d.Get(), nullptr);
}

// The login screen warms the town and field music: each clip is loaded as an mp3 once, under the
// name the music is played by, and one already cached is not loaded again.
TEST_F(SoundTest, PreloadingCachesTheTownAndFieldMusicOnlyWhereMissing) {
  Sound* s = Sound::instance();
  std::vector<std::string> loads;
  Sound::SetClipLoader([&](const std::string& path, const std::string& ext) {
    loads.push_back(path + "." + ext);
    return std::make_shared<engine::AudioClip>(path, 1.0f);
  });
  // The music is cached under its path without the extension. The town clip loaded here as ogg
  // therefore counts as present, and the two preloads add only the field clip, once.
  s->PlayBGM("town", "ogg");
  s->PreLoadBGM();
  s->PreLoadBGM();
  EXPECT_EQ(loads, (std::vector<std::string>{"Sounds/BGM/town.ogg", "Sounds/BGM/field.mp3"}));
  s->PlayBGM("field");  // from the cache
  EXPECT_EQ(loads.size(), 2u);
  ASSERT_NE(s->SourceBGM->clip, nullptr);
  EXPECT_EQ(s->SourceBGM->clip->name, "Sounds/BGM/field");
  // The loader refers to the local list of loads, so it must not stay installed after the test
  // returns.
  Sound::SetClipLoader(nullptr);
}

TEST_F(SoundTest, StoredSettingsApplyFromTheFirstNoteAndOneShotsAreNotCached) {
  test::TempDir dir;
  engine::DeviceStore store(dir.Path() / "prefs");
  store.SetFloat("LSK_VolumeBGM", 0.3f);
  store.SetInt("LSK_MuteSE", 1);
  core::ApplicationData::SetDeviceStore(&store);
  // Reset on its own line, so the old engine is gone before the new one is built. A direct
  // assignment would construct the new engine while the old one still existed.
  engine_.reset();  // a fresh run reads the store
  engine_ = std::make_unique<engine::Engine>(clock_);
  Sound* s = Sound::instance();
  s->PlayBGM("bgm_title");
  // No volume was set in this run, so 0.3 can only have come from the store.
  EXPECT_FLOAT_EQ(s->SourceBGM->EffectiveVolume(), 0.3f);
  EXPECT_TRUE(s->GetMuteSE());
  // The first read of a missing setting leaves its default stored.
  EXPECT_TRUE(store.HasKey("LSK_VolumeSE"));
  EXPECT_FLOAT_EQ(store.GetFloat("LSK_VolumeSE"), 1.0f);
  s->SetVolumeSE(0.5f);
  EXPECT_FLOAT_EQ(store.GetFloat("LSK_VolumeSE"), 0.5f);

  int before = *clipLoads_;
  s->PlaySEOneShot("enter_click");
  s->PlaySEOneShot("enter_click");
  // Two one-shots of the same sound cost two loads, so the clip is not kept between them.
  EXPECT_EQ(*clipLoads_ - before, 2);
  s->PlaySE("default_touch");
  s->PlaySE("default_touch");
  // Two PlaySE calls add a single load, 2 + 1 = 3, because the second finds the clip cached.
  EXPECT_EQ(*clipLoads_ - before, 3);

  // A damaged stored volume plays at full volume, not out of range.
  store.SetFloat("LSK_VolumeBGM", 7.0f);
  // The engine is rebuilt again so that the changed value is read at start; 7.0 then comes back as
  // 1.0.
  engine_.reset();
  engine_ = std::make_unique<engine::Engine>(clock_);
  Sound::instance()->PlayBGM("bgm_title");
  EXPECT_FLOAT_EQ(Sound::instance()->GetVolumeBGM(), 1.0f);
  // The store is local to the test, so it is detached before it goes out of scope.
  core::ApplicationData::SetDeviceStore(nullptr);
}

}  // namespace
}  // namespace ui

namespace ui {
namespace {

class HubPopupsTest : public testing::UITest {};

TEST_F(HubPopupsTest, TheHubOpensToastsMessagesAndQueuedPopupsThroughTheService) {
  auto* hub = core::services::Get<core::services::HubPopups>();
  // The hub service is also the UI manager itself, which lets the test open through hub and check
  // through ui_.
  ASSERT_EQ(hub, ui_);
  core::services::NotifyObj n;
  n.text = "Saved";
  hub->OpenNotify(n);
  ASSERT_TRUE(ui_->IsOpenPopup(PopupType::Notify));
  EXPECT_NE(Dump().find("text=\"Saved\""), std::string::npos);

  int presses = 0;
  hub->OpenOkPopup("", "Really?", "Yes", [&] { ++presses; });
  widgets::ScreenDriver screen(*engine_);
  EXPECT_TRUE(screen.Tap("UI Root/OKPopup(Clone)/OkButton"));
  EXPECT_EQ(presses, 1);
  // Without a button text the button still reads as the usual OK.
  hub->OpenOkPopup("", "Refused.", "", nullptr);
  {
    const std::string dump = Dump();
    const auto at = dump.find("OKPopup(Clone)/OkButton/Label UILabel");
    ASSERT_NE(at, std::string::npos);
    // Cuts the dump down to the label's own line, so an empty text elsewhere on the screen cannot
    // fail the check.
    const std::string line = dump.substr(at, dump.find('\n', at) - at);
    EXPECT_EQ(line.find("text=\"\""), std::string::npos) << line;
  }
  EXPECT_TRUE(screen.Tap("UI Root/OKPopup(Clone)/OkButton"));

  hub->QueueContinuousReward();
  // Nothing else is waiting, so the first queued popup opens at once; the second must stay in the
  // queue while this one is open.
  EXPECT_TRUE(ui_->IsOpenPopup(PopupType::ContinuousReward));
  hub->QueueAttendanceEvent(4);  // waits behind the reward, which must not be covered
  EXPECT_TRUE(ui_->CheckExistWaitPopup(PopupType::AttendanceEvent));

  hub->SetLastScreenOrientation(4);
  EXPECT_EQ(hub->LastScreenOrientation(), 4);
  hub->OpenUrl("file:///etc/passwd");
  hub->OpenUrl("https://example.com/help");
  // Both addresses were passed on, but only the https one may reach the application; the file
  // address is dropped without opening.
  EXPECT_EQ(engine_->GetApplication().OpenedURLs(),
            (std::vector<std::string>{"https://example.com/help"}));
}

}  // namespace
}  // namespace ui
