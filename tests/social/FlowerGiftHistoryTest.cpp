// The gift history's rows: never more than the pool's cap however long the tab, a tab switch
// starting again from its first entry, and a further page asked only after a full one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "routine/HubFixture.h"
#include "social/flower/FlowerGiftScreens.h"

namespace social {
namespace {

namespace pc = packet_client2continent;
using nDataTables::GiftHistorySaveType;

// Entries are numbered downwards: Gifts("s-", 2) yields s-2 and then s-1, so the first entry
// carries the count itself as its suffix and a test can look for it by name.
std::vector<pc::LordBouquetGiftHistoryInfo> Gifts(const std::string& prefix, int count) {
  std::vector<pc::LordBouquetGiftHistoryInfo> list(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    list[static_cast<std::size_t>(i)].HistoryUUID = prefix + std::to_string(count - i);
    list[static_cast<std::size_t>(i)].TargetNickname = "Brenna";
    list[static_cast<std::size_t>(i)].ItemCount = 1;
  }
  return list;
}

// A row that is switched off remains a child of the table, so rows are counted by their active
// flag and not by the number of children.
int ShownRows(FlowerGiftHistoryPopup& popup) {
  int n = 0;
  for (engine::Object* row : popup.contentTable->GetObject().Children())
    if (row->ActiveSelf()) ++n;
  return n;
}

using FlowerGiftHistoryTest = hubtest::HubTest;

TEST_F(FlowerGiftHistoryTest, RowsStayWithinThePoolCapAndATabStartsFromItsFirstEntry) {
  auto* popup = engine_->CreateObject("History")->AddComponent<FlowerGiftHistoryPopup>();
  Frames(1, 0.03);
  popup->SetInfo(Gifts("r-", FlowerGiftHistoryPopup::kPage), Gifts("s-", 2));
  EXPECT_EQ(popup->tabType, GiftHistorySaveType::GHST_Reception);
  EXPECT_EQ(ShownRows(*popup), FlowerGiftHistoryPopup::kPoolRows);
  EXPECT_TRUE(popup->getable);  // a full first page: more may follow
  // With a page of 30 the first entry is r-30. The row count alone would not tell a tab that
  // starts further down its list.
  EXPECT_NE(popup->contentTable->GetObject().Find("r-30"), nullptr);
  EXPECT_FALSE(popup->emptyObj->ActiveSelf());

  popup->sendTab->Set(true, true);
  EXPECT_EQ(ShownRows(*popup), 2);
  EXPECT_FALSE(popup->getable);
  EXPECT_NE(popup->contentTable->GetObject().Find("s-2"), nullptr);

  // The reception list is still held by the popup, so going back needs no new SetInfo and fills
  // the rows up to the cap again.
  popup->receiveTab->Set(true, true);
  EXPECT_EQ(ShownRows(*popup), FlowerGiftHistoryPopup::kPoolRows);
  EXPECT_NE(popup->contentTable->GetObject().Find("r-30"), nullptr);

  popup->SetInfo({}, {});
  EXPECT_EQ(ShownRows(*popup), 0);
  EXPECT_TRUE(popup->emptyObj->ActiveSelf());
}

TEST_F(FlowerGiftHistoryTest, APageDropsEntriesAlreadyHeldAndAShortPageEndsTheTab) {
  auto* popup = engine_->CreateObject("History")->AddComponent<FlowerGiftHistoryPopup>();
  Frames(1, 0.03);
  popup->SetInfo(Gifts("r-", FlowerGiftHistoryPopup::kPage), {});
  auto page = Gifts("r-", 3);  // r-3, r-2, r-1: all held already
  page.push_back(Gifts("x-", 1).front());
  popup->MergePage(GiftHistorySaveType::GHST_Reception, page);
  // Of the four entries three match a held HistoryUUID and are dropped, so the list grows by one:
  // 30 + 1 = 31.
  EXPECT_EQ(popup->receiveList.size(), FlowerGiftHistoryPopup::kPage + 1u);
  EXPECT_EQ(popup->receiveList.back().HistoryUUID.value_or(""), "x-1");
  // Four entries are fewer than kPage, so the tab is marked as ended, while the page number still
  // counts the short page.
  EXPECT_TRUE(popup->receiveEnd);
  EXPECT_EQ(popup->receivePage, 2);
}

}  // namespace
}  // namespace social
