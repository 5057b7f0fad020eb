/*
 * Fills the popup that lists what an alliance gift box holds. OpenAllianceGiftBoxDetail makes the
 * popup and passes the box to SetInfo, which finds the fixed reward row of the box's type, scales
 * its rewards by the number of boxes and builds a row for each from the hidden template. SetInfo
 * first clears the old rewards and rows, so it can run again on the same popup.
 */
#include "content/package/AllianceGiftBoxDetailUI.h"

#include "base/SaturatingCast.h"
#include "content/package/PackageShopParts.h"
#include "rules/item/ItemUtils.h"
#include "rules/text/LocalText.h"
#include "tables/groups/ItemTable.h"
#include "tables/groups/RewardTable.h"
#include "ui/CommonList.h"

namespace content {

namespace pc = packet_client2continent;

void AllianceGiftBoxDetailUI::Awake() {
  PopupController::Awake();
  listObj->SetActive(false);
  widgets::EventDelegate::Set(backButton->onClick, [this] { OnClickBackButton(); });
}

void AllianceGiftBoxDetailUI::SetInfo(const pc::InvenItem& box) {
  const auto type = static_cast<nDataTables::ItemType>(box.ItemType);
  titleLabel->SetText(
      rules::LocalText("String_UI_Package", 76, rules::GameUtils::GetItemName(type).value_or("")));
  rewardList.clear();
  for (const auto& row : datatables::ItemTable()->Item_FixedRewardBox) {
    if (row.ItemTypeNum != type) continue;
    rewardList = datatables::RewardTable()->GetRewardItemList(
        nDataTables::CommonRewardTypeGroup::CRTG_FixReward, row.FixRewardIDX);
    break;
  }
  // Walks a copy of the child list, since destroying rows may change the original.
  for (engine::Object* c : std::vector<engine::Object*>(table->GetObject().Children()))
    GetEngine().Destroy(c);
  int n = 0;
  for (auto& reward : rewardList) {
    // The table gives the contents of one box: 3 of an item in 5 boxes shows as 15. The product
    // goes through SaturatingMul so that large counts do not wrap round.
    reward.ItemCount = base::SaturatingMul(reward.ItemCount, box.ItemCount);
    engine::Object* o = GetEngine().Instantiate(*listObj, &table->GetObject());
    o->SetName(std::to_string(n++));
    // The copy comes from a template that Awake switched off.
    o->SetActive(true);
    EnsureRewardLineParts(*o, RewardLineKind::Item);
    auto* line = o->GetComponent<ui::CommonList>();
    if (!line) line = o->AddComponent<ui::CommonList>();
    line->BindParts();
    line->SetInfoForItem(reward);
  }
  table->Reposition();
  scrollView->ResetPosition();
}

void AllianceGiftBoxDetailUI::OnClickBackButton() {
  if (ui::UIManager::HasInstance())
    ui::UIManager::instance()->ClosePopup(ui::PopupType::AllianceGiftBoxDetail);
}

void OpenAllianceGiftBoxDetail(const pc::InvenItem& box) {
  if (!ui::UIManager::HasInstance()) return;
  if (auto* popup = ui::UIManager::instance()->MakePopup<AllianceGiftBoxDetailUI>(
          ui::PopupType::AllianceGiftBoxDetail))
    popup->SetInfo(box);
}

}  // namespace content
