// One cached chat or messenger translation, shared by the cache and the views showing it.
#pragma once

#include <cstdint>
#include <string>

#include "base/Enum.h"

namespace text {

#define TEXT_ENUM_TranslateType(X) \
  X(Mail, 0)                       \
  X(Chatting, 1)                   \
  X(AllianceChatting, 2)
CLIENT_ENUM(TranslateType, int32_t, TEXT_ENUM_TranslateType)

}  // namespace text

// Global, as the hub's OnTranslateResult hook names it.
struct TranslateInfo {
  text::TranslateType translateType = text::TranslateType::Mail;
  int64_t msgID = 0;
  std::string groupUUID;  // the messenger group for Mail; empty for chat lines
  bool check = false;     // the translation is to be shown
  std::string sourceText;
  std::string sourceLanguage;
  std::string textAfterTranslate;  // empty when the translation failed
};
