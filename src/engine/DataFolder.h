// The persistent data folder: the one place where the client keeps files between runs (the
// device store, the bundle cache, saved pictures). Names from outside are joined only through
// Join, which refuses anything that could leave the folder.
//
//   engine::DataFolder data(settings.dataRoot);
//   if (auto p = data.Join("BundleCache")) ...;         // <root>/BundleCache
//   data.Join("../etc/passwd");                         // nullopt
//   engine::WriteFileAtomically(*p / "index.json", text);
//
// Hazard: the check is lexical. A symbolic link planted inside the folder is not followed up
// by anything here; the folder is ours alone.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// True for a relative path of "/"-separated segments with no empty, "." or ".." segment, no
// backslash, no NUL and no leading "/". Such a path can be appended to a root without leaving it.
bool IsSafeRelativePath(std::string_view path);

// Writes the whole file through a temporary beside it and a rename, so a crash leaves either
// the old or the new content, never half of one. Creates missing parent folders.
bool WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes);

// Reads a whole file of at most maxBytes; nullopt when missing, unreadable or larger.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file, std::size_t maxBytes);

class DataFolder {
 public:
  explicit DataFolder(std::filesystem::path root);

  const std::filesystem::path& Root() const { return root_; }

  // root / relative when relative is a safe relative path (see IsSafeRelativePath).
  std::optional<std::filesystem::path> Join(std::string_view relative) const;

  // Creates the root (and parents) when missing.
  bool EnsureExists() const;

 private:
  std::filesystem::path root_;
};

}  // namespace engine
