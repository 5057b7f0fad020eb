// The local HTTP servers' connections: every request is answered, however late it comes on its
// connection, and no connection is kept idle, so stopping a server never waits on one.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <string>
#include <thread>

#include "devserver/HttpListen.h"

namespace {

// The whole reply to one raw GET sent `delay` after connecting; empty when none came.
std::string RawGet(int port, std::chrono::milliseconds delay) {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<uint16_t>(port));
  inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
  std::string reply;
  if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
    std::this_thread::sleep_for(delay);
    const std::string request = "GET /ping HTTP/1.1\r\nHost: local\r\n\r\n";
    if (write(fd, request.data(), request.size()) == static_cast<ssize_t>(request.size())) {
      char buffer[1024];
      for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) reply.append(buffer, n);
    }
  }
  close(fd);
  return reply;
}

TEST(HttpListenTest, ALateRequestIsAnsweredAndItsReplyClosesTheConnection) {
  httplib::Server server;
  server.Get("/ping", [](const httplib::Request&, httplib::Response& r) {
    r.set_content("pong", "text/plain");
  });
  std::thread thread;
  const int port = devserver::ListenInBackground(server, "127.0.0.1", 0, thread);
  ASSERT_NE(port, 0);
  for (auto delay : {std::chrono::milliseconds(0), std::chrono::milliseconds(100)}) {
    // The read above ends only when the server closes the connection after its reply.
    const std::string reply = RawGet(port, delay);
    EXPECT_NE(reply.find("pong"), std::string::npos) << delay.count() << " ms";
    EXPECT_NE(reply.find("Connection: close"), std::string::npos) << delay.count() << " ms";
  }
  server.stop();
  thread.join();
}

}  // namespace
