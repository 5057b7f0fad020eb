/*
 * Works out which equipment slots are open, which passive effects their items give and how much
 * power they add up to, by matching the open-slot list in the game data against the slot equipment
 * tables. Slots hold their enum values as plain numbers while the tables name a category's use
 * type as text, so the number is converted before effect rows are compared. Effects of single
 * slots are merged by effect id into a group total, and power is summed per group and then over
 * the groups. Without slot data there are no open slots, no effects and zero power.
 */
#include "rules/SlotEquipmentRules.h"

#include <algorithm>
#include <map>
#include <string_view>

#include "base/Enum.h"
#include "core/GameData.h"
#include "core/SmallHolders.h"
#include "tables/DataTables.h"
#include "tables/enums/TownEnums.h"
#include "tables/groups/SlotEquipmentTable.h"

namespace rules::GameUtils {

using nDataTables::SlotContentCategoryType;
using nDataTables::SlotEquipItemType;
using nDataTables::SlotEquipmentGroupType;
using nDataTables::SlotEquipmentSlotType;

namespace {

const nDataTables::cSlotEquipmentTable& Table() {
  return *datatables::DataTables::instance().SlotEquipmentTable();
}

// Returns a reference in both cases; the static empty list outlives the call, so callers can loop
// without a null check.
const std::vector<OpenSlotEQItemInfo>& OpenSlots() {
  static const std::vector<OpenSlotEQItemInfo> kNone;
  const auto& data = core::GameData::SlotEquipmentData;
  return data ? data->slotEQOpenSlotInfoList : kNone;
}

// The table enumerations a content category may name as its use type.
const base::EnumInfo* UseTypeEnumeration(std::string_view name) {
  // A use type name must have an entry here before the two conversions below can work with it; for
  // other names they give 0 or empty text.
  static const std::map<std::string_view, const base::EnumInfo*> kByName = {
      {"BuildingType", &base::EnumInfoFor<nDataTables::BuildingType>()}};
  const auto it = kByName.find(name);
  return it == kByName.end() ? nullptr : it->second;
}

const base::EnumInfo* CategoryEnumeration(SlotContentCategoryType category) {
  for (const auto& row : Table().SlotEquipment_SlotContentCategory)
    if (row.SlotContentCategoryType == category) return UseTypeEnumeration(row.CategoryUseType);
  return nullptr;
}

// Group and slot must match in each case. With SCCT_None the category and use type are ignored, so
// rows of different categories can match together; otherwise both are compared, the use type as
// exact text.
template <class Row>
bool CategoryAwareMatch(const Row& row, SlotEquipmentGroupType group,
                        SlotContentCategoryType category, const std::string& useType,
                        SlotEquipmentSlotType slot) {
  if (row.SlotEquipmentGroupType != group || row.SlotEquipmentSlotType != slot) return false;
  if (category == SlotContentCategoryType::SCCT_None) return true;
  return row.SlotContentCategoryType == category && row.CategoryUseType == useType;
}

// Keeps one entry per effect id, in the order the ids first appear, and adds further values to it.
void Merge(std::vector<SlotEQEffect>& into, uint16_t id, float value) {
  auto it = std::find_if(into.begin(), into.end(), [&](const auto& e) { return e.EffectTypeID == id; });
  // Inserting may move the vector's storage, so the iterator is taken anew from insert.
  if (it == into.end()) it = into.insert(into.end(), SlotEQEffect{.EffectTypeID = id});
  it->EffectValue += value;
}

// Three-way order: higher grade first, then higher level, then lower item type. Grade 3 level 1
// comes before grade 2 level 9. The result is -1, 0 or 1, so std::sort needs it wrapped as a test
// for less than zero.
template <class T>
int SortByGradeLevelType(const T& a, const T& b) {
  if (a.Grade != b.Grade) return a.Grade > b.Grade ? -1 : 1;
  if (a.Level != b.Level) return a.Level > b.Level ? -1 : 1;
  if (a.EquipItemType != b.EquipItemType) return a.EquipItemType < b.EquipItemType ? -1 : 1;
  return 0;
}

}  // namespace

// Empty text and "0" both mean no use type. An unknown category, enumeration or member name also
// gives 0, so callers can't tell these cases apart.
uint16_t ConvertSlotEQCategoryUseTypeToUshort(SlotContentCategoryType category,
                                              const std::string& useType) {
  if (useType.empty() || useType == "0") return 0;
  const auto* info = CategoryEnumeration(category);
  if (!info) return 0;
  const auto value = info->ValueOf(useType);
  return value ? static_cast<uint16_t>(*value) : 0;
}

std::string ConvertSlotEQCategoryUseTypeToString(SlotContentCategoryType category,
                                                 uint16_t useType) {
  if (useType == 0) return {};
  const auto* info = CategoryEnumeration(category);
  if (!info) return {};
  std::vector<base::EnumMember> members(info->Members().begin(), info->Members().end());
  // The number is used as a position in the members ordered by value: with values 0, 1 and 2, a 2
  // picks the third member. A position past the end gives empty text.
  std::stable_sort(members.begin(), members.end(),
                   [](const auto& a, const auto& b) { return a.value < b.value; });
  return useType < members.size() ? std::string(members[useType].name) : std::string();
}

// The pointer leads into the live slot list, so use it before that list changes. It is null when
// no open slot matches all four keys.
const OpenSlotEQItemInfo* GetSlotInfo(SlotEquipmentGroupType group,
                                      SlotContentCategoryType category, uint16_t useType,
                                      SlotEquipmentSlotType slot) {
  for (const auto& s : OpenSlots())
    if (s.GroupType == static_cast<uint16_t>(group) &&
        s.CategoryType == static_cast<uint16_t>(category) && s.UseType == useType &&
        s.SlotType == static_cast<uint16_t>(slot))
      return &s;
  return nullptr;
}

// A slot counts as unlocked by being in the list, whether or not it holds an item.
bool CheckSlotUnLockState(SlotEquipmentGroupType group, SlotContentCategoryType category,
                          uint16_t useType, SlotEquipmentSlotType slot) {
  return GetSlotInfo(group, category, useType, slot) != nullptr;
}

SlotEquipmentGroupType GetSlotEquipmentGroupType(SlotEquipItemType type) {
  for (const auto& row : Table().SlotEquipment_SlotAttribute)
    if (row.SlotEquipItemType == type) return row.SlotEquipmentGroupType;
  // An item type without a row gets the group with value 0, which GetSlotEQAllPower leaves out.
  return SlotEquipmentGroupType{};
}

// Grade and level must match exactly; there is no fallback to a lower level. Rows with the same
// effect id are added up, so values 1.5 and 2 come back as one entry of 3.5.
std::vector<SlotEQEffect> GetSlotEQPassiveEffect(SlotEquipmentGroupType group,
                                                 SlotContentCategoryType category,
                                                 const std::string& useType,
                                                 SlotEquipmentSlotType slot, SlotEquipItemType type,
                                                 int grade, int level) {
  std::vector<SlotEQEffect> effects;
  for (const auto& row : Table().SlotEquipment_PassiveEffect) {
    if (!CategoryAwareMatch(row, group, category, useType, slot)) continue;
    if (row.SlotEquipItemType != type || row.SlotEquipmentGrade != grade ||
        row.SlotEquipmentLevel != level)
      continue;
    Merge(effects, static_cast<uint16_t>(row.EffectTypeID), row.EffectValue);
  }
  return effects;
}

// A use type of 0 becomes empty text, which then matches only rows whose CategoryUseType is empty,
// unless the category is SCCT_None.
std::vector<SlotEQEffect> GetSlotEQPassiveEffect(SlotEquipmentGroupType group,
                                                 SlotContentCategoryType category, uint16_t useType,
                                                 SlotEquipmentSlotType slot, SlotEquipItemType type,
                                                 int grade, int level) {
  return GetSlotEQPassiveEffect(group, category,
                                ConvertSlotEQCategoryUseTypeToString(category, useType), slot, type,
                                grade, level);
}

std::vector<SlotEQEffect> GetSlotEQPassiveEffect(SlotEquipmentGroupType group,
                                                 SlotEquipmentSlotType slot, SlotEquipItemType type,
                                                 int grade, int level) {
  return GetSlotEQPassiveEffect(group, SlotContentCategoryType::SCCT_None, std::string(), slot,
                                type, grade, level);
}

std::vector<SlotEQEffect> GetSlotEQAllPassiveEffect(SlotEquipmentGroupType group) {
  std::vector<const OpenSlotEQItemInfo*> slots;
  for (const auto& s : OpenSlots())
    if (s.GroupType == static_cast<uint16_t>(group)) slots.push_back(&s);
  // Sorts pointers, so the shared slot list keeps its own order. Slots of equal type stay in list
  // order, which fixes the order in which effects appear in the result.
  std::stable_sort(slots.begin(), slots.end(),
                   [](auto* a, auto* b) { return a->SlotType < b->SlotType; });
  std::vector<SlotEQEffect> effects;
  for (const auto* s : slots) {
    // Item type 0 marks an open slot with nothing in it.
    if (s->EquipItemType == 0) continue;
    for (const auto& e : GetSlotEQPassiveEffect(
             static_cast<SlotEquipmentGroupType>(s->GroupType),
             static_cast<SlotContentCategoryType>(s->CategoryType), s->UseType,
             static_cast<SlotEquipmentSlotType>(s->SlotType),
             static_cast<SlotEquipItemType>(s->EquipItemType), s->Grade, s->Level))
      Merge(effects, e.EffectTypeID, e.EffectValue);
  }
  return effects;
}

// Lists the effects for display, one entry per matching row in table order and without merging.
// Group, slot and category play no part; the row only has to be flagged for display.
std::vector<SlotEQEffect> GetSlotEQDictionaryPassiveEffect(SlotEquipItemType type, int grade,
                                                           int level) {
  std::vector<SlotEQEffect> effects;
  for (const auto& row : Table().SlotEquipment_PassiveEffect)
    if (row.SlotEquipItemType == type && row.SlotEquipmentGrade == grade &&
        row.SlotEquipmentLevel == level && row.EffectDisplayConditional == 1)
      effects.push_back({static_cast<uint16_t>(row.EffectTypeID), row.EffectValue});
  return effects;
}

double GetSlotEQPower(SlotEquipmentGroupType group) {
  double power = 0;
  for (const auto& s : OpenSlots()) {
    if (s.GroupType != static_cast<uint16_t>(group) || s.EquipItemType == 0) continue;
    // The row's own group is not compared: an item has one power wherever it sits.
    for (const auto& row : Table().SlotEquipment_Attribute) {
      if (static_cast<uint16_t>(row.SlotEquipItemType) == s.EquipItemType &&
          row.SlotEquipmentGrade == s.Grade && row.SlotEquipmentLevel == s.Level) {
        power += static_cast<double>(row.Power);
        // Only the first matching row counts, so further rows for the same item, grade and level
        // add nothing.
        break;
      }
    }
  }
  return power;
}

// Goes through the declared groups, so a new enum member is included without a change here. The
// member with value 0 is skipped.
double GetSlotEQAllPower() {
  double power = 0;
  for (const auto& m : base::EnumMembers<SlotEquipmentGroupType>())
    if (m.value != 0) power += GetSlotEQPower(static_cast<SlotEquipmentGroupType>(m.value));
  return power;
}

int SortSlotEQ(const SlotEQItemInvenInfo& a, const SlotEQItemInvenInfo& b) {
  return SortByGradeLevelType(a, b);
}

int SortSlotEQ(const OpenSlotEQItemInfo& a, const OpenSlotEQItemInfo& b) {
  return SortByGradeLevelType(a, b);
}

}  // namespace rules::GameUtils
