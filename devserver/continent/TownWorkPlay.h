// One lord's town work as the continent server plays it: the buildings and their build slots
// (construction, upgrade, demolition, cancel with its refund, finish, the gold and instant
// forms), the resource buildings' production and its collection, the academy's research, the
// battle workshop's crafts and the statue's skills. Costs and times come from the sheets the
// client reads, raised or cut by the lord's effects as the client's own rules do; each cost is
// taken from the lord's wallet, and a work short of it is refused.
//
//   devserver::TownWorkPlay work;
//   TownWorkPlay::Context ctx{&wallet, buffs, scripted};
//   if (auto reply = work.Reply(CommandID::ConstructBuilding, request, now, ctx)) ...
//
// The state starts from the lord's scripted replies at its first command. Not thread-safe: the
// server plays it on its I/O thread, which holds the sheets.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "base/RecordJson.h"
#include "protocol/Commands.h"

namespace devserver {

class TownWorkPlay {
 public:
  struct Context {
    base::Json* wallet = nullptr;  // the lord's Wallet record JSON
    base::Json buffs;              // the lord's BuffEffectInfo (its effect lists)
    // The lord's scripted reply to a command, its moments on the server's clock.
    std::function<base::Json(packet_client2continent::CommandID)> scripted;
    // The work-slot list of a rental bought since (TownPlay), none before one.
    std::function<std::optional<base::Json>()> rentedHammers;
    // Starts a timed buff of the lord's ({"BuffID", "seconds"}).
    std::function<void(const base::Json& buff)> grantBuff;
    // Units that join the lord's troops in town (a UnitObj list).
    std::function<void(const base::Json& units)> addTownUnits;
    // Nanoseconds speed-up items took off a town work ("tech", "hammer:<slot>").
    std::function<int64_t(const std::string& key)> shortened;
    // The lord's items: the count held, taking some (false, taking none, when fewer are held)
    // and giving some back. Without them the lord holds no item a build row asks for.
    std::function<int64_t(uint16_t type)> heldItem;
    std::function<bool(uint16_t type, int64_t count)> takeItem;
    std::function<void(uint16_t type, int64_t count)> grantItem;
  };

  // The reply to a command played here, none for the others; `what` tells the log what was done.
  std::optional<base::Json> Reply(packet_client2continent::CommandID cmd, const base::Json& request,
                                  int64_t now, Context& ctx, std::string* what = nullptr);

  // The level of the lord's first building of a type as this town has it; none before the town
  // has been read.
  std::optional<int> BuildingLevel(int type) const;
  bool Loaded() const { return loaded_; }
  // The town's nation and the one its castle's upgrade waits to bring, over a MyTownInfo reply.
  void OverlayTown(base::Json& townReply) const;
  // A nation change bought outright.
  void SetNation(uint16_t nation) {
    nation_ = nation;
    wannabe_ = 0;
  }
  // A skill's craft: the workshop's running craft done now, or else `count` of the first weapon
  // its level makes added to the lord's; what was done, for the log.
  std::string CraftBySkill(int64_t count, int64_t now, Context& ctx);
  // When the builder of hammer slot `slot` ends its work (what an alliance help on it
  // shortens); none while it is idle or the town has not been played.
  std::optional<int64_t> HammerEnd(int slot) const;
  // When the running research ends (what an alliance help on it shortens); none without one.
  std::optional<int64_t> ResearchEnd() const {
    if (!loaded_ || research_.value("State", 0) != 2) return std::nullopt;  // TTRWS_Researching
    return research_.value("EndTick", int64_t{0});
  }

 private:
  struct Rules;
  void Load(Context& ctx, int64_t now);
  void Advance(int64_t now, Context& ctx);
  // The research's end less what speed-up items took off it.
  int64_t ResearchEndOf(Context& ctx) const;

  base::Json Construct(packet_client2continent::CommandID cmd, const base::Json& request,
                       int64_t now, Context& ctx, std::string* what);
  base::Json Upgrade(packet_client2continent::CommandID cmd, const base::Json& request, int64_t now,
                     Context& ctx, std::string* what);
  base::Json Demolish(packet_client2continent::CommandID cmd, const base::Json& request,
                      int64_t now, Context& ctx, std::string* what);
  base::Json FinishHammer(packet_client2continent::CommandID cmd, const base::Json& request,
                          int64_t now, Context& ctx, std::string* what);
  base::Json CancelHammer(const base::Json& request, int64_t now, Context& ctx, std::string* what);
  base::Json Collect(const base::Json& request, int64_t now, Context& ctx, std::string* what);
  base::Json Research(packet_client2continent::CommandID cmd, const base::Json& request,
                      int64_t now, Context& ctx, std::string* what);
  base::Json ResearchDone(packet_client2continent::CommandID cmd, int64_t now, Context& ctx,
                          std::string* what);
  base::Json Craft(packet_client2continent::CommandID cmd, const base::Json& request, int64_t now,
                   Context& ctx, std::string* what);
  base::Json CraftDone(packet_client2continent::CommandID cmd, int64_t now, Context& ctx,
                       std::string* what);
  base::Json Discard(const base::Json& request, std::string* what);
  base::Json UseStatue(const base::Json& request, int64_t now, Context& ctx, std::string* what);
  base::Json Wannabe(packet_client2continent::CommandID cmd, const base::Json& request, int64_t now,
                     Context& ctx, std::string* what);
  void ApplyWannabeNation();
  base::Json Move(const base::Json& request, std::string* what);

  base::Json* BuildingAt(int pos);
  base::Json* HammerOfSlot(int slot);
  base::Json* FreeHammer(int64_t now, Context& ctx);
  base::Json Hammers(Context& ctx) const;
  // Starts timed work on the slot, or ends it at once for an instant form.
  void StartHammer(base::Json& hammer, int state, const base::Json& building, int64_t now,
                   int64_t end);
  void EndHammerWork(base::Json& hammer, int64_t end);
  void RestartProduction(int pos, int64_t now);

  bool loaded_ = false;
  base::Json buildings_ = base::Json::array();  // BuildingObj list
  base::Json hammers_ = base::Json::array();    // HammerObj list
  base::Json farms_ = base::Json::array();      // TownFarmInfo list
  base::Json research_;                         // TownTechResearchInfo
  base::Json learned_ = base::Json::array();    // TechnologyInfo list
  base::Json workshop_;                         // MyTownBattleWorkshopInfo
  base::Json weapons_ = base::Json::array();    // DefenseWeaponObj list
  bool weaponsChanged_ = false;
  base::Json statue_;                  // RspGetStatueInfo_data
  uint16_t nation_ = 0, wannabe_ = 0;  // the town's NationType and the wished one (0: none)
  int64_t statueReset_ = 0;  // the next moment the statue's free uses come back (0: not yet set)
  // What each running work was charged, by the key of the work ("hammer:<slot>", "tech",
  // "craft"): a cancel gives it back.
  std::map<std::string, base::Json> charged_;
  int nextUUID_ = 1;
  std::shared_ptr<Rules> rules_;
};

}  // namespace devserver
