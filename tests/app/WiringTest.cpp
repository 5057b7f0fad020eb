// The running client's wiring: the composition root built as the executable builds it, against
// the declared seams, the architecture document's list of them and the town's request names.
#include "app/WiringTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "alliance/AllianceMissionPopups.h"
#include "app/Seams.h"
#include "app/SkillEffectScreens.h"
#include "battle/card/ReportMails.h"
#include "core/ApplicationData.h"
#include "core/ChattingInfo.h"
#include "core/FieldInfo.h"
#include "core/MailInfo.h"
#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "core/Resmanager.h"
#include "core/SmallHolders.h"
#include "core/services/NetworkHub.h"
#include "core/services/NotificationHub.h"
#include "engine/BundleCache.h"
#include "engine/Camera.h"
#include "engine/DeviceStore.h"
#include "engine/Engine.h"
#include "engine/Resources.h"
#include "engine/Screen.h"
#include "field/DraggableObject.h"
#include "field/FieldHub.h"
#include "field/FieldMarches.h"
#include "field/FieldMoves.h"
#include "field/FieldObject.h"
#include "field/FieldObjects.h"
#include "field/FieldUI.h"
#include "field/MoveObj.h"
#include "field/Tile.h"
#include "field/TileActionBtn.h"
#include "login/LoginUI.h"
#include "protocol/CoreRecords.h"
#include "protocol/DataLoadCommands.h"
#include "protocol/FieldCommands.h"
#include "protocol/ItemShopCommands.h"
#include "protocol/LoginCommands.h"
#include "protocol/TownCommands.h"
#include "protocol/WorldContentCommands.h"
#include "routine/HubAccess.h"
#include "routine/HubCore.h"
#include "routine/item/HubItemUse.h"
#include "routine/march/HubFieldHooks.h"
#include "routine/march/HubFieldTownMove.h"
#include "routine/world/HubWorldSkill.h"
#include "rules/hero/HeroAndArtifact.h"
#include "rules/hero/SkillUseChecks.h"
#include "rules/quest/QuestIcons.h"
#include "support/GameDataReset.h"
#include "text/TranslateInfo.h"
#include "text/TranslateManager.h"
#include "support/GreatmanSkillRows.h"
#include "support/ManualClock.h"
#include "support/RoutineFakes.h"
#include "support/ShippedData.h"
#include "support/TempDir.h"
#include "support/Ticks.h"
#include "support/TownRecords.h"
#include "tables/groups/BuildingTable.h"
#include "tables/groups/GreatmanTable.h"
#include "town/MyTownUI.h"
#include "town/TownActions.h"
#include "town/TownActionsHub.h"
#include "town/buildings/WorkingListPopup.h"
#include "ui/GatheringItemIconEffect.h"
#include "ui/MainUI.h"
#include "ui/MainUIHammer.h"
#include "ui/PopupType.h"
#include "ui/Sound.h"
#include "ui/UIManager.h"
#include "ui/UseBuyButton.h"
#include "ui/UseGoldCoinUI.h"
#include "widgets/Tween.h"
#include "widgets/View.h"
#include "widgets/ViewTemplate.h"
#include "widgets/Widget.h"

namespace {

using wiring::ReadFile;
using wiring::Source;

// Stubs and empty service methods wait by their kind; the source tests below read them.
bool WaitsByKind(const app::Seam& s) {
  return s.kind == app::SeamKind::Stub || s.kind == app::SeamKind::ServiceMethod;
}

TEST_F(WiringTest, TheRootFillsEverySeamNotDeclaredAsWaiting) {
  std::set<std::string_view> names;
  std::cout << "waiting seams:\n";
  for (const app::Seam& s : app::DeclaredSeams()) {
    SCOPED_TRACE(std::string(s.name));
    EXPECT_TRUE(names.insert(s.name).second) << "declared twice";
    EXPECT_EQ(s.waitsFor.empty(), s.fillsWith.empty())
        << "a waiting seam names its feature and the operation that fills it";
    if (WaitsByKind(s)) {
      EXPECT_FALSE(s.waitsFor.empty()) << "a stub or an empty method is a waiting seam";
    } else {
      const bool filled = s.filled ? s.filled() : town::HubHasTownRequest(s.name);
      if (s.waitsFor.empty()) {
        EXPECT_TRUE(filled) << "left at its stand-in; the root fills it or it waits for a feature";
      } else {
        // A seam that got filled leaves the waiting list (and the document) with it.
        EXPECT_FALSE(filled) << "filled, but still declared as waiting for " << s.waitsFor;
      }
    }
    if (!s.waitsFor.empty())
      std::cout << "  " << s.name << ": waits for " << s.waitsFor << " (" << s.fillsWith << ")\n";
  }
}

TEST_F(WiringTest, LeavingTheRootTakesItsHooksOutAgain) {
  ASSERT_TRUE(ui::UseGoldCoinUI::rules().exchangeNanoSecToGoldCoin);
  root.reset();
  EXPECT_FALSE(ui::UseGoldCoinUI::rules().exchangeNanoSecToGoldCoin);
  for (const app::Seam& s : app::DeclaredSeams())
    if (s.kind == app::SeamKind::Hook) {
      EXPECT_FALSE(s.filled()) << s.name << " outlives the root";
    }
  EXPECT_FALSE(ui::UIManager::HasBuildingCheckOpener(ui::PopupType::MarketMain));
}

namespace pc = packet_client2continent;
using testsupport::kSec;

// The shipped price rows through the wallet rule: research of 1,830 s costs 10 coins, a build
// with as much left 8 once the free five minutes are taken off.
TEST_F(WiringTest, ThePayGoldPopupPricesWithTheWalletRuleAndTheShippedRows) {
  using T = ui::UseGoldCoinUI::eTimerType;
  auto* research = UI().MakePopup<ui::UseGoldCoinUI>(ui::PopupType::UseGoldCoin);
  ASSERT_NE(research, nullptr);
  research->SetData(T::AcademyTech, nullptr);
  Frames(1);  // its observer registers with the hub when it starts
  routine::Hub<routine::HubCore>()->Notify([](core::GameNotification& v) {
    v.OnUpdateResearchTownTechTimer(pc::BuildingObj{}, 1830 * kSec, 0.5f);
  });
  EXPECT_EQ(research->needGoldCoin, 10);
  UI().CloseAllPopup();
  Frames(1);

  auto* build = UI().MakePopup<ui::UseGoldCoinUI>(ui::PopupType::UseGoldCoin);
  ASSERT_NE(build, nullptr);
  build->SetData(T::BuildBuilding, 7, nullptr);
  Frames(1);
  pc::HammerObj hammer;
  hammer.BuildingPos = 7;
  routine::Hub<routine::HubCore>()->Notify(
      [&](core::GameNotification& v) { v.OnUpdateHammerTimer(hammer, 0, 0, 1830 * kSec, 0); });
  EXPECT_EQ(build->needGoldCoin, 8);
}

TEST_F(WiringTest, TheHubsSoundsReachTheEffectSource) {
  UseFakeNet();
  std::vector<std::string> loaded;
  ui::Sound::SetClipLoader([&loaded](const std::string& path, const std::string&) {
    loaded.push_back(path);
    return std::make_shared<engine::AudioClip>(path, 1.0f);
  });
  auto buildings = std::make_shared<pc::RspMyBuildingInfo_data>();
  pc::BuildingObj castle;
  castle.Pos = 1;
  castle.Type = static_cast<uint16_t>(nDataTables::BuildingType::BT_Castle);
  castle.Level = 3;
  buildings->Buildings = std::vector<pc::BuildingObj>{castle};
  core::GameData::MyTownInfo->MyBuildingInfo_data = buildings;
  town::TownActions::Get().Request("ReqUpgradeBuilding", 1);
  ASSERT_EQ(net.Count(pc::CommandID::UpgradeBuilding), 1u);
  auto rsp = std::make_shared<pc::RspUpgradeBuilding_data>();
  rsp->HammerSlot = 1;
  rsp->EndTick = 600 * kSec;
  net.Reply(net.sent.size() - 1, rsp);
  EXPECT_NE(std::find(loaded.begin(), loaded.end(), "Sounds/SE/build_start"), loaded.end());
}

// The scout warning the push handlers hand to the hub plays on the effect source.
TEST_F(WiringTest, TheHandedOverOneShotSoundReachesTheEffectSource) {
  std::vector<std::string> loaded;
  ui::Sound::SetClipLoader([&loaded](const std::string& path, const std::string&) {
    loaded.push_back(path);
    return std::make_shared<engine::AudioClip>(path, 1.0f);
  });
  core::services::Get<core::services::NotificationHub>()->PlaySEOneShot("warning_reconnaissance");
  EXPECT_NE(std::find(loaded.begin(), loaded.end(), "Sounds/SE/warning_reconnaissance"),
            loaded.end());
}

// The HUD reads my wall's fire end from the town record.
TEST_F(WiringTest, TheHudsFireEndIsTheTownsFireEndTick) {
  auto town = std::make_shared<pc::RspMyTownInfo_data>();
  town->TownInfo = std::make_shared<pc::MyTownObj>();
  town->TownInfo->FireEndTick = 1234 * kSec;
  core::GameData::MyTownInfo->MyTownInfo_data = town;
  ASSERT_TRUE(ui::MainUI::wallFireEndTick);
  EXPECT_EQ(ui::MainUI::wallFireEndTick(), 1234 * kSec);
}

// A town that comes up after a continent move goes back to the map by itself: the town's entry
// sends MoveInitField, which moves the field two frames later.
TEST_F(WiringTest, TheTownAfterAContinentMoveGoesBackToTheMap) {
  UseFakeNet();
  for (const bool moved : {false, true}) {
    SCOPED_TRACE(moved ? "after a move" : "no move");
    core::GameData::FieldInfo()->moveContinent = moved;
    EnterOwnTown();
    Frames(180);
    EXPECT_EQ(UI().GetCurGameState(), moved ? ui::GameState::Field : ui::GameState::MyTown);
    EXPECT_FALSE(core::GameData::FieldInfo()->moveContinent);
  }
}

// The moved town's troops are in: on the map the view jumps back to my town's tile and stays
// there, neither following a march nor springing on towards a ring.
TEST_F(WiringTest, AfterATownMoveTheMapJumpsToMyTownsTile) {
  UseFakeNet();
  OwnTownAt500();
  core::GameData::FieldInfo()->centerCoordinate = {900, 900};
  field::FieldObject* map = EnterField();
  ASSERT_NE(map, nullptr);
  ASSERT_EQ(map->GetTile({500, 500}), nullptr);
  field::DraggableObject* drag = map->GetDraggableObject();
  ASSERT_NE(drag, nullptr);
  engine::Object& rig = drag->GetObject();
  drag->isMoveToMarchState = true;  // the camera was following a march
  auto* spring = widgets::SpringPosition::Begin(rig, rig.LocalPosition() + engine::Vec3{640, 0, 0},
                                                13);  // and a ring's spring was under way
  ASSERT_NE(spring, nullptr);
  routine::Hub<routine::HubFieldTownMove>()->RspMyTroopInTownForMoveTown();
  const engine::Vec3 landed = rig.LocalPosition();
  Frames(30);
  EXPECT_NE(map->GetTile({500, 500}), nullptr);
  EXPECT_FALSE(drag->isMoveToMarchState);
  EXPECT_FALSE(spring->Enabled());
  EXPECT_FLOAT_EQ(rig.LocalPosition().x, landed.x);
}

// The target-move item from the map: the view jumps to my town's tile and the relocation
// object opens there once the marches around it are in.
TEST_F(WiringTest, TheTargetMoveItemOpensTheRelocationObjectOnMyTownsTile) {
  UseFakeNet();
  OwnTownAt500();
  auto buildings = std::make_shared<pc::RspMyBuildingInfo_data>();
  pc::BuildingObj castle;
  castle.Pos = 1, castle.Type = static_cast<uint16_t>(nDataTables::BuildingType::BT_Castle);
  castle.Level = 3;
  buildings->Buildings = std::vector<pc::BuildingObj>{castle};
  core::GameData::MyTownInfo->MyBuildingInfo_data = buildings;
  HoldOneTargetMoveItem();
  core::GameData::FieldInfo()->centerCoordinate = {900, 900};
  field::FieldObject* map = EnterField();
  ASSERT_NE(map, nullptr);
  net.sent.clear();

  // Handled before any use request: the item is spent only once the town is placed.
  EXPECT_FALSE(routine::Hub<routine::HubItemUse>()->ReqUseItem_AfterCheck(
      static_cast<uint16_t>(nDataTables::ItemType::IT_TownMoveTarget), 1));
  EXPECT_EQ(net.Count(pc::CommandID::UseItem), 0u);
  Frames(2);
  EXPECT_NE(map->GetTile({500, 500}), nullptr);
  EXPECT_EQ(field::MoveObj::Current(), nullptr);  // not before the marches are in
  ASSERT_GT(net.Count(pc::CommandID::SingleMarchListByViewport), 0u);
  // Each single list's reply asks for the multi list, answered as it comes.
  for (std::size_t i = 0; i < net.sent.size(); ++i) {
    const pc::CommandID command = net.sent[i].command;
    if (command == pc::CommandID::SingleMarchListByViewport)
      net.Reply(i, std::make_shared<pc::RspSingleMarchListByViewport_data>());
    else if (command == pc::CommandID::MultiMarchListByViewport)
      net.Reply(i, std::make_shared<pc::RspMultiMarchListByViewport_data>());
  }
  Frames(2);
  field::MoveObj* relocation = field::MoveObj::Current();
  ASSERT_NE(relocation, nullptr);
  EXPECT_EQ(relocation->liCurCoordinate, (std::vector<int32_t>{500, 500}));
}

// The HUD's notices send the player to a tile on the map, from the town too.
TEST_F(WiringTest, AHudNoticeMovesToItsTileOnTheMap) {
  UseFakeNet();
  EnterOwnTown();
  ASSERT_TRUE(ui::MainUI::noticeRules.moveFieldAndTapTile);
  ui::MainUI::noticeRules.moveFieldAndTapTile({503, 497});
  Frames(180);
  EXPECT_EQ(UI().GetCurGameState(), ui::GameState::Field);
  field::FieldObject* map = field::FieldObject::Current();
  ASSERT_NE(map, nullptr);
  EXPECT_NE(map->GetTile({503, 497}), nullptr);
}

// The coach's reward flies over the screen that covers the HUD once the gathering is answered.
TEST_F(WiringTest, TheCoachRewardFliesOnceItIsGathered) {
  UseFakeNet();
  test::HoldCoachReward(5, 3);
  UI().MakePopup(ui::PopupType::Academy);  // a full-screen popup
  Frames(1);
  town::TownActions::Get().Request("ReqGatherTownCoachItem", -1);
  ASSERT_EQ(net.Count(pc::CommandID::GatherTownCoachItem), 1u);
  EXPECT_FALSE(UI().IsOpenPopup(ui::PopupType::GatheringItemIconEff2));
  auto rsp = std::make_shared<pc::RspGatherTownCoachItem_data>();
  rsp->Info = std::make_shared<pc::MyTownCoachInfo>();
  net.Reply(0, rsp);
  Frames(1);
  EXPECT_TRUE(UI().IsOpenPopup(ui::PopupType::GatheringItemIconEff2));
}

// The market and the hero-fragment summon open through the hub, which asks for their data first.
TEST_F(WiringTest, BuildingCheckedPopupsOpenThroughTheHubsRequests) {
  UseFakeNet();
  auto buildings = std::make_shared<pc::RspMyBuildingInfo_data>();
  for (auto [pos, type] : {std::pair{9, nDataTables::BuildingType::BT_Marketplace},
                           std::pair{10, nDataTables::BuildingType::BT_University}}) {
    pc::BuildingObj b;
    b.Pos = pos;
    b.Type = static_cast<uint16_t>(type);
    b.Level = 1;
    buildings->Buildings = buildings->Buildings.value_or(std::vector<pc::BuildingObj>{});
    buildings->Buildings->push_back(b);
  }
  core::GameData::MyTownInfo->MyBuildingInfo_data = buildings;

  UI().MakePopup_AfterBuildingCheck(ui::PopupType::MarketMain,
                                    nDataTables::BuildingType::BT_Marketplace);
  Frames(1);
  ASSERT_EQ(net.Count(pc::CommandID::TownMarketInfo), 1u);
  EXPECT_FALSE(UI().IsOpenPopup(ui::PopupType::MarketMain));  // not before the reply
  net.Reply(0, std::make_shared<pc::RspTownMarketInfo_data>());
  Frames(1);
  EXPECT_TRUE(UI().IsOpenPopup(ui::PopupType::MarketMain));
  EXPECT_NE(core::GameData::MyTownInfo->marketInfo, nullptr);

  UI().MakePopup_AfterBuildingCheck(ui::PopupType::GreatManFragmentSummon,
                                    nDataTables::BuildingType::BT_University);
  Frames(1);
  ASSERT_EQ(net.Count(pc::CommandID::GetGachaGreatmanInfo), 1u);
  EXPECT_FALSE(UI().IsOpenPopup(ui::PopupType::GreatManFragmentSummon));
  net.Reply(1, std::make_shared<pc::RspGetGachaGreatmanInfo_data>());
  Frames(1);
  EXPECT_TRUE(UI().IsOpenPopup(ui::PopupType::GreatManFragmentSummon));
  // Held now: the next check opens it without asking again.
  UI().CloseAllPopup();
  Frames(1);
  UI().MakePopup_AfterBuildingCheck(ui::PopupType::GreatManFragmentSummon,
                                    nDataTables::BuildingType::BT_University);
  Frames(1);
  EXPECT_EQ(net.Count(pc::CommandID::GetGachaGreatmanInfo), 1u);
  EXPECT_TRUE(UI().IsOpenPopup(ui::PopupType::GreatManFragmentSummon));
}

TEST_F(WiringTest, ThePrisonListsOpenFromTheTownsRequestsWithTheReplysList) {
  UseFakeNet();
  town::TownActions::Get().Request("OpenUI_PrisonerInfoList", -1);
  Frames(1);
  ASSERT_EQ(net.Count(pc::CommandID::GetPrisonerInfoList), 1u);
  EXPECT_FALSE(UI().IsOpenPopup(ui::PopupType::PrisonerInfoList));
  auto prisoners = std::make_shared<pc::RspGetPrisonerInfoList_data>();
  prisoners->PrisonerInfoList = std::vector<pc::PrisonerInfo>(2);
  net.Reply(0, prisoners);
  Frames(1);
  EXPECT_TRUE(UI().IsOpenPopup(ui::PopupType::PrisonerInfoList));

  town::TownActions::Get().Request("OpenUI_PrisonerHistoryList", -1);
  Frames(1);
  ASSERT_EQ(net.Count(pc::CommandID::GetPrisonHistory), 1u);
  net.Reply(1, std::make_shared<pc::RspGetPrisonHistory_data>());
  Frames(1);
  // One list at a time: the history replaces the prisoners.
  EXPECT_TRUE(UI().IsOpenPopup(ui::PopupType::PrisonerHistoryList));
  EXPECT_FALSE(UI().IsOpenPopup(ui::PopupType::PrisonerInfoList));
}

TEST(SeamListTest, TheArchitectureDocumentListsTheDeclaredSeams) {
  const std::string doc = ReadFile(Source() / "docs/architecture.md");
  const auto start = doc.find("\n## Seams\n");
  ASSERT_NE(start, std::string::npos);
  const auto end = doc.find("\n## ", start + 1);
  std::istringstream section(doc.substr(start, end - start));
  // | `name` | `owner` | the root / waits for FEATURE: `operation` |
  const std::regex row(R"(^\| `([^`]+)` \| `([^`]+)` \| (the root|waits for (.+): `([^`]+)`) \|$)");
  std::map<std::string, std::array<std::string, 3>> documented;
  for (std::string line; std::getline(section, line);) {
    std::smatch m;
    if (std::regex_match(line, m, row)) documented[m[1]] = {m[2], m[4], m[5]};
  }
  for (const app::Seam& s : app::DeclaredSeams()) {
    const std::string name(s.name);
    auto it = documented.find(name);
    if (it == documented.end()) {
      ADD_FAILURE() << name << " is declared but not in the document";
      continue;
    }
    EXPECT_EQ(it->second[0], s.owner) << name;
    EXPECT_EQ(it->second[1], s.waitsFor) << name;
    EXPECT_EQ(it->second[2], s.fillsWith) << name;
    EXPECT_TRUE(std::filesystem::exists(Source() / s.owner)) << s.owner;
    documented.erase(it);
  }
  for (const auto& [name, rest] : documented) ADD_FAILURE() << name << " is documented only";
}

// Every source file under src/, read once: path (relative to src/) and text.
const std::vector<std::pair<std::string, std::string>>& SourceFiles() {
  static const auto files = [] {
    std::vector<std::pair<std::string, std::string>> all;
    const auto src = Source() / "src";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(src)) {
      const auto ext = entry.path().extension();
      if (ext != ".h" && ext != ".cpp") continue;
      all.emplace_back(std::filesystem::relative(entry.path(), src).generic_string(),
                       ReadFile(entry.path()));
    }
    std::sort(all.begin(), all.end());
    return all;
  }();
  return files;
}

// The scopes a wait's class stands for: the hub (`GameRoutine`) is the sum of its families, the
// bases GameRoutine.h lists.
std::vector<std::string> ScopesOf(const std::string& inner) {
  if (inner != "GameRoutine") return {inner};
  static const std::vector<std::string> hub = [] {
    std::vector<std::string> scopes{"GameRoutine"};
    const std::string index = ReadFile(Source() / "src/routine/GameRoutine.h");
    const std::regex base(R"re(public (Hub\w+))re");
    for (std::sregex_iterator it(index.begin(), index.end(), base), e; it != e; ++it)
      scopes.push_back((*it)[1]);
    return scopes;
  }();
  return hub;
}

// Whether `B::F` (any namespace before B) exists in src/: a file defines B::F(, or a file that
// opens the scope B (class, struct or namespace) declares F( or a field F.
bool OperationExists(std::string_view qualified) {
  const auto cut = qualified.rfind("::");
  if (cut == std::string_view::npos) return false;
  const std::string scope(qualified.substr(0, cut));
  const auto colon = scope.rfind(':');
  const std::string name(qualified.substr(cut + 2));
  const std::regex declares("\\b" + name + "\\s*[({;=]");
  for (const std::string& inner :
       ScopesOf(colon == std::string::npos ? scope : scope.substr(colon + 1))) {
    const std::regex opens("\\b(class|struct|namespace)\\s+(\\w+::)*" + inner + "\\b");
    const std::regex defines("\\b" + inner + "::" + name + "\\s*\\(");
    for (const auto& [path, text] : SourceFiles()) {
      if (text.find(name) == std::string::npos || text.find(inner) == std::string::npos) continue;
      if (std::regex_search(text, defines)) return true;
      if (std::regex_search(text, opens) && std::regex_search(text, declares)) return true;
    }
  }
  return false;
}

TEST(SeamListTest, AWaitEndsOnceTheOperationItWaitsForExists) {
  for (const app::Seam& s : app::DeclaredSeams()) {
    if (s.waitsFor.empty()) continue;
    SCOPED_TRACE(std::string(s.name));
    EXPECT_NE(s.fillsWith.find("::"), std::string_view::npos) << "a qualified name";
    EXPECT_FALSE(OperationExists(s.fillsWith))
        << s.fillsWith << " exists: fill the seam with it and take the wait out";
  }
}

// The login's last steps that wait are a list of their own; they expire the same way.
TEST(SeamListTest, AWaitingLoginStepEndsOnceItsOperationExists) {
  std::cout << "waiting login steps:\n";
  for (const login::WaitingLoginStep& step : login::WaitingBackgroundSteps()) {
    SCOPED_TRACE(step.step);
    EXPECT_FALSE(OperationExists(step.fillsWith))
        << step.fillsWith << " exists: run the step and take it off the list";
    std::cout << "  " << step.step << ": waits for " << step.waitsFor << " (" << step.fillsWith
              << ")\n";
  }
}

TEST(SeamListTest, TheExistenceCheckSeesOperationsOfEachForm) {
  EXPECT_TRUE(OperationExists("rules::GameUtils::MoveInitField"));   // namespace
  EXPECT_TRUE(OperationExists("field::FieldObject::MoveViewport"));  // class member
  EXPECT_TRUE(OperationExists("routine::HubFieldTroops::RemoveAutoHuntMonster"));
  EXPECT_FALSE(OperationExists("rules::GameUtils::NoSuchOperationAnywhere"));
  EXPECT_FALSE(OperationExists("field::NoSuchView::MoveViewport"));
  // A hub operation under the hub's name, defined by one of its families.
  EXPECT_TRUE(OperationExists("GameRoutine::ReqGetAchievementList"));
  EXPECT_TRUE(OperationExists("MissionPopup::SetInfo"));  // any namespace
  EXPECT_FALSE(OperationExists("GameRoutine::NoSuchRequestAnywhere"));
}

std::map<std::string, const app::Seam*> SeamsByName() {
  std::map<std::string, const app::Seam*> byName;
  for (const app::Seam& s : app::DeclaredSeams()) byName[std::string(s.name)] = &s;
  return byName;
}

// Files whose stubs log a name from a table the test checks elsewhere: the town's request
// names, the screen hooks' names, the notification routes and records; and the logger itself.
bool LogsTableNames(const std::string& path) {
  static const std::set<std::string> files = {
      "town/TownActionsHub.cpp", "town/buildings/TownScreenRequests.h",
      "routine/HubNotificationServices.cpp", "routine/GameRoutine.cpp", "routine/HubCore.h"};
  return files.count(path) > 0;
}

TEST(SeamListTest, EveryStubLogsADeclaredSeam) {
  const auto byName = SeamsByName();
  const std::regex literal(R"re(LogNotInHubYet\(\s*"([^"]*)")re");
  const std::regex any(R"re(LogNotInHubYet\(\s*([^\s)]))re");
  // The free texts stubs used to log, by whichever logging call.
  const std::regex freeText(
      R"re((Log|Info|Warning|Error)\([^;]*(hub yet|waits for the|no handler|not implemented|unimplemented|TODO|\bstub\b|missing step|lands later))re");
  // The push handlers' follow-up routes without a hub operation log their route's name.
  const std::regex route(R"re(\{HubRequest::\w+, "(\w+)", nullptr\})re");
  std::set<std::string> logged;
  for (const auto& [path, text] : SourceFiles()) {
    SCOPED_TRACE(path);
    if (path == "routine/HubNotificationServices.cpp") {
      for (std::sregex_iterator it(text.begin(), text.end(), route), e; it != e; ++it) {
        const std::string name = (*it)[1];
        logged.insert(name);
        EXPECT_TRUE(byName.count(name)) << "the route " << name << " logs no declared seam";
      }
    }
    for (std::sregex_iterator it(text.begin(), text.end(), literal), e; it != e; ++it) {
      const std::string name = (*it)[1];
      logged.insert(name);
      EXPECT_TRUE(byName.count(name)) << "a stub logs " << name << ", which is no declared seam";
    }
    if (!LogsTableNames(path)) {
      for (std::sregex_iterator it(text.begin(), text.end(), any), e; it != e; ++it)
        EXPECT_EQ((*it)[1].str(), "\"") << "a stub logs a computed name: log the declared seam";
    }
    const bool mayHoldText =
        text.find("yet") != std::string::npos || text.find("handler") != std::string::npos ||
        text.find("implemented") != std::string::npos || text.find("TODO") != std::string::npos ||
        text.find("stub") != std::string::npos || text.find("missing") != std::string::npos ||
        text.find("later") != std::string::npos || text.find("waits for the") != std::string::npos;
    if (mayHoldText && path != "routine/GameRoutine.cpp") {
      EXPECT_FALSE(std::regex_search(text, freeText)) << "a stub logs a free text";
    }
  }
  for (const app::Seam& s : app::DeclaredSeams()) {
    if (s.kind == app::SeamKind::Stub) {
      EXPECT_TRUE(logged.count(std::string(s.name))) << s.name << ": no stub logs it any more";
    }
  }
}

// The root's service implementations: `class X final : public core::services::Y {`, the body
// up to the closing `};`.
struct ServiceImpl {
  std::string path, service, body;
};
std::vector<ServiceImpl> ServiceImplementations() {
  std::vector<ServiceImpl> impls;
  const std::regex head(R"re(class \w+ final : public core::services::(\w+)[^{]*\{)re");
  for (const auto& [path, text] : SourceFiles()) {
    if (path.rfind("routine/", 0) != 0 && path.rfind("app/", 0) != 0) continue;
    for (std::sregex_iterator it(text.begin(), text.end(), head), e; it != e; ++it) {
      const auto start = static_cast<std::size_t>(it->position(0));
      impls.push_back({path, (*it)[1], text.substr(start, text.find("\n};", start) - start)});
    }
  }
  return impls;
}

TEST(SeamListTest, EveryEmptyServiceMethodIsADeclaredSeam) {
  const auto byName = SeamsByName();
  const std::regex empty(R"re(\b(\w+)\([^)]*\)\s*(const\s*)?override\s*\{\s*\})re");
  std::set<std::string> found;
  for (const ServiceImpl& impl : ServiceImplementations()) {
    for (std::sregex_iterator it(impl.body.begin(), impl.body.end(), empty), e; it != e; ++it) {
      const std::string name = "core::services::" + impl.service + "::" + (*it)[1].str();
      found.insert(name);
      auto seam = byName.find(name);
      EXPECT_TRUE(seam != byName.end() && seam->second->kind == app::SeamKind::ServiceMethod)
          << impl.path << ": " << name << " has an empty body and is no declared seam";
    }
  }
  for (const app::Seam& s : app::DeclaredSeams()) {
    if (s.kind == app::SeamKind::ServiceMethod) {
      EXPECT_TRUE(found.count(std::string(s.name))) << s.name << " has a body now";
    }
  }
}

// The names the town and the HUD send: the ring's request rows, the tap tables' rows and the
// direct requests by name, from every folder of theirs.
std::set<std::string> TownRequestNames() {
  std::set<std::string> names;
  const std::regex sent(R"re(Request\("(\w+)")re");
  const std::regex ring(R"re(REQ_\(\w+, "\w+", "(\w+)"\))re");
  const std::regex tap(R"re((?:SendsRequest|CollectsWith)\([\w:]+,\s*"(\w+)")re");
  for (const auto& [path, text] : SourceFiles()) {
    if (path.rfind("town/", 0) != 0 && path.rfind("ui/", 0) != 0) continue;
    if (path.size() < 4 || path.compare(path.size() - 4, 4, ".cpp") != 0) continue;
    for (const std::regex* re : {&sent, &ring, &tap}) {
      for (std::sregex_iterator it(text.begin(), text.end(), *re), e; it != e; ++it)
        names.insert((*it)[1]);
    }
  }
  return names;
}

// Whether a header anywhere in src/ declares an operation of that name.
bool SourceDeclares(const std::string& name) {
  const std::regex declared("\\b" + name + "\\(");
  for (const auto& [path, text] : SourceFiles()) {
    if (text.find(name) == std::string::npos) continue;
    if (path.size() > 2 && path.compare(path.size() - 2, 2, ".h") == 0 &&
        std::regex_search(text, declared))
      return true;
  }
  return false;
}

TEST_F(WiringTest, EveryTownNameTheHubCanServeIsInTheTownsTable) {
  const std::set<std::string> names = TownRequestNames();
  ASSERT_GT(names.size(), 20u);
  std::set<std::string> waiting;
  for (const app::Seam& s : app::DeclaredSeams()) {
    if (s.kind == app::SeamKind::TownRequest) waiting.insert(std::string(s.name));
  }
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    if (town::HubHasTownRequest(name)) continue;
    EXPECT_FALSE(SourceDeclares(name)) << "an operation has it, the town's table does not";
    EXPECT_TRUE(waiting.count(name)) << "neither in the town's table nor declared as waiting";
  }
  for (const std::string& name : waiting) {
    EXPECT_TRUE(names.count(name))
        << name << " is declared as waiting, but the town never sends it";
  }
}

// The HUD reaches the hub through core::services::Hub, whose defaults do nothing: the hub's
// implementation overrides every one of them.
TEST(SeamListTest, TheHubImplementsEveryHudRequest) {
  const std::string service = ReadFile(Source() / "src/core/services/Hub.h");
  std::string impl;
  const std::regex head(R"re(class \w+ final : public core::services::Hub \{)re");
  for (const auto& entry :
       std::filesystem::recursive_directory_iterator(Source() / "src/routine")) {
    if (entry.path().extension() != ".cpp") continue;
    const std::string text = ReadFile(entry.path());
    std::smatch m;
    if (!std::regex_search(text, m, head)) continue;
    const auto start = static_cast<std::size_t>(m.position(0));
    impl = text.substr(start, text.find("\n};", start) - start);
  }
  ASSERT_FALSE(impl.empty()) << "no implementation of core::services::Hub under src/routine";
  const std::regex defaulted(R"re(virtual [^;{(]*?\b(\w+)\([^)]*\)[^;{]*\{)re");
  int checked = 0;
  for (std::sregex_iterator it(service.begin(), service.end(), defaulted), e; it != e; ++it) {
    const std::string name = (*it)[1];
    ++checked;
    EXPECT_TRUE(std::regex_search(impl, std::regex("\\b" + name + "\\(")))
        << name << " keeps the service's empty default";
  }
  EXPECT_GT(checked, 10);
}

// The skill shows through the root's effects: a great man's skill used from the town plays on
// the live HUD and town view, and its after-effect lands when the show ends.
// A popup without a screen of its own opens as a placeholder titled with its feature's name:
// every such type has its row in the feature names, so none shows a code name or a key.
TEST_F(WiringTest, EveryPlaceholderHasItsFeaturesName) {
  std::set<std::string> named;
  std::istringstream sheet(
      ReadFile(Source() / "resources/3_AssetBundle/Localization/String_Name_PopupFeature.csv"));
  for (std::string line; std::getline(sheet, line);) named.insert(line.substr(0, line.find(',')));
  std::vector<std::string> unnamed;
  for (const base::EnumMember& m : base::EnumMembers<ui::PopupType>()) {
    const auto type = static_cast<ui::PopupType>(m.value);
    if (type == ui::PopupType::None || ui::UIManager::HasPopupController(type)) continue;
    engine::Object* o = UI().MakePopup(type);
    if (o && o->GetComponent<ui::PlaceholderPopup>() && !named.count(std::to_string(m.value)))
      unnamed.push_back(std::string(m.name) + " " + std::to_string(m.value));
    UI().ClosePopup(type);
    Frames(1);
  }
  EXPECT_TRUE(unnamed.empty()) << testing::PrintToString(unnamed);
}

class SkillShowWiringTest : public WiringTest {
 protected:
  using Direction = nDataTables::DisplayDirection;
  using Effect = nDataTables::ActiveEffectType;
  // A slot no shipped row fills, so the test's own row is the one found.
  static constexpr auto kMan = nDataTables::GreatManType(3);
  static constexpr auto kSlot = nDataTables::GreatmanSkillSlotType::GSST_Slot6;
  static constexpr auto kSkill = nDataTables::GreatmanSkillType(7);

  std::shared_ptr<nDataTables::cGreatmanTable> shipped;

  void SetUp() override {
    WiringTest::SetUp();
    UseFakeNet();
    shipped = datatables::GreatmanTable();
    auto lord = std::make_shared<pc::RspMyLordInfo_data>();
    lord->LordInfo = std::make_shared<pc::MyLordObj>();
    lord->LordInfo->Stamina = 10;
    core::GameData::MyTownInfo->MyLordInfo_data = lord;
  }
  void TearDown() override {
    core::GameData::isLoginStateComplete = false;
    datatables::Install(shipped);
    WiringTest::TearDown();
  }
  // One active skill of my great man, shown by `direction`, doing `effect` by `value`.
  void Skill(Direction direction, Effect effect, float value,
             nDataTables::DisplayEffect show = nDataTables::DisplayEffect::DE_collect_unit) {
    auto rows = std::make_shared<nDataTables::cGreatmanTable>(*shipped);
    testsupport::AddActiveGreatmanSkill(
        *rows, {kMan, kSlot, kSkill, direction, effect, value, /*coolSec=*/0, show});
    datatables::Install(rows);
  }
  void EnterTown() {
    UI().ChangeGameState(ui::GameStateChangeType::MyTown);
    Frames(180);
    net.sent.clear();
  }
  // Uses the skill as its button would and answers the use.
  void UseSkill(std::shared_ptr<pc::RspUseGreatmanSkill_data> rsp =
                    std::make_shared<pc::RspUseGreatmanSkill_data>()) {
    routine::Hub<routine::HubWorldSkill>()->ReqUseGreatmanSkill(kMan, kSlot);
    ASSERT_EQ(net.Count(pc::CommandID::UseGreatmanSkill), 1u);
    net.Reply(net.sent.size() - 1, rsp);
  }
  // My town holds just this building.
  static void OneBuilding(int32_t pos, nDataTables::BuildingType type) {
    auto buildings = std::make_shared<pc::RspMyBuildingInfo_data>();
    pc::BuildingObj b;
    b.Pos = pos, b.Type = static_cast<uint16_t>(type), b.Level = 1;
    buildings->Buildings = std::vector<pc::BuildingObj>{b};
    core::GameData::MyTownInfo->MyBuildingInfo_data = buildings;
  }
  static int32_t Stamina() {
    return core::GameData::MyTownInfo->MyLordInfo_data->LordInfo->Stamina;
  }
};

TEST_F(SkillShowWiringTest, StaminaGlowsOnTheHudForItsParticlesThenIsRestored) {
  Skill(Direction::DD_StaminaRecovery, Effect::AET_StaminaRecovery, 12.9f);
  EnterTown();
  ui::MainUI* hud = ui::MainUI::Current();
  ASSERT_NE(hud, nullptr);
  engine::Object* glow = hud->view->StaminaEffectObj.Get();
  ASSERT_NE(glow, nullptr);
  // The shipped object: its later particle system starts 0.3 s late and runs 1 s.
  EXPECT_FLOAT_EQ(app::SkillEffectScreens::ShowLength(*glow), 1.3f);
  UseSkill();
  EXPECT_EQ(Stamina(), 10);  // not before the show
  Frames(2);
  EXPECT_TRUE(glow->ActiveSelf());
  Frames(60);  // about 1.03 s
  EXPECT_EQ(Stamina(), 10);
  Frames(30);  // past 1.3 s
  EXPECT_FALSE(glow->ActiveSelf());
  EXPECT_EQ(Stamina(), 22);
}

TEST_F(SkillShowWiringTest, WithoutAHudTheStaminaIsRestoredUnshown) {
  Skill(Direction::DD_StaminaRecovery, Effect::AET_StaminaRecovery, 5.f);
  UseSkill();  // no town, no HUD
  EXPECT_EQ(Stamina(), 15);
}

TEST_F(SkillShowWiringTest, TheHammersSpeedUpOnceTheTownHasFadedTheirBuildings) {
  Skill(Direction::DD_AccelerationTownBuildTime, Effect::AET_AccelerationTownBuildTime, 60.f);
  OneBuilding(11, nDataTables::BuildingType::BT_Farm);
  auto hammers = std::make_shared<pc::RspMyHammerInfo_data>();
  pc::HammerObj hammer;
  hammer.Type = 1, hammer.State = 2, hammer.BuildingPos = 11, hammer.EndTick = 600 * kSec;
  hammers->Hammers = std::vector<pc::HammerObj>{hammer};
  core::GameData::MyTownInfo->MyHammerInfo_data = hammers;
  EnterTown();
  town::MyTownUI* view = town::MyTownUI::Current();
  ASSERT_NE(view, nullptr);
  UseSkill();
  auto endTick = [] {
    return (*core::GameData::MyTownInfo->MyHammerInfo_data->Hammers)[0].EndTick;
  };
  EXPECT_EQ(endTick(), 600 * kSec);
  Frames(40);  // past the effect's start delay, as the camera moves to the farm
  EXPECT_EQ(endTick(), 540 * kSec);
  Frames(20);  // the camera has arrived
  EXPECT_NE(view->FindBuildingParts(11, nDataTables::DisplayEffect::DE_collect_unit), nullptr);
}

// The fragments land a second after the ruins have faded.
TEST_F(SkillShowWiringTest, TheRuinsFadeThenTheSearchEndsASecondLater) {
  Skill(Direction::DD_GetArtifactFragment, Effect::AET_CompleteSearchingTownRuin, 0.f);
  OneBuilding(105, nDataTables::BuildingType::BT_Ruins);
  auto search = std::make_shared<pc::RspTownRuinsInfo_data>();
  search->Info = std::make_shared<pc::MyTownRuinsInfo>();
  search->Info->RemainFinishCount = 3;
  core::GameData::MyTownInfo->TownRuinsInfo_data = search;
  EnterTown();
  UseSkill();
  Frames(80);  // 1.33 s: faded at 0.5 s, the second not yet over
  EXPECT_EQ(search->Info->RemainFinishCount, 3);
  Frames(20);  // 1.67 s
  EXPECT_EQ(search->Info->RemainFinishCount, 2);
}

TEST_F(SkillShowWiringTest, TheBlessingRunsItsCourseOnTheTownThenTheWalletIsAskedFor) {
  Skill(Direction::DD_GetAllResourceRightaway, Effect::AET_GetAllResourceRightaway, 0.f);
  EnterTown();
  ASSERT_NE(town::MyTownUI::Current(), nullptr);
  UseSkill();
  Frames(300);  // 5 s of the blessing's 6.5
  EXPECT_EQ(net.Count(pc::CommandID::MyWalletInfo), 0u);
  Frames(120);
  EXPECT_EQ(net.Count(pc::CommandID::MyWalletInfo), 1u);
}

// A map skill shows on the tile of my town while the map is up.
TEST_F(SkillShowWiringTest, AMapSkillShowsOnMyTownsTileThenCompletes) {
  OwnTownAt500();
  field::FieldObject* map = EnterField();
  ASSERT_NE(map, nullptr);
  ASSERT_NE(map->GetTile({500, 500}), nullptr);
  int done = 0;
  routine::Hub<routine::HubWorldSkill>()->PlaySkillEffect(
      Direction::DD_Insight, nDataTables::DisplayEffect::DE_collect_unit, {}, true,
      [&] { ++done; });
  Frames(40);
  engine::Object& tile = map->GetTile({500, 500})->GetObject();
  EXPECT_NE(tile.Find("E_collect_unit"), nullptr);
  EXPECT_EQ(done, 0);
  Frames(120);
  EXPECT_EQ(done, 1);
}

// The new units join the town and walk out of the footman barrack once it has faded.
TEST_F(SkillShowWiringTest, NewFootmenWalkOutOfTheirBarrackAfterItsFade) {
  Skill(Direction::DD_CreatFootmanBarrackHighestTearUnit,
        Effect::AET_CreatFootmanBarrackHighestTearUnit, 0.f,
        nDataTables::DisplayEffect::DE_effect_combatpower_up_notipopup);
  OneBuilding(3, nDataTables::BuildingType::BT_FootmanBarrack);
  EnterTown();
  town::MyTownUI* view = town::MyTownUI::Current();
  ASSERT_NE(view, nullptr);
  engine::Object* point = view->FindBuildPoint(3);
  ASSERT_NE(point, nullptr);
  auto rsp = std::make_shared<pc::RspUseGreatmanSkill_data>();
  pc::UnitObj units;
  units.Type = 4, units.Count = 30;
  rsp->RewardUnitList = std::vector<pc::UnitObj>{units};
  UseSkill(rsp);
  Frames(20);
  EXPECT_EQ(point->Find("E_collect_unit"), nullptr);
  Frames(20);  // past the fade's start
  EXPECT_NE(point->Find("E_collect_unit"), nullptr);
}

// A waiting hook's member name as a test would assign it: `questRules.recommendQuestName` gives
// `recommendQuestName`.
std::string MemberOf(std::string_view seam) {
  std::string name(seam);
  if (name.size() > 2 && name.compare(name.size() - 2, 2, "()") == 0) name.resize(name.size() - 2);
  const auto cut = name.find_last_of(".:");
  return cut == std::string::npos ? name : name.substr(cut + 1);
}

// Tests that put a stand-in into a waiting hook, written before this check: each goes once its
// seam is filled by the root (the test then uses the real operation) or the test stops filling.
const std::set<std::pair<std::string, std::string>> kTestsFillingWaits = {};

// A test that fills a waiting seam tests a stand-in of its own making, not the client: it waits
// with the seam, or fills it with the real operation once that exists.
TEST(SeamListTest, NoTestFillsAWaitingSeam) {
  std::set<std::string> waiting;
  for (const app::Seam& s : app::DeclaredSeams())
    if (s.kind == app::SeamKind::Hook && !s.waitsFor.empty()) waiting.insert(MemberOf(s.name));
  std::set<std::pair<std::string, std::string>> found;
  const auto tests = Source() / "tests";
  for (const auto& entry : std::filesystem::recursive_directory_iterator(tests)) {
    if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h") continue;
    const std::string path = std::filesystem::relative(entry.path(), tests).generic_string();
    if (path == "app/WiringTest.cpp") continue;
    const std::string text = ReadFile(entry.path());
    for (const std::string& member : waiting) {
      if (text.find(member) == std::string::npos) continue;
      if (std::regex_search(text, std::regex("[.:>]" + member + "\\s*=[^=]")))
        found.insert({path, member});
    }
  }
  for (const auto& fill : found) {
    EXPECT_TRUE(kTestsFillingWaits.count(fill))
        << fill.first << " fills the waiting seam " << fill.second << " with a stand-in";
  }
  for (const auto& listed : kTestsFillingWaits) {
    EXPECT_TRUE(found.count(listed))
        << listed.first << " no longer fills " << listed.second << ": take it off the list";
  }
}

// Every popup type the code opens by name: a call that opens, queues or checks a popup with a
// literal `PopupType::X` (or the hub's `HubPopup::X`, the same type by number).
std::set<std::string> PopupTypesOpened() {
  std::set<std::string> types;
  const std::regex call(
      R"re((MakePopup\w*|OpenPopup\w*|OpenWithArgs|OpenWith|AddWaitPopup\w*)(<[^>(]*>)?\(\s*(ui::|core::services::)?(?:PopupType|HubPopup)::(\w+))re");
  for (const auto& [path, text] : SourceFiles()) {
    if (text.find("PopupType::") == std::string::npos &&
        text.find("HubPopup::") == std::string::npos)
      continue;
    for (std::sregex_iterator it(text.begin(), text.end(), call), e; it != e; ++it)
      types.insert((*it)[4]);
  }
  return types;
}

// A popup the code opens has its screen, or waits for it by a declared row; a placeholder is
// never what a player gets unannounced.
TEST_F(WiringTest, EveryPopupTheCodeOpensHasAControllerOrAWait) {
  const std::set<std::string> opened = PopupTypesOpened();
  ASSERT_GT(opened.size(), 50u);
  std::map<std::string, const app::Seam*> waits;
  for (const app::Seam& s : app::DeclaredSeams())
    if (s.kind == app::SeamKind::Popup) waits[std::string(MemberOf(s.name))] = &s;
  std::vector<std::string> missing;
  for (const std::string& name : opened) {
    const auto type = base::ParseEnum<ui::PopupType>(name);
    ASSERT_TRUE(type.has_value()) << name;
    if (ui::UIManager::HasPopupController(*type)) continue;
    if (!waits.count(name)) missing.push_back(name + " " + std::to_string(static_cast<int>(*type)));
  }
  // Placeholders older than this check: each leaves the list as its screen lands or as it gets
  // its waiting row.
  static const std::set<std::string> kPlaceholdersWithoutARow = {};
  for (const std::string& entry : missing) {
    const std::string name = entry.substr(0, entry.find(' '));
    EXPECT_TRUE(kPlaceholdersWithoutARow.count(name))
        << entry << " opens without a controller or a declared wait";
  }
  for (const std::string& name : kPlaceholdersWithoutARow) {
    EXPECT_TRUE(std::any_of(missing.begin(), missing.end(),
                            [&](const std::string& m) { return m.rfind(name + " ", 0) == 0; }))
        << name << " has its screen or its row now: take it off the list";
  }
  for (const auto& [name, seam] : waits)
    EXPECT_TRUE(opened.count(name)) << name << " waits for a screen, but nothing opens it";
}

// The filled seams through the root, each by the effect its contract names.
TEST_F(WiringTest, ThePushesPowerResetRecountsTheTownsPower) {
  UseFakeNet();
  auto& town = *core::GameData::MyTownInfo;
  town.TotalPower = 987654;  // a figure no empty town reaches
  core::services::Get<core::services::NetworkHub>()->ResetPower();
  EXPECT_NE(town.TotalPower, 987654);
}

TEST_F(WiringTest, MovingTheMapShowsTheNewCentreOnTheFieldHud) {
  test::ShippedData::SetLanguage("SLT_US");
  UseFakeNet();
  OwnTownAt500();
  field::FieldObject* map = EnterField();
  ASSERT_NE(map, nullptr);
  field::FieldUI* hud = field::FieldUI::Current();
  ASSERT_NE(hud, nullptr);
  map->MoveViewport({512, 487});
  Frames(2);
  const std::string shown = hud->view->coordinateLabel->Text();
  EXPECT_NE(shown.find("512"), std::string::npos) << shown;
  EXPECT_NE(shown.find("487"), std::string::npos) << shown;
}

// The pushes' follow-ups that the hub's families send.
TEST_F(WiringTest, ThePushFollowUpsSendTheirRequests) {
  UseFakeNet();
  using R = core::services::HubRequest;
  const std::pair<R, pc::CommandID> kFollowUps[] = {
      {R::ReqGetAchievementList, pc::CommandID::GetAchievementList},
      {R::ReqGetQuestBoardInfo, pc::CommandID::GetQuestBoardInfo},
      {R::ReqGetPhaseQuestInfo, pc::CommandID::GetPhaseQuestInfo},
      {R::ReqGetEventNewbieLordInfo, pc::CommandID::GetEventNewbieLordInfo},
      {R::ReqGetVoucherCashPackageInfo, pc::CommandID::GetVoucherCashPackageInfo},
  };
  auto* hub = core::services::Get<core::services::NotificationHub>();
  for (const auto& [request, command] : kFollowUps) {
    SCOPED_TRACE(static_cast<int>(request));
    int applied = 0;
    hub->Request(request, [&] { ++applied; });
    EXPECT_EQ(net.Count(command), 1u);
    EXPECT_EQ(applied, 1);
  }
}

TEST_F(WiringTest, TheWorkingListsMissionShortcutOpensTheDailyTab) {
  engine::Object* popup = UI().MakePopup(ui::PopupType::Mission);
  ASSERT_NE(popup, nullptr);
  auto* missions = popup->GetComponent<alliance::MissionPopup>();
  ASSERT_NE(missions, nullptr);
  missions->SetInfo(alliance::MissionPopup::TabType::Alliance);
  ASSERT_TRUE(town::GetWorkingListHooks().setMissionDaily);
  town::GetWorkingListHooks().setMissionDaily(*popup);
  EXPECT_TRUE(missions->dailyTab->Value());
}

TEST_F(WiringTest, TheSkillButtonCountsAndGlowsFromTheSkillRules) {
  ASSERT_TRUE(ui::MainUI::isGreatmanSkillBuff);
  const auto shipped = datatables::GreatmanTable();
  auto rows = std::make_shared<nDataTables::cGreatmanTable>(*shipped);
  nDataTables::cGreatmanSkill_Buff buff;
  buff.BuffEffectIDType = static_cast<nDataTables::BuffEffectIDType>(41);
  rows->GreatmanSkill_Buff.push_back(buff);
  datatables::Install(rows);
  EXPECT_TRUE(ui::MainUI::isGreatmanSkillBuff(41));
  EXPECT_FALSE(ui::MainUI::isGreatmanSkillBuff(0));
  datatables::Install(shipped);
  ASSERT_TRUE(ui::MainUI::usableSkillCount);
  EXPECT_EQ(ui::MainUI::usableSkillCount(),
            rules::GameUtils::GetGreatmanUseableSkillCnt() +
                rules::GameUtils::GetWorldTreasureUseableSkillCnt());
}

// Every button of the map's tile ring does something through the root: a request, a popup or a
// change of view. One that only logs is a stub in disguise.
TEST_F(WiringTest, EveryTileActionDoesSomething) {
  UseFakeNet();
  OwnTownAt500();
  field::FieldObject* map = EnterField();
  ASSERT_NE(map, nullptr);
  std::vector<std::string> idle;
  for (const base::EnumMember& m : base::EnumMembers<nDataTables::FieldActionButtonType>()) {
    const auto type = static_cast<nDataTables::FieldActionButtonType>(m.value);
    if (m.value <= 0) continue;
    engine::Object* ring = engine.CreateObject("TileActionBtn");
    auto* button = ring->AddComponent<field::TileActionBtn>();
    const std::size_t sent = net.sent.size();
    const std::size_t popups = UI().PopupList().size() + UI().WaitPopupList().size();
    const auto state = UI().GetCurGameState();
    const auto centre = core::GameData::FieldInfo()->centerCoordinate;
    button->RunAction(type);
    Frames(2);
    const bool acted = net.sent.size() != sent ||
                       UI().PopupList().size() + UI().WaitPopupList().size() != popups ||
                       UI().GetCurGameState() != state ||
                       core::GameData::FieldInfo()->centerCoordinate != centre ||
                       field::MoveObj::Current() != nullptr;  // the town move's placement
    if (!acted) idle.push_back(std::string(m.name));
    if (field::MoveObj* placing = field::MoveObj::Current()) placing->OnClickBackButton();
    UI().CloseAllPopup();
    engine.Destroy(ring);
    Frames(1);
    if (UI().GetCurGameState() != ui::GameState::Field) EnterField();
  }
  // Buttons that do nothing on a bare tile today: their handler is missing (StopAutoHunt logs
  // "no handler") or needs the tile's own object (a raid, a palace post, a lord). Any other
  // button that stops acting is a fill that lost its step.
  static const std::set<std::string> kIdleOnABareTile = {"FABT_LordInfo",
                                                         "FABT_Declare",
                                                         "FABT_SupportResource",
                                                         "FABT_Appoint",
                                                         "FABT_Dismiss",
                                                         "FABT_Explanation",
                                                         "FABT_Return",
                                                         "FABT_DetailInfo",
                                                         "FABT_ViewFunction",
                                                         "FABT_AssembleStation",
                                                         "FABT_Gather",
                                                         "FABT_AssembleBuild",
                                                         "FABT_AssembleRepair",
                                                         "FABT_Condition",
                                                         "FABT_RaidInfo",
                                                         "FABT_ProgressofRaid",
                                                         "FABT_RaidReward",
                                                         "FABT_AttackRaid",
                                                         "FABT_StopAutoHunt",
                                                         "FABT_MySupportTroopInfo",
                                                         "FABT_AllianceMarkList",
                                                         "FABT_GatheringTroopInfo",
                                                         "FABT_WarInfo",
                                                         "FABT_TransferOccupy",
                                                         "FABT_WorldTreasureSkillAttack",
                                                         "FABT_Deposit",
                                                         "FABT_Withdraw"};
  for (const std::string& name : idle)
    EXPECT_TRUE(kIdleOnABareTile.count(name)) << name << " does nothing any more";
  for (const std::string& name : kIdleOnABareTile)
    EXPECT_TRUE(std::find(idle.begin(), idle.end(), name) != idle.end())
        << name << " acts now: take it off the idle list";
}

// An item the lord holds reads "Use" on its button, in the shipped texts.
TEST_F(WiringTest, TheUseButtonOfAHeldItemReadsUse) {
  test::ShippedData::SetLanguage("SLT_US");
  HoldOneTargetMoveItem();
  auto* button = widgets::CreateView<ui::UseBuyButton>(engine, "", nullptr, "UseBuy");
  ASSERT_NE(button, nullptr);
  button->SetButton(static_cast<int32_t>(nDataTables::ItemType::IT_TownMoveTarget));
  EXPECT_TRUE(button->m_Label_Use->GetObject().ActiveSelf());
  EXPECT_EQ(button->m_Label_Use->Text(), "Use");
}

// The sheets a rule or a screen reads (a member of a table group by the sheet's name) that ship
// without rows, known and listed in SheetsWithoutRows.txt until their feature ships them. A
// sheet that a rule reads and no row fills would show zeros and blanks to the player.
TEST(SeamListTest, EverySheetARuleOrAScreenReadsShipsRows) {
  std::set<std::string> empty;  // sheet names whose file holds no data row
  const auto sheets = Source() / "resources/3_AssetBundle/DATA_TABLE";
  for (const auto& entry : std::filesystem::recursive_directory_iterator(sheets)) {
    if (entry.path().extension() != ".csv") continue;
    std::istringstream in(ReadFile(entry.path()));
    int lines = 0;
    for (std::string line; std::getline(in, line);)
      if (line.find_first_not_of(" \r\t") != std::string::npos) ++lines;
    if (lines <= 4) empty.insert(entry.path().stem().string());  // types, @, names, @
  }
  ASSERT_GT(empty.size(), 0u);
  std::set<std::string> read;
  const std::regex member(R"re((->|\.)([A-Z]\w+)\b)re");
  for (const auto& [path, text] : SourceFiles()) {
    const std::string area = path.substr(0, path.find('/'));
    static const std::set<std::string> kReaders = {"rules",    "ui",     "town",    "field",
                                                   "alliance", "social", "battle",  "content",
                                                   "login",    "app",    "conquest"};
    if (!kReaders.count(area)) continue;
    for (std::sregex_iterator it(text.begin(), text.end(), member), e; it != e; ++it)
      if (empty.count((*it)[2])) read.insert((*it)[2]);
  }
  std::set<std::string> listed;
  std::istringstream known(ReadFile(Source() / "tests/app/SheetsWithoutRows.txt"));
  // One sheet a line; "#" starts a comment saying why a sheet stays empty.
  for (std::string line; std::getline(known, line);) {
    line = line.substr(0, line.find('#'));
    line.erase(line.find_last_not_of(" \t\r") + 1);
    if (!line.empty()) listed.insert(line);
  }
  for (const std::string& name : read)
    EXPECT_TRUE(listed.count(name)) << name << " is read by a rule or a screen and ships no rows";
  for (const std::string& name : listed)
    EXPECT_TRUE(read.count(name)) << name << " ships rows or is read no more: take it off the list";
}

// The HUD's and the map's older hooks, each pressed through the root on the live map: every one
// changes what its contract names (the view, a popup, a request, the state), so a fill that does
// nothing fails its row.
TEST_F(WiringTest, TheHudAndFieldHooksActOnTheMap) {
  test::ShippedData::SetLanguage("SLT_US");
  UseFakeNet();
  OwnTownAt500();
  using P = ui::PopupType;
  auto popupCount = [] { return UI().PopupList().size() + UI().WaitPopupList().size(); };
  auto opened = [](P type) { return [type] { return UI().IsOpenPopup(type); }; };
  auto centreIs = [](std::vector<int32_t> c) {
    return [c] { return core::GameData::FieldInfo()->centerCoordinate == c; };
  };
  auto map = [] { return field::FieldObject::Current(); };
  auto& fieldHooks = routine::GetFieldHooks();
  int doneRuns = 0;
  std::size_t popupsBefore = 0;
  field::MarchObject* follower = nullptr;
  struct Case {
    const char* name;
    std::function<void()> act;
    std::function<bool()> acted;
  };
  const Case cases[] = {
      {"FieldHud::SetCurPos",
       [&] {
         core::GameData::FieldInfo()->centerCoordinate = {512, 487};
         field::FieldHud::hooks().SetCurPos({512, 487});
       },
       [] {
         const std::string shown = field::FieldUI::Current()->view->coordinateLabel->Text();
         return shown.find("512") != std::string::npos && shown.find("487") != std::string::npos;
       }},
      {"FieldHud::CheckActiveActionBtn",
       [&] {
         // On the tile's own cell the ring opens without waiting for the viewport's reply.
         map()->MoveViewport({503, 497});
         Frames(2);
         rules::GameUtils::MoveFieldWithActionBtn({503, 497});
         Frames(120);
       },
       [] {
         return field::FieldUI::CheckActiveActionBtn() &&
                field::FieldHud::hooks().CheckActiveActionBtn();
       }},
      {"FieldHud::ClearActionBtn",
       [&] {
         rules::GameUtils::MoveFieldWithActionBtn({503, 497});
         Frames(120);
         ASSERT_TRUE(field::FieldUI::CheckActiveActionBtn());
         field::FieldHud::hooks().ClearActionBtn();
       },
       [] { return !field::FieldUI::CheckActiveActionBtn(); }},
      {"MainUI::fieldButtons.find", [] { ui::MainUI::fieldButtons.find(); },
       opened(P::FindFieldObject)},
      {"MainUI::fieldButtons.bookMarkList",
       [&] {
         popupsBefore = popupCount() + net.sent.size();
         ui::MainUI::fieldButtons.bookMarkList();
       },
       [&] { return popupCount() + net.sent.size() > popupsBefore; }},
      {"MainUI::fieldButtons.coordinate", [] { ui::MainUI::fieldButtons.coordinate(); },
       opened(P::MoveCoordinate)},
      {"MainUI::fieldContinentMapButton",
       [&] {
         popupsBefore = popupCount() + net.sent.size();
         ui::MainUI::fieldContinentMapButton();
       },
       [&] { return popupCount() + net.sent.size() > popupsBefore; }},
      {"FieldHooks::moveViewport",
       [&] {
         fieldHooks.moveViewport({520, 480});
       },
       centreIs({520, 480})},
      {"FieldHooks::moveField",
       [&] {
         fieldHooks.moveField(std::vector<int32_t>{510, 490});
       },
       centreIs({510, 490})},
      {"FieldHooks::openContinentMap",
       [&] {
         fieldHooks.openContinentMap({500, 500});
       },
       opened(P::ContinentMap)},
      {"FieldHooks::openForceMovedTown",
       [&] {
         popupsBefore = popupCount();
         fieldHooks.openForceMovedTown(1);
       },
       [&] { return popupCount() > popupsBefore; }},
      {"FieldHooks::changeStateToField",
       [&] {
         EnterOwnTown();
         fieldHooks.changeStateToField([&] { ++doneRuns; });
         Frames(180);
       },
       [&] { return doneRuns == 1 && UI().GetCurGameState() == ui::GameState::Field; }},
      {"FieldHooks::mainHudAlive", [] {}, [&] { return fieldHooks.mainHudAlive(); }},
      {"FieldHooks::moveFieldWithMoveObj",
       [&] {
         popupsBefore = net.Count(pc::CommandID::SingleMarchListByViewport);
         fieldHooks.moveFieldWithMoveObj({505, 505}, nDataTables::FieldObjType::FO_Town,
                                         nDataTables::StackableType::ST_None, true);
         Frames(30);
       },
       // The object waits for the marches around the tile: their list is asked for there.
       [&] {
         return core::GameData::FieldInfo()->centerCoordinate == std::vector<int32_t>{505, 505} &&
                net.Count(pc::CommandID::SingleMarchListByViewport) > popupsBefore;
       }},
      {"FieldHooks::setBeforeCenterCoordinate",
       [&] {
         fieldHooks.setBeforeCenterCoordinate({498, 502});
       },
       [&] {
         return map()->beforeCenterCoordinate == std::vector<int32_t>{498, 502};
       }},
      {"FieldHooks::clearBeforeCenterCoordinate",
       [&] {
         map()->SetBeforeCenterCoordinate({498, 502});
         fieldHooks.clearBeforeCenterCoordinate();
       },
       [&] {
         return map()->beforeCenterCoordinate == std::vector<int32_t>{-1, -1};
       }},
      {"FieldObject::stopMarchCamera",
       [&] {
         engine::Object* group = field::FieldChild(map()->GetObject(), "tMarchGroup");
         follower = engine.CreateObject("March", group)->AddComponent<field::MarchObject>();
         follower->isMoveCameraState = true;
         field::FieldObject::stopMarchCamera();
       },
       [&] { return !follower->isMoveCameraState; }},
      {"MainUI::fieldBackButton",
       [&] {
         ui::MainUI::fieldBackButton();
         Frames(180);
       },
       [] { return UI().GetCurGameState() == ui::GameState::MyTown; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (UI().GetCurGameState() != ui::GameState::Field || !map()) EnterField();
    ASSERT_NE(map(), nullptr);
    c.act();
    Frames(3);
    EXPECT_TRUE(c.acted()) << "the fill did nothing";
    UI().CloseAllPopup();
    if (field::MoveObj* m = field::MoveObj::Current()) engine.Destroy(&m->GetObject());
    Frames(2);
  }
}

// The HUD's questions of the rules answer from the shipped rows and the holders, not a default.
TEST_F(WiringTest, TheHudsQuestionsAnswerFromTheRules) {
  test::ShippedData::SetLanguage("SLT_US");
  auto buildings = std::make_shared<pc::RspMyBuildingInfo_data>();
  pc::BuildingObj castle;
  castle.UUID = "b-1", castle.Pos = 1, castle.Level = 3;
  castle.Type = static_cast<uint16_t>(nDataTables::BuildingType::BT_Castle);
  buildings->Buildings = std::vector<pc::BuildingObj>{castle};
  core::GameData::MyTownInfo->MyBuildingInfo_data = buildings;
  std::string group;
  const auto* icon = datatables::BuildingTable()->GetBuildingIconMappingData(
      nDataTables::BuildingType::BT_Castle, group);
  ASSERT_NE(icon, nullptr);
  // The slot's icon is the castle's in the atlas of the town's nations, as the rule draws it.
  auto* drawn = engine.CreateObject("Drawn")->AddComponent<widgets::UISprite>();
  rules::GameUtils::SetOwnTownBuildingIcon(drawn, nDataTables::BuildingType::BT_Castle);
  ASSERT_NE(drawn->SpriteName().find(icon->IconImageName), std::string::npos);
  struct Case {
    const char* name;
    std::function<std::string()> got;
    std::string want;
  };
  const Case cases[] = {
      {"MainUI::greatmanName",
       [] { return ui::MainUI::greatmanName(nDataTables::GreatManType::GMT_Greatman01); },
       rules::GameUtils::GetGreatmanName(nDataTables::GreatManType::GMT_Greatman01)},
      {"MainUIHammer::buildingIcon",
       [&] {
         auto* sprite = engine.CreateObject("Building")->AddComponent<widgets::UISprite>();
         ui::MainUIHammer::buildingIcon(*sprite, "b-1");
         return sprite->SpriteName();
       },
       drawn->SpriteName()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_FALSE(c.want.empty()) << "the shipped rows give this question no answer";
    EXPECT_EQ(c.got(), c.want);
  }
}

// A march of mine that fights a monster holds it, so its tile draws no second monster.
TEST_F(WiringTest, AMarchHoldingAMonsterIsFoundAtItsTarget) {
  UseFakeNet();
  OwnTownAt500();
  field::FieldObject* map = EnterField();
  ASSERT_NE(map, nullptr);
  engine::Object* group = field::FieldChild(map->GetObject(), "tMarchGroup");
  ASSERT_NE(group, nullptr);
  engine::Object* march = engine.CreateObject("March", group);
  auto* m = march->AddComponent<field::MarchObject>();
  using FO = nDataTables::FieldObjType;
  m->marchInfo.FOType = static_cast<uint16_t>(FO::FO_SmallMonster);
  m->dstPos = {502, 502};
  m->monsterObj = engine.CreateObject("Monster", march)->Weak();
  ASSERT_TRUE(field::FieldObject::marchHoldsMonster);
  EXPECT_TRUE(field::FieldObject::marchHoldsMonster({502, 502}, FO::FO_SmallMonster));
  EXPECT_FALSE(field::FieldObject::marchHoldsMonster({503, 502}, FO::FO_SmallMonster));
  EXPECT_FALSE(field::FieldObject::marchHoldsMonster({502, 502}, FO::FO_LargeMonster));
}

// The HUD's chat preview shows a kept translation only of the chat it shows and only one marked
// to be shown: an alliance line never takes the continent chat's translation of the same id.
TEST_F(WiringTest, TheChatPreviewTakesOnlyItsOwnChatsShownTranslation) {
  using nDataTables::ChattingType;
  using text::TranslateType;
  ASSERT_TRUE(ui::MainUI::chatSource);
  core::GameData::ChattingInfo = std::make_shared<core::cChattingInfo>();
  core::ClaMessage line;
  line.ID = 7;
  line.Msg = "hello";
  core::GameData::ChattingInfo->Chats[ChattingType::CTT_Alliance].push_back(line);
  core::GameData::ChattingInfo->Chats[ChattingType::CTT_Continent].push_back(line);
  auto& cache = text::TranslateManager::translateInfoList();
  cache.clear();
  auto keep = [&](TranslateType type, bool check, std::string text) {
    auto info = std::make_shared<::TranslateInfo>();
    info->translateType = type;
    info->msgID = 7;
    info->check = check;
    info->textAfterTranslate = std::move(text);
    cache.push_back(info);
  };
  auto shown = [](ChattingType type) {
    const auto lines = ui::MainUI::chatSource(type);
    return lines.size() == 1 ? lines[0].translated.value_or(lines[0].Msg) : "(no line)";
  };
  keep(TranslateType::Chatting, true, "EN: continent");
  EXPECT_EQ(shown(ChattingType::CTT_Continent), "EN: continent");
  EXPECT_EQ(shown(ChattingType::CTT_Alliance), "hello");
  keep(TranslateType::AllianceChatting, false, "EN: alliance");
  EXPECT_EQ(shown(ChattingType::CTT_Alliance), "hello") << "a translation turned off";
  cache.back()->check = true;
  EXPECT_EQ(shown(ChattingType::CTT_Alliance), "EN: alliance");
  cache.clear();
}

// The replay button's side of the signed-in lord comes from the report's lists of attackers and
// defenders; the single lord fields name the leaders and count for nothing here.
TEST(ReportMailsTest, TheOwnSideComesFromTheListsOfLords) {
  test::ScopedGameDataReset gameData;
  core::GameData::rspLogin_data = std::make_shared<pc::RspLogin_data>();
  core::GameData::rspLogin_data->LordID = "me";
  struct Case {
    const char* what;
    std::vector<std::string> attackers, defenders;
    bool attacked, defended;
  };
  const Case cases[] = {
      {"among the attackers", {"ally", "me"}, {"foe"}, true, false},
      {"among the defenders", {"foe"}, {"me", "ally"}, false, true},
      {"named only as the leaders", {"ally"}, {"foe"}, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto report = std::make_shared<pc::BattleReportMailBody>();
    report->AttackerLordID = "me";
    report->DefenserLordID = "me";
    auto lords = [](const std::vector<std::string>& ids) {
      std::vector<pc::BattleLordInfo> out;
      for (const auto& id : ids) out.push_back({.LordID = id});
      return out;
    };
    report->Attackers = lords(c.attackers);
    report->Defensers = lords(c.defenders);
    core::ClaMailObj mail;
    mail.mailObj = std::make_shared<pc::MailObj>();
    mail.mailObj->MailType = 5;
    mail.data = {.desc = &pc::BattleReportMailBody::kClientRecordDesc, .record = report};
    const auto out = battle::ReportMails::ToBattleMail(mail);
    ASSERT_TRUE(out);
    EXPECT_EQ(out->ownLordAttacked, c.attacked);
    EXPECT_EQ(out->ownLordDefended, c.defended);
  }
}

}  // namespace
