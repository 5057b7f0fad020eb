// The alliance families over loopback against the local server's two lords: the scripted
// Brenna applies to the sample lord's alliance, the changed-alliance push runs the full refresh,
// and the hub's own requests approve her into the member list.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "core/GameData.h"
#include "core/MyAllianceInfo.h"
#include "devserver/continent/ContinentServer.h"
#include "protocol/AllianceCommands.h"
#include "routine/HubCore.h"
#include "routine_net/LoopbackFixture.h"

namespace {

namespace pc = packet_client2continent;
using pc::CommandID;

class HubAllianceLoopbackTest : public test::HubLoopbackFixture {
 protected:
  void SetUp() override {
    using test::HubWorldLoopbackFixture;
    continent_.SetClock([this] { return now_.load(); });
    ASSERT_EQ(
        continent_.LoadFixtureFile(HubWorldLoopbackFixture::FixturePathOf("sample_lord.json")), "");
    ASSERT_EQ(continent_.AddLord({"sample", "lord-sample-1", {"sample"}, {}}), "");
    ASSERT_EQ(
        continent_.AddLord({"brenna",
                            "lord-friend-1",
                            {"brenna"},
                            {HubWorldLoopbackFixture::FixturePathOf("sample_lord_brenna.json")}}),
        "");
    HubLoopbackFixture::SetUp();
  }
  std::atomic<int64_t> now_{1800000000000000000};
};

bool HasMember(const std::string& nickname) {
  const auto& members = core::GameData::MyAllianceInfo->AllianceMemberPrivateList_data;
  if (!members || !members->List) return false;
  return std::any_of(members->List->begin(), members->List->end(),
                     [&](const pc::AllianceLordProfile& p) { return p.Nickname == nickname; });
}

TEST_F(HubAllianceLoopbackTest, TheScriptedLordsApplicationIsApprovedAndSheIsAMember) {
  ASSERT_TRUE(ConnectAndLogIn());
  core::GameData::isLoginStateComplete = true;  // pushes reach the hub from here on
  hub_->ReqGetMyAllianceInfo();
  ASSERT_TRUE(PumpUntil([] { return core::GameData::MyAllianceInfo->IsAllianceMember(); }))
      << logs_.All();
  // Her script runs from the server's first look at its clock after the sign-in; it applies two
  // seconds in, and the push makes the hub refresh the whole alliance.
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  now_ += 10'000'000'000;
  // From here on frames of 0.1 ms: the refresh and the approval wait on the server thread, and a
  // server slowed by a loaded machine must not see the client's clock race past the reply wait
  // (the client would take the reply as lost and reconnect); the follow-ups' 0.5 s spacing still
  // passes within a second of frames.
  constexpr double kFrame = 0.0001;
  ASSERT_TRUE(PumpUntil(
      [&] {
        return Received<pc::ReqGetMyRequestAllianceHelpList_data>(
                   CommandID::GetMyRequestAllianceHelpList) != nullptr;
      },
      kFrame))
      << logs_.All();

  hub_->ReqAllianceAdmissionList(0);
  const auto admissions = [] {
    const auto& list = core::GameData::MyAllianceInfo->AllianceAdmissionList_data;
    return list && list->List ? list->List->size() : std::size_t{0};
  };
  ASSERT_TRUE(PumpUntil([&] { return admissions() == 1u; }, kFrame)) << logs_.All();
  const pc::AllianceAdmission pending =
      core::GameData::MyAllianceInfo->AllianceAdmissionList_data->List->front();
  ASSERT_TRUE(pending.Lord);
  EXPECT_EQ(pending.Lord->Nickname, "Brenna");

  hub_->ReqApproveAllianceAdmission(pending.UUID.value_or(""));
  ASSERT_TRUE(PumpUntil([&] { return HasMember("Brenna") && admissions() == 0u; }, kFrame))
      << logs_.All();
  EXPECT_TRUE(HasMember("Aldwin"));
}

}  // namespace
