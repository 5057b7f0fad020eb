// The lord skill screen (PopupType::LordSkillMain): one category's skills as a tree of floors
// ("Scroll/Grid/Floor<f>/<skill type>"), joined by connectors ("Scroll/Connectors/<n>") that
// light once the upper skill is mastered, the free points and each category's spent points on
// the tabs ("Category/Combat", "Category/Grow", "Category/Resource"), and the reset button. A
// cell opens the skill's detail popup, which spends the points.
//
//   ui::UIManager::instance()->MakePopup(ui::PopupType::LordSkillMain);   // on resources
//
// The category on screen is kept in CurrentTreeList(); cells and the detail popup address its
// nodes by index. Main thread only.
#pragma once

#include <vector>

#include "core/GameNotification.h"
#include "rules/hero/LordSkillTree.h"
#include "town/research/AcademyTechTreeUI.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Layout.h"
#include "widgets/ScreenDump.h"
#include "widgets/Sprite.h"

namespace content::lord {

using rules::GameUtils::Node_LordSkill;

// The node list of the category on screen (empty before the screen first draws).
std::vector<Node_LordSkill>& CurrentTreeList();

// A connector that draws its lit sprite above the unlit one.
class LordSkillTechTreeLine : public town::TechTreeLine {
 public:
  void SetActive(bool active) override;
};

class LordSkillFloorItem : public widgets::View {
 public:
  widgets::Part<widgets::UISprite> SkillIcon{this, "Icon"};
  widgets::Part<widgets::UILabel> SkillNameLabel{this, "Name"};
  widgets::Part<widgets::UIProgressBar> SkillProgress{this, "Progress"};
  widgets::Part<widgets::UILabel> SkillProgressLabel{this, "Progress/Label"};
  widgets::Part<engine::Object> LockPart{this, "Lock"};
  widgets::Part<widgets::UISprite> openEffect{this, "OpenEffect"};
  int curNodeIdx = -1;

  void SetData(int nodeIdx);
  void StartOpenEffect();
  void OnClickSkillIcon();

 protected:
  void Awake() override;
};

class LordSkillMainUI : public ui::PopupController, public widgets::DumpDetail {
 public:
  static constexpr float FloorWidth = 500;

  widgets::Part<widgets::UILabel> SkillPointLabel{this, "SkillPoint"};
  widgets::Part<widgets::UIToggle> CombatToggleBtn{this, "Category/Combat"};
  widgets::Part<widgets::UILabel> CombatBtnLabel{this, "Category/Combat/Label"};
  widgets::Part<widgets::UIToggle> GrowToggleBtn{this, "Category/Grow"};
  widgets::Part<widgets::UILabel> GrowBtnLabel{this, "Category/Grow/Label"};
  widgets::Part<widgets::UIToggle> ResourceToggleBtn{this, "Category/Resource"};
  widgets::Part<widgets::UILabel> ResourceBtnLabel{this, "Category/Resource/Label"};
  widgets::Part<widgets::UIScrollView> MainScrollView{this, "Scroll"};
  widgets::Part<widgets::UIGrid> MainGridObj{this, "Scroll/Grid"};
  widgets::Part<engine::Object> ConnectorBoard{this, "Scroll/Connectors"};
  // The visible area the tree scrolls in.
  widgets::Part<widgets::UIWidget> scrollRect{this, "ScrollRect"};
  engine::Vec3 addedStraigntLinePos{0, 0, 0};
  engine::Vec3 addedBreakLinePos{0, 0, 0};
  int addedBreakSameLineHeight = 0;

  nDataTables::LordSkillCategoryType curCatogory =
      nDataTables::LordSkillCategoryType::LSCT_Resource;
  std::vector<Node_LordSkill> skillTreeList_Combat, skillTreeList_Grow, skillTreeList_Resource;
  nDataTables::LordSkillType curOpenLordSkillType = nDataTables::LordSkillType::LST_None;
  bool bMoveToTarget = true;
  // While the screen moves the category toggles itself, their refusal of taps stands aside.
  bool settingCategoryToggles_ = false;

  void ListDataUpdate();
  void DrawSkillTreeByGameData();
  void SetLabels();
  void SwitchCategoryToggle(nDataTables::LordSkillCategoryType category);
  void OnClickCombatBtn();
  void OnClickGrowBtn();
  void OnClickResourceBtn();
  void OnClickSkillPointReset();
  void OnClickBackButton() override;
  void OnCloseAllPopup();
  void OnNotiLordSkillUpgrade(nDataTables::LordSkillType skillType);

 protected:
  void Awake() override;
  void Start() override;

 private:
  void MakeLists();
  void DrawSkillIcon();
  void DrawSkillConnector(engine::Vec3 from, engine::Vec3 to, bool on, int n);
  void SetOpenEffect(int nodeIdx);
  // Scrolls the view so the opened cell comes in from the visible area's right edge.
  void MoveEffectPos(const LordSkillFloorItem& cell);
  // Where the tree is scrolled to ("scroll=x").
  std::string DumpText() const override;
  std::vector<LordSkillFloorItem*> cells_;
};

class LordSkillMainObserver : public core::GameNotification {
 public:
  void OnNotiLordSkillReset() override { Refresh(); }
  void OnNotiUseItem(const packet_client2continent::InvenItem&,
                     const std::vector<packet_client2continent::InvenItem>&) override {
    Refresh();
  }
  void OnNotiBuyAndUseItem(nDataTables::ItemType, int64_t) override { Refresh(); }
  void OnNotiLordSkillUpgrade(int32_t, nDataTables::LordSkillType type) override;

 private:
  // Not `Update`: that name is the engine's per-frame call, which would rebuild the tree (and
  // hide its open effect) every frame.
  void Refresh();
};

}  // namespace content::lord
