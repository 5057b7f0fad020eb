// The text widgets of the HUD and its screens: the right-to-left input, the emoticon label
// and the typewriter.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/ApplicationData.h"
#include "engine/DeviceStore.h"
#include "support/ManualClock.h"
#include "support/TempDir.h"
#include "tables/groups/ConstValueTable.h"
#include "tables/groups/EmoticonManagerTable.h"
#include "text/ArabicFixer.h"
#include "ui/ExLabel.h"
#include "ui/TypewriterEffect_Arabic.h"
#include "ui/UIInput_Arabic.h"
#include "widgets/Layout.h"

namespace ui {
namespace {

class HudTextWidgetsTest : public ::testing::Test {
 protected:
  void SetUp() override { engine_ = std::make_unique<engine::Engine>(clock_); }
  void Frames(int n, double dt = 1.0 / 30) { test::RunFrames(*engine_, clock_, n, dt); }
  UIInput_Arabic* MakeInput() {
    engine::Object* o = engine_->CreateObject("Input");
    auto* in = o->AddComponent<UIInput_Arabic>();
    in->label = engine_->CreateObject("Label", o)->AddComponent<widgets::UILabel>();
    return in;
  }
  test::ManualClock clock_;
  std::unique_ptr<engine::Engine> engine_;
};

// No shipped input names a device key yet; one that does starts from the stored text, writes
// each change back and deletes the key when emptied.
TEST_F(HudTextWidgetsTest, ASavedFieldKeepsItsTextInTheDeviceStore) {
  test::TempDir dir;
  engine::DeviceStore store{dir.Path() / "device.json"};
  core::ApplicationData::SetDeviceStore(&store);
  store.SetString("Nick", "Stored");
  UIInput_Arabic* in = MakeInput();
  in->savedAs = "Nick";
  Frames(1);
  EXPECT_EQ(in->storedValue(), "Stored");
  in->Set("New", false);
  EXPECT_EQ(store.GetString("Nick"), "New");
  in->Set("", false);
  EXPECT_FALSE(store.HasKey("Nick"));
  core::ApplicationData::SetDeviceStore(nullptr);
}

TEST_F(HudTextWidgetsTest, FixArabicInputKeepsTagsAndReversesTheSegments) {
  const std::string arabic = "\xD8\xB3\xD9\x84\xD8\xA7\xD9\x85";  // salam
  EXPECT_EQ(UIInput_Arabic::FixArabicInput("Hello 123 world"), "Hello 123 world");
  EXPECT_EQ(UIInput_Arabic::FixArabicInput("[FF0000]" + arabic + "[-]"),
            "[-]" + text::ArabicFixer::Fix(arabic, true, false) + "[FF0000]");
  EXPECT_NE(text::ArabicFixer::Fix(arabic, true, false), arabic);  // shaped, not copied
  EXPECT_EQ(UIInput_Arabic::FixArabicInput("ab["), "[ab");
}

TEST_F(HudTextWidgetsTest, ValidationAndTheCharacterLimitHold) {
  struct Case {
    widgets::InputValidation rule;
    const char* typed;
    const char* stored;
  };
  for (const Case& c : {Case{widgets::InputValidation::Integer, "-12", "-12"},
                        Case{widgets::InputValidation::Integer, "1-2-", "12"},
                        Case{widgets::InputValidation::Integer, "--5", "-5"},
                        Case{widgets::InputValidation::Name, "john  o''neil", "John O'neil"}}) {
    UIInput_Arabic* in = MakeInput();
    in->validation = c.rule;
    for (const char* p = c.typed; *p; ++p) in->Insert(std::string(1, *p));
    EXPECT_EQ(in->storedValue(), c.stored) << c.typed;
  }

  UIInput_Arabic* in = MakeInput();
  in->characterLimit = 4;
  in->Insert("abcdef");
  EXPECT_EQ(in->storedValue(), "abcd");
  in->Insert("x");
  EXPECT_EQ(in->storedValue(), "abcd");
  in->Set("123456", true);
  EXPECT_EQ(in->storedValue(), "1234");
}

// A justified label is drawn left-aligned once the field starts; a field without a label still
// keeps what is typed.
TEST_F(HudTextWidgetsTest, AJustifiedLabelTurnsLeftAndAFieldWithoutALabelStillTakesText) {
  UIInput_Arabic* in = MakeInput();
  in->label->SetAlignment(widgets::Alignment::Justified);
  Frames(1);
  EXPECT_EQ(in->label->GetAlignment(), widgets::Alignment::Left);

  auto* bare = engine_->CreateObject("Bare")->AddComponent<UIInput_Arabic>();
  Frames(1);
  bare->SetSelected(true);
  bare->Insert("abc");
  bare->Set("xyz", true);
  Frames(1);
  EXPECT_EQ(bare->storedValue(), "xyz");
}

TEST_F(HudTextWidgetsTest, BackspaceRemovesOnlyTheSelectionAndValueNeverReplacesTheText) {
  UIInput_Arabic* in = MakeInput();
  in->SetSelected(true);
  in->Insert("hello");
  in->SetSelection(0, 0);
  in->DoBackspace();
  EXPECT_EQ(in->storedValue(), "hello");
  in->SetSelection(1, 3);
  EXPECT_EQ(in->GetSelection(), "el");
  in->DoBackspace();
  EXPECT_EQ(in->storedValue(), "hlo");

  const std::string arabic = "\xD8\xB3\xD9\x84\xD8\xA7\xD9\x85";
  in->Set(arabic, true);
  const std::string shown = in->value();
  EXPECT_EQ(in->value(), shown);
  EXPECT_EQ(in->storedValue(), arabic);
  EXPECT_EQ(in->label->Text(), shown);  // shaped once on its way to the label
}

TEST_F(HudTextWidgetsTest, AFollowedFieldShowsShapedTextWhileTypingAndAfterFocusLeaves) {
  engine::Object* o = engine_->CreateObject("Box");
  auto* box = o->AddComponent<widgets::UIInput>();
  auto* label = engine_->CreateObject("Label", o)->AddComponent<widgets::UILabel>();
  auto* shown = o->AddComponent<UIInput_Arabic>();
  shown->label = label;
  shown->shapeOnlyRightToLeft = true;
  shown->Follow(*box);
  box->SetDefaultText("Enter a text.");
  EXPECT_EQ(label->Text(), "Enter a text.");  // a Latin prompt shows as given

  const std::string typed = "\xD8\xB3\xD9\x84\xD8\xA7\xD9\x85 Aldwin 42";
  const std::string display = UIInput_Arabic::FixArabicInput(typed);
  ASSERT_NE(display, typed);
  box->SetSelected(true);
  EXPECT_EQ(label->Text(), "");
  box->Insert(typed);
  EXPECT_EQ(label->Text(), display);
  // Leaving the box redraws it: still the display form, while the box keeps the typed text.
  box->SetSelected(false);
  EXPECT_EQ(label->Text(), display);
  EXPECT_EQ(box->Value(), typed);
  box->Set("", false);
  EXPECT_EQ(label->Text(), "Enter a text.");

  box->SetSelected(true);
  box->Insert("Hi!");
  EXPECT_EQ(label->Text(), "Hi!");
  // Where the interface runs right to left every text is shaped: the "!" ends the line.
  shown->shapeOnlyRightToLeft = false;
  box->SetSelected(false);
  EXPECT_EQ(label->Text(), "!Hi");
}

// Focus selects the whole text the frame after it comes; the caret and the highlight are drawn
// under the label, the caret blinks each half second, and the keys act on the field.
TEST_F(HudTextWidgetsTest, AFocusedFieldDrawsItsCaretAndSelectionAndTakesItsKeys) {
  UIInput_Arabic* in = MakeInput();
  in->label->SetFontSize(20);
  in->label->pivot = widgets::Pivot::Left;
  in->label->SetDimensions(200, 20);
  in->label->SetAlignment(widgets::Alignment::Left);
  in->Set("hello", false);
  int submitted = 0;
  widgets::EventDelegate::Add(in->onSubmit, [&submitted] { ++submitted; });
  in->SetSelected(true);
  Frames(2);
  EXPECT_EQ(in->DumpText(), "caret=5 selection=0-5 drawStart=0");
  engine::Object* caret = in->label->GetObject().Find("Input Caret");
  engine::Object* highlight = in->label->GetObject().Find("Input Highlight");
  ASSERT_TRUE(caret && highlight);
  EXPECT_TRUE(highlight->ActiveSelf());
  // The overlay sits over the characters: 20-point text advances 10 a character from the
  // label's left edge (pivot Left, so the left edge is at x 0).
  auto left = [](engine::Object* o) { return o->LocalPosition().x; };
  auto width = [](engine::Object* o) { return o->GetComponent<widgets::UITexture>()->Width(); };
  EXPECT_FLOAT_EQ(left(highlight), 0.0f);
  EXPECT_EQ(width(highlight), 50);
  EXPECT_FLOAT_EQ(left(caret), 50.0f);
  EXPECT_EQ(caret->GetComponent<widgets::UITexture>()->Height(), 20);
  in->SetSelection(1, 3);
  EXPECT_FLOAT_EQ(left(highlight), 10.0f);
  EXPECT_EQ(width(highlight), 20);
  EXPECT_FLOAT_EQ(left(caret), 30.0f);
  in->SetSelection(5, 5);
  EXPECT_FALSE(highlight->ActiveSelf());
  EXPECT_TRUE(caret->ActiveSelf());
  Frames(18);  // 0.6 s
  EXPECT_FALSE(caret->ActiveSelf());
  Frames(15);
  EXPECT_TRUE(caret->ActiveSelf());

  // One line: return submits and keeps the focus; the cancel key leaves without a submit.
  in->label->SetMaxLineCount(1);
  in->OnKey(widgets::UICamera::submitKey0);
  EXPECT_EQ(submitted, 1);
  Frames(1);
  in->OnKey(widgets::UICamera::cancelKey0);
  EXPECT_FALSE(in->isSelected());
  EXPECT_FALSE(caret->ActiveSelf());
  EXPECT_EQ(submitted, 1);
  EXPECT_EQ(in->DumpText(), "");

  // Many lines: return breaks the line unless it is set to submit; Tab hands the focus on.
  in->label->SetMaxLineCount(0);
  in->selectAllTextOnFocus = false;
  in->SetSelected(true);
  Frames(2);
  in->OnKey(widgets::UICamera::submitKey0);
  EXPECT_EQ(in->storedValue(), "hello\n");
  in->onReturnKey = widgets::OnReturnKey::Submit;
  Frames(1);
  in->OnKey(widgets::UICamera::submitKey0);
  EXPECT_EQ(submitted, 2);
  engine::Object* next = engine_->CreateObject("Next");
  in->selectOnTab = next;
  Frames(1);
  in->OnKey(engine::KeyCode::Tab);
  EXPECT_FALSE(in->isSelected());

  // Switched off while focused: the focus and its marks go with it.
  in->SetSelected(true);
  Frames(2);
  ASSERT_TRUE(caret->ActiveSelf() || highlight->ActiveSelf());
  in->GetObject().SetActive(false);
  EXPECT_FALSE(in->isSelected());
  EXPECT_FALSE(caret->ActiveSelf());
  EXPECT_FALSE(highlight->ActiveSelf());
}

// Shift held keeps the selection's start on a press, and Control turns return around; a
// followed field takes the caret from a press too. Without a touch the pointer is at the end.
TEST_F(HudTextWidgetsTest, ShiftExtendsTheSelectionAndControlTurnsReturnAround) {
  UIInput_Arabic* in = MakeInput();
  in->Set("hello", false);
  in->selectAllTextOnFocus = false;
  in->SetSelected(true);
  Frames(2);
  in->SetSelection(1, 1);
  auto& input = engine_->GetInput();
  input.QueueHold(engine::KeyCode::Shift, true);
  Frames(1);
  in->OnPress(true);
  EXPECT_EQ(in->DumpText(), "caret=5 selection=1-5 drawStart=0");
  input.QueueHold(engine::KeyCode::Shift, false);
  Frames(1);
  in->SetSelection(1, 1);
  in->OnPress(true);
  EXPECT_EQ(in->DumpText(), "caret=5 selection=5-5 drawStart=0");

  int submitted = 0;
  widgets::EventDelegate::Add(in->onSubmit, [&submitted] { ++submitted; });
  input.QueueHold(engine::KeyCode::Control, true);
  Frames(1);
  in->OnKey(widgets::UICamera::submitKey0);  // Default with Control: submits
  EXPECT_EQ(submitted, 1);
  in->onReturnKey = widgets::OnReturnKey::Submit;
  Frames(1);
  in->OnKey(widgets::UICamera::submitKey0);  // Submit with Control: a new line
  EXPECT_EQ(in->storedValue(), "hello\n");
  EXPECT_EQ(submitted, 1);

  engine::Object* o = engine_->CreateObject("Box");
  auto* box = o->AddComponent<widgets::UIInput>();
  auto* shown = o->AddComponent<UIInput_Arabic>();
  shown->label = engine_->CreateObject("Label", o)->AddComponent<widgets::UILabel>();
  shown->Follow(*box);
  box->SetSelected(true);
  box->Insert("abc");
  input.QueueHold(engine::KeyCode::Shift, true);
  Frames(2);  // the box's own focus frame has passed
  box->SetSelection(1, 1);
  shown->OnPress(true);
  EXPECT_EQ(box->SelectionStart(), 1);
  EXPECT_EQ(box->SelectionEnd(), 3);
  EXPECT_EQ(shown->DumpText(), "caret=3 selection=1-3 drawStart=0");
}

// Typed control characters and the keyboard's arrow and function-key characters are no text.
TEST_F(HudTextWidgetsTest, TypedFunctionKeyCharactersAreNotInserted) {
  UIInput_Arabic* in = MakeInput();
  in->SetSelected(true);
  Frames(2);
  engine_->GetInput().QueueText(
      "a\t\xEF\x9C\x80"
      "b\xEF\x9C\xA8"
      "c");  // U+F700, U+F728
  Frames(1);
  EXPECT_EQ(in->storedValue(), "abc");
}

// A password shows stars, or x where the label's bitmap font has no star.
TEST_F(HudTextWidgetsTest, APasswordMasksWithXWhenTheFontHasNoStar) {
  UIInput_Arabic* in = MakeInput();
  in->inputType = widgets::InputType::Password;
  in->Set("secret", false);
  EXPECT_EQ(in->label->Text(), "******");
  in->label->bitmapGlyphs = "0123456789abcdefghijklmnopqrstuvwxyz";
  in->UpdateLabel();
  EXPECT_EQ(in->label->Text(), "xxxxxx");
  in->label->bitmapGlyphs += "*";
  in->UpdateLabel();
  EXPECT_EQ(in->label->Text(), "******");
}

// Focus turns the label's mark-up off for good and its ellipsis off until focus leaves; the
// caret reads the text's end without focus.
TEST_F(HudTextWidgetsTest, FocusTurnsMarkupOffForGoodAndTheEllipsisOffWhileItLasts) {
  UIInput_Arabic* in = MakeInput();
  in->label->SetOverflowEllipsis(true);
  in->Set("abc", false);
  in->SetSelected(true);
  in->SetSelection(1, 1);
  EXPECT_EQ(in->cursorPosition(), 1);
  EXPECT_FALSE(in->label->SupportEncoding());
  EXPECT_FALSE(in->label->OverflowEllipsis());
  in->SetSelected(false);
  EXPECT_FALSE(in->label->SupportEncoding());
  EXPECT_TRUE(in->label->OverflowEllipsis());
  EXPECT_EQ(in->cursorPosition(), 3);
  EXPECT_EQ(in->selectionStart(), 3);
}

TEST_F(HudTextWidgetsTest, ASubmitFromAKeyboardThatOnlyLostFocusSendsNothing) {
  auto* box = engine_->CreateObject("Box")->AddComponent<UIInputModifySubmit>();
  int sent = 0;
  widgets::EventDelegate::Add(box->onSubmitExceptLostForcus, [&sent] { ++sent; });
  using Status = UIInputModifySubmit::KeyboardStatus;
  for (const auto& [status, expected] :
       {std::pair{std::optional<Status>{}, 1}, std::pair{std::optional{Status::Done}, 2},
        std::pair{std::optional{Status::LostFocus}, 2}}) {
    UIInputModifySubmit::keyboardStatus = status;
    box->Submit();
    EXPECT_EQ(sent, expected);
  }
  UIInputModifySubmit::keyboardStatus.reset();
}

TEST_F(HudTextWidgetsTest, AOneLineClampedFieldScrollsToKeepTheCaretInSight) {
  UIInput_Arabic* in = MakeInput();
  in->label->SetOverflow(widgets::Overflow::ClampContent);
  in->label->SetMaxLineCount(1);
  in->label->SetDimensions(60, 30);
  in->label->SetAlignment(widgets::Alignment::Center);
  in->selectAllTextOnFocus = false;
  in->SetSelected(true);
  Frames(2);
  in->Insert("abcdefghijklmnopqrstuvwxyz");
  const int start = UIInput_Arabic::mDrawStart;
  EXPECT_GT(start, 0);
  EXPECT_EQ(in->label->Text(), std::string("abcdefghijklmnopqrstuvwxyz").substr(start));
  // Scrolled to keep the caret at the end in sight, the text hangs from the right.
  EXPECT_EQ(in->label->GetAlignment(), widgets::Alignment::Right);
  in->SetSelection(2, 2);  // the caret before the window: it starts there
  EXPECT_EQ(UIInput_Arabic::mDrawStart, 2);
  EXPECT_EQ(in->label->GetAlignment(), widgets::Alignment::Left);
  in->SetSelected(false);
  EXPECT_EQ(UIInput_Arabic::mDrawStart, 0);
  EXPECT_EQ(in->label->Text(), "abcdefghijklmnopqrstuvwxyz");
  EXPECT_EQ(in->label->GetAlignment(), widgets::Alignment::Center);
}

TEST_F(HudTextWidgetsTest, TypewriterSkipsTagsWholeAndPausesAfterSentences) {
  engine::Object* o = engine_->CreateObject("Speech");
  auto* label = o->AddComponent<widgets::UILabel>();
  label->SetText("[FF0000]ab[-] c.d");
  auto* tw = o->AddComponent<TypewriterEffect_Arabic>();
  tw->charsPerSecond = 10;
  tw->delayOnPeriod = 1;
  int finished = 0;
  widgets::EventDelegate::Add(tw->onFinished, [&] { ++finished; });
  std::vector<std::string> seen;
  for (int i = 0; i < 60 && finished == 0; ++i) {
    Frames(1, 0.05);
    if (seen.empty() || seen.back() != label->Text()) seen.push_back(label->Text());
  }
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(label->Text(), "[FF0000]ab[-] c.d");
  for (const std::string& s : seen) {
    // Every '[' that shows is closed: no tag half revealed.
    EXPECT_EQ(std::count(s.begin(), s.end(), '['), std::count(s.begin(), s.end(), ']')) << s;
  }
  EXPECT_EQ(seen.front(), "[FF0000]a");
  // "c." then a letter: no pause (a decimal point would look the same)... the period here is
  // followed by 'd', so the reveal takes 7 steps of 0.1 s without the extra second.
  EXPECT_LT(seen.size(), 9u);

  label->SetText("Hi. Yo");
  tw->keepFullDimensions = true;
  tw->ResetToBeginning();
  EXPECT_EQ(label->Text(), "H[00]i. Yo");
  // The engine's teardown disables the effect, which finishes it; `finished` is gone by then.
  tw->onFinished.clear();
}

// With a fade-in time each revealed character comes in under a growing alpha tag, and the full
// text is shown once the last fade is done.
TEST_F(HudTextWidgetsTest, TypewriterFadesEachCharacterIn) {
  engine::Object* o = engine_->CreateObject("Speech");
  auto* label = o->AddComponent<widgets::UILabel>();
  label->SetText("ab");
  auto* tw = o->AddComponent<TypewriterEffect_Arabic>();
  tw->charsPerSecond = 5;  // one character every 0.2 s
  tw->fadeInTime = 0.4f;
  int finished = 0;
  widgets::EventDelegate::Add(tw->onFinished, [&] { ++finished; });
  std::vector<std::string> seen;
  for (int i = 0; i < 40 && finished == 0; ++i) {
    Frames(1, 0.1);
    if (seen.empty() || seen.back() != label->Text()) seen.push_back(label->Text());
  }
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(label->Text(), "ab");
  ASSERT_GE(seen.size(), 4u);
  EXPECT_TRUE(seen.front().starts_with("[") && seen.front().ends_with("]a")) << seen.front();
  // The second character comes in while the first still fades.
  bool both = false;
  for (const std::string& s : seen) both = both || (s.find("]a[") != std::string::npos);
  EXPECT_TRUE(both);
  tw->onFinished.clear();
}

// A speech in a scroll view: the view measures the text again as it grows, so it can be
// dragged to the lines revealed last.
TEST_F(HudTextWidgetsTest, TypewriterKeepsItsScrollViewMeasuringTheGrowingText) {
  engine::Object* view = engine_->CreateObject("View");
  view->AddComponent<widgets::UIPanel>();
  auto* scroll = view->AddComponent<widgets::UIScrollView>();
  engine::Object* o = engine_->CreateObject("Speech", view);
  auto* label = o->AddComponent<widgets::UILabel>();
  label->SetOverflow(widgets::Overflow::ResizeHeight);
  label->SetWidth(60);
  label->SetText("one two three four five six seven eight");
  const float fullHeight = static_cast<float>(label->Height());
  label->SetText("one two three four five six seven eight");
  auto* tw = o->AddComponent<TypewriterEffect_Arabic>();
  tw->charsPerSecond = 100;
  tw->scrollView = scroll;
  int finished = 0;
  widgets::EventDelegate::Add(tw->onFinished, [&] { ++finished; });
  Frames(1, 0.01);
  const float early = scroll->GetBounds().size.y;
  for (int i = 0; i < 100 && finished == 0; ++i) Frames(1, 0.05);
  ASSERT_EQ(finished, 1);
  EXPECT_LT(early, fullHeight);
  EXPECT_FLOAT_EQ(scroll->GetBounds().size.y, fullHeight);
  tw->onFinished.clear();
}

// The emoticon table with `:)` and the sticker `#go#`, and the constant table's picture sizes.
void InstallEmoticons() {
  using namespace nDataTables;
  auto emoticons = std::make_shared<cEmoticonManagerTable>();
  auto row = [](EmoticonGroupType group, const char* sprite, const char* word) {
    cEmoticon_Attribute r;
    r.EmoticonGroupType = group;
    r.EmoticonFileName = sprite;
    r.ReseverdWord = word;
    return r;
  };
  emoticons->Emoticon_Attribute = {row(EmoticonGroupType::EGT_Emoticon, "emo_smile", ":)"),
                                   row(EmoticonGroupType::EGT_Stickercon, "stk_go", "#go#"),
                                   row(EmoticonGroupType::EGT_Emoticon, "never", "")};
  datatables::Install(emoticons);
  auto consts = std::make_shared<cConstValueTable>();
  auto size = [](ConstValueType type, int value) {
    cConstValue r;
    r.ConstValueType = type;
    r.Int_value = value;
    return r;
  };
  consts->ConstValue = {size(ConstValueType::CVT_EmoticonSize, 30),
                        size(ConstValueType::CVT_StickerconSize, 60)};
  datatables::Install(consts);
}

// A label of one 200-unit line at 10 units a character, with its emoticon layout.
ExLabel* EmoticonLabel(engine::Engine& engine, widgets::Pivot pivot, widgets::Overflow overflow) {
  engine::Object* o = engine.CreateObject("Msg");
  auto* label = o->AddComponent<widgets::UILabel>();
  label->pivot = pivot;
  label->SetFontSize(20);
  label->SetDimensions(200, 20);
  label->SetOverflow(overflow);
  return o->AddComponent<ExLabel>();
}

TEST_F(HudTextWidgetsTest, APictureWiderThanTheLineOpensItRatherThanLeavingItEmpty) {
  InstallEmoticons();
  auto* ex = EmoticonLabel(*engine_, widgets::Pivot::TopLeft, widgets::Overflow::ResizeHeight);
  // Each picture is wider than the 200-unit line: the first stays on line 1, the second goes
  // below it, and no line is left without a piece.
  ex->SetText(":):)", 250, EmoticonSizeType::Param);
  Frames(1);
  ASSERT_EQ(ex->emoticonList.size(), 2u);
  EXPECT_EQ(ex->emoticonList[0].line, 1);
  EXPECT_EQ(ex->emoticonList[1].line, 2);
}

TEST_F(HudTextWidgetsTest, EmoticonLabelSplitsAtTheLineEndAndGrows) {
  InstallEmoticons();
  auto* ex = EmoticonLabel(*engine_, widgets::Pivot::TopLeft, widgets::Overflow::ResizeHeight);
  engine::Object* o = &ex->GetObject();
  auto* label = o->GetComponent<widgets::UILabel>();

  ex->SetText("no pictures here", 22, EmoticonSizeType::Param);
  EXPECT_EQ(o->ChildCount(), 0);
  EXPECT_EQ(label->Text(), "no pictures here");

  ex->SetText(":):):)", 22, EmoticonSizeType::Param);
  Frames(1);
  ASSERT_EQ(ex->emoticonList.size(), 3u);
  for (const auto& e : ex->emoticonList) {
    ASSERT_NE(e.sprite, nullptr);
    EXPECT_EQ(e.sprite->SpriteName(), "emo_smile");
  }
  EXPECT_EQ(ex->emoticonList[2].startIndex, 4);

  // Sized by the constant table: a sticker takes the sticker size, an emoticon its own.
  ex->SetText(":)#go#", 0, EmoticonSizeType::Table_ConstValue);
  ASSERT_EQ(ex->emoticonList.size(), 2u);
  EXPECT_EQ(ex->emoticonList[0].sprite->Width(), 30);
  EXPECT_EQ(ex->emoticonList[1].sprite->Width(), 60);
  EXPECT_EQ(ex->emoticonList[1].sprite->SpriteName(), "stk_go");

  // 2 + 1 + 20 characters: the text piece is cut where the line ends and goes on below.
  ex->SetText(":) hello world and more words", 22, EmoticonSizeType::Param);
  Frames(1);
  ASSERT_GE(ex->emoticonList.size(), 3u);
  EXPECT_EQ(ex->emoticonList[0].msg, ":)");
  EXPECT_EQ(ex->emoticonList[1].line, 1);
  EXPECT_EQ(ex->emoticonList.back().line, 2);
  std::string joined;
  for (const auto& e : ex->emoticonList) joined += e.msg;
  EXPECT_EQ(joined, ":) hello world and more words");
  EXPECT_GT(label->Height(), 20);
  EXPECT_EQ(label->Text(), "");

  // A closing colour at the end of the text: the layout hangs it on the part that fits, but the
  // rest still starts right after that part.
  const std::string coloured = "[ff0000]:) hello world and more words[-]";
  ex->SetText(coloured, 22, EmoticonSizeType::Param);
  Frames(1);
  ASSERT_GE(ex->emoticonList.size(), 4u);
  joined.clear();
  for (const auto& e : ex->emoticonList) joined += e.msg;
  EXPECT_EQ(joined, coloured);
  EXPECT_EQ(ex->emoticonList.back().line, 2);
  datatables::Install(std::make_shared<nDataTables::cEmoticonManagerTable>());
  datatables::Install(std::make_shared<nDataTables::cConstValueTable>());
}

// One clamped line of 200 units laid out right to left from the label's right edge: the piece
// that crosses the left edge keeps its leading part that fits, placed on the edge; a piece that
// fits is left whole, the last line is not pushed flush right, and a colour stays in its piece.
TEST_F(HudTextWidgetsTest, ARightToLeftClampedLineCutsAtTheLeftEdge) {
  InstallEmoticons();
  auto* ex = EmoticonLabel(*engine_, widgets::Pivot::TopRight, widgets::Overflow::ClampContent);
  ex->arabic = true;
  const auto x = [&](std::size_t i) {
    return ex->emoticonList[i].widget()->GetObject().LocalPosition().x;
  };

  ex->SetText(":) hi", 22, EmoticonSizeType::Param);
  Frames(1);
  ASSERT_EQ(ex->emoticonList.size(), 2u);
  EXPECT_EQ(ex->emoticonList[1].msg, " hi");
  EXPECT_FLOAT_EQ(x(0), -22);
  EXPECT_FLOAT_EQ(x(1), -52);

  const std::string words = " hello world and more words";
  ex->SetText(":)" + words + ":)", 22, EmoticonSizeType::Param);
  Frames(1);
  ASSERT_EQ(ex->emoticonList.size(), 2u);  // the picture past the edge is gone
  const std::string& kept = ex->emoticonList[1].msg;
  EXPECT_FALSE(kept.empty());
  EXPECT_LT(kept.size(), words.size());
  EXPECT_EQ(words.substr(0, kept.size()), kept);
  EXPECT_EQ(ex->emoticonList[1].label->Text(), kept);
  EXPECT_FLOAT_EQ(x(1), -200);

  ex->SetText("[ff0000]red:) blue", 22, EmoticonSizeType::Param);
  Frames(1);
  ASSERT_EQ(ex->emoticonList.size(), 3u);
  EXPECT_EQ(ex->emoticonList[0].msg, "[ff0000]red");
  EXPECT_EQ(ex->emoticonList[2].label->Text(), " blue");
  datatables::Install(std::make_shared<nDataTables::cEmoticonManagerTable>());
  datatables::Install(std::make_shared<nDataTables::cConstValueTable>());
}

// One clamped line left to right: the piece crossing the right edge keeps its leading part that
// fits and nothing after it stays; a picture that would cross the edge goes.
TEST_F(HudTextWidgetsTest, ALeftToRightClampedLineCutsAtTheRightEdge) {
  InstallEmoticons();
  auto* ex = EmoticonLabel(*engine_, widgets::Pivot::TopLeft, widgets::Overflow::ClampContent);
  const std::string words = " hello world and more words and more";
  ex->SetText(":)" + words + ":)", 22, EmoticonSizeType::Param);
  Frames(1);
  ASSERT_EQ(ex->emoticonList.size(), 2u);
  const std::string& kept = ex->emoticonList[1].msg;
  EXPECT_FALSE(kept.empty());
  EXPECT_LT(kept.size(), words.size());
  EXPECT_EQ(words.substr(0, kept.size()), kept);

  ex->SetText(std::string(60, 'w') + ":)", 22, EmoticonSizeType::Param);
  Frames(1);
  ASSERT_EQ(ex->emoticonList.size(), 1u);
  EXPECT_EQ(ex->emoticonList[0].sprite, nullptr);
  datatables::Install(std::make_shared<nDataTables::cEmoticonManagerTable>());
  datatables::Install(std::make_shared<nDataTables::cConstValueTable>());
}

// Where the pieces go. A freely resizing label lays everything on one line from its left edge,
// cutting nothing. Lines stack downwards by their tallest piece, each half a whole number,
// shifted by forcedHeight. A right-pivoted label pushes its last line flush right and leaves the
// others where they are.
TEST_F(HudTextWidgetsTest, EmoticonPiecesTakeTheirLinesPlacesAndTheLastLineEndsFlushRight) {
  InstallEmoticons();
  const auto at = [](const EmoticonInfo& p) { return p.widget()->GetObject().LocalPosition(); };
  const auto right = [&](const EmoticonInfo& p) { return at(p).x + p.widget()->Width(); };

  auto* free = EmoticonLabel(*engine_, widgets::Pivot::TopLeft, widgets::Overflow::ResizeFreely);
  const std::string words = " a text far wider than the label ever was";
  free->SetText(":)" + words + ":)", 22, EmoticonSizeType::Param);
  Frames(1);
  ASSERT_EQ(free->emoticonList.size(), 3u);
  float x = 0;
  for (const auto& p : free->emoticonList) {
    EXPECT_EQ(p.line, 1);
    EXPECT_FLOAT_EQ(at(p).x, x) << p.msg;
    x += p.widget()->Width();
  }
  EXPECT_EQ(free->emoticonList[1].msg, words);
  EXPECT_GT(x, 200);

  // A 23-unit picture opens line 1 over 20-unit text: its halves are 11, so line 1 sits at -11
  // and line 2 at -11 - 11 - 10, each 3 higher.
  auto* lines = EmoticonLabel(*engine_, widgets::Pivot::TopLeft, widgets::Overflow::ResizeHeight);
  lines->forcedHeight = 3;
  lines->SetText(":) hello world and more words", 23, EmoticonSizeType::Param);
  Frames(1);
  ASSERT_GE(lines->emoticonList.size(), 3u);
  ASSERT_EQ(lines->emoticonList.back().line, 2);
  for (const auto& p : lines->emoticonList) {
    if (p.label) {
      EXPECT_EQ(p.widget()->Height(), 20) << p.msg;
    }
    EXPECT_EQ(at(p).y, p.line == 1 ? -8 : -29) << p.msg;
    EXPECT_EQ(at(p).z, 0);
  }

  for (auto pivot : {widgets::Pivot::Right, widgets::Pivot::TopRight, widgets::Pivot::TopLeft}) {
    auto* ex = EmoticonLabel(*engine_, pivot, widgets::Overflow::ResizeHeight);
    ex->SetText(":) hello world and more words", 22, EmoticonSizeType::Param);
    Frames(1);
    ASSERT_EQ(ex->emoticonList.back().line, 2);
    const float left = pivot == widgets::Pivot::TopLeft ? 0 : -200;
    float edge = left + 200;
    for (const auto& p : ex->emoticonList) edge = std::max(edge, right(p));
    const EmoticonInfo& last = ex->emoticonList.back();
    EXPECT_FLOAT_EQ(at(ex->emoticonList[0]).x, left);  // line 1 stays
    if (pivot == widgets::Pivot::TopLeft) {
      EXPECT_FLOAT_EQ(at(last).x, left);
    } else {
      EXPECT_GT(at(last).x, left);
      EXPECT_FLOAT_EQ(right(last), edge);
    }
  }
  datatables::Install(std::make_shared<nDataTables::cEmoticonManagerTable>());
  datatables::Install(std::make_shared<nDataTables::cConstValueTable>());
}

}  // namespace
}  // namespace ui

namespace ui {
namespace {

// A focused field starts empty; leaving it untouched brings the earlier text back, while a typed
// text stays (and is not undone on the next visit either).
TEST_F(HudTextWidgetsTest, ResetInputRestoresAnUntouchedFieldAndKeepsATypedOne) {
  engine::Object* o = engine_->CreateObject("Box");
  auto* box = o->AddComponent<widgets::UIInput>();
  box->Set("Aldwin", false);
  auto* reset = o->AddComponent<ResetInput>();
  Frames(2);
  EXPECT_EQ(reset->textStorage, "Aldwin");
  box->SetSelected(true);
  Frames(1);
  EXPECT_EQ(box->Value(), "");
  box->SetSelected(false);
  Frames(1);
  EXPECT_EQ(box->Value(), "Aldwin");

  box->SetSelected(true);
  Frames(1);
  box->Insert("Brenna");
  box->SetSelected(false);
  Frames(2);
  EXPECT_EQ(box->Value(), "Brenna");
}

}  // namespace
}  // namespace ui
