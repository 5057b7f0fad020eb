// What the network manager needs of the UI manager: the game state, the three popups it
// opens and closes itself (connection indicator, network error, SDK error), the popups its error
// actions open, the input block and the restart.
//
//   auto* ui = core::services::Get<core::services::NetworkPopups>();
//   if (ui && !ui->IsPopupOpen(NetPopup::NetworkError)) ui->OpenPopup(NetPopup::ConnectIndicator);
//   ui->OpenNetworkErrorPopup(text, [] { ... });   // false when it could not be opened
#pragma once

#include <cstdint>
#include <string>

#include "core/Delegates.h"

namespace core::services {

// The game states of the UI manager.
enum class NetGameState { None, GameStart, Title, Login, MyTown, Field, WorldConquest };
// The state changes the network and the start-up ask for.
enum class NetStateChange { Restart, MyTown, Field, Login };
// The popups the network layer opens, closes or asks about.
enum class NetPopup {
  ConnectIndicator,
  NetworkError,
  SdkError,
  GoldPackageShop,
  InventoryShop,
  SignAccount,
};

class NetworkPopups {
 public:
  virtual ~NetworkPopups() = default;

  virtual NetGameState CurrentGameState() const = 0;
  virtual void ChangeGameState(NetStateChange change) = 0;

  virtual bool IsPopupOpen(NetPopup popup) const = 0;
  virtual void OpenPopup(NetPopup popup) = 0;
  virtual void ClosePopup(NetPopup popup) = 0;
  virtual void CloseAllPopups() = 0;
  // The network error popup with this text; `ok` (may be empty) runs when OK or back is
  // pressed. False when the popup could not be opened.
  virtual bool OpenNetworkErrorPopup(const std::string& text, core::voidDelegate ok) = 0;
  // The popup that asks the player to report a problem.
  virtual void OpenPlzReportPopup() = 0;
  // The maintenance notice with its window in server ticks.
  virtual void OpenServerCheckPopup(int64_t startTime, int64_t endTime) = 0;

  virtual bool IsInputBlocked() const = 0;
  virtual void SetInputBlocked(bool blocked) = 0;
};

}  // namespace core::services
