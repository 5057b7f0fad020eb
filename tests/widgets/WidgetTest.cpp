/*
 * Checks the widget base behaviour: anchors, sleeping when idle, bounds, copying and sliders.
 * Tests build small trees under the root, change a target or a value, and run single frames where
 * the result depends on the update pass. Unless a pivot is set, a widget is centred on its
 * position, so expected coordinates come from half sizes. Slider drags go through the screen
 * driver by widget path, the way a finger would reach them.
 */
#include <gtest/gtest.h>

#include "WidgetTestSupport.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/ScreenDump.h"
#include "widgets/Sprite.h"

namespace widgets {
namespace {

using engine::Object;
using engine::Vec3;
using testing::WidgetTest;

// Adds nothing to the base; gtest takes the suite name from the class.
class WidgetBaseTest : public WidgetTest {};

TEST_F(WidgetBaseTest, AnchorsFollowTheTargetAndPivotPlacesTheRectangle) {
  Object* frame = root_->CreateChild("Frame");
  frame->SetLocalPosition({100, 50, 0});
  auto* fw = frame->AddComponent<UIWidget>();
  fw->SetDimensions(400, 200);
  Object* inner = frame->CreateChild("Inner");
  auto* w = inner->AddComponent<UIWidget>();
  w->pivot = Pivot::TopLeft;
  // Each pair is a fraction of the target and an offset: 0 plus 10 and 1 minus 10 set every side
  // in by 10, so 400 by 200 becomes 380 by 180.
  w->SetAnchor(frame, 0, 10, 0, 10, 1, -10, 1, -10);
  w->ResetAndUpdateAnchors();
  EXPECT_EQ(w->Width(), 380);
  EXPECT_EQ(w->Height(), 180);
  // With a top-left pivot the position is the inset corner: -200 + 10 across and 100 - 10 up.
  EXPECT_EQ(inner->LocalPosition(), (Vec3{-190, 90, 0}));
  auto c = w->WorldCorners();
  // Corner 0 is the bottom left and corner 2 the top right, in world units, so the frame's (100,
  // 50) is added: 100 - 190 = -90 and 50 - 90 = -40.
  EXPECT_EQ(c[0], (Vec3{-90, -40, 0}));
  EXPECT_EQ(c[2], (Vec3{290, 140, 0}));
  // Updated every frame by default: the target grows, the widget follows.
  fw->SetWidth(600);
  Frames(1);
  EXPECT_EQ(w->Width(), 580);
  // Moving the pivot keeps the rectangle where it is.
  w->SetPivotKeepPosition(Pivot::Center);
  w->updateAnchors = AnchorUpdate::OnStart;
  // The wider target put the left edge at 100 - 300 + 10 = -190. The pivot change moves the
  // widget's position but must leave this corner alone.
  EXPECT_EQ(w->WorldCorners()[0], (Vec3{-190, -40, 0}));
}

// A widget with nothing to follow leaves the Update pass; giving it anchors brings it back.
TEST_F(WidgetBaseTest, AnIdleWidgetSleepsUntilItIsAnchored) {
  Object* frame = root_->CreateChild("Frame");
  auto* fw = frame->AddComponent<UIWidget>();
  fw->SetDimensions(400, 200);
  auto* w = frame->CreateChild("Inner")->AddComponent<UIWidget>();
  // One frame has to run first: the widget finds out during its update that it has nothing to
  // follow.
  Frames(1);
  EXPECT_TRUE(w->UpdatePaused());
  w->SetAnchor(frame);
  // Checked before any frame runs, because a paused widget could not wake itself from an update.
  EXPECT_FALSE(w->UpdatePaused());
  Frames(1);
  EXPECT_EQ(w->Width(), 400);
  fw->SetWidth(500);
  Frames(1);
  EXPECT_EQ(w->Width(), 500);
  // Anchored but only on start: nothing to do each frame.
  w->updateAnchors = AnchorUpdate::OnStart;
  Frames(1);
  EXPECT_TRUE(w->UpdatePaused());
  // The widget is asleep at this point. The mode is set and UpdateAnchors called before the frame
  // in which it has to follow the target again.
  w->updateAnchors = AnchorUpdate::OnUpdate;
  w->UpdateAnchors();
  fw->SetWidth(300);
  Frames(1);
  EXPECT_EQ(w->Width(), 300);
}

TEST_F(WidgetBaseTest, RelativeBoundsCountInactiveChildrenOnlyWhenAsked) {
  Object* box = root_->CreateChild("Box");
  Object* a = box->CreateChild("A");
  a->AddComponent<UIWidget>()->SetDimensions(100, 40);
  Object* b = box->CreateChild("B");
  b->SetLocalPosition({0, -100, 0});
  b->AddComponent<UIWidget>()->SetDimensions(100, 40);
  b->SetActive(false);
  Bounds active = CalculateRelativeWidgetBounds(*box);
  // A alone covers -20 to 20. With the hidden B at -100, which covers -120 to -80, the total is
  // -120 to 20, or 140.
  EXPECT_FLOAT_EQ(active.size.y, 40);
  Bounds all = CalculateRelativeWidgetBounds(*box, true);
  EXPECT_FLOAT_EQ(all.size.y, 140);
  EXPECT_FLOAT_EQ(all.Min().y, -120);
  // With no widgets the bounds have size zero, so callers get no leftover extremes to deal with.
  Bounds none = CalculateRelativeWidgetBounds(*root_->CreateChild("Empty"));
  EXPECT_EQ(none.size, (Vec3{0, 0, 0}));
}

TEST_F(WidgetBaseTest, InstantiateCopiesWidgetsAndRemapsTheirReferences) {
  auto atlas = std::make_shared<UIAtlas>("A");
  atlas->AddSprite({"on", 0, 0, 30, 20});
  Object* btn = root_->CreateChild("Button");
  Object* art = btn->CreateChild("Art");
  auto* sprite = art->AddComponent<UISprite>();
  sprite->SetAtlas(atlas);
  sprite->SetSpriteName("on");
  // Takes the size from the sprite's 30 by 20 in the atlas, which is the width the copy is checked
  // for.
  sprite->MakePixelPerfect();
  auto* b = btn->AddComponent<UIButton>();
  b->tweenTarget = sprite;
  auto* label = btn->CreateChild("Label")->AddComponent<UILabel>();
  label->SetOverflow(Overflow::ResizeFreely);
  label->SetText("Buy");
  label->leftAnchor.Set(art, 0, 0);

  Object* copy = engine_->Instantiate(*btn, root_);
  auto* cb = copy->GetComponent<UIButton>();
  auto* cs = copy->Find("Art")->GetComponent<UISprite>();
  auto* cl = copy->Find("Label")->GetComponent<UILabel>();
  // References to objects inside the copied tree must point to their counterparts in the copy. If
  // they kept the originals, changing the copied button would alter the first one.
  EXPECT_EQ(cb->tweenTarget, cs);
  EXPECT_EQ(cs->Width(), 30);
  EXPECT_TRUE(cs->HasSprite());
  EXPECT_EQ(cl->Text(), "Buy");
  // Three characters at 8 units each, half the default font size.
  EXPECT_EQ(cl->Width(), 24);
  EXPECT_EQ(cl->leftAnchor.target, copy->Find("Art"));
  cb->SetNormalSprite("off");
  EXPECT_EQ(cs->SpriteName(), "off");
  // The atlas has no "off": the name is kept, but there is no sprite behind it. Reading the
  // original last shows that only the copy changed.
  EXPECT_FALSE(cs->HasSprite());
  EXPECT_EQ(sprite->SpriteName(), "on");
}

TEST_F(WidgetBaseTest, ProgressBarAndSliderValues) {
  Object* o = root_->CreateChild("Slider");
  auto* bg = o->AddComponent<UISprite>();
  bg->SetDimensions(200, 20);
  o->AddComponent<BoxCollider>();
  auto* slider = o->AddComponent<UISlider>();
  slider->backgroundWidget = bg;
  Object* fill = o->CreateChild("Fill");
  auto* fg = fill->AddComponent<UISprite>();
  fg->type = SpriteType::Filled;
  slider->foregroundWidget = fg;
  Object* thumb = o->CreateChild("Thumb");
  slider->thumb = thumb;
  int changes = 0;
  EventDelegate::Add(slider->onChange, [&] { ++changes; });
  slider->SetValue(0.25f);
  slider->SetValue(0.25f);
  slider->SetValue(7);
  // The repeated 0.25 is no change, and 7 is clamped to 1, so only two of the three calls report
  // one.
  EXPECT_EQ(changes, 2);
  EXPECT_FLOAT_EQ(slider->Value(), 1);
  EXPECT_FLOAT_EQ(fg->FillAmount(), 1);
  slider->numberOfSteps = 5;
  slider->SetValue(0.3f);
  // Five steps include both ends: 0, 0.25, 0.5, 0.75 and 1, so 0.3 snaps to 0.25. The bar spans
  // -100 to 100, which puts the thumb at -100 + 0.25 * 200 = -50.
  EXPECT_FLOAT_EQ(slider->Value(), 0.25f);
  EXPECT_FLOAT_EQ(thumb->Position().x, -50);
  // A drag on the slider sets the value from where the finger is.
  ScreenDriver driver(*engine_);
  // The drag ends 50 right of the centre, which is (50 + 100) / 200 = 0.75. Adding the movement to
  // the old value would give 0.5 instead.
  driver.Drag("UI Root/Slider", 50, 0);
  EXPECT_FLOAT_EQ(slider->Value(), 0.75f);
  EXPECT_NE(
      ScreenDump::Dump(*engine_).find("UI Root/Slider UISprite,UISlider depth=0/0 value=0.75"),
      std::string::npos);
}

// A slider drawn by its own sprite, with no background or foreground named, still measures a
// drag against that sprite (a settings row's volume bar once ignored every drag).
TEST_F(WidgetBaseTest, SliderWithoutNamedBarsMeasuresAgainstItsOwnSprite) {
  Object* o = root_->CreateChild("Volume");
  o->AddComponent<UISprite>()->SetDimensions(240, 20);
  o->AddComponent<BoxCollider>();
  auto* slider = o->AddComponent<UISlider>();
  ScreenDriver driver(*engine_);
  // Far beyond the left end, so the value has to stop at 0.
  driver.Drag("UI Root/Volume", -3000, 0);
  EXPECT_FLOAT_EQ(slider->Value(), 0);
  // Measured from the centre again and not from the last finger position: (60 + 120) / 240 = 0.75.
  driver.Drag("UI Root/Volume", 60, 0);
  EXPECT_FLOAT_EQ(slider->Value(), 0.75f);
}

}  // namespace
}  // namespace widgets
