/*
 * These helpers read the shared game data and the hub services, and fall back to an empty string
 * or false when a link on the way is absent. Opening a popup likewise does nothing without the
 * popup service, so callers need no checks of their own but also get no sign of it.
 */
#include "routine/alliance/AllianceActivityData.h"

#include "core/GameData.h"
#include "core/MyAllianceInfo.h"
#include "core/MyTownInfo.h"
#include "core/services/HubRules.h"
#include "core/services/Services.h"
#include "protocol/AdminCommands.h"
#include "protocol/AllianceCommands.h"
#include "protocol/AllianceRecords.h"
#include "protocol/CoreRecords.h"
#include "protocol/LoginCommands.h"

namespace routine {

std::string MyAllianceUUID() {
  const auto& alliance = core::GameData::MyAllianceInfo;
  if (!alliance || !alliance->MyAllianceInfo_data || !alliance->MyAllianceInfo_data->Info ||
      !alliance->MyAllianceInfo_data->Info->MyAlliance)
    return {};
  // An unset UUID looks the same as having no alliance. A caller comparing ids must rule out the
  // empty string first, or two absent ids would count as equal.
  return alliance->MyAllianceInfo_data->Info->MyAlliance->UUID.value_or("");
}

bool InAllianceNow() {
  auto* rules = core::services::Get<core::services::HubRules>();
  return rules && rules->CheckJoinAlliance();
}

std::string MyLordNickname() {
  const auto& town = core::GameData::MyTownInfo;
  if (town && town->MyLordInfo_data && town->MyLordInfo_data->LordInfo)
    return town->MyLordInfo_data->LordInfo->Nickname.value_or("");
  return {};
}

void OpenHubPopup(core::services::HubPopup popup, std::vector<std::any> args) {
  auto* ui = core::services::Get<core::services::HubPopups>();
  if (!ui) return;
  if (args.empty()) {
    ui->OpenPopupOfType(popup, false);
  } else {
    ui->OpenPopupWithArgs(popup, false, args);
  }
}

}  // namespace routine
