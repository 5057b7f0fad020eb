/*
 * Takes the player from a quest to the spot in the town where it can be done.
 * _MoveToQuestTarget_Town turns an action type and its purpose into a building, and mostly hands
 * it to FindTargetBuildingAndEvent, which chooses between the building and a free build point. The
 * camera then glides there, and the popup or action buttons open from a callback on arrival.
 * Because time passes in between, callbacks keep positions and values, and look up the building,
 * view and UI manager again. SetQuestNaviEffectValue records, along the way, what the quest is
 * aiming at.
 */
#include "town/QuestNaviTown.h"

#include <algorithm>
#include <any>
#include <optional>

#include "base/Enum.h"
#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "engine/Log.h"
#include "protocol/CoreRecords.h"
#include "protocol/TownCommands.h"
#include "routine/HubAccess.h"
#include "routine/HubCore.h"
#include "routine/alliance/HubAllianceLookup.h"
#include "routine/quest/HubQuest.h"
#include "routine/session/HubAdmission.h"
#include "rules/alliance/AlliancePrivileges.h"
#include "rules/hero/UnitRules.h"
#include "rules/text/LocalText.h"
#include "rules/town/BuildingRules.h"
#include "rules/town/QuestNaviRules.h"
#include "rules/town/TownNoticeRules.h"
#include "tables/groups/BuildingTable.h"
#include "tables/groups/TechnologyTable.h"
#include "tables/groups/UnitTable.h"
#include "town/MyTownUI.h"
#include "town/TownCamera.h"
#include "town/defence/DefenseWeaponUI.h"
#include "town/research/AcademyTechTreeUI.h"
#include "town/troops/UnitTrainingUI.h"
#include "ui/UIManager.h"

namespace rules::GameUtils {

namespace {

namespace pc = packet_client2continent;
using nDataTables::ActionButtonType;
using nDataTables::BuildingType;
using nDataTables::UserActionType;
using ui::PopupType;

// Both camera moves share this duration; arrival callbacks run after it, which is why they check
// again that the view exists.
constexpr float kCameraSeconds = 0.3f;

// A purpose naming a member of E; empty or unknown (with a log) gives the fallback.
template <class E>
E PurposeAs(const std::string& purpose, UserActionType type, E fallback = E{}) {
  // An empty purpose is normal for some quests and passes without a log. Without an explicit
  // fallback the result is the enum's zero value, which callers may test for.
  if (purpose.empty()) return fallback;
  if (auto v = base::ParseEnum<E>(purpose)) return *v;
  engine::log::Warning("quest navigation: purpose \"" + purpose + "\" of " + base::EnumName(type) +
                       " names nothing");
  return fallback;
}

// Text that does not parse gives 0 after a warning, so callers cannot tell it from a real 0.
int32_t PurposeNumber(const std::string& purpose, UserActionType type) {
  if (auto v = ParsePurposeNumber(purpose)) return *v;
  engine::log::Warning("quest navigation: purpose \"" + purpose + "\" of " + base::EnumName(type) +
                       " is no number");
  return 0;
}

// The lord's building at the point, found again when a callback runs.
std::optional<pc::BuildingObj> BuildingAt(int32_t pos) {
  // The record is returned as a copy, so the caller can hold it even if the town's list changes.
  // It is empty when the town or the building is no longer there.
  const auto& town = core::GameData::MyTownInfo;
  const pc::BuildingObj* b = town ? town->GetBuildingObjAt(pos) : nullptr;
  return b ? std::optional<pc::BuildingObj>(*b) : std::nullopt;
}

void Popup(PopupType type, bool hideBefore = false) {
  if (auto* ui = ui::UIManager::instance()) ui->MakePopup(type, hideBefore);
}

core::voidDelegate PopupThen(PopupType type, bool hideBefore = false) {
  // Nothing opens yet: type and flag are copied into the delegate, which suits it for running when
  // the camera arrives.
  return [type, hideBefore] { Popup(type, hideBefore); };
}

// Called on arrival, so it starts from the position and fetches the barrack as it is then. With no
// building or no UI manager the screen stays closed.
void OpenUnitTraining(int32_t barrackPos, nDataTables::UnitType unit) {
  const auto barrack = BuildingAt(barrackPos);
  auto* ui = ui::UIManager::instance();
  if (!barrack || !ui) return;
  if (auto* screen = ui->MakePopup<town::UnitTrainingUI>(PopupType::UnitTraining, true))
    screen->SetData(*barrack, unit);
}

// The first matching row wins; a technology missing from the table gives TCT_None.
nDataTables::TechnologyCategoryType CategoryOf(nDataTables::TechnologyType tech) {
  for (const auto& row : datatables::TechnologyTable()->Technology_Attribute)
    if (row.TechnologyType == tech) return row.TechnologyCategoryType;
  return nDataTables::TechnologyCategoryType::TCT_None;
}

// The academy's tree on a category (and a technology in it), once the academy may open.
void OpenTechTree(nDataTables::TechnologyCategoryType category,
                  std::optional<nDataTables::TechnologyType> tech) {
  auto* hub = routine::Hub<routine::HubAdmission>();
  if (!hub) return;
  hub->MakePopupAbleCheck(BuildingType::BT_Academy, [category, tech] {
    auto* ui = ui::UIManager::instance();
    auto* tree = ui ? ui->MakePopup<town::AcademyTechTreeUI>(PopupType::AcademyTechTree) : nullptr;
    if (!tree) return;
    // With a technology the tree is set to it within its category; without one it is set to the
    // category alone.
    if (tech)
      tree->SetData(category, *tech);
    else
      tree->SetData(category);
  });
}

// The purpose names a unit, and the unit's first line-up row names the barrack that trains it. The
// camera then goes to that barrack, and the training screen opens on the unit if the barrack is
// idle.
void TrainByUnit(UserActionType type, const std::string& purpose) {
  const auto unit = PurposeAs<nDataTables::UnitType>(purpose, type);
  BuildingType barrack = BuildingType::BT_None;
  bool found = false;
  for (const auto& row : datatables::UnitTable()->UnitLineUp)
    if (row.UnitTypeName == unit) {
      barrack = row.BuildingType;
      found = true;
      break;
    }
  // A separate flag tells a missing row from a row whose building happens to be BT_None.
  if (!found) {
    engine::log::Warning("quest navigation: no unit line-up row for " + base::EnumName(unit));
    return;
  }
  SetQuestNaviEffectValue(unit);
  const auto target = GetTargetBuildingForQuestNavi(barrack);
  // The 0 is a filler: without a target, FindTargetBuildingAndEvent finds none either and does not
  // run the callback that would use it.
  const int32_t pos = target ? target->Pos : 0;
  FindTargetBuildingAndEvent(barrack, [pos, unit] { OpenUnitTraining(pos, unit); });
}

// Here the purpose names a group, not a unit: the group gives the barrack, and the unit is picked
// from those the barrack can train, with the lord's nation taken into account.
void TrainByGroup(UserActionType type, const std::string& purpose) {
  const auto group = PurposeAs<nDataTables::UnitGroupType>(purpose, type);
  const BuildingType barrack = UnitGroupTypeToTrainingBuildingType(group);
  const auto target = GetTargetBuildingForQuestNavi(barrack);
  if (!target) {
    // With no such barrack there is nothing to train in, so the camera shows a free build point
    // for one instead.
    MoveTownCamera(barrack, true, true);
    return;
  }
  const auto& town = core::GameData::MyTownInfo;
  // If any level of the town data is missing, the nation is NT_None and the pick still goes ahead.
  const auto nation =
      town && town->MyTownInfo_data && town->MyTownInfo_data->TownInfo
          ? static_cast<nDataTables::NationType>(town->MyTownInfo_data->TownInfo->Nation)
          : nDataTables::NationType::NT_None;
  const auto unit = PickUnitForQuestNavi(GetTrainingAbleUnitList(barrack), nation);
  const int32_t pos = target->Pos;
  FindTargetBuildingAndEvent(barrack, [pos, unit] { OpenUnitTraining(pos, unit); });
  MoveToBuildingAndActionButtonEffectOn(barrack, BarrackTypeToTrainActionButtonType(barrack));
}

void BoostableResourceBuilding() {
  const auto& town = core::GameData::MyTownInfo;
  // A named empty list gives the reference below something that lives as long as the function
  // does, so missing town data reads as no buildings and no list is copied.
  const BuildingList none;
  const BuildingList& buildings =
      town && town->MyBuildingInfo_data && town->MyBuildingInfo_data->Buildings
          ? *town->MyBuildingInfo_data->Buildings
          : none;
  // A building whose boost still runs cannot take another one: the next one is shown instead.
  const auto pos = PickBoostableResourceBuilding(
      buildings, [](int32_t point) { return CheckPossibleReousrceBoost(point, false); });
  // When no building can take a boost, the camera goes to a free point for a farm, even if the
  // town already has farms.
  if (!pos) return MoveTownCamera(BuildingType::BT_Farm, true, true);
  MoveTownCamera(*pos, true);
}

// The quest's count is used here as the number of a build point group, and the table gives the
// point to show.
void ExtendBuildPoint(int64_t group) {
  MoveTownCamera(
      ExtendBuildPointOfGroup(group, datatables::BuildingTable()->BuildingPoint_Attribute), true);
}

void QuestBoard() {
  if (CheckContentsLimit(nDataTables::ContentTypeGroup::CTG_QuestBoard)) {
    if (auto* hub = routine::Hub<routine::HubQuest>()) hub->OpenUI_QuestInfoPopup_QuestBoardTab();
    return;
  }
  // While the board is locked, the first row for it supplies the castle level named in the notice.
  // Without such a row nothing is shown.
  for (const auto& row : datatables::BuildingTable()->ContentLimit_Data)
    if (row.ContentTypeGroup == nDataTables::ContentTypeGroup::CTG_QuestBoard) {
      if (auto* hub = routine::Hub<routine::HubCore>())
        hub->OpenNotifyPopup(LocalText("String_UI_QuestBoard", 24, row.OpenCastleLevel));
      return;
    }
}

}  // namespace

// The other moves to a build point end here. If there is no town view or no such point, it returns
// quietly and the callback is dropped. The zoom size is passed back unchanged, so the camera
// shifts without zooming in or out.
void MoveTownCamera(int32_t pointIdx, bool pointer, core::voidDelegate cb) {
  town::MyTownUI* view = town::MyTownUI::Current();
  engine::Object* point = view ? view->FindBuildPoint(pointIdx) : nullptr;
  if (!point) return;
  town::UIDraggableTownCamera* cam = view->TownCamera();
  auto weak = view->WeakAs<town::MyTownUI>();
  cam->ZoomToTarget(point->LocalPosition(), cam->ZoomSize(), kCameraSeconds,
                    [weak, pointIdx, pointer, cb] {
                      town::MyTownUI* v = weak.Get();
                      if (!v) return;
                      // The pointer is placed before the callback runs. If the view has gone
                      // during the glide, neither happens.
                      if (pointer) v->MakeBuildingPointer(pointIdx);
                      if (cb) cb();
                    });
}

// Without findFreePoint the camera goes to the first building of the type. With it, or when none
// is built, the type becomes the effect value and a free build point is shown. For example, with
// one farm at point 7, BT_Farm leads to 7 when the flag is false and to FindFreeBuildPoint's
// answer when it is true.
void MoveTownCamera(BuildingType type, bool pointer, bool findFreePoint) {
  const auto& town = core::GameData::MyTownInfo;
  const pc::BuildingObj* first = town ? town->GetBuildingObj(type) : nullptr;
  if (first && !findFreePoint) return MoveTownCamera(first->Pos, pointer);
  SetQuestNaviEffectValue(type);
  MoveTownCamera(FindFreeBuildPoint(type), pointer);
}

// Moves to a bare position, with no pointer and no callback, and does nothing when the town view
// is not there.
void MoveTownCamera(engine::Vec3 localPosition) {
  town::MyTownUI* view = town::MyTownUI::Current();
  if (!view) return;
  town::UIDraggableTownCamera* cam = view->TownCamera();
  cam->ZoomToTarget(localPosition, cam->ZoomSize(), kCameraSeconds);
}

// Sorts a quest into four cases. No building: a free point with a pointer, then other. Building
// busy: the building with a pointer, then other. Building idle and exist given: the building
// without a pointer, then exist. Building idle and no exist: the building with a pointer and
// nothing more. So exist can count on a building that was built and idle when the move began.
void FindTargetBuildingAndEvent(BuildingType type, core::voidDelegate exist,
                                core::voidDelegate other) {
  const auto target = GetTargetBuildingForQuestNavi(type);
  if (!target) return MoveTownCamera(FindFreeBuildPoint(type), true, std::move(other));
  if (!IsIdleForQuestNavi(target->State))
    return MoveTownCamera(target->Pos, true, std::move(other));
  if (exist) return MoveTownCamera(target->Pos, false, std::move(exist));
  MoveTownCamera(target->Pos, true);
}

// The action buttons open just for an idle building; a busy or missing one is pointed at instead.
// As in TrainByUnit, position 0 is never used by the callback.
void MoveToBuildingAndActionButtonEffectOn(BuildingType type, ActionButtonType button) {
  const auto target = GetTargetBuildingForQuestNavi(type);
  const int32_t pos = target ? target->Pos : 0;
  FindTargetBuildingAndEvent(type, [pos, button] {
    const auto building = BuildingAt(pos);
    town::MyTownUI* view = town::MyTownUI::Current();
    if (!building || !view) return;
    // The button is recorded before the buttons open, so the value is already set while they are
    // being built.
    SetQuestNaviEffectValue(button);
    view->OpenBuildingBtns(*building);
  });
}

// Most actions are settled by a case that returns. Those without a case leave the switch and are
// tried by name further down. The purpose is read differently from case to case: as a building,
// unit, technology, resource, weapon or number.
void _MoveToQuestTarget_Town(UserActionType type, const std::string& purpose,
                             int64_t purposeCount) {
  using U = UserActionType;
  using B = BuildingType;
  using A = ActionButtonType;
  engine::log::Info("quest navigation in town: " + base::EnumName(type));
  // Buttons left open from an earlier choice are closed before any movement, even for actions that
  // turn out to lead nowhere.
  if (town::MyTownUI* view = town::MyTownUI::Current()) view->CloseBuildingBtns();
  auto ring = [](B b, A a) { MoveToBuildingAndActionButtonEffectOn(b, a); };
  switch (type) {
    case U::UAT_Build:
    case U::UAT_StartBuild: {
      const auto b = PurposeAs<B>(purpose, type, B::BT_None);
      // The building type is recorded first and stays if the building is missing or busy. If it is
      // idle, the callback records the upgrade button on arrival.
      SetQuestNaviEffectValue(b);
      return ring(b, A::ABT_Upgrade);
    }
    case U::UAT_UnitTraining:
    case U::UAT_UnitTrainingCount:
      return TrainByUnit(type, purpose);
    case U::UAT_StartUnitGroupTraining:
      return TrainByGroup(type, purpose);
    case U::UAT_StartSpecificBarrackTrainingUnitCount:
    case U::UAT_DoneSpecificBarrackTrainingUnitCount:
    case U::UAT_DoneSpecificBarrackTrainingUnit: {
      const auto b = PurposeAs<B>(purpose, type, B::BT_None);
      // The purpose names the barrack itself, and the button follows from it, since barracks have
      // training buttons of their own.
      return ring(b, BarrackTypeToTrainActionButtonType(b));
    }
    case U::UAT_AllUnitTraining:
      return ring(B::BT_FootmanBarrack, A::ABT_FootmanTrain);
    case U::UAT_HaveTechnology:
    case U::UAT_ResearchSuccessCount:
    case U::UAT_ResearchTechStart:
      return ring(B::BT_Academy, A::ABT_Research);
    case U::UAT_ResearchTechCollect: {
      const auto t = PurposeAs<nDataTables::TechnologyType>(purpose, type);
      return FindTargetBuildingAndEvent(B::BT_Academy, [t] {
        // An empty or unknown technology still takes the player to the academy; just the tree
        // stays closed.
        if (t == nDataTables::TechnologyType{}) return;
        OpenTechTree(CategoryOf(t), t);
      });
    }
    case U::UAT_ResearchTechToCategoryTypeStart: {
      const auto c = PurposeAs<nDataTables::TechnologyCategoryType>(purpose, type);
      return FindTargetBuildingAndEvent(B::BT_Academy, [c] {
        if (c == nDataTables::TechnologyCategoryType::TCT_None) return;
        OpenTechTree(c, std::nullopt);
      });
    }
    case U::UAT_GetResourceAnywhere:
    case U::UAT_GetResourceInTown:
    case U::UAT_CreatResourcePerHour: {
      // The resource in the purpose decides which building produces it. No callback is given, so
      // an idle building gets a pointer.
      const auto b = ResourceBuildingOf(PurposeAs<nDataTables::StackableType>(purpose, type));
      SetQuestNaviEffectValue(b);
      return FindTargetBuildingAndEvent(b);
    }
    case U::UAT_ResourceBuildingTypeBoostCount: {
      const auto b = PurposeAs<B>(purpose, type, B::BT_None);
      return ring(b, ResourceBoostButtonOf(b));
    }
    case U::UAT_AllResourceBuildingTypeBoostCount:
      return BoostableResourceBuilding();
    case U::UAT_TreatmentCompleteUnitCount:
    case U::UAT_TreatmentCollectActionCount:
    case U::UAT_TreatmentActionStartCount:
    case U::UAT_TreatmentCompleteSpecificUnitCount:
    case U::UAT_UnitLoseCount:
      return ring(B::BT_Hospital, A::ABT_Cure);
    case U::UAT_AllBuildingUpgradeComplete:
    case U::UAT_BuildStartCount:
      return MoveTownCamera(B::BT_Castle, true);
    case U::UAT_CurrentBuildingCount:
      // The last argument asks for a free point even when such a building already stands, unlike
      // the castle move above.
      return MoveTownCamera(PurposeAs<B>(purpose, type, B::BT_None), true, true);
    case U::UAT_SetExtendBuildPoint:
      // This case reads purposeCount and ignores the purpose text.
      return ExtendBuildPoint(purposeCount);
    case U::UAT_GetCoachReward:
      return MoveTownCamera(B::BT_Coach, true);
    case U::UAT_SelectNation:
      return MoveTownCamera(B::BT_NationalTreasure, true);
    case U::UAT_CastleThiefKillCount:
      return MoveTownCamera(B::BT_FountainOfGoddess, false);
    case U::UAT_ActiveWishCount:
      return ring(B::BT_FountainOfGoddess, A::ABT_Wish);
    case U::UAT_GetDailyCheckItem:
    case U::UAT_DailyCheck:
    case U::UAT_WeeklyAttendanceCount:
    case U::UAT_WeeklyAttendanceCompleteCount:
      FindTargetBuildingAndEvent(B::BT_Docks, PopupThen(PopupType::ContinuousRewardFull));
      return MoveTownCamera(B::BT_Docks, true);
    case U::UAT_MarketBuyCount:
      return ring(B::BT_Marketplace, A::ABT_Market);
    case U::UAT_SupportResourceToAlliancemember:
    case U::UAT_ResourceSupport:
      return ring(B::BT_TradingPost, A::ABT_Trade);
    case U::UAT_SupportUnitToAlliancemember:
    case U::UAT_SupportBattleWin:
      // Support needs an alliance: a member gets the lobby, anyone else gets the list of
      // alliances.
      if (CheckJoinAlliance()) {
        // The lobby opens on its support tab.
        if (auto* ui = ui::UIManager::instance())
          if (engine::Object* o = ui->MakePopup(PopupType::AllianceLobby, true))
            if (auto* c = o->GetComponent<ui::PopupController>()) c->SetQueuedArgs({std::any(2)});
        return;
      }
      if (auto* hub = routine::Hub<routine::HubAllianceLookup>()) hub->OpenPopupForAllianceList();
      return;
    case U::UAT_AllianceSupportCount:
      return ring(B::BT_Embassy, A::ABT_AllianceSupport);
    case U::UAT_AllDefenseWeaponCraft:
    case U::UAT_DefenseWeaponCraftStartCount:
      return ring(B::BT_BattleWorkshop, A::ABT_Craft);
    case U::UAT_DefenseWeaponCraftComplete: {
      const auto w = PurposeAs<nDataTables::DefenseWeaponType>(purpose, type);
      // The weapon is recorded at once, before the camera moves, and so even when the workshop is
      // missing or busy.
      SetQuestNaviEffectValue(w);
      return FindTargetBuildingAndEvent(B::BT_BattleWorkshop, [w] {
        if (auto* ui = ui::UIManager::instance())
          if (auto* screen = ui->MakePopup<town::DefenseWeaponUI>(PopupType::DefenseWeapon))
            screen->SetData(w);
      });
    }
    case U::UAT_DefenseWeaponEnemyKillCount:
      return FindTargetBuildingAndEvent(B::BT_BattleWorkshop);
    case U::UAT_GetAllArtifactFragmentCount:
    case U::UAT_GetGradeArtifactFragmentCount:
    case U::UAT_GetAllNationArtifactFlagment:
    case U::UAT_GetSpecificNationArtifactFlagment:
      return FindTargetBuildingAndEvent(B::BT_Ruins, PopupThen(PopupType::ArtifactRuin));
    case U::UAT_GradeArtifactEquipCount:
      // The parsed number is the effect value, 0 if the purpose did not parse, and it is set
      // before the popup opens. No camera move is involved.
      SetQuestNaviEffectValue(PurposeNumber(purpose, type));
      return Popup(PopupType::LordInfo);
    case U::UAT_ArtifactPromotionCount:
    case U::UAT_SpecificGradeArtifactPromotion:
      Popup(PopupType::ArtifactInventory);
      // Both promotion actions record the same value, so whatever reads it has one case to handle.
      return SetQuestNaviEffectValue(U::UAT_ArtifactPromotionCount);
    case U::UAT_GetGreatman:
      return FindTargetBuildingAndEvent(B::BT_University);
    case U::UAT_AllGreatmanSkillResearchStartCount:
    case U::UAT_AllGreatmanSkillResearchCount:
      return ring(B::BT_University, A::ABT_GreatmanInven);
    case U::UAT_AllGreatmanLevelUpCount:
      return FindTargetBuildingAndEvent(B::BT_University, PopupThen(PopupType::GreatManManage));
    case U::UAT_SpecificGreatmanLevel: {
      const auto g = PurposeAs<nDataTables::GreatManType>(purpose, type);
      return FindTargetBuildingAndEvent(B::BT_University, [g] {
        // Recorded on arrival, unlike the weapon above, so the value is left alone when the
        // university is missing or busy.
        SetQuestNaviEffectValue(g);
        if (auto* ui = ui::UIManager::instance())
          if (engine::Object* o = ui->MakePopup(PopupType::GreatManManageDetail))
            if (auto* c = o->GetComponent<ui::PopupController>()) c->SetQueuedArgs({std::any(g)});
      });
    }
    case U::UAT_StartGreatmanTrainingCount:
    case U::UAT_DoneGreatmanTrainingCount:
      return FindTargetBuildingAndEvent(B::BT_University, PopupThen(PopupType::GreatManTraining));
    case U::UAT_UseAllStatueBuffSkill:
      return FindTargetBuildingAndEvent(B::BT_Statue, PopupThen(PopupType::StatueInfo, true));
    case U::UAT_QuestCompleteCount:
      return FindTargetBuildingAndEvent(B::BT_Pub, [] {
        if (auto* hub = routine::Hub<routine::HubQuest>()) hub->OpenUI_QuestInfoPopup();
      });
    case U::UAT_SlotMachinePlay:
    case U::UAT_SlotMachineWin:
    case U::UAT_SlotMachineSpecificWin:
      return FindTargetBuildingAndEvent(B::BT_Pub, PopupThen(PopupType::SlotMachine));
    case U::UAT_CardGamePlay:
      return FindTargetBuildingAndEvent(B::BT_Pub, PopupThen(PopupType::CardGame));
    case U::UAT_StartStoryDungeonCount:
    case U::UAT_StoryDungeonClearCount:
      return FindTargetBuildingAndEvent(B::BT_StoryDungeon,
                                        PopupThen(PopupType::StoryDungeonStage));
    case U::UAT_SpecificStoryDungeonClearCount: {
      // Parsed before the move, so a bad purpose is logged even if the callback never runs.
      const int32_t stage = PurposeNumber(purpose, type);
      return FindTargetBuildingAndEvent(B::BT_StoryDungeon, [stage] {
        SetQuestNaviEffectValue(stage);
        Popup(PopupType::StoryDungeonStage);
      });
    }
    case U::UAT_StartQuestBoradMissionCount:
    case U::UAT_DoneQuestBoradMissionCount:
      return QuestBoard();
    case U::UAT_DoneBankWithdrawCount:
      return FindTargetBuildingAndEvent(B::BT_Bank, PopupThen(PopupType::Bank));
    case U::UAT_SlotEquipmentAllCraftCount:
      return FindTargetBuildingAndEvent(B::BT_GemMuseum, PopupThen(PopupType::GemMuseum));
    case U::UAT_GetConquestCoinInWorldConquest:
      return FindTargetBuildingAndEvent(B::BT_WorldConquest, [] {
        // The content limit is checked on arrival; if it fails, the camera has moved but this
        // popup stays closed.
        if (CheckContentsLimit(nDataTables::ContentTypeGroup::CTG_WorldConquest, true))
          Popup(PopupType::WorldConquestReady);
      });
    case U::UAT_DefenseTownBattleWinCount:
    case U::UAT_DefenseTownBattleCount:
      // Town defence has no place to visit, so this returns without the closing log that other
      // unmatched actions get.
      return;
    default:
      break;
  }
  // The relic building's restore and locker families are named by prefix (one member a nation).
  const std::string name = base::EnumName(type);
  // Searching backwards from position 0 can match at the very start alone, so this is a prefix
  // test: "UAT_LevelUpSpecificGradeX" passes for "UAT_LevelUpSpecificGrade", while the same words
  // later in a name do not.
  auto starts = [&name](const char* p) { return name.rfind(p, 0) == 0; };
  // These are compared as text, so renaming an enum member breaks the match without a compile
  // error. The restore family leads to the relic building's restore button.
  if (name == "UAT_GetNationalArtifactCount" || name == "UAT_AllArtifactRestoreCount" ||
      name == "UAT_GradeArtifactRestoreCount" || name == "UAT_AllArtifactRestoreStartCount" ||
      starts("UAT_StartRestorationSpecific") || starts("UAT_DoneRestorationSpecific") ||
      name == "UAT_StartRestorationNationArtifactCount")
    return ring(B::BT_RestorationOfRelic, A::ABT_RestoreRelic);
  // Composing fragments and upgrading artifacts use the same building as restoring, but its locker
  // button.
  if (name == "UAT_ArtifactFragmentComposeActionCount" || name == "UAT_AllArtifactUpgradeCount" ||
      starts("UAT_LevelUpSpecificGrade") || starts("UAT_StartUpgradeSpecificGrade"))
    return ring(B::BT_RestorationOfRelic, A::ABT_Locker);
  // Reached when neither a case nor a name matched: the camera stays where it is, and the action
  // buttons have already been closed.
  engine::log::Info("quest navigation: " + name + " has no town target");
}

}  // namespace rules::GameUtils
