// One wonder kind in detail. A completed wonder shows its owning alliance, its protection
// countdown and its guardians; a wonder not yet completed shows the alliances building it,
// ranked by the work they have left, each with its progress, and what the player's alliance can
// do next. Both list the wonder's effects. The hub opens it with the alliance's view of the kind
// and either the guardians or the building alliances; the matching update hook redraws it.
//
//   field::OpenPopup(HubPopup::WonderDetailInfo, {std::any(view), std::any(guardians)});
//
// Countdowns step once a second on the server tick. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/WeakHandle.h"
#include "protocol/AllianceRecords.h"
#include "protocol/BattleRecords.h"
#include "tables/groups/AllianceBuildingTable.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

namespace alliance {

// A step once per second of the server tick while running.
struct WonderSecondTicker {
  bool running = false;
  int64_t lastSecond = 0;
  bool fresh = true;
  void Start() {
    running = true;
    fresh = true;
  }
  void Stop() { running = false; }
  bool Due(int64_t now);
};

// A wonder's state countdown and protection countdown on one label each, stepped once a second
// from the owner's update. Starting one replaces the running one of its kind; the first step
// comes with the next update, so a protection that ends as it starts cannot redraw in a loop.
class WonderCountdowns {
 public:
  struct Keys {
    int building, other, protection;
  };
  explicit WonderCountdowns(Keys keys) : keys_(keys) {}
  void StartState(int64_t endTick, uint16_t state, widgets::UILabel* label);
  void StartProtected(int64_t constructedTick, widgets::UILabel* label);
  void Stop();
  // True when the protection ran out at this step: the owner redraws.
  bool Step(int64_t now);

 private:
  Keys keys_;
  WonderSecondTicker state_, protected_;
  engine::WeakHandle<widgets::UILabel> stateLabel_, protectedLabel_;
  int64_t stateEnd_ = 0;
  uint16_t stateType_ = 0;
  int64_t constructed_ = 0;
};

class WonderDetailInfoAllianceItem : public widgets::View {
 public:
  widgets::Part<engine::Object> symbolPos{this, "Symbol"};
  widgets::Part<widgets::UILabel> lbAliceName{this, "Name"};
  widgets::Part<widgets::UILabel> lbRemainTime{this, "RemainTime"};
  widgets::Part<widgets::UILabel> lbCoordinate{this, "Coordinate"};
  widgets::Part<widgets::UILabel> RankLabel{this, "Rank/Label"};
  widgets::Part<widgets::UISprite> RankBGSprite{this, "Rank"};
  widgets::Part<widgets::UIButton> moveButton{this, "MoveButton"};
  packet_client2continent::AllianceWonderInfo wonderInfo;
  int32_t ranking = 0;
  float maxWorkAmount = 0;

  void SetData(const packet_client2continent::AllianceWonderInfo& record, int32_t rank);
  void SetUI();
  void SetRankingLabel();
  void StartTimer();
  void OnMove();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void StepProgress();
  WonderSecondTicker ticker_;
  packet_client2continent::AllianceWonderInfo progressRecord_;
};

class WonderDetailInfoUI : public ui::PopupController {
 public:
  enum class diaplyType { None = 0, Guardians = 1, BuildingAlliance = 2 };

  widgets::Part<widgets::UISprite> spWonder{this, "Wonder"};
  widgets::Part<widgets::UILabel> lbWonderName{this, "WonderName"};
  widgets::Part<engine::Object> effects{this, "Effects"};
  widgets::Part<widgets::UILabel> lbTitle{this, "Title"};
  widgets::Part<engine::Object> objComplete{this, "Complete"};
  widgets::Part<engine::Object> symbolPos{this, "Complete/Symbol"};
  widgets::Part<widgets::UILabel> lbAllianceName{this, "Complete/AllianceName"};
  widgets::Part<widgets::UILabel> lbAllianceLeaderName{this, "Complete/Leader"};
  widgets::Part<widgets::UILabel> lbAlliancePower{this, "Complete/Power"};
  widgets::Part<widgets::UILabel> lbAllianceMember{this, "Complete/Members"};
  widgets::Part<engine::Object> gridGuardian{this, "Complete/Guardians"};
  widgets::Part<engine::Object> objNotComplete{this, "NotComplete"};
  widgets::Part<engine::Object> gridAlliance{this, "NotComplete/Alliances"};
  widgets::Part<engine::Object> objAllianceListEmpty{this, "NotComplete/Empty"};
  widgets::Part<widgets::UILabel> lbInfoEmpty{this, "NotComplete/Empty/Info"};
  widgets::Part<engine::Object> objTime{this, "Time"};
  widgets::Part<widgets::UILabel> lbTime{this, "Time/Label"};
  widgets::Part<engine::Object> objFirstAllianceName{this, "FirstAlliance"};
  widgets::Part<widgets::UILabel> lbFirstAllianceName{this, "FirstAlliance/Label"};
  widgets::Part<engine::Object> objCoordinate{this, "Coordinate"};
  widgets::Part<widgets::UILabel> lbCoordinate{this, "Coordinate/Label"};
  widgets::Part<widgets::UILabel> lbConstructState{this, "ConstructState"};
  widgets::Part<widgets::UIButton> btnAttack{this, "AttackButton"};
  widgets::Part<widgets::UIButton> btnAction{this, "ActionButton"};
  widgets::Part<widgets::UILabel> lbBtnAction{this, "ActionButton/Label"};
  widgets::Part<widgets::UIButton> historyButton{this, "HistoryButton"};
  widgets::Part<widgets::UIButton> questionButton{this, "QuestionButton"};
  widgets::Part<widgets::UIButton> refreshButton{this, "RefreshButton"};
  widgets::Part<widgets::UIButton> moveButton{this, "Coordinate/MoveButton"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};
  widgets::Part<widgets::UIButton> closeButton{this, "CloseButton"};

  diaplyType popupDisplayType = diaplyType::None;
  nDataTables::FieldObjType wonderType{};
  nDataTables::cAllianceBuilding_Attribute attr;
  std::shared_ptr<packet_client2continent::AllianceWonderInfo> wonderInfo;
  std::shared_ptr<packet_client2continent::WonderInfoForAllianceView> worldWonderInfo;
  std::vector<packet_client2continent::WonderGuardianInfo> guardianList;
  std::vector<packet_client2continent::AllianceWonderInfo> alliancenfoList;
  bool needUpdateWonderInfo = false;

  void SetQueuedArgs(const std::vector<std::any>& args) override;
  void SetData(std::shared_ptr<packet_client2continent::WonderInfoForAllianceView> view,
               const std::vector<packet_client2continent::WonderGuardianInfo>& list);
  void SetData(std::shared_ptr<packet_client2continent::WonderInfoForAllianceView> view,
               const std::vector<packet_client2continent::AllianceWonderInfo>& list);
  void SetUI();
  void SetWonderGuardians();
  void SetAllianceList();
  void SetConstructStateInfo();
  void StartTimer(int64_t endTick, uint16_t state);
  void StartProtectedTimer(int64_t constructedTick);

  void OnMove();
  void OnAttack();
  void OnDeclare();
  void OnSupport();
  void SetPositionObject();
  void OnQuestion();
  void OnClickHistory();
  void OnClickAllianceInfoUpdate();
  void OnClickBackButton() override;
  void OnCloseAllPopup();

  void OnUpdateWonderGuardianData(
      const std::vector<packet_client2continent::WonderGuardianInfo>& list);
  void OnUpdateWonderBuildingAlliance(
      const std::vector<packet_client2continent::AllianceWonderInfo>& list);
  void OnCompleteWonder(nDataTables::FieldObjType type);
  void OnDestroyWonder(nDataTables::FieldObjType type);
  void OnGetAllianceFieldObjInfo();

 protected:
  void Awake() override;
  void Update() override;

 private:
  void Begin(std::shared_ptr<packet_client2continent::WonderInfoForAllianceView> view);
  void SetAction(int key, void (WonderDetailInfoUI::*handler)());
  const packet_client2continent::AllianceWonderInfo* ViewRecord() const;

  WonderCountdowns countdowns_{{7, 100045, 29}};
};

// The kind's attribute row; a bare row of the kind without one.
nDataTables::cAllianceBuilding_Attribute WonderAttribute(nDataTables::FieldObjType type);
// My alliance's own record of the kind in the stored field-object info; null without one.
std::shared_ptr<packet_client2continent::AllianceWonderInfo> OwnWonderRecord(
    nDataTables::FieldObjType type);
// Moves to the position with the tile's action ring open; nothing without a position.
void MoveToWonder(const std::optional<std::vector<int32_t>>& pos);
// Starts placing a wonder of the kind at the town when the alliance may build it.
void PlaceWonder(nDataTables::FieldObjType type);
// The terms of building the kind.
void RegisterWonderDetailInfoUI();

}  // namespace alliance
