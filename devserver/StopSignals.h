// Ctrl-C and SIGTERM as a clean stop for the local server programs.
//
//   devserver::StopSignals stop;   // before any server thread starts, so only Wait sees them
//   server.Start(...);
//   stop.Wait();                   // returns on SIGINT or SIGTERM
//   server.Stop();
#pragma once

#include <pthread.h>

#include <csignal>

namespace devserver {

class StopSignals {
 public:
  StopSignals() {
    sigemptyset(&signals_);
    sigaddset(&signals_, SIGINT);
    sigaddset(&signals_, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals_, nullptr);
  }
  void Wait() {
    int sig = 0;
    sigwait(&signals_, &sig);
  }

 private:
  sigset_t signals_;
};

}  // namespace devserver
