/*
 * Checks relative paths and reads and writes whole files for the data folder. A write goes to a
 * temporary file, is flushed, and is then renamed over the target, so a failure before the rename
 * leaves the old file untouched.
 */
#include "engine/DataFolder.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <system_error>

namespace engine {

bool IsSafeRelativePath(std::string_view path) {
  if (path.empty() || path.front() == '/') return false;
  if (path.find('\\') != std::string_view::npos) return false;
  if (path.find('\0') != std::string_view::npos) return false;
  std::size_t start = 0;
  // The bound includes size() so that a trailing slash is caught: for "a/", start becomes 2, the
  // size, and the last segment is empty, hence refused.
  while (start <= path.size()) {
    std::size_t end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    std::string_view segment = path.substr(start, end - start);
    if (segment.empty() || segment == "." || segment == "..") return false;
    start = end + 1;
  }
  return true;
}

namespace {

bool WriteAll(int fd, std::string_view bytes) {
  const char* p = bytes.data();
  std::size_t left = bytes.size();
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    // write may take only part of the data, so the loop goes on from where it stopped.
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  return true;
}

// Flushes the folder entry, so that the rename itself survives a power loss. This is best effort:
// errors are not reported.
void SyncFolder(const std::filesystem::path& folder) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

bool WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes) {
  std::error_code ec;
  std::filesystem::path folder = file.parent_path();
  // An error here is not tested, because the open below then fails.
  if (!folder.empty()) std::filesystem::create_directories(folder, ec);
  std::filesystem::path temp = file;
  temp += ".tmp";
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  // The data must reach the disk before the rename, or a crash could leave the new name on
  // incomplete content.
  bool ok = WriteAll(fd, bytes) && ::fsync(fd) == 0;
  // close stands first so that the descriptor is released even after a failed write.
  ok = (::close(fd) == 0) && ok;
  if (ok) ok = ::rename(temp.c_str(), file.c_str()) == 0;
  if (!ok) {
    std::filesystem::remove(temp, ec);
    return false;
  }
  if (!folder.empty()) SyncFolder(folder);
  return true;
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& file, std::size_t maxBytes) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::string out;
  char buffer[64 * 1024];
  while (in) {
    in.read(buffer, sizeof buffer);
    std::size_t got = static_cast<std::size_t>(in.gcount());
    // Tested before appending, so the result never exceeds maxBytes.
    if (out.size() + got > maxBytes) return std::nullopt;
    out.append(buffer, got);
  }
  // Reaching the end sets eof and fail but not bad, which marks a real read error.
  if (in.bad()) return std::nullopt;
  return out;
}

DataFolder::DataFolder(std::filesystem::path root) : root_(std::move(root)) {}

std::optional<std::filesystem::path> DataFolder::Join(std::string_view relative) const {
  if (!IsSafeRelativePath(relative)) return std::nullopt;
  return root_ / std::filesystem::path(std::string(relative));
}

bool DataFolder::EnsureExists() const {
  std::error_code ec;
  std::filesystem::create_directories(root_, ec);
  return std::filesystem::is_directory(root_, ec);
}

}  // namespace engine
