// The small screens that change one thing of my alliance each: its name, its initial, its
// language, its admission rule, its declaration, its notice and the names of its five ranks.
//
//   ui->MakePopup(ui::PopupType::ChangeAllianceName);   // the configuration screen's rows
//   ui->MakePopup(ui::PopupType::AllianceNoticeChange); // the lobby's notice button
//
// Each checks its input locally (byte counters, the text rules) and sends one request; the
// held alliance record changes only once the server accepted it. Name and initial cost gold
// coins. An initial is sent only after the server confirmed that very text free. Main thread
// only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "alliance/AllianceLobbyUI.h"
#include "tables/enums/SystemEnums.h"
#include "tables/enums/WorldEnums.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"
#include "widgets/Tween.h"
#include "widgets/UIInput.h"

namespace packet_client2continent {
struct AllianceInfo4Join;
struct MyAllianceInfo;
}  // namespace packet_client2continent

namespace alliance {

class ChangeAllianceNameUI : public ui::PopupController {
 public:
  widgets::Part<widgets::UIInput> NameInput{this, "NameInput"};
  widgets::Part<widgets::UILabel> lbHelp{this, "Help"};
  widgets::Part<widgets::UILabel> lbCost{this, "ChangeButton/Cost"};
  widgets::Part<widgets::UILabel> byteCountLabel{this, "Byte"};
  widgets::Part<widgets::UISprite> spCheck{this, "Check"};
  widgets::Part<widgets::UIButton> btNameChange{this, "ChangeButton"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};
  std::string MyAllianceName;

  static int Cost();
  void Init();
  void OnChangeInput();
  void OnRspCheckAllianceName(bool notExist);
  void SelectChangeBtn();
  void OnClickBackButton() override;

 protected:
  void Awake() override;
  void Start() override;
};

class ChangeAllianceInitialUI : public ui::PopupController {
 public:
  widgets::Part<widgets::UIInput> inputIntial{this, "InitialInput"};
  widgets::Part<widgets::UILabel> lbHelp{this, "Help"};
  widgets::Part<widgets::UILabel> lbCost{this, "ChangeButton/Cost"};
  widgets::Part<widgets::UILabel> byteCountLabel{this, "Byte"};
  widgets::Part<widgets::UISprite> spCheck{this, "Check"};
  widgets::Part<widgets::UIButton> btInitialChange{this, "ChangeButton"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};
  std::string sName;        // the last text whose check is recorded
  bool isOverlap = true;    // taken, or not checked yet
  bool isCheck = false;     // a lookup is out
  std::string pendingName;  // the text that lookup asks about
  std::string MyAllianceInitial;

  static int Cost();
  // Exactly the initial's length of English letters and digits, no filtered word, spaced
  // correctly; `report` shows why not.
  static bool CheckCorrectInitial(const std::string& text, bool report);
  void Init();
  void OnChangeInput();
  void OnAllianceInfoByInitial(bool overlap);
  void SelectChangeBtn();
  void OnClickBackButton() override;

 protected:
  void Awake() override;
  void Start() override;

 private:
  void ShowCheckState();
};

class ChangeAllianceLanguageUI : public ui::PopupController {
 public:
  widgets::Part<engine::Object> uiTable{this, "Table"};
  widgets::Part<widgets::UIButton> changeButton{this, "ChangeButton"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};
  std::vector<widgets::UISprite*> liCheck;
  std::vector<widgets::UIToggle*> liToggle;
  nDataTables::SystemLanguageType language{};

  void Init();
  void OnToggleMode(int index);
  void OnChangeLanguage();
  void OnClickBackButton() override;

 protected:
  void Awake() override;
  void Start() override;
};

class UpdateAllianceAdmissionTypeUI : public ui::PopupController {
 public:
  // The knob's two places and the background's two heights.
  static constexpr float kKnobStartX = -40;
  static constexpr float kKnobEndX = 40;
  static constexpr int kBgStartHeight = 420;
  static constexpr int kBgEndHeight = 220;

  widgets::Part<widgets::UIToggle> AdmissionTypeToggle{this, "AdmissionToggle"};
  widgets::Part<widgets::UIInput> LevelInput{this, "Requisite/LevelInput"};
  widgets::Part<widgets::UIInput> PowerInput{this, "Requisite/PowerInput"};
  widgets::Part<widgets::UILabel> lbAdmissionType{this, "Type"};
  widgets::Part<widgets::UILabel> lbHelp{this, "Help"};
  widgets::Part<widgets::UISprite> SpriteStick{this, "AdmissionToggle/Stick"};
  widgets::Part<widgets::UISprite> SpriteBg{this, "Background"};
  widgets::Part<widgets::UIButton> confirmButton{this, "ConfirmButton"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};
  widgets::TweenPosition* TweenPos = nullptr;
  TweenHeight* TweenHei = nullptr;
  nDataTables::AllianceAdmissionType type{};
  uint8_t level = 1;
  int64_t power = 1;
  bool isFirst = true;

  static int CastleMaxLevel();
  void OnTGAdmissionType();
  void OnLevelChange();
  void OnPowerChange();
  void OnLevelSubmit() { OnLevelChange(); }
  void OnPowerSubmit() { OnPowerChange(); }
  void SelectConfirmBtn();
  void OnClickBackButton() override;

 protected:
  void Awake() override;
  void Start() override;

 private:
  void ShowType(bool requisite);
};

class UpdateAllianceDeclareUI : public ui::PopupController {
 public:
  widgets::Part<widgets::UIInput> DeclareInput{this, "DeclareInput"};
  widgets::Part<widgets::UILabel> byteCountLabel{this, "Byte"};
  widgets::Part<widgets::UIButton> saveButton{this, "SaveButton"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};

  void Init();
  void OnChangeInput();
  void SelectSaveBtn();
  void OnUpdateAllianceDeclare() { Init(); }
  void OnClickBackButton() override;

 protected:
  void Awake() override;
  void Start() override;
};

class AllianceNoticeChangePopup : public ui::PopupController {
 public:
  widgets::Part<widgets::UIInput> Input_Notice{this, "NoticeInput"};
  widgets::Part<widgets::UILabel> byteCountLabel{this, "Byte"};
  widgets::Part<widgets::UIButton> changeButton{this, "ChangeButton"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};

  void Init();
  void OnChangeInput();
  void OnClickNoticeChange();
  void OnClickBackButton() override;

 protected:
  void Awake() override;
  void Start() override;
};

class AlliancePrivilegeLevelNamesChangePopup : public ui::PopupController {
 public:
  static constexpr int kRanks = 5;
  std::vector<widgets::UILabel*> lbLiFormerLevelName;
  std::vector<widgets::UIInput*> inputLiNewLevelName;
  std::vector<std::string> privilegeLvNameList;
  widgets::Part<engine::Object> rows{this, "Rows"};
  widgets::Part<widgets::UIButton> confirmButton{this, "ConfirmButton"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};

  void OnChangeInput();
  void OnChange();
  void OnClickBackButton() override;

 protected:
  void Awake() override;
  void Start() override;
};

void RegisterAllianceProfileChangePopups();

}  // namespace alliance
