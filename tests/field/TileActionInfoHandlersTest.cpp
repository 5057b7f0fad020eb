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
#include "protocol/LoginCommands.h"
#include "protocol/MarchRecords.h"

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

}  // namespace
}  // namespace field::testing
