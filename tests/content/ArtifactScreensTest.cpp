// The artifact inventory, category screen, filter and equip change popup on the shipped sheets
// and texts: rows of four, the action buttons a cell's panel offers, the notices of the top
// grade, the restorable preview, the filter's refusals, the change candidates, the restoration
// popup's chances, cost and slots, the upgrade's material slots, and the ruins dig's options.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/artifacts/ArtifactCategoryUI.h"
#include "content/artifacts/ArtifactCollectionPopup.h"
#include "content/artifacts/ArtifactComposePopup.h"
#include "content/artifacts/ArtifactEquipChangePopup.h"
#include "content/artifacts/ArtifactEquipPopup.h"
#include "content/artifacts/ArtifactFilterUI.h"
#include "content/artifacts/ArtifactInfoPopup.h"
#include "content/artifacts/ArtifactInventoryPopup.h"
#include "content/artifacts/ArtifactInventorySlot.h"
#include "content/artifacts/ArtifactPopups.h"
#include "content/artifacts/ArtifactPromotionPopup.h"
#include "content/artifacts/ArtifactRestoreIcon.h"
#include "content/artifacts/ArtifactRestorePopup.h"
#include "content/artifacts/ArtifactRuinPopup.h"
#include "content/artifacts/ArtifactSetUI.h"
#include "content/artifacts/ArtifactUpgradeUI.h"
#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "protocol/AllianceWarCommands.h"
#include "protocol/DataLoadCommands.h"
#include "protocol/HeroCommands.h"
#include "protocol/ItemShopCommands.h"
#include "protocol/SocialRecords.h"
#include "protocol/TownCommands.h"
#include "routine/HubAccess.h"
#include "routine/HubCore.h"
#include "routine/artifact/HubArtifact.h"
#include "routine/item/HubWallet.h"
#include "rules/hero/ArtifactRules.h"
#include "rules/hero/HeroAndArtifact.h"
#include "rules/text/DisplayNames.h"
#include "rules/town/TownNoticeRules.h"
#include "support/RoutineFakes.h"
#include "support/ShippedData.h"
#include "support/Ticks.h"
#include "tables/StoreServices.h"
#include "tables/groups/ArtifactTable.h"
#include "tables/groups/EffectTable.h"
#include "tables/groups/NationTable.h"
#include "ui/UITestSupport.h"
#include "ui/UIText.h"
#include "widgets/ScreenDump.h"
#include "widgets/Sprite.h"

namespace {

namespace pc = packet_client2continent;
namespace art = content::artifacts;
using pc::CommandID;

// Item types of fragments. Within one artifact type the grades are consecutive, so grade n is the
// grade 1 value plus n - 1: East1 at grade 6 is 20036 + 5 = 20041.
constexpr uint16_t kEast1G1 = 20036, kEast1G2 = 20037, kEast1G6 = 20041, kKorea1G1 = 20072;

// Fields other than these four keep the packet's defaults. With the default experience of 0 the
// artifact stands at the first level of its grade.
pc::Artifact MakeArtifact(const std::string& uuid, uint16_t type, int grade, int exp = 0) {
  pc::Artifact a;
  a.ArtifactUUID = uuid;
  a.ArtifactType = type;
  a.ArtifactGrade = grade;
  a.ArtifactAccumulratedCurrentExp = exp;
  return a;
}

// Fixture holding one artifact list that is shared with core::GameData::MyTownInfo. Own and Wear
// edit that list in place, so a screen sees the change the next time it reads the list, but
// nothing tells an open screen to read it again.
class ArtifactScreensTest : public ui::testing::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    // The shipped tables are loaded before the hub services are installed and the popups
    // registered; TearDown drops them after the hub services are gone.
    shipped_.emplace();
    routine::HubCore::InstallServices();
    art::RegisterArtifactPopups();
    list_ = std::make_shared<pc::RspGetMyArtifactList_data>();
    list_->EquipPresetType = 1;
    // Own and Wear dereference these two optionals without a check, so both must hold a list, even
    // an empty one, before a test body runs.
    list_->HaveArtifactList.emplace();
    list_->EquipArtifactList.emplace();
    core::GameData::MyTownInfo->MyArtifactList = list_;
  }
  void TearDown() override {
    // The engine goes first, so the popups it holds are destroyed while the hub services and the
    // tables still exist. The rest is undone in the reverse order of SetUp.
    engine_.reset();
    routine::HubCore::UninstallServices();
    shipped_.reset();
    UITest::TearDown();
  }
  void Own(const pc::Artifact& a) { list_->HaveArtifactList->push_back(a); }
  // Adds an entry without looking the UUID up among the owned artifacts. An empty UUID makes an
  // entry for a slot with nothing in it, and the entries keep the order of the calls, which the
  // equip change tests rely on.
  void Wear(uint16_t preset, uint16_t slot, const std::string& uuid) {
    pc::MyEquipArtifactInfo e;
    e.ArtifactPresetType = preset;
    e.ArtifactEquipmentSlotType = slot;
    e.ArtifactUUID = uuid;
    list_->EquipArtifactList->push_back(e);
  }
  // Replaces all held fragments rather than adding to them, and notifies no one: a test with a
  // popup already open has to call its refresh method or hook afterwards. A count of 0 still makes
  // a slot, which differs from having no slot of that type.
  void Fragments(const std::vector<std::pair<uint16_t, int64_t>>& held) {
    auto& list = core::GameData::MyTownInfo->ArtifactFragmentList;
    list.clear();
    for (auto [type, count] : held) {
      pc::InvenSlot slot;
      // InvenSlot holds its item by shared pointer, so a new item is made for each slot; one item
      // reused across the loop would leave all slots showing the last type and count.
      slot.Item = std::make_shared<pc::InvenItem>();
      slot.Item->ItemType = type;
      slot.Item->ItemCount = count;
      list.push_back(slot);
    }
  }
  // Runs two frames after making the popup, so its start-up and layout have happened before a test
  // reads it. The reference must not be used once that popup has been closed.
  engine::Object& Open(ui::PopupType type) {
    engine::Object* o = ui_->MakePopup(type);
    Frames(2);
    return *o;
  }
  // Gives "-" when the object is missing, inactive in the hierarchy or has no label, which keeps
  // those cases apart from a visible label whose text is empty.
  static std::string Text(engine::Object& root, const std::string& path) {
    engine::Object* o = root.Find(path);
    auto* l = o && o->ActiveInHierarchy() ? o->GetComponent<widgets::UILabel>() : nullptr;
    return l ? l->Text() : std::string("-");
  }
  // A path that does not exist counts as hidden. A test that expects false therefore gains from
  // also checking a sibling path that is shown, as the row and cell checks below do.
  static bool Shown(engine::Object& root, const std::string& path) {
    engine::Object* o = root.Find(path);
    return o && o->ActiveInHierarchy();
  }
  // Taps through the screen driver by widget path instead of calling the handler, so a tap the
  // driver refuses fails the test with the driver's reason. The ASSERT leaves this helper only;
  // the calling test goes on.
  void Press(engine::Object& root, const std::string& path) {
    engine::Object* o = root.Find(path);
    ASSERT_NE(o, nullptr) << path;
    widgets::ScreenDriver screen(*engine_);
    EXPECT_TRUE(screen.Tap(widgets::WidgetPath(*o))) << screen.LastError();
    Frames(1);
  }
  // A notice or message reaches the player as a toast, a popup or the fake's record of them.
  bool OnScreen(const std::string& text) {
    // The fake's record is searched first and is not cleared here, so a notice recorded earlier in
    // the same test still counts as on screen. The dump is matched with its quotes, which means
    // the whole text of a label and not a part of it.
    for (const auto& n : svc_.popups.notices)
      if (n.text == text) return true;
    return Dump().find("text=\"" + text + "\"") != std::string::npos;
  }

  test::ScopedRoutineServices svc_;
  // Optional so that SetUp and TearDown decide when the tables load and go, instead of the
  // fixture's construction and destruction.
  std::optional<test::ShippedData> shipped_;
  datatables::StoreServices storeServices_;
  std::shared_ptr<pc::RspGetMyArtifactList_data> list_;
};

TEST_F(ArtifactScreensTest, NineArtifactsMakeThreeRowsOfFourTheLastWithThreeEmptyCells) {
  // Types cycle through 1 to 6 and grades through 1 to 3. Nine artifacts at four a row fill two
  // rows and leave 9 - 8 = 1 for the third.
  for (int i = 0; i < 9; ++i) Own(MakeArtifact("a" + std::to_string(i), 1 + i % 6, 1 + i % 3));
  engine::Object& p = Open(ui::PopupType::ArtifactInventory);
  Press(p, "Tabs/Artifact");
  EXPECT_TRUE(Shown(p, "ArtifactPanel/Table/Row3"));
  EXPECT_FALSE(Shown(p, "ArtifactPanel/Table/Row4"));
  EXPECT_TRUE(Shown(p, "ArtifactPanel/Table/Row3/Items/1/Icon"));
  for (const char* cell : {"2", "3", "4"}) {
    const std::string path = std::string("ArtifactPanel/Table/Row3/Items/") + cell;
    EXPECT_FALSE(Shown(p, path + "/Icon")) << cell;
  }
  // An empty cell's tap opens nothing.
  p.Find("ArtifactPanel/Table/Row3/Items/4")->GetComponent<widgets::UIButton>()->OnClick();
  Frames(1);
  EXPECT_FALSE(Shown(p, "ArtifactPanel/Table/Row3/Info"));
  // The label counts artifacts, not cells, against the limit of 200 that the restoration test also
  // runs into.
  EXPECT_EQ(Text(p, "Count/Label"), "9/200");
  EXPECT_FALSE(Shown(p, "ArtifactPanel/Empty"));
}

// Under a clipped scroll view, a cell opened in a row below the visible bottom scrolls its panel's
// bottom onto that edge; the panel of the row opened before closes.
TEST_F(ArtifactScreensTest, AnOpenedPanelBelowTheViewScrollsIntoItAndTheEarlierOneCloses) {
  // Twelve artifacts fill exactly three rows, so row 3 has a cell to open and lies lowest.
  for (int i = 0; i < 12; ++i) Own(MakeArtifact("s" + std::to_string(i), 1 + i % 6, 1));
  engine::Object& p = Open(ui::PopupType::ArtifactInventory);
  engine::Object* view = p.Find("ArtifactPanel");
  ASSERT_NE(view, nullptr);
  // The screen's own clipped list, made short enough for the third row to lie below it once
  // the tab's rebuild has put the list at its top.
  auto* panel = view->GetComponent<widgets::UIPanel>();
  auto* scroll = view->GetComponent<widgets::UIScrollView>();
  ASSERT_NE(panel, nullptr);
  ASSERT_NE(scroll, nullptr);
  ASSERT_EQ(scroll->movement, widgets::Movement::Vertical);
  // A view 40 units high, centred on 0. It is set before the tab is pressed, so the rebuild and
  // the taps already work with the short view.
  panel->baseClipRegion = {0, 0, 600, 40};
  // With the restriction off, the scroll view does not pull the content back into its bounds, and
  // the position measured below is the one the opened panel asked for.
  scroll->restrictWithinPanel = false;
  Press(p, "Tabs/Artifact");
  Press(p, "ArtifactPanel/Table/Row1/Items/1");
  Press(p, "ArtifactPanel/Table/Row3/Items/1");
  EXPECT_FALSE(Shown(p, "ArtifactPanel/Table/Row1/Info"));
  ASSERT_TRUE(Shown(p, "ArtifactPanel/Table/Row3/Info"));
  // The clip region's y is its centre, so half the height is taken off to get the bottom edge.
  // Adding the view's local position and the clip offset gives that edge in the space of the
  // view's parent; with the region set above it is position.y + offset.y - 20.
  const float edge = panel->baseClipRegion.y + view->LocalPosition().y + panel->ClipOffset().y -
                     panel->baseClipRegion.height / 2;
  // Measured relative to the view's parent and not the view, because the view itself moves when it
  // scrolls. Both numbers are then in the same space and can be compared.
  const float lowest = widgets::CalculateRelativeWidgetBounds(
                           *view->Parent(), *p.Find("ArtifactPanel/Table/Row3/Info"))
                           .Min()
                           .y;
  EXPECT_GT(view->LocalPosition().y, 0.f);  // the content moved up
  EXPECT_NEAR(edge, lowest, 1.f);
}

// The quest navigation's promotion pointer shows on the opening that takes it, and only then.
TEST_F(ArtifactScreensTest, ThePromotionPointerShowsOnceForItsNavigation) {
  // Leaves a value behind for the next inventory to pick up. The first opening consumes it, which
  // is why the second one, made without setting it again, has no pointer.
  rules::GameUtils::SetQuestNaviEffectValue(
      nDataTables::UserActionType::UAT_ArtifactPromotionCount);
  engine::Object& first = Open(ui::PopupType::ArtifactInventory);
  // Looks for the object itself and not its visibility, since the pointer does not exist at all on
  // an opening that has no navigation to show.
  EXPECT_NE(first.Find("PromotionTab/NaviTarget/QuestEff"), nullptr);
  // The first popup is closed and a frame run before the same type is opened again, so the second
  // lookup reads a new opening and not the old one.
  ui_->CloseAllPopup();
  Frames(1);
  engine::Object& again = Open(ui::PopupType::ArtifactInventory);
  EXPECT_EQ(again.Find("PromotionTab/NaviTarget/QuestEff"), nullptr);
}

TEST_F(ArtifactScreensTest, APanelOffersWhatTheArtifactAllowsAndTheTopGradeAnswersWithNotices) {
  Own(MakeArtifact("worn", 1, 1));
  Own(MakeArtifact("top", 3, 6, 600));  // the last level of grade 6
  Own(MakeArtifact("same", 1, 2));      // East1 is worn
  Own(MakeArtifact("free", 4, 1));
  // Wearing "worn" decides two of the panels below: it offers Unequip itself, and "same", which
  // shares its type 1, offers Change instead of Equip. "top" shares no worn type, so it keeps
  // Equip, and its full experience turns Upgrade into Promote.
  Wear(1, 1, "worn");
  engine::Object& p = Open(ui::PopupType::ArtifactInventory);
  Press(p, "Tabs/Artifact");
  // Sorted: worn, then the fragment-row types (East1 "same") first, then by grade.
  const struct {
    const char* cell;
    const char* action1;
    const char* action2;
  } cases[] = {{"1", "Unequip", "Upgrade"}, {"2", "Change", "Upgrade"}, {"3", "Equip", "Promote"}};
  for (const auto& c : cases) {
    // The cells of a row share one Info panel, so each tap refills the same two action labels for
    // the newly opened cell.
    Press(p, std::string("ArtifactPanel/Table/Row1/Items/") + c.cell);
    EXPECT_EQ(Text(p, "ArtifactPanel/Table/Row1/Info/Action1/Label"), c.action1) << c.cell;
    EXPECT_EQ(Text(p, "ArtifactPanel/Table/Row1/Info/Action2/Label"), c.action2) << c.cell;
  }
  EXPECT_EQ(Text(p, "ArtifactPanel/Table/Row1/Items/1/Preset/Label"), "Preset 1");
  Press(p, "ArtifactPanel/Table/Row1/Info/Action2");  // the grade-6 one's promotion
  Frames(2);
  EXPECT_TRUE(OnScreen("This artifact is already at the highest grade.")) << Dump();
  // A second tap on the open cell closes its panel.
  Press(p, "ArtifactPanel/Table/Row1/Items/3");
  EXPECT_FALSE(Shown(p, "ArtifactPanel/Table/Row1/Info"));

  // The fragments are set before the tab is pressed, because the tab's rebuild is what reads them.
  Fragments({{kEast1G6, 1}});
  Press(p, "Tabs/Fragment");
  Press(p, "FragmentPanel/Grid/1");
  Frames(2);
  EXPECT_TRUE(OnScreen("Fragments of grade 6 cannot be composed.")) << Dump();
  // Both refusals, the promotion and the composition, are decided on the client: nothing in the
  // whole test reaches the network.
  EXPECT_TRUE(svc_.net.sent.empty());
}

TEST_F(ArtifactScreensTest, TheRestorablePreviewNeedsFourFragmentsAndTakesTheBestGradeOfTheirRate) {
  // Fragments count per artifact type: East1 has two and Korea1 three, and though that makes five
  // together, neither type reaches four. The grade 6 slot with a count of 0 adds nothing.
  Fragments({{kEast1G1, 2}, {kKorea1G1, 3}, {kEast1G6, 0}});
  EXPECT_TRUE(art::ArtifactCategoryUI::GetRestoreAbleArtifactList().empty());
  // A fourth East1 of any grade: 2 + 1 + 1 + 1 points, whose rate row reaches grade 2.
  Fragments({{kEast1G1, 3}, {kKorea1G1, 3}, {kEast1G2, 1}});
  auto list = art::ArtifactCategoryUI::GetRestoreAbleArtifactList();
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].ArtifactType, 1);
  EXPECT_EQ(list[0].ArtifactGrade, 2);
  // The preview's UUID is made up from its position in the list, starting at 0, because no owned
  // artifact stands behind it.
  EXPECT_EQ(list[0].ArtifactUUID.value_or(""), "TemporarilyArtifact_0");
  // A rate row with every rate at 0 gives grade 0.
  for (auto& row : datatables::ArtifactTable()->ArtifactGrade_Rate)
    if (row.ArtifactPoint == 5)
      row.Grade1Rate = row.Grade2Rate = row.Grade3Rate = row.Grade4Rate = row.Grade5Rate =
          row.Grade6Rate = 0;
  // The type stays in the list, as having enough fragments is what puts it there; the rates decide
  // only the grade it is previewed with.
  EXPECT_EQ(art::ArtifactCategoryUI::GetRestoreAbleArtifactList()[0].ArtifactGrade, 0);

  // The rates are still at 0 here, so this also shows that a preview of grade 0 gets its icon,
  // keeps the empty notice away and offers Restore.
  engine::Object& p = Open(ui::PopupType::ArtifactCategory);
  EXPECT_TRUE(Shown(p, "Items/Row1/Items/1/Icon"));
  EXPECT_FALSE(Shown(p, "EmptyRestorable"));
  Press(p, "Items/Row1/Items/1");
  EXPECT_EQ(Text(p, "Items/Row1/Info/Action1/Label"), "Restore");
}

TEST_F(ArtifactScreensTest, TheFilterRefusesAnEmptyChoiceAndBackLeavesTheOpenersFilter) {
  // Type 1 falls under the filter's common category and type 13 under Korea, so one nation toggle
  // is enough to separate the two.
  Own(MakeArtifact("east", 1, 1));
  Own(MakeArtifact("korea", 13, 2));
  engine::Object& inv = Open(ui::PopupType::ArtifactInventory);
  Press(inv, "Tabs/Artifact");
  Press(inv, "FilterButton");
  Frames(1);
  engine::Object* f = ui_->GetPopupObj(ui::PopupType::ArtifactFilter);
  ASSERT_NE(f, nullptr);
  Press(*f, "SelectAllButton");  // everything was on: now nothing
  Press(*f, "OKButton");
  Frames(2);
  // With neither a nation nor a grade chosen the notice names both. After Korea is chosen below,
  // only the grade is lacking and the text changes accordingly.
  EXPECT_TRUE(OnScreen("Choose a nation and a grade.")) << Dump();
  Press(*f, "Nations/ADCT_Korea");
  Press(*f, "OKButton");
  Frames(2);
  EXPECT_TRUE(OnScreen("Choose at least one grade."));
  // A refused OK leaves the filter open, so the player can correct the choice.
  ASSERT_NE(ui_->GetPopupObj(ui::PopupType::ArtifactFilter), nullptr);
  Press(*f, "BackButton");
  Frames(1);
  EXPECT_TRUE(Shown(inv, "ArtifactPanel/Table/Row1/Items/2/Icon"));  // both still listed

  Press(inv, "FilterButton");
  Frames(1);
  // The popup is looked up again because the earlier pointer belongs to the filter that Back
  // closed.
  f = ui_->GetPopupObj(ui::PopupType::ArtifactFilter);
  // One tap turns the common nations off only if they start switched on, so this also depends on
  // Back having thrown away the cleared choice of the first visit.
  Press(*f, "Nations/ADCT_Common");  // off
  Press(*f, "OKButton");
  Frames(1);
  EXPECT_EQ(ui_->GetPopupObj(ui::PopupType::ArtifactFilter), nullptr);
  EXPECT_TRUE(Shown(inv, "ArtifactPanel/Table/Row1/Items/1/Icon"));
  EXPECT_FALSE(Shown(inv, "ArtifactPanel/Table/Row1/Items/2/Icon"));
  // The count is of artifacts owned, so it stays at 2 while the filter lists one.
  EXPECT_EQ(Text(inv, "Count/Label"), "2/200");
}

// The slot cells are item cells drawn from an artifact: the worn one fills the cell's parts with
// no cover over it, an empty one shows its empty mark, and either takes the tap.
TEST_F(ArtifactScreensTest, EquipSlotCellsAreItemCellsDrawnFromTheirArtifact) {
  // Made without experience, so the cell's number label reads level 1 even at grade 6.
  Own(MakeArtifact("worn", 4, 6));
  Wear(1, 1, "worn");
  auto* p = ui_->MakePopup<art::ArtifactEquipPopup>(ui::PopupType::ArtifactEquip);
  Frames(2);
  engine::Object& root = p->GetObject();
  ASSERT_FALSE(p->equipArtifactInventoryList.empty());
  const content::ItemSlot* cell = p->equipArtifactInventoryList[0];
  // The label's path is relative to the cell. Seen from the popup's root the same label is
  // Slots/1/Item/Num, which the next check reads.
  EXPECT_EQ(cell->NumLabel.Path(), "Item/Num");
  EXPECT_EQ(Text(root, "Slots/1/Item/Num"), "Lv.1");
  EXPECT_FALSE(Shown(root, "Slots/1/Blind"));
  EXPECT_FALSE(Shown(root, "Slots/1/Empty"));
  EXPECT_FALSE(Shown(root, "Slots/2/Item"));
  EXPECT_TRUE(Shown(root, "Slots/2/Empty"));
  EXPECT_FALSE(Shown(root, "Slots/2/Blind"));
  Press(root, "Slots/1");  // selects the worn artifact: its line's panel opens
  EXPECT_TRUE(Shown(root, "Scroll/Table/Line1/Info"));
}

TEST_F(ArtifactScreensTest, AWornSameTypeIsTheOnlyCandidateAndNoChoiceAsksForOne) {
  Own(MakeArtifact("east1", 1, 1));
  Own(MakeArtifact("east2", 2, 1));
  Own(MakeArtifact("east1b", 1, 2));
  // Preset 1 gets an entry of another type, an empty slot and, last, the one that shares type 1
  // with the new artifact. Only that last entry may be offered, which is why Grid/2 must not
  // exist.
  Wear(1, 1, "east2");
  Wear(1, 2, "");
  Wear(1, 3, "east1");
  auto* p = ui_->MakePopup<art::ArtifactEquipChangePopup>(ui::PopupType::ArtifactEquipChange);
  p->SetInfo(MakeArtifact("east1b", 1, 2));
  Frames(2);
  engine::Object& o = p->GetObject();
  EXPECT_TRUE(o.Find("Grid/1"));
  EXPECT_FALSE(o.Find("Grid/2"));
  Press(o, "ChangeButton");
  Frames(2);
  EXPECT_TRUE(OnScreen("Choose the artifact to replace.")) << Dump();
  EXPECT_TRUE(svc_.net.sent.empty());
  // The notice is closed first, so that the following taps go to the popup beneath it.
  ui_->ClosePopup(ui::PopupType::OK);
  Frames(1);
  Press(o, "Grid/1/Toggle");
  Press(o, "ChangeButton");
  // The request names slot 3, where "east1" is worn, and not 1, the candidate's place in the grid.
  ASSERT_EQ(svc_.net.sent.size(), 1u);
  EXPECT_EQ(
      svc_.net.Request<pc::ReqEquipArtifact_data>(0)->EquipArtifact->ArtifactEquipmentSlotType, 3);
  svc_.net.Reply(0, std::make_shared<pc::RspEquipArtifact_data>());
  Frames(1);
  EXPECT_EQ(ui_->GetPopupObj(ui::PopupType::ArtifactEquipChange), nullptr);
}

TEST_F(ArtifactScreensTest, WithoutSameTypeEveryEntryOfThePresetIsACandidateInStoreOrder) {
  Own(MakeArtifact("east1", 1, 1));
  Own(MakeArtifact("east2", 2, 1));
  Own(MakeArtifact("east3", 3, 1));
  // The active preset is 1, so its two entries are the candidates and the entry of preset 2 is
  // not. They are listed in the order they were stored: Grid/1 is slot 4 and Grid/2 the empty slot
  // 1.
  Wear(1, 4, "east2");
  Wear(1, 1, "");
  Wear(2, 1, "east1");
  auto* p = ui_->MakePopup<art::ArtifactEquipChangePopup>(ui::PopupType::ArtifactEquipChange);
  p->SetInfo(MakeArtifact("east3", 3, 1));
  Frames(2);
  engine::Object& o = p->GetObject();
  EXPECT_TRUE(o.Find("Grid/2"));
  EXPECT_FALSE(o.Find("Grid/3"));
  Press(o, "Grid/2/Toggle");  // the empty-slot entry: nothing to choose
  Press(o, "ChangeButton");
  // An entry with an empty UUID can be toggled but has no artifact to replace, so Change sends
  // nothing.
  EXPECT_TRUE(svc_.net.sent.empty());
  ui_->ClosePopup(ui::PopupType::OK);
  Frames(1);
  Press(o, "Grid/1/Toggle");
  Press(o, "ChangeButton");
  // Grid/1 sends slot 4, which shows that the slot comes from the stored entry and not from the
  // grid position.
  ASSERT_EQ(svc_.net.sent.size(), 1u);
  EXPECT_EQ(
      svc_.net.Request<pc::ReqEquipArtifact_data>(0)->EquipArtifact->ArtifactEquipmentSlotType, 4);
}

}  // namespace

namespace {

// Grade 4 of the same type, by the same numbering: 20072 + 3.
constexpr uint16_t kKorea1G4 = 20075;

// What the restoration popup shows for the fragments held: the slots take the highest grades,
// the best chance is previewed (ties and no chance at all go to the higher grade), and fewer than
// four fragments cost nothing and cannot be restored.
TEST_F(ArtifactScreensTest, RestorationShowsTheChancesAndCostOfTheFragmentsInItsSlots) {
  // A fragment is worth its grade in points. Three of grade 4 make 12 points, where grades 1 to 3
  // tie at 33.33% and grade 3 is previewed. In the last case the four slots take grade 4 only, 16
  // points, where four grades tie at 25%. With no fragments all chances are 0, and the tie goes to
  // grade 6.
  const struct {
    std::vector<std::pair<uint16_t, int64_t>> held;
    const char* percent1;
    const char* gradeOn;
    const char* cost;
    bool enabled;
  } cases[] = {
      {{}, "0%", "Grades/6", "0", false},                    // no rate row for 0
      {{{kKorea1G4, 3}}, "33.33%", "Grades/3", "0", false},  // three: no cost
      {{{kKorea1G4, 8}, {kKorea1G1, 3}}, "25%", "Grades/4", "[FF2424]16,000", true},  // no food
  };
  for (const auto& c : cases) {
    // Has to come before SetData, which fills the slots from the fragments held at that moment.
    Fragments(c.held);
    auto* p = ui_->MakePopup<art::ArtifactRestorePopup>(ui::PopupType::ArtifactRestore);
    p->SetData(nDataTables::ArtifactType::AFT_Korea1);
    Frames(2);
    engine::Object& root = p->GetObject();
    EXPECT_EQ(Text(root, "Percents/1"), c.percent1) << c.cost;
    EXPECT_TRUE(root.Find(c.gradeOn)->GetComponent<widgets::UIToggle>()->Value()) << c.gradeOn;
    EXPECT_EQ(Text(root, "RestoreButton/Cost"), c.cost);
    // In the last case the button is enabled although the food is lacking: the shortage shows in
    // the cost's colour tag, while the number of filled slots decides whether the button can be
    // pressed.
    EXPECT_EQ(p->btnRestore->IsEnabled(), c.enabled) << c.cost;
    ui_->ClosePopup(ui::PopupType::ArtifactRestore);
    Frames(1);
  }
}

TEST_F(ArtifactScreensTest, RestorationSelectorsAndSlotsMoveFragmentsAndRefuseWhatIsNotThere) {
  // The four grade 4 fragments fill the slots at once and the grade 1 fragment is left over. A
  // selector's count is what remains outside the slots, so grade 4 starts at x0.
  Fragments({{kKorea1G4, 4}, {kKorea1G1, 1}});
  auto* p = ui_->MakePopup<art::ArtifactRestorePopup>(ui::PopupType::ArtifactRestore);
  p->SetData(nDataTables::ArtifactType::AFT_Korea1);
  Frames(2);
  engine::Object& root = p->GetObject();
  Press(root, "Selectors/20072");  // every slot is full
  EXPECT_TRUE(OnScreen("Every slot already holds a fragment."));
  // Tapping a filled slot returns its fragment to the selector. Three fragments remain, worth 12
  // points, so the chances go back to thirds, the cost to 0 and the button is disabled.
  Press(root, "Slots/2");
  EXPECT_EQ(Text(root, "Selectors/20075/Count"), "x1");
  EXPECT_EQ(Text(root, "Percents/1"), "33.33%");
  EXPECT_EQ(Text(root, "RestoreButton/Cost"), "0");
  EXPECT_FALSE(p->btnRestore->IsEnabled());
  Press(root, "Selectors/20073");
  EXPECT_TRUE(OnScreen("No grade 2 fragment is left to place."));
  // Three of grade 4 and one of grade 1 give 3 * 4 + 1 = 13 points, which brings grade 4 within
  // reach.
  Press(root, "Selectors/20072");  // the grade-1 fragment fills the freed slot
  EXPECT_EQ(Text(root, "Selectors/20072/Count"), "x0");
  EXPECT_EQ(Text(root, "Percents/4"), "25%");  // 13 points: grades 1 to 4
  // The limit is reached while the popup is already open, so the refusal below depends on the
  // artifacts being counted when the button is pressed.
  for (int i = 0; i < 200; ++i) Own(MakeArtifact("x" + std::to_string(i), 1, 1));
  Press(root, "RestoreButton");
  EXPECT_TRUE(OnScreen("You hold as many artifacts as you can. Make room before restoring."));
  // The refusal comes before the effect begins; otherwise the popup would be locked in a
  // restoration that was never asked for.
  EXPECT_FALSE(p->isEffectPlaying);
}

// Ten material slots fill in order, a removed one closes up behind it, and an eleventh tap is
// refused; the target and worn artifacts are no candidates.
TEST_F(ArtifactScreensTest, UpgradeSlotsFillInOrderCloseUpAndRefuseAnEleventh) {
  Own(MakeArtifact("target", 4, 6));
  Own(MakeArtifact("worn", 5, 1));
  // Worn in preset 2 while preset 1 is the active one: being worn in any preset keeps an artifact
  // out of the materials.
  Wear(2, 1, "worn");
  for (int i = 0; i < 11; ++i) Own(MakeArtifact("m" + std::to_string(i), 1, 1));
  auto* p = ui_->MakePopup<art::ArtifactUpgradeUI>(ui::PopupType::ArtifactUpgrade);
  // The popup gets a copy of the target, so it can recognise the owned artifact by its UUID and
  // leave it out of the candidates.
  p->SetData(MakeArtifact("target", 4, 6), true);
  Frames(2);
  engine::Object& root = p->GetObject();
  EXPECT_EQ(root.Find("Candidates/target"), nullptr);
  EXPECT_EQ(root.Find("Candidates/worn"), nullptr);
  for (int i = 0; i < 5; ++i) Press(root, "Candidates/m" + std::to_string(i));
  // Slot 3 holds m2. Taking it out moves m3 and m4 one slot forward, so no gap stays between the
  // filled slots, and m2 becomes selectable again.
  Press(root, "Slots/3");
  std::vector<std::string> order;
  for (auto* slot : p->slotList)
    order.push_back(slot->curArtifact ? slot->curArtifact->ArtifactUUID.value_or("") : "-");
  EXPECT_EQ(order,
            (std::vector<std::string>{"m0", "m1", "m3", "m4", "-", "-", "-", "-", "-", "-"}));
  EXPECT_FALSE(
      root.Find("Candidates/m2")->GetComponent<art::ArtifactInventoryItem>()->GetSeleted());
  // Four slots are still filled. The first six taps bring them to ten, and the seventh, on m10, is
  // the one refused.
  for (int i : {2, 5, 6, 7, 8, 9, 10}) Press(root, "Candidates/m" + std::to_string(i));
  EXPECT_TRUE(OnScreen("Every material slot is full."));
}

TEST_F(ArtifactScreensTest, OneCompositionIsSentAtOnceAndTheCountPopupStaysWithinItsBounds) {
  // Five fragments allow a single composition of four, so there is no count to choose and the
  // request goes out without the count popup.
  Fragments({{kEast1G1, 5}});
  auto* compose = ui_->MakePopup<art::ArtifactComposePopup>(ui::PopupType::ArtifactCompose);
  compose->SetData(kEast1G1);
  Frames(2);
  Press(compose->GetObject(), "ComposeButton");
  ASSERT_EQ(svc_.net.Count(CommandID::ComposeArtifactFragment), 1u);
  EXPECT_EQ(
      svc_.net.Request<pc::ReqComposeArtifactFragment_data>(0)->CompseArtifactFragment->ItemCount,
      4);
  EXPECT_FALSE(ui_->IsOpenPopup(ui::PopupType::ArtifactComposeSelect));

  Fragments({{kEast1G1, 11}});
  // Fragments does not notify the open popup, so it is told to read the new count of 11 before the
  // button is pressed.
  compose->SetUI();
  Press(compose->GetObject(), "ComposeButton");
  Frames(2);
  auto* select =
      ui_->GetPopupObj<art::ArtifactComposeSelectPopup>(ui::PopupType::ArtifactComposeSelect);
  ASSERT_NE(select, nullptr);
  // Four fragments a composition: 11 / 4 gives 2, with three left over.
  EXPECT_EQ(select->maxCount, 2);
  // Any count asked for is held between 1 and maxCount. The largest int64 checks that the limit is
  // applied without an overflow on the way.
  const struct {
    int64_t asked, kept;
  } bounds[] = {{0, 1}, {-5, 1}, {2, 2}, {9, 2}, {INT64_MAX, 2}};
  for (const auto& b : bounds) {
    select->SetNum(b.asked);
    EXPECT_EQ(select->curCount, b.kept) << b.asked;
  }
  select->OnFastSelect();  // at the top: back to one
  EXPECT_EQ(select->curCount, 1);
  select->OnFastSelect();
  EXPECT_EQ(select->curCount, 2);
  // Text that is not a number falls back to a count of 1, and the field is rewritten so that it
  // shows the count really in use.
  select->input->Set("abc", false);
  select->OnSubmitInput();
  EXPECT_EQ(select->curCount, 1);
  EXPECT_EQ(select->input->Value(), "1");
  // Raises the count from 1 to 2. The request carries fragments and not compositions, so its item
  // count is 2 * 4 = 8.
  select->OnAddCount();
  select->OnCompose();
  ASSERT_EQ(svc_.net.Count(CommandID::ComposeArtifactFragment), 2u);
  EXPECT_EQ(
      svc_.net.Request<pc::ReqComposeArtifactFragment_data>(1)->CompseArtifactFragment->ItemCount,
      8);

  // Fragments spent meanwhile leave nothing to choose: the count popup closes.
  Fragments({{kEast1G1, 3}});
  // Three fragments allow no composition, so the lower bound of 1 would offer a count that cannot
  // be made. The popup closes itself instead.
  auto* again =
      ui_->MakePopup<art::ArtifactComposeSelectPopup>(ui::PopupType::ArtifactComposeSelect);
  again->SetInfo(kEast1G1);
  Frames(2);
  EXPECT_FALSE(ui_->IsOpenPopup(ui::PopupType::ArtifactComposeSelect));
  // No slot of the type at all: the same, and nothing is sent.
  Fragments({});
  auto* none =
      ui_->MakePopup<art::ArtifactComposeSelectPopup>(ui::PopupType::ArtifactComposeSelect);
  none->SetInfo(kEast1G1);
  Frames(2);
  EXPECT_FALSE(ui_->IsOpenPopup(ui::PopupType::ArtifactComposeSelect));
  EXPECT_EQ(svc_.net.Count(CommandID::ComposeArtifactFragment), 2u);
}

TEST_F(ArtifactScreensTest, TheBookStartsOnTheLordsCountryAndOtherwiseOnTheCommonPages) {
  using N = nDataTables::NationType;
  using C = nDataTables::ArtifactDisplayCategoryType;
  // Only a nation with pages of its own maps to a category. East, West, no nation and a value
  // outside the enum give ADCT_None, which the book treats as starting on the common pages.
  const struct {
    N nation;
    C category;
  } parsed[] = {{N::NT_None, C::ADCT_None},     {N::NT_East, C::ADCT_None},
                {N::NT_West, C::ADCT_None},     {N::NT_Korea, C::ADCT_Korea},
                {N::NT_Persia, C::ADCT_Persia}, {static_cast<N>(99), C::ADCT_None}};
  for (const auto& c : parsed)
    EXPECT_EQ(art::ArtifactCollectionPopup::ParserCategoryType(c.nation), c.category)
        << static_cast<int>(c.nation);

  auto& town = *core::GameData::MyTownInfo;
  town.MyTownInfo_data = std::make_shared<pc::RspMyTownInfo_data>();
  town.MyTownInfo_data->TownInfo = std::make_shared<pc::MyTownObj>();
  const struct {
    N nation;
    std::vector<std::string> firstPages;
  } lords[] = {
      {N::NT_East, {"Every nation artifacts", "Every nation artifacts", "Korea artifacts"}},
      {N::NT_Korea, {"Korea artifacts", "Every nation artifacts", "Every nation artifacts"}}};
  for (const auto& lord : lords) {
    // The nation is set before the book opens, because the order of the pages is built on opening.
    // For a Korean lord the Korea page moves ahead of the two common ones.
    town.MyTownInfo_data->TownInfo->Nation = static_cast<uint16_t>(lord.nation);
    engine::Object& book = Open(ui::PopupType::ArtifactCollection);
    auto* popup = book.GetComponent<art::ArtifactCollectionPopup>();
    ASSERT_NE(popup, nullptr);
    // Common on two pages and the eight countries, the lord's own once.
    EXPECT_EQ(popup->pages.size(), 10u);
    for (std::size_t i = 0; i < lord.firstPages.size(); ++i)
      EXPECT_EQ(Text(book, "Scroll/Grid/" + std::to_string(i + 1) + "/Nation"), lord.firstPages[i])
          << static_cast<int>(lord.nation) << " page " << i + 1;
    // Counts the Korea pages over the whole book: exactly one shows that the lord's page was moved
    // to the front and not added a second time. The grid's children are numbered from 1, hence the
    // loop's bounds.
    int korea = 0;
    for (std::size_t i = 1; i <= popup->pages.size(); ++i)
      korea += Text(book, "Scroll/Grid/" + std::to_string(i) + "/Nation") == "Korea artifacts";
    EXPECT_EQ(korea, 1);
    ui_->ClosePopup(ui::PopupType::ArtifactCollection);
    Frames(2);
  }
}

TEST_F(ArtifactScreensTest, AnUnrewardedIconTakesItsRewardAndTheOthersOpenTheTopGradePreview) {
  auto list = std::make_shared<pc::RspGetArtifactCollectionList_data>();
  list->CollectionList.emplace();
  pc::ArtifactCollection open, taken;
  // Type 2 is collected with its reward still waiting and type 3 is collected and rewarded. Type 4
  // is left out of the list, which is how a type never collected looks, so its icon is grey.
  open.ArtifactType = 2;
  open.Rewarded = false;
  taken.ArtifactType = 3;
  taken.Rewarded = true;
  list->CollectionList->push_back(open);
  list->CollectionList->push_back(taken);
  core::GameData::ArtifactCollectionList = list;
  engine::Object& book = Open(ui::PopupType::ArtifactCollection);
  EXPECT_TRUE(Shown(book, "Scroll/Grid/1/Items/2/New"));
  EXPECT_FALSE(Shown(book, "Scroll/Grid/1/Items/3/New"));
  EXPECT_TRUE(Shown(book, "Scroll/Grid/1/Items/4/Grey"));
  // Two collected types out of the six on this page. The rewarded and the unrewarded one both
  // count.
  EXPECT_EQ(Text(book, "Scroll/Grid/1/Count"), "2/6");
  Press(book, "Scroll/Grid/1/Items/2");
  ASSERT_EQ(svc_.net.Count(CommandID::TakeArtifactCollectionReward), 1u);
  EXPECT_EQ(svc_.net.Request<pc::ReqTakeArtifactCollectionReward_data>(0)->ArtifactType, 2);
  // An empty reply is enough for the mark to go, so the book works out for itself which type has
  // been rewarded.
  svc_.net.Reply(0, std::make_shared<pc::RspTakeArtifactCollectionReward_data>());
  Frames(2);
  EXPECT_FALSE(Shown(book, "Scroll/Grid/1/Items/2/New"));
  EXPECT_EQ(Text(book, "Scroll/Grid/1/Count"), "2/6");  // counts collected types, not rewards

  // Never collected, or rewarded: the information popup at grade 6's last level.
  for (const char* icon : {"Scroll/Grid/1/Items/4", "Scroll/Grid/1/Items/3"}) {
    Press(book, icon);
    Frames(2);
    auto* info = ui_->GetPopupObj<art::ArtifactInfoPopup>(ui::PopupType::ArtifactInfo);
    ASSERT_NE(info, nullptr) << icon;
    EXPECT_EQ(Text(info->GetObject(), "Grade"), "Grade 6") << icon;
    ui_->ClosePopup(ui::PopupType::ArtifactInfo);
    Frames(2);
  }
  // Still the one request from type 2: the taps on the grey and the rewarded icon opened the
  // preview and asked for nothing.
  EXPECT_EQ(svc_.net.Count(CommandID::TakeArtifactCollectionReward), 1u);
}

// The wallet as a reply replaces it, through the hub, so the views hear it.
void GiveSilver(int64_t amount) {
  // Builds a whole new wallet holding silver alone, so the amount is absolute: a call with 2000
  // after one with 1999 leaves 2000, not 3999.
  auto wallet = std::make_shared<pc::Wallet>();
  pc::Resource silver;
  silver.Type = static_cast<uint16_t>(nDataTables::StackableType::RT_SilverCoin);
  silver.Amount = amount;
  wallet->RcsWallet = std::vector{silver};
  routine::Hub<routine::HubWallet>()->UpdateWalletInfo(wallet);
}

TEST_F(ArtifactScreensTest, PromotionWaitsForItsSilverAndClosesAfterTheLastPromotableArtifact) {
  Own(MakeArtifact("top", 2, 2, 200));  // the last level of grade 2: 2000 silver
  Own(MakeArtifact("six", 3, 6, 600));  // listed, but no further grade
  Own(MakeArtifact("low", 4, 1, 0));
  // One coin short of the cost, to test the edge of the comparison; exactly 2000 must be enough
  // further down.
  GiveSilver(1999);
  auto* promo = ui_->MakePopup<art::ArtifactPromotionPopup>(ui::PopupType::ArtifactPromotion);
  promo->SetInfo(list_->HaveArtifactList->at(0));
  Frames(2);
  engine::Object& p = promo->GetObject();
  EXPECT_TRUE(Shown(p, "Grid/top"));
  EXPECT_TRUE(Shown(p, "Grid/six"));
  // An artifact below the last level of its grade is not listed, whereas one at the last level of
  // grade 6 is, although it cannot be promoted.
  EXPECT_FALSE(Shown(p, "Grid/low"));
  EXPECT_EQ(Text(p, "Count"), "3/200");  // every artifact owned
  EXPECT_EQ(Text(p, "PromotionButton/Cost"), "2000");
  EXPECT_FALSE(promo->promotionBtn->IsEnabled());
  GiveSilver(2000);
  // Checked without running a frame: the wallet update reaches the open popup through the hub
  // within the call itself.
  EXPECT_TRUE(promo->promotionBtn->IsEnabled());

  Press(p, "Grid/six");  // the top grade keeps the choice
  EXPECT_TRUE(OnScreen("This artifact is already at the highest grade."));
  EXPECT_EQ(promo->curArtifact, "top");

  Press(p, "PromotionButton");
  // The request is held back until the effect has played, so the frames must outlast it before the
  // request is counted.
  Frames(150);  // the 4.7 s effect
  ASSERT_EQ(svc_.net.Count(CommandID::ArtifactPromotion), 1u);
  EXPECT_EQ(svc_.net.Request<pc::ReqArtifactPromotion_data>(0)->TargetUUID, "top");
  // The reply replaces the list the popup read; it keeps the UUID.
  auto replaced = std::make_shared<pc::RspGetMyArtifactList_data>(*list_);
  core::GameData::MyTownInfo->MyArtifactList = replaced;
  svc_.net.Reply(0, std::make_shared<pc::RspArtifactPromotion_data>());
  Frames(2);
  // The reply carries no artifact, so the client itself raises the grade from 2 to 3, and does so
  // in the current list.
  EXPECT_EQ(replaced->HaveArtifactList->at(0).ArtifactGrade, 3);
  EXPECT_TRUE(ui_->IsOpenPopup(ui::PopupType::ArtifactUpgradeResult));
  // "top" now needs more experience at grade 3 and "six" has no further grade. With nothing left
  // to promote the popup closes and leaves the result on screen.
  EXPECT_FALSE(ui_->IsOpenPopup(ui::PopupType::ArtifactPromotion));
}

// The upgrade's effect slides every material onto the first slot in half a second; the request
// waits for the whole effect.
TEST_F(ArtifactScreensTest, UpgradeMaterialsSlideOntoTheFirstSlotBeforeTheRequest) {
  Own(MakeArtifact("target", 4, 3));
  for (int i = 0; i < 3; ++i) Own(MakeArtifact("m" + std::to_string(i), 1, 1));
  // More than enough silver, so the cost cannot be what keeps the request back.
  GiveSilver(100000);
  auto* p = ui_->MakePopup<art::ArtifactUpgradeUI>(ui::PopupType::ArtifactUpgrade);
  p->SetData(MakeArtifact("target", 4, 3), true);
  Frames(2);
  engine::Object& root = p->GetObject();
  for (int i = 0; i < 3; ++i) Press(root, "Candidates/m" + std::to_string(i));
  const engine::Vec3 first = p->slotList[0]->GetObject().LocalPosition();
  // Checks that slot 3 starts somewhere else; if the slots shared one position, the comparison
  // after the effect would pass without any movement.
  ASSERT_FALSE(p->slotList[2]->GetObject().LocalPosition() == first);
  Press(root, "UpgradeButton");
  Frames(20);  // past the half second
  // Runs over the whole slot list, so slots without a material have to arrive at the first
  // position as well.
  for (auto* slot : p->slotList) EXPECT_TRUE(slot->GetObject().LocalPosition() == first);
  EXPECT_EQ(svc_.net.Count(CommandID::UpgradeArtifact), 0u);
  Frames(90);
  EXPECT_EQ(svc_.net.Count(CommandID::UpgradeArtifact), 1u);
}

// The ruins popup over the shipped options (2 h needing castle 10, 90 min, 45 min, 30 s) with a
// castle of level 3.
// Handlers whose buttons the screens hide or disable still answer sensibly when reached.
TEST_F(ArtifactScreensTest, HandlersBehindHiddenOrDisabledButtonsAnswerWithTheirNotices) {
  namespace GU = rules::GameUtils;
  // Gives an artifact the full experience of its grade, computed by the game's own rule from its
  // nation type and grade so that the test does not depend on the shipped numbers.
  const auto filled = [](uint16_t type, int grade) {
    return MakeArtifact("a", type, grade,
                        GU::GetArtifactMaxAccumulrateExp(GU::GetArtifactNationType(type), grade));
  };
  const std::string gradeFull = ui::LocalText("String_UI_Artifact", 10007);
  // The owned "a" has no experience while the popup below gets a copy with a full grade. The
  // refusal therefore follows the artifact passed to SetData and not the owned record.
  Own(MakeArtifact("a", 4, 3));

  // Info popup: below the grade's experience it gives way to the upgrade, else the notice.
  auto* info = ui_->MakePopup<art::ArtifactInfoPopup>(ui::PopupType::ArtifactInfo);
  info->SetData(filled(4, 3), art::artifactInfopopupType::artifactInfo);
  Frames(2);
  info->SelectUpgradeBtn();
  Frames(2);
  EXPECT_TRUE(OnScreen(gradeFull)) << Dump();
  EXPECT_FALSE(ui_->IsOpenPopup(ui::PopupType::ArtifactUpgrade));
  // The same popup is given the artifact without experience, which now leaves room for an upgrade,
  // so the handler closes this popup and opens the other.
  info->SetData(MakeArtifact("a", 4, 3), art::artifactInfopopupType::artifactInfo);
  info->SelectUpgradeBtn();
  Frames(3);
  EXPECT_TRUE(ui_->IsOpenPopup(ui::PopupType::ArtifactUpgrade));
  EXPECT_FALSE(ui_->IsOpenPopup(ui::PopupType::ArtifactInfo));

  // Upgrade result: a filled grade cannot be upgraded further.
  ui_->ClosePopup(ui::PopupType::Notify);
  Frames(1);
  // The same notice is expected again from the result popup. If the first one were still up, that
  // later check would pass without the second handler doing anything.
  ASSERT_FALSE(OnScreen(gradeFull));
  auto* result = ui_->MakePopup<art::ArtifactUpgradeResultUI>(ui::PopupType::ArtifactUpgradeResult);
  // The second artifact is the filled one, and its full grade is what makes the handler refuse a
  // further upgrade.
  result->SetData(MakeArtifact("a", 4, 3), filled(4, 3), art::ArtifactResultUIType::Upgrade);
  Frames(2);
  result->SelectUpgradeBtn();
  Frames(2);
  EXPECT_TRUE(OnScreen(gradeFull)) << Dump();

  // Composition with fewer than four fragments: nothing is sent, the notice says why.
  Fragments({{kEast1G1, 3}});
  auto* compose = ui_->MakePopup<art::ArtifactComposePopup>(ui::PopupType::ArtifactCompose);
  compose->SetData(kEast1G1);
  Frames(2);
  // Called directly, since with three fragments the button is not there to be tapped; the handler
  // has to check the count on its own.
  compose->OnClickComposeButton();
  Frames(2);
  EXPECT_TRUE(OnScreen(ui::LocalText("String_UI_Artifact", 30016))) << Dump();
  EXPECT_EQ(svc_.net.Count(CommandID::ComposeArtifactFragment), 0u);

  // A fragment shown as an artifact: its row's type and grade, no experience, the fixed id.
  Fragments({{kEast1G2, 5}});
  const auto shown = art::ArtifactInventoryPopup::InvenSlotToArtifact(
      core::GameData::MyTownInfo->ArtifactFragmentList[0], 0);
  EXPECT_EQ(shown.ArtifactUUID, std::optional<std::string>("ArtifactInventoryFragment"));
  EXPECT_EQ(shown.ArtifactType, 1);
  EXPECT_EQ(shown.ArtifactGrade, 2);
  EXPECT_EQ(shown.ArtifactAccumulratedCurrentExp, 0);

  // The set popup's artifact icon opens the restoration of that artifact's type.
  auto* set = ui_->MakePopup<art::ArtifactSetUI>(ui::PopupType::ArtifactSet);
  set->SetData(nDataTables::ArtifactDisplayCategoryType::ADCT_Korea);
  Frames(2);
  // No artifact "k" is owned and none needs to be: only the type of the artifact passed in decides
  // which restoration opens.
  set->OnClickArtifactIconCB(
      MakeArtifact("k", static_cast<uint16_t>(nDataTables::ArtifactType::AFT_Korea1), 1));
  Frames(2);
  auto* restore = ui_->GetPopupObj<art::ArtifactRestorePopup>(ui::PopupType::ArtifactRestore);
  ASSERT_NE(restore, nullptr);
  EXPECT_EQ(restore->curType, nDataTables::ArtifactType::AFT_Korea1);
}

TEST_F(ArtifactScreensTest, TheFragmentChoiceListsTheTypesGradesHighestFirstAndReportsOneTap) {
  std::vector<int> picked;
  int cancelled = 0;
  // Opens a new choice each time, holding five fragments of grade 2 and none of the other grades.
  // The callbacks write to the test's locals, so both visits add to the same record.
  const auto open = [&] {
    pc::InvenItem held;
    held.ItemType = kEast1G2;
    held.ItemCount = 5;
    auto* choice = ui_->MakePopup<art::ChooseFragmentPopup>(ui::PopupType::ChooseFragment);
    choice->SetData(
        nDataTables::ArtifactType::AFT_East1, {held}, [&](int type) { picked.push_back(type); },
        [&] { ++cancelled; });
    Frames(2);
    return &choice->GetObject();
  };
  engine::Object* p = open();
  engine::Object* grid = p->Find("Grid");
  ASSERT_NE(grid, nullptr);
  // All six grades are listed although only one is held; the others appear with a count of 0.
  ASSERT_EQ(grid->ChildCount(), 6);  // grades 6 down to 1
  EXPECT_EQ(grid->GetChild(0)->Name(), std::to_string(kEast1G6));
  EXPECT_EQ(grid->GetChild(5)->Name(), std::to_string(kEast1G1));
  EXPECT_EQ(Text(*p, "Grid/" + std::to_string(kEast1G2) + "/Count"), "5");
  EXPECT_EQ(Text(*p, "Grid/" + std::to_string(kEast1G1) + "/Count"), "0");
  Press(*p, "Grid/" + std::to_string(kEast1G2));
  Frames(2);
  EXPECT_EQ(picked, std::vector<int>{kEast1G2});
  EXPECT_FALSE(ui_->IsOpenPopup(ui::PopupType::ChooseFragment));
  // Closing after a choice must not also report a cancel, and the second visit checks the reverse:
  // a cancel adds no pick.
  EXPECT_EQ(cancelled, 0);

  p = open();
  Press(*p, "BackButton");
  Frames(2);
  EXPECT_EQ(cancelled, 1);
  EXPECT_EQ(picked.size(), 1u);
  EXPECT_FALSE(ui_->IsOpenPopup(ui::PopupType::ChooseFragment));
}

// While the grades spin, back and the fragment hook wait; close-all still closes.
TEST_F(ArtifactScreensTest, TheSpinningRestorationIgnoresBackAndFragmentChangesButNotCloseAll) {
  Fragments({{kKorea1G4, 4}});
  auto* p = ui_->MakePopup<art::ArtifactRestorePopup>(ui::PopupType::ArtifactRestore);
  p->SetData(nDataTables::ArtifactType::AFT_Korea1);
  Frames(2);
  engine::Object& root = p->GetObject();
  EXPECT_EQ(Text(root, "Selectors/20075/Count"), "x0");
  // The flag is set by hand to put the popup into its spinning state without playing the effect,
  // so the handlers can be called at a fixed moment.
  p->isEffectPlaying = true;
  Fragments({{kKorea1G4, 6}});
  // Six are held now, but the selector has to stay at x0: a refresh during the spin would change
  // the slots under the running restoration.
  p->OnUpdateArtifactFragmentInventory();
  EXPECT_EQ(Text(root, "Selectors/20075/Count"), "x0");
  p->OnClickBackButton();
  Frames(1);
  EXPECT_TRUE(ui_->IsOpenPopup(ui::PopupType::ArtifactRestore));
  p->isEffectPlaying = false;
  p->OnUpdateArtifactFragmentInventory();
  // The update skipped during the spin is caught up by the next call of the hook: six held less
  // the four in the slots leaves two.
  EXPECT_EQ(Text(root, "Selectors/20075/Count"), "x2");  // the slots keep their four
  p->isEffectPlaying = true;
  p->OnClickCloseAllButton();
  Frames(2);
  EXPECT_FALSE(ui_->IsOpenPopup(ui::PopupType::ArtifactRestore));
}

// Only the Korea set ships, with its picture; a set row naming an absent picture keeps its texts.
TEST_F(ArtifactScreensTest, ASetBannerWithoutItsPictureStillShowsItsTexts) {
  auto table = datatables::ArtifactTable();
  ASSERT_TRUE(table);
  // Points into the table's own vector, so changes through it are what the popup reads. It stays
  // valid as long as no row is added or removed.
  nDataTables::cArtifactSet_Attribute* row = nullptr;
  for (auto& a : table->ArtifactSet_Attribute)
    if (a.DisplayArtifactCategory == nDataTables::ArtifactDisplayCategoryType::ADCT_Korea) {
      row = &a;
      break;
    }
  ASSERT_NE(row, nullptr);
  // A copy, because the row's name is overwritten in the loop and is needed again for the
  // comparison and for putting it back.
  const std::string shipped = row->ArtifactSetImg;
  for (const std::string& picture : {shipped, std::string("set_absent.png")}) {
    row->ArtifactSetImg = picture;
    auto* p = ui_->MakePopup<art::ArtifactCategoryUI>(ui::PopupType::ArtifactCategory);
    Frames(2);
    p->OnClickCategoryBtnCB(nDataTables::ArtifactDisplayCategoryType::ADCT_Korea);
    Frames(2);
    engine::Object* banner = p->GetObject().Find("Items/SetInfo");
    ASSERT_NE(banner, nullptr);
    auto* texture = banner->Find("Picture")->GetComponent<widgets::UITexture>();
    ASSERT_NE(texture, nullptr);
    // With an absent picture the texture is left empty instead of keeping a name that cannot be
    // loaded.
    EXPECT_EQ(texture->mainTexture, picture == shipped ? "BackgroundImage/" + shipped : "");
    // "-" would mean that the label is missing or hidden and an empty text that it was never
    // filled, so both are ruled out.
    EXPECT_NE(Text(*banner, "Name"), "-");
    EXPECT_NE(Text(*banner, "Name"), "");
    ui_->ClosePopup(ui::PopupType::ArtifactCategory);
    Frames(2);
  }
  row->ArtifactSetImg = shipped;
}

// No shipped effect lowers the upgrade's or the restoration's cost, so a test sets one: the group's
// row names a type of its own, and the lord holds an effect of it lowering the cost by a ratio.
class ScopedCostEffect {
 public:
  // Links the whole chain a cost lookup follows: the group row names an effect type, the attribute
  // row gives that type an ID and a way to apply it, and the lord's list holds that ID with its
  // value. The members are initialised in declaration order, so the copies of both tables are
  // taken before the body edits them.
  ScopedCostEffect(nDataTables::EffectGroupType group, float percentOff)
      : effects_(datatables::EffectTable()),
        groups_(effects_->EffectGroupAttribute),
        attributes_(effects_->Effect_Attribute) {
    const auto type = static_cast<nDataTables::EffectType>(9001);
    const auto id = static_cast<nDataTables::EffectTypeID>(9001);
    // Removes the group's existing rows, so the row added below is the only one found for it.
    std::erase_if(effects_->EffectGroupAttribute,
                  [group](const auto& r) { return r.EffectGroupType == group; });
    nDataTables::cEffectGroupAttribute row;
    row.EffectGroupType = group;
    row.EffectType1 = type;
    effects_->EffectGroupAttribute.push_back(row);
    nDataTables::cEffect_Attribute attribute;
    attribute.EffectTypeID = id;
    attribute.EffectType = type;
    // The value is taken off as a percentage: 50 halves a cost, and 25 turns 16,000 into 12,000.
    attribute.EffectArgApplyType = nDataTables::EffectArgApplyType::EAAT_MinusRatio;
    effects_->Effect_Attribute.push_back(attribute);
    auto& town = core::GameData::MyTownInfo;
    town->MyBuffEffectInfo_data = std::make_shared<pc::RspMyBuffEffectInfo_data>();
    town->MyBuffEffectInfo_data->BuffEffectInfo = std::make_shared<pc::MyBuffEffectObj>();
    pc::Effect effect;
    effect.EffectTypeID = static_cast<uint16_t>(id);
    effect.EffectValue = percentOff;
    town->MyBuffEffectInfo_data->BuffEffectInfo->LordEffectList = std::vector<pc::Effect>{effect};
  }
  // Puts both tables back but leaves the lord's effect list as set; a later instance replaces that
  // list with its own.
  ~ScopedCostEffect() {
    effects_->EffectGroupAttribute = groups_;
    effects_->Effect_Attribute = attributes_;
  }

 private:
  std::shared_ptr<nDataTables::cEffectTable> effects_;
  std::vector<nDataTables::cEffectGroupAttribute> groups_;
  std::vector<nDataTables::cEffect_Attribute> attributes_;
};

// A buff that starts under the open popup changes the cost once the buff hook runs.
TEST_F(ArtifactScreensTest, UpgradeAndRestorationCostsFollowABuffThatStartsUnderThePopup) {
  Own(MakeArtifact("target", 4, 3));
  Own(MakeArtifact("m0", 1, 1));
  auto* upgrade = ui_->MakePopup<art::ArtifactUpgradeUI>(ui::PopupType::ArtifactUpgrade);
  upgrade->SetData(MakeArtifact("target", 4, 3), true);
  Frames(2);
  Press(upgrade->GetObject(), "Candidates/m0");
  const double silver = upgrade->needSilver;
  // A cost of 0 would make the halving below pass without showing anything.
  ASSERT_GT(silver, 0);
  {
    // Lives in its own block so that the tables are restored before the restoration half of the
    // test sets up a different group.
    ScopedCostEffect half(nDataTables::EffectGroupType::EG_ArtifactUpgradeSilverCoinCost, 50);
    EXPECT_EQ(upgrade->needSilver, silver);  // nothing changes before the hook
    upgrade->OnChangeBuffInfo();
    EXPECT_DOUBLE_EQ(upgrade->needSilver, silver / 2);
  }
  ui_->ClosePopup(ui::PopupType::ArtifactUpgrade);
  Frames(2);

  Fragments({{kKorea1G4, 8}, {kKorea1G1, 3}});  // a food cost of 16,000
  auto* restore = ui_->MakePopup<art::ArtifactRestorePopup>(ui::PopupType::ArtifactRestore);
  restore->SetData(nDataTables::ArtifactType::AFT_Korea1);
  Frames(2);
  // Fixes the cost before the effect exists, so the 12,000 below can only come from the buff.
  ASSERT_EQ(restore->needResourceAmount, 16000);
  ScopedCostEffect quarter(nDataTables::EffectGroupType::EG_ArtifactRestorationResourceFood_Per,
                           25);
  restore->OnChangeBuffInfo();
  EXPECT_EQ(restore->needResourceAmount, 12000);
  EXPECT_EQ(Text(restore->GetObject(), "RestoreButton/Cost"), "[FF2424]12,000");
}

class ArtifactRuinsScreenTest : public ArtifactScreensTest {
 protected:
  void SetUp() override {
    // The base set-up comes first, as it prepares the services and data that the ruins state is
    // added to.
    ArtifactScreensTest::SetUp();
    auto& town = *core::GameData::MyTownInfo;
    town.MyBuildingInfo_data = std::make_shared<pc::RspMyBuildingInfo_data>();
    town.MyBuildingInfo_data->Buildings.emplace();
    pc::BuildingObj castle;
    castle.Type = static_cast<uint16_t>(nDataTables::BuildingType::BT_Castle);
    // Below the castle level 10 that the first dig option needs, so that option is locked in these
    // tests while the other three are open.
    castle.Level = 3;
    town.MyBuildingInfo_data->Buildings->push_back(castle);
    town.TownRuinsInfo_data = std::make_shared<pc::RspTownRuinsInfo_data>();
    // A default record means that no dig is under way.
    town.TownRuinsInfo_data->Info = std::make_shared<pc::MyTownRuinsInfo>();
  }
  // Returns the live record and not a copy, so a test can change the dig while the popup is open.
  pc::MyTownRuinsInfo& Dig() { return *core::GameData::MyTownInfo->TownRuinsInfo_data->Info; }
  // Start and end are seconds relative to the fake server clock, negative for the past, turned
  // into ticks by kSec. Digging(2, -60, 5340) began a minute ago and lasts 5400 s in all.
  void Digging(uint16_t option, int64_t startSec, int64_t endSec) {
    Dig().ExploreTimeType = option;
    Dig().ExploreStartTick = svc_.net.time + startSec * testsupport::kSec;
    Dig().ExploreEndTick = svc_.net.time + endSec * testsupport::kSec;
  }
  // Reads the sprite whether or not it is visible, unlike Text; "-" stands for a missing object or
  // one without a sprite.
  static std::string Sprite(engine::Object& root, const std::string& path) {
    engine::Object* o = root.Find(path);
    auto* s = o ? o->GetComponent<widgets::UISprite>() : nullptr;
    return s ? s->SpriteName() : std::string("-");
  }
  static bool Enabled(engine::Object& root, const std::string& path) {
    engine::Object* o = root.Find(path);
    auto* b = o ? o->GetComponent<widgets::UIButton>() : nullptr;
    return b && b->IsEnabled();
  }
};

TEST_F(ArtifactRuinsScreenTest, OptionDurationsReadAsHoursAndMinutesAndTheLockComesFirst) {
  EXPECT_EQ(art::ExploreTimeText(7200), "2 h");
  EXPECT_EQ(art::ExploreTimeText(5400), "1 h 30 min");
  EXPECT_EQ(art::ExploreTimeText(2700), "45 min");
  EXPECT_EQ(art::ExploreTimeText(59), "");
  // 90000 s is one day and one hour; the day is dropped and the hour remains.
  EXPECT_EQ(art::ExploreTimeText(90000), "1 h");  // whole days are not shown

  Digging(2, -60, 5340);  // the 90 min option under way
  engine::Object& p = Open(ui::PopupType::ArtifactRuin);
  EXPECT_EQ(Text(p, "State"), "Digging in the ruins");
  EXPECT_TRUE(Shown(p, "Progress"));
  const struct {
    const char* row;
    const char* time;
    const char* sprite;
    bool enabled, locked, price;
  } rows[] = {
      {"1", "2 h", "button_gray", true, true, false},         // locked even while another runs
      {"2", "1 h 30 min", "button_gold", true, false, true},  // the running one: finish now
      {"3", "45 min", "button_blue", false, false, false},
      {"4", "", "button_blue", false, false, false},  // under a minute: the label keeps its text
  };
  for (const auto& r : rows) {
    // Row 1 is locked and yet enabled, because its tap has to explain the castle level, as the end
    // of the test checks. Rows 3 and 4 are disabled, since one dig is already running.
    const std::string row = std::string("Options/") + r.row;
    EXPECT_EQ(Text(p, row + "/Time"), r.time) << r.row;
    EXPECT_EQ(Sprite(p, row + "/Button"), r.sprite) << r.row;
    EXPECT_EQ(Enabled(p, row + "/Button"), r.enabled) << r.row;
    EXPECT_EQ(Shown(p, row + "/Button/Lock"), r.locked) << r.row;
    EXPECT_EQ(Shown(p, row + "/Button/Immediate"), r.price) << r.row;
  }
  Press(p, "Options/1/Button");
  EXPECT_TRUE(OnScreen("Opens at castle level 10 (" +
                       rules::GameUtils::GetAgeName(*datatables::NationTable(), 10) + ")."));
}

TEST_F(ArtifactRuinsScreenTest, StartAsksFirstAndFinishNeedsAFinishLeft) {
  engine::Object& p = Open(ui::PopupType::ArtifactRuin);
  EXPECT_EQ(Text(p, "State"), "Choose how long to dig.");
  EXPECT_FALSE(Shown(p, "Progress"));
  Press(p, "Options/4/Button");
  Frames(2);
  // Option 4 lasts 30 s, which the row's hours and minutes cannot show, so the question gives it
  // as minutes and seconds.
  EXPECT_TRUE(OnScreen("Dig in the ruins for 00:30?"));
  ASSERT_TRUE(ui_->IsOpenPopup(ui::PopupType::OK));
  // The tap only asks; no dig is requested while the question is open.
  EXPECT_EQ(svc_.net.Count(CommandID::ExploreTownRuins), 0u);

  Digging(3, 0, 2700);
  Dig().RemainFinishCount = 0;
  // The popup is closed and opened again so that its rows are built for the dig that has just been
  // set.
  ui_->CloseAllPopup();
  engine::Object& again = Open(ui::PopupType::ArtifactRuin);
  Press(again, "Options/3/Button");
  EXPECT_TRUE(OnScreen("No finishes with gold coins are left today."));
  EXPECT_FALSE(ui_->IsOpenPopup(ui::PopupType::UseGoldCoin));
  // Changed under the open popup without a refresh: the number of finishes left is read when the
  // button is tapped.
  Dig().RemainFinishCount = 1;
  Press(again, "Options/3/Button");
  Frames(2);
  EXPECT_TRUE(ui_->IsOpenPopup(ui::PopupType::UseGoldCoin));
}

TEST_F(ArtifactRuinsScreenTest, ADigOverOffersCollectAndTheCollectResetsTheRowsAndListsTheReward) {
  // Began 100 s ago and ended 70 s ago, which is the 30 s of option 4.
  Digging(4, -100, -70);  // ended while the game was away
  engine::Object& p = Open(ui::PopupType::ArtifactRuin);
  EXPECT_EQ(Text(p, "State"), "The dig is over. Collect the fragments.");
  EXPECT_EQ(Text(p, "Options/4/Button/State"), "Collect");
  Press(p, "Options/4/Button");
  // Collecting needs no confirmation: the one tap sends the request, unlike starting a dig.
  ASSERT_EQ(svc_.net.Count(CommandID::CollectTownRuinsReward), 1u);
  auto reply = std::make_shared<pc::RspCollectTownRuinsReward_data>();
  pc::InvenItem common, national;
  common.ItemType = kEast1G1;
  common.ItemCount = 2;
  national.ItemType = kKorea1G1;
  national.ItemCount = 1;
  reply->ExploreRewardList = std::vector<pc::InvenItem>{common, national};
  svc_.net.Reply(0, reply);
  Frames(2);
  EXPECT_EQ(Text(p, "State"), "Choose how long to dig.");
  EXPECT_FALSE(Shown(p, "Progress"));
  // Row 1 is left out because the castle level keeps it locked, so it does not return to the
  // ordinary dig button.
  for (const char* row : {"2", "3", "4"})
    EXPECT_EQ(Text(p, std::string("Options/") + row + "/Button/State"), "Dig") << row;
  auto* result = ui_->GetPopupObj<art::ArtifactRuinResultPopup>(ui::PopupType::ArtifactRuinResult);
  ASSERT_NE(result, nullptr);
  engine::Object& r = result->GetObject();
  EXPECT_EQ(Text(r, "Scroll/Grid/1/Count"), "2");
  EXPECT_EQ(Text(r, "Scroll/Grid/1/Name"), "Dawn Seal");  // no item row: the artifact's name
  EXPECT_EQ(Text(r, "Scroll/Grid/1/Nation"), "Common fragment");
  EXPECT_FALSE(Shown(r, "Scroll/Grid/1/National"));
  EXPECT_TRUE(Shown(r, "Scroll/Grid/2/National"));
  // Searching backwards from position 0 can match only at the start, so this tests the prefix and
  // leaves the nation's name after it open.
  EXPECT_EQ(Text(r, "Scroll/Grid/2/Nation").rfind("National fragment: ", 0), 0u);
}

}  // namespace
