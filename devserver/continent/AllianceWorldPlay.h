// What the continent server plays of the alliance's world, with state between its lords: the
// alliance's field buildings (placed, upgraded, demolished, sped up, renamed, a member's march
// recalled), the mission and its reward, the weekly quests and their point steps, the
// achievements, the fame-grade contributions, the monster summons (donations with a cooldown,
// the summon, the monster fleeing after its hour or beaten by a rally, the history, the gate's
// details), technology (contributions, research whose end is pushed to every
// member, recommendations), the notice and the symbol, the nation change, and portraits (made
// from the fixture's colours; an uploaded picture replaces them).
//
//   devserver::AllianceWorldPlay play(roster);
//   play.Load(fixture["allianceWorld"]);     // see devserver/README.md
//   auto reply = play.Reply(lordID, CommandID::SummonMonster, req, played, now, pushes);
//
// Until a fixture names "allianceWorld" every command keeps the lords' own answer. Not
// thread-safe: the server calls it on its I/O thread only.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/RecordJson.h"
#include "devserver/continent/AllianceActivityPlay.h"
#include "devserver/continent/ContinentLords.h"
#include "protocol/Commands.h"

namespace devserver {

class AllianceWorldPlay {
 public:
  using Roster = AllianceActivityPlay::Roster;
  using Member = AllianceActivityPlay::Member;

  explicit AllianceWorldPlay(Roster roster);

  // The fixture's "allianceWorld" object; empty on success, else why it was refused.
  std::string Load(const base::Json& world);
  bool Loaded() const { return loaded_; }

  // A building's details (`reply`, the scripted or played detail reply) with the work its
  // alliance's members added by items taken off what is left; false, changing nothing, when
  // nothing was added to it.
  bool WithAddedWork(const std::string& lordID, packet_client2continent::CommandID cmd,
                     base::Json& reply);
  // Whether some work was added and `cmd` is a building's details that would show it.
  bool ShowsAddedWork(packet_client2continent::CommandID cmd) const {
    return addedAny_ && DetailKey(cmd) != nullptr;
  }
  // The detail reply's building record; none for other commands.
  static const char* DetailKey(packet_client2continent::CommandID cmd);

  // The reply of a command this play answers, as the reply record's JSON; otherwise `played`
  // unchanged (the alliance record and the town record come back with what this play changed,
  // and every lord profile of a lord whose picture changed here says whether it is in use).
  std::optional<base::Json> Reply(const std::string& lordID, packet_client2continent::CommandID cmd,
                                  const base::Json& request,
                                  const std::optional<base::Json>& played, int64_t now,
                                  ContinentLords::Pushes& out);

  // Ends the researches whose time has come, pushing the end to every member; the server calls
  // it on its clock, so the end arrives without waiting for a request.
  void Advance(int64_t now, ContinentLords::Pushes& out);
  // A rally of the lord's beat the alliance's summoned monster at `pos`: it is gone, the gate
  // idles and the history says who fought it. False when no summoned monster stands there.
  // The level of the monster the lord's alliance has summoned at `pos`; 0 when none is.
  int SummonedMonsterLevel(const std::string& lordID, const std::vector<int32_t>& pos, int64_t now);
  bool MonsterBeaten(const std::string& lordID, const std::vector<int32_t>& pos, int64_t now,
                     ContinentLords::Pushes& out);
  // The map's monster gates (a FieldViewport reply's FieldAlMonster) as their alliances' dens
  // stand now: summoned or idle, with the monster's level and times.
  void TagMonsterGates(base::Json& viewport);
  // What the last technology contribution cost ({resource type, amount}), once.
  std::optional<std::pair<uint16_t, int64_t>> TakeSpent();
  // The nation the lord changed to here; none while it is the scripted one.
  std::optional<uint16_t> NationOf(const std::string& lordID) const {
    const auto it = lords_.find(lordID);
    return it == lords_.end() ? std::nullopt : it->second.nation;
  }

  // A small PNG of one colour, as the portraits are served.
  static std::vector<uint8_t> SolidPng(int size, uint8_t r, uint8_t g, uint8_t b);

 private:
  struct Alliance {
    bool seeded = false;
    base::Json fieldObjects;  // AllianceFieldObjInfo
    base::Json mission;       // RspGetAllianceMissionInfo_data
    base::Json weekly;        // RspGetQuestList_data
    base::Json fame;          // RspGetAlFameGradeContributeInfo_data
    int32_t fameGrade = 1;
    int64_t fameExp = 0;
    base::Json categories = base::Json::object();  // category -> AllianceTechnologyCategoryInfo
    base::Json summonHistory = base::Json::array();
    // The alliance's summon points, gathered by every member's donations; they start as the sum
    // of its members' points in the fixture.
    std::optional<int64_t> summonPoints;
    std::optional<std::string> notice;
    std::optional<base::Json> symbol;
    bool researchPushed = true;
    // Work added to a building by its members' work-amount items, by FieldObjType: what its
    // details still have to do is that much less.
    std::map<int64_t, double> addedWork;
  };
  struct LordState {
    int64_t summonPoints = 0;
    int64_t summonCooldown = 0;
    int64_t contributeCooldown = 0;
    // A contribution wait the fixture starts the lord with, set on the server's clock at the
    // lord's first request.
    int64_t startContributeWaitSec = 0;
    std::optional<uint16_t> nation;
  };
  struct Portrait {
    bool isUse = false;
    int64_t lastUpdate = 0;
    std::vector<uint8_t> bytes;
    int64_t lastReport = 0;  // by the lord who reports
  };

  std::optional<base::Json> PlayedReply(const std::string& lordID,
                                        packet_client2continent::CommandID cmd,
                                        const base::Json& request,
                                        const std::optional<base::Json>& played, int64_t now,
                                        ContinentLords::Pushes& out);
  // Sets IsUsePortrait in every record of `reply` naming a lord whose picture changed here.
  void MarkPortraits(base::Json& reply) const;
  std::optional<Member> Find(const std::string& lordID) const;
  std::vector<std::string> MembersOf(const std::string& uuid) const;
  Alliance& State(const std::string& uuid);
  static void RaiseFameGrade(Alliance& a);
  void FlagMembers(const std::string& uuid, int flag, ContinentLords::Pushes& out) const;
  void PushDueResearch(const std::string& uuid, int64_t now, ContinentLords::Pushes& out);
  // A summoned monster whose life ran out flees: the gate idles again and the history says so.
  void EndFledMonsters(const std::string& uuid, int64_t now, ContinentLords::Pushes& out);
  // The gate idles again; `history` (AllianceMonsterHistoryType) files how the monster ended.
  void EndMonster(const std::string& uuid, base::Json& den, int history,
                  const std::string& nickname, int64_t now, ContinentLords::Pushes& out);
  // The gate's details (FieldAllianceMonsterDetailInfo) from the alliance's monster den.
  base::Json MonsterDetail(const Member& me, const base::Json& request);
  int64_t& SummonPoints(const std::string& uuid);
  std::optional<base::Json> FieldObjects(const Member& me, packet_client2continent::CommandID cmd,
                                         const base::Json& request, ContinentLords::Pushes& out);
  std::optional<base::Json> Technology(const Member& me, packet_client2continent::CommandID cmd,
                                       const base::Json& request, int64_t now,
                                       ContinentLords::Pushes& out);
  std::optional<base::Json> Portraits(const std::string& lordID,
                                      packet_client2continent::CommandID cmd,
                                      const base::Json& request, int64_t now);
  void PatchAllianceRecord(const Member& me, base::Json& reply);
  // Ends a wait bought with gold: what is left of it is charged at the time-to-gold price the
  // client quotes for it.
  void BuyOffWait(int64_t& until, int64_t now);

  Roster roster_;
  bool loaded_ = false;
  bool addedAny_ = false;
  base::Json fixture_ = base::Json::object();
  std::map<std::string, Alliance> alliances_;
  std::map<std::string, LordState> lords_;
  std::map<std::string, Portrait> portraits_;
  std::vector<std::string> changedPortraits_;  // lords who uploaded or removed one here
  std::map<std::string, int64_t> reports_;     // reporter -> last report time
  std::optional<std::pair<uint16_t, int64_t>> spent_;
};

}  // namespace devserver
