// What MainUI's section files (MainUI*.cpp) share: small helpers over the lord, the work flags
// and the HUD's number labels. Not for use outside the HUD.
//
//   using ui::hud::SetActive;
//   SetActive(view->VIPEffect.Get(), vip > 0);
#pragma once

#include <cstdint>
#include <string>

#include "engine/Object.h"
#include "protocol/CoreRecords.h"
#include "tables/enums/TownEnums.h"
#include "tables/enums/WorldEnums.h"
#include "ui/HudSupport.h"

namespace ui::hud {

int64_t ShownNumber(const std::string& text);
void SetActive(engine::Object* o, bool on);
void RepositionGridOf(engine::Object& o);
// Null before the town's data.
const packet_client2continent::MyLordObj* Lord();
void SetWorkFlag(nDataTables::WorkinglistNotiCountType kind, bool on);
bool HelpAllowed(nDataTables::AllianceHelpType type);

}  // namespace ui::hud
