/*
 * Takes the player to the place where a quest's user action is carried out. A call closes the open
 * popups, sorts the action into an outcome and acts on it: it changes the game state, opens a
 * popup, searches for a monster or hands over to the town branch. Work that belongs to the new
 * screen travels as a callback with the state change, and a monster search puts a server reply in
 * between, so the callbacks hold copies of their arguments. Nothing is kept here between calls;
 * the shared state lies in GameData, the UI manager and the routine hubs.
 */
#include "field/QuestTargetMoves.h"

#include "base/Enum.h"
#include "core/FieldInfo.h"
#include "core/GameData.h"
#include "core/MyAllianceInfo.h"
#include "core/MyTownInfo.h"
#include "core/QuestEventHolders.h"
#include "core/services/HubTutorial.h"
#include "core/services/Services.h"
#include "engine/Log.h"
#include "field/FieldMoves.h"
#include "field/FieldObject.h"
#include "field/FieldUI.h"
#include "protocol/AllianceRecords.h"
#include "protocol/AllianceWarCommands.h"
#include "protocol/FieldCommands.h"
#include "protocol/TownCommands.h"
#include "routine/HubAccess.h"
#include "routine/HubCore.h"
#include "routine/alliance/HubAllianceLookup.h"
#include "routine/alliance/HubAllianceMembership.h"
#include "routine/alliance/HubAllianceMission.h"
#include "routine/alliance/HubAllianceTech.h"
#include "routine/event/HubEvents.h"
#include "routine/march/HubFieldMarchList.h"
#include "routine/quest/HubQuest.h"
#include "routine/session/HubHudRequests.h"
#include "routine/world/HubWorldBookmark.h"
#include "rules/alliance/AllianceFieldBuildings.h"
#include "rules/alliance/AlliancePrivileges.h"
#include "rules/event/EventRules.h"
#include "rules/text/LocalText.h"
#include "tables/groups/QuestBoardTable.h"
#include "tables/groups/QuestTable.h"
#include "town/QuestNaviTown.h"
#include "ui/MainUI.h"
#include "ui/UIManager.h"

namespace rules::GameUtils {

namespace {

namespace pc = packet_client2continent;
using nDataTables::UserActionType;
using ui::GameState;
using ui::GameStateChangeType;
using ui::PopupType;

// One value for each way of moving, so that many action types can share one branch of the switch
// in MoveToQuestTarget.
enum class Outcome {
  Field,
  FieldSearchPointer,
  SearchHighestLevel,
  SearchPurposeLevel,
  AllianceMonster,
  TimeQuestTab,
  MonsterInvade,
  AllianceWeekly,
  JoinAlliance,
  InventoryShopPointer,
  InventoryShop,
  SkillSlots,
  AllianceTech,
  AlliancePopupThenTown,
  Town,
};

// An action type that is not listed falls to Town. A new action done on the world map therefore
// needs its own case, or the player is sent to the town branch.
Outcome OutcomeOf(UserActionType type) {
  using U = UserActionType;
  switch (type) {
    case U::UAT_BattleResult:
    case U::UAT_GetResourceInField:
    case U::UAT_EnemyUnitKill:
    case U::UAT_AttackTownBattleWinCount:
    case U::UAT_AttackTownBattleCount:
    case U::UAT_AttackRaidMonsterCount:
    case U::UAT_RaidMonsterLastAttack:
    case U::UAT_ScoutResult:
    case U::UAT_ScoutCount:
    case U::UAT_LordLevel:
    case U::UAT_GetAllResourceInField:
    case U::UAT_SupportTroopEnemyKillCount:
    case U::UAT_AssembleAttackKillEnemy:
    case U::UAT_MoveTownCount:
    case U::UAT_PlunderEnemy:
    case U::UAT_TryAssembleAttackByCommanderMultimarch:
    case U::UAT_TryAssembleAttackByParticipantsMultimarch:
    case U::UAT_TryAssembleAttackByAnybody:
    case U::UAT_AssembleBattleCount:
    case U::UAT_TownResourcePlunderCount:
    case U::UAT_EnemyAllianceFortressAttackCount:
    case U::UAT_ResourceObjAttackCount:
    case U::UAT_ResourceObjAttackWinCount:
    case U::UAT_ResourceObjAttackUnitKill:
    case U::UAT_GreatmanPlunderSuccessCount:
    case U::UAT_GreatmanLiberationSuccessCount:
    case U::UAT_SupportDefTownBattleCount:
    case U::UAT_EliteBanditAttack:
    case U::UAT_EliteBanditWin:
      return Outcome::Field;
    // Differs from the group above by the pointer put on the search button after the field has
    // opened.
    case U::UAT_MonsterBattleWinCount:
      return Outcome::FieldSearchPointer;
    case U::UAT_AttackMonsterCount:
      return Outcome::SearchHighestLevel;
    // For these three the purpose text is itself the monster level and goes through PurposeLevel,
    // while UAT_AttackMonsterCount takes its level from the town info.
    case U::UAT_SpecificLevelMonsterAttackCount:
    case U::UAT_SpecificLevelMonsterAttackWinCount:
    case U::UAT_SpecificLevelEliteBanditWin:
      return Outcome::SearchPurposeLevel;
    case U::UAT_AllianceDonationCount:
    case U::UAT_AllianceMonsterWin:
    case U::UAT_AllianceMonsterReducePower:
      return Outcome::AllianceMonster;
    case U::UAT_StartTimeQuestCount:
    case U::UAT_DoneTimeQuestCount:
      return Outcome::TimeQuestTab;
    case U::UAT_MonsterInvade_Join:
    case U::UAT_MonsterInvade_SpecificWaveWin:
    case U::UAT_MonsterInvade_TotalUserActionPoint:
    case U::UAT_MonsterInvade_SeasonUserActionPoint:
    case U::UAT_MonsterInvade_Defense:
      return Outcome::MonsterInvade;
    case U::UAT_AllianceWeeklyQuestPoint:
      return Outcome::AllianceWeekly;
    case U::UAT_JoinAlliance:
      return Outcome::JoinAlliance;
    case U::UAT_ItemUseCountFromInven:
      return Outcome::InventoryShopPointer;
    case U::UAT_ResourceBoxItemUseCountAnywhere:
      return Outcome::InventoryShop;
    case U::UAT_UseGreatmanActiveSkill:
      return Outcome::SkillSlots;
    case U::UAT_AllianceTechCount:
    case U::UAT_SpecificAllianceTechCount:
      return Outcome::AllianceTech;
    case U::UAT_GetAllianceDonationPoint:
      return Outcome::AlliancePopupThenTown;
    default:
      return Outcome::Town;
  }
}

// Every link on the way to the position is tested, and a gap gives an empty vector. SearchMonster
// and AllianceMonster pass that on as it is, so empty means "town position not known".
std::vector<int32_t> TownFieldPos() {
  const auto& town = core::GameData::MyTownInfo;
  if (town && town->MyTownInfo_data && town->MyTownInfo_data->TownInfo &&
      town->MyTownInfo_data->TownInfo->FieldPos)
    return *town->MyTownInfo_data->TownInfo->FieldPos;
  return {};
}

void Notice(UserActionType type, const std::string& purpose, int64_t count) {
  if (auto* hub = routine::Hub<routine::HubQuest>())
    hub->OpenQuestInfoNotiPopup(type, purpose, count);
}

// The position goes to FieldInfo in every case and to the field object when there is one. Callers
// do this before they ask for the field state, so the coordinate is already stored when the change
// begins.
void CenterFieldOn(const std::vector<int32_t>& pos) {
  core::GameData::FieldInfo()->centerCoordinate = pos;
  if (auto* field = field::FieldObject::Current()) field->SetBeforeCenterCoordinate(pos);
}

void PointMonster(const std::vector<int32_t>& pos) {
  if (auto* hub = routine::Hub<routine::HubFieldMarchList>())
    hub->NotifyMarchListByViewportOfBothForMonsterPointer(pos);
}

void AllianceList() {
  if (auto* hub = routine::Hub<routine::HubAllianceLookup>()) hub->OpenPopupForAllianceList();
}

// Asks the server for a small monster of the given level, searching from the player's town. The
// rest happens in the reply: centre the field on the first hit, change to the field, then point at
// the monster and show the notice. Without the hub nothing happens at all.
void SearchMonster(UserActionType type, const std::string& purpose, int64_t count, int32_t level) {
  auto* hub = routine::Hub<routine::HubWorldBookmark>();
  if (!hub) return;
  hub->ReqSearchFO(
      TownFieldPos(), nDataTables::FieldObjType::FO_SmallMonster, level,
      [type, purpose, count](const std::shared_ptr<pc::RspSearchFO_data>& rsp) {
        // A server that answers "not found" with a refusal has found nothing as well.
        if (rsp && rsp->Error != nDataTables::ErrorCode::EC_None &&
            rsp->Error != nDataTables::ErrorCode::EC_ObjectNotFound) {
          // A refusal for another reason is only logged. The player sees no popup for it, unlike a
          // search that found nothing.
          engine::log::Warning("quest navigation: the monster search was refused: " +
                               base::EnumName(rsp->Error));
          return;
        }
        // A missing reply, a missing or empty list and a first hit without a position all count as
        // "nothing found" and show the same notice.
        if (!rsp || !rsp->FoundPos || rsp->FoundPos->empty() || !(*rsp->FoundPos)[0].Pos) {
          if (auto* core = routine::Hub<routine::HubCore>())
            core->OpenNotifyPopup(LocalText("String_Explain_NotiPopUp", 61));
          return;
        }
        // The position is copied out because the reply may be released before the state change
        // runs its callback. Further hits are ignored.
        const std::vector<int32_t> pos = *(*rsp->FoundPos)[0].Pos;
        CenterFieldOn(pos);
        ui::UIManager::instance()->ChangeGameState(GameStateChangeType::Field,
                                                   [pos, type, purpose, count] {
                                                     PointMonster(pos);
                                                     Notice(type, purpose, count);
                                                   });
      },
      true);
}

// Reads the whole purpose as a decimal level. "12" gives 12; "12a" stops after two of three
// characters and is turned down; an empty text or one too large for an int makes stoi throw. Each
// failure ends in the warning and level 0, so no exception reaches the caller.
int32_t PurposeLevel(UserActionType type, const std::string& purpose) {
  try {
    size_t used = 0;
    const int v = std::stoi(purpose, &used);
    // Comparing the consumed length with the full length is what catches trailing characters,
    // which stoi alone would accept.
    if (used == purpose.size()) return v;
  } catch (...) {
  }
  engine::log::Warning("quest navigation: level \"" + purpose + "\" of " + base::EnumName(type) +
                       " is no number");
  return 0;
}

// Shows the alliance's monster if one stands on the map. Otherwise a player on the field is moved
// to the own town, and a player elsewhere just gets the field opened.
void AllianceMonster() {
  bool present = false;
  std::vector<int32_t> pos;
  const auto& alliance = core::GameData::MyAllianceInfo;
  if (CheckJoinAlliance() && alliance && alliance->rspGetAllianceFieldObjInfo_data &&
      alliance->rspGetAllianceFieldObjInfo_data->AlFOInfo &&
      alliance->rspGetAllianceFieldObjInfo_data->AlFOInfo->MonsterInfo &&
      !alliance->rspGetAllianceFieldObjInfo_data->AlFOInfo->MonsterInfo->empty()) {
    // Only the first monster entry is looked at, even if the list holds more.
    const auto& m = alliance->rspGetAllianceFieldObjInfo_data->AlFOInfo->MonsterInfo->front();
    const auto state =
        GetAllianceBuildingStateType(nDataTables::FieldObjType::FO_AllianceMonster1, m.StateType);
    // CantBuild and CanBuild mean here that no monster is placed yet. An entry without a position
    // is also treated as absent, as there would be nowhere to go.
    if (state != AllianceBuildingStateType::CantBuild &&
        state != AllianceBuildingStateType::CanBuild && m.Pos) {
      present = true;
      pos = *m.Pos;
    }
  }
  auto* ui = ui::UIManager::instance();
  // On the field the view can move at once. From another state the centre has to be stored first
  // and the pointer left to the callback.
  if (ui->GetCurGameState() == GameState::Field) {
    if (present) return MoveField(pos, true, nullptr);
    return MoveField(TownFieldPos());
  }
  if (present) CenterFieldOn(pos);
  ui->ChangeGameState(GameStateChangeType::Field, [present, pos] {
    if (present) PointMonster(pos);
  });
}

}  // namespace

// Popups are closed before the outcome is worked out, so a popup opened by one of the branches is
// not swept away by this call.
void MoveToQuestTarget(UserActionType type, const std::string& purpose, int64_t purposeCount) {
  auto* ui = ui::UIManager::instance();
  if (!ui) return;
  ui->CloseAllPopup();
  const bool inField = ui->GetCurGameState() == GameState::Field;
  switch (OutcomeOf(type)) {
    case Outcome::Field:
      // A player already on the field stays there: the closed popups are the whole effect, and no
      // notice is shown.
      if (inField) return;
      return ui->ChangeGameState(GameStateChangeType::Field, [type, purpose, purposeCount] {
        Notice(type, purpose, purposeCount);
      });
    case Outcome::FieldSearchPointer:
      if (inField) return;
      return ui->ChangeGameState(GameStateChangeType::Field, [type, purpose, purposeCount] {
        auto* tutorial = core::services::Get<core::services::HubTutorial>();
        // The pointer on the search button is held back while the search tutorial can be played.
        // The notice below appears either way.
        const bool tutorialWaits =
            tutorial && tutorial->CheckPlayableTutorial(
                            nDataTables::ContentsTutorialGroupType::CTGT_UISearchFO);
        // The field UI and the HUD are looked up inside the callback, not captured before it,
        // because they are wanted as they stand after the state change.
        auto* field = field::FieldUI::Current();
        ui::MainUI* hud = ui::MainUI::Current();
        if (field && hud && hud->view && !tutorialWaits)
          field->SetButtonPointer(&hud->view->FindBtn->GetObject(), true);
        Notice(type, purpose, purposeCount);
      });
    case Outcome::SearchHighestLevel: {
      const auto& town = core::GameData::MyTownInfo;
      // Without town info the search is sent with level 0.
      const int level =
          town ? town->GetHighestCatchMonsterLevel(nDataTables::FieldObjType::FO_SmallMonster) : 0;
      return SearchMonster(type, purpose, purposeCount, level);
    }
    case Outcome::SearchPurposeLevel:
      return SearchMonster(type, purpose, purposeCount, PurposeLevel(type, purpose));
    case Outcome::AllianceMonster:
      return AllianceMonster();
    case Outcome::TimeQuestTab:
      // The quest screen reads its starting tab once, when it starts.
      core::GameData::QuestInfo->QuestOpenTabType = core::QuestPopupTabType::TimeQuestTab;
      ui->MakePopup(PopupType::QuestInfo);
      return;
    case Outcome::MonsterInvade:
      // The event's own popup is opened only while the event is open; at other times the player
      // gets the event hall.
      if (CheckOpenActionEvent(
              nDataTables::ActionPointRankingGroupType::APRGT_MonsterInvadeEvent)) {
        ui->MakePopup(PopupType::EventMonsterInvade);
      } else if (auto* hub = routine::Hub<routine::HubEvents>()) {
        hub->OpenEventHallPopup();
      }
      return;
    case Outcome::AllianceWeekly:
      // A player without an alliance is shown the alliance list instead, since the mission screen
      // concerns a member's alliance.
      if (!CheckJoinAlliance()) return AllianceList();
      if (auto* hub = routine::Hub<routine::HubAllianceMission>())
        hub->OpenUI_AllianceWeeklyMission();
      return;
    // Someone who already belongs to an alliance has nothing left to do here, so only the popups
    // close.
    case Outcome::JoinAlliance:
      if (!CheckJoinAlliance()) AllianceList();
      return;
    case Outcome::InventoryShopPointer:
      // The inventory's pointer at an item does nothing, so a named item opens the same page.
      if (!purpose.empty() && !base::ParseEnum<nDataTables::ItemType>(purpose))
        engine::log::Warning("quest navigation: item \"" + purpose + "\" names nothing");
      ui->MakePopup(PopupType::InventoryShop, true);
      return;
    case Outcome::InventoryShop:
      ui->MakePopup(PopupType::InventoryShop, true);
      return;
    case Outcome::SkillSlots:
      if (auto* hub = routine::Hub<routine::HubHudRequests>())
        hub->OpenGreatmanSkillQuickSlotPopup();
      return;
    case Outcome::AllianceTech:
      if (!CheckJoinAlliance()) return AllianceList();
      if (auto* hub = routine::Hub<routine::HubAllianceTech>())
        hub->OpenUI_AllianceTechMainPopup(nDataTables::AllianceTechnologyCategoryType::ATCT_Group1);
      return;
    case Outcome::AlliancePopupThenTown:
      // The alliance popup comes first and the town branch then runs as well, whether or not the
      // hub was there.
      if (auto* hub = routine::Hub<routine::HubAllianceMembership>()) hub->OpenAlliancePopup();
      [[fallthrough]];
    case Outcome::Town:
      // In the town the branch can run directly; from elsewhere it has to wait for the change to
      // MyTown.
      if (ui->GetCurGameState() == GameState::MyTown)
        return _MoveToQuestTarget_Town(type, purpose, purposeCount);
      ui->ChangeGameState(GameStateChangeType::MyTown, [type, purpose, purposeCount] {
        _MoveToQuestTarget_Town(type, purpose, purposeCount);
      });
      return;
  }
}

// The overloads differ only in column names: quest rows call the fields QuestPurpose and
// QuestPurposeCount.
void MoveToQuestTarget(const nDataTables::cQuest_Normal& row) {
  MoveToQuestTarget(row.UserActionType, row.QuestPurpose, row.QuestPurposeCount);
}
void MoveToQuestTarget(const nDataTables::cQuest_Recommend& row) {
  MoveToQuestTarget(row.UserActionType, row.QuestPurpose, row.QuestPurposeCount);
}
// Board rows use Purpose and PurposeCount for the same two values.
void MoveToQuestTarget(const nDataTables::cQuestBoard_UserAction& row) {
  MoveToQuestTarget(row.UserActionType, row.Purpose, row.PurposeCount);
}
void MoveToQuestTarget(const nDataTables::cQuestBoard_QuestItem& row) {
  MoveToQuestTarget(row.UserActionType, row.Purpose, row.PurposeCount);
}

}  // namespace rules::GameUtils
