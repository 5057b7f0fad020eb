#include "content/items/UseGachaBoxPopup.h"

#include <string>

#include "base/Enum.h"
#include "core/services/NetworkPopups.h"
#include "core/services/Services.h"
#include "core/services/UI.h"
#include "routine/HubAccess.h"
#include "routine/item/HubItemUse.h"
#include "routine/item/HubLuckyBox.h"
#include "rules/item/ItemUtils.h"
#include "rules/town/TownHolder.h"
#include "tables/enums/ItemEnums.h"
#include "ui/UIText.h"
#include "widgets/Controls.h"

namespace content {

namespace pc = packet_client2continent;

namespace {

int64_t Held(uint16_t itemType) {
  return rules::GameUtils::GetItemCount(rules::GameUtils::MyInventories(),
                                        static_cast<nDataTables::ItemType>(itemType));
}

void BlockInput(bool blocked) {
  if (auto* ui = core::services::Get<core::services::NetworkPopups>()) ui->SetInputBlocked(blocked);
}

std::string ItemName(uint16_t itemType) {
  return rules::GameUtils::GetItemName(static_cast<nDataTables::ItemType>(itemType))
      .value_or(std::string());
}

}  // namespace

void UseGachaBoxPopup::SetQueuedArgs(const std::vector<std::any>& args) {
  const auto* given =
      args.empty() ? nullptr : std::any_cast<core::services::LuckyBoxOffer>(&args[0]);
  if (!given) return;
  offer = *given;
  if (!GetObject().GetComponent<UseGachaBoxObserver>())
    GetObject().AddComponent<UseGachaBoxObserver>();
  Style->SetText(base::EnumName(static_cast<nDataTables::ExpressionType>(offer.expressionType)));
  Name->SetText(ItemName(offer.boxItemType));
  OpenLabel->SetText(ui::LocalText("String_UI_InventoryShop", 10101));
  widgets::EventDelegate::Set(OpenButton->onClick, [this] { OnClickOpen(); });
  Refresh();
}

void UseGachaBoxPopup::Refresh() {
  Owned->SetText(ui::LocalFormat("String_UI_InventoryShop", 10042, Held(offer.boxItemType)));
  Keys->GetObject().SetActive(offer.gacha);
  if (offer.gacha)
    Keys->SetText(ui::LocalFormat("String_UI_InventoryShop", 10102, ItemName(offer.keyItemType),
                                  Held(offer.keyItemType), offer.keyCount));
}

void UseGachaBoxPopup::OnClickOpen() {
  if (waiting || Held(offer.boxItemType) < 1) return;
  if (!offer.gacha) {
    if (auto* hub = routine::Hub<routine::HubItemUse>())
      hub->ReqUseItem_CheckPass(offer.boxItemType, 1);
    return;
  }
  if (Held(offer.keyItemType) < offer.keyCount) return;
  waiting = true;
  BlockInput(true);
  if (auto* hub = routine::Hub<routine::HubLuckyBox>()) hub->ReqOpenGachaBoxItem(offer.boxItemType);
}

void UseGachaBoxPopup::ShowRewards(const std::vector<pc::InvenItem>& items) {
  if (waiting) BlockInput(false);
  waiting = false;
  std::size_t n = 0;
  for (; n < items.size(); ++n) {
    engine::Object* o = widgets::FindOrCreatePath(*Rewards, std::to_string(n + 1));
    if (!o) break;
    o->SetActive(true);
    auto* label = o->GetComponent<widgets::UILabel>();
    if (!label) label = o->AddComponent<widgets::UILabel>();
    label->SetText(ItemName(items[n].ItemType) + " x" + std::to_string(items[n].ItemCount));
  }
  for (std::size_t i = n + 1;; ++i) {
    engine::Object* o = widgets::FindByPath(*Rewards, std::to_string(i));
    if (!o) break;
    o->SetActive(false);
  }
  if (auto* flight = core::services::Get<core::services::GatheringFlight>())
    flight->MakeGatheringItemEff(items, nullptr);
  Refresh();
}

void UseGachaBoxPopup::OnClickBackButton() {
  if (waiting) BlockInput(false);
  waiting = false;
  if (ui::UIManager::HasInstance()) ui::UIManager::instance()->ClosePopup(popupType);
}

void UseGachaBoxObserver::OnNotiRecieveGachaItem(const std::vector<pc::InvenItem>& recieveItems) {
  if (auto* p = GetObject().GetComponent<UseGachaBoxPopup>()) p->ShowRewards(recieveItems);
}

void UseGachaBoxObserver::OnNotiUseItem(const pc::InvenItem& useItem,
                                        const std::vector<pc::InvenItem>& recievedItems) {
  auto* p = GetObject().GetComponent<UseGachaBoxPopup>();
  if (p && useItem.ItemType == p->offer.boxItemType) p->ShowRewards(recievedItems);
}

void UseGachaBoxObserver::OnChangeInvenItem() {
  if (auto* p = GetObject().GetComponent<UseGachaBoxPopup>()) p->Refresh();
}

}  // namespace content
