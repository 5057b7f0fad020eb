/*
 * Checks the lookups that turn a castle level, an age, a unit or a weapon into display text,
 * including what they return when no row fits.
 */
#include "rules/text/DisplayNames.h"

#include <gtest/gtest.h>

#include "support/CoreServices.h"

namespace {

namespace G = rules::GameUtils;

TEST(DisplayNames, AgesTiersAndWeapons) {
  test::ScopedCoreServices services;
  using nDataTables::AgeType;
  nDataTables::cNationTable ages;
  ages.Ages = {{.AgeType = AgeType(1),
                .BuildingType = nDataTables::BuildingType::BT_Castle,
                .AgeReqLv = 1,
                .StringKey = 101},
               {.AgeType = AgeType(2),
                .BuildingType = nDataTables::BuildingType::BT_Castle,
                .AgeReqLv = 10,
                .StringKey = 102},
               {.AgeType = AgeType(3),
                .BuildingType = nDataTables::BuildingType::BT_Castle,
                .AgeReqLv = 20,
                .StringKey = 103}};
  // The highest age whose required level is reached wins: 15 lies between 10 and 20, so the second
  // age applies, while exactly 20 already gives the third.
  EXPECT_EQ(G::GetAgeName(ages, 15), "String_Name_Age:102");
  EXPECT_EQ(G::GetAgeName(ages, 20), "String_Name_Age:103");
  // Level 0 is below the first requirement of 1, so the name is empty.
  EXPECT_EQ(G::GetAgeName(ages, 0), "");
  EXPECT_EQ(G::GetAgeName(ages, AgeType(1)), "String_Name_Age:101");
  const auto unit = static_cast<nDataTables::UnitType>(5);
  EXPECT_EQ(
      G::GetUnitTierText(
          std::vector<nDataTables::cUnit_Attribute>{{.UnitTypeName = unit, .UnitTier = 3}}, unit),
      "3");
  // An unknown unit reads as tier "0", whereas an unknown weapon gives no value.
  EXPECT_EQ(G::GetUnitTierText({}, unit), "0");
  EXPECT_FALSE(G::GetDefenseWeponName({}, nDataTables::DefenseWeaponType{}).has_value());
}

}  // namespace
