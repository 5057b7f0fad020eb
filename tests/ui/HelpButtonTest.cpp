// The help button opens the popup its topic's display type asks for, and the popups show the
// help sheets' rows.
#include <filesystem>
#include <fstream>

#include "UITestSupport.h"
#include "core/Resmanager.h"
#include "engine/Input.h"
#include "engine/Resources.h"
#include "support/ShippedData.h"
#include "support/TempDir.h"
#include "tables/DataTables.h"
#include "tables/groups/ContentHelpTable.h"
#include "tables/groups/FieldTable.h"
#include "ui/HelpButton.h"
#include "ui/HelpPopups.h"
#include "ui/UIGameUtils.h"
#include "widgets/Label.h"

namespace ui::testing {
namespace {

using HelpGroup = nDataTables::ContentHelpGroupType;
using T = nDataTables::ContentHelpType;
using D = nDataTables::HelpDisplayType;

// The topic for tests in which the choice of group plays no part.
constexpr HelpGroup kGroup = HelpGroup::CHGT_Barracks_Main;

// Feeds the help button from a help sheet built in memory and pictures written to a temporary
// folder. A test fills help_ with rows, calls Display to add the topic's display type and install
// the sheet, then opens the popup through Tap or directly.
class HelpButtonTest : public UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    // Built-in resources with one picture and one file that only pretends to be one.
    const auto dir = assets_.Path() / "3_AssetBundle/HelpTexture";
    std::filesystem::create_directories(dir);
    // The eight bytes of the PNG signature and some filler, which is enough for the popup to take
    // it as a picture. The hex escape ends at the P, since P is not a hex digit.
    std::ofstream(dir / "help_march.png", std::ios::binary) << "\x89PNG\r\n\x1a\n....";
    // It has the same extension as the real one, so only the content can tell them apart.
    std::ofstream(dir / "help_text.png", std::ios::binary) << "not a picture";
    std::ofstream(assets_.Path() / "3_AssetBundle/PathData.json") << R"({"UIPathList": []})";
    resources_ = std::make_unique<engine::Resources>(assets_.Path());
    // Only a raw pointer is handed over and resources_ stays the owner, which is why TearDown sets
    // it back to null before the fixture's members are destroyed.
    core::Resmanager::SetBuiltInResources(resources_.get());
    help_ = std::make_shared<nDataTables::cContentHelpTable>();
  }
  // The resource pointer, the preloaded objects and the installed tables are shared beyond this
  // fixture, so they are reset here to keep them from reaching the next test.
  void TearDown() override {
    core::Resmanager::SetBuiltInResources(nullptr);
    core::Resmanager::ClearPreLoadObjects();
    datatables::DataTables::instance().Reset();
    UITest::TearDown();
  }
  // Adds a mapping row on every call and replaces none. The default title key 100 is the one that
  // appears as String_Name_ContentHelp:100 in a popup's title.
  void Display(HelpGroup group, D type, int titleKey = 100) {
    help_->HelpDisplayMapping.push_back({group, type, titleKey});
    datatables::Install(help_);
  }
  // A help button on screen, tapped.
  void Tap(HelpGroup group, T type = T::CHT_None) {
    // The object always gets the same name and parent, so a test that taps more than once has to
    // destroy the previous one to keep the path unambiguous.
    engine::Object* o = engine_->CreateObject("Help", root_);
    o->AddComponent<widgets::UIButton>();
    o->AddComponent<HelpButton>()->SetInfo(group, type);
    Frames(1);
    widgets::ScreenDriver screen(*engine_);
    // A failed fatal assertion leaves only this helper; the test that called it carries on.
    ASSERT_TRUE(screen.Tap("UI Root/Help"));
    Frames(1);
  }
  // Gives null both when no popup is open and when the last one lacks the component, so most
  // callers assert on the result before using it.
  template <class P>
  P* Top() {
    auto* o = ui_->GetLastPopupObj();
    return o ? o->GetComponent<P>() : nullptr;
  }
  // Lists the active direct children as name and content, in child order. Hidden children are left
  // out, and so are those with neither a label nor a texture, so an empty result does not prove
  // that there are no children.
  static std::vector<std::string> Texts(engine::Object& under) {
    std::vector<std::string> out;
    for (auto* child : under.Children()) {
      if (!child->ActiveSelf()) continue;
      // The label may sit anywhere below the child, but a texture counts only on the child itself.
      // A child with both is listed by its label.
      if (auto* l = child->GetComponentInChildren<widgets::UILabel>()) {
        out.push_back(child->Name() + ":" + l->Text());
      } else if (auto* t = child->GetComponent<widgets::UITexture>()) {
        out.push_back(child->Name() + ":" + t->mainTexture);
      }
    }
    return out;
  }
  // Declared before resources_ because members are destroyed in reverse order: the folder outlives
  // the object that was built on it.
  test::TempDir assets_;
  std::unique_ptr<engine::Resources> resources_;
  std::shared_ptr<nDataTables::cContentHelpTable> help_;
};

TEST_F(HelpButtonTest, EachDisplayTypeOpensItsPopupType) {
  struct Case {
    D displayType;
    std::string picture;  // of the group's one-page row
    PopupType opened;     // None: nothing opens
  };
  // The popup display type splits in two: a topic without a picture opens HelpText and one with a
  // picture opens Help. The value 9 stands for a type that has no popup.
  const Case cases[] = {
      {D::HDT_Popup, "", PopupType::HelpText},
      {D::HDT_Popup, "help_march", PopupType::Help},
      {D::HDT_Tab, "", PopupType::HelpTabVertical},
      {D::HDT_ImgTabPopup, "", PopupType::HelpTabHorizontal},
      {D::HDT_Matrix, "", PopupType::HelpTable},
      {D::HDT_ImgPopup, "", PopupType::None},  // routed to tabs, which it is not
      {D(9), "", PopupType::None},
  };
  for (const Case& c : cases) {
    // A fresh sheet for each case. Display only appends, so with a shared one the third case would
    // find three mapping rows for the same group.
    help_ = std::make_shared<nDataTables::cContentHelpTable>();
    // The picture is in the second row, so a choice between the two popups based on the first row
    // alone would fail here.
    help_->ContentHelpPopUp = {{kGroup, 1, "", 2}, {kGroup, 0, c.picture, 3}};
    Display(kGroup, c.displayType);
    Tap(kGroup);
    if (c.opened == PopupType::None) {
      EXPECT_FALSE(ui_->IsOpenPopup()) << static_cast<int>(c.displayType);
    } else {
      EXPECT_EQ(Stack(), std::vector<PopupType>{c.opened})
          << static_cast<int>(c.displayType) << c.picture;
    }
    ui_->CloseAllPopup();
    // Together with closing the popups, this lets the next case start with an empty stack and a
    // single object called Help.
    engine_->Destroy(root_->Find("Help"));
    Frames(1);
  }
}

// Opens the help directly, without a tap: first with no topic set, then with a topic for which no
// display row was installed.
TEST_F(HelpButtonTest, NoTopicOrNoDisplayRowOpensNothing) {
  engine::Object* o = engine_->CreateObject("Help", root_);
  auto* help = o->AddComponent<HelpButton>();
  help->OpenHelpPopup();  // CHGT_None
  help->SetInfo(kGroup);
  help->OpenHelpPopup();  // no display row
  EXPECT_FALSE(ui_->IsOpenPopup());
}

TEST_F(HelpButtonTest, OnePageShowsEachRowsTitlePictureAndParagraphInOrder) {
  // Each row holds the group, title key, picture and paragraph key. A zero key or an empty picture
  // name leaves that part out, so a row adds between zero and three entries.
  help_->ContentHelpPopUp = {
      {kGroup, 11, "help_march", 21},
      {HelpGroup::CHGT_Market, 99, "", 99},  // another topic
      {kGroup, 0, "", 0},                    // adds nothing
      {kGroup, 0, "help_missing", 22},       // no such picture: the paragraph only
      {kGroup, 12, "help_text", 0},          // not a picture: the title only
  };
  Display(kGroup, D::HDT_Popup);
  Tap(kGroup);
  ASSERT_EQ(Stack(), std::vector<PopupType>{PopupType::Help});
  auto* popup = Top<HelpPopup>();
  ASSERT_NE(popup, nullptr);
  // The popup's title comes from the display row, not from the page rows.
  EXPECT_EQ(popup->titleLabel->Text(), "String_Name_ContentHelp:100");
  // The five rows give 3 + 0 + 0 + 1 + 1 = 5 entries: the other topic's row and the empty row add
  // nothing, and the two unusable pictures drop out without taking their row's text with them.
  EXPECT_EQ(Texts(popup->table->GetObject()),
            (std::vector<std::string>{
                "MiniTitle:String_Name_ContentHelp:11", "Image:HelpTexture/help_march",
                "Content:String_Explain_ContentHelp:21", "Content:String_Explain_ContentHelp:22",
                "MiniTitle:String_Name_ContentHelp:12"}));
  // The back key closes it.
  engine_->GetInput().QueueBack();
  Frames(1);
  EXPECT_FALSE(ui_->IsOpenPopup());
}

TEST_F(HelpButtonTest, TabHelpBuildsOnePagePerTabAndSelectsTheGivenType) {
  constexpr HelpGroup kTabs = HelpGroup::CHGT_WorldConquest;
  // The order of these rows sets the tab numbers, so Island, the second row, becomes Tab2 with
  // Page2.
  help_->ContentHelpTab = {{kTabs, T::CHT_WorldConquest_Mail, 31},
                           {kTabs, T::CHT_WorldConquest_Island, 32},
                           {kTabs, T::CHT_WorldConquest_Ranking, 33}};
  // Two rows carry the Island type, one of them under another group, and both must land on Page2
  // in sheet order. The zero title key in the last row means that its picture follows paragraph 51
  // directly.
  help_->ContentHelpTabExplain = {{HelpGroup::CHGT_None, T::CHT_WorldConquest_Island, 41, "", 51},
                                  {kTabs, T::CHT_WorldConquest_Mail, 42, "", 0},
                                  {kTabs, T::CHT_WorldConquest_Island, 0, "help_march", 52}};
  Display(kTabs, D::HDT_Tab);
  Tap(kTabs, T::CHT_WorldConquest_Island);
  ASSERT_EQ(Stack(), std::vector<PopupType>{PopupType::HelpTabVertical});
  auto* popup = Top<HelpTabPopup>();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(Texts(popup->tabGrid->GetObject()),
            (std::vector<std::string>{"Tab1:String_Name_ContentHelp:31",
                                      "Tab2:String_Name_ContentHelp:32",
                                      "Tab3:String_Name_ContentHelp:33"}));
  // Only the chosen tab's page shows; its rows come from any group with that tab's type.
  engine::Object& pages = *popup->contentRoot;
  // If Page1 were active it would be listed with title 42. Page3 has no rows and thus no label, so
  // this check says nothing about it.
  EXPECT_EQ(Texts(pages), std::vector<std::string>{"Page2:String_Name_ContentHelp:41"});
  EXPECT_EQ(Texts(*widgets::FindByPath(pages, "Page2/Table")),
            (std::vector<std::string>{
                "MiniTitle:String_Name_ContentHelp:41", "Content:String_Explain_ContentHelp:51",
                "Image:HelpTexture/help_march", "Content:String_Explain_ContentHelp:52"}));
  // Another tab switches the pages.
  widgets::ScreenDriver screen(*engine_);
  ASSERT_TRUE(screen.Tap("UI Root/HelpTabVerticalPopup(Clone)/TabScroll/TabGrid/Tab1"));
  EXPECT_FALSE(widgets::FindByPath(pages, "Page2")->ActiveSelf());
  EXPECT_TRUE(widgets::FindByPath(pages, "Page1")->ActiveSelf());
}

TEST_F(HelpButtonTest, FieldObjectHelpOpensTheTabOfItsCategory) {
  constexpr HelpGroup kTabs = HelpGroup::CHGT_FieldObjExplain;
  help_->ContentHelpTab = {{kTabs, T::CHT_FieldObjExplain_ResourceSite, 31},
                           {kTabs, T::CHT_FieldObjExplain_Ruins, 32}};
  // Links a category to a tab. Object type 7 maps to category 3, category 3 links to Ruins, and
  // Ruins is the second tab.
  help_->ContentHelpTabLink = {
      {nDataTables::FieldObjCategoryType(3), T::CHT_FieldObjExplain_Ruins}};
  Display(kTabs, D::HDT_ImgTabPopup);
  auto field = std::make_shared<nDataTables::cFieldTable>();
  field->FieldObject_CategoryMapping = {
      {nDataTables::FieldObjType(7), nDataTables::FieldObjCategoryType(3)},
      {nDataTables::FieldObjType(8), nDataTables::FieldObjCategoryType(4)}};  // no link
  datatables::Install(field);

  // The two calls break off at different steps: type 8 has category 4 but no link for it, and type
  // 9 has no category at all.
  GameUtils::OpenPopup_HelpTab(nDataTables::FieldObjType(8));
  GameUtils::OpenPopup_HelpTab(nDataTables::FieldObjType(9));  // no mapping
  EXPECT_FALSE(ui_->IsOpenPopup());
  GameUtils::OpenPopup_HelpTab(nDataTables::FieldObjType(7));
  ASSERT_EQ(Stack(), std::vector<PopupType>{PopupType::HelpTabHorizontal});
  auto* popup = Top<HelpTabPopup>();
  EXPECT_TRUE(popup->horizontal);
  EXPECT_EQ(popup->helpType, T::CHT_FieldObjExplain_Ruins);
  EXPECT_EQ(Texts(*popup->contentRoot), std::vector<std::string>{});  // Page2 has no rows
  // An empty list would look the same with the page hidden, so its being active is checked
  // separately.
  EXPECT_TRUE(widgets::FindByPath(*popup->contentRoot, "Page2")->ActiveSelf());
}

TEST_F(HelpButtonTest, SidewaysStripScrollsTheChosenTabToTheVisibleLeftEdgeNextFrame) {
  constexpr HelpGroup kTabs = HelpGroup::CHGT_WorldConquest;
  // Six tabs share four types: 16, 17, 18, 19, 16, 17. Only the fourth tab has type 19, so the tab
  // to scroll to is unambiguous, and the strip of 600 is wider than the visible 250.
  for (int i = 0; i < 6; ++i) help_->ContentHelpTab.push_back({kTabs, T(16 + (i % 4)), 30 + i});
  Display(kTabs, D::HDT_ImgTabPopup);
  // Opened directly instead of through the button, so that the cell width and the frame can be set
  // before SetInfo builds the tabs.
  auto* popup = ui_->MakePopup<HelpTabPopup>(PopupType::HelpTabHorizontal);
  // Tabs 100 wide centred 100 apart from x = 0; the visible rectangle spans x = 0 .. 250.
  popup->tabGrid->cellWidth = 100;
  auto* frame = popup->GetObject().CreateChild("StandardSize")->AddComponent<widgets::UISprite>();
  frame->SetDimensions(250, 50);
  // A centre at 125 with half the width of 250 on either side gives the span from 0 to 250.
  frame->GetObject().SetLocalPosition({125, 0, 0});
  popup->standardSize = frame;
  popup->SetInfo(kTabs, T::CHT_WorldConquest_Reward);  // the fourth tab, x = 250 .. 350
  // The tabs exist only after SetInfo. Giving them their size now is still in time, because the
  // scroll waits for the next frame.
  for (auto* tab : popup->tabGrid->GetObject().Children())
    tab->AddComponent<widgets::UISprite>()->SetDimensions(100, 40);
  const engine::Vec3 before = popup->tabGrid->GetObject().Parent()->LocalPosition();
  Frames(1);
  const engine::Vec3 after = popup->tabGrid->GetObject().Parent()->LocalPosition();
  // The fourth tab is centred at 300 and is 100 wide, so its left edge is at 250 and the strip has
  // to move by 0 - 250. Comparing with the earlier position leaves the strip's starting place out
  // of it.
  EXPECT_FLOAT_EQ(after.x - before.x, -250.0f);  // its left edge meets the rectangle's
}

TEST_F(HelpButtonTest, TableHelpShowsTheWholeMatrixInThreeColumnsWithAHeaderRow) {
  // Four rows of three in the sheet become three columns of four cells in the popup. The keys
  // count up along the rows, which makes a swapped row and column visible.
  help_->ContentHelpMatrix = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {10, 11, 12}};
  Display(kGroup, D::HDT_Matrix);
  Tap(kGroup);
  auto* popup = Top<HelpTablePopup>();
  ASSERT_NE(popup, nullptr);
  auto columns = popup->table->GetObject().Children();
  ASSERT_EQ(columns.size(), 3u);
  // 1280 wide without clipping: (1280 - 0) * 0.33 = 422.
  for (std::size_t c = 0; c < 3; ++c) {
    auto cells = columns[c]->Children();
    ASSERT_EQ(cells.size(), 4u);
    for (std::size_t r = 0; r < 4; ++r) {
      auto* cell = cells[r]->GetComponent<HelpTableList>();
      // Turns the column and row back into the sheet's key: the third column's second cell has c =
      // 2 and r = 1, so 1 * 3 + 2 + 1 = 6.
      EXPECT_EQ(cell->label->Text(), "String_Explain_ContentHelp:" + std::to_string(r * 3 + c + 1));
      // The exact product is 422.4, and the width is a whole number.
      EXPECT_EQ(cell->sprite->Width(), 422);
      // Comparing with r == 0 checks both directions: the first row must have the title sprite and
      // the other rows must not.
      EXPECT_EQ(cell->sprite->SpriteName() == cell->titleSpriteName, r == 0) << r;
    }
  }
}

// The shipped topics of the town open with their texts in place.
class ShippedHelpTest : public UITest {
 protected:
  // As a member it is built before SetUp runs and lives until the test is over.
  test::ShippedData shipped;
};

TEST_F(ShippedHelpTest, ShippedTopicsShowTheirTextsNeverTheirKeys) {
  struct Case {
    HelpGroup group;
    PopupType opened;
    const char* shown;
  };
  const Case cases[] = {
      {HelpGroup::CHGT_Barracks_Main, PopupType::HelpText, "The barracks trains infantry"},
      {HelpGroup::CHGT_Embassy_Support, PopupType::HelpText, "Sending reinforcements"},
      {HelpGroup::CHGT_FieldObjExplain, PopupType::HelpTabHorizontal,
       "Send a march to a resource site"},
      {HelpGroup::CHGT_AllianceFameGrade, PopupType::HelpTable, "Fame needed"},
  };
  for (const Case& c : cases) {
    engine::Object* o = engine_->CreateObject("Help", root_);
    o->AddComponent<HelpButton>()->SetInfo(c.group);
    o->GetComponent<HelpButton>()->OpenHelpPopup();
    Frames(1);
    EXPECT_EQ(Stack(), std::vector<PopupType>{c.opened});
    const std::string dump = Dump();
    EXPECT_NE(dump.find(c.shown), std::string::npos) << dump;
    // A text shown by its key contains this part, as in String_Name_ContentHelp:100 in the tests
    // above. Its absence from the whole dump covers the labels that the table does not name.
    EXPECT_EQ(dump.find("ContentHelp:"), std::string::npos) << dump;
    ui_->CloseAllPopup();
    engine_->Destroy(o);
    Frames(1);
  }
}

}  // namespace
}  // namespace ui::testing
