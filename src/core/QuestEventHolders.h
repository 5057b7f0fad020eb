// The quest, lord-skill, story-dungeon, world-treasure and world holders of GameData.
// None is renewed by the login screen; newer replies replace their records whole.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace packet_client2continent {
struct RspGetQuestList_data;
struct RspGetRecommendQuestList_data;
struct RspGetAchievementList_data;
struct RspGetPhaseQuestInfo_data;
struct MyTimeQuestInfo;
struct RspGetLordSkillInfoList_data;
struct RspGetLordDungeonInfo_data;
struct RspGetWorldTreasureInfo_data;
struct RspGetWorldTreasureSkillCoolTimeInfo_data;
struct RspGetLordConquestInfo_data;
struct QuestBoardQuestInfo;
}  // namespace packet_client2continent
namespace nDataTables {
struct cQuestBoard_Quest;
struct cQuestBoard_ConsumeResource;
struct cQuestBoard_ConsumeItem;
}  // namespace nDataTables
namespace packet_client2login {
struct ContinentConn;
}

namespace core {

// One quest of the quest board as the client follows it.
struct QuestBoardProgressData {
  int32_t questIDX = 0;
  std::shared_ptr<packet_client2continent::QuestBoardQuestInfo> resData;  // may be missing
  int64_t purposeCount = 0;
  int64_t progressCount = 0;
  std::shared_ptr<const nDataTables::cQuestBoard_Quest> tableData;
  // The objective row of a consumption quest; null for the other objectives.
  std::shared_ptr<const nDataTables::cQuestBoard_ConsumeResource> questBoard_ConsumeResource;
  std::shared_ptr<const nDataTables::cQuestBoard_ConsumeItem> questBoard_ConsumeItem;
};

// Whether a board quest was already announced as ready to hand in.
struct QuestBoardNotiData {
  int32_t questIDX = 0;
  bool isNoticed = false;
};

// The tab the quest popup opens on.
enum class QuestPopupTabType : int32_t {
  None = 0,
  RecommandQuestTab = 1,
  TimeQuestTab = 2,
  QuestBoardTab = 3,
};

// Quests, missions, achievements and the phase quest.
class cQusetInfo {
 public:
  cQusetInfo();
  ~cQusetInfo();
  std::shared_ptr<packet_client2continent::RspGetQuestList_data> NormalQuestList_data;
  std::shared_ptr<packet_client2continent::RspGetQuestList_data> DailyMissionList_data;
  std::shared_ptr<packet_client2continent::RspGetRecommendQuestList_data> RecommendQuestList_data;
  std::shared_ptr<packet_client2continent::RspGetAchievementList_data> AchievementList_data;
  std::shared_ptr<packet_client2continent::RspGetPhaseQuestInfo_data> PhaseQuestInfo_data;
  std::shared_ptr<packet_client2continent::MyTimeQuestInfo> myTimeQuestInfo;
  std::vector<QuestBoardProgressData> QuestBoardData;
  // Null until the first board merge reads it from the device; never shortened.
  std::shared_ptr<std::vector<QuestBoardNotiData>> QuestBoardNotiCheckList;
  QuestPopupTabType QuestOpenTabType = QuestPopupTabType::None;
};

class cLordSkillInfo {
 public:
  cLordSkillInfo();
  ~cLordSkillInfo();
  std::shared_ptr<packet_client2continent::RspGetLordSkillInfoList_data> SkillInfo;
  std::shared_ptr<std::vector<int32_t>> SkillPointPerCategory;  // null until built
};

class cStoryDungeonData {
 public:
  cStoryDungeonData();
  ~cStoryDungeonData();
  std::shared_ptr<packet_client2continent::RspGetLordDungeonInfo_data> RspGetLordDungeonInfo;
  bool isInsideDungeon = false;
};

class cWorldTreasureData {
 public:
  cWorldTreasureData();
  ~cWorldTreasureData();
  std::shared_ptr<packet_client2continent::RspGetWorldTreasureInfo_data> RspGetWorldTreasureInfo;
  std::shared_ptr<packet_client2continent::RspGetWorldTreasureSkillCoolTimeInfo_data>
      skillCoolTimeInfo;
};

// The world conquest: the lord's areas, the day's schedule and the free ticket last received.
// The world conquest scene as the hub and the conquest screens reach it while it lives.
class WorldConquestScene {
 public:
  virtual ~WorldConquestScene() = default;
  virtual void MoveViewPortCamera(int32_t x, int32_t y) = 0;
  virtual void MoveViewPortToShip() = 0;
  virtual void MoveViewPortCameraToIsland(int32_t islandType) = 0;
  virtual void ProcessAfterReconnect() = 0;
  // Set while an exploration waits for its reply: leaving the conquest is refused.
  virtual bool ExploreLocked() const = 0;
  virtual bool Initialised() const = 0;
  virtual std::vector<int32_t> ShipTile() const = 0;
  virtual std::vector<int32_t> ViewPortCentre() const = 0;
};

class cWorldConquestData {
 public:
  cWorldConquestData();
  ~cWorldConquestData();
  std::shared_ptr<packet_client2continent::RspGetLordConquestInfo_data> LordConquestInfo;
  // WorldConquestAreaType and WorldConquestIslandType values (0: none).
  int32_t curWorldConquestAreaType = 0;
  int32_t FocusWorldConquestIslandType = 0;
  // The explored tiles of the shown area: row y, bit x (64 per row).
  std::vector<std::vector<bool>> curWorldConquestServerTileMap;
  // The map sheet of each area read so far, [x][y], by area type; kept for the run.
  std::map<int32_t, std::vector<std::vector<uint8_t>>> mapTileTabelDic;
  // A grid of no particular area; the map screens read the per-area cache above, so it stays
  // empty unless a tool fills it.
  std::vector<std::vector<uint8_t>> mapData;
  // The live scene, cleared when it is destroyed.
  WorldConquestScene* curWorldConquestObj = nullptr;
};

// The continents of the world.
class cWorldInfo {
 public:
  cWorldInfo();
  ~cWorldInfo();
  std::vector<packet_client2login::ContinentConn> continentConnList;
};

}  // namespace core
