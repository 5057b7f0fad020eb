// The slot-equipment requests and what their successes change.
#include "routine/item/HubSlotEquipment.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "core/SmallHolders.h"
#include "engine/Log.h"
#include "protocol/HeroCommands.h"
#include "protocol/SocialRecords.h"
#include "routine/GameRoutine.h"
#include "routine/HubSend.h"
#include "routine/HubSendOrFail.h"
#include "rules/hero/SlotEquipmentCrafting.h"
#include "rules/hero/SlotEquipmentRules.h"
#include "tables/groups/InsigniaTable.h"

namespace routine {

namespace pc = packet_client2continent;
using nDataTables::SlotContentCategoryType;
using nDataTables::SlotEquipmentSlotType;

namespace {

// Dereferenced without a test, so the holder must exist before a method that reads or changes
// slots or stacks runs.
core::cSlotEquipmentData& Holder() { return *core::GameData::SlotEquipmentData; }

// Works for any request that carries the four keys which together identify a slot. The pointer
// reaches into the held list, so writing through it changes the shared state, and it must not be
// kept across a change to that list.
template <class Req>
pc::OpenSlotEQItemInfo* FindSlot(const Req& req) {
  for (auto& s : Holder().slotEQOpenSlotInfoList)
    if (s.GroupType == req.GroupType && s.CategoryType == req.CategoryType &&
        s.UseType == req.UseType && s.SlotType == req.SlotType)
      return &s;
  return nullptr;
}

// Copies the four keys only; the item, grade and level of an equip request are left for the caller
// to fill. Req cannot be deduced from the argument, so each call names it.
template <class Req>
Req KeysOf(const pc::OpenSlotEQItemInfo& slot) {
  Req req;
  req.GroupType = slot.GroupType;
  req.CategoryType = slot.CategoryType;
  req.UseType = slot.UseType;
  req.SlotType = slot.SlotType;
  return req;
}

// The delegate takes both records as shared pointers, so the captured request is copied into a new
// one. An empty callback is allowed and skipped.
template <class Req, class Rsp>
void CallBack(const core::NetworkCallBack& cb, const Req& req, const std::shared_ptr<Rsp>& rsp) {
  if (cb) cb(std::make_shared<Req>(req), rsp);
}

void LogMissingSlot(const char* what) {
  engine::log::Warning(std::string("slot equipment: ") + what + ": the slot is no longer open");
}

nDataTables::SlotEquipItemType TypeOf(uint16_t v) {
  return static_cast<nDataTables::SlotEquipItemType>(v);
}

}  // namespace

void HubSlotEquipment::ReqGetSlotEQItemAllInfo(net::SendType sendType) {
  Send(
      pc::ReqGetSlotEQItemAllInfo_data{},
      [this](const std::shared_ptr<pc::RspGetSlotEQItemAllInfo_data>& rsp) {
        RspGetSlotEQItemAllInfo(*rsp);
      },
      sendType);
}

// A list absent from the reply becomes an empty one, so the holder is handed three lists in every
// case. The observers hear of it after the holder has taken them.
void HubSlotEquipment::RspGetSlotEQItemAllInfo(const pc::RspGetSlotEQItemAllInfo_data& rsp) {
  Holder().TakeAllInfo(rsp.CraftList.value_or(std::vector<pc::SlotEQItemCraftInfo>{}),
                       rsp.OpenSlotItemList.value_or(std::vector<pc::OpenSlotEQItemInfo>{}),
                       rsp.InvenList.value_or(std::vector<pc::SlotEQItemInvenInfo>{}));
  NotifyGetSlotEQItemAllInfo();
}

// The form for slots without a content category: the category is SCCT_None and the use type 0, and
// both become part of the slot's key.
void HubSlotEquipment::ReqSlotOpenSlotEQItem(Group group, SlotEquipmentSlotType slot) {
  ReqSlotOpenSlotEQItem(group, SlotContentCategoryType::SCCT_None, 0, slot);
}

void HubSlotEquipment::ReqSlotOpenSlotEQItem(Group group, SlotContentCategoryType category,
                                             uint16_t useType, SlotEquipmentSlotType slot) {
  pc::ReqSlotOpenSlotEQItem_data req;
  req.GroupType = static_cast<uint16_t>(group);
  req.CategoryType = static_cast<uint16_t>(category);
  req.UseType = useType;
  req.SlotType = static_cast<uint16_t>(slot);
  // The new slot is built from the request's keys, with its item fields left at their defaults. It
  // joins the list before either notification, so an observer that searches the list finds it.
  Send(req, [this, req](const std::shared_ptr<pc::RspSlotOpenSlotEQItem_data>&) {
    pc::OpenSlotEQItemInfo opened;
    opened.GroupType = req.GroupType;
    opened.CategoryType = req.CategoryType;
    opened.UseType = req.UseType;
    opened.SlotType = req.SlotType;
    Holder().slotEQOpenSlotInfoList.push_back(opened);
    NotiOnUnLockSlot(opened);
    NotiOnChangeSlotInfo(opened);
  });
}

void HubSlotEquipment::ReqUnLockSlotEQItemCraftTech(ItemType type, uint8_t grade,
                                                    SlotEQCallBack cb) {
  pc::ReqUnLockSlotEQItemCraftTech_data req;
  req.EquipItemType = static_cast<uint16_t>(type);
  req.Grade = grade;
  // The technique is recorded and its materials leave the inventory before the observers are told.
  // The wallet call only sends a request, so the balance they read may still be the old one until
  // its own reply arrives.
  Send(req, [this, req, cb = std::move(cb)](
                const std::shared_ptr<pc::RspUnLockSlotEQItemCraftTech_data>& rsp) {
    pc::SlotEQItemCraftInfo craft;
    craft.EquipItemType = req.EquipItemType;
    craft.Grade = req.Grade;
    Holder().slotEQCraftInfoList.push_back(craft);
    Self().DecreaseItem(rules::GameUtils::GetSlotEQCraftUnLockNeedMaterialItemList(
        TypeOf(req.EquipItemType), req.Grade));
    Self().UpdateWalletInfo();
    NotiOnUnLockSlotEQItemCraftTech(craft);
    CallBack(cb, req, rsp);
  });
}

void HubSlotEquipment::ReqLevelUpSlotEQItemInSlot(const Slot& slot, SlotEQCallBack cb) {
  const auto req = KeysOf<pc::ReqUpLevelSlotEQItemInSlot_data>(slot);
  Send(req, [this, req,
             cb = std::move(cb)](const std::shared_ptr<pc::RspUpLevelSlotEQItemInSlot_data>& rsp) {
    // The callback follows the handler's answer: a slot that has vanished from the list is logged
    // and the caller hears nothing.
    if (RspLevelUpSlotEQItemInSlot(req)) CallBack(cb, req, rsp);
  });
}

// Applies an accepted level-up to the slot named by the request's keys. The slot changes first,
// then materials, wallet request, notifications and power, so listeners read the new level.
bool HubSlotEquipment::RspLevelUpSlotEQItemInSlot(const pc::ReqUpLevelSlotEQItemInSlot_data& req) {
  pc::OpenSlotEQItemInfo* found = FindSlot(req);
  if (!found) {
    LogMissingSlot("level-up");
    return false;
  }
  // The level is raised before the cost is looked up, hence the minus one below: going from 4 to 5
  // pays the materials listed for level 4.
  ++found->Level;
  Self().DecreaseItem(rules::GameUtils::GetSlotEQLevelUpNeedMaterialItemList(
      TypeOf(found->EquipItemType), found->Grade, found->Level - 1));
  Self().UpdateWalletInfo();
  // Observers get a copy, since a reference into the list could dangle if one of them caused the
  // list to change.
  const pc::OpenSlotEQItemInfo shown = *found;
  NotiOnChangeSlotInfo(shown);
  NotiLevelUpSlotEQItemInSlot(shown);
  Self().ResetPower();
  return true;
}

void HubSlotEquipment::ReqLevelUpSlotEQItemInInven(Group group, ItemType type, uint8_t grade,
                                                   uint8_t level, SlotEQCallBack cb) {
  pc::ReqUpLevelSlotEQItemInInven_data req;
  req.GroupType = static_cast<uint16_t>(group);
  req.EquipItemType = static_cast<uint16_t>(type);
  req.Grade = grade;
  req.Level = level;
  Send(req, [this, req,
             cb = std::move(cb)](const std::shared_ptr<pc::RspUpLevelSlotEQItemInInven_data>& rsp) {
    RspLevelUpSlotEQItemInInven(req);
    CallBack(cb, req, rsp);
  });
}

// Stacks are keyed by level as well as type and grade, so a level-up moves one item between two
// stacks. With 2 items at level 3, the result is 1 at level 3 and 1 more at level 4. Both moves
// send their own stack notification before the level-up one.
void HubSlotEquipment::RspLevelUpSlotEQItemInInven(
    const pc::ReqUpLevelSlotEQItemInInven_data& req) {
  const auto g = static_cast<Group>(req.GroupType);
  const auto t = TypeOf(req.EquipItemType);
  DecreaseSlotEQItem(g, t, req.Grade, req.Level);
  const Stack raised = IncreaseSlotEQItem(g, t, req.Grade, req.Level + 1);
  // The request still holds the level before the raise, so it is used as it stands, unlike in the
  // slot form.
  Self().DecreaseItem(
      rules::GameUtils::GetSlotEQLevelUpNeedMaterialItemList(t, req.Grade, req.Level));
  Self().UpdateWalletInfo();
  NotiLevelUpSlotEQItemInInven(raised);
}

void HubSlotEquipment::ReqUpgradeSlotEQItemInSlot(const Slot& slot) {
  const auto req = KeysOf<pc::ReqUpGradeSlotEQItemInSlot_data>(slot);
  // Grade-ups take no callback; a caller learns of success through the notifications.
  Send(req, [this, req](const std::shared_ptr<pc::RspUpGradeSlotEQItemInSlot_data>&) {
    RspUpgradeSlotEQItemInSlot(req);
  });
}

void HubSlotEquipment::RspUpgradeSlotEQItemInSlot(const pc::ReqUpGradeSlotEQItemInSlot_data& req) {
  pc::OpenSlotEQItemInfo* found = FindSlot(req);
  if (!found) return LogMissingSlot("grade-up");
  // A new grade starts again at level 1. Grade 2 at level 10 becomes grade 3 at level 1, and the
  // materials are those listed for grade 2, found as the new grade minus one.
  found->Level = 1;
  ++found->Grade;
  Self().DecreaseItem(rules::GameUtils::GetSlotEQUpGradeNeedMaterialItemList(
      TypeOf(found->EquipItemType), found->Grade - 1));
  Self().UpdateWalletInfo();
  const pc::OpenSlotEQItemInfo shown = *found;
  NotiOnChangeSlotInfo(shown);
  NotiGradeUpSlotEQItemInSlot(shown);
  // The power is recomputed here because the item sits in a slot; the stack forms leave it alone.
  Self().ResetPower();
}

void HubSlotEquipment::ReqUpgradeSlotEQItemInInven(Group group, ItemType type, uint8_t grade,
                                                   uint8_t level) {
  pc::ReqUpGradeSlotEQItemInInven_data req;
  req.GroupType = static_cast<uint16_t>(group);
  req.EquipItemType = static_cast<uint16_t>(type);
  req.Grade = grade;
  req.Level = level;
  Send(req, [this, req](const std::shared_ptr<pc::RspUpGradeSlotEQItemInInven_data>&) {
    RspUpgradeSlotEQItemInInven(req);
  });
}

void HubSlotEquipment::RspUpgradeSlotEQItemInInven(
    const pc::ReqUpGradeSlotEQItemInInven_data& req) {
  const auto g = static_cast<Group>(req.GroupType);
  const auto t = TypeOf(req.EquipItemType);
  // One item leaves the stack of its exact grade and level. The level given up matters only for
  // finding that stack, as the cost depends on type and grade.
  DecreaseSlotEQItem(g, t, req.Grade, req.Level);
  // The raised item joins the level 1 stack of the next grade, whatever level it had before.
  const Stack raised = IncreaseSlotEQItem(g, t, req.Grade + 1, 1);
  Self().DecreaseItem(rules::GameUtils::GetSlotEQUpGradeNeedMaterialItemList(t, req.Grade));
  Self().UpdateWalletInfo();
  NotiGradeUpSlotEQItemInInven(raised);
}

void HubSlotEquipment::ReqCraftSlotEQItem(Group group, ItemType type, uint8_t grade,
                                          SlotEQCallBack cb) {
  pc::ReqCraftSlotEQItem_data req;
  req.GroupType = static_cast<uint16_t>(group);
  req.EquipItemType = static_cast<uint16_t>(type);
  req.Grade = grade;
  Send(req,
       [this, req, cb = std::move(cb)](const std::shared_ptr<pc::RspCraftSlotEQItem_data>& rsp) {
         const auto t = TypeOf(req.EquipItemType);
         // A crafted item enters the stacks at level 1. The stack returned is a copy with its new
         // count, so crafting a second equal item reports a count of 2.
         const Stack made = IncreaseSlotEQItem(static_cast<Group>(req.GroupType), t, req.Grade, 1);
         Self().DecreaseItem(rules::GameUtils::GetSlotEQCraftNeedMaterialItemList(t, req.Grade));
         Self().UpdateWalletInfo();
         NotiCraftSlotEQItem(made);
         CallBack(cb, req, rsp);
       });
}

void HubSlotEquipment::ReqDecompositionSlotEQItem(Group group, ItemType type, uint8_t grade,
                                                  uint8_t level, int32_t count,
                                                  core::voidDelegate cb) {
  pc::ReqDecompositionSlotEQItem_data req;
  req.GroupType = static_cast<uint16_t>(group);
  req.EquipItemType = static_cast<uint16_t>(type);
  req.Grade = grade;
  req.Level = level;
  req.Count = count;
  // The reply carries no amounts, so both the items removed and the materials returned are
  // computed from the request that was sent.
  Send(req, [this, req,
             cb = std::move(cb)](const std::shared_ptr<pc::RspDecompositionSlotEQItem_data>&) {
    const auto t = TypeOf(req.EquipItemType);
    // Taking 3 from a stack of 5 leaves a reported count of 2. Taking all 5 removes the stack from
    // its list, and the copy still reports the key with count 0.
    const Stack left =
        DecreaseSlotEQItem(static_cast<Group>(req.GroupType), t, req.Grade, req.Level, req.Count);
    const auto back =
        rules::GameUtils::GetSlotEQDecompositionItemList(t, req.Grade, req.Level, req.Count);
    Self().IncreaseItem(back);
    // The materials given back fly together, as one reward.
    Self().MakeGatheringItemEff(back);
    Self().UpdateWalletInfo();
    NotiDecompositionSlotEQItem(left);
    // Runs last, after the stacks and materials have changed, but without waiting for the wallet
    // reply.
    if (cb) cb();
  });
}

void HubSlotEquipment::ReqEquipSlotEQItem(const Slot& slot, ItemType type, uint8_t grade,
                                          uint8_t level, SlotEQCallBack cb) {
  // Type 0 marks an empty slot. The slot passed in decides this, not the held list, so callers
  // should hand over a current copy.
  if (slot.EquipItemType != 0) {
    ReqEquipSlotEQItemAfterUnEquip(slot, type, grade, level, std::move(cb));
    return;
  }
  auto req = KeysOf<pc::ReqEquipSlotEQItem_data>(slot);
  req.EquipItemType = static_cast<uint16_t>(type);
  req.Grade = grade;
  req.Level = level;
  Send(req,
       [this, req, cb = std::move(cb)](const std::shared_ptr<pc::RspEquipSlotEQItem_data>& rsp) {
         // The stack gives up its item only once the equip is accepted; until then nothing held
         // here has changed.
         if (EquipApplied(req)) CallBack(cb, req, rsp);
       });
}

// Swaps the item in a full slot with two requests in sequence: the equip is sent from the
// unequip's reply. The new item's type, grade and level are captured by value to last until then.
void HubSlotEquipment::ReqEquipSlotEQItemAfterUnEquip(const Slot& slot, ItemType type,
                                                      uint8_t grade, uint8_t level,
                                                      SlotEQCallBack cb) {
  const auto req = KeysOf<pc::ReqUnEquipSlotEQItem_data>(slot);
  Send(req, [this, req, type, grade, level,
             cb = std::move(cb)](const std::shared_ptr<pc::RspUnEquipSlotEQItem_data>&) {
    const pc::OpenSlotEQItemInfo* found = TakeOff(req);
    // With the slot gone the swap stops here: no equip is sent and the callback is not called.
    if (!found) return LogMissingSlot("unequip before equip");
    // Emptying a slot clears its item but leaves its keys, so the equip request can be built from
    // this copy.
    const pc::OpenSlotEQItemInfo emptied = *found;
    auto equip = KeysOf<pc::ReqEquipSlotEQItem_data>(emptied);
    equip.EquipItemType = static_cast<uint16_t>(type);
    equip.Grade = grade;
    equip.Level = level;
    // The old item is back in its stack either way; a refused equip leaves the slot empty, and
    // the screens hear of it as an unequip.
    SendOrFail(
        *this, equip,
        [this, equip, cb](const std::shared_ptr<pc::RspEquipSlotEQItem_data>& rsp) {
          // On success the observers hear of the slot only once, as an equip. The unequip step
          // before it has announced just the change to the old item's stack.
          if (EquipApplied(equip)) CallBack(cb, equip, rsp);
        },
        [this, equip] {
          // The slot is searched again by its keys, because the list may have changed while the
          // equip was under way.
          pc::OpenSlotEQItemInfo* target = FindSlot(equip);
          if (!target) return;
          const pc::OpenSlotEQItemInfo shown = *target;
          NotiOnChangeSlotInfo(shown);
          NotiUnEquipSlotEQItem(shown);
          Self().ResetPower();
        });
  });
}

// Unlike the swap above, a plain unequip notifies the observers as soon as its reply is applied. A
// slot that is no longer held is logged and skips the callback.
void HubSlotEquipment::ReqUnEquipSlotEQItem(const Slot& slot, core::voidDelegate cb) {
  const auto req = KeysOf<pc::ReqUnEquipSlotEQItem_data>(slot);
  Send(req, [this, req, cb = std::move(cb)](const std::shared_ptr<pc::RspUnEquipSlotEQItem_data>&) {
    const pc::OpenSlotEQItemInfo* found = TakeOff(req);
    if (!found) return LogMissingSlot("unequip");
    const pc::OpenSlotEQItemInfo shown = *found;
    NotiOnChangeSlotInfo(shown);
    NotiUnEquipSlotEQItem(shown);
    Self().ResetPower();
    if (cb) cb();
  });
}

// Shared by the direct equip and the swap, so both apply a success in the same order: slot, stack,
// notifications, power.
bool HubSlotEquipment::EquipApplied(const pc::ReqEquipSlotEQItem_data& req) {
  pc::OpenSlotEQItemInfo* found = FindSlot(req);
  if (!found) {
    LogMissingSlot("equip");
    return false;
  }
  found->EquipItemType = req.EquipItemType;
  found->Grade = req.Grade;
  found->Level = req.Level;
  // Copied before the stack is reduced, because that call already notifies observers, who may
  // change the list.
  const pc::OpenSlotEQItemInfo shown = *found;
  DecreaseSlotEQItem(static_cast<Group>(req.GroupType), TypeOf(req.EquipItemType), req.Grade,
                     req.Level);
  NotiOnChangeSlotInfo(shown);
  NotiEquipSlotEQItem(shown);
  Self().ResetPower();
  return true;
}

// The slot itself is not announced here; each caller chooses which notifications to send. The
// pointer leads into the held list, so callers copy the slot before going on.
const pc::OpenSlotEQItemInfo* HubSlotEquipment::TakeOff(const pc::ReqUnEquipSlotEQItem_data& req) {
  pc::OpenSlotEQItemInfo* found = FindSlot(req);
  if (!found) return nullptr;
  // The stack is credited first because its key is read from the slot's fields, which are cleared
  // just below.
  IncreaseSlotEQItem(static_cast<Group>(found->GroupType), TypeOf(found->EquipItemType),
                     found->Grade, found->Level);
  // Type 0 is the mark of an empty slot that the equip request tests. The four keys stay, so the
  // slot can still be found.
  found->EquipItemType = 0;
  found->Grade = 0;
  found->Level = 0;
  return found;
}

HubSlotEquipment::Stack HubSlotEquipment::IncreaseSlotEQItem(Group group, ItemType type,
                                                             uint8_t grade, uint8_t level) {
  // Indexing creates the group's list when it is missing, so the first item of a group needs no
  // setup.
  auto& list = Holder().slotEQInvenItemDic[group];
  auto it = std::find_if(list.begin(), list.end(), [&](const Stack& s) {
    return s.GroupType == static_cast<uint16_t>(group) &&
           s.EquipItemType == static_cast<uint16_t>(type) && s.Grade == grade && s.Level == level;
  });
  if (it == list.end()) {
    Stack made;
    made.GroupType = static_cast<uint16_t>(group);
    made.EquipItemType = static_cast<uint16_t>(type);
    made.Grade = grade;
    made.Level = level;
    list.push_back(made);
    // Adding to the list can invalidate the iterator, so it is taken again from the end.
    it = list.end() - 1;
  }
  // Covers both cases: a new stack goes from 0 to 1, an existing one from 3 to 4, for example.
  ++it->Count;
  const Stack shown = *it;
  NotiOnChangeSlotEQItemInInven(shown);
  return shown;
}

HubSlotEquipment::Stack HubSlotEquipment::DecreaseSlotEQItem(Group group, ItemType type,
                                                             uint8_t grade, uint8_t level,
                                                             int32_t count) {
  auto& dic = Holder().slotEQInvenItemDic;
  // Looked up with find and not by index, so a decrease never creates an empty list for a group.
  auto found = dic.find(group);
  if (found == dic.end()) return Stack{};
  auto& list = found->second;
  auto it = std::find_if(list.begin(), list.end(), [&](const Stack& s) {
    return s.GroupType == static_cast<uint16_t>(group) &&
           s.EquipItemType == static_cast<uint16_t>(type) && s.Grade == grade && s.Level == level;
  });
  // A missing stack is logged and nobody is notified, whereas a missing group returns quietly.
  // Callers receive a default stack in both cases.
  if (it == list.end()) {
    engine::log::Warning("slot equipment: a decrease of a stack not held; skipped");
    return Stack{};
  }
  it->Count -= count;
  // Copied before the erase, which invalidates the iterator. Taking the last item gives a copy
  // with count 0, and that is how views learn the stack is gone.
  const Stack shown = *it;
  if (shown.Count < 1) list.erase(it);
  NotiOnChangeSlotEQItemInInven(shown);
  return shown;
}

void HubSlotEquipment::NotifyGetSlotEQItemAllInfo() {
  Notify([](core::GameNotification& v) { v.OnGetSlotEQItemAllInfo(); });
}
namespace {

// Rows are keyed by building type and level together; null means the type has no such level.
const nDataTables::cInsignia_Attribute* InsigniaRow(nDataTables::BuildingType type, int level) {
  for (const auto& row : datatables::InsigniaTable()->Insignia_Attribute)
    if (row.BuildingType == type && row.Level == level) return &row;
  return nullptr;
}

// Null while no town is held, so callers must test the result.
pc::BuildingObj* LordBuilding(nDataTables::BuildingType type) {
  const auto& town = core::GameData::MyTownInfo;
  return town ? town->GetBuildingObj(type) : nullptr;
}

}  // namespace

void HubSlotEquipment::ReqInsigniaLevelUp(nDataTables::BuildingType _buildingType,
                                          core::voidDelegate _CB) {
  const pc::BuildingObj* building = LordBuilding(_buildingType);
  // The next level must have its own row: a building at insignia level 3 needs the row for level
  // 4. On refusal the callback is not called.
  if (!building || !InsigniaRow(_buildingType, building->InsigniaLv + 1)) {
    engine::log::Warning("insignia: no building or no next level for type " +
                         std::to_string(static_cast<int>(_buildingType)));
    return;
  }
  pc::ReqInsigniaLevelUp_data req;
  req.BuildingType = static_cast<uint16_t>(_buildingType);
  req.BuildingUUID = building->UUID;
  // The id is captured instead of the pointer, because the building object may have been replaced
  // by the time the reply arrives.
  Send(req, [this, _buildingType, uuid = building->UUID,
             cb = std::move(_CB)](const std::shared_ptr<pc::RspInsigniaLevelUp_data>&) {
    // The building the id names, even if another of the type has since overtaken it.
    pc::BuildingObj* b = nullptr;
    if (const auto& town = core::GameData::MyTownInfo)
      for (pc::BuildingObj* each : town->GetBuildingObjList(_buildingType))
        if (each->UUID == uuid) b = each;
    // If the id is no longer in the town, the level goes to the building the town now gives for
    // the type. With none at all, nothing is changed or reported.
    if (!b) b = LordBuilding(_buildingType);
    if (!b) return;
    // The level is raised before the price is read, so going from 3 to 4 pays the item and count
    // in row 4.
    b->InsigniaLv = static_cast<uint8_t>(b->InsigniaLv + 1);
    if (const auto* row = InsigniaRow(_buildingType, b->InsigniaLv))
      Self().DecreaseItem(static_cast<uint16_t>(row->NeedItemType), row->NeedItemCount);
    NotifyBuildingInsigniaLevelUp(_buildingType);
    if (cb) cb();
  });
}

void HubSlotEquipment::NotifyBuildingInsigniaLevelUp(nDataTables::BuildingType _buildingType) {
  Notify(
      [_buildingType](core::GameNotification& v) { v.OnBuildingInsigniaLevelUp(_buildingType); });
}

// Observers receive references here and in the forwarders below, so the callers in this file pass
// local copies of slots and stacks, not elements of the held lists.
void HubSlotEquipment::NotiOnUnLockSlot(const Slot& slot) {
  Notify([&slot](core::GameNotification& v) { v.OnUnLockSlot(slot); });
}
// The general slot event. Level-up, grade-up, equip and unequip send it before their specific
// event; opening a slot sends it after.
void HubSlotEquipment::NotiOnChangeSlotInfo(const Slot& slot) {
  Notify([&slot](core::GameNotification& v) { v.OnChangeSlotInfo(slot); });
}
void HubSlotEquipment::NotiOnUnLockSlotEQItemCraftTech(const pc::SlotEQItemCraftInfo& craft) {
  Notify([&craft](core::GameNotification& v) { v.OnUnLockSlotEQItemCraftTech(craft); });
}
void HubSlotEquipment::NotiLevelUpSlotEQItemInSlot(const Slot& slot) {
  Notify([&slot](core::GameNotification& v) { v.OnLevelUpSlotEQItemInSlot(slot); });
}
void HubSlotEquipment::NotiLevelUpSlotEQItemInInven(const Stack& stack) {
  Notify([&stack](core::GameNotification& v) { v.OnLevelUpSlotEQItemInInven(stack); });
}
void HubSlotEquipment::NotiGradeUpSlotEQItemInSlot(const Slot& slot) {
  Notify([&slot](core::GameNotification& v) { v.OnGradeUpSlotEQItemInSlot(slot); });
}
void HubSlotEquipment::NotiGradeUpSlotEQItemInInven(const Stack& stack) {
  Notify([&stack](core::GameNotification& v) { v.OnGradeUpSlotEQItemInInven(stack); });
}
void HubSlotEquipment::NotiCraftSlotEQItem(const Stack& stack) {
  Notify([&stack](core::GameNotification& v) { v.OnCraftSlotEQItem(stack); });
}
void HubSlotEquipment::NotiDecompositionSlotEQItem(const Stack& stack) {
  Notify([&stack](core::GameNotification& v) { v.OnDecompositionSlotEQItem(stack); });
}
void HubSlotEquipment::NotiEquipSlotEQItem(const Slot& slot) {
  Notify([&slot](core::GameNotification& v) { v.OnEquipSlotEQItem(slot); });
}
void HubSlotEquipment::NotiUnEquipSlotEQItem(const Slot& slot) {
  Notify([&slot](core::GameNotification& v) { v.OnUnEquipSlotEQItem(slot); });
}
// Sent by the two stack helpers themselves. A level-up in the stacks therefore sends it twice, for
// the old and the new stack, before its own event.
void HubSlotEquipment::NotiOnChangeSlotEQItemInInven(const Stack& stack) {
  Notify([&stack](core::GameNotification& v) { v.OnChangeSlotEQItemInInven(stack); });
}

}  // namespace routine
