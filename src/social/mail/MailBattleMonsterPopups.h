// The reports of battles against non-player enemies. Three share one layout, the player's
// column on the left and the enemy's on the right: a hunted field monster (PopupType::
// MailBattleMonster), an elite-bandit rally (MailBattleBandit) and an alliance-monster rally
// (MailBattleAllianceMonster). The fourth (MailBattleInvadeMonster) is a monster invasion of the
// lord's town, with power totals and event points in place of unit counts.
//
//   auto* p = ui->MakePopup<social::MailBattleBanditPopup>(ui::PopupType::MailBattleBandit);
//   p->SetInfo(mail);                 // the hub's MoveMail hands the mail over likewise
//
// A rally report whose attackers lack the leader named by the body shows no leader name or
// portrait.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "protocol/MailBodyRecords.h"
#include "social/mail/MailBasePopup.h"
#include "social/mail/MailBattlePopup.h"

namespace social {

// The layout the hunting, bandit and alliance-monster reports share.
class MailBattleMonsterLayout : public MailBasePopup {
 public:
  widgets::Part<widgets::UILabel> titleLabel{this, "Title"};
  widgets::Part<widgets::UILabel> timeLabel{this, "Time"};
  MailBattleSide ally{this, "Ally/"};
  widgets::Part<widgets::UILabel> enemyName{this, "Enemy/Name"};
  widgets::Part<widgets::UILabel> enemyCoordinate{this, "Enemy/Coordinate"};
  widgets::Part<widgets::UILabel> enemyLosePower{this, "Enemy/LosePower"};
  widgets::Part<widgets::UITexture> enemyPicture{this, "Enemy/Picture"};
  widgets::Part<widgets::UISprite> enemyResult{this, "Enemy/Result"};
  widgets::Part<widgets::UISprite> enemyBand{this, "Enemy/Band"};
  widgets::Part<widgets::UILabel> contributionLabel{this, "Contribution"};
  widgets::Part<widgets::UILabel> foodLabel{this, "Resources/Food"};
  widgets::Part<widgets::UILabel> woodLabel{this, "Resources/Wood"};
  widgets::Part<widgets::UILabel> stoneLabel{this, "Resources/Stone"};
  widgets::Part<widgets::UILabel> ironLabel{this, "Resources/Iron"};
  widgets::Part<widgets::UIButton> replayButton{this, "ReplayButton"};
  widgets::Part<widgets::UIButton> buffButton{this, "BuffButton"};
  widgets::Part<widgets::UIButton> detailButton{this, "DetailButton"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};
  widgets::Part<widgets::UIButton> lockButton{this, "BottomButtons/LockButton"};
  widgets::Part<widgets::UIButton> shareButton{this, "BottomButtons/ShareButton"};

  float myPower = 0;
  float monPower = 0;
  std::string monName;
  std::string monSpriteName;
  std::optional<packet_client2continent::BattleLordInfo> leader;

  void OnReplay();
  void OnDetail();
  virtual void OnBuff() = 0;

 protected:
  void Awake() override;
  // The player's column over its units and kills; returns the enemy units' lost power.
  void SetPlayer(const std::string& name, const std::vector<int32_t>& pos,
                 const std::vector<packet_client2continent::BattleUnitInfo>& units,
                 const std::vector<packet_client2continent::KillUnitInfo>& kills,
                 uint16_t greatMan);
  // The enemy's column; the lost power of its units, and monPower.
  float SetEnemy(const std::vector<int32_t>& pos,
                 const std::vector<packet_client2continent::BattleUnitInfo>& units,
                 bool withLostPowerLine);
  void SetResults(std::optional<bool> won);
  void SetContributionResources(
      const std::optional<std::vector<packet_client2continent::InvenItem>>& items);
  void FindLeader(const std::optional<std::vector<packet_client2continent::BattleLordInfo>>& lords,
                  const std::optional<std::string>& nickname);
};

class MailBattleMonsterPopup : public MailBattleMonsterLayout {
 public:
  std::shared_ptr<packet_client2continent::HuntingResultMailBody> body;
  void SetInfo(const core::ClaMailObj& mail) override;
  void OnBuff() override;
};

class MailBattleBanditPopup : public MailBattleMonsterLayout {
 public:
  std::shared_ptr<packet_client2continent::EliteBanditAttackResultMailBody> body;
  void SetInfo(const core::ClaMailObj& mail) override;
  void OnBuff() override;
};

class MailBattleAllianceMonsterPopup : public MailBattleMonsterLayout {
 public:
  widgets::Part<widgets::UILabel> remainPowerLabel{this, "RemainPower"};
  widgets::Part<widgets::UISprite> remainPowerBar{this, "RemainPower/Bar"};
  std::shared_ptr<packet_client2continent::AllianceMonsterAttackResultMailBody> body;
  void SetInfo(const core::ClaMailObj& mail) override;
  void OnBuff() override;
};

class MailBattleInvadeMonsterPopup : public MailBasePopup {
 public:
  widgets::Part<widgets::UILabel> titleLabel{this, "Title"};
  widgets::Part<widgets::UILabel> timeLabel{this, "Time"};
  widgets::Part<widgets::UILabel> coordinateLabel{this, "Coordinate"};
  widgets::Part<widgets::UILabel> nicknameLabel{this, "Nickname"};
  widgets::Part<widgets::UILabel> defeatCountLabel{this, "DefeatCount"};
  widgets::Part<widgets::UILabel> monsterTotalLabel{this, "Monster/Total"};
  widgets::Part<widgets::UILabel> monsterKillLabel{this, "Monster/KillPower"};
  widgets::Part<widgets::UILabel> monsterDeathLabel{this, "Monster/DeathPower"};
  widgets::Part<widgets::UILabel> monsterNameLabel{this, "Monster/Name"};
  widgets::Part<widgets::UITexture> monsterPicture{this, "Monster/Picture"};
  widgets::Part<widgets::UILabel> lordTotalLabel{this, "Lord/Total"};
  widgets::Part<widgets::UILabel> lordKillLabel{this, "Lord/KillPower"};
  widgets::Part<widgets::UILabel> lordDeathLabel{this, "Lord/DeathPower"};
  widgets::Part<widgets::UILabel> pointLabel{this, "Point"};
  widgets::Part<widgets::UILabel> contributionLabel{this, "Contribution"};
  widgets::Part<widgets::UITexture> background{this, "Background"};
  widgets::Part<widgets::UISprite> resultSprite{this, "Result"};
  widgets::Part<widgets::UIButton> buffButton{this, "BuffButton"};
  widgets::Part<widgets::UIButton> rankingButton{this, "RankingButton"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};

  std::shared_ptr<packet_client2continent::MonsterInvadeBattleResultMailBody> body;

  void SetInfo(const core::ClaMailObj& mail) override;
  void OnBuff();
  void OnRanking();
  void OnClickBackButton() override;

 protected:
  void Awake() override;
};

}  // namespace social
