// The awaited-request book: order kept through removals, ids told apart from their reuse, and
// the indicator count.
#include <gtest/gtest.h>

#include <vector>

#include "net/RequestBook.h"

namespace {

using net::NetworkType;
using net::RequestInfoList;
using net::SendType;

// Lists the tids in the order ForEach visits them, which is the order the tests compare.
std::vector<uint16_t> Tids(const RequestInfoList& list) {
  std::vector<uint16_t> out;
  list.ForEach([&](const RequestInfoList::RequestInfo& i) { out.push_back(i.tid); });
  return out;
}

TEST(RequestBookTest, RemovalsKeepTheOrderAddedThroughCompaction) {
  RequestInfoList list;
  // The tids run from 65000 to 65499, so they stay within 16 bits. The index also serves as the
  // send time.
  for (uint16_t t = 0; t < 500; ++t) {
    ASSERT_TRUE(list.Add(static_cast<uint16_t>(65000 + t), {}, {}, SendType::None,
                         NetworkType::Continent, t));
  }
  EXPECT_FALSE(list.Add(65000, {}, {}, SendType::None, NetworkType::Continent, 0));
  // Every other one goes, which compacts the list more than once.
  std::vector<uint16_t> kept;
  for (uint16_t t = 0; t < 500; ++t) {
    const auto tid = static_cast<uint16_t>(65000 + t);
    // Indices divisible by 3 stay: 0, 3 and so on up to 498. That keeps 167 requests and removes
    // 333.
    if (t % 3 == 0) {
      kept.push_back(tid);
    } else {
      ASSERT_TRUE(list.Remove(tid));
    }
  }
  // Index 1 was removed in the loop, so a second removal must report failure.
  EXPECT_FALSE(list.Remove(65001));
  EXPECT_EQ(Tids(list), kept);
  EXPECT_EQ(list.Count(), kept.size());
  for (uint16_t tid : kept) {
    ASSERT_NE(list.Find(tid), nullptr);
    EXPECT_EQ(list.Find(tid)->tid, tid);
  }
  std::vector<uint16_t> late;
  // Send times equal the indices, so of the kept 0, 3, 6, 9 and 12 just the first four lie before
  // 10.5.
  list.GetDelayedRetryTimeContinentRequest(10.5f, 0, late);
  EXPECT_EQ(late, (std::vector<uint16_t>{65000, 65003, 65006, 65009}));
}

TEST(RequestBookTest, AReusedTidIsNotTheRequestRememberedByItsSerial) {
  RequestInfoList list;
  ASSERT_TRUE(list.Add(7, {}, {}, SendType::None, NetworkType::Continent, 0));
  // A tid can come back for a new request; the serial cannot, so callers that remember a request
  // need both.
  const uint64_t first = list.Find(7)->serial;
  EXPECT_TRUE(list.IsAwaited(7, first));
  list.Remove(7);
  ASSERT_TRUE(list.Add(7, {}, {}, SendType::None, NetworkType::Continent, 0));
  EXPECT_FALSE(list.IsAwaited(7, first));
  EXPECT_TRUE(list.IsAwaited(7, list.LastSerial()));
}

TEST(RequestBookTest, TheIndicatorFollowsTheRequestsThatShowIt) {
  RequestInfoList list;
  list.Add(1, {}, {}, SendType::NotIndicator, NetworkType::Continent, 0);
  EXPECT_FALSE(list.ExistIndicatorNetwork());
  list.Add(2, {}, {}, SendType::None, NetworkType::Continent, 0);
  list.Add(3, {}, {}, SendType::None, NetworkType::Continent, 0);
  EXPECT_TRUE(list.ExistIndicatorNetwork());
  // One of two showing requests is still open, so the indicator stays. A plain on/off flag would
  // fail here.
  list.Remove(2);
  EXPECT_TRUE(list.ExistIndicatorNetwork());
  list.Remove(3);
  EXPECT_FALSE(list.ExistIndicatorNetwork());
  list.Add(4, {}, {}, SendType::None, NetworkType::Continent, 0);
  list.Clear();
  EXPECT_FALSE(list.ExistIndicatorNetwork());
  EXPECT_EQ(list.Count(), 0u);
  EXPECT_EQ(list.Find(1), nullptr);
  // Tid 1 was never removed singly, so this succeeds only if Clear released it.
  EXPECT_TRUE(list.Add(1, {}, {}, SendType::None, NetworkType::Continent, 0));
}

TEST(RequestBookTest, FullWhenEveryTidIsAwaited) {
  RequestInfoList list;
  // The counter is wider than a tid, because a 16-bit one would wrap to 0 before reaching 65536.
  for (std::size_t t = 0; t < RequestInfoList::kTidCount; ++t) {
    list.Add(static_cast<uint16_t>(t), {}, {}, SendType::NotIndicator, NetworkType::Continent, 0);
  }
  EXPECT_TRUE(list.Full());
  list.Remove(123);
  EXPECT_FALSE(list.Full());
}

}  // namespace
