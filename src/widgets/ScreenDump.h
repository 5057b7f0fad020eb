// The screen as text, and input by path: what a person at the console and a test both use.
//
//   widgets::ScreenDriver screen(engine);
//   screen.Tap("UI Root/OKPopup/OkButton");          // press and release, a click
//   screen.Drag("UI Root/Mail/List", 0, 300);         // finger moves 300 pixels up
//   screen.Type("UI Root/Chat/Input", "hello");
//   screen.Back();                                    // the device's back key, next frame
//   std::cout << screen.Dump();                       // format: docs/screen-dump.md
//   screen.RunLine("tap \"UI Root/OKPopup/OkButton\"");
//
// A path names objects from a top-level object down, joined by '/'; "Name[n]" is the n-th
// (from 0) of same-named siblings and "Name" the first. Touches go to the named object as a
// finger on its centre would (hit testing is skipped, so overlapping synthesized parts
// still get their own touches); an object that is inactive, or whose collider is
// switched off, refuses them.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "engine/WeakHandle.h"

namespace engine {
class Engine;
class Object;
class Screen;
}  // namespace engine

namespace widgets {

// Text drawn straight onto the screen each frame, outside the widget tree (a debug readout);
// the dump shows it on its object's line.
struct GuiText {
  int x = 0, y = 0, width = 0, height = 0;
  int fontSize = 0;
  float r = 1, g = 1, b = 1, a = 1;
  std::string text;
};
class ImmediateGui {
 public:
  virtual ~ImmediateGui() = default;
  virtual GuiText OnGUI(const engine::Screen& screen) const = 0;
};

// A component that adds what it drives (a blend, a fill, a viewport) to its object's dump line.
class DumpDetail {
 public:
  virtual ~DumpDetail() = default;
  // Words after the line's own, without a leading blank; empty adds nothing.
  virtual std::string DumpText() const = 0;
};
// A bare object that tells a state by being on (a worn mark, an empty-slot notice): while it is
// active the dump gives it a line of its own, kind "Marker"; off, it has none.
void ShowMarkerOnDump(engine::Object& obj);
// Puts the object's widget colour on its dump line ("color=rrggbbaa"), for widgets whose colour
// is what tells their states apart; added once however often it is called.
void ShowColourOnDump(engine::Object& obj);
// Puts the panel's clip offset on its dump line ("clipOffset=x,y"): where a scroll view stands.
void ShowScrollOnDump(engine::Object& obj);
// Puts the object's x in the space of `frame`, one of its parents, on its dump line ("x=..."):
// where a row or a grid placed it, which a right-to-left layout mirrors; `withY` adds " y=...".
void ShowPlaceOnDump(engine::Object& obj, const engine::Object& frame, bool withY = false);
// Puts the widget's size on its dump line ("size=WxH"), for widgets that grow with their content.
void ShowSizeOnDump(engine::Object& obj);
// Puts the panel's alpha (or the widget's) on its dump line ("alpha=..."), for parts that fade
// rather than switch off.
void ShowAlphaOnDump(engine::Object& obj);
// A number as the dump writes it: two decimals.
std::string DumpFixed2(float v);

// The path of an object as the dump and the driver write it.
std::string WidgetPath(const engine::Object& obj);
engine::Object* FindWidget(engine::Engine& engine, std::string_view path);

class ScreenDump {
 public:
  // The open popups, bottom to top (the UI manager fills it).
  using PopupProvider = std::function<std::vector<std::string>()>;
  static void SetPopupProvider(PopupProvider provider);
  // Appends the figures of components this layer does not know (a layout's columns, order);
  // one writer a name, so setting it again replaces it.
  using FigureWriter = std::function<void(const engine::Object&, std::string&)>;
  static void SetFigureWriter(const std::string& name, FigureWriter writer);
  static std::string Dump(engine::Engine& engine);
};

class ScreenDriver {
 public:
  enum class LineResult { Handled, Failed, NotMine };

  explicit ScreenDriver(engine::Engine& engine) : engine_(engine) {}

  // Asked before every touch by path; false refuses it (why says so). The UI manager
  // installs one that refuses touches while input is blocked.
  using Gate = std::function<bool(const engine::Object& target, std::string& why)>;
  static void SetGate(Gate gate);

  bool Tap(std::string_view path);
  bool Press(std::string_view path);
  bool Release(std::string_view path);
  // `hold` leaves the finger down where it stopped, for Release(path) to lift.
  bool Drag(std::string_view path, float dx, float dy, int steps = 5, bool hold = false);
  bool Scroll(std::string_view path, float delta);
  // Two fingers on either side of the object's centre, `from` pixels apart, moving to `to`
  // pixels apart in `steps` frames; the touches go through the engine's input, so they land
  // in the frames that follow (a pinch zoom reads them there).
  bool Pinch(std::string_view path, float from, float to, int steps = 5);
  bool Type(std::string_view path, std::string_view text);
  bool Submit(std::string_view path);
  void Back();
  std::string Dump() const;

  // Script lines: tap|press|release <path>, drag <path> <dx> <dy> [steps] [hold],
  // scroll <path> <delta>, pinch <path> <from> <to> [steps], type <path> <text...>,
  // submit <path>, back, dump. Paths with
  // spaces are quoted. Lines of other forms (such as "tap 100 200") are NotMine, for the
  // engine's input. `output` receives a dump's text.
  LineResult RunLine(std::string_view line, std::string* output = nullptr);
  const std::string& LastError() const { return error_; }

 private:
  engine::Object* Touchable(std::string_view path);
  engine::Engine& engine_;
  std::string error_;
  engine::WeakHandle<engine::Object> held_;
  engine::Vec2 heldAt_;
};

}  // namespace widgets
