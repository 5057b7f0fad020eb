// The seasonal events' item rewards as the continent server plays them: a lord's counted action
// moves on every running event's item row for that action, and each row's `CompleteValue`
// reached grants its reward. Every grant is kept in the lord's history, newest first.
//
//   devserver::SeasonalRewardPlay play;
//   auto granted = play.Observe("lord-1", {2, 1, 10}, running, now);  // 10 axemen trained
//   base::Json page = play.History("lord-1", 0);                       // {"HistoryList": [...]}
//
// `running` lists the running events, each {"DisplayType", "Rows"} with the event's
// ItemRewardTypeEventList as "Rows". A world may seed every lord's history with earlier
// grants, runs of like entries (`Seed`); the grants played here then follow them. Not
// thread-safe.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/RecordJson.h"
#include "protocol/Commands.h"

namespace devserver {

class SeasonalRewardPlay {
 public:
  struct Action {
    uint16_t type = 0;     // a UserActionType value
    uint16_t purpose = 0;  // the unit or building the action was for
    int64_t amount = 0;
  };
  struct Grant {
    uint16_t action = 0;
    uint16_t item = 0;
    int64_t count = 0;
  };
  static constexpr int kPageSize = 20;

  // The action a played command counts as; none for a command no row counts.
  static std::optional<Action> ActionOf(packet_client2continent::CommandID cmd,
                                        const base::Json& request);

  std::vector<Grant> Observe(const std::string& lordID, const Action& action,
                             const base::Json& running, int64_t now);
  // A page of the lord's history; past the end an empty list.
  base::Json History(const std::string& lordID, int32_t page);
  // Whether the lord's history is held here: seeded, or a grant played.
  bool Holds(const std::string& lordID) const { return seeded_ || lords_.count(lordID) > 0; }
  // The earlier grants every lord's history starts with: a list of runs, newest first, each
  // {"count", "newestTime", "stepSeconds"} with the entries' DisplayType, UserActionType,
  // Purpose, RewardItemType and RewardItemCount; a run's entries go back `stepSeconds` apart.
  // An error names what is wrong, and nothing is seeded then.
  std::string Seed(const base::Json& runs);

 private:
  struct Lord {
    // Progress toward the next reward, by (EventID, UserActionType, Purpose).
    std::map<std::tuple<std::string, uint16_t, uint16_t>, int64_t> progress;
    std::vector<base::Json> history;  // oldest first
  };
  Lord& LordOf(const std::string& lordID);
  std::map<std::string, Lord> lords_;
  std::vector<base::Json> seed_;  // oldest first
  bool seeded_ = false;
};

}  // namespace devserver
