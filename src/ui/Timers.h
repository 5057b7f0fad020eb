// Components that give an object a lifetime of its own: shown for a while (ActiveTimer),
// hidden a fixed time after each showing (AutoActive), destroyed after a time (DestroyTimer).
//
//   obj->AddComponent<ui::ActiveTimer>()->StartTimer(2.0f, [] { ... });
//   auto* t = effect->AddComponent<ui::DestroyTimer>();  t->SetOnTime(1.5f);
//
// A DestroyTimer ends its object in every case: after its time (callback first), or at once,
// without the callback, when the object is hidden or the timer removed.
#pragma once

#include "core/Delegates.h"
#include "engine/Component.h"
#include "engine/Routine.h"

namespace ui {

class ActiveTimer : public engine::Clonable<ActiveTimer> {
 public:
  using OnFinishCallBack = core::voidDelegate;
  void StartTimer(float time, OnFinishCallBack onFinish);
  void StopTimer() { timer.Stop(); }

 private:
  static engine::Routine Run(ActiveTimer* self, float time, core::voidDelegate onFinish);
  engine::RoutineHandle timer;
};

class AutoActive : public engine::Clonable<AutoActive> {
 public:
  float fDisableTime = 1;
  bool enable = true;
  void SetActiveFalse() { GetObject().SetActive(false); }

 protected:
  void OnEnable() override;
  void OnDisable() override { activeFalse.Stop(); }
  void OnDestroy() override { activeFalse.Stop(); }

 private:
  engine::RoutineHandle activeFalse;
};

class DestroyTimer : public engine::Clonable<DestroyTimer> {
 public:
  float time = 1;
  core::voidDelegate onDestory;
  void SetOnTime(float t) { time = t; }
  void SetOnDestory(core::voidDelegate cb) { onDestory = std::move(cb); }

 protected:
  void Start() override;
  void OnDisable() override;

 private:
  static engine::Routine Run(DestroyTimer* self);
};

}  // namespace ui
