// The lord's item stacks as the replies grant them, and the reward of a fixed index.
#include <optional>

#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "protocol/DataLoadCommands.h"
#include "routine/GameRoutine.h"
#include "rules/device/TableCache.h"
#include "tables/DataTables.h"
#include "tables/groups/ItemTable.h"
#include "tables/groups/RewardTable.h"

namespace routine {

namespace pc = packet_client2continent;
using nDataTables::InventoryLocationType;

namespace {

// The stored list of a location; none for the items used at once and for other locations.
std::vector<pc::InvenSlot>* ListOf(InventoryLocationType location) {
  auto& town = core::GameData::MyTownInfo;
  if (!town) return nullptr;
  switch (location) {
    case InventoryLocationType::ILT_Inventory:
      if (!town->Inventory_data) town->Inventory_data = std::make_shared<pc::RspInventory_data>();
      if (!town->Inventory_data->Inven) town->Inventory_data->Inven.emplace();
      return &*town->Inventory_data->Inven;
    case InventoryLocationType::ILT_ArtifactFragmentStoreroom:
      return &town->ArtifactFragmentList;
    case InventoryLocationType::ILT_Ticket:
      return &town->TicketInventoryList;
    case InventoryLocationType::ILT_SlotEquipmentMaterial:
      return &town->SlotMaterialInventoryList;
    default:
      return nullptr;
  }
}

std::optional<InventoryLocationType> LocationOf(uint16_t itemType) {
  if (itemType == 0) return std::nullopt;
  const auto* row = rules::GameUtils::GetItem_List(static_cast<nDataTables::ItemType>(itemType));
  if (!row) return std::nullopt;
  return row->InventoryLocationType;
}

void AddToList(std::vector<pc::InvenSlot>& list, uint16_t itemType, int64_t count) {
  pc::InvenSlot* slot = nullptr;
  for (auto& s : list) {
    if (s.Item && s.Item->ItemType == itemType) {
      slot = &s;
      break;
    }
  }
  if (!slot) {
    pc::InvenSlot fresh;
    fresh.Item = std::make_shared<pc::InvenItem>();
    fresh.Item->ItemType = itemType;
    list.push_back(std::move(fresh));
    slot = &list.back();
  }
  slot->Item->ItemCount += count;
  slot->New = true;
}

void Announce(GameRoutine& hub, InventoryLocationType location) {
  switch (location) {
    case InventoryLocationType::ILT_Inventory:
      hub.Notify([](core::GameNotification& v) { v.OnChangeInvenItem(); });
      break;
    case InventoryLocationType::ILT_ArtifactFragmentStoreroom:
      hub.Notify([](core::GameNotification& v) { v.OnUpdateArtifactFragmentInventory(); });
      break;
    case InventoryLocationType::ILT_Ticket:
      hub.Notify([](core::GameNotification& v) { v.OnChangeTicketInvenItem(); });
      break;
    case InventoryLocationType::ILT_SlotEquipmentMaterial:
      hub.Notify([](core::GameNotification& v) { v.OnChangeSlotMaterialtInvenItem(); });
      break;
    default:
      break;
  }
}

}  // namespace

void HubItems::IncreaseItem(uint16_t itemType, int64_t count) {
  const auto location = LocationOf(itemType);
  if (!location) return;
  auto* list = ListOf(*location);
  if (!list) return;
  AddToList(*list, itemType, count);
  Announce(Self(), *location);
}

void HubItems::IncreaseItem(const std::vector<pc::InvenItem>& items) {
  bool touched[4] = {};  // general, ticket, artifact fragment, slot material: the hooks' order
  constexpr InventoryLocationType order[4] = {InventoryLocationType::ILT_Inventory,
                                              InventoryLocationType::ILT_Ticket,
                                              InventoryLocationType::ILT_ArtifactFragmentStoreroom,
                                              InventoryLocationType::ILT_SlotEquipmentMaterial};
  for (const auto& item : items) {
    const auto location = LocationOf(item.ItemType);
    if (!location) continue;
    auto* list = ListOf(*location);
    if (!list) continue;
    AddToList(*list, item.ItemType, item.ItemCount);
    for (int i = 0; i < 4; ++i) touched[i] = touched[i] || order[i] == *location;
  }
  for (int i = 0; i < 4; ++i) {
    if (touched[i]) Announce(Self(), order[i]);
  }
}

void HubItems::RecieveQuestReward(int32_t rewardIdx) {
  auto rewards = datatables::DataTables::instance().RewardTable();
  if (!rewards) return;
  RecieveQuestReward(
      rewards->GetRewardItemList(nDataTables::CommonRewardTypeGroup::CRTG_FixReward, rewardIdx));
}

void HubItems::RecieveQuestReward(const std::vector<pc::InvenItem>& items) {
  // The flight effect belongs to the UI's item family; the holdings change here.
  IncreaseItem(items);
  Self().ReqMyLordInfo();
  Self().UpdateWalletInfo();
}

}  // namespace routine
