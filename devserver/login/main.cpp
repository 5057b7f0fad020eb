// The local login server as a program:
// `login_server [--host H] [--port N] [--continent HOST:PORT] [--number N]`.
// Runs until SIGINT or SIGTERM.
#include <cstdlib>
#include <iostream>
#include <string>

#include "devserver/StopSignals.h"
#include "devserver/login/LoginServer.h"

int main(int argc, char** argv) {
  std::string host = "127.0.0.1";
  int port = 18080;
  std::string continent = "127.0.0.1:7001";
  int number = 1;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string key = argv[i];
    if (key == "--host") {
      host = argv[i + 1];
    } else if (key == "--port") {
      port = std::atoi(argv[i + 1]);
    } else if (key == "--continent") {
      continent = argv[i + 1];
    } else if (key == "--number") {
      number = std::atoi(argv[i + 1]);
    } else {
      std::cerr
          << "usage: login_server [--host H] [--port N] [--continent HOST:PORT] [--number N]\n";
      return 2;
    }
  }
  devserver::StopSignals stop;  // before the server's thread starts

  devserver::LoginServer server;
  server.SetContinent(continent, number);
  if (!server.Start(host, port)) {
    std::cerr << "login_server: cannot listen on " << host << ":" << port << "\n";
    return 1;
  }
  std::cout << "login server on " << server.BaseUrl() << std::endl;
  stop.Wait();
  server.Stop();
  return 0;
}
