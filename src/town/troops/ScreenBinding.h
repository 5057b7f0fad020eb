// What every troop and defence screen does the same way: a button bound to a member of the
// screen through a weak handle, and the observer that hands the hub's hooks to the screen on
// its object.
//
//   BindClick(*this, TrainButton.Get(), &UnitTrainingUI::SelectTrainingBtn);
//   class UnitTrainingObserver : public ScreenObserver<UnitTrainingUI> { ... With(...) ... };
#pragma once

#include "core/GameNotification.h"
#include "engine/Object.h"
#include "widgets/Controls.h"

namespace town {

template <class T, class Owner>
void BindClick(T& screen, widgets::UIButton* button, void (Owner::*fn)()) {
  auto weak = screen.template WeakAs<T>();
  widgets::EventDelegate::Set(button->onClick, [weak, fn] {
    if (auto* self = weak.Get()) (self->*fn)();
  });
}

template <class Screen>
class ScreenObserver : public core::GameNotification {
 protected:
  template <class F>
  void With(F&& f) {
    if (auto* s = GetObject().template GetComponent<Screen>()) f(*s);
  }
};

}  // namespace town
