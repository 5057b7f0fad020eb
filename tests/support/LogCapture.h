// Captures engine log lines for the life of the object and restores the previous sink.
//
//   test::LogCapture logs;
//   DoSomething();
//   EXPECT_TRUE(logs.Contains("refused"));
//   EXPECT_EQ(logs.Count(engine::LogLevel::Error), 1);
//
// Header-only, so that only test programs that link the engine depend on it.
#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Log.h"

namespace test {

class LogCapture {
 public:
  struct Line {
    engine::LogLevel level;
    std::string text;
  };

  LogCapture() {
    previous_ = engine::log::SetSink([this](engine::LogLevel level, std::string_view msg) {
      std::lock_guard lock(mutex_);
      lines_.push_back({level, std::string(msg)});
    });
  }
  ~LogCapture() { engine::log::SetSink(std::move(previous_)); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<Line> Lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
  }
  bool Contains(std::string_view part) const {
    std::lock_guard lock(mutex_);
    for (const Line& l : lines_) {
      if (l.text.find(part) != std::string::npos) return true;
    }
    return false;
  }
  int Count(engine::LogLevel level) const {
    std::lock_guard lock(mutex_);
    int n = 0;
    for (const Line& l : lines_) n += l.level == level ? 1 : 0;
    return n;
  }
  // Everything logged, one line each, for failure messages and secret checks.
  std::string All() const {
    std::lock_guard lock(mutex_);
    std::string out;
    for (const Line& l : lines_) out += l.text + "\n";
    return out;
  }
  void Clear() {
    std::lock_guard lock(mutex_);
    lines_.clear();
  }

 private:
  mutable std::mutex mutex_;
  std::vector<Line> lines_;
  engine::LogSink previous_;
};

}  // namespace test
