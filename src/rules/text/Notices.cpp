/*
 * Passes each notice on to the installed NoticeSink, which is looked up anew on every call, so a
 * sink may be set or replaced between two notices. Without a sink the Show functions return
 * normally, and a caller cannot tell from them whether the player saw anything.
 */
#include "rules/text/Notices.h"

#include "core/services/Services.h"

namespace rules {

void ShowOKPopup(const std::string& explain) {
  if (auto* sink = core::services::Get<NoticeSink>()) sink->OpenOKPopup(explain);
}
void ShowOKPopup(const std::string& title, const std::string& explain) {
  if (auto* sink = core::services::Get<NoticeSink>()) sink->OpenTitledOKPopup(title, explain);
}

void ShowToast(const std::string& text) {
  if (auto* sink = core::services::Get<NoticeSink>()) sink->OpenNotifyPopup(text);
}

void ShowLackResource(nDataTables::StackableType type, int64_t missing) {
  if (auto* sink = core::services::Get<NoticeSink>()) sink->OpenLackResourcePopup(type, missing);
}

// Reaches the three-text OpenOKPopup, whereas the two-text form goes to OpenTitledOKPopup; a sink
// that overrides one has not covered the other.
void ShowOKPopup(const std::string& title, const std::string& explain, const std::string& okText) {
  if (auto* sink = core::services::Get<NoticeSink>()) sink->OpenOKPopup(title, explain, okText);
}

void ShowLackAlliancePrivilege(nDataTables::AlliancePrivilegeFunction function) {
  if (auto* sink = core::services::Get<NoticeSink>()) sink->OpenLackAlliancePrivilege(function);
}

void ShowIconToast(const std::string& text, const std::string& sprite) {
  if (auto* sink = core::services::Get<NoticeSink>()) sink->OpenIconNotifyPopup(text, sprite);
}

// Without a sink onOk is destroyed unrun, so work that must happen in any case cannot be left to
// it.
void ShowActionPopup(const std::string& explain, const std::string& okText,
                     std::function<void()> onOk) {
  if (auto* sink = core::services::Get<NoticeSink>())
    sink->OpenActionPopup(explain, okText, std::move(onOk));
}

void ShowTitledActionPopup(const std::string& title, const std::string& explain,
                           const std::string& okText, std::function<void()> onOk) {
  if (auto* sink = core::services::Get<NoticeSink>())
    sink->OpenTitledActionPopup(title, explain, okText, std::move(onOk));
}

void ShowPopupByName(const std::string& popupType) {
  if (auto* sink = core::services::Get<NoticeSink>()) sink->OpenPopupByName(popupType);
}

// Without a sink no popup counts as open.
bool IsPopupShown(const std::string& popupType) {
  const auto* sink = core::services::Get<NoticeSink>();
  return sink && sink->IsPopupOpen(popupType);
}

}  // namespace rules
