/*
 * Saves a typed key-value store to a JSON file and reads it back through new DeviceStore
 * instances. Inner scopes end the writing instance first, so later checks see only what Save put
 * on disk. Other tests write damaged text straight into the file and follow what is skipped, what
 * is kept aside under a ".damaged" name and what is logged. The last one blocks the temporary file
 * to show that a failed save leaves the old file in place.
 */
#include "engine/DeviceStore.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>

#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

// Replaces the whole file. Binary mode keeps line ends as given, so a later comparison is byte for
// byte.
void WriteText(const std::filesystem::path& p, const std::string& text) {
  std::ofstream(p, std::ios::binary) << text;
}

std::string ReadText(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  // The empty second iterator marks the end of the stream; a file that cannot be opened gives an
  // empty string.
  return {std::istreambuf_iterator<char>(in), {}};
}

TEST(DeviceStoreTest, ValuesSurviveANewInstanceAndKeepTheirKind) {
  test::TempDir dir;
  auto file = dir.Path() / "DeviceStore.json";
  {
    engine::DeviceStore store(file);
    store.SetInt("LSK_LastSDKLoginType", std::numeric_limits<int32_t>::min());
    store.SetFloat("LSK_VolumeBGM", 0.1f);
    // JSON has no number for infinity, so this value needs a form of its own in the file.
    store.SetFloat("inf", std::numeric_limits<float>::infinity());
    store.SetString("LSK_GameLanguage", "SLT_KR \"한국어\"\n");
    store.SetInt("gone", 1);
    store.DeleteKey("gone");
    ASSERT_TRUE(store.Save());
    // The scope ends right after this, so the check for "unsaved" below also shows that the
    // destructor does not save.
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
  // A successful save leaves no temporary file behind.
  EXPECT_FALSE(std::filesystem::exists(dir.Path() / "DeviceStore.json.tmp"));
}

TEST(DeviceStoreTest, UnreadableFileIsKeptAsideAndReadAsEmpty) {
  test::TempDir dir;
  auto file = dir.Path() / "DeviceStore.json";
  std::string good;
  {
    engine::DeviceStore store(file);
    // A marker searched for in the log below: a message about a damaged file must not quote its
    // values.
    store.SetString("secret", "SENTINEL-MEMBER-ID");
    store.SetInt("a", 1);
    ASSERT_TRUE(store.Save());
    good = ReadText(file);
  }
  // None of these can be read as a store at all, unlike the single bad values of the next test.
  // The last one gives its length because it starts with a zero byte, where a plain literal would
  // end.
  const std::string cases[] = {
      good.substr(0, good.size() / 2),    // truncated in the middle
      "",                                 // empty
      "{not json",                        // bad JSON
      "[1,2,3]",                          // not an object
      R"({"version":2,"ints":{"a":1}})",  // unknown version
      std::string("\x00\xff\xfe", 3),     // binary garbage
  };
  auto backup = file;
  // Appends to the full name, giving DeviceStore.json.damaged; replacing the extension would lose
  // ".json".
  backup += ".damaged";
  for (const auto& text : cases) {
    SCOPED_TRACE(text);
    // Without this the next damaged file would be kept under a numbered name, and the comparison
    // with the backup would see the text of the previous pass.
    std::filesystem::remove(backup);
    WriteText(file, text);
    test::LogCapture logs;
    engine::DeviceStore store(file);
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_TRUE(logs.Contains("damaged")) << logs.All();
    EXPECT_EQ(logs.All().find("SENTINEL"), std::string::npos);
    // The next save cannot overwrite what could not be read.
    store.SetInt("a", 2);
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(ReadText(backup), text);
    EXPECT_EQ(engine::DeviceStore(file).GetInt("a"), 2);
  }
  // A second damaged file does not replace the first one kept aside.
  WriteText(file, "{again");
  // The last pass of the loop left its backup in place, so this file has to go to ".damaged.2".
  engine::DeviceStore second(file);
  auto backup2 = file;
  backup2 += ".damaged.2";
  EXPECT_EQ(ReadText(backup2), "{again");
  EXPECT_NE(ReadText(backup), "{again");
}

TEST(DeviceStoreTest, DamagedValuesAreSkippedAndTheRestIsKept) {
  test::TempDir dir;
  auto file = dir.Path() / "DeviceStore.json";
  // A sound value pasted into each case next to the damage; it must still read as 7.
  const std::string good = R"("ok":7)";
  // Cut down to 32 bits, 4294967296 would become 0 and 18446744073709551615 would become -1, so
  // the range has to be checked before the value is narrowed.
  const std::string cases[] = {
      R"({"version":1,"ints":{"a":"text",)" + good + "}}",                    // wrong value type
      R"({"version":1,"ints":{"a":1.5,)" + good + "}}",                       // float in the ints
      R"({"version":1,"ints":{"a":4294967296,)" + good + "}}",                // out of int32
      R"({"version":1,"ints":{"a":18446744073709551615,)" + good + "}}",      // not -1
      R"({"version":1,"strings":["x"],"ints":{)" + good + "}}",               // wrong section type
      R"({"version":1,"ints":{"a":1,)" + good + R"(},"strings":{"a":"x"}})",  // a key twice
  };
  for (const auto& text : cases) {
    SCOPED_TRACE(text);
    WriteText(file, text);
    test::LogCapture logs;
    engine::DeviceStore store(file);
    // When a key stands in two sections, neither value is kept.
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_EQ(store.GetInt("ok"), 7);
    EXPECT_TRUE(logs.Contains("damaged")) << logs.All();
    // Nothing removes the backups between passes, but a numbered name such as
    // DeviceStore.json.damaged.2 still begins with this text.
    EXPECT_TRUE(logs.Contains("kept as DeviceStore.json.damaged")) << logs.All();
  }
}

TEST(DeviceStoreTest, KeysThatAreNotUtf8AreRefusedAndNeverCollide) {
  test::TempDir dir;
  auto file = dir.Path() / "DeviceStore.json";
  {
    engine::DeviceStore store(file);
    test::LogCapture logs;
    // If bad bytes were swapped for a substitute character, this key and the next would become the
    // same one.
    EXPECT_FALSE(store.SetInt("k\xff", 1));
    EXPECT_FALSE(store.SetString("k\xfe", "x"));
    EXPECT_FALSE(store.SetString("k", "bad \xc0\xaf text"));  // overlong '/'
    EXPECT_FALSE(store.SetInt("\xed\xa0\x80", 1));            // a surrogate
    EXPECT_EQ(logs.Count(engine::LogLevel::Error), 4);
    // A valid four-byte sequence, so characters outside the basic plane are accepted.
    EXPECT_TRUE(store.SetString("kept", "\xf0\x9f\x98\x80 ok"));
    EXPECT_TRUE(store.SetInt("other", 3));
    ASSERT_TRUE(store.Save());
  }
  test::LogCapture logs;
  engine::DeviceStore again(file);
  EXPECT_EQ(again.GetString("kept"), "\xf0\x9f\x98\x80 ok");
  EXPECT_EQ(again.GetInt("other"), 3);
  // The refused keys and values never reached the file, or reading it would report damage.
  EXPECT_FALSE(logs.Contains("damaged")) << logs.All();
}

TEST(DeviceStoreTest, SixtyFourBitValuesReadBackExactly) {
  test::TempDir dir;
  auto file = dir.Path() / "DeviceStore.json";
  {
    engine::DeviceStore store(file);
    store.SetUInt64("max", std::numeric_limits<uint64_t>::max());
    store.SetInt64("min", std::numeric_limits<int64_t>::min());
    // Above 2^53, where a double can no longer hold each integer, so a detour through double would
    // change the last digits.
    store.SetInt64("tick", 1700000000123456789);
    ASSERT_TRUE(store.Save());
  }
  engine::DeviceStore again(file);
  EXPECT_EQ(again.GetUInt64("max"), std::numeric_limits<uint64_t>::max());
  EXPECT_EQ(again.GetInt64("min"), std::numeric_limits<int64_t>::min());
  EXPECT_EQ(again.GetInt64("tick"), 1700000000123456789);
  EXPECT_EQ(again.GetInt("max", 5), 5);  // another kind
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
  // Starts from the saved value 1; only the coming save is blocked.
  engine::DeviceStore store(file);
  store.SetInt("a", 2);
  test::LogCapture logs;
  EXPECT_FALSE(store.Save());
  // Still dirty, so the change is not taken for saved.
  EXPECT_TRUE(store.IsDirty());
  EXPECT_EQ(logs.Count(engine::LogLevel::Error), 1);
  EXPECT_EQ(engine::DeviceStore(file).GetInt("a"), 1);
}

}  // namespace
