// Alliance mails that carry more than text: the rise of the alliance's fame grade
// (PopupType::MailEmperorsWay) with the emblem parts and effects it unlocks, and an invitation
// to join an alliance (PopupType::MailAllianceInvite) with that alliance's figures as they
// were when the popup opened. The hub opens the invitation from the alliance's reply.
//
//   hub->MoveMail(mail);   // an invitation asks for the alliance first, then opens this popup
//
// A grade without a SymbolManager_RewardDisplay row draws no emblem.
#pragma once

#include <memory>

#include "protocol/AllianceCommands.h"
#include "protocol/MailBodyRecords.h"
#include "social/mail/MailBasePopup.h"

namespace social {

class MailEmperorsWayPopup : public MailBasePopup {
 public:
  widgets::Part<widgets::UILabel> titleLabel{this, "Title"};
  widgets::Part<widgets::UILabel> explainLabel{this, "Explain"};
  widgets::Part<widgets::UILabel> gradeLabel{this, "Grade"};
  widgets::Part<engine::Object> symbolPos{this, "SymbolPos"};
  widgets::Part<engine::Object> effectRow{this, "EffectRow"};
  widgets::Part<widgets::UIGrid> effectGrid{this, "Effects"};
  widgets::Part<widgets::UIButton> moveButton{this, "EmperorsWayButton"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};

  void SetInfo(const core::ClaMailObj& mail) override;
  void SetEffect(int _Grade);
  void OnMoveEmperorsWayPopup();

 protected:
  void Awake() override;
};

class MailAllianceInvitePopup : public MailBasePopup {
 public:
  widgets::Part<widgets::UILabel> titleLabel{this, "Title"};
  widgets::Part<widgets::UILabel> timeLabel{this, "Time"};
  widgets::Part<widgets::UILabel> allianceNameLabel{this, "AllianceName"};
  widgets::Part<widgets::UILabel> powerLabel{this, "Power"};
  widgets::Part<widgets::UILabel> memberCountLabel{this, "MemberCount"};
  widgets::Part<widgets::UILabel> languageLabel{this, "Language"};
  widgets::Part<widgets::UILabel> contentLabel{this, "Content"};
  widgets::Part<engine::Object> symbolPos{this, "SymbolPos"};
  widgets::Part<widgets::UIButton> joinButton{this, "JoinButton"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};

  std::shared_ptr<packet_client2continent::InviteToJoinAllianceMailBody>
      inviteToJoinAllianceMailBody;
  std::shared_ptr<packet_client2continent::RspAllianceInfoByUUID_data> rspAllianceInfoByUUID_data;

  void SetInfo(const core::ClaMailObj& _ClaMailObj,
               const std::shared_ptr<packet_client2continent::RspAllianceInfoByUUID_data>& rsp);
  void OnJoinAlliance();
  void OnClickBackButton() override;
  // The hub hands over the mail and the alliance's reply.
  void SetQueuedArgs(const std::vector<std::any>& args) override;

 protected:
  void Awake() override;
};

}  // namespace social
