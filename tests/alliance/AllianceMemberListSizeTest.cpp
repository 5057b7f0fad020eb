// The member panel of a huge alliance: each rank group keeps a few recycled cells whatever the
// server lists, counts the members kept (no more than an alliance holds), and shows a member of
// a rank the client does not know.
#include <string>
#include <vector>

#include "alliance/AllianceEntryFixture.h"
#include "alliance/AllianceMemberPopup.h"
#include "alliance/AllianceMemberScreens.h"
#include "core/GameConst.h"

namespace alliance_test {
namespace {

class AllianceMemberListSizeTest : public AllianceEntryTest {
 protected:
  void SetUp() override {
    AllianceEntryTest::SetUp();
    alliance::RegisterAllianceMemberScreens();
  }
  static void AddMembers(int count, uint16_t rank, const std::string& prefix) {
    auto& list = *core::GameData::MyAllianceInfo->AllianceMemberPrivateList_data->List;
    for (int i = 0; i < count; ++i) {
      pc::AllianceLordProfile m;
      m.LordID = "lord-" + prefix + std::to_string(i);
      m.Nickname = prefix + std::to_string(i);
      m.PGLevel = rank;
      list.push_back(std::move(m));
    }
  }
  static std::size_t CellsUnder(engine::Object& popup, const std::string& grid) {
    engine::Object* o = widgets::FindByPath(popup, grid);
    return o ? o->Children().size() : 0;
  }
};

TEST_F(AllianceMemberListSizeTest, AHundredThousandMembersMakeAFewCellsPerGroup) {
  Join(5);
  AddMembers(100'000, 1, "m");
  auto* panel = Open<alliance::AllianceMemberPopup>(ui::PopupType::AllianceMember);
  ASSERT_NE(panel, nullptr);
  engine::Object& o = panel->GetObject();
  // The leader and the first of the rest, up to what an alliance holds.
  EXPECT_EQ(Text(o, "Table/Rank1/Header/Count"),
            "0/" + std::to_string(core::GameConst::MaxAllianceMember - 1));
  EXPECT_EQ(Text(o, "Table/Rank1/Grid/1/Name"), "m0");
  EXPECT_EQ(Text(o, "Table/Rank1/Grid/2/Name"), "m1");
  EXPECT_LE(CellsUnder(o, "Table/Rank1/Grid"), 12u);
  // A refill with fewer members reuses the same cells.
  auto& list = *core::GameData::MyAllianceInfo->AllianceMemberPrivateList_data->List;
  list.resize(3);
  panel->OnUpdateAllianceMemberPrivateList();
  Frames(1);
  EXPECT_LE(CellsUnder(o, "Table/Rank1/Grid"), 12u);
  EXPECT_EQ(Text(o, "Table/Rank1/Header/Count"), "0/2");
  EXPECT_EQ(Text(o, "Table/Rank1/Grid/2/Name"), "m1");
  EXPECT_FALSE(Shown(o, "Table/Rank1/Grid/3"));
}

TEST_F(AllianceMemberListSizeTest, AMemberOfAnUnknownRankIsListedWithTheLowest) {
  Join(5);
  for (uint16_t rank : {0, 6, 65535}) AddMembers(1, rank, "odd" + std::to_string(rank) + "-");
  auto* panel = Open<alliance::AllianceMemberPopup>(ui::PopupType::AllianceMember);
  ASSERT_NE(panel, nullptr);
  engine::Object& o = panel->GetObject();
  EXPECT_EQ(Text(o, "Table/Rank1/Header/Count"), "0/3");
  EXPECT_EQ(Text(o, "Table/Rank1/Grid/1/Name"), "odd0-0");
  EXPECT_EQ(Text(o, "Table/Rank1/Grid/3/Name"), "odd65535-0");
}

}  // namespace
}  // namespace alliance_test
