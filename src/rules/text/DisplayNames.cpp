/*
 * Finds names, tiers and shop tabs by scanning table rows that the caller passes in, so the
 * functions need no table store of their own. In each scan written here the first matching row
 * wins, and the result for a miss depends on the function: an empty text, "0", nullopt or a zero
 * value.
 */
#include "rules/text/DisplayNames.h"

#include "rules/text/LocalText.h"

namespace rules::GameUtils {

std::string GetAgeName(const nDataTables::cNationTable& nations, int32_t level) {
  const nDataTables::cAges* age = nations.GetAge(level);
  return age ? LocalText("String_Name_Age", age->StringKey) : std::string();
}

std::string GetAgeName(const nDataTables::cNationTable& nations, nDataTables::AgeType age) {
  for (const auto& row : nations.Ages)
    if (row.AgeType == age) return LocalText("String_Name_Age", row.StringKey);
  return {};
}

std::string GetUnitTierText(std::span<const nDataTables::cUnit_Attribute> rows,
                            nDataTables::UnitType unit) {
  for (const auto& row : rows)
    if (row.UnitTypeName == unit) return std::to_string(row.UnitTier);
  // A unit without a row gives the text "0", so callers always have a number to show.
  return "0";
}

std::optional<std::string> GetDefenseWeponName(
    std::span<const nDataTables::cDefenseWeaponLineUp> rows, nDataTables::DefenseWeaponType type) {
  for (const auto& row : rows)
    if (row.DefenseWeaponType == type)
      return LocalText("String_Name_DefenseWeapon", row.DefenseWeapon_Namestring_IDX);
  // nullopt marks a missing row, which keeps it apart from a row whose text is empty.
  return std::nullopt;
}

nDataTables::BuildingUpgradeItemShopTapType GetBuildingUpgradeItemShopTapType(
    std::span<const nDataTables::cBuildingUpgradeItemShop_Attribute> rows, int32_t goods) {
  for (const auto& row : rows)
    if (static_cast<int32_t>(row.GoodsType) == goods) return row.TapMove;
  // Goods without a row give the enum's value 0.
  return {};
}

std::string GetBuilingUpgradeTabName(
    std::span<const nDataTables::cBuildingUpgradeItemShop_Display> rows,
    nDataTables::BuildingUpgradeItemShopTapType type) {
  for (const auto& row : rows)
    if (row.BuildingUpgradeItemShopTapType == type)
      return LocalText("String_Name_BuildingUpgradeItemShop", row.TapName);
  return {};
}

// Goes from tab to goods to item: the first attribute row of the tab names the goods, the first
// mapping row of those goods names the item, and the inventory gives its count.
int64_t GetItemCount(std::span<const nDataTables::cBuildingUpgradeItemShop_Attribute> attributes,
                     std::span<const nDataTables::cItem_Goods_Mapping> mapping,
                     const Inventories& inv, nDataTables::BuildingUpgradeItemShopTapType type) {
  for (const auto& attribute : attributes) {
    if (attribute.TapMove != type) continue;
    for (const auto& goods : mapping)
      if (goods.GoodsType == attribute.GoodsType) return GetItemCount(inv, goods.ItemType);
    // The tab's first row settles the answer; if its goods have no mapping the count is 0 and
    // later rows of the same tab are not tried.
    return 0;
  }
  return 0;
}

}  // namespace rules::GameUtils
