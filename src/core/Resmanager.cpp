/*
 * Turns a path into a shared asset by trying the preload cache, then a bundle of the AssetManager,
 * then the built-in files. Load answers from the cache or passes on to LoadFresh, which picks
 * bundle or built-in by the first path segment. SetPreLoadObject fills the cache that Load and
 * FindAndLoad read. The built-in source and its readability check are process-wide state, so until
 * SetBuiltInResources is called the built-in route yields null.
 */
#include "core/Resmanager.h"

#include <stdexcept>

#include "core/AssetManager.h"
#include "engine/AssetBundle.h"
#include "engine/DataFolder.h"
#include "engine/Resources.h"

namespace core {

namespace {

// Not owned: the object passed in must outlive every later built-in load.
const engine::Resources* gBuiltIn = nullptr;
std::function<bool()> gBuiltInReadable;

// Without a slash, find gives npos and the whole path is the segment. The returned view points
// into the caller's string.
std::string_view FirstSegment(std::string_view path) { return path.substr(0, path.find('/')); }
std::string_view LastSegment(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// Null while no instance exists; loads then go to the built-in files and LoadAll returns an empty
// list.
AssetManager* Manager() { return AssetManager::HasInstance() ? AssetManager::instance() : nullptr; }

}  // namespace

void Resmanager::SetBuiltInResources(const engine::Resources* resources) { gBuiltIn = resources; }
const engine::Resources* Resmanager::BuiltInResources() { return gBuiltIn; }
void Resmanager::SetBuiltInReadable(std::function<bool()> readable) {
  gBuiltInReadable = std::move(readable);
}

std::shared_ptr<engine::Asset> Resmanager::LoadBuiltIn(std::string_view path,
                                                       std::string_view extensionHint) {
  if (!gBuiltIn || !engine::IsSafeRelativePath(path)) return nullptr;
  // Asked again on every load, so built-in files become available as soon as the callback turns
  // true.
  if (gBuiltInReadable && !gBuiltInReadable()) return nullptr;
  const std::string full = "3_AssetBundle/" + std::string(path);
  auto file = gBuiltIn->Resolve(full, extensionHint);
  if (!file) return nullptr;
  // Uses the extension of the file that was found, since the hint may be empty.
  auto bytes = gBuiltIn->LoadBytes(full, file->extension().string());
  if (!bytes) return nullptr;
  std::string ext = file->extension().string();
  // Assets carry the extension without its dot, the form ExtensionIn compares:
  // "UI/Common/IncreaseResLabel" found as a .json file becomes asset "IncreaseResLabel" with
  // extension "json".
  if (!ext.empty() && ext.front() == '.') ext.erase(0, 1);
  return std::make_shared<engine::Asset>(std::string(LastSegment(path)), ext, std::move(*bytes));
}

std::shared_ptr<engine::Asset> Resmanager::Load(std::string_view path, std::string_view extension) {
  // The key is the path alone, so a hit ignores the extension asked for.
  if (auto it = PreLoadObjectDic.find(path); it != PreLoadObjectDic.end()) return it->second;
  return LoadFresh(path, extension);
}

std::shared_ptr<engine::Asset> Resmanager::LoadFresh(std::string_view path,
                                                     std::string_view extension) {
  // Paths may come from table cells and server data: none may leave the resource roots.
  if (!engine::IsSafeRelativePath(path)) return nullptr;
  AssetType type = AssetType::None;
  if (AssetManager* am = Manager(); am && am->IsAssetBundle(FirstSegment(path), type)) {
    std::string name(LastSegment(path));
    if (!extension.empty()) name += "." + std::string(extension);
    return am->GetAsset(type, name);
  }
  return LoadBuiltIn(path, extension);
}

std::shared_ptr<engine::Asset> Resmanager::SetPreLoadObject(const std::string& key,
                                                            std::string_view extension) {
  // A fresh load even for a cached key; the cached object stays what Load returns.
  std::shared_ptr<engine::Asset> loaded = LoadFresh(key, extension);
  // The first object stored under a key wins, and a failed load is not cached, so a later call can
  // still fill it.
  if (loaded && !PreLoadObjectDic.contains(key)) PreLoadObjectDic.emplace(key, loaded);
  return loaded;
}

std::shared_ptr<engine::Asset> Resmanager::FindPreLoadObject(const std::string& key) {
  auto it = PreLoadObjectDic.find(key);
  return it == PreLoadObjectDic.end() ? nullptr : it->second;
}

std::shared_ptr<engine::Asset> Resmanager::FindAndLoad(std::string_view path,
                                                       const std::string& assetName,
                                                       std::string_view extension) {
  // The cache is searched by asset name here, not by path.
  if (auto cached = FindPreLoadObject(assetName)) return cached;
  AssetType type = AssetType::None;
  if (AssetManager* am = Manager(); am && am->IsAssetBundle(path, type)) {
    std::string name = assetName;
    if (!extension.empty()) name += "." + std::string(extension);
    return am->GetAsset(type, name);
  }
  return LoadBuiltIn(path);
}

std::vector<std::shared_ptr<engine::Asset>> Resmanager::LoadAll(std::string_view path) {
  const std::string_view segment = FirstSegment(path);
  auto type = AssetTypeFromName(segment);
  // Checked before the manager, so a bad segment throws even when no manager exists.
  if (!type) throw std::invalid_argument("not an asset type: " + std::string(segment));
  AssetManager* am = Manager();
  return am ? am->GetAllAsset(*type) : std::vector<std::shared_ptr<engine::Asset>>{};
}

namespace {
bool ExtensionIn(const engine::Asset& asset, std::initializer_list<std::string_view> kinds) {
  // The match is exact, including case.
  for (std::string_view k : kinds)
    if (asset.Extension() == k) return true;
  return false;
}
}  // namespace

bool TextAsset::Is(const engine::Asset& asset) {
  return ExtensionIn(asset, {"csv", "txt", "json", "bytes", "xml"});
}
bool Texture2D::Is(const engine::Asset& asset) {
  return ExtensionIn(asset, {"png", "jpg", "jpeg", "psd"});
}

// Assets still held by callers stay alive through their shared pointers.
void Resmanager::ClearPreLoadObjects() { PreLoadObjectDic.clear(); }

}  // namespace core
