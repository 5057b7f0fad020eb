// Town state that several test programs put into GameData before they tap or reply.
//
//   test::HoldCoachReward(5, 3);   // the coach waits with 3 of item 5
//
// Header-only: only test programs that link core include it.
#pragma once

#include <cstdint>
#include <memory>

#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "protocol/CoreRecords.h"
#include "protocol/TownCommands.h"

namespace test {

inline void HoldCoachReward(uint16_t itemType, int64_t count) {
  namespace pc = packet_client2continent;
  auto coach = std::make_shared<pc::RspTownCoachInfo_data>();
  coach->Info = std::make_shared<pc::MyTownCoachInfo>();
  coach->Info->NextReward = std::make_shared<pc::InvenItem>();
  coach->Info->NextReward->ItemType = itemType;
  coach->Info->NextReward->ItemCount = count;
  core::GameData::MyTownInfo->TownCoachInfo_data = coach;
}

}  // namespace test
