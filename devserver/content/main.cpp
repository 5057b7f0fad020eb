// Serves a folder of bundles and its "AssetList_and.csv" on loopback:
//   content_server <folder> [port]
#include <cstdio>
#include <cstdlib>
#include <string>

#include "devserver/StopSignals.h"
#include "devserver/content/ContentServer.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s <folder> [port]\n", argv[0]);
    return 2;
  }
  const int port = argc > 2 ? std::atoi(argv[2]) : 0;
  devserver::StopSignals stop;  // before the server's thread starts
  devserver::ContentServer server(argv[1]);
  if (!server.Start("127.0.0.1", port)) {
    std::fprintf(stderr, "cannot listen on port %d\n", port);
    return 1;
  }
  std::printf("%s\n", server.BaseUrl().c_str());
  std::fflush(stdout);
  stop.Wait();
  server.Stop();
  return 0;
}
