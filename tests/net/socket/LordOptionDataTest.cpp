// The local continent server keeps each lord's option data across connections, so what one
// session saved is what the next login reads; a refused save keeps nothing.
#include <gtest/gtest.h>

#include <thread>

#include "devserver/continent/ContinentServer.h"
#include "net/wire/Connection.h"
#include "protocol/Client.h"
#include "protocol/DataLoadCommands.h"
#include "protocol/FakeListener.h"

namespace {

using namespace std::chrono_literals;
namespace p = packet_client2continent;

// The server is the one thing that outlives a session here. Session builds its own listener,
// client and connection, so a text read in a later session must have been kept by the server.
class LordOptionDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(server_.Start());
    ASSERT_EQ(
        server_.LoadFixtureText(
            R"({"replies":{"Login":{"LordID":"lord-1"},"GetLordOptionData":{"OptionData":""}}})"),
        "");
  }
  // One session: the requests in order, each answered before the next; the last reply's text.
  std::string Session(const std::vector<std::pair<uint16_t, std::optional<std::string>>>& steps) {
    test::FakeListener listener;
    protocol::Client client{&listener};
    net::Connection conn;
    EXPECT_TRUE(conn.Connect(client, "127.0.0.1", server_.Port(), {.packetWait = 5s}));
    std::string last;
    uint16_t tid = 0;
    for (const auto& [type, text] : steps) {
      // The count before sending is the mark to wait against: the step is answered once the list
      // has grown past it.
      const std::size_t before = listener.replies.size();
      if (text) {
        p::ReqSetLordOptionData_data req;
        req.LordOptionDataType = type;
        req.OptionData = text;
        client.SendRequest(&conn, ++tid, p::CommandID::SetLordOptionData, req, nullptr);
      } else {
        p::ReqGetLordOptionData_data req;
        req.LordOptionDataType = type;
        client.SendRequest(&conn, ++tid, p::CommandID::GetLordOptionData, req, nullptr);
      }
      const auto end = std::chrono::steady_clock::now() + 5s;
      while (listener.replies.size() == before && std::chrono::steady_clock::now() < end) {
        client.ProcessQueuedRecvPackets(conn);
        std::this_thread::sleep_for(1ms);
      }
      EXPECT_GT(listener.replies.size(), before);
      // After a missing reply the session stops, because a late one would be taken for the answer
      // to the next step.
      if (listener.replies.size() == before) break;
      const auto& r = listener.replies.back();
      if (!text) {
        // The cast is not checked at run time; it relies on a read being answered with this record
        // type. An absent text becomes "".
        last = static_cast<const p::RspGetLordOptionData_data*>(r.record.ptr.get())
                   ->OptionData.value_or("");
      }
    }
    conn.Close();
    return last;
  }
  devserver::ContinentServer server_;
};

TEST_F(LordOptionDataTest, ASavedTextComesBackAtTheNextLoginAndARefusedSaveKeepsNothing) {
  EXPECT_EQ(Session({{1, R"([{"BookMarkType":1}])"}, {5, "true"}}), "");
  EXPECT_EQ(Session({{1, std::nullopt}}), R"([{"BookMarkType":1}])");
  EXPECT_EQ(Session({{5, std::nullopt}}), "true");
  EXPECT_EQ(Session({{4, std::nullopt}}), "");  // never saved: the script's text

  // One save is answered with error code 1. The text read afterwards must still be the one from
  // the first session, not "[]".
  server_.AddFault(p::CommandID::SetLordOptionData, devserver::Fault::Error, 1, 1);
  Session({{1, "[]"}});
  EXPECT_EQ(Session({{1, std::nullopt}}), R"([{"BookMarkType":1}])");
}

}  // namespace
