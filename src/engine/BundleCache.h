// The versioned bundle cache: downloaded bundles kept between runs under a folder of the
// persistent data folder, each version known by its name and its 32-hex-digit hash. Versions
// in the cache are never downloaded again; the least recently used ones are evicted when the
// cache would pass its size limit.
//
//   engine::BundleCache cache(dataFolder.Root() / "BundleCache");
//   cache.SetMaximumCacheSize(1ull << 30);
//   if (cache.IsVersionCached("ui", hash)) cache.MarkAsUsed("ui", hash);
//   else cache.Store("ui", hash, bytes);
//   auto file = cache.PathOf("ui", hash);
//
// Names and hashes come from the content server's list, so both are checked before they touch
// the file system: a name is a plain file name of [A-Za-z0-9_.-] without "..", a hash exactly 32
// hex digits (kept in lower case). Anything else is refused and logged. The index file is
// written atomically; files that the index does not know (a crash between the two writes) are
// removed when the cache opens.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class BundleCache {
 public:
  static constexpr std::uint64_t kDefaultMaximumSize = 1ull << 30;

  explicit BundleCache(std::filesystem::path folder,
                       std::uint64_t maximumSize = kDefaultMaximumSize);

  static bool IsValidName(std::string_view name);
  static bool IsValidHash(std::string_view hash);

  // The cache reads its index when it is made; it is ready from then on.
  bool IsReady() const { return ready_; }

  const std::filesystem::path& Folder() const { return folder_; }
  std::uint64_t MaximumCacheSize() const { return maximumSize_; }
  // Evicts at once when the cache is over the new limit.
  void SetMaximumCacheSize(std::uint64_t bytes);
  std::uint64_t SpaceOccupied() const;

  bool IsVersionCached(std::string_view name, std::string_view hash) const;
  // Makes the version the most recently used; false when it is not cached.
  bool MarkAsUsed(std::string_view name, std::string_view hash);
  // The cached file of that version.
  std::optional<std::filesystem::path> PathOf(std::string_view name, std::string_view hash) const;
  // Hashes cached under a name, most recently used first.
  std::vector<std::string> CachedVersions(std::string_view name) const;

  // Puts a version into the cache (replacing the same version), evicting the least recently
  // used others to make room; false when refused (bad name or hash, larger than the whole
  // cache, write failed).
  bool Store(std::string_view name, std::string_view hash, const std::vector<uint8_t>& bytes);
  bool Store(std::string_view name, std::string_view hash, std::string_view bytes);
  bool Remove(std::string_view name, std::string_view hash);
  void ClearCache();

 private:
  struct Entry {
    std::string name;
    std::string hash;  // lower case
    std::uint64_t size = 0;
    std::uint64_t lastUsed = 0;  // a use counter: larger is more recent
  };

  std::filesystem::path FileOf(const std::string& name, const std::string& hash) const;
  Entry* FindEntry(std::string_view name, std::string_view hash);
  const Entry* FindEntry(std::string_view name, std::string_view hash) const;
  void LoadIndex();
  bool SaveIndex();
  void RemoveUnknownFiles();
  void EvictFor(std::uint64_t incoming);
  void RemoveEntryAt(std::size_t i);

  std::filesystem::path folder_;
  std::uint64_t maximumSize_;
  std::vector<Entry> entries_;
  std::uint64_t useCounter_ = 0;
  bool ready_ = false;
};

}  // namespace engine
