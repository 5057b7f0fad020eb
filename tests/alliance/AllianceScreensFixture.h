// The alliance screens' fixture: the shipped sheets and texts (the sample symbol's rows), the
// real hub on recording fakes, the screens installed, and my alliance as the sample lord has it
// (Dawn Riders, led by me, three members); helpers read the screens by path.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "alliance/AllianceScreens.h"
#include "core/AllianceNotiInfo.h"
#include "core/ApplicationData.h"
#include "core/GameData.h"
#include "core/MyAllianceInfo.h"
#include "core/Resmanager.h"
#include "engine/Resources.h"
#include "protocol/AdminCommands.h"
#include "protocol/AllianceCommands.h"
#include "protocol/LoginCommands.h"
#include "routine/GameRoutine.h"
#include "support/GameDataReset.h"
#include "support/RoutineFakes.h"
#include "support/ShippedData.h"
#include "tables/StoreServices.h"
#include "text/QorLocal.h"
#include "ui/UITestSupport.h"
#include "widgets/ScreenDump.h"
#include "widgets/View.h"
#include "widgets/ViewTemplate.h"

namespace alliancetest {

namespace pc = packet_client2continent;

// Puts the alliance screens on a working hub with a known alliance, so that a test can open a
// screen, act on it and read it back by path. SetUp goes from resources to services to screens and
// then fills in the alliance; TearDown takes these down again while what they depend on still
// exists. The alliance lives in the global core::GameData, and the static helpers edit it in
// place, so a change shows in whatever reads it next. Symbols are plain lists of part and value
// pairs built here.
inline pc::AllianceSymbolOptionData SymbolPart(uint16_t option, uint16_t value) {
  pc::AllianceSymbolOptionData d;
  d.OptionType = option;
  d.ValueType = value;
  return d;
}

// The sample alliance's symbol: every part, its effect last.
inline std::vector<pc::AllianceSymbolOptionData> SampleSymbol() {
  // Tests rely on this order: element 1 is part 2 with value 13, and back() is the effect 701.
  return {SymbolPart(1, 1),   SymbolPart(2, 13),  SymbolPart(3, 101),
          SymbolPart(4, 202), SymbolPart(5, 301), SymbolPart(6, 401),
          SymbolPart(7, 501), SymbolPart(8, 601), SymbolPart(9, 701)};
}

// A derived SetUp must call this one first, since the helpers write through pointers that
// JoinSampleAlliance creates.
class AllianceScreensTest : public ui::testing::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    // An optional, so that the shipped data is loaded here and released at a chosen point in
    // TearDown rather than with the fixture.
    shipped_.emplace();
    widgets::ViewTemplates::UseResources(shipped_->resources());
    routine::GameRoutine::InstallServices();
    alliance::InstallAllianceScreens();
    JoinSampleAlliance();
  }
  void TearDown() override {
    alliance::UninstallAllianceScreens();
    // The engine goes before the services and the shipped data, so that objects still on screen
    // are destroyed while both are there.
    engine_.reset();
    routine::GameRoutine::UninstallServices();
    shipped_.reset();
    // The templates were reading from the data just released; this loader finds nothing, so a
    // later lookup cannot reach it.
    widgets::ViewTemplates::SetLoader(
        [](std::string_view) { return std::optional<std::string>(); });
    UITest::TearDown();
  }

  // Follows four pointers without a check, so it is valid only once JoinSampleAlliance has run. It
  // still works after LeaveAlliance, which keeps the object.
  static pc::AllianceInfo4Join& Mine() {
    return *core::GameData::MyAllianceInfo->MyAllianceInfo_data->Info->MyAlliance;
  }
  static pc::MyAllianceInfo& MyInfo() {
    return *core::GameData::MyAllianceInfo->MyAllianceInfo_data->Info;
  }

  // Me (rank 5) and two members; rank 5 may change the notice and invite.
  static void JoinSampleAlliance() {
    auto login = std::make_shared<pc::RspLogin_data>();
    // The same ID as members[0] below, which makes that member the player.
    login->LordID = "lord-me";
    core::GameData::rspLogin_data = login;
    // A reference to the global pointer itself: the assignment below replaces the whole alliance,
    // and nothing from an earlier one carries over.
    auto& held = core::GameData::MyAllianceInfo;
    held = std::make_shared<core::cMyAllianceInfo>();
    held->MyAllianceInfo_data = std::make_shared<pc::RspGetMyAllianceInfo_data>();
    held->MyAllianceInfo_data->Info = std::make_shared<pc::MyAllianceInfo>();
    auto& info = *held->MyAllianceInfo_data->Info;
    info.MyAlliance = std::make_shared<pc::AllianceInfo4Join>();
    info.MyAlliance->UUID = "alliance-sample-1";
    info.MyAlliance->Name = "Dawn Riders";
    info.MyAlliance->Initial = "DAWN";
    info.MyAlliance->LeaderNickname = "Aldwin";
    info.MyAlliance->Power = 1234567;
    info.MyAlliance->MemberCount = 3;
    info.MyAlliance->Symbol = SampleSymbol();
    info.MyAlNotice = "Ride at dawn";
    info.MyAlHonor = 12345;
    // Matches members[0].PGLevel and the group GrantRank5 writes rights for; the three have to
    // agree for a granted right to apply to the player.
    info.MyAlPrivilegeLevelGroup = 5;
    held->AllianceMemberPrivateList_data =
        std::make_shared<pc::RspAllianceMemberPrivateList_data>();
    held->AllianceMemberPrivateList_data->List = std::vector<pc::AllianceLordProfile>(3);
    auto& members = *held->AllianceMemberPrivateList_data->List;
    members[0].LordID = "lord-me";
    members[0].PGLevel = 5;
    members[1].LordID = "lord-friend-1";
    members[1].PGLevel = 1;
    members[2].LordID = "lord-friend-2";
    members[2].PGLevel = 1;
    GrantRank5({nDataTables::AlliancePrivilegeFunction::ALPF_ChangeAllianceNotice,
                nDataTables::AlliancePrivilegeFunction::ALPF_SendAllianceInvite});
    held->allianceNotiInfo = std::make_shared<core::AllianceNotiInfo>();
    held->allianceNotiInfo->missionNotiInfo = std::make_shared<core::AllianceMissionNotiInfo>();
  }
  // Replaces the rank's rights rather than adding to them. After GrantRank5({}) the rank holds
  // none, and a test that grants one right loses the notice and invite rights given at the start.
  static void GrantRank5(const std::vector<nDataTables::AlliancePrivilegeFunction>& functions) {
    auto rights = std::make_shared<pc::RspAlliancePrivilegeFunction_data>();
    // Set to an empty list, not left unset, so that the push_back below has a vector to work on
    // even for the first right.
    rights->List = std::vector<pc::AllianceGroup2Function>{};
    for (auto f : functions)
      rights->List->push_back({.Group = 5, .Function = static_cast<uint16_t>(f), .Value = true});
    core::GameData::MyAllianceInfo->rspAlliancePrivilegeFunction = rights;
  }
  // Only the ID is blanked; name, symbol and members stay in place.
  static void LeaveAlliance() { Mine().UUID = ""; }

  static routine::GameRoutine* Hub() { return routine::GameRoutine::instance(); }
  engine::Object* Find(const std::string& path) { return widgets::FindByPath(*root_, path); }
  // The label's text even when it is hidden.
  std::string Text(const std::string& path) {
    // A missing object or one without a label gives "-", which keeps it apart from a label that is
    // there but empty.
    engine::Object* o = Find(path);
    auto* l = o ? o->GetComponent<widgets::UILabel>() : nullptr;
    return l ? l->Text() : std::string("-");
  }

  test::ScopedRoutineServices svc_;
  test::ScopedGameDataReset gameData_;
  std::optional<test::ShippedData> shipped_;
  datatables::StoreServices storeServices_;
};

}  // namespace alliancetest
