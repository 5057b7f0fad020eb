/*
 * Formats and writes the network debug lines, and keeps the timing of requests sent before the
 * login completes. DebugNetwork is the gate: it checks Enabled, then has BuildLine put the text
 * together with a colour chosen by channel and direction. The login timing is separate state:
 * SaveLoginDebug fills loginLogList as requests leave and replies arrive, and LoginDebugText turns
 * that list into the summary ShowLoginDebug writes.
 */
#include "net/NetDebugLog.h"

#include "base/Enum.h"
#include "base/Format.h"
#include "core/ApplicationData.h"
#include "core/Debug.h"
#include "core/GameData.h"
#include "tables/enums/SystemEnums.h"

namespace net {

bool NetDebugLog::Enabled() {
  return core::ApplicationData::bShowDebugNetwork && core::ApplicationData::bShowDebugLog();
}

// The two directions of a channel get different colours, so a request and its reply can be told
// apart at a glance. None falls to the default white.
const char* NetDebugLog::GetDebugNetworkColor(bool request, NetworkType networkType) {
  switch (networkType) {
    case NetworkType::Continent:
      return request ? "green" : "teal";
    case NetworkType::Login:
      return request ? "#DC00FF" : "#2800FF";
    case NetworkType::LoginGet:
      return request ? "#8700FF" : "#0080FF";
    case NetworkType::Notification:
      return request ? "#FFFFFF" : "#EBD100";
    default:
      return "#FFFFFF";
  }
}

std::string NetDebugLog::BuildLine(bool request, NetworkType networkType, std::string_view data,
                                   uint16_t tid, std::string_view packetType,
                                   std::initializer_list<std::string_view> extra,
                                   int64_t serverTick, int64_t serverTime) {
  std::string line = "<color=" + std::string(GetDebugNetworkColor(request, networkType)) + "> " +
                     base::EnumName(networkType) + " , " + (request ? "Req" : "Rsp") + " , " +
                     std::string(packetType) + " , TID : " + std::to_string(tid) +
                     " , ServerTick : " + std::to_string(serverTick) +
                     ", ServerTime : " + std::to_string(serverTime) + " ==> </color>\n";
  // The extra items are read as name and value in turn: an even index is followed by a colon, an
  // odd one by a comma. {"retry", "0"} becomes "retry : 0 , ".
  std::size_t i = 0;
  for (std::string_view e : extra) {
    line += e;
    line += (i % 2 == 0) ? " : " : " , ";
    ++i;
  }
  line += "Data : ";
  line += data;
  return line;
}

void NetDebugLog::DebugNetwork(bool request, NetworkType networkType, std::string_view data,
                               uint16_t tid, std::string_view packetType,
                               std::initializer_list<std::string_view> extra, int64_t serverTick,
                               int64_t serverTime) {
  if (!Enabled()) return;
  core::Debug::Log(
      BuildLine(request, networkType, data, tid, packetType, extra, serverTick, serverTime));
}

// The list only grows on the request side; a reply fills in the end time of the first entry with
// its tid. A reply that matches no entry adds nothing and leaves only a log line.
void NetDebugLog::SaveLoginDebug(bool request, packet_client2continent::CommandID command,
                                 float startSec, float endSec, uint16_t tid) {
  if (core::GameData::isLoginStateComplete) return;
  if (request) {
    loginLogList.push_back(LoginLog{command, tid, startSec, 0});
    return;
  }
  for (LoginLog& l : loginLogList) {
    if (l.tid == tid) {
      l.endSec = endSec;
      return;
    }
  }
  if (core::ApplicationData::bShowDebugLog()) {
    core::Debug::Log("Rsp " + base::EnumName(command) + " 리스폰스를 안 함...");
  }
}

std::string NetDebugLog::LoginDebugText() const {
  std::string text;
  double total = 0;
  for (const LoginLog& l : loginLogList) {
    const float took = l.endSec - l.startSec;
    text += "\n통신 패킷 : " + base::EnumName(l.commandID) +
            " , 시작시간 : " + base::ToString(base::FormatArg(l.startSec)) +
            " , 끝시간 : " + base::ToString(base::FormatArg(l.endSec)) +
            " , 걸린시간 : " + base::ToString(base::FormatArg(took));
    total += took;
  }
  return "통신 시간!!\n" + text +
         "\n최종걸린시간 : " + base::ToString(base::FormatArg(static_cast<float>(total)));
}

void NetDebugLog::ShowLoginDebug() const {
  if (!core::ApplicationData::bShowDebugLog()) return;
  core::Debug::Log(LoginDebugText());
}

std::string NetDebugLog::ChangeDataFlagLog(uint64_t flags) {
  std::string text;
  // The shift binds tighter than the mask, so each pass tests one bit. Flags of 5 (binary 101)
  // give the names of bits 0 and 2, each with the trailing separator.
  for (int bit = 0; bit < 64; ++bit) {
    if (!(flags >> bit & 1u)) continue;
    text += base::EnumName(static_cast<nDataTables::ChangeDataFlag>(bit));
    text += " , ";
  }
  return text;
}

}  // namespace net
