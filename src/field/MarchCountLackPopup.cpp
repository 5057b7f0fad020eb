/*
 * Tells the lord the current slot limit and sends them on to research or VIP items. Awake binds
 * the three buttons before Start writes the explanation, which is worked out once and not
 * refreshed while the popup is open. The research button looks up the tier when it is clicked and
 * opens the tree only through the hub's admission check for the academy.
 */
#include "field/MarchCountLackPopup.h"

#include <algorithm>

#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "field/FieldPopupBinding.h"
#include "protocol/TownCommands.h"
#include "routine/HubAccess.h"
#include "routine/session/HubAdmission.h"
#include "rules/town/Capacities.h"
#include "tables/groups/VIPTable.h"
#include "town/research/AcademyTechTreeUI.h"
#include "ui/PopupType.h"
#include "ui/UIText.h"

namespace field {

using nDataTables::TechnologyType;

namespace {

// Missing town or technology data counts as not learned, so the popup then points at the first
// tier.
bool Learned(TechnologyType type) {
  const auto& town = core::GameData::MyTownInfo;
  if (!town || !town->MyLearnedTechnologies_data || !town->MyLearnedTechnologies_data->TechInfoList)
    return false;
  const auto& list = *town->MyLearnedTechnologies_data->TechInfoList;
  return std::any_of(list.begin(), list.end(), [type](const auto& t) {
    return t.TechnologyType == static_cast<uint16_t>(type);
  });
}

// The first VIP level that adds a troop slot; 0 without one.
int FirstTroopSlotVipLevel() {
  // Takes the first matching row in table order, without comparing levels. A missing table gives 0
  // as well.
  const auto table = datatables::VIPTable();
  if (!table) return 0;
  for (const auto& row : table->VIP_Effect)
    if (row.VipEffect == nDataTables::EffectTypeID::ETI_User_IncreaseTroopSlot_Int)
      return row.VipLevel;
  return 0;
}

}  // namespace

void MarchCountLackPopup::Awake() {
  PopupController::Awake();
  BindClick(technologyButton.Get(), this, &MarchCountLackPopup::OnTechnology);
  BindClick(vipButton.Get(), this, &MarchCountLackPopup::OnActiveVIP);
  BindClick(backButton.Get(), this, &MarchCountLackPopup::OnClickBackButton);
}

void MarchCountLackPopup::Start() {
  PopupController::Start();
  lbExplain->SetText(ui::LocalFormat("String_UI_Field", 10121, rules::GameUtils::GetTroopMaxSlot(),
                                     FirstTroopSlotVipLevel()));
}

TechnologyType MarchCountLackPopup::NextTroopSlotTechnology() {
  if (!Learned(TechnologyType::TTG_TroopSlot_Tear1)) return TechnologyType::TTG_TroopSlot_Tear1;
  if (!Learned(TechnologyType::TTG_TroopSlot_Tear2)) return TechnologyType::TTG_TroopSlot_Tear2;
  return TechnologyType::TTG_TroopSlot_Tear3;
}

void MarchCountLackPopup::OnTechnology() {
  const TechnologyType target = NextTroopSlotTechnology();
  auto* hub = routine::Hub<routine::HubAdmission>();
  if (!hub) return;
  // The lambda carries the tier by value, so it needs nothing from this popup when it runs.
  hub->MakePopupAbleCheck(nDataTables::BuildingType::BT_Academy, [target] {
    auto* tree = ui::UIManager::instance()->MakePopup<town::AcademyTechTreeUI>(
        ui::PopupType::AcademyTechTree);
    if (tree) tree->SetData(nDataTables::TechnologyCategoryType::TCT_Combat, target);
  });
}

void MarchCountLackPopup::OnActiveVIP() {
  // The popup is opened before the hook that switches it to the activation items. The hook may be
  // unset, and calling an empty std::function would throw.
  ui::UIManager::instance()->MakePopup(ui::PopupType::VIPItemUse);
  if (showVipActivationItems) showVipActivationItems();
}

void MarchCountLackPopup::OnClickBackButton() {
  ui::UIManager::instance()->ClosePopup(ui::PopupType::MarchCountLack);
}

void RegisterMarchCountLackPopup() {
  ui::UIManager::RegisterPopupController<MarchCountLackPopup>(ui::PopupType::MarchCountLack);
}

}  // namespace field
