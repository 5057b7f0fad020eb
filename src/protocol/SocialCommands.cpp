/*
 * Gives the requests and replies declared in the header their one set of out-of-line definitions,
 * then lists the descriptors for code that walks them. Each CLIENT_RECORD_DEFINE line is handed
 * the same REC_ field list as the matching CLIENT_RECORD, so a field is edited only in the header.
 * Two constant tables in an unnamed namespace point at those descriptors, one flat and one paired
 * by command, and the two functions at the end expose them as read-only spans. A new command
 * therefore needs its two definitions here, two entries in the flat table and one row in the
 * paired table; nothing here cross-checks the tables.
 */
#include "protocol/SocialCommands.h"

#include <iterator>

namespace packet_client2continent {

// clang-format off
CLIENT_RECORD_DEFINE(ReqChangeNationByGoldCoin_data, REC_ReqChangeNationByGoldCoin_data)
CLIENT_RECORD_DEFINE(RspChangeNationByGoldCoin_data, REC_RspChangeNationByGoldCoin_data)
CLIENT_RECORD_DEFINE(ReqChangeNationByItem_data, REC_ReqChangeNationByItem_data)
CLIENT_RECORD_DEFINE(RspChangeNationByItem_data, REC_RspChangeNationByItem_data)
CLIENT_RECORD_DEFINE(ReqForwardChatListByRoom_data, REC_ReqForwardChatListByRoom_data)
CLIENT_RECORD_DEFINE(RspForwardChatListByRoom_data, REC_RspForwardChatListByRoom_data)
CLIENT_RECORD_DEFINE(ReqBackwardChatListByRoom_data, REC_ReqBackwardChatListByRoom_data)
CLIENT_RECORD_DEFINE(RspBackwardChatListByRoom_data, REC_RspBackwardChatListByRoom_data)
CLIENT_RECORD_DEFINE(ReqSendChat_data, REC_ReqSendChat_data)
CLIENT_RECORD_DEFINE(RspSendChat_data, REC_RspSendChat_data)
CLIENT_RECORD_DEFINE(ReqChangeChatRoom_data, REC_ReqChangeChatRoom_data)
CLIENT_RECORD_DEFINE(RspChangeChatRoom_data, REC_RspChangeChatRoom_data)
CLIENT_RECORD_DEFINE(ReqGetHornMessage_data, REC_ReqGetHornMessage_data)
CLIENT_RECORD_DEFINE(RspGetHornMessage_data, REC_RspGetHornMessage_data)
CLIENT_RECORD_DEFINE(ReqUseHornByItem_data, REC_ReqUseHornByItem_data)
CLIENT_RECORD_DEFINE(RspUseHornByItem_data, REC_RspUseHornByItem_data)
CLIENT_RECORD_DEFINE(ReqUseHornByGoldCoin_data, REC_ReqUseHornByGoldCoin_data)
CLIENT_RECORD_DEFINE(RspUseHornByGoldCoin_data, REC_RspUseHornByGoldCoin_data)
CLIENT_RECORD_DEFINE(ReqReportChatMessage_data, REC_ReqReportChatMessage_data)
CLIENT_RECORD_DEFINE(RspReportChatMessage_data, REC_RspReportChatMessage_data)
CLIENT_RECORD_DEFINE(ReqRecentMailList_data, REC_ReqRecentMailList_data)
CLIENT_RECORD_DEFINE(RspRecentMailList_data, REC_RspRecentMailList_data)
CLIENT_RECORD_DEFINE(ReqForwardMailList_data, REC_ReqForwardMailList_data)
CLIENT_RECORD_DEFINE(RspForwardMailList_data, REC_RspForwardMailList_data)
CLIENT_RECORD_DEFINE(ReqBackwardMailList_data, REC_ReqBackwardMailList_data)
CLIENT_RECORD_DEFINE(RspBackwardMailList_data, REC_RspBackwardMailList_data)
CLIENT_RECORD_DEFINE(ReqSetMailReadByUUID_data, REC_ReqSetMailReadByUUID_data)
CLIENT_RECORD_DEFINE(RspSetMailReadByUUID_data, REC_RspSetMailReadByUUID_data)
CLIENT_RECORD_DEFINE(ReqSetMailProtectedByDelete_data, REC_ReqSetMailProtectedByDelete_data)
CLIENT_RECORD_DEFINE(RspSetMailProtectedByDelete_data, REC_RspSetMailProtectedByDelete_data)
CLIENT_RECORD_DEFINE(ReqGetSharedMail_data, REC_ReqGetSharedMail_data)
CLIENT_RECORD_DEFINE(RspGetSharedMail_data, REC_RspGetSharedMail_data)
CLIENT_RECORD_DEFINE(ReqDeleteMailByUUID_data, REC_ReqDeleteMailByUUID_data)
CLIENT_RECORD_DEFINE(RspDeleteMailByUUID_data, REC_RspDeleteMailByUUID_data)
CLIENT_RECORD_DEFINE(ReqDeleteMailByCategory_data, REC_ReqDeleteMailByCategory_data)
CLIENT_RECORD_DEFINE(RspDeleteMailByCategory_data, REC_RspDeleteMailByCategory_data)
CLIENT_RECORD_DEFINE(ReqGetUnreadMailCount_data, REC_ReqGetUnreadMailCount_data)
CLIENT_RECORD_DEFINE(RspGetUnreadMailCount_data, REC_RspGetUnreadMailCount_data)
CLIENT_RECORD_DEFINE(ReqComposeMailUseLetter_data, REC_ReqComposeMailUseLetter_data)
CLIENT_RECORD_DEFINE(RspComposeMailUseLetter_data, REC_RspComposeMailUseLetter_data)
CLIENT_RECORD_DEFINE(ReqGetAttachedCommonRewardFromMail_data, REC_ReqGetAttachedCommonRewardFromMail_data)
CLIENT_RECORD_DEFINE(RspGetAttachedCommonRewardFromMail_data, REC_RspGetAttachedCommonRewardFromMail_data)
CLIENT_RECORD_DEFINE(ReqMakeQuillTalkGroupByLordID_data, REC_ReqMakeQuillTalkGroupByLordID_data)
CLIENT_RECORD_DEFINE(RspMakeQuillTalkGroupByLordID_data, REC_RspMakeQuillTalkGroupByLordID_data)
CLIENT_RECORD_DEFINE(ReqMakeQuillTalkGroupByNickname_data, REC_ReqMakeQuillTalkGroupByNickname_data)
CLIENT_RECORD_DEFINE(RspMakeQuillTalkGroupByNickname_data, REC_RspMakeQuillTalkGroupByNickname_data)
CLIENT_RECORD_DEFINE(ReqSendMessageToQuillTalkGroup_data, REC_ReqSendMessageToQuillTalkGroup_data)
CLIENT_RECORD_DEFINE(RspSendMessageToQuillTalkGroup_data, REC_RspSendMessageToQuillTalkGroup_data)
CLIENT_RECORD_DEFINE(ReqGetMyQuillTalkGroupList_data, REC_ReqGetMyQuillTalkGroupList_data)
CLIENT_RECORD_DEFINE(RspGetMyQuillTalkGroupList_data, REC_RspGetMyQuillTalkGroupList_data)
CLIENT_RECORD_DEFINE(ReqRecentMessageByQuillTalkGroup_data, REC_ReqRecentMessageByQuillTalkGroup_data)
CLIENT_RECORD_DEFINE(RspRecentMessageByQuillTalkGroup_data, REC_RspRecentMessageByQuillTalkGroup_data)
CLIENT_RECORD_DEFINE(ReqForwardMessageByQuillTalkGroup_data, REC_ReqForwardMessageByQuillTalkGroup_data)
CLIENT_RECORD_DEFINE(RspForwardMessageByQuillTalkGroup_data, REC_RspForwardMessageByQuillTalkGroup_data)
CLIENT_RECORD_DEFINE(ReqBackwardMessageByQuillTalkGroup_data, REC_ReqBackwardMessageByQuillTalkGroup_data)
CLIENT_RECORD_DEFINE(RspBackwardMessageByQuillTalkGroup_data, REC_RspBackwardMessageByQuillTalkGroup_data)
CLIENT_RECORD_DEFINE(ReqReadQuillTalkGroupMessage_data, REC_ReqReadQuillTalkGroupMessage_data)
CLIENT_RECORD_DEFINE(RspReadQuillTalkGroupMessage_data, REC_RspReadQuillTalkGroupMessage_data)
CLIENT_RECORD_DEFINE(ReqLeaveQuillTalkGroup_data, REC_ReqLeaveQuillTalkGroup_data)
CLIENT_RECORD_DEFINE(RspLeaveQuillTalkGroup_data, REC_RspLeaveQuillTalkGroup_data)
CLIENT_RECORD_DEFINE(ReqGetLordRelationList_data, REC_ReqGetLordRelationList_data)
CLIENT_RECORD_DEFINE(RspGetLordRelationList_data, REC_RspGetLordRelationList_data)
CLIENT_RECORD_DEFINE(ReqAddLordRelation_data, REC_ReqAddLordRelation_data)
CLIENT_RECORD_DEFINE(RspAddLordRelation_data, REC_RspAddLordRelation_data)
CLIENT_RECORD_DEFINE(ReqDelLordRelation_data, REC_ReqDelLordRelation_data)
CLIENT_RECORD_DEFINE(RspDelLordRelation_data, REC_RspDelLordRelation_data)
CLIENT_RECORD_DEFINE(ReqDelLordRelationList_data, REC_ReqDelLordRelationList_data)
CLIENT_RECORD_DEFINE(RspDelLordRelationList_data, REC_RspDelLordRelationList_data)
CLIENT_RECORD_DEFINE(ReqGetRecommendFriendList_data, REC_ReqGetRecommendFriendList_data)
CLIENT_RECORD_DEFINE(RspGetRecommendFriendList_data, REC_RspGetRecommendFriendList_data)
CLIENT_RECORD_DEFINE(ReqGetPortraitInfo_data, REC_ReqGetPortraitInfo_data)
CLIENT_RECORD_DEFINE(RspGetPortraitInfo_data, REC_RspGetPortraitInfo_data)
CLIENT_RECORD_DEFINE(ReqGetPortraitInfoList_data, REC_ReqGetPortraitInfoList_data)
CLIENT_RECORD_DEFINE(RspGetPortraitInfoList_data, REC_RspGetPortraitInfoList_data)
CLIENT_RECORD_DEFINE(ReqSetPortrait_data, REC_ReqSetPortrait_data)
CLIENT_RECORD_DEFINE(RspSetPortrait_data, REC_RspSetPortrait_data)
CLIENT_RECORD_DEFINE(ReqDeletePortrait_data, REC_ReqDeletePortrait_data)
CLIENT_RECORD_DEFINE(RspDeletePortrait_data, REC_RspDeletePortrait_data)
CLIENT_RECORD_DEFINE(ReqReportPortrait_data, REC_ReqReportPortrait_data)
CLIENT_RECORD_DEFINE(RspReportPortrait_data, REC_RspReportPortrait_data)
CLIENT_RECORD_DEFINE(ReqGetPortraitData_data, REC_ReqGetPortraitData_data)
CLIENT_RECORD_DEFINE(RspGetPortraitData_data, REC_RspGetPortraitData_data)
// clang-format on

}  // namespace packet_client2continent

namespace protocol {
namespace {

using namespace ::packet_client2continent;

// Flat list of the descriptors, request first and its reply right after, in the same order as
// kCommands. Row i of kCommands therefore matches entries 2i and 2i + 1 here: SendChat is row 4,
// so its request is entry 8 and its reply entry 9. Insert new records as a pair at the matching
// place to keep that arithmetic true. The entries are addresses of static members, which are
// constant expressions, so the table is filled at compile time and does not depend on the order in
// which source files are initialised. A record left out still compiles but is missed by whoever
// walks this list.
constexpr const ::base::RecordDesc* kRecords[] = {
    &ReqChangeNationByGoldCoin_data::kClientRecordDesc,
    &RspChangeNationByGoldCoin_data::kClientRecordDesc,
    &ReqChangeNationByItem_data::kClientRecordDesc,
    &RspChangeNationByItem_data::kClientRecordDesc,
    &ReqForwardChatListByRoom_data::kClientRecordDesc,
    &RspForwardChatListByRoom_data::kClientRecordDesc,
    &ReqBackwardChatListByRoom_data::kClientRecordDesc,
    &RspBackwardChatListByRoom_data::kClientRecordDesc,
    &ReqSendChat_data::kClientRecordDesc,
    &RspSendChat_data::kClientRecordDesc,
    &ReqChangeChatRoom_data::kClientRecordDesc,
    &RspChangeChatRoom_data::kClientRecordDesc,
    &ReqGetHornMessage_data::kClientRecordDesc,
    &RspGetHornMessage_data::kClientRecordDesc,
    &ReqUseHornByItem_data::kClientRecordDesc,
    &RspUseHornByItem_data::kClientRecordDesc,
    &ReqUseHornByGoldCoin_data::kClientRecordDesc,
    &RspUseHornByGoldCoin_data::kClientRecordDesc,
    &ReqReportChatMessage_data::kClientRecordDesc,
    &RspReportChatMessage_data::kClientRecordDesc,
    &ReqRecentMailList_data::kClientRecordDesc,
    &RspRecentMailList_data::kClientRecordDesc,
    &ReqForwardMailList_data::kClientRecordDesc,
    &RspForwardMailList_data::kClientRecordDesc,
    &ReqBackwardMailList_data::kClientRecordDesc,
    &RspBackwardMailList_data::kClientRecordDesc,
    &ReqSetMailReadByUUID_data::kClientRecordDesc,
    &RspSetMailReadByUUID_data::kClientRecordDesc,
    &ReqSetMailProtectedByDelete_data::kClientRecordDesc,
    &RspSetMailProtectedByDelete_data::kClientRecordDesc,
    &ReqGetSharedMail_data::kClientRecordDesc,
    &RspGetSharedMail_data::kClientRecordDesc,
    &ReqDeleteMailByUUID_data::kClientRecordDesc,
    &RspDeleteMailByUUID_data::kClientRecordDesc,
    &ReqDeleteMailByCategory_data::kClientRecordDesc,
    &RspDeleteMailByCategory_data::kClientRecordDesc,
    &ReqGetUnreadMailCount_data::kClientRecordDesc,
    &RspGetUnreadMailCount_data::kClientRecordDesc,
    &ReqComposeMailUseLetter_data::kClientRecordDesc,
    &RspComposeMailUseLetter_data::kClientRecordDesc,
    &ReqGetAttachedCommonRewardFromMail_data::kClientRecordDesc,
    &RspGetAttachedCommonRewardFromMail_data::kClientRecordDesc,
    &ReqMakeQuillTalkGroupByLordID_data::kClientRecordDesc,
    &RspMakeQuillTalkGroupByLordID_data::kClientRecordDesc,
    &ReqMakeQuillTalkGroupByNickname_data::kClientRecordDesc,
    &RspMakeQuillTalkGroupByNickname_data::kClientRecordDesc,
    &ReqSendMessageToQuillTalkGroup_data::kClientRecordDesc,
    &RspSendMessageToQuillTalkGroup_data::kClientRecordDesc,
    &ReqGetMyQuillTalkGroupList_data::kClientRecordDesc,
    &RspGetMyQuillTalkGroupList_data::kClientRecordDesc,
    &ReqRecentMessageByQuillTalkGroup_data::kClientRecordDesc,
    &RspRecentMessageByQuillTalkGroup_data::kClientRecordDesc,
    &ReqForwardMessageByQuillTalkGroup_data::kClientRecordDesc,
    &RspForwardMessageByQuillTalkGroup_data::kClientRecordDesc,
    &ReqBackwardMessageByQuillTalkGroup_data::kClientRecordDesc,
    &RspBackwardMessageByQuillTalkGroup_data::kClientRecordDesc,
    &ReqReadQuillTalkGroupMessage_data::kClientRecordDesc,
    &RspReadQuillTalkGroupMessage_data::kClientRecordDesc,
    &ReqLeaveQuillTalkGroup_data::kClientRecordDesc,
    &RspLeaveQuillTalkGroup_data::kClientRecordDesc,
    &ReqGetLordRelationList_data::kClientRecordDesc,
    &RspGetLordRelationList_data::kClientRecordDesc,
    &ReqAddLordRelation_data::kClientRecordDesc,
    &RspAddLordRelation_data::kClientRecordDesc,
    &ReqDelLordRelation_data::kClientRecordDesc,
    &RspDelLordRelation_data::kClientRecordDesc,
    &ReqDelLordRelationList_data::kClientRecordDesc,
    &RspDelLordRelationList_data::kClientRecordDesc,
    &ReqGetRecommendFriendList_data::kClientRecordDesc,
    &RspGetRecommendFriendList_data::kClientRecordDesc,
    &ReqGetPortraitInfo_data::kClientRecordDesc,
    &RspGetPortraitInfo_data::kClientRecordDesc,
    &ReqGetPortraitInfoList_data::kClientRecordDesc,
    &RspGetPortraitInfoList_data::kClientRecordDesc,
    &ReqSetPortrait_data::kClientRecordDesc,
    &RspSetPortrait_data::kClientRecordDesc,
    &ReqDeletePortrait_data::kClientRecordDesc,
    &RspDeletePortrait_data::kClientRecordDesc,
    &ReqReportPortrait_data::kClientRecordDesc,
    &RspReportPortrait_data::kClientRecordDesc,
    &ReqGetPortraitData_data::kClientRecordDesc,
    &RspGetPortraitData_data::kClientRecordDesc,
};

// The same descriptors grouped by command, 41 rows for the 82 entries of kRecords. The name is the
// part shared by both types: SendChat stands for ReqSendChat_data and RspSendChat_data. It is
// typed by hand, so a misspelt name compiles without complaint. Both pointers in a row have the
// same type, so swapping request and reply compiles as well; keep the request first, as the
// members of CommandRecords are ordered. The names are string literals and the descriptors are
// static members, so a copied row stays usable for the life of the program and owns nothing.
constexpr CommandRecords kCommands[] = {
    {"ChangeNationByGoldCoin", &ReqChangeNationByGoldCoin_data::kClientRecordDesc,
     &RspChangeNationByGoldCoin_data::kClientRecordDesc},
    {"ChangeNationByItem", &ReqChangeNationByItem_data::kClientRecordDesc,
     &RspChangeNationByItem_data::kClientRecordDesc},
    {"ForwardChatListByRoom", &ReqForwardChatListByRoom_data::kClientRecordDesc,
     &RspForwardChatListByRoom_data::kClientRecordDesc},
    {"BackwardChatListByRoom", &ReqBackwardChatListByRoom_data::kClientRecordDesc,
     &RspBackwardChatListByRoom_data::kClientRecordDesc},
    {"SendChat", &ReqSendChat_data::kClientRecordDesc, &RspSendChat_data::kClientRecordDesc},
    {"ChangeChatRoom", &ReqChangeChatRoom_data::kClientRecordDesc,
     &RspChangeChatRoom_data::kClientRecordDesc},
    {"GetHornMessage", &ReqGetHornMessage_data::kClientRecordDesc,
     &RspGetHornMessage_data::kClientRecordDesc},
    {"UseHornByItem", &ReqUseHornByItem_data::kClientRecordDesc,
     &RspUseHornByItem_data::kClientRecordDesc},
    {"UseHornByGoldCoin", &ReqUseHornByGoldCoin_data::kClientRecordDesc,
     &RspUseHornByGoldCoin_data::kClientRecordDesc},
    {"ReportChatMessage", &ReqReportChatMessage_data::kClientRecordDesc,
     &RspReportChatMessage_data::kClientRecordDesc},
    {"RecentMailList", &ReqRecentMailList_data::kClientRecordDesc,
     &RspRecentMailList_data::kClientRecordDesc},
    {"ForwardMailList", &ReqForwardMailList_data::kClientRecordDesc,
     &RspForwardMailList_data::kClientRecordDesc},
    {"BackwardMailList", &ReqBackwardMailList_data::kClientRecordDesc,
     &RspBackwardMailList_data::kClientRecordDesc},
    {"SetMailReadByUUID", &ReqSetMailReadByUUID_data::kClientRecordDesc,
     &RspSetMailReadByUUID_data::kClientRecordDesc},
    {"SetMailProtectedByDelete", &ReqSetMailProtectedByDelete_data::kClientRecordDesc,
     &RspSetMailProtectedByDelete_data::kClientRecordDesc},
    {"GetSharedMail", &ReqGetSharedMail_data::kClientRecordDesc,
     &RspGetSharedMail_data::kClientRecordDesc},
    {"DeleteMailByUUID", &ReqDeleteMailByUUID_data::kClientRecordDesc,
     &RspDeleteMailByUUID_data::kClientRecordDesc},
    {"DeleteMailByCategory", &ReqDeleteMailByCategory_data::kClientRecordDesc,
     &RspDeleteMailByCategory_data::kClientRecordDesc},
    {"GetUnreadMailCount", &ReqGetUnreadMailCount_data::kClientRecordDesc,
     &RspGetUnreadMailCount_data::kClientRecordDesc},
    {"ComposeMailUseLetter", &ReqComposeMailUseLetter_data::kClientRecordDesc,
     &RspComposeMailUseLetter_data::kClientRecordDesc},
    {"GetAttachedCommonRewardFromMail", &ReqGetAttachedCommonRewardFromMail_data::kClientRecordDesc,
     &RspGetAttachedCommonRewardFromMail_data::kClientRecordDesc},
    {"MakeQuillTalkGroupByLordID", &ReqMakeQuillTalkGroupByLordID_data::kClientRecordDesc,
     &RspMakeQuillTalkGroupByLordID_data::kClientRecordDesc},
    {"MakeQuillTalkGroupByNickname", &ReqMakeQuillTalkGroupByNickname_data::kClientRecordDesc,
     &RspMakeQuillTalkGroupByNickname_data::kClientRecordDesc},
    {"SendMessageToQuillTalkGroup", &ReqSendMessageToQuillTalkGroup_data::kClientRecordDesc,
     &RspSendMessageToQuillTalkGroup_data::kClientRecordDesc},
    {"GetMyQuillTalkGroupList", &ReqGetMyQuillTalkGroupList_data::kClientRecordDesc,
     &RspGetMyQuillTalkGroupList_data::kClientRecordDesc},
    {"RecentMessageByQuillTalkGroup", &ReqRecentMessageByQuillTalkGroup_data::kClientRecordDesc,
     &RspRecentMessageByQuillTalkGroup_data::kClientRecordDesc},
    {"ForwardMessageByQuillTalkGroup", &ReqForwardMessageByQuillTalkGroup_data::kClientRecordDesc,
     &RspForwardMessageByQuillTalkGroup_data::kClientRecordDesc},
    {"BackwardMessageByQuillTalkGroup", &ReqBackwardMessageByQuillTalkGroup_data::kClientRecordDesc,
     &RspBackwardMessageByQuillTalkGroup_data::kClientRecordDesc},
    {"ReadQuillTalkGroupMessage", &ReqReadQuillTalkGroupMessage_data::kClientRecordDesc,
     &RspReadQuillTalkGroupMessage_data::kClientRecordDesc},
    {"LeaveQuillTalkGroup", &ReqLeaveQuillTalkGroup_data::kClientRecordDesc,
     &RspLeaveQuillTalkGroup_data::kClientRecordDesc},
    {"GetLordRelationList", &ReqGetLordRelationList_data::kClientRecordDesc,
     &RspGetLordRelationList_data::kClientRecordDesc},
    {"AddLordRelation", &ReqAddLordRelation_data::kClientRecordDesc,
     &RspAddLordRelation_data::kClientRecordDesc},
    {"DelLordRelation", &ReqDelLordRelation_data::kClientRecordDesc,
     &RspDelLordRelation_data::kClientRecordDesc},
    {"DelLordRelationList", &ReqDelLordRelationList_data::kClientRecordDesc,
     &RspDelLordRelationList_data::kClientRecordDesc},
    {"GetRecommendFriendList", &ReqGetRecommendFriendList_data::kClientRecordDesc,
     &RspGetRecommendFriendList_data::kClientRecordDesc},
    {"GetPortraitInfo", &ReqGetPortraitInfo_data::kClientRecordDesc,
     &RspGetPortraitInfo_data::kClientRecordDesc},
    {"GetPortraitInfoList", &ReqGetPortraitInfoList_data::kClientRecordDesc,
     &RspGetPortraitInfoList_data::kClientRecordDesc},
    {"SetPortrait", &ReqSetPortrait_data::kClientRecordDesc,
     &RspSetPortrait_data::kClientRecordDesc},
    {"DeletePortrait", &ReqDeletePortrait_data::kClientRecordDesc,
     &RspDeletePortrait_data::kClientRecordDesc},
    {"ReportPortrait", &ReqReportPortrait_data::kClientRecordDesc,
     &RspReportPortrait_data::kClientRecordDesc},
    {"GetPortraitData", &ReqGetPortraitData_data::kClientRecordDesc,
     &RspGetPortraitData_data::kClientRecordDesc},
};

}  // namespace

// Returns a view of kRecords without copying. The span takes its length from the array type, so
// adding an entry needs no count to be updated, and the array's static storage keeps the view
// valid for as long as the program runs. Both consts matter: callers can neither replace an entry
// nor change a descriptor through it. Use this when requests and replies are treated alike, since
// an entry carries no command name or direction beyond what its descriptor holds.
std::span<const ::base::RecordDesc* const> SocialCommandsRecords() noexcept { return kRecords; }

// Returns a view of kCommands on the same terms: no allocation, length deduced from the array,
// valid for the whole run. Use it when a request has to be matched with its reply or with a
// command name. The rows follow the order of the table, which is grouped by subject and not sorted
// by name, so finding one command means a linear scan.
std::span<const CommandRecords> SocialCommands() noexcept { return kCommands; }

}  // namespace protocol
