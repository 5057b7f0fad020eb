// The local server's artifacts: equip fills or adds the preset's slot and refuses an artifact not
// owned or held by any preset, unequip takes a filled entry off, the preset changes within 1 to
// 3, and the lists and the fragment storeroom answer from the state.
#include "devserver/continent/ContinentArtifacts.h"

#include <gtest/gtest.h>

namespace {

using devserver::ContinentArtifacts;
using packet_client2continent::CommandID;

base::Json ArtifactsFixture() {
  return base::Json::parse(R"({
    "EquipPresetType": 1,
    "HaveArtifactList": [{"ArtifactUUID": "a", "ArtifactType": 1, "ArtifactGrade": 1},
                         {"ArtifactUUID": "b", "ArtifactType": 2, "ArtifactGrade": 1},
                         {"ArtifactUUID": "c", "ArtifactType": 3, "ArtifactGrade": 1}],
    "EquipArtifactList": [{"ArtifactPresetType": 1, "ArtifactEquipmentSlotType": 1, "ArtifactUUID": ""},
                          {"ArtifactPresetType": 2, "ArtifactEquipmentSlotType": 1, "ArtifactUUID": "b"}],
    "fragments": [{"ItemType": 20036, "ItemCount": 4}, {"ItemType": 20037, "ItemCount": 0}]})");
}

base::Json EquipRequest(int preset, int slot, const std::string& uuid) {
  return base::Json{{"EquipArtifact",
                     {{"ArtifactPresetType", preset},
                      {"ArtifactEquipmentSlotType", slot},
                      {"ArtifactUUID", uuid}}}};
}

std::string ArtifactErrorOf(const base::Json& reply) { return reply.value("Error", std::string()); }

TEST(ContinentArtifactsTest, EquipFillsTheSlotAndRefusesWhatIsNotOwnedOrAlreadyWorn) {
  ContinentArtifacts s;
  ASSERT_EQ(s.Load(ArtifactsFixture()), "");
  const struct {
    int preset, slot;
    const char* uuid;
    const char* error;
  } cases[] = {{1, 1, "ghost", "EC_ObjectNotFound"},
               {1, 2, "b", "EC_ResourceAlreadyUsed"},
               {1, 7, "a", "EC_InvalidParam"},
               {4, 1, "a", "EC_InvalidParam"},
               {1, 1, "a", ""},
               {1, 3, "a", "EC_ResourceAlreadyUsed"},
               {1, 2, "c", ""}};
  for (const auto& c : cases)
    EXPECT_EQ(
        ArtifactErrorOf(*s.Reply(CommandID::EquipArtifact, EquipRequest(c.preset, c.slot, c.uuid))),
        c.error)
        << c.uuid << " " << c.slot;
  const base::Json list = *s.Reply(CommandID::GetMyArtifactList, {});
  ASSERT_EQ(list["EquipArtifactList"].size(), 3u);
  EXPECT_EQ(list["EquipArtifactList"][0]["ArtifactUUID"], "a");  // filled where it stood
  EXPECT_EQ(list["EquipArtifactList"][2]["ArtifactEquipmentSlotType"], 2);

  const base::Json off = {{"ArtifactPresetType", 2}, {"ArtifactEquipmentSlotType", 1}};
  EXPECT_EQ(ArtifactErrorOf(*s.Reply(CommandID::UnequipArtifact, off)), "");
  EXPECT_EQ(ArtifactErrorOf(*s.Reply(CommandID::UnequipArtifact, off)), "EC_ObjectNotFound");
  EXPECT_EQ(ArtifactErrorOf(*s.Reply(CommandID::EquipArtifact, EquipRequest(1, 4, "b"))), "");
}

TEST(ContinentArtifactsTest, PresetsListsAndTheStoreroomAnswerFromTheState) {
  ContinentArtifacts s;
  ASSERT_EQ(s.Load(ArtifactsFixture()), "");
  EXPECT_EQ(ArtifactErrorOf(*s.Reply(CommandID::EquipPreset, {{"EquipPresetType", 0}})),
            "EC_InvalidParam");
  EXPECT_EQ(ArtifactErrorOf(*s.Reply(CommandID::EquipPreset, {{"EquipPresetType", 3}})), "");
  EXPECT_EQ((*s.Reply(CommandID::GetMyArtifactList, {}))["EquipPresetType"], 3);
  const base::Json inven = *s.Reply(CommandID::Inventory, {{"InventoryType", 3}});
  ASSERT_EQ(inven["Inven"].size(), 1u);  // the empty stack is not listed
  EXPECT_EQ(inven["Inven"][0]["Item"]["ItemCount"], 4);
  EXPECT_FALSE(s.Reply(CommandID::Inventory, {{"InventoryType", 1}}).has_value());
  EXPECT_FALSE(s.Reply(CommandID::Login, {}).has_value());
  EXPECT_NE(s.Load(base::Json::parse(R"({"EquipPresetType": 5})")), "");
}

}  // namespace
