// The rankings: a ranking event's pages, past cycles, rank popup, ticket charge and start push;
// the standing rankings' pages and the screen the first page opens.
#include <algorithm>
#include <any>

#include "core/GameConst.h"
#include "core/GameNotification.h"
#include "core/services/HubPopups.h"
#include "core/services/Services.h"
#include "protocol/AllianceCommands.h"
#include "protocol/EventCommands.h"
#include "protocol/NotificationRecords.h"
#include "protocol/QuestEventRecords.h"
#include "routine/GameRoutine.h"
#include "routine/HubNet.h"
#include "routine/HubSend.h"
#include "routine/event/HubEvents.h"
#include "rules/alliance/AlliancePrivileges.h"
#include "rules/event/RankingEventRules.h"
#include "rules/event/RankingRows.h"
#include "rules/text/LocalText.h"
#include "tables/groups/RankingTable.h"

namespace routine {

namespace pc = packet_client2continent;
using nDataTables::ActionPointRankingType;

// Sends ranking requests through the hub and passes each reply to a callback. The event rankings
// fetch rows by page, or past cycles as one history list, and the rank popup opens once its data
// is complete. The standing rankings go through either a lord or an alliance request and carry
// request and reply together as std::any; page 0 opens the screen and later pages are broadcast to
// the views. The start push first fetches the event's time, then charges tickets, asks for the
// event's data and tells the views.
void HubEvents::ReqGetCurrentRankingList(ActionPointRankingType _Type, int _Page,
                                         RankingListCallBack _CB) {
  pc::ReqGetCurrentRankingList_data req;
  req.RankingType = static_cast<uint16_t>(_Type);
  req.Page = _Page;
  Send(req, [cb = std::move(_CB)](const std::shared_ptr<pc::RspGetCurrentRankingList_data>& rsp) {
    // The page is trimmed in place, so this must come before the list is read for the callback.
    rules::GameUtils::KeepRankingPage(rsp->RankingInfoList, core::GameConst::RankingListCount);
    // A reply without a list becomes an empty vector, so the callback still runs. The rank popup
    // depends on that, because it counts one callback per page.
    if (cb) cb(rsp->RankingInfoList.value_or(std::vector<pc::RankingInfoForActionPoint>{}));
  });
}

// Works like the current-cycle request but with its own command. The rank popup does not come
// through here for past cycles; it asks for the history list instead.
void HubEvents::ReqGetLastRankingList(ActionPointRankingType _Type, int _Page,
                                      RankingListCallBack _CB) {
  pc::ReqGetLastRankingList_data req;
  req.RankingType = static_cast<uint16_t>(_Type);
  req.Page = _Page;
  Send(req, [cb = std::move(_CB)](const std::shared_ptr<pc::RspGetLastRankingList_data>& rsp) {
    rules::GameUtils::KeepRankingPage(rsp->RankingInfoList, core::GameConst::RankingListCount);
    if (cb) cb(rsp->RankingInfoList.value_or(std::vector<pc::RankingInfoForActionPoint>{}));
  });
}

// The history is not paged: one request brings the whole list, and it reaches the callback as
// received.
void HubEvents::ReqGetRankingHistoryList(ActionPointRankingType _Type, RankingHistoryCallBack _CB) {
  pc::ReqGetRankingHistoryList_data req;
  req.RankingType = static_cast<uint16_t>(_Type);
  Send(req, [cb = std::move(_CB)](const std::shared_ptr<pc::RspGetRankingHistoryList_data>& rsp) {
    if (cb)
      cb(rsp->RankingHistoryInfoList.value_or(std::vector<pc::RankingHistoryInfoForActionPoint>{}));
  });
}

// The popup gets its arguments in two shapes. Past cycles pass history rows, title, group and the
// display count; the current cycle passes ranking rows, title and group, with the rows already
// padded to that count. std::any_cast needs the exact type, so a change to the order or types here
// must be matched in the popup.
void HubEvents::OpenEventHallRankInfoPopup(ActionPointRankingType _Type, bool _Last,
                                           const std::string& _Title, const std::string& _Group) {
  const auto* attribute = rules::GameUtils::FindRankingAttribute(_Type);
  if (!attribute) return;
  const int shown = attribute->RankDisplay;
  // Captures nothing, so the reply callbacks can hold copies that outlive this call. The popup
  // service is looked up when the data arrives, not when the request is sent.
  const auto open = [](const std::vector<std::any>& args) {
    if (auto* ui = core::services::Get<core::services::HubPopups>())
      ui->OpenPopupWithArgs(core::services::HubPopup::EventHallRankInfo, false, args);
  };

  if (_Last) {
    ReqGetRankingHistoryList(
        _Type, [this, open, _Title, _Group,
                shown](const std::vector<pc::RankingHistoryInfoForActionPoint>& history) {
          if (history.empty()) {
            OpenNotifyPopup(rules::LocalText("String_UI_EventHall", 90));
            return;
          }
          open({std::any(history), std::any(_Title), std::any(_Group), std::any(shown)});
        });
    return;
  }

  const int pages = rules::GameUtils::RankingPageCount(shown, core::GameConst::RankingListCount);
  // With no pages there would be no reply to bring the counter down to zero, so nothing is
  // started.
  if (pages == 0) return;
  // The pages go out together; their rows join in the order the replies come.
  struct Collect {
    int left = 0;
    std::vector<pc::RankingInfoForActionPoint> rows;
  };
  // Shared by the page callbacks and freed with the last of them, since this function returns
  // before the replies arrive.
  auto collect = std::make_shared<Collect>();
  // Set to the full page count before the first request goes out, so that no early reply can take
  // the collection for complete.
  collect->left = pages;
  for (int p = 0; p < pages; ++p)
    ReqGetCurrentRankingList(
        _Type, p,
        [collect, open, _Title, _Group,
         shown](const std::vector<pc::RankingInfoForActionPoint>& list) {
          collect->rows.insert(collect->rows.end(), list.begin(), list.end());
          // With three pages the counter goes to 2, 1 and 0: the first two replies only add their
          // rows and the third opens the popup.
          if (--collect->left > 0) return;
          // Moving the rows out is fine here because no other page callback is still to come.
          open({std::any(rules::GameUtils::PadRankingRows(std::move(collect->rows), shown)),
                std::any(_Title), std::any(_Group)});
        });
}

}  // namespace routine

namespace routine {

using rules::GameUtils::eRankingInfoType;
using rules::GameUtils::RankingReply;

namespace {

void SendLordRanking(HubEvents& hub, uint16_t type, int page, HubEvents::RankingDataCallBack cb) {
  // Held by shared_ptr so the callback can hand over the very request that was sent. Receivers
  // therefore have to cast the std::any to a shared_ptr of the request or reply type, not to the
  // record itself.
  auto req = std::make_shared<pc::ReqRankLordListBy_data>();
  req->RankingType = type;
  req->Page = page;
  hub.Send(*req, [req, cb = std::move(cb)](const std::shared_ptr<pc::RspRankLordListBy_data>& rsp) {
    rules::GameUtils::KeepRankingPage(rsp->LordList, rules::GameUtils::kRankingPageRows);
    if (cb) cb(std::any(req), std::any(rsp));
  });
}

// Follows the same path as the lord request, but with alliance record types. The types inside the
// two std::any values are what tells a receiver which kind of page it got.
void SendAllianceRanking(HubEvents& hub, uint16_t type, int page,
                         HubEvents::RankingDataCallBack cb) {
  auto req = std::make_shared<pc::ReqRankingAllianceListBy_data>();
  req->RankingType = type;
  req->Page = page;
  hub.Send(*req, [req, cb = std::move(cb)](
                     const std::shared_ptr<pc::RspRankingAllianceListBy_data>& rsp) {
    rules::GameUtils::KeepRankingPage(rsp->AllianceList, rules::GameUtils::kRankingPageRows);
    if (cb) cb(std::any(req), std::any(rsp));
  });
}

}  // namespace

void HubEvents::ReqRankingData(eRankingInfoType _rankingType, int _page, RankingDataCallBack _CB) {
  // The screen's kind is not the protocol's number: the lookup gives both the number to send and
  // whether lords or alliances are ranked.
  const auto ask = rules::GameUtils::RankingRequestOf(_rankingType);
  if (ask.alliance)
    SendAllianceRanking(*this, ask.rankingType, _page, std::move(_CB));
  else
    SendLordRanking(*this, ask.rankingType, _page, std::move(_CB));
}

void HubEvents::ReqRankingData(nDataTables::LordRankingType _lordRankingType, int _page,
                               RankingDataCallBack _CB) {
  // A LordRankingType already is the protocol's number, so it is cast directly and the lord list
  // is asked for in every case.
  SendLordRanking(*this, static_cast<uint16_t>(_lordRankingType), _page, std::move(_CB));
}

void HubEvents::ReqRankingData(eRankingInfoType _rankingType, int _page) {
  // Page 0 opens the ranking screen with its data; page 1 and later go out as OnUpdateRankingData,
  // so they add to a screen already open instead of opening another.
  ReqRankingData(_rankingType, _page, [this, _page](const std::any& req, const std::any& rsp) {
    if (_page == 0)
      OpenUI_RankingInfoUICB(req, rsp);
    else
      RspRankingData(req, rsp);
  });
}

void HubEvents::ReqRankingData(nDataTables::LordRankingType _lordRankingType, int _page) {
  ReqRankingData(_lordRankingType, _page, [this, _page](const std::any& req, const std::any& rsp) {
    if (_page == 0)
      OpenUI_RankingInfoUICB(req, rsp);
    else
      RspRankingData(req, rsp);
  });
}

void HubEvents::OpenUI_RankingInfoUI(eRankingInfoType _rankingType) {
  ReqRankingData(_rankingType, 0);
}

void HubEvents::OpenUI_RankingInfoUI(nDataTables::LordRankingType _lordRankingType) {
  ReqRankingData(_lordRankingType, 0);
}

void HubEvents::OpenUI_RankingInfoUICB(const std::any& request, const std::any& result) {
  if (auto* ui = core::services::Get<core::services::HubPopups>())
    ui->OpenPopupWithArgs(core::services::HubPopup::RankingInfo, false, {request, result});
}

void HubEvents::OpenPopup_RankerDecorationInfo() {
  OpenPopup_RankerDecorationInfo(rules::GameUtils::RankerDecorationRankType::Post);
}

void HubEvents::OpenPopup_RankerDecorationInfo(rules::GameUtils::RankerDecorationRankType _Type) {
  // The popup opens only when the decoration list has arrived, and it receives the whole reply
  // along with the rank type to show.
  Send(pc::ReqGetDecorationList_data{},
       [_Type](const std::shared_ptr<pc::RspGetDecorationList_data>& rsp) {
         if (auto* ui = core::services::Get<core::services::HubPopups>())
           ui->OpenPopupWithArgs(core::services::HubPopup::RankerDecorationInfo, false,
                                 {std::any(rsp), std::any(_Type)});
       });
}

void HubEvents::RspRankingData(const std::any& request, const std::any& result) {
  // The screen takes the page only when it answers its own kind.
  NotifyOnUpdateRankingData(std::any(RankingReply{request, result}));
}

void HubEvents::NotifyOnUpdateRankingData(const std::any& result) {
  // The result is captured by reference, which relies on Notify calling the listeners before it
  // returns.
  Notify([&result](core::GameNotification& v) { v.OnUpdateRankingData(result); });
}

void HubEvents::ReqChargeItemkForRankingByLord(nDataTables::ActionPointRankingGroupType _Type) {
  pc::ReqChargeItemForRankingByLord_data req;
  req.RankingGroupType = static_cast<uint16_t>(_Type);
  // The common error handling is turned off for this request because the reply handler sorts the
  // error codes itself.
  Send(
      req,
      [this](const std::shared_ptr<pc::RspChargeItemForRankingByLord_data>& rsp) {
        RspChargeItemkForRaidRankingByLord(rsp);
      },
      net::SendType::NotUseCommonErrorAction);
}

void HubEvents::RspChargeItemkForRaidRankingByLord(
    const std::shared_ptr<pc::RspChargeItemForRankingByLord_data>& rsp) {
  using nDataTables::ErrorCode;
  // A prohibited charge is treated like a successful one: the ticket inventory is read again and
  // no error is raised.
  if (rsp->Error == ErrorCode::EC_None || rsp->Error == ErrorCode::EC_ActionProhibited) {
    Self().UpdateInventory(nDataTables::InventoryLocationType::ILT_Ticket);
    return;
  }
  // Any other error is reported under this command's ID; without a current HubNet it is dropped.
  if (HubNet* net = HubNet::Current())
    net->IsError(pc::CommandID::ChargeItemForRankingByLord, rsp->Error);
}

void HubEvents::OnNotiStartRankingEvent(const pc::NotiStartRankingEvent_data& noti) {
  const auto group = static_cast<nDataTables::ActionPointRankingGroupType>(noti.RankingGroupType);
  // Everything below waits for the event time, so the charge, the popup timing and the views all
  // run after it has been fetched.
  Self().ReqGetRankingEventTime(group, [this, group] {
    ReqChargeItemkForRankingByLord(group);
    rules::GameUtils::SetNotifyPopupWithStartEventTime(group);
    if (group == nDataTables::ActionPointRankingGroupType::APRGT_MonsterInvadeEvent) {
      Self().ReqGetMonsterInvadeInfo();
      // The alliance's part is requested only for a player who has joined one.
      if (rules::GameUtils::CheckJoinAlliance()) Self().ReqGetAllianceMonsterInvadeInfo();
    }
    // The views are told last, but the requests above have only been sent by then, so a listener
    // cannot count on their replies being in.
    Self().NotifyStartRankingEvent(group);
  });
}

}  // namespace routine
