// The own alliance's privilege table: one row per function with one button per rank, which the
// leader may switch for the two lowest ranks.
//
//   ui->MakePopup(ui::PopupType::AllianceDetailRight);   // asks for the table, then draws it
//
// The editor flips copies: the held table changes only when the server accepts the update, and
// leaving edit mode by the back button puts every flip back. Main thread only.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "protocol/AllianceRecords.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

namespace alliance {

class AllianceDetailRightPopup;

class AllianceDetailRightButton : public widgets::View {
 public:
  widgets::Part<widgets::UIButton> MainButton{this, "Button"};
  widgets::Part<widgets::UISprite> background{this, "Button"};
  widgets::Part<widgets::UISprite> ButtonLabel{this, "Mark"};
  bool hasData = false;
  packet_client2continent::AllianceGroup2Function m_Data;
  bool isLock = false;
  bool clickable = false;

  void SetData(const packet_client2continent::AllianceGroup2Function* data);
  void SetButtonActive(bool active) { clickable = active; }
  // A record of rank 1 or 2 of a function that may be edited.
  bool CheckToSetting() const;
  void OnClcik_Main();

 protected:
  void Awake() override;
};

class AllianceDetailRightList : public widgets::View {
 public:
  static constexpr int kButtons = 5;
  widgets::Part<widgets::UILabel> LabelTitle{this, "Title"};
  widgets::Part<engine::Object> TrGrid{this, "Grades"};
  std::vector<AllianceDetailRightButton*> ButtonObjects;

  void SetUI(const std::vector<packet_client2continent::AllianceGroup2Function>& datas);
  void SetButtonActive(bool isActive);
};

class AllianceDetailRightPopup : public ui::PopupController {
 public:
  using Records = std::vector<packet_client2continent::AllianceGroup2Function>;

  widgets::Part<widgets::UIButton> gBtSettingRight{this, "SettingButton"};
  widgets::Part<widgets::UILabel> ButtonLabel{this, "SettingButton/Label"};
  widgets::Part<widgets::UILabel> SettingLabel{this, "SettingLabel"};
  widgets::Part<engine::Object> grid{this, "Grid"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};
  std::vector<AllianceDetailRightList*> liAllianceDetailRightList;
  bool isBlindMode = true;
  Records m_TempDatas;
  // Function number to its five records (ranks 1 to 5), in function order.
  std::vector<std::pair<uint16_t, Records>> m_Datas;

  void OnRightSetting();
  void OnClickBackButton() override;
  // A button flipped its record: a second flip of the same pair takes the change back.
  void OnChangeData(const packet_client2continent::AllianceGroup2Function& data);
  void OnAlliancePrivilegeFunction();
  void OnUpdateAlliancePrivilegeFunction();

 protected:
  void Awake() override;
  void Start() override;

 private:
  void BuildMap();
  void Draw();
  void SetBtSettingRight();
  void SetMode(bool blind);
};

void RegisterAllianceDetailRightPopup();

}  // namespace alliance
