// The scene behind the story dungeon's explore screen: the stage's background with its walking
// camera, the player's units, the monsters of a step on their anchors, the treasure box, the
// monsters' HP bars and hit numbers, and one live virtual camera per CameraState.
//
//   animator->SetMonsterObj({UnitType(201)}, /*isBoss=*/false);   // one monster on the solo anchor
//   animator->SetCameraState(CameraState::Monster);
//   animator->SetMonsterEffect(1, 12);                            // "12" over monster 1
//
// Headless: a unit or monster is an object whose "Anim" label names the animation it plays; the
// camera rig is the set of camera objects, one active at a time, with no blend of its own (the
// idle switch waits one frame). Main thread only.
#pragma once

#include <string>
#include <vector>

#include "engine/Routine.h"
#include "tables/enums/UnitEnums.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/View.h"

namespace battle {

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
  widgets::Part<widgets::UILabel> myUnitAnim{this, "MyUnits/Anim"};

  std::vector<engine::WeakHandle<engine::Object>> vCamList;
  std::vector<engine::WeakHandle<widgets::UISlider>> monsterHPSliderList;
  std::vector<engine::WeakHandle<engine::Object>> curMonsterEffectTargetList;
  int HitEffIndex = 0;
  bool cameraWorkPlaying = false;
  std::vector<std::string> hitEffList1{"HitNumber1", "HitNumber2"};
  std::string takeDamageEffect = "TakeDamage", takeMissEffect = "TakeMiss";

  void SetInfo(const std::string& sceneName);
  void SetBGCameraAnimation(bool isPlay) { cameraWorkPlaying = isPlay; }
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
  void SwitchAll(int live);
  engine::RoutineHandle idleSwitch_;
};

}  // namespace battle
