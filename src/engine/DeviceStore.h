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
// so often). Keys and texts must be valid UTF-8 (the file is JSON): others are refused with a
// log line, so two keys never collapse into one. Values are never logged, since some of them
// are secrets.
//
// Damage: a value of the wrong type or range is skipped with a log line and the rest is kept; a
// file that cannot be read at all is read as empty. Either way the file is first kept aside as
// "<name>.damaged" (".damaged.2", ... when taken), so a save never overwrites what could not be
// read; when it cannot be kept aside, Save refuses to write.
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
  int64_t GetInt64(std::string_view key, int64_t defaultValue = 0) const;
  uint64_t GetUInt64(std::string_view key, uint64_t defaultValue = 0) const;
  float GetFloat(std::string_view key, float defaultValue = 0.f) const;
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

  // False (with a log line, nothing changed) when the key or the text is not valid UTF-8.
  bool SetInt(std::string_view key, int32_t value);
  bool SetInt64(std::string_view key, int64_t value);
  bool SetUInt64(std::string_view key, uint64_t value);
  bool SetFloat(std::string_view key, float value);
  bool SetString(std::string_view key, std::string_view value);
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Writes every value to the file; false (and a log line) when the write failed, in which
  // case the old file is untouched, or when a damaged file could not be kept aside.
  bool Save();
  bool SaveIfDirty() { return !dirty_ || Save(); }
  bool IsDirty() const { return dirty_; }

  // Re-reads the file, dropping unsaved changes.
  void Reload();

  const std::filesystem::path& File() const { return file_; }

 private:
  using Value = std::variant<int32_t, float, std::string, int64_t, uint64_t>;

  template <class T>
  bool Set(std::string_view key, T value);
  template <class T>
  T Get(std::string_view key, T defaultValue) const;
  // Keeps the file aside before anything overwrites it; `move` when nothing of it was read.
  void KeepAside(bool move);

  std::filesystem::path file_;
  std::map<std::string, Value, std::less<>> values_;
  bool dirty_ = false;
  bool saveBlocked_ = false;  // a damaged file is still in place
};

}  // namespace engine
