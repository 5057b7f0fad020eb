// Requests and replies of the commands that open and keep the continent connection: server
// versions, the game login, the server clock, the lord and wallet, the forced and content
// tutorials, the notice list and the trace log.
//
// A request `Req<Command>_data` and its reply `Rsp<Command>_data` per command; a reply's `Error`
// travels as the member's name. The session key and the device identifiers of the login request
// are secret: no log text shows them. See base/Record.h for the declaration form.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/Record.h"
#include "protocol/CoreRecords.h"
#include "tables/enums/SystemEnums.h"

namespace packet_client2continent {

// clang-format off

#define REC_ReqGetServerVersions_data(F) \
  F(uint8_t, Dummy, NONE)
// A `REC_` macro lists the fields of one record and applies `F` to each as type, name and flag.
// `CLIENT_RECORD` here and `CLIENT_RECORD_DEFINE` in the source file take the same list, so
// declaration and definition cannot drift apart. Every row but the last needs its backslash, or
// the list ends early. A type with a bare comma, such as a map of two types, would split into
// extra macro arguments. Requests with nothing to send carry a one-byte `Dummy`. `Error` is not
// always first: it is third in `RspGetForcedTutorialStep_data` and second in
// `RspFinishForcedTutorial_data`.
CLIENT_RECORD(ReqGetServerVersions_data, REC_ReqGetServerVersions_data)

#define REC_RspGetServerVersions_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::optional<std::string>, DataVer, NONE) \
  F(std::optional<std::string>, ProtocolVer, NONE) \
  F(std::optional<std::string>, CDN, NONE)
CLIENT_RECORD(RspGetServerVersions_data, REC_RspGetServerVersions_data)

#define REC_ReqLogin_data(F) \
  F(std::optional<std::string>, DataVer, NONE) \
  F(std::optional<std::string>, ProtocolVer, NONE) \
  F(std::optional<std::string>, WorldSessionkey, SECRET) \
  F(std::optional<std::string>, DeviceModel, NONE) \
  F(std::optional<std::string>, UDID, SECRET) \
  F(std::optional<std::string>, Platform, NONE) \
  F(std::optional<std::string>, OSVersion, NONE) \
  F(std::optional<std::string>, ApkVersion, NONE) \
  F(std::optional<std::string>, PushUserID, SECRET) \
  F(std::optional<std::string>, Device_id, SECRET) \
  F(std::optional<std::string>, Device_id_sdk, SECRET) \
  F(std::optional<std::string>, Language, NONE) \
  F(std::optional<std::string>, Country, NONE) \
  F(std::optional<std::string>, Progress_bar, NONE)
CLIENT_RECORD(ReqLogin_data, REC_ReqLogin_data)

#define REC_RspLogin_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::optional<std::string>, LordID, NONE) \
  F(int32_t, ContinentChatRoomCount, NONE) \
  F(int64_t, FirstContinentEnterTime, NONE)
CLIENT_RECORD(RspLogin_data, REC_RspLogin_data)

#define REC_ReqServerTick_data(F) \
  F(uint8_t, Dummy, NONE)
CLIENT_RECORD(ReqServerTick_data, REC_ReqServerTick_data)

#define REC_RspServerTick_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(int64_t, Tick, NONE) \
  F(int64_t, Time, NONE) \
  F(int64_t, ConsumeFood, NONE) \
  F(std::shared_ptr<::packet_client2continent::Wallet>, Wallet, NEW) \
  F(int32_t, Stamina, NONE)
CLIENT_RECORD(RspServerTick_data, REC_RspServerTick_data)

#define REC_ReqMyLordInfo_data(F) \
  F(uint8_t, Dummy, NONE)
CLIENT_RECORD(ReqMyLordInfo_data, REC_ReqMyLordInfo_data)

#define REC_RspMyLordInfo_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::shared_ptr<::packet_client2continent::MyLordObj>, LordInfo, NEW)
CLIENT_RECORD(RspMyLordInfo_data, REC_RspMyLordInfo_data)

#define REC_ReqGetForcedTutorialStep_data(F) \
  F(uint8_t, Dummy, NONE)
CLIENT_RECORD(ReqGetForcedTutorialStep_data, REC_ReqGetForcedTutorialStep_data)

#define REC_RspGetForcedTutorialStep_data(F) \
  F(bool, IsFinished, NONE) \
  F(uint16_t, CurrentStep, NONE) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspGetForcedTutorialStep_data, REC_RspGetForcedTutorialStep_data)

#define REC_ReqSetForcedTutorialStep_data(F) \
  F(uint16_t, CurrentStep, NONE)
CLIENT_RECORD(ReqSetForcedTutorialStep_data, REC_ReqSetForcedTutorialStep_data)

#define REC_RspSetForcedTutorialStep_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspSetForcedTutorialStep_data, REC_RspSetForcedTutorialStep_data)

#define REC_ReqFinishForcedTutorial_data(F) \
  F(bool, AllSkip, NONE)
CLIENT_RECORD(ReqFinishForcedTutorial_data, REC_ReqFinishForcedTutorial_data)

#define REC_RspFinishForcedTutorial_data(F) \
  F(std::shared_ptr<::packet_client2continent::FieldPos>, PlacedTownPos, NEW) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspFinishForcedTutorial_data, REC_RspFinishForcedTutorial_data)

#define REC_ReqConfirmContentTutorial_data(F) \
  F(uint16_t, ContentType, NONE)
CLIENT_RECORD(ReqConfirmContentTutorial_data, REC_ReqConfirmContentTutorial_data)

#define REC_RspConfirmContentTutorial_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspConfirmContentTutorial_data, REC_RspConfirmContentTutorial_data)

#define REC_ReqGetNoticeList_data(F) \
  F(uint8_t, Dummy, NONE)
CLIENT_RECORD(ReqGetNoticeList_data, REC_ReqGetNoticeList_data)

#define REC_RspGetNoticeList_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::optional<std::vector<::packet_client2continent::NoticeInfo>>, NoticeList, EMPTY)
CLIENT_RECORD(RspGetNoticeList_data, REC_RspGetNoticeList_data)

#define REC_ReqAdminTraceLog_data(F) \
  F(std::optional<std::string>, TraceMsg, NONE)
CLIENT_RECORD(ReqAdminTraceLog_data, REC_ReqAdminTraceLog_data)

#define REC_RspAdminTraceLog_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspAdminTraceLog_data, REC_RspAdminTraceLog_data)

#define REC_ReqMyWalletInfo_data(F) \
  F(uint8_t, Dummy, NONE)
CLIENT_RECORD(ReqMyWalletInfo_data, REC_ReqMyWalletInfo_data)

#define REC_RspMyWalletInfo_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::shared_ptr<::packet_client2continent::Wallet>, Wallet, NEW)
CLIENT_RECORD(RspMyWalletInfo_data, REC_RspMyWalletInfo_data)

// clang-format on

}  // namespace packet_client2continent
