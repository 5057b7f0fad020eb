// A cpp-httplib server on a loopback port for HTTP tests, run on its own thread. It counts
// every request and can hold requests unanswered until the test ends.
//
//   test::TestServer server;
//   server.http.Get("/x", [](const httplib::Request&, httplib::Response& res) { ... });
//   server.Start();
//   client.Send({.url = server.Url("/x")});
#pragma once

#include <httplib.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>

#include "engine/Http.h"

namespace test {

class TestServer {
 public:
  TestServer() {
    http.set_pre_routing_handler([this](const httplib::Request& req, httplib::Response&) {
      std::lock_guard lock(mutex_);
      ++requests_;
      paths_.push_back(req.path);
      return httplib::Server::HandlerResponse::Unhandled;
    });
  }
  ~TestServer() {
    Release();
    http.stop();
    if (thread_.joinable()) thread_.join();
  }

  // Binds now (so clients may connect at once) and serves on a thread.
  void Start() {
    port_ = http.bind_to_any_port("127.0.0.1");
    if (port_ <= 0) throw std::runtime_error("no loopback port");
    thread_ = std::thread([this] { http.listen_after_bind(); });
    // stop() before the accept loop runs would be lost and the join would never return.
    while (!http.is_running()) std::this_thread::yield();
  }
  std::string Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }
  int Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
  }
  std::vector<std::string> Paths() const {
    std::lock_guard lock(mutex_);
    return paths_;
  }

  // For handlers that must never answer while the test runs.
  void HoldUntilReleased() {
    std::unique_lock lock(mutex_);
    released_cv_.wait(lock, [this] { return released_; });
  }
  void Release() {
    {
      std::lock_guard lock(mutex_);
      released_ = true;
    }
    released_cv_.notify_all();
  }

  httplib::Server http;

 private:
  mutable std::mutex mutex_;
  std::condition_variable released_cv_;
  bool released_ = false;
  int requests_ = 0;
  std::vector<std::string> paths_;
  int port_ = 0;
  std::thread thread_;
};

// Polls until the request is done, waiting on the client's sockets between polls.
inline void PollUntilDone(engine::HttpClient& client, const engine::HttpRequest& request,
                          int maxPolls = 2000) {
  for (int i = 0; i < maxPolls && !request.IsDone(); ++i) {
    client.Poll();
    if (!request.IsDone()) client.WaitForActivity(50);
  }
  client.Poll();  // delivers the callback
}

}  // namespace test
