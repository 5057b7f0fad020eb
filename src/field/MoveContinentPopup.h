// The continent move: the conditions of moving the town to the continent being observed (food
// limit, move items, castle level limit, account age with a live countdown) and, once they
// allow it, the request to move.
//
//   ui->MakePopup(ui::PopupType::MoveContinent);   // from the tile action buttons
//
// Main thread only; the countdown routine belongs to the popup and ends with it.
#pragma once

#include "engine/Routine.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"

namespace field {

class MoveContinentPopup : public ui::PopupController {
 public:
  widgets::Part<widgets::UILabel> itemCountLabel{this, "ItemCount"};
  widgets::Part<widgets::UILabel> explainLabel{this, "Explain"};
  widgets::Part<widgets::UILabel> levelLimitLabel{this, "LevelLimit"};
  widgets::Part<widgets::UILabel> createTimeLimitLabel{this, "CreateTimeLimit"};
  widgets::Part<widgets::UIButton> moveButtonObj{this, "MoveButton"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};

  void OnInit();
  static engine::Routine CreateTimeTimer(MoveContinentPopup* self);
  // The account-age line once: the time left before the limit, or the limit itself once past.
  void ShowCreateTimeLimit();
  void OnMoveContinent();
  void OnClickBackButton() override;

 protected:
  void Awake() override;
  void Start() override;
};

void RegisterMoveContinentPopup();

}  // namespace field
