// Whether a screen that works through a building may open, and the popups that greet the player
// once the town or the field shows after a login.
#include "routine/session/HubAdmission.h"

#include <algorithm>

#include "base/Format.h"
#include "base/SaturatingCast.h"
#include "core/EventInfo.h"
#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "core/services/HubRules.h"
#include "core/services/HubTutorial.h"
#include "core/services/Localization.h"
#include "core/services/NetworkPopups.h"
#include "core/services/Services.h"
#include "protocol/EventCommands.h"
#include "protocol/LoginServerRecords.h"
#include "protocol/TownCommands.h"
#include "routine/HubNet.h"
#include "rules/town/BuildingCheck.h"

namespace routine {

namespace pc = packet_client2continent;
using nDataTables::BuildingType;

namespace {

// Gives an empty string when there is no localization service, so a popup would open without text
// rather than fail.
std::string Text(int key) {
  auto* texts = core::services::Get<core::services::Localization>();
  return texts ? texts->Get("String_UI_WorkingList", key) : std::string();
}

std::string BuildingName(BuildingType type) {
  auto* rules = core::services::Get<core::services::HubRules>();
  return rules ? rules->GetBuildingName(type) : std::string();
}

// Puts the argument into the text's {0} placeholder. A malformed text yields the fixed error
// string, so a bad table entry shows in the popup instead of throwing through the caller.
std::string Fill(const std::string& format, const std::string& argument) {
  try {
    return base::Format(format, argument);
  } catch (const base::FormatError&) {
    return "ERR:FormatException";
  }
}

}  // namespace

// Calls open at once, before returning, and only when the check finds no refusal; otherwise one
// popup names the reason and the callback is dropped. An empty callback is allowed.
void HubAdmission::MakePopupAbleCheck(BuildingType type, core::voidDelegate open) {
  // A view of the held building list, not a copy, and used only for the check below. It stays
  // empty while no building info is held.
  std::span<const pc::BuildingObj> buildings;
  const auto& info = core::GameData::MyTownInfo->MyBuildingInfo_data;
  if (info && info->Buildings) buildings = *info->Buildings;
  switch (rules::CheckBuildingForPopup(buildings, type, true).refusal) {
    case rules::BuildingRefusal::NotExist:
      CheckFailNotiPopup_NotExist(type);
      break;
    case rules::BuildingRefusal::Upgrading:
      CheckFailNotiPopup_Upgrading(type);
      break;
    case rules::BuildingRefusal::Treating:
      CheckFailNotiPopup_Treatmenting(type);
      break;
    case rules::BuildingRefusal::TreatmentDone:
      CheckFailNotiPopup_TreatmenDone(type);
      break;
    case rules::BuildingRefusal::WaitCollect:
      CheckFailNotiPopup_WaitCollect(type);
      break;
    case rules::BuildingRefusal::None:
      if (open) open();
      break;
  }
}

void HubAdmission::CheckFailNotiPopup_NotExist(BuildingType type) {
  OpenNotifyPopup(Fill(Text(10009), BuildingName(type)));
}
void HubAdmission::CheckFailNotiPopup_Upgrading(BuildingType type) {
  OpenNotifyPopup(Fill(Text(10008), BuildingName(type)));
}
// This text is shown as it stands, without a building name, so the type is not used.
void HubAdmission::CheckFailNotiPopup_Treatmenting(BuildingType) { OpenNotifyPopup(Text(10010)); }
// The shipped text names the building ("The {0} has finished treating…"); left unfilled the
// player would read the bare placeholder.
void HubAdmission::CheckFailNotiPopup_TreatmenDone(BuildingType type) {
  OpenNotifyPopup(Fill(Text(0), BuildingName(type)));
}
void HubAdmission::CheckFailNotiPopup_WaitCollect(BuildingType type) {
  OpenNotifyPopup(Fill(Text(10011), BuildingName(type)));
}

// Leaving early, in a forced tutorial or outside the town and the field, touches none of the
// once-per-login flags, so a later call can still greet the player.
void HubAdmission::OpenPopupWhenStart() {
  auto* tutorial = core::services::Get<core::services::HubTutorial>();
  if (tutorial && tutorial->IsForcedTutoState()) return;
  auto* ui = core::services::Get<core::services::NetworkPopups>();
  // Without the popup service the state counts as None, and nothing opens.
  const auto state = ui ? ui->CurrentGameState() : core::services::NetGameState::None;
  if (state != core::services::NetGameState::MyTown &&
      state != core::services::NetGameState::Field) {
    return;
  }
  OpenFirstRecommandPopup();
  OpenAccumAttendanceEventPopup();
  auto* rules = core::services::Get<core::services::HubRules>();
  // No flag guards this one: each call that gets here queues the popup again while the rules
  // report the reward as not yet taken.
  if (rules && !rules->CheckGetSequentialReward()) {
    if (auto* popups = core::services::Get<core::services::HubPopups>())
      popups->QueueContinuousReward();
  }
}

// Gives the login's recommended popup a single chance, which is used up even when nothing opens.
void HubAdmission::OpenFirstRecommandPopup() {
  auto& login = core::GameData::rspLoginByExtAuthkey;
  if (!login) return;
  const auto t = static_cast<nDataTables::FirstRecommandPopupType>(login->FirstRecommandPopupType);
  if (t == nDataTables::FirstRecommandPopupType::FRPT_None) return;
  auto* rules = core::services::Get<core::services::HubRules>();
  auto* popups = core::services::Get<core::services::HubPopups>();
  // Holds a value only when the rules service exists, which is why rules is used without a test
  // inside the branch below.
  const auto level = rules ? rules->FirstPopupCastleLevel(t) : std::nullopt;
  // With a required level of 5, a castle at level 4 opens nothing, and reaching 5 later does not
  // bring the popup back, because the lines after this block still run.
  if (level && core::GameData::MyTownInfo->GetCastleLevel() >= *level &&
      !core::GameData::bShowFirstPopupAfterLogin) {
    if (t == nDataTables::FirstRecommandPopupType::FRPT_RepresentativePackagePopup) {
      if (rules->CheckRepresentativePackageState() && popups) popups->OpenRepresentativePackage();
    } else if (t == nDataTables::FirstRecommandPopupType::FRPT_EventPopup) {
      if (popups) popups->OpenEventHall();
    }
  }
  // Despite its name, true here means the chance is spent. The type in the login reply is cleared
  // as well.
  core::GameData::bShowFirstPopupAfterLogin = true;
  login->FirstRecommandPopupType = 0;
}

void HubAdmission::OpenAccumAttendanceEventPopup() {
  if (core::GameData::bShowAccumAttendanceEventAfterLogin) return;
  // Set before the checks below, so a call that finds no login, no event info or no claimable
  // reward also counts as the one attempt.
  core::GameData::bShowAccumAttendanceEventAfterLogin = true;
  auto& login = core::GameData::rspLoginByExtAuthkey;
  if (!login || !login->IsShowAccumAttendEventPopup) return;
  const auto& info = core::GameData::EventInfo->accumAttendEventInfo_data;
  if (!info || !info->AccumAttendInfoList) return;
  HubNet* road = HubNet::Current();
  // Without a connection the time is 0, so events with a positive start time count as not started.
  const int64_t now = road ? road->GetServerTime() : 0;
  auto* rules = core::services::Get<core::services::HubRules>();
  const auto rewards =
      rules ? rules->AccumAttendRewards() : std::vector<core::services::AccumAttendRewardRow>{};
  const pc::AccumAttendEventInfo* chosen = nullptr;
  for (const pc::AccumAttendEventInfo& event : *info->AccumAttendInfoList) {
    // An event that starts exactly now is skipped too; the subtraction saturates so that extreme
    // times cannot wrap.
    if (base::SaturatingSub(now, event.StartTime) <= 0) continue;
    for (const auto& row : rewards) {
      // An event qualifies through any row that is reached and not yet claimed. With 5
      // attendances, rows at 3, 5 and 7 and 3 already claimed, the row at 5 qualifies it.
      if (row.EventNum != event.EventNum || row.PurposeCount > event.AttendCnt) continue;
      const auto& taken = event.RewardedList;
      if (taken && std::find(taken->begin(), taken->end(), row.PurposeCount) != taken->end()) {
        continue;
      }
      // The latest start wins, and the lower event number breaks a tie: starts 100, 200 and 200
      // with numbers 1, 9 and 4 choose event 4. Further rows of the chosen event change nothing.
      if (!chosen || event.StartTime > chosen->StartTime ||
          (event.StartTime == chosen->StartTime && event.EventNum < chosen->EventNum)) {
        // Points into the held event list, which is not changed before the number is read below.
        chosen = &event;
      }
    }
  }
  if (!chosen) return;
  if (auto* popups = core::services::Get<core::services::HubPopups>()) {
    popups->QueueAttendanceEvent(chosen->EventNum);
  }
}

}  // namespace routine
