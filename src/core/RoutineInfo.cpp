/*
 * Puts the routine state back to its starting values; the protocol headers are needed because
 * make_shared requires the complete record types.
 */
#include "core/RoutineInfo.h"

#include "protocol/DataLoadCommands.h"
#include "protocol/EventCommands.h"
#include "protocol/LoginCommands.h"
#include "protocol/TownCommands.h"

namespace core {

void cRoutineInfo::Reset() {
  namespace pc = packet_client2continent;
  MyWalletInfo_data = nullptr;
  // New objects replace the old records, so anyone still holding an earlier pointer keeps the old
  // data unchanged.
  MyBuildingInfo_data = std::make_shared<pc::RspMyBuildingInfo_data>();
  TownRuinsInfo_data = std::make_shared<pc::RspTownRuinsInfo_data>();
  checkFullPopupInField = false;
  arrivalTownSingleMarchUUIDList.clear();
  tempMarchList.clear();
  accumAttendEventInfo_data = std::make_shared<pc::RspGetAccumAttendEventInfo_data>();
  pushConfigInfo = std::make_shared<pc::RspGetLordPushConfigGroup_data>();
}

}  // namespace core
