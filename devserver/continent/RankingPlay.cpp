/*
 * Keeps the scores behind the lord, alliance and event rankings and answers the client's ranking
 * commands from them. Load seeds the state, after which Observe, ObserveConquest, ScoreFight and
 * ScoreInvasion add to it through the shared maps lords_ and points_. Reply does not store sorted
 * lists: for each ranking request it rebuilds the rows from those maps and the roster, sorts them
 * and cuts out a page or a place. Lords and Alliances build the standing rows, and EventRows turns
 * a map of points into ranked rows using the names those two supply. Standing places count from 0
 * with -1 for unranked, while event places count from 1 with 0 for unranked.
 */
#include "devserver/continent/RankingPlay.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <set>

#include "base/SaturatingCast.h"
#include "devserver/continent/ContinentItems.h"
#include "devserver/continent/ContinentLords.h"
#include "devserver/continent/WorldCodes.h"
#include "engine/Log.h"
#include "protocol/CoreRecords.h"
#include "rules/hero/PowerRules.h"
#include "tables/DataTables.h"
#include "tables/groups/BuildingTable.h"
#include "tables/groups/ConstValueTable.h"
#include "tables/groups/MonsterInvadeTable.h"
#include "tables/groups/RankingTable.h"
#include "tables/groups/UnitTable.h"
#include "tables/groups/WorldConquestTable.h"

namespace devserver {

namespace nd = nDataTables;
using packet_client2continent::CommandID;

// What the constructor reads out of the data tables once, so that scoring and replies work from
// plain members instead of searching the tables each time.
struct RankingPlay::Tables {
  // Made current with ThreadStore::Use around code that calls the datatables:: accessors, as the
  // constructor and StatePower do.
  datatables::DataTables::ThreadStore store;
  std::vector<nd::cRankingGroup_Attribute> groups;
  // The group whose ticket a raid hit costs, taken from the first APRT_RaidEvent_Lord row. It
  // stays APRGT_None when the table has no such row.
  nd::ActionPointRankingGroupType raidGroup = nd::ActionPointRankingGroupType::APRGT_None;
  // May be null when the table is not available; PowerOf then scores 0 and Observe adds nothing.
  std::shared_ptr<nd::cUnitTable> units;
  std::map<int, double> invasionRates;    // by stage: its kind's point rate times defence rate
  std::map<int32_t, uint16_t> areaKinds;  // WorldConquestAreaType -> its LordRankingType
  int64_t tilePoint = 1;                  // a conquest ranking's points per explored tile
};

namespace {

base::Json Error(const char* code) { return base::Json{{"Error", code}}; }

// Reads a number leniently: a missing key, a value of another type or a `j` that is no object
// gives 0, and a fraction is cut off. Callers therefore cannot tell an absent figure from a real
// 0.
int64_t Int(const base::Json& j, const char* key) {
  if (!j.is_object()) return 0;
  const auto it = j.find(key);
  return it != j.end() && it->is_number() ? it->get<int64_t>() : 0;
}

std::string Text(const base::Json& j, const char* key) {
  if (!j.is_object()) return {};
  const auto it = j.find(key);
  return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// The alliance kinds of the event rankings; the others rank lords.
bool AllianceKind(uint16_t rankingType) {
  return rankingType ==
             static_cast<uint16_t>(nd::ActionPointRankingType::APRT_RaidEvent_Alliance) ||
         rankingType ==
             static_cast<uint16_t>(nd::ActionPointRankingType::APRT_MonsterInvadeEvent_Alliance);
}

// The figure a standing lord ranking sorts by (LordRankingType).
const char* LordKey(uint16_t lordRankingType) {
  // The returned string is also the field name inside a lord's row, so ObserveConquest writes its
  // scores under the same keys that the sorting here reads. Kind 3 and any unlisted kind fall to
  // Power.
  switch (lordRankingType) {
    case 1:
      return "TownLevel";
    case 2:
      return "LordLevel";
    case 4:
      return "KillCount";
    case 5:
      return "GreatmanPower";
    case 6:
      return "WorldConquestRelicScore";
    case 7:
      return "WorldConquestGreatManScore";
    case 8:
      return "WorldConquestTechnologyScore";
    case 9:
      return "WorldConquestBuildingScore";
    case 10:
      return "WorldConquestTotalScore";
    case 11:
      return "WorldConquestGemMuseumScore";
    default:
      return "Power";
  }
}

// Best first; equal figures keep their order.
void SortBy(std::vector<base::Json>& rows, const char* key) {
  // Stability makes ties repeatable: the callers build rows in a fixed order before sorting, so
  // two equal lords do not swap places between one page request and the next. A row without the
  // key sorts as 0.
  std::stable_sort(rows.begin(), rows.end(), [key](const base::Json& a, const base::Json& b) {
    return Int(a, key) > Int(b, key);
  });
}

// Rows [page × size, page × size + size) of `rows`.
base::Json PageOf(const std::vector<base::Json>& rows, int64_t page, int size) {
  base::Json out = base::Json::array();
  if (page < 0) return out;
  // With size 10, page 2 starts at 20 and yields rows 20 to 29, or fewer at the end of the list. A
  // huge page saturates instead of wrapping round to a valid row.
  const int64_t first = base::SaturatingMul(page, int64_t{size});
  // The test against rows.size() has to come first: for a saturated `first` it fails at once, so
  // `first + size` is never computed and cannot overflow.
  for (int64_t i = first; i < static_cast<int64_t>(rows.size()) && i < first + size; ++i)
    out.push_back(rows[static_cast<std::size_t>(i)]);
  return out;
}

// The standing rankings count their pages from 1, and take page 0 for the first as well (the
// client opens with 0 and asks 2, 3, ... next); the event rankings count from 0.
int64_t StandingPage(int64_t page) { return page <= 1 ? 0 : page - 1; }

// Where `id` sits in `rows` (by `key`), counted from 0; -1 when it is not ranked.
int32_t PlaceOf(const std::vector<base::Json>& rows, const char* key, const std::string& id) {
  // A lord without an alliance asks with an empty id, which must not match a row that lacks the
  // key, since Text gives an empty string for that too.
  if (id.empty()) return -1;
  for (std::size_t i = 0; i < rows.size(); ++i)
    if (Text(rows[i], key) == id) return static_cast<int32_t>(i);
  return -1;
}

}  // namespace

RankingPlay::RankingPlay() : tables_(std::make_unique<Tables>()) {
  // The store has to be in use before the first table accessor below, and stays so until the
  // constructor ends. Each table is optional: a missing one leaves its member at the default.
  datatables::DataTables::ThreadStore::Use use(tables_->store);
  if (auto t = datatables::RankingTable()) {
    tables_->groups = t->RankingGroup_Attribute;
    for (const auto& row : t->Ranking_Attribute)
      if (row.ActionPointRankingType == nd::ActionPointRankingType::APRT_RaidEvent_Lord) {
        tables_->raidGroup = row.ActionPointRankingGroupType;
        break;
      }
  }
  tables_->units = datatables::UnitTable();
  if (auto t = datatables::WorldConquestTable())
    for (const auto& row : t->WorldConquest_AreaDisplay)
      tables_->areaKinds[static_cast<int32_t>(row.WorldConquestAreaType)] =
          static_cast<uint16_t>(row.LordRankingType);
  if (auto consts = datatables::ConstValueTable())
    for (const auto& row : consts->ConstValue)
      if (row.ConstValueType == nd::ConstValueType::CVT_WorldConquestTileRankingPoint)
        tables_->tilePoint = row.Int_value;
  if (auto t = datatables::MonsterInvadeTable())
    for (const auto& stage : t->MonsterInvade_Stage) {
      double rate = 1;  // a kind without a rate row scores the power itself
      for (const auto& r : t->MonsterInvade_PointRate)
        if (r.MonsterInvadeType == stage.MonsterInvadeType) {
          // Both rates are folded into one factor per stage: a point rate of 2 and a defence rate
          // of 1.5 store 3, and ScoreInvasion multiplies the killed power by that.
          rate = static_cast<double>(r.MonsterInvadePointRate) * r.DefensePointRate;
          break;
        }
      tables_->invasionRates[stage.MonsterInvadeStage] = rate;
    }
}

RankingPlay::~RankingPlay() = default;

// Returns an empty string on success, otherwise the reason for the refusal. Everything is parsed
// into local maps first, so a fixture refused halfway leaves the current rankings as they were.
std::string RankingPlay::Load(const base::Json& fixture) {
  if (!fixture.is_object()) return "rankings is not an object";
  std::map<std::string, LordRow> lords;
  std::map<std::string, base::Json> alliances;
  std::map<uint16_t, std::map<std::string, int64_t>> points;
  std::map<uint16_t, std::vector<Season>> history;
  for (const auto& l : fixture.value("lords", base::Json::array())) {
    const std::string id = Text(l, "LordID");
    if (id.empty()) return "rankings: a lord without a LordID";
    if (lords.count(id)) return "rankings: lord " + id + " is listed twice";
    lords[id].row = l;
    // Marks the row as coming from the fixture. FiguresOf and StartRow trust a row's own figures
    // only with this flag; rows created later by scoring leave it unset.
    lords[id].started = true;
  }
  for (const auto& a : fixture.value("alliances", base::Json::array())) {
    const std::string id = Text(a, "UUID");
    if (id.empty()) return "rankings: an alliance without a UUID";
    if (alliances.count(id)) return "rankings: alliance " + id + " is listed twice";
    alliances[id] = a;
  }
  auto kindOf = [](const std::string& key, uint16_t& kind) {
    const int k = std::atoi(key.c_str());
    // Converting back and comparing accepts only the plain decimal form: "7x" and "07" both parse
    // as 7 but do not print as themselves, so they are refused. That also stops two spellings from
    // meaning the same kind.
    if (k <= 0 || k > 0xffff || std::to_string(k) != key) return false;
    kind = static_cast<uint16_t>(k);
    return true;
  };
  auto readPoints = [](const base::Json& j, std::map<std::string, int64_t>& out) {
    if (!j.is_object()) return false;
    for (const auto& [id, p] : j.items()) {
      // One value that is not an integer, such as 12.5 or "12", refuses the whole load rather than
      // being rounded or skipped.
      if (!p.is_number_integer()) return false;
      out[id] = p.get<int64_t>();
    }
    return true;
  };
  if (auto it = fixture.find("points"); it != fixture.end()) {
    if (!it->is_object()) return "rankings: points is not an object";
    for (const auto& [key, by] : it->items()) {
      uint16_t kind = 0;
      if (!kindOf(key, kind)) return "rankings: no ranking kind \"" + key + "\"";
      // `points[kind]` creates the entry even when `by` is an empty object. That matters, because
      // Reply answers an event kind as soon as it has an entry here, with or without scores.
      if (!readPoints(by, points[kind])) return "rankings: points " + key + " are not numbers";
    }
  }
  if (auto it = fixture.find("history"); it != fixture.end()) {
    if (!it->is_object()) return "rankings: history is not an object";
    for (const auto& [key, seasons] : it->items()) {
      uint16_t kind = 0;
      if (!kindOf(key, kind) || !seasons.is_array())
        return "rankings: history " + key + " is not a list of a ranking kind";
      for (const auto& s : seasons) {
        Season season;
        season.cycle = static_cast<int32_t>(Int(s, "RankingCycle"));
        season.time = Int(s, "HistoryTime");
        if (!readPoints(s.value("points", base::Json::object()), season.points))
          return "rankings: history " + key + " has points that are not numbers";
        history[kind].push_back(std::move(season));
      }
      // Newest cycle first, the order in which GetRankingHistoryList sends the seasons. Indexing
      // also creates an entry for an empty list, so that kind is answered with no seasons instead
      // of being passed on.
      std::stable_sort(history[kind].begin(), history[kind].end(),
                       [](const Season& a, const Season& b) { return a.cycle > b.cycle; });
    }
  }
  // Nothing can be refused from here on. The maps are replaced, not merged, so kills, power and
  // points earned before this call are dropped.
  lords_ = std::move(lords);
  alliances_ = std::move(alliances);
  points_ = std::move(points);
  history_ = std::move(history);
  return {};
}

// One row per lord, unsorted: first those in lords_, then roster lords not yet covered. The roster
// decides names and alliance, and FiguresOf decides power and kills, so stored values for these
// are overwritten in the copy.
std::vector<base::Json> RankingPlay::Lords(const ContinentLords& roster) const {
  std::vector<base::Json> rows;
  std::set<std::string> seen;
  auto withRoster = [&](base::Json row, const std::string& id) {
    row["LordID"] = id;
    // A lord the roster does not know keeps the name and alliance its stored row carries, so
    // fixture lords can be ranked without being in the roster.
    if (const ContinentLords::Lord* l = roster.FindLord(id)) {
      row["Nickname"] = l->nickname;
      row["AllianceUUID"] = l->allianceUUID;
      row["AllianceName"] = l->allianceName;
      row["AllianceInitial"] = l->allianceInitial;
      // A zero means the roster has no value to offer, and the one already in the row stays.
      if (l->Greatman()) row["MainGreatmanType"] = l->Greatman();
      if (l->usePortrait) row["IsUsePortrait"] = *l->usePortrait;
    }
    return row;
  };
  for (const auto& [id, l] : lords_) {
    base::Json row = withRoster(l.row, id);
    // A lord the start does not figure counts from its own state, as its profile does.
    const Figures f = FiguresOf(id);
    row["Power"] = f.power;
    row["KillCount"] = f.kills;
    rows.push_back(std::move(row));
    // Remembered so that the roster pass below does not add the same lord a second time.
    seen.insert(id);
  }
  for (const ContinentLords::Lord& l : roster.AllLords())
    if (!seen.count(l.lordID)) {
      base::Json row = withRoster(base::Json{{"MainGreatmanType", 1}}, l.lordID);
      const Figures f = FiguresOf(l.lordID);
      row["Power"] = f.power;
      row["KillCount"] = f.kills;
      rows.push_back(std::move(row));
    }
  return rows;
}

// Merges the loaded alliances with those the roster's lords belong to, in a copy, so alliances_
// itself stays as loaded. An alliance known to only one of the two sources still gets a row.
std::vector<base::Json> RankingPlay::Alliances(const ContinentLords& roster) const {
  std::map<std::string, base::Json> byID = alliances_;
  // A set, because several members name the same alliance and its record need be fetched only
  // once.
  std::set<std::string> inRoster;
  for (const ContinentLords::Lord& l : roster.AllLords())
    if (!l.allianceUUID.empty()) inRoster.insert(l.allianceUUID);
  for (const std::string& uuid : inRoster) {
    // The roster's record is the alliance every other screen shows.
    const base::Json rec = roster.AllianceRecord(uuid);
    if (!rec.is_object()) continue;
    // Creates the row when only the roster knows this alliance. Fields the record lacks, KillCount
    // among them, keep their loaded values because only the keys listed below are copied over.
    base::Json& row = byID[uuid];
    if (!row.is_object()) row = base::Json::object();
    row["UUID"] = uuid;
    for (const char* key : {"Name", "Initial", "LeaderNickname", "Power"})
      if (rec.contains(key)) row[key] = rec[key];
    if (rec.contains("Symbol")) row["Symbol"] = rec["Symbol"];
  }
  std::vector<base::Json> rows;
  for (auto& [uuid, row] : byID) {
    // Writes the figures back as integers, so each row carries both keys and a missing one is sent
    // as 0.
    row["KillCount"] = Int(row, "KillCount");
    row["Power"] = Int(row, "Power");
    rows.push_back(row);
  }
  return rows;
}

// Turns a map of points into rows sorted best first and numbered from 1. It serves both the
// running event and past seasons, so an old season is shown with the names and alliances of today.
std::vector<base::Json> RankingPlay::EventRows(uint16_t rankingType,
                                               const std::map<std::string, int64_t>& points,
                                               const ContinentLords& roster) const {
  const bool alliance = AllianceKind(rankingType);
  std::map<std::string, base::Json> known;
  for (auto& row : alliance ? Alliances(roster) : Lords(roster)) {
    const std::string id = Text(row, alliance ? "UUID" : "LordID");
    known[id] = std::move(row);
  }
  std::vector<base::Json> rows;
  for (const auto& [id, point] : points) {
    if (point <= 0) continue;
    const auto it = known.find(id);
    // An id that neither the roster nor the fixture knows keeps its place and points and is listed
    // with an empty name.
    const base::Json& r = it != known.end() ? it->second : base::Json::object();
    base::Json row{{"TargetUUID", id}, {"Point", point}};
    if (alliance) {
      row["TargetName"] = Text(r, "Name");
      row["TargetInitial"] = Text(r, "Initial");
    } else {
      row["TargetName"] = Text(r, "Nickname");
      row["TargetMainGreatManType"] = Int(r, "MainGreatmanType");
      if (!Text(r, "AllianceUUID").empty()) {
        row["TargetInitial"] = Text(r, "AllianceInitial");
        row["TargetAllianceName"] = Text(r, "AllianceName");
      }
    }
    rows.push_back(std::move(row));
  }
  SortBy(rows, "Point");
  // Numbering follows the sort, and ties get different places. With a at 50 and b and c at 80, b
  // is 1, c is 2 and a is 3, since `points` iterates by id and the sort keeps that order.
  for (std::size_t i = 0; i < rows.size(); ++i) rows[i]["Ranking"] = static_cast<int32_t>(i + 1);
  return rows;
}

base::Json RankingPlay::Top(uint16_t lordRankingType, std::size_t count,
                            const ContinentLords& roster) const {
  // Works on the full list because the sort has to see every lord before the first `count` can be
  // taken. Fewer than `count` rows come back when not enough lords have a figure above 0.
  std::vector<base::Json> rows = Lords(roster);
  const char* key = LordKey(lordRankingType);
  SortBy(rows, key);
  // A lord with nothing to show for the kind holds no top place.
  base::Json out = base::Json::array();
  for (std::size_t i = 0; i < rows.size() && out.size() < count; ++i)
    if (Int(rows[i], key) > 0) out.push_back(rows[i]);
  return out;
}

// Fills the lord's tickets of one ranking group up to the group's maximum. An empty object means
// success; each refusal is an object with an Error code, so the result always holds a value.
std::optional<base::Json> RankingPlay::ChargeTickets(const std::string& lordID,
                                                     const base::Json& request,
                                                     ContinentItems* items) const {
  const int64_t group = Int(request, "RankingGroupType");
  const nd::cRankingGroup_Attribute* row = nullptr;
  for (const auto& g : tables_->groups)
    if (static_cast<int64_t>(g.ActionPointRankingGroupType) == group) {
      row = &g;
      break;
    }
  if (!row) return Error("EC_InvalidParam");
  // An event without tickets, or a lord without an inventory here, has nothing to fill: the
  // client takes this refusal as "nothing changed".
  if (row->TicketItem == nd::ItemType::IT_None || row->TicketItemMaxcount <= 0 || !items) {
    engine::log::Info("continent server: ranking group " + std::to_string(group) +
                      " charges no tickets to " + lordID);
    return Error("EC_ActionProhibited");
  }
  const auto type = static_cast<uint16_t>(row->TicketItem);
  const int64_t held = items->Held(type);
  const std::string what = lordID + "'s tickets of ranking group " + std::to_string(group);
  // Also covers a lord holding more than the maximum, for whom the difference granted below would
  // be negative.
  if (held >= row->TicketItemMaxcount) {
    engine::log::Info("continent server: " + what + " are full (" + std::to_string(held) + "/" +
                      std::to_string(row->TicketItemMaxcount) + "); charge refused");
    return Error("EC_ActionProhibited");
  }
  // Grants only the gap: with a maximum of 5 and 2 held, 3 are added.
  items->Grant(type, row->TicketItemMaxcount - held);
  engine::log::Info("continent server: " + what + " filled from " + std::to_string(held) + " to " +
                    std::to_string(row->TicketItemMaxcount));
  return base::Json::object();
}

// Answers one ranking command, or returns nullopt for a command or event kind that is not handled
// here. It changes no ranking state; ChargeItemForRankingByLord is the one branch that writes, and
// it writes to the inventory.
std::optional<base::Json> RankingPlay::Reply(const std::string& lordID, CommandID cmd,
                                             const base::Json& request,
                                             const ContinentLords& roster, ContinentItems* items) {
  const auto kind = static_cast<uint16_t>(Int(request, "RankingType"));
  const int64_t page = Int(request, "Page");
  // An event kind nobody scores here is the world's own script (or another play's).
  const bool eventKind =
      cmd == CommandID::GetCurrentRankingBy || cmd == CommandID::GetCurrentRankingList ||
      cmd == CommandID::GetRankingHistoryList || cmd == CommandID::GetLastRankingList;
  // Either map is enough, so a kind with only past seasons is answered too, with an empty running
  // list. A kind absent from the fixture starts being answered once AddPoints has booked its first
  // score.
  if (eventKind && !points_.count(kind) && !history_.count(kind)) return std::nullopt;
  const ContinentLords::Lord* me = roster.FindLord(lordID);
  const std::string myAlliance = me ? me->allianceUUID : std::string();
  switch (cmd) {
    case CommandID::RankLordListBy: {
      std::vector<base::Json> rows = Lords(roster);
      SortBy(rows, LordKey(kind));
      // The place is sought in the whole sorted list, not in the page sent, so the asker learns it
      // on whichever page it is. Lords with a figure of 0 are listed here, unlike in Top and
      // LordRankInfoListBy.
      return base::Json{{"Ranking", PlaceOf(rows, "LordID", lordID)},
                        {"LordList", PageOf(rows, StandingPage(page), kStandingPage)}};
    }
    case CommandID::RankingAllianceListBy: {
      std::vector<base::Json> rows = Alliances(roster);
      // Kind 2 ranks alliances by kills and any other by power. These numbers differ from the lord
      // kinds, where 2 is LordLevel, so LordKey must not be used here.
      SortBy(rows, kind == 2 ? "KillCount" : "Power");
      return base::Json{{"Ranking", PlaceOf(rows, "UUID", myAlliance)},
                        {"AllianceList", PageOf(rows, StandingPage(page), kStandingPage)}};
    }
    case CommandID::LordRankInfoListBy: {
      // The own place in each kind asked, in the order asked; none where the lord holds none.
      base::Json list = base::Json::array();
      const base::Json asked = request.value("RankingTypeList", base::Json::array());
      // Built once outside the loop, since only the sort key changes from one asked kind to the
      // next.
      const std::vector<base::Json> lordRows = Lords(roster);
      for (const auto& t : asked.is_array() ? asked : base::Json::array()) {
        // Values outside the 16-bit range are skipped before the cast, which would otherwise wrap
        // them onto a valid kind, 65537 becoming 1.
        if (!t.is_number_integer() || t.get<int64_t>() < 0 || t.get<int64_t>() > 0xffff) continue;
        const auto type = static_cast<uint16_t>(t.get<int64_t>());
        const char* key = LordKey(type);
        std::vector<base::Json> rows;
        for (const auto& r : lordRows)
          if (Int(r, key) > 0) rows.push_back(r);
        SortBy(rows, key);
        // Places count from 0 here, so the leader is sent as 0 and the test must be `>= 0`. A lord
        // without a figure was filtered out above and gets no entry.
        if (const int32_t place = PlaceOf(rows, "LordID", lordID); place >= 0)
          list.push_back({{"RankingType", type}, {"Ranking", place}});
      }
      return base::Json{{"LordRankingList", list}};
    }
    case CommandID::ChargeItemForRankingByLord:
      return ChargeTickets(lordID, request, items);
    case CommandID::GetCurrentRankingBy: {
      const bool alliance = AllianceKind(kind);
      const std::string id = alliance ? myAlliance : lordID;
      // An alliance kind asked by a lord without an alliance ends here. The kind and an empty
      // RankingInfo go along with the error.
      if (id.empty())
        return base::Json{{"Error", "EC_NoAllianceJoined"},
                          {"RankingType", kind},
                          {"RankingInfo", base::Json::object()}};
      const auto it = points_.find(kind);
      const std::vector<base::Json> rows =
          it != points_.end() ? EventRows(kind, it->second, roster) : std::vector<base::Json>{};
      // The rows are searched unpaged, so the own standing is found however far down it lies.
      for (const auto& r : rows)
        if (Text(r, "TargetUUID") == id) {
          engine::log::Info("continent server: " + id + " stands at place " +
                            std::to_string(Int(r, "Ranking")) + " of event ranking " +
                            std::to_string(kind) + " with " + std::to_string(Int(r, "Point")) +
                            " points");
          return base::Json{{"RankingType", kind}, {"RankingInfo", r}};
        }
      // Not ranked: place 0, no points, under the asker's own name.
      base::Json none{{"TargetUUID", id}, {"Ranking", 0}, {"Point", 0}};
      if (alliance && me) {
        none["TargetName"] = me->allianceName;
        none["TargetInitial"] = me->allianceInitial;
      } else if (me) {
        none["TargetName"] = me->nickname;
      }
      return base::Json{{"RankingType", kind}, {"RankingInfo", none}};
    }
    case CommandID::GetCurrentRankingList: {
      const auto it = points_.find(kind);
      const std::vector<base::Json> rows =
          it != points_.end() ? EventRows(kind, it->second, roster) : std::vector<base::Json>{};
      return base::Json{{"RankingType", kind}, {"RankingInfoList", PageOf(rows, page, kEventPage)}};
    }
    case CommandID::GetLastRankingList: {
      // The cycle that ended last, its places paged as the running one's.
      const Season* last = nullptr;
      if (const auto it = history_.find(kind); it != history_.end())
        for (const Season& s : it->second)
          if (!last || s.cycle > last->cycle) last = &s;
      const std::vector<base::Json> rows =
          last ? EventRows(kind, last->points, roster) : std::vector<base::Json>{};
      return base::Json{{"RankingType", kind}, {"RankingInfoList", PageOf(rows, page, kEventPage)}};
    }
    case CommandID::GetRankingHistoryList: {
      base::Json seasons = base::Json::array();
      if (const auto it = history_.find(kind); it != history_.end())
        for (const Season& s : it->second) {
          const std::vector<base::Json> rows = EventRows(kind, s.points, roster);
          // Each season is sent with its complete ranking, without paging, in the order Load
          // sorted them.
          seasons.push_back({{"RankingCycle", s.cycle},
                             {"HistoryTime", s.time},
                             {"RankingList", base::Json(rows)}});
        }
      return base::Json{{"RankingType", kind}, {"RankingHistoryInfoList", seasons}};
    }
    default:
      return std::nullopt;
  }
}

// Called with a command and the reply it got. Only a successful CollectTrainedUnit counts: no
// reply, a reply that is not an object or one with an Error leaves the figures alone.
void RankingPlay::Observe(const std::string& lordID, CommandID cmd, const base::Json&,
                          const std::optional<base::Json>& played) {
  // Trained units count once they join the troops, as the troop screens show them.
  if (cmd != CommandID::CollectTrainedUnit || lordID.empty() || !played || !played->is_object() ||
      played->contains("Error"))
    return;
  const base::Json unit = played->value("TrainedUnit", base::Json::object());
  if (!unit.is_object() || !tables_->units) return;
  // PowerOf takes a list of units, so the single trained one is wrapped in an array.
  const int64_t power = PowerOf(base::Json::array({unit}));
  LordRow& lord = lords_[lordID];
  // A lord seen for the first time gets a minimal row. `started` is not set, so its base figures
  // still come from stateOf in FiguresOf.
  if (lord.row.is_null()) lord.row = base::Json{{"LordID", lordID}, {"MainGreatmanType", 1}};
  lord.addedPower = base::SaturatingAdd(lord.addedPower, power);
}

// A lord's base figures plus what it has earned since. Each figure is chosen separately: a fixture
// row with Power 500 and no KillCount gives 500 plus addedPower, while the kills start from
// stateOf and gain addedKills.
RankingPlay::Figures RankingPlay::FiguresOf(const std::string& lordID) const {
  const auto it = lords_.find(lordID);
  const LordRow* l = it == lords_.end() ? nullptr : &it->second;
  const bool power = l && l->started && l->row.contains("Power");
  const bool kills = l && l->started && l->row.contains("KillCount");
  Figures f;
  // stateOf is a callback that may be unset, and it is asked only when the fixture leaves at least
  // one figure open. Without it the missing figure keeps the default of Figures.
  if ((!power || !kills) && stateOf) f = stateOf(lordID);
  if (power) f.power = Int(l->row, "Power");
  if (kills) f.kills = Int(l->row, "KillCount");
  if (l) {
    f.power = base::SaturatingAdd(f.power, l->addedPower);
    f.kills = base::SaturatingAdd(f.kills, l->addedKills);
  }
  return f;
}

// Gives the row as loaded, without earned power or kills, or a null value for a lord who was not
// in the fixture.
base::Json RankingPlay::StartRow(const std::string& lordID) const {
  const auto it = lords_.find(lordID);
  return it != lords_.end() && it->second.started ? it->second.row : base::Json();
}

// Power worked out from a lord's own buildings and units. Entries that do not parse as a
// BuildingObj are skipped, and without a building table only the units count.
int64_t RankingPlay::StatePower(const base::Json& buildings, const base::Json& units) const {
  // Needed for the BuildingTable call below. PowerOf works without it because it reads the unit
  // table held in tables_.
  datatables::DataTables::ThreadStore::Use use(tables_->store);
  std::vector<packet_client2continent::BuildingObj> list;
  if (buildings.is_array())
    for (const auto& b : buildings) {
      packet_client2continent::BuildingObj obj;
      if (b.is_object() && base::FromJson(b, obj)) list.push_back(std::move(obj));
    }
  double power = static_cast<double>(PowerOf(units));
  if (const auto table = datatables::BuildingTable())
    power += rules::GameUtils::GetBuildingPower(table->Build_Buildings, list);
  // Building power is fractional, so the sum is rounded down once at the end; a total beyond the
  // 64-bit range is capped.
  return base::TruncSaturate<int64_t>(std::floor(power));
}

int64_t RankingPlay::PowerOf(const base::Json& units) const {
  if (!units.is_array() || !tables_->units) return 0;
  int64_t power = 0;
  for (const auto& unit : units) {
    packet_client2continent::UnitObj u;
    // Clamping before the narrowing cast keeps a value too large from wrapping into another unit
    // type, and turns a negative count into 0 instead of negative power.
    u.Type = static_cast<uint16_t>(std::clamp<int64_t>(Int(unit, "Type"), 0, 0xffff));
    u.Count = static_cast<int32_t>(std::clamp<int64_t>(Int(unit, "Count"), 0, INT32_MAX));
    power = base::SaturatingAdd(
        power, static_cast<int64_t>(rules::GameUtils::GetPower(*tables_->units, u)));
  }
  return power;
}

// Scores a defended invasion wave from what came and what was left of it. The same points go to
// the lord and to the alliance, and the reply carries them with the wave's power before and after.
base::Json RankingPlay::ScoreInvasion(const std::string& lordID, const std::string& allianceUUID,
                                      int stage, const base::Json& wave, const base::Json& left) {
  // What the town killed of each unit type.
  base::Json killed = base::Json::array();
  if (wave.is_array())
    for (const auto& u : wave) {
      int64_t remain = 0;
      if (left.is_array())
        for (const auto& l : left)
          if (Int(l, "Type") == Int(u, "Type")) remain += Int(l, "Count");
      if (const int64_t dead = Int(u, "Count") - remain; dead > 0)
        killed.push_back({{"Type", Int(u, "Type")}, {"Count", dead}});
    }
  // Books the kills under foType 0. The invasion points are booked separately below, as they
  // depend on the stage.
  ScoreFight(lordID, allianceUUID, 0, killed);
  const auto rate = tables_->invasionRates.find(stage);
  // A stage without an entry uses a rate of 1, so the points equal the killed power; with a rate
  // of 1.5, a killed power of 200 scores 300.
  const double points = static_cast<double>(PowerOf(killed)) *
                        (rate == tables_->invasionRates.end() ? 1.0 : rate->second);
  const auto scored = base::TruncSaturate<int64_t>(points);
  AddPoints(static_cast<uint16_t>(nd::ActionPointRankingType::APRT_MonsterInvadeEvent_Lord), lordID,
            scored);
  AddPoints(static_cast<uint16_t>(nd::ActionPointRankingType::APRT_MonsterInvadeEvent_Alliance),
            allianceUUID, scored);
  engine::log::Info("continent server: " + lordID + "'s town scored " + std::to_string(scored) +
                    " invasion points on stage " + std::to_string(stage));
  return base::Json{{"MyAddPoint", scored},
                    {"TotalPower", static_cast<double>(PowerOf(wave))},
                    {"RemainPower", static_cast<double>(PowerOf(left))}};
}

// Returns whether the raid hit may go ahead. True does not mean that a ticket was taken: without
// an inventory, a raid group or a ticket item the hit is free.
bool RankingPlay::SpendRaidTicket(const std::string& lordID, ContinentItems* items) const {
  const nd::cRankingGroup_Attribute* row = nullptr;
  for (const auto& g : tables_->groups)
    if (g.ActionPointRankingGroupType == tables_->raidGroup) row = &g;
  if (!items || !row || row->TicketItem == nd::ItemType::IT_None) return true;
  // Take comes before the answer, so the ticket is already spent when true is returned.
  if (!items->Take(static_cast<uint16_t>(row->TicketItem), 1)) {
    engine::log::Info("continent server: " + lordID + " holds no raid ticket; the hit is refused");
    return false;
  }
  return true;
}

// Books the outcome of a fight: kills for any foe, and event points only for a raid monster. With
// no lord nothing is booked, not even for the alliance.
void RankingPlay::ScoreFight(const std::string& lordID, const std::string& allianceUUID,
                             uint16_t foType, const base::Json& killed) {
  if (lordID.empty() || !killed.is_array()) return;
  int64_t kills = 0;
  for (const auto& u : killed)
    kills = base::SaturatingAdd(kills, std::max<int64_t>(0, Int(u, "Count")));
  AddKills(lordID, kills);
  if (foType != worldcodes::kFoRaidMonster) return;
  // A raid hit scores the damage it dealt: the power it took off the monster.
  const int64_t damage = PowerOf(killed);
  AddPoints(static_cast<uint16_t>(nd::ActionPointRankingType::APRT_RaidEvent_Lord), lordID, damage);
  AddPoints(static_cast<uint16_t>(nd::ActionPointRankingType::APRT_RaidEvent_Alliance),
            allianceUUID, damage);
  engine::log::Info("continent server: " + lordID + "'s raid hit dealt " + std::to_string(damage) +
                    " damage");
}

// Sets the conquest scores from the number of tiles explored per area. They overwrite the stored
// ones, so `exploreCounts` must hold full totals for all areas, not increments; calling again with
// the same counts changes nothing.
void RankingPlay::ObserveConquest(const std::string& lordID,
                                  const std::map<int32_t, int32_t>& exploreCounts) {
  if (lordID.empty()) return;
  LordRow& lord = lords_[lordID];
  if (lord.row.is_null()) lord.row = base::Json{{"LordID", lordID}, {"MainGreatmanType", 1}};
  int64_t total = 0;
  for (const auto& [area, count] : exploreCounts) {
    // With 10 points per tile, 3 tiles score 30; a negative count scores 0.
    const int64_t score = base::SaturatingMul(int64_t{std::max(0, count)}, tables_->tilePoint);
    total = base::SaturatingAdd(total, score);
    // An area without a ranking kind of its own still counts towards the total, which is summed
    // above this test.
    if (const auto kind = tables_->areaKinds.find(area); kind != tables_->areaKinds.end())
      lord.row[LordKey(kind->second)] = score;
  }
  lord.row[LordKey(10)] = total;
}

void RankingPlay::AddKills(const std::string& lordID, int64_t kills) {
  // Leaving before `lords_[lordID]` matters, because that lookup would create an entry for a lord
  // with nothing to record.
  if (lordID.empty() || kills <= 0) return;
  LordRow& lord = lords_[lordID];
  if (lord.row.is_null()) lord.row = base::Json{{"LordID", lordID}, {"MainGreatmanType", 1}};
  lord.addedKills = base::SaturatingAdd(lord.addedKills, kills);
}

void RankingPlay::AddPoints(uint16_t rankingType, const std::string& targetID, int64_t points) {
  // An alliance id is empty when the lord has joined none, so callers can pass it unchecked.
  // Returning early also avoids creating the kind in points_, which would make Reply start
  // answering for it.
  if (targetID.empty() || points <= 0) return;
  int64_t& p = points_[rankingType][targetID];
  // A new target starts from 0, and the sum stops at the 64-bit limit instead of turning negative,
  // which would drop the target from EventRows.
  p = base::SaturatingAdd(p, points);
}

}  // namespace devserver
