// The hub's list of registered views, with a fan-out that survives views being destroyed or
// registered while it runs.
//
//   core::GameNotificationList list;
//   list.Attach(view);
//   list.Notify([&](core::GameNotification& v) { v.OnUpdateWalletInfo(); });
//
//   list.NotifyHook(&core::GameNotification::OnUpdateTownCoachTimer, remain);  // every frame
//
// Views hear events in registration order. A view registered during a fan-out hears the rest
// of it (the walk re-reads the length); a view detached or destroyed during a fan-out is not
// called after that point, and no other view is skipped because of it. Main thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "core/GameNotification.h"
#include "engine/WeakHandle.h"

namespace core {

class GameNotificationList {
 public:
  void Attach(GameNotification& observer) {
    entries_.push_back(Entry{&observer, observer.WeakAs<GameNotification>()});
    ++generation_;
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
      ++generation_;
      return;
    }
  }

  template <class F>
  void Notify(F&& hook) {
    const FanOut fanOut{*this};
    for (std::size_t i = 0; i < entries_.size(); ++i) {
      if (!entries_[i].observer) continue;
      GameNotification* view = entries_[i].weak.Get();
      if (!view || view->destroyed) continue;
      hook(*view);
    }
  }

  // The same fan-out as Notify of a call of `hook`, for the hooks a countdown fires every
  // step: only the views whose class overrides it are visited (the rest would run the empty
  // default), found again after the list changes.
  template <class... P, class... A>
  void NotifyHook(void (GameNotification::*hook)(P...), A&&... args) {
    const std::vector<std::size_t>* overriders = Overriders(hook);
    if (!overriders) {
      Notify([&](GameNotification& v) { (v.*hook)(args...); });
      return;
    }
    const FanOut fanOut{*this};
    // Entries keep their places during a fan-out (holes are compacted after it), and those
    // registered meanwhile follow the listed ones.
    const std::size_t listed = entries_.size();
    auto visit = [&](std::size_t i) {
      if (!entries_[i].observer) return;
      GameNotification* view = entries_[i].weak.Get();
      if (view && !view->destroyed) (view->*hook)(args...);
    };
    for (std::size_t i : *overriders) visit(i);
    for (std::size_t i = listed; i < entries_.size(); ++i) visit(i);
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
    ++generation_;
  }

 private:
  struct Entry {
    GameNotification* observer;  // identity only; calls go through the weak handle
    engine::WeakHandle<GameNotification> weak;
  };

  // Held while a fan-out walks the list: the holes it leaves are compacted after the outermost.
  struct FanOut {
    GameNotificationList& list;
    explicit FanOut(GameNotificationList& l) : list(l) { ++list.depth_; }
    FanOut(const FanOut&) = delete;
    FanOut& operator=(const FanOut&) = delete;
    ~FanOut() {
      if (--list.depth_ == 0 && list.holes_) list.Compact();
    }
  };

  void Compact() {
    std::erase_if(entries_, [](const Entry& e) { return e.observer == nullptr; });
    holes_ = false;
    ++generation_;
  }

  // The places of the live views whose class overrides the hook, in order; null where that is
  // not known: on a compiler without g++'s bound member function extension, or when the list
  // changed and a fan-out is running (its walk may be reading the places).
  template <class... P>
  const std::vector<std::size_t>* Overriders(void (GameNotification::*hook)(P...)) {
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpmf-conversions"
#pragma GCC diagnostic ignored "-Wpedantic"
    using Fn = void (*)(GameNotification*, P...);
    static GameNotification* const bare = new GameNotification();  // kept for the process
    const auto empty = reinterpret_cast<const void*>(reinterpret_cast<Fn>(bare->*hook));
    // Keyed by the member pointer itself: hooks of one signature may share their empty body.
    HookKey key{};
    static_assert(sizeof hook <= sizeof key);
    std::memcpy(key.words, &hook, sizeof hook);
    HookViews* found = nullptr;
    for (HookViews& h : hookViews_) {
      if (h.key.words[0] == key.words[0] && h.key.words[1] == key.words[1]) {
        found = &h;
        break;
      }
    }
    if (found && found->generation == generation_) return &found->at;
    if (depth_ > 0) return nullptr;
    if (!found) found = &hookViews_.emplace_back(HookViews{key, 0, {}});
    found->at.clear();
    for (std::size_t i = 0; i < entries_.size(); ++i) {
      GameNotification* view = entries_[i].observer ? entries_[i].weak.Get() : nullptr;
      if (view && reinterpret_cast<const void*>(reinterpret_cast<Fn>(view->*hook)) != empty) {
        found->at.push_back(i);
      }
    }
    found->generation = generation_;
    return &found->at;
#pragma GCC diagnostic pop
#else
    (void)hook;
    return nullptr;
#endif
  }

  std::vector<Entry> entries_;
  int depth_ = 0;
  bool holes_ = false;
  // Bumped by every change of entries_ (a place freed, moved or added).
  uint64_t generation_ = 1;
  struct HookKey {
    uintptr_t words[2];
  };
  struct HookViews {
    HookKey key;
    uint64_t generation;
    std::vector<std::size_t> at;
  };
  std::vector<HookViews> hookViews_;
};

}  // namespace core
