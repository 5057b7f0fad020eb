#include "text/ArabicModifier.h"

#include <climits>

#include "core/Debug.h"
#include "engine/Object.h"
#include "text/ArabicFixer.h"
#include "text/ArabicFixerTool.h"
#include "widgets/Label.h"

namespace text {

void ArabicModifier::InitLabel() {
  if (label) return;
  label = GetComponent<widgets::UILabel>();
  if (!label) return;
  auto self = WeakAs<ArabicModifier>();
  // The label may outlive this component: the hook then shows texts unchanged.
  label->SetModifier([self](std::string_view s) -> std::string {
    if (ArabicModifier* m = self.Get()) return m->ArabicModifierFunc(s);
    return std::string(s);
  });
}

std::string ArabicModifier::ArabicModifierFunc(std::string_view s) {
  if (!origin.empty() && !fixedString.empty() && (s == origin || s == fixedString)) {
    return fixedString;
  }
  origin = std::string(s);
  return Fix();
}

std::string ArabicModifier::Fix() {
  std::string wrapped = origin;
  // A text without right-to-left letters shows as given: the line reversal would otherwise
  // carry its closing punctuation to the front, and the label breaks it by itself.
  const bool rightToLeft = ArabicFixerTool::HasArabicChar(origin);
  if (label && rightToLeft) {
    switch (label->GetOverflow()) {
      case widgets::Overflow::ShrinkContent:
      case widgets::Overflow::ResizeFreely:
        break;
      case widgets::Overflow::ResizeHeight:
        label->Wrap(origin, wrapped, INT_MAX);
        break;
      case widgets::Overflow::ClampContent:
      default:
        label->Wrap(origin, wrapped, label->Height());
        break;
    }
  }
  std::string result =
      rightToLeft ? ArabicFixer::Fix(ArabicFixer::FixBBCode(wrapped), true, false) : origin;
  if (debug) core::Debug::Log("==> " + result);
  fixedString = result;
  return result;
}

}  // namespace text
