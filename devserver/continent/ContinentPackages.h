// The lord's cash-package offers as the continent server keeps them: normal offers with their
// buy counts and sale windows, action offers with the buys left, gold and group buy counts, the
// initial-limit list, voucher and growth schedules and states, and the recommend list; with the
// replies of the package list commands derived from that state, and the purchases the store
// grants.
//
//   devserver::ContinentPackages packages;
//   packages.Load(fixture["packages"]);
//   // {"IsRemoveBand": false,
//   //  "normal": [{"ScheduleUUID": "n-1", "NormalCashPackageGroupType": 1,
//   //              "NormalCashPackageType": 1, "BuyCnt": 0, "StartTime": 0, "EndTime": 9e18}],
//   //  "action": [{"ScheduleUUID": "a-1", "ActionCashPackageType": 1, "RemainBuyCnt": 1,
//   //              "ExpireTime": 9e18, "IsNew": true}],
//   //  "gold": [], "group": [], "initialLimitUse": [], "recommend": [],
//   //  "voucher": {"PackageList": [], "StateList": []}, "growth": {...}}
//   auto reply = packages.Reply(CommandID::GetNormalCashPackageInfo);   // none: not its command
//   if (packages.AddDueActions(now)) ...   // a held-back action offer joined: push bit 30
//   std::string refused = packages.Buy(2, 1, /*maxBuy*/ 1);             // "" when granted
//
// A normal or gold offer limited to `maxBuy` buys, a normal offer whose sale ended before `now`,
// or an action offer with no buy left, refuses with EC_CashPackageBuyConditionFail and changes
// nothing; an action offer bought out leaves; a group counts its buys per group, up to the group's
// `MaxBuyCount`. Not thread-safe: the server plays it on its I/O thread.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/RecordJson.h"
#include "protocol/Commands.h"

namespace devserver {

class ContinentPackages {
 public:
  // Empty on success, else why the fixture was refused.
  std::string Load(const base::Json& packages);

  // With `now` (the server time, 0 for none) the normal offers whose sale ended are no longer
  // listed: an ended offer is not on sale.
  std::optional<base::Json> Reply(packet_client2continent::CommandID cmd, int64_t now = 0) const;
  // The same, for the commands that change the lord's state: the voucher's day reward (325) and
  // a growth package's level reward (327, refused above `castleLevel`, taken twice or not bought)
  // go into `items` (the lord's inventory's grant). `now` is the server time.
  std::optional<base::Json> Reply(packet_client2continent::CommandID cmd, const base::Json& request,
                                  int64_t now, const std::function<void(uint16_t, int64_t)>& items,
                                  int castleLevel = 0);

  // One purchase of a package of `group` (CashSalesGroupType) and `type`; `maxBuy` is the
  // sheet's buy limit of a limited normal package, 0 for none; `now` 0 takes no time into
  // account. The error's name, or empty.
  std::string Buy(int group, int type, int maxBuy, int64_t now = 0);
  // A voucher bought at `now`: refused while a voucher of its group runs; else its state runs
  // to the end of its last reward day (UTC).
  std::string BuyVoucher(int type, int64_t now);
  // The fixture's held-back action offers ("actionLater": [{"after": s, "expiresIn": s,
  // "offer": {...}}]) join the lord's offers `after` seconds past the lord's first fetch of
  // them, ending `expiresIn` seconds after they joined. True when one joined at `now`.
  bool AddDueActions(int64_t now);

 private:
  bool removeBand_ = false;
  base::Json normal_ = base::Json::array();
  base::Json action_ = base::Json::array();
  base::Json gold_ = base::Json::array();
  base::Json group_ = base::Json::array();
  base::Json initialLimitUse_ = base::Json::array();
  base::Json recommend_ = base::Json::array();
  base::Json voucher_ = {{"PackageList", base::Json::array()}, {"StateList", base::Json::array()}};
  base::Json growth_ = {{"PackageList", base::Json::array()}, {"StateList", base::Json::array()}};
  struct LaterAction {
    int64_t after = 0, expiresIn = 0;
    base::Json offer;
  };
  std::vector<LaterAction> later_;
  int64_t firstActionFetch_ = -1;
  // The UTC day of each voucher type's last take: its IsTakeToday clears when the day turns.
  std::vector<std::pair<int, int64_t>> takenOn_;
  struct Tables;
  std::shared_ptr<Tables> tables_;
  void TurnVoucherDays(int64_t now);
  std::optional<base::Json> TakeGrowth(const base::Json& request, int castleLevel,
                                       const std::function<void(uint16_t, int64_t)>& items);
  std::optional<base::Json> TakeVoucher(const base::Json& request, int64_t now,
                                        const std::function<void(uint16_t, int64_t)>& items);
};

}  // namespace devserver
