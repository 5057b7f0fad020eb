/*
 * Finds a raid monster's texts and pictures in the composition sheet by type and level, and counts
 * the raid tickets through the ranking group. A type or level the sheet lacks gives an empty text
 * or a null texture.
 */
#include "rules/field/RaidMonsterRules.h"
#include "rules/event/RankingEventRules.h"

#include "protocol/CoreRecords.h"
#include "rules/field/FieldNames.h"
#include "rules/item/IconWidgets.h"
#include "rules/item/ItemUtils.h"
#include "rules/text/LocalText.h"
#include "rules/town/TownHolder.h"
#include "tables/groups/RaidMonsterTable.h"
#include "tables/groups/RankingTable.h"
#include "widgets/Sprite.h"

namespace rules::GameUtils {
using nDataTables::RaidMonsterType;

namespace {

// Without a level the first row of the type answers, whatever its level; with one, both must
// match. For rows of levels 1 and 2 in that order, no level finds the first and level 3 finds
// null.
const nDataTables::cRaidMonster_Composition* Raid(RaidMonsterType type, std::optional<int> level) {
  for (const auto& row : datatables::RaidMonsterTable()->RaidMonster_Composition)
    if (row.RaidMonsterType == type && (!level || row.MonsterLevel == *level)) return &row;
  return nullptr;
}

}  // namespace

std::string GetRaidMonsterName(RaidMonsterType type) {
  const auto* row = Raid(type, std::nullopt);
  return row ? LocalText("String_Name_RaidMonster", row->MonsterDisplayStringKey) : std::string();
}

std::string GetRaidMonsterExplainText(RaidMonsterType type, int level) {
  const auto* row = Raid(type, level);
  return row ? LocalText("String_Explain_RaidMonsterDialogue", row->MonsterDialogueStringKey)
             : std::string();
}

std::string GetRaidMonsterSpriteName(RaidMonsterType type, int level) {
  const auto* row = Raid(type, level);
  return row ? row->RaidMonsterSmallImg : std::string();
}

void SetRaidMonsterSprite(widgets::UISprite* sprite, RaidMonsterType type, int level) {
  if (!sprite) return;
  // An unknown type or level still switches the atlas and then writes an empty name.
  sprite->SetAtlas(GetAtlas(nDataTables::IconDisplayAtlasType::IDAT_Unit));
  sprite->SetSpriteName(GetRaidMonsterSpriteName(type, level));
}

std::shared_ptr<engine::Asset> GetRaidMonsterTexture(RaidMonsterType type, int level) {
  const auto* row = Raid(type, level);
  return row ? GetMonsterTexture(row->RaidMonsterBigImg) : nullptr;
}

int64_t GetRaidTicketCount() {
  // The ranking group's row names the ticket item, so without a group there is nothing to count
  // and the answer is 0.
  const auto* group =
      FindRankingGroupOfRanking(nDataTables::ActionPointRankingType::APRT_RaidEvent_Lord);
  if (!group) return 0;
  const int64_t count = GetItemCount(group->TicketItem);
  return count > 0 ? count : 0;
}

}  // namespace rules::GameUtils
