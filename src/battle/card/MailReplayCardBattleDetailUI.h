// The detail of a replayed report (PopupType::MailReplayCardBattleDetail): for each side its
// leader (name and power), its lord rows (a lord's troops, or the side's total with its lord
// count) and its figures after the replay (remaining power, injured, dead, left, kills). The
// battle report rules fill it through BattleMailDetailPopup; rows are numbered in their order.
//
//   auto* d =
//   mgr->MakePopup<MailReplayCardBattleDetailUI>(ui::PopupType::MailReplayCardBattleDetail);
//   rules::GameUtils::SetBattleMailDetailPopupInfo(mail, owner, *d, mine, enemy, myKill,
//   enemyKill);
#pragma once

#include "rules/battle/BattleReportDetail.h"
#include "ui/UIManager.h"

namespace battle {

class MailReplayCardBattleDetailUI : public ui::PopupController,
                                     public rules::GameUtils::BattleMailDetailPopup {
 public:
  nDataTables::BattleTypeGroup battleType{};

  void SetBattleExplainLabel(nDataTables::BattleTypeGroup type) override { battleType = type; }
  void SetLeader(bool ally, const rules::GameUtils::BattleDetailLeader& leader) override;
  void AddRow(bool ally, const rules::GameUtils::BattleDetailRow& row) override;
  void SetShortBattleResultUI(bool mine, double remainPower, int64_t injured, int64_t dead,
                              int64_t remain, int64_t kill) override;

 private:
  int rows_[2] = {0, 0};
};

}  // namespace battle
