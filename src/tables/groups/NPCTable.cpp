/*
 * Defines the NPC group and picks reward rows by castle level. The overloads without a level read
 * the player's own castle level from the OwnTown service and pass it on.
 */
#include "tables/groups/NPCTable.h"

#include "core/services/OwnTown.h"
#include "core/services/Services.h"
#include "tables/SheetGroupDefine.h"

NDT_DEFINE_GROUP(NPC)

namespace nDataTables {

namespace {
int32_t OwnCastleLevel() {
  const auto* town = core::services::Get<core::services::OwnTown>();
  // Without a town service the level is 0, and the lookups still run with it.
  return town ? town->CastleLevel() : 0;
}
}  // namespace

const cTipReward* cNPCTable::GetTipReward() const { return GetTipReward(OwnCastleLevel()); }

const cTipReward* cNPCTable::GetTipReward(int32_t castleLevel) const {
  for (const cTipReward& row : TipReward) {
    // Sheet order matters: with TownLev 5 then 10, level 7 gets the 10 row, and level 11 gets
    // null.
    if (row.TownLev >= castleLevel) return &row;
  }
  return nullptr;
}

std::vector<const cPlaytimeReward_Attribute*> cNPCTable::GetPlaytimeRewardList() const {
  return GetPlaytimeRewardList(OwnCastleLevel());
}

std::vector<const cPlaytimeReward_Attribute*> cNPCTable::GetPlaytimeRewardList(
    int32_t castleLevel) const {
  std::vector<const cPlaytimeReward_Attribute*> rows;
  for (const cPlaytimeReward_Attribute& row : PlaytimeReward_Attribute) {
    // Unlike the tip lookup, this needs an equal level, so a level without rows gives an empty
    // list.
    if (row.CastleLevel == castleLevel) rows.push_back(&row);
  }
  return rows;
}

}  // namespace nDataTables
