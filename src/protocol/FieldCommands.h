// Requests and replies of the field: viewports, searches, marches and rallies.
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
#include "protocol/FieldObjectRecords.h"
#include "protocol/MarchRecords.h"
#include "protocol/SocialRecords.h"
#include "tables/enums/SystemEnums.h"

namespace packet_client2continent {

// clang-format off

#define REC_ReqObserverLogin_data(F) \
  F(std::optional<std::string>, DataVer, NONE) \
  F(std::optional<std::string>, ProtocolVer, NONE) \
  F(std::optional<std::string>, WorldSessionkey, SECRET)
// The record's fields come from the list macro above, which hands each one to F as type, name and
// mark, so the list has to be defined before this line and the name has to match in both
// arguments. WorldSessionkey is the one field in this header marked SECRET, and a field added here
// that carries a credential needs the same mark rather than NONE. All three strings are optional,
// so an unset one stays distinct from an empty one. A field type with a bare comma, such as
// std::map<int, int>, would reach F as four arguments instead of three, so it needs an alias
// first.
CLIENT_RECORD(ReqObserverLogin_data, REC_ReqObserverLogin_data)

#define REC_RspObserverLogin_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspObserverLogin_data, REC_RspObserverLogin_data)

#define REC_ReqObserverViewFO_data(F) \
  F(std::optional<std::vector<int32_t>>, FieldPos, EMPTY)
CLIENT_RECORD(ReqObserverViewFO_data, REC_ReqObserverViewFO_data)

#define REC_RspObserverViewFO_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::optional<std::vector<::packet_client2continent::FieldTownShortInfo>>, FieldTownObjs, EMPTY) \
  F(std::optional<std::vector<::packet_client2continent::FieldFarmShortInfo>>, FieldFarmObjs, EMPTY) \
  F(std::optional<std::vector<::packet_client2continent::FieldCampShortInfo>>, FieldCampObjs, EMPTY) \
  F(std::optional<std::vector<::packet_client2continent::FieldMonsterShortInfo>>, FieldMonsterObjs, EMPTY) \
  F(std::optional<std::vector<::packet_client2continent::FieldTreasureBoxShortInfo>>, FieldTreasureBoxObjs, EMPTY) \
  F(std::optional<std::vector<::packet_client2continent::FieldRaidMonsterShortInfo>>, FieldRaidMonsterObjs, EMPTY) \
  F(std::optional<std::vector<::packet_client2continent::FieldBanditNestShortInfo>>, FieldBanditNestObjs, EMPTY) \
  F(std::optional<std::vector<::packet_client2continent::FieldRuinsShortInfo>>, FieldRuinsObjs, EMPTY) \
  F(std::optional<std::vector<::packet_client2continent::FieldAllianceWonderShortInfo>>, FieldAlWonder, EMPTY) \
  F(std::optional<std::vector<::packet_client2continent::FieldAllianceFortressShortInfo>>, FieldAlFortress, EMPTY) \
  F(std::optional<std::vector<::packet_client2continent::FieldAllianceFarmShortInfo>>, FieldAlFarm, EMPTY) \
  F(std::optional<std::vector<::packet_client2continent::FieldAllianceDepotShortInfo>>, FieldAlDepot, EMPTY) \
  F(std::optional<std::vector<::packet_client2continent::FieldAllianceMonsterShortInfo>>, FieldAlMonster, EMPTY) \
  F(std::optional<std::vector<::packet_client2continent::FieldPalaceObjShortInfo>>, FieldPalaceFortress, EMPTY) \
  F(std::shared_ptr<::packet_client2continent::FieldPalaceObjShortInfo>, FieldPalace, NEW)
CLIENT_RECORD(RspObserverViewFO_data, REC_RspObserverViewFO_data)

#define REC_ReqObserverViewSingleMarchList_data(F) \
  F(std::optional<std::vector<int32_t>>, FieldPos, EMPTY)
CLIENT_RECORD(ReqObserverViewSingleMarchList_data, REC_ReqObserverViewSingleMarchList_data)

#define REC_RspObserverViewSingleMarchList_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::optional<std::vector<::packet_client2continent::FieldSingleMarch>>, SingleMarchList, EMPTY)
CLIENT_RECORD(RspObserverViewSingleMarchList_data, REC_RspObserverViewSingleMarchList_data)

#define REC_ReqObserverViewMultiMarchList_data(F) \
  F(std::optional<std::vector<int32_t>>, FieldPos, EMPTY)
CLIENT_RECORD(ReqObserverViewMultiMarchList_data, REC_ReqObserverViewMultiMarchList_data)

#define REC_RspObserverViewMultiMarchList_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::optional<std::vector<::packet_client2continent::FieldMultiMarch>>, MultiMarchList, EMPTY)
CLIENT_RECORD(RspObserverViewMultiMarchList_data, REC_RspObserverViewMultiMarchList_data)

#define REC_ReqMoveOutContinent_data(F) \
  F(int32_t, DstContinentNum, NONE)
CLIENT_RECORD(ReqMoveOutContinent_data, REC_ReqMoveOutContinent_data)

#define REC_RspMoveOutContinent_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspMoveOutContinent_data, REC_RspMoveOutContinent_data)

#define REC_ReqFieldViewport_data(F) \
  F(std::optional<std::vector<int32_t>>, FieldPos, EMPTY)
CLIENT_RECORD(ReqFieldViewport_data, REC_ReqFieldViewport_data)

#define REC_RspFieldViewport_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::optional<std::vector<::packet_client2continent::FieldTownShortInfo>>, FieldTownObjs, EMPTY) \
  F(std::optional<std::vector<::packet_client2continent::FieldFarmShortInfo>>, FieldFarmObjs, EMPTY) \
  F(std::optional<std::vector<::packet_client2continent::FieldCampShortInfo>>, FieldCampObjs, EMPTY) \
  F(std::optional<std::vector<::packet_client2continent::FieldMonsterShortInfo>>, FieldMonsterObjs, EMPTY) \
  F(std::optional<std::vector<::packet_client2continent::FieldTreasureBoxShortInfo>>, FieldTreasureBoxObjs, EMPTY) \
  F(std::optional<std::vector<::packet_client2continent::FieldRaidMonsterShortInfo>>, FieldRaidMonsterObjs, EMPTY) \
  F(std::optional<std::vector<::packet_client2continent::FieldBanditNestShortInfo>>, FieldBanditNestObjs, EMPTY) \
  F(std::optional<std::vector<::packet_client2continent::FieldRuinsShortInfo>>, FieldRuinsObjs, EMPTY) \
  F(std::optional<std::vector<::packet_client2continent::FieldAllianceWonderShortInfo>>, FieldAlWonder, EMPTY) \
  F(std::optional<std::vector<::packet_client2continent::FieldAllianceFortressShortInfo>>, FieldAlFortress, EMPTY) \
  F(std::optional<std::vector<::packet_client2continent::FieldAllianceFarmShortInfo>>, FieldAlFarm, EMPTY) \
  F(std::optional<std::vector<::packet_client2continent::FieldAllianceDepotShortInfo>>, FieldAlDepot, EMPTY) \
  F(std::optional<std::vector<::packet_client2continent::FieldAllianceMonsterShortInfo>>, FieldAlMonster, EMPTY) \
  F(std::optional<std::vector<::packet_client2continent::FieldPalaceObjShortInfo>>, FieldPalaceFortress, EMPTY) \
  F(std::shared_ptr<::packet_client2continent::FieldPalaceObjShortInfo>, FieldPalace, NEW)
CLIENT_RECORD(RspFieldViewport_data, REC_RspFieldViewport_data)

#define REC_ReqSingleMarchListByViewport_data(F) \
  F(std::optional<std::vector<int32_t>>, FieldPos, EMPTY)
CLIENT_RECORD(ReqSingleMarchListByViewport_data, REC_ReqSingleMarchListByViewport_data)

#define REC_RspSingleMarchListByViewport_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::optional<std::vector<::packet_client2continent::FieldSingleMarch>>, SingleMarchList, EMPTY) \
  F(std::optional<std::vector<::packet_client2continent::FieldMonsterMarch>>, MonsterMarchList, EMPTY)
CLIENT_RECORD(RspSingleMarchListByViewport_data, REC_RspSingleMarchListByViewport_data)

#define REC_ReqMultiMarchListByViewport_data(F) \
  F(std::optional<std::vector<int32_t>>, FieldPos, EMPTY)
CLIENT_RECORD(ReqMultiMarchListByViewport_data, REC_ReqMultiMarchListByViewport_data)

#define REC_RspMultiMarchListByViewport_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::optional<std::vector<::packet_client2continent::FieldMultiMarch>>, MultiMarchList, EMPTY)
CLIENT_RECORD(RspMultiMarchListByViewport_data, REC_RspMultiMarchListByViewport_data)

#define REC_ReqCloseEye_data(F) \
  F(uint8_t, Dummy, NONE)
CLIENT_RECORD(ReqCloseEye_data, REC_ReqCloseEye_data)

#define REC_RspCloseEye_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspCloseEye_data, REC_RspCloseEye_data)

#define REC_ReqGetContinentMinimap_data(F) \
  F(uint8_t, Dummy, NONE)
CLIENT_RECORD(ReqGetContinentMinimap_data, REC_ReqGetContinentMinimap_data)

#define REC_RspGetContinentMinimap_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::shared_ptr<::packet_client2continent::ContinentMinimapInfo>, MapInfo, NEW)
CLIENT_RECORD(RspGetContinentMinimap_data, REC_RspGetContinentMinimap_data)

#define REC_ReqSearchFO_data(F) \
  F(std::optional<std::vector<int32_t>>, StartPos, EMPTY) \
  F(uint16_t, FOType, NONE) \
  F(uint8_t, FOLevel, NONE) \
  F(std::optional<std::vector<::packet_client2continent::SearchFOPos>>, ExcludePos, EMPTY)
CLIENT_RECORD(ReqSearchFO_data, REC_ReqSearchFO_data)

#define REC_RspSearchFO_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::optional<std::vector<::packet_client2continent::SearchFOPos>>, FoundPos, EMPTY)
CLIENT_RECORD(RspSearchFO_data, REC_RspSearchFO_data)

#define REC_ReqSearchAndHuntMonster_data(F) \
  F(std::optional<std::vector<::packet_client2continent::UnitObj>>, Units, EMPTY) \
  F(uint16_t, FOType, NONE) \
  F(uint8_t, FOLevel, NONE) \
  F(std::optional<std::vector<::packet_client2continent::SearchFOPos>>, ExcludePos, EMPTY)
CLIENT_RECORD(ReqSearchAndHuntMonster_data, REC_ReqSearchAndHuntMonster_data)

#define REC_RspSearchAndHuntMonster_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::shared_ptr<::packet_client2continent::SingleMarchInfo>, MarchInfo, NEW)
CLIENT_RECORD(RspSearchAndHuntMonster_data, REC_RspSearchAndHuntMonster_data)

#define REC_ReqMySingleMarchStayingInfo_data(F) \
  F(uint8_t, Dummy, NONE)
CLIENT_RECORD(ReqMySingleMarchStayingInfo_data, REC_ReqMySingleMarchStayingInfo_data)

#define REC_RspMySingleMarchStayingInfo_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::optional<std::vector<::packet_client2continent::MyFieldRuinsDetailInfo>>, RuinsInfo, EMPTY) \
  F(std::optional<std::vector<::packet_client2continent::MyFieldFarmGatheringInfo>>, FarmInfo, EMPTY) \
  F(std::optional<std::vector<::packet_client2continent::MyFieldCampOccupyingInfo>>, CampInfo, EMPTY) \
  F(std::optional<std::vector<::packet_client2continent::MyFieldTownTroopSupportInfo>>, TroopSupportInfo, EMPTY) \
  F(std::optional<std::vector<::packet_client2continent::MyFieldAllianceWonderOccupyingInfo>>, AlWonderInfo, EMPTY) \
  F(std::optional<std::vector<::packet_client2continent::MyFieldAllianceFortressOccupyingInfo>>, AlFortressInfo, EMPTY) \
  F(std::optional<std::vector<::packet_client2continent::MyFieldAllianceFarmOccupyingInfo>>, AlFarmInfo, EMPTY) \
  F(std::optional<std::vector<::packet_client2continent::MyFieldAllianceDepotOccupyingInfo>>, AlDepotInfo, EMPTY) \
  F(std::optional<std::vector<::packet_client2continent::MyFieldAllianceMonsterOccupyingInfo>>, AlMonsterInfo, EMPTY) \
  F(std::optional<std::vector<::packet_client2continent::MyFieldPalaceObjOccupyingInfo>>, PalaceObjInfo, EMPTY)
CLIENT_RECORD(RspMySingleMarchStayingInfo_data, REC_RspMySingleMarchStayingInfo_data)

#define REC_ReqMyMarchList_data(F) \
  F(uint8_t, Dummy, NONE)
CLIENT_RECORD(ReqMyMarchList_data, REC_ReqMyMarchList_data)

#define REC_RspMyMarchList_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::optional<std::vector<::packet_client2continent::SingleMarchInfo>>, SingleInfoList, EMPTY) \
  F(std::optional<std::vector<::packet_client2continent::MultiMarchInfo>>, MultiInfoList, EMPTY)
CLIENT_RECORD(RspMyMarchList_data, REC_RspMyMarchList_data)

#define REC_ReqDetectMarchingToWatchTower_data(F) \
  F(uint8_t, Dummy, NONE)
CLIENT_RECORD(ReqDetectMarchingToWatchTower_data, REC_ReqDetectMarchingToWatchTower_data)

#define REC_RspDetectMarchingToWatchTower_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::optional<std::vector<::packet_client2continent::SingleMarchInfoFromWatchTower>>, SingleMarchList, EMPTY) \
  F(std::optional<std::vector<::packet_client2continent::MultiMarchInfoFromWatchTower>>, MultiMarchList, EMPTY) \
  F(std::optional<std::vector<::packet_client2continent::MonsterMarchInfoFromWatchTower>>, MonsterMarchList, EMPTY)
CLIENT_RECORD(RspDetectMarchingToWatchTower_data, REC_RspDetectMarchingToWatchTower_data)

#define REC_ReqSingleMarch_data(F) \
  F(uint16_t, Purpose, NONE) \
  F(std::optional<std::vector<int32_t>>, FieldPos, EMPTY) \
  F(std::optional<std::vector<::packet_client2continent::UnitObj>>, Units, EMPTY)
CLIENT_RECORD(ReqSingleMarch_data, REC_ReqSingleMarch_data)

#define REC_RspSingleMarch_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::shared_ptr<::packet_client2continent::SingleMarchInfo>, MarchInfo, NEW)
CLIENT_RECORD(RspSingleMarch_data, REC_RspSingleMarch_data)

#define REC_ReqSingleMarchToCamp_data(F) \
  F(uint16_t, Purpose, NONE) \
  F(std::optional<std::vector<::packet_client2continent::UnitObj>>, Units, EMPTY) \
  F(std::optional<std::vector<int32_t>>, FieldPos, EMPTY)
CLIENT_RECORD(ReqSingleMarchToCamp_data, REC_ReqSingleMarchToCamp_data)

#define REC_RspSingleMarchToCamp_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::shared_ptr<::packet_client2continent::SingleMarchInfo>, MarchInfo, NEW)
CLIENT_RECORD(RspSingleMarchToCamp_data, REC_RspSingleMarchToCamp_data)

#define REC_ReqSingleMarchToTradingpost_data(F) \
  F(std::optional<std::vector<::packet_client2continent::Resource>>, Resources, EMPTY) \
  F(std::optional<std::vector<int32_t>>, FieldPos, EMPTY)
CLIENT_RECORD(ReqSingleMarchToTradingpost_data, REC_ReqSingleMarchToTradingpost_data)

#define REC_RspSingleMarchToTradingpost_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::shared_ptr<::packet_client2continent::SingleMarchInfo>, MarchInfo, NEW)
CLIENT_RECORD(RspSingleMarchToTradingpost_data, REC_RspSingleMarchToTradingpost_data)

#define REC_ReqSingleMarchToRuins_data(F) \
  F(uint16_t, ExploreTime, NONE) \
  F(std::optional<std::vector<::packet_client2continent::UnitObj>>, Units, EMPTY) \
  F(std::optional<std::vector<int32_t>>, FieldPos, EMPTY)
CLIENT_RECORD(ReqSingleMarchToRuins_data, REC_ReqSingleMarchToRuins_data)

#define REC_RspSingleMarchToRuins_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::shared_ptr<::packet_client2continent::SingleMarchInfo>, MarchInfo, NEW)
CLIENT_RECORD(RspSingleMarchToRuins_data, REC_RspSingleMarchToRuins_data)

#define REC_ReqSingleMarchDepositToAllianceDepot_data(F) \
  F(std::optional<std::vector<::packet_client2continent::Resource>>, Resources, EMPTY) \
  F(std::optional<std::vector<int32_t>>, FieldPos, EMPTY)
CLIENT_RECORD(ReqSingleMarchDepositToAllianceDepot_data, REC_ReqSingleMarchDepositToAllianceDepot_data)

#define REC_RspSingleMarchDepositToAllianceDepot_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::shared_ptr<::packet_client2continent::SingleMarchInfo>, MarchInfo, NEW)
CLIENT_RECORD(RspSingleMarchDepositToAllianceDepot_data, REC_RspSingleMarchDepositToAllianceDepot_data)

#define REC_ReqSingleMarchWithdrawToAllianceDepot_data(F) \
  F(std::optional<std::vector<::packet_client2continent::Resource>>, Resources, EMPTY) \
  F(std::optional<std::vector<int32_t>>, FieldPos, EMPTY)
CLIENT_RECORD(ReqSingleMarchWithdrawToAllianceDepot_data, REC_ReqSingleMarchWithdrawToAllianceDepot_data)

#define REC_RspSingleMarchWithdrawToAllianceDepot_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::shared_ptr<::packet_client2continent::SingleMarchInfo>, MarchInfo, NEW)
CLIENT_RECORD(RspSingleMarchWithdrawToAllianceDepot_data, REC_RspSingleMarchWithdrawToAllianceDepot_data)

#define REC_ReqSingleMarchDonateToAllianceDepot_data(F) \
  F(std::optional<std::vector<::packet_client2continent::Resource>>, Resources, EMPTY) \
  F(std::optional<std::vector<int32_t>>, FieldPos, EMPTY)
CLIENT_RECORD(ReqSingleMarchDonateToAllianceDepot_data, REC_ReqSingleMarchDonateToAllianceDepot_data)

#define REC_RspSingleMarchDonateToAllianceDepot_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::shared_ptr<::packet_client2continent::SingleMarchInfo>, MarchInfo, NEW)
CLIENT_RECORD(RspSingleMarchDonateToAllianceDepot_data, REC_RspSingleMarchDonateToAllianceDepot_data)

#define REC_ReqRecallSingleMarch_data(F) \
  F(std::optional<std::string>, MarchUUID, NONE)
CLIENT_RECORD(ReqRecallSingleMarch_data, REC_ReqRecallSingleMarch_data)

#define REC_RspRecallSingleMarch_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::shared_ptr<::packet_client2continent::SingleMarchInfo>, MarchInfo, NEW)
CLIENT_RECORD(RspRecallSingleMarch_data, REC_RspRecallSingleMarch_data)

#define REC_ReqMoveHomeTownRandomByItem_data(F) \
  F(uint8_t, Dummy, NONE)
CLIENT_RECORD(ReqMoveHomeTownRandomByItem_data, REC_ReqMoveHomeTownRandomByItem_data)

#define REC_RspMoveHomeTownRandomByItem_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspMoveHomeTownRandomByItem_data, REC_RspMoveHomeTownRandomByItem_data)

#define REC_ReqMoveHomeTownRandomByGoldCoin_data(F) \
  F(uint8_t, Dummy, NONE)
CLIENT_RECORD(ReqMoveHomeTownRandomByGoldCoin_data, REC_ReqMoveHomeTownRandomByGoldCoin_data)

#define REC_RspMoveHomeTownRandomByGoldCoin_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspMoveHomeTownRandomByGoldCoin_data, REC_RspMoveHomeTownRandomByGoldCoin_data)

#define REC_ReqMoveHomeTownXYByItem_data(F) \
  F(std::optional<std::vector<int32_t>>, FieldPos, EMPTY)
CLIENT_RECORD(ReqMoveHomeTownXYByItem_data, REC_ReqMoveHomeTownXYByItem_data)

#define REC_RspMoveHomeTownXYByItem_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspMoveHomeTownXYByItem_data, REC_RspMoveHomeTownXYByItem_data)

#define REC_ReqMoveHomeTownXYByGoldCoin_data(F) \
  F(std::optional<std::vector<int32_t>>, FieldPos, EMPTY)
CLIENT_RECORD(ReqMoveHomeTownXYByGoldCoin_data, REC_ReqMoveHomeTownXYByGoldCoin_data)

#define REC_RspMoveHomeTownXYByGoldCoin_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspMoveHomeTownXYByGoldCoin_data, REC_RspMoveHomeTownXYByGoldCoin_data)

#define REC_ReqMoveHomeTownAlliance_data(F) \
  F(uint8_t, Dummy, NONE)
CLIENT_RECORD(ReqMoveHomeTownAlliance_data, REC_ReqMoveHomeTownAlliance_data)

#define REC_RspMoveHomeTownAlliance_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspMoveHomeTownAlliance_data, REC_RspMoveHomeTownAlliance_data)

#define REC_ReqGetHomeTownAlliancePos_data(F) \
  F(uint8_t, Dummy, NONE)
CLIENT_RECORD(ReqGetHomeTownAlliancePos_data, REC_ReqGetHomeTownAlliancePos_data)

#define REC_RspGetHomeTownAlliancePos_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::optional<std::vector<int32_t>>, Pos, EMPTY)
CLIENT_RECORD(RspGetHomeTownAlliancePos_data, REC_RspGetHomeTownAlliancePos_data)

#define REC_ReqTransferOccupier_data(F) \
  F(std::optional<std::vector<int32_t>>, Pos, EMPTY) \
  F(std::optional<std::string>, LordID, NONE)
CLIENT_RECORD(ReqTransferOccupier_data, REC_ReqTransferOccupier_data)

#define REC_RspTransferOccupier_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspTransferOccupier_data, REC_RspTransferOccupier_data)

#define REC_ReqSearchLordListByNickname_data(F) \
  F(std::optional<std::string>, SearchWord, NONE) \
  F(int32_t, Page, NONE)
CLIENT_RECORD(ReqSearchLordListByNickname_data, REC_ReqSearchLordListByNickname_data)

#define REC_RspSearchLordListByNickname_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::optional<std::vector<::packet_client2continent::SearchLordInfo>>, LordList, EMPTY)
CLIENT_RECORD(RspSearchLordListByNickname_data, REC_RspSearchLordListByNickname_data)

#define REC_ReqGiveBackSupportMarchToOwner_data(F) \
  F(std::optional<std::string>, MarchUUID, NONE)
CLIENT_RECORD(ReqGiveBackSupportMarchToOwner_data, REC_ReqGiveBackSupportMarchToOwner_data)

#define REC_RspGiveBackSupportMarchToOwner_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspGiveBackSupportMarchToOwner_data, REC_RspGiveBackSupportMarchToOwner_data)

#define REC_ReqUseDefenseLeaderBuff_data(F) \
  F(std::optional<std::vector<int32_t>>, Pos, EMPTY)
CLIENT_RECORD(ReqUseDefenseLeaderBuff_data, REC_ReqUseDefenseLeaderBuff_data)

#define REC_RspUseDefenseLeaderBuff_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::shared_ptr<::packet_client2continent::SingleMarchInfo>, SingleMarchInfo, NEW)
CLIENT_RECORD(RspUseDefenseLeaderBuff_data, REC_RspUseDefenseLeaderBuff_data)

#define REC_ReqRallyMultiMarch_data(F) \
  F(uint16_t, Purpose, NONE) \
  F(std::optional<std::vector<int32_t>>, FieldPos, EMPTY) \
  F(std::optional<std::vector<::packet_client2continent::UnitObj>>, Units, EMPTY) \
  F(uint16_t, StandbyTimeType, NONE) \
  F(uint16_t, SubTargetType, NONE) \
  F(bool, UseLeaderBuff, NONE) \
  F(bool, UseAddReward, NONE)
CLIENT_RECORD(ReqRallyMultiMarch_data, REC_ReqRallyMultiMarch_data)

#define REC_RspRallyMultiMarch_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::shared_ptr<::packet_client2continent::SingleMarchInfo>, SingleMarchInfo, NEW) \
  F(int64_t, MultiMarchStartTick, NONE)
CLIENT_RECORD(RspRallyMultiMarch_data, REC_RspRallyMultiMarch_data)

#define REC_ReqJoinMultiMarch_data(F) \
  F(std::optional<std::string>, TargetMultiMarchUUID, NONE) \
  F(std::optional<std::vector<::packet_client2continent::UnitObj>>, Units, EMPTY) \
  F(bool, UseAddReward, NONE)
CLIENT_RECORD(ReqJoinMultiMarch_data, REC_ReqJoinMultiMarch_data)

#define REC_RspJoinMultiMarch_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::shared_ptr<::packet_client2continent::SingleMarchInfo>, MarchInfo, NEW)
CLIENT_RECORD(RspJoinMultiMarch_data, REC_RspJoinMultiMarch_data)

#define REC_ReqCancelRallyMultiMarch_data(F) \
  F(std::optional<std::string>, MultiMarchUUID, NONE)
CLIENT_RECORD(ReqCancelRallyMultiMarch_data, REC_ReqCancelRallyMultiMarch_data)

#define REC_RspCancelRallyMultiMarch_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspCancelRallyMultiMarch_data, REC_RspCancelRallyMultiMarch_data)

#define REC_ReqKickSingleMarchInRally_data(F) \
  F(std::optional<std::string>, MultiMarchUUID, NONE) \
  F(std::optional<std::string>, SingleMarchUUID, NONE)
CLIENT_RECORD(ReqKickSingleMarchInRally_data, REC_ReqKickSingleMarchInRally_data)

#define REC_RspKickSingleMarchInRally_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspKickSingleMarchInRally_data, REC_RspKickSingleMarchInRally_data)

#define REC_ReqImmediatelyScout_data(F) \
  F(std::optional<std::vector<int32_t>>, FieldPos, EMPTY)
CLIENT_RECORD(ReqImmediatelyScout_data, REC_ReqImmediatelyScout_data)

#define REC_RspImmediatelyScout_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspImmediatelyScout_data, REC_RspImmediatelyScout_data)

// clang-format on

}  // namespace packet_client2continent
