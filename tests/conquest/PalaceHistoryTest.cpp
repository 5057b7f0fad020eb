// The palace's paged histories: neighbours by id (the grant history's gap ends what is shown
// below it), pages merged without repeats, when an older page may be asked, and the battle
// record's words only for a battle type and object the sheet names.
#include <memory>
#include <vector>

#include "conquest/palace/EmperorScreens.h"
#include "conquest/palace/PalaceDepot.h"
#include "protocol/BattleRecords.h"
#include "tables/DataTables.h"
#include "tables/groups/PalaceTable.h"
#include "ui/PopupType.h"
#include "ui/UITestSupport.h"
#include "ui/UIText.h"

namespace conquest {
namespace {

namespace pc = packet_client2continent;
using nDataTables::FieldObjType;

std::vector<pc::PalaceHistoryBattleInfo> Battles(int count) {
  std::vector<pc::PalaceHistoryBattleInfo> list(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) list[static_cast<std::size_t>(i)].ID = i + 1;
  return list;
}

TEST(PalaceHistoryIdsTest, NeighboursPagesAndOrder) {
  std::vector<pc::PalaceHistoryTreasureInfo> grants(3);
  grants[0].ID = 5;
  grants[1].ID = 7;
  grants[2].ID = 8;
  palace::SortNewestFirst(grants);
  EXPECT_EQ(palace::Ids(grants), (std::vector<int64_t>{8, 7, 5}));
  // Consecutive ids only: below 7 is nothing, though 5 is held.
  EXPECT_EQ(palace::ExactId(grants, 7 - 1), std::nullopt);
  EXPECT_EQ(palace::ExactId(grants, 8 - 1), std::optional<int64_t>(7));
  // The nearest held, whatever the gap.
  EXPECT_EQ(palace::NearestId(grants, 7, false), std::optional<int64_t>(5));
  EXPECT_EQ(palace::NearestId(grants, 7, true), std::optional<int64_t>(8));
  EXPECT_EQ(palace::NearestId(grants, 8, true), std::nullopt);
  // A page that overlaps what is held adds only the new entries.
  std::vector<pc::PalaceHistoryTreasureInfo> page(2);
  page[0].ID = 5;
  page[1].ID = 4;
  palace::TakePage(grants, page);
  EXPECT_EQ(palace::Ids(grants), (std::vector<int64_t>{8, 7, 5, 4}));
}

class PalaceHistoryPopupTest : public ui::testing::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    RegisterPalaceDepotScreens();
    RegisterEmperorScreens();
  }
  void TearDown() override {
    datatables::DataTables::instance().Reset();
    UITest::TearDown();
  }
};

TEST_F(PalaceHistoryPopupTest, AnOlderPageIsAskedOnlyAfterAFullFirstPage) {
  struct Case {
    int first;
    bool getable;
  };
  for (const Case& c : {Case{29, false}, Case{30, true}, Case{0, false}}) {
    auto* record = ui_->MakePopup<PalaceBattleRecordPopup>(ui::PopupType::PalaceBattleRecord);
    ASSERT_NE(record, nullptr);
    record->SetInfo(FieldObjType::FO_Palace, Battles(c.first));
    EXPECT_EQ(record->getable, c.getable) << c.first;
    EXPECT_EQ(record->emptyObj->ActiveSelf(), c.first == 0);
    // Newest first.
    if (c.first > 0) {
      EXPECT_EQ(record->historyList.front().ID, c.first);
    }
    ui_->ClosePopup(ui::PopupType::PalaceBattleRecord);
    Frames(1);
  }
  auto* grants = ui_->MakePopup<PalaceGrantHistoryPopup>(ui::PopupType::PalaceGrantHistory);
  grants->SetInfo(nDataTables::RoyalGiftType::RGT_RoyalGift1, {});
  EXPECT_FALSE(grants->getable);
  EXPECT_TRUE(grants->emptyObj->ActiveSelf());
}

TEST_F(PalaceHistoryPopupTest, ARecordWithoutItsSheetRowOrOfAnUnknownTypeHasNoWords) {
  auto table = std::make_shared<nDataTables::cPalaceTable>();
  nDataTables::cPalaceBattleHistory_Display row;
  row.PalaceHistoryBattleType = static_cast<nDataTables::PalaceHistoryBattleType>(7);
  row.FieldObjType = FieldObjType::FO_Palace;
  row.PalaceHistoryStringIDX = 1;
  table->PalaceBattleHistory_Display.push_back(row);
  datatables::Install(table);
  pc::PalaceHistoryBattleInfo e;
  e.FOType = static_cast<uint16_t>(FieldObjType::FO_Palace);
  e.PHBType = 7;  // a row, but no words for its type
  EXPECT_EQ(PalaceBattleRecordText(e), "");
  e.PHBType = 1;  // words, but no row
  EXPECT_EQ(PalaceBattleRecordText(e), "");
}

TEST_F(PalaceHistoryPopupTest, TheHallWithoutEmperorsThenAFullPageWithAnEmperorWithoutWords) {
  auto* hall = ui_->MakePopup<EmperorHallPopup>(ui::PopupType::EmperorHall);
  ASSERT_NE(hall, nullptr);
  hall->SetInfo({});
  EXPECT_TRUE(hall->noEmperorObj->ActiveSelf());
  EXPECT_FALSE(hall->emperorObj->ActiveSelf());
  EXPECT_TRUE(hall->emptyObj->ActiveSelf());
  EXPECT_FALSE(hall->getable);
  std::vector<pc::PalaceHistoryEmperorInfo> page(30);
  for (int i = 0; i < 30; ++i) {
    page[static_cast<std::size_t>(i)].ID = i + 1;
    page[static_cast<std::size_t>(i)].Generation = i + 1;
    page[static_cast<std::size_t>(i)].LordNickname = "Aldwin";
  }
  hall->SetInfo(page);
  EXPECT_TRUE(hall->getable);  // a full first page: older ones may exist
  EXPECT_FALSE(hall->emptyObj->ActiveSelf());
  EXPECT_EQ(hall->historyList.front().ID, 30);
  Frames(1);
  auto* top = widgets::FindByPath(hall->GetObject(), "Scroll/Table/Row");
  ASSERT_NE(top, nullptr);
  auto* row = top->GetComponent<EmperorHallList>();
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->entry.ID, 30);
  EXPECT_EQ(row->messageLabel->Text(), ui::LocalText("String_UI_Palace", 135));
}

}  // namespace
}  // namespace conquest
