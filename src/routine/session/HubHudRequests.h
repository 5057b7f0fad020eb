// What the main HUD and the login chain ask: quests, alliance, events and shops.
// A family of the request hub: GameRoutine derives from it, so its members read as
// GameRoutine::Name. Main thread only.
#pragma once

#include <functional>
#include <memory>

#include "routine/HubCore.h"
#include "routine/PastDueAsks.h"

namespace packet_client2continent {
struct RankingInfoForActionPoint;
struct RspGetEventNewbieLordInfo_data;
struct RspGetGachaGreatmanInfo_data;
struct RspGetPhaseQuestInfo_data;
}

namespace routine {

class HubHudRequests : public virtual HubCore {
 public:
  void OpenUI_HeroQuestPopup();
  void RspOpenUI_HeroQuestPopup(
      const std::shared_ptr<packet_client2continent::RspGetPhaseQuestInfo_data>& rsp);
  void OpenGreatmanSkillQuickSlotPopup();
  void ReqGetEventNewbieLordInfoForOpenPopup();
  void RspGetEventNewbieLordInfoForOpenPopup(
      const std::shared_ptr<packet_client2continent::RspGetEventNewbieLordInfo_data>& rsp);
  void ReqGetMyMissionEventInfoForOpenPopup();
  // Town buildings: the market opens once its information arrives; the hero-fragment summon
  // asks for its state only when none is held.
  void ReqTownMarketInfoForMarketPopup();
  // The market's redraw and buy: both read the new list with a second market request, then
  // announce the update before the redraw or the buy.
  void ReqTownMarketRefresh();
  void ReqBuyTownMarketItem(int32_t _marketGoodsIDX, int32_t _slot);
  // Equips one of the lord's medals and mirrors it into the lord's data.
  void ReqActiveMedal(nDataTables::MedalType _medalType, int32_t _medalGrade);
  void OpenUI_GreatManFragmentSummon();
  void RspOpenUI_GreatManSummon(
      const std::shared_ptr<packet_client2continent::RspGetGachaGreatmanInfo_data>& rsp);
  // Once a second: ended ranking events are asked for again.
  engine::RoutineHandle IEEndActionRankingTimer;
  void StartEndActionRankingTimer();
  // Drops the group's first kept event time, if any.
  void RemoveRankingInfo(nDataTables::ActionPointRankingGroupType _Type);
  void NotifyGetRankingEventTime(nDataTables::ActionPointRankingGroupType _Type);
  void NotifyEndRankingEvent(nDataTables::ActionPointRankingGroupType _Type);
  void NotifyStartRankingEvent(nDataTables::ActionPointRankingGroupType _Type);
  // The groups' event times, one request each, sent at once; each reply replaces its group's
  // entry; after the last the end timer restarts and `done` runs. Without a list: every group.
  void ReqGetRankingEventTime();
  void ReqGetRankingEventTime(nDataTables::ActionPointRankingGroupType group,
                              core::voidDelegate done);
  void ReqGetRankingEventTime(const std::vector<nDataTables::ActionPointRankingGroupType>& groups,
                              core::voidDelegate done);
  // The lord's or his alliance's current row of a ranking; the callback also runs for a lord
  // without a row or without an alliance (a null or empty row).
  using CurrentRankingCallback = std::function<void(
      const std::shared_ptr<packet_client2continent::RankingInfoForActionPoint>&)>;
  void ReqGetCurrentRanking(nDataTables::ActionPointRankingType type,
                            CurrentRankingCallback callback);
  // The lord's row of one ranking, then the alliance's of another; `both` gets the two.
  using RankingPtr = std::shared_ptr<packet_client2continent::RankingInfoForActionPoint>;
  void ReqGetCurrentRankings(
      nDataTables::ActionPointRankingType lordType,
      nDataTables::ActionPointRankingType allianceType,
      std::function<void(const RankingPtr& lord, const RankingPtr& al)> both);

  // The ranking events whose past end the timer has asked the server about.
  PastDueAsks pastDueRankingAsks;
};

}  // namespace routine
