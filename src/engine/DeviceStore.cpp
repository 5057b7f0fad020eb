/*
 * Holds typed key-value settings in memory and keeps them in one JSON file with a section per
 * type. The constructor loads the file through Reload; setters and deletions change only the map
 * and mark it dirty until Save writes everything out. A damaged file is first kept aside under
 * another name, and what can still be read is used. If keeping it aside fails, Save refuses to
 * write until a later Reload clears the block, so the only copy of the data is not overwritten.
 */
#include "engine/DeviceStore.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <system_error>
#include <type_traits>

#include "engine/DataFolder.h"
#include "engine/Log.h"

namespace engine {

namespace {

using json = nlohmann::json;

// Reload accepts exactly this number; a file with another one is treated as damaged and moved
// aside.
constexpr int kFormatVersion = 1;

// JSON has no NaN or infinity; they are kept as these texts.
json FloatToJson(float f) {
  if (std::isnan(f)) return "NaN";
  if (std::isinf(f)) return f > 0 ? "Infinity" : "-Infinity";
  // Widening a float to double is exact, so the value reads back unchanged.
  return static_cast<double>(f);
}

bool FloatFromJson(const json& j, float& out) {
  if (j.is_number()) {
    double d = j.get<double>();
    // A finite number beyond the float range, such as 1e39, is refused, because narrowing it would
    // be undefined.
    if (std::isfinite(d) && std::fabs(d) > std::numeric_limits<float>::max()) return false;
    out = static_cast<float>(d);
    return true;
  }
  if (j.is_string()) {
    const auto& s = j.get_ref<const std::string&>();
    if (s == "NaN")
      out = std::numeric_limits<float>::quiet_NaN();
    else if (s == "Infinity")
      out = std::numeric_limits<float>::infinity();
    else if (s == "-Infinity")
      out = -std::numeric_limits<float>::infinity();
    else
      return false;
    return true;
  }
  return false;
}

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool IsUtf8(std::string_view s) {
  size_t i = 0;
  while (i < s.size()) {
    const auto c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) {
      ++i;
      continue;
    }
    int extra;
    char32_t cp;
    // Lead bytes 0xC0 and 0xC1 could only begin overlong forms, so they fall through to the
    // refusal, as do stray continuation bytes.
    if (c >= 0xC2 && c <= 0xDF) {
      extra = 1, cp = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
      extra = 2, cp = c & 0x0F;
    } else if (c >= 0xF0 && c <= 0xF4) {
      extra = 3, cp = c & 0x07;
    } else {
      return false;
    }
    // i + extra is the index of the last byte of the sequence, so a text cut off in the middle of
    // a character is refused before it is read past its end.
    if (i + static_cast<size_t>(extra) >= s.size()) return false;
    for (int k = 1; k <= extra; ++k) {
      const auto cc = static_cast<unsigned char>(s[i + k]);
      if ((cc & 0xC0) != 0x80) return false;
      // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
      cp = (cp << 6) | (cc & 0x3F);
    }
    // Overlong three- and four-byte forms show up as values too small for their length: E0 80 80
    // decodes to 0, below 0x800. Two-byte forms need no such test, as a lead of 0xC2 or more
    // already gives at least 0x80.
    if ((extra == 2 && cp < 0x800) || (extra == 3 && cp < 0x10000) || cp > 0x10FFFF ||
        (cp >= 0xD800 && cp <= 0xDFFF))
      return false;
    i += static_cast<size_t>(extra) + 1;
  }
  return true;
}

// The position is the kind number used by both Reload and Save: 0 int32, 1 float, 2 text, 3 int64,
// 4 uint64. Reordering the names would break both.
constexpr const char* kSections[] = {"ints", "floats", "strings", "longs", "ulongs"};

}  // namespace

DeviceStore::DeviceStore(std::filesystem::path file) : file_(std::move(file)) { Reload(); }

// Moves the file when nothing in it could be used, or copies it when part of it was loaded and the
// original may stay until the next Save.
void DeviceStore::KeepAside(bool move) {
  std::error_code ec;
  std::filesystem::path backup = file_;
  backup += ".damaged";
  // Looks for a free name: .damaged, then .damaged.2 up to .damaged.100. If all are taken, the
  // last one is replaced.
  for (int n = 2; std::filesystem::exists(backup, ec) && n <= 100; ++n) {
    backup = file_;
    backup += ".damaged." + std::to_string(n);
  }
  if (move) {
    std::filesystem::rename(file_, backup, ec);
  } else {
    std::filesystem::copy_file(file_, backup, std::filesystem::copy_options::overwrite_existing,
                               ec);
  }
  if (ec) {
    // Also covers a failed copy: the values that were skipped exist only in the original file,
    // which a Save would replace.
    saveBlocked_ = true;
    log::Error("device store " + file_.filename().string() + " could not be kept aside (" +
               ec.message() + "); it will not be overwritten");
    return;
  }
  log::Warning("device store " + file_.filename().string() + ": the damaged file is kept as " +
               backup.filename().string());
}

void DeviceStore::Reload() {
  values_.clear();
  dirty_ = false;
  saveBlocked_ = false;
  std::error_code ec;
  // A missing file is the normal first run: the store is empty and nothing is reported.
  if (!std::filesystem::exists(file_, ec)) return;
  auto text = ReadWholeFile(file_, kMaxFileBytes);
  auto damaged = [&](std::string_view why) {
    values_.clear();
    log::Warning("device store " + file_.filename().string() + " is damaged (" + std::string(why) +
                 "); starting empty");
    KeepAside(/*move=*/true);
  };
  if (!text) return damaged("unreadable or too large");
  // With exceptions off, a syntax error comes back as a discarded value, tested next.
  json doc = json::parse(*text, nullptr, /*allow_exceptions=*/false);
  if (doc.is_discarded()) return damaged("not JSON");
  // The order matters: contains must come before the [] lookup, which would insert a null for a
  // missing key.
  if (!doc.is_object() || !doc.contains("version") || doc["version"] != kFormatVersion)
    return damaged("unknown format");
  // Whatever can be read is kept; each value that cannot is skipped.
  int skipped = 0;
  auto skip = [&](std::string_view section, std::string_view why) {
    ++skipped;
    log::Warning("device store " + file_.filename().string() + " is damaged: a value in " +
                 std::string(section) + " skipped (" + std::string(why) + ")");
  };
  // Remembers the section where each key was first met, even if its value was then skipped, so a
  // second appearance is still noticed.
  std::map<std::string, int, std::less<>> sectionOf;
  for (int kind = 0; kind < 5; ++kind) {
    const char* section = kSections[kind];
    auto it = doc.find(section);
    if (it == doc.end()) continue;
    if (!it->is_object()) {
      skip(section, "wrong section type");
      continue;
    }
    for (const auto& [key, v] : it->items()) {
      // A key in both ints and longs loses both values and counts as two skips. In a third section
      // the erase finds nothing, so only the new value is counted.
      if (auto seen = sectionOf.find(key); seen != sectionOf.end()) {
        // Neither kind can be trusted.
        if (values_.erase(key) != 0) skip(kSections[seen->second], "key in two sections");
        skip(section, "key in two sections");
        continue;
      }
      sectionOf.emplace(key, kind);
      if (kind == 0 || kind == 3) {
        // is_number_integer accepts signed and unsigned numbers alike. Values above the int64
        // maximum are therefore sifted out next, before get<int64_t> could wrap
        // 9223372036854775808 to a negative number.
        if (!v.is_number_integer()) {
          skip(section, "wrong type");
        } else if (v.is_number_unsigned() &&
                   v.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) {
          skip(section, "integer out of range");
        } else {
          const auto i = v.get<int64_t>();
          if (kind == 3) {
            values_.emplace(key, i);
          } else if (i < std::numeric_limits<int32_t>::min() ||
                     i > std::numeric_limits<int32_t>::max()) {
            skip(section, "integer out of range");
          } else {
            values_.emplace(key, static_cast<int32_t>(i));
          }
        }
      } else if (kind == 4) {
        // The parser stores integers without a minus sign as unsigned, so 5 passes here while -5
        // and 5.0 are skipped.
        if (!v.is_number_unsigned()) {
          skip(section, "wrong type");
        } else {
          values_.emplace(key, v.get<uint64_t>());
        }
      } else if (kind == 1) {
        float f;
        if (FloatFromJson(v, f)) {
          values_.emplace(key, f);
        } else {
          skip(section, "wrong type");
        }
      } else if (v.is_string()) {
        values_.emplace(key, v.get<std::string>());
      } else {
        skip(section, "wrong type");
      }
    }
  }
  // One copy is made after the whole pass, however many values were skipped.
  if (skipped > 0) KeepAside(/*move=*/false);
}

template <class T>
T DeviceStore::Get(std::string_view key, T defaultValue) const {
  auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  // The stored type must match exactly: a key written with SetInt and read with GetInt64 gives the
  // default, with no conversion.
  const auto* v = std::get_if<T>(&it->second);
  return v ? *v : defaultValue;
}

template <class T>
bool DeviceStore::Set(std::string_view key, T value) {
  // Checked on entry because JSON text must be UTF-8; a refused call leaves the old value and
  // dirty_ as they were.
  bool ok = IsUtf8(key);
  if constexpr (std::is_same_v<T, std::string>) ok = ok && IsUtf8(value);
  if (!ok) {
    log::Error("device store: a key or text that is not UTF-8 was refused");
    return false;
  }
  // Replaces the old value whatever its type, so a key has one type at a time and Save puts it in
  // one section only.
  values_.insert_or_assign(std::string(key), Value(std::move(value)));
  dirty_ = true;
  return true;
}

bool DeviceStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

int32_t DeviceStore::GetInt(std::string_view key, int32_t defaultValue) const {
  return Get<int32_t>(key, defaultValue);
}
int64_t DeviceStore::GetInt64(std::string_view key, int64_t defaultValue) const {
  return Get<int64_t>(key, defaultValue);
}
uint64_t DeviceStore::GetUInt64(std::string_view key, uint64_t defaultValue) const {
  return Get<uint64_t>(key, defaultValue);
}
float DeviceStore::GetFloat(std::string_view key, float defaultValue) const {
  return Get<float>(key, defaultValue);
}
std::string DeviceStore::GetString(std::string_view key, std::string_view defaultValue) const {
  return Get<std::string>(key, std::string(defaultValue));
}

bool DeviceStore::SetInt(std::string_view key, int32_t value) { return Set(key, value); }
bool DeviceStore::SetInt64(std::string_view key, int64_t value) { return Set(key, value); }
bool DeviceStore::SetUInt64(std::string_view key, uint64_t value) { return Set(key, value); }
bool DeviceStore::SetFloat(std::string_view key, float value) { return Set(key, value); }
bool DeviceStore::SetString(std::string_view key, std::string_view value) {
  // The text is copied into a std::string, the type under which the map holds it.
  return Set(key, std::string(value));
}

void DeviceStore::DeleteKey(std::string_view key) {
  auto it = values_.find(key);
  // Deleting an absent key does not mark the store dirty.
  if (it == values_.end()) return;
  values_.erase(it);
  dirty_ = true;
}

void DeviceStore::DeleteAll() {
  if (values_.empty()) return;
  values_.clear();
  dirty_ = true;
}

bool DeviceStore::Save() {
  if (saveBlocked_) {
    log::Error("device store " + file_.filename().string() +
               " not written: the damaged file could not be kept aside");
    return false;
  }
  json sections[5];
  // A default json is null, which Reload would skip as a wrong section type; an empty object loads
  // without complaint.
  for (json& j : sections) j = json::object();
  for (const auto& [key, value] : values_) {
    if (const auto* i = std::get_if<int32_t>(&value))
      sections[0][key] = *i;
    else if (const auto* f = std::get_if<float>(&value))
      sections[1][key] = FloatToJson(*f);
    else if (const auto* t = std::get_if<std::string>(&value))
      sections[2][key] = *t;
    else if (const auto* l = std::get_if<int64_t>(&value))
      sections[3][key] = *l;
    else
      sections[4][key] = std::get<uint64_t>(value);
  }
  json doc = {{"version", kFormatVersion}};
  for (int kind = 0; kind < 5; ++kind) {
    // The 64-bit sections only when used, so older files keep their shape.
    if (kind < 3 || !sections[kind].empty()) doc[kSections[kind]] = std::move(sections[kind]);
  }
  // Keys and texts were checked on the way in; replace rather than throw all the same.
  std::string text = doc.dump(1, ' ', false, json::error_handler_t::replace);
  // On failure dirty_ is left as it was and the values stay in memory, so Save can be tried again.
  if (!WriteFileAtomically(file_, text)) {
    log::Error("device store " + file_.filename().string() + " could not be written");
    return false;
  }
  dirty_ = false;
  return true;
}

}  // namespace engine
