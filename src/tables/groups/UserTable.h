// Table group User: its container and the records of its sheets.
// Readers: datatables::UserTable()->ListName, searched by the reader itself.
#pragma once

#include <memory>

#include <cstdint>
#include <string>
#include <vector>

#include "base/Record.h"
#include "tables/SheetGroup.h"
#include "tables/enums/ShopEventEnums.h"

namespace nDataTables {

// clang-format off
#define NDT_REC_cUserActionType_Attribute(F) \
  F(::nDataTables::UserActionType, UserActionType, NONE) \
  F(std::string, QuestUseType, NONE) \
  F(::nDataTables::ClientQuestUseType, ClientQuestUseType, NONE) \
  F(int32_t, GetRewardDisplayEffect, NONE) \
  F(int32_t, EventHistoryString, NONE) \
  F(int32_t, UATExplainStringKey, NONE) \
  F(std::string, UATIconDisplay, NONE)
// The group's lists in load order (tables/SheetGroup.h).
#define NDT_GROUP_User(SHEET, GATHER, PART) \
  SHEET(UserActionType_Attribute)
// clang-format on

NDT_GROUP_RECORDS(NDT_GROUP_User)

class cUserTable {
 public:
  NDT_GROUP_LISTS(NDT_GROUP_User)
};

}  // namespace nDataTables

// The store's container of this group, for a reader that needs nothing else of the store
// (tables/DataTables.h); never null.
namespace datatables {
std::shared_ptr<nDataTables::cUserTable> UserTable();
// Tests: hand the store a container of this group, as a load would.
void Install(std::shared_ptr<nDataTables::cUserTable> table);
}  // namespace datatables
