// The table half of chat translation's services, read from the Translation and ConstValue
// groups of datatables::DataTables. The hub's adapter derives from it and adds the chat
// lists, the result fan-out, the toast and the game rules' text helpers.
//
//   class HubTranslateServices : public text::TranslationTableServices { ... };
#pragma once

#include "text/TranslateServices.h"

namespace text {

class TranslationTableServices : public TranslateServices {
 public:
  std::vector<std::pair<nDataTables::SystemLanguage, std::string>> LanguageMapping() override;
  std::vector<std::pair<nDataTables::PlatformType, std::string>> PlatformKeys() override;
  std::optional<int32_t> TranslateIconDisplay(nDataTables::ChattingMessageType type) override;
  // The Int_value of the first CVT_TranslationDataCashingCount row; 0 without one.
  int32_t TranslationDataCashingCount() override;
};

}  // namespace text
