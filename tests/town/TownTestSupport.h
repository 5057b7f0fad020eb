// A small town scene for the camera and figure tests: a 1280 x 720 screen, an orthographic
// camera object, a bounds root holding one large widget, and a recording TownServices.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Camera.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/Screen.h"
#include "town/TownServices.h"
#include "widgets/UICamera.h"
#include "widgets/Widget.h"

namespace town::testing {

// Answers the town's questions from public fields a test sets and records what it is asked to do.
// Nothing is carried out: callbacks are stored and run just when the test calls them, which lets a
// test choose the moment of a failure or a confirmation.
class FakeTownServices : public TownServices {
 public:
  bool blocked = false, popupOpen = false, tutorial = false;
  // Keeps the whole sequence of calls, where blocked holds the last value; a block followed by an
  // unblock reads {true, false} here.
  std::vector<bool> blockCalls;
  int dragStartNotices = 0;
  int64_t serverTime = 0;
  int rewardRequests = 0;
  std::vector<int> savedThiefCounts;
  std::vector<std::pair<int16_t, std::function<void()>>> openRequests;

  bool IsBlockedInput() const override { return blocked; }
  void SetBlockInput(bool b) override {
    blocked = b;
    blockCalls.push_back(b);
  }
  bool IsOpenPopup() const override { return popupOpen; }
  bool IsPlayingTuto() const override { return tutorial; }
  void NotifyOnDragStartWorldConquestObject() override { ++dragStartNotices; }
  int coachTimerStarts = 0;
  void StartTownCoachTimer() override { ++coachTimerStarts; }
  int64_t GetServerTime() const override { return serverTime; }
  std::vector<std::function<void()>> rewardFailures;
  std::vector<std::pair<uint16_t, int64_t>> shownRewards;
  // One callback is stored per request, so rewardFailures[i] belongs to request i and calling it
  // plays a failed reply.
  void ReqTakeCatchThiefReward(std::function<void()> failed) override {
    ++rewardRequests;
    rewardFailures.push_back(std::move(failed));
  }
  void ShowCatchThiefReward(uint16_t itemType, int64_t itemCount, engine::Object&) override {
    shownRewards.emplace_back(itemType, itemCount);
  }
  void SaveThiefCount(int count) override { savedThiefCounts.push_back(count); }
  // The defaults of the gates, here and at castleLevel and inTown, are an open board, level 10 and
  // being in town, so a test sets just what it wants closed.
  bool questBoardOpen = true;
  std::vector<std::string> npcActions;
  bool IsQuestBoardOpen() const override { return questBoardOpen; }
  void OpenPlayTimeReward() override { npcActions.push_back("PlayTimeReward"); }
  void OpenTipReward() override { npcActions.push_back("TipReward"); }
  void OpenQuestBoardDetail(int32_t type) override {
    npcActions.push_back("QuestBoardDetail " + std::to_string(type));
  }
  int castleLevel = 10;
  bool inTown = true;
  std::vector<std::string> sounds;
  std::vector<int> levelNotices;
  std::vector<std::function<void()>> confirms;
  int CastleLevel() const override { return castleLevel; }
  bool IsInTown() const override { return inTown; }
  void PlaySE(const std::string& name) override { sounds.push_back(name); }
  void OpenForestLevelNotice(int level) override { levelNotices.push_back(level); }
  void ConfirmForestOpen(std::function<void()> ok) override { confirms.push_back(std::move(ok)); }
  void ReqOpenBuildingPointGroup(int16_t group, std::function<void()> failed) override {
    openRequests.emplace_back(group, std::move(failed));
  }
  int questBoardRequests = 0, drillGroundNotices = 0, thiefHitEffects = 0;
  std::vector<std::string> collectEffects;
  std::vector<std::pair<float, float>> powerEffects;
  void ReqGetQuestBoardInfo() override { ++questBoardRequests; }
  void NotifyUpdateDrillGroundUnit() override { ++drillGroundNotices; }
  // Two effects are kept: the collect effect by its parent's name, the thief hit as a count. Other
  // effects leave no trace.
  void PlayDisplayEffect(nDataTables::DisplayEffect effect, engine::Object& parent) override {
    if (effect == nDataTables::DisplayEffect::DE_collect_unit)
      collectEffects.push_back(parent.Name());
    if (effect == nDataTables::DisplayEffect::DE_Town_attack_thief) ++thiefHitEffects;
  }
  void MakeGetPowerEff(float x, float y) override { powerEffects.emplace_back(x, y); }
};

class TownTest : public ::testing::Test {
 protected:
  void SetUp() override {
    widgets::UICamera::Reset();
    // The fake goes in before the engine exists, so components find it from their first frame.
    previous_ = core::services::Set<TownServices>(&services_);
    engine_ = std::make_unique<engine::Engine>(clock_);
    engine_->GetScreen().SetSize(1280, 720);
  }
  void TearDown() override {
    // The engine goes first, so whatever its objects do while they are destroyed still reaches the
    // fake services.
    engine_.reset();
    core::services::Set<TownServices>(previous_);
    widgets::UICamera::Reset();
  }
  void Frames(int n, double dt = 1.0 / 60) {
    for (int i = 0; i < n; ++i) {
      // The clock moves before the frame, so frame n sees n steps of dt; Frames(60) at the default
      // covers one second.
      clock_.Advance(dt);
      engine_->Frame();
    }
  }
  // An orthographic camera of size 1 at (0, 0, -10) and content of size x size world
  // units centred on the origin.
  engine::Object* MakeCameraScene(float contentSize = 4000) {
    engine::Object* content = engine_->CreateObject("TownRoot");
    auto* w = content->CreateChild("Ground")->AddComponent<widgets::UIWidget>();
    // The widget takes whole numbers, so a fractional contentSize loses its fraction.
    w->SetDimensions(static_cast<int>(contentSize), static_cast<int>(contentSize));
    bounds_ = content;
    engine::Object* camObj = engine_->CreateObject("TownCamera");
    camObj->SetLocalPosition({0, 0, -10});
    auto* cam = camObj->AddComponent<engine::Camera>();
    cam->orthographic = true;
    cam->orthographicSize = 1;
    return camObj;
  }

  engine::ManualClock clock_;
  std::unique_ptr<engine::Engine> engine_;
  FakeTownServices services_;
  // Null until MakeCameraScene runs, and not to be used once engine_ is reset.
  engine::Object* bounds_ = nullptr;

 private:
  TownServices* previous_ = nullptr;
};

}  // namespace town::testing
