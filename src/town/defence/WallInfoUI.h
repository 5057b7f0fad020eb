// The wall popup (PopupType::WallInfo): the gate's durability as bar and numbers, what fire does
// on the town's terrain, repair with its cooldown and putting a fire out for gold. The hub runs
// both countdowns and reaches the popup through its hooks.
//
//   ui::UIManager::instance()->MakePopup(ui::PopupType::WallInfo);
//
// Parts: "HP" (bar), "HP/Label", "State", "State/Label", "Perfect", "Damaged", "Info",
// "Repair/{State,Time,Amount,Button}", "Fire/{State,Time,Price,Button}".
#pragma once

#include <cstdint>

#include "core/GameNotification.h"
#include "tables/groups/BuildingTable.h"
#include "tables/groups/ItemTable.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"

namespace town {

// The minutes field of a duration in seconds (1800 gives 30, 5400 gives 30 as well).
int MinutesField(int seconds);

class WallInfoUI : public ui::PopupController {
 public:
  widgets::Part<widgets::UIProgressBar> hpBar{this, "HP"};
  widgets::Part<widgets::UILabel> hpLabel{this, "HP/Label"};
  widgets::Part<engine::Object> StateLabelObj{this, "State"};
  widgets::Part<widgets::UILabel> StateInfoLabel{this, "State/Label"};
  widgets::Part<engine::Object> PerfactObj{this, "Perfect"};
  widgets::Part<engine::Object> DamagedObj{this, "Damaged"};
  widgets::Part<widgets::UILabel> WallInfoLabel{this, "Info"};
  widgets::Part<widgets::UILabel> repairStateLabel{this, "Repair/State"};
  widgets::Part<widgets::UILabel> repairTimeLabel{this, "Repair/Time"};
  widgets::Part<widgets::UILabel> repairAmountLabel{this, "Repair/Amount"};
  widgets::Part<widgets::UIButton> repairButton{this, "Repair/Button"};
  widgets::Part<widgets::UILabel> fireStateLabel{this, "Fire/State"};
  widgets::Part<widgets::UILabel> fireTimeLabel{this, "Fire/Time"};
  widgets::Part<widgets::UILabel> firePriceLabel{this, "Fire/Price"};
  widgets::Part<widgets::UIButton> fireButton{this, "Fire/Button"};
  widgets::Part<widgets::UIButton> closeButton{this, "CloseButton"};

  nDataTables::cBuildingAbility_Gate buildingAbility_Gate{};
  nDataTables::cItem_List fireOutItem{};

  void InitUI();
  void UpdateWallHPGauge();
  void SelectHealHomeTownWallBtn();
  void SelectEndHomeTownWallFireBtn();
  void OnClickBackButton() override;

  void OnStartWallHealTimer();
  void OnUpdateWallHealTimer(int64_t remain);
  void OnFinishWallHealTimer();
  void OnUpdateWallBurnTimer(int64_t remain);
  void OnFinishWallBurnTimer();

 protected:
  void Awake() override;
  void Start() override;

 private:
  bool RepairCoolingDown() const;
};

// Hands the hub's wall hooks to the wall popup on its object.
class WallInfoObserver : public core::GameNotification {
 public:
  void OnStartWallHealTimer() override;
  void OnUpdateWallHealTimer(int64_t last, int64_t total, int64_t remain, float progress) override;
  void OnFinishWallHealTimer() override;
  void OnUpdateWallDamage() override;
  void OnStartWallBurnTimer() override;
  void OnUpdateWallBurnTimer(int64_t last, int64_t total, int64_t remain, float progress) override;
  void OnFinishWallBurnTimer() override;
  void OnHealHomeTownWall() override;

 private:
  WallInfoUI* Popup() const { return GetObject().GetComponent<WallInfoUI>(); }
};

}  // namespace town
