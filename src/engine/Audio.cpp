/*
 * Derives what each audio source is doing from timestamps, with no playhead that advances: playing
 * stores a start time, and the queries compare it with the engine's unscaled clock. No per-frame
 * update runs here, so a finished clip keeps the state Playing and IsPlaying works out that it
 * ended.
 */
#include "engine/Audio.h"

#include <cmath>

#include "engine/Engine.h"

namespace engine {

double AudioSource::Now() const { return GetEngine().RealtimeSinceStartup(); }

void AudioSource::Awake() {
  if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::Play() {
  if (!clip || !IsActiveAndEnabled()) return;
  state_ = State::Playing;
  startAt_ = Now();
}

void AudioSource::PlayDelayed(float seconds) {
  if (!clip || !IsActiveAndEnabled()) return;
  state_ = State::Scheduled;
  // A negative delay counts as zero. The state stays Scheduled once this time passes; the queries
  // then treat the source as playing.
  startAt_ = Now() + (seconds > 0 ? seconds : 0);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale) {
  if (!oneShot || !IsActiveAndEnabled()) return;
  oneShots_.push_back({oneShot->name, volume * volumeScale, Now()});
  if (!mute) GetEngine().GetAudio().RecordOneShot(oneShot->name);
}

void AudioSource::Stop() { state_ = State::Stopped; }

void AudioSource::Pause() {
  if (IsPlaying()) {
    pausedAt_ = PlaybackTime();
    state_ = State::Paused;
  }
}

void AudioSource::UnPause() {
  if (state_ == State::Paused) {
    state_ = State::Playing;
    // Shifts the start back by the position reached: paused at 12 s and resumed at clock 100, the
    // start becomes 88, so playback goes on from 12.
    startAt_ = Now() - pausedAt_;
  }
}

bool AudioSource::IsPlaying() const {
  if (!clip || GetEngine().GetAudio().paused) return false;
  double now = Now();
  if (state_ == State::Scheduled) return now >= startAt_ && (loop || now < startAt_ + clip->length);
  if (state_ != State::Playing) return false;
  return loop || now - startAt_ < clip->length;
}

float AudioSource::PlaybackTime() const {
  if (!clip) return 0;
  if (state_ == State::Paused) return static_cast<float>(pausedAt_);
  if (state_ == State::Stopped) return 0;
  double t = Now() - startAt_;
  if (t < 0) return 0;
  if (loop && clip->length > 0) t = std::fmod(t, static_cast<double>(clip->length));
  return static_cast<float>(std::min(t, static_cast<double>(clip->length)));
}

float AudioSource::EffectiveVolume() const {
  if (mute) return 0;
  return volume * GetEngine().GetAudio().volume;
}

}  // namespace engine
