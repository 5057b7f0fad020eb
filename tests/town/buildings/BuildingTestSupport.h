// The building screens over the sample town: the town view, the recording hub road, and the
// lord's wallet, work slots and buffs set per test.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "protocol/AllianceWarCommands.h"
#include "protocol/LoginCommands.h"
#include "protocol/TownCommands.h"
#include "support/RoutineFakes.h"
#include "support/Ticks.h"
#include "tables/groups/ItemTable.h"
#include "text/QorLocal.h"
#include "town/TownViewTestSupport.h"
#include "widgets/Label.h"
#include "widgets/ScreenDump.h"

namespace town::testing {

namespace pc = packet_client2continent;
using nDataTables::StackableType;

// The defaults describe an idle slot that is active: no building position and both ticks 0.
// endTick belongs to the work and activeEnd to the rental; callers pass both as absolute ticks,
// such as now + 60 * kSec.
inline pc::HammerObj Hammer(nDataTables::BuildHammerType type, nDataTables::BuildHammerSlot slot,
                            nDataTables::TownBuildHammerWorkState state, int pos = 0,
                            int64_t endTick = 0, bool active = true, int64_t activeEnd = 0) {
  pc::HammerObj h;
  h.Type = static_cast<uint16_t>(type);
  h.Slot = static_cast<uint16_t>(slot);
  h.State = static_cast<uint16_t>(state);
  h.BuildingPos = pos;
  h.EndTick = endTick;
  h.IsActive = active;
  h.ActiveEndTick = activeEnd;
  return h;
}

using testsupport::kSec;

// Each setter puts a freshly built reply into core::GameData::MyTownInfo, so a second call
// replaces the first rather than adding to it. An open screen needs its hub notification before a
// test can expect it to follow such a change.
class BuildingScreenTest : public TownViewTest {
 protected:
  void SetUp() override {
    // The base runs first: SetWallet and SetHammers below dereference MyTownInfo without a check.
    TownViewTest::SetUp();
    // The shipped texts, as the running client reads them.
    text::QorLocal::Reset();
    core::ApplicationData::SetGameLanguage("SLT_US");
    text::QorLocal::set_language("SLT_US");
    text::QorLocal::InstallService();
    SetWallet(50000, 40000, 10000, 5000, 500);
    using nDataTables::BuildHammerSlot;
    using nDataTables::BuildHammerType;
    using nDataTables::TownBuildHammerWorkState;
    SetHammers({Hammer(BuildHammerType::BHT_Permanent, BuildHammerSlot::BHS_First,
                       TownBuildHammerWorkState::TBHWS_Idle)});
    // The rental item of the period slot: two days for 100 coins.
    nDataTables::cItem_List item;
    item.ItemTypeNum = nDataTables::ItemType::IT_BuildHammer2Day;
    item.GoldCoinCost = 100;
    auto& items = datatables::ItemTable()->Item_List;
    // Rows of this type are dropped before the push, so exactly one price exists however often the
    // set-up runs against the same table.
    std::erase_if(items, [](const auto& r) {
      return r.ItemTypeNum == nDataTables::ItemType::IT_BuildHammer2Day;
    });
    items.push_back(item);
  }
  void TearDown() override {
    text::QorLocal::Reset();
    core::ApplicationData::ResetToDefaults();
    TownViewTest::TearDown();
  }
  static void SetWallet(int64_t food, int64_t wood, int64_t stone, int64_t iron, int64_t gold) {
    auto rsp = std::make_shared<pc::RspMyWalletInfo_data>();
    rsp->Wallet = std::make_shared<pc::Wallet>();
    auto res = [](StackableType t, int64_t a) {
      pc::Resource r;
      r.Type = static_cast<uint16_t>(t);
      r.Amount = a;
      return r;
    };
    rsp->Wallet->RcsWallet =
        std::vector{res(StackableType::RT_Food, food), res(StackableType::RT_Wood, wood),
                    res(StackableType::RT_Stone, stone), res(StackableType::RT_Iron, iron)};
    // Gold travels in its own list, apart from the four resources.
    rsp->Wallet->FreeGoldCoinWallet = std::vector{res(StackableType::ST_GoldCoin, gold)};
    core::GameData::MyTownInfo->MyWalletInfo_data = rsp;
  }
  static void SetHammers(std::vector<pc::HammerObj> hammers) {
    auto rsp = std::make_shared<pc::RspMyHammerInfo_data>();
    // The list is taken whole: a slot that is not passed is absent, not idle.
    rsp->Hammers = std::move(hammers);
    core::GameData::MyTownInfo->MyHammerInfo_data = rsp;
  }
  static void SetBuff(nDataTables::BuffEffectIDType id, int64_t endTick) {
    auto rsp = std::make_shared<pc::RspMyBuffEffectInfo_data>();
    pc::Buff b;
    b.BuffID = static_cast<uint16_t>(id);
    b.EndTick = endTick;
    // This reply also carries LordEffectList, so effects installed by an earlier reply go away
    // with it.
    rsp->BuffEffectInfo->BuffList = std::vector{b};
    core::GameData::MyTownInfo->MyBuffEffectInfo_data = rsp;
  }
  // The pointer leads into the table's own vector, so writes change the row for later readers, and
  // a push_back to Build_Buildings may invalidate it. Null means no such level.
  static nDataTables::cBuild_Buildings* Row(BuildingType type, int level) {
    for (auto& r : BuildingSheets().Build_Buildings) {
      if (r.BuildingType == type && r.Level == level) return &r;
    }
    return nullptr;
  }
  template <class T>
  T* Open(ui::PopupType type) {
    return ui_->MakePopup<T>(type, true);
  }
  static std::string Text(engine::Object* root, const std::string& path) {
    engine::Object* o = root ? root->Find(path) : nullptr;
    auto* l = o ? o->GetComponent<widgets::UILabel>() : nullptr;
    return l ? l->Text() : "<none: " + path + ">";
  }
  void Tap(engine::Object* o) {
    // A failed assertion leaves only Tap, without the frame; the calling test runs on.
    ASSERT_NE(o, nullptr);
    ASSERT_TRUE(widgets::ScreenDriver(*engine_).Tap(widgets::WidgetPath(*o)))
        << widgets::WidgetPath(*o);
    Frames(1);
  }
  std::size_t Sent(pc::CommandID c) const { return svc_.net.Count(c); }

  // As a member it outlives TearDown, so the services remain while the base cleans up.
  test::ScopedRoutineServices svc_;
};

}  // namespace town::testing
