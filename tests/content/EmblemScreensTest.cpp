// The insignia level-up request and the emblem and insignia screens on the shipped sheets and
// texts: the request is charged with the new level's row and names the highest building of the
// type, the decomposition count stays within the stack (typed counts read in 64 bits), the
// insignia screen at its top level shows only the top mark, and the workbench's panel disables
// what cannot be done.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "content/equipment/BuildingInsigniaUI.h"
#include "content/equipment/EmblemScreens.h"
#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "core/SmallHolders.h"
#include "protocol/DataLoadCommands.h"
#include "protocol/HeroCommands.h"
#include "protocol/SocialRecords.h"
#include "protocol/TownCommands.h"
#include "routine/HubAccess.h"
#include "routine/item/HubSlotEquipment.h"
#include "rules/town/TownHolder.h"
#include "support/RoutineFakes.h"
#include "support/ShippedData.h"
#include "tables/StoreServices.h"
#include "ui/UITestSupport.h"

namespace {

namespace pc = packet_client2continent;
using nDataTables::BuildingType;
using nDataTables::SlotEquipItemType;
using nDataTables::SlotEquipmentSlotType;

constexpr uint16_t kInsigniaSeal = 6619;
constexpr auto kLion = SlotEquipItemType::SEQT_BuildingSymbol01;

pc::BuildingObj EmblemTestBuilding(const char* id, BuildingType type, uint8_t level,
                                   uint8_t insignia) {
  pc::BuildingObj b;
  b.UUID = id;
  b.Pos = static_cast<int32_t>(type);
  b.Type = static_cast<uint16_t>(type);
  b.Level = level;
  b.InsigniaLv = insignia;
  return b;
}

class EmblemScreensTest : public ui::testing::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    shipped_.emplace();
    routine::HubSlotEquipment::InstallServices();
    content::RegisterEmblemPopups();
    core::GameData::SlotEquipmentData->InitDic();
  }
  void TearDown() override {
    engine_.reset();
    routine::HubSlotEquipment::UninstallServices();
    shipped_.reset();
    UITest::TearDown();
  }
  static void Town(std::vector<pc::BuildingObj> buildings, int64_t seals) {
    auto reply = std::make_shared<pc::RspMyBuildingInfo_data>();
    reply->Buildings = std::move(buildings);
    core::GameData::MyTownInfo->MyBuildingInfo_data = reply;
    auto inv = std::make_shared<pc::RspInventory_data>();
    inv->Inven.emplace();
    pc::InvenSlot slot;
    slot.Item = std::make_shared<pc::InvenItem>();
    slot.Item->ItemType = kInsigniaSeal;
    slot.Item->ItemCount = seals;
    inv->Inven->push_back(slot);
    core::GameData::MyTownInfo->Inventory_data = inv;
  }
  static void Stack(SlotEquipItemType kind, int grade, int level, int32_t count) {
    pc::SlotEQItemInvenInfo s;
    s.GroupType = static_cast<uint16_t>(nDataTables::SlotEquipmentGroupType::SEGT_BuildingSymbol);
    s.EquipItemType = static_cast<uint16_t>(kind);
    s.Grade = static_cast<uint8_t>(grade);
    s.Level = static_cast<uint8_t>(level);
    s.Count = count;
    core::GameData::SlotEquipmentData
        ->slotEQInvenItemDic[nDataTables::SlotEquipmentGroupType::SEGT_BuildingSymbol]
        .push_back(s);
  }
  static bool Shown(engine::Object& root, const std::string& path) {
    engine::Object* o = root.Find(path);
    return o && o->ActiveInHierarchy();
  }
  test::ScopedRoutineServices svc_;
  std::optional<test::ShippedData> shipped_;
  datatables::StoreServices storeServices_;
};

TEST_F(EmblemScreensTest, InsigniaLevelUpNamesTheHighestBuildingAndChargesTheNewLevel) {
  // Two gates; the higher one's insignia is at 2, so the level-3 row (two seals) is paid.
  Town({EmblemTestBuilding("low", BuildingType::BT_Gate, 1, 0),
        EmblemTestBuilding("high", BuildingType::BT_Gate, 3, 2)},
       5);
  routine::Hub<routine::HubSlotEquipment>()->ReqInsigniaLevelUp(BuildingType::BT_Gate);
  ASSERT_EQ(svc_.net.sent.size(), 1u);
  const auto req = svc_.net.Request<pc::ReqInsigniaLevelUp_data>(0);
  ASSERT_TRUE(req && req->BuildingUUID);
  EXPECT_EQ(*req->BuildingUUID, "high");
  svc_.net.Reply(0, std::make_shared<pc::RspInsigniaLevelUp_data>());
  EXPECT_EQ(core::GameData::MyTownInfo->GetBuildingObj(BuildingType::BT_Gate)->InsigniaLv, 3);
  EXPECT_EQ(rules::GameUtils::GetItemCount(nDataTables::ItemType::IT_InsigniaUpgradeMaterial), 3);
}

TEST_F(EmblemScreensTest, InsigniaLevelUpSendsNothingWithoutABuildingOrANextLevel) {
  Town({EmblemTestBuilding("top", BuildingType::BT_Castle, 3, 3)}, 5);
  auto* hub = routine::Hub<routine::HubSlotEquipment>();
  hub->ReqInsigniaLevelUp(BuildingType::BT_Castle);              // no level 4 row
  hub->ReqInsigniaLevelUp(BuildingType::BT_RestorationOfRelic);  // not built
  EXPECT_TRUE(svc_.net.sent.empty());
}

TEST_F(EmblemScreensTest, TheInsigniaScreenAtTheTopLevelShowsOnlyTheTopMark) {
  Town({EmblemTestBuilding("top", BuildingType::BT_Castle, 3, 3)}, 0);
  auto* p = ui_->MakePopup<content::BuildingInsigniaUI>(ui::PopupType::BuildingInsignia);
  p->SetStartBuildingType(BuildingType::BT_Castle);
  Frames(1);
  engine::Object& root = p->GetObject();
  EXPECT_TRUE(Shown(root, "MaxLevel"));
  EXPECT_FALSE(Shown(root, "LevelUpButton"));
  EXPECT_FALSE(Shown(root, "BuildingUpgradeButton"));
  EXPECT_FALSE(Shown(root, "CurLevel"));
  EXPECT_FALSE(Shown(root, "Effects/1/Arrow"));
  EXPECT_FALSE(Shown(root, "Effects/1/Cur"));
  EXPECT_EQ(p->nextLevelLabel->Text(), "Lv.3");
}

TEST_F(EmblemScreensTest, AShortPriceIsRedAndTheTapOnlyExplains) {
  Town({EmblemTestBuilding("c", BuildingType::BT_Castle, 3, 2)}, 1);
  auto* p = ui_->MakePopup<content::BuildingInsigniaUI>(ui::PopupType::BuildingInsignia);
  p->SetStartBuildingType(BuildingType::BT_Castle);
  Frames(1);
  EXPECT_EQ(p->needItemCntBtnLabel->Text(), "[FF2424]2");
  p->OnClickInsigniaLevelUp();
  EXPECT_TRUE(svc_.net.sent.empty());
}

TEST_F(EmblemScreensTest, TheDecompositionCountStaysWithinTheStack) {
  Stack(kLion, 2, 1, 10);
  auto* p = ui_->MakePopup<content::EmblemDecompositionPopup>(ui::PopupType::EmblemDecomposition);
  ui::ClaSlotEQItemInfo record;
  record.slotEquipItemType = kLion;
  record.grade = 2;
  record.level = 1;
  record.count = 10;
  p->SetInfo(record, BuildingType::BT_Castle, SlotEquipmentSlotType::SEST_01);
  Frames(1);
  EXPECT_EQ(p->selectedCount, 1);
  p->SetNum(10);
  p->OnAllSelect();
  EXPECT_EQ(p->selectedCount, 1);
  p->OnAllSelect();
  EXPECT_EQ(p->selectedCount, 10);
  const struct {
    const char* typed;
    int32_t expected;
  } cases[] = {{"abc", 1}, {"4294967297", 10}, {"7", 7}, {"-4", 1}};
  for (const auto& c : cases) {
    p->input->Set(c.typed, false);
    p->OnInput();
    EXPECT_EQ(p->selectedCount, c.expected) << c.typed;
  }
  p->SetNum(3);
  EXPECT_EQ(p->input->Value(), "3");
}

TEST_F(EmblemScreensTest, TheWorkbenchDisablesEquipOnALockedSlot) {
  Town({EmblemTestBuilding("c", BuildingType::BT_Castle, 3, 1)}, 0);
  Stack(SlotEquipItemType::SEQT_BuildingSymbol02, 2, 1, 1);
  auto* p = ui_->MakePopup<content::EmblemMainPopup>(ui::PopupType::EmblemMain);
  p->SetInfo(SlotEquipmentSlotType::SEST_04);  // locked behind insignia level 3
  Frames(4);
  EXPECT_EQ(p->selectedSlotItemType, SlotEquipItemType::SEQT_BuildingSymbol02);
  EXPECT_EQ(p->selectedSlotType, SlotEquipmentSlotType::SEST_04);
  engine::Object& root = p->GetObject();
  EXPECT_FALSE(Shown(root, "EmptyInven"));
  root.Find("Inven/1/Toggle")->GetComponent<widgets::UIToggle>()->Set(true, true);
  Frames(2);
  EXPECT_TRUE(Shown(root, "Buttons/Equip"));
  EXPECT_FALSE(p->equipButton->IsEnabled());
}

}  // namespace
