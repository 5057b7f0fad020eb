// Turns server error codes into what the player sees and what happens next: the error tables
// give a localized text and an action; the text goes to a toast or to the network error popup,
// whose OK runs the action.
//
//   net::NetworkErrorActionManager::UseCommonErrorAction(CommandID::BuyAndUseItem, error);
//   net::NetworkErrorActionManager::UseWorldErrorAction(WorldPacketType::LoginByExtAuth, err,
//                                                       rsp.StartTime, rsp.EndTime);
//   net::NetworkErrorActionManager::ShowErrorPopup(text, ok);   // the network error popup
//
// Uses the services NetworkPopups, NetworkHub, Localization and ErrorTables; a missing one makes
// the matching step a no-op. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "core/Delegates.h"
#include "core/MonoSingleton.h"
#include "net/NetDefine.h"
#include "protocol/Commands.h"
#include "protocol/LoginServerRecords.h"
#include "tables/enums/SystemEnums.h"

namespace net {

// A manager of its own with no state: every operation is static, so the instance is only the
// one the singleton base makes.
class NetworkErrorActionManager : public core::MonoSingleton<NetworkErrorActionManager> {
 public:
  // Sheets of the texts.
  static constexpr const char* kContinentErrorSheet = "String_Explain_ContinentError";
  static constexpr const char* kWorldErrorSheet = "String_Explain_WorldError";
  static constexpr const char* kGetErrorSheet = "String_Explain_NetworkGetError";
  static constexpr const char* kNetworkErrorSheet = "String_Explain_NetworkError";

  static void UseCommonErrorAction(packet_client2continent::CommandID command,
                                   nDataTables::ErrorCode errorCode);
  static void UseWorldErrorAction(WorldPacketType packetType,
                                  packet_client2login::Client2LoginErrorCode error,
                                  int64_t startTime = 0, int64_t endTime = 0);
  static void ErrorActionCallback(nDataTables::ErrorPopupActionType actionType);

  // Closes the connection indicator and opens the network error popup with `text` and `ok`;
  // asks for the report popup when it cannot be opened.
  static void ShowErrorPopup(const std::string& text, core::voidDelegate ok);
  // The localized text of a sheet and key ("" without localization).
  static std::string Text(const char* sheet, int key);
};

}  // namespace net
