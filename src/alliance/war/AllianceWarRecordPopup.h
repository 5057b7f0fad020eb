// The alliance's past battles, newest first as the hub keeps them: who attacked whom, who won,
// single or rally battle, and how long ago. Rebuilt when it opens and on every new history list.
//
//   ui->MakePopup(ui::PopupType::AllianceWarRecord);   // the war board's record button
//
// Main thread only.
#pragma once

#include "protocol/MarchRecords.h"
#include "ui/UIManager.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

namespace alliance {

class AllianceWarRecordList : public widgets::View {
 public:
  widgets::Part<widgets::UISprite> iconSprite{this, "Icon"};
  widgets::Part<widgets::UILabel> attackerResultLabel{this, "AttackerResult"};
  widgets::Part<widgets::UILabel> attackerNicknameLabel{this, "Attacker"};
  widgets::Part<widgets::UILabel> defenderResultLabel{this, "DefenderResult"};
  widgets::Part<widgets::UILabel> defenderNicknameLabel{this, "Defender"};
  widgets::Part<widgets::UILabel> timeLabel{this, "Time"};

  void SetInfo(const packet_client2continent::AllianceWarResult& record);
};

class AllianceWarRecordPopup : public ui::PopupController {
 public:
  widgets::Part<engine::Object> peaceMessageLabel{this, "Peace"};
  widgets::Part<widgets::UILabel> peaceText{this, "Peace/Label"};
  widgets::Part<engine::Object> grid{this, "Scroll/Grid"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};

  void Init() { SetPopup(); }
  void OnAllianceWarHistoryList() { SetPopup(); }
  void OnClickBackButton() override;

 protected:
  void Awake() override;
  void Start() override;

 private:
  void SetPopup();
};

void RegisterAllianceWarRecordPopup();

}  // namespace alliance
