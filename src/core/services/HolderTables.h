// What the feature holders of GameData read of the data tables: a few columns of a few sheets,
// as plain rows. The table store implements it (datatables::StoreHolderTables; the holders sit
// below it); tests fake it.
//
//   auto* tables = core::services::Get<core::services::HolderTables>();
//   for (const auto& row : tables->ContentLimits()) ...;
//
// A missing service reads as empty sheets.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

namespace core::services {

class HolderTables {
 public:
  // ContentLimit_Data: a building type opens at a castle level.
  struct ContentLimit {
    int32_t OpenBuildingType = 0;
    int32_t OpenCastleLevel = 0;
  };
  // VIP_Attribute: the points a VIP level needs.
  struct VipLevel {
    int32_t VipLevel = 0;
    int32_t VipPointRequired = 0;
  };
  // TroopState_Attribute: whether units of a troop state count toward the troop maximum, the
  // hospital maximum and power (each column 1 or 0).
  struct TroopStateAttribute {
    int32_t TroopState = 0;
    int32_t IncludedMaxTroop = 0;
    int32_t IncludeMaxTreatmentTroop = 0;
    int32_t IncludePower = 0;
  };
  // BuildingAbility_Hospital: the hospital's capacity by building level.
  struct HospitalAbility {
    int32_t Level = 0;
    int64_t MaxInjured = 0;
  };
  // AllianceFieldBuilding_StartCondition: the territory size of an alliance field building.
  struct AllianceFieldBuildingStart {
    int32_t FieldObjType = 0;
    int32_t TileTerritorySize = 0;
  };

  virtual ~HolderTables() = default;
  virtual std::vector<ContentLimit> ContentLimits() const = 0;
  // The highest castle level a ContentLimit row of the building type asks for (the lowest int
  // without a row): the town asks it of its buildings every frame, and a store can answer it
  // without copying the rows.
  virtual int32_t OpenCastleLevel(int32_t buildingType) const {
    int32_t level = std::numeric_limits<int32_t>::min();
    for (const ContentLimit& row : ContentLimits()) {
      if (row.OpenBuildingType == buildingType) level = std::max(level, row.OpenCastleLevel);
    }
    return level;
  }
  virtual std::vector<VipLevel> VipLevels() const = 0;
  virtual std::vector<TroopStateAttribute> TroopStateAttributes() const = 0;
  virtual std::vector<HospitalAbility> HospitalAbilities() const = 0;
  virtual std::vector<AllianceFieldBuildingStart> AllianceFieldBuildingStarts() const = 0;
  // RallyStandbyTime: the assembly waits a rally may choose, in seconds. The sheet's list is
  // put in ascending order of its seconds first (stable), and the choices offered from then on
  // follow that order.
  virtual std::vector<int32_t> SortRallyStandbyTimes() = 0;
  // Atlas_Group: the group of each icon atlas kind.
  struct AtlasGroup {
    int32_t IconDisplayAtlasType = 0;
    int32_t IconDisplayAtlasGroupType = 0;
  };
  virtual std::vector<AtlasGroup> AtlasGroups() const = 0;
};

}  // namespace core::services
