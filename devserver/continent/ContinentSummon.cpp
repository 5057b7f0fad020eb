/*
 * Answers the great man summon commands out of one JSON object, state_, which holds both the
 * fixture's settings and the running counters. Reply routes a command to Info or Gacha, and both
 * call ResetDaily first so that the day's free count is current before it is read. Gacha then
 * keeps a fixed order: check the request, settle the payment, draw, grant, answer.
 */
#include "devserver/continent/ContinentSummon.h"

#include <random>

#include "devserver/continent/ContinentItems.h"

namespace devserver {

using packet_client2continent::CommandID;

namespace {

constexpr int kInvalidState = 14;     // EC_InvalidObjectState
constexpr int kInsufficientItem = 6;  // EC_InsufficientItem
constexpr int kInvalidParameter = 4;  // EC_InvalidParam
constexpr int64_t kNanoPerSec = 1000000000LL;
constexpr int64_t kDay = 86400 * kNanoPerSec;
constexpr int kFree = 1, kTicket = 2;

base::Json SummonRefused(int code) { return base::Json{{"Error", code}}; }

}  // namespace

std::string ContinentSummon::Load(const base::Json& summon) {
  if (!summon.is_object()) return "\"summon\" is not an object";
  for (const char* kind : {"normal", "rare"}) {
    if (!summon.contains(kind)) continue;
    const base::Json& k = summon[kind];
    if (!k.is_object() || (k.contains("draws") && !k["draws"].is_array()))
      return std::string("\"summon\".\"") + kind + "\" is not a kind with a \"draws\" list";
  }
  // Stored only after both kinds have passed, so a refused fixture leaves the earlier state in
  // place.
  state_ = summon;
  return {};
}

void ContinentSummon::ResetDaily(int64_t now) {
  int64_t last = state_.value("FreeNormalGachaLastResetTime", now);
  if (now - last < kDay) return;
  while (now - last >= kDay) last += kDay;
  state_["FreeNormalGachaLastResetTime"] = last;
  state_["FreeNormalGachaCount"] = 0;
}

base::Json ContinentSummon::Info(int64_t now) {
  ResetDaily(now);
  return base::Json{
      {"FreeNormalGachaCount", state_.value("FreeNormalGachaCount", 0)},
      {"LastFreeNormalGachaGreatmanTick", state_.value("LastFreeNormalGachaGreatmanTick", 0LL)},
      {"LastFreeRareGachaGreatmanTick", state_.value("LastFreeRareGachaGreatmanTick", 0LL)}};
}

std::optional<base::Json> ContinentSummon::Reply(CommandID cmd, const base::Json& request,
                                                 int64_t now, ContinentItems* items) {
  switch (cmd) {
    case CommandID::GetGachaGreatmanInfo:
      return Info(now);
    case CommandID::NormalGachaGreatman:
      return Gacha(false, request, now, items);
    case CommandID::RareGachaGreatman:
      return Gacha(true, request, now, items);
    default:
      return std::nullopt;
  }
}

base::Json ContinentSummon::Gacha(bool rare, const base::Json& request, int64_t now,
                                  ContinentItems* items) {
  ResetDaily(now);
  const base::Json kind = state_.value(rare ? "rare" : "normal", base::Json::object());
  const int pay = request.value("GreatmanFragmentSummonStateType", 0);
  const int count = request.value("Count", 0);
  if (count < 1 || count > 10) return SummonRefused(kInvalidParameter);
  const char* lastKey = rare ? "LastFreeRareGachaGreatmanTick" : "LastFreeNormalGachaGreatmanTick";
  if (pay == kFree) {
    const int64_t regen = kind.value("RegenSec", int64_t{0}) * kNanoPerSec;
    // The wait must be strictly over: with RegenSec 300, exactly 300 s after the last free summon
    // is still too early. The normal kind also has a daily cap, so with MaxFree 5 a count of 4
    // passes and 5 does not.
    const bool due = now > state_.value(lastKey, int64_t{0}) + regen &&
                     (rare || state_.value("FreeNormalGachaCount", 0) < kind.value("MaxFree", 0));
    if (count != 1 || !due) return SummonRefused(kInvalidState);
  } else if (pay == kTicket) {
    // One ticket pays for one draw. Taking them is the last step that can refuse, so a summon
    // already paid for is not turned down afterwards.
    if (!items || !items->Take(kind.value("Ticket", uint16_t{0}), count))
      return SummonRefused(kInsufficientItem);
  } else {
    return SummonRefused(kInvalidParameter);
  }
  if (pay == kFree) {
    state_[lastKey] = now;
    if (!rare) state_["FreeNormalGachaCount"] = state_.value("FreeNormalGachaCount", 0) + 1;
  }
  // Weighted draws from the kind's list, one per summon, the same sequence every run.
  base::Json rewards = base::Json::array();
  const base::Json draws = kind.value("draws", base::Json::array());
  double total = 0;
  for (const auto& d : draws) total += d.value("Ratio", 0.0);
  // Both kinds share draws_: with seed 7 the first accepted request uses 7 and the next 8. A
  // refused request returns earlier and does not advance it.
  std::mt19937 rng(state_.value("seed", 1u) + draws_++);
  for (int i = 0; i < count && total > 0; ++i) {
    double pick = std::uniform_real_distribution<double>(0, total)(rng);
    for (const auto& d : draws) {
      // With ratios 30 and 70 and a pick of 45, the first row leaves 15 and the second brings it
      // below 0, so the second row wins.
      pick -= d.value("Ratio", 0.0);
      if (pick > 0) continue;
      const uint16_t type = d.value("ItemType", uint16_t{0});
      const int64_t n = d.value("Count", int64_t{1});
      if (items) items->Grant(type, n);
      rewards.push_back(base::Json{{"ItemType", type}, {"ItemCount", n}});
      break;
    }
  }
  base::Json reply{{"RewardItemList", rewards}, {lastKey, state_.value(lastKey, int64_t{0})}};
  if (!rare) {
    reply["FreeNormalGachaCount"] = state_.value("FreeNormalGachaCount", 0);
    reply["FreeNormalGachaLastResetTime"] = state_.value("FreeNormalGachaLastResetTime", now);
  }
  return reply;
}

}  // namespace devserver
