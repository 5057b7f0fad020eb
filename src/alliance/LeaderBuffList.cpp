/*
 * Shows the leader buff of one cell and lets the player pay gold to become its defense leader.
 * SetInfo stores the data and sets the widgets; Update then follows a running buff once a second
 * and, when it ends, resets the row and asks for new field data. A click passes the checks of
 * OnSetLeader and opens a gold popup, whose confirmation sends the request for the stored cell.
 */
#include "alliance/LeaderBuffList.h"

#include "alliance/AllianceScreenKit.h"
#include "engine/Engine.h"
#include "routine/HubAccess.h"
#include "routine/march/HubFieldMarchAccel.h"
#include "routine/march/HubFieldViewport.h"
#include "rules/alliance/AlliancePrivileges.h"
#include "rules/device/TableCache.h"
#include "rules/field/FieldFriendOrFoe.h"
#include "rules/hero/EffectEngine.h"
#include "rules/item/IconUtils.h"
#include "rules/march/MarchKinds.h"
#include "rules/text/LocalText.h"
#include "rules/text/TextFormat.h"
#include "rules/text/TimeUtils.h"
#include "rules/town/TownHolder.h"
#include "ui/UIManager.h"
#include "ui/UseGoldCoinUI.h"

namespace alliance {

namespace GU = rules::GameUtils;
using nDataTables::ConstValueType;

namespace {
// Values compared with LeaderBuffType. SetInfo uses 0 beside them for a buff that is not active.
constexpr uint16_t kAttackLeader = 1, kDefenseLeader = 2;

std::string Text(int key) { return rules::LocalText("String_UI_LeaderBuff", key); }
}  // namespace

void LeaderBuffList::Awake() {
  View::Awake();
  OnClick(button.Get(), this, &LeaderBuffList::OnSetLeader);
}

// Can be called again for another cell: it overwrites all stored state and restarts the countdown
// decision.
void LeaderBuffList::SetInfo(const std::string& nick,
                             const packet_client2continent::LeaderBuffInfo& buff,
                             const std::vector<int32_t>& cell, bool occupierUnit) {
  pos = cell;
  info = buff;
  existOccupierUnit = occupierUnit;
  nickname = nick;
  const bool active = GU::CheckMarchLeaderBuff(info);
  // An inactive buff counts as type 0, whatever its record says, so a finished buff is not shown
  // as running.
  const uint16_t type = active ? info.LeaderBuffType : 0;
  myAlliance = GU::CheckMyAllianceMemberUseNickname(nickname);
  const bool isMe = GU::CheckMeUseLordNickname(nickname);
  const int castle = GU::GetBuildingLevel(nDataTables::BuildingType::BT_Castle);
  const std::string name = active ? nickname : Text(12);
  // The button needs three things together: a castle of the required level, no active buff, and a
  // nickname that is the player's own or an alliance member's.
  button->GetObject().SetActive(
      castle >= GU::GetConstIntValue(ConstValueType::CVT_DefenseLeaderBuffConditionCastleLV) &&
      !active && (myAlliance || isMe));
  remainTimeLabel->GetObject().SetActive(active && myAlliance && type == kDefenseLeader);
  leaderLabel->SetText(
      rules::LocalText("String_UI_LeaderBuff", type == kAttackLeader ? 8 : 11, name));
  sprite->SetSpriteName(GU::GetLeaderSpriteName(type == kAttackLeader));
  costLabel->SetText(GU::GetNumberString(
      static_cast<int64_t>(GU::GetConstIntValue(ConstValueType::CVT_DefenseLeaderGoldCost)), true));
  // Attack-leader buffs have no countdown; the others are followed until they end.
  counting_ = active && info.LeaderBuffType != kAttackLeader;
  // Cleared so that the Update call below writes the time at once instead of waiting for a step
  // left from an earlier buff.
  nextStep_ = 0;
  Update();
}

void LeaderBuffList::Update() {
  if (!counting_) return;
  const double now = GetEngine().Time();
  if (now < nextStep_) return;
  // Limits the work to once a second: a pass at 100.2 sets the next to 101.2, and the frames
  // between return early.
  nextStep_ = now + 1.0;
  if (GU::CheckMarchLeaderBuff(info)) {
    // The end tick and the server tick are both in nanoseconds, so their difference goes straight
    // to the formatter.
    remainTimeLabel->SetText(
        GU::GetTimeTextUseNanoSec(info.LeaderBuffEndTick - GU::CurrentServerTick()));
    return;
  }
  // Cleared first, so the steps for the buff's end run once and later frames return at the top.
  counting_ = false;
  remainTimeLabel->SetText(GU::GetTimeTextUseNanoSec(0));
  button->GetObject().SetActive(true);
  remainTimeLabel->GetObject().SetActive(false);
  ResetNetwork();
}

// Asks again only for data that an open popup shows. The last two popups share one request, which
// is sent once even if both are open.
void LeaderBuffList::ResetNetwork() {
  auto* ui = ui::UIManager::instance();
  auto* hub = routine::Hub<routine::HubFieldViewport>();
  if (!ui || !hub) return;
  if (ui->IsOpenPopup(ui::PopupType::AllianceTerritoryDetailInfo))
    hub->ReqObjectByFieldViewportBoth();
  if (ui->IsOpenPopup(ui::PopupType::PalaceOccupier) ||
           ui->IsOpenPopup(ui::PopupType::FieldObjOccupierTransfer))
    hub->ReqMarchListByViewportOfBoth();
}

// Refuses in order: a player without an alliance, then a nickname that is not the player's own or
// a cell without an occupier unit. Gold is asked for only after both checks.
void LeaderBuffList::OnSetLeader() {
  if (!GU::CheckJoinAlliance()) {
    Toast(Text(21));
    return;
  }
  if (!GU::CheckMeUseLordNickname(nickname) || !existOccupierUnit) {
    Toast(Text(15));
    return;
  }
  auto* ui = ui::UIManager::instance();
  if (!ui) return;
  auto* gold = ui->MakePopup<ui::UseGoldCoinUI>(ui::PopupType::UseGoldCoin);
  if (!gold) return;
  // The gold popup can outlive this row, so its callback holds a weak handle and does nothing once
  // the row is gone.
  auto weak = WeakAs<LeaderBuffList>();
  gold->SetData(Text(9),
                rules::LocalText("String_UI_LeaderBuff", 13,
                                 GU::GetTimeTextUseSec(static_cast<int64_t>(GU::GetConstIntValue(
                                     ConstValueType::CVT_DefenseLeaderDurationTimeSec)))),
                Text(4), GU::GetConstIntValue(ConstValueType::CVT_DefenseLeaderGoldCost), [weak] {
                  if (auto* s = weak.Get()) s->OnSetLeader_CB();
                });
}

// Runs on confirmation and sends pos as it is at that moment, not as it was when the popup opened.
void LeaderBuffList::OnSetLeader_CB() {
  if (auto* hub = routine::Hub<routine::HubFieldMarchAccel>()) hub->ReqUseDefenseLeaderBuff(pos);
}

}  // namespace alliance
