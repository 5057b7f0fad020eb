// The monster invasion: whether it runs for my alliance, how long until it ends, until its
// rewards come or until it can no longer be started, and what a stage looks like (name,
// pictures, colour, units, power, effects, template). Every remaining time below 1 ns is 0.
//
//   if (rules::GameUtils::CheckMonsterInvadeEventStartInAlliance()) ...;
//   label->SetText(rules::GameUtils::GetMonsterInvadeLevelName(stage));
//
// The forms with `now` take the server time; the others read it from the transport.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rules/hero/EffectValueData.h"
#include "rules/text/ColorAndFlags.h"
#include "tables/enums/ShopEventEnums.h"

namespace engine {
class Asset;
}
namespace packet_client2continent {
struct UnitObj;
}  // namespace packet_client2continent
namespace nDataTables {
struct cMonsterInvade_RewardGrade;
}

namespace rules::GameUtils {

// The alliance's invasion condition.
inline constexpr uint16_t kMonsterInvadeRunning = 1;
inline constexpr uint16_t kMonsterInvadeEnded = 2;
inline constexpr uint16_t kMonsterInvadeWaitReward = 3;

// An action-ranking event of the group is running; the time to its end (running) or start.
bool CheckOpenActionEvent(nDataTables::ActionPointRankingGroupType group);
int64_t GetRemainActionRankingTime(nDataTables::ActionPointRankingGroupType group, int64_t now);
int64_t GetRemainActionRankingTime(nDataTables::ActionPointRankingGroupType group);
bool CheckMonsterInvadeEventStartInAlliance();
bool CheckMonsterInvadeEventEndInAlliance();
bool CheckWaitRewardTimeMonsterInvade();
int64_t GetRemainAllianceMonsterInvadeTime(int64_t now);
int64_t GetRemainAllianceMonsterInvadeTime();
int64_t GetWaitRewardTimeMonsterInvade(int64_t now);
int64_t GetWaitRewardTimeMonsterInvade();
bool CheckPossibleMonsterInavdeStartTime(int64_t now);
bool CheckPossibleMonsterInavdeStartTime();
int64_t GetRemainTimeMonsterInvadeStartPossible(int64_t now);
int64_t GetRemainTimeMonsterInvadeStartPossible();
std::string GetRemainTimeTextMonsterInvade(int64_t now);
std::string GetRemainTimeTextMonsterInvade();

// The invasion marches the watch tower sees coming.
bool CheckExistMonsterInvadeMarch();
int GetMonsterInvadeStage();
// The stage written in an invasion march's JSON text ({"InvadeStage": n}); 0 when unreadable.
int ReadMonsterInvadeStage(std::string_view _MonsterMarchJson);

std::string GetMonsterInvadeSprite(int _Stage);
std::shared_ptr<engine::Asset> GetMonsterInvadeTexture(int _Stage);
std::string GetMonsterInvadeName(int _Stage);
std::string GetMonsterInvadeLevelName(int _Stage);
std::vector<packet_client2continent::UnitObj> GetMonsterInvadeUnitList(int _InvadeStage);
float GetMonsterInvadePower(int _Stage);
Color32 GetMonsterInvadeGradeColor(int _Stage);
std::vector<cEffectDataGroup> GetMonsterInvadeEffectList(int _Stage);
// The last grade both totals reach; the first grade when none is reached, null for an empty
// sheet.
const nDataTables::cMonsterInvade_RewardGrade* GetMonsterInvadeRewardGrade(int64_t _LordPoint,
                                                                           int64_t _AlPoint);
std::string GetMonsterInvadePrefabPath(int _InvadeStage);

}  // namespace rules::GameUtils
