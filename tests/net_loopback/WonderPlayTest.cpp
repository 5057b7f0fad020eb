// What the local continent server plays of the wonders: each alliance's view of every kind in
// its field-object reply, the guardians changed by the owning leader only, and history pages of
// 30 from the asked offset, all kinds or one.
#include <gtest/gtest.h>

#include "AlliancePlayFixture.h"
#include "devserver/continent/ContinentLords.h"
#include "devserver/continent/WonderPlay.h"

namespace {

namespace p = packet_client2continent;
using p::CommandID;

// Ticks are in nanoseconds, while the times given to Load are in seconds, so the expected values
// are multiplied by this.
constexpr int64_t kWonderPlaySec = 1'000'000'000;
constexpr int64_t kWonderPlayStart = 1000 * kWonderPlaySec;

// Three lords in two alliances face a fixed set of wonders, and each request is answered at the
// same moment, kWonderPlayStart, so expected ticks can be written as exact offsets from it.
class WonderPlayTest : public allianceplay::AlliancePlayFixture {
 protected:
  void SetUp() override {
    // The last number is what the guardian test turns on: Aldwin with 5 may change the guardians
    // of al-1, Cedric with 4 in the same alliance may not.
    ASSERT_EQ(lords_.AddLord({"lord-a", "Aldwin", "al-1", "Dawn Riders", "DAWN", 5}), "");
    ASSERT_EQ(lords_.AddLord({"lord-c", "Cedric", "al-1", "Dawn Riders", "DAWN", 4}), "");
    ASSERT_EQ(lords_.AddLord({"lord-e", "Edda", "al-2", "Iron Oath", "IRON", 5}), "");
    // Times are offsets from the moment asked: -60 comes back as tick second 940 and 600 as second
    // 1600. The two history records repeat in turn up to 65 lines, 33 of kind 30 and 32 of kind
    // 31.
    ASSERT_EQ(play_.Load(base::Json::parse(R"({
      "records": [
        {"FOType": 30, "StateType": 4, "ConstructedTick": -60, "OwnerAllianceUUID": "al-1"},
        {"FOType": 31, "StateType": 2, "CurrentStateEndTick": 600, "OwnerAllianceUUID": "al-2"},
        {"FOType": 31, "StateType": 1, "CurrentStateEndTick": 0, "OwnerAllianceUUID": "al-3"}],
      "history": {"records": [{"FOType": 30, "ActionType": 2}, {"FOType": 31, "ActionType": 5}],
                  "count": 65}})")),
              "");
  }
  // A command that gets no reply comes back as a null Json instead of an empty optional being
  // dereferenced. The played argument is a reply already begun, to which the wonder fields are
  // added.
  base::Json Ask(const std::string& lord, CommandID cmd, const std::string& request,
                 const std::optional<base::Json>& played = std::nullopt) {
    auto reply = play_.Reply(lord, cmd, base::Json::parse(request), played, kWonderPlayStart);
    return reply ? *reply : base::Json();
  }
  // Built before SetUp adds the lords, so the roster has to read lords_ when asked; a copy taken
  // here would hold none of them.
  devserver::WonderPlay play_{devserver::AllianceRosterOf(lords_)};
};

TEST_F(WonderPlayTest, EachAllianceSeesItsOwnRecordsAndTheCompletedWonder) {
  const base::Json shell = base::Json::parse(R"({"AlFOInfo": {"Brick": 3}})");
  const base::Json mine =
      Ask("lord-c", CommandID::GetAllianceFieldObjInfo, "{}", shell)["AlFOInfo"];
  // What the begun reply already held must survive the adding of the wonder lists.
  EXPECT_EQ(mine["Brick"], 3);
  ASSERT_EQ(mine["WonderInfoList"].size(), 1u);
  EXPECT_EQ(mine["WonderInfoList"][0]["ConstructedTick"], kWonderPlayStart - 60 * kWonderPlaySec);
  // The view has one entry for each kind, not for each record: both records of kind 31 are counted
  // in one entry, though al-1 owns neither and so gets no WonderInfo there.
  ASSERT_EQ(mine["WonderInfoForView"].size(), 2u);
  EXPECT_EQ(mine["WonderInfoForView"][0]["IsCompleted"], true);
  EXPECT_EQ(mine["WonderInfoForView"][1]["Count"], 2);
  EXPECT_FALSE(mine["WonderInfoForView"][1].contains("WonderInfo"));
  const base::Json theirs =
      Ask("lord-e", CommandID::GetAllianceFieldObjInfo, "{}", shell)["AlFOInfo"];
  EXPECT_EQ(theirs["WonderInfoForView"][1]["WonderInfo"]["CurrentStateEndTick"],
            kWonderPlayStart + 600 * kWonderPlaySec);
  // An end of 0 stays "none".
  EXPECT_EQ(Ask("lord-e", CommandID::GetWonderInfoByFOType,
                R"({"FOType": 31})")["WonderInfoList"][1]["CurrentStateEndTick"],
            0);
}

TEST_F(WonderPlayTest, OnlyTheOwningLeaderChangesTheGuardians) {
  const std::string appoint = R"({"FOType": 30, "WOGType": 2, "LordUUID": "lord-c"})";
  EXPECT_EQ(Error(Ask("lord-c", CommandID::SetWonderGuardian, appoint)), "EC_PermissionDenied");
  EXPECT_EQ(Error(Ask("lord-e", CommandID::SetWonderGuardian, appoint)), "EC_PermissionDenied");
  // Aldwin owns no wonder of kind 31, yet the error differs from the one Edda gets for kind 30:
  // the records of kind 31 stand at states 2 and 1, the one of kind 30 at 4.
  EXPECT_EQ(Error(Ask("lord-a", CommandID::SetWonderGuardian,
                      R"({"FOType": 31, "WOGType": 2, "LordUUID": "lord-c"})")),
            "EC_ObjectNotFound");
  EXPECT_EQ(Error(Ask("lord-a", CommandID::SetWonderGuardian, appoint)), "");
  base::Json posts = Ask("lord-a", CommandID::GetWonderGuardianInfoByFOType,
                         R"({"FOType": 30})")["WonderGuardianInfoList"];
  ASSERT_EQ(posts.size(), 1u);
  // The request named the lord by UUID only; the profile is filled in from the roster.
  EXPECT_EQ(posts[0]["LordProfile"]["Nickname"], "Cedric");
  Ask("lord-a", CommandID::ClearWonderGuardian, R"({"FOType": 30, "WOGType": 2})");
  EXPECT_TRUE(Ask("lord-a", CommandID::GetWonderGuardianInfoByFOType,
                  R"({"FOType": 30})")["WonderGuardianInfoList"]
                  .empty());
}

TEST_F(WonderPlayTest, HistoryComesInPagesOfThirty) {
  auto count = [&](CommandID cmd, const std::string& request) {
    return Ask("lord-a", cmd, request)["WonderHistoryInfoList"].size();
  };
  EXPECT_EQ(count(CommandID::GetWonderHistoryPage, R"({"Offset": 0})"), 30u);
  // The offset counts lines, not pages: from 60 only 5 of the 65 are left, and one past the end
  // gives an empty list.
  EXPECT_EQ(count(CommandID::GetWonderHistoryPage, R"({"Offset": 60})"), 5u);
  EXPECT_EQ(count(CommandID::GetWonderHistoryPage, R"({"Offset": 90})"), 0u);
  // 33 of the 65 lines are of kind 30.
  EXPECT_EQ(count(CommandID::GetWonderHistoryPageByFOType, R"({"FOType": 30, "Offset": 30})"), 3u);
  // The loaded history records carry no time; the first line is dated one hour before the moment
  // asked.
  const base::Json first = Ask("lord-a", CommandID::GetWonderHistoryPage, R"({"Offset": 0})");
  EXPECT_EQ(first["WonderHistoryInfoList"][0]["HistoryTime"],
            kWonderPlayStart - 3600 * kWonderPlaySec);
}

}  // namespace

TEST_F(WonderPlayTest, AFightOnAWonderHoldsItTakesItOrSetsItsBuildingBack) {
  // This load replaces the one from SetUp, its 65 history lines included. The records now carry a
  // Pos, by which Fought finds the wonder.
  ASSERT_EQ(play_.Load(base::Json::parse(R"({
      "records": [
        {"Pos": [10, 10], "FOType": 30, "StateType": 4, "OwnerAllianceUUID": "al-1",
         "OwnerAllianceName": "Dawn Riders", "OwnerAllianceInitial": "DAWN",
         "OwnerAllianceLeaderNickname": "Aldwin"},
        {"Pos": [20, 20], "FOType": 31, "StateType": 2, "OwnerAllianceUUID": "al-1"},
        {"Pos": [30, 30], "FOType": 31, "StateType": 2, "OwnerAllianceUUID": "al-2",
         "OwnerAllianceName": "Iron Oath", "OwnerAllianceInitial": "IRON",
         "OwnerAllianceLeaderNickname": "Edda"}],
      "guardians": {"30": [{"WOGType": 2}]}})")),
            "");
  // Only the alliance's UUID is given, so the name and initial expected in the pushes must be
  // found by the play itself.
  const base::Json edda =
      base::Json::parse(R"({"LordID": "lord-e", "LordNickname": "Edda", "AllianceUUID": "al-2"})");
  const base::Json at = base::Json::array({10, 10});
  EXPECT_FALSE(play_.Fought(base::Json::array({1, 1}), edda, true, kWonderPlayStart));

  // A lost attack leaves the record with al-1; the push names the defender as owner and the
  // attacker under the LordAlliance fields.
  auto held = play_.Fought(at, edda, false, kWonderPlayStart);
  ASSERT_TRUE(held);
  EXPECT_EQ(held->heldBy, "al-1");
  EXPECT_EQ(held->push["ActionType"], 5);
  EXPECT_EQ(held->push["OwnerAllianceInitial"], "DAWN");
  EXPECT_EQ(held->push["LordAllianceName"], "Iron Oath");
  EXPECT_EQ(held->record["OwnerAllianceUUID"], "al-1");

  // heldBy is the holder before the fight, so it is still al-1 although the record has passed to
  // al-2.
  auto taken = play_.Fought(at, edda, true, kWonderPlayStart);
  ASSERT_TRUE(taken);
  EXPECT_EQ(taken->heldBy, "al-1");
  EXPECT_EQ(taken->push["ActionType"], 6);
  // The new holder first, the one it was taken from last.
  EXPECT_EQ(taken->push["OwnerAllianceInitial"], "IRON");
  EXPECT_EQ(taken->push["LordAllianceInitial"], "DAWN");
  EXPECT_EQ(taken->record["OwnerAllianceUUID"], "al-2");
  EXPECT_EQ(taken->record["OwnerAllianceLeaderNickname"], "Edda");
  // The guardian loaded for kind 30 goes when the wonder changes hands.
  EXPECT_TRUE(Ask("lord-a", CommandID::GetWonderGuardianInfoByFOType,
                  R"({"FOType": 30})")["WonderGuardianInfoList"]
                  .empty());
  const base::Json line =
      Ask("lord-a", CommandID::GetWonderHistoryPage, R"({"Offset": 0})")["WonderHistoryInfoList"];
  ASSERT_EQ(line.size(), 1u);  // the defended fight writes no line
  // Unlike the push, the history line keeps the former holder as owner, beside the nickname of the
  // lord who took it.
  EXPECT_EQ(line[0]["OwnerAllianceUUID"], "al-1");
  EXPECT_EQ(line[0]["LordNickname"], "Edda");

  // At state 2 a won attack moves no ownership: the push names the winner's alliance as owner, but
  // the record stays with al-1 at state 2.
  auto building = play_.Fought(base::Json::array({20, 20}), edda, true, kWonderPlayStart);
  ASSERT_TRUE(building);
  EXPECT_EQ(building->push["ActionType"], 2);
  EXPECT_EQ(building->push["OwnerAllianceInitial"], "IRON");
  EXPECT_EQ(building->record["StateType"], 2);
  EXPECT_EQ(building->record["OwnerAllianceUUID"], "al-1");
}
