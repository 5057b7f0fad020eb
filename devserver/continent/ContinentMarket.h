// One lord's town market as the continent server keeps it: the goods in their slots with their
// sale grades, drawn (seeded) from the market sheet rows of the castle's range, the redraws of
// the current period (commands 75, 76, 77).
//
//   "market": {"seed": 7, "goods": [{"GoodsID": 1, "MarketSaleGradeType": 3}, ...]}
//
// The fixture's goods fill the first slots; the rest, and every redrawn slot, are drawn from the
// goods not on the shelf already. A buy is refused (EC_InvalidParam) for a good not in its slot,
// (EC_InsufficientWallet) when the lord holds less of the good's currency than its sale price;
// else the price is taken, the item added and the slot drawn again. A redraw takes the refresh
// cost in gold coins, then draws every slot. Once the market's period (RWT_MarketGoodsResetTime)
// turns on the server's clock, the next request finds every slot drawn again and no redraw used.
// Not thread-safe: the server keeps one per lord on its I/O thread.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "base/RecordJson.h"
#include "protocol/Commands.h"

namespace devserver {

class ContinentItems;

class ContinentMarket {
 public:
  static constexpr int kSlots = 4;

  ContinentMarket();
  ~ContinentMarket();
  // Empty on success, else why the fixture was refused.
  std::string Load(const base::Json& market);

  std::optional<base::Json> Reply(packet_client2continent::CommandID cmd, const base::Json& request,
                                  base::Json& wallet, ContinentItems* items, int castleLevel,
                                  int64_t now);

 private:
  struct Tables;
  struct Slot {
    int32_t goods = 0;
    int grade = 0;
  };
  // Fills the empty slots; `all` draws every slot again.
  void Draw(int castleLevel, bool all);
  Slot DrawOne(int castleLevel);
  // A new period restocks the shelf and gives the redraws back.
  void TurnPeriod(int castleLevel, int64_t now);

  std::unique_ptr<Tables> tables_;
  std::vector<Slot> slots_;
  int32_t refreshes_ = 0;
  int64_t periodEnd_ = 0;  // 0 until the first request reads the clock
  std::mt19937 random_;
};

}  // namespace devserver
