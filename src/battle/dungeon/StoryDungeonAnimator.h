// The scene behind the story dungeon's explore screen: the stage's background with its walking
// camera, the player's units, the monsters of a step on their anchors, the treasure box, the
// monsters' HP bars and hit numbers, and one live virtual camera per CameraState.
//
//   animator->SetMonsterObj({UnitType(201)}, /*isBoss=*/false);   // one monster on the solo anchor
//   animator->SetCameraState(CameraState::Monster);
//   animator->SetMonsterEffect(1, 12);                            // "12" over monster 1
//
// Headless: a unit or monster is an object whose "Anim" label names the animation it plays.
// The camera rig: each CameraState has a virtual camera (an object with a VirtualCamera, on
// while it is live); the brain follows the live one, blending from where it stands over its
// blend time when the live camera changes, and cutting when none was live the frame before.
// Main thread only.
#pragma once

#include <string>
#include <vector>

#include "engine/Animation.h"
#include "engine/Routine.h"
#include "engine/WeakHandle.h"
#include "tables/enums/UnitEnums.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/View.h"

namespace battle {

// A place the view can stand; live while its object is active.
class VirtualCamera : public engine::Clonable<VirtualCamera> {};

// Follows the live virtual camera of its animator; a change of camera is a position tween on
// the engine clock.
class StoryDungeonCameraBrain : public engine::Clonable<StoryDungeonCameraBrain> {
 public:
  float blendTime = 1;
  std::vector<engine::WeakHandle<engine::Object>>* cameras = nullptr;

  bool IsBlending() const;
  float ActiveBlendDuration() const;
  // Takes up a change of the live camera now (the animator's switches call it, so whatever
  // waits for the blend sees it at once); otherwise each frame's late pass does.
  void Follow();

 protected:
  void LateUpdate() override { Follow(); }

 private:
  engine::Object* Live() const;
  engine::WeakHandle<engine::Object> live_;
};

enum class CameraState { Monster = 0, MonsterBehit = 1, Treasure = 2, Walk = 3 };
enum class DungeonUnitAnimation { Idle, Walk, Attack, Die, Win };

class StoryDungeonAnimator : public widgets::View {
 public:
  widgets::Part<engine::Object> sceneParent{this, "Scene"};
  widgets::Part<engine::Object> myUnitRootObj{this, "MyUnits"};
  widgets::Part<engine::Object> monsterUnitRootObj{this, "Monsters"};
  widgets::Part<engine::Object> monsterLightObj{this, "MonsterLight"};
  widgets::Part<engine::Object> treasureBoxObj{this, "TreasureBox"};
  widgets::Part<engine::Object> treasureBoxLightObj{this, "TreasureBoxLight"};
  widgets::Part<engine::Object> soloAnchor{this, "Monsters/Solo/Anchor"};
  widgets::Part<engine::Object> duoAnchor1{this, "Monsters/Duo1/Anchor"};
  widgets::Part<engine::Object> duoAnchor2{this, "Monsters/Duo2/Anchor"};
  widgets::Part<engine::Object> bossAnchorRoot{this, "Monsters/Boss"};
  widgets::Part<engine::Object> cameraRoot{this, "Cameras"};
  widgets::Part<StoryDungeonCameraBrain> cameraBrain{this, "Cameras/Brain"};
  widgets::Part<widgets::UILabel> myUnitAnim{this, "MyUnits/Anim"};

  std::vector<engine::WeakHandle<engine::Object>> vCamList;
  std::vector<engine::WeakHandle<widgets::UISlider>> monsterHPSliderList;
  std::vector<engine::WeakHandle<engine::Object>> curMonsterEffectTargetList;
  int HitEffIndex = 0;
  engine::WeakHandle<engine::Animation> cameraWorkAnimator;
  // The hit-number templates, taken in turn.
  std::vector<std::string> hitEffList1{"UI/StoryMode/story/HitNumber1",
                                       "UI/StoryMode/story/HitNumber2"};
  // The effects of a hit that killed units, and of one that killed none.
  std::string takeDamageEffect = "UI/StoryMode/story/TakeDamage",
              takeMissEffect = "UI/StoryMode/story/TakeMiss";

  // The stage's background scene, a copy of its template placed under the scene parent.
  void SetInfo(const std::string& sceneTemplatePath);
  void SetBGCameraAnimation(bool isPlay);
  void SetMyUnitAnimation(DungeonUnitAnimation type);
  void SetMonsterAnimation(DungeonUnitAnimation type);
  void SetOneMonsterAnimation(DungeonUnitAnimation type, int monsterIDX);
  void SetMonsterAnimationOnce(DungeonUnitAnimation type, DungeonUnitAnimation after);
  void SetCameraState(CameraState state, bool idleAfterBlend = false);
  void SetCameraStateInstantiate(CameraState state);
  void SetMonsterObj(const std::vector<nDataTables::UnitType>& kinds, bool isBoss);
  void ClearAnchors();
  void SetMonsterHPSlider(int n, float value);
  void SetMonsterHPSlider(float value);
  void SetMonsterHPSliderActive(int n, bool on);
  void SetMonsterHPSliderActive(bool on);
  void InitMonsetHPSlider();
  void SetMonsterEffect(int n, int killCnt);
  void SetMonsterEffect(int killCnt);
  void SetMonsterUnitActiveState(bool on) { monsterUnitRootObj->SetActive(on); }
  void SetMonsterLightActiveState(bool on) { monsterLightObj->SetActive(on); }
  void SetTreasureBoxActiveState(bool on) { treasureBoxObj->SetActive(on); }
  void SetTreasureBoxLightActiveState(bool on) { treasureBoxLightObj->SetActive(on); }
  // The camera now live (its CameraState number), or -1 when every camera is off.
  int LiveCamera() const;

 protected:
  void Awake() override;

 private:
  std::vector<engine::Object*> ShownMonsters();
  static engine::Routine IdleSwitch(StoryDungeonAnimator* self);
  static engine::Routine InstantSwitch(StoryDungeonAnimator* self, int state);
  static engine::Routine AfterOnce(StoryDungeonAnimator* self, DungeonUnitAnimation after);
  void SwitchAll(int live);
  engine::RoutineHandle idleSwitch_;
  engine::RoutineHandle once_;
};

}  // namespace battle
