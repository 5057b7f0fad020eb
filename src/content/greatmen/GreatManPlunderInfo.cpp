/*
 * Shows what has befallen a great man who is being carried off, held by another lord or injured,
 * with his history and a running countdown. SetInfo stores the record, hides the optional parts
 * and lets SetBG show those the state needs. Update then recomputes the countdown from the server
 * tick, and the shownState_ and shownGold_ texts keep unchanged labels from being written again.
 * The observer added in Awake passes on record changes, which either refill the popup or close it.
 */
#include "content/greatmen/GreatManPlunderInfo.h"

#include "base/Format.h"
#include "content/greatmen/GreatmenCommon.h"
#include "routine/GameRoutine.h"
#include "routine/HubNet.h"
#include "rules/hero/GreatmanRules.h"
#include "rules/hero/HeroAndArtifact.h"
#include "rules/text/TextFormat.h"
#include "rules/text/TimeUtils.h"
#include "rules/town/SpiritsAndNation.h"
#include "rules/town/TownHolder.h"
#include "ui/PopupType.h"
#include "ui/UseGoldCoinUI.h"
#include "widgets/Markup.h"

namespace content {

namespace pc = packet_client2continent;
namespace GU = rules::GameUtils;
namespace gm = greatmen;
using nDataTables::GreatManType;
using S = nDataTables::GreatmanStateGroupType;

namespace {

// Chooses the text key of a history entry. Zero marks a type without a text, and SetHistory writes
// no sentence for it.
int PlunderHistoryKey(uint16_t type) {
  switch (type) {
    case 1:
      return 20023;
    case 2:
      return 20022;
    case 3:
      return 20024;
    case 4:
      return 20020;
    case 5:
      return 20021;
    default:
      return 0;
  }
}

}  // namespace

void GreatManPlunderInfoPopup::Awake() {
  PopupController::Awake();
  // Added only when absent, since a second observer on the object would run the refresh twice for
  // one change.
  if (!GetObject().GetComponent<GreatManPlunderInfoObserver>())
    GetObject().AddComponent<GreatManPlunderInfoObserver>();
  gm::BindClick(messageBtnObj.Get(), this, &GreatManPlunderInfoPopup::OnClickMessageToLordbutton);
  gm::BindClick(recoveryBtnObj.Get(), this, &GreatManPlunderInfoPopup::OnClickRecoveryButton);
  gm::BindClick(backButton.Get(), this, &GreatManPlunderInfoPopup::OnClickBackButton);
}

void GreatManPlunderInfoPopup::SetInfo(const pc::GreatmanInfo& info) {
  greatmanInfo = info;
  // Has to come before SetBG, which only shows parts and never hides them; otherwise the buttons
  // of an earlier state would remain.
  SetFalse();
  SetBG();
  SetHistory();
}

void GreatManPlunderInfoPopup::SetFalse() {
  gm::Show(grilleObj, false);
  gm::Show(crossObj, false);
  gm::Show(messageBtnObj, false);
  gm::Show(recoveryBtnObj, false);
  gm::Show(coordinateBtn, false);
}

void GreatManPlunderInfoPopup::SetBG() {
  const auto type = static_cast<GreatManType>(greatmanInfo.GreatmanType);
  greatmanTexture->mainTexture = GU::GetBigGreatManImage(type);
  greatmanTexture->grey = true;
  greatmanTypeLabel->SetText(gm::Text(20040, GU::GetGreatmanName(type)));
  // Forgetting the shown texts makes UpdateCountdown write its labels again. The moving state sets
  // stateLabel directly, so the remembered text may no longer match what the label shows.
  shownState_.clear();
  shownGold_.clear();
  // One tick serves both the countdown and the explanation, so the two cannot fall on different
  // sides of the rescue deadline.
  const int64_t now = routine::HubNet::CurrentServerTick();
  switch (static_cast<S>(greatmanInfo.State)) {
    case S::GSGT_PlunderMove:
      gm::Show(grilleObj, true);
      gm::Show(messageBtnObj, true);
      stateTitleLabel->SetText(gm::Text(20013));
      stateLabel->SetText(gm::Text(20014));
      stateExplain->SetText(gm::Text(20015));
      return;
    case S::GSGT_Plunder: {
      const auto& pos = greatmanInfo.PlunderTownPos;
      // The position is optional at two levels and needs two coordinates; without them the link
      // stays hidden, as SetFalse left it.
      if (pos && pos->Pos && pos->Pos->size() >= 2) {
        gm::Show(coordinateBtn, true);
        coordinateBtn->SetText(GU::GetCoordinateLinkURLText((*pos->Pos)[0], (*pos->Pos)[1]));
      }
      gm::Show(grilleObj, true);
      gm::Show(messageBtnObj, true);
      stateTitleLabel->SetText(gm::Text(20041));
      UpdateCountdown(now);
      stateExplain->SetText(
          gm::Text(now < GU::GetGreatmanRescueDeadline(greatmanInfo) ? 20016 : 20017));
      return;
    }
    case S::GSGT_Injury:
      gm::Show(crossObj, true);
      gm::Show(recoveryBtnObj, true);
      stateTitleLabel->SetText(gm::Text(20019));
      UpdateCountdown(now);
      stateExplain->SetText(gm::Text(20018));
      return;
    default:
      stateExplain->SetText(std::string());
      return;
  }
}

// Builds one text from the entries in the order of the record. A record without a history empties
// the label, which clears what an earlier record showed.
void GreatManPlunderInfoPopup::SetHistory() {
  std::string text;
  if (greatmanInfo.PlunderHistory) {
    bool first = true;
    for (const pc::GreatmanPlunderHistory& h : *greatmanInfo.PlunderHistory) {
      if (!first) text += "\n";
      first = false;
      const int key = PlunderHistoryKey(h.HistoryType);
      if (key == 0) continue;
      // The actor's names are other players' texts.
      const std::string actor = GU::GetGreatmanOwnerNickname(
          h.ActorAllianceInitial
              ? std::optional<std::string>(widgets::EscapeMarkup(*h.ActorAllianceInitial))
              : std::nullopt,
          widgets::EscapeMarkup(h.ActorNickname.value_or(std::string())));
      text += gm::Text(key, GU::GetTimeTextUseNanoSec2(h.HistoryTime, false), actor);
    }
  }
  greatmanHistoryLabel->SetText(text);
}

void GreatManPlunderInfoPopup::UpdateCountdown(int64_t now) {
  std::string state, gold;
  switch (static_cast<S>(greatmanInfo.State)) {
    case S::GSGT_Plunder: {
      const int64_t deadline = GU::GetGreatmanRescueDeadline(greatmanInfo);
      // Counts to the rescue deadline first and then to the end of the plunder. With a deadline of
      // 100 and an end of 300, tick 40 shows 60 left, tick 100 already shows 200 under the second
      // text, and tick 350 shows 0 rather than a negative time.
      state = now < deadline
                  ? gm::Text(20025, gm::TimeText(deadline - now))
                  : gm::Text(20026,
                             gm::TimeText(std::max<int64_t>(greatmanInfo.PlunderEndTick - now, 0)));
      break;
    }
    case S::GSGT_Injury: {
      const int64_t remain = std::max<int64_t>(greatmanInfo.RestoreEndTick - now, 0);
      state = gm::Text(20027, gm::TimeText(remain));
      // The price comes from the same remaining time as the label, so both go by one moment. Its
      // text is compared separately because the time can change while the price stays the same.
      needGoldCoinForRecovery = GU::ExchangeNanoSecToGoldCoin(remain);
      gold = base::Format("{0:##,0}", needGoldCoinForRecovery);
      if (gold != shownGold_) {
        shownGold_ = gold;
        goldCoinLabel->SetText(gold);
      }
      break;
    }
    default:
      // Leaves before the state label is touched, so the fixed text SetBG gave the moving state is
      // not overwritten on the next frame.
      return;
  }
  if (state != shownState_) {
    shownState_ = state;
    stateLabel->SetText(state);
  }
}

void GreatManPlunderInfoPopup::Update() {
  PopupController::Update();
  UpdateCountdown(routine::HubNet::CurrentServerTick());
}

void GreatManPlunderInfoPopup::OnClickMessageToLordbutton() {
  if (auto* hub = gm::Hub())
    hub->OpenPopup_MailWrite(greatmanInfo.PlunderLordNickname.value_or(""));
}

void GreatManPlunderInfoPopup::OnClickRecoveryButton() {
  auto* ui = gm::Manager();
  auto* hub = gm::Hub();
  if (!ui || !hub) return;
  const auto type = static_cast<GreatManType>(greatmanInfo.GreatmanType);
  auto* pay = ui->MakePopup<ui::UseGoldCoinUI>(ui::PopupType::UseGoldCoin);
  hub->StartCoroutineGreatmanRestoreTimer(type);
  if (!pay) return;
  // The callbacks capture only the type and look up the manager and hub when they run, so they do
  // not depend on this popup still being open. The first closes the payment popup and requests the
  // restoration; the second stops the timer started above.
  pay->SetData(
      ui::UseGoldCoinUI::eTimerType::GreatmanRestore,
      [type] {
        if (auto* u = gm::Manager()) u->ClosePopup(ui::PopupType::UseGoldCoin);
        if (auto* h = gm::Hub()) h->ReqRestoreGreatmanImmediately(type);
      },
      [] {
        if (auto* h = gm::Hub()) h->StopCoroutineGreatmanRestoreTimer();
      });
}

void GreatManPlunderInfoPopup::OnChangeGreatmanInfo() {
  const pc::GreatmanInfo* held =
      routine::HeldGreatman(static_cast<GreatManType>(greatmanInfo.GreatmanType));
  if (!held) return;
  // Only states 1 to 3 belong in this popup, so a change to 0 or 4 closes it. A great man no
  // longer held, caught above, leaves it as it was.
  if (held->State < 1 || held->State > 3) return OnClickBackButton();
  SetInfo(*held);
}

void GreatManPlunderInfoObserver::OnChangeGreatmanInfo() {
  if (auto* p = GetObject().GetComponent<GreatManPlunderInfoPopup>()) p->OnChangeGreatmanInfo();
}

}  // namespace content
