/*
 * Builds trees of engine objects from JSON view templates. A path goes through a loader and a
 * cache of parsed documents, then a recursive builder creates one object per node, sets its
 * transform, and runs the applier registered for each named component. Appliers read keys with
 * small typed readers whose default is usually the field's current value, so an omitted key leaves
 * the component as it was. References between objects are queued on the template's context and
 * resolved once its whole tree exists, and only then may the root be switched on. The loader,
 * cache, component table and nesting counter live in one process-wide registry.
 */
#include "widgets/ViewTemplate.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <unordered_map>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Resources.h"
#include "widgets/CenterOnChild.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Layout.h"
#include "widgets/Sprite.h"
#include "widgets/Tween.h"
#include "widgets/UICamera.h"
#include "widgets/UIInput.h"
#include "widgets/Widget.h"

namespace widgets {

using engine::Object;
using engine::Vec2;
using engine::Vec3;
using nlohmann::json;

namespace {

// The root is depth 0 and the test is depth > kMaxDepth, so depths 0 to 64 build and a node at 65
// is dropped with a warning. The count starts again at 0 inside each nested template.
constexpr int kMaxDepth = 64;        // object nesting inside one template
// Tested with >= before the counter goes up, so eight templates can be open at once and the ninth
// is refused. This is what ends a template that includes itself.
constexpr int kMaxTemplateNest = 8;  // templates that include templates

// State shared by every template call. Nothing here takes a lock, so callers must not use it from
// several threads at once.
struct Registry {
  struct Entry {
    std::type_index type;
    ComponentApplier applier;
  };
  // Template name to applier. Entry holds a std::type_index, which has no default constructor, so
  // byName[name] = ... would not compile; entries go in through emplace.
  std::map<std::string, Entry, std::less<>> byName;
  // The reverse lookup behind NameOf, which hands out views into these strings.
  std::unordered_map<std::type_index, std::string> names;
  ViewTemplates::Loader loader;
  ViewTemplates::Generation generation;
  // The generation value last seen by SetLoader or Load. A different value means the cached
  // documents are stale.
  uint64_t cachedGeneration = 0;
  // Shared pointers let a build keep its document alive when a nested Load clears the cache
  // halfway through.
  std::unordered_map<std::string, std::shared_ptr<json>> cache;
  // Number of BuildTree calls now on the stack, not the number of templates built.
  int nest = 0;
};

void RegisterBuiltins(Registry& r);

// Creates the registry on first use and never deletes it, so it stays usable while other statics
// are being destroyed. RegisterBuiltins gets the new registry as an argument because calling Reg()
// from inside this initializer would re-enter it.
Registry& Reg() {
  static Registry* r = [] {
    auto* reg = new Registry();
    RegisterBuiltins(*reg);
    return reg;
  }();
  return *r;
}

// ---- Value readers (a wrong type keeps the default) ----------------------------------------

float F(const json& j, const char* key, float def) {
  auto it = j.find(key);
  return it != j.end() && it->is_number() ? it->get<float>() : def;
}
// Accepts fractional numbers and truncates toward zero: 3.9 gives 3 and -3.9 gives -3.
int I(const json& j, const char* key, int def) {
  auto it = j.find(key);
  if (it == j.end() || !it->is_number()) return def;
  double v = it->get<double>();
  // Written as a negated range test so that NaN also falls back to the default. Values of a
  // billion or more in either direction do too, which keeps the cast below within int's range.
  if (!(v > -1e9 && v < 1e9)) return def;
  return static_cast<int>(v);
}
bool B(const json& j, const char* key, bool def) {
  auto it = j.find(key);
  return it != j.end() && it->is_boolean() ? it->get<bool>() : def;
}
std::string S(const json& j, const char* key, std::string def = {}) {
  auto it = j.find(key);
  return it != j.end() && it->is_string() ? it->get<std::string>() : def;
}
bool Has(const json& j, const char* key) { return j.contains(key); }
// Needs an array of at least two entries. Missing or non-numeric entries keep that component of
// the default, and entries past the third are ignored: [10, 20] over a default of (1, 2, 5) gives
// (10, 20, 5).
Vec3 V3(const json& j, const char* key, Vec3 def) {
  auto it = j.find(key);
  if (it == j.end() || !it->is_array() || it->size() < 2) return def;
  Vec3 v = def;
  float* out[3] = {&v.x, &v.y, &v.z};
  for (size_t i = 0; i < std::min<size_t>(3, it->size()); ++i) {
    if ((*it)[i].is_number()) *out[i] = (*it)[i].get<float>();
  }
  return v;
}
Vec2 V2(const json& j, const char* key, Vec2 def) {
  Vec3 v = V3(j, key, {def.x, def.y, 0});
  return {v.x, v.y};
}

// Maps a string to its position in names and casts that position to E, so each name table must
// follow the enum's order, starting at 0 without gaps. With {"Once", "Loop", "PingPong"}, "Loop"
// becomes value 1. An absent key is silent; an unknown name or a non-string value warns and keeps
// the default. Matching is case-sensitive.
template <class E, size_t N>
E Enum(const json& j, const char* key, E def, const std::string_view (&names)[N],
       TemplateContext& ctx) {
  auto it = j.find(key);
  if (it == j.end()) return def;
  if (it->is_string()) {
    std::string s = it->get<std::string>();
    for (size_t i = 0; i < N; ++i) {
      if (names[i] == s) return static_cast<E>(i);
    }
  }
  ctx.Warn(std::string("bad value for '") + key + "'");
  return def;
}

Pivot PivotOf(const json& j, const char* key, Pivot def, TemplateContext& ctx) {
  auto it = j.find(key);
  if (it == j.end()) return def;
  Pivot p = def;
  if (!it->is_string() || !ParsePivot(it->get<std::string>(), p)) ctx.Warn("bad pivot");
  return p;
}

// Takes hex digits with or without one leading '#'. An absent, empty or non-string value returns
// the default, and no warning is given for text that does not parse.
Color ColorOf(const json& j, const char* key, Color def) {
  std::string s = S(j, key);
  Color c = def;
  if (!s.empty()) {
    if (s[0] == '#') s.erase(0, 1);
    Color::ParseHex(s, c);
  }
  return c;
}

// Fills a pointer field from an object path, but only after the tree is complete, because the
// target may be a later sibling that does not exist yet. T comes from the field's type: an Object
// field takes the object itself, while other types take that component from it.
template <class T>
void Ref(TemplateContext& ctx, const json& j, const char* key, T*& out) {
  // The contains test must come first: operator[] on a const json requires the key to exist.
  if (!j.contains(key) || !j[key].is_string()) return;
  std::string path = j[key].get<std::string>();
  // The queued task writes through this address, so the component must still be alive at the same
  // place when RunLater runs.
  T** slot = &out;
  ctx.Later([&ctx, path, slot] {
    Object* o = ctx.Resolve(path);
    // An unresolved path leaves the field as it was. If the object exists but lacks the component,
    // the field is overwritten with the failed lookup's null.
    if (!o) {
      ctx.Warn("no object at '" + path + "'");
      return;
    }
    if constexpr (std::is_same_v<T, Object>) {
      *slot = o;
    } else {
      *slot = o->GetComponent<T>();
      if (!*slot) ctx.Warn("no such component at '" + path + "'");
    }
  });
}

// ---- Appliers ------------------------------------------------------------------------------

void ApplyWidget(UIWidget& w, const json& j, TemplateContext& ctx) {
  w.SetDepth(I(j, "depth", w.Depth()));
  w.pivot = PivotOf(j, "pivot", w.pivot, ctx);
  // Giving one dimension keeps the other: "width": 200 on a widget 100 by 50 results in a request
  // for 200 by 50.
  if (Has(j, "width") || Has(j, "height")) {
    w.SetDimensions(I(j, "width", w.Width()), I(j, "height", w.Height()));
  }
  w.color = ColorOf(j, "color", w.color);
  if (Has(j, "alpha")) w.SetAlpha(F(j, "alpha", 1));
  static constexpr std::string_view kUpdate[] = {"OnEnable", "OnUpdate", "OnStart"};
  w.updateAnchors = Enum(j, "updateAnchors", w.updateAnchors, kUpdate, ctx);
  auto it = j.find("anchor");
  if (it != j.end() && it->is_object()) {
    // Copied so that the queued task owns its own data rather than an iterator into the document.
    json a = *it;
    std::string target = S(a, "target", "$parent");
    UIWidget* wp = &w;
    // Anchoring waits for the full tree because the target can be any object in it. "$parent" is
    // the widget's direct parent, which for a template root is the object it was created under;
    // other targets are paths from the template root.
    ctx.Later([&ctx, wp, a, target] {
      Object* t = target == "$parent" ? wp->GetObject().Parent() : ctx.Resolve(target);
      if (!t) {
        ctx.Warn("anchor target '" + target + "' not found");
        return;
      }
      // Each side is a pair of exactly two numbers: a float passed as is and a second value cut to
      // int, so [0.5, 10.7] calls Set(t, 0.5, 10). A side that is absent or shaped differently is
      // skipped without a warning and keeps its current anchor.
      auto side = [&](const char* key, AnchorPoint& p) {
        auto s = a.find(key);
        if (s == a.end() || !s->is_array() || s->size() != 2) return;
        if (!(*s)[0].is_number() || !(*s)[1].is_number()) return;
        p.Set(t, (*s)[0].get<float>(), (*s)[1].get<int>());
      };
      side("left", wp->leftAnchor);
      side("right", wp->rightAnchor);
      side("bottom", wp->bottomAnchor);
      side("top", wp->topAnchor);
    });
  }
}

// Makes the registry entry for a widget type. The returned lambda captures only a function
// pointer; a null extra means the type has no keys beyond the common ones.
template <class T>
Registry::Entry Widget(void (*extra)(T&, const json&, TemplateContext&)) {
  return {typeid(T), [extra](Object& o, const json& j, TemplateContext& ctx) -> engine::Component* {
            T* w = o.AddComponent<T>();
            ApplyWidget(*w, j, ctx);
            if (extra) extra(*w, j, ctx);
            return w;
          }};
}

// The same as Widget but without the common widget keys, for components that are not widgets or
// that, like UIPanel, read their own depth and alpha.
template <class T>
Registry::Entry Plain(void (*extra)(T&, const json&, TemplateContext&)) {
  return {typeid(T), [extra](Object& o, const json& j, TemplateContext& ctx) -> engine::Component* {
            T* c = o.AddComponent<T>();
            if (extra) extra(*c, j, ctx);
            return c;
          }};
}

// Keys shared by the tweens; the vector, number and colour appliers call it before reading their
// own from and to.
void ApplyTween(UITweener& t, const json& j, TemplateContext& ctx) {
  t.duration = F(j, "duration", t.duration);
  t.delay = F(j, "delay", t.delay);
  t.ignoreTimeScale = B(j, "ignoreTimeScale", t.ignoreTimeScale);
  t.tweenGroup = I(j, "tweenGroup", t.tweenGroup);
  static constexpr std::string_view kStyle[] = {"Once", "Loop", "PingPong"};
  static constexpr std::string_view kMethod[] = {"Linear", "EaseIn", "EaseOut", "EaseInOut"};
  t.style = Enum(j, "style", t.style, kStyle, ctx);
  t.method = Enum(j, "method", t.method, kMethod, ctx);
}

// ---- The built-in components: how a template key reads into each ---------------------------

void ApplyUILabel(UILabel& l, const json& j, TemplateContext& ctx) {
  static constexpr std::string_view kOverflow[] = {"ShrinkContent", "ClampContent", "ResizeFreely",
                                                   "ResizeHeight"};
  static constexpr std::string_view kAlign[] = {"Automatic", "Left", "Center", "Right",
                                                "Justified"};
  l.font = S(j, "font", l.font);
  l.bitmapGlyphs = S(j, "bitmapGlyphs", l.bitmapGlyphs);
  l.SetFontSize(I(j, "fontSize", l.FontSize()));
  l.SetSpacing(I(j, "spacingX", l.SpacingX()), I(j, "spacingY", l.SpacingY()));
  l.SetAlignment(Enum(j, "alignment", l.GetAlignment(), kAlign, ctx));
  l.SetMaxLineCount(I(j, "maxLines", l.MaxLineCount()));
  l.SetOverflowWidth(I(j, "overflowWidth", l.OverflowWidth()));
  l.SetOverflowEllipsis(B(j, "ellipsis", l.OverflowEllipsis()));
  l.SetSupportEncoding(B(j, "encoding", l.SupportEncoding()));
  l.SetOverflow(Enum(j, "overflow", l.GetOverflow(), kOverflow, ctx));
  l.SetText(S(j, "text", l.Text()));
}

void ApplyUISprite(UISprite& s, const json& j, TemplateContext& ctx) {
  static constexpr std::string_view kType[] = {"Simple", "Sliced", "Tiled", "Filled", "Advanced"};
  s.type = Enum(j, "spriteType", s.type, kType, ctx);
  // The atlas must be handled before the sprite, because the sprite lookup below depends on
  // whether one is set.
  std::string atlas = S(j, "atlas");
  if (!atlas.empty()) {
    s.SetAtlas(UIAtlas::Find(atlas));
    if (!s.Atlas()) ctx.Warn("unknown atlas '" + atlas + "'");
  }
  std::string sprite = S(j, "sprite");
  if (!sprite.empty()) {
    // With an atlas the name is set directly. Without one, including after an unknown atlas name,
    // the sprite is looked for across atlases instead.
    if (s.Atlas()) {
      s.SetSpriteName(sprite);
    } else {
      s.SetSpriteFromAtlases(sprite);
    }
  }
  s.SetFillAmount(F(j, "fillAmount", s.FillAmount()));
  s.invert = B(j, "invert", s.invert);
  // Last, so that it works on the sprite and type chosen above and after any width and height from
  // ApplyWidget.
  if (B(j, "pixelPerfect", false)) s.MakePixelPerfect();
}

void ApplyUITexture(UITexture& t, const json& j, TemplateContext&) {
  t.mainTexture = S(j, "texture", t.mainTexture);
  t.textureWidth = I(j, "textureWidth", t.textureWidth);
  t.textureHeight = I(j, "textureHeight", t.textureHeight);
  t.grey = B(j, "grey", t.grey);
}

void ApplyUIPanel(UIPanel& p, const json& j, TemplateContext& ctx) {
  static constexpr std::string_view kClip[] = {"None", "SoftClip", "ConstrainButDontClip"};
  p.depth = I(j, "depth", p.depth);
  p.alpha = F(j, "alpha", p.alpha);
  p.sortingOrder = I(j, "sortingOrder", p.sortingOrder);
  p.renderQueue = I(j, "renderQueue", p.renderQueue);
  p.clipping = Enum(j, "clipping", p.clipping, kClip, ctx);
  auto it = j.find("clip");
  // Only a list of exactly four is used. Unlike V3, a non-numeric entry becomes 0 here instead of
  // keeping the old value: [0, 0, "x", 300] gives {0, 0, 0, 300}.
  if (it != j.end() && it->is_array() && it->size() == 4) {
    float v[4];
    for (int i = 0; i < 4; ++i) v[i] = (*it)[i].is_number() ? (*it)[i].get<float>() : 0.0f;
    p.baseClipRegion = {v[0], v[1], v[2], v[3]};
  }
  p.clipSoftness = V2(j, "softness", p.clipSoftness);
  Vec2 off = V2(j, "clipOffset", p.ClipOffset());
  p.SetClipOffset(off);
}

void ApplyUIRoot(UIRoot& u, const json& j, TemplateContext& ctx) {
  static constexpr std::string_view kStyle[] = {"Flexible", "Constrained", "ConstrainedOnMobiles"};
  u.scalingStyle = Enum(j, "scaling", u.scalingStyle, kStyle, ctx);
  u.manualWidth = I(j, "manualWidth", u.manualWidth);
  u.manualHeight = I(j, "manualHeight", u.manualHeight);
  u.fitWidth = B(j, "fitWidth", u.fitWidth);
  u.fitHeight = B(j, "fitHeight", u.fitHeight);
}

void ApplyUICamera(UICamera& c, const json& j, TemplateContext&) {
  c.depth = F(j, "depth", c.depth);
  c.eventReceiverMask = I(j, "mask", c.eventReceiverMask);
  c.orthographicSize = F(j, "orthographicSize", c.orthographicSize);
}

void ApplyBoxCollider(BoxCollider& b, const json& j, TemplateContext&) {
  // An explicit size stops the collider from following its widget. A center without a size is
  // ignored.
  if (Has(j, "size")) {
    b.followWidget = false;
    b.size = V3(j, "size", b.size);
    b.center = V3(j, "center", b.center);
  }
}

void ApplyUIButton(UIButton& b, const json& j, TemplateContext& ctx) {
  b.SetNormalSprite(S(j, "normalSprite", b.NormalSprite()));
  b.hoverSprite = S(j, "hoverSprite", b.hoverSprite);
  b.pressedSprite = S(j, "pressedSprite", b.pressedSprite);
  b.disabledSprite = S(j, "disabledSprite", b.disabledSprite);
  Ref(ctx, j, "target", b.tweenTarget);
}

void ApplyUIToggle(UIToggle& t, const json& j, TemplateContext& ctx) {
  t.group = I(j, "group", t.group);
  t.startsActive = B(j, "startsActive", t.startsActive);
  t.optionCanBeNone = B(j, "optionCanBeNone", t.optionCanBeNone);
  Ref(ctx, j, "activeSprite", t.activeSprite);
}

// A progress bar and a slider read the same keys.
template <class Bar>
void ApplyBar(Bar& p, const json& j, TemplateContext& ctx) {
  static constexpr std::string_view kFill[] = {"LeftToRight", "RightToLeft", "BottomToTop",
                                               "TopToBottom"};
  p.fillDirection = Enum(j, "fill", p.fillDirection, kFill, ctx);
  p.numberOfSteps = I(j, "steps", p.numberOfSteps);
  Ref(ctx, j, "foreground", p.foregroundWidget);
  Ref(ctx, j, "background", p.backgroundWidget);
  Ref(ctx, j, "thumb", p.thumb);
  if (Has(j, "value")) {
    float v = F(j, "value", 1);
    Bar* pp = &p;
    // Deferred behind the three Ref calls above. The queue runs in order, so the foreground,
    // background and thumb pointers are filled before SetValue runs. A value that is present but
    // not a number is applied as 1.
    ctx.Later([pp, v] { pp->SetValue(v); });
  }
}

void ApplyUIScrollBar(UIScrollBar& s, const json& j, TemplateContext& ctx) {
  Ref(ctx, j, "foreground", s.foregroundWidget);
  Ref(ctx, j, "background", s.backgroundWidget);
  s.SetBarSize(F(j, "barSize", s.BarSize()));
  if (Has(j, "value")) s.SetValue(F(j, "value", 0));
}

void ApplyUIGrid(UIGrid& g, const json& j, TemplateContext& ctx) {
  static constexpr std::string_view kArr[] = {"Horizontal", "Vertical", "CellSnap"};
  static constexpr std::string_view kSort[] = {"None", "Alphabetic", "Horizontal", "Vertical",
                                               "Custom"};
  g.arrangement = Enum(j, "arrangement", g.arrangement, kArr, ctx);
  g.sorting = Enum(j, "sorting", g.sorting, kSort, ctx);
  g.pivot = PivotOf(j, "pivot", g.pivot, ctx);
  g.maxPerLine = I(j, "maxPerLine", g.maxPerLine);
  g.cellWidth = F(j, "cellWidth", g.cellWidth);
  g.cellHeight = F(j, "cellHeight", g.cellHeight);
  g.animateSmoothly = B(j, "animateSmoothly", g.animateSmoothly);
  g.hideInactive = B(j, "hideInactive", g.hideInactive);
  g.keepWithinPanel = B(j, "keepWithinPanel", g.keepWithinPanel);
}

void ApplyUITable(UITable& t, const json& j, TemplateContext& ctx) {
  static constexpr std::string_view kDir[] = {"Down", "Up"};
  static constexpr std::string_view kSort[] = {"None", "Alphabetic", "Horizontal", "Vertical",
                                               "Custom"};
  t.columns = I(j, "columns", t.columns);
  t.direction = Enum(j, "direction", t.direction, kDir, ctx);
  t.sorting = Enum(j, "sorting", t.sorting, kSort, ctx);
  t.pivot = PivotOf(j, "pivot", t.pivot, ctx);
  t.cellAlignment = PivotOf(j, "cellAlignment", t.cellAlignment, ctx);
  t.hideInactive = B(j, "hideInactive", t.hideInactive);
  t.keepWithinPanel = B(j, "keepWithinPanel", t.keepWithinPanel);
  t.padding = V2(j, "padding", t.padding);
}

void ApplyUIScrollView(UIScrollView& s, const json& j, TemplateContext& ctx) {
  static constexpr std::string_view kMove[] = {"Horizontal", "Vertical", "Unrestricted", "Custom"};
  static constexpr std::string_view kDrag[] = {"None", "Momentum", "MomentumAndSpring"};
  s.movement = Enum(j, "movement", s.movement, kMove, ctx);
  s.dragEffect = Enum(j, "dragEffect", s.dragEffect, kDrag, ctx);
  s.customMovement = V2(j, "customMovement", s.customMovement);
  s.contentPivot = PivotOf(j, "contentPivot", s.contentPivot, ctx);
  s.restrictWithinPanel = B(j, "restrictWithinPanel", s.restrictWithinPanel);
  s.disableDragIfFits = B(j, "disableDragIfFits", s.disableDragIfFits);
  s.smoothDragStart = B(j, "smoothDragStart", s.smoothDragStart);
  s.momentumAmount = F(j, "momentumAmount", s.momentumAmount);
  s.scrollWheelFactor = F(j, "scrollWheelFactor", s.scrollWheelFactor);
  Ref(ctx, j, "horizontalScrollBar", s.horizontalScrollBar);
  Ref(ctx, j, "verticalScrollBar", s.verticalScrollBar);
}

void ApplyUIDragScrollView(UIDragScrollView& d, const json& j, TemplateContext& ctx) {
  Ref(ctx, j, "scrollView", d.scrollView);
}

void ApplyUIWrapContent(UIWrapContent& w, const json& j, TemplateContext&) {
  w.itemSize = I(j, "itemSize", w.itemSize);
  w.cullContent = B(j, "cullContent", w.cullContent);
  w.minIndex = I(j, "minIndex", w.minIndex);
  w.maxIndex = I(j, "maxIndex", w.maxIndex);
  w.hideInactive = B(j, "hideInactive", w.hideInactive);
}

void ApplyUIInput(UIInput& in, const json& j, TemplateContext& ctx) {
  static constexpr std::string_view kVal[] = {"None",     "Integer", "Float",   "Alphanumeric",
                                              "Username", "Name",    "Filename"};
  static constexpr std::string_view kType[] = {"Standard", "AutoCorrect", "Password"};
  static constexpr std::string_view kRet[] = {"Default", "Submit", "NewLine"};
  in.validation = Enum(j, "validation", in.validation, kVal, ctx);
  in.inputType = Enum(j, "inputType", in.inputType, kType, ctx);
  in.onReturnKey = Enum(j, "onReturnKey", in.onReturnKey, kRet, ctx);
  in.characterLimit = I(j, "characterLimit", in.characterLimit);
  in.selectAllTextOnFocus = B(j, "selectAllTextOnFocus", in.selectAllTextOnFocus);
  in.submitOnUnselect = B(j, "submitOnUnselect", in.submitOnUnselect);
  Ref(ctx, j, "label", in.label);
  std::string value = S(j, "value");
  UIInput* ip = &in;
  // Queued after the label reference so that the label is connected when Set runs. An empty value
  // queues nothing.
  if (!value.empty()) ctx.Later([ip, value] { ip->Set(value, false); });
}

// Tweens between two vectors, and between two numbers.
template <class Tween>
void ApplyVectorTween(Tween& t, const json& j, TemplateContext& ctx) {
  ApplyTween(t, j, ctx);
  t.from = V3(j, "from", t.from);
  t.to = V3(j, "to", t.to);
}

template <class Tween>
void ApplyNumberTween(Tween& t, const json& j, TemplateContext& ctx) {
  ApplyTween(t, j, ctx);
  t.from = F(j, "from", t.from);
  t.to = F(j, "to", t.to);
}

// Adds one key to the vector tween, whose from and to follow V3's rules, so a two-element list
// changes only x and y.
void ApplyTweenPosition(TweenPosition& t, const json& j, TemplateContext& ctx) {
  ApplyVectorTween(t, j, ctx);
  t.worldSpace = B(j, "worldSpace", t.worldSpace);
}

void ApplyTweenColor(TweenColor& t, const json& j, TemplateContext& ctx) {
  ApplyTween(t, j, ctx);
  t.from = ColorOf(j, "from", t.from);
  t.to = ColorOf(j, "to", t.to);
}

void ApplySpringPosition(SpringPosition& s, const json& j, TemplateContext&) {
  s.target = V3(j, "target", s.target);
  s.strength = F(j, "strength", s.strength);
  s.worldSpace = B(j, "worldSpace", s.worldSpace);
}

// Every component a template may name, under the name it is written with.
void RegisterBuiltins(Registry& r) {
  const std::pair<const char*, Registry::Entry> builtins[] = {
      {"UIWidget", Widget<UIWidget>(nullptr)},
      {"UILabel", Widget<UILabel>(ApplyUILabel)},
      {"UISprite", Widget<UISprite>(ApplyUISprite)},
      {"UITexture", Widget<UITexture>(ApplyUITexture)},
      {"UIPanel", Plain<UIPanel>(ApplyUIPanel)},
      {"UIRoot", Plain<UIRoot>(ApplyUIRoot)},
      {"UICamera", Plain<UICamera>(ApplyUICamera)},
      {"BoxCollider", Plain<BoxCollider>(ApplyBoxCollider)},
      {"UIButton", Plain<UIButton>(ApplyUIButton)},
      {"UIEventTrigger", Plain<UIEventTrigger>(nullptr)},
      {"UIToggle", Plain<UIToggle>(ApplyUIToggle)},
      {"UIProgressBar", Plain<UIProgressBar>(ApplyBar<UIProgressBar>)},
      {"UISlider", Plain<UISlider>(ApplyBar<UISlider>)},
      {"UIScrollBar", Plain<UIScrollBar>(ApplyUIScrollBar)},
      {"UIGrid", Plain<UIGrid>(ApplyUIGrid)},
      {"UITable", Plain<UITable>(ApplyUITable)},
      {"UIScrollView", Plain<UIScrollView>(ApplyUIScrollView)},
      {"UICenterOnChild", Plain<UICenterOnChild>(nullptr)},
      {"UIDragScrollView", Plain<UIDragScrollView>(ApplyUIDragScrollView)},
      {"UIWrapContent", Plain<UIWrapContent>(ApplyUIWrapContent)},
      {"UIInput", Plain<UIInput>(ApplyUIInput)},
      {"TweenPosition", Plain<TweenPosition>(ApplyTweenPosition)},
      {"TweenScale", Plain<TweenScale>(ApplyVectorTween<TweenScale>)},
      {"TweenRotation", Plain<TweenRotation>(ApplyVectorTween<TweenRotation>)},
      {"TweenAlpha", Plain<TweenAlpha>(ApplyNumberTween<TweenAlpha>)},
      {"TweenColor", Plain<TweenColor>(ApplyTweenColor)},
      {"TweenOrthoSize", Plain<TweenOrthoSize>(ApplyNumberTween<TweenOrthoSize>)},
      {"TweenWidth", Plain<TweenWidth>(ApplyNumberTween<TweenWidth>)},
      {"SpringPosition", Plain<SpringPosition>(ApplySpringPosition)},
  };
  for (const auto& [name, entry] : builtins) {
    r.names.emplace(entry.type, name);
    r.byName.emplace(name, entry);
  }
}

// ---- Building ------------------------------------------------------------------------------

bool Build(engine::Engine& engine, const json& node, Object* parent, TemplateContext* ctx,
           int depth, Object** out);

// Builds one template in three steps: create the tree under an inactive root, run the queued
// references, then apply the root's "active" key. Switching the root on earlier would activate
// components whose references are still unset. With show false the root stays inactive whatever
// its "active" key says, and the caller has to switch it on.
Object* BuildTree(engine::Engine& engine, const json& node, Object* parent, std::string_view source,
                  bool show = true) {
  Registry& r = Reg();
  // Returning null here makes an including template log a warning and put a plain object in the
  // nested one's place.
  if (r.nest >= kMaxTemplateNest) {
    engine::log::Error("view template nesting too deep at " + std::string(source));
    return nullptr;
  }
  ++r.nest;
  Object* root = nullptr;
  // Queued tasks hold a reference to this local, so they must run before it goes out of scope;
  // RunLater below does that.
  TemplateContext ctx(nullptr);
  ctx.sourcePath = std::string(source);
  bool ok = Build(engine, node, parent, &ctx, 0, &root);
  if (ok && root) {
    ctx.RunLater();
    if (show) root->SetActive(B(node, "active", true));
  } else if (root) {
    engine.Destroy(root);
    root = nullptr;
  }
  --r.nest;
  return root;
}

// Creates one node and, recursively, its children. A false result comes only from the two checks
// at the top, before any object exists, so there is nothing to clean up. Problems further down are
// warned about and the build goes on.
bool Build(engine::Engine& engine, const json& node, Object* parent, TemplateContext* ctx,
           int depth, Object** out) {
  if (!node.is_object()) {
    ctx->Warn("an object must be a JSON object");
    return false;
  }
  if (depth > kMaxDepth) {
    ctx->Warn("objects nested too deep");
    return false;
  }
  Object* o = nullptr;
  std::string nested = S(node, "template");
  if (!nested.empty()) {
    // A child that is another template, optionally renamed and moved.
    o = ViewTemplates::Instantiate(engine, nested, parent);
    // A missing nested template is replaced by a plain object, so this node's transform,
    // components and children still have somewhere to go.
    if (!o) {
      ctx->Warn("nested template '" + nested + "' missing");
      o = engine.CreateObject(S(node, "name", "GameObject"), parent);
    }
    // Without a "name" key the object keeps the name its own template gave it.
    if (Has(node, "name")) o->SetName(S(node, "name"));
    // Keep it inactive like the rest of the tree until the root is switched on.
    bool active = B(node, "active", o->ActiveSelf());
    // The nested build has already applied its own "active" key, and that state is the default
    // here, so the including node changes it only by writing the key itself. At depth 0 the object
    // goes back to inactive and BuildTree decides at the end.
    if (depth == 0) {
      o->SetActive(false);
    } else {
      o->SetActive(active);
    }
  } else {
    o = engine.CreateObject(S(node, "name", "GameObject"), parent);
    if (depth == 0) {
      o->SetActive(false);
    } else {
      o->SetActive(B(node, "active", true));
    }
  }
  // The context can only be given its root now. This must happen before the components are
  // applied, because they queue tasks on the context and replacing it later would drop them.
  if (depth == 0) {
    *ctx = TemplateContext(o);
    ctx->sourcePath = ctx->sourcePath.empty() ? "<text>" : ctx->sourcePath;
    *out = o;
  }
  // An omitted layer is inherited from the parent, even for a nested template whose root set its
  // own. Position and scale default to the current values instead, so a nested template keeps its
  // own placement unless this node overrides it.
  o->SetLayer(I(node, "layer", parent ? parent->Layer() : o->Layer()));
  if (Has(node, "tag")) o->SetTag(S(node, "tag"));
  o->SetLocalPosition(V3(node, "position", o->LocalPosition()));
  // Set only when the key is present; missing components are then 0, so [0, 90] gives (0, 90, 0).
  if (Has(node, "rotation")) o->SetLocalEulerAngles(V3(node, "rotation", {}));
  o->SetLocalScale(V3(node, "scale", o->LocalScale()));

  auto comps = node.find("components");
  if (comps != node.end()) {
    if (!comps->is_array()) {
      ctx->Warn("'components' must be a list");
    } else {
      for (const json& c : *comps) {
        // An entry that is not an object, or has no string type, is looked up under the empty name
        // and normally ends in the warning below.
        std::string type = c.is_object() ? S(c, "type") : std::string();
        auto it = Reg().byName.find(type);
        if (it == Reg().byName.end()) {
          ctx->Warn("unknown component kind '" + type + "'");
          continue;
        }
        engine::Component* comp = it->second.applier(*o, c, *ctx);
        // Applied after the component has read its keys. Without an "enabled" key its state is
        // left alone.
        if (comp && Has(c, "enabled")) comp->SetEnabled(B(c, "enabled", true));
      }
    }
  }
  auto kids = node.find("children");
  if (kids != node.end()) {
    if (!kids->is_array()) {
      ctx->Warn("'children' must be a list");
    } else {
      for (const json& k : *kids) {
        Object* child = nullptr;
        // A child that cannot be built is skipped, while its siblings and this node carry on.
        if (!Build(engine, k, o, ctx, depth + 1, &child)) continue;
      }
    }
  }
  return true;
}

}  // namespace

// Paths start at the root of the template being built, so a nested template resolves names within
// its own tree, not the including one. An empty path means the root itself; with no root the
// result is null.
engine::Object* TemplateContext::Resolve(std::string_view path) const {
  if (!root_) return nullptr;
  if (path.empty()) return root_;
  return root_->Find(path);
}

// Runs tasks in the order they were queued. ApplyBar and ApplyUIInput rely on that to have their
// references filled before a value is set.
void TemplateContext::RunLater() {
  for (size_t i = 0; i < later_.size(); ++i) later_[i]();
  later_.clear();
}

void TemplateContext::Warn(std::string_view message) const {
  engine::log::Warning("view template " + sourcePath + ": " + std::string(message));
}

void ViewTemplates::SetLoader(Loader loader, Generation generation) {
  Registry& r = Reg();
  r.loader = std::move(loader);
  r.generation = std::move(generation);
  // Read through the stored copy because the parameter has been moved from. Starting from the
  // current generation avoids a needless cache clear on the first Load.
  r.cachedGeneration = r.generation ? r.generation() : 0;
  // Documents from the previous loader must not be served under the new one.
  r.cache.clear();
}

bool ViewTemplates::HasLoader() { return static_cast<bool>(Reg().loader); }

// Keeps a pointer to resources, so that object must outlive the loader. No generation function is
// given, so changed files are picked up only after ClearCache or another SetLoader.
void ViewTemplates::UseResources(const engine::Resources& resources) {
  const engine::Resources* res = &resources;
  SetLoader([res](std::string_view path) { return res->LoadText(path, "json"); });
}

void ViewTemplates::ClearCache() { Reg().cache.clear(); }

namespace {
// Returns the parsed document for a path, or null when there is no loader, no text, or no valid
// top-level object. Only successes are cached, so a failing path asks the loader again on each
// call.
std::shared_ptr<json> Load(std::string_view path) {
  Registry& r = Reg();
  if (r.generation) {
    // Compared on every call, before the cache is consulted, so one change of generation drops all
    // documents and not just the one asked for.
    if (const uint64_t now = r.generation(); now != r.cachedGeneration) {
      r.cache.clear();
      r.cachedGeneration = now;
    }
  }
  std::string key(path);
  auto it = r.cache.find(key);
  if (it != r.cache.end()) return it->second;
  if (!r.loader) return nullptr;
  std::optional<std::string> text = r.loader(path);
  if (!text) return nullptr;
  // The final false turns off exceptions; malformed text yields a discarded value, which the next
  // test catches.
  json j = json::parse(*text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    engine::log::Error("view template " + key + " is not a JSON object");
    return nullptr;
  }
  auto p = std::make_shared<json>(std::move(j));
  r.cache[key] = p;
  return p;
}
}  // namespace

// Loads and parses the document, which leaves it cached for a following Instantiate. Malformed
// JSON counts as not existing and logs an error.
bool ViewTemplates::Exists(std::string_view path) { return Load(path) != nullptr; }

engine::Object* ViewTemplates::Instantiate(engine::Engine& engine, std::string_view path,
                                           engine::Object* parent) {
  // This local pointer keeps the document alive for the whole build, whatever nested templates do
  // to the cache.
  std::shared_ptr<json> j = Load(path);
  if (!j) return nullptr;
  return BuildTree(engine, *j, parent, path);
}

engine::Object* ViewTemplates::InstantiateHidden(engine::Engine& engine, std::string_view path,
                                                 engine::Object* parent) {
  std::shared_ptr<json> j = Load(path);
  if (!j) return nullptr;
  return BuildTree(engine, *j, parent, path, false);
}

// Parses on each call and bypasses the cache, so building the same text repeatedly costs a parse
// every time. Templates nested in the text still go through the loader.
engine::Object* ViewTemplates::InstantiateText(engine::Engine& engine, std::string_view jsonText,
                                               engine::Object* parent,
                                               std::string_view sourcePath) {
  json j = json::parse(jsonText, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    engine::log::Error("view template " + std::string(sourcePath) + " is not a JSON object");
    return nullptr;
  }
  return BuildTree(engine, j, parent, sourcePath);
}

// Registering an existing name replaces its applier, built-ins included. The old entry is erased
// first because emplace would leave it in place, and name is moved from only in the last step,
// after both earlier uses.
void ViewTemplates::RegisterComponentType(std::string name, std::type_index type,
                                          ComponentApplier applier) {
  Registry& r = Reg();
  r.names[type] = name;
  r.byName.erase(name);
  r.byName.emplace(std::move(name), Registry::Entry{type, std::move(applier)});
}

std::string_view ViewTemplates::NameOf(const engine::Component& c) { return NameOf(typeid(c)); }

// Matches the exact type, so a class derived from a registered one is not found under its base's
// name. An unregistered type gives an empty view. The view points into the registry and should not
// be kept across a new registration of the same type.
std::string_view ViewTemplates::NameOf(std::type_index type) {
  Registry& r = Reg();
  auto it = r.names.find(type);
  return it == r.names.end() ? std::string_view() : std::string_view(it->second);
}

// These readers forward to the ones used by the built-in appliers, so custom components follow the
// same rules for defaults and wrong types.
float TemplateValues::Float(const json& j, const char* key, float def) { return F(j, key, def); }
int TemplateValues::Int(const json& j, const char* key, int def) { return I(j, key, def); }
bool TemplateValues::Bool(const json& j, const char* key, bool def) { return B(j, key, def); }
std::string TemplateValues::String(const json& j, const char* key, std::string def) {
  return S(j, key, std::move(def));
}
// Entries that are not strings are dropped, so positions can shift: ["a", 3, "b"] returns "a" and
// "b".
std::vector<std::string> TemplateValues::Strings(const json& j, const char* key) {
  std::vector<std::string> out;
  auto it = j.find(key);
  if (it == j.end() || !it->is_array()) return out;
  for (const auto& e : *it)
    if (e.is_string()) out.push_back(e.get<std::string>());
  return out;
}
Vec3 TemplateValues::Vector3(const json& j, const char* key, Vec3 def) { return V3(j, key, def); }

// The counterpart of Enum for name lists known only at run time. It returns the index in names, so
// "High" in {"Low", "High"} gives 1, with the same warning and default for anything unrecognised.
int TemplateValues::Named(const json& j, const char* key, int def,
                          std::span<const std::string_view> names, TemplateContext& ctx) {
  auto it = j.find(key);
  if (it == j.end()) return def;
  if (it->is_string()) {
    auto at = std::find(names.begin(), names.end(), it->get<std::string>());
    if (at != names.end()) return static_cast<int>(at - names.begin());
  }
  ctx.Warn(std::string("bad value for '") + key + "'");
  return def;
}

// Lets a custom applier act on another object of the template once the tree is complete. If the
// path does not resolve, use is never called and a warning is logged. Whatever use captures must
// live until the queue runs.
void TemplateValues::Later(TemplateContext& ctx, const std::string& path,
                           std::function<void(engine::Object&)> use) {
  ctx.Later([&ctx, path, use = std::move(use)] {
    Object* o = ctx.Resolve(path);
    if (!o) {
      ctx.Warn("no object at '" + path + "'");
      return;
    }
    use(*o);
  });
}

engine::Object* AddChild(engine::Object& parent, std::string_view templatePath) {
  engine::Object* o = ViewTemplates::Instantiate(parent.GetEngine(), templatePath, &parent);
  // Overrides even a layer written in the template, but only on the new root; its descendants keep
  // the layers they were built with.
  if (o) o->SetLayer(parent.Layer());
  return o;
}

// Falls back to an empty child when the template cannot be built, so callers get an object either
// way. It is switched on explicitly because the template's own "active" key may have left it off.
engine::Object& AddQuestNaviEffect(engine::Object& parent) {
  engine::Object* o = AddChild(parent, "UI/MyTown/Common/QuestEff");
  if (!o) o = parent.CreateChild("QuestEff");
  o->SetActive(true);
  return *o;
}

}  // namespace widgets
