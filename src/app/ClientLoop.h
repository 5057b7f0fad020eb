// The executable's input and output between frames: script and terminal lines are run one at a
// time, the screen dump is printed when it changes, and the run ends on quit, end of input, a
// stop request or (in script mode) a failed line.
//
//   app::ClientLoop loop(engine, std::cout, std::cerr);
//   loop.SetChangeCounter([&ui] { return ui.StateChangeCount(); });
//   loop.AddScriptLines(lines);              // their failures end the run with status 1
//   loop.PushLine("tap \"UI Root/AccessTerms/AgreeButton\"");   // any thread
//   engine.RunRealTime([&] { return loop.Step(); });
//   return loop.ExitCode();
//
// Lines: tap|press|release|submit PATH, drag PATH DX DY [STEPS], pinch PATH FROM TO [STEPS],
// scroll PATH DELTA, type [PATH] TEXT, back, wait SECONDS, frames N, waitfor PATH SECONDS,
// picture [FILE], dump, help, quit; "#" starts a comment. Engine-level forms ("tap 100 200") go to
// the engine's input. Each wrong line gets its own message; a "quit" typed at a terminal ends any
// wait.
#pragma once

#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "widgets/ScreenDump.h"

namespace engine {
class Engine;
}

namespace app {

// Terminal lines handed over from the reader thread; shared, so a reader still blocked on input
// when the run ends never touches freed memory.
struct LineQueue {
  std::mutex mutex;
  std::deque<std::string> lines;
  bool closed = false;
  void Push(std::string line) {
    std::lock_guard lock(mutex);
    lines.push_back(std::move(line));
  }
  void Close() {
    std::lock_guard lock(mutex);
    closed = true;
  }
};

class ClientLoop {
 public:
  ClientLoop(engine::Engine& engine, std::ostream& out, std::ostream& err);

  // Moves whenever the game state changes or a popup opens or closes.
  void SetChangeCounter(std::function<int()> counter) { counter_ = std::move(counter); }
  void AddScriptLines(std::vector<std::string> lines);
  // Terminal lines; thread-safe.
  void PushLine(std::string line) { input_->Push(std::move(line)); }
  void CloseInput() { input_->Close(); }
  std::shared_ptr<LineQueue> Input() const { return input_; }
  // Whether a "quit" among the terminal lines ends a running wait at once (the default, for a
  // person at a terminal); off for piped input, whose lines run in their order.
  void QuitEndsWaits(bool on) { quitEndsWaits_ = on; }
  // The device's pickers for the "picture [FILE]" line: an empty answer takes the file, else it
  // says what is wrong with it; an empty FILE makes the pickers back out.
  void SetPictureSink(std::function<std::string(const std::string& file)> sink) {
    pictureSink_ = std::move(sink);
  }
  // The device's internet reachability for the "network on|off" line.
  void SetNetworkSink(std::function<void(bool reachable)> sink) { networkSink_ = std::move(sink); }
  // From a signal handler or another thread: end at the next step with status 0.
  void RequestStop() { stop_ = true; }

  // Runs between two frames; false once the run is over.
  bool Step();
  int ExitCode() const { return exitCode_; }

  static const char* HelpText();

 private:
  enum class Wait { None, Seconds, Frames, Widget, WidgetGone };
  struct Line {
    std::string text;
    bool script = false;
  };

  bool NextLine(Line& line);
  // False on a bad line (its error already written).
  bool Run(const Line& line);
  bool Fail(const Line& line, const std::string& error);
  // "markup PATH": one label's shown text with its mark-up, on its own output line.
  bool PrintMarkup(const Line& line, std::string_view rest);
  bool WaitOver();
  // A "quit" among the terminal lines not yet run.
  bool QuitTyped();
  void PrintDump();

  engine::Engine& engine_;
  widgets::ScreenDriver driver_;
  std::ostream& out_;
  std::ostream& err_;
  std::function<int()> counter_;
  std::function<std::string(const std::string&)> pictureSink_;
  std::function<void(bool)> networkSink_;
  std::deque<std::string> script_;
  std::shared_ptr<LineQueue> input_ = std::make_shared<LineQueue>();
  std::atomic<bool> stop_{false};
  bool quit_ = false;
  bool quitEndsWaits_ = true;
  int exitCode_ = 0;

  Wait wait_ = Wait::None;
  bool waitScript_ = false;
  double waitUntil_ = 0;
  int64_t waitFrame_ = 0;
  std::string waitPath_;
  double waitSeconds_ = 0;

  // How long a script line waits behind the connect indicator; -1 while none waits.
  static constexpr double kIndicatorWaitSeconds = 10;
  double indicatorWaitUntil_ = -1;

  std::string lastDump_;
  int lastCounter_ = -1;
};

}  // namespace app
