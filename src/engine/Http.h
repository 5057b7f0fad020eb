// The HTTP client: GET, PUT and POST over libcurl's multi interface, driven by Poll() once per
// frame on the main thread. Results come back on the main thread, during Poll, through the
// request's callback and its handle.
//
//   engine::HttpClient http(clock);
//   http.AttachTo(engine);                              // Poll() every frame
//   auto req = http.Send({.method = engine::HttpMethod::Put, .url = base + "/loginByExtAuth",
//                         .headers = {{"Content-Type", "application/json"}}, .body = text,
//                         .timeoutSeconds = 10},
//                        [](const engine::HttpOutcome& o) { ... });
//   if (req->IsDone() && req->Outcome().Succeeded()) ...;
//
// Time-outs are measured on the given clock, not libcurl's: Poll aborts a transfer that has run
// past its time, so a test with a manual clock sees the time-out as soon as it moves the clock.
// Only http and https addresses are opened (redirects included); anything else fails at once
// without a request: the handle is done when Send returns and the callback runs in the next
// Poll. Response bodies are capped. Destroying the client aborts what is still running without
// calling callbacks.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class Clock;
class Engine;

enum class HttpMethod { Get, Put, Post };

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpRequestSpec {
  HttpMethod method = HttpMethod::Get;
  std::string url;
  HttpHeaders headers;
  std::string body;              // sent with PUT and POST
  double timeoutSeconds = 0;     // 0: no time-out (the caller watches progress)
  std::size_t maxBodyBytes = 0;  // 0: the client's default cap
};

enum class HttpResult {
  InProgress,
  Success,          // a response with a status below 400
  ProtocolError,    // a response with status 400 or above
  ConnectionError,  // no response: refused, reset, name lookup failed ...
  TimedOut,
  BodyTooLarge,
  InvalidUrl,      // not http or https, or unparsable; nothing was sent
  InvalidRequest,  // a header with a line break or NUL; nothing was sent
  Aborted,
};

struct HttpOutcome {
  HttpResult result = HttpResult::InProgress;
  long status = 0;    // the HTTP status when a response arrived, else 0
  std::string error;  // a short text for anything but Success
  std::string body;
  HttpHeaders headers;  // response headers, names as received

  bool Succeeded() const { return result == HttpResult::Success; }
  // Two kinds of error callers tell apart: no usable transfer, or an error status.
  bool IsNetworkError() const {
    return result != HttpResult::Success && result != HttpResult::ProtocolError &&
           result != HttpResult::InProgress;
  }
  bool IsHttpError() const { return result == HttpResult::ProtocolError; }
  // The first header of that name, case ignored; empty when absent.
  std::string Header(std::string_view name) const;
};

class HttpClient;

// The handle of one request; shared by the caller and the client until it is done.
class HttpRequest {
 public:
  bool IsDone() const { return outcome_.result != HttpResult::InProgress; }
  const HttpOutcome& Outcome() const { return outcome_; }
  // Download progress, 0 to 1; 0 while the size is unknown, 1 once done.
  float DownloadProgress() const { return progress_; }
  std::uint64_t BytesReceived() const { return received_; }
  // Stops the transfer; its outcome becomes Aborted and its callback does not run.
  void Abort();

 private:
  friend class HttpClient;
  HttpClient* client_ = nullptr;
  HttpOutcome outcome_;
  float progress_ = 0;
  std::uint64_t received_ = 0;
};

using HttpCallback = std::function<void(const HttpOutcome&)>;

struct HttpClientOptions {
  std::size_t defaultMaxBodyBytes = 16u << 20;
  int maxRedirects = 8;
};

class HttpClient {
 public:
  explicit HttpClient(const Clock& clock, HttpClientOptions options = {});
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  std::shared_ptr<HttpRequest> Send(HttpRequestSpec params, HttpCallback callback = {});

  // Moves every transfer on without blocking, enforces time-outs and delivers finished
  // requests. Call once per frame on the main thread.
  void Poll();
  // Registers Poll as a per-frame service of the engine, until the client is destroyed
  // (destroy the client before the engine).
  void AttachTo(Engine& engine);

  // Blocks up to timeoutMs until a transfer has something to do (test loops and an idle
  // executable use it instead of sleeping). Returns at once when nothing runs.
  void WaitForActivity(int timeoutMs);

  std::size_t ActiveCount() const;
  // True for http:// and https:// addresses with a host.
  static bool IsAllowedUrl(const std::string& url);

 private:
  struct Transfer;
  friend class HttpRequest;
  void AbortRequest(HttpRequest* request);
  void Finish(Transfer& t, HttpResult result, std::string error);

  const Clock& clock_;
  HttpClientOptions options_;
  void* multi_ = nullptr;  // CURLM*
  std::vector<std::unique_ptr<Transfer>> transfers_;
  std::vector<std::unique_ptr<Transfer>> finished_;
  std::function<void()> detach_;
};

}  // namespace engine
