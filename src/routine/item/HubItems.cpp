// The lord's item stacks as the replies grant and spend them, the inventory requests, and the
// reward of a fixed index.
#include <optional>

#include "base/NanoTicks.h"
#include "base/SaturatingCast.h"
#include "core/Debug.h"
#include "core/EventInfo.h"
#include "core/GameData.h"
#include "core/GameNotification.h"
#include "core/MyTownInfo.h"
#include "core/services/Services.h"
#include "core/services/UI.h"
#include "protocol/DataLoadCommands.h"
#include "protocol/EventCommands.h"
#include "routine/GameRoutine.h"
#include "routine/HubSend.h"
#include "rules/device/TableCache.h"
#include "tables/groups/ItemTable.h"
#include "tables/groups/RewardTable.h"
#include "tables/groups/ShopTable.h"
#include "tables/readers/ShopReaders.h"

namespace routine {

namespace pc = packet_client2continent;
using nDataTables::InventoryLocationType;

namespace {

// The stored list of a location; none for the items used at once and for other locations.
std::vector<pc::InvenSlot>* ListOf(InventoryLocationType location) {
  // Until the town data exists there is nowhere to store a stack, so null comes back. The callers
  // then leave out both the change and the announcement, and views are not told of a change that
  // did not happen.
  auto& town = core::GameData::MyTownInfo;
  if (!town) return nullptr;
  switch (location) {
    case InventoryLocationType::ILT_Inventory:
      // The general list is an optional inside a shared object, so both layers are made on first
      // use. The three other lists are direct members of the town data and need no such step.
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

// The item row decides which list a type belongs to. Type 0 counts as no item and is passed over
// silently, while a type without a row is logged. A row whose location has no stored list still
// yields a value here; ListOf then turns it into null.
std::optional<InventoryLocationType> LocationOf(uint16_t itemType) {
  if (itemType == 0) return std::nullopt;
  const auto* row = rules::GameUtils::GetItem_List(static_cast<nDataTables::ItemType>(itemType));
  if (!row) {
    core::Debug::Log("no item row for item type " + std::to_string(itemType) +
                     "; stacks unchanged");
    return std::nullopt;
  }
  return row->InventoryLocationType;
}

// Finds the first slot of the type and skips slots without an item. The pointer refers into the
// vector, so a push_back or erase on that list may leave it dangling.
pc::InvenSlot* SlotOf(std::vector<pc::InvenSlot>& list, uint16_t itemType) {
  for (auto& s : list) {
    if (s.Item && s.Item->ItemType == itemType) return &s;
  }
  return nullptr;
}

void AddToList(std::vector<pc::InvenSlot>& list, uint16_t itemType, int64_t count) {
  pc::InvenSlot* slot = SlotOf(list, itemType);
  if (!slot) {
    pc::InvenSlot fresh;
    fresh.Item = std::make_shared<pc::InvenItem>();
    fresh.Item->ItemType = itemType;
    list.push_back(std::move(fresh));
    // The slot is taken from the list after the push, because `fresh` has been moved from and the
    // push may have relocated the earlier slots.
    slot = &list.back();
  }
  // A plain signed sum would be undefined on overflow; the saturating one stays at the limit of
  // the range.
  slot->Item->ItemCount = base::SaturatingAdd(slot->Item->ItemCount, count);
  slot->New = true;
}

// A stack that falls below 1 leaves the list; a type not held changes nothing.
void TakeFromList(std::vector<pc::InvenSlot>& list, uint16_t itemType, int64_t count) {
  pc::InvenSlot* slot = SlotOf(list, itemType);
  if (!slot) return;
  // Taking more than is held is not refused. With 5 held, taking 3 leaves 2 and the slot stays;
  // taking 5 gives 0 and taking 8 gives -3, and in both cases the slot goes.
  slot->Item->ItemCount = base::SaturatingSub(slot->Item->ItemCount, count);
  // The pointer difference is the slot's index. The erase invalidates `slot`, so nothing may read
  // it afterwards.
  if (slot->Item->ItemCount < 1) list.erase(list.begin() + (slot - list.data()));
}

// The batch announcements go in this order: general, ticket, artifact fragment, slot material.
constexpr InventoryLocationType kAnnounceOrder[4] = {
    InventoryLocationType::ILT_Inventory, InventoryLocationType::ILT_Ticket,
    InventoryLocationType::ILT_ArtifactFragmentStoreroom,
    InventoryLocationType::ILT_SlotEquipmentMaterial};

// Collects which lists a batch has changed. Each flag shares its index with kAnnounceOrder, so the
// two arrays must keep the same length and order.
struct Touched {
  bool lists[4] = {};
  void Mark(InventoryLocationType location) {
    // The OR keeps marks set by earlier items; a location outside kAnnounceOrder sets no flag.
    for (int i = 0; i < 4; ++i) lists[i] = lists[i] || kAnnounceOrder[i] == location;
  }
};

void Announce(GameRoutine& hub, InventoryLocationType location) {
  switch (location) {
    case InventoryLocationType::ILT_Inventory:
      hub.NotifyOnChangeInvenItem();
      break;
    case InventoryLocationType::ILT_ArtifactFragmentStoreroom:
      hub.NotifyOnUpdateArtifactFragmentInventory();
      break;
    case InventoryLocationType::ILT_Ticket:
      hub.NotifyOnChangeTicketInvenItem();
      break;
    case InventoryLocationType::ILT_SlotEquipmentMaterial:
      hub.NotifyOnChangeSlotMaterialInvenItem();
      break;
    default:
      break;
  }
}

// A batch holding a ticket, a general item and another ticket ends in two announcements: the
// general list first, then the tickets once.
void Announce(GameRoutine& hub, const Touched& touched) {
  for (int i = 0; i < 4; ++i) {
    if (touched.lists[i]) Announce(hub, kAnnounceOrder[i]);
  }
}

}  // namespace

void HubItems::ReqGetComposeItemEventInfoList() {
  // Asked in the background (pushes, the tutorial's end): no connection indicator.
  Send(
      pc::ReqGetComposeItemEventInfoList_data{},
      [this](const std::shared_ptr<pc::RspGetComposeItemEventInfoList_data>& rsp) {
        // Checked when the reply arrives rather than when the request is sent. Without the event
        // data the reply is dropped and the views hear nothing.
        if (!core::GameData::EventInfo) return;
        // A reply that carries no list empties the stored one, so old events do not linger.
        core::GameData::EventInfo->composeItemEventList =
            rsp->EventList.value_or(std::vector<pc::ComposeItemEventInfo>{});
        NotifyGetComposeItemEventInfoList();
      },
      net::SendType::NotIndicator);
}

void HubItems::NotifyGetComposeItemEventInfoList() {
  Notify([](core::GameNotification& v) { v.OnGetComposeItemEventInfoList(); });
}

void HubItems::IncreaseItem(uint16_t itemType, int64_t count) {
  const auto location = LocationOf(itemType);
  if (!location) return;
  auto* list = ListOf(*location);
  if (!list) return;
  AddToList(*list, itemType, count);
  Announce(Self(), *location);
}

// An item without a row or a stored list is skipped and the rest still count. Repeated types add
// up in one stack.
void HubItems::IncreaseItem(const std::vector<pc::InvenItem>& items) {
  Touched touched;
  for (const auto& item : items) {
    const auto location = LocationOf(item.ItemType);
    if (!location) continue;
    auto* list = ListOf(*location);
    if (!list) continue;
    AddToList(*list, item.ItemType, item.ItemCount);
    touched.Mark(*location);
  }
  // Announcing after the loop matters for the general list: its notification recounts the quest
  // board, which must see the whole batch.
  Announce(Self(), touched);
}

// The location is taken as given and not compared with the items' rows, so a wrong one would file
// the stacks in the wrong list.
void HubItems::IncreaseItem(InventoryLocationType location,
                            const std::vector<pc::InvenItem>& items) {
  auto* list = ListOf(location);
  if (!list) return;
  for (const auto& item : items) AddToList(*list, item.ItemType, item.ItemCount);
  Announce(Self(), location);
}

void HubItems::IncreaseItem(const pc::InvenItem& item) {
  IncreaseItem(item.ItemType, item.ItemCount);
}

void HubItems::IncreaseItem(nDataTables::GoodsType goods, int64_t goodsCount) {
  auto shop = datatables::ShopTable();
  if (!shop) return;
  const nDataTables::cItem_Goods_Mapping* mapping = datatables::GoodsMapping(*shop, goods);
  if (!mapping || goodsCount < 1) return;
  // One entry per unit of goods would be a list as long as the count; the sum is the same.
  pc::InvenItem item;
  item.ItemType = static_cast<uint16_t>(mapping->ItemType);
  // With a mapping Amount of 5, 3 units of goods become one entry of 15 items.
  item.ItemCount =
      base::SaturatingMul(static_cast<int64_t>(goodsCount), static_cast<int64_t>(mapping->Amount));
  IncreaseItem(std::vector<pc::InvenItem>{item});
}

void HubItems::DecreaseItem(uint16_t itemType, int64_t count) {
  const auto location = LocationOf(itemType);
  if (!location) return;
  auto* list = ListOf(*location);
  if (!list) return;
  TakeFromList(*list, itemType, count);
  Announce(Self(), *location);
}

void HubItems::DecreaseItem(const std::vector<pc::InvenItem>& items) {
  Touched touched;
  for (const auto& item : items) {
    const auto location = LocationOf(item.ItemType);
    if (!location) continue;
    auto* list = ListOf(*location);
    if (!list) continue;
    // Entries apply one after another, so repeated types add up: with 4 held, entries of 2 and 3
    // leave 2 and then -1, which removes the stack.
    TakeFromList(*list, item.ItemType, item.ItemCount);
    touched.Mark(*location);
  }
  Announce(Self(), touched);
}

void HubItems::DecreaseItem(InventoryLocationType location,
                            const std::vector<pc::InvenItem>& items) {
  auto* list = ListOf(location);
  if (!list) return;
  for (const auto& item : items) TakeFromList(*list, item.ItemType, item.ItemCount);
  Announce(Self(), location);
}

namespace {

pc::ReqInventory_data InventoryRequest(InventoryLocationType type) {
  pc::ReqInventory_data req;
  req.InventoryType = static_cast<uint16_t>(type);
  return req;
}

}  // namespace

void HubItems::UpdateInventory(InventoryLocationType type) {
  // Items used at once have no stored list, so a reply would have nowhere to go; the request is
  // stopped before it is sent.
  if (type == InventoryLocationType::ILT_Immediately) {
    core::Debug::Log("ILT_Immediately 타입은 호출 할 수 없음");
    return;
  }
  const auto req = InventoryRequest(type);
  // The handler keeps its own copy of the request, since the local one is gone when the reply
  // comes and RspInventory reads the list's type from it.
  Send(
      req,
      [this, req](const std::shared_ptr<pc::RspInventory_data>& rsp) { RspInventory(req, *rsp); },
      net::SendType::NotIndicator);
}

void HubItems::UpdateInventory(InventoryLocationType type, core::voidDelegate done) {
  // On this path `done` is not run, so a caller must not wait for it.
  if (type == InventoryLocationType::ILT_Immediately) {
    core::Debug::Log("ILT_Immediately 타입은 호출 할 수 없음");
    return;
  }
  const auto req = InventoryRequest(type);
  Send(req, [this, req, done = std::move(done)](const std::shared_ptr<pc::RspInventory_data>& rsp) {
    RspInventory(req, *rsp);
    // An empty delegate is allowed. `done` also runs when RspInventory found no list to replace.
    if (done) done();
  });
}

void HubItems::UpdateInventory() {
  // These are four independent requests; each reply replaces and announces its own list, so views
  // may briefly see a mix of old and new lists.
  for (InventoryLocationType type :
       {InventoryLocationType::ILT_Inventory, InventoryLocationType::ILT_ArtifactFragmentStoreroom,
        InventoryLocationType::ILT_Ticket, InventoryLocationType::ILT_SlotEquipmentMaterial}) {
    UpdateInventory(type);
  }
}

void HubItems::RspInventory(const pc::ReqInventory_data& request,
                            const pc::RspInventory_data& result) {
  const auto type = static_cast<InventoryLocationType>(request.InventoryType);
  auto* list = ListOf(type);
  // Past this point the list is overwritten, not merged: stacks missing from the reply vanish,
  // local `New` marks are lost, and a reply without a list leaves it empty.
  if (!list) return;
  *list = result.Inven.value_or(std::vector<pc::InvenSlot>{});
  Announce(Self(), type);
}

// The general list alone triggers this recount; the notifications of the three other lists go
// straight to the views.
void HubItems::NotifyOnChangeInvenItem() {
  // The quest board's progress counts holdings: recounted before the views hear.
  Self().UpdateQuestBoardProgressData();
  Notify([](core::GameNotification& v) { v.OnChangeInvenItem(); });
}

void HubItems::NotifyOnUpdateArtifactFragmentInventory() {
  Notify([](core::GameNotification& v) { v.OnUpdateArtifactFragmentInventory(); });
}

void HubItems::NotifyOnChangeTicketInvenItem() {
  Notify([](core::GameNotification& v) { v.OnChangeTicketInvenItem(); });
}

void HubItems::NotifyOnChangeSlotMaterialInvenItem() {
  Notify([](core::GameNotification& v) { v.OnChangeSlotMaterialtInvenItem(); });
}

void HubItems::MakeGatheringItemEff(const std::vector<pc::InvenItem>& itemList,
                                    engine::Object* target) {
  if (auto* flight = core::services::Get<core::services::GatheringFlight>())
    flight->MakeGatheringItemEff(itemList, target);
}

void HubItems::MakeGatheringItemEff(const std::vector<pc::InvenItem>& itemList) {
  MakeGatheringItemEff(itemList, nullptr);
}

void HubItems::MakeGatheringItemEff(const pc::InvenItem& item) {
  MakeGatheringItemEff(std::vector<pc::InvenItem>{item}, nullptr);
}

void HubItems::MakeGatheringItemEff(int fixRewardIDX) {
  auto rewards = datatables::RewardTable();
  // Without the reward table, or with an index that gives no items, no flight is started.
  if (!rewards) return;
  const auto items =
      rewards->GetRewardItemList(nDataTables::CommonRewardTypeGroup::CRTG_FixReward, fixRewardIDX);
  if (!items.empty()) MakeGatheringItemEff(items, nullptr);
}

void HubItems::RecieveQuestReward(int32_t rewardIdx) {
  auto rewards = datatables::RewardTable();
  if (!rewards) return;
  // An index that yields no items still goes on to the overload below, so the lord and wallet
  // refresh run even then. Only a missing table stops everything.
  RecieveQuestReward(
      rewards->GetRewardItemList(nDataTables::CommonRewardTypeGroup::CRTG_FixReward, rewardIdx));
}

void HubItems::RecieveQuestReward(const std::vector<pc::InvenItem>& items) {
  MakeGatheringItemEff(items, nullptr);
  // The items are added locally at once, without waiting for the lord request that follows.
  IncreaseItem(items);
  Self().ReqMyLordInfo();
  Self().UpdateWalletInfo();
}

}  // namespace routine
