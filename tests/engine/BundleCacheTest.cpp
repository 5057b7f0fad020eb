/*
 * Runs a disk cache of bundles, keyed by name and hash, through refusal of bad keys, reloading,
 * eviction and recovery. Each test works in its own temporary folder, where bundles lie under
 * bundles/name/hash beside an index.json. Inner scopes end one BundleCache before the next opens
 * the same folder, so what the second one knows must come from disk. The sizes passed to Bytes are
 * what the space checks add up.
 */
#include "engine/BundleCache.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

// Well-formed hashes have 32 hexadecimal digits. kHashB is the lower-case form of the one stored
// in capitals below, and kHashC is never stored.
const std::string kHashA = "0123456789abcdef0123456789abcdef";
const std::string kHashB = "fedcba9876543210fedcba9876543210";
const std::string kHashC = "00000000000000000000000000000001";

std::vector<uint8_t> Bytes(std::size_t n, uint8_t v) { return std::vector<uint8_t>(n, v); }

TEST(BundleCacheTest, NamesAndHashesFromOutsideAreChecked) {
  struct Case {
    std::string value;
    bool ok;
  };
  // A single dot inside a name passes, two in a row do not. The name with a zero byte gives its
  // length of 3, or the string would end after the u.
  const Case names[] = {{"ui", true},
                        {"DATA_TABLE.v2-x", true},
                        {"", false},
                        {".", false},
                        {"..", false},
                        {"a..b", false},
                        {"a/b", false},
                        {"a\\b", false},
                        {"../ui", false},
                        {"ui ", false},
                        {std::string("u\0i", 3), false},
                        {std::string(129, 'a'), false}};
  for (const auto& c : names) EXPECT_EQ(engine::BundleCache::IsValidName(c.value), c.ok) << c.value;
  // The last two have the right length of 32, so they fail for their characters alone.
  const Case hashes[] = {{kHashA, true},
                         {"0123456789ABCDEF0123456789ABCDEF", true},
                         {kHashA.substr(1), false},
                         {kHashA + "0", false},
                         {"g123456789abcdef0123456789abcdef", false},
                         {"../3456789abcdef0123456789abcdef", false}};
  for (const auto& c : hashes)
    EXPECT_EQ(engine::BundleCache::IsValidHash(c.value), c.ok) << c.value;

  test::TempDir dir;
  engine::BundleCache cache(dir.Path());
  test::LogCapture logs;
  EXPECT_FALSE(cache.Store("../escape", kHashA, Bytes(3, 1)));
  // This hash is 32 characters long too, so a check of the length would let it through.
  EXPECT_FALSE(cache.Store("ui", "../../../../etc/passwd0000000000", Bytes(3, 1)));
  EXPECT_EQ(logs.Count(engine::LogLevel::Warning), 2);
  EXPECT_FALSE(std::filesystem::exists(dir.Path().parent_path() / "escape"));
  EXPECT_EQ(cache.SpaceOccupied(), 0u);
}

TEST(BundleCacheTest, CachedVersionsSurviveANewInstance) {
  test::TempDir dir;
  {
    engine::BundleCache cache(dir.Path());
    EXPECT_TRUE(cache.IsReady());
    ASSERT_TRUE(cache.Store("ui", kHashA, Bytes(10, 7)));
    // Stored in capitals, but found and listed below as kHashB.
    ASSERT_TRUE(cache.Store("ui", "FEDCBA9876543210FEDCBA9876543210", Bytes(20, 8)));
    EXPECT_TRUE(cache.IsVersionCached("ui", kHashB));  // hashes compare without case
    EXPECT_FALSE(cache.IsVersionCached("ui", kHashC));
    EXPECT_FALSE(cache.IsVersionCached("data", kHashA));
  }
  engine::BundleCache cache(dir.Path());
  EXPECT_TRUE(cache.IsVersionCached("ui", kHashA));
  EXPECT_TRUE(cache.IsVersionCached("ui", kHashB));
  EXPECT_EQ(cache.SpaceOccupied(), 30u);
  // The version stored later comes first.
  EXPECT_EQ(cache.CachedVersions("ui"), (std::vector<std::string>{kHashB, kHashA}));
  auto path = cache.PathOf("ui", kHashA);
  ASSERT_TRUE(path);
  EXPECT_EQ(std::filesystem::file_size(*path), 10u);
  EXPECT_TRUE(cache.Remove("ui", kHashA));
  EXPECT_FALSE(std::filesystem::exists(*path));
  // Opened while the first instance still lives, so Remove must have updated the disk already, not
  // left it to the destructor.
  EXPECT_FALSE(engine::BundleCache(dir.Path()).IsVersionCached("ui", kHashA));
}

TEST(BundleCacheTest, EvictsTheLeastRecentlyUsedUnderTheLimit) {
  test::TempDir dir;
  {
    // Room for two bundles of 100 bytes but not for three: storing c would make 300, so one has to
    // go and 200 remain.
    engine::BundleCache cache(dir.Path(), 250);
    ASSERT_TRUE(cache.Store("a", kHashA, Bytes(100, 1)));
    ASSERT_TRUE(cache.Store("b", kHashA, Bytes(100, 2)));
    ASSERT_TRUE(cache.MarkAsUsed("a", kHashA));  // now b is the oldest
    ASSERT_TRUE(cache.Store("c", kHashA, Bytes(100, 3)));
    EXPECT_TRUE(cache.IsVersionCached("a", kHashA));
    EXPECT_FALSE(cache.IsVersionCached("b", kHashA));
    EXPECT_TRUE(cache.IsVersionCached("c", kHashA));
    EXPECT_EQ(cache.SpaceOccupied(), 200u);
    // Larger than the whole cache: not cached, nothing evicted for it.
    EXPECT_FALSE(cache.Store("huge", kHashA, Bytes(251, 4)));
    EXPECT_EQ(cache.SpaceOccupied(), 200u);
  }
  // The order of use is kept across runs.
  engine::BundleCache cache(dir.Path(), 250);
  // Asking does not count as a use: a is asked about here and is still the one evicted next.
  EXPECT_TRUE(cache.IsVersionCached("a", kHashA));
  // The 200 bytes in use exceed the new limit; dropping a brings them to 100.
  cache.SetMaximumCacheSize(150);  // evicts the older of a and c at once
  EXPECT_FALSE(cache.IsVersionCached("a", kHashA));
  EXPECT_TRUE(cache.IsVersionCached("c", kHashA));
  EXPECT_FALSE(std::filesystem::exists(dir.Path() / "bundles" / "a" / kHashA));
}

TEST(BundleCacheTest, DamagedIndexOrStrayFilesStartClean) {
  test::TempDir dir;
  {
    engine::BundleCache cache(dir.Path());
    ASSERT_TRUE(cache.Store("ui", kHashA, Bytes(10, 1)));
  }
  // A crash between writing a bundle and the index leaves a file the index does not know.
  auto stray = dir.Path() / "bundles" / "ui" / kHashB;
  std::ofstream(stray) << "partial";
  auto temp = dir.Path() / "bundles" / "ui" / (kHashC + ".tmp");
  std::ofstream(temp) << "partial";
  {
    engine::BundleCache cache(dir.Path());
    EXPECT_TRUE(cache.IsVersionCached("ui", kHashA));
    // The index decides what is cached, not the files found in the folder.
    EXPECT_FALSE(cache.IsVersionCached("ui", kHashB));
    EXPECT_FALSE(std::filesystem::exists(stray));
    EXPECT_FALSE(std::filesystem::exists(temp));
  }
  // A file whose size differs from the index's is not trusted.
  std::ofstream(dir.Path() / "bundles" / "ui" / kHashA) << "different length";
  // The index still says 10 bytes, and the file now has 16.
  EXPECT_FALSE(engine::BundleCache(dir.Path()).IsVersionCached("ui", kHashA));

  // The index is replaced by JSON that breaks off inside its first entry.
  std::ofstream(dir.Path() / "index.json") << "{\"version\":1,\"entries\":[{\"name\":";
  // The capture comes before the cache because the damage is reported during construction.
  test::LogCapture logs;
  engine::BundleCache cache(dir.Path());
  EXPECT_TRUE(logs.Contains("damaged"));
  EXPECT_EQ(cache.SpaceOccupied(), 0u);
  // After losing its index the cache is empty but still takes new bundles.
  EXPECT_TRUE(cache.Store("ui", kHashA, Bytes(5, 1)));
}

}  // namespace
