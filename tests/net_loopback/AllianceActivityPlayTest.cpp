// What the local continent server plays of alliance activity between its lords: lookup,
// invitations, help, the shop with honour and tokens, support room, polls and bookmarks.
#include <gtest/gtest.h>

#include "AlliancePlayFixture.h"
#include "devserver/continent/AllianceActivityPlay.h"
#include "devserver/continent/ContinentLords.h"

namespace {

namespace p = packet_client2continent;
using p::CommandID;
using p::NotiID;

// Runs AllianceActivityPlay directly against the lords held in lords_, with no connection between
// them. A test asks as one lord, then checks the reply's Error, the notifications in pushes_, or
// what another lord reads afterwards, so one request's effect is usually proved by the next. State
// lasts for the whole test, and gtest builds a new fixture for the next one. Ask clears pushes_
// first, so pushes must be read before the next request. Two lords share al-1, one is in al-2 and
// lord-b has no alliance; the refusals rest on that split.
class AllianceActivityPlayTest : public allianceplay::AlliancePlayFixture {
 protected:
  // The last number is the lord's level in the alliance: Aldwin and Edda hold 5, Cedric 1. lord-b
  // is added with only an id and a nickname, which makes him the lord without an alliance.
  void SetUp() override {
    ASSERT_EQ(lords_.AddLord({"lord-a", "Aldwin", "al-1", "Dawn Riders", "DAWN", 5}), "");
    ASSERT_EQ(lords_.AddLord({"lord-c", "Cedric", "al-1", "Dawn Riders", "DAWN", 1}), "");
    ASSERT_EQ(lords_.AddLord({"lord-e", "Edda", "al-2", "Iron Oath", "IRON", 5}), "");
    ASSERT_EQ(lords_.AddLord({"lord-b", "Brenna"}), "");
    // The shop test counts on these prices: three goods bought cost 3 * 40 = 120 honour, two
    // stocked cost 2 * 15 = 30 of the 100 tokens.
    ASSERT_EQ(play_.Load(base::Json::parse(R"({
      "shop": {"AllianceToken": 100,
               "goods": [{"GoodsType": 501, "Amount": 5, "Token": 15, "Honor": 40}]},
      "support": {"lord-c": {"CurrentStayTroopCnt": 2, "MaxStayTroopCnt": 6}},
      "warHistory": [{"WarTime": 9, "IsWin": true}]})")),
              "");
  }
  // Sends one request at the fixed time 42 and returns the reply. When play_ gives no reply the
  // result is a null Json, so is_null() tells an unanswered request from a refused one, which
  // carries Error.
  base::Json Ask(const std::string& lord, CommandID cmd, const char* request,
                 const base::Json& scripted = base::Json::object()) {
    pushes_.clear();
    // The nullopt sits where the lords' own reply goes when both are chained, as the help test's
    // list does. Here play_ works without one.
    auto reply =
        play_.Reply(lord, cmd, base::Json::parse(request), std::nullopt, scripted, 42, pushes_);
    return reply ? *reply : base::Json();
  }
  // lords_ belongs to the base class, so it is already built when the roster is made from it. It
  // is still empty then: SetUp adds the lords later, and the lookups find them only because the
  // roster reads lords_ when asked.
  devserver::AllianceActivityPlay play_{devserver::AllianceRosterOf(lords_)};
};

TEST_F(AllianceActivityPlayTest, LookupFindsAlliancesAndLordsWithoutOne) {
  const auto list = Ask("lord-b", CommandID::AllianceListByPower4Join, R"({"Page":0})");
  // Two lords of al-1 make one entry with MemberCount 2, and lord-b adds none.
  ASSERT_EQ(list["List"].size(), 2u);
  EXPECT_EQ(list["List"][0]["Name"], "Dawn Riders");
  EXPECT_EQ(list["List"][0]["MemberCount"], 2);
  EXPECT_EQ(list["List"][0]["LeaderNickname"], "Aldwin");
  // Pages count from 0. Both alliances fit on the first, and a page past the end is an empty list,
  // not an error.
  EXPECT_TRUE(Ask("lord-b", CommandID::AllianceListByPower4Join, R"({"Page":1})")["List"].empty());
  const auto found =
      Ask("lord-b", CommandID::SearchAllianceNameIniByPower4Join, R"({"SearchWord":"IRON"})");
  ASSERT_EQ(found["List"].size(), 1u);
  EXPECT_EQ(found["List"][0]["UUID"], "al-2");
  EXPECT_EQ(Error(Ask("lord-b", CommandID::AllianceInfoByName, R"({"AllianceName":"Nobody"})")),
            "EC_ObjectNotFound");
  EXPECT_EQ(Ask("lord-b", CommandID::AllianceInfoByInitial,
                R"({"AllianceInitial":"DAWN"})")["Info"]["UUID"],
            "al-1");
  const auto lone = Ask("lord-a", CommandID::NoAllianceLordList, R"({"Page":0})");
  ASSERT_EQ(lone["LordList"].size(), 1u);
  EXPECT_EQ(lone["LordList"][0]["Nickname"], "Brenna");
  // The asker's own alliance is left out, so Aldwin of al-1 is offered al-2 alone.
  const auto others = Ask("lord-a", CommandID::GetRecommendAllianceInfoList, "{}");
  ASSERT_EQ(others["AllianceList"].size(), 1u);
  EXPECT_EQ(others["AllianceList"][0]["UUID"], "al-2");
}

TEST_F(AllianceActivityPlayTest, AnAllianceNobodyPlaysAnswersItsInformationLookups) {
  // far-1 has no lord in lords_, so whatever is answered about it must come from this record.
  ASSERT_EQ(play_.Load(base::Json::parse(R"({"otherAlliances": [
      {"UUID": "far-1", "Name": "Amber Guard", "Initial": "", "LeaderNickname": "Amberlord",
       "Declare": "Traders welcome.", "MemberCount": 10, "MaxMemberCount": 50}]})")),
            "");
  const auto info = Ask("lord-b", CommandID::AllianceInfoByUUID, R"({"AllianceUUID":"far-1"})");
  EXPECT_EQ(info["Info"]["Declare"], "Traders welcome.");
  EXPECT_EQ(info["Info"]["Initial"], "");
  EXPECT_TRUE(Ask("lord-b", CommandID::AlliancePrivilegeLevelNamesByAllianceUUID,
                  R"({"AllianceUUID":"far-1"})")["Names"]
                  .empty());
  // The list is made from the record's LeaderNickname: one member at level 5, although MemberCount
  // says 10.
  const auto members =
      Ask("lord-b", CommandID::AllianceMemberPublicList, R"({"AllianceUUID":"far-1"})");
  ASSERT_EQ(members["List"].size(), 1u);
  EXPECT_EQ(members["List"][0]["Nickname"], "Amberlord");
  EXPECT_EQ(members["List"][0]["PGLevel"], 5);
  // A played alliance's lookups stay with the lords' roster; an unknown one is refused.
  EXPECT_EQ(Ask("lord-b", CommandID::AllianceInfoByUUID, R"({"AllianceUUID":"al-2"})")["Info"]
                   ["LeaderNickname"],
            "Edda");
  // Null means play_ gave no reply and left the list to the lords, while the information lookup of
  // the same alliance just before is answered here.
  EXPECT_TRUE(Ask("lord-b", CommandID::AllianceMemberPublicList, R"({"AllianceUUID":"al-2"})")
                  .is_null());
  EXPECT_EQ(Error(Ask("lord-b", CommandID::AllianceInfoByUUID, R"({"AllianceUUID":"far-9"})")),
            "EC_ObjectNotFound");
}

TEST_F(AllianceActivityPlayTest, AnInvitationReachesTheLordWithoutAnAllianceOnly) {
  Ask("lord-a", CommandID::SendAllianceInviteMail, R"({"LordID":"lord-b"})");
  // The reply to the invitation is not checked; the push to lord-b is the proof that it went out.
  EXPECT_EQ(PushedTo(NotiID::RecvAllianceInvite), std::vector<std::string>{"lord-b"});
  EXPECT_EQ(pushes_[0].body["AllianceName"], "Dawn Riders");
  EXPECT_EQ(Error(Ask("lord-a", CommandID::SendAllianceInviteMail, R"({"LordID":"lord-e"})")),
            "EC_AllianceJoined");
  // Ask emptied pushes_ before the refused invitation, so this shows that Edda heard nothing of
  // it.
  EXPECT_TRUE(pushes_.empty());
}

TEST_F(AllianceActivityPlayTest, HelpingEveryoneHidesWhatWasHelpedAndCountsIt) {
  devserver::ContinentLords::Pushes asked;
  // Help is asked of lords_, not play_, because lords_ keeps the played requests. Its pushes go to
  // a list of their own and stay out of pushes_.
  lords_.Reply("lord-c", CommandID::RequestAllianceHelp, base::Json::parse(R"({"HelpType":2})"),
               base::Json::object(), 1, asked);
  const base::Json scripted = base::Json::parse(
      R"({"HelpList":[{"UUID":"help-s","LordID":"lord-x","LordNickname":"Xan","HelpType":1}]})");
  // Chains the two steps: lords_ first builds its list from the played and scripted requests, then
  // play_ takes that reply and drops what this lord already helped. Calling play_ without the
  // first reply would not cover the joining of both.
  auto list = [&] {
    pushes_.clear();
    const auto fromLords = lords_.Reply("lord-a", CommandID::GetAllianceHelpList,
                                        base::Json::object(), scripted, 1, pushes_);
    return *play_.Reply("lord-a", CommandID::GetAllianceHelpList, base::Json::object(), fromLords,
                        scripted, 1, pushes_);
  };
  // Cedric's played request and the scripted help-s.
  EXPECT_EQ(list()["HelpList"].size(), 2u);
  // The script goes along so that help-s is among the requests helped, too.
  EXPECT_EQ(Error(Ask("lord-a", CommandID::GiveAllAllianceHelp, "{}", scripted)), "");
  EXPECT_TRUE(list()["HelpList"].empty());
  // Read straight from lords_, this shows that a help given through play_ reaches the lords' own
  // record.
  EXPECT_EQ((*lords_.AllianceHelpsOf("lord-a"))[0]["RecvCount"], 1);
  EXPECT_EQ(Error(Ask("lord-b", CommandID::GiveAllAllianceHelp, "{}")), "EC_NoAllianceJoined");
  // The asker's research, asked for again, ends when the help left it; other work is as scripted.
  const int64_t helped = (*lords_.AllianceHelpsOf("lord-a"))[0]["EndTick"];
  // An end far in the future, so a reply that merely repeated the script could not equal the
  // helped EndTick.
  const base::Json town = base::Json::parse(R"({"Info":{"EndTick":9000000000000}})");
  devserver::ContinentLords::Pushes none;
  const auto research = lords_.Reply("lord-c", CommandID::MyTownTechResearchInfo,
                                     base::Json::object(), town, 1, none);
  ASSERT_TRUE(research);
  EXPECT_EQ((*research)["Info"]["EndTick"], helped);
  // Cedric asked help for type 2, his research. For his treatment lords_ gives no reply, and the
  // script's answer stands.
  EXPECT_FALSE(
      lords_.Reply("lord-c", CommandID::MyTownTreatmentInfo, base::Json::object(), town, 1, none));
  // Aldwin gave help but asked for none, so his own research is not touched.
  EXPECT_FALSE(lords_.Reply("lord-a", CommandID::MyTownTechResearchInfo, base::Json::object(), town,
                            1, none));
}

// The script's requests, listed once, are helped by a help to all whose own script names none,
// and one of them under the id of a played request is that request, counted once.
TEST_F(AllianceActivityPlayTest, HelpToAllCountsTheListedScriptedRequestsOnce) {
  devserver::ContinentLords::Pushes asked;
  lords_.Reply("lord-c", CommandID::RequestAllianceHelp, base::Json::parse(R"({"HelpType":2})"),
               base::Json::object(), 1, asked);
  // The id is given when the request is made, so it has to be read back before the script can name
  // the same request.
  const std::string played = (*lords_.AllianceHelpsOf("lord-c"))[0]["UUID"];
  const base::Json scripted = base::Json::parse(R"({"HelpList":[
      {"UUID":"help-s","LordID":"lord-x","LordNickname":"Xan","HelpType":1},
      {"UUID":")" + played + R"(","LordID":"lord-c","LordNickname":"Cedric","HelpType":2}]})");
  // This listing has to come before the help: the next request carries no script, so play_ can
  // know of help-s only from here.
  EXPECT_EQ(Ask("lord-a", CommandID::GetAllianceHelpList, "{}", scripted)["HelpList"].size(), 2u);
  EXPECT_EQ(Error(Ask("lord-a", CommandID::GiveAllAllianceHelp, "{}")), "");
  // Two requests were helped, but help-s brings no push of its own.
  EXPECT_EQ(pushes_.size(), 1u);  // Cedric hears of one help
  EXPECT_EQ((*lords_.AllianceHelpsOf("lord-c"))[0]["RecvCount"], 1);
  EXPECT_TRUE(Ask("lord-a", CommandID::GetAllianceHelpList, "{}", scripted)["HelpList"].empty());
}

// The kinds of work a lord asked help for, while the work runs and can still be helped.
TEST_F(AllianceActivityPlayTest, TheLordsOwnRequestsAreListedWhileTheyCanBeHelped) {
  devserver::ContinentLords::Pushes asked;
  // Two kinds of work, so that one can drop out of the list below while the other stays.
  for (int type : {1, 2})
    lords_.Reply("lord-c", CommandID::RequestAllianceHelp, base::Json{{"HelpType", type}},
                 base::Json::object(), 1, asked);
  // A reference into the lords' own records, not a copy: the edit of RecvCount below changes what
  // play_ sees.
  base::Json& helps = *lords_.AllianceHelpsOf("lord-c");
  // Asks as lord-c at a chosen time, which Ask with its fixed 42 cannot do.
  auto mine = [&](int64_t now, const base::Json& scripted = base::Json::object()) {
    pushes_.clear();
    return (*play_.Reply("lord-c", CommandID::GetMyRequestAllianceHelpList, base::Json::object(),
                         std::nullopt, scripted, now, pushes_))["AlreadyRequestHelpTypes"];
  };
  EXPECT_EQ(mine(42), base::Json::parse("[1, 2]"));
  // Scripted types are added after the played ones and do not replace them.
  EXPECT_EQ(mine(42, base::Json::parse(R"({"AlreadyRequestHelpTypes":[5]})")),
            base::Json::parse("[1, 2, 5]"));
  EXPECT_EQ(Ask("lord-a", CommandID::GetMyRequestAllianceHelpList, "{}")["AlreadyRequestHelpTypes"],
            base::Json::array());                // another member's are not his
  // Setting the count to its maximum fills the request without needing that many helpers.
  helps[0]["RecvCount"] = helps[0]["MaxCount"];  // helped all it can be
  EXPECT_EQ(mine(42), base::Json::parse("[2]"));
  // At the very tick of EndTick the work already counts as over. The first request is full, so
  // nothing is left to list.
  EXPECT_EQ(mine(helps[1]["EndTick"].get<int64_t>()), base::Json::array());  // its work is over
}

TEST_F(AllianceActivityPlayTest, HonourBuysOutOfTheStockAndTokensStockIt) {
  // The script says 200 honour and 0 tokens. The tokens are overruled by the shop's 100, while the
  // honour is taken from here, so this request must come before Aldwin can buy.
  const base::Json info = base::Json::parse(R"({"Info":{"MyAlHonor":200,"AllianceToken":0}})");
  EXPECT_EQ(Ask("lord-a", CommandID::GetMyAllianceInfo, "{}", info)["Info"]["AllianceToken"], 100);
  EXPECT_EQ(
      Error(Ask("lord-a", CommandID::BuyAtShopByAllianceHonor, R"({"GoodsType":501,"Amount":3})")),
      "");
  // 200 - 3 * 40 = 80. The script still says 200, so what was spent is remembered by play_ and
  // taken off the reply.
  EXPECT_EQ(Ask("lord-a", CommandID::GetMyAllianceInfo, "{}", info)["Info"]["MyAlHonor"], 80);
  // Only 2 of the 5 goods are left, so 3 are refused for stock; they would also cost 120 of his 80
  // honour, so stock is checked first. Stocking 7 would cost 7 * 15 = 105 of the 100 tokens. Type
  // 777 is not in the shop.
  struct Case {
    CommandID cmd;
    const char* request;
    const char* error;
  } refused[] = {
      {CommandID::BuyAtShopByAllianceHonor, R"({"GoodsType":501,"Amount":3})",
       "EC_InsufficientItem"},
      {CommandID::BuyAtShopByAllianceToken, R"({"GoodsType":501,"Amount":7})",
       "EC_InsufficientWallet"},
      {CommandID::BuyAtShopByAllianceToken, R"({"GoodsType":777,"Amount":1})", "EC_ObjectNotFound"},
  };
  for (const Case& c : refused)
    EXPECT_EQ(Error(Ask("lord-a", c.cmd, c.request)), c.error) << c.request;
  // Cedric's honour was never told him: he cannot spend any.
  EXPECT_EQ(
      Error(Ask("lord-c", CommandID::BuyAtShopByAllianceHonor, R"({"GoodsType":501,"Amount":1})")),
      "EC_InsufficientWallet");
  // Tokens add to the stock, and only the alliance's other members hear of it.
  EXPECT_EQ(
      Error(Ask("lord-c", CommandID::BuyAtShopByAllianceToken, R"({"GoodsType":501,"Amount":2})")),
      "");
  ASSERT_EQ(pushes_.size(), 1u);
  EXPECT_EQ(pushes_[0].lordID, "lord-a");
  EXPECT_EQ(pushes_[0].id, NotiID::UpdateChangedFlags);
  // One bit of a 64-bit mask. The uint64_t matters: a 32-bit int cannot be shifted by 37.
  EXPECT_EQ(pushes_[0].body["Flags"], uint64_t{1} << 37);
  const auto shop = Ask("lord-a", CommandID::GetListShopByAllianceHonor, "{}");
  // 100 - 2 * 15 = 70; the refused purchases took nothing.
  EXPECT_EQ(shop["AllianceToken"], 70);
  ASSERT_EQ(shop["GoodsInfo"].size(), 1u);
  // 5 in stock, 3 bought with honour, 2 added with tokens: 4.
  EXPECT_EQ(shop["GoodsInfo"][0]["Amount"], 4);
  // Cedric reads Aldwin's purchase, so the history is the alliance's. Its single entry shows that
  // refusals are not recorded.
  const auto honour = Ask("lord-c", CommandID::GetHistoryShopByAllianceHonor, "{}");
  ASSERT_EQ(honour["ShopHistory"].size(), 1u);
  EXPECT_EQ(honour["ShopHistory"][0]["LordNickname"], "Aldwin");
  EXPECT_EQ(Ask("lord-a", CommandID::GetHistoryShopByAllianceToken, "{}")["ShopHistory"].size(),
            1u);
}

TEST_F(AllianceActivityPlayTest, SupportGoesOnlyToAnotherTownOfTheOwnAlliance) {
  // Both counts are the ones the fixture's support entry gives for lord-c.
  const auto room =
      Ask("lord-a", CommandID::GetAllianceSupportTroopCount, R"({"LordID":"lord-c"})");
  EXPECT_EQ(room["CurrentStayTroopCnt"], 2);
  EXPECT_EQ(room["MaxStayTroopCnt"], 6);
  // A lord of another alliance, the asker himself and an unknown id all get the same error.
  for (const char* host : {R"({"LordID":"lord-e"})", R"({"LordID":"lord-a"})", R"({"LordID":"x"})"})
    EXPECT_EQ(Error(Ask("lord-a", CommandID::GetAllianceSupportTroopCount, host)),
              "EC_ActionProhibited")
        << host;
}

TEST_F(AllianceActivityPlayTest, MovingNearIsAskedOnlyOfAFellowMember) {
  // Checks that the reply has no Error key at all, which is stricter than comparing its text with
  // the empty string.
  EXPECT_FALSE(
      Ask("lord-a", CommandID::SendAllianceInviteTownMoveNearfield, R"({"InviteLordID":"lord-c"})")
          .contains("Error"));
  for (const char* lord : {R"({"InviteLordID":"lord-e"})", R"({"InviteLordID":"lord-a"})"})
    EXPECT_EQ(Error(Ask("lord-a", CommandID::SendAllianceInviteTownMoveNearfield, lord)),
              "EC_ActionProhibited")
        << lord;
}

TEST_F(AllianceActivityPlayTest, PollsAndBookmarksReachEveryMember) {
  // Msg is a JSON text inside a JSON string, hence the escaped quotes; the chat line below gives
  // it back unescaped.
  Ask("lord-c", CommandID::AllianceStartNewPoll, R"({"Msg":"{\"voteType\":4,\"msg\":\"Go?\"}"})");
  EXPECT_EQ(PushedTo(NotiID::StartNewPoll), (std::vector<std::string>{"lord-a", "lord-c"}));
  // The server picks the id, so it is taken from the push before the next Ask clears pushes_.
  const int poll = pushes_[0].body["PollID"];
  const std::string vote = R"({"PollID":)" + std::to_string(poll) + R"(,"Vote":true})";
  EXPECT_EQ(Error(Ask("lord-a", CommandID::AlliancePollVote, vote.c_str())), "");
  EXPECT_EQ(Error(Ask("lord-a", CommandID::AlliancePollVote, vote.c_str())),
            "EC_ResourceAlreadyUsed");
  // The poll belongs to al-1, so for Edda it does not exist.
  EXPECT_EQ(Error(Ask("lord-e", CommandID::AlliancePollVote, vote.c_str())), "EC_ObjectNotFound");
  // The room carries the poll begun and, once every member has voted, its end with the votes.
  const auto newest = [this] {
    devserver::ContinentLords::Pushes ignored;
    const auto chats = lords_.Reply("lord-a", CommandID::RecentChatListByRoom,
                                    base::Json::parse(R"({"ChatType":2})"), base::Json::object(),
                                    42, ignored);
    const auto& line = (*chats)["Chats"].back();
    return std::to_string(line["ChatMessageType"].get<int>()) + " " + line["Msg"].get<std::string>();
  };
  EXPECT_EQ(newest(), R"(23 {"voteType":4,"msg":"Go?"})");
  // Aldwin and Cedric are the only members, so this second vote completes the poll and ends it.
  // Aldwin's repeated vote did not count towards that.
  EXPECT_EQ(Error(Ask("lord-c", CommandID::AlliancePollVote, vote.c_str())), "");
  EXPECT_EQ(newest(), R"(24 {"voteType":4,"msg":"Go?"},2)");
  // An ended poll is gone: Cedric has voted too, yet he gets not found where Aldwin got already
  // used.
  EXPECT_EQ(Error(Ask("lord-c", CommandID::AlliancePollVote, vote.c_str())), "EC_ObjectNotFound");

  const char* mark = R"({"Pos":[120,340],"MarkImageType":2,"Msg":"Here"})";
  EXPECT_EQ(Error(Ask("lord-a", CommandID::AddAllianceBookmark, mark)), "");
  EXPECT_EQ(PushedTo(NotiID::AllianceBookmarkAdd), (std::vector<std::string>{"lord-a", "lord-c"}));
  // The level of the lord who set the mark: Aldwin's 5, not Cedric's 1.
  EXPECT_EQ(pushes_[0].body["AlPlv"], 5);
  // One mark to a cell for the whole alliance, whoever set it, and the refusal pushes nothing.
  EXPECT_EQ(Error(Ask("lord-c", CommandID::AddAllianceBookmark, mark)), "EC_FieldObjExist");
  EXPECT_TRUE(pushes_.empty());
  EXPECT_EQ(Ask("lord-c", CommandID::GetAllianceBookmarkList, "{}")["BookmarkList"].size(), 1u);
  EXPECT_TRUE(Ask("lord-e", CommandID::GetAllianceBookmarkList, "{}")["BookmarkList"].empty());
  // Cedric removes a mark Aldwin set: neither his level 1 nor its owner stops him.
  EXPECT_EQ(Error(Ask("lord-c", CommandID::DelAllianceBookmark, R"({"Pos":[120,340]})")), "");
  EXPECT_EQ(PushedTo(NotiID::AllianceBookmarkDel), (std::vector<std::string>{"lord-a", "lord-c"}));
  EXPECT_EQ(Error(Ask("lord-c", CommandID::DelAllianceBookmark, R"({"Pos":[120,340]})")),
            "EC_ObjectNotFound");
  EXPECT_EQ(Ask("lord-a", CommandID::AllianceWarHistoryList, "{}")["WarList"][0]["WarTime"], 9);
}

}  // namespace
