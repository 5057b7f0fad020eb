// The continent's palace as the server keeps it: the emperor and his message, the royal gifts
// left with their grant history, the palace's battle records and the line of emperors, each
// history paged newest first as the client asks.
//
//   devserver::PalacePlay palace;
//   palace.Load(fixture["palace"], detail, now);   // the scripted GetDetailPalaceSummaryInfo
//   // {"treasures": [{"RoyalGiftType": 1, "ItemType": 10200, "AbleGiftCount": 3}],
//   //  "battles": [{"FOType": 17, "PHBType": 1, "LordANickname": "Garrick", "secondsAgo": 60,
//   //               "repeat": 40}],
//   //  "grants": [{"RoyalGiftType": 1, "LordNickname": "Brenna", "secondsAgo": 600}],
//   //  "emperors": [{"Generation": 2, "LordNickname": "Ragnar", "OneWord": "..."}],
//   //  "enthroneBy": ["lord-sample-1"],
//   //  "refuseOnce": ["GetPalaceHistoryBattleBackwardPage"]}   // its next request refused
//   auto reply = palace.Reply(lordID, CommandID::UsePalaceTreasure, request, now, lords, out);
//
// Only the emperor grants a gift (to another known lord, while grants are left), sets the one
// message (once, 3 to 50 bytes) and changes the settings (the favoured resource once a UTC day,
// the name and the look once), fills and clears the posts and pardons; the throne is taken only by
// a lord the fixture lets enthrone. A refusal changes nothing. Not thread-safe: the server plays it
// on its I/O thread.
#pragma once

#include <algorithm>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/RecordJson.h"
#include "protocol/Commands.h"

namespace devserver {

class ContinentLords;

class PalacePlay {
 public:
  // What a reply makes happen beyond itself: an item for a lord, a new emperor for everyone.
  struct Effects {
    std::vector<std::pair<std::string, uint16_t>> itemsGranted;  // (lord, item type), one each
    bool emperorChanged = false;
    bool summaryChanged = false;  // the name, look or favoured resource: every lord looks again
    std::string amnestyFor;       // the alliance whose captives the emperor has just pardoned
  };

  // Empty on success, else why the fixture was refused.
  std::string Load(const base::Json& fixture, const base::Json& detail, int64_t now);

  // The reply of a palace command (340-353) for the lord; none for other commands.
  std::optional<base::Json> Reply(const std::string& lordID, packet_client2continent::CommandID cmd,
                                  const base::Json& request, int64_t now,
                                  const ContinentLords& lords, Effects& out);
  // The palace summaries carry the emperor, his message and the gifts left kept here.
  void Overlay(packet_client2continent::CommandID cmd, base::Json& reply) const;
  // The lord may take the throne now (the siege's winner while the palace awaits its emperor).
  bool MayEnthrone(const std::string& lordID) const {
    return std::find(enthroneBy_.begin(), enthroneBy_.end(), lordID) != enthroneBy_.end();
  }
  // The fixture's "renames" ({"after", "lordID", "ContinentName"}) due by now, each taken once:
  // lords nobody plays renaming the continent as their own request would.
  std::vector<base::Json> TakeDueRenames(int64_t now);

 private:
  struct Entry {
    int64_t id = 0;
    base::Json body;  // the record as the client reads it, its ID included
  };

  base::Json Page(const std::vector<Entry>& list, const std::function<bool(const Entry&)>& take,
                  std::optional<int64_t> below, std::size_t offset) const;
  base::Json Grant(const std::string& lordID, const base::Json& request, int64_t now,
                   const ContinentLords& lords, Effects& out);
  base::Json SetOneWord(const std::string& lordID, const base::Json& request);
  // The emperor's appointment to a vacant post (once a UTC day, a known lord other than
  // himself, one post a lord) and his dismissal of a holder.
  base::Json Post(const std::string& lordID, packet_client2continent::CommandID cmd,
                  const base::Json& request, int64_t now, const ContinentLords& lords);
  // The favoured resource (once a UTC day), the continent's name and the palace's look (once).
  base::Json Setting(const std::string& lordID, packet_client2continent::CommandID cmd,
                     const base::Json& request, int64_t now, Effects& out);
  base::Json Enthrone(const std::string& lordID, const base::Json& request, int64_t now,
                      const ContinentLords& lords, Effects& out);
  bool IsEmperor(const std::string& lordID) const;

  base::Json summary_ = base::Json::object();
  base::Json treasures_ = base::Json::array();
  base::Json posts_ = base::Json::array();
  std::vector<std::string> enthroneBy_;
  std::vector<std::pair<int64_t, base::Json>> renames_;  // (due, request with "lordID")
  // Commands whose next request is refused once (EC_InvalidParam), as a failing link would.
  std::vector<packet_client2continent::CommandID> refuseOnce_;
  // Oldest first; ids grow with time (grants: one run of ids per gift type).
  std::vector<Entry> battles_, grants_, emperors_;
  int64_t nextBattleId_ = 1;
};

}  // namespace devserver
