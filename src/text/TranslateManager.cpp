/*
 * Translates a message in two chained coroutines: the first asks the web service which language
 * the text is in, the second asks for the translation, stores it and hands it out. ReqTranslate is
 * the way in and answers from the cache when it can, without any request. The services, the HTTP
 * client and the address sit in one shared Config that outlives any single request, while the
 * language table, the key and the two URLs are copied from it in Init. Both coroutines poll once
 * per frame and look the services up again after waiting.
 */
#include "text/TranslateManager.h"

#include <nlohmann/json.hpp>

#include "base/Enum.h"
#include "core/Debug.h"
#include "core/GameData.h"
#include "core/SmallHolders.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Http.h"
#include "text/QorLocal.h"
#include "text/TranslateServices.h"
#include "widgets/Markup.h"

namespace text {

CLIENT_ENUM_DEFINE(TranslateType, TEXT_ENUM_TranslateType)

namespace {

// Holds plain pointers that are not deleted here, so whoever passes them in must keep them alive
// while requests run.
struct Config {
  TranslateServices* services = nullptr;
  engine::HttpClient* http = nullptr;
  std::string baseUrl;
  bool allowHttp = false;
};

// The static is built on the first call, so SetServices and Configure may come in either order.
Config& config() {
  static Config c;
  return c;
}

using nDataTables::SystemLanguage;

}  // namespace

// The switch names its cases without a default, which lets a compiler with switch warnings point
// at a newly added engine language. Until it gets a case, such a value drops out of the switch and
// maps to Unknown.
SystemLanguage ToTableLanguage(engine::SystemLanguage l) {
  using E = engine::SystemLanguage;
  switch (l) {
    case E::Arabic:
      return SystemLanguage::Arabic;
    case E::Chinese:
      return SystemLanguage::Chinese;
    case E::ChineseSimplified:
      return SystemLanguage::ChineseSimplified;
    case E::ChineseTraditional:
      return SystemLanguage::ChineseTraditional;
    case E::English:
      return SystemLanguage::English;
    case E::French:
      return SystemLanguage::French;
    case E::German:
      return SystemLanguage::German;
    case E::Indonesian:
      return SystemLanguage::Indonesian;
    case E::Italian:
      return SystemLanguage::Italian;
    case E::Japanese:
      return SystemLanguage::Japanese;
    case E::Korean:
      return SystemLanguage::Korean;
    case E::Portuguese:
      return SystemLanguage::Portuguese;
    case E::Romanian:
      return SystemLanguage::Romanian;
    case E::Russian:
      return SystemLanguage::Russian;
    case E::Spanish:
      return SystemLanguage::Spanish;
    case E::Swedish:
      return SystemLanguage::Swedish;
    case E::Thai:
      return SystemLanguage::Thai;
    case E::Turkish:
      return SystemLanguage::Turkish;
    case E::Ukrainian:
      return SystemLanguage::Ukrainian;
    case E::Vietnamese:
      return SystemLanguage::Vietnamese;
    case E::Unknown:
      break;
  }
  return SystemLanguage::Unknown;
}

namespace {

bool IsHttps(std::string_view url) {
  return url.size() > 8 && (url.substr(0, 8) == "https://" || url.substr(0, 8) == "HTTPS://");
}

// Starts a GET; null when the address is not https and plain http is not allowed (tests only).
std::shared_ptr<engine::HttpRequest> StartGet(engine::HttpClient& http, const std::string& url,
                                              bool allowHttp) {
  // This also stops requests when no address was configured, since the URL then begins with
  // "/language". The log line leaves the URL out because its query carries the service key.
  if (!allowHttp && !IsHttps(url)) {
    core::Debug::Log("TranslateManager: the service address is not https; nothing sent");
    return nullptr;
  }
  engine::HttpRequestSpec params;
  params.method = engine::HttpMethod::Get;
  params.url = url;
  // The callers loop until the request is done, so this limit is what ends the loop when no reply
  // comes.
  params.timeoutSeconds = TranslateManager::kRequestTimeoutSeconds;
  return http.Send(std::move(params));
}

// The service's replies are read by field name; anything else in them is ignored. A reply of
// the wrong shape reads as no detection or no translation.
std::vector<std::string> ReadDetections(const std::string& body) {
  std::vector<std::string> out;
  // With exceptions turned off, broken JSON yields a discarded value, which fails the is_object
  // test like any other wrong shape.
  const nlohmann::json j = nlohmann::json::parse(body, nullptr, false);
  if (!j.is_object()) return out;
  const auto data = j.find("data");
  if (data == j.end() || !data->is_object()) return out;
  const auto detections = data->find("detections");
  if (detections == data->end() || !detections->is_array()) return out;
  // Detections are a list of lists: {"data":{"detections":[[{"language":"en"}]]}} gives one entry,
  // "en". Badly shaped elements are skipped one by one, so the good ones beside them still count.
  for (const auto& inner : *detections) {
    if (!inner.is_array()) continue;
    for (const auto& d : inner) {
      if (!d.is_object()) continue;
      const auto language = d.find("language");
      if (language != d.end() && language->is_string()) out.push_back(language->get<std::string>());
    }
  }
  return out;
}

// No value means the reply could not be read. An empty translatedText is still a value, and the
// caller treats it as a success.
std::optional<std::string> ReadFirstTranslation(const std::string& body) {
  const nlohmann::json j = nlohmann::json::parse(body, nullptr, false);
  if (!j.is_object()) return std::nullopt;
  const auto data = j.find("data");
  if (data == j.end() || !data->is_object()) return std::nullopt;
  const auto translations = data->find("translations");
  if (translations == data->end() || !translations->is_array() || translations->empty()) {
    return std::nullopt;
  }
  const auto& first = translations->front();
  if (!first.is_object()) return std::nullopt;
  const auto text = first.find("translatedText");
  if (text == first.end() || !text->is_string()) return std::nullopt;
  return text->get<std::string>();
}

}  // namespace

void TranslateManager::SetServices(TranslateServices* services) { config().services = services; }

void TranslateManager::Configure(engine::HttpClient* http, std::string baseUrl, bool allowHttp) {
  while (!baseUrl.empty() && baseUrl.back() == '/') baseUrl.pop_back();
  config().http = http;
  config().baseUrl = std::move(baseUrl);
  config().allowHttp = allowHttp;
}

std::vector<std::shared_ptr<TranslateInfo>>& TranslateManager::translateInfoList() {
  return core::GameData::translateInfo->translateInfoList;
}

void TranslateManager::Init() {
  url = config().baseUrl + "/language/translate/v2";
  detectUrl = config().baseUrl + "/language/translate/v2/detect";
  InitLangTable();
  InitKey();
}

// Without services the table stays empty, and Translate then turns down any device language.
void TranslateManager::InitLangTable() {
  langTable.clear();
  if (!config().services) return;
  for (auto& [language, code] : config().services->LanguageMapping()) {
    langTable.try_emplace(language, code);  // the first row of a language wins
  }
}

// The first Android row supplies the key; if there is none, the key stays empty.
void TranslateManager::InitKey() {
  key.clear();
  if (!config().services) return;
  for (auto& [platform, languageKey] : config().services->PlatformKeys()) {
    if (platform == nDataTables::PlatformType::PFT_Android) {
      key = languageKey;
      return;
    }
  }
}

// All three parts must match, since a message ID alone may recur in another group or type. The
// result is the cached object itself, so a change made through it shows in the cache.
std::shared_ptr<TranslateInfo> TranslateManager::Get(std::string_view _GroupUUID, int64_t _MsgID,
                                                     TranslateType _TranslateType) const {
  for (const auto& info : translateInfoList()) {
    if (info->groupUUID == _GroupUUID && info->msgID == _MsgID &&
        info->translateType == _TranslateType) {
      return info;
    }
  }
  return nullptr;
}

// On a cache hit the callback runs before this returns; otherwise it runs in a later step, if the
// request gets that far. Callers must cope with both.
void TranslateManager::ReqTranslate(std::string _GroupUUID, int64_t _MsgID, std::string _Msg,
                                    TranslateType _TranslateType, TranslateCallback _TranslateCB) {
  if (auto cached = Get(_GroupUUID, _MsgID, _TranslateType)) {
    cached->check = true;
    Deliver(cached, _TranslateCB);
    return;
  }
  if (!Check(_GroupUUID, _MsgID, _TranslateType)) return;
  auto& list = translateInfoList();
  const int32_t limit = config().services ? config().services->TranslationDataCashingCount() : 0;
  // Room is made before the request, so an entry is dropped even if the translation then fails.
  // With a limit of 2, a list of 3 loses its front entry and a list of 2 loses none. The cast
  // keeps the comparison signed, and the empty test protects front() should the limit be negative.
  if (!list.empty() && static_cast<int64_t>(list.size()) > limit) {
    // A copy of the pointer, not a reference: Remove erases the list's own one while it still
    // holds a view of this groupUUID.
    const auto oldest = list.front();
    core::Debug::Log("TranslateManager: cache full, dropped msgID " +
                     std::to_string(oldest->msgID));
    Remove(oldest->groupUUID, oldest->msgID, oldest->translateType);
  }
  Translate(std::move(_GroupUUID), std::move(_TranslateCB), _MsgID, _TranslateType,
            std::move(_Msg));
}

// A message type without a row counts as not translatable.
bool TranslateManager::Check(nDataTables::ChattingMessageType _ChattingMessageType) const {
  if (!config().services) return false;
  const auto display = config().services->TranslateIconDisplay(_ChattingMessageType);
  return display && *display == 1;
}

// Blocks a request only when the chat line is found and its type is not translatable. Mail, a line
// no longer in the list and absent services all pass.
bool TranslateManager::Check(std::string_view, int64_t _MsgID, TranslateType _TranslateType) const {
  nDataTables::ChattingType chat;
  switch (_TranslateType) {
    case TranslateType::Chatting:
      chat = nDataTables::ChattingType::CTT_Continent;
      break;
    case TranslateType::AllianceChatting:
      chat = nDataTables::ChattingType::CTT_Alliance;
      break;
    default:
      return true;
  }
  if (!config().services) return true;
  const auto type = config().services->FindLastChatMessageType(chat, _MsgID);
  return type ? Check(*type) : true;
}

// Looks again for an entry because two requests for one message can be under way together:
// ReqTranslate sees finished ones alone. The first to finish is kept.
void TranslateManager::Add(std::shared_ptr<TranslateInfo> _TranslateInfo) {
  if (Get(_TranslateInfo->groupUUID, _TranslateInfo->msgID, _TranslateInfo->translateType)) {
    core::Debug::Log("TranslateManager: already cached, dropped msgID " +
                     std::to_string(_TranslateInfo->msgID));
    return;
  }
  translateInfoList().push_back(std::move(_TranslateInfo));
}

void TranslateManager::Remove(std::string_view _GroupUUID, int64_t _MsgID,
                              TranslateType _TranslateType) {
  auto& list = translateInfoList();
  for (auto it = list.begin(); it != list.end(); ++it) {
    const auto& info = **it;
    if (info.groupUUID == _GroupUUID && info.msgID == _MsgID &&
        info.translateType == _TranslateType) {
      // Erasing invalidates `it` and may free what `info` refers to, so the function must leave at
      // once.
      list.erase(it);
      return;
    }
  }
  core::Debug::Log("TranslateManager: nothing to remove for msgID " + std::to_string(_MsgID));
}

nDataTables::SystemLanguage TranslateManager::DeviceLanguage() const {
  return ToTableLanguage(GetEngine().GetApplication().GetSystemLanguage());
}

void TranslateManager::Translate(std::string _GroupUUID, TranslateCallback callback, int64_t _ID,
                                 TranslateType _TranslateType, std::string texts) {
  const auto device = DeviceLanguage();
  // Tested before any request goes out. The callback is not called in this case.
  if (!langTable.count(device)) {
    core::Debug::Log("TranslateManager: device language " + base::EnumName(device) +
                     " is not in the translatable list");
    return;
  }
  StartRoutine(InputTextLangRoutine(std::move(_GroupUUID), std::move(callback), _ID, _TranslateType,
                                    std::move(texts)));
}

std::string TranslateManager::EscapeQueryValue(std::string_view value) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(value.size() * 3);
  // Works on bytes, so a UTF-8 "é" (C3 A9) becomes "%C3%A9" and a space "%20". The unsigned type
  // matters: a negative char would give a negative index into kHex.
  for (unsigned char c : value) {
    const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                            (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' || c == '~';
    if (unreserved) {
      out.push_back(static_cast<char>(c));
    } else {
      out.push_back('%');
      out.push_back(kHex[c >> 4]);
      out.push_back(kHex[c & 15]);
    }
  }
  return out;
}

// Escapes values but not names, and expects a base without a query of its own. Base "u" with key
// "K" and q "a b" gives "u?key=K&q=a%20b".
std::string TranslateManager::BuildUrl(
    std::string_view base,
    std::initializer_list<std::pair<std::string_view, std::string_view>> query) const {
  std::string out(base);
  char sep = '?';
  for (const auto& [name, value] : query) {
    out.push_back(sep);
    out.append(name).push_back('=');
    out += EscapeQueryValue(value);
    sep = '&';
  }
  return out;
}

std::string TranslateManager::Scrub(std::string text) const {
  // An error text may quote the URL, where the key is escaped, so both forms are replaced: "a+b"
  // and "a%2Bb". An empty key is skipped because an empty search matches everywhere and the loop
  // would go on inserting.
  for (const std::string& secret : {key, EscapeQueryValue(key)}) {
    if (secret.empty()) continue;
    // The search resumes after the three stars just written, so a key that itself contains stars
    // cannot match them again.
    for (size_t at = text.find(secret); at != std::string::npos; at = text.find(secret, at + 3)) {
      text.replace(at, secret.size(), "***");
    }
  }
  return text;
}

// Parameters are taken by value because the coroutine lives on after its caller returns;
// references could dangle after the first wait.
engine::Routine TranslateManager::InputTextLangRoutine(std::string groupUUID,
                                                       TranslateCallback callback, int64_t id,
                                                       TranslateType type, std::string text) {
  TranslateServices* services = config().services;
  engine::HttpClient* http = config().http;
  if (!services || !http) co_return;
  const std::string stripped = services->RemoveBBCodeTag(text);
  const std::string request = BuildUrl(detectUrl, {{"key", key}, {"q", stripped}});
  // Read before the wait and passed on, so a language change during detection does not alter the
  // target.
  const auto device = DeviceLanguage();
  std::shared_ptr<engine::HttpRequest> req = StartGet(*http, request, config().allowHttp);
  if (!req) co_return;
  // A plain loop around a trivial awaiter: g++ 12 mishandles awaiters that own state.
  while (!req->IsDone()) co_await engine::NextFrame{};
  services = config().services;  // may have been replaced while waiting
  if (!services) co_return;

  const engine::HttpOutcome& outcome = req->Outcome();
  // A failed detection ends here with a log line, without calling the callback.
  if (!outcome.Succeeded()) {
    core::Debug::LogError("TranslateManager detect error: " + Scrub(outcome.error));
    co_return;
  }
  std::vector<std::shared_ptr<TranslateInfo>> entries;
  for (std::string& language : ReadDetections(outcome.body)) {
    auto info = std::make_shared<TranslateInfo>();
    info->groupUUID = groupUUID;
    info->translateType = type;
    // Keeps the text with its tags; the stripped form is just for the service.
    info->sourceText = text;
    info->sourceLanguage = std::move(language);
    info->msgID = id;
    info->check = true;
    entries.push_back(std::move(info));
  }
  if (entries.empty()) {
    core::Debug::Log("TranslateManager: no language detected for msgID " + std::to_string(id));
    co_return;
  }
  // The first detected language decides; the other entries are dropped.
  StartRoutine(TranslateRoutine(device, id, std::move(callback), entries.front()));
}

engine::Routine TranslateManager::TranslateRoutine(nDataTables::SystemLanguage deviceLanguage,
                                                   int64_t id, TranslateCallback callback,
                                                   std::shared_ptr<TranslateInfo> info) {
  TranslateServices* services = config().services;
  engine::HttpClient* http = config().http;
  if (!services || !http) co_return;
  const auto target = langTable.find(deviceLanguage);
  if (target == langTable.end()) co_return;
  // The codes are compared as exact strings, so "zh" and "zh-CN" count as different and go to the
  // service. Equal codes bring up the notice and end the request with nothing cached or delivered.
  if (target->second == info->sourceLanguage) {
    services->OpenNotifyPopup(QorLocal::Format("String_UI_Chatting", 40066));
    core::Debug::Log("TranslateManager: same language, msgID " + std::to_string(id) + " " +
                     info->sourceText);
    co_return;
  }
  const std::string stripped = services->RemoveBBCodeTag(info->sourceText);
  const std::string request = BuildUrl(url, {{"key", key},
                                             {"source", info->sourceLanguage},
                                             {"target", target->second},
                                             {"q", stripped},
                                             {"format", "text"}});
  std::shared_ptr<engine::HttpRequest> req = StartGet(*http, request, config().allowHttp);
  if (!req) co_return;
  // A plain loop around a trivial awaiter: g++ 12 mishandles awaiters that own state.
  while (!req->IsDone()) co_await engine::NextFrame{};
  services = config().services;  // may have been replaced while waiting
  if (!services) co_return;

  const engine::HttpOutcome& outcome = req->Outcome();
  std::optional<std::string> translated;
  std::string error = outcome.error;
  if (outcome.Succeeded()) {
    translated = ReadFirstTranslation(outcome.body);
    // A reply that arrived but cannot be read gets its own error text and then shares the failure
    // branch with transport errors.
    if (!translated) error = "the reply holds no translation";
  }
  if (translated) {
    // Escaped first: the links added after it are the only live ones.
    info->textAfterTranslate =
        services->SetCoordinateLinkURLText(widgets::EscapeMarkup(*translated));
    // Stored before delivery, so a view that looks the message up while being notified finds it.
    Add(info);
  } else {
    services->OpenNotifyPopup(QorLocal::Format("String_UI_Chatting", 40067));
    core::Debug::LogError("TranslateManager translate error: " + Scrub(error) + " | " + stripped +
                          " | " + info->sourceLanguage);
  }
  // Failures are delivered too, with textAfterTranslate empty. They were not added to the cache,
  // so asking again sends new requests.
  Deliver(info, callback);
}

// The hub hears first, then the caller. The callback gets a mutable reference to the shared entry,
// so what it changes stays in the cache for later hits. It still runs when services are absent.
void TranslateManager::Deliver(const std::shared_ptr<TranslateInfo>& info,
                               const TranslateCallback& callback) {
  if (TranslateServices* services = config().services) services->NotifyTranslateResult(*info);
  if (callback) callback(*info);
}

}  // namespace text
