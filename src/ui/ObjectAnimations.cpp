/*
 * Runs clip playback for self-animating models, as endless routines or as a per-frame walk.
 * Monsters, drill units and the great man each start a coroutine that plays a clip, waits and
 * draws again; the ballista acts only when its methods are called. The food animal needs Init
 * first, which finds its tile and clips, sets the bounds of its walk and places it; Update then
 * advances it through UpdateMove. Settings shared by all food animals sit in one static Field, and
 * without a found tile and clip object the animal's movement code does nothing.
 */
#include "ui/ObjectAnimations.h"

#include "core/Debug.h"
#include "engine/Engine.h"
#include "engine/Object.h"
#include "ui/Sound.h"
#include "widgets/ScreenDump.h"

namespace ui {

namespace {
bool Playing(BaseAnimation& a, int index) { return a.CheckPlayingAnimation(index); }
float ClipLength(BaseAnimation& a, int index) {
  // A missing component or an index outside the name list gives length 0, so a routine waiting on
  // it goes on to its next step without a real pause.
  if (!a.curAnimation || index < 0 || index >= static_cast<int>(a.AnimationNameList.size()))
    return 0;
  return a.curAnimation->ClipLength(a.AnimationNameList[index]);
}
}  // namespace

int MonsterAnimation::CheckAnimationIndex(int index) {
  // With 3 clips, index 2 is returned unchanged, while index 3 is logged and replaced by 0. A
  // missing animation component counts as having no clips.
  if (curAnimation && curAnimation->GetClipCount() > index) return index;
  core::Debug::Log(GetObject().Name() + " has no clip " + std::to_string(index) + " of " +
                   std::to_string(curAnimation ? curAnimation->GetClipCount() : 0));
  return 0;
}

void MonsterAnimation::OnEnable() { StartRoutine(Rotation(this)); }

engine::Routine MonsterAnimation::Rotation(MonsterAnimation* self) {
  // OverrideStart is empty for monsters, so the routine does the initialization itself before its
  // first clip.
  if (!self->bInit) self->InitAnimation();
  self->PlayAnimation(self->startAnimationIndex);
  for (;;) {
    // The pool is read anew on each round, so changes to it take effect at the next draw. Range
    // excludes its upper bound: the default {0, 2} has size 2, so slot 0 or 1 is drawn, giving
    // clip 0 or 2. An empty pool leaves the current clip running.
    const auto& pool = self->rotationAnimationIndex;
    if (!pool.empty()) {
      int k = pool[AnimationRandom().Range(0, static_cast<int32_t>(pool.size()))];
      self->PlayAnimation(self->CheckAnimationIndex(k));
    }
    // An attack other code plays is never cut short.
    while (Playing(*self, static_cast<int>(AniType::Attack))) co_await engine::WaitSeconds{1.0};
    // The attack check stands on both sides of this wait. The first makes the full rotationTime
    // count from after an attack; the second catches one that began during the wait, for instance
    // 9 seconds into the default 10, which the next draw would otherwise replace.
    co_await engine::WaitSeconds{self->rotationTime};
    while (Playing(*self, static_cast<int>(AniType::Attack))) co_await engine::WaitSeconds{1.0};
  }
}

void DrillGroundAnimation::OverrideStart() { StartRoutine(Idle(this)); }

engine::Routine DrillGroundAnimation::Idle(DrillGroundAnimation* self) {
  self->PlayAnimation(self->startAnimationIndex);
  co_await engine::WaitSeconds{self->IdleTime};
  for (;;) {
    // The upper bound is excluded, so this draws clip 1 or 2; clip 0 is the resting clip played
    // between drills.
    int clip = AnimationRandom().Range(1, 3);
    self->PlayAnimation(clip);
    // Waits for the drawn clip's own length, so it plays through once before the unit returns to
    // clip 0 for IdleTime seconds.
    co_await engine::WaitSeconds{ClipLength(*self, clip)};
    self->PlayAnimation(0);
    co_await engine::WaitSeconds{self->IdleTime};
  }
}

void FieldGreatmanAnimation::StartCoroutineAlMonster() { StartRoutine(Alternate(this)); }

engine::Routine FieldGreatmanAnimation::Alternate(FieldGreatmanAnimation* self) {
  // Started by the field object as soon as the figure exists, before the figure's own start.
  if (!self->bInit) self->InitAnimation();
  for (;;) {
    // Draws 0 or 1, so Walk_Prisoner (2) is never chosen here. The same number picks the hold time
    // from animationSec; an index past the end of that list holds for 1 second.
    int i = AnimationRandom().Range(0, 2);
    self->PlayAnimation(i);
    float wait = i < static_cast<int>(self->animationSec.size()) ? self->animationSec[i] : 1.f;
    co_await engine::WaitSeconds{wait};
  }
}

void PalaceBallistaAnimation::OverrideStart() {
  BaseAnimation::OverrideStart();
  if (AttackSource) Sound::instance()->ApplyEffectSettings(*AttackSource);
}

void PalaceBallistaAnimation::PlayAnimation(BallistaAnimationType type) {
  int i = static_cast<int>(type);
  // The clip is started only when CheckPlayAnimation reports false for it. The qualified base call
  // with an int keeps this from calling the enum overload again.
  if (!CheckPlayAnimation(i)) BaseAnimation::PlayAnimation(i);
}

void PalaceBallistaAnimation::PlayAnimation(BallistaAnimationType first,
                                            BallistaAnimationType second) {
  PlayAnimation(first);
  int s = static_cast<int>(second);
  // PlayQueued takes a clip name, so the index must lie inside AnimationNameList before the
  // lookup. None is -1 and therefore queues nothing after the first clip.
  if (curAnimation && s >= 0 && s < static_cast<int>(AnimationNameList.size()))
    curAnimation->PlayQueued(AnimationNameList[s]);
}

void PalaceBallistaAnimation::OnFinishAttack() {
  PlayAnimation(BallistaAnimationType::Idle);
  if (effectObject) effectObject->SetActive(false);
}

void PalaceBallistaAnimation::PlayAttackSound() {
  if (!AttackSource) return;
  // A delay of zero or less plays the sound at once.
  if (AttackDelay > 0) {
    AttackSource->PlayDelayed(AttackDelay);
  } else {
    AttackSource->Play();
  }
}

// ---------------------------------------------------------------------------------------------
// Food animal

FoodAnimation::Field& FoodAnimation::field() {
  // One instance serves every food animal and is created on first use. tileSize and lookCamera are
  // read at each use, but foodCollectMarchWatch is called only in Init, so replacing it later
  // reaches an animal at its next Init.
  static Field f;
  return f;
}

namespace {
float TileSize() {
  const auto& f = FoodAnimation::field();
  return f.tileSize ? f.tileSize() : 1.f;
}
}  // namespace

engine::Vec3 FoodAnimation::RandomPointInTile() {
  auto between = [](float a, float b) {
    // Transforming the tile's corners can swap their order on a world axis, and Range needs the
    // lower bound first: corners at x = 3 and x = -3 become Range(-3, 3). Height is always world
    // 0.
    return AnimationRandom().Range(std::min(a, b), std::max(a, b));
  };
  return {between(worldBottomLeft.x, worldTopRight.x), 0,
          between(worldBottomLeft.z, worldTopRight.z)};
}

void FoodAnimation::Init() {
  if (resourceObjectInfoRootTrans) {
    // The root's starting position is kept so that a repeated Init can put the label back before
    // adding the animal's offset again; otherwise offsets from earlier walks would pile up.
    if (oriResourceObjectInfoRootLocalEuler == engine::Vec3{})
      oriResourceObjectInfoRootLocalEuler = resourceObjectInfoRootTrans->LocalPosition();
    resourceObjectInfoRootTrans->SetLocalPosition(oriResourceObjectInfoRootLocalEuler);
  }
  if (auto* clips = GetObject().GetComponentInChildren<engine::Animation>(true))
    animationTrans = &clips->GetObject();
  tile = GetObject().Parent();
  // Cleared before the early return so that a watch made for an earlier tile is not asked about
  // this one.
  gathered_ = nullptr;
  if (!animationTrans || !tile) return;
  if (const auto& watch = field().foodCollectMarchWatch) gathered_ = watch(*tile);
  animationTrans->SetLocalEulerAngles({0, -90, 90});
  PlayAnimation(static_cast<int>(AniType::Idle));
  // The corners lie in the tile's local XY plane: a tile size of 2 gives (-1, -1, 0) and (1, 1,
  // 0), which are then turned into world points.
  const float s = TileSize() * 0.5f;
  worldBottomLeft = tile->TransformPoint({-s, -s, 0});
  worldTopRight = tile->TransformPoint({s, s, 0});
  // The first random point is both the starting place and the walk target, so there is no distance
  // to cover until UpdateMove draws a walk.
  worldPositionForLookAt = RandomPointInTile();
  animationTrans->SetPosition(worldPositionForLookAt);
  if (resourceObjectInfoRootTrans)
    resourceObjectInfoRootTrans->SetLocalPosition(resourceObjectInfoRootTrans->LocalPosition() +
                                                  animationTrans->LocalPosition());
  remainTime = 0;
  initPos = animationTrans->Position();
  UpdateMove();
}

std::string FoodAnimation::DumpText() const {
  if (!animationTrans || !tile) return {};
  // Where the animal stands in its tile's own plane, against the tile's half width.
  const engine::Vec3 at = tile->InverseTransformPoint(animationTrans->Position());
  return "inTile=" + widgets::DumpFixed2(at.x) + "," + widgets::DumpFixed2(at.y) +
         " half=" + widgets::DumpFixed2(TileSize() * 0.5f);
}

void FoodAnimation::Update() {
  UpdateMove();
  // The lookup repeats every frame until the label has a child, then the pointer is kept and the
  // search stops.
  if (!spriteInInfoTrans && tile) {
    // The label sits under its root, which the template names; else straight under the tile.
    engine::Object* info = resourceObjectInfoRootTrans
                               ? resourceObjectInfoRootTrans->Find("ResourceObjectInfo")
                               : tile->Find("ResourceObjectInfo");
    if (info && !info->Children().empty()) spriteInInfoTrans = info->Children().front();
  }
  if (spriteInInfoTrans && field().lookCamera) field().lookCamera(*spriteInInfoTrans);
}

void FoodAnimation::UpdateMove() {
  if (!animationTrans || !tile) return;
  // remainTime is progress through the current step, from 0 to 1, not seconds left. With moveSpeed
  // 0.5 it grows by 0.25 to 0.75 per second, so a step lasts about two seconds.
  remainTime += GetEngine().DeltaTime() * moveSpeed * AnimationRandom().Range(0.5f, 1.5f);
  if (gathered_ && gathered_()) {
    // Grazing beside the gathering troops.
    PlayAnimation(kGrazeClip);
    animationTrans->SetLocalPosition({});
    return;
  }
  if (remainTime >= 1) {
    remainTime = 0;
    rndSwitch = AnimationRandom().Range(0, 2);
    if (rndSwitch == 1) {
      PlayAnimation(static_cast<int>(AniType::Walk));
      // The last walking frame stops short of progress 1, so the next walk starts from the actual
      // position, not the old target, to avoid a jump.
      initPos = animationTrans->Position();
      worldPositionForLookAt = RandomPointInTile();
      const engine::Vec3 dir = worldPositionForLookAt - initPos;
      // A zero vector has no direction to look along, so the rotation is kept.
      if (dir.Length() > 0) animationTrans->SetRotation(engine::Quat::LookRotation(dir));
    } else {
      PlayAnimation(static_cast<int>(AniType::Idle));
    }
  } else if (rndSwitch == 1) {
    // Straight-line interpolation: from x = 0 to x = 4 at progress 0.25, the animal stands at x =
    // 1. The label must be shifted before SetPosition, because its step is measured from the
    // animal's previous position.
    const engine::Vec3 p = initPos + (worldPositionForLookAt - initPos) * remainTime;
    if (resourceObjectInfoRootTrans)
      resourceObjectInfoRootTrans->SetLocalPosition(resourceObjectInfoRootTrans->LocalPosition() +
                                                    (p - animationTrans->Position()));
    animationTrans->SetPosition(p);
  }
}

}  // namespace ui
