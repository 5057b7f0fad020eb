/*
 * Edits text as typed and shapes it for Arabic only on the way to the label. Typing, deletion and
 * caret moves change mValue and the selection, both measured in UTF-16 units, and then pass
 * through UpdateLabel, which picks the visible window, shapes it and places the caret and
 * highlight. A field either reads its own keys in Update or, after Follow, mirrors a toolkit input
 * through Take. One shared selection names the focused field, and Init has to capture the label's
 * prompt before anything is drawn over it. Two small helpers for toolkit inputs close the code.
 */
#include "ui/UIInput_Arabic.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/Text.h"
#include "core/ApplicationData.h"
#include "core/Debug.h"
#include "engine/DeviceStore.h"
#include "text/ArabicFixer.h"
#include "text/ArabicFixerTool.h"

namespace ui {

namespace {
// May be null; SaveValue and LoadValue both test it.
engine::DeviceStore* Store() { return core::ApplicationData::DeviceStore(); }

// "\\n" as typed in a template becomes a line break.
std::string UnescapeNewLines(std::string s) {
  // The search resumes one past the inserted break, so replaced text is not scanned again.
  for (std::size_t at = s.find("\\n"); at != std::string::npos; at = s.find("\\n", at + 1)) {
    s.replace(at, 2, "\n");
  }
  return s;
}

// The field counts UTF-16 units, the label code points; they part only past U+FFFF.
bool TrailsAPair(const std::u16string& s, std::size_t i) {
  // True for the second half of a surrogate pair: U+1F600 is stored as D83D DE00, and only DE00
  // trails. An unpaired half counts as a character of its own.
  return i > 0 && s[i] >= 0xDC00 && s[i] <= 0xDFFF && s[i - 1] >= 0xD800 && s[i - 1] <= 0xDBFF;
}
// The code points of the first `units` units.
int CodePointsIn(const std::u16string& s, int units) {
  // For "a", U+1F600, "b" (four units), two or three units both give 2 and four units give 3.
  int n = 0;
  for (std::size_t i = 0; i < static_cast<std::size_t>(units) && i < s.size(); ++i)
    if (!TrailsAPair(s, i)) ++n;
  return n;
}
// The units of the first `codePoints` code points.
int UnitsOf(const std::u16string& s, int codePoints) {
  // The way back: with the same text, 2 code points give 3 units, since the pair is passed whole.
  // A count beyond the end gives the full size.
  std::size_t i = 0;
  for (int n = 0; i < s.size(); ++i) {
    if (!TrailsAPair(s, i) && n++ == codePoints) break;
  }
  return static_cast<int>(i);
}
}  // namespace

// Cuts the text into bracketed tags and the runs between them, then joins them last to first.
// "ab[c]de" becomes the shaped "de", then "[c]" unchanged, then the shaped "ab". Shaping the whole
// string at once would run the tags through the shaper too.
std::string UIInput_Arabic::FixArabicInput(std::string_view origin) {
  std::vector<std::string> segments;
  std::string cur;
  for (char c : origin) {
    if (c == '[') {
      if (!cur.empty()) segments.push_back(std::move(cur));
      cur = "[";
    } else if (c == ']') {
      cur += c;
      segments.push_back(std::move(cur));
      // The string was moved from, so it is cleared before the next segment grows in it.
      cur.clear();
    } else {
      cur += c;
    }
  }
  if (!cur.empty()) segments.push_back(std::move(cur));
  std::string out;
  for (auto it = segments.rbegin(); it != segments.rend(); ++it) {
    // A segment with only one of the brackets is not a tag. Empty segments are not stored, so
    // front() below has a character to read.
    const bool tag = it->find('[') != std::string::npos && it->find(']') != std::string::npos;
    if (tag) {
      out += *it;
    } else if (it->front() == '[') {
      // An unclosed bracket being typed stays a bracket; the shaper would mirror it.
      out += '[' + text::ArabicFixer::Fix(it->substr(1), true, false);
    } else {
      out += text::ArabicFixer::Fix(*it, true, false);
    }
  }
  return out;
}

void UIInput_Arabic::Init() {
  if (!mDoInit || !label) return;
  // Cleared before UpdateLabel runs, because that calls Init again and would otherwise recurse.
  // Without a label the flag stays set and a later call tries again.
  mDoInit = false;
  mDefaultText = label->Text();
  mDefaultColor = label->color;
  mEllipsis = label->OverflowEllipsis();
  if (label->GetAlignment() == widgets::Alignment::Justified) {
    label->SetAlignment(widgets::Alignment::Left);
    core::Debug::LogWarning(
        "Input fields using labels with justified alignment are not supported at this time",
        &GetObject());
  }
  // Taken after the justified case is replaced, since UpdateLabel keeps restoring this value.
  mAlignment = label->GetAlignment();
  UpdateLabel();
}

void UIInput_Arabic::Start() {
  // Set before the value is applied: Set stores an unfocused field's text only once the field has
  // started.
  mStarted = true;
  if (!mLoadSavedValue || savedAs.empty()) {
    std::string v = UnescapeNewLines(mValue);
    // Emptied so that Set sees a difference and runs validation and the change event on the
    // initial text.
    mValue.clear();
    Set(v, true);
  } else {
    LoadValue();
  }
}

void UIInput_Arabic::OnDisable() {
  // Focus is dropped directly, so the submit on losing focus in SetSelected does not run here.
  if (selection == this) selection = nullptr;
  HideCaret();
}

void UIInput_Arabic::SetDefaultColor(widgets::Color color) {
  mDefaultColor = color;
  if (label && !isSelected()) label->color = color;
}

void UIInput_Arabic::SetDefaultText(std::string text) {
  // Init comes first, or its later first run would overwrite this prompt with the label's text.
  Init();
  mDefaultText = std::move(text);
  UpdateLabel();
}

void UIInput_Arabic::Set(std::string_view text, bool notify) {
  Init();
  if (text == mValue) return;
  mDrawStart = 0;
  // Compared twice: raw text equal to the value returns at once, and text that only becomes equal
  // after validation changes nothing but the draw start.
  const std::string validated = Validate(text);
  if (validated == mValue) return;
  mValue = validated;
  // A value set before Start thereby wins over the stored one.
  mLoadSavedValue = false;
  if (isSelected()) {
    // The caret goes to the end in UTF-16 units; the byte length of mValue would be too large for
    // Arabic.
    const int end = static_cast<int>(base::ToUtf16(mValue).size());
    mSelectionStart = mSelectionEnd = end;
  } else if (mStarted) {
    SaveValue();
  }
  UpdateLabel();
  if (notify) NotifyChange();
}

void UIInput_Arabic::SetSelected(bool on) {
  if (on) {
    if (selection == this) return;
    // The former field lets go first, with its label restored and its submit run, before this one
    // takes the shared slot.
    if (selection) selection->SetSelected(false);
    selection = this;
    // Update ignores the frame recorded here.
    mSelectTime = GetEngine().FrameCount();
    Init();
    if (label) {
      // Typed brackets show as characters from now on.
      if (label->SupportEncoding()) label->SetSupportEncoding(false);
      // Remembered for SetSelected(false), which puts the ellipsis back; it stays off during
      // editing.
      mEllipsis = label->OverflowEllipsis();
      label->SetOverflowEllipsis(false);
    }
    const int end = static_cast<int>(base::ToUtf16(mValue).size());
    mSelectionStart = mSelectionEnd = end;
    if (!followed_ && label && Enabled() && GetObject().ActiveInHierarchy()) {
      // Asks Update to set the initial selection in a later frame. A followed field gets its
      // selection from the toolkit input instead.
      mSelectMe = GetEngine().FrameCount();
    }
    UpdateLabel();
    return;
  }
  if (selection != this) return;
  // Cleared before the redraw, so that UpdateLabel draws the unfocused look and hides the caret.
  selection = nullptr;
  mDrawStart = 0;
  if (label) {
    label->SetOverflowEllipsis(mEllipsis);
    label->SetAlignment(mAlignment);
  }
  UpdateLabel();
  if (submitOnUnselect) Submit();
}

void UIInput_Arabic::SetSelection(int start, int end) {
  if (!isSelected()) return;
  const int len = static_cast<int>(base::ToUtf16(mValue).size());
  // The ends are clamped but not sorted: with five units, (-2, 9) becomes 0 and 5, and a start
  // after the end is kept as a backward selection.
  mSelectionStart = std::clamp(start, 0, len);
  mSelectionEnd = std::clamp(end, 0, len);
  UpdateLabel();
}

char16_t UIInput_Arabic::Validate(const std::u16string& text, int pos, char16_t ch) const {
  // A custom validator takes precedence, even when validation is None or the field is disabled. A
  // result of 0 means the character is dropped.
  if (onValidate) return onValidate(text, pos, ch);
  if (validation == widgets::InputValidation::None || !Enabled()) return ch;
  return widgets::UIInput::ValidateChar(validation, text, pos, ch);
}

std::string UIInput_Arabic::Validate(std::string_view text) const {
  if (text.empty()) return {};
  std::u16string built;
  for (char16_t ch : base::ToUtf16(text)) {
    // Each character is judged against what has been accepted so far, so the position counts kept
    // characters, not typed ones.
    char16_t c = Validate(built, static_cast<int>(built.size()), ch);
    if (c != 0) built += c;
  }
  // The limit counts UTF-16 units, so a character past U+FFFF uses up two.
  if (characterLimit > 0 && built.size() > static_cast<std::size_t>(characterLimit)) {
    built = base::CutUtf16(std::u16string_view(built), static_cast<std::size_t>(characterLimit));
  }
  return base::ToUtf8(built);
}

std::string UIInput_Arabic::GetLeftText() const {
  const std::u16string stored = base::ToUtf16(mValue);
  const int len = static_cast<int>(stored.size());
  // The selection may run backward or lie past the end of a shortened value. For "hello" with 4
  // and 1 the left text is "h" and the right text "o".
  const int lo = std::min({mSelectionStart, mSelectionEnd, len});
  return base::ToUtf8(stored.substr(0, static_cast<std::size_t>(std::max(lo, 0))));
}

std::string UIInput_Arabic::GetRightText() const {
  const std::u16string stored = base::ToUtf16(mValue);
  const int len = static_cast<int>(stored.size());
  const int lo = std::min({mSelectionStart, mSelectionEnd, len});
  const int hi = std::clamp(std::max(mSelectionStart, mSelectionEnd), lo, len);
  return base::ToUtf8(stored.substr(static_cast<std::size_t>(std::max(hi, 0))));
}

// Replaces the selection: left text, new text, then right text. "hello" with units 1 to 4 selected
// and "a" inserted becomes "hao" with the caret at 2. An empty insert deletes the selection, which
// DoBackspace relies on.
void UIInput_Arabic::Insert(std::string_view text) {
  std::u16string built = base::ToUtf16(GetLeftText());
  const std::u16string right = base::ToUtf16(GetRightText());
  for (char16_t ch : base::ToUtf16(text)) {
    if (ch == u'\b') {
      // A backspace inside typed text removes the character before the caret.
      if (!built.empty()) built.pop_back();
      continue;
    }
    // The right text counts toward the limit, so typing does not push it out: with a limit of 5,
    // "ab" before and "cd" after the caret, one more character fits and the rest is dropped.
    if (characterLimit > 0 &&
        right.size() + built.size() >= static_cast<std::size_t>(characterLimit))
      break;
    char16_t c = Validate(built, static_cast<int>(built.size()), ch);
    if (c != 0) built += c;
  }
  // Placed before the right text is appended, so the caret ends just after the insertion.
  mSelectionStart = mSelectionEnd = static_cast<int>(built.size());
  for (char16_t ch : right) {
    // The right text is validated again because what stands before it has changed.
    char16_t c = Validate(built, static_cast<int>(built.size()), ch);
    if (c != 0) built += c;
  }
  mValue = base::ToUtf8(built);
  UpdateLabel();
  NotifyChange();
}

void UIInput_Arabic::DoBackspace() {
  if (mValue.empty()) return;
  if (mSelectionStart == mSelectionEnd) {
    if (mSelectionStart < 1) return;
    // A bare caret becomes a selection of the unit before it: 3 turns into 3 and 2, and the empty
    // insert removes that unit. At the start of the text there is nothing to remove.
    --mSelectionEnd;
  }
  Insert("");
}

std::string UIInput_Arabic::GetSelection() const {
  if (mSelectionStart == mSelectionEnd) return {};
  const std::u16string stored = base::ToUtf16(mValue);
  const auto len = static_cast<int>(stored.size());
  const int lo = std::clamp(std::min(mSelectionStart, mSelectionEnd), 0, len);
  const int hi = std::clamp(std::max(mSelectionStart, mSelectionEnd), 0, len);
  return base::ToUtf8(
      stored.substr(static_cast<std::size_t>(lo), static_cast<std::size_t>(hi - lo)));
}

// Redraws everything from the current state: colour, prompt or masked text, scroll window,
// shaping, then caret. The window is cut from unshaped text, so mDrawStart and the selection share
// the same units.
void UIInput_Arabic::UpdateLabel() {
  if (!label) return;
  Init();
  const bool focus = isSelected();
  label->color = mValue.empty() && !focus ? mDefaultColor : activeTextColor;
  std::string shown;
  if (mValue.empty()) {
    shown = focus ? std::string() : mDefaultText;
    label->SetAlignment(mAlignment);
  } else if (inputType == widgets::InputType::Password) {
    // A bitmap font without a star masks with x.
    shown.assign(base::ToUtf16(mValue).size(), label->HasGlyph("*") ? '*' : 'x');
  } else {
    shown = mValue;
  }
  // A one-line clamped label scrolls so that the caret stays in sight.
  if (focus && !mValue.empty() && label->GetOverflow() == widgets::Overflow::ClampContent &&
      label->MaxLineCount() == 1) {
    // Zero means the whole text fits. Otherwise this is the start from which the tail fits: where
    // five characters fit, twelve give 7.
    const int fit = label->CalculateOffsetToFit(shown);
    const int caretAt = std::clamp(mSelectionEnd, 0, Length());
    if (fit == 0) {
      mDrawStart = 0;
      label->SetAlignment(mAlignment);
    } else if (caretAt < mDrawStart) {
      // The caret has moved left of the window, so the window starts at the caret.
      mDrawStart = caretAt;
      label->SetAlignment(widgets::Alignment::Left);
    } else if (fit < mDrawStart) {
      // The text became shorter than the window assumed; the start moves back so the freed room is
      // used.
      mDrawStart = fit;
      label->SetAlignment(widgets::Alignment::Left);
    } else {
      const std::u16string all = base::ToUtf16(shown);
      // Only the text up to the caret is measured. With room for five, twelve characters and the
      // caret at 12 this gives 7, so a window starting at 0 moves to 7; with the caret at 4 it
      // gives 0 and the window stays.
      const int upToCaret = label->CalculateOffsetToFit(
          base::ToUtf8(all.substr(0, static_cast<std::size_t>(caretAt))));
      if (upToCaret > mDrawStart) {
        mDrawStart = upToCaret;
        // The caret's end of the text is the one in sight.
        label->SetAlignment(widgets::Alignment::Right);
      }
    }
    const std::u16string all = base::ToUtf16(shown);
    // The minimum matters: substr throws when its start lies past the end.
    shown = base::ToUtf8(all.substr(std::min<std::size_t>(all.size(), mDrawStart)));
  } else {
    // The draw start is shared: only the focused field (or none) may reset it.
    if (isSelected() || selection == nullptr) mDrawStart = 0;
    label->SetAlignment(mAlignment);
  }
  // Shaped exactly once, on its way to the label.
  const bool shape = !shapeOnlyRightToLeft || text::ArabicFixerTool::HasArabicChar(shown);
  label->SetText(shape ? FixArabicInput(shown) : shown);
  if (focus) {
    // Comes after SetText, because PlaceOf measures the text the label now shows.
    DrawCaret(mDrawStart);
  } else {
    HideCaret();
  }
}

int UIInput_Arabic::Length() const { return static_cast<int>(base::ToUtf16(mValue).size()); }

widgets::UITexture* UIInput_Arabic::caret() const {
  // The handle is weak, so a caret object that is gone gives null.
  engine::Object* o = mCaret.Get();
  return o ? o->GetComponent<widgets::UITexture>() : nullptr;
}

void UIInput_Arabic::DrawCaret(int drawStart) {
  auto widgetUnder = [this](engine::WeakHandle<engine::Object>& handle, const char* name) {
    // Made on first use, and again if the object has been destroyed. It is a child of the label,
    // one depth above it.
    if (!handle.Get()) {
      engine::Object* o = GetEngine().CreateObject(name, &label->GetObject());
      auto* t = o->AddComponent<widgets::UITexture>();
      t->mainTexture = "blank";
      t->SetDepth(label->Depth() + 1);
      handle = o->Weak();
    }
    return handle.Get()->GetComponent<widgets::UITexture>();
  };
  // The overlay covers the selected characters of the shown window.
  const bool range = mSelectionStart != mSelectionEnd;
  // Relative to the window and possibly negative when the range starts left of it; PlaceOf clamps
  // that to 0.
  const int from = std::min(mSelectionStart, mSelectionEnd) - drawStart;
  const int to = std::max(mSelectionStart, mSelectionEnd) - drawStart;
  // No highlight object is made until something is selected; after that it is only shown or
  // hidden.
  if (range || mHighlight.Get()) {
    widgets::UITexture* highlight = widgetUnder(mHighlight, "Input Highlight");
    highlight->color = selectionColor;
    // Drawn on the first line the range touches, from its start to that line's end or the range's.
    const CharPlace a = PlaceOf(from), b = PlaceOf(to);
    const float right = b.line == a.line ? b.x : a.lineRight;
    const bool drawn = range && right > a.x;
    if (drawn) PlaceOverlay(*highlight, a.x, right, a.line);
    highlight->GetObject().SetActive(drawn);
  }
  widgets::UITexture* c = widgetUnder(mCaret, "Input Caret");
  c->color = caretColor;
  const CharPlace at = PlaceOf(mSelectionEnd - drawStart);
  PlaceOverlay(*c, at.x, at.x + kCaretWidth, at.line);
  c->GetObject().SetActive(true);
  // Each redraw shows the caret and restarts the blink, so it stays visible while the player types
  // or moves it.
  mNextBlink = GetEngine().UnscaledTime() + 0.5;
  mLastAlpha = label->FinalAlpha();
}

// Turns a unit index in the shown text into a line and x position in the label's space. Indices
// outside the text are clamped to its ends.
UIInput_Arabic::CharPlace UIInput_Arabic::PlaceOf(int index) const {
  const widgets::TextSettings settings = label->Settings(label->FinalFontSize());
  const std::u16string shown = base::ToUtf16(label->VisibleText());
  // The label's rows count code points, so the index is converted before it is compared with them.
  index = CodePointsIn(shown, std::clamp(index, 0, static_cast<int>(shown.size())));
  const widgets::UILabel::Rows rows = label->VisibleRows();
  CharPlace place;
  // A place just before a line break stays on its line; the break itself counts as a character.
  while (static_cast<size_t>(place.line) + 1 < rows.starts.size() &&
         index >= rows.starts[static_cast<size_t>(place.line) + 1])
    ++place.line;
  const int length = rows.lengths[static_cast<size_t>(place.line)];
  const int column = index - rows.starts[static_cast<size_t>(place.line)];
  const float start = label->RowLeft(length);
  // The spacing after the last character is included, so x is where the next character begins;
  // lineRight below leaves it out.
  const auto advance = [&](int n) {
    return n <= 0 ? 0.0f : widgets::text_layout::LineWidth(n, settings) + settings.spacingX;
  };
  place.x = start + advance(column);
  place.lineRight = start + widgets::text_layout::LineWidth(length, settings);
  return place;
}

void UIInput_Arabic::PlaceOverlay(widgets::UITexture& overlay, float left, float right,
                                  int line) const {
  const widgets::TextSettings settings = label->Settings(label->FinalFontSize());
  const float lineHeight = settings.LineHeight();
  const float top = label->LocalCorners()[1].y - static_cast<float>(line) * lineHeight;
  // At least one unit in each direction, so rounding cannot make the overlay vanish.
  const int w = std::max(1, static_cast<int>(std::lround(right - left)));
  const int h = std::max(1, static_cast<int>(std::lround(lineHeight)));
  // The label's pivot, placed so that the rectangle covers the characters.
  overlay.pivot = label->pivot;
  overlay.SetDimensions(w, h);
  const engine::Vec2 po = label->PivotOffset();
  const engine::Vec3 was = overlay.GetObject().LocalPosition();
  // The position is the pivot's, not the corner's: left 10, width 4 and a pivot offset of 0.5 give
  // x 12. The depth in z is kept.
  overlay.GetObject().SetLocalPosition(
      {left + po.x * static_cast<float>(w), top - lineHeight + po.y * static_cast<float>(h), was.z});
}

// The objects are switched off, not destroyed, so the next DrawCaret reuses them.
void UIInput_Arabic::HideCaret() {
  for (engine::Object* o : {mCaret.Get(), mHighlight.Get()})
    if (o && o->ActiveSelf()) o->SetActive(false);
}

std::string UIInput_Arabic::DumpText() const {
  if (!isSelected()) return {};
  // Gives for example "caret=3 selection=1-3 drawStart=0", with the selection's ends sorted.
  return "caret=" + std::to_string(mSelectionEnd) +
         " selection=" + std::to_string(std::min(mSelectionStart, mSelectionEnd)) + "-" +
         std::to_string(std::max(mSelectionStart, mSelectionEnd)) +
         " drawStart=" + std::to_string(mDrawStart);
}

// The order matters: the delayed first selection takes a frame of its own, then typed text is
// applied, then the backspace, arrow, submit, cancel and tab keys, and last the blink and the fade
// check.
void UIInput_Arabic::Update() {
  if (!isSelected()) return;
  engine::Engine& engine = GetEngine();
  // The frame in which focus came waits for the next.
  if (mSelectTime == engine.FrameCount()) return;
  Init();
  if (mSelectMe != -1 && mSelectMe != engine.FrameCount()) {
    // The frame after focus came: the whole text selected, or the caret at its end.
    mSelectMe = -1;
    // Overrides whatever selection was set since focus came.
    mSelectionEnd = Length();
    mDrawStart = 0;
    mSelectionStart = selectAllTextOnFocus ? 0 : mSelectionEnd;
    if (label) label->color = activeTextColor;
    UpdateLabel();
    return;
  }
  // A field drawn for a toolkit input takes its keys and typing from that input.
  if (!followed_) {
    const engine::Input& in = engine.GetInput();
    // Control characters and the arrow and function keys some keyboards type are no text.
    std::u16string typed;
    for (char16_t c : base::ToUtf16(in.InputString()))
      if ((c == u'\b' || c >= 0x20) && !(c >= 0xF700 && c <= 0xF703) && c != 0xF728) typed += c;
    if (!typed.empty()) Insert(base::ToUtf8(typed));
    if (in.GetKeyDown(engine::KeyCode::Backspace)) DoBackspace();
    for (const auto& [key, step] :
         {std::pair{engine::KeyCode::Left, -1}, std::pair{engine::KeyCode::Right, 1}})
      if (in.GetKeyDown(key)) {
        int start = mSelectionStart, end = mSelectionEnd;
        widgets::UIInput::StepCaret(start, end, Length(), step, in.GetKey(engine::KeyCode::Shift));
        // Goes through MoveSelection, which stores the result and redraws.
        MoveSelection(start, end);
      }
    for (engine::KeyCode key :
         {widgets::UICamera::submitKey0, widgets::UICamera::cancelKey0, engine::KeyCode::Tab})
      if (in.GetKeyDown(key)) OnKey(key);
    // A key may just have taken the focus away; blinking on would show the hidden caret again.
    if (!isSelected()) return;
  }
  // The caret blinks every half second of real time.
  if (engine::Object* c = mCaret.Get(); c && engine.UnscaledTime() >= mNextBlink) {
    c->SetActive(!c->ActiveSelf());
    mNextBlink = engine.UnscaledTime() + 0.5;
  }
  // A label fading in or out takes its caret and highlight along.
  if (label && label->FinalAlpha() != mLastAlpha) UpdateLabel();
}

void UIInput_Arabic::OnKey(engine::KeyCode key) {
  if (!isSelected()) return;
  const int64_t frame = GetEngine().FrameCount();
  // One handled key per frame: a second call in the same frame, from whatever source, does
  // nothing.
  if (mIgnoreKey == frame) return;
  if (key == widgets::UICamera::submitKey0) {
    mIgnoreKey = static_cast<int>(frame);
    // A missing label counts as single-line, and there return submits whether or not Control is
    // held.
    const bool multiLine = label && label->MaxLineCount() != 1;
    // Control turns return around: a submitting field breaks the line, the others submit.
    const bool control = GetEngine().GetInput().GetKey(engine::KeyCode::Control);
    const bool newLine = onReturnKey == widgets::OnReturnKey::Submit ? control : !control;
    if (multiLine && newLine) {
      Insert("\n");
    } else {
      Submit();
    }
    return;
  }
  if (key == widgets::UICamera::cancelKey0) {
    mIgnoreKey = static_cast<int>(frame);
    RemoveFocus();
    return;
  }
  if (key == engine::KeyCode::Tab) {
    mIgnoreKey = static_cast<int>(frame);
    // Focus leaves this field before the next object is selected.
    RemoveFocus();
    if (selectOnTab) widgets::UICamera::SetSelectedObject(selectOnTab);
  }
}

int UIInput_Arabic::CharacterUnderPointer() const {
  const widgets::TouchState* touch = widgets::UICamera::currentTouch;
  // Without a real pointer position the caret goes to the end of the text.
  if (!label || !touch || touch->forced) return Length();
  const engine::Vec3 world = widgets::UICamera::ScreenToWorld(label->GetObject(), touch->pos);
  const int at = label->GetCharacterIndexAtPosition(world);
  if (at < 0) return 0;
  // The hit is a code point in the visible window; it is turned into units and shifted by the
  // scroll: hit 2 with the window starting at 4 gives 6. The result stays within the text.
  return std::min(UnitsOf(base::ToUtf16(label->VisibleText()), at) + mDrawStart, Length());
}

void UIInput_Arabic::OnPress(bool pressed) {
  if (!pressed || !isSelected()) return;
  const int at = CharacterUnderPointer();
  // With Shift held the press extends the selection from where it started.
  const bool extend = GetEngine().GetInput().GetKey(engine::KeyCode::Shift);
  MoveSelection(extend ? mSelectionStart : at, at);
}

void UIInput_Arabic::OnDrag(engine::Vec2) {
  if (!isSelected()) return;
  // The start is the anchor set by the press; only the end follows the pointer.
  MoveSelection(mSelectionStart, CharacterUnderPointer());
}

void UIInput_Arabic::MoveSelection(int start, int end) {
  // A followed field keeps the caret; its redraw brings it back here.
  if (widgets::UIInput* field = followedField_.Get(); followed_ && field) {
    field->SetSelection(start, end);
    return;
  }
  // Also reached when the followed field is gone, so the caret still moves.
  mSelectionStart = start;
  mSelectionEnd = end;
  UpdateLabel();
}

// Ties this drawer to a toolkit input: both share one label, and each redraw of the field goes
// through labelDrawer to Take. From then on Update reads no keys here.
void UIInput_Arabic::Follow(widgets::UIInput& field) {
  if (!label) label = field.label;
  if (!label) return;
  followed_ = true;
  followedField_ = field.WeakAs<widgets::UIInput>();
  // Shared before the drawer is installed, because the drawer declines when the two labels differ.
  field.label = label;
  // The field takes its prompt from the label before the drawer writes there.
  field.Set(field.Value(), false);
  field.labelDrawer = [self = WeakAs<UIInput_Arabic>(), source = field.WeakAs<widgets::UIInput>()] {
    UIInput_Arabic* in = self.Get();
    widgets::UIInput* f = source.Get();
    // False tells the field that nothing was drawn here; both ends are held weakly, so either may
    // go first.
    if (!in || !f || in->label != f->label) return false;
    in->Take(*f);
    return true;
  };
  // Draws at once through the new drawer, so the label does not wait for the next change.
  field.UpdateLabel();
}

void UIInput_Arabic::Take(const widgets::UIInput& field) {
  Init();
  // The field has validated and cut the text; it is kept as typed, and the field saves it.
  mValue = field.Value();
  // Keeps a later Start from loading a stored value over the field's text.
  mLoadSavedValue = false;
  mDefaultText = field.DefaultText();
  inputType = field.inputType;
  activeTextColor = field.activeTextColor;
  if (field.IsSelected()) {
    // Another focused drawer is released properly before this one takes its place.
    if (selection && selection != this) selection->SetSelected(false);
    selection = this;
  } else if (selection == this) {
    selection = nullptr;
  }
  const int end = static_cast<int>(base::ToUtf16(mValue).size());
  // Clamped to the text just taken, as the redraw below uses these positions.
  mSelectionStart = std::clamp(field.SelectionStart(), 0, end);
  mSelectionEnd = std::clamp(field.SelectionEnd(), 0, end);
  UpdateLabel();
}

void UIInput_Arabic::OnCloned(const engine::CloneMap& map) {
  // The copy has to draw into the label that belongs to it, not into the original's.
  if (label) label = map.Map(label);
}

void UIInput_Arabic::Submit() {
  // A disabled or hidden field neither reports nor stores its text.
  if (!Enabled() || !GetObject().ActiveInHierarchy()) return;
  // A submit raised from inside a handler does not run the handlers again, but the value is still
  // saved.
  if (!current) {
    current = this;
    widgets::EventDelegate::Execute(onSubmit);
    current = nullptr;
  }
  SaveValue();
}

void UIInput_Arabic::NotifyChange() {
  // A handler that sets a value, here or in another field, raises no nested change event, which
  // prevents endless recursion.
  if (current || !widgets::EventDelegate::IsValid(onChange)) return;
  current = this;
  widgets::EventDelegate::Execute(onChange);
  current = nullptr;
}

void UIInput_Arabic::SaveValue() {
  engine::DeviceStore* store = Store();
  if (savedAs.empty() || !store) return;
  if (mValue.empty()) {
    // An empty text removes the key, so LoadValue falls back to the template's text next time.
    store->DeleteKey(savedAs);
  } else {
    store->SetString(savedAs, mValue);
  }
}

void UIInput_Arabic::LoadValue() {
  if (savedAs.empty()) return;
  std::string v = UnescapeNewLines(mValue);
  // Emptied first, as in Start, so that Set does not take an unchanged template text for a repeat.
  mValue.clear();
  if (engine::DeviceStore* store = Store(); store && store->HasKey(savedAs)) {
    // A stored value replaces the template's text; without a store or key the template's text is
    // used.
    v = store->GetString(savedAs);
  }
  Set(v, true);
}

// ---------------------------------------------------------------------------------------------

void UIInputModifySubmit::Awake() {
  widgets::UIInput::Awake();
  // The submit list runs through one guard: a keyboard that only lost focus sends nothing.
  onSubmit.clear();
  widgets::EventDelegate::Add(onSubmit, [self = WeakAs<UIInputModifySubmit>()] {
    auto* box = self.Get();
    if (!box || keyboardStatus == KeyboardStatus::LostFocus) return;
    widgets::EventDelegate::Execute(box->onSubmitExceptLostForcus);
  });
}

void ResetInput::Start() {
  if (!input) input = GetObject().GetComponent<widgets::UIInput>();
  if (!input) return;
  // Snapshot of the initial text, taken before the change handler is attached.
  textStorage = input->Value();
  auto weak = WeakAs<ResetInput>();
  widgets::EventDelegate::Add(input->onChange, [weak] {
    if (auto* self = weak.Get()) self->checkChange = true;
  });
}

// Empties the input when it gains focus and restores the old text if nothing was typed: "Bob" is
// stored and cleared on focus, and comes back when focus leaves without a change.
void ResetInput::Update() {
  if (!input) return;
  if (!input->IsSelected()) {
    checkInitFocus = true;
    if (!checkChange) {
      input->SetValue(textStorage);
      // Marks the text as settled, so the restore happens once and not in each unfocused frame.
      checkChange = true;
    }
    return;
  }
  if (checkInitFocus) {
    checkInitFocus = false;
    textStorage = input->Value();
    input->Set("", true);
    // Reset after the clearing, whose own change event has just set the flag; the other way round
    // the old text would not come back.
    checkChange = false;
  }
}

}  // namespace ui
