// The buttons of a building's action ring: one row per ActionButtonType, in value order, naming
// the handler of MyTownUI the button runs and what that handler does. The ring binds a button
// only through this table, and tests reach every handler through it.
//
//   const town::ActionButtonRow& row = town::ActionButtonRowOf(ActionButtonType::ABT_Upgrade);
//   if (row.Bound()) town::RunActionButton(*view, row.type);
//
// BuildingBtnChainUI is the ring itself: a copy of "UI/MyTown/BuildingBtnChain" under the town's
// BuildingBtnPanel, its buttons named by the decimal value of their type and laid on an arc
// below the building.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/GameNotification.h"
#include "engine/Routine.h"
#include "engine/WeakHandle.h"
#include "protocol/CoreRecords.h"
#include "tables/enums/ShopEventEnums.h"
#include "tables/enums/TownEnums.h"
#include "tables/groups/ActionButtonTable.h"
#include "ui/PopupType.h"

namespace town {

class MyTownUI;

enum class ActionKind {
  None,                     // no handler: the button keeps its template's clicks
  Nothing,                  // an empty handler: the tap only closes the ring
  Popup,                    // opens the popup
  PopupHiding,              // opens the popup, hiding what is below
  PopupAfterBuildingCheck,  // opens the popup when the building of `building` can serve
  Request,                  // asks the hub (`request`) for the building's point
  Custom,                   // a handler of its own (`custom`)
};

struct ActionButtonRow {
  nDataTables::ActionButtonType type;
  const char* handler;  // the OnABT_ method's name; null for none
  ActionKind kind;
  ui::PopupType popup = ui::PopupType::None;
  nDataTables::BuildingType building = nDataTables::BuildingType::BT_None;
  const char* request = nullptr;
  void (MyTownUI::*custom)() = nullptr;
  bool Bound() const { return kind != ActionKind::None; }
};

std::span<const ActionButtonRow> ActionButtonRows();
const ActionButtonRow& ActionButtonRowOf(nDataTables::ActionButtonType type);
// Runs the handler of the type on the view (nothing for a type without one).
void RunActionButton(MyTownUI& view, nDataTables::ActionButtonType type);

class BuildingBtnChainUI : public core::GameNotification {
 public:
  static constexpr const char* kTemplatePath = "UI/MyTown/BuildingBtnChain";
  static constexpr const char* kButtonPath = "UI/MyTown/Common/BuildingBtn";
  // The highlight the quest navigation asks for, put on one button.
  float modifyY = -60.0f;
  float distance = 140.0f;
  float degree = 40.0f;

  // The buttons the tutorial may point at while one plays, with what it may do there.
  struct TutorialTargetEntry {
    engine::WeakHandle<engine::Object> target;
    nDataTables::TutorialSpecialAtionType action;
  };
  struct TutorialTargetList {
    std::vector<TutorialTargetEntry> targetList;
  } tutorialTarget;

  packet_client2continent::BuildingObj curBuildingObjData;
  std::vector<nDataTables::cActionButton_BuildingState> ActionButton_BuildingStateList;
  std::vector<engine::Object*> BuildingBtnList;
  // The gather button's sprite, greyed while the production is not worth collecting.
  engine::WeakHandle<engine::Object> gatherSprite;

  void SetData(const packet_client2continent::BuildingObj& buildingObjData);
  bool IsDisplayAble(const nDataTables::cActionButton_BuildingState& row) const;
  // Binds a handler to the button of that type: it runs, then the ring is removed.
  void SetOnClick(int type, std::function<void()> onClick);
  void UpdateBtnLabel(nDataTables::ActionButtonType type, const std::string& text);
  void ResetPosition();
  void SetResourceBoostTimer();

  void OnUpdateHammerTimer(const packet_client2continent::HammerObj& hammer, int64_t last,
                           int64_t total, int64_t remain, float progress) override;
  void OnUpdateUnitTrainingTimer(const packet_client2continent::TownTrainingInfo& info,
                                 int64_t remain, float progress) override;
  void OnUpdateUnitTreatmentTimer(int64_t last, int64_t total, int64_t remain,
                                  float progress) override;
  void OnUpdateResourceProductionTimer(const packet_client2continent::BuildingObj& b, int64_t last,
                                       int64_t total, int64_t remain, float progress) override;

 protected:
  void Init() override;

 private:
  void SetBuildingBtns();
  // False when the button is dropped (and destroyed).
  bool SetBtn(engine::Object& button, nDataTables::ActionButtonType type);
  void SetTuto(engine::Object& button, nDataTables::ActionButtonType type);
  void TintGather(bool gatherable);
  // "{price}\n{name}" on a gold speed-up button.
  void SetPriceLabel(nDataTables::ActionButtonType type, int64_t remain);
  engine::Object* BoostTimerLabel();
  static engine::Routine CoroutineResourceBoostTimer(engine::WeakHandle<BuildingBtnChainUI> self,
                                                     int64_t endTick);
};

// Whether the building's production is worth collecting now.
bool GatherAble(const packet_client2continent::BuildingObj& building);

}  // namespace town
