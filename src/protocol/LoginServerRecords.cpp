/*
 * Defines the two enums and the eleven records exchanged with the login server, and exposes the
 * record descriptors as one span. Names and fields come from the list macros of the header, so
 * this code holds no field of its own. The span views a static table, and callers share it without
 * owning it.
 */
#include "protocol/LoginServerRecords.h"

#include <iterator>

namespace packet_client2login {

// The enums are defined from the same list macros that declare them, so a new value is added once,
// in the header. They are not part of the table below, which holds record descriptors only.
CLIENT_ENUM_DEFINE(Client2LoginErrorCode, PROTOCOL_ENUM_Client2LoginErrorCode)
CLIENT_ENUM_DEFINE(WorldPacketType, NET_ENUM_WorldPacketType)

// clang-format off
CLIENT_RECORD_DEFINE(ContinentConn, REC_ContinentConn)
CLIENT_RECORD_DEFINE(ReqLoginByExtAuthkey, REC_ReqLoginByExtAuthkey)
CLIENT_RECORD_DEFINE(RspLoginByExtAuthkey, REC_RspLoginByExtAuthkey)
CLIENT_RECORD_DEFINE(ReqObserveContinent, REC_ReqObserveContinent)
CLIENT_RECORD_DEFINE(RspObserveContinent, REC_RspObserveContinent)
CLIENT_RECORD_DEFINE(ReqContinentCount, REC_ReqContinentCount)
CLIENT_RECORD_DEFINE(RspContinentCount, REC_RspContinentCount)
CLIENT_RECORD_DEFINE(ReqListContinent, REC_ReqListContinent)
CLIENT_RECORD_DEFINE(RspListContinent, REC_RspListContinent)
CLIENT_RECORD_DEFINE(RspCheckWorldMaintenance, REC_RspCheckWorldMaintenance)
CLIENT_RECORD_DEFINE(ReqCheckWorldMaintenance, REC_ReqCheckWorldMaintenance)
// clang-format on

}  // namespace packet_client2login

namespace protocol {

namespace {

using namespace ::packet_client2login;

// Follows the order of the header, which puts `ReqCheckWorldMaintenance` before its reply, while
// the define lines above have these two the other way round. `ContinentConn` is no message of its
// own: it is nested in the login, observe and list replies, and it is listed so that its
// descriptor is in the span too.
constexpr const ::base::RecordDesc* kLoginServerRecordDescs[] = {
    &ContinentConn::kClientRecordDesc,
    &ReqLoginByExtAuthkey::kClientRecordDesc,
    &RspLoginByExtAuthkey::kClientRecordDesc,
    &ReqObserveContinent::kClientRecordDesc,
    &RspObserveContinent::kClientRecordDesc,
    &ReqContinentCount::kClientRecordDesc,
    &RspContinentCount::kClientRecordDesc,
    &ReqListContinent::kClientRecordDesc,
    &RspListContinent::kClientRecordDesc,
    &ReqCheckWorldMaintenance::kClientRecordDesc,
    &RspCheckWorldMaintenance::kClientRecordDesc,
};

}  // namespace

std::span<const ::base::RecordDesc* const> LoginServerRecords() noexcept {
  // The array converts to a span that carries its length. It is a constant with static storage, so
  // the view never dangles.
  return kLoginServerRecordDescs;
}

}  // namespace protocol
