/*
 * Opens the drag options panel over a town camera, enters a new strength and accepts it, which
 * must write the value to the camera and hide the town options.
 */
#include <gtest/gtest.h>

#include "town/TownCamera.h"
#include "town/TownViewTestSupport.h"
#include "ui/DragTest.h"
#include "widgets/UIInput.h"

namespace town::testing {
namespace {

TEST_F(TownViewTest, TheDragPanelEditsTheTownCamera) {
  MyTownUI* town = OpenTown();
  ASSERT_NE(town, nullptr);
  auto* cam = town->GetObject().CreateChild("TownCamera")->AddComponent<UIDraggableTownCamera>();
  auto* panel = widgets::CreateView<ui::DragTest>(*engine_, "", root_, "DragTest");
  panel->OpenDragOption();
  ASSERT_TRUE(panel->townOption->ActiveSelf());
  auto* strength =
      panel->GetObject().Find("TownOption/strengthTown")->GetComponent<widgets::UIInput>();
  EXPECT_EQ(strength->Value(), "9");
  // Differs from the 9 shown at opening, so the camera check cannot pass on an unchanged value.
  strength->SetValue("12.5");
  panel->OnAccept();
  EXPECT_FLOAT_EQ(cam->strength, 12.5f);
  EXPECT_FALSE(panel->townOption->ActiveSelf());
}

}  // namespace
}  // namespace town::testing
