// The replay of one battle report: both sides rebuilt from the report, the pre-round, then
// rounds of turns with their hits, counters, skills and guard exchanges, every step written to
// the battle log. The server decided the battle; the replay gives its result bit for bit.
//
//   battle::BattleLogicPlayer player;
//   player.SetData(report);
//   player.PlayBattle();
//   if (player.Failed()) show(player.FailureMessage());   // no log then
//   else for (const auto& entry : player.GetBattleLog()) ...
//
// Used once: set-up, PlayBattle, then reads. A report that needs a table row that is missing
// (or a unit without hit points) does not play: the log stays empty and the message says why.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/BattleLog.h"
#include "battle/BattleTroop.h"
#include "battle/SimulatorData.h"
#include "protocol/BattleRecords.h"
#include "protocol/MailBodyRecords.h"

namespace battle {

enum class BattleVisualVsType {
  None = 0,
  PVE = 1,
  PVP = 2,
  AlMonster = 3,
  Bandit = 4,
  StoryDungeon = 5,
  Simulator = 6
};

struct UnitGroupHpInfo {
  nDataTables::BattleRollTypeGroup rollType{};
  nDataTables::UnitGroupType groupType{};
  double groupHp = 0;
  double count = 0;
};

class BattleLogicPlayer {
 public:
  struct DmgInfo {
    double trueDmg = 0;
    double atkBuffedValue = 0;
    double originCalcRatio_trueDefense = 0;
    double reduceRatio = 0;
  };
  struct GuardAttackSkillStackEntry {
    BattleInfo_UnitGroup* atkTurnUG = nullptr;
    BattleInfo_UnitGroup* defTurnUG = nullptr;
    BattleInfo_Troop* atkTurnTRP = nullptr;
    BattleInfo_Troop* defTurnTRP = nullptr;
  };
  // Safety limits: the server's data never reaches them; a hit is logged and the replay goes on
  // (rounds) or the exchange stops (guards).
  static constexpr int kMaxRounds = 1000;
  static constexpr int kMaxGuardTriggersPerTurn = 4096;

  BattleLog battleLog;
  nDataTables::BattleTypeGroup battleType{};
  std::optional<packet_client2continent::BattleReportMailBody> battleReportMail;
  std::optional<packet_client2continent::HuntingResultMailBody> huntingReportMail;
  // Raid reports are not replayed: nothing fills this.
  std::optional<packet_client2continent::RaidMonsterAttackResultMailBody> raidReportMail;
  std::optional<packet_client2continent::StoryDungeonBattleResult> storyDungeonData;
  std::optional<packet_client2continent::AllianceMonsterAttackResultMailBody> alMonsterMail;
  std::optional<packet_client2continent::EliteBanditAttackResultMailBody> banditMail;
  std::optional<SimulatorDataClass> simulatatorData;
  BattleVisualVsType vsType = BattleVisualVsType::None;
  BattleInfo_Troop AttackTroop;
  BattleInfo_Troop DefenseTroop;
  int storyDungeonRoundCount = 0;
  int totalRoundCount = 0;
  int roundCount = 0;
  int turnCount = 0;
  bool skillSetted_PreRound = false;
  std::vector<GuardAttackSkillStackEntry> attackerGuardStack;
  std::vector<GuardAttackSkillStackEntry> defenserGuardStack;
  std::vector<UnitGroupHpInfo> unitGroupHpInfoList;

  BattleLogicPlayer() = default;
  BattleLogicPlayer(const BattleLogicPlayer&) = delete;
  BattleLogicPlayer& operator=(const BattleLogicPlayer&) = delete;

  void SetData(const packet_client2continent::BattleReportMailBody& report);
  void SetData(const packet_client2continent::HuntingResultMailBody& report);
  void SetData(const packet_client2continent::AllianceMonsterAttackResultMailBody& report);
  void SetData(const packet_client2continent::EliteBanditAttackResultMailBody& report);
  void SetData(const packet_client2continent::StoryDungeonBattleResult& result, int roundCnt);
  void SetData_simulator(const SimulatorDataClass& data);
  void PlayBattle();

  const std::vector<BattleLogEntry>& GetBattleLog() const { return battleLog.GetLogList(); }
  const std::vector<UnitGroupHpInfo>& GetInitHpInfoList() const { return unitGroupHpInfoList; }
  const std::vector<packet_client2continent::BattleUnitInfo>& GetTotalUnitsInfo(
      nDataTables::BattleRollTypeGroup rollType) const;
  // Entries of the kinds the log keeps (hits, skill rolls, the opening volleys and the troop
  // counts) are written with the current round and turn; others are dropped.
  template <class Entry>
  void AddBattleLog(nDataTables::BattleRollTypeGroup rollType, BattleLogType logType, Entry&& obj) {
    if (KeptInLog(logType))
      battleLog.AddLog(rollType, logType, roundCount, turnCount, std::forward<Entry>(obj));
  }
  static constexpr bool KeptInLog(BattleLogType logType) {
    switch (logType) {
      case BattleLogType::Attack:
      case BattleLogType::SkillActive:
      case BattleLogType::ArrowTower:
      case BattleLogType::DefenseWeapon:
      case BattleLogType::TroopCount:
        return true;
      default:
        return false;
    }
  }

  // Whether the replay could not run, and why.
  bool Failed() const;
  std::string FailureMessage() const;
  // One line for the client's log: the kind, the rounds played and what each side has left.
  std::string ResultText() const;

  DmgInfo CalcTrueDamage(BattleInfo_UnitGroup& A, BattleInfo_UnitGroup& D, double origin,
                         BattleAttackType type);
  double AttackUnitGroup(BattleInfo_UnitGroup& A, BattleInfo_UnitGroup& D, double origin,
                         BattleAttackType type, nDataTables::UnitGroupSkill skill);
  static double CalcOriginDamage(double trueDamage, const DmgInfo& info);
  const std::vector<packet_client2continent::Effect>& GetTroopBuffLst(
      nDataTables::BattleRollTypeGroup rollType) const;
  void SkillAttackUnitGroup_AdditionAttack(BattleInfo_UnitGroup& A, BattleInfo_Troop& attacker,
                                           BattleInfo_Troop& target);
  void SkillAttackUnitGroup_SplashAttack(BattleInfo_UnitGroup& A, BattleInfo_Troop& attacker,
                                         BattleInfo_Troop& target);
  void SkillAttackUnitGroup_GuardAttack(BattleInfo_UnitGroup& E, BattleInfo_UnitGroup& D,
                                        BattleInfo_Troop& enemy, BattleInfo_Troop& guarding);
  void GuardAttackSkillEntryAdd(BattleInfo_UnitGroup& atkTurnUG, BattleInfo_UnitGroup& defTurnUG,
                                BattleInfo_Troop& atkTurnTRP, BattleInfo_Troop& defTurnTRP);
  void GuardStackUnpacking(nDataTables::BattleRollTypeGroup rollType);

 private:
  void _SetData(const std::vector<packet_client2continent::BattleUnitInfo>* attackerUnits,
                const std::vector<packet_client2continent::BattleMonsterInfo>* attackerMonsters,
                const std::optional<std::vector<packet_client2continent::Effect>>& attackerEffects,
                int attackerIdx,
                const std::vector<packet_client2continent::BattleMonsterInfo>* defenderMonsters,
                const std::vector<packet_client2continent::BattleUnitInfo>* defenderUnits,
                const std::optional<std::vector<packet_client2continent::Effect>>& defenderEffects,
                int defenderIdx);
  void AddTroopCountLog(BattleInfo_Troop& troop);
  void PreRound();
  void PlayRound();
  void PlayTurn(BattleInfo_Troop& attackTurnTroop, BattleInfo_Troop& defenseTurnTroop);
  bool Stopped() const { return Failed(); }

  std::string setupFault_;
  double counterRate_ = 0;  // the constant, read once a replay
  int guardTriggers_ = 0;
  bool guardCapLogged_ = false;
};

}  // namespace battle
