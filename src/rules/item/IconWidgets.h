// Icons on widgets: the registered atlases, the named atlases under "UI/Atlases/", the sprite
// setters of items, units, resources, buildings and item groups, the textures found by name, the
// reward-box bar and the integer input.
//
//   rules::GameUtils::SetItemIconSprite(sprite, nDataTables::ItemType(12));
//   rules::GameUtils::SetResourceSprite(sprite, nDataTables::StackableType::RT_Food);
//   auto boxes = rules::GameUtils::GetSliderBoxIconList<RewardBox>(bar, boxTemplate, points, 150);
//
// A named atlas is parsed once per loaded file and kept while the resolver's preload cache
// holds the file. Main thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Object.h"
#include "rules/device/DeviceSettings.h"
#include "rules/item/IconUtils.h"
#include "rules/text/GenericUtils.h"
#include "tables/enums/ItemEnums.h"
#include "tables/enums/ShopEventEnums.h"
#include "tables/enums/SystemEnums.h"
#include "tables/enums/TownEnums.h"
#include "tables/enums/UnitEnums.h"
#include "widgets/Controls.h"
#include "widgets/ScreenDump.h"
#include "widgets/Sprite.h"
#include "widgets/UIInput.h"

namespace engine {
class Asset;
}
namespace nDataTables {
struct cItem_Display;
}

namespace rules::GameUtils {

// --- Atlases and sprites ---
std::shared_ptr<widgets::UIAtlas> GetAtlas(nDataTables::IconDisplayAtlasType _AtlasType);
// The first atlas of `_Atlas`'s group (registry order) that holds the sprite; null when the
// atlas is not registered or none of its group holds it.
std::shared_ptr<widgets::UIAtlas> GetAtlasHaveSprite(const std::string& _SpriteName,
                                                     const widgets::UIAtlas* _Atlas);
// The atlas at "UI/Atlases/" + name; null when there is no such atlas file.
std::shared_ptr<widgets::UIAtlas> GetNamedAtlas(const std::string& atlasName);

void SetSprite(widgets::UISprite* sprite, const std::string& atlasName,
               const std::string& spriteName);
void SetCommonIconSprite(widgets::UISprite* sprite, const std::string& spriteName);
void SetItemIconSprite(widgets::UISprite* sprite, const std::string& spriteName);
void SetUnitIconSprite(widgets::UISprite* sprite, const std::string& spriteName);
void SetTechIconSprite(widgets::UISprite* sprite, const std::string& spriteName);
// The building atlas of that nation and wannabe nation (GetBuildingAtlasName).
void SetBuildingIconSprite(widgets::UISprite* sprite, const std::string& atlasName,
                           const std::string& spriteName, nDataTables::NationType nation,
                           nDataTables::NationType wannabeNation);
void SetItemIconSprite(widgets::UISprite* _UISprite, nDataTables::ItemType _ItemType);
void SetItemIconSprite(widgets::UISprite* _UISprite, const nDataTables::cItem_Display* row,
                       nDataTables::ItemType _ItemType);
void SetUnitIconSprite(widgets::UISprite* _Sprite, nDataTables::UnitType _UnitType);
void SetItemDisplayGroupIcon(widgets::UISprite* _Sprite,
                             nDataTables::ItemDisplayGroupType _ItemDisplayGroupType);
// The tab's icon from the item atlas; no sprite name for a tab without a display row.
void SetBuildingUpgradeShopTabSprite(widgets::UISprite* _Sprite,
                                     nDataTables::BuildingUpgradeItemShopTapType _Type);

// --- Resources ---
std::string GetResourceIcon(nDataTables::StackableType type);
void SetResourceIcon(widgets::UISprite* _Sprite, nDataTables::StackableType _StackableType);
void SetResourceSprite(widgets::UISprite* _Sprite, nDataTables::StackableType type);

// --- Textures: null when missing or not a picture ---
std::shared_ptr<engine::Asset> LoadTexture(const TexturePath& path);
std::shared_ptr<engine::Asset> GetEventTexture(std::string_view _TextureName);
std::shared_ptr<engine::Asset> GetBGTexture(std::string_view _TextureName);
std::shared_ptr<engine::Asset> GetPackageTexture(std::string_view _TextureName);
std::shared_ptr<engine::Asset> GetGMProfileImage();
std::shared_ptr<engine::Asset> GetGMBigProfileImage();
// The widget shows the picture when it loads (its path is the texture's name), else none.
void SetTexture(widgets::UITexture* texture, const std::shared_ptr<engine::Asset>& picture,
                const TexturePath& path);
void SetEventTexture(widgets::UITexture* texture, std::string_view _TextureName);
void SetBGTexture(widgets::UITexture* texture, std::string_view _TextureName);
void SetPackageTexture(widgets::UITexture* texture, std::string_view _TextureName);

// --- Inputs ---
inline void SetUIInput_Integer(widgets::UIInput* _input) {
  if (_input) _input->submitOnUnselect = true;
}

// --- The reward-box bar ---
// Lays out the bar (GetSliderBoxLayout) and puts one icon per point under the foreground,
// named by the point; the T of each icon, in ascending point order. Empty (nothing changed)
// without a bar, its foreground, a template or points.
template <class T>
std::vector<T*> GetSliderBoxIconList(widgets::UIProgressBar* bar, const engine::Object* boxIcon,
                                     std::vector<int64_t>& points, int64_t current, float step) {
  std::vector<T*> out;
  if (!bar || !bar->foregroundWidget || !boxIcon || points.empty()) return out;
  const SliderBoxLayout layout = GetSliderBoxLayout(points, current, step, CheckIsArabUI());
  const int width = static_cast<int>(layout.width);
  bar->foregroundWidget->SetDimensions(width, bar->foregroundWidget->Height());
  if (bar->backgroundWidget)
    bar->backgroundWidget->SetDimensions(width + 14, bar->backgroundWidget->Height());
  engine::Object& parent = bar->foregroundWidget->GetObject();
  for (size_t i = 0; i < points.size(); ++i) {
    engine::Object* icon = parent.GetEngine().Instantiate(*boxIcon, &parent);
    icon->SetName(std::to_string(points[i]));
    icon->SetLocalPosition({layout.iconX[i], 0, 0});
    // The icon's own parts carry the place: the icon itself draws nothing.
    for (engine::Object* part : icon->Children()) widgets::ShowPlaceOnDump(*part, parent);
    if (T* t = icon->GetComponent<T>()) out.push_back(t);
  }
  bar->SetValue(layout.value);
  return out;
}
template <class T>
std::vector<T*> GetSliderBoxIconList(widgets::UIProgressBar* bar, const engine::Object* boxIcon,
                                     std::vector<int64_t>& points, int64_t current) {
  if (!bar || !bar->foregroundWidget || points.empty()) return {};
  return GetSliderBoxIconList<T>(
      bar, boxIcon, points, current,
      SliderStep(static_cast<float>(bar->foregroundWidget->Width()), points.size()));
}

}  // namespace rules::GameUtils
