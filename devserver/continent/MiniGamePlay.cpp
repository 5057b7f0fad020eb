/*
 * Plays the pub's mini-games from results scripted in a fixture, while costs, limits and jackpot
 * amounts come from the sheets. Load takes in the fixture; Reply then picks out the four commands
 * handled here and opens the sheets for the methods it calls. Those methods share the per-game
 * counters and a single jackpot pool, and they take and grant items directly in the inventory
 * passed in. Days are counted from the time given with each call, so a new day shows at the next
 * command and not through a timer.
 */
#include "devserver/continent/MiniGamePlay.h"

#include <algorithm>
#include <vector>

#include "base/SaturatingCast.h"
#include "core/Resmanager.h"
#include "devserver/continent/ContinentItems.h"
#include "rules/shop/CrownCoinGoods.h"
#include "tables/DataTables.h"
#include "tables/groups/MiniGameTable.h"
#include "tables/groups/ShopTable.h"

namespace devserver {

namespace pc = packet_client2continent;
namespace nd = nDataTables;
using pc::CommandID;

struct MiniGamePlay::Tables {
  datatables::DataTables::ThreadStore store;
};

namespace {

constexpr int64_t kNanoPerDay = 86'400'000'000'000;
constexpr uint16_t kCrownCoin = 6510;

base::Json Refusal(const char* name) { return base::Json{{"Error", name}}; }

// Whole 24-hour days since the clock's zero: 90,000 seconds is day 1.
int64_t DayOf(int64_t now) { return now / kNanoPerDay; }

}  // namespace

MiniGamePlay::MiniGamePlay() : tables_(std::make_unique<Tables>()) {}
MiniGamePlay::~MiniGamePlay() = default;

// Returns an empty string on success, otherwise the reason for the refusal.
std::string MiniGamePlay::Load(const base::Json& fixture) {
  // Checked whole before anything is kept: a refused fixture leaves the play as it was.
  if (!fixture.is_object()) return "the mini-games are no object";
  base::Json plays = fixture.value("plays", base::Json::object());
  if (!plays.is_object()) return "the mini-game plays are no object";
  for (const auto& [game, list] : plays.items())
    if (!list.is_array()) return "the plays of game " + game + " are no list";
  const base::Json counters = fixture.value("counters", base::Json::object());
  if (!counters.is_object()) return "the mini-game counters are no object";
  std::map<uint16_t, Counter> loaded;
  for (const auto& [game, c] : counters.items()) {
    // Digits only and at most four of them, so std::stoi cannot throw and the result, 9999 at
    // most, fits a uint16_t.
    if (!c.is_object() || game.empty() ||
        game.find_first_not_of("0123456789") != std::string::npos || game.size() > 4)
      return "the counter of game " + game + " is no object under a game number";
    Counter& counter = loaded[static_cast<uint16_t>(std::stoi(game))];
    counter.total = c.value("TotalPlayCount", int64_t{0});
    counter.daily = c.value("DailyPlayCount", int64_t{0});
  }
  plays_ = std::move(plays);
  counters_ = std::move(loaded);
  jackpot_ = fixture.value("jackpot", int64_t{0});
  // The positions in the old result lists mean nothing for the new ones.
  next_.clear();
  return {};
}

// Commands of others are turned away before the sheets are looked at, so they get no answer here
// even when there are no sheets.
std::optional<base::Json> MiniGamePlay::Reply(CommandID cmd, const base::Json& request, int64_t now,
                                              ContinentItems* items, std::optional<Jackpot>* won) {
  switch (cmd) {
    case CommandID::ResetMiniGameFreeTicket:
    case CommandID::GetLordMiniGameInfo:
    case CommandID::PlayMiniGame:
    case CommandID::BuyAtShopByCrownCoin:
      break;
    default:
      return std::nullopt;
  }
  if (!core::Resmanager::BuiltInResources()) return Refusal("EC_DataSheetError");
  datatables::DataTables::ThreadStore::Use use(tables_->store);
  // value() throws on anything but an object, so another kind of request is treated as an empty
  // one.
  const base::Json body = request.is_object() ? request : base::Json::object();
  const auto game = static_cast<uint16_t>(body.value("MiniGameType", 0));
  // Answered before the inventory check because reading the counters needs no items.
  if (cmd == CommandID::GetLordMiniGameInfo) return Counters(game, now);
  if (!items) return Refusal("EC_InsufficientItem");
  if (cmd == CommandID::ResetMiniGameFreeTicket) return Charge(now, *items);
  if (cmd == CommandID::PlayMiniGame) return Play(game, now, *items, won);
  return Buy(body, *items);
}

// Counters and Play both fetch the counter here, so the daily count is brought up to date before
// it is shown or tested. The total is never reset.
MiniGamePlay::Counter& MiniGamePlay::CounterOf(uint16_t game, int64_t now) {
  Counter& c = counters_[game];
  // The first day seen keeps the fixture's count; a later day starts again.
  if (c.day < 0) c.day = DayOf(now);
  if (c.day != DayOf(now)) {
    c.day = DayOf(now);
    c.daily = 0;
  }
  return c;
}

base::Json MiniGamePlay::Charge(int64_t now, ContinentItems& items) {
  base::Json charged = base::Json::array();
  // Once a day: the client asks at login, at the reset and when the pub opens.
  if (chargedDay_ != DayOf(now)) {
    chargedDay_ = DayOf(now);
    std::vector<nd::MiniGameType> seen;
    for (const auto& row : datatables::MiniGameTable()->MiniGame_Free) {
      // The first row of each game counts; further rows of the same game are passed over, so a
      // game is charged once.
      if (std::find(seen.begin(), seen.end(), row.MiniGameType) != seen.end()) continue;
      seen.push_back(row.MiniGameType);
      items.Grant(static_cast<uint16_t>(row.ChargeItem), row.ChargeCount);
      charged.push_back(static_cast<uint16_t>(row.MiniGameType));
    }
  }
  // A second request on the same day gets an empty list and grants nothing.
  return base::Json{{"ChargedMiniGameList", charged}};
}

base::Json MiniGamePlay::Counters(uint16_t game, int64_t now) {
  const Counter& c = CounterOf(game, now);
  return base::Json{{"MiniGameType", game},
                    {"TotalPlayCount", c.total},
                    {"DailyPlayCount", c.daily},
                    {"JackpotRewardValue", jackpot_}};
}

// Every refusal comes before the ticket is taken; from there on the play runs to its end, so a
// refused play costs nothing and counts for nothing.
base::Json MiniGamePlay::Play(uint16_t game, int64_t now, ContinentItems& items,
                              std::optional<Jackpot>* won) {
  const auto type = static_cast<nd::MiniGameType>(game);
  const auto& table = *datatables::MiniGameTable();
  const nd::cMiniGame_Attribute* attribute = nullptr;
  for (const auto& row : table.MiniGame_Attribute)
    if (row.MiniGameType == type) {
      attribute = &row;
      break;
    }
  const std::string key = std::to_string(game);
  // contains() comes first because operator[] would insert a missing key. Refusing an empty list
  // also keeps the modulo below from dividing by zero.
  if (!attribute || !plays_.contains(key) || plays_[key].empty()) return Refusal("EC_InvalidParam");
  Counter& counter = CounterOf(game, now);
  // With a limit of 10, the tenth play still sees a count of 9 and goes through; the eleventh is
  // refused.
  if (counter.daily >= attribute->PlayLimitCount) return Refusal("EC_NoNeedAction");
  // The cost: the first mode by priority whose ticket the lord holds enough of.
  std::vector<const nd::cMiniGame_Ticket*> modes;
  for (const auto& row : table.MiniGame_Ticket)
    if (row.MiniGameType == type) modes.push_back(&row);
  // A stable sort, so modes of equal priority keep their order in the sheet.
  std::stable_sort(modes.begin(), modes.end(),
                   [](const auto* a, const auto* b) { return a->Priority < b->Priority; });
  const nd::cMiniGame_Ticket* mode = nullptr;
  for (const auto* m : modes)
    if (items.Held(static_cast<uint16_t>(m->ItemType)) >= m->Count) {
      mode = m;
      break;
    }
  if (!mode) return Refusal("EC_InsufficientItem");
  items.Take(static_cast<uint16_t>(mode->ItemType), mode->Count);

  const base::Json& list = plays_[key];
  // Results are dealt in turn: a list of three gives entries 0, 1, 2 and then 0 again. It is a
  // copy, so the edits below do not reach the script.
  base::Json result = list[next_[game]++ % list.size()];
  result["MiniGameType"] = game;
  result["MiniGameModeType"] = static_cast<uint16_t>(mode->MiniGameModeType);
  // Copied before the jackpot is added to the result's list, so this loop grants the scripted
  // items only and the pool is granted once, further down.
  const base::Json rewards = result.value("RewardItemList", base::Json::array());
  for (const auto& item : rewards)
    items.Grant(item.value("ItemType", uint16_t{0}), item.value("ItemCount", int64_t{0}));
  ++counter.total;
  ++counter.daily;
  // Each play feeds the pool; a jackpot pays it out and the pool starts again.
  for (const auto& row : table.MiniGame_JackPotAddReward)
    if (row.MiniGameType == type) {
      jackpot_ = base::SaturatingAdd(jackpot_, row.JackPotAddRewardValue);
      break;
    }
  // The pool has already grown by this play: 500 with 20 added pays 520, and the next pool starts
  // from the basic value.
  if (result.value("jackpot", false)) {
    int64_t basic = 0;
    for (const auto& row : table.MiniGame_JackPot)
      if (row.MiniGameType == type) {
        basic = row.JackPotBasicRewardValue;
        break;
      }
    const int64_t paid = jackpot_;
    items.Grant(kCrownCoin, paid);
    result["JackpotRewardItem"] = {{"ItemType", kCrownCoin}, {"ItemCount", paid}};
    // The pool is part of what the play won, so the client credits what the server granted.
    if (!result["RewardItemList"].is_array()) result["RewardItemList"] = base::Json::array();
    result["RewardItemList"].push_back({{"ItemType", kCrownCoin}, {"ItemCount", paid}});
    if (won) *won = Jackpot{game, kCrownCoin, paid};
    jackpot_ = basic;
  }
  // The flag belongs to the fixture and does not go out with the reply. The pool is written after
  // the payout, so a winning play already shows the restarted value.
  result.erase("jackpot");
  result["JackpotRewardValue"] = jackpot_;
  return base::Json{{"MiniGamePlayResult", result}};
}

base::Json MiniGamePlay::Buy(const base::Json& request, ContinentItems& items) {
  const auto goods = static_cast<nd::GoodsType>(request.value("GoodsType", 0));
  const int64_t count = request.value("Count", int64_t{0});
  if (count < 1) return Refusal("EC_InvalidParam");
  const auto goodsRows = rules::GameUtils::GetCrownCoinGoods(goods);
  const auto* mapping = goodsRows.mapping;
  const auto* price = goodsRows.price;
  if (!mapping || !price) return Refusal("EC_InvalidParam");
  // Price and amount are both per unit: at 5 coins for 10 items, a count of 3 costs 15 and grants
  // 30. Saturating keeps a huge count from wrapping round to a small cost.
  const int64_t cost = base::SaturatingMul(static_cast<int64_t>(price->CrownCoin), count);
  // Checked before anything is taken, so a purchase the lord cannot afford leaves the inventory
  // unchanged.
  if (items.Held(kCrownCoin) < cost) return Refusal("EC_InsufficientItem");
  items.Take(kCrownCoin, cost);
  items.Grant(static_cast<uint16_t>(mapping->ItemType),
              base::SaturatingMul(static_cast<int64_t>(mapping->Amount), count));
  return base::Json::object();
}

}  // namespace devserver
