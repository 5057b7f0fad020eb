// Opening a building's popup once a building of the type can serve.
#include "core/GameData.h"
#include "core/MyAllianceInfo.h"
#include "core/MyTownInfo.h"
#include "protocol/CoreRecords.h"
#include "protocol/TownCommands.h"
#include "rules/Notices.h"
#include "rules/TownUtils.h"
#include "tables/DataTables.h"
#include "tables/groups/BuildingTable.h"
#include "ui/Popups.h"
#include "ui/UIManager.h"
#include "ui/UIText.h"

namespace ui {

namespace {

using nDataTables::BuildingState;
using packet_client2continent::BuildingObj;

std::map<PopupType, UIManager::BuildingCheckOpener>& Openers() {
  static std::map<PopupType, UIManager::BuildingCheckOpener> openers;
  return openers;
}

BuildingState StateOf(const BuildingObj& b) { return static_cast<BuildingState>(b.State); }

// The only one; among several the first idle, else the first treating, else the first
// upgrading, else the first.
const BuildingObj* ChooseBuilding(const std::vector<const BuildingObj*>& found) {
  if (found.size() == 1) return found.front();
  const std::initializer_list<BuildingState> preferences[] = {
      {BuildingState::BuildingState_None},
      {BuildingState::BuildingState_TreatmentInjured},
      {BuildingState::BuildingState_Upgrading, BuildingState::BuildingState_GateDamagedUpgrade}};
  for (const auto& states : preferences)
    for (const BuildingObj* b : found)
      for (BuildingState s : states)
        if (StateOf(*b) == s) return b;
  return found.front();
}

// The "String_UI_WorkingList" key that refuses the building, or -1 when it can serve.
int RefusalKey(const BuildingObj& b) {
  switch (StateOf(b)) {
    case BuildingState::BuildingState_Upgrading:
    case BuildingState::BuildingState_GateDamagedUpgrade:
      return 10008;
    case BuildingState::BuildingState_CraftingDone:
    case BuildingState::BuildingState_GreatmanResearchDone:
      return 10011;
    case BuildingState::BuildingState_TreatmentInjuredDone:
      return 0;
    default:
      return -1;
  }
}

}  // namespace

void UIManager::RegisterBuildingCheckOpener(PopupType type, BuildingCheckOpener opener) {
  if (opener)
    Openers()[type] = std::move(opener);
  else
    Openers().erase(type);
}

void UIManager::MakePopup_AfterBuildingCheck(PopupType popupType,
                                             nDataTables::BuildingType buildingType,
                                             BuildingNotice notify) {
  if (!notify) notify = [](const std::string& text) { rules::ShowToast(text); };
  const auto refuse = [&](int key) {
    const std::string name = rules::GameUtils::GetBuildingName(
        *datatables::DataTables::instance().BuildingTable(), buildingType);
    notify(LocalFormat("String_UI_WorkingList", key, name));
  };
  std::vector<const BuildingObj*> found;
  const auto& town = core::GameData::MyTownInfo;
  if (town && town->MyBuildingInfo_data && town->MyBuildingInfo_data->Buildings)
    for (const BuildingObj& b : *town->MyBuildingInfo_data->Buildings)
      if (static_cast<nDataTables::BuildingType>(b.Type) == buildingType) found.push_back(&b);
  if (found.empty()) return refuse(10009);
  const BuildingObj& chosen = *ChooseBuilding(found);
  if (int key = RefusalKey(chosen); key >= 0) return refuse(key);

  if (auto it = Openers().find(popupType); it != Openers().end()) {
    const BuildingObj copy = chosen;  // the opener may replace the building list
    it->second(copy);
    return;
  }
  switch (popupType) {
    case PopupType::UnitTraining:
    case PopupType::DefenseWeapon:
      MakePopup(popupType, true);
      break;
    case PopupType::AllianceMember: {
      const auto& alliance = core::GameData::MyAllianceInfo;
      if (!alliance || !alliance->IsAllianceMember()) {
        if (auto* ok = MakePopup<OKPopup>(PopupType::OK))
          ok->SetPopup(LocalText("String_UI_Alliance", 40124));
        break;
      }
      MakePopup(popupType);
      break;
    }
    default:
      MakePopup(popupType);
      break;
  }
}

}  // namespace ui
