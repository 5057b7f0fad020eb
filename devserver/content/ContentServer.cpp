/*
 * Serves the files of one folder over HTTP, with failures and stalls on demand, and writes the
 * bundles and asset list such a folder holds. Start registers the routes and listens on a
 * background thread; each file request is recorded, checked against the fault set for its name,
 * then answered. Request threads and the caller share the counts, last requests and faults under
 * one mutex. A stalled response waits on a condition variable until the stalls are released or the
 * server stops.
 */
#include "devserver/content/ContentServer.h"

#include <nlohmann/json.hpp>
#include "devserver/HttpListen.h"

#include <httplib.h>
#include <zip.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <fstream>
#include <iterator>

namespace devserver {

namespace {

// Letters, digits, "_", "-" and "." only. With no slash allowed and ".." refused, the name joined
// to the folder refers to an entry directly inside it.
bool IsPlainFileName(const std::string& name) {
  if (name.empty() || name == "." || name == ".." || name.size() > 255) return false;
  // Taken as unsigned char because isalnum is undefined for negative values, which a plain char
  // above 127 can be.
  return std::all_of(name.begin(), name.end(), [](unsigned char c) {
    return std::isalnum(c) || c == '_' || c == '-' || c == '.';
  });
}

// HTTP header names ignore case. The sizes are compared first because std::equal reads as many
// characters from `b` as `a` has.
bool EqualsNoCase(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

// Gives nullopt only when the file cannot be opened; an empty file gives an empty string and is
// served as a normal reply.
std::optional<std::string> ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

// Returns the first match. A missing header and one with an empty value both give "".
std::string ContentRequest::Header(const std::string& name) const {
  for (const auto& [k, v] : headers) {
    if (EqualsNoCase(k, name)) return v;
  }
  return {};
}

std::string ContentRequest::Param(const std::string& name) const {
  auto it = params.find(name);
  return it == params.end() ? std::string() : it->second;
}

ContentServer::ContentServer(std::filesystem::path folder) : folder_(std::move(folder)) {}

// Stopping here joins the listening thread, whose handlers use this object; destroying a joinable
// std::thread would end the program.
ContentServer::~ContentServer() { Stop(); }

// Returns false if already started or if the port cannot be bound. After Stop it may be called
// again, which is why `stopping_` is cleared first.
bool ContentServer::Start(const std::string& host, int port) {
  if (server_) return false;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = false;
  }
  server_ = std::make_unique<httplib::Server>();
  // A stand-in for the web translation service: every text reads as German, and its English is
  // the text marked as translated.
  server_->Get("/language/translate/v2/detect",
               [](const httplib::Request&, httplib::Response& res) {
                 res.set_content(R"({"data":{"detections":[[{"language":"de","confidence":1}]]}})",
                                 "application/json");
               });
  // These two translation routes do not call Record, so their requests appear in none of the
  // counts.
  server_->Get(
      "/language/translate/v2", [this](const httplib::Request& req, httplib::Response& res) {
        // A failed path named "language/translate/v2" makes the service refuse every translation.
        int failStatus = 0;
        {
          std::lock_guard<std::mutex> lock(mutex_);
          if (auto it = faults_.find("language/translate/v2"); it != faults_.end())
            failStatus = it->second.status;
        }
        if (failStatus != 0) {
          res.status = failStatus;
          res.set_content(R"({"error":{"message":"translation refused on demand"}})",
                          "application/json");
          return;
        }
        nlohmann::json reply;
        reply["data"]["translations"] =
            nlohmann::json::array({{{"translatedText", "EN: " + req.get_param_value("q")}}});
        res.set_content(reply.dump(), "application/json");
      });
  // Matches a single path segment, so the translation paths above do not fall in here. A request
  // for "/" has the empty name and ends as a 404.
  server_->Get(R"(/([^/]*))", [this](const httplib::Request& req, httplib::Response& res) {
    const std::string name = req.matches[1];
    ContentRequest record{name, {}, {}};
    for (const auto& [k, v] : req.params) record.params.emplace(k, v);
    for (const auto& [k, v] : req.headers) record.headers.emplace_back(k, v);
    // Recorded before the fault and file checks, so failed and missing files count as requests
    // too.
    Record(std::move(record));

    Fault fault;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      // Works on a copy, so the lock is not held while the file is read. A status set for the path
      // wins over a stall.
      if (auto it = faults_.find(name); it != faults_.end()) fault = it->second;
    }
    if (fault.status != 0) {
      res.status = fault.status;
      res.set_content("failed on demand", "text/plain");
      return;
    }
    std::optional<std::string> body;
    if (IsPlainFileName(name)) body = ReadFile(folder_ / name);
    if (!body) {
      res.status = 404;
      res.set_content("not found", "text/plain");
      return;
    }
    // The content provider runs after this handler has returned, so it shares ownership of the
    // bytes.
    auto data = std::make_shared<std::string>(std::move(*body));
    if (!fault.stallAfter) {
      res.set_content(*data, "application/octet-stream");
      return;
    }
    // Capped at the file's size: a 200-byte file told to stall after 500 bytes is sent whole.
    const std::size_t stallAt = std::min(*fault.stallAfter, data->size());
    uint64_t generation;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      // The response remembers the current generation; a release counted after this point lets it
      // go on.
      generation = releaseGeneration_;
    }
    res.set_content_provider(
        data->size(), "application/octet-stream",
        [this, data, stallAt, generation](std::size_t offset, std::size_t length,
                                          httplib::DataSink& sink) {
          // For 1000 bytes with a stall after 300, the first call sends bytes 0 to 299, and the
          // next, at offset 300, waits and then sends the rest. Once released, the generation
          // stays different, so later calls do not wait again.
          if (offset >= stallAt) {
            std::unique_lock<std::mutex> lock(mutex_);
            released_.wait(lock, [&] { return stopping_ || releaseGeneration_ != generation; });
            // Returning false abandons the response, which frees the thread that Stop needs to
            // finish.
            if (stopping_) return false;
          }
          const std::size_t end = offset < stallAt ? stallAt : offset + length;
          const std::size_t n = std::min(end, data->size()) - offset;
          return sink.write(data->data() + offset, n);
        });
  });
  port_ = ListenInBackground(*server_, host, port, thread_);
  if (port_ == 0) {
    // Without a server object Stop does nothing and Start can be tried again.
    server_.reset();
    return false;
  }
  return true;
}

// Stalled responses are woken before the server is stopped, because a thread still waiting would
// hold up the join. The server object goes last, as the listening thread uses it until joined.
void ContentServer::Stop() {
  if (!server_) return;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  released_.notify_all();
  server_->stop();
  if (thread_.joinable()) thread_.join();
  server_.reset();
}

// Ends in a slash so a file name can be appended. With port 0 the real port is known only once
// Start has succeeded.
std::string ContentServer::BaseUrl() const {
  return "http://127.0.0.1:" + std::to_string(port_) + "/";
}

void ContentServer::Record(ContentRequest request) {
  std::lock_guard<std::mutex> lock(mutex_);
  ++counts_[request.path];
  last_[request.path] = std::move(request);
}

int ContentServer::RequestCount(const std::string& path) const {
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = counts_.find(path);
  return it == counts_.end() ? 0 : it->second;
}

int ContentServer::TotalRequests() const {
  std::lock_guard<std::mutex> lock(mutex_);
  int n = 0;
  for (const auto& [path, count] : counts_) n += count;
  return n;
}

// Returns a copy, so the caller can read it without the lock while new requests arrive.
std::optional<ContentRequest> ContentServer::LastRequest(const std::string& path) const {
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = last_.find(path);
  if (it == last_.end()) return std::nullopt;
  return it->second;
}

// Forgets requests only; faults stay in force.
void ContentServer::ResetCounts() {
  std::lock_guard<std::mutex> lock(mutex_);
  counts_.clear();
  last_.clear();
}

// Paths are given without the leading slash. Status 0 turns the failure off, and a stall set for
// the same path is kept.
void ContentServer::FailPath(const std::string& path, int status) {
  std::lock_guard<std::mutex> lock(mutex_);
  faults_[path].status = status;
}

void ContentServer::StallPath(const std::string& path, std::size_t afterBytes) {
  std::lock_guard<std::mutex> lock(mutex_);
  faults_[path].stallAfter = afterBytes;
}

// The new generation frees the responses already waiting, and clearing `stallAfter` keeps later
// requests from stalling. Failure statuses remain.
void ContentServer::ReleaseStalls() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    ++releaseGeneration_;
    for (auto& [path, fault] : faults_) fault.stallAfter.reset();
  }
  released_.notify_all();
}

void ContentServer::ClearFaults() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    faults_.clear();
    // Erasing a fault does not reach a response that already copied it, so waiting ones need the
    // new generation to go on.
    ++releaseGeneration_;
  }
  released_.notify_all();
}

// Writes each bundle as a zip archive and returns "" on success or a message at the first failure.
// Bundles written before a failure stay on disk, but the asset list comes last and is then left as
// it was.
std::string PublishBundles(const std::filesystem::path& folder,
                           const std::vector<PublishedBundle>& bundles) {
  std::string list = "Type,Name,Hash\n@,,\nType,Name,Hash\n";
  for (const PublishedBundle& b : bundles) {
    // The list's own file name is refused because writing the list would overwrite that bundle.
    const bool plainName = !b.name.empty() && b.name.find_first_of("/\\") == std::string::npos &&
                           b.name != "." && b.name != ".." && b.name != "AssetList_and.csv";
    const bool hexHash =
        b.hash.size() == 32 && std::all_of(b.hash.begin(), b.hash.end(), [](char c) {
          return std::isxdigit(static_cast<unsigned char>(c)) != 0;
        });
    // A comma in the type would shift the columns of its row, which reads type, name, hash.
    if (!plainName || !hexHash || b.type.find(',') != std::string::npos)
      return "the bundle \"" + b.name + "\" needs a plain name, a type and a 32-digit hash";
    const std::string path = (folder / b.name).string();
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive) return "the bundle " + b.name + " cannot be written";
    for (const auto& [entry, bytes] : b.files) {
      // libzip copies nothing before zip_close: the source points into `bundles`, which lives
      // until then.
      zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
      if (!source || zip_file_add(archive, entry.c_str(), source, ZIP_FL_OVERWRITE) < 0) {
        // libzip takes over the source only when zip_file_add succeeds, so after a failure it is
        // freed here. Discarding drops the archive without writing it.
        if (source) zip_source_free(source);
        zip_discard(archive);
        return "the bundle " + b.name + " cannot hold " + entry;
      }
    }
    if (zip_close(archive) != 0) {
      // A failed zip_close leaves the archive open, so it still has to be discarded.
      zip_discard(archive);
      return "the bundle " + b.name + " cannot be written";
    }
    list += b.type + "," + b.name + "," + b.hash + "\n";
  }
  list += "@,,\n";
  std::ofstream out(folder / "AssetList_and.csv", std::ios::binary | std::ios::trunc);
  // The flush brings out write errors, such as a full disk, that buffering would hide until after
  // the return.
  if (!(out << list) || !out.flush()) return "the asset list cannot be written";
  return {};
}

}  // namespace devserver
