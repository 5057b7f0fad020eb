/*
 * Turns the body of a report mail into a played battle. The body is tried against four record
 * types in turn, the first match goes to SetData, and PlayBattle then runs on that data. The
 * caller gets a player whose battle has already run, or null.
 */
#include "battle/MailReplay.h"

#include <string>

#include "engine/Log.h"

namespace battle {

namespace pc = packet_client2continent;

std::shared_ptr<BattleLogicPlayer> PlayMailBattle(const protocol::MailBody& mail) {
  auto player = std::make_shared<BattleLogicPlayer>();
  if (auto report = mail.As<pc::BattleReportMailBody>())
    player->SetData(*report);
  else if (auto hunting = mail.As<pc::HuntingResultMailBody>())
    player->SetData(*hunting);
  else if (auto monster = mail.As<pc::AllianceMonsterAttackResultMailBody>())
    player->SetData(*monster);
  else if (auto bandit = mail.As<pc::EliteBanditAttackResultMailBody>())
    player->SetData(*bandit);
  else {
    engine::log::Warning(std::string("battle replay: a mail body of type ") +
                         (mail.desc ? mail.desc->name : "none") + " holds no battle");
    return nullptr;
  }
  player->PlayBattle();
  // A fault raised by SetData or PlayBattle shows up here, and the half-played battle is dropped.
  if (player->Failed()) {
    engine::log::Warning(player->ResultText());
    return nullptr;
  }
  engine::log::Info(player->ResultText());
  return player;
}

}  // namespace battle
