// Confirmations before a step the player may regret: attacking a strong target, moving the town,
// moving to another continent. Each takes the step as a callback and runs it at once when
// nothing stands in the way; otherwise an OK popup runs it from its OK button only (closing the
// popup drops it), or a notice ends the step.
//
//   rules::GameUtils::CheckAttackWarning(BattleTypeGroup::BTG_MonsterBattle, level, [=] { Send();
//   }); if (rules::GameUtils::PossibleMoveContinent(nullptr)) ShowContinentList();
#pragma once

#include <cstdint>
#include <functional>

#include "tables/enums/UnitEnums.h"
#include "tables/enums/WorldEnums.h"

namespace rules::GameUtils {

using StepCallback = std::function<void()>;

// By level: the target stands at least the group's LevelRange above my castle.
void CheckAttackWarning(nDataTables::BattleTypeGroup _BattleTypeGroup, int targetLevel,
                        StepCallback _CB);
// By power: what I bring is below the monster's power less the group's PowerRange percent.
void CheckAttackWarning(nDataTables::BattleTypeGroup _BattleTypeGroup,
                        nDataTables::FieldObjType _FieldObjType, int _Level, float _CurPower,
                        StepCallback _CB);
// Asks about a running leader buff, then about a running invasion; each OK goes one step on.
void CheckConfirmMoveTown(StepCallback _CB);
// True (after running `_CB` when given) when the continent move may go ahead; false after the
// notice saying why not. `now` is the server time.
bool PossibleMoveContinent(const StepCallback& _CB, int64_t now);
bool PossibleMoveContinent(const StepCallback& _CB);
// The object tapped is gone: every popup closes and a toast says so.
void OpenNotiPopupForFieldObjectNotExist();

}  // namespace rules::GameUtils
