// Which phase-quest group a screen shows: the hero acts (groups whose limit row names no nation)
// or the nation chains. Both lookups leave the holder's group list sorted by group type.
//
//   const auto* hero = rules::GameUtils::GetProgressingHeroQuest(true);   // null: none runs
#pragma once

#include <cstdint>
#include <vector>

namespace packet_client2continent {
struct PhaseQuestGroupInfo;
}
namespace nDataTables {
class cPhaseQuestTable;
}

namespace rules::GameUtils {

// The first group of the kind, in group order; null when there is none.
packet_client2continent::PhaseQuestGroupInfo* GetHeroQuest(
    std::vector<packet_client2continent::PhaseQuestGroupInfo>& groups,
    const nDataTables::cPhaseQuestTable& table, bool isHeroQuest);
// The same among the groups whose current step has a step-reward row.
packet_client2continent::PhaseQuestGroupInfo* GetProgressingHeroQuest(
    std::vector<packet_client2continent::PhaseQuestGroupInfo>& groups,
    const nDataTables::cPhaseQuestTable& table, bool isHeroQuest);
// Over the held phase-quest reply and the shipped table; null before the reply arrived.
packet_client2continent::PhaseQuestGroupInfo* GetHeroQuest(bool isHeroQuest);
packet_client2continent::PhaseQuestGroupInfo* GetProgressingHeroQuest(bool isHeroQuest);
// The group's quests whose reward was taken.
int32_t GetClearedHeroQuestCount(const packet_client2continent::PhaseQuestGroupInfo& _targetQuest);

}  // namespace rules::GameUtils
