// The maintenance notice: a countdown to the announced end of the maintenance (none when the
// end is unknown), a link to the game's web page, and an OK that quits. Times are server ticks
// (nanoseconds since 1970, UTC); the countdown runs on the device clock and stays at "00:00"
// once the end has passed.
#pragma once

#include <cstdint>

#include "base/DateTime.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"

namespace login {

class ServerCheckUI : public ui::PopupController {
 public:
  widgets::Part<widgets::UILabel> CheckTimerLabel{this, "CheckTimer"};
  widgets::Part<widgets::UIButton> OKButton{this, "OkButton"};
  bool bStartTimer = false;
  base::DateTime dt;

  void SetData(int64_t StartTime, int64_t EndTime);
  void OnClickOKButton();
  // The notice stays until the user quits.
  void OnClickBackButton() override {}

 protected:
  void Awake() override;
  void Update() override;

 private:
  void ShowRemaining();
};

void RegisterServerCheckPopup();

}  // namespace login
