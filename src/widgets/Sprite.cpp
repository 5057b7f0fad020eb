/*
 * Finds sprite rectangles by name, first in a widget's own atlas and then across a process-wide
 * list of atlases, and sizes the widget from the rectangle found. The registry functions share one
 * list in a function-local static, and because it is searched front to back, the atlas registered
 * first wins when several hold the same sprite name.
 */
#include "widgets/Sprite.h"

#include <algorithm>

namespace widgets {

namespace {
std::vector<std::shared_ptr<UIAtlas>>& Registry() {
  static std::vector<std::shared_ptr<UIAtlas>> r;
  return r;
}
}  // namespace

// The pointer refers into the atlas's map, so it must not outlive the atlas.
const SpriteData* UIAtlas::GetSprite(const std::string& name) const {
  auto it = sprites_.find(name);
  return it == sprites_.end() ? nullptr : &it->second;
}

std::vector<std::string> UIAtlas::GetListOfSprites() const {
  std::vector<std::string> out;
  for (const auto& [k, v] : sprites_) out.push_back(k);
  return out;
}

// An atlas with a known name takes over the old one's slot, so the search order stays as it was.
// Sprites holding the old atlas keep it.
void UIAtlas::Register(std::shared_ptr<UIAtlas> atlas) {
  if (!atlas) return;
  auto& r = Registry();
  for (auto& a : r) {
    if (a->Name() == atlas->Name()) {
      a = std::move(atlas);
      return;
    }
  }
  r.push_back(std::move(atlas));
}

std::shared_ptr<UIAtlas> UIAtlas::Find(const std::string& name) {
  for (auto& a : Registry()) {
    if (a->Name() == name) return a;
  }
  return nullptr;
}

std::shared_ptr<UIAtlas> UIAtlas::FindWithSprite(const std::string& sprite) {
  for (auto& a : Registry()) {
    if (a->GetSprite(sprite)) return a;
  }
  return nullptr;
}

void UIAtlas::ClearRegistry() { Registry().clear(); }

bool UISprite::SetSpriteFromAtlases(const std::string& name) {
  spriteName_ = name;
  if (atlas_ && atlas_->GetSprite(name)) return true;
  if (auto a = UIAtlas::FindWithSprite(name)) {
    atlas_ = std::move(a);
    return true;
  }
  return false;
}

bool UISprite::HasSprite() const { return GetAtlasSprite() != nullptr; }

const SpriteData* UISprite::GetAtlasSprite() const {
  return atlas_ && !spriteName_.empty() ? atlas_->GetSprite(spriteName_) : nullptr;
}

void UISprite::SetFillAmount(float f) { fillAmount_ = std::clamp(f, 0.0f, 1.0f); }

void UISprite::MakePixelPerfect() {
  if (const SpriteData* d = GetAtlasSprite()) SetDimensions(d->width, d->height);
}

}  // namespace widgets
