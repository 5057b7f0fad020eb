// What the network error popup needs of the login screen: once the player has answered the
// error, the screen accepts input again. The login screen's view implements it; the popup finds
// it on the current state's view object (ui/Popups.cpp).
#pragma once

namespace ui {

class LoginErrorState {
 public:
  virtual ~LoginErrorState() = default;
  virtual void CancelLoginNetworkLoading() = 0;
};

}  // namespace ui
