// Changing the town's nation with the nation-change item or with gold coins: the pre-check and
// its warning about a running hero nation quest, the two requests, and what their replies change
// here (the nation, the remembered last-trained units, the item or the wallet, the phase quests)
// before the views are told. A family of the request hub (GameRoutine derives from it). Main
// thread only.
//
//   hub->OnChangeNationBtn([=] { hub->ReqChangeNationByItem(NationType::NT_Rome); });
//
// The replies carry only an error: the new nation is the one that was sent.
#pragma once

#include <functional>

#include "core/Delegates.h"
#include "routine/HubCore.h"
#include "tables/enums/TownEnums.h"

namespace routine {

class HubAllianceNation : public virtual HubCore {
 public:
  using NationChoice = std::function<void(nDataTables::NationType)>;
  // The nation chooser in its change mode; its confirmation hands over the chosen nation. The
  // town's screens fill it as the client starts.
  static inline std::function<void(NationChoice confirm)> openNationChange;

  // The item's use: the chooser, then the checks, then the change by item.
  void OpenNationChangeByItem();
  // Runs `next` once the checks pass (after the warning's OK when a hero nation quest runs).
  void OnChangeNationBtn(core::voidDelegate next);
  void ReqChangeNationByItem(nDataTables::NationType wannabeType);
  void ReqChangeNationByGoldCoin(nDataTables::NationType wannabeType);
  void NotifyOnChangeNationType();

 private:
  void ChangedNation(nDataTables::NationType wannabeType, bool byItem);
};

}  // namespace routine
