// The HUD's lord panel: the VIP level, the power, the lord's name and level, and the experience
// and stamina bars.
#include "base/SaturatingCast.h"
#include "ui/HudSupport.h"
#include "ui/MainUI.h"
#include "ui/MainUIParts.h"

#include <algorithm>
#include <cmath>

#include "base/Format.h"
#include "core/ChattingInfo.h"
#include "core/FieldInfo.h"
#include "core/GameData.h"
#include "core/MailInfo.h"
#include "core/MyTownInfo.h"
#include "core/services/Hub.h"
#include "core/services/Services.h"
#include "core/services/Transport.h"
#include "core/services/Tutorial.h"
#include "protocol/AllianceWarCommands.h"
#include "protocol/CoreRecords.h"
#include "protocol/DataLoadCommands.h"
#include "protocol/LoginCommands.h"
#include "protocol/NotificationRecords.h"
#include "protocol/TroopCommands.h"
#include "rules/device/DeviceSettings.h"
#include "rules/device/SceneUtils.h"
#include "rules/hero/LordStatusRules.h"
#include "rules/text/TimeUtils.h"
#include "tables/enums/AllEnums.h"
#include "ui/BuffListPopup.h"
#include "ui/ExLabel.h"
#include "ui/MainUIHammer.h"
#include "ui/NotifyUI.h"
#include "ui/PopupType.h"
#include "ui/ResourceViewUI.h"
#include "ui/Sound.h"
#include "ui/UIManager.h"
#include "ui/UIText.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Markup.h"
#include "widgets/Sprite.h"
#include "widgets/Tween.h"
#include "widgets/UICamera.h"

namespace ui {

using hud::Lord;
using hud::SetActive;
using hud::ShownNumber;

void MainUI::SetLordInfo() {
  SetLordThumbnail();
  SetVIPLevel();
  SetLordPower();
  SetLordLevelName();
  SetRecieveAbleEventObj();
  SetExpBar();
  SetStaminaBar();
}

void MainUI::SetLordThumbnail() {
  if (lordThumbnail && view->LordThumbnail) lordThumbnail(*view->LordThumbnail);
}

void MainUI::SetVIPLevel() {
  auto& town = core::GameData::MyTownInfo;
  const std::string level = std::to_string(town ? town->GetVIPLevel() : 0);
  view->VIPLabel->SetText(level);
  view->VipOffLabel->SetText(level);
}

void MainUI::SetVIPActive() {
  const bool active = vipRemain_ > 0;
  // Acts only on a change, so isVipOn has to match what the VipOn object shows from the start.
  if (active == isVipOn) return;
  isVipOn = active;
  SetActive(view->VipOn.Get(), active);
}

void MainUI::SetLordPower() {
  auto& town = core::GameData::MyTownInfo;
  view->LordPowerLabel->SetText(base::Grouped(town ? town->GetPower() : 0));
}

void MainUI::SetLordLevelName() {
  const auto* lord = Lord();
  const int level = lord ? lord->Level : 0;
  view->LordLevelLabel->SetText(std::to_string(level));
  // The nickname is the player's own choice: no mark-up of its own.
  const std::string nick = widgets::EscapeMarkup(lord && lord->Nickname ? *lord->Nickname : "");
  view->LordLevelNameLabel->SetText(LocalFormat("String_UI_Common", 50002, level, nick));
}

void MainUI::SetRecieveAbleEventObj() {
  SetActive(view->RecieveAbleEventObj.Get(),
            core::GameData::bCompleteAchievement || core::GameData::bNewLordSkillPoint ||
                core::GameData::bArtifactCollectionRewardRecieveAble);
}

void MainUI::SetExpBar() {
  const auto* lord = Lord();
  const int level = lord ? lord->Level : 0;
  // Experience is measured against the row of the next level: at level 9 it is row 10. The stamina
  // bar uses the row of the present level.
  view->ExpProgress->SetValue(rules::GameUtils::LordExpProgress(
      lord ? lord->Experience : 0, rules::GameUtils::GetLordStatus(level + 1)));
}

void MainUI::SetStaminaBar() {
  const auto* lord = Lord();
  const int level = lord ? lord->Level : 0;
  view->StaminaProgress->SetValue(rules::GameUtils::LordStaminaProgress(
      lord ? lord->Stamina : 0, rules::GameUtils::GetLordStatus(level)));
}

void MainUI::MakeGetPowerEff(engine::Vec3 screenPoint) {
  if (!view) return;
  const int64_t power = core::GameData::MyTownInfo ? core::GameData::MyTownInfo->GetPower() : 0;
  // The gain is measured against the number on the label, not a stored one. If the label shows
  // 1,000 and the power is 1,000 or less, the text is simply set; from 1,001 the effect flies.
  if (base::SaturatingSub(power, ShownNumber(view->LordPowerLabel->Text())) < 1)
    return SetLordPower();
  engine::Object* effectTemplate = view->GetPowerEffObj.Get();
  engine::Object* landing = view->LordPowerEffectTrans.Get();
  engine::Object* panel = view->EffectPanel.Get();
  // Without a template, a landing point or a panel there is no flight, but the number still counts
  // up.
  if (!effectTemplate || !landing || !panel) return SetLordPower_Animation();
  // The template is switched off before it is copied, so the copy starts hidden and is not seen
  // until it has been placed.
  effectTemplate->SetActive(false);
  engine::Object* eff = GetEngine().Instantiate(*effectTemplate, panel);
  eff->SetName(effectTemplate->Name());
  auto* fly = eff->GetComponent<widgets::TweenPosition>();
  if (!fly) {
    fly = eff->AddComponent<widgets::TweenPosition>();
    // Only a tween added here gets this length; one that came with the template keeps its own.
    fly->duration = 0.6f;
  }
  const engine::Vec3 start =
      widgets::UICamera::ScreenToWorld(*panel, {screenPoint.x, screenPoint.y});
  const engine::Vec3 end = landing->Position();
  fly->worldSpace = true;
  // The start takes the depth of the end, so the effect flies level and does not move in front of
  // or behind other parts.
  fly->from = {start.x, start.y, end.z};
  fly->to = end;
  eff->SetPosition(fly->from);
  // Both handles are weak, since the HUD or the effect may be destroyed before the flight ends.
  auto weak = WeakAs<MainUI>();
  auto landed = eff->Weak();
  widgets::EventDelegate::Add(fly->onFinished, [weak, landed] {
    if (auto* self = weak.Get()) self->SetLordPower_Animation();
    // A landed effect has done its work.
    if (engine::Object* o = landed.Get()) o->GetEngine().Destroy(o);
  });
  // Shown only after its path and position are set, so it does not flash at the template's place.
  eff->SetActive(true);
  fly->ResetToBeginning();
  fly->PlayForward();
}

void MainUI::SetLordPower_Animation() { StartRoutine(LordPowerUpdateAnimation(this)); }

engine::Routine MainUI::LordPowerUpdateAnimation(MainUI* self) {
  widgets::UILabel* label = self->view->LordPowerLabel.Get();
  engine::Object& obj = label->GetObject();
  // Looked up at each use rather than kept, as the component may be gone after a wait.
  auto scaleHandle = [&obj]() -> widgets::TweenScale* {
    return obj.GetComponent<widgets::TweenScale>();
  };
  // Half size is also the scale the label is left with at the end.
  obj.SetLocalScale({0.5f, 0.5f, 0.5f});
  label->color = self->increasingPowerLabelColor;
  if (auto* pulse = scaleHandle()) {
    pulse->ResetToBeginning();
    pulse->PlayForward();
  }
  // Whole numbers throughout: a float would show 123,456,789 as 123,456,792.
  const int64_t before = ShownNumber(label->Text());
  // Read when the count begins, not when the effect took off, so power gained during the flight is
  // included.
  const int64_t target = core::GameData::MyTownInfo ? core::GameData::MyTownInfo->GetPower() : 0;
  double t = 0;
  co_await engine::NextFrame{};
  for (;;) {
    // Twice the frame time makes the count last half a second, whatever the frame rate.
    t += 2.0 * self->GetEngine().DeltaTime();
    const double k = std::clamp(t, 0.0, 1.0);
    // From 1,000 to 1,200, a quarter of a second gives k = 0.5 and shows 1,100. At k = 1 the
    // target is taken as it is, so rounding in the double cannot leave the last number slightly
    // off.
    const int64_t shown =
        k >= 1 ? target
               : base::SaturatingAdd(
                     before, base::TruncSaturate<int64_t>(std::nearbyint(
                                 static_cast<double>(base::SaturatingSub(target, before)) * k)));
    label->SetText(base::Grouped(shown));
    if (shown >= target) break;
    co_await engine::NextFrame{};
  }
  if (auto* pulse = scaleHandle()) {
    pulse->PlayReverse();
    // The length is read before the wait, and the tween is looked up again after it.
    engine::WaitSeconds back{pulse->duration};
    co_await back;
  }
  // Switched off before the scale is set, so that the tween cannot overwrite it.
  if (auto* pulse = scaleHandle()) pulse->SetEnabled(false);
  obj.SetLocalScale({0.5f, 0.5f, 0.5f});
  label->color = self->normalPowerLabelColor;
}

}  // namespace ui
