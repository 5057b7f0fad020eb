// Bundle download through the versioned cache: a bundle known by (name, hash) is taken from the
// cache when that version is there, and fetched over HTTP (then cached) when it is not.
//
//   engine::BundleDownloader downloader(http, cache);
//   auto req = downloader.Request("ui", hash, cdn + "ui");
//   // every frame:
//   bar = req->Progress();
//   if (req->IsDone()) { if (req->HasError()) fail(req->Error()); else use(req->Bundle()); }
//
// A cached version makes no request: the handle is done when Request returns (a cached file
// that no longer opens is dropped from the cache and fetched again). An invalid name or hash,
// or a URL that is not http or https, is done at once with an error. A fetched archive that
// does not open as a bundle is an error and is not cached. Abort() stops a running fetch.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/AssetBundle.h"

namespace engine {

class BundleCache;
class HttpClient;
class HttpRequest;

class BundleRequest {
 public:
  bool IsDone() const;
  // 0 to 1; 1 once done.
  float Progress() const;
  bool HasError() const { return !error_.empty(); }
  const std::string& Error() const { return error_; }
  // The opened bundle once done without error.
  const std::shared_ptr<AssetBundle>& Bundle() const { return bundle_; }
  bool FromCache() const { return fromCache_; }
  void Abort();

 private:
  friend class BundleDownloader;
  std::shared_ptr<HttpRequest> http_;
  std::shared_ptr<AssetBundle> bundle_;
  std::string error_;
  bool done_ = false;
  bool fromCache_ = false;
};

struct BundleDownloadOptions {
  BundleLimits limits;
  // A bundle may be as large as every entry together, plus the archive's own overhead.
  std::size_t maxDownloadBytes = (1u << 30) + (16u << 20);
  double timeoutSeconds = 0;  // 0: none; the caller watches for a stall in progress
};

class BundleDownloader {
 public:
  BundleDownloader(HttpClient& http, BundleCache& cache, BundleDownloadOptions options = {});

  std::shared_ptr<BundleRequest> Request(std::string_view name, std::string_view hash,
                                         const std::string& url);

 private:
  HttpClient& http_;
  BundleCache& cache_;
  BundleDownloadOptions options_;
};

}  // namespace engine
