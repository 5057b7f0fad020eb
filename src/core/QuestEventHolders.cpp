/*
 * Gives the GameData holders their starting state: the reply records built in these constructors
 * begin as default objects, so a reader can follow those pointers before the first reply arrives.
 * The protocol headers are included here because make_shared needs the complete record types,
 * which the holders' header only forward-declares.
 */
#include "core/QuestEventHolders.h"

#include "protocol/DataLoadCommands.h"
#include "protocol/EventCommands.h"
#include "protocol/ItemShopCommands.h"
#include "protocol/LoginServerRecords.h"
#include "protocol/QuestEventRecords.h"
#include "protocol/WorldContentCommands.h"

namespace core {

namespace pc = packet_client2continent;

// Normal quests and daily missions share one reply type but get separate objects, so filling one
// leaves the other alone.
cQusetInfo::cQusetInfo()
    : NormalQuestList_data(std::make_shared<pc::RspGetQuestList_data>()),
      DailyMissionList_data(std::make_shared<pc::RspGetQuestList_data>()),
      RecommendQuestList_data(std::make_shared<pc::RspGetRecommendQuestList_data>()),
      AchievementList_data(std::make_shared<pc::RspGetAchievementList_data>()),
      PhaseQuestInfo_data(std::make_shared<pc::RspGetPhaseQuestInfo_data>()),
      myTimeQuestInfo(std::make_shared<pc::MyTimeQuestInfo>()) {}
cQusetInfo::~cQusetInfo() = default;

cLordSkillInfo::cLordSkillInfo()
    : SkillInfo(std::make_shared<pc::RspGetLordSkillInfoList_data>()) {}
cLordSkillInfo::~cLordSkillInfo() = default;

cStoryDungeonData::cStoryDungeonData()
    : RspGetLordDungeonInfo(std::make_shared<pc::RspGetLordDungeonInfo_data>()) {}
cStoryDungeonData::~cStoryDungeonData() = default;

cWorldTreasureData::cWorldTreasureData()
    : RspGetWorldTreasureInfo(std::make_shared<pc::RspGetWorldTreasureInfo_data>()),
      skillCoolTimeInfo(std::make_shared<pc::RspGetWorldTreasureSkillCoolTimeInfo_data>()) {}
cWorldTreasureData::~cWorldTreasureData() = default;

cWorldConquestData::cWorldConquestData()
    : LordConquestInfo(std::make_shared<pc::RspGetLordConquestInfo_data>()) {}
// The scene pointer is raw and is not deleted here; the holder does not own the scene.
cWorldConquestData::~cWorldConquestData() = default;

cWorldInfo::cWorldInfo() = default;
// Defined here because destroying the vector needs the complete ContinentConn.
cWorldInfo::~cWorldInfo() = default;

}  // namespace core
