// Notices, push settings, the trace log, the review prompt and the working list.
// A family of the request hub: GameRoutine derives from it, so its members read as
// GameRoutine::Name. Main thread only.
#pragma once

#include "base/Enum.h"
#include "routine/HubCore.h"

namespace routine {

// clang-format off
// The platform's log message kinds, as LogCallback receives them.
#define ROUTINE_ENUM_LogType(X) \
  X(Error, 0) \
  X(Assert, 1) \
  X(Warning, 2) \
  X(Log, 3) \
  X(Exception, 4)
CLIENT_ENUM(LogType, int32_t, ROUTINE_ENUM_LogType)
// clang-format on

class HubNotices : public virtual HubCore {
 public:
  using LogType = routine::LogType;

  ~HubNotices();
  void ReqGetNoticeList();
  void RspGetNoticeList(const std::shared_ptr<packet_client2continent::RspGetNoticeList_data>& rsp);
  void ReqSetLordPushConfigGroup(const packet_client2continent::PushConfigGroupInfo& config);
  void LogCallback(const std::string& condition, const std::string& stackTrace, LogType type);
  // Makes LogCallback a receiver of the engine's log lines (developer builds); lines written on
  // other threads are left out, since the hub is main-thread only.
  void RegisterLogCallback();
  void ReqAdminTraceLog(const std::string& condition, const std::string& stackTrace, LogType type);
  void OpenUI_ReviewInduce();
  // The game's page in the application store, in the device's browser (http and https only).
  void OpenMarketPage();
  void AddWorkingListNotiCount(nDataTables::WorkinglistNotiCountType type);
  void MinusWorkingListNotiCount(nDataTables::WorkinglistNotiCountType type);
  void NotiOnChangeWorkingListCount();

 private:
  bool inLogCallback_ = false;
  int logListener_ = -1;
};

}  // namespace routine
