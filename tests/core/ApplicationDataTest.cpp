/*
 * Checks the client's process-wide settings: the game language kept in a device store, the debug
 * switch, the settings JSON and the built-in constants. The settings are static state shared by
 * the whole process, so each case that changes them first makes a ScopedCoreReset. Language values
 * travel through a DeviceStore handed over by pointer, while the settings cases feed LoadSettings
 * a text or LoadSettingsFile a path and then read the static members. The constants are just read,
 * so their case needs no reset.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "core/ApplicationData.h"
#include "core/Debug.h"
#include "core/GameConst.h"
#include "engine/DeviceStore.h"
#include "support/CoreServices.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

using core::ApplicationData;
using nDataTables::SystemLanguageType;

TEST(ApplicationData, GameLanguagePersistsAcrossProcesses) {
  test::ScopedCoreReset reset;
  test::TempDir dir;
  // Both stores are built on this one path, which is all that carries the language from the first
  // half to the second.
  const auto file = dir.Path() / "DeviceStore.json";
  {
    engine::DeviceStore store(file);
    ApplicationData::SetDeviceStore(&store);
    // A fresh install: nothing chosen yet, and the next read asks the store again.
    EXPECT_EQ(ApplicationData::GameLanguage(), "");
    EXPECT_EQ(ApplicationData::_GameLanguage, "");
    // Written straight into the store, past the setter, so the read below can get SLT_KR only by
    // asking the store under this key.
    store.SetString("LSK_GameLanguage", "SLT_KR");
    EXPECT_EQ(ApplicationData::GameLanguage(), "SLT_KR");

    ApplicationData::SetGameLanguage("SLT_FR");
    // The type is worked out from the stored name: the text SLT_FR gives the enumerator with the
    // same spelling.
    EXPECT_EQ(ApplicationData::GameLanguageType(), SystemLanguageType::SLT_FR);
  }
  // The next process: memory is gone, a new store reads the same file.
  ApplicationData::ResetToDefaults();
  // Nothing is set on this store before the checks, so SLT_FR can only come from the file.
  engine::DeviceStore next(file);
  ApplicationData::SetDeviceStore(&next);
  EXPECT_EQ(ApplicationData::GameLanguage(), "SLT_FR");
  EXPECT_EQ(ApplicationData::GameLanguageType(), SystemLanguageType::SLT_FR);
}

TEST(ApplicationData, GameLanguageTypeOfAnUnknownNameIsEmpty) {
  test::ScopedCoreReset reset;
  // No enumerator has this spelling. The conversion answers with an empty optional, so callers
  // must test it before use instead of expecting SLT_None.
  ApplicationData::SetGameLanguage("Klingon");
  EXPECT_FALSE(ApplicationData::GameLanguageType().has_value());
}

TEST(ApplicationData, ShowDebugLogSetsBothSwitches) {
  test::ScopedCoreReset reset;
  // The false pass matters as much as the true one: it shows that the setter also clears both
  // flags, so neither stays on once set.
  for (bool on : {true, false}) {
    ApplicationData::SetbShowDebugLog(on);
    EXPECT_EQ(ApplicationData::bShowDebugLog(), on);
    EXPECT_EQ(core::Debug::bShowDebug.load(), on);
    EXPECT_EQ(core::nQorDebug::QorDebug::bShowDebug.load(), on);
  }
}

TEST(ApplicationData, SettingsFileFillsTheMembers) {
  test::ScopedCoreReset reset;
  // Enumerations are given by name here, as in SLT_JP. ServerSet holds a nested object, and
  // loading still returns true, so such an entry is no error.
  ASSERT_TRUE(ApplicationData::LoadSettings(R"({
    "MarketType": "AMT_Android_Google", "GameVersion": "1.2.3", "QAVersion": "7",
    "LoginBG": "SLT_JP", "bShowDebugLog": true, "bShowDebugNetwork": true,
    "UpdateTimeStamp": 0.5, "CurrencyCode": "KRW", "ServerSet": {"login": "ignored"}
  })"));
  EXPECT_EQ(ApplicationData::GameVersion, "1.2.3");
  EXPECT_EQ(ApplicationData::QAVersion, "7");
  EXPECT_EQ(ApplicationData::LoginBG, SystemLanguageType::SLT_JP);
  EXPECT_TRUE(ApplicationData::bShowDebugNetwork);
  EXPECT_FLOAT_EQ(ApplicationData::UpdateTimeStamp, 0.5f);
  EXPECT_EQ(ApplicationData::CurrencyCode, "KRW");
  // Through the setter: the log switches follow.
  EXPECT_TRUE(core::Debug::bShowDebug.load());
}

TEST(ApplicationData, BadSettingsAreReportedAndLeaveDefaults) {
  test::ScopedCoreReset reset;
  test::LogCapture logs;
  // A wrong value type comes first, then text that is no JSON at all. Both return false, and
  // GameVersion keeps 0.0.1, so the number 5 was neither stored nor turned into text.
  EXPECT_FALSE(ApplicationData::LoadSettings(R"({"GameVersion": 5})"));
  EXPECT_FALSE(ApplicationData::LoadSettings("{not json"));
  EXPECT_EQ(ApplicationData::GameVersion, "0.0.1");
  EXPECT_TRUE(logs.Contains("settings"));
}

TEST(ApplicationData, EnumerationSettingsOutOfRangeKeepTheirDefault) {
  test::ScopedCoreReset reset;
  test::LogCapture logs;
  // Enumerations may also come as numbers, and those must be judged before narrowing: 70000 would
  // become 4464 in 16 bits. A false result does not mean that nothing was applied, since
  // GameVersion still takes effect.
  EXPECT_FALSE(ApplicationData::LoadSettings(R"({"MarketType": 70000, "LoginBG": -5,
                                                 "GameVersion": "2.0"})"));
  EXPECT_EQ(ApplicationData::MarketType, nDataTables::AppMarketType::AMT_Android_Google);
  EXPECT_EQ(ApplicationData::LoginBG, SystemLanguageType::SLT_None);
  EXPECT_EQ(ApplicationData::GameVersion, "2.0");  // the rest still applies
  EXPECT_TRUE(logs.Contains("MarketType 70000 is not a AppMarketType")) << logs.All();
  EXPECT_TRUE(logs.Contains("LoginBG -5")) << logs.All();
}

TEST(ApplicationData, ShippedDefaultSettingsRead) {
  test::ScopedCoreReset reset;
  // With the variable set, the test finds the resources from any working directory; without it,
  // the path starts at the current one.
  const char* root = std::getenv("CLIENT_SOURCE_DIR");
  const std::filesystem::path source = root ? root : ".";
  EXPECT_TRUE(ApplicationData::LoadSettingsFile(source / "resources/settings.default.json"));
  EXPECT_FALSE(ApplicationData::bShowDebugLog());
}

TEST(GameConst, DefaultsHoldTheirValues) {
  using core::GameConst;
  EXPECT_EQ(GameConst::PacketWaitSecOnLogin, 30);
  EXPECT_EQ(GameConst::PacketWaitSec, 10);
  EXPECT_EQ(GameConst::PacketRetryCount, 2);
  EXPECT_EQ(GameConst::ClientHeartBeat, 60);
  EXPECT_EQ(GameConst::ClientReloadingSec, 300);
  EXPECT_EQ(GameConst::FrameStandardValue, 60);
  EXPECT_EQ(GameConst::ContinentW * GameConst::ContinentH, 1000 * 1000);
  EXPECT_EQ(GameConst::MaxChattingBgCapacity, 2097152);
  EXPECT_EQ(GameConst::CreateAccountMaxLimit, 5);
  // The members without an initialiser.
  EXPECT_EQ(GameConst::MaxProfileReport, 0);
  EXPECT_EQ(GameConst::MaxMessageReport, 0);
  EXPECT_EQ(GameConst::MinLoseGreatmanCountLimit, 0);
  EXPECT_FALSE(GameConst::SeparateNotiExperianceAndPower);
  // Single precision: the ratio is a float, so its double reads 0.7599999904632568.
  static_assert(std::is_same_v<decltype(GameConst::NotchPhoneUIMoveRatio), const float>);
  // Widening 0.76f to double keeps its single-precision rounding, so a comparison with the double
  // 0.76 would fail.
  EXPECT_EQ(static_cast<double>(GameConst::NotchPhoneUIMoveRatio), 0.7599999904632568);
  // The f suffix is needed in these exact comparisons: 0.6 as a double differs from 0.6f.
  EXPECT_EQ(GameConst::IntervalServerCalc, 0.6f);
  EXPECT_EQ(GameConst::MinGetBasicRewardRaidMonsterHPRate, 0.1f);
  EXPECT_EQ(GameConst::ContributeButtonCoolingtime, 0.1f);
  EXPECT_EQ(GameConst::MarchAccItemUseIntervalTime, 0.3f);
  EXPECT_EQ(GameConst::DoubleLoginQuitWaitSec, 10.0f);
}

}  // namespace
