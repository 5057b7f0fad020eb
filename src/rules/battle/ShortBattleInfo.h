// One side of a battle mail in figures: units dead, injured and left, the side's total and lost
// power and the units it killed. The card battle's result screen shows them.
//
//   auto mine = rules::GameUtils::GetShortBattleInfo(mail, /*isAttacker=*/true);
//   label->SetText(Format(mine.totalPower));
//
// A unit without a Unit_Attribute row counts with power 0; a body that holds no battle gives
// zeros.
#pragma once

#include <cstdint>

#include "protocol/MailBodies.h"

namespace core {
struct ClaMailObj;
}

namespace rules::GameUtils {

struct ShortBattleResultInBattleMail {
  double totalPower = 0;
  double deathPower = 0;  // dead and injured
  int64_t killUnitCnt = 0;
  int64_t injuredUnitCnt = 0;
  int64_t deathUnitCnt = 0;
  int64_t remainUnitCnt = 0;
};

// The attacker's side when `isAttacker`, else the defender's (or the monsters').
ShortBattleResultInBattleMail GetShortBattleInfo(const protocol::MailBody& mail, bool isAttacker);
// The same for a stored mail's body.
ShortBattleResultInBattleMail GetShortBattleInfo(const core::ClaMailObj& mail, bool isAttacker);

}  // namespace rules::GameUtils
