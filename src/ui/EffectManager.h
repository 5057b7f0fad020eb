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
//
// Building effects go through the town view's `EffectTownView`, which the view installs while it
// lives (`SetTownView`); without it they place nothing.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "core/Delegates.h"
#include "core/MonoSingleton.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "engine/WeakHandle.h"
#include "protocol/CoreRecords.h"
#include "tables/enums/EffectEnums.h"
#include "tables/enums/TownEnums.h"

namespace ui {

// What the field effects need of the field view.
class EffectFieldView {
 public:
  virtual ~EffectFieldView() = default;
  // The tile's object in the tile pool; null when the view is hidden or the tile not loaded.
  virtual engine::Object* GetTile(int32_t x, int32_t y) = 0;
  // Stops the moving tile buttons and any drag, and moves the viewport to the tile.
  virtual void MoveViewport(int32_t x, int32_t y) = 0;
};

// What the building effects need of the town view.
class EffectTownView {
 public:
  virtual ~EffectTownView() = default;
  virtual engine::Object* FindBuildPoint(int pointIdx) = 0;
  // A shown copy of the effect's template under the point's parts; null without the point.
  virtual engine::Object* AddBuildingParts(int pointIdx, const engine::Object& original) = 0;
  // Zooms the town camera to a local position at its current zoom size; `onDone` runs once,
  // when the zoom ends (at once without a camera).
  virtual void ZoomToTarget(engine::Vec3 localPos, float duration, core::voidDelegate onDone) = 0;
};

class EffectManager : public core::MonoSingleton<EffectManager> {
 public:
  using DisplayEffect = nDataTables::DisplayEffect;
  float m_StartDelay = 0.5f;

  // Whether the mapping sheet names a template for the effect (asking for one it lacks is logged
  // as an error).
  static bool HasTemplate(DisplayEffect effect);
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
  // On the field tile at the position (none: the lord's own town tile), after the start delay,
  // moving the field camera there first when asked; the callback runs 2 s after the effect
  // shows, or at once when the tile is not on screen.
  void Play_Field(DisplayEffect effect, std::optional<std::vector<int32_t>> pos, bool moveCamera,
                  core::voidDelegate callback);
  // The tile's object at the position; null without a shown field view or a loaded tile.
  engine::Object* GetFieldEffectTarget(const std::vector<int32_t>& pos);

  // At a build point of one of the lord's buildings; nothing when no building stands there.
  void Play_Building(DisplayEffect effect, int buildPointIdx);
  void Play_Building(DisplayEffect effect, nDataTables::BuildingType type);
  void Play_Building(DisplayEffect effect,
                     const std::vector<packet_client2continent::BuildingObj>& buildings);
  // After the start delay the camera zooms to the point and the effect shows when it arrives;
  // the callback runs as the zoom starts.
  void Play_BuildingFadeOut(DisplayEffect effect, nDataTables::BuildingType type,
                            core::voidDelegate callback);
  void Play_BuildingFadeOut(DisplayEffect effect, int cameraBuildPointIdx,
                            const std::vector<packet_client2continent::BuildingObj>& buildings,
                            core::voidDelegate callback);
  // The Pos of the lord's building of that type, or -1.
  static int FindBuildingPos(nDataTables::BuildingType type);

  void SetFieldView(EffectFieldView* view) { fieldView_ = view; }
  void ClearFieldView(EffectFieldView* view) {
    if (fieldView_ == view) fieldView_ = nullptr;
  }
  // The town view installs itself while it lives; it clears only its own entry.
  void SetTownView(EffectTownView* view) { townView_ = view; }
  void ClearTownView(EffectTownView* view) {
    if (townView_ == view) townView_ = nullptr;
  }
  bool HasTownView() const { return townView_ != nullptr; }
  bool HasFieldView() const { return fieldView_ != nullptr; }

 private:
  static engine::Routine PlayRoutine(engine::WeakHandle<engine::Object> copy, float startDelay,
                                     float callbackDelay, core::voidDelegate callback);
  static engine::Routine OnOffRoutine(engine::WeakHandle<engine::Object> obj, float startDelay,
                                      float callbackDelay, core::voidDelegate callback);
  static engine::Routine FieldRoutine(EffectManager* self, DisplayEffect effect,
                                      std::vector<int32_t> pos, core::voidDelegate callback);
  static engine::Routine BuildingRoutine(EffectManager* self, DisplayEffect effect, int point,
                                         float startDelay, bool zoom, core::voidDelegate callback);
  static engine::Routine BuildingListRoutine(
      EffectManager* self, DisplayEffect effect, int cameraPoint,
      std::vector<packet_client2continent::BuildingObj> buildings, float startDelay, bool zoom,
      core::voidDelegate callback);
  // Zooms to the point (when asked and possible), then places a copy at every point.
  void PlaceAtPoints(DisplayEffect effect, int cameraPoint, std::vector<int> points, bool zoom);
  std::map<DisplayEffect, engine::WeakHandle<engine::Object>> m_DicEffectObject;
  EffectTownView* townView_ = nullptr;
  EffectFieldView* fieldView_ = nullptr;
};

}  // namespace ui
