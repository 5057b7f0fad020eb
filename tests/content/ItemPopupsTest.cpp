// The speed-up item popup and the resource shop's boxes on the shipped sheets and texts: which
// held items each work lists and in what order, the request a use sends, the count and the
// close that follow the reply, and the notice when nothing fits.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/items/BaseUseItemPopup.h"
#include "content/items/ComposeItemPopups.h"
#include "content/items/ComposeRequests.h"
#include "content/items/InventoryItemInfo.h"
#include "content/items/InventoryShopPopupUI.h"
#include "content/items/ItemPopups.h"
#include "content/items/ItemShopProduct.h"
#include "content/items/ItemSlot.h"
#include "content/items/ItemUseBuyPopups.h"
#include "content/items/ResourcesShopUI.h"
#include "content/items/UseBoostItemUI.h"
#include "content/items/UseGachaBoxPopup.h"
#include "core/ApplicationData.h"
#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "core/Resmanager.h"
#include "core/SmallHolders.h"
#include "engine/Resources.h"
#include "protocol/AllianceWarCommands.h"
#include "protocol/DataLoadCommands.h"
#include "protocol/EventCommands.h"
#include "protocol/ItemShopCommands.h"
#include "protocol/LoginCommands.h"
#include "protocol/SocialRecords.h"
#include "protocol/TownCommands.h"
#include "protocol/TroopCommands.h"
#include "routine/HubAccess.h"
#include "routine/item/HubItemUse.h"
#include "routine/town/HubTownHammer.h"
#include "rules/device/TableCache.h"
#include "rules/hero/GreatmanRules.h"
#include "rules/item/ItemUtils.h"
#include "support/LogCapture.h"
#include "support/RoutineFakes.h"
#include "support/ShippedData.h"
#include "tables/StoreServices.h"
#include "tables/enums/TownEnums.h"
#include "tables/groups/GreatmanTable.h"
#include "tables/groups/ItemTable.h"
#include "tables/groups/ShopTable.h"
#include "text/QorLocal.h"
#include "ui/UITestSupport.h"
#include "widgets/Layout.h"
#include "widgets/ScreenDump.h"

namespace {

namespace pc = packet_client2continent;
using content::UseBoostItemUI;
using B = UseBoostItemUI::eBoostType;
using pc::CommandID;

constexpr uint16_t kFoodBox = 3, kWoodBox = 4, kAcc1m = 5960, kBuildAcc5m = 5991;

class ItemPopupsTest : public ui::testing::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    shipped_.emplace();
    routine::HubItemUse::InstallServices();
    content::RegisterItemPopups();
    Hold({{kFoodBox, 10}, {kWoodBox, 5}, {kBuildAcc5m, 2}, {kAcc1m, 3}});
  }
  void TearDown() override {
    engine_.reset();
    routine::HubItemUse::UninstallServices();
    shipped_.reset();
    UITest::TearDown();
  }
  static void Hold(const std::vector<std::pair<uint16_t, int64_t>>& items) {
    auto inv = std::make_shared<pc::RspInventory_data>();
    inv->Inven.emplace();
    for (auto [type, count] : items) {
      pc::InvenSlot slot;
      slot.Item = std::make_shared<pc::InvenItem>();
      slot.Item->ItemType = type;
      slot.Item->ItemCount = count;
      inv->Inven->push_back(slot);
    }
    core::GameData::MyTownInfo->Inventory_data = inv;
  }
  UseBoostItemUI* OpenBoost(B type, const pc::BuildingObj* building = nullptr) {
    auto* p = ui_->MakePopup<UseBoostItemUI>(ui::PopupType::UseBoostItem);
    if (p) p->SetData(type, building);
    Frames(1);
    return ui_->GetPopupObj<UseBoostItemUI>(ui::PopupType::UseBoostItem);
  }
  static std::string Text(engine::Object& popup, const std::string& path) {
    engine::Object* o = popup.Find(path);
    auto* l = o && o->ActiveInHierarchy() ? o->GetComponent<widgets::UILabel>() : nullptr;
    return l ? l->Text() : std::string("-");
  }
  static std::vector<std::string> Names(engine::Object& popup, const std::string& list = "Items") {
    std::vector<std::string> out;
    for (int i = 1; Text(popup, list + "/" + std::to_string(i) + "/Name") != "-"; ++i)
      out.push_back(Text(popup, list + "/" + std::to_string(i) + "/Name"));
    return out;
  }
  // As a person taps: by the part's path on the screen.
  void Press(engine::Object& popup, const std::string& path) {
    engine::Object* o = popup.Find(path);
    ASSERT_NE(o, nullptr) << path;
    widgets::ScreenDriver screen(*engine_);
    EXPECT_TRUE(screen.Tap(widgets::WidgetPath(*o))) << screen.LastError();
  }

  test::ScopedRoutineServices svc_;
  std::optional<test::ShippedData> shipped_;
  datatables::StoreServices storeServices_;
};

TEST_F(ItemPopupsTest, EachWorkOffersTheItemsOfItsKindsInSortingOrder) {
  const std::vector<std::string> all{"Speed-up 1 min"};
  const std::vector<std::string> build{"Speed-up 1 min", "Building speed-up 5 min"};
  const struct {
    B type;
    std::vector<std::string> names;
  } cases[] = {{B::BuildingUpgrade, build}, {B::BuildingDemolish, build},
               {B::TownTechResearch, all},  {B::UnitTraining, all},
               {B::UnitTreatment, all},     {B::DefenseWeaponCraft, all}};
  for (const auto& c : cases) {
    UseBoostItemUI* p = OpenBoost(c.type);
    ASSERT_NE(p, nullptr) << static_cast<int>(c.type);
    // The first report of the work builds the carousel; an inventory change before it does too.
    p->OnChangeInvenItem();
    EXPECT_EQ(Names(p->GetObject(), "Scroll/Grid"), c.names) << static_cast<int>(c.type);
    EXPECT_EQ(Text(p->GetObject(), "Scroll/Grid/1/Count"), "3");
    ui_->ClosePopup(ui::PopupType::UseBoostItem);
    Frames(1);
  }
}

TEST_F(ItemPopupsTest, NoFittingItemClosesWithTheNotice) {
  Hold({{kFoodBox, 10}, {kBuildAcc5m, 2}});
  EXPECT_EQ(OpenBoost(B::UnitTraining), nullptr);
  EXPECT_EQ(svc_.net.sent.size(), 0u);
  Frames(2);
  EXPECT_NE(Dump().find("text=\"You have no speed-up items for this work.\""), std::string::npos)
      << Dump();
}

// The farm at 11 upgrading in slot 2, with the hammer's report of `remainSec` left.
class BoostCarouselTest : public ItemPopupsTest {
 protected:
  static constexpr uint16_t kAcc5m = 5961, kAcc10m = 5962, kAcc1h = 5964;
  pc::HammerObj hammer;
  pc::BuildingObj farm;
  void SetUp() override {
    ItemPopupsTest::SetUp();
    hammer.Slot = 2;
    hammer.BuildingPos = 11;
    hammer.State = 2;
    hammer.EndTick = 900'000'000'000;
    auto hammers = std::make_shared<pc::RspMyHammerInfo_data>();
    hammers->Hammers = std::vector{hammer};
    core::GameData::MyTownInfo->MyHammerInfo_data = hammers;
    farm.Pos = 11;
  }
  void Report(int64_t remainSec) {
    routine::Hub<routine::HubTownHammer>()->NotifyUpdateHammerTimer(
        hammer, 0, 0, remainSec * 1'000'000'000, 0.5f);
  }
  static bool On(engine::Object& popup, int cell) {
    engine::Object* o = popup.Find("Scroll/Grid/" + std::to_string(cell));
    auto* t = o ? o->GetComponent<widgets::UIToggle>() : nullptr;
    return t && t->Value();
  }
};

TEST_F(BoostCarouselTest, TheLargestFittingItemIsOfferedAtItsBound) {
  // Carousel order by sorting: 1 min, building 5 min, 5 min, 10 min, 1 h.
  Hold({{kAcc1m, 3}, {kBuildAcc5m, 2}, {kAcc5m, 5}, {kAcc10m, 2}, {kAcc1h, 1}});
  UseBoostItemUI* p = OpenBoost(B::BuildingUpgrade, &farm);
  ASSERT_NE(p, nullptr);
  engine::Object& o = p->GetObject();
  Report(15 * 60);  // 15 minutes left, the last 5 free
  EXPECT_TRUE(On(o, 4));
  EXPECT_EQ(p->useInvenItem.ItemType, kAcc10m);
  EXPECT_EQ(p->useInvenItem.ItemCount, 1);  // 10 of 10 minutes: 1
  EXPECT_EQ(Text(o, "ItemExplain"), "Shortens the work by 10:00. The last 05:00 finish free.");
  Press(o, "RightButton");
  EXPECT_EQ(p->useInvenItem.ItemType, kAcc1h);
  EXPECT_EQ(p->useInvenItem.ItemCount, 1);  // raised to 1
  Press(o, "LeftButton");
  Press(o, "LeftButton");
  EXPECT_EQ(p->useInvenItem.ItemType, kAcc5m);
  EXPECT_EQ(p->useInvenItem.ItemCount, 2);  // 2 of 5 minutes
  // Typed counts: no number counts as 1, more than the bound is the bound.
  for (const auto& [typed, count] :
       std::vector<std::pair<std::string, int64_t>>{{"abc", 1}, {"99", 2}, {"-5", 1}, {"2", 2}}) {
    p->ItemCountInput->Set(typed, false);
    p->OnChangeInput();
    EXPECT_EQ(p->useInvenItem.ItemCount, count) << typed;
  }
  Press(o, "Plus");
  EXPECT_EQ(p->useInvenItem.ItemCount, 2);
  // Reports while built move the timer only.
  Report(14 * 60);
  EXPECT_EQ(p->useInvenItem.ItemType, kAcc5m);
  Press(o, "UseButton");
  ASSERT_EQ(svc_.net.Count(CommandID::AccelerateHammer), 1u);
  const auto req = svc_.net.Request<pc::ReqAccelerateHammer_data>(0);
  ASSERT_TRUE(req && req->UseItem);
  EXPECT_EQ(req->HammerSlot, 2);
  EXPECT_EQ(req->UseItem->ItemType, kAcc5m);
  EXPECT_EQ(req->UseItem->ItemCount, 2);
  // After the reply the carousel is chosen anew from the time left: 900 - 600 seconds.
  svc_.net.Reply(0, std::make_shared<pc::RspAccelerateHammer_data>());
  Frames(1);
  EXPECT_EQ(Text(o, "Scroll/Grid/3/Count"), "3");
  // The popup's own timer shows the shortened time, not the last report's 14:00.
  EXPECT_EQ(Text(o, "Timer/Label"), "05:00");
  // 300 s left: the building item beats the universal one of the same time.
  EXPECT_EQ(p->useInvenItem.ItemType, kBuildAcc5m);
}

TEST_F(BoostCarouselTest, AClippedCarouselCentresTheChosenCellAndSpringsToTheNext) {
  Hold({{kAcc1m, 3}, {kBuildAcc5m, 2}, {kAcc5m, 5}, {kAcc10m, 2}, {kAcc1h, 1}});
  UseBoostItemUI* p = OpenBoost(B::BuildingUpgrade, &farm);
  ASSERT_NE(p, nullptr);
  // The popup's own clipped scroll view over the grid, three cells wide.
  engine::Object& view = *p->GetObject().Find("Scroll");
  ASSERT_NE(view.GetComponent<widgets::UIScrollView>(), nullptr);
  Report(15 * 60);
  EXPECT_TRUE(On(p->GetObject(), 4));
  auto* spring = view.GetComponent<widgets::SpringPanel>();
  ASSERT_NE(spring, nullptr);
  const float centred = spring->target.x;
  EXPECT_LT(centred, 0.f);  // the fourth cell was brought to the middle
  Press(p->GetObject(), "RightButton");
  EXPECT_TRUE(On(p->GetObject(), 5));
  EXPECT_EQ(spring->strength, 20.f);
  EXPECT_EQ(spring->target.x, std::nearbyint(spring->target.x));
  EXPECT_LE(spring->target.x, view.LocalPosition().x);
}

TEST_F(BoostCarouselTest, AnItemForTheWorkBeatsAUniversalOneAndReportsOfOtherWorkAreIgnored) {
  Hold({{kAcc5m, 5}, {kBuildAcc5m, 2}});
  UseBoostItemUI* p = OpenBoost(B::BuildingUpgrade, &farm);
  ASSERT_NE(p, nullptr);
  pc::HammerObj other = hammer;
  other.BuildingPos = 12;
  routine::Hub<routine::HubTownHammer>()->NotifyUpdateHammerTimer(other, 0, 0, 1, 0.f);
  EXPECT_TRUE(ui_->IsOpenPopup(ui::PopupType::UseBoostItem));
  Report(400);
  EXPECT_EQ(p->useInvenItem.ItemType, kBuildAcc5m);
  EXPECT_EQ(p->useInvenItem.ItemCount, 1);  // 100 s past the free window, rounded up
  // Within the free window the popup closes.
  Report(300);
  Frames(1);
  EXPECT_FALSE(ui_->IsOpenPopup(ui::PopupType::UseBoostItem));
}

TEST_F(BoostCarouselTest, UsingTheLastItemsClosesWithTheNotice) {
  Hold({{kAcc5m, 1}});
  UseBoostItemUI* p = OpenBoost(B::BuildingUpgrade, &farm);
  ASSERT_NE(p, nullptr);
  Report(60 * 60);
  Press(p->GetObject(), "UseButton");
  svc_.net.Reply(0, std::make_shared<pc::RspAccelerateHammer_data>());
  Frames(2);
  EXPECT_FALSE(ui_->IsOpenPopup(ui::PopupType::UseBoostItem));
  EXPECT_NE(Dump().find("text=\"You have no speed-up items for this work.\""), std::string::npos);
}

TEST_F(BoostCarouselTest, TheForcedTutorialPreselectsTheFiveMinuteItem) {
  Hold({{kAcc1m, 3}, {kAcc5m, 5}, {kAcc10m, 2}, {kAcc1h, 1}});
  svc_.tutorial.forced = true;
  UseBoostItemUI* p = OpenBoost(B::BuildingUpgrade, &farm);
  ASSERT_NE(p, nullptr);
  Report(15 * 60);  // the 10-minute item would fit best
  EXPECT_EQ(p->useInvenItem.ItemType, kAcc5m);
  EXPECT_EQ(p->useInvenItem.ItemCount, 2);
  ui_->ClosePopup(ui::PopupType::UseBoostItem);
  Frames(1);
  // Without the 5-minute item the tutorial marks none.
  Hold({{kAcc1m, 3}, {kAcc10m, 2}});
  p = OpenBoost(B::BuildingUpgrade, &farm);
  ASSERT_NE(p, nullptr);
  Report(15 * 60);
  EXPECT_EQ(p->useInvenItem.ItemType, 0);
}

// A great man's research has no speed-up request: the use button sends nothing and the popup stays.
TEST_F(ItemPopupsTest, AGreatManResearchSpeedUpSendsNothing) {
  Hold({{kAcc1m, 3}});
  UseBoostItemUI* p = OpenBoost(B::GreatmanSkillResearch);
  ASSERT_NE(p, nullptr);
  p->OnChangeInvenItem();
  EXPECT_EQ(p->useInvenItem.ItemType, kAcc1m);
  Press(p->GetObject(), "UseButton");
  Frames(1);
  EXPECT_TRUE(svc_.net.sent.empty());
  EXPECT_TRUE(ui_->IsOpenPopup(ui::PopupType::UseBoostItem));
}

// The one-item popups tell that a running buff of the item's effect is replaced only when that
// buff does not add up its time.
TEST_F(ItemPopupsTest, TheOneItemPopupsTipAppearsOnlyForARunningBuffThatIsReplaced) {
  using nDataTables::BuffEffectIDType;
  using nDataTables::ItemType;
  auto running = [](std::vector<BuffEffectIDType> ids) {
    auto buffs = std::make_shared<pc::RspMyBuffEffectInfo_data>();
    buffs->BuffEffectInfo = std::make_shared<pc::MyBuffEffectObj>();
    auto& list = buffs->BuffEffectInfo->BuffList.emplace();
    for (auto id : ids) {
      pc::Buff b;
      b.BuffID = static_cast<uint16_t>(id);
      b.EndTick = INT64_MAX;
      list.push_back(b);
    }
    core::GameData::MyTownInfo->MyBuffEffectInfo_data = buffs;
  };
  const std::string tip =
      "The same effect is running: this one replaces it, its time does not add up.";
  const struct {
    const char* what;
    ItemType item;
    std::vector<BuffEffectIDType> buffs;
    bool shown;
  } cases[] = {
      {"shield over a running shield",
       ItemType::IT_Shield8h,
       {BuffEffectIDType::BEIT_Shield},
       true},
      {"shield, none running", ItemType::IT_Shield8h, {}, false},
      {"attack buff that adds up its time",
       ItemType::IT_AtkBuff12h_10,
       {BuffEffectIDType::BEIT_TroopAttack_10},
       false},
      {"not a time buff", ItemType(kFoodBox), {BuffEffectIDType::BEIT_Shield}, false},
  };
  for (const auto& c : cases) {
    running(c.buffs);
    Hold({{static_cast<uint16_t>(c.item), 1}});
    auto* buy = ui_->MakePopup<content::ItemBuyUI>(ui::PopupType::OneItemBuy);
    ASSERT_NE(buy, nullptr) << c.what;
    buy->SetDataForOneItem(nDataTables::BuyConditionResourceType::BCRT_GoldCoin, c.item, 200,
                           [](int) {});
    Frames(1);
    EXPECT_EQ(Text(buy->GetObject(), "Tip"), c.shown ? tip : "-") << "buy: " << c.what;
    ui_->ClosePopup(ui::PopupType::OneItemBuy);
    auto* use = ui_->MakePopup<content::ItemUsePopupUI>(ui::PopupType::OneItemUse);
    ASSERT_NE(use, nullptr) << c.what;
    use->SetDataForOneItem(c.item, [](const std::shared_ptr<pc::InvenSlot>&, int64_t) {});
    Frames(1);
    EXPECT_EQ(Text(use->GetObject(), "Tip"), c.shown ? tip : "-") << "use: " << c.what;
    ui_->ClosePopup(ui::PopupType::OneItemUse);
    Frames(1);
  }
}

// The moving icon starts at the tapped product's width and grows to its own while it flies; the
// info background hides meanwhile and comes back when the flight ends.
TEST_F(ItemPopupsTest, TheBuyPopupsIconGrowsFromTheProductsWidthWhileItFlies) {
  auto* buy = ui_->MakePopup<content::ItemBuyUI>(ui::PopupType::ManyItemBuy);
  ASSERT_NE(buy, nullptr);
  buy->SetData(nDataTables::BuyConditionResourceType::BCRT_GoldCoin,
               nDataTables::ItemType(kFoodBox), 10, 5, [](int) {});
  Frames(1);
  const int own = buy->MovingIcon->Width();
  buy->PlayAni({30, 40, 0}, 40);
  EXPECT_FALSE(buy->MovingIcon->GetObject().ActiveSelf());
  EXPECT_FLOAT_EQ(buy->InfoBGSprite->Alpha(), 0);
  Frames(1);  // shown at the product's width; the next frame starts both tweens
  EXPECT_TRUE(buy->MovingIcon->GetObject().ActiveSelf());
  EXPECT_EQ(buy->MovingIcon->Width(), 40);
  Frames(16);  // half of its second, at 30 frames a second
  EXPECT_NEAR(buy->MovingIcon->Width(), 40 + (own - 40) / 2, 2);
  EXPECT_FLOAT_EQ(buy->InfoBGSprite->Alpha(), 0);
  Frames(20);
  EXPECT_EQ(buy->MovingIcon->Width(), own);
  EXPECT_FLOAT_EQ(buy->InfoBGSprite->Alpha(), 1);
}

// The inventory panel's buttons and explanation width by the item's rows and the castle level.
TEST_F(ItemPopupsTest, TheInfoPanelOffersUseByTheRowsTheCastleAndTheGreatMansLevel) {
  using nDataTables::ItemType;
  using Group = nDataTables::InventoryItemGroupType;
  auto items = std::make_shared<nDataTables::cItemTable>(*datatables::ItemTable());
  const nDataTables::cItem_List *limited = nullptr, *unusable = nullptr;
  nDataTables::cItem_List* fragment = nullptr;
  ItemType fragmentType{};
  for (const auto& c : datatables::GreatmanTable()->GreatmanGet_BuyCondition)
    if (c.UseFragmentItem != ItemType{}) fragmentType = c.UseFragmentItem;
  for (auto& row : items->Item_List) {
    if (row.UseAtInven == 1 && row.UseItemLimitTownLevel > 1 &&
        row.InventoryItemGroupType != Group::IIGT_GreatmanFragment &&
        (!limited || row.UseItemLimitTownLevel > limited->UseItemLimitTownLevel))
      limited = &row;
    if (row.UseAtInven == 0 && row.InventoryItemGroupType != Group::IIGT_GreatmanFragment &&
        !unusable)
      unusable = &row;
    if (row.ItemTypeNum == fragmentType) fragment = &row;
  }
  ASSERT_TRUE(limited && unusable && fragment);
  // A fragment made usable at any castle: its great man's level decides.
  fragment->UseAtInven = 1;
  fragment->UseItemLimitTownLevel = 0;
  datatables::Install(items);
  rules::GameUtils::DataDictionary().Reset();
  nDataTables::GreatManType man{};
  for (const auto& c : datatables::GreatmanTable()->GreatmanGet_BuyCondition)
    if (c.UseFragmentItem == fragmentType) man = c.GreatManType;
  const int top = rules::GameUtils::GetGreatManMaxLevel(man);
  ASSERT_GT(top, 1);
  auto lordAt = [&](int level) {
    pc::GreatmanInfo g;
    g.GreatmanType = static_cast<uint16_t>(man);
    g.Level = level;
    core::GameData::GreatmanInfo->greatmanInfoList = {g};
  };
  const int need = limited->UseItemLimitTownLevel;
  const struct {
    const char* what;
    ItemType type;
    int castle, manLevel;
    bool use, condition, small;
  } cases[] = {
      {"castle too low", limited->ItemTypeNum, need - 1, 0, false, true, false},
      {"castle reached", limited->ItemTypeNum, need, 0, true, false, true},
      {"not used from the bag", unusable->ItemTypeNum, 30, 0, false, false, false},
      {"fragment, great man below the top", fragmentType, 30, top - 1, false, false, true},
      {"fragment, great man at the top", fragmentType, 30, top, true, false, true},
  };
  for (const auto& c : cases) {
    lordAt(c.manLevel);
    const content::ItemInfoButtons b = content::InfoButtonsFor(c.type, c.castle);
    EXPECT_EQ(b.use, c.use) << c.what;
    EXPECT_EQ(b.condition, c.condition) << c.what;
    EXPECT_EQ(b.small, c.small) << c.what;
  }
}

// Held packs the lord may use come first, then those sold here, each by sorting order; a held
// pack not usable here sells as if not held, and unbuyable packs or those above the castle never
// show. A tab left empty says why.
TEST_F(ItemPopupsTest, TheResourceShopListsHeldPacksFirstThenThoseSoldHere) {
  auto buildings = std::make_shared<pc::RspMyBuildingInfo_data>();
  pc::BuildingObj castle;
  castle.Pos = 1;
  castle.Type = static_cast<uint16_t>(nDataTables::BuildingType::BT_Castle);
  castle.Level = 3;
  buildings->Buildings = std::vector{castle};
  core::GameData::MyTownInfo->MyBuildingInfo_data = buildings;
  constexpr uint16_t kFood10000 = 11007;  // sold here, not usable here
  Hold({{kFoodBox, 10}, {kWoodBox, 5}, {kFood10000, 1}});
  ui_->OpenResourcesShop(core::services::ResourcesShopTab::Food, {});
  Frames(1);
  auto* shop = ui_->GetPopupObj<content::ResourcesShopUI>(ui::PopupType::ResourcesShop);
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(Names(shop->GetObject(), "Grids/Food"),
            (std::vector<std::string>{"Food 1000", "Food 5000", "Food 10000"}));
  EXPECT_EQ(Text(shop->GetObject(), "Grids/Food/1/Num"), "10");
  EXPECT_EQ(Text(shop->GetObject(), "Grids/Food/2/Num"), "");
  EXPECT_FALSE(shop->NotiObject->ActiveSelf());
  Press(shop->GetObject(), "Tabs/Wood");
  Frames(1);
  EXPECT_EQ(Names(shop->GetObject(), "Grids/Wood"), std::vector<std::string>{"Wood 1000"});
  const struct {
    const char* tab;
    std::string notice;
  } empty[] = {{"Tabs/Iron", "No Iron packs here yet: Iron opens at castle level 10."},
               {"Tabs/Silver", "Silver coin packs are not sold here."}};
  for (const auto& c : empty) {
    Press(shop->GetObject(), c.tab);
    Frames(1);
    EXPECT_EQ(Text(shop->GetObject(), "Noti/Label"), c.notice) << c.tab;
  }
}

// The board holds what the lord has of the tab's resource against what the opener needs, in red
// while short; with nothing of it needed it shows the protected amount.
TEST_F(ItemPopupsTest, TheResourceShopBoardShowsHeldAgainstNeededOrTheProtectedAmount) {
  auto wallet = std::make_shared<pc::RspMyWalletInfo_data>();
  wallet->Wallet = std::make_shared<pc::Wallet>();
  auto res = [](nDataTables::StackableType t, int64_t amount) {
    pc::Resource r;
    r.Type = static_cast<uint16_t>(t);
    r.Amount = amount;
    return r;
  };
  wallet->Wallet->RcsWallet = std::vector{res(nDataTables::StackableType::RT_Wood, 300)};
  wallet->Wallet->SafeRcsWallet = std::vector{res(nDataTables::StackableType::RT_Wood, 200)};
  core::GameData::MyTownInfo->MyWalletInfo_data = wallet;
  struct Case {
    std::vector<core::services::NeededResource> needed;
    std::string title, value;
  } cases[] = {
      {{{nDataTables::StackableType::RT_Wood, 800}}, "Owned / needed", "[FF2424]500[ffffff]/800"},
      {{{nDataTables::StackableType::RT_Wood, 500}}, "Owned / needed", "500[ffffff]/500"},
      {{{nDataTables::StackableType::RT_Food, 800}}, "Protected", "200"},
      {{}, "Protected", "200"},
  };
  for (const Case& c : cases) {
    ui_->OpenResourcesShop(core::services::ResourcesShopTab::Wood, c.needed);
    Frames(1);
    auto* shop = ui_->GetPopupObj<content::ResourcesShopUI>(ui::PopupType::ResourcesShop);
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->ResInfoTitleLabel->Text(), c.title);
    EXPECT_EQ(shop->ResInfoValueLabel->Text(), c.value);
    ui_->ClosePopup(ui::PopupType::ResourcesShop);
    Frames(1);
  }
}

}  // namespace

namespace {

// An item cell stays blank until its data and after SetBlank; a cover shows only where asked; a
// fragment card takes the great-man frame and turns over once, after its delay.
TEST_F(ItemPopupsTest, AnItemCellIsBlankUntilSetAndAFragmentCardTurnsOverOnce) {
  auto* cell = widgets::CreateView<content::ItemSlot>(*engine_, "", root_, "Cell");
  Frames(1);
  EXPECT_FALSE(cell->ItemObj->ActiveSelf());
  cell->SetData(nDataTables::ItemType(kFoodBox), 1234);
  EXPECT_TRUE(cell->ItemObj->ActiveSelf());
  EXPECT_EQ(cell->NumLabel->Text(), "1,234");
  EXPECT_FALSE(cell->blind->GetObject().ActiveSelf());
  cell->SetData(cell->invenSlot, true);
  EXPECT_TRUE(cell->blind->GetObject().ActiveSelf());
  cell->SetBlank();
  EXPECT_FALSE(cell->ItemObj->ActiveSelf());
  EXPECT_FALSE(cell->blind->GetObject().ActiveSelf());
  // An artifact fragment, kept in the fragment storeroom, wears the fragment frame; a box does not.
  cell->SetData(nDataTables::ItemType::IT_ArtifactFragment_East1_G2, 2);
  EXPECT_TRUE(cell->fragmentFrameObj->ActiveSelf());
  cell->SetData(nDataTables::ItemType(kFoodBox), 1);
  EXPECT_FALSE(cell->fragmentFrameObj->ActiveSelf());

  auto* food = widgets::CreateView<content::ItemGreatmanFragment>(*engine_, "", root_, "Food");
  food->SetData(nDataTables::ItemType(kFoodBox), 1);
  EXPECT_EQ(food->spFrame->SpriteName(), "frame_unit2");
  auto* card = widgets::CreateView<content::ItemGreatmanFragment>(*engine_, "", root_, "Card");
  card->SetData(nDataTables::ItemType::IT_Greatman01Fragment, 3);
  EXPECT_EQ(card->spFrame->SpriteName(), "frame_unit");
  card->SetEffectDelayTime(0.5f, false);
  Frames(1);
  EXPECT_TRUE(card->objBackSide->ActiveSelf());
  EXPECT_FALSE(card->objFrontSide->ActiveSelf());
  Frames(60);  // past the delay and the turn
  EXPECT_TRUE(card->objFrontSide->ActiveSelf());
  EXPECT_FALSE(card->objBackSide->ActiveSelf());
  // Shown again, it stays turned.
  card->GetObject().SetActive(false);
  Frames(1);
  card->GetObject().SetActive(true);
  Frames(1);
  EXPECT_TRUE(card->objFrontSide->ActiveSelf());

  // The back side skipped: the front at once, no turning effect, the second effect after 0.2 s.
  auto* quick = widgets::CreateView<content::ItemGreatmanFragment>(*engine_, "", root_, "Quick");
  quick->SetData(nDataTables::ItemType::IT_Greatman01Fragment, 1);
  quick->SetEffectDelayTime(0.5f, true);
  Frames(1);
  EXPECT_TRUE(quick->objFrontSide->ActiveSelf());
  EXPECT_FALSE(quick->objBackSide->ActiveSelf());
  EXPECT_FALSE(quick->objOpenEff2->ActiveSelf());
  Frames(30);
  EXPECT_TRUE(quick->objOpenEff2->ActiveSelf());
  EXPECT_FALSE(quick->objOpenEff->ActiveSelf());
}

// An item the display sheet does not know keeps the cell's picture and name blank, shows its
// count and leaves a developer's line rather than failing.
TEST_F(ItemPopupsTest, AnItemWithoutADisplayRowKeepsItsCellBlankButCounted) {
  constexpr auto kUnknown = static_cast<nDataTables::ItemType>(65000);
  ASSERT_EQ(rules::GameUtils::GetItem_Display(kUnknown), nullptr);
  auto* cell = widgets::CreateView<content::ItemSlot>(*engine_, "", root_, "Cell");
  Frames(1);
  const std::string blankIcon = cell->IconSprite->SpriteName();
  test::LogCapture logs;
  core::ApplicationData::SetbShowDebugLog(true);  // the debug log is off by default
  cell->SetData(kUnknown, 7);
  core::ApplicationData::SetbShowDebugLog(false);
  EXPECT_TRUE(cell->ItemObj->ActiveSelf());
  EXPECT_EQ(cell->IconSprite->SpriteName(), blankIcon);
  EXPECT_EQ(cell->NumLabel->Text(), "7");
  EXPECT_EQ(cell->ItemNameLabel->Text(), "");
  EXPECT_TRUE(logs.Contains("no display row for item type 65000")) << logs.All();
}

// Goods whose item the display sheet does not know: the shop cell stays unfilled (no price) and
// a developer's line names the item type.
TEST_F(ItemPopupsTest, GoodsWithoutADisplayRowLeaveTheShopCellUnfilled) {
  const auto shipped = datatables::ShopTable();
  auto shop = std::make_shared<nDataTables::cShopTable>(*shipped);
  shop->Item_Goods_Mapping.push_back({.GoodsType = nDataTables::GoodsType(777),
                                      .ItemType = static_cast<nDataTables::ItemType>(65000),
                                      .Amount = 1});
  datatables::Install(shop);
  auto* cell = widgets::CreateView<content::ItemShopProduct>(*engine_, "", root_, "Goods");
  Frames(1);
  test::LogCapture logs;
  core::ApplicationData::SetbShowDebugLog(true);
  cell->SetData(nDataTables::GoodsType(777), nDataTables::GoodsRibbonType(0), 0, 500);
  core::ApplicationData::SetbShowDebugLog(false);
  datatables::Install(shipped);
  EXPECT_EQ(cell->PriceLabel->Text(), "");
  EXPECT_TRUE(logs.Contains("no display row for item type 65000")) << logs.All();
}

// The one-item compose popup names the item and how many the lord holds; back closes it.
TEST_F(ItemPopupsTest, TheComposeItemInfoPopupNamesTheItemAndItsCount) {
  content::RegisterComposeItemPopups();
  auto* p = ui_->MakePopup<content::ComposeItemInfoPopup>(ui::PopupType::ComposeItemInfo);
  ASSERT_NE(p, nullptr);
  pc::InvenItem item;
  item.ItemType = kFoodBox;
  item.ItemCount = 12;
  p->SetInfo(item);
  EXPECT_EQ(p->msgLabel->Text(),
            rules::GameUtils::GetItemName(nDataTables::ItemType(kFoodBox)).value_or("?") +
                ": you own 12.");
  p->OnClickBackButton();
  Frames(1);
  EXPECT_FALSE(ui_->IsOpenPopup(ui::PopupType::ComposeItemInfo));
}

// The cell's own handlers, for templates that bind them: the buy popup for one pack, and the
// gold-coin confirmation's buy of one, which closes that confirmation.
// An event composition of no item, or of a negative count, is refused with its notice and never
// asked of the server; one of two is sent as it is.
TEST_F(ItemPopupsTest, AnEventCompositionOfNoneOrFewerIsRefusedWithItsNotice) {
  const std::size_t before = svc_.net.sent.size();
  for (int64_t count : {0, -3}) {
    content::ReqItemComposeInEvent("event-1", count);
    Frames(1);
    EXPECT_EQ(svc_.net.sent.size(), before) << count;
    EXPECT_TRUE(ui_->IsOpenPopup(ui::PopupType::Notify)) << count;
    ui_->ClosePopup(ui::PopupType::Notify);
    Frames(1);
  }
  content::ReqItemComposeInEvent("event-1", 2);
  ASSERT_EQ(svc_.net.sent.size(), before + 1);
  EXPECT_EQ(svc_.net.Request<pc::ReqItemComposeInEvent_data>(before)->Count, 2);
}

TEST_F(ItemPopupsTest, AResourceShopCellBuysThroughItsPopupOrOneAtOnce) {
  auto buildings = std::make_shared<pc::RspMyBuildingInfo_data>();
  buildings->Buildings = std::vector{pc::BuildingObj{
      .Type = static_cast<uint16_t>(nDataTables::BuildingType::BT_Castle), .Level = 3}};
  core::GameData::MyTownInfo->MyBuildingInfo_data = buildings;
  ui_->OpenResourcesShop(core::services::ResourcesShopTab::Food, {});
  Frames(1);
  auto* shop = ui_->GetPopupObj<content::ResourcesShopUI>(ui::PopupType::ResourcesShop);
  ASSERT_NE(shop, nullptr);
  engine::Object* o = shop->GetObject().Find("Grids/Food/1");
  ASSERT_NE(o, nullptr);
  auto* cell = o->GetComponent<content::ResourcesShopProduct>();
  ASSERT_NE(cell, nullptr);
  cell->SelectBuyBtn();
  Frames(1);
  EXPECT_TRUE(ui_->IsOpenPopup(ui::PopupType::OneItemBuy));
  ui_->ClosePopup(ui::PopupType::OneItemBuy);
  ui_->MakePopup(ui::PopupType::UseGoldCoin);
  Frames(1);
  const std::size_t before = svc_.net.sent.size();
  cell->SelectBuyConfirmBtn();
  Frames(1);
  ASSERT_EQ(svc_.net.sent.size(), before + 1);
  auto req = svc_.net.Request<pc::ReqBuyAndUseItem_data>(before);
  ASSERT_NE(req, nullptr);
  EXPECT_EQ(req->UseItem->ItemType, static_cast<uint16_t>(cell->curResourceItem.ItemTypeNum));
  EXPECT_EQ(req->UseItem->ItemCount, 1);
  EXPECT_FALSE(ui_->IsOpenPopup(ui::PopupType::UseGoldCoin));
}

// A use-item list's refresh for a type redraws the rows down to that type's and leaves the
// rows after it as they were.
TEST_F(ItemPopupsTest, AUseItemListRefreshesItsRowsDownToTheType) {
  auto* popup = widgets::CreateView<content::BaseUseItemPopup>(*engine_, "", root_, "UseItems");
  Frames(1);
  for (uint16_t type : {kFoodBox, kWoodBox, kAcc1m}) popup->AddList(nDataTables::ItemType(type));
  auto counts = [&] {
    std::vector<bool> out;
    for (content::UseItemList* row : popup->Rows())
      out.push_back(row->lbItemCount->GetObject().ActiveSelf());
    return out;
  };
  ASSERT_EQ(counts(), (std::vector<bool>{true, true, true}));
  Hold({});  // everything used up elsewhere
  popup->Reflesh(nDataTables::ItemType(kWoodBox));
  EXPECT_EQ(counts(), (std::vector<bool>{false, false, true}));
}

// The inventory grid keeps only eight rows of cells alive and opens a taller panel row under a
// tapped item; an off-by-one here hides items the player can see or overlaps the panel.
TEST(InventoryGridTest, BlanksPanelRowAndLiveWindow) {
  namespace G = content::InventoryGrid;
  EXPECT_EQ(G::BlankCount(13), 3);
  EXPECT_EQ(G::BlankCount(8), 0);
  EXPECT_EQ(G::BlankCount(0), 0);
  EXPECT_EQ(G::PanelIndex(5), 8);
  EXPECT_EQ(5 % G::kColumns, 1);
  EXPECT_EQ(G::PanelIndex(4), 8);
  EXPECT_EQ(G::PanelIndex(3), 4);

  const auto pos = G::Positions(13 + 8);
  ASSERT_EQ(pos.size(), 21u);
  EXPECT_EQ(G::CellPosition(pos, 7, 8).y, pos[7].y);
  EXPECT_EQ(G::CellPosition(pos, 8, 8).y, pos[12].y - 55);
  EXPECT_EQ(G::CellPosition(pos, 8, 8).x, pos[12].x);
  EXPECT_EQ(G::CellPosition(pos, 8, std::nullopt).y, pos[8].y);

  struct Case {
    float offset;
    bool panel;
    int first, end;
  } const cases[] = {{600, false, 16, 48}, {0, false, -4, 28},  {600, true, 12, 44},
                     {119, false, -4, 28}, {120, false, 0, 32}, {-60, false, -4, 28}};
  for (const Case& c : cases) {
    const G::Window w = G::LiveWindow(c.offset, c.panel);
    EXPECT_EQ(w.first, c.first) << c.offset << " " << c.panel;
    EXPECT_EQ(w.end, c.end) << c.offset << " " << c.panel;
  }
  EXPECT_TRUE(G::OutOfRange(-121, 60));
  EXPECT_FALSE(G::OutOfRange(-120, 60));
  EXPECT_FALSE(G::OutOfRange(1800, 60));
  EXPECT_TRUE(G::OutOfRange(1801, 60));
}

}  // namespace

// What makes a price red: a currency of none is never affordable; crown coins count only when
// held, and then as many as the price. The use popup's confirm hands the count on and leaves the
// closing to the caller.
TEST_F(ItemPopupsTest, PriceColourRulesAndAUsePopupThatStaysOpenAfterConfirm) {
  using BCRT = nDataTables::BuyConditionResourceType;
  EXPECT_FALSE(content::CanAfford(BCRT::BCRT_None, 0));
  EXPECT_EQ(content::TotalPriceText(BCRT::BCRT_None, 1000), "[FF2424]1,000");
  EXPECT_FALSE(content::CanAfford(BCRT::BCRT_CrownCoin, 0));
  Hold({{6510, 5}});
  EXPECT_TRUE(content::CanAfford(BCRT::BCRT_CrownCoin, 5));
  EXPECT_FALSE(content::CanAfford(BCRT::BCRT_CrownCoin, 6));

  Hold({{kFoodBox, 3}});
  auto* use = ui_->MakePopup<content::ItemUsePopupUI>(ui::PopupType::ManyItemUse);
  ASSERT_NE(use, nullptr);
  auto slot = std::make_shared<pc::InvenSlot>();
  slot->Item = std::make_shared<pc::InvenItem>();
  slot->Item->ItemType = kFoodBox;
  slot->Item->ItemCount = 3;
  int64_t used = 0;
  use->SetData(slot, [&](std::shared_ptr<pc::InvenSlot>, int64_t n) { used = n; });
  Frames(1);
  use->OnFastSelect();
  use->SelectUseConfirmBtn();
  Frames(1);
  EXPECT_EQ(used, 3);
  EXPECT_NE(ui_->GetPopupObj<content::ItemUsePopupUI>(ui::PopupType::ManyItemUse), nullptr);
}
