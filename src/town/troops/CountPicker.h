// The count picker of the troop screens: a slider, a number input and minus and plus buttons
// over one count in 0 .. maximum. The screen owns the count; the picker turns each control into
// the count asked for and shows a count without firing the controls' own change events.
//
//   picker.Bind(slider, input, sub, add, [this] { return maxCount; }, [this] { return count; },
//               [this](int32_t asked) { SetUnitCount(asked); });
//   picker.Show(count, maxCount);
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

namespace widgets {
class UIButton;
class UIInput;
class UISlider;
}  // namespace widgets

namespace town {

// Halves to even, as the sliders round (2.5 gives 2, 3.5 gives 4).
int32_t RoundHalfEven(double value);
// A typed count: a signed 32-bit integer, 0 when the text is not one; digits beyond 32 bits
// give the bound on their side.
int32_t ParseCount(std::string_view text);
// The slider's value for a count: count / maximum in single precision, 0 below a maximum of 1.
float SliderValueOf(int32_t count, int32_t maximum);
// num held to 0 .. maximum (0 when the maximum is below 0).
int32_t ClampCount(int64_t num, int32_t maximum);

class CountPicker {
 public:
  using Asked = std::function<void(int32_t)>;
  void Bind(widgets::UISlider* slider, widgets::UIInput* input, widgets::UIButton* sub,
            widgets::UIButton* add, std::function<int32_t()> maximum,
            std::function<int32_t()> current, Asked asked);
  // Shows the count: the slider at count / maximum, the input the count in decimal.
  void Show(int32_t count, int32_t maximum);

 private:
  widgets::UISlider* slider_ = nullptr;
  widgets::UIInput* input_ = nullptr;
  bool showing_ = false;
};

}  // namespace town
