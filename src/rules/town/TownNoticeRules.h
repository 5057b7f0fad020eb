// The checks behind the town's notice icons: daily-mission rewards and free mini-game plays
// (the pub), great-man summons and training (the university), content opening, the flag of
// the recommended alliance and the world-conquest ship's icon.
//
//   if (rules::GameUtils::GetDailyMissionRewardCnt() >= 1) ...;
//   bool due = rules::GameUtils::CheckAbleFreeSummonFragment(net->GetServerTick());
//   auto symbol = rules::GameUtils::GetRecommendAllianceSymbol(pick);
//
// All read GameData's holders and the table store; absent holders answer false (or empty).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <typeindex>
#include <vector>

#include "core/GameData.h"
#include "protocol/AllianceRecords.h"
#include "rules/town/RewardState.h"
#include "tables/enums/TownEnums.h"

namespace packet_client2continent {
struct Achievement;
}
namespace nDataTables {
struct cQuest_Achievement;
}

namespace rules::GameUtils {

// Untaken daily point-reward steps of the current group whose needed points are reached.
int32_t GetDailyMissionRewardCnt();

// The login server lets mini-games show.
bool CheckMiniGameLock();
// A free slot-machine (card-game) play: mini-games shown, a pub, the button's preceding
// building level met and a free ticket held.
bool CheckPlayAbleFreeSlotMachine();
bool CheckPlayAbleFreeCardGame();

// Enough fragments held of a great man not yet owned.
bool CheckExistSummonAbleGreatman();
// A free fragment summon is due at the server tick (false while the summon info is absent).
bool CheckAbleFreeSummonFragment(int64_t serverTick);
// A training slot holds a great man whose end the server time has reached.
bool CheckExistCompletedGreatmanTraining(int64_t serverTime);

// The castle level reaches the group's opening level (a group without a row is closed).
bool CheckContentsLimit(nDataTables::ContentTypeGroup group);

using AllianceSymbol = std::vector<packet_client2continent::AllianceSymbolOptionData>;
// The recommended-alliance flag's symbol: the own alliance's when in one; else a random preset
// when no recommended alliance is held; else the one at recommendAllianceIdx (wrapped into
// the list, so a stale index cannot read past it).
AllianceSymbol GetRecommendAllianceSymbol(const std::function<int(int)>& pick);
// The flag's view template in the town.
std::string LoadAllianceSymbol3D();

// Taken once the lord's last taken step reaches the row's; else ready when the count is met.
RewardState GetRewardState(const nDataTables::cQuest_Achievement& row,
                           const packet_client2continent::Achievement& achievement);
// The castle level-up reward not yet taken: some reward row of that screen is still ready or
// still to be reached.
bool CheckCastleLevelUpRewardLeft();

// The value the quest navigation left for the view of enumeration E (0 when none); reading it
// takes it, so a highlight shows once.
template <typename E>
E GetQuestNaviEffectValue() {
  auto& effects = core::GameData::QuestNaviEffect;
  auto it = effects.find(std::type_index(typeid(E)));
  if (it == effects.end()) return static_cast<E>(0);
  const auto value = it->second;
  effects.erase(it);
  return static_cast<E>(value);
}

// Leaves the quest navigation's value for the next view of enumeration E, replacing an earlier
// one; only the low 16 bits are kept.
template <typename E>
void SetQuestNaviEffectValue(E value) {
  core::GameData::QuestNaviEffect[std::type_index(typeid(E))] =
      static_cast<uint16_t>(static_cast<int64_t>(value) & 0xFFFF);
}

// What the world-conquest ship carries for the day.
enum class ConquestShipIcon { None, TakeReward, Enter };
ConquestShipIcon GetWorldConquestShipIcon(uint16_t contentScheduleDayType);

}  // namespace rules::GameUtils
