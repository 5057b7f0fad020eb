// Spirits (units the resting place keeps after a battle), the lord's nation, and how the owner
// of a captured great man is shown.
//
//   if (!rules::GameUtils::CheckPossibleRevival(count)) return;   // the refusal is shown
//   std::string side =
//   rules::GameUtils::GetNationName(rules::GameUtils::GetNationTypeWestOrEast());
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "tables/enums/HeroEnums.h"
#include "tables/enums/TownEnums.h"
#include "widgets/Sprite.h"

namespace packet_client2continent {
struct PrisonerInfo;
struct TownPrisonResult;
}  // namespace packet_client2continent

namespace rules::GameUtils {

std::string GetCreateSpiritCaseText(nDataTables::CreateSpiritCaseType type);
int64_t GetSpiritCurrentCount();
int64_t GetSpiritTotalCount();
bool CheckPossibleRevival(int64_t unitCount);
std::string GetSpiritEffectString(float rate);
std::shared_ptr<widgets::UIAtlas> GetHolyWaterAtlas();
std::string GetHolyWaterSpriteName();

std::string GetNationName(nDataTables::NationType type);
std::string GetNationName(nDataTables::ArtifactDisplayCategoryType type);
// The town's nation (NT_None before one is chosen or without a town).
nDataTables::NationType GetMyNationType();
nDataTables::NationType GetNationTypeWestOrEast(nDataTables::NationType type);
nDataTables::NationType GetNationTypeWestOrEast();
void SetNationIcon(widgets::UISprite& sprite, nDataTables::NationType type);
bool CheckAbleChangeNation();

std::string GetGreatmanOwnerNickname(const std::optional<std::string>& allianceInitial,
                                     std::string_view nickname);
std::string GetGreatmanOwnerNickname(const packet_client2continent::PrisonerInfo& info);
std::string GetGreatmanOwnerNickname(const packet_client2continent::TownPrisonResult& result);

}  // namespace rules::GameUtils
