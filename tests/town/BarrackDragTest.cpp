#include <string>

#include "base/Format.h"
#include "engine/Input.h"
#include "protocol/TownCommands.h"
#include "protocol/TroopCommands.h"
#include "support/RoutineFakes.h"
#include "town/TownActionsHub.h"
#include "town/TownViewTestSupport.h"
#include "widgets/ScreenDump.h"
#include "widgets/UICamera.h"
#include "widgets/Widget.h"

namespace town::testing {
namespace {

namespace pc = packet_client2continent;
using nDataTables::BuildingState;

class BarrackDragTest : public TownViewTest {
 protected:
  void SetUp() override {
    TownViewTest::SetUp();
    InstallTownActionsHub();
  }
  // A barrack whose training is done, with its collect icon given a touch area of 80 x 80 at
  // `where` (view units, the town's own coordinates).
  engine::Object* DoneBarrack(MyTownUI* town, int pos, engine::Vec3 where) {
    for (auto& b : Buildings()) {
      if (b.Pos == pos) b.State = static_cast<uint16_t>(BuildingState::BuildingState_TrainingDone);
    }
    pc::TownTrainingInfo info;
    info.BuildingPos = pos;
    town->OnFinishUnitTrainingTimer(info);
    engine::Object* icon = town->FindBuildingParts(pos, "collectUnitIcon");
    if (!icon) return nullptr;
    auto* w = icon->GetComponent<widgets::UIWidget>();
    if (!w) w = icon->AddComponent<widgets::UIWidget>();
    w->SetDimensions(80, 80);
    w->SetDepth(50);
    if (!icon->GetComponent<widgets::BoxCollider>()) icon->AddComponent<widgets::BoxCollider>();
    icon->SetPosition(where);
    return icon;
  }
  test::ScopedRoutineServices svc_;
};

TEST_F(BarrackDragTest, ADragAcrossTwoBarrackIconsSendsTwoCollectRequests) {
  MyTownUI* town = OpenTown();
  ASSERT_NE(town, nullptr);
  // Both icons on the line from the depot's point (-380, -60) to the right.
  const engine::Vec3 depot = town->FindBuildPoint(6)->Position();
  ASSERT_NE(DoneBarrack(town, 4, {depot.x + 640, depot.y, depot.z}), nullptr);
  ASSERT_NE(DoneBarrack(town, 5, {depot.x + 760, depot.y, depot.z}), nullptr);
  Frames(1);
  // A finger from the depot's point to past the second icon (screen pixels: the UI's units
  // with the screen's centre at the view's origin).
  const float y = 360 + depot.y;
  ASSERT_TRUE(engine_->GetInput().QueueScriptLine(
      base::Format("drag {0} {1} {2} {1} 40", 640 + depot.x, y, 640 + depot.x + 800)));
  Frames(45);
  ASSERT_EQ(svc_.net.Count(pc::CommandID::CollectTrainedUnit), 2u);
  EXPECT_EQ(svc_.net.Request<pc::ReqCollectTrainedUnit_data>(0)->BuildingPos, 4);
  EXPECT_EQ(svc_.net.Request<pc::ReqCollectTrainedUnit_data>(1)->BuildingPos, 5);
  // The drag started on the depot, so nothing opened there.
  EXPECT_EQ(town->curBuildingBtns.Get(), nullptr);
}

}  // namespace
}  // namespace town::testing
