// The town prison: the held great men, releasing one or all of them, and the prison history.
// Nothing is kept in GameData: the lists go to the prison screens or the registered views.
// A family of the request hub: GameRoutine derives from it. Main thread only.
#pragma once

#include <memory>
#include <vector>

#include "routine/HubCore.h"

namespace packet_client2continent {
struct PrisonerInfo;
struct TownPrisonResult;
struct RspGetPrisonerInfoList_data;
struct RspGetPrisonHistory_data;
}  // namespace packet_client2continent

namespace routine {

class HubWorldPrison : public virtual HubCore {
 public:
  // The prisoner chosen for a single release, and the count the release-all confirmation shows.
  std::shared_ptr<packet_client2continent::PrisonerInfo> prisonerInfo;
  int32_t prisonerListCount = 0;

  void OpenUI_PrisonerInfoList();
  // Its reply: the history list closes and the held list opens with the reply's prisoners.
  void OpenUI_PrisonerInfoListCB(const packet_client2continent::RspGetPrisonerInfoList_data& rsp);
  // `applied` runs after the views heard a successful reply.
  void ReqGetPrisonerInfoList(core::voidDelegate applied = {},
                              net::SendType sendType = net::SendType::None);
  void ReqAllReleasedPrisoner();
  void ReqReleasePrisonerBySlot();
  // Its reply, about the prisoner the request named: the views drop it and the player is told.
  void RspReleasePrisonerBySlot(const packet_client2continent::PrisonerInfo& prisoner);
  void OpenUI_PrisonerHistoryList();
  // Its reply: the held list closes and the history opens with the reply's first page.
  void OpenUI_PrisonerHistoryListCB(const packet_client2continent::RspGetPrisonHistory_data& rsp);
  // onFailed runs when the page is refused, after the common error action.
  void ReqGetPrisonHistory(int32_t page, core::voidDelegate onFailed = {});

  void OpenOkPupupForReleaseAllPrisoner(int32_t count);
  void OpenOkPopupForReleasePrisonerBySlot(const packet_client2continent::PrisonerInfo& prisoner);
  // Keeps the very record a list shows, so the reply removes that record from it.
  void OpenOkPopupForReleasePrisonerBySlot(
      std::shared_ptr<packet_client2continent::PrisonerInfo> prisoner);

  void NotifyOnUpdatePrisonerInfoList(
      const std::vector<packet_client2continent::PrisonerInfo>& list);
  void NotifyOnReleaseAllPrisoner();
  void NotifyOnReleasePrisoner(const packet_client2continent::PrisonerInfo& prisoner);
  void NotifyOnAddPrisonerHistory(
      const std::vector<packet_client2continent::TownPrisonResult>& list);
};

}  // namespace routine
