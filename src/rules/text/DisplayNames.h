// Display names of ages, unit tiers and defence weapons, and the tabs of the building-upgrade
// item shop.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "rules/item/ItemUtils.h"
#include "tables/enums/ItemEnums.h"
#include "tables/enums/ShopEventEnums.h"
#include "tables/enums/TownEnums.h"
#include "tables/enums/UnitEnums.h"
#include "tables/groups/DefenseWeaponTable.h"
#include "tables/groups/NationTable.h"
#include "tables/groups/ShopTable.h"
#include "tables/groups/UnitTable.h"

namespace rules {

namespace GameUtils {

// The age a town level has reached (cNationTable::GetAge).
std::string GetAgeName(const nDataTables::cNationTable& nations, int32_t _TownLV);
std::string GetAgeName(const nDataTables::cNationTable& nations, nDataTables::AgeType _AgeType);
std::string GetUnitTierText(std::span<const nDataTables::cUnit_Attribute> rows,
                            nDataTables::UnitType _UnitType);
std::optional<std::string> GetDefenseWeponName(
    std::span<const nDataTables::cDefenseWeaponLineUp> rows, nDataTables::DefenseWeaponType type);

nDataTables::BuildingUpgradeItemShopTapType GetBuildingUpgradeItemShopTapType(
    std::span<const nDataTables::cBuildingUpgradeItemShop_Attribute> rows, int32_t _GoodsType);
std::string GetBuilingUpgradeTabName(
    std::span<const nDataTables::cBuildingUpgradeItemShop_Display> rows,
    nDataTables::BuildingUpgradeItemShopTapType _Type);
// The count owned of the item the tab's first goods map to.
int64_t GetItemCount(std::span<const nDataTables::cBuildingUpgradeItemShop_Attribute> attributes,
                     std::span<const nDataTables::cItem_Goods_Mapping> mapping,
                     const Inventories& inv, nDataTables::BuildingUpgradeItemShopTapType _Type);

}  // namespace GameUtils
}  // namespace rules
