// The lord's story dungeon as one connection's server plays it: tickets and the last cleared
// stage, and a run through a stage over the dungeon commands (enter, explore a step, take its
// reward, cure the lost units), each step decided here from the fixture's script of the stage.
//
//   devserver::ContinentDungeon dungeon;
//   dungeon.Load(fixture["dungeon"]);
//   // {"DungeonTicket": 3, "LastClearStoryDungeonStageID": 0,
//   //  "treatment": [{"TreatmentCount": 0, "UseGoldCoinCount": 10}],
//   //  "stages": [{"StoryDungeonStageID": 101, "ticket": 1, "chapterLast": true,
//   //              "clearReward": [{"ItemType": 3, "ItemCount": 1}],
//   //              "steps": [{"ExploreType": 2, "reward": [{"ItemType": 3, "ItemCount": 2}]},
//   //                        {"ExploreType": 4, "attackerRandom": 1, "monsterRandom": 2,
//   //                         "monsters": [{"Type": 10, "OriginCount": 4}]}]}]}
//   auto reply = dungeon.Reply(CommandID::StartStoryDungeonExplore, request, wallet);
//
// A battle is the units still standing against the step's "monsters" (a second monster entry
// when "monsters2" is given) from the step's start indexes, fought by the replay engine the
// client shows it with: its deaths and winner are the engine's, and a lost battle (or one the
// engine cannot play) ends the run. The last
// step's reward clears the stage (its first clear pays the table's reward on the client, a
// later one the "clearReward" items). A cure costs the price of the first treatment row,
// highest count first, at or below the cures bought, and brings back every unit lost.
// Refusals answer with an error and change nothing. Not thread-safe: one per connection.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/RecordJson.h"
#include "protocol/Commands.h"

namespace devserver {

namespace battleplay {
class Judge;
}

class ContinentDungeon {
 public:
  ContinentDungeon();
  ~ContinentDungeon();
  ContinentDungeon(ContinentDungeon&&) noexcept;
  ContinentDungeon& operator=(ContinentDungeon&&) noexcept;

  // Empty on success, else why the fixture was refused.
  std::string Load(const base::Json& dungeon);

  // The reply of a dungeon command as the reply record's JSON (the wallet pays for a cure);
  // none for other commands.
  std::optional<base::Json> Reply(packet_client2continent::CommandID cmd, const base::Json& request,
                                  base::Json& wallet);
  // Tickets a used ticket item brought; the count stays within 32 bits.
  void AddTickets(int64_t count);

 private:
  struct Unit {
    uint16_t type = 0;
    int32_t entered = 0;
    int32_t standing = 0;
  };
  struct Run {
    int32_t stage = 0;
    std::vector<Unit> units;
    size_t step = 0;         // steps explored
    bool rewardDue = false;  // the last explored step's reward is still to be taken
    bool lost = false;       // a battle was lost: the run is over
    int32_t cures = 0;
  };

  const base::Json* Stage(int32_t id) const;
  base::Json Info() const;
  base::Json Enter(const base::Json& request);
  base::Json Explore();
  base::Json TakeReward();
  base::Json Treat(base::Json& wallet);
  // Plays the step's battle by the replay engine; `won` says whether the run goes on.
  base::Json Battle(const base::Json& step, bool boss, bool& won);
  std::unique_ptr<battleplay::Judge> judge_;

  int32_t tickets_ = 0;
  int32_t lastClear_ = 0;
  base::Json treatment_ = base::Json::array();
  base::Json stages_ = base::Json::array();
  std::optional<Run> run_;
};

}  // namespace devserver
