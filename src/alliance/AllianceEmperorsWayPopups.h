// The emperor's way: the alliance's fame grade and its progress, the symbol parts and effects
// each grade brings (browsed grade by grade), and the donation popup with its three slots (the
// normal one and two jackpots the server switches on and off).
//
//   ui->MakePopup(ui::PopupType::AllianceEmperorsWay);   // the lobby's button
//
// Both popups rebuild from GameData on their hooks. A donation is refused, in this order, by
// the lord's cooldown (offered for gold), by a membership younger than 14 hours, or by a lack of
// the slot's resource. Main thread only.
#pragma once

#include <cstdint>

#include "engine/Routine.h"
#include "tables/enums/WorldEnums.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

namespace alliance {

// The main screen holds two independent browsers, one for rewards and one for effects, each with
// its own grade counter and pair of arrows. Parts are found by the paths given here, so renaming a
// child in the layout means changing its path too.
class AllianceEmperorsWayPopup : public ui::PopupController {
 public:
  widgets::Part<engine::Object> missionNoti{this, "Buttons/Mission/RedDot"};
  widgets::Part<engine::Object> emptyReward{this, "Reward/Empty"};
  widgets::Part<engine::Object> haveReward{this, "Reward/Have"};
  widgets::Part<engine::Object> rewardRightArrow{this, "Reward/Right"};
  widgets::Part<engine::Object> rewardLeftArrow{this, "Reward/Left"};
  widgets::Part<engine::Object> effectRightArrow{this, "Effects/Right"};
  widgets::Part<engine::Object> effectLeftArrow{this, "Effects/Left"};
  // Parent object under which the icon for the browsed grade's symbol options is made.
  widgets::Part<engine::Object> symbolPos{this, "Reward/Have/Symbol"};
  widgets::Part<engine::Object> emptyEffect{this, "Effects/Empty"};
  widgets::Part<engine::Object> effectGrid{this, "Effects/Grid"};
  widgets::Part<widgets::UILabel> allianceCoinLabel{this, "AllianceCoin"};
  widgets::Part<widgets::UILabel> accumulateExLabel{this, "AccumulateExp"};
  widgets::Part<widgets::UILabel> progressLabel{this, "Progress"};
  widgets::Part<widgets::UIProgressBar> progressBar{this, "Bar"};
  widgets::Part<widgets::UILabel> needGradeNameLabel{this, "Reward/Have/NeedGrade"};
  widgets::Part<widgets::UILabel> curGradeNameLabel{this, "GradeName"};
  widgets::Part<widgets::UILabel> curGradeLvLabel{this, "GradeLevel"};
  widgets::Part<widgets::UILabel> exGradeLabel{this, "Effects/Grade"};
  widgets::Part<widgets::UILabel> rewardGradeLabel{this, "Reward/Have/Grade"};
  // Grade shown in the reward panel, counted from 1. Init sets it to the alliance's grade and the
  // arrows move it without touching the effect panel.
  int curRewardGrade = 0;
  // The same for the effect panel, so the two panels may show different grades.
  int curEffectGrade = 0;

  // Safe to call repeatedly, but each call also resets both browsed grades.
  void Init();
  void OnDonation();
  void OnMission();
  void OnAchievenement();
  void OnChangeSymbol();
  void OnStore();
  void OnHonor() {}
  void OnRewardRightArrow();
  void OnRewardLeftArrow();
  void OnEffectRightArrow();
  void OnEffectLeftArrow();
  void OnClickBackButton() override;
  void OnCloseAllPopup();

 protected:
  void Awake() override;
  void Start() override;

 private:
  // Draws the given grade without storing it; callers update the matching counter themselves.
  void ShowReward(int grade);
  void ShowEffects(int grade);
};

// One donation slot. The popup must call Set before a tap can mean anything, since OnDonate works
// from the type, resource and amount that Set stored.
class AllianceEmperorsWayDonateList : public widgets::View {
 public:
  widgets::Part<widgets::UILabel> exLabel{this, "Exp"};
  widgets::Part<widgets::UILabel> honorLabel{this, "Honor"};
  widgets::Part<widgets::UIButton> button{this, "Button"};
  // Overlay shown while the server reports the slot as inactive.
  widgets::Part<engine::Object> disableButton{this, "Disabled"};
  widgets::Part<widgets::UILabel> nameLabel{this, "Name"};
  widgets::Part<widgets::UILabel> costLabel{this, "Cost"};
  widgets::Part<widgets::UISprite> costSprite{this, "CostIcon"};
  nDataTables::AllianceContributeSlotType type{};
  // Resource of the last drawn cost; it can change between two calls of Set when the server turns
  // the slot into a special one.
  nDataTables::StackableType stackableType{};
  // Price in that resource, already multiplied for the slot, in 64 bits like the wallet check that
  // uses it.
  int64_t amount = 0;

  void Set(nDataTables::AllianceContributeSlotType t);
  void OnDonate();
  void OnReset();

 protected:
  void Awake() override;
};

// Shows one of two panels depending on whether the highest grade is reached, while the progress
// label, bar and countdown lie outside both and serve either state.
class AllianceEmperorsWayDonatePopup : public ui::PopupController {
 public:
  enum class EffectType { Progressbar = 0, NoneMax = 1, Max = 2 };
  widgets::Part<engine::Object> maxLevel{this, "Max"};
  widgets::Part<engine::Object> noneMaxLevel{this, "NoneMax"};
  // Both current grade labels are filled on every Init, although only the one in the visible panel
  // is seen.
  widgets::Part<widgets::UILabel> curGradeNameLabel{this, "Max/GradeName"};
  widgets::Part<widgets::UILabel> curGradeName2Label{this, "NoneMax/GradeName"};
  widgets::Part<widgets::UILabel> nextGradeNameLabel{this, "NoneMax/NextGradeName"};
  widgets::Part<widgets::UILabel> donateProgressLabel{this, "Progress"};
  widgets::Part<widgets::UIProgressBar> progressBar{this, "Bar"};
  widgets::Part<widgets::UILabel> donateRemainTimeLabel{this, "RemainTime"};
  widgets::Part<engine::Object> progressEffect{this, "Effects/Progressbar"};
  widgets::Part<engine::Object> noneMaxEffect{this, "Effects/NoneMax"};
  widgets::Part<engine::Object> maxEffect{this, "Effects/Max"};
  widgets::Part<AllianceEmperorsWayDonateList> normalList{this, "Slots/Normal"};
  widgets::Part<AllianceEmperorsWayDonateList> jacpotList{this, "Slots/Jackpot"};
  widgets::Part<AllianceEmperorsWayDonateList> bigList{this, "Slots/BigJackpot"};
  // Handle of the one running countdown; Init replaces it and must stop the old routine first.
  engine::RoutineHandle timer;
  // Result of the last Init, read again when a donation hook picks the grade effect.
  bool max = false;

  void Init();
  void OnContributeForAlFameGrade(bool upgraded);
  void OnClickBackButton() override;

 protected:
  void Awake() override;
  void Start() override;

 private:
  // Static, so the popup it works on is passed explicitly and stays visible as a parameter of the
  // coroutine.
  static engine::Routine Countdown(AllianceEmperorsWayDonatePopup* self);
  void ShowRemain();
};

void RegisterAllianceEmperorsWayPopups();

}  // namespace alliance
