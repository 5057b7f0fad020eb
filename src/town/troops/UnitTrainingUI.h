// The training screen of one barrack: the barrack's unit line-up as a grid of icons, the
// selected unit's figures and skills, and one board by the barrack's state: training (count,
// costs, train, train at once), progress (boost with gold, speed-up items, collect) or an
// information board that says why the unit cannot be trained here.
//
//   auto* ui = ui::UIManager::instance()->MakePopup<town::UnitTrainingUI>(
//       ui::PopupType::UnitTraining, true);
//   ui->SetData(barrack);                        // before the screen starts
//   ui->SetData(barrack, UnitType::UT_Archer);   // with the unit preselected
//
// The screen keeps the barrack's build point and reads the holder's record on every use, so
// the state and level the hub changes are what it shows.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/GameNotification.h"
#include "protocol/CoreRecords.h"
#include "rules/hero/EffectValueData.h"
#include "tables/enums/UnitEnums.h"
#include "tables/groups/UnitTable.h"
#include "town/troops/CountPicker.h"
#include "ui/UIManager.h"
#include "widgets/Layout.h"
#include "widgets/Sprite.h"
#include "widgets/UIInput.h"

namespace town {

// One entry of the barrack's line-up.
struct BarrackUnitData {
  nDataTables::cUnitLineUp LineUp;
  nDataTables::cUnit_Attribute Attr;
  bool isTrainingAble = false;
};

// Which board an idle barrack shows for a unit.
enum class TrainingBoardCase {
  LevelTooLow,             // the barrack's level is below the unit's
  LevelTooLowOtherNation,  // ... and the unit belongs to another nation
  NationVariantInSlot,     // the lord's nation has its own unit in this slot
  Training,                // the training board
  OtherNation,             // a unit of another nation
};
struct TrainingBoardChoice {
  TrainingBoardCase kind = TrainingBoardCase::Training;
  // NationVariantInSlot: the last row of the slot in table order that has a nation.
  std::optional<nDataTables::cUnitLineUp> nationRow;
};
TrainingBoardChoice ChooseTrainingBoard(int barrackLevel, const nDataTables::cUnitLineUp& row,
                                        const nDataTables::cUnit_Attribute& attr,
                                        nDataTables::NationType lordNation,
                                        std::span<const nDataTables::cUnitLineUp> lineUp);

class TrainingUnitIcon : public widgets::View {
 public:
  using Callback = std::function<void(TrainingUnitIcon&, const nDataTables::cUnitLineUp&)>;
  widgets::Part<widgets::UISprite> UnitSprite{this, "Unit"};
  widgets::Part<engine::Object> ActiveSprite{this, "Active"};
  widgets::Part<engine::Object> LockSprite{this, "Lock"};
  widgets::Part<widgets::UISprite> NationSprite{this, "Nation"};
  widgets::Part<widgets::UILabel> tierLabel{this, "Tier"};
  widgets::Part<engine::Object> objTargetEff{this, "QuestMark"};
  widgets::Part<widgets::UIButton> Button{this, "Button"};

  packet_client2continent::BuildingObj curBuildingObjData;
  BarrackUnitData unitData;
  Callback onSelect;

  void SetData(const packet_client2continent::BuildingObj& building, const BarrackUnitData& data,
               Callback del);
  void SetIcon();
  void SelectIcon();
  void SetActiveSprite(bool on);
  void SetQuestEffect(bool on);

 protected:
  void Awake() override;
};

class UnitTrainingUI : public ui::PopupController {
 public:
  widgets::Part<widgets::UILabel> TitleLabel{this, "Title"};
  widgets::Part<widgets::UIGrid> UnitGrid{this, "Scroll/Grid"};
  widgets::Part<engine::Object> ModelAnchor{this, "Model"};
  widgets::Part<widgets::UILabel> NameLabel{this, "Unit/Name"};
  widgets::Part<widgets::UILabel> TierLabel{this, "Unit/Tier"};
  widgets::Part<widgets::UILabel> CountLabel{this, "Unit/Count"};
  widgets::Part<widgets::UIProgressBar> AttBar{this, "Unit/Attack"};
  widgets::Part<widgets::UIProgressBar> DefBar{this, "Unit/Defense"};
  widgets::Part<widgets::UIProgressBar> HpBar{this, "Unit/Hp"};
  widgets::Part<engine::Object> SkillTip{this, "SkillTip"};
  widgets::Part<widgets::UILabel> SkillTipName{this, "SkillTip/Name"};
  widgets::Part<widgets::UILabel> SkillTipExplain{this, "SkillTip/Explain"};
  widgets::Part<widgets::UIButton> Skill1{this, "Skills/1"};
  widgets::Part<widgets::UIButton> Skill2{this, "Skills/2"};
  widgets::Part<widgets::UIButton> Skill3{this, "Skills/3"};
  widgets::Part<widgets::UIButton> Skill4{this, "Skills/4"};
  widgets::Part<engine::Object> TrainBoard{this, "TrainBoard"};
  widgets::Part<widgets::UILabel> FoodLabel{this, "TrainBoard/Food"};
  widgets::Part<widgets::UILabel> WoodLabel{this, "TrainBoard/Wood"};
  widgets::Part<widgets::UILabel> StoneLabel{this, "TrainBoard/Stone"};
  widgets::Part<widgets::UILabel> IronLabel{this, "TrainBoard/Iron"};
  widgets::Part<widgets::UILabel> TimeLabel{this, "TrainBoard/Time"};
  widgets::Part<widgets::UILabel> GoldLabel{this, "TrainBoard/Gold"};
  widgets::Part<widgets::UISlider> CountSlider{this, "TrainBoard/Slider"};
  widgets::Part<widgets::UIInput> CountInput{this, "TrainBoard/Input"};
  widgets::Part<widgets::UIButton> SubButton{this, "TrainBoard/Sub"};
  widgets::Part<widgets::UIButton> AddButton{this, "TrainBoard/Add"};
  widgets::Part<widgets::UIButton> TrainButton{this, "TrainBoard/TrainButton"};
  widgets::Part<widgets::UIButton> ImmediateButton{this, "TrainBoard/ImmediateButton"};
  widgets::Part<widgets::UIButton> UnitInfoButton{this, "UnitInfoButton"};
  widgets::Part<engine::Object> ProgressBoard{this, "ProgressBoard"};
  widgets::Part<widgets::UILabel> ProgressName{this, "ProgressBoard/Name"};
  widgets::Part<widgets::UILabel> ProgressTier{this, "ProgressBoard/Tier"};
  widgets::Part<widgets::UIProgressBar> ProgressBar{this, "ProgressBoard/Progress"};
  widgets::Part<widgets::UILabel> ProgressTime{this, "ProgressBoard/Progress/Time"};
  widgets::Part<widgets::UILabel> StatusLabel{this, "ProgressBoard/Status"};
  widgets::Part<widgets::UIButton> BoostButton{this, "ProgressBoard/BoostButton"};
  widgets::Part<widgets::UILabel> BoostGold{this, "ProgressBoard/BoostButton/Gold"};
  widgets::Part<widgets::UIButton> AccelerateButton{this, "ProgressBoard/AccelerateButton"};
  widgets::Part<engine::Object> InfoBoard{this, "InfoBoard"};
  widgets::Part<widgets::UILabel> InfoLabel1{this, "InfoBoard/Label1"};
  widgets::Part<widgets::UILabel> InfoLabel2{this, "InfoBoard/Label2"};
  widgets::Part<widgets::UIButton> AcademyButton{this, "AcademyButton"};
  widgets::Part<widgets::UIButton> NationalTreasureButton{this, "NationalTreasureButton"};
  widgets::Part<widgets::UILabel> ItemExplain{this, "Item/Explain"};
  widgets::Part<widgets::UIButton> ItemButton{this, "Item/Button"};
  widgets::Part<widgets::UIButton> CollectButton{this, "CollectButton"};
  widgets::Part<widgets::UIButton> CloseButton{this, "CloseButton"};
  widgets::Part<widgets::UIButton> CloseAllButton{this, "CloseAllButton"};

  packet_client2continent::BuildingObj curBuildingObjData;
  packet_client2continent::InvenItem trainingCntItem;
  std::vector<BarrackUnitData> unitList;
  engine::WeakHandle<TrainingUnitIcon> curUnitIcon;
  std::optional<nDataTables::cUnitLineUp> curUnitLineUp;
  std::optional<nDataTables::cUnit_Attribute> curUnitAttribute;
  int32_t trainingCount = 0;
  int32_t basicTrainingCount = 0;
  int32_t plusTrainingCount = 0;
  int32_t OnceTrainingMaxCount = 0;
  int64_t needGoldCoin = 0;
  int32_t curSelectCount = 0;
  nDataTables::UnitType openTargetUnitType = nDataTables::UnitType::UT_None;
  nDataTables::UnitType questNaviTarget = nDataTables::UnitType::UT_None;
  rules::EffectValueData FoodEffectValue, WoodEffectValue, StoneEffectValue, IronEffectValue;
  double TimeEffectValue = 0;
  double curFood = 0, curWood = 0, curStone = 0, curIron = 0;

  void SetData(const packet_client2continent::BuildingObj& buildingObjData);
  void SetData(const packet_client2continent::BuildingObj& buildingObjData,
               nDataTables::UnitType _selectTarget);
  void Init();
  void InitUI();

  void SelectTrainingBtn();
  void SelectImmediateBtn();
  void SelectBoostBtn();
  void SelectAccelerateBtn();
  void SelectCollectBtn();
  void SelectUnitInfoBtn();
  void SelectSkillBtn(int number);
  void OnClickTrainingCntSelectUI();
  void SelectAcademyBtn();
  void SelectNationalTreasureBtn();
  void OnCloseAllPopup();
  void SeletUnitIcon(TrainingUnitIcon& icon, const nDataTables::cUnitLineUp& unit);
  void OnSelectMaxTroopItem(const packet_client2continent::InvenItem& item);
  void SetUnitCount(int32_t num);
  void SetUnitTrainingCountItem(nDataTables::ItemType _itemType);
  nDataTables::UnitType LoadLastTrainedUnit(int32_t buildingPos) const;
  std::vector<packet_client2continent::Resource> GetNeedResoruceList() const;
  bool CheckResourcesCondition() const;

  // The hooks, forwarded by the screen's observer.
  void OnUpdateTownUnit();
  void OnCollectedTownTech();
  void OnUpdateUnitTrainingTimer(const packet_client2continent::TownTrainingInfo& info,
                                 int64_t remain, float progress);
  void OnFinishUnitTrainingTimer(const packet_client2continent::TownTrainingInfo& info);
  void OnCollectedUnitTrainining(const packet_client2continent::RspCollectTrainedUnit_data& res);
  void OnEffectsChanged();

 protected:
  void Awake() override;
  void Start() override;
  // A touch anywhere puts the skill tooltip away.
  void Update() override;

 private:
  // The holder's record of the barrack (the screen's copy when the holder has none).
  const packet_client2continent::BuildingObj& Building() const;
  void SetUnitList();
  void SetUnitInfo(const nDataTables::cUnitLineUp& unit);
  void SetMaxUnitCount();
  void SetEffectValue();
  void SetUnitTrainingItemUI();
  void ShowIdleBoard();
  void Train(bool immediately);
  bool PassesTrainChecks();
  uint16_t RequestItem() const;
  CountPicker picker_;
  bool started_ = false;
};

}  // namespace town
