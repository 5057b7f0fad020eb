// The resources built into the application: files under one root folder, found by a relative
// path without extension. A path "UI/Common/Label" names the one file "UI/Common/Label.<ext>".
//
//   engine::Resources res(sourceDir / "resources/3_AssetBundle");
//   auto text = res.LoadText("DATA_TABLE/GameConfig/SupportLanguage");   // the .csv
//   auto same = res.LoadText("3_AssetBundle/DATA_TABLE/GameConfig/SupportLanguage");
//   res.LoadText("../secret");                                            // nullopt, logged
//
// The root's own folder name may lead the path ("3_AssetBundle/..." above): the resolver's
// fallback names built-in files that way, and both spellings must reach the same file.
// When a folder holds "X.json" and "X.png", the extension hint picks one; without a hint the
// first in name order wins. Paths with "..", a leading "/", a backslash or a NUL resolve to
// nothing, so outside input never reads a file outside the root.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Resources {
 public:
  // Files larger than this are not loaded (a safety net, not a format limit).
  static constexpr std::size_t kMaxFileBytes = 256u << 20;

  explicit Resources(std::filesystem::path root);

  const std::filesystem::path& Root() const { return root_; }

  // The file a built-in path names; extensionHint ("json", ".csv" or empty) is preferred when
  // several files share the name.
  std::optional<std::filesystem::path> Resolve(std::string_view path,
                                               std::string_view extensionHint = {}) const;
  bool Exists(std::string_view path, std::string_view extensionHint = {}) const {
    return Resolve(path, extensionHint).has_value();
  }

  std::optional<std::string> LoadText(std::string_view path,
                                      std::string_view extensionHint = {}) const;
  std::optional<std::vector<uint8_t>> LoadBytes(std::string_view path,
                                                std::string_view extensionHint = {}) const;

 private:
  std::filesystem::path root_;
  std::string rootName_;
};

}  // namespace engine
