// Whether the lord may summon the alliance monster: the rank must hold the summon function.
//
//   summonBadge.SetActive(full && rules::GameUtils::CheckMayCallAllianceMonster());
#pragma once

namespace rules::GameUtils {

// False outside an alliance or before the privilege table arrived.
bool CheckMayCallAllianceMonster();

}  // namespace rules::GameUtils
