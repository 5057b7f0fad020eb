/*
 * Checks how renderers and particles are slotted around a widget's draw call, how an object turns
 * towards a target, and when an effect reports its end. The order components read the target's
 * queue on a frame and write it, plus an offset, into the materials below them. Position setters
 * act at once, while a change of the target's own queue needs another frame. The effect test fills
 * process-wide tables and a view loader, and clears them itself.
 */
#include <gtest/gtest.h>

#include "UITestSupport.h"
#include "engine/Renderer.h"
#include "tables/DataTables.h"
#include "tables/groups/DisplayEffectTable.h"
#include "ui/EffectManager.h"
#include "ui/RenderOrder.h"
#include "ui/ZoomCamera.h"
#include "widgets/ViewTemplate.h"

namespace ui {
namespace {

class RenderOrderTest : public testing::UITest {
 protected:
  // A widget under a panel whose draw call sits at queue 3000, sorting order 4.
  widgets::UIWidget* Target() {
    engine::Object* panel = root_->CreateChild("Panel");
    panel->AddComponent<widgets::UIPanel>()->sortingOrder = 4;
    return panel->CreateChild("Badge")->AddComponent<widgets::UIWidget>();
  }
  static engine::Renderer* Renderer(engine::Object* o) {
    auto* r = o->AddComponent<engine::Renderer>();
    // A material per renderer keeps the queues apart; with a shared one, writing one renderer's
    // queue would change the other's as well.
    r->material = std::make_shared<engine::Material>();
    return r;
  }
};

TEST_F(RenderOrderTest, RenderersDrawJustInFrontOfOrBehindTheTarget) {
  widgets::UIWidget* target = Target();
  engine::Object* fx = root_->CreateChild("Fx");
  engine::Renderer* a = Renderer(fx->CreateChild("A"));
  engine::Object* hidden = fx->CreateChild("B");
  engine::Renderer* b = Renderer(hidden);
  hidden->SetActive(false);  // inactive renderers follow too
  auto* m = fx->AddComponent<RenderQueueModifier>();
  m->m_Target = target;
  Frames(1);
  // In front is the target's queue plus one, 3000 + 1, and the sorting order is copied from the
  // panel above the target.
  EXPECT_EQ(a->material->renderQueue, 3001);
  EXPECT_EQ(b->material->renderQueue, 3001);
  EXPECT_EQ(a->sortingOrder, 4);
  m->m_RenderPos(RenderQueueModifier::RenderPos::BACK);
  // The setter applies the new place without a frame: 3000 - 1 = 2999.
  EXPECT_EQ(a->material->renderQueue, 2999);
  target->renderQueue = 3100;  // the toolkit rebuilt the draw call
  Frames(1);
  // The chosen side is kept when the target's queue moves: 3100 - 1 = 3099.
  EXPECT_EQ(a->material->renderQueue, 3099);

  // Without a target: the template's queue and layer.
  engine::Object* lone = root_->CreateChild("Lone");
  engine::Renderer* c = Renderer(lone);
  c->sortingLayerName = "Effects";
  lone->AddComponent<RenderQueueModifier>();
  Frames(1);
  EXPECT_EQ(c->material->renderQueue, 3010);
  EXPECT_EQ(c->sortingLayerName, "Default");

  // Particles take the draw call's queue plus their offset, on a copy of the given material.
  engine::Object* sparks = root_->CreateChild("Sparks");
  engine::Renderer* d = Renderer(sparks);
  auto shared = std::make_shared<engine::Material>();
  auto* p = sparks->AddComponent<UIParticleManager>();
  p->m_Target = target;
  p->m_Material = shared;
  Frames(1);
  // The target still stands at 3100 from the step above, and the default offset is 0.
  EXPECT_EQ(d->material->renderQueue, 3100);
  EXPECT_NE(d->material, shared);
  p->SetRenderPos(UIParticleManager::RenderPos::FRONT);
  EXPECT_EQ(d->material->renderQueue, 3101);
  // The given material keeps its queue, so other users of it are not reordered.
  EXPECT_EQ(shared->renderQueue, 3000);
}

TEST_F(RenderOrderTest, LookAtTurnsTowardsItsTargetAndKeepsItsRotationWhenTooClose) {
  engine::Object* turret = root_->CreateChild("Turret");
  engine::Object* target = root_->CreateChild("Target");
  target->SetLocalPosition({10, 0, 0});
  auto* look = turret->AddComponent<LookAtTarget_EditModeAble>();
  look->target = target;
  Frames(1);
  // Rotating the forward axis (0, 0, 1) gives the facing direction. Its x runs from 0 at the start
  // to 1 when the turret faces the target on the x axis.
  const float firstTurn = (turret->Rotation() * engine::Vec3{0, 0, 1}).x;
  EXPECT_GT(firstTurn, 0);
  EXPECT_LT(firstTurn, 0.99f);  // a blend, not a snap
  Frames(60);
  EXPECT_NEAR((turret->Rotation() * engine::Vec3{0, 0, 1}).x, 1, 1e-3f);

  const engine::Quat before = turret->Rotation();
  // At 0.0005 units there is hardly a direction left to turn by, so the rotation has to stay as it
  // was.
  target->SetLocalPosition({0.0005f, 0, 0});
  Frames(5);
  EXPECT_EQ(turret->Rotation(), before);
}

TEST_F(RenderOrderTest, AnEffectWithParticlesCallsBackAfterTheirDuration) {
  datatables::DataTables::instance().Reset();
  nDataTables::cDisplayEffectMapping row;
  row.PrefabRoute = "Effect";
  row.PrefabName = "Sparks";
  row.DisplayEffect = nDataTables::DisplayEffect::DE_effect_combatpower_up_notipopup;
  datatables::DisplayEffectTable()->DisplayEffectMapping.push_back(row);
  widgets::ViewTemplates::SetLoader([](std::string_view path) -> std::optional<std::string> {
    // The path is the row's route and name joined by a slash.
    if (path == "Effect/Sparks") return R"({"name": "Sparks", "children": [{"name": "Burst"}]})";
    return std::nullopt;
  });
  auto* fx = EffectManager::instance();
  // The particle system is added to the loaded original before Play, since the wait is taken from
  // its duration.
  fx->GetOriginalObject(row.DisplayEffect)
      ->Find("Burst")
      ->AddComponent<engine::ParticleSystem>()
      ->duration = 1;
  int calls = 0;
  fx->Play(row.DisplayEffect, root_, 0.f, [&] { ++calls; });
  // At 30 frames a second, 29 frames are 0.97 s and 31 are 1.03 s. The exact 1 s frame is skipped
  // because summed steps may round either way.
  Frames(29);
  EXPECT_EQ(calls, 0);
  Frames(2);
  EXPECT_EQ(calls, 1);
  // The loader, the view cache and the tables outlive the engine, so they are emptied here for the
  // tests that follow.
  widgets::ViewTemplates::SetLoader(nullptr);
  widgets::ViewTemplates::ClearCache();
  datatables::DataTables::instance().Reset();
}

}  // namespace
}  // namespace ui
