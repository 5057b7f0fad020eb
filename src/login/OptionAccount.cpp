/*
 * Runs the account pages of the options: buttons send SDK requests through the hub, and the
 * results come back through an `SdkHookRelay` attached to the page or row that waits for them.
 * Longer operations are chains of such hooks, with logout leading to sign-in and then to a member
 * deletion or a restart, so the state between steps lives in page fields such as
 * `thisPopupRequest` and `tempChangeType`. Callbacks that touch a page go through weak handles,
 * because a reply can arrive after the page has closed. Sequences that change or remove the
 * account end in a restart, with the saved last login type and the wanted continent written before
 * it.
 */
#include "login/OptionAccount.h"

#include "core/ApplicationData.h"
#include "core/CashPackageHolders.h"
#include "core/GameData.h"
#include "core/MyAllianceInfo.h"
#include "core/MyTownInfo.h"
#include "core/services/Services.h"
#include "protocol/AdminCommands.h"
#include "protocol/LoginCommands.h"
#include "protocol/LoginServerRecords.h"
#include "routine/HubAccess.h"
#include "routine/session/HubSdk.h"
#include "rules/alliance/AlliancePrivileges.h"
#include "rules/device/AccountUtils.h"
#include "rules/device/LocalSave.h"
#include "rules/hero/GreatmanRules.h"
#include "rules/text/TextCheck.h"
#include "tables/groups/LanguageTable.h"
#include "ui/Popups.h"
#include "ui/UIGameUtils.h"
#include "ui/UIText.h"

namespace login {

using nDataTables::LocalSaveKey;
using platform::SdkLinkingType;
using platform::SdkLoginType;
using ui::PopupType;

namespace {

constexpr const char* kSheet = "String_UI_OptionSetting";
// The lowest `int32_t`. It is written to `LSK_LastSDKLoginType` just before a failed sequence
// restarts the game, and nothing here reads it back by name.
constexpr int32_t kAskMarker = -2147483648;

ui::UIManager* UiManager() { return ui::UIManager::instance(); }
routine::HubSdk* Hub() { return routine::Hub<routine::HubSdk>(); }
const platform::PlatformSdk* Sdk() { return core::services::Get<platform::PlatformSdk>(); }
std::string Text(int key) { return ui::LocalText(kSheet, key); }

// Gives 0 before the login reply, or when the reply carries no continent connection.
int32_t ContinentNumber() {
  const auto& login = core::GameData::rspLoginByExtAuthkey;
  return login && login->ContinentConn ? login->ContinentConn->ContinentNumber : 0;
}

void Restart() {
  if (auto* m = UiManager()) m->ChangeGameState(ui::GameStateChangeType::Restart);
}

// The representative package was chosen for the lord being left; the next account chooses its
// own.
void RestartAsAnotherAccount() {
  // Cleared before the restart is asked for; the plain `Restart` leaves the package as it is.
  core::CashPackageHolders::RepresentativePackage = nullptr;
  Restart();
}

// The OK-and-cancel confirmation of the account operations; cancel only closes it.
void Confirm(int textKey, core::voidDelegate ok) {
  // When the popup cannot be made, `ok` is dropped, so an operation never starts without its
  // confirmation.
  auto* p = UiManager()->MakePopup<ui::OKPopup>(PopupType::OKCancel);
  if (!p) return;
  p->SetPopupTitle(Text(100090), Text(textKey), ui::LocalText("String_UI_OK", 50003), Text(100089),
                   std::move(ok));
}

// The shared SDK error popup, which falls back to the report popup when it cannot be made.
void SdkErrorPopup(int32_t code, core::voidDelegate ok) {
  ui::GameUtils::SDKErrPopup(static_cast<platform::SdkErrorCode>(code), std::move(ok));
}

void OkPopup(int title, int text) {
  if (auto* p = UiManager()->MakePopup<ui::OKPopup>(PopupType::OK))
    p->SetPopupTitle(Text(title), Text(text));
}

// Decides how many confirmations an account switch needs and whether member deletion is offered at
// all.
bool Linked() { return rules::GameUtils::IsSDKLinking(Sdk()); }

template <class T>
SdkHookRelay* Relay(T& page) {
  // The relay is a component of the page's own object, so it needs no separate unregistering here.
  // Each call adds another one, so call it once per page, from `Awake`.
  return page.GetObject().template AddComponent<SdkHookRelay>();
}

// Wraps a member action as a plain callback that holds the page weakly. If the page is gone when
// the hook or click arrives, `Get` gives null and nothing runs; capturing `this` directly would
// leave a dangling pointer. `f` receives the live page as its argument and should not capture it.
template <class T, class F>
std::function<void()> Bound(T& page, F f) {
  auto weak = page.template WeakAs<T>();
  return [weak, f] {
    if (auto* s = weak.Get()) f(*s);
  };
}

}  // namespace

// --- Link rows ---

void OptionAccountItem::Awake() {
  View::Awake();
  auto* relay = Relay(*this);
  // The link hooks do not say which service they concern, so every row redraws on any result and
  // reads its own state again from the SDK.
  auto redraw = Bound(*this, [](OptionAccountItem& s) { s.SetUI(); });
  relay->createLinkingSuccess = redraw;
  relay->deleteLinkingSuccess = redraw;
  // A failed unlink redraws as well, which puts the row back in step with what the SDK reports.
  // The error itself is shown by the linking page, not by the row.
  relay->deleteLinkingFailure = [redraw](const platform::SdkError&) { redraw(); };
  widgets::EventDelegate::Set(unbindButton->onClick,
                              Bound(*this, [](OptionAccountItem& s) { s.OnClickUnBindButton(); }));
  widgets::EventDelegate::Set(bindButton->onClick,
                              Bound(*this, [](OptionAccountItem& s) { s.OnClickBindButton(); }));
  widgets::EventDelegate::Set(bindChangeButton->onClick,
                              Bound(*this, [](OptionAccountItem& s) { s.OnClickBindChange(); }));
}

void OptionAccountItem::SetUI() {
  bool linked = rules::GameUtils::IsSDKLinking(Sdk(), type);
  objBind->SetActive(linked);
  objUnbind->SetActive(!linked);
  // This button sits inside the `Bind` half, so it is visible only when the row is linked and also
  // belongs to the linking page.
  bindChangeButton->GetObject().SetActive(linkagePage);
  int title = 0;
  switch (type) {
    case SdkLinkingType::GameCenter:
      spPlatform->SetSpriteName("sns_gamecenter_icon");
      title = 100002;
      break;
    case SdkLinkingType::Google:
      spPlatform->SetSpriteName("sns_google_icon");
      title = 100063;
      break;
    case SdkLinkingType::Facebook:
      spPlatform->SetSpriteName("sns_facebook_icon");
      title = 100001;
      break;
    default:
      break;
  }
  // On the linking page the state replaces the service name: a linked Google row shows text 30005
  // instead of 100063, an unlinked one 100003. The icon alone then tells the services apart. A
  // title still 0 leaves the label untouched.
  if (linkagePage) title = linked ? 30005 : 100003;
  if (title) lbTitle->SetText(Text(title));
}

void OptionAccountItem::OnClickUnBindButton() {
  // With two links one may go and one remains; with a single link the request is not sent and a
  // notice appears instead.
  if (rules::GameUtils::GetSDKBinedCount(Sdk()) > 1) {
    Hub()->ReqSDK_DeleteLinking(type);
  } else {
    Hub()->OpenNotifyPopup(Text(100073));  // the last link stays
  }
}

void OptionAccountItem::OnClickBindButton() { Hub()->ReqSDK_CreateLinking(type); }

// --- Account page ---

namespace {
// The nickname after the alliance's initial, or alone outside an alliance.
std::string MyLordDisplayName() {
  // Each level may still be missing before the data has loaded; a gap anywhere gives an empty
  // nickname or initial rather than a null access.
  const auto& lord =
      core::GameData::MyTownInfo ? core::GameData::MyTownInfo->MyLordInfo_data : nullptr;
  const std::string nickname =
      lord && lord->LordInfo ? lord->LordInfo->Nickname.value_or("") : std::string();
  const auto& alliance = core::GameData::MyAllianceInfo;
  const auto& mine = alliance ? alliance->MyAllianceInfo_data : nullptr;
  const std::string initial =
      alliance && alliance->IsAllianceMember() && mine && mine->Info && mine->Info->MyAlliance
          ? mine->Info->MyAlliance->Initial.value_or("")
          : std::string();
  return rules::GameUtils::GetAllianceInitialWithText(initial, nickname);
}
}  // namespace

void OptionAccountUI::Awake() {
  OptionPage::Awake();
  auto* relay = Relay(*this);
  // The new-account chain starts in `NewAccount`: logout, guest sign-in, member deletion, then
  // `EndRequest(true)`. The deletion request names no account, so it has to wait until the guest
  // sign-in has succeeded. Every step checks `thisPopupRequest`, because the same hooks also fire
  // for requests sent by the other account pages.
  relay->logoutSuccess = Bound(*this, [](OptionAccountUI& s) {
    if (s.thisPopupRequest) Hub()->ReqSDK_Login(SdkLoginType::Guest);
  });
  relay->loginSuccess = Bound(*this, [](OptionAccountUI& s) {
    if (s.thisPopupRequest) Hub()->ReqSDK_DeleteMember();
  });
  relay->deleteMemberSuccess = Bound(*this, [](OptionAccountUI& s) {
    if (s.thisPopupRequest) s.EndRequest(true);
  });
  // A failed member deletion also ends the sequence, so a later sign-in or deletion started
  // elsewhere never reaches this page's steps.
  auto failed = Bound(*this, [](OptionAccountUI& s) {
    if (s.thisPopupRequest) s.EndRequest(false);
  });
  relay->loginCancel = failed;
  relay->logoutFailure = [failed](const platform::SdkError&) { failed(); };
  relay->loginFailure = [failed](const platform::SdkError&) { failed(); };
  // Only the flag is cleared here; unlike a failed logout or sign-in, this writes no marker and
  // does not restart.
  auto clear = Bound(*this, [](OptionAccountUI& s) { s.thisPopupRequest = false; });
  relay->deleteMemberFailure = [clear](const platform::SdkError&) { clear(); };
  // A link refused from this page's own rows would otherwise go unexplained; the linking page
  // shows its own popup when it is open.
  relay->createLinkingFailure = [](const platform::SdkError& e) {
    if (!UiManager()->IsOpenPopup(PopupType::OptionAccountLinkage)) SdkErrorPopup(e.Code, nullptr);
  };
  widgets::EventDelegate::Set(linkageButton->onClick, Bound(*this, [](OptionAccountUI& s) {
                                s.OnClickAccountLinkageBtn();
                              }));
  widgets::EventDelegate::Set(
      changeButton->onClick, Bound(*this, [](OptionAccountUI& s) { s.OnClickAccountChangeBtn(); }));
  widgets::EventDelegate::Set(newAccountButton->onClick,
                              Bound(*this, [](OptionAccountUI& s) { s.OnClickNewAccountBtn(); }));
  widgets::EventDelegate::Set(deleteButton->onClick,
                              Bound(*this, [](OptionAccountUI& s) { s.OnClickDestroyAccount(); }));
}

// The flag falls first, so no later hook can continue the chain. After a deletion the current
// continent is noted as the wanted one before the restart; on failure the marker replaces the
// saved login type and the representative package is kept.
void OptionAccountUI::EndRequest(bool deleted) {
  thisPopupRequest = false;
  if (deleted) {
    core::GameData::DemandContinentNum = ContinentNumber();
    RestartAsAnotherAccount();
    return;
  }
  rules::GameUtils::SaveDeviceOption(LocalSaveKey::LSK_LastSDKLoginType, kAskMarker);
  Restart();
}

void OptionAccountUI::SetUI() {
  txGreatman->mainTexture = rules::GameUtils::GetMyBigGreatManImage();
  lbLordName->SetText(ui::LocalFormat(kSheet, 30034, MyLordDisplayName()));
  auto* town = core::GameData::MyTownInfo.get();
  lbTownLevel->SetText(ui::LocalFormat(kSheet, 30035, town ? town->GetCastleLevel() : 0));
  lbContinent->SetText(ui::LocalFormat(kSheet, 30036, ContinentNumber()));
  // The old rows are destroyed and their pointers dropped before new ones are made, so calling
  // `SetUI` again neither doubles the rows nor leaves dangling entries.
  for (auto* i : bindItems) GetEngine().Destroy(&i->GetObject());
  bindItems.clear();
  AddBindItem(SdkLinkingType::Google);
  AddBindItem(SdkLinkingType::Facebook);
  grid->Reposition();
}

OptionAccountItem* OptionAccountUI::AddBindItem(SdkLinkingType type) {
  auto* item = widgets::CreateView<OptionAccountItem>(GetEngine(), "", &grid->GetObject(),
                                                      std::to_string(static_cast<int>(type)));
  // `SetUI` picks icon, title and halves from the type, so the type must be set first; otherwise
  // the row would draw as its default, Google.
  item->SetBindType(type);
  item->SetUI();
  bindItems.push_back(item);
  return item;
}

void OptionAccountUI::OnClickAccountLinkageBtn() {
  UiManager()->MakePopup(PopupType::OptionAccountLinkage);
}
void OptionAccountUI::OnClickAccountChangeBtn() {
  UiManager()->MakePopup(PopupType::OptionAccountChange);
}

// A linked account is asked once, an unlinked one twice, with the second question opened by the
// first one's OK. `go` is captured by value because this function has returned by then.
void OptionAccountUI::OnClickNewAccountBtn() {
  auto go = Bound(*this, [](OptionAccountUI& s) { s.NewAccount(); });
  if (Linked()) {
    Confirm(100095, go);
  } else {
    Confirm(100093, [go] { Confirm(100094, go); });
  }
}

void OptionAccountUI::NewAccount() {
  // Set before the request, so the logout hook finds it even if the reply comes at once.
  thisPopupRequest = true;
  Hub()->ReqSDK_LogOut();
}

// An unlinked account gets only a notice. A linked one passes a confirmation and then the deletion
// popup, where a word must be typed before anything is sent.
void OptionAccountUI::OnClickDestroyAccount() {
  if (!Linked()) {
    Hub()->OpenNotifyPopup(Text(100105));
    return;
  }
  Confirm(100101, Bound(*this, [](OptionAccountUI& s) { s.OpenDeleteAccountPopup(); }));
}

void OptionAccountUI::OpenDeleteAccountPopup() {
  UiManager()->MakePopup(PopupType::OptionDeleteAccount);
}

// --- Linking page ---

void OptionAccountLinkageUI::Awake() {
  OptionPage::Awake();
  auto* relay = Relay(*this);
  // These hooks only report the result; the rows redraw through their own relays.
  relay->createLinkingSuccess = [] { OkPopup(100081, 100069); };
  relay->deleteLinkingSuccess = [] { OkPopup(100082, 100083); };
  relay->createLinkingFailure = [](const platform::SdkError& e) { SdkErrorPopup(e.Code, nullptr); };
  relay->deleteLinkingFailure = [](const platform::SdkError& e) { SdkErrorPopup(e.Code, nullptr); };
}

void OptionAccountLinkageUI::SetUI() {
  for (auto* i : items) GetEngine().Destroy(&i->GetObject());
  items.clear();
  AddChildItem(SdkLinkingType::Google);
  AddChildItem(SdkLinkingType::Facebook);
  grid->Reposition();
  lbExplain->SetText(Text(Linked() ? 100077 : 100076));
}

OptionAccountItem* OptionAccountLinkageUI::AddChildItem(SdkLinkingType type) {
  auto* item = widgets::CreateView<OptionAccountItem>(GetEngine(), "", &grid->GetObject(),
                                                      std::to_string(static_cast<int>(type)));
  // Must precede `SetUI`, which reads it for the title and for the button that links again.
  item->linkagePage = true;
  item->SetBindType(type);
  item->SetUI();
  items.push_back(item);
  return item;
}

void OptionAccountAdvicePopup::Awake() {
  OptionPage::Awake();
  BindButton("MoveButton", &OptionAccountAdvicePopup::OnMove);
}

void OptionAccountAdvicePopup::OnMove() {
  // Closed first, so the linking page does not open on top of this popup.
  UiManager()->ClosePopup(PopupType::OptionAccountAdvice);
  UiManager()->MakePopup(PopupType::OptionAccountLinkage);
}

// --- Account change ---

void OptionAccountChangeItem::Awake() {
  View::Awake();
  widgets::EventDelegate::Set(
      button->onClick, Bound(*this, [](OptionAccountChangeItem& s) { s.OnClickChangeBtn(); }));
}

// The row knows nothing of the page; a tap hands `type` to the callback given here.
void OptionAccountChangeItem::SetBindType(SdkLoginType t, OnClickChangeBtnCB cb) {
  type = t;
  itemClickCB = std::move(cb);
}

void OptionAccountChangeItem::SetUI() {
  switch (type) {
    case SdkLoginType::Google:
      spPlatform->SetSpriteName("sns_google_icon");
      lbBtn->SetText(Text(100071));
      break;
    case SdkLoginType::Facebook:
      spPlatform->SetSpriteName("sns_facebook_icon");
      lbBtn->SetText(Text(100013));
      break;
    case SdkLoginType::GameCenter:
      spPlatform->SetSpriteName("sns_gamecenter_icon");
      lbBtn->SetText(Text(100014));
      break;
    default:
      break;
  }
}

void OptionAccountChangeUI::Awake() {
  OptionPage::Awake();
  auto* relay = Relay(*this);
  // Second step of a change: once the old account is out, sign in with the service stored by
  // `OnItemClick`. Success restarts the game as another account, and that includes the guest
  // sign-in sent by `GuestReLogin`.
  relay->logoutSuccess =
      Bound(*this, [](OptionAccountChangeUI& s) { Hub()->ReqSDK_Login(s.tempChangeType); });
  auto weak = WeakAs<OptionAccountChangeUI>();
  relay->logoutFailure = [weak](const platform::SdkError& e) {
    SdkErrorPopup(e.Code, [weak] {
      if (auto* s = weak.Get()) s->OnClickBackButton();
    });
  };
  relay->loginSuccess = [] { RestartAsAnotherAccount(); };
  relay->loginFailure = [weak](const platform::SdkError& e) {
    if (auto* s = weak.Get()) s->LoginFailed(e.Code);
  };
  // A cancelled sign-in takes the failure path with code 0, since the old account is already
  // logged out and the page cannot simply stay as it was.
  relay->loginCancel = [weak] {
    if (auto* s = weak.Get()) s->LoginFailed(0);
  };
}

// The saved login type decides the way back. If it was not guest, the marker is saved and OK
// restarts the game; if it was guest, the saved value stays and OK signs in as guest again. The
// marker is written before the popup opens, so it does not depend on OK being pressed.
void OptionAccountChangeUI::LoginFailed(int code) {
  int32_t last = 0;
  rules::GameUtils::LoadDeviceOption(LocalSaveKey::LSK_LastSDKLoginType, last);
  if (last != static_cast<int32_t>(SdkLoginType::Guest)) {
    rules::GameUtils::SaveDeviceOption(LocalSaveKey::LSK_LastSDKLoginType, kAskMarker);
    SdkErrorPopup(code, Bound(*this, [](OptionAccountChangeUI& s) { s.GameRestart(); }));
  } else {
    SdkErrorPopup(code, Bound(*this, [](OptionAccountChangeUI& s) { s.GuestReLogin(); }));
  }
}

void OptionAccountChangeUI::SetUI() {
  for (auto* i : items) GetEngine().Destroy(&i->GetObject());
  items.clear();
  AddChildItem(SdkLoginType::Google);
  AddChildItem(SdkLoginType::Facebook);
  grid->Reposition();
}

OptionAccountChangeItem* OptionAccountChangeUI::AddChildItem(SdkLoginType type) {
  auto* item = widgets::CreateView<OptionAccountChangeItem>(GetEngine(), "", &grid->GetObject(),
                                                            std::to_string(static_cast<int>(type)));
  auto weak = WeakAs<OptionAccountChangeUI>();
  item->SetBindType(type, [weak](SdkLoginType t) {
    if (auto* s = weak.Get()) s->OnItemClick(t);
  });
  item->SetUI();
  items.push_back(item);
  return item;
}

void OptionAccountChangeUI::OnItemClick(SdkLoginType type) {
  // Kept in the page because the sign-in happens only after the logout reply. Cancelling leaves
  // the value behind, but the next tap overwrites it: Google cancelled, then Facebook confirmed,
  // signs in with Facebook.
  tempChangeType = type;
  auto go = Bound(*this, [](OptionAccountChangeUI& s) { s.ChangeAccount(); });
  if (Linked()) {
    Confirm(100070, go);
  } else {
    Confirm(100091, [go] { Confirm(100092, go); });
  }
}

void OptionAccountChangeUI::ChangeAccount() {
  // Lowered before the logout is sent, so the game already counts as signed out while the reply is
  // pending.
  core::GameData::SDKLogined = false;
  Hub()->ReqSDK_LogOut();
}

void OptionAccountChangeUI::GuestReLogin() { Hub()->ReqSDK_Login(SdkLoginType::Guest); }
void OptionAccountChangeUI::GameRestart() { Restart(); }

// --- Member deletion ---

namespace {
// Returned by reference, so the table must stay loaded while it is used. The tip and the check
// both draw on this list.
const std::vector<nDataTables::cWithdrawal_InputWord>& Words() {
  return datatables::LanguageTable()->Withdrawal_InputWord;
}
}  // namespace

void OptionDeleteAccountUI::Awake() {
  OptionPage::Awake();
  auto* relay = Relay(*this);
  relay->deleteMemberSuccess = [] {
    // Passed as `int32_t`, the same width that `LoginFailed` loads from this key.
    rules::GameUtils::SaveDeviceOption(LocalSaveKey::LSK_LastSDKLoginType, int32_t{0});
    core::GameData::DemandContinentNum = ContinentNumber();
    RestartAsAnotherAccount();
  };
  widgets::EventDelegate::Set(ConfirmInput->onChange,
                              Bound(*this, [](OptionDeleteAccountUI& s) { s.OnChangeInput(); }));
  widgets::EventDelegate::Set(
      ConfirmBtn->onClick, Bound(*this, [](OptionDeleteAccountUI& s) { s.OnClickConfirmBtn(); }));
}

void OptionDeleteAccountUI::Start() {
  // Starts locked: the button stays disabled until `OnChangeInput` accepts the typed text.
  CheckSprite->SetSpriteName("icon_no");
  bCheckSpell = false;
  widgets::SetButtonEnabled(&*ConfirmBtn, false);
  deleteTipLabel->SetText(
      ui::LocalFormat(kSheet, 100104, rules::GameUtils::GetDeleteMemberString(Words())));
}

void OptionDeleteAccountUI::OnChangeInput() {
  // `current` is the input raising the event; outside such an event it is null and the page's own
  // field is read.
  const auto* in = widgets::UIInput::current ? widgets::UIInput::current : &*ConfirmInput;
  bCheckSpell = rules::GameUtils::CheckDeleteMemberString(Words(), in->Value());
  CheckSprite->SetSpriteName(bCheckSpell ? "icon_ok" : "icon_no");
  // Checked on every change, so editing an accepted word disables the button again.
  widgets::SetButtonEnabled(&*ConfirmBtn, bCheckSpell);
}

void OptionDeleteAccountUI::OnClickConfirmBtn() {
  // Tests the flag itself rather than relying on the button being disabled.
  if (bCheckSpell) Hub()->ReqSDK_DeleteMember();
}

// Ties each popup type to its page class. The buttons above open pages by type alone, so this has
// to run before they are used.
void RegisterAccountPopups() {
  ui::UIManager::RegisterPopupController<OptionAccountUI>(PopupType::OptionAccount);
  ui::UIManager::RegisterPopupController<OptionAccountLinkageUI>(PopupType::OptionAccountLinkage);
  ui::UIManager::RegisterPopupController<OptionAccountChangeUI>(PopupType::OptionAccountChange);
  ui::UIManager::RegisterPopupController<OptionAccountAdvicePopup>(PopupType::OptionAccountAdvice);
  ui::UIManager::RegisterPopupController<OptionDeleteAccountUI>(PopupType::OptionDeleteAccount);
}

}  // namespace login
