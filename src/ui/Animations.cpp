/*
 * Finds the clip component below a model, keeps its clip names as an indexed list and starts clips
 * by index or name. Play requests of both classes end in PlayIndex, which fills the list on first
 * use, corrects the index, remembers the name and may run the callbacks. UnitAnimation sits on
 * top: it turns a kind into a clip number, an effect template and a remembered kind, and two
 * coroutines play a kind later. Effects go through an EffectController found among the children;
 * without one the effect calls of the animation do nothing.
 */
#include "ui/Animations.h"

#include <algorithm>

#include "core/Debug.h"
#include "engine/Engine.h"
#include "engine/Object.h"
#include "ui/Sound.h"
#include "ui/Timers.h"
#include "widgets/ViewTemplate.h"

namespace ui {

base::Random& AnimationRandom() {
  // The seed is fixed, so the same order of draws gives the same numbers. The one generator is
  // shared by reference, and a draw made anywhere shifts what the next caller gets.
  static base::Random random(0x5eed);
  return random;
}

namespace {
// The copy is switched on explicitly and takes the template's local transform, so it sits at the
// same offset from its new parent as the template does from its own.
engine::Object* AddCopy(engine::Object& parent, engine::Object& effectTemplate) {
  engine::Object* copy = parent.GetEngine().Instantiate(effectTemplate, &parent);
  copy->SetActive(true);
  copy->SetLocalPosition(effectTemplate.LocalPosition());
  copy->SetLocalScale(effectTemplate.LocalScale());
  copy->SetLocalRotation(effectTemplate.LocalRotation());
  return copy;
}
}  // namespace

void EffectController::PlayEffect() {
  // The default target is stored before the template is tested, so TargetObj is set after a call
  // without a template too. DestroyAllEffect does nothing while it is null.
  if (!TargetObj) TargetObj = &GetObject();
  if (!EffectObj) return;
  playEffect = AddCopy(*TargetObj, *EffectObj)->Weak();
}

void EffectController::AttachEffect(engine::Object* effectTemplate) {
  if (!effectTemplate) return;
  engine::Object* parent = otherEffectTargetObj ? otherEffectTargetObj : &GetObject();
  addEffect = AddCopy(*parent, *effectTemplate)->Weak();
}

void EffectController::RemoveAllEffect() {
  // The handles are weak: a copy that was already destroyed elsewhere reads as null and is
  // skipped.
  if (auto* o = playEffect.Get()) GetEngine().Destroy(o);
  if (auto* o = addEffect.Get()) GetEngine().Destroy(o);
  if (auto* t = GetObject().GetComponentInChildren<DestroyTimer>(true))
    GetEngine().Destroy(&t->GetObject());
}

// ---------------------------------------------------------------------------------------------

void BaseAnimation::Start() {
  // Playing or initialising the model before Start sets bInit, so the start clip does not replace
  // what was already asked for.
  if (!bInit) {
    SetAnimation();
    bInit = true;
    OverrideStart();
  }
}

void BaseAnimation::InitAnimation() {
  SetAnimation();
  bInit = true;
}

void BaseAnimation::SetAnimation() {
  curAnimation = GetObject().GetComponentInChildren<engine::Animation>(true);
  // Both marks are taken before the early return, because ScanFor compares against them when no
  // animation was found as well.
  scannedClips_ = curAnimation ? curAnimation->GetClipCount() : -1;
  scannedAdds_ = GetEngine().ComponentsAdded();
  if (!curAnimation) {
    core::Debug::Log(GetObject().Name() + " 애니메이션이 없음.");
    return;
  }
  // With checkFixAnimationList the preset names stay in front and the found ones follow, so preset
  // indices keep their meaning.
  if (!checkFixAnimationList) AnimationNameList.clear();
  for (const auto& n : curAnimation->ClipNames()) AnimationNameList.push_back(n);
}

EffectController* BaseAnimation::effectController() {
  if (!effectController_.Get()) {
    if (auto* c = GetObject().GetComponentInChildren<EffectController>(true))
      effectController_ = c->WeakAs<EffectController>();
  }
  return effectController_.Get();
}

void BaseAnimation::PlayIndex(int index, bool once, bool callbacks) {
  // Destroys the timer component alone; RemoveAllEffect destroys the whole object that carries the
  // timer.
  if (auto* t = destroyTimer_.On(GetObject())) GetEngine().Destroy(t);
  if (!bInit) {
    SetAnimation();
    bInit = true;
  }
  // An index outside the list plays clip 0: with 5 clips, index 8 becomes 0, and 0 is also what
  // startAnimationIndex remembers. With an empty list nothing is played or remembered, yet the
  // callbacks still run if asked for.
  if (index < 0 || index >= static_cast<int>(AnimationNameList.size())) index = 0;
  (void)once;  // each clip keeps its own wrap mode here
  if (!AnimationNameList.empty()) {
    curAnimationName = AnimationNameList[index];
    startAnimationIndex = index;
    if (curAnimation) curAnimation->Play(curAnimationName);
  }
  if (callbacks) ExecuteOnPlayCB();
}

void BaseAnimation::PlayAnimation(int index) { PlayIndex(index, false, true); }
// Played once by index, the callbacks are skipped; the overload by name runs them.
void BaseAnimation::PlayAnimationOnce(int index) { PlayIndex(index, true, false); }

int BaseAnimation::IndexOf(const std::string& name) {
  if (!bInit) InitAnimation();
  auto it = std::find(AnimationNameList.begin(), AnimationNameList.end(), name);
  if (it == AnimationNameList.end()) {
    core::Debug::Log(GetObject().Name() + " has no clip " + name);
    // An unknown name is logged and falls back to the first clip.
    return 0;
  }
  return static_cast<int>(it - AnimationNameList.begin());
}

void BaseAnimation::PlayAnimation(const std::string& name) {
  PlayIndex(IndexOf(name), false, true);
}
void BaseAnimation::PlayAnimationOnce(const std::string& name) {
  PlayIndex(IndexOf(name), true, true);
}

void BaseAnimation::ExecuteOnPlayCB() {
  auto list = OnPlayCallBackList;  // a callback may replace the list
  for (auto& cb : list)
    if (cb) cb(*this);
}

void BaseAnimation::SetEffect(engine::Object* effectTemplate) {
  // The old effect must go first, since DestroyEffect takes the name to look for from the
  // EffectObj that is overwritten below. The new template is only stored here, not instantiated.
  DestroyEffect();
  if (!effectTemplate) return;
  if (auto* c = effectController()) c->EffectObj = effectTemplate;
}

void BaseAnimation::DestroyEffect() {
  EffectController* c = effectController();
  if (!c || !c->EffectObj) return;
  const std::string& name = c->EffectObj->Name();
  // Names are compared by substring: for a template "Hit" the predicate is false for "Hit2" and
  // "BigHit" and true for "Body".
  GetEngine().DestroyChildren(&GetObject(), [&name](const engine::Object& child) {
    return child.Name().find(name) == std::string::npos;
  });
}

void BaseAnimation::AddEffect(engine::Object* effectTemplate) {
  if (!effectTemplate) return;
  if (auto* c = effectController()) c->AttachEffect(effectTemplate);
}

void BaseAnimation::DestroyAllEffect() {
  EffectController* c = effectController();
  if (!c || !c->EffectObj || !c->TargetObj) return;
  GetEngine().DestroyChildren(c->TargetObj);
}

void BaseAnimation::ScanFor(int index) {
  // Keeps repeated checks cheap: a model with 4 clips asked about index 8 compares 4 with 4 and
  // does not search its children again.
  if (index < static_cast<int>(AnimationNameList.size())) return;
  const bool same = curAnimation ? curAnimation->GetClipCount() == scannedClips_
                                 : GetEngine().ComponentsAdded() == scannedAdds_;
  if (!same) SetAnimation();
}

bool BaseAnimation::CheckPlayAnimation(int index) {
  ScanFor(index);
  // Compares with the last clip requested, so this stays true after the clip has ended.
  // CheckPlayingAnimation asks the clip component instead.
  return index >= 0 && index < static_cast<int>(AnimationNameList.size()) &&
         curAnimationName == AnimationNameList[index];
}

bool BaseAnimation::CheckPlayingAnimation(int index) {
  ScanFor(index);
  return curAnimation && index >= 0 && index < static_cast<int>(AnimationNameList.size()) &&
         curAnimation->IsPlaying(AnimationNameList[index]);
}

// ---------------------------------------------------------------------------------------------

void UnitAnimation::FindSoundController() {
  if (!SoundController)
    SoundController = GetObject().GetComponentInChildren<UnitSoundController>(true);
}

void UnitAnimation::OverrideStart() {
  if (!StartAnimationPlay && curAnimation) curAnimation->Stop();
  FindSoundController();
  if (TestAniType != UnitAnimationType::None) PlayUnitAnimation(TestAniType);
}

void UnitAnimation::AddSmoke() {
  // The smoke is owed once: SetSmokeEffect raises the flag and the next Run or RunAttack spends
  // it.
  if (!setSmokeEff) return;
  AddEffect(smokeEffect);
  setSmokeEff = false;
}

void UnitAnimation::PlayAnimation(int kind) {
  FindSoundController();
  auto k = static_cast<UnitAnimationType>(kind);
  // Remembered before the None case returns, so playing None leaves the running clip alone but
  // clears the kind that OnEnable would replay.
  curAniType = k;
  isSetAnimationPlay = true;
  int clip = kind;
  switch (k) {
    case UnitAnimationType::None:
      return;
    case UnitAnimationType::Attack:
      SetEffect(fieldAtkEffect);
      break;
    case UnitAnimationType::Run:
      AddSmoke();
      break;
    case UnitAnimationType::Die:
      SetEffect(dieEffect);
      break;
    case UnitAnimationType::RunAttack:
      AddSmoke();
      SetEffect(runAtkEffect);
      break;
    case UnitAnimationType::ShortAttack:
      SetEffect(shortAtkEffect);
      // ShortAttack (6) and LongAttack (7) share the Attack clip 1 and differ in their effect.
      // Other kinds use their enum value as the clip index.
      clip = 1;
      break;
    case UnitAnimationType::LongAttack:
      SetEffect(longAtkEffect);
      clip = 1;
      break;
    default:
      break;
  }
  // The qualified call matters: an unqualified one would dispatch to this override again and never
  // end.
  BaseAnimation::PlayAnimation(clip);
}

void UnitAnimation::PlayAnimationOnce(UnitAnimationType kind, UnitAnimationType next) {
  FindSoundController();
  isSetAnimationPlay = true;
  if (kind == UnitAnimationType::Win) {
    BaseAnimation::PlayAnimationOnce(8);
  } else if (kind == UnitAnimationType::Attack) {
    BaseAnimation::PlayAnimationOnce(1);
    if (SoundController) SoundController->PlayAttackSound();
  }
  if (next != UnitAnimationType::None) StartRoutine(FollowUp(this, next));
}

engine::RoutineHandle UnitAnimation::PlayAnimation_waitRndTime(UnitAnimationType kind) {
  return StartRoutine(AfterRandomWait(this, kind));
}

engine::Routine UnitAnimation::AfterRandomWait(UnitAnimation* self, UnitAnimationType kind) {
  co_await engine::WaitSeconds{AnimationRandom().Range(0.0f, 0.7f)};
  self->PlayUnitAnimation(kind);
}

engine::Routine UnitAnimation::FollowUp(UnitAnimation* self, UnitAnimationType next) {
  for (;;) {
    // At least one frame passes before the first test, and a clip that loops keeps the routine
    // waiting. The pointer is tested each round because a rescan may set it to null.
    co_await engine::NextFrame{};
    if (!self->curAnimation) co_return;
    if (!self->curAnimation->IsPlaying()) {
      self->PlayUnitAnimation(next);
      co_return;
    }
  }
}

void UnitAnimation::OnEnable() {
  // OnDisable lowers the flag, so a unit that is switched on again replays its last kind.
  if (!isSetAnimationPlay && curAniType != UnitAnimationType::None) PlayUnitAnimation(curAniType);
}

void UnitAnimation::OnDisable() {
  isSetAnimationPlay = false;
  DestroyAllEffect();
}

}  // namespace ui
