/*
 * Walks an object along groups of waypoints in a single coroutine. StartMove checks the setup and
 * launches Walk, which picks a group, places the object on its first waypoint and then, for each
 * leg, turns, moves and waits until the group's steps are used up. Other code steers a running
 * walk through fields that the legs read every frame: Pause freezes a move, and
 * WaitSecWithAnimation asks for a hold with a clip of its own. When Walk runs out of groups or
 * cannot use one, it calls movingEndCB and ends.
 */
#include "town/WaypointFollower.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/Debug.h"
#include "engine/Engine.h"
#include "town/TownRandom.h"
#include "ui/Animations.h"

namespace town {

using engine::Quat;
using engine::Vec3;

// After cloning, the handles and pointers still name objects of the source. Each is mapped to its
// counterpart, and the running state is reset so that the clone begins its own walk from Start.
void WaypointFollower::OnCloned(const engine::CloneMap& map) {
  auto remap = [&](engine::WeakHandle<engine::Object>& h) {
    // A handle whose object is gone is left as it is.
    if (engine::Object* o = h.Get()) h = map.Map(o)->Weak();
  };
  for (auto& g : WaypointGroupList)
    for (auto& w : g.waypointList) remap(w.transform);
  FixRotationObj_2D = map.Map(FixRotationObj_2D);
  TargetUnitAnimation = map.Map(TargetUnitAnimation);
  TargetAnimation = map.Map(TargetAnimation);
  // This pointer refers to an element of a group list and cannot be carried over; Walk sets it
  // again through SelectNextGroup.
  CurWaypointGroup = nullptr;
  CurWaypointList.clear();
  routine_ = {};
  started_ = false;
  wasRunning = false;
}

void WaypointFollower::OnEnable() {
  // The first enable comes before Start and does nothing, since started_ is still false. Later
  // enables begin the walk anew from the first group, not from where it stopped.
  if (started_ && wasRunning) StartMove();
}

void WaypointFollower::Start() {
  started_ = true;
  // Taken before any walk can turn the object, because the 2D turn in FaceLeg builds each heading
  // on this rotation.
  baseRotation = GetObject().LocalRotation();
  if (!TargetAnimation) TargetAnimation = GetObject().GetComponent<engine::Animation>();
  if (InitStart) StartMove();
}

// A single group without waypoints blocks the whole walk, not just that group. Whether the markers
// still exist is checked later, in Walk.
bool WaypointFollower::CheckPointSetted() const {
  if (WaypointGroupList.empty()) return false;
  for (const auto& g : WaypointGroupList)
    if (g.waypointList.empty()) return false;
  return true;
}

void WaypointFollower::StartMove() {
  if (!CheckPointSetted()) {
    core::Debug::LogWarning("[Waypoint Follower] " + GetObject().Name() +
                            "의 WayPoint 세팅이 안됨");
    return;
  }
  wasRunning = true;
  groupIdx = 0;
  routine_ = StartRoutine(Walk(this));
}

void WaypointFollower::WaitSecWithAnimation(const std::string& animationName, float waitSec) {
  PauseForAnimationStr = animationName;
  PauseForAnimation = true;
  // Negative and NaN times become 0. NaN needs its own test because std::max would return it here.
  // Even with 0, HoldForAnimation holds for one frame.
  PauseForAnimationSec = std::isnan(waitSec) ? 0 : std::max(waitSec, 0.0f);
}

void WaypointFollower::StopAnimation() {
  // A hold in progress notices this at its next frame and ends early; one that has not begun yet
  // is dropped.
  PauseForAnimation = false;
  PauseForAnimationSec = 0;
}

void WaypointFollower::FixtRotationObjUpdate() {
  // Writes back the rotation saved when the walk began, so this part keeps its orientation while
  // the object around it turns.
  if (FixRotationObj_2D) FixRotationObj_2D->SetRotation(fixObjBaseRotation);
}

float WaypointFollower::GetAngle(Vec3 vStart, Vec3 vEnd) {
  Vec3 d = vEnd - vStart;
  // The angle lies in the xy plane, in degrees from the x axis; z is ignored. From (0,0) to (1,1)
  // it is 45.
  return std::atan2(d.y, d.x) * 57.29578f;
}

Vec3 WaypointFollower::TurnEuler(Vec3 from, Vec3 goal, float progress) {
  float p = std::clamp(progress, 0.0f, 1.0f);
  // Takes the short way around the y axis. From 350 to 10 the gap is 340, so the goal becomes 370
  // and the turn is 20 degrees; from 10 to 350 the goal becomes -10. The other axes are blended as
  // they are.
  if (std::fabs(goal.y - from.y) > 180) goal.y += goal.y <= 180 ? 360 : -360;
  return from + (goal - from) * p;
}

void WaypointFollower::SelectNextGroup() {
  int n = static_cast<int>(WaypointGroupList.size());
  CurWaypointGroup = nullptr;
  if (n == 0) return;
  switch (GroupRepeatType) {
    case RepeatStyle::Once:
      // Once the last group has been used the pointer stays null, which is how Walk learns that it
      // is finished.
      if (groupIdx < n) CurWaypointGroup = &WaypointGroupList[groupIdx++];
      break;
    case RepeatStyle::Circle:
      // Keeps the index valid if the list has become shorter since the last choice.
      groupIdx = std::clamp(groupIdx, 0, n - 1);
      CurWaypointGroup = &WaypointGroupList[groupIdx];
      if (++groupIdx >= n) groupIdx = 0;
      break;
    case RepeatStyle::PingPong:
      if (n < 2) groupIdx = 0;
      groupIdx = std::clamp(groupIdx, 0, n - 1);
      CurWaypointGroup = &WaypointGroupList[groupIdx];
      // With three groups the order is 0, 1, 2, 1, 0, 1: each end is visited once per turn, as the
      // index steps back to the neighbour. With one group the index stays at 0.
      if (pingPongSwitch) {
        if (++groupIdx >= n) {
          pingPongSwitch = false;
          groupIdx = std::max(n - 2, 0);
        }
      } else if (--groupIdx < 0) {
        groupIdx = std::min(1, n - 1);
        pingPongSwitch = true;
      }
      break;
    case RepeatStyle::Random:
      // The upper bound is exclusive, so n itself is not drawn. The same group may come up twice
      // in a row.
      CurWaypointGroup = &WaypointGroupList[TownRandom().Range(0, n)];
      break;
  }
}

std::vector<WaypointFollower::Waypointer> WaypointFollower::List_Copy(
    const std::vector<Waypointer>& list) {
  // Walk reverses and shuffles its list, so it works on this copy and the configured order
  // survives.
  return list;
}

std::vector<WaypointFollower::Waypointer>& WaypointFollower::List_Shuffle(
    std::vector<Waypointer>& list) {
  // Fisher-Yates: a sort with a random comparison is no valid ordering.
  for (int i = static_cast<int>(list.size()) - 1; i > 0; --i)
    std::swap(list[i], list[TownRandom().Range(0, i + 1)]);
  return list;
}

void WaypointFollower::PlayWalk() {
  // A named clip on TargetAnimation takes precedence; the unit animation is used only if there is
  // no such component or no clip name.
  if (TargetAnimation && !BaseAni_Walk.empty()) {
    TargetAnimation->Play(BaseAni_Walk);
  } else if (TargetUnitAnimation) {
    TargetUnitAnimation->PlayUnitAnimation(MoveAniIsWalk ? ui::UnitAnimationType::Walk
                                                         : ui::UnitAnimationType::Run);
  }
}

void WaypointFollower::PlayIdle() {
  if (TargetAnimation && !BaseAni_Idle.empty()) {
    TargetAnimation->Play(BaseAni_Idle);
  } else if (TargetUnitAnimation) {
    TargetUnitAnimation->PlayUnitAnimation(ui::UnitAnimationType::Idle);
  }
}

void WaypointFollower::BeginPause() {
  if (TargetAnimation) TargetAnimation->Play(PauseForAnimationStr);
}

void WaypointFollower::EndPause() {
  PlayWalk();
  PauseForAnimation = false;
  PauseForAnimationStr.clear();
  PauseForAnimationSec = 0;
}

engine::Routine WaypointFollower::HoldForAnimation(WaypointFollower* self) {
  // The length is read once, so a new request during a hold does not stretch it. With 0.5 seconds
  // and frames of 0.2 the hold ends after the third frame, at 0.6.
  float paused = 0, until = self->PauseForAnimationSec;
  self->BeginPause();
  do {
    co_await engine::NextFrame{};
    paused += self->GetEngine().DeltaTime();
  } while (self->PauseForAnimation && paused < until);
  self->EndPause();
}

// Turns the object towards the leg's end: at once in 2D, over frames in 3D when it looks at the
// next point.
engine::Routine WaypointFollower::FaceLeg(WaypointFollower* self, Vec3 start, Vec3 end) {
  engine::Engine& eng = self->GetEngine();
  engine::Object& obj = self->GetObject();
  if (self->Is2D) {
    // Every heading starts from baseRotation instead of the current rotation, so turns do not add
    // up over the legs.
    obj.SetLocalRotation(self->baseRotation * Quat::AngleAxis(-GetAngle(start, end), {0, 1, 0}));
    self->FixtRotationObjUpdate();
    self->PlayWalk();
  } else {
    Vec3 fromEuler = obj.LocalEulerAngles();
    self->PlayWalk();
    Vec3 d = end - start;
    // A leg without length has no direction, and turning for it would swing the figure to a
    // heading of 0.
    if (self->isLookAtNextPoint && d.Length() > 0) {
      float flat = std::sqrt(d.x * d.x + d.z * d.z);
      // The goal is set as a world rotation only to read it back in local angles, then the old
      // angles are restored. No frame passes in between, so the jump is not seen.
      obj.SetRotation(
          Quat::Euler(-std::atan2(d.y, flat) * 57.29578f, std::atan2(d.x, d.z) * 57.29578f, 0));
      Vec3 goalEuler = obj.LocalEulerAngles();
      obj.SetLocalEulerAngles(fromEuler);
      float progress = 0;
      while (progress < 1) {
        // TurnSpeed is the share of the turn made per second: 2 completes it in half a second. It
        // must be above zero for the loop to end.
        progress += eng.DeltaTime() * self->TurnSpeed;
        obj.SetLocalEulerAngles(TurnEuler(fromEuler, goalEuler, progress));
        co_await engine::NextFrame{};
      }
      self->PlayWalk();
    }
  }
}

// Moves the object from start to end at the follower's speed; pauses hold it in place.
engine::Routine WaypointFollower::MoveLeg(WaypointFollower* self, Vec3 start, Vec3 end) {
  engine::Engine& eng = self->GetEngine();
  engine::Object& obj = self->GetObject();
  const float distance = Vec3::Distance(start, end);
  // The leg's ends are brought into the holder's space once: a place between them is the same
  // blend there, and the figure's holders stay put while it walks. A new holder brings them
  // over again.
  const engine::Object* holder = nullptr;
  Vec3 from, to;
  float t = 0;
  while (t < 1) {
    if (self->PauseForAnimation) co_await HoldForAnimation(self);
    float dt = eng.DeltaTime();
    // While paused t stands still, but the loop keeps giving up the frame, so the walk resumes
    // from the same place.
    if (!self->Pause && dt != 0) {
      // A distance of 6 at speed 3 takes 2 seconds, so a frame of 0.5 adds 0.25. Without speed the
      // time is infinite and t gains nothing; a leg of zero length finishes in one step.
      float legSec = self->MoveSpeed > 0 ? distance / self->MoveSpeed : INFINITY;
      t += legSec > 0 ? dt / legSec : 1.0f;
    }
    if (const engine::Object* parent = obj.Parent(); parent != holder || !parent) {
      holder = parent;
      from = parent ? parent->InverseTransformPoint(start) : start;
      to = parent ? parent->InverseTransformPoint(end) : end;
    }
    // The clamp puts the object exactly on the end when the last frame overshoots.
    obj.SetLocalPosition(from + (to - from) * std::clamp(t, 0.0f, 1.0f));
    co_await engine::NextFrame{};
  }
}

// Stays at a waypoint for the given seconds, animation pauses included.
engine::Routine WaypointFollower::WaitAtWaypoint(WaypointFollower* self, float seconds) {
  engine::Engine& eng = self->GetEngine();
  float waited = 0;
  while (waited < seconds) {
    // The held time is not added to waited: a 2 second hold during a 1 second wait keeps the
    // figure there for about 3 seconds.
    if (self->PauseForAnimation) co_await HoldForAnimation(self);
    co_await engine::NextFrame{};
    waited += eng.DeltaTime();
  }
}

// The end of one round of a group: its callback, then the waypoint and group delays.
engine::Routine WaypointFollower::EndGroupRound(WaypointFollower* self) {
  if (self->GroupRepeatEndCB) self->GroupRepeatEndCB();
  co_await engine::WaitSeconds{self->WaypointWaitDelay_Sec};
  co_await engine::WaitSeconds{self->GroupWaitDelay_Sec};
}

engine::Routine WaypointFollower::Walk(WaypointFollower* self) {
  engine::Object& obj = self->GetObject();
  // Saved before the first leg turns anything, since FixtRotationObjUpdate restores this value.
  if (self->FixRotationObj_2D) self->fixObjBaseRotation = self->FixRotationObj_2D->Rotation();
  while (true) {
    self->SelectNextGroup();
    if (!self->CurWaypointGroup) {
      if (self->movingEndCB) self->movingEndCB();
      co_return;
    }
    const RepeatStyle style = self->CurWaypointGroup->repeatType;
    const int r = self->CurWaypointGroup->repeatCount;
    self->CurWaypointList = List_Copy(self->CurWaypointGroup->waypointList);
    std::vector<Waypointer>& list = self->CurWaypointList;
    // Only the first marker is required, because the object is placed on it. A later one that is
    // gone merely gives a leg that stays in place.
    engine::Object* first = list.empty() ? nullptr : list[0].transform.Get();
    if (!first) {
      core::Debug::Log("<color=red>[WaypointFollow] " + obj.Name() +
                       "의 입력데이터 Null임. 종료.</color> ");
      if (self->movingEndCB) self->movingEndCB();
      co_return;
    }
    obj.SetPosition(first->Position());
    // The delay is spent before the first walk only; StartMove does not reset the flag.
    if (!self->startDelayUse) {
      self->PlayIdle();
      co_await engine::WaitSeconds{self->StartDelay};
      self->startDelayUse = true;
    }
    const int c = static_cast<int>(list.size());
    int step = 0;
    // Counts legs, not rounds. Four waypoints repeated twice give 2 * 6 = 12 legs for PingPong,
    // there and back, and 8 for the other styles.
    int target = style == RepeatStyle::PingPong ? r * (2 * c - 2) : c * r;
    if (style == RepeatStyle::Random) List_Shuffle(list);
    if (r < 1) {
      core::Debug::Log("[WaypointFollow] " + obj.Name() + "의 repeatCount가 0임. 종료.");
      if (self->movingEndCB) self->movingEndCB();
      co_return;
    }
    // A group that takes no step would otherwise be chosen again within the same frame.
    if (target <= 0) co_await engine::NextFrame{};
    while (step < target) {
      // Starts at 1 because the object already stands on waypoint 0. For Circle with three
      // waypoints and one repeat the legs go to 1, 2 and 0, which makes the three steps.
      int i = 1;
      while (true) {
        if (i >= c) {
          co_await EndGroupRound(self);
          break;
        }
        // One leg to waypoint i.
        engine::Object* marker = list[i].transform.Get();
        Vec3 start = obj.Position();
        Vec3 end = marker ? marker->Position() : start;
        co_await FaceLeg(self, start, end);
        co_await MoveLeg(self, start, end);
        // Arrival.
        float w = list[i].waitTime, d = self->WaypointWaitDelay_Sec;
        // Idle is played only if there is a stop to make, so the walk animation runs on through
        // waypoints without a delay.
        if (w + d > 0) self->PlayIdle();
        // The last leg skips the wait at the waypoint and goes straight to the end of the round,
        // which brings its own delays.
        if (++step == target) {
          co_await EndGroupRound(self);
          break;
        }
        co_await WaitAtWaypoint(self, w + d);
        if (i >= c - 1) {
          switch (style) {
            case RepeatStyle::Once:
              // Pushes step past the target so that the outer loop ends after one pass, whatever
              // the repeat count.
              step = target + 1;
              break;
            case RepeatStyle::Circle:
              // The increment at the end of the loop makes this 0, so the next leg returns to the
              // first waypoint.
              i = -1;
              break;
            case RepeatStyle::PingPong:
              std::reverse(list.begin(), list.end());
              // After the reversal the figure stands on index 0, so the increment sends it on to
              // index 1, the neighbour it came from.
              i = 0;
              break;
            case RepeatStyle::Random:
              List_Shuffle(list);
              i = -1;
              break;
          }
        }
        if (i > 0 && i < c) co_await engine::WaitSeconds{w};
        ++i;
      }
    }
  }
}

}  // namespace town
