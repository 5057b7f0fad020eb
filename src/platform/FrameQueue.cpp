#include "platform/FrameQueue.h"

#include <algorithm>

#include "engine/Engine.h"

namespace platform {

FrameQueue::~FrameQueue() {
  if (detach_) detach_();
}

void FrameQueue::Post(int frames, std::function<void()> work) {
  items_.push_back({std::max(frames, 1), std::move(work)});
}

void FrameQueue::Pump() {
  std::vector<std::function<void()>> due;
  std::size_t count = items_.size();  // work posted by due work waits for the next pump
  for (std::size_t i = 0; i < count;) {
    if (--items_[i].frames <= 0) {
      due.push_back(std::move(items_[i].work));
      items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(i));
      --count;
    } else {
      ++i;
    }
  }
  for (auto& work : due) work();
}

void FrameQueue::AttachTo(engine::Engine& engine) {
  if (detach_) detach_();
  int id = engine.AddFrameService([this] { Pump(); });
  engine::Engine* e = &engine;
  detach_ = [e, id] {
    if (engine::Engine::Current() == e) e->RemoveFrameService(id);
  };
}

}  // namespace platform
