// The bookkeeping of requests that await replies: the TCP requests in flight (RemainReq, kept
// for a re-send), every awaited request of any channel (RequestInfoList, which the connection
// indicator follows) and the decoded replies waiting for their frame (RspTID).
//
//   net::RequestInfoList list;
//   list.Add(tid, CommandID::Login, request, callback, SendType::None, NetworkType::Continent);
//   if (RequestInfoList::RequestInfo* info = list.Find(tid)) info->CallBack(req, rsp);
//   list.ExistIndicatorNetwork();      // some awaited request shows the indicator
//   list.ForEach([](const RequestInfo& info) { ... });   // in the order added
//
// Main thread only. Adding, finding and removing take constant time (amortised) and never
// allocate once the lists have grown to their working size.
#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/Delegates.h"
#include "net/NetDefine.h"
#include "protocol/Client.h"

namespace net {

// A TCP request in flight, kept for a re-send after a reconnect.
struct RemainReq {
  uint16_t tid = 0;
  // How many reconnects have re-sent it.
  uint16_t retryCount = 0;
  packet_client2continent::CommandID packid{};
  protocol::AnyRecord request;
  core::NetworkCallBack callback;
  // Real time in seconds when it was sent.
  float startSec = 0;
  // A re-send keeps the send type and the connection choice of the first send.
  SendType sendType = SendType::None;
  NetworkClientType clientType = NetworkClientType::None;
  // The connection that carried it; a reply is taken only from that one.
  uint64_t connectionSerial = 0;
};

// A decoded reply waiting for dispatch.
struct RspTID {
  uint16_t tid = 0;
  protocol::AnyRecord res;
  nDataTables::ErrorCode errorType = nDataTables::ErrorCode::EC_None;
  packet_client2continent::CommandID packid{};
  // Made here for a request the link lost, not received.
  bool lost = false;
  // Made here for a reply that came but did not decode.
  bool unusable = false;
};

class RequestInfoList {
 public:
  struct RequestInfo {
    uint16_t tid = 0;
    std::any request;  // the std::shared_ptr of the request record (or of an HTTP request)
    core::NetworkCallBack callback;
    packet_client2continent::CommandID packid{};  // 0 for HTTP requests
    SendType sendType = SendType::None;
    NetworkType networkType = NetworkType::None;
    float sec = 0;  // real time in seconds when added
    // Unique per Add, so a caller can tell a reused tid from the request it remembers.
    uint64_t serial = 0;

    // Runs the callback when there is one.
    void CallBack(const std::any& req, const std::any& result) const {
      if (callback) callback(req, result);
    }
  };

  static constexpr std::size_t kTidCount = std::size_t{1} << 16;

  // False (nothing added) when the tid is already awaited.
  bool Add(uint16_t tid, std::any request, core::NetworkCallBack callback, SendType sendType,
           NetworkType networkType, float sec);
  bool Add(uint16_t tid, packet_client2continent::CommandID command, std::any request,
           core::NetworkCallBack callback, SendType sendType, NetworkType networkType, float sec);
  RequestInfo* Find(uint16_t tid);
  const RequestInfo* Find(uint16_t tid) const;
  // Whether `tid` is still awaited by the very request that was added with `serial`.
  bool IsAwaited(uint16_t tid, uint64_t serial) const;
  bool Remove(uint16_t tid);
  void Clear();
  std::size_t Count() const { return live_; }
  // Every tid is awaited: no new request can be added.
  bool Full() const { return live_ >= kTidCount; }
  bool ExistIndicatorNetwork() const { return indicators_ > 0; }
  // The TCP requests added before `now - waitSec`, in list order, into `out` (cleared first).
  void GetDelayedRetryTimeContinentRequest(float now, float waitSec,
                                           std::vector<uint16_t>& out) const;
  // The awaited requests in the order they were added.
  template <class F>
  void ForEach(F&& f) const {
    for (const RequestInfo& info : entries_) {
      if (info.serial != 0) f(info);
    }
  }
  // The serial the last Add gave.
  uint64_t LastSerial() const { return serial_; }

 private:
  void Compact();

  // In the order added; removed entries stay as holes (serial 0) until a compaction, so that
  // removing keeps the order and costs constant time.
  std::vector<RequestInfo> entries_;
  // Position in entries_ + 1 by tid; 0 when not awaited.
  std::vector<uint32_t> index_ = std::vector<uint32_t>(kTidCount, 0);
  std::size_t live_ = 0;
  std::size_t indicators_ = 0;
  uint64_t serial_ = 0;
};

}  // namespace net
