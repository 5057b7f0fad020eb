// The raid event's front page (popup RaidEvent): the countdown to the event's end (or start),
// the war button that takes the lord to the raid monster, lit while the lord holds a raid
// ticket, and the way to the rewards.
//
//   ui->MakePopup(ui::PopupType::RaidEvent);   // the event hall's raid row
//
// Parts: RemainTime, WarButton (WarButton/Effect), RewardButton, BackButton, CloseAllButton.
// The war button's state is read once, when the popup first shows. Main thread only.
#pragma once

#include "engine/Routine.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"

namespace content {

class RaidEventPopup : public ui::PopupController {
 public:
  widgets::Part<widgets::UILabel> remainTimeLabel{this, "RemainTime"};
  widgets::Part<widgets::UIButton> warButton{this, "WarButton"};
  widgets::Part<engine::Object> warEffect{this, "WarButton/Effect"};
  widgets::Part<widgets::UIButton> rewardButton{this, "RewardButton"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};
  widgets::Part<widgets::UIButton> closeAllButton{this, "CloseAllButton"};

  void Init();
  virtual void Timer();
  void OnDetailReward();
  void OnGoToWar();
  void OnClickBackButton() override;
  void OnCloseAllPopup();

 protected:
  void Awake() override;
  void Start() override;

 private:
  engine::RoutineHandle startTimer;
};

void RegisterRaidEventScreen();

}  // namespace content
