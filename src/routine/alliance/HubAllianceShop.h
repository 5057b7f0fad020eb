// Four small alliance families of the request hub: the alliance shop (goods, buying with the
// alliance's tokens or the member's honour, the two histories), support troops (those stationed
// in the town, the room left in a member's town), polls (starting one, voting) and alliance
// bookmarks on the world map (the list, adding, deleting, and the pushes that change the list).
// GameRoutine derives from it. Main thread only.
//
//   hub->ReqBuyAtShopByAllianceHonor(goods, 3);     // honour down by 3 x the goods' price
//   hub->AddAllianceBookmark(mark);                 // a push; a second one for the cell is ignored
#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "routine/HubCore.h"
#include "tables/enums/ItemEnums.h"
#include "tables/enums/WorldEnums.h"

namespace packet_client2continent {
struct AllianceBookmark;
struct RspGetAllianceBookmarkList_data;
struct RspGetListShopByAllianceHonor_data;
struct RspGetMyAllianceSupportTroops_data;
struct RspGetAllianceSupportTroopCount_data;
struct NotiAllianceBookmarkAdd_data;
struct NotiAllianceBookmarkDel_data;
struct NotiStartNewPoll_data;
}  // namespace packet_client2continent

namespace routine {

class HubAllianceShop : public virtual HubCore {
 public:
  // ---- Shop ----
  void OpenUI_AllianceShop();
  void ReqGetListShopByAllianceHonor();
  void OpenUI_AllianceShopHistoryTokenHistory();
  void OpenUI_AllianceShopHistoryHonorHistory();
  void ReqBuyAtShopByAllianceToken(nDataTables::GoodsType type, int32_t count);
  void ReqBuyAtShopByAllianceHonor(nDataTables::GoodsType type, int32_t count);

  // ---- Support troops ----
  void ReqGetMyAllianceSupportTroops();
  // A given callback replaces the default reply (stored, no hook).
  void ReqGetMyAllianceSupportTroops(
      ReplyCallback<packet_client2continent::RspGetMyAllianceSupportTroops_data> callback);
  void ReqGetMyAllianceSupportTroopsForPopup();
  // The whole reply, whatever its error: the caller judges it.
  void ReqGetAllianceSupportTroopCount(
      const std::string& lordID,
      ReplyCallback<packet_client2continent::RspGetAllianceSupportTroopCount_data> callback);

  // ---- Polls ----
  void ReqAllianceStartNewPll(nDataTables::VoteType voteType, const std::string& message);
  void ReqAlliancePollVote(int32_t pollID, bool vote);
  // The poll push opens the vote popup; a poll text that does not read shows nothing.
  void OnNotiStartNewPoll(const packet_client2continent::NotiStartNewPoll_data& noti);

  // ---- Bookmarks ----
  void ReqGetAllianceBookmarkList();
  // A given callback replaces the default reply.
  void ReqGetAllianceBookmarkList(
      ReplyCallback<packet_client2continent::RspGetAllianceBookmarkList_data> callback);
  void RspGetAllianceBookmarkList(
      const std::shared_ptr<packet_client2continent::RspGetAllianceBookmarkList_data>& rsp);
  void ReqAddAllianceBookmark(nDataTables::AllianceMarkImage markImage, const std::string& msg,
                              const std::vector<int32_t>& pos);
  void ReqDelAllianceBookmark(const std::vector<int32_t>& coordinate);
  void AddAllianceBookmark(const packet_client2continent::AllianceBookmark& bookmark);
  void RemoveAllianceBookmark(const std::vector<int32_t>& coordinate);
  // The pushes: a mark another member placed or removed. Cells off the continent are ignored.
  void OnNotiAllianceBookmarkAdd(const packet_client2continent::NotiAllianceBookmarkAdd_data& noti);
  void OnNotiAllianceBookmarkDel(const packet_client2continent::NotiAllianceBookmarkDel_data& noti);

  // ---- Fan-outs ----
  void NotifyUpdateListShopByAllianceHonor(
      const packet_client2continent::RspGetListShopByAllianceHonor_data& rsp);
  void NotifyBuyAtShopByAllianceToken();
  void NotifyBuyAtShopByAllianceHonor();
  void NotifyUpdateAllianceTechHonor();
  void NotifyAllianceStartNewPll(const std::any& request);
  void NotifyAlliancePollVote();
  void NotifyAddAllianceBookmarkInPopup();
  void NotifyAddAllianceBookmark(const std::vector<int32_t>& coordinate);
  void NotifyRemoveAllianceBookmark(const std::vector<int32_t>& coordinate);
};

}  // namespace routine
