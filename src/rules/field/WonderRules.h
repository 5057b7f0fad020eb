// Wonders: the state text, whether my alliance already has a built wonder or may start one,
// the effect texts of a wonder kind and of a guardian kind, and the protection after building.
//
//   if (rules::GameUtils::CheckPossibleWonderBuild(FieldObjType::FO_Wonder2)) PlaceWonder();
//   if (rules::GameUtils::CheckProtectedWonder(info.ConstructedTick)) ShowShield();
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tables/enums/WorldEnums.h"

namespace rules::GameUtils {

std::string GetWonderStateString(nDataTables::WonderFieldObjStateType _Type);
bool CheckExistWonder();
// May show the notice of the existing wonder or of the missing privilege.
bool CheckPossibleWonderBuild(nDataTables::FieldObjType _FieldObjType);
// Explanation, value, explanation, value, ...
std::vector<std::string> GetWonderEffectStringList(nDataTables::FieldObjType _FieldObjType);
std::vector<std::string> GetWonderGuardianEffectStringList(
    nDataTables::WonderObjGuardianType _GuardianType);

// Protected up to and including the tick the protection ends; never before construction (< 1).
bool CheckProtectedWonderAt(int64_t _ConstructedTick, int64_t now);
// The observed continent's clock when `_UseObserved`, else my own server's.
bool CheckProtectedWonder(int64_t _ConstructedTick, bool _UseObserved);
bool CheckProtectedWonder(int64_t _ConstructedTick);
// −1 before construction; 0 or below once over. Always my own server's clock.
int64_t GetWonderProtectedRemainTick(int64_t _ConstructedTick, int64_t now);
int64_t GetWonderProtectedRemainTick(int64_t _ConstructedTick);

}  // namespace rules::GameUtils
