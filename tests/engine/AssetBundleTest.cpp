/*
 * Opens small zip archives as asset bundles and checks what comes out or why they are refused. The
 * archives are built in memory by test::MakeZip and, in the first test, also written to disk, so
 * both ways of opening meet the same expectations. Later tests follow loaded assets past Unload
 * and push archives over the limits in BundleLimits. A refusal gives an empty result plus a log
 * message, so each LogCapture has to exist before the open it watches.
 */
#include "engine/AssetBundle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>

#include "engine/BundleZip.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;

TEST(AssetBundleTest, LoadsByNameWithOrWithoutExtensionAndAllOfAType) {
  // The entry order matters below: Items.csv stands before Items.png, so the bare name "Items"
  // gives the table. Units.CSV is in capitals so that asking for ".csv" has to ignore case.
  auto zip = test::MakeZip({{"IncreaseResLabel.json", "{\"a\":1}"},
                            {"Items.csv", "id,name\n"},
                            {"Units.CSV", "id\n"},
                            {"Items.png", "png"}});
  test::TempDir dir;
  auto file = dir.Path() / "ui.bundle";
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before OpenFromFile reads it.
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(zip.data()), static_cast<std::streamsize>(zip.size()));

  for (auto bundle : {engine::AssetBundle::OpenFromMemory("ui", zip),
                      engine::AssetBundle::OpenFromFile("ui", file)}) {
    ASSERT_TRUE(bundle);
    auto label = bundle->LoadAsset("IncreaseResLabel");
    ASSERT_TRUE(label);
    EXPECT_EQ(label->Text(), "{\"a\":1}");
    EXPECT_EQ(label->Extension(), "json");
    EXPECT_EQ(bundle->LoadAsset("IncreaseResLabel.json"), label);  // one object per entry
    ASSERT_TRUE(bundle->LoadAsset("Items.png"));
    EXPECT_EQ(bundle->LoadAsset("Items.png")->Text(), "png");
    EXPECT_EQ(bundle->LoadAsset("Items")->Extension(), "csv");  // first of the name
    EXPECT_FALSE(bundle->LoadAsset("Missing"));

    auto sheets = bundle->LoadAllAssets(".csv");
    ASSERT_EQ(sheets.size(), 2u);
    EXPECT_EQ(sheets[0]->Name(), "Items");
    EXPECT_EQ(sheets[1]->Name(), "Units");
    EXPECT_EQ(bundle->LoadAllAssets().size(), 4u);
  }
}

TEST(AssetBundleTest, UnloadTakesTheLoadedAssetsAlongOnlyWhenAsked) {
  auto zip = test::MakeZip({{"A.txt", "alpha"}, {"B.txt", "beta"}});
  auto kept = engine::AssetBundle::OpenFromMemory("k", zip);
  auto killed = engine::AssetBundle::OpenFromMemory("d", zip);
  ASSERT_TRUE(kept && killed);
  // Both assets are loaded before the unload, since the test is about handles taken earlier.
  auto a = kept->LoadAsset("A");
  auto b = killed->LoadAsset("B");
  kept->Unload(false);
  killed->Unload(true);
  EXPECT_TRUE(a->IsAlive());
  EXPECT_EQ(a->Text(), "alpha");
  EXPECT_FALSE(b->IsAlive());
  // The handle outlives its asset: it can still be asked and gives no bytes.
  EXPECT_TRUE(b->Bytes().empty());
  EXPECT_FALSE(kept->IsLoaded());
  // Even Unload(false) closes the bundle itself. B was never loaded, so it is out of reach now,
  // while A lives on.
  EXPECT_FALSE(kept->LoadAsset("B"));
  EXPECT_TRUE(kept->LoadAllAssets().empty());
}

TEST(AssetBundleTest, RefusedWholeWhenOverACapOrDamaged) {
  engine::BundleLimits limits;
  limits.maxEntries = 3;
  limits.maxEntryBytes = 100;
  // Two entries of 100 bytes would fit, three make 300. The three also meet the other two caps
  // exactly, so in that case only the total can be the reason.
  limits.maxTotalBytes = 250;

  // Stored, not deflated, so the run of 'a' stands in the archive as it is and can be found below.
  auto good = test::MakeZip({{"A.txt", std::string(100, 'a')}}, /*store=*/true);
  // Flip a byte of the stored data: the checksum no longer matches.
  auto badCrc = good;
  for (std::size_t i = 0; i + 1 < badCrc.size(); ++i)
    if (badCrc[i] == 'a' && badCrc[i + 1] == 'a') {
      badCrc[i + 1] = 'b';
      break;
    }
  // A zip keeps its central directory at the end, so the first half alone has none.
  std::vector<uint8_t> truncated(good.begin(), good.begin() + static_cast<long>(good.size() / 2));

  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    const char* reason;
  } cases[] = {
      {"more entries than the cap",
       test::MakeZip({{"A.txt", "1"}, {"B.txt", "2"}, {"C.txt", "3"}, {"D.txt", "4"}}), "entries"},
      {"an entry over the cap",
       test::MakeZip({{"A.txt", "ok"}, {"Big.txt", std::string(101, 'x')}}), "Big.txt"},
      {"entries over the total cap",
       test::MakeZip({{"A.txt", std::string(100, 'x')},
                      {"B.txt", std::string(100, 'x')},
                      {"C.txt", std::string(100, 'x')}}),
       "total"},
      {"a folder in a name", test::MakeZip({{"UI/Label.json", "{}"}}), "plain name"},
      {"a parent in a name", test::MakeZip({{"../evil.txt", "x"}}), "plain name"},
      {"a backslash in a name", test::MakeZip({{"a\\b.txt", "x"}}), "plain name"},
      {"a damaged checksum", badCrc, "damaged"},
      {"a truncated archive", truncated, "refused"},
      {"no archive at all", std::vector<uint8_t>{'n', 'o', 't', ' ', 'z', 'i', 'p'}, "refused"},
      {"nothing", {}, "empty"},
  };
  // The undamaged archive opens under the same limits, with an entry of exactly maxEntryBytes.
  ASSERT_TRUE(engine::AssetBundle::OpenFromMemory("good", good, limits));
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh capture for each case, so an earlier message cannot satisfy a later check.
    test::LogCapture logs;
    EXPECT_FALSE(engine::AssetBundle::OpenFromMemory("bundle7", c.bytes, limits));
    EXPECT_TRUE(logs.Contains("bundle7")) << logs.All();
    EXPECT_TRUE(logs.Contains(c.reason)) << logs.All();
  }
}

TEST(AssetBundleTest, AnEntryThatInflatesTooFarIsRefused) {
  // The default limits keep a bundle of 16 zip bombs of 60 MB under a quarter of what it took.
  engine::BundleLimits defaults;
  // The right side is 960 MiB / 3 = 320 MiB.
  EXPECT_LT(defaults.maxTotalBytes, 16 * (60ull << 20) / 3);
  engine::BundleLimits limits;
  // The 1 MiB of zeros below lies far over this floor, while the last archive of the test holds
  // exactly 64 KiB and passes.
  limits.ratioFloorBytes = 64 * 1024;
  const std::string zeros(1 << 20, '\0');
  test::LogCapture logs;
  EXPECT_FALSE(
      engine::AssetBundle::OpenFromMemory("bomb", test::MakeZip({{"Z.bin", zeros}}), limits));
  EXPECT_TRUE(logs.Contains("compression ratio")) << logs.All();
  // Stored, or small enough, an entry may be as regular as it likes.
  EXPECT_TRUE(engine::AssetBundle::OpenFromMemory("stored", test::MakeZip({{"Z.bin", zeros}}, true),
                                                  limits));
  EXPECT_TRUE(engine::AssetBundle::OpenFromMemory(
      "small", test::MakeZip({{"Z.bin", std::string(64 * 1024, '\0')}}), limits));
}

}  // namespace
