// An alliance's members grouped by rank (R1 to R5, each group with its name, its online count
// and a grid of member cells), as the lobby's member panel, the information popup's panel, or
// a popup of its own (popup 236). A group recycles a few cells over its members, so a list of
// any length costs the same to show. A cell's tap opens the actions on that member; in the picker
// (AllianceBigMemberPopup) it hands the member to a callback instead.
//
//   auto* panel = alliance::AllianceMemberPopup::On(panelObject);
//   panel->SetInfo(members, held->privilegeLvNameList, true);   // stored names, rank 5 first
//
// The own alliance's panel follows the member-list and admission-list hooks; another
// alliance's (an information popup is open) keeps what it was given. Main thread only.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "protocol/AllianceRecords.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

namespace ui {
class RecyclingScroll;
}

namespace alliance {

class AllianceMemberList : public widgets::View {
 public:
  using SelectLordCB = std::function<void(const std::string& lordID, const std::string& nickname)>;

  widgets::Part<widgets::UITexture> txLordIcon{this, "Icon"};
  widgets::Part<widgets::UILabel> onlineLabel{this, "Online"};
  widgets::Part<widgets::UILabel> lbLordName{this, "Name"};
  widgets::Part<widgets::UILabel> lbLordPower{this, "Power"};
  widgets::Part<widgets::UIButton> lordButton{this, "Button"};
  SelectLordCB selectLordCB;
  bool isBigTexture = false;
  packet_client2continent::AllianceLordProfile allianceLordProfile;
  bool isShowOnline = false;

  void SetInfo(const packet_client2continent::AllianceLordProfile& profile, bool showOnline,
               SelectLordCB cb);
  void OnClickLordBtn();

 protected:
  void Awake() override;
};

class AllianceMemberListGroup : public widgets::View {
 public:
  using Profiles = std::vector<packet_client2continent::AllianceLordProfile>;

  widgets::Part<widgets::UILabel> lbMemberCount{this, "Header/Count"};
  widgets::Part<widgets::UILabel> lbGroupName{this, "Header/Name"};
  widgets::Part<engine::Object> grid{this, "Grid"};
  widgets::Part<widgets::UISprite> tweenArrowSprite{this, "Header/Arrow"};
  // Only the leader's group carries a cell of its own.
  AllianceMemberList* leadersScript = nullptr;
  int iGrade = 0;
  Profiles liAllianceLordProfile;
  bool isShowOnline = false;
  AllianceMemberList::SelectLordCB selectLordCB;

  void SetInfo(Profiles profiles, bool showOnline, AllianceMemberList::SelectLordCB cb);
  void SetGroupName(const std::string& text);
  void OnFinishTween();
  void SetScrollAdmissionMember() {}

  // The group for rank `grade` under `parent`, made once.
  static AllianceMemberListGroup* At(engine::Object& parent, int grade);

 private:
  void SetRows(int count);
  bool FillRow(engine::Object* cell, int index);
  ui::RecyclingScroll* rows_ = nullptr;
  int rowCount_ = 0;
};

class AllianceMemberPopup : public ui::PopupController {
 public:
  using Profiles = std::vector<packet_client2continent::AllianceLordProfile>;

  widgets::Part<engine::Object> table{this, "Table"};
  widgets::Part<engine::Object> NewMemberObject{this, "MemberButton/New"};
  widgets::Part<widgets::UIButton> MemberButton{this, "MemberButton"};
  widgets::Part<widgets::UILabel> memberLabel{this, "MemberButton/Label"};
  widgets::Part<widgets::UIButton> settingsButton{this, "SettingsButton"};
  widgets::Part<widgets::UILabel> settingsLabel{this, "SettingsButton/Label"};
  widgets::Part<widgets::UIButton> detailButton{this, "DetailButton"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};
  widgets::Part<widgets::UIButton> closeButton{this, "CloseButton"};
  std::vector<AllianceMemberListGroup*> liAllianceMemberListGroup;
  std::vector<std::string> liPrivilegeLevelName;
  Profiles liAllianceLordProfile;
  bool isShowOnline = false;

  // The panel's view on `panel`, added the first time.
  static AllianceMemberPopup* On(engine::Object& panel);

  // `levelNames` as stored (rank 5 first, empty for the default name).
  void SetInfo(const Profiles& profiles, const std::vector<std::string>& levelNames,
               bool showOnline);
  // Applications and the rights table act on the lord's own alliance only.
  void ShowOwnAllianceControls(bool show);
  void ResetScroll();
  void OnUpdateAllianceMemberPrivateList();
  void OnUpdateAllianceAdmissionList();
  void OnClickMemberAdmission();
  void OnClickSettings();
  void OnClickDetail();
  void OnClickBackButton() override;
  void OnClickCloseButton();

 protected:
  void Awake() override;
  void Start() override;

 private:
  void FillGroups();
  void SetAdmissionButton();
  bool filled_ = false;
};

// The grouped list as a picker: a tap hands the member's lord id and nickname to the callback.
class AllianceBigMemberPopup : public ui::PopupController {
 public:
  widgets::Part<engine::Object> table{this, "Table"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};
  widgets::Part<widgets::UIButton> closeButton{this, "CloseButton"};
  std::vector<AllianceMemberListGroup*> groupList;
  AllianceMemberList::SelectLordCB selectLordCB;

  void SetCB(AllianceMemberList::SelectLordCB cb);
  void SetQueuedArgs(const std::vector<std::any>& args) override;
  void OnUpdateAllianceMemberPrivateList();
  void OnClickBackButton() override;
  void OnClickCloseButton();

 protected:
  void Awake() override;
  void Start() override;

 private:
  void Fill();
};

}  // namespace alliance
