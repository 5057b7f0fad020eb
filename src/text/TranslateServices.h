// What chat translation needs of other subsystems: the Translation tables and the constant
// table (tables), the chat lists (GameData), the hub's result fan-out and notify toast, and
// two text helpers of the game rules (GameUtils). Each subsystem's adapter implements its
// part; tests install a fake. Until one is installed nothing is translatable.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tables/enums/SystemEnums.h"

struct TranslateInfo;

namespace text {

class TranslateServices {
 public:
  virtual ~TranslateServices() = default;

  // Translation_SystemLanguageMapping rows in table order: (SystemLanguage, LanguageCode).
  virtual std::vector<std::pair<nDataTables::SystemLanguage, std::string>> LanguageMapping() = 0;
  // Translation_PlatformTypeMapping rows in table order: (PlatformType, LanguageKey).
  virtual std::vector<std::pair<nDataTables::PlatformType, std::string>> PlatformKeys() = 0;
  // TranslateIconDisplay of the first Translation_TranslateIconDisplay row of that type.
  virtual std::optional<int32_t> TranslateIconDisplay(nDataTables::ChattingMessageType type) = 0;
  // GameUtils::GetConstIntValue(CVT_TranslationDataCashingCount).
  virtual int32_t TranslationDataCashingCount() = 0;
  // ChatMessageType of the last message with that ID in GameData::ChattingInfo.Chats[chat].
  virtual std::optional<nDataTables::ChattingMessageType> FindLastChatMessageType(
      nDataTables::ChattingType chat, int64_t id) = 0;
  // GameRoutine::NotifyTranslateResult and GameRoutine::OpenNotifyPopup(NotifyObj(text)).
  virtual void NotifyTranslateResult(const TranslateInfo& info) = 0;
  virtual void OpenNotifyPopup(const std::string& text) = 0;
  // GameUtils::RemoveBBCodeTag and GameUtils::SetCoordinateLinkURLText.
  virtual std::string RemoveBBCodeTag(std::string_view text) = 0;
  virtual std::string SetCoordinateLinkURLText(std::string_view text) = 0;
};

}  // namespace text
