/*
 * Answers questions about slots and the items in them by joining two sources: the open-slot and
 * inventory records in core::GameData::SlotEquipmentData, and the rows of the slot equipment
 * table. A slot counts as unlocked when a record for it exists, and as filled when that record's
 * EquipItemType is not 0. Records hold the use type as a number and table rows hold it as text, so
 * the overloads convert between the two before they look anything up. Effects and power are worked
 * out afresh on each call by walking the filled slots and scanning the table. Nothing here changes
 * the records or the table.
 */
#include "rules/hero/SlotEquipmentRules.h"

#include <algorithm>
#include <map>
#include <string_view>

#include "base/Enum.h"
#include "core/Debug.h"
#include "core/GameData.h"
#include "core/SmallHolders.h"
#include "rules/item/IconUtils.h"
#include "rules/text/LocalText.h"
#include "rules/town/TownHolder.h"
#include "tables/enums/TownEnums.h"
#include "tables/groups/SlotEquipmentTable.h"

namespace rules::GameUtils {

using nDataTables::SlotContentCategoryType;
using nDataTables::SlotEquipItemType;
using nDataTables::SlotEquipmentGroupType;
using nDataTables::SlotEquipmentSlotType;

namespace {

// Dereferenced without a check, so the table must be loaded before any function that reads it is
// called.
const nDataTables::cSlotEquipmentTable& Table() { return *datatables::SlotEquipmentTable(); }

// Gives an empty list while there is no slot data, so callers can loop without a null check. The
// empty list is static because a reference to it is returned.
const std::vector<OpenSlotEQItemInfo>& OpenSlots() {
  static const std::vector<OpenSlotEQItemInfo> kNone;
  const auto& data = core::GameData::SlotEquipmentData;
  return data ? data->slotEQOpenSlotInfoList : kNone;
}

// The table enumerations a content category may name as its use type.
const base::EnumInfo* UseTypeEnumeration(std::string_view name) {
  // A category whose CategoryUseType names another enumeration needs an entry here. Without one,
  // its use types convert to 0 and to empty text.
  static const std::map<std::string_view, const base::EnumInfo*> kByName = {
      {"BuildingType", &base::EnumInfoFor<nDataTables::BuildingType>()}};
  const auto it = kByName.find(name);
  return it == kByName.end() ? nullptr : it->second;
}

// Takes the first row of the category. Null means either that the category has no row or that its
// enumeration is not registered in UseTypeEnumeration.
const base::EnumInfo* CategoryEnumeration(SlotContentCategoryType category) {
  for (const auto& row : Table().SlotEquipment_SlotContentCategory)
    if (row.SlotContentCategoryType == category) return UseTypeEnumeration(row.CategoryUseType);
  return nullptr;
}

// Works for any row type that has these four columns. For SCCT_None the row's own category and use
// type are not looked at, so the first row of that group and slot can match whatever its category.
template <class Row>
bool CategoryAwareMatch(const Row& row, SlotEquipmentGroupType group,
                        SlotContentCategoryType category, const std::string& useType,
                        SlotEquipmentSlotType slot) {
  if (row.SlotEquipmentGroupType != group || row.SlotEquipmentSlotType != slot) return false;
  if (category == SlotContentCategoryType::SCCT_None) return true;
  return row.SlotContentCategoryType == category && row.CategoryUseType == useType;
}

// Keeps one entry per effect id, in order of first appearance. Adding 12:0.5, 7:1 and 12:0.25 in
// turn gives 12:0.75 followed by 7:1.
void Merge(std::vector<SlotEQEffect>& into, uint16_t id, float value) {
  auto it =
      std::find_if(into.begin(), into.end(), [&](const auto& e) { return e.EffectTypeID == id; });
  // A new entry starts with a value of 0, so the addition below serves both new and existing ids.
  // The iterator is taken again from insert because growing the vector invalidates the old one.
  if (it == into.end()) it = into.insert(into.end(), SlotEQEffect{.EffectTypeID = id});
  it->EffectValue += value;
}

// Three-way comparison: -1 puts a first, 1 puts b first, 0 means equal in all three fields. Grade
// outweighs level, so grade 5 level 1 comes before grade 4 level 9. A caller using std::sort has
// to test for a result below 0, since both -1 and 1 convert to true.
template <class T>
int SortByGradeLevelType(const T& a, const T& b) {
  if (a.Grade != b.Grade) return a.Grade > b.Grade ? -1 : 1;
  if (a.Level != b.Level) return a.Level > b.Level ? -1 : 1;
  if (a.EquipItemType != b.EquipItemType) return a.EquipItemType < b.EquipItemType ? -1 : 1;
  return 0;
}

}  // namespace

// Returns the enumeration member's value, cut to 16 bits. The result 0 covers empty text, "0", an
// unregistered category and an unknown name alike, so it cannot tell a caller which of these
// happened.
uint16_t ConvertSlotEQCategoryUseTypeToUshort(SlotContentCategoryType category,
                                              const std::string& useType) {
  if (useType.empty() || useType == "0") return 0;
  const auto* info = CategoryEnumeration(category);
  if (!info) return 0;
  const auto value = info->ValueOf(useType);
  return value ? static_cast<uint16_t>(*value) : 0;
}

// Treats the number as a position among the members sorted by value. It undoes
// ConvertSlotEQCategoryUseTypeToUshort only while the values run 0, 1, 2 and so on without gaps:
// with values 0, 1 and 5, the number 2 gives the third member and 5 gives empty text.
std::string ConvertSlotEQCategoryUseTypeToString(SlotContentCategoryType category,
                                                 uint16_t useType) {
  if (useType == 0) return {};
  const auto* info = CategoryEnumeration(category);
  if (!info) return {};
  // Sorts a copy, so the shared member list keeps its declared order.
  std::vector<base::EnumMember> members(info->Members().begin(), info->Members().end());
  std::stable_sort(members.begin(), members.end(),
                   [](const auto& a, const auto& b) { return a.value < b.value; });
  return useType < members.size() ? std::string(members[useType].name) : std::string();
}

// All four numbers must match, even for SCCT_None. The pointer leads into the live slot list, so
// it must not be kept across a change to that list. Null means the slot is not open.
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

bool CheckSlotUnLockState(SlotEquipmentGroupType group, SlotContentCategoryType category,
                          uint16_t useType, SlotEquipmentSlotType slot) {
  return GetSlotInfo(group, category, useType, slot) != nullptr;
}

// Text that cannot be converted becomes 0, so the search is then for a record with use type 0.
bool CheckSlotUnLockState(SlotEquipmentGroupType group, SlotContentCategoryType category,
                          const std::string& useType, SlotEquipmentSlotType slot) {
  return CheckSlotUnLockState(group, category,
                              ConvertSlotEQCategoryUseTypeToUshort(category, useType), slot);
}

// Short form for slots without a category: it finds only records whose category is SCCT_None and
// whose use type is 0.
bool CheckSlotUnLockState(SlotEquipmentGroupType group, SlotEquipmentSlotType slot) {
  return CheckSlotUnLockState(group, SlotContentCategoryType::SCCT_None, uint16_t{0}, slot);
}

const OpenSlotEQItemInfo* GetSlotInfo(SlotEquipmentGroupType group,
                                      SlotContentCategoryType category, const std::string& useType,
                                      SlotEquipmentSlotType slot) {
  return GetSlotInfo(group, category, ConvertSlotEQCategoryUseTypeToUshort(category, useType),
                     slot);
}

const OpenSlotEQItemInfo* GetSlotInfo(SlotEquipmentGroupType group, SlotEquipmentSlotType slot) {
  return GetSlotInfo(group, SlotContentCategoryType::SCCT_None, uint16_t{0}, slot);
}

// Tells whether the slot could be opened now. The first matching condition row decides alone and
// later rows are not read. With no such row, being locked is enough.
bool CheckPossibleSlotUnLock(SlotEquipmentGroupType group, SlotContentCategoryType category,
                             const std::string& useType, SlotEquipmentSlotType slot) {
  const bool open = CheckSlotUnLockState(group, category, useType, slot);
  for (const auto& row : Table().SlotEquipment_SlotOpenConditionalAttribute) {
    if (!CategoryAwareMatch(row, group, category, useType, slot)) continue;
    // The condition is evaluated only for a slot that is still locked.
    return !open &&
           CheckOpenCondition(row.OpenConditionalType, row.SlotOpenPurpose, row.ConditionalValue);
  }
  return !open;
}

// The number becomes text here because the condition rows are matched by text. The text form then
// turns it back into a number for the record look-up.
bool CheckPossibleSlotUnLock(SlotEquipmentGroupType group, SlotContentCategoryType category,
                             uint16_t useType, SlotEquipmentSlotType slot) {
  return CheckPossibleSlotUnLock(group, category,
                                 ConvertSlotEQCategoryUseTypeToString(category, useType), slot);
}

bool CheckPossibleSlotUnLock(SlotEquipmentGroupType group, SlotEquipmentSlotType slot) {
  return CheckPossibleSlotUnLock(group, SlotContentCategoryType::SCCT_None, std::string(), slot);
}

// Returns the localized name from the first matching row, or empty text when no row matches.
// Whether the slot is open plays no part.
std::string GetSlotName(SlotEquipmentGroupType group, SlotContentCategoryType category,
                        const std::string& useType, SlotEquipmentSlotType slot) {
  for (const auto& row : Table().SlotEquipment_GroupSlotInfo)
    if (CategoryAwareMatch(row, group, category, useType, slot))
      return LocalText("String_Name_SlotEquipment", row.SlotNameStringKey);
  return {};
}

std::string GetSlotName(SlotEquipmentGroupType group, SlotContentCategoryType category,
                        uint16_t useType, SlotEquipmentSlotType slot) {
  return GetSlotName(group, category, ConvertSlotEQCategoryUseTypeToString(category, useType),
                     slot);
}

std::string GetSlotName(SlotEquipmentGroupType group, SlotEquipmentSlotType slot) {
  return GetSlotName(group, SlotContentCategoryType::SCCT_None, std::string(), slot);
}

// Compares type, group, grade, level and use type. The slot's position and category are ignored,
// so one match in any slot of that use type is enough. The stack's count is not read.
bool CheckEquipedSlotItem(const SlotEQItemInvenInfo& stack, uint16_t useType) {
  return std::any_of(OpenSlots().begin(), OpenSlots().end(), [&](const OpenSlotEQItemInfo& s) {
    return s.EquipItemType == stack.EquipItemType && s.GroupType == stack.GroupType &&
           s.Grade == stack.Grade && s.Level == stack.Level && s.UseType == useType;
  });
}

// Category and use type are ignored, so a filled slot of this type counts whatever use type it
// belongs to.
bool CheckEquipedSlotItem(SlotEquipmentGroupType group, SlotEquipmentSlotType slot) {
  return std::any_of(OpenSlots().begin(), OpenSlots().end(), [&](const OpenSlotEQItemInfo& s) {
    return s.GroupType == static_cast<uint16_t>(group) &&
           s.SlotType == static_cast<uint16_t>(slot) && s.EquipItemType != 0;
  });
}

// Checks from the cheapest test on: slot open and empty, inventory present, stacks held for the
// group, and last whether an accepted item type is among them. Grade and level of the stack do not
// matter.
bool CheckPossibleEquipItemInEmptySlot(SlotEquipmentGroupType group,
                                       SlotContentCategoryType category, uint16_t useType,
                                       SlotEquipmentSlotType slot) {
  const auto* info = GetSlotInfo(group, category, useType, slot);
  if (!info || info->EquipItemType != 0) return false;
  const auto& data = core::GameData::SlotEquipmentData;
  if (!data) return false;
  const auto stacks = data->slotEQInvenItemDic.find(group);
  if (stacks == data->slotEQInvenItemDic.end()) return false;
  const std::string useText = ConvertSlotEQCategoryUseTypeToString(category, useType);
  // One slot can have several rows, each accepting one item type, so the search goes on until a
  // held type is found. Unlike CategoryAwareMatch, category and use type are compared here even
  // for SCCT_None.
  for (const auto& row : Table().SlotEquipment_SlotAttribute) {
    if (row.SlotEquipmentGroupType != group || row.SlotContentCategoryType != category ||
        row.CategoryUseType != useText || row.SlotEquipmentSlotType != slot)
      continue;
    const bool held =
        std::any_of(stacks->second.begin(), stacks->second.end(), [&](const auto& st) {
          return st.EquipItemType == static_cast<uint16_t>(row.SlotEquipItemType) && st.Count >= 1;
        });
    if (held) return true;
  }
  return false;
}

// The first row naming the type decides its group. A type without a row gives the enumerator with
// value 0, which GetSlotEQAllPower leaves out of its sum.
SlotEquipmentGroupType GetSlotEquipmentGroupType(SlotEquipItemType type) {
  for (const auto& row : Table().SlotEquipment_SlotAttribute)
    if (row.SlotEquipItemType == type) return row.SlotEquipmentGroupType;
  return SlotEquipmentGroupType{};
}

// Grade and level must match exactly, so a level 3 item gets the level 3 rows alone and nothing
// from levels 1 and 2. An item without rows gives an empty list.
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

// Collects the group's slots, sorts them by slot type, then merges each filled slot's effects into
// one list. Two slots giving effect 12 with 0.5 and 0.25 yield a single entry of 0.75.
std::vector<SlotEQEffect> GetSlotEQAllPassiveEffect(SlotEquipmentGroupType group) {
  std::vector<const OpenSlotEQItemInfo*> slots;
  for (const auto& s : OpenSlots())
    if (s.GroupType == static_cast<uint16_t>(group)) slots.push_back(&s);
  // Sorts pointers, leaving the shared record list untouched. The order decides where each effect
  // first appears in the result, and the stable sort keeps slots of equal type in record order.
  std::stable_sort(slots.begin(), slots.end(),
                   [](auto* a, auto* b) { return a->SlotType < b->SlotType; });
  std::vector<SlotEQEffect> effects;
  for (const auto* s : slots) {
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

// Lists an item's effects without reference to a slot. Only rows with EffectDisplayConditional
// equal to 1 are taken, and they are not merged, so an effect id can occur more than once.
std::vector<SlotEQEffect> GetSlotEQDictionaryPassiveEffect(SlotEquipItemType type, int grade,
                                                           int level) {
  std::vector<SlotEQEffect> effects;
  for (const auto& row : Table().SlotEquipment_PassiveEffect)
    if (row.SlotEquipItemType == type && row.SlotEquipmentGrade == grade &&
        row.SlotEquipmentLevel == level && row.EffectDisplayConditional == 1)
      effects.push_back({static_cast<uint16_t>(row.EffectTypeID), row.EffectValue});
  return effects;
}

// Sums over the filled open slots, so two slots holding the same item count it twice. An item
// without an attribute row adds nothing.
double GetSlotEQPower(SlotEquipmentGroupType group, PowerScale scale) {
  double power = 0;
  for (const auto& s : OpenSlots()) {
    if (s.GroupType != static_cast<uint16_t>(group) || s.EquipItemType == 0) continue;
    // The row's own group is not compared: an item has one power wherever it sits.
    for (const auto& row : Table().SlotEquipment_Attribute) {
      if (static_cast<uint16_t>(row.SlotEquipItemType) == s.EquipItemType &&
          row.SlotEquipmentGrade == s.Grade && row.SlotEquipmentLevel == s.Level) {
        power += PowerOf(row, scale);
        // Stops at the first row for the item, so further rows with the same type, grade and level
        // cannot add its power again.
        break;
      }
    }
  }
  return power;
}

// Adds up the groups using the default Ordinary scale. The member with value 0 is skipped, so a
// new group is included as soon as the enumeration lists it.
double GetSlotEQAllPower() {
  double power = 0;
  for (const auto& m : base::EnumMembers<SlotEquipmentGroupType>())
    if (m.value != 0) power += GetSlotEQPower(static_cast<SlotEquipmentGroupType>(m.value));
  return power;
}

namespace {
// Shared by the name, text, sprite and colour look-ups below. Null means no row for this type and
// grade, and each caller supplies its own fallback.
const nDataTables::cSlotEquipment_Display* DisplayRow(SlotEquipItemType type, int grade) {
  for (const auto& row : Table().SlotEquipment_Display)
    if (row.SlotEquipItemType == type && row.SlotEquipmentGrade == grade) return &row;
  return nullptr;
}
}  // namespace

std::string GetSlotEQName(SlotEquipItemType type, int grade) {
  const auto* row = DisplayRow(type, grade);
  return row ? LocalText("String_Name_SlotEquipment", std::string_view(row->SlotEquipmentName))
             : std::string();
}

std::string GetSlotEQExplain(SlotEquipItemType type, int grade) {
  const auto* row = DisplayRow(type, grade);
  return row ? LocalText("String_Explain_SlotEquipment", std::string_view(row->SlotEquipmentExplan))
             : std::string();
}

// Names a grade within a group rather than a single item, which is why it reads GradeGroupDisplay
// and not DisplayRow.
std::string GetSlotEQGradeNameString(SlotEquipmentGroupType group, int grade) {
  for (const auto& row : Table().SlotEquipment_GradeGroupDisplay)
    if (row.SlotEquipmentGroupType == group && row.SlotEquipmentGrade == grade)
      return LocalText("String_Name_SlotEquipment", std::string_view(row.SlotEquipmentName));
  return {};
}

std::string GetSlotEQSprite(SlotEquipItemType type, int grade) {
  if (const auto* row = DisplayRow(type, grade)) return row->SlotEquipmentImage;
  core::Debug::Log(core::EditorUtil::DebugMessage(base::EnumName(type), grade,
                                                  "테이블에 없음(cSlotEquipment_Display)"));
  return {};
}

// Converts byte components to floats. Dividing by 255.0f rather than 255 avoids integer division,
// which would turn 128 into 0 instead of about 0.5.
widgets::Color GetSlotEQShadowColor(SlotEquipItemType type, int grade) {
  const auto* row = DisplayRow(type, grade);
  const Color32 c = row ? ConvertHexCodeToColor32(row->SlotEquipmentShadowColor) : Color32{};
  return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
}

// The colour follows the row's ItemIconGrade, not the grade passed in, which serves only to find
// the row. A missing row is logged.
Color32 GetSlotEQBGColor(SlotEquipItemType type, int grade) {
  if (const auto* row = DisplayRow(type, grade)) return GetItemBGColor(row->ItemIconGrade);
  core::Debug::Log(core::EditorUtil::DebugMessage(base::EnumName(type), grade,
                                                  "cSlotEquipment_Display 테이블 없음"));
  return {255, 255, 255, 255};
}

// Orders inventory stacks, with the same rule as the overload for open slots, so both lists sort
// alike.
int SortSlotEQ(const SlotEQItemInvenInfo& a, const SlotEQItemInvenInfo& b) {
  return SortByGradeLevelType(a, b);
}

int SortSlotEQ(const OpenSlotEQItemInfo& a, const OpenSlotEQItemInfo& b) {
  return SortByGradeLevelType(a, b);
}

}  // namespace rules::GameUtils
