/*
 * Chooses a quest's sprite from its table row: BuildingDivision 1 goes through
 * SetOwnTownBuildingIcon, which reads the own town from GameData, and other rows supply the sprite
 * name themselves.
 */
#include "rules/quest/QuestIcons.h"

#include <string>

#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "protocol/TownCommands.h"
#include "rules/item/IconWidgets.h"
#include "tables/groups/BuildingTable.h"
#include "tables/groups/QuestTable.h"

namespace rules::GameUtils {

namespace pc = packet_client2continent;

void SetOwnTownBuildingIcon(widgets::UISprite* sprite, nDataTables::BuildingType type) {
  std::string group;
  const auto* icon = datatables::BuildingTable()->GetBuildingIconMappingData(type, group);
  if (!icon || !sprite) return;
  const auto& t = core::GameData::MyTownInfo;
  // Either town pointer may still be null; both nations then go in as 0, so the building icon is
  // set even before the town data is there.
  const pc::MyTownObj* town =
      t && t->MyTownInfo_data ? t->MyTownInfo_data->TownInfo.get() : nullptr;
  SetBuildingIconSprite(sprite, group, icon->IconImageName,
                        static_cast<nDataTables::NationType>(town ? town->Nation : 0),
                        static_cast<nDataTables::NationType>(town ? town->WannabeNation : 0));
}

void SetQuestIcon(widgets::UISprite* iconSprite, const nDataTables::cQuest_Normal& data) {
  if (!iconSprite) return;
  // Just the value 1 selects the building path; with any other value BuildingType is not read and
  // QuestIconDisplay names the sprite.
  if (data.BuildingDivision == 1) {
    SetOwnTownBuildingIcon(iconSprite, data.BuildingType);
    return;
  }
  iconSprite->SetSpriteName(data.QuestIconDisplay);
}

void SetQuestIcon(widgets::UISprite* iconSprite, const nDataTables::cQuest_Recommend& data) {
  if (!iconSprite) return;
  if (data.BuildingDivision == 1) {
    SetOwnTownBuildingIcon(iconSprite, data.BuildingType);
    return;
  }
  iconSprite->SetAtlas(GetAtlas(nDataTables::IconDisplayAtlasType::IDAT_ActionIcon));
  iconSprite->SetSpriteName(data.QuestIconDisplay);
}

}  // namespace rules::GameUtils
