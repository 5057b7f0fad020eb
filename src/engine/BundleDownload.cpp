/*
 * Turns a name, hash and URL into a handle that finishes at once from the cache or later from an
 * HTTP callback. A response body goes to a cache file and is opened from there, or is opened from
 * memory when storing fails. The handle's done flag decides who settles the result: the callback
 * leaves a finished handle alone. The cache must outlive running requests, because the callback
 * keeps a plain pointer to it.
 */
#include "engine/BundleDownload.h"

#include "engine/BundleCache.h"
#include "engine/Http.h"
#include "engine/Log.h"

namespace engine {

bool BundleRequest::IsDone() const { return done_; }

float BundleRequest::Progress() const {
  if (done_) return 1.f;
  return http_ ? http_->DownloadProgress() : 0.f;
}

void BundleRequest::Abort() {
  if (done_) return;
  if (http_) http_->Abort();
  // A callback that arrives later sees this flag and returns, so the "aborted" error stays.
  done_ = true;
  error_ = "aborted";
}

BundleDownloader::BundleDownloader(HttpClient& http, BundleCache& cache,
                                   BundleDownloadOptions options)
    : http_(http), cache_(cache), options_(options) {}

std::shared_ptr<BundleRequest> BundleDownloader::Request(std::string_view name,
                                                         std::string_view hash,
                                                         const std::string& url) {
  auto request = std::make_shared<BundleRequest>();
  auto fail = [&](std::string error) {
    request->done_ = true;
    request->error_ = std::move(error);
    return request;
  };
  if (!BundleCache::IsValidName(name) || !BundleCache::IsValidHash(hash))
    return fail("invalid bundle name or hash");
  std::string bundleName(name), bundleHash(hash);

  if (auto file = cache_.PathOf(bundleName, bundleHash)) {
    if (auto bundle = AssetBundle::OpenFromFile(bundleName, *file, options_.limits)) {
      // Marked only after the file has opened, so a broken file does not gain recency before it is
      // dropped below.
      cache_.MarkAsUsed(bundleName, bundleHash);
      request->bundle_ = std::move(bundle);
      request->fromCache_ = true;
      request->done_ = true;
      return request;
    }
    log::Warning("cached bundle " + bundleName + " does not open; fetching it again");
    cache_.Remove(bundleName, bundleHash);
  }

  HttpRequestSpec params;
  params.url = url;
  params.timeoutSeconds = options_.timeoutSeconds;
  params.maxBodyBytes = options_.maxDownloadBytes;
  // The handle owns http_, so a strong reference in the callback could keep both alive in a cycle.
  // If the caller drops the handle, lock() gives null and the body is neither cached nor opened.
  std::weak_ptr<BundleRequest> weak = request;
  // The cache pointer and limits are captured in place of this, so the callback does not depend on
  // the downloader still existing.
  BundleCache* cache = &cache_;
  BundleLimits limits = options_.limits;
  request->http_ = http_.Send(
      std::move(params), [weak, cache, limits, bundleName, bundleHash](const HttpOutcome& outcome) {
        auto self = weak.lock();
        if (!self || self->done_) return;
        self->done_ = true;
        if (!outcome.Succeeded()) {
          self->error_ = outcome.error.empty() ? "download failed" : outcome.error;
          return;
        }
        // Written to the cache first and opened from there, so the bytes need not stay in
        // memory for the rest of the run; a file that does not open leaves the cache again.
        std::shared_ptr<AssetBundle> bundle;
        if (cache->Store(bundleName, bundleHash, std::string_view(outcome.body))) {
          if (auto file = cache->PathOf(bundleName, bundleHash))
            bundle = AssetBundle::OpenFromFile(bundleName, *file, limits);
          if (!bundle) cache->Remove(bundleName, bundleHash);
        } else {
          // Reached when the cache did not take the bundle, for example because it is larger than
          // the whole cache; the download still serves this run.
          bundle = AssetBundle::OpenFromMemory(
              bundleName, std::vector<uint8_t>(outcome.body.begin(), outcome.body.end()), limits);
        }
        if (!bundle) {
          self->error_ = "downloaded bundle " + bundleName + " is damaged";
          return;
        }
        self->bundle_ = std::move(bundle);
      });
  if (request->http_->IsDone() && !request->http_->Outcome().Succeeded()) {
    // Refused before any request (bad URL): done now, the callback finds it done.
    return fail(request->http_->Outcome().error);
  }
  return request;
}

}  // namespace engine
