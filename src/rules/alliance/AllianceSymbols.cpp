/*
 * Builds, tests and orders lists of emblem options from the SymbolManagerTable sheets and the
 * player's alliance record. The attribute row of a value is the common link: it supplies the part
 * when an option is built and the fame grade when a lock is tested. For the sorted lists, each
 * choice is reduced to the values that decide it, and SortedSymbolChoices runs those through the
 * in-use and lock checks. Drawing is not done here; the last two functions pass the request to the
 * AllianceViews service.
 */
#include "rules/alliance/AllianceSymbols.h"

#include <algorithm>
#include <random>

#include "base/Enum.h"
#include "base/Random.h"
#include "core/Debug.h"
#include "core/services/AllianceViews.h"
#include "core/services/Services.h"
#include "rules/alliance/AlliancePrivileges.h"
#include "tables/groups/SymbolManagerTable.h"

namespace rules::GameUtils {

namespace pc = packet_client2continent;
using nDataTables::AllianceSymbolOptionGroupType;
using nDataTables::AllianceSymbolValueType;

namespace {

// Linear scan in which the first matching row wins. The result points into the sheet and is null
// for a value without a row, so callers test it.
const nDataTables::cSymbolManager_Attribute* Attribute(AllianceSymbolValueType v) {
  for (const auto& row : datatables::SymbolManagerTable()->SymbolManager_Attribute)
    if (row.AllianceSymbolValueType == v) return &row;
  return nullptr;
}

// Without an attribute row the value is still recorded, and OptionType keeps its default.
pc::AllianceSymbolOptionData Option(AllianceSymbolValueType v) {
  pc::AllianceSymbolOptionData d;
  d.ValueType = static_cast<uint16_t>(v);
  if (const auto* row = Attribute(v))
    d.OptionType = static_cast<uint16_t>(row->AllianceSymbolOptionType);
  return d;
}

// Outside an alliance, or without fame data, the grade is 0, so any value that asks for grade 1 or
// more counts as locked.
int MyFameGrade() {
  const auto* mine = CheckJoinAlliance() ? MyAllianceRecord() : nullptr;
  return mine && mine->FameInfo ? mine->FameInfo->AlFameGrade : 0;
}

}  // namespace

SymbolOptions GetAllianceSymbolOptionData(const std::vector<AllianceSymbolValueType>& values) {
  SymbolOptions out;
  for (const auto v : values) out.push_back(Option(v));
  return out;
}

SymbolOptions GetDefaultAllianceSymbolDataList() {
  SymbolOptions out;
  // One option per requirement row, in sheet order; the part comes from the row itself, so no
  // attribute lookup is needed.
  for (const auto& row : datatables::SymbolManagerTable()->SymbolManager_Requirement) {
    pc::AllianceSymbolOptionData d;
    d.OptionType = static_cast<uint16_t>(row.AllianceSymbolOptionType);
    d.ValueType = static_cast<uint16_t>(row.DefaultValueType);
    out.push_back(d);
  }
  return out;
}

// The draw is among the presets the sheet holds rather than over every preset member: the
// sheet fills only a few of them, and a member without rows would give an empty symbol.
SymbolOptions GetSymbolRandomPresetDataList(const std::function<int(int)>& pick) {
  const auto& rows = datatables::SymbolManagerTable()->SymbolManager_PreSet;
  std::vector<nDataTables::SymbolPresetType> presets;
  // Each preset is listed once however many rows it has, so a preset with five rows gets no better
  // odds than one with three.
  for (const auto& row : rows)
    if (row.SymbolPresetType != nDataTables::SymbolPresetType::SPT_None &&
        std::find(presets.begin(), presets.end(), row.SymbolPresetType) == presets.end())
      presets.push_back(row.SymbolPresetType);
  SymbolOptions out;
  if (presets.empty()) return out;
  const int n = static_cast<int>(presets.size());
  // An empty pick takes the first preset, and the clamp keeps a stray index inside the list: 7 out
  // of 3 presets becomes index 2.
  const auto preset = presets[std::clamp(pick ? pick(n) : 0, 0, n - 1)];
  for (const auto& row : rows)
    if (row.SymbolPresetType == preset && Attribute(row.AllianceSymbolValueType))
      out.push_back(Option(row.AllianceSymbolValueType));
  return out;
}

SymbolOptions GetSymbolRandomPresetDataList() {
  // Static, so it is seeded once and later calls continue the same sequence.
  static base::Random random(static_cast<uint32_t>(std::random_device{}()));
  return GetSymbolRandomPresetDataList([](int n) { return random.Range(0, n); });
}

// An empty list counts as in use, since no value in it is missing. Repeated values may match the
// same used entry.
bool CheckUseAllianceSymbolData(const SymbolOptions& list, const SymbolOptions& used) {
  return std::all_of(list.begin(), list.end(), [&](const auto& d) {
    return std::any_of(used.begin(), used.end(),
                       [&](const auto& u) { return u.ValueType == d.ValueType; });
  });
}

bool CheckUseAllianceSymbolData(const SymbolOptions& list) {
  const auto* mine = CheckJoinAlliance() ? MyAllianceRecord() : nullptr;
  if (!mine) return false;
  // An alliance without a symbol is compared as an empty list, so any actual value is then not in
  // use.
  return CheckUseAllianceSymbolData(list, mine->Symbol ? *mine->Symbol : SymbolOptions{});
}

// Resets grade first, so the caller gets 0 when nothing is locked. With a fame grade of 2 and
// values needing 1, 3 and 5, the result is true and grade is 5. Values without an attribute row
// never lock.
bool CheckLockedAllianceSymbolData(const SymbolOptions& list, int& grade) {
  grade = 0;
  const int mine = MyFameGrade();
  bool locked = false;
  for (const auto& d : list) {
    const auto* row = Attribute(static_cast<AllianceSymbolValueType>(d.ValueType));
    if (row && row->AllianceGradeType > mine) {
      locked = true;
      grade = std::max(grade, row->AllianceGradeType);
    }
  }
  return locked;
}

bool CheckLockedAllianceSymbolData(const SymbolOptions& list) {
  int grade = 0;
  return CheckLockedAllianceSymbolData(list, grade);
}

namespace {

// Choices in use by my alliance's symbol first, then the lower locked grade, then the lower
// number; `valuesOf` gives the values that decide a choice.
template <class Type, class ValuesOf>
std::vector<Type> SortedSymbolChoices(const std::vector<Type>& types, ValuesOf valuesOf) {
  // Keeps the results of both checks beside the type, so the sheet scans run once per choice and
  // not in each comparison of the sort.
  struct Choice {
    Type type;
    bool used;
    int lockedGrade;
  };
  std::vector<Choice> choices;
  for (const Type t : types) {
    const SymbolOptions deciding = GetAllianceSymbolOptionData(valuesOf(t));
    Choice c{t, CheckUseAllianceSymbolData(deciding), 0};
    CheckLockedAllianceSymbolData(deciding, c.lockedGrade);
    choices.push_back(c);
  }
  // For example, an in-use type 9 comes before an unused type 2 with lock grade 0, which comes
  // before an unused type 1 with lock grade 3. The comparisons must stay in this sequence, as each
  // decides only when the ones before it tie.
  std::stable_sort(choices.begin(), choices.end(), [](const Choice& a, const Choice& b) {
    if (a.used != b.used) return a.used;
    if (a.lockedGrade != b.lockedGrade) return a.lockedGrade < b.lockedGrade;
    return a.type < b.type;
  });
  std::vector<Type> out;
  for (const auto& c : choices) out.push_back(c.type);
  return out;
}

}  // namespace

// Works in two lookups: the part leads to its image group, and the image group to the option
// groups mapped to it. A part without a mapping row gives an empty list.
std::vector<AllianceSymbolOptionGroupType> GetSortedSymbolOptionGroupTypeList(
    nDataTables::AllianceSymbolOptionType part) {
  const auto table = datatables::SymbolManagerTable();
  const nDataTables::cSymbolManager_UIGTMapping* mapping = nullptr;
  for (const auto& row : table->SymbolManager_UIGTMapping)
    if (row.AllianceSymbolOptionType == part) {
      mapping = &row;
      break;
    }
  if (!mapping) return {};
  std::vector<AllianceSymbolOptionGroupType> groups;
  for (const auto& row : table->SymbolManager_GroupMapping) {
    if (row.UseImageGroupType != mapping->UseImageGroupType) continue;
    if (std::find(groups.begin(), groups.end(), row.AllianceSymbolOptionGroupType) == groups.end())
      groups.push_back(row.AllianceSymbolOptionGroupType);
  }
  const auto image = mapping->UseImageGroupType;
  // Only rows with UseCheck 1 decide whether a group is in use or locked, while the list above
  // takes groups from rows with any UseCheck. Such a group is therefore still offered, though its
  // unchecked values do not affect its place.
  return SortedSymbolChoices(groups, [&](AllianceSymbolOptionGroupType g) {
    std::vector<AllianceSymbolValueType> deciding;
    for (const auto& row : table->SymbolManager_GroupMapping)
      if (row.UseImageGroupType == image && row.AllianceSymbolOptionGroupType == g &&
          row.UseCheck == 1)
        deciding.push_back(row.AllianceSymbolValueType);
    return deciding;
  });
}

// All values of a preset decide its place: it counts as in use only if my alliance's symbol has
// every one of them, and its lock grade is the highest any of them needs. SPT_None is not filtered
// here, unlike in the random draw.
std::vector<nDataTables::SymbolPresetType> GetSortedSymbolPresetTypeList() {
  const auto table = datatables::SymbolManagerTable();
  std::vector<nDataTables::SymbolPresetType> presets;
  for (const auto& row : table->SymbolManager_PreSet)
    if (std::find(presets.begin(), presets.end(), row.SymbolPresetType) == presets.end())
      presets.push_back(row.SymbolPresetType);
  return SortedSymbolChoices(presets, [&](nDataTables::SymbolPresetType t) {
    std::vector<AllianceSymbolValueType> values;
    for (const auto& row : table->SymbolManager_PreSet)
      if (row.SymbolPresetType == t) values.push_back(row.AllianceSymbolValueType);
    return values;
  });
}

// The service is looked up on each call, so the icon can be made as soon as the views are
// registered. A null options pointer is passed on as it is.
engine::Component* CreateAllianceSymbolIcon(engine::Object* parent, const SymbolOptions* options) {
  if (!parent) {
    core::Debug::Log("CreateAllianceSymbolIcon: no parent");
    return nullptr;
  }
  auto* views = core::services::Get<core::services::AllianceViews>();
  if (!views) {
    core::Debug::Log("CreateAllianceSymbolIcon: no alliance views");
    return nullptr;
  }
  return views->CreateAllianceSymbolIcon(*parent, options);
}

// Without a parent or the views service this does nothing and, unlike the icon, writes no log
// line.
void CreateAllianceSymbolEffect(engine::Object* parent, AllianceSymbolValueType type,
                                int32_t depth) {
  auto* views = core::services::Get<core::services::AllianceViews>();
  if (parent && views)
    views->CreateAllianceSymbolEffect(*parent, static_cast<uint16_t>(type), depth);
}

}  // namespace rules::GameUtils
