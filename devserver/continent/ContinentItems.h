// The lord's items as one connection's server keeps them: the held stacks, what using one
// does (a resource box fills the wallet, a speed-up is spent on the work it is sent for, a
// time buff joins the buff list), and the replies of the inventory, item use, speed-up, wallet
// and buff commands derived from that state.
//
//   devserver::ContinentItems items;
//   items.Load(fixture["inventory"], lordBuffs);   // {"items": [{"ItemType": 3, "ItemCount": 10,
//                                                  //   "use": {"resource": {"Type": 3, "Amount":
//                                                  1000}}}]}
//   auto reply = items.Reply(CommandID::UseItem, request, now, wallet);   // none: not an item
//   command
//
// Items are also sold for the wallet's gold coins (the fixture's "sold" items are bought and used
// at once, its "goods" go to the stacks) and gacha boxes open with their keys by the fixture's
// odds:
//   "sold": [{"ItemType": 5510, "GoldCoinCost": 50, "use": {...}}],
//   "goods": [{"GoodsType": 7, "ItemType": 3, "Amount": 1, "Price": 20}],
//   "gacha": [{"box": 6001, "key": 6002, "keys": 1, "seed": 7,
//              "draws": [{"ItemType": 3, "ItemCount": 2, "weight": 3}]}]
// Compose events run from the fixture's "compose" list; a composition takes count × each
// ingredient and adds count × the result, or is refused (EC_InsufficientItem) when short:
//   "compose": [{"EventUUID": "c1", "ResultItemType": 5960, "ResultItemCount": 1,
//                "RecipeList": [{"ItemType": 3, "Count": 2}]}]
// A random-fix box (an Item_RandomFixRewardBox row) draws one item of its reward row for each box
// used, weighted by the row's rates, from a sequence seeded by the fixture's "boxSeed" (default 1)
// and the number of draws so far, so a run replays; a gacha row without "draws" draws the same way
// from the GachaBox_Attribute row's reward row.
// A recall by item spends the recall item (IT_ReturnMarch, IT_ReturnRegion).
// A use of more than is held answers EC_InsufficientItem and changes nothing; a purchase beyond
// the gold held answers EC_InsufficientWallet and changes nothing.
// Not thread-safe: the server keeps one per connection on its I/O thread.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/RecordJson.h"
#include "protocol/Commands.h"

namespace nDataTables {
struct cRandomFixReward;
}

namespace devserver {

// One item of a random-fix reward row with its rate as a weight.
struct RewardDraw {
  uint16_t type = 0;
  int64_t count = 0;
  float weight = 0;
};

class ContinentItems {
 public:
  // `inventory` is the fixture's "inventory" object; `buffs` the scripted MyBuffEffectInfo
  // reply the buffs start from (null for none). Empty on success, else why it was refused.
  std::string Load(const base::Json& inventory, const base::Json& buffs = base::Json());
  bool Loaded() const { return loaded_; }

  // The reply of an item command as the reply record's JSON, the lord's `wallet` (Wallet record
  // JSON) changed by what was used; none for other commands.
  std::optional<base::Json> Reply(packet_client2continent::CommandID cmd, const base::Json& request,
                                  int64_t now, base::Json& wallet);

  // Commands another part of the server plays that cost an item (the recalls, the march
  // speed-ups and the town moves by item): the refusal (EC_InsufficientItem) when it is not
  // held, and the spending once the command was played.
  std::optional<base::Json> RefuseWithoutItem(packet_client2continent::CommandID cmd,
                                              const base::Json& request);
  void SpendItemOf(packet_client2continent::CommandID cmd);
  // The same for the lords' commands that take an item: the nation change, a summon donation
  // (the request's ItemType) and an alliance building's speed-up (the request's UseItem).
  void SpendItemOf(packet_client2continent::CommandID cmd, const base::Json& request);
  // Items that reach the stacks from elsewhere (a mail's attachments).
  void Grant(uint16_t type, int64_t count) { Add(type, count); }
  // Items another play takes (fragments, a quest hand-in): false, taking nothing, when fewer
  // are held.
  bool Take(uint16_t type, int64_t count) { return Spend(type, count); }
  // A timed buff from elsewhere (a great man's buff skill): {"BuffID", "seconds"}.
  void GrantBuff(const base::Json& buff, int64_t now) { AddBuff(buff, 1, now, false); }
  // The same, announced to the lord as a buff of its own (the statue's skills).
  void StartBuff(const base::Json& buff, int64_t now) { AddBuff(buff, 1, now, true); }
  // The buffs the lord's own item uses started or lengthened since the last call, as they stand.
  std::vector<base::Json> TakeStartedBuffs() { return std::exchange(started_, {}); }
  // The buffs the lord started that ran out by `now`: gone from the lord's list, each once.
  std::vector<base::Json> TakeEndedBuffs(int64_t now);
  // The buffs the lord started now within their group's warning lead (Buff_AdvenceInform), each
  // once per run: {"BuffEffectGroupType", "RemainTimeSec"}.
  std::vector<base::Json> TakeForewarnedBuffs(int64_t now);
  // A town work's reply as the lord's speed-ups left it: the research's, the treatment's, a
  // training's, a hammer's and the workshop's craft end moved earlier by what was spent on it.
  // False when `cmd` has no work or nothing was spent on it.
  bool OverlayWork(packet_client2continent::CommandID cmd, base::Json& reply) const;
  bool Shortened() const { return !shortened_.empty(); }
  // Nanoseconds the items took off a town work ("train:<pos>", "treat", ...).
  // A key "hammer:*" or "train:*" counts for every work of its kind.
  int64_t ShortenedBy(const std::string& key) const {
    auto at = [this](const std::string& k) {
      const auto it = shortened_.find(k);
      return it == shortened_.end() ? int64_t{0} : it->second;
    };
    const auto colon = key.find(':');
    if (colon == std::string::npos || key.compare(colon + 1, std::string::npos, "*") == 0)
      return at(key);
    int64_t sum = at(key);
    if (__builtin_add_overflow(sum, at(key.substr(0, colon + 1) + "*"), &sum)) sum = INT64_MAX;
    return sum;
  }
  // Takes `nanoSec` off a town work's end as a speed-up would (a skill's shortening).
  void ShortenWork(const std::string& key, int64_t nanoSec) {
    if (nanoSec <= 0) return;
    int64_t& sum = shortened_[key];
    if (__builtin_add_overflow(sum, nanoSec, &sum)) sum = INT64_MAX;
  }
  // A resource building's production boost, paid with the boost item of the building's type
  // (the first Item_ResourceBoost row of `buildingType`) or with that item's Item_List gold
  // price: the reply starts the boost at `now`. EC_InvalidParam for a building no boost row
  // serves, EC_InsufficientItem / EC_InsufficientWallet when short; nothing changes then.
  base::Json BoostBuilding(packet_client2continent::CommandID cmd, int buildingType, int64_t now,
                           base::Json& wallet);
  // A horn notice's price: one horn item (UseHornByItem) or the horn's Item_List gold price
  // (UseHornByGoldCoin), taken from the stacks or `wallet`. The refusal when short, taking
  // nothing; none once paid, and for other commands.
  std::optional<base::Json> PayForHorn(packet_client2continent::CommandID cmd, base::Json& wallet);
  // The gold price of a type from the fixture's "sold" list; 0 when it is not sold.
  int64_t GoldCostOf(uint16_t type) const;
  // Another keeper of one list (the artifacts' fragment storeroom, the slot equipment's
  // materials): the held stacks of that InventoryLocationType move to `add`, and so does every
  // later grant of such an item, so the list that keeper answers holds them.
  void KeepListElsewhere(int location, std::function<void(uint16_t, int64_t)> add);
  // Every list's Inventory reply as a scripted reply (one "if" per InventoryType), for a state
  // that leaves this server.
  base::Json Lists();
  // How many of a type are held; 0 without a stack.
  int64_t Held(uint16_t type) {
    const Stack* s = Find(type);
    return s ? s->count : 0;
  }

 private:
  struct Stack {
    uint16_t type = 0;
    int64_t count = 0;
    bool fresh = false;  // shown with the "new" mark
    base::Json use = base::Json::object();
  };

  // Each stack is listed in the inventory its item row names (InventoryLocationType); a type
  // without a row stays in the general one.
  base::Json Inventory(const base::Json& request);
  int LocationOf(uint16_t type);
  std::optional<base::Json> UseItem(const base::Json& request, int64_t now, base::Json& wallet);
  base::Json SpendUseItem(packet_client2continent::CommandID cmd, const base::Json& request);
  // Takes `count` of a stack; false, taking nothing, when fewer are held.
  bool Spend(uint16_t type, int64_t count);
  Stack* Find(uint16_t type);
  void AddBuff(const base::Json& buff, int64_t count, int64_t now, bool byLord);
  void Started(const base::Json& buff);
  void Apply(const base::Json& use, int64_t count, int64_t now, base::Json& wallet);
  void Add(uint16_t type, int64_t count);
  base::Json BuyAndUse(const base::Json& request, int64_t now, base::Json& wallet);
  base::Json BuyAtShop(const base::Json& request, base::Json& wallet);
  base::Json OpenGacha(const base::Json& request);
  // The items drawn from a random-fix reward row, `count` times, added to the stacks; empty
  // when the row is missing or has no weight.
  std::vector<RewardDraw> DrawBoxRewards(int32_t rewardIdx, int64_t count, uint32_t seed);
  // The reward row of a random-fix box or of a gacha box; 0 when the sheets have none.
  int32_t RandomFixBoxOf(uint16_t type);
  // The fixed rewards a fixed reward box of this type gives, one box's worth; none for others.
  std::vector<RewardDraw> FixedBoxRewards(uint16_t type);
  int32_t GachaRewardOf(uint16_t box);
  base::Json ComposeEvents(int64_t now) const;
  base::Json Compose(const base::Json& request);

  bool loaded_ = false;
  std::vector<Stack> stacks_;
  base::Json buffs_ = base::Json::object();  // BuffEffectInfo
  std::vector<base::Json> started_;
  std::set<uint16_t> watched_;     // buffs the lord started whose end it hears of
  std::set<uint16_t> forewarned_;  // of those, the ones already warned of their end
  base::Json sold_ = base::Json::array();
  base::Json goods_ = base::Json::array();
  base::Json gacha_ = base::Json::array();
  base::Json compose_ = base::Json::array();
  mutable int64_t composeFrom_ = 0;  // the first list asked for: "endsAfter" counts from it
  std::map<std::string, int64_t> shortened_;  // nanoseconds taken off each town work
  uint32_t draws_ = 0;  // openings so far: each draws from its own seeded sequence
  uint32_t boxSeed_ = 1;
  std::map<uint16_t, int> locations_;  // item type -> InventoryLocationType, read once
  std::map<int, std::function<void(uint16_t, int64_t)>> keepers_;  // lists kept elsewhere
  struct Tables;
  std::shared_ptr<Tables> tables_;
};

// Adds `amount` of a wallet resource (StackableType) to a Wallet record's JSON.
void AddToWallet(base::Json& wallet, uint16_t type, int64_t amount);
// How much of a wallet resource (StackableType) a Wallet record's JSON holds; 0 without a row.
int64_t WalletAmount(const base::Json& wallet, uint16_t type);
// The gold coins a Wallet record's JSON holds, free and bought, in every list that carries them.
int64_t GoldCoinsOf(const base::Json& wallet);
// Takes `amount` gold coins from a Wallet record's JSON, free coins first; false, taking
// nothing, when fewer are held.
bool PayGoldFrom(base::Json& wallet, int64_t amount);
// Adds `amount` (at least 0) gold coins to a Wallet record's JSON: free ones, or `bought` ones
// (the purchased list, which the client counts apart).
void GiveGoldTo(base::Json& wallet, int64_t amount, bool bought = false);
// The weighted items of a random-fix reward row in column order (rates as weights, none-items
// left out), and the one a roll in [0, total weight] picks: the last item the roll has not yet
// passed, so a roll of the total takes the last. Null for a row without weight.
std::vector<RewardDraw> RandomFixDraws(const nDataTables::cRandomFixReward& row);
float TotalWeight(const std::vector<RewardDraw>& draws);
const RewardDraw* PickDraw(const std::vector<RewardDraw>& draws, float roll);
// Grants a fixed reward row of the reward sheet: gold coins into the wallet, the rest into the
// inventory (when there is one). The caller holds the table store it reads.
void GrantFixReward(int32_t fixRewardIdx, ContinentItems* items, base::Json& wallet);

}  // namespace devserver
