/*
 * Checks how list rows show items, units, effects, buffs, points and slot equipment, and how the
 * reward tooltip and the use-or-buy button answer taps. Rows are built by hand from children whose
 * names the list component looks up, then filled and read back through their labels, sprites and
 * active flags. Sheet rows come from small tables installed for the test, and a value without a
 * row exercises the fallback. Tables, text hooks and button hooks are shared by the whole process,
 * so a test that changes them puts them back or empties them at its end.
 */
#include <gtest/gtest.h>

#include "UITestSupport.h"
#include "core/services/Localization.h"
#include "engine/Input.h"
#include "rules/device/TableCache.h"
#include "support/CoreServices.h"
#include "tables/DataTables.h"
#include "tables/groups/EffectTable.h"
#include "tables/groups/IntegratedShopTable.h"
#include "tables/groups/ItemTable.h"
#include "tables/groups/QuestTable.h"
#include "tables/groups/ShopTable.h"
#include "tables/groups/UnitTable.h"
#include "ui/CommonList.h"
#include "ui/ItemInfoButton.h"
#include "ui/ObjectPool.h"
#include "ui/RewardItemInfoPopup.h"
#include "ui/UseBuyButton.h"

namespace ui {
namespace {

using RewardGroup = nDataTables::CommonRewardTypeGroup;

// The tables are asked in argument order, and the first row whose flag is 1 wins. Here the first
// has flag 0 and the second is absent, so the third gives the random group with index 33.
TEST(RewardListTest, ARowWithoutTheFlagPassesToTheNextTable) {
  auto c = ChooseRewardList(RewardBoxRow{0, 11}, std::nullopt, RewardBoxRow{1, 33});
  ASSERT_TRUE(c);
  EXPECT_EQ(c->group, RewardGroup::CRTG_RandomReward);
  EXPECT_EQ(c->rewardIdx, 33);
  // Two rows ask for the list; the earlier one is taken.
  EXPECT_EQ(ChooseRewardList(RewardBoxRow{1, 11}, RewardBoxRow{1, 22}, std::nullopt)->group,
            RewardGroup::CRTG_FixReward);
  // A flag of 2 does not count as asking, so no table is left and the result is empty.
  EXPECT_FALSE(ChooseRewardList(RewardBoxRow{0, 1}, RewardBoxRow{2, 2}, std::nullopt));
}

class CommonListTest : public testing::UITest {
 protected:
  // A row template with the item and effect parts.
  engine::Object* Row(engine::Object* parent) {
    engine::Object* r = parent->CreateChild("Row");
    // The list finds its parts by these names, so a renamed child would simply not be filled.
    for (const char* p : {"ItemName", "ItemCount", "ItemNameCount", "BuffExplain", "BuffValue"})
      r->CreateChild(p)->AddComponent<widgets::UILabel>();
    return r;
  }
  // The path must lead to an object with a label: neither lookup is checked before it is used.
  widgets::UILabel* Label(engine::Object* row, const char* path) {
    return row->Find(path)->GetComponent<widgets::UILabel>();
  }
};

TEST_F(CommonListTest, ItemCountsAndTheirSign) {
  services_.localization.texts[{"String_UI_InventoryShop", 10026}] = "x{0}";
  services_.localization.texts[{"String_UI_InventoryShop", 10027}] = "{0} {1}";
  engine::Object* row = Row(root_);
  auto* list = row->AddComponent<CommonList>();
  packet_client2continent::InvenItem item;
  item.ItemType = 5;
  // A count of zero hides the separate count label, while the combined label still spells it out
  // as "x0".
  item.ItemCount = 0;
  list->SetInfoForItem(item);
  EXPECT_FALSE(row->Find("ItemCount")->ActiveSelf());
  EXPECT_EQ(Label(row, "ItemNameCount")->Text(), "Item 5 x0");
  item.ItemCount = 12345;
  // The flag drops the "x" of the count text but keeps the digit grouping: 12345 reads "12,345",
  // not "x12,345".
  list->WithoutAmountXSign = true;
  list->SetInfoForItem(item);
  EXPECT_EQ(Label(row, "ItemCount")->Text(), "12,345");
  EXPECT_TRUE(row->Find("ItemCount")->ActiveSelf());

  int clicks = 0;
  // The callback gets the item the row was last filled with, so the row has to be filled before
  // the click.
  list->SetOnClickListCB([&](const packet_client2continent::InvenItem& i) {
    EXPECT_EQ(i.ItemType, 5);
    ++clicks;
  });
  list->OnClickList();
  EXPECT_EQ(clicks, 1);
}

TEST_F(CommonListTest, EffectListsColourTheirRowsAndShowTheEmptyMarker) {
  auto saved = CommonList::texts();
  // Effect 2 counts as red and any other as green, which fixes the colour tags expected below.
  CommonList::texts().effectIsRed = [](uint16_t id) { return id == 2; };
  engine::Object* group = root_->CreateChild("Effects");
  auto* effects = group->AddComponent<EffectListGroup>();
  effects->empty = group->CreateChild("Empty");
  engine::Object* rowTemplate = Row(engine_->CreateObject("Templates"));
  // The template stands outside the group and is inactive, so it is neither drawn nor mistaken for
  // a filled row.
  rowTemplate->SetActive(false);
  auto* pool = group->CreateChild("Grid")->AddComponent<ObjectPool>();
  pool->Objects = {rowTemplate->Weak()};

  // An empty list shows the marker; the filled list after it has to hide the marker again.
  effects->SetInfo({});
  EXPECT_TRUE(effects->empty->ActiveSelf());
  packet_client2continent::Effect red{2, 10}, green{3, 5};
  effects->SetInfo({red, green});
  EXPECT_FALSE(effects->empty->ActiveSelf());
  auto rows = pool->GetActiveObjectListAll();
  ASSERT_EQ(rows.size(), 2u);
  // The colour tag goes in front of the explanation as well as the value, and a positive value
  // gets its plus sign after the tag.
  EXPECT_EQ(Label(rows[0], "BuffExplain")->Text(), "[FF0000]Effect 2");
  EXPECT_EQ(Label(rows[1], "BuffValue")->Text(), "[00FF00]+5");
  // With both flags off the value comes without a colour tag. The list also shrinks from two
  // effects to one, and the row no longer needed must not stay active.
  effects->SetInfo({green}, false, false);
  EXPECT_EQ(Label(pool->GetActiveObjectListAll()[0], "BuffValue")->Text(), "+5");
  EXPECT_EQ(pool->GetActiveObjectListAll().size(), 1u);

  // By kind alone: the explanation, and no value at all.
  engine::Object* row = Row(root_);
  // The explicit uint16_t selects the overload that takes only the effect's id; a whole effect
  // would bring a value with it.
  row->AddComponent<CommonList>()->SetInfoForEffect(uint16_t{3});
  EXPECT_EQ(Label(row, "BuffExplain")->Text(), "Effect 3");
  EXPECT_FALSE(Label(row, "BuffValue")->GetObject().ActiveSelf());
  CommonList::texts() = saved;
}

// A group no template gave rows makes its own: one row per effect, named by its place, the
// same rows again on a redraw.
TEST_F(CommonListTest, AnEffectListWithoutAPoolMakesItsOwnRows) {
  auto saved = CommonList::texts();
  CommonList::texts().effectExplain = [](uint16_t id) { return "Effect " + std::to_string(id); };
  engine::Object* group = root_->CreateChild("Effects");
  auto* effects = group->AddComponent<EffectListGroup>();
  // Row names count from one, so effect 4 lands in "1" and effect 5 in "2".
  effects->SetInfo({{4, 2}, {5, 3}}, false, false);
  EXPECT_EQ(Label(group->Find("1"), "BuffExplain")->Text(), "Effect 4");
  EXPECT_EQ(Label(group->Find("2"), "BuffExplain")->Text(), "Effect 5");
  // A smaller y is further down: the second row is placed below the first instead of on top of it.
  EXPECT_LT(group->Find("2")->LocalPosition().y, group->Find("1")->LocalPosition().y);
  // The pointer is kept because a new row could carry the same name; only the same address proves
  // that the row was used again.
  engine::Object* first = group->Find("1");
  effects->SetInfo({{6, 1}});
  EXPECT_EQ(group->Find("1"), first);
  // The shorter list hides the second row but keeps the object, so the lookup by name still finds
  // it.
  EXPECT_FALSE(group->Find("2")->ActiveSelf());
  CommonList::texts() = saved;
}

// Rows of every kind over a few installed sheet rows.
class CommonListKindsTest : public CommonListTest {
 protected:
  void SetUp() override {
    CommonListTest::SetUp();
    auto& store = datatables::DataTables::instance();
    // The table store and the dictionary over it are both emptied before anything is installed, so
    // that rows of an earlier test cannot answer a lookup here.
    store.Reset();
    rules::GameUtils::DataDictionary().Reset();
    auto items = std::make_shared<nDataTables::cItemTable>();
    // Item 7 lies in the artifact fragment storeroom and item 8 has no place given; the tests use
    // 99 as an item without any row.
    items->Item_List = {
        {.ItemTypeNum = nDataTables::ItemType(7), .InventoryLocationType = kFragment},
        {.ItemTypeNum = nDataTables::ItemType(8)}};
    items->ItemGroup_List = {{nDataTables::ItemType(7), Group(2)},
                             {nDataTables::ItemType(8), Group(2)},
                             {nDataTables::ItemType(9), Group(3)}};
    items->ItemGroup_Display = {{.ItemDisplayGroupType = Group(2), .GroupNameStringKey = 40}};
    items->Item_Display = {{.ItemTypeNum = nDataTables::ItemType(7), .ItemNameStringKey = 70}};
    // Item 30 stands in both reward box sheets, but only the random one asks for the list, so the
    // choice must pass over index 5 and take index 9.
    items->Item_FixedRewardBox = {
        {.ItemTypeNum = nDataTables::ItemType(30), .FixRewardIDX = 5, .IsRewardListPopup = 0}};
    items->Item_RandomRewardBox = {
        {.ItemTypeNum = nDataTables::ItemType(30), .RandomRewardIDX = 9, .IsRewardListPopup = 1}};
    datatables::Install(items);
    auto units = std::make_shared<nDataTables::cUnitTable>();
    // Only unit 5 has a tier; another unit shows what the row does without an attribute row.
    units->Unit_Attribute = {{.UnitTypeName = nDataTables::UnitType(5), .UnitTier = 3}};
    datatables::Install(units);
    auto effects = std::make_shared<nDataTables::cEffectTable>();
    // One buff leads to effect 4 with value 20, which a row joins into "Effect 4 +20".
    effects->Buff_Attribute = {{.BuffEffectIDType = kBuff,
                                .EffectTypeID = nDataTables::EffectTypeID(4),
                                .BuffEffectValue = 20,
                                .BuffIcon = "buff_food"}};
    datatables::Install(effects);
    auto quests = std::make_shared<nDataTables::cQuestTable>();
    quests->Quest_AllianceQuestPointTarget = {{.QuestRecycleType = nDataTables::QuestRecycleType(2),
                                               .SpriteName = "fame",
                                               .FameEXPName = 9}};
    datatables::Install(quests);
    services_.localization.texts[{"String_Name_ItemGroup", 40}] = "Potions";
    services_.localization.texts[{"String_UI_Alliance", 9}] = "Fame";
    // Separate texts for seconds and minutes let a test see which unit a duration was shown in.
    services_.localization.texts[{"String_UI_Field", 10137}] = "{0}s";
    services_.localization.texts[{"String_UI_Field", 10041}] = "{0}m";
    services_.localization.texts[{"String_UI_GemMuseum", 7}] = "Lv.{0}";
    services_.localization.texts[{"String_UI_GemMuseum", 8}] = "Lv.{0} {1}";
    services_.localization.texts[{"String_UI_GemMuseum", 41}] = "G{0} {1}";
  }
  void TearDown() override {
    // The installed rows would otherwise stay in the shared store and change the names and prices
    // later tests see.
    datatables::DataTables::instance().Reset();
    rules::GameUtils::DataDictionary().Reset();
    CommonListTest::TearDown();
  }
  static nDataTables::ItemDisplayGroupType Group(int g) {
    return nDataTables::ItemDisplayGroupType(g);
  }
  // A row carrying the named parts: labels, or sprites for names ending in "Icon" or "BG",
  // or bare objects for names given after the first "-".
  CommonList* Row(std::initializer_list<const char*> parts) {
    engine::Object* r = root_->CreateChild("Kinds");
    for (const char* p : parts) {
      std::string path = p;
      engine::Object* o = r;
      // Walks the path one name at a time. For "flag/tear" the slash is at 4, giving "flag"; the
      // next start is 5, no slash follows, "tear" is taken and the loop ends. The body sets slash
      // before the step expression reads it.
      for (size_t at = 0, slash; at != std::string::npos;
           at = slash == std::string::npos ? slash : slash + 1) {
        slash = path.find('/', at);
        std::string name =
            path.substr(at, slash == std::string::npos ? std::string::npos : slash - at);
        // A child that already exists is used again, so two paths with the same beginning share
        // one parent.
        engine::Object* child = o->Find(name);
        o = child ? child : o->CreateChild(name);
      }
      const bool sprite = path.ends_with("Icon") || path.ends_with("BG");
      // Parts with these endings are only shown or hidden, never written to, so they need no label
      // or sprite.
      const bool bare =
          path.ends_with("Frame") || path.ends_with("Equipped") || path.ends_with("UnLock");
      if (sprite)
        o->AddComponent<widgets::UISprite>();
      else if (!bare)
        o->AddComponent<widgets::UILabel>();
    }
    return r->AddComponent<CommonList>();
  }
  std::string Text(CommonList* row, const char* path) {
    return row->GetObject().Find(path)->GetComponent<widgets::UILabel>()->Text();
  }
  // Reads the object's own flag, not whether its parents are active, so a hidden parent does not
  // affect the answer.
  bool Active(CommonList* row, const char* path) {
    return row->GetObject().Find(path)->ActiveSelf();
  }

  static constexpr auto kFragment =
      nDataTables::InventoryLocationType::ILT_ArtifactFragmentStoreroom;
  static constexpr auto kBuff = nDataTables::BuffEffectIDType::BEIT_ProduceFoodBoost_100;
};

TEST_F(CommonListKindsTest, UnitsFindTheirTierLabelUnderTheFlagAndHideTheItemParts) {
  // The item parts are there only to be hidden: a row may have shown another kind before, and its
  // parts must not remain beside the unit.
  CommonList* row =
      Row({"UnitName", "UnitCount", "flag/tear", "ItemName", "ItemCount", "FragmentFrame"});
  row->SetInfoForUnit({5, 12000});
  EXPECT_EQ(Text(row, "UnitName"), "Unit 5");
  EXPECT_EQ(Text(row, "UnitCount"), "12,000");
  EXPECT_EQ(Text(row, "flag/tear"), "3");
  EXPECT_FALSE(Active(row, "ItemName"));
  EXPECT_FALSE(Active(row, "ItemCount"));
  EXPECT_FALSE(Active(row, "FragmentFrame"));
  // The label found once stays the tier label, even once renamed.
  row->GetObject().Find("flag/tear")->SetName("moved");
  // After the rename a search by name would find nothing, so a changed text proves the label was
  // remembered. Unit 6 has no attribute row, hence tier "0" in place of the old "3".
  row->SetInfoForUnit({6, 1});
  EXPECT_EQ(Text(row, "flag/moved"), "0");
}

TEST_F(CommonListKindsTest, OnlyArtifactFragmentsShowTheFragmentFrame) {
  services_.localization.texts[{"String_Name_Item", 70}] = "Relic shard";
  CommonList* row = Row({"ItemName", "FragmentFrame"});
  row->SetInfoForItem(7);
  EXPECT_EQ(Text(row, "ItemName"), "Relic shard");  // the sheet's name where it has one
  // The three cases are a fragment, a listed item kept elsewhere, and an item the sheet does not
  // know. The same row serves them all, so the frame must also go away again after item 7.
  const std::pair<uint16_t, bool> cases[] = {{7, true}, {8, false}, {99, false}};
  for (auto [type, frame] : cases) {
    row->SetInfoForItem(type);
    EXPECT_EQ(Active(row, "FragmentFrame"), frame) << type;
  }
  // Item 7 turns the frame on first; otherwise the check after the resource could pass without the
  // resource hiding anything.
  row->SetInfoForItem(7);
  row->SetInfoForResource(1, 5);
  EXPECT_FALSE(Active(row, "FragmentFrame"));
}

TEST_F(CommonListKindsTest, TheInfoButtonShowsOnlyForPreviewableItems) {
  auto shop = std::make_shared<nDataTables::cIntegratedShopTable>();
  // Items 7 and 8 both have a mapping row and differ only in the flag, so having a row is not
  // enough to show the button.
  shop->IntegratedShop_ResourceMapping = {
      {.ItemType = nDataTables::ItemType(7), .IsShowBuyItemList = 1},
      {.ItemType = nDataTables::ItemType(8), .IsShowBuyItemList = 0}};
  datatables::Install(shop);
  CommonList* row = Row({"ItemName"});
  // The button sits below the row, hidden until a row fills it.
  engine::Object* info = row->GetObject().CreateChild("Info");
  info->SetActive(false);
  info->AddComponent<widgets::UIButton>();
  auto* button = info->AddComponent<ItemInfoButton>();
  const std::pair<uint16_t, bool> cases[] = {{7, true}, {8, false}, {99, false}, {0, false}};
  for (auto [type, shown] : cases) {
    row->SetInfoForItem(type);
    EXPECT_EQ(info->ActiveSelf(), shown) << type;
    // The button takes over the type even when it stays hidden, so it never keeps the item of the
    // previous fill.
    EXPECT_EQ(button->type, nDataTables::ItemType(type));
  }
  row->SetInfoForItem(7);
  // Runs the button's click handlers directly; the row was filled with item 7 again because the
  // last case left the button hidden with type 0.
  widgets::EventDelegate::Execute(info->GetComponent<widgets::UIButton>()->onClick);
  EXPECT_TRUE(ui_->IsOpenPopup(PopupType::GreatmanFragmentPreview));

  // A button nobody set hides itself once it starts.
  engine::Object* unset = root_->CreateChild("Unset");
  unset->AddComponent<ItemInfoButton>();
  Frames(1);
  EXPECT_FALSE(unset->ActiveSelf());
  SetItemInfoButton(nullptr, nDataTables::ItemType(7));  // no object: nothing
}

TEST_F(CommonListKindsTest, ARewardBoxOpensTheFirstTableThatAsksForTheList) {
  auto saved = CommonList::texts();
  std::vector<std::pair<RewardGroup, int32_t>> opened;
  // The hook records the choice in place of opening a popup, so the test sees exactly which table
  // and index won.
  CommonList::texts().openRewardList = [&](RewardListChoice c, uint16_t) {
    opened.emplace_back(c.group, c.rewardIdx);
  };
  CommonList* row = Row({"ItemName"});
  row->SetInfoForItem(30);
  // The popup call takes no item: it works from the one the row was last filled with.
  row->OnRewardPopup();
  EXPECT_EQ(opened,
            (std::vector<std::pair<RewardGroup, int32_t>>{{RewardGroup::CRTG_RandomReward, 9}}));
  row->SetInfoForItem(31);  // no box rows: nothing opens
  row->OnRewardPopup();
  // The size is still 1 from item 30, so the row did not fall back on its earlier choice.
  EXPECT_EQ(opened.size(), 1u);
  CommonList::texts() = saved;
}

TEST_F(CommonListKindsTest, ItemGroupsCountOnlyTheirOwnItems) {
  CommonList* row = Row({"ItemGroupName", "ItemGroupCount", "ItemGroupIcon"});
  // 7 and 8 are in the group, 9 in another, 50 in none.
  row->SetInfoForItemGroup(Group(2), {{7, 1000}, {8, 500}, {9, 4}, {50, 7}});
  EXPECT_EQ(Text(row, "ItemGroupName"), "Potions");
  EXPECT_EQ(Text(row, "ItemGroupCount"), "1,500");
}

TEST_F(CommonListKindsTest, QuestPointsAndDefenceWeapons) {
  CommonList* row = Row({"ItemName", "ItemCount", "ItemInit", "ItemIcon", "DefenseWeaponIcon",
                         "DefenseWeaponName", "DefenseWeaponCount"});
  // Old text is put in first so that the empty string read later can only come from the fill
  // clearing it.
  row->GetObject().Find("ItemInit")->GetComponent<widgets::UILabel>()->SetText("old");
  // Recycle type 2 leads to the sheet row that gives both the sprite "fame" and the key of the
  // name.
  row->SetInfoForPoint({nDataTables::QuestRecycleType(2), 25000});
  EXPECT_EQ(Text(row, "ItemName"), "Fame");
  EXPECT_EQ(Text(row, "ItemCount"), "25,000");
  EXPECT_EQ(Text(row, "ItemInit"), "");
  EXPECT_EQ(row->GetObject().Find("ItemIcon")->GetComponent<widgets::UISprite>()->SpriteName(),
            "fame");
  row->SetInfoForDefenseweapon({3, 4321});
  EXPECT_EQ(Text(row, "DefenseWeaponCount"), "4,321");
  // A text passed along replaces the formatted count, so 4321 is not shown at all.
  row->SetInfoForDefenseweapon({3, 4321}, "1/2");
  EXPECT_EQ(Text(row, "DefenseWeaponCount"), "1/2");
}

TEST_F(CommonListKindsTest, BuffsWithAndWithoutTime) {
  CommonList* row =
      Row({"BuffIcon", "BuffExplain", "BuffValue", "BuffExplainValue", "BuffActiveTimeLabel"});
  // Zero is a real duration and is written out, unlike a call without a time, which leaves the
  // label alone.
  row->SetInfoForBuff(kBuff, 0);
  EXPECT_EQ(Text(row, "BuffExplainValue"), "Effect 4 +20");
  EXPECT_EQ(Text(row, "BuffActiveTimeLabel"), "0s");  // the zero duration
  EXPECT_EQ(row->GetObject().Find("BuffIcon")->GetComponent<widgets::UISprite>()->SpriteName(),
            "buff_food");
  // Ninety seconds are shown in whole minutes: 1, with the remaining 30 seconds dropped.
  row->SetInfoForBuff(kBuff, 90);
  EXPECT_EQ(Text(row, "BuffActiveTimeLabel"), "1m");
  row->SetInfoForBuff(kBuff);  // no time: the label keeps its text
  EXPECT_EQ(Text(row, "BuffActiveTimeLabel"), "1m");
  // A buff without a row changes nothing.
  row->SetInfoForBuff(nDataTables::BuffEffectIDType::BEIT_ProduceWoodBoost_100, 5);
  EXPECT_EQ(Text(row, "BuffExplainValue"), "Effect 4 +20");
  EXPECT_EQ(Text(row, "BuffActiveTimeLabel"), "1m");
}

TEST_F(CommonListKindsTest, SlotEquipmentShowsEquippedMarkOrCountAndTheCraftLock) {
  auto saved = CommonList::texts();
  // Grades below 3 can be crafted, so the grade 2 item is unlocked and the grade 3 item further
  // down is locked.
  CommonList::texts().slotEQCraftUnlocked = [](nDataTables::SlotEquipItemType, int32_t g) {
    return g < 3;
  };
  CommonList::texts().slotEQName = [](nDataTables::SlotEquipItemType t, int32_t) {
    return "SlotEQ " + std::to_string(static_cast<int>(t));
  };
  CommonList* row = Row({"SlotEQName", "SlotEQNameLevel", "SlotEQNameGrade", "SlotEQLevel",
                         "SlotEQCount", "SlotEQEquipped", "SlotEQUnLock"});
  ClaSlotEQItemInfo gem = ClaSlotEQItemInfo::Design(nDataTables::SlotEquipItemType(1), 2);
  gem.level = 4;
  gem.count = 6;
  // Outside crafting an equipped item shows its mark and hides its count, although the count is 6.
  gem.isCraft = false;
  gem.isEquiped = true;
  row->SetInfoForSlotEQItem(gem);
  EXPECT_FALSE(Active(row, "SlotEQCount"));
  EXPECT_TRUE(Active(row, "SlotEQEquipped"));
  EXPECT_EQ(Text(row, "SlotEQNameLevel"), "Lv.4 SlotEQ 1");
  EXPECT_EQ(Text(row, "SlotEQNameGrade"), "G2 SlotEQ 1");
  EXPECT_EQ(Text(row, "SlotEQLevel"), "Lv.4");
  gem.isEquiped = false;
  // For crafting the same row has to switch over: the count returns, the mark goes, and grade 3
  // brings up the lock.
  gem.isCraft = true;
  gem.grade = 3;
  row->SetInfoForSlotEQItem(gem);
  EXPECT_TRUE(Active(row, "SlotEQCount"));
  EXPECT_EQ(Text(row, "SlotEQCount"), "6");
  EXPECT_FALSE(Active(row, "SlotEQEquipped"));
  EXPECT_TRUE(Active(row, "SlotEQUnLock"));  // crafting not yet unlocked
  // The row keeps the item it was last filled with, here the one with grade 3 and not the first
  // one.
  EXPECT_EQ(row->slotEQItemCBInfo.grade, 3);
  CommonList::texts() = saved;
}

}  // namespace
}  // namespace ui

namespace ui {
namespace {

// Adds nothing to the base fixture; it gives these tests a suite name of their own.
class RewardItemInfoTest : public testing::UITest {};

TEST_F(RewardItemInfoTest, RowsShowATooltipUntilTheNextTouch) {
  rules::GameUtils::DataDictionary().Reset();
  auto items = std::make_shared<nDataTables::cItemTable>();
  items->Item_Display = {{.ItemTypeNum = nDataTables::ItemType(4),
                          .ItemNameStringKey = 40,
                          .ItemExplainStringKey = 41}};
  datatables::Install(items);
  test::FakeLocalization text;
  text.texts[{"String_Name_Item", 40}] = "Bread";
  text.texts[{"String_Explain_Item", 41}] = "Feeds a troop.";
  text.texts[{"String_UI_InventoryShop", 20001}] = "{0} {1}";
  text.texts[{"String_UI_InventoryShop", 10026}] = "x{0}";
  // The service now points to a local object, so the previous one is kept and must be put back
  // before this function returns.
  auto* prevText = core::services::Set<core::services::Localization>(&text);
  auto* p = ui_->MakePopup<RewardItemInfoPopup>(PopupType::RewardItemGroupInfo);
  // The tooltip and its two labels are built by hand under the popup, by the names the popup looks
  // for, before the rows are filled.
  engine::Object* tip = p->GetObject().CreateChild("ToolTip");
  tip->CreateChild("NameCount")->AddComponent<widgets::UILabel>();
  tip->CreateChild("Explain")->AddComponent<widgets::UILabel>();
  packet_client2continent::InvenItem a{3, 2}, b{4, 1};
  p->SetInfo(std::vector<packet_client2continent::InvenItem>{a, b});
  EXPECT_TRUE(p->useToolTip);
  EXPECT_FALSE(p->ToolTip()->ActiveSelf());
  widgets::ScreenDriver screen(*engine_);
  // Equal names are told apart by an index: "Item" is the first row and "Item[1]" the second,
  // which holds item 4.
  ASSERT_TRUE(screen.Tap("UI Root/RewardItemGroupInfoPopup(Clone)/Scroll/Grid/Item[1]"));
  EXPECT_TRUE(p->ToolTip()->ActiveSelf());
  EXPECT_EQ(p->currentClickItem.ItemType, 4);
  // The item's own name with its count, and its explanation rather than its name again.
  EXPECT_NE(Dump().find("ToolTip/NameCount UILabel depth=2/0 text=\"Bread x1\""),
            std::string::npos);
  EXPECT_NE(Dump().find("ToolTip/Explain UILabel depth=2/0 text=\"Feeds a troop.\""),
            std::string::npos);
  Frames(61);
  EXPECT_FALSE(p->ToolTip()->ActiveSelf());  // 2 seconds

  // A second row's tap while it shows moves it there and starts its two seconds again.
  ASSERT_TRUE(screen.Tap("UI Root/RewardItemGroupInfoPopup(Clone)/Scroll/Grid/Item[1]"));
  // The position is copied, so the later move of the tooltip does not change the value it is
  // compared with.
  const engine::Vec3 first = p->ToolTip()->Position();
  Frames(45);
  ASSERT_TRUE(screen.Tap("UI Root/RewardItemGroupInfoPopup(Clone)/Scroll/Grid/Item"));
  EXPECT_TRUE(p->ToolTip()->ActiveSelf());
  EXPECT_EQ(p->currentClickItem.ItemType, 3);
  // Adding x and y lets one comparison notice a move along either axis.
  EXPECT_NE(p->ToolTip()->Position().x + p->ToolTip()->Position().y, first.x + first.y);
  // With the 45 frames before the second tap this makes 90, well past the 61 that closed the
  // tooltip earlier. It can still be showing only because the tap started its time again.
  Frames(45);
  EXPECT_TRUE(p->ToolTip()->ActiveSelf());
  // Now 65 frames have passed since the second tap, so the restarted time has run out too.
  Frames(20);
  EXPECT_FALSE(p->ToolTip()->ActiveSelf());

  ASSERT_TRUE(screen.Tap("UI Root/RewardItemGroupInfoPopup(Clone)/Scroll/Grid/Item"));
  Frames(1);
  // The touch is queued as raw input at a screen point instead of a tap on a named row, and takes
  // effect when the next frame runs.
  engine_->GetInput().QueueTouch(0, engine::TouchPhase::Began, {10, 10});
  Frames(1);
  EXPECT_FALSE(p->ToolTip()->ActiveSelf());  // any touch closes it

  // The back key with both types open closes the group popup only.
  ui_->MakePopup<RewardItemInfoPopup>(PopupType::RewardItemInfo)->SetInfo(a);
  p->OnClickBackButton();
  EXPECT_FALSE(ui_->IsOpenPopup(PopupType::RewardItemGroupInfo));
  EXPECT_TRUE(ui_->IsOpenPopup(PopupType::RewardItemInfo));
  // This has to come before the local texts are destroyed, or the service would point to a dead
  // object.
  core::services::Set<core::services::Localization>(prevText);
  datatables::DataTables::instance().Reset();
  rules::GameUtils::DataDictionary().Reset();
}

}  // namespace
}  // namespace ui

namespace ui {
namespace {

// A plain suite name over the base fixture; the hooks are set up inside each test.
class UseBuyButtonTest : public testing::UITest {};

TEST_F(UseBuyButtonTest, OwnedItemsReadUseAndOthersTheirPrice) {
  auto saved = UseBuyButton::hooks();
  std::vector<int32_t> opened;
  // Only item 1 is owned, so item 1 takes the use side of the button and item 2 the price side.
  UseBuyButton::hooks().hasInvenSlot = [](int32_t t) { return t == 1; };
  UseBuyButton::hooks().itemGoldCoinCost = [](int32_t) { return int64_t{1200}; };
  UseBuyButton::hooks().openPopupItemUseBuy = [&](int32_t t) { opened.push_back(t); };
  auto* b = widgets::CreateView<UseBuyButton>(*engine_, "", root_, "UseBuy");
  b->SetButton(1);
  EXPECT_TRUE(b->m_Label_Use->GetObject().ActiveSelf());
  EXPECT_EQ(b->m_ButtonSprite->SpriteName(), "button_blue");
  // The same button is set again, so the use label from item 1 has to be hidden and the sprite
  // changed.
  b->SetButton(2);
  EXPECT_FALSE(b->m_Label_Use->GetObject().ActiveSelf());
  EXPECT_EQ(b->m_ButtonSprite->SpriteName(), "button_gold");
  // The price is grouped by thousands and carries a red tag in front.
  EXPECT_EQ(b->m_Label_Amount->Text(), "[FF2424]1,200");
  widgets::ScreenDriver screen(*engine_);
  EXPECT_TRUE(screen.Tap("UI Root/UseBuy/Button"));
  // The tap reports item 2, the last one set, and nothing for item 1.
  EXPECT_EQ(opened, (std::vector<int32_t>{2}));
  // The hook writes into a local vector by reference, so it must be gone before the vector is.
  UseBuyButton::hooks() = saved;
}

// Goods are priced by their tab's list; a goods-popup tab has no list price.
TEST_F(UseBuyButtonTest, GoodsTakeTheirTabsSalesPriceAndOnlyUpgradeShopGoodsBuyAtOnce) {
  using nDataTables::GoodsType;
  using nDataTables::ShopTapType;
  auto shop = std::make_shared<nDataTables::cShopTable>();
  // Goods 10 to 12 each belong to a different tab; 13 has no mapping at all.
  shop->Item_Goods_Mapping = {
      {.GoodsType = GoodsType(10), .ShopTapType = ShopTapType::STT_Buff},
      {.GoodsType = GoodsType(11), .ShopTapType = ShopTapType::STT_Etc},
      {.GoodsType = GoodsType(12), .ShopTapType = ShopTapType::STT_GoodsPopup}};
  shop->Shop_Buff = {{.GoodsType = GoodsType(10), .SalesPrice = 250}};
  shop->Shop_Etc = {{.GoodsType = GoodsType(10), .SalesPrice = 999}};  // another tab's row
  // Goods 12 do have a sales price, but in a list their tab does not point to, so it must not be
  // used.
  shop->Shop_HotSale = {{.GoodsType = GoodsType(12), .SalesPrice = 40}};
  shop->BuildingUpgradeItemShop_Attribute = {{.GoodsType = GoodsType(10)}};
  datatables::Install(shop);
  struct Case {
    int32_t goods;
    int64_t price;
  } cases[] = {{10, 250}, {11, 0}, {12, 0}, {13, 0}};
  // Goods 10 cost 250 from their own tab and not 999; 11 have no row in their tab's list, and 12
  // and 13 have no list to look in, so all three cost 0.
  for (const Case& c : cases) EXPECT_EQ(UseBuyButton::GetGoldCoinCost(c.goods), c.price) << c.goods;

  auto saved = UseBuyButton::hooks();
  std::vector<std::vector<int32_t>> bought;
  // Each purchase is recorded as tab, goods and count; the expected entry shows that one tap buys
  // a single piece.
  UseBuyButton::hooks().buyAtShopByGoldCoin = [&](int32_t tab, int32_t goods, int32_t count) {
    bought.push_back({tab, goods, count});
  };
  UseBuyButton::OnBuyOnShop(10);
  UseBuyButton::OnBuyOnShop(11);  // not an upgrade-shop offer
  EXPECT_EQ(bought, (std::vector<std::vector<int32_t>>{{4, 10, 1}}));
  auto* b = widgets::CreateView<UseBuyButton>(*engine_, "", root_, "UseBuy");
  // No item cost hook is set in this test: the 250 on the button comes from the installed tab
  // list.
  b->SetButtonForGoods(10);
  EXPECT_EQ(b->m_ButtonSprite->SpriteName(), "button_gold");
  EXPECT_EQ(b->m_Label_Amount->Text(), "[FF2424]250");  // the lord holds no gold
  UseBuyButton::hooks() = saved;
  datatables::DataTables::instance().Reset();
}

}  // namespace
}  // namespace ui
