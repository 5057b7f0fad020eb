// A settable own town for the table look-ups, installed for its lifetime.
#pragma once

#include <cstdint>
#include <map>
#include <set>

#include "core/services/OwnTown.h"
#include "core/services/Services.h"

namespace test {

// Stands in for the player's own town: each override answers straight from a public field, so a
// test can change the town at any moment. Construction registers the object and keeps the service
// it replaced; destruction puts that one back, so nested instances must end in reverse order.
class FakeOwnTown : public core::services::OwnTown {
 public:
  uint16_t nation = 0;
  int32_t age = 0;
  int32_t castleLevel = 0;
  std::map<int32_t, int32_t> buildingLevels;  // BuildingType number -> highest level
  std::set<uint16_t> learned;

  FakeOwnTown() : previous_(core::services::Set<core::services::OwnTown>(this)) {}
  ~FakeOwnTown() override { core::services::Set<core::services::OwnTown>(previous_); }
  FakeOwnTown(const FakeOwnTown&) = delete;
  FakeOwnTown& operator=(const FakeOwnTown&) = delete;

  uint16_t Nation() const override { return nation; }
  int32_t Age() const override { return age; }
  int32_t CastleLevel() const override { return castleLevel; }
  int32_t BuildingLevel(int32_t type) const override {
    const auto it = buildingLevels.find(type);
    // A type with no entry gives -1, distinct from level 0: with {{5, 0}}, type 5 reads 0 and type
    // 6 reads -1.
    return it == buildingLevels.end() ? -1 : it->second;
  }
  bool HasLearnedTechnology(uint16_t type) const override { return learned.count(type) != 0; }

 private:
  core::services::OwnTown* previous_;
};

}  // namespace test
