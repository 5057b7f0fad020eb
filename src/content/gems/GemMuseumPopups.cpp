/*
 * Runs two popups whose data is set before Start draws them, and registers the gem screens. In the
 * decomposition popup the slider, number field and count buttons lead to SetCurCnt, which holds
 * curCnt within 1 .. maxCnt and redraws the controls and the returned items from it. In the result
 * popup the SetInfoFor methods store a result type, which InitUI turns into visible sections,
 * texts and a button action. Requests go out through the slot-equipment hub, and handlers hold
 * weak handles, so one that fires after its popup is gone does nothing.
 */
#include "content/gems/GemMuseumPopups.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "base/SaturatingCast.h"
#include "content/gems/GemMuseum.h"
#include "content/gems/GemMuseumCraftUI.h"
#include "content/gems/SlotEQItemDictionaryUI.h"
#include "content/gems/SlotEquipmentTestUI.h"
#include "content/gems/SlotItemInfoPopup.h"
#include "field/EffectRow.h"
#include "protocol/SocialRecords.h"
#include "routine/HubAccess.h"
#include "routine/item/HubSlotEquipment.h"
#include "rules/hero/SlotEquipmentCrafting.h"
#include "rules/hero/SlotEquipmentRules.h"
#include "rules/item/ItemUtils.h"
#include "ui/UIText.h"
#include "widgets/ClippedScroll.h"

namespace content {

namespace pc = packet_client2continent;
namespace G = rules::GameUtils;

// from_chars has to consume the whole text, so "12a" counts as 0 and comes out as 1, as does an
// empty field. A number too large for 64 bits leaves n at 0 and gives 1 too. With a maximum of 80,
// "500" gives 80 and "-3" gives 1.
int32_t ClampTypedCount(std::string_view text, int32_t maximum) {
  int64_t n = 0;
  const char* end = text.data() + text.size();
  if (std::from_chars(text.data(), end, n).ptr != end || text.empty()) n = 0;
  // std::clamp requires a lower bound no higher than the upper one, so a maximum of 0 or less is
  // raised first.
  if (maximum < 1) maximum = 1;
  return static_cast<int32_t>(std::clamp<int64_t>(n, 1, maximum));
}

// ---- Decomposition ---------------------------------------------------------------------

void GemMuseumDecompositionUI::SetInfo(const ui::ClaSlotEQItemInfo& record) {
  slotEQItemCBInfo = record;
  // What one gem gives back; SetCurCnt multiplies it by the chosen count.
  baseGetItemList =
      G::GetSlotEQDecompositionItemList(record.slotEquipItemType, record.grade, record.level);
  // At least 1 even for an empty stack, because SetCurCnt divides by maxCnt and clamps against it.
  maxCnt = static_cast<int32_t>(std::clamp<int64_t>(record.count, 1, INT32_MAX));
}

void GemMuseumDecompositionUI::Awake() {
  PopupController::Awake();
  widgets::MakeVerticalScroll(*getItemScrollView, 460, 160);
  auto weak = WeakAs<GemMuseumDecompositionUI>();
  auto bind = [weak](widgets::EventList& list, void (GemMuseumDecompositionUI::*handler)()) {
    widgets::EventDelegate::Set(list, [weak, handler] {
      if (auto* self = weak.Get()) (self->*handler)();
    });
  };
  bind(slider->onChange, &GemMuseumDecompositionUI::OnValueChageSlider);
  bind(input->onSubmit, &GemMuseumDecompositionUI::OnSubmitInput);
  bind(plus->onClick, &GemMuseumDecompositionUI::OnClickPlus);
  bind(minus->onClick, &GemMuseumDecompositionUI::OnClickMinus);
  bind(quick->onClick, &GemMuseumDecompositionUI::OnClickQuickSelect);
  bind(decompose->onClick, &GemMuseumDecompositionUI::OnClickDecomposition);
  bind(backButton->onClick, &GemMuseumDecompositionUI::OnClickBackButton);
}

void GemMuseumDecompositionUI::Start() {
  SlotEQItemRow(GetObject(), "Gem").SetInfoForSlotEQItem(slotEQItemCBInfo);
  maxCntLabel->SetText(ui::LocalFormat("String_UI_GemMuseum", 31, maxCnt));
  // One stop per count plus one at 0: with maxCnt 4 the stops are 0, 0.25, 0.5, 0.75 and 1, so a
  // stop times maxCnt is the count. SetCurCnt turns the stop at 0 into 1.
  slider->numberOfSteps = maxCnt + 1;
  // curCnt is initialised to 1, and on a stack of several gems SetCurCnt(1) would then return
  // early and leave the controls and items undrawn.
  curCnt = 0;
  SetCurCnt(1);
}

void GemMuseumDecompositionUI::SetCurCnt(int64_t n) {
  // Repeating a count inside the range needs no redraw. Values of 0 or less and maxCnt itself
  // still go on, so a slider dragged to 0 moves back to the stop for 1 even if curCnt was already
  // 1.
  if (n > 0 && n < maxCnt && n == curCnt) return;
  curCnt = static_cast<int32_t>(std::clamp<int64_t>(n, 1, maxCnt));
  // Should SetValue raise onChange, OnValueChageSlider would call back into this method; the flag
  // makes it ignore changes made here.
  showing_ = true;
  input->Set(std::to_string(curCnt), false);
  slider->SetValue(static_cast<float>(curCnt) / static_cast<float>(maxCnt));
  showing_ = false;
  size_t i = 0;
  for (const pc::InvenItem& item : baseGetItemList) {
    // Works on a copy so that each redraw starts from one gem's yield: 3 of an item shows 15 at
    // count 5, then 6 at count 2. The product saturates instead of overflowing.
    pc::InvenItem total = item;
    total.ItemCount = base::SaturatingMul(item.ItemCount, static_cast<int64_t>(curCnt));
    ItemRowAt(getItemGrid->GetObject(), std::to_string(++i)).SetInfoForItem(total);
  }
  getItemGrid->Reposition();
  getItemScrollView->ResetPosition();
}

void GemMuseumDecompositionUI::OnValueChageSlider() {
  if (showing_) return;
  // Rounds because the slider holds a float: 7 of 10 is stored as about 0.69999999, which
  // truncation would turn into 6.
  SetCurCnt(static_cast<int64_t>(std::nearbyint(static_cast<double>(slider->Value()) * maxCnt)));
}

void GemMuseumDecompositionUI::OnSubmitInput() {
  SetCurCnt(ClampTypedCount(input->Value(), maxCnt));
}

void GemMuseumDecompositionUI::OnClickPlus() {
  if (curCnt < maxCnt) SetCurCnt(curCnt + 1);
}

void GemMuseumDecompositionUI::OnClickMinus() {
  if (curCnt > 1) SetCurCnt(curCnt - 1);
}

void GemMuseumDecompositionUI::OnClickQuickSelect() { SetCurCnt(curCnt == maxCnt ? 1 : maxCnt); }

// The popup stays open until the hub runs the callback; without a hub nothing is sent and it stays
// open as well. The group is looked up from the gem's type.
void GemMuseumDecompositionUI::OnClickDecomposition() {
  auto* hub = routine::Hub<routine::HubSlotEquipment>();
  if (!hub) return;
  const auto& r = slotEQItemCBInfo;
  auto weak = WeakAs<GemMuseumDecompositionUI>();
  hub->ReqDecompositionSlotEQItem(G::GetSlotEquipmentGroupType(r.slotEquipItemType),
                                  r.slotEquipItemType, static_cast<uint8_t>(r.grade),
                                  static_cast<uint8_t>(r.level), curCnt, [weak] {
                                    if (auto* self = weak.Get()) self->OnClickBackButton();
                                  });
}

// ---- Result ----------------------------------------------------------------------------

void GemMuseumCompleteUI::SetInfoForCraftUnLock(const pc::SlotEQItemCraftInfo& craft) {
  gemMuseumCompleteType = GemMuseumCompleteType::CraftUnLock;
  slotEQItemCBInfo = ui::ClaSlotEQItemInfo(craft);
}

void GemMuseumCompleteUI::SetInfoForCraft(const pc::SlotEQItemInvenInfo& stack,
                                          nDataTables::SlotEquipmentGroupType group,
                                          nDataTables::SlotEquipmentSlotType slot) {
  gemMuseumCompleteType = GemMuseumCompleteType::Craft;
  slotEQItemCBInfo = ui::ClaSlotEQItemInfo(stack);
  slotEquipmentGroupType = group;
  slotEquipmentSlotType = slot;
}

void GemMuseumCompleteUI::SetInfoForUpgrade(const pc::SlotEQItemInvenInfo& stack,
                                            nDataTables::SlotEquipmentGroupType group,
                                            nDataTables::SlotEquipmentSlotType slot) {
  SetInfoForCraft(stack, group, slot);
  // Has to follow SetInfoForCraft, which stores Craft; the other way round a level-up would show
  // the craft sections and the equip button.
  gemMuseumCompleteType = GemMuseumCompleteType::LevelUp;
}

// For a gem that sits in a slot: the slot record itself names the group and slot, so the caller
// passes neither.
void GemMuseumCompleteUI::SetInfoForUpgrade(const pc::OpenSlotEQItemInfo& slot) {
  gemMuseumCompleteType = GemMuseumCompleteType::LevelUp;
  slotEQItemCBInfo = ui::ClaSlotEQItemInfo(slot);
  slotEquipmentGroupType = static_cast<nDataTables::SlotEquipmentGroupType>(slot.GroupType);
  slotEquipmentSlotType = static_cast<nDataTables::SlotEquipmentSlotType>(slot.SlotType);
}

void GemMuseumCompleteUI::InitUI() {
  // Everything is hidden first, so each case below only has to switch on its own sections.
  for (engine::Object* o : {&*gemInfoObj, &*gemLevelUpInfoObj, &*scrollObj, &*craftUnLockInfoObj,
                            &*gemInfoEffObj, &*gemUpgradeInfoEffObj})
    o->SetActive(false);
  auto weak = WeakAs<GemMuseumCompleteUI>();
  buttonLabel->SetText(ui::LocalText("String_UI_GemMuseum", 35));
  button->SetNormalSprite("button_blue");
  // The default action closes the popup; only the Craft case replaces it, together with the label
  // and sprite.
  widgets::EventDelegate::Set(button->onClick, [weak] {
    if (auto* self = weak.Get()) self->OnClickBackButton();
  });
  using T = GemMuseumCompleteType;
  ui::CommonList* gemRow = nullptr;
  switch (gemMuseumCompleteType) {
    case T::LevelUp:
      titleLabel->SetText(ui::LocalText("String_UI_GemMuseum", 34));
      for (engine::Object* o : {&*gemLevelUpInfoObj, &*gemUpgradeInfoEffObj, &*scrollObj})
        o->SetActive(true);
      gemRow = &*gemLevelUpInfo_Item;
      break;
    case T::Craft:
      titleLabel->SetText(ui::LocalText("String_UI_GemMuseum", 33));
      for (engine::Object* o : {&*gemInfoObj, &*gemInfoEffObj, &*scrollObj}) o->SetActive(true);
      gemRow = &*gemInfo_Item;
      buttonLabel->SetText(ui::LocalText("String_UI_GemMuseum", 36));
      button->SetNormalSprite("button_green");
      widgets::EventDelegate::Set(button->onClick, [weak] {
        if (auto* self = weak.Get()) self->OnClickEquip();
      });
      break;
    case T::CraftUnLock:
      titleLabel->SetText(ui::LocalText("String_UI_GemMuseum", 32));
      for (engine::Object* o : {&*gemInfoObj, &*gemInfoEffObj, &*craftUnLockInfoObj})
        o->SetActive(true);
      gemRow = &*gemInfo_Item;
      break;
  }
  // SlotEQItemRow finds a row by parent and name, so the part is passed as its own parent and its
  // own name.
  SlotEQItemRow(*gemRow->GetObject().Parent(), gemRow->GetObject().Name())
      .SetInfoForSlotEQItem(slotEQItemCBInfo);
  if (gemMuseumCompleteType == T::CraftUnLock) return;
  const auto& r = slotEQItemCBInfo;
  const auto effects = G::GetSlotEQPassiveEffect(slotEquipmentGroupType, slotEquipmentSlotType,
                                                 r.slotEquipItemType, r.grade, r.level);
  size_t n = 0;
  for (const pc::Effect& e : effects)
    field::EffectRow(*effectGrid, ++n, e.EffectTypeID, e.EffectValue);
  // Hides the numbered rows left over, up to the first missing number: with 2 effects and 5 rows,
  // rows 3 to 5 go dark and the search for 6 ends the loop. The rows must therefore be numbered
  // without gaps.
  for (size_t i = n + 1;; ++i) {
    engine::Object* o = widgets::FindByPath(*effectGrid, std::to_string(i));
    if (!o) break;
    o->SetActive(false);
  }
}

// Closes the popup whether or not a request was sent, and does not wait for the reply. A missing
// slot record or hub just skips the request.
void GemMuseumCompleteUI::OnClickEquip() {
  const pc::OpenSlotEQItemInfo* slot =
      G::GetSlotInfo(slotEquipmentGroupType, slotEquipmentSlotType);
  auto* hub = routine::Hub<routine::HubSlotEquipment>();
  const auto& r = slotEQItemCBInfo;
  if (slot && hub)
    hub->ReqEquipSlotEQItem(*slot, r.slotEquipItemType, static_cast<uint8_t>(r.grade),
                            static_cast<uint8_t>(r.level));
  OnClickBackButton();
}

// Two popup types do not share a name with their controller: GemMuseumDictionary opens
// SlotEQItemDictionaryUI and EmblemFinishCraft opens SlotItemInfoPopup.
void RegisterGemPopups() {
  using ui::PopupType;
  ui::UIManager::RegisterPopupController<GemMuseumUI>(PopupType::GemMuseum);
  ui::UIManager::RegisterPopupController<GemMuseumCraftUI>(PopupType::GemMuseumCraft);
  ui::UIManager::RegisterPopupController<GemMuseumCompleteUI>(PopupType::GemMuseumComplete);
  ui::UIManager::RegisterPopupController<GemMuseumDecompositionUI>(
      PopupType::GemMuseumDecomposition);
  ui::UIManager::RegisterPopupController<SlotEQItemDictionaryUI>(PopupType::GemMuseumDictionary);
  ui::UIManager::RegisterPopupController<SlotItemInfoPopup>(PopupType::EmblemFinishCraft);
  RegisterSlotEquipmentTestScreens();
}

}  // namespace content
