/*
 * Feeds a hand-made battle into the player through _SetData, the two armies standing in for a
 * report.
 */
#include "battle/BattleLogicPlayer.h"

namespace battle {

void BattleLogicPlayer::SetData_simulator(const SimulatorDataClass& data) {
  simulatatorData = data;
  vsType = BattleVisualVsType::Simulator;
  battleType = data.battleType;
  const std::optional<std::vector<packet_client2continent::Effect>> noEffects;
  // The army pointers lead into the member copy, so they outlive the caller's data.
  _SetData(nullptr, &simulatatorData->attacker, noEffects, data.attackerRndIdx,
           &simulatatorData->defenser, nullptr, noEffects, data.defenserRndIdx);
  // Set after _SetData, so the caller's round limit is the value that stands.
  totalRoundCount = data.totalRound;
}

}  // namespace battle
