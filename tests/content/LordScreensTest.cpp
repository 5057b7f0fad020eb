// The lord's profile, item shop and level-up popup on the shipped sheets and texts: the bars at
// the last level and over the stamina cap, the cap a level-up brings, the shop's rows by what
// the lord holds and may buy, and the level-up's points and rewards.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "content/lord/FriendListPopup.h"
#include "content/lord/LordDetailInfoUI.h"
#include "content/lord/LordInfoUI.h"
#include "content/lord/LordItemShopUI.h"
#include "content/lord/LordLevelUpPopup.h"
#include "content/lord/LordScreens.h"
#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "protocol/AllianceWarCommands.h"
#include "protocol/DataLoadCommands.h"
#include "protocol/LoginCommands.h"
#include "protocol/NotificationRecords.h"
#include "protocol/TownCommands.h"
#include "routine/HubCore.h"
#include "rules/hero/EffectValueData.h"
#include "support/RoutineFakes.h"
#include "support/ShippedData.h"
#include "tables/StoreServices.h"
#include "tables/groups/GreatmanTable.h"
#include "ui/UITestSupport.h"
#include "widgets/Sprite.h"

namespace {

namespace pc = packet_client2continent;
namespace lord = content::lord;

// Opens the lord's popups on records written straight into core::GameData::MyTownInfo and reads
// back the labels, bars and child objects they build. SetUp puts a lord and an empty inventory
// into that shared store; a test adjusts them through Lord() and Hold() before it opens a popup.
// When a test changes the store under an open popup, it then calls the observer or setter itself
// to make the popup read again. The tests of the effect texts and the friend order call static
// functions and open no popup.
class LordScreensTest : public ui::testing::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    shipped_.emplace();
    routine::HubCore::InstallServices();
    lord::RegisterLordPopups();
    auto& town = core::GameData::MyTownInfo;
    // Lord() dereferences this reply and its LordInfo unchecked, so both must exist before the
    // nickname is written below.
    town->MyLordInfo_data = std::make_shared<pc::RspMyLordInfo_data>();
    town->MyLordInfo_data->LordInfo = std::make_shared<pc::MyLordObj>();
    town->Inventory_data = std::make_shared<pc::RspInventory_data>();
    // Hold() pushes into this optional list without checking it, so it is engaged here, empty.
    town->Inventory_data->Inven.emplace();
    Lord().Nickname = "Aldwin";
  }
  // The engine goes first, while the hub services and the shipped tables its objects may read
  // still exist; the rest is undone in the reverse order of SetUp.
  void TearDown() override {
    engine_.reset();
    routine::HubCore::UninstallServices();
    shipped_.reset();
    UITest::TearDown();
  }
  // A live reference into the shared store: a write through it changes the data but tells no open
  // popup.
  static pc::MyLordObj& Lord() { return *core::GameData::MyTownInfo->MyLordInfo_data->LordInfo; }
  // Adds a new slot on each call and merges nothing, so two calls with one type leave two slots.
  static void Hold(uint16_t type, int64_t count) {
    pc::InvenSlot slot;
    slot.Item = std::make_shared<pc::InvenItem>();
    slot.Item->ItemType = type;
    slot.Item->ItemCount = count;
    core::GameData::MyTownInfo->Inventory_data->Inven->push_back(slot);
  }
  // Runs two frames before handing the popup back. Tests that must call SetInfo before those
  // frames use the typed MakePopup instead.
  engine::Object& Open(ui::PopupType type) {
    engine::Object* o = ui_->MakePopup(type);
    Frames(2);
    return *o;
  }
  // Gives "-" for a missing object, a hidden one or one without a label, so text left on a hidden
  // label cannot satisfy an expectation.
  static std::string LabelAt(engine::Object& root, const std::string& path) {
    engine::Object* o = root.Find(path);
    auto* l = o && o->ActiveInHierarchy() ? o->GetComponent<widgets::UILabel>() : nullptr;
    return l ? l->Text() : std::string("-");
  }
  // -1 lies outside the 0 to 1 of a fill, so a missing bar is not taken for an empty one. Unlike
  // LabelAt, this does not ask whether the object is shown.
  static float Bar(engine::Object& root, const std::string& path) {
    engine::Object* o = root.Find(path);
    auto* bar = o ? o->GetComponent<widgets::UIProgressBar>() : nullptr;
    return bar ? bar->Value() : -1.f;
  }

  test::ScopedRoutineServices svc_;
  // Optional so that loading can wait until UITest::SetUp has run and the data can be dropped
  // before UITest::TearDown.
  std::optional<test::ShippedData> shipped_;
  datatables::StoreServices storeServices_;
};

TEST_F(LordScreensTest, TheProfileShowsTheBarsAgainstTheLevelRows) {
  Lord().Level = 5;
  Lord().Experience = 1200;
  Lord().Stamina = 40;
  engine::Object& p = Open(ui::PopupType::LordInfo);
  EXPECT_EQ(LabelAt(p, "NickName"), "Lv.5 Aldwin");
  EXPECT_EQ(LabelAt(p, "Exp/Label"), "1200/1600");
  // The fill is the label's own quotient, 1200 / 1600 = 0.75, counted from zero.
  EXPECT_FLOAT_EQ(Bar(p, "Exp"), 0.75f);
  EXPECT_EQ(LabelAt(p, "Stamina/Label"), "40/40");
  EXPECT_FLOAT_EQ(Bar(p, "Stamina"), 1.f);
}

TEST_F(LordScreensTest, TheLastLevelAndStaminaOverTheCapGiveFullBars) {
  Lord().Level = 7;  // the last row of the shipped sheet
  Lord().Experience = 5000;
  Lord().Stamina = 80;  // over the cap of 50
  engine::Object& p = Open(ui::PopupType::LordInfo);
  EXPECT_EQ(LabelAt(p, "Exp/Label"), "Highest level reached");
  EXPECT_FLOAT_EQ(Bar(p, "Exp"), 1.f);
  // The label keeps the true figures while the fill, which would be 80 / 50 = 1.6, stops at 1.
  EXPECT_EQ(LabelAt(p, "Stamina/Label"), "80/50");
  EXPECT_FLOAT_EQ(Bar(p, "Stamina"), 1.f);
}

// No shipped skill regenerates stamina, so the glow's row is added here.
TEST_F(LordScreensTest, TheStaminaGlowsWhileAStaminaRegenerationBuffRuns) {
  auto heroes = datatables::GreatmanTable();
  ASSERT_TRUE(heroes);
  const auto skill = static_cast<nDataTables::GreatmanSkillType>(9999);
  const auto buffId = static_cast<nDataTables::BuffEffectIDType>(777);
  // The two rows share skill 9999: the buff row ties buff 777 to it, and the display row gives
  // that skill the stamina regeneration direction.
  nDataTables::cGreatmanSkillDisplay display;
  display.GreatmanSkillType = skill;
  display.GreatmanDisplayDirection = nDataTables::DisplayDirection::DD_StaminaRegenSpeed;
  nDataTables::cGreatmanSkill_Buff buff;
  buff.GreatmanSkillType = skill;
  buff.BuffEffectIDType = buffId;
  heroes->GreatmanSkillDisplay.push_back(display);
  heroes->GreatmanSkill_Buff.push_back(buff);
  auto& town = core::GameData::MyTownInfo;
  town->MyBuffEffectInfo_data = std::make_shared<pc::RspMyBuffEffectInfo_data>();
  town->MyBuffEffectInfo_data->BuffEffectInfo = std::make_shared<pc::MyBuffEffectObj>();
  // Makes the given buff the only one running and opens the profile anew. The answer is kept as a
  // bool before closing, because the popup's objects may not outlive it.
  const auto glowWith = [&](uint16_t running) {
    pc::Buff b;
    b.BuffID = running;
    town->MyBuffEffectInfo_data->BuffEffectInfo->BuffList = std::vector<pc::Buff>{b};
    engine::Object& p = Open(ui::PopupType::LordInfo);
    engine::Object* glow = p.Find("Stamina/Glow");
    const bool shown = glow && glow->ActiveInHierarchy();
    ui_->ClosePopup(ui::PopupType::LordInfo);
    Frames(2);
    return shown;
  };
  // No row was added for 778, so this shows that the glow does not come on for just any running
  // buff.
  EXPECT_FALSE(glowWith(778));
  EXPECT_TRUE(glowWith(777));
  // The table is shared, so the added rows are taken out again; pop_back is right only while they
  // are still the last ones.
  heroes->GreatmanSkillDisplay.pop_back();
  heroes->GreatmanSkill_Buff.pop_back();
}

TEST_F(LordScreensTest, ALevelUpReadsTheNewLevelsStaminaCap) {
  Lord().Level = 5;
  Lord().Stamina = 30;
  engine::Object& p = Open(ui::PopupType::LordInfo);
  EXPECT_EQ(LabelAt(p, "Stamina/Label"), "30/40");
  Lord().Level = 6;
  Lord().Stamina = 35;
  // The notice is passed empty: level, stamina and cap come from the store and the tables, so the
  // store must be updated before this call. The cap goes from 40 to 45.
  p.GetComponent<lord::LordInfoObserver>()->OnUpdateLordLevelUp(pc::NotiLevelup_data{});
  EXPECT_EQ(LabelAt(p, "Level"), "6");
  EXPECT_EQ(LabelAt(p, "Stamina/Label"), "35/45");
}

TEST_F(LordScreensTest, TheShopListsHeldItemsAndBuyableOnesOnly) {
  Lord().Level = 5;
  Lord().Experience = 1200;
  Hold(5031, 1);  // Exp200: held, not for sale
  auto* shop = ui_->MakePopup<lord::LordItemShopUI>(ui::PopupType::LordItemShop);
  shop->SetInfo(lord::LordItemShopTabType::LordEXP);
  Frames(2);
  engine::Object& p = shop->GetObject();
  EXPECT_EQ(LabelAt(p, "Info/Label"), "Experience 1200/1600");
  EXPECT_EQ(LabelAt(p, "Scroll/Grid/5031/Name"), "Lord Experience 200");
  EXPECT_EQ(LabelAt(p, "Scroll/Grid/5031/Count"), "1");
  EXPECT_EQ(LabelAt(p, "Scroll/Grid/5030/Name"), "Lord Experience 100");
  // Its gold price (in red: the test's lord has no gold).
  EXPECT_EQ(LabelAt(p, "Scroll/Grid/5030/UseBuy/Button/Amount"), "[FF2424]30");
  // The last one used: the item not for sale leaves the list, the buyable one stays.
  core::GameData::MyTownInfo->Inventory_data->Inven->clear();
  p.GetComponent<lord::LordItemShopObserver>()->OnChangeInvenItem();
  Frames(1);
  // The row must be gone altogether; LabelAt alone could not tell a removed row from a hidden one.
  EXPECT_EQ(p.Find("Scroll/Grid/5031"), nullptr);
  EXPECT_EQ(LabelAt(p, "Scroll/Grid/5030/Name"), "Lord Experience 100");
  // The last level has no next row: the header says so.
  Lord().Level = 7;
  // No frame runs before the check, so the header has to be rewritten within this call.
  p.GetComponent<lord::LordItemShopObserver>()->OnUpdateLordExperience();
  EXPECT_EQ(LabelAt(p, "Info/Label"), "Your lord is at the highest level.");
}

TEST_F(LordScreensTest, TheLevelUpShowsItsPointsAndTheLevelsRewards) {
  auto* popup = ui_->MakePopup<lord::LordLevelUpPopup>(ui::PopupType::LordLevelUp);
  popup->SetInfo(6);
  Frames(2);
  engine::Object& p = popup->GetObject();
  EXPECT_EQ(LabelAt(p, "Point"), "Skill points +2");
  EXPECT_EQ(LabelAt(p, "Level"), "[b]6");
  EXPECT_EQ(LabelAt(p, "Grid/1/Count"), "5");
  EXPECT_EQ(LabelAt(p, "Grid/2/Name"), "Lord Experience 100");
  // A level without a reward row shows an empty grid.
  popup->SetInfo(5);
  Frames(1);
  // The grid object itself stays; the cells made for level 6 must not be left over when the same
  // popup is filled again.
  EXPECT_EQ(p.Find("Grid")->Children().size(), 0u);
}

TEST_F(LordScreensTest, DetailWinningRateAndEffectTexts) {
  struct Rate {
    int32_t won, lost, rate;
  };
  // The rate is cut, not rounded: 2 of 3 is 66.67 and gives 66. No games at all gives 0 instead of
  // a division by zero.
  for (const Rate& c : {Rate{0, 0, 0}, Rate{2, 1, 66}, Rate{1, 0, 100}, Rate{0, 3, 0}})
    EXPECT_EQ(lord::LordDetailInfoUI::WinningRate(c.won, c.lost), c.rate) << c.won << "-" << c.lost;
  rules::EffectValueData both;
  both.ratioValue = 10;
  both.fixedValue = 500;
  // The ratio comes first and each part carries its own sign. A part that is zero is left out, and
  // "0" appears only when both are.
  EXPECT_EQ(lord::LordDetailInfoUI::EffectText(both), "+10%+500");
  rules::EffectValueData down;
  down.ratioValue = -2.5;
  EXPECT_EQ(lord::LordDetailInfoUI::EffectText(down), "-2.5%");
  EXPECT_EQ(lord::LordDetailInfoUI::EffectText(rules::EffectValueData{}), "0");
}

TEST_F(LordScreensTest, DetailSummaryWithoutNationAndTheMedalStars) {
  auto& town = *core::GameData::MyTownInfo;
  // SetUp makes no town record, so this test adds a default one, with no nation set.
  town.MyTownInfo_data = std::make_shared<pc::RspMyTownInfo_data>();
  town.MyTownInfo_data->TownInfo = std::make_shared<pc::MyTownObj>();
  Lord().ActiveMedalInfo = std::make_shared<pc::ActiveMedalInfo>();
  Lord().ActiveMedalInfo->MedalType = 1;
  Lord().ActiveMedalInfo->Grade = 5;
  engine::Object& p = Open(ui::PopupType::LordDetailInfo);
  // rfind from position 0 can match only at the very start, so this pins how the summary begins
  // and leaves the rest open.
  EXPECT_EQ(LabelAt(p, "Info").rfind("Age: ", 0), 0u) << LabelAt(p, "Info");
  // Grade 5 is still drawn by the Stars sprite, through its width; from grade 6 the single Star
  // with a number takes over.
  EXPECT_EQ(p.Find("Medal/Stars")->GetComponent<widgets::UISprite>()->Width(), 190);
  EXPECT_FALSE(p.Find("Medal/Star")->ActiveInHierarchy());

  Lord().ActiveMedalInfo->Grade = 6;
  auto* screen = p.GetComponent<lord::LordDetailInfoUI>();
  screen->SetMedalData();
  EXPECT_FALSE(p.Find("Medal/Stars")->ActiveInHierarchy());
  EXPECT_EQ(LabelAt(p, "Medal/Star/Num"), "6");

  // The grade stays at 6, so type 0 alone must be enough to hide the medal.
  Lord().ActiveMedalInfo->MedalType = 0;
  screen->SetMedalData();
  EXPECT_FALSE(p.Find("Medal")->ActiveInHierarchy());
  EXPECT_EQ(LabelAt(p, "MedalInfo"), "No medal worn");
}

TEST_F(LordScreensTest, FriendsOnlineFirstThenByNickname) {
  const auto friendOf = [](const char* nick, bool online) {
    pc::LordRelation r;
    r.Nickname = nick;
    r.Online = online;
    return r;
  };
  const auto sorted =
      lord::FriendListPopup::SortList({friendOf("Ann", false), friendOf("Zed", true),
                                       friendOf("Bob", true), friendOf("Al", false)});
  std::string order;
  // Nickname is optional and dereferenced unchecked; friendOf sets it for each entry.
  for (const auto& r : sorted) order += *r.Nickname + " ";
  EXPECT_EQ(order, "Bob Zed Al Ann ");
}

}  // namespace
