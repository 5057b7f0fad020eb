// The popup that plays every tutorial, forced, content or monster: it turns the rows of a
// tutorial sheet into scenes (one per speech page), shows one at a time (the speaker and the
// page, a special-action object, the skip button), advances on a tap or a skip timer, sends the
// save points and ends or skips the tutorial through the manager.
//
//   auto* popup = ui->MakePopup<tutorial::TutorialPopup>(ui::PopupType::Tutorial);
//   popup->SetForcedData(1);  // the first step's scenes; the view shows the first at start
//
// A page is revealed letter by letter; the first tap shows it whole, the next one advances.
// Opened and closed by TutorialManager only.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/Routine.h"
#include "protocol/FieldObjectRecords.h"
#include "tables/groups/TutorialTable.h"
#include "ui/PopupType.h"
#include "ui/TypewriterEffect_Arabic.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/ScreenDump.h"
#include "widgets/Sprite.h"
#include "widgets/View.h"

namespace engine {
class Camera;
}

namespace tutorial {

class TutorialPopup : public ui::PopupController {
 public:
  enum class eScenarioType { NONE = 0, FORCED = 1, CONTENTS = 2, MONSTER = 3 };

  // One scene: exactly one row by the list's kind, and its page (none for a silent scene).
  struct cScenario {
    std::optional<nDataTables::cContents_Tutorial> contentsTutoData;
    std::optional<nDataTables::cMonsterScenario> monsterData;
    std::optional<nDataTables::cForcedTutorial_Scenario> forcedTutoData;
    std::optional<std::string> text;
  };

  widgets::Part<widgets::UIButton> ScreenBtn{this, "ScreenBtn"};
  widgets::Part<widgets::UIButton> SkipBtnObj{this, "SkipBtnObj"};
  widgets::Part<widgets::UIButton> battleSimulationSkipBtn{this, "BattleSimulationSkipBtn"};
  widgets::Part<engine::Object> SpeechObj{this, "SpeechObj"};
  widgets::Part<widgets::UITexture> CharLeft{this, "SpeechObj/CharLeft"};
  widgets::Part<widgets::UITexture> CharRight{this, "SpeechObj/CharRight"};
  widgets::Part<widgets::UILabel> NameLabel{this, "SpeechObj/NameLabel"};
  widgets::Part<widgets::UILabel> SpeechLabel{this, "SpeechObj/SpeechLabel"};
  widgets::Part<ui::TypewriterEffect_Arabic> TypeEffect{this, "SpeechObj/SpeechLabel"};
  widgets::Part<engine::Object> SpecialObjTarget{this, "SpecialObjTarget"};
  widgets::Part<engine::Object> continuingObjectRoot{this, "ContinuingObjectRoot"};
  widgets::Part<engine::Object> OKPopupObj{this, "OKPopupObj"};
  widgets::Part<widgets::UIButton> OkButton{this, "OKPopupObj/OkButton"};
  widgets::Part<widgets::UIButton> CloseButton{this, "OKPopupObj/BackButton"};

  std::map<std::string, engine::WeakHandle<engine::Object>> SpecialActionObjDic;
  engine::WeakHandle<engine::Object> curSAObject;
  eScenarioType ScenarioType = eScenarioType::NONE;
  std::vector<cScenario> ScenarioList;
  std::optional<cScenario> curScenario;
  int ScenarioSceneIdx = 0;
  int ForcedStepIdx = 0;
  bool waitSkipTime = false;
  bool bFinishTypeEffect = false;
  packet_client2continent::FieldMonsterShortInfo fieldMonsterShortInfo;

  // ---- Building the scene list (the manager calls one right after opening) ----------------
  void SetForcedData(int step);
  void SetContentsData(nDataTables::ContentsTutorialGroupType type);
  void SetMonsterData(nDataTables::ContentsTutorialGroupType type,
                      const packet_client2continent::FieldMonsterShortInfo& monster);
  // A queued sudden tutorial: the UI manager opened the popup with its group.
  void SetQueuedArgs(const std::vector<std::any>& args) override;

  void SetScreen(int index);
  // ---- Controls ----------------------------------------------------------------------------
  void SelectScreenBtn();
  void SelectSkipBtn();
  void SelectOkBtn();
  void OnClickBackButton() override;  // closes the confirmation; the popup stays
  void OnFinishTypeEffect();

  void SetActiveSkipBtn(bool active);
  void StopRoutines();
  // The row of the scene shown: a forced or a content row; nothing in a monster tutorial or
  // before the first scene.
  using ScenarioRow = std::variant<std::monostate, const nDataTables::cForcedTutorial_Scenario*,
                                   const nDataTables::cContents_Tutorial*>;
  ScenarioRow GetCurrentScenario() const;
  // The forced row of the scene shown; null in other tutorials.
  const nDataTables::cForcedTutorial_Scenario* ForcedRow() const;
  // The alert object is destroyed (it outlives scenes until the alert ends).
  void ClearAlertObject();

  // ---- Special actions (TutorialSPActions.cpp) ---------------------------------------------
  // Runs the scene's action once; values outside 2..234 do nothing.
  void SetSPAction(nDataTables::TutorialSpecialAtionType type);
  // The special-action object over a town build point, or over the first building of a type.
  void SetSpecialActionObjUseBuildingType(int pos);
  void SetSpecialActionObjUseBuildingType(nDataTables::BuildingType type);
  // Over the first view or popup that carries a tutorial target of the type; false for none.
  bool SetSpecialActionObjUsePopup(nDataTables::TutorialSpecialAtionType type);
  // Over the view's first tutorial target of the type; false for a missing view or none there.
  bool SetCursorPosFromTarget(engine::Object* view, nDataTables::TutorialSpecialAtionType type);
  void SetSpecialActionObjUsePopupUseScreenLatio(float x, float y);
  // The popup's own camera, when its template has one.
  const engine::Camera* cam() const;
  void PlaceAtScreenPoint(engine::Vec3 screen, bool keepZ);
  void PlaceAtWorldPoint(engine::Vec3 world, const engine::Camera* shownBy, bool keepZ);
  // On the field tile the field view shows at the cell.
  void SetSpecialActionObjUseFieldTile(const std::vector<int32_t>& cell);
  // The town camera onto the first building of the type; false, and no move, without one.
  bool ZoomToTarget(nDataTables::BuildingType type, core::voidDelegate done);
  void ZoomToTargetAndActive(nDataTables::BuildingType type);
  // The layout's path of a special-action template ("UI/Tutorial/{name}"), when there is one.
  static std::optional<std::string> GetActionObeject(const std::string& _ObjName);
  // The town camera of a step's first scene, once per popup.
  void SetCamera(int sceneIdx, const nDataTables::cForcedTutorial_Scenario& tuto);
  bool bNeedInitCamera = true;

  // ---- The simulated town (TutorialTownActions.cpp) ----------------------------------------
  void ChangeWallet(int64_t food, int64_t wood, int64_t stone, int64_t iron, int64_t crown);
  void IncreaseExp(int64_t exp);
  void MoveToBuildPoint(int pointIdx, float time, float zoom);
  void OpenBuildingUpgradeUI(nDataTables::BuildingType type, int pointIdx, bool savePos);
  void UpgradeBuilding(nDataTables::BuildingType type, int buildPoint);
  void ActivateBuilding(nDataTables::BuildingType type, int buildPoint, bool movePos);
  void SetFarmReady(int pointIdx);
  void GatherFood(int pointIdx, int64_t amount);
  void TrainUnit(int pointIdx, nDataTables::UnitType unit);
  void UseAccItem(int pointIdx, nDataTables::ItemType item, int32_t count);
  void CollectTrainedUnit(int pointIdx);
  void LordLevelUp();
  void AppearThief();
  void AttachThief();
  void DestroyThief();
  engine::Object* MoveUnderTown();
  void SetAlert(bool on);
  engine::WeakHandle<engine::Object> thief;
  engine::WeakHandle<engine::Object> shownThief;
  engine::WeakHandle<engine::Object> alert;

  // ---- The simulated field (TutorialField.cpp) ---------------------------------------------
  void SetForcedFieldTutoData(int step);
  void InitMarchData(int sceneIdx);
  // The march clock of a scene; a running one starts over.
  void StartTutoMarchTimer(int stepIDX, int sceneNum);
  // Troop selection against the first level-1 monster, or the first level-1 wood tile.
  void OpenTutorialTroopSelection(bool monster);
  engine::RoutineHandle fieldCameraCoroutine;
  engine::RoutineHandle fieldObjectCoroutine;
  engine::RoutineHandle tutoMarchCoroutine;
  // The pages of a speech, cut to the speech label's height.
  std::vector<std::string> SplitString(const std::string& text) const;

 protected:
  void Awake() override;
  void Start() override;

 private:
  template <class Row>
  void AddScenes(const std::vector<const Row*>& rows, const char* sheet, bool allSpeak);
  void SetForcedScreen(int index);
  void SetContentsScreen(int index);
  void SetMonsterScreen(int index);
  void EndMonsterTutorial();
  void SetSpeechScreen(bool show, nDataTables::CharacterPostionType position,
                       const std::string& character, const std::string& name,
                       const std::string& text);
  void SetSPActionScreen(bool run, nDataTables::TutorialSpecialAtionType action);
  void SetSkipTimer(float seconds);
  static engine::Routine CoroutineMoveAppearThiefCamera(TutorialPopup* self);
  // A tap of a thief scene hits the thief; true while the scene must stay.
  bool HitThief();
  static engine::Routine FieldCamTimer(TutorialPopup* self, int step);
  static engine::Routine FieldObjectTimer(TutorialPopup* self, int step);
  static engine::Routine TutoMarchTimer(TutorialPopup* self, int stepIDX, int sceneNum);
  void SkipSameSpeech();
  static engine::Routine SkipTimer(TutorialPopup* self, float seconds);
  engine::RoutineHandle skipTimer;
  bool started_ = false;
};

// On the cursor object: its extra effect shows while the scene's row asks for it
// (CursorEffect 1), each time the cursor is shown; a monster scene leaves it as it is.
class TutorialCursor : public widgets::View, public widgets::DumpDetail {
 public:
  widgets::Part<engine::Object> effect{this, "Effect"};
  engine::WeakHandle<TutorialPopup> popup;
  // The control the cursor was placed on, if it was placed on one; the dump names it
  // ("at=Categories/ADCT_Common").
  engine::WeakHandle<engine::Object> pointedAt;

  std::string DumpText() const override;

 protected:
  void OnEnable() override;
};

void RegisterTutorialPopup();

}  // namespace tutorial
