/*
 * Checks a new lord nickname on every edit and sends the change request, paid by item or by gold.
 * InitUI chooses the payment once and runs the first check. From then on OnChangeNicknameInput
 * keeps the stored name, the check icon and the button in step, and OnClickChangeBtn follows the
 * stored choice. The server's reply reaches the observer on the same object, which passes it to
 * the popup to close it or show the refusal.
 */
#include "content/lord/LordNicknameChangePopup.h"

#include "content/lord/LordScreens.h"
#include "core/GameConst.h"
#include "protocol/CoreRecords.h"
#include "routine/HubAccess.h"
#include "routine/lord/HubLord.h"
#include "rules/device/TableCache.h"
#include "rules/item/ItemUtils.h"
#include "rules/text/TextCheck.h"
#include "rules/town/TownHolder.h"
#include "tables/enums/ItemEnums.h"
#include "tables/enums/SystemEnums.h"
#include "tables/groups/ItemTable.h"
#include "ui/UIText.h"
#include "ui/UseGoldCoinUI.h"
#include "widgets/UICamera.h"

namespace content::lord {

using core::GameConst;
using nDataTables::ErrorCode;
using nDataTables::ItemType;
namespace GU = rules::GameUtils;

namespace {

void Enable(widgets::UIButton& button, bool enabled) {
  // A button without a collider takes no taps, so the disabled state must sit on one.
  if (!button.GetObject().GetComponent<widgets::BoxCollider>())
    button.GetObject().AddComponent<widgets::BoxCollider>();
  button.SetIsEnabled(enabled);
}

// Gives an empty string while there is no lord record or the record has no nickname, so callers
// need no null check.
std::string CurrentNickname() {
  const packet_client2continent::MyLordObj* lord = MyLord();
  return lord && lord->Nickname ? *lord->Nickname : std::string();
}

}  // namespace

void LordNicknameChangePopup::Awake() {
  PopupController::Awake();
  if (!GetObject().GetComponent<LordNicknameChangeObserver>())
    GetObject().AddComponent<LordNicknameChangeObserver>();
  // The three callbacks hold a weak handle and do nothing once the popup is gone.
  auto weak = WeakAs<LordNicknameChangePopup>();
  widgets::EventDelegate::Set(input->onChange, [weak] {
    if (auto* s = weak.Get()) s->OnChangeNicknameInput();
  });
  widgets::EventDelegate::Set(ChangeBtn->onClick, [weak] {
    if (auto* s = weak.Get()) s->OnClickChangeBtn();
  });
  widgets::EventDelegate::Set(backButton->onClick, [weak] {
    if (auto* s = weak.Get()) s->OnClickBackButton();
  });
}

void LordNicknameChangePopup::Start() {
  PopupController::Start();
  InitUI();
}

void LordNicknameChangePopup::InitUI() {
  const int kMin = GameConst::MinUserNickNameByteLen;
  const int kMax = GameConst::MaxUserNickNameByteLen;
  input->SetDefaultText(ui::LocalFormat(kLordInfoSheet, 10013, kMin));
  const int64_t held = GU::GetItemCount(ItemType::IT_ChangeLordName);
  ItemInfo.reset();
  const auto* slot = GU::GetInvenSlot(GU::MyInventories(), ItemType::IT_ChangeLordName);
  // Both a slot and a count above zero are needed for the item to pay. The slot is copied, so
  // later inventory changes do not switch the payment while the popup is open.
  if (slot && held > 0) ItemInfo = *slot;
  if (ItemInfo) {
    ItemTypeSprite->SetSpriteName("ChgLordName");
    ItemCountLabel->SetText(std::to_string(held));
  } else {
    ItemTypeSprite->SetSpriteName("GoldCoinResourceBoost");
    const auto* row = GU::GetItem_List(ItemType::IT_ChangeLordName);
    // The price is set only on this path, and OnClickChangeBtn reads it only when ItemInfo is
    // empty, so the two tests must stay the same.
    needGoldCoinValue = row ? row->GoldCoinCost : 0;
    ItemCountLabel->SetText(ui::UseGoldCoinUI::PriceText(needGoldCoinValue));
  }
  // The button starts disabled; the check at the end of this method decides whether it may be
  // pressed.
  Enable(*ChangeBtn, false);
  NotiLabel->SetText(ui::LocalFormat(
      kLordInfoSheet, 10010, GU::GetStringCount(true, kMin), GU::GetStringCount(true, kMax),
      GU::GetStringCount(false, kMin), GU::GetStringCount(false, kMax)));
  OnChangeNicknameInput();
}

void LordNicknameChangePopup::OnChangeNicknameInput() {
  const int kMax = GameConst::MaxUserNickNameByteLen;
  // The limit is applied before the text is read back, so the name that is checked, counted and
  // later sent is the one the field holds after the cut.
  GU::SetUIInputLimitText(*input, kMax);
  inputNickName = input->Value();
  SetValid(GU::CheckStringLordNickname(CurrentNickname(), inputNickName));
  ByteCountLabel->SetText(
      ui::LocalFormat("String_UI_Common", 0, GU::GetByteCount(inputNickName), kMax));
}

// Button and icon change together here, so the icon cannot show a valid name beside a disabled
// button.
void LordNicknameChangePopup::SetValid(bool valid) {
  Enable(*ChangeBtn, valid);
  CheckIcon->SetSpriteName(valid ? "icon_ok" : "icon_no");
}

void LordNicknameChangePopup::OnClickChangeBtn() {
  auto* hub = routine::Hub<routine::HubLord>();
  // The rule is tested again at the click, against the nickname the lord has at that moment.
  if (!hub || !GU::CheckStringLordNickname(CurrentNickname(), inputNickName)) return;
  // The gold callback carries its own copy of the name and no pointer to this popup, so editing
  // the field or closing the popup before the gold is confirmed does not affect it.
  const std::string name = inputNickName;
  if (ItemInfo) {
    hub->ReqChangeNicknameByItem(name);
    return;
  }
  auto* gold = ui::UIManager::instance()->MakePopup<ui::UseGoldCoinUI>(ui::PopupType::UseGoldCoin);
  if (!gold) return;
  gold->SetData(ui::LocalText(kLordInfoSheet, 10096), needGoldCoinValue, [name] {
    ui::UIManager::instance()->ClosePopup(ui::PopupType::UseGoldCoin);
    // The hub is looked up again because the confirmation comes later than the click.
    if (auto* h = routine::Hub<routine::HubLord>()) h->ReqChangeNicknameByGoldCoin(name);
  });
}

void LordNicknameChangePopup::OnClickBackButton() {
  ui::UIManager::instance()->ClosePopup(ui::PopupType::LordNicknameChange);
}

void LordNicknameChangePopup::OnNotiChangeNicknameSuccess() { OnClickBackButton(); }

void LordNicknameChangePopup::OnNotiChangeNicknameFail(ErrorCode error) {
  // The refused text stays in the field with Change disabled; the next edit runs the check again
  // and may enable it. Error codes other than the two below leave the notice as it is.
  SetValid(false);
  if (error == ErrorCode::EC_InvalidParam)
    NotiLabel->SetText(ui::LocalText(kLordInfoSheet, 10092));
  else if (error == ErrorCode::EC_ResourceAlreadyUsed)
    NotiLabel->SetText(ui::LocalText(kLordInfoSheet, 10094));
}

// Awake puts the observer on the popup's object, so the lookup finds it there; without the popup
// the reply is dropped.
void LordNicknameChangeObserver::OnNotiChangeNicknameSuccess() {
  if (auto* p = GetObject().GetComponent<LordNicknameChangePopup>())
    p->OnNotiChangeNicknameSuccess();
}

void LordNicknameChangeObserver::OnNotiChangeNicknameFail(ErrorCode error) {
  if (auto* p = GetObject().GetComponent<LordNicknameChangePopup>())
    p->OnNotiChangeNicknameFail(error);
}

}  // namespace content::lord
