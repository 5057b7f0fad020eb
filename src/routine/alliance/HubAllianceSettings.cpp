// The own alliance's settings, privileges, level names, advertisement and the full refresh.
#include "routine/alliance/HubAllianceSettings.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "core/services/HubPopups.h"
#include "core/services/Services.h"
#include "protocol/AdminCommands.h"
#include "protocol/AllianceCommands.h"
#include "protocol/AllianceWarCommands.h"
#include "protocol/DataLoadCommands.h"
#include "routine/alliance/HubAllianceHelp.h"
#include "routine/alliance/HubAllianceMembers.h"
#include "routine/alliance/HubAllianceMembership.h"
#include "routine/alliance/HubAllianceMission.h"
#include "routine/alliance/HubAllianceNoti.h"
#include "routine/alliance/HubAllianceShop.h"
#include "routine/alliance/HubAllianceSteps.h"
#include "routine/alliance/HubAllianceTech.h"
#include "routine/alliance/HubAllianceWar.h"
#include "routine/item/HubWallet.h"
#include "routine/world/HubWorldInvasion.h"
#include "routine/world/HubWorldWonder.h"
#include "rules/alliance/AlliancePrivileges.h"
#include "rules/text/LocalText.h"

namespace routine {

namespace pc = packet_client2continent;
using alliance_steps::Holder;
using alliance_steps::SendKept;
using C = core::cMyAllianceInfo;

namespace {

// The own alliance's record, written only after a success; null outside an alliance.
pc::AllianceInfo4Join* Mine() {
  // Three links can be missing: the reply, its Info and the MyAlliance inside it. Fetch the
  // pointer again in each reply instead of capturing it with the request, since the held record
  // may be replaced in between.
  const auto& info = Holder().MyAllianceInfo_data;
  return info && info->Info ? info->Info->MyAlliance.get() : nullptr;
}

std::string Saved() { return rules::LocalText("String_UI_Alliance", 40123); }

}  // namespace

// The pattern of most setters here: send a copy of the value, and on the reply write it to the
// held record, confirm with the popup, then tell the views. The write comes before the
// notification so that listeners read the new name. The wallet is refreshed as well, as it is for
// the initial.
void HubAllianceSettings::ReqChangeAllianceName(const std::string& allianceName) {
  pc::ReqChangeAllianceName_data req;
  req.Name = allianceName;
  Send(req, [this, allianceName](const std::shared_ptr<pc::RspChangeAllianceName_data>&) {
    if (auto* mine = Mine()) mine->Name = allianceName;
    OpenNotifyPopup(Saved());
    As<HubAllianceMembership>().NotifyOnModifiedAllianceInfo();
    As<HubWallet>().UpdateWalletInfo();
  });
}

void HubAllianceSettings::ReqChangeAllianceInitial(const std::string& initial) {
  pc::ReqChangeAllianceInitial_data req;
  req.Initial = initial;
  Send(req, [this, initial](const std::shared_ptr<pc::RspChangeAllianceInitial_data>&) {
    if (auto* mine = Mine()) mine->Initial = initial;
    OpenNotifyPopup(Saved());
    As<HubAllianceMembership>().NotifyOnModifiedAllianceInfo();
    As<HubWallet>().UpdateWalletInfo();
  });
}

// The enumeration is narrowed to the wire integer once, and that same integer is captured, so the
// held record gets exactly the number that was sent.
void HubAllianceSettings::ReqChangeAllianceLanguage(nDataTables::SystemLanguageType languageType) {
  pc::ReqChangeAllianceLanguage_data req;
  req.Language = static_cast<uint16_t>(languageType);
  Send(req,
       [this, language = req.Language](const std::shared_ptr<pc::RspChangeAllianceLanguage_data>&) {
         if (auto* mine = Mine()) mine->Language = language;
         OpenNotifyPopup(Saved());
         As<HubAllianceMembership>().NotifyOnModifiedAllianceInfo();
       });
}

// Tells the views through its own event instead of the general one for a modified alliance, so a
// screen showing the declaration has to listen to OnUpdateAllianceDeclare.
void HubAllianceSettings::ReqUpdateAllianceDeclare(const std::string& msg) {
  pc::ReqUpdateAllianceDeclare_data req;
  req.Declare = msg;
  Send(req, [this, msg](const std::shared_ptr<pc::RspUpdateAllianceDeclare_data>&) {
    if (auto* mine = Mine()) mine->Declare = msg;
    OpenNotifyPopup(Saved());
    NotifyUpdateAllianceDeclare();
  });
}

void HubAllianceSettings::ReqUpdateAllianceAdmissionType(nDataTables::AllianceAdmissionType type,
                                                         uint8_t townLevel, int64_t power) {
  pc::ReqUpdateAllianceAdmissionType_data req;
  req.AllianceAdmissionType = static_cast<uint16_t>(type);
  req.TownLevel = townLevel;
  req.Power = power;
  // The whole request is captured, so the three admission values are applied together from what
  // was sent. Unlike the other setters it shows no confirmation popup.
  Send(req, [this, req](const std::shared_ptr<pc::RspUpdateAllianceAdmissionType_data>&) {
    if (auto* mine = Mine()) {
      mine->AdmissionType = req.AllianceAdmissionType;
      mine->RequisiteTownLevel = req.TownLevel;
      mine->RequisiteTotalPower = req.Power;
    }
    As<HubAllianceMembership>().NotifyOnModifiedAllianceInfo();
  });
}

void HubAllianceSettings::ReqChangeAllianceNationalFlag(
    nDataTables::AllianceNationalFlagType flag) {
  const auto value = static_cast<uint16_t>(flag);
  // Choosing the flag already held ends here with a message and sends nothing. When no alliance
  // record is held there is nothing to compare with, and the request goes out.
  if (const auto* mine = Mine(); mine && mine->NationalFlag == value) {
    OpenNotifyPopup(rules::LocalText("String_UI_Alliance", 35));
    return;
  }
  pc::ReqChangeAllianceNationalFlag_data req;
  req.NationalFlag = value;
  Send(req, [this, value](const std::shared_ptr<pc::RspChangeAllianceNationalFlag_data>&) {
    OpenNotifyPopup(Saved());
    if (auto* mine = Mine()) mine->NationalFlag = value;
    // Two events for one change: the general one for the alliance's data and one for the flag
    // alone. Both must come after the record is written.
    As<HubAllianceMembership>().NotifyOnModifiedAllianceInfo();
    NotifyChangeAllianceNationalFlag();
  });
}

// The plain form stores the reply and tells the views. The overload with a callback does neither
// by itself, so a caller using it must pass the reply to RspAlliancePrivilegeFunction if the held
// table is to change.
void HubAllianceSettings::ReqAlliancePrivilegeFunction() {
  ReqAlliancePrivilegeFunction(
      [this](const std::shared_ptr<pc::RspAlliancePrivilegeFunction_data>& rsp) {
        RspAlliancePrivilegeFunction(rsp);
      });
}

void HubAllianceSettings::RspAlliancePrivilegeFunction(
    const std::shared_ptr<pc::RspAlliancePrivilegeFunction_data>& rsp) {
  // The table is replaced as a whole, so pointers or iterators into the old one must not be kept
  // across a refresh.
  Holder().rspAlliancePrivilegeFunction = rsp;
  NotifyAlliancePrivilegeFunction();
}

void HubAllianceSettings::ReqAlliancePrivilegeFunction(PrivilegeCallback callback) {
  // The command travels with the poll record (its Msg left nil), as at login.
  SendAs<pc::ReqAlliancePrivilegeFunction_data>(pc::ReqAllianceStartNewPoll_data{},
                                                std::move(callback));
}

void HubAllianceSettings::ReqUpdateAlliancePrivilegeFunction(
    const std::vector<pc::AllianceGroup2Function>& datas) {
  pc::ReqUpdateAlliancePrivilegeFunction_data req;
  req.List = datas;
  // Merges the sent rows into the held table, with Group and Function together as the key. If the
  // table holds group 1, function 2, value 0 and the sent rows are (1, 2, 1) and (1, 3, 1), the
  // first overwrites the value and the second is appended. Rows that were not sent keep their
  // values, and of two sent rows with the same key the later one wins.
  Send(req, [this, datas](const std::shared_ptr<pc::RspUpdateAlliancePrivilegeFunction_data>&) {
    auto& table = Holder().rspAlliancePrivilegeFunction;
    // The update can be answered before any table was loaded. An empty table and list are created
    // then, so the sent rows are kept instead of lost.
    if (!table) table = std::make_shared<pc::RspAlliancePrivilegeFunction_data>();
    if (!table->List) table->List.emplace();
    for (const auto& d : datas) {
      auto same = std::find_if(table->List->begin(), table->List->end(), [&](const auto& e) {
        return e.Group == d.Group && e.Function == d.Function;
      });
      if (same != table->List->end()) {
        same->Value = d.Value;
      } else {
        // Only the three known fields are copied; anything else in the record keeps its default.
        // The push may move the list's storage, which is why the iterator found above is not used
        // afterwards.
        pc::AllianceGroup2Function added;
        added.Function = d.Function;
        added.Group = d.Group;
        added.Value = d.Value;
        table->List->push_back(added);
      }
    }
    NotifyUpdateAlliancePrivilegeFunction();
  });
}

// Works for any alliance, but only the own alliance's names are kept, so looking at another one
// cannot overwrite them. The callback runs after that store and gets an empty list when the reply
// has no names. It may be left empty.
void HubAllianceSettings::ReqAlliancePrivilegeLevelNamesByAllianceUUID(
    const std::string& allianceUUID, NamesCallback callback) {
  pc::ReqAlliancePrivilegeLevelNamesByAllianceUUID_data req;
  req.AllianceUUID = allianceUUID;
  Send(req, [allianceUUID, callback = std::move(callback)](
                const std::shared_ptr<pc::RspAlliancePrivilegeLevelNamesByAllianceUUID_data>& rsp) {
    const std::vector<std::string> names = rsp->Names.value_or(std::vector<std::string>{});
    if (rules::GameUtils::CheckMyAlliance(allianceUUID)) Holder().privilegeLvNameList = names;
    if (callback) callback(names);
  });
}

void HubAllianceSettings::ReqAlliancePrivilegeLevelNamesByAllianceUUID(NamesCallback callback) {
  const auto* mine = Mine();
  ReqAlliancePrivilegeLevelNamesByAllianceUUID(mine ? mine->UUID.value_or("") : std::string(),
                                               std::move(callback));
}

void HubAllianceSettings::ReqChangeAlliancePrivilegeLevelNames(
    const std::vector<std::string>& nameList) {
  pc::ReqChangeAlliancePrivilegeLevelNames_data req;
  req.Names = nameList;
  // The held names are written first, so they are up to date even when no popup service is
  // registered and the message is skipped.
  Send(req, [nameList](const std::shared_ptr<pc::RspChangeAlliancePrivilegeLevelNames_data>&) {
    Holder().privilegeLvNameList = nameList;
    if (auto* ui = core::services::Get<core::services::HubPopups>())
      ui->OpenOkPopup("", Saved(), alliance_steps::OkText(), nullptr);
  });
}

// Goes from the function to the lowest grade allowed to use it, then to that grade's level name,
// which is put into the message.
void HubAllianceSettings::OpenNotEnoughGradeNotiPopup(
    nDataTables::AlliancePrivilegeFunction function) {
  const std::string level = rules::GameUtils::GetAlliancePrivilegeLVName(
      rules::GameUtils::GetMinimumGradePrivilege(function));
  OpenNotifyPopup(rules::LocalText("String_Explain_NotiPopUp", 46, level));
}

void HubAllianceSettings::ReqAllianceAdvertiseByGoldCoin() {
  Send(pc::ReqAllianceAdvertiseByGoldCoin_data{},
       [this](const std::shared_ptr<pc::RspAllianceAdvertiseByGoldCoin_data>&) {
         OpenNotifyPopup(rules::LocalText("String_UI_Alliance", 20054));
         As<HubWallet>().UpdateWalletInfo();
       });
}

void HubAllianceSettings::ReqGetAllianceAdvertiseMessage() {
  Send(
      pc::ReqGetAllianceAdvertiseMessage_data{},
      [this](const std::shared_ptr<pc::RspGetAllianceAdvertiseMessage_data>& rsp) {
        // A reply without a message is normal and shows nothing. This also protects the
        // dereference below.
        if (!rsp->AlAdMsg) return;
        core::services::NotifyObj notice;
        notice.notifyType = core::services::NotifyKind::AllianceAdvertise;
        notice.text = rsp->AlAdMsg->SendAllianceName.value_or("");
        OpenNotifyPopup(notice);
      },
      net::SendType::NotIndicator);
}

void HubAllianceSettings::ReqGetAllianceRecommendTechInfo() {
  pc::ReqGetAllianceTechnologyListByCategory_data req;
  req.CategoryType = 1;
  Send(req, [this](const std::shared_ptr<pc::RspGetAllianceTechnologyListByCategory_data>& rsp) {
    As<HubAllianceTech>().RspGetAllianceRecommendTechInfo(rsp);
  });
}

// The reply is not handled in this function. SendKept is given the member of cMyAllianceInfo it
// belongs to, and the lambda passed with it only tells the views.
void HubAllianceSettings::ReqGetAlFameGradeContributeInfo() {
  SendKept<&C::GetAlFameGradeContributeInfo>(
      *this, pc::ReqGetAlFameGradeContributeInfo_data{},
      [this] { Notify([](core::GameNotification& v) { v.OnGetAlFameGradeContributeInfo(); }); });
}

// Starts the full refresh of the own alliance. The requests go out one after another without
// waiting for replies, apart from two chains: the steps that need the alliance record when the
// lord has just joined, and the one from the help list through the level names to
// JoinedNewAlliance. Other code must not rely on the order in which the independent replies
// arrive.
void HubAllianceSettings::UpdateAllianceInfo() {
  // Decided before anything is refreshed: the lord had no alliance.
  const bool newAlliance = !rules::GameUtils::CheckJoinAlliance();
  // Used from two places, directly for a member and from the reply for a new one, so it makes its
  // own membership check. The reply handler captures it by value because this local is gone by
  // then.
  auto warEndTime = [this] {
    if (rules::GameUtils::CheckJoinAlliance()) As<HubAllianceWar>().UpdateAllianceWarInfoEndTime();
  };
  // A lord just accepted is in no alliance by the data held now: the two steps that ask wait
  // for the alliance record.
  As<HubAllianceMembership>().ReqGetMyAllianceInfo(
      newAlliance ? core::voidDelegate([this, warEndTime] {
        // The record may still show no alliance after the reply, in which case both waiting steps
        // are dropped.
        if (!rules::GameUtils::CheckJoinAlliance()) return;
        warEndTime();
        As<HubWorldInvasion>().ReqGetAllianceMonsterInvadeInfo();
      })
                  : core::voidDelegate());
  As<HubAllianceMembers>().ReqAllianceMemberPrivateList();
  As<HubWorldWonder>().ReqGetAllianceFieldObjInfo();
  As<HubAllianceMission>().ReqGetAllianceMissionInfo(true);
  ReqGetAllianceRecommendTechInfo();
  ReqAlliancePrivilegeFunction();
  As<HubAllianceWar>().ReqAllianceWarHistoryList();
  // A lord who was already a member takes this step and the monster invasion request below at
  // once. The two tests of newAlliance and the callback above exclude each other, so each step is
  // started at most once per refresh.
  if (!newAlliance) warEndTime();
  Send(pc::ReqGetAllianceBookmarkList_data{},
       [this](const std::shared_ptr<pc::RspGetAllianceBookmarkList_data>& rsp) {
         As<HubAllianceShop>().RspGetAllianceBookmarkList(rsp);
       });
  if (!newAlliance) As<HubWorldInvasion>().ReqGetAllianceMonsterInvadeInfo();
  ReqGetAlFameGradeContributeInfo();
  As<HubAllianceMission>().ReqGetAllianceWeeklyQuestList();
  As<HubAllianceMission>().ReqGetAllianceAchievementInfo();
  // Stored and announced as its own request does (the town listens), then the level names.
  As<HubAllianceHelp>().ReqGetMyRequestAllianceHelpList(
      [this, newAlliance](const std::shared_ptr<pc::RspGetMyRequestAllianceHelpList_data>& rsp) {
        As<HubAllianceHelp>().RspGetMyRequestAllianceHelpList(rsp);
        AfterRefreshHelpList(newAlliance);
      });
}

// The last link of the chain, separate from the help list reply. The names are ignored here
// because the request has already stored them for the own alliance. JoinedNewAlliance is called
// for existing members too, with false, so it has to tell the two cases apart by its argument.
void HubAllianceSettings::AfterRefreshHelpList(bool newAlliance) {
  ReqAlliancePrivilegeLevelNamesByAllianceUUID(
      [this, newAlliance](const std::vector<std::string>&) {
        As<HubAllianceMembership>().JoinedNewAlliance(newAlliance);
      });
}

void HubAllianceSettings::NotifyUpdateAllianceDeclare() {
  Notify([](core::GameNotification& v) { v.OnUpdateAllianceDeclare(); });
}
void HubAllianceSettings::NotifyChangeAllianceNationalFlag() {
  Notify([](core::GameNotification& v) { v.OnChangeAllianceNationalFlag(); });
}
void HubAllianceSettings::NotifyAlliancePrivilegeFunction() {
  Notify([](core::GameNotification& v) { v.OnAlliancePrivilegeFunction(); });
}
void HubAllianceSettings::NotifyUpdateAlliancePrivilegeFunction() {
  Notify([](core::GameNotification& v) { v.OnUpdateAlliancePrivilegeFunction(); });
}

}  // namespace routine
