// The lord's daily reward streams as the continent server keeps them: the seven-day attendance
// cycle, the monthly calendar of the server's month with its day counts, the gold shop's free
// gift, the growth-package level rewards, and the accumulated-attendance events.
//
//   devserver::ContinentAttendance attendance;
//   attendance.Load(fixture["attendance"]);
//   // {"sequential": {"AttendanceCount": 4, "RewardGroupId": 1, "RewardCount": 3,
//   //                 "rewards": [{"ItemType": 3, "ItemCount": 1}, ...seven]},
//   //  "monthly": {"days": [{"ItemType": 3, "ItemCount": 1}, ...cycled over the month],
//   //              "acc": [{"Cnt": 3, "ItemType": 3, "ItemCount": 5}], "claimedBefore": 1},
//   //  "gift": {"RewardList": [...], "waitSeconds": 3600},
//   //  "growth": [{"GrowthCashPackageType": 1, "TownLevel": 5, "ItemType": 3, "Amount": 2}],
//   //  "accumEvents": [{"EventNum": 1, "StartTime": ..., "EndTime": ..., "AttendCnt": 3,
//   //                   "RewardedList": [1], "steps": {"1": [{"ItemType": 3, "ItemCount": 1}]},
//   //                   "takenElsewhere": [3]}]}
//   auto reply = attendance.Reply(cmd, request, now, wallet, items, castleLevel);
//
// The month is the server clock's (UTC): every day of it has a reward, and the days before
// today minus `claimedBefore` start claimed. A claim marks and grants (into `items`); a claim
// that is not due is refused with EC_NoNeedAction and changes nothing; a missed day costs 200
// gold coins, refused with EC_InsufficientWallet when short. An accumulated event's
// `takenElsewhere` steps are taken on the lord's other device just after the first event list:
// that list leaves them out, later ones hold them, and a claim of one is refused EC_NoNeedAction.
// Not thread-safe: the server plays it on its I/O thread.
#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "base/RecordJson.h"
#include "protocol/Commands.h"

namespace devserver {

class ContinentItems;

class ContinentAttendance {
 public:
  // Empty on success, else why the fixture was refused.
  std::string Load(const base::Json& attendance);

  std::optional<base::Json> Reply(packet_client2continent::CommandID cmd, const base::Json& request,
                                  int64_t now, base::Json& wallet, ContinentItems* items,
                                  int castleLevel);

 private:
  void StartMonth(int64_t now);

  base::Json sequential_ = base::Json::object();
  base::Json sequentialRewards_ = base::Json::array();
  base::Json monthDays_ = base::Json::array();
  base::Json monthAcc_ = base::Json::array();
  int claimedBefore_ = 1;
  int year_ = 0, month_ = 0, monthLength_ = 0;
  base::Json takenDays_ = base::Json::array();
  base::Json takenAcc_ = base::Json::array();
  base::Json gift_ = base::Json::array();
  int64_t giftWait_ = 0;
  int64_t nextTake_ = 0;
  bool giftStarted_ = false;
  base::Json growth_ = base::Json::array();
  base::Json growthTaken_ = base::Json::object();
  base::Json accumEvents_ = base::Json::array();
};

}  // namespace devserver
