// Diagnostic output behind one switch, so live builds stay silent.
//
//   core::Debug::Log("connected");                      // cut into pieces of 500 characters
//   core::nQorDebug::QorDebug::LogFormat("cmd {0}", 12);
//   core::Debug::Log(core::EditorUtil::DebugMessage("reply", error, record));
//   std::string dump = core::EditorUtil::GetMember(record);   // " // {...}", secrets left out
//
// Both switches follow ApplicationData::SetbShowDebugLog; while off, nothing is formatted.
// Callers never hand a token, key or session key to these functions; records go through their
// descriptors, which leave secret fields out.
// Hazards: Debug and QorDebug may be called from any thread; EditorUtil from the main thread.
#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/Enum.h"
#include "base/Format.h"
#include "base/Record.h"

namespace engine {
class Object;
struct Vec3;
}  // namespace engine

namespace core {

// The text form of a value in debug output: strings as they are, numbers by the runtime's rules,
// enumerations by member name, records as their log text (secret fields left out).
inline std::string ToDebugText(std::string_view v) { return std::string(v); }
inline std::string ToDebugText(const char* v) { return v ? std::string(v) : std::string(); }
inline std::string ToDebugText(const std::string& v) { return v; }
inline std::string ToDebugText(const std::optional<std::string>& v) { return v.value_or(""); }
inline std::string ToDebugText(bool v) { return v ? "True" : "False"; }
template <class T>
requires(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) std::string ToDebugText(T v) {
  return base::ToString(base::FormatArg(v));
}
template <base::ClientEnum E>
std::string ToDebugText(E v) {
  return base::EnumName(v);
}
template <base::ClientRecord R>
std::string ToDebugText(const R& v) {
  return base::ToLogText(v);
}
template <base::ClientRecord R>
std::string ToDebugText(const std::shared_ptr<R>& v) {
  return base::ToLogText(v);
}

// A JSON text of any record field type with every secret field left out, at every depth.
std::string ToMemberJson(const base::TypeDesc& type, const void* value);

class Debug {
 public:
  Debug() = delete;

  static inline bool isDebugBuild = false;
  // Written only through ApplicationData::SetbShowDebugLog.
  static inline std::atomic<bool> bShowDebug{false};

  // Texts longer than 500 characters (UTF-16 units) go out in pieces of 500.
  static void Log(std::string_view message);
  static void Log(const char* message) { Log(std::string_view(message ? message : "")); }
  static void Log(const std::string& message) { Log(std::string_view(message)); }
  // Other values go out whole, as their text form.
  template <class T>
  static void Log(const T& message) {
    if (bShowDebug) Write(ToDebugText(message));
  }
  static void Log(std::string_view message, const engine::Object* context);
  static void LogError(std::string_view message);
  static void LogError(std::string_view message, const engine::Object* context);
  static void LogWarning(std::string_view message);
  static void LogWarning(std::string_view message, const engine::Object* context);
  static void LogException(const std::exception& error);
  // No debug drawing in a headless run: lines and rays only test the switch.
  static void DrawLine(const engine::Vec3& start, const engine::Vec3& end, uint32_t color = 0,
                       float duration = 0, bool depthTest = true);
  static void DrawRay(const engine::Vec3& start, const engine::Vec3& dir, uint32_t color = 0,
                      float duration = 0, bool depthTest = true);
  static void Assert(bool condition);
  static void Assert(bool condition, std::string_view message);
  static void Break() {}

 private:
  static void Write(std::string_view text);
};

namespace nQorDebug {

// The connection's and the protocol client's log: same switch, no splitting.
class QorDebug {
 public:
  QorDebug() = delete;

  static inline std::atomic<bool> bShowDebug{false};

  static void Log(std::string_view message);
  static void LogError(std::string_view message);
  template <class... A>
  static void LogFormat(std::string_view format, const A&... args) {
    if (!bShowDebug) return;
    try {
      Log(base::Format(format, args...));
    } catch (const base::FormatError& e) {
      LogError(std::string("ERR:FormatException ") + e.what());
    }
  }
};

}  // namespace nQorDebug

class EditorUtil {
 public:
  EditorUtil() = delete;

  static inline bool checkDebugMode = true;
  static inline std::string AddLocalizeFileNameKey = "AddLocalizeFileNameKey";

  // "<color=cyan> CurServerTick:{tick} ==> </color> a ,  b , ": the result goes to Debug::Log.
  // Empty while the debug log is off (the arguments are not even turned into text). A text of
  // more than 10,000 characters is logged here in pieces and "끝----" returned instead.
  template <class... A>
  static std::string DebugMessage(const A&... messages) {
    if (!DebugLogOn()) return {};
    std::vector<std::string> texts{ToDebugText(messages)...};
    return DebugMessageOf(texts);
  }
  static std::string DebugMessageOf(std::span<const std::string> messages);

  // " // {json}" per object, secret fields left out; empty while the debug log is off.
  template <class... A>
  static std::string GetMember(const A&... objects) {
    if (!DebugLogOn()) return {};
    std::string out;
    ((out += " // ", out += MemberJsonOf(objects)), ...);
    return out;
  }

  // Collects text for the debug file: each string and a line end, then one empty line.
  template <class... A>
  static void SaveDebug(const A&... texts) {
    std::vector<std::string_view> list{std::string_view(texts)...};
    SaveDebugOf(list);
  }
  static void SaveDebugOf(std::span<const std::string_view> texts);
  static const std::string& SavedDebugText();
  // Writes the collected text into the persistent data folder, on the Developer server only
  // and while GameData::SaveDebug is on. Returns the file written, if any.
  static std::optional<std::string> SaveFile();

  // Named stopwatches on the engine's clock.
  static void StartStopWatch(const std::string& id);
  // nullopt before the first StartStopWatch; else "((({id}))) 시간입니다.({elapsed})", the
  // elapsed time empty when no stopwatch runs under id. The stopwatch is removed.
  static std::optional<std::string> EndStopWatch(const std::string& id);
  static void RemoveStopWatch(const std::string& id);

  // "LoginByExtAuth" -> "loginByExtAuth".
  static std::string ToLowerInit(std::string_view text);
  // "Root/Panel/Button", outermost first.
  static std::string GetPathInTemplate(const engine::Object* object);

  // Tests: forget the collected text and the stopwatches.
  static void Reset();

 private:
  static bool DebugLogOn();
  template <class T>
  static std::string MemberJsonOf(const T& v) {
    if constexpr (std::is_convertible_v<const T&, std::string_view>) {
      const std::string text(std::string_view{v});
      return ToMemberJson(base::TypeDescOf<std::string>(), &text);
    } else {
      return ToMemberJson(base::TypeDescOf<T>(), &v);
    }
  }
};

}  // namespace core
