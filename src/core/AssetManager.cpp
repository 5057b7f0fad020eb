/*
 * Fetches the list of asset bundles, then the bundles it names, and serves assets out of those
 * loaded. Configure must supply the HTTP client and the cache before StartAssetbundleDownload,
 * which runs AssetbundleDownload as a routine over many frames: AssetListLoad turns the CSV into
 * AssetInfoList, the entries get their bundles one after another, and IsLoadAllAssetBundle is set
 * at the end. GetAsset and GetAllAsset search the same list through GetAssetData, so a bundle can
 * be used as soon as it is stored. generation_ rises when the list is rebuilt, a bundle is stored
 * or the bundles are unloaded.
 */
#include "core/AssetManager.h"

#include <cctype>

#include "base/Format.h"
#include "base/Random.h"
#include "base/Text.h"
#include "core/CSVReader.h"
#include "core/Debug.h"
#include "core/Digest.h"
#include "core/services/Localization.h"
#include "core/services/Services.h"
#include "engine/Application.h"
#include "engine/AssetBundle.h"
#include "engine/BundleCache.h"
#include "engine/BundleDownload.h"
#include "engine/Http.h"

namespace core {

CLIENT_ENUM_DEFINE(AssetType, CORE_ENUM_AssetType)

std::optional<AssetType> AssetTypeFromName(std::string_view name) {
  if (auto v = base::EnumInfoFor<AssetType>().ValueOf(name)) return static_cast<AssetType>(*v);
  return std::nullopt;
}

namespace {

bool IsHexHash(std::string_view hash) {
  if (hash.size() != 32) return false;
  for (char c : hash) {
    if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace

AssetManager::AssetManager() = default;
AssetManager::~AssetManager() = default;

void AssetManager::Configure(engine::HttpClient* http, engine::BundleCache* cache) {
  http_ = http;
  cache_ = cache;
  // Without both parts there is no downloader, and a download started then ends in the error
  // callback.
  downloader_ = http && cache ? std::make_unique<engine::BundleDownloader>(*http, *cache) : nullptr;
}

std::string AssetManager::CacheKey(std::string_view name, std::string_view hash) {
  std::string material(name);
  // The zero byte marks where the name ends, so "ab" with "c" and "a" with "bc" are hashed as
  // different texts. The hash is lowered first, so its letter case makes no difference to the key.
  material += '\0';
  material += Lower(hash);
  return "b" + Sha256Hex(material).substr(0, 40);
}

void AssetManager::StartAssetbundleDownload(AssetDownloadView view, float begin, float end,
                                            voidDelegate callback, voidDelegate errCallback) {
  // With everything loaded the callback runs inside this call, before it returns.
  if (IsLoadAllAssetBundle) {
    if (callback) callback();
    return;
  }
  // A second call replaces a download still under way, so two routines do not fill AssetInfoList
  // side by side.
  routine_.Stop();
  routine_ = StartRoutine(AssetbundleDownload(this, std::move(view), begin, end,
                                              std::move(callback), std::move(errCallback)));
}

bool AssetManager::IsDownloading() const { return routine_.IsRunning(); }

void AssetManager::AssetListLoad(std::string_view bytes) {
  ++generation_;
  AssetInfoList.clear();
  CSVReader reader(bytes);
  try {
    const base::ReadStatus st = CSVSheetReader::Read(
        reader,
        [this](const CSVRow& row) {
          if (row.size() < 3) throw CSVFormatError("a row needs type, name and hash");
          auto type = AssetTypeFromName(row[0]);
          if (!type) {
            throw std::invalid_argument("unknown asset type \"" + std::string(row[0]) + "\"");
          }
          if (!IsHexHash(row[2])) {
            throw std::invalid_argument("bad hash \"" + std::string(row[2]) + "\"");
          }
          AssetInfo info;
          info.type = *type;
          info.cachedAssetBundle.name = row[1];
          info.cachedAssetBundle.hash = Lower(row[2]);
          AssetInfoList.push_back(std::move(info));
        },
        [](std::size_t, const std::exception& e) {
          Debug::Log(base::Format("AssetList Error : {0}", e.what()));
        },
        "AssetList");
    // Errors end in the log and are not returned; the list keeps the rows accepted.
    if (!st) Debug::LogError(base::Format("AssetList Error : {0}", st.message));
  } catch (const std::exception& e) {
    Debug::LogError(base::Format("AssetList Error : {0}", e.what()));
  }
}

bool AssetManager::IsAssetBundle(std::string_view type, AssetType& assetType) const {
  auto parsed = AssetTypeFromName(type);
  if (!parsed) {
    assetType = AssetType::None;
    return false;
  }
  // Set even if the answer is false: a known type that is not in the list comes back as itself, an
  // unknown name as None.
  assetType = *parsed;
  return IsAssetBundle(*parsed);
}

bool AssetManager::IsAssetBundle(AssetType type) const {
  for (const AssetInfo& info : AssetInfoList) {
    if (info.type == type) return true;
  }
  return false;
}

const AssetManager::AssetInfo* AssetManager::GetAssetData(AssetType assetType) const {
  for (const AssetInfo& info : AssetInfoList) {
    if (info.type != assetType) continue;
    // The first entry of the type decides: if it is not loaded the answer is null, even if a later
    // entry of the same type is. The pointer leads into AssetInfoList, so it must not be kept
    // across a rebuild of the list.
    return info.assetBundle && info.assetBundle->IsLoaded() ? &info : nullptr;
  }
  return nullptr;
}

std::shared_ptr<engine::Asset> AssetManager::GetAsset(AssetType assetType,
                                                      std::string_view name) const {
  const AssetInfo* info = GetAssetData(assetType);
  return info ? info->assetBundle->LoadAsset(name) : nullptr;
}

std::vector<std::shared_ptr<engine::Asset>> AssetManager::GetAllAsset(
    AssetType assetType, std::string_view extension) const {
  const AssetInfo* info = GetAssetData(assetType);
  if (!info) return {};
  return info->assetBundle->LoadAllAssets(extension);
}

void AssetManager::UnloadAssetBundle() {
  ++generation_;
  for (AssetInfo& info : AssetInfoList) {
    if (info.assetBundle) {
      info.assetBundle->Unload(true);
      info.assetBundle.reset();
    }
  }
  // The list entries stay, without bundles. Clearing the flag lets the next
  // StartAssetbundleDownload run in full and not just call back.
  IsLoadAllAssetBundle = false;
}

std::string AssetManager::GetAssetFilePath(std::string_view path) const {
  const std::string text(path);
  if (text.find("Resources") == std::string::npos) return text;
  std::string rest = text;
  // Each pass shortens the text by nine characters, so the loop ends. "Resources/ui/a" becomes
  // "/ui/a", and the result then ends in "!/assets/AssetBundles/ui/a".
  for (std::size_t at; (at = rest.find("Resources/")) != std::string::npos;) {
    rest.replace(at, 10, "/");
  }
  std::string dataPath;
  if (engine::Engine* e = engine::Engine::Current()) {
    dataPath = e->GetApplication().PersistentDataPath().string();
  }
  return "jar:file://" + dataPath + "!/assets/AssetBundles" + base::Trim(rest);
}

engine::Routine AssetManager::AssetbundleDownload(AssetManager* self, AssetDownloadView view,
                                                  float begin, float end, voidDelegate callback,
                                                  voidDelegate errCallback) {
  // The lambdas hold references to the parameters, which live in the coroutine frame and so
  // outlast each co_await.
  auto fail = [&errCallback] {
    if (errCallback) errCallback();
  };
  auto setBar = [&view](float v) {
    if (view.setBar) view.setBar(v);
  };
  auto flow = [&view](int key) {
    if (view.showFlowText) view.showFlowText(key);
  };
  const float gaugeTotal = end - begin;
  engine::Engine& engine = self->GetEngine();

  if (!self->http_ || !self->downloader_) {
    Debug::LogError("<color=red>dn.error =========:</color>no HTTP client or bundle cache");
    fail();
    co_return;
  }

  flow(2);
  base::Random random(static_cast<uint32_t>(engine.UtcNowNanos() ^ (engine.UtcNowNanos() >> 32)));
  // The number varies the list's address, so a cache on the way is less likely to answer with an
  // old list.
  const int r = random.Range(1000, 10000);
  engine::HttpRequestSpec params;
  params.method = engine::HttpMethod::Get;
  params.url = base::Format("{0}AssetList_and.csv?nocache={1}", self->CDNIP, r);
  params.headers = {{"Cache-Control", "max-age=0, no-cache, no-store"}, {"Pragma", "no-cache"}};
  params.timeoutSeconds = self->MaxWaitTime;
  std::shared_ptr<engine::HttpRequest> list = self->http_->Send(std::move(params));
  // Plain loops around trivial awaiters: g++ 12 mishandles awaiter temporaries that own state.
  while (!list->IsDone()) co_await engine::NextFrame{};
  if (!list->Outcome().Succeeded()) {
    Debug::LogError(
        base::Format("<color=red>dn.error =========:</color>{0}", list->Outcome().error));
    fail();
    co_return;
  }
  self->AssetListLoad(list->Outcome().body);
  list.reset();

  // This pass only counts and marks; the loop below requests the bundles whether cached or not.
  std::size_t missing = 0;
  for (const AssetInfo& info : self->AssetInfoList) {
    const std::string key = CacheKey(info.cachedAssetBundle.name, info.cachedAssetBundle.hash);
    if (self->cache_->IsVersionCached(key, info.cachedAssetBundle.hash)) {
      self->cache_->MarkAsUsed(key, info.cachedAssetBundle.hash);
    } else {
      ++missing;
    }
  }
  flow(missing != 0 ? 4 : 3);

  const std::size_t count = self->AssetInfoList.size();
  if (count > 0) setBar(begin);
  for (std::size_t i = 0; i < count; ++i) {
    while (!self->cache_->IsReady()) co_await engine::NextFrame{};
    // Copies: the list may be rebuilt while this routine waits.
    const AssetType type = self->AssetInfoList[i].type;
    const CachedAssetBundle version = self->AssetInfoList[i].cachedAssetBundle;
    const std::string url = base::Format("{0}{1}", self->CDNIP, version.name);
    Debug::Log(base::Format("AssetListTable type={0}, hash :{1}, path:{2}", base::EnumName(type),
                            version.hash, url));
    std::shared_ptr<engine::BundleRequest> request =
        self->downloader_->Request(CacheKey(version.name, version.hash), version.hash, url);

    float lastProgress = 0;
    // Seconds without a change in progress, not the total time. With MaxWaitTime 10, a download
    // that moves every 9 seconds goes on, while one that stands still for more than 10 is aborted.
    double stall = 0;
    while (!request->IsDone()) {
      const float p = request->Progress();
      if (p > 0 && p <= 1) {
        // Each bundle owns an equal share of the range. With begin 0.2, end 1.0 and four bundles,
        // the second one at half way gives 0.2 + 1.5 * 0.8 / 4 = 0.5.
        setBar(begin + (static_cast<float>(i) + p) * gaugeTotal / static_cast<float>(count));
      }
      if (p != lastProgress) {
        lastProgress = p;
        stall = 0;
      } else {
        stall += engine.DeltaTime();
        if (stall > self->MaxWaitTime) {
          request->Abort();
          if (request->Bundle()) request->Bundle()->Unload(true);
          Debug::LogError(
              base::Format("<color=red>대기시간 초과 =========:</color>{0}", self->MaxWaitTime));
          fail();
          co_return;
        }
      }
      co_await engine::NextFrame{};
    }
    if (request->HasError()) {
      Debug::LogError(base::Format("<color=red>dn.error =========:</color>{0}", request->Error()));
      // Bundles stored so far stay in the list, but IsLoadAllAssetBundle is not set, so a new
      // start fetches the list again.
      fail();
      co_return;
    }
    std::shared_ptr<engine::AssetBundle> bundle = request->Bundle();
    if (!bundle) {
      // Done without an error but without a bundle: going on would report "all loaded" with a
      // gap in the list.
      Debug::LogError(
          base::Format("<color=red>dn.error =========:</color>no bundle for {0}", version.name));
      fail();
      co_return;
    }
    setBar(begin + static_cast<float>(i + 1) * gaugeTotal / static_cast<float>(count));
    // The list may have become shorter during the waits, so the index is checked again before the
    // write.
    if (i < self->AssetInfoList.size()) {
      self->AssetInfoList[i].assetBundle = bundle;
      ++self->generation_;
    }
    // Handed over at once, without waiting for the bundles still to come.
    if (type == AssetType::Localization) {
      if (auto* local = services::Get<services::Localization>())
        local->SetAssetLocalizeFile(bundle);
    }
  }

  co_await engine::NextFrame{};
  // Set before the callback: a StartAssetbundleDownload made from inside it then returns early and
  // does not stop this routine while it is still running.
  self->IsLoadAllAssetBundle = true;
  if (callback) callback();
}

}  // namespace core
