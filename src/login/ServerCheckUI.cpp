#include "login/ServerCheckUI.h"

#include "engine/Engine.h"
#include "net/NetworkErrorActionManager.h"
#include "rules/TimeUtils.h"
#include "text/QorLocal.h"

namespace login {

void ServerCheckUI::Awake() {
  PopupController::Awake();
  auto weak = WeakAs<ServerCheckUI>();
  widgets::EventDelegate::Set(OKButton->onClick, [weak] {
    if (auto* self = weak.Get()) self->OnClickOKButton();
  });
}

void ServerCheckUI::SetData(int64_t, int64_t EndTime) {
  bStartTimer = EndTime != 0;
  if (!bStartTimer) {
    CheckTimerLabel->SetText("");
    return;
  }
  dt = rules::GameUtils::ConvertNanoToUTCDateTime(EndTime / 1000000000 * 1000000000);
  ShowRemaining();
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

void RegisterServerCheckPopup() {
  ui::UIManager::RegisterPopupController<ServerCheckUI>(ui::PopupType::ServerCheck);
}

}  // namespace login
