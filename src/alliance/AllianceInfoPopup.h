// One alliance, own or foreign: its banner, declaration and public members, and the join,
// message-to-leader and edit-declaration buttons.
//
//   hub->OpenAllianceInfoPopupByUUID(uuid);   // record, level names, members, then SetInfo
//
// Joining a free alliance asks first and applies; a requisite one leads to the letter or the
// refusal popup. Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "alliance/AllianceLobbyUI.h"
#include "protocol/AllianceRecords.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

namespace alliance {

class AllianceInfoPopup : public ui::PopupController {
 public:
  using Members = std::vector<packet_client2continent::AllianceLordProfile>;

  widgets::Part<engine::Object> partnerInfoObj{this, "PartnerInfo"};
  widgets::Part<widgets::UIButton> admissionBtton{this, "JoinButton"};
  widgets::Part<widgets::UILabel> joinLabel{this, "JoinButton/Label"};
  widgets::Part<widgets::UIButton> messageToLeaderButton{this, "MessageButton"};
  widgets::Part<widgets::UILabel> messageLabel{this, "MessageButton/Label"};
  widgets::Part<widgets::UIButton> changeDecalareButton{this, "DeclareButton"};
  widgets::Part<widgets::UITexture> nationalFlagTexture{this, "Flag"};
  widgets::Part<widgets::UILabel> lbAllianceName{this, "Name"};
  widgets::Part<widgets::UILabel> lbLeaderName{this, "Leader"};
  widgets::Part<widgets::UILabel> lbPower{this, "Power"};
  widgets::Part<widgets::UILabel> lbMemberCount{this, "Members"};
  widgets::Part<widgets::UILabel> lbLanguage{this, "Language"};
  widgets::Part<widgets::UILabel> lbJoinType{this, "JoinType"};
  widgets::Part<widgets::UILabel> lbDecalare{this, "Declare"};
  // The declaration opens to its full height and back when tapped; the arrow shows which way.
  widgets::Part<widgets::UIButton> declareButton{this, "Declare"};
  widgets::Part<widgets::BoxCollider> Collider_Decalare{this, "Declare"};
  widgets::Part<TweenHeight> declareTween{this, "DeclareArea"};
  widgets::Part<widgets::UISprite> arrowSprite{this, "DeclareArea/Arrow"};
  widgets::Part<widgets::UIButton> allianceMessageButton{this, "AllianceMessageButton"};
  widgets::Part<widgets::UIButton> leaderContactButton{this, "LeaderContactButton"};
  widgets::Part<engine::Object> symbolPos{this, "Symbol"};
  widgets::Part<engine::Object> memberPanel{this, "MemberPanel"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};
  widgets::Part<widgets::UIButton> closeButton{this, "CloseButton"};
  packet_client2continent::AllianceInfo4Join allianceInfo;
  bool isFullDecalare = false;
  bool isShowOnline = false;

  // The member panel under the popup takes the members, the level names and the online flag.
  static inline std::function<void(engine::Object& panel, const Members& members,
                                   const std::vector<std::string>& levelNames, bool showOnline)>
      fillMemberPanel;

  void SetInfo(const packet_client2continent::AllianceInfo4Join& _AllianceInfo,
               const Members& _LiAllianceLordProfile,
               const std::vector<std::string>& _LiPrivilegeLevelName, bool _IsShowOnline);
  void SetQueuedArgs(const std::vector<std::any>& args) override;
  // The lord meets a requisite alliance's castle level and power.
  bool CheckForAdmission() const;
  // The lord may join now: no alliance, room left, and a requisite alliance's conditions.
  bool CheckAdmission() const;

  void OnAdmission();
  void OnMessageToLeader();
  void OnClickUpdateAllianceDeclareButton();
  // Not available yet: both show the common notice.
  void OnAllianceMessage();
  void OnLeaderContact();
  void OnClickDeclare();
  // The arrow turns with the declaration's tween: sideways when open, upright when closed.
  void OnFinishTween();
  // The last step of a message that fills its lines: nothing to do here.
  void Invoke_MaxLineCount() {}
  void OnClickBackButton() override;
  void OnClickCloseButton();
  void OnModifiedAllianceInfo();
  void OnUpdateAllianceDeclare();

 protected:
  void Awake() override;

 private:
  void DrawBanner();
  void DrawDeclare();
  void DrawButtons();
  void SizeDeclareCollider();
  bool Own() const;
};

void RegisterAllianceInfoPopup();

}  // namespace alliance
