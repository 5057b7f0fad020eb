/*
 * Turns a LocalSaveKey into a text key and moves one value under it to or from the current device
 * store. The C++ type of the argument picks the overload and so the stored form, and the Set and
 * Get helpers absorb an absent store. Device overloads use the enum name alone and so work before
 * a login, while lord overloads put the lord id of the login reply in front and need that reply
 * first. The device loads without an index write a default for a few keys before they read.
 */
#include "rules/device/LocalSave.h"

#include <charconv>

#include "base/Enum.h"
#include "base/Format.h"
#include "core/ApplicationData.h"
#include "core/GameData.h"
#include "engine/DeviceStore.h"
#include "protocol/LoginCommands.h"

namespace rules::GameUtils {

namespace {

engine::DeviceStore* Store() { return core::ApplicationData::DeviceStore(); }

std::string Name(LocalSaveKey key) { return base::EnumName(key); }

// Gives an empty string before a login reply or when the reply has no id. Keys built then start
// with an underscore, such as "_LSK_LastTrainedUnit", and a later login reads under another key.
std::string LordID() {
  const auto& rsp = core::GameData::rspLogin_data;
  return rsp && rsp->LordID ? *rsp->LordID : std::string();
}

void SetInt(const std::string& k, int32_t v) {
  if (auto* s = Store()) s->SetInt(k, v);
}
void SetFloat(const std::string& k, float v) {
  if (auto* s = Store()) s->SetFloat(k, v);
}
void SetString(const std::string& k, std::string_view v) {
  if (auto* s = Store()) s->SetString(k, v);
}
int32_t GetInt(const std::string& k) { return Store() ? Store()->GetInt(k) : 0; }
float GetFloat(const std::string& k) { return Store() ? Store()->GetFloat(k) : 0.f; }
std::string GetString(const std::string& k) {
  return Store() ? Store()->GetString(k) : std::string();
}

}  // namespace

std::string GetLocaDataSaveKey(LocalSaveKey key) {
  return base::Format("{0}_{1}", LordID(), Name(key));
}
// Adds the index behind the lord key: lord "77", LSK_LastTrainedUnit and index 3 give
// "77_LSK_LastTrainedUnit_3".
std::string GetLocaDataSaveKey(LocalSaveKey key, int32_t optionKey) {
  return base::Format("{0}_{1}", GetLocaDataSaveKey(key), optionKey);
}
std::string GetDeviceSaveKey(LocalSaveKey key, int32_t optionKey) {
  return base::Format("{0}_{1}", Name(key), optionKey);
}

void SaveDeviceOption(LocalSaveKey key, float value) { SetFloat(Name(key), value); }
void SaveDeviceOption(LocalSaveKey key, int32_t value) { SetInt(Name(key), value); }
// A bare string literal would land here, because pointer to bool beats the conversion to
// string_view; pass text as a string_view or std::string.
void SaveDeviceOption(LocalSaveKey key, bool value) { SetInt(Name(key), value ? 1 : 0); }
void SaveDeviceOption(LocalSaveKey key, std::string_view value) { SetString(Name(key), value); }
void SaveDeviceOption(LocalSaveKey key, int32_t optionKey, bool value) {
  SetInt(GetDeviceSaveKey(key, optionKey), value ? 1 : 0);
}

// An existing key is left alone, so a saved volume of 0 or a saved false is not replaced by the
// default.
void LoadDeviceOptionInit(LocalSaveKey key) {
  auto* store = Store();
  if (!store || store->HasKey(Name(key))) return;
  switch (key) {
    case LocalSaveKey::LSK_VolumeBGM:
    case LocalSaveKey::LSK_VolumeSE:
      // The literal's type picks the overload: 1.0f is stored as a float, while a plain 1.0 would
      // be ambiguous.
      SaveDeviceOption(key, 1.0f);
      break;
    case LocalSaveKey::LSK_MuteBGM:
    case LocalSaveKey::LSK_MuteSE:
      SaveDeviceOption(key, false);
      break;
    case LocalSaveKey::LSK_LastSDKLoginType:
      SaveDeviceOption(key, int32_t{6});
      break;
    default:
      break;
  }
}

void LoadDeviceOption(LocalSaveKey key, float& value) {
  LoadDeviceOptionInit(key);
  value = GetFloat(Name(key));
}
void LoadDeviceOption(LocalSaveKey key, int32_t& value) {
  LoadDeviceOptionInit(key);
  value = GetInt(Name(key));
}
void LoadDeviceOption(LocalSaveKey key, bool& value) {
  LoadDeviceOptionInit(key);
  value = GetInt(Name(key)) == 1;
}
void LoadDeviceOption(LocalSaveKey key, std::string& value) {
  LoadDeviceOptionInit(key);
  value = GetString(Name(key));
}
// Skips LoadDeviceOptionInit, so an indexed setting has no written default.
void LoadDeviceOption(LocalSaveKey key, int32_t optionKey, bool& value) {
  value = GetInt(GetDeviceSaveKey(key, optionKey)) == 1;
}

void SaveLocalData(LocalSaveKey key, float value) { SetFloat(GetLocaDataSaveKey(key), value); }
void SaveLocalData(LocalSaveKey key, bool value) { SetInt(GetLocaDataSaveKey(key), value ? 1 : 0); }
void SaveLocalData(LocalSaveKey key, int32_t value) { SetInt(GetLocaDataSaveKey(key), value); }
// Kept as text because the integer setter takes 32 bits; the int64_t load below parses it back.
void SaveLocalData(LocalSaveKey key, int64_t value) {
  SetString(GetLocaDataSaveKey(key), std::to_string(value));
}
void SaveLocalData(LocalSaveKey key, std::string_view value) {
  SetString(GetLocaDataSaveKey(key), value);
}
void SaveLocalData(LocalSaveKey key, int32_t optionKey, int32_t value) {
  SetInt(GetLocaDataSaveKey(key, optionKey), value);
}
void SaveLocalData(LocalSaveKey key, int32_t optionKey, std::string_view value) {
  SetString(GetLocaDataSaveKey(key, optionKey), value);
}

// Looks under the lord key without an index, so values saved with an optionKey or in device scope
// are not found.
bool HasKey(LocalSaveKey key) { return Store() && Store()->HasKey(GetLocaDataSaveKey(key)); }

void LoadLocalData(LocalSaveKey key, float& value) { value = GetFloat(GetLocaDataSaveKey(key)); }
void LoadLocalData(LocalSaveKey key, bool& value) { value = GetInt(GetLocaDataSaveKey(key)) != 0; }
void LoadLocalData(LocalSaveKey key, int32_t& value) { value = GetInt(GetLocaDataSaveKey(key)); }
void LoadLocalData(LocalSaveKey key, int64_t& value) {
  const std::string text = GetString(GetLocaDataSaveKey(key));
  int64_t parsed = 0;
  const auto r = std::from_chars(text.data(), text.data() + text.size(), parsed);
  // The whole text must parse: "120" gives 120, while "120x", an empty text or a number beyond 64
  // bits gives 0. A saved 0 therefore looks the same as a missing value.
  value = (r.ec == std::errc() && r.ptr == text.data() + text.size()) ? parsed : 0;
}
void LoadLocalData(LocalSaveKey key, std::string& value) {
  value = GetString(GetLocaDataSaveKey(key));
}
void LoadLocalData(LocalSaveKey key, int32_t optionKey, int32_t& value) {
  value = GetInt(GetLocaDataSaveKey(key, optionKey));
}
void LoadLocalData(LocalSaveKey key, int32_t optionKey, std::string& value) {
  value = GetString(GetLocaDataSaveKey(key, optionKey));
}

}  // namespace rules::GameUtils
