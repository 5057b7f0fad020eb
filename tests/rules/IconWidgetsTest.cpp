/*
 * Drives the icon, texture, reward bar and event-binding helpers of rules::GameUtils on a real
 * widget tree. The fixture writes some atlases as files, registers others in GameData's atlas
 * list, installs the display rows and creates an engine with a UI root. A test adds widgets under
 * that root, calls a helper, and checks the atlas and sprite name on the widget or in the text
 * that ScreenDump produces. Time is manual, so destroyed objects are followed by an explicitly run
 * frame before the test goes on.
 */
#include "rules/item/IconWidgets.h"

#include <gtest/gtest.h>

#include <fstream>

#include "core/AtlasInfo.h"
#include "core/GameData.h"
#include "core/Resmanager.h"
#include "engine/Engine.h"
#include "engine/Resources.h"
#include "protocol/FieldObjectRecords.h"
#include "rules/device/TableCache.h"
#include "rules/device/WidgetEvents.h"
#include "rules/field/FieldNames.h"
#include "rules/march/MarchKinds.h"
#include "support/CoreServices.h"
#include "support/GameDataReset.h"
#include "support/ManualClock.h"
#include "support/TempDir.h"
#include "tables/DataTables.h"
#include "tables/groups/FieldTable.h"
#include "tables/groups/ItemTable.h"
#include "tables/groups/NationTable.h"
#include "tables/groups/ResourceTable.h"
#include "tables/groups/ShopTable.h"
#include "tables/groups/UnitTable.h"
#include "widgets/Label.h"
#include "widgets/ScreenDump.h"
#include "widgets/Widget.h"

namespace {

namespace G = rules::GameUtils;
using nDataTables::IconDisplayAtlasGroupType;
using nDataTables::IconDisplayAtlasType;
using nDataTables::ItemType;
using nDataTables::NationType;
using nDataTables::StackableType;

// Makes an atlas purely in memory, with sprites that have nothing but a name. WriteAtlas below
// makes the other kind, a file for the resource loader to find.
std::shared_ptr<widgets::UIAtlas> Atlas(const std::string& name,
                                        std::initializer_list<const char*> sprites) {
  auto atlas = std::make_shared<widgets::UIAtlas>(name);
  for (const char* s : sprites) atlas->AddSprite({.name = s});
  return atlas;
}

// A small UI tree over fixture atlases, item, unit, resource and nation rows.
class IconWidgetsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    store().Reset();
    // One sprite is written per file. There is deliberately no UISkill file, which the technology
    // icon check depends on.
    WriteAtlas("UIItem", "HolyWater");
    WriteAtlas("UIArtifactIcon", "Shard");
    WriteAtlas("UIUnit", "Archer");
    WriteAtlas("UIBuilding", "Midd_East_Japan_Barracks");
    resources_ = std::make_unique<engine::Resources>(dir_.Path());
    core::Resmanager::SetBuiltInResources(resources_.get());

    auto items = std::make_shared<nDataTables::cItemTable>();
    // Item 13 also has a row in the artifact fragment table just below, and that row sends its
    // icon to UIArtifactIcon. Item 12 has only this display row and uses the ordinary item atlas.
    items->Item_Display = {{.ItemTypeNum = ItemType(12), .ItemIconName = "HolyWater"},
                           {.ItemTypeNum = ItemType(13), .ItemIconName = "Shard"}};
    items->Item_Artifactfragment = {{.ItemTypeNum = ItemType(13)}};
    items->ItemGroup_Display = {{.ItemDisplayGroupType = nDataTables::ItemDisplayGroupType(2),
                                 .GroupIconName = "Group_Potion"}};
    datatables::Install(items);
    auto units = std::make_shared<nDataTables::cUnitTable>();
    units->UnitDisplay = {{.UnitTypeName = nDataTables::UnitType(5), .UnitImage_File = "Archer"}};
    datatables::Install(units);
    auto resources = std::make_shared<nDataTables::cResourceTable>();
    // A resource icon takes two steps: the resource maps to a display number, here 3, and the
    // display row gives the sprite name and the atlas. Food is the only resource with a mapping.
    resources->BuyConditionResourceType_Mapping = {
        {.ResourceType = StackableType::RT_Food,
         .DisplayResourceEnum = nDataTables::BuyConditionResourceType(3)}};
    resources->BuyConditionResourceType_Display = {
        {.DisplayResourceEnum = nDataTables::BuyConditionResourceType(3),
         .Icon_name = "icon_Food",
         .IconDisplayAtlasType = IconDisplayAtlasType::IDAT_Item}};
    datatables::Install(resources);
    // An empty table is enough for the tests that name nations; the town sprite test installs its
    // own rows over it.
    datatables::Install(std::make_shared<nDataTables::cNationTable>());

    core::GameData::AtlasInfo = std::make_shared<core::cAtlasInfoList>();
    auto& list = core::GameData::AtlasInfo->list;
    // The second value is the atlas group. UIItem and UIItem_2 share group 1, so a sprite absent
    // from one can be found on the other, while UICommon is in group 0 and stays apart.
    list.push_back({IconDisplayAtlasType::IDAT_Common, IconDisplayAtlasGroupType(0),
                    Atlas("UICommon", {"icon_GoldCoin"})});
    list.push_back({IconDisplayAtlasType::IDAT_Item, IconDisplayAtlasGroupType(1),
                    Atlas("UIItem", {"HolyWater"})});
    list.push_back({IconDisplayAtlasType::IDAT_Item_2, IconDisplayAtlasGroupType(1),
                    Atlas("UIItem_2", {"Elixir"})});

    engine_ = std::make_unique<engine::Engine>(clock_);
    root_ = engine_->CreateObject("UI Root");
    root_->AddComponent<widgets::UIRoot>();
  }
  // The engine goes first, so the widgets are gone before the tables are emptied. The dictionary
  // is reset along with the store because it answers from table rows and would carry them into the
  // next test.
  void TearDown() override {
    engine_.reset();
    store().Reset();
    G::DataDictionary().Reset();
  }
  static datatables::DataTables& store() { return datatables::DataTables::instance(); }
  // Writes the smallest atlas file the tests need: one named sprite of 64 by 64. The name is
  // pasted into the JSON without escaping, so it must not contain quotes or backslashes.
  void WriteAtlas(const std::string& name, const std::string& sprite) {
    std::filesystem::create_directories(Files() / "UI/Atlases");
    std::ofstream(Files() / "UI/Atlases" / (name + ".json"))
        << R"({"sprites": [{"name": ")" << sprite << R"(", "width": 64, "height": 64}]})";
  }
  // The built-in resources' own folder.
  std::filesystem::path Files() const { return dir_.Path() / "3_AssetBundle"; }
  // The object is created under root_, which gives it the Root/ path that the dump checks search
  // for.
  widgets::UISprite* Sprite(const std::string& name) {
    engine::Object* o = engine_->CreateObject(name, root_);
    return o->AddComponent<widgets::UISprite>();
  }
  std::string Dump() { return widgets::ScreenDump::Dump(*engine_); }

  test::ScopedCoreReset coreReset_;
  test::ScopedGameDataReset gameData_;
  test::TempDir dir_;
  std::unique_ptr<engine::Resources> resources_;
  // The engine is built on this clock, so the clock is declared before it and is destroyed after
  // it.
  test::ManualClock clock_;
  std::unique_ptr<engine::Engine> engine_;
  // This is a plain pointer to an object made by engine_, so it is not valid once TearDown has
  // reset the engine.
  engine::Object* root_ = nullptr;
};

TEST_F(IconWidgetsTest, ItemIconsPickTheirAtlasFromTheRowAndTheSpritesAtlas) {
  auto* potion = Sprite("Potion");
  G::SetItemIconSprite(potion, ItemType(12));
  // Asserted because the next line dereferences the atlas.
  ASSERT_NE(potion->Atlas(), nullptr);
  EXPECT_EQ(potion->Atlas()->Name(), "UIItem");
  EXPECT_TRUE(potion->HasSprite());

  auto* fragment = Sprite("Fragment");
  G::SetItemIconSprite(fragment, ItemType(13));
  EXPECT_EQ(fragment->Atlas()->Name(), "UIArtifactIcon");

  // Already on the second item atlas: only the name changes.
  auto* second = Sprite("Second");
  second->SetAtlas(G::GetAtlas(IconDisplayAtlasType::IDAT_Item_2));
  G::SetItemIconSprite(second, ItemType(12));
  EXPECT_EQ(second->Atlas()->Name(), "UIItem_2");

  auto* missing = Sprite("Missing");
  G::SetItemIconSprite(missing, ItemType(99));
  // An item without a display row still gets the item atlas, but with an empty sprite name, so
  // nothing is drawn in its place.
  EXPECT_EQ(missing->Atlas()->Name(), "UIItem");
  EXPECT_EQ(missing->SpriteName(), "");

  // The dump shows the widgets as the screen has them, so these lines confirm sprite and atlas
  // together instead of each property alone.
  const std::string dump = Dump();
  EXPECT_NE(dump.find("Root/Potion UISprite depth=0/0 sprite=HolyWater atlas=UIItem\n"),
            std::string::npos)
      << dump;
  EXPECT_NE(dump.find("Root/Fragment UISprite depth=0/0 sprite=Shard atlas=UIArtifactIcon\n"),
            std::string::npos)
      << dump;
  EXPECT_NE(dump.find("Root/Second UISprite depth=0/0 sprite=HolyWater atlas=UIItem_2\n"),
            std::string::npos)
      << dump;
}

TEST_F(IconWidgetsTest, NamedAtlasesLoadOnceAndAMissingOneLeavesNoAtlas) {
  auto* a = Sprite("A");
  auto* b = Sprite("B");
  // The two overloads meet here: the unit type goes through its display row to the name Archer,
  // while the string is used as the name directly.
  G::SetUnitIconSprite(a, nDataTables::UnitType(5));
  G::SetUnitIconSprite(b, "Archer");
  EXPECT_EQ(a->SpriteName(), "Archer");
  EXPECT_EQ(a->Atlas(), b->Atlas());  // one atlas object for one file
  // The loaded atlas stays in the preload list under its path without the file extension, and that
  // is what lets a later request share it.
  EXPECT_NE(core::Resmanager::FindPreLoadObject("UI/Atlases/UIUnit"), nullptr);

  // The widget a still had the unit atlas from above. A missing file has to clear it, because
  // keeping the old atlas would look up Fire among the units; the name is set all the same.
  G::SetTechIconSprite(a, "Fire");  // no UISkill file
  EXPECT_EQ(a->Atlas(), nullptr);
  EXPECT_EQ(a->SpriteName(), "Fire");

  // The final name is built from the prefix, both nations and the building. East and Japan stand
  // where the prefix says Nation, giving Midd_East_Japan_Barracks.
  G::SetBuildingIconSprite(b, "Midd_Nation", "Barracks", NationType::NT_East, NationType::NT_Japan);
  EXPECT_EQ(b->SpriteName(), "Midd_East_Japan_Barracks");
  EXPECT_TRUE(b->HasSprite());
}

TEST_F(IconWidgetsTest, ResourceAndGroupIconsFallBackToTheGoldCoin) {
  auto* food = Sprite("Food");
  G::SetResourceSprite(food, StackableType::RT_Food);
  EXPECT_EQ(food->Atlas()->Name(), "UIItem");
  EXPECT_EQ(food->SpriteName(), "icon_Food");
  // The sprite was showing food a moment ago, so both the atlas and the name have to be replaced
  // by the fallback.
  G::SetResourceSprite(food, StackableType::RT_Iron);  // no mapping row
  EXPECT_EQ(food->Atlas()->Name(), "UICommon");
  EXPECT_EQ(food->SpriteName(), "icon_GoldCoin");
  // Unlike SetResourceSprite, this helper ends on the common atlas for the same resource, with the
  // icon name unchanged.
  G::SetResourceIcon(food, StackableType::RT_Food);
  EXPECT_EQ(food->Atlas()->Name(), "UICommon");
  EXPECT_EQ(food->SpriteName(), "icon_Food");

  auto* group = Sprite("Group");
  // Group_Potion is on none of the fixture's sheets. The helper still sets the name and the item
  // atlas.
  G::SetItemDisplayGroupIcon(group, nDataTables::ItemDisplayGroupType(2));
  EXPECT_EQ(group->Atlas()->Name(), "UIItem");
  EXPECT_NE(Dump().find("Root/Group UISprite depth=0/0 sprite=Group_Potion atlas=UIItem\n"),
            std::string::npos);
}

TEST_F(IconWidgetsTest, BuildingUpgradeShopTabsTakeTheirIconFromTheItemAtlas) {
  auto shop = std::make_shared<nDataTables::cShopTable>();
  // Tab 2 names a sprite that no registered atlas has, tab 4 one that is only on UIItem_2, and tab
  // 3 has no row, which covers the three outcomes below.
  shop->BuildingUpgradeItemShop_Display = {
      {.BuildingUpgradeItemShopTapType = nDataTables::BuildingUpgradeItemShopTapType(2),
       .TapIcon = "Tab_Hammer"},
      {.BuildingUpgradeItemShopTapType = nDataTables::BuildingUpgradeItemShopTapType(4),
       .TapIcon = "Elixir"}};
  datatables::Install(shop);
  auto* tab = Sprite("Tab");
  G::SetBuildingUpgradeShopTabSprite(tab, nDataTables::BuildingUpgradeItemShopTapType(2));
  EXPECT_EQ(tab->Atlas()->Name(), "UIItem");  // a sprite the item sheet lacks stays on it
  EXPECT_EQ(tab->SpriteName(), "Tab_Hammer");
  // An icon that lives on the item group's other sheet is drawn from that sheet.
  G::SetBuildingUpgradeShopTabSprite(tab, nDataTables::BuildingUpgradeItemShopTapType(4));
  EXPECT_EQ(tab->Atlas()->Name(), "UIItem_2");
  // The widget still held Elixir from tab 4, so a tab without a row has to clear the name.
  G::SetBuildingUpgradeShopTabSprite(tab, nDataTables::BuildingUpgradeItemShopTapType(3));
  EXPECT_EQ(tab->SpriteName(), "");
}

TEST_F(IconWidgetsTest, AtlasesOfAGroupShareSpritesByName) {
  // The shared pointer is held in a local because the lookups below take the bare pointer as their
  // starting point.
  auto item = G::GetAtlas(IconDisplayAtlasType::IDAT_Item);
  EXPECT_EQ(G::GetAtlasHaveSprite("Elixir", item.get())->Name(), "UIItem_2");
  EXPECT_EQ(G::GetAtlasHaveSprite("HolyWater", item.get())->Name(), "UIItem");
  EXPECT_EQ(G::GetAtlasHaveSprite("icon_GoldCoin", item.get()), nullptr);  // another group
  // This atlas does contain Elixir itself. The lookup goes through the registered list to find the
  // group, so an atlas outside that list has no group and gets no answer.
  auto stranger = Atlas("UIStranger", {"Elixir"});
  EXPECT_EQ(G::GetAtlasHaveSprite("Elixir", stranger.get()), nullptr);  // not registered
}

TEST_F(IconWidgetsTest, TexturesAreOnlyPictureFiles) {
  std::filesystem::create_directories(Files() / "EventTexture");
  // Textures are asked for by name without an extension, so Summer and Notes differ only in the
  // kind of file found.
  std::ofstream(Files() / "EventTexture/Summer.png") << "png bytes";
  std::ofstream(Files() / "EventTexture/Notes.txt") << "not a picture";
  EXPECT_NE(G::GetEventTexture("Summer"), nullptr);
  EXPECT_EQ(G::GetEventTexture("Notes"), nullptr);
  // Background textures come from another folder, so an event picture of the same name does not
  // answer.
  EXPECT_EQ(G::GetBGTexture("Summer"), nullptr);
  // Fixed folders: the package art and the GM's two portraits.
  EXPECT_EQ(G::GetPackageTexture("Starter"), nullptr);
  EXPECT_EQ(G::GetGMProfileImage(), nullptr);
  // The package and GM profile lookups have just come back null. They have to succeed once the
  // files exist, so a failed lookup must not be remembered.
  for (const char* dir : {"PackageTexture", "LordProfileImage", "LordImage"})
    std::filesystem::create_directories(Files() / dir);
  std::ofstream(Files() / "PackageTexture/Starter.png") << "png bytes";
  std::ofstream(Files() / "LordProfileImage/King01.png") << "png bytes";
  // A psd file counts as a picture as well as a png. Both GM portraits use the fixed name King01
  // and differ in their folder.
  std::ofstream(Files() / "LordImage/King01.psd") << "psd bytes";
  EXPECT_NE(G::GetPackageTexture("Starter"), nullptr);
  EXPECT_NE(G::GetGMProfileImage(), nullptr);
  EXPECT_NE(G::GetGMBigProfileImage(), nullptr);
}

// A reward-box icon component, found on each cloned icon.
class Box : public engine::Clonable<Box> {};

TEST_F(IconWidgetsTest, RewardBarPlacesOneIconPerPointAndFillsToTheCurrentPoint) {
  // One bar setup: the reward points, the player's current points, the expected bar width, the
  // expected icon positions and the fill as the dump prints it.
  struct Case {
    std::vector<int64_t> points;
    int64_t current;
    int width;
    std::vector<float> x;
    const char* value;
  };
  // The icons are 50 apart. In the first case 150 lies halfway between 100 at x=50 and 200 at
  // x=100, so the fill ends at 75 of 150, which is 0.50. A point of 0 sits at x=0 and takes no
  // width, so three points need only 100. A current value past the last point stops at 1.00.
  const Case cases[] = {
      {{300, 100, 200}, 150, 150, {50, 100, 150}, "value=0.50"},
      {{0, 100, 200}, 100, 100, {0, 50, 100}, "value=0.50"},
      {{100, 200}, 500, 100, {50, 100}, "value=1.00"},
  };
  for (const Case& c : cases) {
    engine::Object* barObj = engine_->CreateObject("Bar", root_);
    auto* bar = barObj->AddComponent<widgets::UIProgressBar>();
    bar->foregroundWidget = engine_->CreateObject("Fg", barObj)->AddComponent<widgets::UISprite>();
    bar->backgroundWidget = engine_->CreateObject("Bg", barObj)->AddComponent<widgets::UISprite>();
    // The foreground starts at 150, so the cases that expect 100 show that the helper resizes it
    // from the number of points.
    bar->foregroundWidget->SetDimensions(150, 20);
    engine::Object* boxTemplate = engine_->CreateObject("BoxTemplate");
    boxTemplate->AddComponent<Box>();

    // The call works on a local vector, and the names are compared with that vector as it stands
    // afterwards. Its order then has to match the order of the icons: for 300, 100, 200 the first
    // icon, at x=50, is the one for 100.
    std::vector<int64_t> points = c.points;
    auto boxes = G::GetSliderBoxIconList<Box>(bar, boxTemplate, points, c.current, 50);
    // The sizes are asserted first because the loop below indexes c.x and points by the number of
    // boxes.
    ASSERT_EQ(boxes.size(), c.x.size());
    EXPECT_EQ(bar->foregroundWidget->Width(), c.width);
    // The background is kept 14 wider than the foreground, whatever the number of points.
    EXPECT_EQ(bar->backgroundWidget->Width(), c.width + 14);
    for (size_t i = 0; i < boxes.size(); ++i) {
      EXPECT_EQ(boxes[i]->GetObject().Name(), std::to_string(points[i]));
      EXPECT_FLOAT_EQ(boxes[i]->GetObject().LocalPosition().x, c.x[i]);
    }
    EXPECT_NE(Dump().find(std::string("Bar ") + c.value), std::string::npos) << Dump();
    // All the bars share the name Bar and the dump is searched by that name. Destroying the
    // objects and running one frame keeps an earlier bar from satisfying the next case's search.
    engine_->Destroy(barObj);
    engine_->Destroy(boxTemplate);
    test::RunFrames(*engine_, clock_, 1, 0.1);
  }
  // With no points the list is empty, and neither the bar nor the template is needed.
  std::vector<int64_t> none;
  EXPECT_TRUE(G::GetSliderBoxIconList<Box>(nullptr, nullptr, none, 0).empty());
}

TEST_F(IconWidgetsTest, AnIntegerInputSubmitsWhenItLosesFocus) {
  auto* input = engine_->CreateObject("Count", root_)->AddComponent<widgets::UIInput>();
  int submits = 0;
  widgets::EventDelegate::Add(input->onSubmit, [&submits] { ++submits; });
  // This call makes the loss of focus count as a submit; the handler was added before it and must
  // survive it. The null call after it has to be harmless.
  G::SetUIInput_Integer(input);
  G::SetUIInput_Integer(nullptr);
  input->SetSelected(true);
  input->Insert("42");
  // No submit key is sent, so the single submit counted below comes from losing focus.
  input->RemoveFocus();
  EXPECT_EQ(submits, 1);
}

// A view whose buttons share one handler.
class TabView : public engine::Clonable<TabView> {
 public:
  // Records each call with its value in order, so a test can see both how often the handler ran
  // and with what.
  std::vector<nDataTables::BuildingType> pressed;
  void OnClickTab(nDataTables::BuildingType type) { pressed.push_back(type); }
};

TEST_F(IconWidgetsTest, BoundEventsCallTheViewWithTheirValueAndARebindReplaces) {
  auto* view = engine_->CreateObject("Tabs", root_)->AddComponent<TabView>();
  widgets::EventList onClick;
  // This handler fails the test if it runs, which proves that binding replaces what was in the
  // list instead of adding to it.
  widgets::EventDelegate::Add(onClick, [] { FAIL() << "the old delegate stays"; });
  G::SetTkuiEvent(onClick, view, &TabView::OnClickTab, nDataTables::BuildingType(3));
  G::SetTkuiEvent(onClick, view, &TabView::OnClickTab, nDataTables::BuildingType(4));
  // The value is fixed when the event is bound, so one click gives exactly one entry, the 4 of the
  // second binding.
  widgets::EventDelegate::Execute(onClick);
  EXPECT_EQ(view->pressed, (std::vector{nDataTables::BuildingType(4)}));

  auto* toggle = engine_->CreateObject("Toggle", root_)->AddComponent<widgets::UIToggle>();
  // The toggle overload binds to the toggle's onChange list and follows the same replacing rule.
  G::SetTkuiEvent(toggle, view, &TabView::OnClickTab, nDataTables::BuildingType(5));
  G::SetTkuiEvent(toggle, view, &TabView::OnClickTab, nDataTables::BuildingType(6));
  widgets::EventDelegate::Execute(toggle->onChange);
  EXPECT_EQ(view->pressed.back(), nDataTables::BuildingType(6));
  // The last value alone would also be 6 if both bindings had run in turn; the size shows that
  // only one is left.
  EXPECT_EQ(toggle->onChange.size(), 1u);

  // The bound event outlives the view here. After the frame the pointer view must not be used, and
  // the event has to notice that its target is gone.
  engine_->Destroy(&view->GetObject());
  test::RunFrames(*engine_, clock_, 1, 0.1);
  widgets::EventDelegate::Execute(onClick);  // the view is gone: nothing runs
}

TEST_F(IconWidgetsTest, TownSpriteJoinsItsAgeCentreAndLevelNameOnTheFieldBuildingAtlas) {
  auto nations = std::make_shared<nDataTables::cNationTable>();
  // Town level 7 meets this age's required level of 5, so the age is 2. Age 2 with Korea gives the
  // centre name Town_Korea, level 7 gives the ending _07, and joined they name the sprite
  // Town_Korea_07.
  nDataTables::cAges age;
  age.AgeType = static_cast<nDataTables::AgeType>(2);
  age.AgeReqLv = 5;
  age.BuildingType = nDataTables::BuildingType::BT_Castle;
  nations->Ages = {age};
  datatables::Install(nations);
  auto field = std::make_shared<nDataTables::cFieldTable>();
  nDataTables::cFieldTownObject_LastName last;
  last.TownLevel = 7;
  last.LastPrefabName = "_07";
  field->FieldTownObject_LastName = {last};
  nDataTables::cFieldTownObject_CenterName centre;
  centre.NationType = NationType::NT_Korea;
  centre.AgeType = age.AgeType;
  centre.CenterPrefabName = "Town_Korea";
  field->FieldTownObject_CenterName = {centre};
  datatables::Install(field);
  // The field building atlas is not part of the fixture's list, so it is added here; without it
  // the town sprite would have no registered atlas to use.
  core::GameData::AtlasInfo->list.push_back({IconDisplayAtlasType::IDAT_FieldBuilding,
                                             IconDisplayAtlasGroupType(0),
                                             Atlas("FieldBuilding", {"Town_Korea_07"})});

  auto* town = Sprite("Town");
  G::SetTownSprite(town, 7, NationType::NT_Korea);
  ASSERT_NE(town->Atlas(), nullptr);
  EXPECT_EQ(town->Atlas()->Name(), "FieldBuilding");
  EXPECT_EQ(town->SpriteName(), "Town_Korea_07");
  EXPECT_TRUE(town->HasSprite());
}

TEST_F(IconWidgetsTest, LeaderBuffIconShowsOnlyWhileTheBuffLastsWithItsKindsTexts) {
  // Only the two texts with a leader's name are defined. A text that is not defined comes back as
  // its table name and number, which is how the checks recognise the nameless variants.
  test::ScopedCoreServices services;
  services.localization.texts[{"String_UI_LeaderBuff", 8}] = "Attack led by {0}";
  services.localization.texts[{"String_UI_LeaderBuff", 11}] = "Defence led by {0}";
  // This is the current time for the rule, and the end ticks below are chosen around it.
  services.transport.serverTick = 1'000;
  auto* icon = Sprite("Leader");
  auto* label = engine_->CreateObject("Text", root_)->AddComponent<widgets::UILabel>();
  packet_client2continent::LeaderBuffInfo buff;
  buff.LeaderBuffType = 1;
  // As a plain number -1 lies before tick 1'000 and would count as ended, so the permanent case
  // has to be told apart before the comparison.
  buff.LeaderBuffEndTick = -1;  // lasts until taken away
  G::SetMarchLeaderBuffIcon(&buff, icon, label, "");
  EXPECT_TRUE(icon->GetObject().ActiveSelf());
  EXPECT_EQ(icon->SpriteName(), "Leader_Attack");
  // Without a leader's name the attack buff uses text 1, and with one it uses text 8. The defence
  // buff does the same with texts 9 and 11.
  EXPECT_EQ(label->Text(), "String_UI_LeaderBuff:1");
  G::SetMarchLeaderBuffIcon(&buff, icon, label, "Ann");
  EXPECT_EQ(label->Text(), "Attack led by Ann");

  buff.LeaderBuffType = 2;
  // One tick later than now, the shortest time for which a buff still shows.
  buff.LeaderBuffEndTick = 1'001;
  G::SetMarchLeaderBuffIcon(&buff, icon, label, "");
  EXPECT_EQ(icon->SpriteName(), "Leader_Defense");
  EXPECT_EQ(label->Text(), "String_UI_LeaderBuff:9");
  G::SetMarchLeaderBuffIcon(&buff, icon, label, "Bob");
  EXPECT_EQ(label->Text(), "Defence led by Bob");

  // An end tick equal to the current tick already counts as over, so the whole icon object is
  // switched off.
  buff.LeaderBuffEndTick = 1'000;  // ended at this tick
  G::SetMarchLeaderBuffIcon(&buff, icon, label, "Bob");
  EXPECT_FALSE(icon->GetObject().ActiveSelf());
  // No buff at all is treated like an ended one: the icon stays off, and the null pointer is not
  // read.
  G::SetMarchLeaderBuffIcon(nullptr, icon, label, "Bob");
  EXPECT_FALSE(icon->GetObject().ActiveSelf());
}

}  // namespace
