// My alliance's war replies: single marches and rallies going out from and coming at members,
// and the monster invasions coming at members' towns. Created with empty replies; each reply
// replaces its slot whole.
#pragma once

#include <memory>

#include "protocol/AllianceWarCommands.h"
#include "protocol/DataLoadCommands.h"

namespace core {

struct AllianceWarInfo {
  template <class T>
  using Ptr = std::shared_ptr<T>;
  Ptr<packet_client2continent::RspAllianceGoingSingleMarchWarInfoList_data>
      rspAllianceGoingSingleMarchWarInfoList_data =
          std::make_shared<packet_client2continent::RspAllianceGoingSingleMarchWarInfoList_data>();
  Ptr<packet_client2continent::RspAllianceCommingSingleMarchWarInfoList_data>
      rspAllianceCommingSingleMarchWarInfoList_data = std::make_shared<
          packet_client2continent::RspAllianceCommingSingleMarchWarInfoList_data>();
  Ptr<packet_client2continent::RspAllianceGoingMultiMarchWarInfoList_data>
      rspAllianceGoingMultiMarchWarInfoList_data =
          std::make_shared<packet_client2continent::RspAllianceGoingMultiMarchWarInfoList_data>();
  Ptr<packet_client2continent::RspAllianceCommingMultiMarchWarInfoList_data>
      rspAllianceCommingMultiMarchWarInfoList_data =
          std::make_shared<packet_client2continent::RspAllianceCommingMultiMarchWarInfoList_data>();
  Ptr<packet_client2continent::RspAllianceCommingMonsterMarchWarInfoList_data> monsterInvade =
      std::make_shared<packet_client2continent::RspAllianceCommingMonsterMarchWarInfoList_data>();
};

}  // namespace core
