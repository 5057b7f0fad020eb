// The buff list popup: its three views, their order and names, the rows' countdowns, the
// refill by the hub's hooks and the close on an empty list.
#include "HudTestSupport.h"
#include "core/EventInfo.h"
#include "core/MyTownInfo.h"
#include "protocol/AllianceWarCommands.h"
#include "protocol/CoreRecords.h"
#include "protocol/DataLoadCommands.h"
#include "protocol/EventCommands.h"
#include "protocol/QuestEventRecords.h"
#include "rules/device/TableCache.h"
#include "support/Ticks.h"
#include "tables/groups/EffectTable.h"
#include "ui/BuffListPopup.h"

namespace ui::testing {
namespace {

namespace pc = packet_client2continent;
using nDataTables::BuffEffectGroupType;
using nDataTables::BuffEffectIDType;
using nDataTables::EffectTypeID;
using View = LobbyBuffInfoUI::LobbyBuffInfoUIType;

using testsupport::kSecond;

class BuffListPopupTest : public HudTest {
 protected:
  void SetUp() override {
    HudTest::SetUp();
    LobbyBuffInfoUI::seasonEventSubInfos = nullptr;
    LobbyBuffInfoUI::voucherPackageBuffs = nullptr;
    auto effects = std::make_shared<nDataTables::cEffectTable>();
    // Buffs 1 and 2 are town buffs of groups with a display row (values 15 and 100); buff 3
    // is a special buff; buff 4 an ordinary effect.
    auto buff = [&](int id, int group, int effect, float value) {
      nDataTables::cBuff_Attribute row;
      row.BuffEffectIDType = BuffEffectIDType(id);
      row.BuffEffectGroupType = BuffEffectGroupType(group);
      row.EffectTypeID = EffectTypeID(effect);
      row.BuffEffectValue = value;
      row.BuffIcon = "buff_" + std::to_string(id);
      effects->Buff_Attribute.push_back(row);
    };
    buff(1, 11, 20, 15);
    buff(2, 12, 21, 100);
    buff(3, 13, 130, 5);
    buff(4, 14, 22, 25);
    for (int group : {11, 12}) {
      nDataTables::cBuffPopupList_Display d;
      d.BuffEffectGroupType = BuffEffectGroupType(group);
      d.TownBuffName = group;
      d.TownBuffIcon = "town_" + std::to_string(group);
      effects->BuffPopupList_Display.push_back(d);
    }
    for (int effect : {20, 21, 22, 130}) {
      nDataTables::cEffect_Attribute e;
      e.EffectTypeID = EffectTypeID(effect);
      e.EffectNameStringKey = effect;
      effects->Effect_Attribute.push_back(e);
    }
    datatables::Install(effects);
    auto& texts = services_.localization.texts;
    texts[{"String_Name_TownBuff", 11}] = "Farming";
    texts[{"String_Name_TownBuff", 12}] = "Shield";
    texts[{"String_Explain_Effect", 22}] = "Attack";
    texts[{"String_Explain_Effect", 130}] = "Special";
    texts[{"String_UI_TownBuff", 3}] = "{0} {1}";
    texts[{"String_UI_Common", 11}] = "{0}+{1}";  // the signed value of an untyped effect
    texts[{"String_UI_TownBuff", 6}] = "Left {0}";
    texts[{"String_UI_TownBuff", 7}] = "Town buffs";
    texts[{"String_UI_TownBuff", 2}] = "Event buffs";
  }
  void TearDown() override {
    LobbyBuffInfoUI::seasonEventSubInfos = nullptr;
    LobbyBuffInfoUI::voucherPackageBuffs = nullptr;
    HudTest::TearDown();
  }
  static void SetLordBuffs(std::vector<pc::Buff> buffs) {
    auto info = std::make_shared<pc::RspMyBuffEffectInfo_data>();
    info->BuffEffectInfo = std::make_shared<pc::MyBuffEffectObj>();
    info->BuffEffectInfo->BuffList = std::move(buffs);
    core::GameData::MyTownInfo->MyBuffEffectInfo_data = info;
  }
  LobbyBuffInfoUI* Open(View type) {
    auto* p = ui_->MakePopup<LobbyBuffInfoUI>(PopupType::LobbyBuffInfo);
    p->SetInfo(type);
    Frames(2);  // the popup starts, then its rows
    return ui_->GetPopupObj<LobbyBuffInfoUI>(PopupType::LobbyBuffInfo);
  }
  static std::string Row(LobbyBuffInfoUI* p, int i, const char* part) {
    auto* o =
        widgets::FindByPath(p->GetObject(), "Scroll/Grid/Row" + std::to_string(i) + "/" + part);
    auto* l = o ? o->GetComponent<widgets::UILabel>() : nullptr;
    return l ? l->Text() : "<none>";
  }
};

TEST_F(BuffListPopupTest, TownBuffsListByEndThenIdWithTheirValueAndCountDown) {
  services_.transport.serverTick = 0;
  // Two buffs ending together: by BuffID.
  SetLordBuffs({{2, 0, 3 * kSecond, 0}, {1, 0, 3 * kSecond, 0}, {4, 0, kSecond, 0}});
  LobbyBuffInfoUI* p = Open(View::TownBuff);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->titleLabel->Text(), "Town buffs");
  // Buff 4 is not a listed town buff.
  EXPECT_EQ(Row(p, 0, "Name"), "Farming +15");  // value 15: name and value
  EXPECT_EQ(Row(p, 1, "Name"), "Shield");       // value 100: the name alone
  EXPECT_EQ(Row(p, 2, "Name"), "<none>");
  const std::string start = Row(p, 0, "Time");
  EXPECT_EQ(start.rfind("Left ", 0), 0u) << start;

  // Past the end the row shows its last text and its countdown stops.
  services_.transport.serverTick = 3 * kSecond;
  Frames(1);
  const std::string last = Row(p, 0, "Time");
  services_.transport.serverTick = 9 * kSecond;
  Frames(2);
  EXPECT_EQ(Row(p, 0, "Time"), last);
  EXPECT_NE(last, start);

  // A buff without a span shows an empty bar, not a division by zero.
  SetLordBuffs({{1, 20 * kSecond, 20 * kSecond, 0}});
  p->GetObject().GetComponent<LobbyBuffInfoObserver>()->OnChangeBuffInfo();
  Frames(2);
  auto* bar = widgets::FindByPath(p->GetObject(), "Scroll/Grid/Row0/Progress")
                  ->GetComponent<widgets::UIProgressBar>();
  EXPECT_FLOAT_EQ(bar->Value(), 0.0f);

  // The hook refills; an empty list closes the popup.
  SetLordBuffs({});
  core::GameNotification* observer = p->GetObject().GetComponent<LobbyBuffInfoObserver>();
  ASSERT_NE(observer, nullptr);
  observer->OnChangeBuffInfo();
  Frames(1);
  EXPECT_FALSE(ui_->IsOpenPopup(PopupType::LobbyBuffInfo));
}

TEST_F(BuffListPopupTest, EventBuffsComeFromStartedEventsInOrderAndSpecialBuffsShowNoValue) {
  services_.transport.serverTick = 100;
  auto& events = core::GameData::EventInfo->seasonalEventList;
  auto event = [&](const char* id, int64_t start, int64_t end) {
    pc::SeasonalEventInfo e;
    e.EventID = id;
    e.StartTime = start;
    e.EndTime = end;
    events.push_back(e);
  };
  event("B", 10, 5000 * kSecond);
  event("A", 10, 5000 * kSecond);
  event("Later", 200, 9000 * kSecond);  // not started: no rows
  auto sub = [](const char* id, std::vector<uint16_t> buffs) {
    auto rsp = std::make_shared<pc::RspGetSeasonEventSubInfo_data>();
    std::vector<pc::SeasonalEventBuffInfo> list;
    for (uint16_t b : buffs) list.push_back({std::string(id), b});
    rsp->BuffTypeEventList = list;
    return LobbyBuffInfoUI::SeasonEventSubInfo{id, rsp};
  };
  LobbyBuffInfoUI::seasonEventSubInfos = [&] {
    return std::vector{sub("B", {4}), sub("A", {4, 3}), sub("Later", {4}), sub("Gone", {4})};
  };
  LobbyBuffInfoUI* p = Open(View::EventBuff);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->titleLabel->Text(), "Event buffs");
  // Same end: by event id, then by buff type.
  EXPECT_EQ(Row(p, 0, "Name"), "Special");  // A, buff 3: the explanation alone
  EXPECT_EQ(Row(p, 1, "Name"), "Attack +25");
  EXPECT_EQ(p->eventBuffList.size(), 3u);
  EXPECT_EQ(p->eventBuffList[2].EventID, "B");

  // The move button leads to the event hall; the close button closes.
  p->moveButton->Click();
  EXPECT_TRUE(ui_->IsOpenPopup(PopupType::EventHall));
  ui_->ClosePopup(PopupType::EventHall);
  p->closeButton->Click();
  Frames(1);
  EXPECT_FALSE(ui_->IsOpenPopup(PopupType::LobbyBuffInfo));
}

TEST_F(BuffListPopupTest, HudIconsOpenTheirViewAndAnEmptyViewClosesAtOnce) {
  SetLordBuffs({{1, 0, 3 * kSecond, 0}});
  LobbyBuffInfoUI::voucherPackageBuffs = [] { return std::vector<LordBuff>{}; };
  MainUI* hud = Enter();
  ASSERT_NE(hud, nullptr);
  hud->OnClickTownBuffIcon();
  Frames(2);
  auto* p = ui_->GetPopupObj<LobbyBuffInfoUI>(PopupType::LobbyBuffInfo);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->UIType, View::TownBuff);
  EXPECT_NE(Dump().find("Farming +15"), std::string::npos) << Dump();
  ui_->ClosePopup(PopupType::LobbyBuffInfo);
  Frames(1);

  hud->OnClickVoucherBuffIcon();
  Frames(2);
  EXPECT_FALSE(ui_->IsOpenPopup(PopupType::LobbyBuffInfo));
}

}  // namespace
}  // namespace ui::testing
