// Shapes of the alliance's territory and quest replies, shared by the login chain and the hub:
// the overview always lists one monster den, the weekly list is kept in order, and the camera
// target of an upgraded building.
//
//   rules::GameUtils::AddDefaultAllianceMonster(*rsp);   // before the overview is stored
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace packet_client2continent {
struct AllianceFieldObjInfo;
struct RspGetAllianceFieldObjInfo_data;
struct RspGetQuestList_data;
}  // namespace packet_client2continent

namespace rules::GameUtils {

// A reply without monster dens gets one den with every field at its default.
void AddDefaultAllianceMonster(packet_client2continent::RspGetAllianceFieldObjInfo_data& rsp);
// The point-reward steps in ascending order.
void SortQuestRewardSteps(packet_client2continent::RspGetQuestList_data& rsp);
// The steps, then the open quests by id, both ascending.
void SortAllianceWeeklyQuestList(packet_client2continent::RspGetQuestList_data& rsp);
// Where the camera goes after an upgrade of that building type: the first fortress (19 to 22)
// or farm (24, 25) of the type, the first depot (26); none for the fifth fortress, any other
// type, no such entry or an entry without a position.
std::optional<std::vector<int32_t>> UpgradedBuildingPos(
    const packet_client2continent::AllianceFieldObjInfo& info, uint16_t foType);

}  // namespace rules::GameUtils
