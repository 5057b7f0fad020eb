// A fake of the table columns the feature holders read, with a scoped installer.
//
//   test::ScopedHolderTables tables;
//   tables.fake.contentLimits.push_back({12, 10});      // the academy opens at castle 10
//
// Header-only: only test programs that link core include it.
#pragma once

#include <algorithm>
#include <vector>

#include "core/services/HolderTables.h"
#include "core/services/Services.h"

namespace test {

// Serves table rows from plain vectors that a test fills, handing out copies so that callers
// cannot alter the rows through a result. The scoped installer owns one such fake, registers it on
// construction and restores the earlier service on destruction. A table nobody filled reads as
// empty.
class FakeHolderTables : public core::services::HolderTables {
 public:
  std::vector<ContentLimit> contentLimits;
  std::vector<VipLevel> vipLevels;
  std::vector<TroopStateAttribute> troopStates;
  std::vector<HospitalAbility> hospital;
  std::vector<AllianceFieldBuildingStart> fieldBuildings;
  std::vector<int32_t> rallyStandbySeconds;
  std::vector<AtlasGroup> atlasGroups;
  // Mutable because the const getter counts its calls here, which lets a test tell a cached answer
  // from a fresh read.
  mutable int fieldBuildingReads = 0;

  std::vector<ContentLimit> ContentLimits() const override { return contentLimits; }
  std::vector<VipLevel> VipLevels() const override { return vipLevels; }
  std::vector<TroopStateAttribute> TroopStateAttributes() const override { return troopStates; }
  std::vector<HospitalAbility> HospitalAbilities() const override { return hospital; }
  std::vector<AllianceFieldBuildingStart> AllianceFieldBuildingStarts() const override {
    ++fieldBuildingReads;
    return fieldBuildings;
  }
  std::vector<int32_t> SortRallyStandbyTimes() override {
    // Sorts the stored vector itself, so the field stays ascending afterwards: {300, 60} becomes
    // {60, 300} for the test as well as for the caller.
    std::stable_sort(rallyStandbySeconds.begin(), rallyStandbySeconds.end());
    return rallyStandbySeconds;
  }
  std::vector<AtlasGroup> AtlasGroups() const override { return atlasGroups; }
};

class ScopedHolderTables {
 public:
  // Must outlive its registration: the destructor body restores the old service before this member
  // is destroyed.
  FakeHolderTables fake;
  ScopedHolderTables() : previous_(core::services::Set<core::services::HolderTables>(&fake)) {}
  ~ScopedHolderTables() { core::services::Set<core::services::HolderTables>(previous_); }
  ScopedHolderTables(const ScopedHolderTables&) = delete;
  ScopedHolderTables& operator=(const ScopedHolderTables&) = delete;

 private:
  core::services::HolderTables* previous_;
};

}  // namespace test
