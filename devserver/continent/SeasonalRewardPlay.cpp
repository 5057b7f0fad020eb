/*
 * Turns a lord's commands into item rewards by matching each counted action against the rows of
 * the running events. `ActionOf` reduces a command to type, purpose and amount, and `Observe` adds
 * that amount to the lord's progress for each matching row, granting a reward when a row's value
 * is reached. Grants are appended to the lord's history, which `History` reads backwards in pages.
 * `LordOf` copies the seeded history only when a lord is first entered, so `Seed` has to run
 * before a lord's first action or history read to have an effect on it.
 */
#include "devserver/continent/SeasonalRewardPlay.h"

#include <algorithm>

#include "base/SaturatingCast.h"
#include "tables/enums/ShopEventEnums.h"

namespace devserver {

namespace pc = packet_client2continent;
namespace nd = nDataTables;

// A training counts with the number of units trained, a construction always with 1. A request that
// is not an object, or a training of no units, yields no action.
std::optional<SeasonalRewardPlay::Action> SeasonalRewardPlay::ActionOf(pc::CommandID cmd,
                                                                       const base::Json& request) {
  if (!request.is_object()) return std::nullopt;
  if (cmd == pc::CommandID::TrainUnit && request.contains("Unit") && request["Unit"].is_object()) {
    const base::Json& unit = request["Unit"];
    const int64_t count = unit.value("Count", int64_t{0});
    if (count <= 0) return std::nullopt;
    return Action{static_cast<uint16_t>(nd::UserActionType::UAT_UnitTraining),
                  unit.value("Type", uint16_t{0}), count};
  }
  if (cmd == pc::CommandID::ConstructBuilding)
    return Action{static_cast<uint16_t>(nd::UserActionType::UAT_Build),
                  request.value("BuildingType", uint16_t{0}), 1};
  return std::nullopt;
}

std::vector<SeasonalRewardPlay::Grant> SeasonalRewardPlay::Observe(const std::string& lordID,
                                                                   const Action& action,
                                                                   const base::Json& running,
                                                                   int64_t now) {
  std::vector<Grant> grants;
  // An action of zero or less would not move progress forward, so it is dropped before a lord is
  // entered.
  if (lordID.empty() || action.amount <= 0 || !running.is_array()) return grants;
  for (const base::Json& event : running) {
    if (!event.is_object() || !event.contains("Rows") || !event["Rows"].is_array()) continue;
    for (const base::Json& row : event["Rows"]) {
      if (!row.is_object() || row.value("UserActionType", 0) != action.type) continue;
      // Purpose 0 takes the action whatever it was for.
      const uint16_t purpose = row.value("Purpose", uint16_t{0});
      if (purpose != 0 && purpose != action.purpose) continue;
      const int64_t reward = row.value("RewardItemCount", int64_t{0});
      if (reward <= 0) continue;
      // Raised to at least 1, because the value divides the progress below.
      const int64_t complete = std::max<int64_t>(row.value("CompleteValue", int64_t{1}), 1);
      // The lord is entered at the first matching row that pays, before a reward is due, so from
      // here on `Holds` is true for it.
      Lord& lord = LordOf(lordID);
      // The key takes the row's purpose, not the action's. A row with purpose 0 therefore gathers
      // actions for different units or buildings in one counter.
      int64_t& progress =
          lord.progress[{row.value("EventID", std::string()), action.type, purpose}];
      // The sum stops at the limit of the type instead of overflowing, and the remainder carries
      // over. With a `CompleteValue` of 10, progress 7 and amount 25 the sum is 32, so the reward
      // is paid 3 times and 2 stays as progress.
      progress = base::SaturatingAdd(progress, action.amount);
      const int64_t times = progress / complete;
      if (times == 0) continue;
      progress %= complete;
      // One grant however many times the action reached the value, so a huge count stays one
      // line and one push.
      const Grant g{action.type, row.value("RewardItemType", uint16_t{0}),
                    base::SaturatingMul(reward, times)};
      // Appended at the end because the history is kept oldest first; `History` relies on that
      // order.
      lord.history.push_back(base::Json{{"DisplayType", event.value("DisplayType", 0)},
                                        {"UserActionType", g.action},
                                        {"Purpose", purpose},
                                        {"RewardItemType", g.item},
                                        {"RewardItemCount", g.count},
                                        {"RewardTime", now}});
      grants.push_back(g);
    }
  }
  return grants;
}

base::Json SeasonalRewardPlay::History(const std::string& lordID, int32_t page) {
  base::Json list = base::Json::array();
  // `Holds` is asked first because `LordOf` would enter an unknown lord, and a mere read would
  // then make it count as held.
  if (!lordID.empty() && Holds(lordID) && page >= 0) {
    const auto& h = LordOf(lordID).history;
    const size_t skip = static_cast<size_t>(page) * kPageSize;
    // Counts back from the newest entry. With 45 entries, page 1 skips 20 and returns indexes 24
    // down to 5, and page 2 returns the last five, 4 down to 0.
    for (size_t i = skip; i < h.size() && i < skip + kPageSize; ++i)
      list.push_back(h[h.size() - 1 - i]);
  }
  return base::Json{{"HistoryList", list}};
}

SeasonalRewardPlay::Lord& SeasonalRewardPlay::LordOf(const std::string& lordID) {
  auto [it, fresh] = lords_.try_emplace(lordID);
  // The seed is copied per lord, so grants played for one lord do not show in another's history. A
  // lord already entered keeps its history when `Seed` is called later.
  if (fresh) it->second.history = seed_;
  return it->second;
}

std::string SeasonalRewardPlay::Seed(const base::Json& runs) {
  // Enough for any list the client pages, and a bound on what one world case may ask for.
  constexpr int64_t kMaxEntries = 100000;
  if (!runs.is_array()) return "seasonalHistory: not a list of runs";
  // Entries are gathered here first, so an error in a later run leaves `seed_` as it was.
  std::vector<base::Json> newest;  // newest first
  for (const base::Json& run : runs) {
    // The object check comes first, since looking up a key is only meaningful on an object. A
    // number with a fraction does not pass as whole.
    const auto whole = [&run](const char* key) {
      return run.is_object() && run.contains(key) && run[key].is_number_integer();
    };
    for (const char* key : {"count", "newestTime", "stepSeconds", "UserActionType",
                            "RewardItemType", "RewardItemCount"})
      if (!whole(key)) return std::string("seasonalHistory: a run lacks a whole \"") + key + "\"";
    const int64_t count = run["count"].get<int64_t>();
    const int64_t step = run["stepSeconds"].get<int64_t>();
    // The limit is for all runs together. Comparing with the room left, rather than adding `count`
    // to the size, keeps a huge `count` from overflowing.
    if (count < 0 || count > kMaxEntries - static_cast<int64_t>(newest.size()))
      return "seasonalHistory: more than " + std::to_string(kMaxEntries) + " entries";
    // With this bound a step in nanoseconds stays near 3.2e16 at most, well within 64 bits.
    if (step < 0 || step > int64_t{366} * 24 * 3600)
      return "seasonalHistory: \"stepSeconds\" is not from 0 to a year";
    int64_t at = run["newestTime"].get<int64_t>();
    for (int64_t i = 0; i < count; ++i) {
      newest.push_back(base::Json{{"DisplayType", run.value("DisplayType", 0)},
                                  {"UserActionType", run["UserActionType"]},
                                  {"Purpose", run.value("Purpose", 0)},
                                  {"RewardItemType", run["RewardItemType"]},
                                  {"RewardItemCount", run["RewardItemCount"]},
                                  {"RewardTime", at}});
      // A run of 3 with a step of 60 gets the times T, T minus 60 s and T minus 120 s. The
      // subtraction saturates because `newestTime` itself is not bounded.
      at = base::SaturatingSub(at, base::SaturatingMul(step, int64_t{1000000000}));
    }
  }
  // Reversed into oldest first, so that grants played later can simply be appended.
  seed_.assign(newest.rbegin(), newest.rend());
  // Set even for an empty list, after which `Holds` is true for every lord.
  seeded_ = true;
  return {};
}

}  // namespace devserver
