// What the emblem and insignia screens share: the hook observer of the gem screens on the
// screen's object, and small helpers for numbered rows ("<list>/<n>/...") made on
// demand, so that a screen without its template still shows every row in the dump.
//
//   auto* obs = content::EquipObserverOf(GetObject());
//   obs->onInsignia = [weak](BuildingType) { if (auto* s = weak.Get()) s->Init(); };
#pragma once

#include <functional>
#include <string>

#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/View.h"

namespace content {

class SlotEQObserver;

// The observer on the object, added on first use.
SlotEQObserver* EquipObserverOf(engine::Object& object);

// The row `n` (from 1) under `list`, shown; made when missing.
engine::Object& ShownRow(engine::Object& list, size_t n);
// Rows after `shown` under `list` hide.
void HideRowsAfter(engine::Object& list, size_t shown);
// The label at `path` under `parent`, made when missing.
widgets::UILabel& LabelAt(engine::Object& parent, const std::string& path);
// The button at `path` under `parent`, made when missing.
widgets::UIButton& ButtonAt(engine::Object& parent, const std::string& path);

template <class T>
T& ComponentOf(engine::Object& o) {
  auto* c = o.GetComponent<T>();
  if (!c) c = o.AddComponent<T>();
  return *c;
}

// The click runs `fn` on the view while it lives.
template <class V, class F>
void OnClick(widgets::UIButton& button, V* view, F fn) {
  auto weak = view->template WeakAs<V>();
  widgets::EventDelegate::Set(button.onClick, [weak, fn] {
    if (auto* self = weak.Get()) fn(*self);
  });
}

// Null-safe SetActive.
void ShowObject(engine::Object* o, bool on);

}  // namespace content
