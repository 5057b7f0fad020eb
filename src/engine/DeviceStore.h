// The device key-value store: small typed values (32-bit integers, 32-bit floats, texts) that
// the client keeps on the device between runs, all in one file of the persistent data folder.
//
//   engine::DeviceStore store(dataFolder.Root() / "DeviceStore.json");
//   int fps = store.GetInt("LSK_FPS");                  // 0 when never written
//   store.SetString("LSK_GameLanguage", "SLT_EN");
//   store.Save();                                       // atomic: temp file + rename
//
// A key holds one kind of value; reading it as another kind gives the default, as a key that
// was never written does. Changes stay in memory until Save (SaveIfDirty is cheap to call every
// so often). A damaged file is logged and read as empty; values are never logged, since some of
// them are secrets.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class DeviceStore {
 public:
  // The largest file read back; anything bigger is treated as damaged.
  static constexpr std::size_t kMaxFileBytes = 16u << 20;

  // Reads the file when it exists.
  explicit DeviceStore(std::filesystem::path file);

  bool HasKey(std::string_view key) const;
  int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const;
  float GetFloat(std::string_view key, float defaultValue = 0.f) const;
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

  void SetInt(std::string_view key, int32_t value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Writes every value to the file; false (and a log line) when the write failed, in which
  // case the old file is untouched.
  bool Save();
  bool SaveIfDirty() { return !dirty_ || Save(); }
  bool IsDirty() const { return dirty_; }

  // Re-reads the file, dropping unsaved changes.
  void Reload();

  const std::filesystem::path& File() const { return file_; }

 private:
  using Value = std::variant<int32_t, float, std::string>;

  std::filesystem::path file_;
  std::map<std::string, Value, std::less<>> values_;
  bool dirty_ = false;
};

}  // namespace engine
