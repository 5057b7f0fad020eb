// Every command of the dispatch table, end to end over loopback: the client sends the command's
// default request, the local continent server answers with its default reply, and the client
// decodes it into the command's reply record.
#include <gtest/gtest.h>

#include <thread>

#include "devserver/continent/ContinentServer.h"
#include "net/wire/Connection.h"
#include "protocol/Client.h"
#include "protocol/Dispatch.h"
#include "protocol/FakeListener.h"
#include "support/LogCapture.h"

namespace {

using namespace std::chrono_literals;

TEST(AllCommandsTest, EveryCommandsDefaultReplyComesBackAndDecodes) {
  devserver::ContinentServer server;
  test::FakeListener listener;
  protocol::Client client{&listener};
  test::LogCapture logs;
  net::Connection conn;  // last: closed before the receiver goes

  const auto rows = protocol::CommandRows();
  ASSERT_FALSE(rows.empty());
  ASSERT_LT(rows.size(), 65535u);  // tids are row index + 1
  ASSERT_TRUE(server.Start());
  ASSERT_TRUE(conn.Connect(client, "127.0.0.1", server.Port(), {.packetWait = 5s}));

  // One deadline for the whole run so a lost reply cannot stall the suite.
  const auto end = std::chrono::steady_clock::now() + 20s;
  const auto pump = [&] { client.ProcessQueuedRecvPackets(conn); };
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const protocol::AnyRecord req = protocol::AnyRecord::Create(*rows[i].request);
    ASSERT_TRUE(client.SendRecord(&conn, static_cast<uint16_t>(i + 1),
                                  static_cast<uint16_t>(rows[i].id), *rows[i].request,
                                  req.ptr.get(), nullptr))
        << rows[i].name;
    if (i % 64 == 63) pump();
  }
  while (listener.replies.size() < rows.size() && std::chrono::steady_clock::now() < end) {
    pump();
    std::this_thread::sleep_for(1ms);
  }
  pump();

  std::vector<const char*> missing;
  std::vector<bool> seen(rows.size(), false);
  for (const auto& r : listener.replies) {
    ASSERT_GE(r.tid, 1);
    ASSERT_LE(r.tid, rows.size());
    const protocol::CommandRow& row = rows[r.tid - 1];
    EXPECT_FALSE(seen[r.tid - 1]) << "second reply to " << row.name;
    seen[r.tid - 1] = true;
    EXPECT_EQ(r.cmd, row.id) << row.name;
    EXPECT_EQ(r.record.desc, row.reply) << row.name;
    EXPECT_TRUE(r.record.ptr) << row.name;
    // Plays that read the request refuse a default one with their own code; the reply still
    // decodes. Every other command answers its default request without an error.
    nDataTables::ErrorCode expected = nDataTables::ErrorCode::EC_None;
    if (row.id == packet_client2continent::CommandID::ChargeItemForRankingByLord)
      expected = nDataTables::ErrorCode::EC_InvalidParam;  // ranking group 0 is no group
    if (row.id == packet_client2continent::CommandID::GetNeighborLordInfo)
      expected = nDataTables::ErrorCode::EC_ObjectNotFound;  // a profile of nobody
    EXPECT_EQ(r.error, expected) << row.name;
  }
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (!seen[i]) missing.push_back(rows[i].name);
  }
  std::string missingText;
  for (const char* name : missing) missingText += std::string(name) + " ";
  EXPECT_TRUE(missing.empty()) << missing.size() << " without a reply: " << missingText << "\n"
                               << logs.All();
  EXPECT_EQ(logs.Count(engine::LogLevel::Error), 0) << logs.All();

  // The server saw every default request and read it as that command's request record.
  const auto got = server.Received();
  ASSERT_EQ(got.size(), rows.size());
  for (const auto& f : got) {
    ASSERT_GE(f.header.tid, 1);
    ASSERT_LE(f.header.tid, rows.size());
    EXPECT_EQ(f.header.cmd, static_cast<uint16_t>(rows[f.header.tid - 1].id));
    EXPECT_TRUE(f.decoded) << rows[f.header.tid - 1].name;
  }
  conn.Close();
}

}  // namespace
