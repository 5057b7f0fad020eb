// The prison history: paging by rows 18 and 19 of a page, the end of the list, a failed page
// that can be asked for again, and the texts of the entry kinds.
#include "ScreenTestSupport.h"
#include "town/buildings/PrisonerHistoryListPopup.h"

namespace town::testing {
namespace {

namespace pc = packet_client2continent;

std::vector<pc::TownPrisonResult> Page(int n, uint16_t type = 1) {
  std::vector<pc::TownPrisonResult> out(static_cast<std::size_t>(n));
  for (auto& e : out) e.HistoryType = type;
  return out;
}

class PrisonerHistoryListTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    ScreenRequests().reqGetPrisonHistory = [this](int page, std::function<void()> failed) {
      pages.push_back(page);
      fail = std::move(failed);
    };
  }
  PrisonerHistoryListPopup* Open(std::vector<pc::TownPrisonResult> first) {
    auto* p = ui_->MakePopup<PrisonerHistoryListPopup>(ui::PopupType::PrisonerHistoryList);
    p->SetInfo(first);
    return p;
  }
  std::vector<int> pages;
  std::function<void()> fail;
};

TEST_F(PrisonerHistoryListTest, PagesAreAskedOnceEachUntilAShortPageEndsTheList) {
  PrisonerHistoryListPopup* short_ = Open(Page(7));
  EXPECT_TRUE(short_->endOfList);
  EXPECT_TRUE(pages.empty());
  EXPECT_FALSE(short_->emptyObj->ActiveSelf());
  ui_->ClosePopup(ui::PopupType::PrisonerHistoryList);
  Frames(1);
  // No entry at all: the empty marker, and the list ends at once.
  PrisonerHistoryListPopup* none = Open({});
  EXPECT_TRUE(none->emptyObj->ActiveSelf());
  EXPECT_TRUE(none->endOfList);
  ui_->ClosePopup(ui::PopupType::PrisonerHistoryList);
  Frames(1);

  PrisonerHistoryListPopup* p = Open(Page(20));
  Frames(2);
  EXPECT_TRUE(pages.empty());  // only the first rows are in view
  engine::Object& cell = *p->GetObject().CreateChild("Cell");
  p->SetData(cell, 18);
  p->SetData(cell, 19);
  EXPECT_EQ(pages, std::vector<int>{1});  // row 18 asked; row 19 waited for the reply
  p->OnAddPrisonerHistory(Page(20));
  EXPECT_EQ(p->townPrisonerResultList.size(), 40u);
  p->SetData(cell, 38);
  EXPECT_EQ(pages, (std::vector<int>{1, 2}));
  p->OnAddPrisonerHistory({});
  EXPECT_TRUE(p->endOfList);
  p->SetData(cell, 38);
  EXPECT_EQ(pages.size(), 2u);
}

TEST_F(PrisonerHistoryListTest, AFailedPageCanBeAskedForAgain) {
  PrisonerHistoryListPopup* p = Open(Page(20));
  engine::Object& cell = *p->GetObject().CreateChild("Cell");
  p->SetData(cell, 18);
  ASSERT_EQ(pages.size(), 1u);
  p->SetData(cell, 19);
  EXPECT_EQ(pages.size(), 1u);
  fail();
  p->SetData(cell, 19);
  EXPECT_EQ(pages, (std::vector<int>{1, 1}));
}

TEST_F(PrisonerHistoryListTest, EntryKindsHaveTheirTexts) {
  Text("String_UI_Prison", 20022, "deported {0} {1}");
  Text("String_UI_Prison", 20023, "[{0}] lost a level");
  Text("String_UI_Prison", 20024, "{0} released");
  pc::TownPrisonResult deport;
  deport.HistoryType = 3;
  deport.GreatmanOwnerNickname = "Ann";
  deport.IsLevelDown = true;
  EXPECT_EQ(PrisonHistoryText(deport).rfind("[deported Ann", 0), 0u) << PrisonHistoryText(deport);
  pc::TownPrisonResult all;
  all.HistoryType = 4;
  all.ReleasedCnt = 3;
  EXPECT_EQ(PrisonHistoryText(all), "3 released");
  EXPECT_EQ(PrisonHistoryText(pc::TownPrisonResult{}), "");
}

}  // namespace
}  // namespace town::testing
