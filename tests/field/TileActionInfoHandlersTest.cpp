// The tile ring's information handlers: my troops on a camp, and the notices instead of screens
// when there is nothing to show.
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "field/FieldContentScreens.h"
#include "field/FieldTestSupport.h"
#include "field/MarchInfoPopup.h"
#include "field/TileActionBtn.h"
#include "field/TileActionInfoHandlers.h"
#include "field/TileActionTroopHandlers.h"
#include "protocol/LoginCommands.h"
#include "protocol/MarchRecords.h"
#include "protocol/WorldContentCommands.h"
#include "routine/HubAccess.h"
#include "routine/march/HubFieldHooks.h"
#include "routine/march/HubFieldMarchPopups.h"
#include "routine/world/HubWorldPalaceAdmin.h"
#include "support/RoutineFakes.h"

namespace field::testing {
namespace {

using nDataTables::FieldActionButtonType;
using nDataTables::FieldObjType;

class TileActionInfoHandlersTest : public FieldViewTest {
 protected:
  void SetUp() override {
    FieldViewTest::SetUp();
    InstallFieldContentScreens();
    core::GameData::rspLogin_data = std::make_shared<pc::RspLogin_data>();
    core::GameData::rspLogin_data->LordID = "lord-me";
    ring_ = engine_->CreateObject("TileActionBtn", root_)->AddComponent<TileActionBtn>();
  }
  void TearDown() override {
    UninstallFieldContentScreens();
    FieldViewTest::TearDown();
  }
  TileActionBtn* ring_ = nullptr;
};

TEST_F(TileActionInfoHandlersTest, MyTroopsOnACampShowAStayThatNeverEnds) {
  ring_->fieldObjType = FieldObjType::FO_Camp;
  ring_->coordinate = {496, 498};
  ring_->campShort = std::make_shared<pc::FieldCampShortInfo>();
  ring_->campShort->Pos = std::vector<int32_t>{496, 498};
  ring_->campShort->OccupierLordUUID = "lord-me";
  auto marches = std::make_shared<pc::RspMyMarchList_data>();
  pc::SingleMarchInfo m;
  m.DstPos = std::vector<int32_t>{496, 498};
  m.Troop = std::make_shared<pc::TroopObj>();
  pc::UnitObj u;
  u.Type = 1;
  u.Count = 40;
  m.Troop->Units = std::vector<pc::UnitObj>{u};
  marches->SingleInfoList = std::vector<pc::SingleMarchInfo>{m};
  core::GameData::MyTownInfo->MyMarchList_data = marches;

  ASSERT_TRUE(RunInfoAction(*ring_, FieldActionButtonType::FABT_TroopInfo));
  engine::Object* o = widgets::FindByPath(*root_, "MarchInfoPopup(Clone)");
  ASSERT_NE(o, nullptr);
  const auto& shown = o->GetComponent<MarchInfoPopup>()->fieldSingleMarch;
  EXPECT_EQ(shown.Line->EndTick, std::numeric_limits<int64_t>::max());
  EXPECT_EQ(shown.CurrentState,
            static_cast<uint16_t>(nDataTables::SingleMarchCurrentState::SMCS_ArrivedAtDest));
  EXPECT_EQ(o->GetComponent<MarchInfoPopup>()->lbTroopTotalCount->Text(), "Total units: 40");
}

TEST_F(TileActionInfoHandlersTest, NothingToShowGivesANoticeAndNoScreen) {
  // A camp someone else holds: the notice only, no empty troop list.
  ring_->fieldObjType = FieldObjType::FO_Camp;
  ring_->campShort = std::make_shared<pc::FieldCampShortInfo>();
  ring_->campShort->OccupierLordUUID = "lord-other";
  RunInfoAction(*ring_, FieldActionButtonType::FABT_TroopInfo);
  EXPECT_FALSE(ui_->IsOpenPopup(ui::PopupType::MarchInfo));
  EXPECT_TRUE(ui_->IsOpenPopup(ui::PopupType::OK));

  // No alliance marks: a notice instead of the list.
  RunInfoAction(*ring_, FieldActionButtonType::FABT_AllianceMarkList);
  EXPECT_FALSE(ui_->IsOpenPopup(ui::PopupType::AllianceBookmarkModify));
  Frames(2);
  EXPECT_NE(Dump().find("Your alliance has no marks yet."), std::string::npos);
  // A town whose lord holds no palace post.
  ring_->fieldObjType = FieldObjType::FO_Town;
  ring_->townShort = std::make_shared<pc::FieldTownShortInfo>(Town(508, 496, "Brenna", 7));
  RunInfoAction(*ring_, FieldActionButtonType::FABT_Dismiss);
  Frames(2);
  EXPECT_NE(Dump().find("This lord holds no post."), std::string::npos);
  // A type that is not one of these handlers is left to the others.
  EXPECT_FALSE(RunInfoAction(*ring_, FieldActionButtonType::FABT_Attack));
}

// The buttons the shipped ring rows never offer (an invitation to move, a palace's war record, my
// support troops on the ring's cell, an attack on a ballista whose detail is in) still open what
// they name when a row offers them.
TEST_F(TileActionInfoHandlersTest, ButtonsNoShippedRowOffersStillOpenTheirScreens) {
  RunInfoAction(*ring_, FieldActionButtonType::FABT_InviteTownMove);
  EXPECT_TRUE(ui_->IsOpenPopup(ui::PopupType::AllianceMember));

  test::FakeHubNet net;
  auto* previousNet = core::services::Set<routine::HubNet>(&net);
  routine::Hub<routine::HubWorldPalaceAdmin>();
  ring_->fieldObjType = FieldObjType::FO_CavalryBallista;
  RunInfoAction(*ring_, FieldActionButtonType::FABT_WarInfo);
  ring_->fieldObjType = FieldObjType::FO_Town;  // not a palace object: no record asked
  RunInfoAction(*ring_, FieldActionButtonType::FABT_WarInfo);
  ASSERT_EQ(net.sent.size(), 1u);
  auto req = net.Request<pc::ReqGetPalaceHistoryBattleRecentPage_data>(0);
  ASSERT_NE(req, nullptr);
  EXPECT_EQ(req->FOType, static_cast<uint16_t>(FieldObjType::FO_CavalryBallista));
  core::services::Set<routine::HubNet>(previousNet);

  // My support troops: only an arrived support march to the cell opens them.
  ring_->coordinate = {510, 500};
  auto marches = std::make_shared<pc::RspMyMarchList_data>();
  pc::SingleMarchInfo m;
  m.DstPos = std::vector<int32_t>{510, 500};
  m.Purpose = static_cast<uint16_t>(nDataTables::SingleMarchPurpose::SMPP_SupportTroop);
  m.CurrentState = static_cast<uint16_t>(nDataTables::SingleMarchCurrentState::SMCS_MovingToDest);
  marches->SingleInfoList = std::vector<pc::SingleMarchInfo>{m};
  core::GameData::MyTownInfo->MyMarchList_data = marches;
  RunInfoAction(*ring_, FieldActionButtonType::FABT_MySupportTroopInfo);
  EXPECT_FALSE(ui_->IsOpenPopup(ui::PopupType::SupportTroopInfo));
  (*marches->SingleInfoList)[0].CurrentState =
      static_cast<uint16_t>(nDataTables::SingleMarchCurrentState::SMCS_ArrivedAtDest);
  RunInfoAction(*ring_, FieldActionButtonType::FABT_MySupportTroopInfo);
  EXPECT_TRUE(ui_->IsOpenPopup(ui::PopupType::SupportTroopInfo));
}

TEST_F(TileActionInfoHandlersTest, AnAttackOnABallistaWithItsDetailOffersTheStayLeft) {
  struct Shown {
    int cur = -1, max = -1, state = -1;
    nDataTables::SingleMarchPurpose purpose{};
  } shown;
  routine::Hub<routine::HubFieldMarchPopups>();
  auto& hooks = routine::GetMarchPopupHooks();
  const auto previous = hooks.supportTroop;
  hooks.supportTroop = [&](const std::vector<int32_t>&, FieldObjType, int32_t, int32_t cur,
                           int32_t max, int32_t state, nDataTables::SingleMarchPurpose purpose,
                           const std::string&, const std::string&, const std::string&) {
    shown = {cur, max, state, purpose};
  };
  ring_->fieldObjType = FieldObjType::FO_CavalryBallista;
  ring_->coordinate = {510, 500};
  ring_->ballistaDetail = std::make_shared<pc::RspGetPalaceFieldObjDetailInfo_data>();
  ring_->ballistaDetail->MaxStayTroopCnt = 900;
  ring_->ballistaDetail->DefLeaderNickname = "Garrick";  // held by another lord: his cap
  RunTroopAction(*ring_, FieldActionButtonType::FABT_Attack);
  hooks.supportTroop = previous;
  EXPECT_EQ(shown.cur, 0);
  EXPECT_EQ(shown.max, 900);
  EXPECT_EQ(shown.state, 0);
  EXPECT_EQ(shown.purpose, nDataTables::SingleMarchPurpose::SMPP_Attack);
}

}  // namespace
}  // namespace field::testing
