// The layout's view paths and the shared label font.
#include "core/Resmanager.h"
#include "rules/device/DeviceSettings.h"
#include "ui/UIFont.h"
#include "ui/UIManager.h"
#include "widgets/Label.h"
#include "widgets/ViewTemplate.h"

namespace ui {

namespace {
std::shared_ptr<UIFont>& FontSlot() {
  static std::shared_ptr<UIFont> font;
  return font;
}
}  // namespace

std::string UIManager::LayoutPath(const std::string& path) {
  if (path.empty() || !rules::GameUtils::CheckIsArabUI()) return path;
  // Views without a right-to-left variant keep their own layout rather than a placeholder.
  std::string arabic = rules::GameUtils::GetUIPath(path);
  return widgets::ViewTemplates::Exists(arabic) ? arabic : path;
}

std::shared_ptr<UIFont> UIManager::GameUIFont() {
  auto& font = FontSlot();
  if (!font) {
    font = std::make_shared<UIFont>();
    font->name = kGameUIFontPath;
    font->asset = core::Resmanager::LoadBuiltIn(kGameUIFontPath);
  }
  return font;
}

void UIManager::SetGameUIFont(std::shared_ptr<UIFont> font) { FontSlot() = std::move(font); }

void FontManager::Awake() {
  font = UIManager::GameUIFont();
  if (auto* label = GetObject().GetComponent<widgets::UILabel>(); label && font)
    label->font = font->name;
}

}  // namespace ui
