/*
 * Checks whether a popup that needs a building opens or is refused with a notice, given the states
 * of the lord's buildings. Each test writes a building list into the shared town info, asks for
 * the popup through the check and reads back the notice and the open popups. An opener registered
 * for a popup type receives the chosen building instead.
 */
#include <gtest/gtest.h>

#include "UITestSupport.h"
#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "protocol/CoreRecords.h"
#include "protocol/TownCommands.h"
#include "ui/Popups.h"

namespace ui {
namespace {

using nDataTables::BuildingState;
using nDataTables::BuildingType;

class BuildingCheckTest : public testing::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    core::GameData::MyTownInfo = std::make_shared<core::cMyTownInfo>();
    core::GameData::MyTownInfo->MyBuildingInfo_data =
        std::make_shared<packet_client2continent::RspMyBuildingInfo_data>();
    // Each text carries its own key, so an expected notice such as "refused 10008" also proves
    // which key was looked up.
    for (int key : {0, 10008, 10009, 10011})
      services_.localization.texts[{"String_UI_WorkingList", key}] =
          "refused " + std::to_string(key);
  }
  void TearDown() override {
    // The opener is registered on the class, not on this test's manager, and the one set below
    // captures a local vector by reference; it must not outlive its test.
    UIManager::RegisterBuildingCheckOpener(PopupType::UnitTraining, nullptr);
    UITest::TearDown();
  }
  static void Set(std::vector<std::pair<int, BuildingState>> list) {
    std::vector<packet_client2continent::BuildingObj> out;
    for (auto [pos, state] : list) {
      packet_client2continent::BuildingObj b;
      b.Pos = pos;
      b.Type = static_cast<uint16_t>(BuildingType::BT_FootmanBarrack);
      b.State = static_cast<uint16_t>(state);
      out.push_back(b);
    }
    // The whole list is replaced, so no building of an earlier case stays. SetUp must have created
    // the building info first.
    core::GameData::MyTownInfo->MyBuildingInfo_data->Buildings = out;
  }
  // The notice of a check on the barracks, empty when the popup opened.
  std::string Check(PopupType popup) {
    std::string notice;
    ui_->MakePopup_AfterBuildingCheck(popup, BuildingType::BT_FootmanBarrack,
                                      [&](const std::string& t) { notice = t; });
    return notice;
  }
};

TEST_F(BuildingCheckTest, TheChosenBuildingsStateDecides) {
  using S = BuildingState;
  const struct {
    std::vector<std::pair<int, S>> buildings;
    std::string notice;
  } cases[] = {
      {{}, "refused 10009"},
      {{{1, S::BuildingState_Upgrading}}, "refused 10008"},
      {{{1, S::BuildingState_GateDamagedUpgrade}}, "refused 10008"},
      {{{1, S::BuildingState_CraftingDone}}, "refused 10011"},
      {{{1, S::BuildingState_GreatmanResearchDone}}, "refused 10011"},
      {{{1, S::BuildingState_TreatmentInjuredDone}}, "refused 0"},
      {{{1, S::BuildingState_TreatmentInjured}}, ""},  // the screen shows the treatment
      // Several: an idle one wins over the upgrading one, an upgrading one over the rest.
      {{{1, S::BuildingState_Upgrading}, {2, S::BuildingState_None}}, ""},
      {{{1, S::BuildingState_CraftingDone}, {2, S::BuildingState_Upgrading}}, "refused 10008"},
      {{{1, S::BuildingState_TreatmentInjuredDone}, {2, S::BuildingState_TreatmentInjured}}, ""},
  };
  for (const auto& c : cases) {
    Set(c.buildings);
    EXPECT_EQ(Check(PopupType::Academy), c.notice) << ::testing::PrintToString(c.buildings.size());
    EXPECT_EQ(ui_->IsOpenPopup(PopupType::Academy), c.notice.empty());
    // The same popup type is asked for in every case; left open, it would make the next refusal
    // look like an opening.
    ui_->CloseAllPopup();
  }
}

TEST_F(BuildingCheckTest, UnitTrainingGetsTheIdleBarrackAndAllianceMembersNeedAnAlliance) {
  std::vector<int32_t> opened;
  UIManager::RegisterBuildingCheckOpener(
      PopupType::UnitTraining,
      [&](const packet_client2continent::BuildingObj& b) { opened.push_back(b.Pos); });
  // The upgrading barrack comes first, so receiving position 2 shows that the choice goes by state
  // and not by list order.
  Set({{1, BuildingState::BuildingState_Upgrading}, {2, BuildingState::BuildingState_None}});
  EXPECT_EQ(Check(PopupType::UnitTraining), "");
  EXPECT_EQ(opened, std::vector<int32_t>{2});

  services_.localization.texts[{"String_UI_Alliance", 40124}] = "Join an alliance first";
  // This refusal does not come through the notice callback, so the notice stays empty although
  // nothing opened; the text is looked for on the screen instead.
  EXPECT_EQ(Check(PopupType::AllianceMember), "");
  EXPECT_FALSE(ui_->IsOpenPopup(PopupType::AllianceMember));
  EXPECT_NE(Dump().find("Join an alliance first"), std::string::npos);
}

}  // namespace
}  // namespace ui
