/*
 * Drives the hub's slot equipment requests against a fake network and checks what the replies do
 * to the held slots, stacks and materials. A test calls a request, looks at what was sent, then
 * delivers the reply by hand, so the state between two chained requests can be checked as well.
 * SlotView turns the notifications it receives into short journal strings, and one comparison of
 * the journal covers both which hooks ran and in what order. Tables and holders are reached
 * through static access, so the fixture fills them before a test and resets the tables after it.
 */
#include <memory>
#include <string>
#include <vector>

#include "core/MyTownInfo.h"
#include "core/SmallHolders.h"
#include "protocol/HeroCommands.h"
#include "protocol/SocialRecords.h"
#include "rules/device/TableCache.h"
#include "tables/DataTables.h"
#include "tables/groups/ItemTable.h"
#include "tables/groups/SlotEquipmentTable.h"

#include "HubFixture.h"

namespace hubtest {
namespace {

using nDataTables::SlotEquipItemType;
using Group = nDataTables::SlotEquipmentGroupType;
using Journal = std::vector<std::string>;

constexpr auto kGemHope = SlotEquipItemType::SEQT_HopeDiamond;
constexpr uint16_t kGemDust = 7;   // a slot material
constexpr uint16_t kGemShard = 8;  // what a decomposed gem gives back

// The defaults describe a slot that is open but empty, item type 0 meaning that nothing is
// equipped. GemSlot(2) is open slot 2 without an item, while GemSlot(1, U16(kGemHope), 1, 2) is
// slot 1 holding a gem of grade 1, level 2.
pc::OpenSlotEQItemInfo GemSlot(uint16_t slot, uint16_t type = 0, uint8_t grade = 0,
                               uint8_t level = 0) {
  pc::OpenSlotEQItemInfo s;
  s.GroupType = U16(Group::SEGT_GemMuseum);
  s.SlotType = slot;
  s.EquipItemType = type;
  s.Grade = grade;
  s.Level = level;
  return s;
}

// Group and item type are the same for all stacks built here, so grade and level are what tells
// them apart.
pc::SlotEQItemInvenInfo GemStack(uint8_t grade, uint8_t level, int32_t count) {
  pc::SlotEQItemInvenInfo s;
  s.GroupType = U16(Group::SEGT_GemMuseum);
  s.EquipItemType = U16(kGemHope);
  s.Grade = grade;
  s.Level = level;
  s.Count = count;
  return s;
}

// Writes grade, level and count, so GemStack(1, 2, 1) becomes "1.2x1". In the journal the count is
// the one left after the change, not the amount that was moved.
std::string Key(const pc::SlotEQItemInvenInfo& s) {
  return std::to_string(s.Grade) + "." + std::to_string(s.Level) + "x" + std::to_string(s.Count);
}

struct SlotView : core::GameNotification {
  Journal* journal = nullptr;
  // Records the item type and not the slot number, so "slot 0" tells of a slot that is now empty.
  // OnUnLockSlot below records the slot number instead.
  void OnChangeSlotInfo(const pc::OpenSlotEQItemInfo& s) override {
    journal->push_back("slot " + std::to_string(s.EquipItemType));
  }
  void OnUnLockSlot(const pc::OpenSlotEQItemInfo& s) override {
    journal->push_back("unlock " + std::to_string(s.SlotType));
  }
  void OnChangeSlotEQItemInInven(const pc::SlotEQItemInvenInfo& s) override {
    journal->push_back("stack " + Key(s));
  }
  void OnLevelUpSlotEQItemInInven(const pc::SlotEQItemInvenInfo& s) override {
    journal->push_back("levelup " + Key(s));
  }
  void OnCraftSlotEQItem(const pc::SlotEQItemInvenInfo& s) override {
    journal->push_back("craft " + Key(s));
  }
  void OnDecompositionSlotEQItem(const pc::SlotEQItemInvenInfo& s) override {
    journal->push_back("decompose " + Key(s));
  }
  void OnEquipSlotEQItem(const pc::OpenSlotEQItemInfo&) override { journal->push_back("equip"); }
  void OnUnEquipSlotEQItem(const pc::OpenSlotEQItemInfo&) override {
    journal->push_back("unequip");
  }
  void OnUpdateLordPower() override { journal->push_back("power"); }
  void OnGetSlotEQItemAllInfo() override { journal->push_back("all"); }
};

// The tests share one starting state: slot 1 holds a 1.2 gem (grade 1, level 2), slot 2 is empty,
// the stacks are 1.1x3 and 1.2x1, and there are 10 dust and no shards. The expected counts are
// worked out from these numbers, so a change here moves them all.
class HubSlotEquipmentTest : public HubTest {
 protected:
  void SetUp() override {
    HubTest::SetUp();
    // The tables sit in a singleton, so rows installed by an earlier test could otherwise still be
    // there.
    datatables::DataTables::instance().Reset();
    auto t = std::make_shared<nDataTables::cSlotEquipmentTable>();
    // The cost is looked up by the level a gem has before the step: going from 1.2 to 1.3 uses
    // this level 2 row and takes 3 dust.
    t->SlotEquipment_UpLevelCost = {
        {.SlotEquipItemType = kGemHope,
         .SlotEquipmentGrade = 1,
         .SlotEquipmentLevel = 2,
         .SlotEquipmentUpLevelMaterialItem = nDataTables::ItemType(kGemDust),
         .SlotEquipmentUpLevelMaterialItemCount = 3}};
    // The yield is per gem: three 1.1 gems give 3 x 4 = 12 shards.
    t->SlotEquipment_Decomposition = {
        {.SlotEquipItemType = kGemHope,
         .SlotEquipmentGrade = 1,
         .SlotEquipmentLevel = 1,
         .SlotEquipmentDecompositionItem1 = nDataTables::ItemType(kGemShard),
         .SlotEquipmentDecompositionItem1Count = 4}};
    datatables::Install(t);
    auto items = std::make_shared<nDataTables::cItemTable>();
    // The location type files both items under the slot materials, which is the list that Held
    // searches.
    for (uint16_t type : {kGemDust, kGemShard})
      items->Item_List.push_back(
          {.ItemTypeNum = nDataTables::ItemType(type),
           .InventoryLocationType = nDataTables::InventoryLocationType::ILT_SlotEquipmentMaterial});
    datatables::Install(items);
    core::GameData::MyTownInfo->SlotMaterialInventoryList = {
        {.Item = std::make_shared<pc::InvenItem>(pc::InvenItem{kGemDust, 10})}};
    auto& holder = *core::GameData::SlotEquipmentData;
    holder.InitDic();
    holder.slotEQOpenSlotInfoList = {GemSlot(1, U16(kGemHope), 1, 2), GemSlot(2)};
    holder.slotEQInvenItemDic[Group::SEGT_GemMuseum] = {GemStack(1, 1, 3), GemStack(1, 2, 1)};
    view_ = engine_->CreateObject("slots")->AddComponent<SlotView>();
    // The hooks use this pointer unchecked, so it has to be set before the frame below lets the
    // view register.
    view_->journal = &journal_;
    Frame(0.01);  // the view registers as it starts
  }
  void TearDown() override {
    datatables::DataTables::instance().Reset();
    HubTest::TearDown();
  }
  // Hands out the live list, so positions shift when a used-up stack is removed: index 1 is the
  // 1.2 stack at first and may be another one after a reply.
  std::vector<pc::SlotEQItemInvenInfo>& Stacks() {
    return core::GameData::SlotEquipmentData->slotEQInvenItemDic[Group::SEGT_GemMuseum];
  }
  // The index is the position in the list, not the slot number: Slot(0) is the slot of type 1. A
  // position outside the list throws.
  pc::OpenSlotEQItemInfo& Slot(size_t i) {
    return core::GameData::SlotEquipmentData->slotEQOpenSlotInfoList.at(i);
  }
  // Takes the count of the first row of that type. A material without a row counts as 0, as the
  // shards do at the start.
  int64_t Held(uint16_t type) {
    for (const auto& row : core::GameData::MyTownInfo->SlotMaterialInventoryList)
      if (row.Item && row.Item->ItemType == type) return row.Item->ItemCount;
    return 0;
  }
  // Answers the request at position i of the sent list, counted from 0, so Rsp has to be the reply
  // type of that command. Apart from the error code the reply is left as constructed, which means
  // that the changes the tests see come from the request, the held state and the tables.
  template <class Rsp>
  void Answer(size_t i, nDataTables::ErrorCode error = nDataTables::ErrorCode::EC_None) {
    auto rsp = std::make_shared<Rsp>();
    rsp->Error = error;
    svc_.net.Reply(i, rsp);
  }
  SlotView* view_ = nullptr;
};

// A swap takes two round trips. The equip goes out only once the unequip has been answered, and
// the caller's callback belongs to the whole swap, so it must stay silent after the first reply.
TEST_F(HubSlotEquipmentTest, EquipIntoAFullSlotUnequipsFirstAndCallsBackAfterTheEquip) {
  int called = 0;
  hub_->ReqEquipSlotEQItem(Slot(0), kGemHope, 1, 1,
                           [&](const std::any&, const std::any&) { ++called; });
  ASSERT_EQ(svc_.net.sent.size(), 1u);
  EXPECT_EQ(svc_.net.sent[0].command, CommandID::UnEquipSlotEQItem);
  Answer<pc::RspUnEquipSlotEQItem_data>(0);
  // The old item (1.2) is back in its stack, the slot emptied without a word to the screens.
  EXPECT_EQ(journal_, Journal{"stack 1.2x2"});
  EXPECT_EQ(Slot(0).EquipItemType, 0);
  ASSERT_EQ(svc_.net.sent.size(), 2u);
  EXPECT_EQ(svc_.net.sent[1].command, CommandID::EquipSlotEQItem);
  EXPECT_EQ(svc_.net.Request<pc::ReqEquipSlotEQItem_data>(1)->Level, 1);
  EXPECT_EQ(called, 0);
  journal_.clear();
  Answer<pc::RspEquipSlotEQItem_data>(1);
  EXPECT_EQ(called, 1);
  EXPECT_EQ(Slot(0).Level, 1);
  EXPECT_EQ(Key(Stacks()[0]), "1.1x2");
  // One 1.1 gem moved from the stack to the slot, 3 - 1 = 2. The stack is told before the slot,
  // and the lord power comes last, when both are already up to date.
  EXPECT_EQ(journal_, (Journal{"stack 1.1x2", "slot 1", "equip", "power"}));
}

// By the time the equip is refused the unequip has already taken effect and is not rolled back.
// The screens heard nothing about the emptied slot in between, so the refusal has to bring the
// notifications that were held back, or they would go on showing the old gem.
TEST_F(HubSlotEquipmentTest, AnEquipRefusedAfterTheUnequipShowsTheSlotEmptied) {
  int called = 0;
  hub_->ReqEquipSlotEQItem(Slot(0), kGemHope, 1, 1,
                           [&](const std::any&, const std::any&) { ++called; });
  Answer<pc::RspUnEquipSlotEQItem_data>(0);
  journal_.clear();
  Answer<pc::RspEquipSlotEQItem_data>(1, nDataTables::ErrorCode::EC_InsufficientItem);
  EXPECT_EQ(called, 0);
  EXPECT_EQ(journal_, (Journal{"slot 0", "unequip", "power"}));
  EXPECT_EQ(Slot(0).EquipItemType, 0);
  EXPECT_EQ(Key(Stacks()[1]), "1.2x2");  // the old item stays back in its stack
  ASSERT_FALSE(svc_.net.errors.empty());
  EXPECT_EQ(svc_.net.errors.back().first, CommandID::EquipSlotEQItem);
}

// With nothing to take out there is no unequip, and the equip is the first request. It uses up the
// single 1.2 gem: the stack leaves the list, yet its notification still goes out with count 0 so
// that a view can drop it.
TEST_F(HubSlotEquipmentTest, EquipIntoAnEmptySlotSendsOnlyTheEquip) {
  hub_->ReqEquipSlotEQItem(Slot(1), kGemHope, 1, 2);
  ASSERT_EQ(svc_.net.sent.size(), 1u);
  EXPECT_EQ(svc_.net.sent[0].command, CommandID::EquipSlotEQItem);
  Answer<pc::RspEquipSlotEQItem_data>(0);
  EXPECT_EQ(Slot(1).Level, 2);
  ASSERT_EQ(Stacks().size(), 1u);  // the last 1.2 is placed
  EXPECT_EQ(journal_, (Journal{"stack 1.2x0", "slot 1", "equip", "power"}));
}

TEST_F(HubSlotEquipmentTest, DecomposingAWholeStackRemovesItAndGivesRowsTimesCount) {
  // A second row for the same gem: both materials come back, and fly together.
  auto t = std::make_shared<nDataTables::cSlotEquipmentTable>(*datatables::SlotEquipmentTable());
  // The added row repeats grade 1, level 1 and then gets dust as its material, one per gem. Three
  // gems therefore give 3 x 4 = 12 shards and 3 x 1 = 3 dust.
  t->SlotEquipment_Decomposition.push_back(t->SlotEquipment_Decomposition[0]);
  t->SlotEquipment_Decomposition[1].SlotEquipmentDecompositionItem1 =
      nDataTables::ItemType(kGemDust);
  t->SlotEquipment_Decomposition[1].SlotEquipmentDecompositionItem1Count = 1;
  datatables::Install(t);
  RecordedFlight flight;
  // Set hands back the service that was in place. It is put back further down because flight is a
  // local object and the registered pointer must not outlive it.
  auto* before = core::services::Set<core::services::GatheringFlight>(&flight);
  bool done = false;
  hub_->ReqDecompositionSlotEQItem(Group::SEGT_GemMuseum, kGemHope, 1, 1, 3, [&] { done = true; });
  EXPECT_EQ(svc_.net.Request<pc::ReqDecompositionSlotEQItem_data>(0)->Count, 3);
  Answer<pc::RspDecompositionSlotEQItem_data>(0);
  core::services::Set<core::services::GatheringFlight>(before);
  EXPECT_TRUE(done);
  ASSERT_EQ(Stacks().size(), 1u);
  EXPECT_EQ(Held(kGemShard), 12);
  // The 10 dust held at the start plus the 3 gained. The flight below shows the gain alone, 3 and
  // not 13.
  EXPECT_EQ(Held(kGemDust), 13);
  ASSERT_EQ(flight.flights.size(), 1u);
  ASSERT_EQ(flight.flights[0].size(), 2u);
  EXPECT_EQ(flight.flights[0][0].ItemCount, 12);
  EXPECT_EQ(flight.flights[0][1].ItemCount, 3);
  EXPECT_EQ(journal_, (Journal{"stack 1.1x0", "decompose 1.1x0"}));
  EXPECT_EQ(svc_.net.sent.back().command, CommandID::MyWalletInfo);
}

// The single 1.2 gem is taken away before the 1.3 gem is added, so its stack is gone and the new
// one ends up at index 1. The dust falls by the level 2 cost, 10 - 3 = 7.
TEST_F(HubSlotEquipmentTest, LevellingTheLastItemOfALevelDecreasesFirstAndTakesThatLevelsCost) {
  hub_->ReqLevelUpSlotEQItemInInven(Group::SEGT_GemMuseum, kGemHope, 1, 2);
  Answer<pc::RspUpLevelSlotEQItemInInven_data>(0);
  EXPECT_EQ(journal_, (Journal{"stack 1.2x0", "stack 1.3x1", "levelup 1.3x1"}));
  EXPECT_EQ(Held(kGemDust), 7);
  ASSERT_EQ(Stacks().size(), 2u);
  EXPECT_EQ(Key(Stacks()[1]), "1.3x1");
}

TEST_F(HubSlotEquipmentTest, ARefusedReplyChangesNothing) {
  hub_->ReqCraftSlotEQItem(Group::SEGT_GemMuseum, kGemHope, 1);
  Answer<pc::RspCraftSlotEQItem_data>(0, nDataTables::ErrorCode::EC_InsufficientItem);
  EXPECT_TRUE(journal_.empty());
  EXPECT_EQ(Key(Stacks()[0]), "1.1x3");
  // The refused craft is still the only request, so no wallet request followed it.
  EXPECT_EQ(svc_.net.sent.size(), 1u);
}

// The starting stacks are all of grade 1, so a grade 2 gem has no stack to join. A crafted gem
// starts at level 1, and its stack is announced before the craft hook runs.
TEST_F(HubSlotEquipmentTest, CraftingANewKeyCreatesItBeforeTheCraftHook) {
  hub_->ReqCraftSlotEQItem(Group::SEGT_GemMuseum, kGemHope, 2);
  Answer<pc::RspCraftSlotEQItem_data>(0);
  EXPECT_EQ(journal_, (Journal{"stack 2.1x1", "craft 2.1x1"}));
}

TEST_F(HubSlotEquipmentTest, OpeningASlotAddsItEmptyWithoutAWalletRequest) {
  hub_->ReqSlotOpenSlotEQItem(Group::SEGT_GemMuseum, nDataTables::SlotEquipmentSlotType::SEST_03);
  Answer<pc::RspSlotOpenSlotEQItem_data>(0);
  // "unlock 3" carries the slot number, "slot 0" the item type of the new, empty slot.
  EXPECT_EQ(journal_, (Journal{"unlock 3", "slot 0"}));
  EXPECT_EQ(core::GameData::SlotEquipmentData->slotEQOpenSlotInfoList.size(), 3u);
  EXPECT_EQ(svc_.net.sent.size(), 1u);
}

TEST_F(HubSlotEquipmentTest, AFullLoadDropsTheOldStateAndRebuildsEveryGroup) {
  hub_->ReqGetSlotEQItemAllInfo(net::SendType::NotIndicator);
  EXPECT_EQ(svc_.net.sent[0].sendType, net::SendType::NotIndicator);
  // The reply brings no slot list, and that empties the held slots instead of leaving the two old
  // ones in place.
  auto rsp = std::make_shared<pc::RspGetSlotEQItemAllInfo_data>();
  pc::SlotEQItemInvenInfo stray = GemStack(1, 1, 1);
  stray.GroupType = 0;  // no list for it
  rsp->InvenList = std::vector<pc::SlotEQItemInvenInfo>{stray};
  svc_.net.Reply(0, rsp);
  const auto& holder = *core::GameData::SlotEquipmentData;
  EXPECT_TRUE(holder.slotEQOpenSlotInfoList.empty());
  // Three groups have a list although the reply named none of them, and the stray's group 0 does
  // not add a fourth.
  EXPECT_EQ(holder.slotEQInvenItemDic.size(), 3u);
  for (const auto& [group, list] : holder.slotEQInvenItemDic) EXPECT_TRUE(list.empty());
  EXPECT_EQ(journal_, Journal{"all"});
}

// A success for a slot the lord no longer holds (closed by a full reload in between) changes
// nothing and says so in the log.
TEST_F(HubSlotEquipmentTest, ASuccessForASlotNoLongerHeldIsLoggedAndSkipped) {
  // This has to be a copy: the list that Slot(0) refers into is replaced before the replies
  // arrive.
  const pc::OpenSlotEQItemInfo gone = Slot(0);
  hub_->ReqLevelUpSlotEQItemInSlot(gone, {});
  hub_->ReqUnEquipSlotEQItem(gone, {});
  // Slot 2 alone remains, so both waiting replies speak of a slot that can't be found.
  core::GameData::SlotEquipmentData->slotEQOpenSlotInfoList = {GemSlot(2)};
  Answer<pc::RspUpLevelSlotEQItemInSlot_data>(0);
  Answer<pc::RspUnEquipSlotEQItem_data>(1);
  EXPECT_TRUE(journal_.empty());
  // The level-up cost of 3 dust is not taken when the slot is missing.
  EXPECT_EQ(Held(kGemDust), 10);
  EXPECT_EQ(svc_.net.sent.size(), 2u);  // no wallet request after either
  EXPECT_TRUE(logs_.Contains("slot equipment: level-up: the slot is no longer open"));
  EXPECT_TRUE(logs_.Contains("slot equipment: unequip: the slot is no longer open"));
}

}  // namespace
}  // namespace hubtest
