// Requests and replies of chat, mail, the messenger, relations and portraits.
//
// A request `Req<Command>_data` and its reply `Rsp<Command>_data` per command; a reply's `Error`
// travels as the member's name; strings, lists and records a sender leaves alone go out as nil,
// an empty array and a map of defaults. See base/Record.h for the declaration form.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/Record.h"
#include "protocol/CoreRecords.h"
#include "protocol/SocialRecords.h"
#include "tables/enums/SystemEnums.h"

namespace packet_client2continent {

// clang-format off

#define REC_ReqChangeNationByGoldCoin_data(F) \
  F(uint16_t, Nation, NONE)
// Declares the record from the field list just above; the source file passes the same list to
// CLIENT_RECORD_DEFINE. Each F entry gives type, member name and a flag. In this header BYNAME
// marks the Error members, EMPTY the optional vectors, NEW the shared_ptr records, and SECRET the
// Msg of ComposeMailUseLetter and SendMessageToQuillTalkGroup; the rest, Nation included, use
// NONE. Every line of a list but the last must end in a backslash, or the macro stops early. A
// type with a comma outside parentheses, such as a two-argument template, would be split into
// extra macro arguments.
CLIENT_RECORD(ReqChangeNationByGoldCoin_data, REC_ReqChangeNationByGoldCoin_data)

#define REC_RspChangeNationByGoldCoin_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspChangeNationByGoldCoin_data, REC_RspChangeNationByGoldCoin_data)

#define REC_ReqChangeNationByItem_data(F) \
  F(uint16_t, Nation, NONE)
CLIENT_RECORD(ReqChangeNationByItem_data, REC_ReqChangeNationByItem_data)

#define REC_RspChangeNationByItem_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspChangeNationByItem_data, REC_RspChangeNationByItem_data)

#define REC_ReqForwardChatListByRoom_data(F) \
  F(uint16_t, ChatType, NONE) \
  F(int64_t, BaseChatID, NONE)
CLIENT_RECORD(ReqForwardChatListByRoom_data, REC_ReqForwardChatListByRoom_data)

#define REC_RspForwardChatListByRoom_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::optional<std::vector<::packet_client2continent::ChattingMessage>>, Chats, EMPTY)
CLIENT_RECORD(RspForwardChatListByRoom_data, REC_RspForwardChatListByRoom_data)

#define REC_ReqBackwardChatListByRoom_data(F) \
  F(uint16_t, ChatType, NONE) \
  F(int64_t, BaseChatID, NONE)
CLIENT_RECORD(ReqBackwardChatListByRoom_data, REC_ReqBackwardChatListByRoom_data)

#define REC_RspBackwardChatListByRoom_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::optional<std::vector<::packet_client2continent::ChattingMessage>>, Chats, EMPTY)
CLIENT_RECORD(RspBackwardChatListByRoom_data, REC_RspBackwardChatListByRoom_data)

#define REC_ReqSendChat_data(F) \
  F(uint16_t, ChatType, NONE) \
  F(uint16_t, ChatMessageType, NONE) \
  F(std::optional<std::string>, Chat, NONE)
CLIENT_RECORD(ReqSendChat_data, REC_ReqSendChat_data)

#define REC_RspSendChat_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspSendChat_data, REC_RspSendChat_data)

#define REC_ReqChangeChatRoom_data(F) \
  F(int32_t, RoomNumber, NONE)
CLIENT_RECORD(ReqChangeChatRoom_data, REC_ReqChangeChatRoom_data)

#define REC_RspChangeChatRoom_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspChangeChatRoom_data, REC_RspChangeChatRoom_data)

#define REC_ReqGetHornMessage_data(F) \
  F(uint8_t, Dummy, NONE)
CLIENT_RECORD(ReqGetHornMessage_data, REC_ReqGetHornMessage_data)

#define REC_RspGetHornMessage_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::shared_ptr<::packet_client2continent::HornMessage>, HornMsg, NEW)
CLIENT_RECORD(RspGetHornMessage_data, REC_RspGetHornMessage_data)

#define REC_ReqUseHornByItem_data(F) \
  F(std::optional<std::string>, Msg, NONE)
CLIENT_RECORD(ReqUseHornByItem_data, REC_ReqUseHornByItem_data)

#define REC_RspUseHornByItem_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspUseHornByItem_data, REC_RspUseHornByItem_data)

#define REC_ReqUseHornByGoldCoin_data(F) \
  F(std::optional<std::string>, Msg, NONE)
CLIENT_RECORD(ReqUseHornByGoldCoin_data, REC_ReqUseHornByGoldCoin_data)

#define REC_RspUseHornByGoldCoin_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspUseHornByGoldCoin_data, REC_RspUseHornByGoldCoin_data)

#define REC_ReqReportChatMessage_data(F) \
  F(std::optional<std::string>, LordID, NONE) \
  F(std::optional<std::string>, ChatMessage, NONE)
CLIENT_RECORD(ReqReportChatMessage_data, REC_ReqReportChatMessage_data)

#define REC_RspReportChatMessage_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspReportChatMessage_data, REC_RspReportChatMessage_data)

#define REC_ReqRecentMailList_data(F) \
  F(uint16_t, MailCategoryType, NONE)
CLIENT_RECORD(ReqRecentMailList_data, REC_ReqRecentMailList_data)

#define REC_RspRecentMailList_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::optional<std::vector<::packet_client2continent::MailObj>>, Mails, EMPTY)
CLIENT_RECORD(RspRecentMailList_data, REC_RspRecentMailList_data)

#define REC_ReqForwardMailList_data(F) \
  F(uint16_t, MailCategoryType, NONE) \
  F(int64_t, BaseID, NONE)
CLIENT_RECORD(ReqForwardMailList_data, REC_ReqForwardMailList_data)

#define REC_RspForwardMailList_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::optional<std::vector<::packet_client2continent::MailObj>>, Mails, EMPTY)
CLIENT_RECORD(RspForwardMailList_data, REC_RspForwardMailList_data)

#define REC_ReqBackwardMailList_data(F) \
  F(uint16_t, MailCategoryType, NONE) \
  F(int64_t, BaseID, NONE)
CLIENT_RECORD(ReqBackwardMailList_data, REC_ReqBackwardMailList_data)

#define REC_RspBackwardMailList_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::optional<std::vector<::packet_client2continent::MailObj>>, Mails, EMPTY)
CLIENT_RECORD(RspBackwardMailList_data, REC_RspBackwardMailList_data)

#define REC_ReqSetMailReadByUUID_data(F) \
  F(uint16_t, MailCategoryType, NONE) \
  F(std::optional<std::vector<std::string>>, MailUUIDs, EMPTY)
CLIENT_RECORD(ReqSetMailReadByUUID_data, REC_ReqSetMailReadByUUID_data)

#define REC_RspSetMailReadByUUID_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::optional<std::vector<std::string>>, FailedList, EMPTY)
CLIENT_RECORD(RspSetMailReadByUUID_data, REC_RspSetMailReadByUUID_data)

#define REC_ReqSetMailProtectedByDelete_data(F) \
  F(uint16_t, MailCategoryType, NONE) \
  F(std::optional<std::vector<std::string>>, MailUUIDs, EMPTY) \
  F(bool, IsProtectedByDelete, NONE)
CLIENT_RECORD(ReqSetMailProtectedByDelete_data, REC_ReqSetMailProtectedByDelete_data)

#define REC_RspSetMailProtectedByDelete_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::optional<std::vector<std::string>>, FailedList, EMPTY)
CLIENT_RECORD(RspSetMailProtectedByDelete_data, REC_RspSetMailProtectedByDelete_data)

#define REC_ReqGetSharedMail_data(F) \
  F(uint16_t, MailCategoryType, NONE) \
  F(std::optional<std::string>, MailUUID, NONE)
CLIENT_RECORD(ReqGetSharedMail_data, REC_ReqGetSharedMail_data)

#define REC_RspGetSharedMail_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::shared_ptr<::packet_client2continent::MailObj>, MailInfo, NEW)
CLIENT_RECORD(RspGetSharedMail_data, REC_RspGetSharedMail_data)

#define REC_ReqDeleteMailByUUID_data(F) \
  F(uint16_t, MailCategoryType, NONE) \
  F(std::optional<std::vector<std::string>>, MailUUIDs, EMPTY)
CLIENT_RECORD(ReqDeleteMailByUUID_data, REC_ReqDeleteMailByUUID_data)

#define REC_RspDeleteMailByUUID_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::optional<std::vector<std::string>>, FailedList, EMPTY)
CLIENT_RECORD(RspDeleteMailByUUID_data, REC_RspDeleteMailByUUID_data)

#define REC_ReqDeleteMailByCategory_data(F) \
  F(uint16_t, MailCategoryType, NONE)
CLIENT_RECORD(ReqDeleteMailByCategory_data, REC_ReqDeleteMailByCategory_data)

#define REC_RspDeleteMailByCategory_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspDeleteMailByCategory_data, REC_RspDeleteMailByCategory_data)

#define REC_ReqGetUnreadMailCount_data(F) \
  F(uint8_t, Dummy, NONE)
CLIENT_RECORD(ReqGetUnreadMailCount_data, REC_ReqGetUnreadMailCount_data)

#define REC_RspGetUnreadMailCount_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(int32_t, QuillTalkCount, NONE) \
  F(int32_t, NoticeMailCount, NONE) \
  F(int32_t, PvPReportMailCount, NONE) \
  F(int32_t, PvEReportMailCount, NONE) \
  F(int32_t, GatherReportMailCount, NONE) \
  F(int32_t, AllianceMailCount, NONE) \
  F(int32_t, SystemMailCount, NONE)
CLIENT_RECORD(RspGetUnreadMailCount_data, REC_RspGetUnreadMailCount_data)

#define REC_ReqComposeMailUseLetter_data(F) \
  F(std::optional<std::string>, ReceiveLordNickname, NONE) \
  F(uint16_t, UseItemType, NONE) \
  F(std::optional<std::string>, Msg, SECRET) \
  F(std::shared_ptr<::packet_client2continent::InvenItem>, AttachItem, NEW)
CLIENT_RECORD(ReqComposeMailUseLetter_data, REC_ReqComposeMailUseLetter_data)

#define REC_RspComposeMailUseLetter_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspComposeMailUseLetter_data, REC_RspComposeMailUseLetter_data)

#define REC_ReqGetAttachedCommonRewardFromMail_data(F) \
  F(uint16_t, MailCategoryType, NONE) \
  F(std::optional<std::vector<std::string>>, MailUUIDs, EMPTY)
CLIENT_RECORD(ReqGetAttachedCommonRewardFromMail_data, REC_ReqGetAttachedCommonRewardFromMail_data)

#define REC_RspGetAttachedCommonRewardFromMail_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspGetAttachedCommonRewardFromMail_data, REC_RspGetAttachedCommonRewardFromMail_data)

#define REC_ReqMakeQuillTalkGroupByLordID_data(F) \
  F(std::optional<std::vector<std::string>>, InviteLordIDs, EMPTY)
CLIENT_RECORD(ReqMakeQuillTalkGroupByLordID_data, REC_ReqMakeQuillTalkGroupByLordID_data)

#define REC_RspMakeQuillTalkGroupByLordID_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::optional<std::string>, GroupUUID, NONE) \
  F(std::optional<std::vector<std::string>>, FailedLordIDs, EMPTY)
CLIENT_RECORD(RspMakeQuillTalkGroupByLordID_data, REC_RspMakeQuillTalkGroupByLordID_data)

#define REC_ReqMakeQuillTalkGroupByNickname_data(F) \
  F(std::optional<std::vector<std::string>>, InviteLordNicknames, EMPTY)
CLIENT_RECORD(ReqMakeQuillTalkGroupByNickname_data, REC_ReqMakeQuillTalkGroupByNickname_data)

#define REC_RspMakeQuillTalkGroupByNickname_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::optional<std::string>, GroupUUID, NONE) \
  F(std::optional<std::vector<std::string>>, FailedLordNicknames, EMPTY)
CLIENT_RECORD(RspMakeQuillTalkGroupByNickname_data, REC_RspMakeQuillTalkGroupByNickname_data)

#define REC_ReqSendMessageToQuillTalkGroup_data(F) \
  F(std::optional<std::string>, GroupUUID, NONE) \
  F(std::optional<std::string>, Msg, SECRET)
CLIENT_RECORD(ReqSendMessageToQuillTalkGroup_data, REC_ReqSendMessageToQuillTalkGroup_data)

#define REC_RspSendMessageToQuillTalkGroup_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspSendMessageToQuillTalkGroup_data, REC_RspSendMessageToQuillTalkGroup_data)

#define REC_ReqGetMyQuillTalkGroupList_data(F) \
  F(int32_t, PageNumber, NONE)
CLIENT_RECORD(ReqGetMyQuillTalkGroupList_data, REC_ReqGetMyQuillTalkGroupList_data)

#define REC_RspGetMyQuillTalkGroupList_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::optional<std::vector<::packet_client2continent::QuillTalkGroupInfo>>, GroupInfos, EMPTY)
CLIENT_RECORD(RspGetMyQuillTalkGroupList_data, REC_RspGetMyQuillTalkGroupList_data)

#define REC_ReqRecentMessageByQuillTalkGroup_data(F) \
  F(std::optional<std::string>, GroupUUID, NONE)
CLIENT_RECORD(ReqRecentMessageByQuillTalkGroup_data, REC_ReqRecentMessageByQuillTalkGroup_data)

#define REC_RspRecentMessageByQuillTalkGroup_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::optional<std::vector<::packet_client2continent::QuillTalkMessage>>, Msgs, EMPTY)
CLIENT_RECORD(RspRecentMessageByQuillTalkGroup_data, REC_RspRecentMessageByQuillTalkGroup_data)

#define REC_ReqForwardMessageByQuillTalkGroup_data(F) \
  F(std::optional<std::string>, GroupUUID, NONE) \
  F(int64_t, BaseID, NONE)
CLIENT_RECORD(ReqForwardMessageByQuillTalkGroup_data, REC_ReqForwardMessageByQuillTalkGroup_data)

#define REC_RspForwardMessageByQuillTalkGroup_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::optional<std::vector<::packet_client2continent::QuillTalkMessage>>, Msgs, EMPTY)
CLIENT_RECORD(RspForwardMessageByQuillTalkGroup_data, REC_RspForwardMessageByQuillTalkGroup_data)

#define REC_ReqBackwardMessageByQuillTalkGroup_data(F) \
  F(std::optional<std::string>, GroupUUID, NONE) \
  F(int64_t, BaseID, NONE)
CLIENT_RECORD(ReqBackwardMessageByQuillTalkGroup_data, REC_ReqBackwardMessageByQuillTalkGroup_data)

#define REC_RspBackwardMessageByQuillTalkGroup_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::optional<std::vector<::packet_client2continent::QuillTalkMessage>>, Msgs, EMPTY)
CLIENT_RECORD(RspBackwardMessageByQuillTalkGroup_data, REC_RspBackwardMessageByQuillTalkGroup_data)

#define REC_ReqReadQuillTalkGroupMessage_data(F) \
  F(std::optional<std::vector<std::string>>, GroupUUIDs, EMPTY)
CLIENT_RECORD(ReqReadQuillTalkGroupMessage_data, REC_ReqReadQuillTalkGroupMessage_data)

#define REC_RspReadQuillTalkGroupMessage_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::optional<std::vector<std::string>>, FailedGroupUUIDs, EMPTY)
CLIENT_RECORD(RspReadQuillTalkGroupMessage_data, REC_RspReadQuillTalkGroupMessage_data)

#define REC_ReqLeaveQuillTalkGroup_data(F) \
  F(std::optional<std::vector<std::string>>, GroupUUIDs, EMPTY)
CLIENT_RECORD(ReqLeaveQuillTalkGroup_data, REC_ReqLeaveQuillTalkGroup_data)

#define REC_RspLeaveQuillTalkGroup_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::optional<std::vector<std::string>>, FailedGroupUUIDs, EMPTY)
CLIENT_RECORD(RspLeaveQuillTalkGroup_data, REC_RspLeaveQuillTalkGroup_data)

#define REC_ReqGetLordRelationList_data(F) \
  F(uint16_t, RelType, NONE) \
  F(int64_t, BaseIndex, NONE)
CLIENT_RECORD(ReqGetLordRelationList_data, REC_ReqGetLordRelationList_data)

#define REC_RspGetLordRelationList_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::optional<std::vector<::packet_client2continent::LordRelation>>, Lords, EMPTY)
CLIENT_RECORD(RspGetLordRelationList_data, REC_RspGetLordRelationList_data)

#define REC_ReqAddLordRelation_data(F) \
  F(std::optional<std::string>, TargetLordID, NONE) \
  F(uint16_t, RelType, NONE)
CLIENT_RECORD(ReqAddLordRelation_data, REC_ReqAddLordRelation_data)

#define REC_RspAddLordRelation_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspAddLordRelation_data, REC_RspAddLordRelation_data)

#define REC_ReqDelLordRelation_data(F) \
  F(std::optional<std::string>, TargetLordID, NONE) \
  F(uint16_t, RelType, NONE)
CLIENT_RECORD(ReqDelLordRelation_data, REC_ReqDelLordRelation_data)

#define REC_RspDelLordRelation_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspDelLordRelation_data, REC_RspDelLordRelation_data)

#define REC_ReqDelLordRelationList_data(F) \
  F(std::optional<std::vector<std::string>>, TargetLordIDList, EMPTY) \
  F(uint16_t, RelType, NONE)
CLIENT_RECORD(ReqDelLordRelationList_data, REC_ReqDelLordRelationList_data)

#define REC_RspDelLordRelationList_data(F) \
  F(int32_t, SuccessCount, NONE) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspDelLordRelationList_data, REC_RspDelLordRelationList_data)

#define REC_ReqGetRecommendFriendList_data(F) \
  F(uint8_t, Dummy, NONE)
CLIENT_RECORD(ReqGetRecommendFriendList_data, REC_ReqGetRecommendFriendList_data)

#define REC_RspGetRecommendFriendList_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::optional<std::vector<::packet_client2continent::RecommendFriendLordInfo>>, RecommendList, EMPTY)
CLIENT_RECORD(RspGetRecommendFriendList_data, REC_RspGetRecommendFriendList_data)

#define REC_ReqGetPortraitInfo_data(F) \
  F(std::optional<std::string>, DstLordID, NONE)
CLIENT_RECORD(ReqGetPortraitInfo_data, REC_ReqGetPortraitInfo_data)

#define REC_RspGetPortraitInfo_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(bool, IsUse, NONE) \
  F(int64_t, LastUpdateTime, NONE)
CLIENT_RECORD(RspGetPortraitInfo_data, REC_RspGetPortraitInfo_data)

#define REC_ReqGetPortraitInfoList_data(F) \
  F(std::optional<std::vector<std::string>>, DstLordIDList, EMPTY)
CLIENT_RECORD(ReqGetPortraitInfoList_data, REC_ReqGetPortraitInfoList_data)

#define REC_RspGetPortraitInfoList_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::optional<std::vector<::packet_client2continent::LordPortraitInfo>>, InfoList, EMPTY)
CLIENT_RECORD(RspGetPortraitInfoList_data, REC_RspGetPortraitInfoList_data)

#define REC_ReqSetPortrait_data(F) \
  F(std::optional<std::vector<uint8_t>>, PictureData, EMPTY)
CLIENT_RECORD(ReqSetPortrait_data, REC_ReqSetPortrait_data)

#define REC_RspSetPortrait_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(int64_t, LastUpdateTime, NONE)
CLIENT_RECORD(RspSetPortrait_data, REC_RspSetPortrait_data)

#define REC_ReqDeletePortrait_data(F) \
  F(uint8_t, Dummy, NONE)
CLIENT_RECORD(ReqDeletePortrait_data, REC_ReqDeletePortrait_data)

#define REC_RspDeletePortrait_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspDeletePortrait_data, REC_RspDeletePortrait_data)

#define REC_ReqReportPortrait_data(F) \
  F(std::optional<std::string>, DstLordID, NONE)
CLIENT_RECORD(ReqReportPortrait_data, REC_ReqReportPortrait_data)

#define REC_RspReportPortrait_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(int64_t, LastReportTime, NONE)
CLIENT_RECORD(RspReportPortrait_data, REC_RspReportPortrait_data)

#define REC_ReqGetPortraitData_data(F) \
  F(std::optional<std::string>, DstLordID, NONE)
CLIENT_RECORD(ReqGetPortraitData_data, REC_ReqGetPortraitData_data)

#define REC_RspGetPortraitData_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::optional<std::vector<uint8_t>>, PictureData, EMPTY)
CLIENT_RECORD(RspGetPortraitData_data, REC_RspGetPortraitData_data)

// clang-format on

}  // namespace packet_client2continent
