// The building insignia screen (PopupType::BuildingInsignia): one tab per building type of
// the insignia table ("Tabs/<n>"), and for the chosen type its insignia level, the effects at
// the current and the next level ("Effects/<n>"), the material held and the price of the next
// level; its button raises the level, sends the player to the building's upgrade or shows the
// top level. BuildingInsigniaTotalEffectUI (PopupType::BuildingInsigniaTotalEffect) sums the
// insignia effects of all the lord's buildings.
//
//   auto* p = manager->MakePopup<content::BuildingInsigniaUI>(ui::PopupType::BuildingInsignia);
//   p->SetStartBuildingType(BuildingType::BT_Gate);   // before it starts
//
// Opened without a start type (the ring's button), it starts at the ring's building. While
// the 3 s level-up effect runs, back still recomputes the power first.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "engine/Routine.h"
#include "tables/enums/TownEnums.h"
#include "tables/groups/InsigniaTable.h"
#include "ui/UIManager.h"
#include "widgets/ClippedScroll.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Layout.h"
#include "widgets/Sprite.h"

namespace content {

class BuildingInsigniaTabList : public widgets::View {
 public:
  widgets::Part<engine::Object> notiObj{this, "RedDot"};
  widgets::Part<widgets::UILabel> buildingLvLabel{this, "BuildingLevel"};
  widgets::Part<widgets::UILabel> insigniaLvLabel{this, "InsigniaLevel"};
  widgets::Part<widgets::UIToggle> toggle{this, "Toggle"};
  widgets::Part<widgets::UIButton> button{this, "Button"};

  std::function<void(nDataTables::BuildingType)> clickCB;
  nDataTables::BuildingType buildingType{};
  int curInsigniaLv = 0, maxInsigniaLv = 0, curBuildingLv = 0;
  const nDataTables::cInsignia_Attribute* curAttribute = nullptr;
  const nDataTables::cInsignia_Attribute* nextAttribute = nullptr;

  void SetInfo(nDataTables::BuildingType type,
               const std::vector<const nDataTables::cInsignia_Attribute*>& tableList,
               std::function<void(nDataTables::BuildingType)> callback);
  void InitUI();
  void OnClickTab();
};

// One effect at the current and at the next level.
struct BuildingInsigniaEffectGroup {
  nDataTables::EffectTypeID effectTypeID{};
  float curValue = 0, nextValue = 0;
};

// An effect row ("Effects/<n>"): its name, the value now and at the next level; the glow after a
// level-up lasts 2 s.
class BuildingInsigniaEffectList : public widgets::View {
 public:
  widgets::Part<widgets::UILabel> effectNameLabel{this, "Name"};
  widgets::Part<widgets::UILabel> curValueLabel{this, "Cur"};
  widgets::Part<widgets::UILabel> nextValueLabel{this, "Next"};
  widgets::Part<engine::Object> arrowObj{this, "Arrow"};
  widgets::Part<widgets::UISprite> levelUpEffect{this, "Glow"};

  void SetInfo(const BuildingInsigniaEffectGroup& group, bool isMax);
  void PlayEffect();

 private:
  static engine::Routine Glow(engine::WeakHandle<BuildingInsigniaEffectList> self);
  engine::RoutineHandle glow_;
};

class BuildingInsigniaUI : public ui::PopupController {
 public:
  using BuildingInsigniaEffectGroup = content::BuildingInsigniaEffectGroup;

  widgets::Part<widgets::UIScrollView> tabScrollView{this, "TabScroll"};
  widgets::Part<widgets::UIGrid> tabGrid{this, "TabScroll/Tabs"};
  widgets::Part<widgets::UIGrid> effectGrid{this, "Effects"};
  widgets::Part<widgets::UIScrollView> effectScrollView{this, "Effects"};
  widgets::Part<engine::Object> effectInfoBoardObj{this, "EffectBoard"};
  widgets::Part<engine::Object> noLevelInfoObj{this, "NoLevelInfo"};
  widgets::Part<widgets::UILabel> noLevelInfoLabel{this, "NoLevelInfo/Label"};
  widgets::Part<engine::Object> itemCntObjWithPackage{this, "ItemCountWithPackage"};
  widgets::Part<engine::Object> itemCntObjWithoutPackage{this, "ItemCount"};
  widgets::Part<widgets::UILabel> itemCntLabel_1{this, "ItemCountWithPackage/Label"};
  widgets::Part<widgets::UILabel> itemCntLabel_2{this, "ItemCount/Label"};
  widgets::Part<widgets::UIButton> buyPackageBtn{this, "ItemCountWithPackage/PackageButton"};
  widgets::Part<widgets::UILabel> curLevelLabel{this, "CurLevel"};
  widgets::Part<widgets::UILabel> nextLevelLabel{this, "NextLevel"};
  widgets::Part<widgets::UIButton> buildingLvUpgradeBtnObj{this, "BuildingUpgradeButton"};
  widgets::Part<widgets::UIButton> insigniaLvUpgradeBtnObj{this, "LevelUpButton"};
  widgets::Part<widgets::UILabel> needItemCntBtnLabel{this, "LevelUpButton/Price"};
  widgets::Part<engine::Object> isMaxBtnObj{this, "MaxLevel"};
  widgets::Part<engine::Object> levelUpEffectObj{this, "LevelUpEffect"};
  widgets::Part<widgets::UILabel> effectCurLevelLabel{this, "LevelUpEffect/Level"};
  widgets::Part<widgets::UIButton> skipEffectButton{this, "LevelUpEffect/Skip"};
  widgets::Part<widgets::UIButton> totalEffectButton{this, "TotalEffectButton"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};
  widgets::Part<widgets::UIButton> closeButton{this, "CloseButton"};

  std::map<nDataTables::BuildingType, engine::WeakHandle<BuildingInsigniaTabList>> tabDic;
  // The types in the table's order, each with its rows by level.
  std::vector<
      std::pair<nDataTables::BuildingType, std::vector<const nDataTables::cInsignia_Attribute*>>>
      tableDic;
  nDataTables::BuildingType selectBuildingType = nDataTables::BuildingType::BT_None;
  int curInsigniaLv = 0, maxInsigniaLv = 0, curBuildingLv = 0, needBuildingLv = 0;
  bool isMaxLv = false;
  int64_t needItemCnt = 0, haveItemCtn = 0;
  bool isPlayEffect = false;

  void SetStartBuildingType(nDataTables::BuildingType type);
  void SetSelectBuildingType(nDataTables::BuildingType type);
  void Init();
  void InitTabList();
  BuildingInsigniaTabList* SetTabUI(
      nDataTables::BuildingType type,
      const std::vector<const nDataTables::cInsignia_Attribute*>& rows);
  void UpdateInfoUI(bool effect);
  void UpdateResourceItemUI();
  void UpdateButton();
  void PlayLevelUpEffect();
  void UpdateUIAfterEffect();
  void OnClickTabCB(nDataTables::BuildingType type);
  void OnClickInsigniaLevelUp();
  void OnClickBuildingUpgradeUI();
  void OnClickBuyPackageBtn();
  void OnClickTotalEffectPopup();
  void OnClickForcedCancleEffect();
  void OnClickBackButton() override;
  void OnCloseAllPopup();

 protected:
  void Awake() override;
  void Start() override;

 private:
  static engine::Routine LevelUpEffect(engine::WeakHandle<BuildingInsigniaUI> self);
  const std::vector<const nDataTables::cInsignia_Attribute*>* RowsOf(
      nDataTables::BuildingType type) const;
  engine::RoutineHandle effectRoutine_;
  bool started_ = false;
};

class BuildingInsigniaTotalEffectUI : public ui::PopupController {
 public:
  widgets::Part<widgets::UIGrid> grid{this, "Effects"};
  widgets::Part<widgets::UIScrollView> scrollView{this, "Effects"};
  widgets::Part<engine::Object> emptyEffectObj{this, "Empty"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};

  void SetList();

 protected:
  void Awake() override;
  void Start() override { SetList(); }
};

}  // namespace content
