// The continent's standing and event rankings, ranked afresh for every request from what each
// lord and alliance holds now: the lord rankings by kind (283), the alliance rankings (189), the
// event rankings' current places (444, 445) and their past seasons (448), and the event ticket
// charge (443), and the lord's own places in the standing kinds (473).
//
//   devserver::RankingPlay rankings;
//   rankings.Load(fixture["rankings"]);
//   // {"lords": [{"LordID": "lord-brenna", "Nickname": "Brenna", "Power": 1500, ...}],
//   //  "alliances": [{"UUID": "al-iron", "Name": "Iron Wolves", "Power": 15000, ...}],
//   //  "points": {"1": {"lord-brenna": 30000}, "2": {"al-iron": 90000}},
//   //  "history": {"1": [{"RankingCycle": 2, "HistoryTime": <tick>,
//   //                     "points": {"lord-brenna": 30000}}]}}
//   auto reply = rankings.Reply(lordID, CommandID::RankLordListBy, req, lords, items);
//   rankings.Observe(lordID, CommandID::CollectTrainedUnit, req, reply);  // the power rises
//
// A lord's name, alliance and main great man are the roster's where the roster knows the lord;
// an alliance's name, leader and power are the roster's record (the same the lobby and the list
// show) where the roster knows it. The rows of the start are the figures of lords and alliances
// nobody plays here; a lord the start gives no power or kills counts its own state's (`stateOf`),
// as its profile does. Places count from 0 in the standing rankings and from 1 in the event ones;
// the asker's own place is the same on every page, whether its row is on that page or not.
// Standing pages count from 1 (page 0 is the first too), event pages from 0.
// Not thread-safe: the server calls it on its I/O thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/RecordJson.h"
#include "protocol/Commands.h"

namespace devserver {

class ContinentItems;
class ContinentLords;

class RankingPlay {
 public:
  // Rows per page: the standing rankings' and the event rankings' (the client's list count).
  static constexpr int kStandingPage = 10;
  static constexpr int kEventPage = 15;

  RankingPlay();
  ~RankingPlay();

  // Empty on success, else why the fixture was refused (nothing is kept then).
  std::string Load(const base::Json& fixture);

  // The reply of a ranking command for `lordID`, as the reply record's JSON; none for other
  // commands and for event kinds nobody scores here (the flower contest ranks its own).
  // `items` are the lord's, for the ticket charge (null: the lord holds no items here).
  std::optional<base::Json> Reply(const std::string& lordID, packet_client2continent::CommandID cmd,
                                  const base::Json& request, const ContinentLords& roster,
                                  ContinentItems* items);

  // What a played command changed in the lord's figures: trained units collected raise the
  // lord's power by their rows' power. `played` is the reply sent (an error changes nothing).
  void Observe(const std::string& lordID, packet_client2continent::CommandID cmd,
               const base::Json& request, const std::optional<base::Json>& played);

  // The lord's world conquest scores from its explored tiles (by WorldConquestAreaType): each
  // area's kind scores its tiles at the sheet's tile points, the total kind their sum.
  void ObserveConquest(const std::string& lordID, const std::map<int32_t, int32_t>& exploreCounts);

  // Figures the other plays raise: a fight's kills, an event's points (an
  // ActionPointRankingType's, for a lord id or an alliance uuid). Sums saturate.
  void AddKills(const std::string& lordID, int64_t kills);
  void AddPoints(uint16_t rankingType, const std::string& targetID, int64_t points);

  // A lord's fight that killed `killed` (UnitObj list) at a target of kind `foType`
  // (FieldObjType number): the kills count for the lord, and a raid monster's hit raises the
  // raid's lord and alliance points by the power it took off the monster.
  void ScoreFight(const std::string& lordID, const std::string& allianceUUID, uint16_t foType,
                  const base::Json& killed);
  // An invasion wave of `stage` fought at the lord's town, `left` of `wave` left (UnitObj
  // lists): the lord and the alliance score the power the town took off it, at the stage
  // kind's point and defence rates. Answers the report's "MyAddPoint", "TotalPower" and
  // "RemainPower".
  base::Json ScoreInvasion(const std::string& lordID, const std::string& allianceUUID, int stage,
                           const base::Json& wave, const base::Json& left);
  // Takes one raid ticket off the lord's items; false when the lord holds none. A lord without
  // items here, or a raid without tickets, marches freely.
  bool SpendRaidTicket(const std::string& lordID, ContinentItems* items) const;
  // The power of a UnitObj list by the units' rows.
  int64_t PowerOf(const base::Json& units) const;

  // A lord's power and kills as the power and kill rankings count them now: the start's
  // figure and what the plays added here. A lord the start gives no figure starts from its own
  // state's (`stateOf`; none: 0), so its profile and its ranking row show one figure.
  struct Figures {
    int64_t power = 0, kills = 0;
  };
  Figures FiguresOf(const std::string& lordID) const;
  // The figures of a lord's own state now (its buildings' and troops' power, its kills).
  std::function<Figures(const std::string& lordID)> stateOf;
  // The lord's row at the start (LordInfo4Ranking JSON), null when the start does not rank it.
  base::Json StartRow(const std::string& lordID) const;
  // The power of a town's buildings (BuildingObj list) and troops (UnitObj list) by the sheets.
  int64_t StatePower(const base::Json& buildings, const base::Json& units) const;

  // The first `count` lords of a standing ranking kind (LordInfo4Ranking JSON), best first;
  // lords whose figure of the kind is 0 hold no place.
  base::Json Top(uint16_t lordRankingType, std::size_t count, const ContinentLords& roster) const;

 private:
  struct Tables;
  struct LordRow {
    base::Json row;  // LordInfo4Ranking as the start has it
    int64_t addedPower = 0, addedKills = 0;
    bool started = false;  // the start ranks the lord
  };
  struct Season {
    int32_t cycle = 0;
    int64_t time = 0;
    std::map<std::string, int64_t> points;
  };

  // Every lord of the start and of the roster, with the live figures, unsorted.
  std::vector<base::Json> Lords(const ContinentLords& roster) const;
  std::vector<base::Json> Alliances(const ContinentLords& roster) const;
  // The event rows of a kind from `points`, best first, places from 1.
  std::vector<base::Json> EventRows(uint16_t rankingType,
                                    const std::map<std::string, int64_t>& points,
                                    const ContinentLords& roster) const;
  // Fills the group's tickets to the sheet's maximum; refused when full or when it has none.
  std::optional<base::Json> ChargeTickets(const std::string& lordID, const base::Json& request,
                                          ContinentItems* items) const;

  std::unique_ptr<Tables> tables_;
  std::map<std::string, LordRow> lords_;                       // by lord id
  std::map<std::string, base::Json> alliances_;                // AllianceInfo4Ranking by uuid
  std::map<uint16_t, std::map<std::string, int64_t>> points_;  // by ActionPointRankingType
  std::map<uint16_t, std::vector<Season>> history_;            // newest first
};

}  // namespace devserver
