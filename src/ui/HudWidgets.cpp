/*
 * Turns the lord's current state into small HUD pieces: whether an object is active, which sprite
 * it shows, what a label says. The badge and the assembly icon work out their visibility from
 * shared game data when enabled or notified, and the assembly icon also runs a per-frame watch
 * that hides it once the server clock reaches the stored end. The item view, the gauge icon and
 * the coach popup draw from fields that must be filled before their Init or InitUI runs. Button
 * callbacks hold weak handles, so a click after the component is gone does nothing.
 */
#include "ui/HudWidgets.h"
#include "ui/HudSupport.h"

#include "core/Debug.h"
#include "core/GameData.h"
#include "core/MyAllianceInfo.h"
#include "core/MyTownInfo.h"
#include "core/QuestEventHolders.h"
#include "core/services/Hub.h"
#include "core/services/Services.h"
#include "core/services/Transport.h"
#include "protocol/QuestEventRecords.h"
#include "rules/device/TableCache.h"
#include "rules/item/IconUtils.h"
#include "rules/item/IconWidgets.h"
#include "rules/item/ItemUtils.h"
#include "rules/town/TownHolder.h"
#include "rules/town/TownNoticeRules.h"
#include "tables/groups/BuildingTable.h"
#include "tables/groups/ItemTable.h"
#include "tables/groups/UnitTable.h"
#include "ui/UIText.h"
#include "widgets/Layout.h"
#include "widgets/ScreenDump.h"
#include "widgets/View.h"

namespace ui {

namespace {

using nDataTables::QuestBoardProgressType;

using hud::ServerTick;

int64_t AssembleEndTick() {
  // Without alliance data the end is 0, which a server tick of 0 or more has already reached, so
  // the icon hides.
  const auto& alliance = core::GameData::MyAllianceInfo;
  return alliance ? alliance->assembleEndTick : 0;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Quest badge

bool QuestNotification::CheckPossibleSpecialQuest(uint16_t progress) {
  const auto p = static_cast<QuestBoardProgressType>(progress);
  // Possible includes active: Wait, Progress and Complete all pass. A caller that wants waiting
  // quests alone must rule out the active ones first, as CheckNoti does.
  return p == QuestBoardProgressType::QBPT_Wait || CheckActiveSpecialQuest(progress);
}

bool QuestNotification::CheckActiveSpecialQuest(uint16_t progress) {
  const auto p = static_cast<QuestBoardProgressType>(progress);
  return p == QuestBoardProgressType::QBPT_Progress || p == QuestBoardProgressType::QBPT_Complete;
}

bool QuestNotification::CheckNoti(QuestNotiType type) {
  switch (type) {
    case QuestNotiType::Time: {
      const auto& quest = core::GameData::QuestInfo;
      const auto* info = quest ? quest->myTimeQuestInfo.get() : nullptr;
      // A time quest already running (a nonzero id) means there is nothing to start, so no badge
      // whatever the list holds.
      if (!info || info->CurrentQuestID != 0 || !info->CurrentQuestList) return false;
      for (const auto& q : *info->CurrentQuestList) {
        if (!q.IsReward) return true;
      }
      return false;
    }
    case QuestNotiType::QuestBoard: {
      if (!rules::GameUtils::CheckContentsLimit(nDataTables::ContentTypeGroup::CTG_QuestBoard)) {
        return false;
      }
      bool waiting = false;
      // An unset callback reads as an empty board, which gives no badge. The vector is a temporary
      // that the range-for keeps alive for the whole loop.
      for (const std::optional<uint16_t>& progress :
           questBoardProgress ? questBoardProgress() : std::vector<std::optional<uint16_t>>{}) {
        if (!progress) continue;  // no server data: counts for neither
        // One active quest settles the answer, even after a waiting one: Wait, none, Progress
        // gives false, while Wait, none gives true. That is why waiting is only returned after the
        // loop.
        if (CheckActiveSpecialQuest(*progress)) return false;
        waiting = waiting || CheckPossibleSpecialQuest(*progress);
      }
      return waiting;
    }
    case QuestNotiType::Main:
      return CheckNoti(QuestNotiType::QuestBoard) || CheckNoti(QuestNotiType::Time);
  }
  return false;
}

void QuestNotification::Set() {
  engine::Object* o = icon.Get() ? icon.Get() : &GetObject();
  const bool on = CheckNoti(questNotiType);
  // Only a change is written: when the badge is the component's own object, Set runs from its
  // OnEnable and would otherwise activate it again while it is being enabled.
  if (o->ActiveSelf() != on) o->SetActive(on);
}

// ---------------------------------------------------------------------------------------------
// Assembly icon

// Set up as soon as the icon is made: with no assembly running it is hidden before the HUD's
// first frame is drawn, and the hub's next assembly end still reaches it while hidden.
void NoticeAssembleIcon::Awake() {
  core::GameNotification::Awake();
  InitGameNotification();
  Init();
}

// Already registered and set up when it was made.
void NoticeAssembleIcon::Start() {}

void NoticeAssembleIcon::Init() {
  // Showing the icon puts it in its place among the notices.
  if (engine::Object* notices = GetObject().Parent()) {
    widgets::ShowPlaceOnDump(GetObject(), *notices);
  }
  // The icon's own button opens the war information.
  if (auto* button = GetObject().GetComponent<widgets::UIButton>()) {
    auto weak = WeakAs<NoticeAssembleIcon>();
    widgets::EventDelegate::Set(button->onClick, [weak] {
      if (auto* self = weak.Get()) self->OnAllianceWardInfoPopup();
    });
  }
  Set();
  // Raised only after the first Set, so an OnEnable or an assembly notice that arrives during
  // setup does not call Set on a half-prepared icon.
  endStart = true;
}

void NoticeAssembleIcon::OnEnable() {
  core::GameNotification::OnEnable();
  if (endStart) Set();
}

void NoticeAssembleIcon::OnDisable() {
  watch_.Stop();
  core::GameNotification::OnDisable();
}

void NoticeAssembleIcon::OnAssembleEndTime() {
  if (endStart) Set();
}

void NoticeAssembleIcon::Set() {
  // A tick equal to the end already counts as over, here and in the watch.
  if (ServerTick() >= AssembleEndTick()) {
    SetActive(false);
    return;
  }
  // A running watch already follows the stored end; showing the icon re-enables it, which must
  // not restart the watch from inside its own step.
  if (watch_.IsRunning() || starting_) return;
  // Watch shows the icon in its first step, and that can lead through OnEnable back into Set
  // before watch_ is assigned. The flag stops this nested call from starting a second watch.
  starting_ = true;
  watch_ = UIManager::instance()->StartRoutine(Watch(WeakAs<NoticeAssembleIcon>()));
  starting_ = false;
}

// Static, and given a weak handle, because the UI manager runs it and the icon may be destroyed
// between frames. The handle is resolved again after each wait; no raw pointer is kept across one.
engine::Routine NoticeAssembleIcon::Watch(engine::WeakHandle<NoticeAssembleIcon> self) {
  if (auto* icon = self.Get()) icon->SetActive(true);
  for (;;) {
    co_await engine::NextFrame{};
    auto* icon = self.Get();
    if (!icon) co_return;
    // The end is read anew each frame, so an assembly that is prolonged or cut short needs no
    // restart of the watch.
    if (ServerTick() >= AssembleEndTick()) {
      icon->SetActive(false);
      co_return;
    }
  }
}

void NoticeAssembleIcon::SetActive(bool show) {
  engine::Object& o = GetObject();
  if (!show) {
    if (o.ActiveSelf()) o.SetActive(false);
    return;
  }
  if (!o.ActiveSelf()) o.SetActive(true);
  // Only the nearest grid above is laid out again, so that it makes room for the icon; grids
  // further up are left alone.
  for (engine::Object* p = o.Parent(); p; p = p->Parent()) {
    if (auto* grid = p->GetComponent<widgets::UIGrid>()) {
      grid->Reposition();
      break;
    }
  }
}

void NoticeAssembleIcon::OnAllianceWardInfoPopup() {
  if (auto* hub = core::services::Get<core::services::Hub>()) hub->OpenPopupForAllianceWarInfo();
}

// ---------------------------------------------------------------------------------------------
// Item view

template <class T>
T* ItemViewUI::Widget(const char* path) const {
  // A missing child and a child without the wanted component both give null, and the callers then
  // skip that part.
  engine::Object* o = widgets::FindByPath(GetObject(), path);
  return o ? o->GetComponent<T>() : nullptr;
}

void ItemViewUI::Init() {
  if (auto* icon = Widget<widgets::UISprite>("Icon")) {
    rules::GameUtils::SetItemIconSprite(icon, itemType);
  }
  if (auto* name = Widget<widgets::UILabel>("Name")) {
    name->SetText(rules::GameUtils::GetItemName(itemType).value_or(""));
  }
  if (auto* button = Widget<widgets::UIButton>("Button")) {
    auto weak = WeakAs<ItemViewUI>();
    widgets::EventDelegate::Set(button->onClick, [weak] {
      if (auto* self = weak.Get()) self->BtnClick();
    });
  }
  ItemCountUpdate();
}

void ItemViewUI::ItemCountUpdate() {
  auto* count = Widget<widgets::UILabel>("Count");
  if (!count) return;
  const auto* slot = rules::GameUtils::GetInvenSlot(rules::GameUtils::MyInventories(), itemType);
  // No slot and a slot without an item both read as none held.
  count->SetText(slot && slot->Item ? std::to_string(slot->Item->ItemCount) : "0");
}

void ItemViewUI::BtnClick() {
  using nDataTables::ItemType;
  if (itemType == ItemType::IT_CardGameTicket) {
    engine::Object* shop = UIManager::instance()->MakePopup(PopupType::TicketShop);
    // Both tickets open the same popup; only this one also switches the tab, and only if the popup
    // opened and the callback is set.
    if (shop && setCardGameTab) setCardGameTab(*shop);
  } else if (itemType == ItemType::IT_SlotMachineTicket) {
    UIManager::instance()->MakePopup(PopupType::TicketShop);
  }
}

// ---------------------------------------------------------------------------------------------
// Gauge icon

void BuildingGaugeIcon::SetData(const packet_client2continent::BuildingObj& building) {
  buildingObjData = building;
  buildingState = static_cast<nDataTables::BuildingState>(building.State);
}

void BuildingGaugeIcon::SetData(const packet_client2continent::BuildingObj& building,
                                const packet_client2continent::TownTrainingInfo& training) {
  SetData(building);
  // Without a unit, or without a table row for its type, squadType keeps the value it had, and
  // InitUI may then leave the training sprite unchanged.
  if (!training.Unit) return;
  const auto table = datatables::UnitTable();
  for (const auto& row : table->Unit_Attribute) {
    if (static_cast<uint16_t>(row.UnitTypeName) == training.Unit->Type) {
      squadType = row.UnitGroupTypeName;
      break;
    }
  }
}

void BuildingGaugeIcon::InitUI() {
  using S = nDataTables::BuildingState;
  using U = nDataTables::UnitGroupType;
  const char* sprite = nullptr;
  switch (buildingState) {
    case S::BuildingState_Upgrading:
    case S::BuildingState_GateDamagedUpgrade:
      // Level 0 shares its sprite with demolishing and activating; from level 1 on the upgrade
      // sprite is used.
      sprite = buildingObjData.Level == 0 ? "icon_Gagebar_10" : "icon_Gagebar_9";
      break;
    case S::BuildingState_Demolishing:
    case S::BuildingState_BuildingActivating:
      sprite = "icon_Gagebar_10";
      break;
    case S::BuildingState_Training:
      switch (squadType) {
        case U::UGT_Swordman:
        case U::UGT_Spearman:
          sprite = "icon_Gagebar_1";
          break;
        case U::UGT_Archer:
        case U::UGT_Crossbowman:
          sprite = "icon_Gagebar_2";
          break;
        case U::UGT_Cavalry:
        case U::UGT_Mountarcher:
          sprite = "icon_Gagebar_3";
          break;
        case U::UGT_SiegeRam:
        case U::UGT_Siegeweapon:
          sprite = "icon_Gagebar_4";
          break;
        default:
          break;
      }
      break;
    case S::BuildingState_TreatmentInjured:
      sprite = "icon_Gagebar_11";
      break;
    case S::BuildingState_Research:
    case S::BuildingState_GreatmanResearch:
      sprite = "icon_Gagebar_5";
      break;
    case S::BuildingState_Restoring:
    case S::BuildingState_Digging:
      sprite = "icon_Gagebar_6";
      break;
    case S::BuildingState_CraftingDefenseWeapon:
      sprite = "icon_Gagebar_8";
      break;
    default:
      break;  // the template's sprite stays
  }
  if (sprite) IconSprite->SetSpriteName(sprite);
}

// ---------------------------------------------------------------------------------------------
// Town coach popup

void GatherTownCoachUI::Awake() {
  PopupController::Awake();
  auto weak = WeakAs<GatherTownCoachUI>();
  widgets::EventDelegate::Set(GatherBtn->onClick, [weak] {
    if (auto* self = weak.Get()) self->SelectGatherBtn();
  });
  widgets::EventDelegate::Set(CloseButton->onClick, [weak] {
    if (auto* self = weak.Get()) self->OnClickBackButton();
  });
}

void GatherTownCoachUI::SetData(const packet_client2continent::InvenItem& item,
                                core::voidDelegate gatherBtn) {
  // Both fields are stored before ShowData because InitUI draws from NextReward.
  NextReward = item;
  OnGatherBtn = std::move(gatherBtn);
  ShowData();
}

void GatherTownCoachUI::InitUI() {
  const auto* display =
      rules::GameUtils::GetItem_Display(static_cast<nDataTables::ItemType>(NextReward.ItemType));
  if (!display) {
    core::Debug::Log("GatherTownCoachUI: no display row for item " +
                     std::to_string(NextReward.ItemType));
    return;
  }
  TitleLabel->SetText(LocalFormat("String_UI_GatherTownCoach", 10002,
                                  LocalText("String_Name_Item", display->ItemNameStringKey),
                                  NextReward.ItemCount));
  const auto c = rules::GameUtils::GetItemBGColor(display->ItemIconGrade);
  // Channels of 0 to 255 become 0 to 1, so 128 gives about 0.5.
  ItemBGSprite->color = widgets::Color{c.r / 255.f, c.g / 255.f, c.b / 255.f, c.a / 255.f};
  widgets::ShowColourOnDump(ItemBGSprite->GetObject());  // the colour tells the item's grade
  rules::GameUtils::SetItemIconSprite(ItemIconSprite.Get(), display->ItemIconName);
  ExplainLabel->SetText(LocalText("String_Explain_Item", display->ItemExplainStringKey));
}

void GatherTownCoachUI::SelectGatherBtn() {
  if (!OnGatherBtn) return;
  // Called before the popup closes, so the callback does not depend on this component outliving
  // the close. Without a callback the tap does nothing and the popup stays open.
  OnGatherBtn();
  UIManager::instance()->ClosePopup(PopupType::GatherTownCoach);
}

}  // namespace ui
