// Re-requests that a time already past asks for. A watch that sees an end tick behind the
// server clock asks the server again; when the reply brings the same past time back (a server
// that lies, a clock at its end) the watch would ask every frame. This keeps such asks apart
// and ends them after a few, with one log line.
//
//   if (pastDue.Allow(uuid, endTick, GetEngine().Time(), "march end")) StartEndRoutine(uuid);
//
// Hazards: main thread only; the key and due tick together name one ask (a new due tick for
// the same key starts afresh).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

namespace routine {

class PastDueAsks {
 public:
  // The least time between two asks for the same past time, and how many are made at most.
  static constexpr double kMinIntervalSec = 2.0;
  static constexpr int kMaxAsks = 4;
  // Entries kept at most; a flood of keys forgets the old ones.
  static constexpr std::size_t kMaxEntries = 1024;

  // True when `key`, due at `dueTick` (already past), may be asked for at `nowSec` (game
  // seconds); `what` names it in the give-up line.
  bool Allow(const std::string& key, int64_t dueTick, double nowSec, std::string_view what);
  std::size_t Count() const { return entries_.size(); }
  void Clear() { entries_.clear(); }

 private:
  struct Entry {
    int64_t dueTick = 0;
    int asks = 0;
    double lastSec = 0;
    bool gaveUp = false;
  };
  std::unordered_map<std::string, Entry> entries_;
};

}  // namespace routine
