// The artifact requests as the hub sends them and patches the held list from their replies.
#include <memory>
#include <string>
#include <vector>

#include "HubFixture.h"
#include "core/MyTownInfo.h"
#include "protocol/DataLoadCommands.h"
#include "protocol/HeroCommands.h"
#include "protocol/SocialRecords.h"
#include "rules/device/TableCache.h"
#include "tables/DataTables.h"
#include "tables/enums/HeroEnums.h"
#include "tables/groups/ArtifactTable.h"
#include "tables/groups/ItemTable.h"

namespace hubtest {
namespace {

using nDataTables::ArtifactEquipmentSlotType;
using nDataTables::ArtifactPresetType;

// Checks how the hub picks preset and slot for artifact requests, and how replies patch the
// artifact and collection lists in core::GameData. The fixture installs one artifact list, a test
// sends a request through hub_ and answers it by index, and the list, the popups and the journal
// show the result. The list changes when the reply arrives, not when the request leaves. The view
// writes one word per notification into the shared journal, which is mostly compared whole, so the
// order of notices matters too.
struct ArtifactView : core::GameNotification {
  std::vector<std::string>* journal = nullptr;
  void OnUpdateEquipArtifact() override { journal->push_back("equip"); }
  void OnUpdateArtifactInventory() override { journal->push_back("inventory"); }
  void OnNotiArtifactPresetChanged() override { journal->push_back("preset"); }
  void OnPromotionArtifact() override { journal->push_back("promotion"); }
};

pc::Artifact ArtifactOf(const std::string& uuid, uint16_t type, int grade, int exp = 0) {
  pc::Artifact a;
  a.ArtifactUUID = uuid;
  a.ArtifactType = type;
  a.ArtifactGrade = grade;
  a.ArtifactAccumulratedCurrentExp = exp;
  return a;
}

// Preset comes before slot. Both are uint16_t, so swapped arguments would still compile. An empty
// uuid stands for a slot with nothing in it.
pc::MyEquipArtifactInfo EntryOf(uint16_t preset, uint16_t slot, const std::string& uuid) {
  pc::MyEquipArtifactInfo e;
  e.ArtifactPresetType = preset;
  e.ArtifactEquipmentSlotType = slot;
  e.ArtifactUUID = uuid;
  return e;
}

// Starts each test with preset 1 active. In it slot 1 is empty, slot 2 holds east1 and slot 3 is
// taken, while korea1 sits in slot 1 of preset 2.
class HubArtifactTest : public HubTest {
 protected:
  void SetUp() override {
    HubTest::SetUp();
    auto list = std::make_shared<pc::RspGetMyArtifactList_data>();
    list->EquipPresetType = 1;
    // east1 and east1b share type 1, which lets a test replace a worn artifact with another of its
    // type.
    list->HaveArtifactList = std::vector<pc::Artifact>{
        ArtifactOf("east1", 1, 1), ArtifactOf("east1b", 1, 2), ArtifactOf("east2", 2, 1),
        ArtifactOf("korea1", 13, 2), ArtifactOf("east3", 3, 2)};
    // "ghost" matches no held artifact, yet its entry still occupies slot 3.
    list->EquipArtifactList = std::vector<pc::MyEquipArtifactInfo>{
        EntryOf(1, 1, ""), EntryOf(1, 2, "east1"), EntryOf(2, 1, "korea1"), EntryOf(1, 3, "ghost")};
    core::GameData::MyTownInfo->MyArtifactList = list;
    auto* o = engine_->CreateObject("ArtifactView");
    view_ = o->AddComponent<ArtifactView>();
    view_->journal = &journal_;
    Frame(0.01);
  }
  void TearDown() override {
    // The tables and the dictionary are shared by the whole process, so what the promotion test
    // installs must not reach the next test.
    datatables::DataTables::instance().Reset();
    rules::GameUtils::DataDictionary().Reset();
    HubTest::TearDown();
  }
  // Looks the list up on each call, so it follows a record that a reply has replaced. Both the
  // record and its equip list must exist.
  std::vector<pc::MyEquipArtifactInfo>& Entries() {
    return *core::GameData::MyTownInfo->MyArtifactList->EquipArtifactList;
  }
  // Returns a copy of the entry in the latest request, which must exist and be an equip request.
  pc::MyEquipArtifactInfo SentEquip() {
    return *svc_.net.Request<pc::ReqEquipArtifact_data>(svc_.net.sent.size() - 1)->EquipArtifact;
  }
  ArtifactView* view_ = nullptr;
};

TEST_F(HubArtifactTest, TheActivePresetSendsNothingAndAnotherChangesItOnTheReply) {
  hub_->ReqEquipPreset(ArtifactPresetType::APT_First);
  EXPECT_TRUE(svc_.net.sent.empty());
  hub_->ReqEquipPreset(ArtifactPresetType::APT_Second);
  ASSERT_EQ(svc_.net.sent.size(), 1u);
  EXPECT_EQ(svc_.net.Request<pc::ReqEquipPreset_data>(0)->EquipPresetType, 2);
  // Still 1 after sending. The reply carries no preset, so the 2 it brings in comes from the
  // request.
  EXPECT_EQ(core::GameData::MyTownInfo->MyArtifactList->EquipPresetType, 1);
  svc_.net.Reply(0, std::make_shared<pc::RspEquipPreset_data>());
  EXPECT_EQ(core::GameData::MyTownInfo->MyArtifactList->EquipPresetType, 2);
  EXPECT_EQ(journal_, std::vector<std::string>{"preset"});
}

TEST_F(HubArtifactTest, AnArtifactWornInAnotherPresetIsRefusedWithTheNotice) {
  // korea1 is worn in preset 2 while preset 1 is active, so the hub refuses before sending
  // anything.
  hub_->ReqEquipArtifact("korea1");
  EXPECT_TRUE(svc_.net.sent.empty());
  ASSERT_FALSE(svc_.popups.notices.empty());
  const std::string& text = svc_.popups.notices.back().text;
  // Passes with either the text's number or its wording.
  EXPECT_TRUE(text.find("10119") != std::string::npos ||
              text.find("already worn") != std::string::npos)
      << text;
}

TEST_F(HubArtifactTest, AWornTypeGivesItsSlotAndTheEmptySlotIsFilledInPlace) {
  // East1 is worn in slot 2: a second East1 replaces it whatever slot is asked.
  hub_->ReqEquipArtifact("east1b", ArtifactEquipmentSlotType::AEST_Slot5);
  ASSERT_EQ(svc_.net.sent.size(), 1u);
  // Slot 5 was asked for, but type 1 is already worn in slot 2 of the active preset, so 2 is sent.
  EXPECT_EQ(SentEquip().ArtifactEquipmentSlotType, 2);
  EXPECT_EQ(SentEquip().ArtifactPresetType, 1);
  // Another type goes to the lowest empty slot: slot 1's entry has no UUID.
  hub_->ReqEquipArtifact("east2");
  ASSERT_EQ(svc_.net.sent.size(), 2u);
  EXPECT_EQ(SentEquip().ArtifactEquipmentSlotType, 1);
  // Only the second request is answered, so east1 keeps its slot and the list changes for east2
  // alone.
  svc_.net.Reply(1, std::make_shared<pc::RspEquipArtifact_data>());
  // The entry with the empty UUID is filled rather than a new one added, so the count stays at 4.
  EXPECT_EQ(Entries().size(), 4u);
  EXPECT_EQ(Entries()[0].ArtifactUUID.value_or(""), "east2");
  EXPECT_EQ(svc_.popups.notices.back().notifyType, core::services::NotifyKind::ArtifactEquip);
  EXPECT_EQ(svc_.popups.notices.back().text, "east2");
  EXPECT_EQ(journal_, std::vector<std::string>{"equip"});
}

TEST_F(HubArtifactTest, WithoutAnEmptySlotOrTheTypeNothingIsSent) {
  // All six slots of the active preset are taken, and the one held artifact among them, east1, is
  // type 1 while east3 is type 3. There is neither a slot to take over nor one to fill.
  Entries() = {EntryOf(1, 1, "a"), EntryOf(1, 2, "east1"), EntryOf(1, 3, "b"),
               EntryOf(1, 4, "c"), EntryOf(1, 5, "d"),     EntryOf(1, 6, "e")};
  hub_->ReqEquipArtifact("east3");
  EXPECT_TRUE(svc_.net.sent.empty());
}

TEST_F(HubArtifactTest, UnequipSendsTheEntryAndTheReplyRemovesIt) {
  hub_->ReqUnequipArtifact("east2");  // not worn
  EXPECT_TRUE(svc_.net.sent.empty());
  hub_->ReqUnequipArtifact("korea1");
  ASSERT_EQ(svc_.net.sent.size(), 1u);
  const auto req = svc_.net.Request<pc::ReqUnequipArtifact_data>(0);
  ASSERT_NE(req, nullptr);
  // Preset and slot come from the worn entry, so an artifact in preset 2 can be taken off while
  // preset 1 is active.
  EXPECT_EQ(req->ArtifactPresetType, 2);
  EXPECT_EQ(req->ArtifactEquipmentSlotType, 1);
  svc_.net.Reply(0, std::make_shared<pc::RspUnequipArtifact_data>());
  // The entry is erased, not blanked: 4 entries become 3.
  EXPECT_EQ(Entries().size(), 3u);
  EXPECT_EQ(svc_.popups.notices.back().notifyType, core::services::NotifyKind::ArtifactLift);
}

TEST_F(HubArtifactTest, PromotionTakesTheRowOfTheGradeBeforeAndAReplyForNoArtifactChangesNothing) {
  auto table = std::make_shared<nDataTables::cArtifactTable>();
  // The display row links type 1 to its fragment nation, and the promotion rows below are keyed by
  // that nation and the grade.
  nDataTables::cArtifactDisplay d;
  d.ArtifactType = nDataTables::ArtifactType(1);
  d.ArtifactFragmentNationType = nDataTables::ArtifactFragmentNationType::AFNT_Common;
  table->ArtifactDisplay.push_back(d);
  for (int grade : {1, 2}) {
    nDataTables::cArtifactPromotion_Data row;
    row.ArtifactFragmentNationType = nDataTables::ArtifactFragmentNationType::AFNT_Common;
    row.ArtifactGrade = grade;
    // Grade 1 gets 100 and grade 2 gets 200, so the resulting experience tells which row was used.
    row.ArtifactPromotionExp = 100 * grade;
    table->ArtifactPromotion_Data.push_back(row);
  }
  datatables::Install(table);
  // Comes after the install, so that lookups are built from the new table and not from earlier
  // contents.
  rules::GameUtils::DataDictionary().Reset();
  hub_->ReqArtifactPromotion("east1");  // worn: the equipment hears too
  svc_.net.Reply(0, std::make_shared<pc::RspArtifactPromotion_data>());
  const pc::Artifact& a = (*core::GameData::MyTownInfo->MyArtifactList->HaveArtifactList)[0];
  EXPECT_EQ(a.ArtifactGrade, 2);
  // east1 goes from grade 1 to 2 with experience 0 + 100. A result of 200 would mean the row was
  // looked up with the new grade.
  EXPECT_EQ(a.ArtifactAccumulratedCurrentExp, 100);
  // The order is part of the check: the inventory and the promotion are told first, and the
  // equipment last because east1 is worn.
  EXPECT_EQ(journal_, (std::vector<std::string>{"inventory", "promotion", "equip"}));
  journal_.clear();
  hub_->ReqArtifactPromotion("gone");
  // No held artifact has this UUID, so the reply finds nothing to patch and none of the three
  // notices goes out.
  svc_.net.Reply(svc_.net.sent.size() - 1, std::make_shared<pc::RspArtifactPromotion_data>());
  EXPECT_TRUE(journal_.empty());
}

TEST_F(HubArtifactTest, TheListReplyDropsTheFirstSlotlessEntryAndTheCollectionMarkFollowsRewards) {
  auto rsp = std::make_shared<pc::RspGetMyArtifactList_data>();
  rsp->EquipArtifactList = std::vector<pc::MyEquipArtifactInfo>{
      EntryOf(1, 0, "x"), EntryOf(1, 1, "y"), EntryOf(1, 0, "z")};
  // Calls the reply handler directly, with no request before it.
  hub_->RspGetMyArtifaceList(rsp);
  // Slot 0 marks a slotless entry. Only the first, x, is dropped, leaving y and then z.
  EXPECT_EQ(Entries().size(), 2u);
  EXPECT_EQ(Entries()[0].ArtifactUUID.value_or(""), "y");

  auto collections = std::make_shared<pc::RspGetArtifactCollectionList_data>();
  pc::ArtifactCollection c;
  c.ArtifactType = 1;
  c.Rewarded = false;
  collections->CollectionList = std::vector<pc::ArtifactCollection>{c};
  core::GameData::ArtifactCollectionList = collections;
  // The one collection entry is unrewarded, so recomputing the mark turns it on.
  hub_->ArtifactCollectionRewardNotiUpdate();
  EXPECT_TRUE(core::GameData::bArtifactCollectionRewardRecieveAble);
  hub_->ReqTakeArtifactCollectionReward(nDataTables::ArtifactType(1));
  svc_.net.Reply(svc_.net.sent.size() - 1,
                 std::make_shared<pc::RspTakeArtifactCollectionReward_data>());
  // The reward reply marks type 1 as rewarded. No unrewarded entry is left, so the mark goes out
  // without a separate update call.
  EXPECT_FALSE(core::GameData::bArtifactCollectionRewardRecieveAble);
}

// A restored artifact of a type never held adds one unrewarded collection entry and lights the
// mark; a second of the same type adds none.
TEST_F(HubArtifactTest, ARestoredArtifactOfANewTypeJoinsTheCollectionOnce) {
  // With no collection record at all, the hub has to create it when the first restored artifact
  // arrives.
  core::GameData::ArtifactCollectionList.reset();
  for (const char* uuid : {"r1", "r2"}) {
    hub_->ReqRestoreArtifact(nDataTables::ArtifactType(7), {}, nullptr);
    auto rsp = std::make_shared<pc::RspRestoreArtifact_data>();
    rsp->CollectArtifact = std::make_shared<pc::Artifact>();
    rsp->CollectArtifact->ArtifactUUID = uuid;
    rsp->CollectArtifact->ArtifactType = 7;
    svc_.net.Reply(svc_.net.sent.size() - 1, rsp);
  }
  ASSERT_TRUE(core::GameData::ArtifactCollectionList);
  const auto& list = *core::GameData::ArtifactCollectionList->CollectionList;
  // r1 and r2 are different artifacts of type 7, so the collection is matched by type and not by
  // UUID.
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].ArtifactType, 7);
  EXPECT_FALSE(list[0].Rewarded);
  EXPECT_TRUE(core::GameData::bArtifactCollectionRewardRecieveAble);
}

// The list request's reply goes through the same handler as the login's.
TEST_F(HubArtifactTest, TheListRequestKeepsItsReplyAndTellsTheInventory) {
  hub_->ReqGetMyArtifactList();
  ASSERT_EQ(svc_.net.Count(CommandID::GetMyArtifactList), 1u);
  auto rsp = std::make_shared<pc::RspGetMyArtifactList_data>();
  rsp->EquipArtifactList =
      std::vector<pc::MyEquipArtifactInfo>{EntryOf(1, 0, "x"), EntryOf(1, 2, "y")};
  // Cleared after the request, so the journal below holds only what the reply caused.
  journal_.clear();
  svc_.net.Reply(0, rsp);
  // Compares pointers: the hub keeps the reply object itself and removes the slotless entry x from
  // it in place, leaving only y.
  EXPECT_EQ(core::GameData::MyTownInfo->MyArtifactList, rsp);
  ASSERT_EQ(Entries().size(), 1u);
  EXPECT_EQ(Entries()[0].ArtifactUUID.value_or(""), "y");
  EXPECT_EQ(journal_, std::vector<std::string>{"inventory"});
}

}  // namespace
}  // namespace hubtest
