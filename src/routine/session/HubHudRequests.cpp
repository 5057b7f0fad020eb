// What the main HUD's buttons and the login chain ask of the hub: the quest, hero-quest,
// What the main HUD's buttons and the login chain ask of the hub: the quest, hero-quest,
// newbie-event and shop openers (each asks for its data, then opens its popup), and the shop and
// ranking countdowns.
#include <algorithm>
#include <functional>
#include <memory>

#include "core/EventInfo.h"
#include "core/GameData.h"
#include "core/MyAllianceInfo.h"
#include "core/MyTownInfo.h"
#include "core/QuestEventHolders.h"
#include "core/SmallHolders.h"
#include "core/services/HubPopups.h"
#include "core/services/HubRules.h"
#include "core/services/Services.h"
#include "protocol/AdminCommands.h"
#include "protocol/AllianceCommands.h"
#include "protocol/AllianceWarCommands.h"
#include "protocol/CoreRecords.h"
#include "protocol/DataLoadCommands.h"
#include "protocol/EventCommands.h"
#include "protocol/ItemShopCommands.h"
#include "protocol/LoginCommands.h"
#include "routine/GameRoutine.h"
#include "routine/HubSend.h"
#include "routine/town/HubTownCommon.h"
#include "rules/event/RankingEventRules.h"
#include "rules/text/LocalText.h"
#include "tables/groups/MarketTable.h"
#include "tables/groups/QuestTable.h"
#include "tables/readers/ShopReaders.h"

namespace routine {

namespace pc = packet_client2continent;
using core::services::HubPopup;
using nDataTables::ActionPointRankingGroupType;

namespace {

// Serves the HUD's buttons: most openers send a request, keep the reply in GameData and only then
// open the popup, so that the screen finds its data. Market actions ask for the list again after
// the server has accepted them and pass it through HubDailyReset's reply steps, which the daily
// reset shares. Ranking events form a loop of their own: replies fill `actionPointEventList`, a
// one-second timer watches the end times in it, and a passed end sends a new request whose reply
// restarts the timer. The mission event's rotation steps, members of HubDailyReset, are defined
// here too.
void Open(HubPopup popup, bool hideBelow = false) {
  if (auto* ui = core::services::Get<core::services::HubPopups>()) {
    ui->OpenPopupOfType(popup, hideBelow);
  }
}

}  // namespace

// ---- Quests ------------------------------------------------------------------------------

void HubHudRequests::OpenUI_HeroQuestPopup() {
  Send(pc::ReqGetPhaseQuestInfo_data{},
       [this](const std::shared_ptr<pc::RspGetPhaseQuestInfo_data>& rsp) {
         RspOpenUI_HeroQuestPopup(rsp);
       });
}

void HubHudRequests::RspOpenUI_HeroQuestPopup(
    const std::shared_ptr<pc::RspGetPhaseQuestInfo_data>& rsp) {
  // Stored before the popup opens, so the screen can read it from the start.
  core::GameData::QuestInfo->PhaseQuestInfo_data = rsp;
  Open(HubPopup::HeroQuest);
}

// Needs no data from the server, so the popup opens at once.
void HubHudRequests::OpenGreatmanSkillQuickSlotPopup() {
  town::PlaySE("select_skill_book");
  Open(HubPopup::GreatManSkillQuickSlot);
}

// ---- Events and shops ----------------------------------------------------------------------

void HubHudRequests::ReqGetEventNewbieLordInfoForOpenPopup() {
  // Unlike HubDailyReset::ReqGetEventNewbieLordInfo, this opens the popup on reply and sends no
  // newbie-event notice to the views.
  Send(pc::ReqGetEventNewbieLordInfo_data{},
       [this](const std::shared_ptr<pc::RspGetEventNewbieLordInfo_data>& rsp) {
         RspGetEventNewbieLordInfoForOpenPopup(rsp);
       });
}

void HubHudRequests::RspGetEventNewbieLordInfoForOpenPopup(
    const std::shared_ptr<pc::RspGetEventNewbieLordInfo_data>& rsp) {
  core::GameData::EventInfo->rspGetEventNewbieLordInfo_data = rsp;
  Open(HubPopup::NewbieEvent);
}

void HubDailyReset::ReqGetMissionEventRontationInfo(net::SendType sendType,
                                                    core::voidDelegate done) {
  Send(
      pc::ReqGetMissionEventInfo_data{},
      [this, done](const std::shared_ptr<pc::RspGetMissionEventInfo_data>& rsp) {
        RspGetMissionEventRontationInfo(rsp);
        // Runs last, when the rotation has been kept and the views have been told. It may be
        // empty.
        if (done) done();
      },
      sendType);
}

void HubDailyReset::RspGetMissionEventRontationInfo(
    const std::shared_ptr<pc::RspGetMissionEventInfo_data>& rsp) {
  core::GameData::EventInfo->rspGetMissionEventInfo_data = rsp;
  NotifyUpdateMissionEventRotationInfo();
}

void HubDailyReset::NotifyUpdateMissionEventRotationInfo() {
  Notify([](core::GameNotification& v) { v.OnUpdateMissionEventRotationInfo(); });
}

void HubHudRequests::ReqGetMyMissionEventInfoForOpenPopup() {
  // An open screen comes back to the top and takes the new figures.
  Send(pc::ReqGetMyMissionEventInfo_data{},
       [](const std::shared_ptr<pc::RspGetMyMissionEventInfo_data>& rsp) {
         // The reply goes to the popup as its argument and isn't kept in GameData, so the popup is
         // the only one to receive these figures.
         if (auto* ui = core::services::Get<core::services::HubPopups>())
           ui->OpenPopupWithArgs(HubPopup::MissionEvent, false, {rsp});
       });
}

// ---- Town buildings ---------------------------------------------------------------------

void HubHudRequests::ReqTownMarketInfoForMarketPopup() {
  // Goes through the shared reply step but sends no reset notice, as the goods' period hasn't
  // changed.
  Send(pc::ReqTownMarketInfo_data{}, [this](const std::shared_ptr<pc::RspTownMarketInfo_data>& r) {
    Self().RspTownMarketInfo(r);
    Open(HubPopup::MarketMain);
  });
}

// Takes two requests in a row. The refresh reply is not read; the new goods come from the list
// request sent after it, and RspTownmarketRefresh then tells the views of both an update and a
// refresh.
void HubHudRequests::ReqTownMarketRefresh() {
  Send(pc::ReqTownMarketRefresh_data{},
       [this](const std::shared_ptr<pc::RspTownMarketRefresh_data>&) {
         Send(pc::ReqTownMarketInfo_data{},
              [this](const std::shared_ptr<pc::RspTownMarketInfo_data>& r) {
                Self().RspTownmarketRefresh(r);
              });
       });
}

void HubHudRequests::ReqBuyTownMarketItem(int32_t _marketGoodsIDX, int32_t _slot) {
  pc::ReqBuyTownMarketItem_data req;
  req.GoodsID = _marketGoodsIDX;
  req.Slot = _slot;
  // The purchase reply isn't read either, so the request is captured by value: its goods id and
  // slot are needed here and again in the nested reply.
  Send(req, [this, req](const std::shared_ptr<pc::RspBuyTownMarketItem_data>&) {
    const auto* row =
        datatables::FindMarketGoods(datatables::MarketTable()->Market_ItemList, req.GoodsID);
    // A good the sheet lacks still refreshes the list; only its toast and stack are unknown.
    if (row) {
      const auto item = static_cast<uint16_t>(row->ItemType);
      core::services::NotifyObj notice;
      notice.notifyType = core::services::NotifyKind::BuyItem;
      notice.value = item;
      notice.count = row->ItemCount;
      OpenNotifyPopup(notice);
      // The bought amount comes from the table row and is added to the kept stack locally.
      Self().IncreaseItem(item, row->ItemCount);
    }
    Self().UpdateWalletInfo();
    if (auto* ui = core::services::Get<core::services::HubPopups>()) ui->PlaySE("shop_product_buy");
    Send(pc::ReqTownMarketInfo_data{}, [this,
                                        req](const std::shared_ptr<pc::RspTownMarketInfo_data>& r) {
      Self().RspTownMarketInfo(r);
      // Sent after the new list has been stored, so a view that handles the purchase already sees
      // the goods as they are now.
      Self().NotifyOnBuyTownMarketItem(req.GoodsID, req.Slot);
    });
  });
}

// The reply brings nothing that is used here. Once it arrives, the requested type and grade are
// written into the kept lord info, so no further request is needed.
void HubHudRequests::ReqActiveMedal(nDataTables::MedalType _medalType, int32_t _medalGrade) {
  pc::ReqActiveMedal_data req;
  req.MedalType = static_cast<uint16_t>(_medalType);
  req.Grade = _medalGrade;
  Send(req, [this, req](const std::shared_ptr<pc::RspActiveMedal_data>&) {
    const auto& town = core::GameData::MyTownInfo;
    // If any link of the chain is absent the write is skipped, but the views are still told.
    if (town && town->MyLordInfo_data && town->MyLordInfo_data->LordInfo) {
      auto& medal = town->MyLordInfo_data->LordInfo->ActiveMedalInfo;
      if (!medal) medal = std::make_shared<pc::ActiveMedalInfo>();
      medal->MedalType = req.MedalType;
      medal->Grade = req.Grade;
    }
    Self().NotifyOnUpdateEquipMedal();
  });
}

void HubHudRequests::OpenUI_GreatManFragmentSummon() {
  const auto& greatmen = core::GameData::GreatmanInfo;
  // Info already held opens the popup without a request. The daily reset is what asks for it
  // again, through ReqGetGachaGreatmanInfo.
  if (greatmen && greatmen->getGachaGreatmanInfo_data) {
    Open(HubPopup::GreatManFragmentSummon);
    return;
  }
  Send(pc::ReqGetGachaGreatmanInfo_data{},
       [this](const std::shared_ptr<pc::RspGetGachaGreatmanInfo_data>& r) {
         RspOpenUI_GreatManSummon(r);
       });
}

void HubHudRequests::RspOpenUI_GreatManSummon(
    const std::shared_ptr<pc::RspGetGachaGreatmanInfo_data>& rsp) {
  // The shared reply step stores the info, tells the views and starts the free-summon timer, just
  // as after a daily reset. The popup comes last.
  Self().RspGetGachaGreatmanInfo(rsp);
  Open(HubPopup::GreatManFragmentSummon);
}

// ---- Countdowns ----------------------------------------------------------------------------

void HubHudRequests::ReqGetRankingEventTime() {
  ReqGetRankingEventTime(rules::GameUtils::GetAllRankingGroupList(), {});
}

void HubHudRequests::ReqGetRankingEventTime(ActionPointRankingGroupType group,
                                            core::voidDelegate done) {
  ReqGetRankingEventTime(std::vector<ActionPointRankingGroupType>{group}, std::move(done));
}

void HubHudRequests::ReqGetRankingEventTime(const std::vector<ActionPointRankingGroupType>& groups,
                                            core::voidDelegate done) {
  // With no groups there would be no reply to run `done`, so it is called right here. The ranking
  // timer is left as it is.
  if (groups.empty()) {
    if (done) done();
    return;
  }
  // All sent at once; the timer restarts and `done` runs once, after the last reply.
  auto received = std::make_shared<std::size_t>(0);
  // The counter sits behind a shared pointer because this method has returned by the time replies
  // arrive, and each reply's lambda holds its own copy of the captures.
  const std::size_t expected = groups.size();
  for (const auto group : groups) {
    pc::ReqGetRankingEventTime_data req;
    req.RankingGroupType = static_cast<uint16_t>(group);
    Send(req, [this, done, received,
               expected](const std::shared_ptr<pc::RspGetRankingEventTime_data>& rsp) {
      // The group is taken from the reply, not from the request, so the row replaced is the one
      // the server names.
      const auto kind = static_cast<ActionPointRankingGroupType>(rsp->RankingGroupType);
      // Removing before adding keeps one row per group. A list of groups 1 and 2 becomes 2 and 1
      // after a new reply for 1.
      RemoveRankingInfo(kind);
      core::GameData::EventInfo->actionPointEventList.push_back(*rsp);
      NotifyGetRankingEventTime(kind);
      // With three groups, the first two replies stop here and the third goes on. Rows and notices
      // don't wait for the last reply, but `done` needs all of them.
      if (++*received != expected) return;
      StartEndActionRankingTimer();
      if (done) done();
    });
  }
}

// Looks at the error code itself, which is why the request is sent with NotUseCommonErrorAction:
// three codes still lead to the caller's popup.
void HubHudRequests::ReqGetCurrentRanking(nDataTables::ActionPointRankingType type,
                                          CurrentRankingCallback callback) {
  pc::ReqGetCurrentRankingBy_data req;
  req.RankingType = static_cast<uint16_t>(type);
  Send(
      req,
      [callback =
           std::move(callback)](const std::shared_ptr<pc::RspGetCurrentRankingBy_data>& rsp) {
        using nDataTables::ErrorCode;
        // Without a ranking row yet (or an alliance) the caller still shows its popup.
        const bool usable = rsp->Error == ErrorCode::EC_None ||
                            rsp->Error == ErrorCode::EC_InvalidParam ||
                            rsp->Error == ErrorCode::EC_NoAllianceJoined;
        if (!usable) {
          if (HubNet* net = HubNet::Current())
            net->IsError(pc::CommandID::GetCurrentRankingBy, rsp->Error);
          // The callback is not run on other errors, so whatever the caller planned after it
          // doesn't happen.
          return;
        }
        if (callback) callback(rsp->RankingInfo);
      },
      net::SendType::NotUseCommonErrorAction);
}

// The second request is sent only from the first one's callback. If the lord ranking fails with an
// error that isn't tolerated, the alliance ranking is never asked for and `both` doesn't run.
void HubHudRequests::ReqGetCurrentRankings(
    nDataTables::ActionPointRankingType lordType, nDataTables::ActionPointRankingType allianceType,
    std::function<void(const RankingPtr& lord, const RankingPtr& al)> both) {
  ReqGetCurrentRanking(lordType, [this, allianceType, both](const RankingPtr& lord) {
    ReqGetCurrentRanking(allianceType, [lord, both](const RankingPtr& al) {
      if (both) both(lord, al);
    });
  });
}

void HubHudRequests::RemoveRankingInfo(ActionPointRankingGroupType _Type) {
  auto& events = core::GameData::EventInfo->actionPointEventList;
  auto same = std::find_if(events.begin(), events.end(), [&](const auto& e) {
    return e.RankingGroupType == static_cast<uint16_t>(_Type);
  });
  // A group without a row is normal, for instance on its first reply, and leaves the list
  // unchanged.
  if (same != events.end()) events.erase(same);
}
void HubHudRequests::NotifyGetRankingEventTime(ActionPointRankingGroupType _Type) {
  Notify([_Type](core::GameNotification& v) { v.OnGetRankingEventTime(_Type); });
}
void HubHudRequests::NotifyEndRankingEvent(ActionPointRankingGroupType _Type) {
  Notify([_Type](core::GameNotification& v) { v.OnEndRankingEvent(_Type); });
}
void HubHudRequests::NotifyStartRankingEvent(ActionPointRankingGroupType _Type) {
  Notify([_Type](core::GameNotification& v) { v.OnStartRankingEvent(_Type); });
}
void HubHudRequests::StartEndActionRankingTimer() {
  StartCoroutine(IEEndActionRankingTimer, Timer(1.0f, [this] {
                   // Copied first: a refresh sent here may answer within the walk in tests.
                   const auto events = core::GameData::EventInfo->actionPointEventList;
                   const int64_t now = HubNet::CurrentServerTime();
                   for (const auto& e : events) {
                     // An event whose end equals `now` still counts as running; it is taken as
                     // over on a later tick.
                     if (e.EndTime >= now) continue;
                     const auto kind = static_cast<ActionPointRankingGroupType>(e.RankingGroupType);
                     // An end the server keeps reporting in the past is asked about a few times.
                     if (!pastDueRankingAsks.Allow(std::to_string(e.RankingGroupType), e.EndTime,
                                                   Self().GetEngine().Time(), "the ranking event"))
                       continue;
                     // The passed row stays in the list until the reply replaces it, so later
                     // ticks meet it again and the limit above matters. The end notice is sent
                     // from `done`, when the views can already read the new row.
                     ReqGetRankingEventTime(kind, [this, kind] { NotifyEndRankingEvent(kind); });
                     // This event has data of its own, for the lord and for the alliance. Both are
                     // asked for right away, without waiting for the ranking reply.
                     if (kind == ActionPointRankingGroupType::APRGT_MonsterInvadeEvent) {
                       Self().ReqGetMonsterInvadeInfo();
                       Self().ReqGetAllianceMonsterInvadeInfo();
                     }
                   }
                 }));
}

}  // namespace routine
