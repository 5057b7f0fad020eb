#include <gtest/gtest.h>

#include "core/AssetManager.h"
#include "core/Resmanager.h"
#include "engine/AssetBundle.h"
#include "engine/BundleZip.h"
#include "engine/Engine.h"
#include "engine/Resources.h"
#include "support/CoreServices.h"
#include "support/LogCapture.h"
#include "support/ManualClock.h"

namespace {

using core::AssetManager;
using core::AssetType;
using core::Resmanager;

std::filesystem::path FixtureRoot() {
  const char* root = std::getenv("CLIENT_SOURCE_DIR");
  return std::filesystem::path(root ? root : ".") / "tests/core/fixtures/3_AssetBundle";
}

constexpr const char* kList =
    "Type,Name,Hash\n@,,\nskip,,\n"
    "UI,ui_bundle,0123456789abcdef0123456789ABCDEF\n"
    "DATA_TABLE,tables,00000000000000000000000000000001\n"
    "@,,\n";

class ResmanagerTest : public ::testing::Test {
 protected:
  test::ScopedCoreReset reset;
  test::ManualClock clock;
  engine::Engine engine{clock};
  engine::Resources resources{FixtureRoot()};
  void SetUp() override { Resmanager::SetBuiltInResources(&resources); }

  static std::string Text(const std::shared_ptr<engine::Asset>& a) {
    return a ? std::string(a->Text()) : "<none>";
  }
};

TEST_F(ResmanagerTest, BundleTypeDecidesBetweenBundleAndBuiltIn) {
  const char* path = "UI/Common/IncreaseResLabel";
  EXPECT_NE(Text(Resmanager::Load(path, "json")).find("built-in"), std::string::npos);

  AssetManager* am = AssetManager::instance();
  am->AssetListLoad(kList);
  ASSERT_EQ(am->AssetInfoList.size(), 2u);
  // Listed but not downloaded: nothing, and no fallback to the built-in copy.
  EXPECT_EQ(Resmanager::Load(path, "json"), nullptr);
  EXPECT_TRUE(Resmanager::LoadAll("UI").empty());

  am->AssetInfoList[0].assetBundle = engine::AssetBundle::OpenFromMemory(
      "ui",
      test::MakeZip({{"IncreaseResLabel.json", R"({"source": "bundle"})"}, {"Other.json", "{}"}}));
  ASSERT_TRUE(am->AssetInfoList[0].assetBundle);
  EXPECT_EQ(Text(Resmanager::Load(path, "json")), R"({"source": "bundle"})");
  EXPECT_EQ(Resmanager::Load("UI/Common/Missing", "json"), nullptr);
  EXPECT_EQ(Resmanager::LoadAll("UI").size(), 2u);
  EXPECT_EQ(Text(Resmanager::FindAndLoad("UI", "IncreaseResLabel", "json")),
            R"({"source": "bundle"})");

  // Sounds never come from bundles, whatever the list holds.
  EXPECT_EQ(Text(Resmanager::Load("Sounds/SE/Click", "wav")), "RIFF-built-in-click");
  EXPECT_THROW(Resmanager::LoadAll("Sounds/SE"), std::invalid_argument);

  // A bundle asset taken into the preload cache is still the answer once its bundle is closed;
  // closed keeping its loaded objects, it still reads.
  const auto kept = Resmanager::SetPreLoadObject("UI/Common/Other", "json");
  ASSERT_TRUE(kept);
  am->AssetInfoList[0].assetBundle->Unload(false);
  EXPECT_EQ(Resmanager::Load(path, "json"), nullptr);
  EXPECT_EQ(Resmanager::Load("UI/Common/Other", "json"), kept);
  EXPECT_EQ(Text(kept), "{}");

  const uint64_t generation = am->BundleGeneration();
  am->UnloadAssetBundle();
  EXPECT_GT(am->BundleGeneration(), generation);
  EXPECT_EQ(Resmanager::Load(path, "json"), nullptr);
  EXPECT_EQ(Resmanager::Load("UI/Common/Other", "json"), kept);
  engine.Destroy(&am->GetObject());
}

TEST_F(ResmanagerTest, LoadAllOfAKindKeepsOnlyThatKindAndAnUnloadedBundleGivesNone) {
  AssetManager* am = AssetManager::instance();
  am->AssetListLoad(
      "Type,Name,Hash\n@,,\nType,Name,Hash\nPackageTexture,pictures,"
      "00000000000000000000000000000002\n");
  ASSERT_EQ(am->AssetInfoList.size(), 1u);
  EXPECT_TRUE(Resmanager::LoadAllToArray<core::Texture2D>("PackageTexture").empty());
  am->AssetInfoList[0].assetBundle =
      engine::AssetBundle::OpenFromMemory("pictures", test::MakeZip({{"Package_1.png", "png"},
                                                                     {"Package_2.jpg", "jpg"},
                                                                     {"Notes.txt", "text"},
                                                                     {"Layout.json", "{}"}}));
  ASSERT_TRUE(am->AssetInfoList[0].assetBundle);
  const auto pictures = Resmanager::LoadAllToArray<core::Texture2D>("PackageTexture/any");
  ASSERT_EQ(pictures.size(), 2u);
  EXPECT_EQ(pictures[0]->Name(), "Package_1");
  EXPECT_EQ(pictures[1]->Name(), "Package_2");
  auto texts = Resmanager::LoadAllToList<core::TextAsset>("PackageTexture");
  EXPECT_EQ(texts.size(), 2u);
  texts.push_back(nullptr);  // a new list, the caller's to grow
  EXPECT_EQ(Resmanager::LoadAllToArray<core::TextAsset>("PackageTexture").size(), 2u);
  EXPECT_THROW(Resmanager::LoadAllToList<core::Texture2D>("Sounds"), std::invalid_argument);
  am->UnloadAssetBundle();
  EXPECT_TRUE(Resmanager::LoadAllToList<core::Texture2D>("PackageTexture").empty());
  engine.Destroy(&am->GetObject());
}

TEST_F(ResmanagerTest, SecondPreloadKeepsTheCachedObject) {
  const std::string key = "UI/Common/IncreaseResLabel";
  auto first = Resmanager::SetPreLoadObject(key, "json");
  ASSERT_TRUE(first);
  auto second = Resmanager::SetPreLoadObject(key, "json");
  ASSERT_TRUE(second);
  EXPECT_NE(first, second);  // freshly loaded
  EXPECT_EQ(Resmanager::FindPreLoadObject(key), first);
  EXPECT_EQ(Resmanager::Load(key, "json"), first);
  EXPECT_EQ(Resmanager::SetPreLoadObject("UI/Nothing", "json"), nullptr);
  EXPECT_EQ(Resmanager::FindPreLoadObject("UI/Nothing"), nullptr);
}

TEST_F(ResmanagerTest, PathsNeverLeaveTheRoots) {
  test::LogCapture logs;
  const std::string nul("UI/Common/Increase\0ResLabel", 27);
  for (const std::string& path :
       {std::string("UI/../UI/Common/IncreaseResLabel"), std::string("../core/fixtures/x"),
        std::string("/etc/passwd"), std::string("UI\\Common\\IncreaseResLabel"), nul,
        std::string("UI//Common/IncreaseResLabel")}) {
    EXPECT_EQ(Resmanager::Load(path, "json"), nullptr) << path;
    EXPECT_EQ(Resmanager::LoadBuiltIn(path), nullptr) << path;
  }
}

TEST(AssetList, RowsAreReplacedAndBadRowsSkippedWithALogLine) {
  test::ScopedCoreReset reset;
  core::ApplicationData::SetbShowDebugLog(true);
  test::ManualClock clock;
  engine::Engine engine{clock};
  test::LogCapture logs;
  AssetManager* am = AssetManager::instance();
  const std::string list =
      "Type,Name,Hash\n@,,\nskip,,\n"
      "UI,ui,0123456789abcdef0123456789abcdef\n"
      "Sound,snd,0123456789abcdef0123456789abcdef\n"  // no such type
      "UIItem,items,12345\n"                          // short hash
      "1,numbers,0123456789abcdef0123456789abcdef\n"  // numbers are no member names
      "Localization,loc,FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF\n"
      "@,,\n";
  am->AssetListLoad(list);
  ASSERT_EQ(am->AssetInfoList.size(), 2u);
  EXPECT_EQ(am->AssetInfoList[1].cachedAssetBundle.hash, "ffffffffffffffffffffffffffffffff");
  EXPECT_EQ(logs.Count(engine::LogLevel::Info), 3) << logs.All();
  EXPECT_TRUE(logs.Contains("AssetList Error : unknown asset type \"Sound\""));
  AssetType type;
  EXPECT_TRUE(am->IsAssetBundle("Localization", type));
  EXPECT_EQ(type, AssetType::Localization);
  EXPECT_FALSE(am->IsAssetBundle("DATA_TABLE", type));
  EXPECT_FALSE(am->IsAssetBundle("3", type));
  EXPECT_EQ(type, AssetType::None);

  // A reload replaces the rows; a short line keeps those read before it.
  am->AssetListLoad(list);
  EXPECT_EQ(am->AssetInfoList.size(), 2u);
  am->AssetListLoad("Type,Name,Hash\n@,,\nskip,,\nUI,ui,0123456789abcdef0123456789abcdef\nUI,x\n");
  EXPECT_EQ(am->AssetInfoList.size(), 1u);
  EXPECT_EQ(am->GetAssetFilePath("Assets/Resources/x "),
            "jar:file://!/assets/AssetBundlesAssets//x");
  EXPECT_EQ(am->GetAssetFilePath("plain/path"), "plain/path");
  engine.Destroy(&am->GetObject());
}

}  // namespace
