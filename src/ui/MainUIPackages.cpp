// The HUD's package and gold-shop buttons: the representative package with its countdown, the
// limited packages with the countdown of the earliest, the newbie event, the package shop and
// the gold shop's free gift.
#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "core/services/Hub.h"
#include "core/services/Services.h"
#include "core/services/Transport.h"
#include "core/services/Tutorial.h"
#include "protocol/LoginServerRecords.h"
#include "protocol/QuestEventRecords.h"
#include "rules/device/SceneUtils.h"
#include "rules/device/TableCache.h"
#include "rules/text/TimeUtils.h"
#include "ui/HudSupport.h"
#include "ui/MainUI.h"
#include "ui/UIManager.h"
#include "ui/UIText.h"
#include "widgets/Layout.h"

namespace ui {

namespace {

using hud::ServerTime;
using hud::Show;

// Drives the shop side of the HUD: each setter asks offerRules whether an offer holds and shows or
// hides the matching button, and the click handlers open a popup or pass the request to the Hub.
// Two countdowns run as routines, one rewritten each frame and one each second. Their handles are
// kept in the HUD, and a setter stops the old routine before it starts another, so two loops don't
// write to the same label.
bool ForcedTutorial() {
  auto* tutorial = core::services::Get<core::services::Tutorial>();
  return tutorial && tutorial->PlayingForcedTutorialGroup() > 0;
}

// An unset rule counts as "no". Calling an empty std::function would throw, so optional rules with
// a yes or no answer go through here.
bool Ask(const std::function<bool()>& rule) { return rule && rule(); }

core::services::Hub* Hub() { return core::services::Get<core::services::Hub>(); }

}  // namespace

void MainUI::SetRepresentativePackage() {
  const std::optional<RepresentativeOffer> offer =
      offerRules.representativePackage ? offerRules.representativePackage() : std::nullopt;
  Show(&view->RepresentativePackageObj->GetObject(), offer.has_value());
  // Stopped before the early return, so that a countdown for an offer that has gone doesn't keep
  // running behind the hidden button.
  RepresentativePackageTimer.Stop();
  if (!offer) return;
  view->RepresentativePackageIconSprite->SetSpriteName(offer->RepresentativePackageIcon);
  RepresentativePackageTimer = StartRoutine(CoroutineRepresentativePackageTimer(this, *offer));
}

// The offer is taken by value because the routine outlives the setter's local variable; a
// reference would dangle after the first suspension. The loop has no exit of its own and runs
// until its handle is stopped.
engine::Routine MainUI::CoroutineRepresentativePackageTimer(MainUI* self,
                                                            RepresentativeOffer offer) {
  for (;;) {
    self->view->RepresentativePackageTimeLabel->SetText(
        rules::GameUtils::GetTimeTextUseNanoSec(rules::GameUtils::GetPackageDisplayEndTime(
            offer.EndTime, offer.DisplayStandardTime_Day, ServerTime())));
    co_await engine::NextFrame{};
  }
}

void MainUI::SetLimitedPackageButton() {
  Show(&view->limitedPackageBtnObj->GetObject(), Ask(offerRules.limitedPackageActive));
  bool anyNew = false;
  if (const auto& states = core::GameData::lordActionCashPackageStateList) {
    // One new package among the states is enough to raise the marks; without the state list
    // nothing counts as new.
    for (const auto& s : *states) anyNew = anyNew || s.IsNew;
  }
  if (anyNew) {
    Show(view->newLimitedPackageRewardObj.Get(), true);
    Show(view->limitedPackageNewNotiObj.Get(), true);
  } else {
    Show(view->newLimitedPackageRewardObj.Get(), false);
  }
  limitedPackageTimer.Stop();
  limitedPackageTimer = StartRoutine(CoroutineLatelyLimitedPackageTimer(this));
}

engine::Routine MainUI::CoroutineLatelyLimitedPackageTimer(MainUI* self) {
  const int32_t days = 0;
  auto earliest = [] {
    // With no rule set, -1 stands for "no package", which the end < 1 test below recognises.
    return offerRules.earliestLimitedPackageEnd ? offerRules.earliestLimitedPackageEnd()
                                                : int64_t{-1};
  };
  int64_t end = earliest();
  for (;;) {
    const int64_t remain = rules::GameUtils::GetPackageDisplayEndTime(end, days, ServerTime());
    self->view->latelyLimitedPackageTimeLabel->SetText(
        LocalFormat("String_UI_Common", 6, rules::GameUtils::GetTimeTextUseNanoSec(remain)));
    if (remain <= 0) {
      // Reached when no time remains. An end below 1 means there is no package, and an end still
      // ahead of the server time can't be followed further, so both hide the label and finish the
      // routine. With an end of -1 the label is written once, hidden, and the loop is over.
      if (end < 1 || ServerTime() < end) {
        Show(&self->view->latelyLimitedPackageTimeLabel->GetObject(), false);
        co_return;
      }
      // The earliest package has expired: follow the next one.
      end = earliest();
    }
    co_await engine::WaitSeconds{1};
  }
}

void MainUI::SetNewbieEventButton() {
  Show(&view->newbieEventBtnObj->GetObject(), Ask(offerRules.newbieEventEnable));
  Show(view->newbieEventNotiObj.Get(), Ask(offerRules.newbieEventRewardAble));
}

void MainUI::LimitPackageShopButton() {
  // Something to receive wins over something to buy, so at most one of the two voucher buttons is
  // visible after this. Without the login reply the buy button stays hidden.
  const bool receivable =
      Ask(offerRules.receivableVoucherPackage) || Ask(offerRules.growthPackageRewardReady);
  Show(&view->canRecieveVoucherCashPackageBtnObj->GetObject(), receivable);
  if (receivable) {
    Show(&view->canBuyVoucherCashPackageBtnObj->GetObject(), false);
    return;
  }
  const auto& login = core::GameData::rspLoginByExtAuthkey;
  Show(&view->canBuyVoucherCashPackageBtnObj->GetObject(),
       login && login->IsShowLimitCashPackageIcon);
}

void MainUI::SetGoldShopFreeGiftIcon() {
  const bool tutorial = ForcedTutorial();
  Show(&view->goldShopBtnObj->GetObject(), !tutorial);
  // Level 0 stands in until the town's data is there, which keeps the gift mark off for any
  // opening level above 0.
  const int castle = core::GameData::MyTownInfo ? core::GameData::MyTownInfo->GetCastleLevel() : 0;
  Show(view->goldShopFreeGiftObj.Get(),
       !tutorial &&
           castle >= rules::GameUtils::GetConstIntValue(
                         nDataTables::ConstValueType::CVT_GoldShopFreeRewardOpenTownLv) &&
           Ask(offerRules.canTakeGoldShopFreeGift));
}

void MainUI::OnClickRepresentativePackage() {
  // The offer is asked for again at the click, because it may have ended since the button was last
  // set.
  if (!offerRules.representativePackage || !offerRules.representativePackage()) return;
  engine::Object* popup = UIManager::instance()->MakePopup(PopupType::RepresentativePackage);
  if (popup && offerRules.setRepresentativePackage) offerRules.setRepresentativePackage(*popup);
}

void MainUI::OnClickLimitedPackageBtn() {
  const auto& states = core::GameData::lordActionCashPackageStateList;
  // Counts the package states plus the normal packages sold in the same popup. Exactly 1 opens the
  // single layout; 0, or 1 + 2 = 3, opens the small one.
  const size_t n = (states ? states->size() : 0) +
                   static_cast<size_t>(offerRules.buyableNormalPackageInLimitedPopup
                                           ? offerRules.buyableNormalPackageInLimitedPopup()
                                           : 0);
  UIManager::instance()->MakePopup(n == 1 ? PopupType::LimitedPackage
                                          : PopupType::LimitedPackageSmall);
}

void MainUI::OnClickNewbieEventBtn() {
  if (auto* hub = Hub()) hub->ReqGetEventNewbieLordInfoForOpenPopup();
}
void MainUI::OnClickVoucherPackageBuyBtn() {
  if (auto* hub = Hub()) hub->OpenLimitPackageShop();
}
// Leads to the same shop as the buy button; the two differ in when they are visible.
void MainUI::OnClickVoucherPackageRecieveBtn() {
  if (auto* hub = Hub()) hub->OpenLimitPackageShop();
}

}  // namespace ui
