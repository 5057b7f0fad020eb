// The screens' typed requests bound to the hub.
#include "routine/GameRoutine.h"
#include "town/buildings/TownScreenRequests.h"

namespace town {

void InstallTownScreenRequests() {
  using routine::GameRoutine;
  TownScreenRequests& r = ScreenRequests();
  r.reqRiseSpirit = [](const std::vector<packet_client2continent::UnitObj>& units, bool useCoin) {
    if (auto* hub = GameRoutine::instance()) hub->ReqRiseSpirit(units, useCoin);
  };
  r.reqRiseSpiritWithGoldCoin = [](const std::vector<packet_client2continent::UnitObj>& units) {
    if (auto* hub = GameRoutine::instance()) hub->ReqRiseSpiritWithGoldCoin(units);
  };
  r.openBuyPackage = [](nDataTables::BuyGoldActionType reason, std::function<void()> fallback) {
    if (auto* hub = GameRoutine::instance())
      hub->OpenUI_BuyPackagePopup(reason, std::move(fallback));
  };
  r.openOkPopupForReleasePrisonerBySlot = [](const packet_client2continent::PrisonerInfo& p) {
    if (auto* hub = GameRoutine::instance()) hub->OpenOkPopupForReleasePrisonerBySlot(p);
  };
  r.reqAllReleasedPrisoner = [] {
    if (auto* hub = GameRoutine::instance()) hub->ReqAllReleasedPrisoner();
  };
}

void UninstallTownScreenRequests() { ScreenRequests() = {}; }

}  // namespace town
