// The drill ground: the troops idle in the town as small squads, one soldier model per ten
// units (per fifteen for mounted troops; a nation-specific mounted model fills four slots),
// in numbered formation slots grouped by troop group.
//
//   town::DrillGround ground;
//   ground.DrillGroundUnitPoints = points;          // children "UGT_Swordman", ... with "1".."k"
//   ground.DrillgroundUnitObjDic[type] = soldierTemplate;
//   ground.UpdateDrillGroundUnit(rows, idleUnits);
//
// LayoutDrillGround is the rule alone; the component places copies of the templates.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "engine/Component.h"
#include "tables/enums/UnitEnums.h"

namespace town {

// What the layout needs of a unit type's Unit_Attribute row.
struct DrillUnitRow {
  nDataTables::UnitType type{};
  nDataTables::UnitGroupType group{};
  int tier = 0;
  bool nationSpecific = false;  // NationType other than NT_None
};

struct DrillPlacement {
  nDataTables::UnitGroupType group{};
  int slot = 0;  // 1-based slot name
  nDataTables::UnitType type{};
};

// The models to place, in order: nation-specific rows first, then higher tiers; the idle
// totals per type; the number of slots of each group (0 when the ground has none).
std::vector<DrillPlacement> LayoutDrillGround(
    std::vector<DrillUnitRow> rows, const std::map<nDataTables::UnitType, int64_t>& totals,
    const std::function<int(nDataTables::UnitGroupType)>& slotCount,
    const std::function<bool(nDataTables::UnitType)>& hasTemplate);

class DrillGround : public engine::Clonable<DrillGround> {
 public:
  DrillGround() = default;
  DrillGround(const DrillGround&) = default;

  engine::Object* DrillGroundUnitPoints = nullptr;
  std::map<nDataTables::UnitType, engine::Object*> DrillgroundUnitObjDic;
  std::map<nDataTables::UnitType, int64_t> DrillgroundUnitDic;

  // rows: the Unit_Attribute rows of the idle types; idle: (type, count) of the town troops.
  void UpdateDrillGroundUnit(const std::vector<DrillUnitRow>& rows,
                             const std::vector<std::pair<nDataTables::UnitType, int64_t>>& idle);
  // The squad that runs out of a barrack after training: a copy of the point's walk group
  // under the build point, each runner given a copy of the unit model running on the
  // "Town" layer. When every runner has finished, `onWalkOutEnd` runs (the hub's
  // NotifyUpdateDrillGroundUnit, which lays the ground out again) and the group goes.
  // Without a model nobody runs and nullptr comes back.
  engine::Object* MoveTraningUnit(engine::Object& buildPoint, const engine::Object& walkGroup,
                                  const engine::Object* unitModel);
  std::function<void()> onWalkOutEnd;
  // The drawing layer of the town's models.
  int townLayer = 8;

  void OnCloned(const engine::CloneMap& map) override;

 private:
  engine::Object* GroupPoints(nDataTables::UnitGroupType group) const;
};

}  // namespace town
