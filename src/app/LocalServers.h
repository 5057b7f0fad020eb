// The local login, continent and content servers of a default run: threads of this process on
// free loopback ports, stopped with it (or on Stop).
//
//   app::LocalServers servers;
//   if (servers.Start(dataDir / "content")) settings.LoginServerAddress[0] = servers.LoginUrl();
#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/PlatformSdk.h"

namespace devserver {
class ContinentServer;
class LoginServer;
class ContentServer;
}  // namespace devserver

namespace app {

class LocalServers {
 public:
  LocalServers();
  ~LocalServers();
  LocalServers(const LocalServers&) = delete;
  LocalServers& operator=(const LocalServers&) = delete;

  // The content server serves `contentFolder` (created when missing); when it cannot be
  // written, a log line names it and a scratch folder, removed on Stop, serves this run. False,
  // with a log line, when one of them could not listen or no folder can be written; whatever
  // started is stopped again.
  bool Start(const std::filesystem::path& contentFolder);
  // The same, the continent server answering from a fixture file (the sample lord); with
  // `world`, it also plays the world of the `sample_world.json` beside that file, changed by
  // `sample_world_<worldCase>.json` when a case is named, and a second continent server answers
  // from the `sample_continent_2.json` there: the login server lists it as continent 2, to be
  // observed.
  bool Start(const std::filesystem::path& contentFolder, const std::filesystem::path& fixture,
             bool world = false, const std::string& worldCase = {});
  // With a fixture, the continent server holds the lords beside it: "sample" (Aldwin, the
  // fixture's lord), "brenna" (sample_lord_brenna.json: her town on the sample world; the server
  // plays her script) and "no_alliance" (the sample lord's replies without an alliance). A typed
  // id that names one of them signs in as that lord; any other id as `lord`, but for an account
  // the login server made new (after a deletion or a new account), which plays a new lord of its
  // own ("Newcomer1", ...) from a new player's start.
  struct Options {
    bool world = false;
    std::string worldCase;
    std::string lord = "sample";
    // Login on this port, the continent server on the next and the content server on the one
    // after, so that a second client can join this server set; 0: free ports.
    uint16_t port = 0;
  };
  bool Start(const std::filesystem::path& contentFolder, const std::filesystem::path& fixture,
             const Options& options);
  void Stop();
  bool Running() const { return running_; }
  // The login server refuses every login with this maintenance window (server ticks).
  void SetMaintenance(int64_t startTick, int64_t endTick);

  // The local store's purchase of a product id for the signed-in lord: the continent server
  // grants what the package's reward sheets give. Empty when granted, else the refusal (a
  // product the world case's store declines: the store's own words, before any grant).
  std::string PurchaseCashPackage(const std::string& lordID, const std::string& productId);
  // The local store's product list: the world case's "store" entries (empty without them).
  const std::vector<platform::SdkProduct>& StoreProducts() const { return storeProducts_; }
  // The world case's "platformService": what the local platform SDK answers every sign-in with.
  const std::optional<platform::SdkAppStatus>& SdkServiceStatus() const { return sdkStatus_; }

  std::string LoginUrl() const;    // "http://127.0.0.1:<port>/"
  std::string ContentUrl() const;  // the same for the content server
  uint16_t ContinentPort() const;
  uint16_t SecondContinentPort() const;  // 0 when none runs

 private:
  std::unique_ptr<devserver::ContinentServer> continent_;
  std::unique_ptr<devserver::ContinentServer> second_;
  std::unique_ptr<devserver::LoginServer> login_;
  std::unique_ptr<devserver::ContentServer> content_;
  bool running_ = false;
  std::filesystem::path scratch_;  // the stand-in content folder, when one was needed
  std::vector<platform::SdkProduct> storeProducts_;
  std::map<std::string, std::string> storeDeclines_;  // product id -> the store's words
  std::optional<platform::SdkAppStatus> sdkStatus_;
  std::atomic<int> newLords_{0};  // lords made for new accounts, on the login server's threads
};

}  // namespace app
