/*
 * Defines the client records declared in the header and publishes them through two read-only
 * tables. Each CLIENT_RECORD_DEFINE line takes the same REC_ field list that the header's
 * CLIENT_RECORD line used, so a field is added or changed in one place and both expansions follow.
 * The tables then collect the address of each record's kClientRecordDesc: kRecords as a flat list,
 * kCommands as request and reply pairs under a command name. Callers reach the tables only through
 * the two span functions at the end. A new command therefore needs its two declarations, two
 * definitions, two kRecords entries and one kCommands entry.
 */
#include "protocol/ItemShopCommands.h"

#include <iterator>

namespace packet_client2continent {

// clang-format off
CLIENT_RECORD_DEFINE(ReqBuyAndUseItem_data, REC_ReqBuyAndUseItem_data)
CLIENT_RECORD_DEFINE(RspBuyAndUseItem_data, REC_RspBuyAndUseItem_data)
CLIENT_RECORD_DEFINE(ReqTownMarketInfo_data, REC_ReqTownMarketInfo_data)
CLIENT_RECORD_DEFINE(RspTownMarketInfo_data, REC_RspTownMarketInfo_data)
CLIENT_RECORD_DEFINE(ReqTownMarketRefresh_data, REC_ReqTownMarketRefresh_data)
CLIENT_RECORD_DEFINE(RspTownMarketRefresh_data, REC_RspTownMarketRefresh_data)
CLIENT_RECORD_DEFINE(ReqBuyTownMarketItem_data, REC_ReqBuyTownMarketItem_data)
CLIENT_RECORD_DEFINE(RspBuyTownMarketItem_data, REC_RspBuyTownMarketItem_data)
CLIENT_RECORD_DEFINE(ReqCancelSingleMarchByItem_data, REC_ReqCancelSingleMarchByItem_data)
CLIENT_RECORD_DEFINE(RspCancelSingleMarchByItem_data, REC_RspCancelSingleMarchByItem_data)
CLIENT_RECORD_DEFINE(ReqSingleMarchAccelerationByItem_data, REC_ReqSingleMarchAccelerationByItem_data)
CLIENT_RECORD_DEFINE(RspSingleMarchAccelerationByItem_data, REC_RspSingleMarchAccelerationByItem_data)
CLIENT_RECORD_DEFINE(ReqCancelSingleMarchByGoldCoin_data, REC_ReqCancelSingleMarchByGoldCoin_data)
CLIENT_RECORD_DEFINE(RspCancelSingleMarchByGoldCoin_data, REC_RspCancelSingleMarchByGoldCoin_data)
CLIENT_RECORD_DEFINE(ReqSingleMarchAccelerationByGoldCoin_data, REC_ReqSingleMarchAccelerationByGoldCoin_data)
CLIENT_RECORD_DEFINE(RspSingleMarchAccelerationByGoldCoin_data, REC_RspSingleMarchAccelerationByGoldCoin_data)
CLIENT_RECORD_DEFINE(ReqUseItem_data, REC_ReqUseItem_data)
CLIENT_RECORD_DEFINE(RspUseItem_data, REC_RspUseItem_data)
CLIENT_RECORD_DEFINE(ReqOpenGachaBoxItem_data, REC_ReqOpenGachaBoxItem_data)
CLIENT_RECORD_DEFINE(RspOpenGachaBoxItem_data, REC_RspOpenGachaBoxItem_data)
CLIENT_RECORD_DEFINE(ReqBuyAtShopByGoldCoin_data, REC_ReqBuyAtShopByGoldCoin_data)
CLIENT_RECORD_DEFINE(RspBuyAtShopByGoldCoin_data, REC_RspBuyAtShopByGoldCoin_data)
CLIENT_RECORD_DEFINE(ReqMultiMarchAccelerationByItem_data, REC_ReqMultiMarchAccelerationByItem_data)
CLIENT_RECORD_DEFINE(RspMultiMarchAccelerationByItem_data, REC_RspMultiMarchAccelerationByItem_data)
CLIENT_RECORD_DEFINE(ReqMultiMarchAccelerationByGoldCoin_data, REC_ReqMultiMarchAccelerationByGoldCoin_data)
CLIENT_RECORD_DEFINE(RspMultiMarchAccelerationByGoldCoin_data, REC_RspMultiMarchAccelerationByGoldCoin_data)
CLIENT_RECORD_DEFINE(ReqMultiMarchParticipantAccelerationByItem_data, REC_ReqMultiMarchParticipantAccelerationByItem_data)
CLIENT_RECORD_DEFINE(RspMultiMarchParticipantAccelerationByItem_data, REC_RspMultiMarchParticipantAccelerationByItem_data)
CLIENT_RECORD_DEFINE(ReqMultiMarchParticipantAccelerationByGoldCoin_data, REC_ReqMultiMarchParticipantAccelerationByGoldCoin_data)
CLIENT_RECORD_DEFINE(RspMultiMarchParticipantAccelerationByGoldCoin_data, REC_RspMultiMarchParticipantAccelerationByGoldCoin_data)
CLIENT_RECORD_DEFINE(ReqCancelMultiMarchByItem_data, REC_ReqCancelMultiMarchByItem_data)
CLIENT_RECORD_DEFINE(RspCancelMultiMarchByItem_data, REC_RspCancelMultiMarchByItem_data)
CLIENT_RECORD_DEFINE(ReqCancelMultiMarchByGoldCoin_data, REC_ReqCancelMultiMarchByGoldCoin_data)
CLIENT_RECORD_DEFINE(RspCancelMultiMarchByGoldCoin_data, REC_RspCancelMultiMarchByGoldCoin_data)
CLIENT_RECORD_DEFINE(ReqGetGoldCashPackageStateList_data, REC_ReqGetGoldCashPackageStateList_data)
CLIENT_RECORD_DEFINE(RspGetGoldCashPackageStateList_data, REC_RspGetGoldCashPackageStateList_data)
CLIENT_RECORD_DEFINE(ReqGetNormalCashPackageInfo_data, REC_ReqGetNormalCashPackageInfo_data)
CLIENT_RECORD_DEFINE(RspGetNormalCashPackageInfo_data, REC_RspGetNormalCashPackageInfo_data)
CLIENT_RECORD_DEFINE(ReqGetVoucherCashPackageInfo_data, REC_ReqGetVoucherCashPackageInfo_data)
CLIENT_RECORD_DEFINE(RspGetVoucherCashPackageInfo_data, REC_RspGetVoucherCashPackageInfo_data)
CLIENT_RECORD_DEFINE(ReqTakeVoucherCashPackageReward_data, REC_ReqTakeVoucherCashPackageReward_data)
CLIENT_RECORD_DEFINE(RspTakeVoucherCashPackageReward_data, REC_RspTakeVoucherCashPackageReward_data)
CLIENT_RECORD_DEFINE(ReqGetGrowthCashPackageInfo_data, REC_ReqGetGrowthCashPackageInfo_data)
CLIENT_RECORD_DEFINE(RspGetGrowthCashPackageInfo_data, REC_RspGetGrowthCashPackageInfo_data)
CLIENT_RECORD_DEFINE(ReqTakeGrowthCashPackageReward_data, REC_ReqTakeGrowthCashPackageReward_data)
CLIENT_RECORD_DEFINE(RspTakeGrowthCashPackageReward_data, REC_RspTakeGrowthCashPackageReward_data)
CLIENT_RECORD_DEFINE(ReqGetActionCashPackageStateInfo_data, REC_ReqGetActionCashPackageStateInfo_data)
CLIENT_RECORD_DEFINE(RspGetActionCashPackageStateInfo_data, REC_RspGetActionCashPackageStateInfo_data)
CLIENT_RECORD_DEFINE(ReqGetCashChargeEventInfo_data, REC_ReqGetCashChargeEventInfo_data)
CLIENT_RECORD_DEFINE(RspGetCashChargeEventInfo_data, REC_RspGetCashChargeEventInfo_data)
CLIENT_RECORD_DEFINE(ReqGetNormalRecommendCashPackageInfo_data, REC_ReqGetNormalRecommendCashPackageInfo_data)
CLIENT_RECORD_DEFINE(RspGetNormalRecommendCashPackageInfo_data, REC_RspGetNormalRecommendCashPackageInfo_data)
CLIENT_RECORD_DEFINE(ReqGetGroupCashPackageStateList_data, REC_ReqGetGroupCashPackageStateList_data)
CLIENT_RECORD_DEFINE(RspGetGroupCashPackageStateList_data, REC_RspGetGroupCashPackageStateList_data)
CLIENT_RECORD_DEFINE(ReqGetGoldShopFreeGiftInfo_data, REC_ReqGetGoldShopFreeGiftInfo_data)
CLIENT_RECORD_DEFINE(RspGetGoldShopFreeGiftInfo_data, REC_RspGetGoldShopFreeGiftInfo_data)
CLIENT_RECORD_DEFINE(ReqTakeGoldShopFreeGiftItem_data, REC_ReqTakeGoldShopFreeGiftItem_data)
CLIENT_RECORD_DEFINE(RspTakeGoldShopFreeGiftItem_data, REC_RspTakeGoldShopFreeGiftItem_data)
CLIENT_RECORD_DEFINE(ReqBuyAtShopByCrownCoin_data, REC_ReqBuyAtShopByCrownCoin_data)
CLIENT_RECORD_DEFINE(RspBuyAtShopByCrownCoin_data, REC_RspBuyAtShopByCrownCoin_data)
CLIENT_RECORD_DEFINE(ReqGetBankInfo_data, REC_ReqGetBankInfo_data)
CLIENT_RECORD_DEFINE(RspGetBankInfo_data, REC_RspGetBankInfo_data)
CLIENT_RECORD_DEFINE(ReqTownBankSavings_data, REC_ReqTownBankSavings_data)
CLIENT_RECORD_DEFINE(RspTownBankSavings_data, REC_RspTownBankSavings_data)
CLIENT_RECORD_DEFINE(ReqTownBankWithdraw_data, REC_ReqTownBankWithdraw_data)
CLIENT_RECORD_DEFINE(RspTownBankWithdraw_data, REC_RspTownBankWithdraw_data)
CLIENT_RECORD_DEFINE(ReqTownBankEarlyWithdraw_data, REC_ReqTownBankEarlyWithdraw_data)
CLIENT_RECORD_DEFINE(RspTownBankEarlyWithdraw_data, REC_RspTownBankEarlyWithdraw_data)
CLIENT_RECORD_DEFINE(ReqGetIntegratedShopInfoByShopType_data, REC_ReqGetIntegratedShopInfoByShopType_data)
CLIENT_RECORD_DEFINE(RspGetIntegratedShopInfoByShopType_data, REC_RspGetIntegratedShopInfoByShopType_data)
CLIENT_RECORD_DEFINE(ReqGetIntegratedShopInfoByShopGroupType_data, REC_ReqGetIntegratedShopInfoByShopGroupType_data)
CLIENT_RECORD_DEFINE(RspGetIntegratedShopInfoByShopGroupType_data, REC_RspGetIntegratedShopInfoByShopGroupType_data)
CLIENT_RECORD_DEFINE(ReqExchangeIntegratedShop_data, REC_ReqExchangeIntegratedShop_data)
CLIENT_RECORD_DEFINE(RspExchangeIntegratedShop_data, REC_RspExchangeIntegratedShop_data)
CLIENT_RECORD_DEFINE(ReqGetInitialLimitUsePackageList_data, REC_ReqGetInitialLimitUsePackageList_data)
CLIENT_RECORD_DEFINE(RspGetInitialLimitUsePackageList_data, REC_RspGetInitialLimitUsePackageList_data)
CLIENT_RECORD_DEFINE(ReqGetLimitCashPackageList_data, REC_ReqGetLimitCashPackageList_data)
CLIENT_RECORD_DEFINE(RspGetLimitCashPackageList_data, REC_RspGetLimitCashPackageList_data)
// clang-format on

}  // namespace packet_client2continent

namespace protocol {
namespace {

using namespace ::packet_client2continent;

// Flat list with one entry per record, the request directly followed by its reply, in the same
// command order as kCommands. The command at index i in kCommands thus has its request at 2*i and
// its reply at 2*i+1 here: UseItem is command 8, so its records are entries 16 and 17, and the 39
// commands give 78 entries. The pairing is kept by hand, so insert both halves together and at the
// matching place in both tables. Being constexpr, the array can hold only addresses of objects
// with static storage, and it needs no start-up code to fill it.
constexpr const ::base::RecordDesc* kRecords[] = {
    &ReqBuyAndUseItem_data::kClientRecordDesc,
    &RspBuyAndUseItem_data::kClientRecordDesc,
    &ReqTownMarketInfo_data::kClientRecordDesc,
    &RspTownMarketInfo_data::kClientRecordDesc,
    &ReqTownMarketRefresh_data::kClientRecordDesc,
    &RspTownMarketRefresh_data::kClientRecordDesc,
    &ReqBuyTownMarketItem_data::kClientRecordDesc,
    &RspBuyTownMarketItem_data::kClientRecordDesc,
    &ReqCancelSingleMarchByItem_data::kClientRecordDesc,
    &RspCancelSingleMarchByItem_data::kClientRecordDesc,
    &ReqSingleMarchAccelerationByItem_data::kClientRecordDesc,
    &RspSingleMarchAccelerationByItem_data::kClientRecordDesc,
    &ReqCancelSingleMarchByGoldCoin_data::kClientRecordDesc,
    &RspCancelSingleMarchByGoldCoin_data::kClientRecordDesc,
    &ReqSingleMarchAccelerationByGoldCoin_data::kClientRecordDesc,
    &RspSingleMarchAccelerationByGoldCoin_data::kClientRecordDesc,
    &ReqUseItem_data::kClientRecordDesc,
    &RspUseItem_data::kClientRecordDesc,
    &ReqOpenGachaBoxItem_data::kClientRecordDesc,
    &RspOpenGachaBoxItem_data::kClientRecordDesc,
    &ReqBuyAtShopByGoldCoin_data::kClientRecordDesc,
    &RspBuyAtShopByGoldCoin_data::kClientRecordDesc,
    &ReqMultiMarchAccelerationByItem_data::kClientRecordDesc,
    &RspMultiMarchAccelerationByItem_data::kClientRecordDesc,
    &ReqMultiMarchAccelerationByGoldCoin_data::kClientRecordDesc,
    &RspMultiMarchAccelerationByGoldCoin_data::kClientRecordDesc,
    &ReqMultiMarchParticipantAccelerationByItem_data::kClientRecordDesc,
    &RspMultiMarchParticipantAccelerationByItem_data::kClientRecordDesc,
    &ReqMultiMarchParticipantAccelerationByGoldCoin_data::kClientRecordDesc,
    &RspMultiMarchParticipantAccelerationByGoldCoin_data::kClientRecordDesc,
    &ReqCancelMultiMarchByItem_data::kClientRecordDesc,
    &RspCancelMultiMarchByItem_data::kClientRecordDesc,
    &ReqCancelMultiMarchByGoldCoin_data::kClientRecordDesc,
    &RspCancelMultiMarchByGoldCoin_data::kClientRecordDesc,
    &ReqGetGoldCashPackageStateList_data::kClientRecordDesc,
    &RspGetGoldCashPackageStateList_data::kClientRecordDesc,
    &ReqGetNormalCashPackageInfo_data::kClientRecordDesc,
    &RspGetNormalCashPackageInfo_data::kClientRecordDesc,
    &ReqGetVoucherCashPackageInfo_data::kClientRecordDesc,
    &RspGetVoucherCashPackageInfo_data::kClientRecordDesc,
    &ReqTakeVoucherCashPackageReward_data::kClientRecordDesc,
    &RspTakeVoucherCashPackageReward_data::kClientRecordDesc,
    &ReqGetGrowthCashPackageInfo_data::kClientRecordDesc,
    &RspGetGrowthCashPackageInfo_data::kClientRecordDesc,
    &ReqTakeGrowthCashPackageReward_data::kClientRecordDesc,
    &RspTakeGrowthCashPackageReward_data::kClientRecordDesc,
    &ReqGetActionCashPackageStateInfo_data::kClientRecordDesc,
    &RspGetActionCashPackageStateInfo_data::kClientRecordDesc,
    &ReqGetCashChargeEventInfo_data::kClientRecordDesc,
    &RspGetCashChargeEventInfo_data::kClientRecordDesc,
    &ReqGetNormalRecommendCashPackageInfo_data::kClientRecordDesc,
    &RspGetNormalRecommendCashPackageInfo_data::kClientRecordDesc,
    &ReqGetGroupCashPackageStateList_data::kClientRecordDesc,
    &RspGetGroupCashPackageStateList_data::kClientRecordDesc,
    &ReqGetGoldShopFreeGiftInfo_data::kClientRecordDesc,
    &RspGetGoldShopFreeGiftInfo_data::kClientRecordDesc,
    &ReqTakeGoldShopFreeGiftItem_data::kClientRecordDesc,
    &RspTakeGoldShopFreeGiftItem_data::kClientRecordDesc,
    &ReqBuyAtShopByCrownCoin_data::kClientRecordDesc,
    &RspBuyAtShopByCrownCoin_data::kClientRecordDesc,
    &ReqGetBankInfo_data::kClientRecordDesc,
    &RspGetBankInfo_data::kClientRecordDesc,
    &ReqTownBankSavings_data::kClientRecordDesc,
    &RspTownBankSavings_data::kClientRecordDesc,
    &ReqTownBankWithdraw_data::kClientRecordDesc,
    &RspTownBankWithdraw_data::kClientRecordDesc,
    &ReqTownBankEarlyWithdraw_data::kClientRecordDesc,
    &RspTownBankEarlyWithdraw_data::kClientRecordDesc,
    &ReqGetIntegratedShopInfoByShopType_data::kClientRecordDesc,
    &RspGetIntegratedShopInfoByShopType_data::kClientRecordDesc,
    &ReqGetIntegratedShopInfoByShopGroupType_data::kClientRecordDesc,
    &RspGetIntegratedShopInfoByShopGroupType_data::kClientRecordDesc,
    &ReqExchangeIntegratedShop_data::kClientRecordDesc,
    &RspExchangeIntegratedShop_data::kClientRecordDesc,
    &ReqGetInitialLimitUsePackageList_data::kClientRecordDesc,
    &RspGetInitialLimitUsePackageList_data::kClientRecordDesc,
    &ReqGetLimitCashPackageList_data::kClientRecordDesc,
    &RspGetLimitCashPackageList_data::kClientRecordDesc,
};

// Ties a command name to its two descriptors, in the order name, request, reply. The name is the
// record name without its Req or Rsp prefix and its _data suffix: "GetBankInfo" stands for
// ReqGetBankInfo_data and RspGetBankInfo_data. Nothing here derives one from the other, so
// renaming a record means editing the string as well. Request and reply descriptors convert to the
// same pointer type, as kRecords shows, so do not count on the compiler to notice a swapped pair.
// The entries point at the same descriptor objects as kRecords, not at copies.
constexpr CommandRecords kCommands[] = {
    {"BuyAndUseItem", &ReqBuyAndUseItem_data::kClientRecordDesc,
     &RspBuyAndUseItem_data::kClientRecordDesc},
    {"TownMarketInfo", &ReqTownMarketInfo_data::kClientRecordDesc,
     &RspTownMarketInfo_data::kClientRecordDesc},
    {"TownMarketRefresh", &ReqTownMarketRefresh_data::kClientRecordDesc,
     &RspTownMarketRefresh_data::kClientRecordDesc},
    {"BuyTownMarketItem", &ReqBuyTownMarketItem_data::kClientRecordDesc,
     &RspBuyTownMarketItem_data::kClientRecordDesc},
    {"CancelSingleMarchByItem", &ReqCancelSingleMarchByItem_data::kClientRecordDesc,
     &RspCancelSingleMarchByItem_data::kClientRecordDesc},
    {"SingleMarchAccelerationByItem", &ReqSingleMarchAccelerationByItem_data::kClientRecordDesc,
     &RspSingleMarchAccelerationByItem_data::kClientRecordDesc},
    {"CancelSingleMarchByGoldCoin", &ReqCancelSingleMarchByGoldCoin_data::kClientRecordDesc,
     &RspCancelSingleMarchByGoldCoin_data::kClientRecordDesc},
    {"SingleMarchAccelerationByGoldCoin",
     &ReqSingleMarchAccelerationByGoldCoin_data::kClientRecordDesc,
     &RspSingleMarchAccelerationByGoldCoin_data::kClientRecordDesc},
    {"UseItem", &ReqUseItem_data::kClientRecordDesc, &RspUseItem_data::kClientRecordDesc},
    {"OpenGachaBoxItem", &ReqOpenGachaBoxItem_data::kClientRecordDesc,
     &RspOpenGachaBoxItem_data::kClientRecordDesc},
    {"BuyAtShopByGoldCoin", &ReqBuyAtShopByGoldCoin_data::kClientRecordDesc,
     &RspBuyAtShopByGoldCoin_data::kClientRecordDesc},
    {"MultiMarchAccelerationByItem", &ReqMultiMarchAccelerationByItem_data::kClientRecordDesc,
     &RspMultiMarchAccelerationByItem_data::kClientRecordDesc},
    {"MultiMarchAccelerationByGoldCoin",
     &ReqMultiMarchAccelerationByGoldCoin_data::kClientRecordDesc,
     &RspMultiMarchAccelerationByGoldCoin_data::kClientRecordDesc},
    {"MultiMarchParticipantAccelerationByItem",
     &ReqMultiMarchParticipantAccelerationByItem_data::kClientRecordDesc,
     &RspMultiMarchParticipantAccelerationByItem_data::kClientRecordDesc},
    {"MultiMarchParticipantAccelerationByGoldCoin",
     &ReqMultiMarchParticipantAccelerationByGoldCoin_data::kClientRecordDesc,
     &RspMultiMarchParticipantAccelerationByGoldCoin_data::kClientRecordDesc},
    {"CancelMultiMarchByItem", &ReqCancelMultiMarchByItem_data::kClientRecordDesc,
     &RspCancelMultiMarchByItem_data::kClientRecordDesc},
    {"CancelMultiMarchByGoldCoin", &ReqCancelMultiMarchByGoldCoin_data::kClientRecordDesc,
     &RspCancelMultiMarchByGoldCoin_data::kClientRecordDesc},
    {"GetGoldCashPackageStateList", &ReqGetGoldCashPackageStateList_data::kClientRecordDesc,
     &RspGetGoldCashPackageStateList_data::kClientRecordDesc},
    {"GetNormalCashPackageInfo", &ReqGetNormalCashPackageInfo_data::kClientRecordDesc,
     &RspGetNormalCashPackageInfo_data::kClientRecordDesc},
    {"GetVoucherCashPackageInfo", &ReqGetVoucherCashPackageInfo_data::kClientRecordDesc,
     &RspGetVoucherCashPackageInfo_data::kClientRecordDesc},
    {"TakeVoucherCashPackageReward", &ReqTakeVoucherCashPackageReward_data::kClientRecordDesc,
     &RspTakeVoucherCashPackageReward_data::kClientRecordDesc},
    {"GetGrowthCashPackageInfo", &ReqGetGrowthCashPackageInfo_data::kClientRecordDesc,
     &RspGetGrowthCashPackageInfo_data::kClientRecordDesc},
    {"TakeGrowthCashPackageReward", &ReqTakeGrowthCashPackageReward_data::kClientRecordDesc,
     &RspTakeGrowthCashPackageReward_data::kClientRecordDesc},
    {"GetActionCashPackageStateInfo", &ReqGetActionCashPackageStateInfo_data::kClientRecordDesc,
     &RspGetActionCashPackageStateInfo_data::kClientRecordDesc},
    {"GetCashChargeEventInfo", &ReqGetCashChargeEventInfo_data::kClientRecordDesc,
     &RspGetCashChargeEventInfo_data::kClientRecordDesc},
    {"GetNormalRecommendCashPackageInfo",
     &ReqGetNormalRecommendCashPackageInfo_data::kClientRecordDesc,
     &RspGetNormalRecommendCashPackageInfo_data::kClientRecordDesc},
    {"GetGroupCashPackageStateList", &ReqGetGroupCashPackageStateList_data::kClientRecordDesc,
     &RspGetGroupCashPackageStateList_data::kClientRecordDesc},
    {"GetGoldShopFreeGiftInfo", &ReqGetGoldShopFreeGiftInfo_data::kClientRecordDesc,
     &RspGetGoldShopFreeGiftInfo_data::kClientRecordDesc},
    {"TakeGoldShopFreeGiftItem", &ReqTakeGoldShopFreeGiftItem_data::kClientRecordDesc,
     &RspTakeGoldShopFreeGiftItem_data::kClientRecordDesc},
    {"BuyAtShopByCrownCoin", &ReqBuyAtShopByCrownCoin_data::kClientRecordDesc,
     &RspBuyAtShopByCrownCoin_data::kClientRecordDesc},
    {"GetBankInfo", &ReqGetBankInfo_data::kClientRecordDesc,
     &RspGetBankInfo_data::kClientRecordDesc},
    {"TownBankSavings", &ReqTownBankSavings_data::kClientRecordDesc,
     &RspTownBankSavings_data::kClientRecordDesc},
    {"TownBankWithdraw", &ReqTownBankWithdraw_data::kClientRecordDesc,
     &RspTownBankWithdraw_data::kClientRecordDesc},
    {"TownBankEarlyWithdraw", &ReqTownBankEarlyWithdraw_data::kClientRecordDesc,
     &RspTownBankEarlyWithdraw_data::kClientRecordDesc},
    {"GetIntegratedShopInfoByShopType", &ReqGetIntegratedShopInfoByShopType_data::kClientRecordDesc,
     &RspGetIntegratedShopInfoByShopType_data::kClientRecordDesc},
    {"GetIntegratedShopInfoByShopGroupType",
     &ReqGetIntegratedShopInfoByShopGroupType_data::kClientRecordDesc,
     &RspGetIntegratedShopInfoByShopGroupType_data::kClientRecordDesc},
    {"ExchangeIntegratedShop", &ReqExchangeIntegratedShop_data::kClientRecordDesc,
     &RspExchangeIntegratedShop_data::kClientRecordDesc},
    {"GetInitialLimitUsePackageList", &ReqGetInitialLimitUsePackageList_data::kClientRecordDesc,
     &RspGetInitialLimitUsePackageList_data::kClientRecordDesc},
    {"GetLimitCashPackageList", &ReqGetLimitCashPackageList_data::kClientRecordDesc,
     &RspGetLimitCashPackageList_data::kClientRecordDesc},
};

}  // namespace

// Wraps kRecords in a span whose length comes from the array type, so adding an entry needs no
// count to be updated. The array has static storage duration, so the span and the pointers in it
// stay usable after the call, and nothing is allocated or handed over to the caller. The second
// const in the element type is required: the constexpr array's elements are themselves const
// pointers, and a span of mutable pointers could not be built from it.
std::span<const ::base::RecordDesc* const> ItemShopCommandsRecords() noexcept { return kRecords; }

// Gives the same commands as ItemShopCommandsRecords, but grouped by name, for callers that need
// to know which reply belongs to which request. It returns a view of the static kCommands table,
// so repeated calls see the same entries at the same addresses. The span holds 39 entries against
// 78 in the flat list; an index from one must be converted before it is used in the other.
std::span<const CommandRecords> ItemShopCommands() noexcept { return kCommands; }

}  // namespace protocol
