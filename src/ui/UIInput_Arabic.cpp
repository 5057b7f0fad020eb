#include "ui/UIInput_Arabic.h"

#include <algorithm>

#include "base/Text.h"
#include "core/ApplicationData.h"
#include "core/Debug.h"
#include "engine/DeviceStore.h"
#include "text/ArabicFixer.h"
#include "text/ArabicFixerTool.h"

namespace ui {

namespace {
engine::DeviceStore* Store() { return core::ApplicationData::DeviceStore(); }

// "\\n" as typed in a template becomes a line break.
std::string UnescapeNewLines(std::string s) {
  for (std::size_t at = s.find("\\n"); at != std::string::npos; at = s.find("\\n", at + 1)) {
    s.replace(at, 2, "\n");
  }
  return s;
}
}  // namespace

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
      cur.clear();
    } else {
      cur += c;
    }
  }
  if (!cur.empty()) segments.push_back(std::move(cur));
  std::string out;
  for (auto it = segments.rbegin(); it != segments.rend(); ++it) {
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
  mDoInit = false;
  mDefaultText = label->Text();
  mDefaultColor = label->color;
  if (label->GetAlignment() == widgets::Alignment::Justified) {
    label->SetAlignment(widgets::Alignment::Left);
    core::Debug::LogWarning(
        "Input fields using labels with justified alignment are not supported at this time",
        &GetObject());
  }
  UpdateLabel();
}

void UIInput_Arabic::Start() {
  mStarted = true;
  if (!mLoadSavedValue || savedAs.empty()) {
    std::string v = UnescapeNewLines(mValue);
    mValue.clear();
    Set(v, true);
  } else {
    LoadValue();
  }
}

void UIInput_Arabic::OnDisable() {
  if (selection == this) selection = nullptr;
}

void UIInput_Arabic::SetDefaultText(std::string text) {
  Init();
  mDefaultText = std::move(text);
  UpdateLabel();
}

void UIInput_Arabic::Set(std::string_view text, bool notify) {
  Init();
  const std::string validated = Validate(text);
  if (validated == mValue) return;
  mValue = validated;
  mLoadSavedValue = false;
  if (isSelected()) {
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
    if (selection) selection->SetSelected(false);
    selection = this;
    Init();
    const int end = static_cast<int>(base::ToUtf16(mValue).size());
    mSelectionStart = mSelectionEnd = end;
    UpdateLabel();
    return;
  }
  if (selection != this) return;
  selection = nullptr;
  UpdateLabel();
  if (submitOnUnselect) Submit();
}

void UIInput_Arabic::SetSelection(int start, int end) {
  if (!isSelected()) return;
  const int len = static_cast<int>(base::ToUtf16(mValue).size());
  mSelectionStart = std::clamp(start, 0, len);
  mSelectionEnd = std::clamp(end, 0, len);
  UpdateLabel();
}

char16_t UIInput_Arabic::Validate(const std::u16string& text, int pos, char16_t ch) const {
  if (onValidate) return onValidate(text, pos, ch);
  if (validation == widgets::InputValidation::None || !Enabled()) return ch;
  return widgets::UIInput::ValidateChar(validation, text, pos, ch);
}

std::string UIInput_Arabic::Validate(std::string_view text) const {
  if (text.empty()) return {};
  std::u16string built;
  for (char16_t ch : base::ToUtf16(text)) {
    char16_t c = Validate(built, static_cast<int>(built.size()), ch);
    if (c != 0) built += c;
  }
  if (characterLimit > 0 && built.size() > static_cast<std::size_t>(characterLimit)) {
    built = base::CutUtf16(std::u16string_view(built), static_cast<std::size_t>(characterLimit));
  }
  return base::ToUtf8(built);
}

void UIInput_Arabic::Insert(std::string_view text) {
  std::u16string stored = base::ToUtf16(mValue);
  const int len = static_cast<int>(stored.size());
  const int lo = std::min({mSelectionStart, mSelectionEnd, len});
  const int hi = std::clamp(std::max(mSelectionStart, mSelectionEnd), lo, len);
  std::u16string built = stored.substr(0, static_cast<std::size_t>(lo));
  const std::u16string right = stored.substr(static_cast<std::size_t>(hi));
  for (char16_t ch : base::ToUtf16(text)) {
    if (ch == u'\b') {
      // A backspace inside typed text removes the character before the caret.
      if (!built.empty()) built.pop_back();
      continue;
    }
    if (characterLimit > 0 &&
        right.size() + built.size() >= static_cast<std::size_t>(characterLimit))
      break;
    char16_t c = Validate(built, static_cast<int>(built.size()), ch);
    if (c != 0) built += c;
  }
  mSelectionStart = mSelectionEnd = static_cast<int>(built.size());
  for (char16_t ch : right) {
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

void UIInput_Arabic::UpdateLabel() {
  if (!label) return;
  Init();
  const bool focus = isSelected();
  label->color = mValue.empty() && !focus ? mDefaultColor : activeTextColor;
  std::string shown;
  if (mValue.empty()) {
    shown = focus ? std::string() : mDefaultText;
  } else if (inputType == widgets::InputType::Password) {
    shown.assign(base::ToUtf16(mValue).size(), '*');
  } else {
    shown = mValue;
  }
  // Shaped exactly once, on its way to the label.
  const bool shape = !shapeOnlyRightToLeft || text::ArabicFixerTool::HasArabicChar(shown);
  label->SetText(shape ? FixArabicInput(shown) : shown);
}

void UIInput_Arabic::Follow(widgets::UIInput& field) {
  if (!label) label = field.label;
  if (!label) return;
  field.label = label;
  // The field takes its prompt from the label before the drawer writes there.
  field.Set(field.Value(), false);
  field.labelDrawer = [self = WeakAs<UIInput_Arabic>(), source = field.WeakAs<widgets::UIInput>()] {
    UIInput_Arabic* in = self.Get();
    widgets::UIInput* f = source.Get();
    if (!in || !f || in->label != f->label) return false;
    in->Take(*f);
    return true;
  };
  field.UpdateLabel();
}

void UIInput_Arabic::Take(const widgets::UIInput& field) {
  Init();
  // The field has validated and cut the text; it is kept as typed, and the field saves it.
  mValue = field.Value();
  mLoadSavedValue = false;
  mDefaultText = field.DefaultText();
  inputType = field.inputType;
  activeTextColor = field.activeTextColor;
  if (field.IsSelected()) {
    if (selection && selection != this) selection->SetSelected(false);
    selection = this;
  } else if (selection == this) {
    selection = nullptr;
  }
  const int end = static_cast<int>(base::ToUtf16(mValue).size());
  mSelectionStart = mSelectionEnd = end;
  UpdateLabel();
}

void UIInput_Arabic::OnCloned(const engine::CloneMap& map) {
  if (label) label = map.Map(label);
}

void UIInput_Arabic::Submit() {
  if (!Enabled() || !GetObject().ActiveInHierarchy()) return;
  if (!current) {
    current = this;
    widgets::EventDelegate::Execute(onSubmit);
    current = nullptr;
  }
  SaveValue();
}

void UIInput_Arabic::NotifyChange() {
  if (current || !widgets::EventDelegate::IsValid(onChange)) return;
  current = this;
  widgets::EventDelegate::Execute(onChange);
  current = nullptr;
}

void UIInput_Arabic::SaveValue() {
  engine::DeviceStore* store = Store();
  if (savedAs.empty() || !store) return;
  if (mValue.empty()) {
    store->DeleteKey(savedAs);
  } else {
    store->SetString(savedAs, mValue);
  }
}

void UIInput_Arabic::LoadValue() {
  if (savedAs.empty()) return;
  std::string v = UnescapeNewLines(mValue);
  mValue.clear();
  if (engine::DeviceStore* store = Store(); store && store->HasKey(savedAs)) {
    v = store->GetString(savedAs);
  }
  Set(v, true);
}

// ---------------------------------------------------------------------------------------------

void ResetInput::Start() {
  if (!input) input = GetObject().GetComponent<widgets::UIInput>();
  if (!input) return;
  textStorage = input->Value();
  auto weak = WeakAs<ResetInput>();
  widgets::EventDelegate::Add(input->onChange, [weak] {
    if (auto* self = weak.Get()) self->checkChange = true;
  });
}

void ResetInput::Update() {
  if (!input) return;
  if (!input->IsSelected()) {
    checkInitFocus = true;
    if (!checkChange) {
      input->SetValue(textStorage);
      checkChange = true;
    }
    return;
  }
  if (checkInitFocus) {
    checkInitFocus = false;
    textStorage = input->Value();
    input->Set("", true);
    checkChange = false;
  }
}

}  // namespace ui
