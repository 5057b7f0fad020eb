/*
 * Lists the deposit terms from the bank table and opens a second popup on a tapped term, where an
 * amount is chosen and requests go to the town bank hub. Term state comes from GetkDepositState,
 * while end time and held gold are read from the bank info kept in MyTownInfo. Requests are sent
 * without waiting for a reply: the screens redraw when the hub's announcements reach the observer
 * on their object. In the deposit popup the slider, the input field and the plus and minus buttons
 * meet in SetSelectAmount, which settles the amount and writes it back to the widgets.
 */
#include "content/shop/BankScreens.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "base/Format.h"
#include "core/GameConst.h"
#include "core/GameData.h"
#include "core/GameNotification.h"
#include "core/MyTownInfo.h"
#include "net/NetworkManager.h"
#include "protocol/ItemShopCommands.h"
#include "routine/HubAccess.h"
#include "routine/HubCore.h"
#include "routine/package/HubCashPackage.h"
#include "routine/town/HubTownBank.h"
#include "rules/text/LocalText.h"
#include "rules/town/TownHolder.h"
#include "tables/readers/ShopReaders.h"
#include "ui/Popups.h"

namespace content {

namespace {

using rules::DepositState;
using ui::PopupType;
constexpr const char* kBankSheet = "String_UI_Bank";
constexpr int64_t kBankDayNano = 86400LL * 1'000'000'000LL;

std::string BankText(int key) { return rules::LocalText(kBankSheet, key); }
template <class... A>
std::string BankText(int key, const A&... args) {
  return rules::LocalText(kBankSheet, key, args...);
}
std::string BankCount(int64_t n) { return base::Format("{0:##,##0}", n); }

// Null when no UI manager exists, so callers test the result before opening or closing a popup.
ui::UIManager* BankManager() {
  return ui::UIManager::HasInstance() ? ui::UIManager::instance() : nullptr;
}

// Returns a borrowed pointer into the town info, or null before the town or its bank reply is
// present. Fetch it again for each use rather than storing it.
const packet_client2continent::RspGetBankInfo_data* HeldBank() {
  const auto& t = core::GameData::MyTownInfo;
  return t ? t->rspGetBankInfo.get() : nullptr;
}

int64_t BankServerTime() {
  auto* net = net::NetworkManager::instance();
  return net ? net->GetServerTime() : 0;
}

void BankShow(engine::Object* o, bool shown) {
  if (o) o->SetActive(shown);
}

// Gets the component at a path below parent, creating the object and the component where absent,
// so repeated calls reuse the same one.
template <class T>
T* BankComponentAt(engine::Object& parent, std::string_view path) {
  engine::Object* o = widgets::FindOrCreatePath(parent, path);
  auto* c = o->GetComponent<T>();
  return c ? c : o->AddComponent<T>();
}

// Binds the bar and time label by path below the given object. Running it again on the same object
// reuses the component and binds the same parts.
ui::ProgressUI* BankProgressOn(engine::Object& o) {
  auto* p = o.GetComponent<ui::ProgressUI>();
  if (!p) p = o.AddComponent<ui::ProgressUI>();
  p->progressBar = BankComponentAt<widgets::UIProgressBar>(o, "Bar");
  p->timeLabel = BankComponentAt<widgets::UILabel>(o, "Time");
  return p;
}

// The running term's bar: the share of the term gone and the time left.
void SetBankProgress(ui::ProgressUI* progress, int32_t days) {
  const auto* info = HeldBank();
  if (!progress || !info) return;
  // A term that has already ended counts as zero time left: with an end time of 500 and a server
  // time of 700, the difference of -200 becomes 0.
  const int64_t remain = std::max<int64_t>(0, info->SavingsEndTime - BankServerTime());
  progress->SetData(rules::BankTermProgress(days, remain), remain);
}

void OpenBankGoldShop() {
  if (auto* hub = routine::Hub<routine::HubCashPackage>()) hub->OpenGoldShop();
}

// Forwards the hub's bank announcements to the bank screen on its object.
class BankObserver : public core::GameNotification {
 public:
  // Both screen types are looked up because the same observer class is attached to either popup;
  // the lookup that finds nothing is skipped.
  void OnUpdateBankInfo() override {
    if (auto* p = GetObject().GetComponent<BankUI>()) p->OnUpdateBankInfo();
    if (auto* p = GetObject().GetComponent<BankSavingWithdrawUI>()) p->OnUpdateBankInfo();
  }
  void OnWithdrawDeposit(bool early) override {
    if (auto* p = GetObject().GetComponent<BankUI>()) p->OnWithdrawDeposit(early);
  }
};

// Adds the observer at most once per object, so an announcement is not handled twice by the same
// screen.
void BankObserve(engine::Object& o) {
  if (!o.GetComponent<BankObserver>()) o.AddComponent<BankObserver>();
}

}  // namespace

// ---- One term's row ------------------------------------------------------------------------

void BankList::Awake() {
  widgets::View::Awake();
  progressUI = BankProgressOn(*sliderObj);
  // The click handler holds a weak reference, so a tap that arrives after the row is gone does
  // nothing.
  auto weak = WeakAs<BankList>();
  widgets::EventDelegate::Set(bottomButtonObj->onClick, [weak] {
    if (auto* s = weak.Get()) s->OpenSavingWithdrawPopup();
  });
}

// Stores the data before redrawing, since Refresh reads both fields. It can be called again on a
// live row to show another term or state.
void BankList::SetInfo(const nDataTables::cBank_Data& data, DepositState state) {
  bankData = data;
  depositState = state;
  Refresh();
}

void BankList::Start() {
  widgets::View::Start();
  Refresh();
}

// Hides all the optional parts first, then lets the state show its own. Rows are reused, so
// without this reset a row going from InProgress to CanSaving would keep its progress bar and
// highlight.
void BankList::Refresh() {
  for (engine::Object* o : {sliderObj.Get(), &bottomButtonObj->GetObject(), unLockObj.Get(),
                            highlightObj.Get(), &notiLabelObj->GetObject()})
    BankShow(o, false);
  iconSprite->SetSpriteName(bankData.BankDisplayIcon);
  dayLabel->SetText(BankText(2, bankData.Day));
  rateLabel->SetText(BankText(3, bankData.Interest));
  // Drops the tap handler left by an earlier InProgress state. The frame reacts to taps during a
  // running term; in other states the bottom button, if shown, is the way in.
  frameButton->onClick.clear();
  switch (depositState) {
    case DepositState::Close:
      BankShow(unLockObj.Get(), true);
      BankShow(&bottomButtonObj->GetObject(), true);
      bottonButtonLabel->SetText(BankText(4));
      break;
    case DepositState::CanSaving:
      BankShow(&bottomButtonObj->GetObject(), true);
      bottonButtonLabel->SetText(BankText(7));
      break;
    // This state shows a note and no button, so the row offers no way to the deposit popup.
    case DepositState::CanNotSaving:
      BankShow(&notiLabelObj->GetObject(), true);
      notiLabelObj->SetText(BankText(5));
      break;
    case DepositState::InProgress: {
      BankShow(sliderObj.Get(), true);
      BankShow(highlightObj.Get(), true);
      auto weak = WeakAs<BankList>();
      widgets::EventDelegate::Set(frameButton->onClick, [weak] {
        if (auto* s = weak.Get()) s->OpenSavingWithdrawPopup();
      });
      SetBankProgress(progressUI, bankData.Day);
      break;
    }
    case DepositState::Expire:
      BankShow(&bottomButtonObj->GetObject(), true);
      BankShow(highlightObj.Get(), true);
      bottonButtonLabel->SetText(BankText(21));
      break;
  }
}

// Moves the bar while the term runs. The state itself is not recalculated here; it changes when
// SetInfo is called again.
void BankList::Update() {
  if (depositState == DepositState::InProgress) SetBankProgress(progressUI, bankData.Day);
}

void BankList::OpenSavingWithdrawPopup() {
  auto* m = BankManager();
  if (!m) return;
  // A closed term leads to a message whose confirmation opens the gold shop, and the deposit popup
  // is not made.
  if (depositState == DepositState::Close) {
    auto* ok = m->MakePopup<ui::OKPopup>(PopupType::OK);
    if (ok) ok->SetPopupTitle(BankText(26), BankText(27), BankText(28), [] { OpenBankGoldShop(); });
    return;
  }
  if (auto* popup = m->MakePopup<BankSavingWithdrawUI>(PopupType::BankSavingWithdraw))
    popup->SetInfo(bankData);
}

// ---- The term list -------------------------------------------------------------------------

void BankUI::Awake() {
  PopupController::Awake();
  widgets::EventDelegate::Set(backButton->onClick, [this] { OnClickBackButton(); });
  widgets::EventDelegate::Set(closeButton->onClick, [this] { OnClickCloseButton(); });
  // Without this observer, OnUpdateBankInfo and OnWithdrawDeposit would not be reached from the
  // hub's announcements.
  BankObserve(GetObject());
  Init();
}

void BankUI::Init() {
  BankShow(withdrawMoveEffObj.Get(), false);
  SetList();
}

void BankUI::SetList() {
  // Takes a copy, because the sort below must not reorder the shared table.
  std::vector<nDataTables::cBank_Data> rows = datatables::BankTable()->Bank_Data;
  // Orders terms by length, and the stable sort keeps terms of equal length in table order. Terms
  // of 7, 1 and 3 days become rows "0" (1 day), "1" (3 days) and "2" (7 days).
  std::stable_sort(rows.begin(), rows.end(),
                   [](const auto& a, const auto& b) { return a.Day < b.Day; });
  // Rows are refilled in place, so a tap by path finds the live row.
  for (engine::Object* child : grid->Children()) child->SetActive(false);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const std::string name = std::to_string(i);
    // Finds the row by its position name and creates it if absent. Rows beyond the current count
    // stay hidden from the loop above.
    engine::Object* cell = grid->Find(name);
    if (!cell) cell = grid->CreateChild(name);
    cell->SetActive(true);
    auto* row = cell->GetComponent<BankList>();
    if (!row) row = cell->AddComponent<BankList>();
    row->SetInfo(rows[i], rules::GameUtils::GetkDepositState(rows[i].BankDepositDayType));
  }
}

void BankUI::OnUpdateBankInfo() { SetList(); }

// The message nests one text in another: key 14 for an early withdrawal or key 31 otherwise is
// filled into key 34.
void BankUI::OnWithdrawDeposit(bool _isEarlyWithdraw) {
  StartWithdrawEffect();
  if (auto* hub = routine::Hub<routine::HubCore>())
    hub->OpenNotifyPopup(BankText(34, BankText(_isEarlyWithdraw ? 14 : 31)));
}

void BankUI::StartWithdrawEffect() {
  BankShow(withdrawMoveEffObj.Get(), false);
  // Stops the earlier run before starting a new one. Otherwise, with a second withdrawal 2 seconds
  // after the first, the old routine would hide the new effect after about 1 second.
  effect_.Stop();
  effect_ = StartRoutine(WithdrawEffect(this));
}

// Waits a frame with the effect hidden, so showing it is a real change from off to on even if it
// was already visible, then keeps it on for 3 seconds. The routine uses self after its waits, so
// the screen must outlive it.
engine::Routine BankUI::WithdrawEffect(BankUI* self) {
  co_await engine::NextFrame{};
  BankShow(self->withdrawMoveEffObj.Get(), true);
  engine::WaitSeconds wait{3.f};
  co_await wait;
  BankShow(self->withdrawMoveEffObj.Get(), false);
}

void BankUI::OnClickBackButton() {
  if (auto* m = BankManager()) m->ClosePopup(PopupType::Bank);
}

void BankUI::OnClickCloseButton() {
  if (auto* m = BankManager()) m->CloseAllPopup();
}

// ---- Deposit and withdrawal ----------------------------------------------------------------

void BankSavingWithdrawUI::Awake() {
  PopupController::Awake();
  progressUI = BankProgressOn(*widgets::FindOrCreatePath(GetObject(), "Progress"));
  auto weak = WeakAs<BankSavingWithdrawUI>();
  // Ties a button to a member function through a weak reference, so a late click on a destroyed
  // popup is ignored.
  auto bind = [weak](widgets::UIButton& b, void (BankSavingWithdrawUI::*m)()) {
    widgets::EventDelegate::Set(b.onClick, [weak, m] {
      if (auto* s = weak.Get()) (s->*m)();
    });
  };
  bind(*savingBtn, &BankSavingWithdrawUI::OnClickSavingButton);
  bind(*plusButton, &BankSavingWithdrawUI::OnClickPlusButton);
  bind(*minusButton, &BankSavingWithdrawUI::OnClickMinusButton);
  bind(*goToShopButton, &BankSavingWithdrawUI::OnClickGoToShopButton);
  bind(*withdrawButton, &BankSavingWithdrawUI::OnClickWithdrawButton);
  bind(*earlyWithdrawButton, &BankSavingWithdrawUI::OnClickEarlyWithdrawButton);
  bind(*backButton, &BankSavingWithdrawUI::OnClickBackButton);
  widgets::GiveSliderABar(*slider);
  // Changes made by the popup itself are ignored while setting_ is true. Without that check,
  // writing the slider in SetSelectAmount could call back into SetSelectAmount.
  widgets::EventDelegate::Set(slider->onChange, [weak] {
    if (auto* s = weak.Get(); s && !s->setting_) s->OnChangeSlider();
  });
  widgets::EventDelegate::Set(input->onChange, [weak] {
    if (auto* s = weak.Get(); s && !s->setting_) s->OnChangeInputValue();
  });
  BankObserve(GetObject());
}

// The popup is unusable until this call supplies a term: Init takes the deposit state from
// bankData, so the copy has to come first.
void BankSavingWithdrawUI::SetInfo(const nDataTables::cBank_Data& data) {
  bankData = data;
  Init();
}

// Number of stops on the slider, both ends included; OnChangeSlider subtracts one to get the
// number of intervals.
int32_t BankSavingWithdrawUI::SliderSteps() const {
  return rules::BankSliderSteps(core::GameConst::MinSavings, core::GameConst::MaxSavings,
                                core::GameConst::BankDepositUnitValue);
}

void BankSavingWithdrawUI::Init() {
  depositState = rules::GameUtils::GetkDepositState(bankData.BankDepositDayType);
  // Guards the step count, since changing it may move the slider and raise its change event before
  // an amount has been selected.
  setting_ = true;
  slider->numberOfSteps = SliderSteps();
  setting_ = false;
  // Opens with the largest deposit requested and lets SetSelectAmount fit it to the player's gold.
  SetSelectAmount(core::GameConst::MaxSavings);
}

// The one place that changes curSelectAmount. It passes the wish with the current gold, limits and
// unit to BankSelectAmount, then writes the settled value to slider and input, so both show the
// same amount whichever was used. Redraw comes last because the payout text and the deposit button
// depend on the new amount.
void BankSavingWithdrawUI::SetSelectAmount(int64_t amount) {
  const int64_t gold =
      rules::GameUtils::GetMyTotalResourceAmount(nDataTables::StackableType::ST_GoldCoin);
  curSelectAmount =
      rules::BankSelectAmount(amount, gold, core::GameConst::MinSavings,
                              core::GameConst::MaxSavings, core::GameConst::BankDepositUnitValue);
  setting_ = true;
  slider->SetValue(rules::BankSliderValue(curSelectAmount, core::GameConst::MinSavings,
                                          core::GameConst::MaxSavings));
  input->Set(std::to_string(curSelectAmount), false);
  setting_ = false;
  Redraw();
}

void BankSavingWithdrawUI::Redraw() {
  SetExplainLabels();
  SetObjActive();
  SetTimer();
}

// Accepts the text if the whole of it is a number that fits 64 bits. Input such as "12a", an empty
// field or an overflowing number falls back to the current amount, and passing that through
// SetSelectAmount also restores the field's text.
void BankSavingWithdrawUI::OnChangeInputValue() {
  const std::string& text = input->Value();
  int64_t wish = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), wish);
  const bool parsed = ec == std::errc() && end == text.data() + text.size() && !text.empty();
  SetSelectAmount(parsed ? wish : curSelectAmount);
}

// Turns the slider's share into gold above the minimum. With 11 stops, a unit of 100 and a minimum
// of 1000, a value of 0.5 gives 0.5 * 10 * 100 = 500, so 1500 is requested. The cast drops any
// fraction before SetSelectAmount settles the amount.
void BankSavingWithdrawUI::OnChangeSlider() {
  const float steps = static_cast<float>(SliderSteps() - 1);
  const auto share = static_cast<int64_t>(
      slider->Value() * steps * static_cast<float>(core::GameConst::BankDepositUnitValue));
  SetSelectAmount(share + core::GameConst::MinSavings);
}

void BankSavingWithdrawUI::OnClickPlusButton() {
  // An amount below the minimum cannot be deposited, so the button leads to the gold shop instead
  // of stepping. The minus button does the same.
  if (curSelectAmount < core::GameConst::MinSavings) return OnClickGoToShopButton();
  SetSelectAmount(curSelectAmount + core::GameConst::BankDepositUnitValue);
}

void BankSavingWithdrawUI::OnClickMinusButton() {
  if (curSelectAmount < core::GameConst::MinSavings) return OnClickGoToShopButton();
  SetSelectAmount(curSelectAmount - core::GameConst::BankDepositUnitValue);
}

void BankSavingWithdrawUI::OnClickGoToShopButton() {
  OpenBankGoldShop();
  OnClickBackButton();
}

void BankSavingWithdrawUI::OnClickSavingButton() {
  if (auto* hub = routine::Hub<routine::HubTownBank>())
    hub->ReqTownBankSavings(bankData.BankDepositDayType, curSelectAmount);
  // Closes at once without waiting for the server; the term list redraws when the bank info
  // announcement arrives.
  OnClickBackButton();
}

void BankSavingWithdrawUI::OnClickWithdrawButton() {
  if (auto* hub = routine::Hub<routine::HubTownBank>()) hub->ReqTownBankWithdraw();
  OnClickBackButton();
}

void BankSavingWithdrawUI::OnClickEarlyWithdrawButton() {
  auto* m = BankManager();
  auto* ok = m ? m->MakePopup<ui::OKPopup>(PopupType::OKCancel) : nullptr;
  if (!ok) return;
  auto weak = WeakAs<BankSavingWithdrawUI>();
  // The request is sent from the confirmation, not from the first tap. Since this popup may be
  // gone by then, it is held weakly: the request still goes out and just the closing step is
  // skipped.
  ok->SetPopupTitle(BankText(26), BankText(18), BankText(19), BankText(20), [weak] {
    if (auto* hub = routine::Hub<routine::HubTownBank>()) hub->ReqTownBankEarlyWithdraw();
    if (auto* s = weak.Get()) s->OnClickBackButton();
  });
}

void BankSavingWithdrawUI::OnClickBackButton() {
  if (auto* m = BankManager()) m->ClosePopup(PopupType::BankSavingWithdraw);
}

// Recalculates the state and redraws without going through Init, so an amount the player has
// already chosen is kept.
void BankSavingWithdrawUI::OnUpdateBankInfo() {
  depositState = rules::GameUtils::GetkDepositState(bankData.BankDepositDayType);
  Redraw();
}

void BankSavingWithdrawUI::SetExplainLabels() {
  titleLabel->SetText(depositState == DepositState::Expire ? BankText(31)
                                                           : BankText(32, bankData.Day));
  // A closed term is explained like an open one, though its deposit controls stay hidden.
  // CanNotSaving fits neither group, so both explanation blocks are hidden.
  const bool saving =
      depositState == DepositState::Close || depositState == DepositState::CanSaving;
  const bool withdraw =
      depositState == DepositState::InProgress || depositState == DepositState::Expire;
  BankShow(explainObj_Saving.Get(), saving);
  BankShow(explainObj_Withdraw.Get(), withdraw);
  if (saving) {
    // The position in the array is also the name of the child label, so the order here decides
    // which label gets which text. The payout is worked out from the amount currently selected.
    const std::string texts[kSavingLabels] = {
        BankText(8, bankData.Day), BankText(3, bankData.Interest),
        BankText(9, BankCount(core::GameConst::MinSavings)),
        BankText(10, BankCount(core::GameConst::MaxSavings)),
        BankText(11, BankCount(datatables::BankPayout(curSelectAmount, bankData.Interest)))};
    for (int i = 0; i < kSavingLabels; ++i)
      BankComponentAt<widgets::UILabel>(*explainObj_Saving, std::to_string(i))->SetText(texts[i]);
  }
  if (withdraw) {
    const auto* info = HeldBank();
    // Shows 0 until the bank info is present. Here the payout comes from the gold already
    // deposited, not from the slider's amount.
    const int64_t held = info ? info->SavingsGoldCoin : 0;
    const std::string texts[kWithdrawLabels] = {
        BankText(8, bankData.Day), BankText(3, bankData.Interest), BankText(15, BankCount(held)),
        BankText(11, BankCount(datatables::BankPayout(held, bankData.Interest)))};
    for (int i = 0; i < kWithdrawLabels; ++i)
      BankComponentAt<widgets::UILabel>(*explainObj_Withdraw, std::to_string(i))->SetText(texts[i]);
  }
}

void BankSavingWithdrawUI::SetObjActive() {
  BankShow(savingObj.Get(), depositState == DepositState::CanSaving);
  BankShow(withdrawObj.Get(), depositState == DepositState::Expire);
  BankShow(earlyWithdrawObj.Get(), depositState == DepositState::InProgress);
  // The deposit button is enabled once the amount reaches the minimum; with a minimum of 1000, 900
  // leaves it disabled and 1000 enables it.
  if (depositState == DepositState::CanSaving)
    widgets::SetButtonEnabled(savingBtn.Get(), curSelectAmount >= core::GameConst::MinSavings);
}

void BankSavingWithdrawUI::SetTimer() {
  BankShow(&progressUI->GetObject(), depositState == DepositState::InProgress);
  if (depositState == DepositState::InProgress) SetBankProgress(progressUI, bankData.Day);
}

// Runs every frame to keep the countdown moving. Reaching zero does not change the state; that
// waits for OnUpdateBankInfo.
void BankSavingWithdrawUI::Update() { SetTimer(); }

// Ties both popup types to their controllers, which has to happen before MakePopup is asked for
// either of them.
void RegisterBankScreens() {
  ui::UIManager::RegisterPopupController<BankUI>(PopupType::Bank);
  ui::UIManager::RegisterPopupController<BankSavingWithdrawUI>(PopupType::BankSavingWithdraw);
}

}  // namespace content
