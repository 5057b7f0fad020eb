/*
 * Drives the text translator end to end against a local HTTP server and checks what it sends,
 * delivers, caches, shows and logs. A request first asks the server for the language of the text,
 * then, if that differs from the device language, for the translation, and the result comes back
 * while the engine runs frames. The fixture connects a fake set of game services, a manual clock
 * and the server to the translator's static state, and takes them out again after the test. Server
 * handlers run on other threads, so the recorded requests are kept under a mutex.
 */
#include <gtest/gtest.h>

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <regex>
#include <string>
#include <vector>

#include "core/ApplicationData.h"
#include "core/Resmanager.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Http.h"
#include "engine/Resources.h"
#include "engine_http/TestServer.h"
#include "support/LogCapture.h"
#include "support/ManualClock.h"
#include "text/QorLocal.h"
#include "text/TranslateManager.h"
#include "text/TranslateServices.h"

namespace {

using nDataTables::ChattingMessageType;
using nDataTables::ChattingType;
using nDataTables::PlatformType;
using nDataTables::SystemLanguage;
using text::TranslateManager;
using text::TranslateType;

// The failure tests search the captured log for this key's first word and for its query-escaped
// form, so the text must be one that no ordinary log line would contain.
constexpr const char* kKey = "SENTINEL-key/123";

class FakeServices : public text::TranslateServices {
 public:
  // English is listed twice on purpose: the requests must carry "en" as target, and a lookup that
  // let the later row win would send "xx".
  std::vector<std::pair<SystemLanguage, std::string>> languages = {{SystemLanguage::English, "en"},
                                                                   {SystemLanguage::Korean, "ko"},
                                                                   {SystemLanguage::English, "xx"}};
  // The iOS row comes first, so a lookup that simply took the first row would send "ios-key" and
  // fail the key check.
  std::vector<std::pair<PlatformType, std::string>> keys = {{PlatformType::PFT_IOS, "ios-key"},
                                                            {PlatformType::PFT_Android, kKey}};
  std::map<ChattingMessageType, int32_t> icons = {{ChattingMessageType::CMT_None, 1}};
  // Empty unless a test fills it, so by default the lookup finds no message type and the icon rule
  // does not hold a chat request back.
  std::map<std::pair<ChattingType, int64_t>, ChattingMessageType> chats;
  // The eviction test counts on this being 2.
  int32_t cacheLimit = 2;
  std::vector<std::string> toasts;
  std::vector<TranslateInfo> notified;

  std::vector<std::pair<SystemLanguage, std::string>> LanguageMapping() override {
    return languages;
  }
  std::vector<std::pair<PlatformType, std::string>> PlatformKeys() override { return keys; }
  // A type without a row gives nullopt, which is distinct from a row whose value is 0.
  std::optional<int32_t> TranslateIconDisplay(ChattingMessageType type) override {
    auto it = icons.find(type);
    return it == icons.end() ? std::nullopt : std::optional<int32_t>(it->second);
  }
  int32_t TranslationDataCashingCount() override { return cacheLimit; }
  std::optional<ChattingMessageType> FindLastChatMessageType(ChattingType chat,
                                                             int64_t id) override {
    auto it = chats.find({chat, id});
    return it == chats.end() ? std::nullopt : std::optional<ChattingMessageType>(it->second);
  }
  void NotifyTranslateResult(const TranslateInfo& info) override { notified.push_back(info); }
  void OpenNotifyPopup(const std::string& text) override { toasts.push_back(text); }
  // The game rules' helpers, as small as the tests need them.
  std::string RemoveBBCodeTag(std::string_view text) override {
    std::string s(text);
    // The search restarts from the front after each erase, since positions have shifted:
    // "[ff0000]regarde 120:455[-]" loses "[ff0000]", then "[-]", and leaves "regarde 120:455". An
    // opening bracket with no closing one ends the loop; without that break it would be found
    // again forever.
    for (size_t open = s.find('['); open != std::string::npos; open = s.find('[')) {
      const size_t close = s.find(']', open);
      if (close == std::string::npos) break;
      s.erase(open, close - open + 1);
    }
    return s;
  }
  std::string SetCoordinateLinkURLText(std::string_view text) override {
    const std::string s(text);
    // Text that already holds a link is returned as it is, so coordinates inside an existing link
    // are not wrapped a second time.
    if (s.find("[url=") != std::string::npos) return s;
    static const std::regex coordinate("([0-9]{1,4}):([0-9]{1,4})");
    std::string out;
    auto begin = std::sregex_iterator(s.begin(), s.end(), coordinate);
    // End of the previous match. The text between two matches is copied from here, so nothing
    // around the coordinates is lost.
    size_t last = 0;
    for (auto it = begin; it != std::sregex_iterator(); ++it) {
      const auto& m = *it;
      out += s.substr(last, static_cast<size_t>(m.position()) - last);
      const int x = std::stoi(m[1]), y = std::stoi(m[2]);
      // The pattern accepts up to four digits, but a link is made only when both numbers are below
      // 1000: 120:455 becomes a link, 1200:5 stays plain text.
      if (x < 1000 && y < 1000) {
        out += "[url=CMT_TileCoordinateLink," + m[1].str() + ":" + m[2].str() + "][00ff00][u]" +
               m.str() + "[/u][-][/url]";
      } else {
        out += m.str();
      }
      last = static_cast<size_t>(m.position() + m.length());
    }
    return out + s.substr(last);
  }
};

// One request as the server saw it. If a parameter is repeated, the last value read is the one
// kept.
struct Seen {
  std::string path;
  std::map<std::string, std::string> params;
};

class TranslateManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Without the variable the resources are looked up from the working directory.
    const char* root = std::getenv("CLIENT_SOURCE_DIR");
    resources_ = std::make_unique<engine::Resources>(std::filesystem::path(root ? root : ".") /
                                                     "resources/3_AssetBundle");
    // The built-in resources are global, so the earlier pointer is kept for TearDown to put back.
    previousResources_ = core::Resmanager::BuiltInResources();
    core::Resmanager::SetBuiltInResources(resources_.get());
    core::ApplicationData::ResetToDefaults();
    core::ApplicationData::SetGameLanguage("SLT_US");
    core::ApplicationData::SetbShowDebugLog(true);  // every debug line reaches the capture
    text::QorLocal::Reset();
    // The cache is static and outlives a fixture; an entry left by an earlier test could answer a
    // request here without reaching the server.
    TranslateManager::ClearCache();

    server_.http.Get("/language/translate/v2/detect",
                     [this](const httplib::Request& req, httplib::Response& res) {
                       // Recorded before the reply is sent, so a test that has seen the result
                       // also finds the request in the list.
                       Record(req);
                       res.status = detectStatus_;
                       res.set_content(detectBody_, "application/json");
                     });
    server_.http.Get("/language/translate/v2", [this](const httplib::Request& req,
                                                      httplib::Response& res) {
      Record(req);
      if (silentTranslate_) {
        // Holds the reply back until the test ends.
        std::unique_lock lock(mutex_);
        // Waiting gives up the mutex, so the test can still read the recorded requests and
        // TearDown can clear the flag. The ten seconds are real time, not the manual clock, and
        // limit how long a handler can hang if nobody releases it.
        released_.wait_for(lock, std::chrono::seconds(10), [this] { return !silentTranslate_; });
      }
      res.status = translateStatus_;
      res.set_content(translateBody_, "application/json");
    });
    server_.Start();
    // A server stopped before its thread listens would never stop.
    while (!server_.http.is_running()) std::this_thread::yield();
    // Makes "en" the target language for the tests that do not change it.
    engine_.GetApplication().SetSystemLanguage(engine::SystemLanguage::English);
    http_.AttachTo(engine_);
    TranslateManager::SetServices(&services_);
    // The test server speaks plain HTTP, which is refused without this flag.
    TranslateManager::Configure(&http_, server_.Url(""), /*allowHttp=*/true);
  }
  void TearDown() override {
    {
      // The flag changes under the mutex so that a handler between checking it and falling asleep
      // cannot miss the notification. Without the release, stopping the server would have to wait
      // for the held reply.
      std::lock_guard lock(mutex_);
      silentTranslate_ = false;
    }
    released_.notify_all();
    // The translator holds pointers to fixture members through static state. They are detached
    // here, before those members are destroyed.
    TranslateManager::SetServices(nullptr);
    TranslateManager::Configure(nullptr, "");
    TranslateManager::ClearCache();
    text::QorLocal::Reset();
    core::ApplicationData::SetbShowDebugLog(false);
    core::ApplicationData::ResetToDefaults();
    // Must happen before resources_ is destroyed, or the global pointer would outlive its object.
    core::Resmanager::SetBuiltInResources(previousResources_);
  }

  void Record(const httplib::Request& req) {
    std::lock_guard lock(mutex_);
    Seen s{req.path, {}};
    for (const auto& [k, v] : req.params) s.params[k] = v;
    seen_.push_back(std::move(s));
  }
  // Returns a copy, so the caller can inspect it while handlers go on recording.
  std::vector<Seen> SeenRequests() {
    std::lock_guard lock(mutex_);
    return seen_;
  }

  // Frames until the condition holds or nothing is left to wait for.
  template <class Pred>
  void RunUntil(Pred done) {
    // Gives up without an error after 400 passes, about 13.3 seconds on the manual clock, so
    // callers have to assert the condition afterwards.
    for (int i = 0; i < 400 && !done(); ++i) {
      http_.WaitForActivity(20);
      clock_.Advance(1.0 / 30);
      engine_.Frame();
    }
  }
  void RunUntilIdle() {
    for (int i = 0; i < 400; ++i) {
      http_.WaitForActivity(20);
      clock_.Advance(1.0 / 30);
      engine_.Frame();
      // At least five frames run even when no request is active, so work that starts a few frames
      // after the call is not mistaken for idleness.
      if (http_.ActiveCount() == 0 && i > 3) break;
    }
  }

  static std::string Translated(const std::string& text) {
    return R"({"data":{"translations":[{"translatedText":)" + nlohmann_escape(text) + "}]}}";
  }
  // The language sits in an array within an array, as the client expects; the detection failure
  // test sends the inner array empty.
  static std::string Detected(const std::string& language) {
    return R"({"data":{"detections":[[{"language":")" + language +
           R"(","isReliable":false,"confidence":0.9}]]}})";
  }
  // Escapes quotes and backslashes and nothing else, so texts passed in must be free of control
  // characters to give valid JSON.
  static std::string nlohmann_escape(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
      if (c == '"' || c == '\\') out.push_back('\\');
      out.push_back(c);
    }
    return out + "\"";
  }

  // What the server's handlers read outlives the server, whose stop waits for them.
  std::mutex mutex_;
  std::condition_variable released_;
  bool silentTranslate_ = false;
  std::vector<Seen> seen_;
  int detectStatus_ = 200;
  // French differs from the device's English, so by default a request goes on from detection to
  // translation.
  std::string detectBody_ = Detected("fr");
  int translateStatus_ = 200;
  std::string translateBody_ = Translated("look at 120:455");

  // The client goes first, closing its kept-alive connections, so the server stops at once.
  test::ManualClock clock_;
  test::TestServer server_;
  engine::Engine engine_{clock_};
  engine::HttpClient http_{clock_};
  FakeServices services_;
  std::unique_ptr<engine::Resources> resources_;
  // Not owned; only held to be restored.
  const engine::Resources* previousResources_ = nullptr;
};

TEST_F(TranslateManagerTest, TaggedLineGoesOutUntaggedAndComesBackWithItsLink) {
  auto* tm = TranslateManager::instance();
  ASSERT_NE(tm, nullptr);
  std::vector<TranslateInfo> delivered;
  tm->ReqTranslate(7, "[ff0000]regarde 120:455[-]", TranslateType::Chatting,
                   [&](TranslateInfo& info) { delivered.push_back(info); });
  RunUntil([&] { return !delivered.empty(); });

  ASSERT_EQ(delivered.size(), 1u);
  // The server answered "look at 120:455"; the link is added on the client after the reply. The
  // colour tag of the source does not return in the translation, though sourceText keeps it.
  EXPECT_EQ(delivered[0].textAfterTranslate,
            "look at [url=CMT_TileCoordinateLink,120:455][00ff00][u]120:455[/u][-][/url]");
  EXPECT_EQ(delivered[0].sourceText, "[ff0000]regarde 120:455[-]");
  EXPECT_EQ(delivered[0].sourceLanguage, "fr");
  EXPECT_TRUE(delivered[0].check);
  ASSERT_EQ(services_.notified.size(), 1u);

  const auto seen = SeenRequests();
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].path, "/language/translate/v2/detect");
  EXPECT_EQ(seen[0].params.at("q"), "regarde 120:455");
  EXPECT_EQ(seen[0].params.at("key"), kKey);  // the Android row's key
  EXPECT_EQ(seen[1].params.at("q"), "regarde 120:455");
  EXPECT_EQ(seen[1].params.at("source"), "fr");
  EXPECT_EQ(seen[1].params.at("target"), "en");  // the first row of a language wins
  EXPECT_EQ(seen[1].params.at("format"), "text");

  // Cached: the second tap delivers at once, without a request.
  delivered.clear();
  tm->ReqTranslate(7, "[ff0000]regarde 120:455[-]", TranslateType::Chatting,
                   [&](TranslateInfo& info) { delivered.push_back(info); });
  // No frame has run since the call, so the callback must have been called inside ReqTranslate
  // itself.
  EXPECT_EQ(delivered.size(), 1u);
  EXPECT_EQ(SeenRequests().size(), 2u);
  EXPECT_EQ(TranslateManager::translateInfoList().size(), 1u);
}

TEST_F(TranslateManagerTest, RepliesCannotPlantTags) {
  // An opening bracket in a reply is rewritten as "[[]", so it no longer starts a tag. This has to
  // precede the linking of coordinates: done afterwards it would break the new link's own
  // brackets, and an unescaped "[url=" would make SetCoordinateLinkURLText return early, leaving
  // 1:2 without a link.
  translateBody_ = Translated("[url=evil]tap[/url] [ff0000]red 1:2");
  auto* tm = TranslateManager::instance();
  std::vector<TranslateInfo> delivered;
  tm->ReqTranslate("group", 9, "x", TranslateType::Mail,
                   [&](TranslateInfo& info) { delivered.push_back(info); });
  RunUntil([&] { return !delivered.empty(); });
  ASSERT_EQ(delivered.size(), 1u);
  EXPECT_EQ(delivered[0].textAfterTranslate,
            "[[]url=evil]tap[[]/url] [[]ff0000]red "
            "[url=CMT_TileCoordinateLink,1:2][00ff00][u]1:2[/u][-][/url]");
  EXPECT_EQ(delivered[0].groupUUID, "group");
}

TEST_F(TranslateManagerTest, CacheEvictsItsOldestEntryOnlyWhenOverTheLimit) {
  auto* tm = TranslateManager::instance();
  auto& cache = TranslateManager::translateInfoList();
  // Entries are put straight into the cache, which fills it to the limit of 2 without any
  // requests.
  for (int64_t id : {1, 2}) {
    auto info = std::make_shared<TranslateInfo>();
    info->msgID = id;
    info->translateType = TranslateType::Chatting;
    cache.push_back(info);
  }
  tm->ReqTranslate(3, "a", TranslateType::Chatting, nullptr);  // exactly at the limit
  EXPECT_EQ(cache.size(), 2u);
  RunUntilIdle();
  // Trimming happens when a request starts, not when its result is stored, so the list can stand
  // one above the limit: 1, 2 and 3 here. Request 4 then drops 1, and its result brings the size
  // back to three.
  ASSERT_EQ(cache.size(), 3u);
  tm->ReqTranslate(4, "b", TranslateType::Chatting, nullptr);  // one beyond: oldest goes first
  ASSERT_EQ(cache.size(), 2u);
  EXPECT_EQ(cache.front()->msgID, 2);
  RunUntilIdle();
  ASSERT_EQ(cache.size(), 3u);
  EXPECT_EQ(cache.back()->msgID, 4);
}

TEST_F(TranslateManagerTest, SameLanguageShowsTheToastAndCachesNothing) {
  detectBody_ = Detected("en");
  auto* tm = TranslateManager::instance();
  int calls = 0;
  tm->ReqTranslate(5, "hello", TranslateType::Chatting, [&](TranslateInfo&) { ++calls; });
  RunUntilIdle();
  ASSERT_EQ(services_.toasts.size(), 1u);
  EXPECT_EQ(services_.toasts[0], text::QorLocal::Get("String_UI_Chatting", 40066));
  // The literal text is compared too, because the check above would also pass if the lookup failed
  // the same way on both sides.
  EXPECT_EQ(services_.toasts[0], "This message is already in your language.");
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(services_.notified.empty());
  EXPECT_TRUE(TranslateManager::translateInfoList().empty());
  EXPECT_EQ(SeenRequests().size(), 1u);  // detection only
}

// A failed translation still calls back, with an empty text, so the caller learns that the wait is
// over. Bad bodies sent with status 200 count as failures just like an HTTP error.
TEST_F(TranslateManagerTest, TranslationFailuresShowTheToastAndDeliverAnEmptyText) {
  struct Case {
    const char* name;
    int status;
    std::string body;
  };
  const std::vector<Case> cases = {
      {"HTTP 500", 500, R"({"error":{"message":"key SENTINEL-key/123 rejected"}})"},
      {"malformed JSON", 200, R"({"data":{"translations":[{"translatedText":)"},
      {"empty translations", 200, R"({"data":{"translations":[]}})"},
      {"no translated text", 200, R"({"data":{"translations":[{"other":1}]}})"},
  };
  test::LogCapture logs;
  auto* tm = TranslateManager::instance();
  // Each case uses a fresh id, so no case can be answered from what an earlier one left behind.
  int64_t id = 100;
  for (const Case& c : cases) {
    translateStatus_ = c.status;
    translateBody_ = c.body;
    services_.toasts.clear();
    std::vector<TranslateInfo> delivered;
    tm->ReqTranslate(++id, "bonjour", TranslateType::Chatting,
                     [&](TranslateInfo& info) { delivered.push_back(info); });
    RunUntil([&] { return !delivered.empty(); });
    ASSERT_EQ(delivered.size(), 1u) << c.name;
    EXPECT_EQ(delivered[0].textAfterTranslate, "") << c.name;
    ASSERT_EQ(services_.toasts.size(), 1u) << c.name;
    EXPECT_EQ(services_.toasts[0], text::QorLocal::Get("String_UI_Chatting", 40067)) << c.name;
    // The failed result is not kept in the cache under its id.
    EXPECT_FALSE(tm->Get(id, TranslateType::Chatting)) << c.name;
  }
  EXPECT_TRUE(logs.Contains("TranslateManager translate error"));
  // The HTTP 500 body repeats the key, so logging the server's error text as received would fail
  // here. The next check covers the escaped form, as it would appear in a request URL.
  EXPECT_FALSE(logs.Contains("SENTINEL")) << logs.All();
  EXPECT_FALSE(logs.Contains(TranslateManager::EscapeQueryValue(kKey))) << logs.All();
}

TEST_F(TranslateManagerTest, ASilentServiceTimesOutOnTheEngineClockAsAFailure) {
  {
    std::lock_guard lock(mutex_);
    silentTranslate_ = true;
  }
  test::LogCapture logs;
  std::vector<TranslateInfo> delivered;
  TranslateManager::instance()->ReqTranslate(
      150, "bonjour", TranslateType::Chatting,
      [&](TranslateInfo& info) { delivered.push_back(info); });
  // Two recorded requests mean detection was answered and the translation is now being held by the
  // server.
  RunUntil([&] { return SeenRequests().size() == 2; });  // the translation is out
  ASSERT_EQ(SeenRequests().size(), 2u);
  // Stops one second short of the limit, where nothing may be delivered yet; the two seconds added
  // below then pass it. Time moves only through the manual clock, so the test need not really
  // wait.
  clock_.Advance(TranslateManager::kRequestTimeoutSeconds - 1);
  engine_.Frame();
  EXPECT_TRUE(delivered.empty());
  clock_.Advance(2);
  engine_.Frame();
  engine_.Frame();
  ASSERT_EQ(delivered.size(), 1u);
  EXPECT_EQ(delivered[0].textAfterTranslate, "");
  ASSERT_EQ(services_.toasts.size(), 1u);
  EXPECT_EQ(services_.toasts[0], text::QorLocal::Get("String_UI_Chatting", 40067));
  EXPECT_TRUE(logs.Contains("TranslateManager translate error"));
}

// In contrast to a failed translation, a failed detection gives neither toast nor callback.
TEST_F(TranslateManagerTest, DetectionFailuresStopQuietly) {
  struct Case {
    const char* name;
    int status;
    std::string body;
  };
  const std::vector<Case> cases = {
      {"HTTP 500", 500, "{}"},
      {"malformed JSON", 200, "{"},
      {"no detection", 200, R"({"data":{"detections":[[]]}})"},
  };
  test::LogCapture logs;
  auto* tm = TranslateManager::instance();
  int64_t id = 200;
  for (const Case& c : cases) {
    detectStatus_ = c.status;
    detectBody_ = c.body;
    int calls = 0;
    tm->ReqTranslate(++id, "hola", TranslateType::AllianceChatting,
                     [&](TranslateInfo&) { ++calls; });
    RunUntilIdle();
    EXPECT_EQ(calls, 0) << c.name;
  }
  EXPECT_TRUE(services_.toasts.empty());
  EXPECT_TRUE(services_.notified.empty());
  // One request per case, three in total, so each stopped after detection.
  EXPECT_EQ(SeenRequests().size(), cases.size());  // never reached the translation
  EXPECT_FALSE(logs.Contains("SENTINEL")) << logs.All();
}

TEST_F(TranslateManagerTest, NoAnswerLeavesNothingBehind) {
  // Nothing listens there: the connection is refused without an answer.
  TranslateManager::Configure(&http_, "http://127.0.0.1:1", true);
  test::LogCapture logs;
  auto* tm = TranslateManager::instance();
  int calls = 0;
  tm->ReqTranslate(300, "x", TranslateType::Mail, [&](TranslateInfo&) { ++calls; });
  RunUntilIdle();
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(services_.toasts.empty());
  EXPECT_TRUE(TranslateManager::translateInfoList().empty());
  EXPECT_TRUE(logs.Contains("detect error"));
  EXPECT_FALSE(logs.Contains("SENTINEL")) << logs.All();
}

TEST_F(TranslateManagerTest, WhatIsNeverRequested) {
  // Both lines are needed: the zero hides the button for the type, and the chat entry ties message
  // 1 to that type. Without the entry the lookup would find nothing and the request would go out.
  services_.icons[ChattingMessageType::CMT_None] = 0;
  services_.chats[{ChattingType::CTT_Continent, 1}] = ChattingMessageType::CMT_None;
  auto* tm = TranslateManager::instance();
  EXPECT_FALSE(tm->Check(ChattingMessageType::CMT_None));
  tm->ReqTranslate(1, "a", TranslateType::Chatting, nullptr);  // its type shows no button
  RunUntilIdle();
  EXPECT_TRUE(SeenRequests().empty());

  // A device language the table does not list: no request, no toast.
  engine_.GetApplication().SetSystemLanguage(engine::SystemLanguage::Thai);
  tm->ReqTranslate(2, "a", TranslateType::Chatting, nullptr);  // no longer in the chat list
  RunUntilIdle();
  EXPECT_TRUE(SeenRequests().empty());
  EXPECT_TRUE(services_.toasts.empty());
}

TEST_F(TranslateManagerTest, PlainHttpIsRefusedOutsideTests) {
  // Same server and client as in the setup with just the flag changed, so the empty request list
  // can be put down to the refusal of plain HTTP.
  TranslateManager::Configure(&http_, server_.Url(""), /*allowHttp=*/false);
  auto* tm = TranslateManager::instance();
  tm->ReqTranslate(1, "a", TranslateType::Mail, nullptr);
  RunUntilIdle();
  EXPECT_TRUE(SeenRequests().empty());
}

}  // namespace
