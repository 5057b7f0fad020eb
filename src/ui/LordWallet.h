// What the lord holds of a resource, read from the wallet reply the town holder keeps; 0 before
// the first wallet reply.
#pragma once

#include <cstdint>

#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "protocol/LoginCommands.h"
#include "rules/item/WalletUtils.h"

namespace ui {

inline int64_t LordResourceAmount(nDataTables::StackableType type) {
  const auto& town = core::GameData::MyTownInfo;
  if (!town || !town->MyWalletInfo_data || !town->MyWalletInfo_data->Wallet) return 0;
  return rules::GameUtils::GetMyTotalResourceAmount(*town->MyWalletInfo_data->Wallet, type);
}

}  // namespace ui
