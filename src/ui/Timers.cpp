#include "ui/Timers.h"

#include "engine/Engine.h"
#include "engine/Object.h"
#include "ui/UIManager.h"

namespace ui {

void ActiveTimer::StartTimer(float time, core::voidDelegate onFinish) {
  timer.Stop();
  GetObject().SetActive(true);
  timer = StartRoutine(Run(this, time, std::move(onFinish)));
}

engine::Routine ActiveTimer::Run(ActiveTimer* self, float time, core::voidDelegate onFinish) {
  co_await engine::WaitSeconds{time};
  self->GetObject().SetActive(false);
  if (onFinish) onFinish();
}

namespace {
// Runs on a manager that lives for the run, so hiding the object does not end the wait by
// the object's own routines going away.
engine::Routine HideAfter(engine::WeakHandle<AutoActive> who, float seconds) {
  co_await engine::WaitSeconds{seconds};
  if (AutoActive* a = who.Get()) a->SetActiveFalse();
}
}  // namespace

void AutoActive::OnEnable() {
  if (!enable) return;
  activeFalse.Stop();
  if (UIManager* m = UIManager::instance())
    activeFalse = m->StartRoutine(HideAfter(WeakAs<AutoActive>(), fDisableTime));
}

void DestroyTimer::Start() { StartRoutine(Run(this)); }

engine::Routine DestroyTimer::Run(DestroyTimer* self) {
  co_await engine::WaitSeconds{self->time};
  if (self->onDestory) self->onDestory();
  self->GetEngine().Destroy(&self->GetObject());
}

void DestroyTimer::OnDisable() {
  // Hidden or removed before its time: the object goes without the callback.
  GetEngine().Destroy(&GetObject());
}

}  // namespace ui
