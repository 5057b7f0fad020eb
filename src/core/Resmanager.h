// Every asset loaded by path goes through here: from the downloaded bundle of the path's asset
// type when the asset list has one, else from the built-in resources under "3_AssetBundle/".
//
//   core::Resmanager::SetBuiltInResources(&resources);
//   auto t = core::Resmanager::Load("UI/Common/IncreaseResLabel", "json");
//   core::Resmanager::SetPreLoadObject("UI/Common/IncreaseResLabel", "json");   // cached for good
//
// The first path segment selects a bundle only when it is exactly an AssetType member name and
// the asset list has that type; a listed type whose bundle is not loaded yields nothing (no
// fallback). A path with "..", a leading "/", a backslash or a NUL resolves to nothing.
// Hazards: main thread only.
#pragma once

#include <functional>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Asset;
class Resources;
}  // namespace engine

namespace core {

// Asset kinds for LoadAllToArray / LoadAllToList, told apart by the file kind.
struct TextAsset {
  static bool Is(const engine::Asset& asset);
};
struct Texture2D {
  static bool Is(const engine::Asset& asset);
};

class Resmanager {
 public:
  Resmanager() = delete;

  // The built-in resources (the folder holding "3_AssetBundle"'s content); null: none.
  static void SetBuiltInResources(const engine::Resources* resources);
  static const engine::Resources* BuiltInResources();
  // On a device whose data file sits on shared storage the built-in data reads as absent until
  // the storage may be read; null: always readable.
  static void SetBuiltInReadable(std::function<bool()> readable);

  static std::shared_ptr<engine::Asset> Load(std::string_view path, std::string_view extension);
  // Load without looking at the preload cache.
  static std::shared_ptr<engine::Asset> LoadFresh(std::string_view path,
                                                  std::string_view extension);
  // Loads and, when something came and the key is not cached yet, caches it for the run.
  // Returns the loaded object either way.
  static std::shared_ptr<engine::Asset> SetPreLoadObject(const std::string& key,
                                                         std::string_view extension);
  static std::shared_ptr<engine::Asset> FindPreLoadObject(const std::string& key);
  static std::shared_ptr<engine::Asset> FindAndLoad(std::string_view path,
                                                    const std::string& assetName,
                                                    std::string_view extension);
  // Every asset of the bundle named by the path's first segment. Throws std::invalid_argument
  // when that segment is no AssetType member name.
  static std::vector<std::shared_ptr<engine::Asset>> LoadAll(std::string_view path);
  // LoadAll keeping only the assets of kind T (TextAsset, Texture2D): a fixed array, or a new
  // list the caller may grow. Throws as LoadAll does.
  template <class T>
  static std::vector<std::shared_ptr<engine::Asset>> LoadAllToArray(std::string_view path) {
    std::vector<std::shared_ptr<engine::Asset>> all = LoadAll(path);
    std::erase_if(all, [](const std::shared_ptr<engine::Asset>& a) { return !a || !T::Is(*a); });
    return all;
  }
  template <class T>
  static std::list<std::shared_ptr<engine::Asset>> LoadAllToList(std::string_view path) {
    std::vector<std::shared_ptr<engine::Asset>> kept = LoadAllToArray<T>(path);
    return {kept.begin(), kept.end()};
  }

  // The built-in file under "3_AssetBundle/<path>" as an asset, or null.
  static std::shared_ptr<engine::Asset> LoadBuiltIn(std::string_view path,
                                                    std::string_view extensionHint = {});

  // Tests: empty the preload cache.
  static void ClearPreLoadObjects();

 private:
  static inline std::map<std::string, std::shared_ptr<engine::Asset>, std::less<>>
      PreLoadObjectDic{};
};

}  // namespace core
