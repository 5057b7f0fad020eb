#include "devserver/continent/ContinentItems.h"

#include <algorithm>

namespace devserver {

using packet_client2continent::CommandID;

namespace {

constexpr int64_t kSec = 1000000000;
constexpr uint16_t kGeneralInventory = 1;  // InventoryLocationType ILT_Inventory

base::Json Error(const char* name) { return base::Json{{"Error", name}}; }

// The InvenItem of a request's "UseItem"; count 0 when it names none.
std::pair<uint16_t, int64_t> UsedItem(const base::Json& request) {
  if (!request.is_object() || !request.contains("UseItem") || !request["UseItem"].is_object())
    return {0, 0};
  const base::Json& item = request["UseItem"];
  return {item.value("ItemType", uint16_t{0}), item.value("ItemCount", int64_t{0})};
}

}  // namespace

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
    s.count = std::max<int64_t>(0, entry.value("ItemCount", int64_t{0}));
    s.use = entry.value("use", base::Json::object());
    if (!s.use.is_object()) return "an inventory item's \"use\" is not an object";
    stacks.push_back(std::move(s));
  }
  stacks_ = std::move(stacks);
  if (buffs.is_object() && buffs.contains("BuffEffectInfo") && buffs["BuffEffectInfo"].is_object())
    buffs_ = buffs["BuffEffectInfo"];
  loaded_ = true;
  return {};
}

ContinentItems::Stack* ContinentItems::Find(uint16_t type) {
  for (Stack& s : stacks_)
    if (s.type == type) return &s;
  return nullptr;
}

bool ContinentItems::Spend(uint16_t type, int64_t count) {
  Stack* s = Find(type);
  if (!s || count < 1 || s->count < count) return false;
  s->count -= count;
  return true;
}

base::Json ContinentItems::Inventory(const base::Json& request) const {
  base::Json inven = base::Json::array();
  // The other lists (fragments, tickets, materials) hold nothing here.
  if (request.value("InventoryType", uint16_t{0}) == kGeneralInventory) {
    for (const Stack& s : stacks_) {
      if (s.count < 1) continue;
      inven.push_back(base::Json{{"Item", {{"ItemType", s.type}, {"ItemCount", s.count}}}});
    }
  }
  return base::Json{{"Inven", inven}};
}

void ContinentItems::AddBuff(const base::Json& buff, int64_t count, int64_t now) {
  auto& list = buffs_["BuffList"];
  if (!list.is_array()) list = base::Json::array();
  const uint16_t id = buff.value("BuffID", uint16_t{0});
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
    return;
  }
  list.push_back(base::Json{{"BuffID", id}, {"StartTick", now}, {"EndTick", now + length}});
}

std::optional<base::Json> ContinentItems::UseItem(const base::Json& request, int64_t now,
                                                  base::Json& wallet) {
  const auto [type, count] = UsedItem(request);
  const Stack* s = Find(type);
  const base::Json use = s ? s->use : base::Json::object();
  if (!Spend(type, count)) return Error("EC_InsufficientItem");
  if (use.contains("resource") && use["resource"].is_object()) {
    const base::Json& r = use["resource"];
    AddToWallet(wallet, r.value("Type", uint16_t{0}), r.value("Amount", int64_t{0}) * count);
  }
  if (use.contains("buff") && use["buff"].is_object()) AddBuff(use["buff"], count, now);
  return base::Json{{"RewardItemList", base::Json::array()}};
}

base::Json ContinentItems::SpendUseItem(const base::Json& request) {
  const auto [type, count] = UsedItem(request);
  return Spend(type, count) ? base::Json::object() : Error("EC_InsufficientItem");
}

std::optional<base::Json> ContinentItems::Reply(CommandID cmd, const base::Json& request,
                                                int64_t now, base::Json& wallet) {
  if (!loaded_) return std::nullopt;
  switch (cmd) {
    case CommandID::Inventory:
      return Inventory(request);
    case CommandID::UseItem:
      return UseItem(request, now, wallet);
    case CommandID::AccelerateHammer:
    case CommandID::AccelerateTraining:
    case CommandID::AccelerateTreatment:
    case CommandID::AccelerateTownTech:
    case CommandID::AccelerateCraftDefenseWeapon:
      return SpendUseItem(request);
    case CommandID::MyWalletInfo:
      return base::Json{{"Wallet", wallet}};
    case CommandID::MyBuffEffectInfo:
      return base::Json{{"BuffEffectInfo", buffs_}};
    default:
      return std::nullopt;
  }
}

}  // namespace devserver
