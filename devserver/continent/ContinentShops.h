// One lord's integrated shops as the continent server keeps them: the shops open by group with
// their close times (commands 464, 463) and the exchanges of cost items for products (465),
// each counted against the product's limit.
//
//   "shops": {"open": [{"ShopGroupType": 1, "ShopType": 2, "closeIn": 86400},
//                      {"ShopGroupType": 3, "ShopType": 1001, "closeIn": 60}],
//             "products": [{"ShopType": 2, "ProductIDX": 1, "BuyItemType": 5960, "BuyCount": 10,
//                           "CostItemType": 5991, "CostCount": 2, "LimitedCount": 5,
//                           "CastleLv": 1, "bought": 0}]}
//
// An exchange is refused (EC_NeedBuildingPrerequisite) below the product's castle level,
// (EC_InvalidParam) for a product not in the shop, a count below 1 or beyond the limit left,
// and (EC_InsufficientItem) when fewer cost items are held; a refusal changes nothing.
// Not thread-safe: the server keeps one per lord on its I/O thread.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/RecordJson.h"
#include "protocol/Commands.h"

namespace devserver {

class ContinentItems;

class ContinentShops {
 public:
  // Empty on success, else why the fixture was refused.
  std::string Load(const base::Json& shops);

  // The reply of a shop command as the reply record's JSON; none for other commands.
  // `castleLevel` is the lord's castle, `items` the lord's stacks (null: none held).
  std::optional<base::Json> Reply(packet_client2continent::CommandID cmd, const base::Json& request,
                                  int64_t now, ContinentItems* items, int castleLevel);

 private:
  struct Shop {
    int group = 0;
    int type = 0;
    int64_t closeIn = 0;  // seconds after the first request
    int64_t closeAt = 0;  // server time, set at the first request
  };
  struct Product {
    int shop = 0;
    int32_t idx = 0;
    uint16_t buyItem = 0, costItem = 0;
    int64_t buyCount = 0, costCount = 0, limit = 0, bought = 0;
    int castleLv = 0;
  };

  base::Json Info(const Shop& shop) const;
  base::Json Exchange(const base::Json& request, ContinentItems* items, int castleLevel);

  std::vector<Shop> shops_;
  std::vector<Product> products_;
  bool timed_ = false;
};

}  // namespace devserver
