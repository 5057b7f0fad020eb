// What the player has already seen of his alliance: the per-lord snapshot behind the alliance
// red dots (core::AllianceNotiInfo), loaded at login, rebuilt when a screen closes, pruned when
// fresh server data arrives, and kept in the device store under "{lord}_LSK_AlliancePublicNotice".
// A family of the request hub: GameRoutine derives from it. Main thread only.
//
//   hub->LoadAllianceNotiInfo();        // at login: keep the stored one, or rebuild it
//   hub->SaveAllianceShopNotiInfo();    // the shop closed: its goods count as seen
//
// Every save fires OnChangedAllianceNotification; the prunes only change the held record.
#pragma once

#include <optional>
#include <string>

#include "routine/HubCore.h"

namespace core {
struct AllianceNotiInfo;
}

namespace routine {

class HubAllianceNoti : public virtual HubCore {
 public:
  void LoadAllianceNotiInfo();
  void ClearAllianceNotiInfo();
  void SaveAllianceNotiInfo();
  void SaveAllianceAllNotiInfo();
  void SaveAllianceBuildingNotiInfo();
  void SaveAllianceWonderNotiInfo();
  void SaveAllianceShopNotiInfo();
  void SaveAllianceTechNotiInfo();
  void SaveAllianceMissionNotiInfo();
  void RemoveAllianceTerritoryNotiInfo();
  void RemoveAllianceWonderNotiInfo();
  void RemoveAllianceTechNotiInfo();
  void RemoveAllianceShopNotiInfo();
  void RemoveAll();
  void NotifyChangedAllianceNotification();
  void NotifyUpdateAllianceMarchWarInfoListCount();

  // The stored snapshot; none when nothing is stored or the text is not such a record.
  static std::optional<core::AllianceNotiInfo> ReadStoredAllianceNotiInfo();
};

}  // namespace routine
