// The skill quick slots (PopupType GreatManSkillQuickSlot): every usable skill in one row of
// buttons ("Scroll/Grid/<n>", SkillQuickSlotList): the world treasure skills the lord holds,
// then every great man skill of the active and buff sheets that belongs to a great man, owned
// or not, ordered learned first, then free owners, ready, running, world treasures first. A
// button shows the lock, the cool-down or buff time left, or its owner captured or injured; a
// tap opens the skill's detail: a great man skill's (PopupType GreatManSkillQuickSlotDetail:
// the owner, the skill, its state line and one of use, not researched, captured or injured),
// or a world treasure skill's.
//
//   hub->OpenGreatmanSkillQuickSlotPopup();   // the HUD's quick-slot button
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "protocol/CoreRecords.h"
#include "protocol/SocialRecords.h"
#include "rules/hero/GreatmanSkillRules.h"
#include "tables/enums/HeroEnums.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"
#include "widgets/View.h"

namespace content {

using ActiveSkillDataGroup = rules::GameUtils::ActiveSkillDataGroup;

// The row's order: true when `a` comes before `b` (owners' capture and injury at `now`).
bool QuickSlotBefore(const ActiveSkillDataGroup& a, const ActiveSkillDataGroup& b, int64_t now);
// The row's records, built and ordered as the popup shows them.
std::vector<ActiveSkillDataGroup> BuildQuickSlotList(int64_t now);

class SkillQuickSlotList : public widgets::View {
 public:
  widgets::Part<widgets::UIButton> button{this, "Button"};
  widgets::Part<widgets::UISprite> buttonFrameSprite{this, "Frame"};
  widgets::Part<widgets::UISprite> skillSprite{this, "Icon"};
  widgets::Part<widgets::UISprite> lockIcon{this, "Lock"};
  widgets::Part<engine::Object> skillDuration{this, "Duration"};
  widgets::Part<widgets::UILabel> skillDurationLabel{this, "Duration/Label"};
  widgets::Part<engine::Object> coolTime{this, "CoolTime"};
  widgets::Part<widgets::UILabel> coolTimeLabel{this, "CoolTime/Label"};
  widgets::Part<widgets::UISprite> grille{this, "Grille"};
  widgets::Part<widgets::UISprite> restoreSign{this, "Restore"};
  widgets::Part<widgets::UISprite> worldTreasureEffObj{this, "WorldTreasureGlow"};

  ActiveSkillDataGroup skillDataGroup;
  int64_t durationEndTick = 0;
  int64_t coolDownEndTick = 0;

  void SetInfo(const ActiveSkillDataGroup& group);
  void SetInfoForGreatman();
  void SetInfoForWorldTreasure();
  void UpdateLabels();
  void OnListClick();
  void Rebuild();

 protected:
  void Awake() override;
  void Update() override;
};

class GreatManSkillQuickSlotPopup : public ui::PopupController {
 public:
  widgets::Part<widgets::UIScrollView> scrollview{this, "Scroll"};
  widgets::Part<engine::Object> grid{this, "Scroll/Grid"};
  widgets::Part<widgets::UIButton> leftButton{this, "LeftButton"};
  widgets::Part<widgets::UIButton> rightButton{this, "RightButton"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};

  float arrowButtonMoveValue = 50;
  std::vector<ActiveSkillDataGroup> activeSkillDataGroupList;

  void SetList();
  void OnClickRightButton();
  void OnClickLeftButton();
  void OnChangeWorldTreasureSkillCoolTime();

 protected:
  void Awake() override;
  void Start() override;
};

class GreatManSkillQuickSlotDetailPopup : public ui::PopupController {
 public:
  widgets::Part<widgets::UITexture> greatmanTexture{this, "Portrait"};
  widgets::Part<widgets::UISprite> skillIconSprite{this, "SkillIcon"};
  widgets::Part<widgets::UILabel> greatmanNameLabel{this, "GreatmanName"};
  widgets::Part<widgets::UILabel> skillNameLabel{this, "SkillName"};
  widgets::Part<widgets::UILabel> skillExplainLabel{this, "SkillExplain"};
  widgets::Part<widgets::UILabel> skillStateLabel{this, "SkillState"};
  widgets::Part<engine::Object> waitSkillBtn{this, "WaitSkill"};
  widgets::Part<widgets::UIButton> useButton{this, "WaitSkill/UseButton"};
  widgets::Part<widgets::UISprite> notYetResearchBtn{this, "NotYetResearch"};
  widgets::Part<widgets::UISprite> plunderStateBtn{this, "PlunderState"};
  widgets::Part<widgets::UIButton> restoreStateBtn{this, "RestoreState"};
  widgets::Part<widgets::UISprite> grille{this, "Grille"};
  widgets::Part<widgets::UISprite> cross{this, "Cross"};
  widgets::Part<widgets::UIButton> greatmanButton{this, "GreatmanButton"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};

  nDataTables::GreatmanSkillType greatmanSkillType{};
  nDataTables::GreatManType greatManType{};
  nDataTables::GreatmanSkillSlotType greatmanSkillSlotType{};
  nDataTables::GreatmanSkillTypeGroup greatmanSkillTypeGroup{};
  std::optional<packet_client2continent::GreatmanSkillCoolTimeInfo> greatmanSkillCoolTimeInfo;
  std::optional<packet_client2continent::Buff> buff;
  std::optional<packet_client2continent::GreatmanInfo> greatmanInfo;
  bool grayShader = false;

  void SetInfo(nDataTables::GreatmanSkillType skill);
  void SetButton();
  void SetTexture();
  void SetText();
  void SetCurrentDurationTime();
  void SetCurrentCooltimeText();
  void SetMaxCooltimeText();
  void OnUse();
  void OnClickGreatmanInfoBtn();
  void OnClickRestoreStateButton();

 protected:
  void Awake() override;
  void Update() override;
};

}  // namespace content
