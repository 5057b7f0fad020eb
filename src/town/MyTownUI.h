// The town view: the numbered build points of the view template "UI/MyTown/MyTown", the lord's
// building drawn on each (picture of the town's age, level panel, name plate, sleep and lock
// marks) and the parts that hang on a point (gauges, icons, effects).
//
//   town::RegisterMyTownView();                      // the UI manager builds it for MyTown
//   auto* town = town::MyTownUI::Current();          // null outside the town
//   town->SetBuildingAtPoint(1);                     // redraw the castle's point
//   engine::Object* icon = town->FindBuildingParts(4, "collectUnitIcon");
//
// The view only reads GameData::MyTownInfo and redraws from it; it writes display-only states
// (event hall 28, flower bed 32) into the held building records, which the next building data
// replaces. Objects taken off a point are detached at once and destroyed at the frame's end.
// Hazards: main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Delegates.h"
#include "core/GameNotification.h"
#include "engine/HeldComponent.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "engine/WeakHandle.h"
#include "protocol/CoreRecords.h"
#include "ui/PopupType.h"

namespace engine {
class Object;
}
namespace packet_client2continent {
struct BuildingObj;
}
namespace nDataTables {
enum class GreatManType : int32_t;
enum class UnitType : int32_t;
struct cBuildingDisplay_Data;
struct cBuild_Buildings;
enum class BuildingType : int32_t;
enum class BuildingState : int32_t;
enum class AllianceHelpType : int32_t;
enum class DisplayEffect : int32_t;
}  // namespace nDataTables

namespace town {

class TownThieves;
class UIDraggableTownCamera;

// Whether a building in this state shows its active picture.
bool IsActiveBuildingState(uint16_t state);
// The sound of a tap on a building of that type in that state; empty for none.
std::string SelectSound(const packet_client2continent::BuildingObj& b);

class MyTownUI : public core::GameNotification {
 public:
  static constexpr std::string_view kTemplatePath = "UI/MyTown/MyTown";
  static MyTownUI* Current();

  std::map<int, engine::WeakHandle<engine::Object>> BuildPointDic;
  std::string buildingObjName = "building";
  // The point whose action ring is open; -1 when none.
  int curBuildPointIdx = -1;

  // --- Set-up ---
  void InitTownUI() { Init(); }
  void OnNotifyMoveBuildings() override { Init(); }
  void UpdateBuildingPoint();
  void InitBuildings();
  void UpdateTownBG();
  void ToggleBuildingNameParts(bool value);
  void OnDragTownCamera(bool value);
  // Each frame: the watch tower shows its alarm state while it sees marches.
  void UpdateCheckActiveHallOfWar();
  void UpdateCheckActiveWatchTower();
  // The content tutorials the town's own state starts (wreck, thieves, embassy level).
  void UpdateCheckTutorial();

  // --- Build points ---
  engine::Object* FindBuildPoint(int pointIdx);
  engine::Object* FindBuildingPartsTarget(int pointIdx);
  engine::Object* FindBuildingParts(int pointIdx, std::string_view partsName);
  engine::Object* FindBuildingObj(int pointIdx);
  // The collect icon of a barrack's finished training; empty for other buildings.
  static std::string_view GetUnitTrainingIconObj(nDataTables::BuildingType buildingType);
  // A copy of the template under the point's "parts", named as the template's root.
  engine::Object* AddBuildingParts(int pointIdx, std::string_view templatePath);
  // A shown copy of a loaded template (an effect's) under the point's "parts".
  engine::Object* AddBuildingParts(int pointIdx, const engine::Object& original);
  void RemoveBuildingParts(int pointIdx, std::string_view partsName);
  void ClearBuildingParts(int pointIdx);
  void SetActiveAllParts(bool active);
  engine::Object* AddBuildingObject(engine::Object& point, const std::string& atlasName,
                                    const std::string& spriteName);
  void RemoveBuildingObject(int pointIdx);
  // The picture template's path, or none (a miss is remembered until the next Init).
  std::optional<std::string> GetBuildingObject(const std::string& atlasName,
                                               const std::string& spriteName);
  void AddBuildingNameParts(int pointIdx, const nDataTables::cBuildingDisplay_Data* display);
  void RemoveBuildingNameParts(int pointIdx);
  void SetBuildingAtPoint(int pointIdx);
  // The notices a building of some types carries on its point (TownIcons.cpp).
  void SetBuildingTypeParts(int pointIdx, packet_client2continent::BuildingObj& building);

  // --- Construction work (the hub's hammer countdowns report here) ---
  void OnStartHammerTimer(const packet_client2continent::HammerObj& hammer) override;
  void OnUpdateHammerTimer(const packet_client2continent::HammerObj& hammer, int64_t last,
                           int64_t total, int64_t remain, float progress) override;
  void OnFinishHammerTimer(const packet_client2continent::HammerObj& hammer,
                           const packet_client2continent::BuildingObj& _BuildingObj,
                           bool _Demolish) override;
  void OnCancelHammerTimer(const packet_client2continent::HammerObj& hammer) override;
  void BuildingUpgraded(const packet_client2continent::BuildingObj& building);
  void PlayBuildAccTuto(const packet_client2continent::HammerObj& _Hammer, int64_t _Remain);
  // The HUD's power-gain flight from the point's place on screen; callers decide when.
  void FlyPowerGain(int pointIdx);

  // --- Work timers: the hub's countdowns restarted when the view starts (TownWorkTimers.cpp) ---
  void StartGameTimer();
  void StartHammerTimer();
  void StartUnitTrainingTimer();
  void StartUnitTreatmentTimer();
  void StartResourceProductionTimer();
  void StartResearchTownTechTimer();
  void StartFreeGreatmanFragmentTimer();
  void StartGreatManTimer();
  void StartTownCoachTimer();
  void StartWreckBoxTimer();
  // Display effects among a point's parts, by the effect's template name.
  engine::Object* FindBuildingParts(int pointIdx, nDataTables::DisplayEffect effect);
  void RemoveBuildingParts(int pointIdx, nDataTables::DisplayEffect effect);
  // The effect's part on the point of the lord's highest building of the type.
  engine::Object* FindBuildingParts(nDataTables::BuildingType type,
                                    nDataTables::DisplayEffect effect);
  // The marker over a point the camera was moved to for the player ("buildingPointer").
  void MakeBuildingPointer(int pointIdx);

  // --- Training, crafting and treatment (TrainingProgress.cpp) ---
  void OnStartUnitTrainingTimer(const packet_client2continent::TownTrainingInfo& info) override;
  void OnUpdateUnitTrainingTimer(const packet_client2continent::TownTrainingInfo& info,
                                 int64_t remain, float progress) override;
  void OnFinishUnitTrainingTimer(const packet_client2continent::TownTrainingInfo& info) override;
  void OnCollectedUnitTrainining(
      const packet_client2continent::RspCollectTrainedUnit_data& res) override;
  void OnCancelUnitTrainingTimer(const packet_client2continent::TownTrainingInfo& info) override;
  void OnNotiBattleWorkShopCraftingStart() override;
  void OnNotiBattleWorkShopCrafting(int64_t remain, float progress) override;
  void OnNotiBattleWorkShopCraftDone() override;
  void OnCollectedDefenseWeapon() override;
  void OnCancelCraftDefenseWeaponTimer() override;
  void OnStartUnitTreatmentTimer() override;
  void OnUpdateUnitTreatmentTimer(int64_t last, int64_t total, int64_t remain,
                                  float progress) override;
  void OnFinishUnitTreatmentTimer() override;
  void OnCancelUnitTreatmentTimer() override;
  void OnCollectedTreatedTroop() override;
  void OnUpdateMyWaitTreatmentTroop() override;
  void SetTreatmentBuildingWaitEffect(const packet_client2continent::BuildingObj& building);
  void GoldCoinBoostUnitTraining();
  void GoldCoinBoostCraftDefenseWeapone();

  // --- Production, research, exploration, coach, shipwreck, wall fire (ProductionProgress.cpp)
  void OnStartResourceProductionTimer(const packet_client2continent::BuildingObj& b) override;
  void OnUpdateResourceProductionTimer(const packet_client2continent::BuildingObj& b, int64_t last,
                                       int64_t total, int64_t remain, float progress) override;
  void OnCollectedResource(const packet_client2continent::RspCollectResource_data& res) override;
  void UpdateProductionAccEff(int pointIdx);
  void OnStartResearchTownTechTimer(const packet_client2continent::BuildingObj& b) override;
  void OnUpdateResearchTownTechTimer(const packet_client2continent::BuildingObj& b, int64_t remain,
                                     float progress) override;
  void OnFinishResearchTownTechTimer(const packet_client2continent::BuildingObj& b) override;
  void OnCancelResearchTownTechTimer(const packet_client2continent::BuildingObj& b) override;
  void OnCollectedTownTech(const packet_client2continent::BuildingObj& b) override;
  void OnStartArtifactExploreTimer() override;
  void OnUpdateArtifactExploreTimer(int64_t _RemainTime, float _Progress) override;
  void OnFinishArtifactExploreTimer() override;
  void OnCollectTownRuinsArtifact(
      const packet_client2continent::RspCollectTownRuinsReward_data& data) override;
  void OnStartTownCoachTimer() override;
  void OnUpdateTownCoachTimer(int64_t remain) override;
  void OnFinishTownCoachTimer() override;
  // The coach popup with the waiting reward; its gather button collects it.
  void OpenGatherTownCoachPopup();
  void GatherTownCoachItem();
  void OnClickWreckBox();
  void OnNotiReciveAbleWreckBox() override;
  void OnNotiGetCompleteWreckBox(
      const packet_client2continent::RspGatherTownShipwreckItem_data& data) override;
  void OnUpdateWallBurnTimer(int64_t last, int64_t total, int64_t remain, float progress) override;
  void OnFinishWallBurnTimer() override;
  // Where the shown shipwreck lies in the town, for the camera; none while no wreck shows.
  std::optional<engine::Vec3> WreckObjPoint() const;
  // The shown shipwreck object's group (WreckItemGroupType; 0 when none is shown).
  int32_t wreckGroupType = 0;
  engine::WeakHandle<engine::Object> WreckObj;

  // --- Notices on buildings (TownIcons.cpp) ---
  // The refreshes a starting view runs: market, docks and event board.
  void InitTownNotices();
  void SetCastleLevelUpRewardEffect();
  // The damaged gate's repair icon (child "wallParts" of its point), gone once it is repaired.
  void SetWallRepairIcon(int pointIdx, const packet_client2continent::BuildingObj& gate);
  void SetEmbassyAllianceHelpIcon();
  void OnStartStatueBuff() override;
  void OnFinishStatueBuffState() override;
  void OnChangeFreeStatueBuff() override;
  void OnGetSequentialAttendanceInfo() override;
  void OnNotiUpdateLordMonthlyRewardInfo() override;
  void OnGetVoucherCashPackageInfo() override;
  void OnUpdateTownMarketInfo() override;
  void OnUpdateGetFountainInfo() override;
  void OnUpdateNewSeasonalEventHistory() override;
  void SetBankIcon();
  void SetSpiritIcon();
  void SetStoryDungeonIcon();
  // The pub, the university, the recommended alliance's flag and the ship
  // (TownBuildingNotices.cpp).
  void SetPubIconEffect();
  void SetUniversityIcon();
  void SetRecommendAllianceFlagPart();
  void SetWorldConquestBuildingParts();
  // The blessing show over the town (about 6.5 s of game time); the caller starts the routine
  // and the callback runs at its end.
  engine::Routine PlayArtifactSkillEffect_blessing(core::voidDelegate callBack);
  void OnBlessingSkillEffectOn();
  void OnBlessingSkillEffectOff();

  // --- Upgrade arrows ---
  // Shows the arrow on a building object while its next level could be started as far as the
  // other buildings are concerned (resources and research are not looked at).
  void ResetUpgradeableIcon(engine::Object& _Obj,
                            const packet_client2continent::BuildingObj& _Data);
  // After construction work ended: the buildings whose next level depends on the changed one.
  void ResetUpgradeableIcon(const packet_client2continent::BuildingObj* _Data, bool _Demolish,
                            const packet_client2continent::BuildingObj& _DemolishedData);

  // Two names, so that a number cannot pick the wrong look-up: the highest own building of a
  // type, and the own building standing on a point (both null for types the castle has not
  // opened yet).
  packet_client2continent::BuildingObj* GetBuildingObjByType(nDataTables::BuildingType type) const;
  packet_client2continent::BuildingObj* GetBuildingObjAtPoint(int pointIdx) const;

  // --- Taps and the action ring ---
  packet_client2continent::BuildingObj curBuildingObjData;  // the building of the last ring
  engine::WeakHandle<engine::Object> curBuildingBtns;       // the open ring, if any
  // The ring's building's row at its current level; null when the sheet has none.
  const nDataTables::cBuild_Buildings* curBuild_BuildingData = nullptr;
  void SelectBuildPoint(int pointIdx);
  bool SelectContentBuilding(const packet_client2continent::BuildingObj& b);
  void OpenBuildingBtns(int pointIdx, engine::Object& buildPoint,
                        const packet_client2continent::BuildingObj& buildingObjData);
  void OpenBuildingBtns(const packet_client2continent::BuildingObj& buildingObjData);
  void CloseBuildingBtns();
  void SelectBackground() { CloseBuildingBtns(); }
  // Opens the popup when the lord's building of that type can serve; else its toast.
  void MakePopupAfterBuildingCheck(ui::PopupType popup, nDataTables::BuildingType type);

  // --- Ring handlers with steps of their own (the others are rows of ActionButtonRows) ---
  void OnABT_GoldCoinResourceBoost();
  void OnABT_DetailInfo();
  void OnABT_Upgrade();
  void OnABT_GoldCoinBuildAcc();
  void OnABT_GoldCoinDemolishAcc();
  void OnABT_GoldCoinTrainAcc();
  void OnABT_GoldCoinTechAcc();
  void OnABT_GoldCoinCureAcc();
  void OnABT_GoldCoinCraftAcc();
  // The item speed-ups of the ring's building's work.
  void OnABT_BuildAcc();
  void OnABT_DemolishAcc();
  void OnABT_TrainAcc();
  void OnABT_TechAcc();
  void OnABT_CureAcc();
  void OnABT_CraftAcc();
  void OnABT_AllianceWar();
  void OnABT_ResourceBoost();
  void OnABT_Gather();

  // --- Town events: the hub's hooks that redraw points or rebuild the town ---
  void OnChangeNationType() override;
  void ChangeNationCB();
  void OnJoinInAlliance() override { Init(); }
  void OnLeaveAlliance() override { Init(); }
  void OnUpdatMyRequestAllianceHelpList() override { Init(); }
  void OnRequestAllianceHelp(nDataTables::AllianceHelpType _helpType) override;
  void OnUpdateAllianceHelpList() override;
  void OnUpdateBankInfo() override;
  void OnChangeGateBuildingState() override;
  void OnChangeEffect() override;
// The hooks that only run notice refreshes (TownEvents.cpp): hook, parameters, refreshes.
#define MYTOWN_NOTICE_HOOKS(X)                                                 \
  X(OnUpdateUniversityBubbleIcon, (), SetUniversityIcon())                     \
  X(OnChangeStoryDungeonTicketCount, (), SetStoryDungeonIcon())                \
  X(OnRecieveWorldConquestProfit, (nDataTables::WorldConquestAreaType),        \
    SetWorldConquestBuildingParts())                                           \
  X(OnChangeCurrentWorldConquestAreaType, (), SetWorldConquestBuildingParts()) \
  X(OnUpdateRecommendAlliance, (), SetRecommendAllianceFlagPart())             \
  X(OnUpdateSpiritInfo, (), SetSpiritIcon())                                   \
  X(OnNotiReciveDailyMissionReward, (), SetPubIconEffect())                    \
  X(OnNotiUpdateDailyMission, (), SetPubIconEffect())                          \
  X(OnUpdateNormalQuest, (), SetPubIconEffect())                               \
  X(OnUpdateRecommendQuest, (), SetPubIconEffect())                            \
  X(OnChangeInvenItem, (), SetPubIconEffect(); SetUniversityIcon())            \
  X(OnUpdateAchievement, (), SetCastleLevelUpRewardEffect(); SetPubIconEffect())
#define MYTOWN_DECLARE_NOTICE_HOOK(hook, params, ...) void hook params override;
  MYTOWN_NOTICE_HOOKS(MYTOWN_DECLARE_NOTICE_HOOK)
#undef MYTOWN_DECLARE_NOTICE_HOOK
  void OnCangeExistBeCloseBeAttackMarch(bool _isComing) override {
    SetActiveWatchTowerEffect(_isComing);
  }
  // The watch tower's alarm effect, shown while a hostile march is about to arrive.
  void SetActiveWatchTowerEffect(bool _Active);

  // Picture-template look-ups since the last Init (misses included), for the cache's tests.
  int BuildingTemplateLookups() const { return templateLookups_; }

  // --- Figures and the camera (MyTownFigures.cpp) ---
  // The view's camera (child "TownCamera"), made when the template has none.
  UIDraggableTownCamera* TownCamera();
  // Every figure model of the town, heroes and NPCs, in creation order.
  std::vector<engine::WeakHandle<engine::Object>> mytownNpcObjects;
  // The elder and the secretary, who carry the tip and play-time reward icons.
  engine::WeakHandle<engine::Object> tipRewardNPC, playTimeRewardNPC;
  void InitNPC();
  void SetBaseNPC();
  // The model of a hero or an NPC under "NPCObject"; an existing one is returned.
  engine::Object* CreateGreatmanModel(nDataTables::GreatManType type, bool isNPC);
  void SetResourceForest();
  void InitThief();
  void InitDrillGroundUnit();
  void UpdateDrillGroundUnit();
  void OnUpdateDrillGroundUnit() override { UpdateDrillGroundUnit(); }
  void OnChangeGreatmanInfo() override { InitNPC(); }
  // The squad that runs out of a barrack after training; the group, or null when nobody runs.
  engine::Object* MoveTraningUnit(int pointIdx, nDataTables::UnitType value);
  // A view template loaded once per view and kept inactive for copies; null when missing.
  engine::Object* LoadFigureTemplate(const std::string& path);

 protected:
  void Start() override;
  void Update() override {
    UpdateCheckActiveHallOfWar();
    UpdateCheckActiveWatchTower();
    UpdateCheckTutorial();
  }
  void OnDestroy() override;
  void Init() override;
  void EnterTown();

 private:
  engine::Object* PlaceBuildingParts(
      int pointIdx, const std::function<engine::Object*(engine::Object& parts)>& make);
  engine::Object* Child(std::string_view name);
  static engine::Routine BlessingRoutine(engine::WeakHandle<MyTownUI> view,
                                         core::voidDelegate callBack);
  engine::Object* AddTemplateCopy(engine::Object& parent, std::string_view path,
                                  std::string_view rename = {});
  static void Detach(engine::Object* object);

  std::map<std::string, std::optional<std::string>> BuildingObjects;
  // Shipwreck templates by WreckItemGroupType, built on first use.
  std::optional<std::map<int32_t, std::string>> WreckObjList;
  bool BuildingLevelPanelObj = false;
  int templateLookups_ = 0;
  // The camera's origin and drag callback, then the figures, anew (MyTownFigures.cpp).
  void InitTownFigures();
  std::map<std::string, engine::WeakHandle<engine::Object>> figureTemplates_;
  // The thieves the tutorial check asks about every frame.
  engine::HeldComponent<TownThieves> thieves_;
};

// Lets the UI manager build the town view for the game state MyTown.
void RegisterMyTownView();

// The town's component kinds for view templates (TownTemplateKinds.cpp), registered by
// RegisterMyTownView before the view's template is built:
//
//   { "type": "WaypointFollower", "MoveSpeed": 40, "GroupRepeatType": "Circle",
//     "groups": [ { "repeatType": "PingPong", "repeatCount": 1000,
//                   "waypoints": [ { "path": "Path/P0" }, { "path": "Path/P1", "wait": 1 } ] } ] }
//
// Kinds and settings: docs/view-templates.md. Paths name objects from the template's root; a
// bad value is skipped with a warning.
void RegisterTownTemplateKinds();

}  // namespace town
