// The card battle's popups and what the replay of a report mail asks of them: opening the
// playback with the battle and the report, the notice when there is nothing to replay, and the
// two sides of a report as the replay check reads them.
//
//   battle::RegisterCardBattlePopups();   // at start-up, once
//   hooks.openPlayback = &battle::CardBattlePopup::OpenPlayback;
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "protocol/MailBodies.h"
#include "rules/battle/CardBattleReplay.h"
#include "rules/battle/ShortBattleInfo.h"

namespace engine {
class Object;
}

namespace battle {

struct CardBattlePopup {
  // The CardBattle popup in MailReplay mode; `player` is the played BattleLogicPlayer.
  static void OpenPlayback(std::shared_ptr<void> player, const protocol::MailBody& mail, bool win,
                           bool myAttack);
  // An OK popup with the text.
  static void ShowOk(const std::string& text);
  // The report's detail on the opened detail popup, by the battle report rules.
  static void FillDetail(engine::Object& popup, const protocol::MailBody& mail,
                         const rules::GameUtils::ShortBattleResultInBattleMail& mine,
                         const rules::GameUtils::ShortBattleResultInBattleMail& enemy,
                         double myKillPower, double enemyKillPower);
};

struct BattleReport {
  // The lord's side (mine) or the other of a battle report: the lord fought as an attacker when
  // some attacker entry has the lord's id.
  static std::optional<rules::GameUtils::CardBattleReplaySide> ReportSide(
      const packet_client2continent::BattleReportMailBody& report, bool mine,
      const std::string& lordID);
};

void RegisterCardBattlePopups();
// Fills the mail replay's hooks and the HUD's replay with the above; Uninstall empties them.
void InstallCardBattleHooks();
void UninstallCardBattleHooks();

}  // namespace battle
