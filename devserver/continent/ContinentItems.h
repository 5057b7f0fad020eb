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
// A use of more than is held answers EC_InsufficientItem and changes nothing.
// Not thread-safe: the server keeps one per connection on its I/O thread.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/RecordJson.h"
#include "protocol/Commands.h"

namespace devserver {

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

 private:
  struct Stack {
    uint16_t type = 0;
    int64_t count = 0;
    base::Json use = base::Json::object();
  };

  base::Json Inventory(const base::Json& request) const;
  std::optional<base::Json> UseItem(const base::Json& request, int64_t now, base::Json& wallet);
  base::Json SpendUseItem(const base::Json& request);
  // Takes `count` of a stack; false, taking nothing, when fewer are held.
  bool Spend(uint16_t type, int64_t count);
  Stack* Find(uint16_t type);
  void AddBuff(const base::Json& buff, int64_t count, int64_t now);

  bool loaded_ = false;
  std::vector<Stack> stacks_;
  base::Json buffs_ = base::Json::object();  // BuffEffectInfo
};

// Adds `amount` of a wallet resource (StackableType) to a Wallet record's JSON.
void AddToWallet(base::Json& wallet, uint16_t type, int64_t amount);

}  // namespace devserver
