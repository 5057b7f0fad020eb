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
#include "protocol/DataLoadCommands.h"
#include "protocol/EventCommands.h"
#include "protocol/ItemShopCommands.h"
#include "protocol/LoginCommands.h"
#include "routine/GameRoutine.h"
#include "routine/HubSend.h"
#include "routine/town/HubTownCommon.h"
#include "rules/text/LocalText.h"
#include "tables/groups/QuestTable.h"

namespace routine {

namespace pc = packet_client2continent;
using core::services::HubPopup;
using nDataTables::ActionPointRankingGroupType;

namespace {

void Open(HubPopup popup, bool hideBelow = false) {
  if (auto* ui = core::services::Get<core::services::HubPopups>()) {
    ui->OpenPopupOfType(popup, hideBelow);
  }
}

}  // namespace

// ---- Quests ------------------------------------------------------------------------------

void HubHudRequests::OpenUI_HeroQuestPopup() {
  Send(pc::ReqGetPhaseQuestInfo_data{},
       [](const std::shared_ptr<pc::RspGetPhaseQuestInfo_data>& rsp) {
         core::GameData::QuestInfo->PhaseQuestInfo_data = rsp;
         Open(HubPopup::HeroQuest);
       });
}

void HubHudRequests::OpenGreatmanSkillQuickSlotPopup() {
  town::PlaySE("select_skill_book");
  Open(HubPopup::GreatManSkillQuickSlot);
}

// ---- Events and shops ----------------------------------------------------------------------

void HubHudRequests::ReqGetEventNewbieLordInfoForOpenPopup() {
  Send(pc::ReqGetEventNewbieLordInfo_data{},
       [](const std::shared_ptr<pc::RspGetEventNewbieLordInfo_data>& rsp) {
         core::GameData::EventInfo->rspGetEventNewbieLordInfo_data = rsp;
         Open(HubPopup::NewbieEvent);
       });
}

void HubDailyReset::ReqGetMissionEventRontationInfo(net::SendType sendType,
                                                    core::voidDelegate done) {
  Send(
      pc::ReqGetMissionEventInfo_data{},
      [this, done](const std::shared_ptr<pc::RspGetMissionEventInfo_data>& rsp) {
        core::GameData::EventInfo->rspGetMissionEventInfo_data = rsp;
        Notify([](core::GameNotification& v) { v.OnUpdateMissionEventRotationInfo(); });
        if (done) done();
      },
      sendType);
}

void HubHudRequests::ReqGetMyMissionEventInfoForOpenPopup() {
  // The popup reads the lord's progress from the reply it is opened with; until the event
  // screens land the placeholder opens alone.
  Send(pc::ReqGetMyMissionEventInfo_data{},
       [](const std::shared_ptr<pc::RspGetMyMissionEventInfo_data>&) {
         Open(HubPopup::MissionEvent);
       });
}

void HubHudRequests::OpenLimitPackageShop(nDataTables::PackageCategoryType category) {
  LimitShopCategoryType = category;
  Send(pc::ReqGetLimitCashPackageList_data{},
       [](const std::shared_ptr<pc::RspGetLimitCashPackageList_data>& rsp) {
         core::GameData::LimitCashPackageList = rsp;
         Open(HubPopup::LimitPackageShop);
       });
}

// ---- Town buildings ---------------------------------------------------------------------

void HubHudRequests::ReqTownMarketInfoForMarketPopup() {
  Send(pc::ReqTownMarketInfo_data{}, [this](const std::shared_ptr<pc::RspTownMarketInfo_data>& r) {
    Self().RspTownMarketInfo(r);
    Open(HubPopup::MarketMain);
  });
}

void HubHudRequests::OpenUI_GreatManFragmentSummon() {
  const auto& greatmen = core::GameData::GreatmanInfo;
  if (greatmen && greatmen->getGachaGreatmanInfo_data) {
    Open(HubPopup::GreatManFragmentSummon);
    return;
  }
  Send(pc::ReqGetGachaGreatmanInfo_data{},
       [this](const std::shared_ptr<pc::RspGetGachaGreatmanInfo_data>& r) {
         Self().RspGetGachaGreatmanInfo(r);
         Open(HubPopup::GreatManFragmentSummon);
       });
}

void HubHudRequests::OpenGoldShop() {
  OpenGoldShop(0, nDataTables::NormalCashPackageUIGroupType::NCPUGT_Recommend);
}

void HubHudRequests::OpenGoldShop(int32_t tabType,
                                  nDataTables::NormalCashPackageUIGroupType category) {
  GoldShopTabType = tabType;
  GoldShopCategoryType = category;
  Send(pc::ReqGetNormalRecommendCashPackageInfo_data{},
       [this](const std::shared_ptr<pc::RspGetNormalRecommendCashPackageInfo_data>& recommend) {
         core::GameData::RecommendCashPackageInfoList = recommend;
         Send(pc::ReqGetGoldCashPackageStateList_data{},
              [](const std::shared_ptr<pc::RspGetGoldCashPackageStateList_data>& states) {
                core::GameData::GoldCashPackageStateList = states;
                Open(HubPopup::GoldPackageShop);
              });
       });
}

// ---- Countdowns ----------------------------------------------------------------------------

void HubHudRequests::StartVoucherCashPackageTimer() {
  // The buyable count here is the schedules still on sale; the castle-level and group
  // conditions of the voucher rules join when those rules land.
  auto counts = [] {
    std::pair<std::size_t, std::size_t> out{0, 0};
    const auto& limit = core::GameData::LimitCashPackageList;
    if (!limit) return out;
    const int64_t now = HubNet::CurrentServerTime();
    if (limit->VoucherCashPackageList) {
      for (const auto& s : *limit->VoucherCashPackageList) out.first += s.EndTime >= now;
    }
    if (limit->VoucherCashPackageStateList) {
      for (const auto& s : *limit->VoucherCashPackageStateList) {
        out.second += s.ExpireTime >= now && !s.IsEnd && !s.IsTakeToday;
      }
    }
    return out;
  };
  auto seen = std::make_shared<std::pair<std::size_t, std::size_t>>(counts());
  StartCoroutine(IEVoucherCashPackageTimer, Timer(1.0f, [this, counts, seen] {
                   const auto now = counts();
                   auto tell = [this] {
                     Notify([](core::GameNotification& v) { v.OnGetVoucherCashPackageInfo(); });
                   };
                   if (now.first != seen->first) {
                     seen->first = now.first;
                     tell();
                   }
                   if (now.second != seen->second) {
                     seen->second = now.second;
                     tell();
                   }
                   auto& limit = core::GameData::LimitCashPackageList;
                   if (!limit || !limit->VoucherCashPackageList) return;
                   auto& list = *limit->VoucherCashPackageList;
                   const int64_t at = HubNet::CurrentServerTime();
                   // One ended schedule leaves per step.
                   auto ended = std::find_if(list.begin(), list.end(),
                                             [at](const auto& s) { return s.EndTime < at; });
                   if (ended != list.end()) list.erase(ended);
                 }));
}

void HubHudRequests::LordActionCashPackageTimer() {
  // The list held at the start is the one worked on; a new reply restarts the routine.
  auto held = core::GameData::lordActionCashPackageStateList;
  StartCoroutine(IELordActionCashPackage, Timer(1.0f, [this, held] {
                   if (!held) return;
                   const int64_t now = HubNet::CurrentServerTime();
                   for (std::size_t i = held->size(); i-- > 0;) {
                     if ((*held)[i].ExpireTime >= now) continue;
                     held->erase(held->begin() + static_cast<std::ptrdiff_t>(i));
                     Notify([](core::GameNotification& v) { v.OnEndLordActionCashPackage(); });
                   }
                 }));
}

void HubHudRequests::ReqGetRankingEventTime(ActionPointRankingGroupType group,
                                            core::voidDelegate done) {
  pc::ReqGetRankingEventTime_data req;
  req.RankingGroupType = static_cast<uint16_t>(group);
  Send(req, [this, done](const std::shared_ptr<pc::RspGetRankingEventTime_data>& rsp) {
    auto& events = core::GameData::EventInfo->actionPointEventList;
    auto same = std::find_if(events.begin(), events.end(), [&](const auto& e) {
      return e.RankingGroupType == rsp->RankingGroupType;
    });
    if (same != events.end()) events.erase(same);
    events.push_back(*rsp);
    const auto kind = static_cast<ActionPointRankingGroupType>(rsp->RankingGroupType);
    Notify([kind](core::GameNotification& v) { v.OnGetRankingEventTime(kind); });
    StartEndActionRankingTimer();
    if (done) done();
  });
}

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
          return;
        }
        if (callback) callback(rsp->RankingInfo);
      },
      net::SendType::NotUseCommonErrorAction);
}

void HubHudRequests::ReqGetCurrentRankings(
    nDataTables::ActionPointRankingType lordType, nDataTables::ActionPointRankingType allianceType,
    std::function<void(const RankingPtr& lord, const RankingPtr& al)> both) {
  ReqGetCurrentRanking(lordType, [this, allianceType, both](const RankingPtr& lord) {
    ReqGetCurrentRanking(allianceType, [lord, both](const RankingPtr& al) {
      if (both) both(lord, al);
    });
  });
}

void HubHudRequests::StartEndActionRankingTimer() {
  StartCoroutine(IEEndActionRankingTimer, Timer(1.0f, [this] {
                   // Copied first: a refresh sent here may answer within the walk in tests.
                   const auto events = core::GameData::EventInfo->actionPointEventList;
                   const int64_t now = HubNet::CurrentServerTime();
                   for (const auto& e : events) {
                     if (e.EndTime >= now) continue;
                     const auto kind = static_cast<ActionPointRankingGroupType>(e.RankingGroupType);
                     // An end the server keeps reporting in the past is asked about a few times.
                     if (!pastDueRankingAsks.Allow(std::to_string(e.RankingGroupType), e.EndTime,
                                                   Self().GetEngine().Time(), "the ranking event"))
                       continue;
                     ReqGetRankingEventTime(kind, [this, kind] {
                       Notify([kind](core::GameNotification& v) { v.OnEndRankingEvent(kind); });
                     });
                     if (kind == ActionPointRankingGroupType::APRGT_MonsterInvadeEvent)
                       Self().ReqGetMonsterInvadeInfo();
                   }
                 }));
}

}  // namespace routine
