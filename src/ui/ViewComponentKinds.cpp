// The template kinds of the model animations and their clips, the camera and scroll helpers, the
// render-order, the material tweens and the views' own sounds: the settings their view templates
// give them.
#include "ui/ViewComponentKinds.h"

#include <nlohmann/json.hpp>

#include "engine/Animation.h"
#include "engine/Audio.h"
#include "engine/Renderer.h"
#include "ui/Animations.h"
#include "ui/ObjectAnimations.h"
#include "ui/RenderOrder.h"
#include "ui/Sound.h"
#include "ui/UITextListExt.h"
#include "ui/ValueTweens.h"
#include "ui/ZoomCamera.h"
#include "widgets/ViewTemplate.h"
#include "widgets/Widget.h"

namespace ui {

namespace {

using nlohmann::json;
using widgets::TemplateContext;
using V = widgets::TemplateValues;

// A missing key or a value that is not an array yields def, while an array replaces it whole, even
// when empty. Entries that are not numbers are dropped and later ones move up: [1, "x", 3] gives 1
// and 3.
std::vector<float> Numbers(const json& j, const char* key, std::vector<float> def) {
  auto it = j.find(key);
  if (it == j.end() || !it->is_array()) return def;
  std::vector<float> out;
  for (const json& v : *it)
    if (v.is_number()) out.push_back(v.get<float>());
  return out;
}

// Shared by the grey and sprite tweens. Each setting passes the component's current value as its
// fallback, so a template needs to name only what differs.
void ApplyTweenSettings(widgets::UITweener& t, const json& j, TemplateContext& ctx) {
  // The position of a name is cast straight to TweenStyle, so this order must match the enum's
  // values: "PingPong" stands for 2.
  static constexpr std::string_view kStyle[] = {"Once", "Loop", "PingPong"};
  t.duration = V::Float(j, "duration", t.duration);
  t.delay = V::Float(j, "delay", t.delay);
  t.style = static_cast<widgets::TweenStyle>(
      V::Named(j, "style", static_cast<int>(t.style), kStyle, ctx));
}

// The four model kinds below call this first, then read their own settings.
void ApplyAnimationBase(BaseAnimation& a, const json& j) {
  a.startAnimationIndex = V::Int(j, "startAnimationIndex", a.startAnimationIndex);
}

void ApplyMonster(MonsterAnimation& m, const json& j, TemplateContext&) {
  ApplyAnimationBase(m, j);
  m.rotationTime = V::Float(j, "rotationTime", m.rotationTime);
  m.monsterInfoPos = V::Vector3(j, "monsterInfoPos", m.monsterInfoPos);
  // Numbers deals only in floats, so the current pool is copied to floats as the fallback and the
  // result is copied back. Whole numbers up to 16,777,216 come through the float step unchanged.
  std::vector<float> def(m.rotationAnimationIndex.begin(), m.rotationAnimationIndex.end());
  std::vector<float> pool = Numbers(j, "rotationAnimationIndex", def);
  m.rotationAnimationIndex.assign(pool.begin(), pool.end());
}

// A unit model names its clips in the order of the unit animation kinds (walk, attack, idle,
// run, die, ...), so a kind plays its clip whatever the model's own clip list holds.
void ApplyUnit(UnitAnimation& u, const json& j, TemplateContext&) {
  ApplyAnimationBase(u, j);
  // The name list is replaced as a whole, and checkFixAnimationList set, only when the template
  // gives an array. Without one, both keep what the component had.
  if (auto clips = j.find("clips"); clips != j.end() && clips->is_array()) {
    u.AnimationNameList.clear();
    // An entry that is not a string still takes its slot, as an empty name, because the position
    // is what ties a clip to its kind: ["walk", 5, "idle"] keeps "idle" at index 2. Numbers, by
    // contrast, closes such gaps.
    for (const json& c : *clips)
      u.AnimationNameList.push_back(c.is_string() ? c.get<std::string>() : "");
    u.checkFixAnimationList = true;
  }
  u.size = V::Float(j, "size", u.size);
  u._FrontSize = V::Float(j, "_FrontSize", u._FrontSize);
  u._BackSize = V::Float(j, "_BackSize", u._BackSize);
}

void ApplyFood(FoodAnimation& f, const json& j, TemplateContext& ctx) {
  ApplyAnimationBase(f, j);
  f.moveSpeed = V::Float(j, "moveSpeed", f.moveSpeed);
  // The deferred callback holds a plain pointer, so the component must still exist when the named
  // object is resolved. The other callbacks here that fill in a target rely on the same.
  FoodAnimation* fp = &f;
  if (std::string root = V::String(j, "resourceObjectInfoRoot"); !root.empty())
    V::Later(ctx, root, [fp](engine::Object& o) { fp->resourceObjectInfoRootTrans = &o; });
}

void ApplyGreatman(FieldGreatmanAnimation& g, const json& j, TemplateContext&) {
  ApplyAnimationBase(g, j);
  // The array replaces the current times as a whole; an empty one clears them.
  g.animationSec = Numbers(j, "animationSec", g.animationSec);
}

void ApplyViewPort(ViewPortWidgetCamera& v, const json& j, TemplateContext& ctx) {
  const std::string path = V::String(j, "sourceCamera");
  // With no path the camera stays unset, and ViewPortWidgetCamera then projects through the UI
  // camera serving the widget's layer. The same happens when the named object has no Camera, since
  // the lookup then stores null.
  if (path.empty()) return;
  ViewPortWidgetCamera* vp = &v;
  V::Later(ctx, path,
           [vp](engine::Object& o) { vp->sourceCamera = o.GetComponent<engine::Camera>(); });
}

void ApplyDistance(ChangeObjectAtDistance& c, const json& j, TemplateContext&) {
  // Shade divides by r, so it has to be above zero. The end colours are not read here and keep the
  // component's defaults, black and white.
  c.r = V::Float(j, "r", c.r);
  c.minScale = V::Vector3(j, "minScale", c.minScale);
  c.maxScale = V::Vector3(j, "maxScale", c.maxScale);
}

void ApplyGrey(TweenGrayScale& t, const json& j, TemplateContext& ctx) {
  ApplyTweenSettings(t, j, ctx);
  // Both ends default to 1, so a template that gives neither holds the texture at full grey.
  t.from = V::Float(j, "from", t.from);
  t.to = V::Float(j, "to", t.to);
}

void ApplySpriteSwap(TweenUISprite& t, const json& j, TemplateContext& ctx) {
  ApplyTweenSettings(t, j, ctx);
  // TweenUISprite::OnUpdate leaves the sprite alone while either name is empty, so a template has
  // to give both.
  t.from = V::String(j, "from", t.from);
  t.to = V::String(j, "to", t.to);
}

void ApplyFill(FillAmountController& f, const json& j, TemplateContext&) {
  f.fillAmount = V::Float(j, "fillAmount", f.fillAmount);
}

void ApplyQueue(RenderQueueModifier& m, const json& j, TemplateContext& ctx) {
  static constexpr std::string_view kPos[] = {"FRONT", "BACK"};
  m.sortingLayerName(V::String(j, "sortingLayerName", m.sortingLayerName()));
  m.sortingOrder(V::Int(j, "sortingOrder", m.sortingOrder()));
  m.m_RenderQueue(V::Int(j, "renderQueue", m.m_RenderQueue()));
  // The name is turned into its enum value now, while the JSON is at hand; the callback captures
  // only the result. As with the tween styles, the order of kPos must match the enum.
  const auto pos = static_cast<RenderQueueModifier::RenderPos>(
      V::Named(j, "renderPos", static_cast<int>(m.m_RenderPos()), kPos, ctx));
  const std::string target = V::String(j, "target");
  RenderQueueModifier* mp = &m;
  // The queue follows the target only once the target is known.
  ctx.Later([mp, pos] { mp->m_RenderPos(pos); });
  if (!target.empty())
    V::Later(ctx, target,
             [mp](engine::Object& o) { mp->m_Target = o.GetComponent<widgets::UIWidget>(); });
}

// A particle-depth keeper orders its effect against the widget named by "target".
void ApplyParticleDepth(UIParticleManager& m, const json& j, TemplateContext& ctx) {
  const std::string target = V::String(j, "target");
  UIParticleManager* mp = &m;
  // Without a name m_Target keeps its value. A named object that has no UIWidget sets it to null.
  if (!target.empty())
    V::Later(ctx, target,
             [mp](engine::Object& o) { mp->m_Target = o.GetComponent<widgets::UIWidget>(); });
}

// Models on every screen carry their clips: the town's figures, the world map's monsters.
void ApplyAnimation(engine::Animation& a, const json& j, TemplateContext&) {
  a.playAutomatically = V::Bool(j, "playAutomatically", a.playAutomatically);
  auto clips = j.find("clips");
  if (clips == j.end() || !clips->is_array()) return;
  // Clips are added to those the component already holds. Entries that are not objects or have no
  // name are skipped, and V::String is called only on objects. {"name": "walk"} alone makes a clip
  // of length 1 that plays once.
  for (const json& c : *clips) {
    std::string name = c.is_object() ? V::String(c, "name") : std::string();
    if (name.empty()) continue;
    a.AddClip(std::make_shared<engine::AnimationClip>(
        name, V::Float(c, "length", 1),
        V::Bool(c, "loop", false) ? engine::WrapMode::Loop : engine::WrapMode::Once));
  }
}

// The viewport helper's camera sits in popup templates, which load before any town.
void ApplyCamera(engine::Camera& c, const json& j, TemplateContext&) {
  c.orthographic = V::Bool(j, "orthographic", c.orthographic);
  // On an object that also has a widget and a ViewPortWidgetCamera, this size lasts only until
  // that component's LateUpdate, which sets it to the viewport's height.
  c.orthographicSize = V::Float(j, "orthographicSize", c.orthographicSize);
  c.depth = V::Float(j, "depth", c.depth);
}

void ApplyRenderer(engine::Renderer& r, const json& j, TemplateContext&) {
  r.sortingLayerName = V::String(j, "sortingLayerName", r.sortingLayerName);
  r.sortingOrder = V::Int(j, "sortingOrder", r.sortingOrder);
  auto it = j.find("material");
  if (it == j.end() || !it->is_object()) return;
  // A new material replaces the renderer's old one instead of editing it, so a missing renderQueue
  // falls back to the new material's default, not to the old material's value. Without a material
  // object the renderer keeps the one it has.
  auto material = std::make_shared<engine::Material>();
  material->name = V::String(*it, "name");
  material->renderQueue = V::Int(*it, "renderQueue", material->renderQueue);
  r.material = std::move(material);
}

void ApplyTextList(UITextListExt& l, const json& j, TemplateContext& ctx) {
  static constexpr std::string_view kStyle[] = {"Text", "Chat", "Arabic"};
  l.style = static_cast<UITextListExt::Style>(
      V::Named(j, "style", static_cast<int>(l.style), kStyle, ctx));
  l.paragraphHistory = V::Int(j, "paragraphHistory", l.paragraphHistory);
  UITextListExt* lp = &l;
  if (std::string label = V::String(j, "textLabel"); !label.empty())
    V::Later(ctx, label, [lp](engine::Object& o) {
      // The list holds its label and scroll bar by weak handles, so destroying either widget
      // leaves no dangling pointer in the list. An object without the expected widget leaves the
      // handle as it was.
      if (auto* w = o.GetComponent<widgets::UILabel>())
        lp->textLabel = w->WeakAs<widgets::UILabel>();
    });
  if (std::string bar = V::String(j, "scrollBar"); !bar.empty())
    V::Later(ctx, bar, [lp](engine::Object& o) {
      if (auto* b = o.GetComponent<widgets::UIProgressBar>())
        lp->scrollBar = b->WeakAs<widgets::UIProgressBar>();
    });
}

void ApplyButtonSound(PlayButtonSound& b, const json& j, TemplateContext& ctx) {
  // Nine names in the order of PlayButtonSound::Trigger, whose values they are cast to: "OnPress"
  // is 3. Adding a trigger means extending both in step.
  static constexpr std::string_view kTrigger[] = {"OnClick",  "OnMouseOver", "OnMouseOut",
                                                  "OnPress",  "OnRelease",   "Custom",
                                                  "OnEnable", "OnDisable",   "OnChange"};
  b.SoundName = V::String(j, "SoundName", b.SoundName);
  b.trigger = static_cast<PlayButtonSound::Trigger>(
      V::Named(j, "trigger", static_cast<int>(b.trigger), kTrigger, ctx));
}

void ApplyEnvironmentSound(PlaySoundEnvironment& e, const json& j, TemplateContext&) {
  e.sound = V::String(j, "sound", e.sound);
}

// The source is the named object's (this object's when none is named), made when missing.
void ApplyEffectSound(PlaySoundSE& s, const json& j, TemplateContext& ctx) {
  s.SoundDelay = V::Float(j, "SoundDelay", s.SoundDelay);
  s.isSoundTestMode = V::Bool(j, "isSoundTestMode", s.isSoundTestMode);
  // The capture copies the component's address, so the same function can run at once or be handed
  // to V::Later after this call has returned.
  auto take = [ps = &s](engine::Object& o) {
    ps->SoundSoruce = o.GetComponent<engine::AudioSource>();
    if (!ps->SoundSoruce) ps->SoundSoruce = o.AddComponent<engine::AudioSource>();
  };
  // The key is spelled like the field, and templates have to use that same spelling.
  const std::string source = V::String(j, "SoundSoruce");
  // The component's own object already exists and can be used at once. A named one may not have
  // been built yet, so its lookup is deferred.
  if (source.empty()) {
    take(s.GetObject());
  } else {
    V::Later(ctx, source, take);
  }
}

}  // namespace

// Ties each kind name to the component type it creates and to the function that reads its
// settings. It has to run before a template using one of these kinds is built. The name is the
// text templates use, so changing one means changing the templates too, and each function must
// take the registered type as its first parameter.
void RegisterViewComponentKinds() {
  widgets::ViewTemplates::RegisterComponentType<PlayButtonSound>("PlayButtonSound",
                                                                 &ApplyButtonSound);
  widgets::ViewTemplates::RegisterComponentType<PlaySoundEnvironment>("PlaySoundEnvironment",
                                                                      &ApplyEnvironmentSound);
  widgets::ViewTemplates::RegisterComponentType<PlaySoundSE>("PlaySoundSE", &ApplyEffectSound);
  widgets::ViewTemplates::RegisterComponentType<UITextListExt>("UITextListExt", &ApplyTextList);
  widgets::ViewTemplates::RegisterComponentType<MonsterAnimation>("MonsterAnimation",
                                                                  &ApplyMonster);
  widgets::ViewTemplates::RegisterComponentType<UnitAnimation>("UnitAnimation", &ApplyUnit);
  widgets::ViewTemplates::RegisterComponentType<FoodAnimation>("FoodAnimation", &ApplyFood);
  widgets::ViewTemplates::RegisterComponentType<FieldGreatmanAnimation>("FieldGreatmanAnimation",
                                                                        &ApplyGreatman);
  widgets::ViewTemplates::RegisterComponentType<ViewPortWidgetCamera>("ViewPortWidgetCamera",
                                                                      &ApplyViewPort);
  widgets::ViewTemplates::RegisterComponentType<ChangeObjectAtDistance>("ChangeObjectAtDistance",
                                                                        &ApplyDistance);
  widgets::ViewTemplates::RegisterComponentType<TweenGrayScale>("TweenGrayScale", &ApplyGrey);
  widgets::ViewTemplates::RegisterComponentType<TweenUISprite>("TweenUISprite", &ApplySpriteSwap);
  widgets::ViewTemplates::RegisterComponentType<FillAmountController>("FillAmountController",
                                                                      &ApplyFill);
  widgets::ViewTemplates::RegisterComponentType<RenderQueueModifier>("RenderQueueModifier",
                                                                     &ApplyQueue);
  widgets::ViewTemplates::RegisterComponentType<UIParticleManager>("UIParticleManager",
                                                                   &ApplyParticleDepth);
  // These last three are the engine's own components, registered under their bare names.
  widgets::ViewTemplates::RegisterComponentType<engine::Renderer>("Renderer", &ApplyRenderer);
  widgets::ViewTemplates::RegisterComponentType<engine::Camera>("Camera", &ApplyCamera);
  widgets::ViewTemplates::RegisterComponentType<engine::Animation>("Animation", &ApplyAnimation);
}

}  // namespace ui
