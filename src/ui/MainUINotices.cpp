// The HUD's town notices: the coach and the shipwreck can be gathered, alliance members ask for
// help, the ruins are idle or explored, an alliance monster can be summoned; and their taps.
#include "core/GameConst.h"
#include "core/GameData.h"
#include "core/MyAllianceInfo.h"
#include "core/MyTownInfo.h"
#include "core/services/Hub.h"
#include "core/services/Services.h"
#include "core/services/Transport.h"
#include "protocol/AdminCommands.h"
#include "protocol/AllianceRecords.h"
#include "protocol/AllianceWarCommands.h"
#include "protocol/CoreRecords.h"
#include "protocol/TownCommands.h"
#include "rules/device/SceneUtils.h"
#include "rules/item/ItemUtils.h"
#include "rules/town/TownHolder.h"
#include "tables/groups/BuildingTable.h"
#include "ui/HudSupport.h"
#include "ui/MainUI.h"
#include "ui/UIManager.h"
#include "widgets/Layout.h"

namespace ui {

namespace {

using nDataTables::BuildingType;

using hud::ServerTick;
using hud::ServerTime;
using hud::Show;

// Decides which town notices the HUD shows and what a tap on each one does. The Set methods read
// the town and alliance holders in core::GameData, treat absent data as nothing to report, and
// switch objects of the view on or off. The help, ruins and monster setters then lay out the
// notices' grid again. The coach and wreck setters leave the layout alone, and
// RepositionNoticeGrid offers it to other callers. Taps go to the Hub service or to noticeRules,
// whose entries may be unset and are tested before each call.
bool Built(BuildingType type) {
  const auto& town = core::GameData::MyTownInfo;
  return town && town->GetBuildingObj(type);
}

bool InAlliance() {
  const auto& alliance = core::GameData::MyAllianceInfo;
  return alliance && alliance->IsAllianceMember();
}

// The notices' grid, when the template lays them out with one.
void RepositionNotices(MainUIView* view) {
  // The grid is found through the coach notice's parent, so the coach object has to stay a direct
  // child of the grid. With no parent or no UIGrid on it, nothing is moved.
  engine::Object* coach = &view->CoachNotiObj->GetObject();
  if (engine::Object* grid = coach->Parent()) {
    if (auto* g = grid->GetComponent<widgets::UIGrid>()) g->Reposition();
  }
}

const std::vector<packet_client2continent::AllianceMonsterInfo>* AllianceMonsters() {
  const auto& alliance = core::GameData::MyAllianceInfo;
  const auto* rsp = alliance ? alliance->rspGetAllianceFieldObjInfo_data.get() : nullptr;
  // Null means the reply or one of its nested parts is absent; an empty list comes back as a valid
  // pointer. The pointer leads into the alliance holder's own data, so use it at once and don't
  // keep it.
  if (!rsp || !rsp->AlFOInfo || !rsp->AlFOInfo->MonsterInfo) return nullptr;
  return &*rsp->AlFOInfo->MonsterInfo;
}

// An alliance monster that is idle or summoned.
bool CompleteAllianceMonster() {
  using S = nDataTables::AllianceMonsterStateType;
  const auto* monsters = AllianceMonsters();
  if (!monsters) return false;
  for (const auto& m : *monsters) {
    const auto state = static_cast<S>(m.StateType);
    if (state == S::AMST_Idle || state == S::AMST_Summon) return true;
  }
  return false;
}

bool TownState(int curGameState) {
  return static_cast<GameState>(curGameState) == GameState::MyTown;
}

}  // namespace

void MainUI::SetTownCoachIcon() {
  const auto& town = core::GameData::MyTownInfo;
  const auto* coach =
      town && town->TownCoachInfo_data ? town->TownCoachInfo_data->Info.get() : nullptr;
  // The comparison is strict: at the very moment CanGatherTime equals the server time, the notice
  // is still hidden.
  Show(&view->CoachNotiObj->GetObject(), coach && coach->CanGatherTime < ServerTime());
}

void MainUI::SetWreckBoxIcon() {
  const auto& town = core::GameData::MyTownInfo;
  // Stays 0 when the table has no wreck row, so the castle level then holds nothing back. The
  // first matching row decides.
  int openLevel = 0;
  for (const auto& row : datatables::BuildingTable()->ContentLimit_Data) {
    if (row.ContentTypeGroup == nDataTables::ContentTypeGroup::CTG_WreckBox) {
      openLevel = row.OpenCastleLevel;
      break;
    }
  }
  const auto* wreck = town && town->TownShipwreck ? town->TownShipwreck->Info.get() : nullptr;
  Show(&view->WreckboxNotiObj->GetObject(),
       town && town->GetCastleLevel() >= openLevel && wreck && wreck->CanGatherTime < ServerTime());
}

void MainUI::SetAllianceHelpIcon() {
  engine::Object* noti = &view->allianceHelpNotiObj->GetObject();
  Show(noti, false);
  const auto& alliance = core::GameData::MyAllianceInfo;
  // InAlliance() has to come before the use of alliance: it is the null check for the holder, and
  // && stops there when it fails.
  if (Built(BuildingType::BT_Embassy) && InAlliance() && alliance->CheckAllianceHelp()) {
    Show(noti, true);
  }
  RepositionNotices(view);
}

void MainUI::SetArtifactRuinIcon() {
  engine::Object* noti = &view->artifactRuinNoti->GetObject();
  if (UIManager::instance()->GetCurGameState() != GameState::MyTown) {
    Show(noti, false);  // the effect is left as it is
    return;
  }
  const auto& town = core::GameData::MyTownInfo;
  const auto* ruins =
      town && town->TownRuinsInfo_data ? town->TownRuinsInfo_data->Info.get() : nullptr;
  // Three outcomes: no ruins building leaves both off; idle ruins, or ruins without data, show the
  // notice alone; a running exploration shows neither until ExploreEndTick is reached, then both.
  // With an end tick of 500, tick 499 gives nothing and tick 500 gives notice and effect.
  bool on = false, effect = false;
  if (Built(BuildingType::BT_Ruins)) {
    if (!ruins || ruins->ExploreTimeType == 0) {
      on = true;  // idle ruins
    } else {
      on = effect = ServerTick() >= ruins->ExploreEndTick;
    }
  }
  Show(noti, on);
  Show(view->artifactRuinNotiEff.Get(), effect);
  RepositionNotices(view);
}

void MainUI::SetAllianceMonsterNoti() {
  bool noti = false, summon = false;
  if (InAlliance() && TownState(static_cast<int>(UIManager::instance()->GetCurGameState())) &&
      CompleteAllianceMonster()) {
    const auto& alliance = core::GameData::MyAllianceInfo;
    const auto* mine =
        alliance->MyAllianceInfo_data ? alliance->MyAllianceInfo_data->Info.get() : nullptr;
    const bool full =
        mine && mine->MyAlSummonsPoint == core::GameConst::AllianceMonsterUseSummonPoint;
    const bool allowed = noticeRules.mayCallAllianceMonster && noticeRules.mayCallAllianceMonster();
    const int64_t items = rules::GameUtils::GetItemCount(nDataTables::ItemType(6590));
    // The summon mark needs both the points and the permission, while the notice itself also
    // appears for a held item. With full points, no permission and 2 items, the notice shows
    // without the mark.
    summon = full && allowed;
    noti = summon || items > 0;
  }
  Show(&view->alMonsterNoti->GetObject(), noti);
  Show(view->alMonsterSummonNoti.Get(), summon);
  RepositionNotices(view);
}

void MainUI::SelectCoachNotiBtn() {
  if (noticeRules.moveTownCamera) noticeRules.moveTownCamera(BuildingType::BT_Coach, false);
}

void MainUI::SelectWreckBoxNotiBtn() {
  // Both rules are needed, one to find the wreck and one to move the camera. The point itself can
  // also be missing, and then the tap does nothing.
  if (!noticeRules.moveTownCameraTo || !noticeRules.wreckObjPoint) return;
  if (auto point = noticeRules.wreckObjPoint()) noticeRules.moveTownCameraTo(*point);
}

void MainUI::OnClickAllianceHelpBtn() {
  if (auto* hub = core::services::Get<core::services::Hub>()) hub->ReqGiveAllAllianceHelp();
}

void MainUI::OnClickArtifactRuinIcon() {
  if (noticeRules.moveTownCamera) noticeRules.moveTownCamera(BuildingType::BT_Ruins, true);
}

void MainUI::OnAlMonster() {
  const auto* monsters = AllianceMonsters();
  // The state is checked again at the tap, since the monster list may have changed after the
  // notice was drawn.
  if (!CompleteAllianceMonster() || !monsters || monsters->empty()) return;
  const auto& pos = monsters->front().Pos;
  if (pos && noticeRules.moveFieldAndTapTile) noticeRules.moveFieldAndTapTile(*pos);
}

void MainUI::RepositionNoticeGrid() { RepositionNotices(view); }

}  // namespace ui
