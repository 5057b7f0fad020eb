/*
 * Tests loading of resources by extensionless path and the refusal of paths that leave the root.
 * SetUp writes a small real tree into a temporary folder, and each resource test opens its own
 * Resources on it. The data folder test only joins paths and writes no files of its own.
 */
#include "engine/Resources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/DataFolder.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

class ResourcesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = dir_.Path() / "3_AssetBundle";
    Write("UI/Common/IncreaseResLabel.json", "{\"label\":1}");
    Write("DATA_TABLE/GameConfig/SupportLanguage.csv", "a,b\n");
    // The explicit length keeps the zero byte, so a loader that stops at it would return 2 bytes
    // instead of 4.
    Write("Sounds/SE/Click.ogg", std::string("Og\0g", 4));
    Write("Dup/Y.png", "png");
    Write("Dup/Y.json", "json");
    // Shares the prefix Y, so matching by prefix instead of by the whole name before the extension
    // could pick it up.
    Write("Dup/Yes.json", "other");
    Write("NoExt/Z", "bare");
    // A real file just above the root: if ../outside got through, it would find this one.
    std::ofstream(dir_.Path() / "outside.txt") << "outside";
  }
  void Write(const std::string& rel, const std::string& data) {
    auto p = root_ / rel;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << data;
  }

  test::TempDir dir_;
  std::filesystem::path root_;
};

TEST_F(ResourcesTest, PathWithoutExtensionFindsTheOneFile) {
  engine::Resources res(root_);
  struct Case {
    const char* path;
    const char* hint;
    std::optional<std::string> text;
  } cases[] = {
      {"UI/Common/IncreaseResLabel", "", "{\"label\":1}"},
      {"DATA_TABLE/GameConfig/SupportLanguage", "", "a,b\n"},
      // The resolver's fallback spelling reaches the same file.
      {"3_AssetBundle/DATA_TABLE/GameConfig/SupportLanguage", "", "a,b\n"},
      {"Sounds/SE/Click", "", std::string("Og\0g", 4)},
      {"Dup/Y", "png", "png"},
      {"Dup/Y", ".json", "json"},
      {"Dup/Y", "", "json"},  // no hint: first in name order
      {"Dup/Y", "wav", "json"},
      {"UI/Common/Missing", "", std::nullopt},
      {"NoExt/Z", "", std::nullopt},  // a file needs an extension
      {"UI/Common", "", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(res.LoadText(c.path, c.hint), c.text);
  }
  auto bytes = res.LoadBytes("Sounds/SE/Click");
  ASSERT_TRUE(bytes);
  EXPECT_EQ(bytes->size(), 4u);
}

TEST_F(ResourcesTest, EscapingPathsResolveToNothingAndAreLogged) {
  engine::Resources res(root_);
  const std::string bad[] = {"../outside",
                             "/etc/passwd",
                             "UI\\Common\\IncreaseResLabel",
                             "UI/../../outside",
                             "UI/./Common/X",
                             std::string("UI/Co\0mmon", 10),
                             "",
                             "UI//Common/X",
                             "3_AssetBundle/../outside"};
  for (const auto& path : bad) {
    SCOPED_TRACE(path);
    // A fresh capture for each path, so the refusal must have been logged for this one.
    test::LogCapture logs;
    EXPECT_FALSE(res.LoadText(path));
    EXPECT_TRUE(logs.Contains("refused")) << logs.All();
  }
}

TEST(DataFolderTest, JoinRefusesEscapes) {
  engine::DataFolder data("/data/app");
  EXPECT_EQ(data.Join("BundleCache/index.json"),
            std::filesystem::path("/data/app/BundleCache/index.json"));
  // ./a stays inside the folder and is refused all the same; a/../../x first steps in and then
  // climbs out.
  for (const char* bad : {"..", "../x", "a/../../x", "/abs", "a\\b", "", "a/", "./a"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(data.Join(bad));
  }
}

}  // namespace
