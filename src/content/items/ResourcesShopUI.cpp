#include "content/items/ResourcesShopUI.h"

#include "base/Format.h"
#include "content/items/ItemUseRows.h"
#include "routine/HubAccess.h"
#include "routine/item/HubItemUse.h"
#include "rules/item/IconWidgets.h"
#include "rules/item/WalletUtils.h"
#include "rules/town/TownHolder.h"
#include "tables/enums/ItemEnums.h"
#include "tables/enums/TownEnums.h"
#include "tables/groups/ItemTable.h"
#include "text/QorLocal.h"

namespace content {

namespace pc = packet_client2continent;
using nDataTables::StackableType;

namespace {

constexpr std::string_view kShopSheet = "String_UI_ResourceShop";

StackableType ResourceOfTab(ResourcesShopUI::eTabType tab) {
  using T = ResourcesShopUI::eTabType;
  switch (tab) {
    case T::Food:
      return StackableType::RT_Food;
    case T::Wood:
      return StackableType::RT_Wood;
    case T::Stone:
      return StackableType::RT_Stone;
    case T::Iron:
      return StackableType::RT_Iron;
    case T::Silver:
      return StackableType::RT_SilverCoin;
  }
  return StackableType::RT_Food;
}

}  // namespace

std::vector<pc::InvenItem> ResourcesShopUI::ResourceItems(eTabType tabType) {
  std::vector<pc::InvenItem> out;
  auto table = datatables::ItemTable();
  if (!table) return out;
  const StackableType want = ResourceOfTab(tabType);
  for (const pc::InvenItem& item : HeldItems()) {
    for (const auto& row : table->Item_ResourceItem) {
      if (static_cast<uint16_t>(row.ItemTypeNum) != item.ItemType) continue;
      if (row.ResourceType == want && row.UseItem == 1) out.push_back(item);
      break;
    }
  }
  return out;
}

void ResourcesShopUI::Awake() {
  PopupController::Awake();
  if (!GetObject().GetComponent<ResourcesShopObserver>())
    GetObject().AddComponent<ResourcesShopObserver>();
  // Opened without a tab (the ring's resource button), it shows the first.
  Refresh();
}

void ResourcesShopUI::SetData(eTabType tabType) {
  tab = tabType;
  Refresh();
}

void ResourcesShopUI::SetData(const std::vector<core::services::NeededResource>& needs,
                              eTabType tabType) {
  needResList = needs;
  SetData(tabType);
}

void ResourcesShopUI::SetQueuedArgs(const std::vector<std::any>& args) {
  const auto* t = args.empty() ? nullptr : std::any_cast<eTabType>(&args[0]);
  const auto* needs = args.size() > 1
                          ? std::any_cast<std::vector<core::services::NeededResource>>(&args[1])
                          : nullptr;
  SetData(needs ? *needs : std::vector<core::services::NeededResource>{}, t ? *t : eTabType::Food);
}

void ResourcesShopUI::Refresh() {
  ShowItemRows(*Items, ResourceItems(tab), [](uint16_t itemType) {
    if (auto* hub = routine::Hub<routine::HubItemUse>()) hub->ReqUseItem_AfterCheck(itemType, 1);
  });
  SetInfoBoard();
}

void ResourcesShopUI::SetInfoBoard() {
  const StackableType type = ResourceOfTab(tab);
  const pc::Wallet& wallet = rules::GameUtils::MyWallet();
  int64_t need = 0;
  for (const auto& r : needResList)
    if (r.Type == type) need = r.Amount;
  rules::GameUtils::SetResourceIcon(ResInfoIconSprite.Get(), type);
  if (need < 1) {
    ResInfoTitleLabel->SetText(text::QorLocal::Get(kShopSheet, 40014));
    ResInfoValueLabel->SetText(
        rules::GameUtils::GetAmountStr(rules::GameUtils::GetMySafeResourceAmount(wallet, type)));
    return;
  }
  const int64_t total = rules::GameUtils::GetMyTotalResourceAmount(wallet, type);
  ResInfoTitleLabel->SetText(text::QorLocal::Get(kShopSheet, 40017));
  ResInfoValueLabel->SetText(
      base::Format("{0}{1}[ffffff]/{2}", std::string(total < need ? "[FF2424]" : ""),
                   rules::GameUtils::GetAmountStr(total), rules::GameUtils::GetAmountStr(need)));
}

void ResourcesShopUI::OnClickBackButton() {
  if (ui::UIManager::HasInstance())
    ui::UIManager::instance()->ClosePopup(ui::PopupType::ResourcesShop);
}

void ResourcesShopObserver::OnChangeInvenItem() {
  if (auto* p = GetObject().GetComponent<ResourcesShopUI>()) p->Refresh();
}

void ResourcesShopObserver::OnUpdateWalletInfo() {
  if (auto* p = GetObject().GetComponent<ResourcesShopUI>()) p->SetInfoBoard();
}

}  // namespace content
