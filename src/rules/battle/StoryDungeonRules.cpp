/*
 * Joins the story dungeon tables with the lord's last progress reply to tell which stages are
 * cleared, open or closed, and prepares what the dungeon screens show. Table reads go through
 * Table(), which puts the rows in order first, so the loops here may rely on ascending stages.
 * Progress is read afresh on every call through Progress() and LastClear(), so answers change as
 * soon as a new reply is stored. Stage pointers handed out point into the shared table and are not
 * copies. The reward functions at the end work on the lists passed in.
 */
#include "rules/battle/StoryDungeonRules.h"

#include <algorithm>

#include "base/Random.h"
#include "core/GameConst.h"
#include "core/GameData.h"
#include "core/QuestEventHolders.h"
#include "core/services/HubTown.h"
#include "core/services/Services.h"
#include "protocol/DataLoadCommands.h"
#include "rules/device/TableCache.h"
#include "rules/town/TownHolder.h"
#include "rules/town/TownUtils.h"
#include "tables/groups/ItemTable.h"
#include "tables/groups/StoryDungeonTable.h"
#include "tables/readers/WorldReaders.h"

namespace rules::GameUtils {

using nDataTables::cStoryDungeon_DATA;
using packet_client2continent::InvenItem;
using packet_client2continent::Resource;

namespace {

// Sorting on each access costs one ordered check per list once the rows are in place.
const nDataTables::cStoryDungeonTable& Table() {
  SortStoryDungeonTables();
  return *datatables::StoryDungeonTable();
}

// Null until both the holder and the reply inside it exist; callers turn that into zero.
const packet_client2continent::RspGetLordDungeonInfo_data* Progress() {
  const auto& data = core::GameData::StoryDungeonData;
  return data ? data->RspGetLordDungeonInfo.get() : nullptr;
}

// The 0 for missing progress makes stage 1 the current stage, since the next stage is always
// reckoned as this value plus 1.
int LastClear() {
  const auto* p = Progress();
  return p ? p->LastClearStoryDungeonStageID : 0;
}

// A building the lord does not have fails the check, whatever level the row asks for. Rows with
// BT_None must be let through by the caller before this is reached.
bool MeetsBuilding(const cStoryDungeon_DATA& row) {
  const auto* building = GetBuildingObj(MyBuildings(), row.LimitBuildingType);
  return building && building->Level >= row.LimitBuildingLevel;
}

const cStoryDungeon_DATA* StageRow(int idx) {
  for (const auto& row : Table().StoryDungeon_DATA)
    if (row.StoryDungeonStage_IDX == idx) return &row;
  return nullptr;
}

// Translates an item type into the resource type it pays out. Item types outside the switch become
// ST_None, so the caller still gets a value.
uint16_t ResourceTypeOf(uint16_t itemType) {
  using I = nDataTables::ItemType;
  using S = nDataTables::StackableType;
  switch (static_cast<I>(itemType)) {
    case I::IT_GoldCoin1Reward:
      return static_cast<uint16_t>(S::ST_GoldCoin);
    case I::IT_Food1:
      return static_cast<uint16_t>(S::RT_Food);
    case I::IT_Wood1:
      return static_cast<uint16_t>(S::RT_Wood);
    case I::IT_Stone1:
      return static_cast<uint16_t>(S::RT_Stone);
    case I::IT_Iron1:
      return static_cast<uint16_t>(S::RT_Iron);
    case I::IT_SilverCoin:
      return static_cast<uint16_t>(S::RT_SilverCoin);
    default:
      return static_cast<uint16_t>(S::ST_None);
  }
}

}  // namespace

void SortStoryDungeonTables() {
  auto table = datatables::StoryDungeonTable();
  auto byStage = [](const auto& a, const auto& b) {
    return a.StoryDungeonStage_IDX < b.StoryDungeonStage_IDX;
  };
  auto& stages = table->StoryDungeon_DATA;
  // The check avoids moving rows that are already in order. This matters beyond speed: pointers
  // returned by GetLastAttackableDungeonData stay on the same stage when a later call comes
  // through here.
  if (!std::is_sorted(stages.begin(), stages.end(), byStage))
    std::stable_sort(stages.begin(), stages.end(), byStage);
  auto byCount = [](const auto& a, const auto& b) { return a.TreatmentCount > b.TreatmentCount; };
  auto& cures = table->StoryDungeon_Treatment;
  if (!std::is_sorted(cures.begin(), cures.end(), byCount))
    std::stable_sort(cures.begin(), cures.end(), byCount);
}

int GetHaveStoryDungeonTicketCnt() {
  const auto* p = Progress();
  return p ? p->DungeonTicket : 0;
}

// Walks from the highest stage down and returns the first one that is both within reach and
// allowed by its building. With stage 4 cleared, stage 6 is out of reach, and if stage 5 needs a
// higher building the answer falls back to stage 4, provided its own requirement holds. Null means
// that no stage qualifies.
const cStoryDungeon_DATA* GetLastAttackableDungeonData() {
  const auto& rows = Table().StoryDungeon_DATA;
  for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
    const bool building =
        it->LimitBuildingType == nDataTables::BuildingType::BT_None || MeetsBuilding(*it);
    if (building && it->StoryDungeonStage_IDX <= LastClear() + 1) return &*it;
  }
  return nullptr;
}

// With stage 4 as the last clear, stage 4 is Clear, stage 5 is Current and stage 6 is Close.
StoryDungeonStageState GetStoryDungeonStageState(const cStoryDungeon_DATA& _Data) {
  const int last = LastClear();
  if (last >= _Data.StoryDungeonStage_IDX) return StoryDungeonStageState::Clear;
  // Counting against the sheet's size would report the last stage cleared before it is.
  return last + 1 == _Data.StoryDungeonStage_IDX ? StoryDungeonStageState::Current
                                                 : StoryDungeonStageState::Close;
}

StoryDungeonStageState GetStoryDungeonStageState(const cStoryDungeon_DATA* _comingDungeonData,
                                                 const cStoryDungeon_DATA& _targetData) {
  // No coming stage is taken to mean that nothing is left to attack, so every target reads as
  // Clear.
  if (!_comingDungeonData) return StoryDungeonStageState::Clear;
  const int coming = _comingDungeonData->StoryDungeonStage_IDX;
  if (_targetData.StoryDungeonStage_IDX == coming) return StoryDungeonStageState::Current;
  return _targetData.StoryDungeonStage_IDX < coming ? StoryDungeonStageState::Clear
                                                    : StoryDungeonStageState::Close;
}

bool CheckStoryDungeonEnterCondition(const cStoryDungeon_DATA& _storyDungeon_DATA) {
  if (_storyDungeon_DATA.LimitBuildingType == nDataTables::BuildingType::BT_None) return true;
  return MeetsBuilding(_storyDungeon_DATA);
}

int GetStoryDungeonIndexInMap(int _IDX) {
  for (const auto& row : Table().StoryDungeon_MapDisplay)
    if (row.StoryDungeonType == _IDX) return datatables::StoryDungeonMapCell(row);
  return -1;
}

int GetStoryDungeonIndexInChapter(int _IDX) {
  const auto* stage = StageRow(_IDX);
  if (!stage) return 0;
  int position = 0;
  // Counts the rows of the stage's own chapter up to the stage itself, which works because the
  // rows are sorted. If stages 1 to 3 form one chapter and 4 to 6 the next, stage 5 gives 2.
  // Comparing addresses is valid because StageRow returned a pointer into this same list.
  for (const auto& row : Table().StoryDungeon_DATA) {
    if (row.StoryDungeonChapterType != stage->StoryDungeonChapterType) continue;
    ++position;
    if (&row == stage) return position;
  }
  return 0;
}

std::string GetStoryDungeonIconBGName(const nDataTables::cStoryDungeon_ChapterDisplay& _display) {
  switch (_display.ChapterDifficult) {
    case 1:
      return "storymode_stage_lv1";
    case 2:
      return "storymode_stage_lv2";
    case 3:
      return "storymode_stage_lv3";
    default:
      return {};
  }
}

bool CheckCanStoryDungeonAutoPlay() { return LastClear() >= core::GameConst::AutoExplorerStandard; }

std::vector<nDataTables::UnitType> GetDungeonMonsterViewUnitTypeList(int _storyDungeonIDX,
                                                                     bool _isBoss,
                                                                     bool _isSoloMonster,
                                                                     base::Random& random) {
  std::vector<nDataTables::UnitType> types;
  // The monster view rows use BattleType 2 for the boss and 1 for normal monsters.
  const int battleType = _isBoss ? 2 : 1;
  for (const auto& row : Table().StoryDungeonExplore_Monsterview) {
    if (row.StoryDungeonType != _storyDungeonIDX || row.BattleType != battleType) continue;
    for (auto t :
         {row.UnitType1, row.UnitType2, row.UnitType3, row.UnitType4, row.UnitType5, row.UnitType6})
      if (static_cast<int>(t) != 0) types.push_back(t);
    // The first matching row decides; further rows for the same stage and battle type are not
    // merged in. Unit slots holding 0 are empty and have been skipped.
    break;
  }
  if (!_isBoss && _isSoloMonster && !types.empty()) {
    // One list position is drawn and all entries of that type stay: drawing the first entry of A,
    // A, B leaves A, A. The drawn type is held by value because erase_if shifts the elements while
    // it compares. The empty check above keeps the draw from running on an empty range.
    const auto drawn = types[random.Range(0, static_cast<int32_t>(types.size()))];
    std::erase_if(types, [drawn](auto t) { return t != drawn; });
  }
  return types;
}

std::vector<nDataTables::UnitType> GetDungeonMonsterViewUnitTypeList(int _storyDungeonIDX,
                                                                     bool _isBoss,
                                                                     bool _isSoloMonster) {
  // One generator with a fixed seed serves all calls, so each draw depends on the draws made
  // before it in this run. Pass a generator to the other overload to control the result.
  static base::Random random(0x5d0u);
  return GetDungeonMonsterViewUnitTypeList(_storyDungeonIDX, _isBoss, _isSoloMonster, random);
}

std::vector<cEffectDataGroup> GetStoryDungeonEnemyEffect(int _effectIDX) {
  std::vector<cEffectDataGroup> effects;
  // Several rows may share an Effect_IDX, and each adds one effect in table order.
  for (const auto& row : Table().StoryDungeon_Enemy_BattleEffect)
    if (row.Effect_IDX == _effectIDX) effects.push_back({row.EffectTypeID, row.EffectAmount_1});
  return effects;
}

Resource GetResourceFromInvenItem(const InvenItem& _invenItem) {
  return {.Type = ResourceTypeOf(_invenItem.ItemType), .Amount = _invenItem.ItemCount};
}

std::vector<Resource> GetResourceFromInvenItem(const std::vector<InvenItem>& _invenItemList) {
  std::vector<Resource> resources;
  for (const auto& item : _invenItemList) {
    const auto r = GetResourceFromInvenItem(item);
    // Items are merged by their translated type: 100 and 50 of IT_Food1 become one RT_Food entry
    // of 150. Item types without a resource all translate to ST_None and therefore share one
    // entry.
    auto it = std::find_if(resources.begin(), resources.end(),
                           [&](const Resource& x) { return x.Type == r.Type; });
    if (it != resources.end()) {
      it->Amount += r.Amount;
    } else {
      resources.push_back(r);
    }
  }
  return resources;
}

void AddRewardList(std::vector<InvenItem>& _totalRewardList,
                   const std::vector<InvenItem>& _addRewardList) {
  for (const auto& item : _addRewardList) {
    const auto* row = GetItem_List(static_cast<nDataTables::ItemType>(item.ItemType));
    // An item without a row in the item table is kept, as only a known row can mark it as used on
    // receipt.
    if (row && row->InventoryLocationType == nDataTables::InventoryLocationType::ILT_Immediately) {
      continue;
    }
    // The search covers entries appended earlier in this loop too, so duplicates inside the added
    // list also end up in one entry. New entries carry over just the type and the count.
    auto it = std::find_if(_totalRewardList.begin(), _totalRewardList.end(),
                           [&](const InvenItem& x) { return x.ItemType == item.ItemType; });
    if (it != _totalRewardList.end()) {
      it->ItemCount += item.ItemCount;
    } else {
      _totalRewardList.push_back({.ItemType = item.ItemType, .ItemCount = item.ItemCount});
    }
  }
}

void PlayStoryDungeonSE(const std::string& _name) {
  // Without a registered HubTown service the sound is skipped.
  if (auto* hub = core::services::Get<core::services::HubTown>()) hub->PlaySE(_name);
}

}  // namespace rules::GameUtils
