// The one row widget of lists, reward panels and tooltips: a unit, a resource, an item, an item
// group, an alliance quest point, a defence weapon, an effect, a buff or a slot-equipment item in
// one row, with a click callback and the reward list of a reward box. Each template carries only
// the parts its kind shows; a fill writes the parts present.
//
//   auto* row = pool->GetObject(0, true)->GetComponent<ui::CommonList>();
//   row->SetInfoForItem(invenItem);
//   row->SetOnClickListCB([](const packet_client2continent::InvenItem& item) { ... });
//
// Names, icons and effect texts come from the shared rules and the sheets; the hooks in `Texts`
// stand in for the rules of other areas not here yet (monster names, effect values, slot
// equipment) with plain texts that name the thing.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "protocol/CoreRecords.h"
#include "rules/hero/EffectValueData.h"
#include "tables/enums/BuffEnums.h"
#include "tables/enums/HeroEnums.h"
#include "tables/enums/ItemEnums.h"
#include "ui/UIManager.h"

namespace packet_client2continent {
struct SlotEQItemInvenInfo;
struct OpenSlotEQItemInfo;
struct SlotEQItemCraftInfo;
}  // namespace packet_client2continent

namespace ui {

class ObjectPool;

// One reward-box row as the reward list reads it.
struct RewardBoxRow {
  int32_t IsRewardListPopup = 0;
  int32_t rewardIdx = 0;
};
struct RewardListChoice {
  nDataTables::CommonRewardTypeGroup group = nDataTables::CommonRewardTypeGroup::CRTG_None;
  int32_t rewardIdx = 0;
};
// The first of the fixed, fixed-random and random rows whose flag is 1; none otherwise.
std::optional<RewardListChoice> ChooseRewardList(const std::optional<RewardBoxRow>& fixed,
                                                 const std::optional<RewardBoxRow>& randomFix,
                                                 const std::optional<RewardBoxRow>& random);

// A slot-equipment item (emblem or gem) as the lists show it: a snapshot of a stack, of the
// item placed in a slot (count 1, equipped) or of a craft technique (level 1, count 1, craft).
// A craftable design made from a display row starts empty and sets its own fields (count 0).
struct ClaSlotEQItemInfo {
  ClaSlotEQItemInfo() = default;
  explicit ClaSlotEQItemInfo(const packet_client2continent::SlotEQItemInvenInfo& stack);
  explicit ClaSlotEQItemInfo(const packet_client2continent::OpenSlotEQItemInfo& slot);
  explicit ClaSlotEQItemInfo(const packet_client2continent::SlotEQItemCraftInfo& craft);
  // A craftable design: that type and grade at level 1, count 0.
  static ClaSlotEQItemInfo Design(nDataTables::SlotEquipItemType type, int32_t grade);

  nDataTables::SlotEquipItemType slotEquipItemType{};
  int32_t grade = 0;
  int32_t level = 0;
  int64_t count = 0;
  bool isEquiped = false;
  bool isCraft = false;
};

// The buff form's "no time" value: the time label keeps its text.
inline constexpr int32_t kNoBuffTime = INT32_MIN;

class CommonList : public widgets::View {
 public:
  using CommonListCBForItem = std::function<void(const packet_client2continent::InvenItem&)>;
  struct Texts {
    std::function<std::string(uint16_t itemType)> itemName;
    std::function<std::string(uint16_t resourceType)> resourceName;
    std::function<std::string(uint16_t effectId)> effectExplain;
    std::function<std::string(uint16_t effectId, float value)> effectValue;
    std::function<bool(uint16_t effectId)> effectIsRed;
    // Units and monsters: the name and the icon's sprite name in the unit atlas.
    std::function<std::string(uint16_t unitType)> unitName;
    // Slot equipment by type and grade.
    std::function<std::string(nDataTables::SlotEquipItemType, int32_t grade)> slotEQSprite;
    std::function<widgets::Color(nDataTables::SlotEquipItemType, int32_t grade)> slotEQBGColor;
    std::function<std::string(nDataTables::SlotEquipItemType, int32_t grade)> slotEQName;
    std::function<std::string(nDataTables::SlotEquipItemType, int32_t grade)> slotEQExplain;
    std::function<bool(nDataTables::SlotEquipItemType, int32_t grade)> slotEQCraftUnlocked;
    // The three reward-box rows of an item type (fixed, fixed-random, random).
    std::function<std::vector<std::optional<RewardBoxRow>>(uint16_t itemType)> rewardBoxRows;
    // Opens the reward list (the mail reward popup's SetInfo).
    std::function<void(RewardListChoice, uint16_t itemType)> openRewardList;
  };
  static Texts& texts();

  bool WithoutAmountXSign = false;
  packet_client2continent::InvenItem invenItem{};
  std::vector<engine::Object*> InactiveObjList;
  ClaSlotEQItemInfo slotEQItemCBInfo{};

  void SetInfoForUnit(const packet_client2continent::UnitObj& unit);
  void SetInfoForResource(uint16_t type, int64_t amount, bool _WithX = false);
  void SetInfoForItem(uint16_t itemType);
  void SetInfoForItem(const packet_client2continent::InvenItem& item);
  void SetBlockForItem(bool value);
  void SetInfoForItemGroup(nDataTables::ItemDisplayGroupType type);
  // Adds the group's total count over `items` (items without an item-group row add nothing).
  void SetInfoForItemGroup(nDataTables::ItemDisplayGroupType type,
                           const std::vector<packet_client2continent::InvenItem>& items);
  void SetInfoForPoint(const rules::QuestPointInfo& info);
  void SetInfoForDefenseweapon(const packet_client2continent::DefenseWeaponObj& weapon);
  void SetInfoForDefenseweapon(const packet_client2continent::DefenseWeaponObj& weapon,
                               const std::string& _Count);
  void SetInfoForEffect(const packet_client2continent::Effect& effect,
                        bool _HaveExplainColor = true, bool _HaveValueColor = true);
  void SetInfoForEffect(uint16_t effectTypeId);
  // A buff type without a row leaves the row as it was.
  void SetInfoForBuff(nDataTables::BuffEffectIDType type, int32_t _applySecond);
  void SetInfoForBuff(nDataTables::BuffEffectIDType type) { SetInfoForBuff(type, kNoBuffTime); }
  void SetActiveBuffTimeLabel(bool value);
  void SetInfoForSlotEQItem(const ClaSlotEQItemInfo& info);
  void SetOnClickListCB(CommonListCBForItem cb) { CB_Item = std::move(cb); }
  void InactvieObject(bool value);
  void OnClickList();
  void OnRewardPopup();

 private:
  // Parts are looked up, never created: a template carries only those of its kinds.
  template <class T>
  T* Find(const char* path) const;
  CommonListCBForItem CB_Item;
  // Found once under "flag/tear" when the template names no tier label.
  engine::WeakHandle<engine::Object> unitTearLabel_;
};

// A list of effect values as pooled rows, with an empty marker.
class EffectListGroup : public widgets::View {
 public:
  engine::Object* empty = nullptr;
  std::vector<packet_client2continent::Effect> effectList;
  bool haveExplainColor = true, haveValueColor = true;
  void SetInfo(const std::vector<packet_client2continent::Effect>& effects);
  void SetInfo(const std::vector<packet_client2continent::Effect>& effects, bool explainColor,
               bool valueColor);
  void SetList();

 private:
  // The pool among its children; without one (no template gave it) the group makes its own:
  // a one-column grid of rows with the effect's explanation and value.
  ObjectPool* Pool();
};

}  // namespace ui
