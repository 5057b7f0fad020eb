// Where the rule helpers tell the player why a check failed: an OK popup or a toast. The UI
// installs the sink (core::services::Set<rules::NoticeSink>(&sink)); without one the notice is
// dropped and only the check's result tells.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "tables/enums/TownEnums.h"
#include "tables/enums/WorldEnums.h"

namespace rules {

class NoticeSink {
 public:
  virtual ~NoticeSink() = default;
  virtual void OpenOKPopup(const std::string& explain) = 0;
  // The same under a title of its own.
  virtual void OpenTitledOKPopup(const std::string& title, const std::string& explain) {
    (void)title;
    OpenOKPopup(explain);
  }
  virtual void OpenNotifyPopup(const std::string& text) = 0;
  // The hub's offer to buy what a cost lacks.
  virtual void OpenLackResourcePopup(nDataTables::StackableType, int64_t /*missing*/) {}
  // An OK popup with its own title and button text.
  virtual void OpenOKPopup(const std::string& /*title*/, const std::string& explain,
                           const std::string& /*okText*/) {
    OpenOKPopup(explain);
  }
  // The notice that my alliance rank may not perform the function.
  virtual void OpenLackAlliancePrivilege(nDataTables::AlliancePrivilegeFunction) {}
  // A toast with its own icon.
  virtual void OpenIconNotifyPopup(const std::string& text, const std::string& /*sprite*/) {
    OpenNotifyPopup(text);
  }
  // An OK popup whose OK button runs `onOk`; closing it any other way drops the action.
  virtual void OpenActionPopup(const std::string& explain, const std::string& /*okText*/,
                               std::function<void()> /*onOk*/) {
    OpenOKPopup(explain);
  }
  // The same under a title of its own.
  virtual void OpenTitledActionPopup(const std::string& /*title*/, const std::string& explain,
                                     const std::string& okText, std::function<void()> onOk) {
    OpenActionPopup(explain, okText, std::move(onOk));
  }
  // Popups of the field that the rule helpers open or ask about, by the UI's popup type name
  // ("MarchCountLack", "FieldShop:Stamina", "AllianceMemberActionBtn", ...).
  virtual void OpenPopupByName(const std::string& /*popupType*/) {}
  virtual bool IsPopupOpen(const std::string& /*popupType*/) const { return false; }
};

void ShowOKPopup(const std::string& explain);
void ShowOKPopup(const std::string& title, const std::string& explain);
void ShowToast(const std::string& text);
void ShowLackResource(nDataTables::StackableType type, int64_t missing);
void ShowOKPopup(const std::string& title, const std::string& explain, const std::string& okText);
void ShowLackAlliancePrivilege(nDataTables::AlliancePrivilegeFunction function);
void ShowIconToast(const std::string& text, const std::string& sprite);
void ShowActionPopup(const std::string& explain, const std::string& okText,
                     std::function<void()> onOk);
void ShowTitledActionPopup(const std::string& title, const std::string& explain,
                           const std::string& okText, std::function<void()> onOk);
void ShowPopupByName(const std::string& popupType);
bool IsPopupShown(const std::string& popupType);

}  // namespace rules
