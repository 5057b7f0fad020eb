/*
 * Adds up the player's power by source, each function matching owned objects to their table rows
 * and summing the rows' power. Objects without a row count as 0 in the sums over buildings,
 * insignias, units and weapons. SumPower joins the parts, which the caller has collected in a
 * PowerParts, into one whole number, and PowerLogText writes the same parts out for the log.
 */
#include "rules/hero/PowerRules.h"

#include <cmath>

#include "base/SaturatingCast.h"
#include "protocol/MarchRecords.h"

namespace rules::GameUtils {

// A building counts with the row of its exact type and level; lower levels are not added. The
// break keeps a second matching row from counting twice.
double GetBuildingPower(std::span<const nDataTables::cBuild_Buildings> rows,
                        std::span<const BuildingObj> buildings, PowerScale scale) {
  double sum = 0;
  for (const BuildingObj& b : buildings) {
    for (const auto& row : rows) {
      if (static_cast<uint16_t>(row.BuildingType) == b.Type && row.Level == b.Level) {
        sum += PowerOf(row, scale);
        break;
      }
    }
  }
  return sum;
}

double GetBuidingInsigniaPower(std::span<const nDataTables::cInsignia_Attribute> rows,
                               std::span<const BuildingObj> buildings, PowerScale scale) {
  double sum = 0;
  for (const BuildingObj& b : buildings) {
    // Level 0 means the building has no insignia, so no row is looked for.
    if (b.InsigniaLv == 0) continue;
    for (const auto& row : rows) {
      if (static_cast<uint16_t>(row.BuildingType) == b.Type && row.Level == b.InsigniaLv) {
        sum += PowerOf(row, scale);
        break;
      }
    }
  }
  return sum;
}

// Each learned entry adds the power of its current level only, not that of the levels below it.
double GetTechnologyPower(const nDataTables::cTechnologyTable& table,
                          std::span<const packet_client2continent::TechnologyInfo> learned,
                          PowerScale scale) {
  double sum = 0;
  for (const auto& t : learned) {
    sum += PowerOf(table.GetTechnologyData(
                       static_cast<nDataTables::TechnologyType>(t.TechnologyType), t.Level),
                   scale);
  }
  return sum;
}

float GetPower(const nDataTables::cUnitTable& table, const UnitObj& unit) {
  const auto* row = table.FindUnitAttribute(static_cast<nDataTables::UnitType>(unit.Type));
  return row ? static_cast<float>(row->Power * unit.Count) : 0.0f;
}

// An absent list counts as 0. The sum is a float, so whole numbers above 16,777,216 may be
// rounded.
float GetPower(const nDataTables::cUnitTable& table,
               const std::optional<std::vector<UnitObj>>& units) {
  float sum = 0;
  if (!units) return sum;
  for (const UnitObj& u : *units) sum += GetPower(table, u);
  return sum;
}

// Adds units in town, on the march and about to be sent, so a unit must stand in just one of the
// three lists or it counts twice. Rounding down waits for the end: three parts of 0.5 give 1,
// while rounding each would give 0.
double GetTroopPower(const nDataTables::cUnitTable& table,
                     const std::optional<std::vector<UnitObj>>& townUnits,
                     std::span<const packet_client2continent::SingleMarchInfo> marches,
                     std::span<const UnitObj> sending) {
  double town = 0;
  if (townUnits) {
    for (const UnitObj& u : *townUnits) town += GetPower(table, u);
  }
  double marching = 0;
  for (const auto& m : marches) {
    // A march without a troop adds nothing.
    if (m.Troop) marching += GetPower(table, m.Troop->Units);
  }
  double sent = 0;
  for (const UnitObj& u : sending) sent += GetPower(table, u);
  return std::floor(town + marching + sent);
}

double GetDefenseWeaponPower(std::span<const nDataTables::cDefenseWeapon_Attribute> rows,
                             std::span<const packet_client2continent::DefenseWeaponObj> weapons) {
  double sum = 0;
  for (const auto& w : weapons) {
    for (const auto& row : rows) {
      if (static_cast<uint16_t>(row.DefenseWeaponType) == w.Type) {
        // The product is formed in float and only then widened, so changing the types can change
        // the last digits of large values.
        sum += static_cast<double>(static_cast<float>(w.Count) * row.Power);
        break;
      }
    }
  }
  return std::floor(sum);
}

// Fractions of the parts are added before the single rounding down, so rounding them beforehand
// could lower the total.
int64_t SumPower(const PowerParts& p) {
  const double sum = p.building + p.technology + p.greatman + p.equipArtifact + p.troop +
                     p.defenseWeapon + p.buildingInsignia + p.slotEquipment;
  return base::TruncSaturate<int64_t>(std::floor(sum));
}

std::string PowerLogText(const PowerParts& p, int64_t total) {
  auto n = [](double v) { return std::to_string(static_cast<int64_t>(v)); };
  return "power: building " + n(p.building) + ", technology " + n(p.technology) + ", greatman " +
         n(p.greatman) + ", artifact " + n(p.equipArtifact) + ", troop " + n(p.troop) +
         ", defense weapon " + n(p.defenseWeapon) + ", insignia " + n(p.buildingInsignia) +
         ", slot equipment " + n(p.slotEquipment) + " = " + std::to_string(total);
}

}  // namespace rules::GameUtils
