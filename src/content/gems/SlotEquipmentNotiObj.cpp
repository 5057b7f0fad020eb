/*
 * Works out whether a slot-equipment dot is lit and evaluates it again when the hub reports a
 * change. The change handlers filter by the stored descriptions and the enabled switches, then
 * call UpdateNoti, which runs CheckNoti and sets the dot object's active state. CheckNoti returns
 * at the first enabled rule that passes, so one hit lights the dot for the whole list.
 * DescribeItemDot sets up such a component on a workshop cell and evaluates it straight away.
 */
#include "content/gems/SlotEquipmentNotiObj.h"

#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "protocol/SocialRecords.h"
#include "rules/hero/SlotEquipmentCrafting.h"
#include "rules/hero/SlotEquipmentRules.h"

namespace content {

namespace pc = packet_client2continent;
namespace G = rules::GameUtils;

void SlotEquipmentNotiObj::UpdateNoti() {
  if (engine::Object* dot = notiObj.Get()) dot->SetActive(CheckNoti());
}

// Only BuildingSymbol slots depend on the town: their use type is read as a building type, and the
// slot counts when town info is loaded and holds that building.
bool SlotEquipmentNotiObj::CheckUseType(nDataTables::SlotEquipmentGroupType group,
                                        uint16_t useType) {
  if (group != nDataTables::SlotEquipmentGroupType::SEGT_BuildingSymbol) return true;
  const auto& town = core::GameData::MyTownInfo;
  return town && town->GetBuildingObj(static_cast<nDataTables::BuildingType>(useType)) != nullptr;
}

bool SlotEquipmentNotiObj::CheckNoti() const {
  if (notiType == SlotEQNotiType::Item) {
    for (const ItemInfo& i : itemInfoList) {
      const auto t = i.slotEquipItemType;
      if ((craftUnLockNoti && G::CheckPossibleSlotEQCraftUnLock(t, i.grade)) ||
          (craftNoti && G::CheckPossibleSlotEQCraft(t, i.grade)) ||
          (upLevelNoti && G::CheckPossibleSlotEQLevelUp(t, i.grade, i.level)) ||
          (upGradeNoti && G::CheckPossibleSlotEQUpGrade(t, i.grade, i.level)) ||
          (haveUpperGradeNoti && G::CheckHaveUpperGradeSlotItem(t, i.grade)) ||
          (haveUpperLevelNoti && G::CheckHaveUpperLevelSlotItem(t, i.grade, i.level)))
        return true;
    }
    return false;
  }
  if (notiType != SlotEQNotiType::Slot) return false;
  for (const SlotInfo& s : slotInfoList) {
    // A slot of a building the town lacks ends the whole check.
    if (!CheckUseType(s.slotEquipmentGroupType, s.categoryUseType)) return false;
    // An open slot can only ask for an item to equip and a closed one only for unlocking, so the
    // two switches never compete for one slot.
    if (G::CheckSlotUnLockState(s.slotEquipmentGroupType, s.slotContentCategoryType,
                                s.categoryUseType, s.slotEquipmentSlotType)) {
      if (possibleEquipNoti &&
          G::CheckPossibleEquipItemInEmptySlot(s.slotEquipmentGroupType, s.slotContentCategoryType,
                                               s.categoryUseType, s.slotEquipmentSlotType))
        return true;
    } else if (slotUnLockNoti &&
               G::CheckPossibleSlotUnLock(s.slotEquipmentGroupType, s.slotContentCategoryType,
                                          s.categoryUseType, s.slotEquipmentSlotType)) {
      return true;
    }
  }
  return false;
}

// Without a level, type and grade alone match: an entry of grade 2, level 5 answers to a
// craft-tech change of grade 2.
bool SlotEquipmentNotiObj::Describes(uint16_t type, int grade, std::optional<int> level) const {
  for (const ItemInfo& i : itemInfoList)
    if (static_cast<uint16_t>(i.slotEquipItemType) == type && i.grade == grade &&
        (!level || i.level == *level))
      return true;
  return false;
}

void SlotEquipmentNotiObj::OnChangeSlotEQItemInInven(const pc::SlotEQItemInvenInfo& s) {
  if (itemInfoList.empty()) return;
  if ((Describes(s.EquipItemType, s.Grade, s.Level) && AnyWorkSwitch()) || possibleEquipNoti)
    UpdateNoti();
  // Describes is not asked here: a better copy has another grade or level than the described item,
  // so its change would be filtered out.
  if (AnyUpperSwitch()) UpdateNoti();
}

void SlotEquipmentNotiObj::OnChangeSlotInfo(const pc::OpenSlotEQItemInfo& slot) {
  if (slotInfoList.empty() || !(slotUnLockNoti || possibleEquipNoti)) return;
  for (const SlotInfo& s : slotInfoList) {
    if (static_cast<uint16_t>(s.slotEquipmentGroupType) == slot.GroupType &&
        static_cast<uint16_t>(s.slotEquipmentSlotType) == slot.SlotType) {
      UpdateNoti();
      return;
    }
  }
}

void SlotEquipmentNotiObj::OnUnLockSlotEQItemCraftTech(const pc::SlotEQItemCraftInfo& c) {
  if (itemInfoList.empty()) return;
  if (Describes(c.EquipItemType, c.Grade, std::nullopt) && AnyWorkSwitch()) UpdateNoti();
  if (AnyUpperSwitch()) UpdateNoti();
}

void SlotEquipmentNotiObj::OnChangeSlotMaterialtInvenItem() {
  if (!itemInfoList.empty() && (AnyWorkSwitch() || AnyUpperSwitch())) UpdateNoti();
}

SlotEquipmentNotiObj& DescribeItemDot(engine::Object& cell, engine::Object& dot,
                                      const SlotEquipmentNotiObj::ItemInfo& info) {
  auto* obj = cell.GetComponent<SlotEquipmentNotiObj>();
  // Switches and dot handle are set only on a component made here; one that came with the cell
  // keeps its own, and just the description is replaced.
  if (!obj) {
    obj = cell.AddComponent<SlotEquipmentNotiObj>();
    obj->craftUnLockNoti = obj->craftNoti = obj->upLevelNoti = true;
    obj->notiObj = dot.Weak();
  }
  obj->SetSlotItemInfo(info);
  obj->UpdateNoti();
  return *obj;
}

}  // namespace content
