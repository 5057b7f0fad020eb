// A caught thief's reward as the local server pays it to one lord: the lord's catches take the
// rows of the server's own short list in turn (no sheet names a thief's reward), an item into the
// lord's stacks, gold coins into its wallet, so the inventory and the wallet screens show what
// the catch showed.
//
//   devserver::ThiefPlay thief;
//   base::Json reply = thief.Catch(castleLevel, openLevel, items, wallet, &what);
//   // {"RewardItem": {"ItemType": 3, "ItemCount": 1}}, or {"Error": ...} below the open level
//   thief.EscapeFirst(1);  // the next thief gets away: {"RewardItem": {"ItemCount": 0}}
//
// Not thread-safe: the server keeps one per lord on its I/O thread.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "base/RecordJson.h"

namespace devserver {

class ContinentItems;

class ThiefPlay {
 public:
  struct Reward {
    uint16_t itemType = 0;  // ItemType
    int64_t count = 0;
  };
  // A crate of food, one of wood, then five gold coins; and again.
  static std::span<const Reward> Rewards();

  // The reply of TakeCatchThiefReward. Below the thief content's castle level (`openLevel`, -1
  // without a content row) no thief walks, so there is nothing to pay (EC_InvalidObjectState).
  // `what` tells the log what was paid or why not.
  base::Json Catch(int castleLevel, int openLevel, ContinentItems& items, base::Json& wallet,
                   std::string* what = nullptr);
  // The lord's first `count` thieves get away: their catch pays nothing (a reward of count 0).
  // Only the first call counts, so a world case sets it once per lord.
  void EscapeFirst(int count);

 private:
  std::size_t caught_ = 0;
  int escapesLeft_ = -1;  // -1 until set
};

}  // namespace devserver
