// The red dot of a slot-equipment cell or slot button: its dot shows while something can be
// done with what it describes. An item cell (notiType Item) counts an unlock, a craft, a
// level-up, a grade-up, or a better copy owned; a slot button (notiType Slot) an opening or an
// empty slot that a held stack fits. The eight switches choose which count, per template.
//
//   auto* dot = cell.AddComponent<content::SlotEquipmentNotiObj>();
//   dot->upLevelNoti = true;
//   dot->SetSlotItemInfo({type, grade, level});
//   dot->UpdateNoti();
//
// It registers with the hub as it starts (then evaluates itself) and re-evaluates when the
// slot-equipment state its descriptions depend on changes; the setters do not.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/GameNotification.h"
#include "engine/Object.h"
#include "tables/enums/HeroEnums.h"
#include "tables/enums/ShopEventEnums.h"

namespace content {

class SlotEquipmentNotiObj : public core::GameNotification {
 public:
  enum class SlotEQNotiType { Item = 0, Slot = 1 };
  struct ItemInfo {
    nDataTables::SlotEquipItemType slotEquipItemType{};
    int32_t grade = 0;
    int32_t level = 0;
  };
  struct SlotInfo {
    nDataTables::SlotEquipmentGroupType slotEquipmentGroupType{};
    nDataTables::SlotContentCategoryType slotContentCategoryType{};
    uint16_t categoryUseType = 0;
    nDataTables::SlotEquipmentSlotType slotEquipmentSlotType{};
  };

  SlotEQNotiType notiType = SlotEQNotiType::Item;
  engine::WeakHandle<engine::Object> notiObj;
  bool craftUnLockNoti = false, craftNoti = false, upLevelNoti = false, upGradeNoti = false,
       haveUpperGradeNoti = false, haveUpperLevelNoti = false, slotUnLockNoti = false,
       possibleEquipNoti = false;
  std::vector<ItemInfo> itemInfoList;
  std::vector<SlotInfo> slotInfoList;

  void SetSlotItemInfo(const ItemInfo& info) { itemInfoList = {info}; }
  void SetSloptItemInfo(std::vector<ItemInfo> list) { itemInfoList = std::move(list); }
  void SetSlotInfo(const SlotInfo& info) { slotInfoList = {info}; }
  void SetSlotInfo(std::vector<SlotInfo> list) { slotInfoList = std::move(list); }

  void UpdateNoti();
  bool CheckNoti() const;
  // Every group but the emblems' counts; an emblem slot only on a building the town has.
  static bool CheckUseType(nDataTables::SlotEquipmentGroupType group, uint16_t useType);

  void OnChangeSlotMaterialtInvenItem() override;
  void OnChangeSlotInfo(const packet_client2continent::OpenSlotEQItemInfo& slot) override;
  void OnChangeSlotEQItemInInven(const packet_client2continent::SlotEQItemInvenInfo& s) override;
  void OnUnLockSlotEQItemCraftTech(const packet_client2continent::SlotEQItemCraftInfo& c) override;

 protected:
  void Init() override { UpdateNoti(); }

 private:
  bool AnyWorkSwitch() const { return craftUnLockNoti || craftNoti || upLevelNoti || upGradeNoti; }
  bool AnyUpperSwitch() const { return haveUpperGradeNoti || haveUpperLevelNoti; }
  bool Describes(uint16_t type, int grade, std::optional<int> level) const;
};

// The item dot of a workshop cell: describes `info` and evaluates at once. A cell whose template
// carries no component gets one that counts what its entry allows next.
SlotEquipmentNotiObj& DescribeItemDot(engine::Object& cell, engine::Object& dot,
                                      const SlotEquipmentNotiObj::ItemInfo& info);

}  // namespace content
