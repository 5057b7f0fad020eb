// Machine translation of chat lines and messenger messages into the device's language,
// through a web translation service: a detection request, then a translation request, each
// an HTTP GET through the engine's client. Results are cached for the run and delivered to
// every view through the hub and to the caller's callback.
//
//   text::TranslateManager::SetServices(&adapter);               // tables, chats, hub, rules
//   text::TranslateManager::Configure(&http, "https://translation.example");
//   auto* tm = text::TranslateManager::instance();               // reads the tables once
//   tm->ReqTranslate(line.ID, line.Text, text::TranslateType::Chatting,
//                    [](TranslateInfo& info) { ... });
//
// The service key comes from the tables and never appears in a log line, an error text or
// a request URL that is logged. Only https addresses are used unless Configure allows http
// (the local test server). A translated text has every '[' escaped before coordinate links
// of our own are added, so a reply cannot plant tags or links.
// Hazards: main thread only; SetServices and Configure before the first instance().
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/MonoSingleton.h"
#include "engine/Routine.h"
#include "tables/enums/SystemEnums.h"
#include "text/TranslateInfo.h"

namespace engine {
class HttpClient;
enum class SystemLanguage;
}  // namespace engine

namespace text {

// The device language as the sheets name it (Unknown for a language they do not list).
nDataTables::SystemLanguage ToTableLanguage(engine::SystemLanguage deviceLanguage);

class TranslateServices;

using TranslateCallback = std::function<void(TranslateInfo&)>;

class TranslateManager : public core::MonoSingleton<TranslateManager> {
 public:
  static void SetServices(TranslateServices* services);
  // baseUrl is the service's address without a trailing path ("https://host[:port]").
  static void Configure(engine::HttpClient* http, std::string baseUrl, bool allowHttp = false);
  // A silent service must not leave a request waiting for good: past this (engine clock) the
  // request fails like any other.
  static constexpr double kRequestTimeoutSeconds = 30;

  // The cache, oldest first: GameData::translateInfo's list, which a restart keeps.
  static std::vector<std::shared_ptr<TranslateInfo>>& translateInfoList();

  std::map<nDataTables::SystemLanguage, std::string> langTable;
  std::string url;
  std::string detectUrl;

  std::shared_ptr<TranslateInfo> Get(int64_t _MsgID, TranslateType _TranslateType) const {
    return Get("", _MsgID, _TranslateType);
  }
  std::shared_ptr<TranslateInfo> Get(std::string_view _GroupUUID, int64_t _MsgID,
                                     TranslateType _TranslateType) const;

  void ReqTranslate(int64_t _MsgID, std::string _Msg, TranslateType _TranslateType,
                    TranslateCallback _TranslateCB) {
    ReqTranslate("", _MsgID, std::move(_Msg), _TranslateType, std::move(_TranslateCB));
  }
  void ReqTranslate(std::string _GroupUUID, int64_t _MsgID, std::string _Msg,
                    TranslateType _TranslateType, TranslateCallback _TranslateCB);

  // Whether lines of that chat message type show a translate button.
  bool Check(nDataTables::ChattingMessageType _ChattingMessageType) const;

  // Percent-encodes a query value (RFC 3986 unreserved characters stay).
  static std::string EscapeQueryValue(std::string_view value);
  // Tests: forget the cache.
  static void ClearCache() { translateInfoList().clear(); }

 protected:
  void Init() override;

 private:
  void InitLangTable();
  void InitKey();
  bool Check(std::string_view _GroupUUID, int64_t _MsgID, TranslateType _TranslateType) const;
  void Add(std::shared_ptr<TranslateInfo> _TranslateInfo);
  void Remove(std::string_view _GroupUUID, int64_t _MsgID, TranslateType _TranslateType);
  void Remove(int64_t _MsgID, TranslateType _TranslateType) { Remove("", _MsgID, _TranslateType); }
  void Translate(std::string _GroupUUID, TranslateCallback callback, int64_t _ID,
                 TranslateType _TranslateType, std::string texts);
  engine::Routine InputTextLangRoutine(std::string groupUUID, TranslateCallback callback,
                                       int64_t id, TranslateType type, std::string text);
  engine::Routine TranslateRoutine(nDataTables::SystemLanguage deviceLanguage, int64_t id,
                                   TranslateCallback callback, std::shared_ptr<TranslateInfo> info);
  void Deliver(const std::shared_ptr<TranslateInfo>& info, const TranslateCallback& callback);
  nDataTables::SystemLanguage DeviceLanguage() const;
  // An error text with the key taken out, for the debug log.
  std::string Scrub(std::string text) const;
  std::string BuildUrl(
      std::string_view pathAndFirstKey,
      std::initializer_list<std::pair<std::string_view, std::string_view>> query) const;

  std::string key;
};

}  // namespace text
