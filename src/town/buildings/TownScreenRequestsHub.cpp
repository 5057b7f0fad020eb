// The screens' typed requests bound to the hub.
#include "routine/HubAccess.h"
#include "routine/item/HubWallet.h"
#include "routine/package/HubCashPackage.h"
#include "routine/quest/HubQuest.h"
#include "routine/social/HubChat.h"
#include "routine/town/HubTownSpirit.h"
#include "routine/world/HubWorldInvasion.h"
#include "routine/world/HubWorldPrison.h"
#include "rules/package/VoucherRules.h"
#include "town/buildings/TownScreenRequests.h"

namespace town {

// The hooks that go to a hub look it up when called and not here, so nothing is held between
// calls. If the lookup gives null the call ends quietly, unlike an empty hook, which
// SendScreenRequest logs.
void InstallTownScreenRequests() {
  TownScreenRequests& r = ScreenRequests();
  r.reqRiseSpirit = [](const std::vector<packet_client2continent::UnitObj>& units, bool useCoin) {
    if (auto* hub = routine::Hub<routine::HubTownSpirit>()) hub->ReqRiseSpirit(units, useCoin);
  };
  r.reqRiseSpiritWithGoldCoin = [](const std::vector<packet_client2continent::UnitObj>& units) {
    if (auto* hub = routine::Hub<routine::HubTownSpirit>()) hub->ReqRiseSpiritWithGoldCoin(units);
  };
  r.moveCurrentMonsterInvadePos = [](const std::string& marchUUID) {
    if (auto* hub = routine::Hub<routine::HubWorldInvasion>())
      hub->MoveCurrentMonsterInvadePos(marchUUID);
  };
  // The fallback is moved on to the wallet hub; the hook itself doesn't run it.
  r.openBuyPackage = [](nDataTables::BuyGoldActionType reason, std::function<void()> fallback) {
    if (auto* hub = routine::Hub<routine::HubWallet>())
      hub->OpenUI_BuyPackagePopup(reason, std::move(fallback));
  };
  // A plain rule function that needs no hub, so it is bound directly.
  r.buyableVoucherPackage = &rules::GameUtils::CheckBuyableVoucherPackageByBuyPopupType;
  r.openVoucherBuffPopup = [](nDataTables::VoucherPackageBuyPopup place) {
    if (auto* hub = routine::Hub<routine::HubCashPackage>()) hub->OpenUI_VoucherBuffPopup(place);
  };
  // The shared pointer is moved along, so the hub works on the very record the list shows and not
  // on a copy.
  r.openOkPopupForReleasePrisonerBySlot =
      [](std::shared_ptr<packet_client2continent::PrisonerInfo> p) {
        if (auto* hub = routine::Hub<routine::HubWorldPrison>())
          hub->OpenOkPopupForReleasePrisonerBySlot(std::move(p));
      };
  r.reqAllReleasedPrisoner = [] {
    if (auto* hub = routine::Hub<routine::HubWorldPrison>()) hub->ReqAllReleasedPrisoner();
  };
  r.reqGetAchievementReward = [](nDataTables::AchievementQuestType type, int32_t sequence) {
    if (auto* hub = routine::Hub<routine::HubQuest>()) hub->ReqGetAchievementReward(type, sequence);
  };
  r.reqSendAllianceChat = [](const std::string& text) {
    if (auto* hub = routine::Hub<routine::HubChat>()) hub->ReqSendAllianceChat(text);
  };
  r.reqGetPrisonHistory = [](int page, std::function<void()> onFailed) {
    if (auto* hub = routine::Hub<routine::HubWorldPrison>())
      hub->ReqGetPrisonHistory(page, std::move(onFailed));
  };
}

// Assigning a fresh value empties all the hooks at once. The shared object stays where it is, so
// references to it remain valid.
void UninstallTownScreenRequests() { ScreenRequests() = {}; }

}  // namespace town
