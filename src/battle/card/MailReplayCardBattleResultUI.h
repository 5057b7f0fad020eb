// The result of a report replayed as a card battle (PopupType::MailReplayCardBattleResult),
// above the still open card battle: win or defeat, each side's leader with level, and each
// side's total, lost and remaining power; replay, the report's detail, or leave.
//
//   auto* r =
//   mgr->MakePopup<MailReplayCardBattleResultUI>(ui::PopupType::MailReplayCardBattleResult);
//   r->SetInfo(mail, isWin, isMyAttack, myKillPower, enemyKillPower);   // before it starts
//
// The detail popup is filled by the battle-report rules through `fillDetail`; unset, it opens
// as it comes.
#pragma once

#include <functional>

#include "battle/card/ResultPanelIntro.h"
#include "protocol/MailBodies.h"
#include "rules/battle/ShortBattleInfo.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"

namespace battle {

class MailReplayCardBattleResultUI : public ui::PopupController {
 public:
  // GameUtils::SetBattleMailDetailPopupInfo on the opened detail popup.
  static inline std::function<void(engine::Object& popup, const protocol::MailBody& mail,
                                   const rules::GameUtils::ShortBattleResultInBattleMail& mine,
                                   const rules::GameUtils::ShortBattleResultInBattleMail& enemy,
                                   double myKillPower, double enemyKillPower)>
      fillDetail;

  widgets::Part<engine::Object> tweenTargetObj{this, "Panel"};
  ResultPanelIntro intro;
  widgets::Part<widgets::UILabel> winEffObj{this, "Panel/Win"};
  widgets::Part<widgets::UILabel> defeatEffObj{this, "Panel/Defeat"};
  widgets::Part<widgets::UILabel> myLeaderNickLabel{this, "Panel/My/Nick"};
  widgets::Part<widgets::UILabel> myLeaderLevelLabel{this, "Panel/My/Level"};
  widgets::Part<widgets::UILabel> myTotalPowerLabel{this, "Panel/My/TotalPower"};
  widgets::Part<widgets::UILabel> myLosePowerLabel{this, "Panel/My/LosePower"};
  widgets::Part<widgets::UILabel> myRemainPowerLabel{this, "Panel/My/RemainPower"};
  widgets::Part<widgets::UILabel> enemyLeaderNickLabel{this, "Panel/Enemy/Nick"};
  widgets::Part<widgets::UILabel> enemyLeaderLevelLabel{this, "Panel/Enemy/Level"};
  widgets::Part<widgets::UILabel> enemyTotalPowerLabel{this, "Panel/Enemy/TotalPower"};
  widgets::Part<widgets::UILabel> enemyLosePowerLabel{this, "Panel/Enemy/LosePower"};
  widgets::Part<widgets::UILabel> enemyRemainPowerLabel{this, "Panel/Enemy/RemainPower"};
  widgets::Part<widgets::UIButton> replayButton{this, "Panel/Replay"};
  widgets::Part<widgets::UIButton> detailButton{this, "Panel/Detail"};
  widgets::Part<widgets::UIButton> backButton{this, "Panel/BackButton"};

  bool isWin = false;
  protocol::MailBody claMailObj;
  double myOriginKillPower = 0, enemyOriginKillPower = 0;
  rules::GameUtils::ShortBattleResultInBattleMail myShortBattleResult, enemyShortBattleResult;

  void SetInfo(const protocol::MailBody& mail, bool win, bool myAttack, double myKillPower,
               double enemyKillPower);
  void OnclickPlayReplay();
  void OnClickDetailButton();
  void OnClickBackButton() override;

 protected:
  void Awake() override;
  void Start() override;
};

}  // namespace battle
