/*
 * Looks a server error up in the error tables and carries out what its row says.
 * UseCommonErrorAction and UseWorldErrorAction differ in the table and text sheet they use and in
 * what they do with an unlisted error, but both show either a toast or a popup for most rows.
 * ErrorActionCallback is the second half: it runs later, when the popup's OK is pressed, and turns
 * the row's action into calls on the popups or the hub. Nothing is kept between calls; the
 * services are fetched afresh at each step.
 */
#include "net/NetworkErrorActionManager.h"

#include "base/Format.h"
#include "core/Debug.h"
#include "core/GameData.h"
#include "core/services/Localization.h"
#include "core/services/NetworkHub.h"
#include "core/services/NetworkPopups.h"
#include "core/services/Services.h"
#include "net/ErrorTables.h"
#include "net/NetworkServices.h"

namespace net {

namespace {

using core::services::NetPopup;
using core::services::NetStateChange;
using nDataTables::ErrorPopupActionType;
using nDataTables::InventoryLocationType;

using network_services::Hub;
using network_services::Ui;
const ErrorTables* Tables() { return core::services::Get<ErrorTables>(); }

void Toast(const std::string& text) {
  if (auto* hub = Hub()) hub->OpenNotifyPopup(text);
}

// A localized text whose placeholders do not fit the two arguments is shown as it stands; the
// exception must not escape into the handling of an error.
std::string FormatOrRaw(const std::string& format, const std::string& a, const std::string& b) {
  try {
    return base::Format(format, a, b);
  } catch (const base::FormatError&) {
    return format;
  }
}

}  // namespace

std::string NetworkErrorActionManager::Text(const char* sheet, int key) {
  auto* local = core::services::Get<core::services::Localization>();
  return local ? local->Get(sheet, key) : std::string();
}

// The indicator is closed before the popup opens. Without the popups service the method returns at
// once and `ok` is dropped without being run.
void NetworkErrorActionManager::ShowErrorPopup(const std::string& text, core::voidDelegate ok) {
  auto* ui = Ui();
  if (!ui) return;
  ui->ClosePopup(NetPopup::ConnectIndicator);
  if (!ui->OpenNetworkErrorPopup(text, std::move(ok))) ui->OpenPlzReportPopup();
}

// A listed error shows its own text: a toast has no OK button, so a toast row ends there, while
// other rows pass their action on to the popup. An error without a row, or a missing table, falls
// back to the text with key 0, filled with the names of the command and the error, and its OK does
// nothing further.
void NetworkErrorActionManager::UseCommonErrorAction(packet_client2continent::CommandID command,
                                                     nDataTables::ErrorCode errorCode) {
  core::Debug::Log("UseCommonErrorAction " + base::EnumName(command) + " " +
                   base::EnumName(errorCode));
  const ErrorTables* tables = Tables();
  std::optional<ErrorRow> row;
  if (tables) row = tables->FindContinentError(command, errorCode);
  if (row) {
    const std::string text = Text(kContinentErrorSheet, row->StringKey);
    if (row->ErrorPopupActionType == ErrorPopupActionType::EPAT_NotiPopup) {
      Toast(text);
      return;
    }
    // Copied out of the row because the lambda runs after this method has returned and the row is
    // gone.
    const ErrorPopupActionType action = row->ErrorPopupActionType;
    ShowErrorPopup(text, [action] { ErrorActionCallback(action); });
    return;
  }
  ShowErrorPopup(FormatOrRaw(Text(kContinentErrorSheet, 0), base::EnumName(command),
                             base::EnumName(errorCode)),
                 nullptr);
}

void NetworkErrorActionManager::UseWorldErrorAction(
    WorldPacketType packetType, packet_client2login::Client2LoginErrorCode error, int64_t startTime,
    int64_t endTime) {
  const ErrorTables* tables = Tables();
  std::optional<ErrorRow> row;
  if (tables) row = tables->FindWorldError(packetType, error);
  if (!row) {
    // The code's name is for the log; the player reads the sheet's own words for a failed login.
    core::Debug::Log("예상치 못한 에러 Error : " + base::EnumName(error) + " (" +
                     base::EnumName(packetType) + ")");
    // An unlisted login server error ends the application once the player presses OK, unlike an
    // unlisted error of the common path, whose popup carries no action.
    ShowErrorPopup(Text(kWorldErrorSheet, 0), [] {
      if (auto* hub = Hub()) hub->Quit();
    });
    return;
  }
  core::Debug::Log("에러액션1 " + base::EnumName(packetType) + " " + base::EnumName(error) + " " +
                   base::EnumName(row->ErrorPopupActionType));
  const std::string text = Text(kWorldErrorSheet, row->StringKey);
  switch (row->ErrorPopupActionType) {
    // The same row means two things. After the login has completed the game restarts; before it,
    // the server check popup opens with the start and end times. This is the only place those two
    // times are used, which is why the header gives them defaults of 0.
    case ErrorPopupActionType::EPAT_CheckUpdate:
      if (core::GameData::isLoginStateComplete) {
        if (auto* ui = Ui()) ui->ChangeGameState(NetStateChange::Restart);
      } else if (auto* ui = Ui()) {
        ui->OpenServerCheckPopup(startTime, endTime);
      }
      return;
    case ErrorPopupActionType::EPAT_NotiPopup:
      Toast(text);
      return;
    // The remaining rows wait for OK before they act. The action is again copied, so the lambda
    // does not refer to the local row.
    default: {
      const ErrorPopupActionType action = row->ErrorPopupActionType;
      ShowErrorPopup(text, [action] { ErrorActionCallback(action); });
      return;
    }
  }
}

// Runs when the popup is confirmed, possibly long after the error, so both services are looked up
// now and tested separately in each case. The Reset cases request fresh data from the server
// through the hub or reset it there, and the Go cases move the player to another screen.
void NetworkErrorActionManager::ErrorActionCallback(ErrorPopupActionType actionType) {
  core::Debug::Log("에러액션 " + base::EnumName(actionType));
  auto* ui = Ui();
  auto* hub = Hub();
  switch (actionType) {
    case ErrorPopupActionType::EPAT_None:
      if (ui) ui->ClosePopup(NetPopup::NetworkError);
      break;
    case ErrorPopupActionType::EPAT_CloseAPK:
      if (hub) hub->Quit();
      break;
    case ErrorPopupActionType::EPAT_Restart:
      if (ui) ui->ChangeGameState(NetStateChange::Restart);
      break;
    case ErrorPopupActionType::EPAT_GoBuyGoldCoin:
      if (ui) ui->OpenPopup(NetPopup::GoldPackageShop);
      break;
    case ErrorPopupActionType::EPAT_GoInventory:
      if (ui) ui->OpenPopup(NetPopup::InventoryShop);
      break;
    case ErrorPopupActionType::EPAT_GoTown:
      if (ui) ui->ChangeGameState(NetStateChange::MyTown);
      break;
    case ErrorPopupActionType::EPAT_GoField:
      if (ui) ui->ChangeGameState(NetStateChange::Field);
      break;
    // One request per location, since ReqInventory takes a single one; the four together refresh
    // the inventory, tickets, artifact fragments and slot materials.
    case ErrorPopupActionType::EPAT_ResetInventoryData:
      if (hub) {
        hub->ReqInventory(InventoryLocationType::ILT_Inventory);
        hub->ReqInventory(InventoryLocationType::ILT_Ticket);
        hub->ReqInventory(InventoryLocationType::ILT_ArtifactFragmentStoreroom);
        hub->ReqInventory(InventoryLocationType::ILT_SlotEquipmentMaterial);
      }
      break;
    case ErrorPopupActionType::EPAT_ResetWalletData:
      if (hub) hub->ReqWallet();
      break;
    case ErrorPopupActionType::EPAT_ResetStaminaData:
      if (hub) hub->ReqMyLordInfo();
      break;
    case ErrorPopupActionType::EPAT_GoToAppMarket:
      // The market page is asked for first; Quit comes last because it ends the application.
      if (hub) {
        hub->OpenMarketPage();
        hub->Quit();
      }
      break;
    case ErrorPopupActionType::EPAT_ResetTroopData:
      if (hub) hub->ReqTroopInTown();
      break;
    case ErrorPopupActionType::EPAT_ResetAllianceInfoData:
      if (hub) hub->ReqAllianceInfo();
      break;
    // The viewport is asked for only while the player is on the field; in another game state the
    // action does nothing.
    case ErrorPopupActionType::EPAT_UpdateViewPort:
      if (hub && ui && ui->CurrentGameState() == core::services::NetGameState::Field) {
        hub->ReqFieldViewport();
      }
      break;
    case ErrorPopupActionType::EPAT_CloseAllPopup:
      if (ui) ui->CloseAllPopups();
      break;
    case ErrorPopupActionType::EPAT_OpenLoginPopup:
      if (ui) ui->OpenPopup(NetPopup::SignAccount);
      break;
    case ErrorPopupActionType::EPAT_ResetPowerData:
      if (hub) hub->ResetPower();
      break;
    case ErrorPopupActionType::EPAT_ResetAccumAttendEventData:
      if (hub) hub->ReqAccumAttendEvent();
      break;
    case ErrorPopupActionType::EPAT_ResetAllianceAdmissionList:
      if (hub) hub->ReqAllianceAdmissionList();
      break;
    default:  // reconnect, gold package, toast and update rows do nothing here
      break;
  }
}

}  // namespace net
