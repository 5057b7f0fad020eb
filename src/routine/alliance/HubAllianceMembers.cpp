// The own alliance's members, applications and leadership.
#include "routine/alliance/HubAllianceMembers.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "core/GameConst.h"
#include "core/services/ErrorTables.h"
#include "core/services/HubPopups.h"
#include "core/services/Services.h"
#include "engine/Log.h"
#include "protocol/AllianceCommands.h"
#include "protocol/AllianceRecords.h"
#include "routine/alliance/HubAllianceMembership.h"
#include "routine/alliance/HubAllianceSteps.h"
#include "routine/item/HubWallet.h"
#include "routine/world/HubWorldPalace.h"
#include "rules/device/KeptOnce.h"
#include "rules/text/LocalText.h"

namespace routine {

namespace pc = packet_client2continent;
using alliance_steps::Holder;
using core::services::HubPopup;

// Works in place on the caller's vector: repeated lords go first, the overflow is cut second. The
// order matters. With a cap of 50 and 52 entries of which 3 are repeats, 49 remain and nothing is
// cut, while cutting first could drop a lord who had room.
void HubAllianceMembers::KeepMemberList(std::vector<pc::AllianceLordProfile>& list) {
  list = rules::KeptOnce(std::move(list), "alliance members", [](const pc::AllianceLordProfile& p) {
    // The key is the LordID. An entry without one, or with an empty one, is told apart by its
    // nickname: no ID and the nickname "Ann" gives "~Ann". The "~" keeps a nickname from matching
    // an ID of the same text. Entries that lack both share the key "~" and count as one lord.
    return p.LordID && !p.LordID->empty() ? *p.LordID : "~" + p.Nickname.value_or("");
  });
  // No screen shows more members than an alliance can hold.
  const auto cap = static_cast<std::size_t>(std::max(
      {core::GameConst::MaxAllianceMember, core::GameConst::BeginnigAllianceMaxMember, 1}));
  // The 1 among the limits above keeps the cap at one or more, even if both constants were zero or
  // negative; a negative value cast to size_t would become huge and switch the cut off. A list
  // exactly at the cap passes untouched.
  if (list.size() > cap) {
    engine::log::Warning("alliance members: " + std::to_string(list.size()) +
                         " listed, the first " + std::to_string(cap) + " kept");
    // Cuts the tail, so the order KeptOnce returned decides who stays. The warning has to be built
    // before this line, as it reports the old size.
    list.resize(cap);
  }
  list.shrink_to_fit();
}

void HubAllianceMembers::ReqAllianceMemberPrivateList() {
  ReqAllianceMemberPrivateList(
      [this](const std::shared_ptr<pc::RspAllianceMemberPrivateList_data>& rsp) {
        RspAllianceMemberPrivateList(rsp);
      });
}

// Nothing is stored on this path. A caller with its own callback has to pass the reply on to
// RspAllianceMemberPrivateList if the holder is to change, as the approval and the leader purchase
// do.
void HubAllianceMembers::ReqAllianceMemberPrivateList(MemberListCallback callback) {
  Send(pc::ReqAllianceMemberPrivateList_data{}, std::move(callback));
}

void HubAllianceMembers::RspAllianceMemberPrivateList(
    const std::shared_ptr<pc::RspAllianceMemberPrivateList_data>& rsp) {
  // The list is trimmed inside the shared reply before the holder takes the pointer, so no
  // listener sees the raw one. A null reply, or one without a List, skips the trimming and is
  // stored as it came.
  if (rsp && rsp->List) KeepMemberList(*rsp->List);
  Holder().AllianceMemberPrivateList_data = rsp;
  // The store has to come first: neither this step nor the two hooks are handed the list, so
  // whatever they use of it must already be in the holder.
  As<HubWorldPalace>().SetPalaceWarType();
  As<HubAllianceMembership>().NotifyOnModifiedAllianceInfo();
  NotifyOnUpdateAllianceMemberPrivateList();
}

void HubAllianceMembers::ReqUpAllianceMemberPrivilegeGroupLevel(const std::string& lordID) {
  pc::ReqUpAllianceMemberPrivilegeGroupLevel_data req;
  req.LordID = lordID;
  // The reply's content is not used. The member's new level reaches the holder only with the list
  // requested again here.
  Send(req, [this](const std::shared_ptr<pc::RspUpAllianceMemberPrivilegeGroupLevel_data>&) {
    OpenNotifyPopup("IDAT_ActionIcon", "icon_Allies_Noti_up",
                    rules::LocalText("String_UI_Alliance", 10145));
    ReqAllianceMemberPrivateList();
  });
}

void HubAllianceMembers::ReqDownAllianceMemberPrivilegeGroupLevel(const std::string& lordID) {
  pc::ReqDownAllianceMemberPrivilegeGroupLevel_data req;
  req.LordID = lordID;
  Send(req, [this](const std::shared_ptr<pc::RspDownAllianceMemberPrivilegeGroupLevel_data>&) {
    OpenNotifyPopup("IDAT_ActionIcon", "icon_Allies_Noti_down",
                    rules::LocalText("String_UI_Alliance", 10139));
    ReqAllianceMemberPrivateList();
  });
}

void HubAllianceMembers::ReqAllianceAdmissionList(int32_t page) {
  pc::ReqAllianceAdmissionList_data req;
  req.Page = page;
  // The reply replaces the stored applications as a whole; pages are not merged.
  Send(req, [this](const std::shared_ptr<pc::RspAllianceAdmissionList_data>& rsp) {
    Holder().AllianceAdmissionList_data = rsp;
    NofifyOnUpdateAllianceAdmissionList();
  });
}

void HubAllianceMembers::ReqApproveAllianceAdmission(const std::string& admissionUUID) {
  pc::ReqApproveAllianceAdmission_data req;
  req.AllianceAdmissionUUID = admissionUUID;
  Send(
      req,
      [this](const std::shared_ptr<pc::RspApproveAllianceAdmission_data>& rsp) {
        // This command is sent with the common error action switched off, so a refusal has to be
        // sorted here. Without the return, a refused approval would go on to the two refreshes
        // below.
        if (rsp->Error != nDataTables::ErrorCode::EC_None) {
          AllianceAdmissionError(pc::CommandID::ApproveAllianceAdmission, rsp->Error);
          return;
        }
        // The record and the member list are requested back to back, neither waiting for the
        // other. The member list gets its own callback because an approval must refresh the
        // applications as well.
        As<HubAllianceMembership>().ReqGetMyAllianceInfo();
        ReqAllianceMemberPrivateList(
            [this](const std::shared_ptr<pc::RspAllianceMemberPrivateList_data>& members) {
              RspAllianceMemberPrivateListForApproveAllianceAdmission(members);
            });
      },
      net::SendType::NotUseCommonErrorAction);
}

void HubAllianceMembers::RspAllianceMemberPrivateListForApproveAllianceAdmission(
    const std::shared_ptr<pc::RspAllianceMemberPrivateList_data>& rsp) {
  // The approved application has to leave the list, so the list is asked for again. The members in
  // this reply are stored right away, without waiting for that answer.
  ReqAllianceAdmissionList(0);
  RspAllianceMemberPrivateList(rsp);
}

void HubAllianceMembers::ReqRejectAllianceAdmission(const std::string& admissionUUID) {
  pc::ReqRejectAllianceAdmission_data req;
  req.AllianceAdmissionUUID = admissionUUID;
  // The rejection hook does not wait for the reloaded applications; a listener that needs the new
  // list has to wait for OnUpdateAllianceAdmissionList.
  Send(req, [this](const std::shared_ptr<pc::RspRejectAllianceAdmission_data>&) {
    ReqAllianceAdmissionList(0);
    NotifyRejectAllianceAdmission();
  });
}

void HubAllianceMembers::AllianceAdmissionError(pc::CommandID command,
                                                nDataTables::ErrorCode error) {
  // EC_ResourceAlreadyUsed is the one code with its own handling. The others go to IsError and
  // return, so they do not reload the applications.
  if (error != nDataTables::ErrorCode::EC_ResourceAlreadyUsed) {
    if (HubNet* net = HubNet::Current()) net->IsError(command, error);
    return;
  }
  const auto* tables = core::services::Get<core::services::ErrorTables>();
  // A missing table service and a missing row both end as nullopt, which only leaves the popup
  // out; the reload below still runs.
  if (const auto row = tables ? tables->FindContinentError(command, error) : std::nullopt) {
    if (HubNet* net = HubNet::Current())
      net->ShowErrorPopup(rules::LocalText("String_Explain_ContinentError", row->StringKey),
                          nullptr);
  }
  // The stale application leaves the list either way.
  ReqAllianceAdmissionList(0);
}

void HubAllianceMembers::OpenOkPopupForKickAllianceMember(const pc::AllianceLordProfile& lord) {
  auto* ui = core::services::Get<core::services::HubPopups>();
  if (!ui) return;
  // The callback holds its own copy of the profile, because the answer comes after this method has
  // returned and the caller's reference may be gone by then.
  ui->OpenOkPopup("", rules::LocalText("String_UI_Alliance", 10146, lord.Nickname.value_or("")),
                  alliance_steps::OkText(), [this, lord] {
                    // The popup service is looked up again at the click instead of being captured.
                    // If it is gone, only the closing is skipped and the removal is still sent.
                    if (auto* popups = core::services::Get<core::services::HubPopups>()) {
                      popups->ClosePopupOfType(HubPopup::AllianceMemberActionBtn);
                      popups->ClosePopupOfType(HubPopup::OK);
                    }
                    ReqKickAllianceMember(lord);
                  });
}

void HubAllianceMembers::ReqKickAllianceMember(const pc::AllianceLordProfile& lord) {
  pc::ReqKickAllianceMember_data req;
  req.LordID = lord.LordID;
  Send(req, [this](const std::shared_ptr<pc::RspKickAllianceMember_data>&) {
    // Only the alliance record is refreshed; the member list follows with its next reply.
    As<HubAllianceMembership>().ReqGetMyAllianceInfo([this] { RspKickAllianceMember_CB(); });
  });
}

void HubAllianceMembers::RspKickAllianceMember_CB() {
  OpenNotifyPopup(rules::LocalText("String_UI_Alliance", 10147));
}

void HubAllianceMembers::ReqGiveAllianceLeader(const std::string& lordID) {
  pc::ReqGiveAllianceLeader_data req;
  req.LordID = lordID;
  Send(req, [this](const std::shared_ptr<pc::RspGiveAllianceLeader_data>&) {
    As<HubAllianceMembership>().ReqGetMyAllianceInfo();
    ReqAllianceMemberPrivateList();
    NotifyGiveAllianceLeader();
  });
}

void HubAllianceMembers::ReqBuyAllianceLeader(core::voidDelegate done) {
  // `done` hears of the purchase only once the server took it: a refusal reaches the common
  // error action, not the caller's success notice.
  Send(pc::ReqBuyAllianceLeader_data{}, [this, done = std::move(done)](
                                            const std::shared_ptr<pc::RspBuyAllianceLeader_data>&) {
    // An accepted purchase starts a sequence: the alliance record, then the member list through
    // ReqGetMyAllianceInfo_CB, then the common store. The wallet refresh and `done` run beside it
    // and do not wait.
    As<HubAllianceMembership>().ReqGetMyAllianceInfo([this] { ReqGetMyAllianceInfo_CB(); });
    As<HubWallet>().UpdateWalletInfo();
    if (done) done();
  });
}

void HubAllianceMembers::ReqGetMyAllianceInfo_CB() {
  ReqAllianceMemberPrivateList(
      [this](const std::shared_ptr<pc::RspAllianceMemberPrivateList_data>& rsp) {
        RspAllianceMemberPrivateListForBuyAllianceLeader(rsp);
      });
}

void HubAllianceMembers::RspAllianceMemberPrivateListForBuyAllianceLeader(
    const std::shared_ptr<pc::RspAllianceMemberPrivateList_data>& rsp) {
  RspAllianceMemberPrivateList(rsp);
}

// The hook carries no data, here and in the admission list's wrapper below. Listeners have to read
// the holder, which is why the callers store the reply before they notify.
void HubAllianceMembers::NotifyOnUpdateAllianceMemberPrivateList() {
  Notify([](core::GameNotification& v) { v.OnUpdateAllianceMemberPrivateList(); });
}
void HubAllianceMembers::NofifyOnUpdateAllianceAdmissionList() {
  Notify([](core::GameNotification& v) { v.OnUpdateAllianceAdmissionList(); });
}
void HubAllianceMembers::NotifyRejectAllianceAdmission() {
  Notify([](core::GameNotification& v) { v.OnRejectAllianceAdmission(); });
}
void HubAllianceMembers::NotifyGiveAllianceLeader() {
  Notify([](core::GameNotification& v) { v.OnGiveAllianceLeader(); });
}
void HubAllianceMembers::NotifyUpAllianceMemberPrivilegeGroupLevel() {
  Notify([](core::GameNotification& v) { v.OnUpAllianceMemberPrivilegeGroupLevel(); });
}
void HubAllianceMembers::NotifyBuyAllianceLeader() {
  Notify([](core::GameNotification& v) { v.OnBuyAllianceLeader(); });
}

}  // namespace routine
