/*
 * Serves sheet columns and facts about the own town to the layers below through two service
 * interfaces. The table methods fetch a group's container and project its rows into plain structs,
 * with enums turned into int32_t; the town methods read the live town holder and fall back to a
 * fixed value when it is absent. StoreServices installs both objects on construction and puts the
 * earlier ones back on destruction.
 */
#include "tables/StoreServices.h"

#include <algorithm>
#include <limits>

#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "core/services/Services.h"
#include "protocol/CoreRecords.h"
#include "protocol/TownCommands.h"
#include "tables/groups/AllianceBuildingTable.h"
#include "tables/groups/AtlasTable.h"
#include "tables/groups/BuildingTable.h"
#include "tables/groups/NationTable.h"
#include "tables/groups/RallyTable.h"
#include "tables/groups/UnitTable.h"
#include "tables/groups/VIPTable.h"

namespace datatables {

namespace {

// Gives one output per row, in row order, so an empty or failed sheet yields an empty vector.
template <class Out, class Row, class Make>
std::vector<Out> Project(const std::vector<Row>& rows, Make make) {
  std::vector<Out> out;
  out.reserve(rows.size());
  for (const Row& row : rows) out.push_back(make(row));
  return out;
}

int32_t Num(auto e) { return static_cast<int32_t>(e); }

// The pointer is borrowed and may be null, so callers test it and fetch it again on each call
// instead of keeping it.
const core::cMyTownInfo* Town() { return core::GameData::MyTownInfo.get(); }

}  // namespace

std::vector<StoreHolderTables::ContentLimit> StoreHolderTables::ContentLimits() const {
  // Holding the shared_ptr in a local keeps the rows alive for the whole projection, even if the
  // store's slot is given another container.
  const auto table = datatables::BuildingTable();
  return Project<ContentLimit>(table->ContentLimit_Data, [](const auto& r) {
    return ContentLimit{Num(r.OpenBuildingType), r.OpenCastleLevel};
  });
}

int32_t StoreHolderTables::OpenCastleLevel(int32_t buildingType) const {
  // Read in place: the rows are not copied out as ContentLimits does.
  const auto table = datatables::BuildingTable();
  // The lowest int32_t is both the start of the maximum and the answer when no row names the
  // building. Two rows for one building with levels 5 and 8 give 8, whatever their order.
  int32_t level = std::numeric_limits<int32_t>::min();
  for (const auto& r : table->ContentLimit_Data) {
    if (Num(r.OpenBuildingType) == buildingType) level = std::max(level, r.OpenCastleLevel);
  }
  return level;
}

std::vector<StoreHolderTables::VipLevel> StoreHolderTables::VipLevels() const {
  const auto table = datatables::VIPTable();
  return Project<VipLevel>(table->VIP_Attribute, [](const auto& r) {
    return VipLevel{r.VipLevel, r.VipPointRequired};
  });
}

std::vector<StoreHolderTables::TroopStateAttribute> StoreHolderTables::TroopStateAttributes()
    const {
  const auto table = datatables::UnitTable();
  return Project<TroopStateAttribute>(table->TroopState_Attribute, [](const auto& r) {
    return TroopStateAttribute{Num(r.TroopState), r.IncludedMaxTroop, r.IncludeMaxTreatmentTroop,
                               r.IncludePower};
  });
}

std::vector<StoreHolderTables::HospitalAbility> StoreHolderTables::HospitalAbilities() const {
  const auto table = datatables::BuildingTable();
  return Project<HospitalAbility>(table->BuildingAbility_Hospital, [](const auto& r) {
    return HospitalAbility{r.Level, r.MaxInjured};
  });
}

std::vector<StoreHolderTables::AllianceFieldBuildingStart>
StoreHolderTables::AllianceFieldBuildingStarts() const {
  const auto table = datatables::AllianceBuildingTable();
  return Project<AllianceFieldBuildingStart>(
      table->AllianceFieldBuilding_StartCondition, [](const auto& r) {
        return AllianceFieldBuildingStart{Num(r.FieldObjType), r.TileTerritorySize};
      });
}

std::vector<int32_t> StoreHolderTables::SortRallyStandbyTimes() {
  const auto table = datatables::RallyTable();
  if (!table) return {};
  // This is a reference to the container's own list, so the sort reorders the rows that other
  // holders of the container see. Rows with equal Seconds keep their relative order.
  auto& rows = table->RallyStandbyTime;
  std::stable_sort(rows.begin(), rows.end(),
                   [](const auto& a, const auto& b) { return a.Seconds < b.Seconds; });
  return Project<int32_t>(rows, [](const auto& r) { return r.Seconds; });
}

std::vector<core::services::HolderTables::AtlasGroup> StoreHolderTables::AtlasGroups() const {
  const auto table = datatables::AtlasTable();
  return Project<AtlasGroup>(table->Atlas_Group, [](const auto& r) {
    return AtlasGroup{Num(r.IconDisplayAtlasType), Num(r.IconDisplayAtlasGroupType)};
  });
}

// Each link from the holder to the town record may be null; a gap anywhere gives nation 0.
uint16_t StoreOwnTown::Nation() const {
  const auto* town = Town();
  if (!town || !town->MyTownInfo_data || !town->MyTownInfo_data->TownInfo) return 0;
  return town->MyTownInfo_data->TownInfo->Nation;
}

// The age follows from the castle level: without a town the look-up runs with level 0, and a level
// that has no age row gives 0.
int32_t StoreOwnTown::Age() const {
  const auto table = datatables::NationTable();
  const nDataTables::cAges* age = table->GetAge(CastleLevel());
  return age ? Num(age->AgeType) : 0;
}

int32_t StoreOwnTown::CastleLevel() const {
  const auto* town = Town();
  return town ? town->GetCastleLevel() : 0;
}

// A missing town or building gives -1, which keeps it apart from a building whose level is 0.
int32_t StoreOwnTown::BuildingLevel(int32_t buildingType) const {
  const auto* town = Town();
  const auto* building =
      town ? town->GetBuildingObj(static_cast<nDataTables::BuildingType>(buildingType)) : nullptr;
  return building ? building->Level : -1;
}

bool StoreOwnTown::HasLearnedTechnology(uint16_t technologyType) const {
  const auto* town = Town();
  if (!town || !town->MyLearnedTechnologies_data) return false;
  const auto& list = town->MyLearnedTechnologies_data->TechInfoList;
  // The list sits behind a pointer of its own, which is tested before the loop dereferences it; no
  // list counts as nothing learned.
  if (!list) return false;
  for (const auto& tech : *list) {
    if (tech.TechnologyType == technologyType) return true;
  }
  return false;
}

// The two service objects are declared before the saved pointers, so they are fully constructed by
// the time Set publishes their addresses.
StoreServices::StoreServices()
    : previousTables_(core::services::Set<core::services::HolderTables>(&holderTables)),
      previousTown_(core::services::Set<core::services::OwnTown>(&ownTown)) {}

// The body runs before the members are destroyed, so the services stop pointing at them in time.
// Nested instances must end in reverse order: if the outer one ended first, the inner one would
// later reinstall the outer's dead objects.
StoreServices::~StoreServices() {
  core::services::Set<core::services::HolderTables>(previousTables_);
  core::services::Set<core::services::OwnTown>(previousTown_);
}

}  // namespace datatables
