// The world one connection plays: the sample continent's viewport, the lord's town, troops and
// resources, and the marches the lord sends, moved through their states by a clock. Replies for
// the march and viewport commands are derived from this state; every state change gives the
// notification the client hears for it.
//
//   devserver::ContinentWorld world;
//   world.Load(fixture["world"], lordReplies);              // the sample lord's town and wallet
//   auto reply = world.Reply(CommandID::SingleMarch, request, now);   // none: not a world command
//   for (auto& [id, body] : world.Advance(now)) push(id, body);
//
// A march: out (moving) -> arrived -> gathering (a resource field) or fighting (anything else)
// -> returning -> home, where its troop rejoins the town and a gather's load joins the wallet.
// The fixture's "pushes" (notification name, "after" and "every" seconds, "body") are sent on the
// same clock, e.g. another lord's world-treasure skill while the lord watches the map.
// Not thread-safe: the server keeps one per connection on its I/O thread.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/RecordJson.h"
#include "protocol/Commands.h"

namespace devserver {

class ContinentWorld {
 public:
  // `world` is the fixture's "world" object; `lord` maps command names to the scripted replies
  // the town, troops and wallet start from. Empty on success, else why it was refused.
  std::string Load(const base::Json& world, const std::map<std::string, base::Json>& lord);
  bool Loaded() const { return loaded_; }
  // The lord's wallet as this world has it (Wallet record JSON).
  const base::Json& Wallet() const { return wallet_; }
  base::Json& MutableWallet() { return wallet_; }

  // The reply of a command this world plays, as the reply record's JSON; none otherwise.
  std::optional<base::Json> Reply(packet_client2continent::CommandID cmd, const base::Json& request,
                                  int64_t now);
  // Moves every march to `now`; the notifications of the changes, in order.
  std::vector<std::pair<packet_client2continent::NotiID, base::Json>> Advance(int64_t now);

 private:
  struct March {
    std::string uuid;
    std::vector<int32_t> dst;
    uint16_t foType = 0;
    uint16_t purpose = 0;
    uint16_t state = 0;  // SingleMarchCurrentState
    int64_t begin = 0, end = 0;
    int64_t stayEnd = 0;  // gathering or fighting ends
    base::Json units = base::Json::array();
    bool gathering = false;
  };

  base::Json MarchInfo(const March& m) const;
  base::Json FieldMarch(const March& m) const;
  int64_t Duration(const std::vector<int32_t>& dst) const;
  void AddUnits(const base::Json& units, int sign);
  void AddResource(uint16_t type, int64_t amount);
  void Send(March m, int64_t now);
  uint16_t FarmResourceAt(const std::vector<int32_t>& pos, bool& found) const;

  bool loaded_ = false;
  std::vector<int32_t> town_{500, 500};
  double secondsPerTile_ = 2;
  int64_t gatherSeconds_ = 30, battleSeconds_ = 2, gatherAmount_ = 3000;
  base::Json viewport_ = base::Json::object();
  base::Json troops_ = base::Json::array();       // UnitObj list
  base::Json wallet_ = base::Json::object();      // Wallet
  base::Json sendAtStart_ = base::Json::array();  // marches sent at the first move of the clock
  std::vector<March> marches_;
  int next_ = 1;
  std::optional<base::Json> hostile_;         // the fixture's hostile march, until it starts
  base::Json watched_ = base::Json::array();  // SingleMarchInfoFromWatchTower list

  // A fixture's timed push: `after` seconds past the first move of the clock, then again every
  // `every` seconds when that is above 0.
  struct TimedPush {
    packet_client2continent::NotiID id{};
    base::Json body;
    int64_t after = 0, every = 0;
    int64_t due = -1;  // set at the first move of the clock
  };
  std::vector<TimedPush> pushes_;
};

}  // namespace devserver
