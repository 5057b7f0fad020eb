// One lord's quests as the continent server plays them: the normal, daily, recommended and
// achievement lists with their rewards, the quest board's six quests, and the progress that the
// lord's own commands make (training and building count for the recommended chain, the daily
// missions and the board's started user-action quests; an achievement stage or a hero quest that
// the progress completes is pushed, CompleteAchievement / PahseQuestComplete).
//
//   devserver::ContinentQuests quests;
//   quests.Load(fixture["quests"]);
//   auto reply = quests.Reply(CommandID::StartQuestBoardQuest, request, now, wallet, items);
//   quests.Observe(CommandID::TrainUnit, request, pushes);   // after a command was played
//
// The fixture:
//   {"normal": [{"QuestID": 1, "CurrentCount": 0, "purpose": 1, "reward": [{"ItemType": 3,
//                "ItemCount": 1}]}],
//    "daily": {"CurrentPointRewardGroupIdx": 1, "missions": [{"QuestID": 201, "action":
//              "TrainUnit", "purpose": 5, "repeat": 3, "points": 10, "RepeatCount": 0,
//              "locked": false}], "PointRewardStep2RewardInfo": [1],
//              "steps": [{"step": 1, "need": 10, "reward": [...]}]},
//    "recommend": {"LastRewardIdx": 0, "CurrentCount": 0, "chain": [{"QuestID": 1, "action":
//    "TrainUnit",
//                  "purpose": 10, "reward": [...]}]},
//    "achievements": [{"AchievementType": 1, "LastRewardAchievementIdx": 0,
//                      "AchievementCount": 0, "action": "TrainUnit",
//                      "steps": [{"purpose": 1, "reward": [...]}]}],
//    "board": {"regenGold": 100, "resetSeconds": 60, "quests": [{"QuestIDX": 1, "Progress": 1,
//              "action": "TrainUnit", "purpose": 5} | {"QuestIDX": 2, "resource": 3,
//              "purpose": 1000} | {"QuestIDX": 3, "item": 6001, "purpose": 10} |
//              {"QuestIDX": 4, "Progress": 4, "closedFor": 3600}, "reward": [...],
//              "next": [{... a quest dealt when the slot opens again}]]},
//    "time": {"resetSeconds": 86400},
//    "phase": {"groups": [...]}}   (devserver/continent/ContinentPhaseQuests.h)
// An achievement without "steps" takes its stages' targets and rewards from Quest_Achievement
// and the reward sheets; one with "action" counts that command.
// An action counts the request's Unit.Count for TrainUnit, else 1. Refusals answer with an
// error and change nothing. Not thread-safe: one per lord, on the server's I/O thread.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/RecordJson.h"
#include "devserver/continent/ContinentPhaseQuests.h"
#include "devserver/continent/ContinentTimeQuests.h"
#include "protocol/Commands.h"

namespace devserver {

class ContinentItems;

class ContinentQuests {
 public:
  struct Push {
    packet_client2continent::NotiID id;
    base::Json body;
  };

  // Empty on success, else why the fixture was refused.
  std::string Load(const base::Json& quests);

  // The reply of a quest command; none for other commands. `items` (may be null) holds the
  // lord's stacks: rewards join them and hand-ins take from them.
  std::optional<base::Json> Reply(packet_client2continent::CommandID cmd, const base::Json& request,
                                  int64_t now, base::Json& wallet, ContinentItems* items,
                                  std::vector<Push>& pushes);
  // The time quests' commands, dealt by the lord's castle level; none for other commands.
  std::optional<base::Json> ReplyTime(packet_client2continent::CommandID cmd,
                                      const base::Json& request, int64_t now, base::Json& wallet,
                                      ContinentItems* items, int castleLevel) {
    return time_.Reply(cmd, request, now, wallet, items, castleLevel);
  }
  // A command the lord played without error: the quests it advances, and their pushes.
  void Observe(packet_client2continent::CommandID cmd, const base::Json& request,
               std::vector<Push>& pushes);

 private:
  struct Mission {
    int32_t id = 0;
    std::string action;
    int64_t purpose = 1, count = 0;
    int32_t repeat = 1, repeats = 0, points = 0;
    bool locked = false;
  };
  struct Chain {
    int32_t id = 0;
    std::string action;
    int64_t purpose = 1;
    base::Json reward = base::Json::array();
  };
  struct BoardQuest {
    int32_t idx = 0;
    uint16_t progress = 1;
    int64_t quantity = 0, nextReset = 0;
    int64_t closedFor = 0;  // a closed slot of the fixture: its wait, from the first reply
    std::string action;
    uint16_t resource = 0, item = 0;
    int64_t purpose = 1;
    base::Json reward = base::Json::array();
  };

  base::Json BoardReply(int64_t now);
  // The count a stage of achievement `a` needs (its fixture steps, else its sheet rows).
  std::optional<int64_t> AchievementPurpose(const base::Json& a, int32_t seq);
  // Adds to `a`'s count and pushes each stage that the count completes.
  void CountAchievement(base::Json& a, int64_t amount, std::vector<Push>& pushes);
  BoardQuest* Find(int32_t idx);
  static BoardQuest ReadBoardQuest(const base::Json& j);
  void Grant(const base::Json& reward, base::Json& wallet, ContinentItems* items);

  base::Json normal_ = base::Json::array();
  int32_t dailyGroup_ = 0, dailyPoints_ = 0;
  std::vector<Mission> missions_;
  std::vector<int32_t> closedMissions_;
  std::vector<uint16_t> takenSteps_;
  base::Json dailySteps_ = base::Json::array();
  int32_t lastRewardIdx_ = 0;
  int64_t chainCount_ = 0;
  std::vector<Chain> chain_;
  base::Json achievements_ = base::Json::array();
  std::vector<BoardQuest> board_;
  std::deque<BoardQuest> nextBoard_;
  int64_t regenGold_ = 0, resetNanos_ = 0;
  ContinentTimeQuests time_;
  ContinentPhaseQuests phase_;
};

}  // namespace devserver
