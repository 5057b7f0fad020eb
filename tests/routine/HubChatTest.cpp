// The chat family through the hub: a recent page that pulls older ones until the room holds a
// page or its history ends, and a failed load that leaves nothing for the next one.
#include "HubItemFixture.h"
#include "core/ChattingInfo.h"
#include "protocol/DataLoadCommands.h"
#include "protocol/SocialCommands.h"
#include "protocol/SocialRecords.h"
#include "support/ConstValues.h"
#include "tables/DataTables.h"
#include "tables/groups/ChatingTable.h"
#include "tables/groups/ConstValueTable.h"
#include "core/MyAllianceInfo.h"
#include "protocol/AdminCommands.h"
#include "protocol/AllianceRecords.h"
#include "routine/HubAccess.h"
#include "routine/march/HubFieldRally.h"
#include "routine/social/HubChat.h"

namespace hubtest {
namespace {

using nDataTables::ChattingType;

std::vector<pc::ChattingMessage> ChatPage(int64_t from, int count) {
  std::vector<pc::ChattingMessage> lines;
  for (int i = 0; i < count; ++i) {
    pc::ChattingMessage m;
    m.ID = from + i;
    m.ChatMessageType = 1;
    m.Msg = "hello";
    m.Nickname = "Brenna";
    lines.push_back(m);
  }
  return lines;
}

// Chat lines of one local day carry one divider: a page of n lines holds n + 1 entries.
template <class Rsp>
std::shared_ptr<Rsp> ChatReply(int64_t from, int count) {
  auto rsp = std::make_shared<Rsp>();
  rsp->Chats = ChatPage(from, count);
  return rsp;
}

struct ChatCase {
  const char* name;
  int recentLines;    // lines of the recent page (one divider comes with them)
  int backwardPages;  // backward requests expected
};

TEST_F(HubTest, ARecentPageOfAFullPagePullsNothingElseOneBackwardPageFillsTheRest) {
  // 19 lines and their divider are exactly a page; 18 or 20 lines are not.
  for (const ChatCase c : {ChatCase{"exactly a page", 19, 0}, ChatCase{"one short", 18, 1},
                           ChatCase{"one over", 20, 1}}) {
    SCOPED_TRACE(c.name);
    svc_.net.sent.clear();
    int done = 0;
    hub_->ReqRecentChatListByRoom(ChattingType::CTT_Continent, [&done] { ++done; });
    ASSERT_EQ(svc_.net.sent.size(), 1u);
    svc_.net.Reply(0, ChatReply<pc::RspRecentChatListByRoom_data>(100, c.recentLines));
    ASSERT_EQ(svc_.net.sent.size(), 1u + c.backwardPages);
    if (c.backwardPages) {
      const auto req = svc_.net.Request<pc::ReqBackwardChatListByRoom_data>(1);
      ASSERT_NE(req, nullptr);
      EXPECT_EQ(req->BaseChatID, 100);  // from the first known id
      EXPECT_EQ(done, 0);
      // Older lines fill the room past a page: the load ends without another page.
      svc_.net.Reply(1, ChatReply<pc::RspBackwardChatListByRoom_data>(70, 30));
      EXPECT_EQ(svc_.net.sent.size(), 2u);
    }
    EXPECT_EQ(done, 1);
  }
}

TEST_F(HubTest, BackwardPagesStopAtTheEndMarkerOfAShortPage) {
  hub_->ReqRecentChatListByRoom(ChattingType::CTT_Alliance);
  svc_.net.Reply(0, ChatReply<pc::RspRecentChatListByRoom_data>(100, 2));
  ASSERT_EQ(svc_.net.sent.size(), 2u);
  svc_.net.Reply(1, ChatReply<pc::RspBackwardChatListByRoom_data>(97, 3));
  // Four entries, fewer than a page: the history ends and no further page is asked for.
  EXPECT_EQ(svc_.net.sent.size(), 2u);
  const auto& info = *core::GameData::ChattingInfo;
  EXPECT_TRUE(info.HasEndMarker(ChattingType::CTT_Alliance));
  EXPECT_EQ(info.chattingFirstAndLastID.at(ChattingType::CTT_Alliance)[0],
            std::numeric_limits<int64_t>::min());
}

TEST_F(HubTest, ABackwardPageThatBringsNothingOlderEndsTheLoad) {
  // Garrick is blocked: a full page of his lines is dropped whole, and its ids are no older than
  // what the room knows, so asking again from the same id would bring the same page for ever.
  pc::LordRelation block;
  block.Nickname = "Garrick";
  block.RelTime = -1;
  core::GameData::MyTownInfo->BlockLordList.push_back(block);
  int done = 0;
  hub_->ReqRecentChatListByRoom(ChattingType::CTT_Continent, [&done] { ++done; });
  svc_.net.Reply(0, ChatReply<pc::RspRecentChatListByRoom_data>(100, 2));
  ASSERT_EQ(svc_.net.sent.size(), 2u);
  auto again = ChatReply<pc::RspBackwardChatListByRoom_data>(102, 25);
  for (auto& line : *again->Chats) line.Nickname = "Garrick";
  svc_.net.Reply(1, again);
  EXPECT_EQ(svc_.net.sent.size(), 2u);
  EXPECT_EQ(done, 1);
  core::GameData::MyTownInfo->BlockLordList.clear();
}

TEST_F(HubTest, AFailedRecentLoadLeavesNoContinuationForTheNext) {
  int first = 0, second = 0;
  hub_->ReqRecentChatListByRoom(ChattingType::CTT_Continent, [&first] { ++first; });
  auto failed = std::make_shared<pc::RspRecentChatListByRoom_data>();
  failed->Error = nDataTables::ErrorCode::EC_Apifail;
  svc_.net.Reply(0, failed);
  hub_->ReqRecentChatListByRoom(ChattingType::CTT_Continent, [&second] { ++second; });
  svc_.net.Reply(1, ChatReply<pc::RspRecentChatListByRoom_data>(100, 19));
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
}

// A sticker's cool-down ends a few seconds after the last one, at any server tick: near the end
// of the tick's range the end saturates, so a second sticker is still refused.
TEST_F(HubTest, AStickerCoolDownHoldsAtTheEndOfTheServerClock) {
  test::InstallConstInt(nDataTables::ConstValueType::CVT_ChatSendCoolTime, 30);
  for (const int64_t tick :
       {int64_t{1'000'000'000'000}, std::numeric_limits<int64_t>::max() - 1'000'000'000}) {
    SCOPED_TRACE(tick);
    core::GameData::ChattingInfo = std::make_shared<core::cChattingInfo>();
    svc_.net.tick = tick;
    svc_.net.sent.clear();
    for (int i = 0; i < 2; ++i)
      hub_->ReqSendChat(ChattingType::CTT_Continent,
                        nDataTables::ChattingMessageType::CMT_UserMessage, "(sticker)", true,
                        [] {});
    EXPECT_EQ(svc_.net.Count(CommandID::SendChat), 1);
  }
  datatables::DataTables::instance().Reset();
}

// A reported line is sent with its lord, thanked for, and counted.
TEST_F(HubTest, AReportedLineIsThankedForAndCounted) {
  svc_.localization.texts[{"String_UI_Chatting", 40023}] = "Thank you for your report.";
  core::GameData::ChattingInfo = std::make_shared<core::cChattingInfo>();
  hub_->ReqReportChatMessage("lord-friend-1", "buy gold here");
  ASSERT_EQ(svc_.net.Count(CommandID::ReportChatMessage), 1u);
  const auto req = svc_.net.Request<pc::ReqReportChatMessage_data>(0);
  EXPECT_EQ(req->LordID, "lord-friend-1");
  EXPECT_EQ(req->ChatMessage, "buy gold here");
  EXPECT_EQ(core::GameData::ChattingInfo->ReportMessageCount, 0);
  svc_.net.Reply(0, std::make_shared<pc::RspReportChatMessage_data>());
  EXPECT_EQ(svc_.popups.Last(), "notify:Thank you for your report.");
  EXPECT_EQ(core::GameData::ChattingInfo->ReportMessageCount, 1);
}

// A building level is announced to the alliance only when the mapping has its row.
TEST_F(HubTest, ABuildingLevelWithoutAMappingRowPostsNothing) {
  auto chat = std::make_shared<nDataTables::cChatingTable>();
  nDataTables::cCastleLvUpChatting_Mapping row;
  row.BuildingType = nDataTables::BuildingType::BT_Castle;
  row.BuildingLevel = 5;
  row.ChattingMessageType = static_cast<nDataTables::ChattingMessageType>(20);
  chat->CastleLvUpChatting_Mapping = {row};
  datatables::Install(chat);
  auto& mine = core::GameData::MyAllianceInfo;
  if (!mine) mine = std::make_shared<core::cMyAllianceInfo>();
  mine->MyAllianceInfo_data = std::make_shared<pc::RspGetMyAllianceInfo_data>();
  mine->MyAllianceInfo_data->Info = std::make_shared<pc::MyAllianceInfo>();
  auto* hub = routine::Hub<routine::HubChat>();
  // Outside an alliance even a mapped level posts nothing.
  hub->ChattingShareLevel(nDataTables::BuildingType::BT_Castle, 5);
  EXPECT_EQ(svc_.net.Count(CommandID::SendChat), 0u);
  mine->MyAllianceInfo_data->Info->MyAlliance = std::make_shared<pc::AllianceInfo4Join>();
  mine->MyAllianceInfo_data->Info->MyAlliance->UUID = "al-1";
  hub->ChattingShareLevel(nDataTables::BuildingType::BT_Castle, 4);
  hub->ChattingShareLevel(nDataTables::BuildingType::BT_Gate, 5);
  EXPECT_EQ(svc_.net.Count(CommandID::SendChat), 0u);
  hub->ChattingShareLevel(nDataTables::BuildingType::BT_Castle, 5);
  ASSERT_EQ(svc_.net.Count(CommandID::SendChat), 1u);
  EXPECT_EQ(svc_.net.Request<pc::ReqSendChat_data>(0)->ChatMessageType, 20);
}

// A rally call goes to the alliance room as its target's mapped type; a target without a row
// posts nothing.
TEST_F(HubTest, ARallyOnATargetWithoutAMappingRowPostsNothing) {
  auto chat = std::make_shared<nDataTables::cChatingTable>();
  nDataTables::cJoinMultiMarchChatting_Mapping row;
  row.FieldObjType = nDataTables::FieldObjType::FO_Town;
  row.ChattingMessageType = nDataTables::ChattingMessageType::CMT_AllianceCallofTownMultiMarchJoin;
  chat->JoinMultiMarchChatting_Mapping = {row};
  datatables::Install(chat);
  auto* rally = routine::Hub<routine::HubFieldRally>();
  rally->SendRallyMarchShareChatting({510, 490}, nDataTables::FieldObjType::FO_Palace, "", "");
  EXPECT_EQ(svc_.net.Count(CommandID::SendChat), 0u);
  rally->SendRallyMarchShareChatting({510, 490}, nDataTables::FieldObjType::FO_Town, "Garrick",
                                     "Iron Oath");
  ASSERT_EQ(svc_.net.Count(CommandID::SendChat), 1u);
  const auto sent = svc_.net.Request<pc::ReqSendChat_data>(0);
  EXPECT_EQ(sent->ChatMessageType,
            static_cast<uint16_t>(
                nDataTables::ChattingMessageType::CMT_AllianceCallofTownMultiMarchJoin));
  EXPECT_EQ(sent->ChatType, static_cast<uint16_t>(nDataTables::ChattingType::CTT_Alliance));
}

using HubHornTest = HubItemFixture;

TEST_F(HubHornTest, AHornNoticeNeedsAHornAndSpendsOne) {
  svc_.localization.texts[{"String_UI_Chatting", 40069}] = "You have no horn to announce with.";
  const auto horn = static_cast<uint16_t>(nDataTables::ItemType::IT_Notification_Horn);
  hub_->ReqUseHornByItem("Riders gather tonight");
  EXPECT_EQ(svc_.popups.Last(), "notify:You have no horn to announce with.");
  EXPECT_EQ(svc_.net.Count(CommandID::UseHornByItem), 0);

  items_->Item_List.emplace_back();
  items_->Item_List.back().ItemTypeNum = nDataTables::ItemType::IT_Notification_Horn;
  items_->Item_List.back().InventoryLocationType =
      nDataTables::InventoryLocationType::ILT_Inventory;
  Install();
  Hold(horn, 2);
  hub_->ReqUseHornByItem("Riders gather tonight");
  ASSERT_EQ(svc_.net.Count(CommandID::UseHornByItem), 1);
  EXPECT_EQ(svc_.net.sent.back().record.As<pc::ReqUseHornByItem_data>()->Msg,
            "Riders gather tonight");
  svc_.net.Reply(svc_.net.sent.size() - 1, std::make_shared<pc::RspUseHornByItem_data>());
  EXPECT_EQ(Held(horn), 1);
}

}  // namespace
}  // namespace hubtest
