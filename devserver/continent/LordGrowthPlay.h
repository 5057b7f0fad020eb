// The lord's level and experience as the continent server keeps them, and what an experience
// item gives: the item's experience from the experience-item sheet, the levels it reaches by the
// lord status rows, each level's skill points and its fixed rewards from the reward sheet.
//
//   devserver::LordGrowthPlay growth;
//   growth.Load(myLordInfoReply);                 // its LordInfo's Level and Experience
//   auto gained = growth.UseItems(request);       // a UseItem / BuyAndUseItem request
//   // gained.exp, gained.levels (each reached level), gained.skillPoints, gained.fixRewards
//   growth.Overlay(reply);                        // a later MyLordInfo reply shows them
//   growth.ResetsSkills(request);                 // the skill reset item: the caller resets
//   auto charged = growth.Charges(request);       // stamina, hunt and dungeon tickets it adds
//
// Experience is the lord's total, as the client reads it against the next level's required
// experience. Without the built-in sheets nothing is gained. Not thread-safe: the server keeps
// one per lord on its I/O thread.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/RecordJson.h"

namespace devserver {

class ContinentItems;

class LordGrowthPlay {
 public:
  LordGrowthPlay();
  ~LordGrowthPlay();

  void Load(const base::Json& myLordInfo);
  bool Loaded() const { return loaded_; }
  void Overlay(base::Json& myLordInfo) const;

  struct Gain {
    int64_t exp = 0;
    std::vector<int32_t> levels;      // each level reached, in order
    int32_t skillPoints = 0;          // what those levels bring
    std::vector<int32_t> fixRewards;  // their fixed reward rows (non-zero only)
  };
  // The experience of the items a use request names (none for an item that gives none).
  Gain UseItems(const base::Json& request);
  Gain Add(int64_t exp);

  // What the items a use request names add to the lord's counters: each item's amount from its
  // stamina, hunt-ticket or dungeon-ticket row, times the count (zero for other items).
  struct Charge {
    int64_t stamina = 0;
    int64_t huntTickets = 0;
    int64_t dungeonTickets = 0;
    int64_t freePrays = 0;     // the fountain's item prayers
    bool repairsWall = false;  // the wall's whole damage goes
    uint16_t unitType = 0;     // the units a summons brings, and how many
    int64_t units = 0;
  };
  Charge Charges(const base::Json& request);

  // Whether a use request names the lord skill reset item (by its use type in the item sheet).
  bool ResetsSkills(const base::Json& request);

  // The levels' fixed rewards: gold coins into the wallet, the rest into the inventory.
  void GrantRewards(const Gain& gain, ContinentItems* items, base::Json& wallet);

  int32_t Level() const { return level_; }
  int64_t Experience() const { return experience_; }

 private:
  struct Tables;
  std::unique_ptr<Tables> tables_;
  bool loaded_ = false;
  int32_t level_ = 1;
  int64_t experience_ = 0;
};

}  // namespace devserver
