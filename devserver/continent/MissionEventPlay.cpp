/*
 * Scores training against the day's mission, ranks lords by points and files each finished day or
 * week into a history. Reply and Observe both call Turn first, so days that have ended are closed
 * before points are read or added. Reply then answers from the lords' totals and the histories,
 * while Observe adds points and works out which steps they crossed. Place, Places and StepsReached
 * derive ranks and step counts from the stored points on each call, so no rank has to be kept up
 * to date.
 */
#include "devserver/continent/MissionEventPlay.h"

#include <algorithm>

#include "core/Resmanager.h"
#include "devserver/continent/ContinentItems.h"
#include "tables/DataTables.h"
#include "tables/groups/MissonEventTable.h"

namespace devserver {

namespace nd = nDataTables;
using packet_client2continent::CommandID;

struct MissionEventPlay::Tables {
  datatables::DataTables::ThreadStore store;
  // Rows are copied out of the store once, in the constructor, so lookups read these vectors
  // without opening a ThreadStore::Use again.
  std::vector<nd::cMissionEventRotations> rotations;
  std::vector<nd::cMissionEventStepReward> steps;
  std::vector<nd::cMissionEventMissionPoint> points;
};

namespace {

constexpr int64_t kNanoPerDay = 86'400'000'000'000;

// 0 Sunday … 6 Saturday; the epoch's first day was a Thursday.
int64_t DayOf(int64_t now) { return now / kNanoPerDay - (now % kNanoPerDay < 0 ? 1 : 0); }

// Day 0 gives (0 + 4) % 7 = 4, Thursday; day 3 gives 0, Sunday. Adding 7 before the last remainder
// keeps days before the epoch in 0 to 6: day -5 gives -1, then 6, Saturday.
int WeekDay(int64_t now) { return static_cast<int>(((DayOf(now) + 4) % 7 + 7) % 7); }

}  // namespace

MissionEventPlay::MissionEventPlay() : tables_(std::make_unique<Tables>()) {
  datatables::DataTables::ThreadStore::Use use(tables_->store);
  if (auto t = datatables::MissonEventTable()) {
    tables_->rotations = t->MissionEventRotations;
    tables_->steps = t->MissionEventStepReward;
    tables_->points = t->MissionEventMissionPoint;
  }
  // Ascending order makes Observe list the rewards of several steps crossed at once from the
  // lowest step up.
  std::stable_sort(tables_->steps.begin(), tables_->steps.end(),
                   [](const auto& a, const auto& b) { return a.GetPoint < b.GetPoint; });
}

MissionEventPlay::~MissionEventPlay() = default;

std::string MissionEventPlay::Load(const base::Json& fixture) {
  if (!fixture.is_object()) return "missionEvent is not an object";
  rotation_ = fixture.value("rotation", 0);
  const bool known = std::any_of(tables_->rotations.begin(), tables_->rotations.end(),
                                 [this](const auto& r) { return r.RotationNo == rotation_; });
  if (!known) return "missionEvent: no rotation row " + std::to_string(rotation_);
  lords_.clear();
  // Forgetting the day makes the next Turn only adopt the current one, so the fixture's points
  // count for the day of the first request and nothing is closed before it.
  day_ = -1;
  rotationNum_ = fixture.value("rotationNum", int64_t{0});
  for (auto [key, into] : {std::pair{"missionHistory", &missionHistory_},
                           std::pair{"rotationHistory", &rotationHistory_}}) {
    *into = fixture.value(key, base::Json::array());
    if (!into->is_array()) return std::string("missionEvent: ") + key + " is not a list";
  }
  // A missing or non-object "lords" simply leaves the event without lords; only a malformed entry
  // inside it is an error.
  if (auto it = fixture.find("lords"); it != fixture.end() && it->is_object())
    for (const auto& [id, l] : it->items()) {
      if (!l.is_object()) return "missionEvent: lord " + id + " is not an object";
      lords_[id] = {l.value("Point", int64_t{0}), l.value("RotationPoint", int64_t{0}),
                    l.value("LordNickname", std::string()), l.value("AlInitial", std::string())};
    }
  return {};
}

uint16_t MissionEventPlay::MissionType(int64_t now) const {
  for (const auto& r : tables_->rotations) {
    if (r.RotationNo != rotation_) continue;
    // Indexed by WeekDay, so Day0Type is Sunday's mission and Day6Type Saturday's.
    const nd::UserActionType days[] = {r.Day0Type, r.Day1Type, r.Day2Type, r.Day3Type,
                                       r.Day4Type, r.Day5Type, r.Day6Type};
    return static_cast<uint16_t>(days[WeekDay(now)]);
  }
  return 0;
}

// Counts the lords with strictly more points, so equal points share a place and the next place is
// skipped: 300, 200, 200, 100 rank 1, 2, 2, 4.
int32_t MissionEventPlay::Place(const std::string& lordID, bool rotation) const {
  auto of = [rotation](const Lord& l) { return rotation ? l.rotationPoint : l.point; };
  const auto it = lords_.find(lordID);
  if (it == lords_.end() || of(it->second) <= 0) return -1;
  int32_t ahead = 0;
  for (const auto& [id, l] : lords_)
    if (of(l) > of(it->second)) ++ahead;
  return ahead + 1;
}

// Counts the steps of this mission type at or below the points; steps at 100, 200 and 400 with 250
// points give 2.
int32_t MissionEventPlay::StepsReached(int64_t point, uint16_t type) const {
  int32_t n = 0;
  for (const auto& s : tables_->steps)
    if (static_cast<uint16_t>(s.UserActionType) == type && point >= s.GetPoint) ++n;
  return n;
}

base::Json MissionEventPlay::Places(bool rotation) const {
  std::vector<std::pair<std::string, int64_t>> ranked;
  for (const auto& [id, l] : lords_)
    if (const int64_t p = rotation ? l.rotationPoint : l.point; p > 0) ranked.emplace_back(id, p);
  // The map yields lords in id order and the sort is stable, so lords with equal points stay
  // ordered by id.
  std::stable_sort(ranked.begin(), ranked.end(),
                   [](const auto& a, const auto& b) { return a.second > b.second; });
  base::Json list = base::Json::array();
  for (const auto& [id, point] : ranked) {
    const Lord& l = lords_.at(id);
    list.push_back(base::Json{{"LordID", id},
                              {"Rank", Place(id, rotation)},
                              {"Point", point},
                              {"LordNickname", l.nickname},
                              {"AlInitial", l.initial}});
  }
  return list;
}

// Walks day by day from the last day played to today. The first call, a call on the same day and a
// clock that stepped back close nothing, and day_ never moves backwards, so no day is closed
// twice.
void MissionEventPlay::Turn(int64_t now) {
  const int64_t today = DayOf(now);
  if (day_ < 0 || today <= day_) {
    day_ = std::max(day_, today);
    return;
  }
  // Days with no points leave no history; a week's turn passed over closes the rotation once.
  for (; day_ < today; ++day_) {
    const int64_t turn = (day_ + 1) * kNanoPerDay;
    // Must be read from the day being closed, not from now, because the mission type changes with
    // the weekday.
    const uint16_t ended = MissionType(day_ * kNanoPerDay);
    // Files the places and then zeroes the same counter, for the day or for the rotation. The
    // order matters, since Places reads the points that the loop clears.
    auto keep = [&](bool rotation) {
      base::Json places = Places(rotation);
      if (!places.empty())
        (rotation ? rotationHistory_ : missionHistory_)
            .push_back(base::Json{{"RotationNum", rotationNum_},
                                  {"RotationType", rotation_},
                                  {"MissionType", ended},
                                  {"RegisterDate", turn},
                                  {"RankList", std::move(places)}});
      for (auto& [id, l] : lords_) (rotation ? l.rotationPoint : l.point) = 0;
    };
    keep(false);
    // The turn is the first instant of the next day, so 0 here means a Saturday has just ended.
    // Closing day 2 gives a turn on day 3, a Sunday, and the rotation closes too.
    if (WeekDay(turn) != 0) continue;
    keep(true);
    // Rises at each Sunday crossed, even when no lord had points and no history entry was kept;
    // the entry above still carries the old number.
    ++rotationNum_;
  }
}

std::optional<base::Json> MissionEventPlay::Reply(CommandID cmd, const std::string& lordID,
                                                  int64_t now) {
  Turn(now);
  switch (cmd) {
    case CommandID::GetMissionEventMissionHistory:
      return base::Json{{"HistoryList", missionHistory_}};
    case CommandID::GetMissionEventRotationHistory:
      return base::Json{{"HistoryList", rotationHistory_}};
    case CommandID::GetMissionEventInfo:
      return base::Json{{"CurrentRotationType", rotation_},
                        {"CurrentMissionType", MissionType(now)},
                        {"CurrentWeekDay", WeekDay(now)}};
    case CommandID::GetMyMissionEventInfo: {
      // Looks the lord up without inserting, so asking never creates a record; an unknown lord
      // gets 0 points and -1 for both ranks.
      const auto it = lords_.find(lordID);
      const int64_t point = it == lords_.end() ? 0 : it->second.point;
      return base::Json{{"Point", point},
                        {"MissionRank", Place(lordID, false)},
                        {"RotationRank", Place(lordID, true)},
                        {"RewardCount", StepsReached(point, MissionType(now))}};
    }
    default:
      return std::nullopt;
  }
}

std::vector<int32_t> MissionEventPlay::Observe(CommandID cmd, const base::Json& request,
                                               const std::string& lordID, int64_t now,
                                               ContinentItems* items, base::Json& wallet) {
  std::vector<int32_t> rewards;
  Turn(now);
  const uint16_t type = MissionType(now);
  if (cmd != CommandID::TrainUnit ||
      type != static_cast<uint16_t>(nd::UserActionType::UAT_UnitTraining) || lordID.empty())
    return rewards;
  int64_t units = 0;
  if (request.is_object() && request.contains("Unit") && request["Unit"].is_object())
    units = std::max<int64_t>(request["Unit"].value("Count", int64_t{0}), 0);
  int64_t earned = 0;
  // Each matching row is rounded down on its own before adding: 25 units at 3 points per 10 give
  // 75 / 10 = 7. The Purpose check also prevents a division by zero.
  for (const auto& p : tables_->points)
    if (static_cast<uint16_t>(p.MissionType) == type && p.Purpose > 0)
      earned += units * p.Point / p.Purpose;
  if (earned <= 0) return rewards;
  // Creates the record on a lord's first points; a lord the fixture did not name gets an empty
  // nickname and initial.
  Lord& lord = lords_[lordID];
  const int64_t before = lord.point;
  lord.point += earned;
  lord.rotationPoint += earned;
  // A step pays only when this command crosses it: going from 90 to 210 pays the steps at 100 and
  // 200, and a later rise to 250 pays neither again. Turn's reset to 0 makes the steps payable
  // again the next day.
  for (const auto& s : tables_->steps)
    if (static_cast<uint16_t>(s.UserActionType) == type && before < s.GetPoint &&
        lord.point >= s.GetPoint)
      rewards.push_back(s.FixRewardIDX);
  // Granting depends on the built-in resources, but the list of rewards is returned either way.
  if (!rewards.empty() && core::Resmanager::BuiltInResources()) {
    datatables::DataTables::ThreadStore::Use use(tables_->store);
    for (int32_t idx : rewards) GrantFixReward(idx, items, wallet);
  }
  return rewards;
}

}  // namespace devserver
