// The engine's log: one thread-safe sink for every line of the program, with three levels,
// a replaceable sink (tests capture lines with it) and message listeners (the application's
// log-message callback: message, stack trace, kind).
//
//   engine::log::Info("connected to " + host);
//   engine::log::Error("bad frame");
//   auto id = engine::log::AddListener([](std::string_view msg, std::string_view stack,
//                                         engine::LogLevel kind) { ... });
//   engine::log::RemoveListener(id);
//
// Hazards:
// - Any thread may log; the sink and the listeners run on the logging thread, under the
//   log's lock, so they must be quick and must not wait for another thread that logs.
// - A sink or listener that logs again is allowed (the nested line goes to the default
//   sink only), so a capture in a test never recurses without end.
// - The engine never logs a secret; callers must not either (records mark secret fields).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

std::string_view LogLevelName(LogLevel level);

using LogSink = std::function<void(LogLevel level, std::string_view message)>;
using LogListener =
    std::function<void(std::string_view message, std::string_view stackTrace, LogLevel level)>;

namespace log {

void Write(LogLevel level, std::string_view message, std::string_view stackTrace = {});
inline void Info(std::string_view message) { Write(LogLevel::Info, message); }
inline void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
inline void Error(std::string_view message) { Write(LogLevel::Error, message); }

// Replaces the sink and returns the previous one; an empty sink restores the default,
// which writes "[level] message" lines to standard error.
LogSink SetSink(LogSink sink);
// Lines below this level are dropped before the sink and the listeners see them.
void SetMinimumLevel(LogLevel level);
LogLevel MinimumLevel();

// Listeners see every line that passes the minimum level, after the sink.
int AddListener(LogListener listener);
void RemoveListener(int id);

}  // namespace log
}  // namespace engine
