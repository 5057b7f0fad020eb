// A list's scroll view, clipped to its area.
#pragma once

#include "widgets/Layout.h"

namespace widgets {

// Makes `sc` scroll along `movement` within a w × h clip (a template's own clipping is kept);
// the list's rebuild calls ResetPosition to start again at the top.
void MakeClippedScroll(UIScrollView& sc, Movement movement, float w, float h);

inline void MakeVerticalScroll(UIScrollView& sc, float w, float h) {
  MakeClippedScroll(sc, Movement::Vertical, w, h);
}

}  // namespace widgets
