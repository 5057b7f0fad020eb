// Composing mail on the shipped sheets and texts, against the real hub with a recording road to
// the network: the receivers field as a list, the refusals before anything is sent, the group's
// receivers once each, the chain of requests after the group is made, and the receiver chooser's
// ticks against the maximum.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/GameData.h"
#include "core/MyAllianceInfo.h"
#include "core/MyTownInfo.h"
#include "protocol/AdminCommands.h"
#include "protocol/AllianceCommands.h"
#include "protocol/AllianceRecords.h"
#include "protocol/LoginCommands.h"
#include "protocol/SocialCommands.h"
#include "routine/HubCore.h"
#include "rules/text/LocalText.h"
#include "social/mail/MailReportScreens.h"
#include "social/mail/MailWriteChooseLordPopup.h"
#include "social/mail/MailWritePopup.h"
#include "support/RoutineFakes.h"
#include "support/ShippedData.h"
#include "tables/StoreServices.h"
#include "ui/UITestSupport.h"
#include "widgets/ScreenDump.h"

namespace {

namespace pc = packet_client2continent;
using pc::CommandID;

// Fixture for the mail writer: the local player is "lord-me" with the nickname Aldwin, and
// requests end up in svc_.net, where a test reads them by index and answers them itself. Nothing
// moves past a request until the test calls Reply.
class MailWriteTest : public ui::testing::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    shipped_.emplace();
    routine::HubCore::InstallServices();
    social::RegisterMailReportPopups();
    core::GameData::rspLogin_data = std::make_shared<pc::RspLogin_data>();
    core::GameData::rspLogin_data->LordID = "lord-me";
    // The player's own nickname has to be known, because naming yourself among the receivers is
    // one of the refusals tested below.
    auto lord = std::make_shared<pc::RspMyLordInfo_data>();
    lord->LordInfo->Nickname = "Aldwin";
    core::GameData::MyTownInfo->MyLordInfo_data = lord;
  }
  void TearDown() override {
    // Teardown mirrors SetUp backwards: the engine goes first, while the services and the shipped
    // data still exist, and the base class goes last.
    engine_.reset();
    routine::HubCore::UninstallServices();
    shipped_.reset();
    UITest::TearDown();
  }
  // Opens the writer and lets one frame pass before fetching it. Returns null if the popup did not
  // open, so callers assert on the result. An empty text skips the typing and leaves the message
  // field untouched, which the placeholder test relies on.
  social::MailWritePopup* Write(const std::string& receivers, const std::string& text) {
    ui_->MakePopup(ui::PopupType::MailWrite);
    Frames(1);
    auto* w = ui_->GetPopupObj<social::MailWritePopup>(ui::PopupType::MailWrite);
    if (!w) return nullptr;
    w->SetInfo(receivers);
    if (!text.empty()) Type("UI Root/MailWritePopup(Clone)/MessageInput", text);
    return w;
  }
  void Type(const std::string& path, const std::string& text) {
    widgets::ScreenDriver screen(*engine_);
    EXPECT_TRUE(screen.Type(path, text)) << path << ": " << screen.LastError();
  }
  // Runs no frame after the tap, so a request a test finds in the sent list right afterwards was
  // made by the tap itself. Notices need the frame that Shows runs.
  void Press(const std::string& path) {
    widgets::ScreenDriver screen(*engine_);
    EXPECT_TRUE(screen.Tap(path)) << path << ": " << screen.LastError();
  }
  // Notices are the hub's toast on screen.
  bool Shows(const std::string& text) {
    // The quotes on both sides make this a match on a label's whole text, not on a part of it.
    Frames(1);
    return Dump().find("text=\"" + text + "\"") != std::string::npos;
  }
  static std::string Mail(int key) { return rules::LocalText("String_UI_Mail", key); }

  test::ScopedRoutineServices svc_;
  // Optional so that SetUp and TearDown decide when the data loads and goes, rather than the order
  // of the members.
  std::optional<test::ShippedData> shipped_;
  datatables::StoreServices storeServices_;
};

constexpr const char* kSend = "UI Root/MailWritePopup(Clone)/SendButton";

TEST(MailReceivers, SplitAtCommasAndBlanksAndKeepOneOfEach) {
  using V = std::vector<std::string>;
  EXPECT_EQ(social::SplitReceiverNicknames("Brenna, Garrick  Ragnar"),
            (V{"Brenna", "Garrick", "Ragnar"}));
  // Separators alone give an empty list, not a list of empty names.
  EXPECT_EQ(social::SplitReceiverNicknames(",,, "), V{});
  // The last occurrence is the one kept: of a, b, a the first a goes, leaving b, a. Keeping the
  // first would give a, b.
  EXPECT_EQ(social::RemoveDuplicateReceivers({"a", "b", "a"}), (V{"b", "a"}));
  EXPECT_EQ(social::RemoveDuplicateReceivers({"a", "a", "a"}), (V{"a"}));
  EXPECT_EQ(social::RemoveDuplicateReceivers({"a", "b", "a", "b"}), (V{"a", "b"}));
}

TEST_F(MailWriteTest, RefusalsNameTheirReasonAndSendNothing) {
  pc::LordRelation blocked;
  blocked.Nickname = "Ragnar";
  blocked.DstLordID = "lord-ragnar";
  core::GameData::MyTownInfo->BlockLordList = {blocked};
  std::string many;
  // The names run from lord0 to lord109 and then repeat lord0 to lord9: 120 typed but only 110
  // different. The maximum is 119, so the refusal appears only if counting comes before duplicates
  // are removed.
  for (int i = 0; i < 120; ++i) many += "lord" + std::to_string(i % 110) + " ";
  const struct {
    std::string receivers, notice;
  } cases[] = {
      {"Brenna Aldwin", Mail(10137)},
      {" , ", Mail(10138)},
      {"Brenna, Ragnar", Mail(10141)},
      {many, rules::LocalText("String_UI_Mail", 29, 119)},  // duplicates count too
  };
  // Each case gets a newly opened writer and a valid message, so only the receivers can cause the
  // refusal.
  for (const auto& c : cases) {
    ASSERT_NE(Write(c.receivers, "Hello"), nullptr);
    Press(kSend);
    EXPECT_TRUE(Shows(c.notice)) << c.receivers;
    ui_->ClosePopup(ui::PopupType::MailWrite);
  }
  // Checked once after the loop, so it covers the four cases together.
  EXPECT_TRUE(svc_.net.sent.empty());
}

TEST_F(MailWriteTest, AGroupGetsEachReceiverOnceThenTheLineAndTheConversation) {
  ASSERT_NE(Write("a, b, a", "Shall we ride?"), nullptr);
  Press(kSend);
  ASSERT_EQ(svc_.net.sent.size(), 1u);
  EXPECT_EQ(svc_.net.sent[0].command, CommandID::MakeQuillTalkGroupByNickname);
  auto req = svc_.net.Request<pc::ReqMakeQuillTalkGroupByNickname_data>(0);
  ASSERT_TRUE(req);
  // The typed a, b, a arrives as b, a, in the order RemoveDuplicateReceivers leaves it.
  EXPECT_EQ(*req->InviteLordNicknames, (std::vector<std::string>{"b", "a"}));

  auto made = std::make_shared<pc::RspMakeQuillTalkGroupByNickname_data>();
  made->GroupUUID = "group-9";
  // One of the two receivers fails, yet the message must still go out to the group.
  made->FailedLordNicknames = std::vector<std::string>{"b"};
  svc_.net.Reply(0, made);
  // The lords the server could not add are named.
  EXPECT_TRUE(Shows(rules::LocalText("String_UI_Mail", 10320, "b")));
  // The message waits for the group's reply. Only its own reply then leads to the third request,
  // which fetches the conversation.
  ASSERT_EQ(svc_.net.sent.size(), 2u);
  EXPECT_EQ(svc_.net.sent[1].command, CommandID::SendMessageToQuillTalkGroup);
  EXPECT_EQ(*svc_.net.Request<pc::ReqSendMessageToQuillTalkGroup_data>(1)->Msg, "Shall we ride?");
  svc_.net.Reply(1, std::make_shared<pc::RspSendMessageToQuillTalkGroup_data>());
  ASSERT_EQ(svc_.net.sent.size(), 3u);
  EXPECT_EQ(svc_.net.sent[2].command, CommandID::RecentMessageByQuillTalkGroup);
}

// Without the nickname road the typed names are looked up: an alliance member before a friend of
// the same name, and a name the player does not know is left out.
TEST_F(MailWriteTest, TypedNamesAreMembersThenFriendsAndUnknownNamesAreDropped) {
  auto alliance = std::make_shared<core::cMyAllianceInfo>();
  auto members = std::make_shared<pc::RspAllianceMemberPrivateList_data>();
  std::vector<pc::AllianceLordProfile> list(1);
  list[0].LordID = "lord-member-brenna";
  list[0].Nickname = "Brenna";
  members->List = list;
  alliance->AllianceMemberPrivateList_data = members;
  core::GameData::MyAllianceInfo = alliance;
  // The friend Brenna has a different ID from the member Brenna, so the ID in the request tells
  // which list won.
  for (const auto& [id, name] :
       {std::pair{"lord-friend-brenna", "Brenna"}, std::pair{"lord-friend-cedric", "Cedric"}}) {
    pc::LordRelation f;
    f.DstLordID = id;
    f.Nickname = name;
    core::GameData::MyTownInfo->FriendLordList.push_back(f);
  }
  auto* w = Write("Brenna, Cedric, Nobody", "Ride at dawn.");
  ASSERT_NE(w, nullptr);
  // With this off, the writer must resolve names to lord IDs itself and send the request that
  // takes IDs.
  w->checkMakeUseNickname = false;
  Press(kSend);
  ASSERT_EQ(svc_.net.Count(CommandID::MakeQuillTalkGroupByLordID), 1u) << Dump();
  // Reads the last request sent, so the group request must be the newest one.
  auto req = svc_.net.Request<pc::ReqMakeQuillTalkGroupByLordID_data>(svc_.net.sent.size() - 1);
  ASSERT_TRUE(req && req->InviteLordIDs);
  std::vector<std::string> ids = *req->InviteLordIDs;
  // Sorted because the order of the IDs is not part of what is tested.
  std::sort(ids.begin(), ids.end());
  EXPECT_EQ(ids, (std::vector<std::string>{"lord-friend-cedric", "lord-member-brenna"}));
}

TEST_F(MailWriteTest, TheChooserTicksUpToTheMaximumAndWritesTheReceivers) {
  std::vector<pc::LordRelation> friends;
  for (int i = 0; i < 20; ++i) {
    pc::LordRelation f;
    f.Nickname = "friend" + std::to_string(100 + i);
    f.DstLordID = "lord-f" + std::to_string(i);
    friends.push_back(f);
  }
  // The player is put in the friend list on purpose, to prove the chooser leaves that row out.
  pc::LordRelation me;
  me.Nickname = "Aldwin";
  me.DstLordID = "lord-me";
  friends.push_back(me);
  core::GameData::MyTownInfo->FriendLordList = friends;
  std::string typed;
  for (int i = 0; i < 110; ++i) typed += "typed" + std::to_string(i) + " ";
  auto* write = Write(typed, "");
  ASSERT_NE(write, nullptr);
  ui_->MakePopup(ui::PopupType::MailWriteChooseLord);
  Frames(2);
  auto* chooser =
      ui_->GetPopupObj<social::MailWriteChooseLordPopup>(ui::PopupType::MailWriteChooseLord);
  ASSERT_NE(chooser, nullptr);
  // The typed names count towards the maximum though none of them is a friend with a row here.
  EXPECT_EQ(chooser->GetSelectLordCount(), 110u);
  const std::string grid = "UI Root/MailWriteChooseLordPopup(Clone)/Scroll/Grid/";
  EXPECT_EQ(Dump().find(grid + "Aldwin"), std::string::npos);  // the player never shows

  // Tick all: the first 9 unticked rows, the rest refused without a notice.
  Press("UI Root/MailWriteChooseLordPopup(Clone)/ChooseAllButton");
  // 110 typed plus 9 ticked makes 119, so friend100 to friend108 are ticked and friend109 onwards
  // stay unticked.
  EXPECT_EQ(chooser->GetSelectLordCount(), 119u);
  EXPECT_FALSE(Shows(rules::LocalText("String_UI_Mail", 29, 119)));
  EXPECT_EQ(write->GetNickname().back(), "friend108");
  // At the maximum a tap is refused with the notice; an untick is always allowed.
  Press(grid + "friend115/Button");
  EXPECT_TRUE(Shows(rules::LocalText("String_UI_Mail", 29, 119)));
  Press(grid + "friend100/Button");
  EXPECT_EQ(chooser->GetSelectLordCount(), 118u);
  // An untick reaches the writer at once, keeping its list equal to the chooser's count.
  EXPECT_EQ(write->GetNickname().size(), 118u);
  EXPECT_TRUE(Shows("118/119"));
}

}  // namespace

// The plain letter's empty field names the length it takes, in both kinds of script.
TEST_F(MailWriteTest, ThePlainTextFieldNamesItsLimits) {
  social::MailWritePopup* w = Write("Brenna", "");
  ASSERT_NE(w, nullptr);
  // The expected text is built from the ranges 1 to 900 and 1 to 300, so changing a limit in the
  // writer must be matched here.
  EXPECT_EQ(w->messageInput->DefaultText(),
            rules::LocalText("String_UI_Mail", 10231, int64_t{1}, int64_t{900}, int64_t{1},
                             int64_t{300}));
}
