/*
 * Lists reward items in a popup and explains a tapped one in a tooltip. SetInfo stores the items
 * and BuildRows makes a grid row for each, with a click handler when tooltips are in use.
 * OnClickRow fills, places and shows the tooltip, which then closes after two seconds or at the
 * next touch or key that Update sees. CloseToolTip and OnClickRow both stop the running countdown
 * first.
 */
#include "ui/RewardItemInfoPopup.h"

#include "engine/Engine.h"
#include "engine/Input.h"
#include "rules/item/ItemUtils.h"
#include "ui/CommonList.h"
#include "ui/UIText.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"

namespace ui {

namespace {
std::string NameCount(const packet_client2continent::InvenItem& item) {
  return rules::GameUtils::GetNameCountLabel(item);
}
std::string Explain(const packet_client2continent::InvenItem& item) {
  return rules::GameUtils::GetItemExplain(static_cast<nDataTables::ItemType>(item.ItemType));
}
widgets::UILabel* LabelAt(engine::Object* root, const char* path) {
  engine::Object* o = root ? widgets::FindByPath(*root, path) : nullptr;
  return o ? o->GetComponent<widgets::UILabel>() : nullptr;
}
}  // namespace

engine::Object* RewardItemInfoPopup::ToolTip() const {
  return widgets::FindByPath(GetObject(), "ToolTip");
}

void RewardItemInfoPopup::SetPopupTitle(const std::string& title) {
  popupTitleLabel->SetText(title);
}

void RewardItemInfoPopup::SetInfo(const packet_client2continent::InvenItem& item) {
  invenItemList = {item};
  SetPopupTitle(LocalText("String_UI_Common", 5));
  itemNameCountLabel->SetText(NameCount(item));
  itemExplainLabel->SetText(Explain(item));
  BuildRows();
}

// The list form leaves the single item's name and explanation labels alone; those texts come
// through the tooltip.
void RewardItemInfoPopup::SetInfo(const std::vector<packet_client2continent::InvenItem>& items) {
  invenItemList = items;
  SetPopupTitle(LocalText("String_UI_Common", 5));
  BuildRows();
}

void RewardItemInfoPopup::BuildRows() {
  engine::Object* tip = ToolTip();
  // A reward group names each of its items in a tooltip; a view without one gets a plain one.
  if (!tip && popupType == PopupType::RewardItemGroupInfo) {
    tip = GetObject().CreateChild("ToolTip");
    for (const char* part : {"NameCount", "Explain"}) {
      auto* label = tip->CreateChild(part)->AddComponent<widgets::UILabel>();
      // Two above the title's depth, so the tooltip's text is drawn over the popup's own.
      label->SetDepth(popupTitleLabel->Depth() + 2);
    }
  }
  if (tip) {
    useToolTip = true;
    // Hidden until a row is tapped, with no item selected yet.
    tip->SetActive(false);
    currentClickItem = {};
  }
  engine::Object& under = grid->GetObject();
  for (const auto& item : invenItemList) {
    engine::Object* row =
        itemObject ? GetEngine().Instantiate(*itemObject, &under) : under.CreateChild("Item");
    // A synthesized row still names its item and count.
    if (!itemObject)
      for (const char* part : {"ItemName", "ItemCount"})
        row->CreateChild(part)->AddComponent<widgets::UILabel>();
    row->SetActive(true);
    // A template may bring its own CommonList or button; one is added only where it is missing.
    auto* list = row->GetComponent<CommonList>();
    if (!list) list = row->AddComponent<CommonList>();
    list->SetInfoForItem(item);
    if (useToolTip) {
      auto* button = row->GetComponent<widgets::UIButton>();
      if (!button) button = row->AddComponent<widgets::UIButton>();
      // Both the popup and the row are held weakly, and the click is dropped if either is gone.
      auto self = WeakAs<RewardItemInfoPopup>();
      auto weakRow = row->Weak();
      widgets::EventDelegate::Set(button->onClick, [self, weakRow] {
        if (auto* s = self.Get(); s && weakRow.Get()) s->OnClickRow(*weakRow.Get());
      });
    }
  }
  grid->Reposition();
}

void RewardItemInfoPopup::OnClickRow(engine::Object& row) {
  engine::Object* tip = ToolTip();
  if (!tip) return;
  if (auto* list = row.GetComponent<CommonList>()) currentClickItem = list->invenItem;
  if (auto* l = LabelAt(tip, "NameCount")) l->SetText(NameCount(currentClickItem));
  if (auto* l = LabelAt(tip, "Explain")) l->SetText(Explain(currentClickItem));
  engine::Object& g = grid->GetObject();
  engine::Vec3 scroll = g.Parent() ? g.Parent()->LocalPosition() : engine::Vec3{0, 0, 0};
  // Adds up the local offsets of the row, the grid and the grid's parent, so the tooltip follows
  // the scrolling. A row at y -120 in a grid at 0 whose parent has moved to 40 gives -80, plus
  // toolTipPosOffset. Scale and rotation are not taken into account.
  tip->SetLocalPosition(row.LocalPosition() + g.LocalPosition() + scroll + toolTipPosOffset);
  tip->SetActive(true);
  // Without this, the countdown of an earlier tap would hide the tooltip early for the new row.
  hide_.Stop();
  if (IsActiveAndEnabled()) hide_ = StartRoutine(HideAfter(this));
  // The touch that opened it is not the one that closes it.
  skipFrame_ = GetEngine().FrameCount();
}

engine::Routine RewardItemInfoPopup::HideAfter(RewardItemInfoPopup* self) {
  co_await engine::WaitSeconds{2.0};
  if (engine::Object* tip = self->ToolTip()) tip->SetActive(false);
}

void RewardItemInfoPopup::CloseToolTip() {
  hide_.Stop();
  if (engine::Object* tip = ToolTip()) tip->SetActive(false);
}

void RewardItemInfoPopup::Update() {
  // The frame of the opening tap is skipped; from the next one on, a touch or key closes the
  // tooltip, even a touch still held.
  if (!useToolTip || GetEngine().FrameCount() == skipFrame_) return;
  const engine::Input& in = GetEngine().GetInput();
  if (in.TouchCount() > 0 || in.AnyKey()) CloseToolTip();
}

void RewardItemInfoPopup::OnClickBackButton() {
  UIManager* m = UIManager::HasInstance() ? UIManager::instance() : nullptr;
  if (!m) return;
  // Closes one popup per press, the group form first when both are open.
  if (m->IsOpenPopup(PopupType::RewardItemGroupInfo)) {
    m->ClosePopup(PopupType::RewardItemGroupInfo);
  } else if (m->IsOpenPopup(PopupType::RewardItemInfo)) {
    m->ClosePopup(PopupType::RewardItemInfo);
  }
}

}  // namespace ui
