/*
 * Turns use-item requests into what they do for the lord, using the item and lord sheets. UseItems
 * finds an item's experience and passes the total to Add, which raises the stored level and
 * returns a Gain; GrantRewards then pays out that Gain's rewards. Charges and ResetsSkills only
 * describe an item's other effects and change nothing here, so the caller applies them. Load
 * brings the level and experience in, and Overlay writes them back into later replies.
 */
#include "devserver/continent/LordGrowthPlay.h"

#include <algorithm>
#include <limits>

#include "core/Resmanager.h"
#include "devserver/continent/ContinentItems.h"
#include "tables/DataTables.h"
#include "tables/groups/ItemTable.h"
#include "tables/groups/LordTable.h"

namespace devserver {

struct LordGrowthPlay::Tables {
  datatables::DataTables::ThreadStore store;
};

LordGrowthPlay::LordGrowthPlay() : tables_(std::make_unique<Tables>()) {}
// The destructor needs the full Tables type, so it is defined here and not in the header.
LordGrowthPlay::~LordGrowthPlay() = default;

// Even a reply without a usable LordInfo counts as loaded; level and experience then stay as they
// were, which is 1 and 0 on a new object.
void LordGrowthPlay::Load(const base::Json& myLordInfo) {
  loaded_ = true;
  if (!myLordInfo.is_object() || !myLordInfo.contains("LordInfo") ||
      !myLordInfo["LordInfo"].is_object())
    return;
  const base::Json& lord = myLordInfo["LordInfo"];
  level_ = std::max(1, lord.value("Level", 1));
  experience_ = std::max<int64_t>(0, lord.value("Experience", int64_t{0}));
}

// Does nothing before Load, so a reply is not overwritten with the starting level and experience.
void LordGrowthPlay::Overlay(base::Json& myLordInfo) const {
  if (!loaded_ || !myLordInfo.is_object() || !myLordInfo.contains("LordInfo") ||
      !myLordInfo["LordInfo"].is_object())
    return;
  myLordInfo["LordInfo"]["Level"] = level_;
  myLordInfo["LordInfo"]["Experience"] = experience_;
}

// An empty Gain covers a malformed request, a count below 1 and an item that has no experience
// row. Whether the lord holds the items is not checked here.
LordGrowthPlay::Gain LordGrowthPlay::UseItems(const base::Json& request) {
  if (!request.is_object() || !request.contains("UseItem") || !request["UseItem"].is_object())
    return {};
  const base::Json& item = request["UseItem"];
  const uint16_t type = item.value("ItemType", uint16_t{0});
  const int64_t count = item.value("ItemCount", int64_t{0});
  if (type == 0 || count < 1 || !core::Resmanager::BuiltInResources()) return {};
  int64_t each = 0;
  {
    // The inner block ends this Use before Add opens its own on the same store.
    datatables::DataTables::ThreadStore::Use use(tables_->store);
    for (const auto& row : datatables::ItemTable()->Item_ExpItem)
      if (static_cast<uint16_t>(row.ItemTypeNum) == type) each = row.ExpAmount;
  }
  // Also keeps the division below from dividing by zero.
  if (each <= 0) return {};
  // The largest count whose product still fits. An item worth 100 used 3 times gives 300, while a
  // huge count is cut so that the product stays within int64.
  const int64_t most = std::numeric_limits<int64_t>::max() / each;
  return Add(each * std::min(count, most));
}

// Each sheet is searched separately, so every field is filled only by a row of its own sheet and
// stays zero or false without one.
LordGrowthPlay::Charge LordGrowthPlay::Charges(const base::Json& request) {
  Charge charge;
  if (!request.is_object() || !request.contains("UseItem") || !request["UseItem"].is_object() ||
      !core::Resmanager::BuiltInResources())
    return charge;
  const uint16_t type = request["UseItem"].value("ItemType", uint16_t{0});
  const int64_t count = request["UseItem"].value("ItemCount", int64_t{0});
  if (type == 0 || count < 1) return charge;
  // The count is at least 1 by now, so dividing by it is valid. An amount of 50 with a count of 4
  // gives 200, and a product too large for int64 becomes its maximum.
  const auto times = [count](int64_t each) {
    if (each <= 0) return int64_t{0};
    return each > std::numeric_limits<int64_t>::max() / count ? std::numeric_limits<int64_t>::max()
                                                              : each * count;
  };
  datatables::DataTables::ThreadStore::Use use(tables_->store);
  const auto items = datatables::ItemTable();
  if (!items) return charge;
  // Generic because each sheet has its own row type. It returns a pointer into the sheet's rows,
  // or null when the item has none.
  const auto rowOf = [type](const auto& rows) {
    const auto it = std::find_if(rows.begin(), rows.end(), [type](const auto& row) {
      return static_cast<uint16_t>(row.ItemTypeNum) == type;
    });
    return it == rows.end() ? nullptr : &*it;
  };
  if (const auto* row = rowOf(items->Item_Stamina))
    charge.stamina = times(row->StaminaRecoverAmount);
  if (const auto* row = rowOf(items->Item_HuntTicket))
    charge.huntTickets = times(row->TicketChargeCount);
  if (const auto* row = rowOf(items->Item_StoryDungeonTicket))
    charge.dungeonTickets = times(row->StoryDungeonTicketChargeCount);
  if (const auto* row = rowOf(items->Item_SummonUnit)) {
    charge.unitType = static_cast<uint16_t>(row->UnitType);
    charge.units = times(row->SummonAmount);
  }
  if (const auto* row = rowOf(items->Item_List)) {
    // Each item is one prayer, so the count is used as it is, with no amount from a row.
    if (row->ItemUseType == nDataTables::ItemUseType::IUT_FreeWish) charge.freePrays = count;
    // Both the use type and the item type must match, so another item that shares the use type
    // does not repair the wall.
    charge.repairsWall = row->ItemUseType == nDataTables::ItemUseType::IUT_RepairWall &&
                         row->ItemTypeNum == nDataTables::ItemType::IT_RepairWall;
  }
  return charge;
}

bool LordGrowthPlay::ResetsSkills(const base::Json& request) {
  if (!request.is_object() || !request.contains("UseItem") || !request["UseItem"].is_object() ||
      !core::Resmanager::BuiltInResources())
    return false;
  const uint16_t type = request["UseItem"].value("ItemType", uint16_t{0});
  if (type == 0 || request["UseItem"].value("ItemCount", int64_t{0}) < 1) return false;
  datatables::DataTables::ThreadStore::Use use(tables_->store);
  // The item's first row decides; an item that is not in the list resets nothing.
  for (const auto& row : datatables::ItemTable()->Item_List)
    if (static_cast<uint16_t>(row.ItemTypeNum) == type)
      return row.ItemUseType == nDataTables::ItemUseType::IUT_ResetLordSkill;
  return false;
}

LordGrowthPlay::Gain LordGrowthPlay::Add(int64_t exp) {
  Gain gain;
  if (exp <= 0 || !core::Resmanager::BuiltInResources()) return gain;
  gain.exp = exp;
  // The room left is compared before adding, because the sum itself could overflow. At the top the
  // total stays at the maximum.
  experience_ = experience_ > std::numeric_limits<int64_t>::max() - exp
                    ? std::numeric_limits<int64_t>::max()
                    : experience_ + exp;
  datatables::DataTables::ThreadStore::Use use(tables_->store);
  const auto& rows = datatables::LordTable()->LordStatus;
  // Each next row whose total the experience reaches is a level; a missing row ends the climb.
  for (;;) {
    const nDataTables::cLordStatus* next = nullptr;
    for (const auto& r : rows)
      if (r.LordLevel == level_ + 1) next = &r;
    // Required experience is measured against the running total and is never subtracted. If levels
    // 2, 3 and 4 need 100, 250 and 500, a level 1 lord going from 0 to 300 reaches 2 and 3 and
    // stops there.
    if (!next || experience_ < next->LordRequiredExp) break;
    level_ = next->LordLevel;
    gain.levels.push_back(level_);
    gain.skillPoints += std::max(0, next->AcquireSkillPoint);
    if (next->LevelUPFixReward != 0) gain.fixRewards.push_back(next->LevelUPFixReward);
  }
  return gain;
}

// Kept apart from Add, which has neither inventory nor wallet. Nothing records what was paid, so
// each Gain must be passed in only once.
void LordGrowthPlay::GrantRewards(const Gain& gain, ContinentItems* items, base::Json& wallet) {
  if (gain.fixRewards.empty() || !core::Resmanager::BuiltInResources()) return;
  datatables::DataTables::ThreadStore::Use use(tables_->store);
  for (int32_t idx : gain.fixRewards) GrantFixReward(idx, items, wallet);
}

}  // namespace devserver
