/*
 * Decides what a catch pays, using two counters kept per object: the escapes still to come and the
 * catches paid so far. A refused catch changes neither, and an escape does not advance the reward
 * list.
 */
#include "devserver/continent/ThiefPlay.h"

#include <algorithm>
#include <array>

#include "devserver/continent/ContinentItems.h"

namespace devserver {

namespace {
constexpr uint16_t kGoldCoinReward = 1;  // IT_GoldCoin1Reward: paid into the wallet
constexpr std::array<ThiefPlay::Reward, 3> kThiefRewards{{
    {3, 1},  // IT_Food1
    {4, 1},  // IT_Wood1
    {kGoldCoinReward, 5},
}};
}  // namespace

std::span<const ThiefPlay::Reward> ThiefPlay::Rewards() { return kThiefRewards; }

base::Json ThiefPlay::Catch(int castleLevel, int openLevel, ContinentItems& items,
                            base::Json& wallet, std::string* what) {
  // An `openLevel` of -1 refuses at any castle level; a castle exactly at `openLevel` passes.
  if (openLevel < 0 || castleLevel < openLevel) {
    if (what) *what = "has no thief to catch below castle level " + std::to_string(openLevel);
    return base::Json{{"Error", "EC_InvalidObjectState"}};
  }
  if (escapesLeft_ > 0) {
    --escapesLeft_;
    if (what) *what = "let a thief get away";
    return base::Json{{"RewardItem", {{"ItemType", 0}, {"ItemCount", 0}}}};
  }
  // The index wraps around, so the fourth paid catch gets the first row again.
  const Reward& reward = kThiefRewards[caught_++ % kThiefRewards.size()];
  if (reward.itemType == kGoldCoinReward)
    GiveGoldTo(wallet, reward.count);
  else
    items.Grant(reward.itemType, reward.count);
  if (what)
    *what = "caught a thief: item " + std::to_string(reward.itemType) + " x" +
            std::to_string(reward.count);
  return base::Json{{"RewardItem", {{"ItemType", reward.itemType}, {"ItemCount", reward.count}}}};
}

void ThiefPlay::EscapeFirst(int count) {
  // Once set, the counter runs down to 0 and never returns to -1, so later calls are ignored. A
  // negative `count` is stored as 0.
  if (escapesLeft_ < 0) escapesLeft_ = std::max(count, 0);
}

}  // namespace devserver
