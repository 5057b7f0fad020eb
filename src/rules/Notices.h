// Where the rule helpers tell the player why a check failed: an OK popup or a toast. The UI
// installs the sink (core::services::Set<rules::NoticeSink>(&sink)); without one the notice is
// dropped and only the check's result tells.
#pragma once

#include <string>

namespace rules {

class NoticeSink {
 public:
  virtual ~NoticeSink() = default;
  virtual void OpenOKPopup(const std::string& explain) = 0;
  virtual void OpenNotifyPopup(const std::string& text) = 0;
};

void ShowOKPopup(const std::string& explain);
void ShowToast(const std::string& text);

}  // namespace rules
