/*
 * Checks the path from raw touches, keys and script lines to the widgets that react to them. Input
 * is queued on the engine and consumed frame by frame, either directly or through ScreenDriver,
 * which finds objects by their path. The fixture supplies touchable widgets, and a recorder turns
 * the events that reach an object into a string whose order can be compared. Pinch arithmetic,
 * character rules and caret steps are tested apart, as plain functions without a widget tree.
 */
#include <gtest/gtest.h>

#include "WidgetTestSupport.h"
#include "engine/Input.h"
#include "widgets/Controls.h"
#include "widgets/Layout.h"
#include "widgets/PinchZoom.h"
#include "widgets/ScreenDump.h"
#include "widgets/UICamera.h"
#include "widgets/UIInput.h"

namespace widgets {
namespace {

using engine::Object;
using engine::TouchPhase;
using testing::WidgetTest;

// Records what reaches an object.
class Recorder : public engine::Clonable<Recorder>, public UIEventHandler {
 public:
  std::string log;
  void OnPress(bool p) override { log += p ? "press " : "release "; }
  void OnClick() override { log += "click "; }
  void OnDragStart() override { log += "dragstart "; }
  void OnDrag(engine::Vec2) override {
    // A run of drag events is logged as one word, so the expected logs don't depend on how many
    // moves a drag is split into. The size test comes first because size() - 5 would wrap around
    // on a shorter log.
    if (log.size() < 6 || log.substr(log.size() - 5) != "drag ") log += "drag ";
  }
  void OnDragEnd() override { log += "dragend "; }
};

class InputTest : public WidgetTest {
 protected:
  // Positions are relative to the root, whose origin is at screen point (640, 360) in these tests.
  // An object at x = 300 is therefore hit at screen x = 940.
  Object* Touchable(const std::string& name, int depth, engine::Vec3 pos = {}) {
    Object* o = root_->CreateChild(name);
    o->SetLocalPosition(pos);
    auto* w = o->AddComponent<UIWidget>();
    w->SetDimensions(100, 100);
    w->SetDepth(depth);
    o->AddComponent<BoxCollider>();
    return o;
  }
};

TEST_F(InputTest, TapByPathRunsTheClickListOnlyWhenEnabled) {
  Object* o = Touchable("Buy", 1);
  auto* b = o->AddComponent<UIButton>();
  int clicks = 0;
  UIButton* reported = nullptr;
  EventDelegate::Set(b->onClick, [&] {
    ++clicks;
    // UIButton::current is set only while the click list runs, so it has to be copied inside the
    // callback; after the tap it is null again.
    reported = UIButton::current;
  });
  ScreenDriver driver(*engine_);
  EXPECT_TRUE(driver.Tap("UI Root/Buy"));
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(reported, b);
  EXPECT_EQ(UIButton::current, nullptr);
  b->SetIsEnabled(false);
  EXPECT_FALSE(driver.Tap("UI Root/Buy"));
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(driver.Tap("UI Root/Nothing"));
  b->SetIsEnabled(true);
  // The gate is static and outlives this driver. It must be taken off again below, or taps in
  // later tests would be refused too.
  ScreenDriver::SetGate([](const Object&, std::string& why) {
    why = "blocked";
    return false;
  });
  EXPECT_FALSE(driver.Tap("UI Root/Buy"));
  // The error joins the path that was tapped with the reason the gate wrote.
  EXPECT_EQ(driver.LastError(), "UI Root/Buy: blocked");
  ScreenDriver::SetGate(nullptr);
  EXPECT_TRUE(driver.Tap("UI Root/Buy"));
  EXPECT_EQ(clicks, 2);
  // A quoted path makes the line the driver's own, so an unknown object is a failure. Bare
  // coordinates give NotMine, which leaves the line to another handler.
  EXPECT_EQ(driver.RunLine("tap \"UI Root/Nothing\""), ScreenDriver::LineResult::Failed);
  EXPECT_EQ(driver.RunLine("tap 100 200"), ScreenDriver::LineResult::NotMine);
}

TEST_F(InputTest, ShortDragIsAClickLongDragIsADrag) {
  Object* o = Touchable("Item", 1);
  auto* rec = o->AddComponent<Recorder>();
  ScreenDriver driver(*engine_);
  struct Case {
    float dx;
    const char* log;
  } cases[] = {
      {5, "press release click "},
      {100, "press dragstart drag dragend release "},
  };
  for (const Case& c : cases) {
    rec->log.clear();
    driver.Drag("UI Root/Item", c.dx, 0);
    EXPECT_EQ(rec->log, c.log) << c.dx;
  }
}

TEST_F(InputTest, ScriptLinesByPath) {
  Object* o = Touchable("Item", 1);
  auto* rec = o->AddComponent<Recorder>();
  Object* field = Touchable("Field", 2, {300, 0, 0});
  auto* in = field->AddComponent<UIInput>();
  ScreenDriver driver(*engine_);
  using R = ScreenDriver::LineResult;
  EXPECT_EQ(driver.RunLine("drag \"UI Root/Item\" 100 0 4"), R::Handled);
  EXPECT_EQ(rec->log, "press dragstart drag dragend release ");
  EXPECT_EQ(driver.RunLine("type \"UI Root/Field\" two words"), R::Handled);
  // The text after the path is taken whole, including its space.
  EXPECT_EQ(in->Value(), "two words");
  EXPECT_EQ(driver.RunLine("type two words"), R::NotMine);  // the engine's typing
  EXPECT_EQ(driver.RunLine("drag 1 2 3 4"), R::NotMine);
  EXPECT_EQ(driver.RunLine("back"), R::Handled);
  std::string out;
  EXPECT_EQ(driver.RunLine("dump", &out), R::Handled);
  // The second depth number is the 2 given to Touchable, and the value typed above is shown in
  // quotes.
  EXPECT_NE(out.find("UI Root/Field UIWidget,UIInput depth=0/2 input=\"two words\""),
            std::string::npos)
      << out;
  // The back line only queues the key, so it takes a frame before the input reports it.
  Frames(1);
  EXPECT_TRUE(engine_->GetInput().BackKeyDown());
}

TEST_F(InputTest, APinchLineMovesTwoFingersAboutTheCentreFrameByFrame) {
  Touchable("Map", 1);
  ScreenDriver driver(*engine_);
  using R = ScreenDriver::LineResult;
  EXPECT_EQ(driver.RunLine("pinch \"UI Root/Nothing\" 200 100"), R::Failed);
  // The spread goes from 200 to 100 in 2 moves, so it shrinks by 50 a frame. The start and the end
  // take a frame each, which makes four frames in all.
  ASSERT_EQ(driver.RunLine("pinch \"UI Root/Map\" 200 100 2"), R::Handled);
  const engine::Input& in = engine_->GetInput();
  struct Frame {
    TouchPhase phase;
    float apart;
  };
  for (const Frame f : {Frame{TouchPhase::Began, 200}, Frame{TouchPhase::Moved, 150},
                        Frame{TouchPhase::Moved, 100}, Frame{TouchPhase::Ended, 100}}) {
    Frames(1);
    // Lifted fingers still count in the frame that reports Ended and are gone one frame later. The
    // assert stops the test before t[1] could be read out of range.
    ASSERT_EQ(in.TouchCount(), 2);
    const auto& t = in.Touches();
    EXPECT_EQ(t[0].phase, f.phase);
    EXPECT_FLOAT_EQ(t[1].position.x - t[0].position.x, f.apart);
    // Both fingers move by the same amount, so their midpoint stays on the object's centre.
    EXPECT_FLOAT_EQ((t[0].position.x + t[1].position.x) / 2, 640);
  }
  Frames(1);
  EXPECT_EQ(in.TouchCount(), 0);
}

TEST_F(InputTest, PinchDeltaIsHowFarTheFingersClosedThisFrame) {
  struct Case {
    float from, to;  // pixels apart
    bool oneFinger;
    float delta;
  };
  // The delta is the old distance minus the new one: 100 to 120 gives -20, so spreading is
  // negative and closing positive. A single finger gives 0 however it moves.
  for (const Case c : {Case{100, 120, false, -20}, Case{120, 100, false, 20},
                       Case{100, 100, false, 0}, Case{100, 140, true, 0}}) {
    // A separate input for each case keeps touches from one case out of the next. The frame break
    // splits the queue, so the first BeginFrame sees the fingers land and the second sees them
    // move.
    engine::Input in;
    in.QueueTouch(0, TouchPhase::Began, {500, 300});
    if (!c.oneFinger) in.QueueTouch(1, TouchPhase::Began, {500 + c.from, 300});
    in.QueueFrameBreak();
    in.QueueTouch(0, TouchPhase::Moved, {500, 300});
    if (!c.oneFinger) in.QueueTouch(1, TouchPhase::Moved, {500 + c.to, 300});
    in.BeginFrame(0);
    EXPECT_FLOAT_EQ(PinchDelta(in), 0) << "no movement in the first frame";
    in.BeginFrame(0);
    EXPECT_FLOAT_EQ(PinchDelta(in), c.delta) << c.from << " -> " << c.to;
  }
  // A pinch may pass the limits by the bound; the spring takes it back inside them.
  const ZoomLimits limits{0.5f, 1.5f, 0.1f};
  // Soft clamps to the limits widened by 0.1, that is 0.4 to 1.6, while Hard clamps to 0.5 to 1.5.
  // Outside tests the hard range with its ends included, so 1.5 itself is still inside.
  EXPECT_FLOAT_EQ(limits.Soft(1.9f), 1.6f);
  EXPECT_FLOAT_EQ(limits.Soft(0.1f), 0.4f);
  EXPECT_FLOAT_EQ(limits.Hard(1.6f), 1.5f);
  EXPECT_TRUE(limits.Outside(0.45f));
  EXPECT_FALSE(limits.Outside(1.5f));
}

TEST_F(InputTest, RowsInAScrollViewStillClickAfterASmallDrag) {
  Object* sv = root_->CreateChild("Scroll");
  sv->AddComponent<UIPanel>()->clipping = Clipping::SoftClip;
  auto* scroll = sv->AddComponent<UIScrollView>();
  scroll->movement = Movement::Vertical;
  Object* row = sv->CreateChild("Row");
  row->AddComponent<UIWidget>()->SetDimensions(100, 50);
  row->AddComponent<BoxCollider>();
  row->AddComponent<UIDragScrollView>();
  auto* rec = row->AddComponent<Recorder>();
  ScreenDriver driver(*engine_);
  driver.Drag("UI Root/Scroll/Row", 0, 20);  // past the drag threshold, within the click one
  // Only the presence of a click matters here; the log may also hold drag words, so it is searched
  // instead of compared whole.
  EXPECT_NE(rec->log.find("click"), std::string::npos) << rec->log;
  rec->log.clear();
  driver.Drag("UI Root/Scroll/Row", 0, 80);
  EXPECT_EQ(rec->log.find("click"), std::string::npos) << rec->log;
}

TEST_F(InputTest, ScreenTouchesGoToTheTopMostCollider) {
  Object* under = Touchable("Under", 1);
  Object* over = Touchable("Over", 5);
  // The greatest depth of the three, but away from the touch, so it shows that depth counts only
  // among colliders under the finger.
  Object* aside = Touchable("Aside", 9, {300, 0, 0});
  auto* ru = under->AddComponent<Recorder>();
  auto* ro = over->AddComponent<Recorder>();
  auto* ra = aside->AddComponent<Recorder>();
  auto& in = engine_->GetInput();
  // Press and release are put in separate frames, which is why two frames are run below.
  in.QueueTouch(0, TouchPhase::Began, {640, 360});
  in.QueueFrameBreak();
  in.QueueTouch(0, TouchPhase::Ended, {640, 360});
  Object* cam = root_->CreateChild("Camera");
  cam->AddComponent<UICamera>();
  UICamera::InstallInputService(*engine_);  // the camera's own pass then finds it done
  Frames(2);
  // One press, release and click also proves that the touches were handled once, though both the
  // installed service and the camera could process them.
  EXPECT_EQ(ro->log, "press release click ");
  EXPECT_EQ(ru->log, "");
  EXPECT_EQ(ra->log, "");
  EXPECT_EQ(UICamera::Raycast(*engine_, {640 + 300, 360}), aside);
  EXPECT_EQ(UICamera::Raycast(*engine_, {10, 10}), nullptr);
}

TEST_F(InputTest, ToggleGroupsAndValidator) {
  Object* a = Touchable("A", 1);
  Object* b = Touchable("B", 1, {200, 0, 0});
  auto* ta = a->AddComponent<UIToggle>();
  auto* tb = b->AddComponent<UIToggle>();
  ta->group = tb->group = 3;
  // Set before the listeners are added, so this first change does not appear in the list.
  ta->Set(true);
  std::vector<std::string> changes;
  for (UIToggle* t : {ta, tb}) {
    EventDelegate::Add(t->onChange, [&changes] {
      changes.push_back(UIToggle::current->GetObject().Name() +
                        (UIToggle::current->Value() ? "+" : "-"));
    });
  }
  ScreenDriver driver(*engine_);
  driver.Tap("UI Root/B");
  EXPECT_TRUE(tb->Value());
  EXPECT_FALSE(ta->Value());
  // The toggle being switched off reports first, then the one that was tapped.
  EXPECT_EQ(changes, (std::vector<std::string>{"A-", "B+"}));
  driver.Tap("UI Root/B");  // a group keeps one on
  EXPECT_TRUE(tb->Value());
  bool allow = false;
  // The validator can veto a change. While it returns false the tap leaves A off; once it allows
  // the change, A becomes the group's active toggle.
  ta->validator = [&](bool) { return allow; };
  driver.Tap("UI Root/A");
  EXPECT_FALSE(ta->Value());
  allow = true;
  driver.Tap("UI Root/A");
  EXPECT_TRUE(ta->Value());
  EXPECT_EQ(UIToggle::GetActiveToggle(*engine_, 3), ta);
}

TEST(InputValidation, RulesPerCharacter) {
  struct Case {
    InputValidation rule;
    const char* typed;
    const char* result;
  } cases[] = {
      {InputValidation::Integer, "-12-3a", "-123"},
      {InputValidation::Integer, "1-2", "12"},
      {InputValidation::Float, "-1.5.2", "-1.52"},
      {InputValidation::Alphanumeric, "a_b 9!", "ab9"},
      {InputValidation::Username, "AbC_1", "abc1"},
      {InputValidation::Name, "john  o''neil", "John O'neil"},
      {InputValidation::Filename, "a:b/c*d", "abcd"},
  };
  for (const Case& c : cases) {
    std::u16string text;
    for (const char* p = c.typed; *p; ++p) {
      // Characters are offered one at a time at the end of what was kept so far. A result of 0
      // drops the character, and another result may differ from what was typed, as when Username
      // turns 'A' into 'a'. For "-12-3a" the first minus is kept, the second and the letter are
      // dropped, leaving "-123".
      char16_t v = UIInput::ValidateChar(c.rule, text, static_cast<int>(text.size()),
                                         static_cast<char16_t>(*p));
      if (v) text += v;
    }
    // Narrowing each UTF-16 unit to a char is lossless here because the kept characters are ASCII.
    EXPECT_EQ(std::string(text.begin(), text.end()), c.result) << c.typed;
  }
}

TEST_F(InputTest, InputTakesTypedTextLimitAndSubmit) {
  Object* o = Touchable("Name", 1);
  Object* l = o->CreateChild("Label");
  auto* label = l->AddComponent<UILabel>();
  label->SetText("Your name");  // becomes the placeholder
  auto* in = o->AddComponent<UIInput>();
  in->characterLimit = 5;
  std::vector<std::string> submitted;
  int changes = 0;
  // UIInput::current names the field whose callback is running, in the same way as the button's.
  EventDelegate::Add(in->onSubmit, [&] { submitted.push_back(UIInput::current->Value()); });
  EventDelegate::Add(in->onChange, [&] { ++changes; });
  ScreenDriver driver(*engine_);
  EXPECT_TRUE(driver.Tap("UI Root/Name"));
  EXPECT_TRUE(in->IsSelected());
  auto& input = engine_->GetInput();
  // "[b]ob" already fills the limit of 5, so the emoji and the two letters after it are dropped.
  input.QueueText("[b]ob\xF0\x9F\x98\x80zz");  // the emoji counts two units
  // The break puts Return in the frame after the text, so the submit sees the finished value.
  input.QueueFrameBreak();
  input.QueueKey(engine::KeyCode::Return);
  Frames(2);
  EXPECT_EQ(in->Value(), "[b]ob");
  EXPECT_EQ(label->ProcessedText(), "[b]ob");  // shown raw while typing
  EXPECT_EQ(submitted, std::vector<std::string>{"[b]ob"});
  EXPECT_FALSE(in->IsSelected());
  // Only a lower bound, so the test doesn't depend on whether typed text is reported whole or by
  // character.
  EXPECT_GE(changes, 1);
  // Emptying the value brings the placeholder back to the label.
  in->SetValue("");
  EXPECT_EQ(label->Text(), "Your name");
  // The limit applies to values set from code too, not just to typing.
  in->SetValue("toolongvalue");
  EXPECT_EQ(in->Value(), "toolo");
}

}  // namespace
}  // namespace widgets

// The arrows: Shift moves only the caret; without it a selection collapses to the side stepped
// to and a lone caret moves one character, never past either end.
TEST(InputCaret, ArrowStepsWithAndWithoutShift) {
  struct Case {
    // start is the fixed end of the selection and end is the caret, so start may be the larger.
    // From (3, 1) a Shift step left gives (3, 0), and from (2, 5) a Shift step right stays put
    // because the text is 5 long.
    int start, end, step;
    bool shift;
    int wantStart, wantEnd;
  };
  const Case cases[] = {
      {0, 5, -1, false, 0, 0}, {0, 5, 1, false, 5, 5}, {2, 2, -1, false, 1, 1},
      {0, 0, -1, false, 0, 0}, {5, 5, 1, false, 5, 5}, {1, 1, 1, true, 1, 2},
      {3, 1, -1, true, 3, 0},  {2, 5, 1, true, 2, 5},
  };
  for (const Case& c : cases) {
    int start = c.start, end = c.end;
    // start and end are passed by reference and changed in place, so copies are used and the case
    // keeps its original values for the failure message.
    widgets::UIInput::StepCaret(start, end, 5, c.step, c.shift);
    EXPECT_EQ(std::pair(start, end), std::pair(c.wantStart, c.wantEnd))
        << c.start << "-" << c.end << " step " << c.step << (c.shift ? " shift" : "");
  }
}
