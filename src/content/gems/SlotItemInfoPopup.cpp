/*
 * Turns a slot-equipment record into a list row with the effects it gives in a chosen slot, and a
 * material requirement into a list row with owned and needed counts; both write straight into
 * their widgets and keep no copy, so a changed stock or item shows after the next SetInfo.
 */
#include "content/gems/SlotItemInfoPopup.h"

#include <string>

#include "content/gems/GemMuseum.h"
#include "content/gems/SlotEQItemDictionaryUI.h"
#include "core/services/HubRules.h"
#include "core/services/Services.h"
#include "routine/HubAccess.h"
#include "routine/item/HubWallet.h"
#include "rules/hero/SlotEquipmentRules.h"
#include "rules/item/ItemUtils.h"
#include "rules/text/TextFormat.h"
#include "rules/town/TownHolder.h"
#include "ui/UIText.h"

namespace content {

namespace G = rules::GameUtils;

void SlotItemInfoPopup::Awake() {
  PopupController::Awake();
  auto weak = WeakAs<SlotItemInfoPopup>();
  widgets::EventDelegate::Set(backButton->onClick, [weak] {
    if (auto* self = weak.Get()) self->OnClickBackButton();
  });
}

void SlotItemInfoPopup::SetInfo(const ui::ClaSlotEQItemInfo& record,
                                nDataTables::SlotEquipmentGroupType group,
                                nDataTables::SlotEquipmentSlotType slot) {
  // The label's path is "Item/SlotEQNameLevel", so its parent is the "Item" node, the one that
  // carries the row component.
  engine::Object& item = *name->GetObject().Parent();
  auto* row = item.GetComponent<ui::CommonList>();
  // Added on the first call and found again on later ones, so refilling does not stack components.
  if (!row) row = item.AddComponent<ui::CommonList>();
  row->SetInfoForSlotEQItem(record);
  effectListGroup->SetInfo(
      G::GetSlotEQPassiveEffect(group, slot, record.slotEquipItemType, record.grade, record.level));
}

void SlotItemInfoPopup::OnClickBackButton() { CloseViewNamedPopup(*this, false); }

void SlotEquipmentCraftList::SetInfo(nDataTables::ItemType type, int64_t need) {
  packet_client2continent::InvenItem one;
  one.ItemType = static_cast<uint16_t>(type);
  // The row needs some count to draw the item; the real numbers go to countLabel.
  one.ItemCount = 1;
  ItemRowAt(*commonList, "").SetInfoForItem(one);
  const int64_t owned = G::GetItemCount(type);
  std::string ownedText = G::GetNumberString(owned, true);
  // Strictly less: 5 owned of 5 stays plain, 4 of 5 is marked. The mark is put on before text 33
  // joins the halves, so it covers the owned number alone.
  if (owned < need) ownedText = ui::LocalFormat("String_UI_Emblem", 39, ownedText);
  countLabel->SetText(
      ui::LocalFormat("String_UI_Emblem", 33, ownedText, G::GetNumberString(need, true)));
}

void SlotEquipmentCraftList::OnMovePackage(nDataTables::BuyGoldActionType type) {
  auto* rules = core::services::Get<core::services::HubRules>();
  if (!rules || !rules->CheckOpenPackage(type)) return;
  if (auto* hub = routine::Hub<routine::HubWallet>()) hub->OpenUI_BuyGoldCoinPopup(type);
}

}  // namespace content
