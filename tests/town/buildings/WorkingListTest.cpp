#include <string>

#include "core/GameData.h"
#include "town/buildings/BuildingTestSupport.h"
#include "town/buildings/BuildingsCommon.h"
#include "town/buildings/WorkingListPopup.h"

namespace town::testing {
namespace {

using nDataTables::BuildHammerSlot;
using nDataTables::BuildHammerType;
using nDataTables::BuildingState;
using nDataTables::TownBuildHammerWorkState;
using nDataTables::WorkinglistNotiCountType;

class WorkingListTest : public BuildingScreenTest {
 protected:
  void TearDown() override {
    core::GameData::WorkingListCountList.clear();
    BuildingScreenTest::TearDown();
  }
  engine::Object* OpenList() {
    ui_->MakePopup<WorkingListPopup>(ui::PopupType::WorkingList);
    Frames(2);
    return ui_->GetPopupObj(ui::PopupType::WorkingList);
  }
  static bool On(engine::Object* root, const std::string& path) {
    engine::Object* o = root->Find(path);
    auto* t = o ? o->GetComponent<widgets::UIToggle>() : nullptr;
    return t && t->Value();
  }
  static bool Shown(engine::Object* root, const std::string& path) {
    engine::Object* o = root->Find(path);
    return o && o->ActiveInHierarchy();
  }
  static void SetAcademy(BuildingState state) {
    for (auto& b : Buildings()) {
      if (b.Type == static_cast<uint16_t>(BuildingType::BT_Academy))
        b.State = static_cast<uint16_t>(state);
    }
  }
};

TEST_F(WorkingListTest, NoWorkOpensTheShortcutsAndOneResearchOnlyItsSection) {
  engine::Object* list = OpenList();
  ASSERT_NE(list, nullptr);
  EXPECT_FALSE(On(list, "LeftToggle"));
  EXPECT_TRUE(On(list, "RightToggle"));
  // a missing facility leaves the section its one placeholder row
  EXPECT_EQ(Text(list, "Left/5/Items/1/Empty").rfind("Build a ", 0), 0u);
  EXPECT_EQ(list->Find("Left/5/Items/2"), nullptr);
  ui_->CloseAllPopup();
  Frames(1);

  SetAcademy(BuildingState::BuildingState_Research);
  list = OpenList();
  EXPECT_TRUE(On(list, "LeftToggle"));
  EXPECT_FALSE(On(list, "RightToggle"));
  for (int kind = 1; kind <= 6; ++kind)
    EXPECT_EQ(On(list, "Left/" + std::to_string(kind) + "/Toggle"), kind == 3) << kind;
}

TEST_F(WorkingListTest, TheBadgeAddsTheSectionsCountKinds) {
  core::GameData::WorkingListCountList[WorkinglistNotiCountType::Collect_FootmanBarrack] = 1;
  core::GameData::WorkingListCountList[WorkinglistNotiCountType::Collect_SiegeBarrack] = 1;
  core::GameData::WorkingListCountList[WorkinglistNotiCountType::Collect_Technology] = 0;
  engine::Object* list = OpenList();
  EXPECT_TRUE(Shown(list, "Left/4/Noti"));
  EXPECT_EQ(Text(list, "Left/4/Noti"), "2");
  EXPECT_FALSE(Shown(list, "Left/3/Noti"));
}

TEST_F(WorkingListTest, AnUpgradeIsFreeOnlyInsideTheWindow) {
  struct Case {
    int64_t left;
    bool free;
  };
  for (const Case c : {Case{300, false}, Case{299, true}}) {
    SetHammers({Hammer(BuildHammerType::BHT_Permanent, BuildHammerSlot::BHS_First,
                       TownBuildHammerWorkState::TBHWS_Upgrading, 11,
                       buildings::ServerTick() + c.left * kSec)});
    engine::Object* list = OpenList();
    EXPECT_EQ(Text(list, "Left/2/Items/1/Btn/Button/Label") == "Free", c.free) << c.left;
    EXPECT_EQ(Shown(list, "Left/2/Items/1/Btn/Button/Noti"), c.free) << c.left;
    if (!c.free) {
      // help when the alliance allows it, else the gold and item pair
      EXPECT_TRUE(Shown(list, "Left/2/Items/1/Pair") ||
                  Text(list, "Left/2/Items/1/Btn/Button/Label") == "Help")
          << c.left;
    }
    EXPECT_TRUE(On(list, "Left/2/Toggle"));
    ui_->CloseAllPopup();
    Frames(1);
  }
}

TEST_F(WorkingListTest, WorkSlotsShowInSlotOrderAndTheAcademyShortcutCollectsFirst) {
  SetHammers({Hammer(BuildHammerType::BHT_Period, BuildHammerSlot::BHS_Second,
                     TownBuildHammerWorkState::TBHWS_Idle),
              Hammer(BuildHammerType::BHT_Permanent, BuildHammerSlot::BHS_First,
                     TownBuildHammerWorkState::TBHWS_Idle)});
  SetAcademy(BuildingState::BuildingState_ResearchDone);
  engine::Object* list = OpenList();
  auto sprite = [&](int n) {
    engine::Object* o = list->Find("Left/2/Items/" + std::to_string(n) + "/Wait/Sprite");
    auto* s = o ? o->GetComponent<widgets::UISprite>() : nullptr;
    return s ? s->SpriteName() : std::string("<none>");
  };
  EXPECT_EQ(sprite(1), "icon_buildhammer");
  EXPECT_EQ(sprite(2), "icon_buildhammer2");
  // shortcuts in table order; one whose building the town lacks shows the lock
  EXPECT_TRUE(Shown(list, "Shortcuts/2/Lock"));   // hospital
  EXPECT_FALSE(Shown(list, "Shortcuts/3/Lock"));  // academy
  // a finished research: its row offers the collect
  EXPECT_EQ(Text(list, "Left/3/Items/1/Btn/Button/Label"), "Collect");
  Tap(list->Find("Left/3/Items/1/Btn/Button"));
  EXPECT_EQ(Sent(pc::CommandID::CollectTownTech), 1u);
}

TEST_F(WorkingListTest, AnExpiredRentalOffersTheRentalAtTheItemsPrice) {
  SetHammers({Hammer(BuildHammerType::BHT_Period, BuildHammerSlot::BHS_Second,
                     TownBuildHammerWorkState::TBHWS_Idle, 0, 0, /*active=*/false)});
  engine::Object* list = OpenList();
  EXPECT_EQ(Text(list, "Left/2/Items/1/Wait/Label"), "The rental has run out.");
  EXPECT_FALSE(On(list, "Left/2/Toggle"));  // a waiting row leaves the section folded
  Tap(list->Find("Left/2/Items/1/Btn/Button"));
  engine::Object* pay = ui_->GetPopupObj(ui::PopupType::UseGoldCoin);
  ASSERT_NE(pay, nullptr);
  EXPECT_EQ(Text(pay, "GoldCoin"), "100");
}

}  // namespace
}  // namespace town::testing
