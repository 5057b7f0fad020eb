// Builds zip archives for bundle tests with libzip, entry by entry, names as given (so a test
// can write names a real bundle must never have).
//
//   auto bytes = test::MakeZip({{"Label.json", "{}"}, {"Items.csv", "a,b\n"}});
#pragma once

#include <stdlib.h>
#include <unistd.h>
#include <zip.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace test {

inline std::vector<uint8_t> MakeZip(const std::vector<std::pair<std::string, std::string>>& entries,
                                    bool store = false) {
  std::string pattern = (std::filesystem::temp_directory_path() / "bundle-XXXXXX").string();
  int fd = mkstemp(pattern.data());
  if (fd < 0) throw std::runtime_error("mkstemp failed");
  ::close(fd);
  int error = 0;
  zip_t* archive = zip_open(pattern.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  if (!archive) throw std::runtime_error("zip_open failed");
  for (const auto& [name, data] : entries) {
    void* copy = malloc(data.size() + 1);
    memcpy(copy, data.data(), data.size());
    zip_source_t* src = zip_source_buffer(archive, copy, data.size(), 1);
    zip_int64_t i = zip_file_add(archive, name.c_str(), src, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
    if (i < 0) throw std::runtime_error("zip_file_add failed for " + name);
    if (store) zip_set_file_compression(archive, static_cast<zip_uint64_t>(i), ZIP_CM_STORE, 0);
  }
  if (zip_close(archive) != 0) throw std::runtime_error("zip_close failed");
  std::ifstream in(pattern, std::ios::binary);
  std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
  std::filesystem::remove(pattern);
  return bytes;
}

}  // namespace test
