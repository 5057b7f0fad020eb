// The capture and injury popup (PopupType GreatManPlunderInfo): a great man carried off or held
// captive (behind bars, with the captor's town as a map link and a message button) or injured
// (with a cross and a pay-gold recovery), his state with a live countdown and what happened to
// him. It follows the held record and closes once he is neither captured nor injured.
//
//   ui->MakePopup<content::GreatManPlunderInfoPopup>(ui::PopupType::GreatManPlunderInfo)
//       ->SetInfo(record);
//
// Names and initials from other lords are shown as plain text.
#pragma once

#include <cstdint>
#include <string>

#include "core/GameNotification.h"
#include "protocol/SocialRecords.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"
#include "widgets/View.h"

namespace content {

class GreatManPlunderInfoPopup : public ui::PopupController {
 public:
  widgets::Part<widgets::UILabel> stateTitleLabel{this, "StateTitle"};
  widgets::Part<widgets::UILabel> stateLabel{this, "State"};
  widgets::Part<widgets::UILabel> stateExplain{this, "StateExplain"};
  widgets::Part<widgets::UILabel> greatmanHistoryLabel{this, "History"};
  widgets::Part<widgets::UILabel> greatmanTypeLabel{this, "Name"};
  widgets::Part<widgets::UILabel> goldCoinLabel{this, "RecoveryButton/GoldCoin"};
  widgets::Part<widgets::UITexture> greatmanTexture{this, "Portrait"};
  widgets::Part<engine::Object> grilleObj{this, "Bars"};
  widgets::Part<engine::Object> crossObj{this, "Cross"};
  widgets::Part<widgets::UIButton> messageBtnObj{this, "MessageButton"};
  widgets::Part<widgets::UIButton> recoveryBtnObj{this, "RecoveryButton"};
  widgets::Part<widgets::UILabel> coordinateBtn{this, "Coordinate"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};

  packet_client2continent::GreatmanInfo greatmanInfo;
  int64_t needGoldCoinForRecovery = 0;

  void SetInfo(const packet_client2continent::GreatmanInfo& info);
  void SetFalse();
  void SetBG();
  void SetHistory();
  // The countdowns, at server tick `now` (what each frame runs).
  void UpdateCountdown(int64_t now);
  void OnClickMessageToLordbutton();
  void OnClickRecoveryButton();
  void OnChangeGreatmanInfo();

 protected:
  void Awake() override;
  void Update() override;

 private:
  std::string shownState_;
  std::string shownGold_;
};

class GreatManPlunderInfoObserver : public core::GameNotification {
 public:
  void OnChangeGreatmanInfo() override;
};

}  // namespace content
