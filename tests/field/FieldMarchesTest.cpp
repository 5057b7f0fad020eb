// March objects on the map: reconciliation with the march list and creation one per frame.
#include "field/FieldMarches.h"
#include "field/FieldTestSupport.h"
#include "protocol/MarchRecords.h"
#include "widgets/Label.h"

namespace field::testing {
namespace {

using nDataTables::FieldObjType;
constexpr int64_t kSec = 1000000000;

class FieldMarchesTest : public FieldViewTest {
 protected:
  void SetUp() override {
    FieldViewTest::SetUp();
    FieldMarches::singleMarchList = [this] { return &list_; };
    FieldMarches::Install();
    view_ = Enter();
    services_.transport.serverTick = 100 * kSec;
  }
  void TearDown() override {
    FieldMarches::singleMarchList = nullptr;
    FieldObject::createMarchObject = nullptr;
    FieldObject::clearMarches = nullptr;
    FieldViewTest::TearDown();
  }
  static pc::FieldSingleMarch March(const std::string& id, FieldObjType to, uint16_t state,
                                    uint16_t purpose, int64_t endSec) {
    pc::FieldSingleMarch m;
    m.MarchUUID = id;
    m.LordID = "lord-" + id;
    m.DstFOType = static_cast<uint16_t>(to);
    m.CurrentState = state;
    m.Purpose = purpose;
    m.Line = std::make_shared<pc::MarchLineInfo>();
    m.Line->EndTick = endSec * kSec;
    m.Line->PosTo = std::make_shared<pc::MarchLinePos>();
    m.Line->PosTo->Pos = std::vector<float>{505.5f, 505.5f};
    return m;
  }
  MarchObject* Find(const std::string& id) {
    for (MarchObject* m : FieldMarches::Objects())
      if (m->marchInfo.MarchUUID == id) return m;
    return nullptr;
  }
  std::vector<pc::FieldSingleMarch> list_;
  FieldObject* view_ = nullptr;
};

TEST_F(FieldMarchesTest, FiveNewMarchesAppearOverFiveFrames) {
  for (int i = 0; i < 5; ++i)
    list_.push_back(March("m" + std::to_string(i), FieldObjType::FO_Food, 1, 1, 200));
  view_->OnMarchListByViewportOfBoth();
  std::vector<size_t> counts;
  for (int f = 0; f < 6; ++f) {
    Frames(1);
    counts.push_back(FieldMarches::Objects().size());
  }
  EXPECT_EQ(counts, (std::vector<size_t>{1, 2, 3, 4, 5, 5}));
  // A speed-up moves the end of a march on its way.
  list_[2].Line->EndTick = 150 * kSec;
  view_->OnMarchListByViewportOfBoth();
  EXPECT_EQ(Find("m2")->marchInfo.EndTick, 150 * kSec);
  // The dump shows the time left on the way.
  EXPECT_NE(Dump().find("tMarchGroup/March/lbTime UILabel"), std::string::npos);
}

TEST_F(FieldMarchesTest, AnAttackOnATownPastItsEndEntersBattleOnce) {
  list_.push_back(March("a", FieldObjType::FO_Town, 1, 1, 101));
  view_->OnMarchListByViewportOfBoth();
  Frames(2);
  ASSERT_NE(Find("a"), nullptr);
  services_.transport.serverTick = 102 * kSec;
  for (int round = 0; round < 3; ++round) {
    view_->OnMarchListByViewportOfBoth();
    Frames(1);
  }
  EXPECT_EQ(Find("a")->curMarchState, MarchState::MoveToBattlePos);
  EXPECT_EQ(Find("a")->battleSwitches, 1);
}

TEST_F(FieldMarchesTest, AReturningGathererIsDestroyedAndThenRecreated) {
  list_.push_back(March("g", FieldObjType::FO_Food, 2, 1, 90));
  view_->OnMarchListByViewportOfBoth();
  Frames(2);
  MarchObject* first = Find("g");
  ASSERT_NE(first, nullptr);
  list_[0].CurrentState = 4;  // on its way home
  list_[0].Line->EndTick = 300 * kSec;
  view_->OnMarchListByViewportOfBoth();
  EXPECT_EQ(first->curMarchState, MarchState::Destroy);
  Frames(3);
  MarchObject* back = Find("g");
  ASSERT_NE(back, nullptr);
  EXPECT_NE(back, first);
  EXPECT_EQ(back->marchInfo.Progress, 4);
  EXPECT_EQ(FieldMarches::Objects().size(), 1u);
}

}  // namespace
}  // namespace field::testing
