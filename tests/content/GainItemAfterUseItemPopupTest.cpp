// The gained-items popup on the shipped sheets and texts: one row per received item in order,
// added once however it is filled, and its back button closes the type it was opened as while
// the same view serves the other type.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "content/items/GainItemAfterUseItemPopup.h"
#include "support/ShippedData.h"
#include "tables/StoreServices.h"
#include "ui/UITestSupport.h"
#include "widgets/ScreenDump.h"

namespace {

namespace pc = packet_client2continent;
using content::GainItemAfterUseItemPopup;
using ui::PopupType;

// Each test runs against the shipped sheets and a popup registered in SetUp. The fixture has its
// own Press, which takes a full path starting at "UI Root".
class GainItemAfterUseItemPopupTest : public ui::testing::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    shipped_.emplace();
    content::RegisterGainItemAfterUseItemPopup();
  }
  void TearDown() override {
    // The engine goes first, so the popup views are destroyed while the shipped data they were
    // filled from is still loaded.
    engine_.reset();
    shipped_.reset();
    UITest::TearDown();
  }
  GainItemAfterUseItemPopup* Open(PopupType type, const std::vector<pc::InvenItem>& items) {
    // The braces pass the whole item list as one popup argument, not one argument per item.
    ui_->OpenPopupWithArgs(static_cast<core::services::HubPopup>(type), false, {items});
    Frames(1);
    return ui_->GetPopupObj<GainItemAfterUseItemPopup>(type);
  }
  void Press(const std::string& path) {
    widgets::ScreenDriver screen(*engine_);
    // A failed tap marks the test as failed with the driver's own error but does not stop it, so
    // later expectations in the same test may fail as a consequence.
    EXPECT_TRUE(screen.Tap(path)) << path << ": " << screen.LastError();
    Frames(1);
  }

  std::optional<test::ShippedData> shipped_;
  datatables::StoreServices storeServices_;
};

TEST_F(GainItemAfterUseItemPopupTest, ListsEachItemOnceInOrder) {
  auto* p = Open(PopupType::MailTextItemReceive, {{10200, 1}, {3, 2}});
  ASSERT_NE(p, nullptr);
  // Rows are named by their position from 0, so the path itself checks the order: item 10200 must
  // be row 0 and item 3 row 1.
  const std::string root = "MailTextItemReceivePopup(Clone)/Grid/";
  EXPECT_EQ(Text(root + "0/ItemName"), "Supply Box");
  EXPECT_EQ(Text(root + "1/ItemName"), "Food 1000");
  // Filled again, by the list or by SetUI: no second set of rows.
  p->SetUI();
  // Item 4 was not in the opening list, so a refill that added rows would give a third child and a
  // readable row 2.
  p->SetInfo({{4, 1}});
  Frames(1);
  EXPECT_EQ(p->grid->GetObject().Children().size(), 2u);
  EXPECT_EQ(Text(root + "2/ItemName"), "-");
}

// Both types are open at once over the same view class. Closing the second must leave the first
// open, which would fail if the back button closed a fixed type.
TEST_F(GainItemAfterUseItemPopupTest, BackClosesTheTypeItWasOpenedAs) {
  ASSERT_NE(Open(PopupType::GainItemAfterUseItem, {{3, 1}}), nullptr);
  ASSERT_NE(Open(PopupType::MailTextItemReceive, {{4, 1}}), nullptr);
  Press("UI Root/MailTextItemReceivePopup(Clone)/BackButton");
  EXPECT_FALSE(ui_->IsOpenPopup(PopupType::MailTextItemReceive));
  EXPECT_TRUE(ui_->IsOpenPopup(PopupType::GainItemAfterUseItem));
  Press("UI Root/GainItemAfterUseItemPopup(Clone)/BackButton");
  EXPECT_FALSE(ui_->IsOpenPopup(PopupType::GainItemAfterUseItem));
}

// The "_Ar" suffix is accepted on either side of "Popup". A stem of digits gives None instead of
// being taken as the number of an enum value, and so do an unknown stem and an empty name.
TEST(GainItemPopupNames, TheViewNameGivesTheType) {
  const struct {
    const char* name;
    PopupType type;
  } cases[] = {{"MailTextItemReceivePopup(Clone)", PopupType::MailTextItemReceive},
               {"GainItemAfterUseItemPopup_Ar(Clone)", PopupType::GainItemAfterUseItem},
               {"GainItemAfterUseItem_ArPopup(Clone)", PopupType::GainItemAfterUseItem},
               {"170Popup(Clone)", PopupType::None},
               {"NoSuchPopup(Clone)", PopupType::None},
               {"", PopupType::None}};
  for (const auto& c : cases) EXPECT_EQ(content::GainItemPopupTypeOfName(c.name), c.type) << c.name;
}

}  // namespace
