// The login replies that are merged, completed with defaults or turned into item grants before
// they are stored: the troop presets kept on the device, the messenger groups, the march order,
// the slot equipment, the free tickets, the palace, the world conquest, the cash packages and
// the ranking event times. The chain's rows call them with the reply they received.
//
//   login::LoadTroopPreset();                       // before the tutorial step
//   login::RspGetDetailPalaceSummaryInfo(*rsp);     // palace type 0 becomes the default type
//
// Items are granted through the hub's item family (core::services::HubTown::IncreaseItem) and
// the countdowns are the hub's (core::services::Hub); without them nothing is granted or timed.
#pragma once

#include <memory>
#include <vector>

#include "tables/enums/UnitEnums.h"

namespace core {
struct MarchPresetData;
}
namespace packet_client2continent {
struct RspFinishForcedTutorial_data;
struct RspGetForcedTutorialStep_data;
struct RspGetMyQuillTalkGroupList_data;
struct RspMyMarchList_data;
struct RspGetSlotEQItemAllInfo_data;
struct RspResetMiniGameFreeTicket_data;
struct RspGetDetailPalaceSummaryInfo_data;
struct RspGetLordConquestInfo_data;
struct RspGetGrowthCashPackageInfo_data;
struct RspGetVoucherCashPackageInfo_data;
struct RspGetActionCashPackageStateInfo_data;
struct RspGetRankingEventTime_data;
struct LordActionCashPackageState;
}  // namespace packet_client2continent

namespace login {

namespace pc = packet_client2continent;

// MyTownInfo.TroopPresetList holds exactly the three slots afterwards.
void LoadTroopPreset();

// The town stands where the server placed it; the tutorial step held reads finished.
void RspFinishForcedTutorial(const pc::RspFinishForcedTutorial_data& rsp,
                             pc::RspGetForcedTutorialStep_data* tutorialStep);

// A page of fewer than 7 groups also gets the end marker (a group with an empty UUID).
void RspGetMyQuillTalkGroupList(const pc::RspGetMyQuillTalkGroupList_data& rsp);
void RspMyMarchList(const std::shared_ptr<pc::RspMyMarchList_data>& rsp);
void RspGetSlotEQItemAllInfo(const pc::RspGetSlotEQItemAllInfo_data& rsp);
void RspResetMiniGameFreeTicket(const pc::RspResetMiniGameFreeTicket_data& rsp);
void RspGetDetailPalaceSummaryInfo(const pc::RspGetDetailPalaceSummaryInfo_data& rsp);
void RspGetLordConquestInfo(const std::shared_ptr<pc::RspGetLordConquestInfo_data>& rsp);

// Each copies its part into GameData::LimitCashPackageList; the last one received decides
// IsRemoveBand.
void RspGetGrowthCashPackage(const pc::RspGetGrowthCashPackageInfo_data& rsp);
void RspGetVoucherCashPackageInfo(const pc::RspGetVoucherCashPackageInfo_data& rsp);
void RspGetActionCashPackageStateInfo(const pc::RspGetActionCashPackageStateInfo_data& rsp);

// One reply of the ranking event times asked for at once: the first received empties the
// list; the end-of-ranking countdown starts when all `expected` have arrived. Returns the new
// count of replies received.
int RspGetRankingEventTime(const std::shared_ptr<pc::RspGetRankingEventTime_data>& rsp,
                           int received, int expected);

}  // namespace login
