/*
 * Fills and adjusts labels, sliders and number inputs that already stand on a screen. The
 * sharpening and tip components do their work from engine callbacks as they wake or start. The
 * resource rows are driven by their screen instead: SetIsPostList must come first, because the
 * state it stores decides what SetUILabel and SetUISliderInput write. Resource types are turned
 * into row numbers by SlotOf, and missing widgets are skipped.
 */
#include "ui/SmallLabels.h"

#include <algorithm>

#include "base/Format.h"
#include "core/GameConst.h"
#include "engine/Object.h"
#include "protocol/CoreRecords.h"
#include "rules/item/IconWidgets.h"
#include "ui/UIText.h"

namespace ui {

void UILabelSharp::Awake() {
  if (bActivate && awake) SetSharp();
}

void UILabelSharp::Start() {
  if (bActivate && start) SetSharp();
}

// Doubles the font and halves the scale, so size 20 at scale 1 becomes size 40 at scale 0.5 and
// looks equally large. Each call doubles again, so it should run once per label. Anchored labels
// are left as they are.
void UILabelSharp::SetSharp() {
  auto* label = GetObject().GetComponent<widgets::UILabel>();
  if (!label || label->IsAnchored()) return;
  label->SetFontSize(label->FontSize() * 2);
  engine::Vec3 s = GetObject().LocalScale();
  GetObject().SetLocalScale({s.x * 0.5f, s.y * 0.5f, s.z * 0.5f});
  // Widths are measured in the object's own units, which have just shrunk by half, so limits must
  // double to wrap or clip the text at the same place. Zero is left alone.
  if (label->OverflowWidth() != 0) label->SetOverflowWidth(label->OverflowWidth() * 2);
  switch (label->GetOverflow()) {
    case widgets::Overflow::ShrinkContent:
    case widgets::Overflow::ClampContent:
      label->SetDimensions(label->Width() * 2, label->Height() * 2);
      break;
    // Here the height follows from the text, so only the width has to be doubled.
    case widgets::Overflow::ResizeHeight:
      label->SetWidth(label->Width() * 2);
      break;
    case widgets::Overflow::ResizeFreely:
      break;
  }
}

// One generator with a fixed seed is shared by the tip labels, so each label takes the next number
// of a common sequence.
base::Random& SetGameTipLabel::TipRandom() {
  static base::Random random(0x71b5);
  return random;
}

void SetGameTipLabel::Start() {
  widgets::UILabel* label =
      GameTipLabel ? GameTipLabel : GetObject().GetComponent<widgets::UILabel>();
  if (!label) return;
  const int key = TipRandom().Range(0, core::GameConst::GameTipMaxCount + 1);
  label->SetText(LocalFormat("String_Explain_NPCTIP", key));
}

namespace {
std::string ImpossibleText(UIWidgetValue::eType type) {
  switch (type) {
    case UIWidgetValue::eType::User:
      return LocalText("String_UI_Alliance", 40114);
    case UIWidgetValue::eType::Storage:
      return LocalText("String_UI_Alliance", 40149);
    case UIWidgetValue::eType::Collect:
      return LocalText("String_UI_Alliance", 40173);
  }
  return {};
}
// Lets callers leave the present text in place for a value outside the enum, where ImpossibleText
// would give an empty string and blank the field.
bool KnownType(UIWidgetValue::eType type) {
  return type == UIWidgetValue::eType::User || type == UIWidgetValue::eType::Storage ||
         type == UIWidgetValue::eType::Collect;
}
}  // namespace

int UIWidgetValue::SlotOf(uint16_t stackableType) {
  switch (stackableType) {
    case 3:  // RT_Food
      return 0;
    case 4:  // RT_Wood
      return 1;
    case 5:  // RT_Stone
      return 2;
    default:
      return 3;
  }
}

void UIWidgetValue::Start() {
  // Submits on leaving the field; no digit filter, since the refusal texts go here too.
  for (widgets::UIInput* in : Inputs) rules::GameUtils::SetUIInput_Integer(in);
}

// Rows beyond the end of the list count as None, so a short or empty list is allowed.
UIWidgetValue::PostResourceState UIWidgetValue::StateAt(std::size_t i) const {
  return i < isPostList.size() ? isPostList[i] : PostResourceState::None;
}

void UIWidgetValue::SetIsPostList(std::vector<PostResourceState> list) {
  isPostList = std::move(list);
  // Runs to the longer of the two lists, since either may have fewer widgets. Only Be enables a
  // row: with {Be, Impossible} and four rows, row 0 is enabled and rows 1 to 3 are disabled.
  for (std::size_t i = 0; i < Sliders.size() || i < Inputs.size(); ++i) {
    const bool on = StateAt(i) == PostResourceState::Be;
    if (i < Sliders.size() && Sliders[i]) Sliders[i]->SetEnabled(on);
    if (i < Inputs.size() && Inputs[i]) Inputs[i]->SetEnabled(on);
  }
}

void UIWidgetValue::SetUILabel(const std::vector<packet_client2continent::Resource>& res,
                               eType postType) {
  for (std::size_t i = 0; i < Labels.size() && i < res.size(); ++i) {
    const auto slot = static_cast<std::size_t>(SlotOf(res[i].Type));
    widgets::UILabel* label = slot < Labels.size() ? Labels[slot] : nullptr;
    if (!label) continue;
    switch (StateAt(i)) {
      case PostResourceState::Impossible:
        if (KnownType(postType)) label->SetText(ImpossibleText(postType));
        break;
      case PostResourceState::Be:
        label->SetText(base::Format("{0:N0}", res[i].Amount));
        break;
      default:
        label->SetText("0");
        break;
    }
  }
}

// The two lists are paired by position and the type is read from maxRes alone, so both must hold
// the same resources in the same order.
void UIWidgetValue::SetUISliderInput(const std::vector<packet_client2continent::Resource>& curRes,
                                     const std::vector<packet_client2continent::Resource>& maxRes,
                                     eType postType) {
  if (Sliders.empty() || Inputs.empty()) return;
  for (std::size_t i = 0; i < Sliders.size() && i < maxRes.size() && i < curRes.size(); ++i) {
    const auto slot = static_cast<std::size_t>(SlotOf(maxRes[i].Type));
    widgets::UISlider* slider = slot < Sliders.size() ? Sliders[slot] : nullptr;
    widgets::UIInput* input = slot < Inputs.size() ? Inputs[slot] : nullptr;
    if (!input) continue;
    switch (StateAt(slot)) {
      case PostResourceState::Impossible:
        if (KnownType(postType)) input->Set(ImpossibleText(postType), false);
        break;
      case PostResourceState::Be: {
        // A negative maximum is raised to 0 because std::clamp needs its lower bound not to exceed
        // the upper. With a maximum of 1000, a current amount of 250 writes "250" and puts the
        // slider at 0.25, while 1500 is cut to 1000 and gives 1.
        const int64_t max = std::max<int64_t>(0, maxRes[i].Amount);
        const int64_t amount = std::clamp<int64_t>(curRes[i].Amount, 0, max);
        input->Set(std::to_string(amount), false);
        if (slider) {
          // Quietly: the slider's own change handler would write the input back.
          widgets::EventList listeners;
          listeners.swap(slider->onChange);
          slider->SetValue(
              max > 0 ? static_cast<float>(static_cast<double>(amount) / static_cast<double>(max))
                      : 0.f);
          // Puts the handlers back. Leaving the block between the two swaps would lose them
          // together with the local list.
          listeners.swap(slider->onChange);
        }
        break;
      }
      default:
        input->Set("0", false);
        break;
    }
  }
}

}  // namespace ui
