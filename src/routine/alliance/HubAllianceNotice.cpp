// The alliance notice and symbol.
#include "routine/alliance/HubAllianceNotice.h"

#include <memory>

#include "core/GameData.h"
#include "core/MyAllianceInfo.h"
#include "protocol/AdminCommands.h"
#include "protocol/AllianceCommands.h"
#include "protocol/AllianceRecords.h"
#include "routine/HubSend.h"
#include "routine/alliance/HubAllianceMembership.h"
#include "routine/alliance/HubAllianceSteps.h"
#include "routine/item/HubWallet.h"
#include "rules/text/LocalText.h"

namespace routine {

namespace {
namespace pc = packet_client2continent;

// The record that holds the notice text and, one level down, the alliance itself. Null while no
// alliance reply is held, so the reply handlers below test it before writing.
pc::MyAllianceInfo* HeldAllianceRecord() {
  const auto& mine = alliance_steps::Holder().MyAllianceInfo_data;
  return mine && mine->Info ? mine->Info.get() : nullptr;
}
}  // namespace

// The text is captured by value because the reply arrives after the caller's string may be gone.
// The record is written before the views are told, so they read the new notice. The popup and the
// refreshes run even when no record is held.
void HubAllianceNotice::ReqUpdateAllianceNotice(const std::string& notice) {
  pc::ReqUpdateAllianceNotice_data req;
  req.Notice = notice;
  Send(req, [this, notice](const std::shared_ptr<pc::RspUpdateAllianceNotice_data>&) {
    if (auto* mine = HeldAllianceRecord()) mine->MyAlNotice = notice;
    OpenNotifyPopup(rules::LocalText("String_UI_Alliance", 40123));
    As<HubAllianceMembership>().NotifyOnModifiedAllianceInfo();
    As<HubWallet>().UpdateWalletInfo();
  });
}

// The symbol lies one level deeper than the notice, in MyAlliance, so both pointers are tested
// before the write. The sent options replace the held list as a whole; they are not merged by
// option, so the caller must pass the complete symbol.
void HubAllianceNotice::ReqChangeAllianceSymbol(
    const std::vector<pc::AllianceSymbolOptionData>& optionList) {
  pc::ReqChangeAllianceSymbol_data req;
  req.Symbol = optionList;
  Send(req, [this, optionList](const std::shared_ptr<pc::RspChangeAllianceSymbol_data>&) {
    if (auto* mine = HeldAllianceRecord(); mine && mine->MyAlliance)
      mine->MyAlliance->Symbol = optionList;
    OpenNotifyPopup(rules::LocalText("String_UI_Alliance", 40123));
    NotifyChangeAllianceSymbol();
  });
}

void HubAllianceNotice::NotifyChangeAllianceSymbol() {
  Notify([](core::GameNotification& v) { v.OnChangeAllianceSymbol(); });
}
void HubAllianceNotice::NotifySelectAllianceSymbolColorList(
    nDataTables::AllianceSymbolValueType valueType) {
  Notify([valueType](core::GameNotification& v) { v.OnSelectAllianceSymbolColorList(valueType); });
}
// The list is captured by reference, not copied, so the caller's vector must stay alive and
// unchanged until the views have been called.
void HubAllianceNotice::NotifySelectAllianceSymbolShapeList(
    const std::vector<nDataTables::AllianceSymbolValueType>& valueList) {
  Notify([&valueList](core::GameNotification& v) { v.OnSelectAllianceSymbolShapeList(valueList); });
}
// Content and option type travel together in one event, so a view never sees one of them changed
// without the other.
void HubAllianceNotice::NotifySelectAllianceSymbolCategoryList(
    nDataTables::AllianceSymbolContentsType contentType,
    nDataTables::AllianceSymbolOptionType optionType) {
  Notify([=](core::GameNotification& v) {
    v.OnSelectAllianceSymbolCategoryList(contentType, optionType);
  });
}

}  // namespace routine
