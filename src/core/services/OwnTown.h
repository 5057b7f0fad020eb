// What the tables need of the lord's own town (GameData::cMyTownInfo): its nation, age, castle,
// buildings and learned technologies.
// datatables::StoreOwnTown implements it over GameData::MyTownInfo, installed by the client at
// start-up; before the town information arrives it reads nation 0 and castle 0. Absent, the
// look-ups take nation 0 and no age.
#pragma once

#include <cstdint>

namespace core::services {

class OwnTown {
 public:
  virtual ~OwnTown() = default;
  // The 16-bit nation number of the town information.
  virtual uint16_t Nation() const = 0;
  // The AgeType number of the age row that the castle's level falls in; 0 when none applies.
  virtual int32_t Age() const = 0;
  // The castle's level; 0 before the building list has arrived.
  virtual int32_t CastleLevel() const = 0;
  // The level of the highest own building of that BuildingType number that the castle's level
  // lets the town see; -1 when there is none.
  virtual int32_t BuildingLevel(int32_t buildingType) const = 0;
  // Whether the learned-technology list holds that 16-bit technology number.
  virtual bool HasLearnedTechnology(uint16_t technologyType) const = 0;
};

}  // namespace core::services
