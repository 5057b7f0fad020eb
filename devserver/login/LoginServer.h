// The local login server over loopback HTTP: the PUT operations (loginByExtAuth,
// loginByExtAuthForTest, observeContinent, continentCount, listContinent) answering JSON whose
// ConnectionString points at a local continent server, and the coupon service's GET /coupon
// ("code,message"). Counts and records requests, and fails them on demand for tests.
//
//   devserver::LoginServer login;
//   login.SetContinent("127.0.0.1:" + std::to_string(continent.Port()), 1);
//   login.AddContinent("127.0.0.1:" + std::to_string(second.Port()), 2);   // the world list
//   login.Start();                                   // 127.0.0.1, a free port
//   settings.LoginServerAddress[0] = login.BaseUrl();   // "http://127.0.0.1:<port>/"
//   login.FailNext("loginByExtAuth", 500, 2);        // the next two answer 500
//   login.SetErrCode("loginByExtAuth", 5);           // CL2LG_EC_MismatchProtocolVer
//   login.SetMaintenance(startTick, endTick);        // logins refused with the window
//   login.RequestCount("loginByExtAuth");
//
// Threads: requests are handled on the server's threads; every method here is thread-safe.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace httplib {
class Server;
}

namespace devserver {

class LoginServer {
 public:
  LoginServer();
  ~LoginServer();
  LoginServer(const LoginServer&) = delete;
  LoginServer& operator=(const LoginServer&) = delete;

  // Port 0 picks a free one. False when the server could not listen.
  bool Start(const std::string& host = "127.0.0.1", int port = 0);
  void Stop();
  int Port() const { return port_; }
  // "http://host:port/"
  std::string BaseUrl() const;

  // The server's clock runs this far from the wall clock, as the continent servers' do.
  void SetClockOffset(int64_t nanoseconds);

  // The lord's own continent: every login reply names it.
  void SetContinent(std::string connectionString, int32_t continentNumber);
  // Another continent of the world list (an empty address lists it as not ready). The list
  // pages by continent number, 8 to a page; observing a number outside it answers an empty
  // address.
  void AddContinent(std::string connectionString, int32_t continentNumber);
  // The countries (ISO codes, as the phone's network gives them) the continent takes no lord
  // from: its list entries name them, and a client leaves it out of its list.
  void SetBannedCountries(int32_t continentNumber, std::vector<std::string> countries);
  // The account of the typed id now lives on that continent (a town moved there): its logins
  // name that continent. False for a number neither set nor added. An account is created at its
  // first login, which every login reply's AccountCreateTime tells.
  bool MoveAccount(const std::string& typedId, int32_t continentNumber);
  // The continent's palace as it tells it (a ShortPalaceSummaryInfo as JSON): its name, palace
  // type, siege and emperor then show the same in the lists and observation replies.
  void SetPalace(int32_t continentNumber, nlohmann::ordered_json summary);
  // Replies to the operation carry this ErrCode (0 again to clear).
  void SetErrCode(const std::string& operation, int32_t errCode);
  // The servers are under maintenance from `startTime` to `endTime` (server ticks): both login
  // operations answer CL2LG_EC_ServiceNotReady with the window. (0, 0) ends it.
  void SetMaintenance(int64_t startTime, int64_t endTime);
  // The next `times` requests of the operation ("coupon" for the GET) answer this status, once
  // `after` more have been answered as usual (a server that goes down later in the run).
  void FailNext(const std::string& operation, int status, int times = 1, int after = 0);
  // The next `times` replies to the operation are this text as it stands, with status 200: a
  // server that lies (text that is not JSON, fields of the wrong kind, absurd values). Lies
  // told for one operation queue up, each after the one before.
  void LieNext(const std::string& operation, std::string body, int times = 1);
  // The next `times` requests of the operation, once `after` more have been answered, are held
  // unanswered until the caller gives up or the server stops (a server that hangs).
  void HoldNext(const std::string& operation, int times = 1, int after = 0);
  // The next `times` replies to the operation carry this ErrCode, once `after` more have been
  // answered as usual (a refusal that comes later in the run, such as at a re-login).
  void ErrorNext(const std::string& operation, int32_t errCode, int times = 1, int after = 0);
  // The next `times` login replies name a continent that cannot be reached in place of the
  // real one, once `after` more have named the real one: `Closed` a port nobody listens on (the
  // connect is refused), `Full` a listener whose queue is full (the connect never completes).
  // Empty when set, else why not.
  enum class DeadContinent { Closed, Full };
  std::string SetDeadContinent(DeadContinent kind, int times = 1, int after = 0);
  // The coupon service's reply text ("0,OK" by default) while no codes are set.
  void SetCouponReply(std::string text);
  // With codes set, the coupon service plays them: each code pays its items once per lord
  // ("0,OK"), through the grant; a code used by that lord answers 12, an unknown one 11, a grant
  // that fails 13.
  using CouponItems = std::vector<std::pair<uint16_t, int64_t>>;
  void SetCoupons(std::map<std::string, CouponItems> coupons);
  // Delivers a coupon's items to the lord; empty when delivered, else why not.
  void OnCouponGrant(
      std::function<std::string(const std::string& lordUUID, const CouponItems& items)> grant);
  // A boolean switch of the login reply (IsShowAccumAttendEventPopup, IsShowMiniGame, ...).
  void SetSwitch(const std::string& name, bool on);
  // The popup the client greets the lord with after login (FirstRecommandPopupType, 0 for none).
  void SetFirstPopupType(uint16_t type);
  // The country the login reply says the player's address is in ("KR" by default).
  void SetCountryFromIP(std::string country);
  // How long before its first login each account was made (0: made at that login).
  void SetAccountAge(int64_t seconds);

  // Every login hands out a fresh session key for the typed id it names (`ExtAuthkey`); the
  // hook hears each pair (the local continent server maps the key to the id's lord). It runs on
  // a request thread and must not call back into this server. Keys and ids are never logged.
  void OnSession(
      std::function<void(const std::string& sessionKey, const std::string& typedId)> hook);
  // A login that asks for a continent (DemandContinentNum: the account before it was deleted or
  // left for a new one) with a typed id this server has never seen makes a new account: the
  // hook hears the id and the continent it signs in on, before the reply goes out. The same
  // rules as OnSession's hook.
  void OnNewAccount(std::function<void(const std::string& typedId, int32_t continentNumber)> hook);
  // The typed id a session key was handed out for; empty for a key this server never gave.
  std::string TypedIdOf(const std::string& sessionKey) const;

  int RequestCount(const std::string& operation) const;
  // The request bodies (PUT) or query strings (GET) received, oldest first.
  std::vector<std::string> Requests(const std::string& operation) const;

 private:
  struct Fault {
    int status = 0;
    int times = 0;
    int after = 0;
  };
  // Whether the fault is due now, counting the request against it (under mutex_).
  static bool Due(Fault& fault);
  // The status to fail with, or 0; records the request.
  int Record(const std::string& operation, std::string body);
  // Holds the request if a hold is due, until the server stops or a bound passes.
  void HoldIfDue(const std::string& operation);
  std::string Reply(const std::string& operation, const std::string& body);
  std::string CouponReply(const std::string& code, const std::string& lord);
  int64_t Now() const;

  // Set before the server starts; read by its thread.
  std::atomic<int64_t> clockOffset_{0};
  std::unique_ptr<httplib::Server> server_;
  std::thread thread_;
  int port_ = 0;
  std::string host_;

  mutable std::mutex mutex_;
  std::string connectionString_ = "127.0.0.1:7001";
  int32_t continentNumber_ = 1;
  std::map<int32_t, std::string> others_;              // by continent number
  std::map<int32_t, nlohmann::ordered_json> palaces_;  // by continent number
  std::map<int32_t, std::vector<std::string>> bans_;   // by continent number
  std::map<std::string, int32_t> homes_;               // typed id -> continent, once moved
  std::map<std::string, int64_t> created_;             // typed id -> its first login's tick
  // Under mutex_.
  const nlohmann::ordered_json* Palace(int32_t continentNumber) const;
  std::map<std::string, int32_t> errCodes_;
  std::map<std::string, Fault> faults_;
  std::map<std::string, Fault> holds_;
  std::map<std::string, Fault> errors_;  // status is the ErrCode
  Fault dead_;                           // login replies naming deadAddress_
  std::string deadAddress_;
  std::vector<int> deadSockets_;  // the full listener and what fills its queue
  bool stopping_ = false;
  std::condition_variable stopped_;
  struct Lie {
    std::string body;
    int times = 0;
  };
  std::map<std::string, std::deque<Lie>> lies_;
  // The lie to tell, if one is due (under mutex_).
  std::optional<std::string> TakeLie(const std::string& operation);
  std::map<std::string, std::vector<std::string>> requests_;
  std::string couponReply_ = "0,OK";
  std::map<std::string, CouponItems> coupons_;
  std::map<std::string, std::vector<std::string>> couponsUsedBy_;  // code -> lords
  std::function<std::string(const std::string&, const CouponItems&)> couponGrant_;
  std::map<std::string, bool> switches_;
  uint16_t firstPopupType_ = 0;
  std::string countryFromIP_ = "KR";
  int64_t accountAgeNs_ = 0;
  int64_t maintenanceStart_ = 0;
  int64_t maintenanceEnd_ = 0;
  uint64_t sessions_ = 0;
  std::map<std::string, std::string> typedIds_;  // session key -> typed id
  std::function<void(const std::string&, const std::string&)> onSession_;
  std::function<void(const std::string&, int32_t)> onNewAccount_;
};

}  // namespace devserver
