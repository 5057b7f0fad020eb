// The lord's slot equipment (gems, emblems, test items) as one connection's server keeps it:
// the unlocked craft techniques, the open slots and what each holds, the stacks per group, and
// the slot materials (the Inventory list of type 5). The full load (GetSlotEQItemAllInfo)
// answers from that state; the other slot-equipment commands apply what the client then
// applies itself, or refuse with a real code and change nothing.
//
//   devserver::ContinentSlotEquipment gems;
//   gems.Load(fixture["slotEquipment"]);
//   // {"crafts": [{"EquipItemType": 1, "Grade": 1}],
//   //  "slots": [{"GroupType": 1, "SlotType": 1, "EquipItemType": 1, "Grade": 1, "Level": 1}],
//   //  "stacks": [{"GroupType": 1, "EquipItemType": 1, "Grade": 1, "Level": 1, "Count": 3}],
//   //  "materials": [{"ItemType": 7100, "ItemCount": 2}],
//   //  "maxLevel": [{"EquipItemType": 1, "Grade": 1, "MaxLevel": 3}],
//   //  "maxGrade": [{"EquipItemType": 1, "MaxGrade": 3}],
//   //  "prerequisites": [{"EquipItemType": 1, "Grade": 2, "NeedType": 1, "NeedGrade": 1}],
//   //  "costs": [{"function": "craft", "EquipItemType": 1, "Grade": 1, "Level": 1,
//   //             "items": [{"ItemType": 7100, "ItemCount": 1}],
//   //             "resources": [{"Type": 3, "Amount": 100}]}]}
// Cost functions: "unlock", "craft", "levelUp" (the item's current level), "upGrade",
// "decomposition" (its "items" are what one item gives back). The rows are the sample sheets'
// own (a test holds them equal). Not thread-safe: one per connection.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/RecordJson.h"
#include "protocol/Commands.h"
#include "tables/groups/SlotEquipmentTable.h"

namespace devserver {

class ContinentSlotEquipment {
 public:
  // Empty on success, else why the fixture was refused.
  std::string Load(const base::Json& fixture);

  // What a slot's open condition is weighed against: the lord's buildings as MyBuildingInfo
  // gives them (levels and insignia levels) and the lord's level.
  struct LordState {
    base::Json buildings = base::Json::array();
    int64_t lordLevel = 0;
  };
  using StateOf = std::function<LordState()>;

  // The reply of a slot-equipment command (or of the slot-material Inventory list) as the reply
  // record's JSON, the lord's `wallet` paying the resources; none for other commands. A slot
  // opens when its sheet's open condition holds on `state` (asked only then), as the client's
  // own rule shows it openable; otherwise it is refused with EC_NeedBuildingPrerequisite.
  std::optional<base::Json> Reply(packet_client2continent::CommandID cmd, const base::Json& request,
                                  base::Json& wallet, const StateOf& state = {});

  // Materials that reach the lord from elsewhere (a mail, a box, a package).
  void Grant(uint16_t item, int64_t count);

 private:
  struct Key {
    uint16_t group = 0, category = 0, useType = 0, slot = 0;
    bool operator==(const Key&) const = default;
  };
  struct Slot {
    Key key;
    uint16_t type = 0;
    uint8_t grade = 0, level = 0;
  };
  struct Stack {
    uint16_t group = 0, type = 0;
    uint8_t grade = 0, level = 0;
    int32_t count = 0;
  };
  struct Cost {
    std::string function;
    uint16_t type = 0;
    uint8_t grade = 0, level = 0;
    std::vector<std::pair<uint16_t, int64_t>> items;
    std::vector<std::pair<uint16_t, int64_t>> resources;
  };

  base::Json AllInfo() const;
  base::Json Materials(const base::Json& request) const;
  const Cost* CostOf(const std::string& function, uint16_t type, int grade, int level) const;
  // Checks the cost `times` over and pays it; the refusal code otherwise, paying nothing.
  std::optional<int> Pay(const Cost* cost, int64_t times, base::Json& wallet);
  int MaxLevel(uint16_t type, int grade) const;
  int MaxGrade(uint16_t type) const;
  Slot* FindSlot(const Key& key);
  Stack* FindStack(uint16_t group, uint16_t type, int grade, int level);
  void AddStack(uint16_t group, uint16_t type, int grade, int level, int32_t count);
  void TakeStack(Stack* stack, int32_t count);
  bool HasCraft(uint16_t type, int grade) const;
  // Every technique the sheet names before (type, grade) is unlocked.
  bool PrerequisitesMet(uint16_t type, int grade) const;
  int64_t Held(uint16_t item) const;

  base::Json Play(packet_client2continent::CommandID cmd, const base::Json& request,
                  base::Json& wallet, const StateOf& state);
  // The sheet's open condition of the slot (none: it opens freely) weighed on `state`.
  bool OpenConditionMet(const Key& key, const LordState& state);

  std::vector<std::pair<uint16_t, uint8_t>> crafts_;
  std::vector<Slot> slots_;
  std::vector<Stack> stacks_;
  std::vector<std::pair<uint16_t, int64_t>> materials_;
  // The sheet's open conditions, read on first use.
  std::optional<std::vector<nDataTables::cSlotEquipment_SlotOpenConditionalAttribute>> conditions_;
  std::vector<Cost> costs_;
  base::Json maxLevel_ = base::Json::array();
  base::Json maxGrade_ = base::Json::array();
  // Techniques a technique's unlock waits on: {EquipItemType, Grade, NeedType, NeedGrade}.
  base::Json prerequisites_ = base::Json::array();
  bool loaded_ = false;
};

}  // namespace devserver
