#include "engine/Log.h"

#include <cstdio>
#include <mutex>
#include <utility>
#include <vector>

namespace engine {

std::string_view LogLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return "info";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
  }
  return "info";
}

namespace log {
namespace {

struct State {
  std::recursive_mutex mutex;
  LogSink sink;
  std::vector<std::pair<int, LogListener>> listeners;
  int nextId = 1;
  LogLevel minimum = LogLevel::Info;
  int depth = 0;  // nesting on the thread that holds the lock
};

State& GetState() {
  static State* state = new State();  // never destroyed: threads may log during exit
  return *state;
}

void DefaultSink(LogLevel level, std::string_view message) {
  std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(LogLevelName(level).size()),
               LogLevelName(level).data(), static_cast<int>(message.size()), message.data());
}

}  // namespace

void Write(LogLevel level, std::string_view message, std::string_view stackTrace) {
  State& s = GetState();
  std::lock_guard lock(s.mutex);
  if (level < s.minimum) return;
  if (s.depth > 0) {
    // A sink or listener logging: keep the line but do not re-enter them.
    DefaultSink(level, message);
    return;
  }
  ++s.depth;
  try {
    if (s.sink) {
      s.sink(level, message);
    } else {
      DefaultSink(level, message);
    }
    // Copy: a listener may remove itself.
    auto listeners = s.listeners;
    for (auto& [id, fn] : listeners) fn(message, stackTrace, level);
  } catch (...) {
    // A failing sink must not take the caller down with it.
  }
  --s.depth;
}

LogSink SetSink(LogSink sink) {
  State& s = GetState();
  std::lock_guard lock(s.mutex);
  std::swap(s.sink, sink);
  return sink;
}

void SetMinimumLevel(LogLevel level) {
  State& s = GetState();
  std::lock_guard lock(s.mutex);
  s.minimum = level;
}

LogLevel MinimumLevel() {
  State& s = GetState();
  std::lock_guard lock(s.mutex);
  return s.minimum;
}

int AddListener(LogListener listener) {
  State& s = GetState();
  std::lock_guard lock(s.mutex);
  int id = s.nextId++;
  s.listeners.emplace_back(id, std::move(listener));
  return id;
}

void RemoveListener(int id) {
  State& s = GetState();
  std::lock_guard lock(s.mutex);
  std::erase_if(s.listeners, [id](const auto& p) { return p.first == id; });
}

}  // namespace log
}  // namespace engine
