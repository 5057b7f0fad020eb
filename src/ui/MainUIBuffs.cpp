// The HUD's buff icons with their countdowns and the great-man skill button.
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

namespace ui {

using hud::ServerTick;
using hud::ServerTime;
using hud::SetActive;

namespace {
// Drives the event, town and voucher buff icons, each with a countdown to the earliest end in its
// own list, and the marks on the great-man skill button. A setter gathers the ends, toggles its
// icon, starts a routine that rewrites the label, and lays out the grid the icons share. A
// countdown finishes at its one end, so moving on to the next buff takes another call of the
// setter. The button's glow reads the town's raw buff list, while the town icon uses the popup's
// list.
std::vector<MainUI::BuffEnd> LordBuffs() {
  std::vector<MainUI::BuffEnd> out;
  auto& town = core::GameData::MyTownInfo;
  if (!town || !town->MyBuffEffectInfo_data || !town->MyBuffEffectInfo_data->BuffEffectInfo)
    return out;
  const auto& list = town->MyBuffEffectInfo_data->BuffEffectInfo->BuffList;
  if (!list) return out;
  for (const auto& b : *list) out.push_back({b.BuffID, b.EndTick, {}});
  return out;
}
}  // namespace

namespace {
// The countdown of one buff icon against the given clock: buffs end on the countdown tick,
// seasonal events at a calendar moment.
engine::Routine CountDownTo(int64_t end, widgets::UILabel* label, int64_t (*clock)()) {
  // The rest is taken from the clock on each pass, so late wake-ups do not add up. With end 100
  // and clock readings 98, 99 and 100 the label gets the texts for 2, 1 and 0.
  for (;;) {
    // Saturating: an end at either end of the range must not wrap around.
    const int64_t remain = base::SaturatingSub(end, clock());
    label->SetText(rules::GameUtils::GetTimeTextWithoutSecText(remain));
    // Tested after the text is set, so an end already past still writes its label once before the
    // routine finishes.
    if (remain < 1) co_return;
    co_await engine::WaitSeconds{1};
  }
}
}  // namespace

// Not a coroutine itself: it hands back the CountDownTo routine bound to the server tick. The
// routine keeps the bare label pointer, so the label must outlive it.
engine::Routine MainUI::BuffTimer(MainUI* self, int64_t end, widgets::UILabel* label) {
  (void)self;
  return CountDownTo(end, label, &ServerTick);
}

namespace {
// min_element keeps the first of equals.
const MainUI::BuffEnd& Earliest(const std::vector<MainUI::BuffEnd>& list) {
  // The list must not be empty, since the result of min_element is dereferenced unchecked; callers
  // test first. The reference points into the list. For ends 50, 30, 30 it is the second entry.
  return *std::min_element(list.begin(), list.end(),
                           [](const auto& a, const auto& b) { return a.EndTick < b.EndTick; });
}
}  // namespace

void MainUI::SetBuffInfoGrid() {
  SetEventBuffIcon();
  SetTownBuffIcon();
  SetVoucherPackageBuffIcon();
}

void MainUI::SetEventBuffIcon() {
  const std::vector<int64_t> ends = eventBuffEnds ? eventBuffEnds() : std::vector<int64_t>{};
  SetActive(&view->eventBuffIcon->GetObject(), !ends.empty());
  // Stopped before the empty check, so a hidden icon keeps no running countdown and two routines
  // never write the same label.
  eventBuffTimer_.Stop();
  if (!ends.empty()) {
    const int64_t end = *std::min_element(ends.begin(), ends.end());
    eventBuffTimer_ = StartRoutine(CountDownTo(end, view->eventBuffTimeLabel.Get(), &ServerTime));
  }
  view->buffInfoGrid->Reposition();
}

void MainUI::SetTownBuffIcon() {
  // The buffs the buff list popup lists, so the icon never opens an empty list.
  std::vector<BuffEnd> list;
  for (const LordBuff& b : LobbyBuffInfoUI::GetBuffPopupDIsplayBuffList()) {
    // Only the ID and the end are carried over; the icon field stays empty because the town icon
    // does not use it.
    list.push_back({b.BuffID, b.EndTick, {}});
  }
  SetActive(&view->townBuffIcon->GetObject(), !list.empty());
  townBuffTimer_.Stop();
  if (!list.empty())
    townBuffTimer_ =
        StartRoutine(BuffTimer(this, Earliest(list).EndTick, view->townBuffTimeLabel.Get()));
  view->buffInfoGrid->Reposition();
}

void MainUI::SetVoucherPackageBuffIcon() {
  const std::vector<BuffEnd> list = voucherBuffs ? voucherBuffs() : std::vector<BuffEnd>{};
  SetActive(&view->voucherBuffIcon->GetObject(), !list.empty());
  if (!list.empty()) {
    // The icon of the package listed first among equal ends.
    const BuffEnd& first = Earliest(list);
    view->voucerBuffSprite->SetSpriteName(first.packageIcon);
    voucherBuffTimer_.Stop();
    voucherBuffTimer_ =
        StartRoutine(BuffTimer(this, first.EndTick, view->voucherBuffTimeLabel.Get()));
  }
  view->buffInfoGrid->Reposition();
}

namespace {
void OpenBuffList(LobbyBuffInfoUI::LobbyBuffInfoUIType type) {
  auto* popup = UIManager::instance()->MakePopup<LobbyBuffInfoUI>(PopupType::LobbyBuffInfo);
  // The type is handed over only if a popup came back.
  if (popup) popup->SetInfo(type);
}
}  // namespace

void MainUI::OnClickEventBuffIcon() {
  OpenBuffList(LobbyBuffInfoUI::LobbyBuffInfoUIType::EventBuff);
}
void MainUI::OnClickTownBuffIcon() { OpenBuffList(LobbyBuffInfoUI::LobbyBuffInfoUIType::TownBuff); }
void MainUI::OnClickVoucherBuffIcon() {
  OpenBuffList(LobbyBuffInfoUI::LobbyBuffInfoUIType::VoucherPackageBuff);
}

void MainUI::SetSkillQuickSlotBtnLabel() {
  const int n = usableSkillCount ? usableSkillCount() : 0;
  SetActive(view->AvailableSkillCntObj.Get(), n > 0);
  // The text is written even for 0, when the count object is hidden.
  view->AvailableSkillCntLabel->SetText(std::to_string(n));
}

void MainUI::SetGreatManSkillSlotBtnEffect() {
  bool glow = false;
  // One matching buff is enough, so the search ends at the first. Without the callback nothing
  // matches and the glow is off.
  for (const BuffEnd& b : LordBuffs()) {
    if (isGreatmanSkillBuff && isGreatmanSkillBuff(b.BuffID)) {
      glow = true;
      break;
    }
  }
  SetActive(view->GreatManSkillSlotEff.Get(), glow);
}

void MainUI::SetGreatManSkillQuickSlotButton() {
  SetSkillQuickSlotBtnLabel();
  SetGreatManSkillSlotBtnEffect();
}

}  // namespace ui
