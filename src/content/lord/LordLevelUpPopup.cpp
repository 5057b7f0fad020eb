/*
 * Presents a newly reached level with its skill points and fixed rewards, then has the client's
 * wallet and inventories fetched again on the way out. The queued level enters through
 * SetQueuedArgs and goes to SetInfo, which reads the level's status row and builds one cell per
 * reward. The reward list stays in the popup because the back button later hands it to the
 * gathering effect. Both exits call Refresh before they close.
 */
#include "content/lord/LordLevelUpPopup.h"

#include "base/Format.h"
#include "content/artifacts/ArtifactKit.h"
#include "content/lord/LordScreens.h"
#include "routine/HubAccess.h"
#include "routine/item/HubItems.h"
#include "routine/item/HubWallet.h"
#include "rules/device/TableCache.h"
#include "rules/hero/GreatmanRules.h"
#include "rules/hero/LordStatusRules.h"
#include "rules/item/IconUtils.h"
#include "rules/item/IconWidgets.h"
#include "tables/groups/ItemTable.h"
#include "tables/groups/LordTable.h"
#include "tables/groups/RewardTable.h"
#include "ui/Sound.h"
#include "ui/UIText.h"

namespace content::lord {

namespace pc = packet_client2continent;
namespace GU = rules::GameUtils;

// An item without a display row still shows its count, but its name and amount texts are empty and
// the background keeps its colour.
void LordLevelUpList::SetInfo(const pc::InvenItem& item) {
  const auto type = static_cast<nDataTables::ItemType>(item.ItemType);
  const auto* display = GU::GetItem_Display(type);
  rules::GameUtils::SetItemIconSprite(spIcon.Get(), type);
  lbCount->SetText(std::to_string(item.ItemCount));
  lbName->SetText(display ? ui::LocalText("String_Name_Item", display->ItemNameStringKey) : "");
  amountLabel->SetText(display && display->ItemIconStringKey != 0
                           ? ui::LocalText("String_Explain_ItemIcon", display->ItemIconStringKey)
                           : std::string());
  if (display) {
    const rules::Color32 c = GU::GetItemBGColor(display->ItemIconGrade);
    // The table's channels run from 0 to 255 and the sprite's from 0 to 1, so 51 becomes 0.2.
    spItemBG->color = {c.r / 255.f, c.g / 255.f, c.b / 255.f, c.a / 255.f};
  }
}

void LordLevelUpPopup::Awake() {
  PopupController::Awake();
  artifacts::OnClickAt(this, "SkillButton", &LordLevelUpPopup::OnClickOpenLordSkillPopup);
  artifacts::OnClickAt(this, "BackButton", &LordLevelUpPopup::OnClickBackButton);
}

void LordLevelUpPopup::Start() {
  PopupController::Start();
  ui::Sound::instance()->PlaySE("lord_level_up");
}

void LordLevelUpPopup::SetQueuedArgs(const std::vector<std::any>& args) {
  if (args.empty()) return;
  // The pointer form of any_cast matches the exact type and gives null otherwise, so a level
  // queued as uint8_t and one queued as int each need their own test. An argument of another type
  // is ignored.
  if (const auto* b = std::any_cast<uint8_t>(&args[0]))
    SetInfo(*b);
  else if (const auto* i = std::any_cast<int>(&args[0]))
    SetInfo(*i);
}

void LordLevelUpPopup::SetInfo(int level) {
  lv = level;
  const auto* row = GU::GetLordStatus(level);
  txLord->mainTexture = GU::GetMyBigGreatManImage();
  PointLabel->SetText(
      ui::LocalFormat("String_UI_LordLevelUp", 50003, row ? row->AcquireSkillPoint : 0));
  lbLV->SetText(base::Format("[b]{0}", level));
  auto rewards = datatables::RewardTable();
  // Without the table or the status row the list becomes empty, which also drops the rewards of an
  // earlier call.
  rewardItemList = rewards && row ? rewards->GetRewardItemList(
                                        nDataTables::CommonRewardTypeGroup::CRTG_FixReward,
                                        row->LevelUPFixReward)
                                  : std::vector<pc::InvenItem>{};
  artifacts::DestroyChildren(grid->GetObject());
  int n = 0;
  for (const auto& item : rewardItemList) {
    // Cells are named from 1, so three rewards become "1", "2" and "3".
    engine::Object* o = grid->GetObject().CreateChild(std::to_string(++n));
    auto* cell = o->AddComponent<LordLevelUpList>();
    cell->BindParts();
    cell->SetInfo(item);
  }
  grid->Reposition();
}

// The rewards were granted with the level: the client only fetches its copies again.
void LordLevelUpPopup::Refresh() {
  // The two hubs are checked separately, so a missing wallet hub does not stop the inventory
  // update.
  if (auto* wallet = routine::Hub<routine::HubWallet>()) wallet->UpdateWalletInfo();
  if (auto* items = routine::Hub<routine::HubItems>()) {
    using L = nDataTables::InventoryLocationType;
    for (L type : {L::ILT_Inventory, L::ILT_Ticket, L::ILT_SlotEquipmentMaterial})
      items->UpdateInventory(type);
  }
}

void LordLevelUpPopup::OnClickBackButton() {
  // The effect is started while the popup, which owns the list, is still open; a level without
  // rewards skips it.
  if (auto* items = routine::Hub<routine::HubItems>(); items && !rewardItemList.empty())
    items->MakeGatheringItemEff(rewardItemList);
  Refresh();
  artifacts::Close(ui::PopupType::LordLevelUp);
}

// Leaves without the gathering effect, and closes this popup before the skill screen opens.
void LordLevelUpPopup::OnClickOpenLordSkillPopup() {
  Refresh();
  artifacts::Close(ui::PopupType::LordLevelUp);
  OpenLordSkillMain();
}

}  // namespace content::lord
