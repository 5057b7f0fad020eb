// One lord's hero and nation quest chains as the continent server plays them: each group at one
// step of the shipped PhaseQuest rows, its quests counted by the lord's own training and
// building, each quest's fixed reward and then the step's reward granted from the reward sheets,
// the step moving on after its reward (a group without a further step ends).
//
//   devserver::ContinentPhaseQuests phase;
//   phase.Load(fixture["quests"]["phase"]);
//   // {"groups": [{"QuestType": 1, "Grade": 1, "quests": [{"QuestID": 101, "Quantity": 5,
//   //              "IsReward": true}]}]}
//   auto reply = phase.Reply(CommandID::PhaseQuestReward, request, items, wallet);
//   phase.Observe(CommandID::TrainUnit, request);   // after a command was played
//
// Also reads the achievement stages' targets and rewards from the same sheets. Refusals answer
// with an error and change nothing. Not thread-safe: one per lord.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/RecordJson.h"
#include "protocol/Commands.h"

namespace devserver {

class ContinentItems;

class ContinentPhaseQuests {
 public:
  ContinentPhaseQuests();
  ~ContinentPhaseQuests();
  ContinentPhaseQuests(ContinentPhaseQuests&&) noexcept;
  ContinentPhaseQuests& operator=(ContinentPhaseQuests&&) noexcept;

  void Load(const base::Json& phase);
  // None for other commands, and for all while the fixture names no group.
  std::optional<base::Json> Reply(packet_client2continent::CommandID cmd, const base::Json& request,
                                  ContinentItems* items, base::Json& wallet);
  // Counts a command the lord played; returns the quests it brought to their target, each
  // {"QuestType", "QuestID"}.
  base::Json Observe(packet_client2continent::CommandID cmd, const base::Json& request);

  struct Stage {
    int64_t purpose = 1;
    int32_t fixRewardIdx = 0;
  };
  // The achievement kind's stage from Quest_Achievement; none without its row.
  std::optional<Stage> AchievementStage(uint16_t type, int32_t sequence);
  // The fixed-reward index of a recommended quest's row; none without a row.
  std::optional<int32_t> RecommendRewardIdx(int32_t questIdx);
  // Grants a fixed reward of the reward sheets: gold-coin rewards into the wallet, the rest into
  // the lord's stacks.
  void GrantFixReward(int32_t fixRewardIdx, ContinentItems* items, base::Json& wallet);

 private:
  struct Quest {
    int32_t id = 0;
    int64_t quantity = 0;
    bool rewarded = false;
  };
  struct Group {
    uint16_t type = 0;
    int32_t grade = 1;
    bool end = false;
    std::vector<Quest> quests;
  };
  struct Tables;
  base::Json Info() const;
  Group* Find(uint16_t type);
  // The quests of the group's current step, from the sheet, keeping what the lord has done.
  void Deal(Group& g);

  std::unique_ptr<Tables> tables_;
  std::vector<Group> groups_;
};

}  // namespace devserver
