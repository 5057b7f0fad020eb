// The rule helpers' notices on screen: an OK popup, a toast, and the hub's offer for a lacking
// resource. The UI manager installs one sink as rules::NoticeSink while it lives.
//
//   rules::ShowToast("Saved");          // a Text toast in NotifyPopup(Clone)
//   rules::ShowOKPopup("Not allowed");  // the one-button popup
#pragma once

#include "rules/text/Notices.h"

namespace ui {

class RuleNoticeSink : public rules::NoticeSink {
 public:
  void OpenOKPopup(const std::string& explain) override;
  void OpenTitledOKPopup(const std::string& title, const std::string& explain) override;
  void OpenNotifyPopup(const std::string& text) override;
  // Forwarded to the hub, which owns the package and shop offers; without a hub, nothing shows.
  void OpenLackResourcePopup(nDataTables::StackableType type, int64_t missing) override;
  void OpenOKPopup(const std::string& title, const std::string& explain,
                   const std::string& okText) override;
  // The toast naming the lowest rank that may act.
  void OpenLackAlliancePrivilege(nDataTables::AlliancePrivilegeFunction function) override;

  void OpenIconNotifyPopup(const std::string& text, const std::string& sprite) override;
  void OpenActionPopup(const std::string& explain, const std::string& okText,
                       std::function<void()> onOk) override;
  void OpenTitledActionPopup(const std::string& title, const std::string& explain,
                             const std::string& okText, std::function<void()> onOk) override;

  // The sink the UI manager installs.
  static RuleNoticeSink& Shared();
};

}  // namespace ui
