// The input of a developer simulator run: two armies put together by hand, the battle type, a
// round limit, each side's start row of the probability table and the counter-attack factor.
//
//   battle::SimulatorDataClass data{.battleType = BTG_FieldBattle, .totalRound = 10, ...};
//   player.SetData_simulator(data);
//   player.PlayBattle();
#pragma once

#include <vector>

#include "protocol/BattleRecords.h"
#include "tables/enums/UnitEnums.h"

namespace battle {

struct SimulatorDataClass {
  nDataTables::BattleTypeGroup battleType{};
  int totalRound = 0;
  std::vector<packet_client2continent::BattleMonsterInfo> attacker;
  std::vector<packet_client2continent::BattleMonsterInfo> defenser;
  int attackerRndIdx = 0;
  int defenserRndIdx = 0;
  // Used in place of the counter-attack constant, as a plain factor.
  float countAttackRate = 0;
};

}  // namespace battle
