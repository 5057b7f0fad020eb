// The insignia level-up request and the emblem and insignia screens on the shipped sheets and
// texts: the request is charged with the new level's row and names the highest building of the
// type, the decomposition count stays within the stack (typed counts read in 64 bits), the
// insignia screen at its top level shows only the top mark, and the workbench's panel disables
// what cannot be done; the slot-equipment red dot follows its switches and stops at a building
// the town lacks.
#include <gtest/gtest.h>

#include <algorithm>

#include <memory>
#include <optional>
#include <string>

#include "content/equipment/BuildingInsigniaUI.h"
#include "content/equipment/EmblemCells.h"
#include "content/equipment/EmblemScreens.h"
#include "content/gems/SlotEquipmentTestUI.h"
#include "content/gems/SlotEquipmentNotiObj.h"
#include "content/gems/SlotItemInfoPopup.h"
#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "core/SmallHolders.h"
#include "protocol/DataLoadCommands.h"
#include "protocol/HeroCommands.h"
#include "protocol/SocialRecords.h"
#include "protocol/TownCommands.h"
#include "routine/HubAccess.h"
#include "routine/item/HubSlotEquipment.h"
#include "rules/hero/SlotEquipmentCrafting.h"
#include "rules/town/TownHolder.h"
#include "support/RoutineFakes.h"
#include "support/ShippedData.h"
#include "tables/DataTables.h"
#include "tables/StoreServices.h"
#include "tables/groups/SlotEquipmentTable.h"
#include "ui/UITestSupport.h"

namespace {

namespace pc = packet_client2continent;
using nDataTables::BuildingType;
using nDataTables::SlotEquipItemType;
using nDataTables::SlotEquipmentSlotType;

constexpr uint16_t kInsigniaSeal = 6619;
constexpr auto kLion = SlotEquipItemType::SEQT_BuildingSymbol01;

// Pos is taken from the type, so two buildings of one type share a position here and differ by id,
// level and insignia level alone.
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

// Each test fills the shared GameData through Town and Stack, then drives a hub call, a popup or a
// bare component. What would go to the server ends up in svc_.net.sent, where a test can read it
// and answer it.
class EmblemScreensTest : public ui::testing::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    shipped_.emplace();
    // The hub's services are installed once the sheets are loaded and before a test asks for the
    // hub; TearDown takes them away in the reverse order.
    routine::HubSlotEquipment::InstallServices();
    content::RegisterEmblemPopups();
    // InitDic runs here, ahead of a test's own Stack calls, because those append to the same
    // SlotEquipmentData.
    core::GameData::SlotEquipmentData->InitDic();
  }
  void TearDown() override {
    // The engine's objects go first, while the hub services and the sheets that screens use are
    // still in place.
    engine_.reset();
    routine::HubSlotEquipment::UninstallServices();
    shipped_.reset();
    UITest::TearDown();
  }
  // Replaces the town's building list and its whole inventory, so a second call drops what the
  // first one set. With zero seals the inventory still has a seal slot, with a count of 0.
  static void Town(std::vector<pc::BuildingObj> buildings, int64_t seals) {
    auto reply = std::make_shared<pc::RspMyBuildingInfo_data>();
    reply->Buildings = std::move(buildings);
    core::GameData::MyTownInfo->MyBuildingInfo_data = reply;
    auto inv = std::make_shared<pc::RspInventory_data>();
    // Inven is optional and starts out unset; it has to be created before a slot can be added.
    inv->Inven.emplace();
    pc::InvenSlot slot;
    slot.Item = std::make_shared<pc::InvenItem>();
    slot.Item->ItemType = kInsigniaSeal;
    slot.Item->ItemCount = seals;
    inv->Inven->push_back(slot);
    core::GameData::MyTownInfo->Inventory_data = inv;
  }
  // Appends a stack and does not merge: calling it twice with the same kind, grade and level
  // leaves two entries. Grade and level are narrowed to 8 bits.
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
  // False means either hidden or not found. An EXPECT_FALSE on a mistyped path would therefore
  // pass, so the paths must be kept in step with the prefab.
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
  // Only the type is passed in; the hub picks the building. The lower gate is listed first, so
  // taking the first match would name "low" instead.
  routine::Hub<routine::HubSlotEquipment>()->ReqInsigniaLevelUp(BuildingType::BT_Gate);
  ASSERT_EQ(svc_.net.sent.size(), 1u);
  const auto req = svc_.net.Request<pc::ReqInsigniaLevelUp_data>(0);
  ASSERT_TRUE(req && req->BuildingUUID);
  EXPECT_EQ(*req->BuildingUUID, "high");
  // The reply carries no values, so the new state is worked out on the client: insignia 2 becomes
  // 3, and 5 seals less the 2 of the level-3 row leave 3.
  svc_.net.Reply(0, std::make_shared<pc::RspInsigniaLevelUp_data>());
  EXPECT_EQ(core::GameData::MyTownInfo->GetBuildingObj(BuildingType::BT_Gate)->InsigniaLv, 3);
  EXPECT_EQ(rules::GameUtils::GetItemCount(nDataTables::ItemType::IT_InsigniaUpgradeMaterial), 3);
}

TEST_F(EmblemScreensTest, InsigniaLevelUpSendsNothingWithoutABuildingOrANextLevel) {
  // Five seals are on hand, so a short price cannot be what holds the requests back.
  Town({EmblemTestBuilding("top", BuildingType::BT_Castle, 3, 3)}, 5);
  auto* hub = routine::Hub<routine::HubSlotEquipment>();
  hub->ReqInsigniaLevelUp(BuildingType::BT_Castle);              // no level 4 row
  hub->ReqInsigniaLevelUp(BuildingType::BT_RestorationOfRelic);  // not built
  EXPECT_TRUE(svc_.net.sent.empty());
}

TEST_F(EmblemScreensTest, TheInsigniaScreenAtTheTopLevelShowsOnlyTheTopMark) {
  // There are no seals at all, and the top mark must appear regardless of that.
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
  // With no further level to show, the next-level label carries the level reached.
  EXPECT_EQ(p->nextLevelLabel->Text(), "Lv.3");
}

// No shipped tutorial covers the insignia, so the fake says one may play.
TEST_F(EmblemScreensTest, WhileTheInsigniaTutorialMayPlayTheCastleIsChosen) {
  Town({EmblemTestBuilding("c", BuildingType::BT_Castle, 3, 2),
        EmblemTestBuilding("h", BuildingType::BT_Hospital, 3, 1)},
       1);
  // The first round, with the tutorial off, shows that the asked-for hospital is normally kept.
  // The second changes nothing but the fake's answer and gets the castle.
  for (bool playable : {false, true}) {
    svc_.tutorial.playable = playable;
    auto* p = ui_->MakePopup<content::BuildingInsigniaUI>(ui::PopupType::BuildingInsignia);
    p->SetStartBuildingType(BuildingType::BT_Hospital);
    Frames(1);
    EXPECT_EQ(p->selectBuildingType,
              playable ? BuildingType::BT_Castle : BuildingType::BT_Hospital);
    // The popup is closed and frames are run before the next round, so that round chooses its
    // building from a new opening.
    ui_->ClosePopup(ui::PopupType::BuildingInsignia);
    Frames(2);
  }
}

TEST_F(EmblemScreensTest, ACraftRowsPackageButtonOffersGoldOnlyWhileAPackageIsOnSale) {
  auto* row = engine_->CreateObject("Row")->AddComponent<content::SlotEquipmentCraftList>();
  // The same call is made twice with the same argument. Only the fake's packageOnSale changes in
  // between, so it alone decides whether the gold popup opens.
  row->OnMovePackage(nDataTables::BuyGoldActionType::BGAT_None);
  Frames(1);
  EXPECT_FALSE(ui_->IsOpenPopup(ui::PopupType::GoldBuy));
  svc_.rules.packageOnSale = static_cast<nDataTables::NormalCashPackageGroupType>(1);
  row->OnMovePackage(nDataTables::BuyGoldActionType::BGAT_None);
  Frames(1);
  EXPECT_TRUE(ui_->IsOpenPopup(ui::PopupType::GoldBuy));
}

TEST_F(EmblemScreensTest, AShortPriceIsRedAndTheTapOnlyExplains) {
  // The castle's insignia is at 2, so the next level costs two seals while the town holds one.
  Town({EmblemTestBuilding("c", BuildingType::BT_Castle, 3, 2)}, 1);
  auto* p = ui_->MakePopup<content::BuildingInsigniaUI>(ui::PopupType::BuildingInsignia);
  p->SetStartBuildingType(BuildingType::BT_Castle);
  Frames(1);
  // The bracketed prefix is label colour markup in red, followed by the number needed, 2, not the
  // number held.
  EXPECT_EQ(p->needItemCntBtnLabel->Text(), "[FF2424]2");
  p->OnClickInsigniaLevelUp();
  // The tap goes through the popup's own handler, and with the price unmet it must stop before a
  // request is made.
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
  // OnAllSelect works as a switch. From the full count of 10 it goes back to 1, and from 1 it goes
  // to 10, so both directions are checked.
  p->SetNum(10);
  p->OnAllSelect();
  EXPECT_EQ(p->selectedCount, 1);
  p->OnAllSelect();
  EXPECT_EQ(p->selectedCount, 10);
  // 4294967297 is 2^32 + 1. Cut to 32 bits it would read as 1; read in 64 bits it is above the
  // stack and is held at 10. Text that is not a number gives the minimum of 1, and -4 is raised to
  // 1 as well.
  const struct {
    const char* typed;
    int32_t expected;
  } cases[] = {{"abc", 1}, {"4294967297", 10}, {"7", 7}, {"-4", 1}};
  for (const auto& c : cases) {
    p->input->Set(c.typed, false);
    // OnInput is called by hand after the text is set, and it is what turns the text into
    // selectedCount.
    p->OnInput();
    EXPECT_EQ(p->selectedCount, c.expected) << c.typed;
  }
  // This is the other direction: a count set in code is written back to the input field.
  p->SetNum(3);
  EXPECT_EQ(p->input->Value(), "3");
}

TEST_F(EmblemScreensTest, TheWorkbenchDisablesEquipOnALockedSlot) {
  // The castle's insignia is at 1, too low for slot 4, which opens at level 3.
  Town({EmblemTestBuilding("c", BuildingType::BT_Castle, 3, 1)}, 0);
  // A stack that the popup can select is needed; otherwise a disabled button might merely mean
  // that nothing was chosen.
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
  // The button must be visible and disabled. Hiding it on a locked slot would fail here, even
  // though nothing could be equipped then either.
  EXPECT_TRUE(Shown(root, "Buttons/Equip"));
  EXPECT_FALSE(p->equipButton->IsEnabled());
}

// The red dot over emblem slots: an open empty slot counts only with its switch and a stack it
// accepts, and a slot of a building the town lacks ends the whole check, whatever follows.
TEST_F(EmblemScreensTest, TheSlotDotNeedsItsSwitchAMatchingStackAndStopsAtAMissingBuilding) {
  using Dot = content::SlotEquipmentNotiObj;
  constexpr auto kGroup = nDataTables::SlotEquipmentGroupType::SEGT_BuildingSymbol;
  constexpr auto kBuilding = nDataTables::SlotContentCategoryType::SCCT_Building;
  Town({EmblemTestBuilding("c", BuildingType::BT_Castle, 3, 1)}, 0);
  // EquipItemType is left at its default, which makes this an open slot with nothing in it. The
  // test fills it at the end by writing a kind there.
  pc::OpenSlotEQItemInfo open;
  open.GroupType = static_cast<uint16_t>(kGroup);
  open.CategoryType = static_cast<uint16_t>(kBuilding);
  open.UseType = static_cast<uint16_t>(BuildingType::BT_Castle);
  open.SlotType = static_cast<uint16_t>(SlotEquipmentSlotType::SEST_01);
  core::GameData::SlotEquipmentData->slotEQOpenSlotInfoList = {open};
  const Dot::SlotInfo castle{kGroup, kBuilding, static_cast<uint16_t>(BuildingType::BT_Castle),
                             SlotEquipmentSlotType::SEST_01};
  // The relic restoration is not in the Town call above, so this description points at a building
  // the town lacks.
  const Dot::SlotInfo relic{kGroup, kBuilding,
                            static_cast<uint16_t>(BuildingType::BT_RestorationOfRelic),
                            SlotEquipmentSlotType::SEST_09};
  Dot& dot = *engine_->CreateObject("dot")->AddComponent<Dot>();
  dot.notiType = Dot::SlotEQNotiType::Slot;
  dot.SetSlotInfo(castle);
  // From here each check adds one condition to the last: a stack, then one of the right kind, then
  // the switch. The dot turns true only when the final one is met.
  EXPECT_FALSE(dot.CheckNoti()) << "no stack to place";
  Stack(SlotEquipItemType::SEQT_BuildingSymbol02, 1, 1, 1);
  EXPECT_FALSE(dot.CheckNoti()) << "the slot takes only lions";
  Stack(kLion, 1, 1, 1);
  EXPECT_FALSE(dot.CheckNoti()) << "no switch set";
  dot.possibleEquipNoti = true;
  EXPECT_TRUE(dot.CheckNoti());
  // The castle slot would count by itself, but the missing building before it ends the check
  // first.
  dot.SetSlotInfo(std::vector<Dot::SlotInfo>{relic, castle});
  EXPECT_FALSE(dot.CheckNoti()) << "the relic restoration is not built";
  // With the castle first, the dot is decided before the relic is reached, so the order of the
  // list matters to the result.
  dot.SetSlotInfo(std::vector<Dot::SlotInfo>{castle, relic});
  EXPECT_TRUE(dot.CheckNoti());
  // The stored slot list is changed without describing the slots to the dot again. CheckNoti has
  // to read the open slots afresh on each call for this to turn false.
  core::GameData::SlotEquipmentData->slotEQOpenSlotInfoList[0].EquipItemType =
      static_cast<uint16_t>(kLion);
  EXPECT_FALSE(dot.CheckNoti()) << "the slot is full";
}

// The item dot follows its switches: a stack that can be levelled shows it only with the
// level-up switch, and an empty description never does.
TEST_F(EmblemScreensTest, TheItemDotFollowsItsSwitches) {
  using Dot = content::SlotEquipmentNotiObj;
  Town({EmblemTestBuilding("c", BuildingType::BT_Castle, 3, 1)}, 0);
  pc::InvenSlot material;
  material.Item = std::make_shared<pc::InvenItem>();
  material.Item->ItemType = static_cast<uint16_t>(nDataTables::ItemType::IT_EmblemMaterial_G1);
  material.Item->ItemCount = 5;
  // The level-up material is kept in its own list, apart from the inventory that Town fills, so
  // calling Town does not supply it.
  core::GameData::MyTownInfo->SlotMaterialInventoryList = {material};
  Stack(kLion, 1, 1, 1);
  Dot& dot = *engine_->CreateObject("dot")->AddComponent<Dot>();
  EXPECT_FALSE(dot.CheckNoti()) << "nothing described";
  dot.SetSlotItemInfo({kLion, 1, 1});
  dot.craftNoti = dot.upGradeNoti = true;
  // This proves that the stack can be levelled at this point. The false that follows then comes
  // from the switches, not from a lack of material.
  ASSERT_TRUE(rules::GameUtils::CheckPossibleSlotEQLevelUp(kLion, 1, 1));
  EXPECT_FALSE(dot.CheckNoti()) << "no craft technique, and below the top level";
  // With every switch off the dot stays dark, though the level-up is still possible.
  dot.craftNoti = dot.upGradeNoti = false;
  EXPECT_FALSE(dot.CheckNoti());
  // Nothing but the level-up switch has changed since the last check, so it alone lights the dot.
  dot.upLevelNoti = true;
  EXPECT_TRUE(dot.CheckNoti());
}

// A stack's change and a technique's unlock ask the dot again: an upper-level switch follows the
// stacks as they are then.
TEST_F(EmblemScreensTest, TheItemDotIsAskedAgainOnAStackChangeAndATechniqueUnlock) {
  using Dot = content::SlotEquipmentNotiObj;
  Town({EmblemTestBuilding("c", BuildingType::BT_Castle, 3, 1)}, 0);
  Stack(kLion, 1, 1, 1);
  // The dot will describe the level-1 stack; this level-2 stack of the same kind and grade is the
  // upper level it looks for.
  Stack(kLion, 1, 2, 1);
  engine::Object* host = engine_->CreateObject("dot");
  engine::Object* shown = host->CreateChild("Dot");
  Dot& dot = *host->AddComponent<Dot>();
  // The picture is a child of the dot's object, so hiding it leaves the component's own object
  // active. The dot is given a weak reference to it.
  dot.notiObj = shown->Weak();
  dot.haveUpperLevelNoti = true;
  dot.SetSlotItemInfo({kLion, 1, 1});
  // CheckNoti only returns the answer; UpdateNoti also applies it to the picture, which is why the
  // checks below look at the child.
  dot.UpdateNoti();
  EXPECT_TRUE(shown->ActiveSelf());
  // This refers to the vector itself, not to an element, so it stays usable when stacks are added
  // or removed.
  auto& stacks = core::GameData::SlotEquipmentData
                     ->slotEQInvenItemDic[nDataTables::SlotEquipmentGroupType::SEGT_BuildingSymbol];
  // The level-2 stack falls to nothing: the dot goes with it.
  pc::SlotEQItemInvenInfo gone = stacks.back();
  // gone is a copy, so it outlives pop_back. The last entry is the level-2 stack, because it was
  // added second.
  gone.Count = 0;
  stacks.pop_back();
  // The stack is taken out of the list before the dot is told, because the dot judges by the list
  // as it stands when asked.
  dot.OnChangeSlotEQItemInInven(gone);
  EXPECT_FALSE(shown->ActiveSelf());
  // A level-2 stack again, then a technique unlocked: asked again, the dot is back.
  Stack(kLion, 1, 2, 1);
  // Adding the stack alone tells the dot nothing. The technique belongs to another kind than the
  // one described, yet its unlock is enough to have the dot look at the stacks again.
  pc::SlotEQItemCraftInfo tech;
  tech.EquipItemType = static_cast<uint16_t>(SlotEquipItemType::SEQT_BuildingSymbol02);
  tech.Grade = 1;
  dot.OnUnLockSlotEQItemCraftTech(tech);
  EXPECT_TRUE(shown->ActiveSelf());
}

// A kind listed twice for the same building in the building list still gets one building cell.
TEST_F(EmblemScreensTest, ARepeatedKindAndBuildingRowGivesOneBuildingCell) {
  // The table is copied before the extra row is added, so the shipped one is left unchanged.
  auto table = std::make_shared<nDataTables::cSlotEquipmentTable>(*datatables::SlotEquipmentTable());
  auto& rows = table->SlotEquipment_BuildingList;
  std::vector<BuildingType> buildings;
  // Collects each building of the kind once, in the order it first appears, which is also the
  // order the cells must have.
  for (const auto& r : rows)
    if (r.SlotEquipItemType == kLion &&
        std::find(buildings.begin(), buildings.end(), r.BuildingType) == buildings.end())
      buildings.push_back(r.BuildingType);
  ASSERT_FALSE(buildings.empty());
  const auto first = std::find_if(rows.begin(), rows.end(),
                                  [](const auto& r) { return r.SlotEquipItemType == kLion; });
  // push_back may copy an element of its own vector, even when it has to reallocate. The iterator
  // first must not be used after this.
  rows.push_back(*first);
  datatables::Install(table);
  // The town has no buildings, so the cells must come from the table and not from what is built.
  Town({}, 0);
  auto* grid = widgets::CreateView<content::EmblemEquipmentGrid>(*engine_, "", root_, "Grid");
  Frames(1);
  grid->SetInfo(kLion);
  std::vector<BuildingType> shown;
  // Groups that exist but are inactive are left out; the comparison is about the cells a player
  // would see.
  grid->ForEachGroup([&](content::EmblemEquipmentGroup& g) {
    if (g.GetObject().ActiveSelf()) shown.push_back(g.buildingType);
  });
  EXPECT_EQ(shown, buildings);
}

// The developer test slot: locked until the slot is listed open; a slot just opened, still empty,
// shows neither the lock nor the ready-to-open look.
TEST_F(EmblemScreensTest, AJustOpenedTestSlotShowsNeitherTheLockNorTheReadyLook) {
  using nDataTables::SlotContentCategoryType;
  using nDataTables::SlotEquipmentGroupType;
  auto* cell = widgets::CreateView<content::SlotEquipmentTestSlot>(*engine_, "", root_, "Slot");
  Frames(1);
  auto show = [&] {
    cell->SetInfo(SlotEquipmentGroupType::SEGT_Test, SlotContentCategoryType::SCCT_None, "0",
                  SlotEquipmentSlotType::SEST_01);
  };
  // An empty open list is what makes the slot locked for the first check.
  core::GameData::SlotEquipmentData->slotEQOpenSlotInfoList.clear();
  show();
  EXPECT_TRUE(cell->lockObj->ActiveSelf());
  // Group, category and slot type repeat those given to SetInfo, so the entry describes this very
  // cell. The item kind stays at its default, so the slot is open but empty.
  pc::OpenSlotEQItemInfo opened;
  opened.GroupType = static_cast<uint16_t>(SlotEquipmentGroupType::SEGT_Test);
  opened.CategoryType = static_cast<uint16_t>(SlotContentCategoryType::SCCT_None);
  opened.SlotType = static_cast<uint16_t>(SlotEquipmentSlotType::SEST_01);
  core::GameData::SlotEquipmentData->slotEQOpenSlotInfoList.push_back(opened);
  // SetInfo is not called again: the change handler alone has to bring the cell from locked to
  // open.
  cell->OnChangeSlotInfo(opened);
  EXPECT_FALSE(cell->lockObj->ActiveSelf());
  EXPECT_FALSE(cell->effectObj->ActiveSelf());
  // What is checked is the parent of the gem item, so the whole holder is hidden while the slot is
  // empty.
  EXPECT_FALSE(cell->gemItem->GetObject().Parent()->ActiveSelf());
}

}  // namespace
