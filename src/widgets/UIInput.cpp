/*
 * Keeps an input field's text, caret and selection, and shows the text through a label. While a
 * field has focus, Update turns the frame's typed characters and keys into edits, caret steps, a
 * submit or a loss of focus. New text passes Filter one character at a time, is stored in value_
 * as UTF-8 and is then drawn, before change handlers run. Positions count UTF-16 units, so edits
 * convert value_ to UTF-16 and back. The fields share two statics: `selection` is the focused
 * field, `current` the one whose list is running.
 */
#include "widgets/UIInput.h"

#include <algorithm>

#include "base/Text.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Object.h"

namespace widgets {

UIInput* UIInput::current = nullptr;
UIInput* UIInput::selection = nullptr;

// Captures the label's own text and colour as the placeholder, so it has to run before UpdateLabel
// first overwrites them; the entry points that change text or take focus call it first.
void UIInput::Init() {
  if (initialised_) return;
  initialised_ = true;
  if (!label) label = GetObject().GetComponentInChildren<UILabel>(true);
  if (label) {
    defaultText_ = label->Text();
    defaultColor_ = label->color;
  }
  UpdateLabel();
}

// Returns the character to store, possibly with its case changed, or 0 to refuse it. The callers
// here pass the text accepted so far and its length as pos, so the rules judge an append.
char16_t UIInput::ValidateChar(InputValidation rule, const std::u16string& text, int pos,
                               char16_t ch) {
  auto has = [&](char16_t c) { return text.find(c) != std::u16string::npos; };
  auto digit = [](char16_t c) { return c >= u'0' && c <= u'9'; };
  auto upper = [](char16_t c) { return c >= u'A' && c <= u'Z'; };
  auto lower = [](char16_t c) { return c >= u'a' && c <= u'z'; };
  switch (rule) {
    case InputValidation::None:
      return ch;
    case InputValidation::Integer:
      if (digit(ch)) return ch;
      if (ch == u'-' && pos == 0 && !has(u'-')) return ch;
      return 0;
    case InputValidation::Float:
      if (digit(ch)) return ch;
      if (ch == u'-' && pos == 0 && !has(u'-')) return ch;
      if (ch == u'.' && !has(u'.')) return ch;
      return 0;
    case InputValidation::Alphanumeric:
      return (digit(ch) || upper(ch) || lower(ch)) ? ch : 0;
    case InputValidation::Username:
      if (upper(ch)) return static_cast<char16_t>(ch - u'A' + u'a');
      return (lower(ch) || digit(ch)) ? ch : 0;
    case InputValidation::Name: {
      int n = static_cast<int>(text.size());
      // With pos equal to the length, both clamps land on the final character, so last and next
      // are the same. Empty text counts as following a space, which capitalises the first letter:
      // "mary ANN" becomes "Mary Ann".
      char16_t last = n > 0 ? text[std::clamp(pos, 0, n - 1)] : u' ';
      char16_t next = n > 0 ? text[std::clamp(pos + 1, 0, n - 1)] : u'\n';
      if (lower(ch)) return last == u' ' ? static_cast<char16_t>(ch - u'a' + u'A') : ch;
      if (upper(ch)) {
        return (last == u' ' || last == u'\'') ? ch : static_cast<char16_t>(ch - u'A' + u'a');
      }
      if (ch == u'\'') {
        return (last != u' ' && last != u'\'' && next != u'\'' && !has(u'\'')) ? ch : 0;
      }
      if (ch == u' ') {
        return (last != u' ' && last != u'\'' && next != u' ' && next != u'\'') ? ch : 0;
      }
      return 0;
    }
    case InputValidation::Filename:
      switch (ch) {
        case u'\t':
        case u'\n':
        case u':':
        case u'/':
        case u'\\':
        case u'<':
        case u'>':
        case u'|':
        case u'^':
        case u'*':
        case u';':
        case u'"':
        case u'`':
          return 0;
        default:
          return ch;
      }
  }
  return ch;
}

// onValidate takes precedence even on a disabled field, whereas the built-in rule applies only
// while the component is enabled.
char16_t UIInput::Filter(const std::u16string& text, int pos, char16_t ch) const {
  if (onValidate) return onValidate(text, pos, ch);
  if (validation == InputValidation::None || !Enabled()) return ch;
  return ValidateChar(validation, text, pos, ch);
}

std::string UIInput::Validate(std::string_view text) const {
  if (text.empty()) return {};
  std::u16string in = base::ToUtf16(text), out;
  for (char16_t c : in) {
    char16_t v = Filter(out, static_cast<int>(out.size()), c);
    if (v != 0) out += v;
  }
  // The limit is applied after filtering, so refused characters use up no room: "1a234" under
  // Integer with a limit of 3 gives "123".
  if (characterLimit > 0 && static_cast<int>(out.size()) > characterLimit) {
    out = base::CutUtf16(out, static_cast<size_t>(characterLimit));
  }
  return base::ToUtf8(out);
}

void UIInput::Set(std::string v, bool notify) {
  Init();
  if (v == value_) return;
  std::string validated = Validate(v);
  // Validation can reduce a different input to the present value; that counts as no change, so the
  // caret stays and no handler runs.
  if (validated == value_) return;
  value_ = std::move(validated);
  int len = static_cast<int>(base::Utf16Length(value_));
  selStart_ = selEnd_ = IsSelected() ? len : 0;
  UpdateLabel();
  if (notify) NotifyChange();
}

// Init comes first because a later first Init would replace the new placeholder with the label's
// text.
void UIInput::SetDefaultText(std::string t) {
  Init();
  defaultText_ = std::move(t);
  UpdateLabel();
}

// `current` is shared by all fields, so a handler that sets any field's value changes it without
// starting another change list. This stops handlers from recursing.
void UIInput::NotifyChange() {
  if (current || !EventDelegate::IsValid(onChange)) return;
  current = this;
  EventDelegate::Execute(onChange);
  current = nullptr;
}

void UIInput::Insert(std::string_view text) {
  Init();
  std::u16string v = base::ToUtf16(value_);
  int len = static_cast<int>(v.size());
  // The caret may lie before the selection's start, hence min and max. With "12345" and the range
  // 1 to 3, inserting "9" keeps "1" and "45" and gives "1945" with the caret at 2.
  int lo = std::clamp(std::min(selStart_, selEnd_), 0, len);
  int hi = std::clamp(std::max(selStart_, selEnd_), 0, len);
  std::u16string left = v.substr(0, static_cast<size_t>(lo));
  std::u16string right = v.substr(static_cast<size_t>(hi));
  std::u16string add = base::ToUtf16(text);
  for (char16_t c : add) {
    if (c == u'\b') {
      // A backspace inside typed text removes the character before the caret.
      if (!left.empty()) {
        // A character outside the basic plane takes two units; both go, since half a surrogate
        // pair is not valid text.
        size_t cut = left.size() - 1;
        if (cut > 0 && base::IsLowSurrogate(left[cut]) && base::IsHighSurrogate(left[cut - 1]))
          --cut;
        left.erase(cut);
      }
      continue;
    }
    // The text right of the caret counts towards the limit too, so a full field refuses typing
    // instead of losing its tail.
    if (characterLimit > 0 && static_cast<int>(left.size() + right.size()) >= characterLimit) {
      break;
    }
    char16_t f = Filter(left, static_cast<int>(left.size()), c);
    if (f != 0) left += f;
  }
  selStart_ = selEnd_ = static_cast<int>(left.size());
  std::u16string result = left;
  // The tail is filtered again because the new text before it can make it invalid: under Integer,
  // typing 3 in front of "-5" drops the minus and leaves "35".
  for (char16_t c : right) {
    char16_t f = Filter(result, static_cast<int>(result.size()), c);
    if (f != 0) result += f;
  }
  std::string next = base::ToUtf8(result);
  if (next != value_) {
    value_ = std::move(next);
    UpdateLabel();
    NotifyChange();
  } else {
    UpdateLabel();
  }
}

// A lone caret is widened backwards over one character, and Insert with no text then deletes the
// range. For "abc" with the caret at 3 the range is 2 to 3, leaving "ab". An existing selection is
// deleted as it is.
void UIInput::DoBackspace() {
  Init();
  if (value_.empty()) return;
  if (selStart_ == selEnd_) {
    if (selStart_ <= 0) return;
    --selEnd_;
    std::u16string v = base::ToUtf16(value_);
    if (selEnd_ > 0 && base::IsLowSurrogate(v[static_cast<size_t>(selEnd_)]) &&
        base::IsHighSurrogate(v[static_cast<size_t>(selEnd_ - 1)])) {
      --selEnd_;
    }
  }
  Insert("");
}

void UIInput::Submit() {
  if (!IsActiveAndEnabled()) return;
  if (current) return;
  current = this;
  EventDelegate::Execute(onSubmit);
  current = nullptr;
}

void UIInput::SetSelected(bool on) {
  if (on == IsSelected()) return;
  if (on) {
    // The old field gives up focus first, which clears `selection` and may run its submit list;
    // only then does this field claim it.
    if (selection) selection->SetSelected(false);
    Init();
    selection = this;
    int len = static_cast<int>(base::Utf16Length(value_));
    selEnd_ = len;
    // Selecting from 0 to the end makes the first typed character replace the whole text.
    selStart_ = selectAllTextOnFocus ? 0 : len;
    if (label) label->SetSupportEncoding(false);
    UpdateLabel();
  } else {
    // Focus is cleared before the redraw, so an empty field shows its placeholder again.
    selection = nullptr;
    selStart_ = selEnd_ = static_cast<int>(base::Utf16Length(value_));
    UpdateLabel();
    if (submitOnUnselect) Submit();
  }
}

void UIInput::OnSelect(bool selected) { SetSelected(selected); }

void UIInput::SetSelection(int start, int end) {
  if (!IsSelected()) return;
  const int len = static_cast<int>(base::Utf16Length(value_));
  selStart_ = std::clamp(start, 0, len);
  selEnd_ = std::clamp(end, 0, len);
  UpdateLabel();
}

// For example, a selection from 1 to 4 and a left step without Shift puts both ends at 1; the next
// left step moves them to 0.
void UIInput::StepCaret(int& start, int& end, int length, int step, bool shift) {
  if (shift) {
    end = std::clamp(end + step, 0, length);
    return;
  }
  if (start != end) {
    end = step < 0 ? std::min(start, end) : std::max(start, end);
  } else {
    end = std::clamp(end + step, 0, length);
  }
  start = end;
}

void UIInput::UpdateLabel() {
  if (!label) return;
  if (labelDrawer && labelDrawer()) return;
  bool focus = IsSelected();
  if (value_.empty()) {
    label->color = focus ? activeTextColor : defaultColor_;
    label->SetText(focus ? std::string() : defaultText_);
    return;
  }
  label->color = activeTextColor;
  if (inputType == InputType::Password) {
    // One asterisk per UTF-16 unit, not per byte, keeps label positions in line with the caret.
    label->SetText(std::string(base::Utf16Length(value_), '*'));
  } else {
    label->SetText(value_);
  }
}

void UIInput::Update() {
  if (!IsSelected()) return;
  const engine::Input& in = GetEngine().GetInput();
  // Cancel is checked first and returns, so characters typed in the same frame are dropped.
  if (in.GetKeyDown(UICamera::cancelKey0)) {
    Cancel();
    return;
  }
  const std::string& typed = in.InputString();
  if (!typed.empty()) {
    std::string keep;
    for (char c : typed) {
      // The cast keeps UTF-8 bytes above 0x7F, which would be negative where char is signed.
      // Control characters other than backspace are dropped, so a line break enters only through
      // the Return branch below.
      if (c == '\b' || static_cast<unsigned char>(c) >= 0x20) keep += c;
    }
    if (!keep.empty()) Insert(keep);
  }
  if (in.GetKeyDown(engine::KeyCode::Backspace)) DoBackspace();
  for (const auto& [key, step] :
       {std::pair{engine::KeyCode::Left, -1}, std::pair{engine::KeyCode::Right, 1}})
    if (in.GetKeyDown(key)) {
      int start = selStart_, end = selEnd_;
      StepCaret(start, end, static_cast<int>(base::Utf16Length(value_)), step,
                in.GetKey(engine::KeyCode::Shift));
      SetSelection(start, end);
    }
  // Return is handled after typing, so a submit includes this frame's characters. A new line needs
  // both a label that allows more than one line and the NewLine setting, and still has to pass
  // Filter.
  if (in.GetKeyDown(UICamera::submitKey0)) {
    bool multiLine = label && label->MaxLineCount() != 1;
    if (multiLine && onReturnKey == OnReturnKey::NewLine) {
      Insert("\n");
    } else {
      Submit();
      SetSelected(false);
    }
  }
}

// Gives up focus so that `selection` doesn't keep naming a disabled field.
void UIInput::OnDisable() {
  if (IsSelected()) SetSelected(false);
}

void UIInput::OnCloned(const engine::CloneMap& map) {
  // The copied pointer still names the original's label until it is mapped.
  if (label) label = map.Map(label);
  // The drawer belongs to the original's objects; a copy's own drawer is installed afresh.
  labelDrawer = nullptr;
}

}  // namespace widgets
