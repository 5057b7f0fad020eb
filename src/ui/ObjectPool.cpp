/*
 * Hands out instances of template objects and takes them back, with one list of weak handles per
 * template index. An instance's own active flag is the only record of whether it is in use:
 * returning it without destroying just deactivates it, and GetObject picks the first inactive one.
 * Dead handles are pruned when a list is read, so outside destruction needs no notice. Init runs
 * from Awake or from the first GetObject, whichever comes first.
 */
#include "ui/ObjectPool.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "widgets/Layout.h"

namespace ui {

void ObjectPool::Awake() {
  if (!init) Init();
}

void ObjectPool::Init() {
  init = true;
  engine::Object* t = target.Get();
  m_Tr = t ? t->Weak() : GetObject().Weak();
  // Each template gets an empty list, so GetObjectList returns an empty list, not null, before
  // anything is created. try_emplace leaves existing lists alone if Init runs again.
  for (std::size_t i = 0; i < Objects.size(); ++i) m_DicObejcts.try_emplace(static_cast<int>(i));
  if (!Grid.Get()) {
    if (auto* g = GetObject().GetComponent<widgets::UIGrid>()) Grid = g->WeakAs<widgets::UIGrid>();
  }
}

// Afterwards every handle in the list is live, which lets callers dereference h.Get() without a
// check until something else is destroyed.
void ObjectPool::Prune(List& list) {
  list.erase(std::remove_if(list.begin(), list.end(), [](const auto& h) { return !h.Get(); }),
             list.end());
}

engine::Object* ObjectPool::GetObject(engine::Object* tr, int index, bool active) {
  if (!init) Init();
  // The given parent is remembered and also applies to later calls that name none.
  if (tr) m_Tr = tr->Weak();
  return GetObject(index, active);
}

// Asking with active false leaves the instance free, so two such calls in a row return the same
// object; activate it before requesting the next.
engine::Object* ObjectPool::GetObject(int index, bool active) {
  if (!init) Init();
  if (index < 0 || static_cast<std::size_t>(index) >= Objects.size() || !Objects[index].Get()) {
    engine::log::Error("Can't not find PoolObject!");
    return nullptr;
  }
  List& list = m_DicObejcts[index];
  // Pruning comes before the cap check so that destroyed instances do not use up places.
  Prune(list);
  engine::Object* found = nullptr;
  for (const auto& h : list) {
    if (!h.Get()->ActiveSelf()) {
      found = h.Get();
      break;
    }
  }
  int cap = PoolCount.empty() || static_cast<std::size_t>(index) >= PoolCount.size()
                ? 0
                : PoolCount[index];
  // With a cap of 20 and 20 active instances, request 21 gets the first one, skipping the parent,
  // transform and active changes below. A missing or zero cap lets the list grow.
  if (!found && cap > 0 && static_cast<int>(list.size()) >= cap) {
    // At the cap: the first instance is handed back as it is, for the caller to reuse.
    return list.front().Get();
  }
  engine::Object* parent = m_Tr.Get() ? m_Tr.Get() : &GetObject();
  if (!found) {
    found = GetEngine().Instantiate(*Objects[index].Get(), parent);
    list.push_back(found->Weak());
  }
  // Reused instances may have been moved, rotated or scaled by their last user, so both new and
  // reused ones are reset here.
  found->SetParent(parent, false);
  found->SetLocalPosition({0, 0, 0});
  found->SetLocalRotation(engine::Quat{});
  found->SetLocalScale({1, 1, 1});
  found->SetActive(active);
  return found;
}

// The pointer leads into the pool's own list, which a later GetObject or a destroying return can
// change; do not hold iterators across such calls.
const std::vector<engine::WeakHandle<engine::Object>>* ObjectPool::GetObjectList(int index) {
  auto it = m_DicObejcts.find(index);
  if (it == m_DicObejcts.end()) return nullptr;
  Prune(it->second);
  return &it->second;
}

// Returns a copy ordered by template index, then creation, so instances can be returned while
// walking it.
std::vector<engine::Object*> ObjectPool::GetObjectListAll() {
  std::vector<engine::Object*> out;
  for (auto& [index, list] : m_DicObejcts) {
    Prune(list);
    for (const auto& h : list) out.push_back(h.Get());
  }
  return out;
}

std::vector<engine::Object*> ObjectPool::GetActiveObjectListAll() {
  std::vector<engine::Object*> out;
  for (engine::Object* o : GetObjectListAll())
    if (o->ActiveSelf()) out.push_back(o);
  return out;
}

void ObjectPool::ReturnList(int index, bool isDestroy) {
  auto it = m_DicObejcts.find(index);
  if (it == m_DicObejcts.end()) return;
  for (const auto& h : it->second) {
    engine::Object* o = h.Get();
    // This list is not pruned first, so dead handles are skipped here.
    if (!o) continue;
    if (isDestroy) {
      GetEngine().Destroy(o);
    } else {
      o->SetActive(false);
    }
  }
  if (isDestroy) it->second.clear();
}

void ObjectPool::ReturnAll(bool isDestroy) {
  if (!init) return;
  for (auto& [index, list] : m_DicObejcts) ReturnList(index, isDestroy);
}

// The index is ignored: a destroyed object is searched for in every list, and deactivating one
// leaves its list entry in place for reuse.
void ObjectPool::ReturnObject(engine::Object* obj, int index, bool isDestroy) {
  (void)index;
  if (!obj) return;
  if (!isDestroy) {
    obj->SetActive(false);
    return;
  }
  // A destroyed instance leaves its list at once, so no later request meets it.
  for (auto& [i, list] : m_DicObejcts)
    list.erase(
        std::remove_if(list.begin(), list.end(), [obj](const auto& h) { return h.Get() == obj; }),
        list.end());
  GetEngine().Destroy(obj);
}

bool ObjectPool::CheckActiveObj(int _Index) {
  const auto* list = GetObjectList(_Index);
  if (!list) return false;
  return std::any_of(list->begin(), list->end(),
                     [](const auto& h) { return h.Get()->ActiveSelf(); });
}

bool ObjectPool::CheckActiveObj() {
  for (auto& [index, list] : m_DicObejcts)
    if (CheckActiveObj(index)) return true;
  return false;
}

// Counts active and inactive instances alike; an index without a list gives 0.
int ObjectPool::GetObjectCount(int index) {
  const auto* list = GetObjectList(index);
  return list ? static_cast<int>(list->size()) : 0;
}

void ObjectPool::Reposition() {
  engine::Object* host = target.Get() ? target.Get() : &GetObject();
  widgets::UIGrid* grid = Grid.Get();
  // Init looks for a grid on the pool's own object, while this fallback looks on the target when
  // one is set. The table is looked up on each call.
  if (!grid) grid = host->GetComponent<widgets::UIGrid>();
  if (grid) grid->Reposition();
  if (auto* table = host->GetComponent<widgets::UITable>()) table->Reposition();
}

}  // namespace ui
