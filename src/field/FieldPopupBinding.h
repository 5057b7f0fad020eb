// Binds a button of a view to one of its methods; the call does nothing once the view is gone.
//
//   field::BindClick(saveButton.Get(), this, &AddBookMarkPopup::OnClickSaveButton);
#pragma once

#include "widgets/Controls.h"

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
