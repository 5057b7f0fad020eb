// Work to run on a later frame, on the main thread: how the platform services hand their
// results back, as the device's SDKs call back some time after the request.
//
//   platform::FrameQueue queue;
//   queue.AttachTo(engine);                    // Pump() once per frame
//   queue.Post(1, [] { listener->onLogoutSuccess(); });   // runs in the next frame's pump
//
// Pump runs the work that is due in the order it was posted; work posted while pumping waits
// for a later pump, so a result never arrives inside the call that asked for it.
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

namespace engine {
class Engine;
}

namespace platform {

class FrameQueue {
 public:
  FrameQueue() = default;
  ~FrameQueue();
  FrameQueue(const FrameQueue&) = delete;
  FrameQueue& operator=(const FrameQueue&) = delete;

  // Runs work in the frames-th pump from now (at least the next one).
  void Post(int frames, std::function<void()> work);
  void Pump();
  std::size_t Pending() const { return items_.size(); }
  void Clear() { items_.clear(); }

  // Pumps once per frame from the engine's frame services, until destroyed (destroy the queue
  // before the engine).
  void AttachTo(engine::Engine& engine);

 private:
  struct Item {
    int frames;
    std::function<void()> work;
  };
  std::vector<Item> items_;
  std::function<void()> detach_;
};

}  // namespace platform
