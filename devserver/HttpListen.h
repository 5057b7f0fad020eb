// Serving a cpp-httplib server from its own thread, shared by the local HTTP servers.
//
//   int port = devserver::ListenInBackground(*server, "127.0.0.1", 0, thread);  // 0: any port
//   if (port == 0) ...  // binding failed; nothing runs
#pragma once

#include <httplib.h>

#include <chrono>
#include <string>
#include <thread>

namespace devserver {

// Binds to host:port (0 picks a free port), starts listening on `thread` and waits until the
// server runs, so a client may connect at once. Returns the port, or 0 when binding failed.
inline int ListenInBackground(httplib::Server& server, const std::string& host, int port,
                              std::thread& thread) {
  int bound =
      port == 0 ? server.bind_to_any_port(host) : (server.bind_to_port(host, port) ? port : -1);
  if (bound <= 0) return 0;
  // One request a connection, answered with "Connection: close": an idle kept-alive connection
  // holds stop() for the whole keep-alive time, and a loopback connection is cheap to open again.
  // A zero keep-alive time instead would drop a first request that comes late on a busy machine.
  server.set_keep_alive_max_count(1);
  thread = std::thread([&server] { server.listen_after_bind(); });
  for (int i = 0; i < 5000 && !server.is_running(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return bound;
}

}  // namespace devserver
