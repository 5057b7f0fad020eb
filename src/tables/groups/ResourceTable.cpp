/*
 * Lists the resources the player's town can use by testing each Resource_Attribute row against the
 * OwnTown service. Without that service the list is empty.
 */
#include "tables/groups/ResourceTable.h"

#include "core/services/OwnTown.h"
#include "core/services/Services.h"
#include "tables/SheetGroupDefine.h"

NDT_DEFINE_GROUP(Resource)

namespace nDataTables {

std::vector<StackableType> cResourceTable::GetPossibleUseResource() const {
  std::vector<StackableType> usable;
  const auto* town = core::services::Get<core::services::OwnTown>();
  if (!town) return usable;
  for (const cResource_Attribute& row : Resource_Attribute) {
    // Learned technologies come as 16-bit numbers: compare the member's low 16 bits.
    const bool learned = town->HasLearnedTechnology(
        static_cast<uint16_t>(static_cast<uint32_t>(row.TechnologyLimit) & 0xFFFFu));
    const int32_t level = town->BuildingLevel(static_cast<int32_t>(row.RequireBuildingType));
    // The check for 0 matters when the required level is negative: -1 >= -1 would pass. TTG_None
    // is compared at full width, not by its low 16 bits.
    if (level >= 0 && level >= row.RequireBuildingLevel &&
        (learned || row.TechnologyLimit == TechnologyType::TTG_None)) {
      usable.push_back(row.ResourceType);
    }
  }
  return usable;
}

}  // namespace nDataTables
