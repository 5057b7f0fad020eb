/*
 * Checks how settings are keyed, defaulted and encoded in a key-value store. Device settings use
 * the bare setting name, while a lord's settings carry the lord's ID in front, so several lords
 * can share one device. Each test works on a new store in a temporary directory, reached by the
 * rules through a global pointer that the fixture sets and clears.
 */
#include "rules/device/LocalSave.h"

#include <gtest/gtest.h>

#include "core/ApplicationData.h"
#include "core/GameData.h"
#include "engine/DeviceStore.h"
#include "protocol/LoginCommands.h"
#include "support/GameDataReset.h"
#include "support/TempDir.h"

namespace {

using nDataTables::LocalSaveKey;
namespace G = rules::GameUtils;

// Member order matters: the store's path comes from dir, so dir must be built first and is
// destroyed after the store. TearDown runs before the members are destroyed, so the global pointer
// never outlives the store it points to.
class LocalSaveTest : public ::testing::Test {
 protected:
  test::TempDir dir;
  engine::DeviceStore store{dir.Path() / "store.json"};
  test::ScopedGameDataReset reset;
  void SetUp() override { core::ApplicationData::SetDeviceStore(&store); }
  void TearDown() override { core::ApplicationData::SetDeviceStore(nullptr); }
};

TEST_F(LocalSaveTest, FreshStoreDefaults) {
  float volume = 0;
  G::LoadDeviceOption(LocalSaveKey::LSK_VolumeBGM, volume);
  EXPECT_EQ(volume, 1.0f);
  EXPECT_TRUE(store.HasKey("LSK_VolumeBGM"));
  // Starts at -1 so that the 0 must come from the load. This default is handed back without being
  // written, unlike the volume and login type defaults.
  int32_t fps = -1;
  G::LoadDeviceOption(LocalSaveKey::LSK_FPS, fps);
  EXPECT_EQ(fps, 0);
  EXPECT_FALSE(store.HasKey("LSK_FPS"));
  int32_t login = 0;
  G::LoadDeviceOption(LocalSaveKey::LSK_LastSDKLoginType, login);
  EXPECT_EQ(login, 6);
  EXPECT_EQ(store.GetInt("LSK_LastSDKLoginType"), 6);
  bool mute = true;
  G::LoadDeviceOption(LocalSaveKey::LSK_MuteSE, mute);
  EXPECT_FALSE(mute);
  // A setting already stored is not overwritten by its default.
  store.SetFloat("LSK_VolumeSE", 0.25f);
  G::LoadDeviceOption(LocalSaveKey::LSK_VolumeSE, volume);
  EXPECT_EQ(volume, 0.25f);
}

TEST_F(LocalSaveTest, LordKeysAndEncodings) {
  // With no lord ID yet the prefix is empty, but the underscore stays.
  EXPECT_EQ(G::GetLocaDataSaveKey(LocalSaveKey::LSK_LoginBG), "_LSK_LoginBG");  // before login
  core::GameData::rspLogin_data->LordID = "123456";
  EXPECT_EQ(G::GetLocaDataSaveKey(LocalSaveKey::LSK_ThiefCount), "123456_LSK_ThiefCount");
  // The index goes last in the key, after a second underscore.
  G::SaveLocalData(LocalSaveKey::LSK_LastTrainedUnit, 7, int32_t{42});
  EXPECT_EQ(store.GetInt("123456_LSK_LastTrainedUnit_7"), 42);
  G::SaveDeviceOption(LocalSaveKey::LSK_VolumeBGM, 0.5f);
  EXPECT_EQ(store.GetFloat("LSK_VolumeBGM"), 0.5f);
  EXPECT_EQ(G::GetDeviceSaveKey(LocalSaveKey::LSK_LastTrainedUnit, 7), "LSK_LastTrainedUnit_7");

  // Booleans: any non-zero integer is true for the lord, only 1 for the device.
  store.SetInt("123456_LSK_AutoHunt", 2);
  store.SetInt("LSK_GDPR", 2);
  // Both start opposite to the expected result, so a load that left its output alone would fail.
  bool lord = false, device = true;
  G::LoadLocalData(LocalSaveKey::LSK_AutoHunt, lord);
  G::LoadDeviceOption(LocalSaveKey::LSK_GDPR, device);
  EXPECT_TRUE(lord);
  EXPECT_FALSE(device);

  // 64-bit values as text, well beyond 32 bits; a text that is no number reads 0.
  G::SaveLocalData(LocalSaveKey::LSK_DailyMissionCheckTime, int64_t{1'800'000'000'000'000'000});
  EXPECT_EQ(store.GetString("123456_LSK_DailyMissionCheckTime"), "1800000000000000000");
  int64_t time = 0;
  G::LoadLocalData(LocalSaveKey::LSK_DailyMissionCheckTime, time);
  EXPECT_EQ(time, 1'800'000'000'000'000'000);
  // Leading digits do not count: the result is 0, not 12, and it replaces the large value still in
  // time.
  store.SetString("123456_LSK_DailyMissionCheckTime", "12ab");
  G::LoadLocalData(LocalSaveKey::LSK_DailyMissionCheckTime, time);
  EXPECT_EQ(time, 0);

  // A missing text clears the output rather than leaving the old value.
  std::string preset = "x";
  G::LoadLocalData(LocalSaveKey::LSK_TroopPresetSetting, 1, preset);
  EXPECT_EQ(preset, "");
}

}  // namespace
