// Linked platform accounts, the texts of the platform SDK's errors and the advice to link a
// guest account.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "platform/PlatformSdk.h"
#include "tables/enums/TownEnums.h"
#include "tables/groups/LordTable.h"

namespace rules {

namespace GameUtils {

// Null `sdk` or ApplicationData::bBypassSDK: nothing is linked.
int GetSDKBinedCount(const platform::PlatformSdk* sdk);
bool IsSDKLinking(const platform::PlatformSdk* sdk);
bool IsSDKLinking(const platform::PlatformSdk* sdk, platform::SdkLinkingType _type);
std::string GetSDKErrString(platform::SdkErrorCode _errCode);
bool IsOpenableLinkingAdvicePopup(const platform::PlatformSdk* sdk,
                                  std::span<const nDataTables::cGuestUserLinkCondition> rows,
                                  nDataTables::BuildingType _BuildingType, int32_t _Lv);

}  // namespace GameUtils
}  // namespace rules
