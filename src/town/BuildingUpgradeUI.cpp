/*
 * Shows the step from a building's level to the next and starts that work on a tap. SetData keeps
 * the point, a copy of the building record and the type, and OnClickUpgrade works from these, so
 * SetData must come first. The cost row of the next level decides in both whether the work can
 * start.
 */
#include "town/BuildingUpgradeUI.h"

#include <string>
#include <utility>
#include <vector>

#include "base/Format.h"
#include "tables/DataTables.h"
#include "tables/groups/ActionButtonTable.h"
#include "tables/groups/BuildingTable.h"
#include "text/QorLocal.h"
#include "town/TownActions.h"
#include "town/TownWidgets.h"
#include "widgets/Label.h"

namespace town {

namespace {

// Null when the table has no row for this type and level, as for the step beyond the highest
// listed level.
const nDataTables::cBuild_Buildings* CostRow(nDataTables::BuildingType type, int level) {
  for (const auto& row : datatables::DataTables::instance().BuildingTable()->Build_Buildings) {
    if (row.BuildingType == type && row.Level == level) return &row;
  }
  return nullptr;
}

// The names are the label paths under "Cost". Without a row the same names come back with 0, so
// SetData hides labels left from an earlier call.
std::vector<std::pair<const char*, int64_t>> Costs(const nDataTables::cBuild_Buildings* row) {
  if (!row) return {{"Food", 0}, {"Wood", 0}, {"Stone", 0}, {"Iron", 0}, {"SilverCoin", 0}};
  return {{"Food", row->Food},
          {"Wood", row->Wood},
          {"Stone", row->Stone},
          {"Iron", row->Iron},
          {"SilverCoin", row->SilverCoin}};
}

}  // namespace

void BuildingUpgradeUI::Awake() {
  PopupController::Awake();
  auto weak = WeakAs<BuildingUpgradeUI>();
  widgets::EventDelegate::Set(UpgradeButton->onClick, [weak] {
    if (auto* self = weak.Get()) self->OnClickUpgrade();
  });
  widgets::EventDelegate::Set(CloseButton->onClick, [weak] {
    if (auto* self = weak.Get()) self->OnClickBackButton();
  });
  // Stays hidden until SetData has found a cost row.
  UpgradeButton->GetObject().SetActive(false);
}

void BuildingUpgradeUI::SetData(int32_t pos, engine::Object* buildPoint,
                                const packet_client2continent::BuildingObj* building,
                                nDataTables::BuildingType type) {
  (void)buildPoint;
  buildPos = pos;
  buildingObj = building ? *building : packet_client2continent::BuildingObj{};
  const auto* display =
      datatables::DataTables::instance().BuildingTable()->GetBuildingDisplayData(type);
  TitleLabel->SetText(display ? text::QorLocal::Get("String_Name_Building", display->Building_Name)
                              : std::string());
  // No building counts as level 0, which shows "Lv.0 > Lv.1" and looks up the costs of level 1.
  const int level = building ? building->Level : 0;
  LevelLabel->SetText(base::Format("Lv.{0} > Lv.{1}", level, level + 1));
  for (const auto& row :
       datatables::DataTables::instance().ActionButtonTable()->ActionButton_Display) {
    if (row.ActionButtonType == nDataTables::ActionButtonType::ABT_Upgrade) {
      UpgradeLabel->SetText(text::QorLocal::Get("String_Name_ActionButton", row.NameString));
    }
  }
  buildingType = type;
  const auto* cost = CostRow(type, level + 1);
  engine::Object* costs = widgets::FindOrCreatePath(GetObject(), "Cost");
  for (const auto& [name, amount] : Costs(cost)) {
    auto* label = EnsureComponentAt<widgets::UILabel>(*costs, name);
    label->SetText(std::to_string(amount));
    label->GetObject().SetActive(amount > 0);
  }
  // Without a cost row for the next level there is nothing to start.
  UpgradeButton->GetObject().SetActive(cost != nullptr);
}

// At level 0 the work is a construction and needs the type as well as the point; from level 1 on
// it is an upgrade and the point is enough.
void BuildingUpgradeUI::OnClickUpgrade() {
  const int32_t pos = buildPos;
  const bool construct = buildingObj.Level == 0;
  if (!CostRow(buildingType, buildingObj.Level + 1)) return;
  OnClickBackButton();
  if (construct) {
    TownActions::Get().Construct(buildingType, pos);
  } else {
    TownActions::Get().Request("ReqUpgradeBuilding", pos);
  }
}

}  // namespace town
