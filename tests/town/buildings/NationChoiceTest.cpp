/*
 * Drives the choice and change of a town's nation by tapping the popups, then checks the texts
 * shown and the commands recorded by the test's network. A press on the castle's upgrade button
 * leads to a popup of civilizations or nations, then to a question, and the question's button
 * sends the request. The base fixture installs the hook through which the upgrade screen opens the
 * choice; the derived one puts the town in Korea and opens the change mode directly. Tests set up
 * their state in shared game data, such as the town's nation, inventory and events, before the
 * popup that reads it is opened.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "base/Enum.h"
#include "core/EventInfo.h"
#include "core/MyTownInfo.h"
#include "protocol/DataLoadCommands.h"
#include "protocol/EventCommands.h"
#include "protocol/QuestEventRecords.h"
#include "rules/device/TableCache.h"
#include "support/Ticks.h"
#include "tables/groups/ItemTable.h"
#include "tables/groups/NationTable.h"
#include "town/buildings/BuildingTestSupport.h"
#include "town/buildings/BuildingUpgradeUI.h"
#include "town/buildings/ChooseNationOKpopup.h"
#include "town/buildings/ChooseNationUI.h"
#include "ui/Popups.h"
#include "ui/SmallPopups.h"
#include "widgets/ViewTemplate.h"

namespace town::testing {
namespace {

using nDataTables::NationType;
using pc::CommandID;

class NationChoiceTest : public BuildingScreenTest {
 protected:
  // The base setup comes first and the teardown undoes things in reverse. The hook is a static
  // pointer that outlives the fixture, so it is set for each test and cleared again; otherwise a
  // later test of the upgrade screen would still be led into the nation choice.
  void SetUp() override {
    BuildingScreenTest::SetUp();
    BuildingUpgradeUI::openNationChoice = &OpenNationChoice;
    Buildings()[1].Level = 3;  // the gate the castle's rows ask for
  }
  void TearDown() override {
    BuildingUpgradeUI::openNationChoice = nullptr;
    BuildingScreenTest::TearDown();
  }
  // Fills in the missing links of the shared town data, so a test can write the nation before any
  // town screen is open. Later calls return the same object while nobody replaces it, which lets a
  // test read back what the screens wrote.
  static pc::MyTownObj& TownObj() {
    auto& info = core::GameData::MyTownInfo->MyTownInfo_data;
    if (!info) info = std::make_shared<pc::RspMyTownInfo_data>();
    if (!info->TownInfo) info->TownInfo = std::make_shared<pc::MyTownObj>();
    return *info->TownInfo;
  }
  // The castle at `level`, its upgrade screen opened from the ring and its button pressed.
  void PressCastleUpgrade(int level) {
    // The castle is entry 0 of the buildings but build point 1 in the town. An ASSERT in this
    // helper leaves the helper alone, not the test that called it, so callers check for the popup
    // they expect before using it.
    Buildings()[0].Level = static_cast<uint8_t>(level);
    MyTownUI* town = OpenTown();
    Tap(town->FindBuildPoint(1));
    engine::Object* ring = town->curBuildingBtns.Get();
    ASSERT_NE(ring, nullptr);
    Tap(ring->Find("4"));
    engine::Object* popup = ui_->GetPopupObj(ui::PopupType::BuildingUpgrade);
    ASSERT_NE(popup, nullptr);
    Tap(popup->Find("UpgradeButton"));
  }
};

TEST_F(NationChoiceTest, TheCastleAtTenAsksForACivilizationAndSendsTheUpgradeWithIt) {
  TownObj().Nation = 0;
  PressCastleUpgrade(10);
  // The press opens the choice in place of sending the upgrade. The same check after the
  // confirmation shows that no separate upgrade command follows: the single WannabeNation request
  // stands for both.
  EXPECT_EQ(Sent(CommandID::UpgradeBuilding), 0u);
  auto* civ = ui_->GetPopupObj<ChooseCivilizationUI>(ui::PopupType::ChooseCivilization);
  ASSERT_NE(civ, nullptr);
  EXPECT_EQ(civ->selectNationType, NationType::NT_East);  // East starts chosen
  EXPECT_EQ(civ->EastLabel->Text(), "East");
  EXPECT_EQ(civ->WestLabel->Text(), "West");
  EXPECT_EQ(civ->TitleLabel->Text(), "Choose a civilization");
  Tap(&civ->WestToggle->GetObject());
  EXPECT_EQ(civ->selectNationType, NationType::NT_West);
  Tap(&civ->ConfirmButton->GetObject());
  // The choice is asked once more before anything goes out.
  EXPECT_TRUE(svc_.net.sent.empty());
  auto* ok = ui_->GetPopupObj<ui::OKPopup>(ui::PopupType::OK);
  ASSERT_NE(ok, nullptr);
  EXPECT_EQ(ok->ExplainLabel->Text(), "West will be your civilization. Continue?");
  Tap(&ok->OKButton->GetObject());
  ASSERT_EQ(Sent(CommandID::WannabeNation), 1u);
  EXPECT_EQ(svc_.net.Request<pc::ReqWannabeNation_data>(0)->Nation,
            static_cast<uint16_t>(NationType::NT_West));
  EXPECT_EQ(Sent(CommandID::UpgradeBuilding), 0u);
  EXPECT_FALSE(ui_->IsOpenPopup(ui::PopupType::ChooseCivilization));
  EXPECT_FALSE(ui_->IsOpenPopup(ui::PopupType::BuildingUpgrade));
}

TEST_F(NationChoiceTest, TheCastleAtTwentyOffersTheNationsOfTheTownsCivilization) {
  TownObj().Nation = static_cast<uint16_t>(NationType::NT_East);
  PressCastleUpgrade(20);
  auto* nation = ui_->GetPopupObj<ChooseNationUI>(ui::PopupType::ChooseNation);
  ASSERT_NE(nation, nullptr);
  // A frame is run between opening the nation popup and reading or tapping it, here and in the
  // other tests that use it.
  Frames(1);
  engine::Object* tabs = nation->tabGrid.Get();
  // The East's four, never England nor the civilizations.
  ASSERT_EQ(tabs->Children().size(), 4u);
  // Tabs are found by child names that count from 1, so with four children "1" and "4" are the
  // first and the last.
  EXPECT_EQ(Text(tabs, "1/Toggle/Label"), "Korea");
  EXPECT_EQ(Text(tabs, "4/Toggle/Label"), "India");
  EXPECT_EQ(nation->selectNationType, NationType::NT_Korea);  // the first tab starts on
  EXPECT_EQ(nation->Label_NationName->Text(), "Korea");
  Tap(&nation->ChooseBtn->GetObject());
  EXPECT_EQ(Sent(CommandID::WannabeNation), 0u);
  auto* ok = ui_->GetPopupObj<ChooseNationOKpopup>(ui::PopupType::ChooseNationOK);
  ASSERT_NE(ok, nullptr);
  EXPECT_EQ(ok->Label_Ex->Text(), "Korea will be your nation. Continue?");
  // The question has one button for choosing and another for changing, and shows one of them. The
  // change test below checks the opposite case.
  EXPECT_FALSE(ok->Button_Change->GetObject().ActiveSelf());
  Tap(&ok->Button_Choose->GetObject());
  ASSERT_EQ(Sent(CommandID::WannabeNation), 1u);
  EXPECT_EQ(svc_.net.Request<pc::ReqWannabeNation_data>(0)->Nation,
            static_cast<uint16_t>(NationType::NT_Korea));
  EXPECT_FALSE(ui_->IsOpenPopup(ui::PopupType::ChooseNationOK));
}

// The purchase of the missing resources closes the upgrade screen before it goes on, so the
// choice that follows must not need the screen.
TEST_F(NationChoiceTest, BuyingTheMissingResourcesGoesOnToTheChoiceAndSendsThePurchase) {
  TownObj().Nation = static_cast<uint16_t>(NationType::NT_East);
  // The third amount is zero, which leaves the upgrade short of a resource, so the press brings up
  // the purchase popup before the choice. The last amount is the gold.
  SetWallet(50000, 40000, 0, 5000, 500);
  PressCastleUpgrade(20);
  auto* buy = ui_->GetPopupObj<ui::BuyNeedResUI>(ui::PopupType::BuyNeedResources);
  ASSERT_NE(buy, nullptr);
  Tap(&buy->buyBtn->GetObject());
  EXPECT_FALSE(ui_->IsOpenPopup(ui::PopupType::BuildingUpgrade));
  auto* nation = ui_->GetPopupObj<ChooseNationUI>(ui::PopupType::ChooseNation);
  ASSERT_NE(nation, nullptr);
  Frames(1);
  Tap(&nation->ChooseBtn->GetObject());
  auto* ok = ui_->GetPopupObj<ChooseNationOKpopup>(ui::PopupType::ChooseNationOK);
  ASSERT_NE(ok, nullptr);
  Tap(&ok->Button_Choose->GetObject());
  // The purchase travels with the nation in one command, a different one from the plain choice, so
  // the resources are not bought by a request of their own.
  ASSERT_EQ(Sent(CommandID::WannabeNationWithGoldCoin), 1u);
  EXPECT_EQ(svc_.net.Request<pc::ReqWannabeNationWithGoldCoin_data>(0)->Nation,
            static_cast<uint16_t>(NationType::NT_Korea));
  EXPECT_EQ(TownObj().WannabeNation, 0);  // held back until the server accepts it
}

TEST_F(NationChoiceTest, TheChangeModeOffersEveryOtherNationAndNoCivilization) {
  TownObj().Nation = static_cast<uint16_t>(NationType::NT_Korea);
  // The list is read from the static function without opening a popup. Comparing whole vectors
  // fixes the order as well as the members: the rest of the East comes first, then the other
  // nations, with the town's own Korea left out.
  std::vector<NationType> offered;
  for (const auto* row : ChooseNationUI::OfferedNations(ChooseNationUI::eSelectType::Change))
    offered.push_back(row->NationType);
  EXPECT_EQ(offered, (std::vector<NationType>{NationType::NT_Japan, NationType::NT_China,
                                              NationType::NT_India, NationType::NT_England,
                                              NationType::NT_Egypt, NationType::NT_Rome,
                                              NationType::NT_Persia}));
}

TEST_F(NationChoiceTest, ConfirmingWithoutACallbackOrANationDoesNothing) {
  // Opened bare, with no callback given, so the confirm button has nothing to call and the popup
  // has to stay open. The second half turns this round: a callback is given, but there is no
  // nation to pass to it.
  auto* civ = Open<ChooseCivilizationUI>(ui::PopupType::ChooseCivilization);
  Frames(1);
  Tap(&civ->ConfirmButton->GetObject());
  EXPECT_TRUE(ui_->IsOpenPopup(ui::PopupType::ChooseCivilization));
  // No nation of the table belongs to the town's: nothing is chosen, so nothing confirms.
  TownObj().Nation = static_cast<uint16_t>(NationType::NT_Korea);
  bool confirmed = false;
  OpenNationChoice(ui::PopupType::ChooseNation, [&](NationType) { confirmed = true; });
  Frames(1);
  auto* nation = ui_->GetPopupObj<ChooseNationUI>(ui::PopupType::ChooseNation);
  ASSERT_NE(nation, nullptr);
  Tap(&nation->ChooseBtn->GetObject());
  EXPECT_FALSE(confirmed);
}

// The change's question prices the change: the change item while one is held, else its gold.
TEST_F(NationChoiceTest, TheChangeQuestionPricesTheItemHeldElseTheGold) {
  nDataTables::cItem_List row;
  row.ItemTypeNum = nDataTables::ItemType::IT_ChangeNation;
  row.GoldCoinCost = 500;
  row.InventoryLocationType = nDataTables::InventoryLocationType::ILT_Inventory;
  datatables::ItemTable()->Item_List.push_back(row);
  rules::GameUtils::DataDictionary().Reset();  // the item row cache reads the new row
  // With a count of 0 the slot is still in the inventory, so this pass shows that the count
  // decides and not the presence of the slot: 0 gives the gold price "500", 2 gives the number
  // held, "2".
  for (int held : {0, 2}) {
    auto inv = std::make_shared<pc::RspInventory_data>();
    pc::InvenSlot slot;
    slot.Item = std::make_shared<pc::InvenItem>();
    slot.Item->ItemType = static_cast<uint16_t>(nDataTables::ItemType::IT_ChangeNation);
    slot.Item->ItemCount = held;
    inv->Inven = std::vector<pc::InvenSlot>{slot};
    core::GameData::MyTownInfo->Inventory_data = inv;
    bool ran = false;
    auto* ok = Open<ChooseNationOKpopup>(ui::PopupType::ChooseNationOK);
    // The true argument asks for the change form of the question, which is why the choose button
    // is hidden and the change button is the one tapped.
    ok->SetUI("Change nation", "Change your nation to England?", true, [&ran] { ran = true; });
    EXPECT_FALSE(ok->Button_Choose->GetObject().ActiveSelf());
    EXPECT_EQ(ok->Label_Value->Text(), held > 0 ? "2" : "500") << held;
    Tap(&ok->Button_Change->GetObject());
    EXPECT_TRUE(ran);
    EXPECT_FALSE(ui_->IsOpenPopup(ui::PopupType::ChooseNationOK));
  }
}

// The change mode prices the change: the item while one is held, the gold otherwise, the sale's
// price while the sale buff's event runs; short of gold it leads to the gold shop.
class NationChangeModeTest : public NationChoiceTest {
 protected:
  void SetUp() override {
    NationChoiceTest::SetUp();
    TownObj().Nation = static_cast<uint16_t>(NationType::NT_Korea);
    // Cached table rows are dropped, so the price of the change item is read afresh and not taken
    // from rows an earlier test left behind.
    rules::GameUtils::DataDictionary().Reset();
  }
  // Replaces the whole inventory with a single slot of the change item. A count of 0 keeps the
  // slot, which is the case the gold price has to handle.
  static void Hold(int64_t count) {
    auto inv = std::make_shared<pc::RspInventory_data>();
    pc::InvenSlot slot;
    slot.Item = std::make_shared<pc::InvenItem>();
    slot.Item->ItemType = static_cast<uint16_t>(nDataTables::ItemType::IT_ChangeNation);
    slot.Item->ItemCount = count;
    inv->Inven = std::vector<pc::InvenSlot>{slot};
    core::GameData::MyTownInfo->Inventory_data = inv;
  }
  // The shipped sale buff (30 %) carried by an event that ends at `end`.
  static void SaleUntil(int64_t end) {
    // The event and its buff details sit in two lists and carry the same event id. Both lists are
    // replaced, so a second call with another end overwrites the first sale instead of adding one
    // beside it.
    auto& events = *core::GameData::EventInfo;
    pc::SeasonalEventInfo info;
    info.EventID = "ev-sale";
    info.EndTime = end;
    events.seasonalEventList = {info};
    core::SeasonEventSubInfo sub;
    sub.eventID = "ev-sale";
    sub.rspGetSeasonEventSubInfo_data = std::make_shared<pc::RspGetSeasonEventSubInfo_data>();
    pc::SeasonalEventBuffInfo buff;
    buff.BuffType = 264;
    sub.rspGetSeasonEventSubInfo_data->BuffTypeEventList =
        std::vector<pc::SeasonalEventBuffInfo>{buff};
    events.seasonEventSubInfoList = {sub};
  }
  // The callback keeps the pointer and writes through it when the question is confirmed, so the
  // variable must outlive the popup. The result is null when the popup did not open, hence the
  // check in each caller.
  ChooseNationUI* OpenChange(NationType* chosen) {
    OpenNationChange([chosen](NationType n) { *chosen = n; });
    Frames(1);
    return ui_->GetPopupObj<ChooseNationUI>(ui::PopupType::ChooseNation);
  }
};

TEST_F(NationChangeModeTest, AHeldItemPricesTheChangeAndACountOfZeroFallsToGold) {
  NationType chosen = NationType::NT_None;
  Hold(2);
  auto* held = OpenChange(&chosen);
  ASSERT_NE(held, nullptr);
  EXPECT_TRUE(held->ChangeBtn->GetObject().ActiveSelf());
  EXPECT_FALSE(held->ChooseBtn->GetObject().ActiveSelf());
  EXPECT_EQ(held->CostIconlabel->Text(), "2");
  // The first popup is closed and a frame run before the inventory changes, so the second is
  // opened afresh with the new count. The pointer to the first is not used after this.
  ui_->CloseAllPopup();
  Frames(1);
  Hold(0);
  auto* gold = OpenChange(&chosen);
  ASSERT_NE(gold, nullptr);
  EXPECT_TRUE(gold->ChangeBtn->GetObject().ActiveSelf());
  EXPECT_FALSE(gold->saleBtn->GetObject().ActiveSelf());
  EXPECT_EQ(gold->needChangeNationGoldCoinCost, 500);
  EXPECT_EQ(gold->CostIconlabel->Text(), "500");
  Tap(&gold->ChangeBtn->GetObject());
  auto* ok = ui_->GetPopupObj<ChooseNationOKpopup>(ui::PopupType::ChooseNationOK);
  ASSERT_NE(ok, nullptr);
  // Japan is the first nation offered once the town's own Korea is left out, so it is the one
  // asked about when no tab has been tapped.
  EXPECT_EQ(ok->Label_Ex->Text(), "Change your nation to Japan?");
  Tap(&ok->Button_Change->GetObject());
  EXPECT_EQ(chosen, NationType::NT_Japan);
}

TEST_F(NationChangeModeTest, TheSalePriceShowsWhileItsEventRunsAndTheFullPriceAfter) {
  Hold(0);
  SaleUntil(3600 * testsupport::kSec);
  NationType chosen = NationType::NT_None;
  auto* ui = OpenChange(&chosen);
  ASSERT_NE(ui, nullptr);
  EXPECT_TRUE(ui->saleBtn->GetObject().ActiveSelf());
  EXPECT_FALSE(ui->ChangeBtn->GetObject().ActiveSelf());
  // 30% of the full 500 is 150, which leaves 350. The end set at 3600 seconds reads as one full
  // hour in the countdown.
  EXPECT_EQ(ui->saleCostLabel->Text(), "350");
  EXPECT_EQ(ui->saleRatioLabel->Text(), "30%");
  EXPECT_EQ(ui->saleNameLabel->Text(), "Sale ends in 01:00:00");
  Tap(&ui->saleBtn->GetObject());
  auto* ok = ui_->GetPopupObj<ChooseNationOKpopup>(ui::PopupType::ChooseNationOK);
  ASSERT_NE(ok, nullptr);
  EXPECT_EQ(ok->Label_Value->Text(), "350");
  // The event ends while both are open: the next event notice brings the full price back.
  SaleUntil(0);
  // Changing the event data does not redraw the open popups, so the test calls the observers by
  // hand as the notice would. Each popup has its own observer, and both must be told.
  ui->GetObject().GetComponent<ChooseNationObserver>()->OnUpdateSeasonalEventInfo();
  ok->GetObject().GetComponent<ChooseNationOKObserver>()->OnUpdateSeasonalEventInfo();
  EXPECT_TRUE(ui->ChangeBtn->GetObject().ActiveSelf());
  EXPECT_FALSE(ui->saleBtn->GetObject().ActiveSelf());
  EXPECT_EQ(ui->CostIconlabel->Text(), "500");
  EXPECT_EQ(ok->Label_Value->Text(), "500");
}

TEST_F(NationChangeModeTest, ShortOfGoldWithoutTheItemTheGoldShopOpensInsteadOfTheQuestion) {
  Hold(0);
  // The gold, 499, is one short of the price of 500, the closest amount that still has to be
  // turned away.
  SetWallet(50000, 40000, 10000, 5000, 499);
  NationType chosen = NationType::NT_None;
  auto* ui = OpenChange(&chosen);
  ASSERT_NE(ui, nullptr);
  Tap(&ui->ChangeBtn->GetObject());
  EXPECT_FALSE(ui_->IsOpenPopup(ui::PopupType::ChooseNationOK));
  // The hub opens the gold shop once it has fetched the shop's offers.
  EXPECT_NE(std::find(hub_.calls.begin(), hub_.calls.end(), "OpenGoldShop"), hub_.calls.end());
}

TEST_F(NationChangeModeTest, ANationShowsTheGreatManAndUnitItBringsAndHidesWhatItLacks) {
  Hold(0);
  NationType chosen = NationType::NT_None;
  auto* ui = OpenChange(&chosen);
  ASSERT_NE(ui, nullptr);
  struct Case {
    NationType nation;
    const char* greatman;  // nullptr: the panel is hidden
    const char* unit;
  };
  // One popup goes through all cases, so the order matters: Japan shows a great man without a
  // unit, Korea then turns both panels on, and China must turn both off again. A panel left over
  // from the nation before would fail here.
  for (const Case& c : {Case{NationType::NT_Japan, "Old Shipwright", nullptr},
                        Case{NationType::NT_Korea, "Lady of the Lake", "Shinkijun"},
                        Case{NationType::NT_China, nullptr, nullptr}}) {
    ui->SetSelectNation(c.nation);
    SCOPED_TRACE(base::EnumName(c.nation));
    EXPECT_EQ(ui->greatmanPanel->ActiveSelf(), c.greatman != nullptr);
    if (c.greatman) {
      EXPECT_EQ(ui->greatmanNameLabel->Text(), c.greatman);
    }
    EXPECT_EQ(ui->unitPanel->ActiveSelf(), c.unit != nullptr);
    if (c.unit) {
      EXPECT_EQ(ui->unitNameLabel->Text(), c.unit);
    }
    EXPECT_FALSE(ui->Label_BuildingName->Text().empty());
  }
}

TEST_F(NationChoiceTest, TheChosenCivilizationsPicturesAreInColourAndTheOthersGrey) {
  OpenNationChoice(ui::PopupType::ChooseCivilization, [](NationType) {});
  Frames(1);
  auto* ui = ui_->GetPopupObj<ChooseCivilizationUI>(ui::PopupType::ChooseCivilization);
  ASSERT_NE(ui, nullptr);
  // The textures are added by hand so that there is a grey flag to read. They come after the popup
  // has opened, so the East is set again below, although it starts chosen, before its colour is
  // checked.
  auto* east = ui->eastGreatman->AddComponent<widgets::UITexture>();
  auto* west = ui->westUnit->AddComponent<widgets::UITexture>();
  ui->EastToggle->Set(true, true);
  EXPECT_FALSE(east->grey);
  ui->WestToggle->Set(true, true);
  EXPECT_EQ(ui->selectNationType, NationType::NT_West);
  EXPECT_FALSE(west->grey);
  EXPECT_TRUE(east->grey);
}

TEST_F(NationChoiceTest, ANationLabelNamesItsUnitBeforeItsGreatMan) {
  // The label component is registered before any template names it, since the views below ask for
  // it by its type string.
  RegisterNationLabel();
  struct Case {
    const char* settings;
    const char* text;
  };
  // Each settings text is spliced into the label component's JSON, so it has to be a list of
  // fields without a trailing comma. With both fields given the unit wins, and a unit name that is
  // not known leaves the label's own "kept" in place.
  for (const Case& c :
       {Case{R"("unitType": "UT_ShinKiJun")", "Shinkijun"},
        Case{R"("greatManType": "GMT_Greatman05")", "Old Shipwright"},
        Case{R"("unitType": "UT_ShinKiJun", "greatManType": "GMT_Greatman05")", "Shinkijun"},
        Case{R"("unitType": "no such unit")", "kept"}}) {
    SCOPED_TRACE(c.settings);
    const std::string view = std::string(R"({"name": "Label", "components": [)") +
                             R"({"type": "UILabel", "text": "kept"},)" +
                             R"({"type": "ChooseNationLabel", )" + c.settings + "}]}";
    engine::Object* o = widgets::ViewTemplates::InstantiateText(*engine_, view);
    ASSERT_NE(o, nullptr);
    o->SetActive(true);
    Frames(1);
    EXPECT_EQ(o->GetComponent<widgets::UILabel>()->Text(), c.text);
  }
}

}  // namespace
}  // namespace town::testing
