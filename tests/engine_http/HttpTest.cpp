/*
 * Exercises the HTTP client against a server on a loopback port: what is sent and received, how
 * each kind of failure is classified, and when callbacks run. Send starts a request, and the
 * client moves it on only when polled, either directly or by the frames of an engine it is
 * attached to. Callbacks come out of those polls on the polling thread, while the server's
 * handlers run on threads of their own. Time-outs follow a manual clock, so a limit of two minutes
 * costs no waiting.
 */
#include "engine/Http.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine_http/TestServer.h"

namespace {

using engine::HttpMethod;
using engine::HttpResult;

// Filled by a handler on a server thread and read by the test's thread, hence the mutex.
struct Seen {
  std::mutex mutex;
  std::string method, body, contentType, custom, path;
};

TEST(HttpTest, PutWithJsonBodyAndHeadersArrivesIntact) {
  test::TestServer server;
  Seen seen;
  server.http.Put("/loginByExtAuth", [&](const httplib::Request& req, httplib::Response& res) {
    {
      std::lock_guard lock(seen.mutex);
      seen.method = req.method;
      seen.body = req.body;
      seen.contentType = req.get_header_value("Content-Type");
      seen.custom = req.get_header_value("X-Custom");
    }
    res.set_header("X-Reply", "yes");
    res.set_content("{\"ErrCode\":0}", "application/json");
  });
  server.Start();

  engine::ManualClock clock;
  engine::HttpClient client(clock);
  // Quotes, backslashes and non-ASCII text are in the body to show that its bytes pass through
  // unchanged.
  const std::string body = "{\"ExtAuthkey\":\"k\",\"Text\":\"한국어 \\\"q\\\"\",\"n\":[1,2]}";
  int calls = 0;
  std::thread::id callbackThread;
  engine::HttpOutcome delivered;
  auto req = client.Send({.method = HttpMethod::Put,
                          .url = server.Url("/loginByExtAuth"),
                          .headers = {{"Content-Type", "application/json"}, {"X-Custom", "a b:c"}},
                          .body = body,
                          .timeoutSeconds = 10},
                         [&](const engine::HttpOutcome& o) {
                           ++calls;
                           callbackThread = std::this_thread::get_id();
                           // The outcome is copied so that it can be compared after the callback
                           // has returned.
                           delivered = o;
                         });
  // Send returns before the transfer is over; nothing completes until the client is polled.
  EXPECT_FALSE(req->IsDone());
  test::PollUntilDone(client, *req);

  ASSERT_TRUE(req->IsDone());
  EXPECT_EQ(req->Outcome().result, HttpResult::Success) << req->Outcome().error;
  EXPECT_EQ(req->Outcome().status, 200);
  EXPECT_EQ(req->Outcome().body, "{\"ErrCode\":0}");
  // Header names are looked up without regard to case: the server sent "X-Reply".
  EXPECT_EQ(req->Outcome().Header("x-reply"), "yes");
  EXPECT_EQ(req->DownloadProgress(), 1.f);
  EXPECT_EQ(calls, 1);
  // The callback ran on the thread that polled, so callers need no locking in it.
  EXPECT_EQ(callbackThread, std::this_thread::get_id());
  EXPECT_EQ(delivered.body, req->Outcome().body);
  std::lock_guard lock(seen.mutex);
  EXPECT_EQ(seen.method, "PUT");
  EXPECT_EQ(seen.body, body);
  EXPECT_EQ(seen.contentType, "application/json");
  EXPECT_EQ(seen.custom, "a b:c");
}

TEST(HttpTest, ServerThatNeverAnswersTimesOutAtTheSetTimeOnTheEngineClock) {
  test::TestServer server;
  server.http.Get("/hang", [&](const httplib::Request&, httplib::Response& res) {
    // Blocks this handler until the server's destructor releases it, so the answer cannot come
    // before the time-out.
    server.HoldUntilReleased();
    res.set_content("late", "text/plain");
  });
  server.Start();

  engine::ManualClock clock;
  engine::HttpClient client(clock);
  HttpResult seen = HttpResult::InProgress;
  auto req = client.Send({.url = server.Url("/hang"), .timeoutSeconds = 120},
                         [&](const engine::HttpOutcome& o) { seen = o.result; });
  // Let the request reach the server, so the time-out is not a connection failure.
  for (int i = 0; i < 200 && server.Requests() == 0; ++i) {
    client.Poll();
    client.WaitForActivity(10);
  }
  ASSERT_EQ(server.Requests(), 1);
  // 119.9 s is just short of the limit of 120, and the next 0.1 s reaches it. The client notices
  // only when polled, so each advance needs a poll after it.
  clock.Advance(119.9);
  client.Poll();
  EXPECT_FALSE(req->IsDone());
  clock.Advance(0.1);
  client.Poll();
  ASSERT_TRUE(req->IsDone());
  EXPECT_EQ(req->Outcome().result, HttpResult::TimedOut);
  // A time-out counts as a network error, unlike an error status from the server.
  EXPECT_TRUE(req->Outcome().IsNetworkError());
  EXPECT_EQ(seen, HttpResult::TimedOut);
  EXPECT_EQ(client.ActiveCount(), 0u);
}

TEST(HttpTest, ErrorStatusBodyCapAndConnectionFailure) {
  test::TestServer server;
  server.http.Post("/fail", [](const httplib::Request&, httplib::Response& res) {
    res.status = 500;
    res.set_content("boom", "text/plain");
  });
  server.http.Get("/big", [](const httplib::Request&, httplib::Response& res) {
    res.set_content(std::string(2000, 'x'), "text/plain");
  });
  server.Start();

  engine::ManualClock clock;
  engine::HttpClient client(clock);
  auto failed = client.Send({.method = HttpMethod::Post, .url = server.Url("/fail"), .body = "x"});
  test::PollUntilDone(client, *failed);
  // The exchange itself worked, so the status and body stay available although the result is an
  // error.
  EXPECT_EQ(failed->Outcome().result, HttpResult::ProtocolError);
  EXPECT_TRUE(failed->Outcome().IsHttpError());
  EXPECT_FALSE(failed->Outcome().IsNetworkError());
  EXPECT_EQ(failed->Outcome().status, 500);
  EXPECT_EQ(failed->Outcome().body, "boom");

  auto big = client.Send({.url = server.Url("/big"), .maxBodyBytes = 1000});
  test::PollUntilDone(client, *big);
  EXPECT_EQ(big->Outcome().result, HttpResult::BodyTooLarge);
  // 2000 bytes against a cap of 1000: the body is dropped whole, not cut at the cap.
  EXPECT_TRUE(big->Outcome().body.empty());

  // A port nobody listens on: bind one, then close it.
  int closedPort = 0;
  {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    // The port stays 0 from the zeroed struct, which asks the system for any free one; getsockname
    // then tells which it was.
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    // The port is stored in network byte order and must be turned round before it goes into a URL.
    closedPort = ntohs(addr.sin_port);
    ::close(fd);
  }
  auto refused = client.Send({.url = "http://127.0.0.1:" + std::to_string(closedPort) + "/"});
  test::PollUntilDone(client, *refused);
  EXPECT_EQ(refused->Outcome().result, HttpResult::ConnectionError);
  // No response ever arrived, so there is no status to report.
  EXPECT_EQ(refused->Outcome().status, 0);
}

TEST(HttpTest, OnlyHttpAndHttpsUrlsAreOpened) {
  test::TestServer server;
  server.http.Get("/x", [](const httplib::Request&, httplib::Response& res) {
    res.set_content("x", "text/plain");
  });
  // libcurl refuses file:// on a redirect by itself; ftp:// it would follow but for our limits.
  std::string ftpTarget;
  server.http.Get("/redirect", [](const httplib::Request&, httplib::Response& res) {
    res.set_redirect("file:///etc/passwd");
  });
  // Captured by reference because the target holds the server's port, which is known only after
  // Start.
  server.http.Get("/redirect-ftp", [&ftpTarget](const httplib::Request&, httplib::Response& res) {
    res.set_redirect(ftpTarget);
  });
  server.Start();
  // Cutting the fixed prefix off the base URL leaves the port. The string is set before any
  // request is sent, so the handler finds it complete.
  ftpTarget =
      "ftp://127.0.0.1:" + server.Url("").substr(std::string("http://127.0.0.1:").size()) + "/x";

  engine::ManualClock clock;
  engine::HttpClient client(clock);
  const std::string port = server.Url("").substr(std::string("http://127.0.0.1:").size());
  // Each entry fails on its form alone: another scheme, no scheme, nothing after the scheme, a
  // line break inside, or no text at all.
  const std::string bad[] = {"ftp://127.0.0.1:" + port + "/x",
                             "file:///etc/passwd",
                             "gopher://127.0.0.1:" + port + "/x",
                             "127.0.0.1:" + port + "/x",
                             "javascript:alert(1)",
                             "http://",
                             "http://127.0.0.1:" + port + "/x\r\nX-Injected: 1",
                             ""};
  for (const auto& url : bad) {
    SCOPED_TRACE(url);
    int calls = 0;
    auto req = client.Send({.url = url}, [&](const engine::HttpOutcome&) { ++calls; });
    ASSERT_TRUE(req->IsDone());  // at once, before any poll
    EXPECT_EQ(req->Outcome().result, HttpResult::InvalidUrl);
    EXPECT_EQ(calls, 0);  // the callback comes from the next poll, not from inside Send
    client.Poll();
    EXPECT_EQ(calls, 1);
  }
  // A line break in a header value is refused in the same way, at once and without a poll, but as
  // a bad request since the URL is in order.
  auto injected = client.Send({.url = server.Url("/x"), .headers = {{"X-A", "1\r\nX-B: 2"}}});
  EXPECT_EQ(injected->Outcome().result, HttpResult::InvalidRequest);
  // All eight URLs and the bad header were stopped before a connection was made.
  EXPECT_EQ(server.Requests(), 0);

  int served = 0;
  for (const char* path : {"/redirect", "/redirect-ftp"}) {
    SCOPED_TRACE(path);
    auto redirected = client.Send({.url = server.Url(path)});
    test::PollUntilDone(client, *redirected);
    EXPECT_EQ(redirected->Outcome().result, HttpResult::InvalidUrl);
    // The count before the increment is 0, so this expects 1 after the first path and 2 after the
    // second.
    EXPECT_EQ(server.Requests(), ++served);  // the redirect only: nothing followed it
  }
}

TEST(HttpTest, EngineFramesDriveTransfersAndAbortSilencesTheCallback) {
  test::TestServer server;
  server.http.Get("/x", [](const httplib::Request&, httplib::Response& res) {
    res.set_content("framed", "text/plain");
  });
  server.http.Get("/hang",
                  [&](const httplib::Request&, httplib::Response&) { server.HoldUntilReleased(); });
  server.Start();

  engine::ManualClock clock;
  engine::Engine engine(clock);
  engine::HttpClient client(clock);
  // From here each engine frame polls the client, so the loop below needs no Poll of its own. The
  // client is declared after the engine and so is destroyed before it.
  client.AttachTo(engine);
  std::string body;
  auto req =
      client.Send({.url = server.Url("/x")}, [&](const engine::HttpOutcome& o) { body = o.body; });
  int aborted = 0;
  auto hung =
      client.Send({.url = server.Url("/hang")}, [&](const engine::HttpOutcome&) { ++aborted; });
  // The callback fills the body, so a non-empty one means that the request is done and delivered.
  for (int i = 0; i < 2000 && body.empty(); ++i) {
    clock.Advance(1.0 / 60);
    engine.Frame();
    if (body.empty()) client.WaitForActivity(20);
  }
  EXPECT_EQ(body, "framed");
  // Abort settles the outcome at once, without a poll.
  hung->Abort();
  EXPECT_TRUE(hung->IsDone());
  EXPECT_EQ(hung->Outcome().result, HttpResult::Aborted);
  // A callback still queued would be delivered by this frame; the count of 0 shows that there is
  // none.
  engine.Frame();
  EXPECT_EQ(aborted, 0);
  EXPECT_EQ(client.ActiveCount(), 0u);
}

TEST(HttpTest, DestroyingTheClientAbortsWhatRunsWithoutCallbacks) {
  test::TestServer server;
  server.http.Get("/hang",
                  [&](const httplib::Request&, httplib::Response&) { server.HoldUntilReleased(); });
  server.Start();
  engine::ManualClock clock;
  int calls = 0;
  // Declared outside the block so that the request outlives its client.
  std::shared_ptr<engine::HttpRequest> req;
  {
    engine::HttpClient client(clock);
    req = client.Send({.url = server.Url("/hang")}, [&](const engine::HttpOutcome&) { ++calls; });
    // One poll gets the transfer under way, so the client is destroyed with work in hand.
    client.Poll();
  }
  EXPECT_TRUE(req->IsDone());
  // The client's destructor settles the outcome, so whoever still holds the request does not see
  // it in progress for ever.
  EXPECT_EQ(req->Outcome().result, HttpResult::Aborted);
  req->Abort();  // the client is gone: nothing happens
  EXPECT_EQ(calls, 0);
}

}  // namespace
