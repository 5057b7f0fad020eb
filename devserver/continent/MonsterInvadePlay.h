// The alliances' monster invasions as the server keeps them: a member starts the alliance's
// invasion (460) inside the event's start window, and both invasion records (the lord's and the
// alliance's) answer from that state. The window and the run's length come from the client's
// sheets (CVT_MonsterInvadeAllianceJoinTimeSec, the invasion group's UptimeTimeSec and
// EndDelayAddSec); the event's own times from the lord's GetRankingEventTime.
//
//   devserver::MonsterInvadePlay invasions;
//   auto reply = invasions.Reply(cmd, allianceUUID, eventTime, now);   // none: not an invasion
//   command
//
// A start is refused outside an alliance (EC_NoAllianceJoined), while the event is closed or
// past its start window, and while the alliance's invasion runs, waits for rewards or has ended
// (EC_ActionProhibited); a refusal changes nothing. Not thread-safe: the server plays it on its
// I/O thread.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/RecordJson.h"
#include "protocol/Commands.h"

namespace devserver {

class MonsterInvadePlay {
 public:
  MonsterInvadePlay();
  ~MonsterInvadePlay();
  // A fixture's invasions run already: {"rewardsDueIn": {"<alliance uuid>": seconds}}, each
  // alliance's run over and its rewards due that many seconds after the first invasion request.
  // An error for anything else.
  std::string Load(const base::Json& fixture);

  // `eventTime` is the lord's GetRankingEventTime reply of the invasion group (IsStart,
  // StartTime, EndTime on the server clock).
  std::optional<base::Json> Reply(packet_client2continent::CommandID cmd,
                                  const std::string& allianceUUID, const base::Json& eventTime,
                                  int64_t now);
  // The invasion's first wave at a member's town: the first stage of the stage sheet, coming
  // from a few cells off the town (the world's march play moves it); null without a stage row.
  base::Json FirstWave(const std::vector<int32_t>& town) const;
  // The tick the alliance's invasion started; none before it did.
  std::optional<int64_t> StartedAt(const std::string& allianceUUID) const;

 private:
  struct Tables;
  bool InWindow(const base::Json& eventTime, int64_t now) const;
  uint16_t Condition(int64_t start, int64_t now) const;

  std::unique_ptr<Tables> tables_;
  int64_t windowSec_ = 0, runSec_ = 0, rewardWaitSec_ = 0;
  std::map<std::string, int64_t> started_;
  std::map<std::string, int64_t> rewardsDueIn_;  // resolved on the first request's clock
};

}  // namespace devserver
