#include <gtest/gtest.h>

#include "tables/groups/DisplayEffectTable.h"
#include "town/TownEffectView.h"
#include "town/TownViewTestSupport.h"

namespace town::testing {
namespace {

using nDataTables::DisplayEffect;

// Building effects through the real town view: copies land under the point's parts.
TEST_F(TownViewTest, BuildingEffectsLandUnderTheBuildPointsParts) {
  MyTownUI* town = OpenTown();
  ASSERT_NE(town, nullptr);
  ASSERT_NE(town->GetObject().GetComponent<TownEffectView>(), nullptr);
  nDataTables::cDisplayEffectMapping row;
  row.PrefabRoute = "UI\\\\MyTown\\\\Common";
  row.PrefabName = "BuildingSleep";
  row.DisplayEffect = DisplayEffect::DE_effect_combatpower_up_notipopup;
  datatables::DisplayEffectTable()->DisplayEffectMapping.push_back(row);

  auto* fx = ui::EffectManager::instance();
  fx->Play_Building(row.DisplayEffect, BuildingType::BT_Academy);
  engine::Object* copy = town->FindBuildingParts(3, "buildingSleep");
  ASSERT_NE(copy, nullptr);
  EXPECT_TRUE(copy->ActiveInHierarchy());

  // The fade-out form moves the town camera to the building first, then places the copy.
  auto parts = [&] {
    engine::Object* p = town->FindBuildingPartsTarget(2);
    return p ? p->Children().size() : 0u;
  };
  const size_t before = parts();
  int calls = 0;
  fx->Play_BuildingFadeOut(row.DisplayEffect, BuildingType::BT_Gate, [&] { ++calls; });
  EXPECT_EQ(parts(), before);
  Frames(120);
  EXPECT_EQ(parts(), before + 1);
  EXPECT_EQ(calls, 1);

  // Once the town view is gone the effects place nothing.
  engine_->Destroy(&town->GetObject());
  Frames(1);
  fx->Play_Building(row.DisplayEffect, BuildingType::BT_Academy);
  Frames(1);
}

}  // namespace
}  // namespace town::testing
