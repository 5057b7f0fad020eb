/*
 * Creates a uniquely named folder with mkdtemp, which fills in the X's in place, and ignores
 * errors when removing it.
 */
#include "support/TempDir.h"

#include <stdlib.h>

#include <string>
#include <system_error>

namespace test {

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "client-test-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TempDir::~TempDir() {
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

}  // namespace test
