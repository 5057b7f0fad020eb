// A text input for right-to-left interfaces: the text is kept in typed order and shown
// shaped for display, with the label's colour tags left whole. Validation, the character
// limit, submit and change events and saving under a device-store key are its own; it
// stands beside the toolkit's input and drives a toolkit label.
//
//   auto* in = obj->AddComponent<ui::UIInput_Arabic>();
//   in->label = obj->GetComponentInChildren<widgets::UILabel>();
//   in->validation = widgets::InputValidation::Name;
//   in->Insert("john");                      // value(): shaped display form of "John"
//   ui::UIInput_Arabic::FixArabicInput("[FF0000]...[-]");   // tags kept, segments reversed
//
// Beside a toolkit field it can draw that field's label instead: the field keeps the typed
// text, focus and prompt, and each of its redraws shows here in display form.
//
//   shown->label = boxLabel;  shown->Follow(*box);   // box->Value() stays as typed
//
// ResetInput clears a toolkit input while it has focus and restores its text when the player
// leaves it unchanged. Hazards: main thread only; at most one input has focus at a time.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/WeakHandle.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/ScreenDump.h"
#include "widgets/Sprite.h"
#include "widgets/UICamera.h"
#include "widgets/UIInput.h"

namespace ui {

class UIInput_Arabic : public engine::Clonable<UIInput_Arabic>,
                       public widgets::UIEventHandler,
                       public widgets::DumpDetail {
 public:
  UIInput_Arabic() = default;
  UIInput_Arabic(const UIInput_Arabic&) = default;

  // The input whose change or submit delegates are running; the input with focus.
  static inline UIInput_Arabic* current = nullptr;
  static inline UIInput_Arabic* selection = nullptr;
  // The first character shown while a one-line clamped label scrolls with the caret.
  static inline int mDrawStart = 0;

  widgets::UILabel* label = nullptr;
  widgets::InputType inputType = widgets::InputType::Standard;
  widgets::InputValidation validation = widgets::InputValidation::None;
  int characterLimit = 0;  // 0 or less: no limit
  bool submitOnUnselect = false;
  std::string savedAs;  // device-store key; empty: not saved
  widgets::Color activeTextColor = widgets::Color::White();
  widgets::OnReturnKey onReturnKey = widgets::OnReturnKey::Default;
  // Handed to a phone's on-screen keyboard; a headless run opens none.
  int keyboardType = 0;  // Default 0 ... EmailAddress 7
  bool hideInput = false;
  bool selectAllTextOnFocus = true;
  // Where Tab moves the focus; none: Tab only leaves the field.
  engine::Object* selectOnTab = nullptr;
  widgets::Color caretColor{1, 1, 1, 0.8f};
  widgets::Color selectionColor{1, 0.8745098f, 0.5529412f, 0.5f};
  // A text without right-to-left letters reaches the label as given (a left-to-right
  // interface, where shaping would carry its closing punctuation to the front).
  bool shapeOnlyRightToLeft = false;
  widgets::EventList onSubmit, onChange;
  std::function<char16_t(const std::u16string& text, int pos, char16_t ch)> onValidate;

  // The stored text in display form; the stored text itself is never replaced by it.
  std::string value() const { return FixArabicInput(mValue); }
  const std::string& storedValue() const { return mValue; }
  void Set(std::string_view text, bool notify);
  const std::string& defaultText() const { return mDefaultText; }
  void SetDefaultText(std::string text);
  // The placeholder's colour, shown at once while the field has no focus.
  void SetDefaultColor(widgets::Color color);
  // The keyboard's own text box is hidden for a one-line field that is no password.
  bool inputShouldBeHidden() const {
    return hideInput && label && label->MaxLineCount() == 1 &&
           inputType != widgets::InputType::Password;
  }

  bool isSelected() const { return selection == this; }
  void SetSelected(bool on);
  void RemoveFocus() { SetSelected(false); }
  // Character indices (UTF-16 units) into the stored text while the field has focus; without
  // it the caret reads the text's end.
  int selectionStart() const { return isSelected() ? mSelectionStart : Length(); }
  int selectionEnd() const { return isSelected() ? mSelectionEnd : Length(); }
  int cursorPosition() const { return selectionEnd(); }
  void SetSelection(int start, int end);

  void Submit();
  void Insert(std::string_view text);
  void DoBackspace();
  // The stored text before and after the selection (the caret when nothing is selected).
  std::string GetLeftText() const;
  std::string GetRightText() const;
  std::string GetSelection() const;
  void UpdateLabel();
  void SaveValue();
  void LoadValue();
  std::string Validate(std::string_view text) const;
  char16_t Validate(const std::u16string& text, int pos, char16_t ch) const;

  // Draws `field`'s label from the field's text, focus and prompt on each of its redraws.
  void Follow(widgets::UIInput& field);

  // Typed order to display order: tags ("[...]") whole, other runs shaped, runs reversed.
  static std::string FixArabicInput(std::string_view origin);

  void OnCloned(const engine::CloneMap& map) override;
  void OnSelect(bool selected) override { SetSelected(selected); }
  // Return submits or breaks the line, the cancel key and Tab leave the field.
  void OnKey(engine::KeyCode key) override;
  // A press on the focused field puts the caret under the pointer (with Shift held it extends
  // the selection); a drag selects from it.
  void OnPress(bool pressed) override;
  void OnDrag(engine::Vec2 delta) override;
  // "caret=3 selection=1-3 drawStart=0" while the field has focus.
  std::string DumpText() const override;
  widgets::UITexture* caret() const;

 protected:
  void Start() override;
  void Update() override;
  void OnDisable() override;

 private:
  void Init();
  void Take(const widgets::UIInput& field);
  void NotifyChange();
  std::string mValue;
  std::string mDefaultText;
  widgets::Color mDefaultColor = widgets::Color::White();
  bool mDoInit = true;
  bool mLoadSavedValue = true;
  bool mStarted = false;
  bool mEllipsis = false;  // the label's own, off while the field has focus
  int mSelectionStart = 0, mSelectionEnd = 0;
  // The frame in which focus came (-1 when handled): the next frame selects.
  int64_t mSelectMe = -1;
  int64_t mSelectTime = -1;
  // The label's own alignment; a scrolled one-line field aligns to the side it scrolls from.
  widgets::Alignment mAlignment = widgets::Alignment::Left;
  bool followed_ = false;  // draws a toolkit input's label
  engine::WeakHandle<widgets::UIInput> followedField_;
  double mNextBlink = 0;
  float mLastAlpha = 1;  // the label's alpha when the caret was last drawn
  int mIgnoreKey = -1;   // the frame whose key was consumed
  engine::WeakHandle<engine::Object> mCaret, mHighlight;
  void DrawCaret(int drawStart);
  void HideCaret();
  // Where a character index of the shown text sits under the label: its line, the x of its
  // left edge and the right end of its line (label-local).
  struct CharPlace {
    int line = 0;
    float x = 0, lineRight = 0;
  };
  CharPlace PlaceOf(int index) const;
  // Sizes and places the caret or highlight over [left, right] of a line of the label.
  void PlaceOverlay(widgets::UITexture& overlay, float left, float right, int line) const;
  static constexpr float kCaretWidth = 2;
  int CharacterUnderPointer() const;
  void MoveSelection(int start, int end);
  int Length() const;
};

// A toolkit input whose submits are dropped when the phone's keyboard merely lost focus (a tap
// beside the keyboard closes it with that status): the chat box sends only on a real submit.
//
//   auto* box = obj->AddComponent<ui::UIInputModifySubmit>();
//   widgets::EventDelegate::Add(box->onSubmitExceptLostForcus, [] { Send(); });
class UIInputModifySubmit : public engine::Clonable<UIInputModifySubmit, widgets::UIInput> {
 public:
  enum class KeyboardStatus { Visible = 0, Done = 1, Canceled = 2, LostFocus = 3 };
  UIInputModifySubmit() = default;
  UIInputModifySubmit(const UIInputModifySubmit&) = default;
  widgets::EventList onSubmitExceptLostForcus;
  // The open on-screen keyboard's status; none while no keyboard is open (always, headless).
  static inline std::optional<KeyboardStatus> keyboardStatus;

 protected:
  void Awake() override;
};

// Empties a toolkit input while it has focus and puts the earlier text back when the player
// leaves without typing.
class ResetInput : public engine::Clonable<ResetInput> {
 public:
  ResetInput() = default;
  ResetInput(const ResetInput&) = default;
  widgets::UIInput* input = nullptr;
  std::string textStorage;
  bool checkChange = false;
  bool checkInitFocus = false;

 protected:
  void Start() override;
  void Update() override;
};

}  // namespace ui
