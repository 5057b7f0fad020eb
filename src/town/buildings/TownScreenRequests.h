// Requests of the town's building and defence screens that carry more than a build point, as
// hooks the composition root fills from the hub (tests install recorders). An empty hook logs
// the request and sends nothing.
//
//   town::ScreenRequests().reqGetAchievementReward = [](auto type, int seq) { ... };
//   town::SendScreenRequest(town::ScreenRequests().reqGetAchievementReward, "name", type, seq);
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "protocol/BattleRecords.h"
#include "protocol/CoreRecords.h"

namespace routine {
void LogNotInHubYet(std::string_view seam, std::string_view step);  // HubCore.h
}

namespace nDataTables {
enum class AchievementQuestType : int32_t;
enum class BuyGoldActionType : int32_t;
enum class VoucherPackageBuyPopup : int32_t;
}  // namespace nDataTables

namespace town {

struct TownScreenRequests {
  std::function<void(nDataTables::AchievementQuestType, int32_t _sequence)> reqGetAchievementReward;
  std::function<void(const std::vector<packet_client2continent::UnitObj>&, bool useCoin)>
      reqRiseSpirit;
  std::function<void(const std::vector<packet_client2continent::UnitObj>&)>
      reqRiseSpiritWithGoldCoin;
  // The package offer for a purchase reason; `fallback` runs when none is offered.
  std::function<void(nDataTables::BuyGoldActionType, std::function<void()> fallback)>
      openBuyPackage;
  // The release of one prisoner asks first; the release of all is confirmed by the list.
  // The record the list shows itself, so that the reply takes that row away.
  std::function<void(std::shared_ptr<packet_client2continent::PrisonerInfo>)>
      openOkPopupForReleasePrisonerBySlot;
  std::function<void()> reqAllReleasedPrisoner;
  // One page of the prison history; `onFailed` runs when the server refuses it.
  std::function<void(int page, std::function<void()> onFailed)> reqGetPrisonHistory;
  // A user message in the alliance chat (the watch tower's call for help).
  std::function<void(const std::string& text)> reqSendAllianceChat;
  // The world map on an invasion march where it is now.
  std::function<void(const std::string& marchUUID)> moveCurrentMonsterInvadePos;
  // Whether a voucher package is on offer for that screen, and its buff popup.
  std::function<bool(nDataTables::VoucherPackageBuyPopup)> buyableVoucherPackage;
  std::function<void(nDataTables::VoucherPackageBuyPopup)> openVoucherBuffPopup;
};

TownScreenRequests& ScreenRequests();
// Fills the hooks the hub has requests for (the composition root); Uninstall empties them all.
void InstallTownScreenRequests();
void UninstallTownScreenRequests();

template <class Fn, class... A>
void SendScreenRequest(const Fn& fn, std::string_view name, A&&... args) {
  if (fn) {
    fn(std::forward<A>(args)...);
  } else {
    routine::LogNotInHubYet(name, {});
  }
}

}  // namespace town
