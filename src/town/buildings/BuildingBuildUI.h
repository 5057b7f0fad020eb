// The building choice of an empty build point whose group allows several kinds
// (PopupType::BuildingBuild): one icon per kind with a level 1 row, greyed and locked where the
// kind cannot be built now; the selected kind's picture, name, explanation and condition, a
// preview on the point, and the hand-over to the construction screen.
//
//   auto* menu = ui->MakePopup<town::BuildingBuildUI>(ui::PopupType::BuildingBuild, true);
//   menu->SetData(13, point);      // icons "Grid/<BuildingType number>", "ChooseButton"
//
// The kind a requirement row's go-to asked for (the quest-navigation value) is selected first;
// else the first buildable kind, on the first frame after the list is filled.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tables/groups/BuildingTable.h"
#include "ui/UIManager.h"
#include "widgets/Sprite.h"

namespace town {

class BuildingIcon : public widgets::View {
 public:
  using Callback =
      std::function<void(BuildingIcon* icon, const nDataTables::cBuild_Buildings* row)>;
  widgets::Part<widgets::UISprite> picture{this, "Picture"};
  widgets::Part<widgets::UILabel> nameLabel{this, "Name"};
  widgets::Part<widgets::UISprite> lockObj{this, "Lock"};
  widgets::Part<engine::Object> ActiveSprite{this, "Active"};
  widgets::Part<engine::Object> objTargetEff{this, "TargetEff"};
  widgets::Part<widgets::UIButton> button{this, "Button"};
  const nDataTables::cBuild_Buildings* curBuilding = nullptr;
  Callback onSelect;

  void SetBuildingIcon(const nDataTables::cBuild_Buildings* building, bool buildAble,
                       Callback callback);
  void SelectIcon();
  void SetActiveSprite(bool on) { ActiveSprite->SetActive(on); }
  void SetQuestEffect(bool on);
};

class BuildingBuildUI : public ui::PopupController {
 public:
  widgets::Part<engine::Object> BuildingIconGrid{this, "Grid"};
  widgets::Part<widgets::UISprite> PictureSprite{this, "Info/Picture"};
  widgets::Part<widgets::UILabel> NameLabel{this, "Info/Name"};
  widgets::Part<widgets::UILabel> ConditionLabel{this, "Info/Condition"};
  widgets::Part<widgets::UILabel> ExplainLabel{this, "Info/Explain"};
  widgets::Part<widgets::UIButton> ChooseButton{this, "ChooseButton"};
  widgets::Part<widgets::UILabel> ChooseLabel{this, "ChooseButton/Label"};
  widgets::Part<widgets::UIButton> CloseButton{this, "CloseButton"};

  int32_t curBuildPointIdx = -1;
  engine::WeakHandle<engine::Object> curBuildPoint;
  const nDataTables::cBuildingPoint_Attribute* curPointAttr = nullptr;
  std::vector<const nDataTables::cBuilding_Attribute*> buildingAttrList;
  const nDataTables::cBuild_Buildings* curBuild_building = nullptr;
  BuildingIcon* curBuildingIcon = nullptr;
  bool CheckBuildCondition = false;
  BuildingIcon* tStartBuilding = nullptr;
  bool bSetStartBuilding = false;
  bool bSetData = false;

  void SetData(int32_t pointIdx, engine::Object* buildPoint);
  // Whether the kind of a level 1 row can be built now; sets the condition and button texts.
  bool CheckBuildAble(const nDataTables::cBuild_Buildings& row);
  void SelectIcon(BuildingIcon* icon, const nDataTables::cBuild_Buildings* row);
  void SelectChooseBtn();
  void OnClickBackButton() override;
  void OnClickCloseButton();

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void Update() override;

 private:
  void ZoomToPoint();
  void Leave(bool all);
  void SetChooseBtn();
  std::string conditionText_, buttonText_;
};

}  // namespace town
