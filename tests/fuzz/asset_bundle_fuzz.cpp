// Arbitrary bytes opened as an asset bundle: refused or opened, never a crash, and an opened
// bundle serves every asset within its caps.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/AssetBundle.h"
#include "engine/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = [] {
    engine::log::SetSink([](engine::LogLevel, std::string_view) {});
    return true;
  }();
  (void)quiet;
  engine::BundleLimits limits;
  limits.maxEntries = 64;
  limits.maxEntryBytes = 1u << 20;
  limits.maxTotalBytes = 4u << 20;
  auto bundle =
      engine::AssetBundle::OpenFromMemory("fuzz", std::vector<uint8_t>(data, data + size), limits);
  if (!bundle) return 0;
  for (const auto& name : bundle->EntryNames()) bundle->LoadAsset(name);
  bundle->LoadAllAssets("txt");
  bundle->Unload(true);
  return 0;
}
