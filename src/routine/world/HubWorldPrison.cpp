// The prison requests. The two list screens replace each other, and a single release keeps the
// slot of the prisoner chosen last, whatever list refresh came in between.
#include "routine/world/HubWorldPrison.h"

#include <string>

#include "core/services/Services.h"
#include "core/services/WorldViews.h"
#include "protocol/BattleRecords.h"
#include "protocol/WorldContentCommands.h"
#include "routine/HubAccess.h"
#include "routine/HubNet.h"
#include "routine/HubSend.h"
#include "rules/hero/HeroAndArtifact.h"
#include "rules/text/LocalText.h"
#include "rules/town/SpiritsAndNation.h"
#include "widgets/Markup.h"

namespace routine {

namespace pc = packet_client2continent;
using core::services::WorldPopup;

namespace {

// May return null when no views service is registered, so callers test the pointer before using
// it.
core::services::WorldViews* Views() { return core::services::Get<core::services::WorldViews>(); }

void ClosePopup(WorldPopup popup) {
  if (auto* views = Views()) views->ClosePopup(popup);
}

std::string GreatmanName(const pc::PrisonerInfo& prisoner) {
  return rules::GameUtils::GetGreatmanName(
      static_cast<nDataTables::GreatManType>(prisoner.GreatmanType));
}

// The OK popup of both confirmations; OK closes it (the popup does) and then sends.
void Confirm(const std::string& text, core::voidDelegate onOk) {
  // Without a popup service the question is never shown and onOk is dropped, so neither release
  // request is sent.
  auto* ui = core::services::Get<core::services::HubPopups>();
  if (!ui) return;
  ui->OpenOkPopup(rules::LocalText("String_UI_OK", 50007), text,
                  rules::LocalText("String_UI_OK", 50009), std::move(onOk));
}

}  // namespace

void HubWorldPrison::OpenUI_PrisonerInfoList() {
  Send(pc::ReqGetPrisonerInfoList_data{},
       [this](const std::shared_ptr<pc::RspGetPrisonerInfoList_data>& rsp) {
         OpenUI_PrisonerInfoListCB(*rsp);
       });
}

// The history screen is closed first because the two lists replace each other. A reply without a
// list still opens the screen, with zero prisoners.
void HubWorldPrison::OpenUI_PrisonerInfoListCB(const pc::RspGetPrisonerInfoList_data& rsp) {
  ClosePopup(WorldPopup::PrisonerHistoryList);
  if (auto* views = Views())
    views->OpenPrisonerInfoList(rsp.PrisonerInfoList.value_or(std::vector<pc::PrisonerInfo>{}));
}

// Refreshes the list through a notification and opens no screen, unlike OpenUI_PrisonerInfoList.
void HubWorldPrison::ReqGetPrisonerInfoList(core::voidDelegate applied, net::SendType sendType) {
  Send(
      pc::ReqGetPrisonerInfoList_data{},
      [this,
       applied = std::move(applied)](const std::shared_ptr<pc::RspGetPrisonerInfoList_data>& rsp) {
        // On an error the listeners keep the list they have, and applied is not called; a caller
        // can therefore take applied as a sign of success.
        if (rsp->Error != nDataTables::ErrorCode::EC_None) return;
        NotifyOnUpdatePrisonerInfoList(
            rsp->PrisonerInfoList.value_or(std::vector<pc::PrisonerInfo>{}));
        // Runs after the notification has been issued, so the caller's follow-up step comes behind
        // the new list.
        if (applied) applied();
      },
      sendType);
}

void HubWorldPrison::ReqAllReleasedPrisoner() {
  Send(pc::ReqAllReleasedPrisoner_data{},
       [this](const std::shared_ptr<pc::RspAllReleasedPrisoner_data>&) {
         NotifyOnReleaseAllPrisoner();
       });
}

void HubWorldPrison::ReqReleasePrisonerBySlot() {
  // Nothing is sent until a confirmation popup has stored a prisoner.
  if (!prisonerInfo) return;
  pc::ReqReleaseImprisonmentBySlot_data req;
  req.Slot = prisonerInfo->PrisonerSlotIndex;
  // The reply speaks of the prisoner this request released, not of one chosen meanwhile.
  Send(req, [this, prisoner = prisonerInfo](
                const std::shared_ptr<pc::RspReleaseImprisonmentBySlot_data>&) {
    // The captured pointer keeps the released prisoner alive even if the member is replaced.
    // Release slot 2, choose slot 5 before the reply arrives, and the message and event still
    // concern slot 2.
    RspReleasePrisonerBySlot(*prisoner);
  });
}

void HubWorldPrison::RspReleasePrisonerBySlot(const pc::PrisonerInfo& prisoner) {
  NotifyOnReleasePrisoner(prisoner);
  ClosePopup(WorldPopup::PrisonerManage);
  // The owner's nickname is escaped so that markup characters in it appear as plain text.
  OpenNotifyPopup(
      rules::LocalText("String_UI_Prison", 20013,
                       widgets::EscapeMarkup(rules::GameUtils::GetGreatmanOwnerNickname(prisoner)),
                       GreatmanName(prisoner)));
}

void HubWorldPrison::OpenUI_PrisonerHistoryList() {
  pc::ReqGetPrisonHistory_data req;
  // The screen opens on page 0; later pages come through ReqGetPrisonHistory, which announces them
  // to listeners and leaves the screen open.
  req.Page = 0;
  Send(req, [this](const std::shared_ptr<pc::RspGetPrisonHistory_data>& rsp) {
    OpenUI_PrisonerHistoryListCB(*rsp);
  });
}

void HubWorldPrison::OpenUI_PrisonerHistoryListCB(const pc::RspGetPrisonHistory_data& rsp) {
  ClosePopup(WorldPopup::PrisonerInfoList);
  if (auto* views = Views())
    views->OpenPrisonerHistoryList(
        rsp.TownPrisonResultList.value_or(std::vector<pc::TownPrisonResult>{}));
}

void HubWorldPrison::ReqGetPrisonHistory(int32_t page, core::voidDelegate onFailed) {
  pc::ReqGetPrisonHistory_data req;
  req.Page = page;
  // The refusal reaches us too, so the screen can ask for the page again; the common error action
  // still tells the player.
  Send(
      req,
      [this,
       onFailed = std::move(onFailed)](const std::shared_ptr<pc::RspGetPrisonHistory_data>& rsp) {
        // This send type turns the common error action off, so IsError is called by hand here. The
        // return keeps a refused page from being announced as an empty one.
        if (rsp->Error != nDataTables::ErrorCode::EC_None) {
          if (HubNet* road = HubNet::Current())
            road->IsError(pc::CommandID::GetPrisonHistory, rsp->Error);
          if (onFailed) onFailed();
          return;
        }
        NotifyOnAddPrisonerHistory(
            rsp->TownPrisonResultList.value_or(std::vector<pc::TownPrisonResult>{}));
      },
      net::SendType::NotUseCommonErrorAction);
}

// The count only feeds the stored member and the question: with 3 the text receives "3", while the
// request itself carries no number.
void HubWorldPrison::OpenOkPupupForReleaseAllPrisoner(int32_t count) {
  prisonerListCount = count;
  Confirm(rules::LocalText("String_UI_OK", 50008, std::to_string(count)), [] {
    // The hub is looked up when OK is pressed, not captured, since the popup may still be open
    // after the hub is gone.
    if (HubExists()) Hub<HubWorldPrison>()->ReqAllReleasedPrisoner();
  });
}

// Copies the prisoner, so the choice stays valid when the caller's list is refreshed or destroyed.
void HubWorldPrison::OpenOkPopupForReleasePrisonerBySlot(const pc::PrisonerInfo& prisoner) {
  OpenOkPopupForReleasePrisonerBySlot(std::make_shared<pc::PrisonerInfo>(prisoner));
}

void HubWorldPrison::OpenOkPopupForReleasePrisonerBySlot(
    std::shared_ptr<pc::PrisonerInfo> prisoner) {
  // A null prisoner leaves the earlier choice untouched and opens no popup.
  if (!prisoner) return;
  // Must be stored before Confirm: the text below reads the member, the parameter is empty after
  // the move, and the OK handler takes the slot from the member.
  prisonerInfo = std::move(prisoner);
  Confirm(rules::LocalText(
              "String_UI_OK", 50010,
              widgets::EscapeMarkup(rules::GameUtils::GetGreatmanOwnerNickname(*prisonerInfo)),
              GreatmanName(*prisonerInfo)),
          [] {
            if (HubExists()) Hub<HubWorldPrison>()->ReqReleasePrisonerBySlot();
          });
}

void HubWorldPrison::NotifyOnUpdatePrisonerInfoList(const std::vector<pc::PrisonerInfo>& list) {
  Notify([&](core::GameNotification& v) { v.OnUpdatePrisonerInfoList(list); });
}

void HubWorldPrison::NotifyOnReleaseAllPrisoner() {
  Notify([](core::GameNotification& v) { v.OnReleaseAllPrisoner(); });
}

void HubWorldPrison::NotifyOnReleasePrisoner(const pc::PrisonerInfo& prisoner) {
  Notify([&](core::GameNotification& v) { v.OnDeletePrisoner(prisoner); });
}

// Carries the entries of one page, not the whole history, so listeners add them to what they
// already hold.
void HubWorldPrison::NotifyOnAddPrisonerHistory(const std::vector<pc::TownPrisonResult>& list) {
  Notify([&](core::GameNotification& v) { v.OnAddPrisonerHistory(list); });
}

}  // namespace routine
