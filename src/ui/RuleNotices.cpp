/*
 * Turns requests from rule code into something on screen: OK popups and popups chosen by type go
 * through UIManager, toasts through NotifyUI, and the offer for a lacking resource through the hub
 * service. When an OK popup or the hub is not to be had, the request is dropped and the caller
 * gets no sign of it. Popups addressed by text have their type parsed from the name first.
 */
#include "ui/RuleNotices.h"

#include <any>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "base/Enum.h"

#include "core/services/Hub.h"
#include "core/services/Services.h"
#include "ui/NotifyUI.h"
#include "ui/PopupType.h"
#include "ui/Popups.h"
#include "ui/UIManager.h"

namespace ui {

void RuleNoticeSink::OpenOKPopup(const std::string& explain) {
  if (auto* ok = UIManager::instance()->MakePopup<OKPopup>(PopupType::OK)) ok->SetPopup(explain);
}

void RuleNoticeSink::OpenTitledOKPopup(const std::string& title, const std::string& explain) {
  if (auto* ok = UIManager::instance()->MakePopup<OKPopup>(PopupType::OK)) {
    ok->SetPopupTitle(title, explain);
  }
}

void RuleNoticeSink::OpenNotifyPopup(const std::string& text) {
  NotifyUI::OpenNotifyPopup(std::make_shared<NotifyObj>(text));
}

void RuleNoticeSink::OpenLackResourcePopup(nDataTables::StackableType type, int64_t missing) {
  if (missing <= 0) return;  // nothing lacks: no offer
  if (auto* hub = core::services::Get<core::services::Hub>())
    hub->OpenLackResourcePopup(type, missing);
}

void RuleNoticeSink::OpenOKPopup(const std::string& title, const std::string& explain,
                                 const std::string& okText) {
  if (auto* ok = UIManager::instance()->MakePopup<OKPopup>(PopupType::OK))
    ok->SetPopupTitle(title, explain, okText);
}

void RuleNoticeSink::OpenLackAlliancePrivilege(nDataTables::AlliancePrivilegeFunction function) {
  NotifyUI::OpenNotifyPopup(std::make_shared<NotifyObj>(function));
}

void RuleNoticeSink::OpenIconNotifyPopup(const std::string& text, const std::string& sprite) {
  NotifyUI::OpenNotifyPopup(std::make_shared<NotifyObj>(sprite, text));
}

void RuleNoticeSink::OpenActionPopup(const std::string& explain, const std::string& okText,
                                     std::function<void()> onOk) {
  // When no popup can be made, onOk is destroyed without having run, so rule code must not count
  // on it being called.
  auto* ok = UIManager::instance()->MakePopup<OKPopup>(PopupType::OK);
  if (!ok) return;
  if (okText.empty())
    ok->SetPopup(explain, std::move(onOk));
  else
    ok->SetPopupText(explain, okText, std::move(onOk));
}

void RuleNoticeSink::OpenTitledActionPopup(const std::string& title, const std::string& explain,
                                           const std::string& okText, std::function<void()> onOk) {
  if (auto* ok = UIManager::instance()->MakePopup<OKPopup>(PopupType::OK))
    ok->SetPopupTitle(title, explain, okText, std::move(onOk));
}

namespace {

// Parses the part before the first colon. With no colon, find gives npos and substr keeps the
// whole name.
std::optional<PopupType> TypeOfName(std::string_view name) {
  return base::ParseEnum<PopupType>(name.substr(0, name.find(':')));
}

}  // namespace

void RuleNoticeSink::OpenPopupByName(const std::string& popupType) {
  const auto type = TypeOfName(popupType);
  if (!type || *type == PopupType::None) return;
  auto* ui = UIManager::instance();
  const auto colon = popupType.find(':');
  if (colon == std::string::npos) {
    ui->MakePopup(*type);
    return;
  }
  // The cast only carries the number across, so HubPopup and PopupType must give a popup the same
  // value. "FieldShop:Stamina" passes "Stamina" as a std::string, and a name that ends in its
  // colon passes an empty one.
  ui->OpenPopupWithArgs(static_cast<core::services::HubPopup>(*type), false,
                        {std::any(popupType.substr(colon + 1))});
}

// The tab plays no part: "FieldShop:Stamina" and "FieldShop" give the same answer.
bool RuleNoticeSink::IsPopupOpen(const std::string& popupType) const {
  const auto type = TypeOfName(popupType);
  return type && UIManager::instance()->IsOpenPopup(*type);
}

RuleNoticeSink& RuleNoticeSink::Shared() {
  // Built on the first call and kept until the program exits, so the reference may be held.
  static RuleNoticeSink sink;
  return sink;
}

}  // namespace ui
