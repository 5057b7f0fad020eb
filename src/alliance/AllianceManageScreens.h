// Running the own alliance: the management screen (213) with the alliance's banner and the
// buttons the own rank may use by the privilege sheet; the configuration screen (214) with
// the change screens, each checked against the server's grants when tapped, and the leave or
// disband button; and the alliance chat block list (234), a shell without a request behind it.
//
//   ui->MakePopup(ui::PopupType::AllianceManage);
//   ui->MakePopup(ui::PopupType::AllianceConfig, true);
//
// The two screens may disagree for a rank: the management screen follows the sheet, the
// configuration screen the server. Main thread only.
#pragma once

#include <array>
#include <vector>

#include "tables/enums/WorldEnums.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

namespace alliance {

class AllianceManageUI : public ui::PopupController {
 public:
  enum class eManageButton {
    None = -1,
    Config = 0,
    Flag = 1,
    ETCAlliance = 2,
    AllianceInfo = 3,
    ContributionRank = 4,
    ChatUnblock = 5,
    ParticipationManage = 6,
    LeaveAlliance = 7,
    DisbandAlliance = 8,
  };
  static constexpr int kButtonCount = 9;

  widgets::Part<engine::Object> symbolPos{this, "Symbol"};
  widgets::Part<widgets::UILabel> AllianceNameLabel{this, "Name"};
  widgets::Part<widgets::UILabel> AllianceLeaderNameLabel{this, "Leader"};
  widgets::Part<widgets::UILabel> AlliancePowerLabel{this, "Power"};
  widgets::Part<widgets::UILabel> AllianceMemberCountLabel{this, "Members"};
  widgets::Part<widgets::UILabel> AllianceLanguageLabel{this, "Language"};
  widgets::Part<engine::Object> BtnGrid{this, "Buttons"};
  widgets::Part<widgets::UILabel> lbAdmissionType{this, "AdmissionType"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};
  std::array<widgets::UIButton*, kButtonCount> ManageBtns{};

  // The buttons of a rank holding `functions` (by the sheet) in an alliance of `memberCount`.
  static std::vector<eManageButton> ButtonsFor(
      const std::vector<nDataTables::AlliancePrivilegeFunction>& functions, int memberCount);
  // The button's object name under "Buttons".
  static const char* ButtonName(eManageButton button);

  void Init();
  void OnModifiedAllianceInfo();
  void SelectAllianceConfigBtn();
  void SelectAllianceFlagBtn();
  void SelectETCAllianceBtn();
  void SelectAllianceInfoBtn();
  void SelectAllianceContributionRankBtn();
  void SelectChatUnBlockBtn();
  void SelectParticipationManageBtn() {}
  void SelectLeaveAllianceBtn();
  void SelectDisbandAllianceBtn();
  void OnClickBackButton() override;

 protected:
  void Awake() override;
  void Start() override;
};

class AllianceConfigUI : public ui::PopupController {
 public:
  widgets::Part<engine::Object> grid{this, "Buttons"};
  widgets::Part<widgets::UILabel> Label_Disband{this, "Buttons/Leave/Label"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};
  std::vector<widgets::UIButton*> liConfigBtn;
  bool isDisband = false;
  int myGrade = 0;

  // Which function each change button checks, and which popup it opens.
  struct ConfigButton {
    const char* name;
    nDataTables::AlliancePrivilegeFunction function;
    ui::PopupType popup;
  };
  static const std::vector<ConfigButton>& ConfigButtons();

  void Init();
  void OnAllianceInitialBtn() { OpenChange(0); }
  void OnAllianceDeclareBtn() { OpenChange(1); }
  void OnAllianceAdmissionTypeBtn() { OpenChange(2); }
  void OnAllianceNameBtn() { OpenChange(3); }
  void OnAllianceLanguageBtn() { OpenChange(4); }
  void OnAlliancePrivilegeLevelNamesBtn() { OpenChange(5); }
  void SelectLeaveAllianceBtn();
  void OnClickBackButton() override;

 protected:
  void Awake() override;
  void Start() override;

 private:
  void OpenChange(std::size_t index);
};

// The alliance chat's blocked lords: nothing to list, since no request reaches the server.
class AllianceBlockLordPopup : public ui::PopupController {
 public:
  widgets::Part<engine::Object> grid{this, "Grid"};
  widgets::Part<widgets::UILabel> LabelCount{this, "Count"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};

  void ResetData() {}
  void RspAllianceBlockedLordList() {}
  void SetScroll();
  void OnClickBackButton() override;

 protected:
  void Awake() override;
};

}  // namespace alliance
