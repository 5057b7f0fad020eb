// One lord's mini-games as the continent server plays them: the free tickets charged once a
// day, the play counters, plays of the slot machine and the card game (limit and cost checked
// and taken, the fixture's seeded results answered in turn, rewards credited, the jackpot pool
// raised), and crown-coin purchases. Rows come from the client's sheets (mini-game, shop).
//
//   devserver::MiniGamePlay play;
//   play.Load(fixture["minigames"]);
//   auto reply = play.Reply(CommandID::PlayMiniGame, {{"MiniGameType", 1}}, now, items, &won);
//
// Not thread-safe: the server plays it on its I/O thread.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "base/RecordJson.h"
#include "protocol/Commands.h"

namespace devserver {

class ContinentItems;

class MiniGamePlay {
 public:
  // A jackpot won by this lord's play: what every lord is told.
  struct Jackpot {
    uint16_t game = 0, rewardType = 0;
    int64_t value = 0;
  };

  MiniGamePlay();
  ~MiniGamePlay();

  // {"plays": {"1": [result...], "2": [...]}, "jackpot": pool, "counters": {"1": {...}}}
  std::string Load(const base::Json& fixture);

  std::optional<base::Json> Reply(packet_client2continent::CommandID cmd, const base::Json& request,
                                  int64_t now, ContinentItems* items,
                                  std::optional<Jackpot>* won = nullptr);

 private:
  struct Counter {
    int64_t total = 0, daily = 0;
    int64_t day = -1;  // the day the daily count belongs to
  };
  base::Json Charge(int64_t now, ContinentItems& items);
  base::Json Counters(uint16_t game, int64_t now);
  base::Json Play(uint16_t game, int64_t now, ContinentItems& items, std::optional<Jackpot>* won);
  base::Json Buy(const base::Json& request, ContinentItems& items);
  Counter& CounterOf(uint16_t game, int64_t now);

  struct Tables;
  std::unique_ptr<Tables> tables_;
  base::Json plays_ = base::Json::object();
  std::map<uint16_t, std::size_t> next_;  // the next seeded result per game
  std::map<uint16_t, Counter> counters_;
  int64_t jackpot_ = 0;
  int64_t chargedDay_ = -1;
};

}  // namespace devserver
