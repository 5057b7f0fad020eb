// Joining by application, both sides. The applicant writes a letter to a requisite alliance
// (or sees the conditions he misses); a member with admission rights reads the pending
// applications and approves or rejects each.
//
//   alliance::OpenWithArgs(ui::PopupType::AllianceAdmissionLetter, {info});   // the join button
//   ui->MakePopup(ui::PopupType::AllianceMemberAdmission);                    // the reviewer
//
// An approval is refused here while the alliance is at its member cap; the replies ask for the
// admission list again, whose hook redraws the reviewer. Main thread only.
#pragma once

#include <any>
#include <vector>

#include "protocol/AllianceRecords.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"
#include "widgets/UIInput.h"

namespace alliance {

class AllianceAdmissionLetterPopup : public ui::PopupController {
 public:
  widgets::Part<widgets::UIInput> inputAdmissionLetter{this, "LetterInput"};
  widgets::Part<widgets::UIButton> sendButton{this, "SendButton"};
  widgets::Part<widgets::UILabel> sendLabel{this, "SendButton/Label"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};
  packet_client2continent::AllianceInfo4Join allianceInfo;

  void SetInfo(const packet_client2continent::AllianceInfo4Join& _AllianceInfo);
  void SetQueuedArgs(const std::vector<std::any>& args) override;
  void OnChangeInput();
  void OnAdmission();
  void OnClickBackButton() override;

 protected:
  void Awake() override;
};

class AllianceNoAdmissionPopup : public ui::PopupController {
 public:
  widgets::Part<widgets::UILabel> levelLabel{this, "Level"};
  widgets::Part<widgets::UILabel> powerLabel{this, "Power"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};
  packet_client2continent::AllianceInfo4Join allianceInfo;

  void SetInfo(const packet_client2continent::AllianceInfo4Join& _allianceInfo);
  void SetQueuedArgs(const std::vector<std::any>& args) override;
  void OnClickBackButton() override;

 protected:
  void Awake() override;
  void Start() override;
};

class AllianceMemberAdmissionPopup : public ui::PopupController {
 public:
  widgets::Part<widgets::UILabel> Label_Count{this, "Count"};
  widgets::Part<engine::Object> Object_None{this, "None"};
  widgets::Part<engine::Object> grid{this, "Grid"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};

  void Init();
  void OnUpdateAllianceAdmissionList();
  void OnClickBackButton() override;

 protected:
  void Awake() override;
  void Start() override;
};

// Approving and rejecting, shared by the row and the letter popup: each asks first; `done`
// runs once the request went out.
void RejectAdmission(const packet_client2continent::AllianceAdmission& data,
                     core::voidDelegate done = {});
void ApproveAdmission(const packet_client2continent::AllianceAdmission& data,
                      core::voidDelegate done = {});

class AllianceMemberAdmissionList : public widgets::View {
 public:
  widgets::Part<widgets::UITexture> Texture_Icon{this, "Icon"};
  widgets::Part<widgets::UILabel> Label_Name{this, "Name"};
  widgets::Part<widgets::UILabel> Label_Power{this, "Power"};
  widgets::Part<widgets::UIButton> letterButton{this, "LetterButton"};
  widgets::Part<widgets::UILabel> letterLabel{this, "LetterButton/Label"};
  widgets::Part<widgets::UIButton> rejectButton{this, "RejectButton"};
  widgets::Part<widgets::UILabel> rejectLabel{this, "RejectButton/Label"};
  widgets::Part<widgets::UIButton> approveButton{this, "ApproveButton"};
  widgets::Part<widgets::UILabel> approveLabel{this, "ApproveButton/Label"};
  // The applicant's portrait opens the actions on him.
  widgets::Part<widgets::UIButton> lordButton{this, "LordButton"};
  packet_client2continent::AllianceAdmission AllianceAdmissionData;

  void SetUI(const packet_client2continent::AllianceAdmission& data);
  void OnClickLord();
  void OnClickAdmission();
  void OnClickReject();
  void OnClickApprove();

 protected:
  void Awake() override;
};

class AllianceMemberAdmissionLetterPopup : public ui::PopupController {
 public:
  widgets::Part<widgets::UILabel> lbName{this, "Name"};
  widgets::Part<widgets::UILabel> lbIntro{this, "Intro"};
  widgets::Part<widgets::UIButton> rejectButton{this, "RejectButton"};
  widgets::Part<widgets::UILabel> rejectLabel{this, "RejectButton/Label"};
  widgets::Part<widgets::UIButton> approveButton{this, "ApproveButton"};
  widgets::Part<widgets::UILabel> approveLabel{this, "ApproveButton/Label"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};
  packet_client2continent::AllianceAdmission AllianceAdmissionData;

  void SetInfo(const packet_client2continent::AllianceAdmission& data);
  void SetQueuedArgs(const std::vector<std::any>& args) override;
  void OnClickReject();
  void OnClickApprove();
  void OnClickBackButton() override;

 protected:
  void Awake() override;
};

void RegisterAllianceAdmissionPopups();

}  // namespace alliance
