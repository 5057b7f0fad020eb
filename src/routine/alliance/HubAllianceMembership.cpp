// The membership life cycle of the own alliance and the chains that load or end it.
#include "routine/alliance/HubAllianceMembership.h"

#include <algorithm>
#include <any>
#include <memory>
#include <vector>

#include "core/ApplicationData.h"
#include "core/ChattingInfo.h"
#include "core/Debug.h"
#include "core/MyTownInfo.h"
#include "core/services/HubPopups.h"
#include "core/services/NotificationHub.h"
#include "core/services/Services.h"
#include "protocol/AdminCommands.h"
#include "protocol/AllianceCommands.h"
#include "protocol/AllianceWarCommands.h"
#include "protocol/FieldCommands.h"
#include "protocol/TownCommands.h"
#include "routine/GameRoutine.h"
#include "routine/HubPopupsAccess.h"
#include "routine/alliance/HubAllianceLookup.h"
#include "routine/alliance/HubAllianceSteps.h"
#include "rules/alliance/AllianceFieldBuildings.h"
#include "rules/alliance/AlliancePrivileges.h"
#include "rules/field/MonsterInvade.h"
#include "rules/text/LocalText.h"
#include "tables/enums/UnitEnums.h"

namespace routine {

namespace pc = packet_client2continent;
using alliance_steps::Holder;
using alliance_steps::SendStep;
using core::services::HubPopup;
using nDataTables::ChattingType;

namespace {

// Looked up at each use and tested for null by the callers, so the steps that need no push hub
// still run when there is none.
core::services::NotificationHub* Pushes() {
  return core::services::Get<core::services::NotificationHub>();
}

// The argument travels as an int inside std::any. The receiver must cast to exactly int; another
// integer type would not match.
void OpenLobbyOnTab1() {
  if (auto* ui = Popups()) ui->OpenPopupWithArgs(HubPopup::AllianceLobby, true, {std::any(1)});
}

// Empty when there is no record or the record has no name, so the welcome text can be built in
// either case.
std::string MyAllianceName() {
  const auto* mine = rules::MyAllianceRecord();
  return mine ? mine->Name.value_or("") : std::string();
}

// A march of the lord that belongs to the alliance: support, resource transfer, a joined rally,
// the palace or a ballista.
bool BoundToAlliance(const pc::SingleMarchInfo& m) {
  using P = nDataTables::SingleMarchPurpose;
  // These purposes bind a march whatever its target is. A SMPP_JoinMultiMarch returns true below
  // without its FOType being looked at.
  static constexpr P kBound[] = {P::SMPP_SupportTroop, P::SMPP_SupportResource,
                                 P::SMPP_JoinMultiMarch, P::SMPP_WithdrawResource,
                                 P::SMPP_DonateResource};
  const auto purpose = static_cast<P>(m.Purpose);
  if (std::find(std::begin(kBound), std::end(kBound), purpose) != std::end(kBound)) return true;
  const auto type = static_cast<nDataTables::FieldObjType>(m.FOType);
  // Other purposes are judged by the target alone: a march of any kind to the palace or a ballista
  // counts, while one to another field object does not.
  return type == nDataTables::FieldObjType::FO_Palace ||
         rules::GameUtils::CheckFieldTypePalaceBallista(type);
}

// A building of the list stands on the map: its first coordinate is not -1 (-1 is stored).
template <class List>
bool AnyPlaced(const List& list) {
  // A missing list means nothing is placed. In a list, a building with Pos {-1, -1} is stored, one
  // with {120, 45} stands on the map, and one with a missing or empty Pos counts as not placed.
  // One standing building is enough.
  if (!list) return false;
  return std::any_of(list->begin(), list->end(),
                     [](const auto& b) { return b.Pos && !b.Pos->empty() && (*b.Pos)[0] != -1; });
}

}  // namespace

// One flag serves joining, founding and opening the lobby, because these chains fill the same
// holder over several replies and must not mix. A caller that gets true owns the flag: each way
// out of its chain, failure included, has to reach EndAllianceChain, or later chains are ignored.
// A caller that gets false must stop without sending anything.
bool HubAllianceMembership::BeginAllianceChain() {
  if (allianceChainRunning) {
    core::Debug::Log("GameRoutine: an alliance chain runs; this one is ignored");
    return false;
  }
  allianceChainRunning = true;
  return true;
}

// ---- Apply, accept, join -------------------------------------------------------------------

void HubAllianceMembership::ReqApplyToAlliance(const pc::AllianceInfo4Join& allianceInfo,
                                               const std::string& intro) {
  if (!rules::GameUtils::CheckJoinable()) return;
  pc::ReqApplyToAlliance_data req;
  req.AllianceUUID = allianceInfo.UUID;
  req.Intro = intro;
  // AdmissionType 0 takes the lord in at once, so the flag is claimed before the request goes out
  // and the whole join chain follows. With another type the request only files an application;
  // nothing in the holder changes yet, so no flag is needed.
  if (allianceInfo.AdmissionType == static_cast<uint16_t>(0)) {
    if (!BeginAllianceChain()) return;
    SendStep<pc::ReqApplyToAlliance_data>(
        *this, req,
        [this](const std::shared_ptr<pc::RspApplyToAlliance_data>& rsp) {
          RspFreeApplyToAlliance(rsp);
        },
        [this] { EndAllianceChain(); });
  } else {
    Send(req, [this](const std::shared_ptr<pc::RspApplyToAlliance_data>& rsp) {
      RspRequisiteApplyToAlliance(rsp);
    });
  }
  // Reached by both kinds of application right after sending, without waiting for the reply. A
  // lord who may not join, or a chain already running, has returned earlier and is not logged.
  Self().SendAttributionLog(AttributionLogType::Join_alliance);
}

// An open alliance took the lord in: the join chain runs.
void HubAllianceMembership::RspFreeApplyToAlliance(
    const std::shared_ptr<pc::RspApplyToAlliance_data>&) {
  // The `true` makes the record request a step of the running chain, so a failure there gives the
  // flag back too.
  ReqGetMyAllianceInfo([this] { JoinInAlliance_CB(); }, true);
}

// The application waits for the alliance's answer.
void HubAllianceMembership::RspRequisiteApplyToAlliance(
    const std::shared_ptr<pc::RspApplyToAlliance_data>&) {
  OpenNotifyPopup(rules::LocalText("String_UI_Alliance", 20039));
}

void HubAllianceMembership::ReqAcceptAllianceInviteMail(const std::string& allianceUUID,
                                                        const std::string& couponCode) {
  // The order of the two tests matters: BeginAllianceChain sets the flag, so it may run only once
  // CheckJoinable has passed. The other way round, a refused lord would leave the flag set.
  if (!rules::GameUtils::CheckJoinable() || !BeginAllianceChain()) return;
  pc::ReqAcceptAllianceInviteMail_data req;
  req.AllianceUUID = allianceUUID;
  req.CouponCode = couponCode;
  SendStep<pc::ReqAcceptAllianceInviteMail_data>(
      *this, req,
      [this](const std::shared_ptr<pc::RspAcceptAllianceInviteMail_data>&) {
        // From here an accepted invitation takes the same path as an open application: the record
        // first, then JoinInAlliance_CB.
        ReqGetMyAllianceInfo([this] { JoinInAlliance_CB(); }, true);
      },
      [this] { EndAllianceChain(); });
}

// Starts the chain at the record, for a caller that has no join command of its own to send first.
void HubAllianceMembership::JoinInAlliance() {
  if (!BeginAllianceChain()) return;
  ReqGetMyAllianceInfo([this] { JoinInAlliance_CB(); }, true);
}

// The alliance record is in the holder by now. The rest is loaded strictly one after another, each
// request made from the reply before it: members, field buildings, privileges, level names,
// bookmarks, then the alliance chat. A new step has to call the next one on success and end the
// chain on failure.
void HubAllianceMembership::JoinInAlliance_CB() {
  // Announces the join with only the record loaded. OnJoinInAlliance fires here and once more when
  // the chain is complete, so a listener may not assume on the first call that members or
  // buildings have arrived.
  JoinedNewAlliance(true);
  SendStep<pc::ReqAllianceMemberPrivateList_data>(
      *this, {},
      [this](const std::shared_ptr<pc::RspAllianceMemberPrivateList_data>& rsp) {
        RspAllianceMemberPrivateListForJoinInAlliance(rsp);
      },
      [this] { EndAllianceChain(); });
}

void HubAllianceMembership::RspAllianceMemberPrivateListForJoinInAlliance(
    const std::shared_ptr<pc::RspAllianceMemberPrivateList_data>& rsp) {
  Holder().AllianceMemberPrivateList_data = rsp;
  // This request does not go through SendStep, so it brings its own failure callback to do the
  // same work: report the error and release the chain.
  Self().ReqGetAllianceFieldObjInfo([this] { RspGetAllianceFieldObjInfoForJoinInAlliance(); },
                                    net::SendType::NotUseCommonErrorAction,
                                    [this](nDataTables::ErrorCode error) {
                                      // With the common error action switched off, the error has
                                      // to be reported by hand. EndAllianceChain stands outside
                                      // the null check, so the flag is released even when there is
                                      // no current HubNet.
                                      if (HubNet* net = HubNet::Current())
                                        net->IsError(pc::CommandID::GetAllianceFieldObjInfo, error);
                                      EndAllianceChain();
                                    });
}

void HubAllianceMembership::RspGetAllianceFieldObjInfoForJoinInAlliance() {
  SendStep<pc::ReqAlliancePrivilegeFunction_data>(
      *this, pc::ReqAllianceStartNewPoll_data{},
      [this](const std::shared_ptr<pc::RspAlliancePrivilegeFunction_data>& rsp) {
        RspAlliancePrivilegeFunctionForJoinInAlliance(rsp);
      },
      [this] { EndAllianceChain(); });
}

void HubAllianceMembership::RspAlliancePrivilegeFunctionForJoinInAlliance(
    const std::shared_ptr<pc::RspAlliancePrivilegeFunction_data>& rsp) {
  Holder().rspAlliancePrivilegeFunction = rsp;
  pc::ReqAlliancePrivilegeLevelNamesByAllianceUUID_data req;
  const auto* mine = rules::MyAllianceRecord();
  // The UUID comes from the record stored at the start of the chain, one reason why that step
  // comes first. Without a record the field stays unset.
  req.AllianceUUID = mine ? mine->UUID : std::nullopt;
  SendStep<pc::ReqAlliancePrivilegeLevelNamesByAllianceUUID_data>(
      *this, req,
      [this](const std::shared_ptr<pc::RspAlliancePrivilegeLevelNamesByAllianceUUID_data>& rsp) {
        RspAlliancePrivilegeLevelNamesByAllianceUUIDForJoinAlliance(rsp);
      },
      [this] { EndAllianceChain(); });
}

void HubAllianceMembership::RspAlliancePrivilegeLevelNamesByAllianceUUIDForJoinAlliance(
    const std::shared_ptr<pc::RspAlliancePrivilegeLevelNamesByAllianceUUID_data>& rsp) {
  // A reply without names stores an empty list, so the level names of an earlier alliance cannot
  // remain.
  Holder().privilegeLvNameList = rsp->Names.value_or(std::vector<std::string>{});
  SendStep<pc::ReqGetAllianceBookmarkList_data>(
      *this, {},
      [this](const std::shared_ptr<pc::RspGetAllianceBookmarkList_data>& rsp) {
        RspGetAllianceBookmarkListForJoinInAlliance(rsp);
      },
      [this] { EndAllianceChain(); });
}

void HubAllianceMembership::RspGetAllianceBookmarkListForJoinInAlliance(
    const std::shared_ptr<pc::RspGetAllianceBookmarkList_data>& rsp) {
  Self().RspGetAllianceBookmarkList(rsp);
  // The territory request runs beside the chain and nothing waits for it. The chat history
  // requested next is the step whose callback closes the chain.
  ReqMyTownTerritoryInfoList();
  Self().ReqRecentChatListByRoom(ChattingType::CTT_Alliance,
                                 [this] { RspRecentChatListByRoomForJoinAlliance(); });
}

void HubAllianceMembership::RspRecentChatListByRoomForJoinAlliance() {
  // The flag is released before the popup and the hooks, so that a chain they start, such as
  // OpenAlliancePopup, is not ignored.
  EndAllianceChain();
  if (auto* ui = Popups())
    ui->OpenOkPopup("", rules::LocalText("String_UI_Alliance", 20038, MyAllianceName()),
                    alliance_steps::OkText(),
                    [this] { OpenAllianceLobbyPopupForApplyToAlliance(); });
  if (auto* hub = Pushes()) hub->SetRepresentativePackageData(false);
  NotifyJoinInAlliance();
}

void HubAllianceMembership::OpenAllianceLobbyPopupForApplyToAlliance() {
  // Everything is closed first and the lobby opened afterwards; in the other order the lobby would
  // be closed along with the rest.
  if (auto* ui = Popups()) {
    ui->CloseAllPopups();
    ui->SetMainHudContinentChatting();
  }
  OpenLobbyOnTab1();
}

// ---- Make ----------------------------------------------------------------------------------

void HubAllianceMembership::ReqMakeAlliance(const std::string& name, const std::string& declare) {
  // The flag is claimed before the name is stored, so an ignored second call cannot overwrite the
  // name that the running chain will show.
  if (!BeginAllianceChain()) return;
  // Kept in a member because the success popup is built several replies later, in a method that is
  // not handed the request.
  allianceNameForMakeAlliance = name;
  pc::ReqMakeAlliance_data req;
  req.Name = name;
  req.Declare = declare;
  if (const auto language = core::ApplicationData::GameLanguageType())
    req.Language = static_cast<uint16_t>(*language);
  SendStep<pc::ReqMakeAlliance_data>(
      *this, req,
      [this](const std::shared_ptr<pc::RspMakeAlliance_data>&) {
        ReqGetMyAllianceInfo([this] { RspMakeAlliance_CB(); }, true);
      },
      [this] { EndAllianceChain(); });
}

// Founding takes a shorter path than joining: the record, then the members, and the chain ends.
// The wallet refresh runs beside it and holds nothing up.
void HubAllianceMembership::RspMakeAlliance_CB() {
  Self().UpdateWalletInfo();
  SendStep<pc::ReqAllianceMemberPrivateList_data>(
      *this, {},
      [this](const std::shared_ptr<pc::RspAllianceMemberPrivateList_data>& rsp) {
        RspAllianceMemeberPrivateListForMakeAlliance(rsp);
      },
      [this] { EndAllianceChain(); });
}

void HubAllianceMembership::RspAllianceMemeberPrivateListForMakeAlliance(
    const std::shared_ptr<pc::RspAllianceMemberPrivateList_data>& rsp) {
  EndAllianceChain();
  // The list has to be in the holder before the hooks below fire, since they carry no data.
  Holder().AllianceMemberPrivateList_data = rsp;
  NotifyOnModifiedAllianceInfo();
  Self().NotifyOnUpdateAllianceMemberPrivateList();
  if (auto* hub = Pushes()) hub->SetRepresentativePackageData(false);
  NotifyJoinInAlliance();
  if (auto* ui = Popups())
    ui->OpenOkPopup(rules::LocalText("String_UI_Alliance", 20018),
                    rules::LocalText("String_UI_Alliance", 20036, allianceNameForMakeAlliance),
                    rules::LocalText("String_UI_OK", 50004),
                    [this] { OpenAllianceLobbyPopupForMakeAlliance(); });
}

void HubAllianceMembership::OpenAllianceLobbyPopupForMakeAlliance() {
  // Closes just the success popup before the lobby opens, whereas the path after joining clears
  // all popups.
  if (auto* ui = Popups()) ui->ClosePopupOfType(HubPopup::OK);
  OpenLobbyOnTab1();
}

// ---- Leave and disband -----------------------------------------------------------------------

void HubAllianceMembership::ReqLeaveAlliance() {
  // During the monster invasion event the lord is asked first. Both ways lead to
  // ReqLeaveAlliance_CB, so the checks run after the answer and a march sent while the popup was
  // open still counts.
  if (!rules::GameUtils::CheckMonsterInvadeEventStartInAlliance()) {
    ReqLeaveAlliance_CB();
    return;
  }
  if (auto* ui = Popups())
    ui->OpenOkPopup(
        rules::LocalText("String_UI_EventHall", 119), rules::LocalText("String_UI_EventHall", 120),
        rules::LocalText("String_UI_EventHall", 121), [this] { ReqLeaveAlliance_CB(); });
}

void HubAllianceMembership::ReqLeaveAlliance_CB() {
  // With `false` the checks on members and buildings are skipped, as they concern disbanding; the
  // march check applies to both.
  if (!CheckLeaveAlliance(false)) return;
  Send(pc::ReqLeaveAlliance_data{}, [this](const std::shared_ptr<pc::RspLeaveAlliance_data>&) {
    OpenNotifyPopup(rules::LocalText("String_UI_Alliance", 10138));
    // The holder is replaced before AfterAllianceEnded, so listeners of OnLeaveAlliance no longer
    // find the old alliance in it.
    ClearAllianceInfo();
    AfterAllianceEnded(true);
  });
  Self().SendAttributionLog(AttributionLogType::Leave_alliance);
}

void HubAllianceMembership::ReqDisbandAlliance() {
  if (!CheckLeaveAlliance(true)) return;
  Send(pc::ReqDisbandAlliance_data{}, [this](const std::shared_ptr<pc::RspDisbandAlliance_data>&) {
    ClearAllianceInfo();
    OpenNotifyPopup(rules::LocalText("String_UI_Alliance", 10144));
    AfterAllianceEnded(false);
  });
}

// The flag decides only whether the territory request goes out before or after the push hub's
// alliance notices are cleared: leaving passes true, disbanding false. The rest is the same for
// both.
void HubAllianceMembership::AfterAllianceEnded(bool territoryFirst) {
  auto* hub = Pushes();
  if (!hub) return;
  // The remaining steps sit in the callback of the recommended alliances request, so
  // OnLeaveAlliance is announced only when that callback runs.
  hub->Request(core::services::HubRequest::ReqGetRecommendAllianceInfoList, [this, territoryFirst] {
    // Looked up again because the callback runs later. If the hub is gone by then, its two calls
    // are skipped and the leave is still announced.
    auto* after = Pushes();
    if (territoryFirst) ReqMyTownTerritoryInfoList();
    if (after) after->ClearAllianceNotiInfo();
    if (!territoryFirst) ReqMyTownTerritoryInfoList();
    if (after) after->SetRepresentativePackageData(false);
    NotifyOnLeaveAlliance();
  });
}

// Goes through the obstacles in order: for a disband the members and the placed buildings, then
// for both the marches. The first one found shows its own message and ends the check, so the lord
// sees one reason at a time. True means the request may be sent.
bool HubAllianceMembership::CheckLeaveAlliance(bool checkAllianceLeader) {
  const core::cMyAllianceInfo& holder = Holder();
  if (checkAllianceLeader) {
    const auto& members = holder.AllianceMemberPrivateList_data;
    // A list that is missing counts as 0 members and refuses the disband, just as 2 or more do;
    // only a leader left alone, a count of 1, passes.
    const std::size_t count = members && members->List ? members->List->size() : 0;
    if (count != 1) {
      if (auto* ui = Popups())
        ui->OpenOkPopup("", rules::LocalText("String_UI_Alliance", 10141), alliance_steps::OkText(),
                        nullptr);
      return false;
    }
    // One standing building among depot, farms and fortresses is enough to refuse. Stored ones,
    // with a first coordinate of -1, do not stand in the way.
    const auto& objects = holder.rspGetAllianceFieldObjInfo_data;
    if (objects && objects->AlFOInfo &&
        (AnyPlaced(objects->AlFOInfo->DepotInfo) || AnyPlaced(objects->AlFOInfo->FarmInfoList) ||
         AnyPlaced(objects->AlFOInfo->FortressInfoList))) {
      OpenNotifyPopup(rules::LocalText("String_UI_Alliance", 10142));
      return false;
    }
  }
  const auto& town = core::GameData::MyTownInfo;
  const auto& marches = town ? town->MyMarchList_data : nullptr;
  if (marches) {
    // Single marches matter only if BoundToAlliance says so: one to an ordinary field object with
    // an unlisted purpose does not keep the lord in.
    const bool single =
        marches->SingleInfoList && std::any_of(marches->SingleInfoList->begin(),
                                               marches->SingleInfoList->end(), BoundToAlliance);
    // For rallies there is no such distinction; any entry in the list blocks the departure.
    const bool rally = marches->MultiInfoList && !marches->MultiInfoList->empty();
    if (single || rally) {
      OpenNotifyPopup(rules::LocalText("String_UI_Alliance", 10143));
      return false;
    }
  }
  return true;
}

// Called from a kick, a leave, a disband and a restart: nothing of the old alliance may act
// afterwards, so the holder is replaced rather than emptied field by field.
void HubAllianceMembership::ClearAllianceInfo() {
  // Code that copied the shared pointer earlier keeps the old object with the old data, so a
  // reference or pointer into the holder must not be carried across this call.
  core::GameData::MyAllianceInfo = std::make_shared<core::cMyAllianceInfo>();
  const auto& town = core::GameData::MyTownInfo;
  if (town && town->MyBuffEffectInfo_data && town->MyBuffEffectInfo_data->BuffEffectInfo) {
    // The alliance's buffs lie in the town record, which the new holder does not touch, so they
    // are reset separately. emplace() leaves a list that is present but empty, not a missing one.
    town->MyBuffEffectInfo_data->BuffEffectInfo->AllianceEffectList.emplace();
  }
  Self().ClearChattingInfo(ChattingType::CTT_Alliance);
  // The help list went with the old holder, so the screens showing it have to be told.
  Notify([](core::GameNotification& v) { v.OnUpdateAllianceHelpList(); });
}

// ---- The own record, the lobby -------------------------------------------------------------

void HubAllianceMembership::ReqGetMyAllianceInfo() { ReqGetMyAllianceInfo(nullptr, false); }

void HubAllianceMembership::ReqGetMyAllianceInfo(core::voidDelegate done) {
  ReqGetMyAllianceInfo(std::move(done), false);
}

// Both variants send the same command and handle the reply alike; `inChain` decides only what a
// failure does. A caller passing true must already own the chain flag, because a failure here
// releases it.
void HubAllianceMembership::ReqGetMyAllianceInfo(core::voidDelegate done, bool inChain) {
  Self().BuffEffectInfoUpdate();
  // One reply handler is built for both branches, and `done` is moved into it, so it must not be
  // used after this point.
  auto stored =
      [this, done = std::move(done)](const std::shared_ptr<pc::RspGetMyAllianceInfo_data>& rsp) {
        Holder().MyAllianceInfo_data = rsp;
        NotifyOnModifiedAllianceInfo();
        // Runs last, after the store and the hook, so a follow-up step can read the new record
        // from the holder, as the request for the level names does with the UUID.
        if (done) done();
      };
  // The command travels with the help-request record (Error and HelpType), as at login.
  if (inChain) {
    SendStep<pc::ReqGetMyAllianceInfo_data>(*this, pc::RspRequestAllianceHelp_data{},
                                            std::move(stored), [this] { EndAllianceChain(); });
  } else {
    SendAs<pc::ReqGetMyAllianceInfo_data>(pc::RspRequestAllianceHelp_data{}, std::move(stored));
  }
}

void HubAllianceMembership::JoinedNewAlliance(bool newAlliance) {
  core::Debug::Log(std::string("GameRoutine: JoinedNewAlliance ") +
                   (newAlliance ? "true" : "false"));
  // With false the call leaves nothing but the log line; the saving of notices, the package data
  // and the join hook belong to a new membership.
  if (!newAlliance) return;
  Self().SaveAllianceAllNotiInfo();
  if (auto* hub = Pushes()) hub->SetRepresentativePackageData(false);
  NotifyJoinInAlliance();
}

void HubAllianceMembership::OpenAlliancePopup() {
  // A lord without an alliance gets the list instead. This branch returns before the flag is
  // claimed, so it works while a chain runs.
  if (!rules::GameUtils::CheckJoinAlliance()) {
    // The list opens with its first page.
    As<HubAllianceLookup>().OpenPopupForAllianceList();
    return;
  }
  if (!BeginAllianceChain()) return;
  // The lobby opens only after both record and members have been loaded again. A failure of either
  // step ends the chain and no lobby opens; a second call in the meantime is dropped by the flag.
  ReqGetMyAllianceInfo(
      [this] {
        SendStep<pc::ReqAllianceMemberPrivateList_data>(
            *this, {},
            [this](const std::shared_ptr<pc::RspAllianceMemberPrivateList_data>& rsp) {
              RspAllianceMemberPrivateListForAllianceLobbyPopup(rsp);
            },
            [this] { EndAllianceChain(); });
      },
      true);
}

void HubAllianceMembership::RspAllianceMemberPrivateListForAllianceLobbyPopup(
    const std::shared_ptr<pc::RspAllianceMemberPrivateList_data>& rsp) {
  EndAllianceChain();
  // The common handler trims and stores the list and fires its hooks before the lobby opens, so
  // the lobby finds the new members in the holder.
  Self().RspAllianceMemberPrivateList(rsp);
  OpenLobbyOnTab1();
}

void HubAllianceMembership::ReqMyTownTerritoryInfoList() {
  // Sent without a callback, so a caller cannot tell when the territory has arrived and must not
  // build a next step on it.
  if (auto* hub = Pushes()) hub->Request(core::services::HubRequest::ReqMyTownTerritoryInfoList);
}

void HubAllianceMembership::NotifyJoinInAlliance() {
  Notify([](core::GameNotification& v) { v.OnJoinInAlliance(); });
}
void HubAllianceMembership::NotifyOnLeaveAlliance() {
  Notify([](core::GameNotification& v) { v.OnLeaveAlliance(); });
}
void HubAllianceMembership::NotifyOnModifiedAllianceInfo() {
  Notify([](core::GameNotification& v) { v.OnModifiedAllianceInfo(); });
}

}  // namespace routine
