// Walks its object along hand-placed waypoints: leg by leg at a fixed speed, turning towards
// each next point, waiting at points, repeating groups of points in one of four styles and
// switching the model between its walk and idle clips. Every walking figure of the town
// uses it (hero and NPC models, thief points, soldiers leaving a barrack).
//
//   auto* f = obj->AddComponent<town::WaypointFollower>();
//   f->WaypointGroupList = {{town::WaypointFollower::RepeatStyle::PingPong, 1,
//                            {{p0->Weak(), 0}, {p1->Weak(), 1.5f}}}};
//   f->BaseAni_Walk = "Walk";  f->BaseAni_Idle = "Idle";
//   f->WaitSecWithAnimation("Die", 0.4f);   // hold still while the clip plays
//
// The walk is one routine on scaled time: a frame time of 0 or Pause holds the object.
// Disabling the object stops it; enabling it again restarts from the first group.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/Delegates.h"
#include "engine/Animation.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/WeakHandle.h"

namespace ui {
class UnitAnimation;
}

namespace town {

class WaypointFollower : public engine::Clonable<WaypointFollower> {
 public:
  enum class RepeatStyle { Once = 0, Circle = 1, PingPong = 2, Random = 3 };
  struct Waypointer {
    engine::WeakHandle<engine::Object> transform;
    float waitTime = 0;
  };
  struct WaypointGroup {
    RepeatStyle repeatType = RepeatStyle::Once;
    int repeatCount = 1;
    std::vector<Waypointer> waypointList;
  };

  WaypointFollower() = default;
  WaypointFollower(const WaypointFollower&) = default;

  bool InitStart = true;
  float StartDelay = 0;
  bool startDelayUse = false;
  bool Pause = false;
  bool Is2D = true;
  engine::Object* FixRotationObj_2D = nullptr;
  bool isLookAtNextPoint = true;
  float MoveSpeed = 1;
  float TurnSpeed = 4;
  float WaypointWaitDelay_Sec = 0;
  ui::UnitAnimation* TargetUnitAnimation = nullptr;
  bool MoveAniIsWalk = true;
  engine::Animation* TargetAnimation = nullptr;
  std::string BaseAni_Idle, BaseAni_Walk;
  float GroupWaitDelay_Sec = 0;
  RepeatStyle GroupRepeatType = RepeatStyle::Once;
  std::vector<WaypointGroup> WaypointGroupList;

  // Run-time state.
  const WaypointGroup* CurWaypointGroup = nullptr;
  std::vector<Waypointer> CurWaypointList;
  int groupIdx = 0;
  bool pingPongSwitch = true;
  bool wasRunning = false;
  engine::Quat baseRotation;
  engine::Quat fixObjBaseRotation;
  core::voidDelegate GroupRepeatEndCB, movingEndCB;
  bool PauseForAnimation = false;
  std::string PauseForAnimationStr;
  float PauseForAnimationSec = 0;

  void StartMove();
  bool IsMoving() const { return routine_.IsRunning(); }
  void WaitSecWithAnimation(const std::string& animationName, float waitSec);
  void StopAnimation();
  void FixtRotationObjUpdate();
  void SetAnimation(engine::Animation* clips) { TargetAnimation = clips; }
  void SetAnimation(ui::UnitAnimation* unit) { TargetUnitAnimation = unit; }
  void SetGroupRepeatCB(core::voidDelegate cb) { GroupRepeatEndCB = std::move(cb); }
  void SetMovingEndCB(core::voidDelegate cb) { movingEndCB = std::move(cb); }
  bool CheckPointSetted() const;
  // Heading of end - start in the x-y plane, degrees.
  static float GetAngle(engine::Vec3 vStart, engine::Vec3 vEnd);
  // The 3D turn at a progress (0..1): x and z straight, y the shorter way round.
  static engine::Vec3 TurnEuler(engine::Vec3 from, engine::Vec3 goal, float progress);
  void SelectNextGroup();
  static std::vector<Waypointer> List_Copy(const std::vector<Waypointer>& list);
  static std::vector<Waypointer>& List_Shuffle(std::vector<Waypointer>& list);

  void OnCloned(const engine::CloneMap& map) override;

 protected:
  void OnEnable() override;
  void Start() override;

 private:
  static engine::Routine Walk(WaypointFollower* self);
  // Holds while a requested animation pause plays.
  static engine::Routine HoldForAnimation(WaypointFollower* self);
  // The parts of one leg of Walk.
  static engine::Routine FaceLeg(WaypointFollower* self, engine::Vec3 start, engine::Vec3 end);
  static engine::Routine MoveLeg(WaypointFollower* self, engine::Vec3 start, engine::Vec3 end);
  static engine::Routine WaitAtWaypoint(WaypointFollower* self, float seconds);
  static engine::Routine EndGroupRound(WaypointFollower* self);
  void PlayWalk();
  void PlayIdle();
  void BeginPause();
  void EndPause();
  engine::RoutineHandle routine_;
  bool started_ = false;
};

}  // namespace town
