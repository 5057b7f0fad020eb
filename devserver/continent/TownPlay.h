// One lord's town state that the continent server changes by the lord's own commands: the
// rental of the period work slot bought with gold, the prisoners held and released (and the
// prison's history of it, newest first, an amnesty's too, paged as the client asks), and the
// spirits of the resting place revived with holy water or gold or dismissed (and its holy water
// recharged, when set), and the wounded
// units waiting in the hospital dismissed. Until
// a command changes a part, its replies stay the scripted ones; from then on they come from here.
//
//   devserver::TownPlay town;
//   auto reply = town.Reply(CommandID::ExtendPeriodHammerByGoldCoin, request, now, wallet,
//                           [&](CommandID cmd) { return scriptedReplyOf(cmd); });
//
// Not thread-safe: the server plays it on its I/O thread.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "base/RecordJson.h"
#include "protocol/Commands.h"
#include "tables/enums/SystemEnums.h"

namespace devserver {

class TownPlay {
 public:
  // The lord's scripted reply to a command, its moments on the server's clock.
  using Scripted = std::function<base::Json(packet_client2continent::CommandID)>;

  TownPlay();
  ~TownPlay();

  // Holy water comes back by `amount` every `seconds` from the resting place's next recharge
  // on, up to its maximum (a full resting place has no recharge pending); 0 seconds: never.
  void SetHolyWaterRecharge(int64_t seconds, int64_t amount) {
    rechargeSeconds_ = seconds;
    rechargeAmount_ = amount;
  }

  // Receives the units a revival brings back to the town (a UnitObj list).
  std::function<void(const base::Json& units)> grantTroops;
  // Spends the lord's resting-place coins: false, spending none, when fewer are held. Unset
  // without an inventory, so a revival by coins is left unplayed.
  std::function<bool(int64_t coins)> payCoins;

  // The reply to one of the commands played here; none for the others, or for a reply that
  // nothing here has changed yet. `what` tells the log what was done.
  // A repair kit takes the wall's whole damage away; false for a lord whose town is not scripted.
  bool RepairWallWhole(const Scripted& scripted, std::string* what);

  std::optional<base::Json> Reply(packet_client2continent::CommandID cmd, const base::Json& request,
                                  int64_t now, base::Json& wallet, const Scripted& scripted,
                                  std::string* what = nullptr);
  // An emperor's amnesty empties the prison, whatever each prisoner's term: the freed prisoners
  // (PrisonerInfo JSON), none for a lord whose prison is not scripted. The prison's history
  // keeps it as one entry.
  base::Json Amnesty(int64_t now, const Scripted& scripted);
  // The holy water the resting place got back by `now` on its own clock (0 when no recharge
  // was due), so the server can tell the lord without waiting to be asked.
  int64_t RechargeDue(int64_t now, const Scripted& scripted);

 private:
  base::Json ExtendRental(const base::Json& request, int64_t now, base::Json* wallet,
                          std::string* what);
  base::Json ReleaseBySlot(const base::Json& request, int64_t now, const Scripted& scripted,
                           std::string* what);
  base::Json ReleaseAll(int64_t now, const Scripted& scripted, std::string* what);
  // A TownPrisonResult entry on top of the prison's history.
  void Record(base::Json entry, const Scripted& scripted);
  enum class Pay { HolyWater, Gold, Coins };
  base::Json Revive(const base::Json& request, Pay pay, base::Json& wallet, std::string* what);
  base::Json DismissSpirits(const base::Json& request, std::string* what);
  int32_t ConstInt(nDataTables::ConstValueType type);
  base::Json RepairWall(int64_t now, std::string* what);
  base::Json PutOutFire(int64_t now, base::Json& wallet, std::string* what);
  base::Json DismissWounded(const base::Json& request, std::string* what);
  // The recharges due by `now`, applied to the held resting place.
  void Recharge(int64_t now, std::string* what);

  std::optional<base::Json> hammers_;    // the MyHammerInfo reply, once a rental was bought
  std::optional<base::Json> prisoners_;  // the GetPrisonerInfoList reply, once one was released
  std::optional<base::Json> history_;    // the TownPrisonResult list, newest first
  std::optional<base::Json> resting_;    // the GetRestingPlaceInfo reply, once one was revived
  std::optional<base::Json> wall_;  // the MyTownInfo reply, once the wall was repaired or put out
  std::optional<base::Json> treatment_;  // the MyTownTreatmentInfo reply, once one was dismissed
  int64_t rechargeSeconds_ = 0, rechargeAmount_ = 0;
  struct Tables;
  std::shared_ptr<Tables> tables_;
};

}  // namespace devserver
