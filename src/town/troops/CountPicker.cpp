/*
 * Keeps a slider, a text input and minus and plus buttons working on one count. Player actions are
 * turned into a requested number and handed to the owner's callback; the owner decides the count
 * and passes it to Show, which writes it back to the slider and input. A flag held during Show
 * stops that write from being taken as a new request.
 */
#include "town/troops/CountPicker.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "rules/item/ItemCounts.h"
#include "widgets/Controls.h"
#include "widgets/UIInput.h"

namespace town {

// Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. Infinities and NaN give 0, and the
// limits are tested before the cast because casting an out-of-range double is undefined.
int32_t RoundHalfEven(double value) {
  if (!std::isfinite(value)) return 0;
  const double r = std::nearbyint(value);  // the default rounding mode: halves to even
  if (r >= std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (r <= std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(r);
}

int32_t ParseCount(std::string_view text) {
  const int64_t typed = rules::ParseCount64(text);
  return static_cast<int32_t>(std::clamp<int64_t>(typed, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

// A maximum below 1 returns 0 and avoids dividing by zero; 3 of 4 gives 0.75.
float SliderValueOf(int32_t count, int32_t maximum) {
  if (maximum < 1) return 0.f;
  return static_cast<float>(count) / static_cast<float>(maximum);
}

// Takes 64 bits so a caller's sum can exceed int32 before it is limited. A negative maximum counts
// as 0, so the result is then 0.
int32_t ClampCount(int64_t num, int32_t maximum) {
  if (maximum < 0) maximum = 0;
  if (num < 0) return 0;
  if (num > maximum) return maximum;
  return static_cast<int32_t>(num);
}

// Limits and counts are fetched on each event, so later changes are seen. Requests are not limited
// to the maximum here; that is left to the callback. The slider and input handlers capture this
// picker, so it must outlive them.
void CountPicker::Bind(widgets::UISlider* slider, widgets::UIInput* input, widgets::UIButton* sub,
                       widgets::UIButton* add, std::function<int32_t()> maximum,
                       std::function<int32_t()> current, Asked asked) {
  slider_ = slider;
  input_ = input;
  if (slider) {
    widgets::EventDelegate::Set(slider->onChange, [this, slider, maximum, asked] {
      if (showing_) return;
      asked(RoundHalfEven(static_cast<double>(maximum()) * slider->Value()));
    });
  }
  if (input) {
    input->submitOnUnselect = true;      // a count is read once the player leaves the input
    input->selectAllTextOnFocus = true;  // a new count replaces the shown one
    widgets::EventDelegate::Set(input->onSubmit, [this, input, asked] {
      if (showing_) return;
      asked(ParseCount(input->Value()));
    });
  }
  if (sub) {
    widgets::EventDelegate::Set(sub->onClick, [current, asked] {
      // Widened before subtracting, since INT32_MIN - 1 would overflow; the result stops at the
      // limit.
      asked(static_cast<int32_t>(std::max<int64_t>(int64_t{current()} - 1, INT32_MIN)));
    });
  }
  if (add) {
    widgets::EventDelegate::Set(add->onClick, [current, asked] {
      asked(static_cast<int32_t>(std::min<int64_t>(int64_t{current()} + 1, INT32_MAX)));
    });
  }
}

void CountPicker::Show(int32_t count, int32_t maximum) {
  showing_ = true;
  if (slider_) slider_->SetValue(SliderValueOf(count, maximum));
  if (input_) input_->Set(std::to_string(count), false);
  showing_ = false;
}

}  // namespace town
