/*
 * Asks the server for the details of an alliance object at a field cell and hands the reply to the
 * caller. The four requests follow one path: the cell goes into the packet, and SendOrFail takes
 * over both callbacks. No state is kept between calls, so requests do not depend on each other or
 * on an order. Only the monster reply is adjusted on its way to the caller.
 */
#include "routine/world/HubWorldAllianceObjects.h"

#include "protocol/AllianceWarCommands.h"
#include "protocol/FieldObjectRecords.h"
#include "routine/HubSendOrFail.h"

namespace routine {

namespace pc = packet_client2continent;

void HubWorldAllianceObjects::ReqGetAllianceFortressDetailInfo(
    const std::vector<int32_t>& cell,
    ReplyCallback<pc::RspGetAllianceFortressDetailInfo_data> callback, core::voidDelegate failed) {
  pc::ReqGetAllianceFortressDetailInfo_data req;
  req.Pos = cell;
  SendOrFail(*this, req, std::move(callback), std::move(failed));
}

void HubWorldAllianceObjects::ReqGetAllianceFarmDetailInfo(
    const std::vector<int32_t>& cell, ReplyCallback<pc::RspGetAllianceFarmDetailInfo_data> callback,
    core::voidDelegate failed) {
  pc::ReqGetAllianceFarmDetailInfo_data req;
  req.Pos = cell;
  SendOrFail(*this, req, std::move(callback), std::move(failed));
}

void HubWorldAllianceObjects::ReqGetAllianceDepotDetailInfo(
    const std::vector<int32_t>& cell,
    ReplyCallback<pc::RspGetAllianceDepotDetailInfo_data> callback, core::voidDelegate failed) {
  pc::ReqGetAllianceDepotDetailInfo_data req;
  req.Pos = cell;
  SendOrFail(*this, req, std::move(callback), std::move(failed));
}

void HubWorldAllianceObjects::ReqGetAllianceMonsterDetailInfo(
    const std::vector<int32_t>& cell,
    ReplyCallback<pc::RspGetAllianceMonsterDetailInfo_data> callback, core::voidDelegate failed) {
  pc::ReqGetAllianceMonsterDetailInfo_data req;
  req.Pos = cell;
  SendOrFail(
      *this, req,
      [callback = std::move(callback)](
          const std::shared_ptr<pc::RspGetAllianceMonsterDetailInfo_data>& rsp) {
        // Only a level of exactly 0 is raised, so 0 becomes 1 and 3 stays 3. The reply is changed
        // in place before the callback runs, so the caller sees the adjusted level. A reply
        // without AlMonsterInfo is passed on as it is.
        if (rsp->AlMonsterInfo && rsp->AlMonsterInfo->SummonableMonsterMaxLevel == 0)
          rsp->AlMonsterInfo->SummonableMonsterMaxLevel = 1;
        // The wrapper is always set, so an empty callback has to be caught here; calling an empty
        // std::function would throw.
        if (callback) callback(rsp);
      },
      std::move(failed));
}

}  // namespace routine
