/*
 * Checks how the cameras of the town, the continent map, the world conquest view and the generic
 * kind turn drags, pinches, wheel steps and scripted zooms into position and orthographic size.
 * Input reaches them either through queued touches, which take effect as frames run, or through
 * direct calls to Press, Drag and Scroll. A drag moves the camera and builds up momentum; later
 * frames damp that and bring the view back inside the bounds, so many tests check once right after
 * the call and once after some frames. The fake services stand in for popups, tutorials and
 * blocked input. Where cases share a test, the scene is rebuilt or the camera destroyed between
 * them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TownTestSupport.h"
#include "engine/Input.h"
#include "town/DraggableCamera.h"
#include "town/TownCamera.h"
#include "widgets/UICamera.h"
#include "widgets/ViewTemplate.h"

namespace town {
namespace {

using engine::TouchPhase;
using engine::Vec2;
using engine::Vec3;
using testing::TownTest;

class CameraTest : public TownTest {
 protected:
  template <class Cam>
  Cam* MakeZoomCamera() {
    // The bounds are assigned before the first frame runs, because a camera that finds none by
    // then switches itself off.
    engine::Object* o = MakeCameraScene();
    auto* c = o->AddComponent<Cam>();
    c->rootForBounds = bounds_;
    Frames(1);
    return c;
  }
  // Two touches 100 px apart, then 120 px apart in the next frame.
  void Pinch100To120() {
    engine::Input& in = engine_->GetInput();
    in.QueueTouch(0, TouchPhase::Began, {590, 360});
    in.QueueTouch(1, TouchPhase::Began, {690, 360});
    // The break keeps the two stages in separate frames; without it there would be no earlier
    // distance to compare the new one with. The two frames run at the end play one stage each.
    in.QueueFrameBreak();
    in.QueueTouch(0, TouchPhase::Moved, {580, 360});
    in.QueueTouch(1, TouchPhase::Moved, {700, 360});
    in.QueueFrameBreak();
    Frames(2);
  }
};

TEST_F(CameraTest, PinchFrom100To120PixelsZoomsInByATenth) {
  auto* cam = MakeZoomCamera<UIDraggableTownCamera>();
  Pinch100To120();
  // The size follows the difference in pixels, not the ratio: 20 px more takes 0.1 off the
  // starting size of 1, where 100 / 120 would have given 0.83.
  EXPECT_NEAR(cam->ZoomSize(), 0.9f, 1e-5);
}

TEST_F(CameraTest, TownPinchWaitsForPopupsAndTutorialsButTheMapPinchDoesNot) {
  // The last two columns are the sizes expected after the pinch: 0.9 where it goes through, 1.0
  // where it is held back. Only blocked input stops both cameras.
  struct Case {
    bool popup, tutorial, blocked;
    float town, map;
  } cases[] = {
      {true, false, false, 1.0f, 0.9f},
      {false, true, false, 1.0f, 0.9f},
      {false, false, true, 1.0f, 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.popup) + std::to_string(c.tutorial) + std::to_string(c.blocked));
    // Each half of a case starts on a fresh fixture, so the flags can only be set after SetUp. The
    // last SetUp is matched by the TearDown that the test framework calls itself.
    TearDown();
    SetUp();
    services_.popupOpen = c.popup;
    services_.tutorial = c.tutorial;
    services_.blocked = c.blocked;
    auto* townCam = MakeZoomCamera<UIDraggableTownCamera>();
    auto* mapCam = townCam->GetObject().AddComponent<UIDraggableContinentMapCamera>();
    mapCam->rootForBounds = bounds_;
    // Both cameras sit on one object. With the town's switched off, a change of size can only come
    // from the map's.
    townCam->SetEnabled(false);
    Frames(1);
    Pinch100To120();
    EXPECT_NEAR(mapCam->ZoomSize(), c.map, 1e-5);
    TearDown();
    SetUp();
    services_.popupOpen = c.popup;
    services_.tutorial = c.tutorial;
    services_.blocked = c.blocked;
    MakeZoomCamera<UIDraggableTownCamera>();
    Pinch100To120();
    // Read from the engine's camera component, which is the only one in this newly built scene.
    EXPECT_NEAR(engine_->FindComponents<engine::Camera>()[0]->orthographicSize, c.town, 1e-5);
  }
}

TEST_F(CameraTest, WheelStepsPassTheLimitByTheBoundThenSettleOnIt) {
  // A step adds 2.5 times the wheel value to the size: 1.0 + 0.25 gives 1.25, while 0.7 - 0.5
  // gives 0.2 and is raised to the minimum of 0.5.
  struct Case {
    float start, wheel, afterStep, afterTween;
  } cases[] = {
      {1.0f, 0.1f, 1.25f, 1.25f},
      {1.4f, 0.2f, 1.5f, 1.5f},   // 1.9, clamped to 1.6, corrected to 1.5
      {0.7f, -0.2f, 0.5f, 0.5f},  // below the minimum ends at 0.5 the same frame
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.start);
    auto* cam = MakeZoomCamera<UIDraggableTownCamera>();
    cam->ZoomSize(c.start);
    cam->Scroll(c.wheel);
    EXPECT_NEAR(cam->ZoomSize(), c.afterStep, 1e-5);
    // Enough frames for a correcting tween to run out, so a value that merely passes through the
    // limit would be noticed.
    Frames(40);
    EXPECT_NEAR(cam->ZoomSize(), c.afterTween, 1e-5);
    // The camera is removed before the next case makes its own, so that two never work side by
    // side.
    engine_->Destroy(&cam->GetObject());
    Frames(1);
  }
}

TEST_F(CameraTest, TheWheelWaitsWhileATutorialPlays) {
  auto* cam = MakeZoomCamera<UIDraggableTownCamera>();
  cam->ZoomSize(1.0f);
  services_.tutorial = true;
  cam->Scroll(0.1f);
  Frames(40);
  EXPECT_NEAR(cam->ZoomSize(), 1.0f, 1e-5);
  // The held-back step is dropped, not saved up: the next one leads to 1.25, whereas two steps
  // would have led to 1.5.
  services_.tutorial = false;
  cam->Scroll(0.1f);
  EXPECT_NEAR(cam->ZoomSize(), 1.25f, 1e-5);
}

TEST_F(CameraTest, FirstDragOfEachPressIsSwallowedAndTheCallbackSeesEachStep) {
  auto* cam = MakeZoomCamera<UIDraggableTownCamera>();
  std::vector<bool> calls;
  cam->SetOnDragCallback([&](bool v) { calls.push_back(v); });
  cam->ZoomSize(0.5f);
  cam->Press(true);
  cam->Drag({100, 0});
  // The first step after a press only starts the drag, which keeps a slightly shaky tap from
  // shifting the view.
  EXPECT_EQ(cam->GetObject().LocalPosition().x, 0);
  cam->Drag({100, 0});
  // delta x size x -scale
  EXPECT_FLOAT_EQ(cam->GetObject().LocalPosition().x, -50);
  cam->Press(false);
  cam->Press(true);
  cam->Drag({100, 0});
  // Unchanged at -50: the new press swallows its own first step again.
  EXPECT_FLOAT_EQ(cam->GetObject().LocalPosition().x, -50);
  // Only the step that moved the camera reports true; the six calls above make four callbacks in
  // all.
  EXPECT_EQ(calls, (std::vector<bool>{false, true, false, false}));
}

TEST_F(CameraTest, ADragWithTwoFingersDownOrInputBlockedLeavesTheTownWhereItIs) {
  auto* cam = MakeZoomCamera<UIDraggableTownCamera>();
  cam->ZoomSize(0.5f);
  cam->Press(true);
  // The press came before the block, so a drag is already under way when the input is cut off.
  services_.blocked = true;
  int callbacks = 0;
  cam->SetOnDragCallback([&](bool) { ++callbacks; });
  // A press or release while blocked does nothing: the momentum stays, no callback.
  cam->currentMomentum({5, 0});
  cam->Press(false);
  cam->Press(true);
  EXPECT_EQ(cam->currentMomentum().x, 5);
  // Cleared so that nothing but the drags below could move the camera.
  cam->currentMomentum({});
  // Two steps each time: a single one would be swallowed anyway and would prove nothing about the
  // block.
  cam->Drag({100, 0});
  cam->Drag({100, 0});
  EXPECT_EQ(cam->GetObject().LocalPosition().x, 0);
  EXPECT_EQ(callbacks, 0);
  services_.blocked = false;
  engine::Input& in = engine_->GetInput();
  in.QueueTouch(0, TouchPhase::Began, {590, 360});
  in.QueueTouch(1, TouchPhase::Began, {690, 360});
  // Queued touches count only once a frame has taken them in; from here on two fingers are down.
  Frames(1);
  cam->Drag({100, 0});
  cam->Drag({100, 0});
  EXPECT_EQ(cam->GetObject().LocalPosition().x, 0);
  in.QueueTouch(0, TouchPhase::Ended, {590, 360});
  in.QueueTouch(1, TouchPhase::Ended, {690, 360});
  Frames(1);
  // The lifted fingers still count in the frame they end in.
  cam->Drag({100, 0});
  EXPECT_EQ(cam->GetObject().LocalPosition().x, 0);
  Frames(1);
  // No finger left down: a new press drags it again, its first step swallowed.
  cam->Press(true);
  cam->Drag({100, 0});
  cam->Drag({100, 0});
  EXPECT_FLOAT_EQ(cam->GetObject().LocalPosition().x, -50);
}

TEST_F(CameraTest, DragNeverLeavesTheTownAndReleaseSpringsBackFromMomentum) {
  auto* cam = MakeZoomCamera<UIDraggableTownCamera>();
  cam->Press(true);
  // Used up as the swallowed first step, so that all ten long drags count.
  cam->Drag({1, 0});
  // At size 1 these would carry the camera 5000 units to the right, far beyond the content's edge
  // at 2000.
  for (int i = 0; i < 10; ++i) cam->Drag({-500, 0});
  // The right edge of the view (16:9 at size 1) sits on the content's edge.
  float edge = 2000 - 16.0f / 9.0f;
  // Half the view is 16 / 9 = 1.78 wide at this size, so the centre stops at about 1998.22.
  EXPECT_NEAR(cam->GetObject().Position().x, edge, 1e-3);
  // The clamp holds the position but leaves the outward momentum, which the release then has to
  // absorb without the view drifting off.
  EXPECT_GT(cam->currentMomentum().x, 0);
  cam->Press(false);
  Frames(120);
  EXPECT_NEAR(cam->GetObject().Position().x, edge, 0.02);
  EXPECT_LE(cam->currentMomentum().Length(), 0.01f);
}

TEST_F(CameraTest, DampingGivesTheSameResultFromOneLongFrameAsFromManyShortOnes) {
  auto run = [&](int frames, double dt) {
    TearDown();
    SetUp();
    auto* cam = MakeZoomCamera<UIDraggableTownCamera>();
    auto* ext = MakeCameraScene()->AddComponent<UIDraggableCameraExt>();
    ext->rootForBounds = bounds_;
    // A frame of no length lets both cameras start up without damping anything; the momentum is
    // set only after that.
    Frames(1, 0);
    cam->currentMomentum({40, 0});
    ext->currentMomentum({40, 0});
    Frames(frames, dt);
    return std::pair{cam->GetObject().LocalPosition().x, ext->GetObject().LocalPosition().x};
  };
  // Both runs cover the same 16 ms, once in a single frame and once in sixteen.
  auto once = run(1, 0.016);
  auto many = run(16, 0.001);
  EXPECT_NEAR(once.first, many.first, 1e-4);
  EXPECT_NEAR(once.second, many.second, 1e-4);
  // Two cameras that never moved would also agree, so the distance must be above zero.
  EXPECT_GT(once.first, 0);
}

// A wheel notch on the generic camera glides on over several frames; how far it carries must not
// depend on how many frames the glide is cut into.
TEST_F(CameraTest, AWheelNotchGlidesAsFarAt30FramesASecondAsAt60) {
  auto glide = [&](double fps) {
    TearDown();
    SetUp();
    auto* ext = MakeCameraScene()->AddComponent<UIDraggableCameraExt>();
    ext->rootForBounds = bounds_;
    ext->scrollWheelFactor = 1;
    Frames(1);
    const float start = ext->GetObject().LocalPosition().x;
    ext->Scroll(1);
    // Three seconds at either rate: 90 frames at 30 a second, 180 at 60.
    Frames(static_cast<int>(fps * 3), 1.0 / fps);
    // The glide must have come to rest, or the distances compared would be cut off at different
    // points.
    EXPECT_LE(ext->currentMomentum().Length(), 0.01f);
    return ext->GetObject().LocalPosition().x - start;
  };
  const float at30 = glide(30), at60 = glide(60);
  // Rules out a wheel that does nothing, which would make the two distances equal as well.
  EXPECT_GT(at30, 100);
  EXPECT_NEAR(at30, at60, at60 * 0.01f);
}

TEST_F(CameraTest, ZoomToTargetCallsOnFinishOnceEvenAtDurationZeroOrWhenPressed) {
  // What happens two frames after the zoom has begun: nothing, a press that interrupts it, or a
  // second zoom that replaces it.
  enum class Then { Nothing, Press, AnotherZoom };
  struct Case {
    float duration;
    Then then;
  } cases[] = {{0, Then::Nothing},
               {0.3f, Then::Nothing},
               {0.3f, Then::Press},
               {0, Then::Press},
               {0.3f, Then::AnotherZoom}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.duration);
    auto* cam = MakeZoomCamera<UIDraggableTownCamera>();
    int finished = 0;
    cam->ZoomToTarget({3, 2, 0}, 0.8f, c.duration, [&] { ++finished; });
    // The flag is raised within the call, even for a duration of 0, where the camera is also at
    // its target before any frame has run.
    EXPECT_TRUE(cam->isConstraining);
    if (c.duration == 0) {
      EXPECT_EQ(cam->GetObject().LocalPosition(), (Vec3{3, 2, 0}));
    }
    Frames(2);
    if (c.then == Then::Press) cam->Press(true);
    // The second zoom brings no callback of its own, so the counter can only show the first one's,
    // which must still arrive although that zoom was cut short.
    if (c.then == Then::AnotherZoom) cam->ZoomToTarget({0, 0, 0}, 1, 0.3f);
    Frames(40);
    EXPECT_EQ(finished, 1);
    // With a second zoom the flag belongs to that one, so it is left out of the check.
    if (c.then != Then::AnotherZoom) {
      EXPECT_FALSE(cam->isConstraining);
    }
    engine_->Destroy(&cam->GetObject());
    Frames(1);
  }
}

TEST_F(CameraTest, MoveToOriginReturnsToTheBuildingMarkerWithTheSavedZoom) {
  auto* cam = MakeZoomCamera<UIDraggableTownCamera>();
  cam->ZoomSize(1.2f);
  // Saves size 1.2 before the marker zoom changes it to 0.7.
  cam->SaveCurrentPosZoom();
  engine::Object* point = engine_->CreateObject("7");
  auto* marks = point->AddComponent<BuildingCamPos>();
  marks->BigPos = point->CreateChild("BigPos");
  // The marker's z carries the zoom size: the camera ends at size 0.7, and its own z takes the
  // same value.
  marks->BigPos->SetLocalPosition({5, 4, 0.7f});
  marks->ZoomToPos(BuildingCamPos::eZoomType::Big, *cam);
  Frames(30);
  EXPECT_NEAR(cam->ZoomSize(), 0.7f, 1e-5);
  EXPECT_NEAR(cam->GetObject().LocalPosition().x, 5, 1e-4);
  cam->MoveToOriginPos();
  Frames(30);
  // Only the size returns to what was saved; x and z are still those of the marker.
  EXPECT_NEAR(cam->ZoomSize(), 1.2f, 1e-5);
  EXPECT_NEAR(cam->GetObject().LocalPosition().x, 5, 1e-4);
  EXPECT_NEAR(cam->GetObject().LocalPosition().z, 0.7f, 1e-4);
}

TEST_F(CameraTest, TrackingShotBlocksInputAndAStartReplacesTheRunningOne) {
  auto* cam = MakeZoomCamera<UIDraggableTownCamera>();
  engine::Object* hero = engine_->CreateObject("Hero");
  hero->SetPosition({10, 5, 0});
  // The second argument is the size the shot closes in to, as the check for 0.3 further down
  // shows.
  cam->StartTrackingTarget(hero, 0.3f, 2.5f, 0.7f, 0.7f);
  Frames(30);
  float midZoom = cam->ZoomSize();  // the second shot zooms back out to this
  cam->StartTrackingTarget(hero, 0.3f, 2.5f, 0.7f, 0.7f);
  // The new shot starts while the first still holds the input, and the change from one to the
  // other must not let it go.
  EXPECT_TRUE(services_.blocked);
  Frames(60);
  EXPECT_NEAR(cam->GetObject().Position().x, 10, 1e-4);
  EXPECT_NEAR(cam->ZoomSize(), 0.3f, 1e-4);
  engine_->Destroy(hero);  // the zoom-out starts at once
  Frames(50);
  EXPECT_FALSE(services_.blocked);
  EXPECT_NEAR(cam->ZoomSize(), midZoom, 1e-4);
  // Each start blocks, but there is a single release at the very end. Had the replaced shot
  // released the input as well, the player could have dragged the view in the middle of the second
  // one.
  EXPECT_EQ(services_.blockCalls, (std::vector<bool>{true, true, false}));
}

TEST_F(CameraTest, MissingBoundsRootDisablesTheCamera) {
  engine::Object* o = MakeCameraScene();
  auto* cam = o->AddComponent<UIDraggableTownCamera>();
  auto* ext = o->AddComponent<UIDraggableCameraExt>();
  // The check for a bounds root happens as the cameras start, so one frame is needed before they
  // are off.
  Frames(1);
  EXPECT_FALSE(cam->Enabled());
  EXPECT_FALSE(ext->Enabled());
  // The bounds check may still be called from outside; with no root it reports that nothing was
  // corrected.
  EXPECT_FALSE(cam->ConstrainToBounds(true));
}

TEST_F(CameraTest, GenericCameraWithoutSpringCorrectsDragsAtOnceAndReversedWheelRestarts) {
  auto* ext = MakeCameraScene(10)->AddComponent<UIDraggableCameraExt>();
  ext->rootForBounds = bounds_;
  ext->dragEffect = DragEffect::None;
  // Without the smooth start the very first drag counts, so a single step is enough below.
  ext->smoothDragStart = false;
  ext->scrollWheelFactor = 1;
  Frames(1);
  ext->Press(true);
  ext->Drag({-100, 0});
  // The drag is pulled back within the same call, to 5 - 1.78 = 3.22, with no spring and no
  // momentum left over.
  EXPECT_NEAR(ext->GetObject().Position().x, 5 - 16.0f / 9.0f, 1e-4);
  EXPECT_EQ(ext->currentMomentum().Length(), 0);
  ext->Press(false);
  ext->Scroll(2);
  // A turn of the wheel in the other direction throws away what was left of the first: the result
  // is -1, not 2 - 1 = 1.
  ext->Scroll(-1);
  EXPECT_FLOAT_EQ(ext->mScroll, -1);

  // Back to the middle of the viewport markers, keeping its depth.
  engine::Object& cam = ext->GetObject();
  ext->viewportTopLeft = engine_->CreateObject("TopLeft");
  ext->viewportBottomRight = engine_->CreateObject("BottomRight");
  ext->viewportTopLeft->SetLocalPosition({-4, 6, 1});
  ext->viewportBottomRight->SetLocalPosition({2, -2, 9});
  cam.SetLocalPosition({7, 7, -3});
  ext->ResetPosition();
  // Half way between the markers: (-4 + 2) / 2 = -1 and (6 - 2) / 2 = 2. The markers' own depths
  // of 1 and 9 are ignored.
  EXPECT_EQ(cam.LocalPosition().x, -1);
  EXPECT_EQ(cam.LocalPosition().y, 2);
  EXPECT_EQ(cam.LocalPosition().z, -3);
}

// The generic camera is attached by view templates only: its tuning and its touch surface come
// from the template.
TEST_F(CameraTest, GenericCameraAndItsSurfaceComeFromAViewTemplate) {
  // Has to come first, as it makes the two camera component types known to the template loader.
  RegisterTownTemplateKinds();
  engine::Object* view = widgets::ViewTemplates::InstantiateText(*engine_, R"({
    "name": "Map",
    "children": [
      {"name": "Bounds"},
      {"name": "Cam", "components": [{"type": "UIDraggableCameraExt", "rootForBounds": "Bounds",
        "dragEffect": "None", "smoothDragStart": false, "scrollWheelFactor": 2}]},
      {"name": "Surface", "components": [{"type": "UIDragCameraExt", "draggableCamera": "Cam"}]}
    ]})");
  ASSERT_NE(view, nullptr);
  auto* cam = view->Find("Cam")->GetComponent<UIDraggableCameraExt>();
  ASSERT_NE(cam, nullptr);
  // The template gives only a name; the loader turns it into the object of that name within the
  // view, and for the surface into the camera component on it.
  EXPECT_EQ(cam->rootForBounds, view->Find("Bounds"));
  EXPECT_EQ(cam->dragEffect, DragEffect::None);
  EXPECT_FALSE(cam->smoothDragStart);
  EXPECT_FLOAT_EQ(cam->scrollWheelFactor, 2);
  EXPECT_EQ(view->Find("Surface")->GetComponent<UIDragCameraExt>()->draggableCamera, cam);
}

TEST_F(CameraTest, GenericSpringBackSkipsAnAxisWithoutScale) {
  auto* ext = MakeCameraScene(10)->AddComponent<UIDraggableCameraExt>();
  ext->rootForBounds = bounds_;
  ext->smoothDragStart = false;
  ext->scale = {1, 0};
  Frames(1);
  ext->Press(true);
  ext->Drag({-100, 0});
  // Out of bounds on both axes, so the spring would have reason to act on either.
  ext->GetObject().SetPosition({100, 100, -10});
  // Without this the momentum from the drag would move the camera along with the spring.
  ext->currentMomentum({});
  ext->Press(false);
  Frames(120);
  EXPECT_NEAR(ext->GetObject().Position().x, 5 - 16.0f / 9.0f, 0.02);
  // An axis with scale 0 cannot be dragged, so y is left at 100 although it lies outside the
  // bounds.
  EXPECT_EQ(ext->GetObject().Position().y, 100);
}

TEST_F(CameraTest, WorldConquestClampsTheCentreAndMovesOnTheGround) {
  engine::Object* o = MakeCameraScene();
  auto* cam = o->AddComponent<UIDraggableWorldConquestCamera>();
  // An empty root sets no limits of its own; those tested here come from SetBounds and are held
  // against the centre object.
  cam->rootForBounds = engine_->CreateObject("NoChildren");
  engine::Object* centre = o->CreateChild("Centre");
  cam->SetTarget(centre);
  cam->SetBounds(-10, -10, 10, 10);
  Frames(1);
  cam->Press(true);
  cam->Drag({5, 5});
  // The notice goes out with the swallowed first step already, and once only for the whole drag.
  EXPECT_EQ(services_.dragStartNotices, 1);
  EXPECT_EQ(o->LocalPosition(), (Vec3{0, 0, -10}));
  cam->Drag({-13, -2});
  EXPECT_EQ(services_.dragStartNotices, 1);
  // The vertical part of the drag goes into z: -10 + 2 = -8, while y stays 0. The x of 13 is
  // beyond the limit of 10, so the drag itself is not clamped.
  EXPECT_EQ(o->LocalPosition(), (Vec3{13, 0, -8}));
  cam->Press(false);
  cam->currentMomentum({0, 5});
  o->SetPosition({13, 0, 0});  // the centre is 3 beyond xMax
  // A frame of no length shows the clamp alone, before momentum can move anything.
  Frames(1, 0);
  EXPECT_NEAR(o->Position().x, 10, 1e-4);
  EXPECT_EQ(cam->currentMomentum().x, 0);
  // The clamp worked on x, so the momentum along the other axis must survive it.
  EXPECT_EQ(cam->currentMomentum().y, 5);
  Frames(10);
  // The y momentum carries the camera along z, over the ground, without lifting it.
  EXPECT_GT(o->Position().z, 0);
  EXPECT_EQ(o->Position().y, 0);
}

TEST_F(CameraTest, BackgroundLayerFollowsTheCameraAtItsRates) {
  engine::Object* cam = engine_->CreateObject("TownCamera");
  auto* bg = engine_->CreateObject("Clouds")->AddComponent<BGMovement>();
  bg->GetObject().SetLocalPosition({0, 0, 7});
  bg->TargetCam = cam;
  bg->moveXRate = 0.5f;
  bg->moveYRate = 0.25f;
  // The layer needs a frame with the camera at its starting place, from which it measures the
  // later movement.
  Frames(1);
  cam->SetLocalPosition({10, 8, -10});
  Frames(2);
  // 10 x 0.5 = 5 and 8 x 0.25 = 2. The layer keeps its own depth of 7, although the camera's z
  // changed.
  EXPECT_EQ(bg->GetObject().LocalPosition(), (Vec3{5, 2, 7}));
}

// A drag that starts on a building marks the touch, so its release clicks only if the finger
// barely moved; the swallowed first step leaves a short touch a plain click.
TEST_F(CameraTest, ADragStepMarksTheTouchToClickOnlyWhenItBarelyMoved) {
  auto* cam = MakeZoomCamera<UIDraggableTownCamera>();
  auto* ext = MakeZoomCamera<UIDraggableCameraExt>();
  cam->Press(true);
  ext->Press(true);
  widgets::TouchState touch;
  // The pointer is global and the touch lives on this test's stack, so it must be cleared again
  // before the test ends.
  widgets::UICamera::currentTouch = &touch;
  cam->Drag({10, 0});
  EXPECT_EQ(touch.clickNotification, widgets::ClickNotification::Always);
  cam->Drag({10, 0});
  EXPECT_EQ(touch.clickNotification, widgets::ClickNotification::BasedOnDelta);
  // Set back so that the change seen next can only come from the generic camera.
  touch.clickNotification = widgets::ClickNotification::Always;
  ext->Drag({10, 0});
  ext->Drag({10, 0});
  EXPECT_EQ(touch.clickNotification, widgets::ClickNotification::BasedOnDelta);
  widgets::UICamera::currentTouch = nullptr;
}

// Without its camera component the zoom-to does nothing; a disabled or inactive camera takes no
// tracking shot and never blocks input.
TEST_F(CameraTest, WithoutItsCameraOrSwitchedOffTheShotsDoNothing) {
  auto* cam = MakeZoomCamera<UIDraggableTownCamera>();
  engine_->Destroy(cam->GetObject().GetComponent<engine::Camera>());
  Frames(1);
  int finished = 0;
  cam->ZoomToTarget({3, 2, 0}, 0.8f, 0.3f, [&] { ++finished; });
  EXPECT_FALSE(cam->isConstraining);
  Frames(30);
  EXPECT_EQ(cam->GetObject().LocalPosition(), (Vec3{0, 0, -10}));
  // A zoom that never starts does not report an end either: the callback is not called, in
  // contrast to one that is interrupted.
  EXPECT_EQ(finished, 0);
  engine::Object* hero = engine_->CreateObject("Hero");
  hero->SetPosition({10, 5, 0});
  // Covers the two ways of being switched off: the component disabled, and its whole object
  // inactive.
  for (bool inactive : {false, true}) {
    SCOPED_TRACE(inactive);
    auto* off = MakeZoomCamera<UIDraggableTownCamera>();
    if (inactive) {
      off->GetObject().SetActive(false);
    } else {
      off->SetEnabled(false);
    }
    off->StartTrackingTarget(hero, 0.3f, 2.5f, 0.7f, 0.7f);
    Frames(30);
    // Had the shot blocked the input, no running camera would ever have released it.
    EXPECT_TRUE(services_.blockCalls.empty());
    EXPECT_FLOAT_EQ(off->ZoomSize(), 1);
    EXPECT_EQ(off->GetObject().Position().x, 0);
  }
}

TEST_F(CameraTest, SetPosTakesThePointsMarkersFromTheCameraPoints) {
  engine::Object* points = engine_->CreateObject("BuildingCamPoints");
  engine::Object* seven = points->CreateChild("7");
  engine::Object* big = seven->CreateChild("BigPos");
  engine::Object* small = seven->CreateChild("SmallPos");
  // A second entry with a marker of its own, which must not be taken for point 7.
  points->CreateChild("8")->CreateChild("BigPos");
  auto* marks = engine_->CreateObject("7")->AddComponent<BuildingCamPos>();
  marks->SetPos();  // no camera points: nothing is taken
  EXPECT_EQ(marks->BigPos, nullptr);
  marks->BuildingCamPoints = points;
  // The entry is found by the name of the component's own object, here "7", among the children of
  // the camera points.
  marks->SetPos();
  EXPECT_EQ(marks->BigPos, big);
  EXPECT_EQ(marks->SmallPos, small);
  auto* nine = engine_->CreateObject("9")->AddComponent<BuildingCamPos>();
  nine->BuildingCamPoints = points;
  nine->SetPos();
  // There is no entry named "9", so both markers stay null and no neighbour's are used instead.
  EXPECT_EQ(nine->BigPos, nullptr);
  EXPECT_EQ(nine->SmallPos, nullptr);
}

TEST_F(CameraTest, ABoundsRootWithoutChildrenHoldsNothingBack) {
  engine::Object* o = MakeCameraScene();
  auto* cam = o->AddComponent<UIDraggableTownCamera>();
  cam->rootForBounds = engine_->CreateObject("EmptyTown");
  Frames(1);
  // An empty root is still a root: unlike a missing one, it leaves the camera switched on.
  ASSERT_TRUE(cam->Enabled());
  cam->Press(true);
  cam->Drag({1, 0});
  for (int i = 0; i < 10; ++i) cam->Drag({-500, 0});
  float x = cam->GetObject().Position().x;
  EXPECT_GT(x, 2000);  // past where a town's edge would stop it
  EXPECT_EQ(cam->CalculateConstrainOffset(), (Vec3{}));
  EXPECT_FALSE(cam->ConstrainToBounds(true));
  cam->Press(false);
  // With the momentum gone, only a spring towards some bound could still move the camera, and
  // there must be none.
  cam->currentMomentum({});
  Frames(30);
  EXPECT_EQ(cam->GetObject().Position().x, x);
}

// A size set from outside stays past the limits until the next wheel step puts it back.
TEST_F(CameraTest, ASizeSetPastTheLimitsStaysUntilTheNextWheelStep) {
  // The wheel step lands far outside in both cases, 3.0 + 0.25 and 0.1 - 0.25, and the size
  // settles on the nearer limit, 1.5 or 0.5.
  struct Case {
    float set, wheel, settled;
  } cases[] = {{3.0f, 0.1f, 1.5f}, {0.1f, -0.1f, 0.5f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.set);
    auto* cam = MakeZoomCamera<UIDraggableTownCamera>();
    cam->ZoomSize(c.set);
    // Frames alone must not correct the size; the limits are applied by the wheel step.
    Frames(30);
    EXPECT_FLOAT_EQ(cam->ZoomSize(), c.set);
    cam->Scroll(c.wheel);
    Frames(40);
    EXPECT_NEAR(cam->ZoomSize(), c.settled, 1e-5);
    engine_->Destroy(&cam->GetObject());
    Frames(1);
  }
}

}  // namespace
}  // namespace town
