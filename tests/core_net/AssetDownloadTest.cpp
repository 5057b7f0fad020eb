#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "core/ApplicationData.h"
#include "core/AssetManager.h"
#include "core/Resmanager.h"
#include "devserver/content/ContentServer.h"
#include "engine/AssetBundle.h"
#include "engine/BundleCache.h"
#include "engine/BundleZip.h"
#include "engine/Engine.h"
#include "engine/Http.h"
#include "support/CoreServices.h"
#include "support/LogCapture.h"
#include "support/ManualClock.h"
#include "support/TempDir.h"

namespace {

using core::AssetManager;
using core::AssetType;

constexpr const char* kUiHash = "0123456789abcdef0123456789abcdef";
constexpr const char* kTableHash = "00000000000000000000000000000001";
constexpr const char* kLocalHash = "fedcba9876543210fedcba9876543210";

void WriteFile(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream out(file, std::ios::binary);
  out << bytes;
}

std::string Bytes(const std::vector<uint8_t>& v) { return std::string(v.begin(), v.end()); }

class AssetDownloadTest : public ::testing::Test {
 protected:
  test::ScopedCoreReset reset;
  test::ScopedCoreServices services;
  test::TempDir dir;
  test::ManualClock clock;
  std::unique_ptr<engine::Engine> engine = std::make_unique<engine::Engine>(clock);
  std::unique_ptr<engine::HttpClient> http;
  std::unique_ptr<engine::BundleCache> cache;
  std::unique_ptr<devserver::ContentServer> server;
  std::filesystem::path content = dir.Path() / "content";

  // What the view was told, and how the download ended.
  std::vector<float> bar;
  std::vector<int> flowKeys;
  int done = 0, failed = 0;
  int64_t flowFrame = -1, doneFrame = -1;

  void SetUp() override {
    std::filesystem::create_directories(content);
    WriteFile(content / "ui_bundle",
              Bytes(test::MakeZip({{"IncreaseResLabel.json", R"({"source":"bundle"})"}})));
    // Large and stored, so that a stalled transfer has shown some progress first.
    WriteFile(content / "tables", Bytes(test::MakeZip({{"Big.csv", std::string(200000, 'x')}},
                                                      /*store=*/true)));
    WriteFile(content / "local", Bytes(test::MakeZip({{"String_UI.csv", "a,b\n"}})));
    WriteList({{"UI", "ui_bundle", kUiHash},
               {"DATA_TABLE", "tables", kTableHash},
               {"Localization", "local", kLocalHash}});
    server = std::make_unique<devserver::ContentServer>(content);
    ASSERT_TRUE(server->Start());
    core::ApplicationData::SetbShowDebugLog(true);
    NewProcess();
  }

  void TearDown() override {
    server->ReleaseStalls();
    if (AssetManager::HasInstance()) engine->Destroy(&AssetManager::instance()->GetObject());
    http.reset();
    engine.reset();
    server->Stop();
  }

  void WriteList(const std::vector<std::array<std::string, 3>>& rows,
                 const std::string& extra = "") {
    std::string text = "Type,Name,Hash\n@,,\nType,Name,Hash\n";
    for (const auto& r : rows) text += r[0] + "," + r[1] + "," + r[2] + "\n";
    text += extra + "@,,\n";
    WriteFile(content / "AssetList_and.csv", text);
  }

  // A new run of the client over the same data folder: new manager, HTTP client and cache.
  void NewProcess() {
    if (AssetManager::HasInstance()) engine->Destroy(&AssetManager::instance()->GetObject());
    engine->Frame();
    http = std::make_unique<engine::HttpClient>(clock);
    http->AttachTo(*engine);
    cache = std::make_unique<engine::BundleCache>(dir.Path() / "BundleCache");
    AssetManager* am = AssetManager::instance();
    am->Configure(http.get(), cache.get());
    am->SetCDNIP(server->BaseUrl());
  }

  core::AssetDownloadView View() {
    return {[this](float v) { bar.push_back(v); },
            [this](int key) {
              flowKeys.push_back(key);
              flowFrame = engine->FrameCount();
            }};
  }

  void Start() {
    done = failed = 0;
    bar.clear();
    flowKeys.clear();
    AssetManager::instance()->StartAssetbundleDownload(
        View(), 0.30f, 0.45f,
        [this] {
          ++done;
          doneFrame = engine->FrameCount();
        },
        [this] { ++failed; });
  }

  // Frames of `step` seconds until the download ended (or a bound is reached).
  void RunToEnd(double step = 1.0 / 30, int maxFrames = 3000) {
    for (int i = 0; i < maxFrames && done + failed == 0; ++i) {
      clock.Advance(step);
      engine->Frame();
      if (done + failed == 0) http->WaitForActivity(2);
    }
  }
};

TEST_F(AssetDownloadTest, DownloadsOnceAndASecondRunUsesTheCache) {
  Start();
  RunToEnd();
  ASSERT_EQ(done, 1);
  EXPECT_EQ(failed, 0);
  AssetManager* am = AssetManager::instance();
  EXPECT_TRUE(am->IsLoadAllAssetBundle);
  ASSERT_EQ(am->AssetInfoList.size(), 3u);
  for (const auto& row : am->AssetInfoList)
    EXPECT_TRUE(row.assetBundle) << row.cachedAssetBundle.name;
  EXPECT_EQ(flowKeys, (std::vector<int>{2, 4}));
  ASSERT_FALSE(bar.empty());
  EXPECT_FLOAT_EQ(bar.front(), 0.30f);
  EXPECT_FLOAT_EQ(bar.back(), 0.45f);
  EXPECT_EQ(server->RequestCount("ui_bundle"), 1);
  EXPECT_EQ(server->RequestCount("tables"), 1);
  // The localization bundle went to localization.
  ASSERT_EQ(services.localization.localizeBundles.size(), 1u);
  EXPECT_EQ(services.localization.localizeBundles[0], am->AssetInfoList[2].assetBundle);
  // The bundle serves the resolver.
  EXPECT_EQ(am->GetAsset(AssetType::UI, "IncreaseResLabel.json")->Text(), R"({"source":"bundle"})");

  // The list request defeats every cache on the way.
  auto list = server->LastRequest("AssetList_and.csv");
  ASSERT_TRUE(list);
  const int nocache = std::stoi(list->Param("nocache"));
  EXPECT_GE(nocache, 1000);
  EXPECT_LE(nocache, 9999);
  EXPECT_EQ(list->Header("Cache-Control"), "max-age=0, no-cache, no-store");
  EXPECT_EQ(list->Header("Pragma"), "no-cache");

  // Same run: at once, nothing fetched.
  const int before = server->TotalRequests();
  Start();
  EXPECT_EQ(done, 1);
  EXPECT_EQ(server->TotalRequests(), before);

  // The next run: only the list again, every bundle from the cache.
  NewProcess();
  Start();
  RunToEnd();
  ASSERT_EQ(done, 1);
  EXPECT_EQ(flowKeys, (std::vector<int>{2, 3}));
  EXPECT_EQ(server->RequestCount("AssetList_and.csv"), 2);
  EXPECT_EQ(server->RequestCount("ui_bundle"), 1);
  EXPECT_EQ(server->RequestCount("tables"), 1);
  EXPECT_EQ(server->RequestCount("local"), 1);
  EXPECT_FLOAT_EQ(bar.back(), 0.45f);
}

TEST_F(AssetDownloadTest, CacheFilesAreNamedByDigestNotByListName) {
  WriteList({{"UI", "ui_bundle", kUiHash}});
  Start();
  RunToEnd();
  ASSERT_EQ(done, 1);
  for (const auto& entry :
       std::filesystem::recursive_directory_iterator(dir.Path() / "BundleCache")) {
    EXPECT_EQ(entry.path().filename().string().find("ui_bundle"), std::string::npos)
        << entry.path();
  }
  EXPECT_TRUE(cache->IsVersionCached(AssetManager::CacheKey("ui_bundle", kUiHash), kUiHash));
}

TEST_F(AssetDownloadTest, StalledBundleEndsWithTheErrorCallback) {
  test::LogCapture logs;
  server->StallPath("tables", 1000);
  Start();
  RunToEnd(/*step=*/1.0, /*maxFrames=*/2000);
  EXPECT_EQ(failed, 1);
  EXPECT_EQ(done, 0);
  EXPECT_TRUE(logs.Contains("대기시간 초과 =========:</color>120"));
  AssetManager* am = AssetManager::instance();
  EXPECT_FALSE(am->IsLoadAllAssetBundle);
  EXPECT_TRUE(am->AssetInfoList[0].assetBundle);  // loaded before the stall, kept
  EXPECT_FALSE(am->AssetInfoList[1].assetBundle);
}

TEST_F(AssetDownloadTest, EmptyListCompletesOneFrameAfterItArrives) {
  WriteList({});
  Start();
  RunToEnd();
  ASSERT_EQ(done, 1);
  EXPECT_EQ(flowKeys, (std::vector<int>{2, 3}));
  EXPECT_EQ(doneFrame, flowFrame + 1);
  EXPECT_TRUE(bar.empty());
}

TEST_F(AssetDownloadTest, FailuresEndWithTheErrorCallback) {
  test::LogCapture logs;
  server->FailPath("AssetList_and.csv", 500);
  Start();
  RunToEnd();
  EXPECT_EQ(failed, 1);
  EXPECT_TRUE(logs.Contains("dn.error"));
  EXPECT_TRUE(AssetManager::instance()->AssetInfoList.empty());

  server->ClearFaults();
  server->FailPath("tables", 404);
  Start();
  RunToEnd();
  EXPECT_EQ(failed, 1);
  EXPECT_EQ(done, 0);

  // A content address that is not http or https is never opened.
  server->ClearFaults();
  const int before = server->TotalRequests();
  AssetManager::instance()->SetCDNIP("file:///etc/");
  Start();
  RunToEnd();
  EXPECT_EQ(failed, 1);
  EXPECT_EQ(server->TotalRequests(), before);
}

TEST_F(AssetDownloadTest, BundleThatIsNoArchiveFails) {
  WriteFile(content / "ui_bundle", "this is not a zip archive");
  WriteList({{"UI", "ui_bundle", kUiHash}});
  Start();
  RunToEnd();
  EXPECT_EQ(failed, 1);
  EXPECT_EQ(done, 0);
  EXPECT_FALSE(AssetManager::instance()->IsLoadAllAssetBundle);
}

TEST_F(AssetDownloadTest, ReloadAfterUnloadRebuildsTheListWithoutDuplicates) {
  test::LogCapture logs;
  WriteList({{"UI", "ui_bundle", kUiHash}, {"DATA_TABLE", "tables", kTableHash}},
            "Sound,snd," + std::string(kUiHash) + "\n");
  Start();
  RunToEnd();
  ASSERT_EQ(done, 1);
  EXPECT_TRUE(logs.Contains("AssetList Error : "));
  AssetManager* am = AssetManager::instance();
  EXPECT_EQ(am->AssetInfoList.size(), 2u);

  am->UnloadAssetBundle();
  EXPECT_FALSE(am->IsLoadAllAssetBundle);
  EXPECT_EQ(core::Resmanager::Load("UI/Common/IncreaseResLabel", "json"), nullptr);
  Start();
  RunToEnd();
  ASSERT_EQ(done, 1);
  ASSERT_EQ(am->AssetInfoList.size(), 2u);
  EXPECT_NE(am->AssetInfoList[0].type, am->AssetInfoList[1].type);
  EXPECT_EQ(core::Resmanager::Load("UI/Common/IncreaseResLabel", "json")->Text(),
            R"({"source":"bundle"})");
}

}  // namespace
