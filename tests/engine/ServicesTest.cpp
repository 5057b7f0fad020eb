/*
 * Drives an engine by hand through a manual clock and checks what it offers around the frame loop:
 * time, quitting, application facts, screen, cameras, audio and animation. The shared fixture
 * holds one clock and one engine; its Step moves the clock and then runs one frame, so a frame
 * sees exactly the time the test chose. Tests set up components, step by set amounts and compare
 * the state, or a log filled by callbacks, with figures worked out by hand. Results therefore do
 * not hang on the machine's speed, apart from the test that reads a real clock.
 */
#include <gtest/gtest.h>

#include <limits>

#include "base/DateTime.h"
#include "engine/Animation.h"
#include "engine/Application.h"
#include "engine/Audio.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Screen.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

// The clock is declared before the engine that is built from it: members are built in this order
// and destroyed in reverse, so the clock outlives its user.
struct Services : ::testing::Test {
  void Step(double dt) {
    // The clock must move first, because the frame takes its delta from it.
    clock.Advance(dt);
    engine.Frame();
  }
  engine::ManualClock clock;
  engine::Engine engine{clock};
};

TEST_F(Services, ClocksAndFrameServices) {
  std::vector<std::string> order;
  struct Probe : engine::Component {
    std::vector<std::string>* order;
    void Update() override { order->push_back("update"); }
  };
  // Update follows this pointer unchecked, so it has to be set before the first Step.
  engine.CreateObject("P")->AddComponent<Probe>()->order = &order;
  int id = engine.AddFrameService([&] { order.push_back("service"); });
  engine.SetTimeScale(0.5f);
  Step(2);
  // Within one frame the services run ahead of the component updates.
  EXPECT_EQ(order, (std::vector<std::string>{"service", "update"}));
  // The 2 s step at half speed gives a scaled delta of 2 * 0.5 = 1, while the unscaled time and
  // the UTC clock both move by the full 2 s.
  EXPECT_FLOAT_EQ(engine.DeltaTime(), 1);
  EXPECT_FLOAT_EQ(engine.UnscaledDeltaTime(), 2);
  EXPECT_DOUBLE_EQ(engine.Time(), 1);
  EXPECT_DOUBLE_EQ(engine.UnscaledTime(), 2);
  EXPECT_EQ(engine.FrameCount(), 1);
  EXPECT_EQ(engine.UtcNowNanos(), engine::ManualClock::kDefaultUtcStart + 2'000'000'000);
  EXPECT_EQ(engine.UtcNow().ToString("yyyy-MM-dd HH:mm:ss"), "2020-01-01 00:00:02");
  engine.SetTimeScale(-1);  // refused
  // A refused scale leaves the earlier 0.5 in force; it is not clamped to zero.
  EXPECT_FLOAT_EQ(engine.TimeScale(), 0.5f);
  engine.RemoveFrameService(id);
  Step(1);
  // Two entries from the first frame plus one from the second, where only the probe is left to
  // write.
  EXPECT_EQ(order.size(), 3u);
}

// A device asleep in the background: monotonic time jumps, the wall clock is its own.
TEST_F(Services, ARealClockSkipsAwayTimeButNotTheWallClock) {
  engine::RealClock real;
  const double before = real.Now();
  const int64_t utc = real.UtcNowNanos();
  real.Skip(300);
  real.Skip(-5);  // refused
  real.Skip(std::numeric_limits<double>::quiet_NaN());
  // Only the 300 counts. Had the -5 been applied, the difference would be near 295, and a NaN
  // would fail the comparison.
  EXPECT_GE(real.Now() - before, 300.0);
  // The 10 s of slack is for the real time that passes while the test runs.
  EXPECT_LT(real.Now() - before, 310.0);
  EXPECT_LT(real.UtcNowNanos() - utc, int64_t{10'000'000'000});
}

TEST_F(Services, CurrentEngineIsTheNewestLiveOne) {
  EXPECT_EQ(engine::Engine::Current(), &engine);
  engine::ManualClock c2;
  auto second = std::make_unique<engine::Engine>(c2);
  auto third = std::make_unique<engine::Engine>(c2);
  EXPECT_EQ(engine::Engine::Current(), third.get());
  // If each engine simply restored its predecessor when destroyed, this would make the fixture's
  // engine current while the third still lives.
  second.reset();  // out of order
  EXPECT_EQ(engine::Engine::Current(), third.get());
  third.reset();
  EXPECT_EQ(engine::Engine::Current(), &engine);
}

TEST_F(Services, QuitInsideAFrameIsDeliveredAtTheFrameEnd) {
  struct Quitter : engine::Component {
    std::vector<std::string>* log;
    void Update() override {
      log->push_back("update");
      // Quit only files a request here: the rest of the frame, LateUpdate included, still runs
      // before OnApplicationQuit is called.
      GetEngine().GetApplication().Quit();
    }
    void LateUpdate() override { log->push_back("late"); }
    void OnApplicationQuit() override { log->push_back("quit"); }
  };
  std::vector<std::string> log;
  engine.CreateObject("Q")->AddComponent<Quitter>()->log = &log;
  Step(0.1);
  EXPECT_EQ(log, (std::vector<std::string>{"update", "late", "quit"}));
  EXPECT_TRUE(engine.QuitRequested());
}

TEST_F(Services, RunRealTimeStopsOnQuitAndSleepsToTheTargetRate) {
  engine.GetApplication().SetTargetFrameRate(30);
  int frames = 0;
  // The callback returns true throughout, so it is Quit on the fourth call that ends the loop, and
  // no fifth frame starts.
  engine.RunRealTime([&] {
    if (++frames == 4) engine.GetApplication().Quit();
    return true;
  });
  EXPECT_EQ(engine.FrameCount(), 4);
  EXPECT_TRUE(engine.GetApplication().IsQuitting());
  // The manual clock "sleeps" by advancing: three waits of a 30th of a second.
  EXPECT_NEAR(clock.Now(), 4.0 / 30, 1e-9);
}

TEST_F(Services, ApplicationFactsAndOpenUrl) {
  test::TempDir dir;
  engine::ApplicationConfig cfg;
  cfg.persistentDataPath = dir.Path();
  cfg.platform = engine::RuntimePlatform::Android;
  cfg.systemLanguage = engine::SystemLanguage::Korean;
  auto& app = engine.GetApplication();
  app.Configure(cfg);
  EXPECT_EQ(app.PersistentDataPath(), dir.Path());
  // The configuration leaves the cache path unset, so it is derived from the persistent path.
  EXPECT_EQ(app.TemporaryCachePath(), dir.Path() / "cache");
  EXPECT_TRUE(app.IsMobilePlatform());
  EXPECT_EQ(app.GetSystemLanguage(), engine::SystemLanguage::Korean);

  test::LogCapture logs;
  struct Case {
    const char* url;
    bool opened;
  };
  // The scheme is matched without regard to case and something must follow it. Other schemes, a
  // line break inside the URL and an empty string are refused, and refused URLs are not added to
  // the opened list.
  for (Case c : {Case{"https://example.com/a?b=1", true}, Case{"HTTP://example.com", true},
                 Case{"http://", false}, Case{"file:///etc/passwd", false},
                 Case{"javascript:alert(1)", false}, Case{"market://details?id=x", false},
                 Case{"https://example.com/\nrm", false}, Case{"", false}}) {
    EXPECT_EQ(app.OpenURL(c.url), c.opened) << c.url;
  }
  EXPECT_EQ(app.OpenedURLs().size(), 2u);
}

TEST_F(Services, ScreenSafeAreaFollowsSizeUntilSet) {
  auto& s = engine.GetScreen();
  s.SetSize(2436, 1125);
  EXPECT_EQ(s.SafeArea(), (engine::Rect{0, 0, 2436, 1125}));
  s.SetSafeArea({132, 63, 2172, 1062});
  // Once set by hand, the safe area is neither rescaled nor clamped: it stays 2172 wide on a
  // screen now 1000 wide.
  s.SetSize(1000, 500);
  EXPECT_EQ(s.SafeArea(), (engine::Rect{132, 63, 2172, 1062}));
  s.SetSleepTimeout(engine::Screen::kNeverSleep);
  EXPECT_EQ(s.SleepTimeout(), -1);
}

// Auto-rotation follows the phone only to the sides it may turn to; a fixed side ignores it.
TEST_F(Services, ScreenShowsTheSideAutoRotationMayTurnTo) {
  using O = engine::ScreenOrientation;
  auto& s = engine.GetScreen();
  s.SetDeviceOrientation(O::LandscapeRight);
  // A new screen is fixed to LandscapeLeft, so the phone's turn is remembered but not shown yet.
  EXPECT_EQ(s.ShownOrientation(), O::LandscapeLeft);
  s.autorotateToPortrait = false;
  s.SetOrientation(O::AutoRotation);
  // Switching to auto-rotation takes up the side the phone already has, without waiting for
  // another turn.
  EXPECT_EQ(s.ShownOrientation(), O::LandscapeRight);
  s.SetDeviceOrientation(O::Portrait);
  // Portrait is barred, so the last side shown stays.
  EXPECT_EQ(s.ShownOrientation(), O::LandscapeRight);
  s.SetDeviceOrientation(O::LandscapeLeft);
  EXPECT_EQ(s.ShownOrientation(), O::LandscapeLeft);
  s.SetOrientation(O::Portrait);
  s.SetDeviceOrientation(O::LandscapeRight);
  EXPECT_EQ(s.ShownOrientation(), O::Portrait);
}

TEST_F(Services, CameraConversions) {
  engine.GetScreen().SetSize(1280, 720);
  engine::Object* o = engine.CreateObject("Cam");
  o->SetTag("MainCamera");
  o->SetLocalPosition({0, 0, -10});
  auto* cam = o->AddComponent<engine::Camera>();
  cam->orthographic = true;
  // This is half the height of the view: world y from -1 to 1 covers 720 pixels, so y = 0 lands on
  // 360 and y = 1 on 720.
  cam->orthographicSize = 1;
  auto s = cam->WorldToScreenPoint({0, 0, 0});
  EXPECT_FLOAT_EQ(s.x, 640);
  EXPECT_FLOAT_EQ(s.y, 360);
  // The z of a screen point is the distance in front of the camera: 0 - (-10) = 10.
  EXPECT_FLOAT_EQ(s.z, 10);
  s = cam->WorldToScreenPoint({0, 1, 0});
  EXPECT_FLOAT_EQ(s.y, 720);
  // The bottom right corner. Half the view's width is 1 * 1280 / 720, about 1.778, and a depth of
  // 10 from a camera at z = -10 comes back to z = 0.
  auto w = cam->ScreenToWorldPoint({1280, 0, 10});
  EXPECT_NEAR(w.x, 1280.f / 720.f, 1e-5f);
  EXPECT_NEAR(w.y, -1, 1e-5f);
  EXPECT_NEAR(w.z, 0, 1e-5f);

  // Perspective, half the screen: a point on the axis maps to the viewport centre.
  auto* ui = engine.CreateObject("UI")->AddComponent<engine::Camera>();
  ui->depth = -1;
  ui->rect = {0.5f, 0, 0.5f, 1};
  auto p = ui->WorldToScreenPoint({0, 0, 5});
  // The right half of the screen spans x from 640 to 1280, so its centre is 960, and the full
  // height puts y at 360.
  EXPECT_FLOAT_EQ(p.x, 960);
  EXPECT_FLOAT_EQ(p.y, 360);
  auto back = ui->ScreenToWorldPoint({1000, 500, 5});
  // Going there and back checks the two conversions against each other without relying on a
  // particular field of view.
  auto again = ui->WorldToScreenPoint(back);
  EXPECT_NEAR(again.x, 1000, 1e-3f);
  EXPECT_NEAR(again.y, 500, 1e-3f);

  EXPECT_EQ(engine::Camera::Main(engine), cam);
  // Cameras come in order of rising depth: the one at -1 is first although it was created later.
  EXPECT_EQ(engine::Camera::AllCameras(engine), (std::vector<engine::Camera*>{ui, cam}));
  o->SetActive(false);
  // With the tagged object inactive there is no main camera; the untagged one does not step in.
  EXPECT_EQ(engine::Camera::Main(engine), nullptr);
}

TEST_F(Services, AudioSourcePlaysForItsClipLength) {
  auto clip = std::make_shared<engine::AudioClip>("SE_Click", 1.5f);
  auto* src = engine.CreateObject("Sound")->AddComponent<engine::AudioSource>();
  src->clip = clip;
  src->volume = 0.5f;
  src->Play();
  EXPECT_TRUE(src->IsPlaying());
  engine.SetTimeScale(0);  // the game's pause does not stop sound
  // Sound runs on unscaled time: after 1 s the 1.5 s clip is still playing, after 2 s it is over.
  Step(1);
  EXPECT_TRUE(src->IsPlaying());
  Step(1);
  EXPECT_FALSE(src->IsPlaying());
  src->loop = true;
  src->Play();
  Step(10);
  EXPECT_TRUE(src->IsPlaying());
  engine.GetAudio().volume = 0.5f;
  // The source's volume times the engine-wide one: 0.5 * 0.5 = 0.25.
  EXPECT_FLOAT_EQ(src->EffectiveVolume(), 0.25f);
  src->mute = true;
  EXPECT_FLOAT_EQ(src->EffectiveVolume(), 0);
  src->PlayDelayed(2);
  // The delayed start replaces the loop that was running, so the source counts as not playing
  // until the 2 s are up.
  EXPECT_FALSE(src->IsPlaying());
  Step(2);
  EXPECT_TRUE(src->IsPlaying());
  src->PlayOneShot(clip, 0.5f);
  ASSERT_EQ(src->OneShots().size(), 1u);
  EXPECT_EQ(src->OneShots()[0].clipName, "SE_Click");
  // The given scale times the source's volume, 0.5 * 0.5. Neither the mute nor the engine-wide
  // volume enters the recorded number, which would otherwise be 0 or 0.125.
  EXPECT_FLOAT_EQ(src->OneShots()[0].volume, 0.25f);
  src->GetObject().SetActive(false);
  EXPECT_FALSE(src->IsPlaying());
}

TEST_F(Services, AnimationPlaysQueuesAndNotifies) {
  auto* anim = engine.CreateObject("Anim")->AddComponent<engine::Animation>();
  std::vector<std::string> log;
  anim->onStateEnter = [&](const std::string& c) { log.push_back("enter " + c); };
  anim->onStateExit = [&](const std::string& c) { log.push_back("exit " + c); };
  anim->AddClip(std::make_shared<engine::AnimationClip>("Open", 0.5f));
  anim->AddClip(std::make_shared<engine::AnimationClip>("Idle", 1.f, engine::WrapMode::Loop));
  // An unknown clip is turned down without touching the callbacks, as the log at the end shows.
  EXPECT_FALSE(anim->Play("Missing"));
  EXPECT_TRUE(anim->Play("Open"));
  EXPECT_TRUE(anim->PlayQueued("Idle"));
  EXPECT_FLOAT_EQ(anim->ClipLength("Open"), 0.5f);
  Step(0.3);
  EXPECT_TRUE(anim->IsPlaying("Open"));
  // The total of 0.6 s passes the 0.5 s of the first clip, and the queued one takes over in that
  // same frame.
  Step(0.3);
  EXPECT_TRUE(anim->IsPlaying("Idle"));
  Step(5);
  EXPECT_TRUE(anim->IsPlaying("Idle"));
  // Stopping reports an exit too, so every enter in the log has its match.
  anim->Stop();
  EXPECT_FALSE(anim->IsPlaying());
  EXPECT_EQ(log, (std::vector<std::string>{"enter Open", "exit Open", "enter Idle", "exit Idle"}));
}

// The playing clip is held: one added again under its name plays on with the new length, and
// one removed ends the play on the next frame.
TEST_F(Services, AnimationFollowsItsClipReplacedOrRemovedWhilePlaying) {
  auto* anim = engine.CreateObject("Anim")->AddComponent<engine::Animation>();
  anim->AddClip(std::make_shared<engine::AnimationClip>("Open", 0.5f));
  ASSERT_TRUE(anim->Play("Open"));
  anim->AddClip(std::make_shared<engine::AnimationClip>("Open", 2.f));
  // One second is beyond the old length of 0.5 but within the new 2; the next step brings the
  // total to 2.5 and ends it.
  Step(1);
  EXPECT_TRUE(anim->IsPlaying("Open"));
  Step(1.5);
  EXPECT_FALSE(anim->IsPlaying());
  ASSERT_TRUE(anim->Play("Open"));
  anim->RemoveClip("Open");
  // Far less than the clip's 2 s, so it is the removal that ends the play and not its length.
  Step(0.1);
  EXPECT_FALSE(anim->IsPlaying());
}

// A clip that cannot end leaves the frame's Update pass and reads its time off the engine's; a
// fade keeps it updating until the fade is over, and a copy goes on from the time reached.
TEST_F(Services, ALoopingClipCoastsWithTheEngineTime) {
  engine::Object* o = engine.CreateObject("Walker");
  auto* anim = o->AddComponent<engine::Animation>();
  anim->AddClip(std::make_shared<engine::AnimationClip>("Walk", 1.f, engine::WrapMode::Loop));
  ASSERT_TRUE(anim->Play("Walk"));
  Step(0.125);
  EXPECT_TRUE(anim->Coasting());
  for (int i = 0; i < 3; ++i) Step(0.25);
  // 0.125 + 3 * 0.25 = 0.875.
  EXPECT_FLOAT_EQ(anim->CurrentTime(), 0.875f);
  engine::Object* copy = engine.Instantiate(*o);
  auto* copied = copy->GetComponent<engine::Animation>();
  // The copy has the time but has not been through a frame of its own yet, so it cannot be
  // coasting.
  EXPECT_FALSE(copied->Coasting());
  EXPECT_FLOAT_EQ(copied->CurrentTime(), 0.875f);
  // The fade of 0.3 s outlasts the first step of 0.25 and ends within the second. The clip starts
  // over, hence the time of 0.5 after both.
  ASSERT_TRUE(anim->CrossFade("Walk", 0.3f));
  Step(0.25);
  EXPECT_FALSE(anim->Coasting());
  Step(0.25);
  EXPECT_TRUE(anim->Coasting());
  EXPECT_FLOAT_EQ(anim->CurrentTime(), 0.5f);
  Step(0.25);
  // 0.875 plus the three steps since the copy was made. The time keeps counting past the clip's
  // length of 1 and does not wrap.
  EXPECT_FLOAT_EQ(copied->CurrentTime(), 1.625f);
  o->SetActive(false);
  EXPECT_FALSE(anim->IsPlaying());
  EXPECT_FALSE(anim->Coasting());
}

// A clip played over a coasting one ends on the frame it would have ended on had the animation
// been updated all along: a caller earlier in the Update pass than the animation sees the
// animation's update still come in that frame, a later one does not.
TEST_F(Services, AClipPlayedOverACoastingOneEndsOnTime) {
  struct Caller : engine::Component {
    engine::Animation* anim = nullptr;
    int64_t atFrame = 0;
    void Update() override {
      if (anim && GetEngine().FrameCount() == atFrame) anim->Play("Hit");
    }
  };
  for (const bool early : {true, false}) {
    SCOPED_TRACE(early ? "caller before the animation" : "caller after the animation");
    // A new engine for each pass counts its frames from the start, so frame 5 means the same in
    // both although the clock runs on.
    engine::Engine e{clock};
    // Creation order sets the update order here, which puts one caller ahead of the animation and
    // one behind it.
    auto* before = e.CreateObject("Before")->AddComponent<Caller>();
    auto* anim = e.CreateObject("Anim")->AddComponent<engine::Animation>();
    auto* after = e.CreateObject("After")->AddComponent<Caller>();
    anim->AddClip(std::make_shared<engine::AnimationClip>("Walk", 1.f, engine::WrapMode::Loop));
    anim->AddClip(std::make_shared<engine::AnimationClip>("Hit", 0.5f));
    anim->PlayQueued("Walk");
    int64_t ended = 0;
    anim->onStateExit = [&](const std::string& c) {
      if (c == "Hit") ended = e.FrameCount();
    };
    Caller* caller = early ? before : after;
    // The other caller keeps its null pointer and does nothing.
    caller->anim = anim;
    caller->atFrame = 5;
    for (int i = 0; i < 12; ++i) {
      clock.Advance(0.125);
      e.Frame();
    }
    // Four steps of 0.125 s after the play, the first of them in the play's own frame or not.
    EXPECT_EQ(ended, early ? 8 : 9);
  }
}

}  // namespace
