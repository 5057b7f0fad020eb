// The detail popup of one owned great man (PopupType GreatManManageDetail): portrait, name,
// years, explanation, class, level and experience, stars, the three class effects of the level
// with the next level's values, the skills with their opening levels; the level-up with silver
// coins, the promotion popup, the class appointment or release, and a skill's information.
// When the server confirms experience or a grade for him, a frame-stepped sequence plays (the
// bar fills or counts up, a floating text, flashing effects, a newly opened skill; a promotion
// lights its star and names the raised cap). While it runs, changes are only flagged and applied
// at its end, and input is blocked when a skill opens or a grade is reached; the block ends with
// the popup, whatever closes it.
//
//   auto* p =
//   ui->MakePopup<content::GreatManManageDetailPopup>(ui::PopupType::GreatManManageDetail);
//   p->SetData(record);
//
// The cells are "Effects/<n>" (GreatManManageDetailEffect) and "Skills/<n>"
// (GreatManManageDetailSkill); the dictionary's detail reuses both.
#pragma once

#include <any>
#include <cstdint>
#include <vector>

#include "core/GameNotification.h"
#include "protocol/SocialRecords.h"
#include "rules/hero/GreatmanRules.h"
#include "rules/hero/HeroAndArtifact.h"
#include "tables/enums/HeroEnums.h"
#include "tables/groups/GreatmanTable.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Layout.h"
#include "widgets/Sprite.h"
#include "widgets/View.h"

namespace content {

class GreatManManageDetailEffect : public widgets::View {
 public:
  widgets::Part<widgets::UILabel> lbSkillExplain{this, "Name"};
  widgets::Part<engine::Object> objNotMaxLevel{this, "Values"};
  widgets::Part<widgets::UILabel> lbBeforeVal{this, "Values/Before"};
  widgets::Part<widgets::UILabel> lbNextVal{this, "Values/Next"};
  widgets::Part<widgets::UILabel> lbMaxLevel{this, "MaxLevel"};
  widgets::Part<engine::Object> objEffect{this, "Flash"};

  void SetData_InManage(const nDataTables::cGreatman_ClassEffect* effData,
                        rules::GameUtils::GreatManClassColumnType column, bool effectOn);
  // The dictionary's form: the value alone, the top level's marked.
  void SetData_InDictionary(const nDataTables::cGreatman_ClassEffect* effData,
                            rules::GameUtils::GreatManClassColumnType column);
  void PartsOff();
};

class GreatManManageDetailSkill : public widgets::View {
 public:
  widgets::Part<widgets::UIButton> button{this, "Button"};
  widgets::Part<widgets::UILabel> lbSkillName{this, "Name"};
  widgets::Part<widgets::UISprite> spSkill{this, "Icon"};
  widgets::Part<widgets::UILabel> SkillExplainLabel{this, "Explain"};
  widgets::Part<widgets::UILabel> SkillEffValueLabel{this, "Value"};
  widgets::Part<engine::Object> objLocked{this, "Locked"};
  widgets::Part<engine::Object> objUnLockEff{this, "UnlockEffect"};

  nDataTables::cGreatman_SkillMapping data;
  int greatmanLevel = 0;

  void SetData(const nDataTables::cGreatman_SkillMapping& mapping, int level);
  void SetLevel(int level);
  // The opening level (0 for another group or a missing row).
  int UnlockLevel() const;
  bool IsUnlockThisLvUp(int beforeLevel, int nextLevel) const;
  void SetUnlockEffect(bool on);
  void OnClickSkillIcon();

 protected:
  void Awake() override;
};

class GreatManManageDetailPopup : public ui::PopupController {
 public:
  static constexpr float AddExpPercentPerFrame = 0.2f;

  widgets::Part<widgets::UILabel> lbGreatmanName{this, "Name"};
  widgets::Part<widgets::UILabel> lbGreatmanYear{this, "Year"};
  widgets::Part<widgets::UILabel> lbGreatmanExplain{this, "InfoPage/Explain"};
  widgets::Part<widgets::UITexture> txGreatman{this, "Portrait"};
  widgets::Part<widgets::UITexture> txGreatmanBG{this, "Background"};
  widgets::Part<widgets::UILabel> lbClass{this, "Class/Name"};
  widgets::Part<widgets::UISprite> spClass{this, "Class/Icon"};
  widgets::Part<widgets::UISprite> spClass2{this, "ClassIcon"};
  widgets::Part<widgets::UILabel> lbLevel{this, "Level"};
  widgets::Part<widgets::UIProgressBar> pgExp{this, "Exp"};
  widgets::Part<widgets::UILabel> lbExp{this, "Exp/Label"};
  widgets::Part<widgets::UIButton> btnSetClass{this, "SetClassButton"};
  widgets::Part<widgets::UILabel> lbBtnSetClass{this, "SetClassButton/Label"};
  widgets::Part<engine::Object> gridStarGrade{this, "Stars"};
  widgets::Part<widgets::UIButton> btnPromote{this, "PromoteButton"};
  widgets::Part<engine::Object> objPromoteAble{this, "PromoteButton/Ready"};
  widgets::Part<widgets::UIButton> BtnLevelUp{this, "LevelUpButton"};
  widgets::Part<widgets::UILabel> lbLevelUpBtn{this, "LevelUpButton/Label"};
  widgets::Part<widgets::UILabel> lbLevelUpCost{this, "LevelUpButton/Cost"};
  widgets::Part<engine::Object> objMaxLevelBtn{this, "MaxLevelButton"};
  widgets::Part<engine::Object> gridEff{this, "Effects"};
  widgets::Part<engine::Object> gridSkill{this, "Skills"};
  widgets::Part<engine::Object> objInfoPage{this, "InfoPage"};
  widgets::Part<widgets::UIButton> pageButton{this, "PageButton"};
  widgets::Part<widgets::UILabel> lbInfoPage{this, "PageButton/Label"};
  widgets::Part<engine::Object> objLevelUpEffectTarget{this, "LevelUpTarget"};
  widgets::Part<engine::Object> objSkillUnlockEff{this, "SkillUnlockEffect"};
  widgets::Part<engine::Object> objPromotionEff{this, "PromotionEffect"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};
  widgets::Part<widgets::UIButton> closeAllButton{this, "CloseAllButton"};

  packet_client2continent::GreatmanInfo data;
  const nDataTables::cGreatman_Attribute* attr = nullptr;
  nDataTables::GreatManType greatmanType{};
  const nDataTables::cGreatman_Level* lvData = nullptr;
  std::vector<GreatManManageDetailEffect*> effectItemList;
  std::vector<GreatManManageDetailSkill*> skillItemList;
  bool isInfoPage = false;
  bool isNewPlundered = false;
  bool isDataUpdate = false;
  bool effectRunning = false;
  bool effectAttached = true;
  bool isLevelUp = false;
  int64_t addedExp = 0;
  int32_t addedLv = 0;
  engine::RoutineHandle LevelUpEffect;
  int floatingTexts = 0;
  bool blocking = false;

  void SetData(const packet_client2continent::GreatmanInfo& info);
  void SetData(nDataTables::GreatManType type);
  // A great man's type, from an opener outside this library (the quest navigation).
  void SetQueuedArgs(const std::vector<std::any>& args) override;
  bool CheckGreatmanActionAble() const;
  void SetUI();

  void OnClickLevelUpBtn();
  void OnClickPromoteBtn();
  void OnClickSetGreatmanClassBtn();
  void OnClickPageBtn();
  void OnCloseAllPopup();

  // Hooks (forwarded by the observer on the same object).
  void OnUpdateWalletInfo();
  void OnUpdateGreatmanClassSet();
  void OnPromoteGreatman(nDataTables::GreatManType type);
  void OnLevelUpGreatman(nDataTables::GreatManType type, int64_t exp, int32_t lv);
  void OnChangeGreatmanInfo();
  void OnPlunderGreatman(nDataTables::GreatManType type);

  // Parts of the sequences (the routines step them).
  void GreatmanDataUpdateCheck();
  void AttachLevelUpEff(int64_t exp, int32_t lv);
  void EffectSkipped();
  void SetLevelLabel();
  void SetLevelUpButton();
  void SetStars(int grade);
  void SetClassEffects(bool flash);
  void HideEffectFlashes();
  void RefreshSkills();
  void SetExpBar(double fraction, int64_t value, int64_t need);
  void BlockInput(bool on);
  engine::Object* StarEffect(int index);
  // A new floating text under the target, with its three children.
  engine::Object* AddFloatingText();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void SetInfoPage();
  void SetClassButtonLabel();
};

// The type's skill rows by slot, as the detail and the dictionary's detail list them.
std::vector<nDataTables::cGreatman_SkillMapping> GreatmanSkillRowsBySlot(
    nDataTables::GreatManType type);

// The name, years, explanation, portrait, background and class a detail shows of a great man.
template <class Detail>
void FillGreatmanDetailHeader(Detail& p, nDataTables::GreatManType type) {
  namespace GU = rules::GameUtils;
  p.lbGreatmanName->SetText(GU::GetGreatmanName(type));
  p.lbGreatmanYear->SetText(GU::GetGreatmanYearString(type));
  p.lbGreatmanExplain->SetText(GU::GetGreatmanExplain(type));
  p.txGreatman->mainTexture = GU::GetBigGreatManImage(type);
  p.txGreatmanBG->mainTexture = GU::GetGreatmanBGTexture(type);
  p.lbClass->SetText(GU::GetGreatmanClassName(type));
  p.spClass->SetSpriteName(GU::GetGreatmanClassIconName(type));
  p.spClass2->SetSpriteName(GU::GetGreatmanClassIconName(type));
}

class GreatManManageDetailObserver : public core::GameNotification {
 public:
  void OnUpdateWalletInfo() override;
  void OnUpdateGreatmanClassSet(nDataTables::GreatManGroupType, uint16_t) override;
  void OnPromoteGreatman(nDataTables::GreatManType type) override;
  void OnLevelUpGreatman(nDataTables::GreatManType type, int64_t exp, int32_t lv) override;
  void OnChangeGreatmanInfo() override;
  void OnPlunderGreatman(nDataTables::GreatManType type) override;
};

}  // namespace content
