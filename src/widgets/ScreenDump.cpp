/*
 * Writes the active objects of a running engine as lines of text, and plays scripted touches on
 * objects named by the same paths. Dump walks the tree from the roots, gathers one entry for each
 * object worth a line, sorts them by depth and adds the screen, popup and sound lines.
 * ScreenDriver finds its target through FindWidget, which reads the paths WidgetPath writes, then
 * sends touches to UICamera, queues them on the engine's input (Pinch, Back) or calls the input
 * field itself (Type, Submit). The gate, popup provider and figure writers are static, so all
 * engines and drivers share them.
 */
#include "widgets/ScreenDump.h"

#include "engine/Audio.h"

#include "base/Text.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>

#include "engine/Animation.h"
#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Object.h"
#include "engine/Renderer.h"
#include "engine/Screen.h"
#include "widgets/ClippedScroll.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Markup.h"
#include "widgets/Sprite.h"
#include "widgets/UICamera.h"
#include "widgets/UIInput.h"
#include "widgets/View.h"
#include "widgets/ViewTemplate.h"
#include "widgets/Widget.h"

namespace widgets {

using engine::Object;
using engine::Vec2;
using engine::Vec3;

namespace {
// A function-local static is built on first use, so it can be set during static initialisation of
// another file whatever the order. The same goes for the two below.
ScreenDriver::Gate& TheGate() {
  static ScreenDriver::Gate g;
  return g;
}

ScreenDump::PopupProvider& Provider() {
  static ScreenDump::PopupProvider p;
  return p;
}

// The map is sorted by name, so figures are added to a line in the same order whatever order their
// writers were registered in.
std::map<std::string, ScreenDump::FigureWriter>& FigureWriters() {
  static std::map<std::string, ScreenDump::FigureWriter> w;
  return w;
}

// The index counts the live siblings of the same name that come earlier: three children called
// Item become Item, Item[1] and Item[2]. Destroyed ones are passed over, as FindWidget does among
// the roots, so that both count alike.
std::string Segment(const Object& o, const std::vector<Object*>& siblings) {
  int index = 0;
  for (Object* s : siblings) {
    if (s == &o) break;
    if (!s->IsDestroyed() && s->Name() == o.Name()) ++index;
  }
  return index == 0 ? o.Name() : o.Name() + "[" + std::to_string(index) + "]";
}

std::string Quote(std::string_view s) {
  std::string out;
  base::AppendQuoted(out, s);
  return out;
}

// The "[url=...]...[/url]" runs of a text, in order; an unclosed one runs to the end.
std::vector<std::string_view> Links(std::string_view text) {
  std::vector<std::string_view> out;
  for (size_t at = text.find("[url="); at != std::string_view::npos; at = text.find("[url=", at)) {
    const size_t close = text.find("[/url]", at);
    // The 6 is the length of "[/url]". The search goes on from end, so a "[url=" inside an open
    // link belongs to that link and is not listed on its own.
    const size_t end = close == std::string_view::npos ? text.size() : close + 6;
    out.push_back(text.substr(at, end - at));
    at = end;
  }
  return out;
}

// The mark ShowMarkerOnDump puts on a bare object.
class MarkerOnDump : public engine::Clonable<MarkerOnDump> {};

// One line of the dump with its sort keys; order is the number in which the walk reached the
// object and settles ties.
struct Entry {
  int panelDepth;
  int widgetDepth;
  size_t order;
  std::string line;
};

// Walks depth first, a parent before its children. An inactive object ends the walk there, so its
// whole subtree is left out. An object that earns no line itself still has its children visited.
void Collect(Object& o, std::vector<Entry>& out, size_t& order) {
  if (!o.ActiveInHierarchy()) return;
  std::vector<std::string> kinds;
  bool interactive = false;
  for (engine::Component* c : o.Components()) {
    std::string_view n = ViewTemplates::NameOf(*c);
    // A collider alone does not earn an object a line; an event handler does, under the name
    // "Handler" if nothing else names it.
    if (!n.empty() && n != "BoxCollider") kinds.emplace_back(n);
    if (dynamic_cast<UIEventHandler*>(c)) interactive = true;
  }
  // A bare object whose being on is the state it shows (a mark, a notice) still gets its line.
  if (kinds.empty() && !interactive && o.GetComponent<MarkerOnDump>()) kinds.emplace_back("Marker");
  if (!kinds.empty() || interactive) {
    if (kinds.empty()) kinds.emplace_back("Handler");
    auto* panel = o.GetComponentInParent<UIPanel>(true);
    auto* widget = o.GetComponent<UIWidget>();
    // Without a panel the panel depth counts as 0. Without a widget the depth is INT_MIN, which
    // sorts the object ahead of the widgets at the same panel depth. order only advances for
    // objects that get a line.
    Entry e{panel ? panel->depth : 0, widget ? widget->Depth() : INT_MIN, order++, {}};
    std::string line = WidgetPath(o) + " ";
    std::string links;
    for (size_t i = 0; i < kinds.size(); ++i) line += (i ? "," : "") + kinds[i];
    if (widget) {
      line += " depth=" + std::to_string(e.panelDepth) + "/" + std::to_string(widget->Depth());
    } else if (panel && panel->GetObject().GetComponent<UIPanel>() == o.GetComponent<UIPanel>()) {
      // panel was looked up through the parents, so this is kept for the object that holds the
      // panel itself; its children would only repeat an inherited depth.
      line += " depth=" + std::to_string(e.panelDepth);
    }
    if (auto* l = o.GetComponent<UILabel>()) {
      std::string shown = l->ShownText();
      // With SupportEncoding off the text is written as it stands, brackets included, and no links
      // are looked for.
      line += " text=" + Quote(l->SupportEncoding() ? StripMarkup(shown) : shown);
      // A link reads as plain text once its mark-up is gone: each one ends the line as written.
      if (l->SupportEncoding())
        for (std::string_view link : Links(shown)) links += " link=" + Quote(link);
    }
    if (auto* s = o.GetComponent<UISprite>()) {
      if (!s->SpriteName().empty()) line += " sprite=" + s->SpriteName();
      // Which sheet it comes from: a sprite may move to another atlas of its group.
      if (!s->SpriteName().empty() && s->Atlas()) line += " atlas=" + s->Atlas()->Name();
    }
    if (auto* tex = o.GetComponent<UITexture>()) {
      if (!tex->mainTexture.empty()) line += " texture=" + tex->mainTexture;
      // Drawn in greys: a picture of something not owned or not open.
      if (tex->grey) line += " grey";
    }
    if (auto* t = o.GetComponent<UIToggle>()) line += t->Value() ? " toggle=on" : " toggle=off";
    if (auto* a = o.GetComponent<engine::Animation>(); a && a->IsPlaying())
      line += " clip=" + a->CurrentClip();
    if (auto* p = o.GetComponent<UIProgressBar>()) line += " value=" + DumpFixed2(p->Value());
    if (auto* in = o.GetComponent<UIInput>()) line += " input=" + Quote(in->Value());
    // A button answers for itself through IsEnabled; the collider is looked at only when there is
    // no button.
    if (auto* b = o.GetComponent<UIButton>()) {
      if (!b->IsEnabled()) line += " disabled";
    } else if (auto* c = o.GetComponent<BoxCollider>();
               c && !c->Enabled() && o.GetComponent<UIInput>()) {
      // A field that no longer takes touches reads as off, like a button.
      line += " disabled";
    }
    // Cameras that move (the town's, the field's) show where they look and how far out.
    if (auto* cam = o.GetComponent<engine::Camera>(); cam && !o.GetComponent<UICamera>()) {
      // zoom is the orthographic size or the field of view, whichever the camera uses, so values
      // of the two kinds cannot be compared.
      const Vec3 at = o.Position();
      line += " pos=" + DumpFixed2(at.x) + "," + DumpFixed2(at.y) +
              " zoom=" + DumpFixed2(cam->orthographic ? cam->orthographicSize : cam->fieldOfView);
    }
    // A camera narrowed to part of the screen (the notch's ratio view) says which part, unless
    // a component of its own describes it.
    const std::vector<engine::Component*> parts = o.Components();
    // Any DumpDetail on the object counts, whatever it describes: a camera object that also
    // carries ScrollOnDump prints no viewport.
    const bool described = std::any_of(parts.begin(), parts.end(), [](engine::Component* c) {
      return dynamic_cast<const DumpDetail*>(c) != nullptr;
    });
    if (auto* cam = o.GetComponent<engine::Camera>();
        cam && !described &&
        (cam->rect.x != 0 || cam->rect.y != 0 || cam->rect.width != 1 || cam->rect.height != 1))
      line += " viewport=" + DumpFixed2(cam->rect.x) + "," + DumpFixed2(cam->rect.y) + "," +
              DumpFixed2(cam->rect.width) + "x" + DumpFixed2(cam->rect.height);
    // Compared with a freshly built UIRoot, so the default width is not repeated here and a change
    // to it needs no edit.
    if (auto* root = o.GetComponent<UIRoot>(); root && root->manualWidth != UIRoot{}.manualWidth)
      line += " manualWidth=" + std::to_string(root->manualWidth);
    // Models and effects draw by their material's queue; effects also say what they emit.
    if (auto* r = o.GetComponent<engine::Renderer>(); r && r->material)
      line += " queue=" + std::to_string(r->material->renderQueue);
    if (auto* ps = o.GetComponent<engine::ParticleSystem>(); ps && !ps->particles.empty()) {
      line += " particles=";
      for (size_t i = 0; i < ps->particles.size(); ++i) line += (i ? "," : "") + ps->particles[i];
    }
    for (engine::Component* c : o.Components()) {
      if (auto* d = dynamic_cast<const DumpDetail*>(c)) {
        // An empty DumpText adds nothing, not even the space, so a detail with nothing to say
        // leaves no trace.
        if (std::string t = d->DumpText(); !t.empty()) line += " " + t;
      }
      if (auto* g = dynamic_cast<const ImmediateGui*>(c)) {
        const GuiText t = g->OnGUI(o.GetEngine().GetScreen());
        // Only the numbers go through the fixed buffer, where snprintf stops at 159 characters.
        // The text can have any length and is appended to the string separately.
        char buf[160];
        std::snprintf(buf, sizeof buf, " gui=%d,%d,%dx%d size=%d color=%g,%g,%g,%g", t.x, t.y,
                      t.width, t.height, t.fontSize, static_cast<double>(t.r),
                      static_cast<double>(t.g), static_cast<double>(t.b), static_cast<double>(t.a));
        line += buf;
        line += " text=" + Quote(t.text);
      }
    }
    // A writer receives the whole line built so far and is expected to extend it; the links are
    // still held apart at this point.
    for (const auto& [name, writer] : FigureWriters())
      if (writer) writer(o, line);
    // The links were gathered with the label but go on last, behind what details and writers
    // added.
    e.line = std::move(line) + links;
    out.push_back(std::move(e));
  }
  for (Object* c : o.Children()) Collect(*c, out, order);
}

// An object's position need not be the middle of its widget, so a widget uses the midpoint of two
// opposite corners: (0,0) and (100,40) give (50,20). The result is in screen coordinates, as
// ProcessTouch is given them.
Vec2 CentreOnScreen(const Object& o) {
  Vec3 world = o.Position();
  if (auto* w = o.GetComponent<UIWidget>()) {
    auto c = w->WorldCorners();
    world = (c[0] + c[2]) * 0.5f;
  }
  return UICamera::WorldToScreen(o, world);
}

// Splits a script line into words; "..." keeps spaces, \" and \\ escape inside quotes.
std::vector<std::string> Words(std::string_view line, std::string* rest2 = nullptr,
                               size_t restAfter = 0, bool* unclosed = nullptr) {
  std::vector<std::string> out;
  if (unclosed) *unclosed = false;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && line[i] == ' ') ++i;
    if (i >= line.size()) break;
    // After restAfter words the remainder is handed over raw, with its quotes, backslashes and
    // trailing spaces. For the line: type Field a "b", and restAfter 2, it is: a "b". An open
    // quote in that remainder does not set unclosed.
    if (rest2 && out.size() == restAfter) {
      *rest2 = std::string(line.substr(i));
      return out;
    }
    std::string w;
    // A quote counts only at the start of a word: a"b stays one word with the quote in it, while
    // "a"b gives two words, a and b. An empty pair gives an empty word.
    if (line[i] == '"') {
      ++i;
      while (i < line.size() && line[i] != '"') {
        // The character after a backslash is taken as it is, so an escaped quote does not end the
        // word. A backslash at the very end of the line stands for itself.
        if (line[i] == '\\' && i + 1 < line.size()) ++i;
        w += line[i++];
      }
      if (i >= line.size() && unclosed) *unclosed = true;
      // Steps over the closing quote. If there was none, i ends one past the size, which is why
      // the loops test with < and not !=.
      ++i;
    } else {
      while (i < line.size() && line[i] != ' ') w += line[i++];
    }
    out.push_back(std::move(w));
  }
  return out;
}

// The whole word has to be used up, so "5x" is refused, and so are "inf", "nan" and "1e99", which
// strtof reads but which are not finite. v may be overwritten even when the answer is false.
bool IsNumber(const std::string& s, float& v) {
  if (s.empty()) return false;
  char* end = nullptr;
  v = std::strtof(s.c_str(), &end);
  return end == s.c_str() + s.size() && std::isfinite(v);
}

// A step count as typed: clamped while still a float, so a huge count never overflows int.
int Steps(float steps) { return static_cast<int>(std::clamp(steps, 1.0f, 1000.0f)); }
}  // namespace

namespace {
// This and the components after it store no copy of what they show: they read their object when
// DumpText is called, so a dump follows the current state. Collect finds them through the
// DumpDetail base, and the Show functions below attach them.
class ColourOnDump : public engine::Clonable<ColourOnDump>, public DumpDetail {
 public:
  std::string DumpText() const override {
    const auto* w = GetObject().GetComponent<UIWidget>();
    return w ? "color=" + w->color.ToHex(true) : std::string();
  }
};
class ScrollOnDump : public engine::Clonable<ScrollOnDump>, public DumpDetail {
 public:
  std::string DumpText() const override {
    const auto* p = GetObject().GetComponent<UIPanel>();
    if (!p) return {};
    const Vec2 at = p->ClipOffset();
    return "clipOffset=" + DumpFixed2(at.x) + "," + DumpFixed2(at.y);
  }
};
class ClipOnDump : public engine::Clonable<ClipOnDump>, public DumpDetail {
 public:
  std::string DumpText() const override {
    const auto* p = GetObject().GetComponent<UIPanel>();
    if (!p) return {};
    const engine::Rect& r = p->baseClipRegion;
    return "clipRegion=" + DumpFixed2(r.x) + "," + DumpFixed2(r.y) + "," + DumpFixed2(r.width) +
           "," + DumpFixed2(r.height);
  }
};
// Adds up local positions from the object to just below frame: an object at 10 in a parent at 5
// gives x=15.00. The scale and rotation of the parents are not applied. If frame is not among the
// ancestors, the sum runs on to the root.
class PlaceOnDump : public engine::Clonable<PlaceOnDump>, public DumpDetail {
 public:
  // Held weakly, so this component does not keep the frame alive; once the handle gives null,
  // nothing is written.
  engine::WeakHandle<engine::Object> frame;
  bool withY = false;
  std::string DumpText() const override {
    const Object* f = frame.Get();
    if (!f) return {};
    float x = 0, y = 0;
    for (const Object* o = &GetObject(); o && o != f; o = o->Parent()) {
      x += o->LocalPosition().x;
      y += o->LocalPosition().y;
    }
    return "x=" + DumpFixed2(x) + (withY ? " y=" + DumpFixed2(y) : std::string());
  }
};
class SizeOnDump : public engine::Clonable<SizeOnDump>, public DumpDetail {
 public:
  std::string DumpText() const override {
    const auto* w = GetObject().GetComponent<UIWidget>();
    return w ? "size=" + std::to_string(w->Width()) + "x" + std::to_string(w->Height())
             : std::string();
  }
};
// The panel goes first: on an object with both a panel and a widget, only the panel's alpha is
// shown.
class AlphaOnDump : public engine::Clonable<AlphaOnDump>, public DumpDetail {
 public:
  std::string DumpText() const override {
    if (const auto* p = GetObject().GetComponent<UIPanel>()) return "alpha=" + DumpFixed2(p->alpha);
    if (const auto* w = GetObject().GetComponent<UIWidget>())
      return "alpha=" + DumpFixed2(w->Alpha());
    return {};
  }
};
}  // namespace

// Checks before adding, so repeated calls leave one component; a second one would print its detail
// twice. The other Show functions do the same.
void ShowMarkerOnDump(engine::Object& obj) {
  if (!obj.GetComponent<MarkerOnDump>()) obj.AddComponent<MarkerOnDump>();
}

// A repeated call is not ignored here: it overwrites frame and withY, so the latest call decides
// what is shown.
void ShowPlaceOnDump(engine::Object& obj, const engine::Object& frame, bool withY) {
  auto* place = obj.GetComponent<PlaceOnDump>();
  if (!place) place = obj.AddComponent<PlaceOnDump>();
  place->frame = frame.Weak();
  place->withY = withY;
}

void ShowSizeOnDump(engine::Object& obj) {
  if (!obj.GetComponent<SizeOnDump>()) obj.AddComponent<SizeOnDump>();
}

void ShowAlphaOnDump(engine::Object& obj) {
  if (!obj.GetComponent<AlphaOnDump>()) obj.AddComponent<AlphaOnDump>();
}

void ShowColourOnDump(engine::Object& obj) {
  if (!obj.GetComponent<ColourOnDump>()) obj.AddComponent<ColourOnDump>();
}

void ShowClipOnDump(engine::Object& obj) {
  if (!obj.GetComponent<ClipOnDump>()) obj.AddComponent<ClipOnDump>();
}

void ShowScrollOnDump(engine::Object& obj) {
  if (!obj.GetComponent<ScrollOnDump>()) obj.AddComponent<ScrollOnDump>();
}

// Fixed decimals keep tiny float differences out of a dump: 1.0001 and 1 both read 1.00.
std::string DumpFixed2(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(v));
  return buf;
}

// Climbs from the object to its root, then joins the names in reverse, as in "UI
// Root/Panel/Item[1]". A root has no parent, so its siblings are the engine's roots.
std::string WidgetPath(const Object& obj) {
  std::vector<std::string> segs;
  for (const Object* o = &obj; o; o = o->Parent()) {
    const std::vector<Object*>& sib =
        o->Parent() ? o->Parent()->Children() : o->GetEngine().Roots();
    segs.push_back(Segment(*o, sib));
  }
  std::string out;
  for (auto it = segs.rbegin(); it != segs.rend(); ++it) {
    if (!out.empty()) out += '/';
    out += *it;
  }
  return out;
}

// Resolves only the first segment here, among the roots, and leaves the rest to FindByPath.
// Returns null when no live root matches.
Object* FindWidget(engine::Engine& engine, std::string_view path) {
  size_t slash = path.find('/');
  std::string_view first = path.substr(0, slash);
  std::string_view rest =
      slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  // The first segment is a top-level object, same "[n]" rule as below.
  std::string_view name = first;
  int index = 0;
  if (!first.empty() && first.back() == ']') {
    size_t open = first.rfind('[');
    if (open != std::string_view::npos) {
      name = first.substr(0, open);
      // atoi stops at the bracket: for "Panel[2]" it reads "2]" as 2. Brackets without a number
      // give 0, the first match.
      index = std::atoi(std::string(first.substr(open + 1)).c_str());
    }
  }
  int seen = 0;
  for (Object* r : engine.Roots()) {
    if (r->IsDestroyed() || r->Name() != name) continue;
    // seen counts the live roots of that name, so index 1 is the second. The chosen root is final:
    // if rest is not found below it, no other root is tried.
    if (seen++ == index) return rest.empty() ? r : FindByPath(*r, rest);
  }
  return nullptr;
}

void ScreenDump::SetPopupProvider(PopupProvider provider) { Provider() = std::move(provider); }

// A second writer under the same name replaces the first, and an empty one removes it.
void ScreenDump::SetFigureWriter(const std::string& name, FigureWriter writer) {
  if (writer)
    FigureWriters()[name] = std::move(writer);
  else
    FigureWriters().erase(name);
}

std::string ScreenDump::Dump(engine::Engine& engine) {
  std::vector<Entry> entries;
  size_t order = 0;
  // A copy of the list, so the walk does not depend on the engine's own list staying unchanged
  // while components and writers are called.
  std::vector<Object*> roots = engine.Roots();
  for (Object* r : roots) Collect(*r, entries, order);
  // Panel depth outranks widget depth, so 1/50 comes before 2/0, and within a panel depth the
  // lower widget depth comes first.
  std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    if (a.panelDepth != b.panelDepth) return a.panelDepth < b.panelDepth;
    if (a.widgetDepth != b.widgetDepth) return a.widgetDepth < b.widgetDepth;
    return a.order < b.order;
  });
  const engine::Screen& s = engine.GetScreen();
  std::string out = "screen " + std::to_string(s.Width()) + "x" + std::to_string(s.Height());
  // The game is landscape, held with the left side down; any other side is worth a word.
  switch (s.ShownOrientation()) {
    case engine::ScreenOrientation::Portrait:
    case engine::ScreenOrientation::PortraitUpsideDown:
      out += " portrait";
      break;
    case engine::ScreenOrientation::LandscapeRight:
      out += " landscape-right";
      break;
    default:
      break;
  }
  // A notch leaves only part of the screen to draw on.
  const engine::Rect safe = s.SafeArea();
  if (safe.x != 0 || safe.y != 0 || safe.width != static_cast<float>(s.Width()) ||
      safe.height != static_cast<float>(s.Height()))
    out += " safe=" + DumpFixed2(safe.x) + "," + DumpFixed2(safe.y) + "," + DumpFixed2(safe.width) +
           "x" + DumpFixed2(safe.height);
  // What the game asked of the device: its frame rate and a screen that stays on.
  if (const int fps = engine.GetApplication().TargetFrameRate(); fps > 0)
    out += " fps=" + std::to_string(fps);
  if (s.SleepTimeout() == engine::Screen::kNeverSleep) out += " sleep=never";
  out += "\n";
  for (const Entry& e : entries) out += e.line + "\n";
  // With a provider set the line is written even when there are no popups, so a bare "popups:"
  // differs from no provider at all. The sounds line, by contrast, is left out when empty.
  if (Provider()) {
    std::vector<std::string> popups = Provider()();
    out += "popups:";
    for (size_t i = 0; i < popups.size(); ++i) out += (i ? ", " : " ") + popups[i];
    out += "\n";
  }
  if (const auto& sounds = engine.GetAudio().RecentOneShots(); !sounds.empty()) {
    out += "sounds:";
    for (size_t i = 0; i < sounds.size(); ++i) out += (i ? ", " : " ") + sounds[i];
    out += "\n";
  }
  // Names and texts from servers and other players may hold bad bytes.
  return base::ToValidUtf8(out);
}

// ---- ScreenDriver --------------------------------------------------------------------------

Object* ScreenDriver::Touchable(std::string_view path) {
  // The checks run in turn, and the first that fails puts its reason in error_ and returns null.
  // Callers therefore just return false.
  Object* o = FindWidget(engine_, path);
  if (!o) {
    error_ = "no object at " + std::string(path);
    return nullptr;
  }
  if (!o->ActiveInHierarchy()) {
    error_ = std::string(path) + " is not active";
    return nullptr;
  }
  // An object without a collider passes; only a disabled collider refuses the touch.
  auto* c = o->GetComponent<BoxCollider>();
  if (c && !c->Enabled()) {
    error_ = std::string(path) + " does not take touches";
    return nullptr;
  }
  // The gate is asked last, so it only sees an object that exists, is active and has no disabled
  // collider. If it refuses without a reason, a general one is used.
  if (TheGate()) {
    std::string why;
    if (!TheGate()(*o, why)) {
      error_ = std::string(path) + ": " + (why.empty() ? "input is blocked" : why);
      return nullptr;
    }
  }
  // Drops the message of an earlier failure, so that it is not taken for this attempt's.
  error_.clear();
  return o;
}

void ScreenDriver::SetGate(Gate gate) { TheGate() = std::move(gate); }

// Leaves finger 0 down; Release sends the matching end.
bool ScreenDriver::Press(std::string_view path) {
  Object* o = Touchable(path);
  if (!o) return false;
  UICamera::ProcessTouch(engine_, 0, engine::TouchPhase::Began, CentreOnScreen(*o), o);
  return true;
}

bool ScreenDriver::Release(std::string_view path) {
  // Looks the object up directly and not through Touchable, so the finger can still lift when the
  // object has become inactive, disabled or gated since the press.
  Object* o = FindWidget(engine_, path);
  if (!o) {
    error_ = "no object at " + std::string(path);
    return false;
  }
  // A finger a held drag left down lifts where it stopped.
  const bool held = held_.Get() == o;
  UICamera::ProcessTouch(engine_, 0, engine::TouchPhase::Ended, held ? heldAt_ : CentreOnScreen(*o),
                         o);
  // Cleared whichever object was released, since presses and drags share finger 0.
  held_ = {};
  return true;
}

bool ScreenDriver::Tap(std::string_view path) {
  Object* o = Touchable(path);
  if (!o) return false;
  // Taken once for both phases: if the press moves or scales the object, the finger still lifts
  // where it went down.
  Vec2 p = CentreOnScreen(*o);
  UICamera::ProcessTouch(engine_, 0, engine::TouchPhase::Began, p, o);
  UICamera::ProcessTouch(engine_, 0, engine::TouchPhase::Ended, p, o);
  return true;
}

bool ScreenDriver::Drag(std::string_view path, float dx, float dy, int steps, bool hold) {
  Object* o = Touchable(path);
  if (!o) return false;
  // At least one step, so the division below has no zero divisor and the last move lands on the
  // full distance.
  steps = std::clamp(steps, 1, 1000);
  const Vec2 p = CentreOnScreen(*o);
  UICamera::ProcessTouch(engine_, 0, engine::TouchPhase::Began, p, o);
  for (int i = 1; i <= steps; ++i) {
    // With dx 100 and 5 steps the moves land at 20, 40, 60, 80 and 100 from the start.
    float f = static_cast<float>(i) / static_cast<float>(steps);
    UICamera::ProcessTouch(engine_, 0, engine::TouchPhase::Moved, {p.x + dx * f, p.y + dy * f}, o);
  }
  // No Ended is sent. Release compares its object with this weak handle to know that the finger is
  // at heldAt_ and not at the object's centre.
  if (hold) {
    held_ = o->Weak();
    heldAt_ = {p.x + dx, p.y + dy};
    return true;
  }
  UICamera::ProcessTouch(engine_, 0, engine::TouchPhase::Ended, {p.x + dx, p.y + dy}, o);
  return true;
}

bool ScreenDriver::Scroll(std::string_view path, float delta) {
  Object* o = Touchable(path);
  if (!o) return false;
  UICamera::ProcessScroll(engine_, delta, o);
  return true;
}

// Works through the engine's input queue and not through UICamera, so returning true means the
// gesture is queued, not that it has played. With 5 steps it queues seven groups: fingers down,
// five moves, fingers up.
bool ScreenDriver::Pinch(std::string_view path, float from, float to, int steps) {
  Object* o = Touchable(path);
  if (!o) return false;
  steps = std::clamp(steps, 1, 1000);
  Vec2 c = CentreOnScreen(*o);
  engine::Input& in = engine_.GetInput();
  // Spreads both fingers evenly about the centre: 100 apart around x 300 gives 250 and 350. The
  // frame break after each pair keeps the phases in separate frames, so that movement between
  // frames can be measured.
  auto fingers = [&](float apart, engine::TouchPhase phase) {
    in.QueueTouch(0, phase, {c.x - apart / 2, c.y});
    in.QueueTouch(1, phase, {c.x + apart / 2, c.y});
    in.QueueFrameBreak();
  };
  fingers(from, engine::TouchPhase::Began);
  for (int i = 1; i <= steps; ++i)
    fingers(from + (to - from) * static_cast<float>(i) / static_cast<float>(steps),
            engine::TouchPhase::Moved);
  fingers(to, engine::TouchPhase::Ended);
  return true;
}

bool ScreenDriver::Type(std::string_view path, std::string_view text) {
  Object* o = Touchable(path);
  if (!o) return false;
  // Searches the children too, so the path may name an object that contains the field.
  auto* in = o->GetComponentInChildren<UIInput>();
  if (!in) {
    error_ = std::string(path) + " has no input field";
    return false;
  }
  // Selected before inserting, and left selected afterwards; Submit is what takes the focus away.
  in->SetSelected(true);
  in->Insert(text);
  return true;
}

bool ScreenDriver::Submit(std::string_view path) {
  Object* o = Touchable(path);
  if (!o) return false;
  auto* in = o->GetComponentInChildren<UIInput>();
  if (!in) {
    error_ = std::string(path) + " has no input field";
    return false;
  }
  // Submitted while still selected, and deselected only afterwards.
  in->Submit();
  in->SetSelected(false);
  return true;
}

void ScreenDriver::Back() { engine_.GetInput().QueueBack(); }

std::string ScreenDriver::Dump() const { return ScreenDump::Dump(engine_); }

// NotMine hands the line back to the caller: an empty line, an unknown command, or a form with
// screen points such as "tap 100 200". Failed means the command belongs here but could not be
// done, with the reason in error_. Only "dump" writes to output.
ScreenDriver::LineResult ScreenDriver::RunLine(std::string_view line, std::string* output) {
  bool unclosed = false;
  std::vector<std::string> w = Words(line, nullptr, 0, &unclosed);
  if (w.empty()) return LineResult::NotMine;
  const std::string& cmd = w[0];
  float a = 0, b = 0;
  auto done = [&](bool ok) { return ok ? LineResult::Handled : LineResult::Failed; };
  auto fail = [&](std::string why) {
    error_ = std::move(why);
    return LineResult::Failed;
  };
  // Also true when there are no words from that position on, so callers check the word count
  // first.
  auto numbers = [&](size_t from) {
    float v = 0;
    for (size_t i = from; i < w.size(); ++i)
      if (!IsNumber(w[i], v)) return false;
    return true;
  };
  const bool pathCommand = cmd == "tap" || cmd == "press" || cmd == "release" || cmd == "submit" ||
                           cmd == "drag" || cmd == "scroll" || cmd == "pinch";
  if (cmd == "type") {
    std::string text;
    bool open = false;
    // Split again, stopping after the command and the path, so the text keeps its quotes and
    // spaces as written. open then speaks only for those first two words; a lone quote in the text
    // is no error.
    std::vector<std::string> head = Words(line, &text, 2, &open);
    const std::string_view after = line.substr(std::min(line.size(), line.find("type") + 4));
    const bool quoted = after.find_first_not_of(' ') != std::string_view::npos &&
                        after[after.find_first_not_of(' ')] == '"';
    if (quoted && open) return fail("type: the path's closing quote is missing");
    // An unquoted word counts as a path only if an object is found there; otherwise "type hello
    // world" is all text. A quoted one is taken as a path regardless, so a mistyped path is
    // reported by Type and not typed into the focused field.
    if (head.size() >= 2 && (quoted || FindWidget(engine_, head[1]))) {
      return done(Type(head[1], text));
    }
    // "type <text>" alone is the engine's: typed into whatever has focus.
    if (!UIInput::selection) {
      return fail("type: no input field has focus; tap one first or name it: type PATH TEXT");
    }
    return LineResult::NotMine;
  }
  // Limited to commands handled here; other lines go back as NotMine, whatever quotes they hold.
  // "type" has made its own check above.
  if (unclosed && (pathCommand || cmd == "dump" || cmd == "back")) {
    return fail(cmd + ": a closing quote is missing");
  }
  if (cmd == "dump" || cmd == "back") {
    if (w.size() != 1) return fail(cmd + " takes nothing after it: " + cmd);
    if (cmd == "back") {
      Back();
    } else if (output) {
      *output = Dump();
    }
    return LineResult::Handled;
  }
  if (cmd == "tap" || cmd == "press" || cmd == "release" || cmd == "submit") {
    // "tap X Y" is a screen point, for the engine's input.
    if (cmd == "tap" && w.size() == 3 && numbers(1)) return LineResult::NotMine;
    if (w.size() == 1) return fail(cmd + " needs a widget path: " + cmd + " PATH");
    if (w.size() > 2) {
      return fail(cmd + " takes one widget path; quote a path that holds spaces: " + cmd +
                  " \"UI Root/...\"");
    }
    if (cmd == "tap") return done(Tap(w[1]));
    if (cmd == "press") return done(Press(w[1]));
    if (cmd == "release") return done(Release(w[1]));
    return done(Submit(w[1]));
  }
  if (cmd == "drag") {
    // "drag X0 Y0 X1 Y1 [STEPS]" is between screen points, for the engine's input.
    if ((w.size() == 5 || w.size() == 6) && numbers(1)) return LineResult::NotMine;
    float steps = 5;
    // A last word "hold" keeps the finger down until "release PATH".
    const bool hold = w.size() >= 5 && w.back() == "hold";
    // Words without "hold": "drag PATH 10 0 5 hold" gives 5, so a step count is read, while "drag
    // PATH 10 0 hold" gives 4 and keeps the default of 5 steps.
    const size_t n = w.size() - (hold ? 1 : 0);
    if ((n != 4 && n != 5) || !IsNumber(w[2], a) || !IsNumber(w[3], b) ||
        (n == 5 && !IsNumber(w[4], steps))) {
      return fail("drag needs a widget path and numbers: drag PATH DX DY [STEPS] [hold]");
    }
    return done(Drag(w[1], a, b, Steps(steps), hold));
  }
  if (cmd == "scroll") {
    if (w.size() != 3 || !IsNumber(w[2], a)) {
      return fail("scroll needs a widget path and a number: scroll PATH DELTA");
    }
    return done(Scroll(w[1], a));
  }
  if (cmd == "pinch") {
    float steps = 5;
    if ((w.size() != 4 && w.size() != 5) || !IsNumber(w[2], a) || !IsNumber(w[3], b) ||
        (w.size() == 5 && !IsNumber(w[4], steps))) {
      return fail("pinch needs a widget path and numbers: pinch PATH FROM TO [STEPS]");
    }
    return done(Pinch(w[1], a, b, Steps(steps)));
  }
  return LineResult::NotMine;
}

}  // namespace widgets
