/*
 * Answers the translation lookups by scanning table groups row by row. Every call fetches its
 * table again and keeps no state between calls. The two mapping methods copy all rows into a list
 * of pairs, while the other two stop at the first matching row.
 */
#include "text/TranslationTableServices.h"

#include "tables/groups/ConstValueTable.h"
#include "tables/groups/TranslationTable.h"

namespace text {

// Pairs follow row order and duplicates are kept; an empty group gives an empty list.
std::vector<std::pair<nDataTables::SystemLanguage, std::string>>
TranslationTableServices::LanguageMapping() {
  std::vector<std::pair<nDataTables::SystemLanguage, std::string>> out;
  const auto table = datatables::TranslationTable();
  for (const auto& row : table->Translation_SystemLanguageMapping) {
    out.emplace_back(row.SystemLanguage, row.LanguageCode);
  }
  return out;
}

std::vector<std::pair<nDataTables::PlatformType, std::string>>
TranslationTableServices::PlatformKeys() {
  std::vector<std::pair<nDataTables::PlatformType, std::string>> out;
  const auto table = datatables::TranslationTable();
  for (const auto& row : table->Translation_PlatformTypeMapping) {
    out.emplace_back(row.PlatformType, row.LanguageKey);
  }
  return out;
}

std::optional<int32_t> TranslationTableServices::TranslateIconDisplay(
    nDataTables::ChattingMessageType type) {
  const auto table = datatables::TranslationTable();
  for (const auto& row : table->Translation_TranslateIconDisplay) {
    // A stored value of 0 is a real answer, so a type without a row yields nullopt instead.
    if (row.ChattingMessageType == type) return row.TranslateIconDisplay;
  }
  return std::nullopt;
}

int32_t TranslationTableServices::TranslationDataCashingCount() {
  const auto table = datatables::ConstValueTable();
  for (const auto& row : table->ConstValue) {
    if (row.ConstValueType == nDataTables::ConstValueType::CVT_TranslationDataCashingCount) {
      return row.Int_value;
    }
  }
  return 0;
}

}  // namespace text
