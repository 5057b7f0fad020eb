// The resting place: its status (PopupType::Spirit), the revival of spirits with holy water,
// gold or resting-place coins (PopupType::SpiritUnit, one row per unit type) and the purchase of
// missing holy water (PopupType::SpiritLackHoly).
//
//   ui::UIManager::instance()->MakePopup(ui::PopupType::Spirit, true);
//
// Revival rows are "Grid/<unit type>" ("Input", "Slider", "Max", "Minus", "Plus").
// Hazards: every count is clamped to its row's spirits; a server update can add or remove rows
// while the popup is open.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/GameNotification.h"
#include "protocol/CoreRecords.h"
#include "ui/CommonList.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Layout.h"
#include "widgets/Sprite.h"
#include "widgets/UIInput.h"

namespace packet_client2continent {
struct RspGetRestingPlaceInfo_data;
}

namespace town {

// What the resting place reads of the tables and the lord, gathered once.
struct SpiritCosts {
  // Holy water to revive one unit of the type.
  static float HolyWaterOf(uint16_t unitType);
  // Quick selection over (holy water per unit, spirits) in row order with a budget.
  static std::vector<int64_t> FastSelect(const std::vector<std::pair<float, int64_t>>& rows,
                                         float budget);
};

// The current holy-water production of the status screen (ratio in per cent, as every effect
// ratio is): fixed + (1 + ratio / 100) × standard × power.
float HolyWaterProduction(float standard, float power, float fixed, float ratioPercent);

class SpiritPopup : public ui::PopupController {
 public:
  widgets::Part<widgets::UIProgressBar> spiritBar{this, "SpiritBar"};
  widgets::Part<widgets::UIProgressBar> holyBar{this, "HolyBar"};
  widgets::Part<widgets::UILabel> spiritLabel{this, "SpiritBar/Label"};
  widgets::Part<widgets::UILabel> holyLabel{this, "HolyBar/Label"};
  widgets::Part<widgets::UILabel> currentProductionLabel{this, "Production"};
  widgets::Part<widgets::UILabel> basicProductionLabel{this, "BasicProduction"};
  widgets::Part<widgets::UILabel> bonusLabel{this, "Bonus"};
  widgets::Part<widgets::UILabel> holyStageLabel{this, "HolyStage"};
  widgets::Part<widgets::UILabel> hospitalStageLabel{this, "HospitalStage"};
  widgets::Part<widgets::UILabel> conversionLabel{this, "Conversion"};
  widgets::Part<engine::Object> spiritEffect{this, "SpiritEffect"};
  widgets::Part<widgets::UIButton> revivalButton{this, "RevivalButton"};
  widgets::Part<widgets::UIButton> packageButton{this, "PackageButton"};
  widgets::Part<widgets::UIButton> closeButton{this, "CloseButton"};
  // The town camera when the popup opened; it returns there when the popup goes.
  engine::Vec3 OriginCamPos{};
  float OriginCamZoom = 0;

  void SetPopup();
  void SetPackageButton();
  void MoveTownCamera();
  void OnRevival();
  void OnPackage();
  void OnClickBackButton() override;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  bool camSaved_ = false;
};

class SpiritUnitList : public widgets::View {
 public:
  widgets::Part<widgets::UIInput> input{this, "Input"};
  widgets::Part<widgets::UISlider> slider{this, "Slider"};
  // The unit card: icon, name and the spirits of the type.
  widgets::Part<ui::CommonList> list{this, "Unit"};
  widgets::Part<widgets::UISprite> unitIcon{this, "Unit/UnitIcon"};
  widgets::Part<widgets::UILabel> unitName{this, "Unit/UnitName"};
  widgets::Part<widgets::UILabel> unitCount{this, "Unit/UnitCount"};
  widgets::Part<widgets::UILabel> maxCountLabel{this, "Max"};
  widgets::Part<widgets::UIButton> minusButton{this, "Minus"};
  widgets::Part<widgets::UIButton> plusButton{this, "Plus"};
  widgets::Part<widgets::UIButton> dismissButton{this, "Dismiss"};

  packet_client2continent::UnitObj info{};
  bool hasInfo = false;
  int64_t selectedCount = 0;
  int64_t maxCount = 0;

  void SetInfo(const packet_client2continent::UnitObj& unit);
  void SetMaxCount(int n);
  void SetNum(int64_t n);
  void OnSlider();
  void OnInput();
  void OnDecrease() { SetNum(selectedCount - 1); }
  void OnIncrease() { SetNum(selectedCount + 1); }
  void OnDismiss();

 protected:
  void Awake() override;

 private:
  bool quiet_ = false;  // set while the row writes its own controls
};

class SpiritUnitPopup : public ui::PopupController {
 public:
  widgets::Part<widgets::UIProgressBar> spiritBar{this, "SpiritBar"};
  widgets::Part<widgets::UIProgressBar> holyBar{this, "HolyBar"};
  widgets::Part<widgets::UILabel> spiritLabel{this, "SpiritBar/Label"};
  widgets::Part<widgets::UILabel> holyLabel{this, "HolyBar/Label"};
  widgets::Part<widgets::UILabel> holyCostLabel{this, "HolyCost"};
  widgets::Part<widgets::UILabel> goldCostLabel{this, "GoldCost"};
  widgets::Part<widgets::UILabel> coinCostLabel{this, "CoinCost"};
  widgets::Part<widgets::UILabel> selectedCountLabel{this, "Selected"};
  widgets::Part<widgets::UIGrid> grid{this, "Grid"};
  widgets::Part<widgets::UIButton> fastButton{this, "FastSelect"};
  widgets::Part<widgets::UIButton> allButton{this, "AllSelect"};
  widgets::Part<widgets::UIButton> holyButton{this, "HolyButton"};
  widgets::Part<widgets::UIButton> goldButton{this, "GoldButton"};
  widgets::Part<widgets::UIButton> coinButton{this, "CoinButton"};
  widgets::Part<widgets::UIButton> chargeButton{this, "ChargeButton"};
  widgets::Part<widgets::UIButton> closeButton{this, "CloseButton"};

  std::vector<SpiritUnitList*> spiritList;

  void SetUnit();
  void OnFastSelect();
  void OnAllSelect();
  void SetProgress();
  void SetCost();
  void OnRevival_Holy();
  void OnRevival_Gold();
  void OnRevival_Coin();
  void OnChargeHoly();
  void OnUpdateSpiritInfo();
  void OnCloseAllPopup();
  void OnClickBackButton() override;

  std::vector<packet_client2continent::UnitObj> GetSelectedUnitObjList() const;
  int64_t GetSelectedUnitCount() const;
  bool CheckEnoughHoly(float& need, int64_t& count) const;
  bool CheckEnoughHoly() const {
    float need = 0;
    int64_t count = 0;
    return CheckEnoughHoly(need, count);
  }

 protected:
  void Awake() override;
  void Start() override;

 private:
  SpiritUnitList* AddRow(const packet_client2continent::UnitObj& unit);
};

class SpiritLackHolyPopup : public ui::PopupController {
 public:
  widgets::Part<widgets::UILabel> titleLabel{this, "Title"};
  widgets::Part<widgets::UILabel> explainLabel{this, "Explain"};
  widgets::Part<widgets::UILabel> goldLabel{this, "Gold"};
  widgets::Part<widgets::UILabel> buttonLabel{this, "BuyButton/Label"};
  widgets::Part<widgets::UILabel> lackLabel{this, "Lack"};
  widgets::Part<widgets::UIButton> buyButton{this, "BuyButton"};

  std::vector<packet_client2continent::UnitObj> revivalUnitList;
  int64_t needGold = 0;

  void SetInfo(float lack, const std::vector<packet_client2continent::UnitObj>& units);
  int64_t GetSelectedUnitCount() const;
  void OnBuy();
  void OnClickBackButton() override;

 protected:
  void Awake() override;
};

// Hands the hub's resting-place, wallet and inventory hooks to the popups on its object.
class SpiritObserver : public core::GameNotification {
 public:
  void OnUpdateSpiritInfo() override;
  void OnChangeSpiritUnitList() override;
  void OnUpdateWalletInfo() override;
  void OnChangeInvenItem() override;
  void OnChangeEffect() override;
  // A finished work may free a builder or change the resting place's level and effects.
  void OnFinishHammerTimer(const packet_client2continent::HammerObj& hammer,
                           const packet_client2continent::BuildingObj& building,
                           bool demolish) override;
  void OnFinishPeriodHammerTimer(const packet_client2continent::HammerObj& hammer) override;
  void OnGetVoucherCashPackageInfo() override;
};

}  // namespace town
