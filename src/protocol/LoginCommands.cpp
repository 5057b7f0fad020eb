/*
 * Gives the records of the login commands their descriptors and gathers these into two fixed
 * tables. One table is a flat list of records. The other pairs the request and reply of a command
 * under its name. The field lists come from the `REC_` macros of the header, so a field is added
 * there and not here. Both tables hold only pointers to static descriptors, and the two functions
 * at the end hand them out as spans without copying. A new command needs two define lines, two
 * entries in the flat list and one row in the command table.
 */
#include "protocol/LoginCommands.h"

#include <iterator>

namespace packet_client2continent {

// clang-format off
CLIENT_RECORD_DEFINE(ReqGetServerVersions_data, REC_ReqGetServerVersions_data)
CLIENT_RECORD_DEFINE(RspGetServerVersions_data, REC_RspGetServerVersions_data)
CLIENT_RECORD_DEFINE(ReqLogin_data, REC_ReqLogin_data)
CLIENT_RECORD_DEFINE(RspLogin_data, REC_RspLogin_data)
CLIENT_RECORD_DEFINE(ReqServerTick_data, REC_ReqServerTick_data)
CLIENT_RECORD_DEFINE(RspServerTick_data, REC_RspServerTick_data)
CLIENT_RECORD_DEFINE(ReqMyLordInfo_data, REC_ReqMyLordInfo_data)
CLIENT_RECORD_DEFINE(RspMyLordInfo_data, REC_RspMyLordInfo_data)
CLIENT_RECORD_DEFINE(ReqGetForcedTutorialStep_data, REC_ReqGetForcedTutorialStep_data)
CLIENT_RECORD_DEFINE(RspGetForcedTutorialStep_data, REC_RspGetForcedTutorialStep_data)
CLIENT_RECORD_DEFINE(ReqSetForcedTutorialStep_data, REC_ReqSetForcedTutorialStep_data)
CLIENT_RECORD_DEFINE(RspSetForcedTutorialStep_data, REC_RspSetForcedTutorialStep_data)
CLIENT_RECORD_DEFINE(ReqFinishForcedTutorial_data, REC_ReqFinishForcedTutorial_data)
CLIENT_RECORD_DEFINE(RspFinishForcedTutorial_data, REC_RspFinishForcedTutorial_data)
CLIENT_RECORD_DEFINE(ReqConfirmContentTutorial_data, REC_ReqConfirmContentTutorial_data)
CLIENT_RECORD_DEFINE(RspConfirmContentTutorial_data, REC_RspConfirmContentTutorial_data)
CLIENT_RECORD_DEFINE(ReqGetNoticeList_data, REC_ReqGetNoticeList_data)
CLIENT_RECORD_DEFINE(RspGetNoticeList_data, REC_RspGetNoticeList_data)
CLIENT_RECORD_DEFINE(ReqAdminTraceLog_data, REC_ReqAdminTraceLog_data)
CLIENT_RECORD_DEFINE(RspAdminTraceLog_data, REC_RspAdminTraceLog_data)
CLIENT_RECORD_DEFINE(ReqMyWalletInfo_data, REC_ReqMyWalletInfo_data)
CLIENT_RECORD_DEFINE(RspMyWalletInfo_data, REC_RspMyWalletInfo_data)
// clang-format on

}  // namespace packet_client2continent

namespace protocol {

namespace {

using namespace ::packet_client2continent;

// Keeps each request directly before its reply, in the same command order as `kCommands`: 22
// descriptors for 11 commands. The compiler does not compare this list with `kCommands` or with
// the define lines above. A record left out here still compiles and is simply absent from the
// span, so change the lists together.
constexpr const ::base::RecordDesc* kRecords[] = {
    &ReqGetServerVersions_data::kClientRecordDesc,
    &RspGetServerVersions_data::kClientRecordDesc,
    &ReqLogin_data::kClientRecordDesc,
    &RspLogin_data::kClientRecordDesc,
    &ReqServerTick_data::kClientRecordDesc,
    &RspServerTick_data::kClientRecordDesc,
    &ReqMyLordInfo_data::kClientRecordDesc,
    &RspMyLordInfo_data::kClientRecordDesc,
    &ReqGetForcedTutorialStep_data::kClientRecordDesc,
    &RspGetForcedTutorialStep_data::kClientRecordDesc,
    &ReqSetForcedTutorialStep_data::kClientRecordDesc,
    &RspSetForcedTutorialStep_data::kClientRecordDesc,
    &ReqFinishForcedTutorial_data::kClientRecordDesc,
    &RspFinishForcedTutorial_data::kClientRecordDesc,
    &ReqConfirmContentTutorial_data::kClientRecordDesc,
    &RspConfirmContentTutorial_data::kClientRecordDesc,
    &ReqGetNoticeList_data::kClientRecordDesc,
    &RspGetNoticeList_data::kClientRecordDesc,
    &ReqAdminTraceLog_data::kClientRecordDesc,
    &RspAdminTraceLog_data::kClientRecordDesc,
    &ReqMyWalletInfo_data::kClientRecordDesc,
    &RspMyWalletInfo_data::kClientRecordDesc,
};

// Each row is the command name, then the request descriptor, then the reply descriptor. Both
// pointers have the same type, so swapping them would compile without complaint. The name is the
// record name without its `Req` or `Rsp` prefix and its `_data` suffix: `ReqLogin_data` and
// `RspLogin_data` give "Login".
constexpr CommandRecords kCommands[] = {
    {"GetServerVersions", &ReqGetServerVersions_data::kClientRecordDesc,
     &RspGetServerVersions_data::kClientRecordDesc},
    {"Login", &ReqLogin_data::kClientRecordDesc, &RspLogin_data::kClientRecordDesc},
    {"ServerTick", &ReqServerTick_data::kClientRecordDesc, &RspServerTick_data::kClientRecordDesc},
    {"MyLordInfo", &ReqMyLordInfo_data::kClientRecordDesc, &RspMyLordInfo_data::kClientRecordDesc},
    {"GetForcedTutorialStep", &ReqGetForcedTutorialStep_data::kClientRecordDesc,
     &RspGetForcedTutorialStep_data::kClientRecordDesc},
    {"SetForcedTutorialStep", &ReqSetForcedTutorialStep_data::kClientRecordDesc,
     &RspSetForcedTutorialStep_data::kClientRecordDesc},
    {"FinishForcedTutorial", &ReqFinishForcedTutorial_data::kClientRecordDesc,
     &RspFinishForcedTutorial_data::kClientRecordDesc},
    {"ConfirmContentTutorial", &ReqConfirmContentTutorial_data::kClientRecordDesc,
     &RspConfirmContentTutorial_data::kClientRecordDesc},
    {"GetNoticeList", &ReqGetNoticeList_data::kClientRecordDesc,
     &RspGetNoticeList_data::kClientRecordDesc},
    {"AdminTraceLog", &ReqAdminTraceLog_data::kClientRecordDesc,
     &RspAdminTraceLog_data::kClientRecordDesc},
    {"MyWalletInfo", &ReqMyWalletInfo_data::kClientRecordDesc,
     &RspMyWalletInfo_data::kClientRecordDesc},
};

}  // namespace

// The span views a constant array with static storage, so it stays valid for the whole run and the
// caller frees nothing. Its length follows the array, so a new entry needs no change here.
std::span<const ::base::RecordDesc* const> LoginCommandsRecords() noexcept { return kRecords; }

// As with the record list, this is a view of static data. Rows come in table order, and finding a
// command by name is left to the caller.
std::span<const CommandRecords> LoginCommands() noexcept { return kCommands; }

}  // namespace protocol
