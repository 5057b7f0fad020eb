#include "content/items/UseBoostItemUI.h"

#include <algorithm>

#include "content/items/ItemUseRows.h"
#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "protocol/TownCommands.h"
#include "routine/HubAccess.h"
#include "routine/town/HubTownCraft.h"
#include "routine/town/HubTownHammer.h"
#include "routine/town/HubTownResearch.h"
#include "routine/town/HubTownTroops.h"
#include "tables/enums/TownEnums.h"
#include "tables/groups/ItemTable.h"
#include "ui/UIText.h"

namespace content {

namespace pc = packet_client2continent;
using nDataTables::AccelerationType;

namespace {

const nDataTables::cItem_AccelerationItem* AccelerationRow(uint16_t itemType) {
  auto table = datatables::ItemTable();
  if (!table) return nullptr;
  for (const auto& row : table->Item_AccelerationItem)
    if (static_cast<uint16_t>(row.ItemTypeNum) == itemType) return &row;
  return nullptr;
}

// Whether items of that acceleration kind may speed up that work.
bool Usable(AccelerationType kind, UseBoostItemUI::eBoostType work) {
  using B = UseBoostItemUI::eBoostType;
  auto table = datatables::ItemTable();
  if (!table) return false;
  for (const auto& row : table->AccelerationITEM_UseAttribute) {
    if (row.AccelerationType != kind) continue;
    switch (work) {
      case B::BuildingUpgrade:
        return row.BuildBuilding == 1;
      case B::BuildingDemolish:
        return row.DemolishBuilding == 1;
      case B::UnitTraining:
        return row.TrainingUnit == 1;
      case B::UnitTreatment:
        return row.TreatmentUnit == 1;
      case B::TownTechResearch:
        return row.ResearchTech == 1;
      case B::DefenseWeaponCraft:
        return row.DefenseWeaponCraft == 1;
    }
    return false;
  }
  return false;
}

// The hammer working on that point, if any.
const pc::HammerObj* WorkingHammerAt(int32_t pos) {
  const auto& town = core::GameData::MyTownInfo;
  if (!town || !town->MyHammerInfo_data || !town->MyHammerInfo_data->Hammers) return nullptr;
  for (const pc::HammerObj& h : *town->MyHammerInfo_data->Hammers) {
    if (h.BuildingPos == pos &&
        h.State >= static_cast<uint16_t>(nDataTables::TownBuildHammerWorkState::TBHWS_Upgrading))
      return &h;
  }
  return nullptr;
}

ui::UIManager* Manager() {
  return ui::UIManager::HasInstance() ? ui::UIManager::instance() : nullptr;
}

}  // namespace

std::vector<pc::InvenItem> UseBoostItemUI::UsableItems(eBoostType type) {
  std::vector<std::pair<int32_t, pc::InvenItem>> found;
  for (const pc::InvenItem& item : HeldItems()) {
    const auto* row = AccelerationRow(item.ItemType);
    if (row && Usable(row->AccelerationItem, type)) found.emplace_back(row->TimeShorten, item);
  }
  std::stable_sort(found.begin(), found.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<pc::InvenItem> out;
  for (auto& [shorten, item] : found) out.push_back(std::move(item));
  return out;
}

void UseBoostItemUI::Awake() {
  PopupController::Awake();
  if (!GetObject().GetComponent<UseBoostItemObserver>())
    GetObject().AddComponent<UseBoostItemObserver>();
}

void UseBoostItemUI::SetData(eBoostType type, const pc::BuildingObj* buildingObjData) {
  boostType = type;
  buildingPos = buildingObjData ? buildingObjData->Pos : 0;
  if (Refresh()) return;
  OnClickBackButton();
  if (auto* hub = routine::Hub<routine::HubCore>())
    hub->OpenNotifyPopup(ui::LocalText("String_UI_InventoryShop", 10041));
}

bool UseBoostItemUI::Refresh() {
  auto weak = WeakAs<UseBoostItemUI>();
  return ShowItemRows(*Items, UsableItems(boostType), [weak](uint16_t itemType) {
           if (auto* self = weak.Get()) self->UseItem(itemType);
         }) > 0;
}

void UseBoostItemUI::UseItem(uint16_t itemType) {
  pc::InvenItem item;
  item.ItemType = itemType;
  item.ItemCount = 1;
  switch (boostType) {
    case eBoostType::BuildingUpgrade:
    case eBoostType::BuildingDemolish:
      if (const pc::HammerObj* hammer = WorkingHammerAt(buildingPos))
        routine::Hub<routine::HubTownHammer>()->ReqAccelerateHammer(*hammer, item);
      return;
    case eBoostType::TownTechResearch:
      routine::Hub<routine::HubTownResearch>()->ReqAccelerateTownTech(item);
      return;
    case eBoostType::UnitTraining:
      routine::Hub<routine::HubTownTroops>()->ReqAccelerateTraining(buildingPos, item);
      return;
    case eBoostType::UnitTreatment:
      routine::Hub<routine::HubTownTroops>()->ReqAccelerateTreatment(item);
      return;
    case eBoostType::DefenseWeaponCraft:
      routine::Hub<routine::HubTownCraft>()->ReqAccelerateCraftDefenseWeapon(item);
      return;
  }
}

void UseBoostItemUI::OnChangeInvenItem() {
  if (!Refresh()) OnClickBackButton();
}

void UseBoostItemUI::OnUsedBoosItem(int64_t remainTime) {
  if (remainTime < 1) OnClickBackButton();
}

void UseBoostItemUI::OnClickBackButton() {
  if (ui::UIManager* m = Manager()) m->ClosePopup(ui::PopupType::UseBoostItem);
}

void UseBoostItemObserver::OnChangeInvenItem() {
  if (auto* p = GetObject().GetComponent<UseBoostItemUI>()) p->OnChangeInvenItem();
}

void UseBoostItemObserver::OnUsedBoosItem(int64_t _remainTime) {
  if (auto* p = GetObject().GetComponent<UseBoostItemUI>()) p->OnUsedBoosItem(_remainTime);
}

}  // namespace content
