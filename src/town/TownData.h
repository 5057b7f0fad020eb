// Small look-ups of the town's held data that the town view's handlers share: the two server
// clocks (0 before the network is there; work ends are ticks, the coach's and shipwreck's times
// are server times), the castle level (0 without a town), a point's production record, a
// slot's hammer, a build point's sheet row and the fixed point of a building group.
#pragma once

#include <cstdint>

namespace packet_client2continent {
struct HammerObj;
struct TownFarmInfo;
}  // namespace packet_client2continent
namespace nDataTables {
struct cBuildingPoint_Attribute;
enum class BuildingGroupType : int32_t;
}  // namespace nDataTables

namespace town {

int64_t ServerTick();
int64_t ServerTime();
int CastleLevel();
const packet_client2continent::TownFarmInfo* FarmInfoAt(int32_t pos);
const packet_client2continent::HammerObj* HammerInSlot(int32_t slot);
// The point's BuildingPoint_Attribute row, or none.
const nDataTables::cBuildingPoint_Attribute* PointAttribute(int32_t pos);
// The first point row of the group (where a building of a fixed group stands); -1 without one.
int GroupPoint(nDataTables::BuildingGroupType group);

}  // namespace town
