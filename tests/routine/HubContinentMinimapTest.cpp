// The continent minimap: kept whole, then the treasure owners, then the map around the centre.
#include <memory>
#include <vector>

#include "HubWorldFixture.h"
#include "core/FieldInfo.h"
#include "core/QuestEventHolders.h"
#include "protocol/FieldCommands.h"
#include "protocol/FieldObjectRecords.h"
#include "protocol/WorldContentCommands.h"
#include "routine/march/HubFieldHooks.h"

namespace hubtest {
namespace {

namespace pc = packet_client2continent;

// Answers the hub's two chained requests one at a time and checks after each what is stored and
// whether the map has opened.
class HubContinentMinimapTest : public HubWorldTest {
 protected:
  void TearDown() override {
    // The hook captures a local of the test by reference, so it must not outlive it.
    routine::GetFieldHooks().openContinentMap = nullptr;
    HubWorldTest::TearDown();
  }
};

TEST_F(HubContinentMinimapTest, TheMapOpensAroundTheCentreOnlyOnceTheOwnersAreIn) {
  std::vector<std::vector<int32_t>> opened;
  routine::GetFieldHooks().openContinentMap = [&](const std::vector<int32_t>& centre) {
    opened.push_back(centre);
  };
  core::GameData::FieldInfo()->centerCoordinate = {321, 654};
  hub_->ReqGetContinentMinimap();
  // Only the minimap is asked for at first; the owners' request has to wait for its reply.
  ASSERT_EQ(svc_.net.sent.size(), 1u);
  EXPECT_EQ(svc_.net.sent[0].command, pc::CommandID::GetContinentMinimap);
  auto minimap = std::make_shared<pc::RspGetContinentMinimap_data>();
  minimap->MapInfo = std::make_shared<pc::ContinentMinimapInfo>();
  minimap->MapInfo->ContinentNumber = 7;
  ReplyLast(minimap);
  // Compares pointers: the reply object itself is kept, not a copy.
  EXPECT_EQ(core::GameData::ContinentMapInfo, minimap);
  ASSERT_EQ(svc_.net.sent.size(), 2u);
  EXPECT_EQ(svc_.net.sent[1].command, pc::CommandID::GetWorldTreasureInfo);
  EXPECT_TRUE(opened.empty());
  auto owners = std::make_shared<pc::RspGetWorldTreasureInfo_data>();
  ReplyLast(owners);
  EXPECT_EQ(core::GameData::WorldTreasureData->RspGetWorldTreasureInfo, owners);
  // One entry shows that the map opened once, with the centre set before the first request.
  EXPECT_EQ(opened, (std::vector<std::vector<int32_t>>{{321, 654}}));
  core::GameData::ContinentMapInfo = nullptr;
}

}  // namespace
}  // namespace hubtest
