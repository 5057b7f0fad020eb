// The story dungeon's test fixture: the shipped sheets and texts (three stages of chapter 1,
// the cure tiers 0, 1 and 3), the real hub on recording fakes, the dungeon's popups and seams;
// helpers answer the hub's requests as the server does and read the screens by path.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "battle/dungeon/StoryDungeonExploreUI.h"
#include "battle/dungeon/StoryDungeonPopups.h"
#include "core/ApplicationData.h"
#include "core/GameData.h"
#include "core/QuestEventHolders.h"
#include "core/Resmanager.h"
#include "engine/Resources.h"
#include "protocol/DataLoadCommands.h"
#include "protocol/HeroCommands.h"
#include "routine/GameRoutine.h"
#include "support/RoutineFakes.h"
#include "support/ShippedData.h"
#include "tables/StoreServices.h"
#include "text/QorLocal.h"
#include "ui/UITestSupport.h"
#include "widgets/ScreenDump.h"

namespace dungeontest {

namespace pc = packet_client2continent;
using pc::CommandID;

inline pc::UnitObj Units(uint16_t type, int32_t count) { return {.Type = type, .Count = count}; }

class StoryDungeonTest : public ui::testing::UITest {
 protected:
  void SetUp() override {
    // The hub pointer is taken only once its services are installed. Progress comes last and gives
    // each test the same start, nothing cleared and three tickets, whatever an earlier test left
    // in the static game data.
    UITest::SetUp();
    shipped_.emplace();
    routine::GameRoutine::InstallServices();
    hub_ = routine::GameRoutine::instance();
    battle::RegisterStoryDungeonPopups();
    battle::InstallStoryDungeonHooks();
    Progress(0, 3);
  }
  void TearDown() override {
    battle::UninstallStoryDungeonHooks();
    // The engine goes while the hub's services and the sheets still stand, so its objects can
    // still reach them as they are destroyed.
    engine_.reset();
    routine::GameRoutine::UninstallServices();
    shipped_.reset();
    UITest::TearDown();
  }

  static void Progress(int lastClear, int tickets) {
    auto& held = core::GameData::StoryDungeonData;
    if (!held) held = std::make_shared<core::cStoryDungeonData>();
    // A fresh reply replaces the old one, so no other field carries over from an earlier call.
    held->RspGetLordDungeonInfo = std::make_shared<pc::RspGetLordDungeonInfo_data>();
    held->RspGetLordDungeonInfo->LastClearStoryDungeonStageID = lastClear;
    held->RspGetLordDungeonInfo->DungeonTicket = tickets;
  }

  // Answers the oldest unanswered request of the command.
  template <class Rsp>
  void Answer(CommandID cmd, std::shared_ptr<Rsp> rsp) {
    for (size_t i = 0; i < svc_.net.sent.size(); ++i) {
      if (svc_.net.sent[i].command != cmd || answered_.count(i)) continue;
      // Marked before replying, because the reply's handler may send new requests at once, as the
      // entry's reply does. With requests of one command at 0 and 3, the first call answers 0 and
      // the next 3.
      answered_.insert(i);
      svc_.net.Reply(i, std::move(rsp));
      return;
    }
    // This failure does not end the test; the reply is dropped and the test runs on.
    ADD_FAILURE() << "no request " << base::EnumName(cmd) << " waits";
  }
  size_t Waiting(CommandID cmd) const {
    size_t n = 0;
    for (size_t i = 0; i < svc_.net.sent.size(); ++i)
      n += svc_.net.sent[i].command == cmd && !answered_.count(i);
    return n;
  }
  static std::shared_ptr<pc::RspStartStoryDungeonExplore_data> Step(uint16_t type, bool win = true,
                                                                    int32_t deaths = 0) {
    auto r = std::make_shared<pc::RspStartStoryDungeonExplore_data>();
    r->ExploreType = type;
    // Only these two types carry a battle; for others BattleResult is left unset. A lost fight
    // with deaths = 30 leaves 70 of our 100 units and 30 of the 40 monsters.
    if (type == 4 || type == 5) {
      r->BattleResult = std::make_shared<pc::StoryDungeonBattleResult>();
      r->BattleResult->IsWin = win;
      pc::BattleMonsterInfo mine, monster;
      mine.Units = std::vector<pc::BattleUnitInfo>{
          {.Type = 1, .OriginCount = 100, .InjuredCount = 0, .DeathCount = deaths}};
      monster.Units = std::vector<pc::BattleUnitInfo>{
          {.Type = 10, .OriginCount = 40, .InjuredCount = 0, .DeathCount = win ? 40 : 10}};
      r->BattleResult->AttackerUnits = std::vector{mine};
      r->BattleResult->MonsterUnits = std::vector{monster};
    }
    return r;
  }
  static std::shared_ptr<pc::RspTakeRewardStoryDungeonExplore_data> Reward(
      std::vector<pc::InvenItem> items = {}) {
    auto r = std::make_shared<pc::RspTakeRewardStoryDungeonExplore_data>();
    r->RewardItemList = std::move(items);
    return r;
  }
  // The explore screen of stage `stage` as the hub opens it on the first step's reply.
  battle::StoryDungeonExploreUI* OpenRun(
      int stage, std::shared_ptr<pc::RspStartStoryDungeonExplore_data> first,
      std::vector<pc::UnitObj> units = {Units(1, 100)}) {
    // The first step is handed over directly, so neither the entry nor that step appears among the
    // sent requests.
    hub_->OpenStoryDungeon(stage, units, std::move(first));
    Frames(1);
    return ui_->GetPopupObj<battle::StoryDungeonExploreUI>(ui::PopupType::StoryDungeonExplore);
  }
  // The cast drops a part frame and the extra one steps past the moment: 2.5 gives 76 frames.
  void Seconds(double s) { Frames(static_cast<int>(s * 30) + 1); }
  // A toast with the text is on screen.
  bool Toasted(const std::string& text) {
    // Each call moves the clock by a frame. The quotes make the whole text match, not a part of
    // it.
    Frames(1);
    return Dump().find("text=\"" + text + "\"") != std::string::npos;
  }

  test::ScopedRoutineServices svc_;
  std::optional<test::ShippedData> shipped_;
  datatables::StoreServices storeServices_;
  routine::GameRoutine* hub_ = nullptr;
  // Indices into svc_.net.sent, valid as long as that list only grows.
  std::set<size_t> answered_;
};

}  // namespace dungeontest
