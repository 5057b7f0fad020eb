/*
 * Maps extensionless resource paths to files under one root folder and loads them. Both loaders go
 * through Resolve, which checks the path, drops a leading root name, tries the hinted extension
 * and then scans the folder. A failure comes back as nullopt; refused paths and files that can't
 * be read are logged, while a name that matches nothing is silent.
 */
#include "engine/Resources.h"

#include <algorithm>
#include <system_error>

#include "engine/DataFolder.h"
#include "engine/Log.h"

namespace engine {

namespace {

std::string_view StripDot(std::string_view ext) {
  if (!ext.empty() && ext.front() == '.') ext.remove_prefix(1);
  return ext;
}

// Control characters in a refused path would garble the log; show them escaped.
std::string Printable(std::string_view s) {
  std::string out;
  // As unsigned char, bytes from 0x80 up stay out of the control range, so UTF-8 text is not
  // escaped; a tab becomes \x09.
  for (unsigned char c : s.substr(0, 200)) {
    if (c < 0x20 || c == 0x7f) {
      static const char* kHex = "0123456789abcdef";
      out += "\\x";
      out += kHex[c >> 4];
      out += kHex[c & 15];
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

}  // namespace

Resources::Resources(std::filesystem::path root)
    : root_(std::move(root)), rootName_(root_.filename().string()) {
  // A root written with a trailing slash has an empty filename: for "a/b/" the name "b" comes from
  // the parent path.
  if (rootName_.empty()) rootName_ = root_.parent_path().filename().string();
}

std::optional<std::filesystem::path> Resources::Resolve(std::string_view path,
                                                        std::string_view extensionHint) const {
  if (!IsSafeRelativePath(path)) {
    log::Warning("built-in resource path refused: \"" + Printable(path) + "\"");
    return std::nullopt;
  }
  // Needs the slash and at least one character after the root name, so "3_AssetBundle" alone or
  // "3_AssetBundle2/X" keeps its full spelling.
  if (!rootName_.empty() && path.size() > rootName_.size() + 1 &&
      path.substr(0, rootName_.size()) == rootName_ && path[rootName_.size()] == '/')
    path.remove_prefix(rootName_.size() + 1);

  std::filesystem::path relative{std::string(path)};
  std::filesystem::path folder = root_ / relative.parent_path();
  std::string stem = relative.filename().string();
  std::error_code ec;

  extensionHint = StripDot(extensionHint);
  if (!extensionHint.empty()) {
    auto candidate = folder / (stem + "." + std::string(extensionHint));
    if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
  }

  std::optional<std::filesystem::path> best;
  // A missing folder sets ec and skips the loop instead of throwing. Directory order is
  // unspecified, so the smallest filename is kept: X.json over X.png.
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
       it.increment(ec)) {
    const auto& entryPath = it->path();
    if (entryPath.stem().string() != stem || !entryPath.has_extension()) continue;
    if (!it->is_regular_file(ec)) continue;
    if (!best || entryPath.filename() < best->filename()) best = entryPath;
  }
  return best;
}

std::optional<std::string> Resources::LoadText(std::string_view path,
                                               std::string_view extensionHint) const {
  auto file = Resolve(path, extensionHint);
  if (!file) return std::nullopt;
  auto text = ReadWholeFile(*file, kMaxFileBytes);
  if (!text) log::Warning("built-in resource unreadable: " + std::string(path));
  return text;
}

std::optional<std::vector<uint8_t>> Resources::LoadBytes(std::string_view path,
                                                         std::string_view extensionHint) const {
  auto text = LoadText(path, extensionHint);
  if (!text) return std::nullopt;
  return std::vector<uint8_t>(text->begin(), text->end());
}

}  // namespace engine
