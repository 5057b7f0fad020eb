#include <gtest/gtest.h>

#include "UITestSupport.h"
#include "core/FieldInfo.h"
#include "core/GameData.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "ui/ZoomCamera.h"
#include "widgets/Layout.h"

namespace ui {
namespace {

class ZoomCameraTest : public testing::UITest {
 protected:
  ZoomCamera* MakeZoom() {
    engine::Object* o = engine_->CreateObject("TileCamera");
    o->SetActive(false);  // as a template builds it: settings first, then enabled
    o->AddComponent<engine::Camera>();
    auto* z = o->AddComponent<ZoomCamera>();
    z->camForward = {0, 0, -10};
    o->SetActive(true);
    return z;
  }
  // Two fingers closing by `step` pixels each per frame.
  void Pinch(int frames, float step) {
    engine::Input& in = engine_->GetInput();
    in.QueueTouch(0, engine::TouchPhase::Began, {400, 360});
    in.QueueTouch(1, engine::TouchPhase::Began, {800, 360});
    in.QueueFrameBreak();
    for (int i = 1; i <= frames; ++i) {
      in.QueueTouch(0, engine::TouchPhase::Moved, {400 + step * i, 360});
      in.QueueTouch(1, engine::TouchPhase::Moved, {800 - step * i, 360});
      in.QueueFrameBreak();
    }
    Frames(frames + 1);
  }
};

TEST_F(ZoomCameraTest, APinchPastTheLimitSpringsBack) {
  ZoomCamera* z = MakeZoom();
  EXPECT_FLOAT_EQ(z->curDistance, 1);
  Pinch(3, 1);  // fingers close: zoom out, past 1.2
  EXPECT_FLOAT_EQ(z->curDistance, 1.3f);
  EXPECT_TRUE(core::GameData::FieldInfo()->checkZoomState);
  Frames(9, 0.05);  // fingers lifted: 0.45 s of the spring
  EXPECT_GT(z->GetObject().LocalPosition().z, -13.f);
  EXPECT_LT(z->GetObject().LocalPosition().z, -12.f);
  Frames(2, 0.05);
  EXPECT_FLOAT_EQ(z->GetObject().LocalPosition().z, -12.f);
  EXPECT_FLOAT_EQ(z->curDistance, 1.2f);
  Frames(1);
  EXPECT_FALSE(core::GameData::FieldInfo()->checkZoomState);
}

TEST_F(ZoomCameraTest, AScriptedZoomHoldsThePinchBack) {
  ZoomCamera* z = MakeZoom();
  z->Zoom(0.8f, 1.0f);
  Pinch(3, 1);
  EXPECT_FLOAT_EQ(z->curDistance, 0.8f);
  EXPECT_TRUE(z->isZooming);
  Frames(30);
  EXPECT_FALSE(z->isZooming);
  EXPECT_FLOAT_EQ(z->GetObject().LocalPosition().z, -8.f);
  ui_->MakePopup(PopupType::Mail);  // an open popup also holds it
  Pinch(3, 1);
  EXPECT_FLOAT_EQ(z->curDistance, 0.8f);
  ui_->CloseAllPopup();
  Pinch(3, -1);  // fingers open: zoom in, clamped at 0.4 while held
  EXPECT_FLOAT_EQ(z->curDistance, 0.4f);
}

// A drag camera beside an orthographic zoom is pulled back inside its bounds on every two-finger
// frame.
class CountingDragCamera : public engine::Component, public BoundedDragCamera {
 public:
  int immediateConstrains = 0;
  bool ConstrainToBounds(bool immediate) override {
    immediateConstrains += immediate ? 1 : 0;
    return true;
  }
};

TEST_F(ZoomCameraTest, AnOrthographicPinchKeepsTheDragCameraInsideItsBounds) {
  engine::Object* o = engine_->CreateObject("TownCamera");
  o->SetActive(false);
  o->AddComponent<engine::Camera>()->orthographic = true;
  auto* drag = o->AddComponent<CountingDragCamera>();
  o->AddComponent<ZoomCamera>();
  o->SetActive(true);
  Pinch(3, 1);
  EXPECT_EQ(drag->immediateConstrains, 4);  // the fingers' first frame and three moves
}

// The wheel steps an orthographic camera's size by half its delta and a perspective camera's
// distance by fifty times its delta at the zoom speed.
TEST_F(ZoomCameraTest, TheWheelStepsEitherKindOfCamera) {
  ZoomCamera* z = MakeZoom();
  engine_->GetInput().QueueWheel(0.0002f);
  Frames(1);
  EXPECT_FLOAT_EQ(z->curDistance, 1.1f);
  EXPECT_FLOAT_EQ(z->GetObject().LocalPosition().z, -11.f);

  engine::Object* o = engine_->CreateObject("TownCamera");
  o->SetActive(false);
  auto* cam = o->AddComponent<engine::Camera>();
  cam->orthographic = true;
  cam->orthographicSize = 1.0f;
  o->AddComponent<ZoomCamera>();
  o->SetActive(true);
  engine_->GetInput().QueueWheel(0.2f);
  Frames(1);
  EXPECT_FLOAT_EQ(cam->orthographicSize, 1.1f);
}

TEST_F(ZoomCameraTest, EntriesShadeAndShrinkAwayFromTheCentre) {
  engine::Object* view = root_->CreateChild("Scroll");
  auto* panel = view->AddComponent<widgets::UIPanel>();
  panel->clipping = widgets::Clipping::SoftClip;
  panel->baseClipRegion = {0, 0, 600, 200};
  view->AddComponent<widgets::UIScrollView>();
  std::vector<widgets::UIWidget*> entries;
  for (float x : {0.f, 144.f, 300.f}) {
    engine::Object* e = view->CreateChild("Entry");
    e->SetLocalPosition({x, 0, 0});
    entries.push_back(e->AddComponent<widgets::UIWidget>());
  }
  view->AddComponent<ChangeObjectAtDistance>();
  Frames(1);
  EXPECT_FLOAT_EQ(entries[0]->color.r, 1);
  EXPECT_FLOAT_EQ(entries[0]->GetObject().LocalScale().x, 1);
  EXPECT_FLOAT_EQ(entries[1]->color.r, 0.5f);
  EXPECT_FLOAT_EQ(entries[1]->GetObject().LocalScale().x, 0.75f);
  EXPECT_FLOAT_EQ(entries[2]->color.r, 0);
  EXPECT_FLOAT_EQ(entries[2]->GetObject().LocalScale().x, 0.5f);
}

}  // namespace
}  // namespace ui

namespace ui {
namespace {

class ViewPortTest : public testing::UITest {};

TEST_F(ViewPortTest, TheCameraFitsItsWidget) {
  engine::Object* eye = engine_->CreateObject("UICam");
  auto* source = eye->AddComponent<engine::Camera>();
  source->orthographic = true;
  source->orthographicSize = 360;
  engine::Object* o = engine_->CreateObject("Preview");
  o->AddComponent<widgets::UIWidget>()->SetDimensions(640, 360);
  auto* cam = o->AddComponent<engine::Camera>();
  o->AddComponent<ViewPortWidgetCamera>()->sourceCamera = source;
  Frames(1);
  EXPECT_NEAR(cam->rect.width, 0.5f, 1e-4);
  EXPECT_NEAR(cam->rect.height, 0.5f, 1e-4);
  EXPECT_NEAR(cam->rect.x, 0.25f, 1e-4);
  EXPECT_FLOAT_EQ(cam->orthographicSize, cam->rect.height);
}

// Without a source camera the UI camera that serves the widget sees it, not whichever camera
// the engine holds first (a town or field camera looks elsewhere).
TEST_F(ViewPortTest, WithoutASourceTheUICameraSeesTheWidget) {
  engine::Object* town = engine_->CreateObject("TownCamera");
  town->AddComponent<engine::Camera>()->orthographicSize = 5;
  town->SetLocalPosition({900, 900, 0});
  engine::Object* o = root_->CreateChild("Preview");
  o->SetLocalPosition({-320, 180, 0});
  o->AddComponent<widgets::UIWidget>()->SetDimensions(320, 180);
  auto* cam = o->AddComponent<engine::Camera>();
  o->AddComponent<ViewPortWidgetCamera>();
  Frames(1);
  EXPECT_NEAR(cam->rect.x, 0.125f, 1e-3);
  EXPECT_NEAR(cam->rect.y, 0.625f, 1e-3);
  EXPECT_NEAR(cam->rect.width, 0.25f, 1e-3);
  EXPECT_NEAR(cam->rect.height, 0.25f, 1e-3);
}

}  // namespace
}  // namespace ui
