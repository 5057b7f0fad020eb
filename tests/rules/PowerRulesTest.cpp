/*
 * Checks how a lord's power is built up: separate shares for buildings, insignia, troops and
 * defense weapons, and the sum of such shares. The rules get their table rows and the player's
 * objects as arguments, so the tests need no fixture and share no state. Objects without a
 * matching row add nothing, and the places where fractions are cut are pinned with numbers that
 * would differ if the cut came earlier.
 */
#include "rules/hero/PowerRules.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "protocol/MarchRecords.h"

namespace {

namespace G = rules::GameUtils;
using nDataTables::BuildingType;
using packet_client2continent::BuildingObj;
using packet_client2continent::UnitObj;

// Level and insignia are narrowed to 8 bits, so test values have to stay within 0 to 255.
BuildingObj PowerBuilding(BuildingType type, int level, int insignia = 0) {
  BuildingObj b;
  b.Type = static_cast<uint16_t>(type);
  b.Level = static_cast<uint8_t>(level);
  b.InsigniaLv = static_cast<uint8_t>(insignia);
  return b;
}

UnitObj PowerUnit(nDataTables::UnitType type, int count) {
  UnitObj u;
  u.Type = static_cast<uint16_t>(type);
  u.Count = count;
  return u;
}

TEST(LordPower, BuildingsAndInsigniaTakeTheFirstRowOfTypeAndLevel) {
  std::vector<nDataTables::cBuild_Buildings> rows(3);
  rows[0].BuildingType = BuildingType::BT_Castle, rows[0].Level = 3, rows[0].Power = 30;
  rows[1].BuildingType = BuildingType::BT_Castle, rows[1].Level = 3, rows[1].Power = 999;
  rows[2].BuildingType = BuildingType::BT_Farm, rows[2].Level = 1, rows[2].Power = 4;
  const std::vector<BuildingObj> town = {
      PowerBuilding(BuildingType::BT_Castle, 3, 2), PowerBuilding(BuildingType::BT_Farm, 1),
      PowerBuilding(BuildingType::BT_Farm, 1), PowerBuilding(BuildingType::BT_Gate, 7)};  // no row
  // 30 for the castle plus 4 for each of the two farms; the second castle row with 999 is ignored.
  EXPECT_DOUBLE_EQ(G::GetBuildingPower(rows, town), 38);

  // The two farms have insignia level 0 and would add 140 if the level-0 row were matched.
  std::vector<nDataTables::cInsignia_Attribute> insignia(2);
  insignia[0].BuildingType = BuildingType::BT_Castle, insignia[0].Level = 2, insignia[0].Power = 50;
  insignia[1].BuildingType = BuildingType::BT_Farm, insignia[1].Level = 0, insignia[1].Power = 70;
  // Level 0 is no insignia, even where a row of level 0 exists.
  EXPECT_DOUBLE_EQ(G::GetBuidingInsigniaPower(insignia, town), 50);
}

TEST(LordPower, TroopsSumPerGroupAndFloorOnce) {
  nDataTables::cUnitTable units;
  units.Unit_Attribute.resize(2);
  units.Unit_Attribute[0].UnitTypeName = nDataTables::UnitType(1),
  units.Unit_Attribute[0].Power = 0.53;
  units.Unit_Attribute[1].UnitTypeName = nDataTables::UnitType(4),
  units.Unit_Attribute[1].Power = 1.03;
  const auto town =
      std::make_optional(std::vector<UnitObj>{PowerUnit(nDataTables::UnitType(1), 20)});
  packet_client2continent::SingleMarchInfo march;
  march.Troop = std::make_shared<packet_client2continent::TroopObj>();
  march.Troop->Units = std::vector<UnitObj>{PowerUnit(nDataTables::UnitType(4), 20),
                                            PowerUnit(nDataTables::UnitType(9), 1000)};  // no row
  const std::vector<packet_client2continent::SingleMarchInfo> marches = {march};
  // 10.6 in town and 20.6 on the march: 31, not 30 from flooring each.
  EXPECT_DOUBLE_EQ(G::GetTroopPower(units, town, marches, {}), 31);
  const std::vector<UnitObj> sending = {PowerUnit(nDataTables::UnitType(1), 2)};
  // Without a town list or marches the units being sent still count: 2 × 0.53 = 1.06, cut to 1.
  EXPECT_DOUBLE_EQ(G::GetTroopPower(units, std::nullopt, {}, sending), 1);
}

TEST(LordPower, WeaponsFloorAndTheTotalFloorsTheShares) {
  std::vector<nDataTables::cDefenseWeapon_Attribute> rows(1);
  rows[0].DefenseWeaponType = nDataTables::DefenseWeaponType(2), rows[0].Power = 1.5f;
  packet_client2continent::DefenseWeaponObj w;
  w.Type = 2, w.Count = 3;
  packet_client2continent::DefenseWeaponObj unknown;
  unknown.Type = 5, unknown.Count = 100;
  const std::vector<packet_client2continent::DefenseWeaponObj> weapons = {w, unknown};
  // 3 × 1.5 = 4.5, cut to 4; the 100 weapons of type 5 have no row.
  EXPECT_DOUBLE_EQ(G::GetDefenseWeaponPower(rows, weapons), 4);

  G::PowerParts parts;
  // The shares add up to 10.9 before the cut. With the 0.2 below they reach 11.1, so small
  // fractions together can still gain a point.
  parts.building = 10.4, parts.technology = 0.3, parts.troop = 0.2;
  EXPECT_EQ(G::SumPower(parts), 10);
  parts.slotEquipment = 0.2;
  EXPECT_EQ(G::SumPower(parts), 11);
  EXPECT_EQ(G::SumPower(G::PowerParts{}), 0);
}

}  // namespace
