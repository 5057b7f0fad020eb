/*
 * Runs HTTP transfers on one libcurl multi handle that the client owns. Send checks the request,
 * builds a Transfer with its easy handle and puts it in transfers_; libcurl's callbacks fill the
 * Transfer's outcome while Poll drives it. A request that ends while the client lives goes through
 * Finish, which publishes the outcome to the shared handle and leaves the Transfer in finished_.
 * Poll empties that list as its last step, so user callbacks run only from there, not from inside
 * Send or Abort.
 */
#include "engine/Http.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <mutex>

#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/Log.h"

namespace engine {

namespace {

void GlobalInitOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

// The length 3 is needed: a view built from the bare literal would end at the NUL and search for
// the two line breaks only.
bool HasLineBreakOrNul(std::string_view s) {
  return s.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

std::string Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() &&
         (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
    s.remove_suffix(1);
  return std::string(s);
}

}  // namespace

std::string HttpOutcome::Header(std::string_view name) const {
  for (const auto& [k, v] : headers)
    if (EqualsNoCase(k, name)) return v;
  return {};
}

// The state of one request from Send until its delivery. libcurl holds raw pointers to it and to
// requestBody's bytes, so it stays on the heap behind a unique_ptr: moving it between the lists
// leaves its address unchanged.
struct HttpClient::Transfer {
  CURL* easy = nullptr;
  curl_slist* headerList = nullptr;
  std::shared_ptr<HttpRequest> request;
  HttpCallback callback;
  std::string requestBody;
  double start = 0;
  double timeout = 0;
  std::size_t maxBody = 0;
  bool overflow = false;
  bool deliver = true;
  HttpOutcome outcome;

  // The header list goes last because libcurl uses it without copying. Finish may already have
  // released the handle and set it to null.
  ~Transfer() {
    if (easy) curl_easy_cleanup(easy);
    if (headerList) curl_slist_free_all(headerList);
  }

  // A chunk that would pass the cap is dropped whole. With maxBody 10 and 8 bytes stored, 2 more
  // are taken (10 is not above 10), while 3 more stop the transfer.
  static size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    size_t n = size * count;
    if (t->outcome.body.size() + n > t->maxBody) {
      t->overflow = true;
      return 0;  // makes libcurl stop with a write error
    }
    t->outcome.body.append(data, n);
    return n;
  }

  // Gets one header line at a time, line end included. "Content-Type: text/html\r\n" is stored as
  // "Content-Type" and "text/html"; the blank line that closes the headers has no colon and is
  // ignored.
  static size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    size_t n = size * count;
    std::string_view line(data, n);
    if (line.substr(0, 5) == "HTTP/") {
      t->outcome.headers.clear();  // a new response (after a redirect or a 100 Continue)
    } else if (auto colon = line.find(':'); colon != std::string_view::npos && colon > 0) {
      t->outcome.headers.emplace_back(Trim(line.substr(0, colon)), Trim(line.substr(colon + 1)));
    }
    return n;
  }
};

void HttpRequest::Abort() {
  if (client_) client_->AbortRequest(this);
}

HttpClient::HttpClient(const Clock& clock, HttpClientOptions options)
    : clock_(clock), options_(options) {
  GlobalInitOnce();
  multi_ = curl_multi_init();
}

// The order matters: the frame service goes first, so Poll is not called on a dying client; then
// the easy handles leave the multi handle and are cleaned up with their Transfers; the multi
// handle goes last. Callers may still share the request handles, and a null client_ turns a later
// Abort into a no-op.
HttpClient::~HttpClient() {
  if (detach_) detach_();
  for (auto& t : transfers_) {
    curl_multi_remove_handle(static_cast<CURLM*>(multi_), t->easy);
    t->request->client_ = nullptr;
    t->request->outcome_.result = HttpResult::Aborted;
    t->request->outcome_.error = "client destroyed";
  }
  transfers_.clear();
  for (auto& t : finished_) t->request->client_ = nullptr;
  finished_.clear();
  if (multi_) curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

bool HttpClient::IsAllowedUrl(const std::string& url) {
  GlobalInitOnce();
  if (HasLineBreakOrNul(url)) return false;
  CURLU* u = curl_url();
  if (!u) return false;
  bool ok = false;
  if (curl_url_set(u, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK) {
    char* scheme = nullptr;
    char* host = nullptr;
    if (curl_url_get(u, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
        curl_url_get(u, CURLUPART_HOST, &host, 0) == CURLUE_OK) {
      std::string_view s(scheme);
      ok = (EqualsNoCase(s, "http") || EqualsNoCase(s, "https")) && host[0] != '\0';
    }
    curl_free(scheme);
    curl_free(host);
  }
  curl_url_cleanup(u);
  return ok;
}

std::shared_ptr<HttpRequest> HttpClient::Send(HttpRequestSpec params, HttpCallback callback) {
  auto request = std::make_shared<HttpRequest>();
  request->client_ = this;
  auto t = std::make_unique<Transfer>();
  t->request = request;
  t->callback = std::move(callback);
  t->start = clock_.Now();
  t->timeout = params.timeoutSeconds;
  t->maxBody = params.maxBodyBytes ? params.maxBodyBytes : options_.defaultMaxBodyBytes;
  t->requestBody = std::move(params.body);

  // ref stays valid after the push, because only the pointer moves, not the Transfer. Finish then
  // finds nothing to take out of transfers_.
  auto failNow = [&](HttpResult result, std::string error) {
    Transfer& ref = *t;
    finished_.push_back(std::move(t));
    Finish(ref, result, std::move(error));
    return request;
  };

  if (!IsAllowedUrl(params.url)) return failNow(HttpResult::InvalidUrl, "only http and https");
  for (const auto& [name, value] : params.headers) {
    if (name.empty() || HasLineBreakOrNul(name) || HasLineBreakOrNul(value) ||
        name.find(':') != std::string::npos)
      return failNow(HttpResult::InvalidRequest, "bad header");
    // libcurl takes "Name:" with nothing after it as an order to leave that header out; "Name;" is
    // its form for sending an empty value.
    t->headerList = curl_slist_append(t->headerList,
                                      (value.empty() ? name + ";" : name + ": " + value).c_str());
  }
  // Never wait for a 100 Continue that a server may not send.
  t->headerList = curl_slist_append(t->headerList, "Expect:");

  CURL* easy = curl_easy_init();
  if (!easy) return failNow(HttpResult::ConnectionError, "out of handles");
  t->easy = easy;
  curl_easy_setopt(easy, CURLOPT_URL, params.url.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, static_cast<long>(options_.maxRedirects));
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_HTTPHEADER, t->headerList);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::OnBody);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, t.get());
  curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Transfer::OnHeader);
  curl_easy_setopt(easy, CURLOPT_HEADERDATA, t.get());
  curl_easy_setopt(easy, CURLOPT_PRIVATE, t.get());
  switch (params.method) {
    case HttpMethod::Get:
      curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
      break;
    case HttpMethod::Put:
    case HttpMethod::Post:
      // PUT is set up as a POST with another method name. libcurl does not copy POSTFIELDS, so the
      // bytes must stay in the Transfer until it ends; the explicit size lets a body contain NUL
      // bytes.
      curl_easy_setopt(easy, CURLOPT_POSTFIELDS, t->requestBody.data());
      curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                       static_cast<curl_off_t>(t->requestBody.size()));
      if (params.method == HttpMethod::Put) curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, "PUT");
      break;
  }
  if (curl_multi_add_handle(static_cast<CURLM*>(multi_), easy) != CURLM_OK)
    return failNow(HttpResult::ConnectionError, "could not start");
  transfers_.push_back(std::move(t));
  return request;
}

void HttpClient::Finish(Transfer& t, HttpResult result, std::string error) {
  if (t.easy) {
    curl_multi_remove_handle(static_cast<CURLM*>(multi_), t.easy);
    curl_easy_cleanup(t.easy);
    t.easy = nullptr;
  }
  t.outcome.result = result;
  t.outcome.error = std::move(error);
  // An error status keeps its body, which callers may want to read. Other failures drop the
  // partial body and also the status, except for BodyTooLarge, where a response did arrive.
  if (result != HttpResult::Success && result != HttpResult::ProtocolError) {
    t.outcome.body.clear();
    if (result != HttpResult::BodyTooLarge) t.outcome.status = 0;
  }
  HttpRequest& r = *t.request;
  r.outcome_ = std::move(t.outcome);
  r.progress_ = 1;
  r.client_ = nullptr;
  // Move it from the running list to the delivery list (it may be there already).
  auto it = std::find_if(transfers_.begin(), transfers_.end(),
                         [&](const auto& p) { return p.get() == &t; });
  if (it != transfers_.end()) {
    finished_.push_back(std::move(*it));
    transfers_.erase(it);
  }
}

void HttpClient::AbortRequest(HttpRequest* request) {
  for (auto& t : transfers_) {
    if (t->request.get() != request) continue;
    t->deliver = false;
    // Finish changes transfers_ while the loop walks it, so the loop must end here.
    Finish(*t, HttpResult::Aborted, "aborted");
    return;
  }
}

void HttpClient::Poll() {
  CURLM* multi = static_cast<CURLM*>(multi_);
  int running = 0;
  if (!transfers_.empty()) curl_multi_perform(multi, &running);

  int left = 0;
  while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
    if (msg->msg != CURLMSG_DONE) continue;
    Transfer* t = nullptr;
    curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char**>(&t));
    if (!t) continue;
    // Copied first, because the message is no longer valid once Finish removes the handle.
    CURLcode rc = msg->data.result;
    long status = 0;
    curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &status);
    t->outcome.status = status;
    if (rc == CURLE_OK) {
      if (status >= 400)
        Finish(*t, HttpResult::ProtocolError, "HTTP " + std::to_string(status));
      else
        Finish(*t, HttpResult::Success, {});
    } else if (rc == CURLE_WRITE_ERROR && t->overflow) {
      Finish(*t, HttpResult::BodyTooLarge, "response body too large");
    } else if (rc == CURLE_OPERATION_TIMEDOUT) {
      Finish(*t, HttpResult::TimedOut, "timed out");
    } else if (rc == CURLE_UNSUPPORTED_PROTOCOL) {
      Finish(*t, HttpResult::InvalidUrl, "only http and https");
    } else {
      Finish(*t, HttpResult::ConnectionError, curl_easy_strerror(rc));
    }
  }

  const double now = clock_.Now();
  // Comes after the message loop, so a response completed in this Poll wins over its time-out. A
  // transfer started at 100 with a time-out of 10 ends at the first Poll where the clock shows 110
  // or more. Finish then shifts the next entry into slot i, which is why i does not advance.
  for (std::size_t i = 0; i < transfers_.size();) {
    Transfer& t = *transfers_[i];
    if (t.timeout > 0 && now - t.start >= t.timeout) {
      Finish(t, HttpResult::TimedOut, "timed out");  // removes it from transfers_
      continue;
    }
    curl_off_t got = 0, total = -1;
    curl_easy_getinfo(t.easy, CURLINFO_SIZE_DOWNLOAD_T, &got);
    curl_easy_getinfo(t.easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
    t.request->received_ = static_cast<std::uint64_t>(std::max<curl_off_t>(got, 0));
    if (total > 0)
      t.request->progress_ =
          std::min(1.f, static_cast<float>(static_cast<double>(got) / static_cast<double>(total)));
    ++i;
  }

  // Callbacks may send or abort requests; deliver from a list of our own.
  std::vector<std::unique_ptr<Transfer>> done;
  // The swap leaves finished_ empty, so a request that fails or is aborted inside a callback waits
  // there for the next Poll.
  done.swap(finished_);
  for (auto& t : done)
    if (t->deliver && t->callback) t->callback(t->request->Outcome());
}

void HttpClient::WaitForActivity(int timeoutMs) {
  // A request waiting in finished_ needs a Poll now, even while others are running.
  if (transfers_.empty() || !finished_.empty()) return;
  curl_multi_poll(static_cast<CURLM*>(multi_), nullptr, 0, timeoutMs, nullptr);
}

std::size_t HttpClient::ActiveCount() const { return transfers_.size(); }

void HttpClient::AttachTo(Engine& engine) {
  if (detach_) detach_();
  int id = engine.AddFrameService([this] { Poll(); });
  Engine* e = &engine;
  // The stored engine pointer is followed only while that engine is still the current one.
  detach_ = [e, id] {
    if (Engine::Current() == e) e->RemoveFrameService(id);
  };
}

}  // namespace engine
