/*
 * Feeds text commands to a running engine and prints the screen when it changes. Step runs once
 * per frame: it checks the current wait, takes at most one line from the script or, after that,
 * from the input queue, and hands it to Run. Run tries its own commands first, then the screen
 * driver, then the engine's raw input. Waiting does not block: a command stores its goal in the
 * wait fields, and later Steps test it while frames go on. Errors pass through Fail, which ends
 * the run only for script lines.
 */
#include "app/ClientLoop.h"

#include <charconv>
#include <cmath>
#include <sstream>

#include "base/Text.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Object.h"
#include "engine/Screen.h"
#include "widgets/Label.h"

namespace app {

namespace {

// The whole text has to be one finite number of at least 0: "5s", "-1", "inf" and "+5" all fail.
// value may have been written even then, so use it only after true.
bool ParseNumber(std::string_view text, double& value) {
  if (text.empty()) return false;
  const char* end = text.data() + text.size();
  auto [p, ec] = std::from_chars(text.data(), end, value);
  return ec == std::errc() && p == end && std::isfinite(value) && value >= 0;
}

// "waitfor PATH SECONDS": the path may be quoted and hold spaces; the seconds are the last word.
bool SplitPathAndNumber(std::string_view rest, std::string& path, double& number) {
  rest = std::string_view(rest).substr(0);
  while (!rest.empty() && rest.back() == ' ') rest.remove_suffix(1);
  // Cutting at the last space leaves spaces in the path alone: "UI Root/Shop" 5 with its quotes
  // splits into the path UI Root/Shop and the number 5. A lone word has no space and is refused.
  const auto space = rest.find_last_of(' ');
  if (space == std::string_view::npos) return false;
  if (!ParseNumber(rest.substr(space + 1), number)) return false;
  std::string_view p = rest.substr(0, space);
  while (!p.empty() && p.back() == ' ') p.remove_suffix(1);
  while (!p.empty() && p.front() == ' ') p.remove_prefix(1);
  if (p.size() >= 2 && p.front() == '"' && p.back() == '"') p = p.substr(1, p.size() - 2);
  path = std::string(p);
  // A pair of quotes with nothing between them gives an empty path, which is refused.
  return !path.empty();
}

// Longer waits are typing mistakes; an hour of frames at 60 per second is about 200,000.
constexpr double kMaxWaitSeconds = 3600;
// An hour at 60 frames per second is 3600 * 60 = 216000, so the cap leaves some room above it.
constexpr double kMaxFrames = 250000;

// The words the engine's own input takes ("tap X Y", "touch ...", "key ...") with their right
// forms, told back when a line of one is wrong.
struct CommandForm {
  std::string_view cmd;
  std::string_view form;
};
// Serves error messages only; the parsing itself is the engine's. A command missing here is
// reported as unknown when its arguments are wrong, instead of with its form.
constexpr CommandForm kEngineForms[] = {
    {"tap", "tap PATH, or tap X Y (screen pixels)"},
    {"drag", "drag PATH DX DY [STEPS], or drag X0 Y0 X1 Y1 [STEPS] (STEPS 1 to 1000)"},
    {"touch", "touch ID PHASE X Y, with PHASE one of began, moved, stationary, ended, canceled"},
    {"key",
     "key NAME, with NAME one of escape (or back), return (or enter), backspace, tab, space, "
     "up, down, left, right"},
    {"hold", "hold NAME (held until unhold NAME), with NAME shift, control or a key name"},
    {"unhold", "unhold NAME, with NAME shift, control or a key name"},
    {"wheel", "wheel DELTA"},
    {"frame", "frame (nothing after it)"},
};

// An empty result means the word is not in the table.
std::string_view EngineForm(std::string_view cmd) {
  for (const CommandForm& f : kEngineForms)
    if (cmd == f.cmd) return f.form;
  return {};
}

// Dropping a trailing '\r' lets scripts with Windows line ends work. Tabs are not removed.
std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.back() == '\r' || text.back() == ' ')) text.remove_suffix(1);
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  return text;
}

// Present and active together with its parents is enough: neither its position nor a popup
// covering it is looked at.
bool OnScreen(engine::Engine& engine, const std::string& path) {
  engine::Object* o = widgets::FindWidget(engine, path);
  return o && o->ActiveInHierarchy();
}

}  // namespace

ClientLoop::ClientLoop(engine::Engine& engine, std::ostream& out, std::ostream& err)
    : engine_(engine), driver_(engine), out_(out), err_(err) {}

// Also printed by RunClient before any loop exists, so it uses no state. The limits are repeated
// here as text and have to be changed together with the constants that enforce them.
const char* ClientLoop::HelpText() {
  return "usage: client [--settings FILE] [--script FILE] [--data DIR] [--maintenance MINUTES]\n"
         "              [--world [CASE]] [--lord NAME] [--port PORT] [--deny-photos]\n"
         "              [--device-language LANGUAGE] [--seed N] [--help]\n"
         "  --settings FILE  settings (JSON); without it the shipped defaults, which start\n"
         "                   local login, continent and content servers on loopback\n"
         "  --script FILE    run these lines first; a failed line or a waitfor time-out\n"
         "                   ends the run with exit status 1\n"
         "  --data DIR       the device's persistent data folder (device store)\n"
         "  --maintenance MINUTES  the local login server answers every login with a\n"
         "                   maintenance window ending MINUTES from now\n"
         "  --world [CASE]   the local continent server always plays the sample world around\n"
         "                   the town (its viewport, and marches on the server's clock);\n"
         "                   CASE changes it by fixtures/sample_world_CASE.json, one file a\n"
         "                   case (march, hostile, rally, mail, chat, ...: see that folder);\n"
         "                   an unknown case ends the run with status 1\n"
         "  --lord NAME      the local lord a typed id signs in as, unless the id names one:\n"
         "                   sample (Aldwin, by default), brenna, no_alliance, edda\n"
         "  --port PORT      the local servers listen on PORT (login), PORT+1 (continent) and\n"
         "                   PORT+2 (content), so that a second client can join them\n"
         "  --deny-photos    the device refuses the camera and the gallery their permissions\n"
         "  --seed N         the town's random source starts from N (thieves' hit points and\n"
         "                   blows, the town's shuffles), so a script meets the same thieves\n"
         "  --device-language LANGUAGE  the phone's own language by its English name\n"
         "                   (English by default; German, Korean, ChineseTraditional, ...):\n"
         "                   the first game language and the one chat lines are translated into\n"
         "Lines (from the script, then standard input):\n"
         "  tap PATH                  press and release: a click\n"
         "  press PATH | release PATH half a tap\n"
         "  drag PATH DX DY [STEPS]   a finger moved by DX, DY pixels in STEPS moves (5)\n"
         "  drag PATH DX DY [STEPS] hold  the same, the finger left down until release PATH\n"
         "  pinch PATH FROM TO [STEPS] two fingers FROM pixels apart moved to TO apart (5)\n"
         "  scroll PATH DELTA         the scroll wheel over the widget\n"
         "  type PATH TEXT            focus the input field and type the rest of the line\n"
         "  type TEXT                 type into the field that has focus\n"
         "  submit PATH               the keyboard's done key on the field\n"
         "  back                      the device's back key\n"
         "  key NAME                  a keyboard key: escape (or back), return (or enter),\n"
         "                            backspace, tab, space, up, down, left, right\n"
         "  hold NAME | unhold NAME   a key held until let go: shift, control or a key\n"
         "                            name (a Shift-tap extends a field's selection)\n"
         "  tap X Y | drag X0 Y0 X1 Y1 [STEPS]  a touch at screen pixels, not at a widget\n"
         "  touch ID PHASE X Y        one finger's event (began, moved, stationary, ended,\n"
         "                            canceled)\n"
         "  wheel DELTA | frame       the scroll wheel at the pointer; one frame's pause\n"
         "  wait SECONDS              up to 3600; quit still ends the run\n"
         "  away SECONDS              the app in the background for SECONDS (up to 3600):\n"
         "                            paused, its clock moved on, resumed\n"
         "  frames N                  wait N frames, up to 250000\n"
         "  waitfor PATH SECONDS      until the widget is on screen, up to 3600 s\n"
         "  waitgone PATH SECONDS     until the widget has left the screen, up to 3600 s\n"
         "  picture [FILE]            the file the camera and the gallery hand back from now\n"
         "                            on (beside the script when relative); none: they back out\n"
         "  network on|off            the device reports internet reachability, or none\n"
         "  turn SIDE                 the phone held landscape-left, landscape-right or\n"
         "                            portrait; the screen follows where the game allows\n"
         "  dump                      print the screen\n"
         "  markup PATH               print one label's text as shown with its mark-up\n"
         "                            (colours, bold, links), which the dump leaves out\n"
         "  help | quit               (# starts a comment)\n"
         "PATH is a widget path of the screen dump, in double quotes when it holds spaces.\n"
         "A script line that the connect indicator covers waits for it, up to 10 s.\n"
         "The screen dump goes to standard output, log lines to standard error; the run ends\n"
         "with status 0 on quit, end of input, SIGINT or SIGTERM.\n";
}

void ClientLoop::AddScriptLines(std::vector<std::string> lines) {
  for (auto& l : lines) script_.push_back(std::move(l));
}

// Typed lines wait until the script is used up. The second member records where a line came from,
// which decides in Fail whether an error ends the run.
bool ClientLoop::NextLine(Line& line) {
  if (!script_.empty()) {
    line = {std::move(script_.front()), true};
    script_.pop_front();
    return true;
  }
  // The input queue is shared with the thread that reads standard input; script_ belongs to the
  // loop alone and needs no lock.
  std::lock_guard lock(input_->mutex);
  if (input_->lines.empty()) {
    // End of input quits only when both queues are empty, so a script run with standard input
    // closed still plays to its end.
    if (input_->closed) quit_ = true;
    return false;
  }
  line = {std::move(input_->lines.front()), false};
  input_->lines.pop_front();
  return true;
}

void ClientLoop::PrintDump() {
  // Remembering the text here means that an explicit dump also keeps Step from printing the same
  // screen again right after it.
  lastDump_ = driver_.Dump();
  out_ << lastDump_;
  if (!lastDump_.empty() && lastDump_.back() != '\n') out_ << '\n';
  out_ << std::flush;
}

bool ClientLoop::PrintMarkup(const Line& line, std::string_view rest) {
  std::string_view path = rest;
  if (path.size() >= 2 && path.front() == '"' && path.back() == '"')
    path = path.substr(1, path.size() - 2);
  if (path.empty()) return Fail(line, "markup needs a label's path: markup PATH");
  engine::Object* o = widgets::FindWidget(engine_, path);
  if (!o || !o->ActiveInHierarchy())
    return Fail(line, "markup: " + std::string(path) + " is not on screen");
  // Only a label on the named object itself counts; its children are not searched.
  auto* label = o->GetComponent<widgets::UILabel>();
  if (!label) return Fail(line, "markup: " + std::string(path) + " is not a label");
  std::string text = "markup " + std::string(path) + " text=";
  base::AppendQuoted(text, label->ShownText());
  // The label's text may hold broken byte sequences, so the line is made valid UTF-8 before it is
  // printed.
  out_ << base::ToValidUtf8(text) << '\n' << std::flush;
  return true;
}

// Returns false so that a caller can report and leave in one statement. A script's failure sets
// exit status 1 and quits; a typed mistake is only reported, and the session goes on.
bool ClientLoop::Fail(const Line& line, const std::string& error) {
  err_ << "error: " << error << " (line: " << line.text << ")\n" << std::flush;
  if (line.script) {
    exitCode_ = 1;
    quit_ = true;
  }
  return false;
}

// True means that the next line may run. It is also true after a time-out, once the error has been
// reported.
bool ClientLoop::WaitOver() {
  switch (wait_) {
    case Wait::None:
      return true;
    case Wait::Seconds:
      return engine_.UnscaledTime() >= waitUntil_;
    case Wait::Frames:
      return engine_.FrameCount() >= waitFrame_;
    case Wait::Widget:
    case Wait::WidgetGone: {
      const bool gone = wait_ == Wait::WidgetGone;
      // One test serves both waits: waitfor (gone is false) ends when the widget is on screen,
      // waitgone (gone is true) when it is not. It comes before the deadline, so a widget that
      // turns up on the last frame still counts.
      if (OnScreen(engine_, waitPath_) != gone) return true;
      if (engine_.UnscaledTime() >= waitUntil_) {
        wait_ = Wait::None;
        const char* cmd = gone ? "waitgone" : "waitfor";
        std::ostringstream msg;
        msg << cmd << ": " << waitPath_
            << (gone ? " still on screen after " : " not on screen after ") << waitSeconds_ << " s";
        Fail({std::string(cmd) + " " + waitPath_, waitScript_}, msg.str());
        return true;
      }
      return false;
    }
  }
  return true;
}

bool ClientLoop::Run(const Line& line) {
  const std::string_view text = Trimmed(line.text);
  // Blank lines and comments count as done, but each still uses up one Step.
  if (text.empty() || text.front() == '#') return true;
  // Without a space, substr takes the whole text as the command and rest is empty.
  const auto space = text.find(' ');
  const std::string_view cmd = text.substr(0, space);
  const std::string_view rest =
      space == std::string_view::npos ? "" : Trimmed(text.substr(space + 1));
  double n = 0;
  if (cmd == "quit" || cmd == "help") {
    if (!rest.empty()) return Fail(line, std::string(cmd) + " takes nothing after it");
    if (cmd == "quit") {
      quit_ = true;
    } else {
      out_ << HelpText() << std::flush;
    }
    return true;
  }
  if (cmd == "dump" && rest.empty()) {
    PrintDump();
    return true;
  }
  if (cmd == "markup") return PrintMarkup(line, rest);
  if (cmd == "wait") {
    if (!ParseNumber(rest, n)) return Fail(line, "wait needs a number of seconds: wait SECONDS");
    if (n > kMaxWaitSeconds) return Fail(line, "wait: at most 3600 seconds");
    wait_ = Wait::Seconds;
    // Only the goal is stored here. WaitOver compares it from the next Step on, so frames keep
    // running meanwhile.
    waitUntil_ = engine_.UnscaledTime() + n;
    return true;
  }
  if (cmd == "away") {
    if (!ParseNumber(rest, n)) return Fail(line, "away needs a number of seconds: away SECONDS");
    if (n > kMaxWaitSeconds) return Fail(line, "away: at most 3600 seconds");
    // The platform pauses the app, the device sleeps, the platform resumes it.
    engine_.SetPaused(true);
    // The clock jumps between the pause and the resume, so that the app finds the time already
    // gone when it wakes.
    engine_.GetClock().Skip(n);
    engine_.SetPaused(false);
    return true;
  }
  if (cmd == "frames") {
    // The comparison with floor refuses 2.5, while 3e2 is accepted as 300.
    if (!ParseNumber(rest, n) || n != std::floor(n)) {
      return Fail(line, "frames needs a whole number: frames N");
    }
    if (n > kMaxFrames) return Fail(line, "frames: at most 250000");
    wait_ = Wait::Frames;
    waitFrame_ = engine_.FrameCount() + static_cast<int64_t>(n);
    return true;
  }
  if (cmd == "waitfor" || cmd == "waitgone") {
    const std::string name(cmd);
    // waitPath_ may be overwritten by a line that then fails, which does no harm because wait_ is
    // still None and nothing reads it.
    if (!SplitPathAndNumber(rest, waitPath_, n)) {
      return Fail(line, name + " needs a widget path and seconds: " + name + " PATH SECONDS");
    }
    if (n > kMaxWaitSeconds) return Fail(line, name + ": at most 3600 seconds");
    wait_ = cmd == "waitfor" ? Wait::Widget : Wait::WidgetGone;
    // Kept because the line itself is no longer there when the wait runs out.
    waitScript_ = line.script;
    waitSeconds_ = n;
    waitUntil_ = engine_.UnscaledTime() + n;
    return true;
  }
  if (cmd == "picture") {
    std::string file(rest);
    if (file.size() >= 2 && file.front() == '"' && file.back() == '"')
      file = file.substr(1, file.size() - 2);
    // The sink answers with an error text, or with an empty one on success. A bare "picture"
    // passes an empty name, which takes the current picture away.
    const std::string why = pictureSink_ ? pictureSink_(file) : "picture: this run has no camera";
    if (!why.empty()) return Fail(line, why);
    return true;
  }
  if (cmd == "network") {
    if (rest != "on" && rest != "off") return Fail(line, "network needs on or off: network on|off");
    if (!networkSink_) return Fail(line, "network: this run has no device");
    networkSink_(rest == "on");
    return true;
  }
  if (cmd == "turn") {
    // The phone turned in the hand: the screen follows when the game lets it rotate there.
    engine::ScreenOrientation side;
    if (rest == "landscape-left") {
      side = engine::ScreenOrientation::LandscapeLeft;
    } else if (rest == "landscape-right") {
      side = engine::ScreenOrientation::LandscapeRight;
    } else if (rest == "portrait") {
      side = engine::ScreenOrientation::Portrait;
    } else {
      return Fail(line, "turn needs a side: turn landscape-left|landscape-right|portrait");
    }
    engine_.GetScreen().SetDeviceOrientation(side);
    return true;
  }
  // The driver comes before the engine's input because both know words such as tap and drag: it
  // takes the forms with a widget path, and NotMine leaves those with pixels to the engine.
  switch (driver_.RunLine(text)) {
    case widgets::ScreenDriver::LineResult::Handled:
      // -1 means that no indicator wait is running, so the next covered line gets the full
      // allowance again.
      indicatorWaitUntil_ = -1;
      return true;
    case widgets::ScreenDriver::LineResult::Failed:
      // A request's connect indicator holds input until its reply: a player waits for it, and
      // so does a script line, for a while, instead of failing on how fast the reply came.
      if (line.script &&
          driver_.LastError().find("covered by the ConnectIndicator popup") != std::string::npos) {
        // The deadline is set on the first refusal only, and retries keep it. With the 10 s that
        // the help names, a line first refused at 20 s is retried until 30 s and then fails. The
        // test above depends on the wording of the driver's error.
        const double now = engine_.UnscaledTime();
        if (indicatorWaitUntil_ < 0) indicatorWaitUntil_ = now + kIndicatorWaitSeconds;
        if (now < indicatorWaitUntil_) {
          // Goes back to the front so that the script keeps its order, with a wait of one frame
          // before the next try.
          script_.push_front(line.text);
          wait_ = Wait::Frames;
          waitFrame_ = engine_.FrameCount() + 1;
          return true;
        }
      }
      // Cleared on a final failure too, so that an old deadline is not carried over to a later
      // line.
      indicatorWaitUntil_ = -1;
      return Fail(line, driver_.LastError());
    case widgets::ScreenDriver::LineResult::NotMine:
      break;
  }
  // Takes the line only when it is well formed. A refusal is then either a known command in the
  // wrong form or an unknown word, and the table tells which.
  if (engine_.GetInput().QueueScriptLine(text)) return true;
  if (const std::string_view form = EngineForm(cmd); !form.empty())
    return Fail(line, "bad " + std::string(cmd) + " line; the form is: " + std::string(form));
  return Fail(line, "unknown command '" + std::string(cmd) + "'; 'help' lists the commands");
}

// Looks through the whole queue without taking anything out, so a quit counts even behind other
// typed lines. It must stand alone on its line.
bool ClientLoop::QuitTyped() {
  std::lock_guard lock(input_->mutex);
  for (const std::string& l : input_->lines)
    if (Trimmed(l) == "quit") return true;
  return false;
}

// One frame's work; false ends the frame loop. At most one line runs per call, so the engine gets
// a frame to react before the next one.
bool ClientLoop::Step() {
  if (stop_) return false;
  const int counter = counter_ ? counter_() : 0;
  // Building a dump costs a walk over the screen, so it is done only after a line has run or the
  // counter has moved, not on every frame.
  bool print = counter != lastCounter_;
  lastCounter_ = counter;
  // A wait holds back the lines after it, but a quit typed at a terminal ends it.
  if (wait_ != Wait::None && quitEndsWaits_ && QuitTyped()) {
    // The lines still queued are dropped along with the wait, since quit_ keeps them from being
    // read below.
    wait_ = Wait::None;
    quit_ = true;
  }
  if (!quit_ && WaitOver()) {
    // Cleared before the line runs, because the line may start a wait of its own.
    wait_ = Wait::None;
    Line line;
    // quit_ is tested again because WaitOver may just have failed a script's waitfor and set it.
    if (!quit_ && NextLine(line)) {
      // The result is not needed: Fail has already reported the error and set quit_ where that
      // applies.
      Run(line);
      print = true;
    }
  }
  // Automatic prints only when the screen differs from what was last printed.
  if (print && driver_.Dump() != lastDump_) PrintDump();
  // Comes after the print, so the screen left by the last line is still shown before the run ends.
  return !quit_;
}

}  // namespace app
