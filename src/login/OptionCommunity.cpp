/*
 * Fills the community, terms and gift-code popups and sends the coupon request. Community rows are
 * chosen from a table by the country code in the login reply, and a click on one opens its link
 * through the UI manager. The gift-code page hands the typed text to ReqUseCoupon; a successful
 * reply goes to the lord hub, and the page closes when its observer component hears OnUseCoupon.
 * Handlers into pages and rows hold weak references, so an event that arrives after its target is
 * gone does nothing.
 */
#include "login/OptionCommunity.h"

#include "core/GameData.h"
#include "net/LoginServerApi.h"
#include "net/NetworkManager.h"
#include "protocol/LoginServerRecords.h"
#include "routine/HubAccess.h"
#include "routine/HubCore.h"
#include "routine/lord/HubLord.h"
#include "rules/device/TableCache.h"
#include "rules/text/TextCheck.h"
#include "text/QorLocal.h"
#include "ui/UIText.h"

namespace login {

CLIENT_ENUM_DEFINE(OptionTermsUIType, LOGIN_ENUM_OptionTermsUIType)

using ui::PopupType;

void ReqUseCoupon(const std::string& code) {
  auto* hub = routine::Hub<routine::HubCore>();
  // The code is checked on the device first, so a refused one costs no request. The returned value
  // is the notice text itself.
  if (const auto refused = rules::GameUtils::CouponRefusal(code)) {
    if (hub) hub->OpenNotifyPopup(*refused);
    return;
  }
  auto* net = net::NetworkManager::instance();
  if (!net) return;
  // Failures (HTTP, empty or non-zero replies) are reported by the network manager.
  net->ReqLoginGetSend(
      net::LoginGetPacketType::UseCoupon, net::ReqUseCoupon_data::FromGameData(code),
      [](const std::any&, const std::any&) {
        // The hub is looked up when the reply arrives, so the callback holds no pointer that could
        // outlive it.
        if (auto* h = routine::Hub<routine::HubLord>()) h->RspUseCoupon();
      },
      nullptr, true);
}

void OptionCommunityList::SetInfo(const nDataTables::cWebSiteLink_Community& row) {
  iconSprite->SetSpriteName(row.IconImage);
  nameLabel->SetText(text::QorLocal::Get("String_UI_OptionSetting", row.CommunityStringKey));
  auto weak = WeakAs<OptionCommunityList>();
  // The handler gets its own copy of the URL, so a later click does not need the table row.
  std::string link = row.URL_Title;
  widgets::EventDelegate::Set(button->onClick, [weak, link] {
    if (auto* s = weak.Get()) s->OnMoveLink(link);
  });
}

void OptionCommunityList::OnMoveLink(const std::string& link) {
  if (auto* m = ui::UIManager::instance()) m->OpenUrl(link);
}

std::vector<const nDataTables::cWebSiteLink_Community*> OptionCommunityUI::SelectRows(
    std::span<const nDataTables::cWebSiteLink_Community> table, const std::string& country,
    const std::string& defaultWord) {
  // The result points into the table, so it is valid only while the table's storage stays in
  // place.
  std::vector<const nDataTables::cWebSiteLink_Community*> out;
  for (const auto& r : table)
    if (r.IPCode == country) out.push_back(&r);
  // With rows US, KR, KR, US and default word US, country KR gives both KR rows, while FR gives
  // only the first US row. If the default word matches nothing either, the result is empty.
  if (out.empty()) {
    for (const auto& r : table) {
      if (r.IPCode != defaultWord) continue;
      out.push_back(&r);
      break;
    }
  }
  return out;
}

void OptionCommunityUI::Start() {
  std::string country;
  // Without a login reply or a country code the string stays empty, and the default word decides
  // unless a row has an empty IPCode.
  if (const auto& login = core::GameData::rspLoginByExtAuthkey)
    country = login->CountryCodeFromIP.value_or("");
  const auto& table = datatables::LanguageTable()->WebSiteLink_Community;
  auto selected = SelectRows(table, country,
                             rules::GameUtils::GetConstStringValue(
                                 nDataTables::ConstValueType::CVT_Commuity_DefaultNationWord));
  for (const auto* row : selected) {
    auto* item =
        widgets::CreateView<OptionCommunityList>(GetEngine(), "", &grid->GetObject(), row->IPCode);
    item->SetInfo(*row);
    rows.push_back(item);
  }
  grid->Reposition();
}

void OptionTermsUI::SetData(OptionTermsUIType type) {
  textList->Clear();
  // All three numbers are keys of the same text sheet. An unknown type returns with the list
  // already cleared and both titles untouched.
  int title = 0, content = 0, body = 0;
  if (type == OptionTermsUIType::Terms) {
    title = 30009, content = 0, body = 1;
  } else if (type == OptionTermsUIType::Policy) {
    title = 30010, content = 2, body = 3;
  } else {
    return;
  }
  lbPopupTitle->SetText(ui::LocalText("String_UI_OptionSetting", title));
  lbContentTitle->SetText(ui::LocalText("String_UI_OptionSetting", content));
  textList->Add(ui::LocalText("String_UI_OptionSetting", body));
}

void OptionGiftCodeUI::Awake() {
  OptionPage::Awake();
  // The page's two buttons: redeem the typed code, or paste one from the clipboard.
  BindButton("UseButton", &OptionGiftCodeUI::OnUse);
  BindButton("PasteButton", &OptionGiftCodeUI::OnPaste);
  for (auto [path, key] : {std::pair{"UseButton/Label", 90001}, {"PasteButton/Label", 90002}}) {
    engine::Object* o = widgets::FindOrCreatePath(GetObject(), path);
    auto* label = o->GetComponent<widgets::UILabel>();
    if (!label) label = o->AddComponent<widgets::UILabel>();
    // A caption is set only where the label is still empty, so text that the template supplies
    // wins.
    if (label->Text().empty()) label->SetText(ui::LocalText("String_UI_OptionSetting", key));
  }
  auto weak = WeakAs<OptionGiftCodeUI>();
  GetObject().AddComponent<GiftCodeObserver>()->onUseCoupon = [weak] {
    if (auto* s = weak.Get()) s->OnUseCoupon();
  };
}

void OptionGiftCodeUI::OnUse() { ReqUseCoupon(input->Value()); }

// Replaces the whole input instead of inserting at the cursor. Until a clipboard reader is
// installed, pasting empties the field.
void OptionGiftCodeUI::OnPaste() { input->SetValue(clipboardText ? clipboardText() : ""); }

void OptionGiftCodeUI::OnUseCoupon() { OnClickBackButton(); }

void RegisterCommunityPopups() {
  ui::UIManager::RegisterPopupController<OptionCommunityUI>(PopupType::OptionCommunity);
  ui::UIManager::RegisterPopupController<OptionTermsUI>(PopupType::OptionTerms);
  ui::UIManager::RegisterPopupController<OptionGiftCodeUI>(PopupType::OptionGiftCode);
}

}  // namespace login
