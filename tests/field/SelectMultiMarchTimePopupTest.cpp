// The rally wait-time popup: its buttons come from the kind's rows (or the default ones), the
// chosen time and an elite bandit reach the rally request, and closing it opens nothing. The
// tutorial's troop selection shows its fixed march time and sends nothing.
#include <memory>

#include "base/Format.h"
#include "field/FieldTestSupport.h"
#include "field/troops/SelectMultiMarchTimePopup.h"
#include "field/troops/SelectUnitPopupVariants.h"
#include "field/troops/SelectUnitPopup_Manager.h"
#include "protocol/FieldCommands.h"
#include "protocol/TownCommands.h"
#include "protocol/TroopCommands.h"
#include "routine/HubAccess.h"
#include "routine/march/HubFieldHooks.h"
#include "routine/march/HubFieldMarchPopups.h"
#include "rules/march/MarchChecks.h"
#include "rules/text/TimeUtils.h"
#include "rules/town/Capacities.h"
#include "support/RoutineFakes.h"
#include "tables/groups/BuildingTable.h"
#include "tables/groups/RallyTable.h"
#include "tables/groups/ResourceTable.h"
#include "tables/groups/UnitTable.h"
#include "widgets/View.h"

namespace field::testing {
namespace {

using nDataTables::FieldObjType;
using nDataTables::RallyStandbyTimeType;
using RSTT = nDataTables::RallyStandbyTimeType;
using Info = SelectUnitPopup_Manager::MarchInfoType;

// Runs the rally wait-time popup and the troop selection against tables and a town that SetUp
// builds, with a fake net recording what would be sent. OpenTimes goes through the march popup
// hook, PressTime clicks one of the time buttons, and Selection returns the variant that opened
// behind it. The tests then fill that variant, march and read net_.sent. Each open or click is
// followed by a few frames, so look objects up again afterwards instead of keeping pointers from
// before.
class RallyTimePopupTest : public FieldViewTest {
 protected:
  void SetUp() override {
    FieldViewTest::SetUp();
    // Set hands back the service it replaces. TearDown needs that pointer, because net_ dies with
    // the fixture and must not stay installed.
    previousNet_ = core::services::Set<routine::HubNet>(&net_);
    InstallTroopSelection();
    routine::Hub<routine::HubFieldMarchPopups>();
    // Two default times, three of the bandit nest's own.
    auto rally = std::make_shared<nDataTables::cRallyTable>(*datatables::RallyTable());
    // Only the copy loses its rows; the rest of the rally table stays as it was loaded.
    rally->RallyStandbyTime.clear();
    // The last row's seconds disagree with its type name on purpose of the label check: 90000
    // seconds are 25 hours, so a label of "1 d" can only come from Seconds, not from the 15min in
    // the name.
    for (auto [type, sec, kind] :
         {std::tuple{RSTT::RSTT_Common_5min, 300, FieldObjType::FO_None},
          {RSTT::RSTT_Common_60min, 3600, FieldObjType::FO_None},
          {RSTT::RSTT_EliteBandit_3min, 180, FieldObjType::FO_BanditNest},
          {RSTT::RSTT_EliteBandit_10min, 600, FieldObjType::FO_BanditNest},
          {RSTT::RSTT_EliteBandit_15min, 90000, FieldObjType::FO_BanditNest}}) {
      nDataTables::cRallyStandbyTime row;
      row.RallyStandbyTimeType = type;
      row.Seconds = sec;
      row.FieldObjType = kind;
      rally->RallyStandbyTime.push_back(row);
    }
    datatables::Install(rally);
    // A town of 300 swordsmen, each carrying 10.
    auto units = std::make_shared<nDataTables::cUnitTable>(*datatables::UnitTable());
    nDataTables::cUnit_Attribute unit;
    unit.UnitTypeName = nDataTables::UnitType::UT_Swordman;
    unit.UnitTier = 1;
    unit.Power = 2;
    unit.Speed = 30;
    unit.CargoCapacity = 10;
    // With a single unit row, any fill can pick swordsmen only, so the requests don't depend on
    // how a sort ranks types.
    units->Unit_Attribute = {unit};
    datatables::Install(units);
    auto troop = std::make_shared<pc::TroopObj>();
    pc::UnitObj held;
    held.Type = static_cast<uint16_t>(unit.UnitTypeName);
    held.Count = 300;
    troop->Units = std::vector<pc::UnitObj>{held};
    core::GameData::MyTownInfo->MyTroopInTown_data = std::make_shared<pc::RspMyTroopInTown_data>();
    core::GameData::MyTownInfo->MyTroopInTown_data->Troop = troop;
    // A hall of war: a rally takes up to 2,000 of the lord's units.
    GiveHallOfWar(2000);
  }
  void TearDown() override {
    UninstallTroopSelection();
    core::services::Set<routine::HubNet>(previousNet_);
    FieldViewTest::TearDown();
  }
  // The kind selects the rows and subTarget carries the elite bandit, 0 when there is none. A
  // failed assert leaves only this helper, and the calling test runs on.
  void OpenTimes(FieldObjType kind, int32_t subTarget = 0) {
    auto& open = routine::GetMarchPopupHooks().selectMultiMarchTime;
    ASSERT_TRUE(open);
    open({512, 506}, kind, 0, 5000, subTarget, 4, "Garrick", "", "");
    Frames(2);
  }
  engine::Object* TimePopup() const {
    return ui_->GetPopupObj(ui::PopupType::SelectMultiMarchTime);
  }
  // The popup must be open, since it is dereferenced unchecked. "(none)" tells a missing button
  // from one whose text is empty.
  std::string TimeLabel(int i) const {
    auto* o = widgets::FindByPath(*TimePopup(), "TimeButton" + std::to_string(i) + "/Label");
    return o ? o->GetComponent<widgets::UILabel>()->Text() : "(none)";
  }
  void PressTime(int i) {
    auto* o = widgets::FindByPath(*TimePopup(), "TimeButton" + std::to_string(i));
    ASSERT_NE(o, nullptr);
    o->GetComponent<widgets::UIButton>()->Click();
    Frames(2);
  }
  // Gives null when the selection isn't open. A dynamic_cast of null is null too, so one ASSERT_NE
  // in a test catches both a closed popup and the wrong variant.
  SelectUnitPopup_Base* Selection() const {
    auto* host = ui_->GetPopupObj<SelectUnitPopup_Manager>(ui::PopupType::SelectUnit);
    return host ? host->selectUnitPopup.Get() : nullptr;
  }
  test::FakeHubNet net_;
  routine::HubNet* previousNet_ = nullptr;
};

TEST_F(RallyTimePopupTest, AKindWithoutRowsOffersTheDefaultTimesAndTheChosenOneReachesTheRally) {
  OpenTimes(FieldObjType::FO_Town);
  ASSERT_NE(TimePopup(), nullptr);
  EXPECT_EQ(TimeLabel(0), "5 min");
  EXPECT_EQ(TimeLabel(1), "1 h");
  EXPECT_EQ(TimeLabel(2), "");  // beyond the rows: as the view gave it
  // Two default rows fill buttons 0 and 1, so button 2 has no time behind it: the press must
  // neither close this popup nor open the selection.
  PressTime(2);
  EXPECT_TRUE(ui_->IsOpenPopup(ui::PopupType::SelectMultiMarchTime));
  EXPECT_FALSE(ui_->IsOpenPopup(ui::PopupType::SelectUnit));

  PressTime(1);
  EXPECT_FALSE(ui_->IsOpenPopup(ui::PopupType::SelectMultiMarchTime));
  auto* rally = dynamic_cast<SelectUnitPopup_Town*>(Selection());
  ASSERT_NE(rally, nullptr);
  EXPECT_TRUE(rally->isAssemble);
  EXPECT_EQ(rally->nickname, "Garrick");
  // The fill has to come before the march, as an empty selection only raises a notice.
  rally->OnSort_Power();
  rally->OnMarch();
  ASSERT_EQ(net_.sent.size(), 1u);
  EXPECT_EQ(net_.sent[0].command, pc::CommandID::RallyMultiMarch);
  auto req = net_.Request<pc::ReqRallyMultiMarch_data>(0);
  ASSERT_TRUE(req);
  // The request carries the row's type, not its 3600 seconds.
  EXPECT_EQ(req->StandbyTimeType, static_cast<uint16_t>(RSTT::RSTT_Common_60min));
  EXPECT_EQ(req->FieldPos, (std::vector<int32_t>{512, 506}));
}

TEST_F(RallyTimePopupTest, ABanditNestOffersItsOwnTimesAndCarriesTheEliteBandit) {
  OpenTimes(FieldObjType::FO_BanditNest,
            static_cast<int32_t>(nDataTables::EliteBanditType::EBT_Monster7));
  // The nest's rows replace the defaults instead of following them, so button 0 is 3 min and not 5
  // min.
  EXPECT_EQ(TimeLabel(0), "3 min");
  EXPECT_EQ(TimeLabel(1), "10 min");
  EXPECT_EQ(TimeLabel(2), "1 d");  // the largest whole unit only
  PressTime(1);
  auto* rally = dynamic_cast<SelectUnitPopup_Bandit*>(Selection());
  ASSERT_NE(rally, nullptr);
  EXPECT_EQ(rally->banditType, nDataTables::EliteBanditType::EBT_Monster7);
  rally->OnSort_Power();
  rally->OnMarch();
  ASSERT_EQ(net_.sent.size(), 1u);
  auto req = net_.Request<pc::ReqRallyMultiMarch_data>(0);
  ASSERT_TRUE(req);
  EXPECT_EQ(req->StandbyTimeType, static_cast<uint16_t>(RSTT::RSTT_EliteBandit_10min));
  EXPECT_EQ(req->SubTargetType, static_cast<uint16_t>(nDataTables::EliteBanditType::EBT_Monster7));
}

TEST_F(RallyTimePopupTest, ClosingBeforeAChoiceOpensNothing) {
  OpenTimes(FieldObjType::FO_Town);
  // Leaves by the popup's own back button, so the closing path is tested without any time having
  // been picked.
  widgets::FindByPath(*TimePopup(), "BackButton")->GetComponent<widgets::UIButton>()->Click();
  Frames(2);
  EXPECT_FALSE(ui_->IsOpenPopup(ui::PopupType::SelectMultiMarchTime));
  EXPECT_FALSE(ui_->IsOpenPopup(ui::PopupType::SelectUnit));
  EXPECT_TRUE(net_.sent.empty());
}

TEST_F(RallyTimePopupTest, TheTutorialSelectionShowsItsFixedTimeAndSendsNothing) {
  // Created once the UI is up, so that it receives the toasts in place of the UI's own sink.
  RecordingNotices notices;
  auto* tutorial = dynamic_cast<SelectUnitPopup_Tutorial*>(
      routine::Hub<routine::HubFieldMarchPopups>()->OpenPopup_SelectUnit(FieldObjType::FO_None));
  ASSERT_NE(tutorial, nullptr);
  // The 75 is the fixed march time in seconds that the labels below must show, and the last
  // argument makes the load count as wood.
  tutorial->SetInfo(FieldObjType::FO_SmallMonster, 0, rules::GameUtils::GetOnceMarchMaxUnitCount(),
                    {505, 505}, nDataTables::SingleMarchPurpose::SMPP_Attack, 1, 75,
                    nDataTables::ForcedTutorialGroupType::FTGT_GatherWood);
  Frames(2);
  auto label = [&](Info type) {
    return tutorial->manager.Get()
        ->GetMarchInfo(type)
        ->Find("Label")
        ->GetComponent<widgets::UILabel>()
        ->Text();
  };
  // Nothing chosen: the scenario's time all the same, and the base's nothing-chosen notice.
  tutorial->OnSort_Clear();
  EXPECT_EQ(label(Info::MarchTime), rules::GameUtils::GetTimeTextUseSec(75));
  tutorial->OnMarch();
  EXPECT_EQ(notices.toasts.size(), 1u);
  // Chosen: the time stays, the wood lesson's load counts cargo over the wood's weight.
  tutorial->SetRowValue(nDataTables::UnitType::UT_Swordman, 250);
  Frames(1);
  EXPECT_EQ(label(Info::MarchTime), rules::GameUtils::GetTimeTextUseSec(75));
  // Stays 0 if the table has no wood row, and the assert then stops the test before the division.
  float weight = 0;
  for (const auto& r : datatables::ResourceTable()->Resource_Attribute)
    if (r.ResourceType == nDataTables::StackableType::RT_Wood)
      weight = static_cast<float>(r.ResourceWeight);
  ASSERT_GT(weight, 0);
  // Each swordsman carries 10, so at a weight of 4 the 250 would show 625, and at a weight of 1
  // they would show 2,500.
  EXPECT_EQ(label(Info::Loadage), base::Format("{0:#,0.##}", 10 / weight * 250.0f));
  // Units are chosen now, so the empty-selection check no longer explains the silence: the
  // tutorial variant itself sends nothing and leaves the popup open.
  tutorial->OnMarch();
  EXPECT_TRUE(net_.sent.empty());
  EXPECT_TRUE(ui_->IsOpenPopup(ui::PopupType::SelectUnit));
}

}  // namespace
}  // namespace field::testing
