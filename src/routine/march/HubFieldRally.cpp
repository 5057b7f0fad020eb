// Rally requests.
#include "routine/march/HubFieldRally.h"

#include <any>

#include "base/RecordJson.h"
#include "core/ChatLinks.h"
#include "protocol/ItemShopCommands.h"
#include "routine/HubSend.h"
#include "routine/alliance/HubAllianceWar.h"
#include "routine/item/HubWallet.h"
#include "routine/march/HubFieldCommon.h"
#include "routine/march/HubFieldMarchList.h"
#include "routine/march/HubFieldMarchRecall.h"
#include "routine/march/HubFieldSingleMarch.h"
#include "routine/session/HubSdk.h"
#include "routine/social/HubChat.h"
#include "routine/town/HubTownTroops.h"
#include "routine/world/HubWorldWonder.h"
#include "rules/march/MarchChecks.h"
#include "tables/groups/ChatingTable.h"

namespace routine {

using namespace field;
using nDataTables::ErrorCode;
using nDataTables::FieldObjType;

// Sends the rally requests and, once a reply is in, has the sibling families of the hub bring the
// local state up to date. Declaring and joining take the same path: the request goes out, the
// reply triggers a fresh own march list, and town units, stamina and the caller's callback are
// handled in that list's completion. Cancelling and kicking only refresh the march list or the
// alliance war data. Sharing in the chat changes no local state: it picks a table row for the
// target type and sends a link as JSON text.
void HubFieldRally::ReqRallyMultiMarch(bool useLeader, FieldObjType type, uint8_t level,
                                       nDataTables::MultiMarchPurpose purpose,
                                       const Coordinate& coordinate, const UnitList& units,
                                       nDataTables::RallyStandbyTimeType standby,
                                       core::voidDelegate callback) {
  // The short form fixes the sub target at 0 and the item use at false, so its wallet refresh
  // depends on useLeader alone.
  ReqRallyMultiMarch(useLeader, type, level, purpose, coordinate, units, standby, 0, false,
                     std::move(callback));
}

// The callback is handed on only after an accepted reply and then waits for the march list. On
// both error paths it is dropped, so a caller must not count on it to end a waiting state.
void HubFieldRally::ReqRallyMultiMarch(bool useLeader, FieldObjType type, uint8_t level,
                                       nDataTables::MultiMarchPurpose purpose,
                                       const Coordinate& coordinate, const UnitList& units,
                                       nDataTables::RallyStandbyTimeType standby,
                                       uint16_t subTargetType, bool useItem,
                                       core::voidDelegate callback) {
  pc::ReqRallyMultiMarch_data req;
  req.StandbyTimeType = U16(standby);
  req.Purpose = U16(purpose);
  req.FieldPos = coordinate;
  req.UseLeaderBuff = useLeader;
  req.Units = units;
  req.UseAddReward = useItem;
  req.SubTargetType = subTargetType;
  // The send type at the end opts out of the common error action, so this handler has to sort out
  // rsp->Error itself before it touches local state.
  Send(
      req,
      [this, type, level, useLeader, useItem,
       callback = std::move(callback)](const std::shared_ptr<pc::RspRallyMultiMarch_data>& rsp) {
        // This refusal has its own march-fail popup and must be tested before the general check,
        // which would otherwise catch it and show it through IsError.
        if (rsp->Error == ErrorCode::EC_ProgressMonsterInvade) {
          rules::GameUtils::OpenNotiPopupForMarchFail(
              nDataTables::MarchFailReasonType::MFRT_ProgressMonsterInvade);
          return;
        }
        if (rsp->Error != ErrorCode::EC_None) {
          if (HubNet* road = HubNet::Current())
            road->IsError(pc::CommandID::RallyMultiMarch, rsp->Error);
          return;
        }
        PlaySE("declare_assemble");
        // Asked for again when either option was set: useLeader true with useItem false refreshes
        // the wallet, both false skips it.
        if (useLeader || useItem) As<HubWallet>().UpdateWalletInfo();
        As<HubWorldWonder>().ReqGetAllianceFieldObjInfo();
        // The inner lambda holds rsp as a shared pointer, so the reply's units stay alive until
        // the list is in, even after this handler has returned.
        As<HubFieldMarchList>().ReqMyMarchList([this, rsp, type, level, callback] {
          // Taken from the reply's march only once the new list is in.
          if (rsp->SingleMarchInfo && rsp->SingleMarchInfo->Troop)
            As<HubTownTroops>().RemoveTownUnit(List(rsp->SingleMarchInfo->Troop->Units));
          As<HubFieldSingleMarch>().ConsumeSteminaForMultiMarch(type, level);
          if (callback) callback();
          // Observers come last, when units, stamina and list are already adjusted, so they can
          // read the new state.
          NotifyRallyMultiMarch();
        });
      },
      net::SendType::NotUseCommonErrorAction);
}

// Sends one link for the first table row whose FieldObjType equals type. Without the table or a
// matching row nothing is sent and the caller isn't told.
void HubFieldRally::SendRallyMarchShareChatting(const Coordinate& pos, FieldObjType type,
                                                const std::string& dstNickname,
                                                const std::string& dstAllianceName,
                                                nDataTables::AllianceMonsterGrade grade,
                                                nDataTables::GreatManType greatmanType,
                                                int32_t lv) {
  const auto chat = datatables::ChatingTable();
  if (!chat) return;
  for (const auto& row : chat->JoinMultiMarchChatting_Mapping) {
    if (row.FieldObjType != type) continue;
    core::StartRallyMarchLink link = core::NewStartRallyMarchLink();
    link.fieldObjType = type;
    link.pos = pos;
    link.dstLordNickname = dstNickname;
    link.dstAllianceName = dstAllianceName;
    link.alMonsterGrade = grade;
    link.alMonsterGreatmanType = greatmanType;
    link.lv = lv;
    // The row supplies only the message type. Target, position and names travel inside the link,
    // which is turned into text here.
    As<HubChat>().ReqSendChatForShare(nDataTables::ChattingType::CTT_Alliance,
                                      row.ChattingMessageType, base::ToJsonText(link));
    // Leaves at the first match, so a second row for the same type can't post the rally twice.
    return;
  }
}

void HubFieldRally::SendRallyMarchShareChatting(const Coordinate& pos, FieldObjType type,
                                                const std::string& dstNickname,
                                                const std::string& dstAllianceName) {
  // Neutral values for a target without monster details: no grade, no great man type and level 0.
  SendRallyMarchShareChatting(pos, type, dstNickname, dstAllianceName,
                              nDataTables::AllianceMonsterGrade::AMG_None,
                              nDataTables::GreatManType::GMT_None, 0);
}

void HubFieldRally::SendRallyMarchShareChatting(const Coordinate& pos, FieldObjType type) {
  SendRallyMarchShareChatting(pos, type, {}, {});
}

// Works like declaring, but the join reply itself isn't read. Units and reward flag come from the
// request, which is why a copy of req is carried through both lambdas.
void HubFieldRally::ReqJoinMultiMarch(FieldObjType type, uint8_t level,
                                      const std::string& multiMarchUUID, const UnitList& units,
                                      bool useAddReward, core::voidDelegate callback) {
  pc::ReqJoinMultiMarch_data req;
  req.TargetMultiMarchUUID = multiMarchUUID;
  req.Units = units;
  req.UseAddReward = useAddReward;
  Send(req, [this, req, type, level,
             callback = std::move(callback)](const std::shared_ptr<pc::RspJoinMultiMarch_data>&) {
    As<HubFieldMarchList>().ReqMyMarchList([this, req, type, level, callback] {
      As<HubTownTroops>().RemoveTownUnit(List(req.Units));
      if (req.UseAddReward) As<HubWallet>().UpdateWalletInfo();
      // Here the callback runs before the stamina charge, the reverse of the declaring path, so a
      // callback that reads the stamina still sees the uncharged value.
      if (callback) callback();
      As<HubFieldSingleMarch>().ConsumeSteminaForMultiMarch(type, level);
      As<HubSdk>().SendAttributionLog(AttributionLogType::War_attack);
    });
  });
}

void HubFieldRally::ReqCancelRallyMultiMarch(const std::string& multiMarchUUID,
                                             core::NetworkCallBack callback) {
  pc::ReqCancelRallyMultiMarch_data req;
  req.MultiMarchUUID = multiMarchUUID;
  // The callback takes its records as std::any, so the request is put in a shared pointer to match
  // the reply. A receiver must any_cast to the shared_ptr type, not to the record type.
  auto sent = std::make_shared<pc::ReqCancelRallyMultiMarch_data>(req);
  Send(req, [this, sent, callback = std::move(callback)](
                const std::shared_ptr<pc::RspCancelRallyMultiMarch_data>& rsp) {
    // Requested without a completion: the callback on the next line doesn't wait for the new list
    // and may still find the old one.
    As<HubFieldMarchList>().ReqMyMarchList();
    if (callback) callback(std::any(sent), std::any(rsp));
  });
}

// The steps after a cancel paid in coins: the wallet is what changed, so it is refreshed. The item
// variant below renews the inventory instead.
void HubFieldRally::RspCancelMultiMarchByGoldCoin() {
  MoveField();
  As<HubWallet>().UpdateWalletInfo();
  NotifyCancelMultiMarch();
}

void HubFieldRally::RspCancelMultiMarchByItem() {
  MoveField();
  As<HubFieldMarchRecall>().UpdateInventoryAfterRecall();
  NotifyCancelMultiMarch();
}

void HubFieldRally::ReqKickSingleMarchInRally(const std::string& multiMarchUUID,
                                              const std::string& kickMarchUUID) {
  pc::ReqKickSingleMarchInRally_data req;
  req.MultiMarchUUID = multiMarchUUID;
  req.SingleMarchUUID = kickMarchUUID;
  Send(req, [this](const std::shared_ptr<pc::RspKickSingleMarchInRally_data>&) {
    // Only the war info is renewed. The own march list isn't asked for here, unlike after a
    // cancel.
    As<HubAllianceWar>().UpdateAllianceWarInfo({});
  });
}

void HubFieldRally::NotifyRallyMultiMarch() {
  Notify([](core::GameNotification& v) { v.OnRallyMultiMarch(); });
}

void HubFieldRally::NotifyCancelMultiMarch() {
  Notify([](core::GameNotification& v) { v.OnCancelMultiMarch(); });
}

}  // namespace routine
