// Small readers the alliance families share: the own alliance's id, membership, the lord's
// nickname, and opening a popup by type. Main thread only.
#pragma once

#include <any>
#include <string>
#include <vector>

#include "core/services/HubPopups.h"

namespace routine {

// The own alliance's UUID; empty outside an alliance or before its information arrived.
std::string MyAllianceUUID();
// Membership as the rules decide it (GameUtils::CheckJoinAlliance).
bool InAllianceNow();
std::string MyLordNickname();
void OpenHubPopup(core::services::HubPopup popup, std::vector<std::any> args = {});

}  // namespace routine
