// The small HUD widgets: the quest badge, the assembly icon, the item view, the gauge icon and
// the town coach popup.
#include "HudTestSupport.h"
#include "core/MyAllianceInfo.h"
#include "core/MyTownInfo.h"
#include "core/QuestEventHolders.h"
#include "protocol/CoreRecords.h"
#include "protocol/DataLoadCommands.h"
#include "protocol/QuestEventRecords.h"
#include "rules/device/TableCache.h"
#include "support/Ticks.h"
#include "tables/groups/BuildingTable.h"
#include "tables/groups/ItemTable.h"
#include "tables/groups/UnitTable.h"
#include "ui/HudWidgets.h"
#include "widgets/ViewTemplate.h"

namespace ui::testing {
namespace {

namespace pc = packet_client2continent;
using nDataTables::BuildingState;
using nDataTables::ItemType;
using nDataTables::QuestBoardProgressType;
using Noti = QuestNotification::QuestNotiType;

using testsupport::kSecond;

// Both hooks are static, so an assignment would outlive the test that made it. The fixture clears
// them on both sides of each test, and a test that sets no hook runs with both null.
class HudWidgetsTest : public HudTest {
 protected:
  void SetUp() override {
    HudTest::SetUp();
    QuestNotification::questBoardProgress = nullptr;
    ItemViewUI::setCardGameTab = nullptr;
  }
  // The tests fill these hooks with lambdas that capture locals of the test body by reference.
  // Those locals are gone once the body returns, so the hooks are dropped before the base class
  // tears down the rest of the HUD.
  void TearDown() override {
    QuestNotification::questBoardProgress = nullptr;
    ItemViewUI::setCardGameTab = nullptr;
    HudTest::TearDown();
  }
  engine::Object* Child(const char* name) { return engine_->CreateObject(name, root_); }
};

// One quest record, one board list and one lock table are set up once and then changed in place
// for each case. This works because CheckNoti reads the current state on each call.
TEST_F(HudWidgetsTest, QuestBadgeFollowsTimeQuestsAndTheQuestBoard) {
  auto time = std::make_shared<pc::MyTimeQuestInfo>();
  core::GameData::QuestInfo->myTimeQuestInfo = time;
  std::vector<std::optional<uint16_t>> board;
  // The lambda captures the list by reference and returns a copy, so assigning `board` in the loop
  // is enough to change what the next check sees.
  QuestNotification::questBoardProgress = [&] { return board; };
  auto boardLock = std::make_shared<nDataTables::cBuildingTable>();
  nDataTables::cContentLimit_Data limit;
  limit.ContentTypeGroup = nDataTables::ContentTypeGroup::CTG_QuestBoard;
  limit.OpenCastleLevel = 0;
  boardLock->ContentLimit_Data = {limit};
  datatables::Install(boardLock);

  const auto W = static_cast<uint16_t>(QuestBoardProgressType::QBPT_Wait);
  const auto P = static_cast<uint16_t>(QuestBoardProgressType::QBPT_Progress);
  // `running` goes into CurrentQuestID, where 0 means that no time quest runs. `openLevel` is the
  // castle level at which the board opens, and the last two fields are the expected badges.
  struct Case {
    const char* name;
    int32_t running;
    std::vector<bool> rewarded;
    std::vector<std::optional<uint16_t>> board;
    int openLevel;
    bool time, questBoard;
  };
  // A time quest shows the badge only when none runs and at least one is unrewarded: {true, false}
  // with 0 running shows it, {false} with quest 7 running does not. On the board an empty slot
  // does no harm, so {W, nullopt} shows the badge, but a single quest in progress silences a
  // waiting one, so {W, P} does not.
  const Case cases[] = {
      {"all time quests rewarded", 0, {true, true}, {}, 0, false, false},
      {"one unrewarded time quest", 0, {true, false}, {}, 0, true, false},
      {"a time quest running", 7, {false}, {}, 0, false, false},
      {"one board quest waiting", 0, {}, {W, std::nullopt}, 0, false, true},
      {"waiting and one in progress", 0, {}, {W, P}, 0, false, false},
      {"board still locked", 0, {}, {W}, 99, false, false},
  };
  for (const Case& c : cases) {
    time->CurrentQuestID = c.running;
    std::vector<pc::TimeQuest> list;
    for (bool r : c.rewarded) list.push_back({1, r});
    time->CurrentQuestList = list;
    board = c.board;
    boardLock->ContentLimit_Data[0].OpenCastleLevel = c.openLevel;
    EXPECT_EQ(QuestNotification::CheckNoti(Noti::Time), c.time) << c.name;
    EXPECT_EQ(QuestNotification::CheckNoti(Noti::QuestBoard), c.questBoard) << c.name;
    // The main badge is the OR of the other two, so it is derived from their expected values and
    // has no column of its own.
    EXPECT_EQ(QuestNotification::CheckNoti(Noti::Main), c.time || c.questBoard) << c.name;
  }

  // The badge follows its hook.
  engine::Object* holder = Child("QuestButton");
  engine::Object* badge = engine_->CreateObject("Badge", holder);
  auto* noti = holder->AddComponent<QuestNotification>();
  noti->icon = badge->Weak();
  noti->questNotiType = Noti::Time;
  time->CurrentQuestID = 0;
  time->CurrentQuestList = std::vector<pc::TimeQuest>{{1, false}};
  Frames(1);
  EXPECT_TRUE(badge->ActiveSelf());
  time->CurrentQuestList = std::vector<pc::TimeQuest>{{1, true}};
  // No frame runs between this call and the check, so the hook itself has to hide the badge.
  noti->OnUpdateTimeQuestInfo();
  EXPECT_FALSE(badge->ActiveSelf());
}

TEST_F(HudWidgetsTest, AssemblyIconShowsUntilTheEndTickAndAReportedEndShowsItAgain) {
  services_.transport.serverTick = 100 * kSecond;
  // The end at 50 s lies behind the server's 100 s, so the first frame already hides the icon.
  core::GameData::MyAllianceInfo->assembleEndTick = 50 * kSecond;  // already passed
  engine::Object* icon = Child("Assemble");
  auto* c = icon->AddComponent<NoticeAssembleIcon>();
  Frames(1);
  EXPECT_TRUE(c->endStart);
  EXPECT_FALSE(icon->ActiveSelf());

  // A new assembly ten seconds ahead: shown while the server clock runs up to it.
  core::GameData::MyAllianceInfo->assembleEndTick = 110 * kSecond;
  // The icon's object is inactive at this point, so the hook has to work on a hidden object: it
  // reads the new end tick and shows the icon without waiting for a frame.
  c->OnAssembleEndTime();
  EXPECT_TRUE(icon->ActiveSelf());
  // One second short of the end, more frames must not hide the icon. What counts is the server
  // tick, which this test moves by hand.
  services_.transport.serverTick = 109 * kSecond;
  Frames(3);
  EXPECT_TRUE(icon->ActiveSelf());
  // The end is inclusive: a server tick equal to the end tick already counts as over, and one
  // frame is enough to notice it.
  services_.transport.serverTick = 110 * kSecond;
  Frames(1);
  EXPECT_FALSE(icon->ActiveSelf());
  Frames(2);
  EXPECT_FALSE(icon->ActiveSelf());

  // Disabled while its watch runs: the watch stops (the end passing hides nothing), and the
  // enabled icon follows the stored end again.
  core::GameData::MyAllianceInfo->assembleEndTick = 120 * kSecond;
  c->OnAssembleEndTime();
  ASSERT_TRUE(icon->ActiveSelf());
  // This switches off the component and not its object, so the icon stays visible at 125 s
  // although the end at 120 s has passed.
  c->SetEnabled(false);
  services_.transport.serverTick = 125 * kSecond;
  Frames(2);
  EXPECT_TRUE(icon->ActiveSelf());
  // Enabling compares the stored end with the server tick at once: 125 s is past 120 s, so the
  // icon hides before any frame runs.
  c->SetEnabled(true);
  EXPECT_FALSE(icon->ActiveSelf());

  c->OnAllianceWardInfoPopup();
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{"OpenPopupForAllianceWarInfo"});
}

TEST_F(HudWidgetsTest, TemplateSettingsReachTheWidgetsAndTheAssemblyButtonOpensTheWarBoard) {
  services_.transport.serverTick = 100 * kSecond;
  // The end has to lie ahead of the server tick. With a passed one the icon would hide itself in
  // the first frame and there would be no active button to click below.
  core::GameData::MyAllianceInfo->assembleEndTick = 110 * kSecond;
  // Enum settings are given by name. The `icon` path starts at the template's root, not at the
  // object that holds the component, hence "Quest/Noti" and not "Noti".
  engine::Object* hud = widgets::ViewTemplates::InstantiateText(*engine_, R"({"name": "Hud",
    "children": [
      {"name": "Quest", "components": [
         {"type": "QuestNotification", "questNotiType": "Time", "icon": "Quest/Noti"}],
       "children": [{"name": "Noti"}]},
      {"name": "Ticket", "components": [{"type": "ItemViewUI", "itemType": "IT_CardGameTicket"}]},
      {"name": "Assemble", "components": [{"type": "UIButton"}, {"type": "NoticeAssembleIcon"}]}
    ]})",
                                                                root_);
  ASSERT_NE(hud, nullptr);
  Frames(1);
  auto* badge = widgets::FindByPath(*hud, "Quest")->GetComponent<QuestNotification>();
  EXPECT_EQ(badge->questNotiType, Noti::Time);
  EXPECT_EQ(badge->icon.Get(), widgets::FindByPath(*hud, "Quest/Noti"));
  EXPECT_FALSE(badge->icon.Get()->ActiveSelf());  // no time quest offered
  EXPECT_TRUE(widgets::FindByPath(*hud, "Quest")->ActiveSelf());
  EXPECT_EQ(widgets::FindByPath(*hud, "Ticket")->GetComponent<ItemViewUI>()->itemType,
            ItemType::IT_CardGameTicket);

  engine::Object* assemble = widgets::FindByPath(*hud, "Assemble");
  ASSERT_TRUE(assemble->ActiveSelf());
  // Drops the calls recorded while the view was built, so that the list compared below holds the
  // click's call alone.
  TakeCalls();
  // The template gives this button no handler. The click reaches the war board because
  // NoticeAssembleIcon hooks itself to the button on its own object.
  assemble->GetComponent<widgets::UIButton>()->Click();
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{"OpenPopupForAllianceWarInfo"});
}

TEST_F(HudWidgetsTest, ItemViewCountsHeldItemsAndTicketsLeadToTheirShop) {
  auto items = std::make_shared<nDataTables::cItemTable>();
  nDataTables::cItem_Display slot;
  slot.ItemTypeNum = ItemType::IT_SlotMachineTicket;
  // The number 6512 is used twice in this test: here as the key of the item's name text, and below
  // as the first value of the held InvenItem.
  slot.ItemNameStringKey = 6512;
  items->Item_Display = {slot};
  ListInInventory(*items, ItemType::IT_SlotMachineTicket);
  datatables::Install(items);
  services_.localization.texts[{"String_Name_Item", 6512}] = "Slot ticket";

  // Builds the smallest item view: two labels and a button under the names that the view looks up.
  // The item type is set before the first frame, because the labels are expected to be filled once
  // that frame has run.
  auto build = [&](ItemType type) {
    engine::Object* o = Child("Item");
    for (const char* part : {"Name", "Count"}) {
      engine_->CreateObject(part, o)->AddComponent<widgets::UILabel>();
    }
    engine::Object* button = engine_->CreateObject("Button", o);
    button->AddComponent<widgets::UIButton>();
    auto* view = o->AddComponent<ItemViewUI>();
    view->itemType = type;
    Frames(1);
    return o;
  };
  auto label = [](engine::Object* o, const char* path) {
    return widgets::FindByPath(*o, path)->GetComponent<widgets::UILabel>()->Text();
  };
  engine::Object* ticket = build(ItemType::IT_SlotMachineTicket);
  EXPECT_EQ(label(ticket, "Name"), "Slot ticket");
  EXPECT_EQ(label(ticket, "Count"), "0");  // none held

  auto inv = std::make_shared<pc::RspInventory_data>();
  pc::InvenSlot held;
  held.Item = std::make_shared<pc::InvenItem>(pc::InvenItem{6512, 1234});
  inv->Inven = std::vector{held};
  core::GameData::MyTownInfo->Inventory_data = inv;
  // Replacing the inventory record is followed by this hook and not by a frame, so the call itself
  // has to rewrite the count.
  ticket->GetComponent<ItemViewUI>()->OnChangeInvenItem();
  EXPECT_EQ(label(ticket, "Count"), "1234");  // plain digits

  int cardTabs = 0;
  ItemViewUI::setCardGameTab = [&](engine::Object&) { ++cardTabs; };
  widgets::FindByPath(*ticket, "Button")->GetComponent<widgets::UIButton>()->Click();
  EXPECT_TRUE(ui_->IsOpenPopup(PopupType::TicketShop));
  EXPECT_EQ(cardTabs, 0);  // the default tab
  // Closed before the next view is tried, so that the last check proves that type 12 opened
  // nothing and does not trip over a shop left open.
  ui_->ClosePopup(PopupType::TicketShop);
  Frames(1);
  build(ItemType::IT_CardGameTicket)->GetComponent<ItemViewUI>()->BtnClick();
  EXPECT_EQ(cardTabs, 1);
  ui_->ClosePopup(PopupType::TicketShop);
  Frames(1);
  // A type that is neither of the two tickets: its button leads nowhere.
  build(ItemType(12))->GetComponent<ItemViewUI>()->BtnClick();
  EXPECT_FALSE(ui_->IsOpenPopup(PopupType::TicketShop));
}

TEST_F(HudWidgetsTest, GaugeIconFollowsTheBuildingsWork) {
  using G = nDataTables::UnitGroupType;
  // Unit type 20 + n trains in group n.
  auto units = std::make_shared<nDataTables::cUnitTable>();
  // Group 9 is added on purpose. Unit 29 then has a row, so its case tests a group without an icon
  // and not a unit missing from the table.
  for (G g : {G::UGT_Swordman, G::UGT_Spearman, G::UGT_Archer, G::UGT_Crossbowman, G::UGT_Cavalry,
              G::UGT_Mountarcher, G::UGT_SiegeRam, G::UGT_Siegeweapon, G(9)}) {
    nDataTables::cUnit_Attribute row;
    row.UnitTypeName = nDataTables::UnitType(20 + static_cast<int>(g));
    row.UnitGroupTypeName = g;
    units->Unit_Attribute.push_back(row);
  }
  datatables::Install(units);
  struct Case {
    BuildingState state;
    uint8_t level;
    std::string sprite;
    // Unit 24 is the default for the cases that don't name one. For states other than training the
    // expected icon does not depend on it, and the plain training row near the end uses it to
    // cover the fourth group.
    uint16_t unit = 24;
  };
  const BuildingState T = BuildingState::BuildingState_Training;
  // The level matters for upgrading: level 0, a building not yet built, gives icon 10, while level
  // 4 gives icon 9.
  const Case cases[] = {
      {T, 2, "icon_Gagebar_1", 21},
      {T, 2, "icon_Gagebar_1", 22},
      {T, 2, "icon_Gagebar_2", 23},
      {T, 2, "icon_Gagebar_3", 25},
      {T, 2, "icon_Gagebar_3", 26},
      {T, 2, "icon_Gagebar_4", 27},
      {T, 2, "icon_Gagebar_4", 28},
      {T, 2, "template", 29},  // another group keeps the template's
      {BuildingState::BuildingState_Upgrading, 0, "icon_Gagebar_10"},
      {BuildingState::BuildingState_Upgrading, 4, "icon_Gagebar_9"},
      {BuildingState::BuildingState_GateDamagedUpgrade, 3, "icon_Gagebar_9"},
      {BuildingState::BuildingState_BuildingActivating, 2, "icon_Gagebar_10"},
      {BuildingState::BuildingState_TreatmentInjured, 2, "icon_Gagebar_11"},
      {BuildingState::BuildingState_GreatmanResearch, 2, "icon_Gagebar_5"},
      {BuildingState::BuildingState_Digging, 2, "icon_Gagebar_6"},
      {BuildingState::BuildingState_CraftingDefenseWeapon, 2, "icon_Gagebar_8"},
      {BuildingState::BuildingState_Training, 2, "icon_Gagebar_2"},
      {BuildingState(0), 2, "template"},  // a state not in the table keeps the template's
  };
  for (const Case& c : cases) {
    pc::BuildingObj b;
    b.Level = c.level;
    b.State = static_cast<uint16_t>(c.state);
    pc::TownTrainingInfo training;
    training.Unit = std::make_shared<pc::UnitObj>(pc::UnitObj{c.unit, 5});
    auto* gauge = widgets::CreateView<BuildingGaugeIcon>(*engine_, "", root_, "Gauge");
    // A marker set before SetData. Where the state or the group selects no icon, the marker must
    // still be there afterwards.
    gauge->IconSprite->SetSpriteName("template");
    gauge->SetData(b, training);
    Frames(1);
    EXPECT_EQ(gauge->IconSprite->SpriteName(), c.sprite)
        << static_cast<int>(c.state) << " unit " << c.unit;
    // Each case gets a fresh gauge, so a sprite chosen for one case cannot pass for the result of
    // the next.
    engine_->Destroy(&gauge->GetObject());
  }
}

TEST_F(HudWidgetsTest, CoachPopupShowsTheRewardAndGathersOnce) {
  auto items = std::make_shared<nDataTables::cItemTable>();
  nDataTables::cItem_Display d;
  d.ItemTypeNum = ItemType(40);
  d.ItemNameStringKey = 40;
  d.ItemExplainStringKey = 41;
  d.ItemIconName = "icon_food_box";
  items->Item_Display = {d};
  datatables::Install(items);
  auto& texts = services_.localization.texts;
  // {0} takes the item's name and {1} the amount, so item 40 with 3000 pieces reads "Food box
  // x3000", without digit grouping.
  texts[{"String_UI_GatherTownCoach", 10002}] = "{0} x{1}";
  texts[{"String_Name_Item", 40}] = "Food box";
  texts[{"String_Explain_Item", 41}] = "Holds food";

  int gathered = 0;
  auto* p = ui_->MakePopup<GatherTownCoachUI>(PopupType::GatherTownCoach);
  ASSERT_NE(p, nullptr);
  p->SetData(pc::InvenItem{40, 3000}, [&] { ++gathered; });
  Frames(1);
  const std::string dump = Dump();
  EXPECT_NE(dump.find("Food box x3000"), std::string::npos) << dump;
  EXPECT_NE(dump.find("Holds food"), std::string::npos) << dump;
  EXPECT_EQ(p->ItemIconSprite->SpriteName(), "icon_food_box");
  // One click has to do both: run the callback once and close the popup.
  p->GatherBtn->Click();
  Frames(1);
  EXPECT_EQ(gathered, 1);
  EXPECT_FALSE(ui_->IsOpenPopup(PopupType::GatherTownCoach));

  // No display row: the widgets stay and gathering still works.
  p = ui_->MakePopup<GatherTownCoachUI>(PopupType::GatherTownCoach);
  // Item 99 has no row in the table, so this text must survive SetData.
  p->TitleLabel->SetText("as built");
  p->SetData(pc::InvenItem{99, 1}, [&] { ++gathered; });
  Frames(1);
  EXPECT_EQ(p->TitleLabel->Text(), "as built");
  p->GatherBtn->Click();
  Frames(1);
  // The counter runs on from the first popup, so 2 means exactly one more call.
  EXPECT_EQ(gathered, 2);
  EXPECT_FALSE(ui_->IsOpenPopup(PopupType::GatherTownCoach));

  // Without a callback the gather button does nothing.
  p = ui_->MakePopup<GatherTownCoachUI>(PopupType::GatherTownCoach);
  p->SetData(pc::InvenItem{99, 1}, nullptr);
  Frames(1);
  p->GatherBtn->Click();
  Frames(1);
  EXPECT_TRUE(ui_->IsOpenPopup(PopupType::GatherTownCoach));
  // The gather button left the popup open, so the close button has to work without a callback too.
  p->CloseButton->Click();
  Frames(1);
  EXPECT_FALSE(ui_->IsOpenPopup(PopupType::GatherTownCoach));
}

}  // namespace
}  // namespace ui::testing
