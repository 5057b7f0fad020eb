/*
 * Serves the entries of a zip archive as named assets. Both openers end in Check, which refuses
 * the whole bundle on the first bad entry and builds the name indexes, so a bundle handed out has
 * had every entry read once. Loading then goes from Find to LoadEntry to ReadEntry, and loaded_
 * keeps each asset so that repeated loads share one object. Unload closes the archive for good:
 * later loads find nothing.
 */
#include "engine/AssetBundle.h"

#include <zip.h>

#include <algorithm>
#include <cctype>

#include "engine/Log.h"

namespace engine {

namespace {

bool IsFlatName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  // The explicit length 3 keeps the NUL in the searched set; a view built from the literal alone
  // would stop before it.
  if (name.find_first_of(std::string_view("/\\\0", 3)) != std::string_view::npos) return false;
  // Two dots in a row are refused anywhere, so "a..b" fails as well.
  return name.find("..") == std::string_view::npos;
}

// The sizes are compared first because std::equal reads b for the whole length of a. The casts are
// needed since std::tolower is undefined for negative char values.
bool SameExtension(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

std::string ZipErrorText(int code) {
  zip_error_t error;
  zip_error_init_with_code(&error, code);
  // The text belongs to the error object, so it is copied before zip_error_fini.
  std::string text = zip_error_strerror(&error);
  zip_error_fini(&error);
  return text;
}

// Reads one entry, at most limit bytes; false when the data is damaged or longer than limit.
bool ReadEntry(zip_t* archive, std::uint64_t index, std::uint64_t limit, std::vector<uint8_t>* out,
               std::uint64_t* length) {
  // A null `out` reads the entry only to verify it. When the open fails, `length` is left
  // untouched; after a failed read, `out` may hold part of the data.
  zip_file_t* file = zip_fopen_index(archive, index, 0);
  if (file == nullptr) return false;
  std::uint64_t total = 0;
  uint8_t buffer[64 * 1024];
  bool ok = true;
  for (;;) {
    zip_int64_t n = zip_fread(file, buffer, sizeof buffer);
    if (n < 0) {
      ok = false;
      break;
    }
    if (n == 0) break;
    total += static_cast<std::uint64_t>(n);
    // Checked before the chunk is appended, so `out` never receives more than `limit` bytes,
    // whatever size the directory declares.
    if (total > limit) {
      ok = false;
      break;
    }
    if (out) out->insert(out->end(), buffer, buffer + n);
  }
  if (zip_fclose(file) != 0) ok = false;
  *length = total;
  return ok;
}

}  // namespace

Asset::Asset(std::string name, std::string extension, std::vector<uint8_t> bytes)
    : name_(std::move(name)), extension_(std::move(extension)), bytes_(std::move(bytes)) {}

AssetBundle::AssetBundle(std::string name, std::vector<uint8_t> memory, const BundleLimits& limits)
    : name_(std::move(name)), memory_(std::move(memory)), limits_(limits) {}

// Runs before the members are destroyed, so memory_ is still there while libzip closes an archive
// that reads from it.
AssetBundle::~AssetBundle() {
  if (archive_) zip_discard(archive_);
}

std::shared_ptr<AssetBundle> AssetBundle::OpenFromMemory(std::string name,
                                                         std::vector<uint8_t> bytes,
                                                         const BundleLimits& limits) {
  std::shared_ptr<AssetBundle> bundle(new AssetBundle(std::move(name), std::move(bytes), limits));
  if (bundle->memory_.empty()) {
    log::Warning("asset bundle " + bundle->name_ + " refused: empty");
    return nullptr;
  }
  zip_error_t error;
  zip_error_init(&error);
  // The 0 tells libzip not to free the buffer. It reads memory_ in place, so those bytes must stay
  // put for as long as the archive is open.
  zip_source_t* source =
      zip_source_buffer_create(bundle->memory_.data(), bundle->memory_.size(), 0, &error);
  zip_t* archive = nullptr;
  if (source) {
    archive = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
    // A successful open takes over the source; after a failed one it is still ours to free.
    if (!archive) zip_source_free(source);
  }
  if (!archive) {
    log::Warning("asset bundle " + bundle->name_ + " refused: " + zip_error_strerror(&error));
    zip_error_fini(&error);
    return nullptr;
  }
  zip_error_fini(&error);
  return Check(std::move(bundle), archive);
}

std::shared_ptr<AssetBundle> AssetBundle::OpenFromFile(std::string name,
                                                       const std::filesystem::path& file,
                                                       const BundleLimits& limits) {
  std::shared_ptr<AssetBundle> bundle(new AssetBundle(std::move(name), {}, limits));
  int code = 0;
  zip_t* archive = zip_open(file.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
  if (!archive) {
    log::Warning("asset bundle " + bundle->name_ + " refused: " + ZipErrorText(code));
    return nullptr;
  }
  return Check(std::move(bundle), archive);
}

std::shared_ptr<AssetBundle> AssetBundle::Check(std::shared_ptr<AssetBundle> bundle, zip* archive) {
  // Stored before any check, so that each refusal, by dropping the last reference to the bundle,
  // also closes the archive.
  bundle->archive_ = archive;
  const BundleLimits& limits = bundle->limits_;
  auto refuse = [&](const std::string& why) -> std::shared_ptr<AssetBundle> {
    log::Warning("asset bundle " + bundle->name_ + " refused: " + why);
    return nullptr;  // the archive closes with the bundle
  };

  zip_int64_t count = zip_get_num_entries(archive, 0);
  if (count < 0) return refuse("unreadable directory");
  if (static_cast<std::uint64_t>(count) > limits.maxEntries)
    return refuse(std::to_string(count) + " entries, more than " +
                  std::to_string(limits.maxEntries));

  std::uint64_t total = 0;
  bundle->entries_.reserve(static_cast<std::size_t>(count));
  for (zip_int64_t i = 0; i < count; ++i) {
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &st) != 0 ||
        !(st.valid & ZIP_STAT_NAME) || !(st.valid & ZIP_STAT_SIZE))
      return refuse("entry " + std::to_string(i) + " unreadable");
    std::string fileName = st.name;
    if (!IsFlatName(fileName)) return refuse("entry " + std::to_string(i) + " is not a plain name");
    if (st.size > limits.maxEntryBytes)
      return refuse("entry " + fileName + " larger than " + std::to_string(limits.maxEntryBytes) +
                    " bytes");
    if (st.size > limits.ratioFloorBytes) {
      // An unknown packed size counts as 0 and is refused, which also keeps the division below
      // from dividing by zero. The quotient is whole: with a maxRatio of 100, 1,000,000 bytes
      // packed into 10,000 are refused, while 999,999 give 99 and pass.
      const std::uint64_t packed = (st.valid & ZIP_STAT_COMP_SIZE) ? st.comp_size : 0;
      if (packed == 0 || st.size / packed >= limits.maxRatio)
        return refuse("entry " + fileName + " inflates more than " +
                      std::to_string(limits.maxRatio) + " times (compression ratio)");
    }
    // Each size has passed the entry cap and the sum is checked after every addition, so it
    // exceeds the total cap by one entry at most.
    total += st.size;
    if (total > limits.maxTotalBytes) return refuse("entries larger than the total cap");
    if (bundle->byFileName_.count(fileName) != 0) return refuse("entry " + fileName + " twice");

    Entry entry;
    entry.fileName = fileName;
    // Splits at the last dot: "a.b.png" gives name "a.b" and extension "png". A leading dot does
    // not split, so ".config" stays a whole name without an extension.
    auto dot = fileName.rfind('.');
    entry.name = dot == std::string::npos || dot == 0 ? fileName : fileName.substr(0, dot);
    entry.extension = dot == std::string::npos || dot == 0 ? "" : fileName.substr(dot + 1);
    entry.index = static_cast<std::uint64_t>(i);
    entry.size = st.size;
    int slot = static_cast<int>(bundle->entries_.size());
    bundle->byFileName_.emplace(fileName, slot);
    // "icon.png" and "icon.txt" share the name "icon"; the bare name finds whichever comes first
    // in the archive, and the other needs its full file name.
    bundle->byName_.emplace(entry.name, slot);  // keeps the first of a name
    bundle->entries_.push_back(std::move(entry));
  }

  // The directory can lie about sizes; read every entry once to check data and checksums.
  for (const Entry& entry : bundle->entries_) {
    std::uint64_t length = 0;
    if (!ReadEntry(archive, entry.index, limits.maxEntryBytes, nullptr, &length) ||
        length != entry.size)
      return refuse("entry " + entry.fileName + " damaged");
  }
  return bundle;
}

std::vector<std::string> AssetBundle::EntryNames() const {
  std::vector<std::string> names;
  names.reserve(entries_.size());
  for (const auto& e : entries_) names.push_back(e.fileName);
  return names;
}

// A full file name wins over a bare name. The indexes survive Unload, so the archive_ test is what
// makes an unloaded bundle find nothing.
int AssetBundle::Find(std::string_view name) const {
  if (!archive_) return -1;
  std::string key(name);
  if (auto it = byFileName_.find(key); it != byFileName_.end()) return it->second;
  if (auto it = byName_.find(key); it != byName_.end()) return it->second;
  return -1;
}

// Takes a valid index into entries_, and the archive must be open unless the asset is already in
// loaded_. A failed read is not remembered, so the next call tries again.
std::shared_ptr<Asset> AssetBundle::LoadEntry(int i) {
  if (auto it = loaded_.find(i); it != loaded_.end()) return it->second;
  const Entry& entry = entries_[static_cast<std::size_t>(i)];
  std::vector<uint8_t> bytes;
  bytes.reserve(static_cast<std::size_t>(entry.size));
  std::uint64_t length = 0;
  if (!ReadEntry(archive_, entry.index, limits_.maxEntryBytes, &bytes, &length)) {
    log::Warning("asset bundle " + name_ + ": entry " + entry.fileName + " unreadable");
    return nullptr;
  }
  auto asset = std::make_shared<Asset>(entry.name, entry.extension, std::move(bytes));
  loaded_.emplace(i, asset);
  return asset;
}

std::shared_ptr<Asset> AssetBundle::LoadAsset(std::string_view name) {
  int i = Find(name);
  return i < 0 ? nullptr : LoadEntry(i);
}

std::vector<std::shared_ptr<Asset>> AssetBundle::LoadAllAssets(std::string_view extension) {
  std::vector<std::shared_ptr<Asset>> out;
  if (!archive_) return out;
  // ".png" and "png" select the same entries; an empty extension selects all of them.
  if (!extension.empty() && extension.front() == '.') extension.remove_prefix(1);
  for (int i = 0; i < static_cast<int>(entries_.size()); ++i) {
    if (!extension.empty() &&
        !SameExtension(entries_[static_cast<std::size_t>(i)].extension, extension))
      continue;
    // An unreadable entry is left out of the result, with LoadEntry's warning, and the rest still
    // load.
    if (auto asset = LoadEntry(i)) out.push_back(std::move(asset));
  }
  return out;
}

// With true, assets that callers still hold are marked dead and lose their bytes; with false they
// keep both and live on without the bundle. A second call finds nothing left to close.
void AssetBundle::Unload(bool unloadAllLoadedObjects) {
  if (unloadAllLoadedObjects) {
    for (auto& [i, asset] : loaded_) {
      asset->alive_ = false;
      // Swapping with an empty vector releases the storage at once, where clear() would keep the
      // capacity.
      std::vector<uint8_t>().swap(asset->bytes_);
    }
  }
  loaded_.clear();
  // The archive closes before memory_ is released below, because it may still be reading from that
  // buffer.
  if (archive_) zip_discard(archive_);
  archive_ = nullptr;
  std::vector<uint8_t>().swap(memory_);
}

}  // namespace engine
