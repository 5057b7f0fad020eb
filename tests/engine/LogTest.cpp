/*
 * Checks the process-wide log: what listeners receive, how the minimum level filters, and that
 * concurrent writers lose nothing. Each test builds its capture before logging and counts or
 * compares the lines it collected.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "engine/Log.h"
#include "support/LogCapture.h"

namespace {

TEST(Log, ListenersSeeMessageStackAndKindAndMayLogThemselves) {
  test::LogCapture capture;
  std::vector<std::string> seen;
  int id = engine::log::AddListener(
      [&](std::string_view msg, std::string_view stack, engine::LogLevel level) {
        seen.push_back(std::string(engine::LogLevelName(level)) + "|" + std::string(msg) + "|" +
                       std::string(stack));
        engine::log::Info("from listener");  // must not recurse into the listener
      });
  engine::log::Write(engine::LogLevel::Error, "boom", "at A\nat B");
  engine::log::Warning("careful");
  engine::log::RemoveListener(id);
  // Logged after removal, so it reaches the capture but adds no third entry to seen.
  engine::log::Info("after");
  EXPECT_EQ(seen, (std::vector<std::string>{"error|boom|at A\nat B", "warning|careful|"}));
  EXPECT_EQ(capture.Lines().size(), 3u);  // the listener's own lines went to stderr
}

TEST(Log, MinimumLevelDropsLines) {
  test::LogCapture capture;
  engine::log::SetMinimumLevel(engine::LogLevel::Warning);
  engine::log::Info("dropped");
  engine::log::Warning("kept");
  // The level belongs to the log, not to this test, so it is put back before later tests run.
  engine::log::SetMinimumLevel(engine::LogLevel::Info);
  EXPECT_EQ(capture.All(), "kept\n");
}

TEST(Log, ManyThreadsLogWithoutLosingLines) {
  test::LogCapture capture;
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([] {
      for (int i = 0; i < 500; ++i) engine::log::Info("line");
    });
  }
  // Joined before counting: 4 threads x 500 lines = 2000.
  for (auto& th : threads) th.join();
  EXPECT_EQ(capture.Lines().size(), 2000u);
}

}  // namespace
