/*
 * Draws an item cell and runs the turn-over of its card form. The SetData overloads all end in the
 * one that takes a shared slot, which stores it, lifts the cover and calls the virtual SetIcon to
 * redraw. The card overrides SetIcon to pick its frame and note whether a grade effect applies,
 * and its first Start launches the routine that shows the front.
 */
#include "content/items/ItemSlot.h"

#include <string>

#include "base/Format.h"
#include "core/Debug.h"
#include "engine/Routine.h"
#include "rules/device/TableCache.h"
#include "rules/item/IconUtils.h"
#include "rules/item/IconWidgets.h"
#include "rules/item/ItemUtils.h"
#include "tables/groups/ItemTable.h"
#include "ui/Sound.h"
#include "widgets/ScreenDump.h"

namespace content {

namespace pc = packet_client2continent;
using nDataTables::ItemType;

namespace {

// Scales channels from 0-255 to 0-1, so 51 becomes 0.2; the float divisor avoids integer division.
widgets::Color ToWidgetColor(rules::Color32 c) {
  return {c.r / 255.f, c.g / 255.f, c.b / 255.f, c.a / 255.f};
}

// Wraps a bare type and count in a new slot owned by the cell, so the redraw has a single input
// form; New is false, which keeps the mark hidden.
std::shared_ptr<pc::InvenSlot> SlotOf(ItemType type, int64_t count) {
  auto slot = std::make_shared<pc::InvenSlot>();
  slot->Item = std::make_shared<pc::InvenItem>();
  slot->Item->ItemType = static_cast<uint16_t>(type);
  slot->Item->ItemCount = count;
  slot->New = false;
  return slot;
}

}  // namespace

void ItemSlot::Awake() {
  View::Awake();
  widgets::EventDelegate::Set(ItemButton->onClick, [this] { OnClickItem(); });
  tweenScale->SetEnabled(false);
  // The copy icon shows only while the inventory's use pulse runs on this cell.
  IconSprite_copy->GetObject().SetActive(false);
  // Blank until its data comes: a fresh copy must not show the template's item.
  if (!invenSlot) SetIcon();
}

// A blank cell gives the zero value, so callers that must tell blank from type 0 should test
// invenSlot.
ItemType ItemSlot::Type() const {
  return invenSlot && invenSlot->Item ? static_cast<ItemType>(invenSlot->Item->ItemType)
                                      : ItemType{};
}

void ItemSlot::SetData(std::shared_ptr<pc::InvenSlot> _invenSlot) {
  invenSlot = std::move(_invenSlot);
  SetBlind(false);
  SetIcon();
}

void ItemSlot::SetData(std::shared_ptr<pc::InvenSlot> _InvenSlot, bool _Blind) {
  SetData(std::move(_InvenSlot));
  // Must follow the call above, which clears the cover: with _Blind true the cover goes off, then
  // on again.
  SetBlind(_Blind);
}

void ItemSlot::SetData(const pc::InvenItem& _invenItem) {
  SetData(SlotOf(static_cast<ItemType>(_invenItem.ItemType), _invenItem.ItemCount));
}

void ItemSlot::SetData(ItemType _itemType, int64_t _itemCount) {
  SetData(SlotOf(_itemType, _itemCount));
}

void ItemSlot::SetBlank() {
  invenSlot.reset();
  SetBlind(false);
  SetIcon();
}

void ItemSlot::SetBlind(bool _Active) {
  // The default sprite is filled in only when none is set, so a cover with its own art keeps it.
  if (_Active && blind->SpriteName().empty()) blind->SetSpriteName("item_blind");
  blind->GetObject().SetActive(_Active);
}

void ItemSlot::SetIcon() {
  if (!invenSlot || !invenSlot->Item) {
    // The tap button sits on this same object, so hiding it takes the button away along with the
    // picture.
    ItemObj->SetActive(false);
    return;
  }
  ItemObj->SetActive(true);
  const ItemType type = Type();
  // Without a display row the icon, amount text and tint are skipped, while the count, name, new
  // mark and frame are still set below.
  displayData = rules::GameUtils::GetItem_Display(type);
  if (displayData) {
    rules::GameUtils::SetItemIconSprite(IconSprite.Get(), displayData, type);
    IconSprite->SetEnabled(true);
    AmountLabel->SetText(rules::GameUtils::GetItemAmount(displayData));
    IconSprite_copy->SetSpriteName(displayData->ItemIconName);
    BGSprite->color = ToWidgetColor(rules::GameUtils::GetItemBGColor(displayData->ItemIconGrade));
    // The grade tint is the one thing that tells grades apart on the dump.
    widgets::ShowColourOnDump(BGSprite->GetObject());
  } else {
    core::Debug::Log("ItemSlot: no display row for item type " +
                     std::to_string(static_cast<int>(type)));
  }
  NumLabel->SetText(base::Format("{0:n0}", invenSlot->Item->ItemCount));
  ItemNameLabel->SetText(rules::GameUtils::GetItemName(displayData).value_or(std::string()));
  NewSprite->GetObject().SetActive(invenSlot->New);
  const auto* list = rules::GameUtils::GetItem_List(type);
  fragmentFrameObj->SetActive(
      list && list->InventoryLocationType ==
                  nDataTables::InventoryLocationType::ILT_ArtifactFragmentStoreroom);
}

void ItemSlot::OnClickItem() {
  if (!onClickCB) return;
  auto cb = onClickCB;  // the callback may replace itself
  cb(*this);
}

// --- the card ---

void ItemGreatmanFragment::SetEffectDelayTime(float _dealyTime, bool _backSideSkip) {
  // Start passes both values to the routine by value, so a change after that has no effect on the
  // reveal.
  effectDelayTime = _dealyTime;
  backSideSkip = _backSideSkip;
}

void ItemGreatmanFragment::SetIcon() {
  ItemSlot::SetIcon();
  const auto* list = rules::GameUtils::GetItem_List(Type());
  isGreatmanFragment = list && list->InventoryItemGroupType ==
                                   nDataTables::InventoryItemGroupType::IIGT_GreatmanFragment;
  spFrame->SetSpriteName(isGreatmanFragment ? "frame_unit" : "frame_unit2");
}

engine::Object* ItemGreatmanFragment::GradeEffect(int grade) {
  // Grades 1 to 6 map to child objects, so 3 finds "Grade/3"; 0 or 7 gives null, which ShowGrade
  // checks for.
  if (grade < 1 || grade > kGradeEffects) return nullptr;
  return widgets::FindByPath(GetObject(), "Grade/" + std::to_string(grade));
}

namespace {

// Reads the card's data at the moment of the turn, so data set during the delay still decides the
// effect.
void ShowGrade(ItemGreatmanFragment* card) {
  if (!card->isGreatmanFragment || !card->displayData) return;
  if (engine::Object* e = card->GradeEffect(static_cast<int>(card->displayData->ItemIconGrade)))
    e->SetActive(true);
}

engine::Routine Reveal(ItemGreatmanFragment* card, float delay, bool skip) {
  // The skip path ignores the delay, the tween and the sound: the front shows at once and the
  // second effect follows 0.2 seconds later.
  if (skip) {
    ShowGrade(card);
    card->objFrontSide->SetActive(true);
    card->objBackSide->SetActive(false);
    co_await engine::WaitSeconds{0.2};
    card->objOpenEff2->SetActive(true);
    co_return;
  }
  co_await engine::WaitSeconds{delay};
  card->objOpenEff->SetActive(true);
  card->tweenPlay->PlayForward();
  // Holds the swap for one second after the tween starts. With a delay of 1.5 the opening effect
  // comes at 1.5 seconds and the front at 2.5.
  co_await engine::WaitSeconds{1.0};
  ShowGrade(card);
  if (ui::Sound::HasInstance()) ui::Sound::instance()->PlaySEOneShot("battle_boxopen");
  card->objFrontSide->SetActive(true);
  card->objBackSide->SetActive(false);
}

}  // namespace

void ItemGreatmanFragment::Start() {
  ItemSlot::Start();
  // The card turns only once; without this flag a repeated Start would hide the front and play the
  // reveal again.
  if (revealed_) return;
  revealed_ = true;
  // The starting state is set before the routine is launched, because the skip path changes the
  // sides ahead of its first wait and setting them later could undo that.
  objFrontSide->SetActive(false);
  objBackSide->SetActive(true);
  for (engine::Object* o : {objOpenEff.Get(), objOpenEff2.Get()}) o->SetActive(false);
  tweenPlay->SetEnabled(false);
  StartRoutine(Reveal(this, effectDelayTime, backSideSkip));
}

}  // namespace content
