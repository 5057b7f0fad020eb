/*
 * Defines the Monster group and answers lookups by monster kind and level. The item query finds
 * the reward row, expands its four reward numbers through the reward table, then merges repeated
 * item types into one list. Rows are handed out as pointers into this container, while item lists
 * are fresh copies.
 */
#include "tables/groups/MonsterTable.h"

#include <algorithm>

#include "protocol/CoreRecords.h"
#include "tables/SheetGroupDefine.h"
#include "tables/groups/RewardTable.h"

NDT_DEFINE_GROUP(Monster)

namespace nDataTables {

using ::packet_client2continent::InvenItem;

const cMonster* cMonsterTable::GetMonster(FieldObjType _FieldObjType, int level) const {
  for (const cMonster& row : Monster) {
    // Both fields must match exactly; there is no fallback to a nearby level. The pointer is good
    // only while the container keeps this row.
    if (row.FieldObjType == _FieldObjType && row.MonsterLevel == level) return &row;
  }
  return nullptr;
}

const cMonsterReward* cMonsterTable::GetMonsterReward(FieldObjType _FieldObjType, int level) const {
  for (const cMonsterReward& row : MonsterReward) {
    if (row.FieldObjType == _FieldObjType && row.MonsterLevel == level) return &row;
  }
  return nullptr;
}

std::vector<InvenItem> cMonsterTable::GetAcquisitionItem(FieldObjType _FieldObjType, int level,
                                                         const cRewardTable& rewards) const {
  const cMonsterReward* row = GetMonsterReward(_FieldObjType, level);
  if (!row) return {};
  std::vector<InvenItem> all;
  // The order decides the order of the result, because merging keeps first occurrences. If the
  // first-kill part gives A x2 and the last part gives B x1 and A x3, the result is A x5, B x1.
  // The first and last parts share a kind and differ only in their number.
  const std::pair<CommonRewardTypeGroup, int32_t> parts[] = {
      {CommonRewardTypeGroup::CRTG_FixReward, row->FirstKillFixRewardNum},
      {CommonRewardTypeGroup::CRTG_FixedRandomReward, row->RandomFixRewardNum},
      {CommonRewardTypeGroup::CRTG_RandomReward, row->RandomRewardNum},
      {CommonRewardTypeGroup::CRTG_FixReward, row->FixRewardNum}};
  for (const auto& [kind, idx] : parts) {
    std::vector<InvenItem> items = rewards.GetRewardItemList(kind, idx);
    all.insert(all.end(), items.begin(), items.end());
  }
  return GetCheckOverlapLiInvenItem(all);
}

std::vector<InvenItem> cMonsterTable::GetAcquisitionItem(FieldObjType _FieldObjType,
                                                         int level) const {
  // The temporary shared_ptr lives until the full expression ends, so the reference holds
  // throughout the call.
  return GetAcquisitionItem(_FieldObjType, level, *datatables::RewardTable());
}

std::vector<InvenItem> cMonsterTable::GetCheckOverlapLiInvenItem(
    const std::vector<InvenItem>& _LiInvenItem) {
  std::vector<InvenItem> merged;
  for (const InvenItem& item : _LiInvenItem) {
    // Only ItemType is compared; a merged entry keeps its other fields from the first occurrence.
    auto it = std::find_if(merged.begin(), merged.end(),
                           [&](const InvenItem& m) { return m.ItemType == item.ItemType; });
    if (it != merged.end()) {
      it->ItemCount += item.ItemCount;
    } else {
      merged.push_back(item);
    }
  }
  return merged;
}

}  // namespace nDataTables
