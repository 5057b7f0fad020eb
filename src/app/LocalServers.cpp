#include "app/LocalServers.h"

#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <system_error>
#include <utility>

#include <nlohmann/json.hpp>

#include "app/DataFolder.h"
#include "devserver/content/ContentServer.h"
#include "devserver/continent/ContinentServer.h"
#include "devserver/login/LoginServer.h"
#include "engine/Log.h"
#include "rules/package/CashPackageGrant.h"
#include "rules/package/CashPackageRules.h"
#include "rules/package/PackagePrices.h"
#include "tables/DataTables.h"

namespace app {

namespace {

// A usable content folder with at least an asset list; empty when it is, else why not.
std::string PrepareContent(const std::filesystem::path& folder) {
  if (std::string why = FolderProblem(folder); !why.empty()) return why;
  // A fresh data folder has no bundles: an empty asset list lets the bundle check pass.
  std::error_code ec;
  const auto list = folder / "AssetList_and.csv";
  if (std::filesystem::exists(list, ec)) return {};
  std::ofstream out(list);
  if (!(out << "Type,Name,Hash\n@,,\nType,Name,Hash\n@,,\n") || !out.flush())
    return "the asset list cannot be written";
  return {};
}

// The bundles a world case publishes on the content server: {"content": {"bundles": [{"type":
// "Localization", "name", "hash", "files": {"<entry>": "<text>"}, "withBuiltInTables",
// "withBuiltInViews", "edits"}]}}.
std::optional<std::vector<devserver::PublishedBundle>> ReadContentBundles(
    const std::filesystem::path& file) {
  std::ifstream in(file);
  nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
  if (j.is_discarded() || !j.is_object() || !j.contains("content") || !j["content"].is_object())
    return std::nullopt;
  std::vector<devserver::PublishedBundle> bundles;
  for (const nlohmann::json& b : j["content"].value("bundles", nlohmann::json::array())) {
    if (!b.is_object()) continue;
    devserver::PublishedBundle bundle{
        b.value("type", ""), b.value("name", ""), b.value("hash", ""), {}};
    const nlohmann::json files = b.value("files", nlohmann::json::object());
    // A table bundle replaces the whole table set: "withBuiltInTables" ships every built-in
    // sheet, so that the case lists only the sheets it changes.
    // A view bundle answers for every template of its type: "withBuiltInViews" ships every
    // built-in view template and atlas, so that the case changes only what it lists.
    const auto addBuiltIn = [&](const char* folder) {
      const std::filesystem::path root =
          std::filesystem::path(CLIENT_RESOURCE_DIR) / "3_AssetBundle" / folder;
      std::error_code ec;
      for (const auto& f : std::filesystem::recursive_directory_iterator(root, ec)) {
        if (!f.is_regular_file() || files.contains(f.path().filename().string())) continue;
        std::ifstream sheet(f.path(), std::ios::binary);
        bundle.files.emplace_back(f.path().filename().string(),
                                  std::string(std::istreambuf_iterator<char>(sheet), {}));
      }
    };
    if (b.value("withBuiltInTables", false)) addBuiltIn("DATA_TABLE");
    if (b.value("withBuiltInViews", false)) addBuiltIn("UI");
    for (const auto& [entry, text] : files.items())
      if (text.is_string()) bundle.files.emplace_back(entry, text.get<std::string>());
    // "edits": {"<entry>": [{"from": "<text>", "to": "<text>"}]} changes a shipped file in
    // place, so a case need not carry the whole of a long template.
    const nlohmann::json edits = b.value("edits", nlohmann::json::object());
    for (auto& [entry, content] : bundle.files) {
      if (!edits.contains(entry) || !edits[entry].is_array()) continue;
      for (const nlohmann::json& e : edits[entry]) {
        if (!e.is_object()) continue;
        const std::string from = e.value("from", ""), to = e.value("to", "");
        if (from.empty()) continue;
        for (std::size_t at = content.find(from); at != std::string::npos;
             at = content.find(from, at + to.size()))
          content.replace(at, from.size(), to);
      }
    }
    bundles.push_back(std::move(bundle));
  }
  return bundles;
}

// The sheets of a case's table bundles marked "playedByServers": the local servers then charge
// and decide by the rows the client downloads, not by the built-in ones.
void ReadServerSheets(const std::filesystem::path& file,
                      std::map<std::string, std::string, std::less<>>& sheets) {
  std::ifstream in(file);
  nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
  if (j.is_discarded() || !j.is_object() || !j.contains("content") || !j["content"].is_object())
    return;
  for (const nlohmann::json& b : j["content"].value("bundles", nlohmann::json::array())) {
    if (!b.is_object() || b.value("type", "") != "DATA_TABLE" || !b.value("playedByServers", false))
      continue;
    const nlohmann::json files = b.value("files", nlohmann::json::object());
    for (const auto& [entry, text] : files.items())
      if (text.is_string()) sheets[entry] = text.get<std::string>();
  }
}

// Files the content server fails to hand out: {"content": {"fails": [{"path": "<file>",
// "status": 503}]}}, a bundle host that is down for one file.
void ApplyContentFails(const std::filesystem::path& file, devserver::ContentServer& content) {
  std::ifstream in(file);
  const nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
  if (j.is_discarded() || !j.is_object() || !j.contains("content") || !j["content"].is_object())
    return;
  for (const nlohmann::json& f : j["content"].value("fails", nlohmann::json::array())) {
    if (f.is_object() && f.value("path", "") != "" && f.value("status", 0) != 0)
      content.FailPath(f.value("path", ""), f.value("status", 0));
  }
}

// Files the content server starts and then holds for good: {"contentStalls": [{"path": "<file>",
// "afterBytes": 200}]}, a bundle host that hangs in the middle of a file. A key of its own, so a
// case may stall the bundles of the case it extends.
void ApplyContentStalls(const std::filesystem::path& file, devserver::ContentServer& content) {
  std::ifstream in(file);
  const nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
  if (j.is_discarded() || !j.is_object() || !j.contains("contentStalls") ||
      !j["contentStalls"].is_array())
    return;
  for (const nlohmann::json& f : j["contentStalls"]) {
    if (!f.is_object() || f.value("path", "") == "") continue;
    const int64_t after = f.value("afterBytes", int64_t{0});
    content.StallPath(f.value("path", ""), static_cast<std::size_t>(std::max<int64_t>(after, 0)));
  }
}

// The lords of the sample continent; `player` is the one a typed id of no lord signs in as.
std::vector<devserver::ContinentServer::LordSetup> LordSetups(const std::filesystem::path& folder) {
  return {
      {"sample", "lord-sample-1", {"sample"}, {}},
      {"brenna", "lord-friend-1", {"brenna"}, {(folder / "sample_lord_brenna.json").string()}},
      {"no_alliance",
       "lord-sample-3",
       {"no_alliance"},
       {(folder / "sample_lord_no_alliance.json").string()}},
      {"edda", "lord-friend-3", {"edda"}, {(folder / "sample_lord_edda.json").string()}},
  };
}

std::string AddLords(devserver::ContinentServer& continent, const std::filesystem::path& folder,
                     const std::string& player) {
  const std::vector<devserver::ContinentServer::LordSetup> lords = LordSetups(folder);
  bool known = false;
  for (const auto& lord : lords) {
    if (std::string e = continent.AddLord(lord); !e.empty())
      return "the lord " + lord.name + " did not load: " + e;
    known = known || lord.name == player;
  }
  if (!known) return "no lord \"" + player + "\" (sample, brenna, no_alliance, edda)";
  continent.SetDefaultLord(player);
  return {};
}

// A world case may name the greeting popup ({"login": {"firstPopupType": 3}}) and make the
// login server lie: {"login": {"lies": [{"operation": "loginByExtAuth",
// "body": "<the reply's text>", "times": 1}]}} (a case that plays a broken or hostile server).
// It may also fail an operation with an HTTP status from some request on: {"login": {"fails":
// [{"operation": "loginByExtAuthForTest", "status": 503, "times": 8, "after": 1}]}}, hold it
// unanswered ({"holds": [{"operation", "times", "after"}]}), answer it with an ErrCode
// ({"errors": [{"operation", "code", "times", "after"}]}), and name a continent that cannot be
// reached in its login replies ({"deadContinent": {"kind": "closed" or "full", "times", "after"}}).
// The store of a world case: [{"ProductId", "Price", "CurrencyCode"}], each product perhaps
// with "Declines": the words the store answers every purchase of it with, granting nothing.
struct StoreCase {
  std::vector<platform::SdkProduct> products;
  std::map<std::string, std::string> declines;
};
StoreCase ReadStore(const std::filesystem::path& file) {
  StoreCase out;
  std::ifstream in(file);
  if (!in) return out;
  const nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
  if (j.is_discarded() || !j.is_object() || !j.contains("store") || !j["store"].is_array())
    return out;
  for (const nlohmann::json& e : j["store"]) {
    if (!e.is_object()) continue;
    platform::SdkProduct p;
    p.ProductId = e.value("ProductId", "");
    p.Price = e.value("Price", "");
    p.CurrencyCode = e.value("CurrencyCode", "");
    if (p.ProductId.empty()) continue;
    if (e.contains("Declines") && e["Declines"].is_string())
      out.declines[p.ProductId] = e["Declines"].get<std::string>();
    out.products.push_back(std::move(p));
  }
  return out;
}

// {"platformService": {"Type": "needUpdate" or "maintenance", "Message", "Url",
// "UpdateVersion", "UpdateVersionCode"}}: the platform's answer to every sign-in.
std::optional<platform::SdkAppStatus> ReadSdkServiceStatus(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) return std::nullopt;
  const nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
  if (j.is_discarded() || !j.is_object() || !j.contains("platformService") ||
      !j["platformService"].is_object())
    return std::nullopt;
  const nlohmann::json& e = j["platformService"];
  platform::SdkAppStatus s;
  s.Type = e.value("Type", "");
  if (s.Type != "needUpdate" && s.Type != "maintenance") return std::nullopt;
  s.Message = e.value("Message", "");
  s.Url = e.value("Url", "");
  s.CurrentVersion = e.value("CurrentVersion", "");
  s.UpdateVersion = e.value("UpdateVersion", "");
  s.CurrentVersionCode = e.value("CurrentVersionCode", 0);
  s.UpdateVersionCode = e.value("UpdateVersionCode", 0);
  return s;
}

// The gift codes the login server redeems: {"coupons": [{"code": "...", "items": [{"ItemType",
// "ItemCount"}]}]}.
std::string ReadCoupons(const std::filesystem::path& file, devserver::LoginServer& login) {
  std::ifstream in(file);
  if (!in) return {};
  const nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
  if (j.is_discarded() || !j.is_object() || !j.contains("coupons") || !j["coupons"].is_array())
    return "no \"coupons\" list";
  std::map<std::string, devserver::LoginServer::CouponItems> coupons;
  for (const nlohmann::json& c : j["coupons"]) {
    if (!c.is_object() || !c.contains("code") || !c["code"].is_string())
      return "a coupon lacks its \"code\"";
    auto& items = coupons[c["code"].get<std::string>()];
    for (const nlohmann::json& i : c.value("items", nlohmann::json::array()))
      if (i.is_object())
        items.emplace_back(i.value("ItemType", uint16_t{0}), i.value("ItemCount", int64_t{0}));
  }
  login.SetCoupons(std::move(coupons));
  return {};
}

std::string ApplyLoginLies(const std::filesystem::path& file, devserver::LoginServer& login) {
  std::ifstream in(file);
  if (!in) return {};
  const nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
  if (j.is_discarded() || !j.is_object() || !j.contains("login")) return {};
  const nlohmann::json switches = j["login"].value("switches", nlohmann::json::object());
  if (!switches.is_object()) return "\"login\" \"switches\" is not an object";
  for (const auto& [name, on] : switches.items())
    if (on.is_boolean()) login.SetSwitch(name, on.get<bool>());
  if (const auto& first = j["login"].value("firstPopupType", nlohmann::json()); !first.is_null()) {
    if (!first.is_number_unsigned() || first.get<uint64_t>() > 0xFFFF)
      return "\"login\" \"firstPopupType\" is not a 16-bit number";
    login.SetFirstPopupType(first.get<uint16_t>());
  }
  if (const auto& age = j["login"].value("accountAgeSeconds", nlohmann::json()); !age.is_null()) {
    if (!age.is_number_unsigned() || age.get<uint64_t>() > (uint64_t{1} << 32))
      return "\"login\" \"accountAgeSeconds\" is not a number of seconds";
    login.SetAccountAge(age.get<int64_t>());
  }
  if (const auto& country = j["login"].value("countryFromIP", nlohmann::json());
      !country.is_null()) {
    if (!country.is_string()) return "\"login\" \"countryFromIP\" is not a text";
    login.SetCountryFromIP(country.get<std::string>());
  }
  // Each entry names an operation and what it answers: a status (fails) or a text (lies).
  const auto entries = [&j](const char* key, const char* what, auto&& takes,
                            auto&& use) -> std::string {
    const nlohmann::json& list = j["login"].value(key, nlohmann::json::array());
    if (!list.is_array()) return std::string("\"login\" \"") + key + "\" is not an array";
    for (const nlohmann::json& e : list) {
      if (!e.is_object() || !e.contains("operation") || !e["operation"].is_string() || !takes(e))
        return std::string("a ") + what + " is not {\"operation\": \"...\", ...}";
      const auto count = [&e](const char* name, int fallback) {
        return e.contains(name) && e[name].is_number_integer() ? e[name].get<int>() : fallback;
      };
      use(e["operation"].get<std::string>(), e, count);
    }
    return {};
  };
  // More continents listed, with no server of their own (not ready), perhaps closed to some
  // countries: {"login": {"continents": [{"from": 3, "to": 8, "bannedCountries": ["DE"]}]}}.
  const nlohmann::json& more = j["login"].value("continents", nlohmann::json::array());
  if (!more.is_array()) return "\"login\" \"continents\" is not an array";
  for (const nlohmann::json& e : more) {
    if (!e.is_object() || !e.contains("from") || !e["from"].is_number_integer())
      return "a continent range is not {\"from\": N, ...}";
    const int32_t from = e["from"].get<int32_t>();
    const int32_t to = e.value("to", from);
    // Continents 1 and 2 are the local servers' own; a range stays within a hundred.
    if (from < 3 || to < from || to > 100) return "a continent range is outside 3 to 100";
    const nlohmann::json& banned = e.value("bannedCountries", nlohmann::json::array());
    std::vector<std::string> countries;
    for (const nlohmann::json& c : banned)
      if (c.is_string()) countries.push_back(c.get<std::string>());
    for (int32_t n = from; n <= to; ++n) {
      login.AddContinent("", n);
      if (!countries.empty()) login.SetBannedCountries(n, countries);
    }
  }
  std::string err = entries(
      "fails", "fail",
      [](const nlohmann::json& e) {
        return e.contains("status") && e["status"].is_number_integer();
      },
      [&login](const std::string& op, const nlohmann::json& e, auto&& count) {
        login.FailNext(op, e["status"].get<int>(), count("times", 1), count("after", 0));
      });
  if (!err.empty()) return err;
  err = entries(
      "holds", "hold", [](const nlohmann::json&) { return true; },
      [&login](const std::string& op, const nlohmann::json&, auto&& count) {
        login.HoldNext(op, count("times", 1), count("after", 0));
      });
  if (!err.empty()) return err;
  err = entries(
      "errors", "refusal",
      [](const nlohmann::json& e) { return e.contains("code") && e["code"].is_number_integer(); },
      [&login](const std::string& op, const nlohmann::json& e, auto&& count) {
        login.ErrorNext(op, e["code"].get<int32_t>(), count("times", 1), count("after", 0));
      });
  if (!err.empty()) return err;
  if (const auto& dead = j["login"].value("deadContinent", nlohmann::json()); !dead.is_null()) {
    const std::string kind = dead.is_object() ? dead.value("kind", "") : "";
    if (kind != "closed" && kind != "full")
      return "\"login\" \"deadContinent\" is not {\"kind\": \"closed\" or \"full\", ...}";
    const auto count = [&dead](const char* name, int fallback) {
      return dead.contains(name) && dead[name].is_number_integer() ? dead[name].get<int>()
                                                                   : fallback;
    };
    err = login.SetDeadContinent(kind == "closed" ? devserver::LoginServer::DeadContinent::Closed
                                                  : devserver::LoginServer::DeadContinent::Full,
                                 count("times", 1), count("after", 0));
    if (!err.empty()) return "the dead continent: " + err;
  }
  return entries(
      "lies", "lie",
      [](const nlohmann::json& e) { return e.contains("body") && e["body"].is_string(); },
      [&login](const std::string& op, const nlohmann::json& e, auto&& count) {
        login.LieNext(op, e["body"].get<std::string>(), count("times", 1));
      });
}

// A world case may set the servers' time of day, {"serverClock": {"hourUtc": 12}}, so that what
// it plays does not hang on the hour it is run at (a daily window that closes for an hour).
// Returns how far the servers' clocks run from the wall clock: the day stays today's unless a
// weekday or a day of the month is named.
int64_t ReadClockOffset(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) return 0;
  const nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
  if (j.is_discarded() || !j.is_object() || !j.contains("serverClock") ||
      !j["serverClock"].is_object())
    return 0;
  const int hour = std::clamp(j["serverClock"].value("hourUtc", 0), 0, 23);
  const int minute = std::clamp(j["serverClock"].value("minuteUtc", 0), 0, 59);
  const int second = std::clamp(j["serverClock"].value("secondUtc", 0), 0, 59);
  constexpr int64_t kSec = 1'000'000'000, kDay = 86400 * kSec;
  const int64_t now = std::chrono::duration_cast<std::chrono::nanoseconds>(
                          std::chrono::system_clock::now().time_since_epoch())
                          .count();
  int64_t offset = (hour * 3600 + minute * 60 + second) * kSec - now % kDay;
  // The month's last day, or a day of the month (1 … 28, so that every month holds it), moves
  // the clock to that day of this month: what turns with the month, or a monthly calendar with
  // days behind it whatever day the run falls on.
  const std::chrono::year_month_day date{std::chrono::sys_days{std::chrono::days{now / kDay}}};
  const int today = static_cast<int>(static_cast<unsigned>(date.day()));
  if (j["serverClock"].value("lastDayOfMonthUtc", false)) {
    const std::chrono::year_month_day_last last{date.year(),
                                                std::chrono::month_day_last{date.month()}};
    offset += (static_cast<int>(static_cast<unsigned>(last.day())) - today) * kDay;
  } else if (j["serverClock"].contains("monthDayUtc")) {
    const int want = std::clamp(j["serverClock"].value("monthDayUtc", 1), 1, 28);
    offset += (want - today) * kDay;
  }
  // A weekday (0 Sunday … 6 Saturday) then moves the clock forward to that day, counted from the
  // day chosen so far: with a month day too, a turn that is neither a week's nor a month's.
  if (j["serverClock"].contains("weekDayUtc")) {
    const int want = std::clamp(j["serverClock"].value("weekDayUtc", 0), 0, 6);
    const int64_t day = (now + offset) / kDay;         // the day the clock stands on
    const int from = static_cast<int>((day + 4) % 7);  // the epoch began on a Thursday
    offset += ((want - from + 7) % 7) * kDay;
  }
  return offset;
}

// The case's "errorOnce" alone, as a fixture text (empty when it has none).
std::string ReadErrorOnce(const std::filesystem::path& file) {
  std::ifstream in(file);
  const nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
  if (!j.is_object() || !j.contains("errorOnce")) return {};
  return nlohmann::json{{"errorOnce", j["errorOnce"]}}.dump();
}

// A world case may also move the servers' clock forward once while a run plays,
// {"serverClock": {"jumpAfterSeconds": 90, "jumpSeconds": 3600}}: what turns at an hour the
// client has to be on a screen for since before an earlier turn (a count that closes the screen's
// way in). {after, jump} in nanoseconds; no jump is {0, 0}.
std::pair<int64_t, int64_t> ReadClockJump(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) return {0, 0};
  const nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
  if (j.is_discarded() || !j.is_object() || !j.contains("serverClock") ||
      !j["serverClock"].is_object())
    return {0, 0};
  constexpr int64_t kSec = 1'000'000'000, kMaxSeconds = 7 * 86400;
  const int64_t after =
      std::clamp<int64_t>(j["serverClock"].value("jumpAfterSeconds", 0), 0, kMaxSeconds);
  const int64_t jump =
      std::clamp<int64_t>(j["serverClock"].value("jumpSeconds", 0), 0, kMaxSeconds);
  return {after * kSec, jump * kSec};
}

// A world case may start from another: {"extends": "other"} plays `other` first and this case's
// changes over it. The files base-first; empty, with why, for a missing case or a loop.
std::vector<std::filesystem::path> CaseFiles(const std::filesystem::path& folder,
                                             std::string worldCase, std::string& why) {
  std::vector<std::filesystem::path> chain;
  std::vector<std::string> seen;
  while (!worldCase.empty()) {
    if (std::find(seen.begin(), seen.end(), worldCase) != seen.end()) {
      why = "the world case '" + worldCase + "' extends itself";
      return {};
    }
    seen.push_back(worldCase);
    const auto file = folder / ("sample_world_" + worldCase + ".json");
    if (std::error_code ec; !std::filesystem::is_regular_file(file, ec)) {
      why = "there is no world case '" + worldCase + "' (no " + file.filename().string() + " in " +
            folder.string() + ")";
      return {};
    }
    chain.insert(chain.begin(), file);
    std::ifstream in(file);
    const nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    worldCase = j.is_object() && j.contains("extends") && j["extends"].is_string()
                    ? j["extends"].get<std::string>()
                    : std::string();
  }
  return chain;
}

}  // namespace

LocalServers::LocalServers() = default;
LocalServers::~LocalServers() { Stop(); }

bool LocalServers::Start(const std::filesystem::path& contentFolder) {
  return Start(contentFolder, {});
}

bool LocalServers::Start(const std::filesystem::path& contentFolder,
                         const std::filesystem::path& fixture, bool world,
                         const std::string& worldCase) {
  Options options;
  options.world = world;
  options.worldCase = worldCase;
  return Start(contentFolder, fixture, options);
}

bool LocalServers::Start(const std::filesystem::path& contentFolder,
                         const std::filesystem::path& fixture, const Options& options) {
  const bool world = options.world;
  const std::string& worldCase = options.worldCase;
  std::vector<std::filesystem::path> caseFiles;
  if (world && !worldCase.empty() && !fixture.empty()) {
    // A mistyped case would play another world than the one asked for: refuse it.
    std::string why;
    caseFiles = CaseFiles(fixture.parent_path(), worldCase, why);
    if (caseFiles.empty()) {
      engine::log::Error("local servers: " + why);
      return false;
    }
  }
  std::filesystem::path folder = contentFolder;
  if (std::string why = PrepareContent(folder); !why.empty()) {
    // The run goes on without keeping anything: the bundles are served from a scratch folder.
    std::error_code ec;
    const std::filesystem::path scratch =
        std::filesystem::temp_directory_path(ec) / ("quill-content-" + std::to_string(::getpid()));
    engine::log::Error("local servers: the content folder " + contentFolder.string() +
                       " cannot be written (" + why + "); serving from " + scratch.string() +
                       " for this run");
    if (std::string again = ec ? ec.message() : PrepareContent(scratch); !again.empty()) {
      engine::log::Error("local servers: no folder to serve content from: " + again);
      return false;
    }
    folder = scratch;
    scratch_ = scratch;
  }
  // Before any server's thread reads a sheet.
  std::map<std::string, std::string, std::less<>> serverSheets;
  for (const auto& file : caseFiles) ReadServerSheets(file, serverSheets);
  datatables::DataTables::SetThreadStoreSheets(std::move(serverSheets));
  devserver::ContinentServer::Options continentOptions;
  if (options.port) continentOptions.port = static_cast<uint16_t>(options.port + 1);
  continent_ = std::make_unique<devserver::ContinentServer>(continentOptions);
  login_ = std::make_unique<devserver::LoginServer>();
  // The case nearest the one asked for that sets the clock sets it.
  int64_t clockOffset = 0;
  std::pair<int64_t, int64_t> clockJump{0, 0};
  for (const auto& file : caseFiles) {
    if (const int64_t offset = ReadClockOffset(file)) clockOffset = offset;
    if (const auto jump = ReadClockJump(file); jump.second) clockJump = jump;
  }
  std::function<int64_t()> shiftedClock;
  if (clockOffset || clockJump.second) {
    const auto wall = [] {
      return std::chrono::duration_cast<std::chrono::nanoseconds>(
                 std::chrono::system_clock::now().time_since_epoch())
          .count();
    };
    const int64_t jumpAt = wall() + clockJump.first;
    shiftedClock = [clockOffset, clockJump, jumpAt, wall] {
      const int64_t now = wall();
      return now + clockOffset + (clockJump.second && now >= jumpAt ? clockJump.second : 0);
    };
    continent_->SetClock(shiftedClock);
    login_->SetClockOffset(clockOffset);
  }
  for (const auto& file : caseFiles) {
    if (auto bundles = ReadContentBundles(file)) {
      if (std::string e = devserver::PublishBundles(folder, *bundles); !e.empty())
        engine::log::Error("local servers: the world case's bundles: " + e);
    }
  }
  content_ = std::make_unique<devserver::ContentServer>(folder);
  for (const auto& file : caseFiles) {
    ApplyContentFails(file, *content_);
    ApplyContentStalls(file, *content_);
  }
  if (!fixture.empty()) {
    const std::string error = continent_->LoadFixtureFile(fixture.string());
    if (!error.empty()) engine::log::Error("local servers: the fixture did not load: " + error);
    // The world around the lord's town: its viewport, and marches on the server's clock.
    if (world) {
      const std::filesystem::path file = fixture.parent_path() / "sample_world.json";
      const std::string worldError = continent_->LoadFixtureFile(file.string());
      if (!worldError.empty())
        engine::log::Error("local servers: the world did not load: " + worldError);
      for (const auto& more : caseFiles) {
        if (const std::string e = continent_->LoadFixtureFile(more.string()); !e.empty())
          engine::log::Error("local servers: the world case did not load: " + e);
        if (const std::string e = ApplyLoginLies(more, *login_); !e.empty())
          engine::log::Error("local servers: the world case's login lies: " + e);
        if (StoreCase store = ReadStore(more); !store.products.empty()) {
          storeProducts_ = std::move(store.products);
          storeDeclines_ = std::move(store.declines);
        }
        if (auto status = ReadSdkServiceStatus(more)) sdkStatus_ = std::move(status);
      }
      second_ = std::make_unique<devserver::ContinentServer>();
      if (shiftedClock) second_->SetClock(shiftedClock);
    }
    if (std::string e = AddLords(*continent_, fixture.parent_path(), options.lord); !e.empty()) {
      engine::log::Error("local servers: " + e);
      Stop();
      return false;
    }
    if (const std::string e = ReadCoupons(fixture.parent_path() / "sample_coupons.json", *login_);
        !e.empty())
      engine::log::Error("local servers: the gift codes did not load: " + e);
    login_->OnCouponGrant(
        [continent = continent_.get()](const std::string& lord,
                                       const devserver::LoginServer::CouponItems& items) {
          return continent->GrantItemsToLord(lord, items);
        });
    if (second_) {
      const std::filesystem::path other = fixture.parent_path() / "sample_continent_2.json";
      if (const std::string e = second_->LoadFixtureFile(other.string()); !e.empty())
        engine::log::Error("local servers: the second continent did not load: " + e);
      // An observer's requests go to the second continent: a case's refusals reach it too.
      for (const auto& file : caseFiles) {
        const std::string refusals = ReadErrorOnce(file);
        if (refusals.empty()) continue;
        if (const std::string e = second_->LoadFixtureText(refusals); !e.empty())
          engine::log::Error("local servers: the second continent's refusals: " + e);
      }
    }
  }
  if (!continent_->Start()) {
    engine::log::Error("local servers: the continent server could not listen");
    Stop();
    return false;
  }
  login_->SetContinent("127.0.0.1:" + std::to_string(continent_->Port()), 1);
  // The world list tells each continent's palace as the continent does.
  if (auto palace = continent_->PalaceSummary()) login_->SetPalace(1, std::move(*palace));
  if (second_)
    if (auto palace = second_->PalaceSummary()) login_->SetPalace(2, std::move(*palace));
  if (second_) {
    // One that cannot listen still shows in the world list, as not ready.
    std::string address;
    if (second_->Start()) {
      address = "127.0.0.1:" + std::to_string(second_->Port());
    } else {
      engine::log::Error("local servers: the second continent server could not listen");
      second_.reset();
    }
    login_->AddContinent(address, 2);
  }
  // The login server tells the continent servers whose key it handed out.
  login_->OnSession([continent = continent_.get(), second = second_.get()](const std::string& key,
                                                                           const std::string& id) {
    continent->BindSession(key, id);
    if (second) second->BindSession(key, id);
  });
  if (!fixture.empty()) {
    // A new account (after a deletion, or a new one chosen) plays a new player's lord of its own
    // on the continent it signs in on; a typed id of no lord still plays the default one.
    login_->OnNewAccount([this, fixture](const std::string& id, int32_t number) {
      devserver::ContinentServer* continent = number == 1   ? continent_.get()
                                              : number == 2 ? second_.get()
                                                            : nullptr;
      if (!continent || id.empty()) return;
      const std::string n = std::to_string(++newLords_);
      devserver::ContinentServer::LordSetup setup{"new-" + n, "lord-new-" + n, {id}, {}};
      // The second continent scripts no lord: the lord's replies start from the world's.
      if (number == 2) setup.fixtureFiles.push_back(fixture.string());
      const std::array<int, 2> near = number == 2 ? std::array{600, 600} : std::array{500, 500};
      if (std::string e = continent->AddNewLord(setup, "Newcomer" + n, near); !e.empty())
        engine::log::Error("local servers: the new account's lord did not load: " + e);
      else
        engine::log::Info("local servers: a new account plays the new lord lord-new-" + n +
                          " on continent " + std::to_string(number));
    });
  }
  if (second_ && !fixture.empty()) {
    // A town moved out of continent 1 arrives on continent 2, near the cell observers look at,
    // and the account signs in there from then on.
    continent_->OnMoveOut([this, fixture](const devserver::ContinentServer::MoveOut& move) {
      if (move.continent != 2) return std::string("EC_NoContinent");
      const std::string typed = login_->TypedIdOf(move.sessionKey);
      if (typed.empty()) return std::string("EC_PermissionDenied");
      for (auto setup : LordSetups(fixture.parent_path())) {
        if (setup.lordID != move.lordID) continue;
        setup.typedIds.push_back(typed);
        setup.fixtureFiles.insert(setup.fixtureFiles.begin(), fixture.string());
        if (std::string e = second_->AdoptLord(setup, move.state, {600, 600}); !e.empty()) {
          engine::log::Error("local servers: continent 2 could not take the lord in: " + e);
          return std::string(e.rfind("EC_", 0) == 0 ? e : "EC_Apifail");
        }
        login_->MoveAccount(typed, 2);
        return std::string();
      }
      return std::string("EC_ObjectNotFound");
    });
  }
  const int loginPort = options.port;
  const int contentPort = options.port ? options.port + 2 : 0;
  if (!login_->Start("127.0.0.1", loginPort) || !content_->Start("127.0.0.1", contentPort)) {
    engine::log::Error("local servers: the login or content server could not listen");
    Stop();
    return false;
  }
  // The versions reply names the local content server as the bundles' address.
  continent_->SetReply(packet_client2continent::CommandID::GetServerVersions,
                       "{\"CDN\":\"" + ContentUrl() + "\"}");
  running_ = true;
  engine::log::Info("local servers: login " + LoginUrl() +
                    ", continent 127.0.0.1:" + std::to_string(continent_->Port()) +
                    (second_ ? ", continent 2 127.0.0.1:" + std::to_string(second_->Port()) : "") +
                    ", content " + ContentUrl());
  return true;
}

void LocalServers::Stop() {
  if (content_) content_->Stop();
  if (login_) login_->Stop();
  if (continent_) continent_->Stop();
  if (second_) second_->Stop();
  datatables::DataTables::SetThreadStoreSheets({});
  if (running_) engine::log::Info("local servers stopped");
  running_ = false;
  if (!scratch_.empty()) {
    std::error_code ec;
    std::filesystem::remove_all(scratch_, ec);
    scratch_.clear();
  }
}

void LocalServers::SetMaintenance(int64_t startTick, int64_t endTick) {
  if (login_) login_->SetMaintenance(startTick, endTick);
}

std::string LocalServers::LoginUrl() const { return login_ ? login_->BaseUrl() : std::string(); }
std::string LocalServers::ContentUrl() const {
  return content_ ? content_->BaseUrl() : std::string();
}
uint16_t LocalServers::ContinentPort() const { return continent_ ? continent_->Port() : 0; }
uint16_t LocalServers::SecondContinentPort() const { return second_ ? second_->Port() : 0; }

std::string LocalServers::PurchaseCashPackage(const std::string& lordID,
                                              const std::string& productId) {
  namespace G = rules::GameUtils;
  if (!continent_) return "EC_CashPackageBuyConditionFail";
  if (const auto declined = storeDeclines_.find(productId); declined != storeDeclines_.end())
    return declined->second;
  const auto group = G::GetCashSalesGroupType(productId);
  const int type = G::GetCashPackageType(group, productId);
  devserver::ContinentServer::CashPackagePurchase purchase;
  purchase.lordID = lordID;
  purchase.group = static_cast<int>(group);
  purchase.type = type;
  if (group == nDataTables::CashSalesGroupType::CSGT_NormalCashPackage) {
    if (const auto* row = G::NormalCashPackageRow(type); row && row->LimitBuy != 0)
      purchase.maxBuy = row->MaxBuyCount;
  }
  if (group == nDataTables::CashSalesGroupType::CSGT_GoldCashPackage) {
    const auto& gold = datatables::CashPackageTable()->GoldCashPackage;
    for (const auto& row : gold)
      if (static_cast<int>(row.GoldCashPackageType) == type && row.LimitBuy != 0) {
        purchase.maxBuy = row.MaxBuyCount;
        break;
      }
  }
  // The grant is what the result popup shows: one reading of the reward sheets.
  const auto grant = G::GetCashPackageGrant(*datatables::CashPackageTable(), group, type);
  purchase.gold = grant.gold + grant.bonusGold;
  // A voucher's items come day by day with its receipts, not with the purchase.
  if (group != nDataTables::CashSalesGroupType::CSGT_VoucherCashPackage) {
    for (const auto& item : grant.items) purchase.items.emplace_back(item.ItemType, item.ItemCount);
  }
  for (const auto& buff : grant.buffs) {
    purchase.buffs.emplace_back(static_cast<uint16_t>(buff.BuffEffectIDType),
                                buff.BuffEffectApplySecond);
  }
  return continent_->PurchaseCashPackage(purchase);
}

}  // namespace app
