/*
 * Plays named clips as pure state: Play, CrossFade and PlayQueued start a clip through Begin,
 * Update feeds Advance the scaled frame time, and End closes the clip and reports it. After a
 * frame that leaves the clip steady, Update hands the clock to the engine's scaled time and pauses
 * itself. Code that then changes the clips, the queue or the clock calls Land first; otherwise no
 * Update would come to end a new clip.
 */
#include "engine/Animation.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/UpdatePass.h"

namespace engine {

float Animation::PlayTime::Now() const {
  return engine_ ? landed_ + static_cast<float>(engine_->Time() - since_) : landed_;
}

void Animation::PlayTime::Coast(const Engine& engine) {
  landed_ = Now();
  engine_ = &engine;
  since_ = engine.Time();
}

// A null clip (removed while playing) is not steady, so Update keeps running until Advance ends
// it.
bool Animation::Steady() const {
  const AnimationClip* clip = currentClip_.get();
  return clip && fade_ <= 0 && clip->wrapMode != WrapMode::Once &&
         clip->wrapMode != WrapMode::Default;
}

void Animation::Land() {
  if (!time_.Coasting()) return;
  time_.Land();
  Engine& engine = GetEngine();
  // Its Update would still have come in this pass: the next one makes the frame's time up.
  if (UpdateTurnAhead(*this)) {
    owed_ = engine.DeltaTime();
    owedFrame_ = engine.FrameCount();
  }
  ResumeUpdate();
}

void Animation::AddClip(std::shared_ptr<AnimationClip> clip) {
  if (!clip) return;
  Land();
  RemoveClip(clip->name);
  // RemoveClip has just dropped currentClip_ if this name is playing; binding the new clip lets
  // play go on from the time reached.
  if (!current_.empty() && clip->name == current_) currentClip_ = clip;
  clips_.push_back(std::move(clip));
}

void Animation::RemoveClip(const std::string& name) {
  Land();
  std::erase_if(clips_, [&](const auto& c) { return c->name == name; });
  if (!current_.empty() && name == current_) currentClip_.reset();
}

std::shared_ptr<AnimationClip> Animation::GetClip(const std::string& name) const {
  for (const auto& c : clips_) {
    if (c->name == name) return c;
  }
  return nullptr;
}

std::shared_ptr<AnimationClip> Animation::DefaultClip() const {
  if (!defaultClip_.empty()) return GetClip(defaultClip_);
  return clips_.empty() ? nullptr : clips_.front();
}

float Animation::ClipLength(const std::string& name) const {
  auto c = GetClip(name);
  return c ? c->length : 0;
}

void Animation::Begin(const std::string& name) {
  if (!current_.empty()) End();
  current_ = name;
  currentClip_ = GetClip(name);
  time_.Set(0);
  if (onStateEnter) onStateEnter(name);
}

// The state is cleared before onStateExit runs, so the callback finds nothing playing.
void Animation::End() {
  std::string ended = std::move(current_);
  current_.clear();
  currentClip_.reset();
  time_.Set(0);
  fade_ = 0;
  if (onStateExit && !ended.empty()) onStateExit(ended);
}

bool Animation::Play() {
  auto c = DefaultClip();
  return c && Play(c->name);
}

bool Animation::Play(const std::string& name) {
  if (!GetClip(name)) return false;
  Land();
  queue_.clear();
  fade_ = 0;
  Begin(name);
  return true;
}

bool Animation::CrossFade(const std::string& name, float fadeLength) {
  if (!Play(name)) return false;
  // Set after Play, which zeroes fade_. The clip itself switches at once; the fade is a countdown
  // that also holds off coasting.
  fade_ = fadeLength > 0 ? fadeLength : 0;
  return true;
}

bool Animation::PlayQueued(const std::string& name) {
  if (!GetClip(name)) return false;
  Land();
  if (current_.empty()) {
    Begin(name);
  } else {
    queue_.push_back(name);
  }
  return true;
}

void Animation::Stop() {
  Land();
  queue_.clear();
  End();
}

void Animation::Stop(const std::string& name) {
  if (current_ == name) Stop();
}

void Animation::Advance(float dt) {
  if (current_.empty() || dt <= 0) return;
  Land();
  time_.Add(dt);
  fade_ = std::max(0.f, fade_ - dt);
  const AnimationClip* clip = currentClip_.get();
  if (!clip) {
    End();
    return;
  }
  bool ends = clip->wrapMode == WrapMode::Once || clip->wrapMode == WrapMode::Default;
  if (ends && time_.Now() >= clip->length) {
    // The overshoot carries into the queued clip: length 0.5 reached at 0.53 starts the next at
    // 0.03. It is set after Begin, which zeroes the time.
    float over = time_.Now() - clip->length;
    End();
    if (!queue_.empty()) {
      std::string next = queue_.front();
      queue_.pop_front();
      Begin(next);
      time_.Set(over);
    }
  }
}

void Animation::OnEnable() {
  if (playAutomatically && current_.empty()) Play();
}

void Animation::OnDisable() { Stop(); }

void Animation::Update() {
  Engine& engine = GetEngine();
  float dt = engine.DeltaTime();
  // Owed time counts only in the frame right after the landing: landed in frame 41, it is added in
  // frame 42 and dropped in any later one.
  if (owed_ > 0 && owedFrame_ + 1 == engine.FrameCount()) dt += owed_;
  owed_ = 0;
  Advance(dt);
  if (Steady()) {
    time_.Coast(engine);
    PauseUpdate();
  }
}

}  // namespace engine
