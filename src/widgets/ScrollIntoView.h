// Brings a cell of a scroll view into sight from below: the view moves up just enough for the
// cell's lower edge to meet the bottom of the visible area.
//
//   widgets::ScrollLowerEdgeIntoView(*todayCell);  // a cell already in sight stays where it is
//
// The scroll view is the nearest one above the cell; a view without a clipped panel shows
// everything, so nothing moves.
#pragma once

#include "engine/Object.h"

namespace widgets {

void ScrollLowerEdgeIntoView(engine::Object& cell);

}  // namespace widgets
