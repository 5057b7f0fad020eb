// Clip animation as readable state: named clips with a length and a wrap mode, played,
// cross-faded and queued; time advances with the scaled frame time. No pose is computed.
//
//   auto* anim = obj->AddComponent<engine::Animation>();
//   anim->AddClip(std::make_shared<engine::AnimationClip>("Open", 0.5f));
//   anim->Play("Open");                       // false for an unknown clip
//   anim->IsPlaying("Open");                  // true for 0.5 s of game time
//   anim->PlayQueued("Idle");                 // starts when Open ends
//   anim->onStateExit = [](const std::string& clip) { ... };
//
// State notifications: onStateEnter when a clip starts, onStateExit when it ends or is
// replaced or stopped. Looping clips never end by themselves.
//
// A clip that cannot end (looping, ping-pong, clamped) with no fade in progress coasts: the
// component leaves the frame's Update pass and its time is read off the engine's scaled time,
// so hundreds of walking figures cost nothing a frame. Any call that changes the state lands
// the time first and brings the Update back.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"

namespace engine {

enum class WrapMode { Default, Once, Loop, PingPong, ClampForever };

struct AnimationClip {
  AnimationClip() = default;
  AnimationClip(std::string n, float len, WrapMode mode = WrapMode::Once)
      : name(std::move(n)), length(len), wrapMode(mode) {}
  std::string name;
  float length = 0;
  WrapMode wrapMode = WrapMode::Once;
};

class Animation : public Clonable<Animation> {
 public:
  bool playAutomatically = true;  // plays the default clip when enabled
  std::function<void(const std::string& clip)> onStateEnter;
  std::function<void(const std::string& clip)> onStateExit;

  void AddClip(std::shared_ptr<AnimationClip> clip);
  void RemoveClip(const std::string& name);
  std::shared_ptr<AnimationClip> GetClip(const std::string& name) const;
  int GetClipCount() const { return static_cast<int>(clips_.size()); }
  // The clips' names in the order they were added.
  std::vector<std::string> ClipNames() const {
    std::vector<std::string> names;
    for (const auto& c : clips_) names.push_back(c->name);
    return names;
  }
  // The first clip added, unless set.
  std::shared_ptr<AnimationClip> DefaultClip() const;
  void SetDefaultClip(const std::string& name) { defaultClip_ = name; }

  bool Play();
  bool Play(const std::string& name);
  bool CrossFade(const std::string& name, float fadeLength = 0.3f);
  bool PlayQueued(const std::string& name);
  void Stop();
  void Stop(const std::string& name);
  void Sample() {}

  bool IsPlaying() const { return !current_.empty(); }
  bool IsPlaying(const std::string& name) const { return current_ == name; }
  const std::string& CurrentClip() const { return current_; }
  float CurrentTime() const { return time_.Now(); }
  // Coasting: out of the Update pass until the state changes.
  bool Coasting() const { return time_.Coasting(); }
  // Fade in progress after CrossFade (seconds left); 0 otherwise.
  float FadeRemaining() const { return fade_; }
  // Length of a clip by name, 0 for an unknown one.
  float ClipLength(const std::string& name) const;

  // Advances by dt seconds (the engine calls it from Update with the scaled delta).
  void Advance(float dt);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  // The playing clip's time. While coasting it is the time landed plus the engine's scaled time
  // since; a copy (Instantiate) takes the time reached and does not coast.
  class PlayTime {
   public:
    PlayTime() = default;
    PlayTime(const PlayTime& other) : landed_(other.Now()) {}
    PlayTime& operator=(const PlayTime& other) {
      landed_ = other.Now();
      engine_ = nullptr;
      return *this;
    }
    float Now() const;
    bool Coasting() const { return engine_ != nullptr; }
    void Coast(const Engine& engine);
    void Land() {
      landed_ = Now();
      engine_ = nullptr;
    }
    void Set(float t) {
      landed_ = t;
      engine_ = nullptr;
    }
    void Add(float dt) { landed_ += dt; }

   private:
    float landed_ = 0;
    double since_ = 0;
    const Engine* engine_ = nullptr;
  };

  void Begin(const std::string& name);
  void End();
  // Before a change of state: the coasted time landed, the Update back.
  void Land();
  // The clip cannot end and nothing fades: nothing a frame would do changes what it shows.
  bool Steady() const;
  std::vector<std::shared_ptr<AnimationClip>> clips_;
  std::string defaultClip_;
  std::string current_;
  // The playing clip, held so that a frame's advance needs no lookup by name.
  std::shared_ptr<AnimationClip> currentClip_;
  PlayTime time_;
  float fade_ = 0;
  // Landed during the Update pass before this component's turn: the frame's time it missed.
  float owed_ = 0;
  int64_t owedFrame_ = 0;
  std::deque<std::string> queue_;
};

}  // namespace engine
