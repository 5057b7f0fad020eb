// The slot-equipment requests (gems, emblems and the test items): the full load, opening a
// slot, unlocking a craft technique, crafting, levelling and grading up (in a slot or in the
// stacks), equipping, unequipping and decomposing. Every reply carries only its error, so a
// success is applied here from the request that was sent: the holder's lists change, the
// materials the tables name leave the inventory, the wallet is asked again and the power is
// recomputed where a placed item changed.
//
//   hub->ReqCraftSlotEQItem(SlotEquipmentGroupType::SEGT_GemMuseum, type, 1);
//   hub->ReqEquipSlotEQItem(slot, type, grade, level, [](const std::any&, const std::any&) {});
//
// Equipping into a full slot unequips first; the caller hears of it after the equip reply, and
// an equip refused after the unequip reports the slot emptied and calls nothing. A family of
// the request hub: GameRoutine derives from it. Main thread only.
#pragma once

#include <cstdint>

#include "core/Delegates.h"
#include "routine/HubCore.h"
#include "tables/enums/HeroEnums.h"
#include "tables/enums/TownEnums.h"

namespace packet_client2continent {
struct OpenSlotEQItemInfo;
struct SlotEQItemCraftInfo;
struct SlotEQItemInvenInfo;
struct RspGetSlotEQItemAllInfo_data;
struct ReqEquipSlotEQItem_data;
struct ReqUnEquipSlotEQItem_data;
struct ReqUpGradeSlotEQItemInInven_data;
struct ReqUpGradeSlotEQItemInSlot_data;
struct ReqUpLevelSlotEQItemInInven_data;
struct ReqUpLevelSlotEQItemInSlot_data;
}  // namespace packet_client2continent

namespace routine {

class HubSlotEquipment : public virtual HubCore {
 public:
  using Slot = packet_client2continent::OpenSlotEQItemInfo;
  using Stack = packet_client2continent::SlotEQItemInvenInfo;
  using Group = nDataTables::SlotEquipmentGroupType;
  using ItemType = nDataTables::SlotEquipItemType;
  // The request and the reply, each as the std::shared_ptr of its record.
  using SlotEQCallBack = core::NetworkCallBack;

  void ReqGetSlotEQItemAllInfo(net::SendType sendType = net::SendType::None);
  void RspGetSlotEQItemAllInfo(const packet_client2continent::RspGetSlotEQItemAllInfo_data& rsp);

  void ReqSlotOpenSlotEQItem(Group group, nDataTables::SlotEquipmentSlotType slot);
  void ReqSlotOpenSlotEQItem(Group group, nDataTables::SlotContentCategoryType category,
                             uint16_t useType, nDataTables::SlotEquipmentSlotType slot);
  void ReqUnLockSlotEQItemCraftTech(ItemType type, uint8_t grade, SlotEQCallBack cb = nullptr);
  void ReqLevelUpSlotEQItemInSlot(const Slot& slot, SlotEQCallBack cb = nullptr);
  void ReqLevelUpSlotEQItemInInven(Group group, ItemType type, uint8_t grade, uint8_t level,
                                   SlotEQCallBack cb = nullptr);
  void ReqUpgradeSlotEQItemInSlot(const Slot& slot);
  void ReqUpgradeSlotEQItemInInven(Group group, ItemType type, uint8_t grade, uint8_t level);
  // The accepted replies, applied to the held slots and stacks from the request's keys. The
  // slot forms answer false (and log) when the slot is not held; the callback is then skipped.
  bool RspLevelUpSlotEQItemInSlot(
      const packet_client2continent::ReqUpLevelSlotEQItemInSlot_data& req);
  void RspLevelUpSlotEQItemInInven(
      const packet_client2continent::ReqUpLevelSlotEQItemInInven_data& req);
  void RspUpgradeSlotEQItemInSlot(
      const packet_client2continent::ReqUpGradeSlotEQItemInSlot_data& req);
  void RspUpgradeSlotEQItemInInven(
      const packet_client2continent::ReqUpGradeSlotEQItemInInven_data& req);
  void ReqCraftSlotEQItem(Group group, ItemType type, uint8_t grade, SlotEQCallBack cb = nullptr);
  void ReqDecompositionSlotEQItem(Group group, ItemType type, uint8_t grade, uint8_t level,
                                  int32_t count, core::voidDelegate cb = nullptr);
  void ReqEquipSlotEQItem(const Slot& slot, ItemType type, uint8_t grade, uint8_t level,
                          SlotEQCallBack cb = nullptr);
  void ReqEquipSlotEQItemAfterUnEquip(const Slot& slot, ItemType type, uint8_t grade, uint8_t level,
                                      SlotEQCallBack cb = nullptr);
  void ReqUnEquipSlotEQItem(const Slot& slot, core::voidDelegate cb = nullptr);

  // The insignia of the lord's building of the type one level up, paid with the new level's
  // row. A type the lord does not own, or a level without a row, sends nothing (logged).
  void ReqInsigniaLevelUp(nDataTables::BuildingType _buildingType,
                          core::voidDelegate _CB = nullptr);
  void NotifyBuildingInsigniaLevelUp(nDataTables::BuildingType _buildingType);

  // One item more of that key (created at count 0 first); the stack it touched.
  Stack IncreaseSlotEQItem(Group group, ItemType type, uint8_t grade, uint8_t level);
  // `count` fewer; a stack below 1 leaves its list and is reported with its final count. None
  // (count 0) when the group has no list or holds no such stack.
  Stack DecreaseSlotEQItem(Group group, ItemType type, uint8_t grade, uint8_t level,
                           int32_t count = 1);

  void NotifyGetSlotEQItemAllInfo();
  void NotiOnUnLockSlot(const Slot& slot);
  void NotiOnChangeSlotInfo(const Slot& slot);
  void NotiOnUnLockSlotEQItemCraftTech(const packet_client2continent::SlotEQItemCraftInfo& craft);
  void NotiLevelUpSlotEQItemInSlot(const Slot& slot);
  void NotiLevelUpSlotEQItemInInven(const Stack& stack);
  void NotiGradeUpSlotEQItemInSlot(const Slot& slot);
  void NotiGradeUpSlotEQItemInInven(const Stack& stack);
  void NotiCraftSlotEQItem(const Stack& stack);
  void NotiDecompositionSlotEQItem(const Stack& stack);
  void NotiEquipSlotEQItem(const Slot& slot);
  void NotiUnEquipSlotEQItem(const Slot& slot);
  void NotiOnChangeSlotEQItemInInven(const Stack& stack);

 private:
  // The slot takes the sent item, its stack loses one, the screens hear and the power follows;
  // false when the slot is no longer open.
  bool EquipApplied(const packet_client2continent::ReqEquipSlotEQItem_data& req);
  // The slot's item back to its stack and the slot emptied; none when the slot is not open.
  const Slot* TakeOff(const packet_client2continent::ReqUnEquipSlotEQItem_data& req);
};

}  // namespace routine
