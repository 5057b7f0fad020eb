/*
 * Decides which actions an inventory item offers, shows them in the item's info panel, and totals
 * the resources held as items. InfoButtonsFor turns the item row, castle level and running compose
 * events into flags, and SetData applies them to the widgets. The panel carries out no action
 * itself: a click hands the stored item data to the callback given for that button. The resource
 * popup is separate and fills its labels once, on start.
 */
#include "content/items/InventoryItemInfo.h"

#include <string>

#include "content/items/ItemSlot.h"
#include "core/EventInfo.h"
#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "core/SmallHolders.h"
#include "protocol/SocialRecords.h"
#include "rules/device/TableCache.h"
#include "rules/hero/GreatmanRules.h"
#include "rules/item/ItemCounts.h"
#include "rules/item/ItemGroups.h"
#include "rules/item/ItemUtils.h"
#include "rules/item/WalletUtils.h"
#include "rules/town/TownHolder.h"
#include "tables/groups/GreatmanTable.h"
#include "tables/groups/ItemTable.h"
#include "ui/UIText.h"

namespace content {

using nDataTables::ItemType;

// An empty slot or a slot without an item gives the zero item type, so callers need no null check
// of their own.
nDataTables::ItemType InventoryItemData::Type() const {
  return invenSlot && invenSlot->Item ? static_cast<ItemType>(invenSlot->Item->ItemType)
                                      : ItemType{};
}

namespace {

// A great-man fragment is used only once its great man is at the top level.
bool GreatmanFragmentReady(ItemType type) {
  // The first row naming this fragment decides, and an item that no row names counts as ready. The
  // level stays 0 when the lord has no such great man or the information is not there yet, which
  // is below any positive top level.
  for (const auto& row : datatables::GreatmanTable()->GreatmanGet_BuyCondition) {
    if (row.UseFragmentItem != type) continue;
    int level = 0;
    if (const auto& info = core::GameData::GreatmanInfo)
      for (const auto& g : info->greatmanInfoList)
        if (g.GreatmanType == static_cast<uint16_t>(row.GreatManType)) level = g.Level;
    return level >= rules::GameUtils::GetGreatManMaxLevel(row.GreatManType);
  }
  return true;
}

const std::vector<packet_client2continent::ComposeItemEventInfo>& ComposeEvents() {
  // A shared empty list lets the function return a reference even without event info. The
  // reference otherwise points into EventInfo, so use it at once and do not keep it.
  static const std::vector<packet_client2continent::ComposeItemEventInfo> none;
  const auto& e = core::GameData::EventInfo;
  return e ? e->composeItemEventList : none;
}

}  // namespace

// An unknown item gets no buttons at all. For a usable item with a town level limit of 10, castle
// level 8 gives `condition` but neither `use` nor `small`, while level 10 gives `use` and `small`
// and no `condition`. A fragment whose great man is not ready loses `use` only.
ItemInfoButtons InfoButtonsFor(ItemType type, int castleLevel) {
  ItemInfoButtons out;
  const auto* row = rules::GameUtils::GetItem_List(type);
  if (!row) return out;
  const bool usable = row->UseAtInven == 1;
  const bool levelOk = castleLevel >= row->UseItemLimitTownLevel;
  const bool fragmentOk =
      row->InventoryItemGroupType != nDataTables::InventoryItemGroupType::IIGT_GreatmanFragment ||
      GreatmanFragmentReady(type);
  out.use = usable && levelOk && fragmentOk;
  out.condition = usable && !levelOk;
  // Independent of the other flags: an item that cannot be used from the inventory can still be
  // combined.
  out.combine = rules::GameUtils::CheckComposeItem(ComposeEvents(), type);
  out.small = usable && levelOk;
  return out;
}

void InventoryItemInfo::Awake() {
  View::Awake();
  widgets::EventDelegate::Set(objUseBtn->onClick, [this] { OnClickUseBtn(); });
  widgets::EventDelegate::Set(objCombineBtn->onClick, [this] { OnClickCombineBtn(); });
  widgets::EventDelegate::Set(objSelectBtn->onClick, [this] { OnClickSelectorbtn(); });
  useLabel->SetText(ui::LocalText("String_UI_InventoryShop", 10030));
  combineLabel->SetText(ui::LocalText("String_UI_InventoryShop", 10058));
  selectLabel->SetText(ui::LocalText("String_UI_InventoryShop", 10059));
}

engine::Object* InventoryItemInfo::Arrow(int index) {
  return widgets::FindOrCreatePath(GetObject(), "Arrows/" + std::to_string(index));
}

void InventoryItemInfo::SetData(const InventoryItemData& _data, int _arrowIdx, bool _selectMode) {
  itemData = _data;
  selectMode = _selectMode;
  // Exactly one arrow shows for an index from 0 to kArrows - 1; an index outside that range hides
  // them all.
  for (int i = 0; i < kArrows; ++i) Arrow(i)->SetActive(i == _arrowIdx);
  const ItemType type = _data.Type();
  lbItemName->SetText(rules::GameUtils::GetItemName(type).value_or(std::string()));
  lbItemExplain->SetText(rules::GameUtils::GetItemExplain(type));
  const auto* row = rules::GameUtils::GetItem_List(type);
  // Select mode replaces the normal actions: use, combine and the condition text are switched off,
  // and Select appears only for items that can be attached to a mail. Both branches set all four
  // objects, because the same panel is filled again for other items and would otherwise keep old
  // states.
  if (selectMode) {
    lbItemUseCondition->GetObject().SetActive(false);
    objUseBtn->GetObject().SetActive(false);
    objCombineBtn->GetObject().SetActive(false);
    objSelectBtn->GetObject().SetActive(row && row->MailAttachable == 1);
  } else {
    lbItemUseCondition->SetText(
        ui::LocalFormat("String_UI_InventoryShop", 100001, row ? row->UseItemLimitTownLevel : 0));
    objSelectBtn->GetObject().SetActive(false);
    const auto& town = core::GameData::MyTownInfo;
    // Without town info the castle level counts as 0, so a usable item with any positive level
    // limit shows its condition instead of the use button.
    const ItemInfoButtons b = InfoButtonsFor(type, town ? town->GetCastleLevel() : 0);
    objUseBtn->GetObject().SetActive(b.use);
    lbItemUseCondition->GetObject().SetActive(b.condition);
    objCombineBtn->GetObject().SetActive(b.combine);
    lbItemExplain->SetDimensions(b.small ? ExplainSmallSize : ExplainBigSize,
                                 lbItemExplain->Height());
  }
  // Comes last, once the buttons have their final active state, so that the layout matches what is
  // shown.
  gridBtns->Reposition();
}

void InventoryItemInfo::SetOnClickCallBack(OnClickInfoFucBtn _onUse, OnClickInfoFucBtn _onCombine,
                                           OnClickInfoFucBtn _onSelect) {
  onclickUseBtn = std::move(_onUse);
  onclickCombineBtn = std::move(_onCombine);
  onClickSelector = std::move(_onSelect);
}

void InventoryItemInfo::OnClickUseBtn() {
  // Calls a copy of the callback, so the function stays alive even if the call replaces the stored
  // one through SetOnClickCallBack. An unset callback does nothing. The other two click handlers
  // work the same way.
  if (auto cb = onclickUseBtn) cb(itemData);
}
void InventoryItemInfo::OnClickCombineBtn() {
  if (auto cb = onclickCombineBtn) cb(itemData);
}
void InventoryItemInfo::OnClickSelectorbtn() {
  if (auto cb = onClickSelector) cb(itemData);
}

// --- the resource totals ---

int64_t ResourceItemTotal(nDataTables::StackableType resource) {
  // Read once before the loop, so all rows are counted against the same inventories.
  const auto inv = rules::GameUtils::MyInventories();
  int64_t sum = 0;
  for (const auto& row : datatables::ItemTable()->Item_ResourceItem) {
    if (row.ResourceType != resource) continue;
    // Adds the row's amount times the number owned: 3 items of 1000 and 2 of 5000 give 13000. The
    // saturating helper is there because large holdings could overflow a plain product or sum.
    sum = rules::SaturatingMulAdd(sum, row.ItemAmount,
                                  rules::GameUtils::GetItemCount(inv, row.ItemTypeNum));
  }
  return sum;
}

void InventoryResourcesInfoUI::Awake() {
  PopupController::Awake();
  widgets::EventDelegate::Set(backButton->onClick, [this] { OnClickBackButton(); });
}

void InventoryResourcesInfoUI::Start() {
  PopupController::Start();
  using S = nDataTables::StackableType;
  // Pairs each label with its resource, so a new resource needs one more entry here. Gold coin
  // carries the ST_ prefix but belongs to the same enum as the others.
  const std::pair<widgets::UILabel*, S> rows[] = {{FoodItemLabel.Get(), S::RT_Food},
                                                  {WoodItemLabel.Get(), S::RT_Wood},
                                                  {StoneItemLabel.Get(), S::RT_Stone},
                                                  {IronItemLabel.Get(), S::RT_Iron},
                                                  {SilverCoinItemLabel.Get(), S::RT_SilverCoin},
                                                  {GoldCoinItemLabel.Get(), S::ST_GoldCoin}};
  for (const auto& [label, type] : rows)
    label->SetText(rules::GameUtils::GetAmountStr(ResourceItemTotal(type)));
}

}  // namespace content
