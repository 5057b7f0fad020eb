// The hub's list of registered views, with a fan-out that survives views being destroyed or
// registered while it runs.
//
//   core::GameNotificationList list;
//   list.Attach(view);
//   list.Notify([&](core::GameNotification& v) { v.OnUpdateWalletInfo(); });
//
// Views hear events in registration order. A view registered during a fan-out hears the rest
// of it (the walk re-reads the length); a view detached or destroyed during a fan-out is not
// called after that point, and no other view is skipped because of it. Main thread only.
#pragma once

#include <cstddef>
#include <vector>

#include "core/GameNotification.h"
#include "engine/WeakHandle.h"

namespace core {

class GameNotificationList {
 public:
  void Attach(GameNotification& observer) {
    entries_.push_back(Entry{&observer, observer.WeakAs<GameNotification>()});
  }

  // Removes the first entry of that observer; a view that never registered changes nothing.
  void Detach(GameNotification& observer) {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
      if (entries_[i].observer != &observer) continue;
      if (depth_ > 0) {
        entries_[i].observer = nullptr;  // compacted when the outermost fan-out ends
        holes_ = true;
      } else {
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
      }
      return;
    }
  }

  template <class F>
  void Notify(F&& hook) {
    ++depth_;
    struct Leave {
      GameNotificationList& list;
      ~Leave() {
        if (--list.depth_ == 0 && list.holes_) list.Compact();
      }
    } leave{*this};
    for (std::size_t i = 0; i < entries_.size(); ++i) {
      if (!entries_[i].observer) continue;
      GameNotification* view = entries_[i].weak.Get();
      if (!view || view->destroyed) continue;
      hook(*view);
    }
  }

  std::size_t Count() const {
    std::size_t n = 0;
    for (const Entry& e : entries_) n += e.observer != nullptr;
    return n;
  }
  bool Contains(const GameNotification& observer) const {
    for (const Entry& e : entries_) {
      if (e.observer == &observer) return true;
    }
    return false;
  }
  void Clear() {
    if (depth_ > 0) {
      for (Entry& e : entries_) e.observer = nullptr;
      holes_ = true;
    } else {
      entries_.clear();
    }
  }

 private:
  struct Entry {
    GameNotification* observer;  // identity only; calls go through the weak handle
    engine::WeakHandle<GameNotification> weak;
  };

  void Compact() {
    std::erase_if(entries_, [](const Entry& e) { return e.observer == nullptr; });
    holes_ = false;
  }

  std::vector<Entry> entries_;
  int depth_ = 0;
  bool holes_ = false;
};

}  // namespace core
