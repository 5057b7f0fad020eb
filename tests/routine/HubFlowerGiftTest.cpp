// The flower gift requests: the send's checks in their order, the reply's follow-ups, the
// ranking opener cutting its list, and the season timer asking again when the wait ends.
#include "HubFixture.h"
#include "core/SmallHolders.h"
#include "core/services/Transport.h"
#include "protocol/DataLoadCommands.h"
#include "protocol/EventCommands.h"
#include "protocol/LoginCommands.h"
#include "protocol/QuestEventRecords.h"
#include "tables/DataTables.h"
#include "tables/groups/ConstValueTable.h"
#include "tables/groups/RankingTable.h"

namespace hubtest {
namespace {

using nDataTables::BuildingType;
using nDataTables::GiftType;

// Nanoseconds in one second, the unit of the server ticks below.
constexpr int64_t kFlowerSec = 1'000'000'000LL;

// Server time that moves only when a test writes now. HubTest::Frame does not touch it, so frames
// can pass while the season's wait stands still.
class FlowerClock : public core::services::Transport {
 public:
  int64_t now = 1000 * kFlowerSec;
  bool IsNetworkManagerInitialized() const override { return true; }
  int64_t CurServerTick() const override { return now; }
  bool IsDeveloperServer() const override { return false; }
  bool SaveDebug() const override { return false; }
  void ClearReconnect() override {}
};

// The default town lets a gift through: castle level 3 against a block level of 2, a flower bed,
// and a running season. Each test takes away just the condition it is about.
class HubFlowerGiftTest : public HubTest {
 protected:
  void SetUp() override {
    HubTest::SetUp();
    datatables::DataTables::instance().Reset();
    // The old transport is kept so that TearDown can restore it. The clock is a member of this
    // fixture and must not stay installed once the fixture is gone.
    previous_ = core::services::Set<core::services::Transport>(&clock);
    // Only the texts the tests compare are given. The {0} is filled by the hub, as in "castle 2"
    // and "flowers 10".
    svc_.localization.texts[{"String_UI_FlowerGift", 82}] = "not yourself";
    svc_.localization.texts[{"String_UI_FlowerGift", 83}] = "castle {0}";
    svc_.localization.texts[{"String_UI_FlowerGift", 22}] = "flowers {0}";
    auto& town = core::GameData::MyTownInfo;
    town->MyLordInfo_data = std::make_shared<pc::RspMyLordInfo_data>();
    town->MyLordInfo_data->LordInfo = std::make_shared<pc::MyLordObj>();
    town->MyLordInfo_data->LordInfo->Nickname = "Aldwin";
    Buildings(3, true);
    BlockAt(2);
    Season(true);
  }
  void TearDown() override {
    core::services::Set<core::services::Transport>(previous_);
    datatables::DataTables::instance().Reset();
    HubTest::TearDown();
  }
  // Replaces the whole building list, so a second call with flowerBed false removes a bed placed
  // earlier. The same object is reused for the bed because push_back has already copied the
  // castle.
  static void Buildings(int castle, bool flowerBed) {
    auto& data = core::GameData::MyTownInfo->MyBuildingInfo_data;
    data = std::make_shared<pc::RspMyBuildingInfo_data>();
    data->Buildings.emplace();
    pc::BuildingObj b;
    b.Type = static_cast<uint16_t>(BuildingType::BT_Castle);
    b.Level = castle;
    b.Pos = 1;
    data->Buildings->push_back(b);
    if (!flowerBed) return;
    b.Type = static_cast<uint16_t>(BuildingType::BT_FlowerBed);
    b.Level = 1;
    b.Pos = 42;
    data->Buildings->push_back(b);
  }
  // Installs a constant table holding this single row.
  static void BlockAt(int level) {
    auto consts = std::make_shared<nDataTables::cConstValueTable>();
    nDataTables::cConstValue c;
    c.ConstValueType = nDataTables::ConstValueType::CVT_FlowerContentBlockCastleLv;
    c.Int_value = level;
    consts->ConstValue = {c};
    datatables::Install(consts);
  }
  // Both times are relative to the clock at the call. With now at 1000 s, the season began at 940
  // s and the next start is at 1002 s. Moving the clock later leaves these times as they are.
  void Season(bool running) {
    if (!core::GameData::FlowerGift)
      core::GameData::FlowerGift = std::make_shared<core::cFlowerGiftInfo>();
    auto info = std::make_shared<pc::RspGetBouquetGiftInfo_data>();
    info->IsStartPopularRankEvent = running;
    info->StartPopularRankEventTime = clock.now - 60 * kFlowerSec;
    info->NextStartPopularRankEventTime = clock.now + 2 * kFlowerSec;
    core::GameData::FlowerGift->timeInfo = info;
  }
  std::vector<CommandID> Sent() const {
    std::vector<CommandID> out;
    for (const auto& s : svc_.net.sent) out.push_back(s.command);
    return out;
  }

  FlowerClock clock;
  core::services::Transport* previous_ = nullptr;
};

TEST_F(HubFlowerGiftTest, TheSendsChecksStopItInTheirOrder) {
  // The own nickname is refused even out of season; a low castle names the block level.
  Season(false);
  // Two checks would refuse this gift, the name and the closed season. The nickname message shows
  // that the name is looked at first.
  hub_->ReqSendBouquetGift("Aldwin", GiftType::GFT_Flower, 1);
  EXPECT_EQ(svc_.popups.Last(), "notify:not yourself");
  hub_->ReqSendBouquetGift("Brenna", GiftType::GFT_Flower, 1);
  // Compares only the start of the entry, because rfind with position 0 matches nowhere else. The
  // rest of the popup's text is left open.
  EXPECT_EQ(svc_.popups.Last().rfind("timerok:", 0), 0u);
  Season(true);
  // With the season running again, the castle is the remaining obstacle: level 1 is below the
  // block level of 2, and the message names the 2.
  Buildings(1, true);
  hub_->ReqSendBouquetGift("Brenna", GiftType::GFT_Flower, 1);
  EXPECT_EQ(svc_.popups.Last(), "notify:castle 2");
  EXPECT_TRUE(svc_.net.sent.empty());
}

TEST_F(HubFlowerGiftTest, ASentGiftRefreshesTheInventoryTheStandingAndAsksForTheTarget) {
  hub_->ReqSendBouquetGift("Brenna", GiftType::GFT_Flower, 10);
  ASSERT_EQ(Sent(), std::vector<CommandID>{CommandID::SendBouquetGift});
  const auto req = svc_.net.Request<pc::ReqSendBouquetGift_data>(0);
  EXPECT_EQ(req->TargetLordNickName.value_or(""), "Brenna");
  EXPECT_EQ(req->ItemCount, 10);
  auto rsp = std::make_shared<pc::RspSendBouquetGift_data>();
  rsp->LordUUID = "lord-b";
  svc_.net.Reply(0, rsp);
  // The 10 comes from the request, as the reply above carries only a lord id.
  EXPECT_EQ(svc_.popups.Last(), "notify:flowers 10");
  const auto sent = Sent();
  // The standing may be asked for anywhere in the list, but the request for the target lord has to
  // be the last one sent.
  EXPECT_NE(std::find(sent.begin(), sent.end(), CommandID::GetLordBouquetGiftInfo), sent.end());
  EXPECT_EQ(sent.back(), CommandID::GetNeighborLordInfo);
}

TEST_F(HubFlowerGiftTest, TheRankingIsCutToThePlacesShownAndNeedsAFlowerBed) {
  auto ranking = std::make_shared<nDataTables::cRankingTable>();
  nDataTables::cRanking_Attribute a;
  a.ActionPointRankingType = nDataTables::ActionPointRankingType::APRT_PopularityPoint_Lord;
  // Two places are shown, so the three entries in the reply below are cut to two.
  a.RankDisplay = 2;
  ranking->Ranking_Attribute = {a};
  datatables::Install(ranking);
  hub_->OpenPopup_FlowerGiftRanking(false);
  ASSERT_EQ(Sent(), std::vector<CommandID>{CommandID::GetCurrentRankingBy});
  // The opener works in two stages: the answer to the first request sends the list request, which
  // is why the next reply goes to index 1.
  svc_.net.Reply(0, std::make_shared<pc::RspGetCurrentRankingBy_data>());
  auto list = std::make_shared<pc::RspGetCurrentRankingList_data>();
  list->RankingInfoList.emplace(3);
  svc_.net.Reply(1, list);
  EXPECT_EQ(svc_.popups.Last(), "popup:440");
  // any_cast needs the exact stored type and throws on any other, so this line also pins the type
  // of the popup's first argument.
  EXPECT_EQ(
      std::any_cast<std::vector<pc::RankingInfoForActionPoint>>(svc_.popups.popupArgs[0]).size(),
      2u);
  // Without the flower bed nothing is asked.
  Buildings(3, false);
  // Earlier requests stay in the list, so the test compares sizes instead of expecting it to be
  // empty. The castle is still level 3, which leaves the missing bed as the reason nothing is
  // sent.
  const std::size_t before = svc_.net.sent.size();
  hub_->OpenPopup_FlowerGiftMyPassion(false);
  EXPECT_EQ(svc_.net.sent.size(), before);
}

TEST_F(HubFlowerGiftTest, TheSeasonTimerAsksForTheScheduleThenTheStandingAtItsEnd) {
  Season(false);
  hub_->StartFlowergiftTimer();
  Frame(1.0);
  EXPECT_TRUE(svc_.net.sent.empty());
  // Goes from 1000 s to 1003 s, past the next start at 1002 s. The frame before it sent nothing
  // because frames do not move this clock.
  clock.now += 3 * kFlowerSec;
  Frames(2, 1.0);
  // No reply is given in between, so the request for the standing does not wait for the schedule's
  // answer.
  EXPECT_EQ(Sent(), (std::vector<CommandID>{CommandID::GetBouquetGiftInfo,
                                            CommandID::GetLordBouquetGiftInfo}));
}

// The ranking menu closed over the flower ranking asks for that ranking again; over anything
// else nothing is asked.
TEST_F(HubFlowerGiftTest, TheRankingIsAskedAgainOnlyWhenItIsOnTop) {
  svc_.popups.topPopup = core::services::HubPopup::LordRankingInfo;
  hub_->RefreshFlowerGiftRankingOnTop();
  EXPECT_TRUE(svc_.net.sent.empty());
  svc_.popups.topPopup = core::services::HubPopup::FlowerGiftRanking;
  hub_->RefreshFlowerGiftRankingOnTop();
  EXPECT_EQ(Sent(), std::vector<CommandID>{CommandID::GetCurrentRankingBy});
}

}  // namespace
}  // namespace hubtest
