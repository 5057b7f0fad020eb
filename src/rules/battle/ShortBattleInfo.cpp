/*
 * Boils one side of a battle mail down to a few totals. The mail body is tried against four battle
 * report kinds in turn, and the matching one has its unit and kill lists copied into one SideLists
 * through the Add overloads. A single pass over those lists then produces the figures, so every
 * kind of battle is counted by the same arithmetic. A body of another kind leaves the lists empty
 * and the result at its zero defaults.
 */
#include "rules/battle/ShortBattleInfo.h"

#include <vector>

#include "base/SaturatingCast.h"
#include "core/MailInfo.h"
#include "protocol/BattleRecords.h"
#include "protocol/MailBodyRecords.h"
#include "tables/groups/UnitTable.h"

namespace rules::GameUtils {

namespace pc = packet_client2continent;

namespace {

struct SideLists {
  std::vector<pc::BattleUnitInfo> units;
  std::vector<pc::KillUnitInfo> kills;
};

// The report, its unit list and its kill list may each be absent on their own; whatever is absent
// adds nothing.
void Add(SideLists& side, const std::shared_ptr<pc::BattleTotalInfo>& total) {
  if (!total) return;
  if (total->Units) side.units.insert(side.units.end(), total->Units->begin(), total->Units->end());
  if (total->KillUnit)
    side.kills.insert(side.kills.end(), total->KillUnit->begin(), total->KillUnit->end());
}

// Monster sides come as several entries, which are flattened into the same two lists.
void Add(SideLists& side, const std::optional<std::vector<pc::BattleMonsterInfo>>& entries) {
  if (!entries) return;
  for (const auto& e : *entries) {
    if (e.Units) side.units.insert(side.units.end(), e.Units->begin(), e.Units->end());
    if (e.KillUnit) side.kills.insert(side.kills.end(), e.KillUnit->begin(), e.KillUnit->end());
  }
}

double UnitPower(uint16_t type) {
  for (const auto& row : datatables::UnitTable()->Unit_Attribute)
    if (static_cast<uint16_t>(row.UnitTypeName) == type) return row.Power;
  return 0;
}

}  // namespace

ShortBattleResultInBattleMail GetShortBattleInfo(const protocol::MailBody& mail, bool isAttacker) {
  ShortBattleResultInBattleMail result;
  SideLists side;
  if (auto report = mail.As<pc::BattleReportMailBody>()) {
    if (isAttacker) {
      Add(side, report->AttackerTotalBattleInfo);
    } else {
      Add(side, report->DefenserTotalBattleInfo);
      // Widened to 64 bits before the addition so that the sum cannot overflow int. The kill loop
      // below adds to this start value.
      result.killUnitCnt =
          int64_t{report->KillCountFromArcherTower} + report->KillCountFromDefenseWeapon;
    }
  } else if (auto hunting = mail.As<pc::HuntingResultMailBody>()) {
    Add(side, isAttacker ? hunting->AttackerUnits : hunting->MonsterUnits);
  } else if (auto bandit = mail.As<pc::EliteBanditAttackResultMailBody>()) {
    if (isAttacker)
      Add(side, bandit->AttackerTotalBattleInfo);
    else
      Add(side, bandit->MonsterUnits);
  } else if (auto monster = mail.As<pc::AllianceMonsterAttackResultMailBody>()) {
    if (isAttacker)
      Add(side, monster->AttackerTotalBattleInfo);
    else
      Add(side, monster->MonsterUnits);
  }
  for (const auto& u : side.units) {
    result.deathUnitCnt = base::SaturatingAdd(result.deathUnitCnt, u.DeathCount);
    result.injuredUnitCnt = base::SaturatingAdd(result.injuredUnitCnt, u.InjuredCount);
    // Survivors are derived, not read: 100 units with 10 dead and 25 injured leave 65. At power 2
    // that unit adds 200 to totalPower and 70 to deathPower.
    result.remainUnitCnt += int64_t{u.OriginCount} - u.DeathCount - u.InjuredCount;
    const double power = UnitPower(u.Type);
    result.totalPower += power * u.OriginCount;
    result.deathPower += power * (int64_t{u.DeathCount} + u.InjuredCount);
  }
  for (const auto& k : side.kills)
    result.killUnitCnt = base::SaturatingAdd(result.killUnitCnt, k.KillCount);
  return result;
}

ShortBattleResultInBattleMail GetShortBattleInfo(const core::ClaMailObj& mail, bool isAttacker) {
  return GetShortBattleInfo(mail.data, isAttacker);
}

}  // namespace rules::GameUtils
