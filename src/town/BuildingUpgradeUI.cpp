#include "town/BuildingUpgradeUI.h"

#include "base/Format.h"
#include "tables/DataTables.h"
#include "tables/groups/ActionButtonTable.h"
#include "tables/groups/BuildingTable.h"
#include "text/QorLocal.h"
#include "town/TownActions.h"

namespace town {

void BuildingUpgradeUI::Awake() {
  PopupController::Awake();
  auto weak = WeakAs<BuildingUpgradeUI>();
  widgets::EventDelegate::Set(UpgradeButton->onClick, [weak] {
    if (auto* self = weak.Get()) self->OnClickUpgrade();
  });
  widgets::EventDelegate::Set(CloseButton->onClick, [weak] {
    if (auto* self = weak.Get()) self->OnClickBackButton();
  });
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
  const int level = building ? building->Level : 0;
  LevelLabel->SetText(base::Format("Lv.{0} > Lv.{1}", level, level + 1));
  for (const auto& row :
       datatables::DataTables::instance().ActionButtonTable()->ActionButton_Display) {
    if (row.ActionButtonType == nDataTables::ActionButtonType::ABT_Upgrade) {
      UpgradeLabel->SetText(text::QorLocal::Get("String_Name_ActionButton", row.NameString));
    }
  }
  UpgradeButton->GetObject().SetActive(building != nullptr);
}

void BuildingUpgradeUI::OnClickUpgrade() {
  if (buildingObj.Level == 0) return;
  const int32_t pos = buildPos;
  OnClickBackButton();
  TownActions::Get().Request("ReqUpgradeBuilding", pos);
}

}  // namespace town
