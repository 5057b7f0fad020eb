// The wreck popups and the documentary library over the sample pages (25 of them).
#include "content/items/WreckBoxPopups.h"

#include <gtest/gtest.h>

#include "content/items/ItemPopups.h"
#include "core/GameData.h"
#include "core/SmallHolders.h"
#include "protocol/HeroCommands.h"
#include "protocol/ItemShopCommands.h"
#include "routine/item/HubItemUse.h"
#include "support/RoutineFakes.h"
#include "support/ShippedData.h"
#include "tables/StoreServices.h"
#include "ui/UITestSupport.h"
#include "widgets/ScreenDump.h"

namespace {

namespace pc = packet_client2continent;

// Runs the item popups on shipped data with fake services. Taps go through the screen driver by
// widget path, so the tests exercise the buttons rather than call their handlers.
class WreckBoxPopupsTest : public ui::testing::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    shipped_.emplace();
    // Installed before the popups are registered, and removed in TearDown once the engine and its
    // popups are gone.
    routine::HubItemUse::InstallServices();
    content::RegisterItemPopups();
  }
  void TearDown() override {
    engine_.reset();
    routine::HubItemUse::UninstallServices();
    shipped_.reset();
    UITest::TearDown();
  }
  // Replaces the whole collection with pairs of page number and "new" flag; a page left out counts
  // as not found. Call it before opening the library.
  static void Collect(std::vector<std::pair<uint16_t, bool>> found) {
    auto list = std::make_shared<pc::RspGetGreatmanDocumentaryCollectionList_data>();
    list->CollectionList.emplace();
    for (auto [type, fresh] : found) list->CollectionList->push_back({type, fresh});
    core::GameData::GreatmanInfo->greatDocumentaryCollection = list;
  }
  void Tap(engine::Object& popup, const std::string& path) {
    engine::Object* o = popup.Find(path);
    // A fatal assertion leaves just this helper, so after a wrong path the calling test carries on
    // with its next step.
    ASSERT_NE(o, nullptr) << path;
    widgets::ScreenDriver screen(*engine_);
    EXPECT_TRUE(screen.Tap(widgets::WidgetPath(*o))) << screen.LastError();
  }
  static bool Shown(engine::Object& popup, const std::string& path) {
    engine::Object* o = popup.Find(path);
    return o && o->ActiveInHierarchy();
  }
  test::ScopedRoutineServices svc_;
  std::optional<test::ShippedData> shipped_;
  datatables::StoreServices storeServices_;
};

TEST_F(WreckBoxPopupsTest, TheLibraryPagesTwentyAtATimeAndMarksWhatIsFoundAndNew) {
  Collect({{2, true}, {21, false}});
  ui_->MakePopup(ui::PopupType::GreatmanDocumentaryCollection);
  Frames(1);
  auto* lib = ui_->GetPopupObj<content::GreatmanDocumentaryCollectionPopup>(
      ui::PopupType::GreatmanDocumentaryCollection);
  ASSERT_NE(lib, nullptr);
  engine::Object& o = lib->GetObject();
  // Page indexes start at 0: 25 entries at twenty a page fill index 0 and part of index 1.
  EXPECT_EQ(lib->lastPage, 1);
  EXPECT_FALSE(Shown(o, "LeftButton"));
  EXPECT_TRUE(Shown(o, "RightButton"));
  EXPECT_TRUE(Shown(o, "Scroll/Grid/1/Lock"));
  EXPECT_FALSE(Shown(o, "Scroll/Grid/2/Lock"));
  EXPECT_TRUE(Shown(o, "Scroll/Grid/2/New"));
  // A found page: the mark clears as it opens.
  Tap(o, "Scroll/Grid/2");
  Frames(1);
  EXPECT_FALSE(Shown(o, "Scroll/Grid/2/New"));
  // Entry 0 is page 2, the first pair given to Collect, so opening it also clears the flag in the
  // stored data.
  EXPECT_FALSE(
      core::GameData::GreatmanInfo->greatDocumentaryCollection->CollectionList->at(0).IsNew);
  auto* read = ui_->GetPopupObj<content::GreatmanDocumentaryReadPopup>(
      ui::PopupType::GreatmanDocumentaryRead);
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->titleLabel->Text(), "Chronicle page 2");
  EXPECT_EQ(read->WriterLabel->Text(), "Chronicler 1");
  ui_->ClosePopup(ui::PopupType::GreatmanDocumentaryRead);
  // A page not found yet: the notice, nothing opens.
  Tap(o, "Scroll/Grid/1");
  Frames(2);
  EXPECT_FALSE(ui_->IsOpenPopup(ui::PopupType::GreatmanDocumentaryRead));
  EXPECT_NE(Dump().find("NotifyPopup"), std::string::npos);
  // The last page: five pages and fifteen hidden cells, only the left arrow.
  Tap(o, "RightButton");
  EXPECT_TRUE(Shown(o, "LeftButton"));
  EXPECT_FALSE(Shown(o, "RightButton"));
  EXPECT_TRUE(Shown(o, "Scroll/Grid/5"));
  EXPECT_FALSE(Shown(o, "Scroll/Grid/6"));
  EXPECT_FALSE(Shown(o, "Scroll/Grid/1/Lock"));  // page 21, found and read
  Tap(o, "LeftButton");
  EXPECT_FALSE(Shown(o, "LeftButton"));
  // Cell 20 was hidden on the short last page, so going back must show it again.
  EXPECT_TRUE(Shown(o, "Scroll/Grid/20"));
}

TEST_F(WreckBoxPopupsTest, ClosingABottleRereadsTheThreeInventories) {
  auto* popup = ui_->MakePopup<content::WreckBoxRecievePopup>(ui::PopupType::WreckBoxRecieve);
  ASSERT_NE(popup, nullptr);
  // The arguments are the page number and then the items found. Their types matter as well as
  // their order, hence the explicit uint16_t.
  popup->SetQueuedArgs({uint16_t{3}, std::vector<pc::InvenItem>{{3, 2}, {4, 1}}});
  Frames(1);
  EXPECT_EQ(popup->titleLabel->Text(), "Chronicle page 3");
  EXPECT_EQ(popup->bodyLabel->Text(), "Page 3 of the chronicle, found in a bottle.");
  // Two items were passed in, so the second cell must be in use.
  EXPECT_TRUE(Shown(popup->GetObject(), "ItemGrid/2"));
  EXPECT_NE(Dump().find("WreckBoxRecievePopup(Clone)/ItemGrid/2/ItemCount UILabel"),
            std::string::npos);
  Tap(popup->GetObject(), "BackButton");
  Frames(1);
  // The fake network is new for each test, so all three inventory requests counted here were sent
  // during this one.
  EXPECT_EQ(svc_.net.Count(pc::CommandID::Inventory), 3u);
  EXPECT_FALSE(ui_->IsOpenPopup(ui::PopupType::WreckBoxRecieve));
}

}  // namespace
