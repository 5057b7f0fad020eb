/*
 * Turns reward rows into item lists and finds those rows by RewardIDX. GetRewardItemList picks the
 * sheet by reward kind, looks the row up in an index built on the first lookup, and walks the
 * row's field descriptors, so one function serves three record types. Sequential attendance takes
 * another path: it scans its sheet in order and reads the day columns by name. The index points
 * into the container's lists, so they must be complete before the first lookup and stay unchanged
 * afterwards.
 */
#include "tables/groups/RewardTable.h"

#include <string_view>
#include <unordered_map>

#include "core/Debug.h"
#include "protocol/CoreRecords.h"
#include "tables/SheetGroupDefine.h"

NDT_DEFINE_GROUP(Reward)

namespace nDataTables {

namespace {

using ::packet_client2continent::InvenItem;

// Walks the row's fields in declared order: "RewardItemN" opens an item, "RewardItemNCount"
// sets the count of the item opened last, rates and the other columns are passed over.
std::vector<InvenItem> RewardItemsOf(const base::RecordDesc& desc, const void* row) {
  std::vector<InvenItem> items;
  for (const base::FieldDesc& field : desc.Fields()) {
    const std::string_view name = field.name;
    if (name.find("RewardItem") == std::string_view::npos) continue;
    // RewardItem3Rate also contains "RewardItem"; without this test it would open an item of its
    // own.
    if (name.find("Rate") != std::string_view::npos) continue;
    if (name.find("Count") != std::string_view::npos) {
      if (!items.empty()) items.back().ItemCount = base::LoadSigned(*field.type, field.In(row));
      continue;
    }
    InvenItem item;
    item.ItemType = static_cast<uint16_t>(base::LoadSigned(*field.type, field.In(row)));
    items.push_back(item);
  }
  // None-items go only after the walk. With RewardItem1 = 7, count 100, and RewardItem2 = 0, count
  // 3, skipping the second item earlier would let its 3 overwrite the 100.
  std::erase_if(items, [](const InvenItem& item) { return item.ItemType == 0; });
  return items;
}

template <class Row>
std::unordered_map<int, const Row*> IndexRows(const std::vector<Row>& rows, const char* sheet) {
  std::unordered_map<int, const Row*> index;
  for (const Row& row : rows) {
    // emplace leaves an existing entry alone, which is what makes the first row win.
    if (!index.emplace(row.RewardIDX, &row).second) {
      core::Debug::LogError(std::string(sheet) + ": RewardIDX " + std::to_string(row.RewardIDX) +
                            " repeats; the first row stands");
    }
  }
  return index;
}

template <class Row>
const Row* Find(const std::unordered_map<int, const Row*>& index, int idx) {
  const auto it = index.find(idx);
  return it == index.end() ? nullptr : it->second;
}

}  // namespace

struct cRewardTable::Index {
  std::unordered_map<int, const cFixReward*> fix;
  std::unordered_map<int, const cRandomFixReward*> randomFix;
  std::unordered_map<int, const cRandomReward*> random;
};

const cRewardTable::Index& cRewardTable::RewardIndex() const {
  if (!index_) {
    auto index = std::make_shared<Index>();
    index->fix = IndexRows(FixReward, "Reward/FixReward");
    index->randomFix = IndexRows(RandomFixReward, "Reward/RandomFixReward");
    index->random = IndexRows(RandomReward, "Reward/RandomReward");
    // Published only when all three maps are complete: if building throws, index_ stays null and
    // the next lookup starts again.
    index_ = std::move(index);
  }
  return *index_;
}

const cFixReward* cRewardTable::GetFixReward(int idx) const { return Find(RewardIndex().fix, idx); }
const cRandomFixReward* cRewardTable::GetRandomFixReward(int idx) const {
  return Find(RewardIndex().randomFix, idx);
}
const cRandomReward* cRewardTable::GetRandomReward(int idx) const {
  return Find(RewardIndex().random, idx);
}

std::vector<InvenItem> cRewardTable::GetRewardItemList(CommonRewardTypeGroup _RewardType,
                                                       int _RewardIDX) const {
  switch (_RewardType) {
    case CommonRewardTypeGroup::CRTG_FixReward:
      if (const auto* row = GetFixReward(_RewardIDX)) {
        // The descriptor must belong to the row's own type, because the row is passed on as an
        // untyped pointer.
        return RewardItemsOf(cFixReward::kClientRecordDesc, row);
      }
      break;
    case CommonRewardTypeGroup::CRTG_FixedRandomReward:
      if (const auto* row = GetRandomFixReward(_RewardIDX)) {
        return RewardItemsOf(cRandomFixReward::kClientRecordDesc, row);
      }
      break;
    case CommonRewardTypeGroup::CRTG_RandomReward:
      if (const auto* row = GetRandomReward(_RewardIDX)) {
        return RewardItemsOf(cRandomReward::kClientRecordDesc, row);
      }
      break;
    default:
      break;
  }
  return {};
}

std::vector<InvenItem> cRewardTable::GetSequentialAttendanceRewardItemList(
    int _IDX, const BuildingLevelOf& buildingLevel) const {
  const cSequentialAttendance_Reward* found = nullptr;
  for (const cSequentialAttendance_Reward& row : SequentialAttendance_Reward) {
    if (row.GroupIDX != _IDX) continue;
    // An empty callback counts as having no building, so no row matches.
    const int level = buildingLevel ? buildingLevel(row.BuildingType) : -1;
    // Later matches replace earlier ones: with requirements 1, 5, 10 and level 7 the row for 5
    // stays. Sheet order decides, not the highest requirement.
    if (level >= 0 && level >= row.BuildingLevel) found = &row;
  }
  if (!found) return {};
  const std::pair<ItemType, int32_t> days[] = {
      {found->Day1Type, found->Day1Value}, {found->Day2Type, found->Day2Value},
      {found->Day3Type, found->Day3Value}, {found->Day4Type, found->Day4Value},
      {found->Day5Type, found->Day5Value}, {found->Day6Type, found->Day6Value},
      {found->Day7Type, found->Day7Value}};
  std::vector<InvenItem> items;
  for (const auto& [type, count] : days) {
    InvenItem item;
    item.ItemType = static_cast<uint16_t>(type);
    item.ItemCount = count;
    items.push_back(item);
  }
  return items;
}

BuildingType cRewardTable::GetNeedBuildingTypeForSequentialReward() const {
  return SequentialAttendance_Reward.empty() ? BuildingType::BT_None
                                             : SequentialAttendance_Reward.front().BuildingType;
}

}  // namespace nDataTables
