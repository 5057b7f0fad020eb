// Asset bundles: zip archives of flat "Name.ext" entries, downloaded from the content server and
// opened from memory or from the bundle cache. Opening checks the whole archive (entry count,
// entry names, sizes, every entry's data and checksum) and refuses it whole, with a log line,
// when anything is wrong, so a half-good bundle never serves some assets and not others.
//
//   auto bundle = engine::AssetBundle::OpenFromFile("ui", cachedPath);
//   if (!bundle) ...;                                     // refused, already logged
//   auto label = bundle->LoadAsset("IncreaseResLabel");  // "IncreaseResLabel.json"
//   auto sheets = bundle->LoadAllAssets("csv");
//   bundle->Unload(true);                                 // the loaded assets die with it
//
// Entry names are never used as paths: an entry whose name has "/", "\", ".." or a NUL makes the
// bundle refused. Loading the same name twice gives the same Asset object.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct zip;

namespace engine {

struct BundleLimits {
  std::size_t maxEntries = 10000;
  std::uint64_t maxEntryBytes = 64ull << 20;
  // All entries together: with every asset loaded, a bundle holds no more than this (and its
  // compressed bytes) in memory.
  std::uint64_t maxTotalBytes = 256ull << 20;
  // Inflated size over compressed size, for entries over ratioFloorBytes: a small download
  // must not unpack into a large part of the budget.
  std::uint64_t maxRatio = 200;
  std::uint64_t ratioFloorBytes = 1ull << 20;
};

// One asset loaded from a bundle. Once its bundle is unloaded with its assets the asset is dead:
// IsAlive() is false and its bytes are released.
class Asset {
 public:
  Asset(std::string name, std::string extension, std::vector<uint8_t> bytes);

  const std::string& Name() const { return name_; }            // without extension
  const std::string& Extension() const { return extension_; }  // without the dot
  std::string FileName() const { return extension_.empty() ? name_ : name_ + "." + extension_; }
  const std::vector<uint8_t>& Bytes() const { return bytes_; }
  std::string_view Text() const {
    return {reinterpret_cast<const char*>(bytes_.data()), bytes_.size()};
  }
  bool IsAlive() const { return alive_; }

 private:
  friend class AssetBundle;
  std::string name_;
  std::string extension_;
  std::vector<uint8_t> bytes_;
  bool alive_ = true;
};

class AssetBundle {
 public:
  // nullptr (and a log line naming the bundle and the reason) when refused.
  static std::shared_ptr<AssetBundle> OpenFromMemory(std::string name, std::vector<uint8_t> bytes,
                                                     const BundleLimits& limits = {});
  static std::shared_ptr<AssetBundle> OpenFromFile(std::string name,
                                                   const std::filesystem::path& file,
                                                   const BundleLimits& limits = {});

  ~AssetBundle();
  AssetBundle(const AssetBundle&) = delete;
  AssetBundle& operator=(const AssetBundle&) = delete;

  const std::string& Name() const { return name_; }
  bool IsLoaded() const { return archive_ != nullptr; }

  // Entry file names ("Name.ext") in archive order.
  std::vector<std::string> EntryNames() const;
  // By full file name, or by name without extension (the first entry of that name).
  bool Contains(std::string_view name) const { return Find(name) >= 0; }
  std::shared_ptr<Asset> LoadAsset(std::string_view name);
  // Every asset with that extension ("csv" or ".csv", case ignored), in archive order; an
  // empty extension loads every asset.
  std::vector<std::shared_ptr<Asset>> LoadAllAssets(std::string_view extension = {});

  // Closes the archive. With unloadAllLoadedObjects the assets loaded from it die too;
  // otherwise they stay usable by whoever holds them.
  void Unload(bool unloadAllLoadedObjects);

 private:
  struct Entry {
    std::string fileName;
    std::string name;
    std::string extension;
    std::uint64_t index;
    std::uint64_t size;
  };

  AssetBundle(std::string name, std::vector<uint8_t> memory, const BundleLimits& limits);
  static std::shared_ptr<AssetBundle> Check(std::shared_ptr<AssetBundle> bundle, zip* archive);
  int Find(std::string_view name) const;
  std::shared_ptr<Asset> LoadEntry(int i);

  std::string name_;
  std::vector<uint8_t> memory_;  // the archive's bytes when opened from memory
  BundleLimits limits_;
  zip* archive_ = nullptr;
  std::vector<Entry> entries_;
  std::unordered_map<std::string, int> byFileName_;
  std::unordered_map<std::string, int> byName_;
  std::map<int, std::shared_ptr<Asset>> loaded_;
};

}  // namespace engine
