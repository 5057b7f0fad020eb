// The replay of a report mail for the card battle: a battle, hunting, alliance-monster or
// elite-bandit report is played into a battle log, and its result goes to the client's log.
//
//   auto player = battle::PlayMailBattle(mail.body);   // null: nothing to play (logged)
//
// A mail of another kind, or a report that cannot replay (a missing table row), gives null
// and a warning line that says why.
#pragma once

#include <memory>

#include "battle/BattleLogicPlayer.h"
#include "protocol/MailBodies.h"

namespace battle {

std::shared_ptr<BattleLogicPlayer> PlayMailBattle(const protocol::MailBody& mail);

}  // namespace battle
