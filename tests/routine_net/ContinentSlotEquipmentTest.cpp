// The local server's slot equipment: each command changes the lord's own state by the fixture's
// cost rows, or refuses with a real code and changes nothing; the full load and the slot
// material list answer from that state.
#include "devserver/continent/ContinentSlotEquipment.h"

#include <gtest/gtest.h>

#include "support/ShippedData.h"

namespace {

using devserver::ContinentSlotEquipment;
using packet_client2continent::CommandID;

// The smallest state the tests below share: one filled and one empty slot, a stack of two gems,
// three dust (7100) and one technique unlocked at grade 1. A craft costs 2 dust and 100 of
// resource 3, and decomposing one gem yields 5 dust. The expected numbers below are worked out
// from these rows, so a change here shifts them.
base::Json GemFixture() {
  return base::Json::parse(R"({
    "crafts": [{"EquipItemType": 1, "Grade": 1}],
    "slots": [{"GroupType": 1, "SlotType": 1, "EquipItemType": 1, "Grade": 1, "Level": 1},
              {"GroupType": 1, "SlotType": 2}],
    "stacks": [{"GroupType": 1, "EquipItemType": 1, "Grade": 1, "Level": 1, "Count": 2}],
    "materials": [{"ItemType": 7100, "ItemCount": 3}],
    "maxLevel": [{"EquipItemType": 1, "Grade": 1, "MaxLevel": 2}],
    "maxGrade": [{"EquipItemType": 1, "MaxGrade": 2}],
    "costs": [{"function": "craft", "EquipItemType": 1, "Grade": 1, "Level": 1,
               "items": [{"ItemType": 7100, "ItemCount": 2}],
               "resources": [{"Type": 3, "Amount": 100}]},
              {"function": "decomposition", "EquipItemType": 1, "Grade": 1, "Level": 1,
               "items": [{"ItemType": 7100, "ItemCount": 5}], "resources": []}]})");
}

// A reply without an Error field reads as an empty string, so comparing with "" means the command
// was accepted.
std::string GemErrorOf(const base::Json& reply) { return reply.value("Error", std::string()); }

// The wallet holds a single resource row, which lets a test read the balance back at index 0.
base::Json GemWallet(int64_t food) {
  return base::Json{{"RcsWallet", {{{"Type", 3}, {"Amount", food}}}}};
}

// Asks through the inventory command rather than looking inside, so it sees what a client would be
// told. An item missing from the list counts as 0.
int64_t DustHeld(ContinentSlotEquipment& gems) {
  base::Json wallet;
  // The reply is kept in a local because the loop walks a reference into it.
  const auto inv = gems.Reply(CommandID::Inventory, {{"InventoryType", 5}}, wallet);
  for (const auto& e : inv->at("Inven"))
    if (e["Item"]["ItemType"] == 7100) return e["Item"]["ItemCount"];
  return 0;
}

// Returns the list by value, since the reply it comes from is gone when the call ends. Callers
// index entry 0, which holds only while the fixture's one stack exists.
base::Json Stacks(ContinentSlotEquipment& gems) {
  base::Json wallet;
  return gems.Reply(CommandID::GetSlotEQItemAllInfo, base::Json::object(), wallet)->at("InvenList");
}

TEST(ContinentSlotEquipmentTest, ACraftPaysItsRowOrIsRefusedWithNothingChanged) {
  ContinentSlotEquipment gems;
  ASSERT_EQ(gems.Load(GemFixture()), "");
  const base::Json craft{{"GroupType", 1}, {"EquipItemType", 1}, {"Grade", 1}};
  base::Json poor = GemWallet(50);
  // The three dust would cover the cost of 2, so only the 50 food against 100 stands in the way.
  EXPECT_EQ(GemErrorOf(*gems.Reply(CommandID::CraftSlotEQItem, craft, poor)),
            "EC_InsufficientWallet");
  EXPECT_EQ(DustHeld(gems), 3);
  base::Json wallet = GemWallet(150);
  EXPECT_EQ(GemErrorOf(*gems.Reply(CommandID::CraftSlotEQItem, craft, wallet)), "");
  // 150 - 100 = 50 food, 3 - 2 = 1 dust, and the stack grows from 2 to 3.
  EXPECT_EQ(wallet["RcsWallet"][0]["Amount"], 50);
  EXPECT_EQ(DustHeld(gems), 1);
  EXPECT_EQ(Stacks(gems)[0]["Count"], 3);
  wallet = GemWallet(1000);  // one dust left: not a second craft
  EXPECT_EQ(GemErrorOf(*gems.Reply(CommandID::CraftSlotEQItem, craft, wallet)),
            "EC_InsufficientItem");
  EXPECT_EQ(Stacks(gems)[0]["Count"], 3);
  // A design whose technique is locked cannot be crafted.
  const base::Json locked{{"GroupType", 1}, {"EquipItemType", 1}, {"Grade", 2}};
  // One dust is still too few, yet the answer is EC_InvalidParam and not the item shortage seen
  // above.
  EXPECT_EQ(GemErrorOf(*gems.Reply(CommandID::CraftSlotEQItem, locked, wallet)), "EC_InvalidParam");
  // The general inventory is not this play's.
  EXPECT_FALSE(gems.Reply(CommandID::Inventory, {{"InventoryType", 1}}, wallet));
}

// A technique waiting on another type's second grade is refused, its stones kept, until that
// grade is unlocked; an unlocked technique is never unlocked twice.
TEST(ContinentSlotEquipmentTest, AnUnlockWaitsOnItsPrerequisiteTechnique) {
  // Four stones at 2 for each unlock pay for exactly two. Had the first refusal taken any, the
  // later unlock of type 2 would fall short, so its success shows they were kept.
  ContinentSlotEquipment gems;
  base::Json fixture = GemFixture();
  fixture["materials"] = base::Json::parse(R"([{"ItemType": 7000, "ItemCount": 4}])");
  fixture["prerequisites"] =
      base::Json::parse(R"([{"EquipItemType": 2, "Grade": 2, "NeedType": 1, "NeedGrade": 2}])");
  for (int type : {1, 2})
    fixture["costs"].push_back({{"function", "unlock"},
                                {"EquipItemType", type},
                                {"Grade", 2},
                                {"Level", 1},
                                {"items", {{{"ItemType", 7000}, {"ItemCount", 2}}}},
                                {"resources", base::Json::array()}});
  ASSERT_EQ(gems.Load(fixture), "");
  base::Json wallet = GemWallet(0);
  const base::Json pink{{"EquipItemType", 2}, {"Grade", 2}};
  const base::Json hope{{"EquipItemType", 1}, {"Grade", 2}};
  EXPECT_EQ(GemErrorOf(*gems.Reply(CommandID::UnLockSlotEQItemCraftTech, pink, wallet)),
            "EC_InvalidParam");
  // Only the fixture's own grade 1 technique is listed, so the refusal added nothing.
  EXPECT_EQ(gems.Reply(CommandID::GetSlotEQItemAllInfo, base::Json::object(), wallet)
                ->at("CraftList")
                .size(),
            1u);
  EXPECT_EQ(GemErrorOf(*gems.Reply(CommandID::UnLockSlotEQItemCraftTech, hope, wallet)), "");
  EXPECT_EQ(GemErrorOf(*gems.Reply(CommandID::UnLockSlotEQItemCraftTech, pink, wallet)), "");
  // No stones are left by now, but the repeat is answered as an invalid request, not as a
  // shortage.
  EXPECT_EQ(GemErrorOf(*gems.Reply(CommandID::UnLockSlotEQItemCraftTech, hope, wallet)),
            "EC_InvalidParam");
}

TEST(ContinentSlotEquipmentTest, SlotsOpenEquipAndUnequipOnlyFromTheirState) {
  ContinentSlotEquipment gems;
  ASSERT_EQ(gems.Load(GemFixture()), "");
  base::Json wallet;
  const base::Json full{
      {"GroupType", 1}, {"SlotType", 1}, {"EquipItemType", 1}, {"Grade", 1}, {"Level", 1}};
  // Slot 1 starts filled, so equipping is refused although the stack holds a matching gem.
  EXPECT_EQ(GemErrorOf(*gems.Reply(CommandID::EquipSlotEQItem, full, wallet)), "EC_InvalidParam");
  // Unequipping returns the gem to its stack, 2 to 3, and equipping it again takes it back out.
  EXPECT_EQ(GemErrorOf(*gems.Reply(CommandID::UnEquipSlotEQItem, full, wallet)), "");
  EXPECT_EQ(Stacks(gems)[0]["Count"], 3);
  EXPECT_EQ(GemErrorOf(*gems.Reply(CommandID::EquipSlotEQItem, full, wallet)), "");
  EXPECT_EQ(Stacks(gems)[0]["Count"], 2);
  // A slot without a condition row opens freely; opened, it cannot open again.
  const base::Json free{{"GroupType", 1}, {"SlotType", 3}};
  EXPECT_EQ(GemErrorOf(*gems.Reply(CommandID::SlotOpenSlotEQItem, free, wallet)), "");
  EXPECT_EQ(GemErrorOf(*gems.Reply(CommandID::SlotOpenSlotEQItem, free, wallet)),
            "EC_InvalidParam");
  const auto all = gems.Reply(CommandID::GetSlotEQItemAllInfo, base::Json::object(), wallet);
  // Two slots from the fixture and the one just opened; the refused second opening added no entry.
  EXPECT_EQ(all->at("OpenSlotItemList").size(), 3u);
}

// The sheet's open conditions weighed on the lord's buildings: the gem museum's fourth slot by
// the castle's level, the castle's fourth emblem slot by its insignia level.
TEST(ContinentSlotEquipmentTest, ALockedSlotOpensOnlyOnceItsSheetConditionHolds) {
  test::ShippedData shipped;
  ContinentSlotEquipment gems;
  ASSERT_EQ(gems.Load(GemFixture()), "");
  base::Json wallet;
  // Builds the callback that supplies the lord's state. The inner lambda captures by copy because
  // it outlives the parameters of the outer one.
  auto castle = [](int level, int insignia) {
    return [=] {
      return ContinentSlotEquipment::LordState{
          base::Json::array({{{"Type", 1}, {"Level", level}, {"InsigniaLv", insignia}}}), 5};
    };
  };
  const base::Json gem4{{"GroupType", 1}, {"SlotType", 4}};
  const base::Json emblem4{{"GroupType", 2}, {"CategoryType", 1}, {"UseType", 1}, {"SlotType", 4}};
  // The cases share one set of slots, so both refusals must come before the openings: an opened
  // slot cannot open again. Each case makes the other slot's condition value high or low to show
  // it has no say: castle 19 with insignia 3 still refuses the gem slot, while castle 3 with
  // insignia 3 opens the emblem slot.
  struct Case {
    const base::Json* slot;
    int level, insignia;
    const char* error;
  } cases[] = {
      {&gem4, 19, 3, "EC_NeedBuildingPrerequisite"},
      {&emblem4, 20, 2, "EC_NeedBuildingPrerequisite"},
      {&gem4, 20, 0, ""},
      {&emblem4, 3, 3, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(GemErrorOf(*gems.Reply(CommandID::SlotOpenSlotEQItem, *c.slot, wallet,
                                     castle(c.level, c.insignia))),
              c.error)
        << c.slot->dump() << " castle " << c.level << " insignia " << c.insignia;
  // Without the lord's buildings nothing conditioned opens.
  const base::Json emblem3{{"GroupType", 2}, {"CategoryType", 1}, {"UseType", 1}, {"SlotType", 3}};
  // No state callback is passed here. Slot 3 is used because emblem slot 4 is already open and
  // would not test the condition.
  EXPECT_EQ(GemErrorOf(*gems.Reply(CommandID::SlotOpenSlotEQItem, emblem3, wallet)),
            "EC_NeedBuildingPrerequisite");
}

TEST(ContinentSlotEquipmentTest, DecomposingGivesTheRowTimesTheCountAndNeverMoreThanHeld) {
  ContinentSlotEquipment gems;
  ASSERT_EQ(gems.Load(GemFixture()), "");
  base::Json wallet;
  base::Json req{{"GroupType", 1}, {"EquipItemType", 1}, {"Grade", 1}, {"Level", 1}, {"Count", 3}};
  // Asking for 3 with 2 held is refused outright, not cut down to what is there.
  EXPECT_EQ(GemErrorOf(*gems.Reply(CommandID::DecompositionSlotEQItem, req, wallet)),
            "EC_InvalidParam");
  req["Count"] = 2;
  EXPECT_EQ(GemErrorOf(*gems.Reply(CommandID::DecompositionSlotEQItem, req, wallet)), "");
  // A stack that reaches zero leaves the list instead of staying with a count of 0.
  EXPECT_TRUE(Stacks(gems).empty());
  // 3 + 2 * 5 = 13, which also shows that the refused request gave no dust.
  EXPECT_EQ(DustHeld(gems), 13);
  // Levelling needs a stack below its grade's top level.
  const base::Json up{{"GroupType", 1}, {"EquipItemType", 1}, {"Grade", 1}, {"Level", 1}};
  // Level 1 is under the fixture's top level of 2, but the stack was used up above, so there is
  // nothing to raise.
  EXPECT_EQ(GemErrorOf(*gems.Reply(CommandID::UpLevelSlotEQItemInInven, up, wallet)),
            "EC_InvalidParam");
}

}  // namespace
