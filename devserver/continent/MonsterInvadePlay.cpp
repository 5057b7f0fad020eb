/*
 * Tracks when each alliance's invasion started and derives its state from that single time on
 * every request. The constructor reads the durations and the lowest stage from the sheets, and
 * Load holds back the fixture's invasions until a request supplies a clock. Reply first turns
 * those into start times, then answers or records a new start. No timer is needed, because
 * Condition compares the start with the current time.
 */
#include "devserver/continent/MonsterInvadePlay.h"

#include <algorithm>

#include "tables/DataTables.h"
#include "tables/groups/ConstValueTable.h"
#include "tables/groups/MonsterInvadeTable.h"
#include "tables/groups/RankingTable.h"

namespace devserver {

namespace nd = nDataTables;
using packet_client2continent::CommandID;

struct MonsterInvadePlay::Tables {
  datatables::DataTables::ThreadStore store;
  int firstStage = 0;  // 0: no stage row
};

namespace {

constexpr int64_t kNanoPerSec = 1'000'000'000;
// MonsterInvadeAllianceConditionType
constexpr uint16_t kRunning = 1, kEnded = 2, kWaitReward = 3;

}  // namespace

// Durations without a sheet row stay 0. With a join window of 0, InWindow is false at any time, so
// no invasion can be started.
MonsterInvadePlay::MonsterInvadePlay() : tables_(std::make_unique<Tables>()) {
  datatables::DataTables::ThreadStore::Use use(tables_->store);
  if (auto consts = datatables::ConstValueTable())
    for (const auto& row : consts->ConstValue)
      if (row.ConstValueType == nd::ConstValueType::CVT_MonsterInvadeAllianceJoinTimeSec)
        windowSec_ = row.Int_value;
  if (auto invade = datatables::MonsterInvadeTable())
    for (const auto& row : invade->MonsterInvade_Stage)
      if (tables_->firstStage == 0 || row.MonsterInvadeStage < tables_->firstStage)
        tables_->firstStage = row.MonsterInvadeStage;
  if (auto ranking = datatables::RankingTable())
    for (const auto& row : ranking->RankingGroup_Attribute)
      if (row.ActionPointRankingGroupType ==
          nd::ActionPointRankingGroupType::APRGT_MonsterInvadeEvent) {
        runSec_ = row.UptimeTimeSec;
        rewardWaitSec_ = row.EndDelayAddSec;
        break;
      }
}

MonsterInvadePlay::~MonsterInvadePlay() = default;

// Only the remaining seconds are stored, since no server time is known here. A value of 0 is
// accepted and means the invasion has already ended at the first request.
std::string MonsterInvadePlay::Load(const base::Json& fixture) {
  if (!fixture.is_object()) return "monsterInvade: not an object";
  const base::Json due = fixture.value("rewardsDueIn", base::Json::object());
  if (!due.is_object()) return "monsterInvade.rewardsDueIn: not an object";
  for (const auto& [alliance, seconds] : due.items()) {
    if (!seconds.is_number_integer() || seconds.get<int64_t>() < 0)
      return "monsterInvade.rewardsDueIn: not a count of seconds";
    rewardsDueIn_[alliance] = seconds.get<int64_t>();
  }
  return {};
}

base::Json MonsterInvadePlay::FirstWave(const std::vector<int32_t>& town) const {
  // A town needs both coordinates; one at {100, 200} gets a wave from {124, 218}.
  if (tables_->firstStage == 0 || town.size() < 2) return nullptr;
  // Far enough to be seen coming, close enough to arrive within the run.
  return base::Json{
      {"stage", tables_->firstStage}, {"from", {town[0] + 24, town[1] + 18}}, {"marchType", 1}};
}

std::optional<int64_t> MonsterInvadePlay::StartedAt(const std::string& allianceUUID) const {
  const auto it = started_.find(allianceUUID);
  if (it == started_.end()) return std::nullopt;
  return it->second;
}

// Both the event's end and the join window limit a start, and each limit is itself excluded: with
// a window of 600 seconds, a start at second 599 passes and one at 600 does not.
bool MonsterInvadePlay::InWindow(const base::Json& eventTime, int64_t now) const {
  if (!eventTime.is_object() || !eventTime.value("IsStart", false)) return false;
  const int64_t start = eventTime.value("StartTime", int64_t{0});
  const int64_t end = eventTime.value("EndTime", int64_t{0});
  return now >= start && now < end && now < start + windowSec_ * kNanoPerSec;
}

// With a run of 3600 seconds and a wait of 600, the invasion runs up to second 3600, waits for
// rewards up to 4200 and has ended from then on.
uint16_t MonsterInvadePlay::Condition(int64_t start, int64_t now) const {
  if (now < start + runSec_ * kNanoPerSec) return kRunning;
  if (now < start + (runSec_ + rewardWaitSec_) * kNanoPerSec) return kWaitReward;
  return kEnded;
}

std::optional<base::Json> MonsterInvadePlay::Reply(CommandID cmd, const std::string& allianceUUID,
                                                   const base::Json& eventTime, int64_t now) {
  // Backdates the start so that the reward wait ends in the given seconds. With a run of 3600, a
  // wait of 600 and 300 seconds due, the start lies 3900 seconds back, which Condition reports as
  // waiting. The clamp to 0 keeps a longer delay from putting the start in the future.
  for (const auto& [alliance, seconds] : rewardsDueIn_)
    started_[alliance] =
        now - std::max<int64_t>(0, runSec_ + rewardWaitSec_ - seconds) * kNanoPerSec;
  // Without this, each later request would backdate from its own time again and the rewards would
  // never come due.
  rewardsDueIn_.clear();
  // Looked up after the loop above, so a fixture's invasion already counts on the first request.
  const std::optional<int64_t> started = StartedAt(allianceUUID);
  switch (cmd) {
    case CommandID::GetMonsterInvadeInfo:
      return base::Json{{"CanJoinEvent", !allianceUUID.empty() && InWindow(eventTime, now)}};
    case CommandID::GetAllianceMonsterInvadeInfo:
      if (allianceUUID.empty()) return base::Json{{"Error", "EC_NoAllianceJoined"}};
      if (!started)
        return base::Json{{"IsStart", false}, {"MonsterInvadeConditionType", 0}, {"StartTime", 0}};
      return base::Json{{"IsStart", true},
                        {"MonsterInvadeConditionType", Condition(*started, now)},
                        {"StartTime", *started}};
    case CommandID::StartMonsterInvade:
      if (allianceUUID.empty()) return base::Json{{"Error", "EC_NoAllianceJoined"}};
      // A start is never removed from started_, so an alliance that has one is refused here
      // whatever its condition.
      if (started || !InWindow(eventTime, now)) return base::Json{{"Error", "EC_ActionProhibited"}};
      started_[allianceUUID] = now;
      return base::Json::object();
    default:
      // None tells the caller that the command belongs elsewhere; a refusal is a reply carrying
      // "Error".
      return std::nullopt;
  }
}

}  // namespace devserver
