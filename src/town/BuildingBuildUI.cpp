/*
 * Offers the building types that can go on an empty building point and passes the chosen one to
 * the construction popup. SetData stores the point and creates a button for each type of the
 * point's group still below its build limit. A click closes this popup and opens BuildingUpgradeUI
 * with the stored point and the type.
 */
#include "town/BuildingBuildUI.h"

#include <string>

#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "engine/Object.h"
#include "tables/DataTables.h"
#include "tables/groups/BuildingTable.h"
#include "text/QorLocal.h"
#include "town/BuildingUpgradeUI.h"
#include "town/TownData.h"
#include "town/TownWidgets.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"

namespace town {

using nDataTables::BuildingType;

void BuildingBuildUI::Awake() {
  PopupController::Awake();
  auto weak = WeakAs<BuildingBuildUI>();
  // CloseButton must be set once the base Awake returns. The weak handle turns a click after the
  // popup is gone into a no-op.
  widgets::EventDelegate::Set(CloseButton->onClick, [weak] {
    if (auto* self = weak.Get()) self->OnClickBackButton();
  });
}

void BuildingBuildUI::SetData(int32_t pos, engine::Object* point) {
  buildPos = pos;
  buildPoint = point ? point->Weak() : engine::WeakHandle<engine::Object>{};
  buildingTypes.clear();
  const auto table = datatables::DataTables::instance().BuildingTable();
  const nDataTables::cBuildingPoint_Attribute* attr = PointAttribute(pos);
  const auto& town = core::GameData::MyTownInfo;
  engine::Object* list = widgets::FindOrCreatePath(GetObject(), "Types");
  // A position without point attributes offers no types.
  if (!attr) return;
  auto weak = WeakAs<BuildingBuildUI>();
  for (const auto& row : table->Building_Attribute) {
    if (row.BuildingGroup != attr->BuildingGroup) continue;
    const auto held = town ? town->GetBuildingObjList(row.BuildingType).size() : 0;
    // A limit of 0 or less means unlimited. With a limit of 4, holding 3 still offers the type and
    // holding 4 skips it. Without town data the held count is 0.
    if (row.MaxBuildVolume > 0 && static_cast<int>(held) >= row.MaxBuildVolume) continue;
    buildingTypes.push_back(row.BuildingType);
    const std::string name = std::to_string(static_cast<int>(row.BuildingType));
    auto* button = EnsureComponentAt<widgets::UIButton>(*list, name);
    const auto* display = table->GetBuildingDisplayData(row.BuildingType);
    EnsureComponentAt<widgets::UILabel>(button->GetObject(), "Label")
        ->SetText(display ? text::QorLocal::Get("String_Name_Building", display->Building_Name)
                          : std::string());
    const BuildingType type = row.BuildingType;
    widgets::EventDelegate::Set(button->onClick, [weak, type] {
      if (auto* self = weak.Get()) self->OnClickBuildingType(type);
    });
  }
}

void BuildingBuildUI::OnClickBuildingType(BuildingType type) {
  // Both values are read before the popup closes, since its members may not outlive
  // OnClickBackButton.
  const int32_t pos = buildPos;
  engine::Object* point = buildPoint.Get();
  OnClickBackButton();
  if (auto* construct = ui::UIManager::instance()->MakePopup<BuildingUpgradeUI>(
          ui::PopupType::BuildingUpgrade, true)) {
    construct->SetData(pos, point, nullptr, type);
  }
}

}  // namespace town
