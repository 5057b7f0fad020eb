// An alliance's emblem as option records: building them from values, the default and a random
// preset, whether options are what my alliance uses or are locked above its fame grade, and
// the order of the option groups the symbol-change popup offers for one part.
//
//   auto options = rules::GameUtils::GetAllianceSymbolOptionData(values);
//   int grade = 0;
//   if (rules::GameUtils::CheckLockedAllianceSymbolData(options, grade)) ShowLocked(grade);
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "protocol/AllianceRecords.h"
#include "tables/enums/SystemEnums.h"
#include "tables/enums/WorldEnums.h"

namespace engine {
class Component;
class Object;
}  // namespace engine

namespace rules::GameUtils {

using SymbolOptions = std::vector<packet_client2continent::AllianceSymbolOptionData>;

// A value's part comes from its attribute row (none when it has no row).
SymbolOptions GetAllianceSymbolOptionData(
    const std::vector<nDataTables::AllianceSymbolValueType>& _ValueList);
SymbolOptions GetDefaultAllianceSymbolDataList();
// One of the presets the sheet holds (never SPT_None); pick(n) chooses an index below n, the
// overload without it draws each equally likely. Values without an attribute row are left out.
SymbolOptions GetSymbolRandomPresetDataList(const std::function<int(int)>& pick);
SymbolOptions GetSymbolRandomPresetDataList();
// Every value of `_DataList` is among `_UsedDataList`'s values (parts are not compared).
bool CheckUseAllianceSymbolData(const SymbolOptions& _DataList, const SymbolOptions& _UsedDataList);
// Against my alliance's symbol; false outside an alliance.
bool CheckUseAllianceSymbolData(const SymbolOptions& _DataList);
// Some value needs a fame grade above my alliance's; `_UseableGrade` the highest such grade.
bool CheckLockedAllianceSymbolData(const SymbolOptions& _DataList, int& _UseableGrade);
bool CheckLockedAllianceSymbolData(const SymbolOptions& _DataList);
// In-use groups first, then the lower locked grade, then the lower group.
std::vector<nDataTables::AllianceSymbolOptionGroupType> GetSortedSymbolOptionGroupTypeList(
    nDataTables::AllianceSymbolOptionType _Type);
// The presets in the same order.
std::vector<nDataTables::SymbolPresetType> GetSortedSymbolPresetTypeList();

// The emblem and the symbol effect under `_Parent` (its children replaced), drawn by the
// alliance screens; null and a log line without a parent or without those screens.
engine::Component* CreateAllianceSymbolIcon(engine::Object* _Parent,
                                            const SymbolOptions* _OptionDatas = nullptr);
void CreateAllianceSymbolEffect(engine::Object* _Parent, nDataTables::AllianceSymbolValueType _Type,
                                int32_t _Depth);

}  // namespace rules::GameUtils
