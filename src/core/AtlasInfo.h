// The icon atlases, one per IconDisplayAtlasType, loaded once per login after the bundle
// download, and which atlas serves an icon kind. GameData::AtlasInfo holds the list; it is not
// renewed at a restart, so a later Init appends after the first login's entries.
//
//   core::GameData::AtlasInfo->Init();
//   auto atlas =
//   core::GameData::AtlasInfo->Get(nDataTables::IconDisplayAtlasType::IDAT_Item).atlas;
//
// An atlas file is JSON: {"sprites": [{"name": "HolyWater", "x": 0, "y": 0, "width": 64,
// "height": 64}, ...]}, read through the resource resolver (downloaded bundle first).
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/AssetManager.h"
#include "tables/enums/SystemEnums.h"

namespace widgets {
class UIAtlas;
}

namespace core {

class cAtlasInfoList {
 public:
  struct AtlasInfo {
    nDataTables::IconDisplayAtlasType type{};
    nDataTables::IconDisplayAtlasGroupType groupType{};
    std::shared_ptr<widgets::UIAtlas> atlas;
  };

  // The atlas kinds that may come from a downloaded bundle, and the bundle's asset type.
  std::map<nDataTables::IconDisplayAtlasType, AssetType> LoadFromAssetDic{
      {nDataTables::IconDisplayAtlasType::IDAT_Item, AssetType::UIItem},
      {nDataTables::IconDisplayAtlasType::IDAT_Item_2, AssetType::UIItem}};
  std::vector<AtlasInfo> list;

  // Loads every kind but IDAT_None and appends what it found; a missing atlas is logged.
  void Init();
  std::shared_ptr<widgets::UIAtlas> LoadAtlas(nDataTables::IconDisplayAtlasType type) const;
  // An atlas file's sprites under that name; null when the text is no atlas file.
  static std::shared_ptr<widgets::UIAtlas> ParseAtlas(const std::string& name,
                                                      std::string_view text);
  bool IsLoadedFromCDN(nDataTables::IconDisplayAtlasType type) const;
  // The first entry of that kind; an empty entry (logged) when there is none.
  AtlasInfo Get(nDataTables::IconDisplayAtlasType type) const;
  // "UI/Atlases/UICommon", or "UIItem/UIItem_2" for a bundled item atlas.
  std::string AtlasPath(nDataTables::IconDisplayAtlasType type) const;
};

}  // namespace core
