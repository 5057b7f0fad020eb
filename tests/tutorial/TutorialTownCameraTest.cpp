// The town camera a forced tutorial sets at the start of its first step: over the shipped town
// view, once per tutorial popup and only from a step's first scene.
#include <gtest/gtest.h>

#include "tables/groups/TutorialTable.h"
#include "town/MyTownUI.h"
#include "town/TownCamera.h"
#include "town/TownViewTestSupport.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialPopup.h"

namespace tutorial::testing {
namespace {

class TutorialTownCameraTest : public town::testing::TownViewTest {
 protected:
  void SetUp() override {
    TownViewTest::SetUp();
    TutorialManager::instance()->Clear();
    RegisterTutorialPopup();
  }
  void TearDown() override {
    TutorialManager::instance()->Clear();
    TownViewTest::TearDown();
  }
  // The town opened with a tutorial popup over it; the camera is the town's.
  TutorialPopup* OpenOverTown() {
    town::MyTownUI* town = OpenTown();
    if (!town || !town->TownCamera()) return nullptr;
    cam_ = town->TownCamera();
    return ui_->MakePopup<TutorialPopup>(ui::PopupType::Tutorial);
  }
  static nDataTables::cForcedTutorial_Scenario Row(float x, float y, float zoom) {
    nDataTables::cForcedTutorial_Scenario row;
    row.StepIDX = 1;
    row.PosX = x;
    row.PosY = y;
    row.Zoom = zoom;
    return row;
  }
  town::UIDraggableTownCamera* cam_ = nullptr;
};

TEST_F(TutorialTownCameraTest, FirstSceneOfTheFirstStepPlacesTheCameraOncePerPopup) {
  TutorialPopup* popup = OpenOverTown();
  ASSERT_TRUE(popup);
  town::UIDraggableTownCamera& cam = *cam_;
  const engine::Vec3 before = cam.GetObject().LocalPosition();

  // A later scene of the step leaves the camera.
  popup->SetCamera(1, Row(120, -80, 1));
  EXPECT_EQ(cam.GetObject().LocalPosition().x, before.x);

  popup->SetCamera(0, Row(120, -80, 1));
  EXPECT_EQ(cam.GetObject().LocalPosition().x, 120);
  EXPECT_EQ(cam.GetObject().LocalPosition().y, -80);
  EXPECT_FLOAT_EQ(cam.ZoomSize(), cam.SizeForWorldZoom(1));

  // The next step's first scene does not move it again.
  popup->SetCamera(0, Row(300, 300, 1.2f));
  EXPECT_EQ(cam.GetObject().LocalPosition().x, 120);
}

TEST_F(TutorialTownCameraTest, ARowWithoutACameraLeavesItWhereItIs) {
  TutorialPopup* popup = OpenOverTown();
  ASSERT_TRUE(popup);
  town::UIDraggableTownCamera& cam = *cam_;
  const engine::Vec3 before = cam.GetObject().LocalPosition();
  const float size = cam.ZoomSize();
  popup->SetCamera(0, Row(0, 0, 0));
  EXPECT_EQ(cam.GetObject().LocalPosition().x, before.x);
  EXPECT_EQ(cam.GetObject().LocalPosition().y, before.y);
  EXPECT_FLOAT_EQ(cam.ZoomSize(), size);
}

}  // namespace
}  // namespace tutorial::testing
