// The march ring: its state line by purpose and destination, its buttons from the sheet rows for
// the march's purpose, state and owner, the stop-auto-hunt button only while the hunt runs, and
// the countdown for someone else's march.
#include <memory>
#include <optional>
#include <string>

#include "core/FieldMarches.h"
#include "field/FieldContentScreens.h"
#include "field/FieldTestSupport.h"
#include "field/MarchActionBtn.h"
#include "protocol/LoginCommands.h"
#include "protocol/MarchRecords.h"
#include "support/Ticks.h"
#include "tables/groups/ActionButtonTable.h"

namespace field::testing {
namespace {

using nDataTables::FieldObjType;
using nDataTables::SingleMarchCurrentState;
using nDataTables::SingleMarchPurpose;
using nDataTables::TroopActionButtonType;
using testsupport::kSec;

pc::FieldSingleMarch March(SingleMarchPurpose purpose, SingleMarchCurrentState state,
                           FieldObjType dst, bool units, const char* who = "Aldwin") {
  pc::FieldSingleMarch m;
  m.MarchUUID = "m-1";
  m.LordNickname = who;
  m.Purpose = static_cast<uint16_t>(purpose);
  m.CurrentState = static_cast<uint16_t>(state);
  m.DstFOType = static_cast<uint16_t>(dst);
  m.Troop = std::make_shared<pc::TroopObj>();
  // Without units the Troop exists but its Units stay unset, which is what the tests call an empty
  // march.
  if (units) m.Troop->Units = std::vector<pc::UnitObj>{pc::UnitObj{}};
  m.Line = std::make_shared<pc::MarchLineInfo>();
  // The end is 1060 seconds and SetUp puts the server clock at 1000, so a march built here has 60
  // seconds left.
  m.Line->EndTick = 1060 * kSec;
  m.Line->PosTo = std::make_shared<pc::MarchLinePos>();
  // Cell centres, half a cell past the corner. The label drops the fraction, so 503.5 and 500.5
  // read as X:503 Y:500.
  m.Line->PosTo->Pos = std::vector<float>{503.5f, 500.5f};
  return m;
}

class MarchActionBtnTest : public FieldViewTest {
 protected:
  void SetUp() override {
    // The base comes first because the lines below dereference MyTownInfo and write into it.
    // TearDown undoes the steps in reverse order.
    FieldViewTest::SetUp();
    InstallFieldContentScreens();
    auto& town = *core::GameData::MyTownInfo;
    town.MyLordInfo_data = std::make_shared<pc::RspMyLordInfo_data>();
    town.MyLordInfo_data->LordInfo = std::make_shared<pc::MyLordObj>();
    // The same name as March's default owner. A march counts as mine by this match, so a test gets
    // someone else's by passing another name.
    town.MyLordInfo_data->LordInfo->Nickname = "Aldwin";
    services_.transport.serverTick = 1000 * kSec;
  }
  void TearDown() override {
    UninstallFieldContentScreens();
    FieldViewTest::TearDown();
  }
  MarchActionBtn* Ring() {
    engine::Object* o = engine_->CreateObject("Troops", root_);
    return MarchActionBtn::Get(*o);
  }
};

TEST_F(MarchActionBtnTest, TheStateLineFollowsPurposeAndDestinationOfAnEmptyMarch) {
  using P = SingleMarchPurpose;
  using S = SingleMarchCurrentState;
  using F = FieldObjType;
  struct Case {
    P purpose;
    S state;
    F dst;
    bool units;
    // nullopt means there is no state line for the combination, which is different from an empty
    // text. For example, support resources sent to FO_Food have none, while the same purpose has a
    // line for a depot and another for a town.
    std::optional<std::string> text;
  } cases[] = {
      {P::SMPP_SupportResource, S::SMCS_MovingToDest, F::FO_AllianceDepot, false,
       "Carrying resources to the depot"},
      {P::SMPP_SupportResource, S::SMCS_MovingToDest, F::FO_Town, false,
       "Carrying resources to a town"},
      {P::SMPP_SupportResource, S::SMCS_MovingToDest, F::FO_Food, false, std::nullopt},
      {P::SMPP_Scout, S::SMCS_MovingToDest, F::FO_Town, false, "Scouting"},
      {P::SMPP_Scout, S::SMCS_MovingToDest, F::FO_Town, true, "On the march"},
      {P::SMPP_Attack, S::SMCS_ReturningToHome, F::FO_Town, true, "Returning home"},
      {P::SMPP_Attack, S::SMCS_ArrivedAtDest, F::FO_Food, true, "Aldwin"},
  };
  // Units change the result: a scout march without them reads "Scouting", with them "On the
  // march". Once a march has arrived, the line carries its owner's name instead.
  for (const Case& c : cases)
    EXPECT_EQ(MarchActionBtn::MarchStateText(March(c.purpose, c.state, c.dst, c.units)), c.text)
        << static_cast<int>(c.purpose) << "/" << static_cast<int>(c.dst);
}

TEST_F(MarchActionBtnTest, MyMarchShowsTheSheetsButtonsAndTheStopButtonOnlyWhileItHunts) {
  auto* ring = Ring();
  const auto hunting =
      March(SingleMarchPurpose::SMPP_AutoHunt, SingleMarchCurrentState::SMCS_MovingToDest,
            FieldObjType::FO_SmallMonster, true);
  auto hunt = std::make_shared<core::AutoHuntMonster>();
  // The hunt is tied to the march by this UUID, which equals the one March sets. The list entry,
  // not the march's purpose, decides whether the stop button appears.
  hunt->marchUUID = "m-1";
  core::GameData::FieldInfo()->autoHuntMonsterList.push_back(hunt);
  ring->SetInfo(hunting);
  using T = TroopActionButtonType;
  // The comparison covers the order as well, with the stop button last. That is why the second
  // check can simply leave off the final element.
  const std::vector<T> all{T::TABT_TroopInfo, T::TABT_MoveDestination, T::TABT_MarchAcc,
                           T::TABT_Return, T::TABT_StopAutoHunt};
  EXPECT_EQ(ring->shownTypes, all);
  EXPECT_NE(
      FieldPart<widgets::UILabel>(ring->GetObject(), "lbCoordinate")->Text().find("X:503 Y:500"),
      std::string::npos);

  // The hunt ended: the same march has one button less.
  core::GameData::FieldInfo()->autoHuntMonsterList.clear();
  // A second SetInfo on the same ring replaces the buttons instead of adding to them: five become
  // four.
  ring->SetInfo(hunting);
  EXPECT_EQ(ring->shownTypes, std::vector<T>(all.begin(), all.end() - 1));
  EXPECT_EQ(ring->GetBtnCount(), 4);
}

TEST_F(MarchActionBtnTest, SomeoneElsesMarchCountsDownToItsArrival) {
  auto* ring = Ring();
  ring->SetInfo(March(SingleMarchPurpose::SMPP_Attack, SingleMarchCurrentState::SMCS_MovingToDest,
                      FieldObjType::FO_Town, true, "Garrick"));
  EXPECT_EQ(ring->shownTypes,
            std::vector<TroopActionButtonType>{TroopActionButtonType::TABT_MoveDestination});
  // 1060 - 1000 = 60 seconds gives "01:00", in the label that shows the destination for my own
  // march. It is read before any frame runs, because the next one closes the ring.
  EXPECT_EQ(FieldPart<widgets::UILabel>(ring->GetObject(), "lbCoordinate")->Text(), "01:00");
  // Not in the viewport list: the next frame closes it.
  Frames(1);
  EXPECT_FALSE(MarchActionBtn::Shown());
}

}  // namespace
}  // namespace field::testing
