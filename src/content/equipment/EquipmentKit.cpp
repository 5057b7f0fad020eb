#include "content/equipment/EquipmentKit.h"

namespace content {

namespace pc = packet_client2continent;

void EquipObserver::OnBuildingInsigniaLevelUp(nDataTables::BuildingType t) {
  if (onInsignia) onInsignia(t);
}
void EquipObserver::OnFinishHammerTimer(const pc::HammerObj&, const pc::BuildingObj& building,
                                        bool) {
  if (onHammerDone) onHammerDone(building);
}
void EquipObserver::OnChangeInvenItem() {
  if (onInven) onInven();
}
void EquipObserver::OnUpdateNormalCashPackageStateList() {
  if (onPackages) onPackages();
}
void EquipObserver::OnChangeSlotMaterialtInvenItem() {
  if (onMaterials) onMaterials();
}
void EquipObserver::OnGetSlotEQItemAllInfo() {
  if (onAllInfo) onAllInfo();
}
void EquipObserver::OnChangeSlotInfo(const pc::OpenSlotEQItemInfo& s) {
  if (onChangeSlotInfo) onChangeSlotInfo(s);
}
void EquipObserver::OnUnLockSlot(const pc::OpenSlotEQItemInfo& s) {
  if (onUnLockSlot) onUnLockSlot(s);
}
void EquipObserver::OnLevelUpSlotEQItemInSlot(const pc::OpenSlotEQItemInfo& s) {
  if (onLevelUpInSlot) onLevelUpInSlot(s);
}
void EquipObserver::OnEquipSlotEQItem(const pc::OpenSlotEQItemInfo& s) {
  if (onEquip) onEquip(s);
}
void EquipObserver::OnUnEquipSlotEQItem(const pc::OpenSlotEQItemInfo& s) {
  if (onUnEquip) onUnEquip(s);
}
void EquipObserver::OnChangeSlotEQItemInInven(const pc::SlotEQItemInvenInfo& s) {
  if (onChangeStack) onChangeStack(s);
}
void EquipObserver::OnLevelUpSlotEQItemInInven(const pc::SlotEQItemInvenInfo& s) {
  if (onLevelUpInInven) onLevelUpInInven(s);
}
void EquipObserver::OnCraftSlotEQItem(const pc::SlotEQItemInvenInfo& s) {
  if (onCraft) onCraft(s);
}
void EquipObserver::OnDecompositionSlotEQItem(const pc::SlotEQItemInvenInfo& s) {
  if (onDecomposition) onDecomposition(s);
}
void EquipObserver::OnUnLockSlotEQItemCraftTech(const pc::SlotEQItemCraftInfo& c) {
  if (onUnLockCraftTech) onUnLockCraftTech(c);
}

EquipObserver* EquipObserverOf(engine::Object& object) { return &ComponentOf<EquipObserver>(object); }

engine::Object& ShownRow(engine::Object& list, size_t n) {
  engine::Object* o = widgets::FindOrCreatePath(list, std::to_string(n));
  o->SetActive(true);
  return *o;
}

void HideRowsAfter(engine::Object& list, size_t shown) {
  for (size_t i = shown + 1;; ++i) {
    engine::Object* o = widgets::FindByPath(list, std::to_string(i));
    if (!o) break;
    o->SetActive(false);
  }
}

widgets::UILabel& LabelAt(engine::Object& parent, const std::string& path) {
  engine::Object* o = widgets::FindOrCreatePath(parent, path);
  o->SetActive(true);
  return ComponentOf<widgets::UILabel>(*o);
}

widgets::UIButton& ButtonAt(engine::Object& parent, const std::string& path) {
  engine::Object* o = widgets::FindOrCreatePath(parent, path);
  return ComponentOf<widgets::UIButton>(*o);
}

void ShowObject(engine::Object* o, bool on) {
  if (o) o->SetActive(on);
}

}  // namespace content
