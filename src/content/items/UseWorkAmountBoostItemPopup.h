// The work-amount speed-up (PopupType::UseWorkAmountBoostItem): the speed-up carousel for an
// alliance field building being built or repaired, where each item adds its work amount to the
// building's finished work. The territory detail popup opens it from its accelerate button and
// reports the building's work every frame while both are open; Use sends the alliance building's
// speed-up while that popup is still open, and nothing otherwise.
//
//   p->SetData(content::UseWorkAmountBoostItemPopup::BoostType::AllianceBuilding, foType);
//
// The carousel is built on the first work report and rebuilt at once after each use, from the
// remainder less the added work.
#pragma once

#include <cstdint>

#include "content/items/BoostItemIcon.h"
#include "core/GameNotification.h"
#include "tables/enums/WorldEnums.h"

namespace content {

class UseWorkAmountBoostItemPopup : public BoostItemCarousel {
 public:
  enum class BoostType : int32_t { AllianceBuilding = 0 };

  widgets::Part<widgets::UIProgressBar> progressBar{this, "Progress"};
  widgets::Part<widgets::UILabel> progressLabel{this, "Progress/Label"};

  BoostType curBoostType = BoostType::AllianceBuilding;
  nDataTables::FieldObjType fieldObjType = nDataTables::FieldObjType::FO_None;
  float remain = 0;

  void SetData(BoostType boostType, nDataTables::FieldObjType territoryFieldObjType);
  void InitUI();
  int64_t CalcUseInvenItemMaxNumForAllianceBuildingAcc(float _Remain) const;

  void OnUpdateAllianceBuildingForBoostPopup(float _Remain, float _Current, float _Total,
                                             float _Progress);
  void OnUsedBoosItem(int64_t _AddWorkAmount);
  void OnClickBackButton() override;

 protected:
  void Awake() override;
  void Start() override;
  ui::PopupType OwnType() const override { return ui::PopupType::UseWorkAmountBoostItem; }
  int toggleGroup() const override { return 1950; }
  int64_t CellAmount(const nDataTables::cItem_AccelerationItem& row) const override;
  double Remaining() const override { return remain; }
  int64_t CalcBound() const override {
    return CalcUseInvenItemMaxNumForAllianceBuildingAcc(remain);
  }
  std::string ExplainText(const nDataTables::cItem_AccelerationItem& row,
                          int64_t count) const override;
  void StartUseAccelerationItem() override;
};

class UseWorkAmountBoostObserver : public core::GameNotification {
 public:
  void OnUpdateAllianceBuildingForBoostPopup(float _Remain, float _Current, float _Total,
                                             float _Progress) override;
  void OnFinishAllianceBuildingForBoostPopup() override;
  void OnUsedBoosItem(int64_t _AddWorkAmount) override;
};

}  // namespace content
