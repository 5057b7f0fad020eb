// What the continent server plays of the lords' nations: the gold price of a nation change
// (the change item's price from the item sheet, cut by the sale buff's percent while a seasonal
// event carrying that buff runs, through the client's own price rule) and the alliance's
// national treasures (46), one entry per nation and treasure level among the members.
//
//   devserver::NationPlay nations;
//   int64_t price = nations.ChangePrice(onSale);                 // 500, or 350 at 30 %
//   base::Json reply = devserver::NationalTreasureReply(members);   // {"TreasureList": [...]}
//
// Not thread-safe: the server plays it on its I/O thread.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/RecordJson.h"

namespace devserver {

class NationPlay {
 public:
  NationPlay();
  ~NationPlay();
  // 0 without the built-in sheets or the item's row.
  int64_t ChangePrice(bool onSale);

 private:
  struct Tables;
  std::unique_ptr<Tables> tables_;
};

// One alliance member as the treasures count it: its nation and its treasure building's level
// (0: none).
struct TreasureHolder {
  uint16_t nation = 0;
  int32_t level = 0;
};
base::Json NationalTreasureReply(const std::vector<TreasureHolder>& members);

// Whether a seasonal event of `events` (a GetSeasonEventMainInfoList reply) carrying the sale
// buff runs at `now`; `subInfo` gives an event's GetSeasonEventSubInfo reply by its id.
template <class SubInfo>
bool NationChangeOnSale(const base::Json& events, int64_t now, SubInfo&& subInfo) {
  constexpr int kSaleBuff = 264;  // BEIT_ChangeNationCost_99
  if (!events.is_object() || !events.contains("EventList") || !events["EventList"].is_array())
    return false;
  for (const auto& e : events["EventList"]) {
    if (!e.is_object()) continue;
    const int64_t start = e.value("StartTime", int64_t{0});
    const int64_t end = e.value("EndTime", int64_t{0});
    if (now < start || now >= end) continue;
    const base::Json sub = subInfo(e.value("EventID", std::string()));
    if (!sub.is_object() || !sub.contains("BuffTypeEventList")) continue;
    for (const auto& b : sub["BuffTypeEventList"])
      if (b.is_object() && b.value("BuffType", 0) == kSaleBuff) return true;
  }
  return false;
}

}  // namespace devserver
