// Asking for, listing and giving alliance help.
#include "routine/alliance/HubAllianceHelp.h"

#include <algorithm>
#include <memory>

#include "core/GameData.h"
#include "core/MyAllianceInfo.h"
#include "core/MyTownInfo.h"
#include "protocol/AllianceCommands.h"
#include "protocol/TownCommands.h"
#include "routine/HubSend.h"
#include "routine/alliance/AllianceActivityData.h"
#include "rules/text/LocalText.h"
#include "tables/enums/TownEnums.h"

namespace routine {

namespace {

namespace pc = packet_client2continent;
using nDataTables::AllianceHelpType;

}  // namespace

// The kind is taken from the reply, not from the argument, both for the record and for the
// observers. The popup and the hook follow even when nothing is recorded.
void HubAllianceHelp::ReqRequestAllianceHelp(AllianceHelpType helpType) {
  pc::ReqRequestAllianceHelp_data req;
  req.HelpType = static_cast<uint16_t>(helpType);
  Send(req, [this](const std::shared_ptr<pc::RspRequestAllianceHelp_data>& rsp) {
    const auto h = static_cast<AllianceHelpType>(rsp->HelpType);
    const auto& town = core::GameData::MyTownInfo;
    // A work that ended between the request and the reply is not recorded as asked.
    if (town && town->CheckAllowedRequestAllianceHelp(h, InAllianceNow())) {
      auto& mine = core::GameData::MyAllianceInfo->MyRequestAllianceHelpList_data;
      // The holder and its list can both be unset if the own requests were not fetched yet. Each
      // is made here so that push_back has a list to add to.
      if (!mine) mine = std::make_shared<pc::RspGetMyRequestAllianceHelpList_data>();
      if (!mine->AlreadyRequestHelpTypes) mine->AlreadyRequestHelpTypes.emplace();
      mine->AlreadyRequestHelpTypes->push_back(rsp->HelpType);
      ReqGetAllianceHelpList();
    }
    OpenNotifyPopup(rules::LocalText("String_UI_Alliance", 10160));
    NotifyOnRequestAllianceHelp(h);
  });
}

// The reply replaces the stored list as a whole, so entries removed locally by the give methods
// come back if the server still sends them.
void HubAllianceHelp::ReqGetAllianceHelpList() {
  Send(
      pc::ReqGetAllianceHelpList_data{},
      [this](const std::shared_ptr<pc::RspGetAllianceHelpList_data>& rsp) {
        core::GameData::MyAllianceInfo->AllianceHelpList_data = rsp;
        NotifyOnUpdateAllianceHelpList();
      },
      net::SendType::NotIndicator);
}

void HubAllianceHelp::OpenUI_AllianceHelp() {
  Send(pc::ReqGetAllianceHelpList_data{},
       [this](const std::shared_ptr<pc::RspGetAllianceHelpList_data>& rsp) {
         core::GameData::MyAllianceInfo->AllianceHelpList_data = rsp;
         NotifyOnUpdateAllianceHelpList();
         // The popup opens after the list is stored and announced, so the help screen can read the
         // fresh list from the game data.
         OpenHubPopup(core::services::HubPopup::AllianceHelp);
       });
}

void HubAllianceHelp::ReqGetMyRequestAllianceHelpList() {
  // The null callback selects the default branch of the other overload, which stores the reply and
  // tells the observers.
  ReqGetMyRequestAllianceHelpList(nullptr);
}

void HubAllianceHelp::ReqGetMyRequestAllianceHelpList(
    ReplyCallback<pc::RspGetMyRequestAllianceHelpList_data> callback) {
  Send(pc::ReqGetMyRequestAllianceHelpList_data{},
       [this, callback = std::move(callback)](
           const std::shared_ptr<pc::RspGetMyRequestAllianceHelpList_data>& rsp) {
         // With a callback, neither the stored list nor the observers are touched. A caller that
         // wants both can pass the reply on to RspGetMyRequestAllianceHelpList.
         if (callback) {
           callback(rsp);
         } else {
           RspGetMyRequestAllianceHelpList(rsp);
         }
       });
}

void HubAllianceHelp::RspGetMyRequestAllianceHelpList(
    const std::shared_ptr<pc::RspGetMyRequestAllianceHelpList_data>& rsp) {
  core::GameData::MyAllianceInfo->MyRequestAllianceHelpList_data = rsp;
  NotifyOnUpdatMyRequestAllianceHelpList();
}

void HubAllianceHelp::ReqGiveAllianceHelp(const std::string& uuid) {
  pc::ReqGiveAllianceHelp_data req;
  req.HelpUUID = uuid;
  // The id is captured by copy because the reply arrives after the caller's string may be gone,
  // and the reply itself is not read.
  Send(req, [this, uuid](const std::shared_ptr<pc::RspGiveAllianceHelp_data>&) {
    auto& helps = core::GameData::MyAllianceInfo->AllianceHelpList_data;
    if (helps && helps->HelpList) {
      auto& list = *helps->HelpList;
      auto it = std::find_if(list.begin(), list.end(), [&](const pc::AllianceHelp& h) {
        return h.UUID.value_or("") == uuid;
      });
      // Just the first match is removed. If the list was replaced meanwhile and the id is no
      // longer in it, the list stays as it is and the observers are still told.
      if (it != list.end()) list.erase(it);
    }
    NotifyOnUpdateAllianceHelpList();
  });
}

void HubAllianceHelp::ReqGiveAllAllianceHelp() {
  Send(pc::ReqGiveAllAllianceHelp_data{},
       [this](const std::shared_ptr<pc::RspGiveAllAllianceHelp_data>&) {
         OpenNotifyPopup(rules::LocalText("String_UI_Alliance", 10158));
         auto& helps = core::GameData::MyAllianceInfo->AllianceHelpList_data;
         if (helps && helps->HelpList) {
           // A missing nickname reads as empty on both sides. With own "A" and requests from "A",
           // "B" and one without a name, the request from "A" is what remains; if the own nickname
           // is unknown, just the nameless ones remain.
           const std::string own = MyLordNickname();
           // Only the lord's own requests stay: everyone else's were just helped.
           std::erase_if(*helps->HelpList, [&](const pc::AllianceHelp& h) {
             return h.LordNickname.value_or("") != own;
           });
         }
         if (auto& town = core::GameData::MyTownInfo) {
           if (pc::BuildingObj* embassy =
                   town->GetBuildingObj(nDataTables::BuildingType::BT_Embassy)) {
             constexpr auto kActiving =
                 static_cast<uint16_t>(nDataTables::BuildingState::BuildingState_ActivingEmbassy);
             // The embassy is reset only from its help state, so any other state it is in, such as
             // one set by a different work, is not overwritten.
             if (embassy->State == kActiving)
               embassy->State =
                   static_cast<uint16_t>(nDataTables::BuildingState::BuildingState_None);
           }
         }
         // The observers are told last, so they find both the shortened list and the reset
         // embassy.
         NotifyOnUpdateAllianceHelpList();
       });
}

void HubAllianceHelp::NotifyOnUpdateAllianceHelpList() {
  Notify([](core::GameNotification& v) { v.OnUpdateAllianceHelpList(); });
}

void HubAllianceHelp::NotifyOnRequestAllianceHelp(AllianceHelpType helpType) {
  Notify([helpType](core::GameNotification& v) { v.OnRequestAllianceHelp(helpType); });
}

void HubAllianceHelp::NotifyOnUpdatMyRequestAllianceHelpList() {
  Notify([](core::GameNotification& v) { v.OnUpdatMyRequestAllianceHelpList(); });
}

}  // namespace routine
