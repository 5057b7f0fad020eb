// World-treasure requests: every reply is stored and announced before the caller's own work.
#include "routine/world/HubWorldTreasure.h"

#include "core/GameData.h"
#include "core/QuestEventHolders.h"
#include "core/services/Services.h"
#include "core/services/WorldViews.h"
#include "protocol/BattleRecords.h"
#include "protocol/NotificationRecords.h"
#include "protocol/WorldContentCommands.h"
#include "routine/HubSend.h"
#include "routine/world/HubWorldSkill.h"
#include "rules/alliance/AlliancePrivileges.h"
#include "rules/field/WorldTreasureRules.h"
#include "rules/text/LocalText.h"

namespace routine {

namespace pc = packet_client2continent;

// Asks the server for the world treasures' state and their history, and turns replies and pushes
// into notifications, popups and toasts. ReqGetWorldTreasureInfo is the shared path: the treasure
// popup and the two push handlers do their work in its `done`, after the new state has been
// announced. History pages are not stored here; they go to the listeners and to the caller's
// callback.
void HubWorldTreasure::ReqGetWorldTreasureInfo(net::SendType sendType, core::voidDelegate done) {
  Send(
      pc::ReqGetWorldTreasureInfo_data{},
      [this, done = std::move(done)](const std::shared_ptr<pc::RspGetWorldTreasureInfo_data>& rsp) {
        if (auto& data = core::GameData::WorldTreasureData) data->RspGetWorldTreasureInfo = rsp;
        NotifyUpdateWorldtreasureInfo();
        if (done) done();
      },
      sendType);
}

// The request is captured by value so that the callback gets it back with the reply and can tell
// which offset was answered.
void HubWorldTreasure::ReqGetWorldTreasureHistory(int64_t offset, core::NetworkCallBack callback,
                                                  net::SendType sendType) {
  pc::ReqGetWorldTreasureHistory_data req;
  req.Offset = offset;
  Send(
      req,
      [this, req, callback = std::move(callback)](
          const std::shared_ptr<pc::RspGetWorldTreasureHistory_data>& rsp) {
        // Only an error-free page is announced, while the callback below runs in both cases. A
        // page without a list is announced as an empty one.
        if (rsp->Error == nDataTables::ErrorCode::EC_None)
          NotifyOnAddWorldTreasureHistory(
              rsp->Historys.value_or(std::vector<pc::WorldTreasureHistoryInfo>{}));
        // Both arguments hold a shared_ptr inside the std::any, so a receiver has to cast to
        // exactly that shared_ptr type, as OpenWorldTreasureHistoryPopup does.
        if (callback)
          callback(std::any(std::make_shared<pc::ReqGetWorldTreasureHistory_data>(req)),
                   std::any(rsp));
      },
      sendType);
}

void HubWorldTreasure::OpenWorldTreasurePopup() {
  ReqGetWorldTreasureInfo(net::SendType::None, [] {
    if (auto* views = core::services::Get<core::services::WorldViews>()) views->OpenWorldTreasure();
  });
}

void HubWorldTreasure::OpenWorldTreasureHistoryPopup() {
  ReqGetWorldTreasureHistory(0, [](const std::any&, const std::any& rsp) {
    // The pointer form of any_cast gives null on another type instead of throwing; the check below
    // also covers a held pointer that is itself null.
    const auto* reply = std::any_cast<std::shared_ptr<pc::RspGetWorldTreasureHistory_data>>(&rsp);
    auto* views = core::services::Get<core::services::WorldViews>();
    if (!views || !reply || !*reply) return;
    views->OpenWorldTreasureRecord(
        (*reply)->Historys.value_or(std::vector<pc::WorldTreasureHistoryInfo>{}));
  });
}

void HubWorldTreasure::OnNotiTakeWorldTreasure(const pc::NotiTakeWorldTreasure_data& noti) {
  // The fields are copied out because the work below runs when the reply arrives, and `noti` is
  // only a reference from the caller.
  const uint16_t type = noti.WorldTreasureType;
  const bool byField = noti.IsByField;
  const std::string oldOwner = rules::GameUtils::GetAllianceInitialWithText(
      noti.OldOwnerAllianceInitial.value_or(""), noti.OldOwnerLordNickname.value_or(""));
  ReqGetWorldTreasureInfo(net::SendType::None, [this, type, byField, oldOwner] {
    if (auto* views = core::services::Get<core::services::WorldViews>())
      views->OpenWorldTreasureTaken(type, oldOwner);
    const std::string name = rules::GameUtils::GetWorldTreasureNameString(
        static_cast<nDataTables::WorldTreasureType>(type));
    // A take by field names just the treasure (text 18); otherwise text 19 names the old owner
    // first, then the treasure.
    OpenNotifyPopup(byField ? rules::LocalText("String_UI_WorldTreasure", 18, name)
                            : rules::LocalText("String_UI_WorldTreasure", 19, oldOwner, name));
    As<HubWorldSkill>().ReqGetWorldTreasureSkillCoolTimeInfo();
  });
}

void HubWorldTreasure::OnNotiStartWorldTreasureContent(
    const pc::NotiStartWorldTreasureContent_data&) {
  ReqGetWorldTreasureInfo(net::SendType::None, [this] {
    OpenNotifyPopup(rules::LocalText("String_UI_WorldTreasure", 17));
  });
}

void HubWorldTreasure::NotifyUpdateWorldtreasureInfo() {
  Notify([](core::GameNotification& v) { v.OnUpdateWorldtreasureInfo(); });
}

void HubWorldTreasure::NotifyOnAddWorldTreasureHistory(
    const std::vector<pc::WorldTreasureHistoryInfo>& list) {
  Notify([&](core::GameNotification& v) { v.OnAddWorldTreasureHistory(list); });
}

}  // namespace routine
