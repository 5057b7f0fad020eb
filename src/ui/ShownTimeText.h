// The remaining-time text of a label that a countdown rewrites every step.
//
//   ui::ShownTimeText shown;            // one per label
//   shown.Show(*label, remainNanoSec);  // "01:05", formatted again only on a new second
//
// The text is formatted again only when its whole second changes or when something else has
// written the label meanwhile; otherwise the label is left as it is.
#pragma once

#include <cstdint>
#include <string>

#include "rules/text/TimeUtils.h"
#include "widgets/Label.h"

namespace ui {

class ShownTimeText {
 public:
  void Show(widgets::UILabel& label, int64_t nanoSec) {
    const int64_t sec = rules::GameUtils::ChangeNanoToSec(nanoSec);
    if (sec == sec_ && !text_.empty() && label.Text() == text_) return;
    sec_ = sec;
    text_ = rules::GameUtils::GetTimeTextUseSec(sec);
    label.SetText(text_);
  }

 private:
  int64_t sec_ = 0;
  std::string text_;
};

}  // namespace ui
