#include "engine/Animation.h"

#include <algorithm>

#include "engine/Engine.h"

namespace engine {

void Animation::AddClip(std::shared_ptr<AnimationClip> clip) {
  if (!clip) return;
  RemoveClip(clip->name);
  if (!current_.empty() && clip->name == current_) currentClip_ = clip;
  clips_.push_back(std::move(clip));
}

void Animation::RemoveClip(const std::string& name) {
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
  time_ = 0;
  if (onStateEnter) onStateEnter(name);
}

void Animation::End() {
  std::string ended = std::move(current_);
  current_.clear();
  currentClip_.reset();
  time_ = 0;
  fade_ = 0;
  if (onStateExit && !ended.empty()) onStateExit(ended);
}

bool Animation::Play() {
  auto c = DefaultClip();
  return c && Play(c->name);
}

bool Animation::Play(const std::string& name) {
  if (!GetClip(name)) return false;
  queue_.clear();
  fade_ = 0;
  Begin(name);
  return true;
}

bool Animation::CrossFade(const std::string& name, float fadeLength) {
  if (!Play(name)) return false;
  fade_ = fadeLength > 0 ? fadeLength : 0;
  return true;
}

bool Animation::PlayQueued(const std::string& name) {
  if (!GetClip(name)) return false;
  if (current_.empty()) {
    Begin(name);
  } else {
    queue_.push_back(name);
  }
  return true;
}

void Animation::Stop() {
  queue_.clear();
  End();
}

void Animation::Stop(const std::string& name) {
  if (current_ == name) Stop();
}

void Animation::Advance(float dt) {
  if (current_.empty() || dt <= 0) return;
  time_ += dt;
  fade_ = std::max(0.f, fade_ - dt);
  const AnimationClip* clip = currentClip_.get();
  if (!clip) {
    End();
    return;
  }
  bool ends = clip->wrapMode == WrapMode::Once || clip->wrapMode == WrapMode::Default;
  if (ends && time_ >= clip->length) {
    float over = time_ - clip->length;
    End();
    if (!queue_.empty()) {
      std::string next = queue_.front();
      queue_.pop_front();
      Begin(next);
      time_ = over;
    }
  }
}

void Animation::OnEnable() {
  if (playAutomatically && current_.empty()) Play();
}

void Animation::OnDisable() { Stop(); }

void Animation::Update() { Advance(GetEngine().DeltaTime()); }

}  // namespace engine
