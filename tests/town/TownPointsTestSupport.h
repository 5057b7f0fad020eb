// The town view over the sample town with extra build points for buildings the sample lacks,
// a server clock the test sets (both clocks at 1000 s), and the look a test takes at a point's
// parts and taps on them.
#pragma once

#include <string>
#include <vector>

#include "routine/HubNet.h"
#include "support/RoutineFakes.h"
#include "town/TownViewTestSupport.h"
#include "widgets/Controls.h"
#include "widgets/ScreenDump.h"

namespace town::testing {

class TownPointsTest : public TownViewTest {
 protected:
  static constexpr int64_t kSec = 1'000'000'000LL;

  void SetUp() override {
    TownViewTest::SetUp();
    previousNet_ = core::services::Set<routine::HubNet>(&net_);
    net_.tick = net_.time = 1000 * kSec;
  }
  void TearDown() override {
    engine_.reset();  // what the frames left runs before the clock goes
    core::services::Set<routine::HubNet>(previousNet_);
    TownViewTest::TearDown();
  }
  // A build point of the scene and its sheet row (open from castle level 1), with a building.
  void AddPoint(int pos, nDataTables::BuildingGroupType group, BuildingType type, int level = 1,
                uint16_t state = 0) {
    nDataTables::cBuildingPoint_Attribute row;
    row.Buildpoint_IDX = pos;
    row.Open_level = 1;
    row.BuildingGroup = group;
    BuildingSheets().BuildingPoint_Attribute.push_back(row);
    Buildings().push_back(Building(pos, type, level, state));
    extraPoints_.push_back(pos);
  }
  // The town opened, with the extra points added to its scene and drawn.
  MyTownUI* Open() {
    MyTownUI* town = OpenTown();
    engine::Object* points = town->GetObject().Find("BuildPoints");
    for (int pos : extraPoints_) {
      if (!points->Find(std::to_string(pos))) points->CreateChild(std::to_string(pos));
      town->SetBuildingAtPoint(pos);
    }
    return town;
  }
  static std::vector<std::string> PartNames(MyTownUI* town, int pos) {
    std::vector<std::string> out;
    if (engine::Object* parts = town->FindBuildingPartsTarget(pos)) {
      for (engine::Object* c : parts->Children()) out.push_back(c->Name());
    }
    return out;
  }
  // As a person taps: by the part's path on the screen.
  void Tap(engine::Object* o) {
    ASSERT_NE(o, nullptr);
    widgets::ScreenDriver screen(*engine_);
    EXPECT_TRUE(screen.Tap(widgets::WidgetPath(*o))) << screen.LastError();
    Frames(2);
  }
  // A drag from elsewhere passing over the part.
  static void DragOver(engine::Object* o) {
    ASSERT_NE(o, nullptr);
    o->GetComponent<widgets::UIEventTrigger>()->OnDragOver(nullptr);
  }

  std::vector<int> extraPoints_;
  test::FakeHubNet net_;

 private:
  routine::HubNet* previousNet_ = nullptr;
};

}  // namespace town::testing
