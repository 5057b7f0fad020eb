// The services that the layers below the table store read from it: the sheet columns the
// feature holders need (core::services::HolderTables) and the own town as the table look-ups
// see it (core::services::OwnTown, read live from GameData::MyTownInfo and the age rows).
//
//   datatables::StoreServices services;   // installed for its lifetime, the previous restored
//
// Both read the store on every call, so a later load or a renewed town holder shows at once.
#pragma once

#include <cstdint>
#include <vector>

#include "core/services/HolderTables.h"
#include "core/services/OwnTown.h"

namespace datatables {

class StoreHolderTables : public core::services::HolderTables {
 public:
  std::vector<ContentLimit> ContentLimits() const override;
  int32_t OpenCastleLevel(int32_t buildingType) const override;
  std::vector<VipLevel> VipLevels() const override;
  std::vector<TroopStateAttribute> TroopStateAttributes() const override;
  std::vector<HospitalAbility> HospitalAbilities() const override;
  std::vector<AllianceFieldBuildingStart> AllianceFieldBuildingStarts() const override;
  std::vector<int32_t> SortRallyStandbyTimes() override;
  std::vector<AtlasGroup> AtlasGroups() const override;
};

class StoreOwnTown : public core::services::OwnTown {
 public:
  uint16_t Nation() const override;
  int32_t Age() const override;
  int32_t CastleLevel() const override;
  int32_t BuildingLevel(int32_t buildingType) const override;
  bool HasLearnedTechnology(uint16_t technologyType) const override;
};

class StoreServices {
 public:
  StoreServices();
  ~StoreServices();
  StoreServices(const StoreServices&) = delete;
  StoreServices& operator=(const StoreServices&) = delete;

  StoreHolderTables holderTables;
  StoreOwnTown ownTown;

 private:
  core::services::HolderTables* previousTables_;
  core::services::OwnTown* previousTown_;
};

}  // namespace datatables
