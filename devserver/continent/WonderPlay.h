// What the continent server plays of the world's wonders: every alliance's wonder records, the
// guardians of each completed wonder and the wonder history. The alliance field-object reply
// carries the asking lord's alliance's view of each wonder kind; the building alliances, the
// guardians and the history pages (30 records from the asked offset, all kinds or one) are
// answered from the same state; appointing or dismissing a guardian (the owning alliance's
// leader only) changes it.
//
//   devserver::WonderPlay wonders(roster);
//   wonders.Load(fixture["wonders"]);     // see devserver/README.md
//   played = wonders.Reply(lordID, CommandID::SetWonderGuardian, req, played, now);
//
// The fixture's moments are seconds from the play's first answer. Until a fixture names
// "wonders" every command keeps the answer it had. Not thread-safe: the server calls it on its
// I/O thread only.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "base/RecordJson.h"
#include "devserver/continent/AllianceActivityPlay.h"
#include "protocol/Commands.h"

namespace devserver {

class WonderPlay {
 public:
  explicit WonderPlay(AllianceActivityPlay::Roster roster);

  // The fixture's "wonders" object; empty on success, else why it was refused.
  std::string Load(const base::Json& wonders);
  bool Loaded() const { return loaded_; }

  std::optional<base::Json> Reply(const std::string& lordID, packet_client2continent::CommandID cmd,
                                  const base::Json& request,
                                  const std::optional<base::Json>& played, int64_t now);

  static constexpr int kHistoryPage = 30;

  // Another lord's march fought the wonder at `pos`; `attacker` holds its "LordID",
  // "LordNickname", "AllianceUUID", "AllianceName" and "AllianceInitial". A won fight takes a
  // standing wonder for the attacker's alliance; a lost one leaves it damaged. The record and the
  // history change; answered: the alliance that held it and the NotiChangeWonderState body its
  // members hear. None for a tile holding no wonder record.
  struct FightNews {
    std::string heldBy;  // the alliance the wonder belonged to before the fight
    base::Json push;     // NotiChangeWonderState_data
    base::Json record;   // the record now
  };
  std::optional<FightNews> Fought(const base::Json& pos, const base::Json& attacker,
                                  bool attackerWins, int64_t now);

 private:
  void Begin(int64_t now);
  std::optional<AllianceActivityPlay::Member> Find(const std::string& lordID) const;
  base::Json ViewsFor(const std::string& allianceUUID) const;
  base::Json LordProfileOf(const std::string& lordID) const;
  base::Json HistoryPage(int64_t offset, std::optional<int64_t> kind) const;

  AllianceActivityPlay::Roster roster_;
  bool loaded_ = false;
  bool begun_ = false;
  base::Json fixture_ = base::Json::object();
  base::Json records_ = base::Json::array();     // AllianceWonderInfo of every alliance
  base::Json guardians_ = base::Json::object();  // kind -> WonderGuardianInfo list
  base::Json history_ = base::Json::array();     // WonderHistoryInfo, newest first
  base::Json lords_ = base::Json::object();      // lord id -> LordProfile of lords not played
  std::map<std::string, packet_client2continent::CommandID> lastCommand_;  // by lord id
};

}  // namespace devserver
