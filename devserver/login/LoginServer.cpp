/*
 * Serves the login operations and the coupon query over loopback HTTP, and lets a test script its
 * failures. The setters store state under one mutex, and the request threads read it there; only
 * the clock offset is atomic instead. A PUT passes through a hold, the request log with its status
 * faults, a queued lie, and then the regular reply, so whichever step answers first keeps the
 * later ones from running. Login replies also hand out session keys, remember when each typed id
 * first signed in and call the hooks. Stop releases held requests before it joins the listening
 * thread.
 */
#include "devserver/login/LoginServer.h"
#include "devserver/HttpListen.h"

#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>

#include <nlohmann/json.hpp>

namespace devserver {

namespace {

// Start gives each name a PUT route and Reply picks its branch by the same name. Its last branch
// takes whatever the earlier ones did not match, so a name added here without a branch of its own
// would be answered as listContinent.
constexpr const char* kOperations[] = {"loginByExtAuth", "loginByExtAuthForTest",
                                       "observeContinent", "continentCount", "listContinent"};

// The server's tick: wall-clock nanoseconds since 1970, as the continent server counts.
int64_t NowTick() {
  using namespace std::chrono;
  return duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count();
}

// The entry before anything is known of the palace: a name made from the number (2 gives
// "Continent 2"), no emperor and no bans. Reply fills BanCountryList in its list branch.
nlohmann::ordered_json Continent(const std::string& conn, int32_t number, int64_t now) {
  return {{"ConnectionString", conn},
          {"ContinentNumber", number},
          {"ServerTick", now},
          {"ContinentName", "Continent " + std::to_string(number)},
          {"ContinentPalaceType", 0},
          {"IsStartSiege", false},
          // The next siege three days on, so that a list shows a countdown.
          {"SiegeNextTick", now + 3LL * 24 * 3600 * 1000000000},
          {"EmperorNick", nullptr},
          {"EmperorAllianceName", nullptr},
          {"BanCountryList", nlohmann::ordered_json::array()}};
}

// What the continent itself says of its palace, so the list and the continent agree.
nlohmann::ordered_json Continent(const std::string& conn, int32_t number, int64_t now,
                                 const nlohmann::ordered_json* palace) {
  nlohmann::ordered_json c = Continent(conn, number, now);
  if (!palace || !palace->is_object()) return c;
  // A field that is missing or null in the summary leaves the default standing, so a partial
  // summary still gives a complete entry. Source and target names differ for the emperor and the
  // alliance.
  auto copy = [&](const char* from, const char* to) {
    if (auto it = palace->find(from); it != palace->end() && !it->is_null()) c[to] = *it;
  };
  copy("ContinentName", "ContinentName");
  copy("ContinentPalaceType", "ContinentPalaceType");
  copy("IsStartSiege", "IsStartSiege");
  copy("EmperorNickname", "EmperorNick");
  copy("AllianceName", "EmperorAllianceName");
  // Zero or a negative tick means the summary names no siege time, and the countdown of three days
  // stays.
  if (palace->value("SiegeNextTick", int64_t{0}) > 0)
    c["SiegeNextTick"] = (*palace)["SiegeNextTick"];
  return c;
}

}  // namespace

// Defined here and not in the header, where httplib::Server is only declared: the unique_ptr
// member needs the complete type to destroy it.
LoginServer::LoginServer() = default;
// Destroying a std::thread that is still joinable ends the process, so the destructor goes through
// Stop, which joins it.
LoginServer::~LoginServer() { Stop(); }

bool LoginServer::Start(const std::string& host, int port) {
  // A running server is not started twice. After Stop, or after a Start that could not listen,
  // server_ is null again and a new Start may follow.
  if (server_) return false;
  host_ = host;
  {
    // Stop leaves the flag set; without this reset, holds on a restarted server would let go at
    // once.
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = false;
  }
  server_ = std::make_unique<httplib::Server>();
  for (const char* op : kOperations) {
    const std::string name = op;
    // The name is captured by value because the loop's string is gone by the time a request
    // arrives. A held request is recorded only once its hold ends, so RequestCount does not
    // include it meanwhile.
    server_->Put("/" + name, [this, name](const httplib::Request& req, httplib::Response& res) {
      HoldIfDue(name);
      if (int status = Record(name, req.body)) {
        res.status = status;
        res.set_content("failed", "text/plain");
        return;
      }
      // A lie skips Reply altogether: no session key is made, no hook runs and no ErrorNext count
      // is used up.
      if (auto lie = TakeLie(name)) {
        res.set_content(*lie, "application/json");
        return;
      }
      res.set_content(Reply(name, req.body), "application/json");
    });
  }
  server_->Get("/coupon", [this](const httplib::Request& req, httplib::Response& res) {
    std::string query;
    // Each pair ends with an ampersand, the last one too, so a recorded query looks like
    // "couponid=A&lorduuid=B&".
    for (const auto& [k, v] : req.params) query += k + "=" + v + "&";
    if (int status = Record("coupon", query)) {
      res.status = status;
      return;
    }
    if (auto lie = TakeLie("coupon")) {
      res.set_content(*lie, "text/plain");
      return;
    }
    res.set_content(CouponReply(req.get_param_value("couponid"), req.get_param_value("lorduuid")),
                    "text/plain");
  });
  port_ = ListenInBackground(*server_, host, port, thread_);
  if (port_ == 0) {
    // Dropping the server lets a later Start try again, perhaps on another port.
    server_.reset();
    return false;
  }
  return true;
}

void LoginServer::Stop() {
  {
    // The lock ends with this block. Request threads need the same mutex to finish, so joining
    // while holding it would deadlock.
    std::lock_guard<std::mutex> lock(mutex_);
    for (int fd : deadSockets_) ::close(fd);
    // Forgetting the descriptors keeps a second Stop from closing numbers the system may have
    // given to something else.
    deadSockets_.clear();
    // A held request must let go first, or the server's threads never end.
    stopping_ = true;
  }
  stopped_.notify_all();
  if (!server_) return;
  // The order matters: stop ends the listening, join waits until the thread no longer uses the
  // server object, and only then is it destroyed.
  server_->stop();
  if (thread_.joinable()) thread_.join();
  server_.reset();
}

// The pointer leads into palaces_, so it is good only while the caller holds mutex_; SetPalace may
// overwrite what it points to. Null means no summary was set.
const nlohmann::ordered_json* LoginServer::Palace(int32_t continentNumber) const {
  auto it = palaces_.find(continentNumber);
  return it == palaces_.end() ? nullptr : &it->second;
}

std::string LoginServer::BaseUrl() const {
  return "http://" + host_ + ":" + std::to_string(port_) + "/";
}

void LoginServer::SetClockOffset(int64_t nanoseconds) { clockOffset_ = nanoseconds; }

// An offset of 3,600,000,000,000 puts the server one hour ahead of the wall clock; a negative one
// puts it behind.
int64_t LoginServer::Now() const { return NowTick() + clockOffset_; }

void LoginServer::SetContinent(std::string connectionString, int32_t continentNumber) {
  // Address and number change under one lock, so no reply pairs the new address with the old
  // number.
  std::lock_guard<std::mutex> lock(mutex_);
  connectionString_ = std::move(connectionString);
  continentNumber_ = continentNumber;
}

void LoginServer::AddContinent(std::string connectionString, int32_t continentNumber) {
  std::lock_guard<std::mutex> lock(mutex_);
  others_[continentNumber] = std::move(connectionString);
}

bool LoginServer::MoveAccount(const std::string& typedId, int32_t continentNumber) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (continentNumber != continentNumber_ && !others_.count(continentNumber)) return false;
  // Having an entry here also makes Reply ignore DemandContinentNum for this id, even when the
  // home is the server's own continent.
  homes_[typedId] = continentNumber;
  return true;
}

void LoginServer::SetBannedCountries(int32_t continentNumber, std::vector<std::string> countries) {
  std::lock_guard<std::mutex> lock(mutex_);
  bans_[continentNumber] = std::move(countries);
}

void LoginServer::SetPalace(int32_t continentNumber, nlohmann::ordered_json summary) {
  std::lock_guard<std::mutex> lock(mutex_);
  palaces_[continentNumber] = std::move(summary);
}

void LoginServer::SetErrCode(const std::string& operation, int32_t errCode) {
  std::lock_guard<std::mutex> lock(mutex_);
  errCodes_[operation] = errCode;
}

void LoginServer::FailNext(const std::string& operation, int status, int times, int after) {
  std::lock_guard<std::mutex> lock(mutex_);
  // Replaces the operation's earlier fault together with its remaining counts; faults do not queue
  // as lies do.
  faults_[operation] = Fault{status, times, after};
}

void LoginServer::HoldNext(const std::string& operation, int times, int after) {
  std::lock_guard<std::mutex> lock(mutex_);
  holds_[operation] = Fault{0, times, after};
}

void LoginServer::ErrorNext(const std::string& operation, int32_t errCode, int times, int after) {
  std::lock_guard<std::mutex> lock(mutex_);
  errors_[operation] = Fault{errCode, times, after};
}

std::string LoginServer::SetDeadContinent(DeadContinent kind, int times, int after) {
  // The address below leaves the port at zero, so bind picks a free one and getsockname reads back
  // which it was.
  const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
  if (listener < 0) return std::string("no socket: ") + std::strerror(errno);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t len = sizeof(addr);
  if (::bind(listener, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) != 0 ||
      ::getsockname(listener, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
    // Saved before the close, which may overwrite errno.
    const std::string why = std::strerror(errno);
    ::close(listener);
    return "no loopback port: " + why;
  }
  std::vector<int> sockets;
  if (kind == DeadContinent::Closed) {
    ::close(listener);  // bound and let go: nobody listens there now
  } else {
    // Never accepted: once the queue holds its one connection, further connects hang.
    if (::listen(listener, 0) != 0) {
      const std::string why = std::strerror(errno);
      ::close(listener);
      return "no listener: " + why;
    }
    sockets.push_back(listener);
    // The fillers are non-blocking so that connecting to a full queue returns at once and does not
    // hang this call. They stay open, since they are what keeps the queue full.
    for (int i = 0; i < 2; ++i) {
      const int filler = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
      if (filler < 0) break;
      (void)::connect(filler, reinterpret_cast<sockaddr*>(&addr), sizeof(addr));
      sockets.push_back(filler);
    }
  }
  // The socket work above needs no lock. The old sockets are closed only now, so a failed call
  // leaves the previous dead continent in place.
  std::lock_guard<std::mutex> lock(mutex_);
  for (int fd : deadSockets_) ::close(fd);
  deadSockets_ = std::move(sockets);
  deadAddress_ = "127.0.0.1:" + std::to_string(ntohs(addr.sin_port));
  dead_ = Fault{0, times, after};
  return {};
}

// With times 2 and after 1, the first request passes and lowers after to 0, the second and third
// are due, and from the fourth on times is 0 and nothing is due. A negative times is never counted
// down, so the fault stays due for good.
bool LoginServer::Due(Fault& fault) {
  if (fault.times == 0) return false;
  if (fault.after > 0) {
    --fault.after;
    return false;
  }
  if (fault.times > 0) --fault.times;
  return true;
}

void LoginServer::HoldIfDue(const std::string& operation) {
  // The wait releases this lock while it sleeps, so other requests and the setters go on during a
  // hold. When the time runs out, the request is handled as usual.
  std::unique_lock<std::mutex> lock(mutex_);
  auto it = holds_.find(operation);
  if (it == holds_.end() || !Due(it->second)) return;
  // Longer than any client waits for a reply; a run that stops lets go at once.
  stopped_.wait_for(lock, std::chrono::seconds(120), [this] { return stopping_; });
}

void LoginServer::SetMaintenance(int64_t startTime, int64_t endTime) {
  std::lock_guard<std::mutex> lock(mutex_);
  maintenanceStart_ = startTime;
  maintenanceEnd_ = endTime;
}

std::string LoginServer::CouponReply(const std::string& code, const std::string& lord) {
  // Items and grant are copied out under the lock and used after it, so a slow grant does not
  // block the other requests.
  CouponItems items;
  std::function<std::string(const std::string&, const CouponItems&)> grant;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (coupons_.empty()) return couponReply_;
    const auto it = coupons_.find(code);
    if (it == coupons_.end()) return "11,This gift code does not exist.";
    auto& used = couponsUsedBy_[code];
    if (std::find(used.begin(), used.end(), lord) != used.end())
      return "12,This gift code has already been used.";
    // Marked before the grant, so a second request meanwhile cannot pay twice.
    used.push_back(lord);
    items = it->second;
    grant = couponGrant_;
  }
  // Having no grant set counts as a failed delivery. An empty string from the grant means success.
  if (!grant || !grant(lord, items).empty()) {
    std::lock_guard<std::mutex> lock(mutex_);
    auto& used = couponsUsedBy_[code];
    // Takes back the mark made before the grant, so the lord can try the same code again.
    used.erase(std::remove(used.begin(), used.end(), lord), used.end());
    return "13,The gift could not be delivered.";
  }
  return "0,OK";
}

void LoginServer::SetCoupons(std::map<std::string, CouponItems> coupons) {
  std::lock_guard<std::mutex> lock(mutex_);
  coupons_ = std::move(coupons);
  // Setting codes forgets who used the old ones: a code given again can be redeemed again by the
  // same lord.
  couponsUsedBy_.clear();
}

void LoginServer::OnCouponGrant(
    std::function<std::string(const std::string& lordUUID, const CouponItems& items)> grant) {
  std::lock_guard<std::mutex> lock(mutex_);
  couponGrant_ = std::move(grant);
}

void LoginServer::SetCouponReply(std::string text) {
  std::lock_guard<std::mutex> lock(mutex_);
  couponReply_ = std::move(text);
}

void LoginServer::SetSwitch(const std::string& name, bool on) {
  std::lock_guard<std::mutex> lock(mutex_);
  // Reply applies a switch only where the login reply already has a boolean of that name; other
  // names change nothing.
  switches_[name] = on;
}

void LoginServer::SetFirstPopupType(uint16_t type) {
  std::lock_guard<std::mutex> lock(mutex_);
  firstPopupType_ = type;
}

void LoginServer::SetAccountAge(int64_t seconds) {
  std::lock_guard<std::mutex> lock(mutex_);
  // One day, 86,400 seconds, becomes 86,400,000,000,000 nanoseconds. It is subtracted at an id's
  // first login, so a later change leaves known accounts as they are.
  accountAgeNs_ = seconds * 1'000'000'000;
}

void LoginServer::SetCountryFromIP(std::string country) {
  std::lock_guard<std::mutex> lock(mutex_);
  countryFromIP_ = std::move(country);
}

int LoginServer::RequestCount(const std::string& operation) const {
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = requests_.find(operation);
  return it == requests_.end() ? 0 : static_cast<int>(it->second.size());
}

std::vector<std::string> LoginServer::Requests(const std::string& operation) const {
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = requests_.find(operation);
  return it == requests_.end() ? std::vector<std::string>{} : it->second;
}

void LoginServer::LieNext(const std::string& operation, std::string body, int times) {
  std::lock_guard<std::mutex> lock(mutex_);
  // TakeLie counts down to exactly zero, so an entry starting at zero or below would never leave
  // the queue.
  if (times > 0) lies_[operation].push_back(Lie{std::move(body), times});
}

std::optional<std::string> LoginServer::TakeLie(const std::string& operation) {
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = lies_.find(operation);
  if (it == lies_.end() || it->second.empty()) return std::nullopt;
  Lie& lie = it->second.front();
  // Copied first, because pop_front destroys the entry the reference points to.
  std::string body = lie.body;
  if (--lie.times == 0) it->second.pop_front();
  return body;
}

int LoginServer::Record(const std::string& operation, std::string body) {
  std::lock_guard<std::mutex> lock(mutex_);
  // Stored before the fault is looked up, so requests that get a failure status are counted and
  // listed too.
  requests_[operation].push_back(std::move(body));
  auto it = faults_.find(operation);
  if (it == faults_.end() || !Due(it->second)) return 0;
  return it->second.status;
}

void LoginServer::OnSession(
    std::function<void(const std::string& sessionKey, const std::string& typedId)> hook) {
  std::lock_guard<std::mutex> lock(mutex_);
  onSession_ = std::move(hook);
}

void LoginServer::OnNewAccount(
    std::function<void(const std::string& typedId, int32_t continentNumber)> hook) {
  std::lock_guard<std::mutex> lock(mutex_);
  onNewAccount_ = std::move(hook);
}

std::string LoginServer::TypedIdOf(const std::string& sessionKey) const {
  std::lock_guard<std::mutex> lock(mutex_);
  const auto it = typedIds_.find(sessionKey);
  return it == typedIds_.end() ? std::string() : it->second;
}

// Holds mutex_ from start to end, so the reply shows one consistent state. The two hooks run under
// it as well, and a hook calling back into this object would lock the same mutex twice.
std::string LoginServer::Reply(const std::string& operation, const std::string& body) {
  std::lock_guard<std::mutex> lock(mutex_);
  // The lasting code from SetErrCode comes first, and a due ErrorNext replaces it for this reply
  // only.
  auto code = errCodes_.count(operation) ? errCodes_[operation] : 0;
  if (auto it = errors_.find(operation); it != errors_.end() && Due(it->second))
    code = it->second.status;
  // Parsing without exceptions turns a malformed body into a value that is not an object, so the
  // checks below fall back to their defaults.
  const nlohmann::json req = nlohmann::json::parse(body, nullptr, false);
  nlohmann::ordered_json rsp;
  if (operation == "loginByExtAuth" || operation == "loginByExtAuthForTest") {
    // Either bound being nonzero is enough; the window is not compared with the clock.
    const bool maintenance = maintenanceStart_ != 0 || maintenanceEnd_ != 0;
    constexpr int32_t kServiceNotReady = 4;  // CL2LG_EC_ServiceNotReady
    const std::string key = "session-" + std::to_string(++sessions_);
    const std::string typedId =
        req.is_object() && req.contains("ExtAuthkey") && req["ExtAuthkey"].is_string()
            ? req["ExtAuthkey"].get<std::string>()
            : std::string();
    // A moved account signs in on its new continent.
    int32_t home = continentNumber_;
    std::string address = connectionString_;
    // Counts every login that gets here, including those refused by an error code or maintenance.
    const bool dead = !deadAddress_.empty() && Due(dead_);
    if (auto it = homes_.find(typedId); it != homes_.end())
      if (auto other = others_.find(it->second); other != others_.end()) {
        home = it->second;
        address = other->second;
      }
    // An account without a home yet (a new guest after a deletion) goes where the sign-in asks.
    const int32_t demand = req.is_object() && req.contains("DemandContinentNum") &&
                                   req["DemandContinentNum"].is_number_integer()
                               ? req["DemandContinentNum"].get<int32_t>()
                               : 0;
    // With own continent 1 and continent 2 added, an id without a home that asks for 2 gets 2,
    // while one moved to 1 stays on 1. A demand for an unlisted number is ignored.
    if (demand != 0 && demand != home && !homes_.count(typedId))
      if (auto other = others_.find(demand); other != others_.end()) {
        home = demand;
        address = other->second;
      }
    // Applied last so that it wins over any home; the number and the palace data still belong to
    // the real continent.
    if (dead) address = deadAddress_;
    const auto own = Continent(address, home, Now(), Palace(home));
    int64_t created = 0;
    // A refused login still carries a key in its reply, but TypedIdOf does not know it, no account
    // is made and AccountCreateTime stays 0.
    if (!maintenance && code == 0) {
      typedIds_[key] = typedId;
      if (onSession_) onSession_(key, typedId);
      // try_emplace keeps an existing entry, so the creation tick from the first accepted login is
      // repeated at every later one.
      const auto [made, isNew] = created_.try_emplace(typedId, Now() - accountAgeNs_);
      created = made->second;
      if (isNew && demand != 0 && onNewAccount_) onNewAccount_(typedId, home);
    }
    // Maintenance outranks any other error code.
    rsp = {{"ErrCode", maintenance ? kServiceNotReady : code},
           {"IosAddress", "https://store.example.com/ios"},
           {"GoogleAddress", "https://store.example.com/google"},
           {"OneStoreAddress", "https://store.example.com/onestore"},
           {"WorldSessionkey", key},
           {"ContinentConn", own},
           {"CouponUrl", BaseUrl().substr(0, BaseUrl().size() - 1)},
           {"StartTime", maintenanceStart_},
           {"EndTime", maintenanceEnd_},
           {"IsMaintenance", maintenance},
           {"IsShowCouponAndroid", true},
           {"IsShowCouponIos", true},
           {"IsShowMiniGame", true},
           {"IsShowLimitCashPackageIcon", true},
           {"IsShowAccumAttendEventPopup", false},
           {"FirstRecommandPopupType", firstPopupType_},
           {"CountryCodeFromIP", countryFromIP_},
           {"AccountCreateTime", created}};
    for (const auto& [name, on] : switches_)
      if (rsp.contains(name) && rsp[name].is_boolean()) rsp[name] = on;
  } else if (operation == "observeContinent") {
    int32_t number = continentNumber_;
    if (req.is_object() && req.contains("ConitnentNum") &&
        req["ConitnentNum"].is_number_integer()) {
      number = req["ConitnentNum"].get<int32_t>();
    }
    std::string address;
    if (number == continentNumber_) {
      address = connectionString_;
    } else if (auto it = others_.find(number); it != others_.end()) {
      address = it->second;
    }
    rsp = {{"ErrCode", code},
           {"ContinentConn", Continent(address, number, Now(), Palace(number))},
           {"CDN", ""}};
  } else if (operation == "continentCount") {
    // The own continent may also be among the added ones and must count once: own 1 with 2 and 3
    // added gives 1 + 2 - 0 = 3, own 1 with 1 and 2 added gives 1 + 2 - 1 = 2.
    rsp = {{"ErrCode", code}, {"Count", 1 + others_.size() - others_.count(continentNumber_)}};
  } else {
    constexpr std::size_t kPageSize = 8;
    int32_t base = 1;
    if (req.is_object() && req.contains("BaseContinentNumber") &&
        req["BaseContinentNumber"].is_number_integer()) {
      base = req["BaseContinentNumber"].get<int32_t>();
    }
    std::map<int32_t, std::string> all = others_;
    // Written over the copy, so the own address wins when the same number was also added.
    all[continentNumber_] = connectionString_;
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    // The base need not exist itself: with continents 1 to 10, base 1 lists 1 to 8 and base 9
    // lists 9 and 10. A base past the last number gives an empty list.
    for (auto it = all.lower_bound(base); it != all.end() && list.size() < kPageSize; ++it) {
      list.push_back(Continent(it->second, it->first, Now(), Palace(it->first)));
      if (auto ban = bans_.find(it->first); ban != bans_.end())
        list.back()["BanCountryList"] = ban->second;
    }
    rsp = {{"ErrCode", code}, {"List", list}};
  }
  return rsp.dump();
}

}  // namespace devserver
