// Requests and replies of items, shops, cash packages and the bank.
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
#include "protocol/MarchRecords.h"
#include "protocol/QuestEventRecords.h"
#include "tables/enums/SystemEnums.h"

namespace packet_client2continent {

// clang-format off

#define REC_ReqBuyAndUseItem_data(F) \
  F(std::shared_ptr<::packet_client2continent::InvenItem>, UseItem, NEW)
// Sets the pattern for the records below: a REC_ macro lists the fields as F(type, name, default
// mode), and CLIENT_RECORD receives that list by name, as does the matching define in the source
// file. NEW goes with shared_ptr records, EMPTY with optional vectors, BYNAME with Error, and NONE
// with scalars and optional strings. A request without parameters has a single uint8_t Dummy
// field. Each line of a list but the last must end in a backslash, or the macro stops early. A
// field type with a comma outside parentheses, such as a two-argument template, would be split
// into extra macro arguments, so give it an alias first.
CLIENT_RECORD(ReqBuyAndUseItem_data, REC_ReqBuyAndUseItem_data)

#define REC_RspBuyAndUseItem_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::optional<std::vector<::packet_client2continent::InvenItem>>, RewardItemList, EMPTY)
CLIENT_RECORD(RspBuyAndUseItem_data, REC_RspBuyAndUseItem_data)

#define REC_ReqTownMarketInfo_data(F) \
  F(uint8_t, Dummy, NONE)
CLIENT_RECORD(ReqTownMarketInfo_data, REC_ReqTownMarketInfo_data)

#define REC_RspTownMarketInfo_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::shared_ptr<::packet_client2continent::MyTownMarketInfo>, Info, NEW)
CLIENT_RECORD(RspTownMarketInfo_data, REC_RspTownMarketInfo_data)

#define REC_ReqTownMarketRefresh_data(F) \
  F(uint8_t, Dummy, NONE)
CLIENT_RECORD(ReqTownMarketRefresh_data, REC_ReqTownMarketRefresh_data)

#define REC_RspTownMarketRefresh_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspTownMarketRefresh_data, REC_RspTownMarketRefresh_data)

#define REC_ReqBuyTownMarketItem_data(F) \
  F(int32_t, Slot, NONE) \
  F(int32_t, GoodsID, NONE)
CLIENT_RECORD(ReqBuyTownMarketItem_data, REC_ReqBuyTownMarketItem_data)

#define REC_RspBuyTownMarketItem_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspBuyTownMarketItem_data, REC_RspBuyTownMarketItem_data)

#define REC_ReqCancelSingleMarchByItem_data(F) \
  F(std::optional<std::string>, MarchUUID, NONE)
CLIENT_RECORD(ReqCancelSingleMarchByItem_data, REC_ReqCancelSingleMarchByItem_data)

#define REC_RspCancelSingleMarchByItem_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::shared_ptr<::packet_client2continent::SingleMarchInfo>, MarchInfo, NEW)
CLIENT_RECORD(RspCancelSingleMarchByItem_data, REC_RspCancelSingleMarchByItem_data)

#define REC_ReqSingleMarchAccelerationByItem_data(F) \
  F(std::optional<std::string>, MarchUUID, NONE) \
  F(uint16_t, UseItemType, NONE)
CLIENT_RECORD(ReqSingleMarchAccelerationByItem_data, REC_ReqSingleMarchAccelerationByItem_data)

#define REC_RspSingleMarchAccelerationByItem_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(int64_t, MarchEndTick, NONE)
CLIENT_RECORD(RspSingleMarchAccelerationByItem_data, REC_RspSingleMarchAccelerationByItem_data)

#define REC_ReqCancelSingleMarchByGoldCoin_data(F) \
  F(std::optional<std::string>, MarchUUID, NONE)
CLIENT_RECORD(ReqCancelSingleMarchByGoldCoin_data, REC_ReqCancelSingleMarchByGoldCoin_data)

#define REC_RspCancelSingleMarchByGoldCoin_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::shared_ptr<::packet_client2continent::SingleMarchInfo>, MarchInfo, NEW)
CLIENT_RECORD(RspCancelSingleMarchByGoldCoin_data, REC_RspCancelSingleMarchByGoldCoin_data)

#define REC_ReqSingleMarchAccelerationByGoldCoin_data(F) \
  F(std::optional<std::string>, MarchUUID, NONE) \
  F(uint16_t, UseItemType, NONE)
CLIENT_RECORD(ReqSingleMarchAccelerationByGoldCoin_data, REC_ReqSingleMarchAccelerationByGoldCoin_data)

#define REC_RspSingleMarchAccelerationByGoldCoin_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(int64_t, MarchEndTick, NONE)
CLIENT_RECORD(RspSingleMarchAccelerationByGoldCoin_data, REC_RspSingleMarchAccelerationByGoldCoin_data)

#define REC_ReqUseItem_data(F) \
  F(std::shared_ptr<::packet_client2continent::InvenItem>, UseItem, NEW)
CLIENT_RECORD(ReqUseItem_data, REC_ReqUseItem_data)

#define REC_RspUseItem_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::optional<std::vector<::packet_client2continent::InvenItem>>, RewardItemList, EMPTY)
CLIENT_RECORD(RspUseItem_data, REC_RspUseItem_data)

#define REC_ReqOpenGachaBoxItem_data(F) \
  F(std::shared_ptr<::packet_client2continent::InvenItem>, UseItem, NEW)
CLIENT_RECORD(ReqOpenGachaBoxItem_data, REC_ReqOpenGachaBoxItem_data)

#define REC_RspOpenGachaBoxItem_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::optional<std::vector<::packet_client2continent::InvenItem>>, RewardItemList, EMPTY)
CLIENT_RECORD(RspOpenGachaBoxItem_data, REC_RspOpenGachaBoxItem_data)

#define REC_ReqBuyAtShopByGoldCoin_data(F) \
  F(uint16_t, ShopTab, NONE) \
  F(uint16_t, GoodsType, NONE) \
  F(int32_t, Count, NONE)
CLIENT_RECORD(ReqBuyAtShopByGoldCoin_data, REC_ReqBuyAtShopByGoldCoin_data)

#define REC_RspBuyAtShopByGoldCoin_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspBuyAtShopByGoldCoin_data, REC_RspBuyAtShopByGoldCoin_data)

#define REC_ReqMultiMarchAccelerationByItem_data(F) \
  F(std::optional<std::string>, MultiMarchUUID, NONE) \
  F(uint16_t, UseItemType, NONE)
CLIENT_RECORD(ReqMultiMarchAccelerationByItem_data, REC_ReqMultiMarchAccelerationByItem_data)

#define REC_RspMultiMarchAccelerationByItem_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(int64_t, MultiMarchEndTick, NONE)
CLIENT_RECORD(RspMultiMarchAccelerationByItem_data, REC_RspMultiMarchAccelerationByItem_data)

#define REC_ReqMultiMarchAccelerationByGoldCoin_data(F) \
  F(std::optional<std::string>, MultiMarchUUID, NONE) \
  F(uint16_t, UseItemType, NONE)
CLIENT_RECORD(ReqMultiMarchAccelerationByGoldCoin_data, REC_ReqMultiMarchAccelerationByGoldCoin_data)

#define REC_RspMultiMarchAccelerationByGoldCoin_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(int64_t, MultiMarchEndTick, NONE)
CLIENT_RECORD(RspMultiMarchAccelerationByGoldCoin_data, REC_RspMultiMarchAccelerationByGoldCoin_data)

#define REC_ReqMultiMarchParticipantAccelerationByItem_data(F) \
  F(std::optional<std::string>, MultiMarchUUID, NONE) \
  F(std::optional<std::string>, SingleMarchUUID, NONE) \
  F(uint16_t, UseItemType, NONE)
CLIENT_RECORD(ReqMultiMarchParticipantAccelerationByItem_data, REC_ReqMultiMarchParticipantAccelerationByItem_data)

#define REC_RspMultiMarchParticipantAccelerationByItem_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(int64_t, ParticipantEndTick, NONE)
CLIENT_RECORD(RspMultiMarchParticipantAccelerationByItem_data, REC_RspMultiMarchParticipantAccelerationByItem_data)

#define REC_ReqMultiMarchParticipantAccelerationByGoldCoin_data(F) \
  F(std::optional<std::string>, MultiMarchUUID, NONE) \
  F(std::optional<std::string>, SingleMarchUUID, NONE) \
  F(uint16_t, UseItemType, NONE)
CLIENT_RECORD(ReqMultiMarchParticipantAccelerationByGoldCoin_data, REC_ReqMultiMarchParticipantAccelerationByGoldCoin_data)

#define REC_RspMultiMarchParticipantAccelerationByGoldCoin_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(int64_t, ParticipantEndTick, NONE)
CLIENT_RECORD(RspMultiMarchParticipantAccelerationByGoldCoin_data, REC_RspMultiMarchParticipantAccelerationByGoldCoin_data)

#define REC_ReqCancelMultiMarchByItem_data(F) \
  F(std::optional<std::string>, MultiMarchUUID, NONE)
CLIENT_RECORD(ReqCancelMultiMarchByItem_data, REC_ReqCancelMultiMarchByItem_data)

#define REC_RspCancelMultiMarchByItem_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspCancelMultiMarchByItem_data, REC_RspCancelMultiMarchByItem_data)

#define REC_ReqCancelMultiMarchByGoldCoin_data(F) \
  F(std::optional<std::string>, MultiMarchUUID, NONE)
CLIENT_RECORD(ReqCancelMultiMarchByGoldCoin_data, REC_ReqCancelMultiMarchByGoldCoin_data)

#define REC_RspCancelMultiMarchByGoldCoin_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspCancelMultiMarchByGoldCoin_data, REC_RspCancelMultiMarchByGoldCoin_data)

#define REC_ReqGetGoldCashPackageStateList_data(F) \
  F(uint8_t, Dummy, NONE)
CLIENT_RECORD(ReqGetGoldCashPackageStateList_data, REC_ReqGetGoldCashPackageStateList_data)

#define REC_RspGetGoldCashPackageStateList_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(bool, IsRemoveBand, NONE) \
  F(std::optional<std::vector<::packet_client2continent::LordGoldCashPackageState>>, StateList, EMPTY)
CLIENT_RECORD(RspGetGoldCashPackageStateList_data, REC_RspGetGoldCashPackageStateList_data)

#define REC_ReqGetNormalCashPackageInfo_data(F) \
  F(uint8_t, Dummy, NONE)
CLIENT_RECORD(ReqGetNormalCashPackageInfo_data, REC_ReqGetNormalCashPackageInfo_data)

#define REC_RspGetNormalCashPackageInfo_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(bool, IsRemoveBand, NONE) \
  F(std::optional<std::vector<::packet_client2continent::NormalCashPackageInfo>>, PackageList, EMPTY)
CLIENT_RECORD(RspGetNormalCashPackageInfo_data, REC_RspGetNormalCashPackageInfo_data)

#define REC_ReqGetVoucherCashPackageInfo_data(F) \
  F(uint8_t, Dummy, NONE)
CLIENT_RECORD(ReqGetVoucherCashPackageInfo_data, REC_ReqGetVoucherCashPackageInfo_data)

#define REC_RspGetVoucherCashPackageInfo_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(bool, IsRemoveBand, NONE) \
  F(std::optional<std::vector<::packet_client2continent::VoucherCashPackageScheduleInfo>>, PackageList, EMPTY) \
  F(std::optional<std::vector<::packet_client2continent::LordVoucherCashPackageState>>, StateList, EMPTY)
CLIENT_RECORD(RspGetVoucherCashPackageInfo_data, REC_RspGetVoucherCashPackageInfo_data)

#define REC_ReqTakeVoucherCashPackageReward_data(F) \
  F(uint16_t, VoucherCashPackageType, NONE)
CLIENT_RECORD(ReqTakeVoucherCashPackageReward_data, REC_ReqTakeVoucherCashPackageReward_data)

#define REC_RspTakeVoucherCashPackageReward_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspTakeVoucherCashPackageReward_data, REC_RspTakeVoucherCashPackageReward_data)

#define REC_ReqGetGrowthCashPackageInfo_data(F) \
  F(uint8_t, Dummy, NONE)
CLIENT_RECORD(ReqGetGrowthCashPackageInfo_data, REC_ReqGetGrowthCashPackageInfo_data)

#define REC_RspGetGrowthCashPackageInfo_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(bool, IsRemoveBand, NONE) \
  F(std::optional<std::vector<::packet_client2continent::GrowthCashPackageScheduleInfo>>, PackageList, EMPTY) \
  F(std::optional<std::vector<::packet_client2continent::LordGrowthCashPackageState>>, StateList, EMPTY)
CLIENT_RECORD(RspGetGrowthCashPackageInfo_data, REC_RspGetGrowthCashPackageInfo_data)

#define REC_ReqTakeGrowthCashPackageReward_data(F) \
  F(uint16_t, GrowthCashPackageType, NONE) \
  F(int32_t, TownLevel, NONE)
CLIENT_RECORD(ReqTakeGrowthCashPackageReward_data, REC_ReqTakeGrowthCashPackageReward_data)

#define REC_RspTakeGrowthCashPackageReward_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspTakeGrowthCashPackageReward_data, REC_RspTakeGrowthCashPackageReward_data)

#define REC_ReqGetActionCashPackageStateInfo_data(F) \
  F(uint8_t, Dummy, NONE)
CLIENT_RECORD(ReqGetActionCashPackageStateInfo_data, REC_ReqGetActionCashPackageStateInfo_data)

#define REC_RspGetActionCashPackageStateInfo_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(bool, IsRemoveBand, NONE) \
  F(std::optional<std::vector<::packet_client2continent::LordActionCashPackageState>>, StateList, EMPTY)
CLIENT_RECORD(RspGetActionCashPackageStateInfo_data, REC_RspGetActionCashPackageStateInfo_data)

#define REC_ReqGetCashChargeEventInfo_data(F) \
  F(uint8_t, Dummy, NONE)
CLIENT_RECORD(ReqGetCashChargeEventInfo_data, REC_ReqGetCashChargeEventInfo_data)

#define REC_RspGetCashChargeEventInfo_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::optional<std::vector<::packet_client2continent::CashChargeEventScheduleInfo>>, EventList, EMPTY)
CLIENT_RECORD(RspGetCashChargeEventInfo_data, REC_RspGetCashChargeEventInfo_data)

#define REC_ReqGetNormalRecommendCashPackageInfo_data(F) \
  F(uint8_t, Dummy, NONE)
CLIENT_RECORD(ReqGetNormalRecommendCashPackageInfo_data, REC_ReqGetNormalRecommendCashPackageInfo_data)

#define REC_RspGetNormalRecommendCashPackageInfo_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(bool, IsRemoveBand, NONE) \
  F(std::optional<std::vector<::packet_client2continent::NormalRecommendCashPackageInfo>>, NormalRecommend, EMPTY)
CLIENT_RECORD(RspGetNormalRecommendCashPackageInfo_data, REC_RspGetNormalRecommendCashPackageInfo_data)

#define REC_ReqGetGroupCashPackageStateList_data(F) \
  F(uint8_t, Dummy, NONE)
CLIENT_RECORD(ReqGetGroupCashPackageStateList_data, REC_ReqGetGroupCashPackageStateList_data)

#define REC_RspGetGroupCashPackageStateList_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::optional<std::vector<::packet_client2continent::LordGroupCashPackageState>>, StateList, EMPTY)
CLIENT_RECORD(RspGetGroupCashPackageStateList_data, REC_RspGetGroupCashPackageStateList_data)

#define REC_ReqGetGoldShopFreeGiftInfo_data(F) \
  F(uint8_t, Dummy, NONE)
CLIENT_RECORD(ReqGetGoldShopFreeGiftInfo_data, REC_ReqGetGoldShopFreeGiftInfo_data)

#define REC_RspGetGoldShopFreeGiftInfo_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(int64_t, NextTakeTime, NONE) \
  F(std::optional<std::vector<::packet_client2continent::InvenItem>>, RewardList, EMPTY)
CLIENT_RECORD(RspGetGoldShopFreeGiftInfo_data, REC_RspGetGoldShopFreeGiftInfo_data)

#define REC_ReqTakeGoldShopFreeGiftItem_data(F) \
  F(uint8_t, Dummy, NONE)
CLIENT_RECORD(ReqTakeGoldShopFreeGiftItem_data, REC_ReqTakeGoldShopFreeGiftItem_data)

#define REC_RspTakeGoldShopFreeGiftItem_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(int64_t, NextTakeTime, NONE)
CLIENT_RECORD(RspTakeGoldShopFreeGiftItem_data, REC_RspTakeGoldShopFreeGiftItem_data)

#define REC_ReqBuyAtShopByCrownCoin_data(F) \
  F(uint16_t, GoodsType, NONE) \
  F(int32_t, Count, NONE)
CLIENT_RECORD(ReqBuyAtShopByCrownCoin_data, REC_ReqBuyAtShopByCrownCoin_data)

#define REC_RspBuyAtShopByCrownCoin_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspBuyAtShopByCrownCoin_data, REC_RspBuyAtShopByCrownCoin_data)

#define REC_ReqGetBankInfo_data(F) \
  F(uint8_t, Dummy, NONE)
CLIENT_RECORD(ReqGetBankInfo_data, REC_ReqGetBankInfo_data)

#define REC_RspGetBankInfo_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(int64_t, SavingsGoldCoin, NONE) \
  F(bool, IsSavingsLock, NONE) \
  F(uint16_t, SavingsType, NONE) \
  F(int64_t, SavingsEndTime, NONE)
CLIENT_RECORD(RspGetBankInfo_data, REC_RspGetBankInfo_data)

#define REC_ReqTownBankSavings_data(F) \
  F(int64_t, SavingsGoldCoin, NONE) \
  F(uint16_t, SavingsType, NONE)
CLIENT_RECORD(ReqTownBankSavings_data, REC_ReqTownBankSavings_data)

#define REC_RspTownBankSavings_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(int64_t, SavingsEndTime, NONE)
CLIENT_RECORD(RspTownBankSavings_data, REC_RspTownBankSavings_data)

#define REC_ReqTownBankWithdraw_data(F) \
  F(uint8_t, Dummy, NONE)
CLIENT_RECORD(ReqTownBankWithdraw_data, REC_ReqTownBankWithdraw_data)

#define REC_RspTownBankWithdraw_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspTownBankWithdraw_data, REC_RspTownBankWithdraw_data)

#define REC_ReqTownBankEarlyWithdraw_data(F) \
  F(uint8_t, Dummy, NONE)
CLIENT_RECORD(ReqTownBankEarlyWithdraw_data, REC_ReqTownBankEarlyWithdraw_data)

#define REC_RspTownBankEarlyWithdraw_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspTownBankEarlyWithdraw_data, REC_RspTownBankEarlyWithdraw_data)

#define REC_ReqGetIntegratedShopInfoByShopType_data(F) \
  F(uint16_t, ShopType, NONE)
CLIENT_RECORD(ReqGetIntegratedShopInfoByShopType_data, REC_ReqGetIntegratedShopInfoByShopType_data)

#define REC_RspGetIntegratedShopInfoByShopType_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::shared_ptr<::packet_client2continent::IntegratedShopInfo>, ShopInfo, NEW)
CLIENT_RECORD(RspGetIntegratedShopInfoByShopType_data, REC_RspGetIntegratedShopInfoByShopType_data)

#define REC_ReqGetIntegratedShopInfoByShopGroupType_data(F) \
  F(uint16_t, ShopGroupType, NONE)
CLIENT_RECORD(ReqGetIntegratedShopInfoByShopGroupType_data, REC_ReqGetIntegratedShopInfoByShopGroupType_data)

#define REC_RspGetIntegratedShopInfoByShopGroupType_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::optional<std::vector<::packet_client2continent::IntegratedShopInfo>>, ShopInfoList, EMPTY)
CLIENT_RECORD(RspGetIntegratedShopInfoByShopGroupType_data, REC_RspGetIntegratedShopInfoByShopGroupType_data)

#define REC_ReqExchangeIntegratedShop_data(F) \
  F(uint16_t, ShopType, NONE) \
  F(int32_t, ProductIdx, NONE) \
  F(int32_t, PurchaseCount, NONE)
CLIENT_RECORD(ReqExchangeIntegratedShop_data, REC_ReqExchangeIntegratedShop_data)

#define REC_RspExchangeIntegratedShop_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspExchangeIntegratedShop_data, REC_RspExchangeIntegratedShop_data)

#define REC_ReqGetInitialLimitUsePackageList_data(F) \
  F(uint8_t, Dummy, NONE)
CLIENT_RECORD(ReqGetInitialLimitUsePackageList_data, REC_ReqGetInitialLimitUsePackageList_data)

#define REC_RspGetInitialLimitUsePackageList_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::optional<std::vector<uint16_t>>, NormalCashPackageTypeList, EMPTY)
CLIENT_RECORD(RspGetInitialLimitUsePackageList_data, REC_RspGetInitialLimitUsePackageList_data)

#define REC_ReqGetLimitCashPackageList_data(F) \
  F(uint8_t, Dummy, NONE)
CLIENT_RECORD(ReqGetLimitCashPackageList_data, REC_ReqGetLimitCashPackageList_data)

#define REC_RspGetLimitCashPackageList_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(bool, IsRemoveBand, NONE) \
  F(std::optional<std::vector<::packet_client2continent::NormalCashPackageInfo>>, NormalCashPackageList, EMPTY) \
  F(std::optional<std::vector<uint16_t>>, InitialLimitUsePackageList, EMPTY) \
  F(std::optional<std::vector<::packet_client2continent::LordGroupCashPackageState>>, GroupCashPackageStateList, EMPTY) \
  F(std::optional<std::vector<::packet_client2continent::VoucherCashPackageScheduleInfo>>, VoucherCashPackageList, EMPTY) \
  F(std::optional<std::vector<::packet_client2continent::LordVoucherCashPackageState>>, VoucherCashPackageStateList, EMPTY) \
  F(std::optional<std::vector<::packet_client2continent::GrowthCashPackageScheduleInfo>>, GrowthCashPackageList, EMPTY) \
  F(std::optional<std::vector<::packet_client2continent::LordGrowthCashPackageState>>, GrowthCashPackageStateList, EMPTY)
CLIENT_RECORD(RspGetLimitCashPackageList_data, REC_RspGetLimitCashPackageList_data)

// clang-format on

}  // namespace packet_client2continent
