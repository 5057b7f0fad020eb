// The actions on one lord (popup 238): his details, resource and troop support, the invitation
// to move near, removal, handing over or buying the leadership, promotion and demotion; an
// applicant's approval or rejection, an invitee's invitation, disbanding, a flower gift. Which
// buttons show comes from the action sheet, keyed by the viewer's and the target's rank; the
// server still judges every request.
//
//   auto* p =
//   ui->MakePopup<alliance::AllianceMemberActionBtn>(ui::PopupType::AllianceMemberActionBtn);
//   p->SetInfo(profile, nullptr);
//
// Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "protocol/AllianceRecords.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

namespace alliance {

enum class AllianceActionBtnType { AllianceMember = 0, AllianceInvite = 1 };

// Asks the room left in a member's town, then opens the station popup with it; a refusal shows
// its error and opens nothing.
void SendSupportTroopToTown(const std::string& lordID, const std::vector<int32_t>& townPos,
                            uint8_t townLv);

class AllianceMemberActionBtn : public ui::PopupController {
 public:
  widgets::Part<widgets::UIButton> gDetailLordInfo{this, "Buttons/DetailLordInfo"};
  widgets::Part<widgets::UIButton> gSupportResource{this, "Buttons/SupportResource"};
  widgets::Part<widgets::UIButton> gSupportUnit{this, "Buttons/SupportUnit"};
  widgets::Part<widgets::UIButton> gJoinMoveTown{this, "Buttons/JoinMoveTown"};
  widgets::Part<widgets::UIButton> gKickOutAllianceMember{this, "Buttons/KickOut"};
  widgets::Part<widgets::UIButton> gGiveAllianceLeader{this, "Buttons/GiveLeader"};
  widgets::Part<widgets::UIButton> gBuyLeader{this, "Buttons/BuyLeader"};
  widgets::Part<widgets::UIButton> gChangeAlliancePrivilegeLevelUp{this, "Buttons/LevelUp"};
  widgets::Part<widgets::UIButton> gChangeAlliancePrivilegeLevelDown{this, "Buttons/LevelDown"};
  // The entries of other contexts: an applicant's, an invitee's and the leader's own.
  widgets::Part<widgets::UIButton> gApproveAdmission{this, "Buttons/Approve"};
  widgets::Part<widgets::UIButton> gRejectAdmission{this, "Buttons/Reject"};
  widgets::Part<widgets::UIButton> gAllianceInvite{this, "Buttons/Invite"};
  widgets::Part<widgets::UIButton> gDisbandAlliance{this, "Buttons/Disband"};
  widgets::Part<widgets::UIButton> gFlowerGift{this, "Buttons/FlowerGift"};
  widgets::Part<widgets::UIButton> gGiveLeaderOther{this, "Buttons/GiveLeaderOther"};
  widgets::Part<widgets::UIButton> gSendMail{this, "Buttons/SendMail"};
  widgets::Part<widgets::UIButton> gAllianceOrder{this, "Buttons/AllianceOrder"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};
  widgets::Part<widgets::UIButton> resumeButton{this, "ResumeButton"};
  widgets::Part<widgets::UITexture> txLord{this, "Lord"};
  widgets::Part<widgets::UILabel> lbNickname{this, "Nickname"};
  packet_client2continent::AllianceLordProfile profile;
  packet_client2continent::AllianceAdmission allianceAdmission;
  bool hasAdmission = false;
  AllianceActionBtnType allianceActionBtnType = AllianceActionBtnType::AllianceMember;
  packet_client2continent::NoAllianceLordInfo noAllianceLordInfo;

  void SetInfo(const packet_client2continent::AllianceLordProfile& _profile,
               const packet_client2continent::AllianceAdmission* admission);
  void SetInfo(const packet_client2continent::NoAllianceLordInfo& lord);
  // The fill steps, after the fields were set.
  void SetButtons();

  // Ranks the sheet is looked up with: (viewer, target).
  std::pair<int, int> Grades() const;

  void OnDetailLordInfo();
  void OnSupportResource();
  void OnSupportUnit();
  void OnJoinMoveTown();
  void OnKickOut();
  void OnGiveLeader();
  void OnLevelUp();
  void OnLevelDown();
  void OnBuyLeader();
  void OnApproveAdmission();
  void OnRejectAdmission();
  void OnAllianceInvite();
  void OnDisbandAlliance();
  void OnFlowerGift();
  void OnGiveLeaderOther();
  void OnSendMail();
  void OnAllianceOrder();
  void OnRejectAllianceAdmission();
  void OnClickBackButton() override;

  // The purchase's refusal, or none: the leader online (1), offline too briefly (2), too few
  // gold coins (3).
  static int BuyLeaderRefusal(const packet_client2continent::AllianceLordProfile* leader,
                              int64_t serverTime, int64_t goldCoins, int64_t cost);

 protected:
  void Awake() override;

 private:
  bool TownLifted() const;
  void BuyLeaderConfirmed(int64_t cost);
  void ConfirmRankChange(bool up);
};

}  // namespace alliance
