/*
 * Keeps an in-memory entry list, an index file and a folder tree of bundle files in step. Opening
 * loads the index, deletes the files it does not list, then evicts down to the limit; later
 * changes update files or entries and rewrite the index. Lookups by name and hash go through one
 * validating search, and recency is a counter, not a clock time. Nothing here locks, so one cache
 * must not be used from several threads at once.
 */
#include "engine/BundleCache.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/DataFolder.h"
#include "engine/Log.h"

namespace engine {

namespace {

using json = nlohmann::json;

constexpr int kIndexVersion = 1;
constexpr const char* kIndexFile = "index.json";
constexpr const char* kBundlesFolder = "bundles";
constexpr std::size_t kMaxIndexBytes = 16u << 20;

std::string Lower(std::string_view s) {
  std::string out(s);
  // The cast to unsigned char is needed because tolower is undefined for negative char values.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Names come from outside; cut and escape before they reach a log line.
std::string Shown(std::string_view s) {
  std::string out;
  for (unsigned char c : s.substr(0, 80))
    out += (c >= 0x20 && c < 0x7f) ? static_cast<char>(c) : '?';
  return out;
}

}  // namespace

BundleCache::BundleCache(std::filesystem::path folder, std::uint64_t maximumSize)
    : folder_(std::move(folder)), maximumSize_(maximumSize) {
  std::error_code ec;
  std::filesystem::create_directories(folder_ / kBundlesFolder, ec);
  // The order matters: the sweep deletes each file without an entry, so running it before the
  // index is loaded would empty the cache. For the same reason a damaged index, which loads as no
  // entries, costs all the cached files.
  LoadIndex();
  RemoveUnknownFiles();
  EvictFor(0);
  ready_ = true;
}

bool BundleCache::IsValidName(std::string_view name) {
  // "." passes the character test below but would name the bundles folder itself, so it is refused
  // here.
  if (name.empty() || name.size() > 128 || name == ".") return false;
  if (name.find("..") != std::string_view::npos) return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.' || c == '-';
  });
}

bool BundleCache::IsValidHash(std::string_view hash) {
  return hash.size() == 32 && std::all_of(hash.begin(), hash.end(), [](char c) {
           return std::isxdigit(static_cast<unsigned char>(c)) != 0;
         });
}

std::filesystem::path BundleCache::FileOf(const std::string& name, const std::string& hash) const {
  return folder_ / kBundlesFolder / name / hash;
}

// The result points into entries_, so it is valid only until an entry is added or erased. The hash
// may come in either case; stored hashes are lower case.
BundleCache::Entry* BundleCache::FindEntry(std::string_view name, std::string_view hash) {
  if (!IsValidName(name) || !IsValidHash(hash)) return nullptr;
  std::string h = Lower(hash);
  for (auto& e : entries_)
    if (e.name == name && e.hash == h) return &e;
  return nullptr;
}

const BundleCache::Entry* BundleCache::FindEntry(std::string_view name,
                                                 std::string_view hash) const {
  return const_cast<BundleCache*>(this)->FindEntry(name, hash);
}

void BundleCache::LoadIndex() {
  entries_.clear();
  useCounter_ = 0;
  std::error_code ec;
  auto indexPath = folder_ / kIndexFile;
  if (!std::filesystem::exists(indexPath, ec)) return;
  auto text = ReadWholeFile(indexPath, kMaxIndexBytes);
  // With exceptions turned off, bad JSON gives a discarded value, which the next test catches.
  json doc = text ? json::parse(*text, nullptr, false) : json();
  if (!text || doc.is_discarded() || !doc.is_object() || doc.value("version", 0) != kIndexVersion ||
      !doc.contains("entries") || !doc["entries"].is_array()) {
    log::Warning("bundle cache index damaged; starting empty");
    return;
  }
  for (const auto& j : doc["entries"]) {
    if (!j.is_object()) continue;
    auto name = j.find("name"), hash = j.find("hash"), size = j.find("size"), used = j.find("used");
    if (name == j.end() || hash == j.end() || size == j.end() || used == j.end() ||
        !name->is_string() || !hash->is_string() || !size->is_number_unsigned() ||
        !used->is_number_unsigned())
      continue;
    Entry e{name->get<std::string>(), Lower(hash->get<std::string>()), size->get<std::uint64_t>(),
            used->get<std::uint64_t>()};
    // When the index lists a version twice, the first listing wins; otherwise its size would count
    // double in SpaceOccupied.
    if (!IsValidName(e.name) || !IsValidHash(e.hash) || FindEntry(e.name, e.hash)) continue;
    // Trust only what is on disk with the size the index remembers.
    auto file = FileOf(e.name, e.hash);
    if (!std::filesystem::is_regular_file(file, ec) ||
        std::filesystem::file_size(file, ec) != e.size)
      continue;
    // The counter resumes from the highest value kept, so new uses rank after those of earlier
    // runs: stored values 3 and 9 make the next use 10.
    useCounter_ = std::max(useCounter_, e.lastUsed);
    entries_.push_back(std::move(e));
  }
}

bool BundleCache::SaveIndex() {
  json list = json::array();
  for (const auto& e : entries_)
    list.push_back({{"name", e.name}, {"hash", e.hash}, {"size", e.size}, {"used", e.lastUsed}});
  json doc = {{"version", kIndexVersion}, {"entries", list}};
  if (!WriteFileAtomically(folder_ / kIndexFile, doc.dump(1))) {
    log::Error("bundle cache index could not be written");
    return false;
  }
  return true;
}

void BundleCache::RemoveUnknownFiles() {
  std::error_code ec;
  auto root = folder_ / kBundlesFolder;
  // Paths are collected first and removed after the walk, because deleting inside a folder while
  // iterating over it leaves unspecified what the iterator sees.
  std::vector<std::filesystem::path> doomed;
  for (std::filesystem::directory_iterator names(root, ec), end; !ec && names != end;
       names.increment(ec)) {
    std::string name = names->path().filename().string();
    if (!names->is_directory(ec) || !IsValidName(name)) {
      doomed.push_back(names->path());
      continue;
    }
    std::error_code inner;
    for (std::filesystem::directory_iterator files(names->path(), inner); !inner && files != end;
         files.increment(inner)) {
      std::string hash = files->path().filename().string();
      // FindEntry ignores case, so the second test catches a file whose name has upper-case
      // digits; FileOf only builds lower-case paths.
      if (!FindEntry(name, hash) || hash != Lower(hash)) doomed.push_back(files->path());
    }
  }
  for (const auto& p : doomed) std::filesystem::remove_all(p, ec);
}

void BundleCache::SetMaximumCacheSize(std::uint64_t bytes) {
  maximumSize_ = bytes;
  EvictFor(0);
}

std::uint64_t BundleCache::SpaceOccupied() const {
  std::uint64_t total = 0;
  for (const auto& e : entries_) total += e.size;
  return total;
}

bool BundleCache::IsVersionCached(std::string_view name, std::string_view hash) const {
  return FindEntry(name, hash) != nullptr;
}

bool BundleCache::MarkAsUsed(std::string_view name, std::string_view hash) {
  Entry* e = FindEntry(name, hash);
  if (!e) return false;
  e->lastUsed = ++useCounter_;
  SaveIndex();
  return true;
}

std::optional<std::filesystem::path> BundleCache::PathOf(std::string_view name,
                                                         std::string_view hash) const {
  const Entry* e = FindEntry(name, hash);
  if (!e) return std::nullopt;
  return FileOf(e->name, e->hash);
}

std::vector<std::string> BundleCache::CachedVersions(std::string_view name) const {
  std::vector<const Entry*> found;
  for (const auto& e : entries_)
    if (e.name == name) found.push_back(&e);
  std::sort(found.begin(), found.end(),
            [](const Entry* a, const Entry* b) { return a->lastUsed > b->lastUsed; });
  std::vector<std::string> out;
  for (const Entry* e : found) out.push_back(e->hash);
  return out;
}

// Leaves the index file as it was; callers save it once they have finished their changes. Erasing
// shifts later entries down, so indexes and Entry pointers taken before the call no longer hold.
void BundleCache::RemoveEntryAt(std::size_t i) {
  std::error_code ec;
  std::filesystem::remove(FileOf(entries_[i].name, entries_[i].hash), ec);
  entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
}

void BundleCache::EvictFor(std::uint64_t incoming) {
  bool changed = false;
  // Drops one entry per round and sums the sizes again. With a limit of 100, sizes 40, 30 and 20
  // from oldest to newest and 25 incoming, 115 is too much; dropping the 40 leaves 75 and the loop
  // stops.
  while (!entries_.empty() && SpaceOccupied() + incoming > maximumSize_) {
    // entries_.size() stands for "none chosen yet"; on equal counters the earlier entry goes.
    std::size_t oldest = entries_.size();
    for (std::size_t i = 0; i < entries_.size(); ++i) {
      if (oldest == entries_.size() || entries_[i].lastUsed < entries_[oldest].lastUsed) oldest = i;
    }
    if (oldest == entries_.size()) break;
    log::Info("bundle cache evicts " + entries_[oldest].name + " " + entries_[oldest].hash);
    RemoveEntryAt(oldest);
    changed = true;
  }
  if (changed) SaveIndex();
}

bool BundleCache::Store(std::string_view name, std::string_view hash,
                        const std::vector<uint8_t>& bytes) {
  return Store(name, hash,
               std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

bool BundleCache::Store(std::string_view name, std::string_view hash, std::string_view bytes) {
  if (!IsValidName(name) || !IsValidHash(hash)) {
    log::Warning("bundle cache refuses name \"" + Shown(name) + "\" hash \"" + Shown(hash) + "\"");
    return false;
  }
  // Tested before anything is evicted, since an oversized bundle would otherwise push out every
  // entry and still not fit.
  if (bytes.size() > maximumSize_) {
    log::Warning("bundle " + std::string(name) + " is larger than the whole cache; not cached");
    return false;
  }
  std::string n(name), h = Lower(hash);
  // The same version goes first, so its old size does not count against the room needed and cause
  // other bundles to be evicted. Subtracting data() turns the pointer into an index.
  if (Entry* old = FindEntry(n, h)) RemoveEntryAt(static_cast<std::size_t>(old - entries_.data()));
  EvictFor(bytes.size());
  auto file = FileOf(n, h);
  if (!WriteFileAtomically(file, bytes)) {
    log::Error("bundle " + n + " could not be written to the cache");
    // The old copy may already be gone, so the index is saved even though nothing new was stored.
    SaveIndex();
    return false;
  }
  // The file is written before its entry is saved: a crash in between leaves an unlisted file,
  // which the next opening removes. If only the index write fails, the result is false but the
  // entry stays usable in this run.
  entries_.push_back(Entry{n, h, bytes.size(), ++useCounter_});
  return SaveIndex();
}

bool BundleCache::Remove(std::string_view name, std::string_view hash) {
  Entry* e = FindEntry(name, hash);
  if (!e) return false;
  RemoveEntryAt(static_cast<std::size_t>(e - entries_.data()));
  SaveIndex();
  return true;
}

void BundleCache::ClearCache() {
  std::error_code ec;
  for (const auto& e : entries_) std::filesystem::remove(FileOf(e.name, e.hash), ec);
  entries_.clear();
  SaveIndex();
}

}  // namespace engine
