// The local continent server as a program: `continent_server [--host H] [--port N] [--fixture F]`.
// Runs until SIGINT or SIGTERM.
#include <cstdlib>
#include <iostream>
#include <string>

#include "devserver/StopSignals.h"
#include "devserver/continent/ContinentServer.h"

int main(int argc, char** argv) {
  devserver::ContinentServer::Options options;
  options.port = 7001;
  std::string fixture;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string key = argv[i];
    if (key == "--host")
      options.host = argv[i + 1];
    else if (key == "--port")
      options.port = static_cast<uint16_t>(std::atoi(argv[i + 1]));
    else if (key == "--fixture")
      fixture = argv[i + 1];
    else {
      std::cerr << "usage: continent_server [--host H] [--port N] [--fixture F]\n";
      return 2;
    }
  }
  devserver::StopSignals stop;  // before the server's thread starts

  devserver::ContinentServer server(options);
  if (!fixture.empty()) {
    if (std::string err = server.LoadFixtureFile(fixture); !err.empty()) {
      std::cerr << "continent_server: " << err << "\n";
      return 1;
    }
  }
  if (!server.Start()) return 1;
  std::cout << "continent server on " << options.host << ":" << server.Port() << std::endl;
  stop.Wait();
  server.Stop();
  return 0;
}
