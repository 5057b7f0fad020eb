// The continent list headless: its rows from the first page, the not-ready fill, the paging as
// the rows run out, the banned continents, the siege state and the enter button.
#include <algorithm>
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "core/ApplicationData.h"
#include "core/QuestEventHolders.h"
#include "field/FieldTestSupport.h"
#include "field/WorldMapListPopup.h"
#include "protocol/LoginServerRecords.h"
#include "routine/HubAccess.h"
#include "routine/world/HubWorldObserve.h"
#include "support/RoutineFakes.h"
#include "ui/RecyclingScroll.h"

namespace field::testing {
namespace {

namespace pl = packet_client2login;

// The login server's calls, kept to be answered.
class ListNet : public test::FakeHubNet {
 public:
  struct Call {
    net::WorldPacketType op;
    std::any request;
    core::NetworkCallBack callback;
  };
  std::vector<Call> calls;
  void WorldSend(net::WorldPacketType op, std::any request, std::string, std::string,
                 core::NetworkCallBack callback, core::stringDelegate) override {
    calls.push_back({op, std::move(request), std::move(callback)});
  }
  std::vector<int32_t> Pages() const {
    std::vector<int32_t> out;
    for (const auto& c : calls)
      if (c.op == net::WorldPacketType::ListContinent)
        out.push_back(
            std::any_cast<std::shared_ptr<pl::ReqListContinent>>(c.request)->BaseContinentNumber);
    return out;
  }
  // The hub's fan-out of a page reaches the views registered with the hub service, which is a
  // fake in UI tests: the popup hears it from here.
  WorldMapListPopup* popup = nullptr;
  void Answer(const std::vector<pl::ContinentConn>& page) {
    for (auto it = calls.rbegin(); it != calls.rend(); ++it) {
      if (it->op != net::WorldPacketType::ListContinent) continue;
      auto rsp = std::make_shared<pl::RspListContinent>();
      rsp->List = page;
      it->callback(it->request, std::any(rsp));
      if (popup) popup->OnNotiWorldListUpdate(page);
      return;
    }
  }
};

pl::ContinentConn Continent(int32_t n, std::vector<std::string> banned = {}) {
  pl::ContinentConn c;
  c.ContinentNumber = n;
  c.ContinentName = "Land";
  c.ConnectionString = "127.0.0.1:" + std::to_string(7000 + n);
  c.BanCountryList = std::move(banned);
  return c;
}

std::vector<pl::ContinentConn> Page(int32_t first, int count,
                                    std::vector<std::string> banned = {}) {
  std::vector<pl::ContinentConn> out;
  for (int i = 0; i < count; ++i) out.push_back(Continent(first + i, banned));
  return out;
}

class WorldMapListPopupTest : public FieldViewTest {
 protected:
  void SetUp() override {
    FieldViewTest::SetUp();
    previousNet_ = core::services::Set<routine::HubNet>(&net_);
    auto login = std::make_shared<pl::RspLoginByExtAuthkey>();
    login->ContinentConn = std::make_shared<pl::ContinentConn>(Continent(1));
    core::GameData::rspLoginByExtAuthkey = login;
    core::GameData::worldLoginData = std::make_shared<pl::ReqLoginByExtAuthkey>();
    core::ApplicationData::phoneState.Country = "KR";
  }
  void TearDown() override {
    core::services::Set<routine::HubNet>(previousNet_);
    FieldViewTest::TearDown();
  }
  WorldMapListPopup* Open(std::vector<pl::ContinentConn> page) {
    auto* popup = ui_->MakePopup<WorldMapListPopup>(ui::PopupType::WorldMapList);
    popup->SetData(std::move(page));
    net_.popup = popup;
    Frames(2);
    return popup;
  }
  // The rows shown, in order: the continent name, or "not ready <n>".
  static std::vector<std::string> Rows(const WorldMapListPopup& popup) {
    std::vector<std::pair<int, std::string>> shown;
    for (engine::Object* cell : popup.recyclingScroll->Cells()) {
      if (!cell->ActiveSelf()) continue;
      auto* icon = cell->GetComponent<WorldMapListIcon>();
      const bool ready = icon->EnterBtn->GetObject().ActiveSelf();
      shown.emplace_back(std::stoi(cell->Name()),
                         ready
                             ? icon->continentName
                             : "not ready " + std::to_string(icon->continentConn.ContinentNumber));
    }
    std::sort(shown.begin(), shown.end());
    std::vector<std::string> out;
    for (auto& [i, s] : shown) out.push_back(s);
    return out;
  }
  WorldMapListIcon* Row(const WorldMapListPopup& popup, int index) {
    for (engine::Object* cell : popup.recyclingScroll->Cells())
      if (cell->ActiveSelf() && cell->Name() == std::to_string(index))
        return cell->GetComponent<WorldMapListIcon>();
    return nullptr;
  }

  ListNet net_;
  routine::HubNet* previousNet_ = nullptr;
};

TEST_F(WorldMapListPopupTest, AShortFirstPageFillsUpToFourRowsAndAsksForNoMore) {
  auto* popup = Open(Page(1, 2));
  EXPECT_EQ(Rows(*popup),
            (std::vector<std::string>{"Land #1", "Land #2", "not ready 3", "not ready 4"}));
  EXPECT_TRUE(popup->endOfList);
  EXPECT_TRUE(net_.Pages().empty());
  // The continent shown (my own) cannot be entered; the other can.
  EXPECT_FALSE(Row(*popup, 0)->EnterBtn->IsEnabled());
  EXPECT_TRUE(Row(*popup, 1)->EnterBtn->IsEnabled());
  // No text is shown by its key.
  const std::string dump = Dump();
  EXPECT_EQ(dump.find("String_"), std::string::npos) << dump;
}

TEST_F(WorldMapListPopupTest, AFullyBannedPageShowsNotReadyRowsAndPagesOnWhileNumbersGrow) {
  auto* popup = Open(Page(1, 8, {"KR"}));
  EXPECT_EQ(Rows(*popup),
            (std::vector<std::string>{"not ready 1", "not ready 2", "not ready 3", "not ready 4"}));
  // The rows near the end ask for the page after the highest number, once.
  EXPECT_EQ(net_.Pages(), std::vector<int32_t>{9});
  // Another fully banned page with higher numbers: the next one at once.
  net_.Answer(Page(9, 8, {"KR"}));
  EXPECT_EQ(net_.Pages(), (std::vector<int32_t>{9, 17}));
  // A page that brings no higher number ends the paging instead of asking forever.
  net_.Answer(Page(9, 8, {"KR"}));
  EXPECT_EQ(net_.Pages(), (std::vector<int32_t>{9, 17}));
  EXPECT_TRUE(popup->endOfList);
}

TEST_F(WorldMapListPopupTest, APageArrivingAddsItsRows) {
  auto* popup = Open(Page(1, 8));
  ASSERT_EQ(net_.Pages(), std::vector<int32_t>{});  // eight rows: not near the end yet
  popup->SetDataCB(popup->recyclingScroll->Cells().front(), 6);
  ASSERT_EQ(net_.Pages(), std::vector<int32_t>{9});
  popup->SetDataCB(popup->recyclingScroll->Cells().front(), 7);
  EXPECT_EQ(net_.Pages(), std::vector<int32_t>{9});  // one at a time
  net_.Answer(Page(9, 3));
  EXPECT_EQ(popup->continetnList.size(), 11u);
  EXPECT_TRUE(popup->endOfList);
}

TEST_F(WorldMapListPopupTest, SiegeShowsItsStateAndPeaceCountsDownOnTheListedClock) {
  auto page = Page(1, 4);
  page[1].IsStartSiege = true;
  page[2].SiegeNextTick = 3700LL * 1000000000;
  if (!core::GameData::WorldInfo) core::GameData::WorldInfo = std::make_shared<core::cWorldInfo>();
  core::GameData::WorldInfo->continentConnList = page;
  auto* popup = Open(page);
  EXPECT_EQ(Row(*popup, 1)->stateSprite->SpriteName(), "AttackBuff");
  EXPECT_EQ(Row(*popup, 1)->stateLabel->Text(), "Under siege");
  EXPECT_EQ(Row(*popup, 2)->stateSprite->SpriteName(), "Shield");
  const std::string before = Row(*popup, 2)->stateLabel->Text();
  core::GameData::WorldInfo->continentConnList[2].ServerTick += 100LL * 1000000000;
  Row(*popup, 2)->OnNotiWorldListTimer();
  EXPECT_NE(Row(*popup, 2)->stateLabel->Text(), before);
}

TEST_F(WorldMapListPopupTest, EnterObservesAndEveryCloseStopsTheListTimer) {
  auto* popup = Open(Page(1, 2));
  auto* hub = routine::Hub<routine::HubWorldObserve>();
  EXPECT_TRUE(hub->IEWorldListTimer.IsRunning());
  Row(*popup, 1)->OnClickEnterBtn();
  ASSERT_FALSE(net_.calls.empty());
  EXPECT_EQ(net_.calls.back().op, net::WorldPacketType::LoginByExtAuth);
  popup->OnClickBackButton();
  Frames(2);
  EXPECT_FALSE(hub->IEWorldListTimer.IsRunning());
  EXPECT_FALSE(ui_->IsOpenPopup(ui::PopupType::WorldMapList));
  // Closed another way (all popups at once), the timer stops too, and with no continent map
  // left open the listed continents' clocks as well.
  Open(Page(1, 2));
  hub->RspListContinentByPage(pl::ReqListContinent{}, pl::RspListContinent{});
  EXPECT_TRUE(hub->IEWorldListTimer.IsRunning());
  EXPECT_TRUE(hub->IEWorldTick.IsRunning());
  ui_->CloseAllPopup();
  Frames(2);
  EXPECT_FALSE(hub->IEWorldListTimer.IsRunning());
  EXPECT_FALSE(hub->IEWorldTick.IsRunning());
}

}  // namespace
}  // namespace field::testing
