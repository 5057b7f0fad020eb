// Alliance names, pictures and small numbers: building names and icons, farm resources, map
// marks and national flags; technology names and the contribution stars; mission grades and
// rewards; fame grades and achievements; the alliance monster's name, grade, power, rewards and
// remaining life. Reads the alliance sheets and GameData::MyAllianceInfo.
//
//   label->SetText(rules::GameUtils::GetAllianceFieldObjectName(name, kind));
//   float ratio = rules::GameUtils::GetAllianceMonsterRemainRatio(tick, serverTick);
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "rules/text/ColorAndFlags.h"
#include "tables/enums/ItemEnums.h"
#include "tables/enums/TownEnums.h"
#include "tables/enums/WorldEnums.h"

namespace engine {
class Asset;
}
namespace widgets {
class UIAtlas;
class UISprite;
}  // namespace widgets
namespace packet_client2continent {
struct InvenItem;
}

namespace rules::GameUtils {

using nDataTables::FieldObjType;

// --- Names, sprites and marks ---
// "Empty" (logged) for a kind without an attribute row.
std::string GetFieldObjectName(FieldObjType _type);
std::string GetAllianceFieldObjectName(std::string_view _FortressNamae, FieldObjType _FieldObjType);
std::string GetAllianceResourceName(nDataTables::StackableType _StackableType);
std::string GetAllianceMarkName(nDataTables::AllianceMarkImage _AllianceMarkImage);
void SetAllianceBuildingSprite(widgets::UISprite* _Sprite, FieldObjType _FieldObjType);
std::string GetAllianceBuildingSpriteName(FieldObjType _fieldObjType);
void SetAllianceBookMarkSprite(widgets::UISprite* _UISprite,
                               nDataTables::AllianceMarkImage _AllianceMarkImage);
// No flag (0) shows the default flag.
void SetAllianceNationalFlagSprite(widgets::UISprite* _Sprite,
                                   nDataTables::AllianceNationalFlagType _AllianceNationalFlagType);
std::string AllianceNationalFlagTextureName(nDataTables::AllianceNationalFlagType type);
std::shared_ptr<engine::Asset> GetAllianceNationalFlagTexture(
    nDataTables::AllianceNationalFlagType _AllianceNationalFlagType);
// My alliance's flag, the default flag outside an alliance.
std::shared_ptr<engine::Asset> GetAllianceNationalFlagTexture();
bool CheckAllianceBookmarkWhichHave(const std::vector<int32_t>& _Coordinate);

// --- Technology, missions, fame, achievements ---
// The technology name is rules/town/ResearchNames.h.
std::string GetAllianceTechnologyExplain(
    nDataTables::AllianceTechnologyType _AllianceTechnologyType);
int AllianceTechExpToStarValue(int splitCount, int currentExp, int totalExp);
// The grade of the last row reached; AMGT_None below the lowest.
nDataTables::AllianceMissionGradeType GetAlMissionGradeType(int _Point);
bool ReceiveableNextAlMissionReward();
bool CheckExistGetableAllianceMissionReward();
// The fame experience icon of the weekly rewards: this atlas and sprite together.
std::shared_ptr<widgets::UIAtlas> GetFameExpAtlas();
std::string GetFameExpSpriteName();
std::string GetAllianceFameGradeName(int _Grade);
std::string GetAllianceFameGradeFullName(int _Grade);
std::string GetAllianceAchievementName(nDataTables::AllianceAchievementType _Type);
std::string GetAllianceAchievementExplain(nDataTables::AllianceAchievementType _Type, int _CurStep);

// --- The alliance monster ---
std::string GetAllianceMonsterGradeText(nDataTables::AllianceMonsterGrade _Type);
std::string GetAllianceMonsterName(int _Level, bool _WithLevel = true);
std::string GetAllianceMonsterTexture(int _Level);
float GetAllianceMonsterPower(int _Level);
Color32 GetAllianceMonsterGradeColor(nDataTables::AllianceMonsterGrade _Grade, bool _ActiveAlpha);
// Type 1: the basic items with a count; any other type: the fixed reward group's items.
std::vector<packet_client2continent::InvenItem> GetAllianceMonsterReward(int _Level, uint16_t type);
std::string GetAllianceMonsterRemainTimeText(int64_t _ConstructedTick, int64_t serverTick);
std::string GetAllianceMonsterRemainTimeText(int64_t _ConstructedTick);
// 1 at the summon, 0 at the end of its life, below 0 after; 0 when not summoned.
float GetAllianceMonsterRemainRatio(int64_t _ConstructedTick, int64_t serverTick);
float GetAllianceMonsterRemainRatio(int64_t _ConstructedTick);
bool CheckExistAllianceMonsterBuilding();

}  // namespace rules::GameUtils
