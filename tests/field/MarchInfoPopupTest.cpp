// The march information popup: a rally's units merged by type, the gathered amount's rounding,
// the extra speed line, and closing when the gathering is over.
#include <memory>
#include <string>
#include <vector>

#include "field/FieldContentScreens.h"
#include "field/FieldTestSupport.h"
#include "field/MarchInfoPopup.h"
#include "support/Ticks.h"

namespace field::testing {
namespace {

using testsupport::kSec;

pc::EntryMarchObj Entry(const char* who, std::vector<std::pair<uint16_t, int32_t>> units) {
  pc::EntryMarchObj e;
  e.LordNickname = who;
  e.Units = std::vector<pc::UnitObj>{};
  for (auto [type, count] : units) {
    pc::UnitObj u;
    u.Type = type;
    u.Count = count;
    e.Units->push_back(u);
  }
  return e;
}

class MarchInfoPopupTest : public FieldViewTest {
 protected:
  void SetUp() override {
    FieldViewTest::SetUp();
    InstallFieldContentScreens();
  }
  void TearDown() override {
    UninstallFieldContentScreens();
    FieldViewTest::TearDown();
  }
  MarchInfoPopup* Open(ui::PopupType type = ui::PopupType::MarchInfo) {
    return ui_->MakePopup<MarchInfoPopup>(type);
  }
  // At second 1000, a single march on its way that arrives at `endSec`.
  MarchInfoPopup* OpenMoving(const char* marchUUID, int64_t endSec) {
    services_.transport.serverTick = 1000 * kSec;
    pc::FieldSingleMarch march;
    if (*marchUUID) march.MarchUUID = marchUUID;
    march.CurrentState =
        static_cast<uint16_t>(nDataTables::SingleMarchCurrentState::SMCS_MovingToDest);
    march.Line = std::make_shared<pc::MarchLineInfo>();
    march.Line->EndTick = endSec * kSec;
    MarchInfoPopup* popup = Open();
    popup->SetInfo(march);
    Frames(2);
    return popup;
  }
};

TEST_F(MarchInfoPopupTest, ARallyShowsOneRowPerUnitTypeWithTheSummedCountsSortedByType) {
  pc::FieldMultiMarch rally;
  rally.MultiMarchUUID = "rally-1";
  rally.LordNickname = "Brenna";
  rally.AllianceInitial = "DAWN";
  rally.EntryMarchObjs =
      std::vector<pc::EntryMarchObj>{Entry("Brenna", {{4, 10}, {1, 100}}),
                                     Entry("Cedric", {{1, 50}, {7, 5}}), Entry("Dain", {{4, 20}})};
  auto* popup = Open();
  popup->SetInfo(rally);
  const auto units = popup->Units();
  ASSERT_EQ(units.size(), 3u);
  EXPECT_EQ(units[0].Type, 1);
  EXPECT_EQ(units[0].Count, 150);
  EXPECT_EQ(units[1].Type, 4);
  EXPECT_EQ(units[1].Count, 30);
  EXPECT_EQ(units[2].Type, 7);
  EXPECT_EQ(units[2].Count, 5);
  EXPECT_EQ(popup->lbTroopTotalCount->Text(), "Total units: 185");
  EXPECT_EQ(popup->lbUserName->Text(), "(DAWN)Brenna");
  EXPECT_EQ(popup->grid->GetObject().Children().size(), 3u);
}

TEST_F(MarchInfoPopupTest, TheGatheredAmountRoundsHalvesToEven) {
  // One unit of weight a second at half a unit per second: 5 s give 2.5, 7 s give 3.5.
  EXPECT_EQ(MarchInfoPopup::GatheredAmount(5, 0.5f, 1), 2);
  EXPECT_EQ(MarchInfoPopup::GatheredAmount(7, 0.5f, 1), 4);
  EXPECT_EQ(MarchInfoPopup::GatheredAmount(10, 12.0f, 4), 30);
  // A weightless resource (GetResourceWeight's 0) gathers nothing, as in every other figure.
  EXPECT_EQ(MarchInfoPopup::GatheredAmount(3, 2.0f, 0), 0);
}

TEST_F(MarchInfoPopupTest, AGatheringPopupShowsExtraSpeedOnlyWhenThereIsSomeAndClosesAtTheEnd) {
  services_.transport.serverTick = 1000 * kSec;
  pc::FieldFarmShortInfo farm;
  farm.Type = static_cast<uint16_t>(nDataTables::FieldObjType::FO_Food);
  farm.RemainResource = std::make_shared<pc::Resource>();
  farm.RemainResource->Amount = 12000;
  farm.GatherStartTick = 990 * kSec;
  farm.GatherEndTick = 1030 * kSec;
  farm.GatheringWeightPerSec = 100;
  pc::FieldSingleMarch march;
  march.Troop = std::make_shared<pc::TroopObj>();

  auto* fast = Open(ui::PopupType::ResourceMarchInfo);
  fast->SetInfoForResource(farm, march);
  Frames(1);
  EXPECT_EQ(fast->totalResourceValueLabel->Text(), "12,000");
  EXPECT_TRUE(fast->addedGatherSpeedLabel->GetObject().ActiveSelf());
  EXPECT_EQ(fast->gatherResourceValueLabel->Text(), "1,000");
  EXPECT_EQ(fast->remainGatherTimeLabel->Text(), "00:30");

  // At the base speed there is no extra line.
  farm.GatheringWeightPerSec = 12;
  fast->SetInfoForResource(farm, march);
  EXPECT_FALSE(fast->addedGatherSpeedLabel->GetObject().ActiveSelf());

  services_.transport.serverTick = 1030 * kSec;
  Frames(2);
  EXPECT_FALSE(ui_->IsOpenPopup(ui::PopupType::ResourceMarchInfo));
}

TEST_F(MarchInfoPopupTest, ASingleMarchPopupClosesOnArrival) {
  OpenMoving("m-1", 1005);
  EXPECT_TRUE(ui_->IsOpenPopup(ui::PopupType::MarchInfo));
  services_.transport.serverTick = 1006 * kSec;
  Frames(2);
  EXPECT_FALSE(ui_->IsOpenPopup(ui::PopupType::MarchInfo));
}

// A ring's record carries no march id: the first change of the viewport marches closes it.
TEST_F(MarchInfoPopupTest, ASingleMarchPopupWithoutAMarchIdClosesAtTheNextMarchListChange) {
  ASSERT_NE(Enter(), nullptr);
  MarchInfoPopup* popup = OpenMoving("", 2000);
  ASSERT_TRUE(ui_->IsOpenPopup(ui::PopupType::MarchInfo));
  popup->OnUpdateFieldUnit();
  Frames(1);
  EXPECT_FALSE(ui_->IsOpenPopup(ui::PopupType::MarchInfo));
}

}  // namespace
}  // namespace field::testing
