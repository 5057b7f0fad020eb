/*
 * Writes diagnostics to the engine log behind a switch, turns records into JSON without their
 * secret fields, and collects text for a debug file. A message is usually put together by
 * DebugMessageOf, which also adds it to the collected text when the developer server wants that,
 * and is then cut into pieces by Log. SaveFile writes the collected text out and leaves it in
 * place. That text and the stopwatch table are plain shared state without a lock, so the
 * EditorUtil functions that touch them belong on one thread.
 */
#include "core/Debug.h"

#include <chrono>
#include <exception>
#include <nlohmann/json.hpp>

#include "base/DateTime.h"
#include "base/RecordJson.h"
#include "base/Text.h"
#include "base/TimeSpan.h"
#include "core/ApplicationData.h"
#include "core/services/Services.h"
#include "core/services/Transport.h"
#include "engine/Application.h"
#include "engine/DataFolder.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Object.h"

namespace core {

namespace {

constexpr std::size_t kLogPiece = 500;
constexpr std::size_t kMessagePiece = 10000;

// Cuts a text into pieces of at most `units` UTF-16 units, never inside a surrogate pair.
template <class F>
void ForEachPiece(std::string_view text, std::size_t units, F&& fn) {
  // Lengths count UTF-16 units, not bytes: 1200 units at a limit of 500 give pieces of 500, 500
  // and 200. An empty text gives no piece, so fn is not called.
  std::u16string rest = base::ToUtf16(text);
  std::size_t pos = 0;
  while (pos < rest.size()) {
    std::size_t n = std::min(units, rest.size() - pos);
    // A high surrogate at the end of a full piece moves to the next one: with one at index 499,
    // the first piece has 499 units. The n > 1 test keeps a limit of 1 from shrinking the piece to
    // nothing, which would loop forever.
    if (n == units && pos + n < rest.size() && base::IsHighSurrogate(rest[pos + n - 1]) && n > 1) {
      --n;
    }
    fn(base::ToUtf8(std::u16string_view(rest).substr(pos, n)));
    pos += n;
  }
}

// Declared ahead because records and their members convert through each other.
base::Json MemberJson(const base::TypeDesc& type, const void* value, bool byName, int depth);

base::Json RecordMemberJson(const base::RecordDesc& desc, const void* record, int depth) {
  base::Json out = base::Json::object();
  for (const base::FieldDesc& f : desc.Fields()) {
    // A secret field is skipped before its value is read, so not even its name reaches the output.
    if (f.Secret()) continue;
    out[f.name] = MemberJson(*f.type, f.In(record), f.EnumByName(), depth + 1);
  }
  return out;
}

base::Json MemberJson(const base::TypeDesc& type, const void* value, bool byName, int depth) {
  // Ends the recursion for records that reach themselves through pointers: what lies too deep
  // becomes null. Fields and list elements add one level, pointers and optionals none; a list
  // field of the root is at depth 1, its elements at 2, their fields at 3.
  if (depth > base::kMaxJsonDepth) return nullptr;
  switch (type.kind) {
    case base::FieldKind::kRecord:
      return RecordMemberJson(*type.record, value, depth);
    case base::FieldKind::kRecordPtr: {
      const void* r = type.record->ops->shared_get(value);
      return r ? RecordMemberJson(*type.record, r, depth) : base::Json(nullptr);
    }
    case base::FieldKind::kOptional: {
      const void* inner = type.optional->get(value);
      return inner ? MemberJson(*type.elem, inner, byName, depth) : base::Json(nullptr);
    }
    case base::FieldKind::kList: {
      base::Json out = base::Json::array();
      for (std::size_t i = 0, n = type.list->size(value); i < n; ++i) {
        out.push_back(MemberJson(*type.elem, base::ListAt(type, value, i), byName, depth + 1));
      }
      return out;
    }
    default:
      return base::ValueToJson(type, value, byName);
  }
}

struct StopWatches {
  // An id is present only while its stopwatch runs.
  std::map<std::string, double> started;  // id -> clock seconds at the start
};
// Null until the first StartStopWatch, which is how EndStopWatch tells "never used" from "unknown
// id".
std::unique_ptr<StopWatches> gStopWatches;
// Grows with each collected entry; a save does not empty it, so the next file holds the earlier
// text again.
std::string gSaveDebug;

double ClockNow() {
  // The steady clock stands in when no engine runs. The two count from different origins, so a
  // start and an end are comparable only when read from the same one.
  if (engine::Engine* e = engine::Engine::Current()) return e->GetClock().Now();
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

bool SaveDebugWanted() {
  auto* t = services::Get<services::Transport>();
  return t && t->IsDeveloperServer() && t->SaveDebug();
}

}  // namespace

std::string ToMemberJson(const base::TypeDesc& type, const void* value) {
  // The outermost value has no field descriptor to ask about enumeration names, so byName starts
  // as false; record fields below set their own.
  return base::JsonToText(MemberJson(type, value, false, 0));
}

// --- Debug ---------------------------------------------------------------------------------

void Debug::Write(std::string_view text) { engine::log::Info(text); }

void Debug::Log(std::string_view message) {
  if (!bShowDebug) return;
  try {
    ForEachPiece(message, kLogPiece, [](const std::string& piece) { engine::log::Info(piece); });
  } catch (const std::exception& e) {
    // Goes straight to the engine log, since calling Log from its own handler could throw again.
    engine::log::Info(std::string("Exception") + e.what());
  }
}

void Debug::Log(std::string_view message, const engine::Object* context) {
  if (!bShowDebug) return;
  // Unlike the overload without a context, this one writes the message whole, however long.
  if (context) {
    engine::log::Info(std::string(message) + " (" + context->Path() + ")");
  } else {
    engine::log::Info(message);
  }
}

void Debug::LogError(std::string_view message) {
  // Errors obey the same switch as ordinary lines: while it is off, they are dropped too.
  if (bShowDebug) engine::log::Error(message);
}

void Debug::LogError(std::string_view message, const engine::Object* context) {
  if (!bShowDebug) return;
  if (context) {
    engine::log::Error(std::string(message) + " (" + context->Path() + ")");
  } else {
    engine::log::Error(message);
  }
}

void Debug::LogWarning(std::string_view message) {
  if (bShowDebug) engine::log::Warning(message);
}

void Debug::LogWarning(std::string_view message, const engine::Object* context) {
  if (!bShowDebug) return;
  if (context) {
    engine::log::Warning(std::string(message) + " (" + context->Path() + ")");
  } else {
    engine::log::Warning(message);
  }
}

void Debug::LogException(const std::exception& error) {
  if (bShowDebug) engine::log::Error(error.what());
}

void Debug::DrawLine(const engine::Vec3&, const engine::Vec3&, uint32_t, float, bool) {}
void Debug::DrawRay(const engine::Vec3&, const engine::Vec3&, uint32_t, float, bool) {}
// The condition is ignored: a false one neither logs nor stops, so code after an Assert must still
// handle that case.
void Debug::Assert(bool) {}
void Debug::Assert(bool, std::string_view) {}

// --- QorDebug ------------------------------------------------------------------------------

void nQorDebug::QorDebug::Log(std::string_view message) {
  // This is QorDebug's own flag, separate from the one in Debug.
  if (bShowDebug) engine::log::Info(message);
}

void nQorDebug::QorDebug::LogError(std::string_view message) {
  if (bShowDebug) engine::log::Error(message);
}

// --- EditorUtil ----------------------------------------------------------------------------

bool EditorUtil::DebugLogOn() { return ApplicationData::bShowDebugLog(); }

std::string EditorUtil::DebugMessageOf(std::span<const std::string> messages) {
  if (!DebugLogOn()) return {};
  // Stays 0 in the text until the network manager is initialized.
  int64_t tick = 0;
  if (auto* t = services::Get<services::Transport>(); t && t->IsNetworkManagerInitialized()) {
    tick = t->CurServerTick();
  }
  std::string text = "<color=cyan> CurServerTick:" + std::to_string(tick) + " ==> </color>";
  for (const std::string& m : messages) {
    text += ' ';
    text += m;
    text += " , ";
  }
  // Collected before any splitting, so the file gets the text as one entry whatever its length.
  if (SaveDebugWanted()) {
    const std::string_view one[] = {text};
    SaveDebugOf(one);
  }
  // Measured in UTF-16 units: 10,000 Korean syllables take 30,000 bytes in UTF-8 but still go back
  // whole.
  if (base::Utf16Length(text) <= kMessagePiece) return text;
  ForEachPiece(text, kMessagePiece, [](const std::string& piece) { Debug::Log(piece); });
  // The caller logs this marker after the pieces, which closes the long text in the log.
  return "끝----";
}

void EditorUtil::SaveDebugOf(std::span<const std::string_view> texts) {
  // No switch is tested here; DebugMessageOf asks SaveDebugWanted first, while a direct call
  // always collects.
  for (std::string_view t : texts) {
    gSaveDebug += t;
    gSaveDebug += '\n';
  }
  gSaveDebug += '\n';
}

const std::string& EditorUtil::SavedDebugText() { return gSaveDebug; }

std::optional<std::string> EditorUtil::SaveFile() {
  auto* transport = services::Get<services::Transport>();
  if (!transport || !transport->IsDeveloperServer()) return std::nullopt;
  // With the debug log and saving both on, this message is itself collected, so the emptiness test
  // below then finds text. The messages further down likewise end up in the file.
  Debug::Log(DebugMessage("save file"));
  engine::Engine* engine = engine::Engine::Current();
  if (gSaveDebug.empty() || !transport->SaveDebug() || !engine) return std::nullopt;

  const engine::Application& app = engine->GetApplication();
  const base::DateTime now = base::DateTime::FromServerTicks(engine->UtcNowNanos()).ToLocalTime();
  const std::string folder = app.PersistentDataPath().string();
  // The product name becomes part of a file name: keep it to plain characters.
  std::string product;
  for (char c : app.Config().identifier) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                       c == '.' || c == '-' || c == '_';
    // Works byte by byte: a slash becomes one underscore, a Korean syllable three.
    product += plain ? c : '_';
  }
  Debug::Log(DebugMessage(app.DeviceName(), folder, product));
  // Resolution is one second, so two saves within the same second share a name.
  const std::string name =
      base::Format("Debug_{6}_{0}-{1}-{2}_{3}-{4}-{5}.txt", now.Year(), now.Month(), now.Day(),
                   now.Hour(), now.Minute(), now.Second(), product);
  const std::string path = folder + "/" + name;
  Debug::Log(DebugMessage("저장_", path));
  if (!engine::WriteFileAtomically(app.PersistentDataPath() / name, gSaveDebug)) {
    // Bypasses the debug switch, so a failed write is reported even when logging is off.
    engine::log::Error("debug file not written: " + path);
    return std::nullopt;
  }
  return path;
}

void EditorUtil::StartStopWatch(const std::string& id) {
  if (!gStopWatches) gStopWatches = std::make_unique<StopWatches>();
  // Starting an id that is already running restarts it from now.
  gStopWatches->started[id] = ClockNow();
}

std::optional<std::string> EditorUtil::EndStopWatch(const std::string& id) {
  if (!gStopWatches) return std::nullopt;
  std::string elapsed;
  if (auto it = gStopWatches->started.find(id); it != gStopWatches->started.end()) {
    // Seconds become ticks of 100 ns: 2.5 s gives 25,000,000.
    elapsed =
        base::TimeSpan::FromTicks(static_cast<int64_t>((ClockNow() - it->second) * 1e7)).ToString();
    gStopWatches->started.erase(it);
  }
  return base::Format("((({0}))) 시간입니다.({1})", id, elapsed);
}

void EditorUtil::RemoveStopWatch(const std::string& id) {
  // Leaves the table in place, so EndStopWatch on a removed id returns text with an empty time,
  // not nullopt.
  if (gStopWatches) gStopWatches->started.erase(id);
}

std::string EditorUtil::ToLowerInit(std::string_view text) {
  if (text.empty()) return {};
  std::u16string u = base::ToUtf16(text);
  // Only the first unit changes: "ABC" becomes "aBC". UTF-16 keeps a first letter of several bytes
  // in one piece.
  u[0] = base::ToLower(u[0]);
  return base::ToUtf8(u);
}

std::string EditorUtil::GetPathInTemplate(const engine::Object* object) {
  std::string path;
  // Climbs from the object to the root, putting each parent in front: "Button", "Panel/Button",
  // "Root/Panel/Button". A null object gives an empty path.
  for (const engine::Object* o = object; o; o = o->Parent()) {
    path = path.empty() ? o->Name() : o->Name() + "/" + path;
  }
  return path;
}

void EditorUtil::Reset() {
  gSaveDebug.clear();
  // Dropping the table itself makes EndStopWatch return nullopt again.
  gStopWatches.reset();
}

}  // namespace core
