// Sprites from atlases, and texture widgets.
//
//   auto atlas = std::make_shared<widgets::UIAtlas>("Common");
//   atlas->AddSprite({"btn_ok", 0, 0, 120, 48});
//   widgets::UIAtlas::Register(atlas);
//   auto* s = obj->AddComponent<widgets::UISprite>();
//   s->SetAtlas(atlas);  s->SetSpriteName("btn_ok");  s->MakePixelPerfect();   // 120 x 48
//   s->SetSpriteFromAtlases("icon_gold");   // the first registered atlas that has it
//
// Atlases are shared descriptions (name and sprite rectangles); a sprite keeps its name even
// when its atlas lacks it (HasSprite() tells), so a screen shows what it asked for.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "widgets/Widget.h"

namespace widgets {

struct SpriteData {
  std::string name;
  int x = 0, y = 0, width = 0, height = 0;
  int borderLeft = 0, borderRight = 0, borderTop = 0, borderBottom = 0;
};

class UIAtlas {
 public:
  explicit UIAtlas(std::string name) : name_(std::move(name)) {}
  const std::string& Name() const { return name_; }
  void AddSprite(SpriteData d) { sprites_[d.name] = std::move(d); }
  const SpriteData* GetSprite(const std::string& name) const;
  std::vector<std::string> GetListOfSprites() const;

  // The process-wide list of atlases, searched in registration order.
  static void Register(std::shared_ptr<UIAtlas> atlas);
  static std::shared_ptr<UIAtlas> Find(const std::string& name);
  static std::shared_ptr<UIAtlas> FindWithSprite(const std::string& sprite);
  static void ClearRegistry();

 private:
  std::string name_;
  std::map<std::string, SpriteData> sprites_;
};

enum class SpriteType { Simple, Sliced, Tiled, Filled, Advanced };
enum class FillDirection { Horizontal, Vertical, Radial90, Radial180, Radial360 };

class UISprite : public engine::Clonable<UISprite, UIWidget> {
 public:
  UISprite() = default;
  UISprite(const UISprite&) = default;

  SpriteType type = SpriteType::Simple;
  FillDirection fillDirection = FillDirection::Radial360;
  bool invert = false;
  // A vertical tint from top to bottom over the sprite's colour.
  bool applyGradient = false;
  Color gradientTop = Color::White();
  Color gradientBottom = Color::White();

  const std::shared_ptr<UIAtlas>& Atlas() const { return atlas_; }
  void SetAtlas(std::shared_ptr<UIAtlas> atlas) { atlas_ = std::move(atlas); }
  const std::string& SpriteName() const { return spriteName_; }
  void SetSpriteName(std::string name) { spriteName_ = std::move(name); }
  // Looks the name up in this sprite's atlas, then in the registered atlases; switches
  // atlas when another one has it. False (name still set) when none has it.
  bool SetSpriteFromAtlases(const std::string& name);
  bool HasSprite() const;
  const SpriteData* GetAtlasSprite() const;

  float FillAmount() const { return fillAmount_; }
  void SetFillAmount(float f);

  // Size from the atlas rectangle (nothing without a sprite).
  void MakePixelPerfect();

  std::string_view KindName() const override { return "UISprite"; }

 private:
  std::shared_ptr<UIAtlas> atlas_;
  std::string spriteName_;
  float fillAmount_ = 1;
};

class UITexture : public engine::Clonable<UITexture, UIWidget> {
 public:
  UITexture() = default;
  UITexture(const UITexture&) = default;

  // The picture's resource name or path; empty means no texture.
  std::string mainTexture;
  int textureWidth = 0, textureHeight = 0;  // pixel size when known
  // Shown in greys (a disabled look).
  bool grey = false;

  void MakePixelPerfect() {
    if (textureWidth > 0 && textureHeight > 0) SetDimensions(textureWidth, textureHeight);
  }
  std::string_view KindName() const override { return "UITexture"; }
};

}  // namespace widgets
