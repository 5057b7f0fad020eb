/*
 * Turns each icon atlas kind into a parsed sprite atlas and serves the results from a list. Init
 * walks the kinds in value order; for each, LoadAtlas derives a path, fetches the JSON text
 * through Resmanager and hands it to ParseAtlas. AtlasPath and LoadAtlas both ask IsLoadedFromCDN,
 * so the path and the place searched follow the same choice. Get only scans the list, so it finds
 * nothing until Init has run.
 */
#include "core/AtlasInfo.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "base/Enum.h"
#include "core/Debug.h"
#include "core/Resmanager.h"
#include "core/services/HolderTables.h"
#include "core/services/Services.h"
#include "engine/AssetBundle.h"
#include "widgets/Sprite.h"

namespace core {

using nDataTables::IconDisplayAtlasGroupType;
using nDataTables::IconDisplayAtlasType;

std::string cAtlasInfoList::AtlasPath(IconDisplayAtlasType type) const {
  std::string name = base::EnumName(type);
  // The five characters of the prefix give way to "UI": IDAT_Item_2 becomes UIItem_2.
  if (name.rfind("IDAT_", 0) == 0) name = "UI" + name.substr(5);
  // at() cannot throw here, because IsLoadedFromCDN is true only for kinds in the map.
  if (IsLoadedFromCDN(type)) return base::EnumName(LoadFromAssetDic.at(type)) + "/" + name;
  return "UI/Atlases/" + name;
}

bool cAtlasInfoList::IsLoadedFromCDN(IconDisplayAtlasType type) const {
  const auto it = LoadFromAssetDic.find(type);
  // Asked afresh on each call, so a kind's path can change when its bundle is loaded or unloaded.
  return it != LoadFromAssetDic.end() && AssetManager::HasInstance() &&
         AssetManager::instance()->IsAssetBundle(it->second);
}

std::shared_ptr<widgets::UIAtlas> cAtlasInfoList::LoadAtlas(IconDisplayAtlasType type) const {
  const std::string path = AtlasPath(type);
  // Both forms of the path contain a slash, so this is the last part: "UI/Atlases/UICommon" gives
  // "UICommon".
  const std::string name = path.substr(path.rfind('/') + 1);
  // A preloaded atlas first; a bundled one is looked up by its bundle's type, a built-in one by
  // its path.
  const std::string where =
      IsLoadedFromCDN(type) ? base::EnumName(LoadFromAssetDic.at(type)) : path;
  auto asset = Resmanager::FindAndLoad(where, name, "json");
  if (!asset) return nullptr;
  return ParseAtlas(name, asset->Text());
}

std::shared_ptr<widgets::UIAtlas> cAtlasInfoList::ParseAtlas(const std::string& name,
                                                             std::string_view text) {
  // Outside input (bundles): anything that is not an atlas file yields no atlas.
  auto json = nlohmann::json::parse(text, nullptr, false);
  // With exceptions off, a failed parse gives a discarded value, which is no object either, so one
  // test covers bad syntax and a wrong root.
  if (!json.is_object()) return nullptr;
  auto atlas = std::make_shared<widgets::UIAtlas>(name);
  // An object without a "sprites" array still yields an atlas, just an empty one.
  if (auto it = json.find("sprites"); it != json.end() && it->is_array()) {
    for (const auto& s : *it) {
      if (!s.is_object() || !s.contains("name") || !s["name"].is_string()) continue;
      widgets::SpriteData d;
      d.name = s["name"].get<std::string>();
      auto num = [&s](const char* key) {
        auto v = s.find(key);
        // A missing or non-integer value counts as 0, even 64.0.
        return v != s.end() && v->is_number_integer() ? v->get<int>() : 0;
      };
      d.x = num("x");
      d.y = num("y");
      d.width = num("width");
      d.height = num("height");
      atlas->AddSprite(std::move(d));
    }
  }
  return atlas;
}

void cAtlasInfoList::Init() {
  const auto* tables = services::Get<services::HolderTables>();
  const auto groups =
      tables ? tables->AtlasGroups() : std::vector<services::HolderTables::AtlasGroup>{};
  // In declared order, which is value order.
  std::vector<int64_t> values;
  for (const base::EnumMember& m : base::EnumMembers<IconDisplayAtlasType>()) {
    values.push_back(m.value);
  }
  std::sort(values.begin(), values.end());
  for (const int64_t value : values) {
    const auto type = static_cast<IconDisplayAtlasType>(value);
    if (type == IconDisplayAtlasType::IDAT_None) continue;
    auto atlas = LoadAtlas(type);
    if (!atlas) {
      Debug::Log(base::EnumName(type) + " : atlas is missing");
      continue;
    }
    AtlasInfo info{type, IconDisplayAtlasGroupType::IDAGT_None, std::move(atlas)};
    // The first matching row decides the group; without one, or without tables, it stays
    // IDAGT_None.
    for (const auto& g : groups) {
      if (g.IconDisplayAtlasType == value) {
        info.groupType = static_cast<IconDisplayAtlasGroupType>(g.IconDisplayAtlasGroupType);
        break;
      }
    }
    list.push_back(std::move(info));
  }
  Debug::Log("atlas setup done: " + std::to_string(list.size()));
}

cAtlasInfoList::AtlasInfo cAtlasInfoList::Get(IconDisplayAtlasType type) const {
  for (const AtlasInfo& info : list) {
    if (info.type == type) return info;
  }
  Debug::Log(base::EnumName(type) + " : atlas is missing");
  // The empty entry's atlas is null, so callers must test it before use.
  return {};
}

}  // namespace core
