// Whose a march on the continent is and whom it threatens (its colour on the map), the tests
// that compare two copies of a viewport march record, which marches show the attack approach,
// and the march leader buff.
//
//   auto kind = rules::GameUtils::GetMarchType(false, dstType, posTo, allianceUUID, lordID, false);
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "tables/enums/UnitEnums.h"
#include "tables/enums/WorldEnums.h"

namespace packet_client2continent {
struct FieldSingleMarch;
struct FieldMultiMarch;
struct MultiMarchInfo;
struct LeaderBuffInfo;
}  // namespace packet_client2continent

namespace rules {

enum class MarchType : int32_t {
  AttackToMe = 0,
  Mine = 1,
  AttackToAlly = 2,
  Allys = 3,
  Else = 4,
  AttackFromMonsterInvade = 5,
};

namespace GameUtils {

// The target is the object whose centre _PosTo is, read from the current viewport reply.
MarchType GetMarchType(bool _Multi, nDataTables::FieldObjType _FieldObjType,
                       const std::vector<float>& _PosTo, std::string_view _AllianceUUID,
                       std::string_view _LordID, bool _IsInvade);

// Both coordinates of the line's ends are compared.
bool CheckSameFieldSingleMarch(const packet_client2continent::FieldSingleMarch& _March1,
                               const packet_client2continent::FieldSingleMarch& _March2);
bool CheckSameFieldMultiMarch(const packet_client2continent::FieldMultiMarch& _March1,
                              const packet_client2continent::FieldMultiMarch& _March2);

bool CheckAttackMarchForAnimation(nDataTables::SingleMarchCurrentState _SingleMarchProgress,
                                  nDataTables::FieldObjType _FieldObjType,
                                  nDataTables::SingleMarchPurpose _SingleMarchPurpose);
bool CheckAttackMarchForAnimation(const packet_client2continent::MultiMarchInfo& _MultiMarchInfo);

// A leader buff lasts while the server tick is below its end tick; −1 never ends.
bool CheckLeaderTime(int64_t _Tick, int64_t serverTick);
bool CheckLeaderTime(int64_t _Tick);
bool CheckMarchLeaderBuff(const packet_client2continent::LeaderBuffInfo& _Info);
nDataTables::BattleRollTypeGroup GetMarchLeaderBuffType(
    const packet_client2continent::LeaderBuffInfo& _Info);

}  // namespace GameUtils
}  // namespace rules
