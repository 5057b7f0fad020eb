// The rule helpers' notices on screen: an OK popup, a toast, the hub's offer for a lacking
// resource, and the popups they open by type name. The UI manager installs one sink as
// rules::NoticeSink while it lives.
//
//   rules::ShowToast("Saved");                    // a Text toast in NotifyPopup(Clone)
//   rules::ShowOKPopup("Not allowed");            // the one-button popup
//   rules::ShowPopupByName("FieldShop:Stamina");  // the field shop, its start tab as argument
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

  // "<PopupType>" or "<PopupType>:<tab>": the popup of that type opens (its placeholder until
  // its screen lands), given the tab's name as its one argument; an unknown type opens nothing.
  void OpenPopupByName(const std::string& popupType) override;
  bool IsPopupOpen(const std::string& popupType) const override;

  // The sink the UI manager installs.
  static RuleNoticeSink& Shared();
};

}  // namespace ui
