// The story dungeon: tickets, the stage to attack next, stage states and map places, the entry
// condition, automatic exploration, monster pictures, enemy effects and reward lists.
//
//   const auto* next = rules::GameUtils::GetLastAttackableDungeonData();
//   bool open = next && rules::GameUtils::CheckStoryDungeonEnterCondition(*next);
//
// Progress is GameData::StoryDungeonData's last dungeon reply; without one the lord has no
// tickets and has cleared nothing.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "protocol/CoreRecords.h"
#include "rules/hero/EffectValueData.h"
#include "tables/enums/UnitEnums.h"

namespace base {
class Random;
}
namespace nDataTables {
struct cStoryDungeon_DATA;
struct cStoryDungeon_ChapterDisplay;
}  // namespace nDataTables

namespace rules::GameUtils {

enum class StoryDungeonStageState { Clear = 0, Current = 1, Close = 2 };

// Stages by StoryDungeonStage_IDX ascending and cures by TreatmentCount descending, sorted in
// place once (stable): every reader of those lists sees that order, whichever screen came first.
void SortStoryDungeonTables();

int GetHaveStoryDungeonTicketCnt();
const nDataTables::cStoryDungeon_DATA* GetLastAttackableDungeonData();
// Cleared stages are Clear, the next one Current, the rest Close.
StoryDungeonStageState GetStoryDungeonStageState(const nDataTables::cStoryDungeon_DATA& _Data);
StoryDungeonStageState GetStoryDungeonStageState(
    const nDataTables::cStoryDungeon_DATA* _comingDungeonData,
    const nDataTables::cStoryDungeon_DATA& _targetData);
// The highest-level building of the stage's type reaches its level; a stage without a
// building requirement is always open.
bool CheckStoryDungeonEnterCondition(const nDataTables::cStoryDungeon_DATA& _storyDungeon_DATA);
// 0-based cell on a map four cells wide; -1 without a map row.
int GetStoryDungeonIndexInMap(int _IDX);
// 1-based; 0 without a stage row.
int GetStoryDungeonIndexInChapter(int _IDX);
std::string GetStoryDungeonIconBGName(const nDataTables::cStoryDungeon_ChapterDisplay& _display);
bool CheckCanStoryDungeonAutoPlay();
// A solo normal monster keeps the entries equal to one drawn at random.
std::vector<nDataTables::UnitType> GetDungeonMonsterViewUnitTypeList(int _storyDungeonIDX,
                                                                     bool _isBoss,
                                                                     bool _isSoloMonster);
std::vector<nDataTables::UnitType> GetDungeonMonsterViewUnitTypeList(int _storyDungeonIDX,
                                                                     bool _isBoss,
                                                                     bool _isSoloMonster,
                                                                     base::Random& random);
std::vector<cEffectDataGroup> GetStoryDungeonEnemyEffect(int _effectIDX);
packet_client2continent::Resource GetResourceFromInvenItem(
    const packet_client2continent::InvenItem& _invenItem);
// One resource per type, in the order of first appearance.
std::vector<packet_client2continent::Resource> GetResourceFromInvenItem(
    const std::vector<packet_client2continent::InvenItem>& _invenItemList);
// Adds copies by item type; items used on receipt are left out.
void AddRewardList(std::vector<packet_client2continent::InvenItem>& _totalRewardList,
                   const std::vector<packet_client2continent::InvenItem>& _addRewardList);
void PlayStoryDungeonSE(const std::string& _name);

}  // namespace rules::GameUtils
