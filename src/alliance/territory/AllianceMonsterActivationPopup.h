// The alliance monster gate once it stands complete: the summon points gathered towards the
// next summon while it is idle, or the summoned monster's remaining life while it is out; the
// alliance's summon history; and demolition for members with the privilege. Fetched again
// whenever the viewport shows the gate changed.
//
//   OpenQueued(PopupType::AllianceTerritoryMonsterActive, {std::any(rsp->AlMonsterInfo)});
//
// A gate that the viewport does not hold is never re-fetched. Main thread only.
#pragma once

#include <memory>
#include <vector>

#include "protocol/AllianceRecords.h"
#include "protocol/FieldObjectRecords.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

namespace alliance {

class AllianceTerritoryMonsterActivePopup : public ui::PopupController {
 public:
  widgets::Part<widgets::UILabel> buildingNameLabel{this, "Name"};
  widgets::Part<widgets::UILabel> lvLabel{this, "Level"};
  widgets::Part<widgets::UILabel> explainLabel{this, "Explain"};
  widgets::Part<widgets::UILabel> buildingStateLabel{this, "State"};
  widgets::Part<widgets::UILabel> pointStateLabel{this, "PointState/Points"};
  widgets::Part<widgets::UILabel> summonStateLabel{this, "SummonState/Remain"};
  widgets::Part<widgets::UIProgressBar> pointProgressBar{this, "PointState/Bar"};
  widgets::Part<widgets::UIProgressBar> summonProgressBar{this, "SummonState/Bar"};
  widgets::Part<widgets::UISprite> buildingSprite{this, "Icon"};
  widgets::Part<engine::Object> empty{this, "History/Empty"};
  widgets::Part<engine::Object> notEmpty{this, "History/List"};
  widgets::Part<engine::Object> summonState{this, "SummonState"};
  widgets::Part<engine::Object> pointState{this, "PointState"};
  widgets::Part<engine::Object> grid{this, "History/List/Grid"};
  widgets::Part<widgets::UIButton> demolishButton{this, "DemolishButton"};
  widgets::Part<widgets::UIButton> closeAllButton{this, "CloseAllButton"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};

  std::shared_ptr<packet_client2continent::FieldAllianceMonsterShortInfo> shortInfo;
  std::shared_ptr<packet_client2continent::FieldAllianceMonsterDetailInfo> info;

  void SetInfo(const packet_client2continent::FieldAllianceMonsterDetailInfo& record);
  void SetQueuedArgs(const std::vector<std::any>& args) override;
  void OnGetSummonHistory(const std::vector<packet_client2continent::AllianceSummonHistory>& list);
  void OnFieldViewport();
  void OnDemolish();
  void OnCloseAllPopup();

 protected:
  void Awake() override;
  void Update() override;

 private:
  void SetPopup();
  void SetRemainTimeProgress();
  void SetList(const std::vector<packet_client2continent::AllianceSummonHistory>& list);
};

void RegisterAllianceMonsterActivationPopup();

}  // namespace alliance
