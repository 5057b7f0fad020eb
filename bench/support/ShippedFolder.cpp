/*
 * Finds the asset folder under CLIENT_SOURCE_DIR, or under the built-in source path if that
 * variable is unset or empty, and ends the program when its DATA_TABLE directory is absent.
 */
#include "ShippedFolder.h"

#include <cstdio>
#include <cstdlib>
#include <system_error>

namespace bench {

std::filesystem::path ShippedAssetFolder() {
  const char* root = std::getenv("CLIENT_SOURCE_DIR");
  const std::filesystem::path folder =
      std::filesystem::path(root && *root ? root : CLIENT_BENCH_SOURCE_DIR) /
      "resources/3_AssetBundle";
  // With an error code the check returns false instead of throwing, so an unreadable path also
  // reaches the message below.
  std::error_code ec;
  if (!std::filesystem::is_directory(folder / "DATA_TABLE", ec)) {
    std::fprintf(stderr, "no shipped resources in %s (set CLIENT_SOURCE_DIR)\n",
                 folder.string().c_str());
    std::exit(1);
  }
  return folder;
}

}  // namespace bench
