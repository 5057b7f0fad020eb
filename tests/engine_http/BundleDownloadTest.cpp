/*
 * Runs bundle downloads against a local server and checks what is fetched, what comes from the
 * cache folder and what is refused. The fixture serves small zips made in SetUp, and RunList plays
 * one whole session: it opens a cache and a client on the shared folder and finishes the requests
 * in turn. Since only the folder survives between sessions, the server's request count tells
 * whether a bundle was really cached on disk.
 */
#include "engine/BundleDownload.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/BundleCache.h"
#include "engine/BundleZip.h"
#include "engine/Clock.h"
#include "engine/Http.h"
#include "engine_http/TestServer.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

struct Row {
  std::string name, hash;
};

class BundleDownloadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The map is filled before the server's thread starts and is only read after that, so the
    // handler needs no lock.
    for (const char* name : {"data_table", "localization", "ui"})
      zips_[name] = test::MakeZip(
          {{std::string(name) + "_sheet.csv", std::string("id\n") + name}, {"Label.json", "{}"}});
    // This has to be registered before the pattern below, which matches the same path: the server
    // takes the first handler that fits.
    server_.http.Get("/cdn/damaged", [](const httplib::Request&, httplib::Response& res) {
      res.set_content("PK\x03\x04 not really", "application/zip");
    });
    server_.http.Get(
        R"(/cdn/([A-Za-z_]+))", [this](const httplib::Request& req, httplib::Response& res) {
          auto it = zips_.find(req.matches[1]);
          if (it == zips_.end()) {
            res.status = 404;
            return;
          }
          res.set_content(std::string(it->second.begin(), it->second.end()), "application/zip");
        });
    server_.Start();
  }

  // One login's worth of bundle requests, one at a time as the login does them; returns the
  // opened bundles.
  std::vector<std::shared_ptr<engine::BundleRequest>> RunList(const std::vector<Row>& rows) {
    engine::BundleCache cache(dir_.Path() / "BundleCache");
    engine::HttpClient http(clock_);
    engine::BundleDownloader downloader(http, cache);
    std::vector<std::shared_ptr<engine::BundleRequest>> out;
    for (const auto& row : rows) {
      auto req = downloader.Request(row.name, row.hash, server_.Url("/cdn/" + row.name));
      float last = 0;
      // The limit on polls turns a stuck request into a failed test instead of a hang.
      for (int i = 0; i < 2000 && !req->IsDone(); ++i) {
        http.Poll();
        // Progress may stand still but must not go back.
        EXPECT_GE(req->Progress(), last);
        last = req->Progress();
        if (!req->IsDone()) http.WaitForActivity(20);
      }
      EXPECT_TRUE(req->IsDone());
      // Failed requests end at full progress too, as the failure test also comes through here.
      EXPECT_EQ(req->Progress(), 1.f);
      // The requests are shared, so their results stay readable after the client and cache of this
      // run are gone.
      out.push_back(req);
    }
    return out;
  }

  test::TempDir dir_;
  test::TestServer server_;
  engine::ManualClock clock_;
  std::map<std::string, std::vector<uint8_t>> zips_;
};

// A version hash here is 32 hex digits; the failure test shows that a word such as "nothex" is
// turned down.
const std::string kH1 = "11111111111111111111111111111111";
const std::string kH2 = "22222222222222222222222222222222";
const std::string kH3 = "33333333333333333333333333333333";
const std::string kH4 = "44444444444444444444444444444444";

TEST_F(BundleDownloadTest, CachedVersionsAreNeverFetchedAgain) {
  const std::vector<Row> list = {{"data_table", kH1}, {"localization", kH2}, {"ui", kH3}};
  auto first = RunList(list);
  EXPECT_EQ(server_.Requests(), 3);
  for (const auto& req : first) {
    ASSERT_FALSE(req->HasError()) << req->Error();
    ASSERT_TRUE(req->Bundle());
    EXPECT_FALSE(req->FromCache());
  }
  EXPECT_EQ(first[2]->Bundle()->LoadAsset("ui_sheet")->Text(), "id\nui");

  // A later run (new cache and client on the same folder) makes no request at all.
  auto second = RunList(list);
  EXPECT_EQ(server_.Requests(), 3);
  for (const auto& req : second) {
    ASSERT_TRUE(req->Bundle());
    EXPECT_TRUE(req->FromCache());
  }
  EXPECT_EQ(second[1]->Bundle()->LoadAsset("localization_sheet")->Text(), "id\nlocalization");

  // A changed hash fetches only that bundle.
  RunList({{"data_table", kH1}, {"localization", kH4}, {"ui", kH3}});
  // Three requests from the first run, none from the second and one for the new hash.
  EXPECT_EQ(server_.Requests(), 4);
  EXPECT_EQ(server_.Paths().back(), "/cdn/localization");
}

TEST_F(BundleDownloadTest, FailuresAreReportedAndNothingBadIsCached) {
  test::LogCapture logs;
  // One row for each kind of failure. The first two reach the server; the last two are stopped by
  // the name and hash checks, which is why the count below is 2.
  auto results = RunList({{"missing", kH1}, {"damaged", kH1}, {"../ui", kH1}, {"ui", "nothex"}});
  ASSERT_EQ(results.size(), 4u);
  EXPECT_TRUE(results[0]->HasError());  // 404
  EXPECT_TRUE(results[1]->HasError());  // not a bundle
  EXPECT_TRUE(logs.Contains("refused"));
  EXPECT_TRUE(results[2]->HasError());  // bad name: no request
  EXPECT_TRUE(results[3]->HasError());  // bad hash: no request
  for (const auto& r : results) EXPECT_FALSE(r->Bundle());
  EXPECT_EQ(server_.Requests(), 2);
  engine::BundleCache cache(dir_.Path() / "BundleCache");
  // A new cache on the same folder sees what is really stored, so the damaged download left
  // nothing behind.
  EXPECT_EQ(cache.SpaceOccupied(), 0u);

  // A cached file damaged on disk is dropped and fetched again.
  RunList({{"ui", kH1}});
  ASSERT_EQ(server_.Requests(), 3);
  auto path = engine::BundleCache(dir_.Path() / "BundleCache").PathOf("ui", kH1);
  ASSERT_TRUE(path);
  // Halving the file keeps it in place under its name, so a check for mere existence would still
  // accept it.
  std::filesystem::resize_file(*path, std::filesystem::file_size(*path) / 2);
  // The index no longer matches the size, so the version is simply not cached any more.
  auto again = RunList({{"ui", kH1}});
  EXPECT_TRUE(again[0]->Bundle());
  // The second fetch of the same name and hash: 3 + 1.
  EXPECT_EQ(server_.Requests(), 4);
}

}  // namespace
