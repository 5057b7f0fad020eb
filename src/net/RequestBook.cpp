#include "net/RequestBook.h"

#include <algorithm>

namespace net {

bool RequestInfoList::Add(uint16_t tid, std::any request, core::NetworkCallBack callback,
                          SendType sendType, NetworkType networkType, float sec) {
  return Add(tid, packet_client2continent::CommandID{}, std::move(request), std::move(callback),
             sendType, networkType, sec);
}

bool RequestInfoList::Add(uint16_t tid, packet_client2continent::CommandID command,
                          std::any request, core::NetworkCallBack callback, SendType sendType,
                          NetworkType networkType, float sec) {
  if (Find(tid)) return false;
  requestInfoList.push_back(RequestInfo{tid, std::move(request), std::move(callback), command,
                                        sendType, networkType, sec});
  return true;
}

RequestInfoList::RequestInfo* RequestInfoList::Find(uint16_t tid) {
  for (RequestInfo& info : requestInfoList) {
    if (info.tid == tid) return &info;
  }
  return nullptr;
}

bool RequestInfoList::Remove(uint16_t tid) {
  auto it = std::find_if(requestInfoList.begin(), requestInfoList.end(),
                         [tid](const RequestInfo& i) { return i.tid == tid; });
  if (it == requestInfoList.end()) return false;
  requestInfoList.erase(it);
  return true;
}

bool RequestInfoList::ExistIndicatorNetwork() const {
  return std::any_of(requestInfoList.begin(), requestInfoList.end(),
                     [](const RequestInfo& i) { return IsIndicatorSendType(i.sendType); });
}

void RequestInfoList::GetDelayedRetryTimeContinentRequest(float now, float waitSec,
                                                          std::vector<uint16_t>& out) const {
  out.clear();
  for (const RequestInfo& info : requestInfoList) {
    if (info.networkType == NetworkType::Continent && info.sec + waitSec < now) {
      out.push_back(info.tid);
    }
  }
}

}  // namespace net
