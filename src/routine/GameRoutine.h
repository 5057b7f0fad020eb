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
#include "routine/HubCore.h"
#include "routine/alliance/HubAllianceHelp.h"
#include "routine/alliance/HubAllianceLookup.h"
#include "routine/alliance/HubAllianceMembers.h"
#include "routine/alliance/HubAllianceMembership.h"
#include "routine/alliance/HubAllianceMission.h"
#include "routine/alliance/HubAllianceNation.h"
#include "routine/alliance/HubAllianceNoti.h"
#include "routine/alliance/HubAllianceNotice.h"
#include "routine/alliance/HubAllianceSettings.h"
#include "routine/alliance/HubAllianceShop.h"
#include "routine/alliance/HubAllianceSummon.h"
#include "routine/alliance/HubAllianceTech.h"
#include "routine/alliance/HubAllianceTerritory.h"
#include "routine/alliance/HubAllianceWar.h"
#include "routine/artifact/HubArtifact.h"
#include "routine/dungeon/HubStoryDungeon.h"
#include "routine/event/HubAttendance.h"
#include "routine/event/HubFlowerGift.h"
#include "routine/event/HubEvents.h"
#include "routine/hero/HubHero.h"
#include "routine/item/HubBuffs.h"
#include "routine/item/HubIntegratedShop.h"
#include "routine/item/HubItemBuy.h"
#include "routine/item/HubItemPopups.h"
#include "routine/item/HubItemUse.h"
#include "routine/item/HubItems.h"
#include "routine/item/HubLuckyBox.h"
#include "routine/item/HubSlotEquipment.h"
#include "routine/item/HubWallet.h"
#include "routine/lord/HubLord.h"
#include "routine/lord/HubVIP.h"
#include "routine/march/HubFieldMarchAccel.h"
#include "routine/march/HubFieldMarchList.h"
#include "routine/march/HubFieldMarchPopups.h"
#include "routine/march/HubFieldMarchRecall.h"
#include "routine/march/HubFieldMarchState.h"
#include "routine/march/HubFieldRally.h"
#include "routine/march/HubFieldSingleMarch.h"
#include "routine/march/HubFieldTownMove.h"
#include "routine/march/HubFieldTroops.h"
#include "routine/march/HubFieldViewport.h"
#include "routine/march/HubFieldWatchTower.h"
#include "routine/package/HubCashPackage.h"
#include "routine/quest/HubQuest.h"
#include "routine/quest/HubTimeQuest.h"
#include "routine/session/HubAdmission.h"
#include "routine/session/HubDailyReset.h"
#include "routine/session/HubHudRequests.h"
#include "routine/session/HubLogin.h"
#include "routine/session/HubNotices.h"
#include "routine/session/HubSdk.h"
#include "routine/social/HubChat.h"
#include "routine/social/HubMail.h"
#include "routine/social/HubMessenger.h"
#include "routine/town/HubTownBank.h"
#include "routine/town/HubTownCoach.h"
#include "routine/town/HubFountain.h"
#include "routine/event/HubMiniGame.h"
#include "routine/town/HubTownCraft.h"
#include "routine/town/HubTownHammer.h"
#include "routine/town/HubTownMove.h"
#include "routine/town/HubTownNation.h"
#include "routine/town/HubTownProduction.h"
#include "routine/town/HubTownResearch.h"
#include "routine/town/HubTownSpirit.h"
#include "routine/town/HubTownStatue.h"
#include "routine/town/HubTownThief.h"
#include "routine/town/HubTownTroops.h"
#include "routine/town/HubTownWall.h"
#include "routine/world/HubWorldAllianceObjects.h"
#include "routine/world/HubWorldBookmark.h"
#include "routine/world/HubWorldConquest.h"
#include "routine/world/HubWorldInvasion.h"
#include "routine/world/HubWorldObserve.h"
#include "routine/world/HubWorldPalace.h"
#include "routine/world/HubWorldPalaceAdmin.h"
#include "routine/world/HubWorldPrison.h"
#include "routine/world/HubWorldRaid.h"
#include "routine/world/HubWorldSkill.h"
#include "routine/world/HubWorldTreasure.h"
#include "routine/world/HubWorldWonder.h"

namespace routine {

class GameRoutine : public core::MonoSingleton<GameRoutine>,
                    public HubLogin,
                    public HubDailyReset,
                    public HubSdk,
                    public HubWallet,
                    public HubAdmission,
                    public HubNotices,
                    public HubItems,
                    public HubItemUse,
                    public HubBuffs,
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
                    public HubTownBank,
                    public HubVIP,
                    public HubFountain,
                    public HubMiniGame,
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
                    public HubWorldWonder,
                    public HubWorldAllianceObjects,
                    public HubChat,
                    public HubMail,
                    public HubMessenger,
                    public HubItemBuy,
                    public HubItemPopups,
                    public HubLuckyBox,
                    public HubIntegratedShop,
                    public HubFieldMarchRecall,
                    public HubLord,
                    public HubAllianceMembership,
                    public HubAllianceMembers,
                    public HubAllianceSettings,
                    public HubAllianceLookup,
                    public HubAllianceHelp,
                    public HubAllianceShop,
                    public HubAllianceWar,
                    public HubAllianceNoti,
                    public HubAllianceTerritory,
                    public HubAllianceMission,
                    public HubAllianceSummon,
                    public HubAllianceTech,
                    public HubAllianceNation,
                    public HubAllianceNotice,
                    public HubStoryDungeon,
                    public HubArtifact,
                    public HubSlotEquipment,
                    public HubHero,
                    public HubQuest,
                    public HubTimeQuest,
                    public HubEvents,
                    public HubAttendance,
                    public HubFlowerGift,
                    public HubCashPackage {
 public:
  GameRoutine();
  ~GameRoutine() override;

  // InstallServices and UninstallServices (HubCore) put the hub's forwarders in place.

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
