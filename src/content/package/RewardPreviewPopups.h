// The reward previews of a package cell whose item is a fragment: an artifact fragment shows
// the artifact's effects at the highest level of its grade (RewardItemInfo_Artifact), a great
// man's fragment the great man at his level cap: one star of his highest grade, his class,
// skills in slot order and class effects (RewardItemInfo_Greatman). Both show the item itself
// first, as the common reward popup does.
//
//   auto* p = ui->MakePopup<ui::RewardItemInfoPopup>(ui::PopupType::RewardItemInfo_Greatman);
//   p->SetInfo(item);   // virtual: the preview of the popup's kind
//
// An item without its fragment row shows only the item.
#pragma once

#include <array>

#include "content/greatmen/GreatManManage.h"
#include "content/greatmen/GreatManManageDetail.h"
#include "ui/RewardItemInfoPopup.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

namespace content {

class RewardItemInfo_ArtifactUI : public ui::RewardItemInfoPopup {
 public:
  static constexpr int kAbilities = 3;
  widgets::Part<widgets::UILabel> GradeLabel{this, "Grade"};
  std::array<widgets::Part<widgets::UILabel>, kAbilities> AbilityNameLabelList{
      {{this, "Abilities/0/Name"}, {this, "Abilities/1/Name"}, {this, "Abilities/2/Name"}}};
  std::array<widgets::Part<widgets::UILabel>, kAbilities> AbilityValueLabelList{
      {{this, "Abilities/0/Value"}, {this, "Abilities/1/Value"}, {this, "Abilities/2/Value"}}};

  void SetInfo(const packet_client2continent::InvenItem& item) override;
  void OnClickBackButton() override;
};

class RewardItemInfo_GreatmanUI : public ui::RewardItemInfoPopup {
 public:
  static constexpr int kSkills = 6;
  widgets::Part<GreatManGradeProgress> pgGrade{this, "GradeProgress"};
  widgets::Part<widgets::UISprite> GroupSprite{this, "Class/Icon"};
  widgets::Part<widgets::UILabel> GroupLabel{this, "Class/Name"};
  std::array<widgets::Part<GreatManManageDetailSkill>, kSkills> SkillList{{{this, "Skills/0"},
                                                                           {this, "Skills/1"},
                                                                           {this, "Skills/2"},
                                                                           {this, "Skills/3"},
                                                                           {this, "Skills/4"},
                                                                           {this, "Skills/5"}}};
  std::array<widgets::Part<GreatManManageDetailEffect>, 3> ClassEffList{
      {{this, "ClassEffects/0"}, {this, "ClassEffects/1"}, {this, "ClassEffects/2"}}};

  void SetInfo(const packet_client2continent::InvenItem& item) override;
  void OnClickBackButton() override;
};

void RegisterRewardPreviewPopups();

}  // namespace content
