// Records of the login server, which speaks JSON over HTTP: one request object per operation
// and one reply object back (base/RecordJson.h reads and writes them). Keys are the field names
// letter for letter (`ConitnentNum`, `FirstRecommandPopupType`); `ErrCode` reads from its number
// or its member name. The member id, the token and the session key are secret.
//
//   packet_client2login::RspLoginByExtAuthkey rsp;
//   base::JsonStatus st = base::FromJsonText(text, rsp);
//   if (st && rsp.ErrCode == packet_client2login::Client2LoginErrorCode::CL2LG_EC_Success) ...
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/Enum.h"
#include "base/Record.h"

namespace packet_client2login {

// clang-format off

#define PROTOCOL_ENUM_Client2LoginErrorCode(X) \
  X(CL2LG_EC_Success, 0) \
  X(CL2LG_EC_AuthFail, 1) \
  X(CL2LG_EC_InvaildContinent, 2) \
  X(CL2LG_EC_ContinentNotAvailable, 3) \
  X(CL2LG_EC_ServiceNotReady, 4) \
  X(CL2LG_EC_MismatchProtocolVer, 5) \
  X(CL2LG_EC_MismatchAPKVer, 6) \
  X(CL2LG_EC_AccountPaused, 7) \
  X(CL2LG_EC_Retry, 8) \
  X(CL2LG_EC_CantCreateAccountByIP, 9)
CLIENT_ENUM(Client2LoginErrorCode, int32_t, PROTOCOL_ENUM_Client2LoginErrorCode)

// One continent server as the login server describes it. `ConnectionString` is "host:port";
// empty or absent marks a continent that is not ready.
#define REC_ContinentConn(F) \
  F(std::optional<std::string>, ConnectionString, NONE) \
  F(int32_t, ContinentNumber, NONE) \
  F(int64_t, ServerTick, NONE) \
  F(std::optional<std::string>, ContinentName, NONE) \
  F(uint16_t, ContinentPalaceType, NONE) \
  F(bool, IsStartSiege, NONE) \
  F(int64_t, SiegeNextTick, NONE) \
  F(std::optional<std::string>, EmperorNick, NONE) \
  F(std::optional<std::string>, EmperorAllianceName, NONE) \
  F(std::optional<std::vector<std::string>>, BanCountryList, EMPTY)
CLIENT_RECORD(ContinentConn, REC_ContinentConn)

#define REC_ReqLoginByExtAuthkey(F) \
  F(std::optional<std::string>, ExtAuthkey, SECRET) \
  F(std::optional<std::string>, Token, SECRET) \
  F(std::optional<std::string>, ProtocolVersion, NONE) \
  F(std::optional<std::string>, APKVersion, NONE) \
  F(std::optional<std::string>, CountryCode, NONE) \
  F(uint16_t, AppMarketType, NONE) \
  F(int32_t, DemandContinentNum, NONE)
CLIENT_RECORD(ReqLoginByExtAuthkey, REC_ReqLoginByExtAuthkey)

#define REC_RspLoginByExtAuthkey(F) \
  F(::packet_client2login::Client2LoginErrorCode, ErrCode, NONE) \
  F(std::optional<std::string>, IosAddress, NONE) \
  F(std::optional<std::string>, GoogleAddress, NONE) \
  F(std::optional<std::string>, OneStoreAddress, NONE) \
  F(std::optional<std::string>, WorldSessionkey, SECRET) \
  F(std::shared_ptr<::packet_client2login::ContinentConn>, ContinentConn, NEW) \
  F(std::optional<std::string>, CouponUrl, NONE) \
  F(int64_t, StartTime, NONE) \
  F(int64_t, EndTime, NONE) \
  F(bool, IsMaintenance, NONE) \
  F(bool, IsShowCouponAndroid, NONE) \
  F(bool, IsShowCouponIos, NONE) \
  F(bool, IsShowMiniGame, NONE) \
  F(bool, IsShowLimitCashPackageIcon, NONE) \
  F(bool, IsShowAccumAttendEventPopup, NONE) \
  F(uint16_t, FirstRecommandPopupType, NONE) \
  F(std::optional<std::string>, CountryCodeFromIP, NONE) \
  F(int64_t, AccountCreateTime, NONE)
CLIENT_RECORD(RspLoginByExtAuthkey, REC_RspLoginByExtAuthkey)

#define REC_ReqObserveContinent(F) \
  F(std::optional<std::string>, WorldSessionkey, SECRET) \
  F(int32_t, ConitnentNum, NONE)
CLIENT_RECORD(ReqObserveContinent, REC_ReqObserveContinent)

#define REC_RspObserveContinent(F) \
  F(::packet_client2login::Client2LoginErrorCode, ErrCode, NONE) \
  F(std::shared_ptr<::packet_client2login::ContinentConn>, ContinentConn, NEW) \
  F(std::optional<std::string>, CDN, NONE)
CLIENT_RECORD(RspObserveContinent, REC_RspObserveContinent)

#define REC_ReqContinentCount(F) \
  F(std::optional<std::string>, WorldSessionkey, SECRET)
CLIENT_RECORD(ReqContinentCount, REC_ReqContinentCount)

#define REC_RspContinentCount(F) \
  F(::packet_client2login::Client2LoginErrorCode, ErrCode, NONE) \
  F(int32_t, Count, NONE)
CLIENT_RECORD(RspContinentCount, REC_RspContinentCount)

#define REC_ReqListContinent(F) \
  F(std::optional<std::string>, WorldSessionkey, SECRET) \
  F(int32_t, BaseContinentNumber, NONE)
CLIENT_RECORD(ReqListContinent, REC_ReqListContinent)

#define REC_RspListContinent(F) \
  F(::packet_client2login::Client2LoginErrorCode, ErrCode, NONE) \
  F(std::optional<std::vector<::packet_client2login::ContinentConn>>, List, EMPTY)
CLIENT_RECORD(RspListContinent, REC_RspListContinent)

// No fields.
#define REC_ReqCheckWorldMaintenance(F)
CLIENT_RECORD(ReqCheckWorldMaintenance, REC_ReqCheckWorldMaintenance)

#define REC_RspCheckWorldMaintenance(F) \
  F(::packet_client2login::Client2LoginErrorCode, ErrCode, NONE) \
  F(bool, IsMaintenance, NONE) \
  F(int64_t, StartTime, NONE) \
  F(int64_t, EndTime, NONE)
CLIENT_RECORD(RspCheckWorldMaintenance, REC_RspCheckWorldMaintenance)

// clang-format on

// The login server's PUT operations; the URL is the member name, first letter lower-case.
#define NET_ENUM_WorldPacketType(X) \
  X(LoginByExtAuth, 0)              \
  X(LoginByExtAuthForTest, 1)       \
  X(ObserveContinent, 2)            \
  X(ContinentCount, 3)              \
  X(ListContinent, 4)
CLIENT_ENUM(WorldPacketType, int32_t, NET_ENUM_WorldPacketType)

}  // namespace packet_client2login

namespace protocol {

// Every record of the login server, in declared order.
std::span<const ::base::RecordDesc* const> LoginServerRecords() noexcept;

}  // namespace protocol
