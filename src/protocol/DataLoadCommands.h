// Requests and replies of the login's staged data load and of the account.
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
#include "protocol/AllianceRecords.h"
#include "protocol/CoreRecords.h"
#include "protocol/MarchRecords.h"
#include "protocol/QuestEventRecords.h"
#include "protocol/SocialRecords.h"
#include "tables/enums/SystemEnums.h"

namespace packet_client2continent {

// clang-format off

#define REC_ReqInventory_data(F) \
  F(uint16_t, InventoryType, NONE)
// Requests and replies alternate from here on. Each reply starts with Error, so the outcome has
// the same place in all of them, and the two Set commands reply with nothing else. A request
// without parameters still declares one uint8_t field, Dummy, which stays 0 unless a sender sets
// it, so its record is never without fields. In a default RspInventory_data, Inven is present with
// 0 elements, which means an empty list alone does not tell a failed load from an empty inventory;
// Error has to be read first. Element types such as InvenSlot come from the included record
// headers, which must precede these declarations.
CLIENT_RECORD(ReqInventory_data, REC_ReqInventory_data)

#define REC_RspInventory_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::optional<std::vector<::packet_client2continent::InvenSlot>>, Inven, EMPTY)
CLIENT_RECORD(RspInventory_data, REC_RspInventory_data)

#define REC_ReqRecentChatListByRoom_data(F) \
  F(uint16_t, ChatType, NONE)
CLIENT_RECORD(ReqRecentChatListByRoom_data, REC_ReqRecentChatListByRoom_data)

#define REC_RspRecentChatListByRoom_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::optional<std::vector<::packet_client2continent::ChattingMessage>>, Chats, EMPTY)
CLIENT_RECORD(RspRecentChatListByRoom_data, REC_RspRecentChatListByRoom_data)

#define REC_ReqGetAllianceAchievementInfo_data(F) \
  F(uint8_t, Dummy, NONE)
CLIENT_RECORD(ReqGetAllianceAchievementInfo_data, REC_ReqGetAllianceAchievementInfo_data)

#define REC_RspGetAllianceAchievementInfo_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::optional<std::vector<::packet_client2continent::AllianceAchievement>>, AchievemetnInfoList, EMPTY)
CLIENT_RECORD(RspGetAllianceAchievementInfo_data, REC_RspGetAllianceAchievementInfo_data)

#define REC_ReqGetQuestList_data(F) \
  F(uint16_t, QuestRecycleType, NONE)
CLIENT_RECORD(ReqGetQuestList_data, REC_ReqGetQuestList_data)

#define REC_RspGetQuestList_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::optional<std::vector<::packet_client2continent::Quest>>, OpenedQuestList, EMPTY) \
  F(std::optional<std::vector<int32_t>>, ClosedQuestList, EMPTY) \
  F(int32_t, LordQuestPoint, NONE) \
  F(int32_t, AllinaceQuestPoint, NONE) \
  F(int32_t, CurrentPointRewardGroupIdx, NONE) \
  F(std::optional<std::vector<uint16_t>>, PointRewardStep2RewardInfo, EMPTY)
CLIENT_RECORD(RspGetQuestList_data, REC_RspGetQuestList_data)

#define REC_ReqGetLordSkillInfoList_data(F) \
  F(uint8_t, Dummy, NONE)
CLIENT_RECORD(ReqGetLordSkillInfoList_data, REC_ReqGetLordSkillInfoList_data)

#define REC_RspGetLordSkillInfoList_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(int32_t, TotalSkillPoint, NONE) \
  F(int32_t, SpendSkillPoint, NONE) \
  F(std::optional<std::vector<::packet_client2continent::LordSkillInfo>>, LordSkillInfoList, EMPTY)
CLIENT_RECORD(RspGetLordSkillInfoList_data, REC_RspGetLordSkillInfoList_data)

#define REC_ReqGetArtifactCollectionList_data(F) \
  F(uint8_t, Dummy, NONE)
CLIENT_RECORD(ReqGetArtifactCollectionList_data, REC_ReqGetArtifactCollectionList_data)

#define REC_RspGetArtifactCollectionList_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::optional<std::vector<::packet_client2continent::ArtifactCollection>>, CollectionList, EMPTY)
CLIENT_RECORD(RspGetArtifactCollectionList_data, REC_RspGetArtifactCollectionList_data)

#define REC_ReqGetLordOptionData_data(F) \
  F(uint16_t, LordOptionDataType, NONE)
CLIENT_RECORD(ReqGetLordOptionData_data, REC_ReqGetLordOptionData_data)

#define REC_RspGetLordOptionData_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::optional<std::string>, OptionData, NONE)
CLIENT_RECORD(RspGetLordOptionData_data, REC_RspGetLordOptionData_data)

#define REC_ReqSetLordOptionData_data(F) \
  F(uint16_t, LordOptionDataType, NONE) \
  F(std::optional<std::string>, OptionData, NONE)
CLIENT_RECORD(ReqSetLordOptionData_data, REC_ReqSetLordOptionData_data)

#define REC_RspSetLordOptionData_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspSetLordOptionData_data, REC_RspSetLordOptionData_data)

#define REC_ReqGetLordPushConfigGroup_data(F) \
  F(uint8_t, Dummy, NONE)
CLIENT_RECORD(ReqGetLordPushConfigGroup_data, REC_ReqGetLordPushConfigGroup_data)

#define REC_RspGetLordPushConfigGroup_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::optional<std::vector<::packet_client2continent::PushConfigGroupInfo>>, PushConfigGroupList, EMPTY)
CLIENT_RECORD(RspGetLordPushConfigGroup_data, REC_RspGetLordPushConfigGroup_data)

#define REC_ReqSetLordPushConfigGroup_data(F) \
  F(std::optional<std::vector<::packet_client2continent::PushConfigGroupInfo>>, PushConfigGroupList, EMPTY)
CLIENT_RECORD(ReqSetLordPushConfigGroup_data, REC_ReqSetLordPushConfigGroup_data)

#define REC_RspSetLordPushConfigGroup_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspSetLordPushConfigGroup_data, REC_RspSetLordPushConfigGroup_data)

#define REC_ReqGetLordDungeonInfo_data(F) \
  F(uint8_t, Dummy, NONE)
CLIENT_RECORD(ReqGetLordDungeonInfo_data, REC_ReqGetLordDungeonInfo_data)

#define REC_RspGetLordDungeonInfo_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(int32_t, DungeonTicket, NONE) \
  F(int32_t, LastClearStoryDungeonStageID, NONE)
CLIENT_RECORD(RspGetLordDungeonInfo_data, REC_RspGetLordDungeonInfo_data)

#define REC_ReqGetGachaGreatmanInfo_data(F) \
  F(uint8_t, Dummy, NONE)
CLIENT_RECORD(ReqGetGachaGreatmanInfo_data, REC_ReqGetGachaGreatmanInfo_data)

#define REC_RspGetGachaGreatmanInfo_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(uint16_t, FreeNormalGachaCount, NONE) \
  F(int64_t, LastFreeNormalGachaGreatmanTick, NONE) \
  F(int64_t, LastFreeRareGachaGreatmanTick, NONE)
CLIENT_RECORD(RspGetGachaGreatmanInfo_data, REC_RspGetGachaGreatmanInfo_data)

#define REC_ReqAllianceCommingMonsterMarchWarInfoList_data(F) \
  F(int32_t, Page, NONE)
CLIENT_RECORD(ReqAllianceCommingMonsterMarchWarInfoList_data, REC_ReqAllianceCommingMonsterMarchWarInfoList_data)

#define REC_RspAllianceCommingMonsterMarchWarInfoList_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::shared_ptr<::packet_client2continent::AllianceMonsterWarInfo>, MonsterWarInfo, NEW)
CLIENT_RECORD(RspAllianceCommingMonsterMarchWarInfoList_data, REC_RspAllianceCommingMonsterMarchWarInfoList_data)

#define REC_ReqGetLordBouquetGiftInfo_data(F) \
  F(uint8_t, Dummy, NONE)
CLIENT_RECORD(ReqGetLordBouquetGiftInfo_data, REC_ReqGetLordBouquetGiftInfo_data)

#define REC_RspGetLordBouquetGiftInfo_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::shared_ptr<::packet_client2continent::MyBouquetGiftInfo>, MyBouquetGiftInfo, NEW)
CLIENT_RECORD(RspGetLordBouquetGiftInfo_data, REC_RspGetLordBouquetGiftInfo_data)

// clang-format on

}  // namespace packet_client2continent
