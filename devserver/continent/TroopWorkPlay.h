// One lord's troop work as the continent server plays it: the barracks' trainings (charged,
// finished with gold, cancelled with their refund, collected into the town's troops), the
// hospital's treatment of the wounded (the same forms; a cancel sends them back to wait), and the
// town's coach and shipwreck gathers. Costs and times come from the sheets the client reads,
// raised or cut by the lord's effects as the client's own rules do; a work short of its cost is
// refused.
//
//   devserver::TroopWorkPlay troops;
//   TroopWorkPlay::Context ctx;  // wallet, buffs, scripted replies, buildings, troops, items
//   if (auto reply = troops.Reply(CommandID::TrainUnit, request, now, ctx, &what)) ...
//
// The state starts from the lord's scripted replies at its first command. Not thread-safe: the
// server plays it on its I/O thread.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "base/Random.h"
#include "base/RecordJson.h"
#include "protocol/Commands.h"

namespace devserver {

class TroopWorkPlay {
 public:
  struct Context {
    base::Json* wallet = nullptr;  // the lord's Wallet record JSON
    base::Json buffs;              // the lord's BuffEffectInfo (its effect lists)
    // The lord's scripted reply to a command, its moments on the server's clock.
    std::function<base::Json(packet_client2continent::CommandID)> scripted;
    // The lord's buildings now (BuildingObj list).
    std::function<base::Json()> buildings;
    // The town's troops where the world keeps them (a UnitObj list), and units joining them;
    // without these the troops are kept here and MyTroopInTown is answered here.
    std::function<base::Json()> townUnits;
    std::function<void(const base::Json& units)> addTownUnits;
    // How many of an item the lord holds; takes items of the lord's; gives items to the lord.
    std::function<int64_t(uint16_t type)> heldItem;
    std::function<void(uint16_t type, int64_t count)> takeItem;
    std::function<void(uint16_t type, int64_t count)> grantItem;
    // Nanoseconds speed-up items took off a work ("train:<pos>", "treat").
    std::function<int64_t(const std::string& key)> shortened;
    // The kind of shipwreck box waiting, given the one this play would have (WreckItemType).
    std::function<uint16_t(uint16_t kind)> wreckKind;
  };

  explicit TroopWorkPlay(uint32_t seed = 1);

  // When the running treatment ends (what an alliance help on it shortens); none without one.
  std::optional<int64_t> TreatmentEnd() const;
  // The reply to a command played here, none for the others; `what` tells the log what was done.
  std::optional<base::Json> Reply(packet_client2continent::CommandID cmd, const base::Json& request,
                                  int64_t now, Context& ctx, std::string* what = nullptr);

 private:
  struct Rules;
  void Load(Context& ctx);
  void Advance(int64_t now, Context& ctx);
  int64_t EndOf(const base::Json& work, const std::string& key, Context& ctx) const;

  base::Json Train(packet_client2continent::CommandID cmd, const base::Json& request, int64_t now,
                   Context& ctx, std::string* what);
  base::Json TrainingDone(packet_client2continent::CommandID cmd, const base::Json& request,
                          int64_t now, Context& ctx, std::string* what);
  base::Json Treat(packet_client2continent::CommandID cmd, const base::Json& request, int64_t now,
                   Context& ctx, std::string* what);
  base::Json TreatmentDone(packet_client2continent::CommandID cmd, int64_t now, Context& ctx,
                           std::string* what);
  base::Json DismissWounded(const base::Json& request, std::string* what);
  base::Json GatherCoach(int64_t now, Context& ctx, std::string* what);
  base::Json GatherWreck(int64_t now, Context& ctx, std::string* what);

  base::Json* TrainingAt(int pos);
  base::Json TownUnits(Context& ctx) const;
  void AddTownUnits(const base::Json& units, Context& ctx);
  int CastleLevel(Context& ctx) const;
  // The coach's next reward and the time from which it can be gathered, after `gathers`.
  void NextCoach(int64_t now, Context& ctx);

  bool loaded_ = false;
  base::Json trainings_ = base::Json::array();  // TownTrainingInfo list
  base::Json treatment_;                        // TownTreatmentInfo
  base::Json troops_ = base::Json::array();     // UnitObj list, when the world keeps none
  std::string troopUUID_ = "troop-town";
  base::Json coach_;  // MyTownCoachInfo
  int coachGathers_ = 0;
  base::Json wreck_;  // MyTownShipwreckInfo
  int64_t wreckRespawnSec_ = 0;
  // What each running work was charged ("train:<pos>", "treat"): a cancel gives it back.
  std::map<std::string, base::Json> charged_;
  base::Random random_;
  std::shared_ptr<Rules> rules_;
};

}  // namespace devserver
