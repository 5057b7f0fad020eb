// Four small popups of the mail family: a raid monster attack's result, an exploration of ruins,
// troops sent to or received from an ally, and the list of what a reward box can give (opened
// from an item row, not from a mail).
//
//   ui->MakePopup<social::MailRuinPopup>(ui::PopupType::MailRuin)->SetInfo(mail);
//   social::OpenRewardList({CRTG_FixReward, 7}, itemType);   // the item row's "contents"
//
// Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "protocol/MailBodyRecords.h"
#include "social/mail/MailBasePopup.h"
#include "ui/CommonList.h"

namespace social {

// The experience the gained items give: experience items only, amount × count.
int64_t RaidGainedExp(const std::vector<packet_client2continent::InvenItem>& items);
// The power of the report's units counted as they set out, and as they were lost.
float RaidTroopPower(const packet_client2continent::RaidMonsterAttackResultMailBody& body);
float RaidLostPower(const packet_client2continent::RaidMonsterAttackResultMailBody& body);

class MailRaidMonsterPopup : public MailButtonsPopup {
 public:
  packet_client2continent::RaidMonsterAttackResultMailBody body;
  float power = 0;
  widgets::Part<widgets::UILabel> timeLabel{this, "Time"};
  widgets::Part<widgets::UILabel> posLabel{this, "Pos"};
  widgets::Part<widgets::UILabel> gainExpLabel{this, "GainExp"};
  widgets::Part<widgets::UILabel> powerLabel{this, "Power"};
  widgets::Part<widgets::UILabel> attackDmgLabel{this, "AttackDamage"};
  widgets::Part<widgets::UILabel> gainDmgLabel{this, "GainDamage"};
  widgets::Part<widgets::UILabel> monsterNameLabel{this, "MonsterName"};
  widgets::Part<widgets::UITexture> monsterTexture{this, "MonsterTexture"};
  widgets::Part<widgets::UIButton> buffButton{this, "BuffButton"};
  widgets::Part<widgets::UIButton> rankingButton{this, "RankingButton"};

  void SetInfo(const core::ClaMailObj& mail) override;
  void OnBuff();
  void OnRanking();

 protected:
  void Awake() override;
};

class MailRuinPopup : public MailButtonsPopup {
 public:
  packet_client2continent::RuinsResultMailBody ruinsResultMailBody;
  widgets::Part<engine::Object> emptyUnit{this, "Troops/Empty"};
  widgets::Part<widgets::UILabel> titleLabel{this, "Title"};
  widgets::Part<widgets::UILabel> timeLabel{this, "Time"};
  widgets::Part<widgets::UILabel> contentLabel{this, "Content"};
  widgets::Part<widgets::UILabel> troopCountLabel{this, "Troops/Count"};
  widgets::Part<widgets::UIGrid> troopGrid{this, "Troops/Grid"};

  void SetInfo(const core::ClaMailObj& mail) override;
};

class MailSupportTroopPopup : public MailButtonsPopup {
 public:
  std::vector<packet_client2continent::UnitObj> unitList;
  widgets::Part<widgets::UILabel> titleLabel{this, "Title"};
  widgets::Part<widgets::UILabel> contentLabel{this, "Content"};
  widgets::Part<widgets::UILabel> timeLabel{this, "Time"};
  widgets::Part<widgets::UIGrid> troopGrid{this, "Troops/Grid"};

  void SetInfo(const core::ClaMailObj& mail) override;
};

class MailRewardPopup : public ui::PopupController {
 public:
  widgets::Part<widgets::UILabel> itemNameLabel{this, "ItemName"};
  widgets::Part<widgets::UILabel> helpLabel{this, "Help"};
  widgets::Part<widgets::UIGrid> grid{this, "Grid"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};

  void SetInfo(nDataTables::CommonRewardTypeGroup group, int32_t rewardIdx, uint16_t itemType);

 protected:
  void Awake() override;
};

// Opens the reward list of a box item.
void OpenRewardList(ui::RewardListChoice choice, uint16_t itemType);

// One common unit row per unit under `grid`, in order.
void AddUnitRows(widgets::UIGrid& grid, const std::vector<packet_client2continent::UnitObj>& units);

}  // namespace social
