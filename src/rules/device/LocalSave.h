// The device key-value scheme: device settings under the bare LocalSaveKey name, the lord's own
// values under "<lord id>_<name>", with "_<option>" where one value is kept per index.
//
//   float volume = 0;
//   rules::GameUtils::LoadDeviceOption(LocalSaveKey::LSK_VolumeBGM, volume);   // 1.0 at first
//   GameUtils::SaveLocalData(LocalSaveKey::LSK_LastTrainedUnit, buildPoint, unitType);
//
// The store is ApplicationData::DeviceStore() and the lord id that of the current login reply;
// without a store loads give the missing value of their type and saves do nothing. Booleans are
// the integers 1 and 0, 64-bit numbers decimal text, objects JSON text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/RecordJson.h"
#include "tables/enums/SystemEnums.h"

namespace rules::GameUtils {

using nDataTables::LocalSaveKey;

std::string GetLocaDataSaveKey(LocalSaveKey key);
std::string GetLocaDataSaveKey(LocalSaveKey key, int32_t optionKey);
std::string GetDeviceSaveKey(LocalSaveKey key, int32_t optionKey);

// Device scope.
void SaveDeviceOption(LocalSaveKey key, float value);
void SaveDeviceOption(LocalSaveKey key, int32_t value);
void SaveDeviceOption(LocalSaveKey key, bool value);
void SaveDeviceOption(LocalSaveKey key, std::string_view value);
void SaveDeviceOption(LocalSaveKey key, int32_t optionKey, bool value);
// Writes the first-read default of the few settings that have one.
void LoadDeviceOptionInit(LocalSaveKey key);
void LoadDeviceOption(LocalSaveKey key, float& value);
void LoadDeviceOption(LocalSaveKey key, int32_t& value);
void LoadDeviceOption(LocalSaveKey key, bool& value);  // true only for 1
void LoadDeviceOption(LocalSaveKey key, std::string& value);
void LoadDeviceOption(LocalSaveKey key, int32_t optionKey, bool& value);

// Lord scope.
void SaveLocalData(LocalSaveKey key, float value);
void SaveLocalData(LocalSaveKey key, bool value);
void SaveLocalData(LocalSaveKey key, int32_t value);
void SaveLocalData(LocalSaveKey key, int64_t value);
void SaveLocalData(LocalSaveKey key, std::string_view value);
void SaveLocalData(LocalSaveKey key, int32_t optionKey, int32_t value);
void SaveLocalData(LocalSaveKey key, int32_t optionKey, std::string_view value);
bool HasKey(LocalSaveKey key);
void LoadLocalData(LocalSaveKey key, float& value);
void LoadLocalData(LocalSaveKey key, bool& value);  // true for any integer but 0
void LoadLocalData(LocalSaveKey key, int32_t& value);
void LoadLocalData(LocalSaveKey key, int64_t& value);  // 0 when the text is no number
void LoadLocalData(LocalSaveKey key, std::string& value);
void LoadLocalData(LocalSaveKey key, int32_t optionKey, int32_t& value);
void LoadLocalData(LocalSaveKey key, int32_t optionKey, std::string& value);

// Objects as JSON of their public fields; a missing or damaged text gives false and leaves
// `value` at its default.
template <class T>
void SaveLocalData_SerializeObject(LocalSaveKey key, const T& value) {
  SaveLocalData(key, std::string_view(base::ToJsonText(value)));
}
template <class T>
bool LoadLocalData(LocalSaveKey key, T& value) {
  std::string text;
  LoadLocalData(key, text);
  value = T{};
  if (text.empty()) return false;
  if (!base::FromJsonText(text, value)) {
    value = T{};
    return false;
  }
  return true;
}

}  // namespace rules::GameUtils
