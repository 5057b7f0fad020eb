/*
 * Answers the shop commands from two lists that Load fills from a JSON fixture. Reply is the entry
 * point: it fixes the close times on the first shop command, then answers both queries through
 * Info or hands the purchase to Exchange. Shops and products are separate lists joined by shop
 * type, and the purchase count that Exchange raises is what Info reports afterwards.
 */
#include "devserver/continent/ContinentShops.h"

#include "devserver/continent/ContinentItems.h"

namespace devserver {

namespace pc = packet_client2continent;
using pc::CommandID;

namespace {

constexpr int64_t kShopSec = 1000000000;

base::Json ShopError(const char* name) { return base::Json{{"Error", name}}; }

}  // namespace

std::string ContinentShops::Load(const base::Json& shops) {
  if (!shops.is_object()) return "\"shops\" is not an object";
  shops_.clear();
  products_.clear();
  for (const base::Json& s : shops.value("open", base::Json::array())) {
    if (!s.is_object() || !s.contains("ShopType")) return "a shop lacks \"ShopType\"";
    shops_.push_back({s.value("ShopGroupType", 1), s.value("ShopType", 0),
                      s.value("closeIn", int64_t{86400}), 0});
  }
  // Only ProductIDX is required. A missing LimitedCount becomes 0, which Exchange reads as no
  // limit, while missing buy and cost counts become 1.
  for (const base::Json& p : shops.value("products", base::Json::array())) {
    if (!p.is_object() || !p.contains("ProductIDX")) return "a product lacks \"ProductIDX\"";
    Product out;
    out.shop = p.value("ShopType", 0);
    out.idx = p.value("ProductIDX", 0);
    out.buyItem = p.value("BuyItemType", uint16_t{0});
    out.buyCount = p.value("BuyCount", int64_t{1});
    out.costItem = p.value("CostItemType", uint16_t{0});
    out.costCount = p.value("CostCount", int64_t{1});
    out.limit = p.value("LimitedCount", int64_t{0});
    out.castleLv = p.value("CastleLv", 0);
    out.bought = p.value("bought", int64_t{0});
    products_.push_back(out);
  }
  return {};
}

base::Json ContinentShops::Info(const Shop& shop) const {
  base::Json purchases = base::Json::array();
  // Products without purchases are left out, so an absent entry stands for a count of zero.
  for (const Product& p : products_)
    if (p.shop == shop.type && p.bought > 0)
      purchases.push_back({{"ProductIDX", p.idx}, {"PurchasedCount", p.bought}});
  return {{"ShopGroupType", shop.group},
          {"ShopType", shop.type},
          {"CloseTime", shop.closeAt},
          {"PurchaseInfo", purchases}};
}

std::optional<base::Json> ContinentShops::Reply(CommandID cmd, const base::Json& request,
                                                int64_t now, ContinentItems* items,
                                                int castleLevel) {
  // Tested before the clocks start, so an unrelated command cannot set the close times.
  if (cmd != CommandID::GetIntegratedShopInfoByShopGroupType &&
      cmd != CommandID::GetIntegratedShopInfoByShopType && cmd != CommandID::ExchangeIntegratedShop)
    return std::nullopt;
  if (!timed_) {
    timed_ = true;
    // With closeIn 60 a shop closes at now + 60000000000. Done once, so later requests do not push
    // the closing back.
    for (Shop& s : shops_) s.closeAt = now + s.closeIn * kShopSec;
  }
  // A shop past its close time is closed: the server names it no more.
  auto open = [now](const Shop& s) { return s.closeAt >= now; };
  // A shop is still open when its close time equals now. A group without open shops gets EC_None
  // with an empty list, unlike a single type, which gets EC_ObjectNotFound.
  if (cmd == CommandID::GetIntegratedShopInfoByShopGroupType) {
    const int group = request.value("ShopGroupType", 0);
    base::Json list = base::Json::array();
    for (const Shop& s : shops_)
      if (s.group == group && open(s)) list.push_back(Info(s));
    return base::Json{{"Error", "EC_None"}, {"ShopInfoList", list}};
  }
  if (cmd == CommandID::GetIntegratedShopInfoByShopType) {
    const int type = request.value("ShopType", 0);
    for (const Shop& s : shops_)
      if (s.type == type && open(s)) return base::Json{{"Error", "EC_None"}, {"ShopInfo", Info(s)}};
    return base::Json{{"Error", "EC_ObjectNotFound"}};
  }
  return Exchange(request, items, castleLevel);
}

base::Json ContinentShops::Exchange(const base::Json& request, ContinentItems* items,
                                    int castleLevel) {
  const int type = request.value("ShopType", 0);
  const int32_t idx = request.value("ProductIdx", 0);
  const int64_t count = request.value("PurchaseCount", int64_t{0});
  Product* product = nullptr;
  for (Product& p : products_)
    if (p.shop == type && p.idx == idx) product = &p;
  if (!product || count < 1) return ShopError("EC_InvalidParam");
  if (castleLevel < product->castleLv) return ShopError("EC_NeedBuildingPrerequisite");
  // With limit 5 and 3 bought, a count of 2 passes and 3 is refused.
  if (product->limit > 0 && product->bought + count > product->limit)
    return ShopError("EC_InvalidParam");
  // Take is the last test because it also collects the payment; no refusal may follow it.
  if (!items || !items->Take(product->costItem, product->costCount * count))
    return ShopError("EC_InsufficientItem");
  items->Grant(product->buyItem, product->buyCount * count);
  // Counts purchases, not items: buying 3 times a product of 10 items grants 30 and adds 3.
  product->bought += count;
  return base::Json{{"Error", "EC_None"}};
}

}  // namespace devserver
