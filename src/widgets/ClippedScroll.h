// A list's scroll view, clipped to its area.
#pragma once

#include "widgets/Layout.h"

namespace widgets {

// Makes `sc` scroll along `movement` within a w × h clip (a template's own clipping is kept);
// the list's rebuild calls ResetPosition to start again at the top.
void MakeClippedScroll(UIScrollView& sc, Movement movement, float w, float h);

// Puts the panel's clip region on its dump line ("clipRegion=x,y,w,h"), for screens that move it.
void ShowClipOnDump(engine::Object& obj);

inline void MakeVerticalScroll(UIScrollView& sc, float w, float h) {
  MakeClippedScroll(sc, Movement::Vertical, w, h);
}

}  // namespace widgets
