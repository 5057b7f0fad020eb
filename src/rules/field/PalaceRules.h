// The palace and the emperor: the enthronement and protection countdowns, the occupier's hold
// time, who is the emperor or holds a palace post, and the palace, post and ballista pictures.
// Reads the palace holder, the viewport's palace and ballista records and the palace sheets.
//
//   timer->SetTick(rules::GameUtils::GetRemainEmperorEnthronmentTick());
//   if (rules::GameUtils::CheckEmperor(true)) OpenEmperorSettings();
//
// The forms with `now` take the server tick (or time); the others read the transport's.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "rules/field/FieldCoordinates.h"
#include "tables/enums/UnitEnums.h"
#include "tables/enums/WorldEnums.h"

namespace packet_client2continent {
struct PalaceTreasureInfo;
}
namespace widgets {
class UISprite;
}

namespace rules::GameUtils {

int64_t GetRemainEmperorEnthronmentTick(int64_t now);
int64_t GetRemainEmperorEnthronmentTick();
bool CheckEmptyFieldPalaceObjShortInfo();
bool CheckEmptyFieldPalaceBallistaInfo();
std::string GetEmperorName();
std::string GetEmperorName(std::string_view _Name);
std::string GetEmperorAllianceName(std::string_view _Name);
int64_t GetPalaceProtectTime(int64_t nowTime);
int64_t GetPalaceProtectTime();
// May be negative once the hold time has passed.
int64_t GetRemainOccupierTick(int64_t now);
int64_t GetRemainOccupierTick();
bool CheckEmperor(bool _Noti);
bool CheckEmperor(std::string_view _LordUUID);
// Keeps a literal id from choosing the bool form.
inline bool CheckEmperor(const char* _LordUUID) {
  return CheckEmperor(std::string_view(_LordUUID));
}
bool CheckHavePalacePost(std::string_view _LordID);
// Whether two moments fall on one UTC date: a post or the resource rate changes once a date.
bool CheckSameUtcDate(int64_t a, int64_t b);
nDataTables::PositionType GetPalacePositionType(FieldObjType _FieldObjType,
                                                const FieldData& _FieldData);
std::string GetPalacePostName(nDataTables::PalacePostType _PalacePostType);
void SetPalacePostSprite(widgets::UISprite* _Sprite, nDataTables::PalacePostType _PalacePostType);
void SetEmperorSprite(widgets::UISprite* _Sprite);
void SetPalacePostFrameSprite(widgets::UISprite* _Sprite, bool _Positive);
void SetPalaceTypeGroupSprite(widgets::UISprite* _Sprite,
                              nDataTables::ContinentPalaceTypeGroup _ContinentPalaceTypeGroup);
void SetPalaceTypeGroupSprite(widgets::UISprite* _Sprite);
// CPTG_None reads as the default palace.
std::string GetPalaceTypeGroupSpriteName(
    nDataTables::ContinentPalaceTypeGroup _ContinentPalaceTypeGroup);
void SetPalaceSettingResourceSprite(widgets::UISprite* _Sprite, FieldObjType _FieldObjType);
void SetPalaceBallistaSprite(widgets::UISprite* _Sprite, FieldObjType _FieldObjType);
std::string GetPalaceBallistaSpriteName(FieldObjType _FieldObjType);
// The viewport's ballista of that kind holds with the palace (same occupier or same alliance).
bool CheckAllyPalaceAndBallista(FieldObjType _FieldObjType);
// One treasure per PalaceTreasure_Attribute row, in sheet order, none left to grant: the depot's
// list when the server sends none.
std::vector<packet_client2continent::PalaceTreasureInfo> GetPalaceTreasureListFromTable();

}  // namespace rules::GameUtils
