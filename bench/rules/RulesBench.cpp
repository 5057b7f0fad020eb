#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "base/Text.h"
#include "rules/device/TableCache.h"
#include "rules/item/RewardUtils.h"
#include "rules/text/TextCheck.h"

// The send-time work on a 200-unit chat line (the message rule and the masking of filter
// words, against a list of 300 words) and the reward list of a 50-item box shown as its
// contents, each with the ratio to a baseline timed in the same run: for the chat line, one
// lower-casing of the line and a plain search of every filter word in it ("x_scan"); for the
// box, copying the 50 items into a new list ("x_copy").

namespace {

using packet_client2continent::InvenItem;
namespace G = rules::GameUtils;

nDataTables::cTextFilterTable MakeFilters() {
  nDataTables::cTextFilterTable f;
  for (int i = 0; i < 300; ++i) f.ChatFilterList.push_back({"bad" + std::to_string(i)});
  f.ChatFilterList.push_back({"darn"});
  f.AllowableFilterList.push_back({"darnedest"});
  return f;
}
const nDataTables::cTextFilterTable kFilters = MakeFilters();

std::string ChatLine() {
  const char* words[] = {"hello", "meet",  "at", "12:30", "darn", "\xEA\xB0\x80\xEA\xB0\x81",
                         "Bad7",  "castle"};
  std::string line;
  for (size_t i = 0; base::Utf16Length(line) < 200; ++i) {
    if (!line.empty()) line += ' ';
    line += words[i % 8];
  }
  return base::CutUtf16(line, 200);
}
const std::string kLine = ChatLine();

std::string CheckAndMask() {
  const bool ok = G::CheckMessageString(kFilters, std::nullopt, kLine, 1, 900, 0, false, false);
  std::string masked = G::GetFilteringText(kFilters, kLine);
  benchmark::DoNotOptimize(ok);
  return masked;
}

std::string ScanBaseline() {
  std::string lower = base::ToLower(kLine);
  size_t hits = 0;
  for (const auto& row : kFilters.ChatFilterList)
    hits += lower.find(row.ChatfilterList) != std::string::npos;
  benchmark::DoNotOptimize(hits);
  return lower;
}

InvenItem Item(int type, int64_t count) {
  InvenItem i;
  i.ItemType = static_cast<uint16_t>(type);
  i.ItemCount = count;
  return i;
}

constexpr auto kBox = static_cast<nDataTables::ItemType>(900);
std::vector<InvenItem> BoxContents() {
  std::vector<InvenItem> items;
  for (int i = 0; i < 50; ++i) items.push_back(Item(1000 + i, i + 1));
  return items;
}
const std::vector<InvenItem> kContents = BoxContents();
const std::vector<InvenItem> kRewards = {Item(5, 1), Item(900, 1), Item(6, 2)};

void InstallBox() {
  static const bool installed = [] {
    auto items = std::make_shared<nDataTables::cItemTable>();
    items->Item_FixedRewardBox = {
        {.ItemTypeNum = kBox, .FixRewardIDX = 77, .RewardDisplayType = 1}};
    datatables::Install(items);
    return true;
  }();
  (void)installed;
}

std::vector<InvenItem> BuildRewardList() {
  return G::GetFixedRewardItemCheckDecomposition(kRewards, [](int32_t) { return kContents; });
}

std::vector<InvenItem> CopyBaseline() {
  return std::vector<InvenItem>(kContents.begin(), kContents.end());
}

template <class F>
double NanosPerCall(F f) {
  constexpr int kCalls = 5000;
  const auto start = std::chrono::steady_clock::now();
  for (int k = 0; k < kCalls; ++k) {
    auto r = f();
    benchmark::DoNotOptimize(r);
  }
  const std::chrono::duration<double, std::nano> spent = std::chrono::steady_clock::now() - start;
  return spent.count() / kCalls;
}

template <class R, R (*F)()>
void Run(benchmark::State& state) {
  InstallBox();
  for (auto _ : state) {
    R r = F();
    benchmark::DoNotOptimize(r);
    benchmark::ClobberMemory();
  }
}

void BM_ChatLineCheckAndMask(benchmark::State& state) {
  Run<std::string, CheckAndMask>(state);
  state.counters["x_scan"] = NanosPerCall(CheckAndMask) / NanosPerCall(ScanBaseline);
}
void BM_FiftyItemBoxRewardList(benchmark::State& state) {
  Run<std::vector<InvenItem>, BuildRewardList>(state);
  state.counters["x_copy"] = NanosPerCall(BuildRewardList) / NanosPerCall(CopyBaseline);
}

}  // namespace

BENCHMARK(Run<std::string, ScanBaseline>)->Name("BM_ChatLineScan");
BENCHMARK(BM_ChatLineCheckAndMask);
BENCHMARK(Run<std::vector<InvenItem>, CopyBaseline>)->Name("BM_FiftyItemCopy");
BENCHMARK(BM_FiftyItemBoxRewardList);
