// The HUD's working-list badge and the work flags it counts.
#include "ui/HudSupport.h"
#include "ui/MainUI.h"
#include "ui/MainUIParts.h"

#include <algorithm>
#include <cmath>

#include "base/Format.h"
#include "core/ChattingInfo.h"
#include "core/FieldInfo.h"
#include "core/GameData.h"
#include "core/MailInfo.h"
#include "core/MyTownInfo.h"
#include "core/services/Hub.h"
#include "core/services/Services.h"
#include "core/services/Transport.h"
#include "core/services/Tutorial.h"
#include "protocol/AllianceWarCommands.h"
#include "protocol/CoreRecords.h"
#include "protocol/DataLoadCommands.h"
#include "protocol/LoginCommands.h"
#include "protocol/NotificationRecords.h"
#include "protocol/TroopCommands.h"
#include "rules/device/DeviceSettings.h"
#include "rules/device/SceneUtils.h"
#include "rules/text/TimeUtils.h"
#include "tables/enums/AllEnums.h"
#include "ui/BuffListPopup.h"
#include "ui/ExLabel.h"
#include "ui/MainUIHammer.h"
#include "ui/NotifyUI.h"
#include "ui/PopupType.h"
#include "ui/ResourceViewUI.h"
#include "ui/Sound.h"
#include "ui/UIManager.h"
#include "ui/UIText.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Markup.h"
#include "widgets/Sprite.h"

namespace ui {

using hud::HelpAllowed;
using hud::SetActive;
using hud::SetWorkFlag;
using nDataTables::WorkinglistNotiCountType;

// Turns the HUD's work events into flags, and sums the working-list counts into one badge number.
// SetWorkingListFlags reads the event from work_ and sets or clears the flags it touches through
// SetWorkFlag; SetWorkingListBadge reads the counts in core::GameData. A work typically moves from
// "help can be asked" while it runs to "collect" once it is done, and both flags fall when it is
// cleared. The badge hides at a sum of 0 and keeps its old text then.
void MainUI::SetWorkingListBadge() {
  int sum = 0;
  for (const auto& [kind, count] : core::GameData::WorkingListCountList) {
    const int k = static_cast<int>(kind);
    // Kinds numbered outside 0 to 17 are left out of the badge. A new kind past 17 needs this
    // bound raised before it is counted.
    if (k >= 0 && k <= 17) sum += count;
  }
  SetActive(view->NewWorkingListNoti.Get(), sum >= 1);
  if (sum >= 1) view->NewWorkingListNotiCountLabel->SetText(std::to_string(sum));
}

void MainUI::SetWorkingListFlags() {
  using K = WorkinglistNotiCountType;
  using H = nDataTables::AllianceHelpType;
  constexpr int kPermanent = 1, kPeriod = 2;
  // The meaning of arg depends on kind: a hammer number, a building position or an alliance help
  // type. Read it only inside the matching case.
  const Work w = work_;
  // Maps a building position to its barrack's collect flag. No town data, an empty position or
  // another type of building gives nullopt, and the caller then changes no flag.
  auto barrackKind = [](int pos) -> std::optional<K> {
    auto& town = core::GameData::MyTownInfo;
    const auto* b = town ? town->GetBuildingObjAt(pos) : nullptr;
    if (!b) return std::nullopt;
    switch (static_cast<nDataTables::BuildingType>(b->Type)) {
      case nDataTables::BuildingType::BT_FootmanBarrack:
        return K::Collect_FootmanBarrack;
      case nDataTables::BuildingType::BT_ArcheryBarrack:
        return K::Collect_ArcheryBarrack;
      case nDataTables::BuildingType::BT_RiderBarrack:
        return K::Collect_RiderBarrack;
      case nDataTables::BuildingType::BT_SiegeBarrack:
        return K::Collect_SiegeBarrack;
      default:
        return std::nullopt;
    }
  };
  switch (w.kind) {
    case Work::StartHammer:
      // The help flag follows HelpAllowed, so starting a work can also clear it. A hammer number
      // other than 1 or 2 changes nothing.
      if (w.arg == kPermanent) {
        SetWorkFlag(K::AllianceHelp_PermanentHammer, HelpAllowed(H::ALHT_Hammer0));
      } else if (w.arg == kPeriod) {
        SetWorkFlag(K::AllianceHelp_PeriodHammer, HelpAllowed(H::ALHT_Hammer1));
      }
      return;
    case Work::EndHammer:
    case Work::FreeHammer: {
      // Both events end the chance to ask for help; they differ in the free-build flag. FreeHammer
      // with arg 2 clears the period hammer's help flag and raises its free flag, while EndHammer
      // clears both.
      const bool free = w.kind == Work::FreeHammer;
      if (w.arg == kPermanent) {
        SetWorkFlag(K::AllianceHelp_PermanentHammer, false);
        SetWorkFlag(K::FreeBuild_PermanentHammer, free);
      } else if (w.arg == kPeriod) {
        SetWorkFlag(K::AllianceHelp_PeriodHammer, false);
        SetWorkFlag(K::FreeBuild_PeriodHammer, free);
      }
      return;
    }
    case Work::TrainDone:
    case Work::TrainClear:
      if (auto kind = barrackKind(w.arg)) SetWorkFlag(*kind, w.kind == Work::TrainDone);
      return;
    case Work::TrapDone:
    case Work::TrapClear:
      // There is a single flag for traps, so arg isn't used here.
      SetWorkFlag(K::Collect_Trap, w.kind == Work::TrapDone);
      return;
    case Work::StartTreat:
      SetWorkFlag(K::AllianceHelp_Treatment, HelpAllowed(H::ALHT_Treat));
      return;
    case Work::TreatDone:
    case Work::TreatClear:
      // The help flag falls on done and on clear alike, since a finished treatment has nothing
      // left to speed up. The collect flag rises on done and falls on clear.
      SetWorkFlag(K::AllianceHelp_Treatment, false);
      SetWorkFlag(K::Collect_Treatment, w.kind == Work::TreatDone);
      return;
    case Work::StartResearch:
      SetWorkFlag(K::AllianceHelp_Research, HelpAllowed(H::ALHT_TownTech));
      return;
    case Work::ResearchDone:
    case Work::ResearchClear:
      SetWorkFlag(K::AllianceHelp_Research, false);
      SetWorkFlag(K::Collect_Technology, w.kind == Work::ResearchDone);
      return;
    case Work::HelpAsked:
      // Here arg is a help type. Once help has been asked for, the matching reminder goes out;
      // types not listed have no flag to clear.
      switch (static_cast<H>(w.arg)) {
        case H::ALHT_Treat:
          return SetWorkFlag(K::AllianceHelp_Treatment, false);
        case H::ALHT_TownTech:
          return SetWorkFlag(K::AllianceHelp_Research, false);
        case H::ALHT_Hammer0:
          return SetWorkFlag(K::AllianceHelp_PermanentHammer, false);
        case H::ALHT_Hammer1:
          return SetWorkFlag(K::AllianceHelp_PeriodHammer, false);
        case H::ALHT_GreatmanResearch:
          return SetWorkFlag(K::AllianceHelp_GreatmanResearch, false);
        default:
          return;
      }
  }
}

}  // namespace ui
