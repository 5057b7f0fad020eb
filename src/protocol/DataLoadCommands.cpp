/*
 * Defines the descriptors of the request and reply records for the data-load and account commands,
 * then publishes them in two views. DataLoadCommandsRecords() gives a flat list of descriptors,
 * and DataLoadCommands() gives one row per command that ties its name to its request and reply.
 * Both tables point at the same kClientRecordDesc objects, so a descriptor reached through either
 * view is the same one. A new command needs its two definitions here, two entries in the flat list
 * and one row in the command table; the two tables are kept by hand and in the same command order.
 */
#include "protocol/DataLoadCommands.h"

#include <iterator>

namespace packet_client2continent {

// clang-format off
CLIENT_RECORD_DEFINE(ReqInventory_data, REC_ReqInventory_data)
CLIENT_RECORD_DEFINE(RspInventory_data, REC_RspInventory_data)
CLIENT_RECORD_DEFINE(ReqRecentChatListByRoom_data, REC_ReqRecentChatListByRoom_data)
CLIENT_RECORD_DEFINE(RspRecentChatListByRoom_data, REC_RspRecentChatListByRoom_data)
CLIENT_RECORD_DEFINE(ReqGetAllianceAchievementInfo_data, REC_ReqGetAllianceAchievementInfo_data)
CLIENT_RECORD_DEFINE(RspGetAllianceAchievementInfo_data, REC_RspGetAllianceAchievementInfo_data)
CLIENT_RECORD_DEFINE(ReqGetQuestList_data, REC_ReqGetQuestList_data)
CLIENT_RECORD_DEFINE(RspGetQuestList_data, REC_RspGetQuestList_data)
CLIENT_RECORD_DEFINE(ReqGetLordSkillInfoList_data, REC_ReqGetLordSkillInfoList_data)
CLIENT_RECORD_DEFINE(RspGetLordSkillInfoList_data, REC_RspGetLordSkillInfoList_data)
CLIENT_RECORD_DEFINE(ReqGetArtifactCollectionList_data, REC_ReqGetArtifactCollectionList_data)
CLIENT_RECORD_DEFINE(RspGetArtifactCollectionList_data, REC_RspGetArtifactCollectionList_data)
CLIENT_RECORD_DEFINE(ReqGetLordOptionData_data, REC_ReqGetLordOptionData_data)
CLIENT_RECORD_DEFINE(RspGetLordOptionData_data, REC_RspGetLordOptionData_data)
CLIENT_RECORD_DEFINE(ReqSetLordOptionData_data, REC_ReqSetLordOptionData_data)
CLIENT_RECORD_DEFINE(RspSetLordOptionData_data, REC_RspSetLordOptionData_data)
CLIENT_RECORD_DEFINE(ReqGetLordPushConfigGroup_data, REC_ReqGetLordPushConfigGroup_data)
CLIENT_RECORD_DEFINE(RspGetLordPushConfigGroup_data, REC_RspGetLordPushConfigGroup_data)
CLIENT_RECORD_DEFINE(ReqSetLordPushConfigGroup_data, REC_ReqSetLordPushConfigGroup_data)
CLIENT_RECORD_DEFINE(RspSetLordPushConfigGroup_data, REC_RspSetLordPushConfigGroup_data)
CLIENT_RECORD_DEFINE(ReqGetLordDungeonInfo_data, REC_ReqGetLordDungeonInfo_data)
CLIENT_RECORD_DEFINE(RspGetLordDungeonInfo_data, REC_RspGetLordDungeonInfo_data)
CLIENT_RECORD_DEFINE(ReqGetGachaGreatmanInfo_data, REC_ReqGetGachaGreatmanInfo_data)
CLIENT_RECORD_DEFINE(RspGetGachaGreatmanInfo_data, REC_RspGetGachaGreatmanInfo_data)
CLIENT_RECORD_DEFINE(ReqAllianceCommingMonsterMarchWarInfoList_data, REC_ReqAllianceCommingMonsterMarchWarInfoList_data)
CLIENT_RECORD_DEFINE(RspAllianceCommingMonsterMarchWarInfoList_data, REC_RspAllianceCommingMonsterMarchWarInfoList_data)
CLIENT_RECORD_DEFINE(ReqGetLordBouquetGiftInfo_data, REC_ReqGetLordBouquetGiftInfo_data)
CLIENT_RECORD_DEFINE(RspGetLordBouquetGiftInfo_data, REC_RspGetLordBouquetGiftInfo_data)
// clang-format on

}  // namespace packet_client2continent

namespace protocol {
namespace {

using namespace ::packet_client2continent;

// Each command contributes two neighbouring entries, request first and reply second, in the order
// of kCommands. The command at index i there thus has its request at 2*i and its reply at 2*i+1
// here: GetQuestList is row 3, so its records are entries 6 and 7. With 14 commands the list has
// 28 entries. Only the top-level records of the commands are listed; a record nested in a reply,
// such as InvenSlot in RspInventory_data, belongs to the list of the header that declares it, in
// that case CoreRecordDescs().
constexpr const ::base::RecordDesc* kRecords[] = {
    &ReqInventory_data::kClientRecordDesc,
    &RspInventory_data::kClientRecordDesc,
    &ReqRecentChatListByRoom_data::kClientRecordDesc,
    &RspRecentChatListByRoom_data::kClientRecordDesc,
    &ReqGetAllianceAchievementInfo_data::kClientRecordDesc,
    &RspGetAllianceAchievementInfo_data::kClientRecordDesc,
    &ReqGetQuestList_data::kClientRecordDesc,
    &RspGetQuestList_data::kClientRecordDesc,
    &ReqGetLordSkillInfoList_data::kClientRecordDesc,
    &RspGetLordSkillInfoList_data::kClientRecordDesc,
    &ReqGetArtifactCollectionList_data::kClientRecordDesc,
    &RspGetArtifactCollectionList_data::kClientRecordDesc,
    &ReqGetLordOptionData_data::kClientRecordDesc,
    &RspGetLordOptionData_data::kClientRecordDesc,
    &ReqSetLordOptionData_data::kClientRecordDesc,
    &RspSetLordOptionData_data::kClientRecordDesc,
    &ReqGetLordPushConfigGroup_data::kClientRecordDesc,
    &RspGetLordPushConfigGroup_data::kClientRecordDesc,
    &ReqSetLordPushConfigGroup_data::kClientRecordDesc,
    &RspSetLordPushConfigGroup_data::kClientRecordDesc,
    &ReqGetLordDungeonInfo_data::kClientRecordDesc,
    &RspGetLordDungeonInfo_data::kClientRecordDesc,
    &ReqGetGachaGreatmanInfo_data::kClientRecordDesc,
    &RspGetGachaGreatmanInfo_data::kClientRecordDesc,
    &ReqAllianceCommingMonsterMarchWarInfoList_data::kClientRecordDesc,
    &RspAllianceCommingMonsterMarchWarInfoList_data::kClientRecordDesc,
    &ReqGetLordBouquetGiftInfo_data::kClientRecordDesc,
    &RspGetLordBouquetGiftInfo_data::kClientRecordDesc,
};

// Each row holds the command name, the request descriptor and the reply descriptor, in that order.
// The rows are filled by position, so the order alone tells request from reply, and a swapped pair
// would describe each direction with the other's fields. The name is the record name without its
// Req or Rsp prefix and its _data suffix: ReqInventory_data and RspInventory_data give
// "Inventory". It is a separate literal that does not follow a renamed type, so a rename has to
// change the string and both pointers together, letter for letter.
constexpr CommandRecords kCommands[] = {
    {"Inventory", &ReqInventory_data::kClientRecordDesc, &RspInventory_data::kClientRecordDesc},
    {"RecentChatListByRoom", &ReqRecentChatListByRoom_data::kClientRecordDesc,
     &RspRecentChatListByRoom_data::kClientRecordDesc},
    {"GetAllianceAchievementInfo", &ReqGetAllianceAchievementInfo_data::kClientRecordDesc,
     &RspGetAllianceAchievementInfo_data::kClientRecordDesc},
    {"GetQuestList", &ReqGetQuestList_data::kClientRecordDesc,
     &RspGetQuestList_data::kClientRecordDesc},
    {"GetLordSkillInfoList", &ReqGetLordSkillInfoList_data::kClientRecordDesc,
     &RspGetLordSkillInfoList_data::kClientRecordDesc},
    {"GetArtifactCollectionList", &ReqGetArtifactCollectionList_data::kClientRecordDesc,
     &RspGetArtifactCollectionList_data::kClientRecordDesc},
    {"GetLordOptionData", &ReqGetLordOptionData_data::kClientRecordDesc,
     &RspGetLordOptionData_data::kClientRecordDesc},
    {"SetLordOptionData", &ReqSetLordOptionData_data::kClientRecordDesc,
     &RspSetLordOptionData_data::kClientRecordDesc},
    {"GetLordPushConfigGroup", &ReqGetLordPushConfigGroup_data::kClientRecordDesc,
     &RspGetLordPushConfigGroup_data::kClientRecordDesc},
    {"SetLordPushConfigGroup", &ReqSetLordPushConfigGroup_data::kClientRecordDesc,
     &RspSetLordPushConfigGroup_data::kClientRecordDesc},
    {"GetLordDungeonInfo", &ReqGetLordDungeonInfo_data::kClientRecordDesc,
     &RspGetLordDungeonInfo_data::kClientRecordDesc},
    {"GetGachaGreatmanInfo", &ReqGetGachaGreatmanInfo_data::kClientRecordDesc,
     &RspGetGachaGreatmanInfo_data::kClientRecordDesc},
    {"AllianceCommingMonsterMarchWarInfoList",
     &ReqAllianceCommingMonsterMarchWarInfoList_data::kClientRecordDesc,
     &RspAllianceCommingMonsterMarchWarInfoList_data::kClientRecordDesc},
    {"GetLordBouquetGiftInfo", &ReqGetLordBouquetGiftInfo_data::kClientRecordDesc,
     &RspGetLordBouquetGiftInfo_data::kClientRecordDesc},
};

}  // namespace

// Returns a view of the static table, valid for the whole run, with its length of 28 taken from
// the array type. Use it where descriptors are wanted without regard to their command; the pairing
// is only implied by position here.
std::span<const ::base::RecordDesc* const> DataLoadCommandsRecords() noexcept { return kRecords; }

// Serves callers that start from a command and need both of its records. The view covers 14 rows
// in declared order, not sorted by name, so a lookup by name has to scan them or build its own
// index.
std::span<const CommandRecords> DataLoadCommands() noexcept { return kCommands; }

}  // namespace protocol
