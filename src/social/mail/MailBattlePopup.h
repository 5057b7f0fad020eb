// The report of a battle between lords (PopupType::MailBattle): a town attacked or defended and
// field battles. The mail owner's side is on the left, the other on the right, each with its
// leader, losses, kills and the outcome; below them the resources won or lost, the items or
// spirits gained, and the detail, buff and replay buttons.
//
//   auto* p = ui->MakePopup<social::MailBattlePopup>(ui::PopupType::MailBattle);
//   p->SetInfo(mail);                 // the hub's MoveMail hands the mail over likewise
//
// A report without a MailForm_PVPBattleReport row shows its resource and item sections hidden.
#pragma once

#include <optional>
#include <string>

#include "protocol/MailBodyRecords.h"
#include "rules/battle/BattleReportRecords.h"
#include "social/mail/MailBasePopup.h"
#include "tables/groups/MailTable.h"

namespace social {

// The parts of one side's column.
struct MailBattleSide {
  MailBattleSide(widgets::View* owner, const std::string& at);
  widgets::Part<widgets::UITexture> portrait;
  widgets::Part<widgets::UILabel> name, losePower, coordinate, kill, loss, wounded, survivor, total;
  widgets::Part<widgets::UISprite> result, band, leaderBuff;
};

// The lost-power line: the power with at most two decimals, or the no-loss text for 0.
std::string GetLosedPower(float _LosedPower);
// A tile link, or plain coordinates for a place outside the continent.
std::string MailCoordinateText(const std::vector<int32_t>& pos);
// The band colour of a result as a widget colour.
widgets::Color MailResultWidgetColor(nDataTables::BattleResultType result);

class MailBattlePopup : public MailBasePopup {
 public:
  widgets::Part<widgets::UILabel> titleLabel{this, "Title"};
  widgets::Part<widgets::UILabel> timeLabel{this, "Time"};
  widgets::Part<widgets::UILabel> explainLabel{this, "Explain"};
  MailBattleSide ally{this, "Ally/"};
  MailBattleSide enemy{this, "Enemy/"};
  widgets::Part<widgets::UISprite> fieldObjectSprite{this, "Enemy/FieldObject"};
  widgets::Part<widgets::UIGrid> resourceGrid{this, "Resources"};
  widgets::Part<widgets::UILabel> foodLabel{this, "Resources/Food"};
  widgets::Part<widgets::UILabel> woodLabel{this, "Resources/Wood"};
  widgets::Part<widgets::UILabel> stoneLabel{this, "Resources/Stone"};
  widgets::Part<widgets::UILabel> ironLabel{this, "Resources/Iron"};
  widgets::Part<widgets::UILabel> silverLabel{this, "Resources/SilverCoin"};
  widgets::Part<engine::Object> itemPanel{this, "Items"};
  widgets::Part<engine::Object> spiritPanel{this, "Spirit"};
  widgets::Part<widgets::UILabel> spiritCountLabel{this, "Spirit/Count"};
  widgets::Part<widgets::UILabel> spiritReasonLabel{this, "Spirit/Reason"};
  widgets::Part<widgets::UIButton> detailButton{this, "DetailButton"};
  widgets::Part<widgets::UIButton> buffButton{this, "BuffButton"};
  widgets::Part<widgets::UIButton> replayButton{this, "ReplayButton"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};
  widgets::Part<widgets::UIButton> lockButton{this, "BottomButtons/LockButton"};
  widgets::Part<widgets::UIButton> shareButton{this, "BottomButtons/ShareButton"};
  widgets::Part<widgets::UIButton> moveBackButton{this, "MoveButton/MoveBackButton"};
  widgets::Part<widgets::UIButton> moveForwardButton{this, "MoveButton/MoveForwardButton"};

  rules::GameUtils::MarchInfoInBattleReportMail myMarchInfoInBattleReportMail;
  rules::GameUtils::MarchInfoInBattleReportMail enemyMarchInfoInBattleReportMail;
  nDataTables::BattleResultType resultType{};
  nDataTables::BattleRollTypeGroup rollTypeGroup{};
  std::shared_ptr<packet_client2continent::BattleReportMailBody> body;
  std::optional<nDataTables::cMailForm_PVPBattleReport> pvpTable;
  std::optional<packet_client2continent::BattleLordInfo> allyLeader;
  std::optional<packet_client2continent::BattleLordInfo> enemyLeader;

  void SetInfo(const core::ClaMailObj& mail) override;
  void OnDetailBattleMail();
  void OnBuffInfo();
  void OnReplay();

 protected:
  void Awake() override;

 private:
  void SetBattleResult();
  void SetResource();
  void SetTableLabel();
  void SetArtifact();
  void SetUnitColumn(bool mine);
  void SetSpirit();
  void SetLeader();
  std::string ObjectName() const;
};

// The battle detail popup filled from the mail (shared by every report popup).
void OpenBattleMailDetail(const core::ClaMailObj& mail);
// The OK popup that asks before the replay plays the mail's battle.
void AskBattleMailReplay(const core::ClaMailObj& mail);

}  // namespace social
