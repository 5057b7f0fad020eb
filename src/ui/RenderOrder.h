// Keeping renderers (models, particle effects) next to a widget in the drawing order: just in
// front of or just behind the draw call that holds the target widget.
//
//   auto* m = effect->AddComponent<ui::RenderQueueModifier>();
//   m->m_Target = badgeSprite;            // its renderers draw at the badge's queue + 1
//   auto* p = particles->AddComponent<ui::UIParticleManager>();
//   p->m_Target = reelSprite;
//   p->SetRenderPos(ui::UIParticleManager::RenderPos::BACK);
//
// Headless, a widget's draw call is the one its panel would build: present while the widget is
// active under a panel, with the widget's render queue and the panel's sorting order.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Renderer.h"
#include "engine/WeakHandle.h"

namespace widgets {
class UIWidget;
}

namespace ui {

// The draw call that holds a widget, as far as the drawing order needs it.
struct WidgetDrawCall {
  std::string_view sortingLayerName = "Default";
  int sortingOrder = 0;
  int renderQueue = 3000;
};
std::optional<WidgetDrawCall> DrawCallOf(const widgets::UIWidget* widget);

class RenderQueueModifier : public engine::Clonable<RenderQueueModifier> {
 public:
  enum class RenderPos { FRONT = 0, BACK = 1 };

  widgets::UIWidget* m_Target = nullptr;

  const std::string& sortingLayerName() const { return _sortingLayerName; }
  void sortingLayerName(const std::string& name);
  int sortingOrder() const { return _sortingOrder; }
  void sortingOrder(int order);
  RenderPos m_RenderPos() const { return _RenderPos; }
  // Stores it and, next to a draw call, puts the queue just in front of or behind it.
  void m_RenderPos(RenderPos pos);
  int m_RenderQueue() const { return _RenderQueue; }
  void m_RenderQueue(int queue);

  // Follows the target's draw call; the renderers are written only when something changed.
  void UpdateTarget();
  const std::vector<engine::WeakHandle<engine::Renderer>>& Renderers() const { return _renderers; }

 protected:
  void Start() override;
  void LateUpdate() override { UpdateTarget(); }

 private:
  void Apply();
  std::string _sortingLayerName = "Default";
  int _sortingOrder = 0;
  RenderPos _RenderPos = RenderPos::FRONT;
  int _RenderQueue = 3010;
  std::vector<engine::WeakHandle<engine::Renderer>> _renderers;
  bool applied_ = false;  // the renderers hold the values above
};

class UIParticleManager : public engine::Clonable<UIParticleManager> {
 public:
  enum class RenderPos { BACK = -1, CURRENT = 0, FRONT = 1 };

  widgets::UIWidget* m_Target = nullptr;
  // A material to use instead of the renderer's own; the renderer gets its own copy.
  std::shared_ptr<engine::Material> m_Material;

  RenderPos renderPos() const { return m_RenderPos; }
  void SetRenderPos(RenderPos pos);
  void UpdateTarget() { Apply(); }

 protected:
  void Start() override;
  void LateUpdate() override { Apply(); }

 private:
  void Apply();
  RenderPos m_RenderPos = RenderPos::CURRENT;
  engine::WeakHandle<engine::Renderer> renderer_;
};

}  // namespace ui
