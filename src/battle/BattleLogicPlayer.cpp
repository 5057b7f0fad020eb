/*
 * Turns one report into a replay in two stages. A SetData overload keeps a copy of the report,
 * sets the battle kind and hands both sides' units, effects and start indices to _SetData, which
 * builds the two troops and routes their entries into the player's log. PlayBattle then runs the
 * pre-round and the rounds; in each turn both troops step to their next living group, play their
 * halves and take the waiting damage together. Missing table rows set a fault in the player or in
 * a troop, and Failed gathers these, ends the loops and has the log emptied.
 */
#include "battle/BattleLogicPlayer.h"

#include <algorithm>
#include <string>

#include "engine/Log.h"
#include "rules/device/TableCache.h"
#include "rules/hero/SynastryRules.h"

namespace battle {

namespace nd = nDataTables;
namespace pc = packet_client2continent;
namespace G = rules::GameUtils;
using R = nd::BattleRollTypeGroup;

namespace {

// Hands back a reference, not a copy, so the result lives no longer than the optional it came
// from. An absent list gives one shared empty vector per element type.
template <class T>
const std::vector<T>& OrEmpty(const std::optional<std::vector<T>>& list) {
  static const std::vector<T> kNone;
  return list ? *list : kNone;
}

// Not null even when the report has no info or no unit list: _SetData reads a null pointer as
// "this side comes as the other kind of list", so a side without units must still point at an
// empty one.
const std::vector<pc::BattleUnitInfo>* UnitsOf(const std::shared_ptr<pc::BattleTotalInfo>& info) {
  static const std::vector<pc::BattleUnitInfo> kNone;
  return info && info->Units ? &*info->Units : &kNone;
}

const char* KindName(BattleVisualVsType kind) {
  switch (kind) {
    case BattleVisualVsType::PVE:
      return "hunting";
    case BattleVisualVsType::PVP:
      return "battle";
    case BattleVisualVsType::AlMonster:
      return "alliance monster";
    case BattleVisualVsType::Bandit:
      return "elite bandit";
    case BattleVisualVsType::StoryDungeon:
      return "story dungeon";
    case BattleVisualVsType::Simulator:
      return "simulator";
    default:
      return "no";
  }
}

}  // namespace

// The copy in battleReportMail is needed later: PreRound takes the tower damage and the lost
// defense weapons from it. The battle type comes from the report here, while the other overloads
// fix it, and it selects the formation and the effect mappings.
void BattleLogicPlayer::SetData(const pc::BattleReportMailBody& report) {
  battleReportMail = report;
  vsType = BattleVisualVsType::PVP;
  battleType = static_cast<nd::BattleTypeGroup>(report.BattleType);
  _SetData(UnitsOf(report.AttackerTotalBattleInfo), nullptr, report.AttackerApplyEffect,
           report.AttackerStartRandomIdx, nullptr, UnitsOf(report.DefenserTotalBattleInfo),
           report.DefenserApplyEffect, report.DefenserStartRandomIdx);
  // The town level must match a row exactly; there is no fallback to a nearby level.
  const nd::cBattle_RoundCount* rounds = nullptr;
  for (const auto& row : datatables::BattleTable()->Battle_RoundCount)
    if (row.DefenseLordCastleLevel == report.DefenserTownLv) {
      rounds = &row;
      break;
    }
  // An earlier set-up fault keeps its message. With the fault set, PlayBattle returns at once, so
  // the limit of 0 below is not played as a battle without rounds.
  if (!rounds && setupFault_.empty())
    setupFault_ =
        "no Battle_RoundCount row for town level " + std::to_string(report.DefenserTownLv);
  totalRoundCount = rounds ? rounds->TotalBattleRound : 0;
}

// Attackers arrive here as monster records too, so both sides go through the troop set-up that
// merges equal unit types.
void BattleLogicPlayer::SetData(const pc::HuntingResultMailBody& report) {
  huntingReportMail = report;
  vsType = BattleVisualVsType::PVE;
  battleType = nd::BattleTypeGroup::BTG_MonsterBattle;
  _SetData(nullptr, &OrEmpty(report.AttackerUnits), report.AttackerApplyEffect,
           report.AttackerStartRandomIdx, &OrEmpty(report.MonsterUnits), nullptr,
           report.MonsterApplyEffect, report.MonsterStartRandomIdx);
  totalRoundCount = G::GetConstIntValue(nd::ConstValueType::CVT_MaxMonsterBattleRound);
}

void BattleLogicPlayer::SetData(const pc::AllianceMonsterAttackResultMailBody& report) {
  alMonsterMail = report;
  vsType = BattleVisualVsType::AlMonster;
  battleType = nd::BattleTypeGroup::BTG_AllianceMonster;
  _SetData(UnitsOf(report.AttackerTotalBattleInfo), nullptr, report.AttackerApplyEffect,
           report.AttackerStartRandomIdx, &OrEmpty(report.MonsterUnits), nullptr,
           report.MonsterApplyEffect, report.MonsterStartRandomIdx);
  totalRoundCount = G::GetConstIntValue(nd::ConstValueType::CVT_AllianceMonsterBattleRound);
}

void BattleLogicPlayer::SetData(const pc::EliteBanditAttackResultMailBody& report) {
  banditMail = report;
  vsType = BattleVisualVsType::Bandit;
  battleType = nd::BattleTypeGroup::BTG_EliteBandit;
  _SetData(UnitsOf(report.AttackerTotalBattleInfo), nullptr, report.AttackerApplyEffect,
           report.AttackerStartRandomIdx, &OrEmpty(report.MonsterUnits), nullptr,
           report.MonsterApplyEffect, report.MonsterStartRandomIdx);
  totalRoundCount = G::GetConstIntValue(nd::ConstValueType::CVT_EliteBanditBattleRound);
}

// The round limit is the caller's roundCnt, not a table value or constant as in the other
// overloads.
void BattleLogicPlayer::SetData(const pc::StoryDungeonBattleResult& result, int roundCnt) {
  storyDungeonData = result;
  storyDungeonRoundCount = roundCnt;
  vsType = BattleVisualVsType::StoryDungeon;
  battleType = nd::BattleTypeGroup::BTG_StoryDungeon;
  _SetData(nullptr, &OrEmpty(result.AttackerUnits), result.AttackerApplyEffect,
           result.AttackerStartRandomIdx, &OrEmpty(result.MonsterUnits), nullptr,
           result.MonsterApplyEffect, result.MonsterStartRandomIdx);
  totalRoundCount = storyDungeonRoundCount;
}

// Each side needs one of its two list pointers set; the monster list is tested first, and the unit
// list is dereferenced without a test when that one is null.
void BattleLogicPlayer::_SetData(const std::vector<pc::BattleUnitInfo>* attackerUnits,
                                 const std::vector<pc::BattleMonsterInfo>* attackerMonsters,
                                 const std::optional<std::vector<pc::Effect>>& attackerEffects,
                                 int attackerIdx,
                                 const std::vector<pc::BattleMonsterInfo>* defenderMonsters,
                                 const std::vector<pc::BattleUnitInfo>* defenderUnits,
                                 const std::optional<std::vector<pc::Effect>>& defenderEffects,
                                 int defenderIdx) {
  // The sink captures this, so the player must stay at its address while the troops can log; its
  // copy operations are deleted. AddBattleLog stamps the entry with the current round and turn and
  // drops kinds the log does not keep.
  auto sink = [this](R roll, BattleLogType type, BattleLogObj&& obj) {
    AddBattleLog(roll, type, std::move(obj));
  };
  AttackTroop.SetLog_CB(sink);
  DefenseTroop.SetLog_CB(sink);
  if (attackerMonsters)
    AttackTroop.Init_TroopData(R::BRTG_Attack, battleType, *attackerMonsters,
                               OrEmpty(attackerEffects), attackerIdx);
  else
    AttackTroop.Init_TroopData(R::BRTG_Attack, battleType, *attackerUnits, OrEmpty(attackerEffects),
                               attackerIdx);
  if (defenderMonsters)
    DefenseTroop.Init_TroopData(R::BRTG_Defense, battleType, *defenderMonsters,
                                OrEmpty(defenderEffects), defenderIdx);
  else
    DefenseTroop.Init_TroopData(R::BRTG_Defense, battleType, *defenderUnits,
                                OrEmpty(defenderEffects), defenderIdx);
  // A snapshot before any damage, attacker's groups first. Groups without units are listed too,
  // which gives eight entries a side.
  unitGroupHpInfoList.clear();
  for (auto* troop : {&AttackTroop, &DefenseTroop})
    for (const auto& group : troop->unitGroupList)
      unitGroupHpInfoList.push_back(
          {troop->rollType, group.groupType, group.groupHP, group.groupUnitCount});
}

const std::vector<pc::BattleUnitInfo>& BattleLogicPlayer::GetTotalUnitsInfo(R rollType) const {
  return rollType == R::BRTG_Attack ? AttackTroop.GetTotalUnitsInfo()
                                    : DefenseTroop.GetTotalUnitsInfo();
}

// Can turn true in the middle of a replay, because a troop looks up some rows only when a roll,
// skill or weapon needs them. The loops therefore ask again through Stopped.
bool BattleLogicPlayer::Failed() const {
  return vsType == BattleVisualVsType::None || !setupFault_.empty() || AttackTroop.fault.failed() ||
         DefenseTroop.fault.failed();
}

std::string BattleLogicPlayer::FailureMessage() const {
  if (vsType == BattleVisualVsType::None) return "no report to replay";
  if (!setupFault_.empty()) return setupFault_;
  if (AttackTroop.fault.failed()) return "attacker: " + AttackTroop.fault.message();
  if (DefenseTroop.fault.failed()) return "defender: " + DefenseTroop.fault.message();
  return {};
}

// The defender is tested first, so if neither side has a living group the line reads as an
// attacker's win. Unit counts are cut to whole numbers, and the total shown is the report's limit,
// not the one cut to kMaxRounds.
std::string BattleLogicPlayer::ResultText() const {
  if (Failed()) return std::string("battle replay failed: ") + FailureMessage();
  const char* outcome = DefenseTroop.IsAllDead()  ? "the attacker wins"
                        : AttackTroop.IsAllDead() ? "the defender wins"
                                                  : "both sides stand";
  auto left = [](const BattleInfo_Troop& t) {
    return std::to_string(static_cast<long long>(t.troopUnitCount));
  };
  return std::string("battle replay: ") + KindName(vsType) + " report, " + outcome + " after " +
         std::to_string(roundCount) + " of " + std::to_string(totalRoundCount) +
         " rounds; attacker " + left(AttackTroop) + " units left, defender " + left(DefenseTroop) +
         " units left, " + std::to_string(battleLog.LogList.size()) + " log entries";
}

void BattleLogicPlayer::PlayBattle() {
  if (Failed()) return;
  // Simulator data brings its own counter rate; otherwise the game constant is used.
  counterRate_ = simulatatorData
                     ? simulatatorData->countAttackRate
                     : G::GetConstFloatValue(nd::ConstValueType::CVT_PercentageCounterAttack_Per);
  int rounds = totalRoundCount;
  if (rounds > kMaxRounds) {
    engine::log::Warning("battle replay: " + std::to_string(rounds) + " rounds cut to " +
                         std::to_string(kMaxRounds));
    rounds = kMaxRounds;
  }
  // Each group writes about a dozen entries a round (attacks, skills, counts); reserving that
  // up front spares the long log its regrowth moves.
  const size_t groups = AttackTroop.unitGroupList.size() + DefenseTroop.unitGroupList.size();
  // With 16 groups, 10 rounds reserve 16 * 12 * 10 + 64 = 1984 entries, 1 round is raised from 256
  // to 1024, and 1000 rounds are held at 65536. The inner max keeps a negative round count from
  // becoming a huge size_t.
  battleLog.LogList.reserve(
      std::clamp<size_t>(groups * 12 * static_cast<size_t>(std::max(rounds, 1)) + 64, 1024, 65536));
  // Written before the pre-round, so the opening counts carry round 0 and turn 0 and show both
  // sides before the tower and weapons fire.
  AddTroopCountLog(AttackTroop);
  AddTroopCountLog(DefenseTroop);
  PreRound();
  for (int i = 0; i < rounds && !Stopped(); ++i) {
    // Checked ahead of each round, the first included, since the pre-round damage alone can finish
    // the attacker.
    if (AttackTroop.IsAllDead() || DefenseTroop.IsAllDead()) break;
    PlayRound();
  }
  AddTroopCountLog(AttackTroop);
  AddTroopCountLog(DefenseTroop);
  // A log from a replay that could not finish would show a battle the server never fought.
  if (Failed()) battleLog.LogClear();
}

// The test is on the starting count, so a unit type that has been wiped out is still listed with
// what is left of it, while types that never had units are left out.
void BattleLogicPlayer::AddTroopCountLog(BattleInfo_Troop& troop) {
  BattleLogEntry_TroopCount entry{.rollType = troop.rollType};
  for (const auto& group : troop.unitGroupList)
    for (const auto& unit : group.unitInfoList)
      if (unit.unitOriginCount > 0)
        entry.unitList.push_back({group.groupType, unit.unitType, unit.unitOriginCount,
                                  static_cast<double>(unit.unitCount)});
  AddBattleLog(troop.rollType, BattleLogType::TroopCount, std::move(entry));
}

// Both sides set their one-turn buffs before the volleys. In a PVP report the attacker then takes
// the towers first and the weapons second, as the weapons pass over groups that the waiting tower
// damage already finishes.
void BattleLogicPlayer::PreRound() {
  AttackTroop.Set_OneTurnBuff();
  DefenseTroop.Set_OneTurnBuff();
  if (vsType == BattleVisualVsType::PVP && battleReportMail) {
    AttackTroop.BeAttacked_ArrowTower(battleReportMail->ArcherTowerDmg);
    AttackTroop.BeAttacked_DefenseWeapon(OrEmpty(battleReportMail->LoseDefenseWeapon),
                                         DefenseTroop.buffEffects);
    AttackTroop.ApplyWaitDamage();
  }
  // Tells PlayRound that the buffs are already set, so the first turn does not set them a second
  // time.
  skillSetted_PreRound = true;
}

void BattleLogicPlayer::PlayRound() {
  roundCount += 1;
  turnCount = 0;
  AttackTroop.ClrAttackTurnIDX();
  DefenseTroop.ClrAttackTurnIDX();
  while (!Stopped()) {
    // Both positions move before either side strikes. With three living groups against five and no
    // losses, the round has five turns, and the side with three sits out the last two.
    AttackTroop.AttackTurnMoveToNext();
    DefenseTroop.AttackTurnMoveToNext();
    const bool attackerTurn = AttackTroop.existNextTurn;
    const bool defenderTurn = DefenseTroop.existNextTurn;
    if (!attackerTurn && !defenderTurn) break;
    turnCount += 1;
    if (!skillSetted_PreRound) {
      AttackTroop.Set_OneTurnBuff();
      DefenseTroop.Set_OneTurnBuff();
    }
    if (attackerTurn) PlayTurn(AttackTroop, DefenseTroop);
    if (defenderTurn) PlayTurn(DefenseTroop, AttackTroop);
    // Applied after both halves, so damage still waiting from the attacker's half does not rob the
    // defender's group of its own strike in the same turn.
    AttackTroop.ApplyWaitDamage();
    DefenseTroop.ApplyWaitDamage();
    skillSetted_PreRound = false;
  }
}

// One side's half of a turn. The acting group hits the enemy's first living group in formation
// order, then come the counter, the acting group's skills and last the guard exchange; these share
// the troops' roll sequences, so reordering them can change later results.
void BattleLogicPlayer::PlayTurn(BattleInfo_Troop& attackTurnTroop,
                                 BattleInfo_Troop& defenseTurnTroop) {
  BattleInfo_UnitGroup* A = attackTurnTroop.GetCurAttackTurnUnitGroup();
  BattleInfo_UnitGroup* D = defenseTurnTroop.GetCurDefenseTurnUnitGroup();
  if (!A || !D) return;
  // Guard entries hold raw pointers to groups and troops and belong to this half alone; the
  // trigger count starts again with them.
  attackerGuardStack.clear();
  defenserGuardStack.clear();
  guardTriggers_ = 0;

  AttackUnitGroup(*A, *D, A->groupAtk, BattleAttackType::Normal, nd::UnitGroupSkill::UGS_None);
  GuardAttackSkillEntryAdd(*A, *D, attackTurnTroop, defenseTurnTroop);

  // Two front groups that face each other both get their own turn: no counter between them.
  const bool facing = A == attackTurnTroop.GetCurDefenseTurnUnitGroup() &&
                      D == defenseTurnTroop.GetCurAttackTurnUnitGroup();
  // In the first turn two living front groups face each other and no counter follows. When the
  // attacker's second group then hits that same front group, a counter is possible if the range
  // types allow it: attack 1000 at a rate of 0.5 strikes back with 500.
  if (!facing && G::CountAttackAble(A->rangeType, D->rangeType)) {
    AttackUnitGroup(*D, *A, D->groupAtk * counterRate_, BattleAttackType::Counter,
                    nd::UnitGroupSkill::UGS_None);
  }

  SkillAttackUnitGroup_AdditionAttack(*A, attackTurnTroop, defenseTurnTroop);
  SkillAttackUnitGroup_SplashAttack(*A, attackTurnTroop, defenseTurnTroop);
  GuardStackUnpacking(defenseTurnTroop.rollType);
}

}  // namespace battle
