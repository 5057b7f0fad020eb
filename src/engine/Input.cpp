/*
 * Turns queued input events into per-frame input state. The Queue methods, fed by code or by a
 * text script, append to one queue; BeginFrame takes events from its front until it meets a frame
 * break or an unfinished wait, and the getters answer from what that call gathered. Scripts
 * therefore control timing purely by the breaks and waits they queue. AttachStdin feeds the same
 * queue from standard input through a frame service.
 */
#include "engine/Input.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <poll.h>
#include <unistd.h>

#include <memory>

#include "engine/Engine.h"
#include "engine/Log.h"

namespace engine {

namespace {

std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> out;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    size_t j = i;
    while (j < line.size() && line[j] != ' ' && line[j] != '\t') ++j;
    if (j > i) out.push_back(line.substr(i, j - i));
    i = j;
  }
  return out;
}

// The whole word must be a number: "1.5x" leaves p short of the end and is refused. So are inf and
// nan, which from_chars itself accepts.
bool ParseFloat(std::string_view s, float& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size() && std::isfinite(out);
}

bool ParseInt(std::string_view s, int& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size();
}

bool ParsePhase(std::string_view s, TouchPhase& out) {
  static const std::pair<std::string_view, TouchPhase> kPhases[] = {
      {"began", TouchPhase::Began},           {"moved", TouchPhase::Moved},
      {"stationary", TouchPhase::Stationary}, {"ended", TouchPhase::Ended},
      {"canceled", TouchPhase::Canceled},
  };
  for (auto& [name, phase] : kPhases) {
    if (s == name) {
      out = phase;
      return true;
    }
  }
  return false;
}

bool ParseKey(std::string_view s, KeyCode& out) {
  static const std::pair<std::string_view, KeyCode> kKeys[] = {
      {"escape", KeyCode::Escape},       {"back", KeyCode::Escape},
      {"return", KeyCode::Return},       {"enter", KeyCode::Return},
      {"backspace", KeyCode::Backspace}, {"tab", KeyCode::Tab},
      {"space", KeyCode::Space},         {"up", KeyCode::Up},
      {"down", KeyCode::Down},           {"left", KeyCode::Left},
      {"right", KeyCode::Right},         {"shift", KeyCode::Shift},
      {"control", KeyCode::Control},     {"ctrl", KeyCode::Control},
  };
  for (auto& [name, key] : kKeys) {
    if (s == name) {
      out = key;
      return true;
    }
  }
  return false;
}

}  // namespace

void Input::Queue(InputEvent event) { queue_.push_back(std::move(event)); }

void Input::QueueTouch(int fingerId, TouchPhase phase, Vec2 position) {
  InputEvent e;
  e.kind = InputEvent::Kind::Touch;
  e.touch.fingerId = fingerId;
  e.touch.phase = phase;
  e.touch.position = position;
  Queue(std::move(e));
}

void Input::QueueKey(KeyCode key) {
  InputEvent e;
  e.kind = InputEvent::Kind::Key;
  e.key = key;
  Queue(std::move(e));
}

void Input::QueueHold(KeyCode key, bool down) {
  InputEvent e;
  e.kind = down ? InputEvent::Kind::Hold : InputEvent::Kind::Release;
  e.key = key;
  Queue(std::move(e));
}

void Input::QueueWheel(float delta) {
  InputEvent e;
  e.kind = InputEvent::Kind::Wheel;
  e.wheel = delta;
  Queue(std::move(e));
}

void Input::QueueText(std::string utf8) {
  InputEvent e;
  e.kind = InputEvent::Kind::Text;
  e.text = std::move(utf8);
  Queue(std::move(e));
}

void Input::QueueFrameBreak() { Queue(InputEvent{}); }

// Adds no frame break after plain commands, so lines sent through here one by one can land in the
// same frame. Arguments are parsed before anything is queued, so a refused line leaves the queue
// as it was. A known command with the wrong number of words falls through to the last refuse().
bool Input::QueueScriptLine(std::string_view line) {
  auto w = Words(line);
  auto refuse = [&] {
    // Only the command word: the rest may be typed text.
    log::Warning("input script line refused: " + std::string(w[0].substr(0, 16)));
    return false;
  };
  // refuse() reads w[0], so the empty case must be settled before it can be called.
  if (w.empty() || w[0].front() == '#') return true;
  std::string_view cmd = w[0];
  if (cmd == "wait" && w.size() == 2) {
    float s;
    if (!ParseFloat(w[1], s) || s < 0) return refuse();
    QueueWait(s);
    return true;
  }
  if (cmd == "frames" && w.size() == 2) {
    int n;
    if (!ParseInt(w[1], n) || n < 0 || n > 100000) return refuse();
    for (int i = 0; i < n; ++i) QueueFrameBreak();
    return true;
  }
  if (cmd == "frame" && w.size() == 1) {
    QueueFrameBreak();
    return true;
  }
  if (cmd == "back" && w.size() == 1) {
    QueueBack();
    return true;
  }
  if (cmd == "key" && w.size() == 2) {
    KeyCode k;
    if (!ParseKey(w[1], k)) return refuse();
    QueueKey(k);
    return true;
  }
  if ((cmd == "hold" || cmd == "unhold") && w.size() == 2) {
    KeyCode k;
    if (!ParseKey(w[1], k)) return refuse();
    QueueHold(k, cmd == "hold");
    return true;
  }
  if (cmd == "wheel" && w.size() == 2) {
    float d;
    if (!ParseFloat(w[1], d)) return refuse();
    QueueWheel(d);
    return true;
  }
  if (cmd == "type") {
    // The rest of the line after one separator, spaces kept.
    size_t at = line.find("type");
    // Only blanks can stand before the command, so the first "type" found is the command itself.
    // With two spaces, "type  a" gives the text " a".
    std::string_view text = line.substr(at + 4);
    if (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    QueueText(std::string(text));
    return true;
  }
  if (cmd == "touch" && w.size() == 5) {
    int id;
    TouchPhase ph;
    float x, y;
    if (!ParseInt(w[1], id) || !ParsePhase(w[2], ph) || !ParseFloat(w[3], x) ||
        !ParseFloat(w[4], y)) {
      return refuse();
    }
    QueueTouch(id, ph, {x, y});
    return true;
  }
  if (cmd == "tap" && w.size() == 3) {
    float x, y;
    if (!ParseFloat(w[1], x) || !ParseFloat(w[2], y)) return refuse();
    // Press and release are put in separate frames, so code that looks once per frame sees both.
    QueueTouch(0, TouchPhase::Began, {x, y});
    QueueFrameBreak();
    QueueTouch(0, TouchPhase::Ended, {x, y});
    QueueFrameBreak();
    return true;
  }
  if (cmd == "drag" && (w.size() == 5 || w.size() == 6)) {
    float x0, y0, x1, y1;
    int steps = 4;
    if (!ParseFloat(w[1], x0) || !ParseFloat(w[2], y0) || !ParseFloat(w[3], x1) ||
        !ParseFloat(w[4], y1) || (w.size() == 6 && !ParseInt(w[5], steps)) || steps < 1 ||
        steps > 1000) {
      return refuse();
    }
    QueueTouch(0, TouchPhase::Began, {x0, y0});
    QueueFrameBreak();
    // With 4 steps from (0,0) to (100,40) the moves go to (25,10), (50,20), (75,30) and (100,40).
    // With the press and the release, the drag takes 6 frames.
    for (int i = 1; i <= steps; ++i) {
      float t = static_cast<float>(i) / static_cast<float>(steps);
      QueueTouch(0, TouchPhase::Moved, {x0 + (x1 - x0) * t, y0 + (y1 - y0) * t});
      QueueFrameBreak();
    }
    QueueTouch(0, TouchPhase::Ended, {x1, y1});
    QueueFrameBreak();
    return true;
  }
  return refuse();
}

void Input::QueueWait(double seconds) {
  InputEvent e;
  e.kind = InputEvent::Kind::Wait;
  e.seconds = seconds;
  Queue(std::move(e));
}

// Gives each plain command a frame of its own and returns the number of refused lines; a refused
// line does not stop the rest.
int Input::QueueScript(std::string_view script) {
  int refused = 0;
  while (!script.empty()) {
    size_t nl = script.find('\n');
    std::string_view line = script.substr(0, nl);
    script = nl == std::string_view::npos ? std::string_view() : script.substr(nl + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    auto w = Words(line);
    // QueueScriptLine accepts these lines too, but then each would add an empty frame below.
    if (w.empty() || w[0].front() == '#') continue;
    if (!QueueScriptLine(line)) {
      ++refused;
      continue;
    }
    // Timing lines and gestures already end their frame.
    static constexpr std::string_view kTimed[] = {"frame", "frames", "wait", "tap", "drag"};
    if (std::find(std::begin(kTimed), std::end(kTimed), w[0]) == std::end(kTimed)) {
      QueueFrameBreak();
    }
  }
  return refused;
}

int Input::AttachStdin(Engine& engine) {
  struct Reader {
    std::string pending;
    bool open = true;
  };
  auto reader = std::make_shared<Reader>();
  Input* input = &engine.GetInput();
  return engine.AddFrameService([reader, input] {
    while (reader->open) {
      pollfd p{STDIN_FILENO, POLLIN, 0};
      // The zero time-out makes this return at once, so a frame does not wait for typing. A closed
      // pipe may report POLLHUP alone; the read then returns 0 and ends the reading.
      if (::poll(&p, 1, 0) <= 0 || !(p.revents & (POLLIN | POLLHUP))) return;
      char buf[4096];
      ssize_t n = ::read(STDIN_FILENO, buf, sizeof buf);
      if (n <= 0) {
        reader->open = false;
        // The last line may lack its line end, so what is left over is run as it stands.
        if (!reader->pending.empty()) input->QueueScript(reader->pending);
        reader->pending.clear();
        return;
      }
      reader->pending.append(buf, static_cast<size_t>(n));
      // Only whole lines are run: after "tap 1 2\nke" the tap is queued and "ke" stays in pending
      // until the rest arrives.
      size_t last = reader->pending.rfind('\n');
      if (last != std::string::npos) {
        input->QueueScript(std::string_view(reader->pending).substr(0, last + 1));
        reader->pending.erase(0, last + 1);
      }
      // An endless line is not a command.
      if (reader->pending.size() > 65536) reader->pending.clear();
    }
  });
}

bool Input::GetKeyDown(KeyCode key) const {
  return std::find(keys_.begin(), keys_.end(), key) != keys_.end();
}

bool Input::GetKey(KeyCode key) const {
  return std::find(held_.begin(), held_.end(), key) != held_.end();
}

// Touches, key presses, wheel and text last for one frame; held_ and lastPosition_ carry over to
// the next.
void Input::BeginFrame(double now) {
  touches_.clear();
  keys_.clear();
  wheel_ = 0;
  text_.clear();
  while (!queue_.empty()) {
    if (queue_.front().kind == InputEvent::Kind::Wait) {
      // Time counts from the frame that reaches the wait, not from when it was queued; a negative
      // waitUntil_ means it has not begun. A wait of 0.5 reached at 2.0 holds back frames before
      // 2.5, and the frame at 2.5 goes on with the events behind it. The small tolerance absorbs
      // rounding.
      if (waitUntil_ < 0) waitUntil_ = now + queue_.front().seconds;
      if (now + 1e-9 < waitUntil_) return;
      waitUntil_ = -1;
      queue_.pop_front();
      continue;
    }
    InputEvent e = std::move(queue_.front());
    // Popped before the switch, because a frame break returns from there; left in the queue, it
    // would stop the following frames as well.
    queue_.pop_front();
    switch (e.kind) {
      case InputEvent::Kind::Wait:
        break;
      case InputEvent::Kind::FrameBreak:
        return;
      case InputEvent::Kind::Touch: {
        Touch t = e.touch;
        auto it = lastPosition_.find(t.fingerId);
        // A delta set by the sender is kept. Otherwise it is the step from the finger's last
        // position: (10,10) followed by (25,10) gives (15,0).
        if (t.phase != TouchPhase::Began && it != lastPosition_.end() &&
            t.deltaPosition == Vec2{}) {
          t.deltaPosition = t.position - it->second;
        }
        if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) {
          // Forgetting the finger keeps a later event from being measured against a gesture that
          // is over.
          lastPosition_.erase(t.fingerId);
        } else {
          lastPosition_[t.fingerId] = t.position;
        }
        touches_.push_back(t);
        break;
      }
      case InputEvent::Kind::Key:
        keys_.push_back(e.key);
        break;
      case InputEvent::Kind::Hold:
        // Keeps a key in held_ at most once. keys_ is not touched, so a hold alone makes GetKey
        // true but not GetKeyDown.
        if (!GetKey(e.key)) held_.push_back(e.key);
        break;
      case InputEvent::Kind::Release:
        std::erase(held_, e.key);
        break;
      case InputEvent::Kind::Wheel:
        wheel_ += e.wheel;
        break;
      case InputEvent::Kind::Text:
        text_ += e.text;
        break;
    }
  }
}

}  // namespace engine
