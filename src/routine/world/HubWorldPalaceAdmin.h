// The palace's tile details, occupier transfer, emperor change and histories, and the emperor's
// administration: posts, treasures, the amnesty, the favoured resource, the continent's name
// and look, and the one sentence for history.
//
//   hub->OpenPopupForFieldPalace({499, 499}, occupierLordID);  // details only for friends
//   hub->ReqChangeContinentName("North");                      // refused once it was used
//
// Each administration request checks its limit on the stored palace summary first and, on a
// successful reply, edits that copy in place (the replies carry only an error code).
// A family of the request hub: GameRoutine derives from it. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Delegates.h"
#include "routine/HubCore.h"
#include "tables/enums/WorldEnums.h"

namespace packet_client2continent {
struct ReqGetPalaceFieldObjDetailInfo_data;
struct RspGetPalaceFieldObjDetailInfo_data;
struct RspGetPalaceHistoryBattleBackwardPage_data;
struct RspGetPalaceHistoryTreasureBackwardPage_data;
struct RspGetPalaceHistoryEmperorPage_data;
struct RspSearchLordListByNickname_data;
struct ReqChangeEmperor_data;
struct RspChangeEmperor_data;
struct ReqClearPalacePostByType_data;
struct RspClearPalacePostByType_data;
struct ReqExecuteGreatmanAmnesty_data;
struct RspExecuteGreatmanAmnesty_data;
struct ReqChangeResourceRate_data;
struct RspChangeResourceRate_data;
struct ReqChangeContinentName_data;
struct RspChangeContinentName_data;
struct ReqChangeContinentPalaceType_data;
struct RspChangeContinentPalaceType_data;
struct ReqSetOneWord_data;
struct RspSetOneWord_data;
}  // namespace packet_client2continent

namespace routine {

class HubWorldPalaceAdmin : public virtual HubCore {
 public:
  template <class Rsp>
  using PalaceReply = std::function<void(const std::shared_ptr<Rsp>&)>;
  using DetailReply =
      std::function<void(const packet_client2continent::ReqGetPalaceFieldObjDetailInfo_data&,
                         const packet_client2continent::RspGetPalaceFieldObjDetailInfo_data&)>;

  // ---- Tile details, transfer, emperor, histories ------------------------------------------
  // Sent only for tiles a friend holds (or any other tile kind); refusals write a debug line.
  // With `failed`, a refusal (here or by the server) also calls it.
  void ReqGetPalaceFieldObjDetailInfo(const std::vector<int32_t>& Pos, DetailReply callback,
                                      core::voidDelegate failed = {});
  void OpenPopupForFieldPalace(const std::vector<int32_t>& Pos, const std::string& LordID);
  // The confirmation in front of the transfer request.
  void ReqTransferOccupier(const std::vector<int32_t>& Pos, const std::string& LordID,
                           const std::string& LordNickname, int32_t OccupierEmbassyLv,
                           bool OnDefLeader);
  void ReqTransferOccupier(const std::vector<int32_t>& Pos, const std::string& LordID,
                           const std::string& LordNickname);
  void ReqChangeEmperor();  // I enthrone myself
  void ReqChangeEmperor(const std::string& LordID);
  void RspChangeEmperorInfo(const packet_client2continent::ReqChangeEmperor_data& request,
                            const packet_client2continent::RspChangeEmperor_data& result);
  void OpenPopupForPalaceBattleRecord(nDataTables::FieldObjType FieldObjType);
  // The history pages: `failed` runs after a refused page's common error action, so a pager can
  // ask again (the callback sees successes only).
  void ReqGetPalaceHistoryBattleBackwardPage(
      nDataTables::FieldObjType FieldObjType, int64_t BaseID,
      PalaceReply<packet_client2continent::RspGetPalaceHistoryBattleBackwardPage_data> callback,
      core::voidDelegate failed = {});
  void OpenPopupForPalaceGrantHistory(nDataTables::RoyalGiftType RoyalGiftType);
  void ReqPalaceHistoryTreasureList(
      nDataTables::RoyalGiftType RoyalGiftType, int64_t BaseID,
      PalaceReply<packet_client2continent::RspGetPalaceHistoryTreasureBackwardPage_data> callback,
      core::voidDelegate failed = {});
  void ReqPalaceHistoryEmperorList(
      int64_t Offset,
      PalaceReply<packet_client2continent::RspGetPalaceHistoryEmperorPage_data> callback,
      core::voidDelegate failed = {});
  void OpenPopupForEmperorHallPopup();

  void NotifyReqGetPalaceFieldObjDetailInfo(
      const std::vector<int32_t>& Pos, nDataTables::FieldObjType FieldObjType,
      const packet_client2continent::RspGetPalaceFieldObjDetailInfo_data& Rsp);
  void NotifyTransferOccupier();
  void NotifyChangeEmperorInfo(const std::string& LordID);

  // ---- Administration ----------------------------------------------------------------------
  void ReqSetPalacePost(nDataTables::PalacePostType PalacePostType, const std::string& LordID,
                        const std::string& LordNickname);
  void ReqClearPalacePostByType(nDataTables::PalacePostType PalacePostType);
  void ReqSendPalaceTreasure(nDataTables::RoyalGiftType RoyalGiftType, const std::string& LordID,
                             const std::string& LordNickname);
  void ReqExecuteGreatmanAmnesty(const std::string& AllianceUUID);
  void ReqChangeResourceRate(nDataTables::FieldObjType FieldObjType);
  void ReqChangeContinentName(const std::string& Name);
  void ReqChangePalaceImage(uint16_t ContinentPalaceTypeGroup);
  void ReqSetOneWord(const std::string& Message);
  void ReqSearchLordListByNickname(
      const std::string& Nickname, int32_t Page,
      PalaceReply<packet_client2continent::RspSearchLordListByNickname_data> callback);

  // The replies carry only an error code: what they store comes from the request.
  void RspClearPalacePostByType(
      const packet_client2continent::ReqClearPalacePostByType_data& request,
      const packet_client2continent::RspClearPalacePostByType_data& result);
  void RspExecuteGreatmanAmnesty(
      const packet_client2continent::ReqExecuteGreatmanAmnesty_data& request,
      const packet_client2continent::RspExecuteGreatmanAmnesty_data& result);
  void RspChangeResourceRate(const packet_client2continent::ReqChangeResourceRate_data& request,
                             const packet_client2continent::RspChangeResourceRate_data& result);
  void RspChangeContinentName(const packet_client2continent::ReqChangeContinentName_data& request,
                              const packet_client2continent::RspChangeContinentName_data& result);
  void RspChangePalaceImage(
      const packet_client2continent::ReqChangeContinentPalaceType_data& request,
      const packet_client2continent::RspChangeContinentPalaceType_data& result);
  void RspSetOneWord(const packet_client2continent::ReqSetOneWord_data& request,
                     const packet_client2continent::RspSetOneWord_data& result);

  void NotifySetPalacePost();
  void NotifyClearPalacePostByType();
  void NotifySendPalaceTreasure();
  void NotifyChangeResourceRate();
  void NotifyChangeContinentName();
  void NotifyChangePalaceImage();
  void NotifySetOneWord();

 private:
  // The palace popup's detail step, made once and reused.
  DetailReply palaceFieldDetailCB_;
};

}  // namespace routine
