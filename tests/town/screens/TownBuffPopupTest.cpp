// The town-buff list (names, values, bar, the shield's raise delay) and the buff-item list
// (which items show and their order).
#include "ScreenTestSupport.h"
#include "protocol/AllianceWarCommands.h"
#include "protocol/DataLoadCommands.h"
#include "tables/groups/EffectTable.h"
#include "tables/groups/ItemTable.h"
#include "town/buildings/TownBuffPopup.h"

namespace town::testing {
namespace {

namespace pc = packet_client2continent;
using nDataTables::BuffEffectGroupType;
using nDataTables::BuffEffectIDType;
using nDataTables::ItemType;

class TownBuffPopupTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    auto effects = std::make_shared<nDataTables::cEffectTable>();
    auto display = [&](int group, int order) {
      nDataTables::cTownBuff_Display d;
      d.BuffEffectGroupType = BuffEffectGroupType(group);
      d.Displayorder = order;
      d.TownBuffName = group;
      d.TownBuffExplain = group;
      effects->TownBuff_Display.push_back(d);
    };
    auto buff = [&](int id, int group, float value) {
      nDataTables::cBuff_Attribute row;
      row.BuffEffectIDType = BuffEffectIDType(id);
      row.BuffEffectGroupType = BuffEffectGroupType(group);
      row.BuffEffectValue = value;
      effects->Buff_Attribute.push_back(row);
    };
    display(13, 3);  // the shield, shown last
    display(1, 1);
    display(2, 2);
    display(4, 4);
    buff(10, 1, 99.5f);
    buff(20, 2, 100.0f);
    buff(21, 2, 0.0f);
    buff(30, 13, 0.0f);
    datatables::Install(effects);
    for (int g : {1, 2, 4, 13}) {
      Text("String_Name_TownBuff", g, "Group" + std::to_string(g));
      Text("String_Explain_TownBuff", g, "About" + std::to_string(g));
    }
    Text("String_UI_TownBuff", 1, "{0} {1}");
    Text("String_UI_Common", 11, "{0}+{1}");  // the signed value of an untyped effect
    Text("String_UI_Field", 10182, " (wait {0})");
    Text("String_UI_Field", 10183, "Shield not yet");
    auto& town = *core::GameData::MyTownInfo;
    town.MyTownInfo_data = std::make_shared<pc::RspMyTownInfo_data>();
    town.MyTownInfo_data->TownInfo = std::make_shared<pc::MyTownObj>();
    services_.transport.serverTick = 100 * kSec;
  }
  static void SetBuffs(std::vector<pc::Buff> buffs) {
    auto info = std::make_shared<pc::RspMyBuffEffectInfo_data>();
    info->BuffEffectInfo = std::make_shared<pc::MyBuffEffectObj>();
    info->BuffEffectInfo->BuffList = std::move(buffs);
    core::GameData::MyTownInfo->MyBuffEffectInfo_data = info;
  }
  engine::Object* Open() {
    ui_->MakePopup(ui::PopupType::TownBuff);
    Frames(2);
    return ui_->GetPopupObj(ui::PopupType::TownBuff);
  }
};

TEST_F(TownBuffPopupTest, RowsShowNameValueOrExplanationAndTheShieldDelayCountsDown) {
  // Group 1 runs at 99.5 (half over), group 2 at 100; group 4 has no buff at all.
  SetBuffs({{10, 90 * kSec, 110 * kSec, 0}, {20, 0, 200 * kSec, 0}});
  core::GameData::MyTownInfo->MyTownInfo_data->TownInfo->ShieldDelayEndTime = 102 * kSec;
  engine::Object* p = Open();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(Label(p, "Grid/0/Name"), "Group1 +99.5");
  EXPECT_TRUE(Shown(p, "Grid/0/Slider"));
  EXPECT_FALSE(Shown(p, "Grid/0/Explain"));
  EXPECT_FLOAT_EQ(Get<widgets::UIProgressBar>(p, "Grid/0/Slider")->Value(), 0.5f);
  EXPECT_EQ(Label(p, "Grid/1/Name"), "Group2");  // value 100: the name alone
  EXPECT_EQ(Label(p, "Grid/3/Name"), "Group4");
  EXPECT_TRUE(Shown(p, "Grid/3/Explain"));
  EXPECT_FALSE(Shown(p, "Grid/3/Slider"));

  // The shield (third by display order) waits for its delay, second by second.
  const std::string first = Label(p, "Grid/2/Name");
  EXPECT_EQ(first.rfind("Group13 (wait ", 0), 0u) << first;
  Tap(p, "Grid/2/Button");
  ASSERT_EQ(actions_.toasts.size(), 1u);
  EXPECT_EQ(actions_.toasts[0], "Shield not yet");
  EXPECT_FALSE(ui_->IsOpenPopup(ui::PopupType::TownBuffDetail));
  services_.transport.serverTick = 101 * kSec;
  Frames(1);
  EXPECT_NE(Label(p, "Grid/2/Name"), first);
  services_.transport.serverTick = 102 * kSec;
  Frames(1);
  EXPECT_EQ(Label(p, "Grid/2/Name"), "Group13");
  Tap(p, "Grid/2/Button");
  EXPECT_TRUE(ui_->IsOpenPopup(ui::PopupType::TownBuffDetail));

  // A buff change refills the rows.
  SetBuffs({});
  p->GetComponent<TownBuffObserver>()->OnChangeBuffInfo();
  EXPECT_EQ(Label(p, "Grid/0/Name"), "Group1");
  EXPECT_FALSE(Shown(p, "Grid/0/Slider"));

  // A running shield's row still counts a pending delay down every frame, then names it alone.
  SetBuffs({{30, 90 * kSec, 200 * kSec, 0}});
  core::GameData::MyTownInfo->MyTownInfo_data->TownInfo->ShieldDelayEndTime = 104 * kSec;
  p->GetComponent<TownBuffObserver>()->OnChangeBuffInfo();
  Frames(1);
  EXPECT_TRUE(Shown(p, "Grid/2/Slider"));
  EXPECT_EQ(Label(p, "Grid/2/Name").rfind("Group13 (wait ", 0), 0u) << Label(p, "Grid/2/Name");
  services_.transport.serverTick = 104 * kSec;
  Frames(1);
  EXPECT_EQ(Label(p, "Grid/2/Name"), "Group13");
}

// Two running buffs of one group: the one of the group's first attribute row drives the bar,
// whatever their order in the buff list.
TEST_F(TownBuffPopupTest, OfTwoRunningBuffsOfAGroupTheFirstAttributeRowsDrivesTheRow) {
  SetBuffs({{21, 0, 400 * kSec, 0}, {20, 90 * kSec, 110 * kSec, 0}});
  engine::Object* p = Open();
  ASSERT_NE(p, nullptr);
  EXPECT_FLOAT_EQ(Get<widgets::UIProgressBar>(p, "Grid/1/Slider")->Value(), 0.5f);  // not 0.75
  EXPECT_EQ(Label(p, "Grid/1/Name"), "Group2");  // buff 20's value 100: the name alone
}

TEST_F(TownBuffPopupTest, ItemsListOwnedFirstThenByOrderAndUnlistedOnesOnlyWhileOwned) {
  auto items = datatables::ItemTable();
  auto item = [&](int type, int buffId, int order) {
    nDataTables::cItem_TimeBuffItem row;
    row.ItemTypeNum = ItemType(type);
    row.BuffEffectIDType = BuffEffectIDType(buffId);
    row.TownBuffDisplayOrder = order;
    items->Item_TimeBuffItem.push_back(row);
    nDataTables::cItem_List list;
    list.ItemTypeNum = ItemType(type);
    list.InventoryLocationType = nDataTables::InventoryLocationType::ILT_Inventory;
    items->Item_List.push_back(list);
  };
  items->Item_TimeBuffItem.clear();
  item(9001, 20, 5);
  item(9002, 21, 0);  // listed only while owned
  item(9003, 20, 2);
  item(9004, 21, 9);
  auto setOwned = [](std::vector<int> types) {
    auto inv = std::make_shared<pc::RspInventory_data>();
    inv->Inven.emplace();
    for (int t : types) {
      pc::InvenSlot slot;
      slot.Item = std::make_shared<pc::InvenItem>();
      slot.Item->ItemType = static_cast<uint16_t>(t);
      slot.Item->ItemCount = 3;
      inv->Inven->push_back(slot);
    }
    core::GameData::MyTownInfo->Inventory_data = inv;
  };
  rules::GameUtils::DataDictionary().Item_List.Reset();  // the rows above join the cache
  setOwned({9004});
  SetBuffs({});
  engine::Object* p = Open();
  Tap(p, "Grid/1/Button");  // group 2
  auto* detail = ui_->GetPopupObj<TownBuffDetailPopup>(ui::PopupType::TownBuffDetail);
  ASSERT_NE(detail, nullptr);
  auto order = [&] {
    std::vector<int> out;
    for (const auto& i : detail->townBuffItemInfoList) out.push_back(static_cast<int>(i.itemType));
    return out;
  };
  EXPECT_EQ(order(), (std::vector<int>{9004, 9003, 9001}));
  EXPECT_EQ(Label(&detail->GetObject(), "Grid/0/Count"), "3");
  EXPECT_EQ(Label(&detail->GetObject(), "Grid/1/Count"), "");

  // Using an item (now owning the unlisted one) rebuilds the list at once.
  setOwned({9002});
  detail->GetObject().GetComponent<TownBuffObserver>()->OnNotiUseItem({}, {});
  EXPECT_EQ(order(), (std::vector<int>{9002, 9003, 9001, 9004}));
}

}  // namespace
}  // namespace town::testing
