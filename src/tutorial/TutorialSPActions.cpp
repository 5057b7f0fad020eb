// The special actions of tutorial scenes: one row per action value, in value order, checked
// whole at compile time. An action points the special-action object at what the speech talks
// about, moves a camera, opens a screen or presses a button for the player, or fakes a result
// on the simulated data (TutorialTownActions.cpp, TutorialPopupField.cpp).
#include <array>

#include "base/Enum.h"
#include "battle/dungeon/StoryDungeonBattleScreens.h"
#include "battle/dungeon/StoryDungeonDataGroup.h"
#include "conquest/IslandInfoUI.h"
#include "conquest/WorldConquestObject.h"
#include "content/artifacts/ArtifactCategoryUI.h"
#include "content/artifacts/ArtifactInventoryPopup.h"
#include "content/artifacts/ArtifactRestorePopup.h"
#include "content/artifacts/ArtifactSetUI.h"
#include "content/gems/GemMuseumCraftUI.h"
#include "content/greatmen/GreatManDictionary.h"
#include "content/greatmen/GreatManManage.h"
#include "core/Debug.h"
#include "core/GameData.h"
#include "core/MailInfo.h"
#include "core/MyTownInfo.h"
#include "core/QuestEventHolders.h"
#include "engine/Camera.h"
#include "engine/Log.h"
#include "engine/Screen.h"
#include "field/ContinentMap.h"
#include "field/FieldCamera.h"
#include "field/FieldObject.h"
#include "field/FieldUI.h"
#include "field/Tile.h"
#include "protocol/CoreRecords.h"
#include "protocol/EventCommands.h"
#include "protocol/FieldCommands.h"
#include "protocol/NotificationRecords.h"
#include "routine/GameRoutine.h"
#include "rules/battle/StoryDungeonRules.h"
#include "rules/field/WorldConquestMap.h"
#include "town/ActionButtons.h"
#include "town/MyTownUI.h"
#include "town/TownCamera.h"
#include "town/buildings/BuildingBuildUI.h"
#include "town/troops/UnitTrainingUI.h"
#include "tutorial/ScreenPositionViewer.h"
#include "tutorial/TutorialField.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialPopup.h"
#include "tutorial/TutorialTarget.h"
#include "ui/MainUI.h"
#include "ui/UIManager.h"
#include "widgets/UICamera.h"

namespace tutorial {
namespace {

namespace pc = packet_client2continent;
using nDataTables::BuildingType;
using nDataTables::ForcedTutorialGroupType;
using T = nDataTables::TutorialSpecialAtionType;
using Popup = TutorialPopup;

// The manager is handed out as a reference without a null test, so it must exist before an action
// runs. The hub and the UI manager below are handed out as pointers that can be null.
TutorialManager& SpManager() { return *TutorialManager::instance(); }
routine::GameRoutine* SpHub() { return routine::GameRoutine::instance(); }
ui::UIManager* SpUI() { return ui::UIManager::instance(); }

// One log line for a part an action needs and does not find; the rest of the action goes on.
void Skip(T type, const std::string& what) {
  engine::log::Info("TutorialPopup: " + base::EnumName(type) + " finds no " + what +
                    "; that part is skipped");
}

// Returns the first entry of the type in the list's order, so with several farms the earliest one
// wins. Null means either no such building or town data that is not filled in. The pointer leads
// into the shared town data, so code that runs in a later frame has to copy what it needs, as
// MoveToBuilding does with Pos.
const pc::BuildingObj* FirstBuilding(BuildingType type) {
  const auto& town = core::GameData::MyTownInfo;
  if (!town || !town->MyBuildingInfo_data || !town->MyBuildingInfo_data->Buildings) return nullptr;
  for (const pc::BuildingObj& b : *town->MyBuildingInfo_data->Buildings)
    if (b.Type == static_cast<uint16_t>(type)) return &b;
  return nullptr;
}

// Only a forced scene has a building point. A contents scene, or no scene at all, gives 0, which
// callers pass on like a real point.
int Point(const Popup& p) {
  const auto* row = p.ForcedRow();
  return row ? row->BuildingPointIDX : 0;
}

// The counterpart for contents scenes: their SkipTime serves as the length of a camera move. A
// forced scene gets 0 here, since its handlers read SkipTime from the forced row themselves.
float ContentSkipTime(const Popup& p) {
  return p.curScenario && p.curScenario->contentsTutoData
             ? p.curScenario->contentsTutoData->SkipTime
             : 0.0f;
}

// Shared by the actions that stop the build, training and gathering timers. The clock stays paused
// until a handler calls ResumeClock, which BuildDone and ReturnMonsterAttack do.
void PauseClock(Popup&, T) { SpManager().SetPauseTimer(true); }
void ResumeClock() { SpManager().SetPauseTimer(false); }

// Starts the march timer under the row's step and scene numbers. The pause tick is cleared first,
// so that ticks counted for an earlier scene do not carry over into this one. Without a forced row
// neither happens.
void MarchClockForRow(Popup& p, T) {
  const auto* row = p.ForcedRow();
  if (!row) return;
  SpManager().ClearTutoTimerPauseTick();
  p.StartTutoMarchTimer(row->StepIDX, row->SceneNum);
}

// Fills the rows of actions that need no work here, because the table may have no gaps: a row's
// index has to equal its action value.
void NoAction(Popup&, T) {}
// For actions whose whole job is to move the object onto the view that is marked as the action's
// tutorial target. The bool result is dropped, so a missing target leaves the object where it was.
void TargetOnly(Popup& p, T t) { p.SetSpecialActionObjUsePopup(t); }

BuildingType ActivateTypeOf(T t) {
  switch (t) {
    case T::TSAT_ActiveRuinBG:
      return BuildingType::BT_Ruins;
    case T::TSAT_ActiveMarketBG:
      return BuildingType::BT_Marketplace;
    case T::TSAT_ActiveNationalTreasureBG:
      return BuildingType::BT_NationalTreasure;
    case T::TSAT_ActiveEventHallBG:
      return BuildingType::BT_EventHall;
    // TSAT_ActivePubBG, the fifth action that uses this mapping, takes the default. A new action
    // given ZoomAndActivate needs its own case, or it will zoom to the pub.
    default:
      return BuildingType::BT_Pub;
  }
}
void ZoomAndActivate(Popup& p, T t) { p.ZoomToTargetAndActive(ActivateTypeOf(t)); }

// Glides the town camera to a fixed spot instead of a building point, with zoom and time from the
// forced row. The move is put off through the hub with a delay of 0.
void CameraRightLeft(Popup& p, T t) {
  const auto* row = p.ForcedRow();
  auto* view = town::MyTownUI::Current();
  if (!row || !view || !view->TownCamera()) return Skip(t, "town camera");
  // Copied out of the row because the delayed function runs after this call has returned, when the
  // current scene may be another one.
  const float zoom = row->Zoom, time = row->SkipTime;
  if (auto* hub = SpHub())
    hub->DelayVoidDelegate(0, [zoom, time] {
      // The town view is looked up again rather than captured: it may have been closed or replaced
      // between the request and the call.
      if (auto* v = town::MyTownUI::Current())
        if (auto* cam = v->TownCamera())
          cam->ZoomToTarget({-1621, 6, 0}, cam->SizeForWorldZoom(zoom), time);
    });
}

void MoveToRowPoint(Popup& p, T) {
  const auto* row = p.ForcedRow();
  if (row) p.MoveToBuildPoint(row->BuildingPointIDX, row->SkipTime, row->Zoom);
}

// Sends the camera to the first building of the type at zoom 1, taking the contents row's
// SkipTime. With nextFrame set, point and time are copied and the move is handed to the hub, while
// the popup is held weakly so that closing it in between cancels the move.
void MoveToBuilding(Popup& p, T t, BuildingType type, bool nextFrame) {
  const pc::BuildingObj* b = FirstBuilding(type);
  if (!b) return Skip(t, "building " + base::EnumName(type));
  const int point = b->Pos;
  const float time = ContentSkipTime(p);
  if (!nextFrame) return p.MoveToBuildPoint(point, time, 1);
  auto weak = p.WeakAs<Popup>();
  if (auto* hub = SpHub())
    hub->DelayVoidDelegate(0, [weak, point, time] {
      if (auto* s = weak.Get()) s->MoveToBuildPoint(point, time, 1);
    });
}

// One action value serves two kinds of scene. A forced scene names its point in the row, while a
// contents scene has no point and looks for the player's depot. Any other scenario type leaves the
// camera alone.
void CameraFarmDepot(Popup& p, T t) {
  if (p.ScenarioType == Popup::eScenarioType::FORCED) return MoveToRowPoint(p, t);
  if (p.ScenarioType == Popup::eScenarioType::CONTENTS)
    MoveToBuilding(p, t, BuildingType::BT_Depot, false);
}

void CameraMoveByType(Popup& p, T t) {
  switch (t) {
    case T::TSAT_Camera_MoveUniversity:
      return MoveToBuilding(p, t, BuildingType::BT_University, false);
    // The pub is the one target here whose move waits for the hub's next call; the other two start
    // at once.
    case T::TSAT_Camera_Pub:
      return MoveToBuilding(p, t, BuildingType::BT_Pub, true);
    // TSAT_Camera_RecommendAllience comes through here.
    default:
      return MoveToBuilding(p, t, BuildingType::BT_RecommendAlliance, false);
  }
}

// Like MoveToRowPoint, but the move ends 0.3 earlier than the row's SkipTime: a row with 1.5 gives
// a move of 1.2.
void CameraCastleDocks(Popup& p, T) {
  const auto* row = p.ForcedRow();
  if (row) p.MoveToBuildPoint(row->BuildingPointIDX, row->SkipTime - 0.3f, row->Zoom);
}

// Point gives an int, so this picks the overload that takes a build point. CursorOverBuilding
// below passes a BuildingType and gets the overload that first searches for the building.
void CursorBuildingPoint(Popup& p, T) { p.SetSpecialActionObjUseBuildingType(Point(p)); }

BuildingType CursorTypeOf(T t) {
  switch (t) {
    case T::TSAT_Cursor_CollectUnit:
      return BuildingType::BT_FootmanBarrack;
    case T::TSAT_Cursor_University:
      return BuildingType::BT_University;
    case T::TSAT_Cursor_StoryDungeon:
      return BuildingType::BT_StoryDungeon;
    case T::TSAT_Cursor_RecommendAllience:
      return BuildingType::BT_RecommendAlliance;
    case T::TSAT_Cursor_RestingPlace:
      return BuildingType::BT_RestingPlace;
    case T::TSAT_Cursor_GemMuseum:
      return BuildingType::BT_GemMuseum;
    // Both TSAT_Cursor_BuildingPoint_Castle and TSAT_Cursor_Town end here and point at the castle.
    default:
      return BuildingType::BT_Castle;
  }
}
void CursorOverBuilding(Popup& p, T t) { p.SetSpecialActionObjUseBuildingType(CursorTypeOf(t)); }

// The free icon sits over a different building in each tutorial group, so the target follows from
// the row's group and not from the action value. Food collecting shares the farm with farm
// building.
void CursorFreeIcon(Popup& p, T) {
  const auto* row = p.ForcedRow();
  const auto group = row ? row->ForcedTutorialGroupType : ForcedTutorialGroupType{};
  switch (group) {
    case ForcedTutorialGroupType::FTGT_BuildFarm:
    case ForcedTutorialGroupType::FTGT_CollectFood:
      return p.SetSpecialActionObjUseBuildingType(BuildingType::BT_Farm);
    case ForcedTutorialGroupType::FTGT_BuildDepot:
      return p.SetSpecialActionObjUseBuildingType(BuildingType::BT_Depot);
    case ForcedTutorialGroupType::FTGT_BuildBarrack:
      return p.SetSpecialActionObjUseBuildingType(BuildingType::BT_FootmanBarrack);
    case ForcedTutorialGroupType::FTGT_UpgradeCastle:
      return p.SetSpecialActionObjUseBuildingType(BuildingType::BT_Castle);
    // A group without a building of its own only leaves a log line, and the object keeps its
    // position.
    default:
      core::Debug::Log("??");
  }
}

// Opens the building choice for the row's point, as a tap on an empty plot would.
void ShowBuildingSelect(Popup& p, T t) {
  auto* view = town::MyTownUI::Current();
  if (!view) return Skip(t, "town view");
  // The camera's place is saved before the screen opens, so that what is stored is the view the
  // player had and not one changed by the screen.
  if (auto* cam = view->TownCamera()) cam->SaveCurrentPosZoom();
  const int point = Point(p);
  if (auto* screen = SpUI()->MakePopup<town::BuildingBuildUI>(ui::PopupType::BuildingBuild, true))
    screen->SetData(point, view->FindBuildPoint(point));
}

BuildingType UpgradeTypeOf(T t) {
  switch (t) {
    case T::TSAT_ShowUI_BuildDepot:
    case T::TSAT_BuildDepot:
      return BuildingType::BT_Depot;
    case T::TSAT_ShowUI_BuildBarrack:
    case T::TSAT_BuildBarrack:
      return BuildingType::BT_FootmanBarrack;
    case T::TSAT_ShowUI_CastleUpgrade:
    case T::TSAT_UpgradeCastle:
      return BuildingType::BT_Castle;
    // The farm pair, TSAT_ShowUI_BuildFarm and TSAT_BuildFarm, takes the default. The other three
    // buildings list their show action and their build action together, so both always agree on
    // the type.
    default:
      return BuildingType::BT_Farm;
  }
}
// The last argument is false for the farm and true for the depot, barrack and castle, the other
// actions that use this handler.
void ShowUpgrade(Popup& p, T t) {
  p.OpenBuildingUpgradeUI(UpgradeTypeOf(t), Point(p), t != T::TSAT_ShowUI_BuildFarm);
}
void Upgrade(Popup& p, T t) { p.UpgradeBuilding(UpgradeTypeOf(t), Point(p)); }
// Serves two rows: TSAT_Build_Docks activates the docks, and the other, TSAT_Build_WatchTower, the
// watchtower. The point comes from the forced row in both cases.
void Activate(Popup& p, T t) {
  p.ActivateBuilding(
      t == T::TSAT_Build_Docks ? BuildingType::BT_Docks : BuildingType::BT_WatchTower, Point(p),
      false);
}

// Fakes the progress message of a recommended quest and sends it through the hub, so that
// listeners handle it like a real one. The quest is named by the row's QuestIDX.
void AchieveRecommendQuest(Popup& p, T) {
  const auto* row = p.ForcedRow();
  if (!row) return;
  pc::NotiProceedRecommendQuest_data noti;
  noti.QuestID = row->QuestIDX;
  // The largest signed 32-bit value, so whatever count the quest asks for in that range, say 1 or
  // 500, is met.
  noti.CurrentQuantity = 2147483647;
  if (auto* hub = SpHub()) hub->NotifyOnNotiProceedRecommendQuest(noti);
}

// Advances the recommended quest in the local data without a reply from the server. The front
// entry's count goes back to 0 and the index of the last reward moves up by one, for example from
// 3 to 4.
void CompleteRecommendQuest(Popup&, T t) {
  const auto& quest = core::GameData::QuestInfo;
  if (!quest || !quest->RecommendQuestList_data) return Skip(t, "recommended quest");
  auto& list = *quest->RecommendQuestList_data;
  if (list.RecommandQuestList && !list.RecommandQuestList->empty())
    list.RecommandQuestList->front().CurrentCount = 0;
  // Runs even when the quest list is missing or empty; only the reset of the count above depends
  // on an entry.
  ++list.LastRewardIdx;
  // Views are told last, because they read the data changed above when they redraw.
  if (auto* hub = SpHub())
    hub->Notify([](core::GameNotification& v) {
      v.OnUpdateAchievement();
      v.OnUpdateRecommendQuest();
    });
}

// Ends a faked build: the clock runs again, and the hammer working at the row's point gets an end
// tick that matches the ticks already measured. With a begin tick of 1000 and 40 paused ticks, the
// end becomes 1040. Hammers at other points keep their times.
void BuildDone(Popup& p, T) {
  ResumeClock();
  const auto& town = core::GameData::MyTownInfo;
  if (!town || !town->MyHammerInfo_data || !town->MyHammerInfo_data->Hammers) return;
  // The paused clock measured what the build used: no time is left on its next tick.
  for (pc::HammerObj& h : *town->MyHammerInfo_data->Hammers)
    if (h.BuildingPos == Point(p)) h.EndTick = h.BeginTick + SpManager().TutoTimerPauseTick();
}

void ShowFoodIcon(Popup& p, T) { p.SetFarmReady(Point(p)); }
void GatherFood(Popup& p, T) {
  const auto* row = p.ForcedRow();
  if (row) p.GatherFood(row->BuildingPointIDX, row->FoodIncreaseAmount);
}

// Opens the ring of action buttons around a building. It needs both the scene object at the point
// and a building in the data there, so an empty plot is skipped. A non-null object also proves
// that the view exists, which the last line relies on.
void OpenRing(Popup&, T t, int point) {
  auto* view = town::MyTownUI::Current();
  engine::Object* at = view ? view->FindBuildPoint(point) : nullptr;
  const pc::BuildingObj* b = view ? view->GetBuildingObjAtPoint(point) : nullptr;
  if (!at || !b) return Skip(t, "building at point " + std::to_string(point));
  view->OpenBuildingBtns(point, *at, *b);
}
// The ring has to be open before the search, since the target is one of its buttons and the search
// passes over views that are not active. If the ring cannot open, the search still runs and logs
// that it found nothing.
void RingThenTarget(Popup& p, T t) {
  OpenRing(p, t, Point(p));
  p.SetSpecialActionObjUsePopup(t);
}
BuildingType RingTypeOf(T t) {
  switch (t) {
    case T::TSAT_ShowActionBtn_Pub:
      return BuildingType::BT_Pub;
    case T::TSAT_ShowActionBtn_Town:
      return BuildingType::BT_Castle;
    // Used by TSAT_ShowActionBtn_University and TSAT_Cursor_University_GreatmanBtn.
    default:
      return BuildingType::BT_University;
  }
}
// Contents scenes carry no building point, so the ring is opened at the position of the first
// building of the type instead.
void RingOfBuilding(Popup& p, T t) {
  const pc::BuildingObj* b = FirstBuilding(RingTypeOf(t));
  if (!b) return Skip(t, "building " + base::EnumName(RingTypeOf(t)));
  OpenRing(p, t, b->Pos);
  // Of the four actions here, this is the one that also moves the object; the plain show actions
  // leave pointing to a later action such as TSAT_Cursor_ActionBtnDailyMission.
  if (t == T::TSAT_Cursor_University_GreatmanBtn) p.SetSpecialActionObjUsePopup(t);
}

// Opens training for the first footman barrack with the axeman selected, whatever point the row
// names. The ring is closed even if the screen could not be made, but a missing barrack ends the
// action before that.
void ShowTrain(Popup&, T t) {
  const pc::BuildingObj* b = FirstBuilding(BuildingType::BT_FootmanBarrack);
  if (!b) return Skip(t, "barrack");
  if (auto* screen = SpUI()->MakePopup<town::UnitTrainingUI>(ui::PopupType::UnitTraining, true))
    screen->SetData(*b, nDataTables::UnitType::UT_Axeman);
  if (auto* view = town::MyTownUI::Current()) view->CloseBuildingBtns();
}

// Presses the speed-up button of the open ring: training for TSAT_ShowUI_TrainAcc, building for
// TSAT_ShowUI_BuildAcc. The handler is called before the ring closes, so it still finds the
// building the ring was opened for.
void RingHandler(Popup&, T t) {
  auto* view = town::MyTownUI::Current();
  if (!view) return Skip(t, "town view");
  if (t == T::TSAT_ShowUI_TrainAcc)
    view->OnABT_TrainAcc();
  else
    view->OnABT_BuildAcc();
  view->CloseBuildingBtns();
}

// The first lessons always train axemen, while TrainTroop below takes the unit type from the row.
void TrainAxeman(Popup& p, T) { p.TrainUnit(Point(p), nDataTables::UnitType::UT_Axeman); }
void TrainTroop(Popup& p, T) {
  const auto* row = p.ForcedRow();
  if (row) p.TrainUnit(row->BuildingPointIDX, row->UnitType);
}
void UseAcc(Popup& p, T) {
  const auto* row = p.ForcedRow();
  if (row) p.UseAccItem(row->BuildingPointIDX, row->UseItem, row->UseItem_count);
}
void CollectTrained(Popup& p, T) { p.CollectTrainedUnit(Point(p)); }
void TrainingCancel(Popup& p, T) {
  if (auto* hub = SpHub()) hub->CancelTraingingInPos_Tuto(Point(p));
}
void LevelUp(Popup& p, T) { p.LordLevelUp(); }

// If the level-up window is still open, its back button is pressed for the player so that the
// window's own closing steps run. The clock resumes whether or not the window was there.
void ReturnMonsterAttack(Popup&, T) {
  if (auto* ui = SpUI(); ui && ui->IsOpenPopup(ui::PopupType::LordLevelUp))
    if (auto* c = ui->GetPopupObj<ui::PopupController>(ui::PopupType::LordLevelUp))
      c->OnClickBackButton();
  ResumeClock();
}

void MoveToField(Popup&, T t) {
  auto* hud = ui::MainUI::Current();
  if (!hud) return Skip(t, "HUD");
  hud->SelectFieldBtn();
}
void BackToTown(Popup&, T t) {
  auto* hud = ui::MainUI::Current();
  if (!hud) return Skip(t, "HUD");
  hud->SelectTownBtn();
}

// Points the object at the first level-1 monster or wood tile. The search gives nothing when no
// such target is found, and the field scene must be loaded as well, since a cell has no place on
// the screen without it.
void FieldTarget(Popup& p, T t, bool monster) {
  const auto pos = FirstLevelOneTarget(monster);
  if (!pos || !field::FieldObject::Current())
    return Skip(t, monster ? "level-1 monster" : "level-1 wood tile");
  p.SetSpecialActionObjUseFieldTile(*pos);
}
void CursorMonster(Popup& p, T t) { FieldTarget(p, t, true); }
void CursorWood(Popup& p, T t) { FieldTarget(p, t, false); }

// Taps the same target that FieldTarget points at. The tile has to exist in the loaded part of the
// field: a cell that is known in the data but has no tile object is skipped.
void TileClick(Popup& p, T t, bool monster) {
  auto* field = field::FieldObject::Current();
  const auto pos = FirstLevelOneTarget(monster);
  field::Tile* tile = field && pos ? field->GetTile(*pos) : nullptr;
  if (!tile) return Skip(t, "tile in view");
  tile->OnTileClick();
  // After a tap on wood the object moves on to the gather button, so the tap must come first to
  // bring the button up. The monster scene does its pointing in a separate action,
  // TSAT_Cursor_AttackMonster.
  if (!monster) p.SetSpecialActionObjUsePopup(t);
}
void ShowMonsterInfo(Popup& p, T t) { TileClick(p, t, true); }
void CursorGather(Popup& p, T t) { TileClick(p, t, false); }

// The monster window is a popup and is closed with all the others before troop selection opens.
// For wood, below, it is the field's action buttons that have to go.
void MonsterTroopSetUp(Popup& p, T) {
  if (auto* ui = SpUI()) ui->CloseAllPopup();
  p.OpenTutorialTroopSelection(true);
}
void WoodTroopSetUp(Popup& p, T) {
  field::FieldUI::ClearActionBtn();
  p.OpenTutorialTroopSelection(false);
}
// Closes just the topmost popup and then starts the march timer, whereas GatherWoodMarch closes
// them all.
void MonsterAttackMarch(Popup& p, T t) {
  if (auto* ui = SpUI()) ui->CloseLastPopup();
  MarchClockForRow(p, t);
}
void GatherWoodMarch(Popup& p, T t) {
  if (auto* ui = SpUI()) ui->CloseAllPopup();
  MarchClockForRow(p, t);
}
// Plays out the end of the fight on the client: the monsters are removed from the loaded view
// data, a fresh view is requested around the same centre, and the march timer starts for this
// scene.
void MonsterAttackAnimation(Popup& p, T t) {
  SpManager().ClearTutoTimerPauseTick();
  auto& view = core::GameData::FieldInfo()->RspFieldViewport_data;
  // All monsters in the view data go, not just the one attacked.
  if (view && view->FieldMonsterObjs) view->FieldMonsterObjs->clear();
  // The send filter drops the request while the forced tutorial runs.
  const auto& centre = core::GameData::FieldInfo()->centerCoordinate;
  // The centre is a list of coordinates; fewer than two values means that no centre has been set,
  // and no request is made.
  if (auto* hub = SpHub(); hub && centre.size() >= 2) hub->ReqFieldViewport(centre);
  MarchClockForRow(p, t);
}
// The march data is reset first, and then the HUD and the field redraw from it. In the opposite
// order both would still draw the old march. RecallGathering resets the data without a redraw.
void RemoveMarchTroop(Popup& p, T) {
  p.InitMarchData(0);
  if (auto* hud = field::FieldUI::Current()) hud->SetMarchUI();
  if (auto* field = field::FieldObject::Current()) field->OnMarchListByViewportOfBoth();
}
void RecallGathering(Popup& p, T) { p.InitMarchData(0); }
void Finish(Popup&, T) { SpManager().StartFinishForcedTutorial(); }

// Centres the camera on the wreck box at zoom 1. An empty point covers the missing view too, so
// the test on the camera that follows never touches a null view.
void CameraWreckBox(Popup& p, T t) {
  auto* view = town::MyTownUI::Current();
  // The point the goods wash up at, not the goods inside it.
  const auto point = view ? view->WreckObjPoint() : std::nullopt;
  if (!point || !view->TownCamera()) return Skip(t, "wreck box");
  view->TownCamera()->ZoomToTarget(*point, view->TownCamera()->SizeForWorldZoom(1),
                                   ContentSkipTime(p));
}
// Moves the object to the origin of its parent, which is enough where the object already hangs
// under the thing it marks. LocalRaid does the same with an offset of 117 upwards.
void LocalOrigin(Popup& p, T) {
  if (auto* o = p.curSAObject.Get()) o->SetLocalPosition({0, 0, 0});
}
void LocalRaid(Popup& p, T) {
  if (auto* o = p.curSAObject.Get()) o->SetLocalPosition({0, 117, 0});
}
void ShowWreckBox(Popup&, T t) {
  auto* view = town::MyTownUI::Current();
  if (!view) return Skip(t, "town view");
  view->OnClickWreckBox();
}
void ShowSearchFO(Popup&, T t) {
  auto* hud = field::FieldUI::Current();
  if (!hud) return Skip(t, "field HUD");
  hud->OnFindFieldObject();
}
void AppearThief(Popup& p, T) { p.AppearThief(); }
void AttachThief(Popup& p, T) { p.AttachThief(); }
// Uses the thief's local position, the same kind of coordinate the wreck box move passes to the
// camera. The thief must be present in the popup; without one the camera stays put.
void CameraThief(Popup& p, T t) {
  auto* view = town::MyTownUI::Current();
  engine::Object* thief = p.thief.Get();
  if (!view || !view->TownCamera() || !thief) return Skip(t, "thief");
  view->TownCamera()->ZoomToTarget(thief->LocalPosition(), view->TownCamera()->SizeForWorldZoom(1),
                                   ContentSkipTime(p));
}

// Sends the request for the minimap and opens no window itself, so the map is not there yet when
// this returns. Actions that drive the map look it up again and skip if it is not open.
void ShowContinentMap(Popup&, T) {
  if (auto* hub = SpHub()) hub->ReqGetContinentMinimap();
}

ui::PopupType OpenTypeOf(T t) {
  switch (t) {
    case T::TSAT_ShowUI_GreatmanManage:
      return ui::PopupType::GreatManManage;
    case T::TSAT_ShowUI_RestingPlace:
      return ui::PopupType::Spirit;
    case T::TSAT_ShowUI_GemMuseumPopup:
      return ui::PopupType::GemMuseum;
    case T::TSAT_ShowUI_StoryDungeon:
      return ui::PopupType::StoryDungeonStage;
    default:
      return ui::PopupType::GemMuseumCraft;
  }
}
void OpenPopupOf(Popup&, T t) {
  if (auto* ui = SpUI()) ui->MakePopup(OpenTypeOf(t));
}
ui::PopupType CloseTypeOf(T t) {
  switch (t) {
    case T::TSAT_CloseUI_FragmentGradeSelectPopup:
      return ui::PopupType::ChooseFragment;
    case T::TSAT_CloseUI_SetEffectDetailPopup:
      return ui::PopupType::ArtifactSet;
    case T::TSAT_CloseUI_GreatmanSkillDetailPopup:
      return ui::PopupType::GreatManSkillInfo;
    // TSAT_CloseUI_GreatmansDetailUI, the detail page of the dictionary.
    default:
      return ui::PopupType::GreatManDictionaryDetail;
  }
}
void ClosePopupOf(Popup&, T t) {
  if (auto* ui = SpUI()) ui->ClosePopup(CloseTypeOf(t));
}

// The state change is left out when the town is already shown, so that it is not entered a second
// time. The popups are closed last, which also removes those that were open over another scene.
void ShowTown(Popup&, T) {
  auto* ui = SpUI();
  if (!ui) return;
  if (ui->GetCurGameState() != ui::GameState::MyTown)
    ui->ChangeGameState(ui::GameStateChangeType::MyTown);
  ui->CloseAllPopup();
}
// Goes through the variant that checks for the building, so the window depends on the player
// having a university.
void ShowUniversity(Popup&, T) {
  if (auto* ui = SpUI())
    ui->MakePopup_AfterBuildingCheck(ui::PopupType::AllianceManage, BuildingType::BT_University);
}
void DailyMission(Popup&, T) {
  // An ordinary open with its tab: the mission screen is no kind of the wait queue.
  if (auto* ui = SpUI())
    ui->OpenPopupWithArgs(static_cast<core::services::HubPopup>(ui::PopupType::Mission), false,
                          {std::any(std::string("Daily"))});
  if (auto* view = town::MyTownUI::Current()) view->CloseBuildingBtns();
}
// One handler for both directions: TSAT_LockUI_BattleVisualization sets the flag that stops the
// battle button, and TSAT_ShowUI_BattlaVisualiztion, the other row, clears it.
void LockBattle(Popup&, T t) {
  if (auto& mail = core::GameData::MailInfo)
    mail->isStopedBattleBtn = t == T::TSAT_LockUI_BattleVisualization;
}
void AlertStart(Popup& p, T) { p.SetAlert(true); }
void AlertEnd(Popup& p, T) { p.SetAlert(false); }

// The shared data holds the conquest scene under a more general type, so the cast gives null when
// another kind of scene is current. A non-null result also means that WorldConquestData exists.
conquest::WorldConquestObject* ConquestScene() {
  const auto& data = core::GameData::WorldConquestData;
  return data ? dynamic_cast<conquest::WorldConquestObject*>(data->curWorldConquestObj) : nullptr;
}
void ConquestTile(Popup&, T t) {
  auto* scene = ConquestScene();
  if (!scene) return Skip(t, "conquest scene");
  scene->OpenActionBtn_Tuto();
}
// Points the object at the island where the ship stands. The tile is turned into a position inside
// the scene, then into a world position by the scene object's transform, and from there through
// the scene's camera onto the screen.
void ConquestIsland(Popup& p, T t) {
  auto* scene = ConquestScene();
  if (!scene) return Skip(t, "conquest scene");
  const auto& tile = scene->curShipOnTilePos;
  // A missing coordinate counts as 0, so an empty ship position stands for tile 0,0.
  const auto local = rules::GameUtils::GetTileWorldPos(tile.size() > 0 ? tile[0] : 0,
                                                       tile.size() > 1 ? tile[1] : 0);
  const engine::Vec3 world = scene->GetObject().TransformPoint({local[0], local[1], local[2]});
  p.PlaceAtWorldPoint(world, scene->mainCamera, true);
}
void ConquestUpgrade(Popup&, T t) {
  auto* scene = ConquestScene();
  if (!scene) return Skip(t, "conquest scene");
  // WorldConquestData can be used without a test here, because ConquestScene has already returned
  // a scene taken from it.
  conquest::OpenIslandUpgrade(static_cast<nDataTables::WorldConquestAreaType>(
                                  core::GameData::WorldConquestData->curWorldConquestAreaType),
                              scene->GetTutorialIslandType());
}

// Screens of other areas that an action drives from inside, as a tap on them would.
template <class C>
C* OpenScreen(ui::PopupType type) {
  // Finds a screen and does not open it. The actions that use it rely on an earlier scene or the
  // player having opened the screen, and skip when it is absent. C has to be the controller that
  // belongs to the popup type.
  auto* ui = SpUI();
  return ui ? ui->GetPopupObj<C>(type) : nullptr;
}
void SetEffectDetail(Popup&, T t) {
  auto* category =
      OpenScreen<content::artifacts::ArtifactCategoryUI>(ui::PopupType::ArtifactCategory);
  if (!category) return Skip(t, "artifact category screen");
  // The list type is read before the second popup is made, so the set window shows the same
  // category the player was looking at.
  const auto listType = category->curListType;
  if (auto* set = SpUI()->MakePopup<content::artifacts::ArtifactSetUI>(ui::PopupType::ArtifactSet))
    set->SetData(listType);
}
// Presses a category button: ADCT_Common for normal artifacts, ADCT_Korea for national ones, and
// ADCT_None for TSAT_ShowUI_CanRestoraion, the third row that uses this handler.
void ClickArtifactCategory(Popup&, T t) {
  auto* screen =
      OpenScreen<content::artifacts::ArtifactCategoryUI>(ui::PopupType::ArtifactCategory);
  if (!screen) return Skip(t, "artifact category screen");
  using C = nDataTables::ArtifactDisplayCategoryType;
  screen->OnClickCategoryBtnCB(t == T::TSAT_ShowUI_NormalArtifact     ? C::ADCT_Common
                               : t == T::TSAT_ShowUI_NationalArtifact ? C::ADCT_Korea
                                                                      : C::ADCT_None);
}
// The toggle is set and the tab's handler is then called by hand, so the lit tab and the list
// shown stay in step. The two branches have to be changed together.
void ArtifactInventoryTab(Popup&, T t) {
  auto* screen =
      OpenScreen<content::artifacts::ArtifactInventoryPopup>(ui::PopupType::ArtifactInventory);
  if (!screen) return Skip(t, "artifact inventory");
  if (t == T::TSAT_ShowUI_ArtifactFragmentInventory) {
    screen->fragmentToggle->Set(true, false);
    screen->OnClickFragmentTabButton();
  } else {
    screen->artifactToggle->Set(true, false);
    screen->OnClickArtifactTabButton();
  }
}
void FirstFragmentSlot(Popup&, T t) {
  auto* screen =
      OpenScreen<content::artifacts::ArtifactRestorePopup>(ui::PopupType::ArtifactRestore);
  // The tests run in this order because front() on an empty list is undefined; the slot itself may
  // also be null.
  if (!screen || screen->fragmentSlotList.empty() || !screen->fragmentSlotList.front())
    return Skip(t, "restoration's first fragment slot");
  screen->fragmentSlotList.front()->OnClickSlotIcon();
}
template <class Row>
Row* FirstRow(engine::Object* grid) {
  // Walks the rows under the grid in child order and returns the first one visible in the scene.
  // Inactive rows are passed over, so a hidden entry at the top is not the one that gets tapped.
  if (!grid) return nullptr;
  for (auto* row : grid->GetComponentsInChildren<Row>())
    if (row->GetObject().ActiveInHierarchy()) return row;
  return nullptr;
}
// Taps the first visible great man in the dictionary. The dictionary must already be open, with
// its list filled, since nothing is delayed here as it is in ManageDetail.
void DictionaryIcon(Popup&, T t) {
  auto* screen = OpenScreen<content::GreatManDictionaryPopup>(ui::PopupType::GreatManDictionary);
  auto* row = screen ? FirstRow<content::GreatManDictionaryList>(screen->grid.Get()) : nullptr;
  if (!row) return Skip(t, "great-man dictionary's list");
  row->OnClickGreatmanIcon();
}
// Opens the roster and then taps its first visible entry, which brings up the detail.
void ManageDetail(Popup& p, T t) {
  auto* ui = SpUI();
  if (!ui) return;
  ui->MakePopup(ui::PopupType::GreatManManage);
  // The roster lists its great men when it starts: the detail follows a frame later.
  auto weak = p.WeakAs<Popup>();
  if (auto* hub = SpHub())
    hub->DelayVoidDelegate(0, [weak, t] {
      // The weak handle serves only as a sign of life: if the tutorial popup has gone in the
      // meantime, no window is opened on its behalf.
      if (!weak.Get()) return;
      auto* screen = OpenScreen<content::GreatManManagePopup>(ui::PopupType::GreatManManage);
      auto* row = screen ? FirstRow<content::GreatManManageList>(screen->grid.Get()) : nullptr;
      if (!row) return Skip(t, "great-man roster's list");
      row->OnClickList();
    });
}
// Opens crafting with the museum's equipment group and its first slot already chosen, so the view
// has something to show without a tap on a slot.
void GemCraftView(Popup&, T) {
  auto* ui = SpUI();
  auto* screen =
      ui ? ui->MakePopup<content::GemMuseumCraftUI>(ui::PopupType::GemMuseumCraft) : nullptr;
  if (screen)
    screen->SetInfo(nDataTables::SlotEquipmentGroupType::SEGT_GemMuseum,
                    nDataTables::SlotEquipmentSlotType::SEST_01);
}

field::ContinentMapPopup* OpenContinentMap() {
  return OpenScreen<field::ContinentMapPopup>(ui::PopupType::ContinentMap);
}
// The icon's place is already a screen point, so no scene camera is needed. The object keeps its
// depth.
void CursorRaidIcon(Popup& p, T t) {
  auto* map = OpenContinentMap();
  if (!map) return Skip(t, "continent map");
  p.PlaceAtScreenPoint(map->GetRaidmonsterIconPosInScreen(), true);
  if (engine::Object* cursor = p.curSAObject.Get()) {
    // The lift of 0.1 is added to the position read back after placing, in world units and not in
    // pixels, so it has to follow the placement.
    engine::Vec3 at = cursor->Position();
    at.y += 0.1f;
    cursor->SetPosition(at);
  }
}
void ClickRaidIcon(Popup&, T t) {
  auto* map = OpenContinentMap();
  if (!map) return Skip(t, "continent map");
  map->OnClickRaidmonsterIcon();
}
void CameraRaidIcon(Popup&, T t) {
  auto* map = OpenContinentMap();
  if (!map) return Skip(t, "continent map");
  map->OnMoveCameraRaidmonsterIcon();
}

// Shows the last stage the player can attack. With no such stage nothing opens. The window gets
// both the stage's data and its state, worked out from the same row so that they cannot disagree.
void StoryDungeonDetail(Popup&, T t) {
  const auto* stage = rules::GameUtils::GetLastAttackableDungeonData();
  auto* ui = SpUI();
  if (!stage || !ui) return Skip(t, "story dungeon's last attackable stage");
  auto* info =
      ui->MakePopup<battle::StoryDungeonMonsterInfoUI>(ui::PopupType::StoryDungeonMonsterInfo);
  if (info)
    info->SetInfo(battle::MakeStoryDungeonDataGroup(*stage),
                  rules::GameUtils::GetStoryDungeonStageState(*stage));
}

// The handler is a plain function pointer, which lets the table be constexpr and checked at
// compile time. Every handler therefore has the same two parameters, even if it ignores them, and
// one that needs more, such as TileClick, is wrapped.
struct SPActionRow {
  T type;
  void (*run)(Popup&, T);
};

// clang-format off
constexpr SPActionRow kSPActions[] = {
  {T::TSAT_None, NoAction},
  {T::TSAT_BuildBG, NoAction},
  {T::TSAT_ActiveRuinBG, ZoomAndActivate},
  {T::TSAT_ActiveMarketBG, ZoomAndActivate},
  {T::TSAT_ActiveNationalTreasureBG, ZoomAndActivate},
  {T::TSAT_ActiveEventHallBG, ZoomAndActivate},
  {T::TSAT_ActivePubBG, ZoomAndActivate},
  {T::TSAT_BlackBG, NoAction},
  {T::TSAT_ViewField, MarchClockForRow},
  {T::TSAT_Camera_Right_Left, CameraRightLeft},
  {T::TSAT_Camera_Left_FarmPoint, MoveToRowPoint},
  {T::TSAT_Cursor_BuildingPoint, CursorBuildingPoint},
  {T::TSAT_ShowUI_BuildingSelect, ShowBuildingSelect},
  {T::TSAT_Highliting_SelectFarm, TargetOnly},
  {T::TSAT_ShowUI_BuildFarm, ShowUpgrade},
  {T::TSAT_Highliting_BuildInfo, NoAction},
  {T::TSAT_Cursor_BuildButton, TargetOnly},
  {T::TSAT_BuildFarm, Upgrade},
  {T::TSAT_StopBuildTimer, PauseClock},
  {T::TSAT_Cursor_FreeIcon, CursorFreeIcon},
  {T::TSAT_AchieveRecommendQuest, AchieveRecommendQuest},
  {T::TSAT_BuildDone, BuildDone},
  {T::TSAT_ShowFoodIcon, ShowFoodIcon},
  {T::TSAT_GatherFood, GatherFood},
  {T::TSAT_Cursor_RecommendQuest, TargetOnly},
  {T::TSAT_CompleteRecommendQuest, CompleteRecommendQuest},
  {T::TSAT_Camera_Farm_DepotPoint, CameraFarmDepot},
  {T::TSAT_ShowUI_BuildDepot, ShowUpgrade},
  {T::TSAT_BuildDepot, Upgrade},
  {T::TSAT_Camera_Depot_BarrackPoint, MoveToRowPoint},
  {T::TSAT_ShowUI_BuildBarrack, ShowUpgrade},
  {T::TSAT_BuildBarrack, Upgrade},
  {T::TSAT_Cursor_ActionButton_Train, RingThenTarget},
  {T::TSAT_ShowUI_Train, ShowTrain},
  {T::TSAT_Cursor_Train, TargetOnly},
  {T::TSAT_TrainAxeman, TrainAxeman},
  {T::TSAT_StopTrainTimer, PauseClock},
  {T::TSAT_Cursor_ActionButton_TrainAcc, RingThenTarget},
  {T::TSAT_ShowUI_TrainAcc, RingHandler},
  {T::TSAT_Cursor_UseAccItem, TargetOnly},
  {T::TSAT_UseAccItem, UseAcc},
  {T::TSAT_CollectTrainedUnit, CollectTrained},
  {T::TSAT_Camera_Barrack_Castle, MoveToRowPoint},
  {T::TSAT_Cursor_ActionButton_Upgrade, RingThenTarget},
  {T::TSAT_ShowUI_CastleUpgrade, ShowUpgrade},
  {T::TSAT_UpgradeCastle, Upgrade},
  {T::TSAT_Camera_Castle_Docks, CameraCastleDocks},
  {T::TSAT_Build_Docks, Activate},
  {T::TSAT_Camera_Docks_WatchTower, MoveToRowPoint},
  {T::TSAT_Build_WatchTower, Activate},
  {T::TSAT_Cursor_FieldIcon, TargetOnly},
  {T::TSAT_MoveToField, MoveToField},
  {T::TSAT_Cursor_Monster, CursorMonster},
  {T::TSAT_ShowUI_MonsterInfo, ShowMonsterInfo},
  {T::TSAT_Cursor_AttackMonster, TargetOnly},
  {T::TSAT_ShowUI_MonsterAttackTroopSetUp, MonsterTroopSetUp},
  {T::TSAT_Cursor_GoAttack, TargetOnly},
  {T::TSAT_MonsterAttackMarch, MonsterAttackMarch},
  {T::TSAT_MonsterAttackAnimation, MonsterAttackAnimation},
  {T::TSAT_ShowUI_LordLevelUp, LevelUp},
  {T::TSAT_Cursor_LordLevelUp, TargetOnly},
  {T::TSAT_ReturnMonsterAttackMarch, ReturnMonsterAttack},
  {T::TSAT_RemoveMarchTroop, RemoveMarchTroop},
  {T::TSAT_Cursor_FieldWood, CursorWood},
  {T::TSAT_Cursor_ActionButton_Gather, CursorGather},
  {T::TSAT_GatherWoodTroopSetUp, WoodTroopSetUp},
  {T::TSAT_Cursor_GoGather, NoAction},
  {T::TSAT_GatherWoodMarch, GatherWoodMarch},
  {T::TSAT_Gathering, MarchClockForRow},
  {T::TSAT_StopGatheringTimer, PauseClock},
  {T::TSAT_BackToTown, BackToTown},
  {T::TSAT_RecallGatheringTroop, RecallGathering},
  {T::TSAT_Finish, Finish},
  {T::TSAT_Cursor_Vertical, NoAction},
  {T::TSAT_Cursor_Horizon, NoAction},
  {T::TSAT_Camera_WreckBox, CameraWreckBox},
  {T::TSAT_Cursor_WreckBox, LocalOrigin},
  {T::TSAT_ShowUI_WreckBox, ShowWreckBox},
  {T::TSAT_Cursor_UISearchFO, TargetOnly},
  {T::TSAT_ShowUI_SearchFO, ShowSearchFO},
  {T::TSAT_Cursor_SearchMonsterIcon, TargetOnly},
  {T::TSAT_Cursor_MonsterAutoHunting, TargetOnly},
  {T::TSAT_ShowUI_SearchFO_Monster, NoAction},
  {T::TSAT_Cursor_BuildingPoint_Castle, CursorOverBuilding},
  {T::TSAT_Cursor_CollectUnit, CursorOverBuilding},
  {T::TSAT_Highliting_RaidmonsterIcon, NoAction},
  {T::TSAT_Highliting_BattleSimulator_TroopInfo, NoAction},
  {T::TSAT_Highliting_BattleSimulator_UserInfo, NoAction},
  {T::TSAT_Highliting_BattleSimulator_CameraInfo, NoAction},
  {T::TSAT_Highliting_BattleSimulator_OptionInfo, NoAction},
  {T::TSAT_BattleSimulator_Pause, NoAction},
  {T::TSAT_BattleSimulator_Start, NoAction},
  {T::TSAT_Appear_ThiefInTown, AppearThief},
  {T::TSAT_BeAttacked_ThiefInTown, AttachThief},
  {T::TSAT_Active_ThiefInTown, LocalOrigin},
  // The scene's taps hit the thief (SelectScreenBtn).
  {T::TSAT_Attack_ThiefInTown, NoAction},
  {T::TSAT_Highliting_ContinentMapIcon, NoAction},
  {T::TSAT_Active_Raidmonster, LocalRaid},
  {T::TSAT_Camera_Thief1, CameraThief},
  {T::TSAT_Cursor_RaidmonsterIcon, CursorRaidIcon},
  {T::TSAT_Click_RaidmonsterIconInContinentMap, ClickRaidIcon},
  {T::TSAT_Camera_RaidmonsterIconInContinentMap, CameraRaidIcon},
  {T::TSAT_ShowUI_ContinentMap, ShowContinentMap},
  {T::TSAT_Highliting_ArtifactInventory, NoAction},
  {T::TSAT_Highliting_CanRestoraion, NoAction},
  {T::TSAT_Highliting_NormalArtifact, NoAction},
  {T::TSAT_Cursor_NormalArtifact, TargetOnly},
  {T::TSAT_ShowUI_NormalArtifact, ClickArtifactCategory},
  {T::TSAT_Highliting_ArtifactInfo, NoAction},
  {T::TSAT_Highliting_ArtifactInfo_Twin, NoAction},
  {T::TSAT_Cursor_NationalArtifact, TargetOnly},
  {T::TSAT_ShowUI_NationalArtifact, ClickArtifactCategory},
  {T::TSAT_Highliting_SetEffect_Info, NoAction},
  {T::TSAT_Cursor_SetEffect_Info, TargetOnly},
  {T::TSAT_ShowUI_SetEffectDetailPopup, SetEffectDetail},
  {T::TSAT_Highliting_SetEffectDetailPopup_SetEffect, NoAction},
  {T::TSAT_Highliting_DetailPopup_Tip, NoAction},
  {T::TSAT_Cursor_SetEffectDetailPopup_CloseBtn, TargetOnly},
  {T::TSAT_Cursor_CanRestoraion, TargetOnly},
  {T::TSAT_ShowUI_CanRestoraion, ClickArtifactCategory},
  {T::TSAT_Highliting_ArtifactInventory_SortingBtn, NoAction},
  {T::TSAT_Highliting_InvenMaximumInfo, NoAction},
  {T::TSAT_Highliting_ArtifactFragmentInentory, NoAction},
  {T::TSAT_Cursor_ArtifactFragment, TargetOnly},
  {T::TSAT_ShowUI_ArtifactFragmentInventory, ArtifactInventoryTab},
  {T::TSAT_Highliting_ArtifactFragmentInventory_SortingBtn, NoAction},
  {T::TSAT_Highliting_ArtifactRestorationBtn, NoAction},
  {T::TSAT_Cursor_ArtifactInventory, TargetOnly},
  {T::TSAT_ShowUI_ArtifactInventory, ArtifactInventoryTab},
  {T::TSAT_Highliting_FragmentSetting, NoAction},
  {T::TSAT_Cursor_FirstFragmentSlot, TargetOnly},
  {T::TSAT_ShowUI_FragmentGradeSelectPopup, FirstFragmentSlot},
  {T::TSAT_Highliting_FragmentGradeList, NoAction},
  {T::TSAT_Cursor_FragmentGradeSelectPopup_CloseBtn, TargetOnly},
  {T::TSAT_CloseUI_FragmentGradeSelectPopup, ClosePopupOf},
  {T::TSAT_Highliting_RestorationTime, NoAction},
  {T::TSAT_Highliting_ArtifactGradeSelect, NoAction},
  {T::TSAT_Highliting_ArtifactEffect, NoAction},
  {T::TSAT_Highliting_ArtifactLevelSelect, NoAction},
  {T::TSAT_Highliting_ArtifactList, NoAction},
  {T::TSAT_Highliting_ArtifactUpgrade_SortingBtn, NoAction},
  {T::TSAT_Highliting_UpgradeMaterialSlot, NoAction},
  {T::TSAT_Highliting_ExpGage, NoAction},
  {T::TSAT_Highliting_ArtifactUpgradeEffect, NoAction},
  {T::TSAT_Highliting_UpgradeBtn, NoAction},
  {T::TSAT_Highliting_ComposeGradeSelect, NoAction},
  {T::TSAT_Highliting_ComposeMaterialSlot, NoAction},
  {T::TSAT_Highliting_ComposeCompleteInfo, NoAction},
  {T::TSAT_Highliting_ComposeBtn, NoAction},
  {T::TSAT_Highliting_ExcavationBtn, NoAction},
  {T::TSAT_Highliting_ExcavationStatusInfo, NoAction},
  {T::TSAT_ShowUI_Town, ShowTown},
  {T::TSAT_Cursor_University, CursorOverBuilding},
  {T::TSAT_Cursor_University_GreatmanBtn, RingOfBuilding},
  {T::TSAT_ShowUI_University, ShowUniversity},
  {T::TSAT_Cursor_GreatmanProfileImage, TargetOnly},
  {T::TSAT_ShowUI_GreatmanManage, OpenPopupOf},
  {T::TSAT_Highliting_SkillTypeInfo, NoAction},
  {T::TSAT_Highliting_SkillExplain, NoAction},
  {T::TSAT_Cursor_GreatmanResearchUI_ResearchBtn, TargetOnly},
  {T::TSAT_ShowUI_DetailGreatmanResearch, NoAction},
  {T::TSAT_Highliting_LevelEffectInfo, NoAction},
  {T::TSAT_Highliting_ResearchConditionInfo, NoAction},
  {T::TSAT_Highliting_DetailGreatmanResearchUI_ResearchBtn, NoAction},
  {T::TSAT_Cursor_DetailGreatmanResearchUI_BackBtn, TargetOnly},
  {T::TSAT_Cursor_GreatmanResearchUI_BackBtn, TargetOnly},
  {T::TSAT_Highliting_ResearchStatsInfo, NoAction},
  {T::TSAT_Highliting_GreatmanStats, NoAction},
  {T::TSAT_Highliting_GreatmanLibrary, NoAction},
  {T::TSAT_Highliting_GreatmanLibrary_GreatmanList, NoAction},
  {T::TSAT_Cursor_GreatmanLibrary_GreatmanProfileImage, TargetOnly},
  {T::TSAT_ShowUI_GreatmanLibarary_GreatmanResearch, DictionaryIcon},
  {T::TSAT_Cursor_GreatmanLibrary_ResearchBtn, TargetOnly},
  {T::TSAT_ShowUI_GreatmanManageDetail, ManageDetail},
  {T::TSAT_Highliting_GreatmanSkillDetailPopup_LevelEffect, NoAction},
  {T::TSAT_Cursor_GreatmanSkillDetailPopup_LevelEffect, TargetOnly},
  {T::TSAT_Cursor_GreatmanGetInfoBtn, TargetOnly},
  {T::TSAT_Highliting_NeedConditionOne, NoAction},
  {T::TSAT_Highliting_NeedConditionTwo, NoAction},
  {T::TSAT_Cursor_GreatmanImportBtn, TargetOnly},
  {T::TSAT_Cursor_GreatmanResearchBackBtn, TargetOnly},
  {T::TSAT_CloseUI_SetEffectDetailPopup, ClosePopupOf},
  {T::TSAT_CloseUI_DetailGreatmanResearch, NoAction},
  {T::TSAT_CloseUI_GreatmanResearch, NoAction},
  {T::TSAT_CloseUI_GreatmanSkillDetailPopup, ClosePopupOf},
  {T::TSAT_Camera_MoveUniversity, CameraMoveByType},
  {T::TSAT_CloseUI_GreatmansDetailUI, ClosePopupOf},
  {T::TSAT_Highliting_FieldIcon, NoAction},
  {T::TSAT_Camera_Pub, CameraMoveByType},
  {T::TSAT_Cursor_Pub, TargetOnly},
  {T::TSAT_ShowActionBtn_Pub, RingOfBuilding},
  {T::TSAT_Cursor_ActionBtnDailyMission, TargetOnly},
  {T::TSAT_ShowUI_DailyMission, DailyMission},
  {T::TSAT_LockUI_BattleVisualization, LockBattle},
  {T::TSAT_Cursor_BattleVisualization, TargetOnly},
  {T::TSAT_ShowUI_BattlaVisualiztion, LockBattle},
  {T::TSAT_Training_Troop, TrainTroop},
  {T::TSAT_Camera_Point, MoveToRowPoint},
  {T::TSAT_Alert_Start, AlertStart},
  {T::TSAT_Training_Cancel, TrainingCancel},
  {T::TSAT_Alert_End, AlertEnd},
  {T::TSAT_Highliting_ArtifactPromotion, NoAction},
  {T::TSAT_Highliting_GreatmanBtn, TargetOnly},
  {T::TSAT_Highliting_GreatManDictionary, TargetOnly},
  {T::TSAT_Highliting_SummonGreatMan, TargetOnly},
  {T::TSAT_Highliting_GreatmanTraining, TargetOnly},
  {T::TSAT_Highliting_GreatmanAppointment, TargetOnly},
  {T::TSAT_Highliting_GreatManDictionaryInUI, NoAction},
  {T::TSAT_Cursor_StoryDungeon, CursorOverBuilding},
  {T::TSAT_Highliting_HuntTicket, NoAction},
  {T::TSAT_Cursor_StoryDungeon_1Stage, TargetOnly},
  {T::TSAT_ShowUI_StoryDungeonDetail, StoryDungeonDetail},
  {T::TSAT_ShowUI_StoryDungeon, OpenPopupOf},
  {T::TSAT_ShowActionBtn_University, RingOfBuilding},
  {T::TSAT_Highliting_AccBuild, TargetOnly},
  {T::TSAT_Cursor_Town, CursorOverBuilding},
  {T::TSAT_ShowActionBtn_Town, RingOfBuilding},
  {T::TSAT_ShowUI_BuildAcc, RingHandler},
  {T::TSAT_Highliting_RecommendQuest, NoAction},
  {T::TSAT_Camera_RecommendAllience, CameraMoveByType},
  {T::TSAT_Cursor_RecommendAllience, CursorOverBuilding},
  {T::TSAT_Cursor_RestingPlace, CursorOverBuilding},
  {T::TSAT_ShowUI_RestingPlace, OpenPopupOf},
  {T::TSAT_Action_WorldConquest_Tile, ConquestTile},
  {T::TSAT_Cursor_WorldConquest_Island, ConquestIsland},
  {T::TSAT_ShowUI_WorldConquest_Tile, ConquestUpgrade},
  {T::TSAT_Highliting_InsigniaEdge, NoAction},
  {T::TSAT_Highliting_InsigniaBtn, NoAction},
  {T::TSAT_Cursor_GemMuseum, CursorOverBuilding},
  {T::TSAT_ShowUI_GemMuseumPopup, OpenPopupOf},
  {T::TSAT_Cursor_GemMuseumSlot, TargetOnly},
  {T::TSAT_ShowUI_GemMuseumCraftPopup, GemCraftView},
  {T::TSAT_Highliting_ObjectLord, NoAction},
  {T::TSAT_Highliting_FlowerList, NoAction},
  {T::TSAT_Cursor_PopularityPoint, TargetOnly},
  {T::TSAT_Highliting_PassionGrade, NoAction},
  {T::TSAT_Highliting_PassionBuff, NoAction},
  {T::TSAT_Highliting_PreviousPassionBuff, NoAction},
  {T::TSAT_Highliting_PopularityRank, NoAction},
  {T::TSAT_Highliting_PopularityRankReward, NoAction},
};
// clang-format on

constexpr bool RowsInValueOrder() {
  // SetSPAction uses the action value as an index, so a single swapped row would run the wrong
  // handler. A row at index 5, for instance, must carry the action whose value is 5.
  for (std::size_t i = 0; i < std::size(kSPActions); ++i)
    if (static_cast<std::size_t>(kSPActions[i].type) != i) return false;
  return true;
}
// The order check alone would miss a row cut from the end, since the remaining 239 would still be
// in order. A new action value needs a new row and a new count here.
static_assert(std::size(kSPActions) == 240, "one row per action value");
static_assert(RowsInValueOrder(), "rows in value order, none missing");

}  // namespace

// Gives the current scene's row whichever kind it is, with the forced one first. The result points
// into curScenario and is valid only as long as that scene is held.
TutorialPopup::ScenarioRow TutorialPopup::GetCurrentScenario() const {
  if (!curScenario) return {};
  if (curScenario->forcedTutoData) return &*curScenario->forcedTutoData;
  if (curScenario->contentsTutoData) return &*curScenario->contentsTutoData;
  return {};
}

// Null for a contents scene as well as for no scene. The handlers use that as their test for a
// forced scene, and most of them do nothing without one.
const nDataTables::cForcedTutorial_Scenario* TutorialPopup::ForcedRow() const {
  const ScenarioRow row = GetCurrentScenario();
  const auto* forced = std::get_if<const nDataTables::cForcedTutorial_Scenario*>(&row);
  return forced ? *forced : nullptr;
}

void TutorialPopup::SetSPAction(T type) {
  const int value = static_cast<int>(type);
  // The test keeps a stray value from reading outside the table. Values 0 and 1 and 235 to 239
  // stop here too, which changes nothing while their rows are all NoAction. A real handler on one
  // of those rows needs these limits widened.
  if (value < 2 || value > 234) return;
  kSPActions[value].run(*this, type);
}

// ---- Placing the special-action object --------------------------------------------------------

void TutorialPopup::PlaceAtScreenPoint(engine::Vec3 screen, bool keepZ) {
  engine::Object* object = curSAObject.Get();
  if (!object) return;
  // Without a camera of its own the popup is drawn by the interface's.
  const engine::Camera* own = cam();
  engine::Vec3 world = own ? own->ScreenToWorldPoint({screen.x, screen.y, 0})
                           : widgets::UICamera::ScreenToWorld(*object, {screen.x, screen.y});
  // The conversion brings a depth of its own. Keeping the old z leaves the object at the depth it
  // had, which the field, conquest and continent map callers ask for.
  if (keepZ) world.z = object->Position().z;
  object->SetPosition(world);
}

// Goes by way of the screen, because the target and the popup are drawn by different cameras and
// the same world position would appear in different places. Without a camera the point is taken as
// a screen point already.
void TutorialPopup::PlaceAtWorldPoint(engine::Vec3 world, const engine::Camera* shownBy,
                                      bool keepZ) {
  const engine::Vec3 screen = shownBy ? shownBy->WorldToScreenPoint(world) : world;
  PlaceAtScreenPoint(screen, keepZ);
}

// Puts the object over a build point of the town, whether or not anything is built there. The
// camera is the one found under the town camera's object.
void TutorialPopup::SetSpecialActionObjUseBuildingType(int pos) {
  auto* view = town::MyTownUI::Current();
  engine::Object* point = view ? view->FindBuildPoint(pos) : nullptr;
  // The log line names this action whichever one led here, as do the fixed names in the functions
  // below, so the action in the log need not be the one that was running.
  if (!point) return Skip(T::TSAT_Cursor_BuildingPoint, "build point " + std::to_string(pos));
  const auto* townCam = view->TownCamera();
  const engine::Camera* shownBy =
      townCam ? townCam->GetObject().GetComponentInChildren<engine::Camera>() : nullptr;
  PlaceAtWorldPoint(point->Position(), shownBy, false);
}

// Finds the building and hands its position to the overload above. If the player has several of
// the type, the first in the list is used.
void TutorialPopup::SetSpecialActionObjUseBuildingType(BuildingType type) {
  const pc::BuildingObj* b = FirstBuilding(type);
  if (!b) return Skip(T::TSAT_Cursor_Town, "building " + base::EnumName(type));
  SetSpecialActionObjUseBuildingType(b->Pos);
}

// Needs a tile object for the cell, so a cell outside the loaded part of the field is skipped. The
// tile camera turns its position into a screen point.
void TutorialPopup::SetSpecialActionObjUseFieldTile(const std::vector<int32_t>& cell) {
  auto* field = field::FieldObject::Current();
  field::Tile* tile = field ? field->GetTile(cell) : nullptr;
  if (!tile) return Skip(T::TSAT_Cursor_Monster, "tile in view");
  const engine::Camera* shownBy = field->tileCamera.Get();
  PlaceAtWorldPoint(tile->GetObject().Position(), shownBy, true);
}

// Takes shares of the screen instead of pixels, so a position holds for every resolution: 0.5 and
// 0.25 on a screen of 1920 by 1080 give the point 960, 270.
void TutorialPopup::SetSpecialActionObjUsePopupUseScreenLatio(float x, float y) {
  const auto& screen = GetEngine().GetScreen();
  PlaceAtScreenPoint(
      {x * static_cast<float>(screen.Width()), y * static_cast<float>(screen.Height()), 0}, false);
}

// Looks for the marked target in one view after another and stops at the first hit: field, field
// UI, town, main UI, then the open popups. The order matters if two views carry the same mark.
// Returns false, with a log line, when none has it.
bool TutorialPopup::SetSpecialActionObjUsePopup(T type) {
  std::vector<engine::Object*> views;
  if (auto* ui = SpUI()) {
    // Null entries are allowed in this list, because SetCursorPosFromTarget turns them away along
    // with inactive views.
    views.push_back(ui->GetFieldObject());
    views.push_back(ui->GetFieldUIObject());
    if (auto* town = town::MyTownUI::Current()) views.push_back(&town->GetObject());
    views.push_back(ui->GetCurMainUIObj());
    for (engine::Object* popup : ui->GetOpenPopupList(true))
      if (popup != &GetObject()) views.push_back(popup);
  }
  for (engine::Object* view : views)
    if (SetCursorPosFromTarget(view, type)) return true;
  core::Debug::Log(base::EnumName(type) + " 튜토리얼 타겟에 안 붙어있음");
  return false;
}

// Tries one view. A hidden view is refused even if it contains the target, so the object never
// points into a closed screen.
bool TutorialPopup::SetCursorPosFromTarget(engine::Object* view, T type) {
  if (!view || !view->ActiveInHierarchy()) return false;
  engine::Object* target = FindTutorialTarget(*view, type);
  if (!target) return false;
  // Where the target shows on the screen, then that point under the popup.
  if (const auto screen = ScreenPointOf(*target)) PlaceAtScreenPoint(*screen, false);
  if (engine::Object* shown = curSAObject.Get())
    if (auto* cursor = shown->GetComponent<TutorialCursor>()) cursor->pointedAt = target->Weak();
  return true;
}

// Moves the camera to the first building of the type. True means that the move has started and
// done has been passed to the camera; on false done is dropped, so the caller has to undo its own
// preparations.
bool TutorialPopup::ZoomToTarget(BuildingType type, core::voidDelegate done) {
  const pc::BuildingObj* b = FirstBuilding(type);
  auto* view = town::MyTownUI::Current();
  engine::Object* point = b && view ? view->FindBuildPoint(b->Pos) : nullptr;
  if (!point || !view->TownCamera()) {
    Skip(T::TSAT_ActivePubBG, base::EnumName(type));
    return false;
  }
  // The view is centred beside the building, not on it: a point at 100, 500 gives a target of 323,
  // 190, which is 223 further right and 310 lower.
  const engine::Vec3 target = point->LocalPosition() - engine::Vec3{-223, 310, 0};
  view->TownCamera()->ZoomToTarget(target, view->TownCamera()->SizeForWorldZoom(1), 0.3f,
                                   std::move(done));
  return true;
}

// Hides the object and blocks input for the length of the zoom, then brings both back with the
// object over the building. The work after the zoom runs later, in the camera's callback, so this
// function returns while input is still blocked.
void TutorialPopup::ZoomToTargetAndActive(BuildingType type) {
  engine::Object* shown = curSAObject.Get();
  if (shown) shown->SetActive(false);
  if (auto* ui = SpUI()) ui->SetBlockInput(true);
  auto weak = WeakAs<TutorialPopup>();
  const bool moving = ZoomToTarget(type, [weak, type] {
    if (auto* hub = SpHub())
      hub->DelayVoidDelegate(0.1f, [weak, type] {
        // Input is released before the popup is checked, so a popup that closes during the zoom
        // does not leave the player locked out.
        if (auto* ui = SpUI()) ui->SetBlockInput(false);
        auto* self = weak.Get();
        if (!self) return;
        if (auto* o = self->curSAObject.Get()) o->SetActive(true);
        // Placed only now, after the camera has stopped and a further 0.1 has passed: a screen
        // point taken during the move would be wrong at its end.
        self->SetSpecialActionObjUseBuildingType(type);
      });
  });
  // From here on the callback owns the clean-up. The lines below are for the case where no move
  // began and the callback will not come.
  if (moving) return;
  // Nothing to zoom to: the scene goes on with the object where it was.
  if (auto* ui = SpUI()) ui->SetBlockInput(false);
  if (shown) shown->SetActive(true);
}

// Sets the town camera once, at the first scene of a forced step, directly and without a glide.
void TutorialPopup::SetCamera(int sceneIdx, const nDataTables::cForcedTutorial_Scenario& tuto) {
  if (sceneIdx != 0 || !bNeedInitCamera) return;
  auto* ui = SpUI();
  if (!ui || ui->GetCurGameState() != ui::GameState::MyTown) return;
  // The flag is cleared only once the town is on show. A call made in another game state leaves it
  // set, so a later call for scene 0 can still place the camera.
  bNeedInitCamera = false;
  // All three values at zero mean that the row gives no camera. A row with position 0, 0 and zoom
  // 1 is still applied. The flag is already used up in either case.
  if (tuto.PosX == 0 && tuto.PosY == 0 && tuto.Zoom == 0) return;
  auto* view = town::MyTownUI::Current();
  auto* townCam = view ? view->TownCamera() : nullptr;
  if (!townCam) return;
  townCam->GetObject().SetLocalPosition({tuto.PosX, tuto.PosY, 0});
  townCam->ZoomSize(townCam->SizeForWorldZoom(tuto.Zoom));
}

}  // namespace tutorial
