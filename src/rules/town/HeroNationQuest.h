// Whether a hero's nation quest runs: a phase-quest group of quest type 3 to 10 that has not
// ended. A nation change warns before it drops such a quest.
//
//   if (rules::GameUtils::ExistHeroNationQuest()) AskFirst();
#pragma once

namespace packet_client2continent {
struct RspGetPhaseQuestInfo_data;
}

namespace rules::GameUtils {

bool ExistHeroNationQuest(const packet_client2continent::RspGetPhaseQuestInfo_data* info);
// Over the held phase-quest reply; false before it arrived.
bool ExistHeroNationQuest();

}  // namespace rules::GameUtils
