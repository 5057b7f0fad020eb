// Binds a button of a view to one of its methods; the call does nothing once the view is gone.
//
//   field::BindClick(saveButton.Get(), this, &AddBookMarkPopup::OnClickSaveButton);
#pragma once

#include <string>

#include "widgets/Controls.h"
#include "widgets/View.h"

namespace field {

template <class T>
void BindClick(widgets::UIButton* button, T* self, void (T::*method)()) {
  if (!button) return;
  auto weak = self->template WeakAs<T>();
  widgets::EventDelegate::Set(button->onClick, [weak, method] {
    if (T* s = weak.Get()) (s->*method)();
  });
}

}  // namespace field

namespace field {

// Adds a popup's observer component to its object once.
template <class T>
void AddObserverOnce(engine::Object& popup) {
  if (!popup.GetComponent<T>()) popup.AddComponent<T>();
}

// Row n (from 1) of a numbered list ("<list>/<n>"), made on first use and shown.
template <class T>
T* ShowNumberedRow(engine::Object& list, std::size_t n) {
  engine::Object* o = widgets::FindOrCreatePath(list, std::to_string(n));
  if (!o) return nullptr;
  o->SetActive(true);
  auto* row = o->template GetComponent<T>();
  return row ? row : o->template AddComponent<T>();
}

// Rows past the first n of a numbered list stay for a longer list later, hidden.
inline void HideNumberedRowsAfter(engine::Object& list, std::size_t n) {
  for (std::size_t i = n + 1;; ++i) {
    engine::Object* o = widgets::FindByPath(list, std::to_string(i));
    if (!o) break;
    o->SetActive(false);
  }
}

}  // namespace field
