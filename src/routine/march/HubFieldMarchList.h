// The lord's own march list and staying information, and the bookkeeping every march family
// uses between two replies: adding and removing records, the march-list sort order, the units
// on their way home, the teleported marches already handled, and what the viewport march reply
// keeps or drops. A family of the request hub: GameRoutine derives from it, so its members
// read as GameRoutine::Name. Main thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "routine/HubCore.h"

namespace packet_client2continent {
struct RspMyMarchList_data;
struct RspMySingleMarchStayingInfo_data;
struct SingleMarchInfo;
struct MultiMarchInfo;
struct FieldMultiMarch;
}  // namespace packet_client2continent
namespace core {
struct FieldSingleMarch_Cla;
}

namespace routine {

class HubFieldMarchList : public virtual HubCore {
 public:
  using SingleInfoList = std::vector<packet_client2continent::SingleMarchInfo>;
  using MultiInfoList = std::vector<packet_client2continent::MultiMarchInfo>;
  using FieldSingles = std::vector<core::FieldSingleMarch_Cla>;
  using FieldMultis = std::vector<packet_client2continent::FieldMultiMarch>;

  void ReqMyMarchList();
  void ReqMyMarchList(core::voidDelegate callback);
  void ReqMyMarchList(core::voidDelegate callback, net::SendType sendType);
  void ReqMySingleMarchStayingInfo();
  void ReqMySingleMarchStayingInfo(core::voidDelegate callback);
  void ReqMySingleMarchStayingInfo(core::voidDelegate callback, net::SendType sendType);
  // The reply steps, also run for the pushed follow-ups.
  void RspMyMarchList(const std::shared_ptr<packet_client2continent::RspMyMarchList_data>& rsp,
                      const core::voidDelegate& callback);
  void RspMySingleMarchStayingInfo(
      const std::shared_ptr<packet_client2continent::RspMySingleMarchStayingInfo_data>& rsp,
      const core::voidDelegate& callback);
  void CheckMyMarchTimer(const packet_client2continent::RspMyMarchList_data& fresh);
  void CheckMyMarchStayingTimer(
      const packet_client2continent::RspMySingleMarchStayingInfo_data& fresh);

  void AddSingleMarchInfo(const packet_client2continent::SingleMarchInfo& march);
  void AddSingleMarchUUIDListForMarchListSort(const SingleInfoList& marches);
  void AddMultiMarchUUIDListForMarchListSort(const MultiInfoList& marches);
  void RemoveMarchUUIDListForMarchListSort();
  void RemoveSinglemarchInfo(const std::string& singleMarchUUID);
  void RemoveSinglemarchInfo(const packet_client2continent::SingleMarchInfo& march);
  void RemoveMultimarchInfo(const std::string& multiMarchUUID);
  void AddTempMarchList(const packet_client2continent::SingleMarchInfo* march);
  void RemoveSingleStayingMarchInfo(const std::string& singleMarchUUID);
  void AddArrivalMarch(const std::string& uuid);
  bool CheckHaveArrivalMarch(const std::string& uuid) const;
  FieldSingles GetResourceGatherMarchListInViewport();
  static FieldSingles GetRunOutSingleMarch(const FieldSingles& newList,
                                           const FieldSingles& oldList);
  static FieldMultis GetRunOutMultiMarch(const FieldMultis& newList, const FieldMultis& oldList);

  void NotifyMyMarchList();
  void NotifyMarchListByViewportOfBoth();
  void NotifyMarchListByViewportOfBothForCreateMoveObj(const std::vector<int32_t>& coordinate,
                                                       nDataTables::FieldObjType type,
                                                       nDataTables::StackableType stackable,
                                                       bool preview);
  void NotifyMarchListByViewportOfBothForMonsterPointer(const std::vector<int32_t>& coordinate);
  void NotifyMarchListByViewportOfBothForInitField();
  void NotifyMarchListByViewportOfBothForLogin();
};

}  // namespace routine
