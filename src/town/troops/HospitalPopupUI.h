// The hospital: one row per injured unit type with a count slider, the costs of treating the
// chosen counts, and the treatment's boards (treat, or the running treatment with speed-ups,
// cancel and collect). The town has one treatment at a time.
//
//   ui::UIManager::instance()->MakePopup(ui::PopupType::Hospital);   // fills itself
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "core/GameNotification.h"
#include "protocol/CoreRecords.h"
#include "tables/enums/TownEnums.h"
#include "tables/enums/UnitEnums.h"
#include "town/troops/CountPicker.h"
#include "ui/UIManager.h"
#include "widgets/Layout.h"
#include "widgets/Sprite.h"
#include "widgets/UIInput.h"

namespace town {

// What one unit of a type costs to treat, with the current effects applied. Kept as doubles so
// that small per-unit fractions still count once multiplied: 0.4 food for 10 units is 4, not 0.
struct UnitTreatmentEffectValueData {
  double treatmentTime = 0;                                        // seconds per unit
  double foodCost = 0, woodCost = 0, stoneCost = 0, ironCost = 0;  // per unit
};

// The troops that healing `chosen` injured units adds toward the troop maximum: none when the
// injured already count toward it (their state's IncludedMaxTroop), else all of them.
int64_t TroopsHealingAdds(int64_t chosen);

// One row of the hospital list. It owns the chosen count for its type and reports each setting of
// it, even an unchanged one, through onChangeCount.
class InjuredUnitIcon : public widgets::View {
 public:
  using OnChangeCount = std::function<void(nDataTables::UnitType, int32_t)>;
  using OnClickUnitInfoCB = std::function<void(nDataTables::UnitType)>;
  widgets::Part<widgets::UISprite> UnitSprite{this, "Unit"};
  widgets::Part<widgets::UILabel> NameLabel{this, "Name"};
  widgets::Part<widgets::UISlider> CountSlider{this, "Slider"};
  widgets::Part<widgets::UIInput> CountInput{this, "Input"};
  widgets::Part<widgets::UILabel> TotalLabel{this, "Total"};
  widgets::Part<widgets::UILabel> tierLabel{this, "Tier"};
  widgets::Part<widgets::UIButton> SubButton{this, "Sub"};
  widgets::Part<widgets::UIButton> AddButton{this, "Add"};
  widgets::Part<widgets::UIButton> InfoButton{this, "InfoButton"};

  // A copy of the merged entry; its Count is the upper bound for treatmentCount and, during a
  // treatment, includes the units being treated.
  packet_client2continent::UnitObj InjuredUnit;
  // Change it only through SetUnitCount, otherwise the picker and the screen's totals fall out of
  // step.
  int32_t treatmentCount = 0;
  // May be empty; SetUnitCount then updates the row alone.
  OnChangeCount onChangeCount;
  OnClickUnitInfoCB onClickUnitInfoCB;

  void SetData(const packet_client2continent::UnitObj& unit, OnChangeCount change,
               OnClickUnitInfoCB info);
  // Leaves onClickUnitInfoCB as it is, so it fits rows already set up by the other overload.
  void SetData(const packet_client2continent::UnitObj& unit, OnChangeCount change,
               int32_t selectedCount);
  void SetUnitCount(int32_t num);
  // Also true for a row whose injured count is 0, so such a row does not stop the choose-all
  // toggle from clearing.
  bool CheckMaxCount() const { return treatmentCount >= InjuredUnit.Count; }
  nDataTables::UnitType GetUnitType() const;
  void SelectDismissTroopBtn();

 protected:
  void Awake() override;

 private:
  // Writes the texts from InjuredUnit and selects the full count, so InjuredUnit and onChangeCount
  // must be set before it.
  void Fill();
  CountPicker picker_;
};

// The screen keeps no treatment of its own: it copies the town's record on each refill, and its
// requests go to TroopHub. The display changes when the observer reports the resulting events.
class HospitalPopupUI : public ui::PopupController {
 public:
  widgets::Part<widgets::UIGrid> GridObj{this, "Scroll/Grid"};
  widgets::Part<engine::Object> EmptyObj{this, "Empty"};
  widgets::Part<engine::Object> TreatBoardObj{this, "TreatBoard"};
  widgets::Part<widgets::UILabel> TotalLabel{this, "TreatBoard/Total"};
  widgets::Part<widgets::UILabel> FoodLabel{this, "TreatBoard/Food"};
  widgets::Part<widgets::UILabel> WoodLabel{this, "TreatBoard/Wood"};
  widgets::Part<widgets::UILabel> StoneLabel{this, "TreatBoard/Stone"};
  widgets::Part<widgets::UILabel> IronLabel{this, "TreatBoard/Iron"};
  widgets::Part<widgets::UILabel> GoldLabel{this, "TreatBoard/Gold"};
  widgets::Part<widgets::UILabel> TimeLabel{this, "TreatBoard/Time"};
  widgets::Part<widgets::UIButton> ChooseAllButton{this, "TreatBoard/Buttons/ChooseAll"};
  widgets::Part<widgets::UIButton> TreatButton{this, "TreatBoard/Buttons/Treat"};
  widgets::Part<widgets::UIButton> ImmediateButton{this, "TreatBoard/Buttons/Immediate"};
  widgets::Part<engine::Object> TreatingBoardObj{this, "TreatingBoard"};
  widgets::Part<widgets::UIProgressBar> ProgressBar{this, "TreatingBoard/Progress"};
  widgets::Part<widgets::UILabel> ProgressTime{this, "TreatingBoard/Progress/Time"};
  widgets::Part<widgets::UILabel> ProgressLabel{this, "TreatingBoard/Status"};
  widgets::Part<widgets::UIButton> AccButton{this, "TreatingBoard/Buttons/Accelerate"};
  widgets::Part<widgets::UIButton> GoldAccButton{this, "TreatingBoard/Buttons/GoldCoin"};
  widgets::Part<widgets::UILabel> GoldAccLabel{this, "TreatingBoard/Buttons/GoldCoin/Gold"};
  widgets::Part<widgets::UIButton> CancelButton{this, "TreatingBoard/Buttons/Cancel"};
  widgets::Part<widgets::UIButton> CollectBtnObj{this, "TreatingBoard/Buttons/Collect"};
  // Active exactly while a treatment is running or waiting to be collected.
  widgets::Part<engine::Object> BlindObj{this, "Blind"};
  widgets::Part<widgets::UIButton> HelpButton{this, "HelpButton"};
  widgets::Part<widgets::UIButton> CloseButton{this, "CloseButton"};
  widgets::Part<widgets::UIButton> CloseAllButton{this, "CloseAllButton"};

  // One entry per type, waiting and treating units added together, in display order.
  std::vector<packet_client2continent::UnitObj> InjuredUnits;
  // The chosen count per type, written by the rows' change callback. Entries may hold 0.
  std::vector<packet_client2continent::UnitObj> TreatmentUnits;
  // Totals for TreatmentUnits. They are valid only after UpdateTreatmentResources, and the treat
  // buttons read them directly.
  int64_t NeedFood = 0, NeedWood = 0, NeedStone = 0, NeedIron = 0, NeedGoldCoin = 0;
  // In seconds, with fractions, summed over all chosen units.
  double NeedTime = 0;
  // Per-unit values by type. They depend on the active effects, so an effect change must empty the
  // map.
  std::map<nDataTables::UnitType, UnitTreatmentEffectValueData> treatmentTimePerUnitTypeDic;
  // Weak handles, because the row objects belong to the grid; check each for null before use.
  std::vector<engine::WeakHandle<InjuredUnitIcon>> injuredUnitIconList;
  // A snapshot taken by UpdateInjuredUnits. InitUI reads this and not the live record's state.
  nDataTables::TownUnitTreatmentWorkState curTreatmentState =
      nDataTables::TownUnitTreatmentWorkState::TUTWS_None;

  void Init();
  void UpdateInjuredUnits();
  void InitUI();
  void UpdateTreatmentResources();
  // Pass true after an effect change; the default only fills in types not yet cached.
  void SetTreatmentTimePerUnitType(bool bChangeEff = false);
  void OnChangeCountValue(nDataTables::UnitType unitType, int32_t count);
  void OnClickUnitInfo(nDataTables::UnitType unitType);
  void OnClickChooseAllBtn();
  void OnClickTreatmentBtn();
  void OnClickImmediateBtn();
  void OnClickTreatmentCancelBtn();
  void OnClickTreatmentAcc();
  void OnClickGoldCoinTreatmentAcc();
  void OnClickCollectUnit();
  void SelectHospitalInfoBut();
  void OnCloseAllPopup();
  // The hooks, forwarded by the screen's observer.
  void OnUpdateUnitTreatmentTimer(int64_t remain, float progress);
  // Reprices the current choice without touching the rows.
  void OnEffectsChanged();

 protected:
  void Awake() override;
  void Start() override;

 private:
  int64_t ChosenCount() const;
  // True when units are chosen and healing them fits the troop limit; it may show the player a
  // notice, so call it only on a click.
  bool PassesTreatChecks();
  // The chosen units without the zero entries, as a copy that popups can hold.
  std::vector<packet_client2continent::UnitObj> RequestUnits() const;
};

}  // namespace town
