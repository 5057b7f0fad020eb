// Visual effects by DisplayEffect: each effect's view template is loaded once and kept hidden;
// plays show copies under a parent after a start delay and call back after a further delay.
// An existing object can also be shown for a while and hidden again.
//
//   auto* fx = ui::EffectManager::instance();
//   fx->Play(nDataTables::DisplayEffect::DE_effect_combatpower_up_notipopup, slot);   // shown
//   fx->Play(obj, 0.f, [] { ... });      // shown next frame, hidden and called back after
//
// The routines run on the manager, so they finish (and call back) even when the caller is gone;
// they skip showing and hiding an object that no longer exists.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "core/Delegates.h"
#include "core/MonoSingleton.h"
#include "engine/Routine.h"
#include "engine/WeakHandle.h"
#include "tables/enums/EffectEnums.h"

namespace ui {

class EffectManager : public core::MonoSingleton<EffectManager> {
 public:
  using DisplayEffect = nDataTables::DisplayEffect;
  float m_StartDelay = 0.5f;

  engine::Object* GetOriginalObject(DisplayEffect effect);
  engine::Object* GetCopyObject(DisplayEffect effect);
  static void AttachObject(engine::Object& obj, engine::Object& parent);

  engine::Object* Play(DisplayEffect effect, engine::Object* parent, float startDelay = 0);
  // The callback waits for the copy's own length (0 without one).
  engine::Object* Play(DisplayEffect effect, engine::Object* parent, float startDelay,
                       core::voidDelegate callback);
  engine::Object* Play(DisplayEffect effect, engine::Object* parent, float startDelay,
                       float callbackDelay, core::voidDelegate callback);
  // Shows an existing object for a while.
  void Play(engine::Object* obj, float callbackDelay, core::voidDelegate callback);
  void Play(engine::Object* obj, float startDelay, float callbackDelay,
            core::voidDelegate callback);
  // On the field tile that `findTile` gives for the position (none: the callback runs at once).
  void Play_Field(DisplayEffect effect, engine::Object* tile, core::voidDelegate callback);

 private:
  static engine::Routine PlayRoutine(engine::WeakHandle<engine::Object> copy, float startDelay,
                                     float callbackDelay, core::voidDelegate callback);
  static engine::Routine OnOffRoutine(engine::WeakHandle<engine::Object> obj, float startDelay,
                                      float callbackDelay, core::voidDelegate callback);
  static engine::Routine FieldRoutine(EffectManager* self, DisplayEffect effect,
                                      engine::WeakHandle<engine::Object> tile,
                                      core::voidDelegate callback);
  std::map<DisplayEffect, engine::WeakHandle<engine::Object>> m_DicEffectObject;
};

}  // namespace ui
