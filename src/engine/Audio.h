// Audio as readable state: clips, sources and the listener's global volume. Nothing makes
// a sound; tests read what plays, at what volume, looping or not.
//
//   auto clip = std::make_shared<engine::AudioClip>("BGM_Town", 93.5f);
//   auto* src = obj->AddComponent<engine::AudioSource>();
//   src->clip = clip; src->loop = true; src->volume = 0.8f;
//   src->Play();
//   src->IsPlaying();                     // true; a non-looping clip stops after its length
//   src->PlayOneShot(clip2, 0.5f);        // recorded in OneShots()
//
// Playback time is unscaled (a paused game still plays music); AudioSettings::paused
// holds every source. A delayed play (PlayDelayed) starts after that many real seconds.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"

namespace engine {

struct AudioClip {
  AudioClip() = default;
  AudioClip(std::string n, float len) : name(std::move(n)), length(len) {}
  std::string name;
  float length = 0;  // seconds
};

// Where the player hears from: a 2D view's and a 3D view's listener may both exist; their
// owner keeps one enabled.
class AudioListener : public Clonable<AudioListener> {
 public:
  AudioListener() = default;
  AudioListener(const AudioListener&) = default;
};

// The listener side: one per engine.
class AudioSettings {
 public:
  float volume = 1;
  bool paused = false;

  // The last effects played once, oldest first: with no speaker here, this is what a person
  // reading the screen dump hears.
  static constexpr std::size_t kRecentOneShots = 5;
  void RecordOneShot(const std::string& name) {
    if (recentOneShots_.size() == kRecentOneShots) recentOneShots_.erase(recentOneShots_.begin());
    recentOneShots_.push_back(name);
  }
  const std::vector<std::string>& RecentOneShots() const { return recentOneShots_; }

 private:
  std::vector<std::string> recentOneShots_;
};

class AudioSource : public Clonable<AudioSource> {
 public:
  std::shared_ptr<AudioClip> clip;
  float volume = 1;
  float pitch = 1;
  bool mute = false;
  bool loop = false;
  bool playOnAwake = false;

  void Play();
  void PlayDelayed(float seconds);
  void PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale = 1);
  void Stop();
  void Pause();
  void UnPause();
  bool IsPlaying() const;
  // Seconds into the clip.
  float PlaybackTime() const;

  struct OneShot {
    std::string clipName;
    float volume;
    double at;  // unscaled engine time
  };
  const std::vector<OneShot>& OneShots() const { return oneShots_; }
  // The volume heard: volume x listener volume, 0 when muted.
  float EffectiveVolume() const;

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  double Now() const;
  enum class State { Stopped, Scheduled, Playing, Paused };
  State state_ = State::Stopped;
  double startAt_ = 0;   // unscaled time the clip started (or will start)
  double pausedAt_ = 0;  // play position when paused
  std::vector<OneShot> oneShots_;
};

}  // namespace engine
