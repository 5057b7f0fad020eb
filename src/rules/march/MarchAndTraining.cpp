/*
 * Matches march records against the start-condition rows to see whether a march or rally breaks
 * the shield, and pairs item rows with the inventory to list the training items. The last picked
 * item type goes to and from the local save as a plain number.
 */
#include "rules/march/MarchAndTraining.h"

#include "rules/device/LocalSave.h"
#include "tables/enums/UnitEnums.h"

namespace rules::GameUtils {

namespace {
// The row of a march's purpose and target, as the march record carries them (16-bit numbers).
template <class Row>
const Row* FindCondition(std::span<const Row> rows, uint16_t purpose, uint16_t target) {
  // The enum columns are widened to int64_t so they compare by value with the 16-bit fields; the
  // first matching row wins.
  for (const auto& row : rows)
    if (static_cast<int64_t>(row.MarchPurpose) == purpose &&
        static_cast<int64_t>(row.TargetFieldObjectType) == target)
      return &row;
  return nullptr;
}
}  // namespace

bool CheckExistBreakShieldMarch(std::span<const packet_client2continent::SingleMarchInfo> singles,
                                std::span<const packet_client2continent::MultiMarchInfo> rallies,
                                std::span<const nDataTables::cSingleMarchStartCondition> singleRows,
                                std::span<const nDataTables::cMultiMarchStartCondition> multiRows) {
  constexpr auto kReturning =
      static_cast<uint16_t>(nDataTables::SingleMarchCurrentState::SMCS_ReturningToHome);
  for (const auto& march : singles) {
    const auto* row = FindCondition(singleRows, march.Purpose, march.FOType);
    // A march without a row does not count, and one on its way home is passed over even when its
    // row says 1.
    if (row && row->BreakMyShield == 1 && march.CurrentState != kReturning) return true;
  }
  for (const auto& rally : rallies) {
    const auto* row = FindCondition(multiRows, rally.Purpose, rally.FOType);
    if (row && row->BreakMyShield == 1) return true;
  }
  return false;
}

std::vector<packet_client2continent::InvenItem> GetMyTrainingCountItemList(
    std::span<const nDataTables::cItem_List> itemRows, const Inventories& inv) {
  constexpr auto kTraining = nDataTables::ItemUseType::IUT_IncreaseTrainingCount;
  std::vector<packet_client2continent::InvenItem> out;
  for (const auto& row : itemRows) {
    if (row.ItemUseType != kTraining) continue;
    // An item is listed only when its slot exists and is filled; the record is copied into the
    // list.
    if (const auto* slot = GetInvenSlot(inv, row.ItemTypeNum); slot && slot->Item)
      out.push_back(*slot->Item);
  }
  return out;
}

nDataTables::ItemType GetLastSelectTrainingCountItemType() {
  // Stays 0, and comes back as item type 0, when the load writes nothing.
  int32_t value = 0;
  LoadLocalData(nDataTables::LocalSaveKey::LSK_LastSelectTrainingCountItem, value);
  return static_cast<nDataTables::ItemType>(value);
}

void SetLastSelectTrainingCountItemType(nDataTables::ItemType type) {
  SaveLocalData(nDataTables::LocalSaveKey::LSK_LastSelectTrainingCountItem,
                static_cast<int32_t>(type));
}

}  // namespace rules::GameUtils
