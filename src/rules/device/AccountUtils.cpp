/*
 * Answers whether and how platform accounts are linked, and turns SDK error codes into localized
 * text. The count, the link checks and the popup condition all rest on Linked(), so a null SDK or
 * the bypass flag affects them alike.
 */
#include "rules/device/AccountUtils.h"

#include <algorithm>

#include "core/ApplicationData.h"
#include "rules/text/LocalText.h"

namespace rules::GameUtils {

namespace {
std::vector<platform::SdkLinkingType> Linked(const platform::PlatformSdk* sdk) {
  if (!sdk || core::ApplicationData::bBypassSDK) return {};
  return sdk->GetLinkedAccounts();
}
}  // namespace

int GetSDKBinedCount(const platform::PlatformSdk* sdk) {
  return static_cast<int>(Linked(sdk).size());
}
bool IsSDKLinking(const platform::PlatformSdk* sdk) { return !Linked(sdk).empty(); }
bool IsSDKLinking(const platform::PlatformSdk* sdk, platform::SdkLinkingType type) {
  const auto linked = Linked(sdk);
  return std::find(linked.begin(), linked.end(), type) != linked.end();
}

std::string GetSDKErrString(platform::SdkErrorCode code) {
  // Code 3 gives key 100036 and code 15 gives 100048, while 0 and 16 fall back to 100034.
  const int value = static_cast<int>(code);
  // Error kinds 1 to 15 have their own explanation; every other code reads as unknown.
  const int key = value >= 1 && value <= 15 ? 100033 + value : 100034;
  return LocalText("String_Explain_NetworkError", key);
}

bool IsOpenableLinkingAdvicePopup(const platform::PlatformSdk* sdk,
                                  std::span<const nDataTables::cGuestUserLinkCondition> rows,
                                  nDataTables::BuildingType type, int32_t level) {
  // Any linked account rules the advice out. Otherwise a row must match the building level
  // exactly; a higher level does not count.
  if (IsSDKLinking(sdk)) return false;
  return std::any_of(rows.begin(), rows.end(), [&](const nDataTables::cGuestUserLinkCondition& r) {
    return r.BuildingType == type && r.BuildingLevel == level;
  });
}

}  // namespace rules::GameUtils
