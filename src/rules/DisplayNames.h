// Display names of ages, unit tiers and defence weapons, and the tabs of the building-upgrade
// item shop.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "rules/ItemUtils.h"
#include "tables/enums/ItemEnums.h"
#include "tables/enums/ShopEventEnums.h"
#include "tables/enums/TownEnums.h"
#include "tables/enums/UnitEnums.h"

namespace rules {

// Rows with the columns the names read.
struct cAges {
  nDataTables::AgeType AgeType{};
  int32_t AgeReqLv = 0;
  int32_t StringKey = 0;
};
struct cUnit_Attribute {
  nDataTables::UnitType UnitTypeName{};
  int32_t UnitTier = 0;
};
struct cDefenseWeaponLineUp {
  nDataTables::DefenseWeaponType DefenseWeaponType{};
  int32_t DefenseWeapon_Namestring_IDX = 0;
};
struct cBuildingUpgradeItemShop_Attribute {
  int32_t GoodsType = 0;
  nDataTables::BuildingUpgradeItemShopTapType TapMove{};
};
struct cBuildingUpgradeItemShop_Display {
  nDataTables::BuildingUpgradeItemShopTapType BuildingUpgradeItemShopTapType{};
  std::string TapIcon;
  int32_t TapName = 0;
};
struct cItem_Goods_Mapping {
  int32_t GoodsType = 0;
  nDataTables::ItemType ItemType{};
  int64_t Amount = 0;
};

namespace GameUtils {

// The age a town level has reached: the last row, from the end, whose level it meets.
std::string GetAgeName(std::span<const cAges> rows, int32_t _TownLV);
std::string GetAgeName(std::span<const cAges> rows, nDataTables::AgeType _AgeType);
std::string GetUnitTierText(std::span<const cUnit_Attribute> rows, nDataTables::UnitType _UnitType);
std::optional<std::string> GetDefenseWeponName(std::span<const cDefenseWeaponLineUp> rows,
                                               nDataTables::DefenseWeaponType type);

nDataTables::BuildingUpgradeItemShopTapType GetBuildingUpgradeItemShopTapType(
    std::span<const cBuildingUpgradeItemShop_Attribute> rows, int32_t _GoodsType);
std::string GetBuilingUpgradeTabName(std::span<const cBuildingUpgradeItemShop_Display> rows,
                                     nDataTables::BuildingUpgradeItemShopTapType _Type);
// The count owned of the item the tab's first goods map to.
int64_t GetItemCount(std::span<const cBuildingUpgradeItemShop_Attribute> attributes,
                     std::span<const cItem_Goods_Mapping> mapping, const Inventories& inv,
                     nDataTables::BuildingUpgradeItemShopTapType _Type);

}  // namespace GameUtils
}  // namespace rules
