// The national treasure screen: the placeholder without an alliance and the way to the
// alliance popup; the alliance sums over entries of the lord's nation at two levels; the list of
// the alliance's nations always holds eight rows. Texts show as their keys here.
#include <memory>
#include <string>
#include <vector>

#include "conquest/ConquestPopups.h"
#include "conquest/NationalTreasureUI.h"
#include "core/MyTownInfo.h"
#include "protocol/CoreRecords.h"
#include "protocol/TownCommands.h"
#include "tables/DataTables.h"
#include "tables/groups/NationalTreasureTable.h"
#include "ui/Popups.h"
#include "ui/UITestSupport.h"

namespace conquest {
namespace {

namespace pc = packet_client2continent;
using nDataTables::NationType;

class NationalTreasureTest : public ui::testing::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    RegisterConquestPopups();
    auto table = std::make_shared<nDataTables::cNationalTreasureTable>();
    for (int level : {1, 2}) {
      nDataTables::cNationalTreasureAttribute row;
      row.NationType = NationType::NT_Korea;
      row.BuildingLevel = level;
      row.AllianceEffectValue1 = static_cast<float>(level);
      row.AllianceEffectValue2 = 0.5f * static_cast<float>(level);
      table->NationalTreasureAttribute.push_back(row);
    }
    nDataTables::cNationalTreasure_Display display;
    display.NationType = NationType::NT_Korea;
    display.AllianceEffect1String = 41701;
    display.AllianceEffect2String = 41702;
    table->NationalTreasure_Display.push_back(display);
    datatables::Install(table);
    auto& town = *core::GameData::MyTownInfo;
    town.MyTownInfo_data = std::make_shared<pc::RspMyTownInfo_data>();
    town.MyTownInfo_data->TownInfo = std::make_shared<pc::MyTownObj>();
    town.MyTownInfo_data->TownInfo->Nation = static_cast<uint16_t>(NationType::NT_Korea);
    town.MyBuildingInfo_data = std::make_shared<pc::RspMyBuildingInfo_data>();
    pc::BuildingObj treasure;
    treasure.Type = 19;  // BT_NationalTreasure
    treasure.Level = 2;
    town.MyBuildingInfo_data->Buildings = std::vector<pc::BuildingObj>{treasure};
  }
  void TearDown() override {
    datatables::DataTables::instance().Reset();
    UITest::TearDown();
  }
  NationalTreasureInfoUI* Open(std::vector<std::any> args) {
    // As the hub's opener hands its reply over: arguments first, the screen starts after.
    auto* screen =
        ui_->MakePopup<NationalTreasureInfoUI>(ui::PopupType::NationalTreasureInfo, true);
    if (screen) screen->SetQueuedArgs(args);
    Frames(2);
    return screen;
  }
  static pc::AllianceNationalTreasure Entry(NationType n, int level, int count) {
    pc::AllianceNationalTreasure e;
    e.Nation = static_cast<uint16_t>(n);
    e.Level = level;
    e.Count = count;
    return e;
  }
};

// No screen opens the text popup yet; it still shows OK only when there is something to run.
TEST_F(NationalTreasureTest, TheTextPopupShowsOkOnlyWithACallback) {
  auto* popup =
      ui_->MakePopup<NationalTreasureTextPopup>(ui::PopupType::NationalTreasureText, true);
  ASSERT_NE(popup, nullptr);
  Frames(1);
  popup->SetPopup("Title", "Body", nullptr);
  EXPECT_EQ(popup->TitleLabel->Text(), "Title");
  EXPECT_EQ(popup->ExplainLabel->Text(), "Body");
  EXPECT_FALSE(popup->OKSprite->GetObject().ActiveSelf());
  popup->OnClickOK();  // nothing to run
  int ran = 0;
  popup->SetPopup("Title", "Body", [&ran] { ++ran; });
  EXPECT_TRUE(popup->OKSprite->GetObject().ActiveSelf());
  popup->OnClickOK();
  EXPECT_EQ(ran, 1);
  popup->OnClickBackButton();
  Frames(2);
  EXPECT_FALSE(ui_->IsOpenPopup(ui::PopupType::NationalTreasureText));
}

TEST_F(NationalTreasureTest, WithoutAnAllianceBothEffectsShowThePlaceholderAndTheButtonAsksToJoin) {
  auto* screen = Open({});
  ASSERT_NE(screen, nullptr);
  EXPECT_FALSE(screen->isJoinedAlliance);
  EXPECT_EQ(screen->AllianceEffectLabel1->Text(), "String_UI_Nation : 40041");
  EXPECT_EQ(screen->AllianceEffectLabel2->Text(), "String_UI_Nation : 40041");
  Press("NationalTreasureInfoPopup(Clone)/AllianceEffectButton");
  auto* ok = ui_->GetPopupObj<ui::OKPopup>(ui::PopupType::OK);
  ASSERT_NE(ok, nullptr);
  EXPECT_EQ(ok->ExplainLabel->Text(), "String_UI_Nation : 40043");
  EXPECT_FALSE(ui_->IsOpenPopup(ui::PopupType::NationalTreasureAllianceInfo));
}

TEST_F(NationalTreasureTest, TheLordsNationSumsItsMembersAtEveryLevelAndTheListHasEightNations) {
  const std::vector<pc::AllianceNationalTreasure> list = {Entry(NationType::NT_Korea, 1, 2),
                                                          Entry(NationType::NT_Korea, 2, 1),
                                                          Entry(NationType::NT_Rome, 2, 4)};
  auto* screen = Open({std::any(list)});
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->AllianceEffectLabel1->Text(), "String_UI_Nation : 40023");
  EXPECT_EQ(screen->AllianceEffectLabel2->Text(), "String_UI_Nation : 40023");
  Press("NationalTreasureInfoPopup(Clone)/AllianceEffectButton");
  auto* nations = ui_->GetPopupObj<NationalTreasureAllianceInfoPopup>(
      ui::PopupType::NationalTreasureAllianceInfo);
  ASSERT_NE(nations, nullptr);
  Frames(1);
  EXPECT_EQ(nations->grList->Children().size(), 8u);
  ASSERT_EQ(nations->allianceNationalEffectInfoList.size(), 8u);
  // Two members at level 1 (1 each) and one at level 2 (2): 4 from three members. Rome's
  // entry has no row at its level here, so it brings nothing.
  const auto& korea = nations->allianceNationalEffectInfoList[0];
  EXPECT_EQ(korea.nationType, NationType::NT_Korea);
  EXPECT_EQ(korea.userCount, 3);
  EXPECT_FLOAT_EQ(korea.totalValue1, 4.0f);
  EXPECT_FLOAT_EQ(korea.totalValue2, 2.0f);
  EXPECT_EQ(nations->allianceNationalEffectInfoList[1].userCount, 0);
}

}  // namespace
}  // namespace conquest
