// A recording network manager for protocol client tests: replies and notifications on the main
// thread, connection events as atomics (they may arrive on a socket thread).
#pragma once

#include <atomic>
#include <mutex>
#include <vector>

#include "protocol/Client.h"

namespace test {

// Stores what the client reports in arrival order, for a test to compare afterwards. The vectors
// have no lock, so filling and reading them must not overlap; the atomic counters may be raised
// from another thread.
class FakeListener : public protocol::IClientListener {
 public:
  struct Reply {
    uint16_t tid;
    nDataTables::ErrorCode error;
    packet_client2continent::CommandID cmd;
    protocol::AnyRecord record;
  };
  struct Noti {
    packet_client2continent::NotiID id;
    protocol::AnyRecord record;
  };

  std::vector<Reply> replies;
  std::vector<Noti> notis;
  std::vector<net::RemainReqPtr> closedMain;
  std::vector<net::RemainReqPtr> sendFailed;
  std::vector<std::string> debugLines;
  // The two defaults let notifications through. The client asks by method call, so a test may flip
  // either flag between frames.
  bool loginComplete = true;
  bool forcedTutorial = false;

  std::atomic<int> connects{0};
  std::atomic<int> failures{0};
  // A subset of failures: the overload that takes a request raises both counters.
  std::atomic<int> failuresWithRequest{0};
  std::atomic<int> deadlinesArmed{0};
  std::atomic<int> deadlinesCleared{0};

  // Copies the text, because a string_view may not outlive the call.
  void DebugLine(std::string_view text) override { debugLines.emplace_back(text); }
  void ReceiveRspObj(uint16_t tid, nDataTables::ErrorCode error,
                     packet_client2continent::CommandID cmd,
                     const protocol::AnyRecord& rsp) override {
    // Keeps its own AnyRecord, so a reply can be read after ProcessFrame has returned.
    replies.push_back({tid, error, cmd, rsp});
  }
  void OnNotification(packet_client2continent::NotiID id,
                      const protocol::AnyRecord& noti) override {
    notis.push_back({id, noti});
  }
  bool IsLoginStateComplete() const override { return loginComplete; }
  bool IsForcedTutoState() const override { return forcedTutorial; }
  void CloseMainConnection(const net::RemainReqPtr& req) override { closedMain.push_back(req); }
  void FailSendPacket(const net::RemainReqPtr& req) override { sendFailed.push_back(req); }

  void OnConnect() override { ++connects; }
  void FailToConnect() override { ++failures; }
  void FailToConnect(const net::RemainReqPtr&) override {
    ++failures;
    ++failuresWithRequest;
  }
  // The duration is dropped: a test can see that a deadline was armed, not how long it was.
  void StartDelayConnecting(std::chrono::milliseconds) override { ++deadlinesArmed; }
  void EndDelayConnecting() override { ++deadlinesCleared; }
};

}  // namespace test
