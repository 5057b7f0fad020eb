// Replaying a battle mail in the card-battle screen: which mails have a battle worth playing,
// with which win and own-attack flags, and the notice when nothing was lost.
//
//   rules::GameUtils::CheckAndOpenCardBattlePopup(mail.data, mail.lordID);
//
// The battle logic, the report's two sides and the screens belong to later subsystems: they fill
// CardBattleReplayHooks as they register. A missing hook plays nothing.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "protocol/MailBodies.h"

namespace packet_client2continent {
struct BattleReportMailBody;
struct HuntingResultMailBody;
}  // namespace packet_client2continent

namespace rules::GameUtils {

// One side of a battle report, as the mail rules read it.
struct CardBattleReplaySide {
  double losePower = 0;
  int64_t killCount = 0;  // the side's KillUnit counts added up
  bool checkWin = false;
  bool checkAttack = false;
};

struct CardBattleReplayHooks {
  // Plays the mail's battle into a battle log; returns the player (BattleLogicPlayer).
  std::function<std::shared_ptr<void>(const protocol::MailBody&)> playBattle;
  // My side (IFFT_User) or the enemy's (IFFT_Enemy) of a battle report.
  std::function<std::optional<CardBattleReplaySide>(
      const packet_client2continent::BattleReportMailBody&, bool mine, const std::string& lordID)>
      reportSide;
  // Opens the CardBattle popup and gives it the player and the report (CardBattleUIType
  // MailReplay).
  std::function<void(std::shared_ptr<void> player, const protocol::MailBody& mail, bool win,
                     bool myAttack)>
      openPlayback;
  // An OK popup with the text.
  std::function<void(const std::string& text)> showOk;
};
CardBattleReplayHooks& GetCardBattleReplayHooks();

// True when the playback opened; false with a notice when nobody lost anything, and false (with
// a log line) for a body that holds no battle.
bool CheckAndOpenCardBattlePopup(const protocol::MailBody& _mailData, const std::string& lordID);

}  // namespace rules::GameUtils
