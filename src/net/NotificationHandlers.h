// The handlers of the continent server's pushed notifications: what each changes in GameData,
// which follow-up requests it sends through the hub, and which events it raises. The network
// manager installs them when it starts; the double-login kick stays its own.
//
//   net::InstallNotificationHandlers(*net::NetworkManager::instance());
//   net::OnNotiUpdateChangedFlags(0x3);   // one word of changed-data flags
//
// Every handler runs on the main thread inside the frame's receive pass. A record that did not
// decode never reaches them (it is logged and skipped, and the next notification goes on).
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "protocol/Commands.h"
#include "tables/enums/SystemEnums.h"

namespace net {

class NetworkManager;

void InstallNotificationHandlers(NetworkManager& manager);

// The notifications whose record goes whole to the hub's operation of the same purpose.
std::span<const packet_client2continent::NotiID> HandedOverNotifications();

// The ChangeDataFlag values of the word's set bits, lowest first (bit n is the value n).
std::vector<nDataTables::ChangeDataFlag> SplitChangedFlags(uint64_t flags);
// The changed-flags word: each set bit, lowest first, handled to completion before the next.
void OnNotiUpdateChangedFlags(uint64_t flags);
// One bit of it (a ChangeDataFlag value); values above 49 are ignored.
void OnNotiUpdateChangedFlag(int flag);

}  // namespace net
