#include "app/DataFolder.h"

#include <unistd.h>
#include <fstream>
#include <system_error>

namespace app {

std::string FolderProblem(const std::filesystem::path& folder) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) return ec.message();
  if (!std::filesystem::is_directory(folder, ec)) return "it is not a folder";
  // Permissions alone do not tell (a read-only mount, a full disk, running as root): try.
  const std::filesystem::path probe = folder / (".write-probe-" + std::to_string(::getpid()));
  bool written = false;
  {
    std::ofstream out(probe, std::ios::binary | std::ios::trunc);
    written = static_cast<bool>(out << "ok") && static_cast<bool>(out.flush());
  }
  std::filesystem::remove(probe, ec);
  if (!written) return "a file cannot be written in it";
  return {};
}

}  // namespace app
