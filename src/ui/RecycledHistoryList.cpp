#include "ui/RecycledHistoryList.h"

#include "widgets/Layout.h"
#include "widgets/Sprite.h"
#include "widgets/Widget.h"

namespace ui {

namespace {

constexpr int kHistoryRowWidth = 900;
constexpr int kHistoryRowHeight = 100;
constexpr int kHistoryVisibleHeight = 600;
// A fast scroll opens more than a row's gap in one frame: rows are added until the edge is
// covered, at most a screenful's worth.
constexpr int kMostHistoryRowsAtOnce = 32;

}  // namespace

void RecycledHistoryList::Awake() {
  PopupController::Awake();
  engine::Object& row = *rowTemplate.Get();
  row.SetActive(false);
  // A row without a template: a background that gives it its height.
  engine::Object* bg = widgets::FindOrCreatePath(row, "BG");
  if (!bg->GetComponent<widgets::UISprite>())
    bg->AddComponent<widgets::UISprite>()->SetDimensions(kHistoryRowWidth, kHistoryRowHeight);
  // A marker without a template: a plain sprite, so an empty list shows something.
  engine::Object& empty = *emptyObj.Get();
  if (emptyObj.Synthesized() && !empty.GetComponent<widgets::UISprite>())
    empty.AddComponent<widgets::UISprite>();
  ObjectPool& pool = *objectPool.Get();
  if (pool.Objects.empty()) {
    pool.Objects = {row.Weak()};
    pool.PoolCount = {0};
  }
  if (scrollView.Synthesized()) {
    engine::Object& area = scrollView->GetObject();
    auto* panel = area.GetComponent<widgets::UIPanel>();
    if (!panel) panel = area.AddComponent<widgets::UIPanel>();
    panel->clipping = widgets::Clipping::SoftClip;
    panel->baseClipRegion = {0, 0, kHistoryRowWidth, kHistoryVisibleHeight};
    scrollView->movement = widgets::Movement::Vertical;
    contentTable->GetObject().SetLocalPosition({0, kHistoryVisibleHeight / 2.0f, 0});
    scrollTop->SetLocalPosition({0, kHistoryVisibleHeight / 2.0f, 0});
    scrollBottom->SetLocalPosition({0, -kHistoryVisibleHeight / 2.0f, 0});
  }
  engine::Object& table = contentTable->GetObject();
  recycler_ = table.GetComponent<MailRecyclingScroll>();
  if (!recycler_) recycler_ = table.AddComponent<MailRecyclingScroll>();
  recycler_->top = scrollTop->Weak();
  recycler_->bottom = scrollBottom->Weak();
  recycler_->content = table.Weak();
  recycler_->objectPool = objectPool->WeakAs<ObjectPool>();
  recycler_->listInterval = contentTable->interval;
  auto weak = WeakAs<RecycledHistoryList>();
  recycler_->topEmptyEvent = [weak](engine::Object* r) {
    if (auto* self = weak.Get()) self->OnTopEmptyList(r);
  };
  recycler_->bottomEmptyEvent = [weak](engine::Object* r) {
    if (auto* self = weak.Get()) self->OnBottomEmptyList(r);
  };
}

std::optional<int64_t> RecycledHistoryList::IdOf(const engine::Object* row) const {
  const auto it = rowIds_.find(row);
  if (it == rowIds_.end() || !row->ActiveSelf()) return std::nullopt;
  return it->second;
}

engine::Object* RecycledHistoryList::RowOf(int64_t id) const {
  for (const auto& [row, rowId] : rowIds_)
    if (rowId == id && row->ActiveSelf()) return const_cast<engine::Object*>(row);
  return nullptr;
}

engine::Object* RecycledHistoryList::AddRow(int64_t id) {
  // A capped pool at its cap hands back a row in use: no new row until one leaves the view.
  const std::vector<int>& caps = objectPool->PoolCount;
  const int cap = caps.empty() ? 0 : caps.front();
  if (cap > 0) {
    int shown = 0;
    if (const auto* rows = objectPool->GetObjectList(0))
      for (const auto& h : *rows)
        if (h.Get()->ActiveSelf()) ++shown;
    if (shown >= cap) return nullptr;
  }
  engine::Object* o = objectPool->GetObject(0, true);
  if (!o) return nullptr;
  rowIds_[o] = id;
  FillRow(*o, id);
  return o;
}

void RecycledHistoryList::ShowRows(const std::vector<int64_t>& ids) {
  objectPool->ReturnAll(false);
  rowIds_.clear();
  // Rows are taken in pool order after a full return, so the table stacks them in list order.
  for (int64_t id : ids) AddRow(id);
  contentTable->Reposition();
  scrollView->ResetPosition();
}

void RecycledHistoryList::OnTopEmptyList(engine::Object* row) {
  if (topWaitsForNetwork && isNetworkState) return;
  std::optional<int64_t> id = IdOf(row);
  for (int n = 0; id && n < kMostHistoryRowsAtOnce; ++n) {
    const std::optional<int64_t> above = Above(*id);
    if (!above) return;
    engine::Object* added = AddRow(*above);
    if (!added) return;
    recycler_->AddTopList(added);
    scrollView->InvalidateBounds();
    if (widgets::CalculateAbsoluteWidgetBounds(*added).Max().y >= scrollTop->Position().y) return;
    id = above;
  }
}

void RecycledHistoryList::OnBottomEmptyList(engine::Object* row) {
  if (isNetworkState) return;
  std::optional<int64_t> id = IdOf(row);
  for (int n = 0; id && n < kMostHistoryRowsAtOnce; ++n) {
    const std::optional<int64_t> below = Below(*id);
    if (!below) {
      if (getable && n == 0) {
        isNetworkState = true;
        RequestOlder();
      }
      return;
    }
    engine::Object* added = AddRow(*below);
    if (!added) return;
    recycler_->AddBottomList(added);
    scrollView->InvalidateBounds();
    if (widgets::CalculateAbsoluteWidgetBounds(*added).Min().y <= scrollBottom->Position().y)
      return;
    id = below;
  }
}

}  // namespace ui
