// The rule helpers that need the UI manager or the device: the SDK error popup, the screen
// orientation, quitting, the device country, finding a view's own controller, and the field's
// gathering effect.
//
//   ui::GameUtils::SDKErrPopup(platform::SdkErrorCode::NetworkError, [] { ... });
//   ui::GameUtils::SetScreenOrientation(engine::ScreenOrientation::Portrait);
//   if (auto back = ui::GameUtils::GetMethodInfo(ui::GameUtils::GetCustomeKitlet(obj))) back();
//
// Main thread only.
#pragma once

#include <memory>
#include <string>

#include "core/Delegates.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Screen.h"
#include "platform/PlatformSdk.h"
#include "tables/enums/SystemEnums.h"
#include "tables/enums/WorldEnums.h"

namespace engine {
class Asset;
}

namespace ui::GameUtils {

// The SdkError popup with the code's explanation; the tester report popup when it cannot open.
void SDKErrPopup(platform::SdkErrorCode _errCode, core::voidDelegate _cb);

// Landscape-left follows the device between the two landscape sides, starting from the side it
// was last held in; portrait is fixed upright. Any other value is only remembered.
void SetScreenOrientation(engine::ScreenOrientation _screenOption);

void Quit();
std::string GetCountryCode();

// The view's own component: the first one that is none of the toolkit's standard parts (root,
// sprite, panel, button, collider, button sound, drag-scroll); null when there is none.
engine::Component* GetCustomeKitlet(const engine::Object* _Obj);
// The component's back-key handler (OnClickBackButton), or none.
core::voidDelegate GetMethodInfo(engine::Component* component);

// The effect player's cached template of a resource tile's gathering effect; null for other
// kinds.
engine::Object* LoadFieldGatheringEffectObj(nDataTables::FieldObjType _foType);

// The help picture "HelpTexture/<name>" (png) through the resource resolver; null when nothing
// is found or the asset is no picture.
std::shared_ptr<engine::Asset> GetHelpTexture(const std::string& path);
// The tab help of a group: sideways for HDT_ImgTabPopup, vertical for HDT_Tab, nothing for any
// other display type or a group without a display row. CHT_None selects no tab.
void OpenPopup_HelpTab(nDataTables::ContentHelpGroupType group, nDataTables::ContentHelpType type);
// The tab help that explains a field object's category; nothing when a mapping, link or tab
// row is missing.
void OpenPopup_HelpTab(nDataTables::FieldObjType fieldObjType);

}  // namespace ui::GameUtils
