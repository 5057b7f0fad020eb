#include "engine/DeviceStore.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/DataFolder.h"
#include "engine/Log.h"

namespace engine {

namespace {

using json = nlohmann::json;

constexpr int kFormatVersion = 1;

// JSON has no NaN or infinity; they are kept as these texts.
json FloatToJson(float f) {
  if (std::isnan(f)) return "NaN";
  if (std::isinf(f)) return f > 0 ? "Infinity" : "-Infinity";
  return static_cast<double>(f);
}

bool FloatFromJson(const json& j, float& out) {
  if (j.is_number()) {
    double d = j.get<double>();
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

}  // namespace

DeviceStore::DeviceStore(std::filesystem::path file) : file_(std::move(file)) { Reload(); }

void DeviceStore::Reload() {
  values_.clear();
  dirty_ = false;
  std::error_code ec;
  if (!std::filesystem::exists(file_, ec)) return;
  auto text = ReadWholeFile(file_, kMaxFileBytes);
  auto damaged = [&](std::string_view why) {
    values_.clear();
    log::Warning("device store " + file_.filename().string() + " is damaged (" + std::string(why) +
                 "); starting empty");
  };
  if (!text) return damaged("unreadable or too large");
  json doc = json::parse(*text, nullptr, /*allow_exceptions=*/false);
  if (doc.is_discarded()) return damaged("not JSON");
  if (!doc.is_object() || !doc.contains("version") || doc["version"] != kFormatVersion)
    return damaged("unknown format");
  static constexpr const char* kSections[] = {"ints", "floats", "strings"};
  for (int kind = 0; kind < 3; ++kind) {
    auto it = doc.find(kSections[kind]);
    if (it == doc.end()) continue;
    if (!it->is_object()) return damaged("wrong type");
    for (const auto& [key, v] : it->items()) {
      if (values_.count(key) != 0) return damaged("key in two sections");
      if (kind == 0) {
        if (!v.is_number_integer()) return damaged("wrong type");
        auto i = v.get<int64_t>();
        if (i < std::numeric_limits<int32_t>::min() || i > std::numeric_limits<int32_t>::max())
          return damaged("integer out of range");
        values_.emplace(key, static_cast<int32_t>(i));
      } else if (kind == 1) {
        float f;
        if (!FloatFromJson(v, f)) return damaged("wrong type");
        values_.emplace(key, f);
      } else {
        if (!v.is_string()) return damaged("wrong type");
        values_.emplace(key, v.get<std::string>());
      }
    }
  }
}

bool DeviceStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

int32_t DeviceStore::GetInt(std::string_view key, int32_t defaultValue) const {
  auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  const auto* v = std::get_if<int32_t>(&it->second);
  return v ? *v : defaultValue;
}

float DeviceStore::GetFloat(std::string_view key, float defaultValue) const {
  auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  const auto* v = std::get_if<float>(&it->second);
  return v ? *v : defaultValue;
}

std::string DeviceStore::GetString(std::string_view key, std::string_view defaultValue) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::string(defaultValue);
  const auto* v = std::get_if<std::string>(&it->second);
  return v ? *v : std::string(defaultValue);
}

void DeviceStore::SetInt(std::string_view key, int32_t value) {
  values_.insert_or_assign(std::string(key), value);
  dirty_ = true;
}

void DeviceStore::SetFloat(std::string_view key, float value) {
  values_.insert_or_assign(std::string(key), value);
  dirty_ = true;
}

void DeviceStore::SetString(std::string_view key, std::string_view value) {
  values_.insert_or_assign(std::string(key), std::string(value));
  dirty_ = true;
}

void DeviceStore::DeleteKey(std::string_view key) {
  auto it = values_.find(key);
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
  json ints = json::object(), floats = json::object(), strings = json::object();
  for (const auto& [key, value] : values_) {
    if (const auto* i = std::get_if<int32_t>(&value))
      ints[key] = *i;
    else if (const auto* f = std::get_if<float>(&value))
      floats[key] = FloatToJson(*f);
    else
      strings[key] = std::get<std::string>(value);
  }
  json doc = {
      {"version", kFormatVersion}, {"ints", ints}, {"floats", floats}, {"strings", strings}};
  // Replace invalid UTF-8 rather than throw: a bad text must not lose every other value.
  std::string text = doc.dump(1, ' ', false, json::error_handler_t::replace);
  if (!WriteFileAtomically(file_, text)) {
    log::Error("device store " + file_.filename().string() + " could not be written");
    return false;
  }
  dirty_ = false;
  return true;
}

}  // namespace engine
