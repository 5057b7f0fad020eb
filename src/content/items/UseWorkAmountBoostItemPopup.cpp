/*
 * Runs a shared item carousel against the work an alliance building still needs. SetData chooses
 * the speed-up items, and work reports reach the popup through an observer component on the same
 * object. A report sets the remainder, which limits how many items one use may spend. Using items
 * sends a request to the territory hub, and the used-item notification then lowers the remainder
 * and rebuilds the list. The popup closes when the work runs out or there is no item to show.
 */
#include "content/items/UseWorkAmountBoostItemPopup.h"

#include "base/Format.h"
#include "routine/HubAccess.h"
#include "routine/alliance/HubAllianceTerritory.h"
#include "rules/item/BoostItems.h"
#include "rules/text/TextFormat.h"
#include "tables/groups/ItemTable.h"
#include "tables/readers/ShopReaders.h"
#include "ui/Sound.h"
#include "ui/UIText.h"

namespace content {

void UseWorkAmountBoostItemPopup::Awake() {
  BoostItemCarousel::Awake();
  // The check keeps a single observer on the object, as a second one would subtract the same used
  // work twice.
  if (!GetObject().GetComponent<UseWorkAmountBoostObserver>())
    GetObject().AddComponent<UseWorkAmountBoostObserver>();
}

void UseWorkAmountBoostItemPopup::SetData(BoostType boostType,
                                          nDataTables::FieldObjType territoryFieldObjType) {
  curBoostType = boostType;
  fieldObjType = territoryFieldObjType;
  // Alliance buildings take the items of building upgrades.
  SelectItems(
      datatables::AccelerationTypesFor(datatables::ItemTable()->AccelerationITEM_UseAttribute,
                                       datatables::AccelerationWork::BuildBuilding));
  if (!UpdateInvenItemList()) CloseForNoItem();
}

void UseWorkAmountBoostItemPopup::Start() {
  BoostItemCarousel::Start();
  InitUI();
}

void UseWorkAmountBoostItemPopup::InitUI() {
  BindCentring();
  if (!UpdateInvenItemList()) {
    CloseForNoItem();
    return;
  }
  TitleLabel->SetText(ui::LocalText("String_UI_AccPopUp", static_cast<int>(curBoostType)));
  // With the flag cleared, the next SetBoostItemList builds the cells afresh. Work reports leave
  // the flag alone.
  bSetList = false;
}

int64_t UseWorkAmountBoostItemPopup::CellAmount(
    const nDataTables::cItem_AccelerationItem& row) const {
  return row.AddWorkAmount;
}

int64_t UseWorkAmountBoostItemPopup::CalcUseInvenItemMaxNumForAllianceBuildingAcc(
    float _Remain) const {
  // With no item chosen the bound is 0. Otherwise the remaining work, the work of one item and the
  // number held all go into it.
  if (!curInvenItem || !useItemData) return 0;
  return rules::WorkAmountCountBound(_Remain, useItemData->AddWorkAmount, curInvenItem->ItemCount);
}

std::string UseWorkAmountBoostItemPopup::ExplainText(const nDataTables::cItem_AccelerationItem& row,
                                                     int64_t count) const {
  // The text shows the whole batch: an item of 500 work with a count of 3 reads 1,500. Widening
  // before the multiplication keeps a large batch from overflowing.
  return ui::LocalFormat("String_UI_AccPopUp", 10004,
                         base::Format("{0:##,0}", static_cast<int64_t>(row.AddWorkAmount) * count));
}

void UseWorkAmountBoostItemPopup::StartUseAccelerationItem() {
  if (ui::Sound::HasInstance()) ui::Sound::instance()->PlaySEOneShot("use_accelerate");
  auto* ui = ui::UIManager::HasInstance() ? ui::UIManager::instance() : nullptr;
  // The building's popup closed meanwhile: its work is no longer followed, and nothing is sent.
  if (!ui || !ui->IsOpenPopup(ui::PopupType::AllianceTerritoryDetailInfo)) return;
  if (auto* hub = routine::Hub<routine::HubAllianceTerritory>())
    hub->ReqAccelerateAllianceFieldObj(useInvenItem, fieldObjType);
}

void UseWorkAmountBoostItemPopup::OnUpdateAllianceBuildingForBoostPopup(float _Remain,
                                                                        float _Current,
                                                                        float _Total,
                                                                        float _Progress) {
  progressBar->SetValue(_Progress);
  progressLabel->SetText(ui::LocalFormat("String_UI_AccPopUp", 10005,
                                         rules::GameUtils::GetNumberString(_Current, 2, true),
                                         rules::GameUtils::GetNumberString(_Total, 2, true)));
  remain = _Remain;
  // The bar and label are already up to date here, and the return keeps the list from being built
  // for work that is done.
  if (remain <= 0) {
    OnClickBackButton();
    return;
  }
  SetBoostItemList();
}

void UseWorkAmountBoostItemPopup::OnUsedBoosItem(int64_t _AddWorkAmount) {
  // The new remainder is a local estimate that holds until the next report overwrites it: 1000
  // left and 300 added gives 700. Reaching zero does not close the popup here; that is left to a
  // report or the finish notification.
  remain -= static_cast<float>(_AddWorkAmount);
  bSetList = false;
  SetBoostItemList();
}

void UseWorkAmountBoostItemPopup::OnClickBackButton() {
  if (ui::UIManager::HasInstance()) ui::UIManager::instance()->ClosePopup(OwnType());
}

// The popup is looked up at the time of the notification, so the observer stores no pointer to it.
void UseWorkAmountBoostObserver::OnUpdateAllianceBuildingForBoostPopup(float r, float c, float t,
                                                                       float p) {
  if (auto* s = GetObject().GetComponent<UseWorkAmountBoostItemPopup>())
    s->OnUpdateAllianceBuildingForBoostPopup(r, c, t, p);
}
void UseWorkAmountBoostObserver::OnFinishAllianceBuildingForBoostPopup() {
  if (auto* s = GetObject().GetComponent<UseWorkAmountBoostItemPopup>()) s->OnClickBackButton();
}
void UseWorkAmountBoostObserver::OnUsedBoosItem(int64_t added) {
  if (auto* s = GetObject().GetComponent<UseWorkAmountBoostItemPopup>()) s->OnUsedBoosItem(added);
}

}  // namespace content
