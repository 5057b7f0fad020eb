// What the emblem and insignia screens share: an observer that hands the hub's hooks to the
// screen on the same object, and small helpers for numbered rows ("<list>/<n>/...") made on
// demand, so that a screen without its template still shows every row in the dump.
//
//   auto* obs = content::EquipObserverOf(GetObject());
//   obs->onInsignia = [weak](BuildingType) { if (auto* s = weak.Get()) s->Init(); };
#pragma once

#include <functional>
#include <string>

#include "core/GameNotification.h"
#include "tables/enums/TownEnums.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/View.h"

namespace packet_client2continent {
struct OpenSlotEQItemInfo;
struct SlotEQItemInvenInfo;
struct SlotEQItemCraftInfo;
}  // namespace packet_client2continent

namespace content {

class EquipObserver : public core::GameNotification {
 public:
  using SlotHook = std::function<void(const packet_client2continent::OpenSlotEQItemInfo&)>;
  using StackHook = std::function<void(const packet_client2continent::SlotEQItemInvenInfo&)>;
  using CraftHook = std::function<void(const packet_client2continent::SlotEQItemCraftInfo&)>;
  std::function<void(nDataTables::BuildingType)> onInsignia;
  std::function<void(const packet_client2continent::BuildingObj&)> onHammerDone;
  std::function<void()> onInven, onPackages, onMaterials, onAllInfo;
  SlotHook onChangeSlotInfo, onUnLockSlot, onLevelUpInSlot, onEquip, onUnEquip;
  StackHook onChangeStack, onLevelUpInInven, onCraft, onDecomposition;
  CraftHook onUnLockCraftTech;

  void OnBuildingInsigniaLevelUp(nDataTables::BuildingType t) override;
  void OnFinishHammerTimer(const packet_client2continent::HammerObj& hammer,
                           const packet_client2continent::BuildingObj& building,
                           bool demolish) override;
  void OnChangeInvenItem() override;
  void OnUpdateNormalCashPackageStateList() override;
  void OnChangeSlotMaterialtInvenItem() override;
  void OnGetSlotEQItemAllInfo() override;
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
};

// The observer on the object, added on first use.
EquipObserver* EquipObserverOf(engine::Object& object);

// The row `n` (from 1) under `list`, shown; made when missing.
engine::Object& ShownRow(engine::Object& list, size_t n);
// Rows after `shown` under `list` hide.
void HideRowsAfter(engine::Object& list, size_t shown);
// The label at `path` under `parent`, made when missing.
widgets::UILabel& LabelAt(engine::Object& parent, const std::string& path);
// The button at `path` under `parent`, made when missing.
widgets::UIButton& ButtonAt(engine::Object& parent, const std::string& path);

template <class T>
T& ComponentOf(engine::Object& o) {
  auto* c = o.GetComponent<T>();
  if (!c) c = o.AddComponent<T>();
  return *c;
}

// The click runs `fn` on the view while it lives.
template <class V, class F>
void OnClick(widgets::UIButton& button, V* view, F fn) {
  auto weak = view->template WeakAs<V>();
  widgets::EventDelegate::Set(button.onClick, [weak, fn] {
    if (auto* self = weak.Get()) fn(*self);
  });
}

// Null-safe SetActive.
void ShowObject(engine::Object* o, bool on);

}  // namespace content
