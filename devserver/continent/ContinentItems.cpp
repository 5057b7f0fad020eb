/*
 * Holds a lord's item stacks, buffs and sale lists, and answers the commands that spend, buy, open
 * or combine items. Load has to succeed first; until then Reply gives no answer. Reply hands a
 * command to its handler, which takes the cost and then passes the gains to Add, the wallet
 * helpers or AddBuff. The wallet is the caller's and is changed in place. Sheet lookups share one
 * store made on first need, and box draws share one running counter that varies their seeds. Work
 * speed-ups are recorded as shortenings, which OverlayWork subtracts from later replies.
 */
#include "devserver/continent/ContinentItems.h"

#include <algorithm>
#include <random>
#include <string_view>

#include "core/Resmanager.h"
#include "protocol/CoreRecords.h"
#include "tables/DataTables.h"
#include "tables/enums/ItemEnums.h"
#include "tables/groups/EffectTable.h"
#include "tables/groups/ItemTable.h"
#include "tables/groups/RewardTable.h"

namespace devserver {

using packet_client2continent::CommandID;

// Made by the first sheet lookup that finds none, then reused by the later ones.
struct ContinentItems::Tables {
  datatables::DataTables::ThreadStore store;
};

namespace {

// Ticks in one second. Fixtures and sheets give lengths in seconds, so 60 seconds become
// 60000000000 ticks.
constexpr int64_t kSec = 1000000000;
constexpr uint16_t kGeneralInventory =
    static_cast<uint16_t>(nDataTables::InventoryLocationType::ILT_Inventory);

base::Json Error(const char* name) { return base::Json{{"Error", name}}; }

// The InvenItem of a request's "UseItem"; count 0 when it names none.
std::pair<uint16_t, int64_t> UsedItem(const base::Json& request) {
  // Spend and BuyAndUse refuse a count below 1, so callers need no check of their own for a
  // missing "UseItem".
  if (!request.is_object() || !request.contains("UseItem") || !request["UseItem"].is_object())
    return {0, 0};
  const base::Json& item = request["UseItem"];
  return {item.value("ItemType", uint16_t{0}), item.value("ItemCount", int64_t{0})};
}

// Which town work a speed-up command names; "" for one the server keeps no end of.
std::string WorkKey(CommandID cmd, const base::Json& request) {
  // The position or slot is part of the key, so works that run side by side are shortened apart:
  // position 3 gives "train:3". OverlayWork builds the same strings from its replies, so a key
  // changed here has to change there too.
  switch (cmd) {
    case CommandID::AccelerateTownTech:
      return "tech";
    case CommandID::AccelerateTreatment:
      return "treat";
    case CommandID::AccelerateTraining:
      return "train:" + std::to_string(request.value("BuildingPos", int64_t{0}));
    case CommandID::AccelerateHammer:
      return "hammer:" + std::to_string(request.value("HammerSlot", int64_t{0}));
    case CommandID::AccelerateCraftDefenseWeapon:
      return "craft";
    default:
      return {};
  }
}

}  // namespace

// A missing wallet, a missing list and a missing type all read as 0. The first entry of the type
// decides.
int64_t WalletAmount(const base::Json& wallet, uint16_t type) {
  if (!wallet.is_object() || !wallet.contains("RcsWallet") || !wallet["RcsWallet"].is_array())
    return 0;
  for (const auto& r : wallet["RcsWallet"])
    if (r.value("Type", 0) == type) return r.value("Amount", int64_t{0});
  return 0;
}

// Makes the wallet object and its list where they are absent, so a null wallet can be filled. The
// first entry of the type grows; without one a new entry is appended.
void AddToWallet(base::Json& wallet, uint16_t type, int64_t amount) {
  if (!wallet.is_object()) wallet = base::Json::object();
  auto& list = wallet["RcsWallet"];
  if (!list.is_array()) list = base::Json::array();
  for (auto& r : list) {
    if (r.value("Type", 0) != type) continue;
    r["Amount"] = r.value("Amount", int64_t{0}) + amount;
    return;
  }
  list.push_back(base::Json{{"Type", type}, {"Amount", amount}});
}

// Adds up the entries of Type 1 in three lists: 30 free, 20 bought and 5 in "RcsWallet" give 55.
// It only reads, so a list that is absent is passed over and not created.
int64_t GoldCoinsOf(const base::Json& wallet) {
  if (!wallet.is_object()) return 0;
  int64_t have = 0;
  for (const char* k : {"FreeGoldCoinWallet", "GoldCoinWallet", "RcsWallet"}) {
    if (!wallet.contains(k) || !wallet[k].is_array()) continue;
    for (const auto& r : wallet[k])
      if (r.is_object() && r.value("Type", 0) == 1) have += r.value("Amount", int64_t{0});
  }
  return have;
}

// Free and bought gold go to separate lists, which lets PayGoldFrom use up the free gold first. An
// amount of zero or less is ignored, so this cannot lower a balance.
void GiveGoldTo(base::Json& wallet, int64_t amount, bool bought) {
  if (amount <= 0) return;
  if (!wallet.is_object()) wallet = base::Json::object();
  auto& list = wallet[bought ? "GoldCoinWallet" : "FreeGoldCoinWallet"];
  if (!list.is_array()) list = base::Json::array();
  for (auto& r : list)
    if (r.is_object() && r.value("Type", 0) == 1) {
      r["Amount"] = r.value("Amount", int64_t{0}) + amount;
      return;
    }
  list.push_back(base::Json{{"Type", 1}, {"Amount", amount}});
}

// Works in two passes, first the sum and then the taking, so a refusal leaves the balances
// unchanged. Free gold goes first: with 30 free and 50 bought, a price of 40 takes 30 and then 10,
// leaving 0 and 40. Gold in "RcsWallet" is not counted here. A price of 0 succeeds.
bool PayGoldFrom(base::Json& wallet, int64_t amount) {
  if (amount < 0) return false;
  if (!wallet.is_object()) wallet = base::Json::object();
  constexpr uint16_t kGold = 1;  // ST_GoldCoin
  const char* kinds[] = {"FreeGoldCoinWallet", "GoldCoinWallet"};
  int64_t have = 0;
  for (const char* k : kinds) {
    if (!wallet.contains(k) || !wallet[k].is_array()) continue;
    for (const auto& r : wallet[k])
      if (r.value("Type", 0) == kGold) have += r.value("Amount", int64_t{0});
  }
  if (have < amount) return false;
  for (const char* k : kinds) {
    if (!wallet.contains(k) || !wallet[k].is_array()) continue;
    for (auto& r : wallet[k]) {
      if (r.value("Type", 0) != kGold || amount == 0) continue;
      // Limited to what this entry holds; the rest of the price carries over to the next entry or
      // list.
      const int64_t take = std::min(amount, r.value("Amount", int64_t{0}));
      r["Amount"] = r.value("Amount", int64_t{0}) - take;
      amount -= take;
    }
  }
  return true;
}

// Stacks are read into a local vector and the members are set only after the last check, so a
// fixture refused with a message leaves the earlier state in place. Buffs without a
// "BuffEffectInfo" object are no error: the present ones are kept.
std::string ContinentItems::Load(const base::Json& inventory, const base::Json& buffs) {
  if (!inventory.is_object()) return "\"inventory\" is not an object";
  const base::Json items = inventory.value("items", base::Json::array());
  if (!items.is_array()) return "\"inventory\" \"items\" is not an array";
  std::vector<Stack> stacks;
  for (const base::Json& entry : items) {
    if (!entry.is_object() || !entry.contains("ItemType") ||
        !entry["ItemType"].is_number_unsigned())
      return "an inventory item lacks \"ItemType\"";
    Stack s;
    s.type = entry["ItemType"].get<uint16_t>();
    // A negative count is raised to 0, so a stack does not start below empty.
    s.count = std::max<int64_t>(0, entry.value("ItemCount", int64_t{0}));
    s.use = entry.value("use", base::Json::object());
    s.fresh = entry.value("New", false);
    if (!s.use.is_object()) return "an inventory item's \"use\" is not an object";
    stacks.push_back(std::move(s));
  }
  for (const char* list : {"sold", "goods", "gacha", "compose"})
    if (inventory.contains(list) && !inventory[list].is_array())
      return std::string("\"inventory\" \"") + list + "\" is not an array";
  sold_ = inventory.value("sold", base::Json::array());
  goods_ = inventory.value("goods", base::Json::array());
  gacha_ = inventory.value("gacha", base::Json::array());
  compose_ = inventory.value("compose", base::Json::array());
  boxSeed_ = inventory.value("boxSeed", 1u);
  stacks_ = std::move(stacks);
  if (buffs.is_object() && buffs.contains("BuffEffectInfo") && buffs["BuffEffectInfo"].is_object())
    buffs_ = buffs["BuffEffectInfo"];
  loaded_ = true;
  return {};
}

// The result 0 covers both an item that is not sold and one without a positive price, so a caller
// cannot tell them apart.
int64_t ContinentItems::GoldCostOf(uint16_t type) const {
  for (const base::Json& row : sold_)
    if (row.is_object() && row.value("ItemType", uint16_t{0}) == type)
      return std::max<int64_t>(0, row.value("GoldCoinCost", int64_t{0}));
  return 0;
}

// The pointer leads into stacks_. It can dangle once Add appends a stack or KeepListElsewhere
// erases one, so look the type up again after those.
ContinentItems::Stack* ContinentItems::Find(uint16_t type) {
  for (Stack& s : stacks_)
    if (s.type == type) return &s;
  return nullptr;
}

// Changes nothing unless the whole count is held, and refuses counts below 1, so a negative count
// cannot add items. A stack spent to 0 stays in the vector: its "use" is still there when the item
// is gained again, and Inventory leaves it out meanwhile.
bool ContinentItems::Spend(uint16_t type, int64_t count) {
  Stack* s = Find(type);
  if (!s || count < 1 || s->count < count) return false;
  s->count -= count;
  return true;
}

// The answer is remembered per type, so the item sheet is scanned once for a type and not for each
// stack on each listing.
int ContinentItems::LocationOf(uint16_t type) {
  if (const auto it = locations_.find(type); it != locations_.end()) return it->second;
  int location = kGeneralInventory;  // a type the sheets lack stays in the bag it came in
  if (core::Resmanager::BuiltInResources()) {
    if (!tables_) tables_ = std::make_shared<Tables>();
    datatables::DataTables::ThreadStore::Use use(tables_->store);
    if (const auto items = datatables::ItemTable())
      for (const auto& row : items->Item_List)
        if (static_cast<uint16_t>(row.ItemTypeNum) == type) {
          location = static_cast<int>(row.InventoryLocationType);
          break;
        }
  }
  // The fallback is remembered as well, so a type without a sheet row is not searched for again.
  locations_[type] = location;
  return location;
}

// Filters the stacks by the list their type belongs to. Empty stacks are skipped here because
// Spend leaves them in place.
base::Json ContinentItems::Inventory(const base::Json& request) {
  base::Json inven = base::Json::array();
  const int wanted = request.value("InventoryType", uint16_t{0});
  // Items applied when granted are never held in a list.
  constexpr int kImmediately = static_cast<int>(nDataTables::InventoryLocationType::ILT_Immediately);
  if (wanted != kImmediately)
    for (const Stack& s : stacks_) {
      if (s.count < 1 || LocationOf(s.type) != wanted) continue;
      inven.push_back(
          base::Json{{"Item", {{"ItemType", s.type}, {"ItemCount", s.count}}}, {"New", s.fresh}});
    }
  return base::Json{{"Inven", inven}};
}

base::Json ContinentItems::Lists() {
  base::Json lists = base::Json::array();
  using L = nDataTables::InventoryLocationType;
  // Every list a lord holds items in (the ones applied when granted are never held).
  for (L list : {L::ILT_Inventory, L::ILT_ArtifactFragmentStoreroom, L::ILT_Ticket,
                 L::ILT_SlotEquipmentMaterial}) {
    const auto type = static_cast<uint16_t>(list);
    // Pairs the request that asks for this list with the reply it gets, built by the same
    // Inventory that answers a live request.
    lists.push_back(
        {{"if", {{"InventoryType", type}}}, {"reply", Inventory({{"InventoryType", type}})}});
  }
  // The entry without an "if" comes last and holds an empty list, for a request that matches none
  // of the types above.
  lists.push_back({{"reply", {{"Inven", base::Json::array()}}}});
  return lists;
}

// A buff id has at most one entry added here: a known id is changed in place and only a new id is
// appended. With byLord the buff is also passed to Started, which puts it under watch for the
// warning and the end notice.
void ContinentItems::AddBuff(const base::Json& buff, int64_t count, int64_t now, bool byLord) {
  auto& list = buffs_["BuffList"];
  if (!list.is_array()) list = base::Json::array();
  const uint16_t id = buff.value("BuffID", uint16_t{0});
  // Several items used at once add up: 60 seconds with a count of 2 make 120. If the buff still
  // has 30 seconds to run, it then ends 150 seconds from now.
  const int64_t length = buff.value("seconds", int64_t{0}) * kSec * count;
  for (auto& b : list) {
    if (b.value("BuffID", 0) != id) continue;
    // A running buff lasts longer; an ended one starts again.
    const int64_t end = b.value("EndTick", int64_t{0});
    if (end > now) {
      b["EndTick"] = end + length;
    } else {
      b["StartTick"] = now;
      b["EndTick"] = now + length;
    }
    if (byLord) Started(b);
    return;
  }
  list.push_back(base::Json{{"BuffID", id}, {"StartTick", now}, {"EndTick", now + length}});
  if (byLord) Started(list.back());
}

// AddBuff calls this after it has set the ticks, so the queued entry carries the new end. Only ids
// watched here are reported by the two Take methods below; a buff that came with Load and was not
// used again by the lord gets neither a warning nor an end notice.
void ContinentItems::Started(const base::Json& buff) {
  const uint16_t id = buff.value("BuffID", uint16_t{0});
  started_.push_back(buff);
  watched_.insert(id);
  // A lengthened buff is warned again when its new end comes near.
  forewarned_.erase(id);
}

// Removes the watched buffs whose end has come and returns them, so a second call does not report
// them again. An end equal to now counts as ended. Unwatched buffs stay in the list even when
// their time is over.
std::vector<base::Json> ContinentItems::TakeEndedBuffs(int64_t now) {
  std::vector<base::Json> ended;
  auto& list = buffs_["BuffList"];
  if (watched_.empty() || !list.is_array()) return ended;
  for (auto it = list.begin(); it != list.end();) {
    const uint16_t id = it->value("BuffID", uint16_t{0});
    if (!watched_.count(id) || it->value("EndTick", int64_t{0}) > now) {
      ++it;
      continue;
    }
    ended.push_back(*it);
    // Both sets drop the id together. TakeForewarnedBuffs compares their sizes, and that holds
    // only while forewarned_ contains nothing but watched ids.
    watched_.erase(id);
    forewarned_.erase(id);
    // The erase gives the iterator of the following entry, so this branch must not advance it
    // again.
    it = list.erase(it);
  }
  return ended;
}

// Returns a warning for a watched buff that is close to its end, once per end. The buffs
// themselves stay in the list; TakeEndedBuffs removes them later.
std::vector<base::Json> ContinentItems::TakeForewarnedBuffs(int64_t now) {
  std::vector<base::Json> warned;
  const auto& list = buffs_["BuffList"];
  // Equal sizes mean that each watched buff has been warned already, because an id enters
  // forewarned_ only while it is watched. The sheets are then not opened at all.
  if (watched_.size() == forewarned_.size() || !list.is_array()) return warned;
  if (!core::Resmanager::BuiltInResources()) return warned;
  if (!tables_) tables_ = std::make_shared<Tables>();
  datatables::DataTables::ThreadStore::Use use(tables_->store);
  const auto effects = datatables::EffectTable();
  if (!effects) return warned;
  for (const auto& buff : list) {
    const uint16_t id = buff.value("BuffID", uint16_t{0});
    if (!watched_.count(id) || forewarned_.count(id)) continue;
    const int64_t remain = buff.value("EndTick", int64_t{0}) - now;
    // A buff already at its end gets no warning; it is left to TakeEndedBuffs.
    if (remain <= 0) continue;
    // The buff's id leads to its attribute row, and that row's group leads to the inform row with
    // the warning time. The breaks make the first matching row decide in both lists.
    for (const auto& attr : effects->Buff_Attribute) {
      if (static_cast<uint16_t>(attr.BuffEffectIDType) != id) continue;
      for (const auto& inform : effects->Buff_AdvenceInform) {
        if (inform.BuffEffectGroupType != attr.BuffEffectGroupType) continue;
        // With a warning time of 60, a buff with 60.5 seconds left is still too early. At 59.2
        // seconds it is warned, and the reply says 60. A time of 0 or less turns the warning off.
        if (inform.ForewarnNotificationTime > 0 &&
            remain <= int64_t{inform.ForewarnNotificationTime} * kSec) {
          // Whole seconds left, rounded up: a warning never says less than is left.
          warned.push_back(
              {{"BuffEffectGroupType", static_cast<uint16_t>(inform.BuffEffectGroupType)},
               {"RemainTimeSec", static_cast<int32_t>((remain + kSec - 1) / kSec)}});
          // Keeps the next calls silent for this buff until Started clears the mark.
          forewarned_.insert(id);
        }
        break;
      }
      break;
    }
  }
  return warned;
}

// Spends the items first, then gives what they bring: the scripted effect, the draws of a random
// box and the contents of a fixed box. One item may bring more than one of these. Only the box
// contents are listed in the reply; the effect shows in the wallet or the buffs.
std::optional<base::Json> ContinentItems::UseItem(const base::Json& request, int64_t now,
                                                  base::Json& wallet) {
  const auto [type, count] = UsedItem(request);
  const Stack* s = Find(type);
  // A copy of the effect, so the later steps do not lean on the pointer into stacks_, which Add
  // may move. For an item not held it is empty, and Spend refuses on the next line.
  const base::Json use = s ? s->use : base::Json::object();
  if (!Spend(type, count)) return Error("EC_InsufficientItem");
  Apply(use, count, now, wallet);
  base::Json rewards = base::Json::array();
  // DrawBoxRewards has already given the drawn items to the lord, so this loop only reports them.
  // Adding them here would count them twice.
  if (const int32_t idx = RandomFixBoxOf(type); idx > 0)
    for (const RewardDraw& d : DrawBoxRewards(idx, count, boxSeed_))
      rewards.push_back({{"ItemType", d.type}, {"ItemCount", d.count}});
  // A fixed box gives its whole list per box opened; the lord holds it from now on.
  for (const RewardDraw& d : FixedBoxRewards(type)) {
    if (count < 1) break;
    // Tests by division before it multiplies, because an overflow of a signed product is
    // undefined. A box that gives 5, opened 3 times, gives 15; a product past the limit becomes
    // INT64_MAX.
    const int64_t n = d.count > INT64_MAX / count ? INT64_MAX : d.count * count;
    // Gold is kept in the wallet and not as a stack, yet it is still listed among the rewards.
    if (d.type == static_cast<uint16_t>(nDataTables::ItemType::IT_GoldCoin1Reward))
      GiveGoldTo(wallet, n);
    else
      Add(d.type, n);
    rewards.push_back({{"ItemType", d.type}, {"ItemCount", n}});
  }
  return base::Json{{"RewardItemList", rewards}};
}

// Gives the contents of a single box; UseItem multiplies them by the count. The list is empty for
// a type that is no fixed box, which lets UseItem call this for whatever item was used. Nothing is
// granted here.
std::vector<RewardDraw> ContinentItems::FixedBoxRewards(uint16_t type) {
  if (!core::Resmanager::BuiltInResources()) return {};
  if (!tables_) tables_ = std::make_shared<Tables>();
  datatables::DataTables::ThreadStore::Use use(tables_->store);
  const auto items = datatables::ItemTable();
  const auto rewards = datatables::RewardTable();
  if (!items || !rewards) return {};
  std::vector<RewardDraw> out;
  for (const auto& row : items->Item_FixedRewardBox) {
    if (static_cast<uint16_t>(row.ItemTypeNum) != type) continue;
    for (const auto& item : rewards->GetRewardItemList(
             nDataTables::CommonRewardTypeGroup::CRTG_FixReward, row.FixRewardIDX)) {
      RewardDraw d;
      d.type = item.ItemType;
      d.count = item.ItemCount;
      out.push_back(d);
    }
    break;
  }
  return out;
}

// Finds the boost item that belongs to the building type, then takes the price in one of two ways:
// the sheet's gold price for the gold command, one held item for the others. The reply is built
// only after the payment, with now as the start of the boost.
base::Json ContinentItems::BoostBuilding(CommandID cmd, int buildingType, int64_t now,
                                         base::Json& wallet) {
  if (!core::Resmanager::BuiltInResources()) return Error("EC_InvalidParam");
  if (!tables_) tables_ = std::make_shared<Tables>();
  datatables::DataTables::ThreadStore::Use use(tables_->store);
  const auto items = datatables::ItemTable();
  if (!items) return Error("EC_InvalidParam");
  const auto& boosts = items->Item_ResourceBoost;
  const auto boost = std::find_if(boosts.begin(), boosts.end(), [&](const auto& row) {
    return static_cast<int>(row.BuildingType) == buildingType;
  });
  if (boost == boosts.end()) return Error("EC_InvalidParam");
  const auto type = static_cast<uint16_t>(boost->ItemTypeNum);
  if (cmd == CommandID::BoostResourceBuildingInPosByGoldCoin) {
    const auto& list = items->Item_List;
    const auto row = std::find_if(list.begin(), list.end(), [&](const auto& r) {
      return static_cast<uint16_t>(r.ItemTypeNum) == type;
    });
    // A price of 0 means the item cannot be had for gold. Without this test PayGoldFrom would
    // accept 0 and the boost would be free.
    if (row == list.end() || row->GoldCoinCost <= 0) return Error("EC_InvalidParam");
    if (!PayGoldFrom(wallet, row->GoldCoinCost)) return Error("EC_InsufficientWallet");
  } else if (!Spend(type, 1)) {
    return Error("EC_InsufficientItem");
  }
  return base::Json{{"BoostBeginTick", now}};
}

// An empty result means "go on": the horn is paid for, or the command is none of this method's
// concern. A value is the refusal to send instead.
std::optional<base::Json> ContinentItems::PayForHorn(CommandID cmd, base::Json& wallet) {
  constexpr auto kHorn = static_cast<uint16_t>(nDataTables::ItemType::IT_Notification_Horn);
  if (!loaded_) return std::nullopt;
  if (cmd == CommandID::UseHornByItem) {
    if (!Spend(kHorn, 1)) return Error("EC_InsufficientItem");
    return std::nullopt;
  }
  // Without the built-in sheets there is no price to read, so the gold horn goes through unpaid.
  if (cmd != CommandID::UseHornByGoldCoin || !core::Resmanager::BuiltInResources())
    return std::nullopt;
  if (!tables_) tables_ = std::make_shared<Tables>();
  datatables::DataTables::ThreadStore::Use use(tables_->store);
  const auto items = datatables::ItemTable();
  if (!items) return Error("EC_InvalidParam");
  for (const auto& row : items->Item_List)
    if (static_cast<uint16_t>(row.ItemTypeNum) == kHorn && row.GoldCoinCost > 0) {
      if (!PayGoldFrom(wallet, row.GoldCoinCost)) return Error("EC_InsufficientWallet");
      return std::nullopt;
    }
  // Reached when the sheet has no horn row with a positive price.
  return Error("EC_InvalidParam");
}

// The result 0 stands for "not a random box", which is why UseItem draws only for an index above
// 0.
int32_t ContinentItems::RandomFixBoxOf(uint16_t type) {
  if (!core::Resmanager::BuiltInResources()) return 0;
  if (!tables_) tables_ = std::make_shared<Tables>();
  datatables::DataTables::ThreadStore::Use use(tables_->store);
  const auto items = datatables::ItemTable();
  if (!items) return 0;
  for (const auto& row : items->Item_RandomFixRewardBox)
    if (static_cast<uint16_t>(row.ItemTypeNum) == type) return row.RandomFixRewardIDX;
  return 0;
}

// Draws and grants in one step: what is returned has already gone through Add. An index without a
// row, or a row whose weights sum to 0, gives an empty list and leaves the draw counter alone.
std::vector<RewardDraw> ContinentItems::DrawBoxRewards(int32_t rewardIdx, int64_t count,
                                                       uint32_t seed) {
  if (!core::Resmanager::BuiltInResources()) return {};
  if (!tables_) tables_ = std::make_shared<Tables>();
  datatables::DataTables::ThreadStore::Use use(tables_->store);
  const auto rewards = datatables::RewardTable();
  const auto* row = rewards ? rewards->GetRandomFixReward(rewardIdx) : nullptr;
  if (!row) return {};
  const std::vector<RewardDraw> draws = RandomFixDraws(*row);
  const float total = TotalWeight(draws);
  if (total <= 0) return {};
  std::vector<RewardDraw> drawn;
  // One draw per box, and never more than a reply can carry.
  for (int64_t i = 0; i < std::min<int64_t>(count, 1000); ++i) {
    // Each box gets its own generator, seeded from the shared counter: with seed 1 and draws_ at 4
    // this box uses 5 and the next one 6. The same openings in the same order therefore give the
    // same items, and a scripted gacha draw in between shifts the sequence.
    std::mt19937 rng(seed + draws_++);
    std::uniform_real_distribution<float> roll(0.f, total);
    const RewardDraw* d = PickDraw(draws, roll(rng));
    if (!d) continue;
    Add(d->type, d->count);
    drawn.push_back(*d);
  }
  return drawn;
}

// An effect may hold a "resource", a "buff", both or neither, and other keys are ignored. The
// resource grows with the count: an Amount of 500 used 3 times adds 1500. The buff counts as
// started by the lord, so its end will be announced.
void ContinentItems::Apply(const base::Json& use, int64_t count, int64_t now, base::Json& wallet) {
  if (use.contains("resource") && use["resource"].is_object()) {
    const base::Json& r = use["resource"];
    AddToWallet(wallet, r.value("Type", uint16_t{0}), r.value("Amount", int64_t{0}) * count);
  }
  if (use.contains("buff") && use["buff"].is_object()) AddBuff(use["buff"], count, now, true);
}

// Moves the items of one inventory list to another holder. The stacks held now are passed over and
// erased, and Add sends later gains of that list to the same callback. Find and Spend then no
// longer see the moved items. A second call for the same location replaces the callback.
void ContinentItems::KeepListElsewhere(int location,
                                       std::function<void(uint16_t, int64_t)> add) {
  // Add calls a stored keeper without testing it, so an empty function must not get into keepers_.
  if (!add) return;
  for (auto it = stacks_.begin(); it != stacks_.end();) {
    if (LocationOf(it->type) != location) {
      ++it;
      continue;
    }
    // A stack spent down to 0 is dropped without telling the new holder.
    if (it->count > 0) add(it->type, it->count);
    it = stacks_.erase(it);
  }
  // Stored last, since the loop above still calls the function that is moved from here.
  keepers_[location] = std::move(add);
}

// The one way in for gained items. A list with a keeper gets them through the callback and no
// stack is touched; otherwise the held stack grows or a new one is appended.
void ContinentItems::Add(uint16_t type, int64_t count) {
  // With no keepers the location does not matter, and the sheet lookup is spared.
  if (!keepers_.empty())
    if (const auto keeper = keepers_.find(LocationOf(type)); keeper != keepers_.end()) {
      keeper->second(type, count);
      return;
    }
  if (Stack* s = Find(type)) {
    s->count += count;
    return;
  }
  Stack s;
  s.type = type;
  s.count = count;
  stacks_.push_back(std::move(s));
}

// Bought items are used at once: the held stack of the item stays as it is.
base::Json ContinentItems::BuyAndUse(const base::Json& request, int64_t now, base::Json& wallet) {
  // The first sale row of the item decides the price. Payment comes before the effect, so a
  // refusal brings nothing.
  const auto [type, count] = UsedItem(request);
  if (count < 1) return Error("EC_InvalidParam");
  for (const base::Json& row : sold_) {
    if (!row.is_object() || row.value("ItemType", uint16_t{0}) != type) continue;
    const int64_t price = row.value("GoldCoinCost", int64_t{0});
    // The price is known to be at least 1 before it divides. The division keeps the product below
    // from overflowing: at a price of 100 the count may be at most INT64_MAX / 100.
    if (price < 1 || count > INT64_MAX / price) return Error("EC_InvalidParam");
    if (!PayGoldFrom(wallet, price * count)) return Error("EC_InsufficientWallet");
    const Stack* s = Find(type);
    // The sale row's own "use" goes first; without one the effect of the held stack is taken, and
    // with neither nothing is applied.
    Apply(row.value("use", s ? s->use : base::Json::object()), count, now, wallet);
    return base::Json{{"RewardItemList", base::Json::array()}};
  }
  return Error("EC_InvalidParam");  // not for sale
}

// Goods have a type of their own, and the row tells which item they bring and how many per unit.
// With Price 20 and Amount 5, a Count of 3 costs 60 gold and adds 15 items. Unlike BuyAndUse, the
// items are kept and not used.
base::Json ContinentItems::BuyAtShop(const base::Json& request, base::Json& wallet) {
  const uint16_t goods = request.value("GoodsType", uint16_t{0});
  const int64_t count = request.value("Count", int64_t{0});
  if (count < 1) return Error("EC_InvalidParam");
  for (const base::Json& row : goods_) {
    if (!row.is_object() || row.value("GoodsType", uint16_t{0}) != goods) continue;
    const int64_t price = row.value("Price", int64_t{0});
    const int64_t amount = row.value("Amount", int64_t{1});
    if (price < 1 || amount < 1 || count > INT32_MAX) return Error("EC_InvalidParam");
    if (!PayGoldFrom(wallet, price * count)) return Error("EC_InsufficientWallet");
    Add(row.value("ItemType", uint16_t{0}), amount * count);
    return base::Json::object();
  }
  return Error("EC_InvalidParam");
}

// One box and its keys for a weighted draw; the sequence is seeded per box, so a run replays.
base::Json ContinentItems::OpenGacha(const base::Json& request) {
  const auto [box, count] = UsedItem(request);
  for (const base::Json& row : gacha_) {
    if (!row.is_object() || row.value("box", uint16_t{0}) != box) continue;
    const uint16_t key = row.value("key", uint16_t{0});
    const int64_t keys = row.value("keys", int64_t{0});
    const Stack* b = Find(box);
    const Stack* k = Find(key);
    // Box and keys are both checked before either is spent, so a missing key does not cost the
    // box. A row with keys at 0 needs no key at all.
    if (!b || b->count < 1 || (keys > 0 && (!k || k->count < keys)))
      return Error("EC_InsufficientItem");
    if (!row.contains("draws")) {
      // Without scripted odds the box draws from its sheet row.
      const int32_t idx = GachaRewardOf(box);
      // Checked before the two spends, so a box without a reward row stays with the lord.
      if (idx < 1) return Error("EC_DataSheetError");
      Spend(box, 1);
      if (keys > 0) Spend(key, keys);
      base::Json list = base::Json::array();
      for (const RewardDraw& d : DrawBoxRewards(idx, 1, row.value("seed", 1u)))
        list.push_back({{"ItemType", d.type}, {"ItemCount", d.count}});
      return base::Json{{"RewardItemList", list}};
    }
    const base::Json draws = row.value("draws", base::Json::array());
    std::vector<double> weights;
    // An entry without a weight counts as 1 and a negative weight as 0. Weights of 1 and 3 give
    // chances of one in four and three in four.
    for (const base::Json& d : draws) weights.push_back(std::max(0.0, d.value("weight", 1.0)));
    // An empty list has no entry to pick, so it is refused while box and keys are still held.
    if (weights.empty()) return Error("EC_InvalidParam");
    Spend(box, 1);
    if (keys > 0) Spend(key, keys);
    std::mt19937 rng(row.value("seed", 1u) + draws_++);
    std::discrete_distribution<std::size_t> pick(weights.begin(), weights.end());
    // The index fits because weights got exactly one value per entry of draws, in the same order.
    const base::Json& drawn = draws[pick(rng)];
    const uint16_t type = drawn.value("ItemType", uint16_t{0});
    const int64_t n = std::max<int64_t>(1, drawn.value("ItemCount", int64_t{1}));
    Add(type, n);
    return base::Json{{"RewardItemList", {{{"ItemType", type}, {"ItemCount", n}}}}};
  }
  return Error("EC_InvalidParam");
}

// The result 0 means that the sheet knows no reward for this box, which OpenGacha answers with
// EC_DataSheetError.
int32_t ContinentItems::GachaRewardOf(uint16_t box) {
  if (!core::Resmanager::BuiltInResources()) return 0;
  if (!tables_) tables_ = std::make_shared<Tables>();
  datatables::DataTables::ThreadStore::Use use(tables_->store);
  const auto items = datatables::ItemTable();
  if (!items) return 0;
  for (const auto& row : items->GachaBox_Attribute)
    if (static_cast<uint16_t>(row.GachaBoxItem) == box) return row.RandomFixReward;
  return 0;
}

// The events run from a day before the server's start to a week after it.
base::Json ContinentItems::ComposeEvents(int64_t now) const {
  base::Json list = base::Json::array();
  constexpr int64_t kDay = 86400 * kSec;
  // Fixed by the first call, so "endsAfter" counts from one moment and not from each request: with
  // 60, the event ends a minute after the lists were first asked for, however often they are asked
  // again.
  if (composeFrom_ == 0) composeFrom_ = now;
  for (const base::Json& row : compose_) {
    if (!row.is_object()) continue;
    base::Json e = row;
    // "endsAfter" is the fixture's own key and is replaced by a computed EndTime, so it is taken
    // out of the copy that goes into the reply.
    e.erase("endsAfter");
    // The default times are reckoned from the now of this request. An event with neither time of
    // its own thus shows as begun a day ago with seven days left, each time it is asked for.
    e["StartTime"] = row.value("StartTime", now - kDay);
    e["EndTime"] = row.contains("endsAfter")
                       ? composeFrom_ + row.value("endsAfter", int64_t{0}) * kSec
                       : row.value("EndTime", now + 7 * kDay);
    // Only the running events are listed: one that has ended is gone.
    if (e["EndTime"].get<int64_t>() <= now) continue;
    list.push_back(std::move(e));
  }
  return base::Json{{"EventList", list}};
}

// Takes the recipe Count times over and adds the result Count times over. The amounts are worked
// out first, then checked, then spent, and the result is added last.
base::Json ContinentItems::Compose(const base::Json& request) {
  const std::string uuid = request.value("EventUUID", std::string());
  const int64_t count = request.value("Count", int64_t{0});
  if (count < 1 || count > INT32_MAX) return Error("EC_InvalidParam");
  for (const base::Json& row : compose_) {
    if (!row.is_object() || row.value("EventUUID", std::string()) != uuid) continue;
    const base::Json recipe = row.value("RecipeList", base::Json::array());
    std::vector<std::pair<uint16_t, int64_t>> takes;
    for (const base::Json& r : recipe) {
      const int64_t need = r.value("Count", int64_t{0});
      // The division guards the product two lines down and is skipped for a need of 0. An
      // ingredient of 4 made 3 times needs 12.
      if (need < 0 || (need > 0 && count > INT64_MAX / need)) return Error("EC_InvalidParam");
      takes.emplace_back(r.value("ItemType", uint16_t{0}), need * count);
    }
    // All or nothing: every ingredient is checked before any is taken.
    for (const auto& [type, n] : takes) {
      const Stack* s = Find(type);
      if (n > 0 && (!s || s->count < n)) return Error("EC_InsufficientItem");
    }
    for (const auto& [type, n] : takes)
      if (n > 0) Spend(type, n);
    const uint16_t result = row.value("ResultItemType", uint16_t{0});
    // A row that gives no result count, or one below 1, makes one per craft. With 2 per craft, a
    // Count of 3 makes 6.
    const int64_t made = std::max<int64_t>(1, row.value("ResultItemCount", int64_t{1})) * count;
    Add(result, made);
    return base::Json{{"ResultItemList", {{{"ItemType", result}, {"ItemCount", made}}}}};
  }
  return Error("EC_InvalidParam");
}

namespace {

// The item a world command costs: the recalls, the march speed-ups by item (the request's
// UseItemType) and the town moves; 0 for a command that costs none.
uint16_t ItemOf(CommandID cmd, const base::Json& request) {
  switch (cmd) {
    case CommandID::CancelSingleMarchByItem:
      return 5510;  // IT_ReturnMarch
    case CommandID::CancelMultiMarchByItem:
      return 5511;  // IT_ReturnRegion
    case CommandID::ChangeNationByItem:
      return 5181;  // IT_ChangeNation
    case CommandID::MoveHomeTownRandomByItem:
      return 5183;  // IT_TownMoveRandom
    case CommandID::MoveHomeTownXYByItem:
      return 5184;  // IT_TownMoveTarget
    case CommandID::MoveHomeTownAlliance:
      return 5185;  // IT_TownMoveAlliance
    case CommandID::SingleMarchAccelerationByItem:
    case CommandID::MultiMarchAccelerationByItem:
    case CommandID::MultiMarchParticipantAccelerationByItem: {
      // Here the request names the item. A missing or unfit value gives 0, which RefuseWithoutItem
      // answers as not held and SpendItemOf takes as nothing to spend.
      const auto it = request.is_object() ? request.find("UseItemType") : request.end();
      return it != request.end() && it->is_number_unsigned() ? it->get<uint16_t>() : uint16_t{0};
    }
    default:
      return 0;
  }
}

}  // namespace

// Only looks and spends nothing, so it can run before the command is carried out, with SpendItemOf
// after it. An empty result lets the command go on.
std::optional<base::Json> ContinentItems::RefuseWithoutItem(CommandID cmd,
                                                            const base::Json& request) {
  // Without a loaded inventory nothing is refused, and SpendItemOf likewise spends nothing.
  if (!loaded_) return std::nullopt;
  // A speed-up by item that names no item has nothing to spend: it is refused as not held.
  const bool speedUp = cmd == CommandID::SingleMarchAccelerationByItem ||
                       cmd == CommandID::MultiMarchAccelerationByItem ||
                       cmd == CommandID::MultiMarchParticipantAccelerationByItem;
  const uint16_t item = ItemOf(cmd, request);
  if (item == 0 && !speedUp) return std::nullopt;
  const Stack* s = item != 0 ? Find(item) : nullptr;
  if (!s || s->count < 1) return Error("EC_InsufficientItem");
  return std::nullopt;
}

// For commands whose item is fixed by the command itself. The march speed-ups name theirs in the
// request, so through this form they spend nothing.
void ContinentItems::SpendItemOf(CommandID cmd) { SpendItemOf(cmd, base::Json::object()); }

// The result of Spend is dropped: when too few are held the stack stays as it is and the caller is
// not told. For the commands that ItemOf knows, RefuseWithoutItem gives that answer beforehand.
void ContinentItems::SpendItemOf(CommandID cmd, const base::Json& request) {
  if (!loaded_) return;
  // An alliance building's speed-up spends the lord's own items, as a town speed-up does.
  if (cmd == CommandID::AccelerateAllianceFieldObj) {
    const auto [type, count] = UsedItem(request);
    Spend(type, count);
    return;
  }
  // This request carries a plain "ItemType" and not a "UseItem" object, and one item is spent per
  // command.
  if (cmd == CommandID::ContributeSummonsPoint) {
    const auto it = request.find("ItemType");
    if (it != request.end() && it->is_number_integer()) Spend(it->get<uint16_t>(), 1);
    return;
  }
  if (const uint16_t item = ItemOf(cmd, request); item != 0) Spend(item, 1);
}

// Spends the speed-up items and records how much time they take off. The work itself is not
// touched here; OverlayWork applies the sum when the work is next sent.
base::Json ContinentItems::SpendUseItem(CommandID cmd, const base::Json& request) {
  const auto [type, count] = UsedItem(request);
  if (!Spend(type, count)) return Error("EC_InsufficientItem");
  // The work's end moves by the items' shortening, as the client's own copy does.
  int64_t seconds = 0;
  for (const auto& row : datatables::ItemTable()->Item_AccelerationItem)
    if (static_cast<uint16_t>(row.ItemTypeNum) == type) seconds = row.TimeShorten;
  int64_t taken = 0;
  // Two items of 300 seconds take off 600 seconds, which is 600000000000 ticks. Either product may
  // overflow, and the builtins report that, so the time is then capped at INT64_MAX.
  if (__builtin_mul_overflow(seconds, count, &taken) || __builtin_mul_overflow(taken, kSec, &taken))
    taken = INT64_MAX;
  const std::string key = WorkKey(cmd, request);
  // An empty key means that no shortening is kept for this command.
  if (!key.empty()) ShortenWork(key, taken);
  return base::Json::object();
}

// Moves the end ticks in a reply earlier by the recorded shortenings and tells whether anything
// changed. The shortening is kept and subtracted anew on each call, so a reply must pass through
// here once only: a second pass would take the time off twice.
bool ContinentItems::OverlayWork(CommandID cmd, base::Json& reply) const {
  if (shortened_.empty() || !reply.is_object()) return false;
  const auto shorten = [this](base::Json& work, const std::string& key,
                              const char* field = "EndTick") {
    const int64_t taken = ShortenedBy(key);
    if (taken == 0 || !work.is_object() || !work.contains(field) ||
        !work[field].is_number_integer())
      return false;
    int64_t end = work[field].get<int64_t>();
    // Subtracting a capped shortening from a negative end would overflow, so the end then stops at
    // INT64_MIN.
    if (__builtin_sub_overflow(end, taken, &end)) end = INT64_MIN;
    work[field] = end;
    return true;
  };
  // Walks a list of works and builds each one's key from its own field, so the hammer with Slot 2
  // finds "hammer:2".
  const auto each = [&](const char* list, const char* field, const char* prefix) {
    // Gathered with |=, which calls shorten for each work even after one has changed; a
    // short-circuiting "or" would stop at the first.
    bool any = false;
    if (!reply.contains(list) || !reply[list].is_array()) return false;
    for (base::Json& work : reply[list])
      if (work.is_object())
        any |= shorten(work, std::string(prefix) + std::to_string(work.value(field, int64_t{0})));
    return any;
  };
  switch (cmd) {
    case CommandID::MyTownTechResearchInfo:
      return reply.contains("Info") && shorten(reply["Info"], "tech");
    case CommandID::MyTownTreatmentInfo:
      return reply.contains("Info") && shorten(reply["Info"], "treat");
    case CommandID::MyTownTrainingInfoList:
      return each("InfoList", "BuildingPos", "train:");
    case CommandID::MyHammerInfo:
      return each("Hammers", "Slot", "hammer:");
    // This reply names its end "CraftEndTick", so the default field of shorten does not fit.
    case CommandID::GetDefenseWeaponCraftInfo:
      return reply.contains("BattleWorkshopInfo") &&
             shorten(reply["BattleWorkshopInfo"], "craft", "CraftEndTick");
    default:
      return false;
  }
}

// An empty result means that the command is not answered here. A refusal is a reply as well, an
// object with "Error", so a caller that sees a value must not take it for success.
std::optional<base::Json> ContinentItems::Reply(CommandID cmd, const base::Json& request,
                                                int64_t now, base::Json& wallet) {
  if (!loaded_) return std::nullopt;
  switch (cmd) {
    case CommandID::Inventory:
      return Inventory(request);
    case CommandID::UseItem:
      return UseItem(request, now, wallet);
    case CommandID::BuyAndUseItem:
      return BuyAndUse(request, now, wallet);
    case CommandID::BuyAtShopByGoldCoin:
      return BuyAtShop(request, wallet);
    case CommandID::OpenGachaBoxItem:
      return OpenGacha(request);
    case CommandID::GetComposeItemEventInfoList:
      return ComposeEvents(now);
    case CommandID::ItemComposeInEvent:
      return Compose(request);
    case CommandID::AccelerateHammer:
    case CommandID::AccelerateTraining:
    case CommandID::AccelerateTreatment:
    case CommandID::AccelerateTownTech:
    case CommandID::AccelerateCraftDefenseWeapon:
      return SpendUseItem(cmd, request);
    // The wallet and the buffs are sent as they stand now, including what earlier commands
    // changed.
    case CommandID::MyWalletInfo:
      return base::Json{{"Wallet", wallet}};
    case CommandID::MyBuffEffectInfo:
      return base::Json{{"BuffEffectInfo", buffs_}};
    default:
      return std::nullopt;
  }
}

// Turns one sheet row into a list of draws by walking the record's field descriptions. An item
// column opens a draw and the count and rate columns fill the latest one, so the result depends on
// the declared order. Columns without "RewardItem" in their name are skipped.
std::vector<RewardDraw> RandomFixDraws(const nDataTables::cRandomFixReward& row) {
  // Columns come in threes (item, count, rate), walked in declared order.
  std::vector<RewardDraw> draws;
  for (const base::FieldDesc& field : nDataTables::cRandomFixReward::kClientRecordDesc.Fields()) {
    const std::string_view name = field.name;
    if (name.find("RewardItem") == std::string_view::npos) continue;
    // Rate and count are tested first because their names contain "RewardItem" too; only a name
    // with neither word is the item itself.
    if (name.find("Rate") != std::string_view::npos) {
      // A negative rate becomes 0, since PickDraw subtracts the weights from its roll and counts
      // on them not to raise it.
      if (!draws.empty() && field.type->kind == base::FieldKind::kFloat)
        draws.back().weight = std::max(0.f, *static_cast<const float*>(field.In(&row)));
    } else if (name.find("Count") != std::string_view::npos) {
      if (!draws.empty()) draws.back().count = base::LoadSigned(*field.type, field.In(&row));
    } else {
      RewardDraw d;
      d.type = static_cast<uint16_t>(base::LoadSigned(*field.type, field.In(&row)));
      draws.push_back(d);
    }
  }
  // Empty slots are removed only after the walk. Dropped earlier, their count and rate columns
  // would overwrite those of the draw before.
  std::erase_if(draws, [](const RewardDraw& d) { return d.type == 0; });
  return draws;
}

// An empty list gives 0, which DrawBoxRewards and PickDraw both read as nothing to draw.
float TotalWeight(const std::vector<RewardDraw>& draws) {
  float total = 0;
  for (const RewardDraw& d : draws) total += d.weight;
  return total;
}

// Subtracts the weights from the roll until it is used up. With weights 2, 3 and 5, a roll of 4
// leaves 2 after the first and -1 after the second, so the second is chosen. The pointer leads
// into draws and is good only while that vector is unchanged.
const RewardDraw* PickDraw(const std::vector<RewardDraw>& draws, float roll) {
  if (TotalWeight(draws) <= 0) return nullptr;
  const RewardDraw* chosen = nullptr;
  for (const RewardDraw& d : draws) {
    chosen = &d;
    roll -= d.weight;
    if (roll <= 0) break;
  }
  // If rounding leaves a little of the roll after the last weight, the last entry is the answer.
  return chosen;
}

// Grants a fixed reward list once, without a box being spent. Gold goes to the wallet even when
// items is null; the other rewards are then passed over. A missing reward table grants nothing.
void GrantFixReward(int32_t fixRewardIdx, ContinentItems* items, base::Json& wallet) {
  const auto rewards = datatables::RewardTable();
  if (!rewards) return;
  for (const auto& item : rewards->GetRewardItemList(
           nDataTables::CommonRewardTypeGroup::CRTG_FixReward, fixRewardIdx)) {
    if (item.ItemType == static_cast<uint16_t>(nDataTables::ItemType::IT_GoldCoin1Reward))
      GiveGoldTo(wallet, item.ItemCount);
    else if (items)
      items->Grant(item.ItemType, item.ItemCount);
  }
}

}  // namespace devserver
