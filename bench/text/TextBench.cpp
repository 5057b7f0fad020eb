#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <unordered_map>

#include "base/Text.h"
#include "core/ApplicationData.h"
#include "core/Resmanager.h"
#include "engine/Resources.h"
#include "text/ArabicFixer.h"
#include "text/QorLocal.h"

// The label modifier's work on a 200-character chat line, and a localized look-up, each with
// the ratio to a baseline timed in the same run: for shaping, the UTF-8 <-> UTF-16 round trip
// with a plain reversal of the same line ("x_reverse"); for the look-up, finding the same key
// in one hash map of texts and copying the text ("x_map").

namespace {

// 200 UTF-16 units: Arabic words, a Latin word, a coordinate, a colour span.
std::string ChatLine() {
  const std::u16string words[] = {u"\u0645\u0631\u062D\u0628\u0627",
                                  u"\u0628\u064A\u062A",
                                  u"\u0644\u0627",
                                  u"\u0627\u0644\u0633\u0644\u0627\u0645",
                                  u"castle",
                                  u"120:455",
                                  u"[ff0000]\u062C\u064A\u0634[-]"};
  std::u16string line;
  for (size_t i = 0; line.size() < 200; ++i) {
    if (!line.empty()) line += u' ';
    line += words[i % 7];
  }
  line.resize(200);
  return base::ToUtf8(line);
}

const std::string kLine = ChatLine();

std::string Shape() {
  return text::ArabicFixer::Fix(text::ArabicFixer::FixBBCode(kLine), true, false);
}

std::string ReverseBaseline() {
  std::u16string u = base::ToUtf16(kLine);
  std::reverse(u.begin(), u.end());
  return base::ToUtf8(u);
}

// A built-in sheet of 3,000 keys and three languages, in a folder of its own.
struct Sheets {
  std::filesystem::path root;
  std::unique_ptr<engine::Resources> resources;
  std::unordered_map<std::string, std::string> plain;

  Sheets() {
    root = std::filesystem::temp_directory_path() / "text_bench" / "3_AssetBundle";
    std::filesystem::create_directories(root / "Localization");
    std::ofstream out(root / "Localization" / "String_UI_Field.csv", std::ios::binary);
    out << "KEY,SLT_KR,SLT_US,SLT_AR\n";
    for (int k = 10000; k < 13000; ++k) {
      const std::string us = "text number " + std::to_string(k) + " of the field";
      out << k << ",kr " << k << "," << us << ",ar " << k << "\n";
      plain.emplace(std::to_string(k), us);
    }
    out.close();
    resources = std::make_unique<engine::Resources>(root);
    core::Resmanager::SetBuiltInResources(resources.get());
    core::ApplicationData::SetGameLanguage("SLT_US");
  }
  ~Sheets() { std::filesystem::remove_all(root.parent_path()); }
};

Sheets& TheSheets() {
  static Sheets s;
  return s;
}

std::string LookUp() { return text::QorLocal::Get("String_UI_Field", 12345); }

std::string MapBaseline() {
  static const std::string key = "12345";
  return TheSheets().plain.find(key)->second;
}

template <class F>
double NanosPerCall(F f) {
  constexpr int kCalls = 20000;
  const auto start = std::chrono::steady_clock::now();
  for (int k = 0; k < kCalls; ++k) {
    std::string s = f();
    benchmark::DoNotOptimize(s);
  }
  const std::chrono::duration<double, std::nano> spent = std::chrono::steady_clock::now() - start;
  return spent.count() / kCalls;
}

template <std::string (*F)()>
void Run(benchmark::State& state) {
  TheSheets();
  for (auto _ : state) {
    std::string s = F();
    benchmark::DoNotOptimize(s);
    benchmark::ClobberMemory();
  }
}

template <std::string (*F)(), std::string (*Baseline)()>
void RunAgainst(benchmark::State& state, const char* counter) {
  Run<F>(state);
  state.counters[counter] = NanosPerCall(F) / NanosPerCall(Baseline);
}

void BM_ShapeChatLine(benchmark::State& state) {
  RunAgainst<Shape, ReverseBaseline>(state, "x_reverse");
}
void BM_LocalizedLookUp(benchmark::State& state) {
  RunAgainst<LookUp, MapBaseline>(state, "x_map");
}

}  // namespace

BENCHMARK(Run<ReverseBaseline>)->Name("BM_ReverseChatLine");
BENCHMARK(BM_ShapeChatLine);
BENCHMARK(Run<MapBaseline>)->Name("BM_MapLookUp");
BENCHMARK(BM_LocalizedLookUp);
