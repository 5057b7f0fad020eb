// The content server's asset bundles: the asset list, the download of every listed bundle
// through the versioned cache, and the assets of the loaded bundles.
//
//   auto* am = core::AssetManager::instance();
//   am->Configure(&http, &cache);                      // the engine's HTTP client and cache
//   am->SetCDNIP("http://127.0.0.1:8080/");            // with its trailing "/"
//   am->StartAssetbundleDownload(view, 0.30f, 0.45f, onDone, onError);
//   auto label = am->GetAsset(core::AssetType::UI, "IncreaseResLabel.json");
//
// The list is fetched with a random no-cache query and no-cache headers; each bundle by name
// and hash, from the cache when that version is there. A list request that fails or times out,
// a bundle that fails, makes no progress for MaxWaitTime seconds, or arrives without a bundle,
// ends the download with the error callback; bundles loaded before stay until
// UnloadAssetBundle. Bundle names from the list never become file names: the cache knows each
// version by a digest of name and hash.
// Hazards: main thread only; configure the HTTP client to be polled by the engine.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Enum.h"
#include "core/Delegates.h"
#include "core/MonoSingleton.h"
#include "engine/Routine.h"

namespace engine {
class Asset;
class AssetBundle;
class BundleCache;
class BundleDownloader;
class HttpClient;
}  // namespace engine

namespace core {

#define CORE_ENUM_AssetType(X) \
  X(None, 0)                   \
  X(DATA_TABLE, 1)             \
  X(Localization, 2)           \
  X(UI, 3)                     \
  X(UIItem, 4)                 \
  X(EventTexture, 5)           \
  X(PackageTexture, 6)
CLIENT_ENUM(AssetType, int32_t, CORE_ENUM_AssetType)

// An exact member name of AssetType (no numbers, no combinations), or nothing.
std::optional<AssetType> AssetTypeFromName(std::string_view name);

// What the download shows while it runs: the total bar (0 to 1) and the flow caption's texts
// 2, 3 and 4; the screen that starts it decides how.
struct AssetDownloadView {
  std::function<void(float value)> setBar;
  std::function<void(int textKey)> showFlowText;
};

class AssetManager : public MonoSingleton<AssetManager> {
 public:
  struct CachedAssetBundle {
    std::string name;  // the bundle's name on the content server
    std::string hash;  // 32 lower-case hexadecimal digits
  };
  struct AssetInfo {
    AssetType type = AssetType::None;
    CachedAssetBundle cachedAssetBundle;
    std::shared_ptr<engine::AssetBundle> assetBundle;  // null until downloaded
  };

  AssetManager();
  ~AssetManager() override;

  std::vector<AssetInfo> AssetInfoList;
  bool IsLoadAllAssetBundle = false;
  std::string CDNIP;
  int32_t MaxWaitTime = 120;

  // The engine's HTTP client (polled every frame) and bundle cache; both outlive the manager.
  void Configure(engine::HttpClient* http, engine::BundleCache* cache);

  void SetCDNIP(std::string ipAddr) { CDNIP = std::move(ipAddr); }
  // Calls back at once when everything was loaded in this run; otherwise (re)starts the
  // download routine.
  void StartAssetbundleDownload(AssetDownloadView view, float begin, float end,
                                voidDelegate callback, voidDelegate errCallback);
  bool IsDownloading() const;

  // Replaces AssetInfoList with the rows of an asset-list text; bad rows are skipped.
  void AssetListLoad(std::string_view bytes);

  bool IsAssetBundle(std::string_view type, AssetType& assetType) const;
  bool IsAssetBundle(AssetType type) const;
  // The first row of that type, but only when its bundle is loaded.
  const AssetInfo* GetAssetData(AssetType assetType) const;
  // "Name.ext" (or "Name") in the loaded bundle of that type.
  std::shared_ptr<engine::Asset> GetAsset(AssetType assetType, std::string_view name) const;
  // Every asset with that extension ("" for all) of that type's loaded bundle.
  std::vector<std::shared_ptr<engine::Asset>> GetAllAsset(AssetType assetType,
                                                          std::string_view extension = {}) const;
  void UnloadAssetBundle();
  // Grows whenever what a path resolves to may have changed: a new list, a bundle loaded or
  // unloaded. Readers that keep parsed assets drop them when it moves.
  uint64_t BundleGeneration() const { return generation_; }

  std::string GetAssetFilePath(std::string_view path) const;

  // The cache's name for one version of a bundle.
  static std::string CacheKey(std::string_view name, std::string_view hash);

 private:
  static engine::Routine AssetbundleDownload(AssetManager* self, AssetDownloadView view,
                                             float begin, float end, voidDelegate callback,
                                             voidDelegate errCallback);

  engine::HttpClient* http_ = nullptr;
  engine::BundleCache* cache_ = nullptr;
  std::unique_ptr<engine::BundleDownloader> downloader_;
  engine::RoutineHandle routine_;
  uint64_t generation_ = 0;
};

}  // namespace core
