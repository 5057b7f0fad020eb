// The network's debug lines: one coloured line per request, reply and notification (only while
// both the debug log and the network debug switch are on), and the timing of the login phase's
// requests. Records are described through their descriptors, which leave secret fields out; raw
// login-server texts are scrubbed before they are written.
//
//   net::NetDebugLog log;
//   log.DebugNetwork(true, NetworkType::Continent, base::RecordToLogText(desc, rec), tid,
//                    "Login", {"retry", "0", "subConnection", "None"}, tick, time);
//   log.SaveLoginDebug(true, CommandID::Login, now, 0, tid);
//   log.ShowLoginDebug();
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "net/NetDefine.h"
#include "protocol/Commands.h"

namespace net {

class NetDebugLog {
 public:
  struct LoginLog {
    packet_client2continent::CommandID commandID{};
    uint16_t tid = 0;
    float startSec = 0;
    float endSec = 0;
  };

  // Whether DebugNetwork writes anything (callers skip building its data when not).
  static bool Enabled();
  // The changed-data flags of a notification for the log: each set bit's ChangeDataFlag name
  // (or its number where no member has it) followed by " , ", lowest bit first; "" for 0.
  static std::string ChangeDataFlagLog(uint64_t flags);
  static const char* GetDebugNetworkColor(bool request, NetworkType networkType);
  // The line DebugNetwork writes.
  static std::string BuildLine(bool request, NetworkType networkType, std::string_view data,
                               uint16_t tid, std::string_view packetType,
                               std::initializer_list<std::string_view> extra, int64_t serverTick,
                               int64_t serverTime);
  static void DebugNetwork(bool request, NetworkType networkType, std::string_view data,
                           uint16_t tid, std::string_view packetType,
                           std::initializer_list<std::string_view> extra, int64_t serverTick,
                           int64_t serverTime);

  // Send side (request true, with startSec) or reply side (with endSec). Nothing once the login
  // has completed.
  void SaveLoginDebug(bool request, packet_client2continent::CommandID command, float startSec,
                      float endSec, uint16_t tid);
  // The summary: every login-phase request with its times, and the total.
  std::string LoginDebugText() const;
  void ShowLoginDebug() const;
  void Clear() { loginLogList.clear(); }

  std::vector<LoginLog> loginLogList;
};

}  // namespace net
