// One lord's time quests as the continent server plays them: five quests dealt from the shipped
// TimeQuest_Data rows the castle level allows, one running at a time, its end moved by
// speed-up items or skipped for gold, its fixed reward granted from the reward sheets, and the
// list dealt anew at the reset time or when a reset ticket is used.
//
//   devserver::ContinentTimeQuests time;
//   time.Load(fixture["quests"]["time"]);   // {"resetSeconds": 86400, "doneToday": 0}
//   auto reply = time.Reply(CommandID::StartTimeQuest, request, now, wallet, items, castleLevel);
//
// Refusals answer with an error and change nothing. Not thread-safe: one per lord.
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

class ContinentItems;

class ContinentTimeQuests {
 public:
  static constexpr std::size_t kDealt = 5;

  ContinentTimeQuests();
  ~ContinentTimeQuests();
  ContinentTimeQuests(ContinentTimeQuests&&) noexcept;
  ContinentTimeQuests& operator=(ContinentTimeQuests&&) noexcept;

  void Load(const base::Json& time);
  std::optional<base::Json> Reply(packet_client2continent::CommandID cmd, const base::Json& request,
                                  int64_t now, base::Json& wallet, ContinentItems* items,
                                  int castleLevel);
  // A reset ticket was used: the next info deals anew.
  void Redeal() { nextReset_ = 0; }
  // Whether the item is the reset ticket.
  bool IsResetTicket(uint16_t itemType);

 private:
  struct Entry {
    int32_t id = 0;
    bool rewarded = false;
  };
  struct Tables;
  void Deal(int64_t now, int castleLevel);
  base::Json Info() const;

  std::unique_ptr<Tables> tables_;
  std::vector<Entry> list_;
  int64_t resetNanos_ = 0, nextReset_ = 0;
  int32_t current_ = 0;
  int64_t endTick_ = 0;
  int doneToday_ = 0;  // of the first list, already taken before the server started
};

}  // namespace devserver
