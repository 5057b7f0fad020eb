// The gem museum (PopupType::GemMuseum): the museum's slots as stands ("Stands/<n>", slot
// order), the summed effects of the placed gems ("Effects/<n>") and the dictionary button. A
// tap on an open stand opens the workshop on that slot; on a locked one it opens the slot when
// its condition holds (a 6 s sequence with input blocked), else explains the condition.
//
//   auto* m = ui::UIManager::instance()->MakePopup<content::GemMuseumUI>(PopupType::GemMuseum);
//
// The hub's slot hooks reach it through its observer on the same object; while the opening
// sequence runs, slot changes are ignored and only the opened stand is refreshed.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/GameNotification.h"
#include "engine/Routine.h"
#include "protocol/CoreRecords.h"
#include "tables/enums/HeroEnums.h"
#include "tables/enums/ShopEventEnums.h"
#include "tables/enums/TownEnums.h"
#include "ui/CommonList.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

namespace packet_client2continent {
struct OpenSlotEQItemInfo;
struct SlotEQItemInvenInfo;
struct SlotEQItemCraftInfo;
}  // namespace packet_client2continent

namespace content {

// One stand: gem, faint gem, lock, ready-to-open mark and one highlight per grade.
class GemMuseumSlot : public widgets::View {
 public:
  static constexpr int kHighlights = 3;
  widgets::Part<widgets::UIButton> button{this, "Button"};
  widgets::Part<engine::Object> gemObj{this, "Gem"};
  widgets::Part<widgets::UISprite> gemSprite{this, "Gem/Sprite"};
  widgets::Part<widgets::UISprite> gemAlphaSprite{this, "Gem/Faint"};
  widgets::Part<widgets::UISprite> shadowSprite{this, "Gem/Shadow"};
  widgets::Part<engine::Object> lockObj{this, "Lock"};
  widgets::Part<engine::Object> effectObj{this, "Ready"};
  widgets::Part<engine::Object> unLockEffect{this, "UnLockEffect"};
  widgets::Part<engine::Object> highlight1{this, "Highlights/1"};
  widgets::Part<engine::Object> highlight2{this, "Highlights/2"};
  widgets::Part<engine::Object> highlight3{this, "Highlights/3"};

  nDataTables::SlotEquipmentGroupType slotEquipmentGroupType{};
  nDataTables::SlotEquipmentSlotType slotEquipmentSlotType{};

  void SetInfo(nDataTables::SlotEquipmentGroupType group, nDataTables::SlotEquipmentSlotType slot);
  void SetUI();
  void PlayUnLockEffect();
  void OnClickSlot();

 protected:
  void Start() override;

 private:
  engine::Object* Highlight(int grade);
  static engine::Routine ShowFor(engine::WeakHandle<engine::Object> effect, double seconds);
};

class GemMuseumUI : public ui::PopupController {
 public:
  widgets::Part<engine::Object> slotPointRoot{this, "Stands"};
  widgets::Part<ui::EffectListGroup> effectListGroup{this, "Effects"};
  widgets::Part<engine::Object> unLockEffect{this, "UnLockEffect"};
  widgets::Part<widgets::UIButton> infoButton{this, "InfoButton"};
  widgets::Part<widgets::UIButton> closeButton{this, "CloseButton"};
  widgets::Part<widgets::UIButton> closeAllButton{this, "CloseAllButton"};

  std::vector<engine::WeakHandle<GemMuseumSlot>> gemMuseumSlotList;
  bool isPlayEffect = false;

  void Init();
  void SetSlotUI();
  void SetEffectUI();
  void OnChangeSlotInfo();
  void OnUnLockSlot(const packet_client2continent::OpenSlotEQItemInfo& slot);
  void OnClickInfoUI();
  void OnClickBackButton() override;
  void OnClickCloseAllPopup();

 protected:
  void Awake() override;
  void Start() override;

 private:
  static engine::Routine PlayUnLock(GemMuseumUI* self, size_t index);
};

// The hub's slot-equipment hooks (and the insignia, inventory and package hooks the emblem and
// insignia screens follow) for the popup on the same object: each screen sets what it listens to.
class SlotEQObserver : public core::GameNotification {
 public:
  using SlotHook = std::function<void(const packet_client2continent::OpenSlotEQItemInfo&)>;
  using StackHook = std::function<void(const packet_client2continent::SlotEQItemInvenInfo&)>;
  using CraftHook = std::function<void(const packet_client2continent::SlotEQItemCraftInfo&)>;
  SlotHook onChangeSlotInfo, onUnLockSlot, onLevelUpInSlot, onEquip, onUnEquip;
  StackHook onChangeInven, onLevelUpInInven, onCraft, onDecomposition;
  CraftHook onUnLockCraftTech;
  std::function<void()> onMaterials, onInvenItems, onPackages, onAllInfo;
  std::function<void(nDataTables::BuildingType)> onInsignia;
  std::function<void(const packet_client2continent::BuildingObj&)> onHammerDone;

  void OnChangeSlotInfo(const packet_client2continent::OpenSlotEQItemInfo& s) override;
  void OnUnLockSlot(const packet_client2continent::OpenSlotEQItemInfo& s) override;
  void OnLevelUpSlotEQItemInSlot(const packet_client2continent::OpenSlotEQItemInfo& s) override;
  void OnEquipSlotEQItem(const packet_client2continent::OpenSlotEQItemInfo& s) override;
  void OnUnEquipSlotEQItem(const packet_client2continent::OpenSlotEQItemInfo& s) override;
  void OnChangeSlotEQItemInInven(const packet_client2continent::SlotEQItemInvenInfo& s) override;
  void OnLevelUpSlotEQItemInInven(const packet_client2continent::SlotEQItemInvenInfo& s) override;
  void OnCraftSlotEQItem(const packet_client2continent::SlotEQItemInvenInfo& s) override;
  void OnDecompositionSlotEQItem(const packet_client2continent::SlotEQItemInvenInfo& s) override;
  void OnUnLockSlotEQItemCraftTech(const packet_client2continent::SlotEQItemCraftInfo& c) override;
  void OnChangeSlotMaterialtInvenItem() override;
  void OnGetSlotEQItemAllInfo() override;
  void OnBuildingInsigniaLevelUp(nDataTables::BuildingType type) override;
  void OnFinishHammerTimer(const packet_client2continent::HammerObj& hammer,
                           const packet_client2continent::BuildingObj& building,
                           bool demolish) override;
  void OnChangeInvenItem() override;
  void OnUpdateNormalCashPackageStateList() override;
};

// The UI manager while one runs.
inline ui::UIManager* GemPopupManager() {
  return ui::UIManager::HasInstance() ? ui::UIManager::instance() : nullptr;
}

// The explanation of the condition that opens a locked slot of a group without categories;
// empty without its row.
std::string SlotOpenConditionText(nDataTables::SlotEquipmentGroupType group,
                                  nDataTables::SlotEquipmentSlotType slot);

// The list row at `path` under `parent` with the parts a slot-equipment record shows (icon,
// background, name with level, count), made when no template has them ("" is `parent`).
ui::CommonList& SlotEQItemRow(engine::Object& parent, const std::string& path);

// The list row at `path` under `parent` with an item's parts (icon, background, name, count),
// shown.
ui::CommonList& ItemRowAt(engine::Object& parent, const std::string& path);

// Effect rows under `list` ("<n>/Label": the effect's explanation and value), extra rows
// hidden.
void ShowSlotEQEffects(engine::Object& list,
                       const std::vector<packet_client2continent::Effect>& effects);

}  // namespace content
