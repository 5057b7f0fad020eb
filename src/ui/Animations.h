// Animated models: BaseAnimation plays the clips of the engine's clip component by index or
// name, remembers what it played and runs play callbacks; an EffectController under the model
// shows its effects; UnitAnimation maps the unit animation kinds to clips and effects.
//
//   auto* anim = model->AddComponent<ui::UnitAnimation>();
//   anim->PlayUnitAnimation(ui::UnitAnimationType::Run);      // clip 3, smoke when owed
//   anim->PlayAnimationOnce(ui::UnitAnimationType::Attack, ui::UnitAnimationType::Idle);
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/Random.h"
#include "core/Delegates.h"
#include "engine/Animation.h"
#include "engine/Component.h"
#include "engine/HeldComponent.h"
#include "engine/Routine.h"
#include "engine/WeakHandle.h"

namespace ui {

class DestroyTimer;

class EffectController : public engine::Clonable<EffectController> {
 public:
  engine::Object* EffectObj = nullptr;  // template of the played effect
  engine::Object* TargetObj = nullptr;
  engine::Object* otherEffectTargetObj = nullptr;
  engine::WeakHandle<engine::Object> playEffect, addEffect;
  void PlayEffect();
  void AttachEffect(engine::Object* effectTemplate);
  void RemoveAllEffect();
};

class AnimationCB : public engine::Clonable<AnimationCB> {
 public:
  using VoidDelegate = core::voidDelegate;
  void SetCallBack(VoidDelegate cb) { delegateCB = std::move(cb); }
  void CallBack() {
    if (delegateCB) delegateCB();
  }

 private:
  VoidDelegate delegateCB;
};

class BaseAnimation : public engine::Component {
 public:
  using OnPlayCallBack = std::function<void(BaseAnimation&)>;

  engine::Animation* curAnimation = nullptr;
  std::vector<std::string> AnimationNameList;
  bool checkFixAnimationList = false;
  std::string curAnimationName;
  int startAnimationIndex = 0;
  bool bInit = false;
  std::vector<OnPlayCallBack> OnPlayCallBackList;

  void InitAnimation();
  void SetAnimation();
  virtual void OverrideStart() { PlayAnimation(startAnimationIndex); }
  virtual void PlayAnimation(int index);
  virtual void PlayAnimationOnce(int index);
  virtual void PlayAnimation(const std::string& name);
  virtual void PlayAnimationOnce(const std::string& name);
  void ExecuteOnPlayCB();
  void SetOnPlayCallBack(OnPlayCallBack cb) { OnPlayCallBackList = {std::move(cb)}; }
  void AddOnPlayCallBack(OnPlayCallBack cb) { OnPlayCallBackList.push_back(std::move(cb)); }
  void SetEffect(engine::Object* effectTemplate);
  void DestroyEffect();
  void AddEffect(engine::Object* effectTemplate);
  void DestroyAllEffect();
  bool CheckPlayAnimation(int index);
  bool CheckPlayingAnimation(int index);
  EffectController* effectController();

 protected:
  void Start() override;

 private:
  int IndexOf(const std::string& name);
  void PlayIndex(int index, bool once, bool callbacks);
  // A clip index past the list looks for the animation again, unless nothing it found could
  // have changed since: the same clips, or no animation and no component added anywhere.
  void ScanFor(int index);
  engine::WeakHandle<EffectController> effectController_;
  int scannedClips_ = -1;
  uint64_t scannedAdds_ = 0;
  engine::HeldComponent<DestroyTimer> destroyTimer_;  // asked on every play
};

// Where the animations draw their random choices; tests seed it.
base::Random& AnimationRandom();

enum class UnitAnimationType {
  None = -1,
  Walk = 0,
  Attack = 1,
  Idle = 2,
  Run = 3,
  Die = 4,
  RunAttack = 5,
  ShortAttack = 6,
  LongAttack = 7,
  Win = 8,
  Lose = 9
};

class UnitSoundController;

class UnitAnimation : public BaseAnimation {
 public:
  float size = 0, _FrontSize = 0, _BackSize = 0;
  bool StartAnimationPlay = true;
  engine::Object *fieldAtkEffect = nullptr, *shortAtkEffect = nullptr, *longAtkEffect = nullptr,
                 *runAtkEffect = nullptr, *dieEffect = nullptr, *smokeEffect = nullptr;
  bool setSmokeEff = false;
  UnitAnimationType curAniType = UnitAnimationType::None;
  bool isSetAnimationPlay = false;
  UnitAnimationType TestAniType = UnitAnimationType::None;
  // Found among the children when unset; plays the attack sound.
  UnitSoundController* SoundController = nullptr;

  using BaseAnimation::PlayAnimation;
  using BaseAnimation::PlayAnimationOnce;
  void OverrideStart() override;
  void PlayAnimation(int kind) override;
  void PlayUnitAnimation(UnitAnimationType kind) { PlayAnimation(static_cast<int>(kind)); }
  void PlayAnimationOnce(UnitAnimationType kind, UnitAnimationType next);
  // Plays the kind after a random wait of 0 to 0.7 seconds, so a troop does not move in step.
  engine::RoutineHandle PlayAnimation_waitRndTime(UnitAnimationType kind);
  bool CheckPlayAnimation(UnitAnimationType kind) {
    return BaseAnimation::CheckPlayAnimation(static_cast<int>(kind));
  }
  UnitAnimationType GetCurrentAnimationType() const { return curAniType; }
  float frontSize() const { return _FrontSize != 0 ? _FrontSize : size / 2; }
  float backSize() const { return _BackSize != 0 ? _BackSize : size / 2; }
  void SetSmokeEffect() { setSmokeEff = true; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  static engine::Routine FollowUp(UnitAnimation* self, UnitAnimationType next);
  static engine::Routine AfterRandomWait(UnitAnimation* self, UnitAnimationType kind);
  void AddSmoke();
  void FindSoundController();
};

}  // namespace ui
