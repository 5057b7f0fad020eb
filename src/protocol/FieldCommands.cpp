/*
 * Defines the out-of-line part of the field command records and publishes their descriptors to the
 * rest of the program. The CLIENT_RECORD_DEFINE lines reuse the REC_ field lists that the header
 * pairs with each type, so fields are not repeated here. Two constant tables then point at the
 * same kClientRecordDesc objects: one is a flat list of records, the other joins a command name to
 * its request and reply. The two accessors at the end hand these tables out as read-only spans. A
 * new command therefore needs its two definitions, two entries in the flat table and one row in
 * the command table.
 */
#include "protocol/FieldCommands.h"

#include <iterator>

namespace packet_client2continent {

// clang-format off
CLIENT_RECORD_DEFINE(ReqObserverLogin_data, REC_ReqObserverLogin_data)
CLIENT_RECORD_DEFINE(RspObserverLogin_data, REC_RspObserverLogin_data)
CLIENT_RECORD_DEFINE(ReqObserverViewFO_data, REC_ReqObserverViewFO_data)
CLIENT_RECORD_DEFINE(RspObserverViewFO_data, REC_RspObserverViewFO_data)
CLIENT_RECORD_DEFINE(ReqObserverViewSingleMarchList_data, REC_ReqObserverViewSingleMarchList_data)
CLIENT_RECORD_DEFINE(RspObserverViewSingleMarchList_data, REC_RspObserverViewSingleMarchList_data)
CLIENT_RECORD_DEFINE(ReqObserverViewMultiMarchList_data, REC_ReqObserverViewMultiMarchList_data)
CLIENT_RECORD_DEFINE(RspObserverViewMultiMarchList_data, REC_RspObserverViewMultiMarchList_data)
CLIENT_RECORD_DEFINE(ReqMoveOutContinent_data, REC_ReqMoveOutContinent_data)
CLIENT_RECORD_DEFINE(RspMoveOutContinent_data, REC_RspMoveOutContinent_data)
CLIENT_RECORD_DEFINE(ReqFieldViewport_data, REC_ReqFieldViewport_data)
CLIENT_RECORD_DEFINE(RspFieldViewport_data, REC_RspFieldViewport_data)
CLIENT_RECORD_DEFINE(ReqSingleMarchListByViewport_data, REC_ReqSingleMarchListByViewport_data)
CLIENT_RECORD_DEFINE(RspSingleMarchListByViewport_data, REC_RspSingleMarchListByViewport_data)
CLIENT_RECORD_DEFINE(ReqMultiMarchListByViewport_data, REC_ReqMultiMarchListByViewport_data)
CLIENT_RECORD_DEFINE(RspMultiMarchListByViewport_data, REC_RspMultiMarchListByViewport_data)
CLIENT_RECORD_DEFINE(ReqCloseEye_data, REC_ReqCloseEye_data)
CLIENT_RECORD_DEFINE(RspCloseEye_data, REC_RspCloseEye_data)
CLIENT_RECORD_DEFINE(ReqGetContinentMinimap_data, REC_ReqGetContinentMinimap_data)
CLIENT_RECORD_DEFINE(RspGetContinentMinimap_data, REC_RspGetContinentMinimap_data)
CLIENT_RECORD_DEFINE(ReqSearchFO_data, REC_ReqSearchFO_data)
CLIENT_RECORD_DEFINE(RspSearchFO_data, REC_RspSearchFO_data)
CLIENT_RECORD_DEFINE(ReqSearchAndHuntMonster_data, REC_ReqSearchAndHuntMonster_data)
CLIENT_RECORD_DEFINE(RspSearchAndHuntMonster_data, REC_RspSearchAndHuntMonster_data)
CLIENT_RECORD_DEFINE(ReqMySingleMarchStayingInfo_data, REC_ReqMySingleMarchStayingInfo_data)
CLIENT_RECORD_DEFINE(RspMySingleMarchStayingInfo_data, REC_RspMySingleMarchStayingInfo_data)
CLIENT_RECORD_DEFINE(ReqMyMarchList_data, REC_ReqMyMarchList_data)
CLIENT_RECORD_DEFINE(RspMyMarchList_data, REC_RspMyMarchList_data)
CLIENT_RECORD_DEFINE(ReqDetectMarchingToWatchTower_data, REC_ReqDetectMarchingToWatchTower_data)
CLIENT_RECORD_DEFINE(RspDetectMarchingToWatchTower_data, REC_RspDetectMarchingToWatchTower_data)
CLIENT_RECORD_DEFINE(ReqSingleMarch_data, REC_ReqSingleMarch_data)
CLIENT_RECORD_DEFINE(RspSingleMarch_data, REC_RspSingleMarch_data)
CLIENT_RECORD_DEFINE(ReqSingleMarchToCamp_data, REC_ReqSingleMarchToCamp_data)
CLIENT_RECORD_DEFINE(RspSingleMarchToCamp_data, REC_RspSingleMarchToCamp_data)
CLIENT_RECORD_DEFINE(ReqSingleMarchToTradingpost_data, REC_ReqSingleMarchToTradingpost_data)
CLIENT_RECORD_DEFINE(RspSingleMarchToTradingpost_data, REC_RspSingleMarchToTradingpost_data)
CLIENT_RECORD_DEFINE(ReqSingleMarchToRuins_data, REC_ReqSingleMarchToRuins_data)
CLIENT_RECORD_DEFINE(RspSingleMarchToRuins_data, REC_RspSingleMarchToRuins_data)
CLIENT_RECORD_DEFINE(ReqSingleMarchDepositToAllianceDepot_data, REC_ReqSingleMarchDepositToAllianceDepot_data)
CLIENT_RECORD_DEFINE(RspSingleMarchDepositToAllianceDepot_data, REC_RspSingleMarchDepositToAllianceDepot_data)
CLIENT_RECORD_DEFINE(ReqSingleMarchWithdrawToAllianceDepot_data, REC_ReqSingleMarchWithdrawToAllianceDepot_data)
CLIENT_RECORD_DEFINE(RspSingleMarchWithdrawToAllianceDepot_data, REC_RspSingleMarchWithdrawToAllianceDepot_data)
CLIENT_RECORD_DEFINE(ReqSingleMarchDonateToAllianceDepot_data, REC_ReqSingleMarchDonateToAllianceDepot_data)
CLIENT_RECORD_DEFINE(RspSingleMarchDonateToAllianceDepot_data, REC_RspSingleMarchDonateToAllianceDepot_data)
CLIENT_RECORD_DEFINE(ReqRecallSingleMarch_data, REC_ReqRecallSingleMarch_data)
CLIENT_RECORD_DEFINE(RspRecallSingleMarch_data, REC_RspRecallSingleMarch_data)
CLIENT_RECORD_DEFINE(ReqMoveHomeTownRandomByItem_data, REC_ReqMoveHomeTownRandomByItem_data)
CLIENT_RECORD_DEFINE(RspMoveHomeTownRandomByItem_data, REC_RspMoveHomeTownRandomByItem_data)
CLIENT_RECORD_DEFINE(ReqMoveHomeTownRandomByGoldCoin_data, REC_ReqMoveHomeTownRandomByGoldCoin_data)
CLIENT_RECORD_DEFINE(RspMoveHomeTownRandomByGoldCoin_data, REC_RspMoveHomeTownRandomByGoldCoin_data)
CLIENT_RECORD_DEFINE(ReqMoveHomeTownXYByItem_data, REC_ReqMoveHomeTownXYByItem_data)
CLIENT_RECORD_DEFINE(RspMoveHomeTownXYByItem_data, REC_RspMoveHomeTownXYByItem_data)
CLIENT_RECORD_DEFINE(ReqMoveHomeTownXYByGoldCoin_data, REC_ReqMoveHomeTownXYByGoldCoin_data)
CLIENT_RECORD_DEFINE(RspMoveHomeTownXYByGoldCoin_data, REC_RspMoveHomeTownXYByGoldCoin_data)
CLIENT_RECORD_DEFINE(ReqMoveHomeTownAlliance_data, REC_ReqMoveHomeTownAlliance_data)
CLIENT_RECORD_DEFINE(RspMoveHomeTownAlliance_data, REC_RspMoveHomeTownAlliance_data)
CLIENT_RECORD_DEFINE(ReqGetHomeTownAlliancePos_data, REC_ReqGetHomeTownAlliancePos_data)
CLIENT_RECORD_DEFINE(RspGetHomeTownAlliancePos_data, REC_RspGetHomeTownAlliancePos_data)
CLIENT_RECORD_DEFINE(ReqTransferOccupier_data, REC_ReqTransferOccupier_data)
CLIENT_RECORD_DEFINE(RspTransferOccupier_data, REC_RspTransferOccupier_data)
CLIENT_RECORD_DEFINE(ReqSearchLordListByNickname_data, REC_ReqSearchLordListByNickname_data)
CLIENT_RECORD_DEFINE(RspSearchLordListByNickname_data, REC_RspSearchLordListByNickname_data)
CLIENT_RECORD_DEFINE(ReqGiveBackSupportMarchToOwner_data, REC_ReqGiveBackSupportMarchToOwner_data)
CLIENT_RECORD_DEFINE(RspGiveBackSupportMarchToOwner_data, REC_RspGiveBackSupportMarchToOwner_data)
CLIENT_RECORD_DEFINE(ReqUseDefenseLeaderBuff_data, REC_ReqUseDefenseLeaderBuff_data)
CLIENT_RECORD_DEFINE(RspUseDefenseLeaderBuff_data, REC_RspUseDefenseLeaderBuff_data)
CLIENT_RECORD_DEFINE(ReqRallyMultiMarch_data, REC_ReqRallyMultiMarch_data)
CLIENT_RECORD_DEFINE(RspRallyMultiMarch_data, REC_RspRallyMultiMarch_data)
CLIENT_RECORD_DEFINE(ReqJoinMultiMarch_data, REC_ReqJoinMultiMarch_data)
CLIENT_RECORD_DEFINE(RspJoinMultiMarch_data, REC_RspJoinMultiMarch_data)
CLIENT_RECORD_DEFINE(ReqCancelRallyMultiMarch_data, REC_ReqCancelRallyMultiMarch_data)
CLIENT_RECORD_DEFINE(RspCancelRallyMultiMarch_data, REC_RspCancelRallyMultiMarch_data)
CLIENT_RECORD_DEFINE(ReqKickSingleMarchInRally_data, REC_ReqKickSingleMarchInRally_data)
CLIENT_RECORD_DEFINE(RspKickSingleMarchInRally_data, REC_RspKickSingleMarchInRally_data)
CLIENT_RECORD_DEFINE(ReqImmediatelyScout_data, REC_ReqImmediatelyScout_data)
CLIENT_RECORD_DEFINE(RspImmediatelyScout_data, REC_RspImmediatelyScout_data)
// clang-format on

}  // namespace packet_client2continent

namespace protocol {
namespace {

using namespace ::packet_client2continent;

// Flat list of the 76 record descriptors, a request followed directly by its reply, in the same
// order as the definitions above and the rows of kCommands. The command at row i thus has its
// request at 2*i and its reply at 2*i+1: SearchFO is row 10, so its records sit at 20 and 21.
// Nothing here computes one table from the other, so keep both in step by hand when adding,
// removing or moving a command. A record that is defined but not listed still compiles, yet does
// not appear in the span from FieldCommandsRecords(). The entries are pointers to descriptors held
// by the record types, not copies.
constexpr const ::base::RecordDesc* kRecords[] = {
    &ReqObserverLogin_data::kClientRecordDesc,
    &RspObserverLogin_data::kClientRecordDesc,
    &ReqObserverViewFO_data::kClientRecordDesc,
    &RspObserverViewFO_data::kClientRecordDesc,
    &ReqObserverViewSingleMarchList_data::kClientRecordDesc,
    &RspObserverViewSingleMarchList_data::kClientRecordDesc,
    &ReqObserverViewMultiMarchList_data::kClientRecordDesc,
    &RspObserverViewMultiMarchList_data::kClientRecordDesc,
    &ReqMoveOutContinent_data::kClientRecordDesc,
    &RspMoveOutContinent_data::kClientRecordDesc,
    &ReqFieldViewport_data::kClientRecordDesc,
    &RspFieldViewport_data::kClientRecordDesc,
    &ReqSingleMarchListByViewport_data::kClientRecordDesc,
    &RspSingleMarchListByViewport_data::kClientRecordDesc,
    &ReqMultiMarchListByViewport_data::kClientRecordDesc,
    &RspMultiMarchListByViewport_data::kClientRecordDesc,
    &ReqCloseEye_data::kClientRecordDesc,
    &RspCloseEye_data::kClientRecordDesc,
    &ReqGetContinentMinimap_data::kClientRecordDesc,
    &RspGetContinentMinimap_data::kClientRecordDesc,
    &ReqSearchFO_data::kClientRecordDesc,
    &RspSearchFO_data::kClientRecordDesc,
    &ReqSearchAndHuntMonster_data::kClientRecordDesc,
    &RspSearchAndHuntMonster_data::kClientRecordDesc,
    &ReqMySingleMarchStayingInfo_data::kClientRecordDesc,
    &RspMySingleMarchStayingInfo_data::kClientRecordDesc,
    &ReqMyMarchList_data::kClientRecordDesc,
    &RspMyMarchList_data::kClientRecordDesc,
    &ReqDetectMarchingToWatchTower_data::kClientRecordDesc,
    &RspDetectMarchingToWatchTower_data::kClientRecordDesc,
    &ReqSingleMarch_data::kClientRecordDesc,
    &RspSingleMarch_data::kClientRecordDesc,
    &ReqSingleMarchToCamp_data::kClientRecordDesc,
    &RspSingleMarchToCamp_data::kClientRecordDesc,
    &ReqSingleMarchToTradingpost_data::kClientRecordDesc,
    &RspSingleMarchToTradingpost_data::kClientRecordDesc,
    &ReqSingleMarchToRuins_data::kClientRecordDesc,
    &RspSingleMarchToRuins_data::kClientRecordDesc,
    &ReqSingleMarchDepositToAllianceDepot_data::kClientRecordDesc,
    &RspSingleMarchDepositToAllianceDepot_data::kClientRecordDesc,
    &ReqSingleMarchWithdrawToAllianceDepot_data::kClientRecordDesc,
    &RspSingleMarchWithdrawToAllianceDepot_data::kClientRecordDesc,
    &ReqSingleMarchDonateToAllianceDepot_data::kClientRecordDesc,
    &RspSingleMarchDonateToAllianceDepot_data::kClientRecordDesc,
    &ReqRecallSingleMarch_data::kClientRecordDesc,
    &RspRecallSingleMarch_data::kClientRecordDesc,
    &ReqMoveHomeTownRandomByItem_data::kClientRecordDesc,
    &RspMoveHomeTownRandomByItem_data::kClientRecordDesc,
    &ReqMoveHomeTownRandomByGoldCoin_data::kClientRecordDesc,
    &RspMoveHomeTownRandomByGoldCoin_data::kClientRecordDesc,
    &ReqMoveHomeTownXYByItem_data::kClientRecordDesc,
    &RspMoveHomeTownXYByItem_data::kClientRecordDesc,
    &ReqMoveHomeTownXYByGoldCoin_data::kClientRecordDesc,
    &RspMoveHomeTownXYByGoldCoin_data::kClientRecordDesc,
    &ReqMoveHomeTownAlliance_data::kClientRecordDesc,
    &RspMoveHomeTownAlliance_data::kClientRecordDesc,
    &ReqGetHomeTownAlliancePos_data::kClientRecordDesc,
    &RspGetHomeTownAlliancePos_data::kClientRecordDesc,
    &ReqTransferOccupier_data::kClientRecordDesc,
    &RspTransferOccupier_data::kClientRecordDesc,
    &ReqSearchLordListByNickname_data::kClientRecordDesc,
    &RspSearchLordListByNickname_data::kClientRecordDesc,
    &ReqGiveBackSupportMarchToOwner_data::kClientRecordDesc,
    &RspGiveBackSupportMarchToOwner_data::kClientRecordDesc,
    &ReqUseDefenseLeaderBuff_data::kClientRecordDesc,
    &RspUseDefenseLeaderBuff_data::kClientRecordDesc,
    &ReqRallyMultiMarch_data::kClientRecordDesc,
    &RspRallyMultiMarch_data::kClientRecordDesc,
    &ReqJoinMultiMarch_data::kClientRecordDesc,
    &RspJoinMultiMarch_data::kClientRecordDesc,
    &ReqCancelRallyMultiMarch_data::kClientRecordDesc,
    &RspCancelRallyMultiMarch_data::kClientRecordDesc,
    &ReqKickSingleMarchInRally_data::kClientRecordDesc,
    &RspKickSingleMarchInRally_data::kClientRecordDesc,
    &ReqImmediatelyScout_data::kClientRecordDesc,
    &RspImmediatelyScout_data::kClientRecordDesc,
};

// One row per command, 38 in all: the name, then the request descriptor, then the reply
// descriptor. The name is the bare command, without the Req or Rsp prefix and the _data suffix, so
// ReqCloseEye_data and RspCloseEye_data share the row "CloseEye". Both descriptors have the same
// pointer type, so the compiler accepts a row with request and reply swapped, or with a reply
// taken from another command; check the three parts against each other when copying a row. The
// names are string literals and differ from row to row, and nothing in the table is allocated or
// built at run time.
constexpr CommandRecords kCommands[] = {
    {"ObserverLogin", &ReqObserverLogin_data::kClientRecordDesc,
     &RspObserverLogin_data::kClientRecordDesc},
    {"ObserverViewFO", &ReqObserverViewFO_data::kClientRecordDesc,
     &RspObserverViewFO_data::kClientRecordDesc},
    {"ObserverViewSingleMarchList", &ReqObserverViewSingleMarchList_data::kClientRecordDesc,
     &RspObserverViewSingleMarchList_data::kClientRecordDesc},
    {"ObserverViewMultiMarchList", &ReqObserverViewMultiMarchList_data::kClientRecordDesc,
     &RspObserverViewMultiMarchList_data::kClientRecordDesc},
    {"MoveOutContinent", &ReqMoveOutContinent_data::kClientRecordDesc,
     &RspMoveOutContinent_data::kClientRecordDesc},
    {"FieldViewport", &ReqFieldViewport_data::kClientRecordDesc,
     &RspFieldViewport_data::kClientRecordDesc},
    {"SingleMarchListByViewport", &ReqSingleMarchListByViewport_data::kClientRecordDesc,
     &RspSingleMarchListByViewport_data::kClientRecordDesc},
    {"MultiMarchListByViewport", &ReqMultiMarchListByViewport_data::kClientRecordDesc,
     &RspMultiMarchListByViewport_data::kClientRecordDesc},
    {"CloseEye", &ReqCloseEye_data::kClientRecordDesc, &RspCloseEye_data::kClientRecordDesc},
    {"GetContinentMinimap", &ReqGetContinentMinimap_data::kClientRecordDesc,
     &RspGetContinentMinimap_data::kClientRecordDesc},
    {"SearchFO", &ReqSearchFO_data::kClientRecordDesc, &RspSearchFO_data::kClientRecordDesc},
    {"SearchAndHuntMonster", &ReqSearchAndHuntMonster_data::kClientRecordDesc,
     &RspSearchAndHuntMonster_data::kClientRecordDesc},
    {"MySingleMarchStayingInfo", &ReqMySingleMarchStayingInfo_data::kClientRecordDesc,
     &RspMySingleMarchStayingInfo_data::kClientRecordDesc},
    {"MyMarchList", &ReqMyMarchList_data::kClientRecordDesc,
     &RspMyMarchList_data::kClientRecordDesc},
    {"DetectMarchingToWatchTower", &ReqDetectMarchingToWatchTower_data::kClientRecordDesc,
     &RspDetectMarchingToWatchTower_data::kClientRecordDesc},
    {"SingleMarch", &ReqSingleMarch_data::kClientRecordDesc,
     &RspSingleMarch_data::kClientRecordDesc},
    {"SingleMarchToCamp", &ReqSingleMarchToCamp_data::kClientRecordDesc,
     &RspSingleMarchToCamp_data::kClientRecordDesc},
    {"SingleMarchToTradingpost", &ReqSingleMarchToTradingpost_data::kClientRecordDesc,
     &RspSingleMarchToTradingpost_data::kClientRecordDesc},
    {"SingleMarchToRuins", &ReqSingleMarchToRuins_data::kClientRecordDesc,
     &RspSingleMarchToRuins_data::kClientRecordDesc},
    {"SingleMarchDepositToAllianceDepot",
     &ReqSingleMarchDepositToAllianceDepot_data::kClientRecordDesc,
     &RspSingleMarchDepositToAllianceDepot_data::kClientRecordDesc},
    {"SingleMarchWithdrawToAllianceDepot",
     &ReqSingleMarchWithdrawToAllianceDepot_data::kClientRecordDesc,
     &RspSingleMarchWithdrawToAllianceDepot_data::kClientRecordDesc},
    {"SingleMarchDonateToAllianceDepot",
     &ReqSingleMarchDonateToAllianceDepot_data::kClientRecordDesc,
     &RspSingleMarchDonateToAllianceDepot_data::kClientRecordDesc},
    {"RecallSingleMarch", &ReqRecallSingleMarch_data::kClientRecordDesc,
     &RspRecallSingleMarch_data::kClientRecordDesc},
    {"MoveHomeTownRandomByItem", &ReqMoveHomeTownRandomByItem_data::kClientRecordDesc,
     &RspMoveHomeTownRandomByItem_data::kClientRecordDesc},
    {"MoveHomeTownRandomByGoldCoin", &ReqMoveHomeTownRandomByGoldCoin_data::kClientRecordDesc,
     &RspMoveHomeTownRandomByGoldCoin_data::kClientRecordDesc},
    {"MoveHomeTownXYByItem", &ReqMoveHomeTownXYByItem_data::kClientRecordDesc,
     &RspMoveHomeTownXYByItem_data::kClientRecordDesc},
    {"MoveHomeTownXYByGoldCoin", &ReqMoveHomeTownXYByGoldCoin_data::kClientRecordDesc,
     &RspMoveHomeTownXYByGoldCoin_data::kClientRecordDesc},
    {"MoveHomeTownAlliance", &ReqMoveHomeTownAlliance_data::kClientRecordDesc,
     &RspMoveHomeTownAlliance_data::kClientRecordDesc},
    {"GetHomeTownAlliancePos", &ReqGetHomeTownAlliancePos_data::kClientRecordDesc,
     &RspGetHomeTownAlliancePos_data::kClientRecordDesc},
    {"TransferOccupier", &ReqTransferOccupier_data::kClientRecordDesc,
     &RspTransferOccupier_data::kClientRecordDesc},
    {"SearchLordListByNickname", &ReqSearchLordListByNickname_data::kClientRecordDesc,
     &RspSearchLordListByNickname_data::kClientRecordDesc},
    {"GiveBackSupportMarchToOwner", &ReqGiveBackSupportMarchToOwner_data::kClientRecordDesc,
     &RspGiveBackSupportMarchToOwner_data::kClientRecordDesc},
    {"UseDefenseLeaderBuff", &ReqUseDefenseLeaderBuff_data::kClientRecordDesc,
     &RspUseDefenseLeaderBuff_data::kClientRecordDesc},
    {"RallyMultiMarch", &ReqRallyMultiMarch_data::kClientRecordDesc,
     &RspRallyMultiMarch_data::kClientRecordDesc},
    {"JoinMultiMarch", &ReqJoinMultiMarch_data::kClientRecordDesc,
     &RspJoinMultiMarch_data::kClientRecordDesc},
    {"CancelRallyMultiMarch", &ReqCancelRallyMultiMarch_data::kClientRecordDesc,
     &RspCancelRallyMultiMarch_data::kClientRecordDesc},
    {"KickSingleMarchInRally", &ReqKickSingleMarchInRally_data::kClientRecordDesc,
     &RspKickSingleMarchInRally_data::kClientRecordDesc},
    {"ImmediatelyScout", &ReqImmediatelyScout_data::kClientRecordDesc,
     &RspImmediatelyScout_data::kClientRecordDesc},
};

}  // namespace

// The span takes its length from the array, so it covers 76 entries now and grows with the table
// without a count to update here. It owns nothing: it views an array with static storage duration,
// so callers may keep it for the whole run and must not free what it points at. Both the pointers
// and the descriptors behind them are const to the caller. The table has internal linkage, which
// makes this function the way for other source files to reach it. No work is done per call beyond
// forming the span, so it cannot fail.
std::span<const ::base::RecordDesc* const> FieldCommandsRecords() noexcept { return kRecords; }

// Gives the same kind of lasting, read-only view as FieldCommandsRecords(), but by command: 38
// rows against 76 records. Use this one when the name or the pairing of request and reply matters,
// and the flat list when each record is handled by itself. The descriptors reached through a row
// are the very objects listed in kRecords, so their addresses compare equal across the two spans.
// Rows come in table order, not sorted by name, so a lookup by name has to scan them or build its
// own index.
std::span<const CommandRecords> FieldCommands() noexcept { return kCommands; }

}  // namespace protocol
