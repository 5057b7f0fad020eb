// The HUD's chat preview read from the chat holder: the stored lines of a room as plain text
// (the preview escapes and colours them itself), without dividers and the end marker.
#pragma once

#include <vector>

#include "ui/MainUI.h"

namespace app {

std::vector<ui::MainUI::ChatLine> LatestChatLines(nDataTables::ChattingType type);

}  // namespace app
