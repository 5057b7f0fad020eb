/*
 * Connects skill shows to whichever views are alive when a call arrives. Install puts one object
 * in two places, the SkillEffects service and the effect manager's field view, and Uninstall takes
 * it out of both. Play calls look up their view afresh, pass the show and its completion to the
 * effect manager and return whether it was taken on. While a field effect runs, the manager can
 * call back through GetTile and MoveViewport.
 */
#include "app/SkillEffectScreens.h"

#include <algorithm>
#include <optional>
#include <string>

#include "core/services/Services.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Renderer.h"
#include "field/DraggableObject.h"
#include "field/FieldObject.h"
#include "field/Tile.h"
#include "protocol/TownCommands.h"
#include "routine/HubAccess.h"
#include "routine/march/HubFieldTownMove.h"
#include "town/MyTownUI.h"
#include "ui/MainUI.h"

namespace app {

namespace {

// The world map while it is shown.
field::FieldObject* ShownField() {
  // A map that exists but is inactive or disabled counts as missing, so callers need only one null
  // check.
  field::FieldObject* map = field::FieldObject::Current();
  return map && map->IsActiveAndEnabled() ? map : nullptr;
}

}  // namespace

void SkillEffectScreens::Install() {
  // A second Install would store this object as its own predecessor, and Uninstall could then no
  // longer bring back the earlier service.
  if (installed_) return;
  previous_ = core::services::Set<core::services::SkillEffects>(this);
  ui::EffectManager::instance()->SetFieldView(this);
  installed_ = true;
}

void SkillEffectScreens::Uninstall() {
  if (!installed_) return;
  // Restores the earlier service only while this one is still registered, so a service set later
  // by someone else stays in place.
  if (core::services::Get<core::services::SkillEffects>() == this)
    core::services::Set<core::services::SkillEffects>(previous_);
  if (ui::EffectManager::HasInstance()) ui::EffectManager::instance()->ClearFieldView(this);
  installed_ = false;
}

bool SkillEffectScreens::PlayField(nDataTables::DisplayEffect effect,
                                   const std::vector<int32_t>& pos, bool moveCamera,
                                   core::voidDelegate done) {
  if (!ShownField()) return false;
  std::optional<std::vector<int32_t>> at;
  // An empty list becomes nullopt, so the manager sees "no positions given" rather than a list of
  // none.
  if (!pos.empty()) at = pos;
  ui::EffectManager::instance()->Play_Field(effect, std::move(at), moveCamera, std::move(done));
  return true;
}

bool SkillEffectScreens::PlayBuildingFadeOut(nDataTables::DisplayEffect effect,
                                             const std::vector<int32_t>& buildingPositions,
                                             int32_t cameraBuildPoint, core::voidDelegate done) {
  auto* fx = ui::EffectManager::instance();
  // Checked before the empty list: without a town view the answer is false and done is not called
  // here.
  if (!fx->HasTownView()) return false;
  if (buildingPositions.empty()) {
    // Nothing to fade: the skill still lands.
    if (done) done();
    return true;
  }
  // Only Pos is filled in for each building.
  std::vector<packet_client2continent::BuildingObj> buildings(buildingPositions.size());
  for (std::size_t i = 0; i < buildings.size(); ++i) buildings[i].Pos = buildingPositions[i];
  fx->Play_BuildingFadeOut(effect, cameraBuildPoint, buildings, std::move(done));
  return true;
}

bool SkillEffectScreens::PlayBlessing(core::voidDelegate done) {
  town::MyTownUI* view = town::MyTownUI::Current();
  if (!view) return false;
  // On the manager, so the completion still runs when the town view goes first.
  auto* fx = ui::EffectManager::instance();
  return fx->StartRoutine(view->PlayArtifactSkillEffect_blessing(std::move(done))).Valid();
}

float SkillEffectScreens::ShowLength(const engine::Object& obj) {
  // Delays of 0.5 and 1 with durations of 2 and 1 end at 2.5 and 2, so the length is 2.5.
  float length = 0;
  for (const engine::ParticleSystem* p : obj.GetComponentsInChildren<engine::ParticleSystem>(true))
    length = std::max(length, p->startDelayMultiplier + p->duration);
  return length;
}

bool SkillEffectScreens::PlayStamina(core::voidDelegate done) {
  ui::MainUI* hud = ui::MainUI::Current();
  // Null when the HUD, its view or the effect object is missing.
  engine::Object* glow = hud && hud->view ? hud->view->StaminaEffectObj.Get() : nullptr;
  if (!glow) return false;
  ui::EffectManager::instance()->Play(glow, ShowLength(*glow), std::move(done));
  return true;
}

// Purely visual and without a result: with no town view the walk is logged and dropped, not
// queued.
void SkillEffectScreens::MoveTraningUnit(int32_t buildingPos, uint16_t unitType) {
  if (town::MyTownUI* view = town::MyTownUI::Current())
    view->MoveTraningUnit(buildingPos, static_cast<nDataTables::UnitType>(unitType));
  else
    engine::log::Info("SkillEffectScreens: new units of barrack " + std::to_string(buildingPos) +
                      " without a town view to walk in");
}

engine::Object* SkillEffectScreens::GetTile(int32_t x, int32_t y) {
  field::FieldObject* map = ShownField();
  field::Tile* tile = map ? map->GetTile({x, y}) : nullptr;
  return tile ? &tile->GetObject() : nullptr;
}

// The tile buttons are stopped even when no map is shown; the drag is stopped after the viewport
// has moved.
void SkillEffectScreens::MoveViewport(int32_t x, int32_t y) {
  // Nothing may keep moving the map under the effect: the tile buttons nor a drag.
  if (auto* hub = routine::Hub<routine::HubFieldTownMove>()) hub->StopTileActionButtonMoved();
  field::FieldObject* map = ShownField();
  if (!map) return;
  map->MoveViewport({x, y});
  if (field::DraggableObject* drag = map->GetDraggableObject()) drag->SetDragStop();
}

}  // namespace app
