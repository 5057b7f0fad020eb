/*
 * Switches cameras, places monsters and shows hits for the explore scene. Awake builds the camera
 * list, which the brain reads through a pointer, and SwitchAll turns on at most one entry and has
 * the brain take it up at once. SetMonsterObj rebuilds the anchors along with the HP bar and
 * effect target lists, which later calls address with numbers from 1. The text of a monster's
 * "Anim" label is also the record of whether it is dead. Delayed steps run as routines, and a new
 * request stops the pending one where the two would clash.
 */
#include "battle/dungeon/StoryDungeonAnimator.h"

#include "base/Enum.h"
#include "base/Format.h"
#include "engine/Engine.h"
#include "tables/groups/StoryDungeonTable.h"
#include "tables/groups/UnitTable.h"
#include "ui/Sound.h"
#include "widgets/Tween.h"
#include "widgets/ViewTemplate.h"

namespace battle {

namespace {

// A template path's last segment: the name its copy goes by.
std::string Leaf(const std::string& path) {
  // "UI/StoryMode/story/TakeMiss" gives "TakeMiss"; a path without a slash comes back whole.
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The order follows CameraState, whose number indexes vCamList, and kCameraPlaces runs in step.
// Reordering one of them alone would give a state another state's camera.
constexpr const char* kCameraNames[] = {"Monster", "MonsterBehit", "Treasure", "Walk"};
// Where each state's camera stands when the scene's art does not place it.
constexpr engine::Vec3 kCameraPlaces[] = {
    {0, 120, -300}, {0, 110, -280}, {-200, 80, -200}, {0, 200, -500}};
constexpr const char* kMonsterModel = "FieldObject/Unit/PVE_Monster/{0}";
// How long a clip played once lasts before the unit goes on with the next one.
constexpr float kOnceClipSeconds = 1.0f;

const char* AnimName(DungeonUnitAnimation a) {
  switch (a) {
    case DungeonUnitAnimation::Idle:
      return "Idle";
    case DungeonUnitAnimation::Walk:
      return "Walk";
    case DungeonUnitAnimation::Attack:
      return "Attack";
    case DungeonUnitAnimation::Die:
      return "Die";
    case DungeonUnitAnimation::Win:
      return "Win";
  }
  return "Idle";
}

// Creates the child and its label when they are missing, so callers use the result without a null
// check.
widgets::UILabel* AnimLabel(engine::Object& unit) {
  engine::Object* o = unit.Find("Anim");
  if (!o) o = unit.CreateChild("Anim");
  auto* l = o->GetComponent<widgets::UILabel>();
  return l ? l : o->AddComponent<widgets::UILabel>();
}

// Death is read from the label, so this word must stay the one AnimName gives for Die.
bool IsDead(engine::Object& unit) { return AnimLabel(unit)->Text() == "Die"; }

// The first link row of the type names the prefab; a type without a row falls back to its enum
// name.
std::string PrefabOf(nDataTables::UnitType type) {
  for (const auto& row : datatables::StoryDungeonTable()->StoryDungeonExplore_link)
    if (row.UnitType == type) return row.UnitPrefabsName;
  return base::EnumName(type);
}

}  // namespace

// ---- Camera rig ------------------------------------------------------------------------------

engine::Object* StoryDungeonCameraBrain::Live() const {
  // The pointer is null until the animator's Awake sets it.
  if (!cameras) return nullptr;
  // When several cameras are active, the earliest in the list wins, so a state's camera comes
  // before the scene's own, which SetInfo appends.
  for (const auto& weak : *cameras)
    if (auto* cam = weak.Get(); cam && cam->ActiveInHierarchy()) return cam;
  return nullptr;
}

bool StoryDungeonCameraBrain::IsBlending() const {
  const auto* t = GetObject().GetComponent<widgets::TweenPosition>();
  return t && t->IsPlaying();
}

float StoryDungeonCameraBrain::ActiveBlendDuration() const {
  const auto* t = GetObject().GetComponent<widgets::TweenPosition>();
  return t && t->IsPlaying() ? t->duration : 0.f;
}

void StoryDungeonCameraBrain::Follow() {
  engine::Object* live = Live();
  engine::Object* before = live_.Get();
  // Follow runs from SwitchAll and again each late pass; an unchanged camera ends it here, so a
  // running blend is not restarted.
  if (live == before) return;
  // Having no live camera is remembered too, which makes the next camera a cut instead of a blend.
  live_ = live ? live->Weak() : engine::WeakHandle<engine::Object>{};
  // With no camera live the view rests where it stands.
  if (!live) return;
  const engine::Vec3 to = live->Position();
  if (!before) {
    // A tween left over from an earlier blend would pull the view away again after the cut, so it
    // is switched off first.
    if (auto* t = GetObject().GetComponent<widgets::TweenPosition>()) t->SetEnabled(false);
    GetObject().SetPosition(to);
    return;
  }
  auto* t = widgets::TweenPosition::Begin(GetObject(), blendTime, to, /*worldSpace=*/true);
  // Keeps the blend tied to the engine's time scale, so it slows down with the game.
  t->ignoreTimeScale = false;
}

// ---- Scene -----------------------------------------------------------------------------------

void StoryDungeonAnimator::Awake() {
  View::Awake();
  vCamList.clear();
  for (size_t i = 0; i < std::size(kCameraNames); ++i) {
    engine::Object* cam = cameraRoot->Find(kCameraNames[i]);
    if (!cam) {
      cam = cameraRoot->CreateChild(kCameraNames[i]);
      cam->SetLocalPosition(kCameraPlaces[i]);
    }
    if (!cam->GetComponent<VirtualCamera>()) cam->AddComponent<VirtualCamera>();
    // All state cameras start off, so the first one to come on finds no predecessor and the view
    // cuts to it.
    cam->SetActive(false);
    vCamList.push_back(cam->Weak());
  }
  // The brain keeps the address of this member, not a copy, so cameras that SetInfo adds later are
  // seen as well.
  cameraBrain->cameras = &vCamList;
  myUnitAnim->SetText("Idle");
}

void StoryDungeonAnimator::SetInfo(const std::string& sceneTemplatePath) {
  engine::Object* scene =
      widgets::ViewTemplates::Instantiate(GetEngine(), sceneTemplatePath, sceneParent.Get());
  if (!scene) return;  // no art: the scene stays empty and the steps still run
  // The scene's own camera goes on at once and is listed after the state cameras. No CameraState
  // number reaches it, so the next SwitchAll turns it off and SetCameraState cannot bring it back.
  if (auto* cam = scene->GetComponentInChildren<VirtualCamera>(true)) {
    cam->GetObject().SetActive(true);
    vCamList.push_back(cam->GetObject().Weak());
  }
  if (auto* anim = scene->GetComponent<engine::Animation>())
    cameraWorkAnimator = anim->WeakAs<engine::Animation>();
}

void StoryDungeonAnimator::SetBGCameraAnimation(bool isPlay) {
  if (auto* anim = cameraWorkAnimator.Get()) anim->SetEnabled(isPlay);
}

void StoryDungeonAnimator::SetMyUnitAnimation(DungeonUnitAnimation type) {
  // The player's units take only Idle and Walk; other values leave the label as it is.
  if (type == DungeonUnitAnimation::Idle || type == DungeonUnitAnimation::Walk)
    myUnitAnim->SetText(AnimName(type));
}

// The order here defines the monster numbers: solo, first duo, second duo, then the boss groups.
// With two monsters the solo anchor is empty, so number 1 is the one on duoAnchor1.
std::vector<engine::Object*> StoryDungeonAnimator::ShownMonsters() {
  std::vector<engine::Object*> out;
  for (engine::Object* anchor : {soloAnchor.Get(), duoAnchor1.Get(), duoAnchor2.Get()})
    for (engine::Object* m : anchor->Children()) out.push_back(m);
  for (engine::Object* group : bossAnchorRoot->Children())
    for (engine::Object* m : group->Children()) out.push_back(m);
  return out;
}

// Dead monsters are left out, so a change for the whole group does not raise them.
void StoryDungeonAnimator::SetMonsterAnimation(DungeonUnitAnimation type) {
  for (engine::Object* m : ShownMonsters())
    if (!IsDead(*m)) AnimLabel(*m)->SetText(AnimName(type));
}

// The number counts from 1 in ShownMonsters order, and one out of range is ignored. Unlike the
// group call it writes to a dead monster too.
void StoryDungeonAnimator::SetOneMonsterAnimation(DungeonUnitAnimation type, int monsterIDX) {
  const auto shown = ShownMonsters();
  if (monsterIDX >= 1 && monsterIDX <= static_cast<int>(shown.size()))
    AnimLabel(*shown[monsterIDX - 1])->SetText(AnimName(type));
}

void StoryDungeonAnimator::SetMonsterAnimationOnce(DungeonUnitAnimation type,
                                                   DungeonUnitAnimation after) {
  SetMonsterAnimation(type);
  // Stops the follow-up of an earlier clip. If a second clip began 0.6 s after the first, the
  // first one's follow-up would otherwise cut it off after 0.4 s.
  once_.Stop();
  once_ = StartRoutine(AfterOnce(this, after));
}

engine::Routine StoryDungeonAnimator::AfterOnce(StoryDungeonAnimator* self,
                                                DungeonUnitAnimation after) {
  co_await engine::WaitSeconds{kOnceClipSeconds};
  // A monster killed meanwhile keeps lying.
  self->SetMonsterAnimation(after);
}

// Passing -1 matches no index and turns every listed camera off.
void StoryDungeonAnimator::SwitchAll(int live) {
  for (size_t i = 0; i < vCamList.size(); ++i)
    if (auto* cam = vCamList[i].Get()) cam->SetActive(static_cast<int>(i) == live);
  // The brain must take the change up now, since IdleSwitch later asks it whether a blend is
  // running.
  cameraBrain->Follow();
}

int StoryDungeonAnimator::LiveCamera() const {
  // Only the first four entries stand for a CameraState; with just the scene's own camera on, the
  // result is -1.
  for (size_t i = 0; i < vCamList.size() && i < 4; ++i)
    if (auto* cam = vCamList[i].Get(); cam && cam->ActiveSelf()) return static_cast<int>(i);
  return -1;
}

void StoryDungeonAnimator::SetCameraState(CameraState state, bool idleAfterBlend) {
  SwitchAll(static_cast<int>(state));
  // A pending switch to idle from an earlier call would turn off the camera just chosen.
  idleSwitch_.Stop();
  if (idleAfterBlend) idleSwitch_ = StartRoutine(IdleSwitch(this));
}

engine::Routine StoryDungeonAnimator::IdleSwitch(StoryDungeonAnimator* self) {
  co_await engine::NextFrame{};
  // The brain has taken the switch up by now; the view rests where the blend ends.
  if (self->cameraBrain->IsBlending())
    co_await engine::WaitSeconds{self->cameraBrain->ActiveBlendDuration()};
  // This does not move the view, but the brain forgets its live camera, so the next state is
  // reached by a cut.
  self->SwitchAll(-1);
}

void StoryDungeonAnimator::SetCameraStateInstantiate(CameraState state) {
  StartRoutine(InstantSwitch(this, static_cast<int>(state)));
}

// Gets a cut instead of a blend. With all cameras off the brain remembers none, so the camera
// turned on a frame later has no predecessor to blend from. Follow is not called here; the brain's
// late pass picks the camera up.
engine::Routine StoryDungeonAnimator::InstantSwitch(StoryDungeonAnimator* self, int state) {
  self->SwitchAll(-1);
  co_await engine::NextFrame{};
  if (state < static_cast<int>(self->vCamList.size()))
    if (auto* cam = self->vCamList[state].Get()) cam->SetActive(true);
}

void StoryDungeonAnimator::ClearAnchors() {
  for (engine::Object* anchor : {soloAnchor.Get(), duoAnchor1.Get(), duoAnchor2.Get()}) {
    // The children are held in a list of their own, so destroying them does not disturb the walk.
    const auto kids = anchor->Children();
    for (engine::Object* k : kids) GetEngine().Destroy(k);
  }
  const auto groups = bossAnchorRoot->Children();
  // For bosses the group objects go along with their monsters; SetMonsterObj creates a group when
  // it finds none.
  for (engine::Object* g : groups) GetEngine().Destroy(g);
  curMonsterEffectTargetList.clear();
}

void StoryDungeonAnimator::SetMonsterObj(const std::vector<nDataTables::UnitType>& kinds,
                                         bool isBoss) {
  // Both resets come before anything is placed. The lists are only appended to below, so leftovers
  // would shift the numbers and bar 1 would still be the previous step's.
  ClearAnchors();
  InitMonsetHPSlider();
  auto place = [this](engine::Object& under, nDataTables::UnitType kind) {
    const std::string name = PrefabOf(kind);
    engine::Object* m =
        widgets::ViewTemplates::Instantiate(GetEngine(), base::Format(kMonsterModel, name), &under);
    if (m) {
      m->SetName(name);
    } else {
      m = under.CreateChild(name);  // the model's art is missing: a bare stand-in
    }
    // Placed monsters are heard.
    if (auto* sound = m->GetComponentInChildren<ui::UnitSoundController>(true))
      sound->useUnitSound = true;
    AnimLabel(*m)->SetText("Idle");
    return m;
  };
  if (isBoss) {
    // Bosses stand under a child named after their unit group, or "UGT_None" without attributes.
    // They add no HP bar or effect target, so both lists stay empty and the numbered calls do
    // nothing for them.
    for (auto kind : kinds) {
      const auto* attr = datatables::UnitTable()->FindUnitAttribute(kind);
      const std::string group = attr ? base::EnumName(attr->UnitGroupTypeName) : "UGT_None";
      engine::Object* anchor = bossAnchorRoot->Find(group);
      if (!anchor) anchor = bossAnchorRoot->CreateChild(group);
      place(*anchor, kind);
    }
    return;
  }
  engine::Object* anchors[] = {soloAnchor.Get(), duoAnchor1.Get(), duoAnchor2.Get()};
  for (size_t i = 0; i < kinds.size(); ++i) {
    // One kind goes to the solo anchor. Two go to the duo anchors, as i = 0 and 1 pick anchors[1]
    // and anchors[2]. A third gets null and ends the loop.
    engine::Object* anchor = kinds.size() == 1 ? anchors[0] : (i < 2 ? anchors[1 + i] : nullptr);
    if (!anchor) break;  // no anchor for a third kind
    // The bar and the effect target hang on the anchor's parent, out of reach of ClearAnchors, so
    // they are found and used again in later steps.
    engine::Object* holder = anchor->Parent();
    engine::Object* hp = holder->Find("HP");
    if (!hp) hp = holder->CreateChild("HP");
    auto* slider = hp->GetComponent<widgets::UISlider>();
    if (!slider) slider = hp->AddComponent<widgets::UISlider>();
    // Refills a bar that is used again. If InitMonsetHPSlider hid it, it stays hidden until
    // SetMonsterHPSliderActive shows it.
    slider->SetValue(1);
    monsterHPSliderList.push_back(slider->WeakAs<widgets::UISlider>());
    place(*anchor, kinds[i]);
    engine::Object* target = holder->Find("EffectTarget");
    if (!target) target = holder->CreateChild("EffectTarget");
    curMonsterEffectTargetList.push_back(target->Weak());
  }
}

void StoryDungeonAnimator::SetMonsterHPSlider(int n, float value) {
  // Bars are numbered from 1; a number out of range or a bar that is gone is ignored.
  if (n >= 1 && n <= static_cast<int>(monsterHPSliderList.size()))
    if (auto* s = monsterHPSliderList[n - 1].Get()) s->SetValue(value);
}
void StoryDungeonAnimator::SetMonsterHPSlider(float value) {
  for (int n = 1; n <= static_cast<int>(monsterHPSliderList.size()); ++n)
    SetMonsterHPSlider(n, value);
}
void StoryDungeonAnimator::SetMonsterHPSliderActive(int n, bool on) {
  if (n >= 1 && n <= static_cast<int>(monsterHPSliderList.size()))
    if (auto* s = monsterHPSliderList[n - 1].Get()) s->GetObject().SetActive(on);
}
void StoryDungeonAnimator::SetMonsterHPSliderActive(bool on) {
  for (int n = 1; n <= static_cast<int>(monsterHPSliderList.size()); ++n)
    SetMonsterHPSliderActive(n, on);
}
void StoryDungeonAnimator::InitMonsetHPSlider() {
  // The bars have to be hidden before the list is cleared, because the list is the only way the
  // call finds them.
  SetMonsterHPSliderActive(false);
  monsterHPSliderList.clear();
}

void StoryDungeonAnimator::SetMonsterEffect(int n, int killCnt) {
  if (n < 1 || n > static_cast<int>(curMonsterEffectTargetList.size())) return;
  engine::Object* target = curMonsterEffectTargetList[n - 1].Get();
  if (!target) return;
  // The templates take turns over all hits, whichever monster is struck: with two of them,
  // HitEffIndex 0, 1, 2 gives HitNumber1, HitNumber2, HitNumber1. The empty check also keeps the
  // remainder from dividing by zero.
  const std::string number = hitEffList1.empty() ? std::string("UI/StoryMode/story/HitNumber1")
                                                 : hitEffList1[HitEffIndex % hitEffList1.size()];
  ++HitEffIndex;
  // Only the latest hit shows: nothing else takes the anchor's earlier effects away.
  const auto old = target->Children();
  for (engine::Object* o : old) GetEngine().Destroy(o);
  // A count below 1 is a miss: it gets its own effect, and the number's labels are emptied below
  // instead of reading "0".
  const std::string& effect = killCnt < 1 ? takeMissEffect : takeDamageEffect;
  if (!widgets::ViewTemplates::Instantiate(GetEngine(), effect, target))
    target->CreateChild(Leaf(effect));  // no art: the hit still leaves its mark
  engine::Object* num = widgets::ViewTemplates::Instantiate(GetEngine(), number, target);
  if (!num) {
    // No art for the number: a bare label still shows it.
    num = target->CreateChild(Leaf(number));
    num->AddComponent<widgets::UILabel>();
  }
  const std::string text = killCnt < 1 ? std::string() : std::to_string(killCnt);
  for (auto* label : num->GetComponentsInChildren<widgets::UILabel>(true)) {
    label->SetText(text);
    if (killCnt < 1) continue;
    for (auto* tween : label->GetObject().GetComponents<widgets::UITweener>()) {
      // Rewinding first makes each tween play its full length from the start.
      tween->ResetToBeginning();
      tween->PlayForward();
    }
  }
}

void StoryDungeonAnimator::SetMonsterEffect(int killCnt) {
  // Each target takes its own turn at the number templates, so neighbours hit together can show
  // different ones.
  for (int n = 1; n <= static_cast<int>(curMonsterEffectTargetList.size()); ++n)
    SetMonsterEffect(n, killCnt);
}

}  // namespace battle
