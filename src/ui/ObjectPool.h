// A pool of view instances per template index, so list screens reuse rows, icons and cells
// instead of creating and destroying them on every refresh.
//
//   auto* pool = obj->AddComponent<ui::ObjectPool>();
//   pool->Objects = {rowTemplate->Weak()};            // index 0
//   pool->PoolCount = {20};                            // at most 20 rows (0: no cap)
//   pool->ReturnAll(false);                            // refresh: every row inactive
//   for (auto& r : rows) Setup(pool->GetObject(0, true), r);
//   pool->Reposition();                                // the grid and table re-lay out
//
// The pool owns its instances (children of `target`, or of the pool's object). An instance
// returned with destroy, or destroyed from outside, leaves the pool: a capped pool hands back
// a live instance (never null) and never holds more than its cap.
#pragma once

#include <map>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/WeakHandle.h"

namespace widgets {
class UIGrid;
}

namespace ui {

class ObjectPool : public engine::Clonable<ObjectPool> {
 public:
  std::vector<int> PoolCount;
  std::vector<engine::WeakHandle<engine::Object>> Objects;
  engine::WeakHandle<widgets::UIGrid> Grid;
  engine::WeakHandle<engine::Object> target;

  using engine::Component::GetObject;  // the pool's own object
  void Init();
  engine::Object* GetObject(int index, bool active);
  engine::Object* GetObject(engine::Object* tr, int index, bool active);
  // The live instances of the index, or null for an index without a list.
  const std::vector<engine::WeakHandle<engine::Object>>* GetObjectList(int index);
  std::vector<engine::Object*> GetObjectListAll();
  std::vector<engine::Object*> GetActiveObjectListAll();
  void ReturnAll(bool isDestroy);
  void ReturnList(int index, bool isDestroy);
  void ReturnObject(engine::Object* obj, int index, bool isDestroy);
  bool CheckActiveObj(int _Index);
  bool CheckActiveObj();
  int GetObjectCount(int index);
  void Reposition();

 protected:
  void Awake() override;

 private:
  using List = std::vector<engine::WeakHandle<engine::Object>>;
  void Prune(List& list);
  bool init = false;
  engine::WeakHandle<engine::Object> m_Tr;
  std::map<int, List> m_DicObejcts;
};

}  // namespace ui
