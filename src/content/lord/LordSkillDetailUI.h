// A lord skill's detail (PopupType::LordSkillDetail, opened by a cell of the skill screen): its
// name, icon, explanation and level, and one of three parts: the lock ("Lock", the prerequisites
// to master, "Lock/Grid/<n>"), the upgrade ("Upgrade": the effect now and next, one point or all
// the points the skill can take) or the master part ("Master").
//
//   popup->SetData(nodeIdx);   // an index into CurrentTreeList()
#pragma once

#include "content/lord/LordSkillMainUI.h"

namespace content::lord {

class LordSkillLockItem : public widgets::View {
 public:
  widgets::Part<widgets::UISprite> SkillIcon{this, "Icon"};
  widgets::Part<widgets::UILabel> SkillLevelLabel{this, "Level"};
  widgets::Part<widgets::UILabel> GradeLevelLabel{this, "Grade/Level"};
  int curNodeIdx = -1;
  void SetData(int nodeIdx);
};

class LordSkillDetailUI : public ui::PopupController {
 public:
  widgets::Part<widgets::UILabel> TitleLabel{this, "Title"};
  widgets::Part<widgets::UISprite> SkillSprite{this, "Icon"};
  widgets::Part<widgets::UILabel> SkillExplainLabel{this, "Explain"};
  widgets::Part<widgets::UILabel> SkillGradeLabel{this, "Grade"};
  widgets::Part<engine::Object> PartLock{this, "Lock"};
  widgets::Part<engine::Object> PartUpgrade{this, "Upgrade"};
  widgets::Part<engine::Object> PartMaster{this, "Master"};
  widgets::Part<widgets::UILabel> LockMsgLabel{this, "Lock/Message"};
  widgets::Part<widgets::UIGrid> LockGrid{this, "Lock/Grid"};
  widgets::Part<widgets::UILabel> UpgradeCurrentLevLabel{this, "Upgrade/Current"};
  widgets::Part<widgets::UILabel> UpgradeNextLevLabel{this, "Upgrade/Next"};
  widgets::Part<widgets::UIProgressBar> UpgradeCurrentProgress{this, "Upgrade/CurrentBar"};
  widgets::Part<widgets::UIProgressBar> UpgradeNextProgress{this, "Upgrade/NextBar"};
  widgets::Part<widgets::UILabel> UpgradeProgressLabel{this, "Upgrade/Progress"};
  widgets::Part<widgets::UILabel> UpgradeOnePointLabel{this, "Upgrade/OnePointButton/Label"};
  widgets::Part<widgets::UILabel> UpgradeAllPointLabel{this, "Upgrade/AllPointButton/Label"};
  widgets::Part<widgets::UILabel> MasterLevLabel{this, "Master/Level"};
  widgets::Part<widgets::UILabel> MasterProgressLabel{this, "Master/Effect"};

  // The node as it was when the data was set (the tree redraws from a new list).
  Node_LordSkill curNode;
  int curNodeIdx = -1;

  void SetData(int nodeIdx);
  void OnClickOnePointBtn();
  void OnClickAllPointBtn();
  void OnClickBackButton() override;
  void OnNotiLordSkillUpgrade(int upgradeCount);

 protected:
  void Awake() override;

 private:
  void SetLabel();
  void OffAllPart();
  void OnLockPart();
  void OnUpgradePart();
  void OnMasterPart();
  void Upgrade(int levels);
};

class LordSkillDetailObserver : public core::GameNotification {
 public:
  void OnNotiLordSkillUpgrade(int32_t count, nDataTables::LordSkillType) override {
    if (auto* s = GetObject().GetComponent<LordSkillDetailUI>()) s->OnNotiLordSkillUpgrade(count);
  }
};

}  // namespace content::lord
