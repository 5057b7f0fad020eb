/*
 * Tests the rank in the alliance record through CheckAlliancePrivilege, so a refusal opens no
 * notice.
 */
#include "rules/alliance/AllianceSummonRules.h"

#include "rules/alliance/AlliancePrivileges.h"
#include "tables/enums/WorldEnums.h"

namespace rules::GameUtils {

bool CheckMayCallAllianceMonster() {
  return CheckAlliancePrivilege(nDataTables::AlliancePrivilegeFunction::ALPF_AllianceMonsterSummon);
}

}  // namespace rules::GameUtils
