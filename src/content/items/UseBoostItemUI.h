// The speed-up item popup (PopupType::UseBoostItem): a carousel of the lord's speed-up items
// that apply to one piece of running town work (BoostItemCarousel), the work's remaining time and
// progress as the hub's timer hooks report them, and Use, which sends the work's speed-up
// request with the chosen item and count. Nothing owned closes it with a notice; so do the
// work's finish and its end (building work: reaching the free-completion window).
//
//   auto* p = ui::UIManager::instance()->MakePopup<content::UseBoostItemUI>(
//       ui::PopupType::UseBoostItem);
//   p->SetData(content::UseBoostItemUI::eBoostType::BuildingUpgrade, &building);
//
// The carousel is built by the first timer report (or an inventory change before it) and
// rebuilt only after a use. The hub's hooks reach it through its observer component.
#pragma once

#include <cstdint>

#include "content/items/BoostItemIcon.h"
#include "core/GameNotification.h"
#include "protocol/CoreRecords.h"

namespace content {

class UseBoostItemUI : public BoostItemCarousel {
 public:
  enum class eBoostType : int32_t {
    BuildingUpgrade = 0,
    TownTechResearch = 1,
    UnitTraining = 2,
    UnitTreatment = 3,
    BuildingDemolish = 4,
    DefenseWeaponCraft = 5,
    GreatmanSkillResearch = 6,
    TimeQuest = 7
  };

  widgets::Part<widgets::UIProgressBar> TimerProgress{this, "Timer/Progress"};
  widgets::Part<widgets::UILabel> TimerLabel{this, "Timer/Label"};

  eBoostType curBoostType = eBoostType::BuildingUpgrade;
  packet_client2continent::BuildingObj curBuildingObjData;
  int64_t remainTime = 0;  // nanoseconds, as last reported

  void SetData(eBoostType boostType, const packet_client2continent::BuildingObj* buildingObjData);
  void InitUI();
  int64_t CalcUseInvenItemMaxNum(int64_t remain) const;

  // The timer hooks, already filtered to the kind of work (the observer's part).
  void OnWorkTimer(int64_t remain, float progress);
  void OnWorkFinished();
  void OnChangeInvenItem();
  void OnUsedBoosItem(int64_t remainTime);
  void OnClickBackButton() override;

  bool IsBuildingWork() const {
    return curBoostType == eBoostType::BuildingUpgrade ||
           curBoostType == eBoostType::BuildingDemolish;
  }

 protected:
  void Start() override;
  ui::PopupType OwnType() const override { return ui::PopupType::UseBoostItem; }
  int toggleGroup() const override { return 1940; }
  int64_t CellAmount(const nDataTables::cItem_AccelerationItem& row) const override;
  double Remaining() const override;
  int64_t CalcBound() const override { return CalcUseInvenItemMaxNum(remainTime); }
  std::string ExplainText(const nDataTables::cItem_AccelerationItem& row,
                          int64_t count) const override;
  void StartUseAccelerationItem() override;
  void Awake() override;
};

class UseBoostItemObserver : public core::GameNotification {
 public:
  void OnUpdateHammerTimer(const packet_client2continent::HammerObj& hammer, int64_t last,
                           int64_t total, int64_t remain, float progress) override;
  void OnFinishHammerTimer(const packet_client2continent::HammerObj& hammer,
                           const packet_client2continent::BuildingObj& building,
                           bool demolish) override;
  void OnUpdateResearchTownTechTimer(const packet_client2continent::BuildingObj& building,
                                     int64_t remain, float progress) override;
  void OnFinishResearchTownTechTimer(const packet_client2continent::BuildingObj& building) override;
  void OnUpdateUnitTrainingTimer(const packet_client2continent::TownTrainingInfo& trainInfo,
                                 int64_t remain, float progress) override;
  void OnFinishUnitTrainingTimer(
      const packet_client2continent::TownTrainingInfo& trainInfo) override;
  void OnUpdateUnitTreatmentTimer(int64_t last, int64_t total, int64_t remain,
                                  float progress) override;
  void OnFinishUnitTreatmentTimer() override;
  void OnNotiBattleWorkShopCrafting(int64_t remain, float progress) override;
  void OnNotiBattleWorkShopCraftDone() override;
  void OnUpdateTimeQeustRemainTimer(int64_t remain, int64_t total) override;
  void OnFinishTimeQuest() override;
  void OnChangeInvenItem() override;
  void OnUsedBoosItem(int64_t _remainTime) override;

 private:
  UseBoostItemUI* Popup();
};

}  // namespace content
