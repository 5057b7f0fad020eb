/*
 * Keeps renderers drawing just before or just after a widget by copying the sorting values of its
 * draw call. DrawCallOf is the shared source: it gives nothing while the widget is inactive or has
 * no panel, and both components then leave the last values in place. RenderQueueModifier caches
 * the values and writes its renderers on a change, while UIParticleManager writes one material's
 * queue at every LateUpdate. Start has to run first in both, since it finds the renderers the
 * later passes write to.
 */
#include "ui/RenderOrder.h"

#include <algorithm>

#include "engine/Object.h"
#include "widgets/Widget.h"

namespace ui {

std::optional<WidgetDrawCall> DrawCallOf(const widgets::UIWidget* widget) {
  if (!widget || !widget->GetObject().ActiveInHierarchy()) return std::nullopt;
  const widgets::UIPanel* panel = widget->Panel();
  if (!panel) return std::nullopt;
  WidgetDrawCall dc;
  dc.sortingOrder = panel->sortingOrder;
  dc.renderQueue = widget->renderQueue;
  return dc;
}

// ---------------------------------------------------------------------------------------------

void RenderQueueModifier::Start() {
  // Filled only here, so a renderer added below this object later is not followed.
  _renderers.clear();
  for (engine::Renderer* r : GetObject().GetComponentsInChildren<engine::Renderer>(true))
    _renderers.push_back(r->WeakAs<engine::Renderer>());
  applied_ = false;
  UpdateTarget();
}

void RenderQueueModifier::sortingLayerName(const std::string& name) {
  if (name == _sortingLayerName) return;
  _sortingLayerName = name;
  Apply();
}

void RenderQueueModifier::sortingOrder(int order) {
  if (order == _sortingOrder) return;
  _sortingOrder = order;
  Apply();
}

// Without a draw call the position is just stored, and UpdateTarget turns it into a queue later.
// For a widget at queue 3000, FRONT gives 3001 and BACK 2999.
void RenderQueueModifier::m_RenderPos(RenderPos pos) {
  _RenderPos = pos;
  if (auto dc = DrawCallOf(m_Target))
    m_RenderQueue(dc->renderQueue + (pos == RenderPos::FRONT ? 1 : -1));
}

void RenderQueueModifier::m_RenderQueue(int queue) {
  if (queue == _RenderQueue) return;
  _RenderQueue = queue;
  Apply();
}

// While the target has a draw call, its values overwrite whatever the setters stored.
void RenderQueueModifier::UpdateTarget() {
  if (auto dc = DrawCallOf(m_Target)) {
    const int queue = dc->renderQueue + (_RenderPos == RenderPos::FRONT ? 1 : -1);
    if (dc->sortingLayerName != _sortingLayerName || dc->sortingOrder != _sortingOrder ||
        queue != _RenderQueue) {
      _sortingLayerName = dc->sortingLayerName;
      _sortingOrder = dc->sortingOrder;
      _RenderQueue = queue;
      applied_ = false;
    }
  }
  // A renderer destroyed since leaves the list.
  const bool lost =
      std::any_of(_renderers.begin(), _renderers.end(), [](const auto& r) { return !r.Get(); });
  // Apply drops the dead handles, so a lost renderer costs one extra write, not one per frame.
  if (!applied_ || lost) Apply();
}

void RenderQueueModifier::Apply() {
  std::erase_if(_renderers, [](const auto& r) { return !r.Get(); });
  for (const auto& weak : _renderers) {
    engine::Renderer* r = weak.Get();
    r->sortingLayerName = _sortingLayerName;
    r->sortingOrder = _sortingOrder;
    if (r->material) r->material->renderQueue = _RenderQueue;
  }
  applied_ = true;
}

// ---------------------------------------------------------------------------------------------

void UIParticleManager::Start() {
  engine::Renderer* r = GetObject().GetComponent<engine::Renderer>();
  renderer_ = r ? r->WeakAs<engine::Renderer>() : engine::WeakHandle<engine::Renderer>{};
  // A copy of its own, so other renderers of that material keep their queue.
  if (r && m_Material) r->material = std::make_shared<engine::Material>(*m_Material);
  Apply();
}

void UIParticleManager::SetRenderPos(RenderPos pos) {
  if (pos == m_RenderPos) return;
  m_RenderPos = pos;
  Apply();
}

// The enum value is itself the offset: BACK is -1, CURRENT 0, FRONT 1.
void UIParticleManager::Apply() {
  engine::Renderer* r = renderer_.Get();
  auto dc = DrawCallOf(m_Target);
  if (!r || !r->material || !dc) return;
  r->material->renderQueue = dc->renderQueue + static_cast<int>(m_RenderPos);
}

}  // namespace ui
