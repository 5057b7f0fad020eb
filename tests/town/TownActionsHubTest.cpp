#include <string>

#include "protocol/AdminCommands.h"
#include "protocol/AllianceCommands.h"
#include "protocol/TownCommands.h"
#include "routine/HubCore.h"
#include "support/LogCapture.h"
#include "support/RoutineFakes.h"
#include "support/TownRecords.h"
#include "town/ActionButtons.h"
#include "town/TownActionsHub.h"
#include "town/TownViewTestSupport.h"
#include "ui/HudWidgets.h"
#include "ui/NotifyUI.h"
#include "ui/PopupType.h"
#include "ui/UIManager.h"
#include "widgets/Label.h"
#include "widgets/ScreenDump.h"

namespace town::testing {
namespace {

namespace pc = packet_client2continent;
using pc::CommandID;

class TownActionsHubTest : public TownViewTest {
 protected:
  void SetUp() override {
    TownViewTest::SetUp();
    InstallTownActionsHub();
  }
  void Tap(const std::string& path) {
    widgets::ScreenDriver(*engine_).Tap(path);
    Frames(1);
  }
  static void SetHammers(std::vector<pc::HammerObj> hammers) {
    auto rsp = std::make_shared<pc::RspMyHammerInfo_data>();
    rsp->Hammers = std::move(hammers);
    core::GameData::MyTownInfo->MyHammerInfo_data = rsp;
  }
  // The farm's work on slot 2, ending at once.
  static void SetFarmHammerInSlot2() {
    pc::HammerObj h;
    h.Slot = 2;
    h.BuildingPos = 11;
    h.EndTick = 1;
    SetHammers({h});
  }
  test::ScopedRoutineServices svc_;
};

TEST_F(TownActionsHubTest, RequestsByNameReachTheirTypedRequests) {
  SetFarmHammerInSlot2();
  struct Case {
    const char* name;
    int32_t pos;
    std::optional<CommandID> sent;
  };
  const Case cases[] = {
      {"ReqCollectResource", 11, CommandID::CollectResource},
      {"ReqCollectTrainedUnit", 4, CommandID::CollectTrainedUnit},
      {"ReqFinishHammerTask", 2, CommandID::FinishHammerTask},
      {"ReqFinishHammerTaskFree", 2, CommandID::FinishHammerTaskFree},
      // The work of that slot ended meanwhile: nothing to finish.
      {"ReqFinishHammerTask", 3, std::nullopt},
      {"ReqFinishTrainingInPos", 4, CommandID::FinishTrainingInPos},
      {"ReqUpgradeBuilding", 3, CommandID::UpgradeBuilding},
      {"ReqGatherTownCoachItem", -1, CommandID::GatherTownCoachItem},
      {"ReqGatherTownShipwreckItem", -1, CommandID::GatherTownShipwreckItem},
      {"ReqGiveAllAllianceHelp", 18, CommandID::GiveAllAllianceHelp},
      {"ReqGetFountainInfo", 20, CommandID::GetFountainInfo},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    svc_.net.sent.clear();
    TownActions::Get().Request(c.name, c.pos);
    if (c.sent) {
      ASSERT_EQ(svc_.net.sent.size(), 1u);
      EXPECT_EQ(svc_.net.sent[0].command, *c.sent);
    } else {
      EXPECT_TRUE(svc_.net.sent.empty());
    }
  }
}

TEST_F(TownActionsHubTest, ABoostByItemShowsTheUsedItemToastOnceItIsApplied) {
  OpenTown();
  TownActions::Get().Request("ReqBoostResourceBuildingInPos", 11);  // the farm
  ASSERT_EQ(svc_.net.sent.size(), 1u);
  svc_.net.Reply(0, std::make_shared<pc::RspCollectResource_data>());  // collects first
  ASSERT_EQ(svc_.net.Count(CommandID::BoostResourceBuildingInPosByItem), 1u);
  EXPECT_FALSE(ui_->IsOpenPopup(ui::PopupType::Notify));
  std::size_t boost = 0;
  while (svc_.net.sent[boost].command != CommandID::BoostResourceBuildingInPosByItem) ++boost;
  svc_.net.Reply(boost, std::make_shared<pc::RspBoostResourceBuildingInPosByItem_data>());
  Frames(1);
  auto* notify = ui_->GetPopupObj<ui::NotifyUI>(ui::PopupType::Notify);
  ASSERT_NE(notify, nullptr);
  EXPECT_TRUE(notify->GetNotifyObj(ui::NotifyObjType::IconText)->ActiveSelf());
  // The used-item text (key 18; a bought item would be 19), unlocalized in this test.
  EXPECT_EQ(notify->textLabel->Text(), "String_Explain_NotiPopUp:18");
}

TEST_F(TownActionsHubTest, EveryRingRequestIsSentOrLoggedAsNotInTheHubYet) {
  test::LogCapture log;
  for (const ActionButtonRow& row : ActionButtonRows()) {
    if (!row.request || HubHasTownRequest(row.request)) continue;
    svc_.net.sent.clear();
    TownActions::Get().Request(row.request, 11);
    EXPECT_TRUE(svc_.net.sent.empty()) << row.request;
    EXPECT_TRUE(log.Contains(std::string(row.request) + " is not part of the hub yet"))
        << row.request;
  }
}

// A row of the table that does nothing fails here: each one sends its request. The web links
// send nothing; they open an address, and the entry popups open what is due.
TEST_F(TownActionsHubTest, EveryNameOfTheTableSendsItsRequest) {
  SetFarmHammerInSlot2();
  OpenTown();
  for (std::string_view name : HubTownRequestNames()) {
    // Local steps: the links, the start popups, the forced tutorial's popup (the tutorial
    // tests and scripts play it), the return to the map after a continent move (the wiring
    // test plays that one) and the great men's appearance check (a scene, no request; the
    // appearance script plays it).
    if (name.ends_with("WebLink") || name == "OpenPopupWhenStart" || name == "MoveInitField" ||
        name == "PlayForcedTuto" || name == "ShowAppearGreatmanScene")
      continue;
    SCOPED_TRACE(std::string(name));
    svc_.net.sent.clear();
    const bool hammerSlot = name.starts_with("ReqFinishHammerTask");
    TownActions::Get().Request(name, hammerSlot                            ? 2
                                     : name == "ReqActivateLockedBuilding" ? 13
                                                                           : 11);
    // The flower openers ask nothing in a town without a flower bed (the flower scripts ask).
    if (name.starts_with("OpenPopup_FlowerGift")) continue;
    if (name == "OpenAlliancePopup" || name == "OpenUI_NationalTreasureInfoUI" ||
        name == "OpenWorldConquestReady") {
      // Outside an alliance these open their popup (the alliance list, the treasures) without
      // asking; the conquest entry reads the conquest state the login fetched.
      EXPECT_TRUE(!svc_.net.sent.empty() || ui_->IsOpenPopup());
      ui_->CloseAllPopup();
      continue;
    }
    EXPECT_FALSE(svc_.net.sent.empty());
  }
}

// The recommended-alliance building's request: its reply opens the recommendations, or the
// alliance list when the server has none to recommend.
TEST_F(TownActionsHubTest, RecommendationsOpenOnlyWhenTheServerHasSome) {
  for (const bool some : {true, false}) {
    SCOPED_TRACE(some ? "some" : "none");
    svc_.net.sent.clear();
    TownActions::Get().Request("ReqGetRecommendAllianceInfoList", 20);
    ASSERT_EQ(svc_.net.sent.size(), 1u);
    ASSERT_EQ(svc_.net.sent[0].command, CommandID::GetRecommendAllianceInfoList);
    auto rsp = std::make_shared<pc::RspGetRecommendAllianceInfoList_data>();
    rsp->AllianceList = std::vector<pc::RecommendAllianceInfo4Ranking>(some ? 1 : 0);
    svc_.net.Reply(0, rsp);
    Frames(1);
    EXPECT_EQ(ui_->IsOpenPopup(ui::PopupType::AllianceRecommend), some);
    EXPECT_EQ(svc_.net.Count(CommandID::AllianceListByPower4Join), some ? 0u : 1u);
    ui_->CloseAllPopup();
    Frames(1);
  }
}

TEST_F(TownActionsHubTest, TheCoachOpensItsRewardAndItsGatherButtonCollectsIt) {
  test::HoldCoachReward(5, 3);
  Buildings().push_back(Building(13, BuildingType::BT_Coach, 1));
  MyTownUI* town = OpenTown();
  ASSERT_NE(town, nullptr);
  ASSERT_NE(town->FindBuildingObj(13), nullptr);
  // The timer's end puts the collect icon on the coach; its tap opens the popup.
  town->OnFinishTownCoachTimer();
  engine::Object* icon = town->FindBuildingParts(13, "GatherTownCoachIcon");
  ASSERT_NE(icon, nullptr);
  Tap(widgets::WidgetPath(*icon));
  auto* popup = ui_->GetPopupObj<ui::GatherTownCoachUI>(ui::PopupType::GatherTownCoach);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->NextReward.ItemType, 5);
  EXPECT_EQ(popup->NextReward.ItemCount, 3);
  EXPECT_TRUE(svc_.net.sent.empty());
  Tap(widgets::WidgetPath(popup->GatherBtn->GetObject()));
  EXPECT_EQ(svc_.net.Count(CommandID::GatherTownCoachItem), 1u);

  // A tap on the waiting coach itself opens the same popup.
  ui_->CloseAllPopup();
  Frames(1);
  Tap(widgets::WidgetPath(*town->FindBuildPoint(13)));
  popup = ui_->GetPopupObj<ui::GatherTownCoachUI>(ui::PopupType::GatherTownCoach);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->NextReward.ItemType, 5);
}

TEST_F(TownActionsHubTest, AShipwreckBoxDueToOpenIsGatheredByItsTap) {
  nDataTables::cContentLimit_Data limit;
  limit.ContentTypeGroup = nDataTables::ContentTypeGroup::CTG_WreckBox;
  limit.OpenCastleLevel = 1;
  BuildingSheets().ContentLimit_Data.push_back(limit);
  auto wreck = std::make_shared<pc::RspTownShipwreckInfo_data>();
  wreck->Info = std::make_shared<pc::MyTownShipwreckInfo>();
  wreck->Info->CanGatherTime = -1;  // due before the server's time
  core::GameData::MyTownInfo->TownShipwreck = wreck;
  MyTownUI* town = OpenTown();
  ASSERT_NE(town, nullptr);
  svc_.net.sent.clear();
  town->OnClickWreckBox();
  EXPECT_EQ(svc_.net.Count(CommandID::GatherTownShipwreckItem), 1u);
}

}  // namespace
}  // namespace town::testing
