/*
 * Plays the slot equipment commands against in-memory lists of learned crafts, open slots, item
 * stacks and materials, loaded from a JSON fixture. Reply routes each command: the two queries go
 * to AllInfo and Materials, which only read, and the others go to Play, which changes the lists.
 * Play first checks the request, then charges through Pay where the action has a cost, and only
 * then moves items, so a refusal leaves the lists as they were. Materials are held here, while
 * resources sit in the wallet the caller passes in.
 */
#include "devserver/continent/ContinentSlotEquipment.h"

#include <algorithm>

#include "devserver/continent/ContinentItems.h"
#include "protocol/CoreRecords.h"
#include "rules/hero/SlotEquipmentRules.h"
#include "rules/town/TownUtils.h"
#include "tables/DataTables.h"

namespace devserver {

using packet_client2continent::CommandID;

namespace {

constexpr uint16_t kSlotMaterialInventory = 5;  // InventoryLocationType ILT_SlotEquipmentMaterial

base::Json Error(const char* name) { return base::Json{{"Error", name}}; }
base::Json Done() { return base::Json::object(); }

// Turns a list of JSON objects into (type, count) pairs under the given key names. Anything but an
// array gives an empty list, and a missing field becomes 0.
std::vector<std::pair<uint16_t, int64_t>> Pairs(const base::Json& list, const char* typeKey,
                                                const char* countKey) {
  std::vector<std::pair<uint16_t, int64_t>> out;
  if (!list.is_array()) return out;
  for (const auto& e : list)
    out.emplace_back(e.value(typeKey, uint16_t{0}), e.value(countKey, int64_t{0}));
  return out;
}

}  // namespace

std::string ContinentSlotEquipment::Load(const base::Json& f) {
  if (!f.is_object()) return "\"slotEquipment\" is not an object";
  // These checks come before the first store, so a fixture refused here leaves the members
  // untouched and loaded_ unset.
  for (const char* key :
       {"crafts", "slots", "stacks", "materials", "costs", "maxLevel", "maxGrade"})
    if (f.contains(key) && !f[key].is_array())
      return std::string("\"slotEquipment\".\"") + key + "\" is not an array";
  // Reads the same four fields that Play reads from a request, so a slot from the fixture and a
  // request naming it compare equal.
  auto keyOf = [](const base::Json& j) {
    return Key{j.value("GroupType", uint16_t{0}), j.value("CategoryType", uint16_t{0}),
               j.value("UseType", uint16_t{0}), j.value("SlotType", uint16_t{0})};
  };
  for (const auto& c : f.value("crafts", base::Json::array()))
    crafts_.emplace_back(c.value("EquipItemType", uint16_t{0}), c.value("Grade", uint8_t{0}));
  for (const auto& s : f.value("slots", base::Json::array()))
    slots_.push_back({keyOf(s), s.value("EquipItemType", uint16_t{0}), s.value("Grade", uint8_t{0}),
                      s.value("Level", uint8_t{0})});
  for (const auto& s : f.value("stacks", base::Json::array()))
    stacks_.push_back({s.value("GroupType", uint16_t{0}), s.value("EquipItemType", uint16_t{0}),
                       s.value("Grade", uint8_t{0}), s.value("Level", uint8_t{0}),
                       s.value("Count", int32_t{0})});
  materials_ = Pairs(f.value("materials", base::Json::array()), "ItemType", "ItemCount");
  for (const auto& c : f.value("costs", base::Json::array())) {
    Cost cost;
    cost.function = c.value("function", std::string());
    cost.type = c.value("EquipItemType", uint16_t{0});
    cost.grade = c.value("Grade", uint8_t{0});
    cost.level = c.value("Level", uint8_t{0});
    cost.items = Pairs(c.value("items", base::Json::array()), "ItemType", "ItemCount");
    cost.resources = Pairs(c.value("resources", base::Json::array()), "Type", "Amount");
    costs_.push_back(std::move(cost));
  }
  // The limits and prerequisites stay as JSON rows and are searched at each lookup, in fixture
  // order.
  maxLevel_ = f.value("maxLevel", base::Json::array());
  maxGrade_ = f.value("maxGrade", base::Json::array());
  prerequisites_ = f.value("prerequisites", base::Json::array());
  loaded_ = true;
  return {};
}

std::optional<base::Json> ContinentSlotEquipment::Reply(CommandID cmd, const base::Json& request,
                                                        base::Json& wallet, const StateOf& state) {
  // Without a loaded fixture every command is left unanswered, the queries included.
  if (!loaded_) return std::nullopt;
  switch (cmd) {
    // The Inventory command covers several inventory types. Only the material one is answered
    // here; for another the caller gets no reply and can look elsewhere.
    case CommandID::Inventory:
      if (request.value("InventoryType", uint16_t{0}) != kSlotMaterialInventory)
        return std::nullopt;
      return Materials(request);
    case CommandID::GetSlotEQItemAllInfo:
      return AllInfo();
    case CommandID::EquipSlotEQItem:
    case CommandID::UnEquipSlotEQItem:
    case CommandID::DecompositionSlotEQItem:
    case CommandID::UpLevelSlotEQItemInSlot:
    case CommandID::UpLevelSlotEQItemInInven:
    case CommandID::UpGradeSlotEQItemInSlot:
    case CommandID::UpGradeSlotEQItemInInven:
    case CommandID::UnLockSlotEQItemCraftTech:
    case CommandID::CraftSlotEQItem:
    case CommandID::SlotOpenSlotEQItem:
      return Play(cmd, request, wallet, state);
    default:
      return std::nullopt;
  }
}

// Open slots are listed even when nothing is equipped, with EquipItemType 0, so the reply also
// tells which slots are open. Stacks without items are skipped.
base::Json ContinentSlotEquipment::AllInfo() const {
  base::Json craft = base::Json::array(), inven = base::Json::array(), open = base::Json::array();
  for (const auto& [type, grade] : crafts_)
    craft.push_back({{"EquipItemType", type}, {"Grade", grade}});
  for (const Stack& s : stacks_)
    if (s.count > 0)
      inven.push_back({{"GroupType", s.group},
                       {"EquipItemType", s.type},
                       {"Grade", s.grade},
                       {"Level", s.level},
                       {"Count", s.count}});
  for (const Slot& s : slots_)
    open.push_back({{"GroupType", s.key.group},
                    {"CategoryType", s.key.category},
                    {"UseType", s.key.useType},
                    {"SlotType", s.key.slot},
                    {"EquipItemType", s.type},
                    {"Grade", s.grade},
                    {"Level", s.level}});
  return base::Json{{"CraftList", craft}, {"InvenList", inven}, {"OpenSlotItemList", open}};
}

base::Json ContinentSlotEquipment::Materials(const base::Json&) const {
  base::Json inven = base::Json::array();
  // Spent materials stay in the list with a count of 0, because Grant does not erase them, so they
  // are filtered out here.
  for (const auto& [type, count] : materials_)
    if (count > 0)
      inven.push_back(base::Json{{"Item", {{"ItemType", type}, {"ItemCount", count}}}});
  return base::Json{{"Inven", inven}};
}

// Finds the first cost row for an action on an item type and grade. Level 0 acts as a wildcard:
// "craft" with level 0 takes the first row of that type and grade whatever its level, while
// "levelUp" with level 3 needs a row for level 3. The result points into costs_ and is null when
// no row fits.
const ContinentSlotEquipment::Cost* ContinentSlotEquipment::CostOf(const std::string& function,
                                                                   uint16_t type, int grade,
                                                                   int level) const {
  for (const Cost& c : costs_)
    if (c.function == function && c.type == type && c.grade == grade &&
        (level == 0 || c.level == level))
      return &c;
  return nullptr;
}

// Charges a cost `times` over. An empty result means the action may go on, either because it was
// paid or because there is no cost row, which makes it free. Code 1 means too few items and code 2
// too few resources; Play turns them into error names.
std::optional<int> ContinentSlotEquipment::Pay(const Cost* cost, int64_t times,
                                               base::Json& wallet) {
  if (!cost) return std::nullopt;
  // Both lists are checked before anything is deducted. If a cost asks for 10 of an item and 500
  // of a resource and the wallet has 400, the result is 2 and the 10 items are still held.
  for (const auto& [item, count] : cost->items)
    if (Held(item) < count * times) return 1;
  for (const auto& [type, amount] : cost->resources)
    if (WalletAmount(wallet, type) < amount * times) return 2;
  for (const auto& [item, count] : cost->items) Grant(item, -count * times);
  for (const auto& [type, amount] : cost->resources) AddToWallet(wallet, type, -amount * times);
  return std::nullopt;
}

// Returns 0 for a type and grade without a row. Since Play refuses a level-up when the level is at
// or above this value, an unlisted item cannot be levelled.
int ContinentSlotEquipment::MaxLevel(uint16_t type, int grade) const {
  for (const auto& r : maxLevel_)
    if (r.value("EquipItemType", 0) == type && r.value("Grade", 0) == grade)
      return r.value("MaxLevel", 0);
  return 0;
}

// Every row for this type and grade must be satisfied, so several rows combine as "and". A craft
// without rows has no prerequisites and passes.
bool ContinentSlotEquipment::PrerequisitesMet(uint16_t type, int grade) const {
  for (const auto& r : prerequisites_)
    if (r.value("EquipItemType", 0) == type && r.value("Grade", 0) == grade &&
        !HasCraft(r.value("NeedType", uint16_t{0}), r.value("NeedGrade", 0)))
      return false;
  return true;
}

// An unlisted type gives 0, which makes Play refuse its grade-ups, since any grade is at or above
// it.
int ContinentSlotEquipment::MaxGrade(uint16_t type) const {
  for (const auto& r : maxGrade_)
    if (r.value("EquipItemType", 0) == type) return r.value("MaxGrade", 0);
  return 0;
}

// The pointer leads into slots_, so it must not be kept across opening another slot, which may
// move the elements.
ContinentSlotEquipment::Slot* ContinentSlotEquipment::FindSlot(const Key& key) {
  for (Slot& s : slots_)
    if (s.key == key) return &s;
  return nullptr;
}

// Needs an exact match on all four fields and at least one item. The pointer leads into stacks_
// and is valid only until AddStack or TakeStack changes that list.
ContinentSlotEquipment::Stack* ContinentSlotEquipment::FindStack(uint16_t group, uint16_t type,
                                                                 int grade, int level) {
  for (Stack& s : stacks_)
    if (s.group == group && s.type == type && s.grade == grade && s.level == level && s.count > 0)
      return &s;
  return nullptr;
}

// Adds to the stack with the same group, type, grade and level if there is one, so equal items
// share one entry in the AllInfo reply. Otherwise it appends a new stack.
void ContinentSlotEquipment::AddStack(uint16_t group, uint16_t type, int grade, int level,
                                      int32_t count) {
  for (Stack& s : stacks_) {
    if (s.group == group && s.type == type && s.grade == grade && s.level == level) {
      s.count += count;
      return;
    }
  }
  stacks_.push_back({group, type, static_cast<uint8_t>(grade), static_cast<uint8_t>(level), count});
}

// The caller must have checked that the stack holds at least `count` items. Emptied stacks are
// erased, which shifts the others, so the pointer passed in must not be used after the call.
void ContinentSlotEquipment::TakeStack(Stack* stack, int32_t count) {
  stack->count -= count;
  std::erase_if(stacks_, [](const Stack& s) { return s.count < 1; });
}

// Compares type and grade together: knowing grade 1 of a type does not count as knowing grade 2.
bool ContinentSlotEquipment::HasCraft(uint16_t type, int grade) const {
  return std::find(crafts_.begin(), crafts_.end(),
                   std::pair<uint16_t, uint8_t>(type, static_cast<uint8_t>(grade))) !=
         crafts_.end();
}

int64_t ContinentSlotEquipment::Held(uint16_t item) const {
  for (const auto& [type, count] : materials_)
    if (type == item) return count;
  return 0;
}

// A negative count takes items away, which is how Pay charges. There is no lower bound here, so
// Pay compares against Held first.
void ContinentSlotEquipment::Grant(uint16_t item, int64_t count) {
  for (auto& [type, held] : materials_) {
    if (type != item) continue;
    held += count;
    return;
  }
  materials_.emplace_back(item, count);
}

// Decides whether the lord's level and buildings allow a slot to be opened, using the condition
// rows of the data table.
bool ContinentSlotEquipment::OpenConditionMet(const Key& key, const LordState& state) {
  namespace nd = nDataTables;
  // The rows are read at the first check and kept for later ones. A missing table is kept as an
  // empty list, so no slot then has a condition.
  if (!conditions_) {
    datatables::DataTables::ThreadStore store;
    datatables::DataTables::ThreadStore::Use use(store);
    const auto table = datatables::SlotEquipmentTable();
    conditions_ = table ? table->SlotEquipment_SlotOpenConditionalAttribute
                        : std::vector<nd::cSlotEquipment_SlotOpenConditionalAttribute>{};
  }
  const auto category = static_cast<nd::SlotContentCategoryType>(key.category);
  // The key holds the use type as a number and the table holds it as text, so it is converted once
  // for the comparison below.
  const std::string useType =
      rules::GameUtils::ConvertSlotEQCategoryUseTypeToString(category, key.useType);
  // Only the three fields copied below are passed to the rule. If the state carries no building
  // array, the rule sees no buildings.
  std::vector<packet_client2continent::BuildingObj> buildings;
  if (state.buildings.is_array())
    for (const auto& b : state.buildings) {
      if (!b.is_object()) continue;
      packet_client2continent::BuildingObj o;
      o.Type = b.value("Type", uint16_t{0});
      o.Level = b.value("Level", uint8_t{0});
      o.InsigniaLv = b.value("InsigniaLv", uint8_t{0});
      buildings.push_back(o);
    }
  for (const auto& row : *conditions_) {
    if (static_cast<uint16_t>(row.SlotEquipmentGroupType) != key.group ||
        static_cast<uint16_t>(row.SlotEquipmentSlotType) != key.slot)
      continue;
    // For a key without a category, group and slot alone select the row; otherwise category and
    // use type must match as well.
    if (category != nd::SlotContentCategoryType::SCCT_None &&
        (row.SlotContentCategoryType != category || row.CategoryUseType != useType))
      continue;
    // The first row of the slot decides, as the client's rule reads it.
    return rules::GameUtils::CheckOpenCondition(buildings, state.lordLevel, row.OpenConditionalType,
                                                row.SlotOpenPurpose, row.ConditionalValue);
  }
  // A slot that no row describes has no condition to meet.
  return true;
}

// Runs one command that changes state. Success is answered with an empty object and a refusal with
// an object holding "Error". In each case the checks must stay ahead of Pay, and Pay ahead of the
// changes, or a refused command would cost something or move items.
base::Json ContinentSlotEquipment::Play(CommandID cmd, const base::Json& r, base::Json& wallet,
                                        const StateOf& state) {
  const Key key{r.value("GroupType", uint16_t{0}), r.value("CategoryType", uint16_t{0}),
                r.value("UseType", uint16_t{0}), r.value("SlotType", uint16_t{0})};
  const uint16_t group = key.group;
  const uint16_t type = r.value("EquipItemType", uint16_t{0});
  const int grade = r.value("Grade", 0);
  const int level = r.value("Level", 0);
  // Call this only with a code that is set, since it is dereferenced without a test.
  auto refusal = [](std::optional<int> code) {
    return Error(*code == 1 ? "EC_InsufficientItem" : "EC_InsufficientWallet");
  };
  switch (cmd) {
    case CommandID::SlotOpenSlotEQItem: {
      if (FindSlot(key)) return Error("EC_InvalidParam");
      // The lord's state is fetched only for this command. When no callback is given, the
      // condition is checked against a default state.
      if (!OpenConditionMet(key, state ? state() : LordState{}))
        return Error("EC_NeedBuildingPrerequisite");
      // The new slot starts empty; type 0 is the mark for that, and the equip and unequip cases
      // test it.
      slots_.push_back({key, 0, 0, 0});
      return Done();
    }
    case CommandID::UnLockSlotEQItemCraftTech: {
      if (HasCraft(type, grade)) return Error("EC_InvalidParam");
      if (!PrerequisitesMet(type, grade)) return Error("EC_InvalidParam");
      // Level 0 asks for a cost row regardless of level, as a craft is known per type and grade
      // only.
      if (auto code = Pay(CostOf("unlock", type, grade, 0), 1, wallet)) return refusal(code);
      crafts_.emplace_back(type, static_cast<uint8_t>(grade));
      return Done();
    }
    case CommandID::CraftSlotEQItem: {
      if (!HasCraft(type, grade)) return Error("EC_InvalidParam");
      if (auto code = Pay(CostOf("craft", type, grade, 0), 1, wallet)) return refusal(code);
      // A crafted item starts at level 1 and joins an existing stack of the same kind.
      AddStack(group, type, grade, 1, 1);
      return Done();
    }
    case CommandID::UpLevelSlotEQItemInInven: {
      Stack* stack = FindStack(group, type, grade, level);
      // The level cap is tested before payment, so an item already at its maximum costs nothing to
      // try.
      if (!stack || level >= MaxLevel(type, grade)) return Error("EC_InvalidParam");
      if (auto code = Pay(CostOf("levelUp", type, grade, level), 1, wallet)) return refusal(code);
      // Only one item is raised: from a stack of 5 at level 3, 4 stay and one goes to the level 4
      // stack. `stack` may be dangling after TakeStack, so the next line uses the request's
      // values.
      TakeStack(stack, 1);
      AddStack(group, type, grade, level + 1, 1);
      return Done();
    }
    case CommandID::UpGradeSlotEQItemInInven: {
      Stack* stack = FindStack(group, type, grade, level);
      // Raising the grade requires the maximum level of the current grade. With a maximum of 10, a
      // grade 2 item is refused at level 9 and accepted at level 10, becoming grade 3 at level 1.
      if (!stack || grade >= MaxGrade(type) || level < MaxLevel(type, grade))
        return Error("EC_InvalidParam");
      if (auto code = Pay(CostOf("upGrade", type, grade, 0), 1, wallet)) return refusal(code);
      TakeStack(stack, 1);
      AddStack(group, type, grade + 1, 1, 1);
      return Done();
    }
    case CommandID::UpLevelSlotEQItemInSlot:
    case CommandID::UpGradeSlotEQItemInSlot: {
      Slot* slot = FindSlot(key);
      // From here on the item's type, grade and level come from the slot itself; the request only
      // names which slot is meant.
      if (!slot || slot->type == 0) return Error("EC_InvalidParam");
      const bool up = cmd == CommandID::UpLevelSlotEQItemInSlot;
      if (up ? slot->level >= MaxLevel(slot->type, slot->grade)
             : slot->grade >= MaxGrade(slot->type) ||
                   slot->level < MaxLevel(slot->type, slot->grade))
        return Error("EC_InvalidParam");
      // Level-up costs depend on the current level, before the increase, while grade-up costs
      // depend on the grade alone.
      const Cost* cost = up ? CostOf("levelUp", slot->type, slot->grade, slot->level)
                            : CostOf("upGrade", slot->type, slot->grade, 0);
      if (auto code = Pay(cost, 1, wallet)) return refusal(code);
      if (up) {
        ++slot->level;
      } else {
        ++slot->grade;
        // The level restarts at 1, matching what a grade-up in the inventory gives.
        slot->level = 1;
      }
      return Done();
    }
    case CommandID::EquipSlotEQItem: {
      Slot* slot = FindSlot(key);
      Stack* stack = FindStack(group, type, grade, level);
      // An occupied slot is refused rather than swapped, so the item in it has to be unequipped
      // first.
      if (!slot || slot->type != 0 || !stack) return Error("EC_InvalidParam");
      TakeStack(stack, 1);
      slot->type = type;
      slot->grade = static_cast<uint8_t>(grade);
      slot->level = static_cast<uint8_t>(level);
      return Done();
    }
    case CommandID::UnEquipSlotEQItem: {
      Slot* slot = FindSlot(key);
      if (!slot || slot->type == 0) return Error("EC_InvalidParam");
      // The item is returned to the stacks before the slot's fields are cleared, because they are
      // the only record of what was equipped. The slot itself stays in the list and so remains
      // open.
      AddStack(slot->key.group, slot->type, slot->grade, slot->level, 1);
      slot->type = 0;
      slot->grade = 0;
      slot->level = 0;
      return Done();
    }
    case CommandID::DecompositionSlotEQItem: {
      const int32_t count = r.value("Count", int32_t{0});
      Stack* stack = FindStack(group, type, grade, level);
      // The count is compared with the stack while the pointer is still valid; TakeStack relies on
      // this to keep counts from going negative.
      if (!stack || count < 1 || count > stack->count) return Error("EC_InvalidParam");
      TakeStack(stack, count);
      // Here the row's items are what is given back, not a price: 3 items whose row lists 4 of a
      // material return 12. Without a row the items are used up and nothing is returned.
      if (const Cost* back = CostOf("decomposition", type, grade, level))
        for (const auto& [item, n] : back->items) Grant(item, n * count);
      return Done();
    }
    default:
      return Error("EC_InvalidParam");
  }
}

}  // namespace devserver
