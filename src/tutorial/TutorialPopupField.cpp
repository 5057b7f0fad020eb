// The tutorial popup's field clocks: the step's camera script, the object clock and the march
// clock, each in its own slot, and the troop selection of the attack and gathering scenes.
#include "core/FieldInfo.h"
#include "core/GameData.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "field/DraggableObject.h"
#include "field/FieldObject.h"
#include "field/FieldUI.h"
#include "field/troops/SelectUnitPopupVariants.h"
#include "field/troops/SelectUnitPopup_Manager.h"
#include "protocol/FieldCommands.h"
#include "protocol/FieldObjectRecords.h"
#include "rules/town/Capacities.h"
#include "tutorial/TutorialField.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialPopup.h"

namespace tutorial {
namespace {

// Read by the object clock and the march clock on every frame; the camera script does not ask it,
// so a pause does not hold its waits.
bool FieldClockPaused() { return TutorialManager::instance()->IsPauseTimer(); }

}  // namespace

// Each slot is stopped before it is refilled, so calling this again for a step leaves one camera
// script and one object clock running, not two.
void TutorialPopup::SetForcedFieldTutoData(int step) {
  InstallForcedField(step);
  if (auto* field = field::FieldObject::Current()) {
    const auto& centre = core::GameData::FieldInfo()->centerCoordinate;
    // A centre needs both coordinates; with a shorter list the field view stays where it is.
    if (centre.size() >= 2) field->SetCenterCoordinate(centre);
  }
  fieldCameraCoroutine.Stop();
  fieldCameraCoroutine = StartRoutine(FieldCamTimer(this, step));
  fieldObjectCoroutine.Stop();
  fieldObjectCoroutine = StartRoutine(FieldObjectTimer(this, step));
}

// Plays the step's rows in table order and then ends. With rows of 2 and 3 seconds, the second is
// applied at about 2 seconds and the script ends at about 5; a step without rows ends at once.
engine::Routine TutorialPopup::FieldCamTimer(TutorialPopup* self, int step) {
  std::vector<nDataTables::cForcedTutorial_Field_Camera> rows;
  for (const auto& row : datatables::TutorialTable()->ForcedTutorial_Field_Camera)
    if (row.StepIDX == step) rows.push_back(row);
  for (const auto& row : rows) {
    // Looked up again for each row because the field may come or go during a wait. Without one the
    // row still takes its time, so later rows keep their schedule.
    if (auto* field = field::FieldObject::Current()) {
      field->SetCenterCoordinate({row.CenterPosX, row.CenterPosY});
      // A move row starts from the centre just set, and the drag gets the same number of seconds
      // that the script then waits.
      if (row.CameraConditionType == nDataTables::CameraConditionType::CCT_Move)
        if (auto* drag = field->GetDraggableObject())
          drag->MoveToTarget(row.DestPosX, row.DestPosY,
                             static_cast<float>(row.CameraConditionMaintenanceSec));
    }
    engine::WaitSeconds wait{static_cast<double>(row.CameraConditionMaintenanceSec)};
    co_await wait;
  }
  (void)self;
}

engine::Routine TutorialPopup::FieldObjectTimer(TutorialPopup* self, int step) {
  FieldObjectClock clock(step);
  for (;;) {
    // Tick stands first so that it runs even when no forced tutorial is playing; swapping the
    // operands would skip it then.
    if (clock.Tick() && TutorialManager::instance()->IsPlayingForcedTuto())
      if (auto* field = field::FieldObject::Current()) field->OnFieldViewport();
    // While paused the loop still ticks every frame, but no time is added.
    if (!FieldClockPaused()) clock.Advance(self->GetEngine().DeltaTime());
    co_await engine::NextFrame{};
  }
}

void TutorialPopup::StartTutoMarchTimer(int stepIDX, int sceneNum) {
  tutoMarchCoroutine.Stop();
  tutoMarchCoroutine = StartRoutine(TutoMarchTimer(this, stepIDX, sceneNum));
}

engine::Routine TutorialPopup::TutoMarchTimer(TutorialPopup* self, int stepIDX, int sceneNum) {
  TutoMarchClock clock(stepIDX, sceneNum);
  for (;;) {
    if (clock.Tick()) {
      // Step 0 refreshes only the field's march list and leaves the HUD alone.
      if (stepIDX != 0)
        if (auto* hud = field::FieldUI::Current()) hud->SetMarchUI();
      if (auto* field = field::FieldObject::Current()) field->OnMarchListByViewportOfBoth();
    }
    // Unscaled time, unlike the object clock, so a changed time scale does not alter the pace of
    // marches.
    if (!FieldClockPaused()) clock.Advance(self->GetEngine().UnscaledDeltaTime());
    co_await engine::NextFrame{};
  }
}

// The namespace qualifier is needed: a bare InitMarchData would find this member and recurse
// without end.
void TutorialPopup::InitMarchData(int sceneIdx) { tutorial::InitMarchData(sceneIdx); }

void TutorialPopup::OpenTutorialTroopSelection(bool monster) {
  // Both targets are of level 1.
  const auto pos = FirstLevelOneTarget(monster);
  const int level = 1;
  const auto* row = ForcedRow();
  if (!pos || !row) {
    engine::log::Info("TutorialPopup: no target for the troop selection; it stays closed");
    return;
  }
  // The cast gives null when nothing opened or the popup is of another class; no info is set then.
  auto* popup = dynamic_cast<field::SelectUnitPopup_Tutorial*>(
      field::OpenSelectUnitPopup(nDataTables::FieldObjType::FO_None));
  if (!popup) return;
  popup->SetInfo(nDataTables::FieldObjType::FO_SmallMonster, 0,
                 rules::GameUtils::GetOnceMarchMaxUnitCount(), *pos,
                 nDataTables::SingleMarchPurpose::SMPP_Attack, level, row->MarchingTime,
                 row->ForcedTutorialGroupType);
}

}  // namespace tutorial
