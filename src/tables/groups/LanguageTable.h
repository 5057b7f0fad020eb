// Table group Language: its container and the records of its sheets.
// Readers: datatables::LanguageTable()->ListName, searched by the reader itself.
#pragma once

#include <memory>

#include <cstdint>
#include <string>
#include <vector>

#include "base/Record.h"
#include "tables/SheetGroup.h"
#include "tables/enums/SystemEnums.h"

namespace nDataTables {

// clang-format off
#define NDT_REC_cWebSiteLink_Community(F) \
  F(std::string, IPCode, NONE) \
  F(std::string, IconImage, NONE) \
  F(std::string, CommunityStringKey, NONE) \
  F(std::string, URL_Title, NONE)
#define NDT_REC_cWebSiteLink_LanguageMapping(F) \
  F(::nDataTables::SystemLanguageType, SystemLanguageType, NONE) \
  F(std::string, ButtonImage, NONE) \
  F(int32_t, ButtonString, NONE) \
  F(std::string, URL_Title, NONE) \
  F(std::string, URL_Help, NONE) \
  F(std::string, Discord_Link, NONE) \
  F(std::string, URL_Harrowmere, NONE) \
  F(std::string, URL_Terms_Service_QOR, NONE) \
  F(std::string, URL_Terms_PersonalInfomation_QOR, NONE) \
  F(std::string, URL_Terms_Service_Brassel, NONE) \
  F(std::string, URL_Terms_PersonalInfomation_Brassel, NONE)
#define NDT_REC_cWithdrawal_InputWord(F) \
  F(::nDataTables::SystemLanguageType, SystemLanguageType, NONE) \
  F(std::string, WithdrawalInputWord, NONE)
// The group's lists in load order (tables/SheetGroup.h).
#define NDT_GROUP_Language(SHEET, GATHER, PART) \
  SHEET(WebSiteLink_Community) \
  SHEET(WebSiteLink_LanguageMapping) \
  SHEET(Withdrawal_InputWord)
// clang-format on

NDT_GROUP_RECORDS(NDT_GROUP_Language)

class cLanguageTable {
 public:
  NDT_GROUP_LISTS(NDT_GROUP_Language)
};

}  // namespace nDataTables

// The store's container of this group, for a reader that needs nothing else of the store
// (tables/DataTables.h); never null.
namespace datatables {
std::shared_ptr<nDataTables::cLanguageTable> LanguageTable();
// Tests: hand the store a container of this group, as a load would.
void Install(std::shared_ptr<nDataTables::cLanguageTable> table);
}  // namespace datatables
