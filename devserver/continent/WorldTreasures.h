// The continent's world treasures as the server keeps them: who holds each one (and where that
// lord's town stands), whether the content is on and since when, and the history of takes and
// losses, newest first.
//
//   devserver::WorldTreasures treasures;
//   treasures.Load(fixture["worldTreasures"], now);
//   // {"on": false, "startsAfter": 4, "takenInFights": true, "owners":
//   [WorldTreasureOwnerInfo...],
//   //  "history": [WorldTreasureHistoryInfo...]}
//   auto info = treasures.Info();                     // the GetWorldTreasureInfo reply
//   auto page = treasures.History(30);                // the GetWorldTreasureHistory reply
//   if (auto take = treasures.TakeFrom("lord-b", me, false, now)) push(TakeWorldTreasure, *take);
//
// A content that starts later is off, with its start time, until the first Advance at or after
// that moment switches it on. Not thread-safe: the server plays it on its I/O thread.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/RecordJson.h"

namespace devserver {

class WorldTreasures {
 public:
  // A lord as the treasure records name it.
  struct Holder {
    std::string lordID, nickname, allianceUUID, allianceInitial;
    std::vector<int32_t> town;
  };

  // Empty on success, else why the object was refused.
  std::string Load(const base::Json& state, int64_t now);
  // {"IsOn", "StartTime", "OwnerInfos"}.
  base::Json Info() const;
  // {"Historys"}: one page from `offset` entries on; empty past the end.
  base::Json History(int64_t offset) const;
  // True once, at the first call at or after the content's start.
  bool Advance(int64_t now);
  // Whether a won town fight takes the loser's treasures ("takenInFights"); off, a world's
  // holders keep theirs whatever their towns go through.
  bool TakenInFights() const { return takenInFights_; }
  // Every treasure `loserID` holds goes to `winner` (a plunder in the history). The
  // TakeWorldTreasure bodies for the winner, one per treasure.
  std::vector<base::Json> TakeFrom(const std::string& loserID, const Holder& winner, int64_t now);
  // Every treasure the lord holds is lost with nobody taking it (a lapse in the history), as
  // when its town leaves the continent; how many.
  int LapseFrom(const std::string& lordID, int64_t now);
  // Who holds the treasure (empty: nobody).
  std::string HolderOf(int treasure) const;
  // The holder's town, where its skills show.
  std::vector<int32_t> TownOf(const std::string& lordID) const;

 private:
  void Record(int type, int treasure, const base::Json* owner, const base::Json* lost, int64_t now);

  bool on_ = true;
  int64_t startTime_ = 0;
  bool starting_ = false;  // off until startTime_
  bool takenInFights_ = false;
  base::Json owners_ = base::Json::array();   // WorldTreasureOwnerInfo list
  base::Json history_ = base::Json::array();  // WorldTreasureHistoryInfo list, newest first
  int64_t pageSize_ = 30;
  int64_t nextID_ = 1;
};

}  // namespace devserver
