// The client's label font and the component that hands it to a label.
//
//   label->GetObject().AddComponent<ui::FontManager>();   // takes UIManager::GameUIFont()
//
// Headless, a font is its resource name and, when the file is there, its loaded asset; labels
// measure by size alone, so the font only names what a device would draw with.
#pragma once

#include <memory>
#include <string>

#include "engine/Component.h"

namespace engine {
class Asset;
}

namespace ui {

struct UIFont {
  std::string name;
  std::shared_ptr<engine::Asset> asset;  // null when the file is not built in
};

inline constexpr const char* kGameUIFontPath = "Fonts/NotoSansCJKkr-Regular";

// Gives the label on its own object the shared font when it wakes.
class FontManager : public engine::Clonable<FontManager> {
 public:
  std::shared_ptr<UIFont> font;  // the font given, kept while the label lives

 protected:
  void Awake() override;
};

}  // namespace ui
