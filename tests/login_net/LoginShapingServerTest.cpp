// The sample lord's login against the local servers: the replies that are shaped before they
// are stored reach their holders in the shaped form.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "core/ApplicationData.h"
#include "core/EventInfo.h"
#include "core/FieldInfo.h"
#include "core/MarchPreset.h"
#include "core/MyTownInfo.h"
#include "core/QuestEventHolders.h"
#include "core/SmallHolders.h"
#include "engine/DeviceStore.h"
#include "login/LoginChain.h"
#include "net/NetFixture.h"
#include "protocol/BattleRecords.h"
#include "protocol/EventCommands.h"
#include "protocol/ItemShopCommands.h"
#include "protocol/SocialRecords.h"
#include "protocol/WorldContentCommands.h"
#include "support/TempDir.h"
#include "support/TownFakes.h"

namespace {

using nettest::CommandID;

// The store's file lies inside the temporary directory, so dir_ has to stay declared before
// store_: members are built in that order and destroyed in reverse.
class LoginShapingServerTest : public nettest::NetFixture {
 protected:
  // The global device store pointer is cleared first, because store_ dies with the fixture and the
  // pointer would otherwise outlive it.
  void TearDown() override {
    core::ApplicationData::SetDeviceStore(nullptr);
    NetFixture::TearDown();
  }
  test::ScopedHubTown town_;
  test::TempDir dir_;
  engine::DeviceStore store_{dir_.Path() / "store.json"};
};

TEST_F(LoginShapingServerTest, TheSampleLordsRepliesReachTheirHoldersShaped) {
  const char* source = std::getenv("CLIENT_SOURCE_DIR");
  // Without CLIENT_SOURCE_DIR the path is relative to the working directory, so the test then has
  // to run from the source root.
  const auto fixture =
      std::filesystem::path(source ? source : ".") / "devserver/fixtures/sample_lord.json";
  ASSERT_EQ(continent_.LoadFixtureFile(fixture.string()), "");
  core::ApplicationData::SetDeviceStore(&store_);
  // Saved before the chain starts, so that the preset is there when the replies are handled. One
  // preset is stored under the suffix 1, yet the town list below holds three entries, with
  // "Gather" under MPT_First.
  store_.SetString("lord-sample-1_LSK_TroopPresetSetting_1",
                   R"({"presetName":"Gather","unitList":[{"Type":1,"Count":50}]})");
  LoginChain();

  login::NetworkChainTransport transport;
  login::LoginChain chain(transport);
  int entries = 0;
  // A counter instead of a flag: the pump stops at the first completion, and the check after the
  // extra frames catches a second one.
  chain.onComplete = [&] { ++entries; };
  chain.onError = [](CommandID c, nDataTables::ErrorCode e) {
    ADD_FAILURE() << "error " << static_cast<int>(c) << " " << static_cast<int>(e);
  };
  chain.Start();
  ASSERT_TRUE(PumpUntil([&] { return entries > 0; })) << chain.StepsRun().back();
  for (int i = 0; i < 5; ++i) Frame(0.001);  // the last group's replies land after the entry
  EXPECT_EQ(entries, 1);

  const auto& town = *core::GameData::MyTownInfo;
  ASSERT_EQ(town.TroopPresetList.size(), 3u);
  ASSERT_NE(town.TroopPresetList.at(nDataTables::MarchPresetType::MPT_First), nullptr);
  EXPECT_EQ(town.TroopPresetList.at(nDataTables::MarchPresetType::MPT_First)->presetName, "Gather");
  EXPECT_GE(town.TownThiefCount, 5);

  // Vector equality compares order as well as content, so a changed sort fails here even when the
  // same three ids are present.
  EXPECT_EQ(core::GameData::FieldInfo()->marchUUIDForMarchListSort,
            (std::vector<std::string>{"march-1", "march-2", "rally-1"}));

  std::vector<std::string> groups;
  // An unset id becomes "?", which keeps it apart from the id that is set but empty, expected
  // first in the list.
  for (const auto& g : core::GameData::QuillTalkInfo->claQuillTalkGroupList)
    groups.push_back(g.QuillTalkGroupInfo->GroupUUID.value_or("?"));
  EXPECT_EQ(groups, (std::vector<std::string>{"", "quill-2", "quill-1"}));

  const auto& palace = *core::GameData::PalaceInfo;
  EXPECT_EQ(palace.shortPalaceSummaryInfo->ContinentName.value_or(""), "Continent 1");
  EXPECT_EQ(palace.shortPalaceSummaryInfo->ContinentPalaceType, 1);  // the default type

  ASSERT_NE(core::GameData::WorldConquestData->LordConquestInfo, nullptr);
  EXPECT_EQ(core::GameData::WorldConquestData->LordConquestInfo->ContentScheduleDayType, 1);
  // Looks only for the presence of this event; its position and other recorded events don't
  // matter.
  EXPECT_NE(std::find(town_.fake.events.begin(), town_.fake.events.end(), "increase:8x1"),
            town_.fake.events.end());

  ASSERT_EQ(core::GameData::EventInfo->actionPointEventList.size(), 2u);
  EXPECT_TRUE(core::GameData::LimitCashPackageList->IsRemoveBand);
  // The whole list is compared, so an extra timer, a missing one or another start order fails.
  EXPECT_EQ(core_.hub.timersStarted, (std::vector<std::string>{"ranking", "voucher", "action"}));
}

}  // namespace
