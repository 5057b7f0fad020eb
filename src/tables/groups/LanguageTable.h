// Table group Language: its container and the records of its sheets.
// Readers: DataTables::instance().LanguageTable()->ListName, searched by the reader itself.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Record.h"
#include "tables/enums/SystemEnums.h"

namespace nDataTables {

// clang-format off
#define NDT_REC_cWebSiteLink_Community(F) \
  F(std::string, IPCode, NONE) \
  F(std::string, IconImage, NONE) \
  F(std::string, CommunityStringKey, NONE) \
  F(std::string, URL_Title, NONE)
CLIENT_RECORD(cWebSiteLink_Community, NDT_REC_cWebSiteLink_Community)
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
CLIENT_RECORD(cWebSiteLink_LanguageMapping, NDT_REC_cWebSiteLink_LanguageMapping)
#define NDT_REC_cWithdrawal_InputWord(F) \
  F(::nDataTables::SystemLanguageType, SystemLanguageType, NONE) \
  F(std::string, WithdrawalInputWord, NONE)
CLIENT_RECORD(cWithdrawal_InputWord, NDT_REC_cWithdrawal_InputWord)
// clang-format on

class cLanguageTable {
 public:
  std::vector<cWebSiteLink_Community> WebSiteLink_Community;
  std::vector<cWebSiteLink_LanguageMapping> WebSiteLink_LanguageMapping;
  std::vector<cWithdrawal_InputWord> Withdrawal_InputWord;
};

}  // namespace nDataTables
