// Whose a march on the continent is and whom it threatens (its colour on the map), the tests
// that compare two copies of a viewport march record, which marches show the attack approach,
// and the march leader buff.
//
//   auto kind = rules::GameUtils::GetMarchType(false, dstType, posTo, allianceUUID, lordID, false);
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tables/enums/UnitEnums.h"
#include "tables/enums/WorldEnums.h"

namespace widgets {
class UISprite;
class UILabel;
}  // namespace widgets
namespace core {
struct MarchInfoFromWatchTower;
struct MarchInfoFromWatchTower_MonsterInvade;  // core/FieldMarches.h
struct FieldSingleMarch_Cla;                   // core/FieldMarches.h
}
namespace packet_client2continent {
struct RspDetectMarchingToWatchTower_data;
struct MonsterMarchInfoFromWatchTower;
struct FieldSingleMarch;
struct FieldMonsterMarch;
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

// The viewport march holder emptied: whole, or only its single marches.
void ClearFieldMarch();
void ClearFieldSingleMarch();

// Monster marches as attacks on a town: moving, no lord, no alliance, an empty troop; an
// invasion march names its stage (also as its level) and the stage's name as its nickname.
std::vector<core::FieldSingleMarch_Cla> GetFieldSingleMarch_ClaList(
    const std::vector<packet_client2continent::FieldMonsterMarch>& _List);

// Both coordinates of the line's ends are compared.
bool CheckSameFieldSingleMarch(const packet_client2continent::FieldSingleMarch& _March1,
                               const packet_client2continent::FieldSingleMarch& _March2);
bool CheckSameFieldMultiMarch(const packet_client2continent::FieldMultiMarch& _March1,
                              const packet_client2continent::FieldMultiMarch& _March2);

bool CheckAttackMarchForAnimation(nDataTables::SingleMarchCurrentState _SingleMarchProgress,
                                  nDataTables::FieldObjType _FieldObjType,
                                  nDataTables::SingleMarchPurpose _SingleMarchPurpose);
bool CheckAttackMarchForAnimation(const packet_client2continent::MultiMarchInfo& _MultiMarchInfo);

// The child path of the target's battle anchor that a march moves to.
std::string GetMarchBattleObjectPath(nDataTables::FieldObjType _FieldObjType);

// The watch tower's marches: its single and rally lists, and the monster invasions only.
core::MarchInfoFromWatchTower GetMarchInfoFromWatchTower(
    const packet_client2continent::RspDetectMarchingToWatchTower_data& _Rsp);
// None unless the march is a monster invasion; else the march and its stage.
std::optional<core::MarchInfoFromWatchTower_MonsterInvade> GetMonsterInavadeMarchInfoFromWatchTower(
    const packet_client2continent::MonsterMarchInfoFromWatchTower& _Info);

// A leader buff lasts while the server tick is below its end tick; −1 never ends.
bool CheckLeaderTime(int64_t _Tick, int64_t serverTick);
bool CheckLeaderTime(int64_t _Tick);
bool CheckMarchLeaderBuff(const packet_client2continent::LeaderBuffInfo& _Info);
nDataTables::BattleRollTypeGroup GetMarchLeaderBuffType(
    const packet_client2continent::LeaderBuffInfo& _Info);
// Shows the sprite only while the buff lasts, with the attack or defence icon and text; the
// nickname, when given, goes into the text.
void SetMarchLeaderBuffIcon(const packet_client2continent::LeaderBuffInfo* _Info,
                            widgets::UISprite* _Sprite, widgets::UILabel* _Label,
                            std::string_view _LeaderBuffNickname = {});

}  // namespace GameUtils
}  // namespace rules
