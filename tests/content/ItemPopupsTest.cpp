// The speed-up item popup and the resource shop's boxes on the shipped sheets and texts: which
// held items each work lists and in what order, the request a use sends, the count and the
// close that follow the reply, and the notice when nothing fits.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/items/ItemPopups.h"
#include "content/items/ResourcesShopUI.h"
#include "content/items/UseBoostItemUI.h"
#include "content/items/UseGachaBoxPopup.h"
#include "core/ApplicationData.h"
#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "core/Resmanager.h"
#include "engine/Resources.h"
#include "protocol/DataLoadCommands.h"
#include "protocol/ItemShopCommands.h"
#include "protocol/LoginCommands.h"
#include "protocol/TownCommands.h"
#include "protocol/TroopCommands.h"
#include "routine/HubAccess.h"
#include "routine/item/HubItemUse.h"
#include "support/RoutineFakes.h"
#include "support/ShippedData.h"
#include "tables/StoreServices.h"
#include "tables/enums/TownEnums.h"
#include "text/QorLocal.h"
#include "ui/UITestSupport.h"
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
  static std::vector<std::string> Names(engine::Object& popup) {
    std::vector<std::string> out;
    for (int i = 1; Text(popup, "Items/" + std::to_string(i) + "/Name") != "-"; ++i)
      out.push_back(Text(popup, "Items/" + std::to_string(i) + "/Name"));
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

TEST_F(ItemPopupsTest, EachWorkListsTheItemsThatFitShortestFirst) {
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
    EXPECT_EQ(Names(p->GetObject()), c.names) << static_cast<int>(c.type);
    EXPECT_EQ(Text(p->GetObject(), "Items/1/Count"), "Owned 3");
    EXPECT_EQ(Text(p->GetObject(), "Items/1/UseButton/Label"), "Use");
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

TEST_F(ItemPopupsTest, AUseSendsItsWorksRequestAndTheCountFollowsTheReply) {
  // The farm at 11 upgrading in slot 2; the barrack at 4 training.
  auto hammers = std::make_shared<pc::RspMyHammerInfo_data>();
  pc::HammerObj h;
  h.Slot = 2;
  h.BuildingPos = 11;
  h.State = 2;
  h.EndTick = 900'000'000'000;
  hammers->Hammers = std::vector{h};
  core::GameData::MyTownInfo->MyHammerInfo_data = hammers;
  pc::BuildingObj farm;
  farm.Pos = 11;

  UseBoostItemUI* p = OpenBoost(B::BuildingUpgrade, &farm);
  ASSERT_NE(p, nullptr);
  Press(p->GetObject(), "Items/2/UseButton");
  ASSERT_EQ(svc_.net.Count(CommandID::AccelerateHammer), 1u);
  const auto req = svc_.net.Request<pc::ReqAccelerateHammer_data>(0);
  ASSERT_TRUE(req && req->UseItem);
  EXPECT_EQ(req->HammerSlot, 2);
  EXPECT_EQ(req->UseItem->ItemType, kBuildAcc5m);
  EXPECT_EQ(req->UseItem->ItemCount, 1);
  svc_.net.Reply(0, std::make_shared<pc::RspAccelerateHammer_data>());
  Frames(1);
  EXPECT_EQ(Text(p->GetObject(), "Items/2/Count"), "Owned 1");
  EXPECT_EQ(core::GameData::MyTownInfo->MyHammerInfo_data->Hammers->front().EndTick,
            600'000'000'000);
  // The last one spent: nothing is left to show.
  Press(p->GetObject(), "Items/2/UseButton");
  svc_.net.Reply(1, std::make_shared<pc::RspAccelerateHammer_data>());
  Frames(1);
  EXPECT_EQ(Names(p->GetObject()), std::vector<std::string>{"Speed-up 1 min"});
  // A use that ends the work closes the list.
  Press(p->GetObject(), "Items/1/UseButton");
  svc_.net.tick = 300'000'000'000 - 30'000'000'000;
  svc_.net.Reply(2, std::make_shared<pc::RspAccelerateHammer_data>());
  Frames(1);
  EXPECT_EQ(ui_->GetPopupObj(ui::PopupType::UseBoostItem), nullptr);

  pc::BuildingObj barrack;
  barrack.Pos = 4;
  p = OpenBoost(B::UnitTraining, &barrack);
  ASSERT_NE(p, nullptr);
  Press(p->GetObject(), "Items/1/UseButton");
  const auto train = svc_.net.Request<pc::ReqAccelerateTraining_data>(3);
  ASSERT_TRUE(train && train->UseItem);
  EXPECT_EQ(train->BuildingPos, 4);
  EXPECT_EQ(train->UseItem->ItemType, kAcc1m);
}

TEST_F(ItemPopupsTest, TheResourceShopOpensTheTabsBoxesThroughItemUse) {
  // Boxes open from castle level 1.
  auto buildings = std::make_shared<pc::RspMyBuildingInfo_data>();
  pc::BuildingObj castle;
  castle.Pos = 1;
  castle.Type = static_cast<uint16_t>(nDataTables::BuildingType::BT_Castle);
  castle.Level = 3;
  buildings->Buildings = std::vector{castle};
  core::GameData::MyTownInfo->MyBuildingInfo_data = buildings;
  ui_->OpenResourcesShop(core::services::ResourcesShopTab::Wood, {});
  Frames(1);
  auto* shop = ui_->GetPopupObj<content::ResourcesShopUI>(ui::PopupType::ResourcesShop);
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(Names(shop->GetObject()), std::vector<std::string>{"Wood 1000"});
  Press(shop->GetObject(), "Items/1/UseButton");
  ASSERT_EQ(svc_.net.Count(CommandID::UseItem), 1u);
  const auto req = svc_.net.Request<pc::ReqUseItem_data>(0);
  ASSERT_TRUE(req && req->UseItem);
  EXPECT_EQ(req->UseItem->ItemType, kWoodBox);
  EXPECT_EQ(req->UseItem->ItemCount, 1);
  svc_.net.Reply(0, std::make_shared<pc::RspUseItem_data>());
  Frames(1);
  EXPECT_EQ(Text(shop->GetObject(), "Items/1/Count"), "Owned 4");
  EXPECT_EQ(svc_.net.Count(CommandID::MyWalletInfo), 1u);  // the wallet is asked again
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

// The sample roulette box: the hub opens the popup of its style, whose button spends the box and
// its key through the gacha request and shows what was drawn.
TEST_F(ItemPopupsTest, AGachaBoxOpensThePopupOfItsStyleAndItsButtonDrawsWithTheKey) {
  constexpr uint16_t kRoulette = 25365, kKey = 5634;
  auto buildings = std::make_shared<pc::RspMyBuildingInfo_data>();
  pc::BuildingObj castle;
  castle.Pos = 1;
  castle.Type = static_cast<uint16_t>(nDataTables::BuildingType::BT_Castle);
  castle.Level = 3;
  buildings->Buildings = std::vector{castle};
  core::GameData::MyTownInfo->MyBuildingInfo_data = buildings;
  Hold({{kRoulette, 1}, {kKey, 1}});
  auto* before = core::services::Set<core::services::HubPopups>(ui_);
  auto* hub = routine::Hub<routine::HubItemUse>();
  EXPECT_FALSE(hub->ReqUseItem_AfterCheck(kRoulette, 1));
  Frames(1);
  auto* box = ui_->GetPopupObj<content::UseGachaBoxPopup>(ui::PopupType::LuckyBoxRulet);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(Text(box->GetObject(), "Style"), "EPT_Rulet_Icon_SmallSize");
  EXPECT_EQ(Text(box->GetObject(), "Name"), "Roulette Box");
  EXPECT_EQ(Text(box->GetObject(), "Keys"), "Gacha Key: 1/1");
  EXPECT_EQ(svc_.net.sent.size(), 0u);
  Press(box->GetObject(), "OpenButton");
  ASSERT_EQ(svc_.net.Count(CommandID::OpenGachaBoxItem), 1u);
  auto rsp = std::make_shared<pc::RspOpenGachaBoxItem_data>();
  pc::InvenItem food;
  food.ItemType = kFoodBox;
  food.ItemCount = 2;
  rsp->RewardItemList = std::vector{food};
  svc_.net.Reply(0, rsp);
  Frames(1);
  EXPECT_EQ(Text(box->GetObject(), "Rewards/1"), "Food 1000 x2");
  EXPECT_EQ(Text(box->GetObject(), "Owned"), "Owned 0");
  EXPECT_EQ(Text(box->GetObject(), "Keys"), "Gacha Key: 0/1");
  Press(box->GetObject(), "OpenButton");  // nothing left to open: nothing sent
  EXPECT_EQ(svc_.net.Count(CommandID::OpenGachaBoxItem), 1u);
  core::services::Set<core::services::HubPopups>(before);
}

}  // namespace
