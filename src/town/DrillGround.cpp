/*
 * Shows idle troops as soldier models in formation slots and sends trained squads running out of a
 * barrack. LayoutDrillGround is a pure rule that decides which unit type stands in which slot;
 * UpdateDrillGroundUnit empties the ground, gives the rule its slot counts and templates, and
 * copies a template into each chosen slot. MoveTraningUnit works apart from the slots: it copies a
 * walk group whose timer calls onWalkOutEnd, the hook through which the owner can have the ground
 * laid out again.
 */
#include "town/DrillGround.h"

#include <algorithm>
#include <memory>
#include <string>

#include "base/Enum.h"
#include "engine/Engine.h"
#include "engine/Object.h"
#include "town/WaypointFollower.h"
#include "ui/Animations.h"
#include "ui/Timers.h"

namespace town {

using nDataTables::UnitGroupType;
using nDataTables::UnitType;

std::vector<DrillPlacement> LayoutDrillGround(std::vector<DrillUnitRow> rows,
                                              const std::map<UnitType, int64_t>& totals,
                                              const std::function<int(UnitGroupType)>& slotCount,
                                              const std::function<bool(UnitType)>& hasTemplate) {
  // The order decides who gets a place when a group runs out of slots. The sort is stable, so rows
  // of equal rank keep the caller's order.
  std::stable_sort(rows.begin(), rows.end(), [](const DrillUnitRow& a, const DrillUnitRow& b) {
    if (a.nationSpecific != b.nationSpecific) return a.nationSpecific;
    return a.tier > b.tier;
  });
  std::map<UnitGroupType, std::vector<bool>> taken;
  std::vector<DrillPlacement> out;
  for (const DrillUnitRow& row : rows) {
    auto total = totals.find(row.type);
    if (total == totals.end() || total->second <= 0 || !hasTemplate(row.type)) continue;
    // The types of one group share one slot list, sized when the group first comes up.
    auto [it, fresh] = taken.try_emplace(row.group);
    if (fresh) it->second.assign(static_cast<size_t>(std::max(slotCount(row.group), 0)), false);
    std::vector<bool>& slots = it->second;
    bool mounted =
        row.group == UnitGroupType::UGT_Cavalry || row.group == UnitGroupType::UGT_Mountarcher;
    int64_t per = mounted ? 15 : 10;
    int width = mounted && row.nationSpecific ? 4 : 1;
    // Rounds up, so a single unit still shows a model: 31 foot units give 4 models, 31 mounted
    // ones give 3.
    int64_t models = (total->second + per - 1) / per;
    for (int64_t m = 0; m < models; ++m) {
      auto free = std::find(slots.begin(), slots.end(), false);
      // The group is full; the type's remaining models are left out.
      if (free == slots.end()) break;
      auto first = static_cast<int>(free - slots.begin());
      // A wide model at the end takes what is left. With 10 slots, wide models start at slots 1, 5
      // and 9, and the third covers just 9 and 10. Nation-specific rows come first, so the free
      // slots stay in one run at the end.
      for (int k = first; k < first + width && k < static_cast<int>(slots.size()); ++k)
        slots[k] = true;
      out.push_back({row.group, first + 1, row.type});
    }
  }
  return out;
}

namespace {
void SetLayerRecursively(engine::Object& o, int layer) {
  o.SetLayer(layer);
  for (engine::Object* c : o.Children()) SetLayerRecursively(*c, layer);
}
}  // namespace

engine::Object* DrillGround::MoveTraningUnit(engine::Object& buildPoint,
                                             const engine::Object& walkGroup,
                                             const engine::Object* unitModel) {
  if (!unitModel) return nullptr;
  engine::Engine& eng = GetEngine();
  engine::Object* group = eng.Instantiate(walkGroup, &buildPoint);
  group->SetLocalScale(walkGroup.LocalScale());
  // Collected before the soldier models are added below, so the loop covers the walk group's own
  // runners.
  auto runners = group->GetComponentsInChildren<WaypointFollower>(true);
  auto self = WeakAs<DrillGround>();
  // The group's timer ends the run: it removes the group, and the ground is laid out again.
  if (auto* timer = group->GetComponent<ui::DestroyTimer>()) {
    // The timer can outlive this component, so the callback holds a weak handle and does nothing
    // once the ground is gone.
    timer->SetOnDestory([self] {
      if (auto* ground = self.Get(); ground && ground->onWalkOutEnd) ground->onWalkOutEnd();
    });
  }
  for (WaypointFollower* f : runners) {
    engine::Object* model = eng.Instantiate(*unitModel, &f->GetObject());
    SetLayerRecursively(*model, townLayer);
    auto* unit = model->GetComponent<ui::UnitAnimation>();
    if (!unit) unit = model->AddComponent<ui::UnitAnimation>();
    f->SetAnimation(unit);
    f->MoveAniIsWalk = false;
  }
  // Templates are kept inactive; the runners start walking in the next frame.
  group->SetActive(true);
  return group;
}

void DrillGround::OnCloned(const engine::CloneMap& map) {
  // The template pointers are not remapped: a copy of the ground places the same templates.
  DrillGroundUnitPoints = map.Map(DrillGroundUnitPoints);
}

engine::Object* DrillGround::GroupPoints(UnitGroupType group) const {
  if (!DrillGroundUnitPoints) return nullptr;
  return DrillGroundUnitPoints->Find(base::EnumName(group));
}

void DrillGround::UpdateDrillGroundUnit(const std::vector<DrillUnitRow>& rows,
                                        const std::vector<std::pair<UnitType, int64_t>>& idle) {
  DrillgroundUnitDic.clear();
  // Entries of the same type are summed.
  for (const auto& [type, count] : idle) DrillgroundUnitDic[type] += count;
  // Empty every slot of the previous models.
  for (size_t g = 0; g < EnumCountOf(UnitGroupType{}); ++g) {
    engine::Object* points = GroupPoints(static_cast<UnitGroupType>(g));
    if (!points) continue;
    // Loops over a copy of the child list, since destroying a model may change the list itself.
    for (engine::Object* slot : points->Children())
      for (engine::Object* model : std::vector<engine::Object*>(slot->Children()))
        GetEngine().Destroy(model);
  }
  auto slotCount = [this](UnitGroupType g) {
    engine::Object* points = GroupPoints(g);
    return points ? points->ChildCount() : 0;
  };
  auto hasTemplate = [this](UnitType t) {
    auto it = DrillgroundUnitObjDic.find(t);
    return it != DrillgroundUnitObjDic.end() && it->second;
  };
  for (const DrillPlacement& p :
       LayoutDrillGround(rows, DrillgroundUnitDic, slotCount, hasTemplate)) {
    // A placement comes out just for a group that has slots, so GroupPoints is not null here. The
    // slot can be, since slots are counted by children but found by name.
    engine::Object* slot = GroupPoints(p.group)->Find(std::to_string(p.slot));
    if (slot) GetEngine().Instantiate(*DrillgroundUnitObjDic[p.type], slot);
  }
}

}  // namespace town
