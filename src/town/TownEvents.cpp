// The town view's hooks for events that redraw single points or rebuild the whole town: the
// nation change with its age show, alliance membership, help requests, the bank, the gate and
// the free-completion window.
#include <vector>

#include "base/NanoTicks.h"
#include "core/Delegates.h"
#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "core/services/HubTown.h"
#include "core/services/Services.h"
#include "engine/Object.h"
#include "protocol/CoreRecords.h"
#include "protocol/TownCommands.h"
#include "routine/HubNet.h"
#include "tables/enums/EffectEnums.h"
#include "tables/enums/TownEnums.h"
#include "tables/enums/WorldEnums.h"
#include "text/QorLocal.h"
#include "town/MyTownUI.h"
#include "town/TownActions.h"
#include "town/TownData.h"
#include "town/TownWorkParts.h"
#include "ui/UIManager.h"

namespace town {

using nDataTables::AllianceHelpType;
using nDataTables::BuildingType;
using packet_client2continent::BuildingObj;

namespace {

std::string NationNotice() { return text::QorLocal::Get("String_UI_Nation", 10001); }

// Null unless town, hammer record and list are all there. The pointer leads into held data, so a
// caller that triggers redraws should walk a copy.
const std::vector<packet_client2continent::HammerObj>* Hammers() {
  const auto& t = core::GameData::MyTownInfo;
  if (!t || !t->MyHammerInfo_data || !t->MyHammerInfo_data->Hammers) return nullptr;
  return &*t->MyHammerInfo_data->Hammers;
}

}  // namespace

void MyTownUI::OnChangeNationType() {
  ui::UIManager* ui = ui::UIManager::instance();
  ui->CloseAllPopup();
  // The popup may call back after the view is destroyed, so the callback holds a weak handle and
  // does nothing once the view is gone.
  auto self = WeakAs<MyTownUI>();
  core::voidDelegate changed = [self] {
    if (MyTownUI* v = self.Get()) v->ChangeNationCB();
  };
  ui->MakePopup(ui::PopupType::ReplacePeriod, true, {changed, false});
  TownActions::Get().Notify(NationNotice());
}

void MyTownUI::ChangeNationCB() {
  Init();
  TownActions::Get().Notify(NationNotice());
}

// Help was asked for, so the help icon comes off the buildings concerned. The type is first turned
// into build points, and the parts are removed in one pass at the end. An unknown type or a
// missing building leaves the list empty and nothing happens.
void MyTownUI::OnRequestAllianceHelp(AllianceHelpType _helpType) {
  std::vector<int> points;
  auto add = [&points, this](BuildingType type) {
    if (auto* b = GetBuildingObjByType(type)) points.push_back(b->Pos);
  };
  switch (_helpType) {
    case AllianceHelpType::ALHT_Treat:
      if (const auto& t = core::GameData::MyTownInfo) {
        // Treatment is not tied to one hospital, so the points of all hospitals are collected.
        for (auto* b : t->GetBuildingObjList(BuildingType::BT_Hospital)) points.push_back(b->Pos);
      }
      break;
    case AllianceHelpType::ALHT_TownTech:
      add(BuildingType::BT_Academy);
      break;
    case AllianceHelpType::ALHT_Hammer0:
    case AllianceHelpType::ALHT_Hammer1: {
      const auto slot = _helpType == AllianceHelpType::ALHT_Hammer0
                            ? nDataTables::BuildHammerSlot::BHS_First
                            : nDataTables::BuildHammerSlot::BHS_Second;
      // A hammer request names a slot, not a building. ALHT_Hammer1 gives BHS_Second, and the
      // hammer in that slot tells the point it works on.
      if (const auto* h = HammerInSlot(static_cast<int32_t>(slot)))
        points.push_back(h->BuildingPos);
      break;
    }
    case AllianceHelpType::ALHT_GreatmanResearch:
      add(BuildingType::BT_University);
      break;
    default:
      break;
  }
  for (int pos : points) RemoveBuildingParts(pos, "allianceHelp");
}

void MyTownUI::OnUpdateAllianceHelpList() {
  if (auto* b = GetBuildingObjByType(BuildingType::BT_Embassy)) SetBuildingAtPoint(b->Pos);
}

void MyTownUI::OnUpdateBankInfo() {
  if (auto* b = GetBuildingObjByType(BuildingType::BT_Bank)) {
    // The bank's parts are cleared before the redraw, so that what SetBuildingAtPoint adds is
    // built from the new bank data rather than found as already there.
    ClearBuildingParts(b->Pos);
    SetBuildingAtPoint(b->Pos);
  }
}

void MyTownUI::OnChangeGateBuildingState() {
  if (auto* b = GetBuildingObjByType(BuildingType::BT_Gate)) SetBuildingAtPoint(b->Pos);
}

// When the free-completion window shrinks, work that counted as nearly done may fall outside it
// again. With a window of 300 s, a hammer with 400 s left loses its icon and its point is redrawn,
// while one with 200 s left keeps it. Ended work is skipped.
void MyTownUI::OnChangeEffect() {
  const auto* hammers = Hammers();
  auto* hubTown = core::services::Get<core::services::HubTown>();
  if (!hammers || !hubTown || !routine::HubNet::Current()) return;
  const int64_t now = ServerTick();
  const int64_t window = base::SecToNano(hubTown->GetFreeBuildSecTime());
  // A copy: redrawing a point must not disturb the walk.
  const std::vector<packet_client2continent::HammerObj> list = *hammers;
  for (const auto& h : list) {
    const int64_t remaining = base::SaturatingSub(h.EndTick, now);
    if (remaining >= 1 && remaining > window && FindBuildingParts(h.BuildingPos, "freeBuildIcon")) {
      RemoveBuildingParts(h.BuildingPos, "freeBuildIcon");
      SetBuildingAtPoint(h.BuildingPos);
    }
  }
}

#define MYTOWN_DEFINE_NOTICE_HOOK(hook, params, ...) \
  void MyTownUI::hook params { __VA_ARGS__; }
// The list macro applies the definition macro to its entries, giving one method per hook. The
// variadic tail lets a hook's body contain commas.
MYTOWN_NOTICE_HOOKS(MYTOWN_DEFINE_NOTICE_HOOK)
#undef MYTOWN_DEFINE_NOTICE_HOOK

void MyTownUI::SetActiveWatchTowerEffect(bool _Active) {
  // One alarm effect is kept per tower and switched on or off. If none exists it is played first,
  // even for false, and then hidden.
  const BuildingObj* tower = GetBuildingObjByType(BuildingType::BT_WatchTower);
  if (!tower) return;
  const auto effect = nDataTables::DisplayEffect::DE_effect_watchtower;
  engine::Object* alarm = FindBuildingParts(tower->Pos, effect);
  if (!alarm) alarm = PlayBuildingEffect(*this, tower->Pos, effect);
  if (alarm) alarm->SetActive(_Active);
}

}  // namespace town
