// The ruins dig: the countdown follows the stored dig (none under way: no routine), reports the
// remaining time and progress, marks the ruins building while it runs, and ends one step after
// the end; the finish reply moves the end to now, the collect reply clears the option.
#include <memory>
#include <string>
#include <vector>

#include "HubTownFixture.h"
#include "protocol/HeroCommands.h"
#include "tables/enums/HeroEnums.h"

namespace hubtest {
namespace {

using DigJournal = std::vector<std::string>;
// The building placed in SetUp and the lookup in RuinsState share this position, so the two must
// stay the same.
constexpr int32_t kRuinsPos = 34;

// Makes the two inner holders on demand and returns a reference into the shared town data, so what
// a test writes here is what the hub reads. MyTownInfo itself has to exist before the call.
pc::MyTownRuinsInfo& Dig() {
  auto& ruins = core::GameData::MyTownInfo->TownRuinsInfo_data;
  if (!ruins) ruins = std::make_shared<pc::RspTownRuinsInfo_data>();
  if (!ruins->Info) ruins->Info = std::make_shared<pc::MyTownRuinsInfo>();
  return *ruins->Info;
}

class HubRuinsTest : public HubTownTest {
 protected:
  void SetUp() override {
    HubTownTest::SetUp();
    Buildings().push_back(Building(kRuinsPos, nDataTables::BuildingType::BT_Ruins, 1));
  }
  uint16_t RuinsState() { return At(kRuinsPos)->State; }
};

TEST_F(HubRuinsTest, TheCountdownRunsOnlyForADigAndEndsOneStepAfterTheEnd) {
  hub_->StartArtifactExploreTimer();
  EXPECT_FALSE(hub_->IEArtifactExploreTimer.IsRunning());

  Dig().ExploreTimeType = 4;
  Dig().ExploreStartTick = svc_.net.time;
  // Two seconds in nanoseconds. The reports follow as 2 s left at 0 percent, 1 s at 50 and 0 s at
  // 100, and the third step brings the end.
  Dig().ExploreEndTick = svc_.net.time + 2 * kSec;
  hub_->StartArtifactExploreTimer();
  // Checked before any step, so the building must be marked inside the start call itself.
  EXPECT_EQ(RuinsState(), static_cast<uint16_t>(nDataTables::BuildingState::BuildingState_Digging));
  Step(3);
  EXPECT_EQ(journal_,
            (DigJournal{"dig", "dig 2000000000 0", "dig 1000000000 50", "dig 0 100", "dug"}));
  EXPECT_EQ(RuinsState(), static_cast<uint16_t>(nDataTables::BuildingState::BuildingState_None));
  EXPECT_FALSE(hub_->IEArtifactExploreTimer.IsRunning());
}

TEST_F(HubRuinsTest, ADigOverWhileAwayOrOfNoLengthEndsOneStepLater) {
  // With a length of zero, progress has no span to divide by. With 60 s the end lies 40 s in the
  // past. Both must give one start, one report and one end.
  for (int64_t length : {int64_t{0}, 60 * kSec}) {
    journal_.clear();
    Dig().ExploreTimeType = 1;
    Dig().ExploreStartTick = svc_.net.time - 100 * kSec;
    Dig().ExploreEndTick = Dig().ExploreStartTick + length;
    hub_->StartArtifactExploreTimer();
    Step(1);
    ASSERT_EQ(journal_.size(), 3u) << length;
    EXPECT_EQ(journal_.front(), "dig");
    EXPECT_EQ(journal_.back(), "dug");
  }
}

TEST_F(HubRuinsTest, FinishMovesTheEndToNowAndCollectClearsTheDig) {
  Dig().ExploreTimeType = 2;
  Dig().RemainFinishCount = 1;
  hub_->ReqExploreTownRuins(nDataTables::ArtifactFragmentExploreTimeType::AFETT_TimeSet2);
  auto started = std::make_shared<pc::RspExploreTownRuins_data>();
  // The reply's end tick, an hour ahead, becomes the stored end that the countdown runs to.
  started->EndTick = svc_.net.time + 3600 * kSec;
  ReplyLast(started);
  EXPECT_EQ(Dig().ExploreEndTick, svc_.net.time + 3600 * kSec);
  EXPECT_TRUE(hub_->IEArtifactExploreTimer.IsRunning());

  hub_->ReqFinishExploreTownRuins();
  // This reply is left at its defaults and sets no end, yet two steps later the hour-long dig is
  // over.
  ReplyLast(std::make_shared<pc::RspFinishExploreTownRuins_data>());
  EXPECT_EQ(Dig().RemainFinishCount, 0);
  Step(2);
  EXPECT_EQ(journal_.back(), "dug");

  hub_->ReqCollectTownRuinsReward();
  ReplyLast(std::make_shared<pc::RspCollectTownRuinsReward_data>());
  EXPECT_EQ(Dig().ExploreTimeType, 0);
  EXPECT_EQ(journal_.back(), "collected");
  // Collecting set the time type to 0, so a new start finds no dig and leaves the timer idle.
  hub_->StartArtifactExploreTimer();
  EXPECT_FALSE(hub_->IEArtifactExploreTimer.IsRunning());
}

}  // namespace
}  // namespace hubtest
