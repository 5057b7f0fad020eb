#include <memory>
#include <string>
#include <vector>

#include "HubWorldFixture.h"
#include "core/FieldInfo.h"
#include "core/SmallHolders.h"
#include "protocol/BattleRecords.h"
#include "protocol/FieldCommands.h"
#include "protocol/FieldObjectRecords.h"
#include "protocol/LoginCommands.h"
#include "protocol/WorldContentCommands.h"
#include "support/Ticks.h"
#include "tables/DataTables.h"
#include "tables/groups/PalaceTable.h"

namespace hubtest {
namespace {

using core::services::NetGameState;
using testsupport::kSec;
constexpr int64_t kPalaceStart = 100000 * kSec;

struct PalaceView : View {
  void OnUpdatePalaceBallistaAttackSec(int64_t s) override { Write("sec " + std::to_string(s)); }
  void OnGetShortPalaceSummaryInfo() override { Write("short"); }
};

class HubWorldPalaceTest : public HubWorldTest {
 protected:
  void SetUp() override {
    HubWorldTest::SetUp();
    for (int64_t s : {600, 3600, 1800}) {
      nDataTables::cPalaceBattle_NotiTime row;
      row.NotiTimeSec = s;
      palace_->PalaceBattle_NotiTime.push_back(row);
    }
    datatables::Install(palace_);
    for (auto [sheet, key] : {std::pair{"String_UI_Field", 10042}, {"String_UI_Field", 10041}})
      svc_.localization.texts[{sheet, key}] = std::string(key == 10042 ? "{0}h" : "{0}m");
    svc_.localization.texts[{"String_Explain_NotiPopup", 58}] = "siege in {0}";
    view_ = engine_->CreateObject("v")->AddComponent<PalaceView>();
    view_->journal = &journal_;
    view_->name = "v";
    Frame(0.1);
    svc_.net.tick = svc_.net.time = kPalaceStart;
  }
  void TearDown() override {
    datatables::DataTables::instance().Reset();
    HubWorldTest::TearDown();
  }
  void Summary(bool siege, int64_t nextTime) {
    hub_->ReqGetShortPalaceSummaryInfo(net::NetworkClientType::Main);
    auto rsp = std::make_shared<pc::RspGetShortPalaceSummaryInfo_data>();
    rsp->ShortPalaceSummaryInfo = std::make_shared<pc::ShortPalaceSummaryInfo>();
    rsp->ShortPalaceSummaryInfo->IsStartSiege = siege;
    rsp->ShortPalaceSummaryInfo->SiegeNextTime = nextTime;
    ReplyLast(rsp);
  }
  std::vector<std::string> Toasts() const {
    std::vector<std::string> out;
    for (const auto& e : svc_.popups.events)
      if (e.rfind("notify:", 0) == 0) out.push_back(e.substr(7));
    return out;
  }
  // The palace in view with its last shot `ago` seconds back, and two ballistas.
  void PalaceInView(int64_t ago) {
    auto view = std::make_shared<pc::RspFieldViewport_data>();
    view->FieldPalace = std::make_shared<pc::FieldPalaceObjShortInfo>();
    view->FieldPalace->FOType = 40;
    view->FieldPalace->Pos = std::vector<int32_t>{499, 499};
    view->FieldPalace->BallistaShotTick = svc_.net.tick - ago * kSec;
    view->FieldPalace->OccupierLordUUID = "emperor";
    view->FieldPalace->AllianceUUID = "crown";
    std::vector<pc::FieldPalaceObjShortInfo> ballistas(4);
    ballistas[0].FOType = 41, ballistas[0].OccupierLordUUID = "ally",
    ballistas[0].AllianceUUID = "crown";
    ballistas[1].FOType = 42, ballistas[1].OccupierLordUUID = "rebel",
    ballistas[1].AllianceUUID = "other";
    ballistas[2].FOType = 43,
    ballistas[2].OccupierLordUUID = "emperor";  // no alliance, holds the palace
    ballistas[3].FOType = 44, ballistas[3].OccupierLordUUID = "loner";  // no alliance
    view->FieldPalaceFortress = ballistas;
    core::GameData::FieldInfo()->RspFieldViewport_data = view;
  }
  int Count(const std::string& what) const {
    return static_cast<int>(std::count(journal_.begin(), journal_.end(), what));
  }

  PalaceView* view_ = nullptr;
  std::shared_ptr<nDataTables::cPalaceTable> palace_ =
      std::make_shared<nDataTables::cPalaceTable>();
};

TEST_F(HubWorldPalaceTest, EachSiegeWarningShowsOnceAsItsTimeIsPassed) {
  Summary(false, kPalaceStart + 3700 * kSec);
  EXPECT_EQ(journal_, (Journal{"v:short"}));
  Frames(3700, 1.0);
  EXPECT_EQ(Toasts(), (std::vector<std::string>{"siege in 1h", "siege in 30m", "siege in 10m"}));

  svc_.popups.events.clear();
  Summary(false, svc_.net.time + 1000 * kSec);  // already past the hour and the half hour
  Frames(1000, 1.0);
  EXPECT_EQ(Toasts(), (std::vector<std::string>{"siege in 10m"}));

  svc_.popups.events.clear();
  Summary(true, svc_.net.time + 1000 * kSec);  // a running siege warns of nothing
  Frames(1000, 1.0);
  EXPECT_TRUE(Toasts().empty());
}

TEST_F(HubWorldPalaceTest, AVolleyFiresAtTwoSecondsLeftThenWaitsSevenAndAHalf) {
  svc_.ui.state = NetGameState::Field;
  Summary(true, 0);
  PalaceInView(28);
  journal_.clear();
  Frame(0.1);
  EXPECT_EQ(journal_, (Journal{"v:sec 1", "volley 42 44"}));
  // The palace's shot tick has not moved: only the block keeps a second volley back.
  for (int i = 0; i < 70; ++i) {
    PalaceInView(28);
    Frame(0.1);
  }
  EXPECT_EQ(Count("volley 42 44"), 1);
  for (int i = 0; i < 6; ++i) {
    PalaceInView(28);
    Frame(0.1);
  }
  EXPECT_EQ(Count("volley 42 44"), 2);
}

TEST_F(HubWorldPalaceTest, AnOverdueShotKeepsAtMostOneViewportRequestInFlight) {
  svc_.ui.state = NetGameState::Field;
  Summary(true, 0);
  PalaceInView(31);
  journal_.clear();
  Frames(30, 0.1);  // 3 s of frames, no answer yet
  EXPECT_EQ(Count("objects"), 1);
  field_.objectsDone.back()();  // answered, and the shot is still overdue
  Frames(5, 0.1);
  EXPECT_EQ(Count("objects"), 1);  // backing off
  Frames(10, 0.1);
  EXPECT_EQ(Count("objects"), 2);
  // Unanswered, the next one goes after the time-out.
  Frames(60, 0.1);
  EXPECT_EQ(Count("objects"), 3);
}

// Each viewport reply sets the palace-war state from the summary and the palace in view (it was
// only a log line, so the state kept whatever the last push said).
TEST_F(HubWorldPalaceTest, TheViewportReplySetsThePalaceWarState) {
  using core::PalaceWarType;
  svc_.ui.state = NetGameState::Field;
  core::GameData::FieldInfo()->onFieldEye = true;
  core::GameData::FieldInfo()->centerCoordinate = {499, 499};
  core::GameData::rspLogin_data->LordID = "me";
  const int64_t soon = kPalaceStart + 7199 * kSec;
  const int64_t later = kPalaceStart + 7200 * kSec;
  struct Case {
    bool siege;
    int64_t nextTime;
    const char* occupier;
    PalaceWarType type;
  };
  for (const Case& c : {Case{true, later, "enemy", PalaceWarType::War},
                        Case{false, soon, "me", PalaceWarType::WarReady},
                        Case{false, later, "me", PalaceWarType::Protected},
                        Case{false, soon, "enemy", PalaceWarType::Protected}}) {
    Summary(c.siege, c.nextTime);
    core::GameData::PalaceInfo->palaceWarType = PalaceWarType::EnthronmentReady;
    hub_->ReqObjectByFieldViewportBoth();
    auto view = std::make_shared<pc::RspFieldViewport_data>();
    view->FieldPalace = std::make_shared<pc::FieldPalaceObjShortInfo>();
    view->FieldPalace->OccupierLordUUID = c.occupier;
    ReplyLast(view);
    EXPECT_EQ(core::GameData::PalaceInfo->palaceWarType, c.type)
        << c.siege << " " << c.nextTime << " " << c.occupier;
  }
}

TEST_F(HubWorldPalaceTest, NoVolleyClockOutsideTheMapOrASiege) {
  PalaceInView(29);
  Summary(true, 0);
  journal_.clear();
  Frames(3, 0.1);  // in town
  svc_.ui.state = NetGameState::Field;
  Summary(false, 0);
  journal_.clear();
  Frames(3, 0.1);
  EXPECT_TRUE(journal_.empty());
}

// The detailed summary replaces the stored one whole; a reply without treasures leaves one
// zero-count treasure per sheet row, in sheet order, and one with treasures keeps its own.
TEST_F(HubWorldPalaceTest, TheDetailedSummaryFallsBackToTheSheetsTreasures) {
  for (int i = 1; i <= 3; ++i) {
    nDataTables::cPalaceTreasure_Attribute row;
    row.RoyalGiftType = static_cast<nDataTables::RoyalGiftType>(i);
    row.ItemType = static_cast<nDataTables::ItemType>(500 + i);
    row.AbleGiftCount = 9;  // the sheet's count is the most, not what is left
    palace_->PalaceTreasure_Attribute.push_back(row);
  }
  auto& palace = *core::GameData::PalaceInfo;
  palace.shortPalaceSummaryInfo = std::make_shared<pc::ShortPalaceSummaryInfo>();
  palace.shortPalaceSummaryInfo->OneWord = "old";
  auto reply = [&](std::vector<pc::PalaceTreasureInfo> treasures) {
    hub_->ReqGetDetailPalaceSummaryInfo();
    auto rsp = std::make_shared<pc::RspGetDetailPalaceSummaryInfo_data>();
    rsp->ShortPalaceSummaryInfo = std::make_shared<pc::ShortPalaceSummaryInfo>();
    rsp->PalaceTreasureInfoList = std::move(treasures);
    ReplyLast(rsp);
  };
  reply({});
  EXPECT_EQ(palace.shortPalaceSummaryInfo->OneWord.value_or(""), "");
  EXPECT_EQ(palace.shortPalaceSummaryInfo->ContinentPalaceType, 1);  // 0 reads as the default
  std::vector<std::pair<int, int>> got;
  for (const auto& t : palace.palaceTreasureList) got.emplace_back(t.ItemType, t.AbleGiftCount);
  EXPECT_EQ(got, (std::vector<std::pair<int, int>>{{501, 0}, {502, 0}, {503, 0}}));
  reply({{2, 900, 4}});
  ASSERT_EQ(palace.palaceTreasureList.size(), 1u);
  EXPECT_EQ(palace.palaceTreasureList[0].ItemType, 900);
  EXPECT_EQ(palace.palaceTreasureList[0].AbleGiftCount, 4);
}

// The observed continent's siege clock asks again once its siege time has passed, and only while
// that continent is still observed: back home, the routine ends and sends nothing more.
TEST_F(HubWorldPalaceTest, TheObservedSiegeClockStopsWhenNoLongerObserving) {
  for (const bool stillObserving : {true, false}) {
    core::GameData::FieldInfo()->checkObserveContinent = true;
    hub_->ReqGetShortPalaceSummaryInfo(net::NetworkClientType::Sub);
    auto rsp = std::make_shared<pc::RspGetShortPalaceSummaryInfo_data>();
    rsp->ShortPalaceSummaryInfo = std::make_shared<pc::ShortPalaceSummaryInfo>();
    rsp->ShortPalaceSummaryInfo->SiegeNextTime = svc_.net.time + 3 * kSec;
    ReplyLast(rsp);
    const std::size_t before = svc_.net.sent.size();
    core::GameData::FieldInfo()->checkObserveContinent = stillObserving;
    svc_.net.time += 5 * kSec;
    Frames(5, 1.0);
    int asked = 0;
    for (std::size_t i = before; i < svc_.net.sent.size(); ++i)
      if (svc_.net.sent[i].command == pc::CommandID::GetShortPalaceSummaryInfo &&
          svc_.net.sent[i].clientType == net::NetworkClientType::Sub)
        ++asked;
    EXPECT_EQ(asked, stillObserving ? 1 : 0) << stillObserving;
  }
}

}  // namespace
}  // namespace hubtest
