// The dungeon's motion: the background and monster models built from their templates, the unit
// sound of placed monsters, the camera rig's blends on the engine clock, the boss banner's pause
// and the battle result's intro.
#include <gtest/gtest.h>

#include "StoryDungeonFixture.h"
#include "battle/dungeon/StoryDungeonAnimator.h"
#include "battle/dungeon/StoryDungeonBattleScreens.h"
#include "engine/Renderer.h"
#include "town/MyTownUI.h"
#include "widgets/ViewTemplate.h"

namespace dungeontest {
namespace {

using battle::CameraState;
using battle::StoryDungeonAnimator;
using nDataTables::UnitType;

// World positions go through the UI root's scale and back.
constexpr float kNear = 1e-4f;
constexpr const char* kScene1 = "UI/StoryMode/story/StoryDungeon_Scene_1";

class StoryDungeonSceneTest : public StoryDungeonTest {
 protected:
  void SetUp() override {
    StoryDungeonTest::SetUp();
    // The dungeon opens from the town, whose view has registered the engine's kinds by then.
    town::RegisterTownTemplateKinds();
    widgets::ViewTemplates::UseResources(shipped_->resources());
    scene_ = root_->CreateChild("Scene");
    animator_ = scene_->AddComponent<StoryDungeonAnimator>();
  }
  void TearDown() override {
    widgets::ViewTemplates::SetLoader(nullptr);
    StoryDungeonTest::TearDown();
  }
  engine::Object& Camera(CameraState s) { return *animator_->vCamList[static_cast<int>(s)].Get(); }
  engine::Vec3 View() { return animator_->cameraBrain->GetObject().Position(); }

  engine::Object* scene_ = nullptr;
  StoryDungeonAnimator* animator_ = nullptr;
};

TEST_F(StoryDungeonSceneTest, TheBackgroundComesFromItsTemplateWithItsCameraLiveAndItsCameraWork) {
  animator_->SetInfo(kScene1);
  ASSERT_EQ(animator_->vCamList.size(), 5u);
  engine::Object& own = *animator_->vCamList[4].Get();
  EXPECT_EQ(own.Name(), "SceneCamera");
  EXPECT_TRUE(own.ActiveSelf());
  Frames(1);
  // Nothing was live before: the view cuts to the scene's camera.
  EXPECT_NEAR(View().z, own.Position().z, kNear);
  auto* work = animator_->cameraWorkAnimator.Get();
  ASSERT_NE(work, nullptr);
  animator_->SetBGCameraAnimation(true);
  EXPECT_TRUE(work->IsPlaying("CameraWork"));
  animator_->SetBGCameraAnimation(false);
  EXPECT_FALSE(work->IsPlaying());
}

TEST_F(StoryDungeonSceneTest, AMissingBackgroundLeavesTheSceneEmpty) {
  animator_->SetInfo("UI/StoryMode/story/NoSuchScene");
  EXPECT_EQ(animator_->vCamList.size(), 4u);
  EXPECT_TRUE(animator_->sceneParent->Children().empty());
  animator_->SetBGCameraAnimation(true);  // nothing to play, nothing breaks
  animator_->SetCameraState(CameraState::Walk, true);
  Frames(2);
  EXPECT_EQ(animator_->LiveCamera(), -1);
}

TEST_F(StoryDungeonSceneTest, ACameraChangeBlendsOnTheEngineClockAndTheIdleSwitchWaitsForItsEnd) {
  animator_->SetInfo(kScene1);
  Frames(1);
  const engine::Vec3 from = View();
  const engine::Vec3 to = Camera(CameraState::Monster).Position();
  const float blend = animator_->cameraBrain->blendTime;
  ASSERT_GT(blend, 0.5f);
  animator_->SetCameraState(CameraState::Monster, true);
  EXPECT_EQ(animator_->LiveCamera(), static_cast<int>(CameraState::Monster));
  EXPECT_FALSE(animator_->vCamList[4].Get()->ActiveSelf());  // the scene's own camera goes off
  Frames(1, 0.05);                                           // the blend's first frame
  EXPECT_TRUE(animator_->cameraBrain->IsBlending());
  EXPECT_FLOAT_EQ(animator_->cameraBrain->ActiveBlendDuration(), blend);
  // Share of the way at each time since the blend began (its first frame does not move it).
  struct At {
    double seconds;
    float share;
  };
  double t = 0.05;
  for (const At& at :
       {At{0.25f * blend, 0.25f}, At{0.5f * blend, 0.5f}, At{0.75f * blend, 0.75f}}) {
    while (t < at.seconds + 0.05 - 1e-6) {
      Frames(1, 0.05);
      t += 0.05;
    }
    const float share = (View().z - from.z) / (to.z - from.z);
    EXPECT_NEAR(share, at.share, 0.06f) << at.seconds;
    EXPECT_EQ(animator_->LiveCamera(), static_cast<int>(CameraState::Monster)) << at.seconds;
  }
  Frames(static_cast<int>(0.25f * blend / 0.05f) + 2, 0.05);
  EXPECT_NEAR(View().z, to.z, kNear);
  EXPECT_NEAR(View().y, to.y, kNear);
  // The view rests where the blend ended: every camera goes off, the view stays.
  EXPECT_EQ(animator_->LiveCamera(), -1);
  Frames(3);
  EXPECT_NEAR(View().z, to.z, kNear);

  // With nothing live there is no blend: the next idle switch turns the cameras off a frame later.
  animator_->SetCameraState(CameraState::Walk, true);
  EXPECT_NEAR(View().z, Camera(CameraState::Walk).Position().z, kNear);
  EXPECT_EQ(animator_->LiveCamera(), static_cast<int>(CameraState::Walk));
  Frames(1);
  EXPECT_EQ(animator_->LiveCamera(), -1);
}

TEST_F(StoryDungeonSceneTest, TheBlendFollowsTheGameSpeedAndAnInstantSwitchCuts) {
  animator_->SetInfo(kScene1);
  Frames(1);
  engine_->SetTimeScale(2);
  animator_->SetCameraState(CameraState::Monster, true);
  Frames(1, 0.05);
  const float blend = animator_->cameraBrain->blendTime;
  Frames(static_cast<int>(blend / 2 / 0.05f) + 2, 0.05);
  EXPECT_NEAR(View().z, Camera(CameraState::Monster).Position().z, kNear);
  EXPECT_EQ(animator_->LiveCamera(), -1);
  engine_->SetTimeScale(1);

  animator_->SetCameraState(CameraState::Monster);
  Frames(1);
  animator_->SetCameraStateInstantiate(CameraState::MonsterBehit);
  EXPECT_EQ(animator_->LiveCamera(), -1);
  Frames(2);
  EXPECT_EQ(animator_->LiveCamera(), static_cast<int>(CameraState::MonsterBehit));
  EXPECT_FALSE(animator_->cameraBrain->IsBlending());
  EXPECT_NEAR(View().z, Camera(CameraState::MonsterBehit).Position().z, kNear);
}

TEST_F(StoryDungeonSceneTest, MonstersAreBuiltFromTheirModelsAndHeard) {
  auto heard = [](engine::Object* m) {
    auto* s = m ? m->GetComponent<ui::UnitSoundController>() : nullptr;
    return s && s->useUnitSound;
  };
  animator_->SetMonsterObj({UnitType::UT_Swordman2}, /*isBoss=*/false);
  EXPECT_TRUE(heard(animator_->soloAnchor->Find("PVE_Orc")));
  EXPECT_EQ(animator_->monsterHPSliderList.size(), 1u);

  // A boss's units stand by their unit group, with no bars.
  animator_->SetMonsterObj({UnitType::UT_Swordman, UnitType::UT_Archer}, /*isBoss=*/true);
  Frames(1);
  EXPECT_EQ(animator_->soloAnchor->Children().size(), 0u);
  EXPECT_TRUE(heard(widgets::FindByPath(*animator_->bossAnchorRoot, "UGT_Swordman/PVE_Goblin")));
  EXPECT_TRUE(
      heard(widgets::FindByPath(*animator_->bossAnchorRoot, "UGT_Archer/PVE_GoblinArcher")));
  EXPECT_TRUE(animator_->monsterHPSliderList.empty());
}

// A hit copies the number templates in turn; every label shows the kills and its tweens start
// over; a miss empties the labels and plays nothing.
TEST_F(StoryDungeonSceneTest, AHitNumberComesFromItsTemplateInTurnAndPlaysItsTweensFromTheStart) {
  animator_->SetMonsterObj({UnitType::UT_Swordman2}, /*isBoss=*/false);
  engine::Object* target = animator_->soloAnchor->Parent()->Find("EffectTarget");
  ASSERT_NE(target, nullptr);
  auto labels = [&](const char* name) {
    std::vector<std::string> out;
    if (engine::Object* n = target->Find(name))
      for (auto* l : n->GetComponentsInChildren<widgets::UILabel>(true)) out.push_back(l->Text());
    return out;
  };
  auto tweens = [&](const char* name) {
    engine::Object* n = target->Find(name);
    return n ? n->GetComponentsInChildren<widgets::UITweener>(true)
             : std::vector<widgets::UITweener*>{};
  };

  // The hit's effect is a copy of its template, so its art plays.
  auto effect = [&](const char* name) {
    engine::Object* e = target->Find(name);
    auto* p = e ? e->GetComponent<engine::ParticleSystem>() : nullptr;
    return p ? p->particles : std::vector<std::string>{};
  };
  animator_->SetMonsterEffect(1, 12);
  EXPECT_EQ(effect("TakeDamage"), (std::vector<std::string>{"storymode_take_damage"}));
  EXPECT_EQ(labels("HitNumber1"), (std::vector<std::string>{"12", "12"}));
  const auto played = tweens("HitNumber1");
  ASSERT_EQ(played.size(), 3u);
  for (auto* t : played) {
    EXPECT_TRUE(t->IsPlaying());
    EXPECT_EQ(t->Direction(), 1);
    EXPECT_FLOAT_EQ(t->Factor(), 0.f);
  }

  animator_->SetMonsterEffect(1, 3);
  Frames(1);
  EXPECT_EQ(labels("HitNumber2"), (std::vector<std::string>{"3", "3"}));

  animator_->SetMonsterEffect(1, 0);
  Frames(1);
  EXPECT_EQ(effect("TakeMiss"), (std::vector<std::string>{"storymode_take_miss"}));
  EXPECT_EQ(target->Find("TakeDamage"), nullptr);
  EXPECT_EQ(labels("HitNumber1"), (std::vector<std::string>{"", ""}));
  for (auto* t : tweens("HitNumber1")) EXPECT_FALSE(t->IsPlaying());
}

// A pair's dead monster keeps lying when the others change; played on by number, it moves.
TEST_F(StoryDungeonSceneTest, TheDeadStayLyingUnlessOneIsPlayedByNumber) {
  animator_->SetMonsterObj({UnitType::UT_Swordman2, UnitType::UT_Swordman2}, /*isBoss=*/false);
  auto anim = [&](engine::Object& anchor) {
    return widgets::FindByPath(*anchor.Children().at(0), "Anim")
        ->GetComponent<widgets::UILabel>()
        ->Text();
  };
  animator_->SetOneMonsterAnimation(battle::DungeonUnitAnimation::Die, 2);
  animator_->SetMonsterAnimation(battle::DungeonUnitAnimation::Attack);
  EXPECT_EQ(anim(*animator_->duoAnchor1), "Attack");
  EXPECT_EQ(anim(*animator_->duoAnchor2), "Die");
  animator_->SetOneMonsterAnimation(battle::DungeonUnitAnimation::Win, 2);
  EXPECT_EQ(anim(*animator_->duoAnchor2), "Win");
}

// Numbers outside the monsters shown touch no bar, no animation and no effect.
TEST_F(StoryDungeonSceneTest, AMonsterNumberOutsideTheShownOnesChangesNothing) {
  animator_->SetMonsterObj({UnitType::UT_Swordman2, UnitType::UT_Swordman2}, /*isBoss=*/false);
  animator_->SetMonsterAnimation(battle::DungeonUnitAnimation::Idle);
  animator_->SetMonsterHPSlider(0.5f);
  animator_->SetMonsterHPSliderActive(true);
  ASSERT_EQ(animator_->monsterHPSliderList.size(), 2u);
  for (int n : {0, 3, -1}) {
    animator_->SetOneMonsterAnimation(battle::DungeonUnitAnimation::Die, n);
    animator_->SetMonsterHPSlider(n, 0.1f);
    animator_->SetMonsterHPSliderActive(n, false);
    animator_->SetMonsterEffect(n, 5);
  }
  EXPECT_EQ(animator_->HitEffIndex, 0);
  for (auto& bar : animator_->monsterHPSliderList) {
    EXPECT_FLOAT_EQ(bar.Get()->Value(), 0.5f);
    EXPECT_TRUE(bar.Get()->GetObject().ActiveSelf());
  }
  for (auto& target : animator_->curMonsterEffectTargetList)
    EXPECT_TRUE(target.Get()->Children().empty());
  for (engine::Object* anchor : {animator_->duoAnchor1.Get(), animator_->duoAnchor2.Get()})
    EXPECT_EQ(widgets::FindByPath(*anchor->Children().at(0), "Anim")
                  ->GetComponent<widgets::UILabel>()
                  ->Text(),
              "Idle");
}

// Monster n owns bar n; each bar moves and hides alone or all together, and a new set of
// monsters hides the old bars before taking its own.
TEST_F(StoryDungeonSceneTest, EachMonsterOwnsItsBarAndANewSetDropsTheOldBars) {
  animator_->SetMonsterObj({UnitType::UT_Swordman2, UnitType::UT_Swordman2}, /*isBoss=*/false);
  ASSERT_EQ(animator_->monsterHPSliderList.size(), 2u);
  auto bar = [&](engine::Object& anchor) {
    return anchor.Parent()->Find("HP")->GetComponent<widgets::UISlider>();
  };
  widgets::UISlider* first = bar(*animator_->duoAnchor1);
  widgets::UISlider* second = bar(*animator_->duoAnchor2);
  EXPECT_EQ(animator_->monsterHPSliderList[0].Get(), first);
  EXPECT_EQ(animator_->monsterHPSliderList[1].Get(), second);
  animator_->SetMonsterHPSlider(2, 0.25f);
  EXPECT_FLOAT_EQ(first->Value(), 1.f);
  EXPECT_FLOAT_EQ(second->Value(), 0.25f);
  animator_->SetMonsterHPSlider(0.6f);
  EXPECT_FLOAT_EQ(first->Value(), 0.6f);
  EXPECT_FLOAT_EQ(second->Value(), 0.6f);
  animator_->SetMonsterHPSliderActive(1, false);
  EXPECT_FALSE(first->GetObject().ActiveSelf());
  EXPECT_TRUE(second->GetObject().ActiveSelf());
  animator_->SetMonsterHPSliderActive(true);
  EXPECT_TRUE(first->GetObject().ActiveSelf());

  animator_->InitMonsetHPSlider();
  EXPECT_TRUE(animator_->monsterHPSliderList.empty());
  EXPECT_FALSE(first->GetObject().ActiveSelf());
  EXPECT_FALSE(second->GetObject().ActiveSelf());
}

// A one-off play returns to the next animation after its clip, leaving the dead lying; the own
// units take only standing and walking; the box, the lights and the monsters switch alone.
TEST_F(StoryDungeonSceneTest, AOneOffPlayReturnsAfterItsClipAndTheOwnUnitsOnlyStandOrWalk) {
  using battle::DungeonUnitAnimation;
  animator_->SetMonsterObj({UnitType::UT_Swordman2, UnitType::UT_Swordman2}, /*isBoss=*/false);
  auto anim = [&](engine::Object& anchor) {
    return widgets::FindByPath(*anchor.Children().at(0), "Anim")
        ->GetComponent<widgets::UILabel>()
        ->Text();
  };
  animator_->SetOneMonsterAnimation(DungeonUnitAnimation::Die, 2);
  animator_->SetMonsterAnimationOnce(DungeonUnitAnimation::Attack, DungeonUnitAnimation::Idle);
  EXPECT_EQ(anim(*animator_->duoAnchor1), "Attack");
  EXPECT_EQ(anim(*animator_->duoAnchor2), "Die");
  Seconds(0.5);
  EXPECT_EQ(anim(*animator_->duoAnchor1), "Attack");
  Seconds(0.6);
  EXPECT_EQ(anim(*animator_->duoAnchor1), "Idle");
  EXPECT_EQ(anim(*animator_->duoAnchor2), "Die");

  auto& own = *animator_->myUnitAnim;
  animator_->SetMyUnitAnimation(DungeonUnitAnimation::Walk);
  EXPECT_EQ(own.Text(), "Walk");
  for (auto other :
       {DungeonUnitAnimation::Attack, DungeonUnitAnimation::Die, DungeonUnitAnimation::Win}) {
    animator_->SetMyUnitAnimation(other);
    EXPECT_EQ(own.Text(), "Walk");
  }
  animator_->SetMyUnitAnimation(DungeonUnitAnimation::Idle);
  EXPECT_EQ(own.Text(), "Idle");

  animator_->SetTreasureBoxActiveState(true);
  animator_->SetTreasureBoxLightActiveState(false);
  animator_->SetMonsterUnitActiveState(false);
  animator_->SetMonsterLightActiveState(true);
  EXPECT_TRUE(animator_->treasureBoxObj->ActiveSelf());
  EXPECT_FALSE(animator_->treasureBoxLightObj->ActiveSelf());
  EXPECT_FALSE(animator_->monsterUnitRootObj->ActiveSelf());
  EXPECT_TRUE(animator_->monsterLightObj->ActiveSelf());
  animator_->SetTreasureBoxActiveState(false);
  animator_->SetTreasureBoxLightActiveState(true);
  EXPECT_FALSE(animator_->treasureBoxObj->ActiveSelf());
  EXPECT_TRUE(animator_->treasureBoxLightObj->ActiveSelf());
}

TEST_F(StoryDungeonSceneTest, TheBossBannerStandsStillWhilePausedAndPlaysOnBeforeItCloses) {
  auto* banner =
      ui_->MakePopup<battle::StoryDungeonBossAppearUI>(ui::PopupType::StoryDungeonBossAppear);
  ASSERT_NE(banner, nullptr);
  Frames(1);
  int paused = 0;
  banner->PlayAndPause(0.6f, [&] { ++paused; });
  Frames(15);
  EXPECT_EQ(paused, 0);
  Frames(5);
  EXPECT_EQ(paused, 1);
  ASSERT_FALSE(banner->particleSystems.empty());
  for (auto& ps : banner->particleSystems) EXPECT_FALSE(ps.Get()->Enabled());
  banner->RePlayAndClosePopup();
  for (auto& ps : banner->particleSystems) EXPECT_TRUE(ps.Get()->Enabled());
  Frames(59);
  EXPECT_TRUE(ui_->IsOpenPopup(ui::PopupType::StoryDungeonBossAppear));
  Frames(3);
  EXPECT_FALSE(ui_->IsOpenPopup(ui::PopupType::StoryDungeonBossAppear));
}

TEST_F(StoryDungeonSceneTest, TheBattleResultsPanelPlaysItsIntroAndShowsTheDefeatEffect) {
  battle::StoryDungeonCardBattleResultUI::Open(/*win=*/false, /*canReplay=*/false, false);
  Frames(1);
  auto* result = ui_->GetPopupObj<battle::StoryDungeonCardBattleResultUI>(
      ui::PopupType::StoryDungeonCardBattleResult);
  ASSERT_NE(result, nullptr);
  const std::string panel = "StoryDungeonCardBattleResultPopup(Clone)/Panel/";
  EXPECT_TRUE(Shown(panel + "DefeatEff"));
  EXPECT_FALSE(Shown(panel + "WinEff"));
  engine::Object& target = *result->tweenTargetObj;
  const auto& intro = result->intro;
  Frames(3, intro.time / 6);
  EXPECT_GT(target.LocalPosition().y, intro.fromPos.y);
  EXPECT_LT(target.LocalPosition().y, intro.toPos.y);
  EXPECT_GT(target.LocalScale().x, intro.fromScale.x);
  EXPECT_LT(target.LocalScale().x, intro.toScale.x);
  Frames(5, intro.time / 6);
  EXPECT_FLOAT_EQ(target.LocalPosition().y, intro.toPos.y);
  EXPECT_FLOAT_EQ(target.LocalScale().x, intro.toScale.x);
}

TEST_F(StoryDungeonSceneTest, TheResultLaysEachRewardGroupOutCellByCell) {
  battle::StoryDungeonCardBattleResultUI::Open(/*win=*/true, /*canReplay=*/false, false);
  auto* result = ui_->GetPopupObj<battle::StoryDungeonCardBattleResultUI>(
      ui::PopupType::StoryDungeonCardBattleResult);
  ASSERT_NE(result, nullptr);
  // No exploration screen is open, so the lists set here are the ones shown.
  result->exploreResourceRewardList = {{.Type = 1, .Amount = 500}};
  result->exploreRewardList = {{.ItemType = 5960, .ItemCount = 2}};
  Frames(1);
  engine::Object* grid = widgets::FindByPath(
      *root_, "StoryDungeonCardBattleResultPopup(Clone)/Panel/Rewards/Explore/Grid");
  ASSERT_NE(grid, nullptr);
  ASSERT_NE(grid->GetComponent<widgets::UIGrid>(), nullptr);
  const auto cells = grid->Children();
  ASSERT_EQ(cells.size(), 2u);
  EXPECT_EQ(cells[0]->Name(), "Resource");  // resources before items
  EXPECT_NE(cells[0]->LocalPosition().x, cells[1]->LocalPosition().x);
}

}  // namespace
}  // namespace dungeontest
