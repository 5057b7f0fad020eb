/*
 * Fills a maintenance window from a pair of ticks and keeps its countdown current. SetData, called
 * directly or through SetQueuedArgs, turns the end tick into dt and picks the link row; Update
 * then rewrites the timer text while bStartTimer is set. The row kept in mapping decides both
 * whether the link button shows and which page it opens.
 */
#include "login/ServerCheckUI.h"

#include "base/NanoTicks.h"
#include "core/ApplicationData.h"
#include "engine/Engine.h"
#include "net/NetworkErrorActionManager.h"
#include "rules/text/TimeUtils.h"
#include "text/QorLocal.h"

namespace login {

void ServerCheckUI::Awake() {
  PopupController::Awake();
  // The click handlers hold a weak handle, so a click that arrives after the window is gone does
  // nothing.
  auto weak = WeakAs<ServerCheckUI>();
  widgets::EventDelegate::Set(OKButton->onClick, [weak] {
    if (auto* self = weak.Get()) self->OnClickOKButton();
  });
  widgets::EventDelegate::Set(LinkButton->onClick, [weak] {
    if (auto* self = weak.Get()) self->OnLink();
  });
  OKLabel->SetText(text::QorLocal::Get("String_UI_OK", 50003));
}

void ServerCheckUI::SetQueuedArgs(const std::vector<std::any>& args) {
  // The pointer form of any_cast gives null on a type mismatch instead of throwing. Unless there
  // are exactly two int64_t values, the call changes nothing.
  const auto* start = args.size() == 2 ? std::any_cast<int64_t>(&args[0]) : nullptr;
  const auto* end = args.size() == 2 ? std::any_cast<int64_t>(&args[1]) : nullptr;
  if (start && end) SetData(*start, *end);
}

void ServerCheckUI::SetData(int64_t, int64_t EndTime) {
  bStartTimer = EndTime != 0;
  if (bStartTimer) {
    dt = rules::GameUtils::ConvertNanoToUTCDateTime(base::SecToNano(base::NanoToSec(EndTime)));
    ShowRemaining();
  } else {
    CheckTimerLabel->SetText("");
  }
  SetLink();
}

void ServerCheckUI::SetLink() {
  // Cleared first, so that a repeated call cannot keep the row of an earlier language.
  mapping.reset();
  const auto language = core::ApplicationData::GameLanguageType();
  for (const auto& row : datatables::LanguageTable()->WebSiteLink_LanguageMapping) {
    if (language && row.SystemLanguageType == *language) {
      mapping = row;
      break;
    }
  }
  // Without a row for the language there is no page to open: the button goes.
  LinkButton->GetObject().SetActive(mapping.has_value());
  if (!mapping) return;
  linkLabel->SetText(text::QorLocal::Get(net::NetworkErrorActionManager::kNetworkErrorSheet,
                                         mapping->ButtonString));
  linkSprite->SetSpriteName(mapping->ButtonImage);
}

void ServerCheckUI::ShowRemaining() {
  const base::TimeSpan left = dt - GetEngine().UtcNow();
  CheckTimerLabel->SetText(
      text::QorLocal::Format(net::NetworkErrorActionManager::kNetworkErrorSheet, 100005,
                             rules::GameUtils::GetTimeText(left)));
}

void ServerCheckUI::Update() {
  if (bStartTimer) ShowRemaining();
}

void ServerCheckUI::OnClickOKButton() { GetEngine().Quit(); }

void ServerCheckUI::OnLink() {
  if (!mapping) return;
  if (auto* manager = ui::UIManager::instance()) manager->OpenUrl(mapping->URL_Title);
}

void RegisterServerCheckPopup() {
  ui::UIManager::RegisterPopupController<ServerCheckUI>(ui::PopupType::ServerCheck);
}

}  // namespace login
