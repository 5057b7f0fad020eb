// One lord's fountain of the goddess and its two time-driven town rewards as the continent
// server plays them: prayers (free ones first, then gold rising per paid prayer of a resource),
// the seeded lucky multiple, goddess points and the once-a-day bonus; the day's play time, its
// steps collected in order, and the elder's tip after its cool-down. Rows come from the
// client's sheets (fountain, building, resource, NPC and reward groups).
//
//   devserver::FountainPlay play("lord-1");
//   play.Load(scriptedFountainInfo, scriptedLordInfo, now);
//   auto reply = play.Reply(CommandID::PrayForGoddess, {{"ResourceType", 3}}, ctx);
//
// Not thread-safe: the server plays it on its I/O thread.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "base/Random.h"
#include "base/RecordJson.h"
#include "protocol/Commands.h"

namespace devserver {

class FountainPlay {
 public:
  // What a play needs of the rest of the lord: its wallet, its castle and fountain levels, and
  // a way to credit items.
  struct Context {
    base::Json* wallet = nullptr;
    int castleLevel = 1;
    int fountainLevel = 0;
    std::function<void(uint16_t itemType, int64_t count)> grantItem;
  };

  explicit FountainPlay(const std::string& lordID);
  ~FountainPlay();

  // The day's fountain record and the lord's play-time fields, as scripted; `now` starts the
  // play-time clock.
  void Load(const base::Json& fountainInfo, const base::Json& lordInfo, int64_t now);

  std::optional<base::Json> Reply(packet_client2continent::CommandID cmd, const base::Json& request,
                                  int64_t now, const Context& ctx);
  // The lord information reply with the live play-time fields.
  void ApplyLordInfo(base::Json& lordInfo, int64_t now);

  int32_t DailyPlaytimeSec(int64_t now) const;

  // Prayers a wish item grants; they are spent after the day's free ones.
  void AddItemFreePrays(int64_t count);

 private:
  base::Json Pray(uint16_t resource, const Context& ctx);
  base::Json Bonus(const Context& ctx);
  base::Json TakePlaytime(int64_t now, const Context& ctx);
  base::Json TakeTip(int64_t now, const Context& ctx);
  int32_t LuckyMultiple();
  // A play-time reset passed since the count started: the day's play and steps start over.
  void RollPlaytimeDay(int64_t now);

  struct Tables;
  std::unique_ptr<Tables> tables_;
  base::Random random_;
  std::string lordID_;
  base::Json info_ = base::Json::object();  // RspGetFountainInfo_data
  int32_t playtimeAtStart_ = 0;
  int64_t startedAt_ = 0;
  uint16_t lastPlaytimeReward_ = 0;
  int64_t lastTipTime_ = 0;
};

}  // namespace devserver
