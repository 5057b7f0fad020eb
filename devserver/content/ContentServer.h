// The local content server: serves "AssetList_and.csv" and the bundles of one folder over HTTP
// on loopback, counts and records the requests, and fails or stalls a file on demand (tests).
//
//   devserver::ContentServer server(folder);
//   server.Start();                                   // a free port on 127.0.0.1
//   am->SetCDNIP(server.BaseUrl());                   // "http://127.0.0.1:<port>/"
//   server.FailPath("ui", 500);                       // answer "/ui" with that status
//   server.StallPath("ui", 100);                      // send 100 bytes, then hold the rest
//   server.RequestCount("AssetList_and.csv");
//
// Only plain file names directly inside the folder are served. Requests are handled on the
// server's threads; every method here is thread-safe.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace httplib {
class Server;
}

namespace devserver {

// A bundle the server publishes: its asset type, file name, version hash (32 hexadecimal
// digits) and the files it holds.
struct PublishedBundle {
  std::string type;
  std::string name;
  std::string hash;
  std::vector<std::pair<std::string, std::string>> files;  // entry name, bytes
};

// Writes each bundle as a zip archive into `folder` and an asset list naming them in order
// ("AssetList_and.csv", replacing the one there). Empty when done, else what failed.
std::string PublishBundles(const std::filesystem::path& folder,
                           const std::vector<PublishedBundle>& bundles);

struct ContentRequest {
  std::string path;  // without the leading "/"
  std::multimap<std::string, std::string> params;
  std::vector<std::pair<std::string, std::string>> headers;

  // The first header of that name, case ignored; empty when absent.
  std::string Header(const std::string& name) const;
  std::string Param(const std::string& name) const;
};

class ContentServer {
 public:
  explicit ContentServer(std::filesystem::path folder);
  ~ContentServer();
  ContentServer(const ContentServer&) = delete;
  ContentServer& operator=(const ContentServer&) = delete;

  // Port 0 picks a free one. False when the server could not listen.
  bool Start(const std::string& host = "127.0.0.1", int port = 0);
  void Stop();

  int Port() const { return port_; }
  std::string BaseUrl() const;
  const std::filesystem::path& Folder() const { return folder_; }

  int RequestCount(const std::string& path) const;
  int TotalRequests() const;
  std::optional<ContentRequest> LastRequest(const std::string& path) const;
  void ResetCounts();

  void FailPath(const std::string& path, int status);
  // Sends the first `afterBytes` bytes of the file, then holds the rest until ReleaseStalls
  // or Stop (which drops the connection).
  void StallPath(const std::string& path, std::size_t afterBytes);
  void ReleaseStalls();
  void ClearFaults();

 private:
  struct Fault {
    int status = 0;                         // fail with this status when not 0
    std::optional<std::size_t> stallAfter;  // stall after this many bytes
  };

  void Record(ContentRequest request);

  std::filesystem::path folder_;
  std::unique_ptr<httplib::Server> server_;
  std::thread thread_;
  int port_ = 0;

  mutable std::mutex mutex_;
  std::condition_variable released_;
  bool stopping_ = false;
  uint64_t releaseGeneration_ = 0;
  std::map<std::string, int> counts_;
  std::map<std::string, ContentRequest> last_;
  std::map<std::string, Fault> faults_;
};

}  // namespace devserver
