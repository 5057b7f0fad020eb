// The lord's artifacts as the continent server keeps them: the owned artifacts, the three
// equipment presets and the active one, the collection records and the fragment storeroom,
// with the replies of the artifact list, collection list, fragment inventory, preset change,
// equip and unequip commands derived from that state.
//
//   devserver::ContinentArtifacts artifacts;
//   artifacts.Load(fixture["artifacts"]);
//   // {"EquipPresetType": 1,
//   //  "HaveArtifactList": [{"ArtifactUUID": "a-1", "ArtifactType": 1, "ArtifactGrade": 2,
//   //                        "ArtifactAccumulratedCurrentExp": 40}],
//   //  "EquipArtifactList": [{"ArtifactPresetType": 1, "ArtifactEquipmentSlotType": 1,
//   //                         "ArtifactUUID": "a-1"}],
//   //  "CollectionList": [{"ArtifactType": 1, "Rewarded": false}],
//   //  "fragments": [{"ItemType": 5101, "ItemCount": 4}]}
//   auto reply = artifacts.Reply(CommandID::EquipArtifact, request);   // none: not its command
//
// An equip names an owned artifact that no preset holds, into slot 1 to 6 of a preset 1 to 3;
// an unequip names a filled entry. A restoration takes four held fragments of one type and the
// cost of their point total's ArtifactGrade_UseResource row from the lord's wallet, draws the
// grade by the point's ArtifactGrade_Rate row (a seeded sequence: "seed", default 121) and adds
// the artifact and, for a first type, its collection record; "refuseRestore": n refuses the
// first n restorations as a busy server would. An upgrade takes the silver of the materials'
// level rows, removes them (never the target or a worn one) and adds their supply experience
// to the target, uncapped. A promotion needs the artifact at its grade's last level below grade
// 6 and the silver of its promotion row, and sets the row's experience; a composition takes a
// positive multiple of 4 held fragments below grade 6 and gives a quarter as many of the next
// grade; a collection reward, once per collected type, gives 50 gold coins. The rows are read from
// the built-in sheets on the server's own store. The ruins dig ("ruins": {"RemainFinishCount": 1})
// starts an option of ArtifactFragment_Explore that the castle has unlocked while none runs, for
// the option's work at the sheet's explore speed; a finish takes the gold of the time left and
// one of the day's finishes; a collect after the end gives the option's ExploreRewardCount common
// fragments of grades drawn by its ArtifactFragment_RewardGradeRate rows (the same seeded
// sequence) into the storeroom. Refusals answer with an error and change nothing.
// Not thread-safe: the server plays it on its I/O thread.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "base/RecordJson.h"
#include "protocol/Commands.h"

namespace devserver {

class ContinentArtifacts {
 public:
  // Empty on success, else why the fixture was refused.
  std::string Load(const base::Json& artifacts);

  ContinentArtifacts();
  ~ContinentArtifacts();
  ContinentArtifacts(ContinentArtifacts&&) noexcept;
  ContinentArtifacts& operator=(ContinentArtifacts&&) noexcept;

  // The reply of an artifact command as the reply record's JSON, the lord's `wallet` paying;
  // none for other commands. `now` is the server tick, `castleLevel` the lord's castle.
  std::optional<base::Json> Reply(packet_client2continent::CommandID cmd, const base::Json& request,
                                  base::Json& wallet, int64_t now = 0, int castleLevel = 0);

  // A great man's ruins skill: the dig under way ends now and one of the day's finishes goes,
  // free of gold. What was done, for the log; empty when no dig runs.
  std::string FinishDigBySkill(int64_t now);
  // A great man's fragment skill: `count` common fragments of the lowest grade, kinds drawn from
  // the seeded sequence, put in the storeroom; the reward list the reply carries.
  base::Json FragmentsBySkill(int64_t count);
  // Fragments that reach the storeroom from elsewhere (a mail, a box, a package).
  void AddFragments(uint16_t itemType, int64_t count);

 private:
  struct Tables;
  base::Json Restore(const base::Json& request, base::Json& wallet);
  base::Json Upgrade(const base::Json& request, base::Json& wallet);
  base::Json Promote(const base::Json& request, base::Json& wallet);
  base::Json Compose(const base::Json& request);
  base::Json TakeReward(const base::Json& request, base::Json& wallet);
  int64_t Fragments(uint16_t itemType) const;
  base::Json Equip(const base::Json& request);
  base::Json Unequip(const base::Json& request);
  bool Owns(const std::string& uuid) const;
  base::Json RuinsInfo() const;
  base::Json Explore(const base::Json& request, int64_t now, int castleLevel);
  base::Json FinishExplore(int64_t now, base::Json& wallet);
  base::Json CollectExplore(int64_t now);

  int preset_ = 1;
  base::Json have_ = base::Json::array();
  base::Json equipped_ = base::Json::array();
  base::Json collections_ = base::Json::array();
  base::Json fragments_ = base::Json::array();
  uint32_t seed_ = 121;
  uint32_t draws_ = 0;
  int refuseRestore_ = 0;
  struct Ruins {
    uint16_t timeType = 0;  // 0: no dig
    int64_t startTick = 0;
    int64_t endTick = 0;
    int32_t remainFinishCount = 0;
  } ruins_;
  std::unique_ptr<Tables> tables_;
};

}  // namespace devserver
