/*
 * Looks up elite bandits by type and bandit nests by level, and turns their rows into names,
 * pictures, power and lifetimes. Two private finders serve the name and picture functions, which
 * answer with an empty string or null when there is no row. Reward sorting is separate: it ranks
 * each item by its slot in the bandit's reward row, then orders the list by that rank.
 */
#include "rules/field/BanditRules.h"

#include <algorithm>

#include "protocol/CoreRecords.h"
#include "rules/device/RowLookup.h"
#include "rules/field/FieldNames.h"
#include "rules/hero/UnitRules.h"
#include "rules/item/IconWidgets.h"
#include "rules/text/LocalText.h"
#include "rules/text/TimeUtils.h"
#include "tables/groups/EliteBanditTable.h"
#include "tables/readers/WorldReaders.h"
#include "widgets/Sprite.h"

namespace rules::GameUtils {

namespace pc = packet_client2continent;
using nDataTables::EliteBanditType;
using nDataTables::ItemType;

namespace {

constexpr std::string_view kBanditNames = "String_Name_EliteBandit";

const nDataTables::cEliteBandit_Attribute* Bandit(EliteBanditType type) {
  return FindFirstRowWith(datatables::EliteBanditTable()->EliteBandit_Attribute,
                          &nDataTables::cEliteBandit_Attribute::EliteBanditType, type);
}
const nDataTables::cBanditNest_Attribute* Nest(int level) {
  return FindFirstRowWith(datatables::EliteBanditTable()->BanditNest_Attribute,
                          &nDataTables::cBanditNest_Attribute::BanditNestLevel, int32_t{level});
}

}  // namespace

std::string GetBanditName(EliteBanditType type) {
  const auto* row = Bandit(type);
  return row ? LocalText(kBanditNames, row->EliteBanditNameStringKey) : std::string();
}

std::string GetBanditLevelName(EliteBanditType type) {
  const auto* row = Bandit(type);
  // The row's level is handed on as an argument for the localized text.
  return row ? LocalText(kBanditNames, row->EliteBanditLevelNameStringKey, row->EliteBanditLevel)
             : std::string();
}

std::string GetBanditSpriteName(EliteBanditType type) {
  const auto* row = Bandit(type);
  return row ? row->EliteBanditImg : std::string();
}

void SetBanditSprite(widgets::UISprite* sprite, EliteBanditType type) {
  if (!sprite) return;
  sprite->SetAtlas(GetAtlas(nDataTables::IconDisplayAtlasType::IDAT_Unit));
  // For an unknown type the name is empty, so the sprite does not keep the picture of an earlier
  // bandit.
  sprite->SetSpriteName(GetBanditSpriteName(type));
}

std::shared_ptr<engine::Asset> GetBanditTexture(EliteBanditType type) {
  const auto* row = Bandit(type);
  return row ? GetMonsterTexture(row->EliteBanditTextureImg) : nullptr;
}

// A bandit may have several unit rows; each is wrapped as a UnitObj so that GetPower can rate it,
// and the results are added. A type without unit rows has power 0.
float GetBanditPower(EliteBanditType type) {
  float power = 0;
  for (const auto& row : datatables::EliteBanditTable()->EliteBandit_Unit) {
    if (row.EliteBanditType != type) continue;
    pc::UnitObj unit;
    unit.Type = static_cast<uint16_t>(row.UnitType);
    unit.Count = row.UnitTypeCount;
    power += GetPower(unit);
  }
  return power;
}

std::string GetBanditNestName(int level) {
  const auto* row = Nest(level);
  return row ? LocalText("String_Name_BanditNest", row->BanditNestDisplayStringKey, level)
             : std::string();
}

std::shared_ptr<engine::Asset> GetBanditNestTexture(int level) {
  const auto* row = Nest(level);
  return row ? GetMonsterTexture(row->BanditNestImg) : nullptr;
}

int64_t GetBanditNestLifeSec(int level) {
  return datatables::BanditNestLifeTimeSec(datatables::EliteBanditTable()->BanditNest_Attribute,
                                           level);
}

int64_t GetBanditNestLifeNanoSec(int level) {
  // The table lifetime is in seconds; this form suits code that counts in nanosecond ticks.
  return ChangeSecToNanoSec(GetBanditNestLifeSec(level));
}

// Gives the item's slot from 0 to 6, or 7 when it is in none of them or there is no row. An item
// named in two slots gets the earlier one.
uint16_t GetOrderBanditRewardItem(ItemType type, const nDataTables::cEliteBandit_Reward* row) {
  if (!row) return 7;
  // The order of this array is the sort order: win reward, additional win reward, then the basic
  // rewards, so BasicRewardItem1 ranks 2.
  const ItemType ordered[] = {row->WinRewardItem,    row->WinAddRewardItem, row->BasicRewardItem1,
                              row->BasicRewardItem2, row->BasicRewardItem3, row->BasicRewardItem4,
                              row->BasicRewardItem5};
  for (uint16_t i = 0; i < std::size(ordered); ++i)
    if (ordered[i] == type) return i;
  return 7;
}

std::vector<pc::InvenItem> SortBanditRewardItemList(EliteBanditType type,
                                                    const std::vector<pc::InvenItem>& items) {
  const auto* row = FindFirstRowWith(datatables::EliteBanditTable()->EliteBandit_Reward,
                                     &nDataTables::cEliteBandit_Reward::EliteBanditType, type);
  std::vector<std::pair<BanditRewardItemSortInfo, pc::InvenItem>> kept;
  for (const auto& item : items) {
    // Entries with a zero or negative count are dropped, so the result can be shorter than the
    // input.
    if (item.ItemCount <= 0) continue;
    const auto t = static_cast<ItemType>(item.ItemType);
    kept.push_back({{GetOrderBanditRewardItem(t, row), t}, item});
  }
  // Only the rank is compared, and stability keeps the incoming order among equals: ranks 7, 2, 0,
  // 7 become 0, 2, 7, 7 with the first 7 still ahead. Without a reward row every rank is 7 and the
  // order stays as it came.
  std::stable_sort(kept.begin(), kept.end(),
                   [](const auto& a, const auto& b) { return a.first.order < b.first.order; });
  std::vector<pc::InvenItem> sorted;
  sorted.reserve(kept.size());
  for (auto& [info, item] : kept) sorted.push_back(std::move(item));
  return sorted;
}

}  // namespace rules::GameUtils
