// The messenger through the hub: group pages of seven with their end marker, a conversation's
// start (the invitation line and the end marker), older pages pulled for a short conversation,
// the push that updates a group in place, leaving with a failure, and repeats stored once.
#include "HubFixture.h"
#include "core/MyTownInfo.h"
#include "core/SmallHolders.h"
#include "protocol/CoreRecords.h"
#include "protocol/LoginCommands.h"
#include "protocol/NotificationRecords.h"
#include "protocol/SocialCommands.h"
#include "protocol/SocialRecords.h"

namespace hubtest {
namespace {

// Brenna is the only member a group starts with, and LastMsg carries nothing but a write time.
// That time decides the list order in the push test: g1 at 5 stands behind g2 at 9 until a push
// raises it to 50.
pc::QuillTalkGroupInfo Group(const std::string& uuid, int64_t lastWrite) {
  pc::QuillTalkGroupInfo g;
  g.GroupUUID = uuid;
  g.LastMsg = std::make_shared<pc::QuillTalkMessage>();
  g.LastMsg->WriteTime = lastWrite;
  pc::LordShortInfo member;
  member.Nickname = "Brenna";
  g.MemberShortInfo = std::vector<pc::LordShortInfo>{member};
  return g;
}

// Ids rise and write times fall with the running index, so consecutive pages join without overlap.
// GroupReply(0, 7) gives g0 to g6 at 1000 down to 994, and GroupReply(7, 6) continues with g7 to
// g12 at 993 down to 988.
std::shared_ptr<pc::RspGetMyQuillTalkGroupList_data> GroupReply(int first, int count) {
  auto rsp = std::make_shared<pc::RspGetMyQuillTalkGroupList_data>();
  // The field has to hold a vector before the loop can reach into it, and a count of zero then
  // still gives a present but empty list.
  rsp->GroupInfos = std::vector<pc::QuillTalkGroupInfo>{};
  for (int i = 0; i < count; ++i)
    rsp->GroupInfos->push_back(Group("g" + std::to_string(first + i), 1000 - first - i));
  return rsp;
}

// IDs run upward from the first, oldest line first, so Talk(100, 15) covers 100 to 114. All lines
// share one text, which leaves the ID to tell them apart.
std::vector<pc::QuillTalkMessage> Talk(int64_t from, int count, const char* nick = "Brenna") {
  std::vector<pc::QuillTalkMessage> lines;
  for (int i = 0; i < count; ++i) {
    pc::QuillTalkMessage m;
    m.ID = from + i;
    m.Nickname = nick;
    m.Msg = "line";
    lines.push_back(m);
  }
  return lines;
}

core::cQuilltalkInfo& Talks() { return *core::GameData::QuillTalkInfo; }

TEST_F(HubTest, GroupPagesOfSevenGoOnAShortPageEndsTheList) {
  hub_->ReqGetMyQuillTalkGroupList();
  ASSERT_EQ(svc_.net.sent.size(), 1u);
  EXPECT_EQ(svc_.net.Request<pc::ReqGetMyQuillTalkGroupList_data>(0)->PageNumber, 0);
  // Seven groups fill the page, so the hub can't know yet whether more follow. It sets no marker,
  // and the next request moves on to page 1.
  svc_.net.Reply(0, GroupReply(0, 7));
  EXPECT_FALSE(Talks().HasGroupEndMarker());
  hub_->ReqGetMyQuillTalkGroupList();
  EXPECT_EQ(svc_.net.Request<pc::ReqGetMyQuillTalkGroupList_data>(1)->PageNumber, 1);
  svc_.net.Reply(1, GroupReply(7, 6));
  ASSERT_TRUE(Talks().HasGroupEndMarker());
  // The marker is itself an entry of the list, kept at the front with an empty GroupUUID. Code
  // that walks the list has to expect it among the real groups.
  EXPECT_EQ(Talks().claQuillTalkGroupList.front().QuillTalkGroupInfo->GroupUUID, "");
  int done = 0;
  // With the marker held, the callback runs inside the call, without any reply. A caller waiting
  // on it would otherwise hang at the end of the list.
  hub_->ReqGetMyQuillTalkGroupList([&done] { ++done; });
  EXPECT_EQ(svc_.net.sent.size(), 2u);  // nothing more to ask for
  EXPECT_EQ(done, 1);
}

TEST_F(HubTest, AShortConversationStartsWithItsInvitationAndAsksForNothingOlder) {
  svc_.localization.texts[{"String_UI_Mail", 10226}] = "You invited {0}.";
  Talks().AddMailQuillTalkGroup({{std::make_shared<pc::QuillTalkGroupInfo>(Group("g1", 5))}});
  hub_->ReqRecentMessageByQuillTalkGroup("g1");
  auto rsp = std::make_shared<pc::RspRecentMessageByQuillTalkGroup_data>();
  // Three lines are less than a page, so the start of the conversation is already in hand. The
  // stored list becomes end marker, invitation, then 10, 11 and 12, hence at least five entries.
  rsp->Msgs = Talk(10, 3);
  // Another lord's mark-up stays text; a cell becomes a link.
  (*rsp->Msgs)[2].Msg = "[ff0000]Meet at 508:496";
  svc_.net.Reply(0, rsp);
  const auto& lines = Talks().quillTalkMessageList;
  ASSERT_GE(lines.size(), 5u);
  EXPECT_EQ(lines.back().Msg.value_or("").find("[ff0000]"), std::string::npos);
  EXPECT_NE(lines.back().Msg.value_or("").find("[url="), std::string::npos);
  // The marker takes the lowest possible ID and the invitation takes 0, so in ID order both stay
  // ahead of real lines, whose IDs here are positive.
  EXPECT_EQ(lines[0].ID, std::numeric_limits<int64_t>::min());
  EXPECT_EQ(lines[1].ID, 0);
  EXPECT_EQ(lines[1].Msg, "You invited Brenna.");
  EXPECT_EQ(hub_->OpenQuillTalkGroup(), "g1");
  hub_->ReqBackwardMessageByQuillTalkGroup("g1");
  EXPECT_EQ(svc_.net.sent.size(), 1u);
}

TEST_F(HubTest, AFullPageWithBlockedLinesPullsOlderPagesUntilAPageIsHeld) {
  pc::LordRelation block;
  block.Nickname = "Troll";
  block.RelTime = -1;
  core::GameData::MyTownInfo->BlockLordList.push_back(block);
  hub_->ReqRecentMessageByQuillTalkGroup("g1");
  auto recent = std::make_shared<pc::RspRecentMessageByQuillTalkGroup_data>();
  // Fifteen lines from Brenna and five from the blocked lord make a full reply of 20, of which
  // only 15 count as held. A full reply also means that older lines may exist, so the hub asks on
  // by itself.
  recent->Msgs = Talk(100, 15);
  for (const auto& m : Talk(115, 5, "Troll")) recent->Msgs->push_back(m);
  svc_.net.Reply(0, recent);
  ASSERT_EQ(svc_.net.sent.size(), 2u);
  // The base is the lowest ID held, 100, and the older page then supplies 80 to 99. With 15 + 20 =
  // 35 lines held, no third request follows.
  EXPECT_EQ(svc_.net.Request<pc::ReqBackwardMessageByQuillTalkGroup_data>(1)->BaseID, 100);
  EXPECT_TRUE(hub_->OpenQuillTalkGroup().empty());  // opens once the cycle ends
  auto older = std::make_shared<pc::RspBackwardMessageByQuillTalkGroup_data>();
  older->Msgs = Talk(80, 20);
  svc_.net.Reply(1, older);
  EXPECT_EQ(svc_.net.sent.size(), 2u);
  EXPECT_EQ(hub_->OpenQuillTalkGroup(), "g1");
}

TEST_F(HubTest, APushUpdatesItsGroupInPlaceAndTheOpenConversationAsksForNewerLines) {
  Talks().AddMailQuillTalkGroup({{std::make_shared<pc::QuillTalkGroupInfo>(Group("g1", 5))},
                                 {std::make_shared<pc::QuillTalkGroupInfo>(Group("g2", 9))}});
  hub_->ReqRecentMessageByQuillTalkGroup("g1");
  auto recent = std::make_shared<pc::RspRecentMessageByQuillTalkGroup_data>();
  recent->Msgs = Talk(10, 2);
  svc_.net.Reply(0, recent);
  pc::NotiAriseNewQuillTalk_data noti;
  // Write time 50 passes the 9 of g2, so g1 moves to the front. The list still counts two groups,
  // which shows that the entry was replaced and not added.
  noti.GroupInfo = std::make_shared<pc::QuillTalkGroupInfo>(Group("g1", 50));
  noti.GroupInfo->UnreadCount = 3;
  hub_->OnNotiAriseNewQuillTalk(noti);
  const auto& groups = Talks().claQuillTalkGroupList;
  ASSERT_EQ(groups.size(), 2u);
  EXPECT_EQ(groups[0].QuillTalkGroupInfo->GroupUUID, "g1");  // latest activity first
  EXPECT_EQ(groups[0].QuillTalkGroupInfo->UnreadCount, 3);
  ASSERT_EQ(svc_.net.sent.size(), 2u);
  const auto forward = svc_.net.Request<pc::ReqForwardMessageByQuillTalkGroup_data>(1);
  ASSERT_NE(forward, nullptr);
  // Talk(10, 2) left 11 as the newest ID held, and the forward request starts from there.
  EXPECT_EQ(forward->BaseID, 11);
  // The same plain line again, and one new: only the new one is stored.
  auto newer = std::make_shared<pc::RspForwardMessageByQuillTalkGroup_data>();
  // This reply holds IDs 11 and 12. As 11 is stored already, the list grows by one.
  newer->Msgs = Talk(11, 2);
  // The growth is measured against a count taken just before the reply, because the list also
  // holds entries that are no real lines, such as the invitation.
  const size_t before = Talks().quillTalkMessageList.size();
  svc_.net.Reply(1, newer);
  EXPECT_EQ(Talks().quillTalkMessageList.size(), before + 1);
}

TEST_F(HubTest, LeavingTwoGroupsOfWhichOneFailsRemovesOnlyTheOther) {
  Talks().AddMailQuillTalkGroup({{std::make_shared<pc::QuillTalkGroupInfo>(Group("g1", 5))},
                                 {std::make_shared<pc::QuillTalkGroupInfo>(Group("g2", 9))}});
  hub_->ReqLeaveQuillTalkGroup({"g1", "g2"});
  auto rsp = std::make_shared<pc::RspLeaveQuillTalkGroup_data>();
  // The reply names failures only. A group that was asked for and isn't named, here g1, counts as
  // left and is removed.
  rsp->FailedGroupUUIDs = std::vector<std::string>{"g2"};
  svc_.net.Reply(0, rsp);
  const auto& groups = Talks().claQuillTalkGroupList;
  ASSERT_EQ(groups.size(), 1u);
  EXPECT_EQ(groups[0].QuillTalkGroupInfo->GroupUUID, "g2");
  // Fewer than a page held: the list is asked for again.
  EXPECT_EQ(svc_.net.sent.at(1).command, CommandID::GetMyQuillTalkGroupList);
}

// The player Aldwin, for the groups he makes.
void SignInAsAldwin() {
  // Each level is a fresh object, made from the outside in because the next one hangs on it.
  // MyTownInfo itself must exist before this is called.
  auto& town = core::GameData::MyTownInfo;
  town->MyLordInfo_data = std::make_shared<pc::RspMyLordInfo_data>();
  town->MyLordInfo_data->LordInfo = std::make_shared<pc::MyLordObj>();
  town->MyLordInfo_data->LordInfo->Nickname = "Aldwin";
}

TEST_F(HubTest, ANewGroupOpensNamingTheLordsItTookAndItsLinesGoOutFiltered) {
  svc_.localization.texts[{"String_UI_Mail", 10226}] = "You invited {0}.";
  // This pattern joins two names, and the result fills {0} of the invitation: "Aldwin, Brenna"
  // becomes "You invited Aldwin, Brenna."
  svc_.localization.texts[{"String_UI_Mail", 10147}] = "{0}, {1}";
  SignInAsAldwin();
  // The escaped bytes are one emoji in UTF-8. Only they are dropped, so the space before them
  // stays at the end of the text sent.
  hub_->MakeQuillTalkGroupUseLordNickname({"Brenna", "Cedric"}, "Ride at dawn \xF0\x9F\x98\x80");
  ASSERT_EQ(svc_.net.sent.size(), 1u);
  auto made = std::make_shared<pc::RspMakeQuillTalkGroupByNickname_data>();
  made->GroupUUID = "g7";
  made->FailedLordNicknames = std::vector<std::string>{"Cedric"};
  svc_.net.Reply(0, made);
  const auto sent = svc_.net.Request<pc::ReqSendMessageToQuillTalkGroup_data>(1);
  ASSERT_NE(sent, nullptr);
  EXPECT_EQ(sent->GroupUUID, "g7");
  EXPECT_EQ(sent->Msg, "Ride at dawn ");  // no emoji on the wire
  svc_.net.Reply(1, std::make_shared<pc::RspSendMessageToQuillTalkGroup_data>());
  auto recent = std::make_shared<pc::RspRecentMessageByQuillTalkGroup_data>();
  recent->Msgs = Talk(10, 1, "Aldwin");
  svc_.net.Reply(2, recent);
  const auto& lines = Talks().quillTalkMessageList;
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[1].ID, 0);
  // Cedric was refused: he is named by the notice, never by the invitation.
  EXPECT_EQ(lines[1].Msg, "You invited Aldwin, Brenna.");
  EXPECT_EQ(hub_->OpenQuillTalkGroup(), "g7");
  // A later letter is a group of its own, whoever it goes to.
  hub_->MakeQuillTalkGroupUseLordNickname({"Brenna"}, "And at dusk");
  ASSERT_EQ(svc_.net.sent.size(), 4u);
  EXPECT_EQ(svc_.net.sent[3].command, CommandID::MakeQuillTalkGroupByNickname);
}

TEST_F(HubTest, ALetterToLordsWithoutTheirOwnGroupMakesOne) {
  SignInAsAldwin();
  // A group of three is no conversation with Brenna alone, and by lord id the same holds.
  pc::QuillTalkGroupInfo three = Group("g3", 5);
  for (const char* n : {"Aldwin", "Cedric"}) {
    pc::LordShortInfo m;
    m.Nickname = n;
    three.MemberShortInfo->push_back(m);
  }
  // make_shared copies the group, so the two extra members have to be added before this line to be
  // part of what is stored.
  Talks().AddMailQuillTalkGroup({{std::make_shared<pc::QuillTalkGroupInfo>(three)}});
  hub_->MakeQuillTalkGroupUseLordNickname({"Brenna"}, "Hello");
  hub_->MakeQuillTalkGroupUseLordID({"lord-brenna"}, "Hello");
  ASSERT_EQ(svc_.net.sent.size(), 2u);
  EXPECT_EQ(svc_.net.sent[0].command, CommandID::MakeQuillTalkGroupByNickname);
  EXPECT_EQ(svc_.net.sent[1].command, CommandID::MakeQuillTalkGroupByLordID);
  // Every lord refused: the server's invalid-parameter answer, and no conversation.
  auto refused = std::make_shared<pc::RspMakeQuillTalkGroupByNickname_data>();
  refused->Error = nDataTables::ErrorCode::EC_InvalidParam;
  svc_.net.Reply(0, refused);
  // The count stays at the two make requests: a refused group gets neither its first message nor a
  // load of recent lines. The request by lord id is still unanswered here.
  EXPECT_EQ(svc_.net.sent.size(), 2u);
  EXPECT_TRUE(hub_->OpenQuillTalkGroup().empty());
}

}  // namespace
}  // namespace hubtest
