// Wonder requests. Every reply of the building-alliance and guardian lists reaches the open
// wonder views before the caller's callback, so a popup (re)opened there finds them current.
#include "routine/world/HubWorldWonder.h"

#include <algorithm>
#include <any>

#include "core/MyAllianceInfo.h"
#include "protocol/AdminCommands.h"
#include "protocol/AllianceRecords.h"
#include "protocol/AllianceWarCommands.h"
#include "protocol/BattleRecords.h"
#include "protocol/FieldObjectRecords.h"
#include "protocol/NotificationRecords.h"
#include "protocol/WorldContentCommands.h"
#include "routine/GameRoutine.h"
#include "routine/HubSend.h"
#include "routine/HubSendOrFail.h"
#include "routine/alliance/AllianceActivityData.h"
#include "routine/march/HubFieldCommon.h"
#include "rules/alliance/AllianceDisplay.h"
#include "rules/alliance/AlliancePrivileges.h"
#include "rules/text/LocalText.h"

namespace routine {

namespace pc = packet_client2continent;
using core::services::HubPopup;
using nDataTables::WonderFieldObjStateType;

namespace {

// Sends the wonder requests, fans their replies out to the views and opens the wonder popups. The
// detail popup needs a view of one wonder kind plus a list: the view comes from the cached
// alliance reply or is built from the building alliances, and its IsCompleted flag decides whether
// guardians or building alliances fill the list. ReqGetAllianceFieldObjInfo refreshes that cached
// reply, and the overall popup and the state push wait for it before going on. Chained requests
// run inside the previous reply's callback, so their order is fixed by the nesting.
uint16_t U16(nDataTables::FieldObjType type) { return static_cast<uint16_t>(type); }

// Relies on the numeric order of the states: Building itself and the values below it are not
// completed, anything above it is.
bool Completed(uint16_t state) {
  return state > static_cast<uint16_t>(WonderFieldObjStateType::WFST_Building);
}

// My alliance's view of the wonder kind; null without one.
std::shared_ptr<pc::WonderInfoForAllianceView> MyWonderView(nDataTables::FieldObjType type) {
  // The holder, its reply and the reply's info may each be null until the alliance data has been
  // loaded, so each is tested before the list is read.
  const auto& alliance = core::GameData::MyAllianceInfo;
  if (!alliance || !alliance->rspGetAllianceFieldObjInfo_data ||
      !alliance->rspGetAllianceFieldObjInfo_data->AlFOInfo)
    return nullptr;
  // The match is returned as a copy, so a view captured by a pending request stays valid when a
  // newer alliance reply replaces the cached one.
  for (const auto& view :
       field::List(alliance->rspGetAllianceFieldObjInfo_data->AlFOInfo->WonderInfoForView))
    if (view.FOType == U16(type)) return std::make_shared<pc::WonderInfoForAllianceView>(view);
  return nullptr;
}

}  // namespace

void HubWorldWonder::ReqGetAllianceWonderDetailInfo(
    const std::vector<int32_t>& pos,
    ReplyCallback<pc::RspGetAllianceWonderDetailInfo_data> callback, core::voidDelegate failed) {
  pc::ReqGetAllianceWonderDetailInfo_data req;
  req.Pos = pos;
  SendOrFail(
      *this, req,
      [this, callback = std::move(callback)](
          const std::shared_ptr<pc::RspGetAllianceWonderDetailInfo_data>& rsp) {
        // A wonder still being built is shown as level 1.
        if (rsp->WonderInfo && rsp->WonderInfo->Level == 0) rsp->WonderInfo->Level = 1;
        // The callback runs after the level was raised from 0 to 1 in the reply itself, so it and
        // any other holder of this shared reply see level 1.
        if (callback) callback(rsp);
        NotifyGetAllianceWonderDetailInfo();
      },
      std::move(failed));
}

void HubWorldWonder::ReqGetWonderInfoByFOType(
    FieldObjType type, ReplyCallback<pc::RspGetWonderInfoByFOType_data> callback) {
  pc::ReqGetWonderInfoByFOType_data req;
  req.FOType = U16(type);
  Send(req, [this, callback = std::move(callback)](
                const std::shared_ptr<pc::RspGetWonderInfoByFOType_data>& rsp) {
    NotifyUpdateWonderBuildingAlliance(field::List(rsp->WonderInfoList));
    if (callback) callback(rsp);
  });
}

// Also serves as the reload after a guardian is set or cleared: called without a callback, it
// still passes the new list to the views.
void HubWorldWonder::ReqGetWonderGuardianInfoByFOType(
    FieldObjType type, ReplyCallback<pc::RspGetWonderGuardianInfoByFOType_data> callback) {
  pc::ReqGetWonderGuardianInfoByFOType_data req;
  req.FOType = U16(type);
  Send(req, [this, callback = std::move(callback)](
                const std::shared_ptr<pc::RspGetWonderGuardianInfoByFOType_data>& rsp) {
    const auto& list = field::List(rsp->WonderGuardianInfoList);
    Notify([&](core::GameNotification& v) { v.OnUpdateWonderGuardianData(list); });
    if (callback) callback(rsp);
  });
}

void HubWorldWonder::ReqSetWonderGuardian(FieldObjType type,
                                          nDataTables::WonderObjGuardianType guardian,
                                          const std::string& lordUUID) {
  pc::ReqSetWonderGuardian_data req;
  req.FOType = U16(type);
  req.WOGType = static_cast<uint16_t>(guardian);
  req.LordUUID = lordUUID;
  // The posts change only on the server; the views hear the list asked again.
  Send(req, [this, type](const std::shared_ptr<pc::RspSetWonderGuardian_data>&) {
    ReqGetWonderGuardianInfoByFOType(type);
  });
}

// Names only the kind and the post, not the lord holding it. As with setting a guardian, the
// reply's content is unused and the list is asked again.
void HubWorldWonder::ReqClearWonderGuardian(FieldObjType type,
                                            nDataTables::WonderObjGuardianType guardian) {
  pc::ReqClearWonderGuardian_data req;
  req.FOType = U16(type);
  req.WOGType = static_cast<uint16_t>(guardian);
  Send(req, [this, type](const std::shared_ptr<pc::RspClearWonderGuardian_data>&) {
    ReqGetWonderGuardianInfoByFOType(type);
  });
}

// The page goes into Offset unchanged, and the popups below start with 0. The reply goes only to
// the callback; no view is notified.
void HubWorldWonder::ReqGetWonderHistoryPage(
    FieldObjType type, int64_t page,
    ReplyCallback<pc::RspGetWonderHistoryPageByFOType_data> callback) {
  pc::ReqGetWonderHistoryPageByFOType_data req;
  req.FOType = U16(type);
  req.Offset = page;
  Send(req, std::move(callback));
}

void HubWorldWonder::ReqGetWonderHistoryPage(
    int64_t page, ReplyCallback<pc::RspGetWonderHistoryPage_data> callback) {
  pc::ReqGetWonderHistoryPage_data req;
  req.Offset = page;
  Send(req, std::move(callback));
}

// Count and IsCompleted cover the whole list, while WonderInfo is only the entry owned by
// `allianceUUID`. For example, three entries of which another alliance's one is completed give
// Count 3 and IsCompleted true, even if the given alliance is still building or absent. An empty
// list gives Count 0 and IsCompleted false.
pc::WonderInfoForAllianceView HubWorldWonder::BuildWonderView(
    FieldObjType type, const std::vector<pc::AllianceWonderInfo>& list,
    const std::string& allianceUUID) {
  pc::WonderInfoForAllianceView view;
  view.FOType = U16(type);
  view.Count = static_cast<int32_t>(list.size());
  view.IsCompleted =
      std::any_of(list.begin(), list.end(), [](const auto& w) { return Completed(w.StateType); });
  const auto owner = std::find_if(list.begin(), list.end(), [&](const auto& w) {
    return w.OwnerAllianceUUID.value_or("") == allianceUUID;
  });
  // Without an entry of that alliance WonderInfo stays unset, so readers of the view must expect
  // that. The entry is copied and does not depend on the reply's list.
  if (owner != list.end()) view.WonderInfo = std::make_shared<pc::AllianceWonderInfo>(*owner);
  return view;
}

void HubWorldWonder::OpenPopup_WonderDetailInfoPopup(FieldObjType type) {
  auto view = MyWonderView(type);
  // Without my alliance's view of that kind, build one from the alliances building it.
  if (!view) {
    // The overload asks for the building alliances itself and opens the popup from its own
    // callbacks, so nothing more may be opened here.
    OpenPopup_WonderDetailInfoPopup(type, MyAllianceUUID());
    return;
  }
  // The flag decides what the popup's second argument holds: guardians for a completed wonder,
  // building alliances otherwise. As both travel in a std::any, the popup has to pick its cast by
  // the same flag.
  if (view->IsCompleted) {
    ReqGetWonderGuardianInfoByFOType(
        type, [view](const std::shared_ptr<pc::RspGetWonderGuardianInfoByFOType_data>& rsp) {
          field::OpenPopup(HubPopup::WonderDetailInfo,
                           {std::any(view), std::any(field::List(rsp->WonderGuardianInfoList))});
        });
    return;
  }
  ReqGetWonderInfoByFOType(
      type, [view](const std::shared_ptr<pc::RspGetWonderInfoByFOType_data>& rsp) {
        field::OpenPopup(HubPopup::WonderDetailInfo,
                         {std::any(view), std::any(field::List(rsp->WonderInfoList))});
      });
}

// Takes one request while the wonder is being built and two once it is completed, because
// completion is known only from the first reply. With one entry in the Building state the popup
// opens at once; with one entry above that state the guardians are asked first.
void HubWorldWonder::OpenPopup_WonderDetailInfoPopup(FieldObjType type,
                                                     const std::string& allianceUUID) {
  ReqGetWonderInfoByFOType(
      type,
      [this, type, allianceUUID](const std::shared_ptr<pc::RspGetWonderInfoByFOType_data>& rsp) {
        const auto& list = field::List(rsp->WonderInfoList);
        // Held by shared_ptr so that the view built from this reply lives on until the guardian
        // reply arrives and is then handed to the popup.
        auto view = std::make_shared<pc::WonderInfoForAllianceView>(
            BuildWonderView(type, list, allianceUUID));
        if (!view->IsCompleted) {
          field::OpenPopup(HubPopup::WonderDetailInfo, {std::any(view), std::any(list)});
          return;
        }
        ReqGetWonderGuardianInfoByFOType(
            type,
            [view](const std::shared_ptr<pc::RspGetWonderGuardianInfoByFOType_data>& guardians) {
              field::OpenPopup(
                  HubPopup::WonderDetailInfo,
                  {std::any(view), std::any(field::List(guardians->WonderGuardianInfoList))});
            });
      });
}

// Opens with page 0 of this kind's history; the kind goes along as the first argument, ahead of
// the entries.
void HubWorldWonder::OpenPopup_WondersHistoryPopup(FieldObjType type) {
  ReqGetWonderHistoryPage(
      type, 0, [type](const std::shared_ptr<pc::RspGetWonderHistoryPageByFOType_data>& rsp) {
        field::OpenPopup(HubPopup::WonderHistory,
                         {std::any(type), std::any(field::List(rsp->WonderHistoryInfoList))});
      });
}

// The alliance's wonder views are refreshed before the history is asked, so the popup opens after
// both replies. If the first reply carries an error, its `done` is not run and the popup does not
// open.
void HubWorldWonder::OpenPopup_WondersOverallInfoPopup() {
  ReqGetAllianceFieldObjInfo([this] {
    ReqGetWonderHistoryPage(0, [](const std::shared_ptr<pc::RspGetWonderHistoryPage_data>& rsp) {
      field::OpenPopup(HubPopup::WonderOverallInfo,
                       {std::any(field::List(rsp->WonderHistoryInfoList))});
    });
  });
}

void HubWorldWonder::ReqGetAllianceFieldObjInfo(
    core::voidDelegate done, net::SendType sendType,
    std::function<void(nDataTables::ErrorCode)> failed) {
  Send(
      pc::ReqGetAllianceFieldObjInfo_data{},
      [done = std::move(done), failed = std::move(failed)](
          const std::shared_ptr<pc::RspGetAllianceFieldObjInfo_data>& rsp) {
        // An error reply leaves the cached alliance data as it was and runs `failed` instead of
        // `done`; at most one of the two runs for a reply.
        if (rsp->Error != nDataTables::ErrorCode::EC_None) {
          if (failed) failed(rsp->Error);
          return;
        }
        // A reference to the global pointer, so the object created on the next line becomes the
        // shared alliance info and not a local one.
        auto& alliance = core::GameData::MyAllianceInfo;
        if (!alliance) alliance = std::make_shared<core::cMyAllianceInfo>();
        // With a live GameRoutine the reply goes through its own handler; without one it is put
        // straight into the alliance info, which the line above has made sure exists.
        if (GameRoutine::HasInstance()) {
          GameRoutine::instance()->RspGetAllianceFieldObjInfo(rsp);
        } else {
          alliance->rspGetAllianceFieldObjInfo_data = rsp;
        }
        // Comes after the reply has been handed over, because callers such as the overall popup
        // and the state push go on from the refreshed data.
        if (done) done();
      },
      sendType);
}

void HubWorldWonder::OnNotiChangeWonderState(const pc::NotiChangeWonderState_data& noti) {
  const auto type = static_cast<FieldObjType>(noti.FOType);
  // Absent initials and names are passed on as empty strings, so the texts can be built from a
  // partly filled push.
  const std::string owner = rules::GameUtils::GetAllianceInitialWithText(
      noti.OwnerAllianceInitial.value_or(""), noti.OwnerAllianceName.value_or(""));
  const std::string lord = rules::GameUtils::GetAllianceInitialWithText(
      noti.LordAllianceInitial.value_or(""), noti.LordAllianceName.value_or(""));
  const std::string name = rules::GameUtils::GetFieldObjectName(type);
  // Picks only the toast. Action 6 also names the lord's alliance, 5 and 2 name just the owner and
  // the wonder, and other values show none, yet all of them go on to the completion step below.
  switch (noti.ActionType) {
    case 6:
      OpenNotifyPopup(rules::LocalText("String_UI_Field", 7, owner, name, lord));
      break;
    case 5:
      OpenNotifyPopup(rules::LocalText("String_UI_Field", 8, owner, name));
      break;
    case 2:
      OpenNotifyPopup(rules::LocalText("String_UI_Field", 6, owner, name));
      break;
    default:
      break;
  }
  auto complete = [this, type] { Self().NotifyCompleteWonder(type); };
  // In an alliance the completion is announced only after its wonder views were fetched again, so
  // listeners do not read the old ones; an error reply leaves it unannounced. Outside an alliance
  // it is announced at once.
  if (field::InAlliance())
    ReqGetAllianceFieldObjInfo(std::move(complete));
  else
    complete();
}

void HubWorldWonder::NotifyGetAllianceWonderDetailInfo() {}

// Called for each by-kind reply without looking at its size, so listeners also receive an empty
// list.
void HubWorldWonder::NotifyUpdateWonderBuildingAlliance(
    const std::vector<pc::AllianceWonderInfo>& list) {
  Notify([&](core::GameNotification& v) { v.OnUpdateWonderBuildingAlliance(list); });
}

}  // namespace routine
