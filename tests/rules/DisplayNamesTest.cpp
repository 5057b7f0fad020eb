#include "rules/DisplayNames.h"

#include <gtest/gtest.h>

#include "support/CoreServices.h"

namespace {

namespace G = rules::GameUtils;

TEST(DisplayNames, AgesTiersAndWeapons) {
  test::ScopedCoreServices services;
  using nDataTables::AgeType;
  const std::vector<rules::cAges> ages = {
      {AgeType(1), 1, 101}, {AgeType(2), 10, 102}, {AgeType(3), 20, 103}};
  EXPECT_EQ(G::GetAgeName(ages, 15), "String_Name_Age:102");
  EXPECT_EQ(G::GetAgeName(ages, 20), "String_Name_Age:103");
  EXPECT_EQ(G::GetAgeName(ages, 0), "");
  EXPECT_EQ(G::GetAgeName(ages, AgeType(1)), "String_Name_Age:101");
  const auto unit = static_cast<nDataTables::UnitType>(5);
  EXPECT_EQ(G::GetUnitTierText(std::vector<rules::cUnit_Attribute>{{unit, 3}}, unit), "3");
  EXPECT_EQ(G::GetUnitTierText({}, unit), "0");
  EXPECT_FALSE(G::GetDefenseWeponName({}, nDataTables::DefenseWeaponType{}).has_value());
}

}  // namespace
