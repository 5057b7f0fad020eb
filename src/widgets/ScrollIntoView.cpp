#include "widgets/ScrollIntoView.h"

#include "widgets/Layout.h"

namespace widgets {

void ScrollLowerEdgeIntoView(engine::Object& cell) {
  auto* scroll = cell.GetComponentInParent<UIScrollView>();
  UIPanel* panel = scroll ? scroll->Panel() : nullptr;
  engine::Object* parent = panel ? panel->GetObject().Parent() : nullptr;
  if (!panel || !panel->HasClipping() || !parent) return;
  // The visible area's bottom edge and the cell's lowest point, both in the panel's parent.
  const float edge = panel->baseClipRegion.y + panel->GetObject().LocalPosition().y +
                     panel->ClipOffset().y - panel->baseClipRegion.height / 2;
  const float lowest = CalculateRelativeWidgetBounds(*parent, cell).Min().y;
  if (edge > lowest) scroll->MoveRelative({0, edge - lowest, 0});
}

}  // namespace widgets
