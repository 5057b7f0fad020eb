// Alliance help: asking the members to shorten a running work of the own town, the alliance's
// open requests, the kinds the lord has already asked for, and helping one request or all.
// A family of the request hub: GameRoutine derives from it. Main thread only.
//
//   hub->ReqRequestAllianceHelp(AllianceHelpType::ALHT_TownTech);
//   hub->ReqGiveAllAllianceHelp();     // the HUD's help button
#pragma once

#include <memory>
#include <string>

#include "routine/HubCore.h"
#include "tables/enums/WorldEnums.h"

namespace packet_client2continent {
struct RspGetMyRequestAllianceHelpList_data;
}

namespace routine {

class HubAllianceHelp : public virtual HubCore {
 public:
  void ReqRequestAllianceHelp(nDataTables::AllianceHelpType helpType);
  void ReqGetAllianceHelpList();
  // The list with the indicator, then the help screen.
  void OpenUI_AllianceHelp();
  void ReqGetMyRequestAllianceHelpList();
  // A given callback replaces the default reply (stored, hook).
  void ReqGetMyRequestAllianceHelpList(
      ReplyCallback<packet_client2continent::RspGetMyRequestAllianceHelpList_data> callback);
  void RspGetMyRequestAllianceHelpList(
      const std::shared_ptr<packet_client2continent::RspGetMyRequestAllianceHelpList_data>& rsp);
  void ReqGiveAllianceHelp(const std::string& uuid);
  void ReqGiveAllAllianceHelp();

  void NotifyOnUpdateAllianceHelpList();
  void NotifyOnRequestAllianceHelp(nDataTables::AllianceHelpType helpType);
  void NotifyOnUpdatMyRequestAllianceHelpList();
};

}  // namespace routine
