/*
 * Keeps the awaited requests in a vector, with a table by tid that holds each one's position plus
 * one. Removing a request leaves a hole, and compaction later closes the holes and rewrites the
 * table. Add, Remove and Clear keep the live and indicator counts in step with the entries, so
 * asking for them needs no walk.
 */
#include "net/RequestBook.h"

namespace net {

bool RequestInfoList::Add(uint16_t tid, std::any request, core::NetworkCallBack callback,
                          SendType sendType, NetworkType networkType, float sec) {
  return Add(tid, packet_client2continent::CommandID{}, std::move(request), std::move(callback),
             sendType, networkType, sec);
}

bool RequestInfoList::Add(uint16_t tid, packet_client2continent::CommandID command,
                          std::any request, core::NetworkCallBack callback, SendType sendType,
                          NetworkType networkType, float sec) {
  if (index_[tid] != 0) return false;
  // The serial is raised before use, so the first one is 1 and 0 stays free to mark holes.
  entries_.push_back(RequestInfo{tid, std::move(request), std::move(callback), command, sendType,
                                 networkType, sec, ++serial_});
  index_[tid] = static_cast<uint32_t>(entries_.size());
  ++live_;
  if (IsIndicatorSendType(sendType)) ++indicators_;
  return true;
}

// The pointer lasts only until the next Add, Remove or Clear, which may move or drop entries.
RequestInfoList::RequestInfo* RequestInfoList::Find(uint16_t tid) {
  const uint32_t at = index_[tid];
  return at ? &entries_[at - 1] : nullptr;
}

const RequestInfoList::RequestInfo* RequestInfoList::Find(uint16_t tid) const {
  const uint32_t at = index_[tid];
  return at ? &entries_[at - 1] : nullptr;
}

bool RequestInfoList::IsAwaited(uint16_t tid, uint64_t serial) const {
  const RequestInfo* info = Find(tid);
  return info && info->serial == serial;
}

bool RequestInfoList::Remove(uint16_t tid) {
  const uint32_t at = index_[tid];
  if (at == 0) return false;
  index_[tid] = 0;
  RequestInfo& info = entries_[at - 1];
  if (IsIndicatorSendType(info.sendType)) --indicators_;
  // What the request holds is let go at once; only the hole stays.
  info = RequestInfo{};
  --live_;
  while (!entries_.empty() && entries_.back().serial == 0) entries_.pop_back();
  // With 65 slots, 32 live entries compact (64 < 65) and 33 do not (66).
  if (entries_.size() > 64 && live_ * 2 < entries_.size()) Compact();
  return true;
}

void RequestInfoList::Compact() {
  std::size_t out = 0;
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    if (entries_[i].serial == 0) continue;
    if (out != i) entries_[out] = std::move(entries_[i]);
    index_[entries_[out].tid] = static_cast<uint32_t>(out + 1);
    ++out;
  }
  entries_.resize(out);
}

void RequestInfoList::Clear() {
  for (const RequestInfo& info : entries_) {
    if (info.serial != 0) index_[info.tid] = 0;
  }
  // serial_ runs on, so a serial remembered from before the clear cannot match a later request.
  entries_.clear();
  live_ = 0;
  indicators_ = 0;
}

void RequestInfoList::GetDelayedRetryTimeContinentRequest(float now, float waitSec,
                                                          std::vector<uint16_t>& out) const {
  out.clear();
  ForEach([&](const RequestInfo& info) {
    // The comparison is strict: a request added at 10 with a wait of 5 is not listed at 15 but is
    // at 15.5.
    if (info.networkType == NetworkType::Continent && info.sec + waitSec < now) {
      out.push_back(info.tid);
    }
  });
}

}  // namespace net
