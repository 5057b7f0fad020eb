// A headless world map for tests: the UI test client with the shipped resources and sheets, the
// sample lord's town at (500, 500), an empty viewport reply, and a recording stand-in for the
// hub's viewport requests. Enter() goes to the Field state as the HUD's button does.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <set>

#include "core/FieldInfo.h"
#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "core/Resmanager.h"
#include "core/services/Tutorial.h"
#include "field/BaseObject.h"
#include "field/DraggableObject.h"
#include "field/FieldCamera.h"
#include "field/FieldHub.h"
#include "field/FieldObject.h"
#include "field/Tile.h"
#include "protocol/AllianceWarCommands.h"
#include "protocol/FieldCommands.h"
#include "protocol/FieldObjectRecords.h"
#include "protocol/TownCommands.h"
#include "rules/text/Notices.h"
#include "support/ShippedData.h"
#include "tables/groups/BuildingTable.h"
#include "tables/groups/EffectTable.h"
#include "tables/groups/FieldTable.h"
#include "ui/UITestSupport.h"
#include "widgets/ViewTemplate.h"

namespace field::testing {

namespace pc = packet_client2continent;

// Takes the place of the current FieldRequests for its lifetime and puts the previous one back
// when destroyed, so nested instances must go in reverse order. Requests are written down and not
// answered; a test that wants a reply fills the field info itself.
class RecordingRequests : public FieldRequests {
 public:
  // One entry per call, in call order: the method's name, followed by the coordinate if it takes
  // one, as in "ReqFieldViewport(500,500)".
  std::vector<std::string> sent;
  // The answer HasViewportMarches() gives; a test sets it by hand.
  bool marches = false;
  RecordingRequests() : previous_(Set(this)) {}
  ~RecordingRequests() override { Set(previous_); }
  // A coordinate with fewer than two numbers becomes "()", so a request made with an empty
  // position is still recorded and can be told apart.
  static std::string At(const Coordinate& c) {
    return c.size() < 2 ? "()" : "(" + std::to_string(c[0]) + "," + std::to_string(c[1]) + ")";
  }
  void ReqFieldViewport(const Coordinate& c) override {
    sent.push_back("ReqFieldViewport" + At(c));
  }
  void ReqObjectByFieldViewportBoth(const Coordinate& c) override {
    sent.push_back("ReqObjectByFieldViewportBoth" + At(c));
  }
  void ReqMarchListByViewportOfBoth(const Coordinate& c) override {
    sent.push_back("ReqMarchListByViewportOfBoth" + At(c));
  }
  void ReqMarchListByViewportOfBothForInitField() override {
    sent.push_back("ReqMarchListByViewportOfBothForInitField");
  }
  void ReqMarchListByViewportOfBothForLogin() override {
    sent.push_back("ReqMarchListByViewportOfBothForLogin");
  }
  // Unlike the other requests this one changes state: it clears onFieldEye and records just the
  // call that found it set. A second call in a row leaves no entry.
  void ReqCloseEye() override {
    auto& info = *core::GameData::FieldInfo();
    if (!info.onFieldEye) return;
    info.onFieldEye = false;
    sent.push_back("ReqCloseEye");
  }
  bool HasViewportMarches() const override { return marches; }
  void CloseSubConnection() override { sent.push_back("CloseSubConnection"); }

 private:
  FieldRequests* previous_;
};

// The lord's id is built from the nickname ("abc" gives "lord-abc"), so two towns with the same
// nick share an id. The nick must not be null, and the level has to fit in 8 bits.
inline pc::FieldTownShortInfo Town(int x, int y, const char* nick, int level) {
  pc::FieldTownShortInfo t;
  t.Pos = std::vector<int32_t>{x, y};
  t.LordNickname = nick;
  t.LordID = std::string("lord-") + nick;
  t.CastleLevel = static_cast<uint8_t>(level);
  return t;
}

// Records the toasts and OK popups of the rules.
class RecordingNotices : public rules::NoticeSink {
 public:
  // OK popups and notify popups land in the same list in call order, so a test can check the text
  // but not which of the two kinds showed it.
  std::vector<std::string> toasts;
  // Registers itself as the notice sink and keeps the one it replaced, which the destructor
  // restores.
  RecordingNotices() : previous_(core::services::Set<rules::NoticeSink>(this)) {}
  ~RecordingNotices() override { core::services::Set<rules::NoticeSink>(previous_); }
  void OpenOKPopup(const std::string& text) override { toasts.push_back(text); }
  void OpenNotifyPopup(const std::string& text) override { toasts.push_back(text); }

 private:
  rules::NoticeSink* previous_;
};

// Stands in as the tutorial service while it lives, then restores the previous one. It reports
// that nothing is playing until a test sets the fields.
class FakeTutorial : public core::services::Tutorial {
 public:
  bool playing = false;
  // Returned as it is and not tied to playing: a test that wants a forced group during a running
  // tutorial sets both.
  int forcedGroup = -1;
  FakeTutorial() : previous_(core::services::Set<core::services::Tutorial>(this)) {}
  ~FakeTutorial() override { core::services::Set<core::services::Tutorial>(previous_); }
  bool IsPlayingTuto() const override { return playing; }
  bool IsPlayingContentsTuto() const override { return false; }
  int PlayingForcedTutorialGroup() const override { return forcedGroup; }
  bool CheckSuddenlyTutorial(int) const override { return false; }

 private:
  core::services::Tutorial* previous_;
};

// Base fixture of the field tests. The recorders are members, so they are in place before SetUp
// and stay until after TearDown, and catch what the view sends while it starts and closes. SetUp
// leaves the field view registered but not entered; Enter() does that.
class FieldViewTest : public ui::testing::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    shipped_ = std::make_unique<test::ShippedData>();
    // The cache goes first so that no template of an earlier test is reused once the resources are
    // set.
    widgets::ViewTemplates::ClearCache();
    widgets::ViewTemplates::UseResources(*core::Resmanager::BuiltInResources());
    core::GameData::isLoginStateComplete = true;
    services_.transport.networkManagerInitialized = true;
    // The town and the empty viewport reply are in place before the field view is registered, so
    // code that runs from there on finds both.
    auto town = std::make_shared<core::cMyTownInfo>();
    town->MyTownInfo_data = std::make_shared<pc::RspMyTownInfo_data>();
    town->MyTownInfo_data->TownInfo = std::make_shared<pc::MyTownObj>();
    town->MyTownInfo_data->TownInfo->FieldPos = std::vector<int32_t>{500, 500};
    core::GameData::MyTownInfo = town;
    core::GameData::FieldInfo()->RspFieldViewport_data =
        std::make_shared<pc::RspFieldViewport_data>();
    RegisterFieldView();
  }
  void TearDown() override {
    // Teardown undoes SetUp from the view downwards. The two hooks are static and would otherwise
    // carry over into the next test; the shipped data goes last, after the UI that was built on
    // it.
    UnregisterFieldView();
    FieldObject::marchHoldsMonster = nullptr;
    FieldObject::marchFightsAt = nullptr;
    core::GameData::isLoginStateComplete = false;
    widgets::ViewTemplates::ClearCache();
    UITest::TearDown();
    shipped_.reset();
  }
  // Object sizes of the kinds a test places, in place of the shipped sheet's.
  static void SetSize(nDataTables::FieldObjType kind, int x, int y) {
    // Works on a copy of the table now installed, so calls for several kinds add up.
    auto field = std::make_shared<nDataTables::cFieldTable>(*datatables::FieldTable());
    nDataTables::cFieldObject_Attribute row;
    row.FieldObjType = kind;
    row.Object_Size_X = x;
    row.Object_Size_Y = y;
    // The kind's old rows are removed first. With two rows for one kind, a lookup could still find
    // the old size.
    std::erase_if(field->FieldObject_Attribute,
                  [kind](const auto& r) { return r.FieldObjType == kind; });
    field->FieldObject_Attribute.push_back(row);
    datatables::Install(field);
  }
  // Enters the Field state through the UI manager, as the HUD's button does.
  FieldObject* Enter() {
    ui_->ChangeGameState(ui::GameStateChangeType::Field);
    // The view is read after the state change has settled; the caller gets whatever FieldObject is
    // current then.
    Settle();
    return FieldObject::Current();
  }
  // Refers into the reply held at this moment. It needs a reply to be set, and the reference must
  // not be kept once another reply replaces it.
  pc::RspFieldViewport_data& Reply() { return *core::GameData::FieldInfo()->RspFieldViewport_data; }
  // Being a set, it merges tiles that share a coordinate, so its size counts distinct cells and
  // not tiles.
  static std::set<std::pair<int, int>> Cells(const FieldObject& v) {
    std::set<std::pair<int, int>> s;
    for (const Tile* t : v.liTile) s.emplace(t->coordinate[0], t->coordinate[1]);
    return s;
  }
  // True when the tiles cover exactly the 18 by 18 window around the centre, with nothing outside
  // it: there must be 324 distinct cells, and each of the window's 324 must be among them. The
  // window has an even width and so reaches one cell further up than down: around 500 it runs from
  // 492 to 509.
  static bool CoversWindow(const FieldObject& v, int cx, int cy) {
    auto cells = Cells(v);
    if (cells.size() != 324) return false;
    for (int x = cx - 8; x <= cx + 9; ++x)
      for (int y = cy - 8; y <= cy + 9; ++y)
        if (!cells.count({x, y})) return false;
    return true;
  }
  std::unique_ptr<test::ShippedData> shipped_;
  RecordingRequests requests_;
  RecordingNotices notices_;
};

// A level-1 hall of war in the lord's town, whose row lets a rally take up to maxRallyTroop units.
inline void GiveHallOfWar(int32_t maxRallyTroop) {
  auto buildings = std::make_shared<nDataTables::cBuildingTable>(*datatables::BuildingTable());
  nDataTables::cBuildingAbility_HallOfWar hallRow;
  hallRow.Level = 1;
  hallRow.MaxRallyTroop = maxRallyTroop;
  // Replaces the sheet's rows, so level 1 is the one level that exists; the building below must
  // have the same level to find its row.
  buildings->BuildingAbility_HallOfWar = {hallRow};
  datatables::Install(buildings);
  pc::BuildingObj hall;
  hall.Type = static_cast<uint16_t>(nDataTables::BuildingType::BT_HallOfWar);
  hall.Level = 1;
  core::GameData::MyTownInfo->MyBuildingInfo_data = std::make_shared<pc::RspMyBuildingInfo_data>();
  // The hall becomes the lord's whole building list, so a test that needs other buildings adds
  // them after this call.
  core::GameData::MyTownInfo->MyBuildingInfo_data->Buildings = std::vector<pc::BuildingObj>{hall};
}

// A buff of the group running for the lord until endTick, with an effects row of its own (the
// shipped sheet lacks some groups).
inline void GiveBuff(nDataTables::BuffEffectIDType id, nDataTables::BuffEffectGroupType group,
                     int64_t endTick) {
  auto effects = std::make_shared<nDataTables::cEffectTable>(*datatables::EffectTable());
  nDataTables::cBuff_Attribute row;
  row.BuffEffectIDType = id;
  row.BuffEffectGroupType = group;
  // Added behind the shipped rows; a row the sheet already has for this id stays.
  effects->Buff_Attribute.push_back(row);
  datatables::Install(effects);
  auto buffs = std::make_shared<pc::RspMyBuffEffectInfo_data>();
  buffs->BuffEffectInfo = std::make_shared<pc::MyBuffEffectObj>();
  pc::Buff buff;
  buff.BuffID = static_cast<uint16_t>(id);
  buff.EndTick = endTick;
  buffs->BuffEffectInfo->BuffList = std::vector<pc::Buff>{buff};
  // Replaces the lord's buffs, so a second call drops the first call's buff, though its effects
  // row stays installed.
  core::GameData::MyTownInfo->MyBuffEffectInfo_data = buffs;
}

}  // namespace field::testing
