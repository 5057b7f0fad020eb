#include <string>

#include "core/AllianceWarInfo.h"
#include "core/FieldInfo.h"
#include "core/FieldMarches.h"
#include "core/MyAllianceInfo.h"
#include "core/SmallHolders.h"
#include "core/services/OwnTown.h"
#include "core/services/Services.h"
#include "protocol/AdminCommands.h"
#include "protocol/AllianceRecords.h"
#include "protocol/AllianceWarCommands.h"
#include "protocol/MarchRecords.h"
#include "tables/groups/NationTable.h"
#include "town/TownTestSupport.h"
#include "ui/Sound.h"
#include "town/TownViewTestSupport.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"
#include "widgets/Widget.h"

namespace town::testing {
namespace {

using nDataTables::BuildingState;

std::string SpriteOf(engine::Object* building) {
  if (!building) return "<no building>";
  auto* s = building->GetComponentInChildren<widgets::UISprite>(true);
  return s ? s->SpriteName() : "<no sprite>";
}

std::string LevelOf(engine::Object* building) {
  engine::Object* l =
      building ? widgets::FindByPath(*building, "buildingobj/Common_Level/Common_Level/Level")
               : nullptr;
  auto* label = l ? l->GetComponent<widgets::UILabel>() : nullptr;
  return label ? label->Text() : "<no level>";
}

TEST_F(TownViewTest, TheSampleTownDrawsEachPointWithItsBuildingLevelAndPlate) {
  MyTownUI* town = OpenTown();
  ASSERT_NE(town, nullptr);
  EXPECT_EQ(town->GetObject().Name(), "MyTown");
  struct Case {
    int point;
    const char* sprite;
    const char* level;
  };
  for (const Case c :
       {Case{1, "Castle_Inactive", "[b]3[b]"}, Case{2, "Gate_Inactive", "[b]2[b]"},
        Case{4, "FootmanBarrack_Inactive", "[b]2[b]"},
        Case{5, "ArcheryBarrack_Inactive", "[b]1[b]"}, Case{11, "Farm_Inactive", "[b]3[b]"},
        Case{12, "LumberCamp_Inactive", "[b]2[b]"}}) {
    engine::Object* b = town->FindBuildingObj(c.point);
    EXPECT_EQ(SpriteOf(b), c.sprite) << c.point;
    EXPECT_EQ(LevelOf(b), c.level) << c.point;
    // Idle buildings of the sample show the sleep mark; every building its name plate.
    EXPECT_NE(town->FindBuildingParts(c.point, "buildingSleep"), nullptr) << c.point;
    EXPECT_NE(
        widgets::FindByPath(town->GetObject(),
                            "BuildingNamePanel/" + std::to_string(c.point) + "/buildingName/name"),
        nullptr)
        << c.point;
  }
  // Empty points draw nothing; the locked point 14 neither.
  EXPECT_EQ(town->FindBuildingObj(13), nullptr);
  EXPECT_EQ(town->FindBuildingObj(14), nullptr);
  // The age's background and hidden name plates.
  EXPECT_NE(widgets::FindByPath(town->GetObject(), "TownBGTarget/TownBG_Bronze"), nullptr);
  const std::string dump = Dump();
  EXPECT_NE(dump.find("Castle_Inactive"), std::string::npos) << dump;
}

TEST_F(TownViewTest, ActiveStatesDrawTheActivePictureAndRedrawReplacesTheBuilding) {
  MyTownUI* town = OpenTown();
  for (uint16_t s : {7, 18, 32}) EXPECT_TRUE(IsActiveBuildingState(s)) << s;
  for (uint16_t s : {0, 1, 3, 27}) EXPECT_FALSE(IsActiveBuildingState(s)) << s;
  Buildings()[2].State = static_cast<uint16_t>(BuildingState::BuildingState_Research);
  town->SetBuildingAtPoint(3);
  EXPECT_EQ(SpriteOf(town->FindBuildingObj(3)), "Academy_Active");
  ASSERT_EQ(town->FindBuildPoint(3)->GetComponentsInChildren<widgets::UISprite>(true).size() > 0,
            true);
  // Exactly one building object after the redraw (the old one is detached at once).
  int buildings = 0;
  for (engine::Object* c : town->FindBuildPoint(3)->Children())
    buildings += c->Name() == "building";
  EXPECT_EQ(buildings, 1);
}

TEST_F(TownViewTest, CastleLevelOpensPointsAndLocksContentTypes) {
  // The archery barrack's point opens at castle level 2.
  Buildings()[0].Level = 1;
  MyTownUI* town = OpenTown();
  EXPECT_EQ(town->FindBuildingObj(5), nullptr);
  Buildings()[0].Level = 2;
  town->SetBuildingAtPoint(5);
  EXPECT_NE(town->FindBuildingObj(5), nullptr);
  // A type locked by ContentLimit_Data counts as absent.
  nDataTables::cContentLimit_Data limit;
  limit.OpenBuildingType = BuildingType::BT_Depot;
  limit.OpenCastleLevel = 9;
  BuildingSheets().ContentLimit_Data.push_back(limit);
  town->SetBuildingAtPoint(6);
  EXPECT_EQ(town->GetBuildingObjAtPoint(6), nullptr);
  EXPECT_EQ(town->FindBuildingObj(6), nullptr);
}

TEST_F(TownViewTest, EmptyPointShowsItsInactiveBuildingGreyWithLockThenUnlock) {
  for (auto& row : BuildingSheets().BuildingPoint_Attribute) {
    if (row.Buildpoint_IDX != 13) continue;
    row.InactiveBuildingDisplayImg = BuildingType::BT_Farm;
    row.InactiveBuildingOpenLevel = 2;
    row.InactiveBuildingActiveLevel = 4;
  }
  MyTownUI* town = OpenTown();  // castle 3: between the open and the active level
  EXPECT_EQ(SpriteOf(town->FindBuildingObj(13)), "Farm_Inactive");
  auto* w = town->FindBuildingObj(13)->GetComponentInChildren<widgets::UIWidget>(true);
  ASSERT_NE(w, nullptr);
  EXPECT_FLOAT_EQ(w->color.r, 0.5f);
  EXPECT_NE(town->FindBuildingParts(13, "buildingLock"), nullptr);
  // Tapped below the active level: the level it opens at, nothing sent.
  town->SelectBuildPoint(13);
  EXPECT_TRUE(ui_->IsOpenPopup(ui::PopupType::OK));
  EXPECT_TRUE(actions_.requests.empty());
  ui_->CloseAllPopup();
  Frames(1);
  Buildings()[0].Level = 4;
  town->SetBuildingAtPoint(13);
  EXPECT_EQ(town->FindBuildingParts(13, "buildingLock"), nullptr);
  EXPECT_NE(town->FindBuildingParts(13, "buildingUnLock"), nullptr);
  // At the active level a tap activates it at once, with no build menu.
  town->SelectBuildPoint(13);
  EXPECT_EQ(actions_.requests,
            (std::vector<std::pair<std::string, int32_t>>{{"ReqActivateLockedBuilding", 13}}));
  EXPECT_FALSE(ui_->IsOpenPopup(ui::PopupType::BuildingBuild));
  EXPECT_FALSE(ui_->IsOpenPopup(ui::PopupType::BuildingUpgrade));
  Buildings()[0].Level = 1;  // below the open level: nothing drawn
  town->SetBuildingAtPoint(13);
  EXPECT_EQ(town->FindBuildingObj(13), nullptr);
}

TEST_F(TownViewTest, IdleFlowerBedAndEventHallAreShownActive) {
  Buildings().push_back(Building(13, BuildingType::BT_FlowerBed, 1));
  MyTownUI* town = OpenTown();
  EXPECT_EQ(Buildings().back().State,
            static_cast<uint16_t>(BuildingState::BuildingState_ActivingFlowerBed));
  // One building object, the inner redraw's.
  int buildings = 0;
  for (engine::Object* c : town->FindBuildPoint(13)->Children())
    buildings += c->Name() == "building";
  EXPECT_EQ(buildings, 1);
}

TEST_F(TownViewTest, MissingPicturesAreLookedUpOncePerInit) {
  Buildings().push_back(Building(13, BuildingType::BT_Farm, 1));
  for (auto& row : BuildingSheets().BuildingMapping_DATA) {
    if (row.BuildingType == BuildingType::BT_Farm) row.Image_Complete_Inactive = "Farm_Missing";
  }
  test::LogCapture logs;
  MyTownUI* town = OpenTown();
  const int lookups = town->BuildingTemplateLookups();
  town->SetBuildingAtPoint(11);
  town->SetBuildingAtPoint(13);
  EXPECT_EQ(town->BuildingTemplateLookups(), lookups);  // cached, misses included
  EXPECT_TRUE(logs.Contains("buildingObj is Null"));
  // The empty building object still carries the plate and the tap handler.
  ASSERT_NE(town->FindBuildingObj(11), nullptr);
  EXPECT_EQ(town->FindBuildingObj(11)->ChildCount(), 0);
  town->InitTownUI();
  EXPECT_EQ(town->BuildingTemplateLookups(), lookups);  // a new cache, the same look-ups
}

TEST_F(TownViewTest, MissingPointOrAttributeRowIsLoggedAndSkipped) {
  MyTownUI* town = OpenTown();
  test::LogCapture logs;
  EXPECT_EQ(town->FindBuildPoint(99), nullptr);
  EXPECT_TRUE(logs.Contains("Buildpoint Error 99"));
  town->SetBuildingAtPoint(99);
  engine::Object* extra = town->GetObject().Find("BuildPoints")->CreateChild("31");
  town->SetBuildingAtPoint(31);
  EXPECT_TRUE(logs.Contains("buildingPoint_Attribute is null : 31"));
  EXPECT_EQ(extra->Find("building"), nullptr);
  // A child whose name is no number is neither cached nor drawn.
  town->GetObject().Find("BuildPoints")->CreateChild("gate");
  town->InitTownUI();
  EXPECT_EQ(town->BuildPointDic.count(31), 1u);
  EXPECT_EQ(town->BuildPointDic.size(), 42u);  // the template's 41 points and the extra one
}

TEST_F(TownViewTest, TapOnAPointReachesSelectBuildPoint) {
  MyTownUI* town = OpenTown();
  widgets::ScreenDriver screen(*engine_);
  screen.Tap(widgets::WidgetPath(*town->FindBuildPoint(1)));
  Frames(1);
  EXPECT_EQ(town->curBuildPointIdx, 1);
  // Redrawing the point whose ring is open closes it.
  town->SetBuildingAtPoint(1);
  EXPECT_EQ(town->curBuildPointIdx, -1);
}

TEST_F(TownViewTest, PartsAreAddedFoundAndRemovedByName) {
  MyTownUI* town = OpenTown();
  engine::Object* lock = town->AddBuildingParts(3, "UI/MyTown/Common/BuildingLock");
  ASSERT_NE(lock, nullptr);
  EXPECT_EQ(town->FindBuildingParts(3, "buildingLock"), lock);
  town->RemoveBuildingParts(3, "buildingLock");
  EXPECT_EQ(town->FindBuildingParts(3, "buildingLock"), nullptr);  // detached at once
  EXPECT_EQ(town->AddBuildingParts(99, "UI/MyTown/Common/BuildingLock"), nullptr);
  town->SetActiveAllParts(false);
  EXPECT_FALSE(town->FindBuildingPartsTarget(1)->ActiveSelf());
  town->ClearBuildingParts(1);
  EXPECT_EQ(town->FindBuildingPartsTarget(1), nullptr);
}

TEST_F(TownViewTest, NamePlatesShowOnlyWhileDraggingWithTheOption) {
  MyTownUI* town = OpenTown();
  auto* panel = town->GetObject().Find("BuildingNamePanel")->GetComponent<widgets::UIPanel>();
  town->OnDragTownCamera(true);
  EXPECT_EQ(panel->alpha, 0.0f);
  core::GameData::MyTownInfo->checkShowBuildingNameOnDrag = true;
  town->OnDragTownCamera(true);
  EXPECT_EQ(panel->alpha, 1.0f);
  town->OnDragTownCamera(false);
  EXPECT_EQ(panel->alpha, 0.0f);
}

TEST_F(TownViewTest, EveryRowOfTheAgeSheetTakesPart) {
  auto nations = datatables::NationTable();
  nDataTables::cAges other;  // another building's row counts like any other: the last reached wins
  other.AgeType = nDataTables::AgeType::AT_Ancient;
  other.BuildingType = BuildingType::BT_Gate;
  other.AgeReqLv = 11;
  other.TownBackGroundImg = "TownBG_Ancient";
  nations->Ages.push_back(other);
  auto* own = core::services::Get<core::services::OwnTown>();
  EXPECT_EQ(own->Age(), static_cast<int32_t>(nDataTables::AgeType::AT_Bronze));
  Buildings()[0].Level = 31;  // the Renaissance castle row comes first in the sheet
  EXPECT_EQ(own->Age(), static_cast<int32_t>(nDataTables::AgeType::AT_Ancient));
  MyTownUI* town = OpenTown();
  EXPECT_NE(widgets::FindByPath(town->GetObject(), "TownBGTarget/TownBG_Ancient"), nullptr);
}

}  // namespace
}  // namespace town::testing

namespace town::testing {
namespace {

bool ArrowShown(MyTownUI* town, int point) {
  engine::Object* b = town->FindBuildingObj(point);
  engine::Object* anchor =
      b ? widgets::FindByPath(*b, "buildingobj/Upgread_Arrow_Coordinates") : nullptr;
  return anchor && anchor->ChildCount() == 1 && anchor->GetChild(0)->ActiveSelf();
}

TEST_F(TownViewTest, UpgradeArrowsFollowTheBuildingRequirements) {
  MyTownUI* town = OpenTown();
  // Castle 3 -> 4 needs the gate at 3 (the gate is 2); the gate 2 -> 3 needs castle 3.
  EXPECT_FALSE(ArrowShown(town, 1));
  EXPECT_TRUE(ArrowShown(town, 2));
  // The academy's sample rows end at level 2: its next level needs castle 2, which it has.
  EXPECT_TRUE(ArrowShown(town, 3));
  // Upgrading keeps it hidden; level 0 never shows it.
  Buildings()[1].State = static_cast<uint16_t>(nDataTables::BuildingState::BuildingState_Upgrading);
  town->SetBuildingAtPoint(2);
  EXPECT_FALSE(ArrowShown(town, 2));
  // The gate reaches 3: the castle, whose next level asks for exactly that, is refreshed.
  Buildings()[1].State = 0;
  Buildings()[1].Level = 3;
  town->ResetUpgradeableIcon(&Buildings()[1], false, Buildings()[1]);
  EXPECT_TRUE(ArrowShown(town, 1));
  // Demolishing the gate refreshes every building naming it, whatever the level.
  BuildingObj demolished = Buildings()[1];
  Buildings()[1].Level = 1;
  town->ResetUpgradeableIcon(nullptr, true, demolished);
  EXPECT_FALSE(ArrowShown(town, 1));
  // No changed building and no demolition: nothing is refreshed, even where a redraw would
  // light the arrow again.
  Buildings()[1].Level = 3;
  town->ResetUpgradeableIcon(nullptr, false, Buildings()[1]);
  EXPECT_FALSE(ArrowShown(town, 1));
  town->ResetUpgradeableIcon(&Buildings()[1], false, Buildings()[1]);
  EXPECT_TRUE(ArrowShown(town, 1));
  // Level 0 never shows it, though its next level's needs are met.
  Buildings()[2].Level = 0;
  town->SetBuildingAtPoint(3);
  EXPECT_FALSE(ArrowShown(town, 3));
}

}  // namespace
}  // namespace town::testing

namespace town::testing {
namespace {

TEST_F(TownViewTest, WatchTowerShowsItsAlarmWhileItSeesMarches) {
  Buildings().push_back(Building(13, BuildingType::BT_WatchTower, 1));
  ASSERT_NE(OpenTown(), nullptr);
  BuildingObj& tower = Buildings().back();
  EXPECT_EQ(tower.State, 0);
  auto field = core::GameData::FieldInfo();
  field->watchMarchInfo.single.emplace_back();
  Frames(1);
  EXPECT_EQ(tower.State,
            static_cast<uint16_t>(nDataTables::BuildingState::BuildingState_ActivingWatchTower));
  field->watchMarchInfo.single.clear();
  Frames(1);
  EXPECT_EQ(tower.State, 0);
  // Work in progress is left alone.
  tower.State = static_cast<uint16_t>(nDataTables::BuildingState::BuildingState_Upgrading);
  field->watchMarchInfo.multi.emplace_back();
  Frames(1);
  EXPECT_EQ(tower.State,
            static_cast<uint16_t>(nDataTables::BuildingState::BuildingState_Upgrading));
}

// What the town holds asks for its content tutorials each frame: a drifted-in bottle its own,
// the embassy from level 4 the alliance recommendation.
TEST_F(TownViewTest, TheTownAsksForTheContentTutorialsItsStateCalls) {
  test::FakeHubTutorial tutor;
  FakeTownServices services;
  auto* savedTutor = core::services::Set<core::services::HubTutorial>(&tutor);
  auto* savedServices = core::services::Set<TownServices>(&services);
  struct Restore {
    core::services::HubTutorial* tutor;
    TownServices* services;
    ~Restore() {
      core::services::Set<core::services::HubTutorial>(tutor);
      core::services::Set<TownServices>(services);
    }
  } restore{savedTutor, savedServices};
  using C = nDataTables::ContentsTutorialGroupType;
  Buildings().push_back(Building(8, BuildingType::BT_Embassy, 3));
  MyTownUI* town = OpenTown();
  ASSERT_NE(town, nullptr);
  tutor.played.clear();
  town->wreckGroupType = static_cast<int32_t>(nDataTables::WreckItemGroupType::WIGT_WreckBottle);
  Frames(1);
  EXPECT_NE(std::find(tutor.played.begin(), tutor.played.end(), C::CTGT_WreckBottle),
            tutor.played.end());
  EXPECT_EQ(std::find(tutor.played.begin(), tutor.played.end(), C::CTGT_RecommendAllience),
            tutor.played.end());

  town->wreckGroupType = 0;
  Buildings().back().Level = 4;
  tutor.played.clear();
  Frames(1);
  EXPECT_EQ(tutor.played, std::vector<C>{C::CTGT_RecommendAllience});
  // An open popup holds them all back.
  services.popupOpen = true;
  town->wreckGroupType = static_cast<int32_t>(nDataTables::WreckItemGroupType::WIGT_WreckBottle);
  tutor.played.clear();
  Frames(1);
  EXPECT_TRUE(tutor.played.empty());
}

// A finished upgrade redraws its point with the completion sound and the level-up effect.
TEST_F(TownViewTest, AFinishedUpgradeSoundsAndShowsTheLevelUpEffect) {
  MyTownUI* town = OpenTown();
  ASSERT_NE(town, nullptr);
  auto* sound = ui::Sound::instance();
  ASSERT_NE(sound, nullptr);
  town->BuildingUpgraded(Buildings()[1]);
  ASSERT_FALSE(sound->SourceSE->OneShots().empty());
  EXPECT_EQ(sound->SourceSE->OneShots().back().clipName, "Sounds/SE/build_complete");
  EXPECT_NE(town->FindBuildingParts(2, nDataTables::DisplayEffect::DE_Building_LevelUp), nullptr);
}

// The alarm is one effect part on the tower's point, made on first need and then only shown or
// hidden; a town without a tower makes none.
TEST_F(TownViewTest, WatchTowerAlarmIsOneEffectPartShownOrHidden) {
  MyTownUI* town = OpenTown();
  ASSERT_NE(town, nullptr);
  const auto effect = nDataTables::DisplayEffect::DE_effect_watchtower;
  town->SetActiveWatchTowerEffect(true);
  EXPECT_EQ(town->FindBuildingParts(13, effect), nullptr);

  Buildings().push_back(Building(13, BuildingType::BT_WatchTower, 1));
  town->SetActiveWatchTowerEffect(true);
  engine::Object* alarm = town->FindBuildingParts(13, effect);
  ASSERT_NE(alarm, nullptr);
  EXPECT_TRUE(alarm->ActiveSelf());
  town->SetActiveWatchTowerEffect(false);
  EXPECT_EQ(town->FindBuildingParts(13, effect), alarm);
  EXPECT_FALSE(alarm->ActiveSelf());
  town->SetActiveWatchTowerEffect(true);
  EXPECT_EQ(town->FindBuildingParts(13, effect), alarm);
  EXPECT_TRUE(alarm->ActiveSelf());
}

}  // namespace
}  // namespace town::testing

namespace town::testing {
namespace {

// A member of an alliance whose war board has one incoming attack on a town.
void AllianceAtWar(bool atWar) {
  namespace pc = packet_client2continent;
  auto mine = std::make_shared<pc::RspGetMyAllianceInfo_data>();
  mine->Info = std::make_shared<pc::MyAllianceInfo>();
  mine->Info->MyAlliance = std::make_shared<pc::AllianceInfo4Join>();
  mine->Info->MyAlliance->UUID = "al-1";
  auto& alliance = *core::GameData::MyAllianceInfo;
  alliance.MyAllianceInfo_data = mine;
  alliance.AllianceWarInfo = std::make_shared<core::AllianceWarInfo>();
  auto& coming = alliance.AllianceWarInfo->rspAllianceCommingSingleMarchWarInfoList_data;
  coming->SingleWarInfo = std::make_shared<pc::AllianceSingleWarInfo>();
  if (atWar) coming->SingleWarInfo->TownWarList = std::vector<pc::TownSingleWarInfo>(1);
}

TEST_F(TownViewTest, HallOfWarLightsWhileTheAllianceIsAtWar) {
  Buildings().push_back(Building(13, BuildingType::BT_HallOfWar, 1));
  ASSERT_NE(OpenTown(), nullptr);
  BuildingObj& hall = Buildings().back();
  const auto lit =
      static_cast<uint16_t>(nDataTables::BuildingState::BuildingState_ActivingHallOfWar);
  AllianceAtWar(true);
  Frames(1);
  EXPECT_EQ(hall.State, lit);
  AllianceAtWar(false);
  Frames(1);
  EXPECT_EQ(hall.State, 0);
  AllianceAtWar(true);
  core::GameData::MyAllianceInfo->MyAllianceInfo_data = nullptr;  // left the alliance
  Frames(1);
  EXPECT_EQ(hall.State, 0);
}

// Entering the town asks for what is due at entry; the tutorial and the heroes' scene only after
// a finished login, the scene once.
TEST_F(TownViewTest, EnteringTheTownAsksForTheEntryPopupsNoticesAndOnceTheHeroScene) {
  MyTownUI* town = OpenTown();
  ASSERT_NE(town, nullptr);
  auto names = [this] {
    std::vector<std::string> out;
    for (const auto& r : actions_.requests) out.push_back(r.first);
    actions_.requests.clear();
    return out;
  };
  const std::vector<std::string> entry = {"MoveInitField", "OpenPopupWhenStart",
                                          "ReqGetNoticeList"};
  core::GameData::isLoginStateComplete = false;
  town->InitTownUI();
  EXPECT_EQ(names(), entry);
  core::GameData::isLoginStateComplete = true;
  core::GameData::GreatmanInfo->checkViewAppearScene = false;
  town->InitTownUI();
  auto full = entry;
  full.insert(full.end(), {"PlayForcedTuto", "ShowAppearGreatmanScene"});
  EXPECT_EQ(names(), full);
  town->InitTownUI();
  full.pop_back();
  EXPECT_EQ(names(), full);
  core::GameData::isLoginStateComplete = false;
}

}  // namespace
}  // namespace town::testing
