// The ranking-event tables on the shipped sheets and texts: the current ranking's named and
// bare places, the past cycles cut to the places shown, the reward ranges, and the raid
// reward popup's places for an unranked lord.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <optional>
#include <string>
#include <vector>

#include "content/event/EventRankingPopups.h"
#include "engine/Object.h"
#include "protocol/EventCommands.h"
#include "routine/GameRoutine.h"
#include "support/RoutineFakes.h"
#include "support/ShippedData.h"
#include "tables/DataTables.h"
#include "tables/StoreServices.h"
#include "tables/groups/RankingTable.h"
#include "ui/UITestSupport.h"
#include "widgets/ScreenDump.h"

namespace {

namespace pc = packet_client2continent;
using ui::PopupType;

// An empty initial leaves the optional TargetInitial unset instead of storing an empty string, so
// the row looks like that of a lord without one.
pc::RankingInfoForActionPoint Ranked(int rank, const std::string& name, const std::string& initial,
                                     int64_t point) {
  pc::RankingInfoForActionPoint r;
  r.Ranking = rank;
  r.TargetName = name;
  if (!initial.empty()) r.TargetInitial = initial;
  r.Point = point;
  return r;
}

// Popups are opened through the hub's untyped entry, as game code with loose arguments would do
// it, and are then read back by path from the object tree.
class EventRankingPopupsTest : public ui::testing::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    shipped_.emplace();
    content::RegisterEventRankingScreens();
  }
  void TearDown() override {
    // The screens are destroyed before the sheets they were built from.
    engine_.reset();
    shipped_.reset();
    UITest::TearDown();
  }
  // The arguments travel as std::any, which gives a value back only under its exact type. That is
  // why the tests wrap texts in std::string: a bare literal would be stored as const char*.
  void Open(PopupType type, const std::vector<std::any>& args) {
    ui_->OpenPopupWithArgs(static_cast<core::services::HubPopup>(type), false, args);
    Frames(1);
  }
  // False covers both a hidden object and a path that does not exist.
  bool Shown(const std::string& path) {
    engine::Object* o = widgets::FindByPath(*root_, path);
    return o && o->ActiveInHierarchy();
  }

  std::optional<test::ShippedData> shipped_;
  datatables::StoreServices storeServices_;
};

TEST_F(EventRankingPopupsTest, CurrentRankingShowsNamesPointsAndBarePlacesWithStarsOnTheTopThree) {
  // Place 2 is listed ahead of place 1, so the first cell shows Aldwin only if the popup sorts the
  // rows.
  std::vector<pc::RankingInfoForActionPoint> rows = {Ranked(2, "Brenna", "", 900),
                                                     Ranked(1, "Aldwin", "DAWN", 12000)};
  // Places 3 to 20 have a rank and nothing else. With the two named lords that makes 20 rows, in
  // cells 0 to 19.
  for (int k = 3; k <= 20; ++k) {
    pc::RankingInfoForActionPoint bare;
    bare.Ranking = k;
    rows.push_back(bare);
  }
  Open(PopupType::EventHallRankInfo, {rows, std::string("Now"), std::string("Lords")});
  const std::string grid = "EventHallRankInfoPopup(Clone)/Scroll/Table/0/Grid/";
  EXPECT_EQ(Text("EventHallRankInfoPopup(Clone)/Title"), "Now");
  EXPECT_EQ(Text("EventHallRankInfoPopup(Clone)/Scroll/Table/0/LeftTitle"), "Lords");
  // Sorted by place; an initial goes before the name.
  EXPECT_EQ(Text(grid + "0/Two/Name"), "(DAWN)Aldwin");
  EXPECT_EQ(Text(grid + "0/Two/Point"), "12,000");
  EXPECT_EQ(Text(grid + "1/Two/Name"), "Brenna");
  // Cells count from 0, so cell 2 is place 3, the last with a medal, and cell 3 below is place 4,
  // the first without.
  EXPECT_TRUE(Shown(grid + "2/Medal"));
  EXPECT_EQ(Text(grid + "7/Rank"), "8");
  EXPECT_EQ(Text(grid + "7/Two/Name"), "");
  EXPECT_FALSE(Shown(grid + "3/Medal"));
  EXPECT_TRUE(Shown(grid + "19"));
  EXPECT_NE(Dump().find("Grid/0/Medal UISprite depth"), std::string::npos);
  EXPECT_NE(Dump().find("sprite=EventRanking_star1"), std::string::npos);
}

TEST_F(EventRankingPopupsTest, PastCyclesShowTheBestPlacesUpToThoseShown) {
  pc::RankingHistoryInfoForActionPoint cycle;
  cycle.RankingList.emplace();
  // The places run from 25 down to 1, so sorting must come before the cut. Cutting first would
  // keep 25 to 6, and L1 would be missing.
  for (int k = 25; k >= 1; --k)
    cycle.RankingList->push_back(Ranked(k, "L" + std::to_string(k), "", k));
  pc::RankingHistoryInfoForActionPoint shortCycle;
  shortCycle.RankingList = std::vector<pc::RankingInfoForActionPoint>{Ranked(1, "Solo", "", 5)};
  // The last argument is the number of places shown. It cuts the first cycle from 25 to 20, and
  // the second, which has a single lord, is filled up with bare places.
  Open(PopupType::EventHallRankInfo,
       {std::vector<pc::RankingHistoryInfoForActionPoint>{cycle, shortCycle}, std::string("Last"),
        std::string("Lords"), 20});
  const std::string first = "EventHallRankInfoPopup(Clone)/Scroll/Table/0/Grid/";
  EXPECT_EQ(Text(first + "0/Two/Name"), "L1");
  EXPECT_EQ(Text(first + "19/Rank"), "20");
  // A null result means that the 21st cell was never made, which is stricter than finding it
  // hidden.
  EXPECT_EQ(widgets::FindByPath(*root_, first + "20"), nullptr);
  const std::string second = "EventHallRankInfoPopup(Clone)/Scroll/Table/1/Grid/";
  EXPECT_EQ(Text(second + "0/Two/Name"), "Solo");
  // Cell 5 is place 6, which the short cycle has no entry for: the rank is still written, and the
  // name is empty.
  EXPECT_EQ(Text(second + "5/Rank"), "6");
  EXPECT_EQ(Text(second + "5/Two/Name"), "");
}

TEST_F(EventRankingPopupsTest, AnEmptyCurrentRankingAndAnEmptyMissionHistoryShowTheirTexts) {
  Open(PopupType::EventHallRankInfo,
       {std::vector<pc::RankingInfoForActionPoint>{}, std::string("Now"), std::string("Lords")});
  EXPECT_TRUE(Shown("EventHallRankInfoPopup(Clone)/Empty"));
  EXPECT_EQ(Text("EventHallRankInfoPopup(Clone)/Empty/Label"), "The raid event has ended.");
  ui_->ClosePopup(PopupType::EventHallRankInfo);
  Frames(1);
  // The same popup opens with one argument of another type, and the text for an empty list follows
  // from that.
  Open(PopupType::EventHallRankInfo,
       {std::make_shared<pc::RspGetMissionEventMissionHistory_data>()});
  EXPECT_EQ(Text("EventHallRankInfoPopup(Clone)/Empty/Label"),
            "No mission ranking has been kept yet.");
}

TEST_F(EventRankingPopupsTest, RewardRangesShowASinglePlaceOrARange) {
  using Info = content::AllRewardInfoUI::RankRewardInfo;
  // The first two numbers are the lowest and highest place. When they are equal the header names
  // one place; 2 and 5 give "Rank 2 - 5".
  Open(PopupType::AllRewardInfo,
       {std::vector<Info>{{1, 1, 1, 9401}, {2, 5, 2, 901}}, std::string("Rewards")});
  EXPECT_EQ(Text("AllRewardInfoPopup(Clone)/Table/0/Header"), "Rank 1");
  EXPECT_EQ(Text("AllRewardInfoPopup(Clone)/Table/1/Header"), "Rank 2 - 5");
  EXPECT_NE(widgets::FindByPath(*root_, "AllRewardInfoPopup(Clone)/Table/1/Grid/1"), nullptr);
  // The shipped raid rows: places 1-3 share one group, 4-10 another.
  const auto ranges =
      content::AllRewardInfoUI::RangesOf(nDataTables::ActionPointRankingType::APRT_RaidEvent_Lord);
  // The size is asserted first because the checks below index both entries.
  ASSERT_EQ(ranges.size(), 2u);
  EXPECT_EQ(ranges[0].maxRank, 3);
  EXPECT_EQ(ranges[1].minRank, 4);
  EXPECT_EQ(ranges[1].maxRank, 10);
}

TEST_F(EventRankingPopupsTest, AnUnrankedEntryReadsNotRankedAfterItsColon) {
  auto lord = std::make_shared<pc::RankingInfoForActionPoint>(Ranked(3, "Aldwin", "", 4500));
  // A default Ranking stands for an alliance with no entry, and both its place and its points must
  // then read as not ranked.
  content::BaseEventRewardPopup::Ranking none;
  Open(PopupType::RaidEventReward, {lord, none});
  EXPECT_EQ(Text("RaidEventRewardPopup(Clone)/PersonalRank"), "My rank: 3");
  EXPECT_EQ(Text("RaidEventRewardPopup(Clone)/AllianceRank"), "Alliance rank: not ranked");
  EXPECT_EQ(Text("RaidEventRewardPopup(Clone)/PersonalKill"), "Kill points: 4,500");
  EXPECT_EQ(Text("RaidEventRewardPopup(Clone)/AllianceKill"), "Alliance kill points: not ranked");
  // The basic tab's reward picture and grade colour come from the raid's icon sheet.
  const std::string dump = Dump();
  const std::size_t at = dump.find("RaidEventRewardPopup(Clone)/Tables/Basic/BasicReward UISprite");
  // This has to stop the test, since substr throws when its start is npos.
  ASSERT_NE(at, std::string::npos);
  // Cuts the dump to this one sprite's line, so a match on some other object's sprite cannot pass
  // for it.
  const std::string line = dump.substr(at, dump.find('\n', at) - at);
  EXPECT_NE(line.find("sprite=Icon_RaidBasic"), std::string::npos) << line;
}

// A ranking type without a first-place reward row leaves its tab's table empty; the other
// tab keeps its items.
TEST_F(EventRankingPopupsTest, ATypeWithoutAFirstPlaceRowLeavesItsRewardTableEmpty) {
  using T = nDataTables::ActionPointRankingType;
  // The rows are removed from a copy, which is then installed in place of the shipped table.
  auto table = std::make_shared<nDataTables::cRankingTable>(*datatables::RankingTable());
  auto& rows = table->Ranking_Reward;
  // Only the alliance rows for place 1 are taken out; the lord's rows and the lower alliance
  // places remain.
  rows.erase(std::remove_if(rows.begin(), rows.end(),
                            [](const auto& r) {
                              return r.ActionPointRankingType == T::APRT_RaidEvent_Alliance &&
                                     r.ActionPointRanking == 1;
                            }),
             rows.end());
  datatables::Install(table);
  content::BaseEventRewardPopup::Ranking none;
  Open(PopupType::RaidEventReward, {none, none});
  auto cells = [&](const std::string& tab) {
    engine::Object* o =
        widgets::FindByPath(*root_, "RaidEventRewardPopup(Clone)/Tables/" + tab + "/First");
    // A missing object also counts as 0 cells. The check that the personal table is not empty
    // shows that the path pattern itself is right.
    return o ? o->Children().size() : std::size_t{0};
  };
  EXPECT_GT(cells("Personal"), 0u);
  EXPECT_EQ(cells("Alliance"), 0u);
}

// The places asked for again on the ranking hook: they change the open popup's labels, and a
// popup closed while they are under way is left alone by the late replies.
TEST_F(EventRankingPopupsTest, LatePlacesOfAClosedPopupChangeNothing) {
  using G = nDataTables::ActionPointRankingGroupType;
  test::ScopedRoutineServices svc;
  // The routine services are installed on top of the fakes in svc, and are uninstalled at the end
  // of the test while svc still exists.
  routine::GameRoutine::InstallServices();
  // The reply carries a place and 10 points but no name, so it differs from what the popup was
  // opened with.
  auto place = [](int rank) {
    auto rsp = std::make_shared<pc::RspGetCurrentRankingBy_data>();
    rsp->RankingInfo = std::make_shared<pc::RankingInfoForActionPoint>(Ranked(rank, "", "", 10));
    return rsp;
  };
  auto open = [&](int rank) {
    auto lord = std::make_shared<pc::RankingInfoForActionPoint>(Ranked(rank, "Aldwin", "", 4500));
    content::BaseEventRewardPopup::Ranking none;
    Open(PopupType::RaidEventReward, {lord, none});
    return ui_->GetPopupObj<content::BaseEventRewardPopup>(PopupType::RaidEventReward);
  };
  // The lord's place is asked first, the alliance's once it is in.
  auto answer = [&](std::size_t first) {
    ASSERT_EQ(svc.net.sent.size(), first + 1);
    svc.net.Reply(first, place(1));
    ASSERT_EQ(svc.net.sent.size(), first + 2);
    svc.net.Reply(first + 1, place(2));
    Frames(1);
  };
  auto* popup = open(3);
  ASSERT_NE(popup, nullptr);
  popup->OnRankingHook(G::APRGT_RaidEvent);
  answer(0);
  EXPECT_EQ(popup->myRankInfo.Ranking, 1);
  EXPECT_EQ(popup->alRankInfo.Ranking, 2);

  // Asked again, closed before the answers, and opened anew at place 3.
  popup->OnRankingHook(G::APRGT_RaidEvent);
  ui_->ClosePopup(PopupType::RaidEventReward);
  Frames(2);
  auto* fresh = open(3);
  ASSERT_NE(fresh, nullptr);
  // Both requests are still answered in turn after the closing, so the chain runs to its end with
  // its popup gone.
  answer(2);
  // The late replies said 1 and 2. The new popup keeps 3 and 0, the values it was opened with, so
  // they did not reach it although it has the same popup type.
  EXPECT_EQ(fresh->myRankInfo.Ranking, 3);
  EXPECT_EQ(fresh->alRankInfo.Ranking, 0);
  routine::GameRoutine::UninstallServices();
}

}  // namespace
