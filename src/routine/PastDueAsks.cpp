/*
 * Allow counts the asks under each key, restarts the count when the due tick changes, and refuses
 * an ask that comes too soon or after the limit.
 */
#include "routine/PastDueAsks.h"

#include "engine/Log.h"

namespace routine {

bool PastDueAsks::Allow(const std::string& key, int64_t dueTick, double nowSec,
                        std::string_view what) {
  auto it = entries_.find(key);
  if (it == entries_.end()) {
    if (entries_.size() >= kMaxEntries) entries_.clear();
    it = entries_.emplace(key, Entry{dueTick, 0, 0, false}).first;
  } else if (it->second.dueTick != dueTick) {
    it->second = Entry{dueTick, 0, 0, false};
  }
  Entry& e = it->second;
  if (e.asks >= kMaxAsks) {
    if (!e.gaveUp) {
      e.gaveUp = true;
      engine::log::Warning("GameRoutine: " + std::string(what) + " " + key + " still at " +
                           std::to_string(dueTick) + " after " + std::to_string(e.asks) +
                           " asks; not asked again");
    }
    return false;
  }
  // A refusal leaves lastSec alone, so the interval runs from the last allowed ask: after one at
  // 10.0, 11.9 is refused and 12.0 passes.
  if (e.asks > 0 && nowSec - e.lastSec < kMinIntervalSec) return false;
  ++e.asks;
  e.lastSec = nowSec;
  return true;
}

}  // namespace routine
