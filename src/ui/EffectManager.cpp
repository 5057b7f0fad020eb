/*
 * Shows effect objects on a parent, on a field tile or on town buildings, and calls back when the
 * show has run. A display effect is resolved through its mapping row to one hidden original,
 * cached per effect; Play and the field path clone it, while the building path hands the original
 * itself to the town view. Timing lives in coroutines, which take their arguments by value because
 * they outlive the call that started them. Objects that must survive a wait are held by weak
 * handle and looked up again afterwards.
 */
#include "ui/EffectManager.h"

#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Renderer.h"
#include "protocol/TownCommands.h"
#include "tables/groups/DisplayEffectTable.h"
#include "widgets/ViewTemplate.h"

namespace ui {

namespace {
// The search resumes behind the inserted text, so the loop ends even when `to` contains `from`.
// `from` must not be empty, since an empty string matches at every position.
std::string ReplaceAll(std::string s, const std::string& from, const std::string& to) {
  for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
    s.replace(at, from.size(), to);
  return s;
}

// Scans linearly and returns the first match as a pointer into the table's own rows; null means
// that either the table or the row is absent.
const nDataTables::cDisplayEffectMapping* MappingRow(nDataTables::DisplayEffect effect) {
  auto table = datatables::DisplayEffectTable();
  if (!table) return nullptr;
  for (const auto& r : table->DisplayEffectMapping)
    if (r.DisplayEffect == effect) return &r;
  return nullptr;
}
}  // namespace

bool EffectManager::HasTemplate(DisplayEffect effect) { return MappingRow(effect) != nullptr; }

engine::Object* EffectManager::GetOriginalObject(DisplayEffect effect) {
  auto it = m_DicEffectObject.find(effect);
  // The cache holds weak handles, so an original destroyed in the meantime reads as null here and
  // is built again below. Failures are not cached: each further request looks again and logs
  // again.
  if (it != m_DicEffectObject.end() && it->second.Get()) return it->second.Get();
  const nDataTables::cDisplayEffectMapping* row = MappingRow(effect);
  if (!row) {
    engine::log::Error("Can't find DisplayEffectMapping! DisplayEffect : " +
                       std::string(base::EnumName(effect)));
    return nullptr;
  }
  // The literal is two backslash characters, so only doubled backslashes become a slash. A route
  // of A, two backslashes, B with the prefab name C gives A/B/C.
  std::string path = ReplaceAll(row->PrefabRoute, "\\\\", "/") + "/" + row->PrefabName;
  engine::Object* o = widgets::ViewTemplates::InstantiateHidden(GetEngine(), path, &GetObject());
  if (!o) {
    engine::log::Error("Can't find EffectPrefab! PrefabPath : " + path);
    return nullptr;
  }
  // Built hidden and kept so: copies of it start hidden too.
  m_DicEffectObject[effect] = o->Weak();
  return o;
}

engine::Object* EffectManager::GetCopyObject(DisplayEffect effect) {
  engine::Object* original = GetOriginalObject(effect);
  if (!original) return nullptr;
  // The clone gets no parent here; callers attach it where needed and a routine activates it
  // later.
  engine::Object* copy = GetEngine().Instantiate(*original, nullptr);
  if (!copy) return nullptr;
  copy->SetName(original->Name());
  return copy;
}

// The parent is set first because the local values are relative to it. Resetting them puts the
// object at the parent's origin with the parent's rotation and scale.
void EffectManager::AttachObject(engine::Object& obj, engine::Object& parent) {
  obj.SetParent(&parent, false);
  obj.SetLocalPosition({0, 0, 0});
  obj.SetLocalRotation(engine::Quat{});
  obj.SetLocalScale({1, 1, 1});
}

engine::Object* EffectManager::Play(DisplayEffect effect, engine::Object* parent,
                                    float startDelay) {
  return Play(effect, parent, startDelay, 0.f, nullptr);
}

// The callback comes one particle duration after the copy is shown: with a start delay of 0.5 and
// a duration of 2 it runs at about 2.5 seconds. Without a particle system the duration counts as
// 0. If no copy can be made, the result is null and the callback is not called.
engine::Object* EffectManager::Play(DisplayEffect effect, engine::Object* parent, float startDelay,
                                    core::voidDelegate callback) {
  engine::Object* copy = GetCopyObject(effect);
  if (!copy) return nullptr;
  if (parent) AttachObject(*copy, *parent);
  // The length of its particle system: the copy's own, else the first among its children.
  auto* particles = copy->GetComponent<engine::ParticleSystem>();
  if (!particles) particles = copy->GetComponentInChildren<engine::ParticleSystem>(true);
  const float callbackDelay = particles ? particles->duration : 0.f;
  StartRoutine(PlayRoutine(copy->Weak(), startDelay, callbackDelay, std::move(callback)));
  return copy;
}

engine::Object* EffectManager::Play(DisplayEffect effect, engine::Object* parent, float startDelay,
                                    float callbackDelay, core::voidDelegate callback) {
  engine::Object* copy = GetCopyObject(effect);
  if (!copy) return nullptr;
  if (parent) AttachObject(*copy, *parent);
  StartRoutine(PlayRoutine(copy->Weak(), startDelay, callbackDelay, std::move(callback)));
  return copy;
}

void EffectManager::Play(engine::Object* obj, float callbackDelay, core::voidDelegate callback) {
  Play(obj, 0.f, callbackDelay, std::move(callback));
}

// Works on an existing object instead of a clone and hides it again at the end. A null object
// gives an empty handle, so both delays still pass and the callback still runs.
void EffectManager::Play(engine::Object* obj, float startDelay, float callbackDelay,
                         core::voidDelegate callback) {
  engine::WeakHandle<engine::Object> weak =
      obj ? obj->Weak() : engine::WeakHandle<engine::Object>{};
  StartRoutine(OnOffRoutine(weak, startDelay, callbackDelay, std::move(callback)));
}

void EffectManager::Play_Field(DisplayEffect effect, std::optional<std::vector<int32_t>> pos,
                               bool moveCamera, core::voidDelegate callback) {
  // Only an omitted position falls back to the player's own town. A given but empty vector stays
  // empty: the camera does not move, and FieldRoutine finds no tile and goes straight to the
  // callback.
  if (!pos) {
    const auto& town = core::GameData::MyTownInfo;
    if (town && town->MyTownInfo_data && town->MyTownInfo_data->TownInfo)
      pos = town->MyTownInfo_data->TownInfo->FieldPos;
  }
  std::vector<int32_t> at = pos.value_or(std::vector<int32_t>{});
  if (moveCamera && fieldView_ && at.size() >= 2) fieldView_->MoveViewport(at[0], at[1]);
  StartRoutine(FieldRoutine(this, effect, std::move(at), std::move(callback)));
}

engine::Object* EffectManager::GetFieldEffectTarget(const std::vector<int32_t>& pos) {
  if (!fieldView_ || pos.size() < 2) return nullptr;
  return fieldView_->GetTile(pos[0], pos[1]);
}

engine::Routine EffectManager::PlayRoutine(engine::WeakHandle<engine::Object> copy,
                                           float startDelay, float callbackDelay,
                                           core::voidDelegate callback) {
  if (startDelay > 0) co_await engine::WaitSeconds{startDelay};
  // The copy may have been destroyed during the delay; then showing it is skipped but the callback
  // still runs. Unlike OnOffRoutine, this one never hides the object again.
  if (engine::Object* o = copy.Get()) o->SetActive(true);
  co_await engine::WaitSeconds{callbackDelay};
  if (callback) callback();
}

engine::Routine EffectManager::OnOffRoutine(engine::WeakHandle<engine::Object> obj,
                                            float startDelay, float callbackDelay,
                                            core::voidDelegate callback) {
  co_await engine::WaitSeconds{startDelay};
  if (engine::Object* o = obj.Get()) o->SetActive(true);
  co_await engine::WaitSeconds{callbackDelay};
  if (engine::Object* o = obj.Get()) o->SetActive(false);
  if (callback) callback();
}

engine::Routine EffectManager::FieldRoutine(EffectManager* self, DisplayEffect effect,
                                            std::vector<int32_t> pos, core::voidDelegate callback) {
  co_await engine::WaitSeconds{self->m_StartDelay};
  // The tile is looked up after the delay and used without another wait in between, so the raw
  // pointer is not held across a suspension.
  engine::Object* tile = self->GetFieldEffectTarget(pos);
  if (!tile) {
    if (callback) callback();
    co_return;
  }
  engine::Object* copy = self->GetCopyObject(effect);
  if (!copy) {
    // Whatever waits on the show still runs without its picture.
    if (callback) callback();
    co_return;
  }
  AttachObject(*copy, *tile);
  copy->SetActive(true);
  // The field show waits a fixed two seconds, whatever the length of the effect's particle system.
  co_await engine::WaitSeconds{2.0};
  if (callback) callback();
}

// ---------------------------------------------------------------------------------------------
// Building effects

namespace {
bool HasBuildingAt(int point) {
  const auto& town = core::GameData::MyTownInfo;
  // Rejects the -1 that FindBuildingPos returns for a building type the town does not have.
  if (point < 0 || !town || !town->MyBuildingInfo_data || !town->MyBuildingInfo_data->Buildings)
    return false;
  for (const auto& b : *town->MyBuildingInfo_data->Buildings)
    if (b.Pos == point) return true;
  return false;
}
}  // namespace

int EffectManager::FindBuildingPos(nDataTables::BuildingType type) {
  const auto& town = core::GameData::MyTownInfo;
  const auto* b = town ? town->GetBuildingObj(type) : nullptr;
  return b ? b->Pos : -1;
}

void EffectManager::Play_Building(DisplayEffect effect, int buildPointIdx) {
  StartRoutine(BuildingRoutine(this, effect, buildPointIdx, 0.f, false, nullptr));
}

void EffectManager::Play_Building(DisplayEffect effect, nDataTables::BuildingType type) {
  Play_Building(effect, FindBuildingPos(type));
}

void EffectManager::Play_Building(
    DisplayEffect effect, const std::vector<packet_client2continent::BuildingObj>& buildings) {
  // The camera point -1 is a placeholder: with zoom off PlaceAtPoints does not look it up.
  StartRoutine(BuildingListRoutine(this, effect, -1, buildings, 0.f, false, nullptr));
}

void EffectManager::Play_BuildingFadeOut(DisplayEffect effect, nDataTables::BuildingType type,
                                         core::voidDelegate callback) {
  StartRoutine(BuildingRoutine(this, effect, FindBuildingPos(type), m_StartDelay, true,
                               std::move(callback)));
}

void EffectManager::Play_BuildingFadeOut(
    DisplayEffect effect, int cameraBuildPointIdx,
    const std::vector<packet_client2continent::BuildingObj>& buildings,
    core::voidDelegate callback) {
  StartRoutine(BuildingListRoutine(this, effect, cameraBuildPointIdx, buildings, m_StartDelay, true,
                                   std::move(callback)));
}

// Adds the effect to the given build points, either at once or when the view calls back from its
// zoom. Zooming needs a build point object for cameraPoint; if there is none, the parts are placed
// immediately. With a target but no original the camera still moves, and the placing step then
// returns without adding anything.
void EffectManager::PlaceAtPoints(DisplayEffect effect, int cameraPoint, std::vector<int> points,
                                  bool zoom) {
  engine::Object* original = GetOriginalObject(effect);
  EffectTownView* view = townView_;
  if (!view) return;
  engine::WeakHandle<engine::Object> weak =
      original ? original->Weak() : engine::WeakHandle<engine::Object>{};
  // The view may keep this closure beyond the current call, so it owns the points and holds the
  // manager and the original weakly.
  auto place = [weak, points = std::move(points), manager = WeakAs<EffectManager>()] {
    // The view may have gone while the camera moved.
    auto* self = manager.Get();
    engine::Object* o = weak.Get();
    if (!self || !o || !self->townView_) return;
    for (int p : points) self->townView_->AddBuildingParts(p, *o);
  };
  engine::Object* target = zoom ? view->FindBuildPoint(cameraPoint) : nullptr;
  if (target)
    view->ZoomToTarget(target->LocalPosition(), 0.3f, std::move(place));
  else if (original)
    place();
}

engine::Routine EffectManager::BuildingRoutine(EffectManager* self, DisplayEffect effect, int point,
                                               float startDelay, bool zoom,
                                               core::voidDelegate callback) {
  // Checked before the delay, against the buildings known at that moment. With no building at the
  // point the routine ends without the callback.
  if (!HasBuildingAt(point)) co_return;
  if (startDelay > 0) co_await engine::WaitSeconds{startDelay};
  // Without a template the immediate form stops here; the zoom form still moves the camera.
  if (!zoom && !self->GetOriginalObject(effect)) co_return;
  self->PlaceAtPoints(effect, point, {point}, zoom);
  // PlaceAtPoints does not wait for a zoom to finish, so the callback can run while the camera is
  // still moving and before the parts are added.
  if (callback) callback();
}

engine::Routine EffectManager::BuildingListRoutine(
    EffectManager* self, DisplayEffect effect, int cameraPoint,
    std::vector<packet_client2continent::BuildingObj> buildings, float startDelay, bool zoom,
    core::voidDelegate callback) {
  if (startDelay > 0) co_await engine::WaitSeconds{startDelay};
  std::vector<int> points;
  // Positions are taken as given, without the HasBuildingAt check of the single form. An empty
  // list places nothing, yet the callback still runs.
  for (const auto& b : buildings) points.push_back(b.Pos);
  self->PlaceAtPoints(effect, cameraPoint, std::move(points), zoom);
  if (callback) callback();
}

}  // namespace ui
