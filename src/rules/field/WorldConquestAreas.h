// The lord's world-conquest areas and islands: explore counts and progress, island layouts,
// ownership, upgrade steps and tries, reset tickets, daily profits and upgrade points, and the
// names, pictures and materials of areas and islands. Reads the lord's conquest reply and the
// conquest sheets; the server decides every outcome.
//
//   int profit = rules::GameUtils::GetWorldConquestAreaTotalProfit(area);
//   for (const auto& island : rules::GameUtils::GetIslandMapData(area)) Place(island.objectPos);
//
// Without the lord's entry for an area: counts and profits 0, open false, tries left the most.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "tables/enums/HeroEnums.h"
#include "tables/enums/ShopEventEnums.h"
#include "tables/enums/WorldEnums.h"

namespace engine {
class Asset;
}
namespace packet_client2continent {
struct IslandInfo;
}

namespace rules::GameUtils {

using nDataTables::WorldConquestAreaType;
using nDataTables::WorldConquestIslandType;

struct WorldConquestIslandMapData {
  WorldConquestIslandType worldConquestIslandType{};
  std::vector<std::vector<int32_t>> tilePos;  // by row, then column
  std::vector<int32_t> objectPos;             // the first of tilePos
};

int GetWorldConquestCurExploreCnt(WorldConquestAreaType _AreaType);
int GetWorldConquestMaxExploreCnt(WorldConquestAreaType _AreaType);
// 0 for a fresh area, 1 for a fully explored one; 1 also when the area has no tile beyond the
// start tile.
float GetWorldConquestExploreProgress(WorldConquestAreaType _AreaType);
int GetWorldConquestTotalExploreProfit(WorldConquestAreaType _AreaType, int _ExploredCount);
int GetWorldConquestAreaTotalProfit(WorldConquestAreaType _AreaType);
bool CheckWorldConquestTodaysAreaType(WorldConquestAreaType _AreaType);

std::vector<WorldConquestIslandMapData> GetIslandMapData(WorldConquestAreaType _AreaType);
int GetIslandMaxCnt(WorldConquestAreaType _AreaType);
int GetWorldConquestAreaTotalIslandCnt(WorldConquestAreaType _AreaType);
int GetCurOpenIslandCnt(WorldConquestAreaType _AreaType);
bool CheckWorldConquestIslandOpenState(WorldConquestAreaType _AreaType,
                                       WorldConquestIslandType _IslandType);
int GetCurIslandUpgradeCnt(WorldConquestAreaType _AreaType, WorldConquestIslandType _IslandType);
int GetMaxIslandUpgradeCnt(WorldConquestAreaType _AreaType, WorldConquestIslandType _IslandType);
int GetTotalCurIslandUpgradeCnt(WorldConquestAreaType _AreaType);
int GetTotalMaxIslandUpgradeCnt(WorldConquestAreaType _AreaType);
int GetIslandMaxUpgradeTryCount(WorldConquestAreaType _AreaType,
                                WorldConquestIslandType _IslandType);
// Not clamped: more tries used than allowed gives a negative number.
int GetIslandRemainUpgradeTryCount(WorldConquestAreaType _AreaType,
                                   WorldConquestIslandType _IslandType);
int GetNeedIslandResetTicketCnt(WorldConquestAreaType _AreaType,
                                WorldConquestIslandType _IslandType);
int64_t GetIslandResetFreeTicketCnt();
int64_t GetIslandResetTicketCnt();
int64_t GetIslandResetTicketTotalCnt();

int GetIslandOpenProfit(WorldConquestAreaType _AreaType, WorldConquestIslandType _IslandType);
int GetIslandUpgradeProfit(WorldConquestAreaType _AreaType, WorldConquestIslandType _IslandType,
                           int _Step);
int CalcIslandProfit(WorldConquestAreaType _AreaType, WorldConquestIslandType _IslandType,
                     int _Step);
int CalcIslandProfit(WorldConquestAreaType _AreaType,
                     const packet_client2continent::IslandInfo& _Island);
int GetCurIslandProfit(WorldConquestAreaType _AreaType, WorldConquestIslandType _IslandType);
int GetIslandUpgradePoint(WorldConquestAreaType _AreaType, WorldConquestIslandType _IslandType,
                          int _Step);
int GetIslandUpgradePoint(WorldConquestAreaType _AreaType, WorldConquestIslandType _IslandType);
int GetCurIslandUpgradePoint(WorldConquestAreaType _AreaType, WorldConquestIslandType _IslandType);
int GetWorldConquestAreaTotalUpgradePoint(WorldConquestAreaType _AreaType);

std::string GetWorldConquestAreaNameStr(WorldConquestAreaType _AreaType);
std::string GetWorldConquestIslandNameStr(WorldConquestIslandType _IslandType);
std::string GetWorldConquestOpenDataStr(WorldConquestAreaType _AreaType);
std::shared_ptr<engine::Asset> GetWorldConquestAreaTexture(WorldConquestAreaType _AreaType);
std::shared_ptr<engine::Asset> GetWorldConquestIslandTexture(WorldConquestIslandType _IslandType);
std::string GetWorldConquestShipIcon(WorldConquestAreaType _AreaType);
std::shared_ptr<engine::Asset> GetWorldConquestShipMaterial(WorldConquestAreaType _AreaType);
std::shared_ptr<engine::Asset> GetWorldConquestShipMaterial(
    nDataTables::ContentScheduleDayType _DayType);
std::shared_ptr<engine::Asset> GetWorldConquestFlagMaterial(WorldConquestAreaType _AreaType);
std::shared_ptr<engine::Asset> GetIslandCoinMaterial(WorldConquestIslandType _IslandType);
WorldConquestAreaType ConvertRankingTypeToAreaType(nDataTables::LordRankingType _RankingType);

}  // namespace rules::GameUtils
