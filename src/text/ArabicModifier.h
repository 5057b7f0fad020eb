// Puts a label's text into right-to-left visual order: every text the label is given is
// wrapped to the label's box, its tags are put in place across the lines, and every line is
// shaped and reversed; the label then draws the result left to right.
//
//   obj->AddComponent<widgets::UILabel>();
//   obj->AddComponent<text::ArabicModifier>();     // hooks into the label when created
//   label->SetText(arabic);                        // ProcessedText() is the visual order
//
// Setting the same text again, or the label laying out the fixed text once more, costs two
// comparisons: the last text and its result are kept.
// Hazards: main thread only. The hook holds a weak handle: a label that outlives the modifier
// shows its texts unchanged.
#pragma once

#include <string>
#include <string_view>

#include "engine/Component.h"

namespace widgets {
class UILabel;
}

namespace text {

class ArabicModifier : public engine::Clonable<ArabicModifier> {
 public:
  ArabicModifier() = default;
  ArabicModifier(const ArabicModifier& other)
      : engine::Clonable<ArabicModifier>(other), debug(other.debug), isChatting(other.isChatting) {}

  bool debug = false;
  bool isChatting = false;
  std::string origin;
  std::string fixedString;
  widgets::UILabel* label = nullptr;

  void InitLabel();
  std::string ArabicModifierFunc(std::string_view s);
  std::string Fix();

 protected:
  void Awake() override { InitLabel(); }
  void Start() override { InitLabel(); }
};

}  // namespace text
