// The units a story-dungeon stage is entered with (PopupType::StoryDungeonSelectUnit): one row
// per owned unit type, the total capped at the stage's limit (or the lord's units per march),
// an automatic and a balanced pick, the chosen total and its power, and the entry request.
//
//   auto* s = mgr->MakePopup<StoryDungeonSelectUnitUI>(ui::PopupType::StoryDungeonSelectUnit);
//   s->InitInfo(group);   // opens with the automatic pick made
//
// A run changes none of the lord's troop records: its losses live on the explore screen.
// Main thread only.
#pragma once

#include <vector>

#include "battle/dungeon/StoryDungeonDataGroup.h"
#include "protocol/CoreRecords.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Layout.h"
#include "widgets/Sprite.h"
#include "widgets/UIInput.h"

namespace battle {

enum class SelectType { None = 0, Auto = 1, Preset = 2, Balance = 3, BalanceForResource = 4 };

class StoryDungeonSelectUnitUI;

class StoryDungeonSelectUnitList : public widgets::View {
 public:
  widgets::Part<widgets::UISprite> unitIconSprite{this, "Icon"};
  widgets::Part<widgets::UILabel> lbName{this, "Name"};
  widgets::Part<widgets::UILabel> gradeLabel{this, "Grade"};
  widgets::Part<widgets::UIInput> inputCurTroopCount{this, "Input"};
  widgets::Part<widgets::UISlider> slider{this, "Slider"};
  widgets::Part<widgets::UIButton> plusBtn{this, "Plus"};
  widgets::Part<widgets::UIButton> minusBtn{this, "Minus"};

  int32_t curTroopCount = 0;
  packet_client2continent::UnitObj unitObj;
  engine::WeakHandle<StoryDungeonSelectUnitUI> selectUnitPopup;
  bool checkInit = true;

  void InitInfo(const packet_client2continent::UnitObj& unit, StoryDungeonSelectUnitUI* popup);
  void SetUnitObj(const packet_client2continent::UnitObj& unit);
  void SetValue(int64_t count);
  void OnChangeSlide();
  void OnChangeTroopCount();
  void OnIncrease();
  void OnDecrease();

 private:
  void ShowQuietly(int32_t count);
  bool quiet_ = false;
};

class StoryDungeonSelectUnitUI : public ui::PopupController {
 public:
  widgets::Part<widgets::UIGrid> grid{this, "Scroll/Grid"};
  widgets::Part<widgets::UISprite> infoBoxSprite{this, "InfoBox/Sprite"};
  widgets::Part<widgets::UILabel> infoBoxLabel{this, "InfoBox/Label"};
  widgets::Part<widgets::UILabel> selectCountLabel{this, "SelectCount"};
  widgets::Part<widgets::UILabel> powerLabel{this, "Power"};
  widgets::Part<widgets::UIButton> autoBtn{this, "AutoButton"};
  widgets::Part<widgets::UIButton> balanceBtn{this, "BalanceButton"};
  widgets::Part<widgets::UIButton> enterBtn{this, "EnterButton"};
  widgets::Part<widgets::UIButton> backBtn{this, "BackButton"};
  widgets::Part<widgets::UIButton> closeBtn{this, "CloseButton"};

  int32_t curTroopCount = 0;
  int32_t possibleTroopCount = 0;
  std::vector<engine::WeakHandle<StoryDungeonSelectUnitList>> liSelectUnitList;
  std::vector<packet_client2continent::UnitObj> unitObjList;
  int32_t totalUnitCount = 0;
  SelectType selectType = SelectType::None;
  cStoryDungeonDataGroup storyDungeonDataGroup;

  void InitInfo(const cStoryDungeonDataGroup& group);
  void SetSelectType(SelectType type) { selectType = type; }
  void OnAutoSelect();
  void OnBalanceSelect();
  void OnClickEnterStoryDungeon();
  void OnClickCloseButton();
  void SetSelectTroopCount();
  void SetSelectUnitPower();
  std::vector<StoryDungeonSelectUnitList*> Rows() const;

 protected:
  void Awake() override;

 private:
  void SetUnitScroll();
  void SetTotalUnitCount();
  void SetInfoBox();
  void ClearRows();
  void ApplyPicks(const std::vector<packet_client2continent::UnitObj>& picks);
  std::vector<packet_client2continent::UnitObj> OwnedUnits() const;
};

}  // namespace battle
