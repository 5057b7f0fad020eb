// The whole login against the local login and continent servers: the sample lord's fixture,
// the real network manager on a manual clock, and the chain's entry.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>

#include "core/ApplicationData.h"
#include "core/GameData.h"
#include "core/MyAllianceInfo.h"
#include "core/MyTownInfo.h"
#include "core/QuestEventHolders.h"
#include "login/LoginChain.h"
#include "login/ProfileImageUI.h"
#include "net/NetFixture.h"
#include "protocol/DataLoadCommands.h"
#include "protocol/EventCommands.h"
#include "protocol/SocialCommands.h"
#include "protocol/TownCommands.h"

namespace {

using nettest::CommandID;

// Records what the chain sends, in order, on its way to the network manager.
class RecordingTransport : public login::NetworkChainTransport {
 public:
  std::vector<CommandID> sent;
  void Send(CommandID command, protocol::AnyRecord body, net::SendType type,
            core::NetworkCallBack callback) override {
    sent.push_back(command);
    NetworkChainTransport::Send(command, std::move(body), type, std::move(callback));
  }
  void ReqGetPortraitInfo(const std::string& lordId) override {
    sent.push_back(CommandID::GetPortraitInfo);
    NetworkChainTransport::ReqGetPortraitInfo(lordId);
  }
  void ReqGetAllianceMissionInfo() override {
    sent.push_back(CommandID::GetAllianceMissionInfo);
    NetworkChainTransport::ReqGetAllianceMissionInfo();
  }
  void ReqGetRestingPlaceInfo_Login() override {
    sent.push_back(CommandID::GetRestingPlaceInfo);
    NetworkChainTransport::ReqGetRestingPlaceInfo_Login();
  }
  void ReqGetRecommendAllianceInfoList() override {
    sent.push_back(CommandID::GetRecommendAllianceInfoList);
    NetworkChainTransport::ReqGetRecommendAllianceInfoList();
  }
  void ReqGetSeasonEventMainInfoList(core::voidDelegate done, RefusedDelegate refused) override {
    sent.push_back(CommandID::GetSeasonEventMainInfoList);
    NetworkChainTransport::ReqGetSeasonEventMainInfoList(std::move(done), std::move(refused));
  }
};

class LoginChainServerTest : public nettest::NetFixture {
 protected:
  void LoadSampleLord() {
    const char* source = std::getenv("CLIENT_SOURCE_DIR");
    const auto fixture =
        std::filesystem::path(source ? source : ".") / "devserver/fixtures/sample_lord.json";
    ASSERT_EQ(continent_.LoadFixtureFile(fixture.string()), "");
  }
  // The body of the first frame of `command` the server received ("" when none came).
  std::string FirstBody(CommandID command) const {
    for (const auto& f : continent_.Received())
      if (f.header.cmd == static_cast<uint16_t>(command))
        return std::string(f.body.begin(), f.body.end());
    return "";
  }
  static bool HasKey(const std::string& body, const std::string& key) {
    // A short key is a fixstr: its length byte, then the name.
    return body.find(std::string(1, static_cast<char>(0xa0 | key.size())) + key) !=
           std::string::npos;
  }
};

TEST_F(LoginChainServerTest, TheSampleLordLogsInAndTheChainEntersOnce) {
  LoadSampleLord();
  LoginChain();  // world login, connect, versions, continent login

  RecordingTransport transport;
  login::LoginChain chain(transport);
  int entries = 0;
  chain.onComplete = [&] { ++entries; };
  chain.onError = [](CommandID c, nDataTables::ErrorCode e) {
    ADD_FAILURE() << "error " << static_cast<int>(c) << " " << static_cast<int>(e);
  };
  chain.tutorialPath = [](bool finished, int) {
    return finished ? login::TutorialPath::Finished : login::TutorialPath::FinishNow;
  };

  int frames = 0;
  const std::clock_t cpu0 = std::clock();
  chain.Start();
  ASSERT_TRUE(PumpUntil([&] {
    ++frames;
    return entries > 0;
  })) << "stopped after "
      << chain.StepsRun().back() << ", " << transport.sent.size() << " sent, last "
      << static_cast<int>(transport.sent.empty() ? CommandID{} : transport.sent.back()) << "\n"
      << logs_.All().substr(0, 3000);
  const double cpuMs = 1000.0 * (std::clock() - cpu0) / CLOCKS_PER_SEC;
  for (int i = 0; i < 5; ++i) Frame(0.001);  // nothing more may enter
  EXPECT_EQ(entries, 1);

  // The server saw the sign-in first, then exactly what the chain sent, in order.
  std::vector<uint16_t> received;
  // The server clock's own requests and the own portrait's download run beside the chain.
  for (const auto& f : continent_.Received())
    if (f.header.cmd != static_cast<uint16_t>(CommandID::ServerTick) &&
        f.header.cmd != static_cast<uint16_t>(CommandID::GetPortraitData))
      received.push_back(f.header.cmd);
  ASSERT_GE(received.size(), 2 + transport.sent.size());
  EXPECT_EQ(received[0], static_cast<uint16_t>(CommandID::GetServerVersions));
  EXPECT_EQ(received[1], static_cast<uint16_t>(CommandID::Login));
  std::vector<uint16_t> chained;
  for (CommandID c : transport.sent) chained.push_back(static_cast<uint16_t>(c));
  EXPECT_EQ(std::vector<uint16_t>(received.begin() + 2, received.begin() + 2 + chained.size()),
            chained);

  const auto& town = *core::GameData::MyTownInfo;
  ASSERT_TRUE(town.MyBuildingInfo_data && town.MyBuildingInfo_data->Buildings);
  EXPECT_EQ(town.MyBuildingInfo_data->Buildings->size(), 21u);
  EXPECT_EQ(town.FriendLordList.size(), 2u);
  EXPECT_EQ(town.BlockLordList.size(), 1u);

  // The replies reach their holders, not the chain's own store.
  ASSERT_TRUE(core::GameData::QuestInfo->RecommendQuestList_data);
  EXPECT_EQ(core::GameData::QuestInfo->RecommendQuestList_data->LastRewardIdx, 2);
  const auto& push = core::GameData::pushConfigInfo->PushConfigGroupList;
  ASSERT_TRUE(push && push->size() == 3u);
  EXPECT_FALSE((*push)[1].IsActive);
  EXPECT_TRUE(core::GameData::MyAllianceInfo->AllianceWarInfo);
  EXPECT_TRUE(core::GameData::durationActiveSkillList);
  // The own picture was changed an hour ago and is in use: the change popup offers Change.
  ASSERT_TRUE(login::MyProfileImage::info);
  EXPECT_TRUE(login::MyProfileImage::info->IsUsed);
  EXPECT_EQ(login::ProfileImageChangePopup::GetThisPopupType(
                login::MyProfileImage::info, login::MyProfileImage::info->ChangeTime),
            login::ProfileImageChangePopup::ThisPopupType::Change);
  // Every reply the chain still keeps itself waits for a named feature.
  for (const auto& step : login::ChainSteps())
    for (const auto& row : step.requests)
      if (chain.Kept(row.target) && *row.target) {
        EXPECT_TRUE(row.waitsFor) << row.method << " keeps " << row.target << " with no holder";
      }

  // Two rows send another record's body, and the wire carries that record's keys.
  const std::string help = FirstBody(CommandID::GetMyAllianceInfo);
  EXPECT_TRUE(HasKey(help, "Error") && HasKey(help, "HelpType")) << help.size();
  EXPECT_FALSE(HasKey(help, "Dummy"));
  const std::string poll = FirstBody(CommandID::AlliancePrivilegeFunction);
  EXPECT_TRUE(HasKey(poll, "Msg")) << poll.size();
  EXPECT_FALSE(HasKey(poll, "Dummy"));

  // One reply per frame: the chain takes about a frame per request, plus the waits on sockets.
  RecordProperty("chain_requests", static_cast<int>(transport.sent.size()));
  RecordProperty("chain_frames", frames);
  RecordProperty("chain_cpu_ms", static_cast<int>(cpuMs));
  EXPECT_GE(frames, static_cast<int>(transport.sent.size()));

  // No secret of the sign-in reaches the log.
  const std::string all = logs_.All();
  EXPECT_EQ(all.find(nettest::kMemberIdSentinel), std::string::npos);
  EXPECT_EQ(all.find(nettest::kTokenSentinel), std::string::npos);
  EXPECT_EQ(all.find("session-"), std::string::npos);
}

// Finishing the tutorial now saves the device's language and takes the one the server holds.
TEST_F(LoginChainServerTest, FinishNowSavesTheDeviceLanguageAndAppliesTheStoredOne) {
  LoadSampleLord();
  ASSERT_EQ(
      continent_.SetReply(CommandID::GetLordOptionData,
                          R"([{"if": {"LordOptionDataType": 3}, "reply": {"OptionData": "SLT_FR"}},
                                    {"reply": {"OptionData": ""}}])"),
      "");
  const std::string before = core::ApplicationData::GameLanguage();
  core::ApplicationData::SetGameLanguage("SLT_KR");
  LoginChain();

  login::NetworkChainTransport transport;
  login::LoginChain chain(transport);
  int entries = 0;
  chain.onComplete = [&] { ++entries; };
  chain.tutorialPath = [](bool, int) { return login::TutorialPath::FinishNow; };
  chain.Start();
  ASSERT_TRUE(PumpUntil([&] { return entries > 0; })) << chain.StepsRun().back();

  const std::string save = FirstBody(CommandID::SetLordOptionData);
  EXPECT_NE(save.find("SLT_KR"), std::string::npos);
  EXPECT_EQ(save.find("SLT_US"), std::string::npos);
  EXPECT_EQ(core::ApplicationData::GameLanguage(), "SLT_FR");
  core::ApplicationData::SetGameLanguage(before);
}

}  // namespace
