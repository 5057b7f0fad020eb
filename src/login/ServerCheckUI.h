// The maintenance notice: a countdown to the announced end of the maintenance (none when the
// end is unknown), a button to the game's web page in the game language, and an OK that quits.
// Times are server ticks (nanoseconds since 1970, UTC); the countdown runs on the device clock
// and stays at "00:00" once the end has passed.
//
//   ui::UIManager::instance()->OpenServerCheckPopup(startTick, endTick);   // or, directly:
//   notice->SetData(startTick, endTick);
#pragma once

#include <cstdint>
#include <optional>

#include "base/DateTime.h"
#include "tables/groups/LanguageTable.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

namespace login {

class ServerCheckUI : public ui::PopupController {
 public:
  widgets::Part<widgets::UILabel> CheckTimerLabel{this, "CheckTimer"};
  widgets::Part<widgets::UIButton> OKButton{this, "OkButton"};
  widgets::Part<widgets::UILabel> OKLabel{this, "OkButton/Label"};
  widgets::Part<widgets::UIButton> LinkButton{this, "LinkButton"};
  widgets::Part<widgets::UILabel> linkLabel{this, "LinkButton/Label"};
  widgets::Part<widgets::UISprite> linkSprite{this, "LinkButton/Sprite"};
  // The web-link row of the game language; none when the table has no row for it.
  std::optional<nDataTables::cWebSiteLink_LanguageMapping> mapping;
  bool bStartTimer = false;
  base::DateTime dt;

  void SetData(int64_t StartTime, int64_t EndTime);
  void SetLink();
  void OnClickOKButton();
  void OnLink();
  // The notice stays until the user quits.
  void OnClickBackButton() override {}
  // The manager hands the window over as (start, end) ticks.
  void SetQueuedArgs(const std::vector<std::any>& args) override;

 protected:
  void Awake() override;
  void Update() override;

 private:
  void ShowRemaining();
};

void RegisterServerCheckPopup();

}  // namespace login
