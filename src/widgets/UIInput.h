// Text input fields. Typed text and the keyboard's done (Return) and cancel (Escape) come
// from the engine's input while the field has focus; tests and scripts may call Insert,
// Submit and Cancel directly.
//
//   auto* in = obj->AddComponent<widgets::UIInput>();
//   in->label = labelOnChild;  in->characterLimit = 12;
//   in->validation = widgets::InputValidation::Integer;
//   widgets::EventDelegate::Add(in->onSubmit, [in] { Send(in->Value()); });
//   in->SetSelected(true);  in->Insert("42");  in->Submit();
//
// Lengths, limits and positions count UTF-16 units, as the game's rules do. While the
// field has focus its label shows mark-up raw, so typed brackets stay characters.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/UICamera.h"

namespace widgets {

enum class InputValidation { None, Integer, Float, Alphanumeric, Username, Name, Filename };
enum class InputType { Standard, AutoCorrect, Password };
enum class OnReturnKey { Default, Submit, NewLine };

class UIInput : public engine::Clonable<UIInput>, public UIEventHandler {
 public:
  UIInput() = default;
  UIInput(const UIInput&) = default;

  // The input whose change or submit list is running, and the input that has focus.
  static UIInput* current;
  static UIInput* selection;

  UILabel* label = nullptr;  // found on the object or below at first use when not set
  InputType inputType = InputType::Standard;
  InputValidation validation = InputValidation::None;
  OnReturnKey onReturnKey = OnReturnKey::Default;
  int characterLimit = 0;  // 0 or less: no limit
  bool selectAllTextOnFocus = true;
  bool submitOnUnselect = false;
  Color activeTextColor = Color::White();
  EventList onSubmit, onChange;
  // Replaces `validation` when set: returns the character to insert, or 0 to refuse it.
  std::function<char16_t(const std::u16string& text, int pos, char16_t ch)> onValidate;
  // Set by a component that draws the label in another form (a right-to-left field shapes
  // it): each redraw goes there; false when it cannot draw, and the field draws its own.
  std::function<bool()> labelDrawer;

  const std::string& Value() const { return value_; }
  void SetValue(std::string v) { Set(std::move(v), true); }
  void Set(std::string v, bool notify);
  const std::string& DefaultText() const { return defaultText_; }
  void SetDefaultText(std::string t);

  bool IsSelected() const { return selection == this; }
  void SetSelected(bool on);
  // The caret and the selected range (UTF-16 units into Value()).
  int SelectionStart() const { return selStart_; }
  int SelectionEnd() const { return selEnd_; }
  // Moves the caret (end) and the selection's start while the field has focus; clamped.
  void SetSelection(int start, int end);
  // An arrow key's step (-1 left, +1 right) on a caret and selection within `length`: with
  // Shift the caret moves and the start stays; without it a selection collapses to the side
  // stepped to, and a lone caret moves one character.
  static void StepCaret(int& start, int& end, int length, int step, bool shift);
  void RemoveFocus() { SetSelected(false); }

  void Insert(std::string_view text);
  void DoBackspace();
  // Runs the submit list (once, guarded by `current`).
  void Submit();
  // The keyboard's cancel: focus goes without a submit.
  void Cancel() { SetSelected(false); }

  static char16_t ValidateChar(InputValidation rule, const std::u16string& text, int pos,
                               char16_t ch);
  // Filters a whole text as typing would, and cuts it to the limit.
  std::string Validate(std::string_view text) const;
  void UpdateLabel();

  void OnSelect(bool selected) override;
  void OnCloned(const engine::CloneMap& map) override;

 protected:
  void Update() override;
  void OnDisable() override;

 private:
  void Init();
  char16_t Filter(const std::u16string& text, int pos, char16_t ch) const;
  void NotifyChange();

  std::string value_;
  std::string defaultText_;
  Color defaultColor_ = Color::White();
  bool initialised_ = false;
  int selStart_ = 0, selEnd_ = 0;  // UTF-16 units
};

}  // namespace widgets
