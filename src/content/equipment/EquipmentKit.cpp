/*
 * Finds or makes a screen's numbered rows and controls by path, adding a missing component on
 * first use, so repeated calls reuse the same objects.
 */
#include "content/equipment/EquipmentKit.h"

#include "content/gems/GemMuseum.h"

namespace content {

SlotEQObserver* EquipObserverOf(engine::Object& object) {
  return &ComponentOf<SlotEQObserver>(object);
}

engine::Object& ShownRow(engine::Object& list, size_t n) {
  engine::Object* o = widgets::FindOrCreatePath(list, std::to_string(n));
  o->SetActive(true);
  return *o;
}

void HideRowsAfter(engine::Object& list, size_t shown) {
  // Rows count from 1, so shown = 3 starts hiding at row 4. The first missing number ends the
  // walk, so rows must be numbered without gaps.
  for (size_t i = shown + 1;; ++i) {
    engine::Object* o = widgets::FindByPath(list, std::to_string(i));
    if (!o) break;
    o->SetActive(false);
  }
}

widgets::UILabel& LabelAt(engine::Object& parent, const std::string& path) {
  engine::Object* o = widgets::FindOrCreatePath(parent, path);
  o->SetActive(true);
  return ComponentOf<widgets::UILabel>(*o);
}

widgets::UIButton& ButtonAt(engine::Object& parent, const std::string& path) {
  engine::Object* o = widgets::FindOrCreatePath(parent, path);
  return ComponentOf<widgets::UIButton>(*o);
}

void ShowObject(engine::Object* o, bool on) {
  if (o) o->SetActive(on);
}

}  // namespace content
