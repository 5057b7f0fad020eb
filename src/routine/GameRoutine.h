// The request hub: the one place that sends game requests and tells the open views what
// changed. Views register as observers (core::GameNotification); every notify method calls the
// matching hook on each registered view, in registration order. The hub also owns the
// frame-stepped routines of the countdowns, the daily reset timer and the delayed calls.
//
//   auto* hub = routine::GameRoutine::instance();
//   hub->Send(ReqMyWalletInfo_data{}, [](const std::shared_ptr<RspMyWalletInfo_data>& rsp) {
//     ...
//   }, net::SendType::NotIndicator);                     // HubSend.h: command from the record
//   hub->NotifyUpdateLordPower();                        // OnUpdateLordPower on every view
//   hub->ReqUpgradeBuilding(pos);                        // HubTownHammer.h
//
// This header is the index of the families: the core (HubCore.h: fan-out, sending, routine
// slots, the shared countdown) and one header per request family, each a base of GameRoutine
// with its state and routines. A new family is a new header, listed here and in the bases. A
// reply step never sees an error for the default send types: those go to the common error
// action. Main thread only; the hub holds no lock.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "core/MonoSingleton.h"
#include "routine/HubAdmission.h"
#include "routine/HubCore.h"
#include "routine/HubDailyReset.h"
#include "routine/HubFieldMarchAccel.h"
#include "routine/HubFieldMarchList.h"
#include "routine/HubFieldMarchPopups.h"
#include "routine/HubFieldMarchState.h"
#include "routine/HubFieldRally.h"
#include "routine/HubFieldSingleMarch.h"
#include "routine/HubFieldTownMove.h"
#include "routine/HubFieldTroops.h"
#include "routine/HubFieldViewport.h"
#include "routine/HubFieldWatchTower.h"
#include "routine/HubHudRequests.h"
#include "routine/HubItems.h"
#include "routine/HubLogin.h"
#include "routine/HubNotices.h"
#include "routine/HubSdk.h"
#include "routine/HubTownCoach.h"
#include "routine/HubTownCraft.h"
#include "routine/HubTownHammer.h"
#include "routine/HubTownMove.h"
#include "routine/HubTownNation.h"
#include "routine/HubTownProduction.h"
#include "routine/HubTownResearch.h"
#include "routine/HubTownSpirit.h"
#include "routine/HubTownStatue.h"
#include "routine/HubTownThief.h"
#include "routine/HubTownTroops.h"
#include "routine/HubTownWall.h"
#include "routine/HubWallet.h"
#include "routine/HubWorldBookmark.h"
#include "routine/HubWorldConquest.h"
#include "routine/HubWorldInvasion.h"
#include "routine/HubWorldObserve.h"
#include "routine/HubWorldPalace.h"
#include "routine/HubWorldPalaceAdmin.h"
#include "routine/HubWorldPrison.h"
#include "routine/HubWorldRaid.h"
#include "routine/HubWorldSkill.h"
#include "routine/HubWorldTreasure.h"
#include "routine/HubWorldWonder.h"

namespace routine {

class GameRoutine : public core::MonoSingleton<GameRoutine>,
                    public HubLogin,
                    public HubDailyReset,
                    public HubSdk,
                    public HubWallet,
                    public HubAdmission,
                    public HubNotices,
                    public HubItems,
                    public HubHudRequests,
                    public HubTownHammer,
                    public HubTownNation,
                    public HubTownResearch,
                    public HubTownProduction,
                    public HubTownMove,
                    public HubTownTroops,
                    public HubTownWall,
                    public HubTownThief,
                    public HubTownStatue,
                    public HubTownCraft,
                    public HubTownSpirit,
                    public HubTownCoach,
                    public HubFieldViewport,
                    public HubFieldMarchList,
                    public HubFieldSingleMarch,
                    public HubFieldMarchState,
                    public HubFieldTroops,
                    public HubFieldTownMove,
                    public HubFieldWatchTower,
                    public HubFieldRally,
                    public HubFieldMarchAccel,
                    public HubFieldMarchPopups,
                    public HubWorldPrison,
                    public HubWorldSkill,
                    public HubWorldBookmark,
                    public HubWorldConquest,
                    public HubWorldPalace,
                    public HubWorldPalaceAdmin,
                    public HubWorldTreasure,
                    public HubWorldObserve,
                    public HubWorldRaid,
                    public HubWorldInvasion,
                    public HubWorldWonder {
 public:
  GameRoutine();
  ~GameRoutine() override;

  // Installs the hub's services (core::services::Hub, NetworkHub) for the life of the process;
  // the forwarders reach the hub through instance(), creating it on first use.
  static void InstallServices();
  static void UninstallServices();

  // Kept for the field, chat and profile families.
  float RestartTime = 0;
  std::deque<core::voidDelegate> callbackOfRecentChatListByRoom;
  bool checkNetworkForMarchAccel = false;
  std::vector<std::string> cashedLordIDForProfileInfo;
  std::deque<std::string> cashedLordIDForProfileData;

  // Stops every routine running on the hub, clears the ballista flag and unblocks input.
  void StopAllCoroutin();

  // ---- Every frame, fixed step, pause and quit -------------------------------------------
  // March states, the watch tower and the palace ballista (the field families fill them).
  void UpdateMarchState();
  void UpdateMatrchFromWatchTower();
  void UpdateScreenOrentationState();

 protected:
  void Init() override;
  void Update() override;
  void FixedUpdate() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;
};

}  // namespace routine
