/*
 * Checks the debug helpers: cutting long log texts, building messages with the server tick,
 * stopwatches, saving debug text to a file, and keeping secret fields out of all output. The
 * switch behind SetbShowDebugLog decides whether logging calls do anything, so the log tests turn
 * it on after a ScopedCoreReset and read the outcome from a LogCapture. Fake services supply the
 * server tick and the developer-server and save-debug flags. The small records in debugtest give
 * the printer both plain and SECRET fields, some of them nested.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>

#include "base/Record.h"
#include "core/ApplicationData.h"
#include "core/Debug.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "support/CoreServices.h"
#include "support/LogCapture.h"
#include "support/ManualClock.h"
#include "support/TempDir.h"

namespace debugtest {

// One field list feeds both the declaring and the defining macro, so the two cannot drift apart.
// The last column marks what debug output must leave out: fields tagged SECRET. An optional and
// plain strings are both among them, so that each kind of field is covered.
#define REC_Credentials(F)                     \
  F(std::string, Nickname, NONE)               \
  F(std::optional<std::string>, Token, SECRET) \
  F(std::string, WorldSessionkey, SECRET)      \
  F(std::string, MemberId, SECRET)             \
  F(int32_t, Level, NONE)
CLIENT_RECORD(Credentials, REC_Credentials)
CLIENT_RECORD_DEFINE(Credentials, REC_Credentials)

#define REC_Holder(F)                         \
  F(std::shared_ptr<Credentials>, Login, NEW) \
  F(std::vector<Credentials>, Others, NONE)
CLIENT_RECORD(Holder, REC_Holder)
CLIENT_RECORD_DEFINE(Holder, REC_Holder)

// Counts how often debug output turned it into text.
struct Costly {};
// ScopedCoreReset knows nothing of this counter, so a test that reads it has to set it to zero
// first.
inline int costlyTexts = 0;
// Stands in Costly's own namespace so that argument-dependent lookup can find it from the logging
// templates.
inline std::string ToDebugText(const Costly&) {
  ++costlyTexts;
  return "costly";
}

}  // namespace debugtest

namespace {

using core::Debug;
using core::EditorUtil;

// These are byte lengths, which differ from the character counts that Debug::Log cuts by as soon
// as the text is not ASCII.
std::vector<std::size_t> LineLengths(const test::LogCapture& logs) {
  std::vector<std::size_t> out;
  for (const auto& l : logs.Lines()) out.push_back(l.text.size());
  return out;
}

TEST(Debug, LogCutsLongTextsIntoPiecesOf500) {
  test::ScopedCoreReset reset;
  core::ApplicationData::SetbShowDebugLog(true);
  const struct {
    std::size_t length;
    // An empty text logs no line at all, 500 still fits one line, and 1201 splits into 500, 500
    // and 201.
    std::vector<std::size_t> pieces;
  } cases[] = {{0, {}}, {500, {500}}, {501, {500, 1}}, {1201, {500, 500, 201}}};
  for (const auto& c : cases) {
    // Made anew for each case so that lines of the previous one are not counted.
    test::LogCapture logs;
    Debug::Log(std::string(c.length, 'x'));
    EXPECT_EQ(LineLengths(logs), c.pieces) << c.length;
  }
  // Characters are UTF-16 units: 501 Hangul syllables still give 500 and 1.
  test::LogCapture logs;
  // Each syllable is one UTF-16 unit but three bytes in UTF-8. A cut after 500 units therefore
  // gives 1500 bytes, and the one left over gives 3.
  std::string hangul;
  for (int i = 0; i < 501; ++i) hangul += "한";
  Debug::Log(hangul);
  EXPECT_EQ(LineLengths(logs), (std::vector<std::size_t>{1500, 3}));
}

TEST(Debug, DebugMessageOverTenThousandIsLoggedInPieces) {
  test::ScopedCoreReset reset;
  test::ScopedCoreServices services;
  core::ApplicationData::SetbShowDebugLog(true);
  // The limit applies to the finished message, so the tests take the length of this frame off to
  // land on exactly 10,000 and 10,001 characters.
  const std::string prefix = "<color=cyan> CurServerTick:0 ==> </color> ";
  const std::string suffix = " , ";
  {
    test::LogCapture logs;
    const std::string text = std::string(10000 - prefix.size() - suffix.size(), 'a');
    EXPECT_EQ(EditorUtil::DebugMessage(text), prefix + text + suffix);
    // Building a message does not log it; at the limit the text just comes back to the caller.
    EXPECT_TRUE(logs.Lines().empty());
  }
  test::LogCapture logs;
  const std::string text = std::string(10001 - prefix.size() - suffix.size(), 'a');
  // Above the limit the caller gets this short end mark in place of the message, whose text has
  // gone to the log instead.
  EXPECT_EQ(EditorUtil::DebugMessage(text), "끝----");
  // Debug::Log cuts each piece again for the engine log: 10,000 is twenty lines, then 1.
  auto lengths = LineLengths(logs);
  ASSERT_EQ(lengths.size(), 21u);
  EXPECT_EQ(lengths.back(), 1u);
}

TEST(Debug, DebugMessageCarriesTheServerTickAndEveryMessage) {
  test::ScopedCoreReset reset;
  test::ScopedCoreServices services;
  core::ApplicationData::SetbShowDebugLog(true);
  // Setting the tick is not enough: while the network manager is not initialised the message shows
  // 0, as the next check expects.
  services.transport.serverTick = 1234;
  // Each argument is followed by its own separator, the last one too, and a bool prints as True
  // with a capital.
  EXPECT_EQ(EditorUtil::DebugMessage("a", 5, true),
            "<color=cyan> CurServerTick:0 ==> </color> a ,  5 ,  True , ");
  services.transport.networkManagerInitialized = true;
  EXPECT_EQ(EditorUtil::DebugMessage(nDataTables::SystemLanguageType::SLT_FR),
            "<color=cyan> CurServerTick:1234 ==> </color> SLT_FR , ");
}

TEST(Debug, SwitchedOffNothingIsFormattedOrLogged) {
  test::ScopedCoreReset reset;
  test::ScopedCoreServices services;
  // Both server flags are on, so the silence below can only come from the debug switch.
  services.transport.developerServer = true;
  services.transport.saveDebug = true;
  test::LogCapture logs;
  debugtest::costlyTexts = 0;
  Debug::Log("quiet");
  Debug::LogError("quiet");
  Debug::LogWarning("quiet");
  Debug::Log(debugtest::Costly{});
  core::nQorDebug::QorDebug::LogFormat("{0}", 1);
  Debug::LogException(std::runtime_error("quiet"));
  Debug::DrawLine({0, 0, 0}, {1, 1, 1});
  Debug::DrawRay({0, 0, 0}, {0, 1, 0});
  // A failed assertion neither throws nor ends the process, so the calls after it still run.
  Debug::Assert(false, "quiet");
  Debug::Break();
  EXPECT_EQ(EditorUtil::DebugMessage(debugtest::Costly{}, "x"), "");
  EXPECT_EQ(EditorUtil::GetMember(debugtest::Credentials{}), "");
  // Zero means that the switch is tested before arguments are turned into text, which keeps
  // disabled debug calls cheap even for large objects.
  EXPECT_EQ(debugtest::costlyTexts, 0);
  EXPECT_TRUE(logs.Lines().empty());
  EXPECT_TRUE(EditorUtil::SavedDebugText().empty());
}

TEST(Debug, ExceptionsAreLoggedAsErrorsWhileTheSwitchIsOn) {
  test::ScopedCoreReset reset;
  const std::runtime_error error("table missing");
  // The same calls run twice, first with the switch off and then on, so that the difference in
  // output comes from the switch alone.
  const auto everything = [&] {
    Debug::LogException(error);
    core::nQorDebug::QorDebug::LogFormat("cmd {0} of {1}", 12, "Login");
    // Placeholder 3 has no matching argument. The mistake must come out as a logged error line and
    // not as an exception in the caller.
    core::nQorDebug::QorDebug::LogFormat("cmd {3}", 12);
    Debug::DrawLine({0, 0, 0}, {1, 1, 1}, 0xff0000ffu, 2.0f, true);
    Debug::DrawRay({0, 0, 0}, {0, 1, 0});
    Debug::Assert(false);
    Debug::Assert(false, "never drawn");
    Debug::Break();
  };
  {
    core::ApplicationData::SetbShowDebugLog(false);
    test::LogCapture logs;
    everything();
    EXPECT_TRUE(logs.Lines().empty());
  }
  core::ApplicationData::SetbShowDebugLog(true);
  test::LogCapture logs;
  everything();
  const auto lines = logs.Lines();
  // Eight calls give three lines: the exception and the two formatted texts. Drawing, assertions
  // and Break add none even with the switch on.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].level, engine::LogLevel::Error);
  EXPECT_EQ(lines[0].text, "table missing");
  EXPECT_EQ(lines[1].text, "cmd 12 of Login");
  EXPECT_EQ(lines[2].level, engine::LogLevel::Error);
  // Searching backwards from position 0 is a starts-with test; the wording after the prefix is
  // left open.
  EXPECT_EQ(lines[2].text.rfind("ERR:FormatException ", 0), 0u) << lines[2].text;
}

TEST(Debug, SecretsNeverReachTheLog) {
  test::ScopedCoreReset reset;
  test::ScopedCoreServices services;
  services.transport.developerServer = true;
  services.transport.saveDebug = true;
  core::ApplicationData::SetbShowDebugLog(true);
  test::LogCapture logs;

  // Each secret value contains the word SENTINEL, so a single search finds a leak of any of them.
  debugtest::Credentials c{"Alice", "SENTINEL-TOKEN", "SENTINEL-SESSION", "SENTINEL-MEMBER", 7};
  debugtest::Holder h;
  *h.Login = c;
  // The same record is also reached through a pointer and a vector, since hiding must hold at each
  // depth and not just for the outer fields.
  h.Others = {c, c};
  const std::string member = EditorUtil::GetMember(c, h);
  Debug::Log(member);
  Debug::Log(EditorUtil::DebugMessage("login", c, std::make_shared<debugtest::Credentials>(c)));
  Debug::Log(c);

  // Saved debug text is a second way out besides the log, so both are searched together.
  const std::string all = logs.All() + EditorUtil::SavedDebugText();
  // Guards against an empty result: without the public name in the output, the searches for
  // secrets would pass and prove nothing.
  EXPECT_NE(all.find("Alice"), std::string::npos);
  EXPECT_NE(member.find(R"("Level":7)"), std::string::npos);
  EXPECT_EQ(member.rfind(" // ", 0), 0u);
  // The field names are searched for as well, so a secret field has to be left out whole; printing
  // its name with a masked value would fail.
  for (const char* sentinel : {"SENTINEL", "Token", "WorldSessionkey", "MemberId"}) {
    EXPECT_EQ(all.find(sentinel), std::string::npos) << sentinel << " in:\n" << all;
  }
}

TEST(EditorUtil, StopWatches) {
  test::ScopedCoreReset reset;
  test::ManualClock clock;
  engine::Engine engine(clock);
  // Asked before the first StartStopWatch, this gives no text at all. Once a watch has been
  // started, an unknown name gives the sentence with empty brackets instead.
  EXPECT_FALSE(EditorUtil::EndStopWatch("never").has_value());
  EditorUtil::StartStopWatch("load");
  clock.Advance(1.5);
  // The elapsed time has seven decimals, so 1.5 seconds reads 00:00:01.5000000. Ending a watch
  // also uses it up, which is why the second call finds no time.
  EXPECT_EQ(EditorUtil::EndStopWatch("load"), "(((load))) 시간입니다.(00:00:01.5000000)");
  EXPECT_EQ(EditorUtil::EndStopWatch("load"), "(((load))) 시간입니다.()");
  EXPECT_EQ(EditorUtil::EndStopWatch("other"), "(((other))) 시간입니다.()");
  // A removed watch ends as one never started; removing an unknown one is harmless.
  EditorUtil::StartStopWatch("gone");
  EditorUtil::RemoveStopWatch("gone");
  EditorUtil::RemoveStopWatch("never");
  EXPECT_EQ(EditorUtil::EndStopWatch("gone"), "(((gone))) 시간입니다.()");
}

TEST(EditorUtil, TextHelpers) {
  // Only the first letter changes; the capitals inside the name stay.
  EXPECT_EQ(EditorUtil::ToLowerInit("LoginByExtAuth"), "loginByExtAuth");
  EXPECT_EQ(EditorUtil::ToLowerInit(""), "");
  test::ManualClock clock;
  engine::Engine engine(clock);
  engine::Object* root = engine.CreateObject("UI Root");
  engine::Object* button = root->CreateChild("Panel")->CreateChild("Button");
  // The path starts at the topmost parent and includes the object itself, joined by slashes.
  EXPECT_EQ(EditorUtil::GetPathInTemplate(button), "UI Root/Panel/Button");
}

TEST(EditorUtil, SaveFileOnlyOnTheDeveloperServer) {
  test::ScopedCoreReset reset;
  test::ScopedCoreServices services;
  test::TempDir dir;
  test::ManualClock clock;
  engine::Engine engine(clock);
  engine::ApplicationConfig config;
  config.persistentDataPath = dir.Path();
  // The identifier becomes part of the file name, so it holds a slash and two dots here. The slash
  // must turn into an underscore, or the file would land in another directory.
  config.identifier = "com.example/../client";
  engine.GetApplication().Configure(config);
  core::ApplicationData::SetbShowDebugLog(true);
  services.transport.saveDebug = true;

  EditorUtil::SaveDebug("first", "second");
  // Each argument gets a line of its own, and an empty line closes the entry.
  EXPECT_EQ(EditorUtil::SavedDebugText(), "first\nsecond\n\n");
  // A Commercial (not Developer) server writes nothing.
  EXPECT_FALSE(EditorUtil::SaveFile().has_value());
  EXPECT_TRUE(std::filesystem::is_empty(dir.Path()));

  // With save-debug already on, this flag is the one thing that changes between the refused save
  // and the one that succeeds.
  services.transport.developerServer = true;
  auto path = EditorUtil::SaveFile();
  ASSERT_TRUE(path.has_value());
  const std::filesystem::path file(*path);
  // Shows that the identifier could not move the file out of the data directory.
  EXPECT_EQ(file.parent_path(), dir.Path());
  EXPECT_EQ(file.filename().string().rfind("Debug_com.example_.._client_", 0), 0u);
  std::ifstream in(file);
  std::string content((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(content.rfind("first\nsecond\n\n", 0), 0u);
}

}  // namespace
