/*
 * Supplies the building blocks of the package screens: template paths, reward lines, the category
 * tab and the reward cell. Reward lines grow in steps, with missing labels and icons created
 * first, then the list component bound to them, then the item filled in. A tab stores one callback
 * and runs it from its toggle. A cell first sets itself up as a plain reward in SetData, so a
 * caller with an alliance gift box must call IsAlliancePackageReward(true) after it. A tap on a
 * cell goes through the item table to pick the popup that explains the reward.
 */
#include "content/package/PackageShopParts.h"

#include <algorithm>

#include <vector>

#include "content/package/AllianceGiftBoxDetailUI.h"
#include "protocol/CoreRecords.h"
#include "rules/device/DeviceSettings.h"
#include "rules/device/TableCache.h"
#include "rules/text/LocalText.h"
#include "tables/groups/IntegratedShopTable.h"
#include "tables/groups/ItemTable.h"
#include "ui/CommonList.h"
#include "ui/ItemInfoButton.h"
#include "ui/RewardItemInfoPopup.h"
#include "ui/UIManager.h"
#include "widgets/Sprite.h"

namespace content {

using namespace nDataTables;

// The name "0" counts as no template, just like an empty one. So "Row" with goldShopFolder set
// becomes "UI/GoldShop/Row" before GetUIPath adapts it, while "a/b" or "..Row" gives an empty
// path.
std::string GetPackagePrefabPath(std::string_view name, bool goldShopFolder) {
  // Sheet text: a bare file name only, never a way out of the folder.
  if (name.empty() || name == "0" || name.find_first_of("/\\") != std::string_view::npos ||
      name.find("..") != std::string_view::npos)
    return {};
  // A right-to-left language has its own layout of each view.
  return rules::GameUtils::GetUIPath(std::string(goldShopFolder ? "UI/GoldShop/" : "UI/Package/") +
                                     std::string(name));
}

// Sets just the type and count; other fields keep the record's defaults. The type field is 16 bits
// wide, so a type of 65537 would wrap to 1.
packet_client2continent::InvenItem PackageRewardItem(nDataTables::ItemType type, int64_t count) {
  packet_client2continent::InvenItem item;
  item.ItemType = static_cast<uint16_t>(type);
  item.ItemCount = count;
  return item;
}

bool HoldsStep(const std::vector<int32_t>& steps, int step) {
  return std::find(steps.begin(), steps.end(), step) != steps.end();
}

void EnsureButtonCollider(engine::Object& button) {
  if (!button.GetComponent<widgets::BoxCollider>()) button.AddComponent<widgets::BoxCollider>();
}

// Walks a copy of the child list, so the loop does not depend on what Destroy does to the parent's
// own list. Rows added right after the call sit beside the old ones until the frame ends.
void ClearChildren(engine::Engine& engine, engine::Object& parent) {
  for (engine::Object* c : std::vector<engine::Object*>(parent.Children())) engine.Destroy(c);
}

// The test is on the path alone: an object already there is left as it is, and no component is
// added to it.
void EnsureRewardLineParts(engine::Object& line, RewardLineKind kind) {
  auto label = [&](const char* path) {
    if (!widgets::FindByPath(line, path))
      widgets::FindOrCreatePath(line, path)->AddComponent<widgets::UILabel>();
  };
  auto icon = [&](const char* path) {
    if (!widgets::FindByPath(line, path))
      widgets::FindOrCreatePath(line, path)->AddComponent<widgets::UISprite>();
  };
  switch (kind) {
    case RewardLineKind::Item:
      label("ItemNameCount");
      icon("ItemIcon");
      break;
    case RewardLineKind::Resource:
      label("ResourceName");
      label("ResourceValue");
      icon("ResourceIcon");
      break;
    case RewardLineKind::Buff:
      label("BuffExplainValue");
      label("BuffActiveTimeLabel");
      icon("BuffIcon");
      break;
  }
}

ui::CommonList* AddRewardLine(engine::Engine& engine, engine::Object& parent, int index,
                              RewardLineKind kind) {
  engine::Object* o = engine.CreateObject(std::to_string(index), &parent);
  EnsureRewardLineParts(*o, kind);
  auto* line = o->AddComponent<ui::CommonList>();
  // Binding comes last, because the parts it looks up may have been created just above.
  line->BindParts();
  return line;
}

ui::CommonList* AddPackageRewardLine(
    engine::Engine& engine, engine::Object& parent, int index,
    const packet_client2continent::InvenItem& item, bool gift,
    std::function<void(const packet_client2continent::InvenItem&)> onGift) {
  auto* line = AddRewardLine(engine, parent, index, RewardLineKind::Item);
  line->SetInfoForItem(item);
  // Takes the wanted state of the gift's extra objects: true shows them, false hides them.
  line->InactvieObject(gift);
  // A plain reward stops here, so it gets neither button nor collider and onGift is dropped.
  if (!gift) return line;
  line->SetOnClickListCB(std::move(onGift));
  // A bare line has no button of its own; the gift's line opens the box's contents.
  engine::Object& o = line->GetObject();
  auto* button = o.GetComponent<widgets::UIButton>();
  if (!button) button = o.AddComponent<widgets::UIButton>();
  EnsureButtonCollider(o);
  // The handler may hold the bare line pointer because button and line sit on the same object and
  // go away together.
  widgets::EventDelegate::Set(button->onClick, [line] { line->OnClickList(); });
  return line;
}

// ---- PackageShopTab ------------------------------------------------------------------------

void PackageShopTab::Awake() {
  widgets::View::Awake();
  widgets::EventDelegate::Set(TabToggle->onChange, [this] { OnChageToggle(); });
}

void PackageShopTab::SetData(const std::string& title, core::voidDelegate callback) {
  SetTitle(title);
  SetData(std::move(callback));
}

// Also clears the new mark, so a caller that wants the mark must set it after this call.
void PackageShopTab::SetData(core::voidDelegate callback) {
  OnChangeCallback = std::move(callback);
  SetNewMarkActive(false);
}

void PackageShopTab::SetTitle(const std::string& title) { TitleLabel->SetText(title); }

void PackageShopTab::SetNewMarkActive(bool value) { NewMarkObj->SetActive(value); }

// The toggle's state is read when the change arrives; a switch off ends here, and so does a tab
// that was given no callback.
void PackageShopTab::OnChageToggle() {
  if (TabToggle->Value() && OnChangeCallback) OnChangeCallback();
}

// ---- CashPackageItemSlot -------------------------------------------------------------------

void CashPackageItemSlot::SetData(ItemType _itemType, int64_t _itemCount) {
  // The base fills the slot first, since the detail button's check further down reads the type
  // back from it.
  ItemSlot::SetData(_itemType, _itemCount);
  NumWithMultiLabel->SetText(rules::LocalText("String_UI_InventoryShop", 10026, _itemCount));
  const auto* row = rules::GameUtils::GetItem_List(_itemType);
  // An item without a table row shows no fragment mark.
  ArtifactFragmanetObj->SetActive(row && row->InventoryLocationType ==
                                             InventoryLocationType::ILT_ArtifactFragmentStoreroom);
  // Returns a reused cell to the plain state, so a gift box shown in it before leaves no detail
  // button behind.
  IsAlliancePackageReward(false);
  SetOnClickCallBack([this](ItemSlot& slot) { OnClickRewardIconCB(slot); });
  SetEffActive(false);
}

// One detail button serves two uses, and the last call decides which. A gift box shows the button
// whatever the item is; a plain reward shows it just when the item has a fragment preview.
void CashPackageItemSlot::IsAlliancePackageReward(bool isAlliancePackageReward) {
  alliancePackageReward = isAlliancePackageReward;
  if (isAlliancePackageReward) {
    SetDetailInfoBtnActive(true);
    widgets::EventDelegate::Set(DetailInfoBtn->onClick,
                                [this] { OpenAllianceGiftBoxDetailPopup(); });
  } else {
    SetDetailInfoBtnActive(CheckOpenableGreatmanFragmentPreview());
    widgets::EventDelegate::Set(DetailInfoBtn->onClick, [this] { OpenGreatmanFragmentPreview(); });
  }
}

void CashPackageItemSlot::SetEffActive(bool active) { EffObj->SetActive(active); }

void CashPackageItemSlot::SetDetailInfoBtnActive(bool active) {
  DetailInfoBtn->GetObject().SetActive(active);
}

// Type 0 means no item. A row of the right type with IsShowBuyItemList at 0 does not end the
// search, so a later row of the same type can still allow the preview.
bool CashPackageItemSlot::CheckOpenableGreatmanFragmentPreview() const {
  const ItemType type = Type();
  if (static_cast<int>(type) == 0) return false;
  for (const auto& r : datatables::IntegratedShopTable()->IntegratedShop_ResourceMapping)
    if (r.ItemType == type && r.IsShowBuyItemList != 0) return true;
  return false;
}

void CashPackageItemSlot::OpenAllianceGiftBoxDetailPopup() {
  if (invenSlot && invenSlot->Item) OpenAllianceGiftBoxDetail(*invenSlot->Item);
}

void CashPackageItemSlot::OpenGreatmanFragmentPreview() { ui::OpenGreatmanFragmentPreview(Type()); }

// Does nothing for an empty slot, without a UI manager, or for an item that has no table row.
void CashPackageItemSlot::OnClickRewardIconCB(ItemSlot& _item) {
  if (!_item.invenSlot || !_item.invenSlot->Item || !ui::UIManager::HasInstance()) return;
  const auto* row = rules::GameUtils::GetItem_List(_item.Type());
  if (!row) return;
  ui::PopupType popup;
  switch (row->ItemInfoType) {
    case ItemInfoType::IIT_Default:
      popup = ui::PopupType::RewardItemInfo;
      break;
    case ItemInfoType::IIT_Greatman:
      popup = ui::PopupType::RewardItemInfo_Greatman;
      break;
    case ItemInfoType::IIT_Artifact:
      popup = ui::PopupType::RewardItemInfo_Artifact;
      break;
    // Other info types have no popup here, so the tap is ignored and no popup is made with an
    // unset type.
    default:
      return;
  }
  // Copied before the popup opens, so the details do not depend on the slot keeping its item
  // meanwhile.
  const packet_client2continent::InvenItem item = *_item.invenSlot->Item;
  // The popup's own controller (a preview for fragments) takes the item.
  engine::Object* o = ui::UIManager::instance()->MakePopup(popup);
  if (auto* info = o ? o->GetComponent<ui::RewardItemInfoPopup>() : nullptr) {
    // Binds the popup's parts before SetInfo writes to them.
    info->BindParts();
    info->SetInfo(item);
  }
}

}  // namespace content
