// Where the shipped resources are, for benchmarks that load the real sheets and view templates:
// under CLIENT_SOURCE_DIR when it is set, else under the source folder the program was built
// from, so that a run from any working folder still times the real scene.
//
//   engine::Resources resources(bench::ShippedAssetFolder());
//
// A missing folder ends the program with a message and status 1: timing an empty scene would
// report figures many times too fast.
#pragma once

#include <filesystem>

namespace bench {

// <source>/resources/3_AssetBundle.
std::filesystem::path ShippedAssetFolder();

}  // namespace bench
