/*
 * Scans the phase-quest groups for an unfinished one whose type lies from 3 to 10, both ends
 * included.
 */
#include "rules/town/HeroNationQuest.h"

#include "core/GameData.h"
#include "core/QuestEventHolders.h"
#include "protocol/EventCommands.h"
#include "protocol/QuestEventRecords.h"

namespace rules::GameUtils {

bool ExistHeroNationQuest(const packet_client2continent::RspGetPhaseQuestInfo_data* info) {
  // An absent reply or list counts as no running quest.
  if (!info || !info->QuestManList) return false;
  for (const auto& group : *info->QuestManList)
    if (group.QuestType >= 3 && group.QuestType <= 10 && !group.IsEnd) return true;
  return false;
}

bool ExistHeroNationQuest() {
  const auto& quests = core::GameData::QuestInfo;
  // Passes a null pointer on when no quest data is held.
  return ExistHeroNationQuest(quests ? quests->PhaseQuestInfo_data.get() : nullptr);
}

}  // namespace rules::GameUtils
