// What the local continent server plays of the alliance's world between its lords: buildings,
// summons with their cooldown, research whose end reaches every member, the notice, portraits.
#include <gtest/gtest.h>

#include "AlliancePlayFixture.h"
#include "devserver/continent/AllianceWorldPlay.h"
#include "devserver/continent/ContinentLords.h"
#include "rules/device/ProfileImage.h"

namespace {

namespace p = packet_client2continent;
using p::CommandID;
using p::NotiID;

// Runs AllianceWorldPlay directly against the lords in lords_, with the time handed in by the
// test, so waits of hours are checked at once. Time moves play_ in two ways: a request carries its
// own now, and Advance passes time with no request; either can end work that is due and push the
// news to the members. Costs are left in play_ until TakeSpent collects them. Ticks are
// nanoseconds, so times are written as seconds times this constant.
constexpr int64_t kWorldSec = 1'000'000'000;

// Holds the play under test and the helpers that ask, check costs and make uploads. Aldwin and
// Cedric share al-1 with levels 5 and 1, and Edda is alone in al-2, so tests can compare a leader,
// a plain member and an outsider.
class AllianceWorldPlayTest : public allianceplay::AlliancePlayFixture {
 protected:
  void SetUp() override {
    ASSERT_EQ(lords_.AddLord({"lord-a", "Aldwin", "al-1", "Dawn Riders", "DAWN", 5}), "");
    ASSERT_EQ(lords_.AddLord({"lord-c", "Cedric", "al-1", "Dawn Riders", "DAWN", 1}), "");
    ASSERT_EQ(lords_.AddLord({"lord-e", "Edda", "al-2", "Iron Oath", "IRON", 5}), "");
    // The values are picked for the tests: 990 points are 10 short of the 1000 a summon takes,
    // research lasts 60 s, and only lord-c has a portrait.
    ASSERT_EQ(play_.Load(base::Json::parse(R"({
      "fieldObjects": {"MonsterInfo": [{"Pos": [120, 455], "StateType": 3}]},
      "technology": {"researchSec": 60},
      "summonPoints": {"lord-a": 990},
      "portraits": {"lord-c": {"IsUse": true, "LastUpdateTime": 7, "color": [1, 2, 3]}}})")),
              "");
  }
  // Clears pushes_ and sends one request; no reply becomes a null Json. A call that leaves out now
  // runs at tick 0, even after later times were used, so requests that depend on waiting must pass
  // it. played is a reply already made elsewhere, for play_ to complete.
  base::Json Ask(const std::string& lord, CommandID cmd, const char* request, int64_t now = 0,
                 const std::optional<base::Json>& played = std::nullopt) {
    pushes_.clear();
    auto reply = play_.Reply(lord, cmd, base::Json::parse(request), played, now, pushes_);
    return reply ? *reply : base::Json();
  }
  // The last request took gold coins from the lord's wallet.
  void ExpectGoldSpent() {
    // Taking the cost also removes it, so a second TakeSpent without a new charge finds nothing.
    // Tests use that to show that a request was free.
    const auto spent = play_.TakeSpent();
    ASSERT_TRUE(spent);
    EXPECT_EQ(spent->first, 1);  // gold coins
    EXPECT_GT(spent->second, 0);
  }
  // A SetPortrait request carrying a grey JPEG square of the side.
  static std::string Upload(int side) {
    // Four bytes a pixel, so a side of 256 takes 262,144 bytes. The cast makes the product a
    // size_t from its first factor.
    rules::Image grey{side, side, std::vector<uint8_t>(static_cast<size_t>(side) * side * 4, 128)};
    // Dumped to text because Ask parses its request from a string.
    return base::Json{{"PictureData", rules::EncodeJpeg(grey)}}.dump();
  }
  // lords_ is in the base class and so is built before the roster that reads it. The lords are
  // added only in SetUp, so the roster has to look them up when asked.
  devserver::AllianceWorldPlay play_{devserver::AllianceRosterOf(lords_)};
};

TEST_F(AllianceWorldPlayTest, BuildingsAreTheAlliancesOwnAndEveryChangeFlagsItsMembers) {
  Ask("lord-a", CommandID::PlaceAllianceFieldObj, R"({"FOType": 19, "Pos": [520, 480]})");
  EXPECT_EQ(PushedTo(NotiID::UpdateChangedFlags), (std::vector<std::string>{"lord-a", "lord-c"}));
  // An alliance has at most one building of type 19, so a second one is refused, also when another
  // member asks.
  EXPECT_EQ(Error(Ask("lord-c", CommandID::PlaceAllianceFieldObj, R"({"FOType": 19})")),
            "EC_NoNeedAction");
  Ask("lord-a", CommandID::UpgradeAllianceFieldObj, R"({"FOType": 19})");
  const auto mine = Ask("lord-c", CommandID::GetAllianceFieldObjInfo, "{}");
  ASSERT_EQ(mine["AlFOInfo"]["FortressInfoList"].size(), 1u);
  // One upgrade on a building just placed gives level 2, and Cedric sees it though Aldwin ordered
  // it.
  EXPECT_EQ(mine["AlFOInfo"]["FortressInfoList"][0]["Level"], 2);
  // Uses value() with an empty default, so the check also holds when the outsider's reply has no
  // such list.
  EXPECT_TRUE(Ask("lord-e", CommandID::GetAllianceFieldObjInfo, "{}")["AlFOInfo"]
                  .value("FortressInfoList", base::Json::array())
                  .empty());
  // Taking the building down removes its entry from the list.
  Ask("lord-a", CommandID::UnplaceAllianceFieldObj, R"({"FOType": 19})");
  EXPECT_TRUE(
      Ask("lord-a", CommandID::GetAllianceFieldObjInfo, "{}")["AlFOInfo"]["FortressInfoList"]
          .empty());
}

TEST_F(AllianceWorldPlayTest, AFortressNameOutsideThreeToFifteenBytesIsRefused) {
  // The fortress has to stand before it can be named.
  Ask("lord-a", CommandID::PlaceAllianceFieldObj, R"({"FOType": 19, "Pos": [520, 480]})");
  // 2 and 16 bytes, one step outside each end of the allowed range.
  for (const char* name : {"Su", "SixteenBytesName"})
    EXPECT_EQ(Error(Ask("lord-a", CommandID::ChangeAllianceFortressName,
                        base::Json{{"FOType", 19}, {"Name", name}}.dump().c_str())),
              "EC_InvalidParam")
        << name;
  EXPECT_EQ(Error(Ask("lord-a", CommandID::ChangeAllianceFortressName,
                      R"({"FOType": 19, "Name": "SunKeep"})")),
            "");
  // Read by the other member: the name belongs to the alliance's building, not to the lord who
  // gave it.
  const auto info = Ask("lord-c", CommandID::GetAllianceFieldObjInfo, "{}");
  EXPECT_EQ(info["AlFOInfo"]["FortressInfoList"][0]["FortressName"], "SunKeep");
}

TEST_F(AllianceWorldPlayTest, BuyingOffTheContributionWaitChargesTheGoldOfWhatIsLeft) {
  ASSERT_EQ(play_.Load(base::Json::parse(R"({"contributeCooldownSec": {"lord-c": 14700}})")), "");
  // The fixture's wait starts on the server's clock at the lord's first request.
  Ask("lord-c", CommandID::GetMyAllianceInfo, "{}", 0);
  // The first request only starts the wait, at tick 0; it costs nothing.
  EXPECT_FALSE(play_.TakeSpent());
  // After 100 s, 14,600 of the 14,700 s are still to wait, and that rest is what the gold buys
  // off.
  Ask("lord-c", CommandID::ResetContributeCooldownWithGoldCoin, "{}", 100 * kWorldSec);
  ExpectGoldSpent();
  // Nothing left to buy: a second reset costs nothing.
  Ask("lord-c", CommandID::ResetContributeCooldownWithGoldCoin, "{}", 101 * kWorldSec);
  EXPECT_FALSE(play_.TakeSpent());
}

TEST_F(AllianceWorldPlayTest, ADonationWaitsOutItsCooldownAndOnlyALeaderSummons) {
  EXPECT_EQ(Error(Ask("lord-c", CommandID::ContributeSummonsPoint, R"({"ItemType": 6590})", 0)),
            "");
  // 10 s after the first donation, well inside its 600 s wait.
  EXPECT_EQ(Error(Ask("lord-c", CommandID::ContributeSummonsPoint, R"({"ItemType": 6590})",
                      10 * kWorldSec)),
            "EC_ActionProhibited");
  // A refused donation leaves no cost behind.
  EXPECT_FALSE(play_.TakeSpent());
  // The reset is bought with gold for the 590 s still to wait.
  Ask("lord-c", CommandID::ResetSummonsPointCooldownWithGoldCoin, "{}", 10 * kWorldSec);
  ExpectGoldSpent();
  // Only the reset lets this one through: 11 s after the first donation the wait would still be
  // running.
  EXPECT_EQ(Error(Ask("lord-c", CommandID::ContributeSummonsPoint, R"({"ItemType": 6590})",
                      11 * kWorldSec)),
            "");
  // The points are filled into a reply that names the lord's alliance, so the test hands one in as
  // played.
  const base::Json record = base::Json::parse(R"({"Info": {"MyAlliance": {"UUID": "al-1"}}})");
  const auto info = Ask("lord-c", CommandID::GetMyAllianceInfo, "{}", 12 * kWorldSec, record);
  // The points are the alliance's: the leader's 990 and the member's two donations.
  EXPECT_EQ(info["Info"]["MyAlSummonsPoint"], 1010);
  // At 12 s Cedric is one second into the wait that his second donation began.
  EXPECT_EQ(info["Info"]["MyAlBlockSummonsPoint"], true);

  // Level 1 may donate but not summon.
  EXPECT_EQ(Error(Ask("lord-c", CommandID::SummonMonster, R"({"AllianceMonsterLevel": 3})")),
            "EC_PermissionDenied");
  // The price is 1000 points, so the 1010 leave the 10 checked next.
  EXPECT_EQ(Error(Ask("lord-a", CommandID::SummonMonster, R"({"AllianceMonsterLevel": 3})",
                      20 * kWorldSec)),
            "");
  // The summon spent its points; one monster at a time.
  EXPECT_EQ(Ask("lord-a", CommandID::GetMyAllianceInfo, "{}", 21 * kWorldSec,
                base::Json::parse(
                    R"({"Info": {"MyAlliance": {"UUID": "al-1"}}})"))["Info"]["MyAlSummonsPoint"],
            10);
  EXPECT_EQ(Error(Ask("lord-a", CommandID::SummonMonster, R"({"AllianceMonsterLevel": 3})",
                      22 * kWorldSec)),
            "EC_ActionProhibited");
  auto history = Ask("lord-c", CommandID::GetSummonHistory, "{}")["HistoryList"];
  // The two refused summons were not recorded.
  ASSERT_EQ(history.size(), 1u);
  EXPECT_EQ(history[0]["HistoryType"], 1);  // AMHT_Summon
  EXPECT_EQ(history[0]["AllianceMonsterLevel"], 3);
}

TEST_F(AllianceWorldPlayTest, ASummonedMonsterFleesWhenItsHourIsOver) {
  play_.Load(base::Json::parse(R"({
      "fieldObjects": {"MonsterInfo": [{"Pos": [120, 455], "StateType": 3}]},
      "summonPoints": {"lord-a": 1000}})"));
  // With 1000 points loaded, the summon can be paid at once and needs no donations.
  ASSERT_EQ(Error(Ask("lord-a", CommandID::SummonMonster, R"({"AllianceMonsterLevel": 2})",
                      100 * kWorldSec)),
            "");
  // Reads the alliance's first den as another member. It goes through Ask, so it clears pushes_;
  // pushes have to be checked before calling it.
  const auto den = [&] {
    return Ask("lord-c", CommandID::GetAllianceFieldObjInfo, "{}")["AlFOInfo"]["MonsterInfo"][0];
  };
  // A den with a monster out is in state 4; without one it goes back to the 3 it was loaded with.
  EXPECT_EQ(den()["StateType"], 4);
  EXPECT_EQ(den()["CurrentStateEndTick"], (100 + 3600) * kWorldSec);
  // Advance is not called through Ask, so the pushes left from earlier requests are cleared by
  // hand.
  pushes_.clear();
  // One second before the end nothing happens. The flight comes on the end tick itself, 3700 s.
  play_.Advance((100 + 3599) * kWorldSec, pushes_);
  EXPECT_TRUE(pushes_.empty());
  play_.Advance((100 + 3600) * kWorldSec, pushes_);
  EXPECT_EQ(PushedTo(NotiID::UpdateChangedFlags), (std::vector<std::string>{"lord-a", "lord-c"}));
  EXPECT_EQ(den()["StateType"], 3);
  EXPECT_EQ(den()["AllianceMonsterLevel"], 0);
  const auto history = Ask("lord-c", CommandID::GetSummonHistory, "{}")["HistoryList"];
  // The summon is the first entry and the flight the second, which still names level 2 although
  // the den has gone back to 0.
  ASSERT_EQ(history.size(), 2u);
  EXPECT_EQ(history[1]["HistoryType"], 3);  // AMHT_Lose: it got away
  EXPECT_EQ(history[1]["AllianceMonsterLevel"], 2);
}

// The gate's details and the field objects read one den: a rally's win ends the summon there,
// files who fought it, and the gate offers donations again.
TEST_F(AllianceWorldPlayTest, AGateBeingBuiltTellsItsOwnStateAndTheWorkLeft) {
  // The den being built is the second in the list, so a reply that just took the first one would
  // show up in the checks below.
  play_.Load(base::Json::parse(R"({"fieldObjects": {"MonsterInfo": [
      {"Pos": [120, 455], "StateType": 3},
      {"Pos": [503, 503], "StateType": 2, "RemainWorkAmount": 3000,
       "OccupierLordNickname": "Brenna",
       "OccupyingMarchInfoList": [{"MarchUUID": "m-1", "LordNickname": "Brenna"}]}]}})"));
  // Asks for the details of the den on the given cell, as a plain member.
  const auto gate = [&](const char* pos) {
    return Ask("lord-c", CommandID::GetAllianceMonsterDetailInfo, pos)["AlMonsterInfo"];
  };
  // The den on the asked cell answers, still being built, with the work it needs.
  const auto building = gate(R"({"Pos": [503, 503]})");
  EXPECT_EQ(building["Pos"], base::Json::parse("[503, 503]"));
  EXPECT_EQ(building["StateType"], 2);
  EXPECT_EQ(building["RemainWorkAmount"], 3000);
  EXPECT_EQ(building["OccupierLordNickname"], "Brenna");
  ASSERT_EQ(building["OccupyingMarchInfoList"].size(), 1u);
  const auto built = gate(R"({"Pos": [120, 455]})");
  EXPECT_EQ(built["StateType"], 3);
  // The finished den was loaded without a work amount, and the reply gives 0 for it.
  EXPECT_EQ(built["RemainWorkAmount"], 0);
  // A cell with no den of the alliance's gets its first one, as before.
  EXPECT_EQ(gate(R"({"Pos": [1, 1]})")["Pos"], base::Json::parse("[120, 455]"));
}

TEST_F(AllianceWorldPlayTest, ARallyWinEndsTheSummonAndTheGateShowsIt) {
  play_.Load(base::Json::parse(R"({
      "fieldObjects": {"MonsterInfo": [{"Pos": [120, 455], "StateType": 3}]},
      "summonPoints": {"lord-a": 1000}})"));
  // Takes the time because the den is looked at before, during and after the summon.
  const auto gate = [&](int64_t now) {
    return Ask("lord-c", CommandID::GetAllianceMonsterDetailInfo, R"({"Pos": [120, 455]})",
               now)["AlMonsterInfo"];
  };
  EXPECT_EQ(gate(0)["StateType"], 3);
  // With no monster out there is nothing to beat, so the call returns false.
  EXPECT_FALSE(play_.MonsterBeaten("lord-a", {120, 455}, 50 * kWorldSec, pushes_));
  ASSERT_EQ(Error(Ask("lord-a", CommandID::SummonMonster, R"({"AllianceMonsterLevel": 1})",
                      100 * kWorldSec)),
            "");
  EXPECT_EQ(gate(101 * kWorldSec)["StateType"], 4);
  // The start is the time of the summon request, not of this later look.
  EXPECT_EQ(gate(101 * kWorldSec)["AllianceMonsterStartTick"], 100 * kWorldSec);
  // MonsterBeaten adds its pushes itself, so whatever the last Ask left has to go first.
  pushes_.clear();
  EXPECT_FALSE(play_.MonsterBeaten("lord-e", {120, 455}, 200 * kWorldSec, pushes_));  // not theirs
  EXPECT_FALSE(play_.MonsterBeaten("lord-a", {121, 455}, 200 * kWorldSec, pushes_));  // elsewhere
  // A win counts only for a lord of the summoning alliance on the den's own cell. The two calls
  // before fail one condition each and must leave the monster there for this one.
  EXPECT_TRUE(play_.MonsterBeaten("lord-a", {120, 455}, 200 * kWorldSec, pushes_));
  EXPECT_EQ(PushedTo(NotiID::UpdateChangedFlags), (std::vector<std::string>{"lord-a", "lord-c"}));
  // The summon ends with the win at 200 s, long before the 3700 s at which the monster would have
  // fled.
  EXPECT_EQ(gate(201 * kWorldSec)["StateType"], 3);
  EXPECT_EQ(gate(201 * kWorldSec)["AllianceMonsterLevel"], 0);
  const auto history = Ask("lord-c", CommandID::GetSummonHistory, "{}")["HistoryList"];
  ASSERT_EQ(history.size(), 2u);
  EXPECT_EQ(history[1]["HistoryType"], 2);  // AMHT_Win: fought
  // The entry names the lord who was passed to MonsterBeaten.
  EXPECT_EQ(history[1]["LordNickname"], "Aldwin");
  // Beaten, it does not flee later too.
  play_.Advance((100 + 3600) * kWorldSec, pushes_);
  // Passing the old end tick adds no flight entry: the summon and the win are still the only two.
  EXPECT_EQ(Ask("lord-c", CommandID::GetSummonHistory, "{}")["HistoryList"].size(), 2u);
}

TEST_F(AllianceWorldPlayTest, ResearchEndsForEveryMemberWithTheFirstReplyAfterIt) {
  const auto started = Ask("lord-a", CommandID::ResearchAllianceTechnology,
                           R"({"CategoryType": 1, "TechType": 4})", 0);
  // Started at tick 0 with the fixture's researchSec of 60.
  EXPECT_EQ(started["EndTick"], 60 * kWorldSec);
  // One research at a time for the alliance: another technology is refused while the first runs.
  EXPECT_EQ(Error(Ask("lord-a", CommandID::ResearchAllianceTechnology,
                      R"({"CategoryType": 1, "TechType": 5})", kWorldSec)),
            "EC_ActionProhibited");
  Ask("lord-c", CommandID::GetAllianceMissionInfo, "{}", 59 * kWorldSec);
  EXPECT_TRUE(PushedTo(NotiID::CompleteAllianceResearch).empty());
  // An unrelated request by another member is enough. play_ ends what is due by the request's
  // time, and the news goes to both members, not only to the one who asked.
  Ask("lord-c", CommandID::GetAllianceMissionInfo, "{}", 61 * kWorldSec);
  EXPECT_EQ(PushedTo(NotiID::CompleteAllianceResearch),
            (std::vector<std::string>{"lord-a", "lord-c"}));
  // The end is all that was pushed, one notification to each member, and the technology goes from
  // nothing to level 1.
  ASSERT_EQ(pushes_.size(), 2u);
  EXPECT_EQ(pushes_[0].body["TechLv"], 1);
  Ask("lord-c", CommandID::GetAllianceMissionInfo, "{}", 62 * kWorldSec);
  // The end is told once; later requests do not repeat it.
  EXPECT_TRUE(pushes_.empty());
}

TEST_F(AllianceWorldPlayTest, PortraitsComeFromTheFixtureAndAnUploadReplacesThem) {
  const auto list =
      Ask("lord-a", CommandID::GetPortraitInfoList, R"({"DstLordIDList": ["lord-c", "lord-e"]})");
  // One entry for each lord asked about, in the order asked. Edda has no portrait and gets IsUse
  // false instead of being left out.
  ASSERT_EQ(list["InfoList"].size(), 2u);
  EXPECT_EQ(list["InfoList"][0]["IsUse"], true);
  EXPECT_EQ(list["InfoList"][1]["IsUse"], false);
  const auto picture = Ask("lord-a", CommandID::GetPortraitData, R"({"DstLordID": "lord-c"})");
  const auto bytes = picture["PictureData"].get<std::vector<uint8_t>>();
  // A PNG begins with an eight-byte signature whose second to fourth bytes spell PNG, so more than
  // eight bytes must be there before one is read.
  ASSERT_GT(bytes.size(), 8u);
  EXPECT_EQ(bytes[1], 'P');  // a PNG
  EXPECT_EQ(Error(Ask("lord-a", CommandID::GetPortraitData, R"({"DstLordID": "lord-e"})")),
            "EC_ObjectNotFound");

  const std::string upload = Upload(256);
  EXPECT_EQ(Error(Ask("lord-e", CommandID::SetPortrait, upload.c_str(), 5 * kWorldSec)), "");
  // The upload comes back byte for byte, not encoded again.
  EXPECT_EQ(Ask("lord-a", CommandID::GetPortraitData, R"({"DstLordID": "lord-e"})")["PictureData"],
            base::Json::parse(upload)["PictureData"]);

  Ask("lord-a", CommandID::ReportPortrait, R"({"DstLordID": "lord-e"})", 10 * kWorldSec);
  // A second report of the same portrait ten seconds later is refused. Its reply names the time of
  // the first one, so a refused report does not move that time.
  const auto again =
      Ask("lord-a", CommandID::ReportPortrait, R"({"DstLordID": "lord-e"})", 20 * kWorldSec);
  EXPECT_EQ(Error(again), "EC_ActionProhibited");
  EXPECT_EQ(again["LastReportTime"], 10 * kWorldSec);
}

// What is kept is a square JPEG of the stored side, and a lord changes it at most once in four
// hours, a removal counting as a change.
TEST_F(AllianceWorldPlayTest, AnUploadMustBeTheStoredSquareAndChangesWaitFourHours) {
  constexpr int64_t kWait = 14400 * kWorldSec;
  // Bytes that are no JPEG, a proper JPEG with a side of 128 where 256 is kept, and a request
  // without a picture.
  for (const std::string& bad :
       {std::string(R"({"PictureData": [9, 9, 9]})"), Upload(128), std::string("{}")})
    EXPECT_EQ(Error(Ask("lord-e", CommandID::SetPortrait, bad.c_str(), kWorldSec)),
              "EC_InvalidParam")
        << bad.substr(0, 40);
  // A refused upload starts no waiting time, and removing nothing neither.
  Ask("lord-e", CommandID::DeletePortrait, "{}", kWorldSec);
  // Goes through at 2 s only if neither the refused uploads nor the empty removal at 1 s began a
  // wait.
  EXPECT_EQ(Error(Ask("lord-e", CommandID::SetPortrait, Upload(256).c_str(), 2 * kWorldSec)), "");
  // The wait runs from the upload at 2 s, so at 14,400 s it is still 2 s short.
  EXPECT_EQ(Error(Ask("lord-e", CommandID::SetPortrait, Upload(256).c_str(), kWait)),
            "EC_ActionProhibited");
  // A removal does not have to wait: it works at the same tick at which the upload was refused. It
  // does start a new wait.
  Ask("lord-e", CommandID::DeletePortrait, "{}", kWait);
  const auto info = Ask("lord-a", CommandID::GetPortraitInfo, R"({"DstLordID": "lord-e"})");
  EXPECT_EQ(info["IsUse"], false);
  EXPECT_EQ(info["LastUpdateTime"], kWait);
  // Counted from the removal, this is one tick too early; the next upload, at exactly four hours,
  // is accepted.
  EXPECT_EQ(Error(Ask("lord-e", CommandID::SetPortrait, Upload(256).c_str(), 2 * kWait - 1)),
            "EC_ActionProhibited");
  EXPECT_EQ(Error(Ask("lord-e", CommandID::SetPortrait, Upload(256).c_str(), 2 * kWait)), "");
  // Each lord waits on his own changes only.
  EXPECT_EQ(Error(Ask("lord-a", CommandID::SetPortrait, Upload(256).c_str(), 2 * kWait)), "");
  // The member lists name the change too; lords who changed nothing keep what the fixture says.
  const auto members = Ask("lord-c", CommandID::AllianceMemberPrivateList, "{}", 2 * kWait,
                           base::Json::parse(R"({"List": [
        {"LordID": "lord-a", "IsUsePortrait": false}, {"LordID": "lord-c", "IsUsePortrait": false}]})"));
  // Aldwin's upload turns the flag to true over the false handed in, while Cedric, who changed
  // nothing, keeps his.
  EXPECT_EQ(members["List"][0]["IsUsePortrait"], true);
  EXPECT_EQ(members["List"][1]["IsUsePortrait"], false);
}

TEST_F(AllianceWorldPlayTest, ContributionsAddUpTheirCooldownAndResearchEndsOnTheClock) {
  const char* food = R"({"CategoryType": 1, "TechType": 4, "SlotType": 1})";
  // 300 s a contribution: the 49th lifts the cooldown above four hours and the next waits.
  for (int i = 0; i < 49; ++i) {
    // All at tick 0, so no wait runs off in between. After 48 contributions the cooldown is 48 *
    // 300 = 14,400 s, exactly four hours and not above, so the 49th is still taken and makes it
    // 14,700.
    ASSERT_EQ(Error(Ask("lord-c", CommandID::ContributeAllianceTechnology, food, 0)), "") << i;
    // Collected in every round, so each contribution is checked to cost the same and nothing is
    // left over for the check after the refusal.
    const auto spent = play_.TakeSpent();
    ASSERT_TRUE(spent);
    EXPECT_EQ(*spent, (std::pair<uint16_t, int64_t>{3, 1000}));
  }
  EXPECT_EQ(Error(Ask("lord-c", CommandID::ContributeAllianceTechnology, food, 0)),
            "EC_ActionProhibited");
  EXPECT_FALSE(play_.TakeSpent());
  const auto detail = Ask("lord-a", CommandID::GetAllianceTechnologyDetailInfo,
                          R"({"CategoryType": 1, "TechType": 4})");
  // 49 contributions of 10 each; the refused one added nothing.
  EXPECT_EQ(detail["TechInfo"]["TechExp"], 490);
  EXPECT_EQ(detail["TechInfo"]["MyAvailableContributeSlot"].size(), 1u);

  Ask("lord-a", CommandID::ResearchAllianceTechnology, R"({"CategoryType": 1, "TechType": 4})");
  // A list of its own, so that only what Advance pushes is counted.
  devserver::ContinentLords::Pushes due;
  // The research began at tick 0 and lasts 60 s, so it is not over yet.
  play_.Advance(59 * kWorldSec, due);
  EXPECT_TRUE(due.empty());
  play_.Advance(60 * kWorldSec, due);
  EXPECT_EQ(due.size(), 2u) << "every member hears the end without asking";
}

TEST_F(AllianceWorldPlayTest, AWorldsFameExperienceSetsTheStartingGradeAndDonationsRaiseIt) {
  // One contribution lifts the experience from 260 to 260 + 40 = 300.
  ASSERT_EQ(play_.Load(base::Json::parse(R"({"fame": {"exp": 260, "expPerContribution": 40}})")),
            "");
  const base::Json played =
      base::Json::parse(R"({"Info": {"MyAlliance": {"Name": "Dawn Riders"}}})");
  // play_ adds FameInfo to the alliance of the reply handed in, which has none itself, so the
  // grade can only come from play_.
  auto grade = [&] {
    return Ask("lord-a", CommandID::GetMyAllianceInfo, "{}", 0,
               played)["Info"]["MyAlliance"]["FameInfo"]["AlFameGrade"];
  };
  // 260 gives grade 3 and 300 gives grade 4, so the single contribution below crosses the step
  // between them.
  EXPECT_EQ(grade(), 3);
  Ask("lord-a", CommandID::ContributeForAlFameGrade, R"({"SlotType": 1})");
  EXPECT_EQ(grade(), 4);
}

}  // namespace
