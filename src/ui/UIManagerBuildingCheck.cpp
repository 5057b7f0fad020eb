// Opening a building's popup once a building of the type can serve.
#include "core/GameData.h"
#include "core/MyAllianceInfo.h"
#include "core/MyTownInfo.h"
#include "protocol/CoreRecords.h"
#include "protocol/TownCommands.h"
#include "rules/text/Notices.h"
#include "rules/town/BuildingCheck.h"
#include "rules/town/TownUtils.h"
#include "tables/groups/BuildingTable.h"
#include "ui/Popups.h"
#include "ui/UIManager.h"
#include "ui/UIText.h"

namespace ui {

namespace {

using packet_client2continent::BuildingObj;

// The map is a function-local static, built on the first call, so a registration made during
// another file's static initialization still finds it constructed.
std::map<PopupType, UIManager::BuildingCheckOpener>& Openers() {
  static std::map<PopupType, UIManager::BuildingCheckOpener> openers;
  return openers;
}

}  // namespace

// Registering a type again replaces its opener, and an empty opener removes the entry, which sends
// the type back to the switch in MakePopup_AfterBuildingCheck.
void UIManager::RegisterBuildingCheckOpener(PopupType type, BuildingCheckOpener opener) {
  if (opener)
    Openers()[type] = std::move(opener);
  else
    Openers().erase(type);
}

bool UIManager::HasBuildingCheckOpener(PopupType type) { return Openers().count(type) > 0; }

void UIManager::MakePopup_AfterBuildingCheck(PopupType popupType,
                                             nDataTables::BuildingType buildingType,
                                             BuildingNotice notify) {
  if (!notify) notify = [](const std::string& text) { rules::ShowToast(text); };
  // Returns void, so `return refuse(key)` below both gives the notice and leaves before anything
  // opens.
  const auto refuse = [&](int key) {
    const std::string name =
        rules::GameUtils::GetBuildingName(*datatables::BuildingTable(), buildingType);
    notify(LocalFormat("String_UI_WorkingList", key, name));
  };
  // A view that owns nothing; it stays empty while the town, its building info or its list is
  // absent.
  std::span<const BuildingObj> buildings;
  const auto& town = core::GameData::MyTownInfo;
  if (town && town->MyBuildingInfo_data && town->MyBuildingInfo_data->Buildings)
    buildings = *town->MyBuildingInfo_data->Buildings;
  // A treating hospital opens: its screen shows the treatment.
  const auto check = rules::CheckBuildingForPopup(buildings, buildingType, false);
  switch (check.refusal) {
    case rules::BuildingRefusal::None:
    case rules::BuildingRefusal::Treating:
      break;
    case rules::BuildingRefusal::NotExist:
      return refuse(10009);
    case rules::BuildingRefusal::Upgrading:
      return refuse(10008);
    case rules::BuildingRefusal::TreatmentDone:
      return refuse(0);
    case rules::BuildingRefusal::WaitCollect:
      return refuse(10011);
  }
  // Only None and Treating get here, and for both the check must have set a building, since the
  // pointer is dereferenced untested.
  const BuildingObj& chosen = *check.building;

  // A registered opener wins over the switch: with one for UnitTraining, the case below is not
  // reached. Only openers receive the chosen building; the switch opens by type alone.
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
      // Absent alliance data counts as not being a member, so the message opens in place of the
      // member list.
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
