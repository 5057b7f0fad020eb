/*
 * Puts atlases, sprites and textures onto widgets. Atlases come by two routes: the registry in
 * GameData, chosen by atlas type, and atlas files loaded by name and parsed once per loaded file.
 * The setters look up a sprite name in the tables, then set the atlas and the name on the widget.
 * Textures are loaded first to check that they are pictures, and the widget then receives the path
 * and not the loaded asset.
 */
#include "rules/item/IconWidgets.h"

#include <map>

#include "core/AtlasInfo.h"
#include "core/Debug.h"
#include "core/GameData.h"
#include "core/Resmanager.h"
#include "engine/AssetBundle.h"
#include "rules/device/TableCache.h"
#include "tables/groups/ItemTable.h"
#include "tables/groups/ShopTable.h"
#include "tables/groups/UnitTable.h"

namespace rules::GameUtils {
using nDataTables::IconDisplayAtlasType;
using nDataTables::StackableType;

// Null while the atlas registry does not exist, so callers must cope with a missing atlas.
std::shared_ptr<widgets::UIAtlas> GetAtlas(IconDisplayAtlasType type) {
  if (!core::GameData::AtlasInfo) return nullptr;
  return core::GameData::AtlasInfo->Get(type).atlas;
}

// Looks for the sprite among the atlases that share a group with the given one. The first loop
// finds the atlas's own registry entry by name, which yields the group; the second returns the
// first atlas of that group holding the sprite. An atlas that is not registered has no group, so
// the result is null.
std::shared_ptr<widgets::UIAtlas> GetAtlasHaveSprite(const std::string& spriteName,
                                                     const widgets::UIAtlas* atlas) {
  if (!atlas || !core::GameData::AtlasInfo) return nullptr;
  const auto& list = core::GameData::AtlasInfo->list;
  const core::cAtlasInfoList::AtlasInfo* own = nullptr;
  for (const auto& info : list) {
    if (info.atlas && info.atlas->Name() == atlas->Name()) {
      own = &info;
      break;
    }
  }
  if (!own) return nullptr;
  for (const auto& info : list) {
    if (info.groupType == own->groupType && info.atlas && info.atlas->GetSprite(spriteName))
      return info.atlas;
  }
  return nullptr;
}

namespace {

// The registry's atlas of that kind, or the atlas of its group that holds the sprite when the
// sprite moved to another sheet of the group.
void SetRegistrySprite(widgets::UISprite* sprite, IconDisplayAtlasType type,
                       const std::string& spriteName) {
  // When no sibling holds the sprite either, the original atlas and the requested name are still
  // set. An empty name skips the search.
  std::shared_ptr<widgets::UIAtlas> atlas = GetAtlas(type);
  if (atlas && !spriteName.empty() && !atlas->GetSprite(spriteName))
    if (auto sibling = GetAtlasHaveSprite(spriteName, atlas.get())) atlas = std::move(sibling);
  sprite->SetAtlas(atlas);
  sprite->SetSpriteName(spriteName);
}

}  // namespace

// Returns the atlas parsed from the file under UI/Atlases, reusing the parsed form while the
// preload cache still holds the same file object.
std::shared_ptr<widgets::UIAtlas> GetNamedAtlas(const std::string& atlasName) {
  struct Parsed {
    std::shared_ptr<engine::Asset> file;
    std::shared_ptr<widgets::UIAtlas> atlas;
  };
  static std::map<std::string, Parsed> parsed;
  const std::string key = "UI/Atlases/" + atlasName;
  // The preload cache is asked first and the file is loaded only on a miss. A failed load returns
  // before the map is touched, so it leaves no entry and the next call tries again.
  auto file = core::Resmanager::FindPreLoadObject(key);
  if (!file) file = core::Resmanager::SetPreLoadObject(key, "json");
  if (!file) return nullptr;
  // The entry owns its file, so that object's address cannot be reused while the entry exists and
  // comparing pointers reliably detects a reload. A new entry has a null file and is therefore
  // always parsed.
  Parsed& entry = parsed[atlasName];
  // A file loaded anew (the cache was emptied) is parsed anew.
  if (entry.file != file) entry = {file, core::cAtlasInfoList::ParseAtlas(atlasName, file->Text())};
  return entry.atlas;
}

// The base of the named setters: a null widget is ignored, and an atlas that cannot be loaded is
// set as null while the sprite name is still assigned.
void SetSprite(widgets::UISprite* sprite, const std::string& atlasName,
               const std::string& spriteName) {
  if (!sprite) return;
  sprite->SetAtlas(GetNamedAtlas(atlasName));
  sprite->SetSpriteName(spriteName);
}

void SetCommonIconSprite(widgets::UISprite* s, const std::string& n) {
  SetSprite(s, "UICommon", n);
}
void SetItemIconSprite(widgets::UISprite* s, const std::string& n) { SetSprite(s, "UIItem", n); }
void SetUnitIconSprite(widgets::UISprite* s, const std::string& n) { SetSprite(s, "UIUnit", n); }
void SetTechIconSprite(widgets::UISprite* s, const std::string& n) { SetSprite(s, "UISkill", n); }

// All building sprites share one atlas, so nation and era go into the sprite name as a prefix: a
// building name of "Midd_East_China" and a sprite "X" give "Midd_East_China_X".
void SetBuildingIconSprite(widgets::UISprite* sprite, const std::string& atlasName,
                           const std::string& spriteName, nDataTables::NationType nation,
                           nDataTables::NationType wannabeNation) {
  const auto nations = datatables::NationTable();
  const std::string building =
      GetBuildingAtlasName(atlasName, nation, wannabeNation, nations->Nation);
  SetSprite(sprite, "UIBuilding", building + "_" + spriteName);
}

void SetItemIconSprite(widgets::UISprite* sprite, nDataTables::ItemType type) {
  SetItemIconSprite(sprite, GetItem_Display(type), type);
}

// The caller may pass a row it already has; the type is still needed for the log and for
// recognising artifact fragments.
void SetItemIconSprite(widgets::UISprite* sprite, const nDataTables::cItem_Display* row,
                       nDataTables::ItemType type) {
  if (!sprite) return;
  if (!row) {
    core::Debug::Log("cItem_Display 테이블에 해당 타입 없음 " +
                     std::to_string(static_cast<int>(type)));
    // The widget is still written to, so a reused one does not go on showing the previous item's
    // icon.
    SetSprite(sprite, "UIItem", "");
    return;
  }
  // Fragments have their icons on a separate atlas. This check must come before the one that keeps
  // the current atlas, or a widget already on an item atlas would look for the fragment icon
  // there.
  for (const auto& fragment : datatables::ItemTable()->Item_Artifactfragment) {
    if (fragment.ItemTypeNum == type) {
      SetSprite(sprite, "UIArtifactIcon", row->ItemIconName);
      return;
    }
  }
  // A sprite already on the second item atlas keeps it.
  if (sprite->Atlas() && sprite->Atlas()->Name().rfind("UIItem", 0) == 0) {
    // The test is on the name's prefix, so any atlas whose name begins with "UIItem" stays in
    // place and only the sprite name changes.
    sprite->SetSpriteName(row->ItemIconName);
    return;
  }
  SetSprite(sprite, "UIItem", row->ItemIconName);
}

// The first display row of the type supplies the image. A null widget needs no check here because
// SetSprite ignores it.
void SetUnitIconSprite(widgets::UISprite* sprite, nDataTables::UnitType type) {
  for (const auto& row : datatables::UnitTable()->UnitDisplay) {
    if (row.UnitTypeName == type) return SetUnitIconSprite(sprite, row.UnitImage_File);
  }
  // No display row: the unit atlas without a sprite, so the gap shows.
  SetUnitIconSprite(sprite, std::string());
}

void SetBuildingUpgradeShopTabSprite(widgets::UISprite* sprite,
                                     nDataTables::BuildingUpgradeItemShopTapType type) {
  if (!sprite) return;
  std::string name;
  for (const auto& row : datatables::ShopTable()->BuildingUpgradeItemShop_Display) {
    if (row.BuildingUpgradeItemShopTapType == type) {
      name = row.TapIcon;
      break;
    }
  }
  // Without a matching row the name is still empty, so the widget gets the item atlas with no
  // sprite and loses its earlier icon.
  SetRegistrySprite(sprite, IconDisplayAtlasType::IDAT_Item, name);
}

// Works like the shop tab setter, with the group's icon name taken from ItemGroup_Display.
void SetItemDisplayGroupIcon(widgets::UISprite* sprite, nDataTables::ItemDisplayGroupType group) {
  if (!sprite) return;
  std::string name;
  for (const auto& row : datatables::ItemTable()->ItemGroup_Display) {
    if (row.ItemDisplayGroupType == group) {
      name = row.GroupIconName;
      break;
    }
  }
  SetRegistrySprite(sprite, IconDisplayAtlasType::IDAT_Item, name);
}

// Feeds the cached resource tables to the two-step lookup, from type to display number to icon
// name, including its gold coin fallback.
std::string GetResourceIcon(StackableType type) {
  const auto table = datatables::ResourceTable();
  return GetResourceIcon(table->BuyConditionResourceType_Mapping,
                         table->BuyConditionResourceType_Display, type);
}

// Always uses the common atlas, whatever atlas the display row names. Use SetResourceSprite when
// the row's own atlas matters.
void SetResourceIcon(widgets::UISprite* sprite, StackableType type) {
  if (!sprite) return;
  sprite->SetAtlas(GetAtlas(IconDisplayAtlasType::IDAT_Common));
  sprite->SetSpriteName(GetResourceIcon(type));
}

// Takes both atlas type and icon from the display row, and goes through the registry so that a
// sprite on another sheet of the group is still found.
void SetResourceSprite(widgets::UISprite* sprite, StackableType type) {
  if (!sprite) return;
  const auto table = datatables::ResourceTable();
  const int32_t display =
      GetBuyConditionResourceType(table->BuyConditionResourceType_Mapping, type);
  for (const auto& row : table->BuyConditionResourceType_Display) {
    if (static_cast<int32_t>(row.DisplayResourceEnum) == display) {
      SetRegistrySprite(sprite, row.IconDisplayAtlasType, row.Icon_name);
      return;
    }
  }
  // No display row: the same gold coin that GetResourceIcon falls back to, on the common atlas.
  sprite->SetAtlas(GetAtlas(IconDisplayAtlasType::IDAT_Common));
  sprite->SetSpriteName("icon_GoldCoin");
}

// The extension tested is that of the asset actually loaded, not the requested kind, so a jpg
// found for a "png" request is accepted. Null covers both a failed load and a file of another
// kind.
std::shared_ptr<engine::Asset> LoadTexture(const TexturePath& path) {
  auto asset = core::Resmanager::Load(path.path, path.kind);
  if (!asset) return nullptr;
  // Anything but a picture file under that name is no texture.
  static const char* kPictures[] = {"png", "jpg", "jpeg", "psd"};
  for (const char* ext : kPictures)
    if (asset->Extension() == ext) return asset;
  return nullptr;
}

std::shared_ptr<engine::Asset> GetEventTexture(std::string_view n) {
  return LoadTexture(GetEventTexturePath(n));
}
std::shared_ptr<engine::Asset> GetBGTexture(std::string_view n) {
  return LoadTexture(GetBGTexturePath(n));
}
std::shared_ptr<engine::Asset> GetPackageTexture(std::string_view n) {
  return LoadTexture(GetPackageTexturePath(n));
}
std::shared_ptr<engine::Asset> GetGMProfileImage() { return LoadTexture(GetGMProfileImagePath()); }
std::shared_ptr<engine::Asset> GetGMBigProfileImage() {
  return LoadTexture(GetGMBigProfileImagePath());
}

// The loaded picture only decides whether the path is assigned. A null picture clears mainTexture,
// so a reused widget does not keep its old image.
void SetTexture(widgets::UITexture* texture, const std::shared_ptr<engine::Asset>& picture,
                const TexturePath& path) {
  if (texture) texture->mainTexture = picture ? path.path : std::string();
}
// The name is turned into a path twice, once for loading and once for the widget; both must use
// the same path function, or the widget would point at a file that was not checked.
void SetEventTexture(widgets::UITexture* texture, std::string_view n) {
  SetTexture(texture, GetEventTexture(n), GetEventTexturePath(n));
}
void SetBGTexture(widgets::UITexture* texture, std::string_view n) {
  SetTexture(texture, GetBGTexture(n), GetBGTexturePath(n));
}
void SetPackageTexture(widgets::UITexture* texture, std::string_view n) {
  SetTexture(texture, GetPackageTexture(n), GetPackageTexturePath(n));
}

}  // namespace rules::GameUtils
