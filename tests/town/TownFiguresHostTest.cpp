// The town view hosting its figures and camera over the shipped templates and the sample town.
#include <algorithm>
#include <string>
#include <vector>

#include "core/SmallHolders.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "protocol/LoginCommands.h"
#include "protocol/SocialRecords.h"
#include "protocol/TroopCommands.h"
#include "routine/HubCore.h"
#include "tables/groups/ThiefTable.h"
#include "town/DrillGround.h"
#include "town/ResourceForest.h"
#include "town/TownCamera.h"
#include "town/TownCoach.h"
#include "town/TownNPC.h"
#include "town/TownTestSupport.h"
#include "town/TownThieves.h"
#include "town/TownViewTestSupport.h"
#include "town/WaypointFollower.h"
#include "widgets/ScreenDump.h"

namespace town::testing {
namespace {

using nDataTables::GreatManType;
using nDataTables::UnitType;

class TownFiguresHostTest : public TownViewTest {
 protected:
  void SetUp() override {
    TownViewTest::SetUp();
    previous_ = core::services::Set<TownServices>(&services_);
    services_.castleLevel = 3;  // the sample castle
    auto& town = *core::GameData::MyTownInfo;
    town.TownThiefCount = 5;
    SetTroops({{1, 200}, {4, 100}});  // the sample's axemen and archers
  }
  void TearDown() override {
    TownViewTest::TearDown();
    core::services::Set<TownServices>(previous_);
  }
  static void SetTroops(std::vector<std::pair<uint16_t, int32_t>> units) {
    auto rsp = std::make_shared<packet_client2continent::RspMyTroopInTown_data>();
    rsp->Troop = std::make_shared<packet_client2continent::TroopObj>();
    rsp->Troop->Units.emplace();
    for (auto [type, count] : units) {
      packet_client2continent::UnitObj u;
      u.Type = type;
      u.Count = count;
      rsp->Troop->Units->push_back(u);
    }
    core::GameData::MyTownInfo->MyTroopInTown_data = rsp;
  }
  // The names of the figure models under NPCObject, in order.
  static std::vector<std::string> Models(MyTownUI& town) {
    std::vector<std::string> out;
    for (const auto& h : town.mytownNpcObjects)
      if (engine::Object* o = h.Get()) out.push_back(o->Name());
    return out;
  }
  static int SoldiersIn(MyTownUI& town, const std::string& group) {
    engine::Object* g = widgets::FindByPath(town.GetObject(), "DrillGroundUnitPoints/" + group);
    int n = 0;
    if (g)
      for (engine::Object* slot : g->Children()) n += slot->ChildCount();
    return n;
  }
  static int Lines(const std::string& dump, const std::string& part) {
    int n = 0;
    for (size_t at = dump.find(part); at != std::string::npos; at = dump.find(part, at + 1)) ++n;
    return n;
  }

  FakeTownServices services_;

 private:
  TownServices* previous_ = nullptr;
};

TEST_F(TownFiguresHostTest, TheSampleTownShowsItsFiguresOnTheScreen) {
  MyTownUI* town = OpenTown();
  ASSERT_NE(town, nullptr);
  const std::string dump = Dump();
  // Nine NPCs walk (the castle has reached the NPCs' level), each on its own path.
  EXPECT_EQ(Models(*town), (std::vector<std::string>{
                               "Npc_Man", "Npc_Woman", "Npc_Boy", "Npc_Clown", "Npc_Beggar",
                               "Npc_WomanKnight", "Npc_ManKnight", "Npc_Elder", "Npc_Secretary"}));
  EXPECT_EQ(Lines(dump, "UI Root/MyTown/NPCObject/"), 9) << dump;
  ASSERT_NE(town->tipRewardNPC.Get(), nullptr);
  EXPECT_EQ(town->tipRewardNPC->Name(), "Npc_Elder");
  EXPECT_EQ(town->playTimeRewardNPC->Name(), "Npc_Secretary");
  // Five thieves are due but the town has three points: three walk, and three are saved.
  EXPECT_EQ(Lines(dump, ",ThiefInfo"), 3) << dump;
  EXPECT_EQ(core::GameData::MyTownInfo->TownThiefCount, 3);
  ASSERT_FALSE(services_.savedThiefCounts.empty());
  EXPECT_EQ(services_.savedThiefCounts.back(), 3);
  // 200 axemen and 100 archers fill the six slots of each group.
  EXPECT_EQ(SoldiersIn(*town, "UGT_Swordman"), 6);
  EXPECT_EQ(SoldiersIn(*town, "UGT_Archer"), 6);
  // The coach, and the locked forest over the second point group: no glow, no clearing.
  EXPECT_NE(dump.find("UI Root/MyTown/Coach UISprite,CoachMoving"), std::string::npos) << dump;
  EXPECT_NE(dump.find("ResourceForestPoints/ResourceForest_2/Trees"), std::string::npos) << dump;
  EXPECT_EQ(dump.find("ResourceForest_2/E_open"), std::string::npos) << dump;
  EXPECT_EQ(dump.find("ResourceForest_2/E_End"), std::string::npos) << dump;
  // Every walker is walking.
  for (auto* f : town->GetObject().GetComponentsInChildren<WaypointFollower>())
    EXPECT_TRUE(f->IsMoving()) << f->GetObject().Path();
  EXPECT_GE(services_.questBoardRequests, 1);
}

TEST_F(TownFiguresHostTest, ANewBuildOfTheViewReplacesTheFiguresInsteadOfAddingToThem) {
  MyTownUI* town = OpenTown();
  ASSERT_NE(town, nullptr);
  town->OnNotifyMoveBuildings();
  Frames(2);
  EXPECT_EQ(town->GetObject().Find("NPCObject")->ChildCount(), 9);
  EXPECT_EQ(Lines(Dump(), ",ThiefInfo"), 3);
  EXPECT_EQ(SoldiersIn(*town, "UGT_Swordman"), 6);
  EXPECT_EQ(town->GetObject().Find("ResourceForestPoints")->ChildCount(), 1);
}

TEST_F(TownFiguresHostTest, BelowTheThievesLevelNoThiefWalksAndTheCountStays) {
  Buildings()[0].Level = 1;  // the castle: NPCs from 1, thieves from 2
  services_.castleLevel = 1;
  MyTownUI* town = OpenTown();
  ASSERT_NE(town, nullptr);
  EXPECT_EQ(Models(*town).size(), 9u);
  EXPECT_EQ(Lines(Dump(), ",ThiefInfo"), 0);
  EXPECT_EQ(core::GameData::MyTownInfo->TownThiefCount, 5);
  EXPECT_TRUE(services_.savedThiefCounts.empty());
}

// Below the NPCs' castle level the town has no townsfolk, so the play-time and tip marks have
// no figure to sit on.
TEST_F(TownFiguresHostTest, AThiefNameThatDoesNotLoadIsSkipped) {
  for (auto& row : datatables::ThiefTable()->ThiefSpawn_DATA) row.Thief2Name = "Thief_Missing";
  MyTownUI* town = OpenTown();
  ASSERT_NE(town, nullptr);
  const std::string dump = Dump();
  // Every point still gets a thief, each from the template that loads.
  EXPECT_EQ(Lines(dump, ",ThiefInfo"), 3) << dump;
  EXPECT_EQ(dump.find("Thief_Missing"), std::string::npos);
}

TEST_F(TownFiguresHostTest, BelowTheNPCLevelNoTownsfolkAreMade) {
  std::erase_if(BuildingSheets().ContentLimit_Data, [](const auto& row) {
    return row.ContentTypeGroup == nDataTables::ContentTypeGroup::CTG_NPC;
  });
  BuildingSheets().ContentLimit_Data.push_back(
      {.ContentTypeGroup = nDataTables::ContentTypeGroup::CTG_NPC, .OpenCastleLevel = 4});
  MyTownUI* town = OpenTown();
  ASSERT_NE(town, nullptr);
  EXPECT_TRUE(Models(*town).empty());
  EXPECT_EQ(town->playTimeRewardNPC.Get(), nullptr);
  EXPECT_EQ(town->tipRewardNPC.Get(), nullptr);
}

TEST_F(TownFiguresHostTest, HeroesWalkOnceIntroducedAndLeaveWhileAway) {
  packet_client2continent::GreatmanInfo hero;
  hero.GreatmanType = static_cast<uint16_t>(GreatManType::GMT_Greatman01);
  hero.SceneViewed = true;
  core::GameData::GreatmanInfo->greatmanInfoList = {hero};
  MyTownUI* town = OpenTown();
  ASSERT_NE(town, nullptr);
  EXPECT_EQ(Models(*town).back(), "greatman01_town");
  // Away (state 1): the next hero-list change takes the model out; back home: it returns.
  core::GameData::GreatmanInfo->greatmanInfoList[0].State = 1;
  town->OnChangeGreatmanInfo();
  Frames(1);
  EXPECT_EQ(Models(*town).size(), 9u);
  EXPECT_EQ(town->GetObject().Find("NPCObject")->ChildCount(), 9);
  core::GameData::GreatmanInfo->greatmanInfoList[0].State = 0;
  town->OnChangeGreatmanInfo();
  EXPECT_EQ(Models(*town).back(), "greatman01_town");
  EXPECT_EQ(Models(*town).size(), 10u) << "the NPCs are not made twice";
  // State 2 is away too.
  core::GameData::GreatmanInfo->greatmanInfoList[0].State = 2;
  town->OnChangeGreatmanInfo();
  Frames(1);
  EXPECT_EQ(Models(*town).size(), 9u);
}

TEST_F(TownFiguresHostTest, TheCastleReachingAGroupsLevelMakesItsForestGlow) {
  MyTownUI* town = OpenTown();
  ASSERT_NE(town, nullptr);
  EXPECT_EQ(Dump().find("ResourceForest_2/E_open"), std::string::npos);
  Buildings()[0].Level = 5;
  services_.castleLevel = 5;
  packet_client2continent::HammerObj hammer;
  hammer.BuildingPos = 1;
  town->OnFinishHammerTimer(hammer, Buildings()[0], false);
  Frames(2);
  EXPECT_NE(Dump().find("ResourceForestPoints/ResourceForest_2/E_open UISprite"), std::string::npos)
      << Dump();
  EXPECT_EQ(town->GetObject().Find("ResourceForestPoints")->ChildCount(), 1);
}

TEST_F(TownFiguresHostTest, AClearedForestIsGoneOnceItsGroupIsOwned) {
  Buildings()[0].Level = 5;
  services_.castleLevel = 5;
  MyTownUI* town = OpenTown();
  ASSERT_NE(town, nullptr);
  widgets::ScreenDriver screen(*engine_);
  ASSERT_TRUE(screen.Tap("UI Root/MyTown/ResourceForestPoints/ResourceForest_2/Trees"));
  ASSERT_EQ(services_.confirms.size(), 1u);
  services_.confirms[0]();
  ASSERT_EQ(services_.openRequests.size(), 1u);
  // The server agrees: the group is owned, and the hub tells every forest.
  auto lord = std::make_shared<packet_client2continent::RspMyLordInfo_data>();
  lord->LordInfo = std::make_shared<packet_client2continent::MyLordObj>();
  lord->LordInfo->OwnedBuildingPointList = std::vector<uint16_t>{1, 2};
  core::GameData::MyTownInfo->MyLordInfo_data = lord;
  auto* forest = town->GetObject().GetComponentInChildren<ResourceForest>();
  ASSERT_NE(forest, nullptr);
  forest->OnNotiOpenBuildingPointGroup(nDataTables::BuildingPointGroupType::BPGT_Group2);
  Frames(30);
  EXPECT_EQ(town->GetObject().Find("ResourceForestPoints")->ChildCount(), 1) << "clearing";
  Frames(40);
  EXPECT_EQ(town->GetObject().Find("ResourceForestPoints")->ChildCount(), 0);
}

TEST_F(TownFiguresHostTest, TheDrillGroundFollowsTheTroopsInTown) {
  MyTownUI* town = OpenTown();
  ASSERT_NE(town, nullptr);
  SetTroops({{1, 25}});
  town->OnUpdateDrillGroundUnit();
  Frames(1);
  EXPECT_EQ(SoldiersIn(*town, "UGT_Swordman"), 3);
  EXPECT_EQ(SoldiersIn(*town, "UGT_Archer"), 0);
}

TEST_F(TownFiguresHostTest, AWalkOutRunsTheSquadRedrawsThePointAndLaysTheGroundOutAfter) {
  MyTownUI* town = OpenTown();
  ASSERT_NE(town, nullptr);
  engine::Object* point = town->FindBuildPoint(4);
  engine::Object* before = town->FindBuildingObj(4);
  engine::Object* group = town->MoveTraningUnit(4, UnitType::UT_Axeman);
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->Parent(), point);
  EXPECT_NE(town->FindBuildingObj(4), before) << "the point is drawn again";
  EXPECT_EQ(services_.collectEffects, std::vector<std::string>{"4"});
  EXPECT_EQ(services_.powerEffects.size(), 1u);
  // Each of the three runners carries the field model, running.
  auto runners = group->GetComponentsInChildren<WaypointFollower>(true);
  ASSERT_EQ(runners.size(), 3u);
  for (WaypointFollower* r : runners) {
    ASSERT_NE(r->TargetUnitAnimation, nullptr);
    EXPECT_EQ(r->TargetUnitAnimation->GetObject().Name(), "Axeman");
    EXPECT_FALSE(r->MoveAniIsWalk);
  }
  Frames(8);
  EXPECT_TRUE(runners[0]->IsMoving());
  EXPECT_EQ(services_.drillGroundNotices, 0);
  auto handle = group->Weak();
  Frames(62);  // the runners are in by then, but the group lasts its three-second timer
  EXPECT_EQ(services_.drillGroundNotices, 0);
  EXPECT_NE(handle.Get(), nullptr);
  Frames(30);
  EXPECT_EQ(services_.drillGroundNotices, 1);
  EXPECT_EQ(handle.Get(), nullptr) << "the squad is gone";
}

TEST_F(TownFiguresHostTest, AWalkOutWithoutItsPartsStillRedrawsAndPlaysTheEffect) {
  MyTownUI* town = OpenTown();
  ASSERT_NE(town, nullptr);
  services_.popupOpen = true;
  struct Case {
    int point;
    UnitType unit;
    const char* why;
  };
  for (const Case c : {Case{5, UnitType::UT_Swordman, "no field model for the type"},
                       Case{6, UnitType::UT_Axeman, "no walk group for the point"}}) {
    services_.collectEffects.clear();
    EXPECT_EQ(town->MoveTraningUnit(c.point, c.unit), nullptr) << c.why;
    EXPECT_EQ(services_.collectEffects, std::vector<std::string>{std::to_string(c.point)}) << c.why;
  }
  EXPECT_TRUE(services_.powerEffects.empty()) << "no power flight while a popup is open";
}

// The client's own services: the effect plays on the point, and the hub's notice at the end of
// the run lays the drill ground out again with the troops of that moment.
TEST_F(TownViewTest, AWalkOutEndsWithTheDrillGroundLaidOutAgainThroughTheHub) {
  auto* hub = core::services::Get<core::services::Hub>();
  routine::HubCore::InstallServices();
  core::services::Set<TownServices>(nullptr);
  InstallTownServices();
  MyTownUI* town = OpenTown();
  ASSERT_NE(town, nullptr);
  engine::Object* group = town->MoveTraningUnit(4, UnitType::UT_Axeman);
  ASSERT_NE(group, nullptr);
  Frames(2);
  EXPECT_NE(Dump().find("UI Root/MyTown/BuildPoints/4/E_collect_unit UISprite"), std::string::npos)
      << Dump();
  auto troops = std::make_shared<packet_client2continent::RspMyTroopInTown_data>();
  troops->Troop = std::make_shared<packet_client2continent::TroopObj>();
  troops->Troop->Units = std::vector<packet_client2continent::UnitObj>{{.Type = 1, .Count = 25}};
  core::GameData::MyTownInfo->MyTroopInTown_data = troops;
  engine::Object* swordmen = town->GetObject().Find("DrillGroundUnitPoints/UGT_Swordman");
  auto soldiers = [swordmen] {
    int n = 0;
    for (engine::Object* slot : swordmen->Children()) n += slot->ChildCount();
    return n;
  };
  EXPECT_EQ(soldiers(), 0) << "laid out at the start, before the troops came";
  Frames(150);
  EXPECT_EQ(soldiers(), 3);
  core::services::Set<TownServices>(nullptr);
  routine::HubCore::UninstallServices();
  core::services::Set<core::services::Hub>(hub);
}

TEST_F(TownFiguresHostTest, DragAndPinchMoveTheViewsCamera) {
  core::GameData::MyTownInfo->checkShowBuildingNameOnDrag = true;
  MyTownUI* town = OpenTown();
  ASSERT_NE(town, nullptr);
  UIDraggableTownCamera* cam = town->TownCamera();
  ASSERT_NE(cam, nullptr);
  EXPECT_EQ(&cam->GetObject(), town->GetObject().Find("TownCamera")) << "from the template";
  auto* lens = cam->GetObject().GetComponent<engine::Camera>();
  ASSERT_NE(lens, nullptr);
  EXPECT_FLOAT_EQ(lens->orthographicSize, 360);

  // A finger dragged 100 px left moves the view right by as much (the first step is
  // swallowed), and the drag shows the name plates while it lasts.
  widgets::ScreenDriver screen(*engine_);
  ASSERT_TRUE(screen.Press("UI Root/MyTown/TownDragArea"));
  engine::Object* area = widgets::FindWidget(*engine_, "UI Root/MyTown/TownDragArea");
  auto* panel = town->GetObject().Find("BuildingNamePanel")->GetComponent<widgets::UIPanel>();
  for (int i = 1; i <= 5; ++i) {
    widgets::UICamera::ProcessTouch(*engine_, 0, engine::TouchPhase::Moved,
                                    {640.0f - 25.0f * static_cast<float>(i), 360}, area);
  }
  EXPECT_FLOAT_EQ(panel->alpha, 1);
  EXPECT_NEAR(cam->GetObject().LocalPosition().x, 100, 0.01);
  ASSERT_TRUE(screen.Release("UI Root/MyTown/TownDragArea"));
  EXPECT_FLOAT_EQ(panel->alpha, 0);
  Frames(60);  // the slide after the release ends

  // Two fingers closing by 20 px zoom out by 20 x the zoom speed.
  ASSERT_TRUE(screen.Pinch("UI Root/MyTown/TownDragArea", 200, 180, 1));
  Frames(3);
  EXPECT_NEAR(lens->orthographicSize, 360 + 20 * cam->ZoomSpeed, 0.01);
}

TEST_F(TownFiguresHostTest, ThievesAndForestsTakeTapsAndPassTheirDragsToTheTownCamera) {
  MyTownUI* town = OpenTown();
  ASSERT_NE(town, nullptr);
  UIDraggableTownCamera* cam = town->TownCamera();
  auto drags = town->GetObject().GetComponentsInChildren<UIDragTownCamera>();
  // The drag area, three thieves and the forest's trees.
  ASSERT_EQ(drags.size(), 5u);
  for (UIDragTownCamera* d : drags) EXPECT_EQ(d->draggableCamera, cam) << d->GetObject().Path();
  // A tap on a thief hits it: the damage floats over it for a second while the thief plays its
  // hit clip on its point; on the locked forest a tap shows the level needed.
  engine::Object* point = town->GetObject().Find("ThiefObject/ThiefPoint1");
  auto* thief = point->GetComponentInChildren<ThiefInfo>();
  ASSERT_NE(thief, nullptr);
  auto* follower = point->GetComponent<WaypointFollower>();
  ASSERT_NE(follower->TargetAnimation, nullptr);
  EXPECT_EQ(&follower->TargetAnimation->GetObject(), &thief->GetObject());
  const int hp = thief->curHP;
  widgets::ScreenDriver screen(*engine_);
  ASSERT_TRUE(screen.Tap(widgets::WidgetPath(thief->GetObject())));
  EXPECT_LT(thief->curHP, hp);
  Frames(1);
  EXPECT_TRUE(follower->TargetAnimation->IsPlaying("Die"));
  const std::string damage = widgets::WidgetPath(thief->GetObject()) +
                             "/FixRotation/DamageText/ThiefDamageText/Label UILabel";
  EXPECT_NE(Dump().find(damage + " depth=1/7 text=\"" + std::to_string(hp - thief->curHP)),
            std::string::npos)
      << Dump();
  Frames(40);
  EXPECT_EQ(Dump().find(damage), std::string::npos) << "gone after its second";
  EXPECT_TRUE(follower->TargetAnimation->IsPlaying("Walk"));
  ASSERT_TRUE(screen.Tap("UI Root/MyTown/ResourceForestPoints/ResourceForest_2/Trees"));
  EXPECT_EQ(services_.levelNotices, std::vector<int>{5});
}

}  // namespace
}  // namespace town::testing
