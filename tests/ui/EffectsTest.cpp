/*
 * Runs effect playback, timers, model animations and item-flight popups on a test engine stepped
 * by Frames(n) at 30 frames a second, and checks what is shown, hidden, destroyed or called back.
 * EffectsTest supplies the mapping row and the template text that EffectManager needs, while the
 * town and field fakes record what the manager asks of the camera and the tiles. Many timing
 * checks come in pairs, one shortly before the due time and one shortly after. Static hooks,
 * tables and the manager outlive a test, so what a test plugs into them has to be taken out again.
 */
#include <chrono>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "UITestSupport.h"
#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "core/services/Services.h"
#include "core/services/UI.h"
#include "protocol/CoreRecords.h"
#include "protocol/TownCommands.h"
#include "tables/DataTables.h"
#include "tables/groups/DisplayEffectTable.h"
#include "ui/Animations.h"
#include "ui/EffectManager.h"
#include "ui/GatheringItemIconEffect.h"
#include "ui/ObjectAnimations.h"
#include "ui/Timers.h"
#include "ui/ViewComponentKinds.h"
#include "widgets/ViewTemplate.h"

namespace ui {
namespace {

using nDataTables::DisplayEffect;

// Gives the manager one playable effect: a single mapping row and a loader that answers for one
// path. Other paths get nullopt, which stands for a missing template.
class EffectsTest : public testing::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    // The tables are one shared instance, so they are reset before the row goes in and again in
    // TearDown; rows from one test must not reach the next.
    datatables::DataTables::instance().Reset();
    auto table = datatables::DisplayEffectTable();
    nDataTables::cDisplayEffectMapping row;
    // The literal holds two backslashes, as the table data does. The loader below is asked for
    // "Effect/Common/PowerUp", so the manager has to turn the pair into one slash before it joins
    // route and name.
    row.PrefabRoute = "Effect\\\\Common";
    row.PrefabName = "PowerUp";
    row.DisplayEffect = DisplayEffect::DE_effect_combatpower_up_notipopup;
    table->DisplayEffectMapping.push_back(row);
    widgets::ViewTemplates::SetLoader([this](std::string_view path) -> std::optional<std::string> {
      // Records each request, found or not, so a test can count how often the manager goes back to
      // the loader.
      loaded_.emplace_back(path);
      if (path == "Effect/Common/PowerUp") return R"({"name": "PowerUp"})";
      return std::nullopt;
    });
  }
  void TearDown() override {
    // The loader captures this fixture and must not outlive it. The cache is emptied too, because
    // a later test may serve other text for the same path.
    widgets::ViewTemplates::SetLoader(nullptr);
    widgets::ViewTemplates::ClearCache();
    datatables::DataTables::instance().Reset();
    UITest::TearDown();
  }
  std::vector<std::string> loaded_;
};

TEST_F(EffectsTest, EffectCopiesShowAfterTheirStartDelay) {
  auto* fx = EffectManager::instance();
  engine::Object* parent = root_->CreateChild("Slot");
  engine::Object* now = fx->Play(DisplayEffect::DE_effect_combatpower_up_notipopup, parent);
  ASSERT_NE(now, nullptr);
  EXPECT_TRUE(now->ActiveSelf());
  EXPECT_EQ(now->Parent(), parent);
  EXPECT_EQ(now->Name(), "PowerUp");
  engine::Object* later = fx->Play(DisplayEffect::DE_effect_combatpower_up_notipopup, parent, 0.5f);
  EXPECT_FALSE(later->ActiveSelf());
  EXPECT_EQ(later->Parent(), parent);
  // 16 frames are 0.53 s, just past the 0.5 s delay, which ends at frame 15.
  Frames(16);
  EXPECT_TRUE(later->ActiveSelf());
  EXPECT_EQ(loaded_.size(), 1u);  // the template is loaded once

  // No mapping row: nothing, and no callback.
  bool called = false;
  EXPECT_EQ(fx->Play(DisplayEffect::DE_None, parent, 0.f, 0.f, [&] { called = true; }), nullptr);
  Frames(2);
  EXPECT_FALSE(called);
}

// The delays run on the manager, one routine a play: a copy destroyed while it waits is skipped,
// and every play still calls back.
TEST_F(EffectsTest, ACopyGoneBeforeItsDelayIsSkippedAndEveryPlayCallsBack) {
  auto* fx = EffectManager::instance();
  engine::Object* parent = root_->CreateChild("Slot");
  int calls = 0;
  engine::Object* gone = fx->Play(DisplayEffect::DE_effect_combatpower_up_notipopup, parent, 0.5f,
                                  0.f, [&] { ++calls; });
  engine::Object* kept = fx->Play(DisplayEffect::DE_effect_combatpower_up_notipopup, parent, 0.5f,
                                  0.f, [&] { ++calls; });
  ASSERT_NE(gone, nullptr);
  ASSERT_NE(kept, nullptr);
  // Destroyed while both routines still wait. The count of 2 below therefore includes the play
  // whose copy no longer exists.
  engine_->Destroy(gone);
  Frames(20);
  EXPECT_EQ(calls, 2);
  EXPECT_TRUE(kept->ActiveSelf());
}

// A town with build points 1 and 2; the camera's zoom waits until the test ends it.
class FakeTownView : public EffectTownView {
 public:
  explicit FakeTownView(engine::Object* root) : root_(root) {}
  // Build points are made on first request and found by name afterwards, so repeated calls return
  // the same object and the copies under it can be counted. Other indices get null, which callers
  // must handle.
  engine::Object* FindBuildPoint(int idx) override {
    engine::Object* p = root_->Find("Point" + std::to_string(idx));
    return p ? p
             : (idx == 1 || idx == 2 ? root_->CreateChild("Point" + std::to_string(idx)) : nullptr);
  }
  engine::Object* AddBuildingParts(int idx, const engine::Object& original) override {
    engine::Object* p = FindBuildPoint(idx);
    if (!p) return nullptr;
    engine::Object* o = p->GetEngine().Instantiate(original, p);
    // The manager keeps its template hidden and a clone takes over that state, so the copy has to
    // be switched on here.
    o->SetActive(true);
    return o;
  }
  // Keeps the callback instead of running it, so a test can look at the state while the camera is
  // still on its way. A second zoom before EndZoom replaces the first one's callback.
  void ZoomToTarget(engine::Vec3 pos, float duration, core::voidDelegate onDone) override {
    zooms.push_back({pos, duration});
    pending = std::move(onDone);
  }
  void EndZoom() {
    // The exchange empties pending before the call, so a callback that starts another zoom keeps
    // its new pending one. With nothing pending this does nothing.
    if (auto done = std::exchange(pending, nullptr)) done();
  }
  // idx must be 1 or 2, because the result of FindBuildPoint is used unchecked. Asking for a point
  // that was not used yet creates it and gives 0.
  size_t Copies(int idx) { return FindBuildPoint(idx)->Children().size(); }
  std::vector<std::pair<engine::Vec3, float>> zooms;
  core::voidDelegate pending;

 private:
  engine::Object* root_;
};

// Adds a lord who owns one building, a castle at position 1, and a town view with an empty second
// point. That is enough to tell an owned type or position from one that is not.
class BuildingEffectsTest : public EffectsTest {
 protected:
  void SetUp() override {
    EffectsTest::SetUp();
    core::GameData::MyTownInfo = std::make_shared<core::cMyTownInfo>();
    auto info = std::make_shared<packet_client2continent::RspMyBuildingInfo_data>();
    packet_client2continent::BuildingObj castle;
    castle.Pos = 1;
    castle.Type = static_cast<uint16_t>(nDataTables::BuildingType::BT_Castle);
    info->Buildings = std::vector{castle};
    core::GameData::MyTownInfo->MyBuildingInfo_data = info;
    town_ = std::make_unique<FakeTownView>(root_->CreateChild("Town"));
    EffectManager::instance()->SetTownView(town_.get());
  }
  void TearDown() override {
    // The manager was handed a plain pointer to town_, which dies with the fixture, so it is
    // withdrawn first.
    EffectManager::instance()->ClearTownView(town_.get());
    EffectsTest::TearDown();
  }
  static constexpr auto kFx = DisplayEffect::DE_effect_combatpower_up_notipopup;
  std::unique_ptr<FakeTownView> town_;
};

TEST_F(BuildingEffectsTest, BuildingPlaysPlaceCopiesOnlyWhereTheLordHasABuilding) {
  auto* fx = EffectManager::instance();
  EXPECT_EQ(EffectManager::FindBuildingPos(nDataTables::BuildingType::BT_Castle), 1);
  // -1 means that the lord has no building of that type; real positions, such as the castle's 1,
  // are not negative.
  EXPECT_EQ(EffectManager::FindBuildingPos(nDataTables::BuildingType::BT_Gate), -1);
  fx->Play_Building(kFx, nDataTables::BuildingType::BT_Castle);
  fx->Play_Building(kFx, 1);
  fx->Play_Building(kFx, 2);  // nothing stands at 2
  // One copy came from the play by type, which resolves to position 1, and one from the play by
  // position.
  EXPECT_EQ(town_->Copies(1), 2u);
  EXPECT_EQ(town_->Copies(2), 0u);
  EXPECT_TRUE(town_->FindBuildPoint(1)->Children()[0]->ActiveSelf());
  // The template stays hidden: a plain copy still starts hidden.
  EXPECT_FALSE(fx->GetCopyObject(kFx)->ActiveSelf());

  // The list form does not check the buildings; an empty list places nothing and calls back.
  packet_client2continent::BuildingObj atTwo;
  atTwo.Pos = 2;
  // Position 2 was refused a moment ago when passed as a number; given as a list entry it is taken
  // as it stands.
  fx->Play_Building(kFx, std::vector{atTwo});
  EXPECT_EQ(town_->Copies(2), 1u);
  int calls = 0;
  fx->Play_BuildingFadeOut(kFx, 1, {}, [&] { ++calls; });
  Frames(16);
  EXPECT_EQ(calls, 1);
  town_->EndZoom();
  // Still the two copies from the first plays: ending the zoom must not add one when the list was
  // empty.
  EXPECT_EQ(town_->Copies(1), 2u);
}

TEST_F(BuildingEffectsTest, FadeOutZoomsFirstAndCallsBackAsTheZoomStarts) {
  auto* fx = EffectManager::instance();
  // A position unlike the default, so the x of 40 checked below can only have come from this build
  // point.
  town_->FindBuildPoint(1)->SetLocalPosition({40, 60, 0});
  int calls = 0;
  fx->Play_BuildingFadeOut(kFx, nDataTables::BuildingType::BT_Castle, [&] { ++calls; });
  // The order under test is delay, then zoom together with the callback, then the copy. 14 frames
  // are 0.47 s, and the next two bring it to 0.53 s.
  Frames(14);  // under the 0.5 s start delay
  EXPECT_TRUE(town_->zooms.empty());
  Frames(2);
  ASSERT_EQ(town_->zooms.size(), 1u);
  EXPECT_EQ(town_->zooms[0].first.x, 40);
  EXPECT_FLOAT_EQ(town_->zooms[0].second, 0.3f);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(town_->Copies(1), 0u);  // shown when the camera arrives
  town_->EndZoom();
  EXPECT_EQ(town_->Copies(1), 1u);

  // A type the lord does not own: no zoom, no effect, no callback.
  fx->Play_BuildingFadeOut(kFx, nDataTables::BuildingType::BT_Gate, [&] { ++calls; });
  // A full second, twice the start delay, so a zoom or callback that was merely late would show up
  // in the two counts.
  Frames(30);
  EXPECT_EQ(town_->zooms.size(), 1u);
  EXPECT_EQ(calls, 1);
}

// A field whose tile pool holds the tile (3, 4) only.
class FakeFieldView : public EffectFieldView {
 public:
  explicit FakeFieldView(engine::Object* tile) : tile_(tile) {}
  engine::Object* GetTile(int32_t x, int32_t y) override {
    return x == 3 && y == 4 ? tile_ : nullptr;
  }
  // Keeps the requested tiles in order, so a test can check both where the camera went and that it
  // was not moved again.
  void MoveViewport(int32_t x, int32_t y) override { moves.push_back({x, y}); }
  std::vector<std::vector<int32_t>> moves;

 private:
  engine::Object* tile_;
};

TEST_F(EffectsTest, FieldEffectsPlayOnTheTileAfterTheCameraMoved) {
  core::GameData::MyTownInfo = std::make_shared<core::cMyTownInfo>();
  auto town = std::make_shared<packet_client2continent::RspMyTownInfo_data>();
  town->TownInfo = std::make_shared<packet_client2continent::MyTownObj>();
  // The lord's own tile as x and y. It matches the one tile that FakeFieldView holds, so a play
  // without a position can find it.
  town->TownInfo->FieldPos = std::vector<int32_t>{3, 4};
  core::GameData::MyTownInfo->MyTownInfo_data = town;
  engine::Object* tile = root_->CreateChild("Tile");
  FakeFieldView field(tile);
  auto* fx = EffectManager::instance();
  fx->SetFieldView(&field);
  int calls = 0;
  // No position: the lord's own town tile.
  fx->Play_Field(DisplayEffect::DE_effect_combatpower_up_notipopup, std::nullopt, true,
                 [&] { ++calls; });
  // The camera is sent off within the call itself, before a frame has run; the effect follows
  // after the delay.
  EXPECT_EQ(field.moves, (std::vector<std::vector<int32_t>>{{3, 4}}));
  Frames(14);
  EXPECT_TRUE(tile->Children().empty());
  Frames(2);  // 0.5 s
  ASSERT_EQ(tile->Children().size(), 1u);
  EXPECT_TRUE(tile->Children()[0]->ActiveSelf());
  // 58 frames take the shown effect to about 1.93 s, so the callback must still be due; two more
  // reach the 2 s.
  Frames(58);
  EXPECT_EQ(calls, 0);
  Frames(2);  // 2 s after it showed
  EXPECT_EQ(calls, 1);
  // A tile that is not loaded: called back at once after the delay, nothing shown.
  fx->Play_Field(DisplayEffect::DE_effect_combatpower_up_notipopup, std::vector<int32_t>{9, 9},
                 false, [&] { ++calls; });
  Frames(16);
  EXPECT_EQ(calls, 2);
  // This play passed false for the camera move, so the one recorded move is still that of the
  // first play.
  EXPECT_EQ(field.moves.size(), 1u);
  // An effect without its picture still completes, so what waits on it is not lost.
  fx->Play_Field(DisplayEffect::DE_None, std::vector<int32_t>{3, 4}, false, [&] { ++calls; });
  Frames(16);
  EXPECT_EQ(calls, 3);
  // The field is a local of this test and the manager holds its address, so it has to be withdrawn
  // before the scope ends.
  fx->ClearFieldView(&field);
}

TEST_F(EffectsTest, AnObjectIsShownForItsTimeAndCalledBack) {
  engine::Object* o = root_->CreateChild("Glow");
  o->SetActive(false);
  int calls = 0;
  // Even a time of 0 takes two frames: nothing changes inside the call, the first frame shows the
  // object, and the second hides it and calls back.
  EffectManager::instance()->Play(o, 0.f, [&] { ++calls; });
  EXPECT_FALSE(o->ActiveSelf());
  Frames(1);
  EXPECT_TRUE(o->ActiveSelf());
  EXPECT_EQ(calls, 0);
  Frames(1);
  EXPECT_FALSE(o->ActiveSelf());
  EXPECT_EQ(calls, 1);
}

TEST_F(EffectsTest, DestroyTimersEndTheirObjectInEveryCase) {
  int calls = 0;
  engine::Object* a = root_->CreateChild("A");
  auto* ta = a->AddComponent<DestroyTimer>();
  ta->SetOnTime(1);
  ta->SetOnDestory([&] { ++calls; });
  // A weak reference is needed because the object is destroyed during the frames below and the
  // plain pointer a must not be used after that.
  auto wa = a->Weak();
  // One frame past the 30 that make up the timer's second.
  Frames(31);
  EXPECT_FALSE(wa.Get());
  EXPECT_EQ(calls, 1);

  engine::Object* b = root_->CreateChild("B");
  b->AddComponent<DestroyTimer>()->SetOnDestory([&] { ++calls; });
  auto wb = b->Weak();
  Frames(1);
  b->SetActive(false);  // hidden: gone, without the callback
  Frames(40);
  EXPECT_FALSE(wb.Get());
  // Still 1 from the first object: ending by being hidden leaves the count alone, even 40 frames
  // later.
  EXPECT_EQ(calls, 1);
}

// A one-shot effect ends itself with a timer; caching its template must not set that off.
TEST_F(EffectsTest, ATimedEffectKeepsItsTemplateAndEachCopyEndsAfterItsTime) {
  // Teaches the template reader the "DestroyTimer" type used in the text below. A template without
  // a "time" keeps the component's own default, which is passed as the fallback.
  widgets::ViewTemplates::RegisterComponentType<DestroyTimer>(
      "DestroyTimer", +[](DestroyTimer& t, const nlohmann::json& j, widgets::TemplateContext&) {
        t.time = widgets::TemplateValues::Float(j, "time", t.time);
      });
  // Replaces the loader from SetUp, and has to do so before the first Play, since a loaded
  // template is kept and not asked for again.
  widgets::ViewTemplates::SetLoader([](std::string_view path) -> std::optional<std::string> {
    if (path == "Effect/Common/PowerUp")
      return R"({"name": "PowerUp", "components": [{"type": "DestroyTimer", "time": 0.5}]})";
    return std::nullopt;
  });
  auto* fx = EffectManager::instance();
  engine::Object* parent = root_->CreateChild("Slot");
  // The second round plays from the template kept since the first. Had the timer destroyed or used
  // up that template, this copy would be missing.
  for (int round = 0; round < 2; ++round) {
    engine::Object* copy = fx->Play(DisplayEffect::DE_effect_combatpower_up_notipopup, parent);
    ASSERT_NE(copy, nullptr);
    auto weak = copy->Weak();
    Frames(2);
    EXPECT_TRUE(weak.Get());
    // 2 and then 20 frames make 0.73 s, past the copy's 0.5 s, while the hidden template must not
    // have counted down at all.
    Frames(20);
    EXPECT_FALSE(weak.Get());
    engine::Object* original =
        fx->GetOriginalObject(DisplayEffect::DE_effect_combatpower_up_notipopup);
    ASSERT_NE(original, nullptr);
    EXPECT_FALSE(original->ActiveSelf());
  }
}

TEST_F(EffectsTest, ActiveAndAutoActiveTimers) {
  engine::Object* o = root_->CreateChild("Banner");
  auto* t = o->AddComponent<ActiveTimer>();
  int first = 0, second = 0;
  t->StartTimer(1, [&] { ++first; });
  Frames(15);
  // Starting again at frame 15 replaces the first run along with its callback. The first would
  // have ended at frame 30, yet at frame 35 the object is still shown; the second ends at frame
  // 45, and the check at frame 46 sees it hidden.
  t->StartTimer(1, [&] { ++second; });
  Frames(20);
  EXPECT_TRUE(o->ActiveSelf());
  Frames(11);
  EXPECT_FALSE(o->ActiveSelf());
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);

  engine::Object* h = root_->CreateChild("Hint");
  // Hidden before the component is added, so that fDisableTime is set by the time the object
  // becomes active.
  h->SetActive(false);
  h->AddComponent<AutoActive>()->fDisableTime = 1;
  h->SetActive(true);
  Frames(20);
  h->SetActive(false);
  h->SetActive(true);  // waits the full time again
  // 20 and 20 frames are 40 in all, more than the 30 of one second. Still being shown proves that
  // the wait began anew at the second activation; 11 more make 31.
  Frames(20);
  EXPECT_TRUE(h->ActiveSelf());
  Frames(11);
  EXPECT_FALSE(h->ActiveSelf());
}

class AnimationTest : public testing::UITest {
 protected:
  // Builds a unit whose clips each last a second. Their order matters: tests address them by
  // index, 2 being "idle" and 0, "walk", the fallback for an unknown name.
  UnitAnimation* MakeUnit() {
    engine::Object* model = root_->CreateChild("Unit");
    auto* clips = model->AddComponent<engine::Animation>();
    for (const char* n : {"walk", "attack", "idle", "run", "die", "runattack"})
      clips->AddClip(std::make_shared<engine::AnimationClip>(n, 1.0f));
    model->CreateChild("Effects")->AddComponent<EffectController>();
    return model->AddComponent<UnitAnimation>();
  }
};

// A unit model from its template carries the one unit animation that the town's squads, the
// drilling figures and the map's troop lines look for: clips by kind, and its depth in a line.
TEST_F(AnimationTest, AUnitModelTemplateBuildsTheUnitAnimationWithItsClipsAndSize) {
  // Has to come before the template is read, so that "UnitAnimation" is a known component type.
  RegisterViewComponentKinds();
  engine::Object* model = widgets::ViewTemplates::InstantiateText(*engine_, R"({
    "name": "Axeman",
    "components": [{"type": "UISprite"},
                   {"type": "UnitAnimation", "size": 100,
                    "clips": ["Walk", "Attack", "Idle", "Run", "Die"]}]
  })",
                                                                  root_);
  ASSERT_NE(model, nullptr);
  auto* u = model->GetComponent<UnitAnimation>();
  ASSERT_NE(u, nullptr);
  // The size is split evenly around the unit: 100 gives 50 in front and 50 behind.
  EXPECT_FLOAT_EQ(u->frontSize(), 50);
  EXPECT_FLOAT_EQ(u->backSize(), 50);
  u->PlayUnitAnimation(UnitAnimationType::Run);
  EXPECT_EQ(u->curAnimationName, "Run");
  EXPECT_EQ(u->GetCurrentAnimationType(), UnitAnimationType::Run);
  u->PlayUnitAnimation(UnitAnimationType::Idle);
  EXPECT_EQ(u->curAnimationName, "Idle");
}

TEST_F(AnimationTest, UnitKindsPlayTheirClipsAndEffects) {
  UnitAnimation* u = MakeUnit();
  engine::Object* shortFx = root_->CreateChild("ShortFx");
  engine::Object* longFx = root_->CreateChild("LongFx");
  u->shortAtkEffect = shortFx;
  u->longAtkEffect = longFx;
  EffectController* fx = u->effectController();
  ASSERT_NE(fx, nullptr);
  // Both attack kinds share the clip "attack", so the clip name cannot tell them apart; the effect
  // object handed to the controller and the stored kind do.
  u->PlayUnitAnimation(UnitAnimationType::ShortAttack);
  EXPECT_EQ(u->curAnimationName, "attack");
  EXPECT_EQ(fx->EffectObj, shortFx);
  u->PlayUnitAnimation(UnitAnimationType::LongAttack);
  EXPECT_EQ(u->curAnimationName, "attack");
  EXPECT_EQ(fx->EffectObj, longFx);
  EXPECT_EQ(u->GetCurrentAnimationType(), UnitAnimationType::LongAttack);
  u->PlayUnitAnimation(UnitAnimationType::None);
  EXPECT_EQ(u->GetCurrentAnimationType(), UnitAnimationType::None);
  // None changes the stored kind but has no clip of its own, so the last clip stays current.
  EXPECT_EQ(u->curAnimationName, "attack");

  u->smokeEffect = root_->CreateChild("Smoke");
  u->SetSmokeEffect();
  u->PlayUnitAnimation(UnitAnimationType::Run);
  auto smoke = fx->addEffect;
  EXPECT_TRUE(smoke.Get());
  // Emptied by hand so that a second smoke effect would be noticed. The RunAttack must leave it
  // empty, because the first Run used up the request.
  fx->addEffect = {};
  u->PlayUnitAnimation(UnitAnimationType::RunAttack);
  EXPECT_FALSE(fx->addEffect.Get());  // once per SetSmokeEffect
  u->size = 3;
  EXPECT_FLOAT_EQ(u->frontSize(), 1.5f);
}

TEST_F(AnimationTest, OncePlaysSkipCallbacksByIndexButNotByName) {
  UnitAnimation* u = MakeUnit();
  int calls = 0;
  u->SetOnPlayCallBack([&](BaseAnimation&) { ++calls; });
  // The qualified name picks the base overloads by index and by name, as opposed to the one by
  // kind used further down. Index 2 is "idle" in MakeUnit's order.
  u->BaseAnimation::PlayAnimationOnce(2);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(u->curAnimationName, "idle");
  u->BaseAnimation::PlayAnimationOnce(std::string("run"));
  EXPECT_EQ(calls, 1);
  u->BaseAnimation::PlayAnimation(std::string("nope"));  // not there: clip 0
  EXPECT_EQ(u->curAnimationName, "walk");

  u->PlayAnimationOnce(UnitAnimationType::Attack, UnitAnimationType::Idle);
  // 40 frames are 1.33 s, enough for the one-second attack to end and the idle to take over.
  Frames(40);  // the attack ends, the follow-up starts
  EXPECT_EQ(u->curAnimationName, "idle");
  EXPECT_EQ(u->GetCurrentAnimationType(), UnitAnimationType::Idle);
}

TEST_F(AnimationTest, ARandomWaitPlaysTheKindWithinSevenTenthsOfASecond) {
  UnitAnimation* u = MakeUnit();
  Frames(1);
  // The wait is random, so it is tried five times. Each round goes back to Idle first; otherwise
  // the "run" left by the round before would pass the check.
  for (int i = 0; i < 5; ++i) {
    u->PlayUnitAnimation(UnitAnimationType::Idle);
    engine::RoutineHandle wait = u->PlayAnimation_waitRndTime(UnitAnimationType::Run);
    EXPECT_TRUE(wait.IsRunning());
    Frames(22);  // 0.73 s
    EXPECT_FALSE(wait.IsRunning());
    EXPECT_EQ(u->curAnimationName, "run");
    EXPECT_EQ(u->GetCurrentAnimationType(), UnitAnimationType::Run);
  }
}

TEST_F(AnimationTest, AnAttackIsHeardOnlyWhenTheUnitsSoundIsOnAfterItsDelay) {
  // Set before the sound controller starts, because that is when the source takes over its volume.
  Sound::instance()->SetVolumeSE(0.4f);
  UnitAnimation* u = MakeUnit();
  engine::Object* voice = u->GetObject().CreateChild("Sound");
  auto* attack = voice->AddComponent<engine::AudioSource>();
  attack->clip = std::make_shared<engine::AudioClip>("sword", 1.0f);
  auto* sounds = voice->AddComponent<UnitSoundController>();
  sounds->AttackSource = attack;
  sounds->AttackDelay = 0.5f;
  // The voice child was added after the UnitAnimation, so the two could not be linked when that
  // component was created. One frame lets both components start.
  Frames(1);
  EXPECT_EQ(u->SoundController, sounds);  // found among the children
  EXPECT_FLOAT_EQ(attack->volume, 0.4f);  // the effect settings at start

  u->PlayAnimationOnce(UnitAnimationType::Attack, UnitAnimationType::None);
  // A full second, twice the attack delay, so the silence is due to the switch and not to the
  // wait.
  Frames(30);
  EXPECT_FALSE(attack->IsPlaying());  // useUnitSound is off

  sounds->useUnitSound = true;
  u->PlayAnimationOnce(UnitAnimationType::Attack, UnitAnimationType::None);
  Frames(6);  // 0.2 s
  EXPECT_FALSE(attack->IsPlaying());
  Frames(12);  // 0.6 s
  EXPECT_TRUE(attack->IsPlaying());

  // A copied voice plays through its own source.
  engine::Object* copy = engine_->Instantiate(*voice, root_);
  auto* copied = copy->GetComponent<UnitSoundController>();
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(copied->AttackSource, copy->GetComponent<engine::AudioSource>());
}

}  // namespace
}  // namespace ui

namespace ui {
namespace {

class GatheringTest : public testing::UITest {};

TEST_F(GatheringTest, IconsGatherInACentredGridAndThePopupClosesItself) {
  engine::Object* bag = root_->CreateChild("Bag");
  bag->SetLocalPosition({500, -300, 0});
  // The cell each icon shows comes from the layer above: every icon asks for its own.
  std::vector<std::pair<engine::Object*, int64_t>> cells;
  // The hook notes which object asked and for how many items, so the test can match a cell to its
  // icon without building real cells.
  GatheringItemIcon::itemCell = [&](engine::Object& o, const GatheredItem& item) {
    cells.emplace_back(&o, item.count);
  };
  auto* fx = ui_->MakePopup<GatheringItemIconEffectUI>(PopupType::GatheringItemIconEff);
  std::vector<GatheredItem> items(10, GatheredItem{7, 2});
  fx->SetData(items, bag);
  // The hook is static and refers to this test's locals. SetData has made its calls by now, so it
  // can go.
  GatheringItemIcon::itemCell = nullptr;
  EXPECT_EQ(fx->maxPerLine, 4);
  ASSERT_EQ(fx->GatheringItemList.size(), 10u);
  GatheringItemIcon* first = fx->GatheringItemList[0];
  GatheringItemIcon* tenth = fx->GatheringItemList[9];
  // The start is staggered by 0.05 s an icon, counted from one: 1 * 0.05 for the first and 10 *
  // 0.05 = 0.5 for the tenth.
  EXPECT_FLOAT_EQ(first->MoveToGridTwPos->delay, 0.05f);
  EXPECT_FLOAT_EQ(tenth->MoveToGridTwPos->delay, 0.5f);
  // Rows of 4, 4 and 2, centred on the target: columns 0..3, rows 0..2.
  EXPECT_FLOAT_EQ(first->MoveToGridTwPos->to.x, -195);
  // With cells 130 apart, column c lies at (c - 1.5) * 130 and row r at (1 - r) * 130. The first
  // icon gets -195 and 130; the tenth, in column 1 of row 2, gets -65 and -130.
  EXPECT_FLOAT_EQ(first->MoveToGridTwPos->to.y, 130);
  EXPECT_FLOAT_EQ(tenth->MoveToGridTwPos->to.x, -65);
  EXPECT_FLOAT_EQ(tenth->MoveToGridTwPos->to.y, -130);
  ASSERT_EQ(cells.size(), 10u);
  EXPECT_EQ(cells[9].first, &tenth->GetObject());
  EXPECT_EQ(cells[9].second, 2);

  // Stops two frames short of the closing time, when the popup must still be open; the four frames
  // further down carry it two past.
  Frames(static_cast<int>(fx->closingTime * 30) - 2);
  EXPECT_TRUE(ui_->IsOpenPopup(PopupType::GatheringItemIconEff));
  EXPECT_FLOAT_EQ(first->MoveToTargetTwPos->to.x, bag->Position().x);
  Frames(4);
  EXPECT_FALSE(ui_->IsOpenPopup(PopupType::GatheringItemIconEff));

  auto* nine = ui_->MakePopup<GatheringItemIconEffectUI>(PopupType::GatheringItemIconEff);
  nine->SetData(std::vector<GatheredItem>(9), bag);
  // Nine icons fill a square of 3 by 3 exactly, so a line holds 3, where ten needed 4.
  EXPECT_EQ(nine->maxPerLine, 3);
}

}  // namespace
}  // namespace ui

namespace ui {
namespace {

class ObjectAnimationTest : public testing::UITest {
 protected:
  // Returns the component on a hidden model, so a test can set its fields before activating the
  // object. Clips keep the order given, which the index-based checks rely on.
  template <class T>
  T* Model(std::initializer_list<const char*> clips, float length = 1.0f) {
    engine::Object* o = root_->CreateChild("Model");
    o->SetActive(false);
    auto* a = o->AddComponent<engine::Animation>();
    for (const char* n : clips) a->AddClip(std::make_shared<engine::AnimationClip>(n, length));
    T* t = o->AddComponent<T>();
    return t;
  }
};

TEST_F(ObjectAnimationTest, AMonsterWithoutTheRotationClipFallsBackToTheFirst) {
  auto* m = Model<MonsterAnimation>({"walk", "attack"});
  // Index 2 lies outside the two clips, so the rotation has to fall back to index 0, "walk".
  m->rotationAnimationIndex = {2};
  m->GetObject().SetActive(true);
  EXPECT_EQ(m->curAnimationName, "walk");
  // An attack played by others is not cut short by the rotation.
  m->PlayAnimation(1);
  m->rotationTime = 0.5f;
  // 20 frames are 0.67 s: the 0.5 s rotation time is over, but the one-second attack is still
  // playing.
  Frames(20);
  EXPECT_EQ(m->curAnimationName, "attack");
}

// No template carries the gathering figure yet; it starts on its fourth clip.
TEST_F(ObjectAnimationTest, TheGatheringFigureStartsOnItsAttackClip) {
  auto* g = Model<GatheringAnimtion>({"none", "idle", "run", "attack"});
  g->GetObject().SetActive(true);
  Frames(1);
  EXPECT_EQ(g->curAnimationName, "attack");
}

TEST_F(ObjectAnimationTest, TheBallistaDoesNotRestartItsCurrentClipAndDrillsAlternate) {
  auto* b = Model<PalaceBallistaAnimation>({"idle", "attack"});
  b->GetObject().SetActive(true);
  Frames(1);
  b->PlayAnimation(PalaceBallistaAnimation::BallistaAnimationType::Attack);
  Frames(10);
  float t = b->curAnimation->CurrentTime();
  // A restart would put the clip's time back to 0, so an unchanged time shows that the repeated
  // request was ignored.
  b->PlayAnimation(PalaceBallistaAnimation::BallistaAnimationType::Attack);
  EXPECT_FLOAT_EQ(b->curAnimation->CurrentTime(), t);
  b->effectObject = root_->CreateChild("OneShot");
  b->OnFinishAttack();
  EXPECT_EQ(b->curAnimationName, "idle");
  EXPECT_FALSE(b->effectObject->ActiveSelf());

  auto* d = Model<DrillGroundAnimation>({"stand", "drill_a", "drill_b"});
  d->IdleTime = 1;
  d->GetObject().SetActive(true);
  Frames(1);
  EXPECT_EQ(d->curAnimationName, "stand");
  // Idle time and clips both last a second, so 31 frames cross one change each time: stand, a
  // drill, stand. Either drill clip will do, hence the check against "stand".
  Frames(31);
  EXPECT_NE(d->curAnimationName, "stand");
  Frames(31);
  EXPECT_EQ(d->curAnimationName, "stand");
}

}  // namespace
}  // namespace ui

namespace ui {
namespace {

class Gathering2Test : public testing::UITest {};

TEST_F(Gathering2Test, AClaimOfTenThousandItemsOfThreeKindsFliesOneIconAKind) {
  // Types run 1, 2, 3, 1 and so on over indices 0 to 9,999. Since 9,999 divides by 3, type 1 gets
  // one item more: 3,334 against 3,333 for the others.
  std::vector<packet_client2continent::InvenItem> items(10'000);
  for (std::size_t i = 0; i < items.size(); ++i) {
    items[i].ItemType = static_cast<uint16_t>(i % 3 + 1);
    items[i].ItemCount = 1;
  }
  auto* flight = core::services::Get<core::services::GatheringFlight>();
  ASSERT_NE(flight, nullptr);
  engine::Object* bag = root_->CreateChild("Bag");
  std::vector<int64_t> counts;
  GatheringItemIcon::itemCell = [&](engine::Object&, const GatheredItem& item) {
    counts.push_back(item.count);
  };
  const auto start = std::chrono::steady_clock::now();
  flight->MakeGatheringItemEff(items, bag);
  GatheringItemIcon::itemCell = nullptr;
  auto* fx = ui_->GetPopupObj(PopupType::GatheringItemIconEff);
  ASSERT_NE(fx, nullptr);
  const auto& icons = fx->GetComponent<GatheringItemIconEffectUI>()->GatheringItemList;
  ASSERT_EQ(icons.size(), 3u);
  EXPECT_EQ(counts, (std::vector<int64_t>{3334, 3333, 3333}));
  // The flight ends as a three-item one does.
  for (int i = 0; i < 200 && ui_->IsOpenPopup(PopupType::GatheringItemIconEff); ++i) Frames(1);
  EXPECT_FALSE(ui_->IsOpenPopup(PopupType::GatheringItemIconEff));
  // This limit is on real time, measured from before the claim, and guards against work that grows
  // with the item count.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
}

TEST_F(Gathering2Test, OneFlightCarriesTheWholeListToWhereItCanBeSeen) {
  std::vector<packet_client2continent::InvenItem> items(3);
  for (int i = 0; i < 3; ++i) {
    items[i].ItemType = static_cast<uint16_t>(i + 1);
    items[i].ItemCount = 2;
  }
  auto* flight = core::services::Get<core::services::GatheringFlight>();
  ASSERT_NE(flight, nullptr);
  // Without a target, a HUD or a full-screen UI there is nowhere to fly to.
  flight->MakeGatheringItemEff(items, nullptr);
  EXPECT_FALSE(ui_->IsOpenPopup(PopupType::GatheringItemIconEff));
  EXPECT_FALSE(ui_->IsOpenPopup(PopupType::GatheringItemIconEff2));
  // A given target takes every icon in one popup.
  engine::Object* bag = root_->CreateChild("Bag");
  flight->MakeGatheringItemEff(items, bag);
  auto* fx = ui_->GetPopupObj(PopupType::GatheringItemIconEff);
  ASSERT_NE(fx, nullptr);
  EXPECT_EQ(fx->GetComponent<GatheringItemIconEffectUI>()->GatheringItemList.size(), 3u);
  // Closed so that the last check of this test speaks about the next flight alone.
  ui_->ClosePopup(PopupType::GatheringItemIconEff);
  // Over a full-screen UI the grid variant shows them.
  ui_->MakePopup(PopupType::Mail);
  flight->MakeGatheringItemEff(items, nullptr);
  auto* fx2 = ui_->GetPopupObj(PopupType::GatheringItemIconEff2);
  ASSERT_NE(fx2, nullptr);
  EXPECT_EQ(fx2->GetComponent<GatheringItemIconEffectUI2>()->GatheringItemList.size(), 3u);
  EXPECT_FALSE(ui_->IsOpenPopup(PopupType::GatheringItemIconEff));
}

TEST_F(Gathering2Test, TheGridVariantFliesToItsOwnTargetAndAnEmptyListClosesAtOnce) {
  auto* empty = ui_->MakePopup<GatheringItemIconEffectUI2>(PopupType::GatheringItemIconEff2);
  empty->SetData({});
  // No frame has run since SetData, so the popup must have closed within that call.
  EXPECT_FALSE(ui_->IsOpenPopup(PopupType::GatheringItemIconEff2));

  auto* fx = ui_->MakePopup<GatheringItemIconEffectUI2>(PopupType::GatheringItemIconEff2);
  fx->AniTarget->SetLocalPosition({400, 300, 0});
  fx->grid->maxPerLine = 2;
  fx->SetData({{1, 1}, {2, 1}, {3, 1}});
  GatheringItemIcon2* last = fx->GatheringItemList.back();
  EXPECT_FLOAT_EQ(last->MoveToTargetTwPos->to.x, 400);
  // With two icons a line, the third is the first of line two, one step of 200 down.
  EXPECT_FLOAT_EQ(last->MoveToGridTwPos->to.y, -200);  // the grid's second line
  // The stagger counts from zero here: 2 * 0.05 = 0.1 for the third icon, where counting from one
  // would give 0.15.
  EXPECT_FLOAT_EQ(last->MoveToGridTwPos->delay, 0.1f);
  Frames(60);
  EXPECT_FALSE(ui_->IsOpenPopup(PopupType::GatheringItemIconEff2));
}

TEST_F(ObjectAnimationTest, TheFoodAnimalStaysOnItsTileAndGrazesBesideGatheringTroops) {
  // The hooks are shared by all food animals and will refer to this test's locals, so the old set
  // is kept and put back at the end.
  auto saved = FoodAnimation::field();
  bool gathering = false;
  FoodAnimation::field().tileSize = [] { return 4.f; };
  // Hands out a check instead of a value. The animal can ask again later, which is how it notices
  // when gathering is switched on below.
  FoodAnimation::field().foodCollectMarchWatch = [&](engine::Object&) -> std::function<bool()> {
    return [&] { return gathering; };
  };
  // The tile lies flat on the ground: its y axis runs along the world's z.
  engine::Object* tile = root_->CreateChild("Tile");
  tile->SetLocalPosition({10, 0, 20});
  tile->SetLocalEulerAngles({90, 0, 0});
  engine::Object* label = tile->CreateChild("InfoRoot");
  label->SetLocalPosition({0, 1, 0});
  auto* food = Model<FoodAnimation>({"walk", "idle", "graze"});
  // Without keeping its world place, the animal takes its local position from the tile and so
  // starts from the tile's centre.
  food->GetObject().SetParent(tile, false);
  food->GetObject().SetActive(true);
  food->resourceObjectInfoRootTrans = label;
  food->Init();
  ASSERT_NE(food->animationTrans, nullptr);
  EXPECT_EQ(food->curAnimationName, "idle");
  // A tile of size 4 centred on x 10 and z 20 reaches from 8 to 12 and from 18 to 22; the small
  // margin absorbs rounding.
  auto inside = [&] {
    const engine::Vec3 p = food->animationTrans->Position();
    return p.x >= 8 - 1e-3f && p.x <= 12 + 1e-3f && p.z >= 18 - 1e-3f && p.z <= 22 + 1e-3f;
  };
  // Keeps the test honest: an animal that stood still for all 600 frames, 20 s, would pass the
  // bounds check too.
  bool walked = false;
  for (int i = 0; i < 600; ++i) {
    Frames(1);
    walked = walked || food->curAnimationName == "walk";
    ASSERT_TRUE(inside()) << i;
  }
  EXPECT_TRUE(walked);
  gathering = true;
  Frames(1);
  EXPECT_EQ(food->curAnimationName, "graze");
  // Grazing also puts the animal back at its local origin, wherever its walk had taken it, and
  // does so within the one frame.
  EXPECT_EQ(food->animationTrans->LocalPosition(), (engine::Vec3{}));
  FoodAnimation::field() = saved;
}

}  // namespace
}  // namespace ui
