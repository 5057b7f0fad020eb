// The skill shows the hub plays, over the effect manager, the world map, the town view and the
// HUD that stand at the time. Each says false when its view is missing, so the hub applies the
// skill unshown; a show that starts calls back from its frame-stepped routine, never from the
// call that starts it (unless it lasts no time). It is also the effect manager's field view,
// over the world map that stands at the time.
//
//   app::SkillEffectScreens screens;
//   screens.Install();      // the SkillEffects service and the effect manager's field view
//   ...
//   screens.Uninstall();
//
// Hazards: main thread only; the routines run on the effect manager, so they finish (and call
// back) after the town view or the HUD has gone.
#pragma once

#include "core/services/WorldViews.h"
#include "ui/EffectManager.h"

namespace app {

class SkillEffectScreens final : public core::services::SkillEffects, public ui::EffectFieldView {
 public:
  void Install();
  void Uninstall();

  bool PlayField(nDataTables::DisplayEffect effect, const std::vector<int32_t>& pos,
                 bool moveCamera, core::voidDelegate done) override;
  bool PlayBuildingFadeOut(nDataTables::DisplayEffect effect,
                           const std::vector<int32_t>& buildingPositions, int32_t cameraBuildPoint,
                           core::voidDelegate done) override;
  bool PlayBlessing(core::voidDelegate done) override;
  bool PlayStamina(core::voidDelegate done) override;
  void MoveTraningUnit(int32_t buildingPos, uint16_t unitType) override;

  engine::Object* GetTile(int32_t x, int32_t y) override;
  void MoveViewport(int32_t x, int32_t y) override;

  // How long a show of an effect object lasts: the latest end among its particle systems
  // (start delay plus duration), 0 without any.
  static float ShowLength(const engine::Object& obj);

 private:
  core::services::SkillEffects* previous_ = nullptr;
  bool installed_ = false;
};

}  // namespace app
