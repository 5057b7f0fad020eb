// Table group EmoticonManager: its container and the records of its sheets.
// Readers: datatables::EmoticonManagerTable()->ListName, searched by the reader itself.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/Record.h"
#include "tables/SheetGroup.h"
#include "tables/enums/SystemEnums.h"

namespace nDataTables {

// clang-format off
#define NDT_REC_cEmoticon_Attribute(F) \
  F(::nDataTables::EmoticonGroupType, EmoticonGroupType, NONE) \
  F(::nDataTables::EmoticonValueType, EmoticonValueType, NONE) \
  F(int32_t, OrderID, NONE) \
  F(std::string, EmoticonFileName, NONE) \
  F(std::string, ReseverdWord, NONE)
// The group's lists in load order (tables/SheetGroup.h).
#define NDT_GROUP_EmoticonManager(SHEET, GATHER, PART) \
  SHEET(Emoticon_Attribute)
// clang-format on

NDT_GROUP_RECORDS(NDT_GROUP_EmoticonManager)

struct EmoticonShortInfo {
  std::string spriteName;
  EmoticonGroupType groupType = EmoticonGroupType{};
};

class cEmoticonManagerTable {
 public:
  NDT_GROUP_LISTS(NDT_GROUP_EmoticonManager)

  // Reserved word (exact text) to its sprite and group, built on the first call; the first row
  // of a word wins and a later duplicate is logged.
  const std::unordered_map<std::string, EmoticonShortInfo>& GetEmoticonDic() const;

 private:
  mutable std::unique_ptr<std::unordered_map<std::string, EmoticonShortInfo>> emoticonDic;
};

}  // namespace nDataTables

// The store's container of this group, for a reader that needs nothing else of the store
// (tables/DataTables.h); never null.
namespace datatables {
std::shared_ptr<nDataTables::cEmoticonManagerTable> EmoticonManagerTable();
// Tests: hand the store a container of this group, as a load would.
void Install(std::shared_ptr<nDataTables::cEmoticonManagerTable> table);
}  // namespace datatables
