/*
 * Builds the resource shop's tabs and pack cells from the item tables and keeps them in step with
 * the wallet and inventory. SetData stores the tab, InitUI recreates the cells of all five grids
 * from ListedItems, and OnChangeToggle shows one grid and refreshes the board. SetInfoBoard reads
 * the current grid's children to decide on the notice, so it has to run after InitUI.
 * ResourcesShopObserver sits on the popup's object and repeats those two steps on each change. Use
 * and buy requests leave through the hub, and the cells alter no amounts themselves.
 */
#include "content/items/ResourcesShopUI.h"

#include <algorithm>
#include <string>

#include "base/Format.h"
#include "content/items/ItemUseBuyPopups.h"
#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "routine/HubAccess.h"
#include "routine/item/HubItemBuy.h"
#include "routine/item/HubItemPopups.h"
#include "rules/item/IconUtils.h"
#include "rules/item/IconWidgets.h"
#include "rules/item/ItemUtils.h"
#include "rules/item/WalletUtils.h"
#include "rules/town/TownHolder.h"
#include "tables/enums/ItemEnums.h"
#include "tables/groups/ResourceTable.h"
#include "text/QorLocal.h"
#include "ui/UseBuyButton.h"

namespace content {

namespace GU = rules::GameUtils;
using nDataTables::StackableType;

namespace {

constexpr std::string_view kResourceShopSheet = "String_UI_ResourceShop";

int ResourceShopCastleLevel() {
  const auto& town = core::GameData::MyTownInfo;
  return town ? town->GetCastleLevel() : 0;
}

// The tab's numeric value indexes kTabNames, so the enum must count from 0 to 4 in the same order
// as the names, which also name the objects under Tabs and Grids.
std::string ResourceShopTabName(ResourcesShopUI::eTabType tab) {
  return ResourcesShopUI::kTabNames[static_cast<std::size_t>(tab)];
}

}  // namespace

StackableType ResourceOfShopTab(core::services::ResourcesShopTab tab) {
  using T = core::services::ResourcesShopTab;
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

// --- Product cell -----------------------------------------------------------------------------

ui::UseBuyButton* ResourcesShopProduct::Button() {
  engine::Object* o = widgets::FindOrCreatePath(GetObject(), "UseBuy");
  auto* b = o->GetComponent<ui::UseBuyButton>();
  return b ? b : o->AddComponent<ui::UseBuyButton>();
}

void ResourcesShopProduct::SetData(const nDataTables::cItem_ResourceItem& row) {
  // Kept as a copy because the button handlers below read the type long after the table row was
  // passed in.
  curResourceItem = row;
  const auto type = row.ItemTypeNum;
  GU::SetItemIconSprite(IconSprite.Get(), type);
  NameLabel->SetText(GU::GetItemName(type).value_or(std::string()));
  ItemDescLabel->SetText(GU::GetItemExplain(type));
  if (const auto* display = GU::GetItem_Display(type)) {
    const rules::Color32 c = GU::GetItemBGColor(display->ItemIconGrade);
    // Byte channels become fractions, so 255 gives 1.0 and 51 gives 0.2.
    BGSprite->color = {c.r / 255.f, c.g / 255.f, c.b / 255.f, c.a / 255.f};
  }
  const int64_t held = GU::GetItemCount(type);
  NumLabel->SetText(held > 0 ? std::to_string(held) : std::string());
  ItemCountLabel->SetText(GU::GetAmountStr(row.ItemAmount));
  Button()->SetButton(static_cast<int32_t>(type));
}

void ResourcesShopProduct::SelectUseBtn() {
  if (auto* hub = routine::Hub<routine::HubItemPopups>())
    hub->OpenPopupItemUseBuy(static_cast<uint16_t>(curResourceItem.ItemTypeNum));
}

void ResourcesShopProduct::SelectBuyBtn() {
  if (!ui::UIManager::HasInstance()) return;
  auto* buy = ui::UIManager::instance()->MakePopup<ItemBuyUI>(ui::PopupType::OneItemBuy);
  if (!buy) return;
  const auto type = curResourceItem.ItemTypeNum;
  // The callback captures the type by value and not the cell, since InitUI can destroy this cell
  // while the buy popup is still open.
  buy->SetDataForOneItem(nDataTables::BuyConditionResourceType::BCRT_GoldCoin, type,
                         [type](int count) {
                           if (auto* hub = routine::Hub<routine::HubItemBuy>())
                             hub->ReqBuyAndUseItem(static_cast<uint16_t>(type), count);
                         });
}

void ResourcesShopProduct::SelectBuyConfirmBtn() {
  if (auto* hub = routine::Hub<routine::HubItemBuy>())
    hub->ReqBuyAndUseItem(static_cast<uint16_t>(curResourceItem.ItemTypeNum), 1);
  if (ui::UIManager::HasInstance())
    ui::UIManager::instance()->ClosePopup(ui::PopupType::UseGoldCoin);
}

// --- Popup ------------------------------------------------------------------------------------

void ResourcesShopUI::Awake() {
  PopupController::Awake();
  // The check keeps a single observer on the object, as a second would rebuild the lists twice per
  // change.
  if (!GetObject().GetComponent<ResourcesShopObserver>())
    GetObject().AddComponent<ResourcesShopObserver>();
  widgets::EventDelegate::Set(BackButton->onClick, [this] { OnClickBackButton(); });
  widgets::EventDelegate::Set(CloseAllButton->onClick, [this] { OnClickCloseAllButton(); });
  for (std::size_t i = 0; i < kTabNames.size(); ++i) {
    const auto tab = static_cast<eTabType>(i);
    widgets::UIToggle* t = TabToggle(tab);
    // The weak handle is tested first, so neither the popup nor the toggle is touched once the
    // popup is gone. The value test drops the event of a toggle being switched off, which would
    // otherwise select the tab just left.
    widgets::EventDelegate::Set(t->onChange, [weak = WeakAs<ResourcesShopUI>(), tab, t] {
      auto* self = weak.Get();
      if (self && t->Value()) self->OnChangeToggle(tab);
    });
  }
  // Opened without a tab (the ring's resource button), it shows the first.
  SetData(eTabType::Food);
}

widgets::UIToggle* ResourcesShopUI::TabToggle(eTabType tab) {
  engine::Object* o = widgets::FindOrCreatePath(GetObject(), "Tabs/" + ResourceShopTabName(tab));
  auto* t = o->GetComponent<widgets::UIToggle>();
  if (!t) {
    t = o->AddComponent<widgets::UIToggle>();
    t->group = kTabGroup;
  }
  return t;
}

widgets::UIGrid* ResourcesShopUI::ShopGrid(eTabType tab) {
  engine::Object* o = widgets::FindOrCreatePath(GetObject(), "Grids/" + ResourceShopTabName(tab));
  auto* g = o->GetComponent<widgets::UIGrid>();
  return g ? g : o->AddComponent<widgets::UIGrid>();
}

void ResourcesShopUI::SetData(eTabType tabType) {
  // The tab is stored first because InitUI compares each grid with it. OnChangeToggle is then
  // called directly, so the board is filled without depending on a toggle event.
  curTabType = tabType;
  TabToggle(tabType)->Set(true, false);
  InitUI();
  OnChangeToggle(tabType);
}

void ResourcesShopUI::SetData(const std::vector<core::services::NeededResource>& needs,
                              eTabType tabType) {
  // The needs are stored before the tab is set, because that call already draws the board from
  // them. An empty list switches back to the protected amount and clears the needs of an earlier
  // opening.
  needResList = needs;
  curInfoType = needs.empty() ? eInfoType::Safety : eInfoType::NeedRes;
  SetData(tabType);
}

void ResourcesShopUI::SetQueuedArgs(const std::vector<std::any>& args) {
  // The pointer form of any_cast yields null on another type instead of throwing, so a missing or
  // mistyped argument falls back to the food tab or to no needs.
  const auto* t = args.empty() ? nullptr : std::any_cast<eTabType>(&args[0]);
  const auto* needs = args.size() > 1
                          ? std::any_cast<std::vector<core::services::NeededResource>>(&args[1])
                          : nullptr;
  SetData(needs ? *needs : std::vector<core::services::NeededResource>{}, t ? *t : eTabType::Food);
}

std::vector<ResourcesShopUI::ResourcesItemInfo> ResourcesShopUI::ListedItems(StackableType resource,
                                                                             int castleLevel) {
  std::vector<ResourcesItemInfo> out;
  for (const auto& row : datatables::ItemTable()->Item_ResourceItem) {
    if (row.ResourceType != resource) continue;
    const auto* list = GU::GetItem_List(row.ItemTypeNum);
    ResourcesItemInfo info{row, list ? list->ItemSortingOrder : 0, false};
    // A held, usable pack passes this step without ImmediateBuy; one that is not held needs it.
    if (row.UseItem == 1 && GU::GetItemCount(row.ItemTypeNum) >= 1) {
      info.isHaveItem = true;
    } else if (row.ImmediateBuy != 1) {
      continue;
    }
    // These limits bind held packs too: at castle level 10 a pack for level 12 is left out even
    // with five in stock, and so is one without a list row.
    if (!list || list->UseItemLimitTownLevel > castleLevel || list->Buyable != 1) continue;
    out.push_back(info);
  }
  std::stable_sort(out.begin(), out.end(),
                   [](const ResourcesItemInfo& a, const ResourcesItemInfo& b) {
                     // A held pack of order 30 comes before an unheld one of order 10. Equal
                     // orders keep the table's sequence because the sort is stable.
                     if (a.isHaveItem != b.isHaveItem) return a.isHaveItem;
                     return a.sortingOrder < b.sortingOrder;
                   });
  return out;
}

void ResourcesShopUI::InitUI() {
  const int castle = ResourceShopCastleLevel();
  for (std::size_t i = 0; i < kTabNames.size(); ++i) {
    const auto tab = static_cast<eTabType>(i);
    widgets::UIGrid* grid = ShopGrid(tab);
    // Cells are made again: a pack that left the list leaves no stale cell behind.
    const std::vector<engine::Object*> old = grid->GetObject().Children();
    for (engine::Object* child : old) GetEngine().Destroy(child);
    std::size_t n = 0;
    for (const ResourcesItemInfo& info : ListedItems(ResourceOfShopTab(tab), castle)) {
      engine::Object* o = widgets::FindOrCreatePath(grid->GetObject(), std::to_string(++n));
      o->AddComponent<ResourcesShopProduct>()->SetData(info.item_ResourceItem);
    }
    grid->GetObject().SetActive(tab == curTabType);
    grid->Reposition();
  }
}

// Cells are not rebuilt here; InitUI has already filled all the grids, so a tab change only flips
// visibility.
void ResourcesShopUI::OnChangeToggle(eTabType tab) {
  curTabType = tab;
  for (std::size_t i = 0; i < kTabNames.size(); ++i)
    ShopGrid(static_cast<eTabType>(i))->GetObject().SetActive(static_cast<eTabType>(i) == tab);
  SetInfoBoard();
}

void ResourcesShopUI::SetInfoBoard() {
  const StackableType type = ResourceOfShopTab(curTabType);
  const auto& wallet = GU::MyWallet();
  int64_t need = 0;
  // If a resource is listed twice the last amount counts; with no entry the need stays 0 and the
  // protected amount is shown.
  for (const auto& r : needResList)
    if (r.Type == type) need = r.Amount;
  GU::SetResourceIcon(ResInfoIconSprite.Get(), type);
  if (curInfoType == eInfoType::Safety || need < 1) {
    ResInfoTitleLabel->SetText(text::QorLocal::Get(kResourceShopSheet, 40014));
    ResInfoValueLabel->SetText(GU::GetAmountStr(GU::GetMySafeResourceAmount(wallet, type)));
  } else {
    // Holding 800 of a needed 1000 puts the red tag before the amount, and holding exactly 1000
    // does not. The white tag then resets the colour for the slash and the need.
    const int64_t total = GU::GetMyTotalResourceAmount(wallet, type);
    ResInfoTitleLabel->SetText(text::QorLocal::Get(kResourceShopSheet, 40017));
    ResInfoValueLabel->SetText(base::Format("{0}{1}[ffffff]/{2}",
                                            std::string(total < need ? "[FF2424]" : ""),
                                            GU::GetAmountStr(total), GU::GetAmountStr(need)));
  }
  const bool empty = ShopGrid(curTabType)->GetObject().Children().empty();
  NotiObject->SetActive(empty);
  if (!empty) return;
  // Silver coin has a notice of its own that is given no building level.
  if (type == StackableType::RT_SilverCoin) {
    NotiLabel->SetText(text::QorLocal::Get(kResourceShopSheet, 40019));
    return;
  }
  // The last matching row sets the level, and 0 is left when none matches.
  int level = 0;
  for (const auto& row : datatables::ResourceTable()->Resource_Attribute)
    if (row.ResourceType == type) level = row.RequireBuildingLevel;
  const std::string name =
      text::QorLocal::Get("String_Name_StackableTypeName", static_cast<int>(type));
  NotiLabel->SetText(text::QorLocal::Format(kResourceShopSheet, 100001, name, name, level));
}

void ResourcesShopUI::OnClickBackButton() {
  if (ui::UIManager::HasInstance())
    ui::UIManager::instance()->ClosePopup(ui::PopupType::ResourcesShop);
}

void ResourcesShopObserver::OnChangeInvenItem() {
  if (auto* p = GetObject().GetComponent<ResourcesShopUI>()) {
    p->InitUI();
    p->SetInfoBoard();
  }
}

void ResourcesShopObserver::OnUpdateWalletInfo() {
  if (auto* p = GetObject().GetComponent<ResourcesShopUI>()) {
    p->InitUI();
    p->SetInfoBoard();
  }
}

}  // namespace content
