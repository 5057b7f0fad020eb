// Effect texts: the localized name of an effect id, its value written the way its row says it
// reads (fixed, per cent, time), a signed form for buff lists, the green tag of an applied
// effect; and the lord's buffs that the town-buff popup lists.
//
//   std::string name = rules::GameUtils::GetEffectExplainString(EffectTypeID(12), "[FFFFFF]");
//   std::string v =
//   rules::GameUtils::GetEffectValueString(EffectDisplayType::EDT_PlusRatio, 12.5f);
//
// Colour codes are label mark-up tags passed in by the caller. An id without a row gives the
// empty text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "protocol/CoreRecords.h"
#include "tables/enums/BuffEnums.h"
#include "tables/enums/EffectEnums.h"

namespace rules::GameUtils {

std::string GetEffectExplainString(nDataTables::EffectTypeID id, std::string_view colorCode = {});

std::string GetEffectValueString(nDataTables::EffectDisplayType _type, float value,
                                 std::string_view colorCode = {});
// The free-build-time id shows the whole free window in minutes, not the bonus.
std::string GetEffectValueString(nDataTables::EffectTypeID id, float value,
                                 std::string_view colorCode = {});
std::string GetEffectValueWithSignString(nDataTables::EffectDisplayType _type, float value,
                                         std::string_view colorCode = {});

std::string GetApplyEffectString(std::string_view _Text);

// The lord's buffs whose group has a popup row, in BuffList order (ended buffs included).
std::vector<packet_client2continent::Buff> GetBuffPopupDIsplayBuffList();

}  // namespace rules::GameUtils
