/*
 * Connects the translation manager to the running game: message types are read from the chat
 * store, results and notices go out through the hub, and tags and links are handled by the text
 * rules. Installing hands the manager one shared service object and uninstalling takes it away;
 * the web client is set by a separate call.
 */
#include "social/ChatTranslation.h"

#include "core/ChattingInfo.h"
#include "core/GameData.h"
#include "routine/HubAccess.h"
#include "routine/HubCore.h"
#include "rules/text/TextFormat.h"
#include "text/TranslateInfo.h"
#include "text/TranslateManager.h"
#include "text/TranslationTableServices.h"

namespace social {

namespace {

class ChatTranslateServices : public text::TranslationTableServices {
 public:
  std::optional<nDataTables::ChattingMessageType> FindLastChatMessageType(
      nDataTables::ChattingType chat, int64_t id) override {
    const auto& info = core::GameData::ChattingInfo;
    if (!info) return std::nullopt;
    const auto room = info->Chats.find(chat);
    if (room == info->Chats.end()) return std::nullopt;
    // Searches from the newest line back. A date divider can share its id with the line that
    // follows it, and in this order the real line is met first.
    for (auto it = room->second.rbegin(); it != room->second.rend(); ++it)
      if (it->ID == id) return static_cast<nDataTables::ChattingMessageType>(it->ChatMessageType);
    return std::nullopt;
  }
  void NotifyTranslateResult(const TranslateInfo& info) override {
    if (auto* hub = routine::Hub<routine::HubCore>()) hub->NotifyTranslateResult(info);
  }
  void OpenNotifyPopup(const std::string& text) override {
    if (auto* hub = routine::Hub<routine::HubCore>()) hub->OpenNotifyPopup(text);
  }
  std::string RemoveBBCodeTag(std::string_view text) override {
    return rules::GameUtils::RemoveBBCodeTag(text);
  }
  std::string SetCoordinateLinkURLText(std::string_view text) override {
    return rules::GameUtils::SetCoordinateLinkURLText(text);
  }
};

ChatTranslateServices& Services() {
  // Built on first use and kept until the program ends, so the pointer handed to the manager does
  // not dangle.
  static ChatTranslateServices services;
  return services;
}

}  // namespace

void InstallChatTranslation() { text::TranslateManager::SetServices(&Services()); }

void UninstallChatTranslation() { text::TranslateManager::SetServices(nullptr); }

void ConfigureChatTranslation(engine::HttpClient& http, const std::string& baseUrl,
                              bool allowHttp) {
  text::TranslateManager::Configure(&http, baseUrl, allowHttp);
}

}  // namespace social
