/*
 * Checks which building of a requested type CheckBuildingForPopup chooses from a town, and which
 * refusal it reports with the hub's flag and with the UI manager's. A table row lists building
 * states in order; the loop turns them into hospitals behind one castle, calls the function with
 * the flag true and then false, and compares both results with the row. The calls share only the
 * town, so a further rule needs just another row.
 */
#include <gtest/gtest.h>

#include <vector>

#include "rules/town/BuildingCheck.h"

namespace rules {
namespace {

using nDataTables::BuildingState;
using nDataTables::BuildingType;
using R = BuildingRefusal;
using S = BuildingState;

// One table for both callers: the hub refuses a treating building, the UI manager does not.
TEST(BuildingCheck, TheChosenBuildingsStateDecidesForBothCallers) {
  const struct {
    std::vector<S> states;  // the lord's buildings of the type, in list order
    R hub, ui;
    int chosen;  // index of the chosen building, -1 for none
  } cases[] = {
      {{}, R::NotExist, R::NotExist, -1},
      {{S::BuildingState_None}, R::None, R::None, 0},
      {{S::BuildingState_Upgrading}, R::Upgrading, R::Upgrading, 0},
      {{S::BuildingState_GateDamagedUpgrade}, R::Upgrading, R::Upgrading, 0},
      {{S::BuildingState_TreatmentInjured}, R::Treating, R::None, 0},
      {{S::BuildingState_TreatmentInjuredDone}, R::TreatmentDone, R::TreatmentDone, 0},
      {{S::BuildingState_CraftingDone}, R::WaitCollect, R::WaitCollect, 0},
      {{S::BuildingState_GreatmanResearchDone}, R::WaitCollect, R::WaitCollect, 0},
      {{S::BuildingState_GreatmanResearch}, R::None, R::None, 0},
      {{S::BuildingState_ResearchDone}, R::None, R::None, 0},
      // Several: idle, then treating, then upgrading, then the first.
      {{S::BuildingState_Upgrading, S::BuildingState_None}, R::None, R::None, 1},
      {{S::BuildingState_Upgrading, S::BuildingState_TreatmentInjured}, R::Treating, R::None, 1},
      {{S::BuildingState_CraftingDone, S::BuildingState_GateDamagedUpgrade},
       R::Upgrading,
       R::Upgrading,
       1},
      {{S::BuildingState_CraftingDone, S::BuildingState_TreatmentInjuredDone},
       R::WaitCollect,
       R::WaitCollect,
       0},
  };
  for (const auto& c : cases) {
    std::vector<packet_client2continent::BuildingObj> town;
    packet_client2continent::BuildingObj other;  // another type never counts
    // With this castle in front, the row without states still gives a town that is not empty, so
    // NotExist must come from the type filter.
    other.Type = static_cast<uint16_t>(BuildingType::BT_Castle);
    town.push_back(other);
    for (S s : c.states) {
      packet_client2continent::BuildingObj b;
      b.Type = static_cast<uint16_t>(BuildingType::BT_Hospital);
      b.State = static_cast<uint16_t>(s);
      // Read before the push, so it equals the index in town: the first hospital gets 1, the
      // second 2.
      b.Pos = static_cast<int32_t>(town.size());
      town.push_back(b);
    }
    SCOPED_TRACE(::testing::PrintToString(c.states.size()) + " buildings, first state " +
                 (c.states.empty() ? "-" : std::to_string(static_cast<int>(c.states[0]))));
    const auto hub = CheckBuildingForPopup(town, BuildingType::BT_Hospital, true);
    const auto ui = CheckBuildingForPopup(town, BuildingType::BT_Hospital, false);
    EXPECT_EQ(hub.refusal, c.hub);
    EXPECT_EQ(ui.refusal, c.ui);
    // The flag may change the refusal but not the choice.
    EXPECT_EQ(hub.building, ui.building);
    // Less one for the castle: with Upgrading then None, the idle hospital has position 2, which
    // gives 1.
    EXPECT_EQ(hub.building ? hub.building->Pos - 1 : -1, c.chosen);
  }
}

}  // namespace
}  // namespace rules
