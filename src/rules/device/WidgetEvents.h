// Binding a button's or a toggle's events to one method of a view with a fixed value, so a list
// of buttons can share one handler that is told which entry was pressed.
//
//   rules::GameUtils::SetTkuiEvent(button->onClick, this, &ShopView::OnClickTab, BuildingType(3));
//
// The binding replaces what the list held. It holds the component weakly: once the component
// is destroyed, the event does nothing.
#pragma once

#include <utility>

#include "engine/Component.h"
#include "widgets/Controls.h"

namespace rules::GameUtils {

template <class C, class T, class V>
void SetTkuiEvent(widgets::EventList& list, C* component, void (C::*callback)(T), V value) {
  list.clear();
  if (!component || !callback) return;
  widgets::EventDelegate::Add(
      list, [weak = component->template WeakAs<C>(), callback, value = std::move(value)] {
        if (C* c = weak.Get()) (c->*callback)(value);
      });
}

template <class C, class T, class V>
void SetTkuiEvent(widgets::UIToggle* toggle, C* component, void (C::*callback)(T), V value) {
  if (!toggle) return;
  SetTkuiEvent(toggle->onChange, component, callback, std::move(value));
}

}  // namespace rules::GameUtils
