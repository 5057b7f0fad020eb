// Models of the field and the town that animate on their own: field monsters rotate between
// a few clips without interrupting an attack, drill-ground units idle and drill, the great man
// beside an alliance monster alternates poses, the palace ballista shoots, gathering troops
// attack.
#pragma once

#include <functional>
#include <vector>

#include "engine/Audio.h"
#include "ui/Animations.h"
#include "widgets/ScreenDump.h"

namespace ui {

// The grazing animal of a food tile: it idles or walks to a random point of its tile, with the
// tile's information label following it, and grazes in place while one of the lord's marches
// gathers there. It sits under the tile's object (its parent).
class FoodAnimation : public BaseAnimation, public widgets::DumpDetail {
 public:
  enum class AniType { Walk = 0, Idle = 1 };
  // The clip beside a gathering troop.
  static constexpr int kGrazeClip = 2;
  // What the animal needs of the field view, installed by the composition root. Unset, the
  // tile is one unit wide, nobody gathers and the label keeps its turn.
  struct Field {
    std::function<float()> tileSize;
    // Made when the animal settles under a tile object: tells, every frame, whether one of the
    // lord's marches gathers on the tile holding that object (what it looks up, it finds once).
    std::function<std::function<bool()>(engine::Object& tileObject)> foodCollectMarchWatch;
    std::function<void(engine::Object& sprite)> lookCamera;
  };
  static Field& field();

  float moveSpeed = 0.5f;
  engine::Object* resourceObjectInfoRootTrans = nullptr;
  engine::Object* animationTrans = nullptr;
  engine::Object* spriteInInfoTrans = nullptr;
  engine::Object* tile = nullptr;
  engine::Vec3 worldBottomLeft, worldTopRight, initPos, worldPositionForLookAt;
  engine::Vec3 oriResourceObjectInfoRootLocalEuler;  // (0, 0, 0): not stored yet
  float remainTime = 0;
  int rndSwitch = 0;

  void Init();
  void UpdateMove();
  std::string DumpText() const override;

 protected:
  void Update() override;

 private:
  engine::Vec3 RandomPointInTile();
  std::function<bool()> gathered_;  // the field's answer for `tile`, made by Init
};

class MonsterAnimation : public BaseAnimation {
 public:
  enum class AniType { Walk = 0, Attack = 1, Idle_1 = 2, Die = 3 };
  float rotationTime = 10;
  std::vector<int> rotationAnimationIndex{0, 2};
  // Where the monster's label stands, kept for the field object; the animation never reads it.
  engine::Vec3 monsterInfoPos;
  void OverrideStart() override {}
  // The index when the model has that clip, else 0 (with a debug line).
  int CheckAnimationIndex(int index);

 protected:
  void OnEnable() override;

 private:
  static engine::Routine Rotation(MonsterAnimation* self);
};

class DrillGroundAnimation : public BaseAnimation {
 public:
  float IdleTime = 10;
  void OverrideStart() override;

 private:
  static engine::Routine Idle(DrillGroundAnimation* self);
};

class FieldGreatmanAnimation : public BaseAnimation {
 public:
  enum class AnimationType { Pose = 0, Idle = 1, Walk_Prisoner = 2 };
  std::vector<float> animationSec{10, 10};
  void StartCoroutineAlMonster();

 private:
  static engine::Routine Alternate(FieldGreatmanAnimation* self);
};

class PalaceBallistaAnimation : public BaseAnimation {
 public:
  enum class BallistaAnimationType { None = -1, Idle = 0, Attack = 1 };
  engine::AudioSource* AttackSource = nullptr;
  float AttackDelay = 0;
  // A one-shot ballista (an effect) hides itself after its attack.
  engine::Object* effectObject = nullptr;
  void OverrideStart() override;
  void PlayAnimation(BallistaAnimationType type);
  void PlayAnimation(BallistaAnimationType first, BallistaAnimationType second);
  void OnFinishAttack();
  void PlayAttackSound();
  using BaseAnimation::PlayAnimation;
};

class GatheringAnimtion : public BaseAnimation {
 public:
  enum class AniType { None = 0, Idle = 1, Run = 2, Attack = 3 };
  void OverrideStart() override { PlayAnimation(static_cast<int>(AniType::Attack)); }
};

}  // namespace ui
