// Alliance lookup, recommendation and invitation, and the timed offer to join an alliance.
#include "routine/alliance/HubAllianceLookup.h"

#include <memory>
#include <string>
#include <vector>

#include "core/GameConst.h"
#include "core/GameData.h"
#include "core/MyAllianceInfo.h"
#include "core/MyTownInfo.h"
#include "core/services/Services.h"
#include "core/services/Tutorial.h"
#include "engine/Log.h"
#include "protocol/AdminCommands.h"
#include "protocol/AllianceCommands.h"
#include "protocol/AllianceRecords.h"
#include "protocol/CoreRecords.h"
#include "protocol/LoginCommands.h"
#include "protocol/NotificationRecords.h"
#include "routine/GameRoutine.h"
#include "routine/HubNet.h"
#include "routine/HubSend.h"
#include "routine/alliance/AllianceActivityData.h"
#include "rules/text/LocalText.h"

namespace routine {

namespace {

namespace pc = packet_client2continent;
using core::services::HubPopup;
using nDataTables::ErrorCode;

// Passes an error on to the common handling for requests whose replies check Error themselves.
// Without a current HubNet the error is dropped.
void CommonError(pc::CommandID command, ErrorCode error) {
  if (HubNet* net = HubNet::Current()) net->IsError(command, error);
}

// An unset list and an empty one become the same to the callers. The result is a copy, so it does
// not depend on the reply staying alive.
template <class T>
std::vector<T> CopyOrEmpty(const std::optional<std::vector<T>>& list) {
  return list ? *list : std::vector<T>{};
}

// Level 0 stands for a lord whose information is absent, which keeps such a lord below any
// positive suggestion level.
int LordLevel() {
  const auto& town = core::GameData::MyTownInfo;
  if (!town || !town->MyLordInfo_data || !town->MyLordInfo_data->LordInfo) return 0;
  return town->MyLordInfo_data->LordInfo->Level;
}

bool AtOrAboveSuggestionLevel() {
  return LordLevel() >= core::GameConst::LeadAllianceMakeLimitTownLevel;
}

bool TutorialPlaying() {
  auto* tutorial = core::services::Get<core::services::Tutorial>();
  return tutorial && tutorial->IsPlayingTuto();
}

}  // namespace

// ---- The joinable list and its search -------------------------------------------------------

void HubAllianceLookup::ReqAllianceListByPower4Join(int32_t page) {
  ReqAllianceListByPower4Join(
      page, [this](const std::shared_ptr<pc::RspAllianceListByPower4Join_data>& rsp) {
        const auto list = CopyOrEmpty(rsp->List);
        Notify([&list](core::GameNotification& v) { v.OnAllianceListByPower4Join(list); });
      });
}

// The reply goes to the callback alone. OnAllianceListByPower4Join is raised by the overload
// without a callback, so open screens do not hear of a page fetched this way.
void HubAllianceLookup::ReqAllianceListByPower4Join(
    int32_t page, ReplyCallback<pc::RspAllianceListByPower4Join_data> cb) {
  pc::ReqAllianceListByPower4Join_data req;
  req.Page = page;
  Send(req, std::move(cb));
}

void HubAllianceLookup::OpenPopupForAllianceList() {
  OpenPopupForAllianceList(core::voidDelegate{});
}

void HubAllianceLookup::OpenPopupForAllianceList(core::voidDelegate done) {
  ReqAllianceListByPower4Join(
      0, [done](const std::shared_ptr<pc::RspAllianceListByPower4Join_data>& rsp) {
        // The popup gets one argument here, while the selecting overload below passes three. A
        // change to either list has to be matched by the code that unpacks it.
        OpenHubPopup(HubPopup::AllianceList, {CopyOrEmpty(rsp->List)});
        if (done) done();
      });
}

void HubAllianceLookup::OpenPopupForAllianceList(SelectAllianceCB popupCB,
                                                 int32_t remainLiberationCount) {
  pc::ReqRankingAllianceListBy_data req;
  req.Page = 0;
  req.RankingType = 1;  // ALRT_ByPower
  Send(req, [popupCB,
             remainLiberationCount](const std::shared_ptr<pc::RspRankingAllianceListBy_data>& rsp) {
    std::vector<pc::AllianceInfo4Join> list;
    // The ranking reply uses another record type than the popup's list, so the six fields are
    // copied over one by one and the remaining ones keep their defaults. The temporary copy lives
    // until the loop ends.
    for (const auto& a : CopyOrEmpty(rsp->AllianceList)) {
      pc::AllianceInfo4Join entry;
      entry.Initial = a.Initial;
      entry.LeaderNickname = a.LeaderNickname;
      entry.Name = a.Name;
      entry.Power = a.Power;
      entry.Symbol = a.Symbol;
      entry.UUID = a.UUID;
      list.push_back(std::move(entry));
    }
    // The arguments travel as std::any, so their order and exact types matter to the reader: the
    // AllianceInfo4Join vector, the selection callback, then the count as int32_t.
    OpenHubPopup(HubPopup::AllianceList, {list, popupCB, remainLiberationCount});
  });
}

void HubAllianceLookup::ReqSearchAllianceNameIniByPower4Join(int32_t page,
                                                             const std::string& word) {
  pc::ReqSearchAllianceNameIniByPower4Join_data req;
  req.SearchWord = word;
  req.Page = page;
  // The word is kept with the request so that observers can tell which search the list answers.
  Send(req, [this,
             word](const std::shared_ptr<pc::RspSearchAllianceNameIniByPower4Join_data>& rsp) {
    const auto list = CopyOrEmpty(rsp->List);
    Notify([&](core::GameNotification& v) { v.OnSearchAllianceNameIniByPower4Join(word, list); });
  });
}

// ---- Name and initial checks ----------------------------------------------------------------

void HubAllianceLookup::ReqCheckAllianceName(const std::string& name) {
  pc::ReqAllianceInfoByName_data req;
  req.AllianceName = name;
  Send(
      req,
      [this](const std::shared_ptr<pc::RspAllianceInfoByName_data>& rsp) {
        // Not found is the free name's answer; an alliance found means the name is taken.
        bool free = false;
        if (rsp->Error == ErrorCode::EC_ObjectNotFound) {
          free = true;
        } else if (rsp->Error != ErrorCode::EC_None) {
          CommonError(pc::CommandID::AllianceInfoByName, rsp->Error);
        }
        Notify([free](core::GameNotification& v) { v.OnRspCheckAllianceName(free); });
      },
      net::SendType::NotUseCommonErrorActionNotIndicator);
}

void HubAllianceLookup::ReqAllianceInfoByInitial(const std::string& initial) {
  pc::ReqAllianceInfoByInitial_data req;
  req.AllianceInitial = initial;
  Send(
      req,
      [this](const std::shared_ptr<pc::RspAllianceInfoByInitial_data>& rsp) {
        // Not found is a normal answer here, giving overlap false, and a found alliance gives
        // true. This is the opposite sense of the name check above. Other errors are reported and
        // end without a notification, so a waiting screen hears nothing from this hook.
        if (rsp->Error != ErrorCode::EC_None && rsp->Error != ErrorCode::EC_ObjectNotFound) {
          CommonError(pc::CommandID::AllianceInfoByInitial, rsp->Error);
          return;
        }
        const bool overlap = rsp->Error == ErrorCode::EC_None;
        Notify([overlap](core::GameNotification& v) { v.OnAllianceInfoByInitial(overlap); });
      },
      net::SendType::NotUseCommonErrorAction);
}

// ---- The information popup --------------------------------------------------------------------

void HubAllianceLookup::ReqAllianceInfoByName(const std::string& allianceName) {
  // Without a callback the other overload opens the information popup itself.
  ReqAllianceInfoByName(allianceName, nullptr);
}

void HubAllianceLookup::ReqAllianceInfoByName(const std::string& allianceName,
                                              AllianceInfoCallback cb) {
  pc::ReqAllianceInfoByName_data req;
  req.AllianceName = allianceName;
  Send(
      req,
      [this, cb = std::move(cb)](const std::shared_ptr<pc::RspAllianceInfoByName_data>& rsp) {
        // The callback gets Info before Error is looked at, and the error is not reported from
        // here. The callback has to deal with an absent Info itself.
        if (cb) {
          cb(rsp->Info);
          return;
        }
        if (rsp->Error != ErrorCode::EC_None) {
          CommonError(pc::CommandID::AllianceInfoByName, rsp->Error);
          return;
        }
        // The found record serves only for its UUID; the popup's own data is requested afresh by
        // that id.
        if (rsp->Info) OpenAllianceInfoPopupByUUID(rsp->Info->UUID.value_or(""));
      },
      net::SendType::NotUseCommonErrorActionNotIndicator);
}

// Three requests run one after another, each sent from the reply before: the alliance, its
// privilege level names, then its members. The captured info and names stay alive until the last
// reply, which opens the popup. If one reply fails to reach its handler, no popup opens.
void HubAllianceLookup::OpenAllianceInfoPopupByUUID(const std::string& uuid) {
  pc::ReqAllianceInfoByUUID_data req;
  req.AllianceUUID = uuid;
  Send(req, [this, uuid](const std::shared_ptr<pc::RspAllianceInfoByUUID_data>& info) {
    pc::ReqAlliancePrivilegeLevelNamesByAllianceUUID_data namesReq;
    namesReq.AllianceUUID = uuid;
    Send(namesReq,
         [this, uuid, info](
             const std::shared_ptr<pc::RspAlliancePrivilegeLevelNamesByAllianceUUID_data>& names) {
           const auto levelNames = CopyOrEmpty(names->Names);
           // The own alliance's names are the ones its screens show too.
           if (!uuid.empty() && uuid == MyAllianceUUID())
             core::GameData::MyAllianceInfo->privilegeLvNameList = levelNames;
           pc::ReqAllianceMemberPublicList_data membersReq;
           membersReq.AllianceUUID = uuid;
           Send(membersReq,
                [info,
                 levelNames](const std::shared_ptr<pc::RspAllianceMemberPublicList_data>& members) {
                  OpenHubPopup(HubPopup::AllianceInfo,
                               {info->Info, CopyOrEmpty(members->List), levelNames, false});
                });
         });
  });
}

// The mail is carried through unopened and handed on first, followed by the whole reply rather
// than its Info.
void HubAllianceLookup::ReqAllianceInfoByUUIDForInvitedMailPopup(const std::string& uuid,
                                                                 std::any mail) {
  pc::ReqAllianceInfoByUUID_data req;
  req.AllianceUUID = uuid;
  Send(req, [mail = std::move(mail)](const std::shared_ptr<pc::RspAllianceInfoByUUID_data>& rsp) {
    OpenHubPopup(HubPopup::MailAllianceInvite, {mail, rsp});
  });
}

// ---- Recommendation -------------------------------------------------------------------------

void HubAllianceLookup::ReqGetRecommendAllianceInfoList() {
  ReqGetRecommendAllianceInfoList(core::voidDelegate{});
}

void HubAllianceLookup::ReqGetRecommendAllianceInfoList(core::voidDelegate done) {
  auto& town = core::GameData::MyTownInfo;
  // A member needs no recommendations, so no request is sent. The held list is emptied in place
  // and done runs at once, before this method returns, without OnUpdateRecommendAlliance.
  if (InAllianceNow()) {
    if (town && town->RecommendAllianceInfoList && town->RecommendAllianceInfoList->AllianceList)
      town->RecommendAllianceInfoList->AllianceList->clear();
    if (done) done();
    return;
  }
  Send(pc::ReqGetRecommendAllianceInfoList_data{},
       [this, done](const std::shared_ptr<pc::RspGetRecommendAllianceInfoList_data>& rsp) {
         auto& holder = core::GameData::MyTownInfo;
         if (holder) {
           holder->RecommendAllianceInfoList = rsp;
           const int count = rsp->AllianceList ? static_cast<int>(rsp->AllianceList->size()) : 0;
           // Readers check the count first: with none the index stays 0.
           holder->recommendAllianceIdx = recommendRandom.Range(0, count);
           engine::log::Info("recommended alliances: " + std::to_string(count) + ", entry " +
                             std::to_string(holder->recommendAllianceIdx) + " drawn");
         }
         // The observers come after the list and its index are both in place, and before done.
         // Both calls happen even when there was no town information to store the reply in.
         NotifyUpdateRecommendAlliance();
         if (done) done();
       });
}

void HubAllianceLookup::NotifyUpdateRecommendAlliance() {
  Notify([](core::GameNotification& v) { v.OnUpdateRecommendAlliance(); });
}

// ---- Invitations ----------------------------------------------------------------------------

void HubAllianceLookup::ReqSendAllianceInviteMail(const std::string& lordID) {
  pc::ReqSendAllianceInviteMail_data req;
  req.LordID = lordID;
  // The lord's id is captured because the observers need it and the reply is not read.
  Send(req, [this, lordID](const std::shared_ptr<pc::RspSendAllianceInviteMail_data>&) {
    OpenNotifyPopup(rules::LocalText("String_UI_Alliance", 20049));
    Notify([&lordID](core::GameNotification& v) { v.OnSendAllianceInviteMail(lordID); });
  });
}

void HubAllianceLookup::ReqSendAllianceInviteTownMoveNearfield(const std::string& lordID) {
  pc::ReqSendAllianceInviteTownMoveNearfield_data req;
  req.InviteLordID = lordID;
  Send(req, [this](const std::shared_ptr<pc::RspSendAllianceInviteTownMoveNearfield_data>&) {
    OpenNotifyPopup("mail_i", rules::LocalText("String_UI_Alliance", 10140));
  });
}

// The two lists are fetched in turn and the popup waits for both. The captured reply keeps the
// recommended lords alive until page 0 arrives. That page also goes to the observers through
// ReqNoAllianceLordList, before the popup opens.
void HubAllianceLookup::OpenUI_AllianceInvitePopup() {
  ReqNoAllianceRecommendLordList(
      [this](const std::shared_ptr<pc::RspNoAllianceRecommendLordList_data>& recommended) {
        ReqNoAllianceLordList(
            0, [recommended](const pc::ReqNoAllianceLordList_data&,
                             const std::shared_ptr<pc::RspNoAllianceLordList_data>& page) {
              OpenHubPopup(HubPopup::AllianceInvite,
                           {CopyOrEmpty(recommended->LordList), CopyOrEmpty(page->LordList)});
            });
      });
}

void HubAllianceLookup::ReqNoAllianceRecommendLordList(
    ReplyCallback<pc::RspNoAllianceRecommendLordList_data> cb) {
  Send(pc::ReqNoAllianceRecommendLordList_data{}, std::move(cb));
}

void HubAllianceLookup::ReqNoAllianceLordList(int32_t page) {
  ReqNoAllianceLordList(page, nullptr);
}

void HubAllianceLookup::ReqNoAllianceLordList(int32_t page, LordListCallback cb) {
  pc::ReqNoAllianceLordList_data req;
  req.Page = page;
  // The request is copied into the reply handler so that the callback can tell which page it was
  // given.
  Send(req,
       [this, req, cb = std::move(cb)](const std::shared_ptr<pc::RspNoAllianceLordList_data>& rsp) {
         // Screens already open see the page before the caller goes on.
         Notify([&rsp](core::GameNotification& v) { v.OnUpdateNoAllianceLordList(*rsp); });
         if (cb) cb(req, rsp);
       });
}

void HubAllianceLookup::ReqSearchNoAllianceLordList(int32_t page, const std::string& searchString) {
  pc::ReqSearchNoAllianceLordList_data req;
  req.Page = page;
  req.SearchWord = searchString;
  Send(req, [this, req](const std::shared_ptr<pc::RspSearchNoAllianceLordList_data>& rsp) {
    // Observers must cast to exactly what is wrapped here: the request as a plain struct, the
    // result as a shared pointer to the reply.
    const std::any request(req), result(rsp);
    Notify([&](core::GameNotification& v) { v.OnUpdateSearchNoAllianceLordList(request, result); });
  });
}

void HubAllianceLookup::NotifyOnGetAllianceInvite(const pc::NotiRecvAllianceInvite_data& noti) {
  Notify([&noti](core::GameNotification& v) { v.OnGetAllianceInvite(noti); });
}

// ---- The offer to join an alliance --------------------------------------------------------

void HubAllianceLookup::StartRoutineSuggestionAlliance() {
  // The offer timer and the popup wait have separate handles, so the timer keeps running while a
  // popup it started is still waiting for its turn.
  StartCoroutine(IESuggestionAlliance, RoutineSuggestionAlliance(&Self()));
}

void HubAllianceLookup::StartRoutineMakeAllianceBenefitPopup() {
  StartCoroutine(IEMakeAllianceBenefitPopup, MakeAllianceBenefitPopup(&Self()));
}

// A lord already at the suggestion level ends the routine at once. Otherwise it waits for the main
// screen, then for the first delay, and then offers at the regular interval until the level is
// reached.
engine::Routine HubAllianceLookup::RoutineSuggestionAlliance(GameRoutine* self) {
  if (AtOrAboveSuggestionLevel()) co_return;
  for (;;) {
    auto* ui = core::services::Get<core::services::HubPopups>();
    if (ui && ui->HasMainUI()) break;
    engine::WaitSeconds second{1.0f};
    co_await second;
  }
  bool offer = false;
  // A lord in an alliance at this point skips the first delay and starts with no offer due. After
  // leaving the alliance, the regular delay applies instead.
  if (!InAllianceNow()) {
    engine::WaitSeconds first{
        static_cast<float>(core::GameConst::LeadAllianceMakeLimitFirstPopupTimeSec)};
    co_await first;
    offer = true;
  }
  for (;;) {
    // With a first delay of 60 and a regular one of 300, a lord without an alliance gets offers at
    // about 60, 360 and 660 seconds. Joining during a wait does not cancel the offer here;
    // MakeAllianceBenefitPopup checks membership and ends without a popup.
    if (offer) {
      // The level is looked at again before every offer.
      if (AtOrAboveSuggestionLevel()) co_return;
      self->StartRoutineMakeAllianceBenefitPopup();
      offer = false;
    }
    // Members are looked at every 10 seconds. After leaving, the next offer comes after the rest
    // of that wait plus the full regular delay.
    if (InAllianceNow()) {
      engine::WaitSeconds member{10.0f};
      co_await member;
      continue;
    }
    engine::WaitSeconds again{
        static_cast<float>(core::GameConst::LeadAllianceMakeLimitPopupTimeSec)};
    co_await again;
    offer = true;
  }
}

// Waits for a moment with no popup open, looking once a second. Membership and the tutorial are
// checked again on every pass, so an offer still waiting lapses when either applies. It is not
// postponed; the next one comes from RoutineSuggestionAlliance.
engine::Routine HubAllianceLookup::MakeAllianceBenefitPopup(GameRoutine*) {
  for (;;) {
    if (InAllianceNow() || TutorialPlaying()) co_return;
    auto* ui = core::services::Get<core::services::HubPopups>();
    // Without the popup service the routine keeps waiting rather than giving the offer up.
    if (ui && !ui->IsAnyPopupOpen()) {
      ui->OpenPopupOfType(HubPopup::AllianceBenefit, false);
      co_return;
    }
    engine::WaitSeconds second{1.0f};
    co_await second;
  }
}

}  // namespace routine
