#include "engine/DeviceStore.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>

#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

void WriteText(const std::filesystem::path& p, const std::string& text) {
  std::ofstream(p, std::ios::binary) << text;
}

std::string ReadText(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

TEST(DeviceStoreTest, ValuesSurviveANewInstanceAndKeepTheirKind) {
  test::TempDir dir;
  auto file = dir.Path() / "DeviceStore.json";
  {
    engine::DeviceStore store(file);
    store.SetInt("LSK_LastSDKLoginType", std::numeric_limits<int32_t>::min());
    store.SetFloat("LSK_VolumeBGM", 0.1f);
    store.SetFloat("inf", std::numeric_limits<float>::infinity());
    store.SetString("LSK_GameLanguage", "SLT_KR \"한국어\"\n");
    store.SetInt("gone", 1);
    store.DeleteKey("gone");
    ASSERT_TRUE(store.Save());
    store.SetInt("unsaved", 5);  // never saved: a new process must not see it
  }
  engine::DeviceStore again(file);
  EXPECT_EQ(again.GetInt("LSK_LastSDKLoginType"), std::numeric_limits<int32_t>::min());
  EXPECT_EQ(again.GetFloat("LSK_VolumeBGM"), 0.1f);  // exact, not 0.1 as a double
  EXPECT_TRUE(std::isinf(again.GetFloat("inf")));
  EXPECT_EQ(again.GetString("LSK_GameLanguage"), "SLT_KR \"한국어\"\n");
  EXPECT_FALSE(again.HasKey("gone"));
  EXPECT_FALSE(again.HasKey("unsaved"));
  // A key read as another kind, or never written, gives the default.
  EXPECT_EQ(again.GetInt("LSK_GameLanguage", 7), 7);
  EXPECT_EQ(again.GetString("LSK_VolumeBGM", "d"), "d");
  EXPECT_EQ(again.GetFloat("missing"), 0.f);
  EXPECT_FALSE(std::filesystem::exists(dir.Path() / "DeviceStore.json.tmp"));
}

TEST(DeviceStoreTest, DamagedFileIsLoggedAndReadAsEmpty) {
  test::TempDir dir;
  auto file = dir.Path() / "DeviceStore.json";
  std::string good;
  {
    engine::DeviceStore store(file);
    store.SetString("secret", "SENTINEL-MEMBER-ID");
    store.SetInt("a", 1);
    ASSERT_TRUE(store.Save());
    good = ReadText(file);
  }
  const std::string cases[] = {
      good.substr(0, good.size() / 2),                        // truncated in the middle
      "",                                                     // empty
      "{not json",                                            // bad JSON
      "[1,2,3]",                                              // not an object
      R"({"version":1,"ints":{"a":"text"}})",                 // wrong value type
      R"({"version":1,"ints":{"a":1.5}})",                    // float in the ints
      R"({"version":1,"ints":{"a":4294967296}})",             // out of int32
      R"({"version":1,"strings":["x"]})",                     // wrong section type
      R"({"version":1,"ints":{"a":1},"strings":{"a":"x"}})",  // one key twice
      R"({"version":2,"ints":{"a":1}})",                      // unknown version
      std::string("\x00\xff\xfe", 3),                         // binary garbage
  };
  for (const auto& text : cases) {
    SCOPED_TRACE(text);
    WriteText(file, text);
    test::LogCapture logs;
    engine::DeviceStore store(file);
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_FALSE(store.HasKey("secret"));
    EXPECT_TRUE(logs.Contains("damaged")) << logs.All();
    EXPECT_EQ(logs.All().find("SENTINEL"), std::string::npos);
  }
  // The store stays usable after reading a damaged file.
  engine::DeviceStore store(file);
  store.SetInt("a", 2);
  ASSERT_TRUE(store.Save());
  EXPECT_EQ(engine::DeviceStore(file).GetInt("a"), 2);
}

TEST(DeviceStoreTest, FailedSaveKeepsTheOldFileAndReports) {
  test::TempDir dir;
  auto file = dir.Path() / "DeviceStore.json";
  {
    engine::DeviceStore store(file);
    store.SetInt("a", 1);
    ASSERT_TRUE(store.Save());
  }
  // A folder where the temporary file would go makes the write fail.
  std::filesystem::create_directory(dir.Path() / "DeviceStore.json.tmp");
  engine::DeviceStore store(file);
  store.SetInt("a", 2);
  test::LogCapture logs;
  EXPECT_FALSE(store.Save());
  EXPECT_TRUE(store.IsDirty());
  EXPECT_EQ(logs.Count(engine::LogLevel::Error), 1);
  EXPECT_EQ(engine::DeviceStore(file).GetInt("a"), 1);
}

}  // namespace
