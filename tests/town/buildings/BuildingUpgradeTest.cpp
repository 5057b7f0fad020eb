#include <initializer_list>
#include <limits>
#include <string>

#include "routine/HubAccess.h"
#include "routine/HubCore.h"
#include "rules/device/TableCache.h"
#include "support/CoreServices.h"
#include "tables/groups/EffectTable.h"
#include "tables/groups/NationTable.h"
#include "tables/groups/TechnologyTable.h"

#include "town/buildings/BuildingBuildUI.h"
#include "town/buildings/BuildingTestSupport.h"
#include "town/buildings/BuildingUpgradePopups.h"
#include "town/buildings/BuildingUpgradeUI.h"
#include "town/buildings/CommonConditionIcon.h"
#include "town/buildings/UnlockIcon.h"
#include "ui/Popups.h"
#include "ui/SmallPopups.h"
#include "ui/UseGoldCoinUI.h"

namespace town::testing {
namespace {

using nDataTables::BuildHammerSlot;
using nDataTables::BuildHammerType;
using nDataTables::BuildingState;
using nDataTables::TownBuildHammerWorkState;
using pc::CommandID;

class BuildingUpgradeTest : public BuildingScreenTest {
 protected:
  BuildingUpgradeUI* OpenUpgrade(int pos) {
    const BuildingObj* b = core::GameData::MyTownInfo->GetBuildingObjAt(pos);
    auto* ui = Open<BuildingUpgradeUI>(ui::PopupType::BuildingUpgrade);
    ui->SetData(pos, town_->FindBuildPoint(pos), b, static_cast<BuildingType>(b->Type));
    Frames(1);
    return ui;
  }
  // One ratio effect per group, its effect type numbered after its id.
  struct RatioEffect {
    int id;
    nDataTables::EffectGroupType group;
  };
  static void InstallRatioEffects(std::initializer_list<RatioEffect> list) {
    auto effects = std::make_shared<nDataTables::cEffectTable>();
    for (const RatioEffect& e : list) {
      const auto type = nDataTables::EffectType(e.id - 8100);
      effects->Effect_Attribute.push_back(
          {.EffectTypeID = nDataTables::EffectTypeID(e.id),
           .EffectType = type,
           .EffectArgApplyType = nDataTables::EffectArgApplyType::EAAT_PlusRatio});
      effects->EffectGroupAttribute.push_back({.EffectGroupType = e.group, .EffectType1 = type});
    }
    datatables::Install(effects);
    rules::GameUtils::SetDic_Effect_Attribute();
  }
  MyTownUI* town_ = nullptr;
};

TEST_F(BuildingUpgradeTest, ASingleKindPointBuildsLevelOneAndEveryWayOutRemovesThePreview) {
  // The depot's point allows one kind only: a tap opens its construction at once.
  Buildings().erase(Buildings().begin() + 5);
  town_ = OpenTown();
  enum class Leave { Close, Back, Destroy };
  for (Leave way : {Leave::Close, Leave::Back, Leave::Destroy}) {
    Tap(town_->FindBuildPoint(6));
    auto* ui = ui_->GetPopupObj<BuildingUpgradeUI>(ui::PopupType::BuildingUpgrade);
    ASSERT_NE(ui, nullptr);
    engine::Object* root = &ui->GetObject();
    EXPECT_EQ(Text(root, "Title"), "Build Depot");
    EXPECT_EQ(Text(root, "CurLevel"), "Lv.1 Depot");
    EXPECT_EQ(Text(root, "NextLevel"), "Lv.1 Depot");
    EXPECT_EQ(Text(root, "ImmediateButton/Label"), "Build now");
    EXPECT_EQ(Text(root, "UpgradeButton/Label"), "Build");
    EXPECT_EQ(Text(town_->FindBuildPoint(6), "building/buildingobj/Level"), "1");
    if (way == Leave::Close) ui->OnClickCloseAllButton();
    if (way == Leave::Back) widgets::ScreenDriver(*engine_).Back();
    if (way == Leave::Destroy) engine_->Destroy(root);
    Frames(2);
    EXPECT_EQ(town_->FindBuildPoint(6)->Find("building"), nullptr) << static_cast<int>(way);
    ui_->CloseAllPopup();
    Frames(1);
  }
}

TEST_F(BuildingUpgradeTest,
       APrerequisiteBeingRaisedFollowsItsSlotAndOffersTheFreeFinishInsideTheWindow) {
  // The gate goes from 2 to 3 on the permanent slot; the castle's level 4 needs it at 3.
  Buildings()[1].State = static_cast<uint16_t>(BuildingState::BuildingState_Upgrading);
  const pc::HammerObj busy = Hammer(BuildHammerType::BHT_Permanent, BuildHammerSlot::BHS_First,
                                    TownBuildHammerWorkState::TBHWS_Upgrading, 2, 600 * kSec);
  SetHammers({busy});
  town_ = OpenTown();
  BuildingUpgradeUI* ui = OpenUpgrade(1);
  auto* row = ui->GetObject().Find("Grid/2")->GetComponent<CommonConditionIcon>();
  ASSERT_NE(row, nullptr);
  // The work-slot row that came first gave way to the gate's row, which now follows the slot.
  EXPECT_EQ(ui->GetObject().Find("Grid/1"), nullptr);
  EXPECT_EQ(row->ConditionType, CommonConditionIcon::eType::Hammer);
  ASSERT_EQ(ui->updateBuildConditionIconDic.count(busy.Slot), 1u);
  EXPECT_EQ(ui->updateBuildConditionIconDic[busy.Slot].Get(), &row->GetObject());
  struct Case {
    int64_t remainSec;
    std::string explain;
  };
  // F = 300 s: the finish is free up to F itself, as the server takes it.
  for (const Case& c : {Case{301, "Finish with gold"}, Case{300, "Finish free"},
                        Case{299, "Finish free"}, Case{0, "Finish free"}}) {
    row->OnUpdateHammerTimer(busy, c.remainSec * kSec);
    EXPECT_EQ(Text(&row->GetObject(), "Explain"), c.explain) << c.remainSec;
  }
  row->OnUpdateHammerTimer(busy, 299 * kSec);
  EXPECT_NE(Text(&row->GetObject(), "Title").find("04:59"), std::string::npos);
  Tap(row->GetObject().Find("Button"));
  EXPECT_EQ(Sent(CommandID::FinishHammerTaskFree), 1u);
  row->OnUpdateHammerTimer(busy, 301 * kSec);
  Tap(row->GetObject().Find("Button"));
  EXPECT_TRUE(ui_->IsOpenPopup(ui::PopupType::UseGoldCoin));
  EXPECT_EQ(Sent(CommandID::FinishHammerTask), 0u);
}

TEST_F(BuildingUpgradeTest,
       TheImmediatePriceAddsTimeBeyondTheWindowShortfallRowGoldAndMissingItems) {
  Buildings()[1].Level = 3;  // the castle's level 4 may go ahead
  struct Case {
    float workAmount;
    int64_t rowGold;
    int64_t food;  // held; level 4 needs 1,600
    nDataTables::ItemType item;
    int itemCount;
    int64_t price;
  };
  using nDataTables::ItemType;
  const Case cases[] = {
      {240, 0, 50000, ItemType::IT_None, 0, 0},    // inside the free window: free
      {3900, 0, 50000, ItemType::IT_None, 0, 20},  // an hour beyond it: 20 coins
      {3900, 7, 600, ItemType::IT_None, 0, 28},    // + 1 for 1,000 food, + 7 of the row
      {3900, 7, 600, ItemType::IT_Food1, 3, 58},   // + 3 items not held at 10 each
  };
  town_ = OpenTown();
  for (const Case& c : cases) {
    nDataTables::cBuild_Buildings* row = Row(BuildingType::BT_Castle, 4);
    row->WorkAmount = c.workAmount;
    row->GoldCoin = c.rowGold;
    row->BuildUseItem = c.item;
    row->BuildUseItemCount = c.itemCount;
    SetWallet(c.food, 40000, 10000, 5000, 500);
    BuildingUpgradeUI* ui = OpenUpgrade(1);
    EXPECT_EQ(ui->GetNeedGoldCoin(), c.price) << c.workAmount << " " << c.food;
    EXPECT_EQ(ui->GetObject().Find("ImmediateButton/Free")->ActiveSelf(), c.price < 1);
    EXPECT_EQ(ui->GetObject().Find("ImmediateButton/Price")->ActiveSelf(), c.price > 0);
    ui_->CloseAllPopup();
    Frames(1);
  }
  // A price of 0 goes out at once, with no confirmation.
  Row(BuildingType::BT_Castle, 4)->WorkAmount = 240;
  Row(BuildingType::BT_Castle, 4)->GoldCoin = 0;
  Row(BuildingType::BT_Castle, 4)->BuildUseItem = ItemType::IT_None;
  SetWallet(50000, 40000, 10000, 5000, 500);
  BuildingUpgradeUI* ui = OpenUpgrade(1);
  Tap(ui->GetObject().Find("ImmediateButton"));
  EXPECT_EQ(Sent(CommandID::UpgradeBuildingImmediately), 1u);
  EXPECT_FALSE(ui_->IsOpenPopup(ui::PopupType::UseGoldCoin));
}

TEST_F(BuildingUpgradeTest, ABusyPermanentSlotAsksForRentalTimeTheWorkNeedsBeyondThePeriodSlot) {
  Buildings()[1].Level = 3;
  Row(BuildingType::BT_Castle, 4)->WorkAmount = 3 * 3600;  // three hours
  const int64_t now = 1000 * kSec;
  svc_.net.tick = now;
  services_.transport.serverTick = now;
  struct Case {
    bool permanentBusy;
    int64_t rentalLeftSec;  // < 0: the rental has run out
    int64_t askedSec;       // 0: no rental asked
    bool periodBusy = false;
    std::size_t sent = 1;  // upgrades sent when no rental is asked
  };
  const Case cases[] = {
      {true, 2 * 3600, 3600},        // an hour short
      {true, 3 * 3600, 0},           // the rental covers the work
      {true, -60, 3 * 3600},         // expired: the whole work time
      {false, -60, 0},               // the permanent slot takes it; the period is not asked
      {true, 3 * 3600, 0, true, 0},  // both slots busy: nothing at all
  };
  town_ = OpenTown();
  for (const Case& c : cases) {
    const auto permanentState = c.permanentBusy ? TownBuildHammerWorkState::TBHWS_Upgrading
                                                : TownBuildHammerWorkState::TBHWS_Idle;
    SetHammers({Hammer(BuildHammerType::BHT_Permanent, BuildHammerSlot::BHS_First, permanentState,
                       c.permanentBusy ? 11 : 0, now + 60 * kSec),
                Hammer(BuildHammerType::BHT_Period, BuildHammerSlot::BHS_Second,
                       c.periodBusy ? TownBuildHammerWorkState::TBHWS_Upgrading
                                    : TownBuildHammerWorkState::TBHWS_Idle,
                       c.periodBusy ? 3 : 0, c.periodBusy ? now + 60 * kSec : 0,
                       c.rentalLeftSec > 0, now + c.rentalLeftSec * kSec)});
    svc_.net.sent.clear();
    BuildingUpgradeUI* ui = OpenUpgrade(1);
    ui->SelectUpgradeBtn();
    Frames(1);
    auto* buy = ui_->GetPopupObj<BuyHammerUI>(ui::PopupType::BuyHammer);
    if (c.askedSec > 0) {
      ASSERT_NE(buy, nullptr) << c.rentalLeftSec;
      // One 48-hour item covers an hour and three hours alike.
      EXPECT_EQ(buy->needItemCount, 1);
      EXPECT_EQ(buy->needGoldCoin, 100);
      EXPECT_NE(Text(&buy->GetObject(), "Explain").find("48"), std::string::npos);
      EXPECT_EQ(Sent(CommandID::UpgradeBuilding), 0u);
    } else {
      EXPECT_EQ(buy, nullptr) << c.rentalLeftSec;
      EXPECT_EQ(Sent(CommandID::UpgradeBuilding), c.sent) << c.rentalLeftSec;
      EXPECT_EQ(ui_->IsOpenPopup(ui::PopupType::BuildingUpgrade), c.sent == 0) << c.periodBusy;
      EXPECT_FALSE(ui_->IsOpenPopup(ui::PopupType::BuyNeedResources));
    }
    ui_->CloseAllPopup();
    Frames(1);
  }
}

TEST_F(BuildingUpgradeTest, RentalItemsAreWholeAndOneSecondMoreBuysAnother) {
  SetHammers({Hammer(BuildHammerType::BHT_Period, BuildHammerSlot::BHS_Second,
                     TownBuildHammerWorkState::TBHWS_Idle, 0, 0, false)});
  town_ = OpenTown();
  struct Case {
    int64_t need;
    int items;
  };
  for (const Case& c : {Case{3 * 3600 * kSec, 1}, Case{172800 * kSec, 1},
                        Case{(172800 + 1) * kSec, 2}, Case{0, 1}}) {
    auto* buy = Open<BuyHammerUI>(ui::PopupType::BuyHammer);
    buy->SetData(c.need);
    EXPECT_EQ(buy->needItemCount, c.items) << c.need;
    EXPECT_EQ(buy->needGoldCoin, 100 * c.items);
    ui_->CloseAllPopup();
    Frames(1);
  }
  // Enough gold rents; too little opens the gold offer instead.
  auto* buy = Open<BuyHammerUI>(ui::PopupType::BuyHammer);
  buy->SetData(3600 * kSec);
  buy->OnClickOKBtn();
  EXPECT_EQ(Sent(CommandID::ExtendPeriodHammerByGoldCoin), 1u);
  SetWallet(0, 0, 0, 0, 99);
  buy = Open<BuyHammerUI>(ui::PopupType::BuyHammer);
  buy->SetData(3600 * kSec);
  buy->OnClickOKBtn();
  EXPECT_EQ(Sent(CommandID::ExtendPeriodHammerByGoldCoin), 1u);
}

// Effects that take the building speed to 0 leave a build that never ends: it has no gold price
// and no finish-now button (it once offered to finish for about one coin).
TEST_F(BuildingUpgradeTest, ABuildThatNeverEndsHasNoFinishNowButton) {
  InstallRatioEffects({{9001, nDataTables::EffectGroupType::EG_BuildingUpgradeSpeed}});
  auto buffs = std::make_shared<pc::RspMyBuffEffectInfo_data>();
  buffs->BuffEffectInfo->LordEffectList = std::vector<pc::Effect>{{9001, -100.0f}};
  core::GameData::MyTownInfo->MyBuffEffectInfo_data = buffs;
  Buildings()[1].Level = 3;
  town_ = OpenTown();
  BuildingUpgradeUI* ui = OpenUpgrade(1);
  EXPECT_EQ(ui->GetNeedGoldCoin(), std::nullopt);
  EXPECT_FALSE(ui->GetObject().Find("ImmediateButton")->ActiveSelf());
  buffs->BuffEffectInfo->LordEffectList = std::vector<pc::Effect>{};
  ui_->CloseAllPopup();
  Frames(1);
  ui = OpenUpgrade(1);
  EXPECT_TRUE(ui->GetObject().Find("ImmediateButton")->ActiveSelf());
  rules::GameUtils::SetDic_Effect_Attribute();
}

TEST_F(BuildingUpgradeTest, TheCastleToTheShieldLevelWarnsFirstAndMissingResourcesOpenThePurchase) {
  // Castle 5 -> 6 under the beginner shield.
  Buildings()[0].Level = 5;
  Buildings()[1].Level = 5;
  nDataTables::cBuild_Buildings six = *Row(BuildingType::BT_Castle, 4);
  six.Level = 6;
  BuildingSheets().Build_Buildings.push_back(six);
  SetBuff(nDataTables::BuffEffectIDType::BEIT_Beginner_Shield, 3600 * kSec);
  town_ = OpenTown();
  BuildingUpgradeUI* ui = OpenUpgrade(1);
  ui->OnClickUpgradeButton();
  Frames(1);
  auto* ok = ui_->GetPopupObj<ui::OKPopup>(ui::PopupType::OK);
  ASSERT_NE(ok, nullptr);
  EXPECT_EQ(ok->TitleLabel->Text(), "Beginner shield");
  EXPECT_EQ(ok->ExplainLabel->Text(), "Raising the castle to this level ends the beginner shield.");
  EXPECT_EQ(ok->OKBtnLabel->Text(), "OK");
  EXPECT_EQ(Sent(CommandID::UpgradeBuilding), 0u);
  ok->OnClickOKButton();
  Frames(1);
  EXPECT_EQ(Sent(CommandID::UpgradeBuilding), 1u);

  // Without the shield, and short of food: the button stays enabled and opens the purchase.
  core::GameData::MyTownInfo->MyBuffEffectInfo_data = nullptr;
  SetWallet(10, 40000, 10000, 5000, 500);
  ui = OpenUpgrade(1);
  EXPECT_TRUE(ui->UpgradeButton->IsEnabled());
  ui->OnClickUpgradeButton();
  Frames(1);
  EXPECT_FALSE(ui_->IsOpenPopup(ui::PopupType::OK));
  EXPECT_TRUE(ui_->IsOpenPopup(ui::PopupType::BuyNeedResources));
}

// A prerequisite being pulled down no longer counts, so neither action is offered.
TEST_F(BuildingUpgradeTest, APrerequisiteBeingDemolishedDisablesBothActions) {
  Buildings()[1].Level = 3;  // the gate the castle's level 4 needs
  const uint16_t standing = Buildings()[1].State;
  town_ = OpenTown();
  for (const uint16_t state :
       {standing, static_cast<uint16_t>(BuildingState::BuildingState_Demolishing)}) {
    Buildings()[1].State = state;
    BuildingUpgradeUI* ui = OpenUpgrade(1);
    const bool met = state == standing;
    EXPECT_EQ(ui->CheckBuildingTree(), met);
    EXPECT_EQ(ui->UpgradeButton->IsEnabled(), met);
    EXPECT_EQ(ui->ImmediateButton->IsEnabled(), met);
    ui_->CloseAllPopup();
    Frames(1);
  }
}

// The confirmation reads the wallet again when pressed; a castle level that opens a new age
// closes the screen with the immediate request, any other level keeps it for the next one.
TEST_F(BuildingUpgradeTest, TheImmediateConfirmationRechecksTheGoldAndANewAgeClosesTheScreen) {
  Buildings()[1].Level = 3;
  nDataTables::cBuild_Buildings* four = Row(BuildingType::BT_Castle, 4);
  four->WorkAmount = 3900;  // 20 coins
  nDataTables::cBuild_Buildings five = *four;
  five.Level = 5;
  BuildingSheets().Build_Buildings.push_back(five);
  const auto nations = datatables::NationTable();
  town_ = OpenTown();
  auto confirm = [&] {
    BuildingUpgradeUI* ui = OpenUpgrade(1);
    Tap(ui->GetObject().Find("ImmediateButton"));
    Frames(1);
    auto* use = ui_->GetPopupObj<ui::UseGoldCoinUI>(ui::PopupType::UseGoldCoin);
    EXPECT_NE(use, nullptr);
    return use;
  };

  ui::UseGoldCoinUI* use = confirm();
  ASSERT_NE(use, nullptr);
  SetWallet(50000, 40000, 10000, 5000, 19);  // spent elsewhere while it was open
  test::FakeHub hub;
  core::services::Hub* previous = core::services::Set<core::services::Hub>(&hub);
  use->OnClickOKButton();
  core::services::Set<core::services::Hub>(previous);
  Frames(1);
  EXPECT_EQ(Sent(CommandID::UpgradeBuildingImmediately), 0u);
  EXPECT_EQ(hub.buyGoldReasons,
            std::vector{nDataTables::BuyGoldActionType::BGAT_Immediately_Build});
  ui_->CloseAllPopup();
  Frames(1);

  struct Case {
    int ageLevel;
    bool closes;
  };
  SetWallet(50000, 40000, 10000, 5000, 500);
  for (const Case& c : {Case{6, false}, Case{4, true}}) {
    auto withAge = std::make_shared<nDataTables::cNationTable>(*nations);
    withAge->Ages.push_back({.BuildingType = BuildingType::BT_Castle,
                             .AgeReqLv = c.ageLevel,
                             .SelectNation = nDataTables::SelectNationType::SNT_NotSelect});
    datatables::Install(withAge);
    svc_.net.sent.clear();
    use = confirm();
    ASSERT_NE(use, nullptr);
    use->OnClickOKButton();
    Frames(1);
    EXPECT_EQ(Sent(CommandID::UpgradeBuildingImmediately), 1u) << c.ageLevel;
    EXPECT_EQ(ui_->IsOpenPopup(ui::PopupType::BuildingUpgrade), !c.closes) << c.ageLevel;
    ui_->CloseAllPopup();
    Frames(1);
  }
  datatables::Install(nations);
}

// The unmet row shares its key with the HUD's lord line, whose text puts the level first.
TEST_F(BuildingUpgradeTest, AnUnmetBuildingRowReadsTheLevelBeforeTheName) {
  Buildings()[1].Level = 2;
  town_ = OpenTown();
  BuildingUpgradeUI* ui = OpenUpgrade(1);
  EXPECT_EQ(Text(&ui->GetObject(), "Grid/1/Title"), "Lv.3 Gate");
}

TEST_F(BuildingUpgradeTest, UpgradeThroughTheRingSendsTheRequestAndTheReplyStartsTheGauge) {
  Buildings()[1].Level = 3;
  town_ = OpenTown();
  // The UI test's hub is a fake: the real one is the observer list the reply reaches.
  routine::HubCore* hub = routine::Hub<routine::HubCore>();
  hub->AttachGameNotification(*town_);
  Tap(town_->FindBuildPoint(1));
  engine::Object* ring = town_->curBuildingBtns.Get();
  ASSERT_NE(ring, nullptr);
  Tap(ring->Find("4"));
  engine::Object* popup = ui_->GetPopupObj(ui::PopupType::BuildingUpgrade);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(Text(popup, "Grid/1/Title"), "Gate Lv.3");  // met
  EXPECT_EQ(Text(popup, "Grid/2/Title"), "50,000/1,600");
  EXPECT_EQ(Text(popup, "UpgradeButton/time"), "04:00");
  EXPECT_TRUE(svc_.net.sent.empty());  // nothing goes out before the confirmation
  Tap(popup->Find("UpgradeButton"));
  ASSERT_EQ(Sent(CommandID::UpgradeBuilding), 1u);
  EXPECT_EQ(svc_.net.Request<pc::ReqUpgradeBuilding_data>(0)->BuildingPos, 1);
  EXPECT_FALSE(ui_->IsOpenPopup(ui::PopupType::BuildingUpgrade));
  auto rsp = std::make_shared<pc::RspUpgradeBuilding_data>();
  rsp->HammerSlot = 2;
  rsp->EndTick = svc_.net.tick + 600 * kSec;
  svc_.net.Reply(0, rsp);
  Frames(1);
  EXPECT_NE(town_->FindBuildingParts(1, "upgradeGauge"), nullptr);
  hub->DetachGameNotification(*town_);
}

}  // namespace
}  // namespace town::testing

namespace town::testing {
namespace {

TEST_F(BuildingUpgradeTest, TheUnlockPanelKeepsItsIndexAndItsCardClosesByItself) {
  // The castle's level 2 opens the archery barrack: one entry, so no arrows.
  Buildings()[0].Level = 1;
  Buildings()[1].Level = 1;
  town_ = OpenTown();
  BuildingUpgradeUI* ui = OpenUpgrade(1);
  ASSERT_EQ(ui->nextOpenInfoList.size(), 1u);
  EXPECT_FALSE(ui->GetObject().Find("OpenInfo/Icon/Arrows")->ActiveSelf());
  EXPECT_EQ(Text(&ui->GetObject(), "OpenInfo/Icon/Name"), "Archery Barrack");
  EXPECT_EQ(Text(&ui->GetObject(), "OpenInfo/Icon/Count"), "1 / 1");
  ui->SelectLeftOpenInfoBtn();
  ui->SelectRightOpenInfoBtn();
  EXPECT_EQ(ui->nextOpenInfoIdx, 0);
  ui->SelectOpenInfoBtn();
  Frames(1);
  auto* card = ui_->GetPopupObj<BuildingUpgradeOpenInfoUI>(ui::PopupType::BuildingUpgradeOpenInfo);
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(card->ExplainLabel->Text(), "Trains archers.");
  Frames(80);  // 2.7 s
  EXPECT_TRUE(ui_->IsOpenPopup(ui::PopupType::BuildingUpgradeOpenInfo));
  Frames(15);
  EXPECT_FALSE(ui_->IsOpenPopup(ui::PopupType::BuildingUpgradeOpenInfo));
  EXPECT_TRUE(ui_->IsOpenPopup(ui::PopupType::BuildingUpgrade));
}

// One castle level short of a new age an unlocked building whose icon row asks for it shows the
// common picture; inside one age, or without the flag, the age's own icon. A text card shows its
// name and explanation and leaves the three pictures as the template has them.
TEST_F(BuildingUpgradeTest, UnlockPicturesFollowTheNextAgeAndATextCardShowsOnlyItsWords) {
  for (auto& row : BuildingSheets().BuildingIconMapping_DATA) {
    if (row.BuildingType == BuildingType::BT_Farm) {
      row.IsUseCommonImg = 1;
      row.CommonImageName = "Common_Farm";
    }
  }
  town_ = OpenTown();
  auto* card = Open<BuildingUpgradeOpenInfoUI>(ui::PopupType::BuildingUpgradeOpenInfo);
  Frames(1);
  struct Case {
    int castle;
    bool common;
  };
  for (const Case& c : {Case{3, false}, Case{10, true}, Case{11, false}, Case{20, true}}) {
    Buildings()[0].Level = c.castle;
    SetUnlockBuildingIcon(card->ImageSprite_build.Get(), BuildingType::BT_Farm);
    EXPECT_EQ(card->ImageSprite_build->SpriteName() == "Common_Farm", c.common) << c.castle;
  }
  Buildings()[0].Level = 10;
  SetUnlockBuildingIcon(card->ImageSprite_build.Get(), BuildingType::BT_Gate);
  EXPECT_NE(card->ImageSprite_build->SpriteName(), "");
  EXPECT_NE(card->ImageSprite_build->SpriteName(), "Common_Farm");

  nDataTables::cBuildnextLevelInfo_Buildings text;
  text.BuildBuildingInfoType = nDataTables::BuildBuildingInfoType::BBIT_Text;
  text.NextLevelInfoStringDataName = "String_UI_BuildingBuild";
  text.OpenFuncNameString = 90001;
  text.OpenFuncExplainString = 90001;
  const bool build = card->ImageSprite_build->GetObject().ActiveSelf();
  const bool unit = card->ImageSprite_unit->GetObject().ActiveSelf();
  card->SetData(text);
  EXPECT_EQ(card->NameLabel->Text(), "No data");
  EXPECT_EQ(card->ExplainLabel->Text(), "No data");
  EXPECT_EQ(card->ImageSprite_build->GetObject().ActiveSelf(), build);
  EXPECT_EQ(card->ImageSprite_unit->GetObject().ActiveSelf(), unit);
}

TEST_F(BuildingUpgradeTest, AWorkThatNeverEndsShowsTheLongestTimeInsteadOfOverflowing) {
  Row(BuildingType::BT_Castle, 4)->WorkAmount = std::numeric_limits<float>::infinity();
  town_ = OpenTown();
  BuildingUpgradeUI* ui = OpenUpgrade(1);
  EXPECT_GT(ui->GetWholeWorkSeconds(), int64_t{1} << 32);
  EXPECT_FALSE(Text(&ui->GetObject(), "UpgradeButton/time").empty());
}

}  // namespace
}  // namespace town::testing

namespace town::testing {
namespace {

TEST_F(BuildingUpgradeTest, TheBuildingsOwnFinishedWorkShowsTheFollowingLevelWithoutClosing) {
  Buildings()[0].Level = 2;
  Buildings()[0].State = static_cast<uint16_t>(BuildingState::BuildingState_Upgrading);
  town_ = OpenTown();
  BuildingUpgradeUI* ui = OpenUpgrade(1);
  EXPECT_EQ(Text(&ui->GetObject(), "NextLevel"), "Lv.3 Castle");
  Buildings()[0].Level = 3;
  Buildings()[0].State = 0;
  ui->OnFinishHammerTimer(Hammer(BuildHammerType::BHT_Permanent, BuildHammerSlot::BHS_First,
                                 TownBuildHammerWorkState::TBHWS_Idle, 1));
  Frames(1);
  EXPECT_TRUE(ui_->IsOpenPopup(ui::PopupType::BuildingUpgrade));
  EXPECT_EQ(Text(&ui->GetObject(), "CurLevel"), "Lv.3 Castle");
  EXPECT_EQ(Text(&ui->GetObject(), "NextLevel"), "Lv.4 Castle");
}

}  // namespace
}  // namespace town::testing

namespace town::testing {
namespace {

TEST_F(BuildingUpgradeTest, AResourceRowTurnsMetOnTheWalletHookAndLosesItsShopButton) {
  Buildings()[1].Level = 3;
  SetWallet(100, 40000, 10000, 5000, 500);  // level 4 needs 1,600 food
  town_ = OpenTown();
  BuildingUpgradeUI* ui = OpenUpgrade(1);
  Frames(1);  // the rows register with the hub when they start
  engine::Object* food = ui->GetObject().Find("Grid/2");
  ASSERT_NE(food, nullptr);
  auto* row = food->GetComponent<CommonConditionIcon>();
  ASSERT_EQ(row->ConditionType, CommonConditionIcon::eType::Resource);
  EXPECT_FALSE(row->bCorrect);
  EXPECT_EQ(Text(food, "Title"), "100/[FF2424]1,600");
  EXPECT_TRUE(food->Find("Button")->ActiveSelf());
  SetWallet(2000, 40000, 10000, 5000, 500);
  hub_.list.Notify([](core::GameNotification& v) { v.OnUpdateWalletInfo(); });
  Frames(1);
  EXPECT_TRUE(row->bCorrect);
  EXPECT_EQ(Text(food, "Title"), "2,000/1,600");
  EXPECT_FALSE(food->Find("Button")->ActiveSelf());
  // The screen's own price follows the same hook: nothing is missing any more.
  EXPECT_EQ(ui->GetNeedGoldCoin(), 0);
}

}  // namespace
}  // namespace town::testing

namespace town::testing {
namespace {

TEST_F(BuildingUpgradeTest, ANeverBuiltPrerequisiteGoesToTheFirstFreeOwnedPointAndItsBuildMenu) {
  // The farm's level 4 now also needs a lumber camp, and the town has none: points 12 and 13
  // of the out-field group are free, 12 comes first.
  Buildings().erase(Buildings().begin() + 7);
  Row(BuildingType::BT_Farm, 4)->BuildTree2 = BuildingType::BT_LumberCamp;
  Row(BuildingType::BT_Farm, 4)->BuildingLevel2 = 1;
  auto lord = std::make_shared<pc::RspMyLordInfo_data>();
  lord->LordInfo = std::make_shared<pc::MyLordObj>();
  lord->LordInfo->OwnedBuildingPointList = std::vector<uint16_t>{1, 2};
  core::GameData::MyTownInfo->MyLordInfo_data = lord;
  town_ = OpenTown();
  BuildingUpgradeUI* ui = OpenUpgrade(11);
  engine::Object* lumber = ui->GetObject().Find("Grid/2");
  ASSERT_NE(lumber, nullptr);
  EXPECT_EQ(Text(lumber, "Explain"), "Not met yet");
  Tap(lumber->Find("Button"));
  Frames(1);
  EXPECT_FALSE(ui_->IsOpenPopup(ui::PopupType::BuildingUpgrade));
  auto* menu = ui_->GetPopupObj<BuildingBuildUI>(ui::PopupType::BuildingBuild);
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->curBuildPointIdx, 12);
  ASSERT_NE(menu->curBuild_building, nullptr);
  EXPECT_EQ(menu->curBuild_building->BuildingType, BuildingType::BT_LumberCamp);
  EXPECT_TRUE(menu->GetObject().Find("Grid/8/TargetEff")->ActiveSelf());
}

// A technology the level needs whose research is done waiting to be collected: the row says so
// and its red button collects it.
TEST_F(BuildingUpgradeTest, ADoneResearchOfTheNeededTechnologyIsCollectedFromItsRow) {
  const auto techs = datatables::TechnologyTable();
  ASSERT_TRUE(techs && !techs->Technology_Attribute.empty());
  const auto tech = techs->Technology_Attribute.front().TechnologyType;
  const BuildingObj* castle = core::GameData::MyTownInfo->GetBuildingObjAt(1);
  ASSERT_NE(castle, nullptr);
  auto* next = Row(BuildingType::BT_Castle, castle->Level + 1);
  ASSERT_NE(next, nullptr);
  next->TechnologyTree1 = tech;
  next->TechnologyLevel1 = 1;
  auto rsp = std::make_shared<pc::RspMyTownTechResearchInfo_data>();
  rsp->Info = std::make_shared<pc::TownTechResearchInfo>();
  rsp->Info->State =
      static_cast<uint16_t>(nDataTables::TownTechResearchWorkState::TTRWS_ResearchDone);
  rsp->Info->Tech = std::make_shared<pc::TechnologyInfo>();
  rsp->Info->Tech->TechnologyType = static_cast<uint16_t>(tech);
  rsp->Info->Tech->Level = 1;
  core::GameData::MyTownInfo->MyTownTechResearchInfo_data = rsp;
  town_ = OpenTown();
  BuildingUpgradeUI* ui = OpenUpgrade(1);
  CommonConditionIcon* row = nullptr;
  for (engine::Object* c : ui->GetObject().Find("Grid")->Children()) {
    auto* icon = c->GetComponent<CommonConditionIcon>();
    if (icon && icon->ConditionType == CommonConditionIcon::eType::TownTech) row = icon;
  }
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(Text(&row->GetObject(), "Explain"), "Research done: collect it");
  Tap(row->GetObject().Find("Button"));
  EXPECT_EQ(Sent(CommandID::CollectTownTech), 1u);
}

// A technology with a second attribute row is named by its first, as the academy names it.
TEST_F(BuildingUpgradeTest, ANeededTechnologyWithTwoRowsIsNamedByItsFirst) {
  auto techs = datatables::TechnologyTable();
  ASSERT_TRUE(techs && !techs->Technology_Attribute.empty());
  const nDataTables::cTechnology_Attribute first = techs->Technology_Attribute.front();
  nDataTables::cTechnology_Attribute second = first;
  for (const auto& other : techs->Technology_Attribute)
    if (other.TechNameStringKey != first.TechNameStringKey)
      second.TechNameStringKey = other.TechNameStringKey;  // another technology's name
  ASSERT_NE(second.TechNameStringKey, first.TechNameStringKey);
  techs->Technology_Attribute.push_back(second);
  const BuildingObj* castle = core::GameData::MyTownInfo->GetBuildingObjAt(1);
  ASSERT_NE(castle, nullptr);
  auto* next = Row(BuildingType::BT_Castle, castle->Level + 1);
  ASSERT_NE(next, nullptr);
  next->TechnologyTree1 = first.TechnologyType;
  next->TechnologyLevel1 = 1;
  town_ = OpenTown();
  BuildingUpgradeUI* ui = OpenUpgrade(1);
  techs->Technology_Attribute.pop_back();
  CommonConditionIcon* row = nullptr;
  for (engine::Object* c : ui->GetObject().Find("Grid")->Children()) {
    auto* icon = c->GetComponent<CommonConditionIcon>();
    if (icon && icon->ConditionType == CommonConditionIcon::eType::TownTech) row = icon;
  }
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->ConditionTechName,
            text::QorLocal::Format("String_Name_Technology", first.TechNameStringKey));
  EXPECT_NE(row->ConditionTechName,
            text::QorLocal::Format("String_Name_Technology", second.TechNameStringKey));
}

TEST_F(BuildingUpgradeTest, AWorkSlotRowOfABuildingUnderConstructionCountsLevelOne) {
  Buildings().push_back(Building(13, BuildingType::BT_Farm, 0,
                                 static_cast<uint16_t>(BuildingState::BuildingState_Upgrading)));
  SetHammers({Hammer(BuildHammerType::BHT_Permanent, BuildHammerSlot::BHS_First,
                     TownBuildHammerWorkState::TBHWS_Upgrading, 13, 600 * kSec)});
  town_ = OpenTown();
  BuildingUpgradeUI* ui = OpenUpgrade(2);
  auto* row = ui->GetObject().Find("Grid/1")->GetComponent<CommonConditionIcon>();
  ASSERT_EQ(row->ConditionType, CommonConditionIcon::eType::Hammer);
  EXPECT_EQ(row->ConditionBuildingName, "Farm");
  EXPECT_EQ(row->ConditionBuildingLevel, 1);
  EXPECT_EQ(ui->updateBuildConditionIconDic.count(row->ConditionHammer.Slot), 1u);
}

}  // namespace
}  // namespace town::testing

namespace town::testing {
namespace {

TEST_F(BuildingUpgradeTest, TheShippedTemplateHoldsEveryPartAndBuildsWithoutAWarning) {
  town_ = OpenTown();  // registers the town's popups and their template kinds
  test::LogCapture logs;
  engine::Object* obj =
      widgets::ViewTemplates::Instantiate(*engine_, "UI/Building/BuildingUpgradePopup", nullptr);
  ASSERT_NE(obj, nullptr);
  auto* view = obj->AddComponent<BuildingUpgradeUI>();
  view->BindParts();
  for (const auto* part : view->Parts()) EXPECT_FALSE(part->Synthesized()) << part->Path();
  for (const auto& line : logs.Lines()) {
    EXPECT_NE(line.level, engine::LogLevel::Warning) << line.text;
  }
  engine_->Destroy(obj);
  Frames(1);
}

}  // namespace
}  // namespace town::testing

namespace town::testing {
namespace {

// Effects that change while the screen is open reprice the rows and the work time at once.
TEST_F(BuildingUpgradeTest, AnEffectChangeWhileOpenRecomputesNeedsAndWorkTime) {
  InstallRatioEffects({{9001, nDataTables::EffectGroupType::EG_BuildingUpgradeSpeed},
                       {9002, nDataTables::EffectGroupType::EG_BuildFoodResource}});
  auto buffs = std::make_shared<pc::RspMyBuffEffectInfo_data>();
  core::GameData::MyTownInfo->MyBuffEffectInfo_data = buffs;
  Buildings()[1].Level = 3;
  SetWallet(100, 40000, 10000, 5000, 500);  // level 4 needs 1,600 food
  town_ = OpenTown();
  BuildingUpgradeUI* ui = OpenUpgrade(1);
  Frames(1);
  const int64_t before = ui->GetWholeWorkSeconds();
  const std::string timeBefore = Text(&ui->GetObject(), "UpgradeButton/time");
  EXPECT_EQ(Text(ui->GetObject().Find("Grid/2"), "Title"), "100/[FF2424]1,600");
  buffs->BuffEffectInfo->LordEffectList = std::vector<pc::Effect>{{9001, 100.0f}, {9002, -50.0f}};
  hub_.list.Notify([](core::GameNotification& v) { v.OnChangeEffect(); });
  Frames(1);
  EXPECT_EQ(ui->GetWholeWorkSeconds(), before / 2);
  EXPECT_NE(Text(&ui->GetObject(), "UpgradeButton/time"), timeBefore);
  EXPECT_EQ(Text(ui->GetObject().Find("Grid/2"), "Title"), "100/[FF2424]800");
  buffs->BuffEffectInfo->LordEffectList = std::vector<pc::Effect>{};
  rules::GameUtils::SetDic_Effect_Attribute();
}

}  // namespace
}  // namespace town::testing

namespace town::testing {
namespace {

// The castle's level 4 needs the gate at 3; the gate at 1 is busy with its own work, so the
// go-to cannot open its screen and shows the point with its marker instead.
TEST_F(BuildingUpgradeTest, AGoToOnABusyPrerequisiteShowsItsPointWithTheMarker) {
  Buildings()[1].Level = 1;
  Buildings()[1].State = static_cast<uint16_t>(BuildingState::BuildingState_Upgrading);
  SetHammers({Hammer(BuildHammerType::BHT_Permanent, BuildHammerSlot::BHS_First,
                     TownBuildHammerWorkState::TBHWS_Upgrading, 2, 600 * kSec)});
  town_ = OpenTown();
  BuildingUpgradeUI* ui = OpenUpgrade(1);
  engine::Object* gate = ui->GetObject().Find("Grid/2");  // after the work-slot row
  ASSERT_NE(gate, nullptr);
  EXPECT_EQ(gate->GetComponent<CommonConditionIcon>()->ConditionType,
            CommonConditionIcon::eType::Building);
  EXPECT_TRUE(gate->Find("Button")->ActiveSelf());
  Tap(gate->Find("Button"));
  Frames(30);  // the 0.3 s camera move
  EXPECT_FALSE(ui_->IsOpenPopup(ui::PopupType::BuildingUpgrade));
  engine::Object* marker = town_->FindBuildPoint(2)->Find("parts/buildingPointer");
  ASSERT_NE(marker, nullptr);
  EXPECT_TRUE(marker->ActiveSelf());
}

}  // namespace
}  // namespace town::testing
